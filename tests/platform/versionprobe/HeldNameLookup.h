#pragma once

// Test support: host name lookups that do not return until the test lets them go, as with
// a name server that never answers.
//
// The lookups are held in a mount namespace of their own, which a thread of the test
// (enter()) or a program that the test starts (childModifier()) enters: there /etc/hosts
// is a FIFO that nothing writes, so that the C library's lookup waits in opening it, and
// /etc/nsswitch.conf names the files only, so that no name server is ever asked, not even
// once the lookup has been let go. The namespace is private: nothing done in it reaches
// the machine's own mounts or any other process. Making it takes root (CAP_SYS_ADMIN);
// where that fails, the test says so and skips.

#include "PrivateMountNamespace.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>
#include <thread>

#include <fcntl.h>
#include <netdb.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace TestSupport {

class HeldNameLookup
{
public:
    // A name that only the hosts file could give: no name server knows it.
    static constexpr const char HOST[] = "updates.sentrel.test";

    // The FIFO and the name service configuration go into folder.
    explicit HeldNameLookup(const QString &folder)
        : m_hosts(QFile::encodeName(folder + QLatin1String("/hosts")))
        , m_nsswitch(QFile::encodeName(folder + QLatin1String("/nsswitch.conf")))
    {
        if (!QDir().mkpath(folder)) {
            m_error = QStringLiteral("cannot make ") + folder;
            return;
        }
        ::unlink(m_hosts.constData());
        if (::mkfifo(m_hosts.constData(), 0644) != 0) {
            m_error = QStringLiteral("cannot make a FIFO: ") + QString::fromLocal8Bit(std::strerror(errno));
            return;
        }
        QFile nsswitch(QFile::decodeName(m_nsswitch));
        if (!nsswitch.open(QIODevice::WriteOnly | QIODevice::Truncate)
                || nsswitch.write("hosts: files\n") < 0 || !nsswitch.flush())
            m_error = QStringLiteral("cannot write ") + nsswitch.fileName();
    }

    ~HeldNameLookup() { release(); }

    HeldNameLookup(const HeldNameLookup &) = delete;
    HeldNameLookup &operator=(const HeldNameLookup &) = delete;

    bool isValid() const { return m_error.isEmpty(); }
    QString error() const { return m_error; }

    // Puts the calling thread, and every thread that it starts from now on, into a new
    // namespace that holds their lookups; the rest of the process stays where it was.
    // False, with the reason, where the namespace cannot be made.
    bool enter(QString *error) const
    {
        const char *failed = enterNamespace(m_hosts.constData(), m_nsswitch.constData());
        if (failed && error)
            *error = QString::fromLatin1(failed) + QStringLiteral(": ")
                    + QString::fromLocal8Bit(std::strerror(errno));
        return !failed;
    }

    // For QProcess::setChildProcessModifier: the started program runs in a new namespace
    // that holds its lookups; where that cannot be made, the child ends with code 125
    // before the program runs. (It runs between fork and exec: system calls only.)
    std::function<void()> childModifier() const
    {
        const QByteArray hosts = m_hosts;
        const QByteArray nsswitch = m_nsswitch;
        return [hosts, nsswitch]() {
            if (const char *failed = enterNamespace(hosts.constData(), nsswitch.constData())) {
                const char prefix[] = "HeldNameLookup: ";
                (void)!::write(STDERR_FILENO, prefix, sizeof prefix - 1);
                (void)!::write(STDERR_FILENO, failed, std::strlen(failed));
                (void)!::write(STDERR_FILENO, "\n", 1);
                ::_exit(125);
            }
        };
    }

    // Lets every lookup that waits go: the hosts file then reads as empty, and the name is
    // not found. A lookup that starts later is held again.
    void release() const
    {
        const int fd = ::open(m_hosts.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0)
            ::close(fd);
    }

    // A lookup of HOST on a thread of its own, started from the calling thread (so in its
    // namespace); the flag turns true once the lookup has returned, however late.
    static std::shared_ptr<std::atomic<bool>> startProbe()
    {
        auto done = std::make_shared<std::atomic<bool>>(false);
        std::thread([done]() {
            addrinfo hints {};
            hints.ai_family = AF_UNSPEC;
            hints.ai_socktype = SOCK_STREAM;
            addrinfo *result = nullptr;
            if (::getaddrinfo(HOST, "80", &hints, &result) == 0)
                ::freeaddrinfo(result);
            *done = true;
        }).detach();
        return done;
    }

    // Threads of the process (0: this one) that wait in opening a FIFO, as a held lookup
    // does: the kernel shows where each thread sleeps.
    static int waitingLookups(qint64 pid = 0)
    {
        const QString tasks = pid > 0 ? QStringLiteral("/proc/%1/task").arg(pid)
                                      : QStringLiteral("/proc/self/task");
        int waiting = 0;
        const QStringList threads = QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        for (const QString &thread : threads) {
            QFile wchan(tasks + QLatin1Char('/') + thread + QLatin1String("/wchan"));
            if (wchan.open(QIODevice::ReadOnly) && wchan.readAll().trimmed() == "wait_for_partner")
                ++waiting;
        }
        return waiting;
    }

    // Whether /etc/hosts, as the calling thread sees it, is the FIFO of a holding namespace.
    static bool hostsFileIsHeld()
    {
        struct stat status {};
        return ::stat("/etc/hosts", &status) == 0 && S_ISFIFO(status.st_mode);
    }

private:
    // Null, or the step that failed (errno tells why).
    static const char *enterNamespace(const char *hosts, const char *nsswitch)
    {
        if (const char *failed = enterPrivateMountNamespace())
            return failed;
        // Without the configuration, the C library asks a name server before the files.
        if (::mount(nsswitch, "/etc/nsswitch.conf", nullptr, MS_BIND, nullptr) != 0)
            return "mounting /etc/nsswitch.conf";
        if (::mount(hosts, "/etc/hosts", nullptr, MS_BIND, nullptr) != 0)
            return "mounting /etc/hosts";
        return nullptr;
    }

    QByteArray m_hosts;
    QByteArray m_nsswitch;
    QString m_error;
};

} // namespace TestSupport
