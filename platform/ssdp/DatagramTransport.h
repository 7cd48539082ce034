#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPair>

namespace Kelvora {
namespace SSDP {

/*
 * What the discovery client needs of the network: one datagram socket that sends the
 * search request and hands every datagram it receives back through datagramReceived(),
 * and the networks this machine sits in, against which the senders of answers are checked.
 * The client owns its transport; tests give it one that records what is sent and feeds
 * answers in.
 */
class DatagramTransport : public QObject
{
    Q_OBJECT

public:
    // An address and its prefix length, as QHostAddress::isInSubnet() takes them.
    using Subnet = QPair<QHostAddress, int>;

    explicit DatagramTransport(QObject *parent = nullptr);
    ~DatagramTransport() override;

    // Makes the socket ready; true when it is. Called before every send; cheap when open.
    virtual bool open() = 0;
    // Releases the socket; datagrams that arrive later are not reported.
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    // Sends one datagram to the discovery group (the transport knows where that is).
    virtual bool sendSearch(const QByteArray &datagram) = 0;
    // The networks of this machine's interfaces that are up, loopback included.
    virtual QList<Subnet> localSubnets() const = 0;

Q_SIGNALS:
    void datagramReceived(const QByteArray &datagram, const QHostAddress &sender);
};

} // namespace SSDP
} // namespace Kelvora
