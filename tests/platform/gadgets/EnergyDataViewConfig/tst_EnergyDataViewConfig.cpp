/*
 * Checks the value type that says which period of energy data is wanted: its defaults, its setters
 * and copying, and above all its equality, which counts just the date that belongs to the chosen
 * timespan. Two slots work on single objects. The equality slot runs once for each row of its data
 * slot, which pairs two configurations with the expected answer, and it compares them in both
 * directions.
 */
#include "gadgets/Models/EnergyDataViewConfig.h"

#include <QTest>

using Kelvora::Gadgets::Models::EnergyDataViewConfig;

// Lets a QVariant hold the type, which addColumn and QFETCH need to carry a configuration from a
// data row into the test.
Q_DECLARE_METATYPE(EnergyDataViewConfig)

class tst_EnergyDataViewConfig : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaults()
    {
        const EnergyDataViewConfig config;
        QCOMPARE(config.timespanView(), int(EnergyDataViewConfig::TimespanInvalid));
        QVERIFY(config.dailyViewDate().isNull());
        QVERIFY(config.monthlyViewDate().isNull());
        // The period starts at 1 while both dates start null, so this field can't tell whether a
        // configuration was filled in.
        QCOMPARE(config.annualViewDate(), 1);
        QVERIFY(config == EnergyDataViewConfig());
    }

    void setters()
    {
        EnergyDataViewConfig config;
        config.setTimespanView(1);
        config.setDailyViewDate(QDate(2014, 3, 14));
        config.setMonthlyViewDate(QDate(2013, 11, 2));
        // 0 differs from the default of 1, so the check below fails if the setter does nothing.
        config.setAnnualViewDate(0);
        QCOMPARE(config.timespanView(), 1);
        QCOMPARE(config.dailyViewDate(), QDate(2014, 3, 14));
        QCOMPARE(config.monthlyViewDate(), QDate(2013, 11, 2));
        QCOMPARE(config.annualViewDate(), 0);
        const EnergyDataViewConfig copy = config;
        QVERIFY(copy == config);
        QCOMPARE(copy.monthlyViewDate(), QDate(2013, 11, 2));
    }

    void equality_data()
    {
        QTest::addColumn<EnergyDataViewConfig>("a");
        QTest::addColumn<EnergyDataViewConfig>("b");
        QTest::addColumn<bool>("equal");
        // The constructor takes timespan, day, month and annual period, in that order. With
        // timespan 0 the day counts, with 1 the year and month of the month date, with 2 the
        // period.
        const QDate day(2014, 3, 14);
        QTest::newRow("same day") << EnergyDataViewConfig(0, day, QDate(), 1) << EnergyDataViewConfig(0, day, QDate(), 1)
                                  << true;
        QTest::newRow("other day") << EnergyDataViewConfig(0, day, QDate(), 1)
                                   << EnergyDataViewConfig(0, day.addDays(1), QDate(), 1) << false;
        QTest::newRow("day view ignores month and period")
                << EnergyDataViewConfig(0, day, QDate(2014, 1, 1), 1) << EnergyDataViewConfig(0, day, QDate(2012, 5, 1), 0)
                << true;
        QTest::newRow("same month, other day of it")
                << EnergyDataViewConfig(1, QDate(), QDate(2014, 3, 1), 1)
                << EnergyDataViewConfig(1, QDate(), QDate(2014, 3, 31), 1) << true;
        QTest::newRow("same month number, other year")
                << EnergyDataViewConfig(1, QDate(), QDate(2014, 3, 1), 1)
                << EnergyDataViewConfig(1, QDate(), QDate(2013, 3, 1), 1) << false;
        // The day 40 days earlier is 2 February 2014 and the periods differ too, yet both month
        // dates lie in March 2014, so the two are equal.
        QTest::newRow("month view ignores the day view's date")
                << EnergyDataViewConfig(1, day, QDate(2014, 3, 1), 1)
                << EnergyDataViewConfig(1, day.addDays(-40), QDate(2014, 3, 5), 0) << true;
        QTest::newRow("month set against unset") << EnergyDataViewConfig(1, QDate(), QDate(2014, 3, 1), 1)
                                                 << EnergyDataViewConfig(1, QDate(), QDate(), 1) << false;
        QTest::newRow("year view, same period")
                << EnergyDataViewConfig(2, day, QDate(2014, 3, 1), 0) << EnergyDataViewConfig(2, QDate(), QDate(), 0)
                << true;
        QTest::newRow("year view, other period")
                << EnergyDataViewConfig(2, day, QDate(), 0) << EnergyDataViewConfig(2, day, QDate(), 1) << false;
        QTest::newRow("other timespan, same dates")
                << EnergyDataViewConfig(0, day, QDate(2014, 3, 1), 1) << EnergyDataViewConfig(1, day, QDate(2014, 3, 1), 1)
                << false;
        // No date belongs to timespan -1, so different days and periods still compare equal.
        QTest::newRow("invalid timespans") << EnergyDataViewConfig(-1, day, QDate(), 1)
                                           << EnergyDataViewConfig(-1, QDate(), QDate(), 0) << true;
    }
    void equality()
    {
        QFETCH(EnergyDataViewConfig, a);
        QFETCH(EnergyDataViewConfig, b);
        QFETCH(bool, equal);
        QCOMPARE(a == b, equal);
        // Equality has to hold from either side, so a comparison that looks at one operand's
        // timespan alone would show up here.
        QCOMPARE(b == a, equal);
        QCOMPARE(a != b, !equal);
    }
};

QTEST_APPLESS_MAIN(tst_EnergyDataViewConfig)
#include "tst_EnergyDataViewConfig.moc"
