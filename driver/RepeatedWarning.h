#pragma once

#include <QString>
#include <QTimer>

#include <functional>

namespace Kelvora {
namespace QuorinDriver {

/*
 * A warning that a peer can cause as often as it likes (at every pass over the bytes it
 * sends), written so that it cannot flood the log.
 *
 * The first occurrence of a burst is written at once. What follows within the next
 * INTERVAL is only counted, and written as one summary line when the interval ends; so
 * on, interval after interval, for as long as the burst lasts. An interval without an
 * occurrence ends the burst. Whatever is still counted when the object goes is written
 * then. The amounts of all the lines of a burst add up to everything reported.
 */
class RepeatedWarning
{
public:
    // Writes one line about the amount. The note is empty for the line written at once;
    // a summary line carries it ("in 812 more read passes") after its own text.
    using Writer = std::function<void(qint64 amount, const QString &note)>;

    // Shortest time between two lines, in milliseconds; scaled as the connections' delays
    // are by their test seam.
    static const int INTERVAL;

    RepeatedWarning();
    ~RepeatedWarning();

    RepeatedWarning(const RepeatedWarning &) = delete;
    RepeatedWarning &operator=(const RepeatedWarning &) = delete;

    // One occurrence of the warning, about the amount (characters, frames ...): written
    // now by the writer, or counted for the next summary line.
    void report(qint64 amount, const Writer &writer);

private:
    // Writes the summary line of what is counted, if anything is.
    void flush();
    void onIntervalEnd();

    QTimer m_timer;
    Writer m_writer;
    qint64 m_amount = 0;
    qint64 m_occurrences = 0;
};

} // namespace QuorinDriver
} // namespace Kelvora
