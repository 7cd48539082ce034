/*
 * Checks the request texts built by the Message factories and the answers that the static
 * LoadManagementMessage::receiveMessage() puts together from frames. Series in progress live in a
 * static store keyed by WHERE and dimension, so frames left over from one test would count in the
 * next; cleanup() removes them. The series tests feed frames one at a time through receive() and
 * examine the message returned last, which holds the merged result. The tests of the old forms
 * also follow how raw numbers are paired into readings, even across frame borders.
 */
#include "driver/UserMessages/LoadManagementMessage.h"

#include "driver/UserMessages/LoadManagementPartialMessage.h"

#include <QTest>

#include <climits>

using namespace Kelvora::QuorinDriver;
using Kelvora::Utilities::Devices::DeviceEnums;
using UserMessages::LoadManagementMessage;

class tst_LoadManagementMessage : public QObject
{
    Q_OBJECT

    static LoadManagementMessage receive(const QString &text)
    {
        // Stands outside the private slots, so QTest does not run it as a test. A series frame
        // changes the static store, so a call matters even where its result is dropped.
        return LoadManagementMessage::receiveMessage(Message(text));
    }

private slots:
    // QTest calls this after each test function and each data row, also after a failed one, which
    // may have stopped in the middle of a series.
    void cleanup()
    {
        // The last digits are the dimensions of the series frames fed in this file, for example
        // 1800511 for *#18*51*511. A test that sends a series of another dimension or WHERE has to
        // extend this.
        for (int dimension : {1800511, 1800512, 1800513, 1800056, 1800057, 1800510})
            LoadManagementMessage::clearPendingMessage("51", QuorinEnums::DimensionType(dimension));
    }

    // Each row sets a built message against its exact frame text, since a misplaced # or * would
    // make it a different request.
    void factories_data()
    {
        QTest::addColumn<Message>("message");
        QTest::addColumn<QString>("text");
        // Start and stop are the same kind of frame: the energy type follows 1200 (electricity 1,
        // gas 2) and the time comes last. Stopping means sending a time of 0.
        QTest::newRow("start") << Message::createStartAutoUpdateMessage(
                                          "51", DeviceEnums::EnergyTypeElectricity, 255)
                               << "*#18*51*#1200#1*255##";
        QTest::newRow("stop") << Message::createStopAutoUpdateMessage("51",
                                                                      DeviceEnums::EnergyTypeGas)
                              << "*#18*51*#1200#2*0##";
        QTest::newRow("energy") << Message::createInstantEnergyMessage("51") << "*#18*51*113##";
        QTest::newRow("gas") << Message::createInstantGasMessage("51") << "*#18*51*1130##";
        QTest::newRow("heat") << Message::createInstantHeatMessage("51") << "*#18*51*1132##";
        QTest::newRow("water") << Message::createInstantWaterMessage("51") << "*#18*51*1134##";
        QTest::newRow("day total") << Message::createCurrentDayTotalMessage("51") << "*#18*51*54##";
        QTest::newRow("month total current")
                << Message::createCurrentMonthTotalMessage("51") << "*#18*51*53##";
        // The first number is padded to two digits but the month is not: 5 and 3 become #05#3.
        QTest::newRow("month total")
                << Message::createMonthTotalMessage("51", 5, 3) << "*#18*51*52#05#3##";
        QTest::newRow("month total 14")
                << Message::createMonthTotalMessage("51", 14, 12) << "*#18*51*52#14#12##";
        // The last argument picks the old form, here 52 instead of 57. These are command numbers
        // and differ from the dimensions of the answers: 57 asks for the day per hour here, while
        // a *#18 frame with 57 carries the old month per hour.
        QTest::newRow("day per hour")
                << Message::createDayPerHourMessage("51", 3, 14, false) << "*18*57#3#14*51##";
        QTest::newRow("day per hour old")
                << Message::createDayPerHourMessage("51", 3, 14, true) << "*18*52#3#14*51##";
        QTest::newRow("month per hour")
                << Message::createMonthPerHourMessage("51", 3, false) << "*18*58#3*51##";
        QTest::newRow("month per hour old")
                << Message::createMonthPerHourMessage("51", 3, true) << "*18*53#3*51##";
        QTest::newRow("month per day")
                << Message::createMonthPerDayMessage("51", 3, false) << "*18*59#3*51##";
        QTest::newRow("month per day old")
                << Message::createMonthPerDayMessage("51", 3, true) << "*18*56#3*51##";
        QTest::newRow("month per day prev")
                << Message::createMonthPerDayPrevMessage("51", 2) << "*18*510#2*51##";
        // A WHERE with its own # part, such as 71#0, must come through unchanged.
        QTest::newRow("actuator") << Message::createLoadActuatorStatusMessage("71#0")
                                  << "*#18*71#0*71##";
        QTest::newRow("force") << Message::createForceActuatorMessage("71#0", true)
                               << "*18*73*71#0##";
        QTest::newRow("end force")
                << Message::createForceActuatorMessage("71#0", false) << "*18*74*71#0##";
        // The counter number follows the dimension here (72#2), while the reset is a command and
        // has it after 75, ahead of the WHERE.
        QTest::newRow("ask counters")
                << Message::createAskCountersMessage("71#0", 2) << "*#18*71#0*72#2##";
        QTest::newRow("reset counters")
                << Message::createResetCountersMessage("71#0", 1) << "*18*75#1*71#0##";
    }

