#pragma once

#include "driver/UserMessages/AbstractUserMessage.h"

namespace Kelvora {
namespace QuorinDriver {
namespace UserMessages {

// A scenario of a scenario module (WHO 0), numbers 1 to 32.
class ScenarioMessage : public AbstractUserMessage
{
public:
    ScenarioMessage();
    explicit ScenarioMessage(const Message &message);

    void parseMessage(const Message &message);

    // A null message for a scenario outside 1 to 32.
    static Message createMessage(const QString &where, int scenario);

    QuorinEnums::CommandType m_scenario;
};

} // namespace UserMessages
} // namespace QuorinDriver
} // namespace Kelvora
