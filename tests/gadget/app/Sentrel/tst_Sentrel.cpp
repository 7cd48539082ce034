#include "ProgramRig.h"

#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QPointer>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "FakeGateway.h"

#include <unistd.h>
#include <xcb/shape.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <numeric>

namespace {

struct OwnDisplay;

// Every wait of the test for a window, a frame, an answer or a process: long enough for a
// busy machine under the sanitizers, cut short once the gadget has ended (what it was
// waited for can never come then).
const int WAIT_MS = 60000;

// The gadget that the waits are about: the one that start() started last.
QPointer<QProcess> s_gadget;

bool gadgetGone()
{
    return s_gadget && s_gadget->state() == QProcess::NotRunning;
}

template<typename Condition>
bool waitUntil(Condition condition)
{
    QElapsedTimer waiting;
    waiting.start();
    for (;;) {
        if (condition())
            return true;
        if (gadgetGone() || waiting.elapsed() > WAIT_MS)
            return false;
        QTest::qWait(50);
    }
}

QByteArray waitFailure(const char *what)
{
    if (!gadgetGone())
        return QByteArray(what) + ": not within " + QByteArray::number(WAIT_MS / 1000) + " s";
    return QByteArray(what) + ": the gadget has ended (exit code " + QByteArray::number(s_gadget->exitCode())
            + "): " + s_gadget->readAllStandardError().right(3000);
}

} // namespace

// Waits until the condition holds (or the values are equal); fails as QVERIFY2 and
// QCOMPARE do once WAIT_MS have passed or the gadget has ended.
#define WAIT_VERIFY2(condition, message)                                                           \
    do {                                                                                           \
        if (!waitUntil([&]() { return bool(condition); }))                                         \
            QVERIFY2(condition, waitFailure(message).constData());                                 \
    } while (false)
#define WAIT_VERIFY(condition) WAIT_VERIFY2(condition, #condition)
#define WAIT_COMPARE(actual, expected)                                                             \
    do {                                                                                           \
        if (!waitUntil([&]() { return (actual) == (expected); })) {                                \
            qWarning().noquote() << waitFailure(#actual);                                          \
            QCOMPARE(actual, expected);                                                            \
        }                                                                                          \
    } while (false)

// Starts the Sentrel program as a user would (no-server mode, the demo project), drives
// it through its control channel and quits it through the navigation controller.
class tst_Sentrel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void startNavigateQuit();
    void secondStartHandsOver();
    void pageShowsSimulatedStates_data();
    void pageShowsSimulatedStates();
    void favoriteKeptOverQuit();
    void desktopUntouchedOutsideTheGadget_data();
    void desktopUntouchedOutsideTheGadget();
    void gadgetStaysOnTheScreen_data();
    void gadgetStaysOnTheScreen();
    void namesWholeOnEveryPage_data();
    void namesWholeOnEveryPage();
    void keyboardBackAfterDialogsAndMenus_data();
    void keyboardBackAfterDialogsAndMenus();
    void keysOfTheWheel();
    void thermoregulationLabelsUncovered_data();
    void thermoregulationLabelsUncovered();
    void zoneOffsetOutsideItsTable_data();
    void zoneOffsetOutsideItsTable();
    void carouselClearOfTheWheel_data();
    void carouselClearOfTheWheel();
    void carouselClearOfTheCornerButtons_data();
    void carouselClearOfTheCornerButtons();
    void shapesAfterHideAndSecondStart_data();
    void shapesAfterHideAndSecondStart();
    void plateShownAsDrawn_data();
    void plateShownAsDrawn();
    void frontWindowShownWithoutRoom();
    void dataWindowsWholeOnTheScreen_data();
    void dataWindowsWholeOnTheScreen();
    void favoriteWholeOnASmallerScreen_data();
    void favoriteWholeOnASmallerScreen();
    void sizeKeptOnASmallerScreen();
    void gatewayReadAfterRefusedMonitorLogin_data();
    void gatewayReadAfterRefusedMonitorLogin();
    void pageNamesWholeOnANewProject_data();
    void pageNamesWholeOnANewProject();
    void gatewayFollowingItsFramesWithOtherBytes_data();
    void gatewayFollowingItsFramesWithOtherBytes();

private:
    bool readLine(QProcess &process, QByteArray *line, int timeout);
    // One command, one answer line; empty when the program gave none in time.
    QByteArray ask(QProcess &process, const QByteArray &command);
    // Icon id to state, from the "icons" answer, in the wheel's order.
    QList<QPair<int, int>> icons(QProcess &process);
    void start(QProcess &process, const QStringList &extra = {}, const QString &display = QString());
    // The same with the whole command line given: a project of the test's own, with a server.
    void startWith(QProcess &process, const QStringList &arguments, const QString &display = QString());
    // An X server of its own (white desktop, no window manager) for the tests that look at
    // pixels or start a compositing manager; its display name, or empty when none started.
    QString startDisplay(QProcess &server, const QSize &size);
    // That X server and the gadget started on it, up to its first frame; *display stays
    // empty when no X server could be started.
    void startOnOwnDisplay(QProcess &server, QProcess &gadget, const QSize &size, QString *display);
    static QList<QRect> rectangles(const QByteArray &answer);
    // A first start's settings: that language, labels that never fade, no return home.
    // dimension: the gadget's size in percent between its smallest and largest; -1 for
    // its default.
    static void writeFirstStartSettings(const QString &language, int dimension = -1);
    // The labels of the "labels" answer that something lies over, as readable notes.
    QStringList coveredLabels(QProcess &process, const QString &where);
    // Runs xdotool on the display (input through the X server, as a user's); its output
    // lines.
    static QStringList xdotool(const QString &display, const QStringList &arguments);
    static void pressKeys(const QString &display, const QStringList &keys);
    static void movePointer(const QString &display, const QPoint &to);
    // The same for a first start: nothing left of an earlier case.
    void startOnOwnDisplay(OwnDisplay &own, const QSize &size);
    // The same keeping the settings that SENTREL_ROOT holds (an earlier start's).
    void startKeepingSettings(OwnDisplay &own, const QSize &size);
    // The global point of an element as the "where" answer gives it; null when not shown.
    QPoint where(QProcess &process, const QByteArray &element);
    // The same once it stays put (nothing moves it any more).
    QPoint whereSettled(QProcess &process, const QByteArray &element);
    // What the favorite windows draw on (the union of the "drawn" answer's favorite parts).
    QRect favoriteDrawn(QProcess &process);
    // An attribute of the gui element that the per-user file holds.
    static QString savedGuiValue(const QString &attribute);
    // A project as the configurator makes it in that language (its pages named in it),
    // with devices of those page types only; its path.
    static QString writeNewProject(const QString &folder, const QString &language, const QList<int> &pageTypes);
    // A project of one gateway on loopback at that port, with that project id, its page and
    // its devices (lines of the file); the file's path, empty when it could not be written.
    static QString writeLoopbackProject(const QTemporaryDir &folder, const QString &name, const QString &id,
                                        quint16 port, const QString &page, const QString &devices);
    // The lighting page of two lights, 11 and 12, on the loopback gateway.
    static QString writeLoopbackLightsProject(const QTemporaryDir &folder, const QString &name,
                                              const QString &id, quint16 port);
    void quit(QProcess &process);

    QString m_program;
    QString m_project;
};

void tst_Sentrel::initTestCase()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        QSKIP("needs an X server (run under xvfb-run)");
    m_program = qEnvironmentVariable("SENTREL_PROGRAM");
    m_project = qEnvironmentVariable("SENTREL_DEMO_PROJECT");
    QVERIFY(QFile::exists(m_program));
    QVERIFY(QFile::exists(m_project));
    const QString root = qEnvironmentVariable("SENTREL_ROOT");
    QVERIFY2(!root.isEmpty(), "SENTREL_ROOT must name the test's private home");
    QDir(root).removeRecursively();
}

bool tst_Sentrel::readLine(QProcess &process, QByteArray *line, int timeout)
{
    QElapsedTimer timer;
    timer.start();
    while (!process.canReadLine()) {
        if (process.state() == QProcess::NotRunning || timer.elapsed() > timeout)
            return false;
        // The test's own event loop runs meanwhile: a loopback gateway it holds is served.
        QTest::qWait(20);
    }
    *line = process.readLine().trimmed();
    return true;
}

QByteArray tst_Sentrel::ask(QProcess &process, const QByteArray &command)
{
    process.write(command + '\n');
    QByteArray line;
    if (!readLine(process, &line, WAIT_MS))
        return QByteArray();
    return line;
}

QList<QPair<int, int>> tst_Sentrel::icons(QProcess &process)
{
    QList<QPair<int, int>> result;
    const QByteArray line = ask(process, "icons");
    if (!line.startsWith("icons"))
        return result;
    for (const QByteArray &item : line.split(' ').mid(1)) {
        const QList<QByteArray> parts = item.split(':');
        if (parts.size() == 2)
            result.append({parts.at(0).toInt(), parts.at(1).toInt()});
    }
    return result;
}

void tst_Sentrel::start(QProcess &process, const QStringList &extra, const QString &display)
{
    startWith(process, QStringList{QStringLiteral("/noserver")} + extra + QStringList{m_project}, display);
}

void tst_Sentrel::startWith(QProcess &process, const QStringList &arguments, const QString &display)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!display.isEmpty())
        environment.insert(QStringLiteral("DISPLAY"), display);
    environment.insert(QStringLiteral("SENTREL_CONTROL_CHANNEL"), QStringLiteral("1"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    // A platform plugin that is unloaded at exit leaves one small block that the leak
    // checker can no longer name; the program's own objects are checked by the unit tests.
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       QStringLiteral("detect_leaks=0:abort_on_error=0:strict_string_checks=0"));
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start(m_program, arguments);
    s_gadget = &process;
    QVERIFY(process.waitForStarted(WAIT_MS));
}

void tst_Sentrel::startNavigateQuit()
{
    QProcess gadget;
    start(gadget);
    QByteArray line;
    QVERIFY2(readLine(gadget, &line, WAIT_MS), gadget.readAllStandardError().constData());
    QCOMPARE(line, QByteArray("first-frame"));

    gadget.write("current\n");
    QVERIFY(readLine(gadget, &line, WAIT_MS));
    QCOMPARE(line, QByteArray("current 0"));
    // The lights page of the demo project: the wheel shows its lights, and the simulator
    // that stands in for the bus reports their states (on or off instead of unknown).
    gadget.write("page -10\n");
    QVERIFY(readLine(gadget, &line, WAIT_MS));
    QCOMPARE(line, QByteArray("current -10"));
    gadget.write("current\n");
    QVERIFY(readLine(gadget, &line, WAIT_MS));
    QCOMPARE(line, QByteArray("current -10"));
    QList<QByteArray> icons;
    QElapsedTimer waiting;
    waiting.start();
    for (;;) {
        gadget.write("icons\n");
        QVERIFY(readLine(gadget, &line, WAIT_MS));
        QVERIFY2(line.startsWith("icons"), line.constData());
        icons = line.split(' ').mid(1);
        const bool allKnown = !icons.isEmpty() && std::none_of(icons.cbegin(), icons.cend(), [](const QByteArray &icon) {
            return icon.endsWith(":1"); // no status yet
        });
        if (allKnown)
            break;
        QVERIFY2(waiting.elapsed() < WAIT_MS, line.constData());
        QTest::qWait(200);
    }
    // Kitchen ceiling, the project's first light, first: the sixteen lights of both gateways.
    QVERIFY2(icons.first().startsWith("3:"), line.constData());
    QCOMPARE(icons.size(), 16);

    QElapsedTimer quitting;
    quitting.start();
    gadget.write("quit\n");
    QVERIFY(gadget.waitForFinished(WAIT_MS));
    QCOMPARE(gadget.exitStatus(), QProcess::NormalExit);
    QVERIFY2(gadget.exitCode() == 0, gadget.readAllStandardError().right(3000).constData());
    QVERIFY2(quitting.elapsed() < 30000, "quit waited for the closing time-out");
}

void tst_Sentrel::secondStartHandsOver()
{
    QProcess first;
    start(first);
    QByteArray line;
    QVERIFY(readLine(first, &line, WAIT_MS));
    QCOMPARE(line, QByteArray("first-frame"));

    first.write("page -10\n");
    QVERIFY(readLine(first, &line, WAIT_MS));
    QCOMPARE(line, QByteArray("current -10"));

    // The second start passes its project on and ends; the running gadget loads it again,
    // which brings it back to its home page.
    QProcess second;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       QStringLiteral("detect_leaks=0:abort_on_error=0:strict_string_checks=0"));
    second.setProcessEnvironment(environment);
    second.start(m_program, {QStringLiteral("/noserver"), m_project});
    QVERIFY(second.waitForFinished(WAIT_MS));
    QCOMPARE(second.exitCode(), 0);
    QVERIFY(first.state() == QProcess::Running);
    QElapsedTimer waiting;
    waiting.start();
    for (;;) {
        first.write("current\n");
        QVERIFY(readLine(first, &line, WAIT_MS));
        if (line == "current 0")
            break;
        QCOMPARE(line, QByteArray("current -10"));
        QVERIFY2(waiting.elapsed() < WAIT_MS, "the handed project was not loaded");
        QTest::qWait(200);
    }

    first.write("quit\n");
    QVERIFY(first.waitForFinished(WAIT_MS));
    QVERIFY2(first.exitCode() == 0, first.readAllStandardError().right(3000).constData());
}

// Icon states as the wheel's icons carry them.
enum IconState { StateNormal = 0, StateNoStatus = 1, StateOff = 2 };

