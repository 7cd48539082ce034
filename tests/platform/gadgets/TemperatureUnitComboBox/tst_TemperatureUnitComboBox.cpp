/*
 * Checks that the temperature unit box offers two entries in a fixed order and that setUnit()
 * selects the matching one.
 */
#include "gadgets/TemperatureUnitComboBox.h"

#include <QTest>

using Kelvora::Gadgets::TemperatureUnitComboBox;

class tst_TemperatureUnitComboBox : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void units_data();
    void units();
};

void tst_TemperatureUnitComboBox::units_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("index");
    QTest::newRow("celsius") << 0 << 0;
    QTest::newRow("fahrenheit") << 1 << 1;
    // A value that is neither unit selects the first entry.
    QTest::newRow("unknown is celsius") << 7 << 0;
}

void tst_TemperatureUnitComboBox::units()
{
    QFETCH(int, unit);
    QFETCH(int, index);
    TemperatureUnitComboBox combo(nullptr);
    QCOMPARE(combo.count(), 2);
    QCOMPARE(combo.itemData(0).toInt(), TemperatureUnitComboBox::CELSIUS);
    QCOMPARE(combo.itemData(1).toInt(), TemperatureUnitComboBox::FAHRENHEIT);
    QVERIFY(!combo.accessibleName().isEmpty());
    combo.setUnit(unit);
    QCOMPARE(combo.currentIndex(), index);
    // Compared with the index, not the input: after setUnit(7) the box reports 0.
    QCOMPARE(combo.unit(), index);
}

QTEST_MAIN(tst_TemperatureUnitComboBox)
#include "tst_TemperatureUnitComboBox.moc"
