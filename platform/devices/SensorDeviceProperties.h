#pragma once

#include "devices/BaseDeviceProperties.h"

namespace Kelvora {
namespace Devices {

// A presence sensor, a light sensor, or a sensor of both.
class SensorDeviceProperties : public BaseDeviceProperties
{
public:
    SensorDeviceProperties(int id, DeviceType deviceType, const DeviceAddress &address,
                           const QString &description);

    BaseDeviceProperties *clone() const override;
    DeviceFamily deviceFamily() const override;
    DeviceGroup deviceGroup() const override;
    AddressType addressType() const override;
    QList<DeviceType> getAllowedTypes() const override;
};

} // namespace Devices
} // namespace Kelvora
