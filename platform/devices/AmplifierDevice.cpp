/*
 * Works on the device's own copy of the record: the address in it decides whether the amplifier
 * can be asked for status, while the volume is kept in bus steps and scaled to percent only when
 * read.
 */
#include "devices/AmplifierDevice.h"

#include <QtGlobal>

namespace Kelvora {
namespace Devices {

AmplifierDevice::AmplifierDevice(const BaseDeviceProperties *properties, int serverId)
    : BaseDevice(properties, serverId), m_isOn(false), m_volume(0)
{ }

AmplifierDevice::AmplifierDevice(const BaseDeviceProperties &properties, int serverId)
    : AmplifierDevice(&properties, serverId)
{ }

bool AmplifierDevice::isGeneral() const
{
    return properties()->m_address.isGeneral();
}

bool AmplifierDevice::isMultiAddress() const
{
    return properties()->m_address.isMultiple();
}

bool AmplifierDevice::supportsRefresh() const
{
    return !isMultiAddress();
}

bool AmplifierDevice::hasValueRange() const
{
    return true;
}

bool AmplifierDevice::supportsValue() const
{
    return true;
}

double AmplifierDevice::value() const
{
    // The cast keeps the division out of integers: volume 16 gives about 51.6, where an int
    // division would give 0.
    return double(m_volume) / MAX_VOLUME * 100.0;
}

void AmplifierDevice::setVolume(int volume)
{
    m_volume = qBound(0, volume, MAX_VOLUME);
}

} // namespace Devices
} // namespace Kelvora
