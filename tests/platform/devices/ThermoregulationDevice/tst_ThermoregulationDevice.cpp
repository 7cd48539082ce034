/*
 * Checks which features a ThermoregulationDevice offers for its type, how it stores numbers that
 * may lie outside its tables, and how it orders and names its commands. Each test fills a
 * ThermoregulationDeviceProperties record, partly by writing its members directly, and then builds
 * the device from it. The record fixes what the device supports; the setters then change state,
 * command order and texts on the device itself. Some checks read the device's members directly, to
 * compare the stored code.
 */
#include "devices/ThermoregulationCommandProperties.h"
#include "devices/ThermoregulationDevice.h"
#include "devices/ThermoregulationDeviceProperties.h"

#include <QTest>

#include <climits>

using namespace Kelvora::Devices;

namespace {

// Only area and point matter to these tests; the two slots after them are marked empty.
DeviceAddress address(int area, int point)
{
    return DeviceAddress(area, point, DeviceAddress::EMPTY_INT_VALUE, DeviceAddress::EMPTY_INT_VALUE, 0);
}

// A basic air conditioner with commands 11 and 12 and, when shown, the OFF command 13.
ThermoregulationDeviceProperties basicRecord(bool showOff)
{
    // Each command gets an area of its own (7, 9 and 3), so that an address looked up by command
    // id shows which command it came from. The OFF command is set apart from the list, and its
    // visibility is a separate flag.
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
        // For zones the record's fancoil flag decides, and both zone types must follow it in the
        // same way.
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
        // The same limits go into each record, so a type without a range must still hand them
        // back; only hasValueRange() and the precision differ between rows.
        record.m_minTemperature = 7.0;
        record.m_maxTemperature = 35.0;
        record.m_step = 0.5;
        const ThermoregulationDevice device(record, 1);
        QCOMPARE(device.hasValueRange(), range);
        QCOMPARE(device.minValue(), 7.0);
        QCOMPARE(device.maxValue(), 35.0);
        QCOMPARE(device.valueStep(), 0.5);
        // A type with a range gives a precision of 1.0 although its step is 0.5; the others leave
        // it unspecified.
        QCOMPARE(device.valuePrecision(), range ? 1.0 : ThermoregulationDevice::PRECISION_UNSPECIFIED);
    }

