#include "utilities/Devices/DeviceEnums.h"

#include <QMetaEnum>
#include <QSet>
#include <QTest>

using Kelvora::Utilities::Devices::DeviceEnums;

// The codes travel on the bus and are stored in project files; the editors list some of
// the enumerations by walking their meta-object keys.
class tst_DeviceEnums : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void codesAreTheWireCodes_data()
    {
        QTest::addColumn<QByteArray>("enumeration");
        QTest::addColumn<QList<int>>("values");

        QTest::newRow("fan coil") << QByteArray("FancoilSetup") << QList<int> {0, 1, 2, 3};
        QTest::newRow("mode") << QByteArray("AirConditionerMode") << QList<int> {0, 1, 2, 3, 4, 5};
        QTest::newRow("speed") << QByteArray("AirConditionerSpeed") << QList<int> {0, 1, 2, 3, 4};
        QTest::newRow("swing") << QByteArray("AirConditionerSwing") << QList<int> {0, 1};
        QTest::newRow("offset") << QByteArray("TemperatureOffset")
                                << QList<int> {0, 1, 2, 3, 11, 12, 13};
        QTest::newRow("zone status")
                << QByteArray("ThermoregulationZoneStatus") << QList<int> {0, 1, 2, 3};
        QTest::newRow("energy type") << QByteArray("EnergyType") << QList<int> {0, 1, 2, 3, 4};
        QTest::newRow("measurement unit")
                << QByteArray("MeasurementUnit") << QList<int> {0, 1, 2, 3, 4, 5, 6, 7, 8};
    }

    void codesAreTheWireCodes()
    {
        QFETCH(QByteArray, enumeration);
        QFETCH(QList<int>, values);
        const QMetaObject &meta = DeviceEnums::staticMetaObject;
        const int index = meta.indexOfEnumerator(enumeration.constData());
        QVERIFY(index >= 0);
        const QMetaEnum metaEnum = meta.enumerator(index);
        QList<int> declared;
        for (int i = 0; i < metaEnum.keyCount(); ++i)
            declared.append(metaEnum.value(i));
        QCOMPARE(declared, values);
    }

    // The currency editor offers one item per key of "Currency", in declared order, and
    // stores the key's value: the values must be distinct and start with the first key.
    void currenciesCanBeListedByName()
    {
        const QMetaObject &meta = DeviceEnums::staticMetaObject;
        const int index = meta.indexOfEnumerator("Currency");
        QVERIFY(index >= 0);
        const QMetaEnum currency = meta.enumerator(index);
        QVERIFY(currency.keyCount() > 1);
        QCOMPARE(currency.value(0), int(DeviceEnums::CurrencyEuro));
        QSet<int> seen;
        for (int i = 0; i < currency.keyCount(); ++i) {
            QVERIFY(!seen.contains(currency.value(i)));
            seen.insert(currency.value(i));
        }
    }
};

QTEST_GUILESS_MAIN(tst_DeviceEnums)
#include "tst_DeviceEnums.moc"
