/*
 * Sorts command-line arguments into switches, project paths and leftovers, both for the process's
 * own start and for a list handed over by a second start. The three public functions share one
 * switch lookup on lower-cased text, so a word that counts as a switch is never tried as a path.
 * The parser resolves relative paths against the process's current folder, while the other two use
 * the working directory given by the caller.
 */
#include "gadget/app/CommandLine.h"

#include "log/Logger.h"
#include "utilities/PathProvider.h"

#include <QDir>
#include <QFileInfo>

namespace Kelvora {
namespace DeviceControl {

const QString CommandLine::NO_SERVER_SWITCH = QStringLiteral("/noserver");

namespace {

// The log mode of a switch text (already in lower case), or -1.
int logModeOf(const QString &lowerCase)
{
    if (lowerCase == Log::Logger::SILENT_ARG)
        return 0;
    if (lowerCase == Log::Logger::ERRORS_ARG)
        return 1;
    if (lowerCase == Log::Logger::ERRORS_WARNINGS_ARG)
        return 2;
    if (lowerCase == Log::Logger::VERBOSE_ARG)
        return 3;
    return -1;
}

QFileInfo infoIn(const QString &argument, const QString &workingDirectory)
{
    // Joined with a folder, an empty argument would name the folder itself, which exists; the
    // empty QFileInfo returned here fails exists() instead.
    if (argument.isEmpty())
        return QFileInfo();
    QFileInfo info(argument);
    // With "/home/u" as the working directory, "a.prj" becomes "/home/u/a.prj". An absolute
    // argument is left alone, and an empty working directory leaves the process's current folder
    // in charge.
    if (info.isRelative() && !workingDirectory.isEmpty())
        info = QFileInfo(QDir(workingDirectory), argument);
    return info;
}

} // namespace

bool CommandLine::isKnownSwitch(const QString &argument)
{
    const QString lowerCase = argument.toLower();
    return lowerCase == NO_SERVER_SWITCH || logModeOf(lowerCase) >= 0;
}

CommandLine CommandLine::parse(const QStringList &arguments)
{
    CommandLine result;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        const QString lowerCase = argument.toLower();
        if (lowerCase == NO_SERVER_SWITCH) {
            result.m_noServer = true;
            continue;
        }
        const int mode = logModeOf(lowerCase);
        if (mode >= 0) {
            result.m_logMode = mode;
            continue;
        }
        if (i == 0)
            continue;
        const QFileInfo info(argument);
        if (!argument.isEmpty() && info.exists()) {
            result.m_projectPath = info.absoluteFilePath();
            // The demo project still becomes the project path; only its folder is kept out of the
            // list.
            if (info.fileName() != Utilities::PathProvider::DEMO_PROJECT_FILENAME)
                result.m_lastFolders.append(info.absolutePath());
            continue;
        }
        result.m_ignoredArguments.append(argument);
    }
    return result;
}

QStringList CommandLine::absoluteArguments(const QStringList &arguments, const QString &workingDirectory)
{
    QStringList result = arguments;
    for (int i = 1; i < result.size(); ++i) {
        if (isKnownSwitch(result.at(i)))
            continue;
        const QFileInfo info = infoIn(result.at(i), workingDirectory);
        if (info.exists())
            result[i] = info.absoluteFilePath();
    }
    return result;
}

QString CommandLine::projectPathFromRequest(const QStringList &arguments, const QString &workingDirectory)
{
    QString path;
    for (int i = 1; i < arguments.size(); ++i) {
        if (isKnownSwitch(arguments.at(i)))
            continue;
        const QFileInfo info = infoIn(arguments.at(i), workingDirectory);
        if (info.exists() && info.isFile())
            path = info.absoluteFilePath();
    }
    return path;
}

} // namespace DeviceControl
} // namespace Kelvora
