/*
 * Turns presence sensor frames into either a hold time in seconds or a presence state, and builds
 * the request that asks for the hold time. Parsing can only clear m_isValid, so a rejected frame
 * shows up there and not in the two values.
 */
#include "driver/UserMessages/PresenceSensorMessage.h"

#include <climits>

namespace Kelvora {
namespace QuorinDriver {
namespace UserMessages {

PresenceSensorMessage::PresenceSensorMessage() : m_granularity(0), m_presence(0) { }

PresenceSensorMessage::PresenceSensorMessage(const Message &message)
    : AbstractUserMessage(message), m_granularity(0), m_presence(0)
{
    parseMessage(message);
}

void PresenceSensorMessage::parseMessage(const Message &message)
{
    if (message.who() != QuorinEnums::SystemLighting) {
        m_isValid = false;
        return;
    }
    m_where = message.where();
    const QList<Utilities::Value<int>> values = message.parameters();
    if (message.dimension() == QuorinEnums::DimensionLightingGranularityValue &&
        values.size() == 3) {
        // The three values are hours, minutes and seconds, so 1, 2, 3 gives 3600 + 120 + 3 = 3723.
        // The sum is made in 64 bits because a large hour count would overflow an int before the
        // range check.
        const qint64 seconds = qint64(values.at(0).value()) * 3600 +
                qint64(values.at(1).value()) * 60 + values.at(2).value();
        if (seconds >= 0 && seconds <= INT_MAX) {
            m_granularity = int(seconds);
            return;
        }
        m_isValid = false;
        return;
    }
    // Presence is 1 and no presence is 2, which leaves 0 for a frame that reported neither.
    if (message.command() == QuorinEnums::CommandLightingPresenceDetected)
        m_presence = 1;
    else if (message.command() == QuorinEnums::CommandLightingNoPresenceDetected)
        m_presence = 2;
    else
        m_isValid = false;
}

Message PresenceSensorMessage::createGranularityMessage(const QString &where)
{
    return Message(QuorinEnums::MessageDimensionRequest, QuorinEnums::SystemLighting, where,
                   QuorinEnums::CommandNone, QuorinEnums::DimensionLightingGranularityValue, {}, 0);
}

} // namespace UserMessages
} // namespace QuorinDriver
} // namespace Kelvora
