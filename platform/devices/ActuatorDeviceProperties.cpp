/*
 * Classifies a light record by fixed answers that stay the same whichever of the four allowed
 * device types it carries.
 */
#include "devices/ActuatorDeviceProperties.h"

namespace Kelvora {
namespace Devices {

ActuatorDeviceProperties::ActuatorDeviceProperties(int id, DeviceType deviceType,
                                                   const DeviceAddress &address,
                                                   const QString &description)
    : BaseDeviceProperties(id, deviceType, address, description)
{ }

BaseDeviceProperties *ActuatorDeviceProperties::clone() const
{
    // Copying through this class keeps the dynamic type when called on a base pointer, so a
    // subclass must override it again. The caller owns the new object.
    return new ActuatorDeviceProperties(*this);
}

DeviceFamily ActuatorDeviceProperties::deviceFamily() const
{
    return DeviceFamilyLights;
}

DeviceGroup ActuatorDeviceProperties::deviceGroup() const
{
    return DeviceGroupActuators;
}

AddressType ActuatorDeviceProperties::addressType() const
{
    return AddressTypeLight;
}

QList<DeviceType> ActuatorDeviceProperties::getAllowedTypes() const
{
    return {DeviceTypeActuator, DeviceTypeDimmer100, DeviceTypeDimmer10, DeviceTypeDimmer};
}

} // namespace Devices
} // namespace Kelvora
