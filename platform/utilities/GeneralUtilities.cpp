/*
 * Launches the updater as a detached process, and offers text helpers for shell words and IPv4
 * input. An automatic start first loads the settings file to see whether the user allows it, then
 * goes through the same launch path as a manual start. That path joins the program path, the
 * argument list and an adjusted copy of the environment. The program override, the window flag and
 * the once-per-process flag are static state, so what is set before a launch shapes it.
 */
#include "GeneralUtilities.h"

#include "CustomApplicationIniSettings.h"
#include "Globals.h"
#include "InitSettings.h"
#include "Localization/TranslatorsManager.h"
#include "PathProvider.h"
#include "log/Logger.h"

#include <QCoreApplication>
#include <QProcess>

namespace Kelvora {
namespace Utilities {

namespace {

QString s_updaterProgramPath;
bool s_autoUpdateStarted = false;
bool s_updaterAbove = false;

bool isShellSafe(QChar c)
{
    if (c.unicode() >= 128)
        return true; // a shell gives no meaning to non-ASCII characters
    if (c.isLetterOrNumber())
        return true;
    switch (c.unicode()) {
    case '/': case '.': case '_': case '-': case '+': case ',': case ':': case '@': case '%':
    case '=':
        return true;
    default:
        return false;
    }
}

} // namespace

bool GeneralUtilities::startAutoUpdateIfNeeded()
{
    using Kelvora::Log::Logger;
    if (s_autoUpdateStarted)
        return false;
    // The path is process-wide state, so later settings reads and writes also use the program's
    // own file.
    CustomApplicationIniSettings::setIniSettingsPath(PathProvider::iniFilePath());
    CustomApplicationIniSettings::readSettings();
    if (!CommonIniSettings::showUpdatesOnStartup()) {
        Logger(Logger::SeverityInfo) << "Automatic update check disabled by the user";
        return false;
    }
    // Set before the launch, so a failed start is not tried again in this process. When the user
    // has disabled updates the flag stays false, and a later call reads the file again.
    s_autoUpdateStarted = true;
    return startUpdater({Globals::UPDATER_AUTOMATIC_UPDATE_ARGUMENT_SWITCH});
}

QStringList GeneralUtilities::updaterArguments(const QStringList &arguments)
{
    QString locale = Localization::TranslatorsManager::instance()->currentLocale();
    if (locale.isEmpty())
        locale = InitSettings::locale();
    QStringList result{Globals::UPDATER_INI_FILE_LOCATION_ARGUMENT_SWITCH, PathProvider::iniFilePath(),
                       Globals::UPDATER_LOCALE_ARGUMENT_SWITCH, locale};
    // The caller's arguments go last because the automatic switch ends the updater's scan. An
    // automatic start gives /inifile, the path, /locale, the locale, /autoupdate.
    result += arguments;
    return result;
}

const char *const GeneralUtilities::UPDATER_ABOVE_ENVIRONMENT_VARIABLE = "SENTREL_UPDATER_ABOVE";

void GeneralUtilities::setUpdaterAboveOtherWindows(bool above)
{
    s_updaterAbove = above;
}

bool GeneralUtilities::isUpdaterAboveOtherWindows()
{
    // Reads the environment this process was started with, not the flag set above, which concerns
    // updaters that this process will start.
    return qEnvironmentVariable(UPDATER_ABOVE_ENVIRONMENT_VARIABLE) == QLatin1String("1");
}

bool GeneralUtilities::startUpdater(const QStringList &arguments)
{
    using Kelvora::Log::Logger;
    const QString program = updaterProgramPath();
    const QStringList list = updaterArguments(arguments);
    QProcess process;
    process.setProgram(program);
    process.setArguments(list);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (s_updaterAbove)
        environment.insert(QString::fromLatin1(UPDATER_ABOVE_ENVIRONMENT_VARIABLE), QStringLiteral("1"));
    else
        environment.remove(QString::fromLatin1(UPDATER_ABOVE_ENVIRONMENT_VARIABLE));
    process.setProcessEnvironment(environment);
    qint64 pid = 0;
    if (!process.startDetached(&pid)) {
        Logger(Logger::SeverityError)
                << "static bool Kelvora::Utilities::GeneralUtilities::startUpdater(const QStringList&)"
                << ": cannot start" << program;
        return false;
    }
    Logger(Logger::SeverityInfo) << "Updater started:" << program << list;
    return true;
}

QString GeneralUtilities::updaterProgramPath()
{
    if (!s_updaterProgramPath.isEmpty())
        return s_updaterProgramPath;
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + Globals::updaterAppName();
}

void GeneralUtilities::setUpdaterProgramPath(const QString &path)
{
    s_updaterProgramPath = path;
}

void GeneralUtilities::resetAutoUpdateState()
{
    s_autoUpdateStarted = false;
}

QString GeneralUtilities::toWhitespacesEscapedPath(const QString &path)
{
    if (path.isEmpty())
        return QStringLiteral("''");
    QString escaped;
    escaped.reserve(path.size() * 2);
    for (QChar c : path) {
        if (c == QLatin1Char('\n'))
            escaped += QStringLiteral("'\n'");
        else if (isShellSafe(c))
            escaped += c;
        else
            escaped += QLatin1Char('\\') + QString(c);
    }
    return escaped;
}

QString GeneralUtilities::quoted(const QString &text)
{
    QString inner = text;
    // Nothing can be escaped inside single quotes, so each quote closes the string, adds an
    // escaped quote and opens it again: it's becomes 'it'\''s'.
    inner.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    return QLatin1Char('\'') + inner + QLatin1Char('\'');
}

bool GeneralUtilities::isIPAddressValid(QString &ip, QChar blank, bool normalize)
{
    QString cleaned;
    for (QChar c : ip) {
        // A null blank means that only spaces are dropped.
        if (c == QLatin1Char(' ') || (!blank.isNull() && c == blank))
            continue;
        cleaned += c;
    }
    const QStringList fields = cleaned.split(QLatin1Char('.'));
    if (fields.size() != 4)
        return false;
    QStringList normalized;
    for (const QString &field : fields) {
        // The split keeps empty fields, so "1..2.3" does have four and is rejected here. The limit
        // of three digits also keeps toInt() from overflowing.
        if (field.isEmpty() || field.size() > 3)
            return false;
        for (QChar c : field) {
            // Signs are refused here, since toInt() would accept "+5".
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return false;
        }
        const int value = field.toInt();
        if (value > 255)
            return false;
        normalized.append(QString::number(value));
    }
    // The caller's string changes only at this point, so invalid input is left as it was.
    if (normalize)
        ip = normalized.join(QLatin1Char('.'));
    return true;
}

} // namespace Utilities
} // namespace Kelvora
