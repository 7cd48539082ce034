#pragma once

#include "driver/UserMessages/AbstractUserMessage.h"

namespace Kelvora {
namespace QuorinDriver {
namespace UserMessages {

// Automation frames (WHO 2): shutters and other actuators going up, down or stopping.
class AutomationMessage : public AbstractUserMessage
{
public:
    AutomationMessage();
    explicit AutomationMessage(const Message &message);

    void parseMessage(const Message &message);

    static Message createShutterMessage(const QString &where, Message::ShutterCommandType type);
    static Message createShutterStatusMessage(const QString &where);

    QuorinEnums::CommandType m_command;
};

} // namespace UserMessages
} // namespace QuorinDriver
} // namespace Kelvora
