#pragma once

// Test support: an HTTP/1.1 server on 127.0.0.1 that runs on threads of its own, apart from
// the event loops of the test, with blocking calls: one thread accepts, one serves each
// connection. It serves a repository folder; the answer to one path is its owner's, written
// on the connection by the owner's function (which may decline it: the path is then served
// as a file), so that nothing the test's threads do slows that answer down or speeds it up.

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace TestSupport {

class ThreadedHttpServer
{
public:
    // Answers the path's request on the connection; false leaves it to be served as a file.
    using Answer = std::function<bool(int connection)>;

    ThreadedHttpServer(const QString &root, const QString &path, Answer answer)
        : m_root(root)
        , m_path(path.toUtf8())
        , m_answer(std::move(answer))
    {
    }

    // Ends every blocking call of its threads (accepting, reading, sending) and waits for
    // them: once it returns, no answer runs any more.
    ~ThreadedHttpServer()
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

    ThreadedHttpServer(const ThreadedHttpServer &) = delete;
    ThreadedHttpServer &operator=(const ThreadedHttpServer &) = delete;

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
    bool isStopping() const { return m_stopping; }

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
        if (path == m_path && m_answer(connection))
            return;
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
    const QByteArray m_path;
    const Answer m_answer;
    int m_listener = -1;
    quint16 m_port = 0;
    std::atomic<bool> m_stopping {false};
    std::thread m_acceptor;
    std::mutex m_mutex;
    std::vector<int> m_connections; // closed only when the server ends
    std::vector<std::thread> m_workers;
};

} // namespace TestSupport