    void factories()
    {
        QFETCH(Message, message);
        QFETCH(QString, text);
        QCOMPARE(message.text(), text);
        QVERIFY(message.isValid());
    }

    void tables()
    {
        // Only dimensions answered in several frames have an entry here: 25 or 31 for the new
        // forms, fewer for some old ones, such as 10 for the old day per hour.
        QCOMPARE(LoadManagementMessage::messagesCount().size(), 7);
        QCOMPARE(
                LoadManagementMessage::messagesCount().value(QuorinEnums::DimensionLoadMonthPerDay),
                31);
        QCOMPARE(LoadManagementMessage::messagesCount().value(
                         QuorinEnums::DimensionLoad_OLD_DayPerHour),
                 10);
        // Old and new forms share their message type: 6 is the month per day in either form, so
        // the type alone does not tell how the frames were laid out.
        QCOMPARE(int(LoadManagementMessage::dimensionTypeToMessageType(
                         QuorinEnums::DimensionLoad_OLD_MonthPerDay)),
                 6);
        QCOMPARE(int(LoadManagementMessage::dimensionTypeToMessageType(
                         QuorinEnums::DimensionLoadAskCounters)),
                 10);
        // A dimension without a message type of its own maps to 0 instead of failing.
        QCOMPARE(int(LoadManagementMessage::dimensionTypeToMessageType(QuorinEnums::DimensionNone)),
                 0);
        QCOMPARE(LoadManagementMessage::INVALID_VALUE1, 255);
        QCOMPARE(LoadManagementMessage::INVALID_VALUE2, 65535);
        QCOMPARE(LoadManagementMessage::INVALID_VALUE3, -1);
    }

    void singleFrame()
    {
        // One frame is the whole answer: it comes back valid with 1 of 1 parts and leaves nothing
        // pending.
        const LoadManagementMessage m = receive("*#18*51*54*1500##");
        QVERIFY(m.m_isValid);
        QCOMPARE(int(m.m_messageType), 3);
        QCOMPARE(m.m_values, QList<int>({1500}));
        QCOMPARE(m.maxPartialMessagesCount(), 1);
        QCOMPARE(m.partialMessagesCount(), 1);
        QVERIFY(m.partialMessageArrived());
        QVERIFY(!LoadManagementMessage::hasPendingMessage(
                "51", QuorinEnums::DimensionLoadCurrentDayTotal));

        const LoadManagementMessage echo = receive("*18*73*71##");
        QVERIFY(echo.m_isValid);
        // Valid and type 0 can go together, so m_isValid alone does not mean that the message
        // holds a reading.
        QCOMPARE(int(echo.m_messageType), 0);
        // The counter number is the sub-field after 72. The values are the reading, then day,
        // month, year, hour and minute.
        const LoadManagementMessage counters = receive("*#18*71*72#1*5230*14*3*2014*9*30##");
        QVERIFY(counters.m_isValid);
        QCOMPARE(counters.m_counterNumber, 1);
        QCOMPARE(counters.m_values, QList<int>({5230}));
        QCOMPARE(counters.m_year, 2014);
        QCOMPARE(counters.m_minute, 30);
    }

