// scripts/run-configurator and scripts/run-gadget as a user runs them, in a stand-in source
// tree: the scripts themselves, a dependency step and a build step that do nothing, and a
// build folder that holds this build's programs and installed data. The programs run on the
// X server.

#include "LoopbackRepository.h"
#include "OwnDisplay.h"

#include "utilities/Globals.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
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

// The folder of the check file in the repository's addresses: the updater test looks for a request
// of /Sentrel/check.xml.
const QString NAME = QStringLiteral("Sentrel");
// The programs are ended by the test, leaks and all.
const QString CHILD_ASAN_OPTIONS = QStringLiteral("detect_leaks=0:abort_on_error=0:strict_string_checks=0");

// False as soon as one step fails: the folder, the opening, a write of fewer bytes than the text
// has, or the permissions. The owner's right to execute is added to those the file already has,
// and the file is closed when it goes out of scope.
bool writeScript(const QString &path, const QByteArray &text)
{
    QFile file(path);
    if (!QDir().mkpath(QFileInfo(path).absolutePath()) || !file.open(QIODevice::WriteOnly))
        return false;
    return file.write(text) == text.size()
            && file.setPermissions(file.permissions() | QFile::ExeOwner);
}

// QFile::copy refuses to overwrite, so an older copy is removed first. The results of mkpath and
// remove need no look: with the folder missing or the old file still there, the copy itself fails.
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
    // waitForFinished is also false when the program could not be started or runs longer than 20
    // seconds. A command that succeeds without a word gives the same empty string as a failed one.
    if (!process.waitForFinished(20000) || process.exitCode() != 0)
        return QString();
    // Trimmed of the last line break, so that a window id can be compared as text and a list of
    // ids splits without an empty entry at its end.
    return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
}

// The X windows whose name matches the pattern.
QStringList windowsNamed(const QString &pattern)
{
    // xdotool takes the name as a regular expression, which is why the callers escape the dot of a
    // file name.
    const QString found = commandOutput(QStringLiteral("xdotool"),
            {QStringLiteral("search"), QStringLiteral("--name"), pattern});
    // Splitting an empty string would give a list with one empty entry, which would count as a
    // window found.
    return found.isEmpty() ? QStringList() : found.split(QLatin1Char('\n'));
}

// Empty when xdotool fails, for instance because the window is gone; a check for a file name in
// the title then simply does not match.
QString windowName(const QString &window)
{
    return commandOutput(QStringLiteral("xdotool"), {QStringLiteral("getwindowname"), window});
}

} // namespace

// The tests share the tree that initTestCase lays out once, but each run has a home of its own, so
// that no program left by one test is met by the next. runScript starts the scripts and notes
// their processes, the tests follow them through their output, their windows and their state, and
// cleanup ends whatever still runs after each test.
class tst_RunScripts : public QObject
{
    Q_OBJECT

private:
    // Taken from SENTREL_ROOT and emptied at the start; the tree, the homes, the projects and the
    // downloads all lie below it.
    QString m_root;
    QString m_tree; // the stand-in source tree
    QString m_build; // its build folder
    // Every process that runScript started in the current test. cleanup kills and deletes them, so
    // a pointer from runScript is good until the test ends and must not be deleted by the test.
    QList<QProcess *> m_processes;

    // The script run from the stand-in tree with a home of its own; the process becomes the
    // configurator when the script hands over to it.
    QProcess *runConfigurator(const QString &home, const QStringList &arguments)
    {
        return runScript(QStringLiteral("run-configurator"), home, arguments);
    }

