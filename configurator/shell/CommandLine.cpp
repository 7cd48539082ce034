/*
 * Reads the argument list in one pass into a log mode and a project path; the defaults stay when
 * nothing matches.
 */
#include "configurator/shell/CommandLine.h"

#include <QFileInfo>

using Kelvora::Log::Logger;

namespace Kelvora {
namespace Configurator {

bool CommandLine::isLogSwitch(const QString &argument)
{
    const QString lower = argument.toLower();
    return lower == Logger::SILENT_ARG.toLower() || lower == Logger::ERRORS_ARG.toLower() ||
            lower == Logger::ERRORS_WARNINGS_ARG.toLower() || lower == Logger::VERBOSE_ARG.toLower();
}

bool CommandLine::looksLikeSwitch(const QString &argument)
{
    if (argument.startsWith(QLatin1Char('-')))
        return true;
    // The search starts at 1 to skip the leading slash: "/fast" has no second one and counts as a
    // switch, "/home/a.prj" has one at 5 and does not.
    return argument.startsWith(QLatin1Char('/')) && argument.indexOf(QLatin1Char('/'), 1) < 0;
}

CommandLine CommandLine::parse(const QStringList &arguments)
{
    CommandLine result;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString lower = arguments.at(i).toLower();
        if (lower == Logger::SILENT_ARG.toLower()) {
            result.m_logMode = Logger::ModeSilent;
        } else if (lower == Logger::ERRORS_ARG.toLower()) {
            result.m_logMode = Logger::ModeErrors;
        } else if (lower == Logger::ERRORS_WARNINGS_ARG.toLower()) {
            result.m_logMode = Logger::ModeErrorsWarnings;
        } else if (lower == Logger::VERBOSE_ARG.toLower()) {
            result.m_logMode = Logger::ModeVerbose;
        } else if (i > 0 && !arguments.at(i).isEmpty()) {
            const QFileInfo file(arguments.at(i));
            // exists() is false for a link whose target is gone, so isSymLink() keeps such a link
            // as the project even when its name starts with a dash.
            if (file.exists() || file.isSymLink() || !looksLikeSwitch(arguments.at(i)))
                result.m_projectPath = file.absoluteFilePath();
        }
    }
    return result;
}

} // namespace Configurator
} // namespace Kelvora
