/*
 * Builds the light sensor's state with a level of 0; the reference constructor passes its
 * argument's address to the pointer one.
 */
#include "devices/LightSensorDevice.h"

namespace Kelvora {
namespace Devices {

LightSensorDevice::LightSensorDevice(const BaseDeviceProperties *properties, int serverId)
    : BaseDevice(properties, serverId), m_intensity(0)
{ }

LightSensorDevice::LightSensorDevice(const BaseDeviceProperties &properties, int serverId)
    : LightSensorDevice(&properties, serverId)
{ }

} // namespace Devices
} // namespace Kelvora
