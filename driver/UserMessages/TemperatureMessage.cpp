/*
 * Decodes thermoregulation frames into optional values and builds the requests and commands for
 * zones, fan coils and air conditioners. Standard frames give the lock state or the zone status,
 * and dimension frames give temperatures, the offset and device settings. Two conversion functions
 * hold the temperature format: one serves the parser, the other the builders, and they must change
 * together. Anything the parser does not recognise, or that has the wrong number of values, clears
 * m_isValid.
 */
#include "driver/UserMessages/TemperatureMessage.h"

#include <cmath>

namespace Kelvora {
namespace QuorinDriver {
namespace UserMessages {

namespace {

Message request(QuorinEnums::MessageType type, const QString &where,
                QuorinEnums::DimensionType dimension, const QList<int> &values = {}, int count = 0)
{
    return Message(type, QuorinEnums::SystemHeatingAdjustment, where, QuorinEnums::CommandNone,
                   dimension, values, count);
}

Message command(const QString &where, QuorinEnums::CommandType command)
{
    return Message(QuorinEnums::MessageStandard, QuorinEnums::SystemHeatingAdjustment, where,
                   command, QuorinEnums::DimensionNone, {}, 0);
}

} // namespace

TemperatureMessage::TemperatureMessage() = default;

TemperatureMessage::TemperatureMessage(const Message &message) : AbstractUserMessage(message)
{
    parseMessage(message);
}

QString TemperatureMessage::getAddressString(const Address &address, Address::Direction) const
{
    return thermoregulationAddressString(address);
}

float TemperatureMessage::composeTemperatureValue(int value)
{
    // Fields up to 999 are plain tenths, and above that the extra 1000 stands for the minus sign:
    // 1005 gives (1000 - 1005) / 10 = -0.5. A field of 1000 gives 0.
    if (value <= 999)
        return float(value) / 10.0f;
    return float(1000 - value) / 10.0f;
}

// Works on the absolute value and adds the sign last, so 21.57 becomes 215 and -0.5 becomes 1005.
// The result is never negative, which leaves -1 free to mean an empty field. NaN gives the same
// field as 0 degrees.
int TemperatureMessage::composeTemperatureParameter(float degrees)
{
    if (std::isnan(degrees))
        return 0;
    // Truncated toward zero; the small margin keeps a value such as 21.4999998 (a
    // converted 21.5) from losing its last tenth.
    const double tenths = std::fabs(double(degrees) * 10.0) + 1e-3;
    // The limit is applied before the conversion, because turning infinity or a very large double
    // into an int is undefined. 120 degrees is therefore sent as 999, and -120 as 1999.
    int field = tenths >= 999.0 ? 999 : int(tenths);
    // A negative value smaller than a tenth, such as -0.05, has no tenths left but keeps its sign
    // as 1000, which reads back as 0.
    if (degrees < 0 && field != 0)
        field += 1000;
    else if (degrees < 0)
        field = 1000;
    return field;
}

void TemperatureMessage::parseMessage(const Message &message)
{
    if (message.who() != QuorinEnums::SystemHeatingAdjustment) {
        m_isValid = false;
        return;
    }
    m_where = message.where();
    const QList<Utilities::Value<int>> values = message.parameters();
    const int n = values.size();

    if (message.messageType() == QuorinEnums::MessageStandard) {
        const int code = message.command();
        // The lock codes are compared as full command codes, before the system part is taken off
        // for the zone status.
        if (code == QuorinEnums::CommandTemperatureLocked) {
            m_isLocked = true;
            return;
        }
        if (code == QuorinEnums::CommandTemperatureNotLocked) {
            m_isLocked = false;
            return;
        }
        // Without the system part, the hundreds must be 1, 2 or 3 and the last two digits choose
        // the status. For example, 210 has hundreds 2 and remainder 10, which gives status 2. The
        // hundreds digit is checked but not stored.
        const int what = code - QuorinEnums::SystemHeatingAdjustment * Message::SYSTEM_FACTOR;
        const int season = what / 100;
        if (season >= 1 && season <= 3) {
            switch (what % 100) {
            case 2:
                m_zoneStatus = 1;
                return;
            case 3:
                // 0 is a real status here, so test whether m_zoneStatus is set and not whether it
                // is non-zero.
                m_zoneStatus = 0;
                return;
            case 10:
                m_zoneStatus = 2;
                return;
            case 11:
                m_zoneStatus = 3;
                return;
            default:
                break;
            }
        }
        m_isValid = false;
        return;
    }

    if (message.messageType() != QuorinEnums::MessageDimensionRequest &&
        message.messageType() != QuorinEnums::MessageDimensionValue) {
        m_isValid = false;
        return;
    }
    // Here a return accepts the frame, and a break falls through to the line that clears
    // m_isValid.
    switch (message.dimension()) {
    case QuorinEnums::DimensionHeatingAdjustmentTemperature:
        if (n != 1)
            break;
        m_temperature = composeTemperatureValue(values.at(0).value());
        return;
    case QuorinEnums::DimensionHeatingAdjustmentOffset:
        if (n != 1)
            break;
        m_offset = values.at(0).value();
        return;
    case QuorinEnums::DimensionHeatingAdjustmentSetpointTemperature:
        if (n != 2)
            break;
        // Two values are required, but only the first is the temperature; the second is ignored.
        m_setpointTemperature = composeTemperatureValue(values.at(0).value());
        return;
    case QuorinEnums::DimensionHeatingAdjustmentExternalProbe:
        if (n != 3)
            break;
        // The temperature is the middle one of the three values.
        m_temperature = composeTemperatureValue(values.at(1).value());
        return;
    case QuorinEnums::DimensionHeatingAdjustmentFancoilSetup:
        if (n != 1)
            break;
        m_fancoil = values.at(0).value();
        return;
    case QuorinEnums::DimensionHeatingAdjustmentAirConditioner:
        // The fields are mode, temperature, speed and swing in that order, and trailing ones may
        // be left out. An empty field must be skipped, since assigning it would mark the member as
        // set although the frame gave no value.
        if (n < 1 || n > 4)
            break;
        if (values.at(0).isSet())
            m_airConditionerMode = values.at(0).value();
        if (n > 1 && values.at(1).isSet())
            m_setpointTemperature = composeTemperatureValue(values.at(1).value());
        if (n > 2 && values.at(2).isSet())
            m_airConditionerSpeed = values.at(2).value();
        if (n > 3 && values.at(3).isSet())
            m_airConditionerSwing = values.at(3).value();
        return;
    default:
        break;
    }
    m_isValid = false;
}

Message TemperatureMessage::createStatusMessage(const QString &where)
{
    return request(QuorinEnums::MessageDimensionRequest, where,
                   QuorinEnums::DimensionHeatingAdjustmentTemperature);
}

Message TemperatureMessage::createNotControlledZoneStatusMessage(const QString &where)
{
    // Sends the same frame as the plain status request: a question for the measured temperature.
    return createStatusMessage(where);
}

Message TemperatureMessage::createZoneStatusMessage(const QString &where)
{
    return request(QuorinEnums::MessageStatusRequest, where, QuorinEnums::DimensionNone);
}

Message TemperatureMessage::createRequestSetpointTemperatureMessage(const QString &where)
{
    return request(QuorinEnums::MessageDimensionRequest, where,
                   QuorinEnums::DimensionHeatingAdjustmentSetpointTemperature);
}

Message TemperatureMessage::createFancoilSetupStatusMessage(const QString &where)
{
    return request(QuorinEnums::MessageDimensionRequest, where,
                   QuorinEnums::DimensionHeatingAdjustmentFancoilSetup);
}

Message TemperatureMessage::createAirConditionerStatusMessage(const QString &where)
{
    return request(QuorinEnums::MessageDimensionRequest, where,
                   QuorinEnums::DimensionHeatingAdjustmentAirConditioner);
}

Message TemperatureMessage::createExternalStatusMessage(const QString &where)
{
    // The request carries a parameter of its own, 1, which the other dimension requests here do
    // not.
    return request(QuorinEnums::MessageDimensionRequest, where,
                   QuorinEnums::DimensionHeatingAdjustmentExternalProbe, {1}, 1);
}

Message TemperatureMessage::createUnlockTemperatureUnitMessage(const QString &where)
{
    return command(where, QuorinEnums::CommandTemperatureUnlock);
}

Message TemperatureMessage::createSetTemperatureUnitAutoModeMessage(const QString &where)
{
    return command(where, QuorinEnums::CommandTemperatureAutomaticGeneric);
}

Message TemperatureMessage::createSwitchOffTemperatureUnitMessage(const QString &where)
{
    return command(where, QuorinEnums::CommandTemperatureOffGeneric);
}

Message TemperatureMessage::createSetGenericProtectionModeMessage(const QString &where)
{
    return command(where, QuorinEnums::CommandTemperatureProtectionGeneric);
}

Message TemperatureMessage::createSetTemperatureManuallyMessage(const QString &where, float degrees)
{
    Message message = request(QuorinEnums::MessageDimensionValue, where,
                              QuorinEnums::DimensionHeatingAdjustmentSetpointTemperature,
                              {composeTemperatureParameter(degrees), 3});
    // Widens the temperature field to at least four characters, as 23.5 degrees is only the three
    // digits 235. Index 0 is the temperature; the 3 after it is left as it is.
    message.setParameterMinWidth(0, 4);
    return message;
}

Message TemperatureMessage::createSetFancoilSpeedMessage(
        const QString &where, Utilities::Devices::DeviceEnums::FancoilSetup setup)
{
    return request(QuorinEnums::MessageDimensionValue, where,
                   QuorinEnums::DimensionHeatingAdjustmentFancoilSetup, {int(setup)});
}

Message TemperatureMessage::createSetAirConditionerProperties(
        const QString &where,
        const Utilities::Value<Utilities::Devices::DeviceEnums::AirConditionerMode> &mode,
        const Utilities::Value<float> &temperature,
        const Utilities::Value<Utilities::Devices::DeviceEnums::AirConditionerSpeed> &speed,
        const Utilities::Value<Utilities::Devices::DeviceEnums::AirConditionerSwing> &swing)
{
    // A value that is not set is written as an empty field (a negative value).
    const QList<int> values = {
            mode.isSet() ? int(mode.value()) : -1,
            temperature.isSet() ? composeTemperatureParameter(temperature.value()) : -1,
            speed.isSet() ? int(speed.value()) : -1, swing.isSet() ? int(swing.value()) : -1};
    return request(QuorinEnums::MessageDimensionValue, where,
                   QuorinEnums::DimensionHeatingAdjustmentAirConditioner, values);
}

} // namespace UserMessages
} // namespace QuorinDriver
} // namespace Kelvora
