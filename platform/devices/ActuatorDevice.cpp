/*
 * Derives the label slider of a light from its on/off state, its last level and its device type.
 * The type decides whether there is a slider and how coarse its steps are, while value() reads
 * only the two public state fields, so a change to either shows at the next call.
 */
#include "devices/ActuatorDevice.h"

#include <algorithm>

namespace Kelvora {
namespace Devices {

namespace {

constexpr double MAX_LEVEL = 100.0;

} // namespace

ActuatorDevice::ActuatorDevice(const BaseDeviceProperties *properties, int serverId)
    : BaseDevice(properties, serverId), m_isOn(false), m_level(0), m_errorType(ErrorTypeNone)
{ }

ActuatorDevice::ActuatorDevice(const BaseDeviceProperties &properties, int serverId)
    : ActuatorDevice(&properties, serverId)
{ }

bool ActuatorDevice::isMultiAddress() const
{
    return properties()->m_address.isMultiple();
}

bool ActuatorDevice::isDimmer10() const
{
    const int type = properties()->m_deviceType;
    return type == DeviceTypeDimmer10 || type == DeviceTypeDimmer;
}

bool ActuatorDevice::supportsRefresh() const
{
    // Groups, areas and the general address are never asked for a status.
    return !isMultiAddress();
}

bool ActuatorDevice::hasValueRange() const
{
    // Each type except the plain actuator gets a slider, so a newly added device type has one
    // unless it is excluded here.
    return properties()->m_deviceType != DeviceTypeActuator;
}

bool ActuatorDevice::supportsValue() const
{
    return hasValueRange();
}

double ActuatorDevice::value() const
{
    if (!m_isOn)
        return 0.0;
    // An on light without a positive level counts as full: level 0 gives 100, 30 gives 30 and 130
    // is capped to 100.
    if (m_level <= 0)
        return MAX_LEVEL;
    return std::min<double>(m_level, MAX_LEVEL);
}

double ActuatorDevice::minValue() const
{
    return 0.0;
}

double ActuatorDevice::maxValue() const
{
    return MAX_LEVEL;
}

double ActuatorDevice::valueStep() const
{
    return isDimmer10() ? 10.0 : 1.0;
}

QSet<int> ActuatorDevice::invalidValueSteps() const
{
    // Level 1 of a 10-step dimmer: the bus's lowest level is 2 (20 %).
    if (isDimmer10())
        return { 1 };
    return {};
}

} // namespace Devices
} // namespace Kelvora
