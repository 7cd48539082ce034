/*
 * Stores the constructor's arguments unchecked and decides equality in two steps: the timespans
 * must match, then the shared timespan picks the one field to compare.
 */
#include "gadgets/Models/EnergyDataViewConfig.h"

namespace Kelvora {
namespace Gadgets {
namespace Models {

EnergyDataViewConfig::EnergyDataViewConfig(int timespanView, const QDate &dailyViewDate,
                                           const QDate &monthlyViewDate, int annualViewDate)
    : m_timespanView(timespanView)
    , m_dailyViewDate(dailyViewDate)
    , m_monthlyViewDate(monthlyViewDate)
    , m_annualViewDate(annualViewDate)
{
}

bool EnergyDataViewConfig::operator==(const EnergyDataViewConfig &other) const
{
    if (m_timespanView != other.m_timespanView)
        return false;
    switch (m_timespanView) {
    case TimespanDay:
        return m_dailyViewDate == other.m_dailyViewDate;
    case TimespanMonth:
        // Two invalid dates count as equal, and an invalid one differs from a valid one. The 3rd
        // and 28th of one month match below.
        if (!m_monthlyViewDate.isValid() || !other.m_monthlyViewDate.isValid())
            return m_monthlyViewDate.isValid() == other.m_monthlyViewDate.isValid();
        return m_monthlyViewDate.year() == other.m_monthlyViewDate.year()
                && m_monthlyViewDate.month() == other.m_monthlyViewDate.month();
    case TimespanYear:
        return m_annualViewDate == other.m_annualViewDate;
    // TimespanInvalid and unknown numbers use no field, so two default-constructed values are
    // equal.
    default:
        return true;
    }
}

} // namespace Models
} // namespace Gadgets
} // namespace Kelvora
