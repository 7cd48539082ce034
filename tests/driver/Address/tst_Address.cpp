/*
 * Checks how an address text is split into type, area, point, level and interface number, how an
 * address built from fields is written back, and how a text is turned into number tokens. The
 * parse rows also fix what remains in the fields when a text is only partly readable. Each case
 * works on its own text or address, so the order of the tests does not matter.
 */
#include "driver/Address.h"

#include <QTest>

using Kelvora::QuorinDriver::Address;
using Kelvora::QuorinDriver::QuorinEnums;
using Tokens = QList<QPair<int, int>>;

class tst_Address : public QObject
{
    Q_OBJECT

private slots:
    void constants()
    {
        QCOMPARE(Address::DELIMITER, QStringLiteral("#"));
        QCOMPARE(Address::SCENARIO_PLUS_PREFIX, QStringLiteral("1"));
        QCOMPARE(Address::CEN_PLUS_PREFIX, QStringLiteral("2"));
        QCOMPARE(Address::EXT_TEMP_SENSOR_SUFFIX, QStringLiteral("00"));
        QCOMPARE(Address::PRIVATE_AND_LOCAL_BUS, 0);
        QCOMPARE(Address::PRIVATE_BUS, 3);
        QCOMPARE(Address::LOCAL_BUS, 4);
    }

    void parse_data()
    {
        QTest::addColumn<QString>("where");
        // In the rows below, 1 is a point, 2 a group, 3 an area, 4 the general address and 0 a
        // text that gave no valid address.
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("area");
        QTest::addColumn<int>("point");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("interfaceNumber");
        // Two digits give one each to area and point; four give two each, so 1015 is area 10,
        // point 15.
        QTest::newRow("21") << "21" << 1 << 2 << 1 << 0 << 0;
        QTest::newRow("1015") << "1015" << 1 << 10 << 15 << 0 << 0;
        QTest::newRow("123 drops the middle") << "123" << 1 << 1 << 3 << 0 << 0;
        QTest::newRow("0115") << "0115" << 1 << 1 << 15 << 0 << 0;
        QTest::newRow("group") << "#5" << 2 << 0 << 5 << 0 << 0;
        QTest::newRow("group level interface") << "#5#4#01" << 2 << 0 << 5 << 4 << 1;
        QTest::newRow("general") << "0" << 4 << 0 << 0 << 0 << 0;
        QTest::newRow("general private bus") << "0#3" << 4 << 0 << 0 << 3 << 0;
        // An area address keeps its number in the point field and leaves area at 0. Without a
        // level of its own it gets level 3.
        QTest::newRow("area") << "3" << 3 << 0 << 3 << 3 << 0;
        QTest::newRow("area 00") << "00" << 3 << 0 << 0 << 3 << 0;
        // The exception to the three-digit rule above: 100 is not split into area 1, point 0.
        QTest::newRow("area 100") << "100" << 3 << 0 << 100 << 3 << 0;
        QTest::newRow("area level") << "3#4" << 3 << 0 << 3 << 4 << 0;
        QTest::newRow("local bus") << "21#4#01" << 1 << 2 << 1 << 4 << 1;
        QTest::newRow("interface 12") << "15#4#12" << 1 << 1 << 5 << 4 << 12;
        // The interface counts only when it has exactly two characters; otherwise it stays 0 and
        // the address is still valid.
        QTest::newRow("one-character interface") << "21#4#1" << 1 << 2 << 1 << 4 << 0;
        QTest::newRow("three-character interface") << "21#4#001" << 1 << 2 << 1 << 4 << 0;
        // The empty part is skipped, so 01 moves up and is read as level 1, not as the interface.
        QTest::newRow("empty parts shift") << "21##01" << 1 << 2 << 1 << 1 << 0;
        QTest::newRow("letters keep the area read") << "2x" << 0 << 2 << 0 << 0 << 0;
        QTest::newRow("empty") << "" << 0 << 0 << 0 << 0 << 0;
        QTest::newRow("lone hash") << "#" << 0 << 0 << 0 << 0 << 0;
        // The type falls back to 0, but the area and point read before the bad level stay.
        QTest::newRow("bad level keeps fields") << "21#x" << 0 << 2 << 1 << 0 << 0;
        QTest::newRow("bad group") << "#y" << 0 << 0 << 0 << 0 << 0;
    }

    void parse()
    {
        QFETCH(QString, where);
        QFETCH(int, type);
        QFETCH(int, area);
        QFETCH(int, point);
        QFETCH(int, level);
        QFETCH(int, interfaceNumber);
        const Address address(where);
        QCOMPARE(int(address.addressType()), type);
        QCOMPARE(address.area(), area);
        QCOMPARE(address.point(), point);
        QCOMPARE(address.level(), level);
        QCOMPARE(address.interfaceNumber(), interfaceNumber);
        QCOMPARE(int(address.deviceType()), 0);
    }

    void fieldConstructor()
    {
        const Address address(QuorinEnums::AddressTypePoint, Address::DeviceTypeLightSensor, 3, 7,
                              4, 2);
        QCOMPARE(int(address.m_addressType), 1);
        QCOMPARE(int(address.m_deviceType), 14);
        QCOMPARE(address.m_area, 3);
        QCOMPARE(address.m_point, 7);
        QCOMPARE(address.m_level, 4);
        QCOMPARE(address.m_interface, 2);
        // Area 3 and point 7 need one digit each, while the interface is padded to two.
        QCOMPARE(address.toString(Address::DirectionIncoming), QStringLiteral("37#4#02"));
    }

    void tokens_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<Tokens>("tokens");
        // Each token is a value with its count of digits, which keeps 01 as {1, 2} apart from 1 as
        // {1, 1}.
        QTest::newRow("local bus") << "21#4#01" << Tokens {{21, 2}, {4, 1}, {1, 2}};
        // The empty text before the hash still gives a token, {0, 0}.
        QTest::newRow("group") << "#5" << Tokens {{0, 0}, {5, 1}};
        // One letter empties the whole result, even though the 4 could be read.
        QTest::newRow("letters") << "2a#4" << Tokens();
        QTest::newRow("00") << "00" << Tokens {{0, 2}};
        QTest::newRow("sensor") << "1000#4#00#0#8"
                                << Tokens {{1000, 4}, {4, 1}, {0, 2}, {0, 1}, {8, 1}};
        QTest::newRow("empty") << "" << Tokens {{0, 0}};
    }

    void tokens()
    {
        QFETCH(QString, where);
        QFETCH(Tokens, tokens);
        QCOMPARE(Address::toTokens(where), tokens);
    }
};

QTEST_GUILESS_MAIN(tst_Address)
#include "tst_Address.moc"
