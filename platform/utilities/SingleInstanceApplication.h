#pragma once

#include <QApplication>
#include <QStringList>

class QLocalServer;
class QLockFile;

namespace Kelvora {
namespace Utilities {

/*
 * A QApplication of which one instance runs per key (and so per user, see
 * Globals::appKey). The first start takes a lock file and listens on a local socket,
 * both in PathProvider::runtimePath(). A later start finds the lock held, sends its
 * whole argument list (program path first) to the running instance and reports
 * isRunning(); its main() then returns 0. The running instance emits
 * appStartRequested() with that list from its event loop, never from inside the
 * socket's own slots: a receiver may run a nested event loop (a question, a dialog)
 * during which the later start ends and its connection is deleted.
 *
 * A lock left by a crashed instance is taken over (its process no longer exists), and
 * the socket that it left behind is removed before listening again. When the lock file
 * cannot be made at all, the start runs on its own after an error line.
 *
 * An instance on its way out gives the key up (releaseKey()) before it ends: it stops
 * listening and drops the lock, so that a start meanwhile runs as the instance of its
 * own instead of handing its arguments to one that is going. A start whose connection
 * the running instance closes without an answer (it gave the key up meanwhile) tries
 * again.
 */
class SingleInstanceApplication : public QApplication
{
    Q_OBJECT

public:
    SingleInstanceApplication(int &argc, char **argv, const QString &key);
    ~SingleInstanceApplication() override;

    // True in a later start: another instance holds the key.
    bool isRunning() const;
    // True in a later start whose arguments the running instance acknowledged.
    bool argumentsDelivered() const;
    // The process id of the instance that holds the key (this one's own in the first
    // start); 0 when it cannot be told.
    qint64 runningInstancePid() const;

    // The working folder of the later start whose arguments appStartRequested() carries
    // (or carried last), so that its relative paths can be resolved where they were meant.
    QString requestWorkingDirectory() const;

    QString key() const;
    QString serverName() const;

    // Gives the key up for good: no later start is taken from now on (a request already
    // taken and not yet emitted is dropped), and the next start runs on its own.
    void releaseKey();

    // The socket and lock file names used for a key.
    static QString serverNameForKey(const QString &key);
    static QString lockFileNameForKey(const QString &key);

Q_SIGNALS:
    void appStartRequested(QStringList arguments);

private Q_SLOTS:
    void onNewConnection();

private:
    enum HandOver { HandOverDelivered, HandOverNoServer, HandOverFailed };

    enum Lock { LockTaken, LockHeldByOther, LockUnavailable };

    Lock becomePrimary();
    HandOver sendArguments(const QStringList &arguments);

    QString m_key;
    QString m_serverName;
    QLockFile *m_lockFile = nullptr;
    QLocalServer *m_server = nullptr;
    QString m_requestWorkingDirectory;
    bool m_isRunning = false;
    bool m_delivered = false;
    bool m_keyReleased = false;
};

} // namespace Utilities
} // namespace Kelvora
