/*
 * Translates between CEN frames and a button with its action. The button is carried in the command
 * itself, as an offset from CommandCenPushButton0, and the action is an optional parameter.
 */
#include "driver/UserMessages/CenMessage.h"

namespace Kelvora {
namespace QuorinDriver {
namespace UserMessages {

CenMessage::CenMessage() : m_command(QuorinEnums::CommandNone), m_action(0) { }

CenMessage::CenMessage(const Message &message)
    : AbstractUserMessage(message), m_command(QuorinEnums::CommandNone), m_action(0)
{
    // Called from the constructor: this class's own parser runs.
    CenMessage::parseMessage(message);
}

void CenMessage::parseMessage(const Message &message)
{
    if (message.messageType() != QuorinEnums::MessageStandard ||
        message.who() != QuorinEnums::SystemCen) {
        m_isValid = false;
        return;
    }
    m_where = message.where();
    m_command = message.command();
    // m_where and m_command are already set here and keep the frame's values when it is rejected,
    // so isValid() must be asked first.
    if (m_command < QuorinEnums::CommandCenPushButton0 ||
        m_command > QuorinEnums::CommandCenPushButton255) {
        m_isValid = false;
        return;
    }
    const QList<Utilities::Value<int>> values = message.parameters();
    // No parameter is a valid frame and leaves m_action at 0; two or more make it invalid.
    if (values.size() >= 2)
        m_isValid = false;
    else if (values.size() == 1)
        m_action = values.first().value();
}

Message CenMessage::createMessage(const QString &where, int button, Message::CenAction action)
{
    if (button < 0 || button > 255)
        return Message();
    QList<int> values;
    // A plain pressure is sent without a parameter, which the parser accepts.
    if (action != Message::CenActionPressure)
        values.append(int(action));
    Message message(QuorinEnums::MessageStandard, QuorinEnums::SystemCen, where,
                    QuorinEnums::CommandType(QuorinEnums::CommandCenPushButton0 + button),
                    QuorinEnums::DimensionNone, values, 0);
    message.setCommandMinWidth(2);
    return message;
}

} // namespace UserMessages
} // namespace QuorinDriver
} // namespace Kelvora
