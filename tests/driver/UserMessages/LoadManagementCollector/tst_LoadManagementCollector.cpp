/*
 * Feeds text frames to LoadManagementCollector and checks how it gathers answers that come in many
 * frames: when a series completes, which frames count and what is forgotten. Frames go in through
 * receiveMessage(), whose returned message carries the progress, or through collect(), which
 * reports it in a Progress argument; a reference collector fed the same frames supplies the
 * expected answer where the two are compared. Pending series belong to the collector object, so
 * the tests create their own and need no cleanup. Expiry is tested by moving a replaceable clock
 * instead of waiting.
 */
#include "driver/UserMessages/LoadManagementCollector.h"

#include <QTest>

using namespace Kelvora::QuorinDriver;
using UserMessages::LoadManagementCollector;
using UserMessages::LoadManagementMessage;

namespace {

// Builds one dimension 511 frame with month 3 and day 14 fixed: hourFrame("51", 5, 250) gives
// *#18*51*511*3*14*5*250##. Two frames can thus differ only in WHERE, hour and value.
QString hourFrame(const QString &where, int hour, int value)
{
    // Each arg() fills the lowest-numbered marker still left, so the calls must stay in the order
    // WHERE, hour, value. A WHERE that itself held a marker such as %2 would be filled in too; the
    // tests pass plain digits.
    return QStringLiteral("*#18*%1*511*3*14*%2*%3##").arg(where).arg(hour).arg(value);
}

} // namespace

// QTest runs the private slots as tests and pairs a slot with the _data slot of the same name. A
// failed QVERIFY or QCOMPARE returns from its slot at once, so the steps after it do not run.
class tst_LoadManagementCollector : public QObject
{
    Q_OBJECT

private slots:
    // Hours 0 to 24 make 25 frames: the first 24 return only progress, the last one returns the
    // answer.
    void completeSeries()
    {
        LoadManagementCollector collector;
        for (int hour = 0; hour < 24; ++hour) {
            const LoadManagementMessage m =
                    collector.receiveMessage(Message(hourFrame("51", hour, hour)), false);
            QVERIFY(!m.m_isValid);
            QVERIFY(m.partialMessageArrived());
            QCOMPARE(m.partialMessagesCount(), hour + 1);
            QCOMPARE(m.maxPartialMessagesCount(), 25);
        }
        // With 24 of 25 frames in, the series is one pending answer under its WHERE and dimension,
        // not 24 of them.
        QVERIFY(collector.hasPendingMessage("51", QuorinEnums::DimensionLoadDayPerHour));
        QCOMPARE(collector.pendingCount(), 1);
        const LoadManagementMessage m =
                collector.receiveMessage(Message(hourFrame("51", 24, 24)), false);
        QVERIFY(m.m_isValid);
        QCOMPARE(m.m_values.size(), 25);
        // Hour and value are the same number in these frames, so 24 at index 24 shows that the
        // last value landed at the place of its hour.
        QCOMPARE(m.m_values.at(24), 24);
        // Completion removes the series from the pending ones; otherwise the next frame for this
        // meter would be added to an answer already delivered.
        QVERIFY(!collector.hasPendingMessage("51", QuorinEnums::DimensionLoadDayPerHour));
        QCOMPARE(collector.pendingCount(), 0);
    }

