/*
 * Loads and saves the common settings through a short-lived QSettings object on the chosen INI
 * file. The values themselves live in the base class's static members, so they are shared by the
 * whole process. The path is worked out again on each call, so a new path applies from the next
 * read or write.
 */
#include "CustomApplicationIniSettings.h"

#include "PathProvider.h"
#include "log/Logger.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace Kelvora {
namespace Utilities {

using Kelvora::Log::Logger;

QString CustomApplicationIniSettings::s_iniSettingsPath;

void CustomApplicationIniSettings::setIniSettingsPath(const QString &path)
{
    s_iniSettingsPath = path;
}

QString CustomApplicationIniSettings::iniSettingsPath()
{
    return s_iniSettingsPath.isEmpty() ? PathProvider::iniFilePath() : s_iniSettingsPath;
}

bool CustomApplicationIniSettings::readSettings()
{
    const QString path = iniSettingsPath();
    QFile probe(path);
    // QSettings does not report a missing file as an error, so the file is opened once beforehand
    // to tell the two cases apart.
    if (!QFileInfo(path).isFile() || !probe.open(QIODevice::ReadOnly)) {
        Logger(Logger::SeverityWarning)
                << "static bool Kelvora::Utilities::CustomApplicationIniSettings::readSettings()"
                << ": cannot read" << path << "- using the default values";
        resetCommonSettings();
        return false;
    }
    probe.close();
    QSettings settings(path, QSettings::IniFormat);
    readCommonSettings(settings);
    return true;
}

bool CustomApplicationIniSettings::writeSettings()
{
    const QString path = iniSettingsPath();
    const QFileInfo info(path);
    if (path.isEmpty() || (info.exists() && !info.isFile()) || !QDir().mkpath(info.absolutePath())) {
        Logger(Logger::SeverityError)
                << "static bool Kelvora::Utilities::CustomApplicationIniSettings::writeSettings()"
                << ": cannot write" << path;
        return false;
    }
    QSettings settings(path, QSettings::IniFormat);
    writeCommonSettings(settings);
    // Forces the write now, so that status() can report a failure before the result is returned.
    settings.sync();
    if (settings.status() != QSettings::NoError) {
        Logger(Logger::SeverityError)
                << "static bool Kelvora::Utilities::CustomApplicationIniSettings::writeSettings()"
                << ": cannot write" << path;
        return false;
    }
    // Reached only after a successful write, so a failed one keeps its pending change for the next
    // call.
    clearChanges();
    return true;
}

} // namespace Utilities
} // namespace Kelvora
