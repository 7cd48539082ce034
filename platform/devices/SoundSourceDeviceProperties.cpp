/*
 * Describes sound source records: the base class holds the data, and the overrides supply what is
 * particular to this kind. The address type is the one answer that can vary, so a static helper
 * picks it when the sound system is known.
 */
#include "devices/SoundSourceDeviceProperties.h"

namespace Kelvora {
namespace Devices {

SoundSourceDeviceProperties::SoundSourceDeviceProperties(int id, DeviceType deviceType,
                                                         const DeviceAddress &address,
                                                         const QString &description)
    : BaseDeviceProperties(id, deviceType, address, description)
{ }

// The copy keeps its real type, and the caller owns it.
BaseDeviceProperties *SoundSourceDeviceProperties::clone() const
{
    return new SoundSourceDeviceProperties(*this);
}

DeviceFamily SoundSourceDeviceProperties::deviceFamily() const
{
    return DeviceFamilySoundSources;
}

DeviceGroup SoundSourceDeviceProperties::deviceGroup() const
{
    return DeviceGroupSoundSources;
}

AddressType SoundSourceDeviceProperties::addressType() const
{
    return AddressTypeSoundSourceMultichannel;
}

// The same three types that SoundSourceDevice maps to a known source type; keep the two in step.
QList<DeviceType> SoundSourceDeviceProperties::getAllowedTypes() const
{
    return {DeviceTypeSoundSourceTuner, DeviceTypeSoundSourcePlayer,
            DeviceTypeSoundSourceAuxiliary};
}

// Every system other than multichannel gets the basic address type.
AddressType SoundSourceDeviceProperties::addressTypeForSystem(SoundSystemType systemType)
{
    return systemType == SoundSystemTypeMultichannel ? AddressTypeSoundSourceMultichannel
                                                     : AddressTypeSoundSource;
}

} // namespace Devices
} // namespace Kelvora
