/*
 * Common base of the gateway transports: it keeps the connection type given at construction and
 * formats the traffic log line, which is static and so needs no transport object.
 */
#include "driver/PhysicalLayer.h"

#include "log/Logger.h"

namespace Kelvora {
namespace QuorinDriver {

PhysicalLayer::PhysicalLayer(QuorinEnums::ConnectionType connectionType, QObject *parent)
    : QObject(parent), m_connectionType(connectionType)
{
}

QuorinEnums::ConnectionType PhysicalLayer::connectionType() const
{
    return m_connectionType;
}

void PhysicalLayer::logMessage(const QString &peer, QuorinEnums::ConnectionType connectionType,
                               const QString &text, bool received, Message::Priority priority)
{
    if (!Log::Logger::isEnabled(0))
        return;

    // Any type without a case below is logged as -ACT; all tags are four characters wide, hence
    // the trailing blank in "-SS ", so that the columns line up.
    QLatin1String tag("-ACT");
    switch (connectionType) {
    case QuorinEnums::ConnectionTypeMonitor:
        tag = QLatin1String("-MON");
        break;
    case QuorinEnums::ConnectionTypeNotify:
        tag = QLatin1String("-NTY");
        break;
    case QuorinEnums::ConnectionTypeScenario:
        tag = QLatin1String("-SS ");
        break;
    default:
        break;
    }

    QString direction = received ? QStringLiteral("Received") : QStringLiteral("Sent");
    // Priority 0 is marked only on sent frames: it gives "Sent Q1:" but plain "Received:", while
    // priority 1 gives "Q2" in both directions.
    if (int(priority) == 1)
        direction += QLatin1String(" Q2");
    else if (int(priority) == 2)
        direction += QLatin1String(" Q3");
    else if (!received)
        direction += QLatin1String(" Q1");
    direction += QLatin1Char(':');

    // A frame holding a line break would write a line of the peer's choosing.
    Log::Logger(0) << (peer.leftJustified(15) + tag) << direction.leftJustified(10)
                   << Message::frameForLog(text);
}

bool PhysicalLayer::isReceivedBeforeLastWrite() const
{
    // With this default, Protocol discards no frame as having come too early; a transport that
    // tracks the order of reads and writes must override it.
    return false;
}

} // namespace QuorinDriver
} // namespace Kelvora
