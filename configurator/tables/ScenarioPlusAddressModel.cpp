/*
 * Presents a level and an area as two editable rows under one group node. setupModelData builds
 * the rows, and createAddress and additionalParameter read them back when called, so the result
 * comes in two parts that the caller has to fetch separately. The value lists offered for the rows
 * come from fixed inclusive ranges.
 */
#include "configurator/tables/ScenarioPlusAddressModel.h"

#include "configurator/tables/AddressFieldRow_p.h"
#include "devices/ScenarioDeviceProperties.h"

using Kelvora::Devices::DeviceAddress;
using Kelvora::Devices::ScenarioDeviceProperties;

namespace Kelvora {
namespace Configurator {
namespace TableModels {

namespace {
const int MIN_ADDRESS = 0;
const int MAX_ADDRESS = 255;

// Adds to the list without clearing it, and both ends are included: 0 to 3 appends 0, 1, 2 and 3.
void appendRange(QList<int> &values, int from, int to)
{
    for (int value = from; value <= to; ++value)
        values.append(value);
}
} // namespace

ScenarioPlusAddressModel::ScenarioPlusAddressModel(const DeviceAddress &address, int level,
                                                   QObject *parent)
    : BaseAddressTreeModel(address, Devices::AddressTypeScenarioPlus, parent)
{
    setupModelData(address, level);
}

// May be called again to load another address. The reset tells views to drop their indexes, since
// the nodes behind them are replaced.
void ScenarioPlusAddressModel::setupModelData(const DeviceAddress &address, int level)
{
    beginResetModel();
    // On the first call the pointer is still null and there is nothing to remove. Later the old
    // group is detached before it is deleted, so the root does not keep a pointer to a destroyed
    // node.
    if (m_addressItem && rootNode()->containsChild(m_addressItem)) {
        rootNode()->removeChild(m_addressItem);
        delete m_addressItem;
    }
    m_addressItem = AddressFieldRow::makeGroup(tr("Scenario PLUS command"), rootNode());
    rootNode()->appendChild(m_addressItem);
    m_levelItem = AddressFieldRow::make(tr("Level"), FieldScenarioLevel, level, m_addressItem);
    m_areaItem = AddressFieldRow::make(tr("Address"), FieldArea, address.m_areaId, m_addressItem);
    // The order of these calls sets the order on screen, with Level above Address.
    m_addressItem->appendChild(m_levelItem);
    m_addressItem->appendChild(m_areaItem);
    endResetModel();
}

DeviceAddress ScenarioPlusAddressModel::createAddress() const
{
    // Point, level and interface stay empty on purpose of the format: the chosen level is
    // delivered by additionalParameter, not by the address.
    return DeviceAddress(AddressFieldRow::value(m_areaItem), DeviceAddress::EMPTY_INT_VALUE,
                         DeviceAddress::EMPTY_INT_VALUE, DeviceAddress::EMPTY_INT_VALUE, 0);
}

int ScenarioPlusAddressModel::additionalParameter() const
{
    return AddressFieldRow::value(m_levelItem);
}

void ScenarioPlusAddressModel::getAreaIdValues(QList<int> &values) const
{
    appendRange(values, MIN_ADDRESS, MAX_ADDRESS);
}

void ScenarioPlusAddressModel::getPointIdValues(QList<int> &values) const
{
    // The Level row is edited as a point-like field.
    appendRange(values, ScenarioDeviceProperties::MIN_LEVEL, ScenarioDeviceProperties::MAX_LEVEL);
}

HelpMessage ScenarioPlusAddressModel::getHelpMessage(const QModelIndex &index) const
{
    // The area row has its own text; other rows use the base class's help.
    if (getFieldType(index) == FieldArea)
        return HelpMessage(tr("Address"), tr("Set the address of the Scenario PLUS"));
    return BaseAddressTreeModel::getHelpMessage(index);
}

} // namespace TableModels
} // namespace Configurator
} // namespace Kelvora
