/*
 * Checks what the program decides while it starts: which window platform to use, how project paths
 * in the arguments are made absolute, whether a temporary project is accepted, when the user is
 * asked about a changed default project, and what is reported for a project handed to a running
 * instance. Most tests are driven by a table in a matching _data function, one row per case. The
 * tests that touch the settings empty the private home folder and reset Settings first, so that
 * rows do not depend on each other. Questions are answered through a MessageBoxes handler, while
 * the last test lets the real box open and reads it from a timer.
 */
#include "gadget/app/StartUp.h"

#include "DrawnText.h"
#include "ProgramCatalogs.h"

#include "devices/Configuration.h"
#include "devices/GuiProperties.h"
#include "devices/Serialization/XmlSerializer.h"
#include "gadget/shell/MessageBoxes.h"
#include "gadget/shell/Settings.h"
#include "utilities/Globals.h"
#include "utilities/Localization/TranslatorsManager.h"
#include "utilities/PathProvider.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using Kelvora::DeviceControl::MessageBoxes;
using Kelvora::DeviceControl::Settings;
using Kelvora::DeviceControl::StartUp;
using Kelvora::Utilities::PathProvider;

namespace {

// Climbs four folders up from the test's source folder to reach the examples. The environment
// variable must be set: without it the path starts at the file system's root, and the checks on
// copying or opening the demo project fail.
QString demoSource()
{
    return qEnvironmentVariable("SENTREL_TEST_SOURCE_DIR") + QStringLiteral("/../../../../examples/demo-house.sxprj");
}

} // namespace

// QTest runs each private slot as a test and pairs it by name with the slot that ends in _data, so
// renaming one of a pair means renaming the other.
class tst_StartUp : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void choosePlatform_data();
    void choosePlatform();
    void argumentVector();
    void setTempConfigFile_data();
    void setTempConfigFile();
    void defaultProjectQuestion_data();
    void defaultProjectQuestion();
    void handOverReport_data();
    void handOverReport();
    void refusedProjectPathsReadLeftToRight_data();
    void refusedProjectPathsReadLeftToRight();
};

// Each row lists its variables as NAME=value. The expected choice is stored as an int, a type
// QTest can already store, compare and print.
void tst_StartUp::choosePlatform_data()
{
    QTest::addColumn<QStringList>("variables");
    QTest::addColumn<int>("choice");

    QTest::newRow("X11") << QStringList{"DISPLAY=:0"} << int(StartUp::PlatformAsIs);
    QTest::newRow("Wayland with XWayland") << QStringList{"WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0"}
                                           << int(StartUp::PlatformXcb);
    // The session type alone is enough to count as Wayland, although WAYLAND_DISPLAY is not set.
    // The X display then makes xcb possible.
    QTest::newRow("Wayland session type") << QStringList{"XDG_SESSION_TYPE=wayland", "DISPLAY=:1"}
                                          << int(StartUp::PlatformXcb);
    QTest::newRow("Wayland without X") << QStringList{"WAYLAND_DISPLAY=wayland-0"} << int(StartUp::PlatformNoX);
    // An explicit QT_QPA_PLATFORM comes before the Wayland check: the same WAYLAND_DISPLAY without
    // it gives PlatformNoX in the row above.
    QTest::newRow("user's platform wins") << QStringList{"WAYLAND_DISPLAY=wayland-0", "QT_QPA_PLATFORM=wayland"}
                                          << int(StartUp::PlatformAsIs);
    QTest::newRow("offscreen asked") << QStringList{"QT_QPA_PLATFORM=offscreen"} << int(StartUp::PlatformAsIs);
    QTest::newRow("nothing") << QStringList() << int(StartUp::PlatformNoX);
}

void tst_StartUp::choosePlatform()
{
    QFETCH(QStringList, variables);
    // Starts empty rather than as a copy of the system environment, so the desktop the test runs
    // on cannot change the outcome.
    QProcessEnvironment environment;
    // Splits at the first equals sign: "DISPLAY=:0" gives the name "DISPLAY" and the value ":0". A
    // further equals sign would stay in the value.
    for (const QString &variable : variables)
        environment.insert(variable.section(QLatin1Char('='), 0, 0), variable.section(QLatin1Char('='), 1));
    const StartUp::PlatformChoice choice = StartUp::choosePlatform(environment);
    QTEST(int(choice), "choice");
    // A message must exist for each choice other than PlatformAsIs, and there must be none for
    // that one.
    QCOMPARE(StartUp::platformMessage(choice).isEmpty(), choice == StartUp::PlatformAsIs);
}

