/*
 * Builds a load's state as powered, not forced and drawing 0 W; both counters and the report time
 * start with invalid dates.
 */
#include "devices/LoadDevice.h"

namespace Kelvora {
namespace Devices {

LoadDevice::LoadDevice(const BaseDeviceProperties *properties, int serverId)
    : BaseDevice(properties, serverId), m_enabled(true), m_forced(false), m_currentData(0.0)
{ }

LoadDevice::LoadDevice(const BaseDeviceProperties &properties, int serverId)
    : LoadDevice(&properties, serverId)
{ }

} // namespace Devices
} // namespace Kelvora
