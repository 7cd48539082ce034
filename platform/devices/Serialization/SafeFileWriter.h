#pragma once

#include <QByteArray>
#include <QString>

namespace Kelvora {
namespace Devices {
namespace Serialization {

/*
 * Writes a whole file or nothing: the data goes to a temporary file beside the target,
 * which is renamed over the target only when everything was written. A failure at any
 * point leaves the old file as it was.
 *
 * KeepPermissions gives an existing target's permissions to the new file and a new
 * file read and write for its owner only. OwnerOnly always makes the file readable and
 * writable by its owner only (files that hold passwords).
 */
class SafeFileWriter
{
public:
    enum PermissionPolicy { KeepPermissions, OwnerOnly };

    static bool write(const QString &path, const QByteArray &data, PermissionPolicy policy,
                      QString *error = nullptr);
};

} // namespace Serialization
} // namespace Devices
} // namespace Kelvora
