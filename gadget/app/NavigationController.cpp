/*
 * Runs the gadget's main wheel: it keeps the page controllers and a driver for each gateway,
 * builds the home icons from the loaded project, and passes clicks, keys and refreshes to the page
 * they concern. Initialisation creates the pages, connects the wheel's signals, then loads the
 * project, the user's settings and the GUI settings, in that order because each step uses the one
 * before. Reload and quit share one wait for the drivers to drain, and the slot connected to its
 * closing signal decides which of the two goes on. Changes are saved after a delay, until the quit
 * has made its own save.
 */
#include "gadget/app/NavigationController.h"

#include "gadget/app/StartUp.h"
#include "gadget/app/CommandLine.h"

#include "devices/BaseDevice.h"
#include "devices/ConfigPage.h"
#include "devices/Configuration.h"
#include "devices/GuiProperties.h"
#include "devices/UserDeviceSettings.h"
#include "devices/WebServerDevice.h"
#include "driver/OpenDriver.h"
#include "gadget/app/Application.h"
#include "gadget/app/NetworkReadyNotifier.h"
#include "gadget/app/StartUp.h"
#include "gadget/app/UserConfigurationController.h"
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
#include "gadget/shell/CarouselController.h"
#include "gadget/shell/FavoriteWindow.h"
#include "gadget/shell/NavigationWindow.h"
#include "gadget/shell/Settings.h"
#include "gadget/simulator/PseudoDriver.h"
#include "gadgets/InfoControl.h"
#include "gadgets/Models/NavigationIcon.h"
#include "gadgets/NavigationContainer.h"
#include "gadgets/NavigationControl.h"
#include "gadgets/NavigationLabels.h"
#include "gadgets/SvgButton.h"
#include "gadgets/SvgControl.h"
#include "gadgets/ThemeProvider.h"
#include "gadgets/Utilities/BaseQMLWrapper.h"
#include "gadgets/Utilities/IconRenderer.h"
#include "log/Logger.h"
#include "utilities/GeneralUtilities.h"
#include "utilities/Globals.h"
#include "utilities/PathProvider.h"
#include "utilities/ItemKey.h"
#include "utilities/SingleInstanceApplication.h"
#include "utilities/WidgetUtilities.h"
#include "utilities/X11/CompositingManagerWatcher.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QQuickWidget>

#include <algorithm>

