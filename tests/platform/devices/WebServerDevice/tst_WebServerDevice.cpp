/*
 * Checks how a WebServerDevice keeps a reported time and date running between reports. The device
 * reads elapsed time from a function that the tests replace with one returning s_now, so time
 * passes when a test adds to that variable and no test has to wait. That function is set for the
 * class, not for one device, so it is installed before the first test and taken out after the
 * last.
 */
#include "devices/DeviceNetworkAddress.h"
#include "devices/WebServerDevice.h"
#include "devices/WebServerDeviceProperties.h"

#include <QTest>

using Kelvora::Devices::DeviceNetworkAddress;
using Kelvora::Devices::WebServerDevice;
using Kelvora::Devices::WebServerDeviceProperties;

namespace {

// Fake monotonic time in milliseconds, shared by the tests; each one sets it before its first
// report.
qint64 s_now = 0;
constexpr qint64 HOUR = 3600 * 1000;

} // namespace

class tst_WebServerDevice : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        WebServerDevice::setMonotonicClock([]() { return s_now; });
    }
    void cleanupTestCase() { WebServerDevice::setMonotonicClock({}); }

    // The clock runs on from the report: reports of time, date or both, then time passes.
    void clock_data()
    {
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<qint64>("elapsed");
        QTest::addColumn<QTime>("expectedTime");
        QTest::addColumn<QDate>("expectedDate");
        QTest::addColumn<QDateTime>("expectedDateTime");
        QTest::newRow("nothing reported") << QTime() << QDate() << 5 * HOUR << QTime() << QDate() << QDateTime();
        // The 1500 ms on top of two hours give 10:00:01.500, so fractions of a second are kept.
        QTest::newRow("both, same day") << QTime(8, 0) << QDate(2014, 3, 2) << 2 * HOUR + 1500 << QTime(10, 0, 1, 500)
                                        << QDate(2014, 3, 2) << QDateTime(QDate(2014, 3, 2), QTime(10, 0, 1, 500));
        // 23:00 plus three hours passes midnight, so day, month and year all move on.
        QTest::newRow("both, past midnight") << QTime(23, 0) << QDate(2014, 12, 31) << 3 * HOUR << QTime(2, 0)
                                             << QDate(2015, 1, 1) << QDateTime(QDate(2015, 1, 1), QTime(2, 0));
        // 2016 is a leap year: 48 hours from 28 February cross the 29th and end on 1 March.
        QTest::newRow("two days on") << QTime(12, 0) << QDate(2016, 2, 28) << 48 * HOUR << QTime(12, 0)
                                     << QDate(2016, 3, 1) << QDateTime(QDate(2016, 3, 1), QTime(12, 0));
        // A time alone wraps at midnight with no date to advance, and dateTime() stays invalid
        // because it needs both parts.
        QTest::newRow("time only") << QTime(23, 30) << QDate() << HOUR << QTime(0, 30) << QDate() << QDateTime();
        QTest::newRow("date only") << QTime() << QDate(2014, 3, 2) << 25 * HOUR << QTime() << QDate(2014, 3, 3)
                                   << QDateTime();
    }

    void clock()
    {
        QFETCH(QTime, time);
        QFETCH(QDate, date);
        QFETCH(qint64, elapsed);
        QFETCH(QTime, expectedTime);
        QFETCH(QDate, expectedDate);
        QFETCH(QDateTime, expectedDateTime);
        const WebServerDeviceProperties record(-1, DeviceNetworkAddress(), true, QStringLiteral("Gateway"));
        WebServerDevice device(record, 1);
        s_now = 100000;
        if (time.isValid())
            device.setTime(time);
        if (date.isValid())
            device.setDate(date);
        s_now += elapsed;
        QCOMPARE(device.time(), expectedTime);
        QCOMPARE(device.date(), expectedDate);
        QCOMPARE(device.dateTime(), expectedDateTime);
    }

    // A later report of one part keeps the other part running.
    void partialReports()
    {
        const WebServerDeviceProperties record(-1, DeviceNetworkAddress(), true, QStringLiteral("Gateway"));
        WebServerDevice device(record, 1);
        s_now = 0;
        device.setDate(QDate(2014, 3, 2));
        device.setTime(QTime(23, 0));
        s_now += 2 * HOUR;
        QCOMPARE(device.dateTime(), QDateTime(QDate(2014, 3, 3), QTime(1, 0)));
        // The date has already run on to 3 March; the new time must keep it and not fall back to
        // the reported 2 March.
        device.setTime(QTime(1, 5));
        QCOMPARE(device.dateTime(), QDateTime(QDate(2014, 3, 3), QTime(1, 5)));
        s_now += HOUR;
        // One hour after 01:05 the clock stands at 02:05, and a new date must not reset it.
        device.setDate(QDate(2014, 4, 1));
        QCOMPARE(device.dateTime(), QDateTime(QDate(2014, 4, 1), QTime(2, 5)));
    }
};

QTEST_GUILESS_MAIN(tst_WebServerDevice)
#include "tst_WebServerDevice.moc"
