#include "SingleInstanceApplication.h"

#include "HandOverMessage_p.h"
#include "PathProvider.h"
#include "log/Logger.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QPointer>
#include <QThread>

#include <memory>

namespace Kelvora {
namespace Utilities {

namespace {

using Kelvora::Log::Logger;

const char ACKNOWLEDGE = 'A';
const int CONNECT_ATTEMPTS = 50;
const int CONNECT_TIMEOUT_MS = 200;
const int RETRY_PAUSE_MS = 100;
// A running instance that is busy (loading a large project, a loaded machine) still gets the
// request: the later start waits this long for the acknowledgement before giving up.
const int ACKNOWLEDGE_TIMEOUT_MS = 30000;
// Unix socket paths are limited to about 107 bytes.
const int MAX_SOCKET_PATH = 100;

// A file name made from the key: its readable characters and a hash of the whole key.
QString fileBaseName(const QString &key)
{
    QString readable;
    for (QChar c : key) {
        if (c.isLetterOrNumber() && c.unicode() < 128)
            readable += c;
        else if (c == QLatin1Char('.') || c == QLatin1Char('-') || c == QLatin1Char('_'))
            readable += c;
        else
            readable += QLatin1Char('_');
    }
    const QByteArray hash =
            QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha1).toHex().left(12);
    return readable.left(40) + QLatin1Char('-') + QString::fromLatin1(hash);
}

QString ensuredRuntimePath()
{
    const QString folder = PathProvider::runtimePath();
    QDir().mkpath(folder);
    return folder;
}

} // namespace

SingleInstanceApplication::SingleInstanceApplication(int &argc, char **argv, const QString &key)
    : QApplication(argc, argv), m_key(key), m_serverName(serverNameForKey(key))
{
    // The running instance may still be starting (it holds the lock before it listens)
    // or be ending (it stops listening before it drops the lock): retry, and take over
    // when the lock comes free.
    for (int attempt = 0; attempt < CONNECT_ATTEMPTS; ++attempt) {
        const Lock lock = becomePrimary();
        if (lock == LockTaken)
            return;
        if (lock == LockUnavailable) {
            // Better two instances than none: this start runs on its own.
            Logger(Logger::SeverityError)
                    << "SingleInstanceApplication: cannot use the lock file"
                    << lockFileNameForKey(m_key) << "- running without single-instance check";
            return;
        }
        const HandOver result = sendArguments(arguments());
        if (result == HandOverDelivered) {
            m_isRunning = true;
            m_delivered = true;
            return;
        }
        if (result == HandOverFailed)
            break;
        QThread::msleep(RETRY_PAUSE_MS);
    }
    m_isRunning = true;
    Logger(Logger::SeverityWarning) << "SingleInstanceApplication: another instance holds" << m_key
                                    << "but did not take the arguments";
}

SingleInstanceApplication::~SingleInstanceApplication()
{
    if (m_server)
        m_server->close();
    delete m_server;
    if (m_lockFile)
        m_lockFile->unlock();
    delete m_lockFile;
}

bool SingleInstanceApplication::isRunning() const
{
    return m_isRunning;
}

bool SingleInstanceApplication::argumentsDelivered() const
{
    return m_delivered;
}

qint64 SingleInstanceApplication::runningInstancePid() const
{
    if (!m_isRunning)
        return QCoreApplication::applicationPid();
    qint64 pid = 0;
    QString hostName;
    QString application;
    if (!QLockFile(lockFileNameForKey(m_key)).getLockInfo(&pid, &hostName, &application))
        return 0;
    return pid;
}

QString SingleInstanceApplication::requestWorkingDirectory() const
{
    return m_requestWorkingDirectory;
}

void SingleInstanceApplication::releaseKey()
{
    if (m_keyReleased || m_isRunning)
        return;
    m_keyReleased = true;
    if (m_server) {
        // Stops listening and removes the socket; connections that wait for an answer
        // are closed with the server.
        m_server->close();
        m_server->deleteLater();
        m_server = nullptr;
    }
    if (m_lockFile) {
        m_lockFile->unlock();
        delete m_lockFile;
        m_lockFile = nullptr;
    }
}

QString SingleInstanceApplication::key() const
{
    return m_key;
}

QString SingleInstanceApplication::serverName() const
{
    return m_serverName;
}

QString SingleInstanceApplication::serverNameForKey(const QString &key)
{
    const QString base = fileBaseName(key);
    const QString full = ensuredRuntimePath() + QLatin1Char('/') + base + QStringLiteral(".socket");
    if (full.toLocal8Bit().size() <= MAX_SOCKET_PATH)
        return full;
    // Too long for a socket path: a plain name, which Qt places in the temporary folder.
    // It is made from the whole path, so that instances of other runtime folders (other
    // homes, other users) never meet there: the key alone would let one take over the
    // socket of another, which would then get its later starts.
    const QByteArray hash =
            QCryptographicHash::hash(full.toUtf8(), QCryptographicHash::Sha1).toHex().left(20);
    return QStringLiteral("sentrel-") + QString::fromLatin1(hash);
}

QString SingleInstanceApplication::lockFileNameForKey(const QString &key)
{
    return ensuredRuntimePath() + QLatin1Char('/') + fileBaseName(key) + QStringLiteral(".lock");
}

SingleInstanceApplication::Lock SingleInstanceApplication::becomePrimary()
{
    auto lock = std::make_unique<QLockFile>(lockFileNameForKey(m_key));
    // Never stale by age: the lock of a running instance is as old as the instance.
    // QLockFile still takes over a lock whose process has gone.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0))
        return lock->error() == QLockFile::LockFailedError ? LockHeldByOther : LockUnavailable;
    m_lockFile = lock.release();

    // Whatever socket exists now was left by an instance that has gone.
    QLocalServer::removeServer(m_serverName);
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this,
            &SingleInstanceApplication::onNewConnection);
    if (!m_server->listen(m_serverName))
        Logger(Logger::SeverityError) << "SingleInstanceApplication: cannot listen on"
                                      << m_serverName << ":" << m_server->errorString();
    return LockTaken;
}