namespace Kelvora {
namespace DeviceControl {
namespace Controllers {

using Devices::GuiProperties;
using QuorinDriver::OpenDriver;
using Utilities::WidgetUtilities;

// Milliseconds that a reload or a quit waits for the drivers before it goes on without them, so 30
// seconds. initialize() puts it into the timer; setClosingTimeout() can replace it afterwards.
const int NavigationController::CLOSING_TIMEOUT = 30000;
// connectionError() counts first and compares afterwards, so failures one and two only raise the
// count and the third one starts the new lookup.
const int NavigationController::DYNAMIC_GATEWAY_FAILURES_BEFORE_REDISCOVERY = 3;

namespace {

// Milliseconds of quiet before a change is saved. Each further move or resize starts the timer
// again, so dragging the window ends in one save, two seconds after the last move.
const int SAVE_DELAY = 2000;
// Discovery starts after these 20 seconds even when the network notifier has not reported by then.
const int NETWORK_FALLBACK_DELAY = 20000;
const int SSDP_TIMEOUT = 60000;
// Least time in milliseconds between two lookups asked for through discoverIfNeeded(). Exactly
// 9000 elapsed still counts as too early, 9001 does not.
const int REDISCOVERY_INTERVAL = 9000;
// The discovery signal brings an address but no port, so a gateway found that way is reached on
// this one; its record's own port is not read.
const quint16 DISCOVERED_GATEWAY_PORT = 20000;
// Upper end of the percent values taken from the user's settings: a stored 250 is applied as 100,
// a stored -5 as 0.
const int MAX_PERCENT = 100;

// A static inside the function is built at its first use, so a factory can be set however early.
// The reference lets the setter replace it. It is asked once for each gateway record at every load
// of a project.
NavigationController::DriverFactory &driverFactory()
{
    static NavigationController::DriverFactory factory;
    return factory;
}

// Read once, in initialize(): a factory set later has no effect on a controller that is already
// initialised.
NavigationController::PageControllersFactory &pageControllersFactory()
{
    static NavigationController::PageControllersFactory factory;
    return factory;
}

// Read once, in the constructor, so it has to be set before the controller is made.
NavigationController::TransportFactory &transportFactory()
{
    static NavigationController::TransportFactory factory;
    return factory;
}

// Read at the moment of quitting, so it may be set or replaced until then.
std::function<void()> &quitFunction()
{
    static std::function<void()> function;
    return function;
}

// Makes the driver for one gateway record. A set factory goes before everything else, and is told
// about the mode without a server rather than being bypassed by it. The result has no parent here:
// it lives in m_gatewayDrivers until clearDrivers() deletes it.
OpenDriver *makeDriver(const Devices::WebServerDeviceProperties &record, bool noServer)
{
    if (driverFactory())
        return driverFactory()(record, noServer);
    if (noServer)
        return new PseudoDriver(nullptr);
    return new OpenDriver(nullptr);
}

// One row of the table that ties a page type of the project to its icon and its page on the wheel.
struct HomeIconType
{
    // Compared with the page type that the project gives for a page.
    int pageType;
    // Points at the theme's own string instead of holding a copy; it is followed only when an icon
    // is made.
    const QString *elementId;
    // Becomes the icon's id as well, and the key under which m_pageIds keeps the project's page
    // id.
    int pageId;
};

// The order of the rows does not decide the order of the icons: that follows from the page
// controllers and the project's pages in loadPages(). A page type without a row here gets no home
// icon.
const QList<HomeIconType> &homeIconTypes()
{
    static const QList<HomeIconType> types = {
        {2000, &Gadgets::ThemeProvider::LIGHTS_SYSTEM, BaseController::LIGHTS_PAGE_ID},
        {3000, &Gadgets::ThemeProvider::AUTOMATION_SYSTEM, BaseController::MOTORS_PAGE_ID},
        {1000, &Gadgets::ThemeProvider::SCENARIO_SYSTEM, BaseController::SCENARIOS_PAGE_ID},
        {8000, &Gadgets::ThemeProvider::THERMOREGULATION_SYSTEM, BaseController::TERMO_PAGE_ID},
        {20000, &Gadgets::ThemeProvider::LIGHT_SENSOR_SYSTEM, BaseController::LUMIN_PAGE_ID},
        {21000, &Gadgets::ThemeProvider::PRESENCE_SYSTEM, BaseController::PRESENCE_PAGE_ID},
        {22000, &Gadgets::ThemeProvider::WEBSERVER_SYSTEM, BaseController::WEB_SERVERS_PAGE_ID},
        {23000, &Gadgets::ThemeProvider::SOUND_SYSTEM, BaseController::SOUND_PAGE_ID},
        {7000, &Gadgets::ThemeProvider::ENERGY_SYSTEM, BaseController::ENERGY_DATA_PAGE_ID},
        {18000, &Gadgets::ThemeProvider::LOAD_MANAGEMENT_SYSTEM, BaseController::LOAD_MANAGEMENT_PAGE_ID},
    };
    return types;
}

// Missing settings count as "with a server". The constructor already asks this in its initialiser
// list, hence the test for an instance.
bool isNoServer()
{
    return Settings::instance() && Settings::instance()->noServer();
}

} // namespace

// Drivers that exist already stay as they are; the new factory is used from the next load of a
// project on.
void NavigationController::setDriverFactory(DriverFactory factory)
{
    driverFactory() = std::move(factory);
}

void NavigationController::setPageControllersFactory(PageControllersFactory factory)
{
    pageControllersFactory() = std::move(factory);
}

void NavigationController::setTransportFactory(TransportFactory factory)
{
    transportFactory() = std::move(factory);
}

// An empty function brings back the normal end through QCoreApplication::quit().
void NavigationController::setQuitFunction(std::function<void()> quit)
{
    quitFunction() = std::move(quit);
}

// Only sets up members and event filters. Pages, icons and drivers do not exist until initialize()
// has run, so the pointers to menus and the tray start as null and are tested before use. The
// window may be null too; the wheel's container is then null as well.
NavigationController::NavigationController(NavigationWindow *window)
    : BaseController(window)
    , m_networkManager(new NetworkReadyNotifier(this, !isNoServer()))
    , m_allServersFound(false)
    , m_discoveryStarted(false)
    , m_ssdp(SSDP_TIMEOUT)
    , m_navigationContainer(window ? window->navigationContainer() : nullptr)
    , m_userConfigurationController(nullptr)
    , m_contextMenu(nullptr)
    , m_refreshAllAction(nullptr)
    , m_refreshCurrentAction(nullptr)
    , m_fullScreenAction(nullptr)
    , m_hideWindowAction(nullptr)
    , m_contextQuitAction(nullptr)
    , m_onTopAction(nullptr)
    , m_trayIcon(nullptr)
    , m_trayShowHideAction(nullptr)
    , m_trayApplicationAction(nullptr)
    , m_trayLaunchAtStartupAction(nullptr)
    , m_trayCheckForUpdateAction(nullptr)
    , m_trayQuitAction(nullptr)
    , m_handlesKeyboardInput(true)
    , m_isQuitting(false)
    , m_trayMenu(nullptr)
    , m_isEditingLabel(false)
{
    // The transport has to be in place before the first discover().
    if (transportFactory())
        m_ssdp.setTransport(transportFactory()());
    // The scene's events arrive at the view that hosts it.
    if (window) {
        // The window and the view inside it are both watched. An event that passes through both
        // merely starts the same timers twice.
        if (QQuickWidget *view = window->findChild<QQuickWidget *>())
            view->installEventFilter(this);
        window->installEventFilter(this);
    }
}

// Takes things down in the reverse of their dependence: drivers, then pages, then the remaining
// helpers. The tray icon needs no line here, being a child object of this controller; the tray
// menu has no parent and is deleted by hand.
NavigationController::~NavigationController()
{
    // The drivers go first, with their listeners released, so that no bus event or
    // connection callback reaches a page controller that is gone.
    for (OpenDriver *driver : std::as_const(m_gatewayDrivers)) {
        // Ends the signal connections, such as the one for readyToClose. The listener calls are a
        // separate path and need the lines below.
        driver->disconnect(this);
        // The cast picks the listener part of the object, the same pointer that loadServers()
        // registered. Passed as another base, the address could differ and the driver would not
        // recognise it.
        driver->unregisterListener(static_cast<QuorinDriver::QuorinListener *>(this));
        for (BaseController *controller : std::as_const(m_controllers))
            driver->unregisterListener(static_cast<QuorinDriver::QuorinListener *>(controller));
    }
    // Deletes at once instead of with deleteLater(), which needs an event loop that may no longer
    // run when the program ends.
    clearDrivers(false);
    // The map handed out by loadServers() names drivers that are now deleted, so an empty one
    // takes its place, here and in each page before it is deleted.
    BaseController::setDrivers(DriversMap());
    for (BaseController *controller : std::as_const(m_controllers)) {
        controller->setDrivers(DriversMap());
        delete controller;
    }
    m_controllers.clear();
    delete m_userConfigurationController;
    m_userConfigurationController = nullptr;
    delete m_trayMenu;
    m_trayMenu = nullptr;
}

// ---- Set-up ----

void NavigationController::initialize()
{
    // Meant to run once: a second call would append the ten pages again and connect the wheel's
    // signals twice, so that one click would be handled two times.
    BaseController::initialize();
    m_closeTimer.setInterval(CLOSING_TIMEOUT);
    // The timer repeats, but a wait still sees one timeout at most, since endClosingWait() stops
    // it.
    m_closeTimer.setSingleShot(false);
    connect(&m_closeTimer, &QTimer::timeout, this, &NavigationController::onCloseTimeout);

    if (pageControllersFactory()) {
        m_controllers = pageControllersFactory()(m_window);
    } else {
        // The order matters in three places. webServerDevice() expects the gateways' page at index
        // 6, home icons are first laid out in this order, and clicks and back requests are offered
        // in this order until one page takes them.
        m_controllers.append(new ActuatorsController(m_window));
        m_controllers.append(new ScenariosController(m_window));
        m_controllers.append(new MotorsController(m_window));
        m_controllers.append(new PresenceSensorsController(m_window));
        m_controllers.append(new LightSensorsController(m_window));
        m_controllers.append(new ThermoregulationController(m_window));
        m_controllers.append(new WebServersController(m_window));
        m_controllers.append(new SoundController(m_window));
        m_controllers.append(new EnergyDevicesController(m_window));
        m_controllers.append(new LoadManagementController(m_window));
    }
    // Runs only after the whole list is complete, so no page is initialised while others are still
    // missing from it.
    for (BaseController *controller : std::as_const(m_controllers))
        controller->initialize();

    // Has to come before loadGuiSettings(), which gives this menu its style sheet.
    initContextMenu();
    m_userConfigurationController = new UserConfigurationController(m_window);

    m_saveTimer.setInterval(SAVE_DELAY);
    // Single shot, so that one change brings one save; starting it again while it runs moves the
    // save back.
    m_saveTimer.setSingleShot(true);

    connect(&m_ssdp, &SSDP::Ssdp::discovered, this, &NavigationController::onSsdpDiscovered);
    connect(&m_ssdp, &SSDP::Ssdp::timeoutExpired, this, &NavigationController::onSsdpTimeoutExpired);
    using Gadgets::NavigationContainer;
    using Gadgets::NavigationControl;
    using Gadgets::NavigationLabels;
    if (NavigationControl *control = m_navigationControl) {
        connect(control, &NavigationControl::navigationIconClicked, this,
                [this](const NavigationIcon &icon, int segment, bool generated) {
                    onNavigationIconClicked(icon, segment, generated);
                });
        connect(control, &NavigationControl::homeButtonClicked, this, &NavigationController::onHomeButtonClicked);
        connect(control, &NavigationControl::backButtonClicked, this, &NavigationController::onBackButtonClicked);
        connect(control, &NavigationControl::infoButtonClicked, this, &NavigationController::onInfoButtonClicked);
        connect(control, &Gadgets::SvgControl::elementClick, this, &NavigationController::onElementClick);
        connect(control, &NavigationControl::requestOriginalIcons, this, &NavigationController::onRequestOriginalIcons);
        connect(control, &NavigationControl::requestShortcut, this, &NavigationController::onRequestShortcut);
        // The slot writes its answer into a bool that belongs to the sender, which reads it when
        // the signal returns. A queued call would come too late and with a reference that may no
        // longer be valid.
        connect(control, &NavigationControl::requestAllowedShortcut, this,
                &NavigationController::onRequestAllowedShortcut, Qt::DirectConnection);
        connect(control, &NavigationControl::iconsReordered, this, &NavigationController::onIconsReordered);
        connect(control, &NavigationControl::commandControl1Closed, this, &NavigationController::onEditingControlClosed);
        // The labels may be missing; the wheel then works without label editing.
        if (NavigationLabels *labels = control->m_labels) {
            connect(labels, &NavigationLabels::labelEditStart, this, &NavigationController::onLabelEditStart);
            connect(labels, &NavigationLabels::labelEditEnd, this, &NavigationController::onLabelEditEnd);
            connect(labels, &NavigationLabels::labelTextScrolling, this, &NavigationController::startTimers);
        }
    }
    if (NavigationContainer *container = m_navigationContainer) {
        connect(container, &Gadgets::SvgControl::elementClick, this, &NavigationController::onElementClick);
        connect(container, &NavigationContainer::hoverMove, this, &NavigationController::onHoverMove);
        connect(container, &NavigationContainer::mousePress, this, &NavigationController::onMousePress);
        connect(container, &NavigationContainer::mouseRelease, this, &NavigationController::onMouseRelease);
        connect(container, &NavigationContainer::keyPressed, this, &NavigationController::onKeyPressed);
        connect(container, &NavigationContainer::keyReleased, this, &NavigationController::onKeyReleased);
        connect(container, &NavigationContainer::wheel, this, &NavigationController::onWheel);
    }
    connect(&m_hideLabelsTimer, &QTimer::timeout, this, &NavigationController::onHideLabelsTick);
    connect(&m_backToHomeTimer, &QTimer::timeout, this, &NavigationController::onBackToHomeTick);
    connect(&m_saveTimer, &QTimer::timeout, this, &NavigationController::saveUserConfiguration);

    // Fills m_icons and m_pageIds, which the user's settings in the next line need in order to
    // translate the saved icon order.
    loadConfiguration(Settings::devicesConfiguration());
    loadUserSettings(*Settings::userSettings());
    // The -1 as dimension marks an "old" state that never existed. loadGuiSettings() then applies
    // every value without comparing and does not start a reload of the project that was loaded
    // just above.
    const GuiProperties firstApplication(QString(), -1, 0, 30, 10, QString(),
                                         Devices::TemperatureUnitCelsius, QString());
    loadGuiSettings(*Settings::guiProperties(), firstApplication);
    settingsLoaded();
    // The icons are in the user's order by now, so the wheel is filled once with the final order.
    goHome();
    initTrayIcon();
    auto *watcher = new Utilities::CompositingManagerWatcher(this);
    m_compositingWatcher = watcher;
    connect(watcher, &Utilities::CompositingManagerWatcher::changed, this, &NavigationController::onCompositingChanged);
    // The signal tells only of later changes. If the stored setting differs from what runs at the
    // start, the change is applied by hand here.
    if (watcher->runs() != Settings::instance()->supportTransparency())
        onCompositingChanged(watcher->runs());
    // Connected only after the stored size and place have been applied, so that putting the window
    // there does not itself schedule a save.
    if (m_window) {
        connect(m_window, &BaseSceneWindow::moved, this, &NavigationController::scheduleSaveUserConfiguration);
        connect(m_window, &BaseSceneWindow::resized, this, &NavigationController::scheduleSaveUserConfiguration);
    }
    connect(m_networkManager, &NetworkReadyNotifier::updateCompleted, this,
            &NavigationController::onNetworkUpdateCompleted);
    // The notifier and the fallback timer lead to the same slot. Whichever comes second finds
    // m_discoveryStarted set and does nothing.
    if (!isNoServer()) {
        m_networkManager->updateConfigurations();
        QTimer::singleShot(NETWORK_FALLBACK_DELAY, this, &NavigationController::onNetworkUpdateCompleted);
    }
}

int NavigationController::controlledPageId() const
{
    // The home page has the id 0, the value that isHomePageCurrent() compares with.
    return 0;
}

QuorinDriver::Address::DeviceType NavigationController::defaultDeviceType() const
{
    // The home page holds pages and not devices, so there is no real type to name.
    return static_cast<QuorinDriver::Address::DeviceType>(0);
}

void NavigationController::updateUIforDevice(const Devices::BaseDevice *device)
{
    Q_UNUSED(device);
}

int NavigationController::currentPageId() const
{
    // Without a wheel the answer is 0, so the rest of the code treats that case as the home page.
    return m_navigationControl ? m_navigationControl->m_currentPageId : 0;
}

bool NavigationController::isHomePageCurrent() const
{
    return currentPageId() == 0;
}

BaseController *NavigationController::currentController() const
{
    // Looks for the page by the id that the wheel shows. The result is null on the home page and
    // for an id that no controller claims, so callers have to test it.
    const int pageId = currentPageId();
    for (BaseController *controller : m_controllers) {
        if (controller->controlledPageId() == pageId)
            return controller;
    }
    // The home page has no page controller by design: nothing to report there.
    if (pageId != 0) {
        Log::Logger(1) << "Kelvora::DeviceControl::Controllers::BaseController* "
                          "Kelvora::DeviceControl::Controllers::NavigationController::currentController()"
                       << ": no current controller found";
    }
    return nullptr;
}

Devices::WebServerDevice *NavigationController::webServerDevice(int id) const
{
    // A list from the factory may be shorter than the normal one, so the index below is checked
    // first.
    if (m_controllers.size() < 7)
        return nullptr;
    // The page is found by its place in the list, and the cast confirms it: a list with another
    // controller at index 6 gives null instead of a wrong page.
    auto *gateways = qobject_cast<WebServersController *>(m_controllers.at(6));
    if (!gateways)
        return nullptr;
    // Null when the id is unknown or belongs to a device that is not a gateway.
    return dynamic_cast<Devices::WebServerDevice *>(gateways->getDeviceById(id));
}

// ---- Fan-outs ----

void NavigationController::settingsLoaded()
{
    // Follows loadUserSettings() at the start and after a reload, when the pages have both their
    // devices and the user's choices for them.
    for (BaseController *controller : std::as_const(m_controllers))
        controller->settingsLoaded();
}

void NavigationController::aboutToQuit()
{
    // Called by onQuit() after the settings are written, so what a page drops here is still in the
    // saved file.
    for (BaseController *controller : std::as_const(m_controllers))
        controller->aboutToQuit();
}

void NavigationController::closeConfiguration()
{
    for (BaseController *controller : std::as_const(m_controllers))
        controller->closeConfiguration();
}

void NavigationController::setFavoritesTransparency(int transparency)
{
    for (BaseController *controller : std::as_const(m_controllers))
        controller->setFavoritesTransparency(transparency);
}

void NavigationController::handleFullScreenExit()
{
    for (BaseController *controller : std::as_const(m_controllers))
        controller->handleFullScreenExit();
}

void NavigationController::onFullScreen()
{
    // The window switches first, so pages that ask it for its mode in their own onFullScreen() see
    // the new one.
    if (m_window)
        m_window->setIsInFullScreenMode(!m_window->isInFullScreenMode());
    for (BaseController *controller : std::as_const(m_controllers))
        controller->onFullScreen();
}

void NavigationController::retranslateUi()
{
    // The menus are made with partly empty entries, and the same text functions fill them at
    // creation and after a change of language, so that each text is written in one place.
    BaseController::retranslateUi();
    setContextMenuTexts();
    retranslateIconsTooltips();
    setTrayContextMenuTexts();
    updateInfoTexts();
    for (BaseController *controller : std::as_const(m_controllers))
        controller->retranslateUi();
}

// ---- Routing ----

void NavigationController::onNavigationIconClicked(Gadgets::Models::NavigationIcon icon, int segmentIndex,
                                                   bool generated)
{
    // The first page that accepts the click ends the search; the pages after it never hear of it.
    for (BaseController *controller : std::as_const(m_controllers)) {
        if (controller->offerNavigationIconClicked(icon, segmentIndex, generated))
            break;
    }
    // Comes after the click because that may have changed the page: startTimers() decides by the
    // current page whether the way back home is timed.
    startTimers();
}

void NavigationController::onHomeButtonClicked()
{
    goHome();
}

void NavigationController::onBackButtonClicked()
{
    // A page may use the button for a step of its own. Only when none does is it the way to the
    // home page.
    for (BaseController *controller : std::as_const(m_controllers)) {
        if (controller->handleBackButtonClicked())
            return;
    }
    goHome();
}

void NavigationController::onInfoButtonClicked()
{
}

void NavigationController::onElementClick(Gadgets::SvgElement *const element)
{
    if (!element)
        return;
    // Element clicks of the wheel and of the container both arrive here, and elements other than
    // these two refresh buttons are ignored. The cast makes both sides of the comparison pointers
    // to the same base class.
    if ((m_navigationControl && element == static_cast<Gadgets::SvgElement *>(m_navigationControl->m_refreshButton))
        || (m_navigationContainer && element == m_navigationContainer->fullScreenRefreshButton()))
        onRefreshAll();
}

void NavigationController::onRequestOriginalIcons()
{
    for (BaseController *controller : std::as_const(m_controllers)) {
        if (controller->handleRequestOriginalIcons())
            break;
    }
    // The home page's icons are kept by this controller and not by a page, so it puts them back
    // itself.
    if (isHomePageCurrent() && m_navigationControl)
        m_navigationControl->setIcons(m_icons, true);
}

void NavigationController::onRequestShortcut(Gadgets::Models::NavigationIcon icon)
{
    // Only the controller of the page being shown is asked, since the id is compared before the
    // request is passed on.
    const int pageId = currentPageId();
    for (BaseController *controller : std::as_const(m_controllers)) {
        if (controller->controlledPageId() == pageId && controller->handleRequestShortcut(icon))
            break;
    }
}

void NavigationController::onRequestAllowedShortcut(Gadgets::Models::NavigationIcon icon, bool &isShortcutAllowed)
{
    // An icon that this controller holds itself is refused before any page is asked.
    if (indexOfIcon(icon.m_id) >= 0) {
        isShortcutAllowed = false;
        return;
    }
    const int pageId = currentPageId();
    for (BaseController *controller : std::as_const(m_controllers)) {
        if (controller->controlledPageId() == pageId) {
            // The page writes the answer. When no page matches, the bool keeps the value that the
            // sender gave it.
            controller->handleRequestAllowedShortcut(icon, isShortcutAllowed);
            return;
        }
    }
}

void NavigationController::onIconsReordered()
{
    for (BaseController *controller : std::as_const(m_controllers)) {
        if (controller->handleIconsReordered())
            break;
    }
    // Runs whether or not a page took the new order. The order of m_icons is what
    // fillUserSettings() later writes for the home page.
    BaseController::handleIconsReordered();
}

void NavigationController::onEditingControlClosed()
{
    // The counterpart of goHome(), which leaves the suffix alone while a command control is still
    // open: it is cleared here once that control closes. On other pages it stays.
    if (isHomePageCurrent() && m_window && m_window->mainControl())
        m_window->mainControl()->setElementsSuffix(QString());
}

// ---- Home page ----

void NavigationController::goHome()
{
    // Also the last step of every load, at the start and after a reload, since it is what puts the
    // new icons on the wheel.
    Gadgets::NavigationControl *control = m_navigationControl;
    if (!control)
        return;
    control->clearCommandControls();
    control->setPreserveSelection(false);
    // With a single icon a home page would offer no choice, so its page is opened instead, as if
    // the icon had been clicked. The id goes to 0 first, so the click starts from the home page as
    // usual. No icons at all takes the other branch and shows an empty wheel.
    if (m_icons.size() == 1) {
        control->setCurrentPageId(0);
        onNavigationIconClicked(m_icons.first(), 0, false);
    } else {
        control->setIcons(m_icons, false);
        if (Gadgets::NavigationLabels *labels = control->m_labels) {
            labels->setLabelsRefreshButtonsVisible(false);
            labels->setCanEditLabels(false);
        }
        control->setShowBackButton(false);
        control->clearSelectedIcon();
        control->clearCentralContent();
        control->setCurrentPageId(0);
        if (Gadgets::NavigationLabels *labels = control->m_labels)
            labels->hideAllSliders();
        // An open command control keeps its suffix; onEditingControlClosed() clears it later.
        if (!control->commandControl1() && m_window && m_window->mainControl())
            m_window->mainControl()->setElementsSuffix(QString());
        startHideLabelsTimer();
        // There is nothing to go back to from here, so only the timer that hides the labels is
        // left running.
        m_backToHomeTimer.stop();
    }
    // Comes last, so that the pages find the final page id on the wheel, also when the single page
    // was opened above.
    for (BaseController *controller : std::as_const(m_controllers))
        controller->pageChanged();
}

void NavigationController::loadNavigationIcon(const Devices::ConfigPage &page)
{
    // Adds one home icon. The function returns at the first matching row and adds nothing for a
    // type that is not in the table.
    for (const HomeIconType &type : homeIconTypes()) {
        if (type.pageType != int(page.pageType()))
            continue;
        const IconRenderer renderer(Gadgets::ThemeProvider::getRendererFor(*type.elementId), {});
        m_icons.append(NavigationIcon(renderer, page.description(), type.pageId));
        // Two kinds of id meet here: the key is the wheel's fixed page id, the value the id that
        // the project gave the page. Saved settings use the project's id. For a second page of the
        // same type the later value stays.
        m_pageIds.insert(type.pageId, page.id());
        return;
    }
}

void NavigationController::retranslateIconsTooltips()
{
    // With nothing on the wheel yet, the tooltips are left as loadNavigationIcon() set them.
    if (!m_navigationControl || m_navigationControl->m_shownIcons.isEmpty())
        return;
    const QList<Devices::ConfigPage> pages = Settings::devicesConfiguration()->pages();
    for (NavigationIcon &icon : m_icons) {
        // Finds the project's page again through m_pageIds, since the icon carries only the
        // wheel's id. An icon whose page is not found keeps its tooltip.
        const int projectPageId = m_pageIds.value(icon.m_id, 0);
        for (const Devices::ConfigPage &page : pages) {
            if (page.id() == projectPageId) {
                icon.setTooltip(page.description());
                break;
            }
        }
    }
    // On another page the wheel is left alone: goHome() passes on the changed icons later.
    if (isHomePageCurrent())
        m_navigationControl->setIcons(m_icons, true);
}

// ---- Timers, labels, keys ----

void NavigationController::setTimerSecondLength(int milliseconds)
{
    // Length of a "second" for both activity timers, which lets them run faster: with 100, a
    // timeout of 30 ends after 3000 ms. The lower limit of 1 avoids an interval of 0, with which a
    // QTimer fires on every pass of the event loop.
    m_timerSecondLength = qMax(1, milliseconds);
}

void NavigationController::startHideLabelsTimer()
{
    // The stored value is capped at MAX_TIMEOUT before it is multiplied, which keeps a damaged
    // file from asking for a huge interval. Zero or less means that the timer is not started. A
    // timer that already runs begins anew.
    const int seconds = qMin(Settings::guiProperties()->hideLabelsTimeout(), GuiProperties::MAX_TIMEOUT);
    if (seconds > 0)
        m_hideLabelsTimer.start(seconds * m_timerSecondLength);
}

void NavigationController::startBackToHomeTimer()
{
    // Follows the same rules as the labels' timeout, but with its own setting.
    const int seconds = qMin(Settings::guiProperties()->goHomepageTimeout(), GuiProperties::MAX_TIMEOUT);
    if (seconds > 0)
        m_backToHomeTimer.start(seconds * m_timerSecondLength);
}

void NavigationController::startTimers()
{
    // While a label is being edited, no activity may start the timers, or the labels would vanish
    // under the text being typed.
    if (m_isEditingLabel)
        return;
    startHideLabelsTimer();
    // With fewer than two icons goHome() would only open the same page again, so the way back is
    // not timed.
    if (!isHomePageCurrent() && m_icons.size() >= 2)
        startBackToHomeTimer();
}

void NavigationController::stopTimers()
{
    m_hideLabelsTimer.stop();
    m_backToHomeTimer.stop();
}

void NavigationController::onHideLabelsTick()
{
    // Stopping here gives one tick for each start, even though a QTimer repeats by default.
    m_hideLabelsTimer.stop();
    if (m_navigationControl)
        m_navigationControl->hideLabels();
}

void NavigationController::onBackToHomeTick()
{
    m_backToHomeTimer.stop();
    goHome();
}

void NavigationController::showLabelsIfHidden()
{
    if (!m_navigationControl)
        return;
    Gadgets::NavigationLabels *labels = m_navigationControl->m_labels;
    // Labels count as hidden in three cases: there are none, they are not visible, or they are
    // visible with an opacity of 0. Testing visibility alone would miss the last one.
    if (!labels || !labels->isVisible() || !(labels->opacity() > 0))
        m_navigationControl->showLabels();
}

void NavigationController::onHoverMove()
{
    showLabelsIfHidden();
    startTimers();
}

void NavigationController::onMousePress()
{
    // No timer runs between press and release, so a long press or a slow drag is not cut short by
    // the way back home. onMouseRelease() starts them again.
    stopTimers();
    showLabelsIfHidden();
}

void NavigationController::onMouseRelease()
{
    startTimers();
}

void NavigationController::onWheel()
{
    showLabelsIfHidden();
    startTimers();
}

void NavigationController::onKeyPressed(const QKeyEvent *event)
{
    handleKeyPress(event);
}

void NavigationController::onKeyReleased(const QKeyEvent *event)
{
    handleKeyRelease(event);
}

void NavigationController::onLabelEditStart()
{
    // The flag goes up before the timers stop, so that activity during the edit cannot start them
    // again. Keyboard handling is then switched off in this controller, the container and the
    // wheel alike, so that typed keys are not taken as commands.
    m_isEditingLabel = true;
    stopTimers();
    showLabelsIfHidden();
    m_handlesKeyboardInput = false;
    if (m_navigationContainer)
        m_navigationContainer->setHandlesKeyboardInput(false);
    if (m_navigationControl)
        m_navigationControl->setHandlesKeyboardInput(false);
}

void NavigationController::onLabelEditEnd()
{
    // Has to be cleared before startTimers(), which returns at once while it is set.
    m_isEditingLabel = false;
    startTimers();
    m_handlesKeyboardInput = true;
    if (m_navigationContainer)
        m_navigationContainer->setHandlesKeyboardInput(true);
    if (m_navigationControl)
        m_navigationControl->setHandlesKeyboardInput(true);
}

void NavigationController::handleKeyPress(const QKeyEvent *event)
{
    // False while a label is edited, so F5 or Escape typed there neither refreshes nor leaves full
    // screen.
    if (!m_handlesKeyboardInput || !event)
        return;
    // The page gets the key before the general keys below are looked at. On the home page, which
    // has no controller, the base class handles it for the home icons.
    if (BaseController *controller = currentController())
        controller->handleKeyPress(event);
    else
        BaseController::handleKeyPress(event);
    showLabelsIfHidden();
    if (event->key() == Qt::Key_F5)
        onRefreshAll();
    else if (event->key() == Qt::Key_F11)
        onFullScreen();
    else if (event->key() == Qt::Key_Escape && m_window && m_window->isInFullScreenMode())
        onFullScreen(); // Escape leaves full screen, as F11 does
    // Stands at the end because the key may have opened another page, which decides the timers
    // that run.
    startTimers();
}

void NavigationController::handleKeyRelease(const QKeyEvent *event)
{
    // Unlike the press, the release is not held back by m_handlesKeyboardInput, so a key that went
    // down before an edit began is still released here.
    if (!event)
        return;
    if (BaseController *controller = currentController())
        controller->handleKeyRelease(event);
    else
        BaseController::handleKeyRelease(event);
}

bool NavigationController::eventFilter(QObject *watched, QEvent *event)
{
    // Only watches for activity. Pointer moves start the timers here, while showing hidden labels
    // for them is left to onHoverMove() and onWheel().
    switch (event->type()) {
    case QEvent::KeyPress:
        // Every key is activity, also one that the wheel takes itself (a page turn): the
        // labels come back as they do for a pointer move.
        showLabelsIfHidden();
        startTimers();
        break;
    case QEvent::GraphicsSceneMouseMove:
    case QEvent::GraphicsSceneWheel:
    case QEvent::MouseMove:
    case QEvent::HoverMove:
    case QEvent::Wheel:
        startTimers();
        break;
    default:
        break;
    }
    // The base class returns false, so the event still reaches the object it was meant for.
    return QObject::eventFilter(watched, event);
}

// ---- Gateways and drivers ----

void NavigationController::loadConfiguration(const Devices::Configuration *configuration)
{
    // Deletes the old drivers later and not now: during a reload this can run inside a driver's
    // own readyToClose signal, by way of endClosingWait(), and that driver must outlive the call.
    clearDrivers(true);
    m_webServers.clear();
    m_icons.clear();
    m_pageIds.clear();
    m_connectionFailures.clear();
    // The order is fixed. The pages are given the drivers made here, and connections open only
    // when listeners and devices are in place, so that no early event finds an empty page.
    loadServers(configuration);
    loadPages(configuration);
    connectToServers();
    updateInfoTexts();
}

void NavigationController::updateInfoTexts()
{
    // There may be no container or no plate, and then there is nothing to write on.
    Gadgets::InfoControl *info = m_navigationContainer ? m_navigationContainer->infoControl() : nullptr;
    if (!info)
        return;
    // What runs: the project's file name, or for the active configuration (whose file name
    // is the same for every project) those words, or that there is none when the project
    // could not be loaded (the wheel is empty); and how: demo mode or simulated gateways.
    const QFileInfo project(Settings::currentProjectFilePath());
    QString title;
    // A failed load goes before the file name, which would otherwise name a project that is not
    // shown. The active configuration is recognised by comparing the files as QFileInfo does, and
    // not the spelling of the paths.
    if (Settings::hasProjectLoadFailed())
        title = tr("No configuration");
    else if (project == QFileInfo(Utilities::PathProvider::configPrjFullName()))
        title = tr("Active configuration");
    else
        title = project.completeBaseName();
    QString detail;
    // Demo mode goes first when both apply. With a normal connection the second line stays empty.
    if (Settings::instance()->isRunningDemoMode())
        detail = tr("Demo mode");
    else if (isNoServer())
        detail = tr("Simulated gateways");
    info->setTexts(title, detail);
}

void NavigationController::loadServers(const Devices::Configuration *configuration)
{
    // Makes and registers a driver for each gateway record. A null configuration counts as one
    // without gateways, which leaves the maps empty and discovery without work.
    const bool noServer = isNoServer();
    bool anyDynamic = false;
    const QList<Devices::WebServerDeviceProperties> records =
            configuration ? configuration->webServers() : QList<Devices::WebServerDeviceProperties>();
    for (const Devices::WebServerDeviceProperties &record : records) {
        m_webServers.append(record);
        OpenDriver *driver = makeDriver(record, noServer);
        // Address type 1 means that the gateway has to be found by discovery; type 0, in
        // connectToServers(), that the record holds its address. Simulated gateways need no
        // search, whatever their type.
        if (!noServer && record.networkAddress().ipAddressType() == 1)
            anyDynamic = true;
        // The map keeps one driver for an id, so a second record with the same id replaces the
        // first and the earlier driver is released. A factory may return the same driver twice; it
        // must not be deleted then.
        if (OpenDriver *earlier = m_gatewayDrivers.value(record.id(), nullptr)) {
            if (earlier != driver)
                earlier->deleteLater();
        }
        m_gatewayDrivers.insert(record.id(), driver);
        // This controller and each page listen to every driver. The casts name the listener base,
        // as the destructor does when it unregisters them.
        driver->registerListener(static_cast<QuorinDriver::QuorinListener *>(this));
        for (BaseController *controller : std::as_const(m_controllers))
            driver->registerListener(static_cast<QuorinDriver::QuorinListener *>(controller));
    }
    BaseController::setDrivers(m_gatewayDrivers);
    // Without a gateway to search for, everything counts as found, and onNetworkUpdateCompleted()
    // and discoverIfNeeded() have nothing to do.
    m_allServersFound = !anyDynamic;
}

void NavigationController::loadPages(const Devices::Configuration *configuration)
{
    const QList<Devices::ConfigPage> pages = configuration ? configuration->pages() : QList<Devices::ConfigPage>();
    for (BaseController *controller : std::as_const(m_controllers)) {
        // The devices are loaded first because their number decides about the icon: a page in the
        // project for which no device was made does not appear on the home page.
        const int made = controller->loadDevices(configuration);
        for (const Devices::ConfigPage &page : pages) {
            if (int(page.pageType()) == controller->controlledPageType() && made > 0)
                loadNavigationIcon(page);
        }
        // Given after loadDevices(), so the page already has its devices when the drivers arrive.
        controller->setDrivers(m_gatewayDrivers);
    }
}

void NavigationController::clearDrivers(bool later)
{
    // Empties the map of drivers either at once or through the event loop. Use the later form
    // wherever a driver may still be on the call stack. Signals to this controller end immediately
    // in both forms.
    for (OpenDriver *driver : std::as_const(m_gatewayDrivers)) {
        driver->disconnect(this);
        if (later)
            driver->deleteLater();
        else
            delete driver;
    }
    // Once out of the map a driver counts as gone, even if its deletion is still pending; the
    // delayed call in connectionError() relies on this.
    m_gatewayDrivers.clear();
    m_closingDrivers.clear();
}

void NavigationController::connectToServers()
{
    // Simulated gateways open no monitor connection here, so the pages ask for their states
    // directly, with the same -1 that onRefreshAll() passes.
    if (isNoServer()) {
        for (BaseController *controller : std::as_const(m_controllers))
            controller->updateStatus(-1);
        return;
    }
    for (const Devices::WebServerDeviceProperties &record : std::as_const(m_webServers)) {
        const Devices::DeviceNetworkAddress address = record.networkAddress();
        // Gateways with a searched address are left out; onSsdpDiscovered() connects them once
        // their address is known.
        if (address.ipAddressType() != 0)
            continue;
        OpenDriver *driver = m_gatewayDrivers.value(record.id(), nullptr);
        if (!driver)
            continue;
        // The address has to be set before the connection is opened.
        driver->setTcpConnection(address.ip(), address.port(), address.password());
        driver->openMonitorConnection(
                QuorinDriver::Driver::defaultReconnectsAutomatically(QuorinDriver::QuorinEnums::ConnectionTypeMonitor),
                QuorinDriver::Driver::defaultReconnectsOnResponseTimeout(QuorinDriver::QuorinEnums::ConnectionTypeMonitor));
    }
}

bool NavigationController::isDynamicGatewayMissing(const Devices::WebServerDeviceProperties &record) const
{
    // A gateway is missing when its address comes from discovery and its driver is not
    // initialised. markGatewayMissing() resets that state to make a known gateway missing again.
    // Fixed addresses never count.
    if (record.networkAddress().ipAddressType() != 1)
        return false;
    OpenDriver *driver = m_gatewayDrivers.value(record.id(), nullptr);
    return driver && !driver->isInitialized();
}

void NavigationController::discover()
{
    // Without a server nothing goes to the network, discovery included.
    if (isNoServer())
        return;
    // Set even when no gateway turns out to be missing, so that a late network report does not
    // start the first discovery again.
    m_discoveryStarted = true;
    m_lastDiscoveryTime.start();
    // One restart is enough, however many gateways are missing.
    for (const Devices::WebServerDeviceProperties &record : std::as_const(m_webServers)) {
        if (isDynamicGatewayMissing(record)) {
            // Ends a search that may still be running before a new one begins.
            m_ssdp.stop();
            m_ssdp.discover();
            return;
        }
    }
}

void NavigationController::discoverIfNeeded()
{
    // Limits how often a lookup starts: 5000 ms after the last one nothing happens. A timer that
    // has not been started, or was invalidated by markGatewayMissing(), lets the lookup begin at
    // once.
    if (m_allServersFound)
        return;
    if (m_lastDiscoveryTime.isValid() && m_lastDiscoveryTime.elapsed() <= REDISCOVERY_INTERVAL)
        return;
    discover();
}

void NavigationController::onNetworkUpdateCompleted()
{
    // Starts the first discovery only. After a reload the flag is still set, and
    // onPreviousConfigurationClosed() calls discover() itself.
    if (!m_allServersFound && !m_discoveryStarted)
        discover();
}

void NavigationController::onSsdpDiscovered(int functionCode, int univocalCode, QHostAddress deviceAddress)
{
    // Stays true only if this reply leaves no gateway missing. With A and B missing, the reply of
    // A connects A, but B sets it to false. When B replies, A is passed over if its driver is
    // initialised by then, B matches, and the search stops.
    bool allFound = true;
    for (const Devices::WebServerDeviceProperties &record : std::as_const(m_webServers)) {
        if (!isDynamicGatewayMissing(record))
            continue;
        const Devices::DeviceNetworkAddress address = record.networkAddress();
        // Both codes have to match; a reply from a gateway that is not in the project connects
        // nothing.
        if (address.fc() == functionCode && address.uc() == univocalCode) {
            // Cannot be null here, since isDynamicGatewayMissing() has already found the driver
            // under this id.
            OpenDriver *driver = m_gatewayDrivers.value(record.id());
            Log::Logger(0) << QStringLiteral("Gateway %1 (function code %2, univocal code %3) found at %4")
                                      .arg(record.id())
                                      .arg(functionCode)
                                      .arg(univocalCode)
                                      .arg(deviceAddress.toString());
            driver->setTcpConnection(deviceAddress.toString(), DISCOVERED_GATEWAY_PORT, address.password());
            driver->openMonitorConnection(
                    QuorinDriver::Driver::defaultReconnectsAutomatically(QuorinDriver::QuorinEnums::ConnectionTypeMonitor),
                    QuorinDriver::Driver::defaultReconnectsOnResponseTimeout(QuorinDriver::QuorinEnums::ConnectionTypeMonitor));
        } else {
            allFound = false;
        }
    }
    m_allServersFound = allFound;
    if (allFound)
        m_ssdp.stop();
}

void NavigationController::onSsdpTimeoutExpired()
{
    // Keeps searching, one period after another, as long as a gateway is missing. The first one
    // found missing is enough, because one search serves them all.
    for (const Devices::WebServerDeviceProperties &record : std::as_const(m_webServers)) {
        if (isDynamicGatewayMissing(record)) {
            m_ssdp.discover();
            return;
        }
    }
}

void NavigationController::authenticated(const QuorinDriver::Driver *driver, bool isMonitor)
{
    BaseController::authenticated(driver, isMonitor);
    // A successful monitor connection wipes the count, so only failures in a row add up: two
    // failures, a success and another failure give a count of 1.
    if (isMonitor)
        m_connectionFailures.remove(driver);
}

void NavigationController::connectionError(const QuorinDriver::Driver *driver, bool isMonitor,
                                           const QuorinDriver::Error &error)
{
    BaseController::connectionError(driver, isMonitor, error);
    // Only the monitor connection is counted. While quitting, a lost connection is no reason to
    // search again.
    if (!isMonitor || isNoServer() || m_isQuitting)
        return;
    for (const Devices::WebServerDeviceProperties &record : std::as_const(m_webServers)) {
        OpenDriver *gatewayDriver = m_gatewayDrivers.value(record.id(), nullptr);
        // Failures of gateways with a fixed address are not counted, since a search could not give
        // them another one.
        if (gatewayDriver != driver || record.networkAddress().ipAddressType() != 1)
            continue;
        // The map creates a missing entry with 0, so the first failure makes it 1.
        if (++m_connectionFailures[driver] < DYNAMIC_GATEWAY_FAILURES_BEFORE_REDISCOVERY)
            return;
        // The gateway's address may have changed: forget it and find the gateway again,
        // once the driver has left its own callback.
        m_connectionFailures.remove(driver);
        // Two things can happen before the delayed call runs. The driver may be deleted, which the
        // QPointer shows, or a reload may have replaced it while its deletion is still pending,
        // which the look into the map shows.
        QPointer<OpenDriver> guarded(gatewayDriver);
        QTimer::singleShot(0, this, [this, guarded] {
            if (guarded && m_gatewayDrivers.values().contains(guarded.data()))
                markGatewayMissing(guarded.data());
        });
        return;
    }
}

void NavigationController::markGatewayMissing(OpenDriver *driver)
{
    Log::Logger(1) << "Gateway connection keeps failing: its address is looked up again";
    // Both connections are closed and the driver is marked as not initialised, which makes
    // isDynamicGatewayMissing() true for it again.
    driver->closeMonitorConnection();
    driver->closeActionConnection();
    driver->setInitialized(false);
    m_allServersFound = false;
    // Lifts the 9000 ms limit for this one lookup. This and the cleared flag above have to come
    // before discoverIfNeeded(), which would otherwise return without searching.
    m_lastDiscoveryTime.invalidate();
    discoverIfNeeded();
}

// ---- Closing wait, quit and reload ----

void NavigationController::setClosingTimeout(int milliseconds)
{
    // Call it after initialize(), which sets the interval to CLOSING_TIMEOUT.
    m_closeTimer.setInterval(milliseconds);
}

void NavigationController::waitForDriversReadyToClose(const QObject *receiver, const char *slot)
{
    // Only one wait runs at a time. A further call is dropped together with its receiver, so a
    // caller that must be told has to connect itself, as onQuit() does.
    if (m_closingWaitRunning)
        return;
    // Removes the slot of an earlier wait. Without this, a quit after a reload would also run
    // onPreviousConfigurationClosed() and load the project again.
    disconnect(this, SIGNAL(driversReadyToClose()), nullptr, nullptr);
    connect(this, SIGNAL(driversReadyToClose()), receiver, slot);
    // Set before the drivers are asked, since a driver may answer from inside setIsClosing() and
    // onDriverReadyToClose() ignores answers while no wait runs.
    m_closingWaitRunning = true;
    if (m_gatewayDrivers.isEmpty()) {
        // With no drivers the receiver's slot runs within this very call, before the function
        // returns.
        endClosingWait();
        return;
    }
    // A copy, because the wait can end in the middle of the loop, and a reload then empties and
    // refills m_gatewayDrivers.
    const QList<OpenDriver *> drivers = m_gatewayDrivers.values();
    // Holds all drivers before the first one is asked. Filled one by one, it would be empty again
    // after the first quick answer, and the wait would end too early.
    m_closingDrivers = QSet<OpenDriver *>(drivers.begin(), drivers.end());
    for (OpenDriver *driver : drivers) {
        connect(driver, &QuorinDriver::Driver::readyToClose, this, &NavigationController::onDriverReadyToClose,
                Qt::UniqueConnection);
        driver->setIsClosing(true);
        if (!m_closingWaitRunning)
            return; // every driver has drained already
    }
    // The time limit is needed only if some driver has not answered by now.
    if (m_closingWaitRunning && !m_closingDrivers.isEmpty())
        m_closeTimer.start();
}

void NavigationController::onDriverReadyToClose()
{
    // The driver is known only through sender(), so this works as a slot and not as a plain call.
    auto *driver = qobject_cast<OpenDriver *>(sender());
    if (!driver || !m_closingWaitRunning)
        return;
    // With two drivers, the first answer leaves one in the set and the second ends the wait. A
    // repeated answer from the same driver changes nothing.
    m_closingDrivers.remove(driver);
    if (m_closingDrivers.isEmpty())
        endClosingWait();
}

void NavigationController::onCloseTimeout()
{
    // A tick that comes when no wait runs only stops the timer.
    if (!m_closingWaitRunning) {
        m_closeTimer.stop();
        return;
    }
    Log::Logger(1) << QStringLiteral("Closing: %1 gateway driver(s) did not drain in time").arg(m_closingDrivers.size());
    // Goes on as if all had drained, so a gateway that does not answer cannot hold up a quit or a
    // reload for good.
    endClosingWait();
}

void NavigationController::endClosingWait()
{
    // The one way out of a wait, for the last answer, the timeout and the case without drivers.
    // All state is reset before the signal goes out, because the receiver may delete the drivers
    // or begin another wait.
    m_closeTimer.stop();
    m_closingDrivers.clear();
    for (OpenDriver *driver : std::as_const(m_gatewayDrivers))
        disconnect(driver, &QuorinDriver::Driver::readyToClose, this, &NavigationController::onDriverReadyToClose);
    m_closingWaitRunning = false;
    Q_EMIT driversReadyToClose();
}

void NavigationController::onQuit()
{
    // Quit can be asked for from the context menu, the tray and elsewhere; only the first request
    // counts.
    if (m_isQuitting)
        return;
    // From here on no save is scheduled, no reload starts and no lost gateway is searched for.
    m_isQuitting = true;
    m_saveTimer.stop();
    // During a reload the pages hold no devices: what they hold was saved when it began.
    if (!Settings::isReloadInProgress())
        saveSettings();
    // Comes after the save, because saveUserConfiguration() returns without writing once it is
    // set.
    m_quitSaveDone = true;
    aboutToQuit();
    leaveTheScreen();
    if (m_closingWaitRunning) {
        // A reload's wait runs: the quit takes it over instead of being dropped.
        disconnect(this, SIGNAL(driversReadyToClose()), nullptr, nullptr);
        // The running wait ends in this slot instead of the reload's. Calling
        // waitForDriversReadyToClose() would do nothing while it runs, and the new project would
        // be loaded instead of the program ending.
        connect(this, &NavigationController::driversReadyToClose, this, &NavigationController::onDriversReadyToClose);
        return;
    }
    waitForDriversReadyToClose(this, SLOT(onDriversReadyToClose()));
}

// The quit is what the user sees at once, whatever the drivers still have to send: every
// window and the tray icon go, and a start from now on runs a gadget of its own (the
// settings it reads were written above; this one writes nothing more).
void NavigationController::leaveTheScreen()
{
    if (m_trayIcon)
        m_trayIcon->hide();
    // Covers every top-level window of the program, favorites and open dialogs included, and not
    // just the wheel.
    const QList<QWidget *> windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (window->isVisible())
            window->hide();
    }
    if (auto *application = qobject_cast<Utilities::SingleInstanceApplication *>(QCoreApplication::instance()))
        application->releaseKey();
}

void NavigationController::onCompositingChanged(bool runs)
{
    Log::Logger(0) << (runs ? "A compositing manager runs: translucent windows over the desktop"
                            : "No compositing manager: windows cut to the gadget, with a solid background");
    // The setting changes first, then the windows that are open: the wheel and the favorites.
    Settings::instance()->setSupportTransparency(runs);
    if (m_window)
        m_window->setSupportsTransparency(runs);
    for (BaseSceneWindow *window : favoriteWindows())
        window->setSupportsTransparency(runs);
}

void NavigationController::onTrayQuit()
{
    onQuit();
}

QList<BaseSceneWindow *> NavigationController::favoriteWindows() const
{
    QList<BaseSceneWindow *> windows;
    // Favorites belong to the controller whose device they show, so they are gathered from all
    // pages and from this controller's own list.
    for (BaseController *controller : m_controllers) {
        for (FavoriteWindow *favorite : controller->favorites())
            windows.append(favorite);
    }
    for (FavoriteWindow *favorite : favorites())
        windows.append(favorite);
    return windows;
}

void NavigationController::onDriversReadyToClose()
{
    // Second half of the quit: the drivers are done, and each window may now finish its own work
    // before the program ends.
    QList<BaseSceneWindow *> windows;
    if (m_window)
        windows.append(m_window);
    windows.append(favoriteWindows());
    // Complete before any window is asked, since one may report from inside prepareToDestroy().
    m_closingWindows = QSet<BaseSceneWindow *>(windows.begin(), windows.end());
    if (m_closingWindows.isEmpty()) {
        quit();
        return;
    }
    for (BaseSceneWindow *window : std::as_const(m_closingWindows))
        connect(window, &BaseSceneWindow::readyToDestroy, this, &NavigationController::onWindowReadyDestroy,
                Qt::UniqueConnection);
    // Walks the local list, because m_closingWindows shrinks while windows report during the loop.
    for (BaseSceneWindow *window : windows)
        window->prepareToDestroy();
}

void NavigationController::onWindowReadyDestroy()
{
    auto *window = qobject_cast<BaseSceneWindow *>(sender());
    // Removing fails for a window that has already reported, so quit() is not reached a second
    // time.
    if (!window || !m_closingWindows.remove(window))
        return;
    if (m_closingWindows.isEmpty())
        quit();
}

void NavigationController::quit()
{
    if (quitFunction())
        quitFunction()();
    else
        QCoreApplication::quit();
}

void NavigationController::reloadDevicesConfiguration()
{
    // Once quitting, a reload would close the favorites that the quit has just saved.
    if (m_isQuitting)
        return;
    // The carousel is hidden before its devices are closed further down.
    if (m_window && m_window->carouselController() && m_window->carouselController()->isCarouselVisible())
        m_window->carouselController()->hideCarousel();
    const bool waitRunning = m_closingWaitRunning;
    // Skipped when a reload is asked for during another one: the pages are already emptied, and
    // saving now would overwrite the user's choices with nothing.
    if (!waitRunning && !Settings::isReloadInProgress()) {
        // What the pages hold is saved once now; nothing is saved until the new project is in.
        m_saveTimer.stop();
        saveUserConfiguration();
        Settings::setReloadInProgress(true);
    }
    Settings::setNoConfigurationModeOn();
    closeConfiguration();
    Settings::setNoConfigurationModeOff();
    // If a wait already runs this call is dropped, but the request is not lost: when that wait
    // ends, its slot loads whatever project the settings name by then.
    waitForDriversReadyToClose(this, SLOT(onPreviousConfigurationClosed()));
}

void NavigationController::onPreviousConfigurationClosed()
{
    // Repeats the loading part of initialize() in the same order. The window, menus and GUI
    // settings stay as they are.
    m_saveTimer.stop();
    loadConfiguration(Settings::devicesConfiguration());
    // Called directly, since m_discoveryStarted is still set from before and the new project may
    // name other gateways.
    discover();
    loadUserSettings(*Settings::userSettings());
    settingsLoaded();
    goHome();
    // Comes last, so that changes which the loading itself causes are not saved as if the user had
    // made them.
    Settings::setReloadInProgress(false);
}

void NavigationController::setTemporaryDevicesConfiguration(QString filePath)
{
    // An empty path means that no project was asked for; what is shown stays.
    if (filePath.isEmpty())
        return;
    const QString requested = filePath;
    QString error;
    if (!Devices::Configuration::isFileValid(filePath, &error)) {
        // The gadget keeps what it shows; the user learns which file was not opened.
        StartUp::showRefusedProject(m_window, requested, error);
        return;
    }
    // The name has to be stored first, because the reload takes its project from the settings.
    Settings::guiProperties()->setTempConfigFileName(filePath);
    reloadDevicesConfiguration();
}

void NavigationController::handleStartRequest(const QStringList &arguments, const QString &workingDirectory)
{
    // A start request without a project gives an empty path here and so changes nothing.
    setTemporaryDevicesConfiguration(CommandLine::projectPathFromRequest(arguments, workingDirectory));
}

// ---- Context menu and tray ----

void NavigationController::initContextMenu()
{
    // The window is the menu's parent and deletes it, unlike the tray menu.
    m_contextMenu = new QMenu(m_window);
    m_contextMenu->setObjectName(QStringLiteral("contextMenu"));
    m_onTopAction = m_contextMenu->addAction(QString());
    m_onTopAction->setCheckable(true);
    connect(m_onTopAction, &QAction::triggered, this, &NavigationController::onSetOnTop);
    m_refreshAllAction = m_contextMenu->addAction(QString());
    connect(m_refreshAllAction, &QAction::triggered, this, &NavigationController::onRefreshAll);
    m_refreshCurrentAction = m_contextMenu->addAction(QString());
    connect(m_refreshCurrentAction, &QAction::triggered, this, &NavigationController::onRefreshCurrent);
    m_fullScreenAction = m_contextMenu->addAction(QString());
    connect(m_fullScreenAction, &QAction::triggered, this, &NavigationController::onFullScreen);
    m_contextMenu->addSeparator();
    m_hideWindowAction = m_contextMenu->addAction(tr("Hide main window"));
    connect(m_hideWindowAction, &QAction::triggered, this, &NavigationController::onClose);
    m_contextQuitAction = m_contextMenu->addAction(QString());
    connect(m_contextQuitAction, &QAction::triggered, this, &NavigationController::onQuit);
    setContextMenuTexts();
    // The timers rest while the menu is open, so the wheel does not go home and change the icon
    // that the menu was opened for.
    connect(m_contextMenu, &QMenu::aboutToHide, this, &NavigationController::startTimers);
    connect(m_contextMenu, &QMenu::aboutToShow, this, &NavigationController::stopTimers);
}

void NavigationController::setContextMenuTexts()
{
    // Each entry is tested, so the function may run before the menu exists.
    if (m_onTopAction)
        m_onTopAction->setText(tr("Always on top"));
    if (m_refreshAllAction)
        m_refreshAllAction->setText(tr("Refresh all items"));
    if (m_refreshCurrentAction)
        m_refreshCurrentAction->setText(tr("Refresh current item"));
    if (m_fullScreenAction) {
        const bool fullScreen = m_navigationContainer && m_navigationContainer->isInFullScreenMode();
        m_fullScreenAction->setText(fullScreen ? tr("Exit full screen mode") : tr("Full screen mode"));
    }
    if (m_hideWindowAction)
        m_hideWindowAction->setText(tr("Hide main window"));
    if (m_contextQuitAction)
        m_contextQuitAction->setText(tr("Quit application"));
}

void NavigationController::onContextMenuRequest(const QPoint &position)
{
    if (!m_navigationControl || !m_contextMenu)
        return;
    // While the wheel turns, the icon under the pointer is not settled.
    if (m_navigationControl->isMoving())
        return;
    // Kept for onRefreshCurrent(), which runs after the menu has closed. An id of 0 means that no
    // icon was hit.
    m_contextMenuIcon = m_navigationControl->iconAtPosition(position);
    BaseController *controller = currentController();
    bool refreshVisible = false;
    if (m_contextMenuIcon.m_id != 0 && controller) {
        if (Devices::BaseDevice *device = controller->getDeviceById(m_contextMenuIcon.m_id))
            refreshVisible = device->supportsRefresh();
    }
    // First both entries follow the device under the pointer, then "all" is shown in addition on
    // the home page or for a page that can refresh. On the home page that leaves "all" visible and
    // "current" hidden.
    m_refreshAllAction->setVisible(refreshVisible);
    m_refreshCurrentAction->setVisible(refreshVisible);
    if (isHomePageCurrent() || (controller && controller->supportsRefresh()))
        m_refreshAllAction->setVisible(true);
    m_onTopAction->setChecked(m_window && WidgetUtilities::isWidgetOnTop(m_window));
    m_navigationControl->setSelectedIcon(m_contextMenuIcon, false);
    // Written again at each opening, since the full screen entry depends on the present mode.
    setContextMenuTexts();
    execContextMenu(m_contextMenu, m_window ? m_window->mapToGlobal(position) : position);
}

void NavigationController::initTrayIcon()
{
    // Without a system tray nothing is made and the tray pointers stay null, which is why they are
    // tested elsewhere.
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        return;
    if (!m_trayIcon) {
        m_trayIcon = new QSystemTrayIcon(QIcon(QStringLiteral(":/Images/DeviceControl.png")), this);
        connect(m_trayIcon, &QSystemTrayIcon::activated, this, &NavigationController::onTrayActivated);
    }
    // The icon is made once, the menu anew at every call. QSystemTrayIcon does not take ownership
    // of its menu, so the old one is deleted here and the last one in the destructor.
    delete m_trayMenu;
    m_trayMenu = new QMenu;
    connect(m_trayMenu, &QMenu::aboutToShow, this, &NavigationController::onTrayAboutToShow);
    m_trayApplicationAction = m_trayMenu->addAction(QCoreApplication::applicationName());
    connect(m_trayApplicationAction, &QAction::triggered, this, &NavigationController::onTrayActivate);
    m_trayMenu->addSeparator();
    m_trayShowHideAction = m_trayMenu->addAction(QString());
    connect(m_trayShowHideAction, &QAction::triggered, this, &NavigationController::onTrayShowMain);
    m_trayLaunchAtStartupAction = m_trayMenu->addAction(QString());
    m_trayLaunchAtStartupAction->setCheckable(true);
    connect(m_trayLaunchAtStartupAction, &QAction::triggered, this, &NavigationController::onTrayLaunchAtStartup);
    m_trayCheckForUpdateAction = m_trayMenu->addAction(QString());
    connect(m_trayCheckForUpdateAction, &QAction::triggered, this, &NavigationController::onTrayCheckForUpdate);
    m_trayMenu->addSeparator();
    m_trayQuitAction = m_trayMenu->addAction(QString());
    connect(m_trayQuitAction, &QAction::triggered, this, &NavigationController::onTrayQuit);
    setTrayContextMenuTexts();
    m_trayIcon->setContextMenu(m_trayMenu);
    m_trayIcon->setToolTip(Utilities::Globals::deviceControlAppName());
    m_trayIcon->setVisible(true);
}

void NavigationController::setTrayContextMenuTexts()
{
    if (m_trayShowHideAction)
        m_trayShowHideAction->setText(tr("Show/Hide main window"));
    if (m_trayLaunchAtStartupAction)
        m_trayLaunchAtStartupAction->setText(tr("Launch at startup"));
    if (m_trayCheckForUpdateAction)
        m_trayCheckForUpdateAction->setText(tr("Check for update..."));
    if (m_trayQuitAction)
        m_trayQuitAction->setText(tr("Quit application"));
}

void NavigationController::onTrayActivated(QSystemTrayIcon::ActivationReason reason)
{
    // The right button opens the tray menu (before this signal comes): the gadget comes
    // when one of its entries asks for it. Shown and activated now, it would close the
    // menu at once over a hidden wheel, and bring a wheel that "Show/Hide main window"
    // would then hide again.
    if (reason == QSystemTrayIcon::Context)
        return;
    // On another desktop or put away by "show desktop", the gadget comes to the user.
    if (m_window)
        m_window->bringToDesktopInView();
    // A favorite that comes back from another desktop is activated only once it is on the
    // screen (Qt waits for the map): it would take the keyboard from the wheel.
    for (BaseSceneWindow *window : favoriteWindows()) {
        window->raise();
        if (window->isInView())
            window->activateWindow();
    }
    // Comes after the favorites, so that the wheel ends up on top and with the keyboard.
    if (m_window) {
        m_window->setVisible(true);
        m_window->raise();
        m_window->activateWindow();
    }
}

void NavigationController::onTrayActivate()
{
    if (m_window)
        m_window->bringToDesktopInView();
    // The favorites are raised before the wheel for the same reason as in onTrayActivated().
    for (BaseSceneWindow *window : favoriteWindows())
        WidgetUtilities::moveToTop(window, false, true);
    if (m_window) {
        WidgetUtilities::moveToTop(m_window, false, true);
        m_window->activateWindow();
    }
}

void NavigationController::onTrayShowMain()
{
    if (!m_window)
        return;
    // A wheel the user cannot see (on another desktop, behind "show desktop") is shown to
    // him, not hidden.
    if (m_window->isVisible() && m_window->isInView()) {
        m_window->setVisible(false);
        return;
    }
    m_window->bringToDesktopInView();
    m_window->showTo();
    m_window->raise();
    m_window->activateWindow();
}

void NavigationController::onTrayLaunchAtStartup()
{
    // Turns round the state that is stored at this moment and not the entry's check mark, which is
    // only a display.
    Application::setRunAtStartup(!Application::runAtStartup());
}

void NavigationController::onTrayCheckForUpdate()
{
    // What the updater shows opens above a gadget kept on top.
    Utilities::GeneralUtilities::setUpdaterAboveOtherWindows(m_window && WidgetUtilities::isWidgetOnTop(m_window));
    Utilities::GeneralUtilities::startUpdater(QStringList());
}

void NavigationController::onTrayAboutToShow()
{
    setTrayContextMenuTexts();
    // Read afresh at each opening, because the start entry can also be changed outside the gadget.
    if (m_trayLaunchAtStartupAction)
        m_trayLaunchAtStartupAction->setChecked(Application::runAtStartup());
}

// ---- Commands ----

void NavigationController::onRefreshAll()
{
    // On the home page every page is refreshed, elsewhere only the one shown. The -1 stands in
    // place of a device id.
    if (isHomePageCurrent()) {
        for (BaseController *controller : std::as_const(m_controllers))
            controller->updateStatus(-1);
        return;
    }
    if (BaseController *controller = currentController())
        controller->updateStatus(-1);
}

void NavigationController::onRefreshCurrent()
{
    BaseController *controller = currentController();
    // Needs a page controller and an icon that was under the pointer when the menu opened. The
    // device is looked up again by its id, so one that is gone by now is passed over.
    if (!controller || m_contextMenuIcon.m_id == 0)
        return;
    if (Devices::BaseDevice *device = controller->getDeviceById(m_contextMenuIcon.m_id))
        controller->updateDeviceStatus(device);
}

void NavigationController::onClose()
{
    if (m_window)
        m_window->close();
}

void NavigationController::onSetOnTop()
{
    if (!m_window)
        return;
    // Reads the state from the window itself and reverses it. The change is then saved without the
    // usual delay.
    WidgetUtilities::setWindgetOnTop(m_window, !WidgetUtilities::isWidgetOnTop(m_window));
    m_window->showTo();
    saveSettings();
}

// ---- User settings ----

void NavigationController::scheduleSaveUserConfiguration()
{
    if (Settings::areSavesSuspended() || m_isQuitting)
        return;
    // Starts the delay again if it already runs: moves at 0, 500 and 1000 ms lead to one save at
    // about 3000 ms.
    m_saveTimer.start();
}

void NavigationController::saveUserConfiguration()
{
    // A direct call also settles a save that was still pending, so the same state is not written
    // twice.
    m_saveTimer.stop();
    if (Settings::areSavesSuspended() || m_quitSaveDone)
        return;
    Devices::UserDeviceSettings *settings = Settings::userSettings();
    // Emptied and filled anew, so entries for devices and favorites that no longer exist do not
    // remain.
    settings->clear();
    fillUserSettings(*settings);
    GuiProperties *gui = Settings::guiProperties();
    // In full screen the window's place is not the gadget's own: the normal one stays.
    if (m_window && !m_window->isInFullScreenMode() && m_window->wrapper()) {
        // Scene to screen is a whole-pixel shift; the item's place may be fractional.
        QPointF global = QPointF(m_window->mapSceneToGlobal(QPointF(0, 0))) + m_window->wrapper()->position();
        // Shown smaller than its size (made to fit its screen), the gadget is stored where
        // it stands at its size about the same centre: the next start makes it smaller
        // about that centre again, and shows it where it was.
        const double size = m_window->minScale()
                + (m_window->maxScale() - m_window->minScale()) * gui->dimension() / 100.0;
        // Keeps the centre in place. Shown at 0.8 instead of 1.0 with a hot spot of (200, 200),
        // the corner moves by 200 * (0.8 - 1.0) = -40 both ways. The centre was 160 from the old
        // corner and is 200 from the new one, the same point. At full size the shift is 0.
        global += m_window->hotSpot() * (m_window->currentScale() - size);
        gui->setPosition(QPoint(roundHalfAwayFromZero(global.x()), roundHalfAwayFromZero(global.y())));
    }
    if (m_window)
        gui->setAlwaysOnTop(WidgetUtilities::isWidgetOnTop(m_window));
    Settings::saveUserConfiguration();
}

void NavigationController::fillUserSettings(Devices::UserDeviceSettings &settings)
{
    const int noSubId = Utilities::ItemKey::INVALID_SUB_ID;
    QList<int> homeOrder;
    // The order is written with the project's page ids and not the wheel's; loadUserSettings()
    // turns them back. Key 0 stands for the home page.
    for (const NavigationIcon &icon : std::as_const(m_icons))
        homeOrder.append(m_pageIds.value(icon.m_id, 0));
    settings.setPageItemsOrder(0, homeOrder, noSubId);
    for (BaseController *controller : std::as_const(m_controllers)) {
        const int key = m_pageIds.value(controller->controlledPageId(), 0);
        const QList<Devices::BaseDevice *> ordered = controller->orderedDevices();
        // A page without devices writes no order at all instead of an empty one.
        if (!ordered.isEmpty()) {
            QList<int> order;
            for (const Devices::BaseDevice *device : ordered)
                order.append(device->properties() ? device->properties()->id() : 0);
            settings.setPageItemsOrder(key, order, noSubId);
        }
        for (Devices::BaseDevice *device : controller->devices()) {
            // Only names that the user has given are stored; a device without one keeps following
            // the project.
            if (!device->customName().isEmpty() && device->properties())
                settings.setItemName(device->properties()->id(), device->customName(), noSubId);
            controller->fillSettingsForDevice(settings, key, device);
        }
        for (FavoriteWindow *favorite : controller->favorites())
            settings.addFavorite(controller->getFavoriteSettings(favorite));
    }
}

void NavigationController::loadUserSettings(const Devices::UserDeviceSettings &settings)
{
    QList<int> order;
    for (int projectPageId : settings.pageItemsOrder(0, Utilities::ItemKey::INVALID_SUB_ID)) {
        int navigationPageId = 0;
        bool found = false;
        // Looks up m_pageIds backwards, from the project's id to the wheel's. With 3 -> 12 and 5
        // -> 15, a saved order of 15, 12 becomes 5, 3. If several wheel pages had the same project
        // id, the smallest would win, and an id that is no longer in the project gives 0.
        for (auto it = m_pageIds.constBegin(); it != m_pageIds.constEnd(); ++it) {
            if (it.value() == projectPageId && (!found || it.key() < navigationPageId)) {
                navigationPageId = it.key();
                found = true;
            }
        }
        order.append(navigationPageId);
    }
    reorderIcons(order);
    // Each page gets its settings under the project's page id, the key that fillUserSettings()
    // wrote them with.
    for (BaseController *controller : std::as_const(m_controllers))
        controller->loadUserSettings(settings, m_pageIds.value(controller->controlledPageId(), 0));
}

void NavigationController::applyTheme()
{
    // The theme file is switched first; everything below draws its pictures again from the new
    // one.
    Gadgets::ThemeProvider::setThemeFile(Settings::guiProperties()->skin());
    if (m_window)
        m_window->themeChanged();
    if (m_navigationContainer) {
        m_navigationContainer->updateCache();
        m_navigationContainer->update();
    }
    for (BaseController *controller : std::as_const(m_controllers))
        controller->updateControlsCache();
}

void NavigationController::loadGuiSettings(const GuiProperties &current, const GuiProperties &old)
{
    // A negative dimension cannot come from a real setting, so it marks the first application, as
    // initialize() does with -1. Every value is then applied; otherwise only those that differ
    // from the old ones.
    const bool first = old.dimension() < 0;
    // Values from the per-user file are taken within their ranges: a damaged file must
    // not ask for a gadget thousands of times its size.
    const int dimension = qBound(0, current.dimension(), MAX_PERCENT);
    const int transparency = qBound(0, current.transparency(), MAX_PERCENT);
    if (m_window) {
        if (first || current.dimension() != old.dimension())
            m_window->setScale(dimension, false);
        if (first || current.position() != old.position())
            m_window->moveOnScreen(current.position());
        if (first || current.alwaysOnTop() != old.alwaysOnTop())
            WidgetUtilities::setWindgetOnTop(m_window, current.alwaysOnTop());
    }
    // Favorites follow the same transparency as the wheel, and they get it even without a main
    // window.
    if (first || current.transparency() != old.transparency()) {
        if (m_window)
            m_window->setTransparency(transparency);
        setFavoritesTransparency(transparency);
    }
    if (m_window && (first || current.language() != old.language()))
        m_window->updateTranslators(current.language());
    if (first || current.skin() != old.skin())
        applyTheme();
    bool ok = false;
    // Read at every call, whether or not the skin changed. If the file cannot be read, the menu
    // keeps the style it has.
    const QString styleSheet = Gadgets::ThemeProvider::fileContentsToString(Gadgets::ThemeProvider::STYLE_SHEET_FILE, &ok);
    if (ok && m_contextMenu)
        m_contextMenu->setStyleSheet(styleSheet);
    // Left to the end, after the other settings are applied. It is skipped the first time, when
    // initialize() has just loaded the project.
    if (!first && current.currentFileName() != old.currentFileName())
        reloadDevicesConfiguration();
}

void NavigationController::settingsChanged(const GuiProperties &old)
{
    // The settings already hold the new values at this point; the argument carries the previous
    // ones for comparison.
    loadGuiSettings(*Settings::guiProperties(), old);
    for (BaseController *controller : std::as_const(m_controllers))
        controller->settingsChanged(old);
    // Saves directly instead of after the delay. If the project's name changed, the reload begun
    // above has already made its own save.
    saveUserConfiguration();
}

} // namespace Controllers
} // namespace DeviceControl
} // namespace Kelvora
