#pragma once

// What the fan-out runs share: the test gateway of their projects, the WHERE texts of their
// devices, the paced injection of frames and the printed figures.

#include "devices/Configuration.h"
#include "devices/DeviceNetworkAddress.h"
#include "devices/WebServerDeviceProperties.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QObject>
#include <QString>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace FanoutSupport {

// The project's one gateway, on loopback; returns its id.
inline int addGateway(Kelvora::Devices::Configuration &project)
{
    using namespace Kelvora::Devices;
    return project.addDevice(WebServerDeviceProperties(
            -1, DeviceNetworkAddress(0, QStringLiteral("127.0.0.1"), 20001, 0, 0, QStringLiteral("12345")),
            false, QStringLiteral("Gateway")));
}

// The WHERE text of the k-th device of a page: two digits of A, then two of PL.
inline QString whereOf(int k)
{
    return QString::number(10 + k / 90) + QString::number(10 + k % 90);
}

inline qint64 percentile(std::vector<qint64> values, double p)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t index = std::min(values.size() - 1, size_t(p * double(values.size() - 1) + 0.5));
    return values[index];
}

// One line of figures: count, median, p99 and max in microseconds.
inline void report(const char *name, const std::vector<qint64> &ns)
{
    std::printf("%-34s n=%zu  median %8.1f us  p99 %8.1f us  max %8.1f us\n", name, ns.size(),
                double(percentile(ns, 0.5)) / 1000.0, double(percentile(ns, 0.99)) / 1000.0,
                double(percentile(ns, 1.0)) / 1000.0);
}

// Hands `total` frames to `inject` at `rate` per second: every turn of the event loop injects
// the frames that are due, with `due` set to each frame's due time on `clock` (0 after the
// run). Returns the longest gap between two turns of the event loop, in ns.
inline qint64 injectPaced(const QElapsedTimer &clock, qint64 &due, int total, double rate,
                          const std::function<void(int sent)> &inject)
{
    int sent = 0;
    qint64 lastTick = -1;
    qint64 longestStall = 0;
    QEventLoop loop;
    QTimer ticker;
    ticker.setInterval(0);
    const qint64 start = clock.nsecsElapsed();
    const double periodNs = 1e9 / rate;
    QObject::connect(&ticker, &QTimer::timeout, [&]() {
        const qint64 now = clock.nsecsElapsed();
        if (lastTick >= 0)
            longestStall = std::max(longestStall, now - lastTick);
        while (sent < total && start + qint64(sent * periodNs) <= clock.nsecsElapsed()) {
            due = start + qint64(sent * periodNs);
            inject(sent);
            ++sent;
        }
        lastTick = clock.nsecsElapsed();
        if (sent >= total)
            loop.quit();
    });
    ticker.start();
    loop.exec();
    ticker.stop();
    due = 0;
    return longestStall;
}

} // namespace FanoutSupport
