/*
 * Builds a tariff row from unchecked arguments, joins its unit label and compares rows field by
 * field.
 */
#include "gadgets/Models/EnergyTariffItemData.h"

namespace Kelvora {
namespace Gadgets {
namespace Models {

EnergyTariffItemData::EnergyTariffItemData(const QString &name, int address, const QString &family, double value,
                                           const QString &currency, const QString &unit)
    : m_name(name)
    , m_address(address)
    , m_family(family)
    , m_value(value)
    , m_currency(currency)
    , m_unit(unit)
{
}

QString EnergyTariffItemData::tariffUnitText() const
{
    // With both texts empty this returns the empty unit, so no lone slash appears.
    if (m_currency.isEmpty())
        return m_unit;
    if (m_unit.isEmpty())
        return m_currency;
    return m_currency + QLatin1Char('/') + m_unit;
}

bool EnergyTariffItemData::operator==(const EnergyTariffItemData &other) const
{
    // Tariffs are compared as exact doubles, without tolerance; a NaN tariff makes an item unequal
    // even to itself.
    return m_name == other.m_name && m_address == other.m_address && m_family == other.m_family
            && m_value == other.m_value && m_currency == other.m_currency && m_unit == other.m_unit;
}

} // namespace Models
} // namespace Gadgets
} // namespace Kelvora
