#pragma once

#include "devices/BaseDeviceProperties.h"

namespace Kelvora {
namespace Devices {

// A light: an on/off actuator or a dimmer.
class ActuatorDeviceProperties : public BaseDeviceProperties
{
public:
    ActuatorDeviceProperties(int id, DeviceType deviceType, const DeviceAddress &address,
                             const QString &description);

    BaseDeviceProperties *clone() const override;
    DeviceFamily deviceFamily() const override;
    DeviceGroup deviceGroup() const override;
    AddressType addressType() const override;
    QList<DeviceType> getAllowedTypes() const override;
};

} // namespace Devices
} // namespace Kelvora
