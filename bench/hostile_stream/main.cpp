// hostile_stream [commands per round]
//
// A gateway on 127.0.0.1, on a thread of its own, greets both connections of a driver and
// acknowledges every command; on demand it streams junk on the monitor connection as fast
// as the driver takes it (frames, bare frame ends and text that never ends). The driver
// sends one command every 2 ms and the time from the request call to the listener's
// acknowledgement is measured, in rounds that alternate the floor (no stream) and the
// stream. Prints the p99 latency of both (medians of the rounds) and the resident memory
// at the start, at the stream's peak and after it ended.
//
// Goal: p99 latency under the stream at most 50 ms; memory back within 10 % of the start.

#include "driver/Driver.h"
#include "driver/Listener.h"
#include "driver/Message.h"

#include "log/Logger.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <vector>

using namespace Kelvora::QuorinDriver;

namespace {

QElapsedTimer s_clock;
std::atomic<bool> s_streaming{ false };
std::atomic<qint64> s_streamed{ 0 };

qint64 residentKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

QByteArray junkChunk()
{
    QByteArray chunk;
    while (chunk.size() < 16 * 1024) {
        chunk += "*1*1*21##*#18*51*511*3*14*7*99##";
        chunk += "##########";
        chunk += QByteArray(700, 'z');
    }
    // Text that never ends: dropped by the driver up to the next frame end.
    chunk += QByteArray(6000, 'q');
    chunk += "##";
    return chunk;
}

// Lives on the gateway thread.
class Gateway : public QObject
{
public:
    Gateway()
    {
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection())
                accept(socket);
        });
        connect(&m_pump, &QTimer::timeout, this, [this] { pump(); });
        m_pump.start(5);
    }

    bool listen() { return m_server.listen(QHostAddress::LocalHost, 0); }
    quint16 port() const { return m_server.serverPort(); }

private:
    void accept(QTcpSocket *socket)
    {
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        auto *buffer = new QByteArray;
        auto *type = new QByteArray;
        connect(socket, &QObject::destroyed, this, [buffer, type] {
            delete buffer;
            delete type;
        });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer, type] {
            *buffer += socket->readAll();
            int end;
            while ((end = buffer->indexOf("##")) >= 0) {
                const QByteArray frame = buffer->left(end + 2);
                buffer->remove(0, end + 2);
                if (type->isEmpty()) {
                    *type = frame;
                    if (frame == "*99*1##")
                        m_monitor = socket;
                }
                socket->write("*#*1##");
            }
        });
        connect(socket, &QTcpSocket::bytesWritten, this, [this, socket] {
            if (socket == m_monitor)
                pump();
        });
        socket->write("*#*1##");
    }

    void pump()
    {
        if (!s_streaming || !m_monitor || m_monitor->state() != QAbstractSocket::ConnectedState)
            return;
        while (m_monitor->bytesToWrite() < 2 * m_chunk.size())
            s_streamed += m_monitor->write(m_chunk);
    }

    QTcpServer m_server;
    QPointer<QTcpSocket> m_monitor;
    QTimer m_pump;
    const QByteArray m_chunk = junkChunk();
};

class Commands : public Listener
{
public:
    explicit Commands(Driver *driver) : m_driver(driver) { driver->registerListener(this); }

    void authenticated(const Driver *, bool isMonitor) override
    {
        (isMonitor ? m_monitorUp : m_commandUp) = true;
    }

    void messageReceived(const Driver *, const Message &message, const Message &,
                         bool isMonitor) override
    {
        if (isMonitor || message.messageType() != QuorinEnums::MessageAck || m_sentAt < 0)
            return;
        m_latencies.push_back(s_clock.nsecsElapsed() - m_sentAt);
        m_sentAt = -1;
    }

