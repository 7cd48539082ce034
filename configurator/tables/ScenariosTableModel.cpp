/*
 * Extends the general device table so that its address column stands for all parameters of a
 * scenario. Reading that column gives a text built from the record, while writing it takes a typed
 * value that depends on the scenario's kind. The number or level that accompanies an address is
 * written separately through setAdditionalParameter. Both setters change the device record
 * directly, skip values that are already stored and refresh the row after a change.
 */
#include "configurator/tables/ScenariosTableModel.h"

#include "configurator/tables/ScheduledScenarioUpdater.h"
#include "devices/ConfigUtilities.h"
#include "devices/ScenarioDeviceProperties.h"

using Kelvora::Devices::DeviceAddress;
using Kelvora::Devices::ScenarioDeviceProperties;

namespace Kelvora {
namespace Configurator {
namespace TableModels {

namespace {

const int COLUMN_COUNT = 3;

// Gives null when the row's device is not a scenario, so each caller tests the result before using
// it.
ScenarioDeviceProperties *scenarioAt(const BaseTableModel *model, int row)
{
    return dynamic_cast<ScenarioDeviceProperties *>(model->device(row));
}

} // namespace

ScenariosTableModel::ScenariosTableModel(const QList<Devices::BaseDeviceProperties *> &devices,
                                         QObject *parent)
    : BaseTableModel(devices, parent)
{
    // Registers the type at run time, which Qt needs for queued signals and for finding it by
    // name.
    qRegisterMetaType<ScheduledScenarioUpdater>();
}

int ScenariosTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : COLUMN_COUNT;
}

QVariant ScenariosTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return QVariant();
    // The other headings come from the base class.
    if (section == columnIndex(ColumnAddress))
        return tr("Parameters");
    return BaseTableModel::headerData(section, orientation, role);
}

QVariant ScenariosTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.model() != this || index.row() >= rowCount() ||
        index.column() >= columnCount())
        return QVariant();
    // Both roles return the same text, so the typed address or items cannot be read from this
    // column and have to be taken from the device record.
    if (index.column() == columnIndex(ColumnAddress) &&
        (role == Qt::DisplayRole || role == Qt::EditRole)) {
        const ScenarioDeviceProperties *scenario = scenarioAt(this, index.row());
        return scenario ? QVariant(Devices::ConfigUtilities::getScenarioParamsString(*scenario))
                        : QVariant();
    }
    return BaseTableModel::data(index, role);
}

bool ScenariosTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // Other columns, other roles and foreign indexes are left to the base class.
    if (!index.isValid() || index.model() != this || role != Qt::EditRole ||
        index.column() != columnIndex(ColumnAddress))
        return BaseTableModel::setData(index, value, role);
    ScenarioDeviceProperties *scenario = scenarioAt(this, index.row());
    if (!scenario)
        return false;
    // The record's type decides what is accepted. A scheduled scenario refuses anything but an
    // updater with its four items.
    if (scenario->m_deviceType == Devices::DeviceTypeScheduledScenario) {
        if (!value.canConvert<ScheduledScenarioUpdater>())
            return false;
        const auto items = value.value<ScheduledScenarioUpdater>();
        // One differing item is enough to store all four, since setItems replaces them together.
        if (items.enableItem() == scenario->enableItem() && items.disableItem() == scenario->disableItem() &&
            items.startItem() == scenario->startItem() && items.stopItem() == scenario->stopItem())
            return false;
        scenario->setItems(items.enableItem(), items.disableItem(), items.startItem(), items.stopItem());
    } else {
        // In contrast to the scheduled branch, a value that holds no address is not refused here:
        // it becomes this empty address and clears the stored one.
        DeviceAddress address(DeviceAddress::EMPTY_INT_VALUE, DeviceAddress::EMPTY_INT_VALUE,
                              DeviceAddress::EMPTY_INT_VALUE, DeviceAddress::EMPTY_INT_VALUE, 0);
        if (value.canConvert<DeviceAddress>())
            address = value.value<DeviceAddress>();
        if (address == scenario->m_address)
            return false;
        scenario->setAddress(address);
    }
    // The row's validity, and with it the mark of every cell, may have changed.
    rowChanged(index.row());
    return true;
}

bool ScenariosTableModel::setAdditionalParameter(const QModelIndex &index, int value)
{
    if (!index.isValid() || index.model() != this)
        return false;
    ScenarioDeviceProperties *scenario = scenarioAt(this, index.row());
    if (!scenario)
        return false;
    // The same integer means a scenario number or a level depending on the type. With a stored
    // level of 50, passing 50 returns false and leaves the row alone, while 60 is stored and the
    // row refreshed. The range is not checked here.
    switch (scenario->m_deviceType) {
    case Devices::DeviceTypeScenario:
        if (scenario->scenarioNumber() == value)
            return false;
        scenario->setScenarioNumber(value);
        break;
    case Devices::DeviceTypeScenarioPlus:
        if (scenario->level() == value)
            return false;
        scenario->setLevel(value);
        break;
    // Scheduled scenarios, among others, have no such accompanying value.
    default:
        return false;
    }
    // The parameters text shows the value.
    rowChanged(index.row());
    return true;
}

} // namespace TableModels
} // namespace Configurator
} // namespace Kelvora
