/*
 * Parses one WHO 18 frame into the fields of a part, which LoadManagementMessage later collects
 * and joins. The constructor sets the fields to their defaults and then reads the frame, choosing
 * by dimension which parameter goes where. The message type is set only after the parameter count
 * has passed, so a frame that is too short is marked invalid and keeps its defaults apart from
 * WHERE. Parsing can only take validity away; it never grants it.
 */
#include "driver/UserMessages/LoadManagementPartialMessage.h"

namespace Kelvora {
namespace QuorinDriver {
namespace UserMessages {

LoadManagementPartialMessage::LoadManagementPartialMessage()
{
    setDefaults();
}

LoadManagementPartialMessage::LoadManagementPartialMessage(const Message &message)
    : AbstractUserMessage(message)
{
    // Must come before parseMessage(), which sets only the fields its dimension carries and
    // appends to m_values.
    setDefaults();
    parseMessage(message);
}

LoadManagementPartialMessage::~LoadManagementPartialMessage() = default;

// Leaves validity and WHERE alone, so what the base class constructor set survives.
void LoadManagementPartialMessage::setDefaults()
{
    m_messageType = LoadManagementMessage::LoadMessageNone;
    m_energyType = 0;
    m_values.clear();
    m_year = 0;
    m_month = 0;
    m_day = 0;
    m_hour = 0;
    m_minute = 0;
    m_oldFormField = 0;
    m_autoUpdateTime = 0;
    m_counterNumber = 0;
    m_actuatorEnabled = 0;
    m_actuatorForced = 0;
    m_actuatorFlag3 = 0;
    m_actuatorFlag4 = 0;
    m_actuatorFlag5 = 0;
    m_actuatorFlag6 = 0;
}

void LoadManagementPartialMessage::parseMessage(const Message &message)
{
    // A frame of another system is rejected before its WHERE is taken.
    if (message.who() != QuorinEnums::SystemLoadManagement) {
        m_isValid = false;
        return;
    }
    m_where = message.where();
    // Only dimension frames are read for values. Any other kind, such as a plain command, keeps
    // its WHERE, has no message type and does not lose its validity.
    if (message.messageType() != QuorinEnums::MessageDimensionRequest &&
        message.messageType() != QuorinEnums::MessageDimensionValue)
        return;

    const int n = int(message.parameterTexts().size());
    // p(1) is the first value, as the frame lists them.
    auto p = [&message](int i) { return message.parameter(i - 1).value(); };
    // p() does not check the count itself, so each case calls needs() before its first read.
    auto needs = [this, n](int count) {
        if (n < count)
            m_isValid = false;
        return n >= count;
    };
    // Uses 2 and not 0 for no, because 0 is the default of a field that no frame has set.
    auto yesNo = [](bool yes) { return yes ? 1 : 2; };

    switch (message.dimension()) {
    case QuorinEnums::DimensionLoadStartAutoUpdate:
        if (!needs(2))
            return;
        m_messageType = LoadManagementMessage::LoadMessageAutoUpdate;
        m_energyType = p(1);
        m_autoUpdateTime = p(2);
        return;
    case QuorinEnums::DimensionLoadEnergyInstantData:
    case QuorinEnums::DimensionLoadGasInstantData:
    case QuorinEnums::DimensionLoadHeatInstantData:
    case QuorinEnums::DimensionLoadWaterInstantData:
        if (!needs(1))
            return;
        m_messageType = LoadManagementMessage::LoadMessageInstantData;
        switch (message.dimension()) {
        case QuorinEnums::DimensionLoadEnergyInstantData:
            m_energyType = 1;
            break;
        case QuorinEnums::DimensionLoadGasInstantData:
            m_energyType = 2;
            break;
        case QuorinEnums::DimensionLoadHeatInstantData:
            m_energyType = 3;
            break;
        // Only water is left here, since the outer case lets in just these four dimensions.
        default:
            m_energyType = 4;
            break;
        }
        m_values.append(p(1));
        return;
    case QuorinEnums::DimensionLoadCurrentDayTotal:
        if (!needs(1))
            return;
        m_messageType = LoadManagementMessage::LoadMessageCurrentDayTotal;
        m_values.append(p(1));
        return;
    case QuorinEnums::DimensionLoadCurrentMonthTotal:
        if (!needs(1))
            return;
        m_messageType = LoadManagementMessage::LoadMessageCurrentMonthTotal;
        m_values.append(p(1));
        return;
    case QuorinEnums::DimensionLoadMonthTotal:
        if (!needs(3))
            return;
        m_messageType = LoadManagementMessage::LoadMessageMonthTotal;
        m_year = p(1);
        m_month = p(2);
        m_values.append(p(3));
        return;
    case QuorinEnums::DimensionLoadMonthPerDay:
    case QuorinEnums::DimensionLoadMonthPerDayPrev:
        if (!needs(3))
            return;
        m_messageType = LoadManagementMessage::LoadMessageMonthPerDay;
        m_month = p(1);
        m_day = p(2);
        // The parameters read here include no year, so m_year holds a mark and not a calendar
        // year: 0 for the plain form, -1 for the Prev form.
        m_year = message.dimension() == QuorinEnums::DimensionLoadMonthPerDay ? 0 : -1;
        m_values.append(p(3));
        return;
    case QuorinEnums::DimensionLoadMonthPerHour:
        if (!needs(3))
            return;
        m_messageType = LoadManagementMessage::LoadMessageMonthPerHour;
        m_month = p(1);
        m_hour = p(2);
        m_values.append(p(3));
        return;
    case QuorinEnums::DimensionLoadDayPerHour:
        if (!needs(4))
            return;
        m_messageType = LoadManagementMessage::LoadMessageDayPerHour;
        m_month = p(1);
        m_day = p(2);
        m_hour = p(3);
        // One reading per frame; the joined list follows the order of the frames and does not look
        // at the hour stored here.
        m_values.append(p(4));
        return;
    case QuorinEnums::DimensionLoad_OLD_MonthPerDay:
    case QuorinEnums::DimensionLoad_OLD_MonthPerHour:
        if (!needs(2))
            return;
        m_messageType = message.dimension() == QuorinEnums::DimensionLoad_OLD_MonthPerDay
                ? LoadManagementMessage::LoadMessageMonthPerDay
                : LoadManagementMessage::LoadMessageMonthPerHour;
        m_month = p(1);
        m_oldFormField = p(2);
        // Everything after the two leading fields is a value: with n = 5 parameters 3, 4 and 5 are
        // taken, and with n = 2 the list stays empty.
        for (int i = 3; i <= n; ++i)
            m_values.append(p(i));
        return;
    case QuorinEnums::DimensionLoad_OLD_DayPerHour:
        if (!needs(3))
            return;
        m_messageType = LoadManagementMessage::LoadMessageDayPerHour;
        m_month = p(1);
        m_day = p(2);
        m_oldFormField = p(3);
        // Values start one place later than in the other old forms, because the day comes in
        // between. Index 1 of the list, which the joining takes from the first part, is therefore
        // parameter 5.
        for (int i = 4; i <= n; ++i)
            m_values.append(p(i));
        return;
    case QuorinEnums::DimensionLoadActuatorStatus:
        if (!needs(6))
            return;
        m_messageType = LoadManagementMessage::LoadMessageActuatorStatus;
        // The first parameter works the other way round: 0 means enabled, while the others need 1
        // for yes. Parameters 0, 1, 0, 0, 0, 0 give enabled 1, forced 1 and 2 for the four
        // remaining flags.
        m_actuatorEnabled = yesNo(p(1) == 0);
        m_actuatorForced = yesNo(p(2) == 1);
        m_actuatorFlag3 = yesNo(p(3) == 1);
        m_actuatorFlag4 = yesNo(p(4) == 1);
        m_actuatorFlag5 = yesNo(p(5) == 1);
        m_actuatorFlag6 = yesNo(p(6) == 1);
        return;
    case QuorinEnums::DimensionLoadAskCounters:
        if (!needs(7))
            return;
        m_messageType = LoadManagementMessage::LoadMessageCounters;
        m_counterNumber = p(1);
        m_values.append(p(2));
        // The date comes day first here, while the series frames put the month before the day.
        m_day = p(3);
        m_month = p(4);
        m_year = p(5);
        m_hour = p(6);
        m_minute = p(7);
        return;
    // An unlisted dimension is not an error: the part keeps LoadMessageNone and an empty value
    // list, and its validity is not changed.
    default:
        return;
    }
}

} // namespace UserMessages
} // namespace QuorinDriver
} // namespace Kelvora