void tst_Sentrel::pageShowsSimulatedStates_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("iconCount");
    // A device whose on and off buttons the icon's state follows; 0 when the page's
    // icon states do not tell on from off (shutters, scenarios, zones, sensors, loads).
    QTest::addColumn<int>("device");
    QTest::addColumn<QByteArray>("onButton");
    QTest::addColumn<QByteArray>("offButton");
    // A button the page's command control offers for its first device (pressed, and the
    // page has to stay current and keep its states); empty for pages without buttons.
    QTest::addColumn<QByteArray>("button");

    QTest::newRow("lights") << -10 << 16 << 3 << QByteArray("ON") << QByteArray("OFF") << QByteArray();
    QTest::newRow("shutters") << -20 << 7 << 0 << QByteArray() << QByteArray() << QByteArray("STOP");
    QTest::newRow("scenarios") << -30 << 5 << 0 << QByteArray() << QByteArray() << QByteArray("START");
    QTest::newRow("thermoregulation") << -40 << 9 << 0 << QByteArray() << QByteArray() << QByteArray("STATUS");
    QTest::newRow("light sensors") << -50 << 3 << 0 << QByteArray() << QByteArray() << QByteArray();
    QTest::newRow("presence") << -60 << 4 << 0 << QByteArray() << QByteArray() << QByteArray();
    QTest::newRow("gateways") << -70 << 1 << 0 << QByteArray() << QByteArray() << QByteArray();
    QTest::newRow("sound") << -80 << 5 << 41 << QByteArray("ON") << QByteArray("OFF") << QByteArray();
    QTest::newRow("energy") << -90 << 5 << 0 << QByteArray() << QByteArray() << QByteArray();
    QTest::newRow("load management") << -100 << 4 << 0 << QByteArray() << QByteArray() << QByteArray("CONTROLLED");
}

void tst_Sentrel::pageShowsSimulatedStates()
{
    QFETCH(int, page);
    QFETCH(int, iconCount);
    QFETCH(int, device);
    QFETCH(QByteArray, onButton);
    QFETCH(QByteArray, offButton);
    QFETCH(QByteArray, button);

    QProcess gadget;
    start(gadget);
    QByteArray line;
    QVERIFY2(readLine(gadget, &line, WAIT_MS), gadget.readAllStandardError().constData());
    QCOMPARE(line, QByteArray("first-frame"));

    const QByteArray current = "current " + QByteArray::number(page);
    QCOMPARE(ask(gadget, "page " + QByteArray::number(page)), current);
    QCOMPARE(ask(gadget, "current"), current);

    // Every icon of the page gets its state from the simulator that stands in for the bus.
    const auto allKnown = [](const QList<QPair<int, int>> &shown) {
        return !shown.isEmpty() && std::none_of(shown.cbegin(), shown.cend(), [](const QPair<int, int> &icon) {
            return icon.second == StateNoStatus;
        });
    };
    QList<QPair<int, int>> shown;
    WAIT_VERIFY(allKnown(shown = icons(gadget)));
    QCOMPARE(shown.size(), iconCount);

    if (device != 0) {
        const auto stateOf = [this, &gadget](int id) {
            for (const QPair<int, int> &icon : icons(gadget)) {
                if (icon.first == id)
                    return icon.second;
            }
            return -1;
        };
        const int before = stateOf(device);
        QVERIFY(before == StateNormal || before == StateOff);
        // The wheel's click opens the device's command control; its button goes out on
        // the bus, and the simulator's answer turns the icon over.
        QCOMPARE(ask(gadget, "click " + QByteArray::number(device)), "clicked " + QByteArray::number(device));
        const QByteArray toggle = before == StateOff ? onButton : offButton;
        QCOMPARE(ask(gadget, "press " + toggle), "pressed " + toggle);
        const int after = before == StateOff ? StateNormal : StateOff;
        WAIT_COMPARE(stateOf(device), after);
        // And back.
        const QByteArray back = before == StateOff ? offButton : onButton;
        QCOMPARE(ask(gadget, "press " + back), "pressed " + back);
        WAIT_COMPARE(stateOf(device), before);
    } else if (!button.isEmpty()) {
        const QByteArray first = QByteArray::number(shown.first().first);
        QCOMPARE(ask(gadget, "click " + first), "clicked " + first);
        QVERIFY2(ask(gadget, "buttons").split(' ').contains(button), button.constData());
        QCOMPARE(ask(gadget, "press " + button), "pressed " + button);
        QCOMPARE(ask(gadget, "current"), current);
        QVERIFY(allKnown(icons(gadget)));
    }

    if (page == -90) {
        // A meter's carousel window asks for yesterday's hours; the simulator's history
        // fills its chart.
        const QByteArray first = QByteArray::number(shown.first().first);
        QCOMPARE(ask(gadget, "click " + first), "clicked " + first);
        WAIT_VERIFY(ask(gadget, "energy step -1").startsWith("energy date "));
        QCOMPARE(ask(gadget, "energy request"), QByteArray("energy requested"));
        const auto bars = [this, &gadget]() {
            QList<double> values;
            const QByteArray line = ask(gadget, "energy chart");
            for (const QByteArray &value : line.split(' ').mid(2))
                values.append(value.toDouble());
            return values;
        };
        QList<double> values;
        const auto drawn = [&values, &bars]() {
            values = bars();
            return std::accumulate(values.cbegin(), values.cend(), 0.0) > 0.0;
        };
        WAIT_VERIFY(drawn());
        QCOMPARE(values.size(), 24);
    }

    // Every page lets the program go: its windows may still be painting while it shuts down.
    gadget.write("quit\n");
    QVERIFY2(gadget.waitForFinished(WAIT_MS), "the program did not end after quit");
    QCOMPARE(gadget.exitStatus(), QProcess::NormalExit);
    QVERIFY2(gadget.exitCode() == 0, gadget.readAllStandardError().right(3000).constData());
}

// A device dragged off the wheel becomes a favorite; after "Quit application" and a new
// start the favorite window and the mark on its icon are back.
void tst_Sentrel::favoriteKeptOverQuit()
{
    const auto words = [this](QProcess &process, const QByteArray &command) {
        return ask(process, command).split(' ').mid(1);
    };
    const auto startOnLights = [this](QProcess &process) {
        start(process);
        QByteArray line;
        QVERIFY2(readLine(process, &line, WAIT_MS), process.readAllStandardError().constData());
        QCOMPARE(line, QByteArray("first-frame"));
        QCOMPARE(ask(process, "page -10"), QByteArray("current -10"));
        WAIT_VERIFY(!icons(process).isEmpty());
    };

    QProcess first;
    startOnLights(first);
    QCOMPARE(words(first, "favorites"), QList<QByteArray>());
    QCOMPARE(ask(first, "favorite 3"), QByteArray("favorite 3"));
    QCOMPARE(words(first, "favorites"), QList<QByteArray>{"3:0"});
    WAIT_COMPARE(words(first, "marks"), QList<QByteArray>{"3"});
    quit(first);

    QProcess second;
    startOnLights(second);
    WAIT_COMPARE(words(second, "favorites"), QList<QByteArray>{"3:0"});
    WAIT_COMPARE(words(second, "marks"), QList<QByteArray>{"3"});
    // Quitting again keeps it once more.
    quit(second);
    QProcess third;
    startOnLights(third);
    WAIT_COMPARE(words(third, "favorites"), QList<QByteArray>{"3:0"});
    quit(third);
}

QString tst_Sentrel::startDisplay(QProcess &server, const QSize &size)
{
    return ProgramRig::startXServer(server, size, WAIT_MS);
}

void tst_Sentrel::startOnOwnDisplay(QProcess &server, QProcess &gadget, const QSize &size, QString *display)
{
    *display = startDisplay(server, size);
    if (display->isEmpty())
        return;
    start(gadget, {}, *display);
    QByteArray line;
    QVERIFY2(readLine(gadget, &line, WAIT_MS), gadget.readAllStandardError().constData());
    QCOMPARE(line, QByteArray("first-frame"));
}

QList<QRect> tst_Sentrel::rectangles(const QByteArray &answer)
{
    QList<QRect> result;
    for (const QByteArray &word : answer.split(' ')) {
        const QByteArray value = word.contains('=') ? word.mid(word.indexOf('=') + 1) : word;
        const QList<QByteArray> parts = value.split(',');
        if (parts.size() == 4)
            result.append(QRect(parts.at(0).toInt(), parts.at(1).toInt(), parts.at(2).toInt(), parts.at(3).toInt()));
    }
    return result;
}

QStringList tst_Sentrel::xdotool(const QString &display, const QStringList &arguments)
{
    return ProgramRig::xdotool(display, arguments, WAIT_MS);
}

void tst_Sentrel::pressKeys(const QString &display, const QStringList &keys)
{
    xdotool(display, QStringList{QStringLiteral("key")} + keys);
}

void tst_Sentrel::movePointer(const QString &display, const QPoint &to)
{
    xdotool(display, {QStringLiteral("mousemove"), QString::number(to.x()), QString::number(to.y())});
}

namespace {

using ProgramRig::ProcessGuard;

// An X server of the test's own and the gadget on it, both ended with the case; a case
// that failed shows what the gadget wrote on its error stream.
struct OwnDisplay
{
    ~OwnDisplay()
    {
        if (QTest::currentTestFailed())
            qWarning().noquote() << "the gadget's error output:" << gadget.readAllStandardError().right(4000);
    }
    QProcess server;
    ProcessGuard serverGuard{server};
    QProcess gadget;
    ProcessGuard gadgetGuard{gadget};
    QString display;
};

// The pixels of the picture outside every rectangle that are not the desktop's colour.
int changedOutside(const QImage &picture, const QList<QRect> &drawn, QRgb desktop)
{
    int changed = 0;
    for (int y = 0; y < picture.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            if ((line[x] & 0xffffff) == (desktop & 0xffffff))
                continue;
            const QPoint p(x, y);
            if (std::none_of(drawn.cbegin(), drawn.cend(), [&p](const QRect &r) { return r.contains(p); }))
                ++changed;
        }
    }
    return changed;
}

// What the X server holds of the gadget's main window (the one that covers the screen):
// whether it is shown, whether it has a bounding shape, and the extents of its bounding
// and input shapes (window coordinates; an unshaped window answers its bounds).
struct MainWindowShapes
{
    bool shown = false;
    bool bounded = false;
    QRect bounding;
    QRect input;
    bool operator==(const MainWindowShapes &other) const
    {
        return shown == other.shown && bounded == other.bounded && bounding == other.bounding
                && input == other.input;
    }
};

char *toString(const MainWindowShapes &shapes)
{
    const auto text = [](const QRect &r) {
        return QStringLiteral("%1x%2+%3+%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
    };
    return qstrdup(qPrintable(QStringLiteral("%1, bounding %2 %3, input %4")
                                      .arg(shapes.shown ? QStringLiteral("shown") : QStringLiteral("not shown"),
                                           shapes.bounded ? QStringLiteral("shape") : QStringLiteral("none"),
                                           text(shapes.bounding), text(shapes.input))));
}

MainWindowShapes mainWindowShapes(const QString &display, const QSize &screen)
{
    MainWindowShapes result;
    xcb_connection_t *c = xcb_connect(display.toLocal8Bit().constData(), nullptr);
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return result;
    }
    const xcb_screen_t *root = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    xcb_query_tree_reply_t *tree = xcb_query_tree_reply(c, xcb_query_tree(c, root->root), nullptr);
    const xcb_window_t *children = tree ? xcb_query_tree_children(tree) : nullptr;
    const int count = tree ? xcb_query_tree_children_length(tree) : 0;
    for (int i = 0; i < count && !result.shown; ++i) {
        const xcb_window_t window = children[i];
        xcb_get_property_reply_t *name = xcb_get_property_reply(
                c, xcb_get_property(c, 0, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 0, 64), nullptr);
        const QByteArray klass = name ? QByteArray(static_cast<const char *>(xcb_get_property_value(name)),
                                                   xcb_get_property_value_length(name))
                                      : QByteArray();
        std::free(name);
        xcb_get_window_attributes_reply_t *attributes =
                xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr);
        const bool viewable = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
        std::free(attributes);
        xcb_get_geometry_reply_t *geometry = xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr);
        const bool large = geometry && geometry->width >= screen.width() - 1 && geometry->height >= screen.height() - 1;
        std::free(geometry);
        if (!klass.split('\0').contains("Sentrel") || !viewable || !large)
            continue;
        result.shown = true;
        xcb_shape_query_extents_reply_t *extents =
                xcb_shape_query_extents_reply(c, xcb_shape_query_extents(c, window), nullptr);
        if (extents) {
            result.bounded = extents->bounding_shaped;
            result.bounding = QRect(extents->bounding_shape_extents_x, extents->bounding_shape_extents_y,
                                    extents->bounding_shape_extents_width, extents->bounding_shape_extents_height);
        }
        std::free(extents);
        xcb_shape_get_rectangles_reply_t *input = xcb_shape_get_rectangles_reply(
                c, xcb_shape_get_rectangles(c, window, XCB_SHAPE_SK_INPUT), nullptr);
        if (input) {
            const xcb_rectangle_t *rects = xcb_shape_get_rectangles_rectangles(input);
            for (int k = 0; k < xcb_shape_get_rectangles_rectangles_length(input); ++k)
                result.input |= QRect(rects[k].x, rects[k].y, rects[k].width, rects[k].height);
        }
        std::free(input);
    }
    std::free(tree);
    xcb_disconnect(c);
    return result;
}

} // namespace

// Starts the gadget for a case that sends keys and clicks through the X server, or skips
// the case where the tools are missing.
#define START_WITH_KEYS_ON_OWN_DISPLAY(own, size)                                                  \
    do {                                                                                           \
        if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())                   \
            QSKIP("xdotool is not installed (scripts/install-deps installs it)");                  \
        startOnOwnDisplay(own, size);                                                              \
        if (own.display.isEmpty())                                                                 \
            QSKIP("no X server of the test's own (Xvfb) could be started");                        \
        if (QTest::currentTestFailed())                                                            \
            return;                                                                                \
    } while (false)

