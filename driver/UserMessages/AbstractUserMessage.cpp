/*
 * Writes the WHERE text of an address and keeps the two fields that the family messages share.
 * createAddressString() picks a family by device type, makes a message of it without a frame and
 * calls its getAddressString(); the version here ends in genericAddressString(). The protected
 * formatters work from the address and direction they are given and not from the message, so no
 * frame has to be parsed first.
 */
#include "driver/UserMessages/AbstractUserMessage.h"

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
#include "driver/UserMessages/SoundMessage.h"
#include "driver/UserMessages/TemperatureMessage.h"

namespace Kelvora {
namespace QuorinDriver {
namespace UserMessages {

namespace {

QString number(int value)
{
    return QString::number(value);
}

// The zone text of the thermoregulation formatter. `leading` tells whether something
// was written before it (the probe's interface), in which case area 0 is written too.
QString zoneText(int area, int point, bool leading)
{
    // Area 0 is left out only when nothing precedes the text: area 0, point 5 gives "5", but "05"
    // after a probe's interface.
    if (area == 0 && !leading)
        return number(point);
    // Up to 99, area and point take one digit each, or two each as soon as one of them exceeds 9,
    // so the text splits in the middle: 1 and 5 give "15", 1 and 12 give "0112", 10 and 5 give
    // "1005".
    if (area <= 9) {
        if (point <= 9)
            return number(area) + number(point);
        return u'0' + number(area) + number(point);
    }
    if (point <= 9)
        return number(area) + u'0' + number(point);
    return number(area) + number(point);
}

} // namespace

AbstractUserMessage::AbstractUserMessage() : m_isValid(false) { }

// The frame is left to the derived constructor, since a virtual call made from here would not
// reach the family's override.
AbstractUserMessage::AbstractUserMessage(const Message &) : m_isValid(true) { }

AbstractUserMessage::AbstractUserMessage(const AbstractUserMessage &other)
    : m_isValid(other.m_isValid), m_where(other.m_where)
{ }

// Copies the base fields only; a family's generated operator= calls this and then copies its own.
// A field added to the base must be copied here and in the copy constructor.
AbstractUserMessage &AbstractUserMessage::operator=(const AbstractUserMessage &other)
{
    if (this != &other) {
        m_isValid = other.m_isValid;
        m_where = other.m_where;
    }
    return *this;
}

QString AbstractUserMessage::getAddressString(const Address &address, Address::Direction) const
{
    return genericAddressString(address);
}

QString AbstractUserMessage::genericAddressString(const Address &address)
{
    const int a = address.m_area;
    const int p = address.m_point;
    QString text;
    switch (address.m_addressType) {
    case QuorinEnums::AddressTypeGeneral:
        text = QStringLiteral("0");
        break;
    case QuorinEnums::AddressTypeArea:
        // The area number is taken from m_point, not m_area: 5 gives "5", 0 gives "00" and 10
        // gives "100". A single "0" is already the general address, so area 0 needs its second
        // digit.
        text = (p <= 9 && p != 0) ? number(p) : QString(number(p) + u'0');
        break;
    case QuorinEnums::AddressTypeGroup:
        text = Address::DELIMITER + number(p);
        break;
    default:
        // A negative point leaves the area alone. Otherwise the padding is that of zoneText(),
        // except that area 0 is written even at the front: 0 and 5 give "05".
        if (p < 0)
            text = number(a);
        else if (a <= 9 && p <= 9)
            text = number(a) + number(p);
        else if (a <= 9)
            text = u'0' + number(a) + number(p);
        else if (p <= 9)
            text = number(a) + u'0' + number(p);
        else
            text = number(a) + number(p);
        break;
    }

    const int level = address.m_level;
    // Without a suffix the interface is not written either.
    if (level < 0 || level == Address::PRIVATE_AND_LOCAL_BUS)
        return text;
    if (level == Address::PRIVATE_BUS) {
        // On the private bus only group and general texts name the level; point and area texts
        // stay as they are.
        if (address.m_addressType == QuorinEnums::AddressTypeGroup ||
            address.m_addressType == QuorinEnums::AddressTypeGeneral)
            text += Address::DELIMITER + number(level);
        return text;
    }
    // The interface with at least two digits.
    const QString interfaceText = address.m_interface < 0
            ? number(address.m_interface)
            : QString(number(address.m_interface).rightJustified(2, u'0'));
    return text + Address::DELIMITER + number(level) + Address::DELIMITER + interfaceText;
}

QString AbstractUserMessage::thermoregulationAddressString(const Address &address)
{
    const int a = address.m_area;
    const int p = address.m_point;
    switch (address.m_deviceType) {
    case Address::DeviceTypeTemperatureProbe:
        // The interface goes in front without a delimiter, hence the forced area digit: interface
        // 1, area 0, point 5 give "105".
        return number(address.m_interface) + zoneText(a, p, true);
    case Address::DeviceTypeExternalTemperatureProbe:
        // Widened before multiplying, so that a large area cannot overflow int; area 3 gives
        // "300".
        return QString::number(qint64(a) * 100);
    case Address::DeviceTypeTemperatureZoneCommands:
        return Address::DELIMITER + zoneText(a, p, false);
    case Address::DeviceTypeAdvancedAirConditioner:
        // Area and point are joined without padding here.
        return QStringLiteral("3#") + number(a) + number(p) + Address::DELIMITER +
                number(address.m_interface);
    default:
        return zoneText(a, p, false);
    }
}

QString AbstractUserMessage::soundAddressString(const Address &address,
                                                Address::Direction direction)
{
    if (address.m_deviceType == Address::DeviceTypeSoundSource) {
        if (address.m_addressType == QuorinEnums::AddressTypeGeneral)
            return QStringLiteral("6");
        if (direction == Address::DirectionSourceArea)
            return QStringLiteral("2#") + number(address.m_area);
        return QStringLiteral("5#2#") + number(address.m_area);
    }
    if (address.m_deviceType == Address::DeviceTypeAmplifier) {
        switch (address.m_addressType) {
        case QuorinEnums::AddressTypePoint:
            return QStringLiteral("3#") + number(address.m_area) + Address::DELIMITER +
                    number(address.m_point);
        case QuorinEnums::AddressTypeArea:
            // As in genericAddressString(), an area address has its number in m_point.
            return QStringLiteral("4#") + number(address.m_point);
        case QuorinEnums::AddressTypeGeneral:
            return QStringLiteral("5#3#0#0");
        default:
            // An amplifier group has no text of its own and yields a null string.
            return QString();
        }
    }
    return QString();
}

QString AbstractUserMessage::loadManagementAddressString(const Address &address)
{
    if (address.m_deviceType == Address::DeviceTypeEnergyMeter)
        return QStringLiteral("5") + number(address.m_area);
    if (address.m_deviceType == Address::DeviceTypeLoad)
        return QStringLiteral("7") + number(address.m_area) + QStringLiteral("#0");
    return QString();
}

QString AbstractUserMessage::createAddressString(const Address &address,
                                                 Address::Direction direction)
{
    // Each device type is written by its family.
    switch (address.m_deviceType) {
    case Address::DeviceTypeAutomation:
        return AutomationMessage().getAddressString(address, direction);
    case Address::DeviceTypeScenario:
        return ScenarioMessage().getAddressString(address, direction);
    case Address::DeviceTypeScenarioPlus:
        return ScenarioPlusMessage().getAddressString(address, direction);
    case Address::DeviceTypeCen:
        return CenMessage().getAddressString(address, direction);
    case Address::DeviceTypeCenPlus:
        return CenPlusMessage().getAddressString(address, direction);
    case Address::DeviceTypeTemperatureProbe:
    case Address::DeviceTypeExternalTemperatureProbe:
    case Address::DeviceTypeTemperatureZone:
    case Address::DeviceTypeTemperatureZoneSetpoint:
    case Address::DeviceTypeTemperatureZoneCommands:
    case Address::DeviceTypeBasicAirConditioner:
    case Address::DeviceTypeAdvancedAirConditioner:
        return TemperatureMessage().getAddressString(address, direction);
    case Address::DeviceTypeLightSensor:
        return LightSensorMessage().getAddressString(address, direction);
    case Address::DeviceTypePresenceSensor:
        return PresenceSensorMessage().getAddressString(address, direction);
    case Address::DeviceTypeGateway:
        return InterfaceDeviceMessage().getAddressString(address, direction);
    case Address::DeviceTypeSoundSource:
    case Address::DeviceTypeAmplifier:
        return SoundMessage().getAddressString(address, direction);
    case Address::DeviceTypeEnergyMeter:
    case Address::DeviceTypeLoad:
        return LoadManagementMessage().getAddressString(address, direction);
    // Device types without a case above are written as lights.
    default:
        return LightsMessage().getAddressString(address, direction);
    }
}

} // namespace UserMessages
} // namespace QuorinDriver
} // namespace Kelvora
