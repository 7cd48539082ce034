#pragma once

// Test support: an HTTP/1.1 server on 127.0.0.1 that runs on threads of its own, apart from
// the event loops of the test (ThreadedHttpServer), and serves a repository folder; one path
// of it is answered a byte at a time, one every interval, with the bytes it is given, after
// which it sends nothing more and holds the connection open until the client closes it.
// It notes when each byte went out, on the steady clock (now()), so that a test can tell
// the silences that the client really met.

#include "ThreadedHttpServer.h"

#include <QByteArray>
#include <QString>

#include <sys/socket.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

namespace TestSupport {

class TricklingHttpServer
{
public:
    TricklingHttpServer(const QString &root, const QString &path, const QByteArray &answer,
            int intervalMs)
        : m_answer(answer)
        , m_interval(intervalMs)
        , m_server(std::make_unique<ThreadedHttpServer>(root, path,
                  [this](int connection) { return trickle(connection); }))
    {
    }

    // The server's threads end first, before what they note.
    ~TricklingHttpServer() { m_server.reset(); }

    TricklingHttpServer(const TricklingHttpServer &) = delete;
    TricklingHttpServer &operator=(const TricklingHttpServer &) = delete;

    bool listen() { return m_server->listen(); }
    QString baseUrl() const { return m_server->baseUrl(); }

    // ms on the steady clock, as now() tells them
    static qint64 now()
    {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                std::chrono::steady_clock::now().time_since_epoch())
                .count();
    }

    // The bytes of the answer sent so far; when the last of them went out (-1 before the
    // first); the longest time between two of them, from the first on; when the client
    // closed the connection (-1 while it is open).
    int sentBytes() const { return m_sent; }
    qint64 lastSentAt() const { return m_lastSentAt; }
    qint64 longestGap() const { return m_longestGap; }
    qint64 closedAt() const { return m_closedAt; }

private:
    bool trickle(int connection)
    {
        for (int i = 0; i < m_answer.size() && !m_server->isStopping(); ++i) {
            if (i > 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(m_interval));
            if (::send(connection, m_answer.constData() + i, 1, MSG_NOSIGNAL) != 1)
                break;
            const qint64 sentAt = now();
            if (m_lastSentAt >= 0 && sentAt - m_lastSentAt > m_longestGap)
                m_longestGap = sentAt - m_lastSentAt;
            m_lastSentAt = sentAt;
            ++m_sent;
        }
        // Then silence, until the client closes (or the server ends).
        char byte = 0;
        while (::recv(connection, &byte, 1, 0) > 0) {
        }
        m_closedAt = now();
        return true;
    }

    const QByteArray m_answer;
    const int m_interval;
    std::atomic<int> m_sent {0};
    std::atomic<qint64> m_lastSentAt {-1};
    std::atomic<qint64> m_longestGap {0};
    std::atomic<qint64> m_closedAt {-1};
    std::unique_ptr<ThreadedHttpServer> m_server;
};

} // namespace TestSupport