// The same keeping the settings that SENTREL_ROOT holds (an earlier start's, or a first
// start's written by the case).
#define START_KEEPING_SETTINGS_ON_OWN_DISPLAY(own, size)                                           \
    do {                                                                                           \
        if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())                   \
            QSKIP("xdotool is not installed (scripts/install-deps installs it)");                  \
        if (QTest::currentTestFailed())                                                            \
            return;                                                                                \
        startKeepingSettings(own, size);                                                           \
        if (own.display.isEmpty())                                                                 \
            QSKIP("no X server of the test's own (Xvfb) could be started");                        \
        if (QTest::currentTestFailed())                                                            \
            return;                                                                                \
    } while (false)

void tst_Sentrel::startOnOwnDisplay(OwnDisplay &own, const QSize &size)
{
    QDir(qEnvironmentVariable("SENTREL_ROOT")).removeRecursively();
    startOnOwnDisplay(own.server, own.gadget, size, &own.display);
}

void tst_Sentrel::desktopUntouchedOutsideTheGadget_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<bool>("compositor");
    QTest::newRow("no compositing manager, 1920x1080") << QSize(1920, 1080) << false;
    QTest::newRow("no compositing manager, 1280x800") << QSize(1280, 800) << false;
    QTest::newRow("compositing manager, 1920x1080") << QSize(1920, 1080) << true;
}

// Without a compositing manager the gadget's windows are cut to the gadget and painted
// solid: the rest of the (white) desktop keeps every pixel, also with a new favorite, and
// the windows follow a compositing manager that starts or ends while the gadget runs.
void tst_Sentrel::desktopUntouchedOutsideTheGadget()
{
    QFETCH(QSize, screen);
    QFETCH(bool, compositor);
    const QString xcompmgr = QStandardPaths::findExecutable(QStringLiteral("xcompmgr"));
    if (xcompmgr.isEmpty())
        QSKIP("xcompmgr is not installed");
    // A first start: no favorite or place that an earlier case left.
    QDir(qEnvironmentVariable("SENTREL_ROOT")).removeRecursively();
    QProcess server;
    ProcessGuard serverGuard{server};
    const QString display = startDisplay(server, screen);
    if (display.isEmpty())
        QSKIP("no X server of the test's own (Xvfb) could be started");

    QProcess manager;
    ProcessGuard managerGuard{manager};
    QProcessEnvironment managerEnvironment = QProcessEnvironment::systemEnvironment();
    managerEnvironment.insert(QStringLiteral("DISPLAY"), display);
    manager.setProcessEnvironment(managerEnvironment);
    const auto startManager = [&manager, &xcompmgr]() {
        manager.start(xcompmgr, QStringList());
        QVERIFY(manager.waitForStarted(WAIT_MS));
    };
    if (compositor)
        startManager();

    QProcess gadget;
    ProcessGuard gadgetGuard{gadget};
    start(gadget, {}, display);
    QByteArray line;
    QVERIFY2(readLine(gadget, &line, WAIT_MS), gadget.readAllStandardError().constData());
    QCOMPARE(line, QByteArray("first-frame"));
    const QByteArray expected = compositor ? "compositing 1" : "compositing 0";
    WAIT_COMPARE(ask(gadget, "compositing"), expected);

    QTemporaryDir folder;
    const QString shot = folder.filePath(QStringLiteral("desktop.png"));
    // The desktop: white as the X server paints it; a compositing manager paints its own
    // background instead, the colour of the corner that no gadget window reaches.
    const auto desktopColour = [&](const QImage &picture) -> QRgb {
        return ask(gadget, "compositing") == "compositing 0" ? qRgb(255, 255, 255)
                                                             : picture.pixel(picture.width() - 1, picture.height() - 1);
    };
    const auto check = [&](const char *what) {
        QList<QRect> drawn;
        QImage picture;
        // The frames after a change may still be on their way: the picture is taken again
        // until it settles.
        const auto settled = [&]() {
            drawn = rectangles(ask(gadget, "drawn"));
            if (ask(gadget, "screenshot " + shot.toLocal8Bit()) != "screenshot saved" || !picture.load(shot))
                return false;
            picture = picture.convertToFormat(QImage::Format_RGB32);
            return changedOutside(picture, drawn, desktopColour(picture)) == 0;
        };
        WAIT_VERIFY(settled());
        QVERIFY2(!drawn.isEmpty(), what);
        QCOMPARE(picture.size(), screen);
        // And the gadget itself is there: its wheel is drawn, not white.
        const QRect wheel = rectangles(ask(gadget, "geometry")).value(1);
        QVERIFY2(wheel.isValid(), what);
        const QImage &rgb = picture;
        const QRgb desktop = desktopColour(picture) & 0xffffff;
        int white = 0;
        for (int y = wheel.top(); y <= wheel.bottom(); y += 4)
            for (int x = wheel.left(); x <= wheel.right(); x += 4)
                if (rgb.rect().contains(x, y) && (rgb.pixel(x, y) & 0xffffff) == desktop)
                    ++white;
        const int samples = ((wheel.width() + 3) / 4) * ((wheel.height() + 3) / 4);
        QVERIFY2(white < samples / 2, what);
    };
    check("at start");
    if (QTest::currentTestFailed())
        return;

    // A favorite made on the lights page.
    QCOMPARE(ask(gadget, "page -10"), QByteArray("current -10"));
    WAIT_VERIFY(!icons(gadget).isEmpty());
    QCOMPARE(ask(gadget, "favorite 3"), QByteArray("favorite 3"));
    check("with a favorite");
    if (QTest::currentTestFailed())
        return;

    // The energy page's carousel of data windows beside the wheel: the wheel and each data
    // window are drawn, not the box around them all; between them the desktop shows.
    QCOMPARE(ask(gadget, "home"), QByteArray("current 0"));
    QCOMPARE(ask(gadget, "page -90"), QByteArray("current -90"));
    WAIT_VERIFY(!icons(gadget).isEmpty());
    const QByteArray meter = QByteArray::number(icons(gadget).first().first);
    QCOMPARE(ask(gadget, "click " + meter), "clicked " + meter);
    const auto laidOut = [this, &gadget]() {
        const QList<QRect> r = rectangles(ask(gadget, "geometry"));
        return r.size() == 3 && r.at(2) != r.at(1);
    };
    WAIT_VERIFY(laidOut());
    check("with the energy carousel");
    if (QTest::currentTestFailed())
        return;
    {
        const auto desktopBetween = [&](QByteArray *what) {
            const QRect shown = rectangles(ask(gadget, "geometry")).value(2);
            const QList<QRect> drawn = rectangles(ask(gadget, "drawn"));
            QImage picture;
            if (ask(gadget, "screenshot " + shot.toLocal8Bit()) != "screenshot saved" || !picture.load(shot))
                return false;
            picture = picture.convertToFormat(QImage::Format_RGB32);
            const QRgb desktop = desktopColour(picture) & 0xffffff;
            int between = 0;
            int samples = 0;
            int covered = 0;
            for (int y = shown.top(); y <= shown.bottom(); y += 4) {
                for (int x = shown.left(); x <= shown.right(); x += 4) {
                    ++samples;
                    const QPoint p(x, y);
                    if (!picture.rect().contains(p)
                        || std::any_of(drawn.cbegin(), drawn.cend(), [&p](const QRect &r) { return r.contains(p); }))
                        continue;
                    ++between;
                    if ((picture.pixel(p) & 0xffffff) != desktop)
                        ++covered;
                }
            }
            *what = "between " + QByteArray::number(between) + " of " + QByteArray::number(samples)
                    + ", covered " + QByteArray::number(covered);
            return between > samples / 10 && covered == 0;
        };
        QByteArray what;
        WAIT_VERIFY2(desktopBetween(&what), what.constData());
    }

    // The compositing manager ends (or starts) while the gadget runs.
    if (compositor) {
        manager.terminate();
        QVERIFY(manager.waitForFinished(WAIT_MS));
    } else {
        startManager();
    }
    const QByteArray turned = compositor ? "compositing 0" : "compositing 1";
    WAIT_COMPARE(ask(gadget, "compositing"), turned);
    check("after the change");
    if (QTest::currentTestFailed())
        return;

    quit(gadget);
}

void tst_Sentrel::gadgetStaysOnTheScreen_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::newRow("1280x800") << QSize(1280, 800);
    QTest::newRow("1920x1080") << QSize(1920, 1080);
}

// At its default place the wheel, and every carousel window it opens, lie inside the
// screen's available geometry, on every page.
void tst_Sentrel::gadgetStaysOnTheScreen()
{
    QFETCH(QSize, screen);
    // A first start: no favorite or place that an earlier case left.
    OwnDisplay own;
    startOnOwnDisplay(own, screen);
    QProcess &gadget = own.gadget;
    const QString &display = own.display;
    if (QTest::currentTestFailed())
        return;
    if (display.isEmpty())
        QSKIP("no X server of the test's own (Xvfb) could be started");

    const auto inside = [this, &gadget](QByteArray *answer) {
        *answer = ask(gadget, "geometry");
        const QList<QRect> r = rectangles(*answer);
        return r.size() == 3 && r.at(0).contains(r.at(2)) && r.at(2).contains(r.at(1));
    };
    QByteArray answer;
    WAIT_VERIFY2(inside(&answer), answer.constData());
    const QList<int> pages{-10, -20, -30, -40, -50, -60, -70, -80, -90, -100};
    // The pages whose devices open a carousel of data windows.
    const QList<int> carouselPages{-70, -90};
    for (int page : pages) {
        const QByteArray current = "current " + QByteArray::number(page);
        QCOMPARE(ask(gadget, "page " + QByteArray::number(page)), current);
        WAIT_VERIFY(!icons(gadget).isEmpty());
        WAIT_VERIFY2(inside(&answer), QByteArray(current + ' ' + answer).constData());
        // The first device: a command control or a carousel of data windows.
        const QByteArray first = QByteArray::number(icons(gadget).first().first);
        const QRect wheelBefore = rectangles(ask(gadget, "geometry")).value(1);
        QCOMPARE(ask(gadget, "click " + first), "clicked " + first);
        if (carouselPages.contains(page)) {
            // The data windows are laid out around the wheel.
            const auto laidOut = [this, &gadget, &answer]() {
                answer = ask(gadget, "geometry");
                const QList<QRect> r = rectangles(answer);
                return r.size() == 3 && r.at(2) != r.at(1);
            };
            WAIT_VERIFY2(laidOut(), QByteArray(current + " carousel " + answer).constData());
        } else {
            QTest::qWait(500);
        }
        WAIT_VERIFY2(inside(&answer), QByteArray(current + " opened " + answer).constData());
        QCOMPARE(ask(gadget, "home"), QByteArray("current 0"));
        // The carousel gone, the wheel is back where and as large as it was.
        WAIT_COMPARE(rectangles(ask(gadget, "geometry")).value(1), wheelBefore);
    }
    quit(gadget);
}

void tst_Sentrel::namesWholeOnEveryPage_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << "en";
    QTest::newRow("German") << "de";
}