    // Returns at once, without waiting for the start; the caller waits for what it needs, be it
    // the start, a window, some words or the end.
    QProcess *runScript(const QString &script, const QString &home, const QStringList &arguments)
    {
        auto *process = new QProcess(this);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Replaces the inherited SENTREL_ROOT, which is the root of the whole test, by the home of
        // this one run.
        environment.insert(QStringLiteral("SENTREL_ROOT"), home);
        environment.insert(QStringLiteral("SENTREL_BUILD_DIR"), m_build);
        environment.insert(QStringLiteral("ASAN_OPTIONS"), CHILD_ASAN_OPTIONS);
        // The test's own bin folder comes first, so a script that calls cmake finds the one that
        // only exits with 0, while all other commands still come from the usual places.
        environment.insert(QStringLiteral("PATH"),
                m_root + QLatin1String("/bin:") + environment.value(QStringLiteral("PATH")));
        process->setProcessEnvironment(environment);
        // Errors and normal output arrive in one stream, so one readAll gives a test everything
        // the script said.
        process->setProcessChannelMode(QProcess::MergedChannels);
        process->start(m_tree + QLatin1String("/scripts/") + script, arguments);
        m_processes.append(process);
        return process;
    }

private slots:
    void initTestCase()
    {
        m_root = qEnvironmentVariable("SENTREL_ROOT");
        // Has to come before the removal below: QDir takes an empty path as the current folder,
        // and that would be emptied instead.
        QVERIFY(!m_root.isEmpty());
        QDir(m_root).removeRecursively();
        const QString source = qEnvironmentVariable("SENTREL_TEST_PROJECT_DIR");
        const QString built = qEnvironmentVariable("SENTREL_TEST_BUILD_DIR");
        QVERIFY(QFile::exists(source + QLatin1String("/scripts/run-configurator")));

        m_tree = m_root + QLatin1String("/tree");
        m_build = m_tree + QLatin1String("/build/release");
        for (const QString &script : {QStringLiteral("run-configurator"), QStringLiteral("run-gadget")}) {
            QVERIFY(copyFile(source + QLatin1String("/scripts/") + script,
                    m_tree + QLatin1String("/scripts/") + script));
            // The copy brings the permissions of its source along; these are set outright so that
            // the script can be started whatever they were.
            QVERIFY(QFile::setPermissions(m_tree + QLatin1String("/scripts/") + script,
                    QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        }
        QVERIFY(writeScript(m_tree + QLatin1String("/scripts/install-deps"), "#!/bin/sh\nexit 0\n"));
        QVERIFY(writeScript(m_root + QLatin1String("/bin/cmake"), "#!/bin/sh\nexit 0\n"));
        QVERIFY(copyFile(source + QLatin1String("/examples/demo-house.sxprj"),
                m_tree + QLatin1String("/examples/demo-house.sxprj")));
        // the build folder: this build's programs and its installed data
        QVERIFY(QDir().mkpath(m_build + QLatin1String("/bin")));
        for (const QString &program : {QStringLiteral("SentrelAdmin"), QStringLiteral("SentrelUpdater"),
                     QStringLiteral("Sentrel")})
            QVERIFY(QFile::link(built + QLatin1String("/bin/") + program,
                    m_build + QLatin1String("/bin/") + program));
        QVERIFY(copyFile(built + QLatin1String("/share/Kelvora/Sentrel/INFOSW.xml"),
                m_build + QLatin1String("/share/Kelvora/Sentrel/INFOSW.xml")));
        QVERIFY(copyFile(source + QLatin1String("/examples/demo-house.sxprj"),
                m_root + QLatin1String("/projects/mine.sxprj")));
        // A project that reads but has errors: a gateway password of one digit.
        {
            QFile demo(source + QLatin1String("/examples/demo-house.sxprj"));
            QVERIFY(demo.open(QIODevice::ReadOnly));
            QByteArray text = demo.readAll();
            // Without this text the replacement below would change nothing, and wrong.sxprj would
            // be a project without the error that the gadget test counts on.
            QVERIFY(text.contains("password=\"12345\""));
            QFile wrong(m_root + QLatin1String("/projects/wrong.sxprj"));
            QVERIFY(wrong.open(QIODevice::WriteOnly));
            QVERIFY(wrong.write(text.replace("password=\"12345\"", "password=\"1\"")) > 0);
        }
    }

    void cleanup()
    {
        // Each process is ended by the test that started it.
        for (QProcess *process : qAsConst(m_processes)) {
            if (process->state() != QProcess::NotRunning) {
                // This reaches only the process itself. That is enough for a configurator, which
                // has taken the place of its script, but a gadget is a child of its script, so the
                // gadget test ends it by pid.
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
        // Started for what the script does on the way: it prepares the home from which the updater
        // is run below.
        QProcess *configurator =
                runConfigurator(home, {m_root + QLatin1String("/projects/mine.sxprj")});
        QVERIFY(configurator->waitForStarted(10000));
        // The wait also ends when the process does, so a failed start is reported at once with its
        // output by the next check and not after the full minute.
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
            // Not a real package: the bytes only have to come back unchanged in the downloads
            // folder at the end.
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
            // The block makes QSettings write its file when it goes out of scope, before the
            // updater is started. The server has to listen by then, as its address goes into the
            // file.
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
        // Qt loads the generic plugins named here when the updater's application object is made,
        // and looks for them in the folder of QT_PLUGIN_PATH too.
        environment.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"),
                QStringLiteral("sentreluserstandin"));
        environment.insert(QStringLiteral("SENTREL_TEST_DOWNLOAD_FOLDER"), downloads);
        updater.setProcessEnvironment(environment);
        QByteArray dialogs;
        QByteArray log;
        // The two streams are kept apart: the checks of dialogs look at standard output alone, and
        // standard error is added only to the message of a failure. Both are filled while the
        // waits below run the event loop.
        connect(&updater, &QProcess::readyReadStandardOutput, &updater,
                [&]() { dialogs += updater.readAllStandardOutput(); });
        connect(&updater, &QProcess::readyReadStandardError, &updater,
                [&]() { log += updater.readAllStandardError(); });
        // The language is fixed to English because the sentence awaited below is compared word for
        // word.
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
        // The end is awaited, and forced after 30 seconds, before anything is verified: a failed
        // check returns from the test at once and would leave the updater running.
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

    void runGadgetSaysAProjectWithErrorsIsRefused_data()
    {
        // The flag decides which project the first gadget gets: the wrong one when it starts on
        // its own, the good one when a second script is to hand it the wrong one.
        QTest::addColumn<bool>("handedOver");
        QTest::newRow("a start of its own") << false;
        QTest::newRow("handed to the gadget that runs") << true;
    }

    // The gadget reads a project with errors, refuses it (its box says why) and shows no
    // project: the script says so and what the gadget shows instead, whether the gadget
    // starts with that project or a running one takes it over.
    void runGadgetSaysAProjectWithErrorsIsRefused()
    {
        QFETCH(bool, handedOver);
        const QString home = m_root + (handedOver ? QLatin1String("/home-gadget-handed")
                                                  : QLatin1String("/home-gadget-own"));
        const QString wrong = m_root + QLatin1String("/projects/wrong.sxprj");
        const QString mine = m_root + QLatin1String("/projects/mine.sxprj");
        // The gadgets are the scripts' children; each is ended by its pid, as the script
        // tells the user to.
        QList<qint64> gadgets;
        // Runs on every way out, a failed check included. The list is captured by reference, so a
        // pid added later is ended as well.
        const auto endGadgets = qScopeGuard([&]() {
            for (const qint64 gadget : qAsConst(gadgets))
                ::kill(pid_t(gadget), SIGTERM);
        });
        // From "Sentrel runs on /p/mine.sxprj (pid 4321, ..." this takes what stands between "(pid
        // ", five characters long, and the next comma: 4321. The result is 0 when either phrase is
        // missing.
        const auto gadgetOf = [](const QByteArray &said) {
            const int at = int(said.indexOf("Sentrel runs on "));
            const int pid = int(said.indexOf("(pid ", at));
            return at < 0 || pid < 0 ? qint64(0) : said.mid(pid + 5, said.indexOf(',', pid) - pid - 5).toLongLong();
        };
        // Until the script has said what runs (and, with /verbose, the gadget's log its box).
        const auto waitForWords = [](QProcess *script, QByteArray &said, const QByteArray &words) {
            return QTest::qWaitFor([&]() {
                said += script->readAll();
                return said.contains(words) || script->state() == QProcess::NotRunning;
            }, 120000) && said.contains(words);
        };
        // The gadget's log (/verbose) names each box it shows.
        const QRegularExpression box(QStringLiteral("Message box: +The configuration has errors\\."));
        // As waitForWords, but with a pattern, because the number of blanks after "Message box:"
        // may vary; the bytes are decoded first, since QRegularExpression works on QString.
        const auto waitForBox = [&box](QProcess *script, QByteArray &said) {
            return QTest::qWaitFor([&]() {
                said += script->readAll();
                return QString::fromUtf8(said).contains(box) || script->state() == QProcess::NotRunning;
            }, 120000) && QString::fromUtf8(said).contains(box);
        };

        QProcess *first = runScript(QStringLiteral("run-gadget"), home,
                {QStringLiteral("/verbose"), handedOver ? mine : wrong});
        QVERIFY(first->waitForStarted(10000));
        QByteArray said;
        QVERIFY2(waitForWords(first, said, "Sentrel runs on "), said.constData());
        gadgets.append(gadgetOf(said));
        QVERIFY2(gadgets.last() > 0, said.constData());
        QByteArray words;
        const QByteArray wrongPath = wrong.toUtf8();
        if (!handedOver) {
            QVERIFY2(waitForBox(first, said), said.constData());
            // In this case one script says everything, so its gathered output is checked; in the
            // other case the words are those of the second script.
            words = said;
        } else {
            QVERIFY2(said.contains(QByteArray("Sentrel runs on " + mine.toUtf8() + " (pid")), said.constData());
            // Makes sure that the refusal found later comes from the project handed over and not
            // from the first start.
            QVERIFY2(!said.contains("refused"), said.constData());
            // Started without /verbose, and it ends by itself with 0 even though the project is
            // refused; the gadget stays with the first script, whose log is therefore searched for
            // the box.
            QProcess *second = runScript(QStringLiteral("run-gadget"), home, {wrong});
            QVERIFY(second->waitForStarted(10000));
            QVERIFY(second->waitForFinished(120000));
            words = second->readAll();
            QCOMPARE(second->exitCode(), 0);
            // The gadget that runs says why on the screen.
            QVERIFY2(waitForBox(first, said), said.constData());
        }
        QVERIFY2(words.contains(QByteArray("Sentrel refused " + wrongPath
                         + ": The configuration has errors. Please correct them with the "
                           "configurator and activate it again.\n")),
                words.constData());
        // The bracket is left open on purpose: only the beginning of the remark is compared,
        // whatever the script adds before it closes.
        const QByteArray nothing = "no project (an empty wheel that reads \"No configuration\"";
        if (!handedOver) {
            QVERIFY2(words.contains(QByteArray("Sentrel runs on " + nothing)), words.constData());
            QVERIFY2(words.contains(QByteArray("not " + wrongPath + ", which it refused (it says why on the screen)")),
                    words.constData());
            // The script must not name the refused project as the one that runs, not even next to
            // the correct words.
            QVERIFY2(!words.contains(QByteArray("Sentrel runs on " + wrongPath)), words.constData());
        } else {
            // The pid has to be that of the first gadget, which shows that no second one was
            // started.
            QVERIFY2(words.contains(QByteArray("Sentrel already runs (pid " + QByteArray::number(gadgets.last()))),
                    words.constData());
            QVERIFY2(words.contains(QByteArray("it refused " + wrongPath + " (it says why on the screen) and now shows "
                                               + nothing)),
                    words.constData());
            QVERIFY2(!words.contains(QByteArray("it now shows " + wrongPath)), words.constData());
        }
        // Refusing a project does not end the gadget, and its script stays as long as it does.
        QCOMPARE(first->state(), QProcess::Running);

        // Ended by its pid, the gadget leaves, and the script with it.
        QCOMPARE(::kill(pid_t(gadgets.last()), SIGTERM), 0);
        QVERIFY(first->waitForFinished(60000));
    }

    // Without a project file the script brings the running configurator to the front and
    // leaves its project open; with one, the running configurator opens it.
    void startWithoutProjectKeepsTheOpenProject()
    {
        const QString home = m_root + QLatin1String("/home-second-start");
        QProcess *configurator =
                runConfigurator(home, {m_root + QLatin1String("/projects/mine.sxprj")});
        QVERIFY(configurator->waitForStarted(10000));
        // Exactly one window, because its id is kept and every later check is about that same
        // window.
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
        // Two views of the same change: activeWindow tells what Qt knows of this program, xdotool
        // what the X server says. If the configurator still had the keyboard here, the check after
        // the second start would pass without that start doing anything.
        QTRY_VERIFY_WITH_TIMEOUT(QApplication::activeWindow() == &other, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(commandOutput(QStringLiteral("xdotool"),
                                         {QStringLiteral("getwindowfocus")})
                        != window,
                20000);

        QProcess *second = runConfigurator(home, {});
        // The script ends by itself here, unlike the first one, which became the configurator and
        // still runs.
        QVERIFY(second->waitForFinished(60000));
        const QByteArray said = second->readAll();
        QVERIFY2(second->exitCode() == 0, said.constData());
        // the running configurator has taken the start: its window has the keyboard
        QTRY_VERIFY_WITH_TIMEOUT(commandOutput(QStringLiteral("xdotool"),
                                         {QStringLiteral("getwindowfocus")})
                        == window,
                30000);
        // A wait that must fail: qWaitFor returns true as soon as the title loses mine.sxprj, so
        // the title has to hold for a whole second. A single look could come before a late change.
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
        // Asked of the window id from the start of the test, so the project has to open in the
        // configurator that runs and not in a new window.
        QTRY_VERIFY_WITH_TIMEOUT(windowName(window).startsWith(QLatin1String("other.sxprj")),
                30000);
    }
};

int main(int argc, char **argv)
{
    // Made first and so destroyed last: the X server has to outlive the application and the test
    // object that use it.
    const OwnDisplay display(1920, 1080, 5600);
    if (display.name().empty()) {
        std::fprintf(stderr, "no X server of the test's own (Xvfb) could be started\n");
        return 1;
    }
    // Both are set before QApplication is made, which connects to the display in its constructor.
    // The scripts, the updater and xdotool inherit them and so use the same X server.
    setenv("DISPLAY", display.name().c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    QApplication application(argc, argv);
    tst_RunScripts test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_RunScripts.moc"
