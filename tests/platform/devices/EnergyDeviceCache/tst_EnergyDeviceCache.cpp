#include "devices/EnergyDeviceCache.h"

#include <QTest>

using namespace Kelvora::Devices;

class tst_EnergyDeviceCache : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The energy page writes into entries it has never made: they must start empty.
    void entriesAreMadeEmptyOnFirstWrite()
    {
        EnergyDeviceCache cache;
        EnergyDailyCache &day = cache.m_daily[QDate(2014, 3, 15)];
        QCOMPARE(day.m_total, 0);
        QVERIFY(day.m_values.isEmpty());
        QVERIFY(!day.lastUpdated().isValid());

        EnergyMonthlyCachePerTimePeriod &perHour =
                cache.m_monthly[qMakePair(2014, 3)].m_periods[MonthModePerHour];
        QVERIFY(!perHour.haveValuesBeenSet());
        QVERIFY(!perHour.hasAverageBeenSet());
        QCOMPARE(cache.m_monthly[qMakePair(2014, 3)].m_total, 0);
        QVERIFY(!cache.m_annual[AnnualPeriodLastTwelveMonths].m_annualStartDate.isValid());
    }

    // Months of different years, the two series of a month and the two annual views
    // never share an entry.
    void keysStayApart()
    {
        EnergyDeviceCache cache;
        cache.m_monthly[qMakePair(2013, 3)].m_total = 10;
        cache.m_monthly[qMakePair(2014, 3)].m_total = 20;
        cache.m_monthly[qMakePair(2014, 3)].m_periods[MonthModePerDay].setValues({1, 2});
        cache.m_annual[AnnualPeriodPreviousTwelveMonths].m_total = 100;
        cache.m_annual[AnnualPeriodLastTwelveMonths].m_total = 200;

        QCOMPARE(cache.m_monthly.value(qMakePair(2013, 3)).m_total, 10);
        QCOMPARE(cache.m_monthly.value(qMakePair(2014, 3)).m_total, 20);
        const EnergyMonthlyCache month = cache.m_monthly.value(qMakePair(2014, 3));
        QVERIFY(month.m_periods.value(MonthModePerDay).haveValuesBeenSet());
        QVERIFY(!month.m_periods.value(MonthModePerHour).haveValuesBeenSet());
        QCOMPARE(cache.m_annual.value(AnnualPeriodPreviousTwelveMonths).m_total, 100);
        QCOMPARE(cache.m_annual.value(AnnualPeriodLastTwelveMonths).m_total, 200);
    }

    // Values and average come with different answers; an empty series is still a series.
    void valuesAndAverageAreSetApart()
    {
        EnergyMonthlyCachePerTimePeriod period;
        period.setValues({});
        QVERIFY(period.haveValuesBeenSet());
        QVERIFY(!period.hasAverageBeenSet());
        period.setAverage(0.0);
        QVERIFY(period.hasAverageBeenSet());
        QCOMPARE(period.average(), 0.0);
        const QDateTime now(QDate(2014, 3, 15), QTime(10, 0));
        period.setLastUpdated(now);
        const EnergyMonthlyCachePerTimePeriod copy = period;
        QCOMPARE(copy.lastUpdated(), now);
        QVERIFY(copy.haveValuesBeenSet());
    }

    // A new annual request starts from a clean entry: nothing of the old period survives.
    void annualClearForgetsTheOldPeriod()
    {
        EnergyAnnualCache year;
        year.m_annualStartDate = QDate(2013, 4, 1);
        year.m_annualEndDate = QDate(2014, 3, 1);
        year.m_monthTotals.insert(QDate(2013, 4, 1), 12);
        year.m_total = 12;
        year.setLastUpdated(QDateTime(QDate(2014, 3, 15), QTime(10, 0)));

        year.clear();
        QVERIFY(!year.m_annualStartDate.isValid());
        QVERIFY(!year.m_annualEndDate.isValid());
        QVERIFY(year.m_monthTotals.isEmpty());
        QCOMPARE(year.m_total, 0);
        QVERIFY(!year.lastUpdated().isValid());
    }
};

QTEST_GUILESS_MAIN(tst_EnergyDeviceCache)
#include "tst_EnergyDeviceCache.moc"
