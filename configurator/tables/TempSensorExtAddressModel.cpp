/*
 * Offers an address with one editable field, N, as a small tree: a group item with one row under
 * it. setupModelData fills the tree from an address, and createAddress reads the row back into a
 * new one.
 */
#include "configurator/tables/TempSensorExtAddressModel.h"

#include "configurator/shell/DeviceTreeItem.h"
#include "configurator/tables/AddressFieldRow_p.h"

using Kelvora::Devices::DeviceAddress;

namespace Kelvora {
namespace Configurator {
namespace TableModels {

namespace {
const int MIN_PROBE_NUMBER = 1;
const int MAX_PROBE_NUMBER = 9;
} // namespace

TempSensorExtAddressModel::TempSensorExtAddressModel(const DeviceAddress &address, QObject *parent)
    : BaseAddressTreeModel(address, Devices::AddressTypeExternalProbe, parent)
{
    setupModelData(address);
}

// Can be called again to show another address. The old group is taken out of the root before it is
// deleted, so the root keeps no pointer to it; the reset around this makes views drop their old
// indexes.
void TempSensorExtAddressModel::setupModelData(const DeviceAddress &address)
{
    beginResetModel();
    if (m_addressItem && rootNode()->containsChild(m_addressItem)) {
        rootNode()->removeChild(m_addressItem);
        delete m_addressItem;
        m_addressItem = nullptr;
    }
    m_addressItem = AddressFieldRow::makeGroup(tr("NBS Address"), rootNode());
    rootNode()->appendChild(m_addressItem);
    m_nItem = AddressFieldRow::make(tr("N"), FieldArea, address.m_areaId, m_addressItem);
    m_addressItem->appendChild(m_nItem);
    endResetModel();
}

DeviceAddress TempSensorExtAddressModel::createAddress() const
{
    // N travels as the area of the address; the three fields after it are marked empty.
    return DeviceAddress(AddressFieldRow::value(m_nItem), DeviceAddress::EMPTY_INT_VALUE,
                         DeviceAddress::EMPTY_INT_VALUE, DeviceAddress::EMPTY_INT_VALUE, 0);
}

void TempSensorExtAddressModel::getAreaIdValues(QList<int> &values) const
{
    // Both bounds are included, giving nine values.
    for (int n = MIN_PROBE_NUMBER; n <= MAX_PROBE_NUMBER; ++n)
        values.append(n);
}

HelpMessage TempSensorExtAddressModel::getHelpMessage(const QModelIndex &index) const
{
    if (getFieldType(index) == FieldArea)
        return HelpMessage(tr("N"), tr("Enter value of N configurator"));
    return BaseAddressTreeModel::getHelpMessage(index);
}

} // namespace TableModels
} // namespace Configurator
} // namespace Kelvora