// An argument that names an existing file relative to the given folder becomes an absolute path;
// the program name, an option and a name with no file behind it stay as they are.
void tst_StartUp::argumentVector()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("été")));
    QFile file(dir.path() + QStringLiteral("/été/maison.sxprj"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The file stays empty, as this case needs only its existence, not a readable project.
    file.close();

    // The byte arrays own the writable characters that argv points to, so they must outlive the
    // vector's construction and the comparisons below.
    QByteArray program("Sentrel");
    QByteArray noServer("/noserver");
    QByteArray project = QStringLiteral("été/maison.sxprj").toLocal8Bit();
    QByteArray missing("missing");
    char *argv[] = {program.data(), noServer.data(), project.data(), missing.data(), nullptr};
    StartUp::ArgumentVector vector(4, argv, dir.path());
    QCOMPARE(vector.argc(), 4);
    QCOMPARE(QByteArray(vector.argv()[0]), program);
    QCOMPARE(QByteArray(vector.argv()[1]), noServer);
    QCOMPARE(QString::fromLocal8Bit(vector.argv()[2]), dir.path() + QStringLiteral("/été/maison.sxprj"));
    QCOMPARE(QByteArray(vector.argv()[3]), missing);
    // argc is 4, so index 4 is the null pointer that ends an argument vector in C and is not
    // counted.
    QCOMPARE(vector.argv()[4], nullptr);
}

void tst_StartUp::setTempConfigFile_data()
{
    QTest::addColumn<QString>("file"); // "demo", "broken", "missing" or ""
    QTest::addColumn<bool>("taken");
    QTest::newRow("valid project") << "demo" << true;
    QTest::newRow("not a project") << "broken" << false;
    QTest::newRow("missing file") << "missing" << false;
    QTest::newRow("empty path") << "" << false;
}

void tst_StartUp::setTempConfigFile()
{
    QFETCH(QString, file);
    QFETCH(bool, taken);
    // This guard must come before the removal: an empty path makes QDir stand for the current
    // folder, which would then be deleted with its contents.
    QVERIFY2(!PathProvider::rootPath().isEmpty(), "SENTREL_ROOT must name the test's private home");
    QDir(PathProvider::rootPath()).removeRecursively();
    Settings::resetForTests();
    QTemporaryDir dir;
    QString path;
    if (file == QLatin1String("demo")) {
        path = dir.path() + QStringLiteral("/house.sxprj");
        QVERIFY(QFile::copy(demoSource(), path));
    } else if (file == QLatin1String("broken")) {
        path = dir.path() + QStringLiteral("/broken.sxprj");
        // Local to this branch, so its destructor writes out and closes the unfinished XML before
        // the file is checked below.
        QFile broken(path);
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("<project");
    } else if (file == QLatin1String("missing")) {
        path = dir.path() + QStringLiteral("/missing.sxprj");
    }
    // The leading colons are needed: inside the class the plain name means this test slot, which
    // hides the global function.
    QCOMPARE(::setTempConfigFile(path), taken);
    // A refused file must leave no trace: the name is still empty, as after the reset.
    QCOMPARE(Settings::guiProperties()->tempConfigFileName(), taken ? path : QString());
}

void tst_StartUp::defaultProjectQuestion_data()
{
    QTest::addColumn<bool>("defaultProject"); // a readable default project exists
    QTest::addColumn<bool>("tempSet");
    QTest::addColumn<bool>("installChosen");
    QTest::addColumn<bool>("seenBefore");   // the default's id and version were recorded
    // The index of the button pressed: 0 for Yes, 1 for No, 2 for Cancel, and -1 for Escape. It
    // has no effect in rows where nothing is asked.
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("result");
    QTest::addColumn<bool>("recorded");
    QTest::addColumn<bool>("installKept");

    QTest::newRow("no default project") << false << false << true << false << 0 << false << true << false << true;
    QTest::newRow("temporary project: no question") << true << true << true << false << 0 << false << true << false << true;
    QTest::newRow("nothing chosen: recorded") << true << false << false << false << 0 << false << true << true << true;
    QTest::newRow("seen already") << true << false << true << true << 0 << false << true << true << true;
    // Only this answer drops the chosen project. No keeps it, but records the default as seen just
    // the same, while Cancel and Escape record nothing and make the function return false.
    QTest::newRow("yes") << true << false << true << false << 0 << true << true << true << false;
    QTest::newRow("no") << true << false << true << false << 1 << true << true << true << true;
    QTest::newRow("cancel") << true << false << true << false << 2 << true << false << false << true;
    QTest::newRow("escape") << true << false << true << false << -1 << true << false << false << true;
}

void tst_StartUp::defaultProjectQuestion()
{
    QFETCH(bool, defaultProject);
    QFETCH(bool, tempSet);
    QFETCH(bool, installChosen);
    QFETCH(bool, seenBefore);
    QFETCH(int, answer);

    QVERIFY2(!PathProvider::rootPath().isEmpty(), "SENTREL_ROOT must name the test's private home");
    QDir(PathProvider::rootPath()).removeRecursively();
    Settings::resetForTests();
    if (defaultProject) {
        // The home has just been removed and QFile::copy makes no folders, so the parent folder
        // has to be made first.
        QVERIFY(QDir().mkpath(QFileInfo(PathProvider::configPrjFullName()).absolutePath()));
        QVERIFY(QFile::copy(demoSource(), PathProvider::configPrjFullName()));
    }
    Kelvora::Devices::GuiProperties *gui = Settings::guiProperties();
    // No such file is needed, as only the stored name is compared.
    const QString chosen = QStringLiteral("/somewhere/chosen.sxprj");
    if (installChosen)
        gui->setInstallConfigFileName(chosen);
    if (tempSet)
        gui->setTempConfigFileName(QStringLiteral("/somewhere/temp.sxprj"));
    // Must follow the copy of the default project, as the id and version recorded here are those
    // of the default that Settings reports.
    if (seenBefore) {
        gui->setLastDefConfigId(Settings::defaultConfigId());
        gui->setLastDefConfigVersion(Settings::defaultConfigVersion());
    }
    // Taken before the call, to show in the rows without a record that the call left both values
    // alone.
    const QUuid idBefore = gui->lastDefConfigId();
    const int versionBefore = gui->lastDefConfigVersion();

    QList<MessageBoxes::Request> questions;
    // The handler captures local variables by reference. It is removed right after the call and
    // before the first check, since a failing check returns from the function and would leave a
    // handler with dangling references.
    MessageBoxes::setHandler([&](const MessageBoxes::Request &request) {
        questions.append(request);
        return answer;
    });
    const bool result = ::shouldShowMainWindow();
    MessageBoxes::setHandler(nullptr);

    QTEST(result, "result");
    QFETCH(bool, asked);
    QCOMPARE(questions.size(), asked ? 1 : 0);
    if (asked) {
        const MessageBoxes::Request &request = questions.first();
        QCOMPARE(request.icon, MessageBoxes::Question);
        QCOMPARE(request.text, QStringLiteral("The default configuration has been changed. Would you like to load it "
                                              "instead of the current configuration?"));
        QCOMPARE(request.buttons, (QStringList{"Yes", "No", "Cancel"}));
        QCOMPARE(request.defaultButton, 0);
        QCOMPARE(request.escapeButton, -1);
    }
    QFETCH(bool, recorded);
    if (recorded) {
        QCOMPARE(gui->lastDefConfigId(), Settings::defaultConfigId());
        QCOMPARE(gui->lastDefConfigVersion(), Settings::defaultConfigVersion());
    } else {
        QCOMPARE(gui->lastDefConfigId(), idBefore);
        QCOMPARE(gui->lastDefConfigVersion(), versionBefore);
    }
    QFETCH(bool, installKept);
    // The name remains only if one was set and the row keeps it. "nothing chosen" gives false &&
    // true, so empty; "yes" gives true && false, also empty; "no" gives the chosen path.
    QCOMPARE(gui->installConfigFileName(), installChosen && installKept ? chosen : QString());
}

void tst_StartUp::handOverReport_data()
{
    QTest::addColumn<QString>("file"); // "demo", "broken", "errors" or ""
    // "%1" the file's absolute path, "%2" the reader's error text
    QTest::addColumn<QStringList>("report");
    QTest::newRow("readable project") << "demo" << QStringList{"loads %1"};
    // A refusal is one line: the word, the path, a tab and the reason.
    QTest::newRow("not a project") << "broken" << QStringList{"refused %1\t%2"};
    QTest::newRow("project with errors")
            << "errors"
            << QStringList{"refused %1\tThe configuration has errors. Please correct them with the "
                           "configurator and activate it again.",
                           "shows-none"};
    QTest::newRow("no project") << "" << QStringList();
}

// What a later start reports that the running instance does with the project handed over:
// it shows a readable one, keeps what it shows for one it cannot read, and shows none for
// one with errors (which it reads, then refuses).
void tst_StartUp::handOverReport()
{
    QFETCH(QString, file);
    QFETCH(QStringList, report);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QString path;
    if (!file.isEmpty()) {
        path = dir.path() + QLatin1Char('/') + file + QStringLiteral(".sxprj");
        QFile source(demoSource());
        QVERIFY(source.open(QIODevice::ReadOnly));
        QByteArray text = source.readAll();
        // The first 3000 bytes end in the middle of the XML, so reading fails. The other variant
        // stays well-formed and only shortens a password to one digit, so it is read and then
        // refused for its content.
        if (file == QLatin1String("broken"))
            text = text.left(3000);
        else if (file == QLatin1String("errors"))
            text.replace("password=\"12345\"", "password=\"1\"");
        QFile target(path);
        QVERIFY(target.open(QIODevice::WriteOnly));
        QCOMPARE(target.write(text), qint64(text.size()));
    }
    QString error;
    // The expected reason comes from the reader itself, so the row does not depend on the parser's
    // wording.
    if (file == QLatin1String("broken")) {
        QVERIFY(!Kelvora::Devices::Serialization::XmlSerializer::read(path, &error));
        QVERIFY(!error.isEmpty());
    }
    // Both markers are filled in one pass, so a percent sign in the path is not taken for a
    // marker. "shows-none" has none and stays unchanged.
    for (QString &line : report)
        line = line.arg(path, error);
    QCOMPARE(StartUp::handOverReport(path), report);
}

void tst_StartUp::refusedProjectPathsReadLeftToRight_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("truncated"); // a truncated project file, else a folder
    // Five languages with two kinds of refused path give ten rows.
    for (const char *language : {"en", "de", "fr", "it", "ar"}) {
        QTest::addRow("%s, a folder", language) << QString::fromLatin1(language) << false;
        QTest::addRow("%s, a truncated file", language) << QString::fromLatin1(language) << true;
    }
}

