// scripts/run-configurator as a user runs it, in a stand-in source tree: the script itself,
// a dependency step and a build step that do nothing, and a build folder that holds this
// build's programs and installed data. The programs run on the X server.

#include "LoopbackRepository.h"
#include "OwnDisplay.h"

#include "utilities/Globals.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTest>
#include <QWidget>

#include <cstdio>
#include <memory>
#include <string>

#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using Kelvora::Utilities::Globals;

namespace {

const QString NAME = QStringLiteral("Sentrel");
// The programs are ended by the test, leaks and all.
const QString CHILD_ASAN_OPTIONS = QStringLiteral("detect_leaks=0:abort_on_error=0:strict_string_checks=0");

bool writeScript(const QString &path, const QByteArray &text)
{
    QFile file(path);
    if (!QDir().mkpath(QFileInfo(path).absolutePath()) || !file.open(QIODevice::WriteOnly))
        return false;
    return file.write(text) == text.size()
            && file.setPermissions(file.permissions() | QFile::ExeOwner);
}

bool copyFile(const QString &from, const QString &to)
{
    QDir().mkpath(QFileInfo(to).absolutePath());
    QFile::remove(to);
    return QFile::copy(from, to);
}

// Output of a short command, or empty when it failed.
QString commandOutput(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(20000) || process.exitCode() != 0)
        return QString();
    return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
}

// The X windows whose name matches the pattern.
QStringList windowsNamed(const QString &pattern)
{
    const QString found = commandOutput(QStringLiteral("xdotool"),
            {QStringLiteral("search"), QStringLiteral("--name"), pattern});
    return found.isEmpty() ? QStringList() : found.split(QLatin1Char('\n'));
}

QString windowName(const QString &window)
{
    return commandOutput(QStringLiteral("xdotool"), {QStringLiteral("getwindowname"), window});
}

} // namespace

class tst_RunScripts : public QObject
{
    Q_OBJECT

private:
    QString m_root;
    QString m_tree; // the stand-in source tree
    QString m_build; // its build folder
    QList<QProcess *> m_processes;

    // The script run from the stand-in tree with a home of its own; the process becomes the
    // configurator when the script hands over to it.
    QProcess *runConfigurator(const QString &home, const QStringList &arguments)
    {
        auto *process = new QProcess(this);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("SENTREL_ROOT"), home);
        environment.insert(QStringLiteral("SENTREL_BUILD_DIR"), m_build);
        environment.insert(QStringLiteral("ASAN_OPTIONS"), CHILD_ASAN_OPTIONS);
        environment.insert(QStringLiteral("PATH"),
                m_root + QLatin1String("/bin:") + environment.value(QStringLiteral("PATH")));
        process->setProcessEnvironment(environment);
        process->setProcessChannelMode(QProcess::MergedChannels);
        process->start(m_tree + QLatin1String("/scripts/run-configurator"), arguments);
        m_processes.append(process);
        return process;
    }

