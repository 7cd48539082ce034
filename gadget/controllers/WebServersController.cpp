/*
 * Builds one device and one framed data panel for each enabled web server record, and keeps the
 * panels in step with what the servers report. Refreshing a device clears its known flag and sends
 * a set of requests; the answers come back through the driver listener, are stored in the device
 * and only then copied to the panels. The device is thus the single source for both the carousel
 * panel and the optional favorite panel. The base class maps hold the frames, while the accessors
 * here hand out the panel inside a frame, so code that moves, shows or resizes a window must take
 * it from the maps.
 */
#include "gadget/controllers/WebServersController.h"
#include "gadget/controllers/PageControllerHelpers_p.h"

#include "devices/Configuration.h"
#include "devices/DeviceNetworkAddress.h"
#include "devices/WebServerDevice.h"
#include "devices/WebServerDeviceProperties.h"
#include "driver/OpenDriver.h"
#include "driver/UserMessages/InterfaceDeviceMessage.h"
#include "gadget/shell/CarouselController.h"
#include "gadget/shell/FavoriteWindow.h"
#include "gadget/shell/NavigationWindow.h"
#include "gadgets/FavoriteControl.h"
#include "gadgets/Models/NavigationIcon.h"
#include "gadgets/NavigationControl.h"
#include "gadgets/NavigationLabels.h"
#include "gadgets/SvgWindowFrame.h"
#include "gadgets/ThemeProvider.h"
#include "gadgets/Utilities/IconRenderer.h"
#include "gadgets/WebServerDataControl.h"
#include "log/Logger.h"

