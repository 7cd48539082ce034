// The program as a whole: start-up with its project argument and the hand-over of a
// second start to the running instance, between real processes.

#include "ConfiguratorTestSupport.h"

#include "configurator/common/Prompter.h"
#include "configurator/shell/ActionManager.h"
#include "configurator/shell/Application.h"
#include "configurator/shell/CommandLine.h"
#include "configurator/shell/MainWindow.h"
#include "devices/MetaTypes.h"
#include "utilities/GeneralUtilities.h"
#include "utilities/Globals.h"
#include "utilities/InitSettings.h"
#include "utilities/PathProvider.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileOpenEvent>
#include <QMessageBox>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>

using Kelvora::Configurator::CommandLine;
using Kelvora::Log::Logger;

namespace {

// Milliseconds. The waiting macros return as soon as their condition holds, so this generous limit
// costs time only when a check fails.
const int TIMEOUT = 30000;

// An unset variable gives an empty path. The first check in initTestCase then fails, and Qt Test
// runs none of the test functions.
QString demoProject()
{
    return QString::fromLocal8Bit(qgetenv("SENTREL_DEMO_PROJECT"));
}

// One running configurator whose log lines (standard error) the test reads.
class Running
{
public:
    // Returns as soon as the program has been launched, not when it is ready, so each test waits
    // for a log line before it relies on the window.
    Running(const QStringList &arguments, const QString &folder, const QString &record)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // Hands the program the file that recorded() reads back. Boxes shown in the other process
        // reach the test only through this file.
        environment.insert(QString::fromLatin1(Kelvora::Configurator::Prompter::RECORD_ENVIRONMENT_VARIABLE), record);
        environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
        m_process.setProcessEnvironment(environment);
        m_process.setWorkingDirectory(folder);
        m_process.setProcessChannelMode(QProcess::SeparateChannels);
        // The log grows only while this process handles events or waits on m_process. A check of
        // fresh output therefore has to poll through the QTRY macros instead of looking once.
        QObject::connect(&m_process, &QProcess::readyReadStandardError, &m_process,
                         [this]() { m_log += QString::fromUtf8(m_process.readAllStandardError()); });
        // SENTREL_ADMIN has to be a string literal defined at compile time, because QStringLiteral
        // accepts nothing else.
        m_process.start(QStringLiteral(SENTREL_ADMIN), arguments);
    }
    // A failed check returns early from the test, so the program is ended here and not at the end
    // of each test. Waiting after the kill means the process is gone before the next row starts
    // its own.
    ~Running()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(TIMEOUT);
        }
    }
    // Searches everything collected so far. Once true it stays true, while false only means that
    // the text has not arrived yet.
    bool logs(const QString &text) const { return m_log.contains(text); }
    QString log() const { return m_log; }
    QProcess &process() { return m_process; }

private:
    QProcess m_process;
    QString m_log;
};


} // namespace

// Two kinds of test share this class. The start tests launch the real program through Running and
// judge it by its log and its recorded boxes. In secondStartWhileABoxIsOpen this process is itself
// the running instance, and copies of the test executable play the later start. The project files
// in m_folder are prepared once, each row gets its own record file, and cleanup() removes the
// window after each row.
class tst_Application : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void commandLine_data();
    void commandLine();
    void fileOpenEvent();
    void startWithProjectArgument_data();
    void startWithProjectArgument();
    void secondStartHandsOver_data();
    void secondStartHandsOver();
    void secondStartWhileABoxIsOpen_data();
    void secondStartWhileABoxIsOpen();

private:
    QString recorded() const;

    QTemporaryDir m_folder;
    QString m_record;
    // A member and not a local, so that cleanup() can destroy it in a fixed order even when a
    // check has returned early from the test.
    std::unique_ptr<Kelvora::Configurator::MainWindow> m_window;
};

