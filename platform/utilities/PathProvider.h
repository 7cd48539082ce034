#pragma once

#include <QString>

namespace Kelvora {
namespace Utilities {

/*
 * Every file and folder that the programs use. Per-user files live in the XDG base
 * folders of the user; the active configuration lives in the first XDG system
 * configuration folder, shared by every user of the machine.
 *
 * When the environment variable SENTREL_ROOT names a folder, every path moves below
 * it: config/ (per-user configuration and the active configuration), data/ (per-user
 * data and the installed data), state/, cache/, documents/ and runtime/. Tests use it
 * so that they never touch the real home folder.
 */
class PathProvider
{
public:
    static const char *const ROOT_ENVIRONMENT_VARIABLE;

    static const QString CONFIG_PROJECT_EXTENSION;     // ".sxprj"
    static const QString DEFAULT_CONFIG_FILENAME;      // active configuration file name
    static const QString DEMO_PROJECT_FILENAME;
    static const QString NAVIGATION_QML;
    static const QString FAVORITE_QML;

    // The relocation folder, or empty when paths are not relocated.
    static QString rootPath();

    // Base folders.
    static QString configHomePath();
    static QString dataHomePath();
    static QString stateHomePath();
    static QString cacheHomePath();
    static QString runtimePath();
    static QString userDocumentsPath();

    // Where a file chooser opens for a start folder: the folder itself when it exists, else
    // the nearest of its parent folders that exists, ending at the home folder (a path with
    // no existing folder between it and the file-system root gives the home folder too).
    // Nothing is made on disk. An empty path gives the home folder.
    static QString nearestExistingFolder(const QString &path);

    // The installation settings (InitSettings).
    static QString initSettingsFullName();
    // The settings file of the running application, named after its application name.
    static QString iniFilePath();
    // The settings file of the named application.
    static QString iniFilePath(const QString &applicationName);

    // The active configuration: its folder and its file.
    static QString configPath();
    static QString configPrjFullName();
    // The configurator's working copy: same file name as the active configuration, in a
    // private per-user folder (created on demand, readable by the user only).
    static QString configTempFullName();

    // The gadget's per-user configuration file.
    static QString currentUserConfigFileName();

    // Data installed with the software.
    static QString installedDataPath();
    static QString configInfoSwFullName();
    static QString skinsDirPath();
    static QString demoProjectFullName();
    static QString translationsPath();

    // Prefix of the QML files compiled into the gadget.
    static QString qmlFilesPath();
};

} // namespace Utilities
} // namespace Kelvora
