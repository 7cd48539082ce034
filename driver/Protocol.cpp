#include "driver/Protocol.h"

#include "driver/CommunicatorFactory.h"
#include "driver/Encrypter.h"
#include "driver/MessageQueue.h"
#include "driver/PhysicalLayer.h"

#include "log/Logger.h"

#include <QPointer>
#include <QThread>

#include <algorithm>

namespace Kelvora {
namespace QuorinDriver {

const int Protocol::AUTO_RECONNECT_ENABLED_INITIAL_TIMEOUT = 1000;
const int Protocol::AUTO_RECONNECT_DISABLED_INITIAL_TIMEOUT = -1;
const int Protocol::WAIT_FOR_RESPONSE_TIMEOUT = 25000;
const int Protocol::MAX_RECONNECT_TIMEOUT = 30000;

namespace {

// Retry of a connection without automatic reconnection while frames wait.
const int RETRY_WAITING_MESSAGES_TIMEOUT = 2000;
// Retry after the gateway refused the password answer.
const int RETRY_AFTER_ACCESS_ERROR_TIMEOUT = 10000;
// A session that the gateway ends sooner than this after the login counts as a failed
// attempt: longer than the first delays, so that a gateway that takes every login and
// ends the session at once gets the growing delays instead of a reconnection at once.
const int MIN_ESTABLISHED_SESSION = 10000;

int s_timeDivisor = 1;

Error accessError()
{
    return Error(Error::ErrorAccess);
}

} // namespace

// Counts the transport signals being handled by a connection; the connection may be
// destroyed by whoever hears the signal.
class TransportSignalScope
{
public:
    explicit TransportSignalScope(Protocol *protocol) : m_protocol(protocol)
    {
        ++protocol->m_transportSignalDepth;
    }
    ~TransportSignalScope()
    {
        if (m_protocol)
            --m_protocol->m_transportSignalDepth;
    }
    TransportSignalScope(const TransportSignalScope &) = delete;
    TransportSignalScope &operator=(const TransportSignalScope &) = delete;

private:
    QPointer<Protocol> m_protocol;
};

Protocol::AutoReconnect::AutoReconnect(int nextReconnectAfter, bool reconnectsOnResponseTimeout)
    : m_nextReconnectAfter(nextReconnectAfter),
      m_reconnectsOnResponseTimeout(reconnectsOnResponseTimeout)
{
}

int Protocol::AutoReconnect::nextReconnectAfter() const
{
    return m_nextReconnectAfter;
}

void Protocol::AutoReconnect::setNextReconnectAfter(int milliseconds)
{
    m_nextReconnectAfter = milliseconds;
}

bool Protocol::AutoReconnect::reconnectsOnResponseTimeout() const
{
    return m_reconnectsOnResponseTimeout;
}

void Protocol::AutoReconnect::setReconnectsOnResponseTimeout(bool reconnects)
{
    m_reconnectsOnResponseTimeout = reconnects;
}

Protocol::Protocol(QuorinEnums::ConnectionType connectionType)
    : QObject(nullptr),
      m_connectionType(connectionType),
      m_communicator(nullptr),
      m_queue(new MessageQueue),
      m_autoReconnect(AutoReconnect(AUTO_RECONNECT_DISABLED_INITIAL_TIMEOUT, false), false),
      m_status(QuorinEnums::StatusClosed),
      m_isClosing(false),
      m_isClosingTransport(false),
      m_transportSignalDepth(0),
      m_isAwaitingAcknowledgement(false),
      m_hasLoggedRefusal(false),
      m_hasLoggedShortSession(false),
      m_port(0),
      m_writeSerial(0),
      m_withoutSessionSince(-1),
      m_lastAttemptError(Error::ErrorTimeout),
      m_hasLoggedStrayAnswer(false)
{
    // Every limit holds to its value: Qt would round a coarse timer of 20 s or more to
    // whole seconds, and let a shorter one fire up to 5 % early.
    for (QTimer *timer : { &m_waitForResponseTimer, &m_reconnectTimer, &m_retryTimer,
                           &m_handshakeTimer, &m_deliveryTimer })
        timer->setTimerType(Qt::PreciseTimer);
    m_waitForResponseTimer.setInterval(WAIT_FOR_RESPONSE_TIMEOUT);
    m_waitForResponseTimer.setSingleShot(false);
    connect(&m_waitForResponseTimer, &QTimer::timeout, this, &Protocol::onWaitForResponseTick);
    m_reconnectTimer.setSingleShot(true);
    connect(&m_reconnectTimer, &QTimer::timeout, this, &Protocol::onReconnectTimer);
    m_retryTimer.setSingleShot(true);
    connect(&m_retryTimer, &QTimer::timeout, this, &Protocol::openAndExecuteNextMessage);
    m_handshakeTimer.setSingleShot(true);
    connect(&m_handshakeTimer, &QTimer::timeout, this, &Protocol::onHandshakeTimeout);
    m_deliveryTimer.setSingleShot(true);
    connect(&m_deliveryTimer, &QTimer::timeout, this, &Protocol::onDeliveryDeadline);
}

Protocol::~Protocol()
{
    m_waitForResponseTimer.stop();
    m_reconnectTimer.stop();
    m_retryTimer.stop();
    m_handshakeTimer.stop();
    m_deliveryTimer.stop();
    releaseTransport();
    delete m_queue;
}

void Protocol::setTimeScaleForTesting(int divisor)
{
    s_timeDivisor = std::max(1, divisor);
}

int Protocol::scaledInterval(int milliseconds)
{
    if (milliseconds <= 0)
        return 0;
    return std::max(1, milliseconds / s_timeDivisor);
}

bool Protocol::defaultReconnectsAutomatically(QuorinEnums::ConnectionType connectionType)
{
    return connectionType == QuorinEnums::ConnectionTypeMonitor;
}

bool Protocol::defaultReconnectsOnResponseTimeout(QuorinEnums::ConnectionType connectionType)
{
    return connectionType == QuorinEnums::ConnectionTypeAction;
}

const QuorinEnums::ConnectionStatus &Protocol::status() const
{
    return m_status;
}

QuorinEnums::ConnectionType Protocol::connectionType() const
{
    return m_connectionType;
}

void Protocol::releaseTransport()
{
    if (!m_communicator)
        return;
    PhysicalLayer *old = m_communicator;
    m_communicator = nullptr;
    disconnect(old, nullptr, this, nullptr);
    old->closeConnection();
    // Inside one of its own signals the transport still runs: let it finish first.
    if (m_transportSignalDepth > 0)
        old->deleteLater();
    else
        delete old;
}

void Protocol::setTcpConnection(const QString &host, quint16 port,
                                QuorinEnums::ConnectionType connectionType,
                                const QString &password)
{
    m_password = password;
    m_hasLoggedRefusal = false;
    m_host = host;
    m_port = port;
    releaseTransport();
    m_connectionType = connectionType;
    m_communicator = CommunicatorFactory::CreateTcpSocket(host, port, connectionType);
    connect(m_communicator, &PhysicalLayer::messageReceived, this, &Protocol::onMessageReceived);
    connect(m_communicator, &PhysicalLayer::communicationError, this,
            &Protocol::onCommunicationError);
    connect(m_communicator, &PhysicalLayer::connectionError, this, &Protocol::onConnectionError);
    connect(m_communicator, &PhysicalLayer::disconnected, this, &Protocol::onDisconnected);
    connect(m_communicator, &PhysicalLayer::connected, this, &Protocol::onConnected);
}

void Protocol::setAutoReconnectParameters(const AutoReconnect &parameters)
{
    m_autoReconnect.setValue(parameters);
}

void Protocol::clearAutoReconnectParameters()
{
    m_autoReconnect.setUnsetValue(AutoReconnect(AUTO_RECONNECT_DISABLED_INITIAL_TIMEOUT, false));
}

void Protocol::openConnection(bool reconnectsAutomatically, bool reconnectsOnResponseTimeout)
{
    if (!m_communicator)
        return;
    m_status = QuorinEnums::StatusWaitingForOpen;
    setAutoReconnectParameters(AutoReconnect(reconnectsAutomatically
                                                     ? AUTO_RECONNECT_ENABLED_INITIAL_TIMEOUT
                                                     : AUTO_RECONNECT_DISABLED_INITIAL_TIMEOUT,
                                             reconnectsOnResponseTimeout));
    openConnectionUsingExistingConfig();
}

void Protocol::closeConnection()
{
    // Cancel everything first: a close must not be undone by a pending reconnection,
    // a password retry or the expiry of an unanswered frame.
    m_waitForResponseTimer.stop();
    m_reconnectTimer.stop();
    m_retryTimer.stop();
    m_handshakeTimer.stop();
    m_deliveryTimer.stop();
    clearAutoReconnectParameters();
    QPointer<Protocol> self(this);
    if (m_communicator)
        closeTransportQuietly();
    if (!self)
        return;
    m_status = QuorinEnums::StatusClosed;
    // Whatever was still to go is given up, and said so, once the connection is closed.
    QList<Message> lost;
    if (m_isAwaitingAcknowledgement) {
        m_isAwaitingAcknowledgement = false;
        lost.append(m_currentMessage);
    }
    lost += takeWaitingMessages();
    giveUpWhileClosing(lost, Error(Error::ErrorRemoteHostClosed));
}

void Protocol::abandonMessages(const Error &reason)
{
    QList<Message> lost;
    if (m_isAwaitingAcknowledgement) {
        m_isAwaitingAcknowledgement = false;
        lost.append(m_currentMessage);
    }
    lost += takeWaitingMessages();
    giveUpWhileClosing(lost, reason);
}

// Gives the frames up; a close that waited for them is then told that nothing holds it
// back any more, as after the acknowledgement of its last frame.
bool Protocol::giveUpWhileClosing(const QList<Message> &messages, const Error &reason)
{
    if (messages.isEmpty())
        return true;
    QPointer<Protocol> self(this);
    if (!giveUp(messages, reason) || !self)
        return false;
    if (isReadyToClose())
        Q_EMIT readyToClose();
    return self;
}

QList<Message> Protocol::takeWaitingMessages()
{
    QList<Message> messages;
    for (Message next = m_queue->pop(); !next.isNull(); next = m_queue->pop())
        messages.append(next);
    m_queue->clear();
    return messages;
}

QString Protocol::peerText() const
{
    return m_host + QLatin1Char(':') + QString::number(m_port);
}

bool Protocol::giveUpCurrentMessage(const Error &reason)
{
    if (!m_isAwaitingAcknowledgement)
        return true;
    m_isAwaitingAcknowledgement = false;
    return giveUpWhileClosing(QList<Message>{ m_currentMessage }, reason);
}

// Reports every frame given up; false when a listener destroyed this connection.
bool Protocol::giveUp(const QList<Message> &messages, const Error &reason)
{
    QPointer<Protocol> self(this);
    for (const Message &message : messages) {
        Log::Logger(1) << "Gateway" << peerText() << ": frame" << message.text()
                       << "not delivered:" << reason.errorMessage();
        Q_EMIT messageNotDelivered(message, Error(reason.errorType(), message.text()));
        if (!self)
            return false;
    }
    return true;
}

bool Protocol::isInHandshake() const
{
    return m_status == QuorinEnums::StatusWaitingForOpen
            || m_status == QuorinEnums::StatusWaitingForAuthorization
            || m_status == QuorinEnums::StatusWaitingForConfirmAuthorization;
}

void Protocol::startTransport()
{
    // Every attempt must end authenticated within the time a frame may wait for its
    // acknowledgement; a peer that accepts and never finishes the handshake is left.
    m_handshakeTimer.start(scaledInterval(WAIT_FOR_RESPONSE_TIMEOUT));
    m_communicator->openConnection();
}

// After an attempt that ended before authentication: the next one comes after the
// current delay (growing from one attempt to the next), or, without automatic
// reconnection, after the fixed retry delay while frames wait.
void Protocol::scheduleRetryAfterFailedAttempt()
{
    const int next = m_autoReconnect.value().nextReconnectAfter();
    if (next >= 1)
        m_reconnectTimer.start(scaledInterval(next));
    else if (!m_queue->isEmpty(Message::Priority(2)))
        m_reconnectTimer.start(scaledInterval(RETRY_WAITING_MESSAGES_TIMEOUT));
}

// While the program closes, frames that could not even get a connection are given up,
// so that the close does not wait for a gateway that does not answer.
bool Protocol::giveUpIfClosing(const Error &reason)
{
    if (!m_isClosing || m_queue->isEmpty(Message::Priority(2)))
        return true;
    // The retry was only for these frames; an automatic reconnection stays.
    if (m_autoReconnect.value().nextReconnectAfter() < 1)
        m_reconnectTimer.stop();
    return giveUpWhileClosing(takeWaitingMessages(), reason);
}

void Protocol::sendMessage(const Message &message)
{
    // The transport and the timers work on the connection's own thread only.
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(
                this, [this, message] { sendMessage(message); }, Qt::QueuedConnection);
        return;
    }
    if (!m_isClosing)
        m_queue->push(message);
    if (m_status > QuorinEnums::StatusIdle) {
        updateDeliveryDeadline();
        return;
    }
    QPointer<Protocol> self(this);
    openAndExecuteNextMessage();
    if (self)
        updateDeliveryDeadline();
}

// An authenticated session of this connection is up: frames are written or wait for
// the acknowledgement of the frame before them.
bool Protocol::isSessionUp() const
{
    return (m_status == QuorinEnums::StatusIdle
            || m_status == QuorinEnums::StatusWaitingForServerAck)
            && m_communicator && m_communicator->isConnected();
}

// Frames that wait for a session that does not come are given up once they have waited
// as long as an answer may take: the time counts from when the frame joined the queue,
// or from when the last session ended if that was later. Retries go on meanwhile; a
// frame queued later gets the next session.
void Protocol::updateDeliveryDeadline()
{
    if (m_connectionType == QuorinEnums::ConnectionTypeMonitor)
        return;
    if (isSessionUp()) {
        m_deliveryTimer.stop();
        m_withoutSessionSince = -1;
        return;
    }
    const qint64 now = MessageQueue::now();
    if (m_withoutSessionSince < 0)
        m_withoutSessionSince = now;
    if (m_queue->isEmpty(Message::Priority(2))) {
        m_deliveryTimer.stop();
        return;
    }
    // A running deadline is the oldest frame's: every frame queued since is younger. Only
    // a new deadline looks through the queue, not every frame that joins it.
    if (m_deliveryTimer.isActive())
        return;
    // The clock counts whole milliseconds: a frame is given up only once its time has
    // passed for certain, one millisecond after its deadline.
    const qint64 oldest = m_queue->oldestQueuedAt();
    const qint64 deadline = std::max(oldest, m_withoutSessionSince)
            + scaledInterval(WAIT_FOR_RESPONSE_TIMEOUT) + 1;
    m_deliveryTimer.start(
            int(std::clamp<qint64>(deadline - now, 0, WAIT_FOR_RESPONSE_TIMEOUT + 1)));
}

void Protocol::onDeliveryDeadline()
{
    if (isSessionUp() || m_withoutSessionSince < 0)
        return;
    const qint64 cutoff = MessageQueue::now() - scaledInterval(WAIT_FOR_RESPONSE_TIMEOUT) - 1;
    if (m_withoutSessionSince <= cutoff) {
        const QList<Message> late = m_queue->takeQueuedUpTo(cutoff);
        if (!late.isEmpty()) {
            Log::Logger(1) << "Gateway" << peerText() << ": no"
                           << QuorinEnums::getConnectionTypeText(m_connectionType)
                           << "session within" << WAIT_FOR_RESPONSE_TIMEOUT << "ms:"
                           << late.size() << "waiting frame(s) given up";
            QPointer<Protocol> self(this);
            if (!giveUpWhileClosing(late, m_lastAttemptError) || !self)
                return;
        }
    }
    updateDeliveryDeadline();
}

bool Protocol::isConnected() const
{
    return m_communicator && m_communicator->isConnected();
}

void Protocol::setIsClosing(bool isClosing)
{
    m_isClosing = isClosing;
    if (isReadyToClose())
        Q_EMIT readyToClose();
}

bool Protocol::isReadyToClose() const
{
    return m_isClosing && m_queue->isEmpty(Message::Priority(0));
}

void Protocol::closeTransportQuietly()
{
    if (!m_communicator || m_communicator->state() == QAbstractSocket::UnconnectedState)
        return;
    const bool wasClosing = m_isClosingTransport;
    m_isClosingTransport = true;
    QPointer<Protocol> self(this);
    m_communicator->closeConnection();
    if (self)
        m_isClosingTransport = wasClosing;
}

void Protocol::openConnectionUsingExistingConfig()
{
    if (!m_communicator)
        return;
    // A new attempt replaces any that was waiting, and no frame of an earlier
    // connection is still awaited.
    m_reconnectTimer.stop();
    m_retryTimer.stop();
    m_waitForResponseTimer.stop();
    // Close an open transport before the new state is set: its disconnection must not
    // overwrite it.
    closeTransportQuietly();
    m_status = QuorinEnums::StatusWaitingForOpen;
    // A frame written on an earlier connection is not awaited any more.
    if (m_isAwaitingAcknowledgement) {
        QPointer<Protocol> self(this);
        if (!giveUpCurrentMessage(Error(Error::ErrorRemoteHostClosed)) || !self)
            return;
    }
    if (!m_autoReconnect.isSet()) {
        restoreDefaultsIfUnset();
    } else {
        const AutoReconnect current = m_autoReconnect.value();
        if (current.nextReconnectAfter() > 0
            && current.nextReconnectAfter() != AUTO_RECONNECT_ENABLED_INITIAL_TIMEOUT) {
            setAutoReconnectParameters(AutoReconnect(AUTO_RECONNECT_ENABLED_INITIAL_TIMEOUT,
                                                     current.reconnectsOnResponseTimeout()));
        }
    }
    startTransport();
}

void Protocol::restoreDefaultsIfUnset()
{
    if (m_autoReconnect.isSet())
        return;
    setAutoReconnectParameters(AutoReconnect(defaultReconnectsAutomatically(m_connectionType)
                                                     ? AUTO_RECONNECT_ENABLED_INITIAL_TIMEOUT
                                                     : AUTO_RECONNECT_DISABLED_INITIAL_TIMEOUT,
                                             defaultReconnectsOnResponseTimeout(m_connectionType)));
}

void Protocol::openAndExecuteNextMessage()
{
    if (!m_communicator)
        return;
    // Frames go only over an authenticated connection; anything else is (re)opened
    // with the full handshake.
    if (m_communicator->isConnected() && m_status == QuorinEnums::StatusIdle)
        executeNextMessage();
    else
        openConnectionUsingExistingConfig();
}

void Protocol::executeNextMessage()
{
    if (m_queue->isEmpty(Message::Priority(2)) || !m_communicator || m_communicator->isBusy())
        return;
    // A frame taken now could not be written: leave it waiting.
    if (!m_communicator->isConnected())
        return;
    QPointer<Protocol> self(this);
    // A frame still in flight is never replaced silently.
    if (m_isAwaitingAcknowledgement
        && (!giveUpCurrentMessage(Error(Error::ErrorRemoteHostClosed)) || !self))
        return;
    const Message next = m_queue->pop();
    if (next.isNull())
        return;
    m_currentMessage = next;
    const bool awaitsAcknowledgement = m_connectionType != QuorinEnums::ConnectionTypeMonitor;
    if (awaitsAcknowledgement) {
        m_status = QuorinEnums::StatusWaitingForServerAck;
        m_waitForResponseTimer.start(scaledInterval(WAIT_FOR_RESPONSE_TIMEOUT));
    }
    // In flight from before the write: a reset that the write meets is handled inside
    // it, and the disconnection gives the frame up there.
    m_isAwaitingAcknowledgement = awaitsAcknowledgement;
    const quint64 serial = ++m_writeSerial;
    const bool written = m_communicator->sendMessage(next);
    if (!self || serial != m_writeSerial)
        return;
    if (written) {
        // The answer may take its whole time from the write, however long the write took.
        if (awaitsAcknowledgement && m_isAwaitingAcknowledgement
            && m_status == QuorinEnums::StatusWaitingForServerAck)
            m_waitForResponseTimer.start(scaledInterval(WAIT_FOR_RESPONSE_TIMEOUT));
        return;
    }
    if (awaitsAcknowledgement && !m_isAwaitingAcknowledgement)
        return; // already given up by the disconnection
    // The write failed on a connection that is still there: the frame goes back to the
    // head of its list. The disconnection that follows, or the acknowledgement wait,
    // recovers it.
    m_isAwaitingAcknowledgement = false;
    m_queue->pushFront(next);
}

void Protocol::executeNextMessageIdle()
{
    m_status = QuorinEnums::StatusIdle;
    executeNextMessage();
}

void Protocol::reconnect()
{
    if (!m_communicator)
        return;
    m_waitForResponseTimer.stop();
    // A retry after a refused login opens with the connection's defaults, as any other
    // opening does.
    restoreDefaultsIfUnset();
    QPointer<Protocol> self(this);
    // A frame written on the connection that is replaced is not awaited any more.
    if (!giveUpCurrentMessage(Error(Error::ErrorRemoteHostClosed)) || !self)
        return;
    closeTransportQuietly();
    if (!self)
        return;
    m_status = QuorinEnums::StatusWaitingForOpen;
    updateDeliveryDeadline();
    startTransport();
}

void Protocol::abortCommunication(const Error &error)
{
    if (m_communicator) {
        m_reconnectTimer.stop();
        m_waitForResponseTimer.stop();
        m_handshakeTimer.stop();
        // A refused login is an attempt that failed: a connection that reconnects by
        // itself keeps its delays and tries again after the next one.
        if (m_autoReconnect.value().nextReconnectAfter() < 1)
            clearAutoReconnectParameters();
        QPointer<Protocol> self(this);
        m_communicator->closeConnection();
        if (!self)
            return;
    }
    // The refusal, not the disconnection it caused, is why this attempt failed.
    m_lastAttemptError = error;
    Q_EMIT communicationError(error);
}

void Protocol::sendDirectly(const QString &text)
{
    if (m_communicator)
        m_communicator->sendMessage(Message(text));
}

void Protocol::authenticate()
{
    m_handshakeTimer.stop();
    m_hasLoggedRefusal = false;
    m_hasLoggedStrayAnswer = false;
    m_sessionClock.start();
    const QuorinEnums::ConnectionStatus status = m_status;
    QPointer<Protocol> self(this);
    Q_EMIT authenticated();
    // A listener may have closed or reopened the connection meanwhile.
    if (!self || m_status != status)
        return;
    if (m_connectionType == QuorinEnums::ConnectionTypeMonitor) {
        m_status = QuorinEnums::StatusIdle;
    } else {
        executeNextMessageIdle();
        if (self)
            updateDeliveryDeadline();
    }
}

void Protocol::onMessageReceived(QString text)
{
    TransportSignalScope scope(this);
    const Message message(text);
    const QuorinEnums::MessageType type = message.messageType();
    const bool isAnswer = type == QuorinEnums::MessageAck || type == QuorinEnums::MessageNack;

    // A frame that had come before the latest step of the login was written is no answer
    // to it; nor is an answer on a command connection with no frame in flight.
    if ((isInHandshake() && m_communicator && m_communicator->isReceivedBeforeLastWrite())
        || (m_status == QuorinEnums::StatusIdle && isAnswer
            && m_connectionType != QuorinEnums::ConnectionTypeMonitor)) {
        if (!m_hasLoggedStrayAnswer) {
            m_hasLoggedStrayAnswer = true;
            const char *written = m_status == QuorinEnums::StatusIdle
                    ? "an answer with no frame in flight"
                    : m_status == QuorinEnums::StatusWaitingForConfirmAuthorization
                    ? "a frame received before the password answer was written"
                    : "a frame received before the opening frame was written";
            Log::Logger(1) << "Gateway" << peerText() << ":" << written
                           << "on the" << QuorinEnums::getConnectionTypeText(m_connectionType)
                           << "connection, not taken as its answer";
        }
        return;
    }

    switch (m_status) {
    case QuorinEnums::StatusClosed:
    case QuorinEnums::StatusTimeoutAfterError:
        return;

    case QuorinEnums::StatusIdle:
        Q_EMIT messageReceived(message, m_currentMessage);
        return;

    case QuorinEnums::StatusWaitingForOpen:
        if (type == QuorinEnums::MessageAck) {
            m_status = QuorinEnums::StatusWaitingForAuthorization;
            switch (m_connectionType) {
            case QuorinEnums::ConnectionTypeMonitor:
                sendDirectly(Message::MSG_BEGIN_MONITOR_SOCKET);
                break;
            case QuorinEnums::ConnectionTypeNotify:
                sendDirectly(Message::MSG_BEGIN_NOTIFY_SOCKET);
                break;
            case QuorinEnums::ConnectionTypeScenario:
                sendDirectly(Message::MSG_BEGIN_SCENARIO_SOCKET);
                break;
            default:
                sendDirectly(Message::MSG_BEGIN_ACTION_SOCKET);
                break;
            }
        } else {
            abortCommunication(accessError());
        }
        return;

    case QuorinEnums::StatusWaitingForAuthorization:
        if (type == QuorinEnums::MessageAck) {
            authenticate();
        } else if (type == QuorinEnums::MessageNack) {
            abortCommunication(accessError());
        } else {
            m_status = QuorinEnums::StatusWaitingForConfirmAuthorization;
            sendDirectly(Message::createPasswordMessage(
                    Encrypter::Encrypt(message.where(), m_password)));
        }
        return;

    case QuorinEnums::StatusWaitingForConfirmAuthorization:
        if (type == QuorinEnums::MessageAck) {
            authenticate();
        } else {
            m_status = QuorinEnums::StatusTimeoutAfterError;
            if (!m_hasLoggedRefusal) {
                // Once per burst: the retries of a wrong password are refused alike.
                m_hasLoggedRefusal = true;
                Log::Logger(1) << "Gateway" << peerText() << "refused the password of the"
                               << QuorinEnums::getConnectionTypeText(m_connectionType)
                               << "connection";
            }
            QPointer<Protocol> self(this);
            abortCommunication(accessError());
            if (self && m_status == QuorinEnums::StatusTimeoutAfterError) {
                m_retryTimer.start(scaledInterval(RETRY_AFTER_ACCESS_ERROR_TIMEOUT));
                if (giveUpIfClosing(accessError()))
                    updateDeliveryDeadline();
            }
        }
        return;

    case QuorinEnums::StatusWaitingForServerAck: {
        QPointer<Protocol> self(this);
        if (m_communicator && m_communicator->isReceivedBeforeLastWrite()) {
            // Read before the frame in flight was written: it cannot answer it. The
            // protocol carries no ids, so that is all that can be told apart.
            if (!m_hasLoggedStrayAnswer) {
                m_hasLoggedStrayAnswer = true;
                Log::Logger(1) << "Gateway" << peerText() << ": frame"
                               << Message::quotedForLog(message.text()) << "received before"
                               << Message::quotedForLog(m_currentMessage.text())
                               << "was written, not taken as its answer";
            }
            if (!isAnswer)
                Q_EMIT messageReceived(message, Message());
            return;
        }
        // An acknowledged frame is no longer in flight, whatever its listeners do on
        // hearing the answer.
        if (isAnswer) {
            m_waitForResponseTimer.stop();
            m_isAwaitingAcknowledgement = false;
        }
        const Message source = m_currentMessage;
        Q_EMIT messageReceived(message, source);
        if (!self || m_status != QuorinEnums::StatusWaitingForServerAck)
            return;
        if (isAnswer) {
            executeNextMessageIdle();
            if (self && isReadyToClose())
                Q_EMIT readyToClose();
        }
        return;
    }
    }
}

void Protocol::onConnected()
{
    TransportSignalScope scope(this);
    Q_EMIT connected();
}

void Protocol::onDisconnected()
{
    TransportSignalScope scope(this);
    if (!m_isClosingTransport && m_status != QuorinEnums::StatusTimeoutAfterError) {
        const QuorinEnums::ConnectionStatus previous = m_status;
        m_status = QuorinEnums::StatusClosed;
        m_handshakeTimer.stop();
        // The frame in flight is given up; nothing waits for it any more.
        m_waitForResponseTimer.stop();
        const bool wasAuthenticated = previous == QuorinEnums::StatusIdle
                || previous == QuorinEnums::StatusWaitingForServerAck;
        // Only a session that lasted is an established one.
        const bool wasEstablished = wasAuthenticated && m_sessionClock.isValid()
                && m_sessionClock.elapsed() >= scaledInterval(MIN_ESTABLISHED_SESSION);
        if (wasAuthenticated && !wasEstablished)
            logShortSession();
        else if (wasEstablished)
            m_hasLoggedShortSession = false;
        const AutoReconnect current = m_autoReconnect.value();
        if (!wasEstablished) {
            // Lost before authentication, or right after it: an attempt that failed,
            // not a session that ended. The delays keep growing as after a refused
            // connection.
            scheduleRetryAfterFailedAttempt();
        } else if (current.nextReconnectAfter() > 0) {
            setAutoReconnectParameters(AutoReconnect(AUTO_RECONNECT_ENABLED_INITIAL_TIMEOUT,
                                                     current.reconnectsOnResponseTimeout()));
            m_reconnectTimer.start(0);
        } else if (!m_queue->isEmpty(Message::Priority(2))) {
            // An established connection without automatic reconnection was lost while
            // frames wait: retry as after a failed attempt.
            m_reconnectTimer.start(scaledInterval(RETRY_WAITING_MESSAGES_TIMEOUT));
        }
        if (!wasAuthenticated)
            m_lastAttemptError = Error(Error::ErrorRemoteHostClosed);
        QPointer<Protocol> self(this);
        if (!giveUpCurrentMessage(Error(Error::ErrorRemoteHostClosed)) || !self)
            return;
        if (!wasAuthenticated && !giveUpIfClosing(Error(Error::ErrorRemoteHostClosed)))
            return;
        updateDeliveryDeadline();
    }
    Q_EMIT disconnected();
}

// Once per burst: every later session of such a gateway ends alike.
void Protocol::logShortSession()
{
    if (m_hasLoggedShortSession)
        return;
    m_hasLoggedShortSession = true;
    Log::Logger(1) << "Gateway" << peerText() << "ended the"
                   << QuorinEnums::getConnectionTypeText(m_connectionType) << "connection"
                   << m_sessionClock.elapsed() << "ms after the login:"
                   << (m_autoReconnect.value().nextReconnectAfter() >= 1
                               ? "reconnecting with growing delays"
                               : "retrying every 2000 ms while frames wait");
}

void Protocol::onCommunicationError(const Error &error)
{
    TransportSignalScope scope(this);
    Q_EMIT communicationError(error);
}

void Protocol::onConnectionError(const Error &error)
{
    TransportSignalScope scope(this);
    if (m_status != QuorinEnums::StatusTimeoutAfterError) {
        m_status = QuorinEnums::StatusClosed;
        m_handshakeTimer.stop();
        m_lastAttemptError = error;
        scheduleRetryAfterFailedAttempt();
        if (!giveUpIfClosing(error))
            return;
        updateDeliveryDeadline();
    }
    Q_EMIT connectionError(error);
}

void Protocol::onHandshakeTimeout()
{
    if (!m_communicator || !isInHandshake())
        return;
    Log::Logger(1) << "Gateway" << peerText() << ": no handshake on the"
                   << QuorinEnums::getConnectionTypeText(m_connectionType) << "connection within"
                   << WAIT_FOR_RESPONSE_TIMEOUT << "ms: connection closed";
    QPointer<Protocol> self(this);
    closeTransportQuietly();
    if (!self)
        return;
    m_status = QuorinEnums::StatusClosed;
    m_lastAttemptError = Error(Error::ErrorTimeout);
    scheduleRetryAfterFailedAttempt();
    if (!giveUpIfClosing(Error(Error::ErrorTimeout)))
        return;
    updateDeliveryDeadline();
    Q_EMIT connectionError(Error(Error::ErrorTimeout));
}

void Protocol::onReconnectTimer()
{
    // Only a closed connection is reconnected; a close or a new opening since the
    // timer started has the last word.
    if (!m_communicator || m_status != QuorinEnums::StatusClosed)
        return;
    AutoReconnect current = m_autoReconnect.value();
    const int next = current.nextReconnectAfter();
    if (next <= 0 && m_queue->isEmpty(Message::Priority(2)))
        return;
    if (next >= 1 && next < MAX_RECONNECT_TIMEOUT) {
        current.setNextReconnectAfter(std::min(next * 2, MAX_RECONNECT_TIMEOUT));
        setAutoReconnectParameters(current);
    }
    reconnect();
}

void Protocol::onWaitForResponseTick()
{
    Log::Logger(0) << "Wait for responce TIMEOUT";
    m_waitForResponseTimer.stop();
    QPointer<Protocol> self(this);
    if (!giveUpCurrentMessage(Error(Error::ErrorTimeout)) || !self)
        return;
    if (!m_autoReconnect.value().reconnectsOnResponseTimeout())
        executeNextMessageIdle();
    else if (!m_queue->isEmpty(Message::Priority(2)))
        reconnect();
    else
        closeConnection();
}

} // namespace QuorinDriver
} // namespace Kelvora
