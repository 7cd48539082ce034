/*
 * Gathers answers that arrive spread over several frames and returns each one when its last frame
 * is in. Records are keyed by WHERE and dimension, and both entry points lead to gather, which
 * expires old records, finds or creates the right one, adds the frame and finishes the answer when
 * the count is reached. A record owns its answer through a raw pointer, so each path that drops a
 * record must delete it first. A finished record stays for a while without an answer, to recognise
 * copies from the gateway's other connection.
 */
#include "driver/UserMessages/LoadManagementCollector.h"

#include "driver/UserMessages/LoadManagementPartialMessage.h"

namespace Kelvora {
namespace QuorinDriver {
namespace UserMessages {

const int LoadManagementCollector::DEFAULT_PENDING_TIMEOUT = 30000;
// Limits records, including finished ones that no longer hold an answer.
const int LoadManagementCollector::MAX_PENDING = 64;

LoadManagementCollector::LoadManagementCollector() : m_pendingTimeout(DEFAULT_PENDING_TIMEOUT)
{
    m_timer.start();
}

LoadManagementCollector::~LoadManagementCollector()
{
    clear();
}

// A clock that was set replaces the timer. Arrival times are compared with each other, so they
// must all come from the same source.
qint64 LoadManagementCollector::now() const
{
    return m_clock ? m_clock() : m_timer.elapsed();
}

qint64 LoadManagementCollector::sweepInterval() const
{
    // Nothing expires without a time-out: the look-over then has nothing to do.
    if (m_pendingTimeout < 0)
        return 1000;
    // An eighth of the time-out, at most 1000: the default 30000 gives 3750 and is cut to 1000,
    // while 4000 gives 500. A time-out of 0 sweeps at every frame.
    return qBound(0, m_pendingTimeout / 8, 1000);
}

bool LoadManagementCollector::isExpired(const Entry &entry, qint64 time) const
{
    // A record exactly as old as the time-out still lives, and a negative time-out turns expiry
    // off.
    return m_pendingTimeout >= 0 && time - entry.lastArrival > m_pendingTimeout;
}

void LoadManagementCollector::dropExpired(qint64 time)
{
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        if (isExpired(it.value(), time)) {
            // The pointer is null for a finished answer, which delete accepts.
            delete it.value().message;
            it = m_entries.erase(it);
        } else {
            ++it;
        }
    }
}

void LoadManagementCollector::dropOldest()
{
    auto oldest = m_entries.end();
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
        // Compares the last arrival, not the creation, so an answer still receiving frames
        // outlives an idle one. Finished records compete on equal terms.
        if (oldest == m_entries.end() || it.value().lastArrival < oldest.value().lastArrival)
            oldest = it;
    }
    if (oldest != m_entries.end()) {
        delete oldest.value().message;
        m_entries.erase(oldest);
    }
}

void LoadManagementCollector::remove(const LoadManagementMessage::Key &key)
{
    const auto it = m_entries.find(key);
    if (it == m_entries.end())
        return;
    delete it.value().message;
    m_entries.erase(it);
}

// For these dimensions each later frame adds a single number, which is what lets collect() keep
// numbers instead of whole parts.
bool LoadManagementCollector::isPlainSeries(QuorinEnums::DimensionType dimension)
{
    return dimension == QuorinEnums::DimensionLoadDayPerHour || dimension == QuorinEnums::DimensionLoadMonthPerHour
            || dimension == QuorinEnums::DimensionLoadMonthPerDay
            || dimension == QuorinEnums::DimensionLoadMonthPerDayPrev;
}

int LoadManagementCollector::framesOf(const Entry &entry) const
{
    // A compact answer holds only its first part, so its frames are counted separately.
    return entry.compact ? entry.frames : entry.message->partialMessagesCount();
}

// Gives a compact answer back its frames: parts like the first, each with one of the later
// values, and empty ones for the frames that had none. The answer comes out the same.
void LoadManagementCollector::expand(Entry &entry)
{
    if (!entry.compact)
        return;
    entry.compact = false;
    LoadManagementMessage *answer = entry.message;
    if (!answer || answer->m_partialMessages.isEmpty())
        return;
    const LoadManagementPartialMessage first = *answer->m_partialMessages.first();
    for (int frame = 1; frame < entry.frames; ++frame) {
        auto *part = new LoadManagementPartialMessage(first);
        part->m_values.clear();
        // Part 0 is the real first frame, so part 1 takes the value at index 0. With 4 frames and
        // 2 later values, parts 1 and 2 get a value and part 3 stays empty.
        if (frame <= entry.laterValues.size())
            part->m_values.append(entry.laterValues.at(frame - 1));
        answer->m_partialMessages.append(part);
    }
    entry.laterValues.clear();
}

// Returns a copy of the answer as it stands after each frame, which is why it needs the full
// parts.
LoadManagementMessage LoadManagementCollector::receiveMessage(const Message &message,
                                                              bool isMonitor)
{
    Progress progress;
    return gather(message, isMonitor, progress, true);
}

// Returns an empty answer until the last frame arrives; progress tells how far it has come.
LoadManagementMessage LoadManagementCollector::collect(const Message &message, bool isMonitor,
                                                       Progress &progress)
{
    return gather(message, isMonitor, progress, false);
}

LoadManagementMessage LoadManagementCollector::gather(const Message &message, bool isMonitor,
                                                      Progress &progress, bool copyIncomplete)
{
    // Reset first, so a frame ignored as a copy leaves the default progress behind.
    progress = Progress();
    const QuorinEnums::DimensionType dimension = message.dimension();
    const int max = LoadManagementMessage::messagesCountFor(dimension);
    if (max <= 1) {
        // A single-frame answer is complete at once and needs no record.
        LoadManagementMessage answer;
        answer.addPartialMessage(message);
        answer.setMaxPartialMessagesCount(1);
        answer.markPartialMessageArrived();
        answer.translatePartialMessages(dimension);
        progress = Progress{ true, 1, 1 };
        return answer;
    }

    const qint64 time = now();
    // The other answers are looked over for expiry now and then, not at every frame; the
    // frame's own answer always is.
    if (m_lastSweep < 0 || time < m_lastSweep || time - m_lastSweep >= sweepInterval()) {
        // Also runs when the clock has gone backwards, as the interval would otherwise not be
        // reached for a long time.
        dropExpired(time);
        m_lastSweep = time;
    }
    const LoadManagementMessage::Key key(message.where(), dimension);
    auto it = m_entries.find(key);
    // A frame that comes too late must start a new answer, not complete a stale one.
    if (it != m_entries.end() && isExpired(it.value(), time)) {
        remove(key);
        it = m_entries.end();
    }
    if (it != m_entries.end() && it.value().isMonitor != isMonitor) {
        // The copy of a frame that the other connection of this gateway delivers.
        return LoadManagementMessage();
    }
    if (it == m_entries.end()) {
        // When full, expired records go first; a live one is given up only if that frees no place.
        if (m_entries.size() >= MAX_PENDING) {
            dropExpired(time);
            m_lastSweep = time;
        }
        if (m_entries.size() >= MAX_PENDING)
            dropOldest();
        it = m_entries.insert(key, Entry());
        it.value().isMonitor = isMonitor;
    }
    Entry &entry = it.value();
    // Each accepted frame renews the time-out, so it limits the gap between frames and not the
    // whole answer. Ignored copies return earlier and renew nothing.
    entry.lastArrival = time;
    // True for a new record and for a finished one: another frame from the same connection then
    // begins the next answer.
    if (!entry.message) {
        entry.message = new LoadManagementMessage();
        entry.compact = !copyIncomplete && isPlainSeries(dimension);
        entry.frames = 0;
        entry.laterValues.clear();
        if (entry.compact)
            entry.laterValues.reserve(max - 1);
        else
            entry.message->m_partialMessages.reserve(max);
    }
    // An answer begun by collect() can be continued by receiveMessage(), which needs its parts
    // restored first.
    if (copyIncomplete)
        expand(entry);

    LoadManagementMessage *answer = entry.message;
    if (entry.compact && entry.frames > 0) {
        // As the frame's own part would read it: the last value, when the frame has the
        // values its dimension needs.
        const int needed = dimension == QuorinEnums::DimensionLoadDayPerHour ? 4 : 3;
        const bool answerFrame = message.messageType() == QuorinEnums::MessageDimensionRequest
                || message.messageType() == QuorinEnums::MessageDimensionValue;
        // The value wanted is the last needed one: index 3 for a day per hour, index 2 for the
        // others. A frame too short for it adds no value but is still counted below.
        if (message.who() == QuorinEnums::SystemLoadManagement && answerFrame
            && message.parameterTexts().size() >= needed)
            entry.laterValues.append(message.parameter(needed - 1).value());
    } else {
        answer->addPartialMessage(message);
    }
    ++entry.frames;
    answer->setMaxPartialMessagesCount(max);
    answer->markPartialMessageArrived();
    const int frames = framesOf(entry);
    progress = Progress{ true, frames, max };
    if (frames < max)
        return copyIncomplete ? *answer : LoadManagementMessage();

    // Translation handles the parts present; for a compact answer that is the first frame, so the
    // later values are appended after it to keep their order.
    answer->translatePartialMessages(dimension);
    if (entry.compact)
        answer->m_values.append(entry.laterValues);
    entry.compact = false;
    entry.laterValues.clear();
    // The values are in the answer now; collect() hands it over without its frames.
    if (!copyIncomplete)
        answer->clearPartialMessages();
    // The copy must be made before the delete, as the record's answer is the only source.
    LoadManagementMessage result(*answer);
    delete answer;
    // The record stays, without its answer, so that the other connection's copies of
    // this answer are still recognised until it expires.
    entry.message = nullptr;
    return result;
}

bool LoadManagementCollector::hasPendingMessage(const QString &where,
                                                QuorinEnums::DimensionType dimension) const
{
    const auto it = m_entries.constFind(LoadManagementMessage::Key(where, dimension));
    // A finished record has no answer and doesn't count as pending, though it is still in the map.
    if (it == m_entries.constEnd() || !it.value().message || isExpired(it.value(), now()))
        return false;
    return framesOf(it.value()) < it.value().message->maxPartialMessagesCount();
}

void LoadManagementCollector::clearPendingMessage(const QString &where,
                                                  QuorinEnums::DimensionType dimension)
{
    // Drops a finished record too, after which a copy from the other connection is taken for a new
    // answer.
    remove(LoadManagementMessage::Key(where, dimension));
}

void LoadManagementCollector::clear()
{
    for (const Entry &entry : std::as_const(m_entries))
        delete entry.message;
    m_entries.clear();
}

int LoadManagementCollector::pendingCount() const
{
    const qint64 time = now();
    int count = 0;
    for (const Entry &entry : m_entries) {
        // Expired answers are skipped, not erased, since this method is const; gather removes them
        // later.
        if (entry.message && !isExpired(entry, time))
            ++count;
    }
    return count;
}

} // namespace UserMessages
} // namespace QuorinDriver
} // namespace Kelvora
