#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

namespace Kelvora {
namespace Utilities {

class GeneralUtilities
{
public:
    // Starts the updater in automatic mode when a check is due: the program's settings
    // file (CustomApplicationIniSettings) allows updates on start-up and no automatic
    // start has happened yet in this process. Returns whether the updater was started.
    static bool startAutoUpdateIfNeeded();

    // Starts the updater detached, with an argument list (no shell): the ini file switch
    // with the program's settings file, the locale switch with the current language, then
    // the given arguments. Returns whether the process could be started.
    static bool startUpdater(const QStringList &arguments = QStringList());

    // The argument list that startUpdater() passes.
    static QStringList updaterArguments(const QStringList &arguments);

    // A caller whose windows are kept above the others says so before it starts the
    // updater: the updater's windows then open above the caller's, not under them, in
    // automatic mode too. startUpdater() tells the updater through the environment
    // variable below ("1"); the updater reads it with isUpdaterAboveOtherWindows(). (A
    // check that the user asked for keeps its windows above the others whatever the
    // caller says: they must not open under another program kept above.)
    static const char *const UPDATER_ABOVE_ENVIRONMENT_VARIABLE;
    static void setUpdaterAboveOtherWindows(bool above);
    static bool isUpdaterAboveOtherWindows();

    // The updater program: SentrelUpdater beside the running program, unless set.
    static QString updaterProgramPath();
    // Test seam: the program that startUpdater() runs; empty restores the default.
    static void setUpdaterProgramPath(const QString &path);
    // Forgets that the automatic update ran in this process.
    static void resetAutoUpdateState();

    // The path as one shell word: every character that a POSIX shell would treat
    // specially (blanks first of all) is escaped with a backslash; a line end is quoted.
    static QString toWhitespacesEscapedPath(const QString &path);
    // The text as one shell argument: in single quotes, each single quote of the text
    // written as '\''.
    static QString quoted(const QString &text);

    // Whether ip is a dotted IPv4 address: four decimal fields of 0 to 255. Blank
    // characters (and spaces) inside the fields are left out first, as an input mask
    // leaves them. When normalize is true, ip becomes the clean form (blanks and leading
    // zeros removed, "192.168.001.010" -> "192.168.1.10") when it is valid.
    static bool isIPAddressValid(QString &ip, QChar blank, bool normalize);
};

} // namespace Utilities
} // namespace Kelvora
