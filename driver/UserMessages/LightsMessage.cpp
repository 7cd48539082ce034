/*
 * Decodes lighting frames into switch, level, speed, duration and error fields, and builds the
 * frames that control or query a light. parseMessage takes diagnostic frames first, then commands
 * by their offset from the turn-off command, and last the 100-step level dimension. Three level
 * scales meet here: 10-step commands, the 100-step scale, and the wire form of the latter, which
 * is shifted up by 100. The static table converts between the first two and is not used while
 * parsing.
 */
#include "driver/UserMessages/LightsMessage.h"

#include <algorithm>
#include <climits>

namespace Kelvora {
namespace QuorinDriver {
namespace UserMessages {

const int LightsMessage::TransformationTable::MIN_10_VALUE = 2;
const int LightsMessage::TransformationTable::MAX_10_VALUE = 10;
const int LightsMessage::TransformationTable::MIN_100_VALUE = 1;
const int LightsMessage::TransformationTable::MAX_100_VALUE = 100;
const int LightsMessage::TransformationTable::ERROR_VALUE = -1;

// Both are markers in m_level, not levels. A plain "on" stores -1 as well; in a freshly built
// object m_isOn tells them apart, since a step up leaves it false.
const int LightsMessage::LEVEL_UP = -1;
const int LightsMessage::LEVEL_DOWN = -2;
// Counted from the left of the text, starting at 0, so it is the sixth character.
const int LightsMessage::DIAGNOSTIC_ERROR_BIT_POSITION = 5;
const int LightsMessage::DIAGNOSTIC_BITS_COUNT = 24;
const LightsMessage::TransformationTable LightsMessage::m_table;

namespace {

// Durations of the timed commands (WHAT 11 to 18), in tenths of a second.
const int s_timedDurations[] = {600, 1200, 1800, 2400, 3000, 9000, 300, 5};

} // namespace

LightsMessage::TransformationTable::TransformationTable()
{
    const int levels100[] = {1, 10, 20, 30, 40, 50, 60, 75, 100};
    // Level 2 takes the first entry, so 2 gives 1, 7 gives 50 and 10 gives 100.
    for (int level = 2; level <= 10; ++level)
        m_10To100.insert(level, levels100[level - 2]);
    // Upper bound of the 100-step band of each 10-step level 2 to 10.
    const int bandEnds[] = {4, 15, 25, 35, 45, 53, 67, 85, 100};
    // One step per level is enough because each band is wider than one level, and the last bound
    // of 100 keeps the index inside the array. Levels 5 to 15 give 3 and level 16 gives 4. Every
    // value of levels100 lies in its own band, so a 10-step level survives the way there and back.
    int band = 0;
    for (int level = 1; level <= 100; ++level) {
        if (level > bandEnds[band])
            ++band;
        m_100To10.insert(level, band + 2);
    }
}

int LightsMessage::TransformationTable::convertDimmer10Value(int level) const
{
    if (level < MIN_10_VALUE || level > MAX_10_VALUE)
        return ERROR_VALUE;
    return m_10To100.value(level, ERROR_VALUE);
}

// Level 0 is outside the scale and gives ERROR_VALUE: being off has no 10-step level.
int LightsMessage::TransformationTable::convertDimmer100Value(int level) const
{
    if (level < MIN_100_VALUE || level > MAX_100_VALUE)
        return ERROR_VALUE;
    return m_100To10.value(level, ERROR_VALUE);
}

LightsMessage::LightsMessage()
{
    setDefaults();
}

// Defaults come first because parseMessage writes only what the frame carries.
LightsMessage::LightsMessage(const Message &message) : AbstractUserMessage(message)
{
    setDefaults();
    parseMessage(message);
}

void LightsMessage::setDefaults()
{
    m_isOn = false;
    m_isBlinking = false;
    m_errorType = ErrorTypeNone;
    m_level = 0;
    m_speed = 0;
    m_duration = 0;
    m_isDimmer100Level = false;
    m_isDiagnostic = false;
}

void LightsMessage::parseMessage(const Message &message)
{
    const int who = message.who();
    if (who != QuorinEnums::SystemLighting && who != QuorinEnums::SystemLightingDiagnostic) {
        m_isValid = false;
        return;
    }
    m_where = message.where();
    const QList<Utilities::Value<int>> values = message.parameters();

    if (who == QuorinEnums::SystemLightingDiagnostic) {
        if (message.dimension() != QuorinEnums::DimensionLightingDiagnostic1 &&
            message.dimension() != QuorinEnums::DimensionLightingDiagnostic2) {
            // Only the two diagnostic dimensions mean anything on this system.
            m_isValid = false;
            return;
        }
        m_isDiagnostic = true;
        const QStringList &texts = message.parameterTexts();
        // A text of another length, or another character at the position, leaves ErrorTypeNone:
        // the frame stays valid but says nothing about errors.
        if (texts.size() == 1 && texts.first().size() == DIAGNOSTIC_BITS_COUNT) {
            // The bit is set when all is well: 1 means no error and 0 means a fault.
            const QChar bit = texts.first().at(DIAGNOSTIC_ERROR_BIT_POSITION);
            if (bit == u'1')
                m_errorType = ErrorTypeNoError;
            else if (bit == u'0')
                m_errorType = ErrorTypeDiagnostic;
        }
        return;
    }

    const int command = message.command();
    // Commands are tried before the dimension; a frame whose command lies outside this range is
    // read as a level frame further down.
    if (command >= QuorinEnums::CommandLightingTurnOff &&
        command <= QuorinEnums::CommandLightingDownLevel) {
        const int what = command - QuorinEnums::CommandLightingTurnOff;
        if (what == 0 || what == 1) {
            m_isOn = what == 1;
            // A plain "on" doesn't tell the level, so -1 stands for unknown.
            m_level = what == 1 ? -1 : 0;
            if (!values.isEmpty())
                m_speed = values.first().value();
        } else if (what <= 10) {
            m_isOn = true;
            // Offset 3 gives 30. This is ten times the step, not the table's 100-step value, which
            // would be 10; m_isDimmer100Level stays false to mark the difference.
            m_level = 10 * what;
        } else if (what <= 18) {
            m_isOn = true;
            m_level = 100;
            // Offsets 11 to 18 index the eight durations: 11 gives 600 tenths, one minute, and 18
            // gives 5, half a second.
            m_duration = s_timedDurations[what - 11];
        } else if (what == 19) {
            m_errorType = ErrorTypeNoLoad;
        } else if (what <= 29) {
            m_isOn = true;
            m_level = 100;
            m_isBlinking = true;
            // Blink periods grow by half a second per offset, in tenths: 20 gives 5 and 29 gives
            // 50.
            m_duration = 5 * (what - 19);
        } else {
            m_level = what == 30 ? LEVEL_UP : LEVEL_DOWN;
        }
        return;
    }

    if (message.dimension() != QuorinEnums::DimensionLightingSetLevelAtSpeed) {
        m_isValid = false;
        return;
    }
    // A wire value of 175 means level 75. The subtraction runs in 64 bits and is clamped, so an
    // extreme value can't overflow int.
    if (!values.isEmpty())
        m_level = int(std::clamp<qint64>(qint64(values.at(0).value()) - 100, INT_MIN, INT_MAX));
    if (values.size() >= 2)
        m_speed = values.at(1).value();
    m_isBlinking = false;
    m_isDimmer100Level = true;
    // Wire value 100 is level 0 and so reads as off.
    m_isOn = m_level > 0;
}

int LightsMessage::convertDimmer10Value(int level)
{
    return m_table.convertDimmer10Value(level);
}

int LightsMessage::convertDimmer100Value(int level)
{
    return m_table.convertDimmer100Value(level);
}

Message LightsMessage::createOnOffMessage(const QString &where, bool on)
{
    return Message(QuorinEnums::MessageStandard, QuorinEnums::SystemLighting, where,
                   on ? QuorinEnums::CommandLightingTurnOn : QuorinEnums::CommandLightingTurnOff,
                   QuorinEnums::DimensionNone, {}, 0);
}

// The level is added to the turn-off command, so the limits also keep the result among the dimming
// commands: 1 would be a plain "on" and 11 a timed command.
Message LightsMessage::createDimmer10Message(const QString &where, int level)
{
    // Above the top the light goes to full level, not to the lowest one.
    if (level > TransformationTable::MAX_10_VALUE)
        level = TransformationTable::MAX_10_VALUE;
    else if (level < TransformationTable::MIN_10_VALUE)
        level = TransformationTable::MIN_10_VALUE;
    return Message(QuorinEnums::MessageStandard, QuorinEnums::SystemLighting, where,
                   QuorinEnums::CommandType(QuorinEnums::CommandLightingTurnOff + level),
                   QuorinEnums::DimensionNone, {}, 0);
}

// Expects the level in wire form, 100 for off to 200 for full. A caller holding level 75 must pass
// 175; a bare 75 would be raised to 100 and turn the light off.
Message LightsMessage::createDimmer100Message(const QString &where, int level, int speed)
{
    // Above the top the light goes to full level, not off.
    if (level > 200)
        level = 200;
    else if (level < 100)
        level = 100;
    // A speed outside 0 to 255 is replaced by 0, not by the nearest limit: 300 becomes 0.
    if (speed < 0 || speed > 255)
        speed = 0;
    return Message(QuorinEnums::MessageDimensionValue, QuorinEnums::SystemLighting, where,
                   QuorinEnums::CommandNone, QuorinEnums::DimensionLightingSetLevelAtSpeed,
                   {level, speed}, 0);
}

Message LightsMessage::createLightUpMessage(const QString &where, bool up)
{
    return Message(QuorinEnums::MessageStandard, QuorinEnums::SystemLighting, where,
                   up ? QuorinEnums::CommandLightingUpLevel : QuorinEnums::CommandLightingDownLevel,
                   QuorinEnums::DimensionNone, {}, 0);
}

Message LightsMessage::createLightStatusMessage(const QString &where)
{
    return Message(QuorinEnums::MessageStatusRequest, QuorinEnums::SystemLighting, where,
                   QuorinEnums::CommandNone, QuorinEnums::DimensionNone, {}, 0);
}

// Asks for the same dimension that parseMessage reads as a 100-step level, unlike
// createLightStatusMessage, which names no dimension.
Message LightsMessage::createDimmer100StatusMessage(const QString &where)
{
    return Message(QuorinEnums::MessageDimensionRequest, QuorinEnums::SystemLighting, where,
                   QuorinEnums::CommandNone, QuorinEnums::DimensionLightingSetLevelAtSpeed, {}, 0);
}

} // namespace UserMessages
} // namespace QuorinDriver
} // namespace Kelvora
