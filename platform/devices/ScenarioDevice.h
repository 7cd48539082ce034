#pragma once

#include "devices/BaseDevice.h"
#include "devices/ScenarioDeviceProperties.h"

namespace Kelvora {
namespace Devices {

/*
 * The run-time state of a scenario: a scenario module command (1002), a Scenario PLUS
 * program (1003) or a scheduled scenario (9002). Scenarios report no state of their
 * own: the status only tells whether the gateway is reachable.
 *
 * A Scenario PLUS has a value: the program (0..100) that its slider chooses, starting
 * at the record's level.
 */
class ScenarioDevice : public BaseDevice
{
public:
    ScenarioDevice(const BaseDeviceProperties *properties, int serverId);
    ScenarioDevice(const BaseDeviceProperties &properties, int serverId);

    // The scenario record; null only when the device was built from another record.
    const ScenarioDeviceProperties *scenarioProperties() const;
    bool isScenarioPlus() const;

    // Nothing is asked of the bus on demand.
    bool supportsRefresh() const override;
    bool hasValueRange() const override;
    bool supportsValue() const override;
    double value() const override;
    double minValue() const override;
    double maxValue() const override;
    double valueStep() const override;
};

} // namespace Devices
} // namespace Kelvora
