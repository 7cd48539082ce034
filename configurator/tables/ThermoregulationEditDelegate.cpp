/*
 * Opens the editors for the address, fancoil and commands cells of a thermoregulation device and
 * writes the results of the last two back. createEditor looks up the record behind the row and
 * picks an editor by column and by device or address type; setModelData repeats the lookup and the
 * choice. A fancoil choice goes through the model's setData, while the commands dialogs are copied
 * straight into the record, which is why the table model must then be told of the change. Other
 * columns and other records go to the base delegate.
 */
#include "configurator/tables/ThermoregulationEditDelegate.h"

#include "configurator/tables/AddressEditor.h"
#include "configurator/tables/AddressTreeModel.h"
#include "configurator/tables/TempSensorExtAddressModel.h"
#include "configurator/tables/TempSensorNAddressModel.h"
#include "configurator/tables/ThermoregAdvancedEditor.h"
#include "configurator/tables/ThermoregCommandsEditor.h"
#include "configurator/tables/ThermoregFanModel.h"
#include "configurator/tables/ThermoregModeModel.h"
#include "configurator/tables/ThermoregNotControlledAddrModel.h"
#include "configurator/tables/ThermoregSwingModel.h"
#include "configurator/tables/ThermoregTemperatureEditModel.h"
#include "configurator/tables/ThermoregulationCommandEditor.h"
#include "configurator/tables/ThermoregulationTableModel.h"
#include "configurator/tables/YesNoEditor.h"
#include "devices/ThermoregulationDeviceProperties.h"

#include <memory>

using Kelvora::Configurator::TableModels::BaseTableModel;
using Kelvora::Devices::ThermoregulationCommandProperties;
using Kelvora::Devices::ThermoregulationDeviceProperties;

