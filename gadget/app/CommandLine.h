#pragma once

#include <QString>
#include <QStringList>

namespace Kelvora {
namespace DeviceControl {

/*
 * The gadget's command line, read once at start-up. Every argument, the program's own
 * path at index 0 included, is compared in lower case with the switch texts: "/noserver"
 * and the four log switches of the logging library. From index 1 on, an argument that
 * names an existing file or folder is a project path: the last one wins, and the folder
 * of every one whose file name is not the demo project's is recorded as the last used
 * folder, in order. Anything else is ignored with a warning line (written once the
 * logger runs).
 */
class CommandLine
{
public:
    static const QString NO_SERVER_SWITCH; // "/noserver"

    CommandLine() = default;

    static CommandLine parse(const QStringList &arguments);

    // A switch that the gadget knows, compared in lower case.
    static bool isKnownSwitch(const QString &argument);

    // The arguments that a second start hands to the running instance: every argument
    // after the program that is not a known switch and names an existing file or folder
    // (relative to workingDirectory) is made absolute; the rest stay as they are.
    static QStringList absoluteArguments(const QStringList &arguments, const QString &workingDirectory);

    // What the running instance takes from a second start: the last argument after the
    // program that is not a known switch and names an existing file, made absolute
    // against the second start's working folder; empty when there is none.
    static QString projectPathFromRequest(const QStringList &arguments, const QString &workingDirectory);

    bool noServer() const { return m_noServer; }
    int logMode() const { return m_logMode; }
    QString projectPath() const { return m_projectPath; }
    // The folders to record as the last used one, in the order of the arguments.
    QStringList lastFolders() const { return m_lastFolders; }
    // The arguments that were neither a switch nor an existing path.
    QStringList ignoredArguments() const { return m_ignoredArguments; }

private:
    bool m_noServer = false;
    int m_logMode = 1;
    QString m_projectPath;
    QStringList m_lastFolders;
    QStringList m_ignoredArguments;
};

} // namespace DeviceControl
} // namespace Kelvora
