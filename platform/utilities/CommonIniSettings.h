#pragma once

#include "utilities/Value.h"

#include <QString>

class QSettings;

namespace Kelvora {
namespace Utilities {

/*
 * The keys that every program keeps in its own settings file
 * (PathProvider::iniFilePath()) and that other programs may change in it: the updater
 * writes the user's "show updates on startup" answer into its caller's file.
 * CustomApplicationIniSettings reads and writes them.
 */
class CommonIniSettings
{
public:
    static const QString SHOW_UPDATES_ON_STARTUP_KEY;

    // Whether the program starts the automatic update check; true until the user says no.
    static bool showUpdatesOnStartup();
    static void setShowUpdatesOnStartup(bool show);

protected:
    // Reads the common keys from the file; values not in the file become the defaults.
    static void readCommonSettings(const QSettings &settings);
    // Writes the common keys changed since the last read or write, and only those.
    static void writeCommonSettings(QSettings &settings);
    static void clearChanges();
    // Back to the defaults, as for a file without the common keys.
    static void resetCommonSettings();

private:
    static Value<bool> s_showUpdatesOnStartup; // set = changed since the last read or write
    static bool s_showUpdatesOnStartupValue;
};

} // namespace Utilities
} // namespace Kelvora
