#pragma once

#include "utilities/Value.h"

#include <QString>

namespace Kelvora {
namespace Updater {

/*
 * The updater's own settings file (PathProvider::iniFilePath()): the folder last used
 * for a download.
 */
class UpdaterIniSettings
{
public:
    static const QString LAST_OPENED_PATH; // "last_opened_path"

    static UpdaterIniSettings *instance();

    void readSettings();
    // Writes the folder when it is set; otherwise does not even open the file.
    void writeSettings() const;

    Utilities::Value<QString> lastOpenedDirPath() const;
    void setLastOpenedDirPath(const QString &path);

private:
    UpdaterIniSettings() = default;
    UpdaterIniSettings(const UpdaterIniSettings &) = delete;
    UpdaterIniSettings &operator=(const UpdaterIniSettings &) = delete;

    Utilities::Value<QString> m_lastOpenedDirPath;
};

} // namespace Updater
} // namespace Kelvora
