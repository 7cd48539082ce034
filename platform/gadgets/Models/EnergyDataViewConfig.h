#pragma once

#include <QDate>

namespace Kelvora {
namespace Gadgets {
namespace Models {

/*
 * What an energy data window shows, as far as a data request depends on it: a plain
 * value (default construction, copy, comparison).
 *
 * Fields:
 * - timespanView: 0 one day (per hour), 1 one month, 2 twelve months (per month);
 *   TimespanInvalid (-1) for a default-constructed value.
 * - dailyViewDate: the day shown by the day view (date only).
 * - monthlyViewDate: a day of the month shown by the month view (date only; the day of
 *   the month does not matter).
 * - annualViewDate: which twelve months the year view shows: 1 the twelve months up to
 *   the current one, 0 the twelve months before those.
 *
 * Equality compares the timespan and the field of that timespan only: two values of the
 * day view are equal when their days are, of the month view when their years and months
 * are, of the year view when their annual view dates are; the fields of the other
 * timespans (and the per-day or per-hour mode or the units or money choice of the
 * window, which are not part of the value) do not count. So the answers to a request
 * are still shown after the user switched between units and money or between the chart
 * and the table, and are not shown once the window moved to another day, month or
 * period.
 */
class EnergyDataViewConfig
{
public:
    enum Timespan { TimespanInvalid = -1, TimespanDay = 0, TimespanMonth = 1, TimespanYear = 2 };

    EnergyDataViewConfig() = default;
    EnergyDataViewConfig(int timespanView, const QDate &dailyViewDate, const QDate &monthlyViewDate,
                         int annualViewDate);

    int timespanView() const { return m_timespanView; }
    void setTimespanView(int timespan) { m_timespanView = timespan; }
    QDate dailyViewDate() const { return m_dailyViewDate; }
    void setDailyViewDate(const QDate &date) { m_dailyViewDate = date; }
    QDate monthlyViewDate() const { return m_monthlyViewDate; }
    void setMonthlyViewDate(const QDate &date) { m_monthlyViewDate = date; }
    int annualViewDate() const { return m_annualViewDate; }
    void setAnnualViewDate(int annualViewDate) { m_annualViewDate = annualViewDate; }

    bool operator==(const EnergyDataViewConfig &other) const;
    bool operator!=(const EnergyDataViewConfig &other) const { return !(*this == other); }

private:
    int m_timespanView = TimespanInvalid;
    QDate m_dailyViewDate;
    QDate m_monthlyViewDate;
    int m_annualViewDate = 1;
};

} // namespace Models
} // namespace Gadgets
} // namespace Kelvora
