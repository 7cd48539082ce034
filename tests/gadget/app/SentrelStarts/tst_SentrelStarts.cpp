#include "FakeGateway.h"
#include "ProgramRig.h"

#include "utilities/PathProvider.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

#include <xcb/xcb.h>

#include <cstdlib>
#include <functional>

namespace {

// Every wait for a window, a line or a process: long enough for a busy machine under the
// sanitizers.
const int WAIT_MS = 60000;

bool waitFor(const std::function<bool()> &condition, int timeout = WAIT_MS)
{
    return ProgramRig::waitFor(condition, timeout);
}

// A top-level window of the X server, in stacking order (bottom first).
struct TopWindow
{
    xcb_window_t id = 0;
    qint64 pid = 0;
    bool viewable = false;
    QSize size;
    QRect geometry; // on the screen (the windows are the root's own children)
};

QList<TopWindow> topWindows(const QString &display)
{
    QList<TopWindow> result;
    xcb_connection_t *c = xcb_connect(display.toLocal8Bit().constData(), nullptr);
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return result;
    }
    xcb_intern_atom_reply_t *atom = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, 11, "_NET_WM_PID"), nullptr);
    const xcb_atom_t pidAtom = atom ? atom->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(atom);
    const xcb_screen_t *root = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    xcb_query_tree_reply_t *tree = xcb_query_tree_reply(c, xcb_query_tree(c, root->root), nullptr);
    const xcb_window_t *children = tree ? xcb_query_tree_children(tree) : nullptr;
    const int count = tree ? xcb_query_tree_children_length(tree) : 0;
    for (int i = 0; i < count; ++i) {
        TopWindow window;
        window.id = children[i];
        xcb_get_property_reply_t *pid = xcb_get_property_reply(
                c, xcb_get_property(c, 0, window.id, pidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr);
        if (pid && xcb_get_property_value_length(pid) == 4)
            window.pid = *static_cast<const quint32 *>(xcb_get_property_value(pid));
        std::free(pid);
        xcb_get_window_attributes_reply_t *attributes =
                xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window.id), nullptr);
        window.viewable = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
        std::free(attributes);
        xcb_get_geometry_reply_t *geometry = xcb_get_geometry_reply(c, xcb_get_geometry(c, window.id), nullptr);
        if (geometry) {
            window.size = QSize(geometry->width, geometry->height);
            window.geometry = QRect(geometry->x, geometry->y, geometry->width, geometry->height);
        }
        std::free(geometry);
        result.append(window);
    }
    std::free(tree);
    xcb_disconnect(c);
    return result;
}

// The shown windows of a process, bottom first.
QList<TopWindow> shownWindowsOf(const QString &display, qint64 pid)
{
    QList<TopWindow> result;
    for (const TopWindow &window : topWindows(display)) {
        if (window.pid == pid && window.viewable)
            result.append(window);
    }
    return result;
}

// The place in the stacking order (0 the bottom) of the process's largest shown window; -1
// for none.
int stackingPlaceOfLargest(const QString &display, qint64 pid)
{
    const QList<TopWindow> windows = topWindows(display);
    int place = -1;
    qint64 area = -1;
    for (int i = 0; i < windows.size(); ++i) {
        const TopWindow &window = windows.at(i);
        const qint64 a = qint64(window.size.width()) * window.size.height();
        if (window.pid == pid && window.viewable && a > area) {
            area = a;
            place = i;
        }
    }
    return place;
}

using ProgramRig::Program;

// The two screens every case runs on.
void addScreens()
{
    QTest::addColumn<QSize>("screen");
    QTest::newRow("1920x1080") << QSize(1920, 1080);
    QTest::newRow("1280x800") << QSize(1280, 800);
}

} // namespace