    // collect(): the progress of each frame, no copy of the frames gathered so far, and
    // the same complete answer as receiveMessage().
    void collectWithoutCopies()
    {
        LoadManagementCollector collector;
        LoadManagementCollector reference;
        LoadManagementCollector::Progress progress;
        for (int hour = 0; hour < 24; ++hour) {
            const LoadManagementMessage m = collector.collect(Message(hourFrame("51", hour, hour)), true, progress);
            QVERIFY(!m.m_isValid);
            // The message returned by collect() does not carry the progress: its own count stays
            // 0, and the Progress argument alone tells that the frame was taken.
            QCOMPARE(m.partialMessagesCount(), 0);
            QVERIFY(progress.counted);
            QCOMPARE(progress.received, hour + 1);
            QCOMPARE(progress.maximum, 25);
            reference.receiveMessage(Message(hourFrame("51", hour, hour)), true);
        }
        // The other connection's copy is not counted.
        collector.collect(Message(hourFrame("51", 3, 3)), false, progress);
        // Hour 3 already came with true, so the same frame with false leaves the series at 24. If
        // it were counted, it would be the 25th frame and end the series before hour 24 arrived.
        QVERIFY(!progress.counted);
        const LoadManagementMessage m = collector.collect(Message(hourFrame("51", 24, 24)), true, progress);
        const LoadManagementMessage expected = reference.receiveMessage(Message(hourFrame("51", 24, 24)), true);
        QVERIFY(m.m_isValid);
        QCOMPARE(progress.received, 25);
        QCOMPARE(m.m_values, expected.m_values);
        QCOMPARE(m.m_month, expected.m_month);
        QCOMPARE(m.m_day, expected.m_day);
        QCOMPARE(int(m.m_messageType), int(LoadManagementMessage::LoadMessageDayPerHour));
        // Even the complete answer reports 0 parts here, although progress.received is 25: the
        // merged values are handed over without the frames behind them.
        QCOMPARE(m.partialMessagesCount(), 0);
        QCOMPARE(m.where(), expected.where());
        // A dimension 54 answer is one frame long, so it is valid at once with a maximum of 1. The
        // Progress object is reused from the series, so collect() has to fill it anew.
        const LoadManagementMessage single = collector.collect(Message("*#18*51*54*900##"), true, progress);
        QVERIFY(single.m_isValid);
        QVERIFY(progress.counted);
        QCOMPARE(progress.maximum, 1);
    }

