/*
 * Checks how addresses become WHERE texts, and that a user message keeps its text and validity
 * flag when copied or assigned. The address checks are table driven: QtTest calls the data slot
 * first, then runs the slot of the same name once per row. One table builds an Address from
 * numbers and compares the text it writes, while the other parses a text and writes it back. The
 * slots share no state, so they can run in any order.
 */
#include "driver/UserMessages/AbstractUserMessage.h"

#include <QTest>

using Kelvora::QuorinDriver::Address;
using Kelvora::QuorinDriver::Message;
using Kelvora::QuorinDriver::QuorinEnums;
using Kelvora::QuorinDriver::UserMessages::AbstractUserMessage;

class tst_AbstractUserMessage : public QObject
{
    Q_OBJECT

private slots:
    void construction()
    {
        const AbstractUserMessage none;
        QVERIFY(!none.m_isValid);
        QVERIFY(none.m_where.isEmpty());
        const AbstractUserMessage fromFrame {Message("*1*1*21##")};
        QVERIFY(fromFrame.m_isValid);
        QVERIFY(fromFrame.m_where.isEmpty()); // the family constructor reads the frame
        AbstractUserMessage a;
        a.m_where = "21";
        a.m_isValid = true;
        AbstractUserMessage b(a);
        QCOMPARE(b.m_where, QStringLiteral("21"));
        QVERIFY(b.m_isValid);
        // Going through a reference makes the next line a self-assignment, which must leave both
        // the text and the flag as they were.
        AbstractUserMessage &self = b;
        b = self;
        QCOMPARE(b.m_where, QStringLiteral("21"));
        QVERIFY(b.m_isValid);
        AbstractUserMessage c;
        c = a;
        QCOMPARE(c.m_where, QStringLiteral("21"));
    }