// The program as a user meets it on a desktop without a window manager: a quit while a
// gateway does not answer, a start while the gadget closes, a start while it runs behind
// another program's window, a broken project file at the first start.
class tst_SentrelStarts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void quitWhileGatewayLoginStalls_data();
    void quitWhileGatewayLoginStalls();
    void handOverRaisesOverOtherWindows_data();
    void handOverRaisesOverOtherWindows();
    void cutProjectRefusedFirst_data();
    void cutProjectRefusedFirst();
    void cutProjectRefusedInTheLanguage_data();
    void cutProjectRefusedInTheLanguage();
    void projectWithErrorsReportedRefused_data();
    void projectWithErrorsReportedRefused();

private:
    void start(Program &program, const QString &executable, const QStringList &arguments,
               const QString &display, const QString &report = QString());
    QString startDisplay(QProcess &server, const QSize &size);
    QStringList xdotool(const QStringList &arguments) { return ProgramRig::xdotool(m_display, arguments, WAIT_MS); }
    // Waits for the control channel's first line.
    bool waitForFirstFrame(Program &gadget);
    QByteArray ask(Program &gadget, const QByteArray &command);
    QString writeProject(const QString &name, const std::function<QByteArray(QByteArray)> &change);
    // The names on the wheel's plate (its info labels).
    QStringList plate(Program &gadget);
    // The ids of the windows that the gadget shows.
    QList<xcb_window_t> shownIds(Program &gadget);
    // Answers the gadget's box (the window it shows besides those before) with the Return
    // key once the box has the keyboard, as a user does; true when the box has gone.
    bool answerBox(Program &gadget, const QList<xcb_window_t> &before = {});

    QString m_program;
    QString m_admin;
    QString m_project;
    QString m_root;
    QString m_display;
};

void tst_SentrelStarts::initTestCase()
{
    m_program = qEnvironmentVariable("SENTREL_PROGRAM");
    m_admin = qEnvironmentVariable("SENTREL_ADMIN_PROGRAM");
    m_project = qEnvironmentVariable("SENTREL_DEMO_PROJECT");
    m_root = qEnvironmentVariable("SENTREL_ROOT");
    QVERIFY(QFile::exists(m_program));
    QVERIFY(QFile::exists(m_project));
    QVERIFY2(!m_root.isEmpty(), "SENTREL_ROOT must name the test's private home");
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
        QSKIP("Xvfb is not installed (scripts/install-deps installs it)");
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        QSKIP("xdotool is not installed (scripts/install-deps installs it)");
}

void tst_SentrelStarts::init()
{
    // A first start: nothing activated, no settings, no update check (it would reach out).
    QDir(m_root).removeRecursively();
    const QString ini = Kelvora::Utilities::PathProvider::iniFilePath(QStringLiteral("Sentrel"));
    QVERIFY(QDir().mkpath(QFileInfo(ini).absolutePath()));
    QFile file(ini);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("show_updates_on_startup=false\n");
}

void tst_SentrelStarts::start(Program &program, const QString &executable, const QStringList &arguments,
                              const QString &display, const QString &report)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display);
    environment.insert(QStringLiteral("SENTREL_CONTROL_CHANNEL"), QStringLiteral("1"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       QStringLiteral("detect_leaks=0:abort_on_error=0:strict_string_checks=0"));
    if (!report.isEmpty())
        environment.insert(QStringLiteral("SENTREL_START_REPORT"), report);
    program.process.setProcessEnvironment(environment);
    program.watch();
    program.process.start(executable, arguments);
    QVERIFY(program.process.waitForStarted(WAIT_MS));
}

QString tst_SentrelStarts::startDisplay(QProcess &server, const QSize &size)
{
    m_display = ProgramRig::startXServer(server, size, WAIT_MS);
    return m_display;
}

bool tst_SentrelStarts::waitForFirstFrame(Program &gadget)
{
    return waitFor([&gadget]() { return gadget.lines().contains("first-frame") || !gadget.running(); })
            && gadget.lines().contains("first-frame");
}