    // A device value from the bus is kept only when its table names it; any other number
    // reads as the value a device starts with (none, automatic, off).
    void valuesOutsideTheirTables_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("stored");
        // The codes that each table names. The offset table has a hole: after 3 it goes on at 11.
        const QList<QPair<const char *, QList<int>>> tables{
                {"offset", {0, 1, 2, 3, 11, 12, 13}}, {"fancoil", {0, 1, 2, 3}},
                {"mode", {0, 1, 2, 3, 4, 5}},         {"speed", {0, 1, 2, 3, 4}},
                {"swing", {0, 1}},                    {"status", {0, 1, 2, 3}}};
        for (const auto &table : tables) {
            for (int code : table.second)
                QTest::addRow("%s %d", table.first, code) << table.first << code << code;
            // One past the last code is the nearest miss: 14 for offset, 4 for fancoil, 6 for
            // mode, 5 for speed, 2 for swing and 4 for status. The int limits and -1 cover numbers
            // far outside and negative ones.
            QList<int> outside{INT_MAX, INT_MIN, -1, table.second.last() + 1, 16};
            // The hole in the offset table needs numbers of its own: 4 and 10 are its two edges. A
            // plain check against the smallest and largest code would let them through.
            if (QByteArray(table.first) == "offset")
                outside << 4 << 10 << 15;
            for (int code : outside)
                QTest::addRow("%s %d", table.first, code) << table.first << code << 0;
        }
    }
    void valuesOutsideTheirTables()
    {
        QFETCH(QString, value);
        QFETCH(int, code);
        QFETCH(int, stored);
        ThermoregulationDeviceProperties record(1, DeviceTypeZone99, address(0, 5), QStringLiteral("z"));
        ThermoregulationDevice device(record, 1);
        // Each value starts at a code of its own, so that a kept old value shows.
        device.setOffset(2);
        device.setFancoil(2);
        device.setAirConditionerMode(2);
        device.setAirConditionerSpeed(2);
        // Swing has only the codes 0 and 1, so 1 is the one start value that differs from the
        // fallback 0.
        device.setAirConditionerSwing(1);
        device.setZoneStatus(2);
        // No row expects -100, so it cannot pass for a result.
        int got = -100;
        if (value == QLatin1String("offset")) {
            device.setOffset(code);
            got = int(device.m_offset);
        } else if (value == QLatin1String("fancoil")) {
            device.setFancoil(code);
            got = int(device.m_fancoil);
        } else if (value == QLatin1String("mode")) {
            device.setAirConditionerMode(code);
            got = int(device.m_airConditionerMode);
        } else if (value == QLatin1String("speed")) {
            device.setAirConditionerSpeed(code);
            got = int(device.m_airConditionerSpeed);
        } else if (value == QLatin1String("swing")) {
            device.setAirConditionerSwing(code);
            got = int(device.m_airConditionerSwing);
        } else {
            // The one name left is "status".
            device.setZoneStatus(code);
            got = int(device.m_zoneStatus);
        }
        QCOMPARE(got, stored);
    }

    // The codes are looked up in a record that holds the modes 0 and 2 and the speed 4. So 2 is a
    // held mode but no held speed, 4 is the reverse, and 1 is a known code for both yet held by
    // neither.
    void airConditionerSupportOfAnyNumber_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("mode");
        QTest::addColumn<bool>("speed");
        QTest::newRow("held") << 2 << true << false;
        QTest::newRow("speed held") << 4 << false << true;
        QTest::newRow("not held") << 1 << false << false;
        // 6 is the first number after the mode codes and 5 the first after the speed codes. 5 is
        // still a known mode, but not one that this record holds.
        QTest::newRow("past the modes") << 6 << false << false;
        QTest::newRow("past the speeds") << 5 << false << false;
        QTest::newRow("largest") << INT_MAX << false << false;
        QTest::newRow("smallest") << INT_MIN << false << false;
        QTest::newRow("negative") << -1 << false << false;
    }
    void airConditionerSupportOfAnyNumber()
    {
        QFETCH(int, code);
        QFETCH(bool, mode);
        QFETCH(bool, speed);
        ThermoregulationDeviceProperties record(1, DeviceTypeAirConditionerAdvanced, address(1, 2), QStringLiteral("a"));
        record.m_airConditioningModes = {ThermoregulationDeviceProperties::AirConditionerMode(0),
                                         ThermoregulationDeviceProperties::AirConditionerMode(2)};
        record.m_fanSettings = {ThermoregulationDeviceProperties::AirConditionerSpeed(4)};
        const ThermoregulationDevice device(record, 1);
        QCOMPARE(device.supportsAirConditionerMode(code), mode);
        QCOMPARE(device.supportsAirConditionerSpeed(code), speed);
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
        // Without a code the question is whether the device has any speed to offer; with a code,
        // whether the record lists that one.
        QVERIFY(device.supportsAirConditionerSpeed());
        QVERIFY(device.supportsAirConditionerSpeed(4));
        QVERIFY(!device.supportsAirConditionerSpeed(0));
        // Swing hangs on the record's presence flag: when it is false, code 1 is refused too.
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
        // 99 has no command and the second 12 is a repeat, so {99, 12, 12} leaves 12; the order
        // does not mention 11, which therefore follows it.
        QTest::newRow("unknown and repeated ids dropped") << false << QList<int>{99, 12, 12} << QList<int>{12, 11};
        // With the OFF command hidden, 13 falls out of {13, 11}; 11 stays first and the missing 12
        // is added at the end.
        QTest::newRow("hidden off command dropped") << false << QList<int>{13, 11} << QList<int>{11, 12};
    }
    void commandsOrder()
    {
        QFETCH(bool, showOff);
        QFETCH(QList<int>, order);
        QFETCH(QList<int>, result);
        ThermoregulationDevice device(basicRecord(showOff), 1);
        // Rows with an empty order do not call the setter, so they show the order a new device
        // has: the commands as added, with the OFF command last when it is shown.
        if (!order.isEmpty())
            device.setCommandsOrder(order);
        QCOMPARE(device.orderedCommands(), result);
    }

    void commandTexts()
    {
        ThermoregulationDevice device(basicRecord(true), 1);
        // Until a text is set on the device, the one stored in the record is given.
        QCOMPARE(device.getCommandText(12), QStringLiteral("Heat"));
        QVERIFY(!device.isCustomCommandText(12));
        device.setCommandText(12, QStringLiteral("Warm up"));
        QCOMPARE(device.getCommandText(12), QStringLiteral("Warm up"));
        QVERIFY(device.isCustomCommandText(12));
        // The sub-device name follows the user's text, with the command id serving as the
        // sub-device id.
        QCOMPARE(device.nameForSubDevice(12), QStringLiteral("Warm up"));
        // Back to the stored text: no longer the user's own.
        device.setCommandText(12, QStringLiteral("Heat"));
        QVERIFY(!device.isCustomCommandText(12));
        // An id without a command is ignored: no text is kept for it.
        device.setCommandText(99, QStringLiteral("x"));
        QVERIFY(!device.isCustomCommandText(99));
        QVERIFY(device.getCommandText(99).isEmpty());
        // The OFF command is found by its id like the listed ones, though it was set separately:
        // 13 gives area 3, 11 gives area 7.
        QCOMPARE(device.getCommandAddress(13).m_areaId, 3);
        QCOMPARE(device.getCommandAddress(11).m_areaId, 7);
        QVERIFY(device.hasCommandWithId(13));
        // When the record does not show the OFF command, its id counts as unknown.
        QVERIFY(!ThermoregulationDevice(basicRecord(false), 1).hasCommandWithId(13));
    }
};

QTEST_MAIN(tst_ThermoregulationDevice)
#include "tst_ThermoregulationDevice.moc"
