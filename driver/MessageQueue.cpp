/*
 * Holds frames waiting to be sent and decides which goes next. push() appends a frame to one of
 * three lists chosen by its priority and stamps it with an arrival number and a time. pop()
 * prefers the lower list numbers but uses the arrival numbers to let older frames through once a
 * list has had FACTOR turns. The numbers come from one counter shared by all queues, while the
 * lists and turn counters of a queue are guarded by its own mutex. The private helpers take no
 * lock, so their callers must already hold it.
 */
#include "driver/MessageQueue.h"

#include <QDeadlineTimer>
#include <QMutexLocker>

#include <algorithm>
#include <limits>

namespace Kelvora {
namespace QuorinDriver {

quint64 MessageQueue::MessageWrapper::ORDER_NUMBERS = 0;
const int MessageQueue::FACTOR = 5;

namespace {

// The arrival counter is shared by the queues of every connection; taking a number is
// serialised so that queues used from different threads still number strictly upwards.
QBasicMutex s_orderNumbersMutex;

// The queue methods call this with their own m_mutex held. It takes no other lock while holding
// the counter's, so the two are acquired in one fixed order.
quint64 takeOrderNumber()
{
    QMutexLocker locker(&s_orderNumbersMutex);
    return MessageQueue::MessageWrapper::ORDER_NUMBERS++;
}

} // namespace

MessageQueue::MessageWrapper::MessageWrapper(const Message &message)
    : m_message(message), m_orderNumber(takeOrderNumber()), m_queuedAt(MessageQueue::now())
{
}

// Used by pushFront() to place a frame by a number of its own choice; the shared counter does not
// advance. The time stamp is still taken anew.
MessageQueue::MessageWrapper::MessageWrapper(const Message &message, quint64 orderNumber)
    : m_message(message), m_orderNumber(orderNumber), m_queuedAt(MessageQueue::now())
{
}

qint64 MessageQueue::MessageWrapper::queuedAt() const
{
    return m_queuedAt;
}

const Message &MessageQueue::MessageWrapper::message() const
{
    return m_message;
}

quint64 MessageQueue::MessageWrapper::orderNumber() const
{
    return m_orderNumber;
}

MessageQueue::MessageQueue()
    : m_queue0(new QList<MessageWrapper>),
      m_queue1(new QList<MessageWrapper>),
      m_queue2(new QList<MessageWrapper>),
      m_pops0(0),
      m_pops1(0)
{
}

MessageQueue::~MessageQueue()
{
    delete m_queue0;
    delete m_queue1;
    delete m_queue2;
}

// Gives null for a priority outside 0 to 2; push() and pushFront() then drop the frame without a
// sign to the caller.
QList<MessageQueue::MessageWrapper> *MessageQueue::queueFor(int priority) const
{
    switch (priority) {
    case 0:
        return m_queue0;
    case 1:
        return m_queue1;
    case 2:
        return m_queue2;
    default:
        return nullptr;
    }
}

void MessageQueue::push(const Message &message)
{
    QMutexLocker locker(&m_mutex);
    // "*##" has three characters and is dropped, "*1##" has four and is queued.
    if (message.isNull() || message.text().length() < 4)
        return;
    QList<MessageWrapper> *queue = queueFor(int(message.priority()));
    if (queue)
        queue->append(MessageWrapper(message));
}

void MessageQueue::pushFront(const Message &message)
{
    QMutexLocker locker(&m_mutex);
    if (message.isNull() || message.text().length() < 4)
        return;
    QList<MessageWrapper> *queue = queueFor(int(message.priority()));
    if (!queue)
        return;
    // Keep it older than anything still waiting in its list.
    const quint64 order = queue->isEmpty() ? 0 : queue->first().orderNumber();
    // With 42 at the head, the returned frame gets 41. Into an empty list it goes with 0, ahead of
    // other lists when ages are compared. An unsigned 0 is not decremented, as it would wrap to
    // the largest number and look newest.
    queue->prepend(MessageWrapper(message, order > 0 ? order - 1 : 0));
}

qint64 MessageQueue::now()
{
    return QDeadlineTimer::current().deadline();
}

// Looks at every frame, not just the list heads: pushFront() puts a freshly stamped frame before
// ones with earlier stamps.
qint64 MessageQueue::oldestQueuedAt() const
{
    QMutexLocker locker(&m_mutex);
    qint64 oldest = -1;
    for (const QList<MessageWrapper> *queue : { m_queue0, m_queue1, m_queue2 }) {
        for (const MessageWrapper &wrapper : *queue) {
            if (oldest < 0 || wrapper.queuedAt() < oldest)
                oldest = wrapper.queuedAt();
        }
    }
    return oldest;
}

QList<Message> MessageQueue::takeQueuedUpTo(qint64 time)
{
    QMutexLocker locker(&m_mutex);
    QList<MessageWrapper> taken;
    for (QList<MessageWrapper> *queue : { m_queue0, m_queue1, m_queue2 }) {
        for (auto it = queue->begin(); it != queue->end();) {
            if (it->queuedAt() <= time) {
                taken.append(*it);
                it = queue->erase(it);
            } else {
                ++it;
            }
        }
    }
    // The frames were gathered list by list, so 8 and 12 from list 0 followed by 5 from list 1
    // become 5, 8, 12.
    std::sort(taken.begin(), taken.end(), [](const MessageWrapper &a, const MessageWrapper &b) {
        return a.orderNumber() < b.orderNumber();
    });
    QList<Message> messages;
    messages.reserve(taken.size());
    for (const MessageWrapper &wrapper : qAsConst(taken))
        messages.append(wrapper.message());
    return messages;
}

Message MessageQueue::takeFirst(QList<MessageWrapper> *queue)
{
    // Copied before the removal, because first() refers into the list. The list must not be empty.
    const Message message = queue->first().message();
    queue->removeFirst();
    return message;
}

// Picks the list whose head has the smallest number, thus the oldest frame. Comparing heads is
// enough because numbers do not fall from head to tail within a list. With all lists empty it
// gives the empty list 2, so pop() calls it only when something waits.
QList<MessageQueue::MessageWrapper> *MessageQueue::highestOrderQueue() const
{
    const quint64 none = std::numeric_limits<quint64>::max();
    const quint64 n0 = m_queue0->isEmpty() ? none : m_queue0->first().orderNumber();
    const quint64 n1 = m_queue1->isEmpty() ? none : m_queue1->first().orderNumber();
    const quint64 n2 = m_queue2->isEmpty() ? none : m_queue2->first().orderNumber();
    // On equal numbers list 2 wins over list 1, and list 1 over list 0.
    QList<MessageWrapper> *best = m_queue2;
    quint64 bestNumber = n2;
    if (n1 < bestNumber) {
        best = m_queue1;
        bestNumber = n1;
    }
    if (n0 < bestNumber)
        best = m_queue0;
    return best;
}

Message MessageQueue::pop()
{
    QMutexLocker locker(&m_mutex);
    bool listOneTurn = false;
    if (!m_queue0->isEmpty()) {
        if (m_pops0 < FACTOR) {
            ++m_pops0;
            return takeFirst(m_queue0);
        }
        // List 0 has had its five turns. With 10 to 16 in list 0 and 3 in list 1, the pops give 10
        // to 14, then 3, then 15 as the first turn of a new count.
        m_pops0 = 0;
        QList<MessageWrapper> *oldest = highestOrderQueue();
        if (oldest != m_queue2)
            return takeFirst(oldest);
        // List 2 holds the oldest frame here. If list 1 has frames too, the turn passes to list 1,
        // whose own count then decides.
        if (m_queue1->isEmpty())
            return takeFirst(m_queue2);
        listOneTurn = true;
    }
    if (listOneTurn || !m_queue1->isEmpty()) {
        if (m_pops1 < FACTOR) {
            ++m_pops1;
            return takeFirst(m_queue1);
        }
        m_pops1 = 0;
        return takeFirst(highestOrderQueue());
    }
    if (!m_queue2->isEmpty())
        return takeFirst(m_queue2);
    return Message();
}

// Asks about the given priority and the more urgent ones together. With a single frame waiting in
// list 2, the answer is true for PriorityNormal and false for PriorityLow.
bool MessageQueue::isEmpty(Message::Priority priority) const
{
    QMutexLocker locker(&m_mutex);
    switch (int(priority)) {
    case 0:
        return m_queue0->isEmpty();
    case 1:
        return m_queue0->isEmpty() && m_queue1->isEmpty();
    default:
        return m_queue0->isEmpty() && m_queue1->isEmpty() && m_queue2->isEmpty();
    }
}

void MessageQueue::clear()
{
    QMutexLocker locker(&m_mutex);
    m_queue0->clear();
    m_queue1->clear();
    m_queue2->clear();
}

} // namespace QuorinDriver
} // namespace Kelvora
