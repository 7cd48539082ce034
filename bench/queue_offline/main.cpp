// queue_offline [rounds]
//
// Queues 10,000, 40,000 and 100,000 frames in one loop through a driver whose gateway on
// 127.0.0.1 takes the connection and never says anything, so that no session comes up
// while the loop runs; then pushes the same frames onto a bare MessageQueue (the floor).
// The two runs alternate in rounds, so that a busy moment of the machine weighs on both
// alike. Prints the time of each count (medians of the rounds) and how much longer
// 40,000 frames take than 10,000.
//
// Goal: queuing is linear, so 40,000 frames take at most about four times as long as
// 10,000: at most 5 times, which leaves room for the machine's noise.

#include "driver/Driver.h"
#include "driver/Message.h"
#include "driver/MessageQueue.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

using namespace Kelvora::QuorinDriver;

namespace {

const double GOAL_RATIO = 5.0;
const int COUNTS[] = { 10000, 40000, 100000 };

// Takes every connection and keeps it without a word: the login never starts.
class SilentGateway : public QObject
{
public:
    SilentGateway()
    {
        m_server.listen(QHostAddress::LocalHost, 0);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection())
                socket->setParent(this);
        });
    }

    quint16 port() const { return m_server.serverPort(); }

private:
    QTcpServer m_server;
};

QString frameFor(int i)
{
    return QStringLiteral("*1*%1*%2##").arg(i % 2).arg(11 + i % 80);
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Milliseconds to queue the frames through a driver that has no session.
double driverRun(SilentGateway &gateway, int count)
{
    auto driver = std::make_unique<Driver>();
    driver->setTcpConnection(QStringLiteral("127.0.0.1"), gateway.port(), QString());
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < count; ++i)
        driver->sendMessage(Message(frameFor(i)));
    const double elapsed = double(clock.nsecsElapsed()) / 1e6;
    if (driver->actionConnectionStatus() <= QuorinEnums::StatusIdle)
        std::printf("note: the command connection was not waiting for its login\n");
    // Giving up what waits is not part of the figure.
    driver.reset();
    QCoreApplication::processEvents();
    return elapsed;
}

// The floor: the same frames built and pushed onto a queue of their own.
double floorRun(int count)
{
    MessageQueue queue;
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < count; ++i)
        queue.push(Message(frameFor(i)));
    return double(clock.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 3;
    SilentGateway gateway;

    const int counts = int(sizeof(COUNTS) / sizeof(COUNTS[0]));
    std::vector<std::vector<double>> driverTimes(static_cast<size_t>(counts)),
            floorTimes(static_cast<size_t>(counts));
    for (int round = 0; round < rounds; ++round) {
        for (int c = 0; c < counts; ++c) {
            floorTimes[size_t(c)].push_back(floorRun(COUNTS[c]));
            driverTimes[size_t(c)].push_back(driverRun(gateway, COUNTS[c]));
        }
    }

    std::printf("frames queued in one loop without a session (medians of %d rounds)\n", rounds);
    std::vector<double> driverMedians, floorMedians;
    for (int c = 0; c < counts; ++c) {
        driverMedians.push_back(median(driverTimes[size_t(c)]));
        floorMedians.push_back(median(floorTimes[size_t(c)]));
        std::printf("%7d frames: driver %9.1f ms, floor %7.1f ms\n", COUNTS[c],
                    driverMedians.back(), floorMedians.back());
    }
    const double ratio = driverMedians[0] > 0 ? driverMedians[1] / driverMedians[0] : 0;
    const double floorRatio = floorMedians[0] > 0 ? floorMedians[1] / floorMedians[0] : 0;
    std::printf("40,000 / 10,000: driver %.1f times, floor %.1f times (goal: at most %.0f times)\n",
                ratio, floorRatio, GOAL_RATIO);
    if (ratio <= GOAL_RATIO)
        std::printf("goal met\n");
    else
        std::printf("goal missed: 40,000 frames take %.1f times as long as 10,000\n", ratio);
    return 0;
}
