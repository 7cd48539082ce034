/*
 * Ties one page of the wheel to its devices, icons, favorite windows and drivers, with default
 * hooks for what differs between pages. Changes are stored in m_icons first; updateUI() then draws
 * a copy on the wheel, if the page is shown, and on the matching favorites. Input runs the other
 * way: signals are checked against the current page or traced back to a favorite before a handler
 * gets them. Incoming WHERE texts lead to devices through a cached hash. initialize() must run
 * before signals arrive, and setDrivers() before a server can be found.
 */
#include "gadget/shell/BaseController.h"

#include "gadget/shell/FavoriteWindow.h"
#include "gadget/shell/MessageBoxes.h"
#include "gadget/shell/NavigationWindow.h"
#include "gadget/shell/NavigationWindowController.h"
#include "gadget/shell/CarouselController.h"
#include "gadget/shell/Settings.h"

#include "devices/BaseDevice.h"
#include "devices/BaseDeviceProperties.h"
#include "devices/DeviceAddress.h"
#include "devices/GuiProperties.h"
#include "driver/Driver.h"
#include "driver/Error.h"
#include "driver/OpenDriver.h"
#include "gadgets/CommandControl.h"
#include "gadgets/FavoriteControl.h"
#include "gadgets/Models/NavigationIcon.h"
#include "gadgets/NavigationContainer.h"
#include "gadgets/NavigationControl.h"
#include "gadgets/NavigationLabels.h"
#include "gadgets/RendererContainer.h"
#include "gadgets/ThemeProvider.h"
#include "gadgets/Utilities/BaseQMLWrapper.h"
#include "gadgets/Utilities/IconRenderer.h"
#include "log/Logger.h"
#include "utilities/InitSettings.h"
#include "utilities/ItemKey.h"
#include "utilities/KeyboardHandBack.h"
#include "utilities/WidgetUtilities.h"
#include "utilities/X11/X11WindowUtilities.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMenu>
#include <QMetaObject>

#include <cmath>

