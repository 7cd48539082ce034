#pragma once

// Test support: an HTTP proxy on 127.0.0.1 that notes the first line of every request it is
// asked. It forwards an absolute-form request ("GET http://127.0.0.1:port/path HTTP/1.1")
// to that server and relays the answer, and tunnels a CONNECT; as many proxies do, it can
// be told to tunnel only to port 443 (any other CONNECT is refused with 403). It reaches
// 127.0.0.1 only: a request for any other host is answered 502.

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

#include <memory>

namespace TestSupport {

class LoopbackProxy
{
public:
    explicit LoopbackProxy(bool tunnelsOnlyTo443 = false)
        : m_tunnelsOnlyTo443(tunnelsOnlyTo443)
    {
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this]() {
            while (QTcpSocket *client = m_server.nextPendingConnection()) {
                client->setParent(&m_server);
                auto head = std::make_shared<QByteArray>();
                auto upstream = std::make_shared<QPointer<QTcpSocket>>();
                QObject::connect(client, &QTcpSocket::readyRead, client, [this, client, head, upstream]() {
                    if (*upstream) { // a tunnel or a forwarded request: relay
                        (*upstream)->write(client->readAll());
                        return;
                    }
                    *head += client->readAll();
                    if (!head->contains("\r\n\r\n"))
                        return;
                    serve(client, *head, upstream.get());
                });
                QObject::connect(client, &QTcpSocket::disconnected, client, [client, upstream]() {
                    if (*upstream)
                        (*upstream)->disconnectFromHost();
                    client->deleteLater();
                });
            }
        });
    }

    bool listen() { return m_server.listen(QHostAddress::LocalHost, 0); }
    QString url() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()); }
    // The first line of every request, in the order they came.
    QStringList requests() const { return m_requests; }

private:
    void serve(QTcpSocket *client, const QByteArray &head, QPointer<QTcpSocket> *upstream)
    {
        const QByteArray requestLine = head.left(head.indexOf("\r\n"));
        m_requests.append(QString::fromLatin1(requestLine));
        const QList<QByteArray> words = requestLine.split(' ');
        if (words.size() != 3) {
            refuse(client, "400 Bad Request");
            return;
        }
        QString host;
        int port = -1;
        QByteArray forwarded;
        const bool tunnel = words.at(0) == "CONNECT";
        if (tunnel) {
            const QList<QByteArray> authority = words.at(1).split(':');
            host = QString::fromLatin1(authority.value(0));
            port = authority.value(1).toInt();
            if (m_tunnelsOnlyTo443 && port != 443) {
                refuse(client, "403 Forbidden");
                return;
            }
        } else {
            const QUrl target = QUrl::fromEncoded(words.at(1));
            host = target.host();
            port = target.port(80);
            if (target.scheme() != QLatin1String("http")) {
                refuse(client, "400 Bad Request");
                return;
            }
            // the request in origin form, as the server expects it; the rest as it came
            forwarded = words.at(0) + ' ' + target.path(QUrl::FullyEncoded).toLatin1()
                    + (target.hasQuery() ? '?' + target.query(QUrl::FullyEncoded).toLatin1() : QByteArray())
                    + ' ' + words.at(2) + head.mid(requestLine.size());
        }
        if (host != QLatin1String("127.0.0.1") || port <= 0) {
            refuse(client, "502 Bad Gateway");
            return;
        }
        auto *server = new QTcpSocket(client);
        *upstream = server;
        QObject::connect(server, &QTcpSocket::connected, client, [client, server, tunnel, forwarded]() {
            if (tunnel)
                client->write("HTTP/1.1 200 Connection established\r\n\r\n");
            else
                server->write(forwarded);
            const QByteArray early = client->readAll(); // what came after the head
            if (!early.isEmpty())
                server->write(early);
        });
        QObject::connect(server, &QTcpSocket::readyRead, client,
                [client, server]() { client->write(server->readAll()); });
        QObject::connect(server, &QTcpSocket::disconnected, client,
                [client]() { client->disconnectFromHost(); });
        QObject::connect(server, &QTcpSocket::errorOccurred, client, [client, server]() {
            if (server->state() != QAbstractSocket::ConnectedState)
                client->disconnectFromHost();
        });
        server->connectToHost(QHostAddress::LocalHost, quint16(port));
    }

    static void refuse(QTcpSocket *client, const QByteArray &status)
    {
        client->write("HTTP/1.1 " + status + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        client->disconnectFromHost();
    }

    QTcpServer m_server;
    const bool m_tunnelsOnlyTo443;
    QStringList m_requests;
};

} // namespace TestSupport
