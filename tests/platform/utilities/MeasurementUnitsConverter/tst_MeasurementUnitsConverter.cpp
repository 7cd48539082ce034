/*
 * Checks the unit conversions with one table in which the function under test is itself a column.
 * Each row holds a converter, an input and the expected result, so a new conversion needs a new
 * row and no new test function.
 */
#include "utilities/MeasurementUnitsConverter.h"

#include <QTest>

#include <cmath>
#include <functional>

using Kelvora::Utilities::MeasurementUnitsConverter;
using Conversion = std::function<double(double)>;
// Qt Test keeps column values by their meta type, so std::function has to be declared here before
// it can be a column or be fetched.
Q_DECLARE_METATYPE(Conversion)

class tst_MeasurementUnitsConverter : public QObject
{
    Q_OBJECT

private slots:
    void conversions_data()
    {
        QTest::addColumn<Conversion>("convert");
        QTest::addColumn<double>("input");
        QTest::addColumn<double>("expected");
        // The explicit Conversion(...) matters: the value streamed in must have the column's exact
        // type, and a bare function pointer has another.
        QTest::newRow("W to kW") << Conversion(&MeasurementUnitsConverter::wattsToKilowatts) << 1500.0 << 1.5;
        QTest::newRow("m3 to l") << Conversion(&MeasurementUnitsConverter::cubicMetersToLiters) << 1.25 << 1250.0;
        QTest::newRow("l to dal") << Conversion(&MeasurementUnitsConverter::litersToDecaliters) << 35.0 << 3.5;
        QTest::newRow("l to hl") << Conversion(&MeasurementUnitsConverter::litersToHectoliters) << 250.0 << 2.5;
        // A foot is 0.3048 m, so a cubic foot is 0.3048 cubed, or 0.028316846592 cubic metres,
        // which is 28.316846592 litres.
        QTest::newRow("l to ft3") << Conversion(&MeasurementUnitsConverter::litersToCubicFeet) << 28.316846592 << 1.0;
        QTest::newRow("l to yd3") << Conversion(&MeasurementUnitsConverter::litersToCubicYards) << 764.554857984 << 1.0;
        // Ten gallons of 3.785411784 litres each.
        QTest::newRow("l to US gal") << Conversion(&MeasurementUnitsConverter::litersToUSGallons) << 37.85411784 << 10.0;
        QTest::newRow("l to UK gal") << Conversion(&MeasurementUnitsConverter::litersToUKGallons) << 4.54609 << 1.0;
    }

    void conversions()
    {
        QFETCH(Conversion, convert);
        QFETCH(double, input);
        QFETCH(double, expected);
        // The tolerance is absolute, so it is strictest, relatively, for the row that expects
        // 1250.
        QVERIFY(std::fabs(convert(input) - expected) < 1e-9);
    }
};

QTEST_APPLESS_MAIN(tst_MeasurementUnitsConverter)
#include "tst_MeasurementUnitsConverter.moc"
