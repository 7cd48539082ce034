#pragma once

#include "devices/BaseDeviceProperties.h"

namespace Kelvora {
namespace Devices {

/*
 * An amplifier of the sound system. Its address type depends on its gateway's sound
 * system (15 basic, 16 multichannel); alone, the record answers with the wider rules
 * of the multichannel system.
 */
class AmplifierDeviceProperties : public BaseDeviceProperties
{
public:
    AmplifierDeviceProperties(int id, const DeviceAddress &address, const QString &description);

    BaseDeviceProperties *clone() const override;
    DeviceFamily deviceFamily() const override;
    DeviceGroup deviceGroup() const override;
    AddressType addressType() const override;
    QList<DeviceType> getAllowedTypes() const override;

    static AddressType addressTypeForSystem(SoundSystemType systemType);
};

} // namespace Devices
} // namespace Kelvora
