/*
 * Drives the navigation controller inside a real window while page controllers, gateway network,
 * message boxes and application quit are replaced through static hooks. Building a window makes it
 * call the controller factory, and the controller then gets its pages, transport and drivers from
 * the factories installed here. Fake pages append what they are offered to one shared log, so most
 * tests clear the log, trigger one action and compare the lines or the timers. Device counts,
 * driver makers and the project file are read while the window is built and must be set before
 * that. The tests share the static hooks and the settings object, so these are reset around each
 * of them.
 */
#include "PageRig.h"

#include "devices/Configuration.h"
#include "devices/GuiProperties.h"
#include "devices/WebServerDevice.h"
#include "devices/WebServerDeviceProperties.h"
#include "driver/Error.h"
#include "gadget/app/NavigationController.h"
#include "gadget/controllers/ActuatorsController.h"
#include "gadget/controllers/EnergyDevicesController.h"
#include "gadget/controllers/LightSensorsController.h"
#include "gadget/controllers/LoadManagementController.h"
#include "gadget/controllers/MotorsController.h"
#include "gadget/controllers/PresenceSensorsController.h"
#include "gadget/controllers/ScenariosController.h"
#include "gadget/controllers/SoundController.h"
#include "gadget/controllers/ThermoregulationController.h"
#include "gadget/controllers/WebServersController.h"
#include "gadget/shell/MessageBoxes.h"
#include "gadget/shell/NavigationWindow.h"
#include "gadget/shell/Settings.h"
#include "gadget/simulator/PseudoDriver.h"
#include "gadgets/CommandControl.h"
#include "gadgets/NavigationContainer.h"
#include "gadgets/InfoControl.h"
#include "gadgets/NavigationControl.h"
#include "gadgets/NavigationLabels.h"
#include "log/Logger.h"
#include "ssdp/DatagramTransport.h"
#include "utilities/PathProvider.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFile>
#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QQuickWidget>
#include <QSignalSpy>
#include <QDialog>
#include <QTest>

#include <algorithm>

using namespace Kelvora;
using Kelvora::DeviceControl::MessageBoxes;
using Kelvora::DeviceControl::NavigationWindow;
using Kelvora::DeviceControl::Settings;
using Kelvora::DeviceControl::Controllers::BaseController;
using Kelvora::DeviceControl::Controllers::NavigationController;
using Kelvora::Gadgets::Models::NavigationIcon;

namespace {

// Records what the client sends; the test plays the gateways.
class FakeTransport : public SSDP::DatagramTransport
{
public:
    // The transport is created by a factory inside the code under test, so this static pointer is
    // how a test reaches it to count searches or to send an answer.
    static inline FakeTransport *s_last = nullptr;
    FakeTransport() { s_last = this; }
    ~FakeTransport() override
    {
        // A newer transport may already have registered itself when an older one is destroyed.
        // Clearing the pointer without this check would then lose the live one.
        if (s_last == this)
            s_last = nullptr;
    }
    int sent = 0;
    bool open() override { return true; }
    void close() override { }
    bool isOpen() const override { return true; }
    bool sendSearch(const QByteArray &) override
    {
        // Counts searches and reports success, so the sender takes the search as sent although
        // nothing reaches the network.
        ++sent;
        return true;
    }
    QList<Subnet> localSubnets() const override { return {Subnet(QHostAddress(QStringLiteral("127.0.0.0")), 8)}; }
    void answer(int fc, int uc, const QString &from)
    {
        // The reply carries the search target and the two codes, each header ending in CR LF and
        // an empty line closing the block. For codes 2 and 48213 the headers read "X-KELVORA-FC:
        // 2" and "X-KELVORA-UC: 48213".
        const QByteArray text = "HTTP/1.1 200 OK\r\nST: " + SSDP::Ssdp::SEARCH_TARGET + "\r\nX-KELVORA-FC: "
                + QByteArray::number(fc) + "\r\nX-KELVORA-UC: " + QByteArray::number(uc) + "\r\n\r\n";
        // Callers look at the driver state directly after answer() returns, so they depend on the
        // receiver handling the signal synchronously.
        Q_EMIT datagramReceived(text, QHostAddress(from));
    }
};

// A page that records what the navigation controller offers it.
class FakePage : public BaseController
{
public:
    // The log is borrowed, not owned: it has to outlive the page. The test class keeps it as a
    // member and destroys the window in cleanup() before it goes away.
    FakePage(NavigationWindow *window, int pageId, int pageType, QStringList *log)
        : BaseController(window), m_pageId(pageId), m_pageType(pageType), m_log(log)
    {
    }
    int controlledPageId() const override { return m_pageId; }
    int controlledPageType() const override { return m_pageType; }
    QuorinDriver::Address::DeviceType defaultDeviceType() const override
    {
        return QuorinDriver::Address::DeviceTypeLight;
    }
    void updateUIforDevice(const Devices::BaseDevice *) override { }
    // The configuration is not looked at. The number set by the page factory is returned as it is,
    // and 0 means that the page gets no home icon.
    int loadDevices(const Devices::Configuration *) override { return m_deviceCount; }
    bool handleNavigationIconClicked(const NavigationIcon &icon, int segment, bool generated) override
    {
        // The flag is written as a number, so a user click on icon -30 in segment 0 gives, after
        // record() has added the page id, the line "-30 click -30 0 0".
        record(QStringLiteral("click %1 %2 %3").arg(icon.m_id).arg(segment).arg(generated));
        return m_acceptClick;
    }
    bool handleBackButtonClicked() override
    {
        record(QStringLiteral("back"));
        return m_acceptBack;
    }
    void updateStatus(int serverId) override { record(QStringLiteral("status %1").arg(serverId)); }
    void aboutToQuit() override { record(QStringLiteral("aboutToQuit")); }
    void closeConfiguration() override { record(QStringLiteral("closeConfiguration")); }
    void handleRequestAllowedShortcut(const NavigationIcon &, bool &allowed) override
    {
        // Answering true makes a wrongly forwarded question visible twice in
        // allowedShortcutOfHomeIcon(): as a line in the log and as a changed result.
        record(QStringLiteral("allowed?"));
        allowed = true;
    }

    // The page id comes first, so one log shared by ten pages shows both who was called and in
    // what order.
    void record(const QString &what) { m_log->append(QString::number(m_pageId) + QLatin1Char(' ') + what); }

    int m_pageId;
    int m_pageType;
    QStringList *m_log;
    // Set by the page factory before the controller sees the page, since loadDevices() may be
    // called as soon as a configuration is loaded.
    int m_deviceCount = 0;
    // False by default, so a click or a back request is recorded but declined, and the controller
    // goes on to offer it elsewhere.
    bool m_acceptClick = false;
    bool m_acceptBack = false;
};

// Records the context menu's state where the real one would run modally.
class MenuRecordingController : public NavigationController
{
public:
    using NavigationController::NavigationController;
    QStringList m_shown; // "text" or "text (hidden)", separators as "-"
    int m_runs = 0;

protected:
    void execContextMenu(QMenu *menu, const QPoint &) override
    {
        // Returns without opening the menu, so the request comes back to the test at once. The
        // texts are copied here because the test compares the menu as it stood at the moment it
        // would have opened.
        ++m_runs;
        m_shown.clear();
        for (QAction *action : menu->actions()) {
            if (action->isSeparator())
                m_shown.append(QStringLiteral("-"));
            else
                m_shown.append(action->text() + (action->isVisible() ? QString() : QStringLiteral(" (hidden)")));
        }
    }
};

// Page id and page type in creation order. The index is shared with m_deviceCounts and m_pages,
// and it does not follow the ids: index 1 is page -30 and index 2 is page -20. The ids match those
// of the real pages checked in realPageControllersInOrder().
const QList<QPair<int, int>> PAGES = {{-10, 2000}, {-30, 1000}, {-20, 3000}, {-60, 21000}, {-50, 20000},
                                      {-40, 8000}, {-70, 22000}, {-80, 23000}, {-90, 7000}, {-100, 18000}};

QString demoSource()
{
    // The demo project is found relative to the folder named by the environment variable. If that
    // is unset, the text before the first slash is empty, the path starts at the file system root,
    // and copying the project in useProject() fails.
    return qEnvironmentVariable("SENTREL_TEST_SOURCE_DIR") + QStringLiteral("/../../../../examples/demo-house.sxprj");
}

} // namespace

