/*
 * Declares the record class for shutters, which adds no fields and only overrides what the base
 * class asks of each kind of record.
 */
#pragma once

#include "devices/BaseDeviceProperties.h"

namespace Kelvora {
namespace Devices {

// A shutter or another motorised automation.
class ShutterDeviceProperties : public BaseDeviceProperties
{
public:
    ShutterDeviceProperties(int id, DeviceType deviceType, const DeviceAddress &address,
                            const QString &description);

    // Returns a new heap object that the caller has to delete.
    BaseDeviceProperties *clone() const override;
    DeviceFamily deviceFamily() const override;
    DeviceGroup deviceGroup() const override;
    AddressType addressType() const override;
    QList<DeviceType> getAllowedTypes() const override;
};

} // namespace Devices
} // namespace Kelvora
