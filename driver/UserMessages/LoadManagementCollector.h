#pragma once

#include "driver/UserMessages/LoadManagementMessage.h"

#include <QElapsedTimer>
#include <QHash>

#include <functional>

namespace Kelvora {
namespace QuorinDriver {
namespace UserMessages {

/*
 * Gathers the multi-frame answers of load management and energy requests for one
 * driver (one gateway), keyed by WHERE and dimension.
 * - An answer is gathered from the connection that delivered its first frame; the
 *   copies of its frames arriving on the driver's other connection are not counted
 *   (they give a result without a partial frame, so no progress is reported).
 * - An answer whose frames stop arriving is dropped once no frame came for
 *   pendingTimeout() ms, and never delivered as complete; at most MAX_PENDING answers
 *   are gathered at once (the oldest one is dropped).
 */
class LoadManagementCollector
{
public:
    static const int DEFAULT_PENDING_TIMEOUT;
    static const int MAX_PENDING;

    LoadManagementCollector();
    ~LoadManagementCollector();
    LoadManagementCollector(const LoadManagementCollector &) = delete;
    LoadManagementCollector &operator=(const LoadManagementCollector &) = delete;

    // How far the answer of a frame is gathered: whether the frame was counted, and the
    // frames received so far out of those that make the answer complete.
    struct Progress
    {
        bool counted = false;
        int received = 0;
        int maximum = 0;
    };

    // Adds a WHO 18 frame and returns the state of its answer: valid once complete;
    // partialMessageArrived() tells whether the frame was counted.
    LoadManagementMessage receiveMessage(const Message &message, bool isMonitor);
    // The same, without copying the frames of an answer: one still being gathered gives
    // an empty, invalid result (progress tells how far it is), a complete one its values
    // without its frames. The cost of a frame does not grow with the frames before it.
    LoadManagementMessage collect(const Message &message, bool isMonitor, Progress &progress);
    bool hasPendingMessage(const QString &where, QuorinEnums::DimensionType dimension) const;
    void clearPendingMessage(const QString &where, QuorinEnums::DimensionType dimension);
    void clear();
    // Answers being gathered (not yet complete and not expired).
    int pendingCount() const;

    int pendingTimeout() const { return m_pendingTimeout; }
    void setPendingTimeout(int milliseconds) { m_pendingTimeout = milliseconds; }
    // Test seam: the clock, in milliseconds, that ages pending answers.
    void setClock(std::function<qint64()> clock) { m_clock = std::move(clock); }

private:
    struct Entry
    {
        LoadManagementMessage *message = nullptr; // null once the answer was delivered
        bool isMonitor = false;
        qint64 lastArrival = 0;
        // collect() keeps only the first frame of an answer whose values are those of all
        // its frames in arrival order, and the values of the frames after it.
        bool compact = false;
        int frames = 0;
        QList<int> laterValues;
    };

    static bool isPlainSeries(QuorinEnums::DimensionType dimension);
    static void expand(Entry &entry);
    int framesOf(const Entry &entry) const;

    LoadManagementMessage gather(const Message &message, bool isMonitor, Progress &progress,
                                 bool copyIncomplete);
    qint64 now() const;
    qint64 sweepInterval() const;
    bool isExpired(const Entry &entry, qint64 time) const;
    void dropExpired(qint64 time);
    void dropOldest();
    void remove(const LoadManagementMessage::Key &key);

    QHash<LoadManagementMessage::Key, Entry> m_entries;
    int m_pendingTimeout;
    // When the answers were last looked over for expiry (-1: never).
    qint64 m_lastSweep = -1;
    QElapsedTimer m_timer;
    std::function<qint64()> m_clock;
};

} // namespace UserMessages
} // namespace QuorinDriver
} // namespace Kelvora
