/*
 * Checks the system 13 frames that ask a gateway for its settings, set its clock, and carry its
 * answers. The request and clock tests compare factory output with frame text, while parse() sends
 * answer text through InterfaceDeviceMessage and reads back the one member a row names. Dates,
 * times and time zones get the most rows, because they have their own encoding and can be
 * impossible although the value count is right. The last test covers copying and assignment.
 */
#include "driver/UserMessages/InterfaceDeviceMessage.h"

#include <QTest>

using namespace Kelvora::QuorinDriver;
using UserMessages::InterfaceDeviceMessage;

class tst_InterfaceDeviceMessage : public QObject
{
    Q_OBJECT

private slots:
    void statusRequests_data()
    {
        QTest::addColumn<int>("settings");
        QTest::addColumn<QString>("text");
        // The number serves as row name, input and expected dimension, so 16 expects *#13**16##.
        // The temporary string behind qPrintable lives until the end of the whole statement, which
        // covers the newRow call.
        for (int s : {0, 1, 10, 11, 12, 15, 16, 19, 22, 27})
            QTest::newRow(qPrintable(QString::number(s)))
                    << s << QStringLiteral("*#13**%1##").arg(s);
        // An unknown setting falls back to a request without a dimension, which statusRequests()
        // still expects to be valid.
        QTest::newRow("unknown 5") << 5 << "*#13*##";
        QTest::newRow("unknown 99") << 99 << "*#13*##";
    }

    void statusRequests()
    {
        QFETCH(int, settings);
        QFETCH(QString, text);
        const Message m = Message::createServerStatusMessage(Message::ServerSettings(settings));
        QCOMPARE(m.text(), text);
        QVERIFY(m.isValid());
        QCOMPARE(int(m.who()), 13);
    }