QByteArray tst_SentrelStarts::ask(Program &gadget, const QByteArray &command)
{
    const int before = int(gadget.lines().size());
    gadget.process.write(command + '\n');
    if (!waitFor([&]() { return gadget.lines().size() > before || !gadget.running(); }))
        return QByteArray();
    return gadget.lines().value(before);
}

QString tst_SentrelStarts::writeProject(const QString &name, const std::function<QByteArray(QByteArray)> &change)
{
    QFile source(m_project);
    if (!source.open(QIODevice::ReadOnly))
        return QString();
    const QString path = m_root + QLatin1Char('/') + name;
    QDir().mkpath(m_root);
    QFile target(path);
    if (!target.open(QIODevice::WriteOnly))
        return QString();
    target.write(change(source.readAll()));
    return path;
}

QStringList tst_SentrelStarts::plate(Program &gadget)
{
    const QByteArray labels = ask(gadget, "labels");
    if (!labels.startsWith("labels "))
        return {QString::fromUtf8(labels)};
    QStringList names;
    for (const QJsonValue &label : QJsonDocument::fromJson(labels.mid(7)).array()) {
        if (label.toObject().value(QStringLiteral("where")).toString() == QLatin1String("info"))
            names.append(label.toObject().value(QStringLiteral("name")).toString());
    }
    return names;
}

QList<xcb_window_t> tst_SentrelStarts::shownIds(Program &gadget)
{
    QList<xcb_window_t> ids;
    for (const TopWindow &window : shownWindowsOf(m_display, gadget.pid()))
        ids.append(window.id);
    return ids;
}

bool tst_SentrelStarts::answerBox(Program &gadget, const QList<xcb_window_t> &before)
{
    xcb_window_t box = 0;
    if (!waitFor([&]() {
            for (const xcb_window_t id : shownIds(gadget)) {
                if (!before.contains(id))
                    box = id;
            }
            return box != 0;
        }))
        return false;
    if (!waitFor([&]() { return xdotool({QStringLiteral("getwindowfocus")}).value(0) == QString::number(box); }))
        return false;
    xdotool({QStringLiteral("key"), QStringLiteral("Return")});
    return waitFor([&]() { return !shownIds(gadget).contains(box); });
}

void tst_SentrelStarts::quitWhileGatewayLoginStalls_data()
{
    addScreens();
}

