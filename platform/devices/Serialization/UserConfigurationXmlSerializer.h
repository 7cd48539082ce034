#pragma once

#include "devices/UserConfigurationProperties.h"

#include <QString>
#include <QUuid>

namespace Kelvora {
namespace Devices {
namespace Serialization {

/*
 * The per-user file: the user's GUI properties once, and the device settings (names,
 * orders, tariffs, favorites) once per project id. The format is described in
 * docs/user-file.md.
 */
class UserConfigurationXmlSerializer
{
public:
    static constexpr int FORMAT_VERSION = 1;
    static const QString ROOT_ELEMENT;

    /*
     * Reads the GUI properties (unless deviceSettingsOnly) and the device settings
     * stored for projectId into properties. The device settings are replaced by the
     * stored ones, or emptied when the file holds none for that project. The temporary
     * project name is never read: it is for the running program only.
     * False when the file is missing, unreadable or broken; error (when given) then
     * tells why, the GUI properties are untouched and the device settings are emptied
     * (those in memory belong to the project read before).
     */
    static bool read(const QString &path, const QUuid &projectId,
                     UserConfigurationProperties &properties, bool deviceSettingsOnly,
                     QString *error = nullptr);

    /*
     * Writes the GUI properties and the device settings of the project projectIdText,
     * keeping what the file holds for other projects. Atomic; false when the file could
     * not be written, the old file then being untouched.
     */
    static bool write(const QString &path, const QString &projectIdText,
                      const UserConfigurationProperties &properties, QString *error = nullptr);
};

} // namespace Serialization
} // namespace Devices
} // namespace Kelvora
