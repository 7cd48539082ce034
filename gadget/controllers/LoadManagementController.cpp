/*
 * Builds a device, a framed data window and a wheel icon for each load record of a configuration,
 * and connects them to clicks and to the gateway driver. Button and window commands go out as
 * driver requests; the answers come back through loadManagementMessageReceived, which stores them
 * in the device and redraws icon, buttons and windows through updateUIforDevice. Icons follow the
 * order of the device list, so an icon's index also serves as the carousel index, while the device
 * id is the key to windows, favorites and timers. One command control is shared by the loads, and
 * m_selectedDeviceId tells which load it serves at the moment. Spontaneous updates are steered by
 * comparing what shouldAutoUpdate wants with what m_autoUpdateStarted recorded from the answers.
 */
#include "gadget/controllers/LoadManagementController.h"

#include "devices/Configuration.h"
#include "devices/LoadDevice.h"
#include "devices/LoadDeviceProperties.h"
#include "devices/StringConsts.h"
#include "driver/OpenDriver.h"
#include "driver/UserMessages/LoadManagementMessage.h"
#include "gadget/shell/CarouselController.h"
#include "gadget/shell/FavoriteWindow.h"
#include "gadget/shell/NavigationWindow.h"
#include "gadgets/FavoriteControl.h"
#include "gadgets/LoadManagementDataControl.h"
#include "gadgets/Models/NavigationIcon.h"
#include "gadgets/NavigationControl.h"
#include "gadgets/NavigationLabels.h"
#include "gadgets/SvgWindowFrame.h"
#include "gadgets/ThemeProvider.h"
#include "gadgets/Utilities/IconRenderer.h"
#include "utilities/MeasurementUnitsConverter.h"

#include <QDate>
#include <QTimer>
#include <QTime>

