/*
 * Gathers the frames of WHO 18 answers into one value list per answer, and builds the messages
 * that ask for readings or act on actuators and counters. receiveMessage() parses a frame into a
 * part, appends it to the answer stored under its WHERE and dimension, and compares the number of
 * parts with the number fixed for that dimension. A complete answer leaves the table, has its
 * parts joined and is returned as a copy; before that the caller gets a copy of the unfinished
 * state. The table owns unfinished answers and each answer owns its parts. Joining relies on parts
 * staying in arrival order.
 */
#include "driver/UserMessages/LoadManagementMessage.h"

#include "driver/UserMessages/LoadManagementPartialMessage.h"

#include <algorithm>
#include <climits>

namespace Kelvora {
namespace QuorinDriver {
namespace UserMessages {

// Marks of a missing reading. The second is the first in both halves of a combined reading: 255 *
// 256 + 255 = 65535. The old-form series below turn these two into 0, while the other series pass
// them on as received.
const int LoadManagementMessage::INVALID_VALUE1 = 255;
const int LoadManagementMessage::INVALID_VALUE2 = 65535;
const int LoadManagementMessage::INVALID_VALUE3 = -1;
QHash<LoadManagementMessage::Key, LoadManagementMessage *> LoadManagementMessage::s_messages;

namespace {

// Deletes the answers still being gathered when the library is unloaded.
struct PendingAnswersCleanup
{
    ~PendingAnswersCleanup()
    {
        qDeleteAll(LoadManagementMessage::s_messages);
        // Leaves no deleted pointers behind for code that might still look into the table during
        // shutdown.
        LoadManagementMessage::s_messages.clear();
    }
};

// Defined after s_messages in the same file, so it is destroyed first and still finds the table
// alive; moving it above the table would reverse that.
const PendingAnswersCleanup s_pendingAnswersCleanup;

// A reading made of a high and a low part; a value beyond 32 bits (only a corrupted
// frame gives one) is held at the int limit rather than overflowing.
int combined(int high, int low)
{
    // Widening high before the multiplication keeps the product exact: 1 and 44 give 300, while
    // 10000000 and 0 would give 2560000000 and are held at 2147483647.
    return int(std::clamp<qint64>(qint64(high) * 256 + low, INT_MIN, INT_MAX));
}

// Values read in (high, low) pairs: high * 256 + low, or 0 when both are 255; an odd
// last value is dropped.
QList<int> pairedValues(const QList<int> &values)
{
    QList<int> result;
    // For example {1, 44, 255, 255, 7} gives {300, 0}, because the 7 has no partner.
    for (int i = 0; i + 1 < values.size(); i += 2) {
        const int high = values.at(i);
        const int low = values.at(i + 1);
        // Both halves must be 255 to count as missing; 0 and 255 stay a reading of 255.
        if (high == LoadManagementMessage::INVALID_VALUE1 &&
            low == LoadManagementMessage::INVALID_VALUE1)
            result.append(0);
        else
            result.append(combined(high, low));
    }
    return result;
}

// Asks for the value of a dimension, so no command is set; the values narrow the request, such as
// the year and month of a total.
Message request(const QString &where, QuorinEnums::DimensionType dimension,
                const QList<int> &values = {}, int count = 0)
{
    return Message(QuorinEnums::MessageDimensionRequest, QuorinEnums::SystemLoadManagement, where,
                   QuorinEnums::CommandNone, dimension, values, count);
}

// Counterpart of request(): the command says what is wanted and the values are its arguments, so
// the dimension is left empty.
Message command(const QString &where, QuorinEnums::CommandType command,
                const QList<int> &values = {})
{
    return Message(QuorinEnums::MessageStandard, QuorinEnums::SystemLoadManagement, where, command,
                   QuorinEnums::DimensionNone, values, 0);
}

} // namespace

LoadManagementMessage::LoadManagementMessage()
{
    setDefaults();
}

LoadManagementMessage::LoadManagementMessage(const LoadManagementMessage &other)
    : AbstractUserMessage(other)
{
    setDefaults();
    copyFrom(other);
}

LoadManagementMessage::~LoadManagementMessage()
{
    clearPartialMessages();
}

LoadManagementMessage &LoadManagementMessage::operator=(const LoadManagementMessage &other)
{
    if (this != &other) {
        AbstractUserMessage::operator=(other);
        // Releases the parts held so far before taking clones of the new ones.
        copyFrom(other);
    }
    return *this;
}

// The number, flag and type members have no initializer in the header, so each must be set here;
// the lists start empty on their own. A new answer field also belongs in copyAnswer() and, if
// frames carry it, in translatePartialMessages().
void LoadManagementMessage::setDefaults()
{
    m_maxPartialMessagesCount = 0;
    m_partialMessageArrived = false;
    m_energyType = 0;
    m_messageType = LoadMessageNone;
    m_year = 0;
    m_month = 0;
    m_day = 0;
    m_hour = 0;
    m_minute = 0;
    m_autoUpdateTime = 0;
    m_counterNumber = 0;
    // A parsed actuator status holds 1 for yes and 2 for no, so 0 means that no status frame has
    // set the field.
    m_actuatorEnabled = 0;
    m_actuatorForced = 0;
    m_actuatorFlag3 = 0;
    m_actuatorFlag4 = 0;
    m_actuatorFlag5 = 0;
    m_actuatorFlag6 = 0;
}

// Copies what the answer says, but not its parts or progress; copyFrom() handles those together
// with validity and WHERE.
void LoadManagementMessage::copyAnswer(const LoadManagementMessage &other)
{
    m_energyType = other.m_energyType;
    m_messageType = other.m_messageType;
    m_values = other.m_values;
    m_year = other.m_year;
    m_month = other.m_month;
    m_day = other.m_day;
    m_hour = other.m_hour;
    m_minute = other.m_minute;
    m_autoUpdateTime = other.m_autoUpdateTime;
    m_counterNumber = other.m_counterNumber;
    m_actuatorEnabled = other.m_actuatorEnabled;
    m_actuatorForced = other.m_actuatorForced;
    m_actuatorFlag3 = other.m_actuatorFlag3;
    m_actuatorFlag4 = other.m_actuatorFlag4;
    m_actuatorFlag5 = other.m_actuatorFlag5;
    m_actuatorFlag6 = other.m_actuatorFlag6;
}

void LoadManagementMessage::copyFrom(const LoadManagementMessage &other)
{
    // Without this check a self-copy would delete the parts and then loop over the emptied list,
    // losing them.
    if (this == &other)
        return;
    m_isValid = other.m_isValid;
    m_where = other.m_where;
    clearPartialMessages();
    // Each part is cloned because both answers delete their own parts; shared pointers would be
    // freed twice.
    for (const LoadManagementPartialMessage *part : other.m_partialMessages)
        m_partialMessages.append(new LoadManagementPartialMessage(*part));
    m_maxPartialMessagesCount = other.m_maxPartialMessagesCount;
    m_partialMessageArrived = other.m_partialMessageArrived;
    copyAnswer(other);
}

// Only the parts go: the maximum and the arrived flag keep their values.
void LoadManagementMessage::clearPartialMessages()
{
    qDeleteAll(m_partialMessages);
    m_partialMessages.clear();
}

QString LoadManagementMessage::getAddressString(const Address &address, Address::Direction) const
{
    return loadManagementAddressString(address);
}

// These numbers decide when receiveMessage() closes an answer. For the old forms
// translatePartialMessages() also picks parts by fixed position, so a changed count must be
// matched there.
QHash<QuorinEnums::DimensionType, int> LoadManagementMessage::messagesCount()
{
    static const QHash<QuorinEnums::DimensionType, int> counts = {
            {QuorinEnums::DimensionLoadDayPerHour, 25},
            {QuorinEnums::DimensionLoadMonthPerHour, 25},
            {QuorinEnums::DimensionLoadMonthPerDay, 31},
            {QuorinEnums::DimensionLoadMonthPerDayPrev, 31},
            {QuorinEnums::DimensionLoad_OLD_MonthPerDay, 25},
            {QuorinEnums::DimensionLoad_OLD_MonthPerHour, 19},
            {QuorinEnums::DimensionLoad_OLD_DayPerHour, 10},
    };
    return counts;
}

int LoadManagementMessage::messagesCountFor(QuorinEnums::DimensionType dimension)
{
    return messagesCount().value(dimension, 1);
}

// Several dimensions share one kind, so the result no longer tells an old-form or Prev series from
// the current one. LoadManagementPartialMessage::parseMessage() assigns the same kinds on its own;
// keep both in step when adding a dimension.
LoadManagementMessage::LoadMessageType
LoadManagementMessage::dimensionTypeToMessageType(QuorinEnums::DimensionType dimension)
{
    switch (dimension) {
    case QuorinEnums::DimensionLoadStartAutoUpdate:
        return LoadMessageAutoUpdate;
    case QuorinEnums::DimensionLoadEnergyInstantData:
    case QuorinEnums::DimensionLoadGasInstantData:
    case QuorinEnums::DimensionLoadHeatInstantData:
    case QuorinEnums::DimensionLoadWaterInstantData:
        return LoadMessageInstantData;
    case QuorinEnums::DimensionLoadCurrentDayTotal:
        return LoadMessageCurrentDayTotal;
    case QuorinEnums::DimensionLoadCurrentMonthTotal:
        return LoadMessageCurrentMonthTotal;
    case QuorinEnums::DimensionLoadMonthTotal:
        return LoadMessageMonthTotal;
    case QuorinEnums::DimensionLoadMonthPerDay:
    case QuorinEnums::DimensionLoadMonthPerDayPrev:
    case QuorinEnums::DimensionLoad_OLD_MonthPerDay:
        return LoadMessageMonthPerDay;
    case QuorinEnums::DimensionLoadMonthPerHour:
    case QuorinEnums::DimensionLoad_OLD_MonthPerHour:
        return LoadMessageMonthPerHour;
    case QuorinEnums::DimensionLoadDayPerHour:
    case QuorinEnums::DimensionLoad_OLD_DayPerHour:
        return LoadMessageDayPerHour;
    case QuorinEnums::DimensionLoadActuatorStatus:
        return LoadMessageActuatorStatus;
    case QuorinEnums::DimensionLoadAskCounters:
        return LoadMessageCounters;
    default:
        return LoadMessageNone;
    }
}

LoadManagementMessage *LoadManagementMessage::getMessageFor(const Key &key)
{
    // operator[] inserts a null entry for a new key, and the reference lets the new answer be
    // written straight into the table. Merely calling this creates an answer, so use
    // hasPendingMessage() to look without adding one.
    LoadManagementMessage *&answer = s_messages[key];
    if (!answer)
        answer = new LoadManagementMessage();
    return answer;
}

void LoadManagementMessage::addPartialMessage(const Message &message)
{
    m_partialMessages.append(new LoadManagementPartialMessage(message));
}

LoadManagementMessage LoadManagementMessage::receiveMessage(const Message &message)
{
    const Key key(message.where(), message.dimension());
    LoadManagementMessage *answer = getMessageFor(key);
    answer->addPartialMessage(message);
    const int max = messagesCountFor(message.dimension());
    // Stored in the answer so that hasPendingMessage() can compare the two counts without going
    // back to the table of frame numbers.
    answer->setMaxPartialMessagesCount(max);
    answer->markPartialMessageArrived();
    // For DimensionLoadDayPerHour frames 1 to 24 return here and the 25th goes on; a dimension
    // without a fixed count goes on with its first frame. The copy returned here clones the parts
    // gathered so far.
    if (answer->partialMessagesCount() < max)
        return *answer;
    // Taken out of the table first, so the next frame with this key starts a new answer and the
    // pointer deleted below does not stay in the table.
    s_messages.remove(key);
    answer->translatePartialMessages(message.dimension());
    // The copy has its own clones of the parts, so it survives the deletion of the original.
    LoadManagementMessage result(*answer);
    delete answer;
    return result;
}

bool LoadManagementMessage::hasPendingMessage(const QString &where,
                                              QuorinEnums::DimensionType dimension)
{
    // value() gives null for an unknown key and, unlike getMessageFor(), adds no entry.
    const LoadManagementMessage *answer = s_messages.value(Key(where, dimension));
    return answer && answer->partialMessagesCount() < answer->maxPartialMessagesCount();
}

void LoadManagementMessage::clearPendingMessage(const QString &where,
                                                QuorinEnums::DimensionType dimension)
{
    // take() gives null for an unknown key and deleting null does nothing, so this may be called
    // when nothing is pending.
    delete s_messages.take(Key(where, dimension));
}

// Turns the parts into the answer's fields. The header fields and the validity come from the first
// part; dimensions the switch does not handle keep that part's values too, which suits one-frame
// answers. The parts are kept, so calling this again gives the same result.
void LoadManagementMessage::translatePartialMessages(QuorinEnums::DimensionType dimension)
{
    m_values.clear();
    // With no part there is nothing to describe: the answer becomes invalid and its other fields
    // keep what they held.
    if (m_partialMessages.isEmpty()) {
        m_isValid = false;
        return;
    }
    const LoadManagementPartialMessage &first = *m_partialMessages.first();
    m_isValid = first.m_isValid;
    m_where = first.m_where;
    m_energyType = first.m_energyType;
    m_messageType = first.m_messageType;
    m_year = first.m_year;
    m_month = first.m_month;
    m_day = first.m_day;
    m_hour = first.m_hour;
    m_minute = first.m_minute;
    m_autoUpdateTime = first.m_autoUpdateTime;
    m_counterNumber = first.m_counterNumber;
    m_actuatorEnabled = first.m_actuatorEnabled;
    m_actuatorForced = first.m_actuatorForced;
    m_actuatorFlag3 = first.m_actuatorFlag3;
    m_actuatorFlag4 = first.m_actuatorFlag4;
    m_actuatorFlag5 = first.m_actuatorFlag5;
    m_actuatorFlag6 = first.m_actuatorFlag6;
    m_values = first.m_values;

    auto partValues = [this](int part) -> const QList<int> & {
        return m_partialMessages.at(part)->m_values;
    };
    // Both ends are included, and the range stops at the last part present, so a shorter answer
    // gives fewer values instead of an access out of range.
    auto joinedValues = [this, &partValues](int from, int to) {
        QList<int> joined;
        for (int part = from; part <= to && part < m_partialMessages.size(); ++part)
            joined += partValues(part);
        return joined;
    };

    switch (dimension) {
    case QuorinEnums::DimensionLoadDayPerHour:
    case QuorinEnums::DimensionLoadMonthPerHour:
        m_values = joinedValues(0, int(m_partialMessages.size()) - 1);
        // The first part's hour belongs to one reading only, while the list now covers the whole
        // series.
        m_hour = 0;
        break;
    case QuorinEnums::DimensionLoadMonthPerDay:
    case QuorinEnums::DimensionLoadMonthPerDayPrev:
        m_values = joinedValues(0, int(m_partialMessages.size()) - 1);
        // Cleared for the same reason as the hour above; the month and the year mark still hold
        // for the series.
        m_day = 0;
        break;
    case QuorinEnums::DimensionLoad_OLD_DayPerHour: {
        // Fixed positions: an answer whose parts are too short is not made up.
        if (m_partialMessages.size() < 10 || partValues(0).size() < 2 || partValues(8).size() < 3 ||
            partValues(9).isEmpty()) {
            m_values.clear();
            m_isValid = false;
            break;
        }
        QList<int> values;
        // Part 0 gives only its second value, parts 1 to 7 give all of theirs, and the last
        // reading is split over parts 8 and 9. With three values in each of parts 1 to 7 the list
        // holds 1 + 21 + 3 = 25 readings.
        values.append(partValues(0).at(1));
        values += joinedValues(1, 7);
        values.append(partValues(8).at(0));
        values.append(partValues(8).at(1));
        // The high half is the third value of part 8 and the low half the first of part 9: 2 and
        // 10 give 522.
        values.append(combined(partValues(8).at(2), partValues(9).at(0)));
        // Runs after the halves are combined, so a split reading with 255 in both, which comes to
        // 65535, also becomes 0.
        for (int &value : values) {
            if (value == INVALID_VALUE1 || value == INVALID_VALUE2)
                value = 0;
        }
        m_values = values;
        m_hour = 0;
        break;
    }
    case QuorinEnums::DimensionLoad_OLD_MonthPerHour:
        // Of the 19 parts, part 0 and parts 17 and 18 add no values. Joining comes before pairing
        // so that a pair can start in one part and end in the next: a part ending in 1 followed by
        // one starting with 44 gives 300.
        m_values = pairedValues(joinedValues(1, 16));
        m_hour = 0;
        break;
    case QuorinEnums::DimensionLoad_OLD_MonthPerDay:
        // Here part 0 does count, and parts 21 to 24 of the 25 are left out.
        m_values = pairedValues(joinedValues(0, 20));
        m_day = 0;
        break;
    default:
        break;
    }
}

// The values go in the order in which the partial message reads them: the energy type, then the
// update time.
Message LoadManagementMessage::createStartAutoUpdateMessage(
        const QString &where, Utilities::Devices::DeviceEnums::EnergyType type, int value)
{
    return Message(QuorinEnums::MessageDimensionValue, QuorinEnums::SystemLoadManagement, where,
                   QuorinEnums::CommandNone, QuorinEnums::DimensionLoadStartAutoUpdate,
                   {int(type), value}, 1);
}

Message
LoadManagementMessage::createStopAutoUpdateMessage(const QString &where,
                                                   Utilities::Devices::DeviceEnums::EnergyType type)
{
    // Stopping has no command of its own; it is a start with the value 0.
    return createStartAutoUpdateMessage(where, type, 0);
}

Message LoadManagementMessage::createInstantEnergyMessage(const QString &where)
{
    return request(where, QuorinEnums::DimensionLoadEnergyInstantData);
}

Message LoadManagementMessage::createInstantGasMessage(const QString &where)
{
    return request(where, QuorinEnums::DimensionLoadGasInstantData);
}

Message LoadManagementMessage::createInstantHeatMessage(const QString &where)
{
    return request(where, QuorinEnums::DimensionLoadHeatInstantData);
}

Message LoadManagementMessage::createInstantWaterMessage(const QString &where)
{
    return request(where, QuorinEnums::DimensionLoadWaterInstantData);
}

Message LoadManagementMessage::createCurrentDayTotalMessage(const QString &where)
{
    return request(where, QuorinEnums::DimensionLoadCurrentDayTotal);
}

Message LoadManagementMessage::createCurrentMonthTotalMessage(const QString &where)
{
    return request(where, QuorinEnums::DimensionLoadCurrentMonthTotal);
}

Message LoadManagementMessage::createMonthTotalMessage(const QString &where, int year, int month)
{
    Message message = request(where, QuorinEnums::DimensionLoadMonthTotal, {year, month}, 2);
    // Parameter 0 is the year, the only one given a minimum width.
    message.setParameterMinWidth(0, 2);
    return message;
}

// Both forms take the same arguments, month before day; old only changes the command.
Message LoadManagementMessage::createDayPerHourMessage(const QString &where, int month, int day,
                                                       bool old)
{
    return command(where,
                   old ? QuorinEnums::CommandLoad_OLD_DayPerHour
                       : QuorinEnums::CommandLoadDayPerHour,
                   {month, day});
}

Message LoadManagementMessage::createMonthPerHourMessage(const QString &where, int month, bool old)
{
    return command(where,
                   old ? QuorinEnums::CommandLoad_OLD_MonthPerHour
                       : QuorinEnums::CommandLoadMonthPerHour,
                   {month});
}

Message LoadManagementMessage::createMonthPerDayMessage(const QString &where, int month, bool old)
{
    return command(where,
                   old ? QuorinEnums::CommandLoad_OLD_MonthPerDay
                       : QuorinEnums::CommandLoadMonthPerDay,
                   {month});
}

// Unlike the series above, this one has a single form, so there is no old variant to choose.
Message LoadManagementMessage::createMonthPerDayPrevMessage(const QString &where, int month)
{
    return command(where, QuorinEnums::CommandLoadMonthPerDayPrev, {month});
}

Message LoadManagementMessage::createActuatorStatusMessage(const QString &where)
{
    return request(where, QuorinEnums::DimensionLoadActuatorStatus);
}

Message LoadManagementMessage::createForceActuatorMessage(const QString &where, bool force)
{
    // Each direction has its own command, so no value is sent; false ends the forcing.
    return command(where,
                   force ? QuorinEnums::CommandLoadForceActuator
                         : QuorinEnums::CommandLoadEndForceActuator);
}

Message LoadManagementMessage::createAskCountersMessage(const QString &where, int counter)
{
    return request(where, QuorinEnums::DimensionLoadAskCounters, {counter}, 1);
}

Message LoadManagementMessage::createResetCountersMessage(const QString &where, int counter)
{
    // Resetting is a command, unlike reading, so the counter number travels as a command argument
    // and not in a dimension request.
    return command(where, QuorinEnums::CommandLoadResetCounters, {counter});
}

} // namespace UserMessages
} // namespace QuorinDriver
} // namespace Kelvora
