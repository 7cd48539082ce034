#pragma once

#include <QtGlobal>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

/*
 * A port on 127.0.0.1 that refuses every connection and that nothing else on the
 * machine can take while this object lives: a socket bound to it that never listens.
 * A port closed after listening is free for any other program at once, so a test that
 * counts on a refusal would sometimes reach a stranger instead. Port 0 lets the system
 * choose the port.
 */
class ClosedPort
{
public:
    explicit ClosedPort(quint16 port = 0)
    {
        m_descriptor = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (m_descriptor < 0)
            return;
        sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(port);
        socklen_t length = sizeof address;
        if (::bind(m_descriptor, reinterpret_cast<sockaddr *>(&address), length) != 0
            || ::getsockname(m_descriptor, reinterpret_cast<sockaddr *>(&address), &length) != 0) {
            ::close(m_descriptor);
            m_descriptor = -1;
            return;
        }
        m_port = ntohs(address.sin_port);
    }

    ~ClosedPort()
    {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
    }

    ClosedPort(const ClosedPort &) = delete;
    ClosedPort &operator=(const ClosedPort &) = delete;

    bool isValid() const { return m_descriptor >= 0; }
    quint16 port() const { return m_port; }

private:
    int m_descriptor = -1;
    quint16 m_port = 0;
};