void tst_Application::initTestCase()
{
    QVERIFY(QFile::exists(demoProject()));
    QVERIFY(QFile::copy(demoProject(), m_folder.filePath(QStringLiteral("house.sxprj"))));
    // The two links point at each other, so following either one never reaches a file. A link may
    // be created before its target exists, which makes the first of the two calls possible.
    QVERIFY(QFile::link(m_folder.filePath(QStringLiteral("loop2.sxprj")), m_folder.filePath(QStringLiteral("loop.sxprj"))));
    QVERIFY(QFile::link(m_folder.filePath(QStringLiteral("loop.sxprj")), m_folder.filePath(QStringLiteral("loop2.sxprj"))));
    QFile broken(m_folder.filePath(QStringLiteral("broken.sxprj")));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    // Stops in the middle of a tag, so the file exists and can be read but is not well-formed XML.
    // That separates this case from the missing file.
    broken.write("<sentrelProject formatVersion=\"1\"><light");
    broken.close();
    // The programs started here never start the updater.
    const QString ini = Kelvora::Utilities::PathProvider::iniFilePath(QStringLiteral("SentrelAdmin"));
    // Opening a file for writing does not create its folder, so the folder has to exist first.
    QDir().mkpath(QFileInfo(ini).absolutePath());
    QFile settings(ini);
    QVERIFY(settings.open(QIODevice::WriteOnly));
    // WriteOnly empties an existing file, so these two lines become its complete content.
    settings.write("[General]\nshow_updates_on_startup=false\n");
}

// Qt Test calls this before each data row, not just once for each function.
void tst_Application::init()
{
    // The row's tag keeps the records apart: the row "valid" writes to boxes-valid.txt. A function
    // without rows, such as fileOpenEvent, has no tag and gets boxes-.txt.
    m_record = m_folder.filePath(QStringLiteral("boxes-%1.txt").arg(QTest::currentDataTag()));
    QFile::remove(m_record);
}

// Reads the file anew on each call, so it can be polled. A missing file gives an empty string,
// which the tests take to mean that no box was shown.
QString tst_Application::recorded() const
{
    QFile file(m_record);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

void tst_Application::commandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("project"); // file name in the test folder, empty for none
    QTest::newRow("nothing") << QStringList{"SentrelAdmin"} << 1 << QString();
    // Covers three rules at once: the last of several files wins, a switch may follow the files,
    // and its case does not matter.
    QTest::newRow("switch after files, upper case") << QStringList{"SentrelAdmin", "house.sxprj", "broken.sxprj", "/SILENT"}
                                                    << 0 << "broken.sxprj";
    // Both switches set the mode. The expected 2 belongs to /warnings, the later one.
    QTest::newRow("last switch wins") << QStringList{"SentrelAdmin", "/verbose", "house.sxprj", "/warnings"}
                                      << 2 << "house.sxprj";
    QTest::newRow("unknown switch ignored") << QStringList{"SentrelAdmin", "/fast"} << 1 << QString();
    // Named but missing: still the project, so that opening it says why it cannot be.
    QTest::newRow("missing file kept") << QStringList{"SentrelAdmin", "/fast", "missing.sxprj"} << 1
                                       << "missing.sxprj";
}

void tst_Application::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, mode);
    QFETCH(QString, project);
    const QString before = QDir::currentPath();
    // Relative names are resolved against the current folder during parsing, so house.sxprj has to
    // come out as the full path inside m_folder. The old folder is restored before the
    // comparisons, because a failed one returns at once.
    QDir::setCurrent(m_folder.path());
    const CommandLine line = CommandLine::parse(arguments);
    QDir::setCurrent(before);
    QCOMPARE(int(line.logMode()), mode);
    // QString treats null and empty as equal, so the rows without a project accept either from
    // projectPath().
    QCOMPARE(line.projectPath(), project.isEmpty() ? QString() : m_folder.filePath(project));
}

void tst_Application::fileOpenEvent()
{
    // The cast succeeds because main() creates the configurator's own application class instead of
    // a plain QApplication.
    auto *application = qobject_cast<Kelvora::Configurator::Application *>(qApp);
    QVERIFY(application);
    QSignalSpy spy(application, &Kelvora::Configurator::Application::fileNameArgument);
    QFileOpenEvent event(QStringLiteral("/tmp/some.sxprj"));
    // sendEvent() delivers synchronously and returns the receiver's result. True means the event
    // was recognised, and the signal can be counted right away without waiting. The named file
    // need not exist, since only the passing on of its name is tested.
    QVERIFY(QCoreApplication::sendEvent(application, &event));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("/tmp/some.sxprj"));
    QCOMPARE(application->fileName(), QStringLiteral("/tmp/some.sxprj"));
}

