/*
 * Empties an annual cache for reuse: null dates, no month totals, zero sum and no update time.
 */
#include "devices/EnergyAnnualCache.h"

namespace Kelvora {
namespace Devices {

EnergyAnnualCache::EnergyAnnualCache() : m_total(0) { }

void EnergyAnnualCache::clear()
{
    m_annualStartDate = QDate();
    m_annualEndDate = QDate();
    m_monthTotals.clear();
    m_total = 0;
    clearLastUpdated();
}

} // namespace Devices
} // namespace Kelvora
