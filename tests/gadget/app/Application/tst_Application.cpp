/*
 * Checks the desktop entry text, the autostart file, the file-open event and the hand-over between
 * two processes. The executable has two roles: with the helper switch, main() runs a bare
 * Application as first or second instance, and otherwise it runs the tests. The hand-over test
 * starts this same executable twice with a shared key and reads what the first one prints.
 * initTestCase() must move HOME to a temporary directory first, because the autostart test deletes
 * and writes files below it.
 */
#include "gadget/app/Application.h"
#include "gadget/app/CommandLine.h"
#include "gadget/app/StartUp.h"

#include <QDir>
#include <QFile>
#include <QFileOpenEvent>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QUuid>

#include <cstdio>
#include <cstring>

using Kelvora::DeviceControl::Application;
using Kelvora::DeviceControl::StartUp;

namespace {

// main() looks for it as the first argument. It is handed over with the rest, so the test finds it
// again in the request.
const char *const HELPER_SWITCH = "--instance-helper";

// A gadget start reduced to its hand-over: the first instance prints READY, then every
// hand-over it receives; a later start hands its arguments over and ends with 0.
int runHelper(int argc, char **argv)
{
    // The test passes the same key to both helpers through the environment, which makes them
    // instances of one program.
    const QString key = qEnvironmentVariable("SENTREL_TEST_INSTANCE_KEY");
    // Declared before app so that it is destroyed after it: QCoreApplication keeps referring to
    // argc and argv for as long as it lives.
    StartUp::ArgumentVector arguments(argc, argv, QDir::currentPath());
    Application app(arguments.argc(), arguments.argv(), key);
    // Exit code 3 tells a failed delivery from a completed one, so the test sees it in the second
    // process.
    if (app.isRunning())
        return app.argumentsDelivered() ? 0 : 3;
    // Tabs keep a path with spaces in one field. The helper quits after the first request, which
    // lets the test wait for its end before reading the output.
    QObject::connect(&app, &Application::appStartRequested, &app, [&app](const QStringList &received) {
        QTextStream(stdout) << "REQUEST\t" << received.join(QLatin1Char('\t')) << "\n";
        fflush(stdout);
        app.quit();
    });
    // Printed once the handler is connected, so a reader of READY may start the second instance.
    // Output to a pipe is buffered, and without the flush the test would wait in vain.
    QTextStream(stdout) << "READY\n";
    fflush(stdout);
    return app.exec();
}

} // namespace

class tst_Application : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void desktopEntryText();
    void autostart_data();
    void autostart();
    void fileOpenEvent();
    void secondStartHandsOverAbsolutePaths();

private:
    QTemporaryDir m_home;
};

void tst_Application::initTestCase()
{
    QVERIFY(m_home.isValid());
    qputenv("HOME", m_home.path().toLocal8Bit());
    // The expected texts and the autostart file name contain Sentrel, while Qt would otherwise
    // report the test executable's name.
    QCoreApplication::setApplicationName(QStringLiteral("Sentrel"));
}

void tst_Application::desktopEntryText()
{
    QCOMPARE(Application::createDesktopEntryData(),
             QStringLiteral("[Desktop Entry]\nEncoding=UTF-8\nName=Sentrel\n"
                            "Comment=Configuration and control of Kelvora devices\nExec=Sentrel %f\n"
                            "Icon=Sentrel\nMimeType=text/x-sxprj\nTerminal=false\nType=Application\n"));
    // Section 4 is the fifth line, Exec, after the header, Encoding, Name and Comment.
    QCOMPARE(Application::createDesktopEntryData(QStringLiteral("/opt/sentrel/bin/Sentrel")).section('\n', 4, 4),
             QStringLiteral("Exec=/opt/sentrel/bin/Sentrel %f"));
    // A path with a space is quoted, with %f left outside the quotes.
    QCOMPARE(Application::createDesktopEntryData(QStringLiteral("/home/a b/Sentrel")).section('\n', 4, 4),
             QStringLiteral("Exec=\"/home/a b/Sentrel\" %f"));
    QCOMPARE(Application::autostartFilePath(), m_home.path() + QStringLiteral("/.config/autostart/Sentrel.desktop"));
}

void tst_Application::autostart_data()
{
    QTest::addColumn<QByteArray>("existing"); // empty: no file before
    QTest::addColumn<bool>("on");
    QTest::newRow("on, no file") << QByteArray() << true;
    QTest::newRow("on, stale file is rewritten") << QByteArray("[Desktop Entry]\nHidden=true\nExec=/old/Sentrel\n") << true;
    QTest::newRow("off, file removed") << QByteArray("[Desktop Entry]\n") << false;
    QTest::newRow("off, no file") << QByteArray() << false;
}

