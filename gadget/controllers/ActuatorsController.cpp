/*
 * Shows the configured lights on the navigation wheel and in favorite windows, sends their
 * commands and displays their state. Loading a configuration fills the device list and builds one
 * icon per device, carrying the device's id; clicks and slider moves lead back through that id to
 * a device, its driver and a command. For a single light, incoming messages update the device and
 * then its icon, so what is shown follows the reports. A multi-address device takes its state from
 * the command itself instead. The selected device id ties the open command control to its light,
 * with 0 for none, and is reset on load, on closing and on page change.
 */
#include "gadget/controllers/ActuatorsController.h"
#include "gadget/controllers/PageControllerHelpers_p.h"

#include "devices/ActuatorDevice.h"
#include "devices/Configuration.h"
#include "driver/OpenDriver.h"
#include "driver/UserMessages/LightsMessage.h"
#include "gadget/shell/FavoriteWindow.h"
#include "gadget/shell/NavigationWindow.h"
#include "gadgets/FavoriteControl.h"
#include "gadgets/NavigationControl.h"
#include "gadgets/NavigationLabels.h"
#include "gadgets/ThemeProvider.h"

#include <QtMath>

namespace Kelvora {
namespace DeviceControl {
namespace Controllers {

using Devices::ActuatorDevice;
using Devices::BaseDevice;
using Gadgets::CommandControl;
using Gadgets::ThemeProvider;
using QuorinDriver::OpenDriver;
using QuorinDriver::UserMessages::LightsMessage;

// These ids link the buttons made in buttons() to the command chosen in handleButtonIdClicked(),
// for the wheel and the favorites alike.
const QString ActuatorsController::ON_BUTTON_ID = QStringLiteral("ON");
const QString ActuatorsController::OFF_BUTTON_ID = QStringLiteral("OFF");

namespace {

constexpr int PAGE_TYPE = 2000;

// Picks the group picture for a multi-address device and the plain light for others. Both the
// first build of the icons and every later refresh use it, so the two agree.
Gadgets::RendererContainer *iconRendererFor(const ActuatorDevice *device)
{
    return ThemeProvider::getRendererFor(device->isMultiAddress() ? ThemeProvider::LIGHTS_GROUP
                                                                  : ThemeProvider::LIGHTS);
}

} // namespace

ActuatorsController::ActuatorsController(NavigationWindow *window)
    : BaseController(window)
    , m_commandControl(nullptr)
    , m_selectedDeviceId(0)
    , m_wheel(m_navigationControl)
{
    m_commandControl = PageControllerHelpers::createCommandControl(m_navigationControl);
    connect(m_commandControl, &CommandControl::elementClick, this,
            &ActuatorsController::onCommandElementClick);
    // The labels belong to the wheel, which other pages use as well, so onSliderValueChanged()
    // checks that this page is showing before it acts.
    if (m_navigationControl && m_navigationControl->m_labels)
        connect(m_navigationControl->m_labels, &Gadgets::NavigationLabels::sliderValueChanged, this,
                &ActuatorsController::onSliderValueChanged);
}

ActuatorsController::~ActuatorsController()
{
    // Uses the wheel kept in m_wheel at construction, paired with the command control that was
    // created for it.
    PageControllerHelpers::releaseCommandControl(m_wheel, m_commandControl);
}

int ActuatorsController::controlledPageId() const
{
    return LIGHTS_PAGE_ID;
}

int ActuatorsController::controlledPageType() const
{
    return PAGE_TYPE;
}

QuorinDriver::Address::DeviceType ActuatorsController::defaultDeviceType() const
{
    return QuorinDriver::Address::DeviceTypeDimmer;
}

QString ActuatorsController::elementsSuffix() const
{
    return ThemeProvider::LIGHTS;
}

// Replaces the device list and returns its new size. A null configuration leaves no devices and
// gives 0. The selection is dropped first, since its id refers to the previous list.
int ActuatorsController::loadDevices(const Devices::Configuration *configuration)
{
    clearDevices();
    m_selectedDeviceId = 0;
    if (configuration)
        PageControllerHelpers::appendDevicesOfFamily<ActuatorDevice>(m_devices, *configuration, Devices::DeviceFamilyLights);
    updateNavigationIcons();
    return m_devices.size();
}

void ActuatorsController::updateNavigationIcons()
{
    m_icons.clear();
    for (const BaseDevice *base : std::as_const(m_devices)) {
        const auto *device = static_cast<const ActuatorDevice *>(base);
        // The icon takes the device's id, which is how clicks, slider moves and state updates find
        // their way between icon and device.
        NavigationIcon icon(IconRenderer(iconRendererFor(device)), device->name(), device->id());
        icon.setState(device->m_isStatusKnown ? NavigationIcon::StateNormal : NavigationIcon::StateNoStatus);
        icon.setWillExpand(true);
        icon.setSupportsValue(device->supportsValue());
        icon.setMinValue(device->minValue());
        icon.setMaxValue(device->maxValue());
        icon.setValueStep(device->valueStep());
        icon.setInvalidValueSteps(device->invalidValueSteps());
        m_icons.append(icon);
    }
}

QList<CommandControl::ButtonData> ActuatorsController::buttons() const
{
    return {
        CommandControl::ButtonData(NavigationIcon(IconRenderer(ThemeProvider::getRendererFor(ThemeProvider::ON)),
                                                  QString(), 0),
                                   ON_BUTTON_ID),
        CommandControl::ButtonData(NavigationIcon(IconRenderer(ThemeProvider::getRendererFor(ThemeProvider::OFF)),
                                                  QString(), 0),
                                   OFF_BUTTON_ID),
    };
}

// The cast holds because loadDevices() puts only ActuatorDevice objects in the list. A null result
// passes through the cast unchanged, so callers must test for it.
ActuatorDevice *ActuatorsController::actuator(int deviceId) const
{
    return static_cast<ActuatorDevice *>(getDeviceById(deviceId));
}

// Returns true when the click was for this page. It covers three cases: the page's own icon on
// page 0 opens the page, the selected icon closes its open command control, and another light's
// icon opens the control for that light.
bool ActuatorsController::handleNavigationIconClicked(const NavigationIcon &icon, int segment, bool)
{
    Gadgets::NavigationControl *wheel = m_navigationControl;
    if (!wheel)
        return false;
    if (wheel->m_currentPageId == 0 && icon.m_id == controlledPageId()) {
        PageControllerHelpers::showPage(wheel, m_window, updateIconsWithFavorites(m_icons),
                                        ThemeProvider::LIGHTS_SYSTEM, controlledPageId(), ThemeProvider::LIGHTS);
        updateSliders(-1);
        return true;
    }
    // Icon ids are device ids, which other pages use too: only a click on the wheel
    // showing this page is for this page.
    if (!isCurrentPage() || indexOfIcon(icon.m_id) < 0)
        return false;
    if (icon.m_id == m_selectedDeviceId && wheel->m_commandControl1) {
        PageControllerHelpers::closeCommandControl(wheel);
        m_selectedDeviceId = 0;
        updateSliders(-1);
        return true;
    }
    // The icon is on this page but has no device behind it: the click counts as handled and
    // nothing opens.
    if (!getDeviceById(icon.m_id))
        return true;
    PageControllerHelpers::openCommandControl(wheel, m_commandControl, buttons(), icon, segment);
    // onCommandElementClick() sends its command to this id, so it has to match the icon whose
    // control is open.
    m_selectedDeviceId = icon.m_id;
    updateSliders(segment);
    return true;
}

void ActuatorsController::onCommandElementClick(Gadgets::SvgElement *const element)
{
    handleButtonIdClicked(m_commandControl->getButtonId(element), m_selectedDeviceId);
}

// Records a command as the new state, for multi-address devices only; a single light waits for the
// message that reports its change. A negative level leaves the stored one alone: the ON button
// passes -1, so the last level survives switching.
void ActuatorsController::keepCommandedState(ActuatorDevice *device, bool on, int level)
{
    if (!device->isMultiAddress())
        return;
    device->m_isOn = on;
    if (level >= 0)
        device->m_level = level;
    updateUIforDevice(device);
}

void ActuatorsController::handleButtonIdClicked(const QString &buttonId, int deviceId)
{
    ActuatorDevice *device = actuator(deviceId);
    if (!device)
        return;
    OpenDriver *driver = getDriver(device->m_serverId);
    if (!driver)
        return;
    // An id that is neither ON nor OFF stops here, before anything is sent or recorded.
    const bool on = buttonId == ON_BUTTON_ID;
    if (!on && buttonId != OFF_BUTTON_ID)
        return;
    driver->switchLight(getAddressText(device->properties()->m_address), on);
    keepCommandedState(device, on, -1);
}

void ActuatorsController::onSliderValueChanged(int segment)
{
    if (!isCurrentPage() || !m_navigationControl || !m_navigationControl->m_labels)
        return;
    // The slider is known by its wheel segment, so the segment is turned into an icon index and
    // that icon's id names the device. An index outside the list is ignored.
    const int index = m_navigationControl->getIconIndexBySegment(segment);
    const double value = m_navigationControl->m_labels->sliderValue(segment);
    if (index >= 0 && index < m_icons.size())
        setDeviceLevel(m_icons.at(index).m_id, value);
}

void ActuatorsController::handleFavoriteSliderChanged(FavoriteWindow *window)
{
    if (window && window->m_favoriteControl)
        setDeviceLevel(window->m_deviceId, window->m_favoriteControl->sliderValue());
}

// Sends a slider value as a command in the device's own scale. Without a device or a driver
// nothing is sent and the stored state stays as it is.
void ActuatorsController::setDeviceLevel(int deviceId, double value)
{
    ActuatorDevice *device = actuator(deviceId);
    if (!device)
        return;
    OpenDriver *driver = getDriver(device->m_serverId);
    if (!driver)
        return;
    const QString where = getAddressText(device->properties()->m_address);
    if (device->isDimmer10()) {
        // The command counts in tens: 47 becomes 5 and is recorded as 50, while 4 rounds to 0 and
        // switches the light off.
        const int level = qRound(value / 10.0);
        if (level == 0)
            driver->switchLight(where, false);
        else
            driver->setDimmer10Level(where, level);
        keepCommandedState(device, level != 0, level * 10);
    } else {
        // The command carries the level plus 100, so 47 is sent as 147 but recorded as 47. Zero
        // goes out as a switch-off, not as 100.
        const int level = qRound(value);
        if (level == 0)
            driver->switchLight(where, false);
        else
            driver->setDimmer100Level(where, level + 100, 0);
        keepCommandedState(device, level != 0, level);
    }
}

void ActuatorsController::updateDeviceStatus(BaseDevice *base)
{
    BaseController::updateDeviceStatus(base);
    if (!base)
        return;
    auto *device = static_cast<ActuatorDevice *>(base);
    // A multi-address device is not queried: it is taken to be on, and its status counts as known
    // while its server is connected.
    if (device->isMultiAddress()) {
        device->m_isOn = true;
        device->m_isStatusKnown = isServerConnected(device->m_serverId);
        updateUIforDevice(device);
        return;
    }
    const QString where = getAddressText(device->properties()->m_address);
    // Marked unknown and redrawn before the request, so the icon shows no status until a message
    // for the device arrives.
    device->m_isStatusKnown = false;
    updateUIforDevice(device);
    if (OpenDriver *driver = getDriver(device->m_serverId)) {
        if (device->properties()->m_deviceType == Devices::DeviceTypeDimmer100)
            driver->requestDimmer100Status(where);
        else
            driver->requestLigthStatus(where);
    }
}

void ActuatorsController::lightMessageReceived(const OpenDriver *driver, const LightsMessage &message,
                                               const QuorinDriver::Message &, bool)
{
    // Devices with exactly this address take the message first, and then the group search is
    // skipped.
    const QList<int> indices = getDeviceIndicesByAddress(message.where(), driver, false);
    if (!indices.isEmpty()) {
        for (int index : indices) {
            auto *device = static_cast<ActuatorDevice *>(m_devices.at(index));
            updateDeviceFromMessage(device, message, false);
            updateUIforDevice(device);
        }
        return;
    }
    const QList<BaseDevice *> covered = getDevicesForGroupAddress(message.where(), driver);
    for (BaseDevice *base : covered) {
        // A group message does not make an unknown status known: such devices are passed over and
        // wait for a message of their own. The family test comes before the cast to
        // ActuatorDevice.
        if (!base->m_isStatusKnown || base->properties()->deviceFamily() != Devices::DeviceFamilyLights)
            continue;
        auto *device = static_cast<ActuatorDevice *>(base);
        updateDeviceFromMessage(device, message, true);
        updateUIforDevice(device);
    }
}

// Merges a message into the device: first the level is brought to the device's scale, then the
// error state is settled, then on/off and level are taken over if still allowed. multiAddress is
// true for a message that reached the device through a group address.
void ActuatorsController::updateDeviceFromMessage(ActuatorDevice *device, const LightsMessage &message,
                                                  bool multiAddress)
{
    int level = message.m_level;
    if (device->properties()->m_deviceType == Devices::DeviceTypeDimmer100) {
        // A level in tens is converted for a 100-level dimmer: 50 is passed on as step 5. Zero and
        // negative levels stay as they are.
        if (!message.m_isDimmer100Level && level > 0)
            level = LightsMessage::convertDimmer10Value(level / 10);
    } else if (message.m_isDimmer100Level) {
        // Other devices ignore a 100-level message entirely; even their known or unknown status is
        // left untouched.
        return;
    }

    const int deviceError = device->errorType();
    const int messageError = message.errorType();
    bool apply = true;
    // The next step depends on the error already held. A diagnostic error ends only with a
    // diagnostic message that reports no error, or gives way to a no-load error; ordinary messages
    // leave it standing.
    if (deviceError == ActuatorDevice::ErrorTypeDiagnostic) {
        if (message.m_isDiagnostic && messageError == LightsMessage::ErrorTypeNoError) {
            device->setErrorType(ActuatorDevice::ErrorTypeNoError);
        } else if (messageError == LightsMessage::ErrorTypeNoLoad) {
            device->setErrorType(ActuatorDevice::ErrorTypeNoLoad);
            apply = !multiAddress;
        }
    } else if (deviceError == ActuatorDevice::ErrorTypeNoLoad) {
        // A group message says nothing about a light without load, so its state is kept. Only a
        // message to its own address, free of errors, clears the error.
        if (multiAddress)
            apply = false;
        else if (!message.hasError())
            device->setErrorType(ActuatorDevice::ErrorTypeNoError);
    } else {
        switch (messageError) {
        case LightsMessage::ErrorTypeNoError:
            device->setErrorType(ActuatorDevice::ErrorTypeNoError);
            break;
        case LightsMessage::ErrorTypeNoLoad:
            device->setErrorType(ActuatorDevice::ErrorTypeNoLoad);
            apply = !multiAddress;
            break;
        case LightsMessage::ErrorTypeDiagnostic:
            device->setErrorType(ActuatorDevice::ErrorTypeDiagnostic);
            break;
        default:
            break;
        }
    }

    if (apply) {
        // A diagnostic frame says nothing of the light's state, even when its bits could
        // not be read.
        if (messageError == LightsMessage::ErrorTypeNone && !message.m_isDiagnostic)
            device->m_isOn = message.m_isOn;
        // A negative level means the message has none. An off message keeps the stored level: a
        // light at 50 that is switched off still holds 50.
        if (level >= 0 && message.m_isOn)
            device->m_level = level;
    }
    device->m_isStatusKnown = true;
}

// Brings the icon, error indicator and slider in line with the device. Call it after changing
// device fields, as they do not redraw by themselves. An unknown status wins over on/off.
void ActuatorsController::updateUIforDevice(const BaseDevice *base)
{
    if (!base)
        return;
    const auto *device = static_cast<const ActuatorDevice *>(base);
    const int id = device->id();
    int state = NavigationIcon::StateNoStatus;
    if (device->m_isStatusKnown)
        state = device->m_isOn ? NavigationIcon::StateNormal : NavigationIcon::StateOff;
    setIconState(id, state);
    setIcon(id, iconRendererFor(device));
    addRemoveIconIndicator(id, ThemeProvider::ERROR_INDICATOR, device->hasError());
    if (device->m_isStatusKnown && device->supportsValue()) {
        setSliderValueStep(id, device->valueStep());
        const QSet<int> invalid = device->invalidValueSteps();
        if (!invalid.isEmpty())
            setSliderInvalidValueSteps(id, invalid);
    }
    setSliderValue(id, device->value());
}

void ActuatorsController::initializeFavorite(FavoriteWindow *window)
{
    if (!window || !window->m_favoriteControl)
        return;
    const ActuatorDevice *device = actuator(window->m_deviceId);
    if (!device)
        return;
    Gadgets::FavoriteControl *control = window->m_favoriteControl;
    // The slider gets bounds only when the device has a value to set; otherwise it stays hidden.
    control->setSliderVisible(device->supportsValue());
    if (device->supportsValue())
        control->setSliderValueBounds(device->minValue(), device->maxValue(), device->valueStep());
    control->setHideSliderOnCollapse(true);
    addRemoveIconIndicator(device->id(), ThemeProvider::ERROR_INDICATOR, device->hasError());
}

void ActuatorsController::handleFavoriteElementClick(FavoriteWindow *window, Gadgets::SvgElement *element)
{
    if (!window || !window->m_favoriteControl)
        return;
    Gadgets::FavoriteControl *control = window->m_favoriteControl;
    if (element == control->m_iconElement) {
        // A click on the favorite's icon toggles the buttons: an extent above 0 means they are
        // showing. Clicks elsewhere are treated as button clicks for the window's own device, not
        // for the wheel's selection.
        if (control->m_commandControlsExtent > 0) {
            control->hideCommandControls();
        } else {
            control->setCommand1Buttons(buttons());
            control->showCommandControl1();
        }
    } else {
        handleButtonIdClicked(control->getButtonId(element), window->m_deviceId);
    }
    BaseController::handleFavoriteElementClick(window, element);
}

void ActuatorsController::pageChanged()
{
    // Without this, the first click on the same light after returning could be taken for a request
    // to close its control.
    m_selectedDeviceId = 0;
}

void ActuatorsController::updateControlsCache()
{
    BaseController::updateControlsCache();
    if (!m_commandControl->window())
        m_commandControl->updateCache();
}

} // namespace Controllers
} // namespace DeviceControl
} // namespace Kelvora