// The box that says which project was not opened, and why, names the file and the file
// or folder that its reason names as they read left to right, in a right-to-left language
// too, and each of its lines reads in the language's direction, the reason that starts
// with the file's name too: as the box draws it, neither reads "tmp/…/t.sxprj/".
void tst_StartUp::refusedProjectPathsReadLeftToRight()
{
    QFETCH(QString, language);
    QFETCH(bool, truncated);
    using Kelvora::Utilities::Globals;
    const ProgramCatalogs catalogs(QStringLiteral("Sentrel"));
    ProgramCatalogs::use(language);
    const Qt::LayoutDirection direction
            = language == QLatin1String("ar") ? Qt::RightToLeft : Qt::LeftToRight;
    QTRY_COMPARE(QGuiApplication::layoutDirection(), direction);

    // A short path: the box wraps a line that is longer than it is wide (a path after a
    // slash too).
    QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/s-XXXXXX"));
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("t.sxprj"));
    if (truncated) {
        QFile source(demoSource());
        QVERIFY(source.open(QIODevice::ReadOnly));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(source.read(3000));
    } else {
        // A folder with a project's name: the path exists but cannot be read as a file.
        QVERIFY(QDir().mkdir(path));
    }
    QString refused = path;
    QString reason;
    QVERIFY(!Kelvora::Devices::Configuration::isFileValid(refused, &reason));
    // The reason as the start report and the log keep it: what it names as it stands.
    const QString named = truncated ? QStringLiteral("t.sxprj") : path;
    QVERIFY2(reason.contains(named), qPrintable(reason));
    // The reason is in the language, not the source text.
    QCOMPARE(reason.contains(QStringLiteral("Could not open")) || reason.contains(QStringLiteral("well-formed")),
            language == QLatin1String("en"));

    // The box itself, read and closed from within its own event loop.
    QVERIFY(!MessageBoxes::hasHandler());
    QStringList lines;
    QString reasonStart;
    bool seen = false;
    // The call that shows the box blocks until it is closed, so the timer has to be started before
    // it and fires inside it.
    QTimer poll;
    poll.setInterval(10);
    connect(&poll, &QTimer::timeout, this, [&]() {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // Ticks before the box is visible do nothing, and once it has been read further ticks are
        // ignored.
        if (!box || !box->isVisible() || seen)
            return;
        seen = true;
        // This is the object name Qt gives the text label. If it is not found, the lines stay
        // empty and the check on their number fails.
        if (auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))) {
            const TestSupport::DrawnText drawn(label);
            lines = drawn.lines();
            // The reason's first line ("<file>: line 31, …", below the sentence that names
            // the file too): where it starts.
            reasonStart = drawn.firstRunsOfLines(named, direction).value(1);
        }
        // Outside the label's condition on purpose: without the click the box would stay open and
        // the test would hang.
        box->buttons().first()->click();
    });
    poll.start();
    StartUp::showRefusedProject(nullptr, path, reason);
    poll.stop();
    QVERIFY(seen);
    // The sentence that names the file, then the reason.
    const QString drawn = lines.join(QLatin1Char('|'));
    QVERIFY2(lines.size() >= 2 && lines.at(0).contains(path), qPrintable(drawn));
    // The later lines are joined because the reason may be spread over more than one.
    QVERIFY2(lines.mid(1).join(QLatin1Char('|')).contains(named), qPrintable(drawn));
    // Only the truncated file's reason starts with the file's name, so only there can the start of
    // the drawn line be compared.
    if (truncated) {
        QVERIFY(reason.startsWith(named));
        QVERIFY2(reasonStart.startsWith(named), qPrintable(reasonStart));
    }
}

// Creates the QApplication that the message box needs. The moc file is included below because the
// Q_OBJECT class is declared in this source file.
QTEST_MAIN(tst_StartUp)
#include "tst_StartUp.moc"
