#pragma once

#include "devices/BaseDeviceProperties.h"

namespace Kelvora {
namespace Devices {

/*
 * A sound source (tuner or player); its number is the address's area. Its address type
 * depends on its gateway's sound system (13 basic, 14 multichannel); alone, the record
 * answers with the wider rules of the multichannel system.
 */
class SoundSourceDeviceProperties : public BaseDeviceProperties
{
public:
    SoundSourceDeviceProperties(int id, DeviceType deviceType, const DeviceAddress &address,
                                const QString &description);

    BaseDeviceProperties *clone() const override;
    DeviceFamily deviceFamily() const override;
    DeviceGroup deviceGroup() const override;
    AddressType addressType() const override;
    QList<DeviceType> getAllowedTypes() const override;

    static AddressType addressTypeForSystem(SoundSystemType systemType);
};

} // namespace Devices
} // namespace Kelvora