// Holds the state that the static hooks write to. The hooks capture this object, so what they
// record can be read directly by the tests; init() empties the records before each data row as
// well as before each plain test.
class tst_NavigationController : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void realPageControllersInOrder();
    void homeIconsFromPagesWithDevices();
    void goHomeWithOnePageEntersIt();
    void backRoutingFirstAccept_data();
    void backRoutingFirstAccept();
    void allowedShortcutOfHomeIcon();
    void timers_data();
    void timers();
    void labelEditingBlocksKeysAndTimers();
    void activityKeepsThePage_data();
    void activityKeepsThePage();
    void escapeFromTheKeyboard_data();
    void escapeFromTheKeyboard();
    void infoPlateSaysWhatRuns_data();
    void infoPlateSaysWhatRuns();
    void nothingSavedAfterTheQuitSave();
    void noCurrentControllerLogOnlyOffHome();
    void noServerModeSimulatesEveryGateway();
    void quit_data();
    void quit();
    void secondQuitIgnored();
    void quitDuringReloadCompletes();
    void reloadRefusedWhileQuitting();
    void saveDebounce();
    void savedValuesClampedWhenApplied();
    void fullScreenKeepsNormalPosition();
    void fittedGadgetStartsWhereItWas();
    void discovery_data();
    void discovery();
    void oneDiscoveryRestartPerCall();
    void failingDynamicGatewayRediscovered();
    void driversGoBeforePages();
    void contextMenuOnHomePage();
    void timersRestartAfterEveryIconClick_data();
    void timersRestartAfterEveryIconClick();
    void gatewayDeviceFromTheGatewaysPage_data();
    void gatewayDeviceFromTheGatewaysPage();
    void secondStartHandsOverAProject_data();
    void secondStartHandsOverAProject();

private:
    NavigationController *makeController(bool noServer, const QString &project = QString());
    void useProject(const QString &source);

    std::unique_ptr<NavigationWindow> m_window;
    // Points to the controller obtained from m_window, so it has to be set to null whenever the
    // window is destroyed.
    NavigationController *m_controller = nullptr;
    // Filled by the page factory and emptied only in init(). A test that builds a second window
    // therefore finds ten more entries behind the first ten, and the first ones belong to the
    // window that is gone.
    QList<FakePage *> m_pages;
    QStringList m_log;
    // One count per entry of PAGES, copied into the pages when they are created. Changing it after
    // makeController() has no effect on the existing pages.
    QList<int> m_deviceCounts;
    int m_quits = 0;
    QList<MessageBoxes::Request> m_boxes;
    // Lets a test supply its own drivers. When it is empty or returns null, the driver factory
    // falls back to its default, and like the counts it must be set before the window is built.
    std::function<QuorinDriver::OpenDriver *(const Devices::WebServerDeviceProperties &, bool)> m_driverMaker;
    // Guarded pointers turn null when a driver is deleted, so a test can ask after the window is
    // gone whether its drivers went too.
    QList<QPointer<QuorinDriver::OpenDriver>> m_made;
};

void tst_NavigationController::initTestCase()
{
    PageRig::initialize();
    QCoreApplication::setApplicationName(QStringLiteral("Sentrel"));
    // The transport, quit and driver hooks are installed once for the whole run. The page factory
    // is set in init() instead, because some tests replace it with null to get the real pages.
    NavigationController::setTransportFactory([] { return new FakeTransport; });
    // Counting in place of ending the application lets a test go on after a quit and prove that it
    // was asked for exactly once.
    NavigationController::setQuitFunction([this] { ++m_quits; });
    NavigationController::setDriverFactory([this](const Devices::WebServerDeviceProperties &record, bool noServer) {
        QuorinDriver::OpenDriver *driver = m_driverMaker ? m_driverMaker(record, noServer) : nullptr;
        // Without a driver from the test, no-server mode gets a simulated driver and normal mode a
        // real one, which is the choice noServerModeSimulatesEveryGateway() relies on.
        if (!driver)
            driver = noServer ? static_cast<QuorinDriver::OpenDriver *>(new DeviceControl::PseudoDriver(nullptr))
                              : new QuorinDriver::OpenDriver(nullptr);
        m_made.append(driver);
        return driver;
    });
}

void tst_NavigationController::init()
{
    // This check has to come before the removal below: QDir treats an empty path as the current
    // directory, so an unset root would delete the folder the test was started in.
    QVERIFY2(!Utilities::PathProvider::rootPath().isEmpty(), "SENTREL_ROOT must name the test's private home");
    QDir(Utilities::PathProvider::rootPath()).removeRecursively();
    Settings::resetForTests();
    m_boxes.clear();
    // A message box would wait for a user. The handler stores the request, answers 0 at once and
    // lets a test check title, text and buttons afterwards.
    MessageBoxes::setHandler([this](const MessageBoxes::Request &request) {
        m_boxes.append(request);
        return 0;
    });
    m_log.clear();
    m_pages.clear();
    // Ten zeros, one for each entry of PAGES. The factory reads the list with at(), so a shorter
    // list would be an access out of range.
    m_deviceCounts = QList<int>(10, 0);
    m_quits = 0;
    m_driverMaker = nullptr;
    m_made.clear();
    // Runs while a controller is being built. It hands over the same page objects that it keeps in
    // m_pages, so a test can change their answers later, for example m_acceptBack.
    NavigationController::setPageControllersFactory([this](NavigationWindow *window) {
        QList<BaseController *> pages;
        for (int i = 0; i < PAGES.size(); ++i) {
            auto *page = new FakePage(window, PAGES.at(i).first, PAGES.at(i).second, &m_log);
            page->m_deviceCount = m_deviceCounts.at(i);
            m_pages.append(page);
            pages.append(page);
        }
        return pages;
    });
}

void tst_NavigationController::cleanup()
{
    // The window goes first, while the test's message handler is still installed, so a box
    // requested during its destruction would be recorded and not shown.
    m_window.reset();
    m_controller = nullptr;
    NavigationWindow::setControllerFactory(nullptr);
    MessageBoxes::setHandler(nullptr);
    // The flag sits in a settings object shared by all tests, and makeController() may have turned
    // it on.
    Settings::instance()->setNoServer(false);
    Settings::resetForTests();
}

