/*
 * Works out where files and folders lie from the environment, the home folder and the program's
 * own location, reading them anew on each call. Functions that honour relocation ask for the
 * relocated folder first and take an empty string as the sign to use the XDG variables or Qt
 * instead. File names are then joined onto those base folders. Only configTempFullName() creates
 * anything on disk.
 */
#include "PathProvider.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace Kelvora {
namespace Utilities {

const char *const PathProvider::ROOT_ENVIRONMENT_VARIABLE = "SENTREL_ROOT";
const QString PathProvider::CONFIG_PROJECT_EXTENSION = QStringLiteral(".sxprj");
const QString PathProvider::DEFAULT_CONFIG_FILENAME = QStringLiteral("DefaultConfiguration.sxprj");
const QString PathProvider::DEMO_PROJECT_FILENAME = QStringLiteral("Demo.sxprj");
const QString PathProvider::NAVIGATION_QML = QStringLiteral("NavigationWindow.qml");
const QString PathProvider::FAVORITE_QML = QStringLiteral("FavoriteWindow.qml");

namespace {

const QString ORGANISATION_FOLDER = QStringLiteral("Kelvora");
const QString SOFTWARE_FOLDER = QStringLiteral("Sentrel");

// Cleaning also resolves "..", which installedDataPath() relies on: "/opt/app/bin" and
// "../share/x" give "/opt/app/share/x". An empty folder would give a path from the file-system
// root, so callers rule that out first.
QString join(const QString &folder, const QString &name)
{
    return QDir::cleanPath(folder + QLatin1Char('/') + name);
}

// An XDG base folder: the variable when it holds an absolute path, else the fallback
// below the home folder.
QString xdgFolder(const char *variable, const QString &homeRelativeFallback)
{
    const QString value = qEnvironmentVariable(variable);
    // A relative value is ignored, as it would point to a different place with each working
    // folder.
    if (!value.isEmpty() && QDir::isAbsolutePath(value))
        return QDir::cleanPath(value);
    return join(QDir::homePath(), homeRelativeFallback);
}

// With SENTREL_ROOT=/tmp/t, "config" gives "/tmp/t/config". The result is empty only when there is
// no relocation, and callers depend on that to choose their fallback.
QString relocated(const QString &subFolder)
{
    const QString root = PathProvider::rootPath();
    return root.isEmpty() ? QString() : join(root, subFolder);
}

// A per-user base folder: below the relocated root when there is one, else from XDG.
QString userFolder(const QString &subFolder, const char *variable,
                   const QString &homeRelativeFallback)
{
    const QString r = relocated(subFolder);
    return r.isEmpty() ? xdgFolder(variable, homeRelativeFallback) : r;
}

} // namespace

QString PathProvider::rootPath()
{
    const QString root = qEnvironmentVariable(ROOT_ENVIRONMENT_VARIABLE);
    if (root.isEmpty())
        return QString();
    // A relative root is resolved against the current working folder at the time of the call, so a
    // later change of that folder moves the paths as well.
    return QDir::cleanPath(QDir(root).absolutePath());
}

QString PathProvider::configHomePath()
{
    return userFolder(QStringLiteral("config"), "XDG_CONFIG_HOME", QStringLiteral(".config"));
}

QString PathProvider::dataHomePath()
{
    return userFolder(QStringLiteral("data"), "XDG_DATA_HOME", QStringLiteral(".local/share"));
}

QString PathProvider::stateHomePath()
{
    return userFolder(QStringLiteral("state"), "XDG_STATE_HOME", QStringLiteral(".local/state"));
}

QString PathProvider::cacheHomePath()
{
    return userFolder(QStringLiteral("cache"), "XDG_CACHE_HOME", QStringLiteral(".cache"));
}

// Does not use userFolder(), because the last resort here is the temporary folder and not one
// below the home folder.
QString PathProvider::runtimePath()
{
    const QString r = relocated(QStringLiteral("runtime"));
    if (!r.isEmpty())
        return r;
    const QString value = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!value.isEmpty() && QDir::isAbsolutePath(value))
        return QDir::cleanPath(value);
    return QDir::tempPath();
}

QString PathProvider::userDocumentsPath()
{
    const QString r = relocated(QStringLiteral("documents"));
    if (!r.isEmpty())
        return r;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return documents.isEmpty() ? QDir::homePath() : documents;
}

