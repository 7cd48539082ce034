/*
 * Runs a gateway's action and monitor connections through two Protocol objects and passes their
 * signals on to the registered listeners. A request enters at sendMessage(), moves to the driver's
 * thread if needed, is checked and goes to the action protocol. Frames, errors and state changes
 * come back as signals, which the slots fan out. Frames received on either connection restart one
 * shared inactivity timer, whose tick sends an acknowledgement on the monitor connection. A
 * monitor error also closes the action connection, but not the other way round.
 */
#include "driver/Driver.h"

#include "driver/Listener.h"
#include "driver/Protocol.h"

#include "log/Logger.h"

#include <QPointer>
#include <QThread>

#include <memory>

namespace Kelvora {
namespace QuorinDriver {

namespace {

// Time without any received frame after which the monitor connection is kept alive.
const int INACTIVITY_TIMEOUT = 100000;

// A request handed over from another thread to the driver's own. The driver may end
// before its thread takes the request: that is written down, not lost unseen.
struct HandedOverRequest
{
    explicit HandedOverRequest(const Message &request) : message(request) {}
    ~HandedOverRequest()
    {
        // Still false here only if the queued call was destroyed without having run, as Qt does
        // with events pending for a deleted receiver.
        if (!isTaken)
            Log::Logger(2) << "void Driver::sendMessage(const Message&)"
                           << ": request from another thread dropped, the driver ended first:"
                           << Message::quotedForLog(message.text());
    }
    // Not copyable: a copy would have its own isTaken and could log a drop for a request that was
    // sent.
    HandedOverRequest(const HandedOverRequest &) = delete;
    HandedOverRequest &operator=(const HandedOverRequest &) = delete;

