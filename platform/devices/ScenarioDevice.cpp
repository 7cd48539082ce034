/*
 * Answers the generic value questions of a device for scenarios. Only a Scenario PLUS has a value,
 * and it is read from the record's level at each call, not stored here.
 */
#include "devices/ScenarioDevice.h"

namespace Kelvora {
namespace Devices {

ScenarioDevice::ScenarioDevice(const BaseDeviceProperties *properties, int serverId)
    : BaseDevice(properties, serverId)
{ }

ScenarioDevice::ScenarioDevice(const BaseDeviceProperties &properties, int serverId)
    : ScenarioDevice(&properties, serverId)
{ }

const ScenarioDeviceProperties *ScenarioDevice::scenarioProperties() const
{
    return propertiesAs<ScenarioDeviceProperties>();
}

bool ScenarioDevice::isScenarioPlus() const
{
    return properties()->m_deviceType == DeviceTypeScenarioPlus;
}

bool ScenarioDevice::supportsRefresh() const
{
    return false;
}

bool ScenarioDevice::hasValueRange() const
{
    return isScenarioPlus();
}

bool ScenarioDevice::supportsValue() const
{
    return isScenarioPlus();
}

double ScenarioDevice::value() const
{
    const ScenarioDeviceProperties *record = scenarioProperties();
    // Needs both the type and the record: any other scenario, or a null record, gives 0.0.
    return isScenarioPlus() && record ? record->level() : 0.0;
}

// The limits do not depend on the type, so callers should ask hasValueRange first.
double ScenarioDevice::minValue() const
{
    return ScenarioDeviceProperties::MIN_LEVEL;
}

double ScenarioDevice::maxValue() const
{
    return ScenarioDeviceProperties::MAX_LEVEL;
}

double ScenarioDevice::valueStep() const
{
    return 1.0;
}

} // namespace Devices
} // namespace Kelvora
