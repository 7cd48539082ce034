/*
 * Builds a ShutterDevice from a record and checks how the type code and the area id decide its
 * kind and whether it can be refreshed. The type code tells a rolling shutter from a curtain,
 * while a group or general area makes it a multi-address device, which does not support a refresh.
 * Each row also checks the movement flags.
 */
#include "devices/ShutterDevice.h"
#include "devices/ShutterDeviceProperties.h"

#include <QTest>

using namespace Kelvora::Devices;

class tst_ShutterDevice : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void kindsAndRefresh_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("areaId");
        QTest::addColumn<bool>("rolling");
        QTest::addColumn<bool>("refreshable");
        QTest::newRow("rolling shutter") << int(DeviceTypeShutter) << 3 << true << true;
        QTest::newRow("curtain") << int(DeviceTypeShutterAdvanced) << 3 << false << true;
        // The group and general constants stand in the area slot, where the rows above have the
        // plain area 3.
        QTest::newRow("group of shutters") << int(DeviceTypeShutter) << DeviceAddress::ADDRESS_GR
                                           << true << false;
        QTest::newRow("general curtains") << int(DeviceTypeShutterAdvanced)
                                          << DeviceAddress::ADDRESS_GEN << false << false;
    }
    void kindsAndRefresh()
    {
        QFETCH(int, type);
        QFETCH(int, areaId);
        QFETCH(bool, rolling);
        QFETCH(bool, refreshable);
        const ShutterDeviceProperties record(8, type, DeviceAddress(areaId, 1, -1, -1, 0),
                                             QStringLiteral("Bedroom"));
        ShutterDevice device(record, 2);
        QCOMPARE(device.isRollingShutter(), rolling);
        QCOMPARE(device.isMultiAddress(), !refreshable);
        QCOMPARE(device.supportsRefresh(), refreshable);
        QVERIFY(!device.hasValueRange());
        QVERIFY(!device.isMoving());
        // A device starts at rest. Closing alone must count as moving, and it must leave the
        // opening flag unset.
        device.setClosing(true);
        QVERIFY(device.isMoving());
        QVERIFY(!device.m_opening);
    }
};

QTEST_GUILESS_MAIN(tst_ShutterDevice)
#include "tst_ShutterDevice.moc"
