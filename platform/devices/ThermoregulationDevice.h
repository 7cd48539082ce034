#pragma once

#include "devices/BaseDevice.h"
#include "devices/DeviceAddress.h"
#include "devices/ThermoregulationDeviceProperties.h"
#include "utilities/Devices/DeviceEnums.h"

#include <QHash>
#include <QList>
#include <QString>

namespace Kelvora {
namespace Devices {

/*
 * The run-time state of a thermoregulation device: a probe (8001, 8002), a zone of the
 * 99-zone (8003) or of the 4-zone (8004) central unit, or an air conditioner, basic
 * (4001) or advanced (4003). Temperatures are degrees Celsius.
 *
 * Value operations: the 99-zone zones and the advanced air conditioners have a set-point
 * slider, bounded by the record's temperature range, in steps of the record's step.
 * valuePrecision() is the number of decimals the set-point is shown with (the decimals
 * of the step: 1 for 0.5, 0 for 1.0); PRECISION_UNSPECIFIED for a device without slider.
 * Set values are rounded to valueStep(), never to the precision.
 *
 * Fan coils: supportsFancoil() is the one test of whether a zone has a fan coil; it is
 * the record's fan-coil flag, and only zones can have one.
 *
 * A basic air conditioner keeps its commands in the user's order and the user's texts
 * for them; the commands are the record's favourite commands and, when the record shows
 * it, its OFF command (last).
 */
class ThermoregulationDevice : public BaseDevice
{
public:
    using FancoilSetup = Utilities::Devices::DeviceEnums::FancoilSetup;
    using AirConditionerMode = Utilities::Devices::DeviceEnums::AirConditionerMode;
    using AirConditionerSpeed = Utilities::Devices::DeviceEnums::AirConditionerSpeed;
    using AirConditionerSwing = Utilities::Devices::DeviceEnums::AirConditionerSwing;
    using TemperatureOffset = Utilities::Devices::DeviceEnums::TemperatureOffset;
    using ZoneStatus = Utilities::Devices::DeviceEnums::ThermoregulationZoneStatus;

    static constexpr double PRECISION_UNSPECIFIED = -1.0;

    ThermoregulationDevice(const BaseDeviceProperties *properties, int serverId);
    ThermoregulationDevice(const BaseDeviceProperties &properties, int serverId);

    const ThermoregulationDeviceProperties *thermoProperties() const;
    int deviceType() const;

    bool isAirconditioner() const;
    bool isZone() const;
    bool supportsFancoil() const;
    bool supportsAirConditionerMode(int mode) const;
    bool supportsAirConditionerSpeed() const;
    bool supportsAirConditionerSpeed(int speed) const;
    bool supportsAirConditionerSwing() const;
    bool supportsAirConditionerSwing(int swing) const;

    bool hasValueRange() const override;
    bool supportsValue() const override;
    double value() const override;
    double minValue() const override;
    double maxValue() const override;
    double valueStep() const override;
    double valuePrecision() const override;
    QString nameForSubDevice(int subDeviceId) const override;

    void setTemperature(double celsius) { m_temperature = celsius; }
    void setSetpointTemperature(double celsius) { m_setpointTemperature = celsius; }
    // Codes as the bus gives them; a code the value's table lacks is stored as the value
    // the device starts with (none, automatic or off), never kept.
    void setOffset(int offset);
    void setFancoil(int fancoil);
    void setAirConditionerMode(int mode);
    void setAirConditionerSpeed(int speed);
    void setAirConditionerSwing(int swing);
    void setZoneStatus(int status);
    void setIsLocked(bool locked) { m_isLocked = locked; }

    // ---- Commands of a basic air conditioner ----
    QList<int> orderedCommands() const { return m_commandsOrder; }
    // Ids of the device's commands come first in the given order; the device's other
    // commands follow in stored order; ids it does not have are dropped.
    void setCommandsOrder(const QList<int> &order);
    bool hasCommandWithId(int commandId) const;
    // The user's text when set, else the command's description; the OFF command, which
    // the configurator gives no description, reads as "OFF" (translated) without one.
    // Empty for no command.
    QString getCommandText(int commandId) const;
    void setCommandText(int commandId, const QString &text);
    bool isCustomCommandText(int commandId) const;
    DeviceAddress getCommandAddress(int commandId) const;

    double m_temperature;
    double m_setpointTemperature;
    TemperatureOffset m_offset;
    FancoilSetup m_fancoil;
    AirConditionerMode m_airConditionerMode;
    AirConditionerSpeed m_airConditionerSpeed;
    AirConditionerSwing m_airConditionerSwing;
    ZoneStatus m_zoneStatus;
    bool m_isLocked;

private:
    void initialize();
    // The command of the record with that id (the OFF command when shown), or null.
    const ThermoregulationCommandProperties *command(int commandId) const;
    // The text of a command the user gave no text of his own.
    QString defaultCommandText(const ThermoregulationCommandProperties *command) const;
    QList<int> storedCommandIds() const;

    QList<int> m_commandsOrder;
    QHash<int, QString> m_commandTexts;
};

} // namespace Devices
} // namespace Kelvora
