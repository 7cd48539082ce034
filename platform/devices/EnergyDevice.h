#pragma once

#include "devices/BaseDevice.h"

namespace Kelvora {
namespace Devices {

class EnergyDeviceCache;
class EnergyDeviceProperties;

/*
 * The run-time state of an energy meter: its last instant reading (already in the unit
 * the meter is shown in), whether it speaks the newer energy interface (spontaneous
 * updates, longer series), the tariff the user typed for it, and the cache of its
 * history, which the page owns.
 *
 * tariff() is the user's tariff when one is set, else the record's: a tariff edited in
 * the tariff table changes every money view of the meter.
 *
 * The label and favorite sliders show the instant reading from 0 upwards (the page
 * raises their maximum when a reading exceeds it).
 */
class EnergyDevice : public BaseDevice
{
public:
    static const double INSTANT_DATA_MIN_VALUE;
    static const double INSTANT_DATA_MAX_VALUE;
    static const double INSTANT_DATA_VALUE_STEP;

    EnergyDevice(const BaseDeviceProperties *properties, int serverId);
    EnergyDevice(const BaseDeviceProperties &properties, int serverId);

    bool hasValueRange() const override;
    double value() const override;
    double minValue() const override;
    double maxValue() const override;
    double valueStep() const override;

    // The meter's record; null when the device was built from another family's record.
    const EnergyDeviceProperties *energyProperties() const;

    void setCache(EnergyDeviceCache *cache) { m_cache = cache; }

    double instantEnergyData() const { return m_instantEnergyData; }
    void setInstantEnergyData(double value) { m_instantEnergyData = value; }

    bool isNewInterfaceInUse() const { return m_isNewInterfaceInUse; }
    void setIsNewInterfaceInUse(bool inUse) { m_isNewInterfaceInUse = inUse; }

    // The user's tariff when set, else the record's (0 without a record).
    double tariff() const;
    double userTariff() const { return m_userTariff; }
    bool hasUserTariff() const { return m_hasUserTariff; }
    void setUserTariff(double tariff);

    // Not owned.
    EnergyDeviceCache *m_cache;

private:
    double m_instantEnergyData;
    bool m_isNewInterfaceInUse;
    double m_userTariff;
    bool m_hasUserTariff;
};

} // namespace Devices
} // namespace Kelvora
