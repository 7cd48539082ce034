#include "../InfoSwSample.h"
#include "FloodingHttpServer.h"
#include "HeldNameLookup.h"
#include "LoopbackRepository.h"
#include "OwnDisplay.h"
#include "UserStandIn.h"

#include "utilities/Globals.h"
#include "utilities/PathProvider.h"
#include "utilities/SingleInstanceApplication.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QSettings>
#include <QTest>
#include <QTimer>

#include <memory>
#include <thread>

#include <unistd.h>

using Kelvora::Utilities::Globals;
using Kelvora::Utilities::PathProvider;
using Kelvora::Utilities::SingleInstanceApplication;
using TestSupport::FloodingHttpServer;
using TestSupport::HeldNameLookup;
using TestSupport::writeFile;

namespace {

const QString NAME = QStringLiteral("Sentrel");
// Runs of each hostile transfer, one after another.
const int ABANDONED_RUNS = 4;
const qint64 CLOSE_LIMIT_MS = 2000;
const qint64 GROWTH_LIMIT = 100 * 1024 * 1024;
// Set (to anything) when the programs are to show their windows on an X server of this
// test's own, where no other test's window takes the keyboard from them.
const char OWN_DISPLAY_ENVIRONMENT_VARIABLE[] = "SENTREL_TEST_OWN_DISPLAY";

// Resident memory of a process in bytes, -1 once it has gone.
qint64 residentBytes(qint64 pid)
{
    QFile statm(QStringLiteral("/proc/%1/statm").arg(pid));
    if (pid <= 0 || !statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> pages = statm.readAll().split(' ');
    return pages.size() > 1 ? pages.at(1).toLongLong() * sysconf(_SC_PAGESIZE) : -1;
}

// A path as the utilities library gives it to a program whose root folder is root.
QString pathUnderRoot(const QString &root, QString (*path)())
{
    const QByteArray saved = qgetenv(PathProvider::ROOT_ENVIRONMENT_VARIABLE);
    qputenv(PathProvider::ROOT_ENVIRONMENT_VARIABLE, QFile::encodeName(root));
    const QString result = path();
    qputenv(PathProvider::ROOT_ENVIRONMENT_VARIABLE, saved);
    return result;
}

// When the program logged the line that holds text (ms since the epoch), or -1.
qint64 loggedAt(const QByteArray &log, const QByteArray &text)
{
    for (const QByteArray &line : log.split('\n')) {
        if (line.contains(text)) {
            const QDateTime at = QDateTime::fromString(
                    QString::fromLatin1(line.left(line.indexOf(' '))), Qt::ISODateWithMs);
            return at.isValid() ? at.toMSecsSinceEpoch() : -1;
        }
    }
    return -1;
}

} // namespace

class tst_SentrelUpdater : public QObject
{
    Q_OBJECT

private:
    QString m_program;
    QString m_root;
    std::unique_ptr<OwnDisplay> m_display;

    QProcess *start(const QStringList &arguments)
    {
        QProcess *process = new QProcess(this);
        process->setProgram(m_program);
        process->setArguments(arguments);
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process->start();
        return process;
    }

    // The program's environment for an installation below root, its home there, with the
    // user stand-in that answers its dialogs.
    static QProcessEnvironment userEnvironment(const QString &root)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(PathProvider::ROOT_ENVIRONMENT_VARIABLE), root);
        environment.insert(QStringLiteral("HOME"), root + QLatin1String("/home"));
        environment.insert(QStringLiteral("QT_PLUGIN_PATH"),
                qEnvironmentVariable("SENTREL_TEST_PLUGIN_PATH"));
        environment.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"),
                QString::fromLatin1(UserStandIn::KEY));
        return environment;
    }

    // The process's pid is ended only by the test that started it.
    static void stop(QProcess *process)
    {
        if (process->state() != QProcess::NotRunning) {
            process->kill();
            process->waitForFinished(5000);
        }
        delete process;
    }

