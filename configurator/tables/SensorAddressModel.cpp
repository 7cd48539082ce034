/*
 * Fixes the address type to the sensor type and leaves the tree itself to the base model.
 */
#include "configurator/tables/SensorAddressModel.h"

namespace Kelvora {
namespace Configurator {
namespace TableModels {

SensorAddressModel::SensorAddressModel(const Devices::DeviceAddress &address, QObject *parent)
    : AddressTreeModel(address, Devices::AddressTypeSensor, parent)
{
}

} // namespace TableModels
} // namespace Configurator
} // namespace Kelvora