void tst_NavigationController::useProject(const QString &source)
{
    // The fixed file name matters beyond this helper: the info plate shows "house" as the title of
    // a project loaded this way.
    const QString path = Utilities::PathProvider::rootPath() + QStringLiteral("/house.sxprj");
    QVERIFY(QDir().mkpath(Utilities::PathProvider::rootPath()));
    // QFile::copy() refuses to overwrite, so an earlier copy has to be removed first.
    QFile::remove(path);
    QVERIFY(QFile::copy(source, path));
    // Named last, when the copy exists. A failed check above leaves this helper but not the test
    // that called it, which then runs on without the project name being set.
    Settings::guiProperties()->setTempConfigFileName(path);
}

NavigationController *tst_NavigationController::makeController(bool noServer, const QString &project)
{
    // The server flag and the project name are set before the window exists, because the
    // controller built along with it works from these settings. Without a project argument the
    // name already in the settings stays, which the repeated starts in
    // fittedGadgetStartsWhereItWas() use.
    Settings::instance()->setNoServer(noServer);
    if (!project.isEmpty())
        useProject(project);
    NavigationWindow::setControllerFactory([](NavigationWindow *window) { return new NavigationController(window); });
    // Assigning builds the new window before the old one is destroyed. A test that imitates a
    // restart therefore resets m_window itself first.
    m_window = std::make_unique<NavigationWindow>();
    // The window hands out a general controller, so the cast gives null if it holds another type.
    m_controller = dynamic_cast<NavigationController *>(m_window->navigationController());
    return m_controller;
}

void tst_NavigationController::realPageControllersInOrder()
{
    // Null removes the fake pages set by init(), so the controller creates its own ones.
    NavigationController::setPageControllersFactory(nullptr);
    NavigationController *controller = makeController(true);
    QVERIFY(controller);
    const QList<BaseController *> pages = controller->controllers();
    QCOMPARE(pages.size(), 10);
    QVERIFY(dynamic_cast<DeviceControl::Controllers::ActuatorsController *>(pages.at(0)));
    QVERIFY(dynamic_cast<DeviceControl::Controllers::ScenariosController *>(pages.at(1)));
    QVERIFY(dynamic_cast<DeviceControl::Controllers::MotorsController *>(pages.at(2)));
    QVERIFY(dynamic_cast<DeviceControl::Controllers::PresenceSensorsController *>(pages.at(3)));
    QVERIFY(dynamic_cast<DeviceControl::Controllers::LightSensorsController *>(pages.at(4)));
    QVERIFY(dynamic_cast<DeviceControl::Controllers::ThermoregulationController *>(pages.at(5)));
    QVERIFY(dynamic_cast<DeviceControl::Controllers::WebServersController *>(pages.at(6)));
    QVERIFY(dynamic_cast<DeviceControl::Controllers::SoundController *>(pages.at(7)));
    QVERIFY(dynamic_cast<DeviceControl::Controllers::EnergyDevicesController *>(pages.at(8)));
    QVERIFY(dynamic_cast<DeviceControl::Controllers::LoadManagementController *>(pages.at(9)));
    QList<int> ids;
    for (BaseController *page : pages)
        ids.append(page->controlledPageId());
    QCOMPARE(ids, (QList<int>{-10, -30, -20, -60, -50, -40, -70, -80, -90, -100}));
    // The navigation controller answers for the home page itself, and that page has the id 0.
    QCOMPARE(controller->controlledPageId(), 0);
}

void tst_NavigationController::homeIconsFromPagesWithDevices()
{
    m_deviceCounts[0] = 2; // lights
    m_deviceCounts[2] = 1; // shutters
    NavigationController *controller = makeController(true, demoSource());
    QList<int> icons;
    for (const NavigationIcon &icon : controller->homeIcons())
        icons.append(icon.m_id);
    // The icons follow creation order with the empty pages left out: counts of 2 at index 0 and 1
    // at index 2 give -10 and -20, while -30 at index 1 is skipped.
    QCOMPARE(icons, (QList<int>{-10, -20}));
    // The numbers run on over the pages that have an icon, starting at 2. The skipped page uses up
    // no number, so -20 gets 3 although two pages were created before it.
    QCOMPARE(controller->pageIds().value(-10), 2);
    QCOMPARE(controller->pageIds().value(-20), 3);
    QVERIFY(!controller->pageIds().contains(-30)); // a page without devices has no icon
    QCOMPARE(controller->homeIcons().first().text(), QStringLiteral("Lights"));
}

void tst_NavigationController::goHomeWithOnePageEntersIt()
{
    m_deviceCounts[1] = 3; // scenarios only
    NavigationController *controller = makeController(true, demoSource());
    m_log.clear();
    controller->goHome();
    // With a single icon there is nothing to choose on the home page, so goHome() passes a click
    // on that icon to the page: icon -30, segment 0, not generated.
    QVERIFY(m_log.contains(QStringLiteral("-30 click -30 0 0")));
    // The back-to-home timer needs two home icons.
    controller->startTimers();
    QVERIFY(!controller->backToHomeTimer()->isActive());
}

void tst_NavigationController::backRoutingFirstAccept_data()
{
    QTest::addColumn<int>("acceptingIndex"); // -1: none
    // Pages are asked in creation order until one accepts, so the number of questions is the
    // accepting index plus one: index 3 gives 4. With no taker all ten are asked.
    QTest::addColumn<int>("offered");
    QTest::newRow("first accepts") << 0 << 1;
    QTest::newRow("fourth accepts") << 3 << 4;
    QTest::newRow("last accepts") << 9 << 10;
    QTest::newRow("none accepts: home") << -1 << 10;
}

void tst_NavigationController::backRoutingFirstAccept()
{
    QFETCH(int, acceptingIndex);
    QFETCH(int, offered);
    NavigationController *controller = makeController(true);
    // The flag can be set after the controller is built because the page reads it when the back
    // request arrives.
    if (acceptingIndex >= 0)
        m_pages.at(acceptingIndex)->m_acceptBack = true;
    m_log.clear();
    controller->onBackButtonClicked();
    QStringList backs;
    // Other calls, such as status requests, may be logged as well, so only the back lines are
    // counted and compared in order.
    for (const QString &line : std::as_const(m_log)) {
        if (line.endsWith(QLatin1String(" back")))
            backs.append(line);
    }
    QCOMPARE(backs.size(), offered);
    for (int i = 0; i < offered; ++i)
        QCOMPARE(backs.at(i), QString::number(PAGES.at(i).first) + QStringLiteral(" back"));
    // Going home tells every page that the page changed: only when nobody accepted.
    QCOMPARE(m_window->navigationContainer()->navigationControl()->m_currentPageId, 0);
}

void tst_NavigationController::allowedShortcutOfHomeIcon()
{
    m_deviceCounts[0] = 1;
    m_deviceCounts[1] = 1;
    NavigationController *controller = makeController(true, demoSource());
    // Starts as true so that the false checked below must have been written by the controller. The
    // empty log shows that it decided about its own home icon without asking a page.
    bool allowed = true;
    m_log.clear();
    controller->onRequestAllowedShortcut(controller->homeIcons().first(), allowed);
    QVERIFY(!allowed);
    QVERIFY(m_log.isEmpty());
}

void tst_NavigationController::timers_data()
{
    QTest::addColumn<int>("hideSeconds");
    QTest::addColumn<int>("homeSeconds");
    // Page 0 is home, where going home makes no sense, so the back-to-home timer is expected to
    // run only when another page is current and its time-out is above zero.
    QTest::addColumn<int>("currentPage");
    QTest::addColumn<bool>("hideActive");
    QTest::addColumn<bool>("homeActive");
    QTest::newRow("home page: labels only") << 30 << 10 << 0 << true << false;
    QTest::newRow("device page: both") << 30 << 10 << -10 << true << true;
    QTest::newRow("hide disabled") << 0 << 10 << -10 << false << true;
    QTest::newRow("home disabled") << 30 << 0 << -10 << true << false;
    QTest::newRow("negative disables") << -5 << -1 << -10 << false << false;
}

