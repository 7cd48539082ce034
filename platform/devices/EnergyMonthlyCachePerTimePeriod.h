#pragma once

#include "devices/LastUpdatedTracker.h"

#include <QList>
#include <QSharedDataPointer>

namespace Kelvora {
namespace Devices {

/*
 * One series of a month (per day or per hour) and its average. Values and average are
 * filled by different answers, so each remembers whether it has been set.
 *
 * The series and average are held apart (shared on copy) and only once set: a month's
 * table of periods then stays small, as every meter keeps many months.
 */
class EnergyMonthlyCachePerTimePeriod : public LastUpdatedTracker
{
public:
    EnergyMonthlyCachePerTimePeriod();
    EnergyMonthlyCachePerTimePeriod(const EnergyMonthlyCachePerTimePeriod &other);
    EnergyMonthlyCachePerTimePeriod &operator=(const EnergyMonthlyCachePerTimePeriod &other);
    ~EnergyMonthlyCachePerTimePeriod() override;

    QList<int> values() const;
    void setValues(const QList<int> &values);
    bool haveValuesBeenSet() const;

    double average() const;
    void setAverage(double average);
    bool hasAverageBeenSet() const;

private:
    class Data;
    QSharedDataPointer<Data> d;
};

} // namespace Devices
} // namespace Kelvora
