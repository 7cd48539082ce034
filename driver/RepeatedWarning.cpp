/*
 * Limits how often a repeated warning is written, with a single-shot timer whose running state
 * means that a burst is under way. With the timer idle a report is written at once and starts it;
 * otherwise the report is added to the counters, which are flushed when the timer fires or the
 * object is destroyed.
 */
#include "driver/RepeatedWarning.h"

#include "driver/Protocol.h"

#include "log/Logger.h"

namespace Kelvora {
namespace QuorinDriver {

const int RepeatedWarning::INTERVAL = 1000;

RepeatedWarning::RepeatedWarning()
{
    m_timer.setSingleShot(true);
    // The timer is also the context object, as this class is no QObject; the connection ends with
    // it.
    QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] { onIntervalEnd(); });
}

RepeatedWarning::~RepeatedWarning()
{
    // The flush still calls the stored writer, so whatever that captures must be alive at this
    // point.
    m_timer.stop();
    flush();
}

void RepeatedWarning::report(qint64 amount, const Writer &writer)
{
    // Nothing to count when nobody reads warnings.
    if (!Log::Logger::isEnabled(Log::Logger::SeverityWarning))
        return;
    if (!m_timer.isActive()) {
        writer(amount, QString());
        m_timer.start(Protocol::scaledInterval(INTERVAL));
        return;
    }
    // The first writer counted in an interval writes its summary. Reports of 5, 3 and 4 in one
    // interval give a line for 5 at once, then one for 7 "in 2 more read passes".
    if (m_occurrences == 0)
        m_writer = writer;
    m_amount += amount;
    ++m_occurrences;
}

void RepeatedWarning::flush()
{
    if (m_occurrences == 0)
        return;
    const qint64 amount = m_amount;
    const qint64 occurrences = m_occurrences;
    // The state is taken out and reset before the call, so a report made from inside the writer is
    // not wiped afterwards.
    const Writer writer = std::move(m_writer);
    m_amount = 0;
    m_occurrences = 0;
    m_writer = nullptr;
    writer(amount, occurrences == 1 ? QStringLiteral("in 1 more read pass")
                                    : QStringLiteral("in %1 more read passes").arg(occurrences));
}

void RepeatedWarning::onIntervalEnd()
{
    // A quiet interval ends the burst: the next occurrence is written at once again.
    if (m_occurrences == 0)
        return;
    flush();
    m_timer.start(Protocol::scaledInterval(INTERVAL));
}

} // namespace QuorinDriver
} // namespace Kelvora
