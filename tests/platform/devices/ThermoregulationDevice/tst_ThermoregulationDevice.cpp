#include "devices/ThermoregulationCommandProperties.h"
#include "devices/ThermoregulationDevice.h"
#include "devices/ThermoregulationDeviceProperties.h"

#include <QTest>

using namespace Kelvora::Devices;

namespace {

DeviceAddress address(int area, int point)
{
    return DeviceAddress(area, point, DeviceAddress::EMPTY_INT_VALUE, DeviceAddress::EMPTY_INT_VALUE, 0);
}

// A basic air conditioner with commands 11 and 12 and, when shown, the OFF command 13.
ThermoregulationDeviceProperties basicRecord(bool showOff)
{
    ThermoregulationDeviceProperties record(10, DeviceTypeAirConditionerBasic, address(4, 1), QStringLiteral("AC"));
    record.addCommand(new ThermoregulationCommandProperties(address(7, 0), QStringLiteral("Cool"), 11));
    record.addCommand(new ThermoregulationCommandProperties(address(9, 0), QStringLiteral("Heat"), 12));
    record.setOffCommand(ThermoregulationCommandProperties(address(3, 0), QStringLiteral("Off"), 13));
    record.setShowOffCommand(showOff);
    return record;
}

} // namespace

class tst_ThermoregulationDevice : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fancoilPredicate_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("hasFancoil");
        QTest::addColumn<bool>("supports");
        QTest::newRow("99-zone with") << int(DeviceTypeZone99) << true << true;
        QTest::newRow("99-zone without") << int(DeviceTypeZone99) << false << false;
        QTest::newRow("4-zone with") << int(DeviceTypeZone4) << true << true;
        QTest::newRow("4-zone without") << int(DeviceTypeZone4) << false << false;
        QTest::newRow("probe") << int(DeviceTypeProbe) << false << false;
        QTest::newRow("advanced air conditioner") << int(DeviceTypeAirConditionerAdvanced) << false << false;
    }
    void fancoilPredicate()
    {
        QFETCH(int, type);
        QFETCH(bool, hasFancoil);
        QFETCH(bool, supports);
        ThermoregulationDeviceProperties record(1, DeviceType(type), address(0, 5), QStringLiteral("z"));
        record.m_hasFancoil = hasFancoil;
        const ThermoregulationDevice device(record, 1);
        QCOMPARE(device.supportsFancoil(), supports);
    }

    void valueRange_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("range");
        QTest::newRow("99-zone") << int(DeviceTypeZone99) << true;
        QTest::newRow("4-zone") << int(DeviceTypeZone4) << false;
        QTest::newRow("advanced") << int(DeviceTypeAirConditionerAdvanced) << true;
        QTest::newRow("basic") << int(DeviceTypeAirConditionerBasic) << false;
        QTest::newRow("external probe") << int(DeviceTypeExternalProbe) << false;
    }
    void valueRange()
    {
        QFETCH(int, type);
        QFETCH(bool, range);
        ThermoregulationDeviceProperties record(1, DeviceType(type), address(0, 5), QStringLiteral("z"));
        record.m_minTemperature = 7.0;
        record.m_maxTemperature = 35.0;
        record.m_step = 0.5;
        const ThermoregulationDevice device(record, 1);
        QCOMPARE(device.hasValueRange(), range);
        QCOMPARE(device.minValue(), 7.0);
        QCOMPARE(device.maxValue(), 35.0);
        QCOMPARE(device.valueStep(), 0.5);
        QCOMPARE(device.valuePrecision(), range ? 1.0 : ThermoregulationDevice::PRECISION_UNSPECIFIED);
    }

    void airConditionerSupport()
    {
        ThermoregulationDeviceProperties record(1, DeviceTypeAirConditionerAdvanced, address(1, 2), QStringLiteral("a"));
        record.m_airConditioningModes = {ThermoregulationDeviceProperties::AirConditionerMode(0),
                                         ThermoregulationDeviceProperties::AirConditionerMode(2)};
        record.m_fanSettings = {ThermoregulationDeviceProperties::AirConditionerSpeed(4)};
        record.m_swingPresence = false;
        const ThermoregulationDevice device(record, 1);
        QVERIFY(device.isAirconditioner());
        QVERIFY(device.supportsAirConditionerMode(2));
        QVERIFY(!device.supportsAirConditionerMode(1));
        QVERIFY(device.supportsAirConditionerSpeed());
        QVERIFY(device.supportsAirConditionerSpeed(4));
        QVERIFY(!device.supportsAirConditionerSpeed(0));
        QVERIFY(!device.supportsAirConditionerSwing());
        QVERIFY(!device.supportsAirConditionerSwing(1));
    }

    void commandsOrder_data()
    {
        QTest::addColumn<bool>("showOff");
        QTest::addColumn<QList<int>>("order");
        QTest::addColumn<QList<int>>("result");
        QTest::newRow("stored") << false << QList<int>{} << QList<int>{11, 12};
        QTest::newRow("off shown last") << true << QList<int>{} << QList<int>{11, 12, 13};
        QTest::newRow("user order") << true << QList<int>{13, 12, 11} << QList<int>{13, 12, 11};
        QTest::newRow("unknown and repeated ids dropped") << false << QList<int>{99, 12, 12} << QList<int>{12, 11};
        QTest::newRow("hidden off command dropped") << false << QList<int>{13, 11} << QList<int>{11, 12};
    }
    void commandsOrder()
    {
        QFETCH(bool, showOff);
        QFETCH(QList<int>, order);
        QFETCH(QList<int>, result);
        ThermoregulationDevice device(basicRecord(showOff), 1);
        if (!order.isEmpty())
            device.setCommandsOrder(order);
        QCOMPARE(device.orderedCommands(), result);
    }

    void commandTexts()
    {
        ThermoregulationDevice device(basicRecord(true), 1);
        QCOMPARE(device.getCommandText(12), QStringLiteral("Heat"));
        QVERIFY(!device.isCustomCommandText(12));
        device.setCommandText(12, QStringLiteral("Warm up"));
        QCOMPARE(device.getCommandText(12), QStringLiteral("Warm up"));
        QVERIFY(device.isCustomCommandText(12));
        QCOMPARE(device.nameForSubDevice(12), QStringLiteral("Warm up"));
        // Back to the stored text: no longer the user's own.
        device.setCommandText(12, QStringLiteral("Heat"));
        QVERIFY(!device.isCustomCommandText(12));
        device.setCommandText(99, QStringLiteral("x"));
        QVERIFY(!device.isCustomCommandText(99));
        QVERIFY(device.getCommandText(99).isEmpty());
        QCOMPARE(device.getCommandAddress(13).m_areaId, 3);
        QCOMPARE(device.getCommandAddress(11).m_areaId, 7);
        QVERIFY(device.hasCommandWithId(13));
        QVERIFY(!ThermoregulationDevice(basicRecord(false), 1).hasCommandWithId(13));
    }
};

QTEST_MAIN(tst_ThermoregulationDevice)
#include "tst_ThermoregulationDevice.moc"