// A gateway that takes the command session's opening frame and then says nothing holds the
// quit in its closing wait (the drivers may still send what waits), but the user sees the
// quit at once: every window goes. A start meanwhile runs a gadget of its own, and once the
// closing one has ended, that one still runs, shows, and takes the starts that follow.
void tst_SentrelStarts::quitWhileGatewayLoginStalls()
{
    QFETCH(QSize, screen);
    QProcess server;
    ProgramRig::ProcessGuard serverGuard{server};
    if (startDisplay(server, screen).isEmpty())
        QSKIP("no X server of the test's own (Xvfb) could be started");

    // The two gateways of the demo house, at fixed loopback addresses.
    FakeGateway gateway;
    FakeGateway upstairs;
    for (FakeGateway *fake : {&gateway, &upstairs}) {
        fake->setHandshakeFault(FakeGateway::HandshakeSilentAfterOpening);
        fake->setFaultType(FakeGateway::COMMAND);
    }
    const QString project = writeProject(QStringLiteral("stalled.sxprj"), [&](QByteArray text) {
        static const QRegularExpression address(QStringLiteral("addressType=\"\\d\" ip=\"[^\"]*\" port=\"\\d+\""));
        QString changed = QString::fromUtf8(text);
        const QList<quint16> ports{gateway.port(), upstairs.port()};
        QList<QRegularExpressionMatch> found;
        for (QRegularExpressionMatchIterator it = address.globalMatch(changed); it.hasNext();)
            found.append(it.next());
        for (int i = int(found.size()) - 1; i >= 0; --i)
            changed.replace(found.at(i).capturedStart(), found.at(i).capturedLength(),
                            QStringLiteral("addressType=\"0\" ip=\"127.0.0.1\" port=\"%1\"").arg(ports.value(i)));
        return changed.toUtf8();
    });
    QVERIFY(!project.isEmpty());

    Program first;
    start(first, m_program, {project}, m_display);
    QVERIFY2(waitForFirstFrame(first), first.errors.right(3000).constData());
    // The pages ask for their states once the monitor session is in: the command session
    // opens, and its login stalls.
    QVERIFY(waitFor([&]() { return gateway.authenticatedCount(FakeGateway::MONITOR) > 0; }));
    QVERIFY(waitFor([&]() { return gateway.connectionCount(FakeGateway::COMMAND) > 0; }));
    QVERIFY(!shownWindowsOf(m_display, first.pid()).isEmpty());

    // "Quit application" from the wheel's menu, with the pointer.
    const QByteArray geometry = ask(first, "geometry");
    const QRegularExpressionMatch wheel =
            QRegularExpression(QStringLiteral("wheel=(-?\\d+),(-?\\d+),(\\d+),(\\d+)")).match(QString::fromUtf8(geometry));
    QVERIFY2(wheel.hasMatch(), geometry.constData());
    const QPoint centre(wheel.captured(1).toInt() + wheel.captured(3).toInt() / 2,
                        wheel.captured(2).toInt() + wheel.captured(4).toInt() / 2);
    QList<xcb_window_t> before;
    for (const TopWindow &window : shownWindowsOf(m_display, first.pid()))
        before.append(window.id);
    xdotool({QStringLiteral("mousemove"), QString::number(centre.x()), QString::number(centre.y()),
             QStringLiteral("click"), QStringLiteral("3")});
    TopWindow menu;
    QVERIFY2(waitFor([&]() {
                 for (const TopWindow &window : shownWindowsOf(m_display, first.pid())) {
                     if (!before.contains(window.id))
                         menu = window;
                 }
                 return menu.id != 0;
             }),
             "the context menu did not open");
    // Its last entry, "Quit application", at the bottom.
    const QPoint quitEntry(menu.geometry.center().x(), menu.geometry.bottom() - 12);
    xdotool({QStringLiteral("mousemove"), QString::number(quitEntry.x()), QString::number(quitEntry.y())});
    QElapsedTimer sinceQuit; // from before the click, which takes a while of its own
    sinceQuit.start();
    xdotool({QStringLiteral("click"), QStringLiteral("1")});
    QVERIFY2(waitFor([&]() { return shownWindowsOf(m_display, first.pid()).isEmpty(); }),
             "the gadget's windows stayed on the screen after the quit");
    const qint64 gone = sinceQuit.elapsed();
    qInfo("the gadget's windows were gone %lld ms after the quit", gone);
    // Long before the closing wait could have ended (the gateway never answers).
    QVERIFY2(gone < 10000, QByteArray::number(gone).constData());
    QVERIFY2(first.running(), "the closing wait was not kept");

    // A start a second after the quit shows a gadget: its own, not a hand-over to the
    // closing one. The gateways answer its sessions (those of the closing one stay stalled).
    for (FakeGateway *fake : {&gateway, &upstairs})
        fake->setHandshakeFault(FakeGateway::HandshakeNormal);
    QTest::qWait(int(qMax<qint64>(0, 1000 - sinceQuit.elapsed())));
    const QString report = m_root + QStringLiteral("/second-start.report");
    Program second;
    start(second, m_program, {project}, m_display, report);
    QVERIFY2(waitForFirstFrame(second), second.errors.right(3000).constData());
    QVERIFY(!shownWindowsOf(m_display, second.pid()).isEmpty());
    QFile reportFile(report);
    QVERIFY(reportFile.open(QIODevice::ReadOnly));
    QCOMPARE(reportFile.readLine().trimmed(), QStringLiteral("started %1").arg(second.pid()).toUtf8());
    QVERIFY(shownWindowsOf(m_display, first.pid()).isEmpty());

    // The gateway gives up the stalled sessions: the closing gadget ends.
    for (FakeGateway *fake : {&gateway, &upstairs})
        fake->drop(FakeGateway::COMMAND);
    QElapsedTimer sinceDrop;
    sinceDrop.start();
    QVERIFY2(first.process.waitForFinished(WAIT_MS), "the closing gadget did not end");
    qInfo("the closing gadget ended %lld ms after the quit, %lld ms after its gateways let go",
          sinceQuit.elapsed(), sinceDrop.elapsed());
    QCOMPARE(first.process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(first.process.exitCode(), 0);

    // One gadget runs and shows, and it is the one that later starts hand over to.
    QVERIFY(second.running());
    QVERIFY(!shownWindowsOf(m_display, second.pid()).isEmpty());
    const QString thirdReport = m_root + QStringLiteral("/third-start.report");
    Program third;
    start(third, m_program, {}, m_display, thirdReport);
    QVERIFY(third.process.waitForFinished(WAIT_MS));
    QCOMPARE(third.process.exitCode(), 0);
    QFile thirdFile(thirdReport);
    QVERIFY(thirdFile.open(QIODevice::ReadOnly));
    QCOMPARE(thirdFile.readLine().trimmed(), QStringLiteral("handed-over %1").arg(second.pid()).toUtf8());
    QVERIFY(second.running());

    second.process.write("quit\n");
    QVERIFY(waitFor([&]() { return shownWindowsOf(m_display, second.pid()).isEmpty(); }));
    QVERIFY2(second.process.waitForFinished(WAIT_MS), "the program did not end after quit");
    QCOMPARE(second.process.exitCode(), 0);
}

void tst_SentrelStarts::handOverRaisesOverOtherWindows_data()
{
    addScreens();
}

// Without a window manager, the configurator opened over the gadget stays over it until
// the gadget raises itself: a second start brings the gadget above it.
void tst_SentrelStarts::handOverRaisesOverOtherWindows()
{
    QFETCH(QSize, screen);
    if (!QFile::exists(m_admin))
        QSKIP("the configurator is not built");
    QProcess server;
    ProgramRig::ProcessGuard serverGuard{server};
    if (startDisplay(server, screen).isEmpty())
        QSKIP("no X server of the test's own (Xvfb) could be started");

    Program gadget;
    start(gadget, m_program, {QStringLiteral("/noserver"), m_project}, m_display);
    QVERIFY2(waitForFirstFrame(gadget), gadget.errors.right(3000).constData());
    Program admin;
    start(admin, m_admin, {}, m_display);
    QVERIFY2(waitFor([&]() { return !shownWindowsOf(m_display, admin.pid()).isEmpty() || !admin.running(); })
                     && admin.running(),
             admin.errors.right(3000).constData());
    QVERIFY(waitFor([&]() {
        return stackingPlaceOfLargest(m_display, admin.pid()) > stackingPlaceOfLargest(m_display, gadget.pid());
    }));

    const QString report = m_root + QStringLiteral("/second-start.report");
    Program second;
    start(second, m_program, {QStringLiteral("/noserver")}, m_display, report);
    QVERIFY(second.process.waitForFinished(WAIT_MS));
    QCOMPARE(second.process.exitCode(), 0);
    QFile reportFile(report);
    QVERIFY(reportFile.open(QIODevice::ReadOnly));
    QCOMPARE(reportFile.readLine().trimmed(), QStringLiteral("handed-over %1").arg(gadget.pid()).toUtf8());
    QVERIFY2(waitFor([&]() {
                 return stackingPlaceOfLargest(m_display, gadget.pid())
                         > stackingPlaceOfLargest(m_display, admin.pid());
             }),
             "the gadget stayed behind the configurator");
    // Every window of the gadget is above the configurator's.
    const QList<TopWindow> windows = topWindows(m_display);
    int highestAdmin = -1;
    int lowestGadget = int(windows.size());
    for (int i = 0; i < windows.size(); ++i) {
        if (!windows.at(i).viewable)
            continue;
        if (windows.at(i).pid == admin.pid())
            highestAdmin = i;
        else if (windows.at(i).pid == gadget.pid())
            lowestGadget = qMin(lowestGadget, i);
    }
    QVERIFY2(lowestGadget > highestAdmin, qPrintable(QStringLiteral("%1 %2").arg(lowestGadget).arg(highestAdmin)));

    gadget.process.write("quit\n");
    QVERIFY(gadget.process.waitForFinished(WAIT_MS));
    QCOMPARE(gadget.process.exitCode(), 0);
}

void tst_SentrelStarts::cutProjectRefusedFirst_data()
{
    addScreens();
}

// Nothing activated and a project cut short on the command line: the user hears first why
// that file was refused, then that there is no active configuration; the plate then says
// that the gadget shows none.
void tst_SentrelStarts::cutProjectRefusedFirst()
{
    QFETCH(QSize, screen);
    QProcess server;
    ProgramRig::ProcessGuard serverGuard{server};
    if (startDisplay(server, screen).isEmpty())
        QSKIP("no X server of the test's own (Xvfb) could be started");
    const QString cut = writeProject(QStringLiteral("cut.sxprj"), [](QByteArray text) { return text.left(3000); });
    QVERIFY(!cut.isEmpty());

    Program gadget;
    start(gadget, m_program, {QStringLiteral("/noserver"), QStringLiteral("/verbose"), cut}, m_display);
    // Each box is answered as a user does, with the Return key through the X server.
    QStringList boxes;
    for (int shown = 1; shown <= 2; ++shown) {
        QVERIFY2(waitFor([&]() { return gadget.boxes().size() >= shown || !gadget.running(); })
                         && gadget.running(),
                 gadget.errors.right(3000).constData());
        QVERIFY(waitFor([&]() { return shownWindowsOf(m_display, gadget.pid()).size() == 1; }));
        boxes = gadget.boxes();
        QVERIFY2(!gadget.lines().contains("first-frame"), qPrintable(boxes.join(QLatin1Char('\n'))));
        // Once the box has the keyboard.
        const QString box = QString::number(shownWindowsOf(m_display, gadget.pid()).value(0).id);
        QVERIFY(waitFor([&]() { return xdotool({QStringLiteral("getwindowfocus")}).value(0) == box; }));
        xdotool({QStringLiteral("key"), QStringLiteral("Return")});
        QVERIFY(waitFor([&]() { return shownWindowsOf(m_display, gadget.pid()).isEmpty() || gadget.boxes().size() > shown; }));
    }
    QCOMPARE(boxes.size(), 2);
    QVERIFY2(boxes.at(0).contains(cut), qPrintable(boxes.at(0)));
    QVERIFY2(boxes.at(1).startsWith(QStringLiteral("There is no active configuration!")), qPrintable(boxes.at(1)));

    QVERIFY2(waitForFirstFrame(gadget), gadget.errors.right(3000).constData());
    QCOMPARE(gadget.boxes().size(), 2);
    const QByteArray labels = ask(gadget, "labels");
    QVERIFY2(labels.startsWith("labels "), labels.constData());
    QStringList plate;
    for (const QJsonValue &label : QJsonDocument::fromJson(labels.mid(7)).array()) {
        if (label.toObject().value(QStringLiteral("where")).toString() == QLatin1String("info"))
            plate.append(label.toObject().value(QStringLiteral("name")).toString());
    }
    QVERIFY2(plate.contains(QStringLiteral("No configuration")), qPrintable(plate.join(QLatin1Char('|'))));
    QVERIFY2(!plate.contains(QStringLiteral("Active configuration")), qPrintable(plate.join(QLatin1Char('|'))));

    gadget.process.write("quit\n");
    QVERIFY(gadget.process.waitForFinished(WAIT_MS));
    QCOMPARE(gadget.process.exitCode(), 0);
}

void tst_SentrelStarts::cutProjectRefusedInTheLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("reason"); // a piece of the reason, in that language
    QTest::newRow("en") << QStringLiteral("en") << QStringLiteral("not well-formed XML");
    QTest::newRow("de") << QStringLiteral("de") << QStringLiteral("kein wohlgeformtes XML");
    QTest::newRow("ar") << QStringLiteral("ar") << QString::fromUtf8("الملف ليس XML سليم البنية");
}

