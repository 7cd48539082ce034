/*
 * Shows an address as a small tree, one group node with the fields ZA, ZB and a third number, and
 * turns it back into an address. setupModelData() builds the nodes from the area, point and
 * interface, and createAddress() reads the same nodes. The address type decides only the third
 * field's label, which the constructor sets before building the tree because both the node and its
 * help text use it.
 */
#include "configurator/tables/ThermoregNotControlledAddrModel.h"

#include "configurator/shell/DeviceTreeItem.h"
#include "configurator/tables/AddressFieldRow_p.h"
#include "devices/AddressVerification/AddressVerifier.h"

using Kelvora::Devices::DeviceAddress;

namespace Kelvora {
namespace Configurator {
namespace TableModels {

// Zone type AddressTypeZone99 labels the third number "Slave", and other types label it "N"; its
// value is kept in the interface either way.
ThermoregNotControlledAddrModel::ThermoregNotControlledAddrModel(const DeviceAddress &address,
                                                                 Devices::AddressType type,
                                                                 QObject *parent)
    : BaseAddressTreeModel(address, type, parent),
      m_interfaceLabel(type == Devices::AddressTypeZone99 ? tr("Slave") : tr("N"))
{
    setupModelData(address);
}

void ThermoregNotControlledAddrModel::setupModelData(const DeviceAddress &address)
{
    // The reset brackets the whole rebuild, since indexes that views hold would otherwise refer to
    // nodes that are deleted here.
    beginResetModel();
    // Skipped on the call from the constructor, when m_addressItem is still null; a later call
    // removes the old group so that the root does not end up with two.
    if (m_addressItem && rootNode()->containsChild(m_addressItem)) {
        rootNode()->removeChild(m_addressItem);
        delete m_addressItem;
        m_addressItem = nullptr;
    }
    m_addressItem = AddressFieldRow::makeGroup(tr("NBS Address"), rootNode());
    rootNode()->appendChild(m_addressItem);
    // The three field pointers are replaced on each rebuild, so createAddress() reads the new
    // nodes and not those of the old group.
    m_zaItem = AddressFieldRow::make(tr("ZA"), FieldArea, address.m_areaId, m_addressItem);
    m_addressItem->appendChild(m_zaItem);
    m_zbItem = AddressFieldRow::make(tr("ZB"), FieldPoint, address.m_pointId, m_addressItem);
    m_addressItem->appendChild(m_zbItem);
    m_interfaceItem =
            AddressFieldRow::make(m_interfaceLabel, FieldInterface, address.m_interface, m_addressItem);
    m_addressItem->appendChild(m_interfaceItem);
    endResetModel();
}

// Only the three shown fields survive. ZA 3, ZB 12 and a third number of 1 give area 3, point 12
// and interface 1, while the remaining parts are set to EMPTY_INT_VALUE and 0 whatever the
// original address held.
DeviceAddress ThermoregNotControlledAddrModel::createAddress() const
{
    return DeviceAddress(AddressFieldRow::value(m_zaItem),
                         AddressFieldRow::value(m_zbItem), DeviceAddress::EMPTY_INT_VALUE,
                         AddressFieldRow::value(m_interfaceItem), 0);
}

void ThermoregNotControlledAddrModel::getPointIdValues(QList<int> &values) const
{
    // The probe numbers do not depend on the zone: the list of zone 0 serves every zone.
    Devices::AddressVerification::AddressVerifier::pointIdValues(addressType(), values, 0);
}

HelpMessage ThermoregNotControlledAddrModel::getHelpMessage(const QModelIndex &index) const
{
    // The group node is none of these three fields, so its help comes from the base class.
    switch (getFieldType(index)) {
    case FieldArea: return HelpMessage(tr("ZA"), tr("Enter value of ZA configurator"));
    case FieldPoint: return HelpMessage(tr("ZB"), tr("Enter value of ZB configurator"));
    case FieldInterface:
        return HelpMessage(m_interfaceLabel, tr("Enter value of %1 configurator").arg(m_interfaceLabel));
    default: return BaseAddressTreeModel::getHelpMessage(index);
    }
}

} // namespace TableModels
} // namespace Configurator
} // namespace Kelvora
