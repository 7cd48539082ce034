/*
 * Implements the record shared by presence sensors, light sensors and sensors of both kinds. It
 * adds no fields to the base record and does not override isValid or equals, so those come from
 * the base class. What it supplies is the family, group, address type and the three allowed device
 * types.
 */
#include "devices/SensorDeviceProperties.h"

namespace Kelvora {
namespace Devices {

SensorDeviceProperties::SensorDeviceProperties(int id, DeviceType deviceType,
                                               const DeviceAddress &address,
                                               const QString &description)
    : BaseDeviceProperties(id, deviceType, address, description)
{ }

BaseDeviceProperties *SensorDeviceProperties::clone() const
{
    return new SensorDeviceProperties(*this);
}

DeviceFamily SensorDeviceProperties::deviceFamily() const
{
    return DeviceFamilySensors;
}

DeviceGroup SensorDeviceProperties::deviceGroup() const
{
    return DeviceGroupSensors;
}

AddressType SensorDeviceProperties::addressType() const
{
    return AddressTypeSensor;
}

QList<DeviceType> SensorDeviceProperties::getAllowedTypes() const
{
    return {DeviceTypePresenceSensor, DeviceTypePresenceLightSensor, DeviceTypeLightSensor};
}

} // namespace Devices
} // namespace Kelvora
