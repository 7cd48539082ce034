/*
 * Checks the clone methods of the two address records, each in its own way. For bus addresses an
 * expected record is edited by hand and compared as a whole with the clone. For network addresses
 * the changed field is checked by its getter and the other five by a shared lambda. Both tests end
 * by checking the original.
 */
#include "devices/DeviceAddress.h"
#include "devices/DeviceNetworkAddress.h"

#include <QTest>

using namespace Kelvora::Devices;

// Each changed copy of an address record changes its one field and leaves the original
// and every other field as they were.
class tst_DeviceAddress : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void busAddressCopies()
    {
        // Every field starts with a value other than the one its clone sets, such as area 3
        // against 9, so a clone that changed nothing would fail.
        const DeviceAddress original(3, 4, DeviceAddress::LEVEL_LOCAL_BUS, 2, 0, {5, 6});
        const DeviceAddress before = original;

        DeviceAddress expected = original;
        expected.m_areaId = 9;
        QVERIFY(original.cloneWithAreaId(9) == expected);
        expected = original;
        expected.m_pointId = 8;
        QVERIFY(original.cloneWithPointId(8) == expected);
        expected = original;
        expected.m_level = DeviceAddress::LEVEL_PRIVATE_RISER;
        QVERIFY(original.cloneWithLevel(DeviceAddress::LEVEL_PRIVATE_RISER) == expected);
        expected = original;
        expected.m_interface = 7;
        QVERIFY(original.cloneWithInterface(7) == expected);
        expected = original;
        expected.m_pul = 1;
        QVERIFY(original.clone(1) == expected);
        expected = original;
        expected.m_groups = {1};
        // The list type is spelled out because a bare {1} would pick the overload that takes an
        // int and sets pul.
        QVERIFY(original.clone(QList<int> {1}) == expected);
        // expected still has the groups from the step before, so only pul is left to set.
        expected.m_pul = 1;
        QVERIFY(original.cloneWithPulAndGroups(1, {1}) == expected);

        QVERIFY(original == before);
    }

    void networkAddressCopies()
    {
        const DeviceNetworkAddress original(DeviceNetworkAddress::IpAddressTypeStatic,
                                            QStringLiteral("10.0.0.2"), 20000, 1, 2,
                                            QStringLiteral("12345"));
        // changed is the position of the field to skip, counted from 0 in constructor order: 3
        // skips fc and compares the other five. The skipped field needs its own check.
        const auto same = [&original](const DeviceNetworkAddress &copy, int changed) {
            return (changed == 0 || copy.ipAddressType() == original.ipAddressType()) &&
                    (changed == 1 || copy.ip() == original.ip()) &&
                    (changed == 2 || copy.port() == original.port()) &&
                    (changed == 3 || copy.fc() == original.fc()) &&
                    (changed == 4 || copy.uc() == original.uc()) &&
                    (changed == 5 || copy.password() == original.password());
        };
        const DeviceNetworkAddress type = original.cloneWithType(1);
        QCOMPARE(type.ipAddressType(), 1);
        QVERIFY(same(type, 0));
        const DeviceNetworkAddress ip = original.cloneWithIP(QStringLiteral("10.0.0.3"));
        QCOMPARE(ip.ip(), QStringLiteral("10.0.0.3"));
        QVERIFY(same(ip, 1));
        const DeviceNetworkAddress port = original.cloneWithPort(20001);
        // QCOMPARE needs the same type on both sides, hence the cast.
        QCOMPARE(port.port(), quint16(20001));
        QVERIFY(same(port, 2));
        const DeviceNetworkAddress fc = original.cloneWithFC(4);
        QCOMPARE(fc.fc(), 4);
        QVERIFY(same(fc, 3));
        const DeviceNetworkAddress uc = original.cloneWithUC(5);
        QCOMPARE(uc.uc(), 5);
        QVERIFY(same(uc, 4));
        const DeviceNetworkAddress password = original.cloneWithPass(QStringLiteral("54321"));
        QCOMPARE(password.password(), QStringLiteral("54321"));
        QVERIFY(same(password, 5));
        // The comparison is with a record built anew from the same arguments.
        QVERIFY(original ==
                DeviceNetworkAddress(DeviceNetworkAddress::IpAddressTypeStatic,
                                     QStringLiteral("10.0.0.2"), 20000, 1, 2,
                                     QStringLiteral("12345")));
    }
};

QTEST_GUILESS_MAIN(tst_DeviceAddress)
#include "tst_DeviceAddress.moc"