// With the demo project at 1920x1080, no name of 24 characters or fewer is shortened on
// the wheel (every page of icons, each device also selected), on a favorite or on the
// information plate, as the program itself reports what it draws.
void tst_Sentrel::namesWholeOnEveryPage()
{
    QFETCH(QString, language);
    const int longestWhole = 24;
    // A first start in that language, with labels that never fade and no return home.
    const QString root = qEnvironmentVariable("SENTREL_ROOT");
    QDir(root).removeRecursively();
    const QString settings = root + QStringLiteral("/config/Kelvora/Sentrel");
    QVERIFY(QDir().mkpath(settings));
    QFile user(settings + QStringLiteral("/userConfiguration.xml"));
    QVERIFY(user.open(QIODevice::WriteOnly));
    user.write(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<sentrelUser formatVersion=\"1\">"
                              "<gui language=\"%1\" hideLabelsTimeout=\"0\" goHomepageTimeout=\"0\"/>"
                              "</sentrelUser>\n")
                       .arg(language)
                       .toUtf8());
    user.close();
    OwnDisplay own;
    startOnOwnDisplay(own.server, own.gadget, QSize(1920, 1080), &own.display);
    QProcess &gadget = own.gadget;
    const QString &display = own.display;
    if (QTest::currentTestFailed())
        return;
    if (display.isEmpty())
        QSKIP("no X server of the test's own (Xvfb) could be started");

    QStringList cut;
    int wheelLabels = 0;
    // The labels shown now; a shortened name that should have been whole is noted.
    const auto check = [&](const QString &where) -> QJsonArray {
        const QByteArray answer = ask(gadget, "labels");
        if (!answer.startsWith("labels ")) {
            cut.append(where + QStringLiteral(": no answer"));
            return QJsonArray();
        }
        const QJsonArray labels = QJsonDocument::fromJson(answer.mid(7)).array();
        for (const QJsonValue &value : labels) {
            const QJsonObject label = value.toObject();
            const QString name = label.value(QStringLiteral("name")).toString();
            QStringList drawn;
            for (const QJsonValue &text : label.value(QStringLiteral("drawn")).toArray())
                drawn.append(text.toString());
            if (label.value(QStringLiteral("where")).toString() == QLatin1String("wheel"))
                ++wheelLabels;
            if (name.size() <= longestWhole && drawn.join(QLatin1Char(' ')).contains(QChar(0x2026)))
                cut.append(QStringLiteral("%1: \"%2\" drawn as \"%3\"").arg(where, name, drawn.join(QLatin1Char('|'))));
        }
        return labels;
    };
    const auto wheelPages = [&]() { return ask(gadget, "wheel 0").split('/').value(1).toInt(); };

    const int homePages = wheelPages();
    QVERIFY(homePages >= 1);
    for (int page = 0; page < homePages; ++page) {
        QVERIFY(ask(gadget, "wheel " + QByteArray::number(page)).startsWith("wheel"));
        check(QStringLiteral("home, page %1").arg(page + 1));
    }
    QCOMPARE(ask(gadget, "wheel 0"), "wheel 0/" + QByteArray::number(homePages));
    const QList<int> pages{-10, -20, -30, -40, -50, -60, -70, -80, -90, -100};
    QList<int> favorites;
    for (int pageId : pages) {
        const QByteArray enter = "page " + QByteArray::number(pageId);
        QCOMPARE(ask(gadget, enter), "current " + QByteArray::number(pageId));
        WAIT_VERIFY(!icons(gadget).isEmpty());
        QList<int> ids;
        for (const QPair<int, int> &icon : icons(gadget))
            ids.append(icon.first);
        const int wheel = wheelPages();
        int favorite = 0;
        int favoriteLength = -1;
        for (int page = 0; page < wheel; ++page) {
            const QByteArray turn = "wheel " + QByteArray::number(page);
            QVERIFY(ask(gadget, turn).startsWith("wheel"));
            const QString where = QStringLiteral("page %1, wheel %2").arg(pageId).arg(page + 1);
            QList<int> shown;
            for (const QJsonValue &value : check(where)) {
                const QJsonObject label = value.toObject();
                const int id = label.value(QStringLiteral("id")).toInt();
                if (label.value(QStringLiteral("where")).toString() != QLatin1String("wheel") || !ids.contains(id)
                    || shown.contains(id))
                    continue;
                shown.append(id);
                const int length = int(label.value(QStringLiteral("name")).toString().size());
                if (length <= longestWhole && length > favoriteLength) {
                    favorite = id;
                    favoriteLength = length;
                }
            }
            QVERIFY2(!shown.isEmpty(), qPrintable(where));
            // Each device selected, its label showing its name (and value) as the
            // selected one does.
            for (int id : std::as_const(shown)) {
                QCOMPARE(ask(gadget, "click " + QByteArray::number(id)), "clicked " + QByteArray::number(id));
                check(where + QStringLiteral(", %1 selected").arg(id));
                QCOMPARE(ask(gadget, "home"), QByteArray("current 0"));
                QCOMPARE(ask(gadget, enter), "current " + QByteArray::number(pageId));
                QVERIFY(ask(gadget, turn).startsWith("wheel"));
            }
        }
        if (favorite != 0 && ask(gadget, "favorite " + QByteArray::number(favorite)) == "favorite " + QByteArray::number(favorite))
            favorites.append(favorite);
        QCOMPARE(ask(gadget, "home"), QByteArray("current 0"));
    }
    // The favorites made of each page's longest name, and the plate.
    int favoriteLabels = 0;
    int plateLabels = 0;
    for (const QJsonValue &value : check(QStringLiteral("favorites"))) {
        const QString where = value.toObject().value(QStringLiteral("where")).toString();
        favoriteLabels += where == QLatin1String("favorite");
        plateLabels += where == QLatin1String("info");
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    QVERIFY(wheelLabels > 100);
    QVERIFY(favorites.size() >= 8);
    QCOMPARE(favoriteLabels, int(favorites.size()));
    QVERIFY(plateLabels >= 1);
    quit(gadget);
}

void tst_Sentrel::keyboardBackAfterDialogsAndMenus_data()
{
    QTest::addColumn<QString>("opened");
    QTest::newRow("settings dialog") << QStringLiteral("settings");
    QTest::newRow("settings dialog's file chooser") << QStringLiteral("chooser");
    QTest::newRow("message box") << QStringLiteral("box");
    QTest::newRow("context menu") << QStringLiteral("menu");
    QTest::newRow("favorite removed from its menu") << QStringLiteral("favorite");
    // Nothing opened, and the keyboard nobody's: the X server hands the keys to the
    // window under the pointer, the wheel.
    QTest::newRow("pointer on the wheel") << QStringLiteral("pointer");
}

// On a desktop without a window manager: a dialog, message box or menu of the gadget that
// closes gives the keyboard back to the wheel, which takes the keys that follow (sent
// through the X server, the pointer resting on the empty desktop). Keys that the X server
// gives the gadget's window under the pointer reach the wheel too.
void tst_Sentrel::keyboardBackAfterDialogsAndMenus()
{
    QFETCH(QString, opened);
    const QSize size(1920, 1080);
    OwnDisplay own;
    START_WITH_KEYS_ON_OWN_DISPLAY(own, size);
    QProcess &gadget = own.gadget;
    const QString &display = own.display;

    const QString desktop = xdotool(display, {QStringLiteral("search"), QStringLiteral("--maxdepth"),
                                              QStringLiteral("0"), QStringLiteral("--name"), QString()})
                                    .value(0);
    QVERIFY(!desktop.isEmpty());
    // The program's windows on the screen (a menu has no name of its own: found by class).
    const auto shownWindows = [&display]() {
        QStringList ids = xdotool(display, {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                            QStringLiteral("--class"), QStringLiteral("^Sentrel$")});
        ids.sort();
        return ids;
    };
    const auto focused = [&display]() {
        return xdotool(display, {QStringLiteral("getwindowfocus")}).value(0);
    };
    // A window shown since "before" that has the keyboard.
    const auto openedWithKeyboard = [&](const QStringList &before) {
        const QString focus = focused();
        return shownWindows().contains(focus) && !before.contains(focus);
    };
    const auto mouseTo = [&display](const QPoint &p) { movePointer(display, p); };
    const auto keys = [&display](const QStringList &names) { pressKeys(display, names); };
    // Where no window of the gadget takes the pointer: keys go only to the window that has
    // the keyboard.
    const QPoint away(size.width() - 10, 10);
    // A favorite is made where the pointer is.
    const QPoint favorite(size.width() - 400, size.height() - 200);
    if (opened == QLatin1String("box") || opened == QLatin1String("favorite")) {
        QCOMPARE(ask(gadget, "page -10"), QByteArray("current -10"));
        WAIT_VERIFY(!icons(gadget).isEmpty());
        mouseTo(favorite);
        QCOMPARE(ask(gadget, "favorite 3"), QByteArray("favorite 3"));
    }
    mouseTo(away);
    // The keyboard is the desktop's (as when another program's window has closed).
    xdotool(display, {QStringLiteral("windowfocus"), desktop});
    QStringList windows;
    WAIT_VERIFY(!(windows = shownWindows()).isEmpty());
    WAIT_COMPARE(focused(), desktop);

    if (opened == QLatin1String("settings") || opened == QLatin1String("chooser")) {
        QCOMPARE(ask(gadget, "settings"), QByteArray("settings shown"));
        // The dialog has the keyboard: Escape closes it.
        WAIT_VERIFY(openedWithKeyboard(windows));
        if (opened == QLatin1String("chooser")) {
            // "Choose..." opens the file chooser over the dialog; closed, it gives the
            // keyboard back to the dialog.
            const QStringList withDialog = shownWindows();
            const QString dialog = focused();
            keys({QStringLiteral("alt+c")});
            WAIT_VERIFY(openedWithKeyboard(withDialog));
            const QString chooser = focused();
            keys({QStringLiteral("Escape")});
            WAIT_VERIFY(!shownWindows().contains(chooser));
            WAIT_COMPARE(focused(), dialog);
            QCOMPARE(shownWindows(), withDialog);
        }
        keys({QStringLiteral("Escape")});
        WAIT_COMPARE(shownWindows(), windows);
    } else if (opened == QLatin1String("box")) {
        // "There is already a favorite item for this device"; the answer comes once the box
        // has closed.
        gadget.write("favorite 3\n");
        WAIT_VERIFY(openedWithKeyboard(windows));
        keys({QStringLiteral("Return")});
        WAIT_COMPARE(shownWindows(), windows);
        QByteArray line;
        QVERIFY(readLine(gadget, &line, WAIT_MS));
        QCOMPARE(line, QByteArray("favorite 3"));
    } else {
        const QRect wheel = rectangles(ask(gadget, "geometry")).value(1);
        QVERIFY(wheel.isValid());
        mouseTo(QPoint(wheel.x() + wheel.width() / 2, wheel.y() + wheel.width() / 2));
    }
    if (opened == QLatin1String("favorite")) {
        // The favorite's own menu (the right press gives the favorite the keyboard); its
        // last entry but one removes it.
        mouseTo(favorite);
        xdotool(display, {QStringLiteral("click"), QStringLiteral("3")});
        WAIT_COMPARE(shownWindows().size(), windows.size() + 1);
        mouseTo(away);
        keys({QStringLiteral("Up"), QStringLiteral("Up"), QStringLiteral("Return")});
        WAIT_COMPARE(shownWindows().size(), windows.size() - 1);
        QCOMPARE(ask(gadget, "favorites"), QByteArray("favorites"));
    }
    if (opened == QLatin1String("menu")) {
        xdotool(display, {QStringLiteral("click"), QStringLiteral("3")});
        WAIT_COMPARE(shownWindows().size(), windows.size() + 1);
        mouseTo(away);
        // The open menu has the keyboard (a key that comes before it does reaches the
        // wheel, on its home page, harmlessly): Escape closes it.
        WAIT_VERIFY((keys({QStringLiteral("Escape")}), shownWindows() == windows));
    }

    // The wheel has the keyboard: Right selects its first icon, Return opens it.
    QCOMPARE(ask(gadget, "home"), QByteArray("current 0"));
    const QList<QPair<int, int>> home = icons(gadget);
    QVERIFY(!home.isEmpty());
    keys({QStringLiteral("Right"), QStringLiteral("Return")});
    WAIT_COMPARE(ask(gadget, "current"), "current " + QByteArray::number(home.first().first));

    quit(gadget);
}

// The wheel's keys through the X server: F11 and Escape in and out of full screen, Tab and
// Shift+Tab from icon to icon, and keys as activity that keeps the page open.
void tst_Sentrel::keysOfTheWheel()
{
    const QSize size(1920, 1080);
    OwnDisplay own;
    START_WITH_KEYS_ON_OWN_DISPLAY(own, size);
    QProcess &gadget = own.gadget;
    const QString &display = own.display;
    const auto keys = [&display](const QStringList &names) { pressKeys(display, names); };

    // A click on the wheel's centre (the home button) gives it the keyboard; then the
    // pointer rests on the empty desktop.
    const QRect wheel = rectangles(ask(gadget, "geometry")).value(1);
    QVERIFY(wheel.isValid());
    const QPoint centre(wheel.x() + wheel.width() / 2, wheel.y() + wheel.width() / 2);
    movePointer(display, centre);
    xdotool(display, {QStringLiteral("click"), QStringLiteral("1")});
    movePointer(display, QPoint(size.width() - 10, 10));
    QCOMPARE(ask(gadget, "current"), QByteArray("current 0"));
    const QList<QPair<int, int>> home = icons(gadget);
    QVERIFY(home.size() >= 2);

    // Tab goes from icon to icon, Shift+Tab back; Return opens the selected one.
    keys({QStringLiteral("Tab"), QStringLiteral("Tab"), QStringLiteral("shift+Tab"), QStringLiteral("Return")});
    const QByteArray page = "current " + QByteArray::number(home.first().first);
    WAIT_COMPARE(ask(gadget, "current"), page);

    // F11 fills the screen with the gadget, Escape brings it back, on the same page.
    const QString keyboard = xdotool(display, {QStringLiteral("getwindowfocus")}).value(0);
    QVERIFY(!keyboard.isEmpty());
    keys({QStringLiteral("F11")});
    WAIT_VERIFY(rectangles(ask(gadget, "geometry")).value(1).height() > wheel.height());
    // The window is shown anew for full screen: Escape once its picture covers the desktop
    // and it has the keyboard again (a key before that goes to the desktop).
    QTemporaryDir folder;
    const QString shot = folder.filePath(QStringLiteral("screen.png"));
    const auto fullScreenShown = [&]() {
        QImage picture;
        return ask(gadget, "screenshot " + shot.toLocal8Bit()) == "screenshot saved" && picture.load(shot)
                && (picture.pixel(size.width() - 10, 10) & 0xffffff) != 0xffffff
                && xdotool(display, {QStringLiteral("getwindowfocus")}).value(0) == keyboard;
    };
    WAIT_VERIFY(fullScreenShown());
    keys({QStringLiteral("Escape")});
    WAIT_COMPARE(rectangles(ask(gadget, "geometry")).value(1), wheel);
    QCOMPARE(ask(gadget, "current"), page);

    // Keys are activity: the page stays past the back-to-home time-out (10 s) while keys
    // come, and goes home once they stop.
    QElapsedTimer typing;
    typing.start();
    while (typing.elapsed() < 14000) {
        keys({QStringLiteral("Right")});
        QTest::qWait(2000);
        QCOMPARE(ask(gadget, "current"), page);
    }
    WAIT_COMPARE(ask(gadget, "current"), QByteArray("current 0"));

    quit(gadget);
}

void tst_Sentrel::shapesAfterHideAndSecondStart_data()
{
    QTest::addColumn<QString>("hide");
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<bool>("compositor");
    for (const char *hide : {"close button", "menu"}) {
        QTest::addRow("%s, no compositing manager, 1920x1080", hide) << QString::fromLatin1(hide) << QSize(1920, 1080) << false;
        QTest::addRow("%s, no compositing manager, 1280x800", hide) << QString::fromLatin1(hide) << QSize(1280, 800) << false;
        QTest::addRow("%s, compositing manager, 1920x1080", hide) << QString::fromLatin1(hide) << QSize(1920, 1080) << true;
    }
}

