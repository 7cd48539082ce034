/*
 * Reads and builds scenario frames, in which the command code is itself the scenario number.
 */
#include "driver/UserMessages/ScenarioMessage.h"

namespace Kelvora {
namespace QuorinDriver {
namespace UserMessages {

ScenarioMessage::ScenarioMessage() : m_scenario(QuorinEnums::CommandNone) { }

ScenarioMessage::ScenarioMessage(const Message &message)
    : AbstractUserMessage(message), m_scenario(QuorinEnums::CommandNone)
{
    parseMessage(message);
}

void ScenarioMessage::parseMessage(const Message &message)
{
    if (message.who() != QuorinEnums::SystemScenarios) {
        m_isValid = false;
        return;
    }
    m_where = message.where();
    // Stored before the range check, so after a rejected command m_scenario still holds the
    // out-of-range code and only m_isValid tells the difference.
    m_scenario = message.command();
    if (m_scenario < QuorinEnums::CommandScenariosStartStop1 ||
        m_scenario > QuorinEnums::CommandScenariosStartStop32)
        m_isValid = false;
}

Message ScenarioMessage::createMessage(const QString &where, int scenario)
{
    if (scenario < 1 || scenario > 32)
        return Message();
    // The plain cast needs no system offset because scenarios are WHO 0: scenario 7 is command
    // code 7.
    return Message(QuorinEnums::MessageStandard, QuorinEnums::SystemScenarios, where,
                   QuorinEnums::CommandType(scenario), QuorinEnums::DimensionNone, {}, 0);
}

} // namespace UserMessages
} // namespace QuorinDriver
} // namespace Kelvora
