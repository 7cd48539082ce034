/*
 * Turns the text of a frame into typed fields and typed fields back into text. The text
 * constructors complete the end mark, then parseMessage cuts the body at "*" into views and hands
 * them to one of four parsers; a text that none of them accepts keeps its text but has the type
 * MessageError. The field constructor goes the other way: it stores the values and lets
 * commandText write m_text. The setters for minimum widths rewrite m_text as well, since text and
 * fields must stay in step. The create functions in the last part forward to the message classes
 * of the single systems.
 */
#include "driver/Message.h"

#include "driver/UserMessages/AutomationMessage.h"
#include "driver/UserMessages/CenMessage.h"
#include "driver/UserMessages/CenPlusMessage.h"
#include "driver/UserMessages/InterfaceDeviceMessage.h"
#include "driver/UserMessages/LightSensorMessage.h"
#include "driver/UserMessages/LightsMessage.h"
#include "driver/UserMessages/LoadManagementMessage.h"
#include "driver/UserMessages/PresenceSensorMessage.h"
#include "driver/UserMessages/ScenarioMessage.h"
#include "driver/UserMessages/ScenarioPlusMessage.h"
#include "driver/UserMessages/TemperatureMessage.h"

#include <climits>

namespace Kelvora {
namespace QuorinDriver {

// These strings are set during static initialisation, whose order across source files is not
// fixed. A static object elsewhere that builds a Message at start-up cannot rely on them.
const QString Message::MSG_START = QStringLiteral("*");
const QString Message::MSG_END = QStringLiteral("##");
const QString Message::MSG_TAG_DELIMITER = QStringLiteral("*");
const QString Message::MSG_SUB_DELIMITER = QStringLiteral("#");
const QString Message::MSG_ACK = QStringLiteral("*#*1##");
const QString Message::MSG_NACK = QStringLiteral("*#*0##");
const QString Message::MSG_BEGIN_ACTION_SOCKET = QStringLiteral("*99*0##");
const QString Message::MSG_BEGIN_MONITOR_SOCKET = QStringLiteral("*99*1##");
const QString Message::MSG_BEGIN_NOTIFY_SOCKET = QStringLiteral("*99*11##");
const QString Message::MSG_BEGIN_SCENARIO_SOCKET = QStringLiteral("*99*9##");
const int Message::SYSTEM_FACTOR = 100000;
const Message Message::Empty;

namespace {

// Equal to Message::SYSTEM_FACTOR, so the two must change together. It gives kMaxWho = 21474 - 1 =
// 21473: the highest code is then 21473 * 100000 + 99999 = 2147399999, while WHO 21474 with the
// number 99999 would no longer fit in an int.
constexpr int kSystemFactor = 100000;
// The largest WHO whose codes still fit in 32 bits.
constexpr qint64 kMaxWho = INT_MAX / kSystemFactor - 1;

// A WHO, WHAT or dimension number: a non-empty run of decimal digits. The codes are
// WHO * 100000 + number, so a WHAT or dimension number must stay below the factor and
// the WHO small enough for the code to fit in 32 bits; anything else is no frame.
bool readNumber(QStringView text, qint64 max, int *value)
{
    // With at most nine digits the sum stays below 1000000000, so the loop needs no overflow test.
    // Leading zeros count as digits: a "1" behind nine zeros is refused.
    if (text.isEmpty() || text.size() > 9)
        return false;
    qint64 result = 0;
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u < u'0' || u > u'9')
            return false;
        result = result * 10 + (u - u'0');
    }
    // The output is written on success alone; after a refusal the caller's variable still has its
    // old value.
    if (result > max)
        return false;
    *value = int(result);
    return true;
}

// Accepts 0 to 21473.
bool readWho(QStringView text, int *who)
{
    return readNumber(text, kMaxWho, who);
}

// Accepts 0 to 99999. A larger number would run into the codes of the next system: WHO 1 with
// 100000 would give 200000, which is WHO 2 with the number 0.
bool readCode(QStringView text, int *code)
{
    return readNumber(text, kSystemFactor - 1, code);
}

// The value of one parameter text: none for an empty or non-numeric text, a present 0
// for a number that only fits in 64 bits.
Utilities::Value<int> parameterValue(const QString &text)
{
    if (text.isEmpty())
        return Utilities::Value<int>();
    // Plain digits that surely fit in 32 bits need no conversion call.
    if (text.size() <= 9) {
        int value = 0;
        bool digits = true;
        for (QChar c : text) {
            const char16_t u = c.unicode();
            if (u < u'0' || u > u'9') {
                digits = false;
                break;
            }
            value = value * 10 + (u - u'0');
        }
        if (digits)
            return Utilities::Value<int>(value);
    }
    // Reached by texts with a sign or another non-digit and by those of ten or more characters:
    // "-5" gives -5, and "2147483647" still fits here.
    bool ok = false;
    const int value = text.toInt(&ok);
    if (ok)
        return Utilities::Value<int>(value);
    // Just the success of this conversion counts, the wide value is dropped: "3000000000" gives a
    // set 0, while "99999999999999999999" fails here too and gives an unset value.
    const qint64 wide = text.toLongLong(&ok);
    Q_UNUSED(wide)
    if (ok)
        return Utilities::Value<int>(0);
    return Utilities::Value<int>();
}

// Appends a decimal number, left-padded with zeros to the width (after a minus sign).
void appendNumber(QString &text, qint64 value, int width)
{
    // Filled from the end towards the front, because the division yields the last digit first. The
    // largest magnitude of a qint64 has 19 digits, so 24 places suffice.
    char digits[24];
    int count = 0;
    const bool negative = value < 0;
    // The subtraction is done unsigned, because negating the smallest qint64 as a signed number
    // would overflow.
    quint64 magnitude = negative ? quint64(0) - quint64(value) : quint64(value);
    // The body runs once even for 0, which is therefore written as "0" and not as an empty text.
    do {
        digits[sizeof(digits) - 1 - count++] = char('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0 && count < int(sizeof(digits)));
    // The sign takes one place of the width: -5 at width 3 becomes "-05", and 7 becomes "007". A
    // number longer than the width is written in full.
    if (negative) {
        text += u'-';
        --width;
    }
    for (int i = count; i < width; ++i)
        text += u'0';
    text += QLatin1StringView(digits + sizeof(digits) - count, count);
}

// Short numeric texts ("0" to "9", "00" to "99" and "000" to "999") are most of the WHERE
// and parameter texts of a frame. They are handed out as texts over one constant table: copying and
// releasing them then costs no allocation and no reference counting. Every entry is
// followed by a NUL, like the data of any other text.
struct ShortTextTable
{
    // Each row has one element more than its digits, for the closing NUL.
    char16_t one[10][2];
    char16_t two[100][3];
    char16_t three[1000][4];
};

constexpr ShortTextTable makeShortTextTable()
{
    // The braces set the whole table to zero. The loops leave the last element of each row alone,
    // and that zero is the NUL behind the digits.
    ShortTextTable table{};
    for (int i = 0; i < 10; ++i)
        table.one[i][0] = char16_t(u'0' + i);
    for (int i = 0; i < 100; ++i) {
        table.two[i][0] = char16_t(u'0' + i / 10);
        table.two[i][1] = char16_t(u'0' + i % 10);
    }
    // The row number is the value of the digits: row 42 holds "042".
    for (int i = 0; i < 1000; ++i) {
        table.three[i][0] = char16_t(u'0' + i / 100);
        table.three[i][1] = char16_t(u'0' + i / 10 % 10);
        table.three[i][2] = char16_t(u'0' + i % 10);
    }
    return table;
}

// Must live as long as the program, because the strings from fieldText point into it and may be
// kept in any Message.
constexpr ShortTextTable s_shortTexts = makeShortTextTable();

bool isDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

// Makes a string that no longer depends on the view, so parsers can store it after the frame text
// has gone. Texts of one to three plain digits come from the table, others are copied.
QString fieldText(QStringView view)
{
    const qsizetype size = view.size();
    if (size == 0 || size > 3)
        return view.toString();
    int index = 0;
    for (QChar c : view) {
        if (!isDigit(c.unicode()))
            return view.toString();
        index = index * 10 + (c.unicode() - u'0');
    }
    // The size picks the table, so leading zeros survive: "7", "07" and "007" all have the index 7
    // but give three different texts.
    const char16_t *text = size == 1 ? s_shortTexts.one[index]
            : size == 2              ? s_shortTexts.two[index]
                                     : s_shortTexts.three[index];
    // fromRawData takes the pointer without copying. A string that is changed later first gets
    // memory of its own, so the table itself is not written to.
    return QString::fromRawData(reinterpret_cast<const QChar *>(text), size);
}

// Where a character first occurs in a short field, or -1.
qsizetype indexOfChar(QStringView text, char16_t c)
{
    const QChar *chars = text.data();
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        if (chars[i].unicode() == c)
            return i;
    }
    return -1;
}

// Appends the "#"-separated parts of a field, empty parts dropped.
void appendSubFields(QStringView field, QStringList *parameters)
{
    qsizetype start = 0;
    const qsizetype size = field.size();
    // The round with i == size closes the last part as if another "#" followed. In "#1##2" the
    // parts "1" and "2" are appended, and the empty ones before and between them are dropped.
    for (qsizetype i = 0; i <= size; ++i) {
        if (i == size || field[i] == u'#') {
            if (i > start)
                parameters->append(fieldText(field.mid(start, i - start)));
            start = i + 1;
        }
    }
}

// The first non-empty "#"-part of a field and where the rest begins; false when none.
bool firstSubField(QStringView field, QStringView *first, qsizetype *restStart)
{
    // For "#12#3" the first part is "12" and the rest starts at 3, on the "#" before the "3". When
    // there is no part, both outputs stay untouched.
    const qsizetype size = field.size();
    qsizetype i = 0;
    while (i < size && field[i] == u'#')
        ++i;
    if (i == size)
        return false;
    qsizetype end = i;
    while (end < size && field[end] != u'#')
        ++end;
    *first = field.mid(i, end - i);
    *restStart = end;
    return true;
}

} // namespace

Message::Message() = default;

Message::Message(const QString &text) : Message(text, PriorityHigh) { }

// The validity flag is set whatever the text holds; a text that is no frame shows by its type,
// MessageError.
Message::Message(const QString &text, Priority priority)
    : m_isNull(false), m_isValid(true), m_text(beautifyMessage(text)), m_priority(priority)
{
    // Parses m_text and not the argument, because the parser turns down a text without the
    // completed "##".
    parseMessage(m_text);
}

Message::Message(QuorinEnums::MessageType type, QuorinEnums::SystemType who, const QString &where,
                 QuorinEnums::CommandType command, QuorinEnums::DimensionType dimension,
                 const QList<int> &parameters, int dimensionParameterCount)
    : m_where(where)
    , m_messageType(type)
    , m_who(who)
    , m_command(command)
    , m_dimension(dimension)
    , m_isNull(false)
    , m_isValid(true)
    , m_dimensionParameterCount(dimensionParameterCount)
{
    // A negative value stands for an omitted parameter. It is stored as an empty text and later
    // written as nothing behind its separator: 1, -1, 3 after a dimension become "*1**3".
    m_parameters.reserve(parameters.size());
    for (int value : parameters)
        m_parameters.append(value < 0 ? QString() : QString::number(value));
    // Comes last, because commandText reads the parameters filled in above.
    m_text = commandText();
}

Message::~Message() = default;

// Trims the text and completes its end mark: "*1*1*12" and "*1*1*12#" both become "*1*1*12##". An
// empty text becomes "##", which parseMessage then refuses for its length.
QString Message::beautifyMessage(const QString &text)
{
    // Frames from a gateway carry no white space: the trimming copy is rarely needed.
    const bool blank = !text.isEmpty() && (text.front().isSpace() || text.back().isSpace());
    QString result = blank ? text.trimmed() : text;
    const qsizetype size = result.size();
    if (size >= 2 && result.at(size - 1) == u'#' && result.at(size - 2) == u'#')
        return result;
    if (size >= 1 && result.at(size - 1) == u'#')
        return result + u'#';
    return result + MSG_END;
}

// Puts the parsed fields into the state of an unreadable frame. The text, the flags, the priority
// and the minimum widths are left as they are.
void Message::resetFields()
{
    m_where.clear();
    m_messageType = QuorinEnums::MessageError;
    m_who = QuorinEnums::SystemNone;
    m_command = QuorinEnums::CommandNone;
    m_dimension = QuorinEnums::DimensionNone;
    m_parameters.clear();
    m_dimensionParameterCount = 0;
}

// Sets the fields from a text that already has its end mark. Each early return leaves
// MessageError, except where a type was set just before it.
void Message::parseMessage(const QString &text)
{
    resetFields();
    const qsizetype size = text.size();
    // ACK and NACK both have six characters, so length and two characters decide whether a full
    // comparison is worthwhile. They must be handled first: further down, "*#*1##" would look like
    // a status request with an empty WHO and be refused.
    if (size == 6 && text.at(1) == u'#' && text.at(2) == u'*') {
        if (text == MSG_ACK) {
            m_messageType = QuorinEnums::MessageAck;
            return;
        }
        if (text == MSG_NACK) {
            m_messageType = QuorinEnums::MessageNack;
            return;
        }
    }
    if (size < 4 || text.at(0) != u'*' || text.at(size - 1) != u'#' || text.at(size - 2) != u'#')
        return;
    // Takes off the leading "*" and the closing "##": "*1*1*12##" leaves "1*1*12".
    const QStringView body = QStringView(text).mid(1, text.size() - 3);

    // A frame needs content beyond its first character: "*1##" and "*1**##" are no frames.
    qsizetype last = body.size() - 1;
    // A body of separators alone leaves last at -1. It passes the next test and is refused further
    // down, where its fields are counted and read.
    while (last >= 0 && body[last] == u'*')
        --last;
    if (last == 0)
        return;

    // One pass over the body cuts the fields and counts the sub-field separators.
    Fields fields;
    // The fields are views into text, so text must not change until the parsers have copied what
    // they keep.
    qsizetype start = 0;
    qsizetype hashes = 0;
    const QChar *chars = body.data();
    const qsizetype bodySize = body.size();
    for (qsizetype i = 0; i < bodySize; ++i) {
        const char16_t c = chars[i].unicode();
        if (c == u'*') {
            // Two separators in a row give an empty field, which keeps the later fields in their
            // places.
            fields.append(body.mid(start, i - start));
            start = i + 1;
        } else if (c == u'#') {
            ++hashes;
        }
    }
    // The last field has no "*" behind it and is added here, so n separators give n + 1 fields.
    fields.append(body.mid(start));

    // The password test comes first: "*19##" is a challenge with the digits "9". A text
    // with a field separator after its first character never reads as a number.
    bool isNumber = false;
    // The number test skips the first character of the body, whatever it is: "*#12345##" has the
    // body "#12345" and gives "12345". Two fields with an empty first one come from a text such as
    // "**12##", where the skipped character is the separator.
    if (fields.size() == 1 || (fields.size() == 2 && fields[0].isEmpty())) {
        const qint64 challenge = body.mid(1).toLongLong(&isNumber);
        Q_UNUSED(challenge)
    }
    if (isNumber) {
        m_messageType = QuorinEnums::MessagePassword;
        // The digits are kept as text in the WHERE, since a number would lose leading zeros:
        // "*#00123##" leaves "00123".
        m_where = body.mid(1).toString();
        return;
    }
    if (fields.size() < 2)
        return;

    // Room for every parameter at once: at most one per separator.
    const qsizetype separators = hashes + fields.size();
    // Three of the separators counted belong to WHO, WHERE and the WHAT or dimension itself.
    // "*1*1#5#6*12##" has 3 fields and 2 "#", which makes 5 - 3 = 2 places for "5" and "6".
    if (separators > 4)
        m_parameters.reserve(separators - 3);

    bool parsed = false;
    // A "#" before the WHO sets requests and values apart from commands: "*#1*12##" is a status
    // request, "*#4*1*7##" a dimension request and "*#4*1*#14*210##" a dimension value. fields[2]
    // exists in the later branches, because fewer than two fields have returned above and exactly
    // two are a status request.
    if (fields[0].startsWith(u'#')) {
        if (fields.size() == 2)
            parsed = parseStatusRequestMessage(fields);
        else if (fields[2].startsWith(u'#'))
            parsed = parseDimensionValueMessage(fields);
        else
            parsed = parseDimensionRequestMessage(fields);
    } else if (fields.size() <= 3) {
        parsed = parseStandardMessage(fields);
    }
    // Keeps the rule that a refused frame shows no partly read fields, whatever a parser had set
    // before it gave up.
    if (!parsed)
        resetFields();
}

// Reads WHO, WHAT with its parameters, and WHERE. The numbers are checked before a member is set,
// so a refusal changes nothing.
bool Message::parseStandardMessage(const Fields &fields)
{
    // parseMessage also passes two fields, as for "*1*1##", and those are refused here.
    if (fields.size() < 3)
        return false;
    int who = 0;
    if (!readWho(fields[0], &who))
        return false;
    const QStringView commandField = fields[1];
    qsizetype end = indexOfChar(commandField, u'#');
    if (end < 0)
        end = commandField.size();
    int what = 0;
    if (!readCode(commandField.left(end), &what))
        return false;
    // The remaining "#"-parts are the parameters, empty ones kept.
    qsizetype start = end + 1;
    // Runs up to the size so that the last part is closed too: "1#5#" gives the WHAT 1 and the
    // parameters "5" and "". Without a "#", end equals the size and there are no rounds.
    for (qsizetype i = start; i <= commandField.size() && end < commandField.size(); ++i) {
        if (i == commandField.size() || commandField[i] == u'#') {
            m_parameters.append(fieldText(commandField.mid(start, i - start)));
            start = i + 1;
        }
    }
    m_messageType = QuorinEnums::MessageStandard;
    m_who = QuorinEnums::SystemType(who);
    // The WHO is part of the code, so the same WHAT in two systems stays distinct: WHO 2 with WHAT
    // 1 is 200001. appendCommandTypeText takes it off again.
    m_command = QuorinEnums::CommandType(who * kSystemFactor + what);
    m_where = fieldText(fields[2]);
    return true;
}

bool Message::parseStatusRequestMessage(const Fields &fields)
{
    int who = 0;
    // mid(1) drops the "#" before the WHO without looking at it. parseMessage has tested it;
    // whoever passes a QStringList must put it there.
    if (!readWho(fields[0].mid(1), &who))
        return false;
    m_messageType = QuorinEnums::MessageStatusRequest;
    m_who = QuorinEnums::SystemType(who);
    m_where = fieldText(fields[1]);
    return true;
}

// Reads a request such as "*#4*1*7#1#2##": dimension 400007 with the parameters "1" and "2", both
// counted as belonging to the dimension.
bool Message::parseDimensionRequestMessage(const Fields &fields)
{
    int who = 0;
    if (!readWho(fields[0].mid(1), &who))
        return false;
    QStringView first;
    qsizetype rest = 0;
    int dimension = 0;
    // The order matters: readCode uses the part that firstSubField has found, and is skipped when
    // there is none.
    if (!firstSubField(fields[2], &first, &rest) || !readCode(first, &dimension))
        return false;
    appendSubFields(fields[2].mid(rest), &m_parameters);
    // Remembers how many parameters were joined by "#". When the frame is written again,
    // appendDimensionText changes to "*" after that many.
    m_dimensionParameterCount = int(m_parameters.size());
    // A later field with a "#" is cut into its parts and loses the empty ones; a field without one
    // is kept even when empty.
    for (qsizetype i = 3; i < fields.size(); ++i) {
        if (indexOfChar(fields[i], u'#') >= 0)
            appendSubFields(fields[i], &m_parameters);
        else
            m_parameters.append(fieldText(fields[i]));
    }
    m_messageType = QuorinEnums::MessageDimensionRequest;
    m_who = QuorinEnums::SystemType(who);
    m_where = fieldText(fields[1]);
    m_dimension = QuorinEnums::DimensionType(who * kSystemFactor + dimension);
    return true;
}

bool Message::parseDimensionValueMessage(const Fields &fields)
{
    int who = 0;
    if (!readWho(fields[0].mid(1), &who))
        return false;
    QStringView first;
    qsizetype rest = 0;
    int dimension = 0;
    // mid(1) drops the "#" that marks a value, so rest counts from behind it and needs 1 added
    // below. For "#14#3" the first part is "14", rest is 2, and mid(3) gives "#3".
    if (!firstSubField(fields[2].mid(1), &first, &rest) || !readCode(first, &dimension))
        return false;
    appendSubFields(fields[2].mid(1 + rest), &m_parameters);
    // These fields are stored whole and empty ones are kept, so that later values do not move up:
    // "*10**3" gives "10", "" and "3".
    for (qsizetype i = 3; i < fields.size(); ++i)
        m_parameters.append(fieldText(fields[i]));
    m_messageType = QuorinEnums::MessageDimensionValue;
    m_who = QuorinEnums::SystemType(who);
    m_where = fieldText(fields[1]);
    m_dimension = QuorinEnums::DimensionType(who * kSystemFactor + dimension);
    return true;
}

// Shared path of the QStringList overloads: it resets the fields, checks the count that the parser
// relies on, and resets again after a refusal. The text is not touched.
bool Message::parseFields(const QStringList &fields, qsizetype minimum,
                          bool (Message::*parse)(const Fields &))
{
    resetFields();
    if (fields.size() < minimum)
        return false;
    Fields views;
    // The views borrow the strings of the list, which outlives the parser call.
    for (const QString &field : fields)
        views.append(QStringView(field));
    if ((this->*parse)(views))
        return true;
    resetFields();
    return false;
}

// The signature that parseFields asks for selects the Fields variant of the overloaded name, so
// this does not call itself. The same holds for the three overloads below.
bool Message::parseStandardMessage(const QStringList &fields)
{
    return parseFields(fields, 3, &Message::parseStandardMessage);
}

// Two fields are enough, because a status request has just WHO and WHERE.
bool Message::parseStatusRequestMessage(const QStringList &fields)
{
    return parseFields(fields, 2, &Message::parseStatusRequestMessage);
}

bool Message::parseDimensionRequestMessage(const QStringList &fields)
{
    return parseFields(fields, 3, &Message::parseDimensionRequestMessage);
}

bool Message::parseDimensionValueMessage(const QStringList &fields)
{
    return parseFields(fields, 3, &Message::parseDimensionValueMessage);
}

QString Message::messageTypeText() const
{
    // commandText tests the same three types and writes the "#" itself, so a new type with this
    // mark has to be added in both places.
    switch (m_messageType) {
    case QuorinEnums::MessageStatusRequest:
    case QuorinEnums::MessageDimensionRequest:
    case QuorinEnums::MessageDimensionValue:
        return MSG_SUB_DELIMITER;
    default:
        return QString();
    }
}

// Writes the numeric value and not the stored text: "007" comes out as "7" unless its minimum
// width is 3. A text without a numeric value writes nothing. The index must exist, since at() does
// no fallback.
void Message::appendParameterText(QString &text, int index) const
{
    const Utilities::Value<int> value = parameterValue(m_parameters.at(index));
    if (value.isSet())
        appendNumber(text, value.value(),
                     m_parameterMinWidths.isEmpty() ? 0 : m_parameterMinWidths.value(index, 0));
}

QString Message::commandTypeText() const
{
    QString text;
    appendCommandTypeText(text);
    return text;
}

void Message::appendCommandTypeText(QString &text) const
{
    // Takes the system part off the code: WHO 2 and 200001 give 200001 % 200000 = 1. For WHO 0 the
    // factor is 0, by which one cannot divide, and the code is already the WHAT. The product is
    // formed in 64 bits because it may exceed an int for a WHO given to the field constructor.
    const qint64 factor = qint64(m_who) * kSystemFactor;
    const qint64 what = factor != 0 ? qint64(m_command) % factor : qint64(m_command);
    appendNumber(text, what, m_commandMinWidth);
    for (int i = 0; i < m_parameters.size(); ++i) {
        text += u'#';
        appendParameterText(text, i);
    }
}

QString Message::dimensionText() const
{
    QString text;
    appendDimensionText(text);
    return text;
}

void Message::appendDimensionText(QString &text) const
{
    // A WHO 0 frame has no system part to take off its dimension.
    const qint64 factor = qint64(m_who) * kSystemFactor;
    const qint64 number = factor != 0 ? qint64(m_dimension) % factor : qint64(m_dimension);
    // This "#" is what parseMessage looks for at the start of the third field to tell a value from
    // a request.
    if (m_messageType == QuorinEnums::MessageDimensionValue)
        text += u'#';
    appendNumber(text, number, 0);
    for (int i = 0; i < m_parameters.size(); ++i) {
        // With the number 7, the parameters 1, 2, 3 and a count of 2, a request is written as
        // "7#1#2*3".
        text += i < m_dimensionParameterCount ? u'#' : u'*';
        appendParameterText(text, i);
    }
}

// Writes the frame from the fields: a standard message with WHO 1, command 100001 and WHERE "12"
// becomes "*1*1*12##". ACK and NACK have fixed texts and do not use the fields.
QString Message::commandText() const
{
    if (m_messageType == QuorinEnums::MessageAck)
        return MSG_ACK;
    if (m_messageType == QuorinEnums::MessageNack)
        return MSG_NACK;
    QString text;
    text.reserve(32 + m_where.size() + 8 * m_parameters.size());
    text += u'*';
    if (m_messageType == QuorinEnums::MessageStatusRequest ||
        m_messageType == QuorinEnums::MessageDimensionRequest ||
        m_messageType == QuorinEnums::MessageDimensionValue)
        text += u'#';
    appendNumber(text, m_who, 0);
    // A WHO 0 code of 0 is a real WHAT or dimension 0, not a missing one: leaving it out
    // would write a text that is no frame.
    const bool scenarioCode = m_who == QuorinEnums::SystemScenarios;
    if (m_command != QuorinEnums::CommandNone ||
        (scenarioCode && m_messageType == QuorinEnums::MessageStandard)) {
        text += u'*';
        appendCommandTypeText(text);
    }
    // The separator is written for an empty WHERE too, as in "*#13**0##". Without it the dimension
    // would move into the place of the WHERE.
    text += u'*';
    text += m_where;
    if (m_dimension != QuorinEnums::DimensionNone ||
        (scenarioCode &&
         (m_messageType == QuorinEnums::MessageDimensionRequest ||
          m_messageType == QuorinEnums::MessageDimensionValue))) {
        text += u'*';
        appendDimensionText(text);
    }
    text += MSG_END;
    return text;
}

// A parameter without a number becomes an unset value and is not skipped, so positions match those
// in the frame.
QList<Utilities::Value<int>> Message::parameters() const
{
    QList<Utilities::Value<int>> values;
    values.reserve(m_parameters.size());
    for (const QString &text : m_parameters)
        values.append(parameterValue(text));
    return values;
}

// A wrong index and a parameter without a number both give an unset value; isValidParameterIndex
// tells the two apart.
Utilities::Value<int> Message::parameter(int index) const
{
    if (index < 0 || index >= m_parameters.size())
        return Utilities::Value<int>();
    return parameterValue(m_parameters.at(index));
}

bool Message::isValidParameterIndex(int index) const
{
    return index >= 0 && index < m_parameters.size();
}

void Message::setParameterMinWidth(int index, int width)
{
    // A wrong index or a negative width leaves the message as it was.
    if (!isValidParameterIndex(index) || width < 0)
        return;
    m_parameterMinWidths.insert(index, width);
    // Brings the stored text to exactly the width: "5" at width 3 becomes "005", and "2024" at
    // width 2 keeps its last digits, "24".
    QString &text = m_parameters[index];
    if (text.size() < width)
        text = text.rightJustified(width, u'0');
    else if (text.size() > width)
        text = text.right(width);
    // Comes last, because commandText reads both the width and the changed parameter.
    m_text = commandText();
}

void Message::setCommandMinWidth(int width)
{
    if (width < 0)
        return;
    // At width 2 a WHAT of 5 is written as "05"; width 0 takes the padding away again.
    m_commandMinWidth = width;
    m_text = commandText();
}

bool Message::isWritable() const
{
    // The first "##" must be the one at the end. A text with a second frame in it, such as
    // "*1*1*12##*1*0*12##", is therefore refused, and so is one where an empty parameter puts two
    // "#" together.
    return m_text.startsWith(MSG_START) && m_text.indexOf(MSG_END) == m_text.size() - MSG_END.size()
            && isAddressText(m_where);
}

bool Message::isAddressText(QStringView where)
{
    // A frame may have no WHERE; commandText then writes two separators in a row.
    if (where.isEmpty())
        return true;
    // Each "#"-part is a number: digits, after a minus sign where the address writes an
    // unset field as a negative one ("-103": a probe of no interface). A "#" at the end
    // would run into the frame end, so a part is never empty but before a group's "#".
    const QList<QStringView> parts = where.split(u'#');
    for (qsizetype i = 0; i < parts.size(); ++i) {
        QStringView part = parts.at(i);
        // Just the first part may be empty, and just when another follows: "#3" is accepted, while
        // "12#", "1##2" and "#" are refused.
        if (part.isEmpty()) {
            if (i == 0 && parts.size() > 1)
                continue;
            return false;
        }
        // Drops one minus sign. A "-" alone then fails the emptiness test and "--1" fails in the
        // digit loop.
        if (part.startsWith(u'-'))
            part = part.mid(1);
        if (part.isEmpty())
            return false;
        // Compares with the digits "0" to "9" themselves, because QChar::isDigit would also accept
        // digits of other scripts.
        for (const QChar c : part) {
            if (c < u'0' || c > u'9')
                return false;
        }
    }
    return true;
}

QString Message::quotedForLog(QStringView text)
{
    QString quoted;
    quoted.reserve(text.size() + 2);
    quoted += u'"';
    for (const QChar c : text) {
        // Quote and backslash are escaped although they are printable. Otherwise a quote inside
        // would look like the end, and a backslash sequence in the text like an escape written
        // here.
        if (c.unicode() >= 0x20 && c.unicode() < 0x7f && c != u'"' && c != u'\\')
            quoted += c;
        else
            quoted += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    }
    quoted += u'"';
    return quoted;
}

QString Message::frameForLog(QStringView text)
{
    // An escape turns one character into six, so the length shows whether there was one: a frame
    // of 9 characters without escapes gives 11 and is returned without quotes.
    QString quoted = quotedForLog(text);
    // Nothing escaped: only the two quotes were added.
    if (quoted.size() == text.size() + 2)
        return text.toString();
    return quoted;
}

// Text and priority count as well as the fields: "*1*1*12##" and "*01*1*12##" are unequal although
// both parse to WHO 1. The minimum widths are not compared themselves and show just through the
// text.
bool Message::operator==(const Message &other) const
{
    return m_where == other.m_where && m_messageType == other.m_messageType &&
            m_who == other.m_who && m_command == other.m_command &&
            m_dimension == other.m_dimension && m_parameters == other.m_parameters &&
            m_isNull == other.m_isNull && m_isValid == other.m_isValid &&
            m_dimensionParameterCount == other.m_dimensionParameterCount &&
            m_text == other.m_text && m_priority == other.m_priority;
}

// Returns plain text, not a Message: the answer "12345" gives "*#12345##", the form that
// parseMessage reads as MessagePassword. The answer is put in as given.
QString Message::createPasswordMessage(const QString &answer)
{
    return QStringLiteral("*#") + answer + MSG_END;
}

// From here on the functions just forward their arguments, so a change to what a frame contains
// belongs in the class called.
Message Message::createLightMessage(const QString &where, bool on)
{
    return UserMessages::LightsMessage::createOnOffMessage(where, on);
}

Message Message::createLightUpMessage(const QString &where, bool up)
{
    return UserMessages::LightsMessage::createLightUpMessage(where, up);
}

Message Message::createDimmer10Message(const QString &where, int level)
{
    return UserMessages::LightsMessage::createDimmer10Message(where, level);
}

Message Message::createDimmer100Message(const QString &where, int level, int speed)
{
    return UserMessages::LightsMessage::createDimmer100Message(where, level, speed);
}

Message Message::createLightStatusMessage(const QString &where)
{
    return UserMessages::LightsMessage::createLightStatusMessage(where);
}

Message Message::createDimmer100StatusMessage(const QString &where)
{
    return UserMessages::LightsMessage::createDimmer100StatusMessage(where);
}

Message Message::createShutterMessage(const QString &where, Message::ShutterCommandType type)
{
    return UserMessages::AutomationMessage::createShutterMessage(where, type);
}

Message Message::createShutterStatusMessage(const QString &where)
{
    return UserMessages::AutomationMessage::createShutterStatusMessage(where);
}

// Date, time and time zone are passed on for each type of command, without a check here that they
// are valid.
Message Message::createServerMessage(Message::ServerCommandType type, const QDate &date,
                                     const QTime &time, int timeZone)
{
    return UserMessages::InterfaceDeviceMessage::createMessage(type, date, time, timeZone);
}

Message Message::createServerStatusMessage(Message::ServerSettings settings)
{
    return UserMessages::InterfaceDeviceMessage::createStatusMessage(settings);
}

Message Message::createLightSensorStatusMessage(const QString &where, bool lightingGateway)
{
    return UserMessages::LightSensorMessage::createStatusMessage(where, lightingGateway);
}

Message Message::createLightSensorsGatewayTypeRecognitionMessage()
{
    return UserMessages::LightSensorMessage::createGatewayTypeRecognitionMessage();
}

Message Message::createPresenceSensorGranularityStatusMessage(const QString &where)
{
    return UserMessages::PresenceSensorMessage::createGranularityMessage(where);
}

Message Message::createTemperatureStatusMessage(const QString &where)
{
    return UserMessages::TemperatureMessage::createStatusMessage(where);
}

Message Message::createTemperatureZoneStatusMessage(const QString &where)
{
    return UserMessages::TemperatureMessage::createZoneStatusMessage(where);
}

Message Message::createNotControlledZoneStatusMessage(const QString &where)
{
    return UserMessages::TemperatureMessage::createNotControlledZoneStatusMessage(where);
}

Message Message::createFancoilSetupStatusMessage(const QString &where)
{
    return UserMessages::TemperatureMessage::createFancoilSetupStatusMessage(where);
}

Message Message::createAirConditionerStatusMessage(const QString &where)
{
    return UserMessages::TemperatureMessage::createAirConditionerStatusMessage(where);
}

Message Message::createExternalTemperatureProbeStatusMessage(const QString &where)
{
    return UserMessages::TemperatureMessage::createExternalStatusMessage(where);
}

Message Message::createUnlockTemperatureUnitMessage(const QString &where)
{
    return UserMessages::TemperatureMessage::createUnlockTemperatureUnitMessage(where);
}

Message Message::createSetTemperatureUnitAutoModeMessage(const QString &where)
{
    return UserMessages::TemperatureMessage::createSetTemperatureUnitAutoModeMessage(where);
}

Message Message::createSwitchOffTemperatureUnitMessage(const QString &where)
{
    return UserMessages::TemperatureMessage::createSwitchOffTemperatureUnitMessage(where);
}

Message Message::createSetGenericProtectionModeMessage(const QString &where)
{
    return UserMessages::TemperatureMessage::createSetGenericProtectionModeMessage(where);
}

// The degrees go on as a float, neither rounded nor limited here.
Message Message::createSetTemperatureManuallyMessage(const QString &where, float degrees)
{
    return UserMessages::TemperatureMessage::createSetTemperatureManuallyMessage(where, degrees);
}

Message Message::createSetFancoilSpeedMessage(const QString &where,
                                              Utilities::Devices::DeviceEnums::FancoilSetup setup)
{
    return UserMessages::TemperatureMessage::createSetFancoilSpeedMessage(where, setup);
}

// Each setting may be unset. Unset ones are passed on as such, with no default filled in here.
Message Message::createSetAirConditionerProperties(
        const QString &where,
        const Utilities::Value<Utilities::Devices::DeviceEnums::AirConditionerMode> &mode,
        const Utilities::Value<float> &temperature,
        const Utilities::Value<Utilities::Devices::DeviceEnums::AirConditionerSpeed> &speed,
        const Utilities::Value<Utilities::Devices::DeviceEnums::AirConditionerSwing> &swing)
{
    return UserMessages::TemperatureMessage::createSetAirConditionerProperties(
            where, mode, temperature, speed, swing);
}

Message Message::createScenarioMessage(const QString &where, int scenario)
{
    return UserMessages::ScenarioMessage::createMessage(where, scenario);
}

Message Message::createScenarioPlusMessage(const QString &where, bool start, int program)
{
    return UserMessages::ScenarioPlusMessage::createMessage(where, start, program);
}

Message Message::createCenMessage(const QString &where, int button, Message::CenAction action)
{
    return UserMessages::CenMessage::createMessage(where, button, action);
}

// Takes an action type of its own: CenPlusAction is not interchangeable with the CenAction of
// createCenMessage.
Message Message::createCenPlusMessage(const QString &where, int button,
                                      Message::CenPlusAction action)
{
    return UserMessages::CenPlusMessage::createMessage(where, button, action);
}

Message Message::createStartAutoUpdateMessage(const QString &where,
                                              Utilities::Devices::DeviceEnums::EnergyType type,
                                              int value)
{
    return UserMessages::LoadManagementMessage::createStartAutoUpdateMessage(where, type, value);
}

Message Message::createStopAutoUpdateMessage(const QString &where,
                                             Utilities::Devices::DeviceEnums::EnergyType type)
{
    return UserMessages::LoadManagementMessage::createStopAutoUpdateMessage(where, type);
}

Message Message::createCurrentDayTotalMessage(const QString &where)
{
    return UserMessages::LoadManagementMessage::createCurrentDayTotalMessage(where);
}

// Month, day and the flag are passed on without a range check; a caller must not count on a wrong
// date being caught here.
Message Message::createDayPerHourMessage(const QString &where, int month, int day, bool old)
{
    return UserMessages::LoadManagementMessage::createDayPerHourMessage(where, month, day, old);
}

Message Message::createCurrentMonthTotalMessage(const QString &where)
{
    return UserMessages::LoadManagementMessage::createCurrentMonthTotalMessage(where);
}

// Takes the year itself, unlike the per-day and per-hour requests around it, which have a month
// and at most a flag.
Message Message::createMonthTotalMessage(const QString &where, int year, int month)
{
    return UserMessages::LoadManagementMessage::createMonthTotalMessage(where, year, month);
}

Message Message::createMonthPerDayMessage(const QString &where, int month, bool old)
{
    return UserMessages::LoadManagementMessage::createMonthPerDayMessage(where, month, old);
}

Message Message::createMonthPerHourMessage(const QString &where, int month, bool old)
{
    return UserMessages::LoadManagementMessage::createMonthPerHourMessage(where, month, old);
}

Message Message::createMonthPerDayPrevMessage(const QString &where, int month)
{
    return UserMessages::LoadManagementMessage::createMonthPerDayPrevMessage(where, month);
}

Message Message::createInstantEnergyMessage(const QString &where)
{
    return UserMessages::LoadManagementMessage::createInstantEnergyMessage(where);
}

Message Message::createInstantGasMessage(const QString &where)
{
    return UserMessages::LoadManagementMessage::createInstantGasMessage(where);
}

Message Message::createInstantHeatMessage(const QString &where)
{
    return UserMessages::LoadManagementMessage::createInstantHeatMessage(where);
}

Message Message::createInstantWaterMessage(const QString &where)
{
    return UserMessages::LoadManagementMessage::createInstantWaterMessage(where);
}

Message Message::createLoadActuatorStatusMessage(const QString &where)
{
    return UserMessages::LoadManagementMessage::createActuatorStatusMessage(where);
}

Message Message::createForceActuatorMessage(const QString &where, bool force)
{
    return UserMessages::LoadManagementMessage::createForceActuatorMessage(where, force);
}

// The counter number is handed on as it is, here and in createResetCountersMessage.
Message Message::createAskCountersMessage(const QString &where, int counter)
{
    return UserMessages::LoadManagementMessage::createAskCountersMessage(where, counter);
}

Message Message::createResetCountersMessage(const QString &where, int counter)
{
    return UserMessages::LoadManagementMessage::createResetCountersMessage(where, counter);
}

} // namespace QuorinDriver
} // namespace Kelvora