// The wheel's close button or the menu's "Hide main window" hides the gadget; a second
// start (as on a desktop without a tray) shows it again with the shapes of a fresh start,
// and the (white) desktop around it keeps every pixel.
void tst_Sentrel::shapesAfterHideAndSecondStart()
{
    QFETCH(QString, hide);
    QFETCH(QSize, screen);
    QFETCH(bool, compositor);
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        QSKIP("xdotool is not installed (scripts/install-deps installs it)");
    const QString xcompmgr = QStandardPaths::findExecutable(QStringLiteral("xcompmgr"));
    if (compositor && xcompmgr.isEmpty())
        QSKIP("xcompmgr is not installed");
    QDir(qEnvironmentVariable("SENTREL_ROOT")).removeRecursively();
    QProcess server;
    ProcessGuard serverGuard{server};
    const QString display = startDisplay(server, screen);
    if (display.isEmpty())
        QSKIP("no X server of the test's own (Xvfb) could be started");
    QProcess manager;
    ProcessGuard managerGuard{manager};
    if (compositor) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), display);
        manager.setProcessEnvironment(environment);
        manager.start(xcompmgr, QStringList());
        QVERIFY(manager.waitForStarted(WAIT_MS));
    }
    QProcess gadget;
    ProcessGuard gadgetGuard{gadget};
    start(gadget, {}, display);
    QByteArray line;
    QVERIFY2(readLine(gadget, &line, WAIT_MS), gadget.readAllStandardError().constData());
    QCOMPARE(line, QByteArray("first-frame"));
    WAIT_COMPARE(ask(gadget, "compositing"), QByteArray(compositor ? "compositing 1" : "compositing 0"));

    QTemporaryDir folder;
    const QString shot = folder.filePath(QStringLiteral("desktop.png"));
    // Nothing drawn outside the gadget's rectangles: the desktop's white, or the colour
    // that a compositing manager paints in the corner that no gadget window reaches.
    const auto desktopKept = [&]() {
        const QList<QRect> drawn = rectangles(ask(gadget, "drawn"));
        QImage picture;
        if (drawn.isEmpty() || ask(gadget, "screenshot " + shot.toLocal8Bit()) != "screenshot saved"
            || !picture.load(shot))
            return false;
        picture = picture.convertToFormat(QImage::Format_RGB32);
        const QRgb desktop = compositor ? picture.pixel(picture.width() - 1, picture.height() - 1) : qRgb(255, 255, 255);
        return picture.size() == screen && changedOutside(picture, drawn, desktop) == 0;
    };
    // The shapes of the fresh start, once they have followed its first frames: without a
    // compositing manager the window is cut to what the gadget draws.
    MainWindowShapes fresh;
    const auto freshSettled = [&]() {
        const MainWindowShapes now = mainWindowShapes(display, screen);
        QRect drawn;
        for (const QRect &r : rectangles(ask(gadget, "drawn")))
            drawn |= r;
        // The input shape has come once it follows the gadget rather than the whole window.
        const bool inputSet = !now.input.isEmpty() && now.input.width() < screen.width() - 1;
        const bool settled = now.shown && inputSet && now == fresh
                && (compositor ? !now.bounded
                               : now.bounded && now.bounding == drawn && now.bounding.contains(now.input));
        fresh = now;
        return settled;
    };
    WAIT_VERIFY(freshSettled());
    WAIT_VERIFY(desktopKept());

    const QPoint away(screen.width() - 10, 10);
    if (hide == QLatin1String("close button")) {
        const QByteArray where = ask(gadget, "where navigationClose");
        const QList<QByteArray> point = where.mid(6).split(',');
        QVERIFY2(where.startsWith("where ") && point.size() == 2, where.constData());
        movePointer(display, QPoint(point.at(0).toInt(), point.at(1).toInt()));
        xdotool(display, {QStringLiteral("click"), QStringLiteral("1")});
    } else {
        // The menu opens where the wheel is pressed with the right button; its last entry
        // but one hides the main window.
        const auto shownWindows = [&display]() {
            return xdotool(display, {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                     QStringLiteral("--class"), QStringLiteral("^Sentrel$")})
                    .size();
        };
        const int before = int(shownWindows());
        const QRect wheel = rectangles(ask(gadget, "geometry")).value(1);
        QVERIFY(wheel.isValid());
        movePointer(display, QPoint(wheel.x() + wheel.width() / 2, wheel.y() + wheel.width() / 2));
        xdotool(display, {QStringLiteral("click"), QStringLiteral("3")});
        WAIT_COMPARE(int(shownWindows()), before + 1);
        movePointer(display, away);
        pressKeys(display, {QStringLiteral("Up"), QStringLiteral("Up"), QStringLiteral("Return")});
    }
    WAIT_VERIFY(!mainWindowShapes(display, screen).shown);
    QCOMPARE(ask(gadget, "drawn"), QByteArray("drawn"));
    movePointer(display, away);

    // The second start hands over and ends; the running gadget shows its window again.
    QProcess second;
    ProcessGuard secondGuard{second};
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display);
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       QStringLiteral("detect_leaks=0:abort_on_error=0:strict_string_checks=0"));
    second.setProcessEnvironment(environment);
    second.start(m_program, {QStringLiteral("/noserver")});
    QVERIFY(second.waitForFinished(WAIT_MS));
    QCOMPARE(second.exitCode(), 0);
    WAIT_COMPARE(mainWindowShapes(display, screen), fresh);
    WAIT_VERIFY(desktopKept());

    quit(gadget);
}

void tst_Sentrel::startKeepingSettings(OwnDisplay &own, const QSize &size)
{
    own.display = startDisplay(own.server, size);
    if (own.display.isEmpty())
        return;
    start(own.gadget, {}, own.display);
    QByteArray line;
    QVERIFY2(readLine(own.gadget, &line, WAIT_MS), own.gadget.readAllStandardError().constData());
    QCOMPARE(line, QByteArray("first-frame"));
}

QPoint tst_Sentrel::where(QProcess &process, const QByteArray &element)
{
    const QByteArray answer = ask(process, "where " + element);
    const QList<QByteArray> point = answer.mid(6).split(',');
    if (!answer.startsWith("where ") || point.size() != 2)
        return QPoint();
    return QPoint(point.at(0).toInt(), point.at(1).toInt());
}

QPoint tst_Sentrel::whereSettled(QProcess &process, const QByteArray &element)
{
    QPoint settled;
    waitUntil([&]() {
        const QPoint before = where(process, element);
        QTest::qWait(300);
        settled = where(process, element);
        return !settled.isNull() && settled == before;
    });
    return settled;
}

QRect tst_Sentrel::favoriteDrawn(QProcess &process)
{
    QRect drawn;
    for (const QByteArray &word : ask(process, "drawn").split(' '))
        if (word.startsWith("favorite="))
            drawn |= rectangles(word).value(0);
    return drawn;
}

QString tst_Sentrel::savedGuiValue(const QString &attribute)
{
    QFile user(qEnvironmentVariable("SENTREL_ROOT") + QStringLiteral("/config/Kelvora/Sentrel/userConfiguration.xml"));
    if (!user.open(QIODevice::ReadOnly))
        return QString();
    const QString text = QString::fromUtf8(user.readAll());
    const QRegularExpression value(QStringLiteral("<gui [^>]*\\b%1=\"([^\"]*)\"").arg(attribute));
    const QRegularExpressionMatch match = value.match(text);
    return match.hasMatch() ? match.captured(1) : QString();
}

void tst_Sentrel::quit(QProcess &process)
{
    process.write("quit\n");
    QVERIFY2(process.waitForFinished(WAIT_MS), "the program did not end after quit");
    QVERIFY2(process.exitCode() == 0, process.readAllStandardError().right(3000).constData());
}

void tst_Sentrel::dataWindowsWholeOnTheScreen_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QString>("language");
    for (const QSize &screen : { QSize(1920, 1080), QSize(1280, 800) })
        for (const char *language : { "en", "ar" })
            QTest::addRow("%dx%d, %s", screen.width(), screen.height(), language)
                    << screen << QString::fromLatin1(language);
}

// The energy window's tariff table, opened with a click on its button, lies wholly on the
// screen with every other window of the gadget.
void tst_Sentrel::dataWindowsWholeOnTheScreen()
{
    QFETCH(QSize, screen);
    QFETCH(QString, language);
    writeFirstStartSettings(language);
    OwnDisplay own;
    START_KEEPING_SETTINGS_ON_OWN_DISPLAY(own, screen);
    QProcess &gadget = own.gadget;
    QCOMPARE(ask(gadget, "page -90"), QByteArray("current -90"));
    WAIT_VERIFY(!icons(gadget).isEmpty());
    const QByteArray first = QByteArray::number(icons(gadget).constFirst().first);
    QCOMPARE(ask(gadget, "click " + first), "clicked " + first);
    const QPoint button = whereSettled(gadget, "energyViewTariff");
    QVERIFY2(!button.isNull(), "no tariff button shown");
    QCOMPARE(where(gadget, "energyTariffDecrease"), QPoint());
    movePointer(own.display, button);
    xdotool(own.display, { QStringLiteral("click"), QStringLiteral("1") });
    WAIT_VERIFY2(!where(gadget, "energyTariffDecrease").isNull(), "the tariff table did not open");
    QByteArray answer;
    const auto inside = [&]() {
        answer = ask(gadget, "geometry");
        const QList<QRect> r = rectangles(answer);
        const QRect available = r.value(0);
        return r.size() == 3 && available.contains(r.at(2))
                && available.contains(whereSettled(gadget, "energyTariffDecrease"))
                && available.contains(where(gadget, "energyTariffIncrease"));
    };
    WAIT_VERIFY2(inside(), answer.constData());
    quit(gadget);
}

void tst_Sentrel::favoriteWholeOnASmallerScreen_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << QStringLiteral("en");
    QTest::newRow("ar") << QStringLiteral("ar");
}

// A favorite made near the right edge of a large screen comes back whole, at its size, on
// a smaller one, and can be dragged there by its handle.
void tst_Sentrel::favoriteWholeOnASmallerScreen()
{
    QFETCH(QString, language);
    writeFirstStartSettings(language);
    QRect made;
    {
        OwnDisplay large;
        START_KEEPING_SETTINGS_ON_OWN_DISPLAY(large, QSize(1920, 1080));
        QCOMPARE(ask(large.gadget, "page -10"), QByteArray("current -10"));
        WAIT_VERIFY(!icons(large.gadget).isEmpty());
        const QByteArray first = QByteArray::number(icons(large.gadget).constFirst().first);
        // Dropped where the pointer is, as a drag off the wheel leaves it.
        movePointer(large.display, QPoint(1500, 500));
        QCOMPARE(ask(large.gadget, "favorite " + first), "favorite " + first);
        WAIT_VERIFY(!(made = favoriteDrawn(large.gadget)).isEmpty());
        QVERIFY2(QRect(0, 0, 1920, 1080).contains(made), qPrintable(QStringLiteral("made at %1,%2 %3x%4")
                                                                         .arg(made.x()).arg(made.y())
                                                                         .arg(made.width()).arg(made.height())));
        QVERIFY2(made.right() >= 1280, "not near the right edge");
        quit(large.gadget);
    }
    OwnDisplay small;
    START_KEEPING_SETTINGS_ON_OWN_DISPLAY(small, QSize(1280, 800));
    QRect shown;
    const auto whole = [&]() {
        shown = favoriteDrawn(small.gadget);
        // At its size (a pixel more or less where it lies across pixels).
        const QSize d = shown.size() - made.size();
        return std::abs(d.width()) <= 1 && std::abs(d.height()) <= 1 && QRect(0, 0, 1280, 800).contains(shown);
    };
    WAIT_VERIFY2(whole(), qPrintable(QStringLiteral("shown at %1,%2 %3x%4, made %5x%6")
                                             .arg(shown.x()).arg(shown.y()).arg(shown.width())
                                             .arg(shown.height()).arg(made.width()).arg(made.height())));
    // Its handle, dragged to the left, takes it along.
    const QPoint handle = whereSettled(small.gadget, "favoriteCenter");
    QVERIFY2(shown.contains(handle), "the favorite's handle is not on it");
    const QString x = QString::number(handle.x());
    const QString y = QString::number(handle.y());
    xdotool(small.display, { QStringLiteral("mousemove"), x, y, QStringLiteral("mousedown"), QStringLiteral("1") });
    for (int step = 1; step <= 10; ++step)
        movePointer(small.display, handle - QPoint(30 * step, 0));
    xdotool(small.display, { QStringLiteral("mouseup"), QStringLiteral("1") });
    const QRect before = shown;
    WAIT_VERIFY2(favoriteDrawn(small.gadget).left() <= before.left() - 200, "the favorite did not follow its handle");
    QVERIFY(std::abs(favoriteDrawn(small.gadget).width() - made.width()) <= 1);
    quit(small.gadget);
}

// The size saved on a large screen stays the user's on a smaller one, which shows the
// gadget smaller: the settings dialog shows it and says so, and confirming the dialog for
// another change (the language) keeps it, as do clicks on the gadget.
void tst_Sentrel::sizeKeptOnASmallerScreen()
{
    writeFirstStartSettings(QStringLiteral("en"), 50);
    {
        OwnDisplay large;
        START_KEEPING_SETTINGS_ON_OWN_DISPLAY(large, QSize(1920, 1080));
        quit(large.gadget);
    }
    QCOMPARE(savedGuiValue(QStringLiteral("dimension")), QStringLiteral("50"));
    OwnDisplay small;
    START_KEEPING_SETTINGS_ON_OWN_DISPLAY(small, QSize(1280, 800));
    QProcess &gadget = small.gadget;
    const auto shownWindows = [&]() {
        return xdotool(small.display, { QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                        QStringLiteral("--class"), QStringLiteral("^Sentrel$") });
    };
    const auto openSettings = [&]() {
        const QStringList before = shownWindows();
        const QPoint button = whereSettled(gadget, "infoConfig");
        QVERIFY2(!button.isNull(), "no settings button shown");
        movePointer(small.display, button);
        xdotool(small.display, { QStringLiteral("click"), QStringLiteral("1") });
        WAIT_COMPARE(ask(gadget, "dialog"), QByteArray("dialog size=50 smaller=1"));
        // The keys that follow go to the dialog once it has the keyboard (the pointer on the
        // empty desktop).
        movePointer(small.display, QPoint(1270, 10));
        WAIT_VERIFY2(!before.contains(xdotool(small.display, { QStringLiteral("getwindowfocus") }).value(0))
                             && shownWindows().contains(
                                     xdotool(small.display, { QStringLiteral("getwindowfocus") }).value(0)),
                     "the dialog did not get the keyboard");
    };
    openSettings();
    if (QTest::currentTestFailed())
        return;
    // The language field (Alt+L), the next language, OK (Return).
    pressKeys(small.display, { QStringLiteral("alt+l"), QStringLiteral("Down"), QStringLiteral("Return") });
    WAIT_COMPARE(ask(gadget, "dialog"), QByteArray("dialog none"));
    WAIT_VERIFY2(savedGuiValue(QStringLiteral("language")) != QLatin1String("en"), "the language did not change");
    QCOMPARE(savedGuiValue(QStringLiteral("dimension")), QStringLiteral("50"));
    // Later confirmations with nothing changed keep it too.
    openSettings();
    if (QTest::currentTestFailed())
        return;
    pressKeys(small.display, { QStringLiteral("Return") });
    WAIT_COMPARE(ask(gadget, "dialog"), QByteArray("dialog none"));
    quit(gadget);
    QCOMPARE(savedGuiValue(QStringLiteral("dimension")), QStringLiteral("50"));
}

