/*
 * Declares the gateway's record among the device records. Through the overrides, code that holds
 * only a BaseDeviceProperties can copy, compare and check it, while gateway code reads and changes
 * the network address as one value.
 */
#pragma once

#include "devices/BaseDeviceProperties.h"
#include "devices/DeviceNetworkAddress.h"

namespace Kelvora {
namespace Devices {

// A gateway: its network address with password, and whether its viewer is offered.
class WebServerDeviceProperties : public BaseDeviceProperties
{
public:
    WebServerDeviceProperties(int id, const DeviceNetworkAddress &networkAddress,
                              bool viewerEnabled, const QString &description);
    // Used by clone(); being defaulted, it copies new fields by itself, unlike the assignment
    // operator.
    WebServerDeviceProperties(const WebServerDeviceProperties &other) = default;
    WebServerDeviceProperties &operator=(const WebServerDeviceProperties &other);

    BaseDeviceProperties *clone() const override;
    DeviceFamily deviceFamily() const override;
    DeviceGroup deviceGroup() const override;
    QList<DeviceType> getAllowedTypes() const override;
    bool isValid() const override;
    bool equals(const BaseDeviceProperties &other) const override;

    DeviceNetworkAddress networkAddress() const { return m_networkAddress; }
    void setNetAddress(const DeviceNetworkAddress &networkAddress);
    bool viewerEnabled() const { return m_viewerEnabled; }
    void setViewerEnabled(bool enabled);

    // Public, but a direct write goes past the assign() call that the setters make.
    DeviceNetworkAddress m_networkAddress;
    bool m_viewerEnabled;
};

} // namespace Devices
} // namespace Kelvora