private slots:
    void initTestCase()
    {
        m_root = qEnvironmentVariable("SENTREL_ROOT");
        QVERIFY(!m_root.isEmpty());
        QDir(m_root).removeRecursively();
        const QString source = qEnvironmentVariable("SENTREL_TEST_PROJECT_DIR");
        const QString built = qEnvironmentVariable("SENTREL_TEST_BUILD_DIR");
        QVERIFY(QFile::exists(source + QLatin1String("/scripts/run-configurator")));

        m_tree = m_root + QLatin1String("/tree");
        m_build = m_tree + QLatin1String("/build/release");
        QVERIFY(copyFile(source + QLatin1String("/scripts/run-configurator"),
                m_tree + QLatin1String("/scripts/run-configurator")));
        QVERIFY(QFile::setPermissions(m_tree + QLatin1String("/scripts/run-configurator"),
                QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QVERIFY(writeScript(m_tree + QLatin1String("/scripts/install-deps"), "#!/bin/sh\nexit 0\n"));
        QVERIFY(writeScript(m_root + QLatin1String("/bin/cmake"), "#!/bin/sh\nexit 0\n"));
        QVERIFY(copyFile(source + QLatin1String("/examples/demo-house.sxprj"),
                m_tree + QLatin1String("/examples/demo-house.sxprj")));
        // the build folder: this build's programs and its installed data
        QVERIFY(QDir().mkpath(m_build + QLatin1String("/bin")));
        for (const QString &program : {QStringLiteral("SentrelAdmin"), QStringLiteral("SentrelUpdater")})
            QVERIFY(QFile::link(built + QLatin1String("/bin/") + program,
                    m_build + QLatin1String("/bin/") + program));
        QVERIFY(copyFile(built + QLatin1String("/share/Kelvora/Sentrel/INFOSW.xml"),
                m_build + QLatin1String("/share/Kelvora/Sentrel/INFOSW.xml")));
        QVERIFY(copyFile(source + QLatin1String("/examples/demo-house.sxprj"),
                m_root + QLatin1String("/projects/mine.sxprj")));
    }

    void cleanup()
    {
        // Each process is ended by the test that started it.
        for (QProcess *process : qAsConst(m_processes)) {
            if (process->state() != QProcess::NotRunning) {
                process->kill();
                process->waitForFinished(10000);
            }
            delete process;
        }
        m_processes.clear();
    }

    // The home that the script prepares is an installation of this build: the updater
    // started there (as the configurator's "Check for update..." starts it) knows the
    // build's identity, asks the repository and is offered its newer kit.
    void updaterFromTheRunHomeChecksTheRepository()
    {
        const QString home = m_root + QLatin1String("/home-update");
        QProcess *configurator =
                runConfigurator(home, {m_root + QLatin1String("/projects/mine.sxprj")});
        QVERIFY(configurator->waitForStarted(10000));
        QTRY_VERIFY_WITH_TIMEOUT(!windowsNamed(QStringLiteral("mine\\.sxprj")).isEmpty()
                        || configurator->state() == QProcess::NotRunning,
                60000);
        QVERIFY2(configurator->state() == QProcess::Running, configurator->readAll().constData());

        // a repository made by scripts/make-update-repository, with a kit newer than the build
        const QString repository = m_root + QLatin1String("/repository");
        const QString kit = m_root + QLatin1String("/sentrel-2.0.94-amd64.deb");
        {
            QFile file(kit);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(file.write(QByteArray(5000, 'k')) == 5000);
        }
        QProcess maker;
        maker.setProcessChannelMode(QProcess::MergedChannels);
        maker.start(qEnvironmentVariable("SENTREL_TEST_PROJECT_DIR")
                        + QLatin1String("/scripts/make-update-repository"),
                {repository, kit});
        QVERIFY(maker.waitForFinished(30000));
        QVERIFY2(maker.exitCode() == 0, maker.readAll().constData());
        TestSupport::LoopbackHttpServer server(repository);
        QVERIFY(server.listen());
        {
            QSettings installation(home + QLatin1String("/config/Kelvora/installation.ini"),
                    QSettings::IniFormat);
            installation.setValue(QStringLiteral("Installation/softwareUpdateLink"),
                    server.baseUrl());
        }

        const QString downloads = m_root + QLatin1String("/downloads");
        QVERIFY(QDir().mkpath(downloads));
        QVERIFY(QDir().mkpath(m_root + QLatin1String("/user")));
        QProcess updater;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("SENTREL_ROOT"), home);
        environment.insert(QStringLiteral("HOME"), m_root + QLatin1String("/user"));
        environment.insert(QStringLiteral("ASAN_OPTIONS"), CHILD_ASAN_OPTIONS);
        environment.insert(QStringLiteral("QT_PLUGIN_PATH"),
                qEnvironmentVariable("SENTREL_TEST_PLUGIN_PATH"));
        environment.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"),
                QStringLiteral("sentreluserstandin"));
        environment.insert(QStringLiteral("SENTREL_TEST_DOWNLOAD_FOLDER"), downloads);
        updater.setProcessEnvironment(environment);
        QByteArray dialogs;
        QByteArray log;
        connect(&updater, &QProcess::readyReadStandardOutput, &updater,
                [&]() { dialogs += updater.readAllStandardOutput(); });
        connect(&updater, &QProcess::readyReadStandardError, &updater,
                [&]() { log += updater.readAllStandardError(); });
        updater.start(m_build + QLatin1String("/bin/SentrelUpdater"),
                {Globals::UPDATER_INI_FILE_LOCATION_ARGUMENT_SWITCH,
                        home + QLatin1String("/config/Kelvora/SentrelAdmin.ini"),
                        Globals::UPDATER_LOCALE_ARGUMENT_SWITCH, QStringLiteral("en")});
        QVERIFY(updater.waitForStarted(10000));
        const QByteArray done = "dialog QMessageBox: The download of the new update of the "
                                "software has been completed.";
        QTRY_VERIFY2_WITH_TIMEOUT(dialogs.contains(done) || updater.state() == QProcess::NotRunning,
                QByteArray(dialogs + log).constData(), 60000);
        const QStringList requests = server.requests();
        updater.write("\n");
        const bool ended = updater.waitForFinished(30000);
        if (!ended)
            updater.kill();
        QVERIFY2(dialogs.contains(done), QByteArray(dialogs + log).constData());
        QVERIFY2(!dialogs.contains("identity"), dialogs.constData());
        QVERIFY2(requests.contains(QLatin1Char('/') + NAME + QLatin1String("/check.xml")),
                qPrintable(requests.join(QLatin1Char(' '))));
        QVERIFY(ended);
        QCOMPARE(updater.exitCode(), 0);
        QFile downloaded(downloads + QLatin1String("/sentrel-2.0.94-amd64.deb"));
        QVERIFY(downloaded.open(QIODevice::ReadOnly));
        QCOMPARE(downloaded.readAll(), QByteArray(5000, 'k'));
    }

    // Without a project file the script brings the running configurator to the front and
    // leaves its project open; with one, the running configurator opens it.
    void startWithoutProjectKeepsTheOpenProject()
    {
        const QString home = m_root + QLatin1String("/home-second-start");
        QProcess *configurator =
                runConfigurator(home, {m_root + QLatin1String("/projects/mine.sxprj")});
        QVERIFY(configurator->waitForStarted(10000));
        QTRY_VERIFY_WITH_TIMEOUT(windowsNamed(QStringLiteral("mine\\.sxprj")).size() == 1
                        || configurator->state() == QProcess::NotRunning,
                60000);
        QVERIFY2(configurator->state() == QProcess::Running, configurator->readAll().constData());
        const QString window = windowsNamed(QStringLiteral("mine\\.sxprj")).first();

        // another window has the keyboard
        QWidget other;
        other.setWindowTitle(QStringLiteral("another program"));
        other.setGeometry(100, 100, 300, 200);
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        other.activateWindow();
        QTRY_VERIFY_WITH_TIMEOUT(QApplication::activeWindow() == &other, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(commandOutput(QStringLiteral("xdotool"),
                                         {QStringLiteral("getwindowfocus")})
                        != window,
                20000);

        QProcess *second = runConfigurator(home, {});
        QVERIFY(second->waitForFinished(60000));
        const QByteArray said = second->readAll();
        QVERIFY2(second->exitCode() == 0, said.constData());
        // the running configurator has taken the start: its window has the keyboard
        QTRY_VERIFY_WITH_TIMEOUT(commandOutput(QStringLiteral("xdotool"),
                                         {QStringLiteral("getwindowfocus")})
                        == window,
                30000);
        QVERIFY(!QTest::qWaitFor([&]() { return !windowName(window).contains(
                                                 QLatin1String("mine.sxprj")); },
                1000));
        QVERIFY2(windowName(window).startsWith(QLatin1String("mine.sxprj")),
                qPrintable(windowName(window)));
        QCOMPARE(configurator->state(), QProcess::Running);
        QVERIFY2(said.contains("already runs"), said.constData());

        // with a project file the running configurator opens that one
        QVERIFY(copyFile(m_root + QLatin1String("/projects/mine.sxprj"),
                m_root + QLatin1String("/projects/other.sxprj")));
        QProcess *third = runConfigurator(home, {m_root + QLatin1String("/projects/other.sxprj")});
        QVERIFY(third->waitForFinished(60000));
        QCOMPARE(third->exitCode(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(windowName(window).startsWith(QLatin1String("other.sxprj")),
                30000);
    }
};

int main(int argc, char **argv)
{
    const OwnDisplay display(1920, 1080, 5600);
    if (display.name().empty()) {
        std::fprintf(stderr, "no X server of the test's own (Xvfb) could be started\n");
        return 1;
    }
    setenv("DISPLAY", display.name().c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    QApplication application(argc, argv);
    tst_RunScripts test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_RunScripts.moc"