namespace Kelvora {
namespace DeviceControl {
namespace Controllers {

using Devices::BaseDevice;
using Devices::LoadDevice;
using Devices::LoadDeviceProperties;
using Gadgets::CommandControl;
using Gadgets::LoadManagementDataControl;
using Gadgets::Models::NavigationIcon;
using Gadgets::Utilities::IconRenderer;
using Gadgets::SvgControlObject;
using Gadgets::SvgWindowFrame;
using Gadgets::ThemeProvider;
using QuorinDriver::Message;
using QuorinDriver::OpenDriver;
using QuorinDriver::UserMessages::LoadManagementMessage;

const QString LoadManagementController::CONTROLLED_BUTTON_ID = QStringLiteral("CONTROLLED");
const QString LoadManagementController::UNCONTROLLED_BUTTON_ID = QStringLiteral("UNCONTROLLED");
const QString LoadManagementController::ON_BUTTON_ID = QStringLiteral("ON");
const QString LoadManagementController::INFO_BUTTON_ID = QStringLiteral("INFO");
const QString LoadManagementController::LOAD_MANAGEMENT_DATA_CONTROL_ID = QStringLiteral("load");
// Both times are sent by autoUpdate and compared with the time in the load's answer. An answer
// with another time changes nothing in the started state.
const int LoadManagementController::AUTO_UPDATE_TIME_START = 255;
const int LoadManagementController::AUTO_UPDATE_TIME_STOP = 0;

namespace {

constexpr int PAGE_TYPE = 18000;
// Neither flag is 0, so a status message whose field holds anything but 1 or 2 leaves that part of
// the device state as it was.
constexpr int FLAG_ON = 1;
constexpr int FLAG_OFF = 2;

Gadgets::RendererContainer *renderer(const QString &id)
{
    return ThemeProvider::getRendererFor(id);
}

// Buttons carry no name and id 0 in their icon, because they are told apart by the string id
// stored beside the icon in ButtonData.
NavigationIcon buttonIcon(const QString &rendererId, int state)
{
    NavigationIcon icon(IconRenderer(renderer(rendererId)), QString(), 0);
    icon.setState(state);
    return icon;
}

// Accepts null for the device and for its properties. The update methods rely on this and pass the
// result of load() on unchecked.
bool isEvaluated(const LoadDevice *device)
{
    return device && device->properties() && device->properties()->m_deviceType == Devices::DeviceTypeLoadEvaluated;
}

const LoadDeviceProperties *recordOf(const LoadDevice *device)
{
    return device ? device->propertiesAs<LoadDeviceProperties>() : nullptr;
}

} // namespace

// m_wheel is set from the base's m_navigationControl, which exists by then because the base is
// constructed before the members.
LoadManagementController::LoadManagementController(NavigationWindow *window)
    : BaseDataControlsController(window)
    , m_commandControl(nullptr)
    , m_selectedDeviceId(0)
    , m_isPageActive(false)
    , m_autoUpdateRestartInterval(AUTO_UPDATE_RESTART_INTERVAL_MS)
    , m_wheel(m_navigationControl)
{
    // The command control is created without an owner, so this controller keeps it and deletes it
    // in the destructor. Without a wheel it is centred on the default point.
    m_commandControl = new CommandControl(renderer(ThemeProvider::COMMAND_CONTROL),
                                          m_navigationControl ? m_navigationControl->m_center : QPointF(), nullptr);
    m_commandControl->setAutoArrangeButtons(true);
    connect(m_commandControl, &CommandControl::elementClick, this, &LoadManagementController::onCommandElementClick);
}

LoadManagementController::~LoadManagementController()
{
    clearAutoUpdateRestarts();
    // The wheel has to let go of the command control before it is deleted, or it would keep a
    // dangling pointer. m_wheel is a QPointer and reads null if the wheel was destroyed first, in
    // which case there is nothing to detach.
    if (m_wheel && m_wheel->m_commandControl1 == m_commandControl)
        m_wheel->clearCommandControls();
    delete m_commandControl;
}

int LoadManagementController::controlledPageId() const
{
    return LOAD_MANAGEMENT_PAGE_ID;
}

int LoadManagementController::controlledPageType() const
{
    return PAGE_TYPE;
}

QuorinDriver::Address::DeviceType LoadManagementController::defaultDeviceType() const
{
    return static_cast<QuorinDriver::Address::DeviceType>(20);
}

QString LoadManagementController::elementsSuffix() const
{
    return ThemeProvider::LOAD_MANAGEMENT;
}

Gadgets::RendererContainer *LoadManagementController::favoriteIconRenderer() const
{
    return renderer(ThemeProvider::LIGHT_SENSOR);
}

// Gives null when there is no such device or when it is not a LoadDevice, so callers test the
// result before they use it.
LoadDevice *LoadManagementController::load(int deviceId) const
{
    return dynamic_cast<LoadDevice *>(getDeviceById(deviceId));
}

// Dereferences the device and its properties, so both must be non-null; callers check the device
// first.
QString LoadManagementController::whereOf(const LoadDevice *device) const
{
    return getAddressText(device->properties()->m_address);
}

// Wraps a new data control in a frame and connects the signals that both kinds of window need; the
// caller connects closeClicked, since closing differs between carousel and favorite. A null device
// is accepted and yields a window without info support.
SvgWindowFrame *LoadManagementController::createDataWindow(const LoadDevice *device)
{
    auto *control = new LoadManagementDataControl(renderer(ThemeProvider::LOAD_MANAGEMENT_VIEW));
    control->setSupportsInfo(isEvaluated(device));
    control->setElementId(LOAD_MANAGEMENT_DATA_CONTROL_ID);
    auto *frame = new SvgWindowFrame(control, renderer(ThemeProvider::WINDOW_FRAME));
    frame->setTitleElementId(control->titleControlId());
    // Connected before the first title is set, so the setTitle calls made later reach the frame's
    // title bar through this signal.
    connect(control, &LoadManagementDataControl::titleTextChanged, frame, &SvgWindowFrame::setTitleText);
    connect(control, &LoadManagementDataControl::refreshClicked, this, &LoadManagementController::onRefreshClicked);
    connect(control, &LoadManagementDataControl::resetCounter1Clicked, this,
            &LoadManagementController::onResetCounter1Clicked);
    connect(control, &LoadManagementDataControl::resetCounter2Clicked, this,
            &LoadManagementController::onResetCounter2Clicked);
    connect(control, &LoadManagementDataControl::cycleClicked, this, &LoadManagementController::onCycleClicked);
    return frame;
}

// Replaces the whole content of the page and returns the number of loads. The state kept by device
// id is dropped along with the devices, so a load of the new configuration cannot inherit a
// started flag or a waiting timer from an old load with the same id. A null configuration leaves
// the page empty and returns 0.
int LoadManagementController::loadDevices(const Devices::Configuration *configuration)
{
    clearDevices();
    clearControls();
    m_autoUpdateStarted.clear();
    clearAutoUpdateRestarts();
    m_selectedDeviceId = 0;
    if (configuration) {
        for (const Devices::BaseDeviceProperties *record : configuration->devices()) {
            if (record->deviceFamily() != Devices::DeviceFamilyLoads)
                continue;
            auto *device = new LoadDevice(record, configuration->getServerForDevice(record->m_id));
            // The status stays unknown until a message for this load arrives; until then
            // updateUIforDevice shows the no-status icon.
            device->m_isStatusKnown = false;
            m_devices.append(device);

            SvgWindowFrame *frame = createDataWindow(device);
            frame->setIsMoveEnabled(false);
            frame->setIsResizeEnabled(false);
            frame->setResizeOrigin(SvgWindowFrame::ResizeOriginCenter);
            if (CarouselController *carouselController = carousel())
                connect(frame, &SvgWindowFrame::closeClicked, carouselController, &CarouselController::hideCarousel);
            connect(frame, &SvgWindowFrame::resizeRequested, this,
                    &LoadManagementController::onCarouselControlResizeRequest);
            // If two records share an id, the frame of the earlier one is deleted here instead of
            // being leaked by the insert. For a new id take() gives null, and deleting null does
            // nothing.
            delete dataControls().take(device->id());
            dataControls().insert(device->id(), frame);
            // Has to follow the insert, because the update finds the window by looking up the
            // device id in dataControls().
            updateDataControlForDevice(device);
        }
    }
    updateNavigationIcons();
    return m_devices.size();
}

// Rebuilds the icons in the order of m_devices. handleNavigationIconClicked and the carousel
// handlers depend on this order when they use an icon index as a carousel index.
void LoadManagementController::updateNavigationIcons()
{
    m_icons.clear();
    for (const BaseDevice *device : std::as_const(m_devices)) {
        NavigationIcon icon(IconRenderer(renderer(ThemeProvider::LOAD_OK)), device->name(), device->id());
        icon.setState(NavigationIcon::StateNoStatus);
        icon.setWillExpand(true);
        m_icons.append(icon);
    }
}

// The map stores frames, while callers want the control inside, so the frame is unwrapped here.
// The call must name the base class, as an unqualified one would recurse.
SvgControlObject *LoadManagementController::dataControl(int deviceId) const
{
    const auto *frame = qobject_cast<SvgWindowFrame *>(BaseDataControlsController::dataControl(deviceId));
    return frame ? frame->mainControl() : nullptr;
}

SvgControlObject *LoadManagementController::favoriteDataControl(int deviceId) const
{
    const auto *frame = qobject_cast<SvgWindowFrame *>(BaseDataControlsController::favoriteDataControl(deviceId));
    return frame ? frame->mainControl() : nullptr;
}

LoadManagementDataControl *LoadManagementController::loadDataControl(int deviceId) const
{
    return qobject_cast<LoadManagementDataControl *>(dataControl(deviceId));
}

LoadManagementDataControl *LoadManagementController::favoriteLoadDataControl(int deviceId) const
{
    return qobject_cast<LoadManagementDataControl *>(favoriteDataControl(deviceId));
}

// The reverse lookup of dataControl and favoriteDataControl: it compares the unwrapped control of
// each frame in both maps and returns the key, or -1 for null or an unknown control. Commands use
// it to get from the clicked window to its load.
int LoadManagementController::getDeviceIdFromDataControl(SvgControlObject *control) const
{
    if (!control)
        return -1;
    for (const QMap<int, SvgControlObject *> *map : { &dataControls(), &favoriteDataControls() }) {
        for (auto it = map->cbegin(); it != map->cend(); ++it) {
            const auto *frame = qobject_cast<SvgWindowFrame *>(it.value());
            if (frame && frame->mainControl() == control)
                return it.key();
        }
    }
    return -1;
}

void LoadManagementController::updateUIforDevice(const BaseDevice *base)
{
    const auto *device = dynamic_cast<const LoadDevice *>(base);
    if (!device)
        return;
    const int id = device->id();
    // The enabled and forced flags mean something only after an answer, so the buttons are left
    // alone while the status is unknown.
    if (device->m_isStatusKnown) {
        setIcon(id, renderer(device->m_enabled ? ThemeProvider::LOAD_OK : ThemeProvider::LOAD_UNPLUGGED));
        setIconState(id, NavigationIcon::StateNormal);
        updateUIButtonsForDevice(device);
    } else {
        setIcon(id, renderer(ThemeProvider::LOAD_OK));
        setIconState(id, NavigationIcon::StateNoStatus);
    }
    updateDataControlForDevice(device);
}

// Shows the forced flag as a selection between two buttons, together with
// getUncontrolledButtonIcon. An enabled load with forced false gives CONTROLLED normal and
// UNCONTROLLED selected; forced true swaps them. When the load is not enabled both are disabled,
// and ON is the one that can be used.
NavigationIcon LoadManagementController::getControlledButtonIcon(const LoadDevice *device) const
{
    int state = NavigationIcon::StateDisabled;
    if (device->m_enabled)
        state = device->m_forced ? NavigationIcon::StateSelected : NavigationIcon::StateNormal;
    return buttonIcon(ThemeProvider::LOAD_CONTROLLED, state);
}

NavigationIcon LoadManagementController::getUncontrolledButtonIcon(const LoadDevice *device) const
{
    int state = NavigationIcon::StateDisabled;
    if (device->m_enabled)
        state = device->m_forced ? NavigationIcon::StateNormal : NavigationIcon::StateSelected;
    return buttonIcon(ThemeProvider::LOAD_UNCONTROLLED, state);
}

NavigationIcon LoadManagementController::getOnButtonIcon(const LoadDevice *device) const
{
    return buttonIcon(ThemeProvider::ON, device->m_enabled ? NavigationIcon::StateDisabled : NavigationIcon::StateNormal);
}

// Builds the button list for both the wheel and the favorites. A null device gives an empty list,
// which callers take as nothing to show; a load without a central unit gets INFO alone.
QList<CommandControl::ButtonData> LoadManagementController::getDeviceButtons(const LoadDevice *device) const
{
    QList<CommandControl::ButtonData> buttons;
    if (!device)
        return buttons;
    const LoadDeviceProperties *record = recordOf(device);
    if (record && record->hasCentralUnit()) {
        buttons << CommandControl::ButtonData(getControlledButtonIcon(device), CONTROLLED_BUTTON_ID);
        buttons << CommandControl::ButtonData(getUncontrolledButtonIcon(device), UNCONTROLLED_BUTTON_ID);
        buttons << CommandControl::ButtonData(getOnButtonIcon(device), ON_BUTTON_ID);
    }
    buttons << CommandControl::ButtonData(
            NavigationIcon(IconRenderer(renderer(ThemeProvider::LOAD_INFO)), QString(), 0), INFO_BUTTON_ID);
    return buttons;
}

// Collects the places that may be showing this load's buttons and changes the icons there. Several
// favorites can belong to one load, so the whole list is searched.
void LoadManagementController::updateUIButtonsForDevice(const LoadDevice *device)
{
    if (!device)
        return;
    QList<Gadgets::FavoriteControl *> favoriteControls;
    for (FavoriteWindow *window : favorites()) {
        if (window && window->m_deviceId == device->id() && window->m_favoriteControl)
            favoriteControls << window->m_favoriteControl;
    }
    QList<CommandControl *> commandControls;
    // The command control is shared, so it is touched only while this load is the selected one and
    // the wheel has a command control open. Otherwise the buttons of another load would get this
    // load's state.
    if (m_selectedDeviceId == device->id() && m_navigationControl && m_navigationControl->m_commandControl1)
        commandControls << m_commandControl;
    updateButtonIcon(CONTROLLED_BUTTON_ID, commandControls, favoriteControls, getControlledButtonIcon(device));
    updateButtonIcon(UNCONTROLLED_BUTTON_ID, commandControls, favoriteControls, getUncontrolledButtonIcon(device));
    updateButtonIcon(ON_BUTTON_ID, commandControls, favoriteControls, getOnButtonIcon(device));
}

// Sends the request and leaves the device untouched; the buttons change when the load's status
// message comes in. INFO matches no branch here, as its callers handle it themselves.
void LoadManagementController::handleButtonClick(const QString &buttonId, int deviceId)
{
    const LoadDevice *device = load(deviceId);
    if (!device)
        return;
    OpenDriver *driver = getDriver(device->m_serverId);
    if (!driver)
        return;
    const QString where = whereOf(device);
    if (buttonId == CONTROLLED_BUTTON_ID) {
        // A click on the state the load already has sends nothing. The ON button below sends the
        // same command without this test, whatever the forced flag says.
        if (!device->m_forced)
            driver->forceLoadActuator(where, true);
    } else if (buttonId == UNCONTROLLED_BUTTON_ID) {
        if (device->m_forced)
            driver->forceLoadActuator(where, false);
    } else if (buttonId == ON_BUTTON_ID) {
        driver->forceLoadActuator(where, true);
    }
}

// Handles two kinds of click: the page's own icon on the start page, which opens the page, and a
// load's icon while the page is open. Returns false for a click that belongs to neither, so the
// caller can tell that it was not handled here.
bool LoadManagementController::handleNavigationIconClicked(const NavigationIcon &icon, int segment, bool generated)
{
    Gadgets::NavigationControl *wheel = m_navigationControl;
    if (!wheel)
        return false;
    if (wheel->m_currentPageId == 0 && icon.m_id == controlledPageId()) {
        m_isPageActive = true;
        wheel->setIcons(updateIconsWithFavorites(m_icons), false);
        wheel->setCentralContent(renderer(ThemeProvider::LOAD_MANAGEMENT_SYSTEM), QString());
        // The page id must be set before smartAutoUpdate runs, because shouldAutoUpdate reads it
        // from the wheel. With the old id, a load without a favorite would not have its updates
        // started.
        wheel->setCurrentPageId(controlledPageId());
        smartAutoUpdate(Message::PriorityNormal);
        if (wheel->m_labels) {
            wheel->m_labels->setLabelsRefreshButtonsVisible(true);
            wheel->m_labels->setCanEditLabels(true);
        }
        if (m_window && m_window->mainControl())
            m_window->mainControl()->setElementsSuffix(ThemeProvider::LOAD_MANAGEMENT);
        m_selectedDeviceId = 0;
        return true;
    }
    // Icon ids are device ids, which other pages use too.
    if (!isCurrentPage())
        return false;
    const int index = indexOfIcon(icon.m_id);
    if (index < 0)
        return false;
    // A second click on the selected load closes its command control and brings the labels back.
    // Resetting the selection to 0 makes the next click on the same icon open it again.
    if (icon.m_id == m_selectedDeviceId && wheel->m_commandControl1) {
        wheel->clearCommandControls();
        wheel->showLabels();
        m_selectedDeviceId = 0;
        updateSliders(-1);
    } else if (const LoadDevice *device = load(icon.m_id)) {
        const QList<CommandControl::ButtonData> buttons = getDeviceButtons(device);
        if (!buttons.isEmpty()) {
            m_commandControl->setActiveButtons(buttons, wheel->getSegmentCenter(segment));
            wheel->setSelectedIcon(icon, false);
            m_selectedDeviceId = device->id();
            updateSliders(segment);
            // A generated click prepares the buttons and the selection but does not open the
            // command control on the wheel.
            if (!generated)
                wheel->setCommandControl1(m_commandControl, segment);
        }
    }
    if (CarouselController *carouselController = carousel())
        carouselController->setCarouselCurrentIndex(index);
    wheel->setSelectedIcon(icon, false);
    return true;
}

void LoadManagementController::handleCarouselIndexChanged(int index)
{
    BaseDataControlsController::handleCarouselIndexChanged(index);
    CarouselController *carouselController = carousel();
    // During a movement the index may pass over loads in between. Those are skipped, and
    // handleCarouselMovementEnded picks up the one it stops at.
    if (carouselController && carouselController->moving())
        return;
    if (index >= 0 && index < m_icons.size())
        handleCurrentIconChanged(m_icons.at(index));
}

void LoadManagementController::handleCarouselMovementEnded()
{
    BaseDataControlsController::handleCarouselMovementEnded();
    CarouselController *carouselController = carousel();
    const int index = carouselController ? carouselController->currentIndex() : -1;
    if (index >= 0 && index < m_icons.size())
        handleCurrentIconChanged(m_icons.at(index));
}

// Lets the command control follow the carousel: the shared control gets the buttons of the new
// load at the segment already selected on the wheel, and later clicks go to that load. Nothing is
// changed when no segment is selected.
void LoadManagementController::handleCurrentIconChanged(const NavigationIcon &icon)
{
    Gadgets::NavigationControl *wheel = m_navigationControl;
    const LoadDevice *device = load(icon.m_id);
    if (!wheel || !device)
        return;
    const int segment = wheel->selectedSegmentIndex();
    const QList<CommandControl::ButtonData> buttons = getDeviceButtons(device);
    if (buttons.isEmpty() || segment < 0)
        return;
    m_commandControl->setActiveButtons(buttons, wheel->getSegmentCenter(segment));
    m_selectedDeviceId = icon.m_id;
    updateSliders(segment);
}

void LoadManagementController::onCommandElementClick(Gadgets::SvgElement *const element)
{
    const QString buttonId = m_commandControl->getButtonId(element);
    // Runs for INFO too, where it has no effect; the rest of this method then closes the command
    // control and turns the carousel to the selected load.
    handleButtonClick(buttonId, m_selectedDeviceId);
    if (buttonId != INFO_BUTTON_ID)
        return;
    if (m_navigationControl)
        m_navigationControl->closeCommandControl1();
    showCarousel();
    const int index = indexOfIcon(m_selectedDeviceId);
    CarouselController *carouselController = carousel();
    if (carouselController && index >= 0)
        carouselController->setCarouselCurrentIndex(index);
}

void LoadManagementController::initializeFavorite(FavoriteWindow *window)
{
    BaseDataControlsController::initializeFavorite(window);
    initializeFavoriteDataControl(window);
    // A favorite makes updates wanted even when the page is closed, so the need is checked again
    // when one is added.
    if (window)
        smartAutoUpdate(load(window->m_deviceId), Message::PriorityNormal);
}

void LoadManagementController::initializeFavoriteDataControl(FavoriteWindow *window)
{
    // There is one favorite data window per load, keyed by device id. A second favorite of the
    // same load gets no window of its own and shares the first one.
    if (!window || favoriteDataControls().contains(window->m_deviceId))
        return;
    const int deviceId = window->m_deviceId;
    SvgWindowFrame *frame = createDataWindow(load(deviceId));
    connect(frame, &SvgWindowFrame::closeClicked, this, &LoadManagementController::hideFavoriteDataControl);
    window->addRootControl(frame);
    // The window starts hidden; a click on INFO in the favorite positions and shows it.
    frame->setVisible(false);
    favoriteDataControls().insert(deviceId, frame);
    // Should its window take it along, the entry goes too.
    connect(frame, &QObject::destroyed, this, [this, deviceId, frame]() {
        // The comparison keeps the death of an old frame from removing a newer one stored under
        // the same id. The captured frame is only compared, never dereferenced, as it is already
        // being destroyed.
        if (favoriteDataControls().value(deviceId) == frame)
            favoriteDataControls().remove(deviceId);
    });
    updateDataControlForDevice(load(deviceId));
}

void LoadManagementController::handleFavoriteElementClick(FavoriteWindow *window, Gadgets::SvgElement *element)
{
    if (window && window->m_favoriteControl && element) {
        Gadgets::FavoriteControl *control = window->m_favoriteControl;
        const LoadDevice *device = load(window->m_deviceId);
        if (element == control->m_iconElement) {
            // The icon works as a toggle: an extent above 0 means that the buttons are out, so
            // they are hidden. When opening, the buttons are built again so that they show the
            // present state of the load.
            if (control->m_commandControlsExtent > 0) {
                control->hideCommandControls();
            } else {
                control->setCommand1Buttons(getDeviceButtons(device));
                control->showCommandControl1();
            }
        } else {
            const QString buttonId = control->getButtonId(element);
            handleButtonClick(buttonId, window->m_deviceId);
            if (buttonId == INFO_BUTTON_ID) {
                updateDataControlForDevice(device);
                SvgControlObject *frame = favoriteDataControls().value(window->m_deviceId, nullptr);
                // A window that is already visible is not positioned again, so a repeated INFO
                // click refreshes its content but leaves it where it is.
                if (frame && !frame->isVisible()) {
                    positionDataWindow(window);
                    frame->setVisible(true);
                }
            }
        }
    }
    BaseDataControlsController::handleFavoriteElementClick(window, element);
}

void LoadManagementController::handleFavoriteClose(FavoriteWindow *window)
{
    // The id is copied before the base handles the close, so that the window is not touched
    // afterwards. Without this favorite the updates may no longer be wanted, which the last line
    // checks.
    const int deviceId = window ? window->m_deviceId : 0;
    BaseDataControlsController::handleFavoriteClose(window);
    smartAutoUpdate(load(deviceId), Message::PriorityNormal);
}

double LoadManagementController::convertedValue(double value, bool money, double tariff)
{
    return Utilities::MeasurementUnitsConverter::wattsToKilowatts(value) * (money ? tariff : 1.0);
}

// Writes the device's stored values into its carousel window and its favorite window, skipping one
// that does not exist. Each window has its own money setting, so the two can show the same load in
// different units.
void LoadManagementController::updateDataControlForDevice(const LoadDevice *device)
{
    if (!device)
        return;
    const LoadDeviceProperties *record = recordOf(device);
    const bool evaluation = record && record->isEconomicEvaluationEnabled();
    for (LoadManagementDataControl *control : { loadDataControl(device->id()), favoriteLoadDataControl(device->id()) }) {
        if (!control)
            continue;
        control->setTitle(device->name());
        control->setIsEconomicEvaluationEnabled(evaluation);
        // Tariff and currency come from the record, so without one the window falls back to energy
        // units.
        const bool money = control->m_showEconomicEvaluation && record;
        const double tariff = record ? record->tariff() : 1.0;
        const QString currency = record ? Devices::StringConsts::getCurrencyString(record->currency()) : QString();
        // Power is a rate (kW), the counters hold energy (kWh).
        const QString instantUnit = money ? currency : tr("kW");
        const QString energyUnit = money ? currency : tr("kWh");
        control->setInstantData(convertedValue(device->m_currentData, money, tariff), instantUnit);
        // The window counts its counters from 0, while the driver and the messages count from 1:
        // index 0 here is counter 1.
        control->setCounterData(0, device->m_counter1Data.m_since,
                                convertedValue(device->m_counter1Data.m_value, money, tariff), energyUnit);
        control->setCounterData(1, device->m_counter2Data.m_since,
                                convertedValue(device->m_counter2Data.m_value, money, tariff), energyUnit);
        control->setUpdateTime(device->m_lastUpdate);
    }
}

// The four window slots find the clicked window through sender(), which is set only during a
// signal call. Called directly they get null, and executeCommand returns without doing anything.
void LoadManagementController::onRefreshClicked()
{
    executeCommand(qobject_cast<LoadManagementDataControl *>(sender()), CommandRefresh);
}

void LoadManagementController::onResetCounter1Clicked()
{
    executeCommand(qobject_cast<LoadManagementDataControl *>(sender()), CommandResetCounter1);
}

void LoadManagementController::onResetCounter2Clicked()
{
    executeCommand(qobject_cast<LoadManagementDataControl *>(sender()), CommandResetCounter2);
}

void LoadManagementController::onCycleClicked()
{
    executeCommand(qobject_cast<LoadManagementDataControl *>(sender()), CommandCycle);
}

void LoadManagementController::executeCommand(LoadManagementDataControl *window, DeviceCommand command)
{
    if (!window)
        return;
    const LoadDevice *device = load(getDeviceIdFromDataControl(window));
    if (!device)
        return;
    // Switching between energy and money is a matter of display, so it is settled before the
    // driver lookup and works without a gateway. It is ignored for a load whose record does not
    // enable the economic evaluation.
    if (command == CommandCycle) {
        const LoadDeviceProperties *record = recordOf(device);
        if (!record || !record->isEconomicEvaluationEnabled())
            return;
        window->setShowEconomicEvaluation(!window->m_showEconomicEvaluation);
        updateDataControlForDevice(device);
        return;
    }
    OpenDriver *driver = getDriver(device->m_serverId);
    if (!driver)
        return;
    const QString where = whereOf(device);
    switch (command) {
    case CommandRefresh:
        driver->requestLoadCounter(where, 1);
        driver->requestLoadCounter(where, 2);
        break;
    case CommandResetCounter1:
        // The stored counter is not cleared here; the window keeps the old value until a counter
        // message brings a new one.
        driver->resetLoadCounter(where, 1);
        break;
    case CommandResetCounter2:
        driver->resetLoadCounter(where, 2);
        break;
    // Cycle has already returned above; the case is there so that the switch names each command of
    // the enum.
    case CommandCycle:
        break;
    }
}

void LoadManagementController::updateDeviceStatus(BaseDevice *base)
{
    BaseDataControlsController::updateDeviceStatus(base);
    auto *device = dynamic_cast<LoadDevice *>(base);
    if (!device)
        return;
    // Marked unknown and redrawn before the request goes out, so the icon does not show an old
    // state while the answer is pending. If there is no driver it stays that way.
    device->m_isStatusKnown = false;
    updateUIforDevice(device);
    if (OpenDriver *driver = getDriver(device->m_serverId))
        driver->requestLoadStatus(whereOf(device));
}

// States what is wanted and sends nothing: updates run for an evaluated load while the page is
// open on the wheel, or while the load has a favorite.
bool LoadManagementController::shouldAutoUpdate(const LoadDevice *device) const
{
    if (!isEvaluated(device))
        return false;
    if (m_navigationControl && m_navigationControl->m_currentPageId == LOAD_MANAGEMENT_PAGE_ID)
        return true;
    return hasFavoriteFor(device->id());
}

bool LoadManagementController::autoUpdateStarted(int id) const
{
    return m_autoUpdateStarted.value(id, false);
}

void LoadManagementController::markAutoUpdateStarted(int id, bool started)
{
    m_autoUpdateStarted.insert(id, started);
}

// Sends the start or stop request but does not record it. The started flag is set when the load
// answers, so a request without an answer does not count as done.
void LoadManagementController::autoUpdate(const LoadDevice *device, bool start, Message::Priority priority)
{
    if (!isEvaluated(device))
        return;
    OpenDriver *driver = getDriver(device->m_serverId);
    if (!driver)
        return;
    driver->requestEnergyStartAutoUpdate(whereOf(device), OpenDriver::EnergyType::EnergyTypeElectricity,
                                         start ? AUTO_UPDATE_TIME_START : AUTO_UPDATE_TIME_STOP, priority);
}

// Sends only when wish and recorded state differ: wanted but not started sends a start, started
// but not wanted sends a stop. It can therefore be called after any change of page or favorites.
void LoadManagementController::smartAutoUpdate(const LoadDevice *device, Message::Priority priority)
{
    if (!isEvaluated(device))
        return;
    const bool wanted = shouldAutoUpdate(device);
    if (wanted != autoUpdateStarted(device->id()))
        autoUpdate(device, wanted, priority);
}

void LoadManagementController::smartAutoUpdate(Message::Priority priority)
{
    for (const BaseDevice *device : std::as_const(m_devices))
        smartAutoUpdate(dynamic_cast<const LoadDevice *>(device), priority);
}

void LoadManagementController::pageChanged()
{
    // m_isPageActive makes this run once on leaving the page, not on each later change between
    // other pages. The wheel must already carry the new page id, as shouldAutoUpdate reads it;
    // loads with a favorite keep their updates.
    if (m_isPageActive && (!m_navigationControl || m_navigationControl->m_currentPageId != LOAD_MANAGEMENT_PAGE_ID)) {
        m_isPageActive = false;
        smartAutoUpdate(Message::PriorityNormal);
    }
    BaseDataControlsController::pageChanged();
}

void LoadManagementController::onConfigurationChanged()
{
    // Works on a copy of the keys, because markAutoUpdateStarted writes to the map inside the
    // loop.
    const QList<int> ids = m_autoUpdateStarted.keys();
    for (int id : ids) {
        if (!m_autoUpdateStarted.value(id))
            continue;
        autoUpdate(load(id), false, Message::PriorityHigh);
        // Recorded at once instead of waiting for the answer, which may come too late here. It
        // also means that a second call, such as closing the configuration and then quitting, does
        // not send the stops again.
        markAutoUpdateStarted(id, false);
    }
    clearAutoUpdateRestarts();
}

void LoadManagementController::closeConfiguration()
{
    // The stop requests need the loads and their drivers, so they are sent before the base closes
    // the configuration.
    onConfigurationChanged();
    BaseDataControlsController::closeConfiguration();
}

void LoadManagementController::aboutToQuit()
{
    BaseDataControlsController::aboutToQuit();
    onConfigurationChanged();
}

// Turns an answer from the bus into device state and then redraws the load. Messages that are
// invalid or do not come from the monitor connection are ignored. An address can match several
// loads, and each match is updated.
void LoadManagementController::loadManagementMessageReceived(const OpenDriver *driver,
                                                             const LoadManagementMessage &message, const Message &,
                                                             bool isMonitor)
{
    if (!isMonitor || !message.isValid())
        return;
    const QList<int> indices = getDeviceIndicesByAddress(message.where(), driver, false);
    for (int index : indices) {
        auto *device = dynamic_cast<LoadDevice *>(m_devices.at(index));
        if (!device)
            continue;
        switch (message.m_messageType) {
        case LoadManagementMessage::LoadMessageActuatorStatus:
            // Forced and enabled are read independently. For example, forced 2 with enabled 1
            // clears the first and sets the second, which then shows UNCONTROLLED as selected.
            if (message.m_actuatorForced == FLAG_OFF)
                device->setForce(false);
            else if (message.m_actuatorForced == FLAG_ON)
                device->setForce(true);
            if (message.m_actuatorEnabled == FLAG_OFF)
                device->setEnable(false);
            else if (message.m_actuatorEnabled == FLAG_ON)
                device->setEnable(true);
            break;
        case LoadManagementMessage::LoadMessageInstantData:
            if (!message.m_values.isEmpty())
                device->setCurrentData(message.m_values.first());
            break;
        case LoadManagementMessage::LoadMessageCounters: {
            // Only counters 1 and 2 exist; a date the calendar does not have gives a
            // counter without start date rather than a made-up one.
            if (message.m_counterNumber != 1 && message.m_counterNumber != 2)
                break;
            if (message.m_values.isEmpty())
                break;
            const QDate date(message.m_year, message.m_month, message.m_day);
            const QTime time(message.m_hour, message.m_minute, 0);
            // Both parts must be valid: 30 February or hour 24 gives an empty start date, but the
            // counter's value is still stored.
            const QDateTime since = date.isValid() && time.isValid() ? QDateTime(date, time, Qt::LocalTime)
                                                                     : QDateTime();
            const LoadDevice::CounterData data(since, message.m_values.first());
            if (message.m_counterNumber == 1)
                device->setCounter1Data(data);
            else
                device->setCounter2Data(data);
            // Only counter messages move the update time; instant power and status messages leave
            // it unchanged.
            device->setLastUpdate(QDateTime::currentDateTime());
            break;
        }
        case LoadManagementMessage::LoadMessageAutoUpdate: {
            const bool wanted = shouldAutoUpdate(device);
            if (message.m_autoUpdateTime == AUTO_UPDATE_TIME_START) {
                markAutoUpdateStarted(device->id(), true);
            } else if (message.m_autoUpdateTime == AUTO_UPDATE_TIME_STOP) {
                // If the updates are still wanted, the load stays recorded as started although it
                // answered with a stop. smartAutoUpdate then sees no difference and sends no start
                // of its own, which leaves the timing to restartAutoUpdate. If they are not
                // wanted, the stop is recorded as it is.
                markAutoUpdateStarted(device->id(), wanted);
                if (wanted) {
                    // A load that keeps answering 0 is started again once per interval
                    // at most, never in a start/answer loop.
                    restartAutoUpdate(device->id());
                }
            }
            break;
        }
        default:
            break;
        }
        // The breaks above leave only the switch, so any valid message for the load marks its
        // status as known, even one whose values were not used.
        device->m_isStatusKnown = true;
        updateUIforDevice(device);
    }
}

void LoadManagementController::setAutoUpdateRestartInterval(int msecs)
{
    // A negative interval is raised to 0, because QElapsedTimer::hasExpired treats a negative
    // timeout as never expiring. Timers already waiting keep the delay they were started with.
    m_autoUpdateRestartInterval = qMax(0, msecs);
}

// Limits restarts per load. With an interval of 30000 ms, a first 0 restarts at once; another
// after 10000 ms sets a timer for the remaining 20000; one more after 15000 finds that timer and
// does nothing.
void LoadManagementController::restartAutoUpdate(int id)
{
    // For a new id the lookup inserts a timer that was never started. It is invalid, so the first
    // restart goes out without delay.
    QElapsedTimer &last = m_autoUpdateRestarts[id];
    if (!last.isValid() || last.hasExpired(m_autoUpdateRestartInterval)) {
        last.start();
        autoUpdate(load(id), true, Message::PriorityNormal);
        return;
    }
    // Too soon: one start when the interval is over, should the load still want it.
    if (m_pendingRestarts.contains(id))
        return;
    auto *timer = new QTimer(this);
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, this, [this, id, timer]() {
        // Removed from the map first, so that a later 0 can plan a new restart and
        // clearAutoUpdateRestarts does not delete this timer as well. deleteLater is needed
        // because the timer is still emitting the signal that runs this code.
        m_pendingRestarts.remove(id);
        timer->deleteLater();
        // The load is looked up again because the page may have closed or the favorite gone while
        // the timer ran; in that case no start is sent.
        const LoadDevice *device = load(id);
        if (!device || !shouldAutoUpdate(device))
            return;
        // The delayed start counts as a restart too, so the next interval is measured from here.
        m_autoUpdateRestarts[id].start();
        autoUpdate(device, true, Message::PriorityNormal);
    });
    m_pendingRestarts.insert(id, timer);
    // Time may pass between the expiry check and this line, which could make the rest negative; it
    // is then taken as 0 and the timer fires as soon as possible.
    timer->start(int(qMax<qint64>(0, m_autoUpdateRestartInterval - last.elapsed())));
}

// Deleting the waiting timers keeps a restart planned for an old load from firing after the
// devices were replaced or the updates stopped. As the times are forgotten too, the next 0 of a
// load is answered at once.
void LoadManagementController::clearAutoUpdateRestarts()
{
    m_autoUpdateRestarts.clear();
    qDeleteAll(m_pendingRestarts);
    m_pendingRestarts.clear();
}

void LoadManagementController::handleTextChanged(int deviceId, int subDeviceId, const QString &text, bool &accepted)
{
    BaseDataControlsController::handleTextChanged(deviceId, subDeviceId, text, accepted);
    // When the base refuses the text, the window titles stay as they are.
    if (!accepted)
        return;
    const BaseDevice *device = getDeviceById(deviceId);
    // Takes the name from the device after the base has handled the change, not the typed text, so
    // the titles agree with what the device holds.
    const QString name = device ? device->name() : text;
    for (LoadManagementDataControl *control : { loadDataControl(deviceId), favoriteLoadDataControl(deviceId) }) {
        if (control)
            control->setTitle(name);
    }
}

void LoadManagementController::settingsLoaded()
{
    for (const BaseDevice *device : std::as_const(m_devices)) {
        for (LoadManagementDataControl *control :
             { loadDataControl(device->id()), favoriteLoadDataControl(device->id()) }) {
            if (control)
                control->setTitle(device->name());
        }
    }
}

void LoadManagementController::retranslateUi()
{
    BaseDataControlsController::retranslateUi();
    // The units kW and kWh are translated while the windows are filled, so filling them again
    // brings them into the new language.
    for (const BaseDevice *device : std::as_const(m_devices))
        updateDataControlForDevice(dynamic_cast<const LoadDevice *>(device));
}

void LoadManagementController::updateControlsCache()
{
    BaseDataControlsController::updateControlsCache();
    // A command control that is currently part of a window is left out here.
    if (!m_commandControl->window())
        m_commandControl->updateCache();
}

void LoadManagementController::onFullScreen()
{
    updateDataControlsResize();
}

// Hides the resize handles of the carousel windows in full screen and shows them otherwise; a
// missing wheel counts as not full screen. The favorites' windows are not touched.
void LoadManagementController::updateDataControlsResize()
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
