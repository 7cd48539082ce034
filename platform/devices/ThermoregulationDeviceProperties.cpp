/*
 * Keeps the stored description of one thermoregulation device, owning its favourite commands on
 * the heap and holding the OFF command by value. Changes inside a command reach the record through
 * its CommandObserver, while changes to the record's own fields go through assign(). New command
 * ids come from nextCommandId(), whether a command is added, shown, replaced or renumbered.
 * Setters do not check their values; the rules between type, range, step and command count are
 * tested in isValid().
 */
#include "devices/ThermoregulationDeviceProperties.h"

#include "devices/IdAllocator.h"

#include <QSet>

#include <algorithm>

namespace Kelvora {
namespace Devices {

// These defaults pass isValid() for an advanced air conditioner: 16 to 30 lies inside 5 to 40, and
// 0.5 fits the 14 degree range.
const double ThermoregulationDeviceProperties::DEFAULT_MIN_TEMPERATURE = 16.0;
const double ThermoregulationDeviceProperties::DEFAULT_MAX_TEMPERATURE = 30.0;
const double ThermoregulationDeviceProperties::DEFAULT_STEP = 0.5;

// The address of the source singles out the OFF command; added favourites get their ids in
// addCommand(). The id is set before the record notifies, so listeners find it in place.
void ThermoregulationDeviceProperties::CommandObserver::registerChange(ChangeArgs,
                                                                       BaseObservable *source)
{
    // An OFF command that is being set up gets its id at its first change.
    if (source == &m_owner->m_offCommand &&
        m_owner->m_offCommand.id() == ThermoregulationCommandProperties::EMPTY_ID)
        m_owner->m_offCommand.setId(m_owner->nextCommandId());
    m_owner->notifyPropertyChange();
}

ThermoregulationDeviceProperties::ThermoregulationDeviceProperties(int id, DeviceType deviceType,
                                                                   const DeviceAddress &address,
                                                                   const QString &description,
                                                                   bool hasFancoil)
    : BaseDeviceProperties(id, deviceType, address, description)
    , m_hasFancoil(hasFancoil)
    , m_showOffCommand(false)
    , m_minTemperature(DEFAULT_MIN_TEMPERATURE)
    , m_maxTemperature(DEFAULT_MAX_TEMPERATURE)
    , m_step(DEFAULT_STEP)
    , m_swingPresence(false)
    , m_commandObserver(this)
{
    // Without the observer, changes to the OFF command would neither give it an id nor reach the
    // record.
    m_offCommand.setObserver(&m_commandObserver);
}

// Each favourite is duplicated, because both records delete their own commands and a shared
// pointer would be deleted twice. The observer is built anew for this record, so changes to the
// copy's commands do not notify the original.
ThermoregulationDeviceProperties::ThermoregulationDeviceProperties(
        const ThermoregulationDeviceProperties &other)
    : BaseDeviceProperties(other)
    , m_hasFancoil(other.m_hasFancoil)
    , m_showOffCommand(other.m_showOffCommand)
    , m_offCommand(other.m_offCommand)
    , m_minTemperature(other.m_minTemperature)
    , m_maxTemperature(other.m_maxTemperature)
    , m_step(other.m_step)
    , m_airConditioningModes(other.m_airConditioningModes)
    , m_fanSettings(other.m_fanSettings)
    , m_swingPresence(other.m_swingPresence)
    , m_commandObserver(this)
{
    m_offCommand.setObserver(&m_commandObserver);
    for (const ThermoregulationCommandProperties *command : other.m_commands) {
        auto *copy = new ThermoregulationCommandProperties(*command);
        copy->setObserver(&m_commandObserver);
        m_commands.append(copy);
    }
}

ThermoregulationDeviceProperties::~ThermoregulationDeviceProperties()
{
    qDeleteAll(m_commands);
}

BaseDeviceProperties *ThermoregulationDeviceProperties::clone() const
{
    return new ThermoregulationDeviceProperties(*this);
}

DeviceFamily ThermoregulationDeviceProperties::deviceFamily() const
{
    return DeviceFamilyThermoregulation;
}

DeviceGroup ThermoregulationDeviceProperties::deviceGroup() const
{
    return DeviceGroupThermoregulation;
}

AddressType ThermoregulationDeviceProperties::addressType() const
{
    switch (m_deviceType) {
    case DeviceTypeExternalProbe:
        return AddressTypeExternalProbe;
    case DeviceTypeProbe:
        return AddressTypeProbe;
    case DeviceTypeZone99:
        return AddressTypeZone99;
    case DeviceTypeZone4:
        return AddressTypeZone4;
    case DeviceTypeAirConditionerBasic:
        return AddressTypeAirConditionerCommand;
    case DeviceTypeAirConditionerAdvanced:
        return AddressTypeAirConditionerAdvanced;
    // Types outside this family fall back to the probe's address type.
    default:
        return AddressTypeProbe;
    }
}

QList<DeviceType> ThermoregulationDeviceProperties::getAllowedTypes() const
{
    return {DeviceTypeExternalProbe,
            DeviceTypeProbe,
            DeviceTypeZone99,
            DeviceTypeZone4,
            DeviceTypeAirConditionerBasic,
            DeviceTypeAirConditionerAdvanced};
}

bool ThermoregulationDeviceProperties::isZone() const
{
    return m_deviceType == DeviceTypeZone99 || m_deviceType == DeviceTypeZone4;
}

bool ThermoregulationDeviceProperties::isAirConditioner() const
{
    return m_deviceType == DeviceTypeAirConditionerBasic ||
            m_deviceType == DeviceTypeAirConditionerAdvanced;
}

bool ThermoregulationDeviceProperties::isValid() const
{
    if (!BaseDeviceProperties::isValid())
        return false;
    if (m_hasFancoil && !isZone())
        return false;
    if (m_deviceType == DeviceTypeAirConditionerBasic)
        return commandsCount() <= MAX_COMMANDS_COUNT;
    if (m_deviceType == DeviceTypeAirConditionerAdvanced) {
        // The range must also have room for one step: 20 to 21 passes with step 0.5 but fails with
        // step 2. A NaN fails as well, since its comparisons are false.
        return m_minTemperature >= MIN_TEMPERATURE && m_maxTemperature <= MAX_TEMPERATURE &&
                m_minTemperature < m_maxTemperature && m_step > 0.0 &&
                m_step <= m_maxTemperature - m_minTemperature;
    }
    return true;
}

bool ThermoregulationDeviceProperties::equals(const BaseDeviceProperties &other) const
{
    if (!BaseDeviceProperties::equals(other))
        return false;
    // The cast is unchecked, so other must be a thermoregulation record by this point.
    const auto &t = static_cast<const ThermoregulationDeviceProperties &>(other);
    if (m_commands.size() != t.m_commands.size())
        return false;
    // Commands are compared by content, not by pointer, and position by position, so their order
    // matters.
    for (int i = 0; i < m_commands.size(); ++i) {
        if (*m_commands.at(i) != *t.m_commands.at(i))
            return false;
    }
    return m_hasFancoil == t.m_hasFancoil && m_showOffCommand == t.m_showOffCommand &&
            m_offCommand == t.m_offCommand && m_minTemperature == t.m_minTemperature &&
            m_maxTemperature == t.m_maxTemperature && m_step == t.m_step &&
            m_airConditioningModes == t.m_airConditioningModes &&
            m_fanSettings == t.m_fanSettings && m_swingPresence == t.m_swingPresence;
}

void ThermoregulationDeviceProperties::setIdAllocator(IdAllocator *allocator)
{
    BaseDeviceProperties::setIdAllocator(allocator);
}

void ThermoregulationDeviceProperties::setHasFancoil(bool hasFancoil)
{
    assign(m_hasFancoil, hasFancoil);
}

void ThermoregulationDeviceProperties::setShowOffCommand(bool show)
{
    // The id is given before the flag is set, so the OFF command is not shown without one. Hiding
    // it leaves the id in place for the next time.
    if (show && m_offCommand.id() == ThermoregulationCommandProperties::EMPTY_ID)
        m_offCommand.setId(nextCommandId());
    assign(m_showOffCommand, show);
}

void ThermoregulationDeviceProperties::setOffCommand(
        const ThermoregulationCommandProperties &command)
{
    // A command without an id keeps the one the OFF command has; assignment keeps the
    // OFF command's observer, which reports the change (and gives a missing id).
    ThermoregulationCommandProperties copy(command);
    // commandIds() includes the OFF command's own id, hence the second test. With record id 5, OFF
    // id 7, favourites 8 and 9 and no allocator, an incoming 7 or 20 is kept, while 9 becomes 10.
    if (copy.id() == ThermoregulationCommandProperties::EMPTY_ID)
        copy.setId(m_offCommand.id());
    else if (commandIds().contains(copy.id()) && copy.id() != m_offCommand.id())
        copy.setId(nextCommandId());
    m_offCommand = copy;
}

// Without an allocator the count starts at the record's own id, so no command shares it, and a
// negative id counts as 0. Record id 12 with commands 13 and 15 gives 16; record id -1 without
// commands gives 1. That path reserves nothing: until the id is stored in a command, the next call
// returns the same number.
int ThermoregulationDeviceProperties::nextCommandId() const
{
    if (idAllocator())
        return idAllocator()->allocateId();
    int highest = std::max(m_id, 0);
    for (int id : commandIds())
        highest = std::max(highest, id);
    return highest + 1;
}

bool ThermoregulationDeviceProperties::addCommand(ThermoregulationCommandProperties *command)
{
    if (!command)
        return false;
    if (m_commands.size() >= MAX_COMMANDS_COUNT) {
        delete command;
        return false;
    }
    // The id is set before the observer is attached, so this step is not reported through it, and
    // before the append, so an id the command brought along does not count in nextCommandId().
    command->setId(nextCommandId());
    command->setObserver(&m_commandObserver);
    m_commands.append(command);
    notifyPropertyChange();
    return true;
}

// Searches the favourites only, so the OFF command's id gives false. Pointers to the deleted
// command become invalid.
bool ThermoregulationDeviceProperties::removeCommand(int commandId)
{
    for (int i = 0; i < m_commands.size(); ++i) {
        if (m_commands.at(i)->id() == commandId) {
            delete m_commands.takeAt(i);
            notifyPropertyChange();
            return true;
        }
    }
    return false;
}

// Matches by pointer, so an equal copy is not removed. After success the caller's pointer must not
// be used again.
bool ThermoregulationDeviceProperties::removeCommand(ThermoregulationCommandProperties *command)
{
    const int index = m_commands.indexOf(command);
    if (index < 0)
        return false;
    delete m_commands.takeAt(index);
    notifyPropertyChange();
    return true;
}

void ThermoregulationDeviceProperties::clearCommands()
{
    if (m_commands.isEmpty())
        return;
    qDeleteAll(m_commands);
    m_commands.clear();
    notifyPropertyChange();
}

// Finds favourites only, even when the OFF command is shown. The pointer stays owned by the
// record.
ThermoregulationCommandProperties *ThermoregulationDeviceProperties::getCommand(int commandId) const
{
    for (ThermoregulationCommandProperties *command : m_commands) {
        if (command->id() == commandId)
            return command;
    }
    return nullptr;
}

int ThermoregulationDeviceProperties::commandsCount() const
{
    return int(m_commands.size()) + (m_showOffCommand ? 1 : 0);
}

void ThermoregulationDeviceProperties::setMinTemperature(double celsius)
{
    assign(m_minTemperature, celsius);
}

void ThermoregulationDeviceProperties::setMaxTemperature(double celsius)
{
    assign(m_maxTemperature, celsius);
}

void ThermoregulationDeviceProperties::setStep(double celsius)
{
    assign(m_step, celsius);
}

void ThermoregulationDeviceProperties::setAirConditioningModes(
        const QList<AirConditionerMode> &modes)
{
    assign(m_airConditioningModes, modes);
}

void ThermoregulationDeviceProperties::setFanSettings(const QList<AirConditionerSpeed> &speeds)
{
    assign(m_fanSettings, speeds);
}

void ThermoregulationDeviceProperties::setSwingPresence(bool presence)
{
    assign(m_swingPresence, presence);
}

QList<ThermoregulationDeviceProperties::AirConditionerSwing>
ThermoregulationDeviceProperties::airConditionerSwings() const
{
    if (!m_swingPresence)
        return {};
    return {Kelvora::Utilities::Devices::DeviceEnums::AirConditionerSwingOff,
            Kelvora::Utilities::Devices::DeviceEnums::AirConditionerSwingOn};
}

QList<int> ThermoregulationDeviceProperties::commandIds() const
{
    QList<int> ids;
    // The id is listed even while the OFF command is hidden, so the count in nextCommandId() goes
    // past it.
    if (m_offCommand.id() != ThermoregulationCommandProperties::EMPTY_ID)
        ids.append(m_offCommand.id());
    for (const ThermoregulationCommandProperties *command : m_commands)
        ids.append(command->id());
    return ids;
}

// The OFF command goes first, then the favourites in stored order, so the earliest holder of a
// repeated id can keep it. With record id 5, no allocator, OFF id 7 and favourites 7, 5 and 9, the
// OFF command keeps 7, the favourites become 10 and 11, and 9 stays.
void ThermoregulationDeviceProperties::renumberCommands()
{
    // Ids taken by another record or command of the project, or repeated here.
    QSet<int> seen;
    auto needsNewId = [&](int id) {
        if (id <= 0 || seen.contains(id) || id == m_id)
            return true;
        return idAllocator() && idAllocator()->isIdUsed(id);
    };
    if (m_offCommand.id() != ThermoregulationCommandProperties::EMPTY_ID) {
        if (needsNewId(m_offCommand.id()))
            m_offCommand.setId(nextCommandId());
        // Entered after a possible change, so that seen holds the final id. A hidden OFF command
        // without an id is left without one.
        seen.insert(m_offCommand.id());
    } else if (m_showOffCommand) {
        m_offCommand.setId(nextCommandId());
        seen.insert(m_offCommand.id());
    }
    for (ThermoregulationCommandProperties *command : m_commands) {
        if (needsNewId(command->id()))
            command->setId(nextCommandId());
        seen.insert(command->id());
    }
}

} // namespace Devices
} // namespace Kelvora
