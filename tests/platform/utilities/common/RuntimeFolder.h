#pragma once

// Qt wants a private runtime folder before a widget application starts; the test home
// provides one.

#include <QDir>
#include <QFile>
#include <QString>

namespace RuntimeFolder {

inline void provide()
{
    const QString runtime = qEnvironmentVariable("SENTREL_ROOT") + QStringLiteral("/runtime");
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
}

} // namespace RuntimeFolder
