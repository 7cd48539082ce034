/*
 * Checks that numeric codes of the driver's enumerations turn back into their key names through
 * Qt's meta-object data. The meta-object is first pinned by class name, enumeration order and key
 * counts. Table rows then go through the lookup by enumeration name, and a few values go through
 * the typed wrappers. A last pass splits the command and dimension codes to confirm that their
 * leading part is a known system.
 */
#include "driver/QuorinEnums.h"

#include <QMetaEnum>
#include <QTest>

using Kelvora::QuorinDriver::QuorinEnums;

// Qt Test runs the private slots as tests, except that texts_data only supplies the rows for
// texts, matched by its name. A failed check returns from the slot at once, so later checks in it
// don't run.
class tst_QuorinEnums : public QObject
{
    Q_OBJECT

private slots:
    void metaObject()
    {
        const QMetaObject &meta = QuorinEnums::staticMetaObject;
        QCOMPARE(QString::fromLatin1(meta.className()),
                 QStringLiteral("Kelvora::QuorinDriver::QuorinEnums"));
        // The order matters: entry i is compared with enumerator i, so adding, removing or
        // reordering a registered enumeration means changing this list too.
        const QStringList names = {"ConnectionType", "ConnectionStatus", "MessageType",
                                   "SystemType",     "CommandType",      "DimensionType"};
        QCOMPARE(meta.enumeratorCount(), names.size());
        for (int i = 0; i < names.size(); ++i)
            QCOMPARE(QString::fromLatin1(meta.enumerator(i).name()), names.at(i));
        // An index of -1 means the meta-object has no enumeration of that name.
        QCOMPARE(meta.indexOfEnumerator("AddressType"), -1);
        // keyCount counts keys rather than distinct values, so a second key for an existing number
        // also changes the total.
        QCOMPARE(meta.enumerator(meta.indexOfEnumerator("CommandType")).keyCount(), 374);
        QCOMPARE(meta.enumerator(meta.indexOfEnumerator("DimensionType")).keyCount(), 50);
        QCOMPARE(meta.enumerator(meta.indexOfEnumerator("SystemType")).keyCount(), 16);
    }

    void texts_data()
    {
        QTest::addColumn<QString>("enumeration");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("system none") << "SystemType" << -1 << "SystemNone";
        QTest::newRow("lighting gateway") << "SystemType" << 1013 << "SystemLightingGateway";
        QTest::newRow("cen 255") << "CommandType" << 1500255 << "CommandCenPushButton255";
        QTest::newRow("cen 0") << "CommandType" << 1500000 << "CommandCenPushButton0";
        QTest::newRow("scenario 32") << "CommandType" << 32 << "CommandScenariosStartStop32";
        QTest::newRow("memory full") << "CommandType" << 46 << "CommandScenariosMemoryFull";
        QTest::newRow("no presence")
                << "CommandType" << 100039 << "CommandLightingNoPresenceDetected";
        QTest::newRow("0.5 s") << "CommandType" << 100018 << "CommandLightingOnFor0_5Sec";
        // 1800510 is a key in both enumerations, so the number alone can't pick the text; the
        // enumeration name has to.
        QTest::newRow("shared number, command")
                << "CommandType" << 1800510 << "CommandLoadMonthPerDayPrev";
        QTest::newRow("shared number, dimension")
                << "DimensionType" << 1800510 << "DimensionLoad_OLD_MonthPerDay";
        QTest::newRow("recognize")
                << "CommandType" << 101300013 << "CommandLightingGatewayRecognizeGatewayType";
        QTest::newRow("not lighting gateway")
                << "DimensionType" << 101300031 << "DimensionLightingIsNotLightingGateway";
        // One past the 1500255 row above: a number without a key must give a null string.
        QTest::newRow("unknown command") << "CommandType" << 1500256 << QString();
        QTest::newRow("unknown enumeration") << "Nothing" << 0 << QString();
        QTest::newRow("status") << "ConnectionStatus" << 6 << "StatusTimeoutAfterError";
        QTest::newRow("message") << "MessageType" << 101 << "MessageDimensionRequest";
    }

    void texts()
    {
        QFETCH(QString, enumeration);
        QFETCH(int, value);
        QFETCH(QString, text);
        const QString result = QuorinEnums::getEnumerationText(enumeration.toLatin1(), value);
        QCOMPARE(result, text);
        // QString compares null and empty as equal, so the comparison above would let an empty
        // text pass for a null one.
        QCOMPARE(result.isNull(), text.isNull());
    }

    void typedWrappers()
    {
        QCOMPARE(QuorinEnums::getSystemTypeText(QuorinEnums::SystemNone),
                 QStringLiteral("SystemNone"));
        QCOMPARE(QuorinEnums::getCommandTypeText(QuorinEnums::CommandType(1800510)),
                 QStringLiteral("CommandLoadMonthPerDayPrev"));
        QCOMPARE(QuorinEnums::getDimensionTypeText(QuorinEnums::DimensionType(1800510)),
                 QStringLiteral("DimensionLoad_OLD_MonthPerDay"));
        QCOMPARE(QuorinEnums::getConnectionTypeText(QuorinEnums::ConnectionTypeScenario),
                 QStringLiteral("ConnectionTypeScenario"));
        QCOMPARE(QuorinEnums::getConnectionStatusText(QuorinEnums::StatusIdle),
                 QStringLiteral("StatusIdle"));
        QCOMPARE(QuorinEnums::getMessageTypeText(QuorinEnums::MessagePassword),
                 QStringLiteral("MessagePassword"));
        // Only the prefix is pinned here, so any key that begins with it passes.
        QVERIFY(QuorinEnums::getCommandTypeText(QuorinEnums::CommandType(3))
                        .startsWith("CommandScen"));
        QVERIFY(QuorinEnums::getDimensionTypeText(QuorinEnums::DimensionType(12345)).isNull());
    }

    void codesFollowTheFactor()
    {
        // Every command and dimension code is WHO * 100000 + number, with a known WHO.
        const QMetaObject &meta = QuorinEnums::staticMetaObject;
        const QMetaEnum systems = meta.enumerator(meta.indexOfEnumerator("SystemType"));
        for (const char *name : {"CommandType", "DimensionType"}) {
            const QMetaEnum e = meta.enumerator(meta.indexOfEnumerator(name));
            // Starts at 1, so the first declared key of each enumeration is not checked.
            for (int i = 1; i < e.keyCount(); ++i) {
                // Integer division drops the number part: 101300013 gives 1013, the lighting
                // gateway, and 46 gives 0, so SystemType needs a key for 0 as well.
                const int who = e.value(i) / 100000;
                // valueToKey returns null for a value without a key; the failure message then
                // names the offending code.
                QVERIFY2(systems.valueToKey(who) != nullptr, e.key(i));
            }
        }
    }
};

QTEST_GUILESS_MAIN(tst_QuorinEnums)
#include "tst_QuorinEnums.moc"
