#pragma once

namespace Kelvora {
namespace DeviceControl {

// Registers the gadget's six QML types in the module "DeviceControl" 2.0.
void registerQmlTypes();

} // namespace DeviceControl
} // namespace Kelvora
