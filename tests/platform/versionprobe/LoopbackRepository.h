#pragma once

// Test support shared by the update-check tests: a small HTTP/1.1 server on 127.0.0.1 that
// serves a repository folder, with per-path misbehaviour, and helpers that build such a
// folder.

#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

#include <memory>

namespace TestSupport {

class LoopbackHttpServer
{
public:
    struct Behaviour
    {
        int status = 200; // other than 200: that status with a short body
        qint64 sendOnly = -1; // body bytes to send before closing (or stalling)
        bool stall = false; // keep the connection open without sending more
        QByteArray location; // with a 3xx status
        bool endless = false; // after the head, bytes without end, as fast as they are taken
        int dripInterval = 0; // > 0: after the head, one byte every this many ms, without end
        QByteArray errorBody; // with a status other than 200: the body instead of a short one
        // "user:password" that a request must present in Basic form; until it does, it is
        // answered 401 with a Basic challenge
        QByteArray credentials;
    };

    explicit LoopbackHttpServer(const QString &root)
        : m_root(root)
    {
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this]() {
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                socket->setParent(&m_server);
                auto buffer = std::make_shared<QByteArray>();
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer]() {
                    buffer->append(socket->readAll());
                    if (buffer->contains("\r\n\r\n") && !socket->property("answered").toBool()) {
                        socket->setProperty("answered", true);
                        answer(socket, *buffer);
                    }
                });
                QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }

    bool listen() { return m_server.listen(QHostAddress::LocalHost, 0); }
    QString baseUrl() const
    {
        return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort());
    }
    void setBehaviour(const QString &path, const Behaviour &behaviour)
    {
        m_behaviours.insert(path, behaviour);
    }
    QStringList requests() const { return m_requests; }
    // The Authorization of every request (empty where it had none).
    QList<QByteArray> authorizations() const { return m_authorizations; }
    // Body bytes written so far by endless and dripping answers, and how many such
    // answers still have their connection.
    qint64 streamedBytes() const { return *m_streamed; }
    int openStreams() const
    {
        int count = 0;
        for (const QPointer<QTcpSocket> &socket : m_streams)
            count += socket && socket->state() == QAbstractSocket::ConnectedState ? 1 : 0;
        return count;
    }

private:
    void answer(QTcpSocket *socket, const QByteArray &request)
    {
        const QList<QByteArray> words = request.left(request.indexOf("\r\n")).split(' ');
        const QString path = words.size() >= 2 ? QUrl::fromPercentEncoding(words.at(1)) : QString();
        m_requests.append(path);
        Behaviour behaviour = m_behaviours.value(path);
        QByteArray authorization;
        for (const QByteArray &line : request.left(request.indexOf("\r\n\r\n")).split('\n')) {
            if (line.toLower().startsWith("authorization:"))
                authorization = line.mid(int(qstrlen("authorization:"))).trimmed();
        }
        m_authorizations.append(authorization);
        QByteArray head;
        QByteArray body;
        QFile file(m_root + path);
        if (!behaviour.credentials.isEmpty()
                && authorization != "Basic " + behaviour.credentials.toBase64()) {
            body = "who are you?";
            head = "HTTP/1.1 401 Unauthorized\r\nWWW-Authenticate: Basic realm=\"updates\"\r\n";
            behaviour = Behaviour();
        } else if (behaviour.status != 200) {
            body = behaviour.errorBody.isNull() ? "status " + QByteArray::number(behaviour.status)
                                                : behaviour.errorBody;
            head = "HTTP/1.1 " + QByteArray::number(behaviour.status) + " Test\r\n";
            if (!behaviour.location.isEmpty())
                head += "Location: " + behaviour.location + "\r\n";
        } else if (path.contains(QLatin1String("..")) || !file.open(QIODevice::ReadOnly)) {
            body = "not found";
            head = "HTTP/1.1 404 Not Found\r\n";
        } else {
            body = file.readAll();
            head = "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\n";
        }
        if (behaviour.endless || behaviour.dripInterval > 0) {
            socket->write(head + "Connection: close\r\n\r\n");
            m_streams.append(socket);
            auto streamed = m_streamed;
            if (behaviour.endless) {
                const QByteArray chunk(64 * 1024, 'x');
                auto more = [socket, chunk, streamed]() {
                    while (socket->state() == QAbstractSocket::ConnectedState
                           && socket->bytesToWrite() < 2 * chunk.size())
                        *streamed += socket->write(chunk);
                };
                QObject::connect(socket, &QTcpSocket::bytesWritten, socket, more);
                more();
            } else {
                auto *timer = new QTimer(socket);
                QObject::connect(timer, &QTimer::timeout, socket, [socket, streamed]() {
                    if (socket->state() == QAbstractSocket::ConnectedState)
                        *streamed += socket->write("x");
                });
                timer->start(behaviour.dripInterval);
            }
            return;
        }
        head += "Content-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n";
        socket->write(head);
        socket->write(behaviour.sendOnly >= 0 ? body.left(behaviour.sendOnly) : body);
        if (!behaviour.stall)
            socket->disconnectFromHost();
    }

    QTcpServer m_server;
    QString m_root;
    QHash<QString, Behaviour> m_behaviours;
    QStringList m_requests;
    QList<QByteArray> m_authorizations;
    QList<QPointer<QTcpSocket>> m_streams;
    std::shared_ptr<qint64> m_streamed = std::make_shared<qint64>(0);
};

