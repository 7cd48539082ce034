#pragma once

#include "log/Logger.h"

#include <QString>
#include <QStringList>

namespace Kelvora {
namespace Configurator {

/*
 * The configurator's command line: log switches and project files in any order. Every
 * argument, the program path included, is compared lower-cased with the four log
 * switches (the last wins); every other argument but the program path becomes the
 * project (its absolute path; the last wins), unless it names nothing and looks like a
 * switch ("/fast", "-x"): a path that names nothing is still the project, so that its
 * opening says that it cannot be opened instead of dropping it without a word.
 */
class CommandLine
{
public:
    static CommandLine parse(const QStringList &arguments);

    // Whether an argument is one of the four log switches.
    static bool isLogSwitch(const QString &argument);
    // Whether an argument that names no file has the form of a switch: "/" followed by a
    // word without a further "/", or a leading "-".
    static bool looksLikeSwitch(const QString &argument);

    Log::Logger::Mode logMode() const { return m_logMode; }
    QString projectPath() const { return m_projectPath; }

private:
    Log::Logger::Mode m_logMode = Log::Logger::ModeErrors;
    QString m_projectPath;
};

} // namespace Configurator
} // namespace Kelvora
