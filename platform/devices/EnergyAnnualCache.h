#pragma once

#include "devices/LastUpdatedTracker.h"

#include <QDate>
#include <QHash>

namespace Kelvora {
namespace Devices {

/*
 * Twelve months of a meter: the first and last month of the period (each the 1st day),
 * the month totals under the 1st day of their month, and their sum.
 */
class EnergyAnnualCache : public LastUpdatedTracker
{
public:
    EnergyAnnualCache();

    // Forgets the period, the totals and the update time, as before a new request.
    void clear();

    QDate m_annualStartDate;
    QDate m_annualEndDate;
    QHash<QDate, int> m_monthTotals;
    int m_total;
};

} // namespace Devices
} // namespace Kelvora
