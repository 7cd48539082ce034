/*
 * Keeps one month series and its average in a block that is allocated by the first set call and
 * shared between copies. Until then the getters answer with an empty list, 0.0 and false. A setter
 * on a shared block detaches it first, so other copies keep their old data.
 */
#include "devices/EnergyMonthlyCachePerTimePeriod.h"

#include <QSharedData>

namespace Kelvora {
namespace Devices {

class EnergyMonthlyCachePerTimePeriod::Data : public QSharedData
{
public:
    QList<int> m_values;
    double m_average = 0.0;
    bool m_valuesSet = false;
    bool m_averageSet = false;
};

// The special members are defined here because QSharedDataPointer needs the complete Data type to
// copy or delete it.
EnergyMonthlyCachePerTimePeriod::EnergyMonthlyCachePerTimePeriod() = default;

EnergyMonthlyCachePerTimePeriod::EnergyMonthlyCachePerTimePeriod(const EnergyMonthlyCachePerTimePeriod &other) =
        default;

EnergyMonthlyCachePerTimePeriod &
EnergyMonthlyCachePerTimePeriod::operator=(const EnergyMonthlyCachePerTimePeriod &other) = default;

EnergyMonthlyCachePerTimePeriod::~EnergyMonthlyCachePerTimePeriod() = default;

QList<int> EnergyMonthlyCachePerTimePeriod::values() const
{
    return d ? d->m_values : QList<int>();
}

void EnergyMonthlyCachePerTimePeriod::setValues(const QList<int> &values)
{
    if (!d)
        d = new Data;
    d->m_values = values;
    // An empty series also counts as set.
    d->m_valuesSet = true;
}

bool EnergyMonthlyCachePerTimePeriod::haveValuesBeenSet() const
{
    return d && d->m_valuesSet;
}

double EnergyMonthlyCachePerTimePeriod::average() const
{
    return d ? d->m_average : 0.0;
}

void EnergyMonthlyCachePerTimePeriod::setAverage(double average)
{
    if (!d)
        d = new Data;
    d->m_average = average;
    d->m_averageSet = true;
}

bool EnergyMonthlyCachePerTimePeriod::hasAverageBeenSet() const
{
    return d && d->m_averageSet;
}

} // namespace Devices
} // namespace Kelvora
