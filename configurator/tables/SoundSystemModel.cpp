/*
 * Presents a gateway's sound system as two rows, with labels kept in tree items and values
 * computed from the open project at each request. Changing the type goes through setData, which
 * writes it to the project and refreshes both value cells, since the number of sources shown
 * depends on the type. Sources that no longer fit are a separate matter: sourcesOverLimit counts
 * them for a type not yet set, while removeSourcesOverLimit measures against the type the project
 * holds, so it belongs after the change. The current gateway id is shared by these steps and must
 * be set first.
 */
#include "configurator/tables/SoundSystemModel.h"

#include "configurator/common/IconCache.h"
#include "configurator/shell/DeviceTreeItem.h"
#include "devices/Configuration.h"
#include "devices/ConfigUtilities.h"
#include "devices/Utilities.h"
#include "log/Logger.h"

using Kelvora::Devices::BaseDeviceProperties;
using Kelvora::Devices::Configuration;
using Kelvora::Log::Logger;

namespace Kelvora {
namespace Configurator {
namespace TableModels {

namespace {

enum Field { FieldNone = 0, FieldType = 1, FieldSources = 2 };

// Answers for a type that may not be set yet, so it uses the constants and not the project's own
// maximum. Any value but the multichannel type gets the basic limit.
int maximumOfType(int soundSystemType)
{
    return soundSystemType == Devices::SoundSystemTypeMultichannel
            ? Configuration::MAX_SOUND_SOURCES_MULTICHANNEL
            : Configuration::MAX_SOUND_SOURCES_BASIC;
}

} // namespace

// The order of the two appends fixes the row numbers, Type at 0 and Sources at 1, which
// retranslate relies on. The item pointers are kept because getFieldType recognises a row by them.
SoundSystemModel::SoundSystemModel(Configuration **configuration, QObject *parent)
    : BaseTreeModel(parent), m_configuration(configuration),
      m_currentServerId(Devices::Utilities::emtpyDeviceId()), m_typeItem(nullptr),
      m_sourcesItem(nullptr)
{
    DeviceTreeItem *root = rootNode();
    root->setData(QList<QVariant>{QStringLiteral("Root node"), -1});
    m_typeItem = new DeviceTreeItem(QList<QVariant>{tr("Type")}, root);
    root->appendChild(m_typeItem);
    m_sourcesItem = new DeviceTreeItem(QList<QVariant>{tr("Sources")}, root);
    root->appendChild(m_sourcesItem);
}

// Follows the owner's pointer at each call, so a project opened or closed meanwhile is seen
// without a notice to the model. The pointer variable itself must outlive the model; a null at
// either level means no project.
const Configuration *SoundSystemModel::config() const
{
    return m_configuration ? *m_configuration : nullptr;
}

Configuration *SoundSystemModel::config()
{
    return m_configuration ? *m_configuration : nullptr;
}

// The labels were translated when the items were made and have to be stored anew after a language
// change. The value texts need no such step, as data() translates them when asked.
void SoundSystemModel::retranslate()
{
    m_typeItem->setData(tr("Type"), COLUMN_LABEL_INDEX);
    m_sourcesItem->setData(tr("Sources"), COLUMN_LABEL_INDEX);
    Q_EMIT dataChanged(index(0, COLUMN_LABEL_INDEX), index(1, COLUMN_LABEL_INDEX));
}

int SoundSystemModel::getFieldType(const QModelIndex &index) const
{
    // An index of another model is turned away before its internal pointer is cast, since it need
    // not point to a tree item.
    if (!index.isValid() || index.model() != this)
        return FieldNone;
    const auto *node = static_cast<DeviceTreeItem *>(index.internalPointer());
    if (node && node == m_typeItem)
        return FieldType;
    if (node && node == m_sourcesItem)
        return FieldSources;
    return FieldNone;
}

int SoundSystemModel::getSoundSourcesCount() const
{
    const Configuration *project = config();
    if (!project || m_currentServerId < 0)
        return 0;
    // With a maximum of 4 and six sources in the project this gives 4; the two beyond the limit
    // still exist but are not counted.
    return qMin(project->maxSoundSourcesCount(m_currentServerId),
                project->devicesCountByGroup(Devices::DeviceGroupSoundSources, m_currentServerId));
}

int SoundSystemModel::sourcesOverLimit(int soundSystemType) const
{
    const Configuration *project = config();
    if (!project || m_currentServerId < 0)
        return 0;
    const int sources =
            project->devicesCountByGroup(Devices::DeviceGroupSoundSources, m_currentServerId);
    // Uses the full count, not the capped one of getSoundSourcesCount, which would hide the
    // surplus. Six sources against a limit of 4 give 2; three give 0.
    return qMax(0, sources - maximumOfType(soundSystemType));
}

int SoundSystemModel::removeSourcesOverLimit()
{
    // Without a gateway the project would hand out the sources of every gateway.
    Configuration *project = config();
    if (!project || m_currentServerId < 0)
        return 0;
    QList<BaseDeviceProperties *> sources;
    project->getDevicesByGroup(sources, Devices::DeviceGroupSoundSources, m_currentServerId, true);
    // The ids are gathered before the first removal, so no device pointer from the list is read
    // once devices start to go. With a maximum of 4 and six sources, positions 4 and 5 are taken.
    QList<int> ids;
    for (int i = project->maxSoundSourcesCount(m_currentServerId); i < sources.size(); ++i)
        ids.append(sources.at(i)->m_id);
    int removed = 0;
    for (int id : std::as_const(ids)) {
        // Only removals that the project reports as done are counted, so the result can be lower
        // than the number of ids.
        if (project->removeDevice(id))
            ++removed;
    }
    if (removed > 0) {
        Logger(Logger::SeverityInfo) << "Sound sources removed over the limit of the sound system:"
                                     << removed;
        sourcesChanged();
    }
    return removed;
}

// Takes the row from the item, so callers need not know which row it stands in.
QModelIndex SoundSystemModel::valueIndex(DeviceTreeItem *item) const
{
    return createIndex(item->row(), COLUMN_VALUE_INDEX, item);
}

void SoundSystemModel::sourcesChanged()
{
    const QModelIndex cell = valueIndex(m_sourcesItem);
    Q_EMIT dataChanged(cell, cell);
}

QVariant SoundSystemModel::data(const QModelIndex &index, int role) const
{
    if (index.row() < 0 || index.column() < 0 || index.model() != this || !index.internalPointer())
        return QVariant();
    const Configuration *project = config();
    if (!project)
        return QVariant();
    const auto *node = static_cast<DeviceTreeItem *>(index.internalPointer());
    const int field = getFieldType(index);
    const int type = project->soundSystemType(m_currentServerId);
    if (index.column() == COLUMN_LABEL_INDEX) {
        if (role == Qt::DisplayRole || role == Qt::EditRole || role == Qt::UserRole)
            return node->data(COLUMN_LABEL_INDEX);
        return QVariant();
    }
    if (index.column() != COLUMN_VALUE_INDEX)
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
        if (field == FieldType)
            return Devices::ConfigUtilities::getSoundSystemTypeString(type);
        if (field == FieldSources) {
            const int count = getSoundSourcesCount();
            if (count == 0)
                return tr("No source configured");
            return tr("%1 source(s) configured").arg(count);
        }
        return QVariant();
    // The Type cell hands out the bare type number, the form in which setData takes it back. The
    // Sources cell has no such value.
    case Qt::EditRole:
    case Qt::UserRole:
        if (field == FieldType)
            return type;
        return QVariant();
    case Qt::DecorationRole:
        if (field == FieldType)
            return IconCache::icon(Devices::ConfigUtilities::getSoundSystemIconPath(type));
        return QVariant();
    default:
        return QVariant();
    }
}

// Checks everything before writing, so a false result leaves the project as it was and sends no
// signal. Setting the type the gateway already has counts as no change.
bool SoundSystemModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    Q_UNUSED(role);
    Configuration *project = config();
    if (!index.isValid() || index.model() != this || !project || getFieldType(index) != FieldType)
        return false;
    // toInt gives 0 for text it cannot read, and 0 is a valid type; the flag keeps such text from
    // setting it.
    bool ok = false;
    const int type = value.toInt(&ok);
    if (!ok || (type != Devices::SoundSystemTypeBasic && type != Devices::SoundSystemTypeMultichannel))
        return false;
    const Devices::BaseDeviceProperties *gateway = project->getDeviceById(m_currentServerId);
    if (!gateway || gateway->deviceGroup() != Devices::DeviceGroupWebServers ||
        type == project->soundSystemType(m_currentServerId))
        return false;
    // Surplus sources stay in the project here; the Sources cell merely shows the capped count
    // until removeSourcesOverLimit is called.
    project->setSoundSystemType(type, m_currentServerId);
    Logger(Logger::SeverityInfo) << "Sound system type changed of gateway" << gateway->m_description;
    // The count of sources shown follows the new maximum.
    const QModelIndex typeCell = valueIndex(m_typeItem);
    Q_EMIT dataChanged(typeCell, typeCell);
    sourcesChanged();
    return true;
}

HelpMessage SoundSystemModel::getHelpMessage(const QModelIndex &index) const
{
    switch (getFieldType(index)) {
    case FieldType: return HelpMessage(tr("Type"), tr("Set the type of the sound system"));
    case FieldSources: return HelpMessage(tr("Sources"), tr("Set the sources of the sound system"));
    default: return s_emptyMessage;
    }
}

} // namespace TableModels
} // namespace Configurator
} // namespace Kelvora
