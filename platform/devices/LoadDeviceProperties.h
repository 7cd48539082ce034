#pragma once

#include "devices/BaseDeviceProperties.h"
#include "utilities/Devices/DeviceEnums.h"

namespace Kelvora {
namespace Devices {

/*
 * A load of the load management (18001 without, 18002 with economic evaluation); its
 * number is the address's area (0..63). It keeps whether a central unit drives it and
 * the economic evaluation.
 */
class LoadDeviceProperties : public BaseDeviceProperties
{
public:
    using Currency = Kelvora::Utilities::Devices::DeviceEnums::Currency;

    static constexpr int MIN_AREA = 0;
    static constexpr int MAX_AREA = 63;

    LoadDeviceProperties(int id, DeviceType deviceType, const DeviceAddress &address,
                         const QString &description, bool hasCentralUnit);

    BaseDeviceProperties *clone() const override;
    DeviceFamily deviceFamily() const override;
    DeviceGroup deviceGroup() const override;
    QList<DeviceType> getAllowedTypes() const override;
    bool isValid() const override;
    bool equals(const BaseDeviceProperties &other) const override;

    bool hasCentralUnit() const { return m_hasCentralUnit; }
    void setHasCentralUnit(bool hasCentralUnit);
    bool isEconomicEvaluationEnabled() const { return m_economicEvaluationEnabled; }
    void setIsEconomicEvaluationEnabled(bool enabled);
    Currency currency() const { return m_currency; }
    void setCurrency(Currency currency);
    double tariff() const { return m_tariff; }
    void setTariff(double tariff);

    bool m_hasCentralUnit;
    bool m_economicEvaluationEnabled;
    Currency m_currency;
    double m_tariff;
};

} // namespace Devices
} // namespace Kelvora