    void dayPerHourSeries()
    {
        for (int hour = 0; hour < 24; ++hour) {
            const LoadManagementMessage m =
                    receive(QStringLiteral("*#18*51*511*3*14*%1*%2##").arg(hour).arg(100 + hour));
            // Until the last frame the message is not valid, but it already tells how far the
            // series has come.
            QVERIFY(!m.m_isValid);
            QCOMPARE(m.partialMessagesCount(), hour + 1);
            QCOMPARE(m.maxPartialMessagesCount(), 25);
            QVERIFY(LoadManagementMessage::hasPendingMessage("51",
                                                             QuorinEnums::DimensionLoadDayPerHour));
        }
        const LoadManagementMessage m = receive("*#18*51*511*3*14*24*124##");
        QVERIFY(m.m_isValid);
        QCOMPARE(int(m.m_messageType), 8);
        QCOMPARE(m.m_values.size(), 25);
        QCOMPARE(m.m_values.first(), 100);
        QCOMPARE(m.m_values.last(), 124);
        QCOMPARE(m.m_month, 3);
        QCOMPARE(m.m_day, 14);
        // The merged answer keeps month and day, which are common to its frames, but resets the
        // hour, as it covers all of them.
        QCOMPARE(m.m_hour, 0);
        QVERIFY(!LoadManagementMessage::hasPendingMessage("51",
                                                          QuorinEnums::DimensionLoadDayPerHour));
    }

    void clearedSeries()
    {
        for (int hour = 0; hour < 10; ++hour)
            receive(QStringLiteral("*#18*51*511*3*14*%1*1##").arg(hour));
        // Looks straight into the static store, to show that clearing removes the entry itself and
        // does not just hide it from hasPendingMessage().
        const LoadManagementMessage::Key key(QStringLiteral("51"),
                                             QuorinEnums::DimensionLoadDayPerHour);
        QVERIFY(LoadManagementMessage::s_messages.contains(key));
        QCOMPARE(LoadManagementMessage::s_messages.value(key)->partialMessagesCount(), 10);
        LoadManagementMessage::clearPendingMessage("51", QuorinEnums::DimensionLoadDayPerHour);
        QVERIFY(!LoadManagementMessage::hasPendingMessage("51",
                                                          QuorinEnums::DimensionLoadDayPerHour));
        QVERIFY(!LoadManagementMessage::s_messages.contains(key));
        LoadManagementMessage m;
        // Day 15 and value 2 differ from the cleared frames. If the ten old ones were still there,
        // the series would complete after 15 new frames, with ten values of 1 in front.
        for (int hour = 0; hour < 25; ++hour)
            m = receive(QStringLiteral("*#18*51*511*3*15*%1*2##").arg(hour));
        QVERIFY(m.m_isValid);
        QCOMPARE(m.m_values, QList<int>(25, 2));
        QCOMPARE(m.m_day, 15);
        // Clearing a WHERE that has no series must be harmless; the test passes by getting past
        // this call.
        LoadManagementMessage::clearPendingMessage("nothing", QuorinEnums::DimensionLoadDayPerHour);
    }

    void invalidFirstFrame()
    {
        LoadManagementMessage m = receive("*#18*51*511*3*14##"); // too few values
        for (int hour = 1; hour < 25; ++hour)
            m = receive(QStringLiteral("*#18*51*511*3*14*%1*2##").arg(hour));
        // The short frame takes one of the 25 places, so the series still ends on time, but the
        // finished answer is not valid.
        QCOMPARE(m.partialMessagesCount(), 25);
        QVERIFY(!m.m_isValid);
    }

    void monthPerDay()
    {
        LoadManagementMessage m;
        for (int day = 1; day <= 31; ++day)
            m = receive(QStringLiteral("*#18*51*513*3*%1*%2##").arg(day).arg(day * 10));
        QVERIFY(m.m_isValid);
        QCOMPARE(m.m_values.size(), 31);
        // Days count from 1 and the list from 0: day 31, with value 310, is at index 30.
        QCOMPARE(m.m_values.at(30), 310);
        // The last frame was day 31, but the merged answer covers the month and resets the day to
        // 0.
        QCOMPARE(m.m_day, 0);
        QCOMPARE(m.m_year, 0);
        // Missing readings keep their markers.
        for (int day = 1; day <= 31; ++day)
            m = receive(QStringLiteral("*#18*51*513*3*%1*%2##").arg(day).arg(day == 2 ? 65535 : 1));
        // Day 2 is at index 1. In this form 65535 is passed on as it came, so callers must check
        // for it; the old forms below turn their markers into 0.
        QCOMPARE(m.m_values.at(1), 65535);
    }

    // The number after month 3 is the part, and the rest are pairs of high and low halves: 1 and
    // 44 give 1 * 256 + 44 = 300, the pair 255 and 255 gives 0, and 0 and 7 give 7. The other 24
    // parts carry no values but are needed to complete the series.
    void oldMonthPerDay()
    {
        LoadManagementMessage m = receive("*#18*51*510*3*0*1*44*255*255*0*7##");
        for (int part = 1; part < 25; ++part)
            m = receive(QStringLiteral("*#18*51*510*3*%1##").arg(part));
        QVERIFY(m.m_isValid);
        QCOMPARE(m.m_values, QList<int>({300, 0, 7}));
        QCOMPARE(m.m_day, 0);
    }

