#include "driver/Socket.h"

#include "log/Logger.h"

#include <QHostAddress>
#include <QNetworkProxy>
#include <QPointer>
#include <QSocketNotifier>
#include <QStringList>
#include <QTcpSocket>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Kelvora {
namespace QuorinDriver {

const int Socket::MAX_FRAME_LENGTH = 4096;
const int Socket::MAX_BYTES_PER_PASS = 4096;
const int Socket::MAX_FRAMES_PER_PASS = 64;
const int Socket::MAX_BUFFERED_BYTES = 64 * 1024;

namespace {

const QString FRAME_END = QStringLiteral("##");

QAbstractSocket::SocketError socketErrorOf(int error)
{
    switch (error) {
    case ECONNREFUSED:
        return QAbstractSocket::ConnectionRefusedError;
    case ECONNRESET:
    case ECONNABORTED:
    case EPIPE:
        return QAbstractSocket::RemoteHostClosedError;
    case ETIMEDOUT:
        return QAbstractSocket::SocketTimeoutError;
    case ENETUNREACH:
    case EHOSTUNREACH:
    case ENETDOWN:
        return QAbstractSocket::NetworkError;
    case EADDRINUSE:
        return QAbstractSocket::AddressInUseError;
    case EADDRNOTAVAIL:
        return QAbstractSocket::SocketAddressNotAvailableError;
    case EACCES:
    case EPERM:
        return QAbstractSocket::SocketAccessError;
    case EMFILE:
    case ENFILE:
    case ENOBUFS:
    case ENOMEM:
        return QAbstractSocket::SocketResourceError;
    default:
        return QAbstractSocket::UnknownSocketError;
    }
}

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
      m_isReadPassScheduled(false),
      m_connectingDescriptor(-1),
      m_connectNotifier(nullptr),
      m_bytesRead(0),
      m_bufferStart(0),
      m_receivedAtLastWrite(0),
      m_deliveredFrameStart(0),
      m_isDelivering(false),
      m_dropsRestOfText(false),
      m_isClosingOnRequest(false)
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
    cancelConnectAttempt();
    disconnect(m_socket, nullptr, this, nullptr);
    delete m_socket;
}

QAbstractSocket::SocketState Socket::state() const
{
    if (m_connectingDescriptor >= 0)
        return QAbstractSocket::ConnectingState;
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
    cancelConnectAttempt();
    if (m_socket->state() != QAbstractSocket::UnconnectedState) {
        const bool wasClosing = m_isClosingOnRequest;
        m_isClosingOnRequest = true;
        QPointer<Socket> self(this);
        m_socket->abort();
        if (!self)
            return;
        m_isClosingOnRequest = wasClosing;
    }
    m_bytesRead = 0;
    m_bufferStart = 0;
    m_receivedAtLastWrite = 0;
    m_pendingCuts.clear();
    dropWaitingText();
    const QHostAddress address(m_host);
    if (address.isNull() || !startConnectAttempt(address))
        m_socket->connectToHost(m_host, m_port, QIODevice::ReadWrite);
}

bool Socket::startConnectAttempt(const QHostAddress &address)
{
    sockaddr_storage storage;
    std::memset(&storage, 0, sizeof(storage));
    socklen_t length = 0;
    int family = AF_INET;
    if (address.protocol() == QAbstractSocket::IPv4Protocol) {
        auto *in = reinterpret_cast<sockaddr_in *>(&storage);
        in->sin_family = AF_INET;
        in->sin_port = htons(m_port);
        in->sin_addr.s_addr = htonl(address.toIPv4Address());
        length = sizeof(sockaddr_in);
    } else if (address.protocol() == QAbstractSocket::IPv6Protocol && address.scopeId().isEmpty()) {
        auto *in6 = reinterpret_cast<sockaddr_in6 *>(&storage);
        in6->sin6_family = AF_INET6;
        in6->sin6_port = htons(m_port);
        const Q_IPV6ADDR bytes = address.toIPv6Address();
        std::memcpy(&in6->sin6_addr, &bytes, sizeof(bytes));
        length = sizeof(sockaddr_in6);
        family = AF_INET6;
    } else {
        return false;
    }
    const int descriptor = ::socket(family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (descriptor < 0)
        return false;
    if (::connect(descriptor, reinterpret_cast<sockaddr *>(&storage), length) < 0
        && errno != EINPROGRESS) {
        // Failed at once: told from the event loop, as a connection attempt of the
        // socket would be.
        const int error = errno;
        ::close(descriptor);
        const quint64 generation = m_generation;
        QMetaObject::invokeMethod(
                this,
                [this, generation, error] {
                    if (m_generation == generation)
                        Q_EMIT connectionError(Error::fromSocketError(socketErrorOf(error)));
                },
                Qt::QueuedConnection);
        return true;
    }
    // The attempt ends, one way or the other, when the descriptor becomes writable.
    m_connectingDescriptor = descriptor;
    m_connectNotifier = new QSocketNotifier(qintptr(descriptor), QSocketNotifier::Write, this);
    connect(m_connectNotifier, &QSocketNotifier::activated, this, &Socket::onConnectAttemptDone);
    return true;
}

void Socket::cancelConnectAttempt()
{
    if (m_connectNotifier) {
        m_connectNotifier->setEnabled(false);
        m_connectNotifier->deleteLater();
        m_connectNotifier = nullptr;
    }
    if (m_connectingDescriptor >= 0) {
        ::close(m_connectingDescriptor);
        m_connectingDescriptor = -1;
    }
}

void Socket::onConnectAttemptDone()
{
    const int descriptor = m_connectingDescriptor;
    if (descriptor < 0)
        return;
    int error = 0;
    socklen_t length = sizeof(error);
    if (::getsockopt(descriptor, SOL_SOCKET, SO_ERROR, &error, &length) < 0)
        error = errno;
    // The descriptor now belongs to the socket, or is closed.
    m_connectNotifier->setEnabled(false);
    m_connectNotifier->deleteLater();
    m_connectNotifier = nullptr;
    m_connectingDescriptor = -1;
    if (error == 0
        && m_socket->setSocketDescriptor(qintptr(descriptor), QAbstractSocket::ConnectedState,
                                         QIODevice::ReadWrite)) {
        onConnected();
        return;
    }
    // A reset that came before the attempt was seen ends it here: no new attempt is
    // made behind the caller's back.
    const QAbstractSocket::SocketError socketError =
            error != 0 ? socketErrorOf(error) : m_socket->error();
    ::close(descriptor);
    Q_EMIT connectionError(Error::fromSocketError(socketError));
}

void Socket::closeConnection()
{
    ++m_generation;
    cancelConnectAttempt();
    const bool wasClosing = m_isClosingOnRequest;
    m_isClosingOnRequest = true;
    QPointer<Socket> self(this);
    m_socket->close();
    if (self)
        m_socket->abort();
    if (self)
        m_isClosingOnRequest = wasClosing;
}

bool Socket::sendMessage(const Message &message)
{
    if (m_isBusy || !isConnected())
        return false;
    const QByteArray bytes = message.text().toLatin1();
    // Whatever the peer had sent before this write was sent before it saw the frame.
    const qint64 received = receivedBytes();
    if (m_socket->write(bytes) != bytes.size())
        return false;
    m_receivedAtLastWrite = received;
    // What waits once everything the peer had sent is read can only be glued in front of
    // the answer to this write: a frame begun (a peer that reset in the middle of one) or
    // a run of junk. It goes, and the answer is read afresh. Frames whole by then are
    // still read, however many passes their bytes take.
    if (received <= m_bytesRead)
        dropTextBeforeWrite();
    else if (m_pendingCuts.isEmpty() || m_pendingCuts.constLast() < received)
        m_pendingCuts.append(received);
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

bool Socket::isReceivedBeforeLastWrite() const
{
    return m_isDelivering && m_deliveredFrameStart < m_receivedAtLastWrite;
}

qint64 Socket::receivedBytes() const
{
    qint64 received = m_bytesRead + m_socket->bytesAvailable();
    // And what the system holds that the socket has not taken yet.
    const qintptr descriptor = m_socket->socketDescriptor();
    int pending = 0;
    if (descriptor >= 0 && ::ioctl(int(descriptor), FIONREAD, &pending) == 0 && pending > 0)
        received += pending;
    return received;
}

void Socket::dropWaitingText()
{
    m_receiveBuffer.clear();
    m_isDiscarding = false;
    m_dropsRestOfText = false;
}

void Socket::dropTextBeforeWrite()
{
    const bool dropsText = !m_receiveBuffer.isEmpty() || m_isDiscarding;
    const qsizetype start = frameStart(m_receiveBuffer, 0, m_receiveBuffer.size());
    if (start < m_receiveBuffer.size() && m_receiveBuffer.at(start) == QLatin1Char('*')) {
        m_begunFrameWarning.report(m_receiveBuffer.size() - start, [this](qint64 count,
                                                                          const QString &note) {
            Log::Logger log(1);
            log << "bool Socket::sendMessage(const Message&)" << ": dropped" << count
                << "characters of a frame begun before a write from" << peerText();
            if (!note.isEmpty())
                log << note;
        });
    }
    dropWaitingText();
    m_dropsRestOfText = dropsText;
}

void Socket::onConnected()
{
    if (m_isConnected)
        return;
    m_isConnected = true;
    m_socket->setSocketOption(QAbstractSocket::KeepAliveOption, 1);
    Q_EMIT connected();
}

void Socket::onDisconnected()
{
    // Ended by the peer: whatever it sent before is handled first.
    if (!m_isClosingOnRequest && m_socket->bytesAvailable() > 0) {
        QPointer<Socket> self(this);
        const quint64 generation = m_generation;
        readPass(true);
        if (!self || m_generation != generation)
            return;
    }
    ++m_generation;
    dropWaitingText();
    m_pendingCuts.clear();
    m_isConnected = false;
    Q_EMIT disconnected();
}

qsizetype Socket::frameStart(const QString &text, qsizetype from, qsizetype to)
{
    qsizetype start = text.indexOf(QLatin1Char('*'), from);
    if (start < 0 || start >= to)
        return from;
    // A frame's first field never begins with "*": a "*" before another one is left
    // over, not the frame's start.
    while (start + 1 < to && text.at(start + 1) == QLatin1Char('*'))
        ++start;
    return start;
}

Socket::CutStatistics Socket::cutFrames(const char *bytes, qint64 count, QString *buffer,
                                        bool *isDiscarding, QStringList *frames,
                                        CutPositions *positions)
{
    CutStatistics statistics;
    // Characters of the appended text taken off the buffer's front so far.
    qsizetype removed = 0;
    const auto removeFront = [buffer, &removed](qsizetype count) {
        buffer->remove(0, count);
        removed += count;
    };
    const auto done = [positions, buffer, &removed] {
        if (positions) {
            positions->restStart = removed;
            positions->restFrameStart = removed + frameStart(*buffer, 0, buffer->size());
        }
    };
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
            removeFront(buffer->size() - (keepLast ? 1 : 0));
            done();
            return statistics;
        }
        statistics.unendedCharacters += end + FRAME_END.size();
        removeFront(end + FRAME_END.size());
        *isDiscarding = false;
    }
    qsizetype from = 0;
    while ((end = buffer->indexOf(FRAME_END, from)) >= 0) {
        const qsizetype length = end + FRAME_END.size() - from;
        if (length > MAX_FRAME_LENGTH) {
            ++statistics.overlongFrames;
        } else {
            // What came before the frame's own first character is no part of it.
            const qsizetype start = frameStart(*buffer, from, from + length);
            frames->append(buffer->mid(start, from + length - start));
            if (positions)
                positions->frameStarts.append(removed + start);
        }
        from += length;
    }
    removeFront(from);
    if (buffer->size() > MAX_FRAME_LENGTH) {
        const bool keepLast = buffer->endsWith(QLatin1Char('#'));
        statistics.unendedCharacters += buffer->size() - (keepLast ? 1 : 0);
        removeFront(buffer->size() - (keepLast ? 1 : 0));
        *isDiscarding = true;
    }
    done();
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

void Socket::readPass(bool whole)
{
    QStringList frames;
    // Where in the stream each frame began.
    QList<qint64> frameStarts;
    CutStatistics dropped;
    qint64 handled = 0;
    char buffer[128];
    qint64 appendedAt[128];
    while ((whole || (handled < MAX_BYTES_PER_PASS && frames.size() < MAX_FRAMES_PER_PASS))
           && m_socket->bytesAvailable() > 0) {
        // A read never goes past the place of a write: what waits there is dropped first.
        Q_ASSERT(m_pendingCuts.isEmpty() || m_pendingCuts.constFirst() > m_bytesRead);
        const qint64 wanted = m_pendingCuts.isEmpty()
                ? 127
                : std::min<qint64>(127, m_pendingCuts.constFirst() - m_bytesRead);
        const qint64 count = m_socket->read(buffer, wanted);
        if (count <= 0)
            break;
        handled += count;
        const qsizetype waiting = m_receiveBuffer.size();
        // m_bufferStart is where this character of the waiting text came.
        const qsizetype waitingFrameStart = frameStart(m_receiveBuffer, 0, waiting);
        int appended = 0;
        for (qint64 i = 0; i < count; ++i) {
            if (buffer[i] != '\0')
                appendedAt[appended++] = m_bytesRead + i;
        }
        m_bytesRead += count;
        CutPositions positions;
        const CutStatistics cut = cutFrames(buffer, count, &m_receiveBuffer, &m_isDiscarding,
                                            &frames, &positions);
        // Of the text that waited, only the start of the frame it begins can begin a
        // frame now, as the buffer never holds a frame end: the place of that one is
        // known. Bytes before it begin no frame and move no frame's place.
        const auto streamPlace = [&](qsizetype place) {
            Q_ASSERT(place >= waiting || place == waitingFrameStart);
            return place < waiting ? m_bufferStart : appendedAt[place - waiting];
        };
        for (const qsizetype start : qAsConst(positions.frameStarts))
            frameStarts.append(streamPlace(start));
        if (positions.restStart < waiting + appended)
            m_bufferStart = streamPlace(positions.restFrameStart);
        dropped.overlongFrames += cut.overlongFrames;
        dropped.unendedCharacters += cut.unendedCharacters;
        if (m_dropsRestOfText && (!positions.frameStarts.isEmpty() || cut.overlongFrames > 0)) {
            // The first frame end after a write that dropped a text begun: what comes
            // before it without a "*" of its own is that text's rest, no frame.
            m_dropsRestOfText = false;
            const qsizetype first = frames.size() - positions.frameStarts.size();
            if (cut.overlongFrames == 0 && !frames.at(first).startsWith(QLatin1Char('*'))) {
                frames.removeAt(first);
                frameStarts.removeAt(first);
            }
        }
        if (!m_pendingCuts.isEmpty() && m_pendingCuts.constFirst() <= m_bytesRead) {
            m_pendingCuts.removeFirst();
            dropTextBeforeWrite();
        }
    }
    // A peer can make these happen at every pass: each is written at most once an
    // interval, with what the passes in between dropped.
    if (dropped.overlongFrames > 0) {
        m_overlongFramesWarning.report(dropped.overlongFrames, [this](qint64 count,
                                                                      const QString &note) {
            Log::Logger log(1);
            log << "void Socket::onReadyRead()" << ":" << count << "frames longer than"
                << MAX_FRAME_LENGTH << "characters from" << peerText() << "dropped";
            if (!note.isEmpty())
                log << note;
        });
    }
    if (dropped.unendedCharacters > 0) {
        m_unendedTextWarning.report(dropped.unendedCharacters, [this](qint64 count,
                                                                     const QString &note) {
            Log::Logger log(1);
            log << "void Socket::onReadyRead()" << ": dropped" << count
                << "characters without a frame end from" << peerText();
            if (!note.isEmpty())
                log << note;
        });
    }

    // Whoever hears a frame may send, close, reopen or even delete this transport.
    QPointer<Socket> self(this);
    const quint64 generation = m_generation;
    const bool wasDelivering = m_isDelivering;
    const qint64 outerFrameStart = m_deliveredFrameStart;
    qsizetype next = 0;
    for (const QString &frame : qAsConst(frames)) {
        logMessage(frame, true, Message::Priority(0));
        m_isDelivering = true;
        m_deliveredFrameStart = frameStarts.at(next++);
        Q_EMIT messageReceived(frame);
        if (!self)
            return;
        m_isDelivering = wasDelivering;
        m_deliveredFrameStart = outerFrameStart;
        if (m_generation != generation)
            return;
    }
    if (whole)
        return;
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
    if (wasConnected && !m_isClosingOnRequest && m_socket->bytesAvailable() > 0) {
        // What the peer sent before the end is handled before the end is reported; an
        // owner that closes or replaces the connection on hearing it has the last word.
        const quint64 generation = m_generation;
        readPass(true);
        if (!self || m_generation != generation)
            return;
    }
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
