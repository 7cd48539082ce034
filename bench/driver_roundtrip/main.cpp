// driver_roundtrip [commands]
//
// Sends the commands one after the other through a driver to a gateway on 127.0.0.1
// that acknowledges each at once, then does the same write-and-wait-for-ack ping-pong
// with a bare QTcpSocket (the floor). Prints commands per second, the median and the
// 99th percentile of the time from the request call to the frame's arrival at the
// gateway, and the ratio of the two throughputs beside its goal (the driver at 80 % of the
// floor's command rate at least); the last line tells whether the goal was met.

#include "driver/Driver.h"
#include "driver/Listener.h"
#include "driver/Message.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace Kelvora::QuorinDriver;

namespace {

// The driver's command rate, in per cent of the floor's, that the goal asks at least.
const double GOAL_PERCENT_OF_FLOOR = 80.0;

QElapsedTimer s_clock;

qint64 now()
{
    return s_clock.nsecsElapsed();
}

// Greets, takes the opening frame without a password, then acknowledges every frame
// and reports its arrival.
class Gateway : public QObject
{
public:
    std::function<void(const QByteArray &)> onFrame;

    Gateway()
    {
        m_server.listen(QHostAddress::LocalHost, 0);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                auto *buffer = new QByteArray;
                auto *opened = new bool(false);
                connect(socket, &QObject::destroyed, this, [buffer, opened] {
                    delete buffer;
                    delete opened;
                });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
                connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer, opened] {
                    *buffer += socket->readAll();
                    int end;
                    while ((end = buffer->indexOf("##")) >= 0) {
                        const QByteArray frame = buffer->left(end + 2);
                        buffer->remove(0, end + 2);
                        if (!*opened) {
                            *opened = true;
                        } else if (onFrame && frame != "*#*1##") {
                            onFrame(frame);
                        }
                        socket->write("*#*1##");
                    }
                });
                socket->write("*#*1##");
            }
        });
    }

    quint16 port() const { return m_server.serverPort(); }

private:
    QTcpServer m_server;
};

struct Figures
{
    double commandsPerSecond = 0;
    double medianMicroseconds = 0;
    double p99Microseconds = 0;
};

Figures figures(std::vector<qint64> latencies, qint64 totalNs)
{
    Figures result;
    std::sort(latencies.begin(), latencies.end());
    const size_t n = latencies.size();
    result.commandsPerSecond = totalNs > 0 ? double(n) * 1e9 / double(totalNs) : 0;
    result.medianMicroseconds = double(latencies[n / 2]) / 1000.0;
    result.p99Microseconds = double(latencies[std::min(n - 1, (n * 99) / 100)]) / 1000.0;
    return result;
}

QString frameFor(int i)
{
    return QStringLiteral("*1*%1*%2##").arg(i % 2).arg(11 + i % 80);
}

// The driver: the next command is requested when the previous one is acknowledged.
class DriverRun : public Listener
{
public:
    DriverRun(Gateway &gateway, int count) : m_count(count)
    {
        m_requested.resize(size_t(count));
        m_arrived.resize(size_t(count));
        gateway.onFrame = [this](const QByteArray &) {
            if (m_arrivedCount < m_count)
                m_arrived[size_t(m_arrivedCount++)] = now();
        };
        m_driver.setTcpConnection(QStringLiteral("127.0.0.1"), gateway.port(), QString());
        m_driver.registerListener(this);
    }

    void messageReceived(const Driver *, const Message &message, const Message &,
                         bool isMonitor) override
    {
        if (isMonitor || message.messageType() != QuorinEnums::MessageAck)
            return;
        if (!m_started) {
            // The warm-up command opened and authenticated the connection.
            m_started = true;
            m_arrivedCount = 0;
            m_start = now();
            next();
            return;
        }
        if (m_sent < m_count) {
            next();
        } else {
            m_end = now();
            m_loop.quit();
        }
    }

    Figures run()
    {
        m_driver.sendMessage(Message(QStringLiteral("*1*1*10##")));
        m_loop.exec();
        std::vector<qint64> latencies;
        for (int i = 0; i < m_count; ++i)
            latencies.push_back(m_arrived[size_t(i)] - m_requested[size_t(i)]);
        return figures(latencies, m_end - m_start);
    }

private:
    void next()
    {
        m_requested[size_t(m_sent)] = now();
        const int i = m_sent++;
        m_driver.sendMessage(Message(frameFor(i)));
    }

    Driver m_driver;
    QEventLoop m_loop;
    int m_count;
    int m_sent = 0;
    int m_arrivedCount = 0;
    bool m_started = false;
    qint64 m_start = 0;
    qint64 m_end = 0;
    std::vector<qint64> m_requested;
    std::vector<qint64> m_arrived;
};