void tst_NavigationController::timers()
{
    QFETCH(int, hideSeconds);
    QFETCH(int, homeSeconds);
    QFETCH(int, currentPage);
    // Two pages with devices give two home icons, without which the back-to-home timer would not
    // start in any row.
    m_deviceCounts[0] = 1;
    m_deviceCounts[1] = 1;
    NavigationController *controller = makeController(true, demoSource());
    // One second of the settings lasts 20 ms here, so a time-out of 10 becomes 200 ms and one of
    // 30 becomes 600 ms. The interval checks below use the same factor.
    controller->setTimerSecondLength(20);
    Settings::guiProperties()->setHideLabelsTimeout(hideSeconds);
    Settings::guiProperties()->setGoHomepageTimeout(homeSeconds);
    // Timers started while the window was built would still use the old settings. They are
    // stopped, and the new values and page are in place before the timers start again.
    controller->stopTimers();
    m_window->navigationContainer()->navigationControl()->setCurrentPageId(currentPage);
    controller->startTimers();
    QTEST(controller->hideLabelsTimer()->isActive(), "hideActive");
    QTEST(controller->backToHomeTimer()->isActive(), "homeActive");
    if (controller->hideLabelsTimer()->isActive())
        QCOMPARE(controller->hideLabelsTimer()->interval(), hideSeconds * 20);
    if (controller->backToHomeTimer()->isActive()) {
        QCOMPARE(controller->backToHomeTimer()->interval(), homeSeconds * 20);
        // The tick runs once and goes home.
        QTRY_COMPARE(m_window->navigationContainer()->navigationControl()->m_currentPageId, 0);
        // A timer that repeated would send the user home again from the next page, so it has to be
        // inactive after its one tick.
        QVERIFY(!controller->backToHomeTimer()->isActive());
    }
}

void tst_NavigationController::activityKeepsThePage_data()
{
    QTest::addColumn<int>("key"); // 0: the pointer moves
    QTest::newRow("pointer moving") << 0;
    QTest::newRow("key that the wheel takes (page turn)") << int(Qt::Key_PageDown);
    QTest::newRow("key that the page takes") << int(Qt::Key_Right);
    QTest::newRow("key that nothing takes") << int(Qt::Key_F1);
}

// The pointer moving over the gadget (no button pressed) is activity, and so is every key
// the gadget receives: the page stays, and labels hidden by their time-out come back.
void tst_NavigationController::activityKeepsThePage()
{
    QFETCH(int, key);
    m_deviceCounts[0] = 1;
    m_deviceCounts[1] = 1;
    NavigationController *controller = makeController(true, demoSource());
    controller->setTimerSecondLength(20);
    Settings::guiProperties()->setGoHomepageTimeout(20); // 400 ms
    // Zero turns the label time-out off, so labels that disappear or return in this test do so
    // because of the explicit call or the input, not because of that timer.
    Settings::guiProperties()->setHideLabelsTimeout(0);
    m_window->showTo();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    Gadgets::NavigationControl *wheel = m_window->navigationContainer()->navigationControl();
    wheel->setCurrentPageId(-10);
    auto *view = m_window->findChild<QQuickWidget *>();
    QVERIFY(view);
    // Both conditions are needed: labels that have been faded to opacity 0 count as hidden even if
    // the item is still marked visible.
    const auto labelsShown = [wheel] { return wheel->m_labels->isVisible() && wheel->m_labels->opacity() > 0; };
    wheel->hideLabels(); // as their time-out does
    QTRY_VERIFY(!labelsShown());
    controller->startTimers();
    QVERIFY(controller->backToHomeTimer()->isActive());
    const QPoint centre = view->mapFromGlobal(m_window->customRect().center());
    QElapsedTimer active;
    active.start();
    int step = 0;
    // The loop lasts twice the 400 ms time-out and sends input about every 40 ms. If input did not
    // restart the timer, the page would change about halfway through and the comparison in the
    // loop would fail.
    while (active.elapsed() < 800) {
        // The two remainders repeat together only after 35 steps, and at most about 20 steps fit
        // into the loop, so each move goes to a new position.
        if (key == 0)
            QTest::mouseMove(view, centre + QPoint(step % 7, step % 5));
        else
            QTest::keyClick(view, Qt::Key(key));
        ++step;
        QTest::qWait(40);
        QCOMPARE(wheel->m_currentPageId, -10);
    }
    // (A move posted to the view brings no hover to the wheel, which shows them for the
    // pointer.)
    if (key != 0)
        QVERIFY(labelsShown());
    // Once the user rests, the time-out goes home.
    QTRY_COMPARE(wheel->m_currentPageId, 0);
}

void tst_NavigationController::escapeFromTheKeyboard_data()
{
    QTest::addColumn<bool>("fullScreen");
    QTest::addColumn<bool>("commandControl");
    QTest::addColumn<bool>("fullScreenAfter");
    QTest::addColumn<bool>("commandControlAfter");
    // Page 0 is reached in only one row: a window without open buttons. In the other rows Escape
    // is used up by closing the buttons or by leaving full screen, and page -10 stays.
    QTest::addColumn<int>("pageAfter");
    QTest::newRow("full screen: leaves it, on the page") << true << false << false << false << -10;
    QTest::newRow("full screen, buttons open: closes them first") << true << true << true << false << -10;
    QTest::newRow("window: back home") << false << false << false << false << 0;
    QTest::newRow("window, buttons open: closes them") << false << true << false << false << -10;
}

// Escape as the keyboard gives it to the wheel's view: it closes open command buttons,
// else leaves full screen (as F11 does), else goes back.
void tst_NavigationController::escapeFromTheKeyboard()
{
    QFETCH(bool, fullScreen);
    QFETCH(bool, commandControl);
    m_deviceCounts[0] = 1;
    m_deviceCounts[1] = 1;
    makeController(true, demoSource());
    m_window->showTo();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    auto *view = m_window->findChild<QQuickWidget *>();
    QVERIFY(view);
    Gadgets::NavigationControl *wheel = m_window->navigationContainer()->navigationControl();
    QCOMPARE(m_controller->homeIcons().size(), 2);
    m_controller->onNavigationIconClicked(m_controller->homeIcons().first(), 0, false);
    wheel->setCurrentPageId(-10); // the fake page does not enter itself
    // F11 is sent as a key to the same view that gets Escape later, so full screen is entered by
    // the user's path. The check makes sure of the starting state before Escape is tested.
    if (fullScreen) {
        QTest::keyClick(view, Qt::Key_F11);
        QVERIFY(m_window->isInFullScreenMode());
    }
    // This object lives on the stack and is only lent to the wheel through a plain pointer.
    Gadgets::CommandControl control(nullptr, QPointF(100, 100));
    control.setActiveButtons({ { NavigationIcon(), QStringLiteral("ON") } }, QPointF(150, 100));
    if (commandControl)
        wheel->setCommandControl1(&control, 0);

    QTest::keyClick(view, Qt::Key_Escape);
    QTEST(m_window->isInFullScreenMode(), "fullScreenAfter");
    QTEST(wheel->commandControl1() != nullptr, "commandControlAfter");
    QTEST(wheel->m_currentPageId, "pageAfter");
    // The wheel outlives this function, so it has to let go of the pointer before the local
    // control is destroyed.
    wheel->clearCommandControls();
}

