#pragma once

#include "devices/BaseDevice.h"

namespace Kelvora {
namespace Devices {

/*
 * The run-time state of a presence sensor (or of the presence half of a sensor of both
 * kinds): whether presence is shown, and the sensor's granularity, the time in seconds a
 * presence stays shown after the last presence event.
 *
 * Before any answer carried a granularity it is 0: a presence is then cleared at the
 * page's first hold tick after the event.
 */
class PresenceSensorDevice : public BaseDevice
{
public:
    PresenceSensorDevice(const BaseDeviceProperties *properties, int serverId);
    PresenceSensorDevice(const BaseDeviceProperties &properties, int serverId);

    void setPresenceDetected(bool detected) { m_presenceDetected = detected; }
    void setGranularity(int seconds) { m_granularity = seconds; }

    bool m_presenceDetected;
    int m_granularity;
};

} // namespace Devices
} // namespace Kelvora
