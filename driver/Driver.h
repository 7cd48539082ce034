#pragma once

#include "driver/Error.h"
#include "driver/Message.h"
#include "driver/QuorinEnums.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QTimer>

#include <atomic>

namespace Kelvora {
namespace QuorinDriver {

class Listener;
class Protocol;

/*
 * The driver of one gateway: its command connection and its monitor connection, the
 * keep-alive of the monitor connection, the listeners that hear connection events and
 * received frames, and the orderly close that the program waits for before it quits.
 *
 * Listeners are called in registration order. A listener may register or unregister
 * listeners, send frames or mark the driver as closing from inside a callback.
 *
 * Every frame that leaves a connection without the gateway's acknowledgement (its wait
 * ran out, its connection was lost or closed) on the command connection reaches the listeners once, as a
 * communicationError() whose Error carries the reason and the frame's text
 * (Error::undeliveredFrame()).
 */
class Driver : public QObject
{
    Q_OBJECT

public:
    explicit Driver(QObject *parent = nullptr);
    ~Driver() override;

    void setTcpConnection(const QString &host, quint16 port, const QString &password);
    void setMonitorConnection(const QString &host, quint16 port, const QString &password);
    void setActionConnection(const QString &host, quint16 port, const QString &password,
                             QuorinEnums::ConnectionType connectionType);

    void openMonitorConnection(bool reconnectsAutomatically, bool reconnectsOnResponseTimeout);
    void openActionConnection(bool reconnectsAutomatically, bool reconnectsOnResponseTimeout);
    void closeMonitorConnection();
    void closeActionConnection();

    const QuorinEnums::ConnectionStatus &monitorConnectionStatus() const;
    const QuorinEnums::ConnectionStatus &actionConnectionStatus() const;

    static int waitForResponseTimeout();
    static bool defaultReconnectsAutomatically(QuorinEnums::ConnectionType connectionType);
    static bool defaultReconnectsOnResponseTimeout(QuorinEnums::ConnectionType connectionType);

    void setInitialized(bool isInitialized);
    bool isInitialized() const;

    virtual void registerListener(Listener *listener);
    virtual void unregisterListener(Listener *listener);
    // Queues the frame on the command connection; one that is not writable as it stands
    // (Message::isWritable) is refused with an error line. Called from another thread
    // than the driver's, it hands the frame over to the driver's thread, which sends it
    // as if it had been asked there.
    virtual void sendMessage(const Message &message);
    virtual bool isMonitorConnected() const;
    virtual void sendMessageToListeners(const Message &message, const Message &source,
                                        bool isMonitor);

    void setIsClosing(bool isClosing);
    bool isClosing() const;

Q_SIGNALS:
    void readyToClose();

private Q_SLOTS:
    void onActionMessageReceived(const Message &message, const Message &source);
    void onMonitorMessageReceived(const Message &message, const Message &source);
    void onActionCommunicationError(const Error &error);
    void onMonitorCommunicationError(const Error &error);
    void onActionConnected();
    void onMonitorConnected();
    void onActionAuthenticated();
    void onMonitorAuthenticated();
    void onActionDisconnected();
    void onMonitorDisconnected();
    void onMonitorConnectionError(const Error &error);
    void onActionConnectionError(const Error &error);
    void onInactivityTimerTick();
    void onProtocolReadyToClose();
    void onActionMessageNotDelivered(const Message &message, const Error &reason);

private:
    enum ConnectionEvent { EventConnected, EventAuthenticated, EventDisconnected };

    void notifyListeners(ConnectionEvent event, bool isMonitor);
    void notifyListenersOfError(const Error &error, bool isMonitor, bool isConnectionError);
    void connectProtocol(Protocol *protocol, bool isMonitor);

    Protocol *m_actionProtocol;
    Protocol *m_monitorProtocol;
    QList<Listener *> *m_listeners;
    // Read by the requests, which any thread may make.
    std::atomic<bool> m_isInitialized;
    QTimer m_inactivityTimer;
    bool m_isClosing;
    QSet<Protocol *> m_closingProtocols;
};

} // namespace QuorinDriver
} // namespace Kelvora
