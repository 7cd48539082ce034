/*
 * Implements the gateway's record, which is identified by a network address in place of a bus
 * address. isValid() judges the record alone; duplicates among gateways are a matter for a check
 * over the whole project.
 */
#include "devices/WebServerDeviceProperties.h"

namespace Kelvora {
namespace Devices {

// The base gets a default DeviceAddress, as a gateway has no place on the bus.
WebServerDeviceProperties::WebServerDeviceProperties(int id,
                                                     const DeviceNetworkAddress &networkAddress,
                                                     bool viewerEnabled, const QString &description)
    : BaseDeviceProperties(id, DeviceTypeWebServer, DeviceAddress(), description)
    , m_networkAddress(networkAddress)
    , m_viewerEnabled(viewerEnabled)
{ }

WebServerDeviceProperties &
WebServerDeviceProperties::operator=(const WebServerDeviceProperties &other)
{
    // The base part is copied first by hand; a field added to the class must be added here and in
    // equals() as well.
    BaseDeviceProperties::operator=(other);
    m_networkAddress = other.m_networkAddress;
    m_viewerEnabled = other.m_viewerEnabled;
    return *this;
}

BaseDeviceProperties *WebServerDeviceProperties::clone() const
{
    // A new heap object that the caller owns.
    return new WebServerDeviceProperties(*this);
}

DeviceFamily WebServerDeviceProperties::deviceFamily() const
{
    return DeviceFamilyWebServers;
}

DeviceGroup WebServerDeviceProperties::deviceGroup() const
{
    return DeviceGroupWebServers;
}

QList<DeviceType> WebServerDeviceProperties::getAllowedTypes() const
{
    return {DeviceTypeWebServer};
}

bool WebServerDeviceProperties::isValid() const
{
    if (m_deviceType != DeviceTypeWebServer)
        return false;
    if (!DeviceNetworkAddress::isPasswordValid(m_networkAddress.password()))
        return false;
    // A static gateway needs a valid IP, and its code is ignored; a dynamic one needs a code other
    // than the default, and its IP is ignored. Another address type is invalid.
    if (m_networkAddress.ipAddressType() == DeviceNetworkAddress::IpAddressTypeStatic)
        return DeviceNetworkAddress::isIpValid(m_networkAddress.ip());
    return m_networkAddress.ipAddressType() == DeviceNetworkAddress::IpAddressTypeDynamic &&
            m_networkAddress.uc() != DeviceNetworkAddress::UC_DEFAULT_VALUE;
}

bool WebServerDeviceProperties::equals(const BaseDeviceProperties &other) const
{
    // Must stay ahead of the cast, which is only valid when the other record is a gateway too.
    if (!BaseDeviceProperties::equals(other))
        return false;
    const auto &gateway = static_cast<const WebServerDeviceProperties &>(other);
    return m_networkAddress == gateway.m_networkAddress &&
            m_viewerEnabled == gateway.m_viewerEnabled;
}

void WebServerDeviceProperties::setNetAddress(const DeviceNetworkAddress &networkAddress)
{
    assign(m_networkAddress, networkAddress);
}

void WebServerDeviceProperties::setViewerEnabled(bool enabled)
{
    assign(m_viewerEnabled, enabled);
}

} // namespace Devices
} // namespace Kelvora
