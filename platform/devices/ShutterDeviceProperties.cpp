/*
 * Describes shutter records by giving the base class fixed answers about family, group, address
 * type and permitted device types; the data itself lives in the base class.
 */
#include "devices/ShutterDeviceProperties.h"

namespace Kelvora {
namespace Devices {

ShutterDeviceProperties::ShutterDeviceProperties(int id, DeviceType deviceType,
                                                 const DeviceAddress &address,
                                                 const QString &description)
    : BaseDeviceProperties(id, deviceType, address, description)
{ }

// Copies through the real type, so a copy made via a base pointer stays a shutter record. The
// caller owns it.
BaseDeviceProperties *ShutterDeviceProperties::clone() const
{
    return new ShutterDeviceProperties(*this);
}

DeviceFamily ShutterDeviceProperties::deviceFamily() const
{
    return DeviceFamilyShutters;
}

DeviceGroup ShutterDeviceProperties::deviceGroup() const
{
    return DeviceGroupShutters;
}

// Shutters have no address type of their own here and share the one of lights.
AddressType ShutterDeviceProperties::addressType() const
{
    return AddressTypeLight;
}

QList<DeviceType> ShutterDeviceProperties::getAllowedTypes() const
{
    return {DeviceTypeShutter, DeviceTypeShutterAdvanced};
}

} // namespace Devices
} // namespace Kelvora