QString tst_Sentrel::writeLoopbackProject(const QTemporaryDir &folder, const QString &name, const QString &id,
                                         quint16 port, const QString &page, const QString &devices)
{
    const QString project = folder.filePath(name);
    QFile file(project);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                              "<sentrelProject formatVersion=\"1\" id=\"%1\" version=\"1\">\n"
                              "  <general language=\"en\" temperatureUnit=\"0\"/>\n"
                              "%3"
                              "  <gateway id=\"1\" type=\"22001\" description=\"Loopback gateway\" viewer=\"true\""
                              " addressType=\"0\" ip=\"127.0.0.1\" port=\"%2\" fc=\"0\" uc=\"0\" password=\"12345\""
                              " soundSystem=\"0\"/>\n"
                              "%4"
                              "</sentrelProject>\n")
                       .arg(id)
                       .arg(port)
                       .arg(page, devices)
                       .toUtf8());
    return file.error() == QFileDevice::NoError ? project : QString();
}

QString tst_Sentrel::writeLoopbackLightsProject(const QTemporaryDir &folder, const QString &name,
                                                const QString &id, quint16 port)
{
    return writeLoopbackProject(
            folder, name, id, port, QStringLiteral("  <page id=\"2\" type=\"2000\" description=\"Lights\"/>\n"),
            QStringLiteral("  <light id=\"3\" gateway=\"1\" type=\"2001\" description=\"Kitchen ceiling\" area=\"1\""
                           " point=\"1\" level=\"3\" interface=\"-1\" pul=\"0\"/>\n"
                           "  <light id=\"4\" gateway=\"1\" type=\"2001\" description=\"Kitchen worktop\" area=\"1\""
                           " point=\"2\" level=\"3\" interface=\"-1\" pul=\"0\"/>\n"));
}

QString tst_Sentrel::writeNewProject(const QString &folder, const QString &language, const QList<int> &pageTypes)
{
    // The names a new project gives its pages, in the configurator's language.
    static const QMap<QString, QStringList> names{
        { QStringLiteral("en"),
          { "Lights", "Scenarios", "Shutters", "Presence sensors", "Light sensors", "Thermoregulation", "Gateways",
            "Sound system", "Energy", "Load management" } },
        { QStringLiteral("de"),
          { "Beleuchtung", "Szenarien", "Rollläden", "Präsenzmelder", "Helligkeitssensoren", "Temperaturregelung",
            "Gateways", "Audiosystem", "Energie", "Lastmanagement" } },
        { QStringLiteral("fr"),
          { "Éclairage", "Scénarios", "Volets roulants", "Détecteurs de présence", "Capteurs de luminosité",
            "Thermorégulation", "Passerelles", "Diffusion sonore", "Énergie", "Gestion des charges" } },
        { QStringLiteral("it"),
          { "Luci", "Scenari", "Tapparelle", "Sensori di presenza", "Sensori di luminosità", "Termoregolazione",
            "Gateway", "Diffusione sonora", "Energia", "Gestione carichi" } },
        { QStringLiteral("ar"),
          { "الإضاءة", "السيناريوهات", "المصاريع", "مستشعرات الحضور", "مستشعرات الإضاءة",
            "التحكم في درجة الحرارة", "البوابات", "نظام الصوت", "الطاقة", "إدارة الأحمال" } },
    };
    const QList<int> types{ 2000, 1000, 3000, 21000, 20000, 8000, 22000, 23000, 7000, 18000 };
    QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                  "<sentrelProject formatVersion=\"1\" id=\"{0b7e6c2a-51d4-4e0f-8a3b-7c9d2e1f4a60}\" "
                                  "version=\"1\">\n  <general language=\"%1\" temperatureUnit=\"0\"/>\n")
                           .arg(language);
    for (int i = 0; i < types.size(); ++i)
        text += QStringLiteral("  <page id=\"%1\" type=\"%2\" description=\"%3\"/>\n")
                        .arg(types.at(i) / 1000)
                        .arg(types.at(i))
                        .arg(names.value(language).value(i).toHtmlEscaped());
    // The gateway's own page shows only where its viewer is on.
    text += QStringLiteral("  <gateway id=\"1\" type=\"22001\" description=\"Gateway\" viewer=\"%1\" addressType=\"0\" "
                           "ip=\"127.0.0.1\" port=\"20000\" fc=\"0\" uc=\"0\" password=\"12345\" soundSystem=\"0\"/>\n")
                    .arg(pageTypes.contains(22000) ? QStringLiteral("true") : QStringLiteral("false"));
    const QMap<int, QString> devices{
        { 2000, "  <light id=\"3\" gateway=\"1\" type=\"2001\" description=\"Kitchen ceiling\" area=\"1\" point=\"1\" "
                "level=\"3\" interface=\"-1\" pul=\"0\"/>\n" },
        { 1000, "  <scenario id=\"4\" gateway=\"1\" type=\"1002\" description=\"Good morning\" area=\"6\" point=\"1\" "
                "level=\"3\" interface=\"-1\" pul=\"0\" scenarioNumber=\"1\" scenarioLevel=\"0\"/>\n" },
        // A basic air conditioner as the configurator makes it: its OFF command shown,
        // with an address and no name of its own.
        { 8000, "  <thermoregulation id=\"5\" gateway=\"1\" type=\"4001\" description=\"Air conditioner\" area=\"1\" "
                "point=\"5\" level=\"-1\" interface=\"-1\" pul=\"0\" fancoil=\"false\" showOffCommand=\"true\" "
                "minTemperature=\"16\" maxTemperature=\"30\" step=\"0.5\" swing=\"false\">\n"
                "    <offCommand id=\"6\" description=\"\" area=\"20\" point=\"-1\" level=\"-1\" interface=\"-1\" pul=\"0\"/>\n"
                "    <command id=\"7\" description=\"Cool\" area=\"21\" point=\"-1\" level=\"-1\" interface=\"-1\" pul=\"0\"/>\n"
                "  </thermoregulation>\n" },
        { 23000, "  <amplifier id=\"8\" gateway=\"1\" type=\"23003\" description=\"Kitchen speakers\" area=\"1\" point=\"1\" "
                 "level=\"-1\" interface=\"-1\" pul=\"0\"/>\n" },
        { 7000, "  <energy id=\"9\" gateway=\"1\" type=\"7051\" description=\"Mains electricity\" area=\"1\" point=\"-1\" "
                "level=\"-1\" interface=\"-1\" pul=\"0\" unit=\"0\" kind=\"0\" economicEvaluation=\"false\" currency=\"0\" "
                "tariff=\"0\"/>\n" },
        { 18000, "  <load id=\"10\" gateway=\"1\" type=\"18001\" description=\"Dishwasher\" area=\"2\" point=\"-1\" "
                 "level=\"-1\" interface=\"-1\" pul=\"0\" centralUnit=\"true\" economicEvaluation=\"false\" currency=\"0\" "
                 "tariff=\"0\"/>\n" },
    };
    for (const int type : pageTypes)
        text += devices.value(type);
    text += QStringLiteral("</sentrelProject>\n");
    const QString path = folder + QStringLiteral("/new-%1.sxprj").arg(language);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0)
        return QString();
    return path;
}

void tst_Sentrel::pageNamesWholeOnANewProject_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QList<int>>("pageTypes");
    const QList<QPair<const char *, QList<int>>> projects{
        { "thermoregulation and load management", { 8000, 18000 } },
        // Load management beside its icon on the right.
        { "with the gateways between", { 8000, 22000, 18000 } },
        // Thermoregulation on the right, load management on the left.
        { "seven pages", { 2000, 1000, 8000, 22000, 23000, 7000, 18000 } },
    };
    for (const char *language : { "en", "de", "fr", "it", "ar" })
        for (const auto &project : projects)
            QTest::addRow("%s, %s", language, project.first) << QString::fromLatin1(language) << project.second;
}

// A new project's home page at 1920x1080 draws each of its page names whole, wherever the
// wheel puts it, in every language, as the program itself reports what it draws.
void tst_Sentrel::pageNamesWholeOnANewProject()
{
    QFETCH(QString, language);
    QFETCH(QList<int>, pageTypes);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString project = writeNewProject(folder.path(), language, pageTypes);
    QVERIFY(!project.isEmpty());
    writeFirstStartSettings(language);
    OwnDisplay own;
    own.display = startDisplay(own.server, QSize(1920, 1080));
    if (own.display.isEmpty())
        QSKIP("no X server of the test's own (Xvfb) could be started");
    startWith(own.gadget, { QStringLiteral("/noserver"), project }, own.display);
    QByteArray line;
    QVERIFY2(readLine(own.gadget, &line, WAIT_MS), own.gadget.readAllStandardError().constData());
    QCOMPARE(line, QByteArray("first-frame"));
    QCOMPARE(ask(own.gadget, "current"), QByteArray("current 0"));
    const QByteArray answer = ask(own.gadget, "labels");
    QVERIFY2(answer.startsWith("labels "), answer.constData());
    QStringList names;
    QStringList cut;
    for (const QJsonValue &value : QJsonDocument::fromJson(answer.mid(7)).array()) {
        const QJsonObject label = value.toObject();
        if (label.value(QStringLiteral("where")).toString() != QLatin1String("wheel"))
            continue;
        const QString name = label.value(QStringLiteral("name")).toString();
        QStringList drawn;
        for (const QJsonValue &text : label.value(QStringLiteral("drawn")).toArray())
            drawn.append(text.toString());
        names.append(name);
        if (drawn.join(QLatin1Char(' ')) != name)
            cut.append(QStringLiteral("\"%1\" drawn as \"%2\"").arg(name, drawn.join(QLatin1Char('|'))));
        if (label.value(QStringLiteral("covered")).toBool())
            cut.append(QStringLiteral("\"%1\" covered").arg(name));
    }
    QCOMPARE(names.size(), int(pageTypes.size()));
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));

    // The air conditioner's commands: its OFF command (no description of its own) reads
    // as OFF in the user's language.
    const QMap<QString, QString> off{ { "en", "OFF" }, { "de", "AUS" }, { "fr", "ARRÊT" }, { "it", "SPENTO" },
                                      { "ar", "إيقاف" } };
    int thermoregulation = 0;
    for (const QJsonValue &value : QJsonDocument::fromJson(answer.mid(7)).array())
        if (value.toObject().value(QStringLiteral("name")).toString() == names.value(pageTypes.indexOf(8000)))
            thermoregulation = value.toObject().value(QStringLiteral("id")).toInt();
    QVERIFY(thermoregulation != 0);
    const QByteArray page = QByteArray::number(thermoregulation);
    QCOMPARE(ask(own.gadget, "page " + page), "current " + page);
    QCOMPARE(ask(own.gadget, "click 5"), QByteArray("clicked 5"));
    QStringList commands;
    WAIT_VERIFY2(([&]() {
                     commands.clear();
                     const QByteArray shown = ask(own.gadget, "labels");
                     for (const QJsonValue &value : QJsonDocument::fromJson(shown.mid(7)).array()) {
                         const QJsonObject label = value.toObject();
                         if (label.value(QStringLiteral("where")).toString() != QLatin1String("wheel"))
                             continue;
                         QStringList drawn;
                         for (const QJsonValue &text : label.value(QStringLiteral("drawn")).toArray())
                             drawn.append(text.toString());
                         commands.append(QStringLiteral("%1=%2|%3")
                                                 .arg(label.value(QStringLiteral("id")).toInt())
                                                 .arg(label.value(QStringLiteral("name")).toString(),
                                                      drawn.join(QLatin1Char(' '))));
                     }
                     return commands.contains(QStringLiteral("6=%1|%1").arg(off.value(language)));
                 }()),
                 qPrintable(commands.join(QLatin1String(", "))));
    quit(own.gadget);
}

void tst_Sentrel::gatewayFollowingItsFramesWithOtherBytes_data()
{
    QTest::addColumn<QByteArray>("suffix");
    QTest::addColumn<int>("scope");
    QTest::newRow("CR LF after every frame") << QByteArray("\r\n")
                                             << int(FakeGateway::SuffixAfterEveryFrame);
    QTest::newRow("a begun frame after the opening acknowledgement")
            << QByteArray("*9") << int(FakeGateway::SuffixAfterGreeting);
    QTest::newRow("a begun frame after every answer")
            << QByteArray("*1*1") << int(FakeGateway::SuffixAfterAnswers);
}