void tst_Application::autostart()
{
    QFETCH(QByteArray, existing);
    QFETCH(bool, on);
    const QString path = Application::autostartFilePath();
    // Rows share one home, so each starts without the directory; "on, no file" thereby also checks
    // that missing directories are created.
    QDir(m_home.path() + QStringLiteral("/.config")).removeRecursively();
    if (!existing.isEmpty()) {
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        // The file is closed at the end of this block, so its content is written before the calls
        // below look at it.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(existing);
    }
    // The file's presence alone decides: the stale row says Hidden=true and must still count as
    // on.
    QCOMPARE(Application::runAtStartup(), !existing.isEmpty());
    Application::setRunAtStartup(on);
    QCOMPARE(Application::runAtStartup(), on);
    if (on) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        // The whole text is compared, so nothing of a stale file may survive; appending to its
        // three lines would give twelve instead of nine.
        QCOMPARE(text, Application::createDesktopEntryData(QCoreApplication::applicationFilePath()));
        QVERIFY(text.contains(QStringLiteral("\nExec=") + QCoreApplication::applicationFilePath() + QStringLiteral(" %f\n")));
        QCOMPARE(text.count(QLatin1Char('\n')), 9);
    }
}

void tst_Application::fileOpenEvent()
{
    auto *app = qobject_cast<Application *>(qApp);
    QVERIFY(app);
    QSignalSpy spy(app, &Application::fileNameArgument);
    QFileOpenEvent event(QStringLiteral("/tmp/house.sxprj"));
    // sendEvent() returns after the event is handled, so the signal and the stored name can be
    // checked at once.
    QVERIFY(QCoreApplication::sendEvent(app, &event));
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.first().first().toString(), QStringLiteral("/tmp/house.sxprj"));
    QCOMPARE(app->fileName(), QStringLiteral("/tmp/house.sxprj"));
}

void tst_Application::secondStartHandsOverAbsolutePaths()
{
    QTemporaryDir work;
    QVERIFY(work.isValid());
    QVERIFY(QDir(work.path()).mkpath(QStringLiteral("projects")));
    QFile project(work.path() + QStringLiteral("/projects/house.sxprj"));
    QVERIFY(project.open(QIODevice::WriteOnly));
    project.write("x");
    project.close();

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // A fresh key for each run keeps parallel runs from handing over to each other.
    environment.insert(QStringLiteral("SENTREL_TEST_INSTANCE_KEY"),
                       QStringLiteral("tst_Application-") + QUuid::createUuid().toString(QUuid::WithoutBraces));

    QProcess first;
    first.setProcessEnvironment(environment);
    first.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(HELPER_SWITCH)});
    QVERIFY(first.waitForStarted());
    // The second start must wait for READY, or it could become the first instance itself. A helper
    // that dies early ends the wait, and the comparison below fails without using up the time-out.
    QTRY_VERIFY_WITH_TIMEOUT(first.canReadLine() || first.state() == QProcess::NotRunning, 30000);
    QCOMPARE(first.readLine().trimmed(), QByteArray("READY"));

    QProcess second;
    second.setProcessEnvironment(environment);
    // The relative project path is valid from this directory, which the first process does not
    // share, so the path has to be made absolute before it is handed over.
    second.setWorkingDirectory(work.path());
    second.start(QCoreApplication::applicationFilePath(),
                 {QString::fromLatin1(HELPER_SWITCH), QStringLiteral("/NoServer"), QStringLiteral("projects/house.sxprj")});
    QVERIFY(second.waitForFinished(30000));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);

    QVERIFY(first.waitForFinished(30000));
    const QList<QByteArray> lines = first.readAllStandardOutput().split('\n');
    QByteArray request;
    for (const QByteArray &line : lines) {
        if (line.startsWith("REQUEST\t"))
            request = line;
    }
    const QList<QByteArray> fields = request.split('\t');
    // The tag is field 0 and the four handed arguments are fields 1 to 4. The switch and
    // /NoServer, which looks like an absolute path, must arrive unchanged; the project path must
    // arrive absolute.
    QCOMPARE(fields.size(), 5);
    QCOMPARE(fields.at(2), QByteArray(HELPER_SWITCH));
    QCOMPARE(fields.at(3), QByteArray("/NoServer"));
    QCOMPARE(QString::fromLocal8Bit(fields.at(4)), work.path() + QStringLiteral("/projects/house.sxprj"));
}

int main(int argc, char **argv)
{
    // Decided before an Application exists, because the helper makes its own and Qt allows one per
    // process.
    if (argc > 1 && std::strcmp(argv[1], HELPER_SWITCH) == 0)
        return runHelper(argc, argv);
    // The random key keeps this Application from meeting a running instance.
    Application app(argc, argv, QStringLiteral("tst_Application-main-") + QUuid::createUuid().toString());
    tst_Application test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_Application.moc"
