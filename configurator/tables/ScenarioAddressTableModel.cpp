/*
 * Keeps a scenario command's address and number as rows under one group and rebuilds the address
 * from those rows on demand. The constructor fills the tree through setupModelData(); each
 * successful setData() then lets showHideItems() fit the Interface row to the level. That row's
 * item exists for every level, in or out of the tree, so its value survives being hidden and
 * createAddress() can always read it.
 */
#include "configurator/tables/ScenarioAddressTableModel.h"

#include "configurator/tables/AddressFieldRow_p.h"
#include "devices/AddressVerification/AddressVerifier.h"

using Kelvora::Devices::DeviceAddress;
using Kelvora::Devices::AddressVerification::AddressVerifier;

namespace Kelvora {
namespace Configurator {
namespace TableModels {

ScenarioAddressTableModel::ScenarioAddressTableModel(const DeviceAddress &address, int scenarioNumber,
                                                     QObject *parent)
    : BaseAddressTreeModel(address, Devices::AddressTypeScenario, parent)
{
    setupModelData(address, scenarioNumber);
}

// Runs before the base destructor, while m_addressItem can still be asked for its children.
ScenarioAddressTableModel::~ScenarioAddressTableModel()
{
    deleteDetachedRows();
}

// An attached Interface row is left to its group; only a detached one is deleted here. The pointer
// is cleared in both cases.
void ScenarioAddressTableModel::deleteDetachedRows()
{
    // The Interface row belongs to the model alone while it is out of the tree.
    if (m_interfaceItem && !(m_addressItem && m_addressItem->containsChild(m_interfaceItem)))
        delete m_interfaceItem;
    m_interfaceItem = nullptr;
}

void ScenarioAddressTableModel::setupModelData(const DeviceAddress &address, int scenarioNumber)
{
    // The reset encloses the whole rebuild because existing indexes refer to items that are about
    // to be replaced.
    beginResetModel();
    if (m_addressItem && rootNode()->containsChild(m_addressItem)) {
        // Has to come before the group is deleted, as it asks the group whether it holds the
        // Interface row.
        deleteDetachedRows();
        rootNode()->removeChild(m_addressItem);
        delete m_addressItem;
    }
    m_addressItem = AddressFieldRow::makeGroup(tr("Scenario command"), rootNode());
    rootNode()->appendChild(m_addressItem);
    m_scenarioNumberItem = AddressFieldRow::make(tr("Scenario number"), FieldScenarioNumber,
                                                 scenarioNumber, m_addressItem);
    m_areaItem = AddressFieldRow::make(tr("A"), FieldArea, address.m_areaId, m_addressItem);
    m_plItem = AddressFieldRow::make(tr("PL"), FieldPoint, address.m_pointId, m_addressItem);
    m_levelItem = AddressFieldRow::make(tr("Level"), FieldLevel, address.m_level, m_addressItem);
    m_interfaceItem = AddressFieldRow::make(tr("Interface address"), FieldInterface,
                                            address.m_interface, m_addressItem);
    for (DeviceTreeItem *row : {m_scenarioNumberItem, m_areaItem, m_plItem, m_levelItem})
        m_addressItem->appendChild(row);
    // Makes the opening rows agree with what showHideItems() does later: only the local bus level
    // starts with the row shown.
    if (address.m_level == DeviceAddress::LEVEL_LOCAL_BUS)
        m_addressItem->appendChild(m_interfaceItem);
    endResetModel();
}

void ScenarioAddressTableModel::showHideItems()
{
    const QModelIndex group = createIndex(m_addressItem->row(), 0, m_addressItem);
    const int level = AddressFieldRow::value(m_levelItem);
    const bool interfaceShown = m_addressItem->containsChild(m_interfaceItem);
    if (level == DeviceAddress::LEVEL_PRIVATE_RISER && interfaceShown) {
        // Read before the removal, while the item still has a position in the group.
        const int row = m_interfaceItem->row();
        beginRemoveRows(group, row, row);
        m_addressItem->removeChild(m_interfaceItem);
        endRemoveRows();
    } else if (level == DeviceAddress::LEVEL_LOCAL_BUS && !interfaceShown) {
        // The child count is the position after the last row: with four rows shown, the new one is
        // announced as row 4 and then appended there.
        const int row = m_addressItem->childCount();
        beginInsertRows(group, row, row);
        m_addressItem->appendChild(m_interfaceItem);
        endInsertRows();
    }
}

// Shares its name with the QAbstractItemModel signal and hides it in this class, so a plain call
// runs this slot and announces no cell change.
void ScenarioAddressTableModel::dataChanged()
{
    showHideItems();
}

bool ScenarioAddressTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // The base must store the value first, because showHideItems() reads the level back from its
    // item.
    if (!BaseAddressTreeModel::setData(index, value, role))
        return false;
    // Rows come and go only once every view has seen the cell change.
    dataChanged();
    return true;
}

// The interface value is included even while its row is hidden.
DeviceAddress ScenarioAddressTableModel::createAddress() const
{
    return DeviceAddress(AddressFieldRow::value(m_areaItem), AddressFieldRow::value(m_plItem),
                         AddressFieldRow::value(m_levelItem), AddressFieldRow::value(m_interfaceItem), 0);
}

int ScenarioAddressTableModel::additionalParameter() const
{
    return AddressFieldRow::value(m_scenarioNumberItem);
}

void ScenarioAddressTableModel::getPointIdValues(QList<int> &values) const
{
    AddressVerifier::pointIdValues(addressType(), values, 0);
}

void ScenarioAddressTableModel::getLevelValues(QList<int> &values) const
{
    AddressVerifier::levelValues(addressType(), values, 0);
}

} // namespace TableModels
} // namespace Configurator
} // namespace Kelvora
