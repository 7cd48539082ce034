/*
 * Drives a wheel page of shutters and curtains: user clicks become commands to the driver, and bus
 * messages become icon changes. loadDevices fills the device list and its icons; a click on a
 * device icon then opens one command control, which the page owns and reuses, and
 * m_selectedDeviceId tells which device its buttons act on. Buttons from the wheel and from
 * favourite windows both end in handleButtonIdClicked. Sending a command changes no icon:
 * automationMessageReceived alone records movement in the device, and updateUIforDevice then
 * redraws it.
 */
#include "gadget/controllers/MotorsController.h"
#include "gadget/controllers/PageControllerHelpers_p.h"

#include "devices/Configuration.h"
#include "devices/ShutterDevice.h"
#include "driver/OpenDriver.h"
#include "driver/UserMessages/AutomationMessage.h"
#include "gadget/shell/FavoriteWindow.h"
#include "gadget/shell/NavigationWindow.h"
#include "gadgets/FavoriteControl.h"
#include "gadgets/NavigationControl.h"
#include "gadgets/NavigationLabels.h"
#include "gadgets/ThemeProvider.h"

namespace Kelvora {
namespace DeviceControl {
namespace Controllers {

using Devices::BaseDevice;
using Devices::ShutterDevice;
using Gadgets::CommandControl;
using Gadgets::ThemeProvider;
using QuorinDriver::Message;
using QuorinDriver::OpenDriver;
using QuorinDriver::QuorinEnums;
using QuorinDriver::UserMessages::AutomationMessage;

// These ids are attached to the buttons in getButtonsForDevice and compared again in
// handleButtonIdClicked, so both places must use the same constants.
const QString MotorsController::OPEN_BUTTON_ID = QStringLiteral("OPEN");
const QString MotorsController::CLOSE_BUTTON_ID = QStringLiteral("CLOSE");
const QString MotorsController::STOP_BUTTON_ID = QStringLiteral("STOP");

namespace {

constexpr int PAGE_TYPE = 3000;

// The icon gets no text and id 0; a click is told apart by buttonId alone.
CommandControl::ButtonData button(const QString &rendererId, const QString &buttonId)
{
    return CommandControl::ButtonData(
            Gadgets::Models::NavigationIcon(
                    Gadgets::Utilities::IconRenderer(ThemeProvider::getRendererFor(rendererId)), QString(), 0),
            buttonId);
}

} // namespace

MotorsController::MotorsController(NavigationWindow *window)
    : BaseController(window)
    , m_commandControl(nullptr)
    , m_selectedDeviceId(0)
    , m_wheel(m_navigationControl)
{
    // Made with no parent, so the destructor has to release it. The same control serves every
    // device of the page, which is why one connection here is enough.
    m_commandControl = PageControllerHelpers::createCommandControl(m_navigationControl);
    connect(m_commandControl, &CommandControl::elementClick, this, &MotorsController::onMotorElementClick);
}

MotorsController::~MotorsController()
{
    // m_wheel is a QPointer and turns null when the wheel is destroyed first. The helper then
    // skips the wheel and still deletes the control.
    PageControllerHelpers::releaseCommandControl(m_wheel, m_commandControl);
}

int MotorsController::controlledPageId() const
{
    return MOTORS_PAGE_ID;
}

int MotorsController::controlledPageType() const
{
    return PAGE_TYPE;
}

QuorinDriver::Address::DeviceType MotorsController::defaultDeviceType() const
{
    return QuorinDriver::Address::DeviceTypeAutomation;
}

QString MotorsController::elementsSuffix() const
{
    return ThemeProvider::AUTOMATION;
}

// Movement is tested before the address kind, and opening before closing, so a moving device gets
// its movement drawing. For example, a rolling shutter with m_closing set gives SHUTTER_DOWN,
// while a curtain with neither flag and a single address gives CURTAIN.
QString MotorsController::rendererIdFor(const ShutterDevice *device)
{
    const bool rolling = device->isRollingShutter();
    if (device->m_opening)
        return rolling ? ThemeProvider::SHUTTER_UP : ThemeProvider::CURTAIN_OPEN;
    if (device->m_closing)
        return rolling ? ThemeProvider::SHUTTER_DOWN : ThemeProvider::CURTAIN_CLOSE;
    if (device->isMultiAddress())
        return rolling ? ThemeProvider::SHUTTER_GROUP : ThemeProvider::CURTAIN_GROUP;
    return rolling ? ThemeProvider::SHUTTER : ThemeProvider::CURTAIN;
}

int MotorsController::loadDevices(const Devices::Configuration *configuration)
{
    clearDevices();
    // Ids of the previous project may turn up again in the new one, so a kept selection could make
    // the first click on such an icon count as a second one.
    m_selectedDeviceId = 0;
    // Without a configuration the page stays empty and the method returns 0. Only ShutterDevice
    // objects are put in m_devices here, and the static casts in this class depend on that.
    if (configuration)
        PageControllerHelpers::appendDevicesOfFamily<ShutterDevice>(m_devices, *configuration, Devices::DeviceFamilyShutters);
    updateNavigationIcons();
    return m_devices.size();
}

void MotorsController::updateNavigationIcons()
{
    // The icons are rebuilt from nothing in the order of m_devices, so this has to run after the
    // device list is filled.
    m_icons.clear();
    for (const BaseDevice *base : std::as_const(m_devices)) {
        const auto *device = static_cast<const ShutterDevice *>(base);
        const bool rolling = device->isRollingShutter();
        // The still drawing is picked here whatever the movement flags say; updateUIforDevice puts
        // in the moving one through rendererIdFor.
        const QString still = device->isMultiAddress()
                ? (rolling ? ThemeProvider::SHUTTER_GROUP : ThemeProvider::CURTAIN_GROUP)
                : (rolling ? ThemeProvider::SHUTTER : ThemeProvider::CURTAIN);
        NavigationIcon icon(IconRenderer(ThemeProvider::getRendererFor(still)), device->name(), device->id());
        icon.setState(device->m_isStatusKnown ? NavigationIcon::StateNormal : NavigationIcon::StateNoStatus);
        icon.setWillExpand(true);
        m_icons.append(icon);
    }
}

// Only the drawings differ between the two branches. Ids and order (open, stop, close) are the
// same, so handleButtonIdClicked needs no knowledge of the device type. A null device leaves the
// list as it was.
void MotorsController::getButtonsForDevice(QList<CommandControl::ButtonData> &buttons,
                                           const BaseDevice *device) const
{
    if (!device)
        return;
    if (device->properties()->m_deviceType == Devices::DeviceTypeShutter) {
        buttons.append(button(ThemeProvider::MOTOR_UP, OPEN_BUTTON_ID));
        buttons.append(button(ThemeProvider::STOP, STOP_BUTTON_ID));
        buttons.append(button(ThemeProvider::MOTOR_DOWN, CLOSE_BUTTON_ID));
    } else {
        buttons.append(button(ThemeProvider::MOTOR_OPEN, OPEN_BUTTON_ID));
        buttons.append(button(ThemeProvider::STOP, STOP_BUTTON_ID));
        buttons.append(button(ThemeProvider::MOTOR_CLOSE, CLOSE_BUTTON_ID));
    }
}

// The cast is unchecked and relies on the page holding shutters only. A null result stays null,
// and callers must test for it.
ShutterDevice *MotorsController::shutter(int deviceId) const
{
    return static_cast<ShutterDevice *>(getDeviceById(deviceId));
}

// Returns true when the click belonged to this page, even if nothing could be opened, and false
// when another handler may take it. Three cases follow in order: opening the page, closing the
// control of the selected device, and opening the control of a device.
bool MotorsController::handleNavigationIconClicked(const NavigationIcon &icon, int segment, bool)
{
    Gadgets::NavigationControl *wheel = m_navigationControl;
    if (!wheel)
        return false;
    // While the wheel's page id is 0, icon ids are compared with page ids, not device ids. This
    // test therefore has to come before the device lookup.
    if (wheel->m_currentPageId == 0 && icon.m_id == controlledPageId()) {
        PageControllerHelpers::showPage(wheel, m_window, updateIconsWithFavorites(m_icons),
                                        ThemeProvider::AUTOMATION_SYSTEM, controlledPageId(), ThemeProvider::AUTOMATION);
        return true;
    }
    // Icon ids are device ids, which other pages use too: only a click on the wheel
    // showing this page is for this page.
    if (!isCurrentPage() || indexOfIcon(icon.m_id) < 0)
        return false;
    // A second click on the selected icon closes its control. The wheel is asked too, because the
    // control may have been taken off it while the id stayed set; the click then opens the control
    // again.
    if (icon.m_id == m_selectedDeviceId && wheel->m_commandControl1) {
        PageControllerHelpers::closeCommandControl(wheel);
        m_selectedDeviceId = 0;
        return true;
    }
    const BaseDevice *device = getDeviceById(icon.m_id);
    if (!device)
        return true;
    QList<CommandControl::ButtonData> buttons;
    getButtonsForDevice(buttons, device);
    PageControllerHelpers::openCommandControl(wheel, m_commandControl, buttons, icon, segment);
    // The button slot receives only the clicked element, so the device must be remembered here for
    // the buttons to reach it.
    m_selectedDeviceId = icon.m_id;
    return true;
}

void MotorsController::onMotorElementClick(Gadgets::SvgElement *const element)
{
    handleButtonIdClicked(m_commandControl->getButtonId(element), m_selectedDeviceId);
}

// Shared by the wheel and the favourite windows, hence the device id as a parameter. An unknown
// device, a server without a driver or an unknown button id ends the call with nothing sent.
void MotorsController::handleButtonIdClicked(const QString &buttonId, int deviceId)
{
    const ShutterDevice *device = shutter(deviceId);
    if (!device)
        return;
    OpenDriver *driver = getDriver(device->m_serverId);
    if (!driver)
        return;
    // Left unset at first: each branch below either assigns it or returns. Curtains use the same
    // commands, so OPEN on a curtain is sent as ShutterCommandUp.
    Message::ShutterCommandType command;
    if (buttonId == STOP_BUTTON_ID)
        command = Message::ShutterCommandStop;
    else if (buttonId == OPEN_BUTTON_ID)
        command = Message::ShutterCommandUp;
    else if (buttonId == CLOSE_BUTTON_ID)
        command = Message::ShutterCommandDown;
    else
        return;
    driver->moveShutter(getAddressText(device->properties()->m_address), command);
}

// A click on the favourite's icon toggles its buttons; a click on another element is looked up as
// a button. The device comes from the window, not from m_selectedDeviceId, so favourites work
// independently of the wheel's selection.
void MotorsController::handleFavoriteElementClick(FavoriteWindow *window, Gadgets::SvgElement *element)
{
    if (!window || !window->m_favoriteControl)
        return;
    Gadgets::FavoriteControl *control = window->m_favoriteControl;
    if (element == control->m_iconElement) {
        if (control->m_commandControlsExtent > 0) {
            control->hideCommandControls();
        } else {
            const BaseDevice *device = getDeviceById(window->m_deviceId);
            // This return also skips the base class call at the end.
            if (!device)
                return;
            QList<CommandControl::ButtonData> buttons;
            getButtonsForDevice(buttons, device);
            control->setCommand1Buttons(buttons);
            control->showCommandControl1();
        }
    } else {
        handleButtonIdClicked(control->getButtonId(element), window->m_deviceId);
    }
    BaseController::handleFavoriteElementClick(window, element);
}

void MotorsController::updateDeviceStatus(BaseDevice *base)
{
    BaseController::updateDeviceStatus(base);
    if (!base)
        return;
    auto *device = static_cast<ShutterDevice *>(base);
    // A multi-address device gets no status request, so no reply would ever make it known. The
    // connection to its server stands in for the status.
    if (device->isMultiAddress()) {
        device->m_isStatusKnown = isServerConnected(device->m_serverId);
        updateUIforDevice(device);
        return;
    }
    // Marked unknown before the request goes out, so the icon shows no status until a reply
    // reaches automationMessageReceived. Without a driver it stays that way.
    device->m_isStatusKnown = false;
    updateUIforDevice(device);
    if (OpenDriver *driver = getDriver(device->m_serverId))
        driver->requestShutterStatus(getAddressText(device->properties()->m_address));
}

void MotorsController::automationMessageReceived(const OpenDriver *driver, const AutomationMessage &message,
                                                 const Message &, bool)
{
    const QList<int> indices = getDeviceIndicesByAddress(message.where(), driver, false);
    // Devices found by the message's own address take it directly, whatever their status was, and
    // the group search below is skipped. Several devices may share one address, hence the loop.
    if (!indices.isEmpty()) {
        for (int index : indices) {
            auto *device = static_cast<ShutterDevice *>(m_devices.at(index));
            updateDeviceFromMessage(device, message);
            updateUIforDevice(device);
        }
        return;
    }
    const QList<BaseDevice *> covered = getDevicesForGroupAddress(message.where(), driver);
    for (BaseDevice *base : covered) {
        // A group message moves only devices whose status is already known; it never supplies the
        // first status. The family test must precede the cast to ShutterDevice.
        if (!base->m_isStatusKnown || base->properties()->deviceFamily() != Devices::DeviceFamilyShutters)
            continue;
        auto *device = static_cast<ShutterDevice *>(base);
        updateDeviceFromMessage(device, message);
        updateUIforDevice(device);
    }
}

// Both flags are set from one command, so at most one setter gets true. Down gives closing true
// and opening false; a command that is neither down nor up, such as a stop, passes false to both
// and the device is drawn still.
void MotorsController::updateDeviceFromMessage(ShutterDevice *device, const AutomationMessage &message)
{
    device->setClosing(message.m_command == QuorinEnums::CommandAutomationDown);
    device->setOpening(message.m_command == QuorinEnums::CommandAutomationUp);
    device->m_isStatusKnown = true;
}

void MotorsController::updateUIforDevice(const BaseDevice *base)
{
    if (!base)
        return;
    const auto *device = static_cast<const ShutterDevice *>(base);
    if (device->m_isStatusKnown) {
        setIcon(device->id(), ThemeProvider::getRendererFor(rendererIdFor(device)));
        setIconState(device->id(), NavigationIcon::StateNormal);
    } else {
        // Only the state changes here; the last drawing stays until the status is known again.
        setIconState(device->id(), NavigationIcon::StateNoStatus);
    }
}

void MotorsController::pageChanged()
{
    // With the selection forgotten, the next click on the same icon opens its control instead of
    // closing it.
    m_selectedDeviceId = 0;
}

void MotorsController::updateControlsCache()
{
    BaseController::updateControlsCache();
    // The page owns this control itself, so its cache is refreshed here in addition to the base
    // class work, but only while it is in no window.
    if (!m_commandControl->window())
        m_commandControl->updateCache();
}

} // namespace Controllers
} // namespace DeviceControl
} // namespace Kelvora
