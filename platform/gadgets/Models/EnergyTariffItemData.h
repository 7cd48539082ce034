#pragma once

#include <QString>

namespace Kelvora {
namespace Gadgets {
namespace Models {

/*
 * One row of the tariff table: a meter's name, its address number, its family text
 * ("Electricity", ...), its tariff (money per unit) with the currency and unit texts.
 * A default-constructed item stands for "no such meter": its value is INVALID_VALUE.
 */
class EnergyTariffItemData
{
public:
    static constexpr double INVALID_VALUE = -1.0;

    EnergyTariffItemData() = default;
    EnergyTariffItemData(const QString &name, int address, const QString &family, double value,
                         const QString &currency, const QString &unit);

    QString name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }
    int address() const { return m_address; }
    void setAddress(int address) { m_address = address; }
    QString family() const { return m_family; }
    void setFamily(const QString &family) { m_family = family; }
    // The tariff.
    double value() const { return m_value; }
    void setValue(double value) { m_value = value; }
    QString currency() const { return m_currency; }
    void setCurrency(const QString &currency) { m_currency = currency; }
    QString unit() const { return m_unit; }
    void setUnit(const QString &unit) { m_unit = unit; }
    // "<currency>/<unit>", or whichever of the two is not empty.
    QString tariffUnitText() const;

    bool operator==(const EnergyTariffItemData &other) const;
    bool operator!=(const EnergyTariffItemData &other) const { return !(*this == other); }

private:
    QString m_name;
    int m_address = -1;
    QString m_family;
    double m_value = INVALID_VALUE;
    QString m_currency;
    QString m_unit;
};

} // namespace Models
} // namespace Gadgets
} // namespace Kelvora