SingleInstanceApplication::HandOver SingleInstanceApplication::sendArguments(const QStringList &arguments)
{
    const QByteArray payload = HandOverMessage::encode(arguments, QDir::currentPath());

    QLocalSocket socket;
    socket.connectToServer(m_serverName);
    if (!socket.waitForConnected(CONNECT_TIMEOUT_MS))
        return HandOverNoServer;
    // Closed without an answer: the instance gave the key up meanwhile (it is ending), and
    // the lock comes free. A time-out is a failure.
    const auto closedOrFailed = [&socket]() {
        return socket.state() == QLocalSocket::UnconnectedState ? HandOverNoServer : HandOverFailed;
    };
    socket.write(payload);
    if (!socket.waitForBytesWritten(ACKNOWLEDGE_TIMEOUT_MS))
        return closedOrFailed();
    while (socket.bytesAvailable() < 1) {
        // (an answer that came with the close is read below)
        if (!socket.waitForReadyRead(ACKNOWLEDGE_TIMEOUT_MS) && socket.bytesAvailable() < 1)
            return closedOrFailed();
    }
    char reply = 0;
    socket.getChar(&reply);
    socket.disconnectFromServer();
    return reply == ACKNOWLEDGE ? HandOverDelivered : HandOverFailed;
}

void SingleInstanceApplication::onNewConnection()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        auto received = std::make_shared<QByteArray>();
        connect(socket, &QLocalSocket::readyRead, this, [this, socket, received]() {
            received->append(socket->readAll());
            QStringList arguments;
            QString workingDirectory;
            const HandOverMessage::Result result =
                    HandOverMessage::decode(*received, &arguments, &workingDirectory);
            if (result == HandOverMessage::Incomplete)
                return;
            if (m_keyReleased) {
                // Not taken: the later start tries again and runs on its own.
                socket->abort();
                return;
            }
            received->clear();
            if (result == HandOverMessage::Malformed) {
                Logger(Logger::SeverityWarning)
                        << "SingleInstanceApplication: ignoring a malformed start request";
                socket->abort();
                return;
            }
            // Handed over from the event loop, once this slot has returned: a receiver that
            // asks a question runs a nested event loop, in which the later start ends, the
            // socket disconnects and is deleted. Emitted from here, the socket's own code
            // would then go on with a deleted object when the slot returns.
            // The later start is told its request was taken only there: where this instance
            // gave the key up meanwhile, it is closed unanswered and runs on its own.
            const QPointer<QLocalSocket> sender(socket);
            QMetaObject::invokeMethod(
                    this,
                    [this, sender, arguments, workingDirectory]() {
                        if (m_keyReleased) {
                            Logger(Logger::SeverityWarning)
                                    << "SingleInstanceApplication: a start request taken as the"
                                       " instance was ending is dropped; that start runs on its own";
                            if (sender)
                                sender->abort();
                            return;
                        }
                        if (sender) {
                            sender->putChar(ACKNOWLEDGE);
                            sender->flush();
                        }
                        m_requestWorkingDirectory = workingDirectory;
                        Q_EMIT appStartRequested(arguments);
                    },
                    Qt::QueuedConnection);
        });
    }
}

} // namespace Utilities
} // namespace Kelvora
