/*
 * Implements the one record class that serves three kinds of scenario. The device type decides
 * which address type applies and which fields isValid looks at, while the other fields keep their
 * values and still count in equals. Setters store what they are given without a range check, so
 * validity has to be asked for separately.
 */
#include "devices/ScenarioDeviceProperties.h"

#include "devices/AddressVerification/AddressVerifier.h"

namespace Kelvora {
namespace Devices {

ScenarioDeviceProperties::ScenarioDeviceProperties(int id, DeviceType deviceType,
                                                   const DeviceAddress &address,
                                                   const QString &description, int scenarioNumber,
                                                   int level)
    : BaseDeviceProperties(id, deviceType, address, description)
    , m_scenarioNumber(scenarioNumber)
    , m_level(level)
{ }

BaseDeviceProperties *ScenarioDeviceProperties::clone() const
{
    return new ScenarioDeviceProperties(*this);
}

DeviceFamily ScenarioDeviceProperties::deviceFamily() const
{
    return DeviceFamilyScenarios;
}

DeviceGroup ScenarioDeviceProperties::deviceGroup() const
{
    return DeviceGroupScenarios;
}

AddressType ScenarioDeviceProperties::addressType() const
{
    switch (m_deviceType) {
    case DeviceTypeScenarioPlus:
        return AddressTypeScenarioPlus;
    case DeviceTypeScheduledScenario:
        return AddressTypeNone;
    default:
        return AddressTypeScenario;
    }
}

QList<DeviceType> ScenarioDeviceProperties::getAllowedTypes() const
{
    return {DeviceTypeScenario, DeviceTypeScenarioPlus, DeviceTypeScheduledScenario};
}

// An absent item is valid whatever else it holds, so a scheduled scenario may leave out some or
// all of its commands. For a present one the push button limit follows the kind: button 40 is
// valid for CEN (up to 255) but not for CEN PLUS (up to 31).
bool ScenarioDeviceProperties::isItemValid(const ScheduledScenarioItem &item)
{
    if (!item.presence())
        return true;
    if (item.pushButton() < 0 || item.pushButton() > item.maxPushButton())
        return false;
    if (item.cenType() == ScheduledScenarioItem::CenTypeCenPlus)
        return AddressVerification::AddressVerifier::isValid(item.address(), AddressTypeCenPlus);
    // Unlike CEN PLUS above, a present CEN item is also refused while its address is still default
    // or empty.
    return !item.address().isDefaultOrEmpty() &&
            AddressVerification::AddressVerifier::isValid(item.address(), AddressTypeCen);
}

bool ScenarioDeviceProperties::isValid() const
{
    if (!BaseDeviceProperties::isValid())
        return false;
    // Only the field that the type uses is checked: scenario number 17 makes a module command
    // invalid, but a Scenario PLUS with that number and level 50 passes.
    switch (m_deviceType) {
    case DeviceTypeScenario:
        return m_scenarioNumber >= MIN_SCENARIO_NUMBER && m_scenarioNumber <= MAX_SCENARIO_NUMBER;
    case DeviceTypeScenarioPlus:
        return m_level >= MIN_LEVEL && m_level <= MAX_LEVEL;
    case DeviceTypeScheduledScenario:
        return isItemValid(m_enableItem) && isItemValid(m_disableItem) &&
                isItemValid(m_startItem) && isItemValid(m_stopItem);
    default:
        return false;
    }
}

bool ScenarioDeviceProperties::equals(const BaseDeviceProperties &other) const
{
    if (!BaseDeviceProperties::equals(other))
        return false;
    // The unchecked cast needs a scenario record, so the base comparison runs first.
    const auto &scenario = static_cast<const ScenarioDeviceProperties &>(other);
    return m_scenarioNumber == scenario.m_scenarioNumber && m_level == scenario.m_level &&
            m_enableItem == scenario.m_enableItem && m_disableItem == scenario.m_disableItem &&
            m_startItem == scenario.m_startItem && m_stopItem == scenario.m_stopItem;
}

void ScenarioDeviceProperties::setScenarioNumber(int number)
{
    assign(m_scenarioNumber, number);
}

void ScenarioDeviceProperties::setLevel(int level)
{
    assign(m_level, level);
}

void ScenarioDeviceProperties::setItems(const ScheduledScenarioItem &enable,
                                        const ScheduledScenarioItem &disable,
                                        const ScheduledScenarioItem &start,
                                        const ScheduledScenarioItem &stop)
{
    // Setting four equal items changes nothing and sends no notification. Otherwise all four are
    // stored before the single notification, so a listener never sees a mix of old and new items.
    if (m_enableItem == enable && m_disableItem == disable && m_startItem == start &&
        m_stopItem == stop)
        return;
    m_enableItem = enable;
    m_disableItem = disable;
    m_startItem = start;
    m_stopItem = stop;
    notifyPropertyChange();
}

} // namespace Devices
} // namespace Kelvora
