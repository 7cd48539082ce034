#pragma once

#include "driver/UserMessages/AbstractUserMessage.h"
#include "driver/UserMessages/LoadManagementMessage.h"

#include <QList>

namespace Kelvora {
namespace QuorinDriver {
namespace UserMessages {

/*
 * One frame of the load management and energy system (WHO 18). Series answers come as
 * many such frames, which LoadManagementMessage gathers into one answer.
 */
class LoadManagementPartialMessage : public AbstractUserMessage
{
public:
    using LoadMessageType = LoadManagementMessage::LoadMessageType;

    LoadManagementPartialMessage();
    explicit LoadManagementPartialMessage(const Message &message);
    virtual ~LoadManagementPartialMessage();

    void parseMessage(const Message &message);

    LoadMessageType m_messageType;
    int m_energyType;
    QList<int> m_values;
    int m_year;
    int m_month;
    int m_day;
    int m_hour;
    int m_minute;
    int m_oldFormField;
    int m_autoUpdateTime;
    int m_counterNumber;
    int m_actuatorEnabled;
    int m_actuatorForced;
    int m_actuatorFlag3;
    int m_actuatorFlag4;
    int m_actuatorFlag5;
    int m_actuatorFlag6;

private:
    void setDefaults();
};

} // namespace UserMessages
} // namespace QuorinDriver
} // namespace Kelvora