// Walks up from the path, one parent at a time. With home /home/u and only /home/u/a existing,
// /home/u/a/b/c gives /home/u/a. A path to a file gives the folder that holds it, since only
// folders are accepted.
QString PathProvider::nearestExistingFolder(const QString &path)
{
    const QString home = QDir::cleanPath(QDir::homePath());
    if (!path.isEmpty()) {
        const QString start = QDir::cleanPath(QDir::current().absoluteFilePath(path));
        for (QString folder = start;; folder = QFileInfo(folder).path()) {
            const bool root = QDir(folder).isRoot();
            // The root is where the walk ends, not a folder to open in: only asked for.
            if (QFileInfo(folder).isDir() && (!root || folder == start))
                return folder;
            // The root must end the loop because its parent is the root again. Stopping at the
            // home folder keeps the walk from offering folders above it when the home folder
            // itself does not exist.
            if (root || folder == home)
                break;
        }
    }
    return QFileInfo(home).isDir() ? home : QDir::rootPath();
}

QString PathProvider::initSettingsFullName()
{
    return join(configHomePath(), ORGANISATION_FOLDER + QStringLiteral("/installation.ini"));
}

QString PathProvider::iniFilePath()
{
    QString name = QCoreApplication::applicationName();
    // Without an application name the file would be called just ".ini".
    if (name.isEmpty())
        name = SOFTWARE_FOLDER;
    return iniFilePath(name);
}

QString PathProvider::iniFilePath(const QString &applicationName)
{
    return join(configHomePath(), ORGANISATION_FOLDER + QLatin1Char('/') + applicationName
                        + QStringLiteral(".ini"));
}

QString PathProvider::configPath()
{
    // The extra system/ level keeps the active configuration apart from the per-user files, which
    // lie below the same relocated config/ folder.
    const QString r = relocated(QStringLiteral("config"));
    if (!r.isEmpty())
        return join(r, QStringLiteral("system/") + ORGANISATION_FOLDER + QLatin1Char('/')
                        + SOFTWARE_FOLDER);
    QString system = QStringLiteral("/etc/xdg");
    const QStringList dirs =
            qEnvironmentVariable("XDG_CONFIG_DIRS").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    // The first absolute entry wins, whether or not it exists: "etc:/opt/xdg:/etc/xdg" gives
    // /opt/xdg. With no usable entry, /etc/xdg stays.
    for (const QString &dir : dirs) {
        if (QDir::isAbsolutePath(dir)) {
            system = dir;
            break;
        }
    }
    return join(system, ORGANISATION_FOLDER + QLatin1Char('/') + SOFTWARE_FOLDER);
}

QString PathProvider::configPrjFullName()
{
    return join(configPath(), DEFAULT_CONFIG_FILENAME);
}

QString PathProvider::configTempFullName()
{
    const QString folder = join(dataHomePath(), ORGANISATION_FOLDER + QStringLiteral("/SentrelAdmin/working"));
    // Permissions are set only when the folder was missing, so an existing one keeps its own. The
    // file name is returned even if the folder could not be made, and the caller then meets the
    // error on opening the file.
    if (!QDir(folder).exists() && QDir().mkpath(folder))
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return join(folder, DEFAULT_CONFIG_FILENAME);
}

QString PathProvider::currentUserConfigFileName()
{
    return join(configHomePath(), ORGANISATION_FOLDER + QLatin1Char('/') + SOFTWARE_FOLDER
                        + QStringLiteral("/userConfiguration.xml"));
}

QString PathProvider::installedDataPath()
{
    const QString relative = ORGANISATION_FOLDER + QLatin1Char('/') + SOFTWARE_FOLDER;
    const QString r = relocated(QStringLiteral("data"));
    if (!r.isEmpty())
        return join(r, relative);
    // Beside the program first (a build or a relocatable install), then the XDG data folders.
    const QString besideProgram =
            join(QCoreApplication::applicationDirPath(), QStringLiteral("../share/") + relative);
    // An empty program folder is ruled out because the joined path would then start at the
    // file-system root.
    if (!QCoreApplication::applicationDirPath().isEmpty() && QDir(besideProgram).exists())
        return besideProgram;
    const QString found = QStandardPaths::locate(QStandardPaths::GenericDataLocation, relative,
                                                 QStandardPaths::LocateDirectory);
    // When nothing is found, the usual system location is returned without a check, so callers get
    // a path that may not exist.
    return found.isEmpty() ? join(QStringLiteral("/usr/share"), relative) : QDir::cleanPath(found);
}

QString PathProvider::configInfoSwFullName()
{
    return join(installedDataPath(), QStringLiteral("INFOSW.xml"));
}

QString PathProvider::skinsDirPath()
{
    return join(installedDataPath(), QStringLiteral("skins"));
}

QString PathProvider::demoProjectFullName()
{
    return join(installedDataPath(), QStringLiteral("demo/") + DEMO_PROJECT_FILENAME);
}

QString PathProvider::translationsPath()
{
    return join(installedDataPath(), QStringLiteral("translations"));
}

QString PathProvider::qmlFilesPath()
{
    // A URL prefix and not a file path; the closing slash lets a QML file name be appended
    // directly.
    return QStringLiteral("qrc:/QML/");
}

} // namespace Utilities
} // namespace Kelvora
