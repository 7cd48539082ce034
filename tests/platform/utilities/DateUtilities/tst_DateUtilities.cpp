/*
 * Checks four static date functions, each given an explicit reference date so that no result
 * depends on the clock of the machine. A slot ending in _data fills a table, and Qt Test runs the
 * slot of the same name once per row, which fetches the columns by name and compares. The last
 * slot has no table and covers a null reference date.
 */
#include "utilities/DateUtilities.h"

#include <QTest>

using Kelvora::Utilities::DateUtilities;

class tst_DateUtilities : public QObject
{
    Q_OBJECT

private slots:
    // The range is open at its old end and closed at the reference. Seen from 18 December 2026, 19
    // December 2025 is the oldest day inside, 18 December 2025 is already out, and the reference
    // day itself counts.
    void isDateInLastYear_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QDate>("reference");
        QTest::addColumn<bool>("expected");
        const QDate ref(2026, 12, 18);
        QTest::newRow("reference day") << ref << ref << true;
        QTest::newRow("yesterday") << QDate(2026, 12, 17) << ref << true;
        QTest::newRow("day after one year back") << QDate(2025, 12, 19) << ref << true;
        QTest::newRow("same day one year back") << QDate(2025, 12, 18) << ref << false;
        QTest::newRow("tomorrow") << QDate(2026, 12, 19) << ref << false;
        QTest::newRow("first of the month a year back") << QDate(2025, 12, 1) << ref << false;
        QTest::newRow("first of january") << QDate(2026, 1, 1) << ref << true;
        // 2023 has no 29 February to count back to; 1 March 2023 must still fall inside the year
        // that ends on 29 February 2024.
        QTest::newRow("leap day reference") << QDate(2023, 3, 1) << QDate(2024, 2, 29) << true;
        QTest::newRow("invalid date") << QDate() << ref << false;
    }

    void isDateInLastYear()
    {
        QFETCH(QDate, date);
        QFETCH(QDate, reference);
        QFETCH(bool, expected);
        QCOMPARE(DateUtilities::isDateInLastYear(date, reference), expected);
    }

    // A month up to the reference's own belongs to the reference year, a later one to the year
    // before: July seen from 30 June 2026 gives 2025. The day of the reference plays no part, and
    // 0 means no answer.
    void guessYearFromMonth_data()
    {
        QTest::addColumn<int>("month");
        QTest::addColumn<QDate>("reference");
        QTest::addColumn<int>("expected");
        QTest::newRow("current month") << 12 << QDate(2026, 12, 18) << 2026;
        QTest::newRow("earlier month") << 3 << QDate(2026, 6, 1) << 2026;
        QTest::newRow("later month is last year's") << 7 << QDate(2026, 6, 30) << 2025;
        QTest::newRow("december in january") << 12 << QDate(2027, 1, 2) << 2026;
        QTest::newRow("month 0") << 0 << QDate(2026, 6, 1) << 0;
        QTest::newRow("month 13") << 13 << QDate(2026, 6, 1) << 0;
    }

    void guessYearFromMonth()
    {
        QFETCH(int, month);
        QFETCH(QDate, reference);
        QFETCH(int, expected);
        QCOMPARE(DateUtilities::guessYearFromMonth(month, reference), expected);
    }

    void guessYearFromMonthDay_data()
    {
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<QDate>("reference");
        QTest::addColumn<int>("expected");
        const QDate ref(2026, 12, 18);
        QTest::newRow("today") << 12 << 18 << ref << 2026;
        QTest::newRow("yesterday") << 12 << 17 << ref << 2026;
        // Within the same month the day decides: 19 December is still to come on 18 December 2026,
        // so the year drops to 2025.
        QTest::newRow("tomorrow is last year's") << 12 << 19 << ref << 2025;
        QTest::newRow("january seen from december") << 1 << 5 << ref << 2026;
        QTest::newRow("december seen from january") << 12 << 31 << QDate(2027, 1, 1) << 2026;
        // Neither 2026 nor 2025 has a 29 February, so one step back is not enough and the answer
        // is 2024.
        QTest::newRow("29 february goes to a leap year") << 2 << 29 << QDate(2026, 3, 1) << 2024;
        QTest::newRow("29 february on the day") << 2 << 29 << QDate(2028, 2, 29) << 2028;
        // No year has this day, so going back can never find one; the answer has to be 0.
        QTest::newRow("30 february") << 2 << 30 << ref << 0;
        QTest::newRow("day 0") << 5 << 0 << ref << 0;
        QTest::newRow("month 13") << 13 << 1 << ref << 0;
    }

    void guessYearFromMonthDay()
    {
        QFETCH(int, month);
        QFETCH(int, day);
        QFETCH(QDate, reference);
        QFETCH(int, expected);
        const int year = DateUtilities::guessYearFromMonthDay(month, day, reference);
        QCOMPARE(year, expected);
        // QDate has no year 0, so the date can be built just for real answers. Whatever the row
        // expects, the guessed day must not lie after the reference.
        if (year != 0)
            QVERIFY(QDate(year, month, day) <= reference);
    }

    void guessYearFromTwoDigits_data()
    {
        QTest::addColumn<int>("twoDigits");
        QTest::addColumn<QDate>("reference");
        QTest::addColumn<int>("expected");
        const QDate ref(2026, 12, 18);
        QTest::newRow("this year") << 26 << ref << 2026;
        QTest::newRow("earlier this century") << 5 << ref << 2005;
        QTest::newRow("00") << 0 << ref << 2000;
        // The result is the latest year with these digits that is not after the reference year: 26
        // gives 2026, but 27 would be 2027 and falls back to 1927.
        QTest::newRow("next year is last century's") << 27 << ref << 1927;
        QTest::newRow("99") << 99 << ref << 1999;
        // The century comes from the reference, not from a fixed 2000: 2199 would be too late, so
        // 99 becomes 2099.
        QTest::newRow("turn of the century") << 99 << QDate(2100, 1, 1) << 2099;
        QTest::newRow("negative") << -1 << ref << 0;
        QTest::newRow("three digits") << 100 << ref << 0;
    }

    void guessYearFromTwoDigits()
    {
        QFETCH(int, twoDigits);
        QFETCH(QDate, reference);
        QFETCH(int, expected);
        QCOMPARE(DateUtilities::guessYearFromTwoDigits(twoDigits, reference), expected);
    }

    // The other arguments are valid ones, so the 0 can come just from the null date.
    void invalidReference()
    {
        QCOMPARE(DateUtilities::guessYearFromMonth(1, QDate()), 0);
        QCOMPARE(DateUtilities::guessYearFromMonthDay(1, 1, QDate()), 0);
        QCOMPARE(DateUtilities::guessYearFromTwoDigits(1, QDate()), 0);
    }
};

QTEST_APPLESS_MAIN(tst_DateUtilities)
#include "tst_DateUtilities.moc"