// The plate names the project by its file, or says that the active configuration runs
// (its file name, the same for every project, would say nothing), or that none runs when
// there is no project to show.
void tst_NavigationController::infoPlateSaysWhatRuns_data()
{
    QTest::addColumn<QString>("runs"); // file, active, none (nothing activated), broken
    QTest::addColumn<QString>("title");
    QTest::newRow("a project file") << "file" << "house";
    QTest::newRow("the active configuration") << "active" << "Active configuration";
    QTest::newRow("nothing activated") << "none" << "No configuration";
    QTest::newRow("the active configuration cut short") << "broken" << "No configuration";
}

void tst_NavigationController::infoPlateSaysWhatRuns()
{
    QFETCH(QString, runs);
    QFETCH(QString, title);
    m_deviceCounts[0] = 1;
    // True for every row but "file": with no project name given, the current project path is the
    // active configuration, even when that file is absent or damaged.
    const bool active = runs != QLatin1String("file");
    const QString path = Utilities::PathProvider::configPrjFullName();
    // init() removed the whole private home, so the folder has to be created again before a file
    // can be put there.
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    if (runs == QLatin1String("active"))
        QVERIFY(QFile::copy(demoSource(), path));
    if (runs == QLatin1String("broken")) {
        QFile source(demoSource());
        QVERIFY(source.open(QIODevice::ReadOnly));
        QFile target(path);
        QVERIFY(target.open(QIODevice::WriteOnly));
        // The first 3000 bytes give a project that breaks off in the middle. The plate must then
        // say the same as for a missing file, although a file does exist at that path.
        target.write(source.read(3000));
    }
    makeController(true, active ? QString() : demoSource());
    // The path is the same in the "active", "none" and "broken" rows while their titles differ, so
    // the title cannot be taken from the path alone.
    QCOMPARE(Settings::currentProjectFilePath() == Utilities::PathProvider::configPrjFullName(), active);
    Gadgets::InfoControl *info = m_window->navigationContainer()->infoControl();
    QCOMPARE(info->title(), title);
    QCOMPARE(info->detail(), Settings::instance()->isRunningDemoMode() ? QStringLiteral("Demo mode")
                                                                       : QStringLiteral("Simulated gateways"));
}

// The quit writes the per-user file once; the windows that close on the way out (the
// application closes every window when it quits) write nothing after it.
void tst_NavigationController::nothingSavedAfterTheQuitSave()
{
    m_deviceCounts[0] = 1;
    NavigationController *controller = makeController(true, demoSource());
    const QString file = Utilities::PathProvider::currentUserConfigFileName();
    controller->onQuit();
    QVERIFY(QFile::exists(file));
    // The file just written is removed, so its return would show a later save. Checking for
    // existence is more reliable here than comparing contents or times.
    QFile::remove(file);
    controller->saveUserConfiguration();
    QVERIFY2(!QFile::exists(file), "a save after the quit's own one");
}

void tst_NavigationController::labelEditingBlocksKeysAndTimers()
{
    NavigationController *controller = makeController(true);
    controller->onLabelEditStart();
    QVERIFY(!controller->handlesKeyboardInput());
    QVERIFY(!controller->hideLabelsTimer()->isActive());
    m_log.clear();
    // One event object serves both calls to handleKeyPress(). During editing it must reach no
    // page; after editing the same key must reach them all.
    QKeyEvent f5(QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier);
    controller->handleKeyPress(&f5);
    QVERIFY(m_log.isEmpty());
    // An explicit start must have no effect while a label is being edited. The timer comes back
    // through onLabelEditEnd(), without another call to startTimers().
    controller->startTimers();
    QVERIFY(!controller->hideLabelsTimer()->isActive());
    controller->onLabelEditEnd();
    QVERIFY(controller->handlesKeyboardInput());
    QVERIFY(controller->hideLabelsTimer()->isActive());
    controller->handleKeyPress(&f5);
    // F5 on the home page refreshes every page, in creation order.
    QCOMPARE(m_log.size(), 10);
    QCOMPARE(m_log.first(), QStringLiteral("-10 status -1"));
    QCOMPARE(m_log.last(), QStringLiteral("-100 status -1"));
}

void tst_NavigationController::noCurrentControllerLogOnlyOffHome()
{
    NavigationController *controller = makeController(true);
    QStringList lines;
    Log::Logger::initialize(Log::Logger::ModeVerbose, QStringLiteral("tst_NavigationController"));
    // The sink holds a reference to the local list, so it is removed again below before that list
    // goes out of scope.
    Log::Logger::setSink([&lines](int, const QString &text, const QString &) { lines.append(text); });
    QVERIFY(!controller->currentController());
    QVERIFY(lines.isEmpty());
    // No page has this id. Unlike home, where having no page controller is normal and stays
    // silent, this state must produce one log line.
    m_window->navigationContainer()->navigationControl()->setCurrentPageId(-12345);
    QVERIFY(!controller->currentController());
    Log::Logger::setSink(nullptr);
    QCOMPARE(lines.size(), 1);
    QVERIFY(lines.first().contains(QLatin1String("NavigationController::currentController()")));
    QVERIFY(lines.first().endsWith(QLatin1String(": no current controller found")));
}

void tst_NavigationController::noServerModeSimulatesEveryGateway()
{
    NavigationController *controller = makeController(true, demoSource());
    const QMap<int, QuorinDriver::OpenDriver *> drivers = controller->gatewayDrivers();
    QCOMPARE(drivers.size(), 2);
    for (QuorinDriver::OpenDriver *driver : drivers)
        QVERIFY(qobject_cast<DeviceControl::PseudoDriver *>(driver));
    QVERIFY(controller->allServersFound());
    // Every page asked for the state of its devices right after loading.
    for (const auto &page : PAGES)
        QVERIFY(m_log.contains(QString::number(page.first) + QStringLiteral(" status -1")));
    // Even an explicit request must send no search in this mode. The short wait gives a delayed
    // search the chance to show up before the count is read.
    controller->discover();
    QTest::qWait(50);
    QVERIFY(FakeTransport::s_last);
    QCOMPARE(FakeTransport::s_last->sent, 0);
}

void tst_NavigationController::quit_data()
{
    QTest::addColumn<QString>("drivers"); // none, drained, late, never
    QTest::newRow("no gateways") << "none";
    QTest::newRow("drivers drain at once") << "drained";
    QTest::newRow("a driver drains late") << "late";
    QTest::newRow("a driver never drains") << "never";
}

