#pragma once

#include "devices/LastUpdatedTracker.h"

#include <QList>

namespace Kelvora {
namespace Devices {

// One day of a meter: the per-hour values and the day's total, as raw bus values.
class EnergyDailyCache : public LastUpdatedTracker
{
public:
    EnergyDailyCache();

    QList<int> m_values;
    int m_total;
};

} // namespace Devices
} // namespace Kelvora
