#pragma once

// What the fan-out runs share: the test gateway of their projects, the WHERE texts of their
// devices, the paced injection of frames and the printed figures.

#include "devices/Configuration.h"
#include "devices/DeviceNetworkAddress.h"
#include "devices/WebServerDeviceProperties.h"

#include "driver/Message.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QHash>
#include <QObject>
#include <QString>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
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

// Every run measures in this many rounds and reports the median of the rounds' figures.
constexpr int ROUNDS = 5;

// The floor of one frame: parse it and find its device in a hash, in ns.
inline qint64 floorOf(const QString &text, const QHash<QString, int> &byWhere)
{
    static volatile int sink = 0;
    QElapsedTimer timer;
    timer.start();
    const Kelvora::QuorinDriver::Message message(text);
    sink = sink + byWhere.value(message.where(), -1);
    return timer.nsecsElapsed();
}

inline double medianOf(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The goals missed so far, for the last line.
inline std::string &missedGoals()
{
    static std::string missed;
    return missed;
}

inline void checkGoal(const char *run, const char *figure, double value, double goal, const char *unit)
{
    if (value <= goal)
        return;
    char text[200];
    std::snprintf(text, sizeof(text), "%s%s: %s %.2f %s", missedGoals().empty() ? "" : "; ", run, figure, value, unit);
    missedGoals() += text;
}

// One line of figures over the rounds, in microseconds: the median of the rounds' medians
// and of their p99, and the largest maximum; with the goals of median and p99 when given.
// Returns the median and the p99 through the pointers.
inline void reportRounds(const char *name, const std::vector<std::vector<qint64>> &rounds, double medianGoalUs = -1,
                         double p99GoalUs = -1, double *medianUs = nullptr, double *p99Us = nullptr)
{
    std::vector<double> medians;
    std::vector<double> p99s;
    double max = 0;
    size_t count = 0;
    for (const std::vector<qint64> &round : rounds) {
        medians.push_back(double(percentile(round, 0.5)) / 1000.0);
        p99s.push_back(double(percentile(round, 0.99)) / 1000.0);
        max = std::max(max, double(percentile(round, 1.0)) / 1000.0);
        count += round.size();
    }
    const double median = medianOf(medians);
    const double p99 = medianOf(p99s);
    std::printf("%-34s n=%zu  median %8.1f us  p99 %8.1f us  max %8.1f us", name, count, median, p99, max);
    if (medianGoalUs >= 0)
        std::printf("  (goal: median <= %.0f us, p99 <= %.0f us)", medianGoalUs, p99GoalUs);
    std::printf("\n");
    if (medianUs)
        *medianUs = median;
    if (p99Us)
        *p99Us = p99;
}

// The longest event-loop stall over the rounds: the median of the rounds' longest and the
// longest of all, in ms, beside its goal.
inline double reportStall(const char *run, const std::vector<qint64> &stalls, double goalMs)
{
    std::vector<double> ms;
    double longest = 0;
    for (qint64 stall : stalls) {
        ms.push_back(double(stall) / 1e6);
        longest = std::max(longest, double(stall) / 1e6);
    }
    const double median = medianOf(ms);
    std::printf("%-34s median %.2f ms, longest %.2f ms over %zu rounds (goal: median <= %.0f ms; machine load "
                "included)\n",
                "longest event-loop stall", median, longest, stalls.size(), goalMs);
    checkGoal(run, "longest event-loop stall", median, goalMs, "ms");
    return median;
}

} // namespace FanoutSupport
