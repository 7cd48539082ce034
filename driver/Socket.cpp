#include "driver/Socket.h"

#include "log/Logger.h"

#include <QNetworkProxy>
#include <QPointer>
#include <QStringList>
#include <QTcpSocket>

namespace Kelvora {
namespace QuorinDriver {

const int Socket::MAX_FRAME_LENGTH = 4096;
const int Socket::MAX_BYTES_PER_PASS = 4096;
const int Socket::MAX_FRAMES_PER_PASS = 64;
const int Socket::MAX_BUFFERED_BYTES = 64 * 1024;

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
      m_isDiscarding(false),
      m_isReadPassScheduled(false)
{
    // Gateways sit on the local network: never go through a proxy.
    m_socket->setProxy(QNetworkProxy::NoProxy);
    m_socket->setReadBufferSize(MAX_BUFFERED_BYTES);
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

Socket::CutStatistics Socket::cutFrames(const char *bytes, qint64 count, QString *buffer,
                                        bool *isDiscarding, QStringList *frames)
{
    CutStatistics statistics;
    for (qint64 i = 0; i < count; ++i) {
        // A NUL byte is no frame content; drop it and keep what follows.
        if (bytes[i] != '\0')
            buffer->append(QLatin1Char(bytes[i]));
    }
    qsizetype end;
    if (*isDiscarding) {
        end = buffer->indexOf(FRAME_END);
        if (end < 0) {
            // Keep a last "#": it may begin the "##" that ends the dropped text.
            const bool keepLast = buffer->endsWith(QLatin1Char('#'));
            statistics.unendedCharacters += buffer->size() - (keepLast ? 1 : 0);
            buffer->remove(0, buffer->size() - (keepLast ? 1 : 0));
            return statistics;
        }
        statistics.unendedCharacters += end + FRAME_END.size();
        buffer->remove(0, end + FRAME_END.size());
        *isDiscarding = false;
    }
    qsizetype from = 0;
    while ((end = buffer->indexOf(FRAME_END, from)) >= 0) {
        const qsizetype length = end + FRAME_END.size() - from;
        if (length > MAX_FRAME_LENGTH)
            ++statistics.overlongFrames;
        else
            frames->append(buffer->mid(from, length));
        from += length;
    }
    buffer->remove(0, from);
    if (buffer->size() > MAX_FRAME_LENGTH) {
        const bool keepLast = buffer->endsWith(QLatin1Char('#'));
        statistics.unendedCharacters += buffer->size() - (keepLast ? 1 : 0);
        buffer->remove(0, buffer->size() - (keepLast ? 1 : 0));
        *isDiscarding = true;
    }
    return statistics;
}

QString Socket::peerText() const
{
    return m_host + QLatin1Char(':') + QString::number(m_port);
}

void Socket::onReadyRead()
{
    // A pass already due takes the new bytes too.
    if (!m_isReadPassScheduled)
        readPass();
}

void Socket::scheduleReadPass()
{
    if (m_isReadPassScheduled)
        return;
    m_isReadPassScheduled = true;
    const quint64 generation = m_generation;
    QMetaObject::invokeMethod(
            this,
            [this, generation] {
                m_isReadPassScheduled = false;
                if (m_generation == generation)
                    readPass();
            },
            Qt::QueuedConnection);
}

void Socket::readPass()
{
    QStringList frames;
    CutStatistics dropped;
    qint64 handled = 0;
    char buffer[128];
    while (handled < MAX_BYTES_PER_PASS && frames.size() < MAX_FRAMES_PER_PASS
           && m_socket->bytesAvailable() > 0) {
        const qint64 count = m_socket->read(buffer, 127);
        if (count <= 0)
            break;
        handled += count;
        const CutStatistics cut =
                cutFrames(buffer, count, &m_receiveBuffer, &m_isDiscarding, &frames);
        dropped.overlongFrames += cut.overlongFrames;
        dropped.unendedCharacters += cut.unendedCharacters;
    }
    if (dropped.overlongFrames > 0) {
        Log::Logger(1) << "void Socket::onReadyRead()" << ":" << dropped.overlongFrames
                       << "frames longer than" << MAX_FRAME_LENGTH << "characters from"
                       << peerText() << "dropped";
    }
    if (dropped.unendedCharacters > 0) {
        Log::Logger(1) << "void Socket::onReadyRead()" << ": dropped"
                       << qint64(dropped.unendedCharacters)
                       << "characters without a frame end from" << peerText();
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
    // The rest waits for the next pass, after whatever else the loop has to do.
    if (m_socket->bytesAvailable() > 0)
        scheduleReadPass();
    else if (m_receiveBuffer.isEmpty())
        m_receiveBuffer.squeeze();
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
