#include "devices/EnergyMonthlyCachePerTimePeriod.h"

namespace Kelvora {
namespace Devices {

EnergyMonthlyCachePerTimePeriod::EnergyMonthlyCachePerTimePeriod()
    : m_average(0.0), m_valuesSet(false), m_averageSet(false)
{ }

void EnergyMonthlyCachePerTimePeriod::setValues(const QList<int> &values)
{
    m_values = values;
    m_valuesSet = true;
}

void EnergyMonthlyCachePerTimePeriod::setAverage(double average)
{
    m_average = average;
    m_averageSet = true;
}

} // namespace Devices
} // namespace Kelvora