// A gateway that ends every frame it writes with CR LF, or leaves a frame begun after its
// greeting or its answers (a sender reset in the middle of one): the program logs in on
// both connections, shows the gateway's state, and every press reaches the gateway and is
// acknowledged there, in one command session.
void tst_Sentrel::gatewayFollowingItsFramesWithOtherBytes()
{
    QFETCH(QByteArray, suffix);
    QFETCH(int, scope);
    FakeGateway gateway;
    gateway.setPassword(QStringLiteral("12345"));
    gateway.setFrameSuffix(suffix, FakeGateway::SuffixScope(scope));
    // The gateway keeps the lights' states: its status answers and its monitor follow the
    // presses.
    const auto setState = [&gateway](const QString &point, bool on) {
        const QString state = QStringLiteral("*1*%1*%2##").arg(on ? 1 : 0).arg(point);
        gateway.setAnswers(QStringLiteral("*#1*%1##").arg(point), {state});
        gateway.setAnswers(QStringLiteral("*#1*%1*1##").arg(point), {state});
        return state;
    };
    setState(QStringLiteral("11"), true);
    setState(QStringLiteral("12"), false);
    QStringList presses;
    connect(&gateway, &FakeGateway::frameReceived, &gateway,
            [&](const QString &type, const QString &frame) {
                const QRegularExpression press(QStringLiteral("^\\*1\\*([01])\\*(1[12])##$"));
                const QRegularExpressionMatch match = press.match(frame);
                if (type != FakeGateway::COMMAND || !match.hasMatch())
                    return;
                presses.append(frame);
                gateway.push(FakeGateway::MONITOR,
                             setState(match.captured(2), match.captured(1) == QLatin1String("1")));
            });
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString project = writeLoopbackLightsProject(folder, QStringLiteral("line-ends.sxprj"),
            QStringLiteral("{5d1c2b7a-8e34-4f0b-a6c9-2e7f1d3b8a40}"), gateway.port());
    QVERIFY(!project.isEmpty());

    QProcess gadget;
    startWith(gadget, {project});
    QByteArray line;
    QVERIFY2(readLine(gadget, &line, WAIT_MS), gadget.readAllStandardError().constData());
    QCOMPARE(line, QByteArray("first-frame"));
    QCOMPARE(ask(gadget, "page -10"), QByteArray("current -10"));
    // Logged in, and the status answers read.
    WAIT_COMPARE(icons(gadget), (QList<QPair<int, int>>{{3, StateNormal}, {4, StateOff}}));
    const int answersBefore = gateway.answerCount();

    const QList<QPair<QByteArray, QByteArray>> steps{
        {"4", "ON"}, {"4", "OFF"}, {"3", "OFF"}, {"3", "ON"}, {"4", "ON"}};
    const QStringList expected{QStringLiteral("*1*1*12##"), QStringLiteral("*1*0*12##"),
                               QStringLiteral("*1*0*11##"), QStringLiteral("*1*1*11##"),
                               QStringLiteral("*1*1*12##")};
    QByteArray opened;
    for (int i = 0; i < steps.size(); ++i) {
        const QByteArray id = steps.at(i).first;
        if (id != opened) {
            QCOMPARE(ask(gadget, "click " + id), "clicked " + id);
            opened = id;
        }
        const QByteArray button = steps.at(i).second;
        QCOMPARE(ask(gadget, "press " + button), "pressed " + button);
        WAIT_COMPARE(presses, expected.mid(0, i + 1));
        // Acknowledged by the gateway, and the icon shows what the gateway then says.
        WAIT_VERIFY(gateway.answerCount() >= answersBefore + i + 1);
        const int state = button == "ON" ? StateNormal : StateOff;
        WAIT_VERIFY(icons(gadget).contains(qMakePair(id.toInt(), state)));
    }
    // Every acknowledgement was taken: no press waited out its answer and opened a new
    // command session.
    QCOMPARE(gateway.connectionCount(FakeGateway::COMMAND), 1);
    QCOMPARE(gateway.authenticatedCount(FakeGateway::COMMAND), 1);
    QCOMPARE(gateway.authenticatedCount(FakeGateway::MONITOR), 1);
    qInfo("%d presses acknowledged over %d connections", int(presses.size()), gateway.connectionCount());

    gadget.write("quit\n");
    QVERIFY(waitUntil([&]() { return gadget.state() == QProcess::NotRunning; }));
    QVERIFY2(gadget.exitCode() == 0, gadget.readAllStandardError().right(3000).constData());
}

QTEST_GUILESS_MAIN(tst_Sentrel)
#include "tst_Sentrel.moc"

void tst_Sentrel::writeFirstStartSettings(const QString &language, int dimension)
{
    const QString root = qEnvironmentVariable("SENTREL_ROOT");
    QDir(root).removeRecursively();
    const QString settings = root + QStringLiteral("/config/Kelvora/Sentrel");
    QVERIFY(QDir().mkpath(settings));
    QFile user(settings + QStringLiteral("/userConfiguration.xml"));
    QVERIFY(user.open(QIODevice::WriteOnly));
    user.write(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<sentrelUser formatVersion=\"1\">"
                              "<gui language=\"%1\" hideLabelsTimeout=\"0\" goHomepageTimeout=\"0\"%2/>"
                              "</sentrelUser>\n")
                       .arg(language,
                            dimension < 0 ? QString() : QStringLiteral(" dimension=\"%1\"").arg(dimension))
                       .toUtf8());
}

QStringList tst_Sentrel::coveredLabels(QProcess &process, const QString &where)
{
    const QByteArray answer = ask(process, "labels");
    if (!answer.startsWith("labels "))
        return { where + QStringLiteral(": no answer") };
    QStringList covered;
    int wheel = 0;
    for (const QJsonValue &value : QJsonDocument::fromJson(answer.mid(7)).array()) {
        const QJsonObject label = value.toObject();
        if (!label.contains(QStringLiteral("covered")))
            return { where + QStringLiteral(": no \"covered\" in ") + QString::fromUtf8(answer) };
        if (label.value(QStringLiteral("where")).toString() == QLatin1String("wheel"))
            ++wheel;
        if (label.value(QStringLiteral("covered")).toBool())
            covered.append(QStringLiteral("%1: \"%2\" (%3) covered")
                                   .arg(where, label.value(QStringLiteral("name")).toString(),
                                        label.value(QStringLiteral("where")).toString()));
    }
    if (wheel == 0)
        covered.append(where + QStringLiteral(": no wheel label shown"));
    return covered;
}

void tst_Sentrel::thermoregulationLabelsUncovered_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << "en";
    QTest::newRow("German") << "de";
}

// On the thermoregulation page, with any device's fan speed or zone mode buttons open, no
// label's plate lies over another label or under a command button, as the program itself
// reports what covers its labels.
void tst_Sentrel::thermoregulationLabelsUncovered()
{
    QFETCH(QString, language);
    writeFirstStartSettings(language);
    if (QTest::currentTestFailed())
        return;
    OwnDisplay own;
    startOnOwnDisplay(own.server, own.gadget, QSize(1920, 1080), &own.display);
    QProcess &gadget = own.gadget;
    if (QTest::currentTestFailed())
        return;
    if (own.display.isEmpty())
        QSKIP("no X server of the test's own (Xvfb) could be started");

    const QByteArray enter = "page -40";
    QCOMPARE(ask(gadget, enter), QByteArray("current -40"));
    QTRY_VERIFY_WITH_TIMEOUT(!icons(gadget).isEmpty(), 30000);
    QList<int> ids;
    for (const QPair<int, int> &icon : icons(gadget))
        ids.append(icon.first);
    QStringList covered;
    int opened = 0;
    for (const int id : std::as_const(ids)) {
        for (const QByteArray &button : { QByteArray("FAN"), QByteArray("STATUS") }) {
            QCOMPARE(ask(gadget, "click " + QByteArray::number(id)), "clicked " + QByteArray::number(id));
            if (!ask(gadget, "buttons").split(' ').contains(button)) {
                QCOMPARE(ask(gadget, "home"), QByteArray("current 0"));
                QCOMPARE(ask(gadget, enter), QByteArray("current -40"));
                continue;
            }
            QCOMPARE(ask(gadget, "press " + button), "pressed " + button);
            // The second row of buttons is open.
            QTRY_VERIFY_WITH_TIMEOUT(ask(gadget, "buttons").split(' ').size() > 3, 30000);
            ++opened;
            covered += coveredLabels(gadget, QStringLiteral("device %1, %2").arg(id).arg(QString::fromLatin1(button)));
            QCOMPARE(ask(gadget, "home"), QByteArray("current 0"));
            QCOMPARE(ask(gadget, enter), QByteArray("current -40"));
        }
    }
    // The demo project's zones offer four rows of buttons between them.
    QVERIFY2(opened >= 4, qPrintable(QString::number(opened)));
    QVERIFY2(covered.isEmpty(), qPrintable(covered.join(QLatin1Char('\n'))));
}

void tst_Sentrel::zoneOffsetOutsideItsTable_data()
{
    QTest::addColumn<QString>("offset");
    QTest::addColumn<QString>("shown");
    QTest::newRow("largest number") << "2147483647" << "";
    QTest::newRow("negative") << "-1" << "";
    QTest::newRow("past the last code") << "14" << "";
    QTest::newRow("minus two") << "12" << " -2";
}

// The program against a loopback gateway that reports a zone's local offset: an offset
// the table lacks shows nothing after the set-point, as no offset does, and the program
// goes on (the sanitizers stop it at a value its type cannot hold).
void tst_Sentrel::zoneOffsetOutsideItsTable()
{
    QFETCH(QString, offset);
    QFETCH(QString, shown);
    writeFirstStartSettings(QStringLiteral("en"));
    if (QTest::currentTestFailed())
        return;
    FakeGateway gateway;
    gateway.setPassword(QStringLiteral("12345"));
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString project = writeLoopbackProject(folder, QStringLiteral("zone.sxprj"),
            QStringLiteral("{6a0c1e2f-4b3d-4c5e-8f71-2d9e0b4a6c13}"), gateway.port(),
            QStringLiteral("  <page id=\"8\" type=\"8000\" description=\"Thermoregulation\"/>\n"),
            QStringLiteral(
                    "  <thermoregulation id=\"3\" gateway=\"1\" type=\"8003\" description=\"Living room zone\" area=\"0\""
                    " point=\"5\" level=\"-1\" interface=\"1\" pul=\"0\" fancoil=\"false\" showOffCommand=\"false\""
                    " minTemperature=\"16\" maxTemperature=\"30\" step=\"0.5\" swing=\"false\"/>\n"));
    QVERIFY(!project.isEmpty());

    QProcess gadget;
    startWith(gadget, {project});
    QByteArray line;
    QVERIFY2(readLine(gadget, &line, WAIT_MS), gadget.readAllStandardError().constData());
    QCOMPARE(line, QByteArray("first-frame"));
    QCOMPARE(ask(gadget, "page -40"), QByteArray("current -40"));
    WAIT_VERIFY(gateway.authenticatedCount(FakeGateway::MONITOR) >= 1);
    // The offset before the set-point: once the set-point shows, the offset has been read.
    gateway.push(FakeGateway::MONITOR, QStringLiteral("*#4*5*13*%1##").arg(offset));
    gateway.push(FakeGateway::MONITOR, QStringLiteral("*#4*5*14*0210*3##"));
    gateway.push(FakeGateway::MONITOR, QStringLiteral("*#4*5*0*0215##"));
    const QList<QPair<int, int>> known{{3, 0}};
    WAIT_COMPARE(icons(gadget), known);
    // Selected, the zone's label shows its set-point and the offset beside its name (on
    // one line or two, as they fit).
    QCOMPARE(ask(gadget, "click 3"), QByteArray("clicked 3"));
    const auto zoneLabel = [&]() {
        QStringList drawn;
        const QByteArray answer = ask(gadget, "labels");
        for (const QJsonValue &value : QJsonDocument::fromJson(answer.mid(7)).array()) {
            const QJsonObject label = value.toObject();
            if (label.value(QStringLiteral("id")).toInt() == 3
                && label.value(QStringLiteral("where")).toString() == QLatin1String("wheel")) {
                for (const QJsonValue &text : label.value(QStringLiteral("drawn")).toArray())
                    drawn.append(text.toString());
            }
        }
        return drawn.join(QLatin1Char(' ')).simplified();
    };
    const QString name = QStringLiteral("Living room zone 21.0\u00b0C");
    WAIT_COMPARE(zoneLabel(), name + shown);
    // The program goes on: a valid offset afterwards is shown.
    gateway.push(FakeGateway::MONITOR, QStringLiteral("*#4*5*13*1##"));
    WAIT_COMPARE(zoneLabel(), name + QStringLiteral(" +1"));
    gadget.write("quit\n");
    QVERIFY(waitUntil([&]() { return gadget.state() == QProcess::NotRunning; }));
    QVERIFY2(gadget.exitCode() == 0, gadget.readAllStandardError().right(3000).constData());
}

void tst_Sentrel::carouselClearOfTheCornerButtons_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<int>("dimension");
    // At its largest the wheel leaves a screen of 1280x800 no room beside it for a carousel:
    // the front window lies over the wheel there (frontWindowShownWithoutRoom).
    QTest::newRow("1280x800, smallest") << QSize(1280, 800) << 0;
    QTest::newRow("1280x800, default size") << QSize(1280, 800) << -1;
    QTest::newRow("1920x1080, smallest") << QSize(1920, 1080) << 0;
    QTest::newRow("1920x1080, default size") << QSize(1920, 1080) << -1;
    QTest::newRow("1920x1080, largest") << QSize(1920, 1080) << 100;
}