    // collect() keeps only what the answer needs of its frames: the complete answer, the
    // progress and the pending state are receiveMessage()'s, also with a frame that lacks
    // its value, a first frame that does, or a switch to receiveMessage() halfway.
    void collectGivesTheSameAnswer_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("shortText");
        QTest::addColumn<int>("frames");
        // Index from 0 of the frame that is replaced by shortText; -1 replaces none.
        QTest::addColumn<int>("shortFrame");
        // Index of the first frame that goes to receiveMessage() instead of collect(); -1 stays
        // with collect() to the end.
        QTest::addColumn<int>("switchAt");
        QTest::addColumn<int>("dimension");
        // %1 takes the position i + 1 and %2 the value 100 + i, so the first frame of this pattern
        // is *#18*51*511*3*14*1*100##. Positions start at 1 here for hours too, and the last one
        // is 25.
        const QString day = QStringLiteral("*#18*51*511*3*14*%1*%2##");
        const QString month = QStringLiteral("*#18*51*512*3*%1*%2##");
        const QString perDay = QStringLiteral("*#18*51*513*3*%1*%2##");
        // The month is 2, yet the row below expects 31 frames: the length of the series depends on
        // the dimension, not on the month.
        const QString previous = QStringLiteral("*#18*51*514*2*%1*%2##");
        QTest::newRow("day per hour") << day << QString() << 25 << -1 << -1 << int(QuorinEnums::DimensionLoadDayPerHour);
        // Index 7 stands for position 8, so the short text is the regular frame of hour 8 with its
        // value left out.
        QTest::newRow("day per hour, a frame short")
                << day << QStringLiteral("*#18*51*511*3*14*8##") << 25 << 7 << -1
                << int(QuorinEnums::DimensionLoadDayPerHour);
        QTest::newRow("month per hour") << month << QString() << 25 << -1 << -1 << int(QuorinEnums::DimensionLoadMonthPerHour);
        // Index 3 stands for day 4, the day in the short text. Frames 0 to 14 go through collect()
        // and 15 to 30 through receiveMessage(), so the short frame is gathered before the switch.
        QTest::newRow("month per day, switching halfway")
                << perDay << QStringLiteral("*#18*51*513*3*4##") << 31 << 3 << 15
                << int(QuorinEnums::DimensionLoadMonthPerDay);
        QTest::newRow("previous month per day, first frame short")
                << previous << QStringLiteral("*#18*51*514*2##") << 31 << 0 << -1
                << int(QuorinEnums::DimensionLoadMonthPerDayPrev);
    }

    // Both collectors get the same frames in step, and the state is compared after each frame as
    // well as at the end, so a difference shows at the frame that causes it.
    void collectGivesTheSameAnswer()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, shortText);
        QFETCH(int, frames);
        QFETCH(int, shortFrame);
        QFETCH(int, switchAt);
        QFETCH(int, dimension);
        LoadManagementCollector collector;
        LoadManagementCollector reference;
        LoadManagementCollector::Progress progress;
        LoadManagementMessage m;
        LoadManagementMessage expected;
        for (int i = 0; i < frames; ++i) {
            const Message frame(i == shortFrame ? shortText : pattern.arg(i + 1).arg(100 + i));
            expected = reference.receiveMessage(frame, true);
            // After the switch the count comes from the message again. At i = 15 it must be 16,
            // which holds only if the 15 frames taken by collect() are still counted.
            if (switchAt >= 0 && i >= switchAt) {
                m = collector.receiveMessage(frame, true);
                QCOMPARE(m.partialMessagesCount(), expected.partialMessagesCount());
            } else {
                m = collector.collect(frame, true, progress);
                // A frame without its value counts as well; if it did not, the series would never
                // reach its maximum and would stay pending.
                QCOMPARE(progress.received, i + 1);
                QCOMPARE(progress.maximum, frames);
            }
            const bool pending = i + 1 < frames;
            QCOMPARE(collector.hasPendingMessage("51", QuorinEnums::DimensionType(dimension)), pending);
            QCOMPARE(m.m_isValid, expected.m_isValid);
        }
        // Among these rows only a short first frame spoils the answer: with shortFrame 7 or 3 it
        // is still valid, with 0 it is not, and -1 means that no frame is short.
        QCOMPARE(m.m_isValid, shortFrame != 0);
        QCOMPARE(m.m_values, expected.m_values);
        // A short frame adds no value wherever it stands: 25 frames with one short give 24 values,
        // 31 give 30. No placeholder is left, so from the gap on the index no longer matches the
        // position.
        QCOMPARE(m.m_values.size(), shortFrame > 0 ? frames - 1 : shortFrame == 0 ? frames - 1 : frames);
        QCOMPARE(int(m.m_messageType), int(expected.m_messageType));
        QCOMPARE(m.m_year, expected.m_year);
        QCOMPARE(m.m_month, expected.m_month);
        QCOMPARE(m.m_day, expected.m_day);
        QCOMPARE(m.m_hour, expected.m_hour);
        QCOMPARE(m.where(), expected.where());
        QCOMPARE(collector.pendingCount(), 0);
    }

    // Frames of two meters alternate, but each has its own series because the WHERE is part of
    // what tells them apart. The constant values 1 and 2 would reveal a single frame that went to
    // the wrong one.
    void interleavedMeters()
    {
        LoadManagementCollector collector;
        LoadManagementMessage first;
        LoadManagementMessage second;
        for (int hour = 0; hour < 25; ++hour) {
            first = collector.receiveMessage(Message(hourFrame("51", hour, 1)), false);
            second = collector.receiveMessage(Message(hourFrame("52", hour, 2)), false);
        }
        QVERIFY(first.m_isValid);
        QVERIFY(second.m_isValid);
        QCOMPARE(first.m_values, QList<int>(25, 1));
        QCOMPARE(second.m_values, QList<int>(25, 2));
        QCOMPARE(first.m_where, QStringLiteral("51"));
        QCOMPARE(second.m_where, QStringLiteral("52"));
    }

    void twoGatewaysSameWhere()
    {
        // One collector per driver: the same WHERE on two gateways never mixes.
        LoadManagementCollector gatewayA;
        LoadManagementCollector gatewayB;
        LoadManagementMessage a;
        LoadManagementMessage b;
        for (int hour = 0; hour < 25; ++hour) {
            a = gatewayA.receiveMessage(Message(hourFrame("51", hour, 10)), false);
            // Gateway B gets only hours 0 to 12, so it must stop at 13 frames while A completes.
            // Shared storage would show as a wrong count or as a 20 among A's values.
            if (hour < 13)
                b = gatewayB.receiveMessage(Message(hourFrame("51", hour, 20)), false);
        }
        QVERIFY(a.m_isValid);
        QCOMPARE(a.m_values, QList<int>(25, 10));
        QVERIFY(!b.m_isValid);
        QCOMPARE(b.partialMessagesCount(), 13);
        // The clear call names the same WHERE and dimension that B still gathers, and B's 13
        // frames must survive it.
        gatewayA.clearPendingMessage("51", QuorinEnums::DimensionLoadDayPerHour);
        QVERIFY(gatewayB.hasPendingMessage("51", QuorinEnums::DimensionLoadDayPerHour));
    }

    void duplicateOnBothConnections()
    {
        // Each frame also comes on the monitor connection: counted once.
        LoadManagementCollector collector;
        LoadManagementMessage complete;
        int completions = 0;
        for (int hour = 0; hour < 25; ++hour) {
            const LoadManagementMessage command =
                    collector.receiveMessage(Message(hourFrame("51", hour, hour)), false);
            const LoadManagementMessage monitor =
                    collector.receiveMessage(Message(hourFrame("51", hour, hour)), true);
            // The copy reports no progress at all, rather than repeating the count of the frame it
            // doubles.
            QVERIFY(!monitor.partialMessageArrived());
            QVERIFY(!monitor.m_isValid);
            if (command.m_isValid) {
                complete = command;
                ++completions;
            } else {
                QCOMPARE(command.partialMessagesCount(), hour + 1);
            }
        }
        // Fifty frames went in. If the copies were counted, the series would complete twice, each
        // time with doubled hours.
        QCOMPARE(completions, 1);
        QCOMPARE(complete.m_values.size(), 25);
        QCOMPARE(complete.m_values.at(12), 12);
        // Late copies after completion are not gathered into a new answer either.
        const LoadManagementMessage late =
                collector.receiveMessage(Message(hourFrame("51", 24, 24)), true);
        // A copy taken for the start of a new series would show up here as frame 1 of 25 and stay
        // pending.
        QVERIFY(!late.partialMessageArrived());
        QVERIFY(!collector.hasPendingMessage("51", QuorinEnums::DimensionLoadDayPerHour));
    }

    // The connection that delivers a frame first is the one that counts, so the order may also be
    // monitor first; here the frames passed with false are the ignored copies.
    void monitorFirst()
    {
        LoadManagementCollector collector;
        LoadManagementMessage m;
        for (int hour = 0; hour < 25; ++hour) {
            m = collector.receiveMessage(Message(hourFrame("51", hour, 3)), true);
            QVERIFY(!collector.receiveMessage(Message(hourFrame("51", hour, 3)), false)
                             .partialMessageArrived());
        }
        QVERIFY(m.m_isValid);
        QCOMPARE(m.m_values.size(), 25);
    }

    void singleFramesAlwaysDelivered()
    {
        // Instant data from automatic updates comes again and again on either connection.
        LoadManagementCollector collector;
        // The sequence repeats the frame both on the same connection and across the two. Unlike
        // frames of a series, equal single frames are never taken for copies, so a steady reading
        // of 1200 keeps arriving.
        for (bool monitor : {false, true, true, false}) {
            const LoadManagementMessage m =
                    collector.receiveMessage(Message("*#18*51*113*1200##"), monitor);
            QVERIFY(m.m_isValid);
            QCOMPARE(m.m_values, QList<int>({1200}));
            QCOMPARE(m.maxPartialMessagesCount(), 1);
            QCOMPARE(m.partialMessagesCount(), 1);
        }
        QCOMPARE(collector.pendingCount(), 0);
    }

    void seriesCutShort()
    {
        qint64 now = 0;
        LoadManagementCollector collector;
        // The lambda holds now by reference, so a change to the variable moves the collector's
        // time. Declared before the collector, now also outlives it.
        collector.setClock([&now] { return now; });
        for (int hour = 0; hour < 10; ++hour)
            collector.receiveMessage(Message(hourFrame("51", hour, 1)), false);
        QVERIFY(collector.hasPendingMessage("51", QuorinEnums::DimensionLoadDayPerHour));
        now += LoadManagementCollector::DEFAULT_PENDING_TIMEOUT + 1;
        // The age is checked by the query itself: no further frame has to arrive before the
        // expired series stops being reported.
        QVERIFY(!collector.hasPendingMessage("51", QuorinEnums::DimensionLoadDayPerHour));
        // The rest of the old series no longer completes it: a new answer starts.
        LoadManagementMessage m;
        // Hours 10 to 24 are 15 frames. Together with the 10 old ones they would make 25 and
        // complete the answer, so a count of 15 proves that the old ones are gone.
        for (int hour = 10; hour < 25; ++hour)
            m = collector.receiveMessage(Message(hourFrame("51", hour, 1)), false);
        QVERIFY(!m.m_isValid);
        QCOMPARE(m.partialMessagesCount(), 15);
        // A frame of another answer drops the expired one from memory.
        now += LoadManagementCollector::DEFAULT_PENDING_TIMEOUT + 1;
        collector.receiveMessage(Message(hourFrame("52", 0, 1)), false);
        // Only the new series of 52 is left; the expired one of 51 would make it 2.
        QCOMPARE(collector.pendingCount(), 1);
    }

    // An answer expired since the last look-over of all answers still starts afresh with
    // its next frame.
    void expiredBetweenLookOvers()
    {
        qint64 now = 0;
        LoadManagementCollector collector;
        collector.setClock([&now] { return now; });
        LoadManagementCollector::Progress progress;
        for (int hour = 0; hour < 10; ++hour)
            collector.collect(Message(hourFrame("51", hour, 1)), true, progress);
        QCOMPARE(progress.received, 10);
        // Series 51 is still 500 short of the timeout here, so the look-over triggered by the
        // frame of 52 has to keep it.
        now = LoadManagementCollector::DEFAULT_PENDING_TIMEOUT - 500;
        collector.collect(Message(hourFrame("52", 0, 1)), true, progress); // looks all answers over
        // Now 51 is 100 past the timeout, only 600 after that look-over. Its own next frame must
        // notice the age.
        now = LoadManagementCollector::DEFAULT_PENDING_TIMEOUT + 100;
        collector.collect(Message(hourFrame("51", 10, 1)), true, progress);
        // The count is 1 and not 11: the frame of hour 10 opens a new series instead of joining
        // the ten expired ones.
        QCOMPARE(progress.received, 1);
        QCOMPARE(collector.pendingCount(), 2);
    }

    void boundedMemory()
    {
        LoadManagementCollector collector;
        // Each round uses a new WHERE, from 5000 up, and sends one frame of 25, so no series can
        // complete and make room by itself.
        for (int meter = 0; meter < 3 * LoadManagementCollector::MAX_PENDING; ++meter)
            collector.receiveMessage(Message(hourFrame(QString::number(5000 + meter), 0, 1)),
                                     false);
        // Three times the limit went in, so two thirds of the series were dropped. Only the number
        // is checked here, not which ones stay.
        QCOMPARE(collector.pendingCount(), LoadManagementCollector::MAX_PENDING);
        collector.clear();
        QCOMPARE(collector.pendingCount(), 0);
    }
};

// Runs without a GUI application. The moc file is included below because the Q_OBJECT class is
// defined in this source file and not in a header.
QTEST_GUILESS_MAIN(tst_LoadManagementCollector)
#include "tst_LoadManagementCollector.moc"
