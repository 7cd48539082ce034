/*
 * Reads and builds the start and stop frames of scenario plus programs. A start carries the
 * program number as its single parameter, while a stop is accepted whatever parameters it has and
 * leaves the program number alone.
 */
#include "driver/UserMessages/ScenarioPlusMessage.h"

namespace Kelvora {
namespace QuorinDriver {
namespace UserMessages {

ScenarioPlusMessage::ScenarioPlusMessage() : m_program(0), m_isStarted(false) { }

ScenarioPlusMessage::ScenarioPlusMessage(const Message &message)
    : AbstractUserMessage(message), m_program(0), m_isStarted(false)
{
    parseMessage(message);
}

QString ScenarioPlusMessage::getAddressString(const Address &address, Address::Direction) const
{
    // The direction plays no part here; the prefix sets these addresses apart from the plain
    // generic form.
    return Address::SCENARIO_PLUS_PREFIX + genericAddressString(address);
}

void ScenarioPlusMessage::parseMessage(const Message &message)
{
    if (message.messageType() != QuorinEnums::MessageStandard ||
        message.who() != QuorinEnums::SystemCenPlus) {
        m_isValid = false;
        return;
    }
    m_where = message.where();
    if (message.command() == QuorinEnums::CommandCenPlusStart) {
        const QList<Utilities::Value<int>> values = message.parameters();
        if (values.size() != 1) {
            m_isValid = false;
            return;
        }
        // The number is kept even when it is out of range: a start with 101 leaves m_program at
        // 101, m_isStarted false and m_isValid false. Since a stop also has m_isStarted false,
        // m_isValid must be checked first.
        m_program = values.first().value();
        if (m_program >= 0 && m_program <= 100)
            m_isStarted = true;
        else
            m_isValid = false;
    } else if (message.command() != QuorinEnums::CommandCenPlusStop) {
        m_isValid = false;
    }
}

Message ScenarioPlusMessage::createMessage(const QString &where, bool start, int program)
{
    if (!start) {
        return Message(QuorinEnums::MessageStandard, QuorinEnums::SystemCenPlus, where,
                       QuorinEnums::CommandCenPlusStop, QuorinEnums::DimensionNone, {}, 0);
    }
    // Only a start is range checked, as a stop ignores the program argument.
    if (program < 0 || program > 100)
        return Message();
    return Message(QuorinEnums::MessageStandard, QuorinEnums::SystemCenPlus, where,
                   QuorinEnums::CommandCenPlusStart, QuorinEnums::DimensionNone, {program}, 0);
}

} // namespace UserMessages
} // namespace QuorinDriver
} // namespace Kelvora
