#pragma once

#include "devices/EnergyAnnualCache.h"
#include "devices/EnergyDailyCache.h"
#include "devices/EnergyMonthlyCache.h"

#include <QDate>
#include <QHash>
#include <QHashFunctions>
#include <QPair>

namespace Kelvora {
namespace Devices {

// The two annual views: the twelve months before the last twelve, and the last twelve
// months up to the current one.
enum AnnualPeriod { AnnualPeriodPreviousTwelveMonths = 0, AnnualPeriodLastTwelveMonths = 1 };

inline size_t qHash(AnnualPeriod period, size_t seed = 0) noexcept
{
    return ::qHash(int(period), seed);
}

/*
 * What the energy page has received from one meter address: days, months (keyed by
 * year and month) and the two annual views. Entries are made on first write and kept
 * until the cache is deleted with the project.
 */
class EnergyDeviceCache
{
public:
    EnergyDeviceCache();

    QHash<QDate, EnergyDailyCache> m_daily;
    QHash<QPair<int, int>, EnergyMonthlyCache> m_monthly;
    QHash<AnnualPeriod, EnergyAnnualCache> m_annual;
};

} // namespace Devices
} // namespace Kelvora
