/*
 * Keeps what a page sends in order and plays the gateway's side back to it. Injected frames take
 * the base class's path to its listeners, while connection events are direct calls to the list
 * kept here, so a listener must be registered through this class to get both.
 */
#include "RecordingDriver.h"

#include "driver/Error.h"
#include "driver/QuorinListener.h"

namespace PageRig {

using namespace Kelvora::QuorinDriver;

RecordingDriver::RecordingDriver()
{
    setInitialized(true);
}

void RecordingDriver::sendMessage(const Message &message)
{
    // Recorded before the responder runs, so a frame sent from inside the responder is listed
    // after the one that caused it.
    m_sent.append(Sent { message.text(), message.priority() });
    if (m_responder)
        m_responder(message);
}

void RecordingDriver::registerListener(QuorinListener *listener)
{
    OpenDriver::registerListener(listener);
    // Listed once even when registered twice, so each connection event reaches a listener once.
    if (listener && !m_rigListeners.contains(listener))
        m_rigListeners.append(listener);
}

void RecordingDriver::unregisterListener(QuorinListener *listener)
{
    OpenDriver::unregisterListener(listener);
    m_rigListeners.removeAll(listener);
}

void RecordingDriver::inject(const QString &frame, bool isMonitor, const Message &source)
{
    sendMessageToListeners(Message(frame), source, isMonitor);
}

void RecordingDriver::authenticate(bool isMonitor)
{
    // A listener may register or unregister others while it handles the event; the copy keeps the
    // loop valid, and the change counts from the next event.
    const QList<QuorinListener *> listeners = m_rigListeners;
    for (QuorinListener *listener : listeners)
        listener->authenticated(this, isMonitor);
}

void RecordingDriver::drop(bool isMonitor)
{
    const QList<QuorinListener *> listeners = m_rigListeners;
    for (QuorinListener *listener : listeners)
        listener->disconnected(this, isMonitor);
}

void RecordingDriver::fail(bool isMonitor)
{
    const QList<QuorinListener *> listeners = m_rigListeners;
    for (QuorinListener *listener : listeners)
        listener->communicationError(this, isMonitor, Error());
}

QStringList RecordingDriver::frames() const
{
    QStringList texts;
    for (const Sent &sent : m_sent)
        texts.append(sent.frame);
    return texts;
}

} // namespace PageRig
