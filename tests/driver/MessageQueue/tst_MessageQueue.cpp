/*
 * Checks in which order a MessageQueue hands out frames of priority 0, 1 and 2, where a smaller
 * number is more urgent. Tests push short labelled frames, pop them and compare the labels, so an
 * expected order reads as a plain list. Urgent frames come first, but after five in a row a
 * waiting less urgent one gets a turn. Further slots cover refused frames, emptiness by priority,
 * the shared arrival counter and putting a popped frame back.
 */
#include "driver/MessageQueue.h"

#include <QtTest>

#include <type_traits>

using Kelvora::QuorinDriver::Message;
using Kelvora::QuorinDriver::MessageQueue;

namespace {

// A frame named after its label, e.g. "A1" gives "*1*1*A1##".
Message frame(const QString &label, int priority)
{
    // The label travels in the WHERE field, where label() reads it back; it need not be a number.
    return Message(QStringLiteral("*1*1*") + label + QStringLiteral("##"),
                   Message::Priority(priority));
}

QString label(const Message &message)
{
    // An empty queue pops a null message, so "-" in an expected list means that nothing was left.
    if (message.isNull())
        return QStringLiteral("-");
    return message.where();
}

} // namespace

class tst_MessageQueue : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void popOrder_data()
    {
        // Pushes as "label:priority" in arrival order; the expected pop order.
        QTest::addColumn<QStringList>("pushes");
        QTest::addColumn<QStringList>("pops");

        QTest::newRow("list 0 alone keeps arrival order")
                << QStringList{ "A1:0", "A2:0", "A3:0", "A4:0", "A5:0", "A6:0", "A7:0" }
                << QStringList{ "A1", "A2", "A3", "A4", "A5", "A6", "A7", "-" };
        QTest::newRow("oldest frame of list 2 after five of list 0")
                << QStringList{ "B1:2", "A1:0", "A2:0", "A3:0", "A4:0", "A5:0", "A6:0", "A7:0" }
                << QStringList{ "A1", "A2", "A3", "A4", "A5", "B1", "A6", "A7", "-" };
        // After five frames of list 0 the sixth pop goes to C1, although B1 arrived earlier. B1
        // then waits until list 0 is empty again.
        QTest::newRow("list 1 takes the turn when the oldest is in list 2")
                << QStringList{ "B1:2", "C1:1", "A1:0", "A2:0", "A3:0", "A4:0", "A5:0", "A6:0",
                                "A7:0" }
                << QStringList{ "A1", "A2", "A3", "A4", "A5", "C1", "A6", "A7", "B1", "-" };
        // The limit of five holds between lists 1 and 2 as well: B1 comes between C5 and C6.
        QTest::newRow("lists 1 and 2")
                << QStringList{ "B1:2", "C1:1", "C2:1", "C3:1", "C4:1", "C5:1", "C6:1" }
                << QStringList{ "C1", "C2", "C3", "C4", "C5", "B1", "C6", "-" };
        QTest::newRow("priorities")
                << QStringList{ "B1:2", "C1:1", "A1:0" } << QStringList{ "A1", "C1", "B1", "-" };
    }

    void popOrder()
    {
        QFETCH(QStringList, pushes);
        QFETCH(QStringList, pops);
        MessageQueue queue;
        for (const QString &push : pushes) {
            const QStringList parts = push.split(QLatin1Char(':'));
            queue.push(frame(parts.at(0), parts.at(1).toInt()));
        }
        QStringList popped;
        // Pops as often as the row expects instead of until the queue is empty; the closing "-"
        // proves that no extra frame remains.
        for (int i = 0; i < pops.size(); ++i)
            popped.append(label(queue.pop()));
        QCOMPARE(popped, pops);
    }

    void ignoredPushes()
    {
        MessageQueue queue;
        queue.push(Message());
        // This message is not null, so the queue must look at more than isNull() to refuse it.
        queue.push(Message(QString(), Message::Priority(0))); // "##": too short
        Message wrongPriority(QStringLiteral("*1*1*21##"));
        // The lists are numbered 0 to 2, so priority 3 has none to go to.
        wrongPriority.setPriority(Message::Priority(3));
        queue.push(wrongPriority);
        QVERIFY(queue.isEmpty(Message::Priority(2)));
        QVERIFY(queue.pop().isNull());
    }

    // isEmpty() looks at the given priority and the more urgent ones: a frame in list 2 leaves
    // isEmpty(1) true, while one in list 1 makes it false. Asking for priority 2 therefore covers
    // the whole queue.
    void isEmptyByPriority()
    {
        MessageQueue queue;
        queue.push(frame(QStringLiteral("B1"), 2));
        QVERIFY(queue.isEmpty(Message::Priority(0)));
        QVERIFY(queue.isEmpty(Message::Priority(1)));
        QVERIFY(!queue.isEmpty(Message::Priority(2)));
        queue.push(frame(QStringLiteral("C1"), 1));
        QVERIFY(queue.isEmpty(Message::Priority(0)));
        QVERIFY(!queue.isEmpty(Message::Priority(1)));
        queue.clear();
        QVERIFY(queue.isEmpty(Message::Priority(2)));
    }

    // Every wrapper takes the next arrival number of the process-wide counter.
    void orderNumbersGrowAcrossQueues()
    {
        static_assert(std::is_same_v<decltype(MessageQueue::MessageWrapper::ORDER_NUMBERS),
                                     quint64>);
        // Earlier tests have already used up numbers, so the start is read and not assumed to be
        // 0.
        const quint64 next = MessageQueue::MessageWrapper::ORDER_NUMBERS;
        const MessageQueue::MessageWrapper first(frame(QStringLiteral("A1"), 0));
        MessageQueue other;
        other.push(frame(QStringLiteral("A2"), 2));
        const MessageQueue::MessageWrapper third(frame(QStringLiteral("A3"), 1));
        QCOMPARE(first.orderNumber(), next);
        // The push into the other queue took exactly one number, next + 1. The counter itself
        // holds the number to be given out next.
        QCOMPARE(third.orderNumber(), next + 2);
        QCOMPARE(MessageQueue::MessageWrapper::ORDER_NUMBERS, next + 3);
    }

    // A frame that could not be written goes back ahead of its list.
    void pushFrontKeepsItNext()
    {
        MessageQueue queue;
        queue.push(frame(QStringLiteral("A1"), 0));
        queue.push(frame(QStringLiteral("A2"), 0));
        const Message first = queue.pop();
        // A plain push() would put A1 behind A2.
        queue.pushFront(first);
        QCOMPARE(label(queue.pop()), QStringLiteral("A1"));
        QCOMPARE(label(queue.pop()), QStringLiteral("A2"));
    }
};

QTEST_GUILESS_MAIN(tst_MessageQueue)
#include "tst_MessageQueue.moc"
