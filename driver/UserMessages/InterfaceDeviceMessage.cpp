/*
 * Translates between gateway frames and plain fields in both directions. Decoding starts in
 * parseMessage, which chooses a case by the frame's dimension, checks the number of values and
 * fills the members that belong to it; a case that finds something wrong leaves the switch and
 * ends at the shared line that clears m_isValid. The two static builders go the other way and
 * return frames that ask for a setting or set the clock. The zone and weekday helpers hold the
 * wire conventions, so the order of values in createMessage has to stay the mirror of the order
 * parseMessage reads.
 */
#include "driver/UserMessages/InterfaceDeviceMessage.h"

#include <climits>

namespace Kelvora {
namespace QuorinDriver {
namespace UserMessages {

namespace {

QString joined(const QList<Utilities::Value<int>> &values, QChar separator)
{
    QString text;
    for (int i = 0; i < values.size(); ++i) {
        if (i > 0)
            text += separator;
        text += QString::number(values.at(i).value());
    }
    return text;
}

// Zones west of zero travel as 100 plus their size: 105 becomes -5, while 3 stays 3. No range is
// enforced here.
int zoneFromWire(int zone)
{
    return zone > 99 ? 100 - zone : zone;
}

// Inverse of zoneFromWire for zones -11 to 12: -5 gives 100 + 5 = 105. A zone outside that range
// is sent as 0.
int zoneToWire(int zone)
{
    if (zone >= 0 && zone <= 12)
        return zone;
    if (zone >= -11 && zone <= -1)
        return 100 - zone;
    return 0;
}

// The weekday as the gateway counts it: Sunday 0, Monday 1; an invalid date gives 0.
int weekday(const QDate &date)
{
    // Qt numbers Monday 1 to Sunday 7, so the remainder moves only Sunday, from 7 to 0.
    return date.isValid() ? date.dayOfWeek() % 7 : 0;
}

} // namespace

InterfaceDeviceMessage::InterfaceDeviceMessage()
    : m_timeZone(0), m_uptimeSecs(0), m_dimension(QuorinEnums::DimensionNone)
{ }

// The numeric members get their defaults before parsing, because parseMessage writes only those
// the frame's dimension carries.
InterfaceDeviceMessage::InterfaceDeviceMessage(const Message &message)
    : AbstractUserMessage(message)
    , m_timeZone(0)
    , m_uptimeSecs(0)
    , m_dimension(QuorinEnums::DimensionNone)
{
    parseMessage(message);
}

InterfaceDeviceMessage::InterfaceDeviceMessage(const InterfaceDeviceMessage &other)
    : AbstractUserMessage(other)
{
    copyMembers(other);
}

InterfaceDeviceMessage &InterfaceDeviceMessage::operator=(const InterfaceDeviceMessage &other)
{
    AbstractUserMessage::operator=(other);
    if (this != &other)
        copyMembers(other);
    return *this;
}

// Shared by the copy constructor and the assignment, which copy the base part themselves. A member
// added to the class must be added here too, or copies silently lose it.
void InterfaceDeviceMessage::copyMembers(const InterfaceDeviceMessage &other)
{
    m_date = other.m_date;
    m_time = other.m_time;
    m_timeZone = other.m_timeZone;
    m_ip = other.m_ip;
    m_netMask = other.m_netMask;
    m_macAddress = other.m_macAddress;
    m_deviceTypeText = other.m_deviceTypeText;
    m_firmwareVersion = other.m_firmwareVersion;
    m_description = other.m_description;
    m_uptimeSecs = other.m_uptimeSecs;
    m_dimension = other.m_dimension;
}

QString InterfaceDeviceMessage::deviceTypeText(int code)
{
    switch (code) {
    case 2:
        return QStringLiteral("KXServer");
    case 4:
        return QStringLiteral("KX210");
    case 6:
        return QStringLiteral("R310");
    case 7:
        return QStringLiteral("R310V");
    case 11:
        return QStringLiteral("KXServer2");
    case 13:
        return QStringLiteral("T7720");
    case 44:
        return QStringLiteral("KX210N");
    default:
        return QString();
    }
}

// Only the members of the frame's own dimension are written; the others keep their values.
// m_isValid is only ever cleared here, so the valid state has to be there beforehand.
void InterfaceDeviceMessage::parseMessage(const Message &message)
{
    if (message.who() != QuorinEnums::SystemInterfaceDevice) {
        m_isValid = false;
        return;
    }
    // WHERE and dimension are stored before the values are checked, so a rejected answer still
    // tells what it was about.
    m_where = message.where();
    m_dimension = message.dimension();
    const QList<Utilities::Value<int>> values = message.parameters();
    const int n = values.size();
    // Reads without a bounds check, so each case must compare n with the expected count before
    // calling it.
    auto v = [&values](int i) { return values.at(i).value(); };
    // Gives -1 when the count is not 4. The time case can therefore build its QTime before testing
    // n: the -1 only makes that time invalid.
    auto v4 = [&values, n](int i) { return n == 4 ? values.at(i).value() : -1; };

    switch (m_dimension) {
    case QuorinEnums::DimensionInterfaceDeviceTime: {
        // An impossible date or time makes the answer invalid and sets nothing.
        const QTime time(v4(0), v4(1), v4(2));
        if (n != 4 || !time.isValid())
            break;
        m_timeZone = zoneFromWire(v(3));
        m_time = time;
        return;
    }
    case QuorinEnums::DimensionInterfaceDeviceDate: {
        if (n != 4)
            break;
        // The wire order is weekday, day, month, year, and the weekday at index 0 is ignored: 3,
        // 15, 5, 2024 becomes 15 May 2024.
        const QDate date(v(3), v(2), v(1));
        if (!date.isValid())
            break;
        m_date = date;
        return;
    }
    case QuorinEnums::DimensionInterfaceDeviceIP:
        if (n != 4)
            break;
        m_ip = joined(values, u'.');
        return;
    case QuorinEnums::DimensionInterfaceDeviceNetMask:
        if (n != 4)
            break;
        m_netMask = joined(values, u'.');
        return;
    case QuorinEnums::DimensionInterfaceDeviceMAC: {
        if (n != 6)
            break;
        QString mac = QStringLiteral("%1:%2:%3:%4:%5:%6");
        // Each arg() call fills the lowest numbered marker still left, so the bytes land in order,
        // as two hex digits each: 0, 3, 80, 161, 178, 12 end up as "00:03:50:A1:B2:0C" after the
        // upper-casing.
        for (int i = 0; i < 6; ++i)
            mac = mac.arg(v(i), 2, 16, QLatin1Char('0'));
        m_macAddress = mac.toUpper();
        return;
    }
    case QuorinEnums::DimensionInterfaceDeviceType:
        if (n != 1)
            break;
        // An unknown type code leaves the text empty, but the frame still counts as valid.
        m_deviceTypeText = deviceTypeText(v(0));
        return;
    case QuorinEnums::DimensionInterfaceDeviceFirmware:
        if (n != 3)
            break;
        m_firmwareVersion = joined(values, u'.');
        return;
    case QuorinEnums::DimensionInterfaceDeviceUptime: {
        if (n != 4)
            break;
        // Days, hours, minutes and seconds are summed in 64 bits, so a huge day count can't
        // overflow before the range check. 1, 2, 3, 4 give 86400 + 7200 + 180 + 4 = 93784.
        const qint64 seconds =
                qint64(v(0)) * 86400 + qint64(v(1)) * 3600 + qint64(v(2)) * 60 + v(3);
        if (seconds < 0 || seconds > INT_MAX)
            break;
        m_uptimeSecs = int(seconds);
        return;
    }
    case QuorinEnums::DimensionInterfaceDeviceDateTime: {
        if (n != 8)
            break;
        // The eight values are those of a time frame followed by those of a date frame, so the
        // ignored weekday sits at index 4.
        const QDate date(v(7), v(6), v(5));
        const QTime time(v(0), v(1), v(2));
        // Both halves are checked before either is stored, so a bad date can't leave a new time
        // behind.
        if (!date.isValid() || !time.isValid())
            break;
        m_timeZone = zoneFromWire(v(3));
        m_time = time;
        m_date = date;
        return;
    }
    case QuorinEnums::DimensionInterfaceDeviceDescription:
        if (n < 1)
            break;
        // Each value is one UTF-16 code unit: 72, 105 adds "Hi".
        for (int i = 0; i < n; ++i)
            m_description += QChar(char16_t(v(i)));
        return;
    default:
        break;
    }
    // Reached by every break above, as each successful case returns on its own.
    m_isValid = false;
}

Message InterfaceDeviceMessage::createStatusMessage(Message::ServerSettings settings)
{
    switch (settings) {
    case Message::ServerSettingsTime:
    case Message::ServerSettingsDate:
    case Message::ServerSettingsIP:
    case Message::ServerSettingsNetMask:
    case Message::ServerSettingsMAC:
    case Message::ServerSettingsModel:
    case Message::ServerSettingsFirmware:
    case Message::ServerSettingsUptime:
    case Message::ServerSettingsDateTime:
    case Message::ServerSettingsDescription:
        // The dimension number is the system number times SYSTEM_FACTOR plus the setting, so the
        // ServerSettings values must equal the dimension numbers within this system.
        return Message(
                QuorinEnums::MessageDimensionRequest, QuorinEnums::SystemInterfaceDevice, QString(),
                QuorinEnums::CommandNone,
                QuorinEnums::DimensionType(
                        QuorinEnums::SystemInterfaceDevice * Message::SYSTEM_FACTOR + settings),
                {}, 0);
    // Any other setting becomes a general status request without a dimension.
    default:
        return Message(QuorinEnums::MessageStatusRequest, QuorinEnums::SystemInterfaceDevice,
                       QString(), QuorinEnums::CommandNone, QuorinEnums::DimensionNone, {}, 0);
    }
}

// A type other than date or time produces the combined frame. The zone has no place in a pure date
// frame and is ignored there.
Message InterfaceDeviceMessage::createMessage(Message::ServerCommandType type, const QDate &date,
                                              const QTime &time, int timeZone)
{
    const int zone = zoneToWire(timeZone);
    QList<int> values;
    QuorinEnums::DimensionType dimension = QuorinEnums::DimensionInterfaceDeviceDateTime;
    bool complete = true;
    if (type == Message::ServerCommandDate) {
        dimension = QuorinEnums::DimensionInterfaceDeviceDate;
        complete = date.isValid();
        // Sunday 2 June 2024 gives 0, 2, 6, 2024.
        values = {weekday(date), date.day(), date.month(), date.year()};
    } else if (type == Message::ServerCommandTime) {
        dimension = QuorinEnums::DimensionInterfaceDeviceTime;
        complete = time.isValid();
        // 14:30:05 in zone -5 gives 14, 30, 5, 105.
        values = {time.hour(), time.minute(), time.second(), zone};
    } else {
        complete = date.isValid() && time.isValid();
        values = {time.hour(),   time.minute(), time.second(), zone,
                  weekday(date), date.day(),    date.month(),  date.year()};
    }
    Message message(QuorinEnums::MessageDimensionValue, QuorinEnums::SystemInterfaceDevice,
                    QString(), QuorinEnums::CommandNone, dimension, values, 0);
    // An invalid date or time would set the gateway clock to garbage: never sent.
    if (!complete)
        message.setValid(false);
    return message;
}

} // namespace UserMessages
} // namespace QuorinDriver
} // namespace Kelvora
