#pragma once

#include "configurator/tables/AddressTreeModel.h"

namespace Kelvora {
namespace Configurator {
namespace TableModels {

// The address tree of sensors (address type 6).
class SensorAddressModel : public AddressTreeModel
{
    Q_OBJECT

public:
    SensorAddressModel(const Devices::DeviceAddress &address, QObject *parent);
};

} // namespace TableModels
} // namespace Configurator
} // namespace Kelvora
