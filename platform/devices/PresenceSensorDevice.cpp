/*
 * Builds the presence sensor's state with no presence shown and a granularity of 0; the reference
 * constructor forwards to the pointer one.
 */
#include "devices/PresenceSensorDevice.h"

namespace Kelvora {
namespace Devices {

PresenceSensorDevice::PresenceSensorDevice(const BaseDeviceProperties *properties, int serverId)
    : BaseDevice(properties, serverId), m_presenceDetected(false), m_granularity(0)
{ }

PresenceSensorDevice::PresenceSensorDevice(const BaseDeviceProperties &properties, int serverId)
    : PresenceSensorDevice(&properties, serverId)
{ }

} // namespace Devices
} // namespace Kelvora