    // Type 0 writes the date, 1 the time and 2 both. The rows leave the argument that a type does
    // not use null, and the message must be valid all the same.
    void clockFrames_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QTime>("time");
        QTest::addColumn<int>("zone");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("text");
        // A negative zone is written as 100 plus its absolute value, so -3 becomes 103 and -11
        // becomes 111.
        QTest::newRow("time") << 1 << QDate() << QTime(8, 5, 9) << -3 << true
                              << "*#13**#0*8*5*9*103##";
        // Zones from -11 to 12 are accepted. Just outside, at 13 and -12, the zone is written as 0
        // and the message stays valid, unlike with a bad date or time.
        QTest::newRow("time zone 13")
                << 1 << QDate() << QTime(8, 5, 9) << 13 << true << "*#13**#0*8*5*9*0##";
        QTest::newRow("time zone -12")
                << 1 << QDate() << QTime(8, 5, 9) << -12 << true << "*#13**#0*8*5*9*0##";
        QTest::newRow("time zone 12")
                << 1 << QDate() << QTime(23, 59, 59) << 12 << true << "*#13**#0*23*59*59*12##";
        QTest::newRow("time zone -11")
                << 1 << QDate() << QTime(0, 0, 0) << -11 << true << "*#13**#0*0*0*0*111##";
        // The first value is the weekday with Sunday as 0, whereas QDate::dayOfWeek() returns 7
        // for Sunday. Day, month and year follow without padding.
        QTest::newRow("date sunday")
                << 0 << QDate(2014, 3, 2) << QTime() << 0 << true << "*#13**#1*0*2*3*2014##";
        QTest::newRow("date monday")
                << 0 << QDate(2014, 3, 3) << QTime() << 0 << true << "*#13**#1*1*3*3*2014##";
        // Dimension 22 joins both parts: 14, 30, 0 and zone 1, then weekday 6 for a Saturday, then
        // 8, 3 and 2014.
        QTest::newRow("date and time") << 2 << QDate(2014, 3, 8) << QTime(14, 30, 0) << 1 << true
                                       << "*#13**#22*14*30*0*1*6*8*3*2014##";
        // Mended: an invalid date or time is never sent.
        QTest::newRow("invalid time") << 1 << QDate() << QTime(25, 0, 0) << 0 << false << "";
        // A null QTime is not midnight: QTime(0, 0, 0) is valid and is sent as 0*0*0 in the row
        // for zone -11.
        QTest::newRow("null time") << 1 << QDate() << QTime() << 0 << false << "";
        QTest::newRow("invalid date") << 0 << QDate(2014, 2, 30) << QTime() << 0 << false << "";
        // The combined frame needs both parts, so one null part makes the whole message invalid
        // even if the other is good.
        QTest::newRow("date and time without date")
                << 2 << QDate() << QTime(1, 2, 3) << 0 << false << "";
        QTest::newRow("date and time without time")
                << 2 << QDate(2014, 3, 2) << QTime() << 0 << false << "";
    }

    void clockFrames()
    {
        QFETCH(int, type);
        QFETCH(QDate, date);
        QFETCH(QTime, time);
        QFETCH(int, zone);
        QFETCH(bool, valid);
        QFETCH(QString, text);
        const Message m =
                Message::createServerMessage(Message::ServerCommandType(type), date, time, zone);
        QCOMPARE(m.isValid(), valid);
        // For invalid rows the text is left unchecked; their empty expected text is just a filler.
        if (valid)
            QCOMPARE(m.text(), text);
    }

    // The field column picks the member that parse() reads, and value is that member written as
    // text. Rows with an empty value expect the member to be unset.
    void parse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        // Each decimal value becomes two upper-case hex digits: 10 gives 0A, 160 gives A0 and 255
        // gives FF.
        QTest::newRow("mac") << "*#13**12*10*11*160*1*2*255##" << true << "mac"
                             << "0A:0B:A0:01:02:FF";
        QTest::newRow("ip") << "*#13**10*10*0*0*7##" << true << "ip"
                            << "10.0.0.7";
        QTest::newRow("net mask") << "*#13**11*255*255*255*0##" << true << "mask"
                                  << "255.255.255.0";
        QTest::newRow("firmware") << "*#13**16*3*0*14##" << true << "firmware"
                                  << "3.0.14";
        QTest::newRow("model 44") << "*#13**15*44##" << true << "model"
                                  << "KX210N";
        QTest::newRow("model 2") << "*#13**15*2##" << true << "model"
                                 << "KXServer";
        QTest::newRow("model 4") << "*#13**15*4##" << true << "model"
                                 << "KX210";
        QTest::newRow("model 6") << "*#13**15*6##" << true << "model"
                                 << "R310";
        QTest::newRow("model 7") << "*#13**15*7##" << true << "model"
                                 << "R310V";
        QTest::newRow("model 11") << "*#13**15*11##" << true << "model"
                                  << "KXServer2";
        QTest::newRow("model 13") << "*#13**15*13##" << true << "model"
                                  << "T7720";
        // An unknown model number is still a valid answer with an empty text, so m_isValid alone
        // does not tell whether the model was recognised.
        QTest::newRow("model unknown") << "*#13**15*5##" << true << "model"
                                       << "";
        QTest::newRow("model two values") << "*#13**15*2*3##" << false << "model"
                                          << "";
        QTest::newRow("model no value") << "*#13**15##" << false << "model"
                                        << "";
        // The zone is decoded in reverse of the clock frames: 101 is above 100 and gives -1, while
        // 2 stays 2.
        QTest::newRow("time") << "*#13**0*14*30*0*101##" << true << "time"
                              << "14:30:00 -1";
        QTest::newRow("time zone 2") << "*#13**0*14*30*0*2##" << true << "time"
                                     << "14:30:00 2";
        // A frame that writes the time, marked by # before the dimension, is parsed like an answer
        // to a request.
        QTest::newRow("time echo") << "*#13**#0*8*5*9*103##" << true << "time"
                                   << "08:05:09 -3";
        QTest::newRow("time three values") << "*#13**0*14*30*0##" << false << "time"
                                           << "";
        // Impossible dates and times make the answer invalid.
        QTest::newRow("impossible time") << "*#13**0*25*30*0*1##" << false << "time"
                                         << "";
        QTest::newRow("date") << "*#13**1*0*2*3*2014##" << true << "date"
                              << "2014-03-02";
        QTest::newRow("impossible date") << "*#13**1*0*31*2*2014##" << false << "date"
                                         << "";
        QTest::newRow("date five values") << "*#13**1*0*2*3*2014*1##" << false << "date"
                                          << "";
        QTest::newRow("date and time") << "*#13**22*14*30*5*102*0*2*3*2014##" << true << "datetime"
                                       << "2014-03-02 14:30:05 -2";
        QTest::newRow("date and time seven values")
                << "*#13**22*14*30*5*2*0*2*3##" << false << "datetime"
                << "";
        // Day 0 does not exist. The good time 14:30:05 must be dropped as well, since parse()
        // wants both date and time null after a rejected frame.
        QTest::newRow("date and time bad date")
                << "*#13**22*14*30*5*2*0*0*3*2014##" << false << "datetime"
                << "";
        QTest::newRow("date and time bad time")
                << "*#13**22*14*61*5*2*0*2*3*2014##" << false << "datetime"
                << "";
        // The values are days, hours, minutes and seconds: 86400 + 2 * 3600 + 3 * 60 + 4 = 93784.
        QTest::newRow("uptime") << "*#13**19*1*2*3*4##" << true << "uptime"
                                << "93784";
        // Each value is a character code: 72 is H and 105 is i.
        QTest::newRow("description") << "*#13**27*72*105##" << true << "description"
                                     << "Hi";
        QTest::newRow("description none") << "*#13**27##" << false << "description"
                                          << "";
        QTest::newRow("ip three values") << "*#13**10*192*168*1##" << false << "ip"
                                         << "";
        QTest::newRow("mac five values") << "*#13**12*1*2*3*4*5##" << false << "mac"
                                         << "";
        // No member belongs to these dimensions, so the field name just gives parse() a member
        // that must stay empty.
        QTest::newRow("unknown dimension") << "*#13**5*1##" << false << "ip"
                                           << "";
        QTest::newRow("beyond the range") << "*#13**30*1##" << false << "ip"
                                          << "";
        QTest::newRow("other who") << "*#14**10*10*0*0*7##" << false << "ip"
                                   << "";
    }

    void parse()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(QString, field);
        QFETCH(QString, value);
        const InterfaceDeviceMessage m {Message(text)};
        QCOMPARE(m.m_isValid, valid);
        QString actual;
        // The validity checks in this chain matter for rejected frames. Without them the time
        // branch would append the zone to an empty time and yield " 0" instead of the expected
        // empty text.
        if (field == "mac")
            actual = m.m_macAddress;
        else if (field == "ip")
            actual = m.m_ip;
        else if (field == "mask")
            actual = m.m_netMask;
        else if (field == "firmware")
            actual = m.m_firmwareVersion;
        else if (field == "model")
            actual = m.m_deviceTypeText;
        else if (field == "time" && m.m_time.isValid())
            actual = m.m_time.toString("hh:mm:ss") + ' ' + QString::number(m.m_timeZone);
        else if (field == "date" && m.m_date.isValid())
            actual = m.m_date.toString(Qt::ISODate);
        else if (field == "datetime" && m.m_date.isValid())
            actual = m.m_date.toString(Qt::ISODate) + ' ' + m.m_time.toString("hh:mm:ss") + ' ' +
                    QString::number(m.m_timeZone);
        else if (field == "uptime" && m.m_uptimeSecs)
            actual = QString::number(m.m_uptimeSecs);
        else if (field == "description")
            actual = m.m_description;
        QCOMPARE(actual, value);
        if (!valid) {
            // An answer with the wrong value count sets nothing.
            QVERIFY(m.m_ip.isEmpty() && m.m_macAddress.isEmpty() && m.m_deviceTypeText.isEmpty());
            QVERIFY(m.m_date.isNull() && m.m_time.isNull());
        }
    }

    void dimensionAndCopy()
    {
        const InterfaceDeviceMessage m {Message("*#13**10*10*0*0*7##")};
        // The dimension is numbered like a command, with the system in front: 13 * 100000 + 10 =
        // 1300010.
        QCOMPARE(int(m.m_dimension), 1300010);
        // Nothing stands between the two asterisks after 13, so the address is empty although the
        // frame is valid.
        QVERIFY(m.m_where.isEmpty());
        InterfaceDeviceMessage copy(m);
        QCOMPARE(copy.m_ip, m.m_ip);
        QCOMPARE(int(copy.m_dimension), 1300010);
        InterfaceDeviceMessage assigned;
        assigned = m;
        QCOMPARE(assigned.m_ip, QStringLiteral("10.0.0.7"));
        QVERIFY(assigned.m_isValid);
        // Going through a reference makes this a self-assignment. An operator that cleared its
        // target before copying would lose the address here.
        InterfaceDeviceMessage &self = assigned;
        assigned = self;
        QCOMPARE(assigned.m_ip, QStringLiteral("10.0.0.7"));
    }
};

// The Q_OBJECT class is defined in a .cpp file, so the .moc file has to be included below for the
// meta-object code to be built. This main runs the tests with a QCoreApplication and needs no
// display.
QTEST_GUILESS_MAIN(tst_InterfaceDeviceMessage)
#include "tst_InterfaceDeviceMessage.moc"
