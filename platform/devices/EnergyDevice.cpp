/*
 * Holds an energy meter's live reading and presents it as a ranged value, from 0 to 1000 in steps
 * of 0.001. The tariff is resolved in two steps, the user's own value first and then the record's.
 * The history cache pointer starts null, so it must be attached before any history is read through
 * it.
 */
#include "devices/EnergyDevice.h"

#include "devices/EnergyDeviceProperties.h"

namespace Kelvora {
namespace Devices {

const double EnergyDevice::INSTANT_DATA_MIN_VALUE = 0.0;
const double EnergyDevice::INSTANT_DATA_MAX_VALUE = 1000.0;
const double EnergyDevice::INSTANT_DATA_VALUE_STEP = 0.001;

EnergyDevice::EnergyDevice(const BaseDeviceProperties *properties, int serverId)
    : BaseDevice(properties, serverId)
    , m_cache(nullptr)
    , m_instantEnergyData(0.0)
    , m_isNewInterfaceInUse(false)
    , m_userTariff(0.0)
    , m_hasUserTariff(false)
{ }

EnergyDevice::EnergyDevice(const BaseDeviceProperties &properties, int serverId)
    : EnergyDevice(&properties, serverId)
{ }

bool EnergyDevice::hasValueRange() const
{
    return true;
}

double EnergyDevice::value() const
{
    return m_instantEnergyData;
}

double EnergyDevice::minValue() const
{
    return INSTANT_DATA_MIN_VALUE;
}

double EnergyDevice::maxValue() const
{
    return INSTANT_DATA_MAX_VALUE;
}

double EnergyDevice::valueStep() const
{
    return INSTANT_DATA_VALUE_STEP;
}

const EnergyDeviceProperties *EnergyDevice::energyProperties() const
{
    return propertiesAs<EnergyDeviceProperties>();
}

double EnergyDevice::tariff() const
{
    // The flag decides, not the amount: a user tariff of 0 replaces a record tariff of 0.25 and
    // gives 0.
    if (m_hasUserTariff)
        return m_userTariff;
    const EnergyDeviceProperties *record = energyProperties();
    return record ? record->tariff() : 0.0;
}

void EnergyDevice::setUserTariff(double tariff)
{
    m_userTariff = tariff;
    m_hasUserTariff = true;
}

} // namespace Devices
} // namespace Kelvora
