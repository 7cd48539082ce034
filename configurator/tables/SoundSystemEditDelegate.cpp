/*
 * Edits the type of a gateway's sound system in a combo and its sources in a dialog. The model's
 * field number decides in both createEditor() and setModelData() which of the two applies. A type
 * change may first ask the user to give up surplus sources. An accepted dialog is carried over
 * into the configuration by updateSoundSourceDevices(), which updates, adds and then removes
 * devices, and the model is told afterwards.
 */
#include "configurator/tables/SoundSystemEditDelegate.h"

#include "configurator/common/IconCache.h"
#include "configurator/common/Prompter.h"
#include "configurator/tables/ComboChoice_p.h"
#include "configurator/tables/SoundSourceDeviceEditor.h"
#include "configurator/tables/SoundSystemEditor.h"
#include "configurator/tables/SoundSystemModel.h"
#include "devices/Configuration.h"
#include "devices/ConfigUtilities.h"
#include "devices/SoundSourceDeviceProperties.h"
#include "devices/Utilities.h"

#include <QApplication>
#include <QComboBox>

using Kelvora::Configurator::TableModels::SoundSystemModel;
using Kelvora::Devices::BaseDeviceProperties;
using Kelvora::Devices::ConfigUtilities;

namespace Kelvora {
namespace Configurator {
namespace EditDelegates {

namespace {
// Compared with the result of getFieldType(). The methods below use 0 when the index or the model
// is not a SoundSystemModel's.
const int FIELD_TYPE = 1;
const int FIELD_SOURCES = 2;
} // namespace

SoundSystemEditDelegate::SoundSystemEditDelegate(QObject *parent) : BaseEditDelegate(parent)
{
}

QSize SoundSystemEditDelegate::sizeHint(const QStyleOptionViewItem &option,
                                        const QModelIndex &index) const
{
    // Label cells ask for a fixed width of 200 pixels and keep the height the view offers.
    if (index.column() == SoundSystemModel::COLUMN_LABEL_INDEX)
        return QSize(200, option.rect.height());
    return QStyledItemDelegate::sizeHint(option, index);
}

QWidget *SoundSystemEditDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                               const QModelIndex &index) const
{
    const auto *model = qobject_cast<const SoundSystemModel *>(index.model());
    const int field = model ? model->getFieldType(index) : 0;
    if (field == FIELD_TYPE) {
        auto *combo = new QComboBox(parent);
        combo->setAccessibleName(tr("Sound system type"));
        for (int type : {int(Devices::SoundSystemTypeBasic), int(Devices::SoundSystemTypeMultichannel)})
            combo->addItem(IconCache::icon(ConfigUtilities::getSoundSystemIconPath(type)),
                           ConfigUtilities::getSoundSystemTypeString(type), type);
        // A stored 1 opens the second entry and any other value the first, so this line depends on
        // the order of the two types in the loop above.
        combo->setCurrentIndex(model->data(index, Qt::EditRole).toInt() == 1 ? 1 : 0);
        ComboChoice::watchChoice(const_cast<SoundSystemEditDelegate *>(this), combo);
        // Connected after setCurrentIndex(), so choosing the initial entry does not close the
        // editor.
        connect(combo, SIGNAL(currentIndexChanged(int)), this, SLOT(endEditing()));
        return combo;
    }
    if (field == FIELD_SOURCES)
        return new Editors::SoundSystemEditor(model->config(), model->currentServerId(), parent);
    return QStyledItemDelegate::createEditor(parent, option, index);
}

void SoundSystemEditDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    // The combo and the dialog start from the project by themselves.
    if (qobject_cast<QComboBox *>(editor) || qobject_cast<Editors::SoundSystemEditor *>(editor))
        return;
    QStyledItemDelegate::setEditorData(editor, index);
}

void SoundSystemEditDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                           const QModelIndex &index) const
{
    auto *soundModel = qobject_cast<SoundSystemModel *>(model);
    const int field = soundModel ? soundModel->getFieldType(index) : 0;
    if (field == FIELD_TYPE) {
        auto *combo = qobject_cast<QComboBox *>(editor);
        if (!combo || !ComboChoice::userChose(combo))
            return;
        const int type = combo->currentData(Qt::UserRole).toInt();
        const int current = soundModel->data(index, Qt::EditRole).toInt();
        // Choosing the current type again counts as no surplus, so it raises no question and
        // removes nothing.
        const int over = type == current ? 0 : soundModel->sourcesOverLimit(type);
        if (over > 0) {
            const Devices::Configuration *project = soundModel->config();
            // The limit shown in the question is derived from this count: with 6 sources and 2
            // over, the text names a limit of 4, a stock of 6 and 2 to be removed.
            const int sources = project->devicesCountByGroup(Devices::DeviceGroupSoundSources,
                                                             soundModel->currentServerId());
            Prompter::Box box;
            box.icon = QMessageBox::Question;
            box.title = QApplication::applicationName();
            box.text = tr("A sound system of type \"%1\" takes at most %2 sound sources; this gateway has %3. "
                          "Switching removes the last %4 of them from the project. Switch the sound system?")
                               .arg(ConfigUtilities::getSoundSystemTypeString(type))
                               .arg(sources - over)
                               .arg(sources)
                               .arg(over);
            box.buttons = {{tr("Yes"), QMessageBox::YesRole}, {tr("No"), QMessageBox::NoRole}};
            // Index 1 is the No button, so both the default and the escape key choice leave
            // everything as it is.
            box.defaultButton = 1;
            box.escapeButton = 1;
            box.parent = editor;
            // Index 0 is Yes; with any other answer neither the type nor the sources are touched.
            if (Prompter::instance()->ask(box) != 0)
                return;
        }
        // The type is written first, and sources are removed only if that write succeeds.
        // removeSourcesOverLimit() is given no type, so it has to come after the write.
        if (soundModel->setData(index, type, Qt::EditRole) && over > 0)
            soundModel->removeSourcesOverLimit();
        return;
    }
    if (field == FIELD_SOURCES) {
        auto *dialog = qobject_cast<Editors::SoundSystemEditor *>(editor);
        // A dialog that was not accepted changes nothing in the project.
        if (dialog && dialog->accepted()) {
            updateSoundSourceDevices(dialog, soundModel->config(), soundModel->currentServerId());
            // The devices were changed directly in the configuration and not through setData(), so
            // the model has to be told separately.
            soundModel->sourcesChanged();
        }
        return;
    }
    // Other fields of a SoundSystemModel are not written; an index or model of another class goes
    // on to the standard delegate.
    if (field == 0 && soundModel)
        return;
    QStyledItemDelegate::setModelData(editor, model, index);
}

