/*
 * Checks the bookkeeping for a round of energy requests: a set of awaited answers kept as bits, a
 * single-shot timer that limits the wait, and a countdown of twelve monthly answers for the annual
 * data. A round starts by adding the awaited flags and marking the data as sent, which starts the
 * timer. Answers then clear their bits, and once nothing is left the timer stops and
 * allResponsesReceived is emitted. If answers stay out, dataResponseTimedOut is emitted and the
 * flags remain for the owner to clear.
 */
#include "gadget/controllers/models/EnergyDataConversation.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using Kelvora::DeviceControl::Models::EnergyDataConversation;

namespace {

// Plain int copies of the enum values, so they can be combined with | and stored in int data
// columns without casts.
constexpr int DAY_TOTAL = EnergyDataConversation::ResponseCurrentDayTotal;
constexpr int DAY_HOURS = EnergyDataConversation::ResponseDayPerHour;
constexpr int MONTH_TOTAL = EnergyDataConversation::ResponseMonthTotal;
constexpr int MONTH_DAYS = EnergyDataConversation::ResponseMonthPerDay;
constexpr int ANNUAL = EnergyDataConversation::ResponseAnnual;

// Puts a conversation into the state after sending: flags first, then one start of the timer. With
// an empty list the timer stays off, which the "idle" row depends on.
void await(EnergyDataConversation &conversation, const QList<int> &flags)
{
    for (int flag : flags)
        conversation.addResponseToReceive(EnergyDataConversation::Response(flag));
    if (!flags.isEmpty())
        conversation.markDataAsSentReceived(true);
}

} // namespace

