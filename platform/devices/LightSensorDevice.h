#pragma once

#include "devices/BaseDevice.h"

namespace Kelvora {
namespace Devices {

// The run-time state of a light sensor (or of the light half of a sensor of both kinds):
// the light level last reported, in lux (0 before any report).
class LightSensorDevice : public BaseDevice
{
public:
    LightSensorDevice(const BaseDeviceProperties *properties, int serverId);
    LightSensorDevice(const BaseDeviceProperties &properties, int serverId);

    void setIntensity(int lux) { m_intensity = lux; }

    int m_intensity;
};

} // namespace Devices
} // namespace Kelvora
