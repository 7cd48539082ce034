/*
 * Answers the per-family questions of the base record with fixed values, so nothing here depends
 * on the state of the object. The gateway's sound system is not known to the record, so a caller
 * that knows it asks addressTypeForSystem() instead of addressType().
 */
#include "devices/AmplifierDeviceProperties.h"

namespace Kelvora {
namespace Devices {

AmplifierDeviceProperties::AmplifierDeviceProperties(int id, const DeviceAddress &address,
                                                     const QString &description)
    : BaseDeviceProperties(id, DeviceTypeAmplifier, address, description)
{ }

// The caller owns the copy, which starts without observer and id allocator.
BaseDeviceProperties *AmplifierDeviceProperties::clone() const
{
    return new AmplifierDeviceProperties(*this);
}

DeviceFamily AmplifierDeviceProperties::deviceFamily() const
{
    return DeviceFamilyAmplifiers;
}

DeviceGroup AmplifierDeviceProperties::deviceGroup() const
{
    return DeviceGroupAmplifiers;
}

AddressType AmplifierDeviceProperties::addressType() const
{
    return AddressTypeAmplifierMultichannel;
}

QList<DeviceType> AmplifierDeviceProperties::getAllowedTypes() const
{
    return {DeviceTypeAmplifier};
}

// Every system type other than multichannel gets the basic rules.
AddressType AmplifierDeviceProperties::addressTypeForSystem(SoundSystemType systemType)
{
    return systemType == SoundSystemTypeMultichannel ? AddressTypeAmplifierMultichannel
                                                     : AddressTypeAmplifier;
}

} // namespace Devices
} // namespace Kelvora
