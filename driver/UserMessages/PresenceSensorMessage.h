#pragma once

#include "driver/UserMessages/AbstractUserMessage.h"

namespace Kelvora {
namespace QuorinDriver {
namespace UserMessages {

// Presence events of presence sensors (WHO 1) and their granularity (hold time).
class PresenceSensorMessage : public AbstractUserMessage
{
public:
    PresenceSensorMessage();
    explicit PresenceSensorMessage(const Message &message);

    void parseMessage(const Message &message);

    static Message createGranularityMessage(const QString &where);

    int m_granularity;
    int m_presence;
};

} // namespace UserMessages
} // namespace QuorinDriver
} // namespace Kelvora
