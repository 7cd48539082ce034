#pragma once

#include <QProcess>
#include <QSize>
#include <QString>
#include <QStringList>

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

// Ends a helper process of the test (by its own pid) when the case ends.
struct ProcessGuard
{
    QProcess &process;
    ~ProcessGuard();
};

} // namespace ProgramRig
