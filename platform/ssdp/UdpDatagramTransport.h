#pragma once

#include "ssdp/DatagramTransport.h"

class QUdpSocket;

namespace Kelvora {
namespace SSDP {

/*
 * The real transport: an IPv4 UDP socket on an ephemeral port that sends to the SSDP
 * multicast group (239.255.255.250, port 1900) and reads the unicast answers that come
 * back to it. The target can be moved (setTarget), which is how a test points it at a
 * responder of its own on the loopback address.
 */
class UdpDatagramTransport : public DatagramTransport
{
    Q_OBJECT

public:
    static const QHostAddress MULTICAST_ADDRESS;
    static const quint16 MULTICAST_PORT;

    explicit UdpDatagramTransport(QObject *parent = nullptr);
    ~UdpDatagramTransport() override;

    void setTarget(const QHostAddress &address, quint16 port);
    QHostAddress targetAddress() const { return m_targetAddress; }
    quint16 targetPort() const { return m_targetPort; }
    // The port the socket is bound to, 0 while closed.
    quint16 localPort() const;

    bool open() override;
    void close() override;
    bool isOpen() const override;
    bool sendSearch(const QByteArray &datagram) override;
    QList<Subnet> localSubnets() const override;

private Q_SLOTS:
    void readPending();

private:
    QUdpSocket *m_socket = nullptr;
    QHostAddress m_targetAddress;
    quint16 m_targetPort;
};

} // namespace SSDP
} // namespace Kelvora
