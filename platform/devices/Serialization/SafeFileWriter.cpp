#include "devices/Serialization/SafeFileWriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace Kelvora {
namespace Devices {
namespace Serialization {

namespace {

// The texts of this file, translated in one context (lupdate reads it from the macro).
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(Kelvora::Devices::Serialization::SafeFileWriter)
};

} // namespace

bool SafeFileWriter::write(const QString &path, const QByteArray &data, PermissionPolicy policy,
                           QString *error)
{
    if (path.isEmpty()) {
        if (error)
            *error = Texts::tr("No file name was given.");
        return false;
    }
    const QFileInfo info(path);
    if (info.exists() && info.isDir()) {
        if (error)
            *error = Texts::tr("\"%1\" is a folder.").arg(path);
        return false;
    }
    if (!QDir().mkpath(info.absolutePath())) {
        if (error)
            *error = Texts::tr("Could not create the folder \"%1\".").arg(info.absolutePath());
        return false;
    }

    const bool existed = info.exists();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = Texts::tr("Could not open \"%1\" for writing: %2").arg(path, file.errorString());
        return false;
    }
    const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    if (policy == OwnerOnly || !existed)
        file.setPermissions(ownerOnly);

    // Qt reports a short write (a full disk, a file size limit) as success, so the size
    // of what reached the temporary file is checked before it replaces the target.
    const qint64 written = file.write(data);
    const bool flushed = written == data.size() && file.flush();
    if (!flushed || file.size() != data.size()) {
        if (error)
            *error = Texts::tr("Could not write \"%1\": only %2 of %3 bytes were written (%4).")
                             .arg(path)
                             .arg(file.size())
                             .arg(data.size())
                             .arg(file.errorString());
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        if (error)
            *error = Texts::tr("Could not write \"%1\": %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

} // namespace Serialization
} // namespace Devices
} // namespace Kelvora
