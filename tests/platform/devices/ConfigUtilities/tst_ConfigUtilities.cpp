/*
 * Checks the text that ConfigUtilities makes of a light's address, so that a user can tell lights
 * apart by it. One test compares exact texts, the other only asks that differing addresses give
 * differing texts.
 */
#include "devices/ConfigUtilities.h"
#include "devices/DeviceAddress.h"

#include <QSet>
#include <QTest>

using namespace Kelvora::Devices;

class tst_ConfigUtilities : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Two lights whose addresses differ must not read alike in the Address column.
    void addressTextShowsEveryDifferingField_data()
    {
        QTest::addColumn<DeviceAddress>("address");
        QTest::addColumn<QString>("text");
        const int E = DeviceAddress::EMPTY_INT_VALUE;
        // Level 3 without an interface is the plain case, so both parts are left out of the text.
        QTest::newRow("private riser, no interface")
                << DeviceAddress(1, 1, DeviceAddress::LEVEL_PRIVATE_RISER, E, 0) << "A=1, PL=1";
        // Once an interface is set the level is shown too; otherwise this would read like the
        // local bus with the same interface.
        QTest::newRow("private riser, interface 1")
                << DeviceAddress(1, 1, DeviceAddress::LEVEL_PRIVATE_RISER, 1, 0)
                << "A=1, PL=1, L=3, I=1";
        // On the local bus the interface appears without a level.
        QTest::newRow("local bus")
                << DeviceAddress(1, 1, DeviceAddress::LEVEL_LOCAL_BUS, 2, 0) << "A=1, PL=1, I=2";
        QTest::newRow("another level") << DeviceAddress(2, 5, 5, E, 0) << "A=2, PL=5, L=5";
        QTest::newRow("another level and interface") << DeviceAddress(2, 5, 5, 3, 0) << "A=2, PL=5, L=5, I=3";
    }

    void addressTextShowsEveryDifferingField()
    {
        QFETCH(DeviceAddress, address);
        QFETCH(QString, text);
        QCOMPARE(ConfigUtilities::addressString(address, DeviceTypeDimmer100), text);
    }

    void differentAddressesReadDifferently()
    {
        const int E = DeviceAddress::EMPTY_INT_VALUE;
        // All four share area 1 and point 1, so only level and interface can make the texts
        // differ.
        const QList<DeviceAddress> addresses = {
            DeviceAddress(1, 1, DeviceAddress::LEVEL_PRIVATE_RISER, E, 0),
            DeviceAddress(1, 1, DeviceAddress::LEVEL_PRIVATE_RISER, 1, 0),
            DeviceAddress(1, 1, DeviceAddress::LEVEL_LOCAL_BUS, 1, 0),
            DeviceAddress(1, 1, 5, 1, 0),
        };
        QSet<QString> texts;
        for (const DeviceAddress &address : addresses)
            texts.insert(ConfigUtilities::addressString(address, DeviceTypeDimmer100));
        // The set merges equal texts, so a smaller size means that two addresses read alike.
        QCOMPARE(texts.size(), addresses.size());
    }
};

QTEST_GUILESS_MAIN(tst_ConfigUtilities)
#include "tst_ConfigUtilities.moc"
