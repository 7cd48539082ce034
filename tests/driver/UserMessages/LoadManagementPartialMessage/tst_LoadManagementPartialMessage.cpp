/*
 * Checks how LoadManagementPartialMessage reads one frame on its own, with no series and no stored
 * state. Each row of parse_data() gives a frame text with the expected validity, message type,
 * values and a short text of the other fields. parse() builds the message, turns its non-zero
 * fields into the same kind of text and compares the two.
 */
#include "driver/UserMessages/LoadManagementPartialMessage.h"

#include <QTest>

using namespace Kelvora::QuorinDriver;
using UserMessages::LoadManagementMessage;
using UserMessages::LoadManagementPartialMessage;

class tst_LoadManagementPartialMessage : public QObject
{
    Q_OBJECT

private slots:
    // Column names and types must match the QFETCH lines in parse().
    void parse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("type");
        QTest::addColumn<QList<int>>("values");
        // Lists only the non-zero fields, in the order in which parse() appends them; a field left
        // out is expected to be 0.
        QTest::addColumn<QString>("fields");
        QTest::newRow("auto update")
                << "*#18*51*#1200#1*255##" << true << 1 << QList<int>() << "energy=1 auto=255";
        // One value too few makes the frame invalid, and the type then stays 0 although the
        // dimension is known.
        QTest::newRow("auto update one value")
                << "*#18*51*#1200#1##" << false << 0 << QList<int>() << "";
        // The four instant dimensions share type 2, and the energy type is taken from the
        // dimension: 113 gives 1, 1130 gives 2, 1132 gives 3 and 1134 gives 4.
        QTest::newRow("instant energy")
                << "*#18*51*113*1200##" << true << 2 << QList<int> {1200} << "energy=1";
        QTest::newRow("instant gas")
                << "*#18*51*1130*12##" << true << 2 << QList<int> {12} << "energy=2";
        QTest::newRow("instant heat")
                << "*#18*51*1132*13##" << true << 2 << QList<int> {13} << "energy=3";
        QTest::newRow("instant water")
                << "*#18*51*1134*14##" << true << 2 << QList<int> {14} << "energy=4";
        QTest::newRow("instant none") << "*#18*51*113##" << false << 0 << QList<int>() << "";
        QTest::newRow("day total") << "*#18*51*54*1500##" << true << 3 << QList<int> {1500} << "";
        QTest::newRow("month total current")
                << "*#18*51*53*15000##" << true << 4 << QList<int> {15000} << "";
        QTest::newRow("month total")
                << "*#18*51*52*14*3*880##" << true << 5 << QList<int> {880} << "year=14 month=3";
        // Year and month may stand as # sub-fields of the dimension or as leading values; both
        // forms must read the same.
        QTest::newRow("month total sub-fields")
                << "*#18*51*52#14#3*880##" << true << 5 << QList<int> {880} << "year=14 month=3";
        QTest::newRow("month total two values")
                << "*#18*51*52*14*3##" << false << 0 << QList<int>() << "";
        QTest::newRow("month per day")
                << "*#18*51*513*3*7*40##" << true << 6 << QList<int> {40} << "month=3 day=7";
        // The frame names no year, so -1 marks it as the previous one, with the same type 6 as the
        // current year.
        QTest::newRow("month per day prev") << "*#18*51*514*3*7*40##" << true << 6
                                            << QList<int> {40} << "year=-1 month=3 day=7";
        QTest::newRow("month per hour")
                << "*#18*51*512*3*7*40##" << true << 7 << QList<int> {40} << "month=3 hour=7";
        QTest::newRow("day per hour") << "*#18*51*511*3*14*5*250##" << true << 8 << QList<int> {250}
                                      << "month=3 day=14 hour=5";
        QTest::newRow("day per hour three values")
                << "*#18*51*511*3*14*5##" << false << 0 << QList<int>() << "";
        // The 1 after month 3 is the part number and is not kept among the values. The rest stays
        // raw, as pairs can only be joined once the whole series is there.
        QTest::newRow("old month per day") << "*#18*51*510*3*1*1*44*255##" << true << 6
                                           << QList<int> {1, 44, 255} << "month=3";
        // In the old forms a part without values is valid, unlike a new form frame that lacks its
        // reading.
        QTest::newRow("old month per hour")
                << "*#18*51*57*3*1##" << true << 7 << QList<int>() << "month=3";
        QTest::newRow("old day per hour")
                << "*#18*51*56*3*14*0*7*8##" << true << 8 << QList<int> {7, 8} << "month=3 day=14";
        // The fields are codes and not copies of the frame: the leading 0 and 1 both come out as
        // 1, and the last four, 0 0 0 1, as 2 2 2 1.
        QTest::newRow("actuator") << "*#18*71*71*0*1*0*0*0*1##" << true << 9 << QList<int>()
                                  << "enabled=1 forced=1 flags=2,2,2,1";
        QTest::newRow("actuator five values")
                << "*#18*71*71*0*1*0*0*0##" << false << 0 << QList<int>() << "";
        // The day comes before the month here, while the day per hour frames have the month first.
        QTest::newRow("counters") << "*#18*71*72#1*5230*14*3*2014*9*30##" << true << 10
                                  << QList<int> {5230}
                                  << "year=2014 month=3 day=14 hour=9 minute=30 counter=1";
        QTest::newRow("command echo") << "*18*73*71##" << true << 0 << QList<int>() << "";
        // Valid with type 0: a dimension the parser does not know is no error, it just yields no
        // data.
        QTest::newRow("unknown dimension") << "*#18*71*99*1##" << true << 0 << QList<int>() << "";
        // The empty field after the last * counts as a value, so the frame is valid, whereas 113
        // with no value field is not.
        QTest::newRow("empty value reads 0")
                << "*#18*51*54*##" << true << 3 << QList<int> {0} << "";
        // The first number is 1 instead of 18, so the frame is refused though the rest would
        // parse.
        QTest::newRow("other who") << "*#1*51*54*1500##" << false << 0 << QList<int>() << "";
    }

    void parse()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(int, type);
        QFETCH(QList<int>, values);
        QFETCH(QString, fields);
        // The braces matter: with round brackets this line would declare a function named m that
        // takes a Message.
        const LoadManagementPartialMessage m {Message(text)};
        QCOMPARE(m.m_isValid, valid);
        QCOMPARE(int(m.m_messageType), type);
        QCOMPARE(m.m_values, values);
        // For an invalid frame only validity, type and values are compared; its other fields are
        // left unchecked.
        if (!valid)
            return;
        QStringList set;
        // Zero is taken as not set, so a row cannot tell a missing hour from hour 0. The order of
        // these checks has to match the texts in parse_data().
        if (m.m_energyType)
            set << "energy=" + QString::number(m.m_energyType);
        if (m.m_autoUpdateTime)
            set << "auto=" + QString::number(m.m_autoUpdateTime);
        if (m.m_year)
            set << "year=" + QString::number(m.m_year);
        if (m.m_month)
            set << "month=" + QString::number(m.m_month);
        if (m.m_day)
            set << "day=" + QString::number(m.m_day);
        if (m.m_hour)
            set << "hour=" + QString::number(m.m_hour);
        if (m.m_minute)
            set << "minute=" + QString::number(m.m_minute);
        if (m.m_counterNumber)
            set << "counter=" + QString::number(m.m_counterNumber);
        // One check stands for the whole actuator group, because forced and the flags are written
        // only together with enabled.
        if (m.m_actuatorEnabled) {
            set << "enabled=" + QString::number(m.m_actuatorEnabled)
                << "forced=" + QString::number(m.m_actuatorForced)
                << QStringLiteral("flags=%1,%2,%3,%4")
                            .arg(m.m_actuatorFlag3)
                            .arg(m.m_actuatorFlag4)
                            .arg(m.m_actuatorFlag5)
                            .arg(m.m_actuatorFlag6);
        }
        // For rows with an empty text this also proves that none of the fields above was set by
        // mistake.
        QCOMPARE(set.join(' '), fields);
        QCOMPARE(m.m_where, Message(text).where());
    }
};

// Needs no GUI, as only text is parsed.
QTEST_GUILESS_MAIN(tst_LoadManagementPartialMessage)
#include "tst_LoadManagementPartialMessage.moc"