namespace Kelvora {
namespace DeviceControl {
namespace Controllers {

using Devices::BaseDevice;
using Devices::DeviceAddress;
using Gadgets::ThemeProvider;
using QuorinDriver::Address;
using QuorinDriver::QuorinEnums;

namespace {

bool isMultiAddress(const DeviceAddress &address)
{
    // These three area ids make an address stand for a group, for everything or for a whole area
    // instead of one point, as getAddressText() spells out.
    return address.m_areaId == DeviceAddress::ADDRESS_GR ||
            address.m_areaId == DeviceAddress::ADDRESS_GEN ||
            address.m_areaId == DeviceAddress::ADDRESS_AMB;
}

// The second form of a sound source's WHERE text lacks the leading "5#" of the first.
QString withoutSoundSourcePrefix(const QString &where)
{
    // Only a leading "5#" is cut: "5#2#1" gives "2#1", while "2#1" comes back unchanged.
    // incomingWhereIndex() relies on that to see that there is no second form.
    static const QString prefix = QStringLiteral("5#");
    return where.startsWith(prefix) ? where.mid(prefix.size()) : where;
}

} // namespace

// The wheel is looked up once, here. Without a window or its container it is null; isCurrentPage()
// is then false and the key handlers return at once.
BaseController::BaseController(NavigationWindow *window)
    : QObject(nullptr)
    , m_navigationControl(window && window->navigationContainer()
                                  ? window->navigationContainer()->navigationControl()
                                  : nullptr)
    , m_window(window)
    , m_favoriteContextMenu(nullptr)
    , m_contextMenuDeviceId(-1)
    , m_alwaysOnTopAction(nullptr)
    , m_refreshAction(nullptr)
    , m_showMainWindowAction(nullptr)
    , m_removeFavoriteAction(nullptr)
    , m_quitAction(nullptr)
    , m_closingConfiguration(false)
{ }

BaseController::~BaseController()
{
    // The menu has no parent that would delete it, so it goes here by hand. delete accepts the
    // null that is left when initialize() never ran.
    clearDevices();
    delete m_favoriteContextMenu;
}

int BaseController::roundHalfUp(double value)
{
    // Halves go up, towards plus infinity: 2.5 gives 3, and -2.5 gives -2 because floor(-2.0) is
    // -2. Screen positions can be negative, and this way they round in the same direction on both
    // sides of zero.
    return int(std::floor(value + 0.5));
}

int BaseController::roundHalfAwayFromZero(double value)
{
    // Halves go away from zero: 2.5 gives 3 and -2.5 gives -3. The result differs from
    // roundHalfUp() only for negative halves.
    return int(std::round(value));
}

// ---- Hooks ----

void BaseController::initialize()
{
    // To be called once. The menu guards itself against a second call, but the connections below
    // do not, and each relay would then run twice per signal.
    initFavoriteContextMenu();
    if (m_navigationControl && m_navigationControl->m_labels) {
        connect(m_navigationControl->m_labels, &Gadgets::NavigationLabels::labelRefreshClicked, this,
                &BaseController::onLabelRefreshClicked);
        connect(m_navigationControl->m_labels, &Gadgets::NavigationLabels::labelTextChanged, this,
                &BaseController::onLabelTextChanged);
    }
    if (m_window && m_window->carouselController()) {
        connect(m_window->carouselController(), &CarouselController::carouselIndexChanged, this,
                &BaseController::onCarouselIndexChanged);
        connect(m_window->carouselController(), &CarouselController::carouselMovementEnded, this,
                &BaseController::onCarouselMovementEnded);
    }
}

int BaseController::controlledPageId() const
{
    return -1;
}

int BaseController::controlledPageType() const
{
    return 0;
}

int BaseController::loadDevices(const Devices::Configuration *)
{
    return 0;
}

bool BaseController::handleNavigationIconClicked(const NavigationIcon &, int, bool)
{
    return false;
}

bool BaseController::handleRequestOriginalIcons()
{
    if (!isCurrentPage())
        return false;
    // The favorite mark is put on a copy for the wheel, so m_icons itself stays as it is.
    m_navigationControl->setIcons(updateIconsWithFavorites(m_icons), true);
    return true;
}

bool BaseController::handleRequestShortcut(const NavigationIcon &icon)
{
    const int deviceId = getDeviceIdFromUniquieId(icon.m_id);
    const int subDeviceId = getSubDeviceIdFromUniquieId(icon.m_id);
    // The result is true only when a favorite was made. A device that cannot have one is refused
    // silently; a second favorite for the same device and sub-device is refused with a message.
    if (!canAddFavoriteFor(deviceId, subDeviceId))
        return false;
    if (favoriteOf(deviceId, subDeviceId)) {
        MessageBoxes::showOk(MessageBoxes::Information, m_window, QCoreApplication::applicationName(),
                             tr("There is already a favorite item for this device"));
        return false;
    }
    addFavorite(deviceId, subDeviceId);
    return true;
}

bool BaseController::handleBackButtonClicked()
{
    return false;
}

void BaseController::handleRequestAllowedShortcut(const NavigationIcon &icon, bool &allowed)
{
    // Only the device is checked here, not whether it already has a favorite. That case is allowed
    // through, so that handleRequestShortcut() can explain it to the user.
    allowed = canAddFavoriteFor(getDeviceIdFromUniquieId(icon.m_id),
                                getSubDeviceIdFromUniquieId(icon.m_id));
}

bool BaseController::handleIconsReordered()
{
    if (!isCurrentPage())
        return false;
    // Each icon shown is moved to the next place at the front, and icons not shown keep their
    // order behind. With icons 1, 2, 3, 4 and 4, 2 shown, the first move gives 4, 1, 2, 3 and the
    // second 4, 2, 1, 3.
    int front = 0;
    for (const NavigationIcon &shown : m_navigationControl->m_shownIcons) {
        const int index = indexOfIcon(shown.m_id);
        if (index < 0)
            continue;
        m_icons.move(index, front);
        ++front;
    }
    saveSettings();
    return true;
}

void BaseController::handleFavoriteElementClick(FavoriteWindow *window, Gadgets::SvgElement *element)
{
    if (!window || !window->m_favoriteControl || !element)
        return;
    if (element == window->m_favoriteControl->m_closeElement) {
        // The clean-up is not done here: it follows in handleFavoriteClose(), which is reached
        // through the window's closing signal.
        window->close();
    } else if (element == window->m_favoriteControl->m_refreshElement) {
        if (BaseDevice *device = getDeviceById(window->m_deviceId))
            updateDeviceStatus(device);
    }
}

void BaseController::handleFavoriteElementPress(FavoriteWindow *, Gadgets::SvgElement *) { }

void BaseController::handleFavoriteElementRelease(FavoriteWindow *, Gadgets::SvgElement *) { }

void BaseController::handleFavoriteSliderChanged(FavoriteWindow *) { }

void BaseController::handleFullScreenExit() { }

void BaseController::updateStatus(int serverId)
{
    // A page may drop its devices from inside a status request: walk a copy.
    const QList<BaseDevice *> devices = m_devices;
    for (BaseDevice *device : devices) {
        // A negative id stands for every server. Devices without a status are passed over, since
        // there is nothing to ask them for.
        if ((serverId < 0 || serverId == device->m_serverId) && device->hasStatus())
            updateDeviceStatus(device);
    }
}

void BaseController::pageChanged() { }

void BaseController::settingsChanged(const Devices::GuiProperties &) { }

void BaseController::settingsLoaded() { }

void BaseController::updateDeviceStatus(BaseDevice *)
{
    // The base class knows no request that suits a particular device, so it leaves the work to the
    // navigation controller, which is asked by method name.
    askNavigationController("discoverIfNeeded");
}

void BaseController::updateControlsCache()
{
    for (FavoriteWindow *window : m_favorites) {
        window->themeChanged();
        if (window->m_favoriteControl)
            window->m_favoriteControl->updateCache();
        window->update();
    }
    bool ok = false;
    const QString styleSheet = ThemeProvider::fileContentsToString(QStringLiteral("mainUI.qss"), &ok);
    // If the style sheet cannot be read, the menu keeps the one it has.
    if (ok && m_favoriteContextMenu)
        m_favoriteContextMenu->setStyleSheet(styleSheet);
}

bool BaseController::supportsRefresh() const
{
    for (const BaseDevice *device : m_devices) {
        if (device->supportsRefresh())
            return true;
    }
    return false;
}

void BaseController::setFavoritesTransparency(int transparency)
{
    for (FavoriteWindow *window : m_favorites)
        window->setTransparency(transparency);
}

void BaseController::retranslateUi()
{
    setFavoriteContextMenuTexts();
}

void BaseController::fillSettingsForDevice(Devices::UserDeviceSettings &, int, const BaseDevice *) { }

void BaseController::loadSettingsForDevice(const Devices::UserDeviceSettings &, int, BaseDevice *) { }

void BaseController::aboutToQuit() { }

void BaseController::closeConfiguration()
{
    // Released in bulk before another project is loaded: nothing is saved per window.
    m_closingConfiguration = true;
    // A copy is walked because close() can lead to handleFavoriteClose(), which takes the window
    // out of m_favorites while the loop is still running.
    const QList<FavoriteWindow *> windows = m_favorites;
    for (FavoriteWindow *window : windows) {
        window->close();
        window->destroyLater();
    }
    m_favorites.clear();
    // The flag may fall only after the last window has been closed: handleFavoriteClose() reads it
    // to leave out the save and the keyboard hand-over.
    m_closingConfiguration = false;
}

void BaseController::setDrivers(const DriversMap &drivers)
{
    // The map leads from server id to driver. The drivers are borrowed: they are looked up and
    // compared here, and clearDevices() and the destructor leave them alone.
    m_drivers = drivers;
}

Devices::UserDeviceSettings::Favorite BaseController::getFavoriteSettings(FavoriteWindow *window) const
{
    // What is saved is the screen position of the wrapper's origin, not the corner of the window.
    // Without a wrapper the scene's own origin is used.
    QPointF scenePosition;
    if (window->wrapper())
        scenePosition = window->wrapper()->mapToScene(QPointF(0, 0));
    // Rounding comes before the mapping, so a scene position of 10.5 is handed on as 11 and one of
    // -10.5 as -10.
    const QPointF rounded(roundHalfUp(scenePosition.x()), roundHalfUp(scenePosition.y()));
    const QPoint global = window->mapSceneToGlobal(rounded);
    return Devices::UserDeviceSettings::Favorite(window->m_deviceId, window->m_subDeviceId,
                                                 controlledPageType(), global.x(), global.y(),
                                                 double(window->scalePercent()),
                                                 Utilities::WidgetUtilities::isWidgetOnTop(window), 1.0);
}

void BaseController::handleKeyPress(const QKeyEvent *event)
{
    if (!event || !m_navigationControl)
        return;
    Gadgets::NavigationControl *wheel = m_navigationControl;
    Gadgets::CommandControl *first = wheel->commandControl1();
    Gadgets::CommandControl *second = wheel->commandControl2();
    Gadgets::NavigationLabels *labels = wheel->m_labels;
    int key = event->key();
    // Shift+Tab can arrive as Key_Tab with the Shift modifier as well as Key_Backtab. Both are
    // brought to one key, or the first form would go forward with plain Tab.
    if (key == Qt::Key_Tab && (event->modifiers() & Qt::ShiftModifier))
        key = Qt::Key_Backtab;
    switch (key) {
    // Tab goes on to the next of the wheel's controls (the next command button, else the
    // next icon) and Shift+Tab back, as Right and Left do.
    case Qt::Key_Backtab:
    case Qt::Key_Left:
        // The second command control gets the key before the first, and the icons turn only when
        // neither is there. The other keys for moving and pressing keep the same order.
        if (second)
            second->selectPreviousButton();
        else if (first)
            first->selectPreviousButton();
        else
            wheel->goAndRotatePrevious();
        break;
    case Qt::Key_Tab:
    case Qt::Key_Right:
        if (second)
            second->selectNextButton();
        else if (first)
            first->selectNextButton();
        else
            wheel->goAndRotateNext();
        break;
    case Qt::Key_Down:
        // A held key repeats this step and moves the slider further each time. The value is
        // applied only once the key is let go, in handleKeyRelease().
        if (labels && labels->isVisible())
            labels->moveSliderDown(wheel->selectedSegmentIndex());
        break;
    case Qt::Key_Up:
        if (labels && labels->isVisible())
            labels->moveSliderUp(wheel->selectedSegmentIndex());
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (second) {
            // A held Enter sends more presses. Only the first counts, so that one press is matched
            // by the one releaseSelectedButton() in handleKeyRelease().
            if (!event->isAutoRepeat())
                second->pressSelectedButton();
        } else if (first) {
            if (!event->isAutoRepeat())
                first->pressSelectedButton();
        } else if (wheel->hasSelectedIcon()) {
            const int index = wheel->selectedIconIndex();
            // QList::at() accepts only an index inside the list, so the selection is checked
            // against the icons shown now.
            if (index >= 0 && index < wheel->m_shownIcons.size())
                wheel->notifyNavigationIconClicked(wheel->m_shownIcons.at(index),
                                                   wheel->selectedSegmentIndex(), false);
        }
        break;
    case Qt::Key_Backspace:
        // Each press goes back one layer, innermost first: the second command control, then the
        // first, then the page's back button. With none of these left, it counts as the home
        // button.
        if (wheel->m_commandControl2)
            wheel->closeCommandControl2();
        else if (wheel->m_commandControl1)
            wheel->clearCommandControls();
        else if (wheel->showBackButton())
            wheel->notifyBackButtonClicked();
        else
            wheel->notifyHomeButtonClicked();
        break;
    default:
        break;
    }
}

void BaseController::handleKeyRelease(const QKeyEvent *event)
{
    if (!event || !m_navigationControl)
        return;
    Gadgets::NavigationControl *wheel = m_navigationControl;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Auto-repeat can also send releases while the key is still down. Dropping them keeps the
        // button pressed until the key is really let go.
        if (event->isAutoRepeat())
            break;
        if (Gadgets::CommandControl *second = wheel->commandControl2())
            second->releaseSelectedButton();
        else if (Gadgets::CommandControl *first = wheel->commandControl1())
            first->releaseSelectedButton();
        break;
    case Qt::Key_Down:
    case Qt::Key_Up:
        // However many steps a held key made, the value is applied once, at the real release. A
        // hidden label has no slider that handleKeyPress() could have moved, so it is left alone.
        if (wheel->m_labels && wheel->m_labels->isVisible() && !event->isAutoRepeat())
            wheel->m_labels->applyCurrentValue(wheel->selectedSegmentIndex());
        break;
    default:
        break;
    }
}

void BaseController::onFullScreen() { }

void BaseController::setDeviceIconName(int deviceId, int, const QString &name)
{
    const int index = indexOfIcon(deviceId);
    if (index < 0)
        return;
    // The name goes to the tooltip and not to the text, because setIconText() may have put a value
    // such as a reading in the text's place.
    m_icons[index].setTooltip(name);
    updateUI(m_icons.at(index));
}

Gadgets::RendererContainer *BaseController::favoriteIconRenderer() const
{
    return nullptr;
}

void BaseController::initializeFavorite(FavoriteWindow *) { }

void BaseController::handleTextChanged(int deviceId, int subDeviceId, const QString &text, bool &accepted)
{
    // A name with nothing left after cleaning is refused. For an unknown device the flag stays as
    // the caller set it, and nothing is stored or saved.
    const QString name = sanitizedName(text);
    if (name.isEmpty()) {
        accepted = false;
        return;
    }
    BaseDevice *device = getDeviceById(deviceId);
    if (!device)
        return;
    device->setCustomName(name);
    setDeviceName(deviceId, subDeviceId, name);
    accepted = true;
    saveSettings();
}

void BaseController::handleCarouselIndexChanged(int) { }

void BaseController::handleCarouselMovementEnded() { }

void BaseController::handleFavoriteClose(FavoriteWindow *window)
{
    // The window leaves the list first: the redraw below asks hasFavoriteFor(), which would still
    // find it and leave the mark on the icon. A window that is no longer listed ends here, so a
    // repeated closing signal does no more work.
    if (!m_favorites.removeOne(window))
        return;
    if (const BaseDevice *device = getDeviceById(window->m_deviceId)) {
        updateUIforDevice(device);
        // A sub-device can have an icon of its own, which has to lose the favorite mark too.
        if (window->m_subDeviceId > 0)
            updateUI(getIconForSubDevice(window->m_deviceId, window->m_subDeviceId));
    }
    if (!m_closingConfiguration && !isShuttingDown())
        saveSettings();
    // A favorite that the user closes hands the keyboard on to the wheel: without a window
    // manager it would go with the window, to the desktop. (Closed from its menu, the
    // favorite had the keyboard without being the active window: a window pressed while a
    // menu opens is activated by none.)
    const bool hadKeyboard = window->isActiveWindow() || !QApplication::activeWindow();
    if (hadKeyboard && !m_closingConfiguration && !isShuttingDown())
        Utilities::KeyboardHandBack::giveTo(m_window);
    // The call usually comes from the window's own closing signal, so the window is still in use
    // further up the stack and must not be deleted on the spot.
    window->destroyLater();
}

QString BaseController::elementsSuffix() const
{
    return QString();
}

bool BaseController::canAddFavoriteFor(int deviceId, int) const
{
    return getDeviceById(deviceId) != nullptr;
}

int BaseController::getDeviceIdFromUniquieId(int uniqueId) const
{
    // The base takes icon ids as plain device ids with sub-device 0. A page that composes its icon
    // ids must replace this method and getSubDeviceIdFromUniquieId() together, since favorites are
    // looked up by the pair of results.
    return uniqueId;
}

int BaseController::getSubDeviceIdFromUniquieId(int) const
{
    return 0;
}

BaseController::NavigationIcon BaseController::getIconForSubDevice(int, int) const
{
    return NavigationIcon();
}

BaseController::NavigationIcon BaseController::getIconByIndex(int index) const
{
    // The index must lie inside the list, as at() has no answer for another. onLabelTextChanged()
    // checks it before calling.
    return m_icons.at(index);
}

void BaseController::loadSettingsForFavorite(const Devices::UserDeviceSettings::Favorite &) { }

// ---- Listener ----

void BaseController::connected(const QuorinDriver::Driver *, bool) { }

void BaseController::authenticated(const QuorinDriver::Driver *driver, bool isMonitor)
{
    // Only the monitor connection counts, here and in the three handlers below. A driver's other
    // connection can come and go without a status being asked for or forgotten.
    if (isMonitor)
        updateStatus(serverIdOf(driver));
}

void BaseController::disconnected(const QuorinDriver::Driver *driver, bool isMonitor)
{
    if (isMonitor)
        handleDisconnect(driver);
}

void BaseController::communicationError(const QuorinDriver::Driver *driver, bool isMonitor,
                                        const QuorinDriver::Error &)
{
    if (isMonitor)
        handleDisconnect(driver);
}

void BaseController::connectionError(const QuorinDriver::Driver *driver, bool isMonitor,
                                     const QuorinDriver::Error &)
{
    if (isMonitor)
        handleDisconnect(driver);
}

void BaseController::handleDisconnect(const QuorinDriver::Driver *driver)
{
    const int serverId = serverIdOf(driver);
    const QList<BaseDevice *> devices = m_devices;
    for (BaseDevice *device : devices) {
        if (device->m_serverId == serverId && device->hasStatus()) {
            // The status is marked unknown before the redraw, so that the page draws the device
            // from its new state and not from the last one received.
            device->m_isStatusKnown = false;
            updateUIforDevice(device);
        }
    }
}

int BaseController::serverIdOf(const QuorinDriver::Driver *driver) const
{
    for (auto it = m_drivers.cbegin(); it != m_drivers.cend(); ++it) {
        if (it.value() == driver)
            return it.key();
    }
    // An unknown driver gives 0 here but -1 in getServerId(). A -1 would not do for
    // authenticated(), because updateStatus() takes a negative id as every server.
    return 0;
}

// ---- Navigation input ----

bool BaseController::isCurrentPage() const
{
    return m_navigationControl && m_navigationControl->m_currentPageId == controlledPageId();
}

bool BaseController::acceptsNavigationInput(const NavigationIcon &icon) const
{
    if (!m_navigationControl)
        return false;
    // On page 0 an icon stands for a page, so its id is compared with this controller's page id.
    // On any other page the icon does not matter, only whether the page is this one.
    if (m_navigationControl->m_currentPageId == 0)
        return icon.m_id == controlledPageId();
    return isCurrentPage();
}

bool BaseController::offerNavigationIconClicked(const NavigationIcon &icon, int segment, bool generated)
{
    if (!acceptsNavigationInput(icon))
        return false;
    return handleNavigationIconClicked(icon, segment, generated);
}

// ---- Devices ----

void BaseController::clearDevices()
{
    const QList<BaseDevice *> devices = m_devices;
    // The list is emptied before the devices are deleted, so that a lookup made during the
    // deletion finds nothing instead of a dead pointer.
    m_devices.clear();
    // The index must not outlive the devices: a new device can be allocated where an old one was,
    // and two lists of equal pointers would make the old index look current.
    m_whereIndexValid = false;
    m_whereIndexDevices.clear();
    m_whereIndex.clear();
    qDeleteAll(devices);
}

QList<BaseDevice *> BaseController::orderedDevices() const
{
    QList<BaseDevice *> ordered;
    // The result follows the icons, whose order the user can change, and not the order in
    // m_devices. Icons whose id belongs to no device are skipped, and so are devices without an
    // icon.
    for (const NavigationIcon &icon : m_icons) {
        if (BaseDevice *device = getDeviceById(icon.m_id))
            ordered.append(device);
    }
    return ordered;
}

BaseDevice *BaseController::getDeviceById(int deviceId) const
{
    const int index = getDeviceIndexById(deviceId);
    return index < 0 ? nullptr : m_devices.at(index);
}

int BaseController::getDeviceIndexById(int deviceId) const
{
    for (int i = 0; i < m_devices.size(); ++i) {
        if (m_devices.at(i)->properties()->m_id == deviceId)
            return i;
    }
    return -1;
}

// ---- Drivers ----

QuorinDriver::OpenDriver *BaseController::getDriver(int serverId) const
{
    return m_drivers.value(serverId, nullptr);
}

int BaseController::getServerId(const QuorinDriver::OpenDriver *driver) const
{
    for (auto it = m_drivers.cbegin(); it != m_drivers.cend(); ++it) {
        if (it.value() == driver)
            return it.key();
    }
    return -1;
}

bool BaseController::isServerConnected(int serverId) const
{
    const QuorinDriver::OpenDriver *driver = getDriver(serverId);
    // Connected means that the monitor connection is up. A server id without a driver gives false.
    return driver && driver->isMonitorConnected();
}

int BaseController::getServerDeviceIndexByDriver(const QuorinDriver::OpenDriver *driver) const
{
    for (int i = 0; i < m_devices.size(); ++i) {
        const Devices::BaseDeviceProperties *record = m_devices.at(i)->properties();
        // A web server is itself one of the devices, and its device id is also its key in the
        // driver map. The contains() test comes first because value() would give null for a
        // missing id, which would match a null driver.
        if (int(record->m_deviceType) == WEB_SERVER_DEVICE_TYPE && m_drivers.contains(record->m_id) &&
            m_drivers.value(record->m_id) == driver)
            return i;
    }
    return -1;
}

// ---- WHERE texts and matching ----

QString BaseController::getAddressText(const DeviceAddress &address, Address::DeviceType deviceType,
                                       Address::Direction direction)
{
    // The three special area ids each choose their own address type; every other area id is part
    // of a point address. The numbers themselves are passed on unchanged in all four cases.
    QuorinEnums::AddressType type = QuorinEnums::AddressTypePoint;
    if (address.m_areaId == DeviceAddress::ADDRESS_GEN)
        type = QuorinEnums::AddressTypeGeneral;
    else if (address.m_areaId == DeviceAddress::ADDRESS_AMB)
        type = QuorinEnums::AddressTypeArea;
    else if (address.m_areaId == DeviceAddress::ADDRESS_GR)
        type = QuorinEnums::AddressTypeGroup;
    return Address(type, deviceType, address.m_areaId, address.m_pointId, address.m_level,
                   address.m_interface)
            .toString(direction);
}

QString BaseController::getAddressText(const DeviceAddress &address) const
{
    // Without further arguments the text is the one for requests, in the form of the page's
    // default device type. Texts for matching incoming messages need the incoming direction, as in
    // incomingWhereIndex().
    return getAddressText(address, defaultDeviceType(), Address::DirectionRequest);
}

Address::DeviceType BaseController::getAddressDeviceType(int deviceType)
{
    // A type that is not listed gets the address form of a light. A new device type with another
    // form has to be added here, or incomingWhereIndex() files it under a text that its messages
    // do not carry.
    switch (deviceType) {
    case 23001:
    case 23002:
    case 23004:
        return Address::DeviceTypeSoundSource;
    case 23003:
        return Address::DeviceTypeAmplifier;
    case 8002:
        return Address::DeviceTypeTemperatureProbe;
    case 8001:
        return Address::DeviceTypeExternalTemperatureProbe;
    case 8004:
        return Address::DeviceTypeTemperatureZoneSetpoint;
    case 8003:
        return Address::DeviceTypeTemperatureZone;
    case 4001:
        return Address::DeviceTypeBasicAirConditioner;
    case 4003:
        return Address::DeviceTypeAdvancedAirConditioner;
    case 7051:
    case 7061:
    case 7071:
    case 7081:
    case 7091:
        return Address::DeviceTypeEnergyMeter;
    case 18001:
    case 18002:
        return Address::DeviceTypeLoad;
    default:
        return Address::DeviceTypeLight;
    }
}

const QHash<QString, QList<int>> &BaseController::incomingWhereIndex() const
{
    // Shared data compares at once; a changed list compares element by element.
    if (m_whereIndexValid && m_whereIndexDevices == m_devices)
        return m_whereIndex;
    // The index holds positions in m_devices, so a list that was merely reordered also has to be
    // indexed again, and comparing whole lists notices that. Only pointers are compared, which
    // means that the address of a listed device is taken as fixed.
    m_whereIndex.clear();
    m_whereIndexDevices = m_devices;
    for (int i = 0; i < m_devices.size(); ++i) {
        const Devices::BaseDeviceProperties *record = m_devices.at(i)->properties();
        const Address::DeviceType type = getAddressDeviceType(int(record->m_deviceType));
        const QString text = getAddressText(record->m_address, type, Address::DirectionIncoming);
        // Several devices can share one text, so each text has a list of positions, in the order
        // of m_devices.
        m_whereIndex[text].append(i);
        QString second;
        // Temperature zones and sound sources can be named by a second text in messages, and are
        // filed under both. A source filed under "5#2#1", for example, is also found under "2#1".
        if (type == Address::DeviceTypeTemperatureZone)
            second = getAddressText(record->m_address, Address::DeviceTypeTemperatureZoneCommands,
                                    Address::DirectionIncoming);
        else if (type == Address::DeviceTypeSoundSource)
            second = withoutSoundSourcePrefix(text);
        // An equal second text would put the same position into one list twice, and the device
        // would then be returned twice for one message.
        if (!second.isEmpty() && second != text)
            m_whereIndex[second].append(i);
    }
    m_whereIndexValid = true;
    return m_whereIndex;
}

QList<int> BaseController::getDeviceIndicesByAddress(const QString &where,
                                                     const QuorinDriver::OpenDriver *driver,
                                                     bool includeMultiAddressDevices) const
{
    QList<int> indices;
    const QHash<QString, QList<int>> &index = incomingWhereIndex();
    const auto found = index.constFind(where);
    if (found == index.cend())
        return indices;
    for (int i : found.value()) {
        const BaseDevice *device = m_devices.at(i);
        // Devices that stand for a group, an area or everything are given only to callers that ask
        // for them.
        if (!includeMultiAddressDevices && isMultiAddress(device->properties()->m_address))
            continue;
        // Two servers can use the same WHERE text for different devices, so the driver has to
        // match as well. A device whose server has no driver counts as having a null one.
        if (m_drivers.value(device->m_serverId, nullptr) != driver)
            continue;
        indices.append(i);
    }
    return indices;
}

QList<BaseDevice *> BaseController::getDevicesForGroupAddress(const QString &where,
                                                              const QuorinDriver::OpenDriver *driver) const
{
    QList<BaseDevice *> covered;
    const Address address(where);
    const QuorinEnums::AddressType type = address.addressType();
    // A point address covers no other devices, so the result stays empty. Such texts are for
    // getDeviceIndicesByAddress().
    if (type != QuorinEnums::AddressTypeArea && type != QuorinEnums::AddressTypeGeneral &&
        type != QuorinEnums::AddressTypeGroup)
        return covered;
    for (BaseDevice *device : m_devices) {
        const DeviceAddress &own = device->properties()->m_address;
        // Devices that stand for several others are left out, so the result holds only devices
        // with a point address of their own.
        if (isMultiAddress(own))
            continue;
        if (m_drivers.value(device->m_serverId, nullptr) != driver)
            continue;
        // For an area address point() holds the number of the area: a message with point() 3
        // covers the devices whose m_areaId is 3, whatever their own point.
        if (type == QuorinEnums::AddressTypeArea && own.m_areaId != address.point())
            continue;
        // For a group address point() holds the group number, and a device can belong to several
        // groups. With groups 2 and 5 it is covered by a message to 5 but not by one to 3.
        if (type == QuorinEnums::AddressTypeGroup && !own.m_groups.contains(address.point()))
            continue;
        // A device with m_pul above 0 is reached through its groups only; area and general
        // messages pass it by.
        if (type != QuorinEnums::AddressTypeGroup && own.m_pul > 0)
            continue;
        // A message on the private bus covers only devices on that bus. One on a local bus, tested
        // next, needs the same interface number too, since each interface has its own bus. For
        // other levels no limit applies.
        if (address.level() == Address::PRIVATE_BUS && own.m_level != Address::PRIVATE_BUS)
            continue;
        if (address.level() == Address::LOCAL_BUS &&
            (own.m_level != Address::LOCAL_BUS || own.m_interface != address.interfaceNumber()))
            continue;
        covered.append(device);
    }
    return covered;
}

// ---- Navigation icons ----

QList<BaseController::NavigationIcon> BaseController::icons() const
{
    return m_icons;
}

int BaseController::indexOfIcon(int id) const
{
    for (int i = 0; i < m_icons.size(); ++i) {
        if (m_icons.at(i).m_id == id)
            return i;
    }
    return -1;
}

bool BaseController::hasFavoriteFor(int uniqueId) const
{
    return favoriteOf(getDeviceIdFromUniquieId(uniqueId), getSubDeviceIdFromUniquieId(uniqueId)) != nullptr;
}

QList<BaseController::NavigationIcon>
BaseController::updateIconsWithFavorites(const QList<NavigationIcon> &icons) const
{
    // The caller's list stays unmarked, because the mark depends on which favorites exist at this
    // moment and is worked out again each time.
    QList<NavigationIcon> updated = icons;
    for (NavigationIcon &icon : updated) {
        if (hasFavoriteFor(icon.m_id))
            icon.setRenderer(addRemoveIndicator(icon.renderer(), ThemeProvider::FAVORITE_INDICATOR, true));
    }
    return updated;
}

void BaseController::updateUI(const NavigationIcon &icon)
{
    // A copy is changed, so the favorite mark never gets into the stored icon. It follows from
    // m_favorites at each call, and that is why a window has to be listed or removed before its
    // icon is redrawn.
    NavigationIcon shown = icon;
    shown.setRenderer(addRemoveIndicator(shown.renderer(), ThemeProvider::FAVORITE_INDICATOR,
                                         hasFavoriteFor(icon.m_id)));
    if (isCurrentPage())
        m_navigationControl->updateIcon(shown);
    for (FavoriteWindow *window : m_favorites) {
        if (window->m_deviceId != icon.m_id || !window->m_favoriteControl)
            continue;
        // On the favorite itself the mark would say nothing new, so it is taken off again. An icon
        // without a base renderer gets the page's favoriteIconRenderer() there, with no
        // indicators.
        NavigationIcon onFavorite = shown;
        if (onFavorite.renderer().baseRenderer())
            onFavorite.setRenderer(addRemoveIndicator(onFavorite.renderer(),
                                                      ThemeProvider::FAVORITE_INDICATOR, false));
        else
            onFavorite.setRenderer(IconRenderer(favoriteIconRenderer(), {}));
        window->m_favoriteControl->updateContent(onFavorite);
    }
}

BaseController::IconRenderer BaseController::addRemoveIndicator(const IconRenderer &renderer,
                                                                Gadgets::RendererContainer *indicator,
                                                                bool show)
{
    // An indicator is added at most once, at the end, and the others keep their order. Showing B
    // on an icon with A gives A, B; the same call again changes nothing; hiding A then leaves B.
    QList<Gadgets::RendererContainer *> indicators = renderer.indicators();
    if (indicators.contains(indicator)) {
        if (!show)
            indicators.removeAll(indicator);
    } else if (show) {
        indicators.append(indicator);
    }
    return IconRenderer(renderer.baseRenderer(), indicators);
}

BaseController::IconRenderer BaseController::addRemoveIndicator(const IconRenderer &renderer,
                                                                const QString &indicatorId, bool show)
{
    return addRemoveIndicator(renderer, ThemeProvider::getRendererFor(indicatorId), show);
}

namespace {

// The label slider of the icon's segment is changed only while the wheel shows the page
// and the segment exists.
int sliderSegmentOf(const Gadgets::NavigationControl *wheel, int iconIndex)
{
    if (!wheel || !wheel->m_labels)
        return -1;
    // The wheel's answer is checked against its segments, so that callers get either a segment
    // they can use or -1, whatever the reason.
    const int segment = wheel->getSegmentIndexByIcon(iconIndex);
    return segment >= 0 && segment < wheel->m_segments.size() ? segment : -1;
}

} // namespace

// Runs the statement for each favorite of the device, whatever its sub-device, with its control
// under the name favorite. It reads m_favorites, so it works only inside a member function, and
// being a complete loop it needs no semicolon. A comma in the statement must stand inside
// parentheses, or the preprocessor takes it as the start of another argument.
#define SENTREL_FOR_DEVICE_FAVORITES(deviceId, statement)                                          \
    for (FavoriteWindow *window : m_favorites) {                                                   \
        if (window->m_deviceId == (deviceId) && window->m_favoriteControl) {                       \
            Gadgets::FavoriteControl *favorite = window->m_favoriteControl;                        \
            statement;                                                                             \
        }                                                                                          \
    }

void BaseController::setIconState(int deviceId, int state)
{
    const int index = indexOfIcon(deviceId);
    if (index < 0)
        return;
    // The stored icon is changed first and then drawn from. On a page that is not shown the state
    // is kept this way until handleRequestOriginalIcons() hands the icons to the wheel.
    m_icons[index].setState(state);
    updateUI(m_icons.at(index));
}

void BaseController::setIconText(int deviceId, const QString &text)
{
    const int index = indexOfIcon(deviceId);
    if (index < 0)
        return;
    // The text may be a value that takes the name's place on the icon: the name stays
    // the label's and the tooltip's.
    if (m_icons.at(index).tooltip().isEmpty())
        m_icons[index].setTooltip(m_icons.at(index).text());
    // An icon "Kitchen" set to "21.5" thus keeps "Kitchen" as its tooltip. The next value, "22.0",
    // finds the tooltip filled and replaces only the text.
    m_icons[index].setText(text);
    updateUI(m_icons.at(index));
}

void BaseController::setIcon(int deviceId, Gadgets::RendererContainer *renderer)
{
    const int index = indexOfIcon(deviceId);
    if (index < 0)
        return;
    // Indicators go with the old renderer. updateUI() puts back only the favorite mark, so a page
    // has to set its other indicators again with addRemoveIconIndicator().
    m_icons[index].setRenderer(IconRenderer(renderer, {}));
    updateUI(m_icons.at(index));
}

void BaseController::setSliderValue(int deviceId, double value)
{
    const int index = indexOfIcon(deviceId);
    // The value goes to the stored icon, to the label's slider and to the favorites. The favorites
    // come after this block, so they are reached even when the device has no icon. The other
    // slider setters work in the same way.
    if (index >= 0) {
        m_icons[index].setValue(value);
        updateUI(m_icons.at(index));
        // The segment is asked for only while this page is shown. At other times the wheel's
        // segments belong to another page, and the same index would move a stranger's slider.
        const int segment = isCurrentPage() ? sliderSegmentOf(m_navigationControl, index) : -1;
        if (segment >= 0)
            m_navigationControl->m_labels->setSliderValue(segment, value);
    }
    SENTREL_FOR_DEVICE_FAVORITES(deviceId, favorite->setSliderValue(value))
}

void BaseController::setSliderValueStep(int deviceId, double step)
{
    const int index = indexOfIcon(deviceId);
    if (index >= 0) {
        m_icons[index].setValueStep(step);
        updateUI(m_icons.at(index));
        const int segment = isCurrentPage() ? sliderSegmentOf(m_navigationControl, index) : -1;
        if (segment >= 0)
            m_navigationControl->m_labels->setSliderValueStep(segment, step);
    }
    SENTREL_FOR_DEVICE_FAVORITES(deviceId, favorite->setSliderValueStep(step))
}

void BaseController::setSliderValuePrecision(int deviceId, int precision)
{
    const int index = indexOfIcon(deviceId);
    if (index >= 0) {
        m_icons[index].setValuePrecision(precision);
        updateUI(m_icons.at(index));
        const int segment = isCurrentPage() ? sliderSegmentOf(m_navigationControl, index) : -1;
        if (segment >= 0)
            m_navigationControl->m_labels->setSliderValuePrecision(segment, precision);
    }
    SENTREL_FOR_DEVICE_FAVORITES(deviceId, favorite->setSliderValuePrecision(precision))
}

void BaseController::setSliderTextFormat(int deviceId, const QString &format)
{
    const int index = indexOfIcon(deviceId);
    if (index >= 0) {
        m_icons[index].setValueFormat(format);
        updateUI(m_icons.at(index));
        const int segment = isCurrentPage() ? sliderSegmentOf(m_navigationControl, index) : -1;
        if (segment >= 0)
            m_navigationControl->m_labels->setSliderValueFormat(segment, format);
    }
    SENTREL_FOR_DEVICE_FAVORITES(deviceId, favorite->setSliderValueFormat(format))
}

void BaseController::setSliderValueBounds(int deviceId, double minimum, double maximum, double step)
{
    const int index = indexOfIcon(deviceId);
    if (index >= 0) {
        // All three values are stored before the one redraw, so the icon is not drawn with the new
        // minimum and the old maximum. The label and the favorites likewise get them in a single
        // call.
        m_icons[index].setMinValue(minimum);
        m_icons[index].setMaxValue(maximum);
        m_icons[index].setValueStep(step);
        updateUI(m_icons.at(index));
        const int segment = isCurrentPage() ? sliderSegmentOf(m_navigationControl, index) : -1;
        if (segment >= 0)
            m_navigationControl->m_labels->setSliderValueBounds(segment, minimum, maximum, step);
    }
    SENTREL_FOR_DEVICE_FAVORITES(deviceId, favorite->setSliderValueBounds(minimum, maximum, step))
}

void BaseController::setSliderInvalidValueSteps(int deviceId, const QSet<int> &steps)
{
    const int index = indexOfIcon(deviceId);
    if (index >= 0) {
        m_icons[index].setInvalidValueSteps(steps);
        updateUI(m_icons.at(index));
        const int segment = isCurrentPage() ? sliderSegmentOf(m_navigationControl, index) : -1;
        if (segment >= 0)
            m_navigationControl->m_labels->setSliderInvalidValueSteps(segment, steps);
    }
    SENTREL_FOR_DEVICE_FAVORITES(deviceId, favorite->setSliderInvalidValueSteps(steps))
}

void BaseController::setSupportsDeviceInfo(int deviceId, bool supports)
{
    const int index = indexOfIcon(deviceId);
    if (index >= 0) {
        // There is no separate call to the label here, unlike in the slider setters: the wheel
        // learns of the change through the icon that updateUI() passes to it.
        m_icons[index].setSupportsExtendedInfo(supports);
        updateUI(m_icons.at(index));
    }
    SENTREL_FOR_DEVICE_FAVORITES(deviceId, favorite->setLabelSupportsExtendedInfo(supports))
}

void BaseController::setDeviceInfo(int deviceId, const QString &info)
{
    const int index = indexOfIcon(deviceId);
    if (index >= 0) {
        m_icons[index].setDropDownText(info);
        updateUI(m_icons.at(index));
    }
    SENTREL_FOR_DEVICE_FAVORITES(deviceId, favorite->setLabelExtendedInfo(info))
}

void BaseController::setDeviceDropDownItemsModels(int deviceId,
                                                  const QList<Gadgets::Models::DropDownItemModel *> &models)
{
    const int index = indexOfIcon(deviceId);
    if (index >= 0) {
        m_icons[index].setDropDownItemsModels(models);
        updateUI(m_icons.at(index));
    }
    SENTREL_FOR_DEVICE_FAVORITES(deviceId, favorite->setLabelDropDownItemsModels(models))
}

void BaseController::addRemoveIconIndicator(int deviceId, const QString &indicatorId, bool show)
{
    const int index = indexOfIcon(deviceId);
    if (index < 0)
        return;
    m_icons[index].setRenderer(addRemoveIndicator(m_icons.at(index).renderer(), indicatorId, show));
    updateUI(m_icons.at(index));
    // updateUI() has already given the favorites the new renderer, and for those this changes
    // nothing, as an indicator is not added twice. It counts where the icon has no base renderer:
    // updateUI() then gave the favorite one without indicators.
    SENTREL_FOR_DEVICE_FAVORITES(
            deviceId, favorite->setIconRenderer(addRemoveIndicator(favorite->iconRenderer(), indicatorId, show)))
}

#undef SENTREL_FOR_DEVICE_FAVORITES

void BaseController::updateButtonIcon(const QString &buttonId,
                                      const QList<Gadgets::CommandControl *> &commandControls,
                                      const QList<Gadgets::FavoriteControl *> &favoriteControls,
                                      const NavigationIcon &icon)
{
    // Null entries are allowed in both lists, so callers can pass the controls of several windows
    // without testing each one.
    for (Gadgets::CommandControl *control : commandControls) {
        if (control)
            control->setButtonIcon(buttonId, icon);
    }
    for (Gadgets::FavoriteControl *control : favoriteControls) {
        if (control)
            control->setCommandControlButtonIcon(buttonId, icon);
    }
}

void BaseController::updateSliders(int selectedSegment) const
{
    if (!m_navigationControl || !m_navigationControl->m_labels)
        return;
    Gadgets::NavigationLabels *labels = m_navigationControl->m_labels;
    labels->showAllSliders();
    const bool commandControlOpen = m_navigationControl->m_commandControl1 != nullptr;
    for (int segment = 0; segment < m_navigationControl->m_segments.size(); ++segment) {
        const int iconIndex = m_navigationControl->getIconIndexBySegment(segment);
        // A segment can have no icon, or one past the end of the list when the page has fewer
        // icons than the wheel has segments.
        if (iconIndex < 0 || iconIndex >= m_icons.size()) {
            labels->setSliderImageVisible(segment, false);
            continue;
        }
        const BaseDevice *device = getDeviceById(m_icons.at(iconIndex).m_id);
        if (!device)
            continue;
        if (!device->hasValueRange()) {
            labels->setSliderImageVisible(segment, false);
            continue;
        }
        // At most one segment gets its slider image: the selected one, and only while a command
        // control is open and the device supports a value. With segment 2 selected, segments 0 and
        // 1 are hidden in any case.
        labels->setSliderImageVisible(segment, segment == selectedSegment && commandControlOpen &&
                                                       device->supportsValue());
        // The value is set even where the image stays hidden, so that it is right as soon as the
        // slider appears.
        labels->setSliderValue(segment, device->value());
    }
}

void BaseController::reorderIcons(const QList<int> &ids)
{
    // Ids without an icon use up no position. With icons 1, 2, 3 and the ids 3, 9, 1, icon 3 goes
    // to place 0, 9 is skipped, 1 goes to place 1, and 2 is left at the end.
    int position = 0;
    for (int id : ids) {
        const int index = indexOfIcon(id);
        if (index < 0 || position >= m_icons.size())
            continue;
        m_icons.move(index, position);
        ++position;
    }
}

// ---- Favorites ----

FavoriteWindow *BaseController::getFavoriteById(int deviceId) const
{
    // Gives the device's earliest favorite in the list, whatever its sub-device. Where the
    // sub-device matters, favoriteOf() has to be used.
    for (FavoriteWindow *window : m_favorites) {
        if (window->m_deviceId == deviceId)
            return window;
    }
    return nullptr;
}

FavoriteWindow *BaseController::favoriteOf(int deviceId, int subDeviceId) const
{
    for (FavoriteWindow *window : m_favorites) {
        if (window->m_deviceId == deviceId && window->m_subDeviceId == subDeviceId)
            return window;
    }
    return nullptr;
}

FavoriteWindow *BaseController::contextMenuWindow() const
{
    return m_contextMenuWindow.data();
}

void BaseController::addFavorite(int deviceId, int subDeviceId)
{
    // The default scale is a fraction while the window takes percent, so 0.75 becomes 75; the
    // conversion cuts decimals off. The favorite is centred at the mouse pointer and saved at
    // once, whereas the overload below saves nothing and so also serves for loading.
    const int scale = int(100.0 * Utilities::InitSettings::DEFAULT_FAVORITE_SCALE);
    addFavorite(deviceId, subDeviceId, QCursor::pos(), true, false, scale);
    saveSettings();
}

void BaseController::addFavorite(int deviceId, int subDeviceId, const QPoint &point, bool centre,
                                 bool onTop, int scalePercent)
{
    auto *window = new FavoriteWindow(deviceId, subDeviceId, nullptr);
    // The window has to be listed before anything is drawn: updateUI() reaches favorites only
    // through this list, and the mark on the wheel's icon depends on it.
    m_favorites.append(window);
    initializeFavorite(window);
    // The scale must be set before the position, because the centring below reads currentScale().
    window->setScale(scalePercent, false);
    const bool transparency = Settings::instance()->supportTransparency();
    window->setSupportsTransparency(transparency);
    if (transparency)
        window->setTransparency(Settings::guiProperties()->transparency());
    if (centre) {
        const QPointF hotSpot = window->hotSpot();
        const double scale = window->currentScale();
        // The hot spot is rounded before and after scaling. At x 60.5 and scale 0.75 it becomes
        // 61, then 45.75, then 46, so for a point at x 500 the window is moved to x 454.
        const QPoint offset(roundHalfUp(roundHalfUp(hotSpot.x()) * scale),
                            roundHalfUp(roundHalfUp(hotSpot.y()) * scale));
        window->moveTo(point - offset);
    } else {
        // A given point is used as it stands: for loaded favorites it is the position that
        // getFavoriteSettings() worked out.
        window->moveOnScreen(point);
    }
    Utilities::WidgetUtilities::setWindgetOnTop(window, onTop);
    // Beside the wheel, also when the user looks at another desktop meanwhile.
    if (m_window)
        Utilities::X11WindowUtilities::moveToDesktopOf(window, m_window);
    window->showTo();
    window->setContextMenuPolicy(Qt::CustomContextMenu);
    Gadgets::FavoriteControl *control = window->m_favoriteControl;
    if (control)
        control->setElementsSuffix(elementsSuffix());
    if (const BaseDevice *device = getDeviceById(deviceId)) {
        updateUIforDevice(device);
        const QString name = device->nameForSubDevice(subDeviceId);
        if (control)
            control->setLabelText(name);
        window->setWindowTitle(name);
    }
    // The signals are connected last, so that the scaling, moving and showing above do not come
    // back through the slots as changes by the user and ask for a save.
    if (control) {
        connect(control, &Gadgets::FavoriteControl::elementPress, this,
                &BaseController::onFavoriteElementPress);
        connect(control, &Gadgets::FavoriteControl::elementRelease, this,
                &BaseController::onFavoriteElementRelease);
        connect(control, &Gadgets::FavoriteControl::elementClick, this,
                &BaseController::onFavoriteElementClick);
        connect(control, &Gadgets::FavoriteControl::sliderValueChanged, this,
                &BaseController::onSliderValueChanged);
        connect(control, &Gadgets::FavoriteControl::labelTextChanged, this,
                &BaseController::onFavoriteTextChanged);
    }
    connect(window, &BaseSceneWindow::closing, this, &BaseController::onFavoriteClosing);
    connect(window, &BaseSceneWindow::moved, this, &BaseController::onFavoriteMoved);
    connect(window, &BaseSceneWindow::resized, this, &BaseController::onFavoriteResized);
    connect(window, &QWidget::customContextMenuRequested, this, &BaseController::onContextMenuRequest);
}

FavoriteWindow *BaseController::favoriteOfSender() const
{
    // sender() is set only while a slot runs because of a signal; after a plain call it is null
    // and the result is null too. The slots that use this method therefore do nothing when called
    // directly.
    const QObject *source = sender();
    if (!source)
        return nullptr;
    for (FavoriteWindow *window : m_favorites) {
        // Some signals come from the window and others from its control, so both are compared. A
        // favorite that has left the list is not found, and its late signals are ignored.
        if (window == source || window->m_favoriteControl == source)
            return window;
    }
    return nullptr;
}

void BaseController::onFavoriteElementPress(Gadgets::SvgElement *const element)
{
    if (FavoriteWindow *window = favoriteOfSender())
        handleFavoriteElementPress(window, element);
}

void BaseController::onFavoriteElementRelease(Gadgets::SvgElement *const element)
{
    if (FavoriteWindow *window = favoriteOfSender())
        handleFavoriteElementRelease(window, element);
}

void BaseController::onFavoriteElementClick(Gadgets::SvgElement *const element)
{
    if (FavoriteWindow *window = favoriteOfSender())
        handleFavoriteElementClick(window, element);
}

void BaseController::onSliderValueChanged()
{
    if (FavoriteWindow *window = favoriteOfSender())
        handleFavoriteSliderChanged(window);
}

void BaseController::onFavoriteTextChanged(bool &canChange)
{
    FavoriteWindow *window = favoriteOfSender();
    if (!window || !window->m_favoriteControl)
        return;
    // The signal carries only the flag, so the new text is read from the control.
    // handleTextChanged() answers through the same flag whether the text may stay.
    handleTextChanged(window->m_deviceId, window->m_subDeviceId,
                      window->m_favoriteControl->editedText(), canChange);
}

void BaseController::onFavoriteClosing()
{
    if (FavoriteWindow *window = favoriteOfSender())
        handleFavoriteClose(window);
}

void BaseController::onFavoriteMoved()
{
    // Dragging can send many of these signals, so the save is scheduled instead of being done for
    // each one.
    scheduleSaveSettings();
}

void BaseController::onFavoriteResized()
{
    scheduleSaveSettings();
}


// ---- Favorite context menu ----

void BaseController::initFavoriteContextMenu()
{
    if (m_favoriteContextMenu)
        return;
    m_favoriteContextMenu = new QMenu();
    m_favoriteContextMenu->setObjectName(QStringLiteral("contextMenu"));
    // The actions start without texts. setFavoriteContextMenuTexts() fills them in at the end, and
    // retranslateUi() can later call it again for another language.
    m_alwaysOnTopAction = m_favoriteContextMenu->addAction(QString());
    m_alwaysOnTopAction->setCheckable(true);
    m_refreshAction = m_favoriteContextMenu->addAction(QString());
    m_showMainWindowAction = m_favoriteContextMenu->addAction(QString());
    m_favoriteContextMenu->addSeparator();
    m_removeFavoriteAction = m_favoriteContextMenu->addAction(QString());
    m_quitAction = m_favoriteContextMenu->addAction(QString());
    connect(m_alwaysOnTopAction, &QAction::triggered, this, &BaseController::onFavoriteSetOnTop);
    connect(m_refreshAction, &QAction::triggered, this, &BaseController::onFavoriteRefresh);
    connect(m_showMainWindowAction, &QAction::triggered, this, &BaseController::onShowMainWindow);
    connect(m_removeFavoriteAction, &QAction::triggered, this, &BaseController::onFavoriteClose);
    connect(m_quitAction, &QAction::triggered, this, [this]() { askNavigationController("onQuit"); });
    setFavoriteContextMenuTexts();
}

void BaseController::setFavoriteContextMenuTexts()
{
    if (m_alwaysOnTopAction)
        m_alwaysOnTopAction->setText(tr("Always on top"));
    if (m_refreshAction)
        m_refreshAction->setText(tr("Refresh"));
    if (m_showMainWindowAction)
        m_showMainWindowAction->setText(tr("Show main window"));
    if (m_removeFavoriteAction)
        m_removeFavoriteAction->setText(tr("Remove favorite"));
    if (m_quitAction)
        m_quitAction->setText(tr("Quit application"));
}

void BaseController::execContextMenu(QMenu *menu, const QPoint &globalPoint)
{
    menu->exec(globalPoint);
}

void BaseController::onContextMenuRequest(QPoint point)
{
    auto *window = qobject_cast<FavoriteWindow *>(sender());
    if (!window || !m_favorites.contains(window) || !window->m_favoriteControl || !m_favoriteContextMenu)
        return;
    if (window->m_favoriteControl->isMoving())
        return;
    // The actions carry no window, and they run while the menu is still being executed, so the
    // favorite they are meant for is noted before the menu opens.
    m_contextMenuDeviceId = window->m_deviceId;
    m_contextMenuWindow = window;
    const BaseDevice *device = getDeviceById(window->m_deviceId);
    m_refreshAction->setVisible(device && device->supportsRefresh());
    // setChecked() emits toggled() but not triggered(), so bringing the check mark up to date does
    // not run onFavoriteSetOnTop().
    m_alwaysOnTopAction->setChecked(Utilities::WidgetUtilities::isWidgetOnTop(window));
    execContextMenu(m_favoriteContextMenu, window->mapToGlobal(point));
}

void BaseController::onFavoriteSetOnTop()
{
    // The favorite can be closed while its menu is open, so both the pointer and the list are
    // checked again. The refresh and remove actions do the same.
    FavoriteWindow *window = m_contextMenuWindow.data();
    if (!window || !m_favorites.contains(window))
        return;
    // The new state is the opposite of the window's own, not the action's check mark, which Qt has
    // already flipped by the time triggered() arrives.
    Utilities::WidgetUtilities::setWindgetOnTop(window, !Utilities::WidgetUtilities::isWidgetOnTop(window));
    window->showTo();
    saveSettings();
}

void BaseController::onFavoriteRefresh()
{
    FavoriteWindow *window = m_contextMenuWindow.data();
    if (!window || !m_favorites.contains(window))
        return;
    if (BaseDevice *device = getDeviceById(window->m_deviceId))
        updateDeviceStatus(device);
}

void BaseController::onShowMainWindow()
{
    if (!m_window)
        return;
    m_window->showTo();
    Utilities::KeyboardHandBack::giveTo(m_window);
}

void BaseController::onFavoriteClose()
{
    FavoriteWindow *window = m_contextMenuWindow.data();
    if (!window || !m_favorites.contains(window))
        return;
    window->close();
}

// ---- Names ----

QString BaseController::sanitizedName(const QString &text)
{
    QString name;
    name.reserve(text.size());
    for (const QChar c : text) {
        // Control and format characters, line and paragraph separators and unassigned codes are
        // dropped, not replaced: "Living\nroom" becomes "Livingroom". The loop sees single UTF-16
        // units, so both halves of a surrogate pair are dropped as well.
        const QChar::Category category = c.category();
        if (category == QChar::Other_Control || category == QChar::Other_Format ||
            category == QChar::Other_Surrogate || category == QChar::Other_NotAssigned ||
            category == QChar::Separator_Line || category == QChar::Separator_Paragraph)
            continue;
        name.append(c);
    }
    // Trimming comes after the filter, since a dropped character can leave a space at either end.
    // A text of spaces alone becomes empty, which handleTextChanged() refuses and
    // loadUserSettings() passes over.
    return name.trimmed();
}

void BaseController::setDeviceName(int deviceId, int subDeviceId, const QString &text)
{
    setDeviceIconName(deviceId, subDeviceId, text);
    for (FavoriteWindow *window : m_favorites) {
        if (window->m_deviceId != deviceId)
            continue;
        // Ids below 1 all mean the device itself, so 0 and -1 match each other. Above that the ids
        // must be equal: a new name for sub-device 2 reaches neither the favorite of sub-device 3
        // nor that of the whole device.
        const bool matches = (subDeviceId < 1 && window->m_subDeviceId < 1) ||
                (subDeviceId > 0 && subDeviceId == window->m_subDeviceId);
        if (!matches)
            continue;
        if (window->m_favoriteControl)
            window->m_favoriteControl->setLabelText(text);
        window->setWindowTitle(text);
    }
}

// ---- Carousel and label relays ----

void BaseController::onCarouselIndexChanged(int index)
{
    // The carousel belongs to the window and not to a page, so its signals also arrive while
    // another page is shown and have to be dropped then.
    if (isCurrentPage())
        handleCarouselIndexChanged(index);
}

void BaseController::onCarouselMovementEnded()
{
    if (isCurrentPage())
        handleCarouselMovementEnded();
}

void BaseController::onLabelRefreshClicked(int segment)
{
    if (!isCurrentPage())
        return;
    // The signal names a segment of the wheel, which turns, so the icon under it has to be looked
    // up at the time of the click. A segment without an icon is ignored.
    const int index = m_navigationControl->getIconIndexBySegment(segment);
    if (index < 0 || index >= m_icons.size())
        return;
    // Icons of pages with sub-devices carry composed ids.
    if (BaseDevice *device = getDeviceById(getDeviceIdFromUniquieId(m_icons.at(index).m_id)))
        updateDeviceStatus(device);
}

void BaseController::onLabelTextChanged(int segment, bool &canChange)
{
    if (!isCurrentPage())
        return;
    const int index = m_navigationControl->getIconIndexBySegment(segment);
    if (index < 0 || index >= m_icons.size())
        return;
    const QString text = m_navigationControl->m_labels->editedTextAt(segment);
    const NavigationIcon icon = getIconByIndex(index);
    handleTextChanged(getDeviceIdFromUniquieId(icon.m_id), getSubDeviceIdFromUniquieId(icon.m_id), text,
                      canChange);
}

// ---- User settings ----

QObject *BaseController::navigationControllerObject() const
{
    if (!m_window || !m_window->navigationController())
        return nullptr;
    // The cast is checked at run time, and a controller that is not a QObject gives null, which
    // askNavigationController() takes as nobody to ask.
    return dynamic_cast<QObject *>(m_window->navigationController());
}

void BaseController::askNavigationController(const char *member) const
{
    QObject *controller = navigationControllerObject();
    if (!controller)
        return;
    // The method is found by its name at run time, so it must be a slot or invokable and take no
    // arguments. A renamed one still compiles and shows up only in the log. The direct connection
    // means that it has finished when this call returns.
    if (!QMetaObject::invokeMethod(controller, member, Qt::DirectConnection))
        Log::Logger(2) << "void Kelvora::DeviceControl::Controllers::BaseController::askNavigationController(const char*) const"
                       << ": the navigation controller has no " << member;
}

bool BaseController::isShuttingDown()
{
    // The end counts from three signs: no application object, Qt closing down, or the property set
    // on the application. The property allows it to be announced before Qt itself starts to close.
    const QCoreApplication *application = QCoreApplication::instance();
    return !application || QCoreApplication::closingDown() ||
            application->property("isShuttingDown").toBool();
}

void BaseController::saveSettings()
{
    // While saves are suspended the request is dropped, not kept for later, so a change made in
    // that time is written only with some later save. scheduleSaveSettings() behaves the same.
    if (Settings::areSavesSuspended())
        return;
    askNavigationController("saveUserConfiguration");
}

void BaseController::scheduleSaveSettings()
{
    if (Settings::areSavesSuspended())
        return;
    askNavigationController("scheduleSaveUserConfiguration");
}

void BaseController::loadUserSettings(const Devices::UserDeviceSettings &settings, int pageId)
{
    // Favorites are created before the names are loaded, so that setDeviceName() below finds them
    // and sets their labels and titles too.
    for (const Devices::UserDeviceSettings::Favorite &favorite : settings.favorites()) {
        // The settings hold favorites of other pages as well, and the page type picks out this
        // page's. Those whose device no longer exists are skipped without a message.
        if (favorite.pageType() != controlledPageType() ||
            !canAddFavoriteFor(favorite.deviceId(), favorite.subDeviceId()))
            continue;
        addFavorite(favorite.deviceId(), favorite.subDeviceId(), QPoint(favorite.x(), favorite.y()), false,
                    favorite.onTop(), int(favorite.scale()));
        loadSettingsForFavorite(favorite);
    }
    const QList<BaseDevice *> devices = m_devices;
    for (BaseDevice *device : devices) {
        // Stored names are cleaned like typed ones, because the settings may hold text that never
        // went through handleTextChanged(). An empty result leaves the device with the name it
        // has.
        const QString name = sanitizedName(settings.itemName(device->id(), Utilities::ItemKey::INVALID_SUB_ID));
        if (!name.isEmpty()) {
            device->setCustomName(name);
            setDeviceName(device->id(), Utilities::ItemKey::INVALID_SUB_ID, name);
        }
        loadSettingsForDevice(settings, pageId, device);
    }
    // Icons missing from the saved order, such as those of newly added devices, end up behind the
    // saved ones.
    reorderIcons(settings.pageItemsOrder(pageId, Utilities::ItemKey::INVALID_SUB_ID));
}

} // namespace Controllers
} // namespace DeviceControl
} // namespace Kelvora