    // The pair 2147483647 and 255 would give a number far beyond int when multiplied by 256.
    void oldFormOverflow()
    {
        // Readings beyond 32 bits are held at the int limit instead of overflowing.
        LoadManagementMessage m = receive("*#18*51*510*3*0*2147483647*255##");
        for (int part = 1; part < 25; ++part)
            m = receive(QStringLiteral("*#18*51*510*3*%1##").arg(part));
        QVERIFY(m.m_isValid);
        QCOMPARE(m.m_values, QList<int>({INT_MAX}));
    }

    // Nineteen parts, 0 to 18, make this answer. Part 0 is left out, or its 9 and 9 would add 9 *
    // 256 + 9 = 2313. Parts 1 and 2 are read as one run, 1 44 255 255 2: the first pair gives 300,
    // the second spans both frames and gives 0, and the last 2 has no partner.
    void oldMonthPerHour()
    {
        LoadManagementMessage m = receive("*#18*51*57*3*0*9*9##"); // part 0 is not read
        m = receive("*#18*51*57*3*1*1*44*255##");
        m = receive("*#18*51*57*3*2*255*2##"); // odd last value dropped at the end
        for (int part = 3; part < 19; ++part)
            m = receive(QStringLiteral("*#18*51*57*3*%1##").arg(part));
        QVERIFY(m.m_isValid);
        QCOMPARE(m.m_values, QList<int>({300, 0}));
        QCOMPARE(m.m_hour, 0);
    }

    // Here most numbers are readings by themselves. Of part 0 the 9 is skipped and the 255 becomes
    // 0; parts 1 to 7 each give their number and a 0 for 65535; part 8 gives 20 and 21. Its last
    // number, 1, joins the 2 of part 9 as 1 * 256 + 2 = 258. That makes 1 + 14 + 2 + 1 = 18
    // values.
    void oldDayPerHour()
    {
        LoadManagementMessage m = receive("*#18*51*56*3*14*0*9*255##");
        for (int part = 1; part <= 7; ++part)
            m = receive(QStringLiteral("*#18*51*56*3*14*%1*%2*65535##").arg(part).arg(part));
        m = receive("*#18*51*56*3*14*8*20*21*1##");
        m = receive("*#18*51*56*3*14*9*2##");
        QVERIFY(m.m_isValid);
        QCOMPARE(m.m_values,
                 QList<int>({0, 1, 0, 2, 0, 3, 0, 4, 0, 5, 0, 6, 0, 7, 0, 20, 21, 258}));
        QCOMPARE(m.m_hour, 0);
    }

    void oldDayPerHourTooShort()
    {
        // The last part lacks its value: the answer is not made up from missing positions.
        LoadManagementMessage m = receive("*#18*51*56*3*14*0*9*255##");
        for (int part = 1; part <= 8; ++part)
            m = receive(QStringLiteral("*#18*51*56*3*14*%1*1##").arg(part));
        m = receive("*#18*51*56*3*14*9##");
        // All ten parts are counted, so the series is over; it is the merged answer that is
        // refused, not the waiting for more.
        QCOMPARE(m.partialMessagesCount(), 10);
        QVERIFY(!m.m_isValid);
    }

    // A message owns its parts through pointers. If a copy shared them, the two messages would
    // depend on each other's lifetime, so both copying and assigning have to duplicate them.
    void deepCopy()
    {
        // One frame of 25 leaves the series pending in the static store as well; cleanup() removes
        // it.
        LoadManagementMessage partial = receive("*#18*51*512*3*0*7##");
        QCOMPARE(partial.partialMessagesCount(), 1);
        LoadManagementMessage copy(partial);
        // Compares the pointers, not the contents: the part must be a different object with the
        // same values.
        QVERIFY(copy.m_partialMessages.first() != partial.m_partialMessages.first());
        QCOMPARE(copy.m_partialMessages.first()->m_values, QList<int>({7}));
        LoadManagementMessage assigned;
        assigned = partial;
        QCOMPARE(assigned.partialMessagesCount(), 1);
        LoadManagementMessage &self = assigned;
        // Assigns the message to itself. An operator that dropped its own parts before copying
        // would end with 0 here instead of 1.
        assigned = self;
        QCOMPARE(assigned.partialMessagesCount(), 1);
        QCOMPARE(assigned.maxPartialMessagesCount(), 25);
    }
};

// Runs the slots without a GUI application and returns their result as the exit code.
QTEST_GUILESS_MAIN(tst_LoadManagementMessage)
#include "tst_LoadManagementMessage.moc"
