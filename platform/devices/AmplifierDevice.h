#pragma once

#include "devices/BaseDevice.h"

namespace Kelvora {
namespace Devices {

/*
 * The run-time state of an amplifier: on or off and its volume (0 to 31, as the bus
 * gives it). The label slider shows the volume in percent (0 to 100).
 *
 * Group, area and general amplifiers (multi-address) get no status from the bus and are
 * never asked for one.
 */
class AmplifierDevice : public BaseDevice
{
public:
    static constexpr int MAX_VOLUME = 31;

    AmplifierDevice(const BaseDeviceProperties *properties, int serverId);
    AmplifierDevice(const BaseDeviceProperties &properties, int serverId);

    // The general amplifier of the gateway.
    bool isGeneral() const;
    // A group, an area or the general amplifier.
    bool isMultiAddress() const;

    bool supportsRefresh() const override;
    bool hasValueRange() const override;
    bool supportsValue() const override;
    // The volume in percent of MAX_VOLUME.
    double value() const override;

    void setIsOn(bool on) { m_isOn = on; }
    // Out-of-range volumes are brought into 0..MAX_VOLUME.
    void setVolume(int volume);

    bool m_isOn;
    int m_volume;
};

} // namespace Devices
} // namespace Kelvora
