#pragma once

#include "driver/Message.h"

#include <QList>
#include <QMutex>
#include <QObject>


namespace Kelvora {
namespace QuorinDriver {

/*
 * Outgoing frames of one connection, in three lists by priority: 0 (commands) before
 * 1 (energy and other medium requests) before 2 (status requests). After FACTOR frames
 * in a row from list 0, or from list 1, the oldest waiting frame of any list gets its
 * turn, so lower lists never starve.
 */
class MessageQueue : public QObject
{
public:
    class MessageWrapper
    {
    public:
        explicit MessageWrapper(const Message &message);
        MessageWrapper(const Message &message, quint64 orderNumber);

        const Message &message() const;
        quint64 orderNumber() const;
        // When the frame joined the queue, on the monotonic clock of now().
        qint64 queuedAt() const;

        // The next arrival number; shared by every queue of the process.
        static quint64 ORDER_NUMBERS;

    private:
        Message m_message;
        quint64 m_orderNumber;
        qint64 m_queuedAt;
    };

    static const int FACTOR;

    MessageQueue();
    ~MessageQueue() override;

    void push(const Message &message);
    Message pop();
    bool isEmpty(Message::Priority priority) const;
    void clear();

    // Puts a frame that was taken but could not be written back at the head of its
    // list, so that it is the next one of its list to go.
    void pushFront(const Message &message);

    // Milliseconds on the monotonic clock that the queue stamps its frames with.
    static qint64 now();
    // When the frame that has waited longest joined the queue; -1 when none waits.
    qint64 oldestQueuedAt() const;
    // Takes every frame that joined the queue at or before the time, in arrival order.
    QList<Message> takeQueuedUpTo(qint64 time);

private:
    QList<MessageWrapper> *highestOrderQueue() const;
    QList<MessageWrapper> *queueFor(int priority) const;
    static Message takeFirst(QList<MessageWrapper> *queue);

    mutable QMutex m_mutex;
    QList<MessageWrapper> *m_queue0;
    QList<MessageWrapper> *m_queue1;
    QList<MessageWrapper> *m_queue2;
    int m_pops0;
    int m_pops1;
};

} // namespace QuorinDriver
} // namespace Kelvora
