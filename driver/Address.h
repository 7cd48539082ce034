#pragma once

#include "driver/QuorinEnums.h"

#include <QList>
#include <QPair>
#include <QString>

namespace Kelvora {
namespace QuorinDriver {

/*
 * One WHERE value in decoded form. Its text is a sequence of "#"-separated tokens:
 * the address proper, an optional bus level and an optional two-digit interface;
 * a group address begins with "#". Examples: 21 (area 2, point 1), 1015 (area 10,
 * point 15), #5 (group 5), 3 (area 3), 0 (general), 21#4#01 (local bus, interface 1).
 * The text written for an address depends on the device family (its device type).
 */
class Address
{
public:
    // Selects the family formatter that writes the WHERE text.
    enum DeviceType : int {
        DeviceTypeLight = 0,
        DeviceTypeDimmer = 1,
        DeviceTypeAutomation = 2,
        DeviceTypeScenario = 3,
        DeviceTypeScenarioPlus = 4,
        DeviceTypeCen = 5,
        DeviceTypeCenPlus = 6,
        DeviceTypeTemperatureProbe = 7,
        DeviceTypeExternalTemperatureProbe = 8,
        DeviceTypeTemperatureZone = 9,
        DeviceTypeTemperatureZoneSetpoint = 10,
        DeviceTypeTemperatureZoneCommands = 11,
        DeviceTypeBasicAirConditioner = 12,
        DeviceTypeAdvancedAirConditioner = 13,
        DeviceTypeLightSensor = 14,
        DeviceTypePresenceSensor = 15,
        DeviceTypeGateway = 16,
        DeviceTypeSoundSource = 17,
        DeviceTypeAmplifier = 18,
        DeviceTypeEnergyMeter = 19,
        DeviceTypeLoad = 20
    };

    // Passed on to the formatter; only sound sources tell DirectionSourceArea apart.
    enum Direction : int { DirectionRequest = 0, DirectionIncoming = 1, DirectionSourceArea = 2 };

    static const QString DELIMITER;
    static const QString SCENARIO_PLUS_PREFIX;
    static const QString CEN_PLUS_PREFIX;
    static const QString EXT_TEMP_SENSOR_SUFFIX;
    static const int PRIVATE_AND_LOCAL_BUS;
    static const int PRIVATE_BUS;
    static const int LOCAL_BUS;

    Address() = default;
    Address(QuorinEnums::AddressType addressType, DeviceType deviceType, int area, int point,
            int level, int interfaceNumber);
    Address(const QString &where); // NOLINT: a WHERE text converts to its address

    // Fills the fields from a WHERE text; an address type of 0 tells it did not parse.
    void parseString(const QString &where);
    // The WHERE text written by the family formatter of the device type.
    QString toString(Direction direction) const;
    // The tokens as (value, character count) pairs; empty as soon as a token is no number.
    static QList<QPair<int, int>> toTokens(const QString &where);

    QuorinEnums::AddressType addressType() const { return m_addressType; }
    DeviceType deviceType() const { return m_deviceType; }
    int area() const { return m_area; }
    int point() const { return m_point; }
    int level() const { return m_level; }
    int interfaceNumber() const { return m_interface; }
    void setAddressType(QuorinEnums::AddressType type) { m_addressType = type; }
    void setDeviceType(DeviceType type) { m_deviceType = type; }
    void setArea(int area) { m_area = area; }
    void setPoint(int point) { m_point = point; }
    void setLevel(int level) { m_level = level; }
    void setInterfaceNumber(int interfaceNumber) { m_interface = interfaceNumber; }
    bool isValid() const { return m_addressType != QuorinEnums::AddressTypeInvalid; }

    bool operator==(const Address &other) const;
    bool operator!=(const Address &other) const { return !(*this == other); }

    QuorinEnums::AddressType m_addressType = QuorinEnums::AddressTypeInvalid;
    DeviceType m_deviceType = DeviceTypeLight;
    int m_area = 0;
    int m_point = 0;
    int m_level = 0;
    int m_interface = 0;
};

} // namespace QuorinDriver
} // namespace Kelvora