class tst_EnergyDataConversation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The flags must remain separate single bits, because sets of them are or-ed together and
    // cleared bit by bit.
    void constants()
    {
        QCOMPARE(EnergyDataConversation::DATA_RESPONSE_TIMEOUT, 20000);
        QCOMPARE(EnergyDataConversation::MONTHS_PER_YEAR, 12);
        QCOMPARE(int(EnergyDataConversation::ResponseCurrentDayTotal), 1);
        QCOMPARE(int(EnergyDataConversation::ResponseDayPerHour), 2);
        QCOMPARE(int(EnergyDataConversation::ResponseMonthTotal), 16);
        QCOMPARE(int(EnergyDataConversation::ResponseMonthPerDay), 32);
        QCOMPARE(int(EnergyDataConversation::ResponseMonthPerHour), 64);
        QCOMPARE(int(EnergyDataConversation::ResponseAnnual), 256);
    }

    // Asking a new conversation about 0 gives true, since 0 stands for "nothing awaited". The
    // question about a real flag gives false.
    void fresh()
    {
        EnergyDataConversation conversation(nullptr);
        QVERIFY(conversation.shouldReceiveResponse(0));
        QVERIFY(!conversation.shouldReceiveResponses());
        QVERIFY(!conversation.shouldReceiveResponse(DAY_TOTAL));
        QVERIFY(!conversation.isTimerActive());
        QVERIFY(!conversation.requestSender());
        QCOMPARE(conversation.responseTimer()->interval(), 20000);
        QVERIFY(conversation.responseTimer()->isSingleShot());
    }

    // (awaited flags, answered flag) -> (left, timer running, allResponsesReceived count)
    void markResponseReceived_data()
    {
        QTest::addColumn<QList<int>>("awaited");
        QTest::addColumn<int>("answered");
        QTest::addColumn<int>("left");
        QTest::addColumn<bool>("timerActive");
        QTest::addColumn<int>("completions");
        // Awaited are 1 | 2 = 3; answering 2 leaves 1, so the timer goes on and nothing is
        // reported as complete.
        QTest::newRow("one of two") << QList<int>{ DAY_TOTAL, DAY_HOURS } << DAY_HOURS << DAY_TOTAL << true << 0;
        QTest::newRow("both at once") << QList<int>{ DAY_TOTAL, DAY_HOURS } << (DAY_TOTAL | DAY_HOURS) << 0 << false
                                      << 1;
        QTest::newRow("the last one") << QList<int>{ MONTH_TOTAL } << MONTH_TOTAL << 0 << false << 1;
        // An answer nobody waits for removes nothing: 16 | 32 stays 48 and the wait goes on.
        QTest::newRow("not awaited, others are") << QList<int>{ MONTH_TOTAL, MONTH_DAYS } << DAY_TOTAL
                                                 << (MONTH_TOTAL | MONTH_DAYS) << true << 0;
        // Even with nothing awaited, an answer leads to the completion signal, because the check
        // is whether anything is left and not whether something was removed.
        QTest::newRow("idle") << QList<int>{} << DAY_TOTAL << 0 << false << 1;
    }
    void markResponseReceived()
    {
        QFETCH(QList<int>, awaited);
        QFETCH(int, answered);
        QFETCH(int, left);
        QFETCH(bool, timerActive);
        QFETCH(int, completions);
        EnergyDataConversation conversation(nullptr);
        await(conversation, awaited);
        // The spies are attached after await(), so they count what the single answer causes.
        QSignalSpy done(&conversation, &EnergyDataConversation::allResponsesReceived);
        QSignalSpy timedOut(&conversation, &EnergyDataConversation::dataResponseTimedOut);
        conversation.markResponseReceived(answered);
        QCOMPARE(conversation.responsesToReceive(), left);
        QCOMPARE(conversation.isTimerActive(), timerActive);
        QCOMPARE(done.count(), completions);
        QCOMPARE(timedOut.count(), 0);
        QCOMPARE(conversation.shouldReceiveResponses(), left != 0);
    }

    void shouldReceiveResponse_data()
    {
        QTest::addColumn<int>("awaited");
        QTest::addColumn<int>("asked");
        QTest::addColumn<bool>("expected");
        QTest::newRow("all bits") << (DAY_TOTAL | DAY_HOURS) << (DAY_TOTAL | DAY_HOURS) << true;
        // All the bits asked for must be awaited: with 1 awaited, asking for 3 fails because bit 2
        // is missing.
        QTest::newRow("one bit of two") << DAY_TOTAL << (DAY_TOTAL | DAY_HOURS) << false;
        QTest::newRow("zero while awaiting") << DAY_TOTAL << 0 << false;
        QTest::newRow("zero while idle") << 0 << 0 << true;
        QTest::newRow("other bit") << MONTH_TOTAL << ANNUAL << false;
    }
    void shouldReceiveResponse()
    {
        QFETCH(int, awaited);
        QFETCH(int, asked);
        QFETCH(bool, expected);
        EnergyDataConversation conversation(nullptr);
        // Splits the mask into single flags, since they are added one at a time. For 3 it adds 1
        // and then 2; the loop ends with 256, the highest flag used in the rows.
        for (int bit = 1; bit <= ANNUAL; bit <<= 1) {
            if (awaited & bit)
                conversation.addResponseToReceive(EnergyDataConversation::Response(bit));
        }
        QCOMPARE(conversation.shouldReceiveResponse(asked), expected);
    }

    // Clearing abandons the round in silence, unlike answering the last flag. It also resets the
    // annual part: the count of answers left drops from 12 to 0 and both dates become null.
    void clearEmitsNothing()
    {
        EnergyDataConversation conversation(nullptr);
        await(conversation, { ANNUAL, MONTH_TOTAL });
        conversation.markAnnualEnergyDataRequested(QDate(2013, 4, 1), QDate(2014, 3, 1));
        QSignalSpy done(&conversation, &EnergyDataConversation::allResponsesReceived);
        conversation.clearResponsesToReceive();
        QCOMPARE(done.count(), 0);
        QVERIFY(!conversation.shouldReceiveResponses());
        QVERIFY(!conversation.isTimerActive());
        QCOMPARE(conversation.annualResponsesLeft(), 0);
        QVERIFY(conversation.annualStartDate().isNull());
        QVERIFY(conversation.annualEndDate().isNull());
    }

    void annualCountdown()
    {
        EnergyDataConversation conversation(nullptr);
        // Without the annual flag the countdown does not run.
        conversation.markAnnualEnergyDataRequested(QDate(2013, 4, 1), QDate(2014, 3, 1));
        conversation.markAnnualResponseReceived();
        QCOMPARE(conversation.annualResponsesLeft(), 12);
        QVERIFY(!conversation.shouldReceiveAnnualEnergyData());

        // The flag is added after the request was marked, and the request still stands: 12 answers
        // are left, so 12 - 12 = 0 have been received.
        await(conversation, { ANNUAL });
        QCOMPARE(conversation.annualResponsesReceived(), 0);
        QVERIFY(conversation.shouldReceiveAnnualEnergyData());
        QSignalSpy done(&conversation, &EnergyDataConversation::allResponsesReceived);
        // Eleven answers keep the timer and the dates alive without a completion signal. The
        // twelfth, sent after the loop, clears the annual flag and the dates and completes the
        // round.
        for (int i = 1; i <= 11; ++i) {
            conversation.markAnnualResponseReceived();
            QCOMPARE(conversation.annualResponsesReceived(), i);
            QVERIFY(conversation.isTimerActive());
            QCOMPARE(conversation.annualStartDate(), QDate(2013, 4, 1));
        }
        QCOMPARE(done.count(), 0);
        conversation.markAnnualResponseReceived();
        QCOMPARE(conversation.annualResponsesReceived(), 12);
        QCOMPARE(done.count(), 1);
        QVERIFY(conversation.annualStartDate().isNull());
        QVERIFY(conversation.annualEndDate().isNull());
        QVERIFY(!conversation.shouldReceiveResponse(ANNUAL));
        QVERIFY(!conversation.isTimerActive());
        conversation.markAnnualResponseReceived(); // a 13th does nothing
        QCOMPARE(conversation.annualResponsesReceived(), 12);
        QCOMPARE(done.count(), 1);
    }

    // The wait counts from the last awaited answer: an answer restarts the full time-out.
    void timeOutRestartsWithEveryAnswer()
    {
        EnergyDataConversation conversation(nullptr);
        // Shortened from 20000 so the test ends soon, and set before await() starts the timer.
        // Once less than 2000 ms remain, an answer arrives; more than 2000 ms left afterwards is
        // possible only if the full 3000 began again.
        conversation.responseTimer()->setInterval(3000);
        QSignalSpy timedOut(&conversation, &EnergyDataConversation::dataResponseTimedOut);
        await(conversation, { DAY_TOTAL, DAY_HOURS });
        QTRY_VERIFY_WITH_TIMEOUT(conversation.responseTimer()->remainingTime() < 2000, 10000);
        conversation.markResponseReceived(DAY_HOURS);
        QVERIFY(conversation.responseTimer()->remainingTime() > 2000);
        QVERIFY(timedOut.wait(10000));
        QCOMPARE(timedOut.count(), 1);
        QVERIFY(conversation.shouldReceiveResponse(DAY_TOTAL)); // the owner clears it
    }

    // Marking as sent starts the timer even with no flag awaited, while false leaves it off. The
    // handling of received data then finds nothing awaited and stops it.
    void markDataAsSentReceived()
    {
        EnergyDataConversation conversation(nullptr);
        conversation.markDataAsSentReceived(false);
        QVERIFY(!conversation.isTimerActive());
        conversation.markDataAsSentReceived(true);
        QVERIFY(conversation.isTimerActive());
        conversation.manageDataReceived(); // nothing awaited: stops
        QVERIFY(!conversation.isTimerActive());
    }
};

// Runs the slots under a QCoreApplication, which needs no display but still gives the timers their
// event loop.
QTEST_GUILESS_MAIN(tst_EnergyDataConversation)
#include "tst_EnergyDataConversation.moc"