namespace Kelvora {
namespace Configurator {
namespace EditDelegates {

ThermoregulationEditDelegate::ThermoregulationEditDelegate(QObject *parent)
    : BaseDeviceEditDelegate(parent)
{
}

// Returns null when the model is no BaseTableModel or the row holds another kind of record. Both
// callers test for that and fall back to the base delegate.
ThermoregulationDeviceProperties *ThermoregulationEditDelegate::device(const QAbstractItemModel *model,
                                                                       int row) const
{
    const auto *tableModel = qobject_cast<const BaseTableModel *>(model);
    if (!tableModel)
        return nullptr;
    return dynamic_cast<ThermoregulationDeviceProperties *>(tableModel->device(row));
}

QWidget *ThermoregulationEditDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                                    const QModelIndex &index) const
{
    const BaseTableModel *tableModel = model(index);
    const ThermoregulationDeviceProperties *record = device(index.model(), index.row());
    // A row without a thermoregulation record gets the editors every device table has.
    if (!tableModel || !record)
        return BaseDeviceEditDelegate::createEditor(parent, option, index);
    const int column = index.column();
    if (column == tableModel->columnIndex(TableModels::ColumnAddress)) {
        auto *editor = new Editors::AddressEditor(parent);
        TableModels::BaseAddressTreeModel *tree = nullptr;
        const Devices::AddressType type = record->addressType();
        // The address type decides which tree of addresses the user can pick from; types without a
        // case of their own share the default tree.
        switch (type) {
        case Devices::AddressTypeExternalProbe:
            tree = new TableModels::TempSensorExtAddressModel(record->m_address, editor);
            break;
        case Devices::AddressTypeAirConditionerAdvanced:
            tree = new TableModels::AddressTreeModel(record->m_address, type, editor);
            break;
        case Devices::AddressTypeZone99:
        case Devices::AddressTypeZone4:
            tree = new TableModels::ThermoregNotControlledAddrModel(record->m_address, type, editor);
            break;
        default:
            tree = new TableModels::TempSensorNAddressModel(record->m_address, editor);
            break;
        }
        editor->setModel(tree);
        return editor;
    }
    if (column == tableModel->columnIndex(TableModels::ColumnFancoil)) {
        auto *editor = new Editors::YesNoEditor(record->m_hasFancoil, parent);
        // Has to happen before the user can pick anything, because setModelData asks choiceChanged
        // whether there is something to write.
        rememberChoice(editor);
        // Connected after the editor is built, so an index set by its constructor does not end the
        // edit; a later pick does so at once.
        connect(editor, SIGNAL(currentIndexChanged(int)), this, SLOT(endEditing()));
        return editor;
    }
    // Basic and advanced air conditioners have different dialogs. Another device type passes both
    // tests and ends at the base editor below.
    if (column == tableModel->columnIndex(TableModels::ColumnCommands)) {
        if (record->m_deviceType == Devices::DeviceTypeAirConditionerBasic)
            return new Editors::ThermoregCommandsEditor(record, parent);
        if (record->m_deviceType == Devices::DeviceTypeAirConditionerAdvanced)
            return new Editors::ThermoregAdvancedEditor(record, parent);
    }
    return BaseDeviceEditDelegate::createEditor(parent, option, index);
}

void ThermoregulationEditDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                                const QModelIndex &index) const
{
    // The parameter named model hides the method of that name, hence this->.
    const BaseTableModel *tableModel = this->model(index);
    ThermoregulationDeviceProperties *record = device(index.model(), index.row());
    if (!tableModel || !record || !model) {
        BaseDeviceEditDelegate::setModelData(editor, model, index);
        return;
    }
    const int column = index.column();
    if (column == tableModel->columnIndex(TableModels::ColumnFancoil)) {
        if (auto *yesNo = qobject_cast<Editors::YesNoEditor *>(editor)) {
            // An editor opened and closed without a new choice writes nothing to the table.
            if (choiceChanged(yesNo))
                model->setData(index, yesNo->currentData(Qt::UserRole), Qt::EditRole);
        }
        return;
    }
    if (column == tableModel->columnIndex(TableModels::ColumnCommands)) {
        // A copy from before the dialog's values are written, to be compared with the record
        // afterwards. The pointer owns it, so the early returns below free it as well.
        const std::unique_ptr<Devices::BaseDeviceProperties> before(record->clone());
        if (record->m_deviceType == Devices::DeviceTypeAirConditionerBasic) {
            auto *commands = qobject_cast<Editors::ThermoregCommandsEditor *>(editor);
            // A dialog built without a record has nothing to hand over.
            if (!commands || !commands->accepted() || !commands->offCommandModel())
                return;
            // Runs after the test for acceptance, because it removes and changes the record's
            // commands directly.
            syncDeviceCommands(record, commands);
            record->setShowOffCommand(commands->offCommandPresence());
            // A null address leaves the off command with the address it had.
            if (const Devices::DeviceAddress *address = commands->offCmdAddress())
                record->m_offCommand.setAddress(*address);
        } else if (record->m_deviceType == Devices::DeviceTypeAirConditionerAdvanced) {
            auto *advanced = qobject_cast<Editors::ThermoregAdvancedEditor *>(editor);
            if (!advanced || !advanced->accepted() || !advanced->temperatureModel())
                return;
            // The dialog's models are working copies, and from here on their values replace those
            // of the record.
            record->setMinTemperature(advanced->temperatureModel()->minTemp());
            record->setMaxTemperature(advanced->temperatureModel()->maxTemp());
            record->setStep(advanced->temperatureModel()->step());
            record->setAirConditioningModes(advanced->modesModel()->modes());
            record->setFanSettings(advanced->fanModel()->fanSettings());
            // The record derives its swing settings from the presence.
            record->setSwingPresence(advanced->swingModel()->presence());
        } else {
            return;
        }
        // The dialogs write into the record: the row's text and marks follow.
        auto *thermoModel = qobject_cast<TableModels::ThermoregulationTableModel *>(model);
        // The record was changed behind the model's back, so deviceChanged stands in for the
        // signal that setData would have led to. A dialog accepted without changes compares equal
        // to the copy and reports nothing.
        if (thermoModel && !record->equals(*before))
            thermoModel->deviceChanged(index.row());
        return;
    }
    BaseDeviceEditDelegate::setModelData(editor, model, index);
}

// Makes the record's commands match the panels in two passes: first drop the commands that have no
// panel left, then update or add one command for each panel. With commands 5 and 7 stored, and
// panels for 7 and for a new command, 5 is removed, 7 takes its panel's address and description,
// and one command is added.
void ThermoregulationEditDelegate::syncDeviceCommands(ThermoregulationDeviceProperties *device,
                                                      Editors::ThermoregCommandsEditor *editor) const
{
    if (!device || !editor)
        return;
    // The loop runs over its own list, so removeCommand can change the device's list without
    // upsetting the iteration.
    const QList<ThermoregulationCommandProperties *> stored = device->commands();
    for (ThermoregulationCommandProperties *command : stored) {
        if (!editor->getEditor(command->id()))
            device->removeCommand(command);
    }
    for (const Editors::ThermoregulationCommandEditor *panel : editor->commandEditors()) {
        // A panel made in the dialog carries no id; the record gives the new command one
        // that no other record or command of the project uses.
        ThermoregulationCommandProperties *command =
                panel->originalId() == ThermoregulationCommandProperties::EMPTY_ID
                ? nullptr
                : device->getCommand(panel->originalId());
        // An id that the record no longer knows also gives null here, so its panel is added as a
        // new command instead of being lost.
        if (command) {
            command->setAddress(panel->address());
            command->setDescription(panel->description());
        } else {
            device->addCommand(new ThermoregulationCommandProperties(
                    panel->address(), panel->description(), ThermoregulationCommandProperties::EMPTY_ID));
        }
    }
}

} // namespace EditDelegates
} // namespace Configurator
} // namespace Kelvora