void tst_NavigationController::quit()
{
    QFETCH(QString, drivers);
    if (drivers == QLatin1String("late") || drivers == QLatin1String("never")) {
        m_driverMaker = [](const Devices::WebServerDeviceProperties &, bool) -> QuorinDriver::OpenDriver * {
            // The driver is a simulated one whose signals are blocked, so the controller keeps
            // waiting for it to drain. The maker has to be in place before makeController(), which
            // creates the drivers.
            auto *driver = new DeviceControl::PseudoDriver(nullptr);
            driver->blockSignals(true); // its own readyToClose() never comes out
            return driver;
        };
    }
    NavigationController *controller = makeController(true, drivers == QLatin1String("none") ? QString() : demoSource());
    // In the "never" row the 200 ms limit is what ends the wait. In the other rows it is 60 s,
    // longer than the 10 s allowed below, so a quit that came only through the limit would fail
    // the test.
    controller->setClosingTimeout(drivers == QLatin1String("never") ? 200 : 60000);
    // Whatever the drivers still send, the user sees the quit at once: no window stays.
    m_window->show();
    // Neither this widget nor the dialog is known to the controller, so hiding them shows that a
    // quit covers the application's other top-level windows too.
    QWidget other;
    other.show();
    QDialog dialog;
    dialog.show();
    m_log.clear();
    controller->onQuit();
    QVERIFY(controller->isQuitting());
    QVERIFY(!m_window->isVisible());
    QVERIFY(!other.isVisible());
    QVERIFY(!dialog.isVisible());
    QCOMPARE(m_log.filter(QStringLiteral("aboutToQuit")).size(), 10);
    if (drivers == QLatin1String("late")) {
        // The wait is running and the quit count is still 0 after 100 ms, so the user sees no
        // window while the application is still alive for its drivers.
        QVERIFY(controller->isClosingWaitRunning());
        QTest::qWait(100);
        QCOMPARE(m_quits, 0);
        for (QuorinDriver::OpenDriver *driver : controller->gatewayDrivers()) {
            // Signals have to be unblocked first, since a signal emitted by a blocked object is
            // dropped.
            driver->blockSignals(false);
            Q_EMIT driver->readyToClose();
        }
    }
    QTRY_COMPARE_WITH_TIMEOUT(m_quits, 1, 10000);
    QVERIFY(!controller->isClosingWaitRunning());
    // A late drain after the end changes nothing.
    for (QuorinDriver::OpenDriver *driver : controller->gatewayDrivers()) {
        driver->blockSignals(false);
        Q_EMIT driver->readyToClose();
    }
    // Longer than the 200 ms limit of the "never" row, so a limit still running or a second quit
    // caused by the late signals would be noticed.
    QTest::qWait(300);
    QCOMPARE(m_quits, 1);
}

void tst_NavigationController::secondQuitIgnored()
{
    NavigationController *controller = makeController(true, demoSource());
    controller->onQuit();
    controller->onQuit();
    // The tray's way to quit is called by slot name and must be ignored like the second direct
    // call. Ten aboutToQuit lines, not twenty or thirty, show that the pages were told once.
    QMetaObject::invokeMethod(controller, "onTrayQuit");
    QTRY_COMPARE(m_quits, 1);
    QTest::qWait(100);
    QCOMPARE(m_quits, 1);
    QCOMPARE(m_log.filter(QStringLiteral("aboutToQuit")).size(), 10);
}

void tst_NavigationController::quitDuringReloadCompletes()
{
    m_driverMaker = [](const Devices::WebServerDeviceProperties &, bool) -> QuorinDriver::OpenDriver * {
        auto *driver = new DeviceControl::PseudoDriver(nullptr);
        // Blocked drivers hold the reload in its closing wait, so the quit arrives while that wait
        // is certainly still running.
        driver->blockSignals(true);
        return driver;
    };
    NavigationController *controller = makeController(true, demoSource());
    controller->setClosingTimeout(200);
    controller->reloadDevicesConfiguration();
    QVERIFY(controller->isClosingWaitRunning());
    controller->onQuit();
    QTRY_COMPARE_WITH_TIMEOUT(m_quits, 1, 10000);
    // Gives a limit left over from the reload time to expire. If it were still connected to the
    // quit, the count would rise to 2.
    QTest::qWait(300);
    QCOMPARE(m_quits, 1);
}

