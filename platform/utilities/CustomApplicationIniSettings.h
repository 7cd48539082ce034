#pragma once

#include "utilities/CommonIniSettings.h"

#include <QString>

namespace Kelvora {
namespace Utilities {

/*
 * A program's settings file in INI format: by default the running program's own
 * (PathProvider::iniFilePath()), or any other named with setIniSettingsPath(), as the
 * updater does with the file of the program that started it.
 *
 * writeSettings() writes only the keys changed since the last read or write and keeps
 * every other key of the file as it stands.
 */
class CustomApplicationIniSettings : public CommonIniSettings
{
public:
    static void setIniSettingsPath(const QString &path);
    static QString iniSettingsPath();

    // Reads the file. False, after a warning, when it is missing or unreadable; the
    // defaults then stand.
    static bool readSettings();
    // False, after an error line, when the file cannot be written.
    static bool writeSettings();

private:
    static QString s_iniSettingsPath;
};

} // namespace Utilities
} // namespace Kelvora
