/*
 * Checks what a ScenarioDevice answers about its value, range and scenario data, given the
 * property record it was built from. One data-driven test changes only the device type and keeps
 * the record's number and level; the other hands over a record of another class.
 */
#include "devices/ActuatorDeviceProperties.h"
#include "devices/ScenarioDevice.h"

#include <QTest>

using namespace Kelvora::Devices;

class tst_ScenarioDevice : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Only a Scenario PLUS has a slider: its program, starting at the record's level.
    void programSlider_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("hasRange");
        QTest::addColumn<double>("value");
        QTest::newRow("scenario") << int(DeviceTypeScenario) << false << 0.0;
        QTest::newRow("scenario plus") << int(DeviceTypeScenarioPlus) << true << 42.0;
        QTest::newRow("scheduled") << int(DeviceTypeScheduledScenario) << false << 0.0;
    }
    void programSlider()
    {
        QFETCH(int, type);
        QFETCH(bool, hasRange);
        QFETCH(double, value);
        const ScenarioDeviceProperties record(6, type, DeviceAddress(2, 1, -1, -1, 0),
                                              QStringLiteral("Evening"), 5, 42);
        const ScenarioDevice device(record, 1);
        QVERIFY(device.scenarioProperties());
        QCOMPARE(device.scenarioProperties()->scenarioNumber(), 5);
        QCOMPARE(device.hasValueRange(), hasRange);
        QCOMPARE(device.supportsValue(), hasRange);
        QCOMPARE(device.value(), value);
        // The limits are 0 and 100 for all three types, so they do not tell whether there is a
        // slider; hasValueRange() does.
        QCOMPARE(device.minValue(), 0.0);
        QCOMPARE(device.maxValue(), 100.0);
        QVERIFY(device.hasStatus());
        QVERIFY(!device.supportsRefresh());
    }

    void anotherRecordGivesNoScenarioData()
    {
        // The type code still says Scenario PLUS, but the record is no ScenarioDeviceProperties:
        // without one there is no level to start at, and the value is 0.
        const ActuatorDeviceProperties record(6, DeviceTypeScenarioPlus, DeviceAddress(), QString());
        const ScenarioDevice device(record, 1);
        QVERIFY(!device.scenarioProperties());
        QCOMPARE(device.value(), 0.0);
    }
};

QTEST_GUILESS_MAIN(tst_ScenarioDevice)
#include "tst_ScenarioDevice.moc"
