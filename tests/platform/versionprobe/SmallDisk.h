#pragma once

// Test support: a file system of a few hundred KiB (a tmpfs) over a folder, seen by the
// calling thread alone and the threads it starts from then on (PrivateMountNamespace), which
// a test can fill up to the byte it wants, as a disk that is nearly or wholly full. Making it
// takes root (CAP_SYS_ADMIN); where that fails, mount() says why and the test skips.

#include "PrivateMountNamespace.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace TestSupport {

class SmallDisk
{
public:
    // The file that fill() writes.
    static constexpr const char FILLER[] = "filler";

    // Puts the calling thread into a namespace of its own and mounts there, over folder
    // (made where missing), a file system of the given size. Empty, or why it cannot.
    static QString mount(const QString &folder, qint64 bytes)
    {
        if (!QDir().mkpath(folder))
            return QStringLiteral("cannot make ") + folder;
        if (const char *failed = enterPrivateMountNamespace())
            return systemError(failed);
        const QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0755";
        if (::mount("sentrel-test", QFile::encodeName(folder).constData(), "tmpfs", 0,
                    options.constData())
                != 0)
            return systemError("mounting a tmpfs");
        return QString();
    }

    // Bytes that the file system of folder still takes.
    static qint64 freeBytes(const QString &folder)
    {
        struct statvfs status {};
        if (::statvfs(QFile::encodeName(folder).constData(), &status) != 0)
            return -1;
        return qint64(status.f_bavail) * qint64(status.f_frsize);
    }

    // Writes FILLER into folder until at most room bytes are left free (room 0: none).
    // Empty, or why it cannot.
    static QString fill(const QString &folder, qint64 room)
    {
        const QByteArray path = QFile::encodeName(folder + QLatin1Char('/') + QLatin1String(FILLER));
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
        if (fd < 0)
            return systemError("making the filler");
        const QByteArray block(4096, 'f');
        QString error;
        for (qint64 free = freeBytes(folder); free > room; free = freeBytes(folder)) {
            const size_t size = size_t(qMin<qint64>(block.size(), free - room));
            if (::write(fd, block.constData(), size) <= 0) {
                if (errno != ENOSPC)
                    error = systemError("writing the filler");
                break;
            }
        }
        ::close(fd);
        return error;
    }

private:
    // The step that failed and what errno tells of it.
    static QString systemError(const char *step)
    {
        const int code = errno;
        return QString::fromLatin1(step) + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(code));
    }
};

} // namespace TestSupport
