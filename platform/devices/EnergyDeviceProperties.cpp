/*
 * Describes a configured energy meter and decides which units, energy type and tariff fit its
 * device type. The setters do not check what they are given; isValid() judges the whole record
 * afterwards, and only a change of type adjusts another field, the unit. The rules per type are
 * static, so callers can ask without having a record. A new meter type has to be added to
 * getAllowedTypes(), isValidDeviceType(), energyTypeForDeviceType() and
 * allowedUnitsForDeviceType() together.
 */
#include "devices/EnergyDeviceProperties.h"

namespace Kelvora {
namespace Devices {

using Enums = Kelvora::Utilities::Devices::DeviceEnums;

const double EnergyDeviceProperties::TARIFF_MIN_VALUE = 0.0;
const double EnergyDeviceProperties::TARIFF_MAX_VALUE = 100000.0;

// The unit is not checked against the type here; isValid() does that. Economic evaluation starts
// off, so the tariff of 0 has no say in validity yet.
EnergyDeviceProperties::EnergyDeviceProperties(int id, DeviceType deviceType,
                                               const DeviceAddress &address,
                                               const QString &description, int measurementUnit)
    : BaseDeviceProperties(id, deviceType, address, description)
    , m_measurementUnit(measurementUnit)
    , m_energyDeviceType(EnergyDeviceConsumption)
    , m_economicEvaluationEnabled(false)
    , m_currency(Enums::CurrencyEuro)
    , m_tariff(0.0)
{ }

BaseDeviceProperties *EnergyDeviceProperties::clone() const
{
    return new EnergyDeviceProperties(*this);
}

DeviceFamily EnergyDeviceProperties::deviceFamily() const
{
    return DeviceFamilyEnergy;
}

DeviceGroup EnergyDeviceProperties::deviceGroup() const
{
    return DeviceGroupEnergy;
}

QList<DeviceType> EnergyDeviceProperties::getAllowedTypes() const
{
    return {DeviceTypeEnergyElectricity, DeviceTypeEnergyWater, DeviceTypeEnergyGas,
            DeviceTypeEnergyHotWater, DeviceTypeEnergyHeatingCooling};
}

void EnergyDeviceProperties::setDeviceType(DeviceType deviceType)
{
    if (m_deviceType == deviceType)
        return;
    m_deviceType = deviceType;
    const QList<int> units = allowedUnitsForDeviceType(deviceType);
    // Water in litres changed to heating keeps litres, while electricity in kilowatt-hours changed
    // to water becomes cubic metres. An unknown type has no units, so the old unit stays and
    // isValid() rejects the record.
    if (!units.isEmpty() && !units.contains(m_measurementUnit))
        m_measurementUnit = units.first();
    // Notify last, once type and unit are both settled, so that observers do not see a half-made
    // change.
    notifyPropertyChange();
}

bool EnergyDeviceProperties::isValid() const
{
    if (!isValidDeviceType(m_deviceType))
        return false;
    if (m_address.m_areaId < MIN_AREA || m_address.m_areaId > MAX_AREA)
        return false;
    if (!allowedUnitsForDeviceType(m_deviceType).contains(m_measurementUnit))
        return false;
    if (m_energyDeviceType != EnergyDeviceConsumption &&
        m_energyDeviceType != EnergyDeviceProduction)
        return false;
    // The tariff counts only while the economic evaluation is on; an out-of-range one is tolerated
    // when it is off.
    return !m_economicEvaluationEnabled || isTariffValid(m_tariff);
}

bool EnergyDeviceProperties::equals(const BaseDeviceProperties &other) const
{
    if (!BaseDeviceProperties::equals(other))
        return false;
    const auto &e = static_cast<const EnergyDeviceProperties &>(other);
    return m_measurementUnit == e.m_measurementUnit && m_energyDeviceType == e.m_energyDeviceType &&
            m_economicEvaluationEnabled == e.m_economicEvaluationEnabled &&
            m_currency == e.m_currency && m_tariff == e.m_tariff;
}

void EnergyDeviceProperties::setMeasurementUnit(int unit)
{
    assign(m_measurementUnit, unit);
}

void EnergyDeviceProperties::setEnergyDeviceType(int kind)
{
    assign(m_energyDeviceType, kind);
}

void EnergyDeviceProperties::setIsEconomicEvaluationEnabled(bool enabled)
{
    assign(m_economicEvaluationEnabled, enabled);
}

void EnergyDeviceProperties::setCurrency(Currency currency)
{
    assign(m_currency, currency);
}

void EnergyDeviceProperties::setTariff(double tariff)
{
    assign(m_tariff, tariff);
}

int EnergyDeviceProperties::energyType() const
{
    return energyTypeForDeviceType(m_deviceType);
}

int EnergyDeviceProperties::energyTypeForDeviceType(DeviceType deviceType)
{
    switch (deviceType) {
    case DeviceTypeEnergyElectricity:
        return Enums::EnergyTypeElectricity;
    // Both water types share one energy type, so the device type cannot be recovered from the
    // result.
    case DeviceTypeEnergyWater:
    case DeviceTypeEnergyHotWater:
        return Enums::EnergyTypeWater;
    case DeviceTypeEnergyGas:
        return Enums::EnergyTypeGas;
    case DeviceTypeEnergyHeatingCooling:
        return Enums::EnergyTypeHeat;
    default:
        return Enums::EnergyTypeNone;
    }
}

QList<int> EnergyDeviceProperties::allowedUnitsForDeviceType(DeviceType deviceType)
{
    // Cubic metre must stay first: setDeviceType() falls back to the first entry, which makes it
    // the default for water, hot water and gas.
    const QList<int> volumes {Enums::MeasurementUnitCubicMetre, Enums::MeasurementUnitLitre,
                              Enums::MeasurementUnitDecalitre,  Enums::MeasurementUnitHectolitre,
                              Enums::MeasurementUnitCubicFoot,  Enums::MeasurementUnitCubicYard,
                              Enums::MeasurementUnitUSGallon,   Enums::MeasurementUnitUKGallon};
    switch (deviceType) {
    case DeviceTypeEnergyElectricity:
        return {Enums::MeasurementUnitKiloWattHour};
    case DeviceTypeEnergyHeatingCooling:
        // Kilowatt-hours go in front of the eight volumes and so are the default for heat.
        return QList<int> {Enums::MeasurementUnitKiloWattHour} + volumes;
    case DeviceTypeEnergyWater:
    case DeviceTypeEnergyHotWater:
    case DeviceTypeEnergyGas:
        return volumes;
    default:
        return {};
    }
}

bool EnergyDeviceProperties::isValidDeviceType(DeviceType deviceType)
{
    return deviceType == DeviceTypeEnergyElectricity || deviceType == DeviceTypeEnergyWater ||
            deviceType == DeviceTypeEnergyGas || deviceType == DeviceTypeEnergyHotWater ||
            deviceType == DeviceTypeEnergyHeatingCooling;
}

bool EnergyDeviceProperties::isTariffValid(double tariff)
{
    // Both ends are allowed, so 0 and 100000 pass; a NaN fails the comparison and is refused.
    return tariff >= TARIFF_MIN_VALUE && tariff <= TARIFF_MAX_VALUE;
}

} // namespace Devices
} // namespace Kelvora
