/*
 * Polls on a timer and compares each answer with the last one in m_runs, so the signal marks a
 * change and not a poll.
 */
#include "utilities/X11/CompositingManagerWatcher.h"

#include "utilities/X11/X11WindowUtilities.h"

namespace Kelvora {
namespace Utilities {

CompositingManagerWatcher::CompositingManagerWatcher(QObject *parent)
    : QObject(parent)
    , m_runs(askServer())
{
    m_timer.setInterval(DEFAULT_INTERVAL);
    connect(&m_timer, &QTimer::timeout, this, &CompositingManagerWatcher::check);
    // Off X11 the answer is fixed, so the timer stays idle.
    if (X11WindowUtilities::isX11())
        m_timer.start();
}

void CompositingManagerWatcher::setInterval(int milliseconds)
{
    m_timer.setInterval(milliseconds);
}

bool CompositingManagerWatcher::askServer()
{
    return !X11WindowUtilities::isX11() || X11WindowUtilities::compositingManagerRuns();
}

void CompositingManagerWatcher::check()
{
    const bool now = askServer();
    if (now == m_runs)
        return;
    // Stored before the signal, so a slot that calls runs() reads the new value.
    m_runs = now;
    Q_EMIT changed(now);
}

} // namespace Utilities
} // namespace Kelvora
