#pragma once

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>

/*
 * For the tests that start the built programs on an X server: a server of the test's own
 * (a white desktop, no window manager) and input through it, as a user's.
 */
namespace ProgramRig {

// Starts Xvfb at that size on a display number of this process's own range, the first one
// free; its display name (":n"), or empty when none could be started within waitMs.
QString startXServer(QProcess &server, const QSize &size, int waitMs);

// Runs xdotool on the display; its output lines (none when it did not end within waitMs).
QStringList xdotool(const QString &display, const QStringList &arguments, int waitMs);

// Runs the test's event loop until the condition holds (true) or timeoutMs have passed (false).
bool waitFor(const std::function<bool()> &condition, int timeoutMs);

// Ends a helper process of the test (by its own pid) when the case ends. What the process
// writes while it ends reaches no receiver any more: the guard may outlive them.
struct ProcessGuard
{
    QProcess &process;
    ~ProcessGuard();
};

// A program started by the test, with what it writes gathered as it comes (once watch() has
// been called, before the start). Its error output is shown when the case failed.
struct Program
{
    QProcess process;
    QByteArray output;
    QByteArray errors;
    // Declared last, so ended first: the process ends while the buffers still stand.
    ProcessGuard guard{process};

    ~Program();
    void watch();
    void gather();
    bool running() const { return process.state() == QProcess::Running; }
    qint64 pid() const { return process.processId(); }
    // The lines written on the standard output so far (the control channel's answers).
    QList<QByteArray> lines();
    // The log lines "Message box: ..." so far, without that beginning.
    QStringList boxes();
};

} // namespace ProgramRig