void tst_Application::startWithProjectArgument_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("opened");
    QTest::addColumn<bool>("errorBox");
    QTest::newRow("valid") << "house.sxprj" << true << false;
    QTest::newRow("broken") << "broken.sxprj" << false << true;
    QTest::newRow("missing") << "missing.sxprj" << false << true;
    QTest::newRow("link loop") << "loop.sxprj" << false << true;
}

void tst_Application::startWithProjectArgument()
{
    QFETCH(QString, file);
    QFETCH(bool, opened);
    QFETCH(bool, errorBox);
    // The file name is relative and resolves against the working folder given here. The object
    // goes out of scope at the end of the row and takes its process along, so the next row's
    // program is a first start again.
    Running admin({QStringLiteral("/VERBOSE"), file}, m_folder.path(), m_record);
    QTRY_VERIFY_WITH_TIMEOUT(admin.logs(QStringLiteral("Main Window was initialized")), TIMEOUT);
    if (opened)
        QTRY_VERIFY_WITH_TIMEOUT(admin.logs(QStringLiteral("Open config successful")), TIMEOUT);
    if (errorBox)
        QTRY_VERIFY_WITH_TIMEOUT(recorded().startsWith(QStringLiteral("Error\t")), TIMEOUT);
    // A project that cannot be opened must not end the program. It keeps running without one.
    QCOMPARE(admin.process().state(), QProcess::Running);
    // For the failing rows this is the check that matters: the error box has been recorded by now,
    // and no success may have been logged beside it.
    QCOMPARE(admin.logs(QStringLiteral("Open config successful")), opened);
    if (!errorBox)
        QVERIFY(recorded().isEmpty());
}

void tst_Application::secondStartHandsOver_data()
{
    QTest::addColumn<bool>("absolute");
    QTest::newRow("relative to the later start") << false;
    QTest::newRow("absolute path") << true;
}

void tst_Application::secondStartHandsOver()
{
    QFETCH(bool, absolute);
    // Started in a different folder from the second program. The relative row can therefore
    // succeed only if the name is resolved against the folder of the later start.
    Running first({QStringLiteral("/verbose")}, QDir::tempPath(), m_record);
    QTRY_VERIFY_WITH_TIMEOUT(first.logs(QStringLiteral("Main Window was initialized")), TIMEOUT);
    // Makes sure that the success line awaited below can only come from the hand-over.
    QVERIFY(!first.logs(QStringLiteral("Open config successful")));

    const QString argument = absolute ? m_folder.filePath(QStringLiteral("house.sxprj"))
                                      : QStringLiteral("house.sxprj");
    Running second({argument}, m_folder.path(), m_record);
    // This wait blocks without running the test's event loop. That is enough here, because the
    // instance that answers is a separate process.
    QVERIFY(second.process().waitForFinished(TIMEOUT));
    QCOMPARE(second.process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.process().exitCode(), 0);
    // The second program must end before it builds a window of its own.
    QVERIFY(!second.logs(QStringLiteral("Main Window was initialized")));
    // Handing over and opening are separate steps, so the second program may have ended before the
    // first has opened the file. On failure the last 3000 characters of the first program's log
    // are printed.
    QTRY_VERIFY2_WITH_TIMEOUT(first.logs(QStringLiteral("Open config successful")),
                              qPrintable(first.log().right(3000)), TIMEOUT);
    QCOMPARE(first.process().state(), QProcess::Running);
    // Both programs were given the same record file, so this covers boxes from either of them.
    QVERIFY(recorded().isEmpty());
}