void tst_NavigationController::reloadRefusedWhileQuitting()
{
    m_driverMaker = [](const Devices::WebServerDeviceProperties &, bool) -> QuorinDriver::OpenDriver * {
        auto *driver = new DeviceControl::PseudoDriver(nullptr);
        driver->blockSignals(true);
        return driver;
    };
    NavigationController *controller = makeController(true, demoSource());
    controller->setClosingTimeout(200);
    controller->onQuit();
    // Cleared after the quit has told the pages. A closeConfiguration line from here on could only
    // come from the reload, which must not start.
    m_log.clear();
    controller->reloadDevicesConfiguration();
    QVERIFY(m_log.filter(QStringLiteral("closeConfiguration")).isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(m_quits, 1, 10000);
}

void tst_NavigationController::saveDebounce()
{
    NavigationController *controller = makeController(true, demoSource());
    const QString file = Utilities::PathProvider::currentUserConfigFileName();
    // A file written while the window was built would hide the delay, so the test starts without
    // one.
    QFile::remove(file);
    // Three changes in a row must lead to a scheduled save and not to an immediate one. After a
    // full second the file must still be missing; it appears when the schedule has run out.
    Q_EMIT m_window->moved(QPointF(1, 1));
    Q_EMIT m_window->moved(QPointF(2, 2));
    Q_EMIT m_window->resized();
    QVERIFY(controller->isSaveScheduled());
    QVERIFY(!QFile::exists(file));
    QTest::qWait(1000);
    QVERIFY(!QFile::exists(file));
    QTRY_VERIFY_WITH_TIMEOUT(!controller->isSaveScheduled(), 10000);
    QVERIFY(QFile::exists(file));
}

void tst_NavigationController::savedValuesClampedWhenApplied()
{
    NavigationController *controller = makeController(true);
    Devices::GuiProperties damaged(*Settings::guiProperties());
    // These values are far outside what the window can use, as a damaged settings file could hold
    // them. Loading must bring the scale back into 0 to 100.
    damaged.setDimension(100000);
    damaged.setTransparency(5000);
    const Devices::GuiProperties first(QString(), -1, 0, 30, 10, QString(), Devices::TemperatureUnitCelsius, QString());
    controller->loadGuiSettings(damaged, first);
    QVERIFY(m_window->scalePercent() <= 100);
    QVERIFY(m_window->scalePercent() >= 0);
}

void tst_NavigationController::fullScreenKeepsNormalPosition()
{
    NavigationController *controller = makeController(true, demoSource());
    // A position with no special meaning, easy to recognise. Saving in full screen must leave it
    // alone, otherwise the window would return to the full-screen place after the next start.
    Settings::guiProperties()->setPosition(QPoint(321, 123));
    m_window->setIsInFullScreenMode(true);
    controller->saveUserConfiguration();
    QCOMPARE(Settings::guiProperties()->position(), QPoint(321, 123));
    m_window->setIsInFullScreenMode(false);
}

// A gadget too large for its screen is made smaller about its centre; the next start,
// which does the same with what was saved, shows it where it was, start after start.
void tst_NavigationController::fittedGadgetStartsWhereItWas()
{
    makeController(true, demoSource());
    m_window->showTo();
    const QRect area = m_window->screen()->availableGeometry();
    QTRY_VERIFY2(area.contains(m_window->shownGadgetRect()), "the gadget fits its screen");
    // A precondition of the test: on a screen large enough for the saved dimension nothing would
    // be fitted, and the comparison below would prove nothing.
    QVERIFY2(m_window->scalePercent() < Settings::guiProperties()->dimension(), "the gadget had to be made smaller");
    const QRect shown = m_window->customRect();
    const auto text = [](const QRect &r) {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    // Both further starts are compared with the first rectangle and not with the one before. A
    // drift of one pixel per start would pass at start 2 with a difference of 1 and fail at start
    // 3 with 2.
    for (int start = 2; start <= 3; ++start) {
        m_controller->saveUserConfiguration();
        // The old window is destroyed completely before the next one is built, as in a real
        // restart; only the saved settings carry over. No project is passed, so the settings are
        // not written by useProject() again.
        m_window.reset();
        m_controller = nullptr;
        makeController(true);
        m_window->showTo();
        QTRY_VERIFY(area.contains(m_window->shownGadgetRect()));
        // To the pixel (the wheel's place may be fractional).
        const QRect now = m_window->customRect();
        const bool same = std::abs(now.left() - shown.left()) <= 1 && std::abs(now.top() - shown.top()) <= 1
                && std::abs(now.right() - shown.right()) <= 1 && std::abs(now.bottom() - shown.bottom()) <= 1;
        QVERIFY2(same,
                 qPrintable(QStringLiteral("start %1: %2 instead of %3").arg(start).arg(text(now), text(shown))));
    }
}

void tst_NavigationController::discovery_data()
{
    QTest::addColumn<int>("fc");
    QTest::addColumn<int>("uc");
    QTest::addColumn<QString>("from");
    QTest::addColumn<bool>("connected");
    // The second row differs in the last code by one and the third only in the sender's address,
    // so each shows that its condition alone is enough to reject an answer.
    QTest::newRow("matching answer") << 2 << 48213 << "127.0.0.2" << true;
    QTest::newRow("other codes") << 2 << 48214 << "127.0.0.2" << false;
    QTest::newRow("off the local networks") << 2 << 48213 << "203.0.113.7" << false;
}

void tst_NavigationController::discovery()
{
    QFETCH(int, fc);
    QFETCH(int, uc);
    QFETCH(QString, from);
    QFETCH(bool, connected);
    // The controller starts without a project and in normal mode, so the small project is loaded
    // by hand and its gateways get real drivers. gateway2 has no address until an answer arrives.
    NavigationController *controller = makeController(false);
    PageRig::SmallProjectIds ids;
    const std::unique_ptr<Devices::Configuration> project = PageRig::smallProject(&ids);
    controller->loadConfiguration(project.get());
    QVERIFY(!controller->allServersFound());
    FakeTransport *transport = FakeTransport::s_last;
    QVERIFY(transport);
    controller->discover();
    QCOMPARE(transport->sent, 1);
    QVERIFY(controller->ssdp().isRunning());
    transport->answer(fc, uc, from);
    QuorinDriver::OpenDriver *dynamic = controller->gatewayDrivers().value(ids.gateway2);
    // The answer must have been processed by now. Accepting it initialises the driver, and as this
    // was the one gateway missing, it also ends the running search.
    QCOMPARE(dynamic->isInitialized(), connected);
    QCOMPARE(controller->allServersFound(), connected);
    QCOMPARE(controller->ssdp().isRunning(), !connected);
    // The same answer again changes nothing.
    transport->answer(fc, uc, from);
    QCOMPARE(dynamic->isInitialized(), connected);
    // A refresh does not restart a discovery that began less than 9 s ago.
    controller->discoverIfNeeded();
    QCOMPARE(transport->sent, 1);
    // The drivers made for the local project are dropped here, before that project goes out of
    // scope at the end of the function.
    controller->clearDrivers(false);
}

void tst_NavigationController::oneDiscoveryRestartPerCall()
{
    NavigationController *controller = makeController(false);
    Devices::Configuration project(true);
    // Three gateways share the first code 5 and differ in the second. They carry the default
    // address, which marks them as still to be found.
    for (int uc : {11, 12, 13}) {
        project.addDevice(Devices::WebServerDeviceProperties(
                -1, Devices::DeviceNetworkAddress(1, Devices::DeviceNetworkAddress::IP_DEFAULT_VALUE, 20000, 5, uc,
                                                  QStringLiteral("1")),
                false, QStringLiteral("gateway")));
    }
    controller->loadConfiguration(&project);
    FakeTransport *transport = FakeTransport::s_last;
    controller->discover();
    // One search serves the three missing gateways together. The answer for code 12 then finds one
    // of them, so the search has to go on for 11 and 13.
    QCOMPARE(transport->sent, 1);
    transport->answer(5, 12, QStringLiteral("127.0.0.3"));
    QVERIFY(!controller->allServersFound());
    QVERIFY(controller->ssdp().isRunning());
    controller->clearDrivers(false);
}

void tst_NavigationController::failingDynamicGatewayRediscovered()
{
    NavigationController *controller = makeController(false);
    PageRig::SmallProjectIds ids;
    const std::unique_ptr<Devices::Configuration> project = PageRig::smallProject(&ids);
    controller->loadConfiguration(project.get());
    FakeTransport *transport = FakeTransport::s_last;
    controller->discover();
    transport->answer(2, 48213, QStringLiteral("127.0.0.2"));
    QuorinDriver::OpenDriver *dynamic = controller->gatewayDrivers().value(ids.gateway2);
    QVERIFY(dynamic->isInitialized());
    QVERIFY(controller->allServersFound());
    // Remembered so that the later check can ask for exactly one more search, whatever was sent
    // before.
    const int sentBefore = transport->sent;
    const QuorinDriver::Error error(QuorinDriver::Error::ErrorConnectionRefused);
    // Reaching the threshold makes the controller give up the address that was found: the driver
    // loses its initialisation, counts as missing again and triggers a new search.
    for (int i = 0; i < NavigationController::DYNAMIC_GATEWAY_FAILURES_BEFORE_REDISCOVERY; ++i)
        controller->connectionError(dynamic, true, error);
    // Waits instead of checking at once, because the controller may reset the driver later from
    // the event loop.
    QTRY_VERIFY(!dynamic->isInitialized());
    QVERIFY(!controller->allServersFound());
    QCOMPARE(transport->sent, sentBefore + 1);
    // A fixed gateway's failures never make it "missing".
    QuorinDriver::OpenDriver *fixed = controller->gatewayDrivers().value(ids.gateway1);
    for (int i = 0; i < 5; ++i)
        controller->connectionError(fixed, true, error);
    // The same reason as above applies to the fixed gateway: a delayed reset would only show after
    // the event loop has run.
    QTest::qWait(50);
    QVERIFY(fixed->isInitialized());
    controller->clearDrivers(false);
}

void tst_NavigationController::driversGoBeforePages()
{
    makeController(true, demoSource());
    // With an empty list the loop below would check nothing and pass, so it has to be certain that
    // drivers were made.
    QVERIFY(!m_made.isEmpty());
    m_window.reset();
    m_controller = nullptr;
    for (const QPointer<QuorinDriver::OpenDriver> &driver : std::as_const(m_made))
        QVERIFY(driver.isNull());
}

void tst_NavigationController::contextMenuOnHomePage()
{
    Settings::instance()->setNoServer(true);
    // makeController() installs the plain controller, so the window is built here by hand with the
    // recording one. m_controller stays null in this test.
    NavigationWindow::setControllerFactory([](NavigationWindow *window) { return new MenuRecordingController(window); });
    m_window = std::make_unique<NavigationWindow>();
    auto *controller = dynamic_cast<MenuRecordingController *>(m_window->navigationController());
    QVERIFY(controller);
    QCOMPARE(controller->contextMenu()->objectName(), QStringLiteral("contextMenu"));
    QCOMPARE(controller->contextMenu()->parent(), m_window.get());
    // The slot is called by name with its argument. It returns at once because execContextMenu()
    // is overridden, and the run count shows that the menu would have opened once.
    QVERIFY(QMetaObject::invokeMethod(controller, "onContextMenuRequest", Q_ARG(QPoint, QPoint(1, 1))));
    QCOMPARE(controller->m_runs, 1);
    // On the home page there is no current item to refresh. Its entry stays in the menu but is
    // hidden, so the order of the other entries does not change.
    QCOMPARE(controller->m_shown,
             (QStringList{"Always on top", "Refresh all items", "Refresh current item (hidden)", "Full screen mode", "-",
                          "Hide main window", "Quit application"}));
}

void tst_NavigationController::timersRestartAfterEveryIconClick_data()
{
    QTest::addColumn<int>("page");
    // The lights page takes a click on a light; the gateways page shows its gateway's
    // panel but leaves the click to the pages after it.
    QTest::newRow("lights") << -10;
    QTest::newRow("gateways") << -70;
}

void tst_NavigationController::timersRestartAfterEveryIconClick()
{
    QFETCH(int, page);
    // Real pages are needed because the fakes neither enter a page nor show device icons. The hook
    // has to be cleared before the controller is built.
    NavigationController::setPageControllersFactory(nullptr);
    NavigationController *controller = makeController(true, demoSource());
    // Long time-outs, so that neither timer can fire during the test and appear inactive for that
    // reason.
    Settings::guiProperties()->setHideLabelsTimeout(300);
    Settings::guiProperties()->setGoHomepageTimeout(600);
    Gadgets::NavigationControl *wheel = m_window->navigationContainer()->navigationControl();
    const QList<NavigationIcon> home = controller->homeIcons();
    const auto entry = std::find_if(home.cbegin(), home.cend(), [page](const NavigationIcon &i) { return i.m_id == page; });
    QVERIFY(entry != home.cend());
    // The back-to-home timer does not start with fewer than two home icons, so the last check
    // below would fail without this condition.
    QVERIFY(home.size() >= 2);
    controller->onNavigationIconClicked(*entry, 0, false);
    QCOMPARE(wheel->m_currentPageId, page);
    QVERIFY(!wheel->m_shownIcons.isEmpty());
    // Entering the page may have started the timers. Stopping them here means that only the second
    // click can be the cause of their running afterwards.
    controller->stopTimers();
    controller->onNavigationIconClicked(wheel->m_shownIcons.first(), 0, false);
    QCOMPARE(wheel->m_currentPageId, page);
    QVERIFY(controller->hideLabelsTimer()->isActive());
    QVERIFY(controller->backToHomeTimer()->isActive());
    controller->stopTimers();
}

void tst_NavigationController::gatewayDeviceFromTheGatewaysPage_data()
{
    QTest::addColumn<bool>("realPages");
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("found");
    // Ids 1 and 2 are both gateways of the demo project, but only the first is shown by the
    // gadget. The lookup goes through the gateways page, so the second gives null just like a
    // light or an unknown id.
    QTest::newRow("a gateway") << true << 1 << true;
    QTest::newRow("a gateway that the gadget does not show") << true << 2 << false;
    QTest::newRow("a light is no gateway") << true << 3 << false;
    QTest::newRow("no such device") << true << 999 << false;
    // With fake pages the seventh entry is of another type. The lookup has to notice that and give
    // null instead of treating the fake as the gateways page.
    QTest::newRow("seventh page is not the gateways page") << false << 1 << false;
}

void tst_NavigationController::gatewayDeviceFromTheGatewaysPage()
{
    QFETCH(bool, realPages);
    QFETCH(int, id);
    QFETCH(bool, found);
    if (realPages)
        NavigationController::setPageControllersFactory(nullptr);
    NavigationController *controller = makeController(true, demoSource());
    Devices::WebServerDevice *gateway = controller->webServerDevice(id);
    QCOMPARE(gateway != nullptr, found);
    if (gateway)
        QCOMPARE(gateway->id(), id);
}

void tst_NavigationController::secondStartHandsOverAProject_data()
{
    QTest::addColumn<QString>("content"); // empty: the demo project
    QTest::addColumn<bool>("switchOnly");
    QTest::addColumn<bool>("loaded");
    QTest::newRow("valid project") << QString() << false << true;
    // The tag is never closed, so the file exists and passes as an argument but cannot be read as
    // a project. The former project must then stay in use.
    QTest::newRow("broken project") << QStringLiteral("<installation><broken") << false << false;
    QTest::newRow("switch only") << QString() << true << false;
}

void tst_NavigationController::secondStartHandsOverAProject()
{
    QFETCH(QString, content);
    QFETCH(bool, switchOnly);
    QFETCH(bool, loaded);
    m_deviceCounts[0] = 1;
    makeController(true, demoSource());
    // This is the copy made by useProject(). The two rows that load nothing must still show it at
    // the end.
    const QString before = Settings::guiProperties()->tempConfigFileName();
    // An absolute path with spaces and letters of other scripts, as a second start sends it.
    const QString folder = Utilities::PathProvider::rootPath() + QStringLiteral("/Maison d'été");
    QVERIFY(QDir().mkpath(folder));
    const QString project = folder + QStringLiteral("/projet à Zürich ✓.sxprj");
    if (content.isEmpty()) {
        QVERIFY(QFile::copy(demoSource(), project));
    } else {
        QFile file(project);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content.toUtf8());
    }
    // Building the window has already asked the pages for their state, so the log is emptied to
    // make a status line proof of a reload.
    m_log.clear();
    // The list has the shape of a real command line: the program at index 0, which is no project,
    // then a switch, which alone must not cause a reload.
    QStringList arguments { QStringLiteral("/usr/bin/Sentrel"), QStringLiteral("/noserver") };
    if (!switchOnly)
        arguments << project;
    m_window->onAppStartRequest(arguments);
    // A reload first waits for the old drivers to close, so its end is awaited. In the rows
    // without a reload the condition holds as soon as the request has been dealt with.
    QTRY_VERIFY(!Settings::isReloadInProgress());
    QCOMPARE(Settings::guiProperties()->tempConfigFileName(), loaded ? project : before);
    // A loaded project asks every page for the state of its devices again.
    QCOMPARE(m_log.contains(QStringLiteral("-10 status -1")), loaded);
    if (loaded)
        QTRY_VERIFY(m_controller->allServersFound());
    QVERIFY(m_window->isVisible());
    // A refused file is named on the screen, with the reason, as the plain text it is.
    if (loaded || switchOnly) {
        QCOMPARE(m_boxes.size(), 0);
    } else {
        QCOMPARE(m_boxes.size(), 1);
        const MessageBoxes::Request &box = m_boxes.first();
        QCOMPARE(box.title, QCoreApplication::applicationName());
        QCOMPARE(box.buttons, QStringList{QStringLiteral("OK")});
        QCOMPARE(box.icon, MessageBoxes::Warning);
        // The path has to appear unchanged between quotation marks, including its apostrophe,
        // spaces and accented letters, so the user can recognise the refused file.
        QVERIFY2(box.text.contains(QLatin1Char('"') + project + QLatin1Char('"')), qPrintable(box.text));
        QVERIFY2(box.text.contains(QStringLiteral("not a project file")), qPrintable(box.text));
    }
}

// Unlike the command line test this one shows windows, so it needs the main function that creates
// a full application object. The moc include serves the Q_OBJECT class defined above.
QTEST_MAIN(tst_NavigationController)
#include "tst_NavigationController.moc"