// The floor: a bare socket doing the handshake and the same ping-pong.
Figures floorRun(Gateway &gateway, int count)
{
    std::vector<qint64> requested(static_cast<size_t>(count));
    std::vector<qint64> arrived(static_cast<size_t>(count));
    int arrivedCount = 0;
    gateway.onFrame = [&](const QByteArray &) {
        if (arrivedCount < count)
            arrived[size_t(arrivedCount++)] = now();
    };
    QTcpSocket socket;
    QEventLoop loop;
    QByteArray buffer;
    int acks = 0;
    int sent = 0;
    qint64 start = 0, end = 0;
    QObject::connect(&socket, &QTcpSocket::readyRead, [&] {
        buffer += socket.readAll();
        int at;
        while ((at = buffer.indexOf("##")) >= 0) {
            const QByteArray frame = buffer.left(at + 2);
            buffer.remove(0, at + 2);
            if (frame != "*#*1##")
                continue;
            ++acks;
            if (acks == 1) {
                socket.write("*99*0##");
                continue;
            }
            if (acks == 2)
                start = now();
            if (sent < count) {
                requested[size_t(sent)] = now();
                socket.write(frameFor(sent).toLatin1());
                ++sent;
            } else {
                end = now();
                loop.quit();
            }
        }
    });
    socket.connectToHost(QHostAddress::LocalHost, gateway.port());
    loop.exec();
    std::vector<qint64> latencies;
    for (int i = 0; i < count; ++i)
        latencies.push_back(arrived[size_t(i)] - requested[size_t(i)]);
    return figures(latencies, end - start);
}

// Throughput of a set of rounds: the median of the rounds; latencies: all rounds pooled.
Figures combine(const std::vector<Figures> &rounds, std::vector<double> medians,
                std::vector<double> p99s)
{
    std::vector<double> throughputs;
    for (const Figures &round : rounds)
        throughputs.push_back(round.commandsPerSecond);
    std::sort(throughputs.begin(), throughputs.end());
    std::sort(medians.begin(), medians.end());
    std::sort(p99s.begin(), p99s.end());
    Figures result;
    result.commandsPerSecond = throughputs[throughputs.size() / 2];
    result.medianMicroseconds = medians[medians.size() / 2];
    result.p99Microseconds = p99s[p99s.size() / 2];
    return result;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int count = argc > 1 ? std::max(100, atoi(argv[1])) : 20000;
    // The two runs alternate in rounds, so that a busy moment of the machine weighs on
    // both alike.
    const int rounds = 5;
    const int perRound = std::max(100, count / rounds);
    s_clock.start();

    Gateway gateway;
    std::vector<Figures> floorRounds, driverRounds;
    std::vector<double> floorMedians, floorP99s, driverMedians, driverP99s;
    for (int round = 0; round < rounds; ++round) {
        const Figures floor = floorRun(gateway, perRound);
        floorRounds.push_back(floor);
        floorMedians.push_back(floor.medianMicroseconds);
        floorP99s.push_back(floor.p99Microseconds);
        DriverRun run(gateway, perRound);
        const Figures driver = run.run();
        driverRounds.push_back(driver);
        driverMedians.push_back(driver.medianMicroseconds);
        driverP99s.push_back(driver.p99Microseconds);
    }
    const Figures floor = combine(floorRounds, floorMedians, floorP99s);
    const Figures driver = combine(driverRounds, driverMedians, driverP99s);

    std::printf("commands: %d in %d rounds (medians of the rounds)\n", perRound * rounds, rounds);
    std::printf("driver: %.0f commands/s, median %.1f us, p99 %.1f us\n",
                driver.commandsPerSecond, driver.medianMicroseconds, driver.p99Microseconds);
    std::printf("floor:  %.0f commands/s, median %.1f us, p99 %.1f us\n",
                floor.commandsPerSecond, floor.medianMicroseconds, floor.p99Microseconds);
    const double ratio = floor.commandsPerSecond > 0
            ? 100.0 * driver.commandsPerSecond / floor.commandsPerSecond
            : 0.0;
    std::printf("ratio:  %.1f %% of the floor's throughput (goal: >= %.0f %%)\n", ratio,
                GOAL_PERCENT_OF_FLOOR);
    if (ratio >= GOAL_PERCENT_OF_FLOOR)
        std::printf("goal met\n");
    else
        std::printf("goal missed: the driver sends at %.1f %% of the floor's command rate\n", ratio);
    return 0;
}
