/*
 * Implements the record of a managed load: its construction, its copy, its checks and its setters.
 * A new record has the economic evaluation off, the euro as currency and a tariff of 0. The
 * setters do no range check and go through the base's assign; isValid is what judges the values
 * afterwards.
 */
#include "devices/LoadDeviceProperties.h"

#include "devices/EnergyDeviceProperties.h"

namespace Kelvora {
namespace Devices {

LoadDeviceProperties::LoadDeviceProperties(int id, DeviceType deviceType,
                                           const DeviceAddress &address, const QString &description,
                                           bool hasCentralUnit)
    : BaseDeviceProperties(id, deviceType, address, description)
    , m_hasCentralUnit(hasCentralUnit)
    , m_economicEvaluationEnabled(false)
    , m_currency(Kelvora::Utilities::Devices::DeviceEnums::CurrencyEuro)
    , m_tariff(0.0)
{ }

BaseDeviceProperties *LoadDeviceProperties::clone() const
{
    return new LoadDeviceProperties(*this);
}

DeviceFamily LoadDeviceProperties::deviceFamily() const
{
    return DeviceFamilyLoads;
}

DeviceGroup LoadDeviceProperties::deviceGroup() const
{
    return DeviceGroupLoads;
}

QList<DeviceType> LoadDeviceProperties::getAllowedTypes() const
{
    return {DeviceTypeLoad, DeviceTypeLoadEvaluated};
}

// Checks the type and the area here, without calling the base check. Area 63 passes and 64 fails.
// The tariff counts only while the evaluation is on, so a bad tariff does not make a record
// without evaluation invalid.
bool LoadDeviceProperties::isValid() const
{
    if (!getAllowedTypes().contains(m_deviceType))
        return false;
    if (m_address.m_areaId < MIN_AREA || m_address.m_areaId > MAX_AREA)
        return false;
    return !m_economicEvaluationEnabled || EnergyDeviceProperties::isTariffValid(m_tariff);
}

bool LoadDeviceProperties::equals(const BaseDeviceProperties &other) const
{
    if (!BaseDeviceProperties::equals(other))
        return false;
    // The cast is unchecked: it needs other to be a load record, so the base comparison has to
    // come first.
    const auto &l = static_cast<const LoadDeviceProperties &>(other);
    return m_hasCentralUnit == l.m_hasCentralUnit &&
            m_economicEvaluationEnabled == l.m_economicEvaluationEnabled &&
            m_currency == l.m_currency && m_tariff == l.m_tariff;
}

void LoadDeviceProperties::setHasCentralUnit(bool hasCentralUnit)
{
    assign(m_hasCentralUnit, hasCentralUnit);
}

void LoadDeviceProperties::setIsEconomicEvaluationEnabled(bool enabled)
{
    assign(m_economicEvaluationEnabled, enabled);
}

void LoadDeviceProperties::setCurrency(Currency currency)
{
    assign(m_currency, currency);
}

void LoadDeviceProperties::setTariff(double tariff)
{
    assign(m_tariff, tariff);
}

} // namespace Devices
} // namespace Kelvora
