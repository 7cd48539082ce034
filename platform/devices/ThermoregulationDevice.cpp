/*
 * Keeps the live state of a probe, zone or air conditioner next to its record. The record decides
 * what the device supports and which commands it has, while the setters store what is reported,
 * replacing unknown codes with neutral ones. Most capability checks combine the device type with a
 * record field. Commands exist only for the basic air conditioner: command() is the single lookup
 * behind their texts and addresses, and storedCommandIds() supplies the default order. Custom
 * texts and the chosen order are kept in the device, so the record is never altered.
 */
#include "devices/ThermoregulationDevice.h"

#include <QCoreApplication>
#include <QMetaEnum>

#include <algorithm>
#include <cmath>

namespace Kelvora {
namespace Devices {

namespace {

const ThermoregulationDeviceProperties *emptyRecord()
{
    static const ThermoregulationDeviceProperties record(0, DeviceTypeProbe, DeviceAddress(), QString());
    return &record;
}

// The code as a value of its table when the table names it, else the neutral value. The
// bus (and any caller) can give any number; a number the table lacks is never stored.
template<class Enum> Enum knownOr(int code, Enum neutral)
{
    // valueToKey() returns null for a number the enumeration does not name. The enumeration must
    // be registered with Qt's meta-object system for this to compile.
    return QMetaEnum::fromType<Enum>().valueToKey(code) ? static_cast<Enum>(code) : neutral;
}

// Compares as int, so a caller's number need not be a valid enumeration value. An empty list holds
// nothing.
template<class Enum> bool holds(const QList<Enum> &list, int code)
{
    return std::any_of(list.cbegin(), list.cend(), [code](Enum value) { return int(value) == code; });
}

} // namespace

// The base must already have its record when initialize() runs, because the command order is read
// from it.
ThermoregulationDevice::ThermoregulationDevice(const BaseDeviceProperties *properties, int serverId)
    : BaseDevice(properties, serverId)
{
    initialize();
}

ThermoregulationDevice::ThermoregulationDevice(const BaseDeviceProperties &properties, int serverId)
    : BaseDevice(properties, serverId)
{
    initialize();
}

void ThermoregulationDevice::initialize()
{
    m_temperature = 0.0;
    m_setpointTemperature = 0.0;
    m_offset = Utilities::Devices::DeviceEnums::TemperatureOffsetNone;
    m_fancoil = Utilities::Devices::DeviceEnums::FancoilSetupAutomatic;
    m_airConditionerMode = Utilities::Devices::DeviceEnums::AirConditionerModeOff;
    m_airConditionerSpeed = Utilities::Devices::DeviceEnums::AirConditionerSpeedAutomatic;
    m_airConditionerSwing = Utilities::Devices::DeviceEnums::AirConditionerSwingOff;
    m_zoneStatus = Utilities::Devices::DeviceEnums::ThermoregulationZoneStatusOff;
    m_isLocked = false;
    // Starts with the record's own order; setCommandsOrder() can rearrange it later.
    m_commandsOrder = storedCommandIds();
}

// A number outside a value's table reads as the value a device starts with: no offset, an
// automatic fan coil or speed, off for mode, swing and zone status.
void ThermoregulationDevice::setOffset(int offset)
{
    m_offset = knownOr(offset, Utilities::Devices::DeviceEnums::TemperatureOffsetNone);
}

void ThermoregulationDevice::setFancoil(int fancoil)
{
    m_fancoil = knownOr(fancoil, Utilities::Devices::DeviceEnums::FancoilSetupAutomatic);
}

void ThermoregulationDevice::setAirConditionerMode(int mode)
{
    m_airConditionerMode = knownOr(mode, Utilities::Devices::DeviceEnums::AirConditionerModeOff);
}

void ThermoregulationDevice::setAirConditionerSpeed(int speed)
{
    m_airConditionerSpeed = knownOr(speed, Utilities::Devices::DeviceEnums::AirConditionerSpeedAutomatic);
}

void ThermoregulationDevice::setAirConditionerSwing(int swing)
{
    m_airConditionerSwing = knownOr(swing, Utilities::Devices::DeviceEnums::AirConditionerSwingOff);
}

void ThermoregulationDevice::setZoneStatus(int status)
{
    m_zoneStatus = knownOr(status, Utilities::Devices::DeviceEnums::ThermoregulationZoneStatusOff);
}

// Never null, so the methods below use the result without a check. The record stays owned
// elsewhere.
const ThermoregulationDeviceProperties *ThermoregulationDevice::thermoProperties() const
{
    const auto *record = propertiesAs<ThermoregulationDeviceProperties>();
    return record ? record : emptyRecord();
}

// Read from the actual record, not from the fallback of thermoProperties(), so the fallback's
// probe type never shows up here.
int ThermoregulationDevice::deviceType() const
{
    return properties()->m_deviceType;
}

bool ThermoregulationDevice::isAirconditioner() const
{
    return deviceType() == DeviceTypeAirConditionerBasic || deviceType() == DeviceTypeAirConditionerAdvanced;
}

bool ThermoregulationDevice::isZone() const
{
    return deviceType() == DeviceTypeZone99 || deviceType() == DeviceTypeZone4;
}

// Both are needed: the record's flag counts only when the device is a zone.
bool ThermoregulationDevice::supportsFancoil() const
{
    return isZone() && thermoProperties()->m_hasFancoil;
}

// Asks what this unit offers, which is narrower than what setAirConditionerMode() stores: the
// setter accepts any mode the enumeration names, even one missing from the record's list.
bool ThermoregulationDevice::supportsAirConditionerMode(int mode) const
{
    return deviceType() == DeviceTypeAirConditionerAdvanced &&
            holds(thermoProperties()->m_airConditioningModes, mode);
}

// True when at least one speed is listed; the overload below asks about one particular speed.
bool ThermoregulationDevice::supportsAirConditionerSpeed() const
{
    return deviceType() == DeviceTypeAirConditionerAdvanced && !thermoProperties()->m_fanSettings.isEmpty();
}

bool ThermoregulationDevice::supportsAirConditionerSpeed(int speed) const
{
    return deviceType() == DeviceTypeAirConditionerAdvanced &&
            holds(thermoProperties()->m_fanSettings, speed);
}

bool ThermoregulationDevice::supportsAirConditionerSwing() const
{
    return deviceType() == DeviceTypeAirConditionerAdvanced && thermoProperties()->m_swingPresence;
}

// The record has only a yes/no flag for swing and no list, so the accepted codes are fixed here.
bool ThermoregulationDevice::supportsAirConditionerSwing(int swing) const
{
    return supportsAirConditionerSwing() && (swing == 0 || swing == 1);
}

// A zone of the 4 zones unit and a basic air conditioner are left out, so they have no adjustable
// value. The limits and step below are returned without this check; ask here first whether they
// apply.
bool ThermoregulationDevice::hasValueRange() const
{
    return deviceType() == DeviceTypeZone99 || deviceType() == DeviceTypeAirConditionerAdvanced;
}

bool ThermoregulationDevice::supportsValue() const
{
    return hasValueRange();
}

double ThermoregulationDevice::value() const
{
    return m_setpointTemperature;
}

double ThermoregulationDevice::minValue() const
{
    return thermoProperties()->m_minTemperature;
}

double ThermoregulationDevice::maxValue() const
{
    return thermoProperties()->m_maxTemperature;
}

double ThermoregulationDevice::valueStep() const
{
    return thermoProperties()->m_step;
}

// Gives the number of decimals needed to show the setpoint, found by scaling the step by 1, 10 and
// 100 until it is whole. For 0.25 the scaled values are 0.25, 2.5 and 25, so the answer is 2.
double ThermoregulationDevice::valuePrecision() const
{
    if (!hasValueRange())
        return PRECISION_UNSPECIFIED;
    const double step = valueStep();
    // Written as a negation so that NaN is refused along with zero and negative steps; infinity
    // needs the second test.
    if (!(step > 0.0) || !std::isfinite(step))
        return PRECISION_UNSPECIFIED;
    // The decimals of the step, up to three (0.5 -> 1, 0.25 -> 2, 1 -> 0).
    for (int decimals = 0; decimals < 3; ++decimals) {
        const double scaled = step * std::pow(10.0, decimals);
        // Decimal steps such as 0.1 are not exact in binary, so a tiny difference still counts as
        // whole.
        if (std::fabs(scaled - std::round(scaled)) < 1e-9)
            return decimals;
    }
    return 3;
}

// A sub-device id that matches a command takes the command's text, custom or default; all other
// ids are left to the base class.
QString ThermoregulationDevice::nameForSubDevice(int subDeviceId) const
{
    if (subDeviceId > 0 && hasCommandWithId(subDeviceId))
        return getCommandText(subDeviceId);
    return BaseDevice::nameForSubDevice(subDeviceId);
}

// Lists usable command ids in record order, with the OFF command last if it is shown. Null
// entries, ids that are not positive and repeats are skipped: commands 5, 5, -1, 7 and a shown OFF
// command 9 give 5, 7, 9.
QList<int> ThermoregulationDevice::storedCommandIds() const
{
    QList<int> ids;
    if (deviceType() != DeviceTypeAirConditionerBasic)
        return ids;
    const ThermoregulationDeviceProperties *record = thermoProperties();
    for (const ThermoregulationCommandProperties *command : record->commands()) {
        if (command && command->id() > 0 && !ids.contains(command->id()))
            ids.append(command->id());
    }
    if (record->m_showOffCommand && record->m_offCommand.id() > 0 && !ids.contains(record->m_offCommand.id()))
        ids.append(record->m_offCommand.id());
    return ids;
}

// Returns a pointer into the record, so it must not be deleted or kept longer than the record. The
// first match wins, and a hidden OFF command is not found, in line with storedCommandIds().
const ThermoregulationCommandProperties *ThermoregulationDevice::command(int commandId) const
{
    // Refusing ids up to zero keeps EMPTY_ID from matching a command that has no id yet.
    if (deviceType() != DeviceTypeAirConditionerBasic || commandId <= 0)
        return nullptr;
    const ThermoregulationDeviceProperties *record = thermoProperties();
    for (const ThermoregulationCommandProperties *command : record->commands()) {
        if (command && command->id() == commandId)
            return command;
    }
    if (record->m_showOffCommand && record->m_offCommand.id() == commandId)
        return &record->m_offCommand;
    return nullptr;
}

// The result holds each stored id exactly once, whatever is passed in. With 5, 7, 9 stored, the
// order 9, 4, 9 first gives 9, since 4 is unknown and the second 9 a repeat; then 5 and 7 are
// appended, giving 9, 5, 7. An empty list restores the record's order.
void ThermoregulationDevice::setCommandsOrder(const QList<int> &order)
{
    const QList<int> stored = storedCommandIds();
    QList<int> result;
    for (int id : order) {
        if (stored.contains(id) && !result.contains(id))
            result.append(id);
    }
    for (int id : stored) {
        if (!result.contains(id))
            result.append(id);
    }
    m_commandsOrder = result;
}

bool ThermoregulationDevice::hasCommandWithId(int commandId) const
{
    return command(commandId) != nullptr;
}

QString ThermoregulationDevice::getCommandText(int commandId) const
{
    const ThermoregulationCommandProperties *found = command(commandId);
    // Checked before the custom texts, so a text left from a command that is gone is not returned.
    if (!found)
        return QString();
    const auto custom = m_commandTexts.constFind(commandId);
    return custom != m_commandTexts.constEnd() ? custom.value() : defaultCommandText(found);
}

QString ThermoregulationDevice::defaultCommandText(const ThermoregulationCommandProperties *command) const
{
    // The OFF command is recognised by its address in memory, so the argument must be the pointer
    // command() returned, not a copy. It must not be null either.
    if (command->description().isEmpty() && command == &thermoProperties()->m_offCommand)
        return QCoreApplication::translate("Kelvora::Devices::ThermoregulationDevice", "OFF");
    return command->description();
}

void ThermoregulationDevice::setCommandText(int commandId, const QString &text)
{
    const ThermoregulationCommandProperties *found = command(commandId);
    if (!found)
        return;
    // Storing only real differences keeps the default live: a later change of the record's
    // description then shows through. An empty text is the way to reset a command to its default.
    if (text.isEmpty() || text == defaultCommandText(found))
        m_commandTexts.remove(commandId);
    else
        m_commandTexts.insert(commandId, text);
}

bool ThermoregulationDevice::isCustomCommandText(int commandId) const
{
    return m_commandTexts.contains(commandId);
}

// An unknown id gives a default-constructed address; use hasCommandWithId() to tell the cases
// apart.
DeviceAddress ThermoregulationDevice::getCommandAddress(int commandId) const
{
    const ThermoregulationCommandProperties *found = command(commandId);
    return found ? found->address() : DeviceAddress();
}

} // namespace Devices
} // namespace Kelvora
