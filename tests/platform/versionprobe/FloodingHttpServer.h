#pragma once

// Test support: an HTTP/1.1 server on 127.0.0.1 that runs on threads of its own, apart from
// the event loops of the test, and serves a repository folder; one path of it answers with
// a chunked stream without end, written with blocking sends as fast as the connection
// takes it. Since nothing the test's threads do slows that stream, it shows whether a
// client that gives the transfer up really stops reading: the server notes when the
// connection is closed.

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QString>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

namespace TestSupport {

class FloodingHttpServer
{
public:
    FloodingHttpServer(const QString &root, const QString &endlessPath)
        : m_root(root)
        , m_endlessPath(endlessPath.toUtf8())
    {
    }

    ~FloodingHttpServer()
    {
        m_stopping = true;
        if (m_listener >= 0)
            ::shutdown(m_listener, SHUT_RDWR); // ends the blocking accept
        if (m_acceptor.joinable())
            m_acceptor.join();
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            for (int connection : m_connections)
                ::shutdown(connection, SHUT_RDWR); // ends blocking reads and sends
        }
        for (std::thread &worker : m_workers)
            worker.join();
        for (int connection : m_connections)
            ::close(connection);
        if (m_listener >= 0)
            ::close(m_listener);
    }

    FloodingHttpServer(const FloodingHttpServer &) = delete;
    FloodingHttpServer &operator=(const FloodingHttpServer &) = delete;

    bool listen()
    {
        m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (m_listener < 0)
            return false;
        sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (::bind(m_listener, reinterpret_cast<sockaddr *>(&address), length) != 0
                || ::listen(m_listener, 8) != 0
                || ::getsockname(m_listener, reinterpret_cast<sockaddr *>(&address), &length) != 0)
            return false;
        m_port = ntohs(address.sin_port);
        m_acceptor = std::thread([this]() { acceptLoop(); });
        return true;
    }

    QString baseUrl() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_port); }

    // When the endless answer began and when its connection was closed, in ms since the
    // epoch; -1 until then. The bytes it has sent so far.
    qint64 streamOpenedAt() const { return m_openedAt; }
    // Held, the endless answer waits after its request until the stream is released, so
    // that a test can look at the client before the first byte comes.
    void holdStream() { m_held = true; }
    void releaseStream() { m_held = false; }
    qint64 streamClosedAt() const { return m_closedAt; }
    qint64 streamedBytes() const { return m_streamed; }

private:
    void acceptLoop()
    {
        while (!m_stopping) {
            const int connection = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (connection < 0) {
                if (m_stopping || errno != EINTR)
                    return;
                continue;
            }
            std::lock_guard<std::mutex> lock(m_mutex);
            m_connections.push_back(connection);
            m_workers.emplace_back([this, connection]() { serve(connection); });
        }
    }

    static bool sendAll(int connection, const QByteArray &bytes)
    {
        qint64 sent = 0;
        while (sent < bytes.size()) {
            const ssize_t n = ::send(connection, bytes.constData() + sent,
                    size_t(bytes.size() - sent), MSG_NOSIGNAL);
            if (n <= 0)
                return false;
            sent += n;
        }
        return true;
    }

    void serve(int connection)
    {
        QByteArray request;
        char buffer[4096];
        while (!request.contains("\r\n\r\n")) {
            const ssize_t n = ::recv(connection, buffer, sizeof buffer, 0);
            if (n <= 0)
                return;
            request.append(buffer, int(n));
        }
        const QList<QByteArray> words = request.left(request.indexOf("\r\n")).split(' ');
        const QByteArray path = words.value(1);
        if (path == m_endlessPath && m_openedAt < 0) {
            while (m_held && !m_stopping)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            m_openedAt = QDateTime::currentMSecsSinceEpoch();
            const QByteArray block(64 * 1024, 'x');
            const QByteArray chunk = QByteArray::number(block.size(), 16) + "\r\n" + block + "\r\n";
            bool open = sendAll(connection,
                    "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\n"
                    "Transfer-Encoding: chunked\r\nConnection: close\r\n\r\n");
            while (open && !m_stopping) {
                open = sendAll(connection, chunk);
                if (open)
                    m_streamed += chunk.size();
            }
            m_closedAt = QDateTime::currentMSecsSinceEpoch();
            return;
        }
        QFile file(m_root + QString::fromUtf8(path));
        QByteArray body;
        QByteArray status = "404 Not Found";
        if (!path.contains("..") && file.open(QIODevice::ReadOnly)) {
            body = file.readAll();
            status = "200 OK";
        }
        sendAll(connection, "HTTP/1.1 " + status + "\r\nContent-Length: "
                        + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
        ::shutdown(connection, SHUT_WR);
    }

    const QString m_root;
    const QByteArray m_endlessPath;
    int m_listener = -1;
    quint16 m_port = 0;
    std::atomic<bool> m_stopping {false};
    std::atomic<bool> m_held {false};
    std::atomic<qint64> m_openedAt {-1};
    std::atomic<qint64> m_closedAt {-1};
    std::atomic<qint64> m_streamed {0};
    std::thread m_acceptor;
    std::mutex m_mutex;
    std::vector<int> m_connections; // closed only when the server ends
    std::vector<std::thread> m_workers;
};

} // namespace TestSupport