// A project cut short on the command line at the first start, in the installation's
// language: the box says why in that language, not in the words the file was first read
// with.
void tst_SentrelStarts::cutProjectRefusedInTheLanguage()
{
    QFETCH(QString, locale);
    QFETCH(QString, reason);
    const QString installation = Kelvora::Utilities::PathProvider::initSettingsFullName();
    QVERIFY(QDir().mkpath(QFileInfo(installation).absolutePath()));
    QFile settings(installation);
    QVERIFY(settings.open(QIODevice::WriteOnly));
    settings.write("[Installation]\nlocale=" + locale.toLatin1() + "\n");
    settings.close();
    QProcess server;
    ProgramRig::ProcessGuard serverGuard{server};
    if (startDisplay(server, QSize(1280, 800)).isEmpty())
        QSKIP("no X server of the test's own (Xvfb) could be started");
    const QString cut = writeProject(QStringLiteral("cut.sxprj"), [](QByteArray text) { return text.left(3000); });
    QVERIFY(!cut.isEmpty());

    Program gadget;
    start(gadget, m_program, {QStringLiteral("/noserver"), QStringLiteral("/verbose"), cut}, m_display);
    QVERIFY2(waitFor([&]() { return !gadget.boxes().isEmpty() || !gadget.running(); }) && gadget.running(),
             gadget.errors.right(3000).constData());
    const QString box = gadget.boxes().constFirst();
    QVERIFY2(box.contains(cut) && box.contains(reason), qPrintable(box));
    // The log names the paths as they stand, without the marks that set their direction.
    for (const QChar mark : {QChar(0x200E), QChar(0x200F), QChar(0x2066), QChar(0x2069)})
        QVERIFY2(!box.contains(mark), qPrintable(box));
    // Each box is answered as a user does, with the Return key through the X server.
    for (int shown = 1; shown <= 2; ++shown) {
        QVERIFY(waitFor([&]() { return shownWindowsOf(m_display, gadget.pid()).size() == 1 || !gadget.running(); }));
        QVERIFY(gadget.running());
        const QString window = QString::number(shownWindowsOf(m_display, gadget.pid()).value(0).id);
        QVERIFY(waitFor([&]() { return xdotool({QStringLiteral("getwindowfocus")}).value(0) == window; }));
        xdotool({QStringLiteral("key"), QStringLiteral("Return")});
        QVERIFY(waitFor([&]() { return shownWindowsOf(m_display, gadget.pid()).isEmpty() || gadget.boxes().size() > shown; }));
    }
    QVERIFY2(waitForFirstFrame(gadget), gadget.errors.right(3000).constData());
    gadget.process.write("quit\n");
    QVERIFY(gadget.process.waitForFinished(WAIT_MS));
    QCOMPARE(gadget.process.exitCode(), 0);
}

