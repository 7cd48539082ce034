#include "driver/Socket.h"

#include "log/Logger.h"

#include <QNetworkProxy>
#include <QPointer>
#include <QStringList>
#include <QTcpSocket>

namespace Kelvora {
namespace QuorinDriver {

const int Socket::MAX_FRAME_LENGTH = 4096;

namespace {

const QString FRAME_END = QStringLiteral("##");

} // namespace

Socket::Socket(const QString &host, quint16 port, QuorinEnums::ConnectionType connectionType,
               QObject *parent)
    : PhysicalLayer(connectionType, parent),
      m_socket(new QTcpSocket),
      m_host(host),
      m_port(port),
      m_isConnected(false),
      m_isBusy(false),
      m_generation(0),
      m_isDiscarding(false)
{
    // Gateways sit on the local network: never go through a proxy.
    m_socket->setProxy(QNetworkProxy::NoProxy);
    connect(m_socket, &QTcpSocket::connected, this, &Socket::onConnected);
    connect(m_socket, &QTcpSocket::disconnected, this, &Socket::onDisconnected);
    connect(m_socket, &QTcpSocket::readyRead, this, &Socket::onReadyRead);
    connect(m_socket, &QTcpSocket::errorOccurred, this, &Socket::onError);
}

Socket::~Socket()
{
    // Deleting a connected socket emits its disconnection; nobody must hear it now.
    disconnect(m_socket, nullptr, this, nullptr);
    delete m_socket;
}

QAbstractSocket::SocketState Socket::state() const
{
    return m_socket->state();
}

bool Socket::isBusy() const
{
    return m_isBusy;
}

bool Socket::isConnected() const
{
    return m_socket->state() == QAbstractSocket::ConnectedState;
}

void Socket::openConnection()
{
    ++m_generation;
    if (m_socket->state() != QAbstractSocket::UnconnectedState)
        m_socket->abort();
    m_receiveBuffer.clear();
    m_isDiscarding = false;
    m_socket->connectToHost(m_host, m_port, QIODevice::ReadWrite);
}

void Socket::closeConnection()
{
    ++m_generation;
    m_socket->close();
    m_socket->abort();
}

bool Socket::sendMessage(const Message &message)
{
    if (m_isBusy || !isConnected())
        return false;
    const QByteArray bytes = message.text().toLatin1();
    if (m_socket->write(bytes) != bytes.size())
        return false;
    m_socket->flush();
    if (message.messageType() == QuorinEnums::MessagePassword) {
        // The answer to the challenge would let anyone who reads the log recover the
        // password: write it masked.
        logMessage(QStringLiteral("*#********##"), false, message.priority());
    } else {
        logMessage(message.text(), false, message.priority());
    }
    return true;
}

void Socket::logMessage(const QString &text, bool received, Message::Priority priority)
{
    PhysicalLayer::logMessage(m_socket->peerAddress().toString(), m_connectionType, text, received,
                              priority);
}

void Socket::onConnected()
{
    m_isConnected = true;
    m_socket->setSocketOption(QAbstractSocket::KeepAliveOption, 1);
    Q_EMIT connected();
}

void Socket::onDisconnected()
{
    ++m_generation;
    m_receiveBuffer.clear();
    m_isDiscarding = false;
    m_isConnected = false;
    Q_EMIT disconnected();
}

void Socket::cutFrames(QStringList *frames)
{
    int end;
    if (m_isDiscarding) {
        end = m_receiveBuffer.indexOf(FRAME_END);
        if (end < 0) {
            m_receiveBuffer.clear();
            return;
        }
        m_receiveBuffer.remove(0, end + FRAME_END.size());
        m_isDiscarding = false;
    }
    while ((end = m_receiveBuffer.indexOf(FRAME_END)) >= 0) {
        const int length = end + FRAME_END.size();
        if (length > MAX_FRAME_LENGTH) {
            Log::Logger(1) << "void Socket::onReadyRead()"
                           << ": frame longer than" << MAX_FRAME_LENGTH << "characters dropped";
        } else {
            frames->append(m_receiveBuffer.left(length));
        }
        m_receiveBuffer.remove(0, length);
    }
    if (m_receiveBuffer.size() > MAX_FRAME_LENGTH) {
        Log::Logger(1) << "void Socket::onReadyRead()" << ": dropped" << m_receiveBuffer.size()
                       << "characters without a frame end";
        m_receiveBuffer.clear();
        m_isDiscarding = true;
    }
}

void Socket::onReadyRead()
{
    QStringList frames;
    char buffer[128];
    while (m_socket->bytesAvailable() > 0) {
        const qint64 count = m_socket->read(buffer, 127);
        if (count <= 0)
            break;
        // A NUL byte is no frame content; drop it and keep what follows.
        for (qint64 i = 0; i < count; ++i) {
            if (buffer[i] != '\0')
                m_receiveBuffer.append(QLatin1Char(buffer[i]));
        }
        cutFrames(&frames);
    }

    // Whoever hears a frame may send, close, reopen or even delete this transport.
    QPointer<Socket> self(this);
    const quint64 generation = m_generation;
    for (const QString &frame : qAsConst(frames)) {
        logMessage(frame, true, Message::Priority(0));
        Q_EMIT messageReceived(frame);
        if (!self || m_generation != generation)
            return;
    }
}

void Socket::onError(QAbstractSocket::SocketError error)
{
    // Aborting a connected socket reports its disconnection at once, which clears the
    // connected flag: decide the kind of error before.
    const bool wasConnected = m_isConnected;
    QPointer<Socket> self(this);
    m_socket->abort();
    if (!self)
        return;
    const Error mapped = Error::fromSocketError(error);
    if (wasConnected)
        Q_EMIT communicationError(mapped);
    else
        Q_EMIT connectionError(mapped);
}

} // namespace QuorinDriver
} // namespace Kelvora
