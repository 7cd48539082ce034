#include "configurator/tables/ThermoregNotControlledAddrModel.h"

#include "configurator/common/IconCache.h"
#include "configurator/shell/DeviceTreeItem.h"
#include "devices/AddressVerification/AddressVerifier.h"
#include "devices/ConfigUtilities.h"
#include "devices/Utilities.h"

using Kelvora::Devices::ConfigUtilities;
using Kelvora::Devices::DeviceAddress;

namespace Kelvora {
namespace Configurator {
namespace TableModels {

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
    beginResetModel();
    if (m_addressItem && rootNode()->containsChild(m_addressItem)) {
        rootNode()->removeChild(m_addressItem);
        delete m_addressItem;
        m_addressItem = nullptr;
    }
    m_addressItem = new DeviceTreeItem({tr("NBS Address"), -1, -1, int(FieldGroup), QVariant()},
                                       rootNode());
    rootNode()->appendChild(m_addressItem);
    m_zaItem = new DeviceTreeItem(
            {tr("ZA"), Devices::Utilities::areaIdToString(address.m_areaId), address.m_areaId,
             int(FieldArea), IconCache::icon(ConfigUtilities::getAddressValueIconPath(address.m_areaId))},
            m_addressItem);
    m_addressItem->appendChild(m_zaItem);
    m_zbItem = new DeviceTreeItem(
            {tr("ZB"), QString::number(address.m_pointId), address.m_pointId, int(FieldPoint),
             IconCache::icon(ConfigUtilities::getAddressValueIconPath(address.m_pointId))},
            m_addressItem);
    m_addressItem->appendChild(m_zbItem);
    m_interfaceItem = new DeviceTreeItem(
            {m_interfaceLabel, QString::number(address.m_interface), address.m_interface,
             int(FieldInterface),
             IconCache::icon(ConfigUtilities::getAddressValueIconPath(address.m_interface))},
            m_addressItem);
    m_addressItem->appendChild(m_interfaceItem);
    endResetModel();
}

DeviceAddress ThermoregNotControlledAddrModel::createAddress() const
{
    return DeviceAddress(m_zaItem->data(COLUMN_VALUE_INDEX).toInt(),
                         m_zbItem->data(COLUMN_VALUE_INDEX).toInt(), DeviceAddress::EMPTY_INT_VALUE,
                         m_interfaceItem->data(COLUMN_VALUE_INDEX).toInt(), 0);
}

void ThermoregNotControlledAddrModel::getPointIdValues(QList<int> &values) const
{
    // The probe numbers do not depend on the zone: the list of zone 0 serves every zone.
    Devices::AddressVerification::AddressVerifier::pointIdValues(addressType(), values, 0);
}

HelpMessage ThermoregNotControlledAddrModel::getHelpMessage(const QModelIndex &index) const
{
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
