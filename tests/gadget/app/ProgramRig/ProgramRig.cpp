/*
 * Runs helper processes for tests and collects what they write. Waits that go through QTest::qWait
 * keep the test's event loop turning, so signals are still delivered meanwhile. A started
 * program's output is appended to two buffers that are never emptied, and the queries parse the
 * whole buffer anew on each call. Teardown asks a process to end before killing it.
 */
#include "ProgramRig.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTest>

#include <unistd.h>

namespace ProgramRig {

QString startXServer(QProcess &server, const QSize &size, int waitMs)
{
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty())
        return QString();
    for (int attempt = 0; attempt < 40; ++attempt) {
        // Process 1234 tries 1660 to 1699: 1234 % 200 is 34, times 40 plus 300. Processes whose
        // ids are equal modulo 200 share a range, hence the check for existing sockets and locks.
        const int number = 300 + int(getpid() % 200) * 40 + attempt;
        if (QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number))
            || QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(number)))
            continue;
        server.start(xvfb, {QStringLiteral(":%1").arg(number), QStringLiteral("-screen"), QStringLiteral("0"),
                            QStringLiteral("%1x%2x24").arg(size.width()).arg(size.height()),
                            QStringLiteral("-wr"), QStringLiteral("-noreset"), QStringLiteral("-nolisten"),
                            QStringLiteral("tcp")});
        if (!server.waitForStarted(waitMs))
            return QString();
        QElapsedTimer waiting;
        waiting.start();
        while (server.state() == QProcess::Running && waiting.elapsed() < waitMs) {
            if (QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)))
                return QStringLiteral(":%1").arg(number);
            QTest::qWait(50);
        }
        // Reached when the server exited early or showed no socket in time; it must be gone before
        // the same QProcess can start on the next number.
        server.kill();
        server.waitForFinished(5000);
    }
    return QString();
}

QStringList xdotool(const QString &display, const QStringList &arguments, int waitMs)
{
    QProcess tool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display);
    tool.setProcessEnvironment(environment);
    tool.start(QStringLiteral("xdotool"), arguments);
    if (!tool.waitForFinished(waitMs)) {
        tool.kill();
        tool.waitForFinished(5000);
        return QStringList();
    }
    return QString::fromLocal8Bit(tool.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

bool waitFor(const std::function<bool()> &condition, int timeoutMs)
{
    QElapsedTimer waiting;
    waiting.start();
    for (;;) {
        // Tested before the clock, so a condition that already holds succeeds even with a zero
        // timeout.
        if (condition())
            return true;
        if (waiting.elapsed() > timeoutMs)
            return false;
        QTest::qWait(20);
    }
}

ProcessGuard::~ProcessGuard()
{
    QObject::disconnect(&process, &QProcess::readyReadStandardOutput, nullptr, nullptr);
    QObject::disconnect(&process, &QProcess::readyReadStandardError, nullptr, nullptr);
    if (process.state() != QProcess::NotRunning) {
        process.terminate();
        if (!process.waitForFinished(5000)) {
            process.kill();
            process.waitForFinished(5000);
        }
    }
}

Program::~Program()
{
    if (QTest::currentTestFailed())
        qWarning().noquote() << "error output of" << process.program() << ":" << errors.right(4000);
}

void Program::watch()
{
    QObject::connect(&process, &QProcess::readyReadStandardOutput, &process, [this]() { gather(); });
    QObject::connect(&process, &QProcess::readyReadStandardError, &process, [this]() { gather(); });
}

void Program::gather()
{
    output += process.readAllStandardOutput();
    errors += process.readAllStandardError();
}

QList<QByteArray> Program::lines()
{
    gather();
    // The piece after the last newline is dropped: "a\nb" gives only "a", and empty output splits
    // into one empty piece, so removeLast() always has an element.
    QList<QByteArray> result = output.split('\n');
    result.removeLast(); // an unfinished line
    return result;
}

QStringList Program::boxes()
{
    gather();
    QStringList result;
    for (const QByteArray &line : errors.split('\n')) {
        // The marker is 13 characters long, and whatever precedes it on the line is cut off with
        // it.
        const int at = int(line.indexOf("Message box: "));
        if (at >= 0)
            result.append(QString::fromUtf8(line.mid(at + 13)).trimmed());
    }
    return result;
}

} // namespace ProgramRig
