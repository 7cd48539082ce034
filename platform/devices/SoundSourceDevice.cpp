/*
 * Sets up a sound source's run-time state, deriving its source type from the record once, at
 * construction. The other values start at fixed defaults until the setters replace them.
 */
#include "devices/SoundSourceDevice.h"

#include "devices/DeviceType.h"

namespace Kelvora {
namespace Devices {

namespace {

int sourceTypeFor(int deviceType)
{
    switch (deviceType) {
    case DeviceTypeSoundSourceTuner:
        return SoundSourceDevice::SourceTypeTuner;
    case DeviceTypeSoundSourcePlayer:
        return SoundSourceDevice::SourceTypePlayer;
    case DeviceTypeSoundSourceAuxiliary:
        return SoundSourceDevice::SourceTypeAuxiliary;
    default:
        return SoundSourceDevice::SourceTypeUnknown;
    }
}

} // namespace

// Inside the constructor the plain name properties means the parameter, so this-> is needed to
// reach the base class's accessor. That works because the base is initialised before the members.
SoundSourceDevice::SoundSourceDevice(const BaseDeviceProperties *properties, int serverId)
    : BaseDevice(properties, serverId)
    , m_sourceType(sourceTypeFor(this->properties()->m_deviceType))
    , m_frequencyType(1)
    , m_frequency(0)
    , m_frequencyChannel(0)
    , m_station(0)
    , m_track(0)
    , m_isOn(false)
{ }

SoundSourceDevice::SoundSourceDevice(const BaseDeviceProperties &properties, int serverId)
    : SoundSourceDevice(&properties, serverId)
{ }

int SoundSourceDevice::number() const
{
    return properties()->m_address.m_areaId;
}

} // namespace Devices
} // namespace Kelvora
