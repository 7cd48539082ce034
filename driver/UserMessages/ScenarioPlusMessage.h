#pragma once

#include "driver/UserMessages/AbstractUserMessage.h"

namespace Kelvora {
namespace QuorinDriver {
namespace UserMessages {

// Start or stop of a scenario plus program (WHO 25, commands 11 and 12), programs 0 to 100.
class ScenarioPlusMessage : public AbstractUserMessage
{
public:
    ScenarioPlusMessage();
    explicit ScenarioPlusMessage(const Message &message);

    QString getAddressString(const Address &address, Address::Direction direction) const override;
    void parseMessage(const Message &message);

    // Start with a program outside 0 to 100 gives a null message.
    static Message createMessage(const QString &where, bool start, int program);

    int m_program;
    bool m_isStarted;
};

} // namespace UserMessages
} // namespace QuorinDriver
} // namespace Kelvora
