/*
 * Presents a presence flag and a device address as a fixed table of two rows, with labels on the
 * left and values on the right. The model keeps its own copies of both; the owner reads them back
 * through presence() and address(). Edits from a view arrive in setData(), which stores a value
 * only when it differs and then announces the cell. A change made by code goes through
 * setPresence(), which leaves out the signal meant for user edits.
 */
#include "configurator/tables/ThermoregulationOffCmdModel.h"

#include "configurator/common/IconCache.h"
#include "devices/ConfigUtilities.h"

using Kelvora::Devices::ConfigUtilities;
using Kelvora::Devices::DeviceAddress;

namespace Kelvora {
namespace Configurator {
namespace TableModels {

namespace {
// The ROW_ and COLUMN_ constants of the header must stay below these counts, or index() returns an
// invalid index for their cells.
const int ROW_COUNT = 2;
const int COLUMN_COUNT = 2;
} // namespace

ThermoregulationOffCmdModel::ThermoregulationOffCmdModel(const DeviceAddress &address, bool presence,
                                                         QObject *parent)
    : BaseModel(parent), m_presence(presence), m_address(address)
{
}

QModelIndex ThermoregulationOffCmdModel::index(int row, int column, const QModelIndex &parent) const
{
    if (parent.isValid() || row < 0 || row >= ROW_COUNT || column < 0 || column >= COLUMN_COUNT)
        return QModelIndex();
    return createIndex(row, column);
}

QModelIndex ThermoregulationOffCmdModel::parent(const QModelIndex &index) const
{
    Q_UNUSED(index);
    return QModelIndex();
}

int ThermoregulationOffCmdModel::rowCount(const QModelIndex &parent) const
{
    // The cells have no children. Without the check for a valid parent, a tree view would find the
    // same two rows again under each cell.
    return parent.isValid() ? 0 : ROW_COUNT;
}

int ThermoregulationOffCmdModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : COLUMN_COUNT;
}

QVariant ThermoregulationOffCmdModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.model() != this)
        return QVariant();
    // Labels answer the display role only, so they have no icon and no edit value.
    if (index.column() == COLUMN_LABEL_INDEX) {
        if (role != Qt::DisplayRole)
            return QVariant();
        if (index.row() == ROW_PRESENCE_INDEX)
            return tr("Show OFF command");
        if (index.row() == ROW_ADDRESS_INDEX)
            return tr("OFF command address");
        return QVariant();
    }
    if (index.row() == ROW_PRESENCE_INDEX) {
        switch (role) {
        case Qt::DisplayRole: return ConfigUtilities::getYesNoString(m_presence);
        case Qt::DecorationRole: return IconCache::icon(ConfigUtilities::getBoolIconPath(m_presence));
        // The edit role gives the plain bool, while the display role gives its Yes or No text.
        case Qt::EditRole: return m_presence;
        default: return QVariant();
        }
    }
    if (index.row() == ROW_ADDRESS_INDEX) {
        if (role == Qt::DisplayRole) {
            // An address whose area is not set yet shows no text, not a number.
            return m_address.m_areaId == Devices::DeviceAddress::EMPTY_INT_VALUE
                    ? QString()
                    : ConfigUtilities::addressString(m_address, Devices::DeviceTypeSoundSourcePlayer);
        }
        if (role == Qt::EditRole)
            return QVariant::fromValue(m_address);
    }
    return QVariant();
}

bool ThermoregulationOffCmdModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    Q_UNUSED(role);
    if (!index.isValid() || index.model() != this || index.column() != COLUMN_VALUE_INDEX)
        return false;
    if (index.row() == ROW_PRESENCE_INDEX) {
        const bool presence = value.toBool();
        // An equal value returns false without a signal, so dataChanged() here always means a real
        // change.
        if (presence == m_presence)
            return false;
        m_presence = presence;
        // The member is set before either signal, so listeners of both already read the new
        // presence.
        Q_EMIT dataChanged(index, index);
        Q_EMIT presenceChanged();
        return true;
    }
    if (index.row() == ROW_ADDRESS_INDEX) {
        // This address with all its parts empty stays in use when the value holds no
        // DeviceAddress. Passing an invalid QVariant therefore clears the stored address, and its
        // cell then shows no text.
        DeviceAddress address(DeviceAddress::EMPTY_INT_VALUE, DeviceAddress::EMPTY_INT_VALUE,
                              DeviceAddress::EMPTY_INT_VALUE, DeviceAddress::EMPTY_INT_VALUE, 0);
        if (value.canConvert<DeviceAddress>())
            address = value.value<DeviceAddress>();
        if (address == m_address)
            return false;
        m_address = address;
        Q_EMIT dataChanged(index, index);
        return true;
    }
    return false;
}

// A listener of presenceChanged() can call this without setting off that signal again.
void ThermoregulationOffCmdModel::setPresence(bool presence)
{
    if (presence == m_presence)
        return;
    m_presence = presence;
    const QModelIndex cell = index(ROW_PRESENCE_INDEX, COLUMN_VALUE_INDEX);
    Q_EMIT dataChanged(cell, cell);
}

Qt::ItemFlags ThermoregulationOffCmdModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Matches setData(), which refuses every column but this one.
    if (index.column() == COLUMN_VALUE_INDEX)
        return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}

HelpMessage ThermoregulationOffCmdModel::getHelpMessage(const QModelIndex &index) const
{
    if (!index.isValid())
        return BaseMessageProvider::getHelpMessage(index);
    // The help depends on the row alone, so a label and its value share one message.
    if (index.row() == ROW_PRESENCE_INDEX)
        return HelpMessage(tr("Show OFF command"), QString());
    if (index.row() == ROW_ADDRESS_INDEX)
        return HelpMessage(tr("OFF command address"), QString());
    return BaseMessageProvider::getHelpMessage(index);
}

} // namespace TableModels
} // namespace Configurator
} // namespace Kelvora
