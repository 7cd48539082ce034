#pragma once

#include "devices/BaseDevice.h"

#include <QDate>
#include <QDateTime>
#include <QElapsedTimer>
#include <QString>
#include <QTime>

#include <functional>

namespace Kelvora {
namespace Devices {

/*
 * The run-time state of a gateway: the network settings, description, firmware and
 * uptime it last reported, and its clock.
 *
 * The clock keeps running from its last report: time(), date() and dateTime() give
 * the reported value plus the time elapsed since (on a monotonic clock), so a gateway
 * asked for its date and time only when it connects still tells the right "now" hours
 * later or after midnight. A time report leaves the running date as it is, and a date
 * report the running time. Before any report they are null.
 */
class WebServerDevice : public BaseDevice
{
public:
    WebServerDevice(const BaseDeviceProperties *properties, int serverId);
    WebServerDevice(const BaseDeviceProperties &properties, int serverId);

    void setIP(const QString &ip) { m_ip = ip; }
    void setNetMask(const QString &mask) { m_netMask = mask; }
    void setMacAddress(const QString &mac) { m_macAddress = mac; }
    void setDeviceType(const QString &text) { m_deviceTypeText = text; }
    void setFirmwareVersion(const QString &version) { m_firmwareVersion = version; }
    void setUptimeSecs(int seconds) { m_uptimeSecs = seconds; }
    int uptimeSecs() const { return m_uptimeSecs; }

    void setTime(const QTime &time);
    void setDate(const QDate &date);
    // The gateway's clock now; null parts before the first report of each.
    QTime time() const;
    QDate date() const;
    QDateTime dateTime() const;

    // Milliseconds of a monotonic clock (tests put their own in; empty: the system's).
    using MonotonicClock = std::function<qint64()>;
    static void setMonotonicClock(MonotonicClock clock);

    QString m_ip;
    QString m_netMask;
    QString m_macAddress;
    QString m_deviceTypeText;
    QString m_firmwareVersion;

private:
    static qint64 now();
    qint64 elapsed() const;
    void restartClock();

    int m_uptimeSecs;
    // The clock as reported (either part may be null) and when it was reported.
    QDate m_reportedDate;
    QTime m_reportedTime;
    qint64 m_reportedAt;
};

} // namespace Devices
} // namespace Kelvora
