#pragma once

#include <QByteArray>
#include <QList>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

class QWidget;

namespace Kelvora {
namespace DeviceControl {

/*
 * What the gadget's main() decides before and around the application object: which Qt
 * platform to run on, the argument vector that a second start hands over (with absolute
 * paths).
 */
class StartUp
{
public:
    enum PlatformChoice {
        PlatformAsIs,   // the platform the user asked for, or Qt's choice on X11
        PlatformXcb,    // a Wayland session with XWayland: run on xcb for the input shapes
        PlatformNoX     // no X server to run on
    };

    static const char *const START_REPORT_VARIABLE; // "SENTREL_START_REPORT"

    static PlatformChoice choosePlatform(const QProcessEnvironment &environment);

    // Tells the user on the screen that a project file was refused and why: a modal box
    // titled with the application name, with one "OK" button; the file's name and the
    // reason are shown as the plain text they are.
    static void showRefusedProject(QWidget *parent, const QString &path, const QString &reason);

    // For a script that starts the gadget (scripts/run-gadget): when the environment
    // variable SENTREL_START_REPORT names a file, the lines are added to it, one a line
    // (all of them in one write). What a start writes:
    //   "started <pid>"              a start of its own: then "refused" when its project
    //                                file cannot be read, and, once the first project load
    //                                has decided (before any box about it shows), what that
    //                                load gave (loadReport),
    //   "handed-over <pid>"          a later start that handed its arguments to the running
    //                                instance (its pid), then what that one does with the
    //                                project file handed over (handOverReport),
    //   "refused <file>\t<reason>"   a project file that was not taken, and why: it cannot
    //                                be read, or its project has errors,
    //   "shows <file>"               the project that the gadget shows,
    //   "shows-none"                 the gadget shows no project (an empty wheel),
    //   "loads <file>"               the running instance shows the file handed over.
    static void writeStartReport(const QStringList &lines);
    // The lines for what a project load gave: "shows <file>"; or "refused <file>\t<reason>"
    // (when there was a file to refuse, with the reason) and "shows-none".
    static QStringList loadReport(const QString &path, bool shown, const QString &reason);
    // What the running instance does with a project file handed over to it, checked as it
    // checks it: "loads <file>"; "refused <file>\t<reason>" for a file it cannot read (it
    // keeps the project it shows); "refused <file>\t<reason>" and "shows-none" for a
    // project with errors (it drops the project it showed and shows none). Nothing for an
    // empty path.
    static QStringList handOverReport(const QString &path);
    // The log line or error message that goes with a choice (empty for PlatformAsIs).
    static QString platformMessage(PlatformChoice choice);

    /*
     * Owns an argument vector for QApplication: the arguments decoded from the local
     * encoding, paths made absolute (CommandLine::absoluteArguments), encoded again.
     */
    class ArgumentVector
    {
    public:
        ArgumentVector(int argc, char **argv, const QString &workingDirectory);
        ArgumentVector(const ArgumentVector &) = delete;
        ArgumentVector &operator=(const ArgumentVector &) = delete;

        int &argc() { return m_argc; }
        char **argv() { return m_pointers.data(); }
        QStringList arguments() const { return m_arguments; }

    private:
        QStringList m_arguments;
        QList<QByteArray> m_storage;
        QList<char *> m_pointers;
        int m_argc = 0;
    };
};

} // namespace DeviceControl
} // namespace Kelvora

// Makes path the user's temporary project when it names a valid project file; else the
// reason why not goes to error (when given).
bool setTempConfigFile(const QString &path, QString *error = nullptr);
// The default-project question; false: the program ends at once with exit code 0.
bool shouldShowMainWindow();
