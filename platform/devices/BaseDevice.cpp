/*
 * Holds what the device families share: a private copy of the record, the gateway id and an
 * optional custom name. The constructors clone the record once, and the accessors then read that
 * copy, so later edits to the project's record do not reach the device. The value functions are
 * defaults for a device without a slider value.
 */
#include "devices/BaseDevice.h"

#include "devices/ActuatorDeviceProperties.h"

namespace Kelvora {
namespace Devices {

namespace {

// The caller owns the result. clone() keeps the record's own class, which the dynamic_cast in
// propertiesAs() depends on.
BaseDeviceProperties *copyOf(const BaseDeviceProperties *properties)
{
    if (properties)
        return properties->clone();
    // A device always has a record; a missing one stands as an empty light.
    return new ActuatorDeviceProperties(-1, DeviceTypeNone, DeviceAddress(), QString());
}

} // namespace

BaseDevice::BaseDevice(const BaseDeviceProperties *properties, int serverId)
    : m_serverId(serverId), m_isStatusKnown(false), m_properties(copyOf(properties))
{ }

BaseDevice::BaseDevice(const BaseDeviceProperties &properties, int serverId)
    : BaseDevice(&properties, serverId)
{ }

BaseDevice::~BaseDevice() = default;

bool BaseDevice::hasStatus() const
{
    return true;
}

bool BaseDevice::supportsRefresh() const
{
    return true;
}

bool BaseDevice::hasValueRange() const
{
    return false;
}

bool BaseDevice::supportsValue() const
{
    return false;
}

double BaseDevice::value() const
{
    return 0.0;
}

double BaseDevice::minValue() const
{
    return 0.0;
}

double BaseDevice::maxValue() const
{
    return 100.0;
}

double BaseDevice::valueStep() const
{
    return 1.0;
}

QString BaseDevice::nameForSubDevice(int) const
{
    return name();
}

const BaseDeviceProperties *BaseDevice::properties() const
{
    return m_properties.get();
}

double BaseDevice::valuePrecision() const
{
    return 0.0;
}

int BaseDevice::id() const
{
    return m_properties->m_id;
}

QString BaseDevice::name() const
{
    // An empty custom name counts as none, so setting an empty string brings the description back.
    return m_customName.isEmpty() ? m_properties->m_description : m_customName;
}

void BaseDevice::setCustomName(const QString &name)
{
    m_customName = name;
}

} // namespace Devices
} // namespace Kelvora
