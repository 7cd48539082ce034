/*
 * Turns presses, holds and releases of command buttons into bus commands for the scenarios on the
 * wheel and in favorite windows. Both origins meet in handleElementPress, which records device,
 * button and level and starts m_holdTimer; the tick and release handlers then work from that
 * record, not from the current selection. The running timer is what says that a hold exists, and
 * resetHold clears timer and record together. The device type chooses the handler at each stage,
 * and for scheduled scenarios the CEN type of the item chooses once more. The record holds a plain
 * device pointer, so a hold has to end before the device list is cleared.
 */
#include "gadget/controllers/ScenariosController.h"
#include "gadget/controllers/PageControllerHelpers_p.h"

#include "devices/Configuration.h"
#include "devices/ScenarioDevice.h"
#include "devices/ScenarioDeviceProperties.h"
#include "devices/ScheduledScenarioItem.h"
#include "driver/OpenDriver.h"
#include "gadget/shell/FavoriteWindow.h"
#include "gadget/shell/NavigationWindow.h"
#include "gadgets/FavoriteControl.h"
#include "gadgets/NavigationControl.h"
#include "gadgets/NavigationLabels.h"
#include "gadgets/ThemeProvider.h"

#include <QEvent>

namespace Kelvora {
namespace DeviceControl {
namespace Controllers {

using Devices::BaseDevice;
using Devices::ScenarioDevice;
using Devices::ScenarioDeviceProperties;
using Devices::ScheduledScenarioItem;
using Gadgets::CommandControl;
using Gadgets::ThemeProvider;
using QuorinDriver::Address;
using QuorinDriver::Message;
using QuorinDriver::OpenDriver;

// The ids are compared as text with what getButtonId returns. They tie the lists built in
// getButtonsForDevice to the branches in pressedItem and in the release handlers.
const QString ScenariosController::START_BUTTON_ID = QStringLiteral("START");
const QString ScenariosController::STOP_BUTTON_ID = QStringLiteral("STOP");
const QString ScenariosController::ENABLE_BUTTON_ID = QStringLiteral("ENABLE");
const QString ScenariosController::DISABLE_BUTTON_ID = QStringLiteral("DISABLE");
const int ScenariosController::EVOLVED_CEN_MAX_NUMBER = 31;
const int ScenariosController::HOLD_INTERVAL = 500;
// Compared with the sum of timer intervals, not with a clock: at 500 ms a tick, the limit is
// reached on the 120th tick.
const int ScenariosController::MAX_HOLD_TIME = 60000;

namespace {

constexpr int PAGE_TYPE = 1000;
// A hold counts as long once the first tick has passed.
constexpr int LONG_PRESS_TIME = 499;

// The icon id stays 0 because a command button is told apart by buttonId alone.
CommandControl::ButtonData button(const QString &rendererId, const QString &buttonId)
{
    return CommandControl::ButtonData(
            Gadgets::Models::NavigationIcon(
                    Gadgets::Utilities::IconRenderer(ThemeProvider::getRendererFor(rendererId)), QString(), 0),
            buttonId);
}

// A null device gives a null record, so callers can pass m_pressedDevice or a failed lookup as it
// is and test only the result.
const ScenarioDeviceProperties *recordOf(const BaseDevice *device)
{
    return device ? device->propertiesAs<ScenarioDeviceProperties>() : nullptr;
}

// Both ends belong to the range: 0 and 31 pass, -1 and 32 do not.
bool isEvolvedCen(int button)
{
    return button >= 0 && button <= ScenariosController::EVOLVED_CEN_MAX_NUMBER;
}

// The type goes into the address text, so it has to match the command: the CEN type for
// executeCenCommand, the CEN PLUS type for executeCenPlusCommand.
QString cenWhere(const ScheduledScenarioItem &item, Address::DeviceType type)
{
    return BaseController::getAddressText(item.address(), type, Address::DirectionRequest);
}

} // namespace

ScenariosController::ScenariosController(NavigationWindow *window)
    : BaseController(window)
    , m_commandControl(nullptr)
    , m_selectedDeviceId(0)
    , m_pressedDevice(nullptr)
    , m_holdTime(0)
    , m_pressLevel(0)
    , m_pressedOnFavorite(false)
    , m_wheel(m_navigationControl)
{
    // Later code uses m_commandControl without a null check, so it has to be set before a handler
    // can run.
    m_commandControl = PageControllerHelpers::createCommandControl(m_navigationControl);
    // The timer is not single-shot: one start gives repeated ticks until the hold is reset.
    m_holdTimer.setInterval(HOLD_INTERVAL);
    connect(m_commandControl, &CommandControl::elementPress, this, &ScenariosController::onElementPress);
    connect(m_commandControl, &CommandControl::elementRelease, this, &ScenariosController::onElementRelease);
    connect(&m_holdTimer, &QTimer::timeout, this, &ScenariosController::onTimerTick);
    if (m_navigationControl)
        connect(m_navigationControl, &Gadgets::NavigationControl::commandControl1Closed, this,
                &ScenariosController::onCommandControlClosed);
    // A hold on the wheel ends when the main window loses the focus.
    if (window)
        window->installEventFilter(this);
}

ScenariosController::~ScenariosController()
{
    m_holdTimer.stop();
    // A QPointer reads null once its object is deleted, so the helper can tell a wheel that went
    // first from one that is still there.
    PageControllerHelpers::releaseCommandControl(m_wheel, m_commandControl);
}

int ScenariosController::controlledPageId() const
{
    return SCENARIOS_PAGE_ID;
}

int ScenariosController::controlledPageType() const
{
    return PAGE_TYPE;
}

QuorinDriver::Address::DeviceType ScenariosController::defaultDeviceType() const
{
    return Address::DeviceTypeScenario;
}

QString ScenariosController::elementsSuffix() const
{
    return ThemeProvider::SCENARIO;
}

// A null configuration adds no devices. The icons are rebuilt in either case, so m_icons keeps no
// ids from the previous list.
int ScenariosController::loadDevices(const Devices::Configuration *configuration)
{
    // The held device is about to go: end its hold while it is still there.
    cancelHold();
    clearDevices();
    // A kept id could match a device of the new project, which the click and press handlers would
    // then take for the selected one.
    m_selectedDeviceId = 0;
    if (configuration)
        PageControllerHelpers::appendDevicesOfFamily<ScenarioDevice>(m_devices, *configuration, Devices::DeviceFamilyScenarios);
    updateNavigationIcons();
    return m_devices.size();
}

// Builds one icon per device, in the order of m_devices, with the device id as icon id. Clicks,
// state changes and presses find their way between icon and device through that shared id.
void ScenariosController::updateNavigationIcons()
{
    m_icons.clear();
    for (const BaseDevice *device : std::as_const(m_devices)) {
        NavigationIcon icon(IconRenderer(ThemeProvider::getRendererFor(ThemeProvider::SCENARIO)), device->name(),
                            device->id());
        // Only a device with a value range gets a slider. The slider's value at the press becomes
        // the level of the hold.
        if (device->hasValueRange()) {
            icon.setSupportsValue(true);
            icon.setMinValue(device->minValue());
            icon.setMaxValue(device->maxValue());
            icon.setValueStep(device->valueStep());
        }
        icon.setWillExpand(true);
        // The rebuild looks at no connection, so an icon starts without status until
        // updateUIforDevice sets its state.
        icon.setState(NavigationIcon::StateNoStatus);
        m_icons.append(icon);
    }
}

// Appends to the caller's list without clearing it, and leaves it as it is for a null record or
// another device type.
void ScenariosController::getButtonsForDevice(QList<CommandControl::ButtonData> &buttons,
                                              const BaseDevice *device) const
{
    const ScenarioDeviceProperties *record = recordOf(device);
    if (!record)
        return;
    switch (record->m_deviceType) {
    case Devices::DeviceTypeScenario:
        buttons.append(button(ThemeProvider::START, START_BUTTON_ID));
        break;
    case Devices::DeviceTypeScenarioPlus:
        buttons.append(button(ThemeProvider::START, START_BUTTON_ID));
        buttons.append(button(ThemeProvider::STOP, STOP_BUTTON_ID));
        break;
    // Each button depends on its own item: with only the start and stop items present the list
    // gets two buttons, with none of the four it gets none.
    case Devices::DeviceTypeScheduledScenario:
        if (record->startItem().presence())
            buttons.append(button(ThemeProvider::START, START_BUTTON_ID));
        if (record->stopItem().presence())
            buttons.append(button(ThemeProvider::STOP, STOP_BUTTON_ID));
        if (record->enableItem().presence())
            buttons.append(button(ThemeProvider::SCENARIO_ENABLE, ENABLE_BUTTON_ID));
        if (record->disableItem().presence())
            buttons.append(button(ThemeProvider::SCENARIO_DISABLE, DISABLE_BUTTON_ID));
        break;
    default:
        break;
    }
}

QList<CommandControl::ButtonData> ScenariosController::buttonsForDevice(const BaseDevice *device) const
{
    QList<CommandControl::ButtonData> buttons;
    getButtonsForDevice(buttons, device);
    return buttons;
}

// One command control serves the icons of the whole page. Its buttons are replaced before it is
// handed to the wheel, so it never opens with those of the device shown before.
void ScenariosController::openEditor(const BaseDevice *device, int segment)
{
    if (!m_navigationControl)
        return;
    m_commandControl->setActiveButtons(buttonsForDevice(device), m_navigationControl->getSegmentCenter(segment));
    m_navigationControl->setCommandControl1(m_commandControl, segment);
}

// The three editor methods share openEditor; what differs between the types is decided in
// getButtonsForDevice from the device record.
void ScenariosController::setScenarioEditor(const BaseDevice *device, int segment)
{
    openEditor(device, segment);
}

void ScenariosController::setScenarioPlusEditor(const BaseDevice *device, int segment)
{
    openEditor(device, segment);
}

void ScenariosController::setScheduledScenarioPlusEditor(const BaseDevice *device, int segment)
{
    openEditor(device, segment);
}

// Takes three kinds of click in this order: the page's own icon on page 0 opens the page, the icon
// whose control is open closes it, and another icon of this page opens its editor. A click that
// fits none of them returns false.
bool ScenariosController::handleNavigationIconClicked(const NavigationIcon &icon, int segment, bool)
{
    Gadgets::NavigationControl *wheel = m_navigationControl;
    if (!wheel)
        return false;
    // On page 0 the icon ids are page ids; once this page is shown they are device ids. The same
    // number can mean either, so the current page is tested first.
    if (wheel->m_currentPageId == 0 && icon.m_id == controlledPageId()) {
        PageControllerHelpers::showPage(wheel, m_window, updateIconsWithFavorites(m_icons),
                                        ThemeProvider::SCENARIO_SYSTEM, controlledPageId(), ThemeProvider::SCENARIO, false);
        updateSliders(-1);
        return true;
    }
    // Icon ids are device ids, which other pages use too: only a click on the wheel
    // showing this page is for this page.
    if (!isCurrentPage() || indexOfIcon(icon.m_id) < 0)
        return false;
    // Both conditions are needed. The selected id stays set when the control is closed in another
    // way, and the next click then has to open it again instead of closing it.
    if (icon.m_id == m_selectedDeviceId && wheel->m_commandControl1) {
        PageControllerHelpers::closeCommandControl(wheel);
        m_selectedDeviceId = 0;
        updateSliders(-1);
        return true;
    }
    const BaseDevice *device = getDeviceById(icon.m_id);
    if (!device)
        return false;
    switch (device->properties()->m_deviceType) {
    case Devices::DeviceTypeScenario:
        setScenarioEditor(device, segment);
        break;
    case Devices::DeviceTypeScenarioPlus:
        setScenarioPlusEditor(device, segment);
        break;
    case Devices::DeviceTypeScheduledScenario:
        setScheduledScenarioPlusEditor(device, segment);
        break;
    default:
        break;
    }
    wheel->setSelectedIcon(icon, false);
    // onElementPress finds its device through this id, so it has to name the device whose buttons
    // are now in the command control.
    m_selectedDeviceId = icon.m_id;
    updateSliders(segment);
    return true;
}

// ---- Press, hold and release ----

void ScenariosController::onElementPress(Gadgets::SvgElement *const element)
{
    const QString buttonId = m_commandControl->getButtonId(element);
    int level = 0;
    if (m_navigationControl && m_navigationControl->m_labels) {
        // Sliders are addressed by segment, so the way leads from device id to icon index to
        // segment. Without labels the level stays 0.
        const int segment = m_navigationControl->getSegmentIndexByIcon(indexOfIcon(m_selectedDeviceId));
        level = roundHalfUp(m_navigationControl->m_labels->sliderValue(segment));
    }
    // handleElementPress ignores a press during a hold without telling the caller, so the state is
    // compared before and after. Otherwise a wheel press during a favorite's hold would mark that
    // hold as the wheel's, and the wrong window would end it.
    const bool wasHolding = isHolding();
    handleElementPress(buttonId, m_selectedDeviceId, level);
    if (!wasHolding && isHolding())
        m_pressedOnFavorite = false;
}

// The element is not used: the button recorded at the press decides what the release sends.
void ScenariosController::onElementRelease(Gadgets::SvgElement *const)
{
    handleElementRelease();
}

// Device id and level come from the favorite itself, so the wheel's selection plays no part. The
// cast drops the fraction of the slider value: 3.7 gives level 3.
void ScenariosController::handleFavoriteElementPress(FavoriteWindow *window, Gadgets::SvgElement *element)
{
    if (!window || !window->m_favoriteControl)
        return;
    Gadgets::FavoriteControl *control = window->m_favoriteControl;
    const bool wasHolding = isHolding();
    handleElementPress(control->getButtonId(element), window->m_deviceId, int(control->sliderValue()));
    // handleElementPress has just set the origin back to the wheel, so the favorite is noted after
    // it, and only when this press began the hold.
    if (!wasHolding && isHolding()) {
        m_pressedOnFavorite = true;
        m_pressedFavorite = window;
    }
}

void ScenariosController::handleFavoriteElementRelease(FavoriteWindow *, Gadgets::SvgElement *)
{
    handleElementRelease();
}

// The only place that starts the hold timer. The record is filled before the scheduled scenario's
// press is handled, because that path reads the device and button from it. A rejected press
// changes nothing in a running hold.
void ScenariosController::handleElementPress(const QString &buttonId, int deviceId, int level)
{
    if (m_holdTimer.isActive())
        return;
    // An element that is not a command button sends nothing: it starts no hold either.
    if (buttonId.isEmpty())
        return;
    BaseDevice *device = getDeviceById(deviceId);
    if (!device)
        return;
    m_holdTime = 0;
    m_pressedButtonId = buttonId;
    m_pressLevel = level;
    m_pressedDevice = device;
    m_pressedFavorite = nullptr;
    m_pressedOnFavorite = false;
    // Of the three types only the scheduled one may send at the press. The other two wait for the
    // release, so a cancelled hold leaves nothing to end for them.
    if (device->properties()->m_deviceType == Devices::DeviceTypeScheduledScenario)
        handleScheduledScenarioPress();
    // Started even when the press sent nothing, because a release counts only while the timer
    // runs.
    m_holdTimer.start();
}

void ScenariosController::onTimerTick()
{
    if (!m_pressedDevice)
        return;
    // Added before the handler runs, so the first tick sees 500 and not 0. The CEN PLUS handler
    // recognises the first tick by that value.
    m_holdTime += m_holdTimer.interval();
    if (m_pressedDevice->properties()->m_deviceType == Devices::DeviceTypeScheduledScenario)
        handleScheduledScenarioTimerTick();
    // Tested after the tick's own command, so the command that ends the pressure is the last one
    // sent.
    if (m_holdTime >= MAX_HOLD_TIME)
        cancelHold();
}

void ScenariosController::handleElementRelease()
{
    // A release without an accepted press (or after the hold ended) does nothing.
    if (!m_holdTimer.isActive() || !m_pressedDevice)
        return;
    switch (m_pressedDevice->properties()->m_deviceType) {
    case Devices::DeviceTypeScenario:
        handleScenarioRelease();
        break;
    case Devices::DeviceTypeScenarioPlus:
        handleScenarioPlusRelease();
        break;
    case Devices::DeviceTypeScheduledScenario:
        handleScheduledScenarioRelease();
        break;
    default:
        break;
    }
    // Comes last because the handlers above still read the button, level and hold time.
    resetHold();
}

// Sends nothing. A caller that owes the bus a closing command has to send it before this call,
// while the device and button are still recorded.
void ScenariosController::resetHold()
{
    m_holdTimer.stop();
    m_holdTime = 0;
    m_pressedButtonId.clear();
    m_pressLevel = 0;
    m_pressedDevice = nullptr;
    m_pressedFavorite = nullptr;
    m_pressedOnFavorite = false;
}

void ScenariosController::cancelHold()
{
    if (!m_holdTimer.isActive()) {
        resetHold();
        return;
    }
    // End the push-button pressure already on the bus; run no scenario.
    if (m_pressedDevice &&
        m_pressedDevice->properties()->m_deviceType == Devices::DeviceTypeScheduledScenario) {
        ScheduledScenarioItem item;
        if (pressedItem(item)) {
            // A CEN item has sent its pressure at the press, so its release is due after any hold
            // time. A CEN PLUS item is silent until the first tick, and its release handler would
            // send a short pressure, a command of its own. Cancelled after 300 ms, CEN sends its
            // short release and CEN PLUS nothing; after 1200 ms both send the extended release.
            if (item.cenType() == ScheduledScenarioItem::CenTypeCen)
                handleScheduledCenRelease(item);
            else if (m_holdTime > LONG_PRESS_TIME)
                handleScheduledCenPlusRelease(item);
        }
    }
    resetHold();
}

bool ScenariosController::isWheelHold() const
{
    return m_holdTimer.isActive() && !m_pressedOnFavorite;
}

// May be null, so each sender tests it and sends nothing without a driver.
OpenDriver *ScenariosController::pressedDriver() const
{
    return m_pressedDevice ? getDriver(m_pressedDevice->m_serverId) : nullptr;
}

// The length of the hold makes no difference here; neither time nor level is read.
void ScenariosController::handleScenarioRelease()
{
    const ScenarioDeviceProperties *record = recordOf(m_pressedDevice);
    OpenDriver *driver = pressedDriver();
    if (!record || !driver || m_pressedButtonId != START_BUTTON_ID)
        return;
    driver->executeScenario(getAddressText(record->m_address), record->scenarioNumber());
}

void ScenariosController::handleScenarioPlusRelease()
{
    const ScenarioDeviceProperties *record = recordOf(m_pressedDevice);
    OpenDriver *driver = pressedDriver();
    if (!record || !driver)
        return;
    const QString where = getAddressText(record->m_address, Address::DeviceTypeScenarioPlus,
                                         Address::DirectionRequest);
    if (m_pressedButtonId == START_BUTTON_ID)
        driver->startScenarioPlus(where, m_pressLevel);
    else if (m_pressedButtonId == STOP_BUTTON_ID)
        driver->stopScenarioPlus(where);
}

// Returns true only for a known button whose item is present. On false, item may already have been
// overwritten with an absent one, so callers must not use it.
bool ScenariosController::pressedItem(ScheduledScenarioItem &item) const
{
    const ScenarioDeviceProperties *record = recordOf(m_pressedDevice);
    if (!record)
        return false;
    if (m_pressedButtonId == START_BUTTON_ID)
        item = record->startItem();
    else if (m_pressedButtonId == STOP_BUTTON_ID)
        item = record->stopItem();
    else if (m_pressedButtonId == ENABLE_BUTTON_ID)
        item = record->enableItem();
    else if (m_pressedButtonId == DISABLE_BUTTON_ID)
        item = record->disableItem();
    else
        return false;
    return item.presence();
}

// An item that is not of the CEN type is handled as CEN PLUS; the release and tick methods split
// the same way.
void ScenariosController::handleScheduledScenarioPress()
{
    ScheduledScenarioItem item;
    if (!pressedItem(item))
        return;
    if (item.cenType() == ScheduledScenarioItem::CenTypeCen)
        handleScheduledCenPress(item);
    else
        handleScheduledCenPlusPress(item);
}

void ScenariosController::handleScheduledScenarioRelease()
{
    ScheduledScenarioItem item;
    if (!pressedItem(item))
        return;
    if (item.cenType() == ScheduledScenarioItem::CenTypeCen)
        handleScheduledCenRelease(item);
    else
        handleScheduledCenPlusRelease(item);
}

void ScenariosController::handleScheduledScenarioTimerTick()
{
    ScheduledScenarioItem item;
    if (!pressedItem(item))
        return;
    if (item.cenType() == ScheduledScenarioItem::CenTypeCen)
        handleScheduledCenTimerTick(item);
    else
        handleScheduledCenPlusTimerTick(item);
}

// Sent for every push button number, also above 31. Only the actions that follow are limited to
// the range of isEvolvedCen.
void ScenariosController::handleScheduledCenPress(const ScheduledScenarioItem &item)
{
    if (OpenDriver *driver = pressedDriver())
        driver->executeCenCommand(cenWhere(item, Address::DeviceTypeCen), item.pushButton(),
                                  Message::CenActionPressure);
}

// Each tick sends the same action, with no special first one: a hold of 1600 ms sends it at about
// 500, 1000 and 1500 ms.
void ScenariosController::handleScheduledCenTimerTick(const ScheduledScenarioItem &item)
{
    if (!isEvolvedCen(item.pushButton()))
        return;
    if (OpenDriver *driver = pressedDriver())
        driver->executeCenCommand(cenWhere(item, Address::DeviceTypeCen), item.pushButton(),
                                  Message::CenActionExtendedPressure);
}

// m_holdTime counts whole ticks. A release after 400 ms finds 0 and sends the short release; one
// after 700 ms finds 500 and sends the extended one.
void ScenariosController::handleScheduledCenRelease(const ScheduledScenarioItem &item)
{
    if (!isEvolvedCen(item.pushButton()))
        return;
    if (OpenDriver *driver = pressedDriver())
        driver->executeCenCommand(cenWhere(item, Address::DeviceTypeCen), item.pushButton(),
                                  m_holdTime > LONG_PRESS_TIME ? Message::CenActionReleaseExtendedPressure
                                                               : Message::CenActionReleaseShortPressure);
}

void ScenariosController::handleScheduledCenPlusPress(const ScheduledScenarioItem &)
{
    // A CEN PLUS push button says nothing until it is held or released.
}

// Only the first tick finds m_holdTime equal to HOLD_INTERVAL and sends the start action; at 1000,
// 1500 and so on the pressure continues. This holds as long as the timer runs with that same
// interval.
void ScenariosController::handleScheduledCenPlusTimerTick(const ScheduledScenarioItem &item)
{
    if (OpenDriver *driver = pressedDriver())
        driver->executeCenPlusCommand(cenWhere(item, Address::DeviceTypeCenPlus), item.pushButton(),
                                      m_holdTime == HOLD_INTERVAL ? Message::CenPlusActionExtendedPressureStart
                                                                  : Message::CenPlusActionExtendedPressure);
}

// A release before the first tick sends the short pressure, which is then the only command of the
// whole press.
void ScenariosController::handleScheduledCenPlusRelease(const ScheduledScenarioItem &item)
{
    if (OpenDriver *driver = pressedDriver())
        driver->executeCenPlusCommand(cenWhere(item, Address::DeviceTypeCenPlus), item.pushButton(),
                                      m_holdTime > LONG_PRESS_TIME ? Message::CenPlusActionExtendedPressureRelease
                                                                   : Message::CenPlusActionShortPressure);
}

// ---- Ends of a hold without a release ----

void ScenariosController::onCommandControlClosed()
{
    // The control belongs to the wheel, so its closing must leave a favorite's hold running.
    if (isWheelHold())
        cancelHold();
}

// Watches the main window and the favorites given to initializeFavorite. The event is passed on to
// the base in every case, so the filter here swallows nothing.
bool ScenariosController::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::WindowDeactivate && m_holdTimer.isActive()) {
        // A deleted favorite reads as null and matches no watched object; handleFavoriteClose
        // deals with that case.
        const bool ownWindow = m_pressedOnFavorite ? watched == m_pressedFavorite.data()
                                                   : watched == m_window;
        if (ownWindow)
            cancelHold();
    }
    return BaseController::eventFilter(watched, event);
}

void ScenariosController::handleFavoriteClose(FavoriteWindow *window)
{
    // A null m_pressedFavorite together with the favorite flag means that the window of the hold
    // is already gone. The closing of any favorite then ends the hold.
    if (m_holdTimer.isActive() && m_pressedOnFavorite &&
        (m_pressedFavorite == window || !m_pressedFavorite))
        cancelHold();
    if (window)
        window->removeEventFilter(this);
    BaseController::handleFavoriteClose(window);
}

void ScenariosController::pageChanged()
{
    // A favorite's hold goes on, since it does not depend on the page shown. The selection is
    // dropped either way.
    if (isWheelHold())
        cancelHold();
    m_selectedDeviceId = 0;
}

void ScenariosController::closeConfiguration()
{
    // Done before the base closes the configuration, because the closing command needs the held
    // device and its driver.
    cancelHold();
    BaseController::closeConfiguration();
}

// ---- Status, icons and favorites ----

void ScenariosController::updateDeviceStatus(BaseDevice *device)
{
    BaseController::updateDeviceStatus(device);
    if (!device)
        return;
    // Set before the drawing, which reads nothing but this flag.
    device->m_isStatusKnown = isServerConnected(device->m_serverId);
    updateUIforDevice(device);
}

void ScenariosController::updateUIforDevice(const BaseDevice *device)
{
    if (!device)
        return;
    setIconState(device->id(),
                 device->m_isStatusKnown ? NavigationIcon::StateNormal : NavigationIcon::StateNoStatus);
}

void ScenariosController::updateControlsCache()
{
    BaseController::updateControlsCache();
    if (!m_commandControl->window())
        m_commandControl->updateCache();
}

void ScenariosController::initializeFavorite(FavoriteWindow *window)
{
    // The event filter goes in before the device checks, so favorites of every scenario type are
    // watched; only Scenario PLUS goes on to get a slider.
    if (!window)
        return;
    // A hold in the favorite ends when the favorite loses the focus.
    window->installEventFilter(this);
    const BaseDevice *device = getDeviceById(window->m_deviceId);
    const ScenarioDeviceProperties *record = recordOf(device);
    if (!record || !window->m_favoriteControl ||
        record->m_deviceType != Devices::DeviceTypeScenarioPlus)
        return;
    Gadgets::FavoriteControl *control = window->m_favoriteControl;
    control->setSliderVisible(true);
    control->setSliderValueBounds(device->minValue(), device->maxValue(), device->valueStep());
    // The press reads the level back from this slider, so the stored level is what START sends
    // until the user moves it.
    control->setSliderValue(record->level());
    control->setHideSliderOnCollapse(true);
    control->setHideSliderTextOnCollapse(true);
}

// A click on the icon shows or hides the buttons; an extent above 0 means that they are shown.
// Command buttons send nothing here, since their press and release are handled separately.
void ScenariosController::handleFavoriteElementClick(FavoriteWindow *window, Gadgets::SvgElement *element)
{
    if (!window || !window->m_favoriteControl)
        return;
    Gadgets::FavoriteControl *control = window->m_favoriteControl;
    const BaseDevice *device = getDeviceById(window->m_deviceId);
    if (!device)
        return;
    if (element == control->m_iconElement) {
        if (control->m_commandControlsExtent > 0) {
            control->hideCommandControls();
        } else {
            control->setCommand1Buttons(buttonsForDevice(device));
            control->showCommandControl1();
        }
    }
    BaseController::handleFavoriteElementClick(window, element);
}

} // namespace Controllers
} // namespace DeviceControl
} // namespace Kelvora
