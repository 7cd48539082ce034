#pragma once

#include <QMetaType>
#include <QString>

namespace Kelvora {
namespace Devices {

/*
 * How a gateway is reached: a fixed IP address and port, or a dynamic address found by
 * discovery through its function and univocal codes; and its bus password (5 to 9
 * digits). The password is never written to a log.
 */
class DeviceNetworkAddress
{
public:
    enum IpAddressType { IpAddressTypeStatic = 0, IpAddressTypeDynamic = 1 };

    static const QString IP_DEFAULT_VALUE;
    static constexpr int UC_DEFAULT_VALUE = 0;
    static constexpr int FC_DEFAULT_VALUE = 0;
    static constexpr quint16 PORT_DEFAULT_VALUE = 20000;
    static constexpr int PASSWORD_MIN_LENGTH = 5;
    static constexpr int PASSWORD_MAX_LENGTH = 9;

    DeviceNetworkAddress();
    DeviceNetworkAddress(int ipAddressType, const QString &ip, quint16 port, int fc, int uc,
                         const QString &password);

    int ipAddressType() const { return m_ipAddressType; }
    QString ip() const { return m_ip; }
    quint16 port() const { return m_port; }
    int fc() const { return m_fc; }
    int uc() const { return m_uc; }
    QString password() const { return m_password; }

    DeviceNetworkAddress cloneWithType(int ipAddressType) const;
    DeviceNetworkAddress cloneWithIP(const QString &ip) const;
    DeviceNetworkAddress cloneWithPort(quint16 port) const;
    DeviceNetworkAddress cloneWithFC(int fc) const;
    DeviceNetworkAddress cloneWithUC(int uc) const;
    DeviceNetworkAddress cloneWithPass(const QString &password) const;

    // 5 to 9 digits.
    static bool isPasswordValid(const QString &password);
    // Dotted IPv4 address of four numbers 0..255, not the default value.
    static bool isIpValid(const QString &ip);

    bool operator==(const DeviceNetworkAddress &other) const;
    bool operator!=(const DeviceNetworkAddress &other) const { return !(*this == other); }

private:
    int m_ipAddressType;
    QString m_ip;
    quint16 m_port;
    int m_fc;
    int m_uc;
    QString m_password;
};

} // namespace Devices
} // namespace Kelvora

Q_DECLARE_METATYPE(Kelvora::Devices::DeviceNetworkAddress)
