/*
 * Holds the network side of a record as a plain value, with copies that differ in one member and
 * two static checks for text. Constructors and clone functions store what they get without running
 * those checks, so code that takes input has to call isPasswordValid() and isIpValid() itself.
 */
#include "devices/DeviceNetworkAddress.h"

#include "devices/CopyWith_p.h"

#include <QStringList>

namespace Kelvora {
namespace Devices {

// Doubles as the "not set" value: new addresses start with it and isIpValid() refuses it.
const QString DeviceNetworkAddress::IP_DEFAULT_VALUE = QStringLiteral("0.0.0.0");

DeviceNetworkAddress::DeviceNetworkAddress()
    : m_ipAddressType(IpAddressTypeStatic)
    , m_ip(IP_DEFAULT_VALUE)
    , m_port(PORT_DEFAULT_VALUE)
    , m_fc(FC_DEFAULT_VALUE)
    , m_uc(UC_DEFAULT_VALUE)
{ }

DeviceNetworkAddress::DeviceNetworkAddress(int ipAddressType, const QString &ip, quint16 port,
                                           int fc, int uc, const QString &password)
    : m_ipAddressType(ipAddressType)
    , m_ip(ip)
    , m_port(port)
    , m_fc(fc)
    , m_uc(uc)
    , m_password(password)
{ }

DeviceNetworkAddress DeviceNetworkAddress::cloneWithType(int ipAddressType) const
{
    return copyWith(*this, &DeviceNetworkAddress::m_ipAddressType, ipAddressType);
}

DeviceNetworkAddress DeviceNetworkAddress::cloneWithIP(const QString &ip) const
{
    return copyWith(*this, &DeviceNetworkAddress::m_ip, ip);
}

DeviceNetworkAddress DeviceNetworkAddress::cloneWithPort(quint16 port) const
{
    return copyWith(*this, &DeviceNetworkAddress::m_port, port);
}

DeviceNetworkAddress DeviceNetworkAddress::cloneWithFC(int fc) const
{
    return copyWith(*this, &DeviceNetworkAddress::m_fc, fc);
}

DeviceNetworkAddress DeviceNetworkAddress::cloneWithUC(int uc) const
{
    return copyWith(*this, &DeviceNetworkAddress::m_uc, uc);
}

DeviceNetworkAddress DeviceNetworkAddress::cloneWithPass(const QString &password) const
{
    return copyWith(*this, &DeviceNetworkAddress::m_password, password);
}

// The length is tested first, then each character against '0' to '9', so letters, spaces and
// digits of other scripts are refused.
bool DeviceNetworkAddress::isPasswordValid(const QString &password)
{
    if (password.size() < PASSWORD_MIN_LENGTH || password.size() > PASSWORD_MAX_LENGTH)
        return false;
    for (QChar c : password) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

// Spaces around the address are ignored for the check only; the caller's string keeps them.
bool DeviceNetworkAddress::isIpValid(const QString &ip)
{
    const QStringList parts = ip.trimmed().split(QLatin1Char('.'));
    if (parts.size() != 4)
        return false;
    for (const QString &part : parts) {
        bool ok = false;
        const int value = part.toInt(&ok);
        // split() keeps empty parts, so "1..2.3" does give four parts and fails here on the empty
        // one. 256 fails on the range.
        if (!ok || part.isEmpty() || value < 0 || value > 255)
            return false;
    }
    return ip.trimmed() != IP_DEFAULT_VALUE;
}

// The IP is compared as text, so two spellings of one address count as different.
bool DeviceNetworkAddress::operator==(const DeviceNetworkAddress &other) const
{
    return m_ipAddressType == other.m_ipAddressType && m_ip == other.m_ip &&
            m_port == other.m_port && m_fc == other.m_fc && m_uc == other.m_uc &&
            m_password == other.m_password;
}

} // namespace Devices
} // namespace Kelvora
