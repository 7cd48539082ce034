#include "devices/ShutterDevice.h"

namespace Kelvora {
namespace Devices {

ShutterDevice::ShutterDevice(const BaseDeviceProperties *properties, int serverId)
    : BaseDevice(properties, serverId), m_opening(false), m_closing(false)
{ }

ShutterDevice::ShutterDevice(const BaseDeviceProperties &properties, int serverId)
    : ShutterDevice(&properties, serverId)
{ }

bool ShutterDevice::isMultiAddress() const
{
    return properties()->m_address.isMultiple();
}

bool ShutterDevice::isRollingShutter() const
{
    return properties()->m_deviceType == DeviceTypeShutter;
}

bool ShutterDevice::supportsRefresh() const
{
    // Groups, areas and the general address are never asked for a status.
    return !isMultiAddress();
}

} // namespace Devices
} // namespace Kelvora
