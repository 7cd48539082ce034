/*
 * Sends SSDP searches over one UDP socket and hands each datagram that arrives on it to listeners
 * through a signal. Sending opens the socket on demand, and a null socket pointer means closed.
 * Answers travel from the socket's readyRead through the private slot to datagramReceived, so they
 * need a running event loop. The target decides the bind address at opening and the destination at
 * each send, so it has to be set before the socket opens.
 */
#include "ssdp/UdpDatagramTransport.h"

#include "log/Logger.h"

#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QUdpSocket>
#include <QVariant>

namespace Kelvora {
namespace SSDP {

const QHostAddress UdpDatagramTransport::MULTICAST_ADDRESS(QStringLiteral("239.255.255.250"));
const quint16 UdpDatagramTransport::MULTICAST_PORT = 1900;

UdpDatagramTransport::UdpDatagramTransport(QObject *parent)
    : DatagramTransport(parent)
    , m_targetAddress(MULTICAST_ADDRESS)
    , m_targetPort(MULTICAST_PORT)
{
}

UdpDatagramTransport::~UdpDatagramTransport()
{
    close();
}

void UdpDatagramTransport::setTarget(const QHostAddress &address, quint16 port)
{
    m_targetAddress = address;
    m_targetPort = port;
}

quint16 UdpDatagramTransport::localPort() const
{
    return m_socket ? m_socket->localPort() : 0;
}

bool UdpDatagramTransport::open()
{
    if (m_socket)
        return true;
    auto *socket = new QUdpSocket(this);
    const QHostAddress bindAddress = m_targetAddress.isLoopback() ? QHostAddress(QHostAddress::LocalHost)
                                                                  : QHostAddress(QHostAddress::AnyIPv4);
    if (!socket->bind(bindAddress, 0)) {
        Log::Logger(2) << "SSDP: cannot open a datagram socket: " << socket->errorString();
        delete socket;
        return false;
    }
    // Answers come from the local network only: one hop is enough.
    socket->setSocketOption(QAbstractSocket::MulticastTtlOption, QVariant(2));
    connect(socket, &QUdpSocket::readyRead, this, &UdpDatagramTransport::readPending);
    m_socket = socket;
    return true;
}

void UdpDatagramTransport::close()
{
    if (!m_socket)
        return;
    m_socket->disconnect(this);
    m_socket->close();
    // Deferred deletion lets a datagramReceived handler call close() while the socket's own signal
    // is still on the call stack.
    m_socket->deleteLater();
    m_socket = nullptr;
}

bool UdpDatagramTransport::isOpen() const
{
    return m_socket != nullptr;
}

bool UdpDatagramTransport::sendSearch(const QByteArray &datagram)
{
    if (!open())
        return false;
    const qint64 written = m_socket->writeDatagram(datagram, m_targetAddress, m_targetPort);
    // A result of -1 or a short count is a failure. The socket stays open, so the next search
    // reuses it.
    if (written != datagram.size()) {
        Log::Logger(1) << "SSDP: search request not sent: " << m_socket->errorString();
        return false;
    }
    return true;
}

QList<DatagramTransport::Subnet> UdpDatagramTransport::localSubnets() const
{
    QList<Subnet> subnets;
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &networkInterface : interfaces) {
        if (!networkInterface.flags().testFlag(QNetworkInterface::IsUp))
            continue;
        for (const QNetworkAddressEntry &entry : networkInterface.addressEntries()) {
            // The prefix length is -1 when the netmask is unknown, and no subnet can be formed
            // from that.
            if (entry.ip().protocol() != QAbstractSocket::IPv4Protocol || entry.prefixLength() < 0)
                continue;
            subnets.append(Subnet(entry.ip(), entry.prefixLength()));
        }
    }
    return subnets;
}

void UdpDatagramTransport::readPending()
{
    // The pointer is tested on each turn because a receiver of the signal may have called close().
    while (m_socket && m_socket->hasPendingDatagrams()) {
        const QNetworkDatagram datagram = m_socket->receiveDatagram();
        if (datagram.isNull())
            break;
        Q_EMIT datagramReceived(datagram.data(), datagram.senderAddress());
    }
}

} // namespace SSDP
} // namespace Kelvora
