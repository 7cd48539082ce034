/*
 * Checks which values AddressVerifier allows in each field of an address, by device type and area,
 * and how it pulls a wrong address back to a right one. The lists test fixes the allowed areas,
 * points, levels and interfaces. The corrections test then ties validate() and isValid() together:
 * a corrected address must be valid and must not change again. The last tests cover the range of
 * group numbers and the special values that must stay distinct.
 */
#include "devices/AddressVerification/AddressVerifier.h"

#include <QTest>

using namespace Kelvora::Devices;
using Kelvora::Devices::AddressVerification::AddressVerifier;

namespace {

// Both ends are included: range(1, 4) gives 1, 2, 3, 4. A first above last gives an empty list.
QList<int> range(int first, int last)
{
    QList<int> values;
    for (int v = first; v <= last; ++v)
        values.append(v);
    return values;
}

const int GEN = DeviceAddress::ADDRESS_GEN;
const int AMB = DeviceAddress::ADDRESS_AMB;
const int GR = DeviceAddress::ADDRESS_GR;
const int E = DeviceAddress::EMPTY_INT_VALUE;

} // namespace

class tst_AddressVerifier : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // An empty list in a row means that the type offers no values for that field. The area column
    // is passed on to the point and level lists.
    void lists_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("area");
        QTest::addColumn<QList<int>>("areas");
        QTest::addColumn<QList<int>>("points");
        QTest::addColumn<QList<int>>("levels");
        QTest::addColumn<QList<int>>("interfaces");

        const QList<int> bus {3, 4};
        const QList<int> none;
        // Area 0 has no point 0, so its points start at 1; the next row shows that area 4 does
        // have a point 0.
        QTest::newRow("1 light, area 0") << 1 << 0 << (QList<int> {GEN, AMB, GR} + range(0, 10))
                                         << range(1, 15) << bus << range(1, 15);
        QTest::newRow("1 light, area 4") << 1 << 4 << (QList<int> {GEN, AMB, GR} + range(0, 10))
                                         << range(0, 15) << bus << range(1, 15);
        // A general address takes in everything, so it has no points to choose from, though levels
        // and interfaces remain.
        QTest::newRow("1 light, general") << 1 << GEN << (QList<int> {GEN, AMB, GR} + range(0, 10))
                                          << none << bus << range(1, 15);
        // With the area marker in the area field, the points run from 0 to 10, the same span as
        // the ordinary areas.
        QTest::newRow("1 light, area address")
                << 1 << AMB << (QList<int> {GEN, AMB, GR} + range(0, 10)) << range(0, 10) << bus
                << range(1, 15);
        // With the group marker the point list runs from 1 to 255, the same limits that the group
        // numbers have below.
        QTest::newRow("1 light, group") << 1 << GR << (QList<int> {GEN, AMB, GR} + range(0, 10))
                                        << range(1, 255) << bus << range(1, 15);
        QTest::newRow("2 scenario")
                << 2 << 0 << range(0, 10) << range(1, 15) << bus << range(1, 15);
        QTest::newRow("3 scenario plus") << 3 << 0 << range(0, 255) << none << none << none;
        QTest::newRow("4 CEN") << 4 << 2 << range(0, 10) << range(0, 15) << bus << range(1, 15);
        QTest::newRow("5 CEN PLUS") << 5 << 0 << range(0, 2047) << none << none << none;
        QTest::newRow("6 sensor") << 6 << 3 << range(0, 10) << range(0, 15) << bus << range(1, 15);
        QTest::newRow("7 external probe") << 7 << 1 << range(1, 9) << none << none << none;
        QTest::newRow("8 probe, area 0") << 8 << 0 << range(0, 9) << range(1, 9) << none << none;
        QTest::newRow("8 probe, area 3") << 8 << 3 << range(0, 9) << range(0, 9) << none << none;
        QTest::newRow("9 zone of 99")
                << 9 << 1 << range(0, 9) << range(0, 9) << none << range(1, 9);
        QTest::newRow("10 air conditioner command")
                << 10 << 0 << range(0, 255) << none << none << none;
        QTest::newRow("11 advanced air conditioner")
                << 11 << 1 << range(0, 10) << range(0, 15) << bus << range(1, 15);
        QTest::newRow("12 zone of 4")
                << 12 << 0 << range(0, 9) << range(1, 9) << none << range(1, 4);
        QTest::newRow("13 source") << 13 << 0 << range(1, 4) << none << none << none;
        QTest::newRow("14 source, multichannel") << 14 << 0 << range(1, 8) << none << none << none;
        QTest::newRow("15 amplifier")
                << 15 << 2 << (QList<int> {GEN, AMB} + range(0, 9)) << range(0, 9) << none << none;
        QTest::newRow("16 amplifier, general")
                << 16 << GEN << (QList<int> {GEN, AMB} + range(0, 9)) << none << none << none;
        // 17 is just past the last type covered here; an unknown type adds nothing to any list.
        QTest::newRow("unknown type") << 17 << 0 << none << none << none << none;
    }

    void lists()
    {
        QFETCH(int, type);
        QFETCH(int, area);
        QFETCH(QList<int>, areas);
        QFETCH(QList<int>, points);
        QFETCH(QList<int>, levels);
        QFETCH(QList<int>, interfaces);
        QList<int> values {99};
        AddressVerifier::areaIdValues(type, values);
        QCOMPARE(values, QList<int> {99} + areas); // appended, not replaced
        values.clear();
        AddressVerifier::pointIdValues(type, values, area);
        QCOMPARE(values, points);
        values.clear();
        AddressVerifier::levelValues(type, values, area);
        QCOMPARE(values, levels);
        values.clear();
        AddressVerifier::interfaceValues(type, values);
        QCOMPARE(values, interfaces);
    }

    // Each row gives an address and what validate() must make of it. Where both are the same, the
    // address counts as valid.
    void corrections_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<DeviceAddress>("address");
        QTest::addColumn<DeviceAddress>("corrected");

        // Groups are put in two rows to show that they come through, both when nothing changes and
        // when another field is corrected.
        const QList<int> groups {4, 9};
        QTest::newRow("valid light stays") << 1 << DeviceAddress(2, 7, 4, 3, 1, groups)
                                           << DeviceAddress(2, 7, 4, 3, 1, groups);
        // Too high a value drops to the highest one allowed: area 14 becomes 10, and the other
        // fields stay.
        QTest::newRow("light area too high") << 1 << DeviceAddress(14, 7, 3, 1, 1, groups)
                                             << DeviceAddress(10, 7, 3, 1, 1, groups);
        // The allowed points depend on the area: point 0 is refused in area 0 and becomes 1.
        QTest::newRow("light point 0 of area 0")
                << 1 << DeviceAddress(0, 0, 3, 1, 0) << DeviceAddress(0, 1, 3, 1, 0);
        // Empty fields get the first ordinary value: area 0, then point 1 because area 0 has no
        // point 0, then level 3. The interface stays empty, which level 3 permits.
        QTest::newRow("light empty fields")
                << 1 << DeviceAddress(E, E, E, E, 0) << DeviceAddress(0, 1, 3, E, 0);
        // A general address has an empty point list, so point 5 becomes the empty value.
        QTest::newRow("general drops the point")
                << 1 << DeviceAddress(GEN, 5, 3, 1, 0) << DeviceAddress(GEN, E, 3, 1, 0);
        QTest::newRow("private riser keeps an empty interface")
                << 6 << DeviceAddress(3, 2, 3, E, 0) << DeviceAddress(3, 2, 3, E, 0);
        // Level 4 does not permit an empty interface, so it becomes 1; with level 3 in the row
        // above it is left alone.
        QTest::newRow("local bus needs an interface")
                << 6 << DeviceAddress(3, 2, 4, E, 0) << DeviceAddress(3, 2, 4, 1, 0);
        // Two fields are corrected in one pass: level 9 falls to 4 and interface 20 to 15.
        QTest::newRow("level pulled to the bus levels")
                << 2 << DeviceAddress(1, 1, 9, 20, 0) << DeviceAddress(1, 1, 4, 15, 0);
        // Only the area has a list for this type, so 3000 becomes 2047 while point, level and
        // interface pass through untouched.
        QTest::newRow("CEN PLUS keeps unused fields")
                << 5 << DeviceAddress(3000, 1, 3, 1, 0) << DeviceAddress(2047, 1, 3, 1, 0);
        // The lowest area for this type is 1, so 0 is raised to it. The empty fields have no lists
        // and stay empty.
        QTest::newRow("external probe area 0")
                << 7 << DeviceAddress(0, E, E, E, 0) << DeviceAddress(1, E, E, E, 0);
        QTest::newRow("zone of 4 interface")
                << 12 << DeviceAddress(2, 3, E, 7, 0) << DeviceAddress(2, 3, E, 4, 0);
        QTest::newRow("source 0") << 13 << DeviceAddress(0, 1, 3, 1, 0)
                                  << DeviceAddress(1, 1, 3, 1, 0);
        QTest::newRow("amplifier point too high")
                << 15 << DeviceAddress(3, 12, E, E, 0) << DeviceAddress(3, 9, E, E, 0);
        // Type 15 allows the general and area markers but not the group one, which turns into the
        // area marker; point 2 is valid there and stays.
        QTest::newRow("amplifier group marker")
                << 15 << DeviceAddress(GR, 2, E, E, 0) << DeviceAddress(AMB, 2, E, E, 0);
        // With no lists to check against, even 500 in every field is returned as it came and
        // counts as valid.
        QTest::newRow("unknown type unchanged") << 0 << DeviceAddress(500, 500, 500, 500, 0)
                                                << DeviceAddress(500, 500, 500, 500, 0);
    }

    void corrections()
    {
        QFETCH(int, type);
        QFETCH(DeviceAddress, address);
        QFETCH(DeviceAddress, corrected);
        const DeviceAddress result = AddressVerifier::validate(address, type);
        // The failure message prints the address that was reached, since QVERIFY2 would otherwise
        // show only the condition.
        QVERIFY2(result == corrected, qPrintable(result.toString()));
        QVERIFY(AddressVerifier::isValid(result, type));
        // isValid() must agree with validate(): an address is valid exactly when correcting it
        // changes nothing.
        QCOMPARE(AddressVerifier::isValid(address, type), address == corrected);
        // A corrected address is already right.
        QVERIFY(AddressVerifier::validate(result, type) == result);
    }

    void groupsOutsideTheirRangeAreInvalid()
    {
        // 1 and 255 are the outermost group numbers allowed; 0 and 256 lie one step outside. The
        // rest of the address is valid, so the group alone decides.
        QVERIFY(AddressVerifier::isValid(DeviceAddress(1, 1, 3, 1, 0, {1, 255}), 1));
        QVERIFY(!AddressVerifier::isValid(DeviceAddress(1, 1, 3, 1, 0, {0}), 1));
        QVERIFY(!AddressVerifier::isValid(DeviceAddress(1, 1, 3, 1, 0, {256}), 1));
    }

    void markersAndEmptyValueDifferFromEveryFieldValue()
    {
        for (int type = 1; type <= 16; ++type) {
            QList<int> values;
            AddressVerifier::areaIdValues(type, values);
            // The areas start below zero so that negative area arguments are tried as well as the
            // ordinary areas 0 to 10.
            for (int area = -4; area <= 10; ++area)
                AddressVerifier::pointIdValues(type, values, area);
            AddressVerifier::levelValues(type, values, 1);
            AddressVerifier::interfaceValues(type, values);
            // If a list offered the empty value, a field that was really set could not be told
            // from an unset one.
            QVERIFY(!values.contains(DeviceAddress::EMPTY_INT_VALUE));
        }
        QVERIFY(DeviceAddress::EMPTY_INT_VALUE < 0);
        const QList<int> markers {E, GEN, AMB, GR};
        // Each marker must occur once in the list, which proves that all four differ from one
        // another.
        for (int a : markers)
            QCOMPARE(markers.count(a), 1);
        QVERIFY(DeviceAddress::LEVEL_LOCAL_BUS != DeviceAddress::LEVEL_PRIVATE_RISER);
    }
};

QTEST_GUILESS_MAIN(tst_AddressVerifier)
#include "tst_AddressVerifier.moc"
