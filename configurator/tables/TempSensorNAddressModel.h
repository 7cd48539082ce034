#pragma once

#include "configurator/tables/BaseAddressTreeModel.h"

namespace Kelvora {
namespace Configurator {
namespace TableModels {

// The address of a probe: zone ZA and probe ZB (address type 8).
class TempSensorNAddressModel : public BaseAddressTreeModel
{
    Q_OBJECT

public:
    TempSensorNAddressModel(const Devices::DeviceAddress &address, QObject *parent);

    Devices::DeviceAddress createAddress() const override;
    void getPointIdValues(QList<int> &values) const override;
    HelpMessage getHelpMessage(const QModelIndex &index) const override;

    void setupModelData(const Devices::DeviceAddress &address);

private:
    DeviceTreeItem *m_addressItem = nullptr;
    DeviceTreeItem *m_zaItem = nullptr;
    DeviceTreeItem *m_zbItem = nullptr;
};

} // namespace TableModels
} // namespace Configurator
} // namespace Kelvora
