#pragma once

#include "devices/LastUpdatedTracker.h"

#include <QList>

namespace Kelvora {
namespace Devices {

/*
 * One series of a month (per day or per hour) and its average. Values and average are
 * filled by different answers, so each remembers whether it has been set.
 */
class EnergyMonthlyCachePerTimePeriod : public LastUpdatedTracker
{
public:
    EnergyMonthlyCachePerTimePeriod();

    QList<int> values() const { return m_values; }
    void setValues(const QList<int> &values);
    bool haveValuesBeenSet() const { return m_valuesSet; }

    double average() const { return m_average; }
    void setAverage(double average);
    bool hasAverageBeenSet() const { return m_averageSet; }

private:
    QList<int> m_values;
    double m_average;
    bool m_valuesSet;
    bool m_averageSet;
};

} // namespace Devices
} // namespace Kelvora