// The proxy settings of the environment, which libcurl reads; a test that is not about
// proxies runs without any, whatever the machine has.
inline const QList<QByteArray> &proxyVariables()
{
    static const QList<QByteArray> names {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY",
            "all_proxy", "ALL_PROXY", "no_proxy", "NO_PROXY"};
    return names;
}

inline void clearProxyEnvironment()
{
    for (const QByteArray &name : proxyVariables())
        qunsetenv(name.constData());
}

// A kit as the check file describes it.
struct TestKit
{
    QString version = QStringLiteral("2.0.94");
    int stage = 0;
    int os = 3;
    int architecture = 2;
    int packageType = 3;
    QString fileName = QStringLiteral("sentrel-2.0.94-amd64.deb");
    qint64 size = -1; // -1: the real size of the contents
    QByteArray sha256; // empty: the real SHA-256 of the contents
    bool needsLatestFirmware = false;
    QByteArray contents;
};

inline QByteArray kitContents(int size, char seed)
{
    QByteArray bytes(size, Qt::Uninitialized);
    quint32 state = quint32(seed) * 2654435761u + 1;
    for (int i = 0; i < size; ++i) {
        state = state * 1664525u + 1013904223u;
        bytes[i] = char(state >> 24);
    }
    return bytes;
}

inline QByteArray kitElement(const TestKit &kit)
{
    const QStringList parts = kit.version.split(QLatin1Char('.'));
    const QByteArray sha = kit.sha256.isEmpty()
            ? QCryptographicHash::hash(kit.contents, QCryptographicHash::Sha256).toHex()
            : kit.sha256;
    const qint64 size = kit.size >= 0 ? kit.size : kit.contents.size();
    return "  <KIT>\n    <VERSION><V>" + parts.value(0).toUtf8() + "</V><R>" + parts.value(1).toUtf8()
            + "</R><B>" + parts.value(2).toUtf8() + "</B></VERSION>\n    <STAGE>"
            + QByteArray::number(kit.stage) + "</STAGE><OS>" + QByteArray::number(kit.os)
            + "</OS><ARCHITECTURE>" + QByteArray::number(kit.architecture)
            + "</ARCHITECTURE><PACKAGE_TYPE>" + QByteArray::number(kit.packageType)
            + "</PACKAGE_TYPE>\n    <FILE_NAME>" + kit.fileName.toHtmlEscaped().toUtf8()
            + "</FILE_NAME><SIZE>" + QByteArray::number(size) + "</SIZE>\n    <SHA256>" + sha
            + "</SHA256><NEEDS_LATEST_FIRMWARE>" + (kit.needsLatestFirmware ? "1" : "0")
            + "</NEEDS_LATEST_FIRMWARE>\n  </KIT>\n";
}

inline QByteArray checkFileText(const QString &softwareName, const QList<TestKit> &kits)
{
    QByteArray text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<CHECK FORMAT=\"1\">\n"
                      "  <SOFTWARE_FRIENDLY_NAME>"
            + softwareName.toHtmlEscaped().toUtf8() + "</SOFTWARE_FRIENDLY_NAME>\n";
    for (const TestKit &kit : kits)
        text += kitElement(kit);
    return text + "</CHECK>\n";
}

inline bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// Fills <root>/<softwareName>/ with check.xml (unless checkFile is null, which leaves it
// out) and the contents of every kit whose file name is plain.
inline bool writeRepository(const QString &root, const QString &softwareName,
        const QList<TestKit> &kits, const QByteArray &checkFile)
{
    const QString folder = root + QLatin1Char('/') + softwareName;
    QDir(folder).removeRecursively();
    if (!QDir().mkpath(folder))
        return false;
    if (!checkFile.isNull() && !writeFile(folder + QLatin1String("/check.xml"), checkFile))
        return false;
    for (const TestKit &kit : kits) {
        if (!kit.fileName.contains(QLatin1Char('/')) && !kit.contents.isNull()
                && !writeFile(folder + QLatin1Char('/') + kit.fileName, kit.contents))
            return false;
    }
    return true;
}

// Every entry of a folder, hidden ones included.
inline QStringList folderEntries(const QString &folder)
{
    QStringList entries = QDir(folder).entryList(
            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    return entries;
}

} // namespace TestSupport
