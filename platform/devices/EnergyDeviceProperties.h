#pragma once

#include "devices/BaseDeviceProperties.h"
#include "utilities/Devices/DeviceEnums.h"

namespace Kelvora {
namespace Devices {

/*
 * An energy meter (7051 electricity, 7061 water, 7071 gas, 7081 domestic hot water,
 * 7091 heating or cooling); its number is the address's area (0..255). It keeps the
 * unit its readings are shown in, whether it measures consumption or production, and
 * the economic evaluation (currency and tariff per unit).
 */
class EnergyDeviceProperties : public BaseDeviceProperties
{
public:
    using Currency = Kelvora::Utilities::Devices::DeviceEnums::Currency;

    enum EnergyDeviceKind { EnergyDeviceConsumption = 0, EnergyDeviceProduction = 1 };

    static constexpr int MIN_AREA = 0;
    static constexpr int MAX_AREA = 255;
    static const double TARIFF_MIN_VALUE;
    static const double TARIFF_MAX_VALUE;

    EnergyDeviceProperties(int id, DeviceType deviceType, const DeviceAddress &address,
                           const QString &description, int measurementUnit);

    BaseDeviceProperties *clone() const override;
    DeviceFamily deviceFamily() const override;
    DeviceGroup deviceGroup() const override;
    QList<DeviceType> getAllowedTypes() const override;
    // Keeps the unit when the new type allows it, else takes the type's first unit.
    void setDeviceType(DeviceType deviceType) override;
    bool isValid() const override;
    bool equals(const BaseDeviceProperties &other) const override;

    int measurementUnit() const { return m_measurementUnit; }
    void setMeasurementUnit(int unit);
    int energyDeviceType() const { return m_energyDeviceType; }
    void setEnergyDeviceType(int kind);
    bool isEconomicEvaluationEnabled() const { return m_economicEvaluationEnabled; }
    void setIsEconomicEvaluationEnabled(bool enabled);
    Currency currency() const { return m_currency; }
    void setCurrency(Currency currency);
    double tariff() const { return m_tariff; }
    void setTariff(double tariff);

    // The energy type of the bus (DeviceEnums::EnergyType: 1 electricity, 2 gas,
    // 3 heat, 4 water) that the meter's type reads.
    int energyType() const;
    static int energyTypeForDeviceType(DeviceType deviceType);

    // Units (DeviceEnums::MeasurementUnit) a meter type may show, the default first:
    // kilowatt-hours for electricity, volumes for water and gas, either for heat.
    static QList<int> allowedUnitsForDeviceType(DeviceType deviceType);
    static bool isValidDeviceType(DeviceType deviceType);
    static bool isTariffValid(double tariff);

    int m_measurementUnit;
    int m_energyDeviceType;
    bool m_economicEvaluationEnabled;
    Currency m_currency;
    double m_tariff;
};

} // namespace Devices
} // namespace Kelvora