    void whereTexts_data()
    {
        // Rows are streamed in this column order, and QFETCH looks the values up by these names
        // and types, so a column added or moved here has to be matched in every row.
        QTest::addColumn<int>("deviceType");
        QTest::addColumn<int>("addressType");
        QTest::addColumn<int>("area");
        QTest::addColumn<int>("point");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("interfaceNumber");
        QTest::addColumn<int>("direction");
        QTest::addColumn<QString>("text");
        // Generic point-to-point texts.
        QTest::newRow("15") << 0 << 1 << 1 << 5 << 0 << 0 << 0 << "15";
        // Area and point take one digit each while both are below 10; once either needs two, both
        // are padded, so 1 and 15 give "0115" and 10 and 1 give "1001".
        QTest::newRow("05") << 1 << 1 << 0 << 5 << 0 << 0 << 0 << "05";
        QTest::newRow("0115") << 0 << 1 << 1 << 15 << 0 << 0 << 0 << "0115";
        QTest::newRow("1001") << 0 << 1 << 10 << 1 << 0 << 0 << 0 << "1001";
        QTest::newRow("1015") << 0 << 1 << 10 << 15 << 0 << 0 << 0 << "1015";
        QTest::newRow("negative point") << 0 << 1 << 7 << -1 << 0 << 0 << 0 << "7";
        // A negative level writes no bus suffix, and the interface number 7 is then left out too.
        QTest::newRow("negative level") << 0 << 1 << 1 << 5 << -2 << 7 << 0 << "15";
        // Areas, groups, general.
        QTest::newRow("area 0") << 0 << 3 << 0 << 0 << 0 << 0 << 0 << "00";
        // For an area address the number is taken from the point column, not from the area column:
        // point 5 gives "5", while 0 and 10 have the texts "00" and "100".
        QTest::newRow("area 5") << 0 << 3 << 0 << 5 << 0 << 0 << 0 << "5";
        QTest::newRow("area 10") << 0 << 3 << 0 << 10 << 0 << 0 << 0 << "100";
        QTest::newRow("group 3") << 0 << 2 << 0 << 3 << 0 << 0 << 0 << "#3";
        QTest::newRow("general") << 0 << 4 << 0 << 0 << 0 << 0 << 0 << "0";
        // Bus suffixes.
        QTest::newRow("group private bus") << 0 << 2 << 0 << 3 << 3 << 0 << 0 << "#3#3";
        QTest::newRow("general private bus") << 0 << 4 << 0 << 0 << 3 << 0 << 0 << "0#3";
        QTest::newRow("area private bus") << 0 << 3 << 0 << 5 << 3 << 0 << 0 << "5";
        QTest::newRow("point private bus") << 0 << 1 << 1 << 5 << 3 << 0 << 0 << "15";
        QTest::newRow("local bus 01") << 0 << 1 << 1 << 5 << 4 << 1 << 0 << "15#4#01";
        QTest::newRow("local bus 12") << 0 << 1 << 1 << 5 << 4 << 12 << 0 << "15#4#12";
        QTest::newRow("area local bus") << 0 << 3 << 0 << 5 << 4 << 2 << 1 << "5#4#02";
        // Generic families.
        QTest::newRow("automation") << 2 << 1 << 3 << 1 << 0 << 0 << 0 << "31";
        QTest::newRow("scenario") << 3 << 1 << 2 << 1 << 0 << 0 << 0 << "21";
        QTest::newRow("scenario plus") << 4 << 1 << 2 << 3 << 0 << 0 << 0 << "123";
        QTest::newRow("scenario plus group") << 4 << 2 << 0 << 3 << 0 << 0 << 0 << "1#3";
        QTest::newRow("cen") << 5 << 1 << 10 << 21 << 0 << 0 << 0 << "1021";
        // The text is "2" followed by the area, 55; point, level and interface leave no trace in
        // it.
        QTest::newRow("cen plus") << 6 << 1 << 55 << 9 << 4 << 1 << 0 << "255";
        QTest::newRow("light sensor") << 14 << 1 << 2 << 1 << 0 << 0 << 1 << "21";
        QTest::newRow("presence") << 15 << 1 << 2 << 2 << 0 << 0 << 1 << "22";
        QTest::newRow("gateway") << 16 << 4 << 0 << 0 << 0 << 0 << 0 << "0";
        // Thermoregulation.
        QTest::newRow("probe") << 7 << 1 << 0 << 5 << 0 << 1 << 0 << "105";
        QTest::newRow("probe area 1") << 7 << 1 << 1 << 5 << 0 << 2 << 0 << "215";
        // The interface leads, then area and point under the padding rule: 2, then "01" and "12".
        // With point 5 the same address is just "215".
        QTest::newRow("probe point 12") << 7 << 1 << 1 << 12 << 0 << 2 << 0 << "20112";
        QTest::newRow("external probe") << 8 << 1 << 1 << 0 << 0 << 0 << 0 << "100";
        // Only the area counts here, followed by "00"; point 9 and the local bus change nothing.
        QTest::newRow("external probe 2") << 8 << 1 << 2 << 9 << 4 << 1 << 0 << "200";
        QTest::newRow("zone") << 9 << 1 << 0 << 5 << 4 << 1 << 0 << "5";
        QTest::newRow("zone area 1") << 9 << 1 << 1 << 5 << 0 << 0 << 0 << "15";
        QTest::newRow("zone 0112") << 10 << 1 << 1 << 12 << 0 << 0 << 0 << "0112";
        QTest::newRow("zone 1203") << 12 << 1 << 12 << 3 << 0 << 0 << 0 << "1203";
        QTest::newRow("zone 1299") << 12 << 1 << 12 << 99 << 0 << 0 << 0 << "1299";
        QTest::newRow("zone commands") << 11 << 1 << 0 << 5 << 0 << 0 << 0 << "#5";
        QTest::newRow("zone commands 15") << 11 << 1 << 1 << 5 << 0 << 0 << 0 << "#15";
        QTest::newRow("advanced air conditioner") << 13 << 1 << 1 << 2 << 0 << 5 << 0 << "3#12#5";
        // Sound.
        QTest::newRow("source direction 2") << 17 << 1 << 3 << 0 << 0 << 0 << 2 << "2#3";
        // Direction 2 gives the short form "2#3", while 0 and 1 put "5#" in front. The general
        // source is "6" for either direction tried.
        QTest::newRow("source direction 0") << 17 << 1 << 3 << 0 << 0 << 0 << 0 << "5#2#3";
        QTest::newRow("source direction 1") << 17 << 3 << 3 << 0 << 0 << 0 << 1 << "5#2#3";
        QTest::newRow("general source 0") << 17 << 4 << 3 << 0 << 0 << 0 << 0 << "6";
        QTest::newRow("general source 2") << 17 << 4 << 3 << 0 << 0 << 0 << 2 << "6";
        QTest::newRow("amplifier") << 18 << 1 << 2 << 5 << 0 << 0 << 0 << "3#2#5";
        QTest::newRow("amplifier area") << 18 << 3 << 0 << 4 << 0 << 0 << 1 << "4#4";
        QTest::newRow("amplifier general") << 18 << 4 << 0 << 0 << 0 << 0 << 2 << "5#3#0#0";
        // An amplifier group has no text, so the result is empty rather than a fallback to the
        // light form "#4".
        QTest::newRow("amplifier group") << 18 << 2 << 0 << 4 << 0 << 0 << 0 << "";
        // Energy.
        QTest::newRow("energy meter") << 19 << 1 << 51 << 0 << 0 << 0 << 0 << "551";
        QTest::newRow("load") << 20 << 1 << 3 << 0 << 0 << 0 << 0 << "73#0";
        // Unknown device types are written as lights.
        QTest::newRow("type 21") << 21 << 1 << 1 << 15 << 4 << 1 << 0 << "0115#4#01";
        QTest::newRow("type -1") << -1 << 2 << 0 << 3 << 3 << 0 << 0 << "#3#3";
    }

    void whereTexts()
    {
        QFETCH(int, deviceType);
        QFETCH(int, addressType);
        QFETCH(int, area);
        QFETCH(int, point);
        QFETCH(int, level);
        QFETCH(int, interfaceNumber);
        QFETCH(int, direction);
        QFETCH(QString, text);
        // The casts let rows carry numbers that name no device type, such as 21 and -1, to reach
        // the fallback.
        const Address address(QuorinEnums::AddressType(addressType),
                              Address::DeviceType(deviceType), area, point, level, interfaceNumber);
        QCOMPARE(address.toString(Address::Direction(direction)), text);
        // The static helper must agree with Address::toString for every row, so a change to one of
        // them alone fails here.
        QCOMPARE(AbstractUserMessage::createAddressString(address, Address::Direction(direction)),
                 text);
    }

    void whereRoundTrip_data()
    {
        QTest::addColumn<QString>("where");
        // The list holds near neighbours, such as "0" for general beside "00" for area 0, which a
        // parser that mixed them up would not give back unchanged.
        for (const char *w : {"21", "1015", "0115", "#5", "0", "5", "00", "21#4#01", "#3#3"})
            QTest::newRow(w) << QString::fromLatin1(w);
    }

    void whereRoundTrip()
    {
        // A lighting WHERE text parsed and written again gives the same text.
        QFETCH(QString, where);
        QCOMPARE(Address(where).toString(Address::DirectionIncoming), where);
    }
};

// Runs without a GUI application object, so no display is needed. The moc output is included below
// because the Q_OBJECT class is defined in this source file rather than in a header.
QTEST_GUILESS_MAIN(tst_AbstractUserMessage)
#include "tst_AbstractUserMessage.moc"