// On every page that opens carousel windows, no carousel window, front or back, lies over
// the buttons at the wheel's corners (refresh, close, resize), from the smallest to the
// largest gadget size, also where the screen is too small for the whole carousel.
void tst_Sentrel::carouselClearOfTheCornerButtons()
{
    QFETCH(QSize, screen);
    QFETCH(int, dimension);
    writeFirstStartSettings(QStringLiteral("en"), dimension);
    if (QTest::currentTestFailed())
        return;
    OwnDisplay own;
    own.display = startDisplay(own.server, screen);
    if (own.display.isEmpty())
        QSKIP("no X server of the test's own (Xvfb) could be started");
    QProcess &gadget = own.gadget;
    start(gadget, {}, own.display);
    QByteArray line;
    QVERIFY2(readLine(gadget, &line, WAIT_MS), gadget.readAllStandardError().constData());
    QCOMPARE(line, QByteArray("first-frame"));

    // The corner buttons' squares on the screen: the theme draws each as a circle of
    // radius 17 (with its border), their centres 304 apart along an edge of the wheel.
    const auto point = [](const QByteArray &answer) {
        const QList<QByteArray> xy = answer.mid(6).split(',');
        return xy.size() == 2 ? QPointF(xy.at(0).toInt(), xy.at(1).toInt()) : QPointF();
    };
    const auto corners = [&]() {
        QList<QPair<QByteArray, QRectF>> squares;
        QList<QPointF> centres;
        for (const char *id : { "navigationRefresh", "navigationClose", "navigationResize" }) {
            const QByteArray answer = ask(gadget, QByteArray("where ") + id);
            if (!answer.startsWith("where ") || answer == "where failed")
                return squares;
            centres.append(point(answer));
        }
        // A pixel of rounding allowed for.
        const qreal half = QLineF(centres.at(0), centres.at(1)).length() * 17 / 304 - 1;
        const char *names[] = { "refresh", "close", "resize" };
        for (int i = 0; i < 3; ++i)
            squares.append({ names[i], QRectF(centres.at(i) - QPointF(half, half), QSizeF(2 * half, 2 * half)) });
        return squares;
    };
    const auto covered = [&](const QString &where) {
        QStringList found;
        const QList<QPair<QByteArray, QRectF>> squares = corners();
        if (squares.size() != 3)
            return QStringList{ where + QStringLiteral(": the corner buttons not found") };
        for (const QByteArray &word : ask(gadget, "drawn").split(' ')) {
            if (!word.startsWith("carousel"))
                continue;
            const QRect r = rectangles(word).value(0);
            for (const auto &square : squares)
                if (QRectF(r).intersects(square.second))
                    found.append(QStringLiteral("%1: %2 (%3,%4 %5x%6) over the %7 button")
                                         .arg(where, QString::fromLatin1(word.left(word.indexOf('='))))
                                         .arg(r.x())
                                         .arg(r.y())
                                         .arg(r.width())
                                         .arg(r.height())
                                         .arg(QString::fromLatin1(square.first)));
        }
        return found;
    };

    // The pages and what opens their carousel: the first device, or its information button.
    const QList<QPair<int, QByteArray>> pages{ { -70, QByteArray() }, { -90, QByteArray() }, { -100, "INFO" } };
    QStringList over;
    for (const auto &page : pages) {
        const QByteArray current = "current " + QByteArray::number(page.first);
        QCOMPARE(ask(gadget, "page " + QByteArray::number(page.first)), current);
        QList<QPair<int, int>> shown;
        WAIT_VERIFY(!(shown = icons(gadget)).isEmpty());
        const QByteArray first = QByteArray::number(shown.first().first);
        QCOMPARE(ask(gadget, "click " + first), "clicked " + first);
        if (!page.second.isEmpty()) {
            WAIT_VERIFY2(ask(gadget, "buttons").split(' ').contains(page.second), page.second.constData());
            QCOMPARE(ask(gadget, "press " + page.second), "pressed " + page.second);
        }
        // The carousel is out once the shown gadget is wider than the wheel.
        WAIT_VERIFY2(
                [&]() {
                    const QList<QRect> r = rectangles(ask(gadget, "geometry"));
                    return r.size() == 3 && r.at(2).width() > r.at(1).width();
                }(),
                current.constData());
        WAIT_VERIFY2(ask(gadget, "drawn").contains(" carousel"), current.constData());
        // Whatever the windows still do as they settle, none comes over a corner button.
        QElapsedTimer settling;
        settling.start();
        while (settling.elapsed() < 2000) {
            over += covered(QStringLiteral("page %1 after %2 ms").arg(page.first).arg(settling.elapsed()));
            QTest::qWait(200);
        }
        QCOMPARE(ask(gadget, "home"), QByteArray("current 0"));
    }
    QVERIFY2(over.isEmpty(), qPrintable(over.join(QLatin1Char('\n'))));
    gadget.write("quit\n");
    QVERIFY2(gadget.waitForFinished(WAIT_MS), "the program did not end after quit");
}

void tst_Sentrel::carouselClearOfTheWheel_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QByteArray>("info");
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<bool>("compositor");
    QTest::newRow("load management, information window") << -100 << QByteArray("INFO") << QSize(1920, 1080) << false;
    QTest::newRow("load management, information window, compositing manager")
            << -100 << QByteArray("INFO") << QSize(1920, 1080) << true;
    QTest::newRow("energy, 1280x800") << -90 << QByteArray() << QSize(1280, 800) << false;
    QTest::newRow("energy, 1280x800, compositing manager") << -90 << QByteArray() << QSize(1280, 800) << true;
}

// The carousel's windows, front and back, never lie over the wheel's labels or over the
// info plate, also where the screen is too small for the whole carousel beside the wheel.
void tst_Sentrel::carouselClearOfTheWheel()
{
    QFETCH(int, page);
    QFETCH(QByteArray, info);
    QFETCH(QSize, screen);
    QFETCH(bool, compositor);
    const QString xcompmgr = QStandardPaths::findExecutable(QStringLiteral("xcompmgr"));
    if (compositor && xcompmgr.isEmpty())
        QSKIP("xcompmgr is not installed");
    writeFirstStartSettings(QStringLiteral("en"));
    if (QTest::currentTestFailed())
        return;
    OwnDisplay own;
    own.display = startDisplay(own.server, screen);
    if (own.display.isEmpty())
        QSKIP("no X server of the test's own (Xvfb) could be started");
    QProcess manager;
    ProcessGuard managerGuard{manager};
    if (compositor) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), own.display);
        manager.setProcessEnvironment(environment);
        manager.start(xcompmgr, QStringList());
        QVERIFY(manager.waitForStarted(10000));
    }
    QProcess &gadget = own.gadget;
    start(gadget, {}, own.display);
    QByteArray line;
    QVERIFY2(readLine(gadget, &line, 60000), gadget.readAllStandardError().constData());
    QCOMPARE(line, QByteArray("first-frame"));
    QTRY_COMPARE_WITH_TIMEOUT(ask(gadget, "compositing"), QByteArray(compositor ? "compositing 1" : "compositing 0"),
                              30000);

    const QByteArray current = "current " + QByteArray::number(page);
    QCOMPARE(ask(gadget, "page " + QByteArray::number(page)), current);
    QList<QPair<int, int>> shown;
    QTRY_VERIFY_WITH_TIMEOUT(!(shown = icons(gadget)).isEmpty(), 30000);
    const QByteArray first = QByteArray::number(shown.first().first);
    QCOMPARE(ask(gadget, "click " + first), "clicked " + first);
    if (!info.isEmpty()) {
        QVERIFY2(ask(gadget, "buttons").split(' ').contains(info), info.constData());
        QCOMPARE(ask(gadget, "press " + info), "pressed " + info);
    }
    // The carousel is out beside the wheel once the shown gadget is wider than the wheel.
    const auto widened = [&]() {
        const QList<QRect> r = rectangles(ask(gadget, "geometry"));
        return r.size() == 3 && r.at(2).width() > r.at(1).width();
    };
    QTRY_VERIFY_WITH_TIMEOUT(widened(), 30000);
    // Whatever the carousel's windows still do as they settle, none comes over a label.
    QStringList covered;
    QElapsedTimer settling;
    settling.start();
    while (settling.elapsed() < 2000) {
        covered += coveredLabels(gadget, QStringLiteral("after %1 ms").arg(settling.elapsed()));
        QTest::qWait(200);
    }
    QVERIFY2(covered.isEmpty(), qPrintable(covered.join(QLatin1Char('\n'))));
}

void tst_Sentrel::plateShownAsDrawn_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::newRow("1920x1080") << QSize(1920, 1080);
    QTest::newRow("1280x800") << QSize(1280, 800);
}

// The information plate on the screen is its own picture, pixel for pixel (no row of its
// lines lost on the way to the screen), after the start and after every page change.
void tst_Sentrel::plateShownAsDrawn()
{
    QFETCH(QSize, screen);
    OwnDisplay own;
    startOnOwnDisplay(own, screen);
    if (QTest::currentTestFailed())
        return;
    if (own.display.isEmpty())
        QSKIP("no X server of the test's own (Xvfb) could be started");
    QProcess &gadget = own.gadget;
    QByteArray last;
    const auto same = [&]() {
        last = ask(gadget, "plate");
        const QList<QByteArray> words = last.split(' ');
        return words.size() == 4 && words.at(0) == "plate" && words.at(1) == "0" && words.at(3).toInt() > 5000;
    };
    QVERIFY2(waitUntil(same), last.constData());
    for (const QByteArray &page : { QByteArray("-40"), QByteArray("-70") }) {
        QCOMPARE(ask(gadget, "page " + page), "current " + page);
        QVERIFY2(waitUntil(same), QByteArray("page " + page + ": " + last).constData());
        QCOMPARE(ask(gadget, "home"), QByteArray("current 0"));
        QVERIFY2(waitUntil(same), QByteArray("home after page " + page + ": " + last).constData());
    }
}

// At its largest the wheel leaves a screen of 1280x800 no room for a carousel window clear
// of it: the window the user opened (the front one) is shown all the same.
void tst_Sentrel::frontWindowShownWithoutRoom()
{
    writeFirstStartSettings(QStringLiteral("en"), 100);
    if (QTest::currentTestFailed())
        return;
    OwnDisplay own;
    own.display = startDisplay(own.server, QSize(1280, 800));
    if (own.display.isEmpty())
        QSKIP("no X server of the test's own (Xvfb) could be started");
    QProcess &gadget = own.gadget;
    start(gadget, {}, own.display);
    QByteArray line;
    QVERIFY2(readLine(gadget, &line, WAIT_MS), gadget.readAllStandardError().constData());
    QCOMPARE(line, QByteArray("first-frame"));
    QCOMPARE(ask(gadget, "page -90"), QByteArray("current -90"));
    QTRY_VERIFY_WITH_TIMEOUT(!icons(gadget).isEmpty(), WAIT_MS);
    const int first = icons(gadget).constFirst().first;
    QCOMPARE(ask(gadget, "click " + QByteArray::number(first)), "clicked " + QByteArray::number(first));
    QByteArray drawn;
    QVERIFY2(waitUntil([&]() {
                 drawn = ask(gadget, "drawn");
                 return drawn.contains(" carousel0=");
             }),
             drawn.constData());
}

// A gateway that refuses the first monitor login, or is busy at the first greeting: the
// program logs in again on the monitor's schedule and shows the gateway's state within a
// few seconds, as after any failed attempt.
void tst_Sentrel::gatewayReadAfterRefusedMonitorLogin_data()
{
    QTest::addColumn<int>("fault");
    QTest::newRow("monitor login refused") << int(FakeGateway::HandshakeNackAfterOpening);
    QTest::newRow("busy at the greeting") << int(FakeGateway::HandshakeBusy);
}

void tst_Sentrel::gatewayReadAfterRefusedMonitorLogin()
{
    QFETCH(int, fault);
    FakeGateway gateway;
    gateway.setPassword(QStringLiteral("12345"));
    gateway.setHandshakeFault(FakeGateway::HandshakeFault(fault));
    gateway.setFaultType(FakeGateway::MONITOR, 1);
    gateway.setAnswers(QStringLiteral("*#1*11*1##"), {QStringLiteral("*1*1*11##")});
    gateway.setAnswers(QStringLiteral("*#1*12*1##"), {QStringLiteral("*1*0*12##")});
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString project = writeLoopbackLightsProject(folder, QStringLiteral("loopback.sxprj"),
            QStringLiteral("{0b7e3f52-1c4d-4a8e-9f60-3d2a1b5c7e91}"), gateway.port());
    QVERIFY(!project.isEmpty());

    QProcess gadget;
    startWith(gadget, {project});
    QByteArray line;
    QVERIFY2(readLine(gadget, &line, WAIT_MS), gadget.readAllStandardError().constData());
    QCOMPARE(line, QByteArray("first-frame"));
    QElapsedTimer sinceFirstFrame;
    sinceFirstFrame.start();
    QCOMPARE(ask(gadget, "page -10"), QByteArray("current -10"));
    const QList<QPair<int, int>> expected{{3, StateNormal}, {4, StateOff}};
    const bool shown = waitUntil([&]() { return icons(gadget) == expected; });
    const QString figures = QStringLiteral("%1 ms after the first frame: %2 connections, %3 monitor logins taken")
                                    .arg(sinceFirstFrame.elapsed())
                                    .arg(gateway.connectionCount())
                                    .arg(gateway.authenticatedCount(FakeGateway::MONITOR));
    QVERIFY2(shown, qPrintable(QStringLiteral("the gateway's state is not shown ") + figures));
    qInfo("state shown %s", qPrintable(figures));
    // The first retry comes a second after the refusal; the rest is the program's own pace.
    QVERIFY2(sinceFirstFrame.elapsed() < 15000,
             qPrintable(QStringLiteral("state shown %1 ms after the first frame").arg(sinceFirstFrame.elapsed())));
    QCOMPARE(gateway.authenticatedCount(FakeGateway::MONITOR), 1);

    gadget.write("quit\n");
    // The program closes its command connection: the gateway is served meanwhile.
    QVERIFY(waitUntil([&]() { return gadget.state() == QProcess::NotRunning; }));
    QVERIFY2(gadget.exitCode() == 0, gadget.readAllStandardError().right(3000).constData());
}
