/*
 * Opens the dialog that fits a scenario's type for the address column and stores its result once
 * confirmed; other columns and devices are left to the base delegate. createEditor() and
 * setModelData() branch on the same column and device type, so the editor cast in one must match
 * the class created in the other. Scheduled scenarios are written as one bundle of four items,
 * while the other two types need two writes to the same row.
 */
#include "configurator/tables/ScenarioEditDelegate.h"

#include "configurator/tables/AddressEditor.h"
#include "configurator/tables/ScenarioAddressTableModel.h"
#include "configurator/tables/ScenarioPlusAddressModel.h"
#include "configurator/tables/ScenariosTableModel.h"
#include "configurator/tables/ScheduledScenarioEditor.h"
#include "configurator/tables/ScheduledScenarioUpdater.h"
#include "devices/ScenarioDeviceProperties.h"

using Kelvora::Configurator::TableModels::ScenariosTableModel;
using Kelvora::Devices::ScenarioDeviceProperties;

namespace Kelvora {
namespace Configurator {
namespace EditDelegates {

namespace {
// Null for a missing model as well as for a device of another class, so a non-null scenario also
// proves that the model exists.
const ScenarioDeviceProperties *scenarioOf(const TableModels::BaseTableModel *model, const QModelIndex &index)
{
    return model ? dynamic_cast<const ScenarioDeviceProperties *>(model->device(index.row())) : nullptr;
}
} // namespace

ScenarioEditDelegate::ScenarioEditDelegate(QObject *parent) : BaseDeviceEditDelegate(parent)
{
}

QWidget *ScenarioEditDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                            const QModelIndex &index) const
{
    const TableModels::BaseTableModel *tableModel = model(index);
    const ScenarioDeviceProperties *scenario = scenarioOf(tableModel, index);
    // The scenario is tested first: the short circuit keeps columnIndex() from being called on a
    // null model.
    if (!scenario || index.column() != tableModel->columnIndex(TableModels::ColumnAddress))
        return BaseDeviceEditDelegate::createEditor(parent, option, index);
    switch (scenario->m_deviceType) {
    case Devices::DeviceTypeScheduledScenario:
        return new Editors::ScheduledScenarioEditor(*scenario, parent);
    case Devices::DeviceTypeScenarioPlus: {
        auto *editor = new Editors::AddressEditor(parent);
        // The editor is the parent of its tree model, so Qt deletes the model together with the
        // editor.
        editor->setModel(new TableModels::ScenarioPlusAddressModel(scenario->m_address, scenario->level(),
                                                                   editor));
        return editor;
    }
    case Devices::DeviceTypeScenario: {
        auto *editor = new Editors::AddressEditor(parent);
        editor->setModel(new TableModels::ScenarioAddressTableModel(scenario->m_address,
                                                                    scenario->scenarioNumber(), editor));
        return editor;
    }
    default:
        return BaseDeviceEditDelegate::createEditor(parent, option, index);
    }
}

void ScenarioEditDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                        const QModelIndex &index) const
{
    // Any other model class casts to null; scenarioOf() then returns null too, and the base
    // delegate does the writing.
    auto *scenarios = qobject_cast<ScenariosTableModel *>(model);
    const ScenarioDeviceProperties *scenario = scenarioOf(scenarios, index);
    if (!scenario || index.column() != scenarios->columnIndex(TableModels::ColumnAddress)) {
        BaseDeviceEditDelegate::setModelData(editor, model, index);
        return;
    }
    if (scenario->m_deviceType == Devices::DeviceTypeScheduledScenario) {
        auto *dialog = qobject_cast<Editors::ScheduledScenarioEditor *>(editor);
        // A dismissed dialog ends here without passing to the base, so the scenario stays
        // unchanged.
        if (!dialog || !dialog->accepted())
            return;
        // The four items travel in one value, so a single setData() call delivers the complete
        // schedule.
        const TableModels::ScheduledScenarioUpdater items(dialog->createEnableItem(), dialog->createDisableItem(),
                                                          dialog->createStartItem(), dialog->createStopItem());
        scenarios->setData(index, QVariant::fromValue(items), Qt::EditRole);
        return;
    }
    auto *dialog = qobject_cast<Editors::AddressEditor *>(editor);
    if (!dialog || !dialog->accepted())
        return;
    // The first write may cause rows to move; a persistent index follows its row, so that the
    // second write reaches the same scenario.
    const QPersistentModelIndex target(index);
    scenarios->setData(target, QVariant::fromValue(dialog->createAddress()), Qt::EditRole);
    scenarios->setAdditionalParameter(target, dialog->additionalParameter());
}

} // namespace EditDelegates
} // namespace Configurator
} // namespace Kelvora
