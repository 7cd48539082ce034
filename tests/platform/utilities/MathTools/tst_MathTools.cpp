/*
 * Table-driven checks of the numeric helpers in MathTools: digit counting, rounding to a step,
 * tolerant comparison and vector length. A function whose name ends in _data fills a table, and Qt
 * Test then runs the function of the same name once per row, reading the row with QFETCH. No state
 * is shared between the functions, so rows can be added or reordered freely.
 */
#include "utilities/MathTools.h"

#include <QTest>

#include <climits>
#include <cmath>
#include <limits>

using Kelvora::Utilities::MathTools;

class tst_MathTools : public QObject
{
    Q_OBJECT

private slots:
    void digitsCount_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("expected");
        QTest::newRow("0") << 0 << 1;
        QTest::newRow("9") << 9 << 1;
        QTest::newRow("10") << 10 << 2;
        QTest::newRow("99") << 99 << 2;
        QTest::newRow("100") << 100 << 3;
        QTest::newRow("-7") << -7 << 1;
        QTest::newRow("-10") << -10 << 2;
        QTest::newRow("max") << INT_MAX << 10;
        // The sign is not counted, so the magnitude 2147483648 gives 10. That magnitude does not
        // fit in an int, so an implementation that negates its argument first would overflow on
        // this row.
        QTest::newRow("min") << INT_MIN << 10;
    }

    void digitsCount()
    {
        QFETCH(int, value);
        QFETCH(int, expected);
        QCOMPARE(MathTools::digitsCount(value), expected);
    }

    void round_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("step");
        QTest::addColumn<double>("expected");
        QTest::newRow("half step down") << 21.2 << 0.5 << 21.0;
        QTest::newRow("half step up") << 21.3 << 0.5 << 21.5;
        // 21.25 / 0.5 is 42.5, a tie that has to go up to 43, and 43 * 0.5 is 21.5. Both inputs
        // are exact in binary, so this row tests a true tie.
        QTest::newRow("half way goes up") << 21.25 << 0.5 << 21.5;
        QTest::newRow("negative") << -3.3 << 0.5 << -3.5;
        QTest::newRow("whole step") << 20.6 << 1.0 << 21.0;
        QTest::newRow("tenths") << 19.96 << 0.1 << 20.0;
        QTest::newRow("zero step leaves it") << 21.3 << 0.0 << 21.3;
        QTest::newRow("negative step leaves it") << 21.3 << -0.5 << 21.3;
        // A comparison with NaN is false, so a guard written as step <= 0 would let this step
        // through and the result would be NaN.
        QTest::newRow("NaN step leaves it") << 21.3 << std::numeric_limits<double>::quiet_NaN() << 21.3;
    }

    void round()
    {
        QFETCH(double, value);
        QFETCH(double, step);
        QFETCH(double, expected);
        // Multiples of a step such as 0.1 are not exact in binary, hence the tolerance. A failure
        // prints 17 significant digits, enough to tell neighbouring doubles apart.
        QVERIFY2(std::fabs(MathTools::round(value, step) - expected) < 1e-9,
                 qPrintable(QString::number(MathTools::round(value, step), 'g', 17)));
    }

    void equals_data()
    {
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<bool>("expected");
        QTest::newRow("same") << 0.5 << 0.5 << true;
        QTest::newRow("within EPS") << 0.5 << 0.5 + MathTools::EPS / 2 << true;
        // In doubles 0.1 + 0.2 comes out slightly above 0.3, so a plain == would fail this row.
        QTest::newRow("sum of tenths") << 0.1 + 0.2 << 0.3 << true;
        QTest::newRow("beyond EPS") << 0.5 << 0.5 + MathTools::EPS * 2 << false;
        QTest::newRow("one and a half") << 0.5 << 1.0 << false;
    }

    void equals()
    {
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(bool, expected);
        QCOMPARE(MathTools::equals(a, b), expected);
        // Swapping the arguments must not change the answer, which catches a difference compared
        // without its absolute value.
        QCOMPARE(MathTools::equals(b, a), expected);
    }

    void vectorLength()
    {
        QCOMPARE(MathTools::vectorLength(QPointF(3, 4)), 5.0);
        QCOMPARE(MathTools::vectorLength(QPointF(-3, -4)), 5.0);
        QCOMPARE(MathTools::vectorLength(QPointF()), 0.0);
    }
};

QTEST_APPLESS_MAIN(tst_MathTools)
#include "tst_MathTools.moc"
