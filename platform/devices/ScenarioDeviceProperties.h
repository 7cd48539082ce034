/*
 * Declares the scenario record, which holds the fields of all three kinds side by side; the device
 * type passed to the constructor tells which of them matter. The limits here are shared with
 * ScenarioDevice, which uses the level limits as its slider's range.
 */
#pragma once

#include "devices/BaseDeviceProperties.h"
#include "devices/ScheduledScenarioItem.h"

namespace Kelvora {
namespace Devices {

/*
 * A scenario: a scenario module command (1002, with its scenario number), a Scenario
 * PLUS (1003, with its level) or a scheduled scenario (9002, with its four push-button
 * items).
 */
class ScenarioDeviceProperties : public BaseDeviceProperties
{
public:
    static constexpr int MIN_SCENARIO_NUMBER = 1;
    // Both ends are included: isValid accepts 1 and 16 and refuses 0 and 17.
    static constexpr int MAX_SCENARIO_NUMBER = 16;
    static constexpr int MIN_LEVEL = 0;
    static constexpr int MAX_LEVEL = 100;

    // The defaults are the lowest valid values, so a caller may leave out the number or level that
    // its type does not use.
    ScenarioDeviceProperties(int id, DeviceType deviceType, const DeviceAddress &address,
                             const QString &description, int scenarioNumber = MIN_SCENARIO_NUMBER,
                             int level = MIN_LEVEL);

    BaseDeviceProperties *clone() const override;
    DeviceFamily deviceFamily() const override;
    DeviceGroup deviceGroup() const override;
    AddressType addressType() const override;
    QList<DeviceType> getAllowedTypes() const override;
    bool isValid() const override;
    bool equals(const BaseDeviceProperties &other) const override;

    int scenarioNumber() const { return m_scenarioNumber; }
    void setScenarioNumber(int number);
    int level() const { return m_level; }
    void setLevel(int level);

    // The item getters return copies; changing one has no effect on the record until it is passed
    // back through setItems.
    ScheduledScenarioItem enableItem() const { return m_enableItem; }
    ScheduledScenarioItem disableItem() const { return m_disableItem; }
    ScheduledScenarioItem startItem() const { return m_startItem; }
    ScheduledScenarioItem stopItem() const { return m_stopItem; }
    void setItems(const ScheduledScenarioItem &enable, const ScheduledScenarioItem &disable,
                  const ScheduledScenarioItem &start, const ScheduledScenarioItem &stop);

    static bool isItemValid(const ScheduledScenarioItem &item);

    // Writing these fields directly skips the change notification that setItems sends.
    int m_scenarioNumber;
    int m_level;
    ScheduledScenarioItem m_enableItem;
    ScheduledScenarioItem m_disableItem;
    ScheduledScenarioItem m_startItem;
    ScheduledScenarioItem m_stopItem;
};

} // namespace Devices
} // namespace Kelvora
