#pragma once

#include "driver/Message.h"
#include "driver/OpenDriver.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace PageRig {

/*
 * The real OpenDriver, initialized, whose sendMessage() records every frame with its
 * priority instead of queueing it for a connection: a page's requests run through the
 * driver's own request operations and frame factories, and the test reads the exact
 * frames. A responder, when set, is called with every sent frame (inside the send, as
 * the simulator answers).
 *
 * inject() hands a frame to the listeners as if it came from the gateway (monitor
 * connection by default); authenticate(), drop() and fail() tell the listeners
 * registered through this class of connection events.
 */
class RecordingDriver : public Kelvora::QuorinDriver::OpenDriver
{
    Q_OBJECT

public:
    struct Sent
    {
        QString frame;
        Kelvora::QuorinDriver::Message::Priority priority;
    };

    RecordingDriver();

    void sendMessage(const Kelvora::QuorinDriver::Message &message) override;
    bool isMonitorConnected() const override { return m_monitorConnected; }
    void setMonitorConnected(bool connected) { m_monitorConnected = connected; }

    // Registers for family messages and remembers the listener for the connection events.
    void registerListener(Kelvora::QuorinDriver::QuorinListener *listener);
    void unregisterListener(Kelvora::QuorinDriver::QuorinListener *listener);

    void inject(const QString &frame, bool isMonitor = true,
                const Kelvora::QuorinDriver::Message &source = Kelvora::QuorinDriver::Message());
    void authenticate(bool isMonitor = true);
    void drop(bool isMonitor = true);
    void fail(bool isMonitor = true);

    QStringList frames() const;
    void clearSent() { m_sent.clear(); }

    QList<Sent> m_sent;
    std::function<void(const Kelvora::QuorinDriver::Message &message)> m_responder;

private:
    QList<Kelvora::QuorinDriver::QuorinListener *> m_rigListeners;
    bool m_monitorConnected = true;
};

} // namespace PageRig
