#pragma once

#include "driver/UserMessages/AbstractUserMessage.h"

namespace Kelvora {
namespace QuorinDriver {
namespace UserMessages {

/*
 * A CEN plus push-button action (WHO 25, commands 21 to 24), buttons 0 to 31. Actions:
 * 0 short pressure, 1 extended pressure start, 2 extended pressure, 3 release.
 */
class CenPlusMessage : public AbstractUserMessage
{
public:
    CenPlusMessage();
    explicit CenPlusMessage(const Message &message);

    QString getAddressString(const Address &address, Address::Direction direction) const override;
    void parseMessage(const Message &message);

    // A null message for a button outside 0 to 31 or an action outside 0 to 3.
    static Message createMessage(const QString &where, int button, Message::CenPlusAction action);

    int m_action;
    int m_button;
};

} // namespace UserMessages
} // namespace QuorinDriver
} // namespace Kelvora
