#pragma once

// Test support: an HTTP/1.1 server on 127.0.0.1 that runs on threads of its own, apart from
// the event loops of the test (ThreadedHttpServer), and serves a repository folder; one path
// of it answers with a chunked stream without end, written with blocking sends as fast as
// the connection takes it. Since nothing the test's threads do slows that stream, it shows
// whether a client that gives the transfer up really stops reading: the server notes when
// the connection is closed.

#include "ThreadedHttpServer.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

namespace TestSupport {

class FloodingHttpServer
{
public:
    FloodingHttpServer(const QString &root, const QString &endlessPath)
        : m_server(std::make_unique<ThreadedHttpServer>(root, endlessPath,
                  [this](int connection) { return flood(connection); }))
    {
    }

    // The server's threads end first, before what they note.
    ~FloodingHttpServer() { m_server.reset(); }

    FloodingHttpServer(const FloodingHttpServer &) = delete;
    FloodingHttpServer &operator=(const FloodingHttpServer &) = delete;

    bool listen() { return m_server->listen(); }
    QString baseUrl() const { return m_server->baseUrl(); }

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
    // The first request of the path gets the stream, any later one the file.
    bool flood(int connection)
    {
        if (m_openedAt >= 0)
            return false;
        while (m_held && !m_server->isStopping())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        m_openedAt = QDateTime::currentMSecsSinceEpoch();
        const QByteArray block(64 * 1024, 'x');
        const QByteArray chunk = QByteArray::number(block.size(), 16) + "\r\n" + block + "\r\n";
        bool open = ThreadedHttpServer::sendAll(connection,
                "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\n"
                "Transfer-Encoding: chunked\r\nConnection: close\r\n\r\n");
        while (open && !m_server->isStopping()) {
            open = ThreadedHttpServer::sendAll(connection, chunk);
            if (open)
                m_streamed += chunk.size();
        }
        m_closedAt = QDateTime::currentMSecsSinceEpoch();
        return true;
    }

    std::atomic<bool> m_held {false};
    std::atomic<qint64> m_openedAt {-1};
    std::atomic<qint64> m_closedAt {-1};
    std::atomic<qint64> m_streamed {0};
    std::unique_ptr<ThreadedHttpServer> m_server;
};

} // namespace TestSupport
