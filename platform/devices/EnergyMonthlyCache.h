#pragma once

#include "devices/EnergyMonthlyCachePerTimePeriod.h"

#include <QHash>
#include <QHashFunctions>

namespace Kelvora {
namespace Devices {

// The two series of a month.
enum MonthMode { MonthModePerDay = 0, MonthModePerHour = 1 };

inline size_t qHash(MonthMode mode, size_t seed = 0) noexcept
{
    return ::qHash(int(mode), seed);
}

// One month of a meter: its series per day and per hour, and the month's total.
class EnergyMonthlyCache
{
public:
    EnergyMonthlyCache();

    QHash<MonthMode, EnergyMonthlyCachePerTimePeriod> m_periods;
    int m_total;
};

} // namespace Devices
} // namespace Kelvora
