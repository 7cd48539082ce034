#pragma once

#include "configurator/tables/BaseAddressTreeModel.h"

namespace Kelvora {
namespace Configurator {
namespace TableModels {

// The address of an external probe: its number N, 1 to 9 (address type 7).
class TempSensorExtAddressModel : public BaseAddressTreeModel
{
    Q_OBJECT

public:
    TempSensorExtAddressModel(const Devices::DeviceAddress &address, QObject *parent);

    Devices::DeviceAddress createAddress() const override;
    void getAreaIdValues(QList<int> &values) const override;
    HelpMessage getHelpMessage(const QModelIndex &index) const override;

    void setupModelData(const Devices::DeviceAddress &address);

private:
    DeviceTreeItem *m_addressItem = nullptr;
    DeviceTreeItem *m_nItem = nullptr;
};

} // namespace TableModels
} // namespace Configurator
} // namespace Kelvora
