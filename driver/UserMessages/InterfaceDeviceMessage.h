#pragma once

#include "driver/UserMessages/AbstractUserMessage.h"

#include <QDate>
#include <QTime>

namespace Kelvora {
namespace QuorinDriver {
namespace UserMessages {

/*
 * The gateway itself (WHO 13): answers about its clock, network settings, model,
 * firmware, uptime and description, and the frames that set its clock. Every frame
 * carries an empty WHERE. m_dimension tells which member a decoded frame filled.
 */
class InterfaceDeviceMessage : public AbstractUserMessage
{
public:
    InterfaceDeviceMessage();
    explicit InterfaceDeviceMessage(const Message &message);
    InterfaceDeviceMessage(const InterfaceDeviceMessage &other);
    InterfaceDeviceMessage &operator=(const InterfaceDeviceMessage &other);

    void parseMessage(const Message &message);

    // The model name of a gateway type code; empty for an unknown code.
    static QString deviceTypeText(int code);

    static Message createStatusMessage(Message::ServerSettings settings);
    static Message createMessage(Message::ServerCommandType type, const QDate &date,
                                 const QTime &time, int timeZone);

    QDate m_date;
    QTime m_time;
    int m_timeZone;
    QString m_ip;
    QString m_netMask;
    QString m_macAddress;
    QString m_deviceTypeText;
    QString m_firmwareVersion;
    QString m_description;
    int m_uptimeSecs;
    QuorinEnums::DimensionType m_dimension;

private:
    void copyMembers(const InterfaceDeviceMessage &other);
};

} // namespace UserMessages
} // namespace QuorinDriver
} // namespace Kelvora
