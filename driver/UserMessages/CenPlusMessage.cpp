/*
 * Translates between CEN plus frames and a button with its action. Here the command carries the
 * action and the single parameter carries the button, and both directions apply the same bounds to
 * the two.
 */
#include "driver/UserMessages/CenPlusMessage.h"

namespace Kelvora {
namespace QuorinDriver {
namespace UserMessages {

CenPlusMessage::CenPlusMessage() : m_action(0), m_button(0) { }

CenPlusMessage::CenPlusMessage(const Message &message)
    : AbstractUserMessage(message), m_action(0), m_button(0)
{
    parseMessage(message);
}

QString CenPlusMessage::getAddressString(const Address &address, Address::Direction) const
{
    // Only the area is written after the prefix; point, level, interface and direction have no
    // effect.
    return Address::CEN_PLUS_PREFIX + QString::number(address.m_area);
}

void CenPlusMessage::parseMessage(const Message &message)
{
    if (message.messageType() != QuorinEnums::MessageStandard ||
        message.who() != QuorinEnums::SystemCenPlus) {
        m_isValid = false;
        return;
    }
    const QList<Utilities::Value<int>> values = message.parameters();
    // The button is mandatory. This check comes before m_where is stored, so a frame failing it
    // leaves the address empty.
    if (values.size() != 1) {
        m_isValid = false;
        return;
    }
    m_where = message.where();
    const int command = message.command();
    if (command < QuorinEnums::CommandCenPlusShortPresure ||
        command > QuorinEnums::CommandCenPlusExtendedPresureRelease) {
        m_isValid = false;
        return;
    }
    // The offset from the first command is the action: command 22 gives 22 - 21 = 1.
    m_action = command - QuorinEnums::CommandCenPlusShortPresure;
    m_button = values.first().value();
    if (m_button < 0 || m_button > 31)
        m_isValid = false;
}

Message CenPlusMessage::createMessage(const QString &where, int button,
                                      Message::CenPlusAction action)
{
    // Checking the action first keeps the sum below within the four commands: action 3 gives 21 +
    // 3 = 24.
    if (button < 0 || button > 31 || action < Message::CenPlusActionShortPressure ||
        action > Message::CenPlusActionExtendedPressureRelease)
        return Message();
    return Message(QuorinEnums::MessageStandard, QuorinEnums::SystemCenPlus, where,
                   QuorinEnums::CommandType(QuorinEnums::CommandCenPlusShortPresure + action),
                   QuorinEnums::DimensionNone, {button}, 0);
}

} // namespace UserMessages
} // namespace QuorinDriver
} // namespace Kelvora
