#pragma once

#include "driver/UserMessages/AbstractUserMessage.h"

namespace Kelvora {
namespace QuorinDriver {
namespace UserMessages {

// A CEN push-button action (WHO 15), buttons 0 to 255.
class CenMessage : public AbstractUserMessage
{
public:
    CenMessage();
    explicit CenMessage(const Message &message);

    virtual void parseMessage(const Message &message);

    // A null message for a button outside 0 to 255.
    static Message createMessage(const QString &where, int button, Message::CenAction action);

    QuorinEnums::CommandType m_command;
    int m_action;
};

} // namespace UserMessages
} // namespace QuorinDriver
} // namespace Kelvora
