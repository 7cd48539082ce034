#pragma once

#include "log/Logger.h"

#include <QString>
#include <QStringList>

namespace Kelvora {
namespace Configurator {

/*
 * The configurator's command line: log switches and project files in any order. Every
 * argument, the program path included, is compared lower-cased with the four log
 * switches (the last wins); every other argument but the program path that names an
 * existing file or folder becomes the project (its absolute path; the last wins).
 */
class CommandLine
{
public:
    static CommandLine parse(const QStringList &arguments);

    // Whether an argument is one of the four log switches.
    static bool isLogSwitch(const QString &argument);

    Log::Logger::Mode logMode() const { return m_logMode; }
    QString projectPath() const { return m_projectPath; }

private:
    Log::Logger::Mode m_logMode = Log::Logger::ModeErrors;
    QString m_projectPath;
};

} // namespace Configurator
} // namespace Kelvora
