/*
 * Decodes shutter frames and builds the commands and status requests for them. The parser goes by
 * WHO and command and does not look at the message type, while the factories fix the type
 * themselves. Addresses use the generic text of the base class.
 */
#include "driver/UserMessages/AutomationMessage.h"

namespace Kelvora {
namespace QuorinDriver {
namespace UserMessages {

AutomationMessage::AutomationMessage() : m_command(QuorinEnums::CommandNone) { }

AutomationMessage::AutomationMessage(const Message &message)
    : AbstractUserMessage(message), m_command(QuorinEnums::CommandNone)
{
    parseMessage(message);
}

void AutomationMessage::parseMessage(const Message &message)
{
    // A frame of another system leaves m_where empty and m_command at CommandNone.
    if (message.who() != QuorinEnums::SystemAutomation) {
        m_isValid = false;
        return;
    }
    // Stored before the command is checked, so a frame rejected for its command still tells its
    // address.
    m_where = message.where();
    switch (message.command()) {
    case QuorinEnums::CommandAutomationStop:
    case QuorinEnums::CommandAutomationUp:
    case QuorinEnums::CommandAutomationDown:
        m_command = message.command();
        break;
    default:
        m_command = QuorinEnums::CommandNone;
        m_isValid = false;
        break;
    }
}

Message AutomationMessage::createShutterMessage(const QString &where,
                                                Message::ShutterCommandType type)
{
    // Stop is the starting value, so a type other than up or down sends a stop.
    QuorinEnums::CommandType command = QuorinEnums::CommandAutomationStop;
    if (type == Message::ShutterCommandUp)
        command = QuorinEnums::CommandAutomationUp;
    else if (type == Message::ShutterCommandDown)
        command = QuorinEnums::CommandAutomationDown;
    return Message(QuorinEnums::MessageStandard, QuorinEnums::SystemAutomation, where, command,
                   QuorinEnums::DimensionNone, {}, 0);
}

Message AutomationMessage::createShutterStatusMessage(const QString &where)
{
    return Message(QuorinEnums::MessageStatusRequest, QuorinEnums::SystemAutomation, where,
                   QuorinEnums::CommandNone, QuorinEnums::DimensionNone, {}, 0);
}

} // namespace UserMessages
} // namespace QuorinDriver
} // namespace Kelvora
