/*
 * Pins down how ActuatorDevice turns its record and its state into what a slider, a fault mark and
 * a refresh need. Each test is driven by a table: the _data slot adds the rows, and the slot of
 * the same name runs once per row and fetches the columns by name and type, so both must agree.
 * Every run builds a fresh record and a device on it, so no state passes from one row to the next.
 */
#include "devices/ActuatorDevice.h"
#include "devices/ActuatorDeviceProperties.h"

#include <QTest>

using namespace Kelvora::Devices;

class tst_ActuatorDevice : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The slider scale of each kind of light, and what the slider shows for a state.
    void sliderFollowsTheLevel_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("isOn");
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("hasRange");
        QTest::addColumn<double>("step");
        QTest::addColumn<QList<int>>("invalidSteps");
        QTest::addColumn<double>("value");

        // Ten-step dimmers move by 10 and also list step 1 as invalid, while the level itself is
        // already the slider value.
        QTest::newRow("10-step at 50") << int(DeviceTypeDimmer10) << true << 50 << true << 10.0
                                       << QList<int>{ 1 } << 50.0;
        // The off state wins over the stored level: 70 is remembered but the slider reads 0.
        QTest::newRow("10-step (2006) off") << int(DeviceTypeDimmer) << false << 70 << true << 10.0
                                            << QList<int>{ 1 } << 0.0;
        QTest::newRow("100-step at 57") << int(DeviceTypeDimmer100) << true << 57 << true << 1.0
                                        << QList<int>{} << 57.0;
        // A light that is on with level 0 reads 100, so it does not look as if it were off.
        QTest::newRow("on, level never reported") << int(DeviceTypeDimmer100) << true << 0 << true
                                                  << 1.0 << QList<int>{} << 100.0;
        // The value is capped at maxValue(): 140 reads 100.
        QTest::newRow("level above the top") << int(DeviceTypeDimmer100) << true << 140 << true
                                             << 1.0 << QList<int>{} << 100.0;
        // A switch has no range, yet it still answers value() with 100 when on and valueStep()
        // with 1.
        QTest::newRow("switch") << int(DeviceTypeActuator) << true << 0 << false << 1.0
                                << QList<int>{} << 100.0;
    }
    void sliderFollowsTheLevel()
    {
        QFETCH(int, type);
        QFETCH(bool, isOn);
        QFETCH(int, level);
        QFETCH(bool, hasRange);
        QFETCH(double, step);
        QFETCH(QList<int>, invalidSteps);
        QFETCH(double, value);

        const ActuatorDeviceProperties record(3, type, DeviceAddress(1, 5, -1, -1, 0),
                                              QStringLiteral("Kitchen"));
        ActuatorDevice device(record, 1);
        // The state is written straight into the fields, so the row alone decides what value()
        // works from, even for a level of 140.
        device.m_isOn = isOn;
        device.m_level = level;
        QCOMPARE(device.hasValueRange(), hasRange);
        QCOMPARE(device.supportsValue(), hasRange);
        QCOMPARE(device.minValue(), 0.0);
        QCOMPARE(device.maxValue(), 100.0);
        QCOMPARE(device.valueStep(), step);
        // The row's list becomes a set because the steps are compared without regard to order.
        QCOMPARE(device.invalidValueSteps(), QSet<int>(invalidSteps.begin(), invalidSteps.end()));
        QCOMPARE(device.value(), value);
    }

    void faultsOfTheNoLoadAndDiagnosticKinds_data()
    {
        QTest::addColumn<int>("errorType");
        QTest::addColumn<bool>("hasError");
        // ErrorTypeNone and ErrorTypeNoError are both rows here, and neither may count as a fault.
        QTest::newRow("none reported") << int(ActuatorDevice::ErrorTypeNone) << false;
        QTest::newRow("no fault") << int(ActuatorDevice::ErrorTypeNoError) << false;
        QTest::newRow("no load") << int(ActuatorDevice::ErrorTypeNoLoad) << true;
        QTest::newRow("diagnostic") << int(ActuatorDevice::ErrorTypeDiagnostic) << true;
    }
    void faultsOfTheNoLoadAndDiagnosticKinds()
    {
        QFETCH(int, errorType);
        QFETCH(bool, hasError);
        const ActuatorDeviceProperties record(3, DeviceTypeDimmer10, DeviceAddress(1, 5, -1, -1, 0),
                                              QStringLiteral("Kitchen"));
        ActuatorDevice device(record, 1);
        // A new device starts at ErrorTypeNone, so the first row sets the value it already has.
        QCOMPARE(device.errorType(), ActuatorDevice::ErrorTypeNone);
        device.setErrorType(ActuatorDevice::ErrorType(errorType));
        QCOMPARE(device.hasError(), hasError);
    }

    void groupsAreNeverRefreshed_data()
    {
        QTest::addColumn<int>("areaId");
        QTest::addColumn<bool>("multiAddress");
        QTest::newRow("point") << 1 << false;
        // The group, area and general markers stand in the area field, so that field alone makes
        // this address a multi-address.
        QTest::newRow("group") << DeviceAddress::ADDRESS_GR << true;
        QTest::newRow("area") << DeviceAddress::ADDRESS_AMB << true;
        QTest::newRow("general") << DeviceAddress::ADDRESS_GEN << true;
    }
    void groupsAreNeverRefreshed()
    {
        QFETCH(int, areaId);
        QFETCH(bool, multiAddress);
        const ActuatorDeviceProperties record(3, DeviceTypeActuator, DeviceAddress(areaId, 3, -1, -1, 0),
                                              QStringLiteral("Group"));
        const ActuatorDevice device(record, 1);
        QCOMPARE(device.isMultiAddress(), multiAddress);
        // Refresh is the exact opposite of multi-address, whereas hasStatus() holds for both
        // kinds.
        QCOMPARE(device.supportsRefresh(), !multiAddress);
        QVERIFY(device.hasStatus());
    }
};

QTEST_GUILESS_MAIN(tst_ActuatorDevice)
#include "tst_ActuatorDevice.moc"
