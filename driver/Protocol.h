#pragma once

#include "driver/Error.h"
#include "driver/Message.h"
#include "driver/QuorinEnums.h"

#include "utilities/Value.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

namespace Kelvora {
namespace QuorinDriver {

class MessageQueue;
class PhysicalLayer;
class TransportSignalScope;

/*
 * One connection to a gateway: opens it with the handshake (the gateway's
 * acknowledgement, the opening frame of the connection's type, the password challenge
 * and its answer), sends the queued frames one at a time, waits for the gateway's
 * acknowledgement of each frame on a command connection, passes every received frame
 * up with the request it answers, and reconnects after failures with a growing delay.
 *
 * A failure is an attempt that does not end authenticated (a refused greeting, opening
 * frame or password included), and also a session that the gateway ends within 10 s of
 * the login: a gateway that takes every login and drops the session at once gets the
 * growing delays too, not a storm of connections. A session that lasted longer is
 * reconnected at once when it ends.
 *
 * Every frame queued on a command connection ends exactly once: answered by the
 * gateway's ACK or NACK, or reported by messageNotDelivered(), whatever the gateway does.
 * A frame is in flight from before its write until its answer is read; a frame that
 * waits while no session gets through its login is given up once it has waited as long
 * as an answer may take (the retries go on for later frames). A frame whose first byte
 * came before the connection's latest write is never taken as the answer to it, in the
 * login as after it; an answer while no frame is in flight answers nothing.
 */
class Protocol : public QObject
{
    Q_OBJECT

public:
    class AutoReconnect
    {
    public:
        AutoReconnect(int nextReconnectAfter = -1, bool reconnectsOnResponseTimeout = false);

        int nextReconnectAfter() const;
        void setNextReconnectAfter(int milliseconds);
        bool reconnectsOnResponseTimeout() const;
        void setReconnectsOnResponseTimeout(bool reconnects);

    private:
        int m_nextReconnectAfter;
        bool m_reconnectsOnResponseTimeout;
    };

    static const int AUTO_RECONNECT_ENABLED_INITIAL_TIMEOUT;
    static const int AUTO_RECONNECT_DISABLED_INITIAL_TIMEOUT;
    static const int WAIT_FOR_RESPONSE_TIMEOUT;
    static const int MAX_RECONNECT_TIMEOUT;

    explicit Protocol(QuorinEnums::ConnectionType connectionType);
    ~Protocol() override;

    static bool defaultReconnectsAutomatically(QuorinEnums::ConnectionType connectionType);
    static bool defaultReconnectsOnResponseTimeout(QuorinEnums::ConnectionType connectionType);

    void setTcpConnection(const QString &host, quint16 port,
                          QuorinEnums::ConnectionType connectionType, const QString &password);
    void openConnection(bool reconnectsAutomatically, bool reconnectsOnResponseTimeout);
    void closeConnection();
    void sendMessage(const Message &message);
    bool isConnected() const;
    void setIsClosing(bool isClosing);
    bool isReadyToClose() const;

    // Gives up the frame awaiting its acknowledgement and every waiting frame, each
    // reported by messageNotDelivered() with the reason. The connection stays as it is.
    void abandonMessages(const Error &reason);

    const QuorinEnums::ConnectionStatus &status() const;
    QuorinEnums::ConnectionType connectionType() const;

    /*
     * Test seam: divides every delay of the connections (acknowledgement wait,
     * reconnection delays, retries) and of the drivers (keep-alive) by the divisor, so
     * that tests run their timed paths quickly. Values below 1 restore the real delays.
     * Never called by the program.
     */
    static void setTimeScaleForTesting(int divisor);
    // A delay of the connections as the test seam scales it.
    static int scaledInterval(int milliseconds);

Q_SIGNALS:
    void messageReceived(const Message &message, const Message &source);
    void communicationError(const Error &error);
    void connectionError(const Error &error);
    void connected();
    void authenticated();
    void disconnected();
    void readyToClose();
    // A frame left the connection without the gateway's acknowledgement: it was in
    // flight when the wait ended or the connection was lost, or it was still waiting
    // when the connection was closed. It is never sent again.
    void messageNotDelivered(const Message &message, const Error &reason);

private Q_SLOTS:
    void onMessageReceived(QString text);
    void onConnected();
    void onDisconnected();
    void onCommunicationError(const Error &error);
    void onConnectionError(const Error &error);
    void onReconnectTimer();
    void onWaitForResponseTick();
    void openAndExecuteNextMessage();
    void onHandshakeTimeout();
    void onDeliveryDeadline();

private:
    friend class TransportSignalScope;

    void setAutoReconnectParameters(const AutoReconnect &parameters);
    void clearAutoReconnectParameters();
    void openConnectionUsingExistingConfig();
    void executeNextMessage();
    void executeNextMessageIdle();
    void reconnect();
    void abortCommunication(const Error &error);
    void authenticate();
    void sendDirectly(const QString &text);
    void closeTransportQuietly();
    void releaseTransport();
    void startTransport();
    bool isInHandshake() const;
    void scheduleRetryAfterFailedAttempt();
    void logShortSession();
    bool giveUpIfClosing(const Error &reason);
    bool giveUpCurrentMessage(const Error &reason);
    bool giveUp(const QList<Message> &messages, const Error &reason);
    bool giveUpWhileClosing(const QList<Message> &messages, const Error &reason);
    bool isSessionUp() const;
    void updateDeliveryDeadline();
    void restoreDefaultsIfUnset();
    QList<Message> takeWaitingMessages();
    QString peerText() const;

    QuorinEnums::ConnectionType m_connectionType;
    PhysicalLayer *m_communicator;
    MessageQueue *m_queue;
    Utilities::Value<AutoReconnect> m_autoReconnect;
    QuorinEnums::ConnectionStatus m_status;
    QTimer m_waitForResponseTimer;
    QString m_password;
    Message m_currentMessage;
    bool m_isClosing;

    // Delayed reconnection and delayed retry; held here so that closing cancels them.
    QTimer m_reconnectTimer;
    QTimer m_retryTimer;
    // Set while the transport is closed on purpose (reconnection, close): its
    // disconnection then moves no state and schedules nothing.
    bool m_isClosingTransport;
    // Depth of transport signals being handled; a transport is never deleted inside one.
    int m_transportSignalDepth;
    // Runs from the start of every connection attempt until it is authenticated.
    QTimer m_handshakeTimer;
    // Set while m_currentMessage has been written and neither acknowledged nor given up.
    bool m_isAwaitingAcknowledgement;
    // Set once a refused password is logged; cleared by the next authentication.
    bool m_hasLoggedRefusal;
    // Runs from the last authentication: tells a session that lasted from one that the
    // gateway ended right after the login.
    QElapsedTimer m_sessionClock;
    // Set once a session ended right after the login is logged; cleared by a session
    // that lasted.
    bool m_hasLoggedShortSession;
    QString m_host;
    quint16 m_port;
    // Frames written on the connection, so that a write can tell whether the frame it
    // wrote is still the one in flight once the write returns.
    quint64 m_writeSerial;
    // No frame waits longer than an answer may take for a session that never comes: the
    // time since the last session ended (or since the first attempt), and the deadline
    // of the frame that has waited longest.
    qint64 m_withoutSessionSince;
    QTimer m_deliveryTimer;
    // Why the latest attempt failed: the reason given with the frames that it kept back.
    Error m_lastAttemptError;
    // Set once a stray answer is logged on the current connection.
    bool m_hasLoggedStrayAnswer;
};

} // namespace QuorinDriver
} // namespace Kelvora
