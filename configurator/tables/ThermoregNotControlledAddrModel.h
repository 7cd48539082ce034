#pragma once

#include "configurator/tables/BaseAddressTreeModel.h"

namespace Kelvora {
namespace Configurator {
namespace TableModels {

/*
 * The address of a not-controlled zone: ZA, ZB and a third number, the central unit's
 * slave (address type 9, "Slave") or its N (address type 12), kept as the interface.
 */
class ThermoregNotControlledAddrModel : public BaseAddressTreeModel
{
    Q_OBJECT

public:
    ThermoregNotControlledAddrModel(const Devices::DeviceAddress &address, Devices::AddressType type,
                                    QObject *parent);

    Devices::DeviceAddress createAddress() const override;
    void getPointIdValues(QList<int> &values) const override;
    HelpMessage getHelpMessage(const QModelIndex &index) const override;

    void setupModelData(const Devices::DeviceAddress &address);

private:
    QString m_interfaceLabel;
    DeviceTreeItem *m_addressItem = nullptr;
    DeviceTreeItem *m_zaItem = nullptr;
    DeviceTreeItem *m_zbItem = nullptr;
    DeviceTreeItem *m_interfaceItem = nullptr;
};

} // namespace TableModels
} // namespace Configurator
} // namespace Kelvora