void SoundSystemEditDelegate::updateSoundSourceDevices(Editors::SoundSystemEditor *editor,
                                                       Devices::Configuration *configuration,
                                                       int serverId) const
{
    // Without a real gateway id there is nothing to attach sources to or to compare them with.
    if (!editor || !configuration || serverId == Devices::Utilities::emtpyDeviceId() || serverId < 0)
        return;
    // Collects the ids of the sources that survive, both updated and newly added, for the removal
    // step below.
    QList<int> kept;
    const QList<Editors::SoundSourceDeviceEditor *> panels = editor->deviceEditors();
    for (const Editors::SoundSourceDeviceEditor *panel : panels) {
        if (!panel)
            continue;
        const int id = panel->originalDeviceId();
        // A panel with a real id stands for an existing source, which is changed in place and so
        // keeps its id; an empty id marks a source added in the dialog.
        if (id != Devices::Utilities::emtpyDeviceId()) {
            BaseDeviceProperties *record = configuration->getDeviceById(id);
            // A source that went from the project, or a record that is not this
            // gateway's source, takes nothing from the panel.
            if (!record || record->deviceGroup() != Devices::DeviceGroupSoundSources ||
                configuration->getServerForDevice(id) != serverId)
                continue;
            record->setDeviceType(panel->deviceType());
            record->setAddress(panel->address());
            record->setDescription(panel->description());
            kept.append(id);
        } else {
            const int newId = configuration->addDevice(
                    serverId, new Devices::SoundSourceDeviceProperties(Devices::Utilities::emtpyDeviceId(),
                                                                       panel->deviceType(), panel->address(),
                                                                       panel->description()));
            if (newId != Devices::Utilities::emtpyDeviceId())
                kept.append(newId);
        }
    }
    // Only sources the dialog showed can have been removed in it.
    QList<BaseDeviceProperties *> sources;
    // Read after the additions, so the list can hold new sources too; they are not among the shown
    // ids and therefore stay.
    configuration->getDevicesByGroup(sources, Devices::DeviceGroupSoundSources, serverId, true);
    QList<int> removed;
    const QList<int> shown = editor->shownDeviceIds();
    // If the dialog opened with 11, 12 and 13, the user dropped 12 and a new source became 14,
    // then only 12 is both shown and not kept, so only 12 is removed.
    for (const BaseDeviceProperties *source : std::as_const(sources)) {
        if (source && shown.contains(source->m_id) && !kept.contains(source->m_id))
            removed.append(source->m_id);
    }
    // Removal waits for its own loop, so no device leaves the project while the list of pointers
    // to its records is still being read.
    for (int id : std::as_const(removed))
        configuration->removeDevice(id);
}

} // namespace EditDelegates
} // namespace Configurator
} // namespace Kelvora
