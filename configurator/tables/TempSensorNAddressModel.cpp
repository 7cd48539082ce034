/*
 * Offers an address with two editable fields, ZA and ZB, as rows under one group item.
 * setupModelData builds the rows from an address, and createAddress joins their current values
 * into a new one. The choices for ZB come from the address verifier, while those for ZA are left
 * to the base class.
 */
#include "configurator/tables/TempSensorNAddressModel.h"

#include "configurator/shell/DeviceTreeItem.h"
#include "configurator/tables/AddressFieldRow_p.h"
#include "devices/AddressVerification/AddressVerifier.h"

using Kelvora::Devices::DeviceAddress;

namespace Kelvora {
namespace Configurator {
namespace TableModels {

TempSensorNAddressModel::TempSensorNAddressModel(const DeviceAddress &address, QObject *parent)
    : BaseAddressTreeModel(address, Devices::AddressTypeProbe, parent)
{
    setupModelData(address);
}

// Rebuilds the whole group inside a model reset, so views hold no index to a deleted item. On the
// first call there is no group yet and the removal is skipped.
void TempSensorNAddressModel::setupModelData(const DeviceAddress &address)
{
    beginResetModel();
    if (m_addressItem && rootNode()->containsChild(m_addressItem)) {
        rootNode()->removeChild(m_addressItem);
        delete m_addressItem;
        m_addressItem = nullptr;
    }
    m_addressItem = AddressFieldRow::makeGroup(tr("NBS Address"), rootNode());
    rootNode()->appendChild(m_addressItem);
    // ZA is kept as the area and ZB as the point; createAddress must pass them in that same order.
    m_zaItem = AddressFieldRow::make(tr("ZA"), FieldArea, address.m_areaId, m_addressItem);
    m_addressItem->appendChild(m_zaItem);
    m_zbItem = AddressFieldRow::make(tr("ZB"), FieldPoint, address.m_pointId, m_addressItem);
    m_addressItem->appendChild(m_zbItem);
    endResetModel();
}

DeviceAddress TempSensorNAddressModel::createAddress() const
{
    return DeviceAddress(AddressFieldRow::value(m_zaItem),
                         AddressFieldRow::value(m_zbItem), DeviceAddress::EMPTY_INT_VALUE,
                         DeviceAddress::EMPTY_INT_VALUE, 0);
}

void TempSensorNAddressModel::getPointIdValues(QList<int> &values) const
{
    // The probe numbers do not depend on the zone: the list of zone 0 serves every zone.
    Devices::AddressVerification::AddressVerifier::pointIdValues(addressType(), values, 0);
}

HelpMessage TempSensorNAddressModel::getHelpMessage(const QModelIndex &index) const
{
    switch (getFieldType(index)) {
    case FieldArea: return HelpMessage(tr("ZA"), tr("Enter value of ZA configurator"));
    case FieldPoint: return HelpMessage(tr("ZB"), tr("Enter value of ZB configurator"));
    // The group row and other indexes get the base class's help.
    default: return BaseAddressTreeModel::getHelpMessage(index);
    }
}

} // namespace TableModels
} // namespace Configurator
} // namespace Kelvora