    // Held by value, because the caller's message may be gone by the time the driver's thread runs
    // the call.
    const Message message;
    bool isTaken = false;
};

} // namespace

Driver::Driver(QObject *parent)
    : QObject(parent),
      m_actionProtocol(new Protocol(QuorinEnums::ConnectionTypeAction)),
      m_monitorProtocol(new Protocol(QuorinEnums::ConnectionTypeMonitor)),
      m_listeners(new QList<Listener *>),
      m_isInitialized(false),
      m_isClosing(false)
{
    connectProtocol(m_actionProtocol, false);
    connectProtocol(m_monitorProtocol, true);
    m_inactivityTimer.setTimerType(Qt::PreciseTimer);
    // QTimer counts in milliseconds, so the interval is 100 seconds before scaledInterval() is
    // applied.
    m_inactivityTimer.setInterval(Protocol::scaledInterval(INACTIVITY_TIMEOUT));
    // Repeating, so a monitor connection that stays silent gets a keep-alive after each further
    // interval without a restart from here.
    m_inactivityTimer.setSingleShot(false);
    connect(&m_inactivityTimer, &QTimer::timeout, this, &Driver::onInactivityTimerTick);
}

Driver::~Driver()
{
    // Closing the connections reports their disconnection; the listeners may be gone
    // already, so nothing is passed on any more.
    m_inactivityTimer.stop();
    disconnect(m_actionProtocol, nullptr, this, nullptr);
    disconnect(m_monitorProtocol, nullptr, this, nullptr);
    m_listeners->clear();
    delete m_actionProtocol;
    delete m_monitorProtocol;
    delete m_listeners;
}

// Both protocols have the same signals, but isMonitor picks separate slots, so that listeners can
// be told which connection spoke. Only the action protocol reports readyToClose and
// messageNotDelivered: an orderly close waits for the command frames alone.
void Driver::connectProtocol(Protocol *protocol, bool isMonitor)
{
    if (isMonitor) {
        connect(protocol, &Protocol::messageReceived, this, &Driver::onMonitorMessageReceived);
        connect(protocol, &Protocol::communicationError, this,
                &Driver::onMonitorCommunicationError);
        connect(protocol, &Protocol::connectionError, this, &Driver::onMonitorConnectionError);
        connect(protocol, &Protocol::connected, this, &Driver::onMonitorConnected);
        connect(protocol, &Protocol::authenticated, this, &Driver::onMonitorAuthenticated);
        connect(protocol, &Protocol::disconnected, this, &Driver::onMonitorDisconnected);
    } else {
        connect(protocol, &Protocol::messageReceived, this, &Driver::onActionMessageReceived);
        connect(protocol, &Protocol::communicationError, this,
                &Driver::onActionCommunicationError);
        connect(protocol, &Protocol::connectionError, this, &Driver::onActionConnectionError);
        connect(protocol, &Protocol::connected, this, &Driver::onActionConnected);
        connect(protocol, &Protocol::authenticated, this, &Driver::onActionAuthenticated);
        connect(protocol, &Protocol::disconnected, this, &Driver::onActionDisconnected);
        connect(protocol, &Protocol::readyToClose, this, &Driver::onProtocolReadyToClose);
        connect(protocol, &Protocol::messageNotDelivered, this,
                &Driver::onActionMessageNotDelivered);
    }
}

void Driver::setTcpConnection(const QString &host, quint16 port, const QString &password)
{
    m_actionProtocol->setTcpConnection(host, port, QuorinEnums::ConnectionTypeAction, password);
    m_monitorProtocol->setTcpConnection(host, port, QuorinEnums::ConnectionTypeMonitor, password);
    m_isInitialized = true;
}

// Leaves m_isInitialized as it is: a driver with nothing but a monitor connection listens, while
// sendMessage() drops its requests.
void Driver::setMonitorConnection(const QString &host, quint16 port, const QString &password)
{
    m_monitorProtocol->setTcpConnection(host, port, QuorinEnums::ConnectionTypeMonitor, password);
}

void Driver::setActionConnection(const QString &host, quint16 port, const QString &password,
                                 QuorinEnums::ConnectionType connectionType)
{
    m_actionProtocol->setTcpConnection(host, port, connectionType, password);
    m_isInitialized = true;
}

void Driver::openMonitorConnection(bool reconnectsAutomatically, bool reconnectsOnResponseTimeout)
{
    m_monitorProtocol->openConnection(reconnectsAutomatically, reconnectsOnResponseTimeout);
}

void Driver::openActionConnection(bool reconnectsAutomatically, bool reconnectsOnResponseTimeout)
{
    m_actionProtocol->openConnection(reconnectsAutomatically, reconnectsOnResponseTimeout);
}

void Driver::closeMonitorConnection()
{
    m_monitorProtocol->closeConnection();
}

void Driver::closeActionConnection()
{
    m_actionProtocol->closeConnection();
}

const QuorinEnums::ConnectionStatus &Driver::monitorConnectionStatus() const
{
    return m_monitorProtocol->status();
}

const QuorinEnums::ConnectionStatus &Driver::actionConnectionStatus() const
{
    return m_actionProtocol->status();
}

int Driver::waitForResponseTimeout()
{
    return Protocol::WAIT_FOR_RESPONSE_TIMEOUT;
}

bool Driver::defaultReconnectsAutomatically(QuorinEnums::ConnectionType connectionType)
{
    return Protocol::defaultReconnectsAutomatically(connectionType);
}

bool Driver::defaultReconnectsOnResponseTimeout(QuorinEnums::ConnectionType connectionType)
{
    return Protocol::defaultReconnectsOnResponseTimeout(connectionType);
}

// Opens or shuts the gate in sendMessage() without touching the connections; the two setters that
// configure the action connection open it themselves.
void Driver::setInitialized(bool isInitialized)
{
    m_isInitialized = isInitialized;
}

bool Driver::isInitialized() const
{
    return m_isInitialized;
}

// Null and repeated registrations are ignored, so a listener is called once per event. The list
// holds plain pointers and does not own them: a listener has to be unregistered before it is
// deleted.
void Driver::registerListener(Listener *listener)
{
    if (listener && !m_listeners->contains(listener))
        m_listeners->append(listener);
}

void Driver::unregisterListener(Listener *listener)
{
    m_listeners->removeAll(listener);
}

void Driver::sendMessage(const Message &message)
{
    // The connections, their sockets and timers work on the driver's thread only: a
    // request from any other thread is handed over to it and sent from there, in the
    // order the requests came.
    if (QThread::currentThread() != thread()) {
        // Shared ownership lets the lambda be copied while the request itself exists once; its
        // destructor runs when the last copy of the lambda goes.
        const auto request = std::make_shared<HandedOverRequest>(message);
        // With the driver as context object the call runs on the driver's thread, and it is
        // discarded if the driver is deleted first.
        QMetaObject::invokeMethod(
                this,
                [this, request] {
                    // Set before sending, so that a request turned down by the checks below is not
                    // logged as lost in the handover as well.
                    request->isTaken = true;
                    // The qualified name bypasses virtual dispatch: an override in a subclass that
                    // has already run on the calling thread is not entered a second time.
                    Driver::sendMessage(request->message);
                },
                Qt::QueuedConnection);
        return;
    }
    // Requests made before initialization or while closing are dropped without a log line. A
    // handed-over request is judged by the flags at the time it runs here, not at the time it was
    // made.
    if (!m_isInitialized || m_isClosing)
        return;
    // Whatever the caller built, only whole frames of their own go on the bus.
    if (!message.isWritable()) {
        Log::Logger(2) << "void Driver::sendMessage(const Message&)"
                       << ": frame refused, it is no single frame with an address:"
                       << Message::quotedForLog(message.text());
        return;
    }
    m_actionProtocol->sendMessage(message);
}

bool Driver::isMonitorConnected() const
{
    return m_monitorProtocol->isConnected();
}

// Walks a snapshot and checks each entry against the live list. With A, B and C registered, if A
// unregisters B and registers D in its callback, B is skipped, C is called and D waits for the
// next frame.
void Driver::sendMessageToListeners(const Message &message, const Message &source, bool isMonitor)
{
    // Listeners registered during the fan-out hear the next frame; those unregistered
    // during it are not called any more.
    const QList<Listener *> listeners = *m_listeners;
    // A callback may delete the driver. The guard then turns null, and the loop has to end before
    // it touches m_listeners again.
    QPointer<Driver> self(this);
    for (Listener *listener : listeners) {
        if (!m_listeners->contains(listener))
            continue;
        listener->messageReceived(this, message, source, isMonitor);
        if (!self)
            return;
    }
}

// Follows the same snapshot and guard rules as sendMessageToListeners(), for the three events that
// carry no data.
void Driver::notifyListeners(ConnectionEvent event, bool isMonitor)
{
    const QList<Listener *> listeners = *m_listeners;
    QPointer<Driver> self(this);
    for (Listener *listener : listeners) {
        if (!m_listeners->contains(listener))
            continue;
        switch (event) {
        case EventConnected:
            listener->connected(this, isMonitor);
            break;
        case EventAuthenticated:
            listener->authenticated(this, isMonitor);
            break;
        case EventDisconnected:
            listener->disconnected(this, isMonitor);
            break;
        }
        if (!self)
            return;
    }
}

void Driver::notifyListenersOfError(const Error &error, bool isMonitor, bool isConnectionError)
{
    // Copied because a callback could change or end the object that the reference belongs to,
    // while later listeners still need the error.
    const Error copy = error;
    const QList<Listener *> listeners = *m_listeners;
    QPointer<Driver> self(this);
    for (Listener *listener : listeners) {
        if (!m_listeners->contains(listener))
            continue;
        if (isConnectionError)
            listener->connectionError(this, isMonitor, copy);
        else
            listener->communicationError(this, isMonitor, copy);
        if (!self)
            return;
    }
}

void Driver::onActionMessageReceived(const Message &message, const Message &source)
{
    QPointer<Driver> self(this);
    sendMessageToListeners(message, source, false);
    // The listeners have already run and may have deleted the driver. Calling start() on a running
    // timer begins the count anew: with 100 seconds, a frame at second 90 moves the tick to second
    // 190.
    if (self)
        m_inactivityTimer.start();
}

void Driver::onMonitorMessageReceived(const Message &message, const Message &source)
{
    QPointer<Driver> self(this);
    sendMessageToListeners(message, source, true);
    if (self)
        m_inactivityTimer.start();
}

// An error on the action connection is only reported; the monitor connection stays as it is.
void Driver::onActionCommunicationError(const Error &error)
{
    notifyListenersOfError(error, false, false);
}

// The listeners hear of the monitor error first, then the action protocol abandons its messages
// with that same error as the reason, and last its connection is closed. The guard is tested
// before each step because the one before may have run listener code that deleted the driver.
void Driver::onMonitorCommunicationError(const Error &error)
{
    QPointer<Driver> self(this);
    notifyListenersOfError(error, true, false);
    if (self)
        m_actionProtocol->abandonMessages(error);
    if (self)
        m_actionProtocol->closeConnection();
}

void Driver::onActionConnected()
{
    notifyListeners(EventConnected, false);
}

void Driver::onMonitorConnected()
{
    QPointer<Driver> self(this);
    notifyListeners(EventConnected, true);
    // The count starts with the connection, so a monitor that receives nothing at all after
    // connecting is kept alive too.
    if (self)
        m_inactivityTimer.start();
}

void Driver::onActionAuthenticated()
{
    notifyListeners(EventAuthenticated, false);
}

void Driver::onMonitorAuthenticated()
{
    notifyListeners(EventAuthenticated, true);
}

void Driver::onActionDisconnected()
{
    notifyListeners(EventDisconnected, false);
}

void Driver::onMonitorDisconnected()
{
    QPointer<Driver> self(this);
    notifyListeners(EventDisconnected, true);
    // Stopped after the listeners have been told, since there is no monitor connection left to
    // keep alive.
    if (self)
        m_inactivityTimer.stop();
}

// Takes the same three steps as onMonitorCommunicationError(); only the listener callback differs.
void Driver::onMonitorConnectionError(const Error &error)
{
    QPointer<Driver> self(this);
    notifyListenersOfError(error, true, true);
    if (self)
        m_actionProtocol->abandonMessages(error);
    if (self)
        m_actionProtocol->closeConnection();
}

void Driver::onActionConnectionError(const Error &error)
{
    notifyListenersOfError(error, false, true);
}

void Driver::onInactivityTimerTick()
{
    // Straight to the monitor connection: neither the initialized nor the closing flag
    // holds a keep-alive back.
    m_monitorProtocol->sendMessage(Message(Message::MSG_ACK));
}

// Starts or cancels the orderly close. While it is on, sendMessage() takes no new requests;
// cancelling it lets them through again.
void Driver::setIsClosing(bool isClosing)
{
    if (isClosing) {
        // Clearing first makes a repeated call start again with just the action protocol to wait
        // for.
        m_closingProtocols.clear();
        m_closingProtocols.insert(m_actionProtocol);
        m_isClosing = true;
        // Comes last: the protocol may answer with readyToClose at once, and the slot needs both
        // the filled set and the flag by then.
        m_actionProtocol->setIsClosing(true);
    } else {
        m_isClosing = false;
        m_actionProtocol->setIsClosing(false);
    }
}

bool Driver::isClosing() const
{
    return m_isClosing;
}

// The message argument is unused because the error carries the frame's text; listeners get it as a
// communication error of the action connection.
void Driver::onActionMessageNotDelivered(const Message &, const Error &reason)
{
    notifyListenersOfError(reason, false, false);
}

void Driver::onProtocolReadyToClose()
{
    // A signal that arrives after the close was cancelled is ignored.
    if (!m_isClosing)
        return;
    // sender() names the emitting protocol only while the slot runs from a signal, so this slot is
    // not meant for direct calls.
    m_closingProtocols.remove(qobject_cast<Protocol *>(sender()));
    if (m_closingProtocols.isEmpty())
        Q_EMIT readyToClose();
}

} // namespace QuorinDriver
} // namespace Kelvora
