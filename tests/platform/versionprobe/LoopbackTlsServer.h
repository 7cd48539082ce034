#pragma once

// Test support: an HTTPS server on 127.0.0.1 with a self-signed certificate (for 127.0.0.1
// and localhost), which no system's store holds. It answers every request with the same
// bytes and counts the requests that reached it through a completed handshake.

#include <QByteArray>
#include <QHostAddress>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>

#include <memory>

namespace TestSupport {

class LoopbackTlsServer
{
public:
    explicit LoopbackTlsServer(const QByteArray &answer)
        : m_answer(answer)
    {
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        configuration.setLocalCertificate(certificate());
        configuration.setPrivateKey(QSslKey(privateKey(), QSsl::Ec));
        configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
        m_server.setSslConfiguration(configuration);
        QObject::connect(&m_server, &QSslServer::pendingConnectionAvailable, &m_server, [this]() {
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                auto request = std::make_shared<QByteArray>();
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, request]() {
                    const bool told = request->contains("\r\n\r\n");
                    *request += socket->readAll();
                    if (told || !request->contains("\r\n\r\n"))
                        return;
                    ++m_requests;
                    socket->write(m_answer);
                    socket->disconnectFromHost();
                });
                QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }

    bool listen() { return m_server.listen(QHostAddress::LocalHost, 0); }
    quint16 port() const { return m_server.serverPort(); }
    int requests() const { return m_requests; }

    static QSslCertificate certificate() { return QSslCertificate(certificatePem()); }

private:
    static QByteArray certificatePem()
    {
        return
        "-----BEGIN CERTIFICATE-----\n"
        "MIIBnDCCAUGgAwIBAgIUOBq8d8OTjLoV99Mh59UygaFEYCUwCgYIKoZIzj0EAwIw\n"
        "FDESMBAGA1UEAwwJMTI3LjAuMC4xMCAXDTI2MTIyNTE5NDA1MVoYDzIxMjYxMjAx\n"
        "MTk0MDUxWjAUMRIwEAYDVQQDDAkxMjcuMC4wLjEwWTATBgcqhkjOPQIBBggqhkjO\n"
        "PQMBBwNCAATv4IVa+EkydUIKltJKdTBdUqMcT/UEnH8gvMh36GU+LmgRhrrSDluh\n"
        "pfDJkSeRyB4UwPXzozi/+pvwCIOzOiG6o28wbTAdBgNVHQ4EFgQUmxdwPEqShPeY\n"
        "k64wzkP7AHS08HYwHwYDVR0jBBgwFoAUmxdwPEqShPeYk64wzkP7AHS08HYwDwYD\n"
        "VR0TAQH/BAUwAwEB/zAaBgNVHREEEzARhwR/AAABgglsb2NhbGhvc3QwCgYIKoZI\n"
        "zj0EAwIDSQAwRgIhAIxQYPMjrx02QmekBTVsx51HFEYBEKLNFqtRp0fKzNf2AiEA\n"
        "78a/0Fpl9VfAaCRsbdbn2Bw029JzsfGDYX/RD/alj80=\n"
        "-----END CERTIFICATE-----\n";
    }
    static QByteArray privateKey()
    {
        return
        "-----BEGIN PRIVATE KEY-----\n"
        "MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQgkKqfrSPXkL82KQ/9\n"
        "N5Fpu/558eQ/HlHdVrcXZLWrK7yhRANCAATv4IVa+EkydUIKltJKdTBdUqMcT/UE\n"
        "nH8gvMh36GU+LmgRhrrSDluhpfDJkSeRyB4UwPXzozi/+pvwCIOzOiG6\n"
        "-----END PRIVATE KEY-----\n";
    }

    QSslServer m_server;
    const QByteArray m_answer;
    int m_requests = 0;
};

} // namespace TestSupport