namespace Kelvora {
namespace DeviceControl {
namespace Controllers {

using Devices::BaseDevice;
using Devices::WebServerDevice;
using Gadgets::SvgControlObject;
using Gadgets::SvgWindowFrame;
using Gadgets::ThemeProvider;
using Gadgets::WebServerDataControl;
using QuorinDriver::Message;
using QuorinDriver::OpenDriver;
using QuorinDriver::UserMessages::InterfaceDeviceMessage;

namespace {

constexpr int PAGE_TYPE = 22000;
// Compared with the address type of the project record; any other value is shown as a static
// address.
constexpr int DYNAMIC_ADDRESS = 1;

// The settings asked for at each status refresh, in this order.
const Message::ServerSettings STATUS_REQUESTS[] = {
    Message::ServerSettingsIP,       Message::ServerSettingsNetMask,     Message::ServerSettingsMAC,
    Message::ServerSettingsDescription, Message::ServerSettingsFirmware, Message::ServerSettingsUptime,
    Message::ServerSettingsDateTime,
};

// The three-argument form of arg() fills all places in one pass, so a percent sign in a device
// name is not taken for a placeholder. A device named Gate with an uptime of 60 gives: Webserver:
// "Gate" uptime (seconds) updated to: "60".
void logApplied(const WebServerDevice *device, const char *label, const QString &value)
{
    const QString line = QStringLiteral("Webserver: \"%1\" %2 \"%3\"")
                                 .arg(device->name(), QString::fromLatin1(label), value);
    Log::Logger(Log::Logger::SeverityInfo) << line;
}

} // namespace

WebServersController::WebServersController(NavigationWindow *window)
    : BaseDataControlsController(window)
{ }

WebServersController::~WebServersController() = default;

int WebServersController::controlledPageId() const
{
    return WEB_SERVERS_PAGE_ID;
}

int WebServersController::controlledPageType() const
{
    return PAGE_TYPE;
}

QuorinDriver::Address::DeviceType WebServersController::defaultDeviceType() const
{
    return QuorinDriver::Address::DeviceTypeGateway;
}

QString WebServersController::elementsSuffix() const
{
    return ThemeProvider::WEBSERVER;
}

// The title connection is made before the frame is handed out, so title changes caused by later
// updates of the panel reach the frame. Placing the frame, and connecting its close button, is
// left to the caller, because the carousel and the favorites close their windows differently.
SvgWindowFrame *WebServersController::createDataWindow()
{
    auto *control = new WebServerDataControl(ThemeProvider::getRendererFor(ThemeProvider::WEB_SERVER_VIEW));
    auto *frame = new SvgWindowFrame(control, ThemeProvider::getRendererFor(ThemeProvider::WINDOW_FRAME));
    frame->setTitleElementId(WebServerDataControl::TITLE_CONTROL_ID);
    connect(control, &WebServerDataControl::titleTextChanged, frame, &SvgWindowFrame::setTitleText);
    return frame;
}

// Old devices and windows go first, so a reload starts from nothing and a null configuration
// leaves an empty page. Returns the number of devices created.
int WebServersController::loadDevices(const Devices::Configuration *configuration)
{
    clearDevices();
    clearControls();
    if (configuration) {
        for (const Devices::BaseDeviceProperties *record : configuration->devices()) {
            if (record->deviceFamily() != Devices::DeviceFamilyWebServers)
                continue;
            // The family alone does not prove the record's class, and the viewer flag exists only
            // in the web server record, hence the cast before the test.
            const auto *gateway = dynamic_cast<const Devices::WebServerDeviceProperties *>(record);
            if (!gateway || !gateway->viewerEnabled())
                continue;
            auto *device = new WebServerDevice(record, record->m_id);
            // Stays false until the first answer from the server arrives.
            device->m_isStatusKnown = false;
            m_devices.append(device);

            SvgWindowFrame *frame = createDataWindow();
            frame->setIsMoveEnabled(false);
            frame->setIsResizeEnabled(false);
            frame->setResizeOrigin(SvgWindowFrame::ResizeOriginCenter);
            if (CarouselController *carouselController = carousel())
                connect(frame, &SvgWindowFrame::closeClicked, carouselController, &CarouselController::hideCarousel);
            connect(frame, &SvgWindowFrame::resizeRequested, this,
                    &WebServersController::onCarouselControlResizeRequest);
            // take() yields null for a new id, and deleting null does nothing. If an id occurs
            // twice, the earlier frame is deleted here instead of being lost when the entry is
            // overwritten.
            delete dataControls().take(device->id());
            dataControls().insert(device->id(), frame);
        }
    }
    // Runs after the loop, since the icons are built from the finished device list and share its
    // order.
    updateNavigationIcons();
    return m_devices.size();
}

// Each icon starts without status, whatever the device's flag says; updateUIforDevice() sets the
// state that matches the flag.
void WebServersController::updateNavigationIcons()
{
    m_icons.clear();
    for (const BaseDevice *device : std::as_const(m_devices)) {
        NavigationIcon icon(IconRenderer(ThemeProvider::getRendererFor(ThemeProvider::WEBSERVER)), device->name(),
                            device->id());
        icon.setState(NavigationIcon::StateNoStatus);
        m_icons.append(icon);
    }
}

// Unwraps the frame kept by the base class and returns the panel within. The call is qualified
// because an unqualified one would recurse. A missing entry gives null, as qobject_cast passes
// null through.
SvgControlObject *WebServersController::dataControl(int deviceId) const
{
    const auto *frame = qobject_cast<SvgWindowFrame *>(BaseDataControlsController::dataControl(deviceId));
    return frame ? frame->mainControl() : nullptr;
}

SvgControlObject *WebServersController::favoriteDataControl(int deviceId) const
{
    const auto *frame = qobject_cast<SvgWindowFrame *>(BaseDataControlsController::favoriteDataControl(deviceId));
    return frame ? frame->mainControl() : nullptr;
}

WebServerDataControl *WebServersController::webServerDataControl(int deviceId) const
{
    return qobject_cast<WebServerDataControl *>(dataControl(deviceId));
}

WebServerDataControl *WebServersController::favoriteWebServerDataControl(int deviceId) const
{
    return qobject_cast<WebServerDataControl *>(favoriteDataControl(deviceId));
}

void WebServersController::initializeFavorite(FavoriteWindow *window)
{
    BaseDataControlsController::initializeFavorite(window);
    initializeFavoriteDataControl(window);
}

// Creates at most one favorite window per device: a second call for the same id returns before
// building anything. The window starts hidden and is shown by a click on the favorite's icon.
void WebServersController::initializeFavoriteDataControl(FavoriteWindow *window)
{
    if (!window || favoriteDataControls().contains(window->m_deviceId))
        return;
    SvgWindowFrame *frame = createDataWindow();
    connect(frame, &SvgWindowFrame::closeClicked, this, &WebServersController::hideFavoriteDataControl);
    window->addRootControl(frame);
    frame->setVisible(false);
    // Copied by value because the lambda below may run when the favorite window is already being
    // destroyed.
    const int deviceId = window->m_deviceId;
    favoriteDataControls().insert(deviceId, frame);
    // Should its window take it along, the entry goes too.
    connect(frame, &QObject::destroyed, this, [this, deviceId, frame]() {
        // Compares the pointer so that a newer frame registered under the same id is not removed
        // when an older one dies.
        if (favoriteDataControls().value(deviceId) == frame)
            favoriteDataControls().remove(deviceId);
    });
}

// Resets the flag and the icon before asking, so the icon shows no status until
// interfaceDeviceMessageReceived() handles an answer. Without a driver nothing is sent and the
// icon stays that way.
void WebServersController::updateDeviceStatus(BaseDevice *device)
{
    BaseDataControlsController::updateDeviceStatus(device);
    if (!device)
        return;
    device->m_isStatusKnown = false;
    updateUIforDevice(device);
    OpenDriver *driver = getDriver(device->m_serverId);
    if (!driver)
        return;
    for (Message::ServerSettings settings : STATUS_REQUESTS)
        driver->requestServerStatus(settings);
}

void WebServersController::updateUIforDevice(const BaseDevice *device)
{
    if (!device)
        return;
    setIconState(device->id(), device->m_isStatusKnown ? NavigationIcon::StateNormal : NavigationIcon::StateNoStatus);
}

// The sender is identified by its driver, and messages from a driver without a device here are
// ignored. An answer usually carries only some of the settings, so each field is applied only if
// filled: one that holds just an uptime of 3600 leaves the stored IP address, mask and versions as
// they were.
void WebServersController::interfaceDeviceMessageReceived(const OpenDriver *driver,
                                                          const InterfaceDeviceMessage &message, const Message &,
                                                          bool)
{
    const int index = getServerDeviceIndexByDriver(driver);
    if (index < 0)
        return;
    auto *device = dynamic_cast<WebServerDevice *>(m_devices.at(index));
    if (!device)
        return;
    if (!message.m_time.isNull()) {
        device->setTime(message.m_time);
        logApplied(device, "time updated to:", message.m_time.toString());
    }
    if (!message.m_date.isNull()) {
        device->setDate(message.m_date);
        logApplied(device, "date updated to:", message.m_date.toString(QStringLiteral("dd/MM/yyyy")));
    }
    if (!message.m_ip.isEmpty()) {
        device->setIP(message.m_ip);
        logApplied(device, "IP address updated to:", message.m_ip);
    }
    if (!message.m_netMask.isEmpty()) {
        device->setNetMask(message.m_netMask);
        logApplied(device, "subnet mask updated to:", message.m_netMask);
    }
    if (!message.m_macAddress.isEmpty()) {
        device->setMacAddress(message.m_macAddress);
        logApplied(device, "MAC address updated to:", message.m_macAddress);
    }
    if (!message.m_description.isEmpty()) {
        device->setDeviceType(message.m_description);
        logApplied(device, "device type updated to:", message.m_description);
    }
    if (!message.m_firmwareVersion.isEmpty()) {
        device->setFirmwareVersion(message.m_firmwareVersion);
        logApplied(device, "firmware version updated to:", message.m_firmwareVersion);
    }
    // Zero counts as not reported, so the earlier uptime is kept.
    if (message.m_uptimeSecs > 0) {
        device->setUptimeSecs(message.m_uptimeSecs);
        logApplied(device, "uptime (seconds) updated to:", QString::number(message.m_uptimeSecs));
    }
    // A single answer is enough to mark the device as known; it need not cover all the requested
    // settings.
    device->m_isStatusKnown = true;
    // Must follow the setters above, as it copies the device's current values into the panels.
    updateDataControlForDevice(device);
    updateUIforDevice(device);
}

// Writes the complete set of fields to the carousel panel and to the favorite panel, skipping
// whichever does not exist. It can be called at any time, since it reads only the device and its
// project record.
void WebServersController::updateDataControlForDevice(const WebServerDevice *device)
{
    if (!device)
        return;
    const auto *record = device->propertiesAs<Devices::WebServerDeviceProperties>();
    const Devices::DeviceNetworkAddress network = record ? record->networkAddress() : Devices::DeviceNetworkAddress();
    const bool dynamic = network.ipAddressType() == DYNAMIC_ADDRESS;
    for (WebServerDataControl *control :
         { webServerDataControl(device->id()), favoriteWebServerDataControl(device->id()) }) {
        if (!control)
            continue;
        control->setDeviceArticle(device->m_deviceTypeText);
        control->setFirmwareVersion(device->m_firmwareVersion);
        control->setWebServerName(device->name());
        control->setAddressType(dynamic ? WebServerDataControl::AddressDynamic : WebServerDataControl::AddressStatic);
        // A static server shows the address set in the project, even if it reported another one; a
        // dynamic server shows the last address it reported. The mask below comes from the device
        // in both cases.
        control->setIPAddress(dynamic ? device->m_ip : network.ip());
        control->setSubNetMask(device->m_netMask);
        control->setMacAddress(device->m_macAddress);
        control->setUptimeSecs(device->uptimeSecs());
        control->setTime(device->time());
        control->setDate(device->date());
        control->setUnivocalCode(network.uc());
        control->setLinkWeb(QString());
    }
}

void WebServersController::showWebServerInfo(int deviceId)
{
    if (getDeviceById(deviceId))
        showCarousel();
}

// Serves two situations. On page 0, a click on this page's own icon opens the page and ends the
// handling. On the page itself, a click on a server icon opens the carousel at that server's
// window.
bool WebServersController::handleNavigationIconClicked(const NavigationIcon &icon, int, bool)
{
    Gadgets::NavigationControl *wheel = m_navigationControl;
    if (!wheel)
        return false;
    if (wheel->m_currentPageId == 0 && icon.m_id == controlledPageId()) {
        PageControllerHelpers::showPage(wheel, m_window, updateIconsWithFavorites(m_icons),
                                        ThemeProvider::WEBSERVER_SYSTEM, controlledPageId(), ThemeProvider::WEBSERVER);
        return true;
    }
    if (!isCurrentPage())
        return false;
    showWebServerInfo(icon.m_id);
    const int index = indexOfIcon(icon.m_id);
    // An icon that belongs to no server here gives a negative index, which must not reach the
    // carousel.
    if (index < 0)
        return false;
    if (CarouselController *carouselController = carousel())
        carouselController->setCarouselCurrentIndex(index);
    wheel->setSelectedIcon(icon, false);
    // Handled, yet offered on to the later pages.
    return false;
}

void WebServersController::handleFavoriteElementClick(FavoriteWindow *window, Gadgets::SvgElement *element)
{
    if (window && window->m_favoriteControl && element && element == window->m_favoriteControl->m_iconElement) {
        // Only the favorite's own data window opens; the carousel stays as it is.
        updateDataControlForDevice(dynamic_cast<WebServerDevice *>(getDeviceById(window->m_deviceId)));
        // Taken from the map because the whole frame must be shown; favoriteDataControl() would
        // return only the panel inside it.
        SvgControlObject *frame = favoriteDataControls().value(window->m_deviceId, nullptr);
        if (frame && !frame->isVisible()) {
            // Positioned while still hidden, so it does not appear in its old place first. A
            // window that is already open is not moved.
            positionDataWindow(window);
            frame->setVisible(true);
        }
    }
    BaseDataControlsController::handleFavoriteElementClick(window, element);
}

// The base class decides whether the text is accepted; after a refusal both panels keep the old
// name.
void WebServersController::handleTextChanged(int deviceId, int subDeviceId, const QString &text, bool &accepted)
{
    BaseDataControlsController::handleTextChanged(deviceId, subDeviceId, text, accepted);
    if (!accepted)
        return;
    // The name as the device keeps it (trimmed, without control characters).
    const BaseDevice *device = getDeviceById(deviceId);
    const QString name = device ? device->name() : text;
    for (WebServerDataControl *control : { webServerDataControl(deviceId), favoriteWebServerDataControl(deviceId) }) {
        if (control)
            control->setWebServerName(name);
    }
}

// Brings only the names up to date in both panels; the other fields wait for
// updateDataControlForDevice().
void WebServersController::settingsLoaded()
{
    for (const BaseDevice *device : std::as_const(m_devices)) {
        for (WebServerDataControl *control :
             { webServerDataControl(device->id()), favoriteWebServerDataControl(device->id()) }) {
            if (control)
                control->setWebServerName(device->name());
        }
    }
}

void WebServersController::retranslateUi()
{
    BaseDataControlsController::retranslateUi();
    // The static cast holds because loadDevices() puts nothing but WebServerDevice objects into
    // the list.
    for (const BaseDevice *device : std::as_const(m_devices))
        updateDataControlForDevice(static_cast<const WebServerDevice *>(device));
}

void WebServersController::onFullScreen()
{
    updateDataControlsResize();
}

// Hides the resize handles of the carousel frames in full screen and shows them otherwise; without
// a wheel the page counts as not full screen. Favorite frames are not touched.
void WebServersController::updateDataControlsResize()
{
    const bool fullScreen = m_navigationControl && m_navigationControl->isInFullScreenMode();
    for (SvgControlObject *control : std::as_const(dataControls())) {
        if (auto *frame = qobject_cast<SvgWindowFrame *>(control))
            frame->setIsResizeHandleVisible(!fullScreen);
    }
}

} // namespace Controllers
} // namespace DeviceControl
} // namespace Kelvora
