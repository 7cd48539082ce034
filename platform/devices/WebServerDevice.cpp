/*
 * Extrapolates a gateway's clock from its last report. setTime() and setDate() store the reported
 * part, bring the other part up to the present and restart the count; the getters add elapsed() to
 * what is stored. All instances share one clock source.
 */
#include "devices/WebServerDevice.h"

#include <QElapsedTimer>

#include <algorithm>

namespace Kelvora {
namespace Devices {

namespace {

constexpr qint64 MSECS_PER_DAY = 24 * 60 * 60 * 1000;

WebServerDevice::MonotonicClock &clockSource()
{
    static WebServerDevice::MonotonicClock clock;
    return clock;
}

} // namespace

WebServerDevice::WebServerDevice(const BaseDeviceProperties *properties, int serverId)
    : BaseDevice(properties, serverId), m_uptimeSecs(0), m_reportedAt(0)
{ }

WebServerDevice::WebServerDevice(const BaseDeviceProperties &properties, int serverId)
    : WebServerDevice(&properties, serverId)
{ }

void WebServerDevice::setMonotonicClock(MonotonicClock clock)
{
    clockSource() = std::move(clock);
}

qint64 WebServerDevice::now()
{
    // A clock put in by setMonotonicClock() goes first; otherwise the count runs from the first
    // call.
    if (clockSource())
        return clockSource()();
    static QElapsedTimer timer;
    if (!timer.isValid())
        timer.start();
    return timer.elapsed();
}

qint64 WebServerDevice::elapsed() const
{
    // Never negative, even if the clock source was exchanged after the report.
    return std::max<qint64>(0, now() - m_reportedAt);
}

void WebServerDevice::restartClock()
{
    m_reportedAt = now();
}

void WebServerDevice::setTime(const QTime &time)
{
    // The running date goes on from here.
    m_reportedDate = date();
    m_reportedTime = time;
    restartClock();
}

void WebServerDevice::setDate(const QDate &date)
{
    // Must come before restartClock(), which sets the elapsed time back to zero.
    m_reportedTime = time();
    m_reportedDate = date;
    restartClock();
}

QDateTime WebServerDevice::dateTime() const
{
    if (!m_reportedDate.isValid() || !m_reportedTime.isValid())
        return QDateTime();
    // Counted on the gateway's wall clock (no daylight-saving jumps of this machine).
    const QDateTime running = QDateTime(m_reportedDate, m_reportedTime, Qt::UTC).addMSecs(elapsed());
    return QDateTime(running.date(), running.time());
}

QTime WebServerDevice::time() const
{
    if (!m_reportedTime.isValid())
        return QTime();
    // Reduced to one day before the cast, as about 25 days of milliseconds overflow an int; 23:59
    // plus two minutes gives 00:01.
    return m_reportedTime.addMSecs(int(elapsed() % MSECS_PER_DAY));
}

QDate WebServerDevice::date() const
{
    if (!m_reportedDate.isValid())
        return QDate();
    if (m_reportedTime.isValid())
        return dateTime().date();
    return m_reportedDate.addDays(elapsed() / MSECS_PER_DAY);
}

} // namespace Devices
} // namespace Kelvora