void tst_SentrelStarts::projectWithErrorsReportedRefused_data()
{
    addScreens();
}

// A project that reads but has errors (a gateway password of one digit) is refused, and
// the gadget shows no project: a script that starts the gadget learns it from the start
// report by the time the box that tells the user why shows. A later start that hands such a
// project to the running gadget is reported the same way.
void tst_SentrelStarts::projectWithErrorsReportedRefused()
{
    QFETCH(QSize, screen);
    QProcess server;
    ProgramRig::ProcessGuard serverGuard{server};
    if (startDisplay(server, screen).isEmpty())
        QSKIP("no X server of the test's own (Xvfb) could be started");
    const QString wrong = writeProject(QStringLiteral("wrong.sxprj"), [](QByteArray text) {
        return text.replace("password=\"12345\"", "password=\"1\"");
    });
    QVERIFY(!wrong.isEmpty());
    const QString errors = QStringLiteral("The configuration has errors. Please correct them with the "
                                          "configurator and activate it again.");
    const auto reportOf = [](const QString &path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly)
                ? QString::fromLocal8Bit(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                : QStringList();
    };

    const QString report = m_root + QStringLiteral("/first-start.report");
    Program gadget;
    start(gadget, m_program, {QStringLiteral("/noserver"), QStringLiteral("/verbose"), wrong}, m_display, report);
    QVERIFY2(waitFor([&]() { return !gadget.boxes().isEmpty() || !gadget.running(); }) && gadget.running(),
             gadget.errors.right(3000).constData());
    QCOMPARE(gadget.boxes().value(0), errors);
    QCOMPARE(reportOf(report), (QStringList{QStringLiteral("started %1").arg(gadget.pid()),
                                            QStringLiteral("refused %1\t%2").arg(wrong, errors),
                                            QStringLiteral("shows-none")}));
    QVERIFY(answerBox(gadget));
    QVERIFY2(waitForFirstFrame(gadget), gadget.errors.right(3000).constData());
    QVERIFY2(plate(gadget).contains(QStringLiteral("No configuration")), qPrintable(plate(gadget).join(QLatin1Char('|'))));

    // A readable project handed over is shown ...
    const QString demo = QFileInfo(m_project).absoluteFilePath();
    const QString secondReport = m_root + QStringLiteral("/second-start.report");
    Program second;
    start(second, m_program, {QStringLiteral("/noserver"), demo}, m_display, secondReport);
    QVERIFY(second.process.waitForFinished(WAIT_MS));
    QCOMPARE(second.process.exitCode(), 0);
    QCOMPARE(reportOf(secondReport), (QStringList{QStringLiteral("handed-over %1").arg(gadget.pid()),
                                                  QStringLiteral("loads ") + demo}));
    QVERIFY2(waitFor([&]() { return plate(gadget).contains(QStringLiteral("demo-house")); }),
             qPrintable(plate(gadget).join(QLatin1Char('|'))));

    // ... one with errors is refused, and the gadget drops what it showed.
    const QList<xcb_window_t> wheel = shownIds(gadget);
    const QString thirdReport = m_root + QStringLiteral("/third-start.report");
    Program third;
    start(third, m_program, {QStringLiteral("/noserver"), wrong}, m_display, thirdReport);
    QVERIFY(third.process.waitForFinished(WAIT_MS));
    QCOMPARE(third.process.exitCode(), 0);
    QCOMPARE(reportOf(thirdReport), (QStringList{QStringLiteral("handed-over %1").arg(gadget.pid()),
                                                 QStringLiteral("refused %1\t%2").arg(wrong, errors),
                                                 QStringLiteral("shows-none")}));
    QVERIFY2(waitFor([&]() { return gadget.boxes().size() >= 2 || !gadget.running(); }) && gadget.running(),
             gadget.errors.right(3000).constData());
    QCOMPARE(gadget.boxes().value(1), errors);
    // The box shows over the wheel.
    QVERIFY(answerBox(gadget, wheel));
    QVERIFY2(waitFor([&]() { return plate(gadget).contains(QStringLiteral("No configuration")); }),
             qPrintable(plate(gadget).join(QLatin1Char('|'))));
    // The first start's report says nothing more: it spoke of that start only.
    QCOMPARE(reportOf(report).size(), 3);

    gadget.process.write("quit\n");
    QVERIFY(gadget.process.waitForFinished(WAIT_MS));
    QCOMPARE(gadget.process.exitCode(), 0);
}

QTEST_GUILESS_MAIN(tst_SentrelStarts)
#include "tst_SentrelStarts.moc"