// A real later start, through the single-instance socket, while the window in this
// process shows a box: the hand-over's connection ends and is deleted inside the box's
// event loop, and the request waits until the box has closed.
void tst_Application::secondStartWhileABoxIsOpen_data()
{
    // The situation selects what raises the box, the argument is the file given to the later
    // start, and the last column is a text that the first box shown must contain.
    QTest::addColumn<QString>("situation");
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("box");
    QTest::newRow("the request's own save question") << "own question" << "house.sxprj"
                                                     << "Current configuration has been changed";
    QTest::newRow("the request's own open error") << "own error" << "broken.sxprj" << "broken.sxprj";
    QTest::newRow("the save question of New") << "new" << "house.sxprj" << "Current configuration has been changed";
    QTest::newRow("the overwrite question of Activate") << "activate" << "house.sxprj"
                                                        << "overwrite the current active configuration";
}

// Rows whose situation begins with "own" start the later process first, and its request raises the
// box. The other rows raise the box by an action and start the later process while it is showing.
void tst_Application::secondStartWhileABoxIsOpen()
{
    QFETCH(QString, situation);
    QFETCH(QString, argument);
    QFETCH(QString, box);
    Kelvora::Devices::MetaTypes::registerAll();
    Kelvora::Utilities::InitSettings::resetToDefaults();
    // /bin/true only exits with success, so no real updater runs from this process.
    Kelvora::Utilities::GeneralUtilities::setUpdaterProgramPath(QStringLiteral("/bin/true"));
    auto *application = qobject_cast<Kelvora::Configurator::Application *>(qApp);
    // This process has to be the instance that receives the requests. If another one were running,
    // the later starts would hand over to that one.
    QVERIFY(application && !application->isRunning());
    TestSupport::ModalPrompter prompter;
    m_window = std::make_unique<Kelvora::Configurator::MainWindow>(nullptr);
    Kelvora::Configurator::MainWindow *window = m_window.get();
    // As the program connects them.
    QObject::connect(application, SIGNAL(appStartRequested(QStringList)), window,
                     SLOT(onAppStartRequest(QStringList)));
    const QString activeFile = Kelvora::Utilities::PathProvider::configPrjFullName();
    QDir().mkpath(QFileInfo(activeFile).absolutePath());
    // QFile::copy() refuses to overwrite, so a copy left by an earlier row has to go first. The
    // result is ignored because there may be nothing to remove. An active configuration must exist
    // for Activate to ask about overwriting it.
    QFile::remove(activeFile);
    QVERIFY(QFile::copy(demoProject(), activeFile));
    const QString other = m_folder.filePath(QStringLiteral("other.sxprj"));
    QFile::remove(other);
    QVERIFY(QFile::copy(demoProject(), other));
    QVERIFY(window->openConfig(other));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // Kept to recognise the open project by its address: while the box shows, the window must
    // still hold this very object.
    Kelvora::Devices::Configuration *open = window->config();
    // Changes the project so that replacing it raises the save question. The other two rows leave
    // it unchanged; otherwise "own error" would meet the save question before the open error.
    if (situation == QLatin1String("own question") || situation == QLatin1String("new"))
        open->setVersion(open->version() + 1);

    QProcess later;
    later.setWorkingDirectory(m_folder.path());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    later.setProcessEnvironment(environment);
    // Both flags stay false if no box appears or if the wait inside the lambda fails. A failed
    // check there returns only from the lambda, so the verdict is carried out to the test in these
    // flags.
    bool ended = false;
    bool waited = false;
    const bool own = situation.startsWith(QLatin1String("own"));
    // Runs while the box is showing. It captures local variables by reference, so it is valid only
    // while this function is running.
    prompter.whileShowing = [&]() {
        if (!own)
            later.start(QCoreApplication::applicationFilePath(), {argument});
        // The later start ends while the box is open; its connection goes with it.
        QTRY_VERIFY_WITH_TIMEOUT(later.state() == QProcess::NotRunning, TIMEOUT);
        // main() ends a later start with code 3 when its arguments were not delivered, so 0
        // confirms the hand-over.
        ended = later.exitStatus() == QProcess::NormalExit && later.exitCode() == 0;
        if (!ended)
            qWarning("later start: status %d, code %d, %s", int(later.exitStatus()), later.exitCode(),
                     later.readAllStandardError().constData());
        // Keeps the event loop turning a little longer, so that a request handled too early would
        // show up in the next check.
        QTest::qWait(300);
        // In the "own" rows the request is already being handled, since it raised the box, so
        // there is nothing to count. Otherwise exactly one request must be waiting, with the
        // project untouched.
        waited = own || (window->pendingStartRequests() == 1 && window->config() == open);
    };
    prompter.answer(situation == QLatin1String("activate") ? QStringLiteral("No")
                    : situation == QLatin1String("own error") ? QStringLiteral("OK")
                    : situation == QLatin1String("own question") ? QStringLiteral("Don't save")
                                                                 : QStringLiteral("Cancel"));
    // Meant for the save question that the request itself may ask after the first box. In the
    // "new" row, Cancel keeps the changed project, so opening house.sxprj has to ask again.
    prompter.answer(QStringLiteral("Don't save"));
    if (own) {
        later.start(QCoreApplication::applicationFilePath(), {argument});
        // Waiting runs the event loop in which the request arrives and the box opens.
        QTRY_VERIFY_WITH_TIMEOUT(!prompter.texts().isEmpty(), TIMEOUT);
    } else if (situation == QLatin1String("new")) {
        // trigger() calls the action directly and returns only when the action is done. The box,
        // the later start and both flags are therefore finished by the next check.
        Kelvora::Configurator::ActionManager::getActionByKey(
                Kelvora::Configurator::ActionManager::CONFIG_NEW_ACTION)->trigger();
    } else {
        Kelvora::Configurator::ActionManager::getActionByKey(
                Kelvora::Configurator::ActionManager::CONFIG_ACTIVATE_ACTION)->trigger();
    }
    QVERIFY2(prompter.texts().first().contains(box), qPrintable(prompter.texts().first()));
    QVERIFY2(ended, "the later start did not hand over and end");
    QVERIFY2(waited, "the request was handled while the box was open");
    if (argument == QLatin1String("broken.sxprj")) {
        // The previous project stays.
        QTRY_COMPARE(window->pendingStartRequests(), 0);
        // The broken file was handed over correctly but could not be opened, so the earlier
        // project has to remain current.
        QCOMPARE(window->currentFile(), other);
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(window->currentFile(), m_folder.filePath(QStringLiteral("house.sxprj")), TIMEOUT);
    }
    // Still alive and still taking requests.
    QProcess again;
    again.setWorkingDirectory(m_folder.path());
    again.setProcessEnvironment(environment);
    again.start(QCoreApplication::applicationFilePath(), {QStringLiteral("other.sxprj")});
    // This process answers it: its event loop must run meanwhile.
    QTRY_VERIFY_WITH_TIMEOUT(again.state() == QProcess::NotRunning, TIMEOUT);
    // Code 0 means that the arguments were delivered, so the single-instance connection still
    // works after the box.
    QCOMPARE(again.exitCode(), 0);
    QTRY_VERIFY2_WITH_TIMEOUT(window->currentFile() == other,
                              qPrintable(QStringLiteral("file %1, %2 waiting, modal %3, log: %4")
                                                 .arg(window->currentFile())
                                                 .arg(window->pendingStartRequests())
                                                 .arg(QApplication::activeModalWidget() ? QApplication::activeModalWidget()->metaObject()->className() : "none")
                                                 .arg(QString::fromLocal8Bit(again.readAllStandardError()))),
                              TIMEOUT);
}

void tst_Application::cleanup()
{
    // The window goes first, while its actions still exist. The action registry is static and
    // outlives the window, so it is emptied for the window of the next row.
    m_window.reset();
    Kelvora::Configurator::ActionManager::removeAllActions();
}

// The executable has two roles. The first start runs the tests, and any start made while it is
// running only delivers its arguments and leaves.
int main(int argc, char **argv)
{
    // The test runs inside the configurator's own application class, under a key of its own.
    Kelvora::Configurator::Application application(
            argc, argv, Kelvora::Utilities::Globals::appKey(QStringLiteral("tst_Application"),
                                                            QStringLiteral("Kelvora")));
    // Started again by a test case, it is a later start: it hands over and ends.
    if (application.isRunning())
        return application.argumentsDelivered() ? 0 : 3;
    // Reached only by the first instance. A later start has returned above, so its file argument
    // never reaches qExec(), which would take it for the name of a test function.
    tst_Application test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_Application.moc"