private slots:
    void initTestCase()
    {
        m_program = qEnvironmentVariable("SENTREL_UPDATER_PROGRAM");
        QVERIFY(QFile::exists(m_program));
        m_root = qEnvironmentVariable("SENTREL_ROOT");
        QDir(m_root).removeRecursively();
        QVERIFY(QDir().mkpath(m_root + QLatin1String("/home")));
        qputenv("HOME", QFile::encodeName(m_root + QLatin1String("/home")));
        // the programs started here reach loopback only, whatever proxy the machine has
        TestSupport::clearProxyEnvironment();
        if (qEnvironmentVariableIsSet(OWN_DISPLAY_ENVIRONMENT_VARIABLE)) {
            m_display = std::make_unique<OwnDisplay>(1920, 1080, 11700);
            QVERIFY2(!m_display->name().empty(), "no X server of the test's own");
            qputenv("DISPLAY", m_display->name().c_str());
        }

        // an installed identity and a folder repository that knows no newer kit
        QVERIFY(writeFile(PathProvider::configInfoSwFullName(), InfoSwSample::text()));
        const QByteArray kit(100, 'k');
        const QString repository = m_root + QLatin1String("/repository");
        QVERIFY(writeFile(repository + QLatin1String("/Sentrel/check.xml"),
                "<CHECK FORMAT=\"1\"><SOFTWARE_FRIENDLY_NAME>Sentrel</SOFTWARE_FRIENDLY_NAME><KIT>"
                "<VERSION><V>2</V><R>0</R><B>93</B></VERSION><STAGE>0</STAGE><OS>3</OS>"
                "<ARCHITECTURE>2</ARCHITECTURE><PACKAGE_TYPE>3</PACKAGE_TYPE>"
                "<FILE_NAME>k.deb</FILE_NAME><SIZE>100</SIZE><SHA256>"
                        + QCryptographicHash::hash(kit, QCryptographicHash::Sha256).toHex()
                        + "</SHA256></KIT></CHECK>"));
        QSettings installation(PathProvider::initSettingsFullName(), QSettings::IniFormat);
        installation.setValue(QStringLiteral("Installation/softwareUpdateLink"), repository);
    }

    void automaticUpToDateEndsAtOnce()
    {
        const QString callerIni = m_root + QLatin1String("/caller.ini");
        QVERIFY(writeFile(callerIni, "[General]\nkeep=1\n"));
        QProcess *process = start({Globals::UPDATER_INI_FILE_LOCATION_ARGUMENT_SWITCH, callerIni,
                Globals::UPDATER_LOCALE_ARGUMENT_SWITCH, QStringLiteral("it"),
                Globals::UPDATER_AUTOMATIC_UPDATE_ARGUMENT_SWITCH});
        const bool ended = process->waitForFinished(30000);
        const int code = process->exitCode();
        const QProcess::ExitStatus status = process->exitStatus();
        stop(process);
        QVERIFY(ended);
        QCOMPARE(status, QProcess::NormalExit);
        QCOMPARE(code, 0);
        QSettings caller(callerIni, QSettings::IniFormat);
        QCOMPARE(caller.allKeys(), QStringList {QStringLiteral("keep")});
    }

    // Started by the gadget or the configurator at their start on an installation whose
    // identity cannot be read: no window at all, the log says why, and the program ends.
    void automaticWithoutIdentityOpensNoWindow()
    {
        const QString root = m_root + QLatin1String("/no-identity");
        QDir(root).removeRecursively();
        QVERIFY(QDir().mkpath(root + QLatin1String("/home")));
        const QString callerIni = root + QLatin1String("/caller.ini");
        QVERIFY(writeFile(callerIni, "[General]\nshow_updates_on_startup=true\n"));
        QProcess program;
        QProcessEnvironment environment = userEnvironment(root);
        program.setProcessEnvironment(environment);
        program.start(m_program, {Globals::UPDATER_INI_FILE_LOCATION_ARGUMENT_SWITCH, callerIni,
                Globals::UPDATER_LOCALE_ARGUMENT_SWITCH, QStringLiteral("de"),
                Globals::UPDATER_AUTOMATIC_UPDATE_ARGUMENT_SWITCH});
        const bool ended = program.waitForFinished(30000);
        if (!ended) {
            program.kill();
            program.waitForFinished(5000);
        }
        const QByteArray dialogs = program.readAllStandardOutput();
        const QByteArray log = program.readAllStandardError();
        QVERIFY2(dialogs.isEmpty(), dialogs.constData());
        QVERIFY(ended);
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        QVERIFY2(log.contains("no automatic update check: the identity of the installed "
                              "software is unknown")
                        && log.contains(QFile::encodeName(
                                pathUnderRoot(root, &PathProvider::configInfoSwFullName))),
                log.constData());
        QFile logFile(pathUnderRoot(root, &PathProvider::stateHomePath)
                + QLatin1String("/SentrelUpdater/SentrelUpdater.log"));
        QVERIFY2(logFile.open(QIODevice::ReadOnly), qPrintable(logFile.fileName()));
        QVERIFY(logFile.readAll().contains("no automatic update check"));
    }

    void secondStartHandsOver()
    {
        // A manual check shows its "up to date" box and waits for the user.
        QProcess *first = start({});
        QVERIFY(first->waitForStarted(10000));
        // the first start holds the single-instance key
        const QString lock = SingleInstanceApplication::lockFileNameForKey(
                Globals::appKey(QStringLiteral("SentrelUpdater"), QStringLiteral("Kelvora")));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(lock), 20000);
        QProcess *second = start({Globals::UPDATER_AUTOMATIC_UPDATE_ARGUMENT_SWITCH});
        const bool secondEnded = second->waitForFinished(30000);
        const int secondCode = second->exitCode();
        const bool firstRuns = first->state() == QProcess::Running;
        stop(second);
        stop(first);
        QVERIFY(secondEnded);
        QCOMPARE(secondCode, 0);
        QVERIFY(firstRuns);
    }

    // A name server that never answers holds nothing: Escape on the progress dialog while
    // the check's host name lookup waits ends the program within 2 s, and a start right
    // after shows its window as any start does (a program that lived on would take that
    // start in silence). The program's lookups wait in a mount namespace of its own
    // (HeldNameLookup), where they are seen waiting.
    void escapeDuringHeldLookup()
    {
        const QString root = m_root + QLatin1String("/held-lookup");
        QDir(root).removeRecursively();
        QVERIFY(QDir().mkpath(root + QLatin1String("/home")));
        HeldNameLookup held(root + QLatin1String("/namespace"));
        QVERIFY2(held.isValid(), qPrintable(held.error()));
        QString why;
        bool canHold = false;
        std::thread([&]() { canHold = held.enter(&why); }).join(); // a thread alone in it
        if (!canHold)
            QSKIP(qPrintable(QStringLiteral("no mount namespace to hold lookups in: ") + why));

        // the installation: its identity and a repository whose name no lookup gives
        QVERIFY(writeFile(pathUnderRoot(root, &PathProvider::configInfoSwFullName),
                InfoSwSample::text()));
        const auto setLink = [&](const QString &link) {
            QSettings installation(pathUnderRoot(root, &PathProvider::initSettingsFullName),
                    QSettings::IniFormat);
            installation.setValue(QStringLiteral("Installation/softwareUpdateLink"), link);
        };
        setLink(QStringLiteral("http://%1:1").arg(QLatin1String(HeldNameLookup::HOST)));
        QProcessEnvironment environment = userEnvironment(root);

        QProcess program;
        QByteArray log;
        QByteArray dialogs;
        QElapsedTimer clock;
        qint64 endedAt = -1;
        program.setProcessEnvironment(environment);
        program.setProgram(m_program); // a manual check: the progress dialog is on screen
        program.setChildProcessModifier(held.childModifier());
        connect(&program, &QProcess::readyReadStandardError, &program,
                [&]() { log += program.readAllStandardError(); });
        connect(&program, &QProcess::readyReadStandardOutput, &program,
                [&]() { dialogs += program.readAllStandardOutput(); });
        connect(&program, &QProcess::finished, &program, [&]() { endedAt = clock.elapsed(); });
        const auto release = qScopeGuard([&]() {
            held.release(); // a program that lived on ends with its lookup
            if (program.state() != QProcess::NotRunning && !program.waitForFinished(10000)) {
                program.kill();
                program.waitForFinished(5000);
            }
        });
        clock.start();
        program.start();
        QVERIFY(program.waitForStarted(10000));
        const qint64 pid = program.processId();
        QTRY_VERIFY_WITH_TIMEOUT(HeldNameLookup::waitingLookups(pid) >= 1
                        || dialogs.contains("dialog ") || program.state() == QProcess::NotRunning,
                30000);
        if (dialogs.contains("The network is not available"))
            QSKIP("no network beside loopback here: the program looks no name up");
        QVERIFY2(HeldNameLookup::waitingLookups(pid) >= 1, QByteArray(dialogs + log).constData());
        QVERIFY2(program.state() == QProcess::Running, log.constData());

        const qint64 escapedAt = clock.elapsed(); // or a little later
        program.write("escape\n");
        QTRY_VERIFY_WITH_TIMEOUT(dialogs.contains("escape "), 10000);
        QVERIFY2(dialogs.contains("escape QProgressDialog: Check for update..."), dialogs.constData());
        // (the checks below tell how late it ended)
        (void)QTest::qWaitFor([&]() { return endedAt >= 0; }, 10000);
        qInfo("Escape at %lld ms, the program ended %lld ms later", escapedAt,
                endedAt >= 0 ? endedAt - escapedAt : -1);
        QVERIFY2(endedAt >= 0, "the program lives on");
        QVERIFY2(endedAt - escapedAt <= 2000, "the program ended late");
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        log += program.readAllStandardError();
        dialogs += program.readAllStandardOutput();
        QVERIFY2(!dialogs.contains("dialog "), dialogs.constData()); // a cancel tells nothing

        // The next start is a start like any other: here against a folder repository that
        // knows no newer kit.
        const QString repository = root + QLatin1String("/repository");
        TestSupport::TestKit same;
        same.version = QStringLiteral("2.0.93");
        same.contents = TestSupport::kitContents(100, 'k');
        QVERIFY(TestSupport::writeRepository(repository, NAME, {same},
                TestSupport::checkFileText(NAME, {same})));
        setLink(repository);
        QProcess second;
        QByteArray secondDialogs;
        second.setProcessEnvironment(environment);
        second.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        connect(&second, &QProcess::readyReadStandardOutput, &second,
                [&]() { secondDialogs += second.readAllStandardOutput(); });
        second.start(m_program, {});
        QVERIFY(second.waitForStarted(10000));
        const QByteArray upToDate = "dialog QMessageBox: The software Sentrel is up to date. "
                                    "No updates available.";
        QTRY_VERIFY_WITH_TIMEOUT(secondDialogs.contains(upToDate)
                        || second.state() == QProcess::NotRunning, 30000);
        const bool shown = secondDialogs.contains(upToDate);
        second.write("\n");
        const bool secondEnded = second.waitForFinished(30000);
        if (!secondEnded) {
            second.kill();
            second.waitForFinished(5000);
        }
        QVERIFY2(shown, secondDialogs.constData());
        QVERIFY(secondEnded);
        QCOMPARE(second.exitCode(), 0);
    }

    // A transfer that the program gives up on ends at once, on whatever thread it runs: the
    // server sees its connection closed within 2 s of the give-up while the program still
    // shows the outcome, and the program's memory stays within 100 MB of where it was when
    // the transfer began. Run after run, since on a busy machine a given-up transfer used
    // to run on only now and then.
    void abandonedTransferStops_data()
    {
        QTest::addColumn<bool>("kit");
        QTest::addColumn<QByteArray>("giveUp"); // what the program logs as it gives up
        QTest::addColumn<QString>("outcome"); // the box that tells the user
        for (int run = 1; run <= ABANDONED_RUNS; ++run) {
            QTest::addRow("endless check file %d", run)
                    << false << QByteArray("the check file is longer than")
                    << "There are no installation kits of the Sentrel software on the remote "
                       "server for automatic update.";
            QTest::addRow("endless kit %d", run)
                    << true << QByteArray("more bytes than the")
                    << "Error downloading file from the remote server for automatic update.";
        }
    }

    void abandonedTransferStops()
    {
        QFETCH(bool, kit);
        QFETCH(QByteArray, giveUp);
        QFETCH(QString, outcome);
        const QString root = m_root + QLatin1String("/abandoned/")
                + QString::fromLatin1(QTest::currentDataTag())
                          .replace(QLatin1Char(' '), QLatin1Char('-'));
        QDir(root).removeRecursively();
        const QString downloads = root + QLatin1String("/downloads");
        QVERIFY(QDir().mkpath(downloads));
        QVERIFY(QDir().mkpath(root + QLatin1String("/home")));

        // a repository with a newer kit, whose check file or kit never ends
        TestSupport::TestKit newer;
        newer.contents = TestSupport::kitContents(1000, 'k');
        const QString repository = root + QLatin1String("/repository");
        QVERIFY(TestSupport::writeRepository(repository, NAME, {newer},
                TestSupport::checkFileText(NAME, {newer})));
        const QString path = QLatin1Char('/') + NAME + QLatin1Char('/')
                + (kit ? newer.fileName : QStringLiteral("check.xml"));
        FloodingHttpServer server(repository, path);
        server.holdStream();
        QVERIFY(server.listen());

        // the installation of the program: its identity and the repository's address
        QVERIFY(writeFile(pathUnderRoot(root, &PathProvider::configInfoSwFullName),
                InfoSwSample::text()));
        {
            QSettings installation(pathUnderRoot(root, &PathProvider::initSettingsFullName),
                    QSettings::IniFormat);
            installation.setValue(QStringLiteral("Installation/softwareUpdateLink"),
                    server.baseUrl());
        }

        QByteArray log;
        QByteArray dialogs;
        qint64 start = -1; // resident bytes when the transfer began
        qint64 peak = -1;
        qint64 peakBeforeGiveUp = -1; // what the answer itself made the program take
        bool stopped = false;
        QProcess program;
        QProcessEnvironment environment = userEnvironment(root);
        environment.insert(QString::fromLatin1(UserStandIn::FOLDER_ENVIRONMENT_VARIABLE),
                downloads);
        program.setProcessEnvironment(environment);
        program.setProgram(m_program); // a manual check: the outcome stays on screen
        connect(&program, &QProcess::readyReadStandardError, &program,
                [&]() { log += program.readAllStandardError(); });
        connect(&program, &QProcess::readyReadStandardOutput, &program,
                [&]() { dialogs += program.readAllStandardOutput(); });
        QTimer sampler;
        connect(&sampler, &QTimer::timeout, &program, [&]() {
            const qint64 resident = residentBytes(program.processId());
            if (resident < 0)
                return;
            if (server.streamOpenedAt() < 0) {
                start = resident;
                server.releaseStream(); // the start is known before the first byte comes
                return;
            }
            peak = qMax(peak, resident);
            if (loggedAt(log, giveUp) < 0)
                peakBeforeGiveUp = qMax(peakBeforeGiveUp, resident);
            if (resident - start > GROWTH_LIMIT && !stopped) {
                stopped = true; // spares the machine a runaway
                program.kill();
            }
        });
        program.start();
        QVERIFY(program.waitForStarted(10000));
        sampler.start(10);

        QTRY_VERIFY_WITH_TIMEOUT(loggedAt(log, giveUp) >= 0
                        || program.state() == QProcess::NotRunning, 60000);
        const qint64 gaveUpAt = loggedAt(log, giveUp);
        const qint64 streamedAtGiveUp = server.streamedBytes();
        bool runningAtClose = false;
        if (gaveUpAt >= 0) {
            // (the checks below tell what did not come)
            (void)QTest::qWaitFor([&]() { return server.streamClosedAt() >= 0; },
                    4 * CLOSE_LIMIT_MS);
            runningAtClose = program.state() == QProcess::Running;
            QTest::qWait(1000); // memory that keeps growing after the give-up shows now
        }
        sampler.stop();
        const qint64 closedAt = server.streamClosedAt();
        qInfo("closed %lld ms after the give-up; resident memory %.1f MB at the start, peak "
              "%.1f MB (%+.1f MB; %+.1f MB until the give-up); %.1f MB streamed by the give-up, "
              "%.1f MB in all",
                closedAt >= 0 && gaveUpAt >= 0 ? closedAt - gaveUpAt : -1, start / 1048576.0,
                peak / 1048576.0, (peak - start) / 1048576.0,
                (qMax(peakBeforeGiveUp, start) - start) / 1048576.0, streamedAtGiveUp / 1048576.0,
                server.streamedBytes() / 1048576.0);
        QVERIFY2(!stopped, "memory grew more than 100 MB above its start: the program was stopped");
        QVERIFY2(gaveUpAt >= 0, log.constData());
        QVERIFY(start > 0);
        QVERIFY2(closedAt >= 0, "the connection is still open");
        QVERIFY2(runningAtClose, "the program had ended when its connection was closed");
        QVERIFY2(closedAt - gaveUpAt <= CLOSE_LIMIT_MS, "the connection was closed too late");
        QVERIFY(peak - start <= GROWTH_LIMIT);

        // the user is told, and once the box is closed the program ends
        const QByteArray told = "dialog QMessageBox: " + outcome.toUtf8();
        QTRY_VERIFY_WITH_TIMEOUT(dialogs.contains(told), 20000);
        program.write("\n");
        const bool ended = program.waitForFinished(30000);
        log += program.readAllStandardError();
        QVERIFY2(ended, log.right(20000).constData());
        QVERIFY2(program.exitStatus() == QProcess::NormalExit && program.exitCode() == 0,
                log.right(20000).constData());
        QCOMPARE(TestSupport::folderEntries(downloads), QStringList());
    }
};

QTEST_GUILESS_MAIN(tst_SentrelUpdater)
#include "tst_SentrelUpdater.moc"
