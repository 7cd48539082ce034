/*
 * Holds the folder in one shared object between an explicit read and an explicit write: the setter
 * changes memory only, so a new folder reaches the disk when writeSettings() runs.
 */
#include "updater/UpdaterIniSettings.h"

#include "log/Logger.h"
#include "utilities/PathProvider.h"

#include <QSettings>

namespace Kelvora {
namespace Updater {

const QString UpdaterIniSettings::LAST_OPENED_PATH = QStringLiteral("last_opened_path");

UpdaterIniSettings *UpdaterIniSettings::instance()
{
    static UpdaterIniSettings settings;
    return &settings;
}

void UpdaterIniSettings::readSettings()
{
    const QSettings settings(Utilities::PathProvider::iniFilePath(), QSettings::IniFormat);
    // A missing key leaves the value in memory as it was, so one never set stays unset and
    // writeSettings() skips it.
    if (settings.contains(LAST_OPENED_PATH))
        setLastOpenedDirPath(settings.value(LAST_OPENED_PATH).toString());
}

void UpdaterIniSettings::writeSettings() const
{
    if (!m_lastOpenedDirPath.isSet())
        return;
    const QString path = Utilities::PathProvider::iniFilePath();
    QSettings settings(path, QSettings::IniFormat);
    settings.setValue(LAST_OPENED_PATH, m_lastOpenedDirPath.value());
    // Forces the write now, so that status() reports its outcome; otherwise it could happen after
    // the check.
    settings.sync();
    if (settings.status() != QSettings::NoError)
        Log::Logger(2) << "void Kelvora::Updater::UpdaterIniSettings::writeSettings() const"
                       << ": cannot write" << path;
}

Utilities::Value<QString> UpdaterIniSettings::lastOpenedDirPath() const
{
    return m_lastOpenedDirPath;
}

void UpdaterIniSettings::setLastOpenedDirPath(const QString &path)
{
    m_lastOpenedDirPath.setValue(path);
}

} // namespace Updater
} // namespace Kelvora