    // Sends count commands, one every 2 ms (the next one once the previous is answered),
    // and returns their p99 latency in ms.
    double round(int count)
    {
        m_latencies.clear();
        QEventLoop loop;
        QTimer tick;
        int sent = 0;
        QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
            if (m_sentAt >= 0)
                return;
            if (sent == count) {
                loop.quit();
                return;
            }
            ++sent;
            m_sentAt = s_clock.nsecsElapsed();
            m_driver->sendMessage(Message(QStringLiteral("*1*%1*%2##").arg(sent % 2).arg(11 + sent % 80)));
        });
        tick.start(2);
        loop.exec();
        std::sort(m_latencies.begin(), m_latencies.end());
        const size_t n = m_latencies.size();
        return n ? double(m_latencies[std::min(n - 1, n * 99 / 100)]) / 1e6 : 0.0;
    }

    bool isUp() const { return m_monitorUp && m_commandUp; }

private:
    Driver *m_driver;
    std::vector<qint64> m_latencies;
    qint64 m_sentAt = -1;
    bool m_monitorUp = false;
    bool m_commandUp = false;
};

void spin(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    Kelvora::Log::Logger::initialize(Kelvora::Log::Logger::ModeSilent, QString());
    Kelvora::Log::Logger::setStandardErrorEnabled(false);
    const int count = argc > 1 ? std::max(50, atoi(argv[1])) : 500;
    const int rounds = 5;
    s_clock.start();

    QThread gatewayThread;
    gatewayThread.start();
    Gateway *gateway = nullptr;
    quint16 port = 0;
    {
        auto *anchor = new QObject;
        anchor->moveToThread(&gatewayThread);
        QMetaObject::invokeMethod(
                anchor,
                [&gateway, &port] {
                    gateway = new Gateway;
                    gateway->listen();
                    port = gateway->port();
                },
                Qt::BlockingQueuedConnection);
        anchor->deleteLater();
    }

    Driver driver;
    driver.setTcpConnection(QStringLiteral("127.0.0.1"), port, QString());
    Commands commands(&driver);
    driver.openMonitorConnection(true, false);
    driver.sendMessage(Message(QStringLiteral("*1*1*10##")));
    for (int i = 0; i < 500 && !commands.isUp(); ++i)
        spin(10);
    if (!commands.isUp()) {
        std::printf("goal missed: the driver did not connect\n");
        return 0;
    }
    spin(200);
    const qint64 startKb = residentKilobytes();
    qint64 peakKb = startKb;

    std::vector<double> floorP99s, streamP99s;
    for (int round = 0; round < rounds; ++round) {
        floorP99s.push_back(commands.round(count));
        s_streaming = true;
        spin(100);
        streamP99s.push_back(commands.round(count));
        peakKb = std::max(peakKb, residentKilobytes());
        s_streaming = false;
        spin(300);
    }
    // The stream has ended: give the driver a moment to drain what is on the way.
    spin(1000);
    const qint64 endKb = residentKilobytes();

    const double floorP99 = median(floorP99s);
    const double streamP99 = median(streamP99s);
    const double growth = startKb > 0 ? 100.0 * double(endKb - startKb) / double(startKb) : 0.0;
    std::printf("commands: %d per round, %d rounds; junk streamed: %.1f MB\n", count, rounds,
                double(s_streamed) / 1e6);
    std::printf("floor (no stream): p99 %.2f ms\n", floorP99);
    std::printf("under the stream:  p99 %.2f ms   (goal: at most 50 ms)\n", streamP99);
    std::printf("resident memory: start %lld kB, peak %lld kB, after the stream %lld kB "
                "(%+.1f %%; goal: within 10 %%)\n",
                startKb, peakKb, endKb, growth);
    const bool latencyMet = streamP99 <= 50.0;
    const bool memoryMet = growth <= 10.0;
    if (latencyMet && memoryMet)
        std::printf("goal met\n");
    else
        std::printf("goal missed: %s%s\n", latencyMet ? "" : "p99 latency above 50 ms ",
                    memoryMet ? "" : "memory not back within 10 %");

    driver.closeMonitorConnection();
    driver.closeActionConnection();
    QMetaObject::invokeMethod(gateway, [gateway] { delete gateway; }, Qt::BlockingQueuedConnection);
    gatewayThread.quit();
    gatewayThread.wait();
    return 0;
}
