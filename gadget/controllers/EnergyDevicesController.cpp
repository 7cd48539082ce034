/*
 * Runs the page of energy meters: it turns the configuration into devices, data windows and one
 * conversation record per meter, asks the meters for readings and shows the answers. Choosing a
 * period in a window shows what the cache holds, and the window's OK sends requests through
 * requestEnergyData. Answers are stored unconverted in a cache per gateway and meter number, then
 * shown in the window that asked if it still shows the period asked for. Instant readings arrive
 * by the meter's own updates or by a timer's polling, depending on isNewInterfaceInUse. m_devices
 * and m_devicesInfo are parallel lists, so the same index has to mean the same meter in both.
 */
#include "gadget/controllers/EnergyDevicesController.h"

#include "devices/Configuration.h"
#include "devices/EnergyDevice.h"
#include "devices/EnergyDeviceCache.h"
#include "devices/EnergyDeviceProperties.h"
#include "devices/StringConsts.h"
#include "devices/UserDeviceSettings.h"
#include "devices/WebServerDevice.h"
#include "driver/OpenDriver.h"
#include "gadget/controllers/models/EnergyDeviceInfo.h"
#include "gadget/shell/CarouselController.h"
#include "gadget/shell/FavoriteWindow.h"
#include "gadget/shell/NavigationWindow.h"
#include "gadget/shell/NavigationWindowController.h"
#include "gadgets/EnergyConsumptionChartDisplay.h"
#include "gadgets/EnergyConsumptionDisplayControl.h"
#include "gadgets/EnergyDataContainer.h"
#include "gadgets/EnergyDataTariffControl.h"
#include "gadgets/EnergyDataViewControl.h"
#include "gadgets/FavoriteControl.h"
#include "gadgets/Models/EnergyDataTariffModel.h"
#include "gadgets/Models/EnergyDataViewConfig.h"
#include "gadgets/Models/EnergyTariffItemData.h"
#include "gadgets/Models/NavigationIcon.h"
#include "gadgets/NavigationControl.h"
#include "gadgets/NavigationLabels.h"
#include "gadgets/SvgWindowFrame.h"
#include "gadgets/ThemeProvider.h"
#include "gadgets/Utilities/ChartUtilities.h"
#include "gadgets/Utilities/IconRenderer.h"
#include "utilities/DateUtilities.h"
#include "utilities/ItemKey.h"
#include "utilities/MeasurementUnitsConverter.h"

#include <QTimer>

namespace Kelvora {
namespace DeviceControl {
namespace Controllers {

using Devices::BaseDevice;
using Devices::EnergyDevice;
using Devices::EnergyDeviceCache;
using Devices::EnergyDeviceProperties;
using Gadgets::EnergyDataContainer;
using Gadgets::EnergyDataViewControl;
using Gadgets::SvgControlObject;
using Gadgets::ThemeProvider;
using Gadgets::Models::NavigationIcon;
using Gadgets::Utilities::IconRenderer;
using Models::EnergyDataConversation;
using Models::EnergyDeviceInfo;
using QuorinDriver::Message;
using QuorinDriver::OpenDriver;
using QuorinDriver::QuorinEnums;
using QuorinDriver::UserMessages::LoadManagementMessage;
using Utilities::DateUtilities;
using Utilities::MeasurementUnitsConverter;

const int EnergyDevicesController::HOURS_PER_DAY = 24;
const int EnergyDevicesController::MONTHS_PER_YEAR = 12;
const int EnergyDevicesController::MAX_DAYS_PER_MONTH = 31;
// The polling period for meters without the newer interface: one request per meter every 30
// seconds while its updates are wanted.
const int EnergyDevicesController::AUTO_UPDATE_TIMER_MILLISECONDS = 30000;
// This value and the stop value below are both sent to the driver and looked for in the meter's
// auto-update frames. A frame with a value in between changes nothing about whether updates count
// as started.
const int EnergyDevicesController::AUTO_UPDATE_TIME_START = 255;
const int EnergyDevicesController::AUTO_UPDATE_TIME_STOP = 0;
const int EnergyDevicesController::AUTO_UPDATE_TIME_MIN = 1;
const int EnergyDevicesController::AUTO_UPDATE_TIME_MAX = 255;
const int EnergyDevicesController::LABELS_NUMBER_PRECISION = 2;
const double EnergyDevicesController::ENERGY_INSTANT_DATA_MIN_VALUE = 0.0;
// A starting bound, not a limit: updateUIforDevice raises the maximum of the icon and of the
// favorite's slider when a reading goes beyond it.
const double EnergyDevicesController::ENERGY_INSTANT_DATA_MAX_VALUE = 1000.0;
const double EnergyDevicesController::ENERGY_INSTANT_DATA_VALUE_STEP = 0.001;
const QString EnergyDevicesController::ENERGY_TARIFF_TABLE_CONTROL_ID = QStringLiteral("energy_tariff");

namespace {

constexpr int PAGE_TYPE = 7000;
constexpr int DEFAULT_DEVICE_TYPE = 19;
// These numbers are compared with what the view reports as its timespan and are written into the
// stored request, so they have to agree with the view's own numbering.
constexpr int TIMESPAN_DAY = 0;
constexpr int TIMESPAN_MONTH = 1;
constexpr int TIMESPAN_YEAR = 2;
constexpr int MONTHLY_MODE_PER_DAY = 0;
constexpr int MONTHLY_MODE_PER_HOUR = 1;
constexpr int DATA_TYPE_CONSUMPTION = 0;
constexpr int DISPLAY_CHART = 0;
// Time the carousel highlight needs after its move, on top of the move itself.
constexpr int REDRAW_DELAY_MARGIN_MS = 100;

Gadgets::RendererContainer *renderer(const QString &id)
{
    // energyDeviceIconName gives an empty name for a type it does not list; that becomes a null
    // renderer here and does not reach the theme.
    return id.isEmpty() ? nullptr : ThemeProvider::getRendererFor(id);
}

const EnergyDeviceProperties *recordOf(const EnergyDevice *device)
{
    return device ? device->energyProperties() : nullptr;
}

Devices::DeviceType typeOf(const EnergyDevice *device)
{
    return device ? Devices::DeviceType(device->properties()->m_deviceType) : Devices::DeviceTypeNone;
}

int unitOf(const EnergyDevice *device)
{
    const EnergyDeviceProperties *record = recordOf(device);
    return record ? record->measurementUnit() : 0;
}

// The unit of the totals and the unit of the instant reading, each a text of its own.
void showUnits(EnergyDataViewControl *view, int unit)
{
    view->setMeasurementUnit(Devices::StringConsts::getMeasurementUnitString(unit));
    view->setInstantUnit(Devices::StringConsts::getInstantUnitString(unit));
}

OpenDriver::EnergyType energyTypeOf(const EnergyDevice *device)
{
    const EnergyDeviceProperties *record = recordOf(device);
    return OpenDriver::EnergyType(record ? record->energyType() : 0);
}

// Month arithmetic starts from day 1 because QDate clips the day when it steps: 31 January plus
// one month is 28 or 29 February, and the 31st would not come back on the next step.
QDate firstOfMonth(const QDate &date)
{
    return QDate(date.year(), date.month(), 1);
}

// The number of days of a month that have data so far. With today at 10 March 2024, March 2024
// gives 10, February 2024 gives 29, and an impossible month such as 13 gives 0.
int daysKept(int year, int month, const QDate &today)
{
    if (year == today.year() && month == today.month())
        return today.day();
    const QDate first(year, month, 1);
    return first.isValid() ? first.daysInMonth() : 0;
}

// Tolerates a null window, so callers can pass a failed lookup or cast straight in and test just
// the view.
EnergyDataViewControl *viewOf(const EnergyDataContainer *window)
{
    return window ? window->energyDataViewControl() : nullptr;
}

} // namespace

EnergyDevicesController::EnergyDevicesController(NavigationWindow *window)
    : BaseDataControlsController(window)
    , m_autoUpdateTimer(new QTimer(this))
    , m_isPageActive(false)
    , m_tariffModel(new Gadgets::Models::EnergyDataTariffModel(this))
    , m_autoUpdateRestartInterval(AUTO_UPDATE_RESTART_INTERVAL_MS)
    , m_redrawTimer(new QTimer(this))
    , m_chartRedraws(0)
{
    // The timer is prepared but not started; manageAutoUpdateTimerActiveness starts it once a
    // meter needs polling.
    m_autoUpdateTimer->setInterval(AUTO_UPDATE_TIMER_MILLISECONDS);
    m_autoUpdateTimer->setSingleShot(false);
    connect(m_autoUpdateTimer, &QTimer::timeout, this, &EnergyDevicesController::updateOldInterfaceDeviceInstantData);

    m_tariffModel->setThemeElementId(ENERGY_TARIFF_TABLE_CONTROL_ID);
    connect(m_tariffModel, &Gadgets::Models::EnergyDataTariffModel::energyTariffItemDataChanged, this,
            &EnergyDevicesController::onEnergyTariffItemDataChanged);

    // Single shot, so a new request restarts the wait and a quick run through the carousel ends in
    // one redraw, not one for each step.
    m_redrawTimer->setSingleShot(true);
    connect(m_redrawTimer, &QTimer::timeout, this, &EnergyDevicesController::redrawCurrentCarouselChart);

    if (CarouselController *carouselController = carousel())
        connect(carouselController, &CarouselController::carouselAnimationFinished, this,
                &EnergyDevicesController::redrawCurrentCarouselChart);
}

EnergyDevicesController::~EnergyDevicesController()
{
    // The conversation records and caches are held by plain pointers and are freed here. The
    // windows go at the same time, while the members that their destruction handlers use still
    // exist.
    clearDevicesInfo();
}

int EnergyDevicesController::controlledPageId() const
{
    return ENERGY_DATA_PAGE_ID;
}

int EnergyDevicesController::controlledPageType() const
{
    return PAGE_TYPE;
}

QuorinDriver::Address::DeviceType EnergyDevicesController::defaultDeviceType() const
{
    return static_cast<QuorinDriver::Address::DeviceType>(DEFAULT_DEVICE_TYPE);
}

// The clock given here replaces the system time in localNow; an empty one brings the system time
// back. It is a fallback either way, since referenceDateTime prefers the gateway's clock.
void EnergyDevicesController::setClock(const Clock &clock)
{
    m_clock = clock;
}

QDateTime EnergyDevicesController::localNow() const
{
    return m_clock ? m_clock() : QDateTime::currentDateTime();
}

// The address text used by the requests for readings, for updates and for stored data, built from
// the device's record in the request direction. The device must not be null.
QString EnergyDevicesController::whereOf(const BaseDevice *device) const
{
    const Devices::BaseDeviceProperties *record = device->properties();
    return getAddressText(record->m_address, getAddressDeviceType(record->m_deviceType),
                          QuorinDriver::Address::DirectionRequest);
}

// ---------------------------------------------------------------------------------------
// Devices, windows and icons

int EnergyDevicesController::loadDevices(const Devices::Configuration *configuration)
{
    // Everything from an earlier load goes first, so loading again does not double the meters, and
    // a null configuration leaves an empty page.
    clearDevicesInfo();
    if (configuration) {
        for (const Devices::BaseDeviceProperties *record : configuration->devices()) {
            if (record->deviceFamily() != Devices::DeviceFamilyEnergy)
                continue;
            const int serverId = configuration->getServerForDevice(record->m_id);
            // Meters of the same number on two gateways are two meters.
            const CacheKey key(serverId, record->m_address.m_areaId);
            // Two configured devices with the same gateway and meter number share one cache, so an
            // answer fetched for one can be shown in the window of the other.
            EnergyDeviceCache *deviceCache = m_caches.value(key, nullptr);
            if (!deviceCache) {
                deviceCache = new EnergyDeviceCache();
                m_caches.insert(key, deviceCache);
            }
            auto *device = new EnergyDevice(record, serverId);
            device->setCache(deviceCache);
            // The status stays unknown until an instant reading or an auto-update frame arrives,
            // and until then the window's controls are disabled and no stored data can be
            // requested.
            device->m_isStatusKnown = false;
            m_devices.append(device);

            auto *window = new EnergyDataContainer();
            initializeEnergyDataContainer(window, device);
            // In the carousel a window is neither moved nor resized by itself. Its resize request
            // goes to the controller, which passes it on as the scale of the whole page type.
            window->setIsMoveEnabled(false);
            window->setIsResizeEnabled(false);
            window->setResizeOrigin(1);
            if (CarouselController *carouselController = carousel())
                connect(window, &EnergyDataContainer::closeClicked, carouselController, &CarouselController::hideCarousel);
            connect(window, &EnergyDataContainer::resizeRequested, this,
                    &EnergyDevicesController::onCarouselControlResizeRequest);
            connect(window, &EnergyDataContainer::titleTextChanged, window, &EnergyDataContainer::setTitleText);
            // Should two records carry the same id, the earlier window is deleted first; inserting
            // over it would just drop the pointer and leak the window.
            delete dataControls().take(device->id());
            dataControls().insert(device->id(), window);

            auto *info = new EnergyDeviceInfo(device, window, nullptr, false, nullptr);
            // The record reports two different silences: no answer to the probe for the newer
            // interface, and missing answers to a data request. Their handlers find the record
            // through sender().
            connect(info, &EnergyDeviceInfo::newInterfaceExistenceResponseTimedOut, this,
                    &EnergyDevicesController::onNewInterfaceAutoUpdateResponseTimedOut);
            connect(info, &EnergyDeviceInfo::dataResponseTimedOut, this, &EnergyDevicesController::onDataResponseTimedOut);
            connect(info, &EnergyDeviceInfo::allResponsesReceived, this, &EnergyDevicesController::onAllResponsesReceived);
            // Appended in the same pass as the device, which keeps both lists index for index
            // alike; loadManagementMessageReceived depends on that.
            m_devicesInfo.append(info);
        }
    }
    updateNavigationIcons();
    return m_devices.size();
}

void EnergyDevicesController::clearEnergyDevicesInfo()
{
    // Pending restarts are keyed by the records' addresses and their timers capture them, so they
    // are dropped before the records are deleted.
    clearAutoUpdateRestarts();
    qDeleteAll(m_devicesInfo);
    m_devicesInfo.clear();
}

// The order follows who points at whom: devices and windows go before the records that describe
// them, and the caches go after the devices that hold pointers to them. The last call then finds
// no meter to poll and stops the timer.
void EnergyDevicesController::clearDevicesInfo()
{
    clearDevices();
    clearControls();
    clearEnergyDevicesInfo();
    m_tariffModel->clear();
    qDeleteAll(m_caches);
    m_caches.clear();
    manageAutoUpdateTimerActiveness();
}

void EnergyDevicesController::onDevicesConfigurationClosed()
{
    // Neither the page nor the favorites are consulted, so the stop applies to meters with an open
    // favorite too. It is not forced, so a newer-interface meter whose updates are already stopped
    // gets no request.
    startAutoUpdate(false, false, false, Message::PriorityHigh);
}

QString EnergyDevicesController::energyDeviceIconName(Devices::DeviceType type)
{
    switch (type) {
    case Devices::DeviceTypeEnergyElectricity:
        return ThemeProvider::ENERGY_ELECTRICITY;
    case Devices::DeviceTypeEnergyWater:
        return ThemeProvider::ENERGY_WATER;
    case Devices::DeviceTypeEnergyGas:
        return ThemeProvider::ENERGY_GAS;
    case Devices::DeviceTypeEnergyHotWater:
        return ThemeProvider::ENERGY_DOMESTIC_HOT_WATER;
    case Devices::DeviceTypeEnergyHeatingCooling:
        return ThemeProvider::ENERGY_HEATING_OR_COOLING;
    default:
        return QString();
    }
}

// Rebuilds the icons in device order, with the slider bounds back at their starting values; a
// later reading above the maximum raises the bound again in updateUIforDevice.
void EnergyDevicesController::updateNavigationIcons()
{
    m_icons.clear();
    for (const BaseDevice *base : std::as_const(m_devices)) {
        const auto *device = dynamic_cast<const EnergyDevice *>(base);
        NavigationIcon icon(IconRenderer(renderer(energyDeviceIconName(typeOf(device)))), base->name(), base->id());
        icon.setState(base->m_isStatusKnown ? NavigationIcon::StateNormal : NavigationIcon::StateNoStatus);
        if (base->hasValueRange()) {
            icon.setSupportsValue(true);
            icon.setValueFormat(valueFormat(device));
            icon.setMinValue(ENERGY_INSTANT_DATA_MIN_VALUE);
            icon.setMaxValue(ENERGY_INSTANT_DATA_MAX_VALUE);
            icon.setValueStep(ENERGY_INSTANT_DATA_VALUE_STEP);
        }
        m_icons.append(icon);
    }
}

EnergyDevice *EnergyDevicesController::energyDevice(int id) const
{
    return dynamic_cast<EnergyDevice *>(getDeviceById(id));
}

EnergyDataContainer *EnergyDevicesController::carouselDialog(int id) const
{
    return qobject_cast<EnergyDataContainer *>(dataControls().value(id, nullptr));
}

EnergyDataContainer *EnergyDevicesController::favoriteDialog(int id) const
{
    return qobject_cast<EnergyDataContainer *>(favoriteDataControls().value(id, nullptr));
}

// A plain lookup that gives null for an unknown pair. Caches are created in loadDevices alone, so
// an unexpected meter number does not add one.
EnergyDeviceCache *EnergyDevicesController::cache(int gatewayId, int meterNumber) const
{
    return m_caches.value(CacheKey(gatewayId, meterNumber), nullptr);
}

EnergyDeviceCache *EnergyDevicesController::cacheOf(const EnergyDevice *device) const
{
    return device ? device->m_cache : nullptr;
}

// Compares addresses, not ids, so a device object from an earlier load finds no record.
EnergyDeviceInfo *EnergyDevicesController::infoForDevice(const BaseDevice *device) const
{
    if (!device)
        return nullptr;
    for (EnergyDeviceInfo *info : m_devicesInfo) {
        if (info->device() == device)
            return info;
    }
    return nullptr;
}

EnergyDeviceInfo *EnergyDevicesController::infoForDialog(const EnergyDataContainer *dialog) const
{
    if (!dialog)
        return nullptr;
    for (EnergyDeviceInfo *info : m_devicesInfo) {
        if (info->carouselDialog() == dialog || info->favoriteDialog() == dialog)
            return info;
    }
    return nullptr;
}

// Searches by address without reading the record, so it can also tell whether a pointer kept from
// earlier still belongs to the list; -1 means it does not.
int EnergyDevicesController::indexOfInfo(const EnergyDeviceInfo *info) const
{
    return int(m_devicesInfo.indexOf(info));
}

// A control that is not an energy window enters the list as null, so users of the list have to
// check the entries, as the ones here do through viewOf, infoForDialog or a test of their own.
QList<EnergyDataContainer *> EnergyDevicesController::energyControls(int id) const
{
    QList<EnergyDataContainer *> list;
    for (SvgControlObject *control : controls(id))
        list.append(qobject_cast<EnergyDataContainer *>(control));
    return list;
}

void EnergyDevicesController::enableEnergyDataViewControls(int id, bool enable)
{
    for (EnergyDataContainer *window : energyControls(id)) {
        if (EnergyDataViewControl *view = viewOf(window))
            view->enableControls(enable);
    }
}

// Brings windows, icon and sliders in line with the device. A meter of unknown status gets
// disabled controls and the no-status icon, and its bounds and values are left as they were.
void EnergyDevicesController::updateUIforDevice(const BaseDevice *base)
{
    const auto *device = dynamic_cast<const EnergyDevice *>(base);
    if (!device)
        return;
    const int id = device->id();
    if (!device->m_isStatusKnown) {
        enableEnergyDataViewControls(id, false);
        setIconState(id, NavigationIcon::StateNoStatus);
        return;
    }
    const EnergyDeviceInfo *info = infoForDevice(device);
    // A known status is not enough to enable the controls: while answers are awaited they stay
    // disabled, so a reading that arrives in the middle of a request does not open the window for
    // a second one.
    enableEnergyDataViewControls(id, !info || !info->conversation().shouldReceiveResponses());
    setIconState(id, NavigationIcon::StateNormal);
    setEnergyDateBounds(device, nullptr);
    setIcon(id, renderer(energyDeviceIconName(typeOf(device))));

    // The upper bound of the sliders only grows.
    const double value = device->instantEnergyData();
    // With a maximum of 1000 a reading of 1250 moves the bound to 1250, and a following reading of
    // 300 leaves it there, so the slider's scale does not shrink and jump with the readings.
    const int index = indexOfIcon(id);
    if (index >= 0) {
        const NavigationIcon &icon = m_icons.at(index);
        const double maximum = icon.supportsValue() ? icon.maxValue() : 0.0;
        if (value > maximum) {
            m_icons[index].setMaxValue(value);
            // Read from the list again, because the write above may have detached its shared data
            // and the earlier reference would then point to the old copy.
            updateUI(m_icons.at(index));
        }
    }
    // Favorites keep slider bounds of their own, so they are raised separately, and before
    // setSliderValue so that the value fits the range.
    for (FavoriteWindow *favorite : favorites()) {
        if (!favorite || favorite->m_deviceId != id || !favorite->m_favoriteControl)
            continue;
        Gadgets::FavoriteControl *control = favorite->m_favoriteControl;
        if (control->sliderMaxValue() < value)
            control->setSliderValueBounds(control->sliderMinValue(), value, control->sliderValueStep());
    }
    setSliderValue(id, value);
}

// ---------------------------------------------------------------------------------------
// Opening and leaving the page

bool EnergyDevicesController::handleNavigationIconClicked(const NavigationIcon &icon, int, bool generated)
{
    Gadgets::NavigationControl *wheel = m_navigationControl;
    if (!wheel)
        return false;
    // Page id 0 is the wheel's top level, where a click on this page's icon opens the page. On
    // this page a click picks a meter, and on another page the click is left to others by
    // returning false.
    if (wheel->m_currentPageId == 0) {
        if (icon.m_id != controlledPageId())
            return false;
        wheel->setIcons(updateIconsWithFavorites(m_icons), false);
        wheel->setCentralContent(renderer(ThemeProvider::ENERGY_SYSTEM), QString());
        wheel->setCurrentPageId(controlledPageId());
        // Updates start for every meter of the page, with or without a favorite. Being unforced,
        // the call sends nothing to a newer-interface meter whose updates already run.
        startAutoUpdate(true, true, false, Message::PriorityNormal);
        if (wheel->m_labels) {
            wheel->m_labels->setLabelsRefreshButtonsVisible(true);
            wheel->m_labels->setCanEditLabels(true);
        }
        if (m_window && m_window->mainControl())
            m_window->mainControl()->setElementsSuffix(ThemeProvider::ENERGY);
        updateSliders(-1);
        // Remembered for pageChanged, which needs to know that this page was open in order to stop
        // the updates just once on leaving.
        m_isPageActive = true;
        return true;
    }
    if (wheel->m_currentPageId != controlledPageId())
        return false;
    // A generated click selects the meter but does not open the carousel; a click of the user
    // does, after the resize handles have been matched to the full-screen state.
    if (!generated) {
        updateDataControlsResize();
        showCarousel();
    }
    const int index = indexOfIcon(icon.m_id);
    if (index >= 0) {
        // Set after the carousel is filled, since the index refers to a place in its list.
        if (CarouselController *carouselController = carousel())
            carouselController->setCarouselCurrentIndex(index);
        wheel->setSelectedIcon(icon, false);
    }
    return true;
}

void EnergyDevicesController::pageChanged()
{
    // The flag makes the stop happen on the first change away from the page and not on later
    // changes between other pages. The stop consults the favorites, so a meter with an open
    // favorite keeps its updates.
    if (m_isPageActive && (!m_navigationControl || m_navigationControl->m_currentPageId != controlledPageId())) {
        m_isPageActive = false;
        startAutoUpdate(false, true, false, Message::PriorityNormal);
    }
    BaseDataControlsController::pageChanged();
}

void EnergyDevicesController::closeConfiguration()
{
    // The stop requests are handed to the drivers before the base class closes the configuration,
    // while the devices and their gateways can still be looked up.
    onDevicesConfigurationClosed();
    BaseDataControlsController::closeConfiguration();
}

void EnergyDevicesController::aboutToQuit()
{
    BaseDataControlsController::aboutToQuit();
    onDevicesConfigurationClosed();
}

// ---------------------------------------------------------------------------------------
// Auto-update

bool EnergyDevicesController::shouldAutoUpdateDevice(const BaseDevice *device) const
{
    if (!device)
        return false;
    // While the page is open every meter counts as wanted; elsewhere a meter is wanted if it has a
    // favorite.
    if (m_navigationControl && m_navigationControl->m_currentPageId == controlledPageId())
        return true;
    return hasFavoriteFor(device->id());
}

void EnergyDevicesController::startAutoUpdate(bool start, bool consultPage, bool force, Message::Priority priority)
{
    // The loop runs over its own copy of the list, so a change to m_devices during the requests
    // does not disturb it.
    const QList<BaseDevice *> list = m_devices;
    for (const BaseDevice *device : list) {
        bool wanted = start;
        // Consulting the page can turn a stop into a start, not the reverse: with start true the
        // result is true anyway. A stop on leaving the page thus leaves a meter with a favorite as
        // started, and without force nothing is sent to it.
        if (consultPage)
            wanted = start || shouldAutoUpdateDevice(device);
        startAutoUpdateForDevice(device, wanted, force, priority);
    }
}

void EnergyDevicesController::startAutoUpdateForDevice(const BaseDevice *base, bool start, bool force,
                                                       Message::Priority priority)
{
    const auto *device = dynamic_cast<const EnergyDevice *>(base);
    if (!device)
        return;
    // Force sends even a meter of unknown kind down the newer path, and that is how it is probed.
    // Without force such a meter just gets its wish noted and is polled by the timer.
    if (!device->isNewInterfaceInUse() && !force)
        startAutoUpdateForOldInterface(device, start);
    else
        startAutoUpdateForNewInterface(device, start, force, priority);
}

void EnergyDevicesController::startAutoUpdateForNewInterface(const BaseDevice *base, bool start, bool force,
                                                             Message::Priority priority)
{
    const auto *device = dynamic_cast<const EnergyDevice *>(base);
    EnergyDeviceInfo *info = infoForDevice(device);
    // The record remembers the last wish, so asking for the same state again sends nothing unless
    // it is forced. Frames that contradict the wish correct the flag in
    // loadManagementMessageReceived.
    if (!info || (info->hasAutoUpdateStarted() == start && !force))
        return;
    info->setHasAutoUpdateStarted(start);
    // A meter whose interface is not known yet is polled meanwhile as it wishes.
    manageAutoUpdateTimerActiveness();
    // Without a driver nothing is sent, but the wish has been recorded above all the same.
    if (OpenDriver *driver = getDriver(device->m_serverId))
        driver->requestEnergyStartAutoUpdate(whereOf(device), energyTypeOf(device),
                                             start ? AUTO_UPDATE_TIME_START : AUTO_UPDATE_TIME_STOP, priority);
}

void EnergyDevicesController::startAutoUpdateForOldInterface(const BaseDevice *device, bool start)
{
    // No start or stop frame goes out on this path: the flag alone decides whether the timer's
    // next round asks the meter for a reading.
    if (EnergyDeviceInfo *info = infoForDevice(device))
        info->setHasAutoUpdateStarted(start);
    manageAutoUpdateTimerActiveness();
}

// One timer serves all polled meters, so it runs as long as a single one of them wants updates. It
// has to be called after each change of a started flag or of a meter's interface.
void EnergyDevicesController::manageAutoUpdateTimerActiveness()
{
    bool needed = false;
    for (const EnergyDeviceInfo *info : std::as_const(m_devicesInfo)) {
        if (info->device() && !info->device()->isNewInterfaceInUse() && info->hasAutoUpdateStarted()) {
            needed = true;
            break;
        }
    }
    // A running timer is not started again, because QTimer::start begins the interval anew, and
    // frequent calls would keep pushing the next poll back.
    if (needed && !m_autoUpdateTimer->isActive())
        m_autoUpdateTimer->start();
    else if (!needed && m_autoUpdateTimer->isActive())
        m_autoUpdateTimer->stop();
}

void EnergyDevicesController::requestInstantEnergyData(const EnergyDevice *device) const
{
    if (!device)
        return;
    if (OpenDriver *driver = getDriver(device->m_serverId))
        driver->requestEnergyInstantData(whereOf(device), energyTypeOf(device));
}

void EnergyDevicesController::updateOldInterfaceDeviceInstantData()
{
    for (const EnergyDeviceInfo *info : std::as_const(m_devicesInfo)) {
        const EnergyDevice *device = info->device();
        // A meter that has not answered yet is not polled. Its first reading is asked for by
        // updateDeviceStatus or, after an unanswered probe, by
        // onNewInterfaceAutoUpdateResponseTimedOut.
        if (device && device->m_isStatusKnown && !device->isNewInterfaceInUse() && info->hasAutoUpdateStarted())
            requestInstantEnergyData(device);
    }
}

// Works in two stages. The first call for a meter sends just the probe, and the answer or its
// timeout decides which interface it has. Later calls repeat the forced start or stop and, for a
// meter not known to have the newer interface, also ask for a reading, whose answer makes the
// status known.
void EnergyDevicesController::updateDeviceStatus(BaseDevice *base)
{
    BaseDataControlsController::updateDeviceStatus(base);
    auto *device = dynamic_cast<EnergyDevice *>(base);
    if (!device)
        return;
    // The status is unknown again until the meter answers, so its windows and icon show that at
    // once.
    device->m_isStatusKnown = false;
    updateUIforDevice(device);
    EnergyDeviceInfo *info = infoForDevice(device);
    if (!info)
        return;
    if (!info->requestedNewInterfaceExistence()) {
        // The forced start or stop is the probe: only a meter of the newer interface answers it.
        info->setRequestedNewInterfaceExistence(true);
        startAutoUpdateForDevice(device, shouldAutoUpdateDevice(device), true, Message::PriorityNormal);
        return;
    }
    info->setHasAutoUpdateStarted(false);
    startAutoUpdateForDevice(device, shouldAutoUpdateDevice(device), true, Message::PriorityNormal);
    if (!device->isNewInterfaceInUse())
        requestInstantEnergyData(device);
}

void EnergyDevicesController::onNewInterfaceAutoUpdateResponseTimedOut()
{
    auto *info = qobject_cast<EnergyDeviceInfo *>(sender());
    // Acts just for a record that is still in the list, so a timeout from one that is no longer
    // kept has no effect.
    if (!info || indexOfInfo(info) < 0)
        return;
    EnergyDevice *device = info->device();
    // The timeout means something only after a probe, and not when an auto-update frame has
    // meanwhile shown the newer interface.
    if (!device || !info->requestedNewInterfaceExistence() || device->isNewInterfaceInUse())
        return;
    // The reading serves as the status request here: its answer sets the status to known in
    // loadManagementMessageReceived.
    if (!device->m_isStatusKnown)
        requestInstantEnergyData(device);
    // From now on the meter is polled while its updates are wanted.
    manageAutoUpdateTimerActiveness();
}

void EnergyDevicesController::setAutoUpdateRestartInterval(int msecs)
{
    // A negative interval counts as 0.
    m_autoUpdateRestartInterval = qMax(0, msecs);
}

// Limits how often a meter that keeps reporting its updates as stopped is started again. The first
// restart goes out at once, and those that follow within the interval are gathered into a single
// delayed one.
void EnergyDevicesController::restartAutoUpdate(EnergyDeviceInfo *info)
{
    // The index operator creates an entry at first use, and a new QElapsedTimer is invalid, which
    // the next test reads as no restart so far.
    QElapsedTimer &last = m_autoUpdateRestarts[info];
    if (!last.isValid() || last.hasExpired(m_autoUpdateRestartInterval)) {
        last.start();
        // The start is unforced, so it goes out to a newer-interface meter just because the caller
        // has cleared the started flag beforehand.
        startAutoUpdateForDevice(info->device(), true, false, Message::PriorityNormal);
        return;
    }
    // Too soon: one start when the interval is over, should the meter still want it.
    if (m_pendingRestarts.contains(info))
        return;
    auto *timer = new QTimer(this);
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, this, [this, info, timer]() {
        m_pendingRestarts.remove(info);
        // Deleted later and not directly, because the timer is still in the middle of emitting the
        // signal that runs this code.
        timer->deleteLater();
        // The captured pointer is compared with the list before it is used, so a record that has
        // since gone is not read.
        if (indexOfInfo(info) < 0)
            return;
        const EnergyDevice *device = info->device();
        // The wish is tested again because the interval may have changed things: the page was
        // left, the favorite closed, or the updates started by another path.
        if (!device || !shouldAutoUpdateDevice(device) || info->hasAutoUpdateStarted())
            return;
        m_autoUpdateRestarts[info].start();
        startAutoUpdateForDevice(device, true, false, Message::PriorityNormal);
    });
    m_pendingRestarts.insert(info, timer);
    // Waits for the rest of the interval: with an interval of 10000 and 4000 milliseconds gone
    // since the last restart, the timer runs 6000. A rest below zero becomes 0.
    timer->start(int(qMax<qint64>(0, m_autoUpdateRestartInterval - last.elapsed())));
}

void EnergyDevicesController::clearAutoUpdateRestarts()
{
    m_autoUpdateRestarts.clear();
    qDeleteAll(m_pendingRestarts);
    m_pendingRestarts.clear();
}

// ---------------------------------------------------------------------------------------
// Data requests

void EnergyDevicesController::onGetEnergyData()
{
    auto *window = qobject_cast<EnergyDataContainer *>(sender());
    EnergyDeviceInfo *info = infoForDialog(window);
    if (!info)
        return;
    // The window that sent the signal goes along, so that progress and results return to it and
    // not to the meter's other window.
    requestEnergyData(info, window);
}

// Sends the requests for the period a window shows. In each branch the controls are disabled and
// the conversation is filled before the first request, so that an answer finds itself awaited. The
// response flags set here have to match what the answer handlers mark, since the conversation
// stays open until they are all received or time out.
void EnergyDevicesController::requestEnergyData(EnergyDeviceInfo *info, EnergyDataContainer *sender)
{
    EnergyDevice *device = info->device();
    EnergyDataConversation &conversation = info->conversation();
    EnergyDataViewControl *view = viewOf(sender);
    // One conversation per meter at a time: a second request is ignored while answers are awaited,
    // whichever of the meter's windows asks. The status must be known, which also makes the date
    // fetched below a usable one.
    if (!device || !view || conversation.shouldReceiveResponses() || !device->m_isStatusKnown)
        return;
    // Without a driver for its gateway the meter is asked nothing, and nothing is awaited.
    OpenDriver *driver = getDriver(device->m_serverId);
    if (!driver)
        return;
    const int id = device->id();
    const QDateTime now = energyDeviceCurrentDate(device);
    const QDate today = now.date();
    const bool newInterface = device->isNewInterfaceInUse();
    const QString where = whereOf(device);

    // Keeps the period that was asked for. shownIn compares it with the view's current one, so an
    // answer is not drawn into a window that has moved on to another period.
    Gadgets::Models::EnergyDataViewConfig config;
    const int timespan = view->timespanView();
    if (timespan == TIMESPAN_DAY) {
        const QDate d = view->dailyViewDate().date();
        config.setTimespanView(TIMESPAN_DAY);
        config.setDailyViewDate(d);
        enableEnergyDataViewControls(id, false);
        conversation.setRequestSender(sender);
        conversation.setParams(config);
        // Both flags are set for any day, although a past day needs a single request: the last
        // value of its hourly answer is the day's total, and handleDayPerHour then marks both.
        conversation.addResponseToReceive(EnergyDataConversation::ResponseCurrentDayTotal);
        conversation.addResponseToReceive(EnergyDataConversation::ResponseDayPerHour);
        conversation.markDataAsSentReceived(true);
        if (d == today)
            driver->requestCurrentDayTotal(where);
        // Meters of the two interfaces use different dimensions for the same series, so the
        // dimension cleared here has to match the interface flag passed to the request that
        // follows.
        driver->clearPendingResponseMessages(QuorinEnums::SystemLoadManagement, where,
                                             newInterface ? QuorinEnums::DimensionLoadDayPerHour
                                                          : QuorinEnums::DimensionLoad_OLD_DayPerHour);
        driver->requestDayPerHour(where, d.month(), d.day(), !newInterface);
    } else if (timespan == TIMESPAN_MONTH) {
        const QDate d = view->monthlyViewDate().date();
        // A month within the last year has a per-day and a per-hour series, and both are
        // requested. An older month has just the per-day series, under a dimension for the year
        // before.
        const bool inLastYear = DateUtilities::isDateInLastYear(d, today);
        config.setTimespanView(TIMESPAN_MONTH);
        config.setMonthlyViewDate(d);
        enableEnergyDataViewControls(id, false);
        conversation.setRequestSender(sender);
        conversation.setParams(config);
        conversation.addResponseToReceive(EnergyDataConversation::ResponseMonthTotal);
        conversation.addResponseToReceive(EnergyDataConversation::ResponseMonthPerDay);
        if (inLastYear)
            conversation.addResponseToReceive(EnergyDataConversation::ResponseMonthPerHour);
        conversation.markDataAsSentReceived(true);
        // The running month has a request of its own. Others are named by month and a two-digit
        // year, 2024 becoming 24, and handleTotalsAndSeries works the full year out again from the
        // answer.
        if (d.year() == today.year() && d.month() == today.month())
            driver->requestCurrentMonthTotal(where);
        else
            driver->requestMonthTotal(where, d.year() % 100, d.month());
        if (inLastYear) {
            driver->clearPendingResponseMessages(QuorinEnums::SystemLoadManagement, where,
                                                 newInterface ? QuorinEnums::DimensionLoadMonthPerDay
                                                              : QuorinEnums::DimensionLoad_OLD_MonthPerDay);
            driver->requestMonthPerDay(where, d.month(), !newInterface);
            driver->clearPendingResponseMessages(QuorinEnums::SystemLoadManagement, where,
                                                 newInterface ? QuorinEnums::DimensionLoadMonthPerHour
                                                              : QuorinEnums::DimensionLoad_OLD_MonthPerHour);
            driver->requestMonthPerHour(where, d.month(), !newInterface);
        } else {
            driver->clearPendingResponseMessages(QuorinEnums::SystemLoadManagement, where,
                                                 QuorinEnums::DimensionLoadMonthPerDayPrev);
            driver->requestMonthPerDayPrev(where, d.month());
        }
    } else if (timespan == TIMESPAN_YEAR) {
        const int annual = view->annualViewDate();
        // Returns before the conversation or the controls are touched, so an unexpected period
        // leaves the window ready for use.
        if (annual != Devices::AnnualPeriodLastTwelveMonths && annual != Devices::AnnualPeriodPreviousTwelveMonths)
            return;
        // With today at 15 May 2024 the first of the month is 1 May 2024. The last twelve months
        // then run from June 2023 to May 2024, and the previous twelve from June 2022 to May 2023,
        // both ends included.
        const QDate m0 = firstOfMonth(today);
        const QDate start = annual == Devices::AnnualPeriodLastTwelveMonths ? m0.addMonths(-11) : m0.addMonths(-23);
        const QDate end = annual == Devices::AnnualPeriodLastTwelveMonths ? m0 : m0.addMonths(-12);
        config.setTimespanView(TIMESPAN_YEAR);
        config.setAnnualViewDate(annual);
        enableEnergyDataViewControls(id, false);
        conversation.setRequestSender(sender);
        conversation.setParams(config);
        conversation.addResponseToReceive(EnergyDataConversation::ResponseAnnual);
        conversation.markAnnualEnergyDataRequested(start, end);
        conversation.markDataAsSentReceived(true);
        // A year is put together from single month totals, one request per month.
        // updateAnnualEnergyDataIfNeeded collects the answers.
        for (QDate m = start; m <= end; m = m.addMonths(1))
            driver->requestMonthTotal(where, m.year() % 100, m.month());
        if (annual == Devices::AnnualPeriodLastTwelveMonths)
            driver->requestCurrentMonthTotal(where);
    }
}

QList<EnergyDevicesController::Response>
EnergyDevicesController::loadMessageTypeToResponseType(LoadManagementMessage::LoadMessageType type)
{
    switch (type) {
    case LoadManagementMessage::LoadMessageCurrentDayTotal:
        return { EnergyDataConversation::ResponseCurrentDayTotal };
    case LoadManagementMessage::LoadMessageCurrentMonthTotal:
    case LoadManagementMessage::LoadMessageMonthTotal:
        // A month's total can answer two questions, that for a single month and that for a year,
        // and the frame itself does not tell which.
        return { EnergyDataConversation::ResponseMonthTotal, EnergyDataConversation::ResponseAnnual };
    case LoadManagementMessage::LoadMessageMonthPerDay:
        return { EnergyDataConversation::ResponseMonthPerDay };
    case LoadManagementMessage::LoadMessageMonthPerHour:
        return { EnergyDataConversation::ResponseMonthPerHour };
    case LoadManagementMessage::LoadMessageDayPerHour:
        return { EnergyDataConversation::ResponseDayPerHour };
    default:
        return {};
    }
}

// Ends a conversation whose answers did not all come: what is awaited is forgotten, the controls
// of both windows are usable again and their progress is taken back. The asking window is then
// filled from the cache, which holds the part that did arrive.
void EnergyDevicesController::onDataResponseTimedOut()
{
    auto *info = qobject_cast<EnergyDeviceInfo *>(sender());
    if (!info || indexOfInfo(info) < 0 || !info->device())
        return;
    EnergyDataConversation &conversation = info->conversation();
    if (conversation.shouldReceiveResponses())
        conversation.clearResponsesToReceive();
    for (EnergyDataContainer *window : energyControls(info->device()->id())) {
        if (EnergyDataViewControl *view = viewOf(window)) {
            view->enableControls(true);
            view->rollbackProgress();
        }
    }
    // What the window says is what arrived, with its own time.
    if (EnergyDataContainer *window = conversation.requestSender())
        getEnergyDataCache(window);
}

void EnergyDevicesController::onAllResponsesReceived()
{
    auto *info = qobject_cast<EnergyDeviceInfo *>(sender());
    if (!info || indexOfInfo(info) < 0 || !info->device())
        return;
    // Enables the controls in both of the meter's windows, as requestEnergyData disabled them in
    // both.
    enableEnergyDataViewControls(info->device()->id(), true);
}

// ---------------------------------------------------------------------------------------
// Answers

void EnergyDevicesController::loadManagementMessageReceived(const OpenDriver *driver,
                                                            const LoadManagementMessage &message, const Message &,
                                                            bool isMonitor)
{
    // Works on monitor frames alone, so a frame that is reported by another path as well is not
    // handled here a second time.
    if (!isMonitor || !message.isValid())
        return;
    const QList<int> indices = getDeviceIndicesByAddress(message.where(), driver, false);
    for (int index : indices) {
        // The index comes from the device list but is used in the record list too, so it is
        // checked against both, and the pair is compared again below before use.
        if (index < 0 || index >= m_devices.size() || index >= m_devicesInfo.size())
            continue;
        auto *device = dynamic_cast<EnergyDevice *>(m_devices.at(index));
        EnergyDeviceInfo *info = m_devicesInfo.at(index);
        if (!device || info->device() != device)
            continue;
        switch (message.m_messageType) {
        case LoadManagementMessage::LoadMessageInstantData: {
            if (message.m_values.isEmpty())
                break;
            // Converted once, here, to the user's unit and without the tariff. The device keeps
            // the converted reading, so sliders and windows show it without converting it again.
            device->setInstantEnergyData(convertedEnergyValue(message.m_values.first(), DATA_TYPE_CONSUMPTION, device));
            device->m_isStatusKnown = true;
            updateUIforDevice(device);
            updateInstantEnergyDataInDialog(info->carouselDialog(), device);
            updateInstantEnergyDataInDialog(info->favoriteDialog(), device);
            break;
        }
        case LoadManagementMessage::LoadMessageAutoUpdate: {
            // An auto-update frame after the probe shows that the meter has the newer interface.
            // From then on it sends its own readings, so the timer is checked again and stops if
            // no other meter needs it.
            if (!device->isNewInterfaceInUse() && info->requestedNewInterfaceExistence()) {
                device->setIsNewInterfaceInUse(true);
                manageAutoUpdateTimerActiveness();
            }
            const bool wanted = shouldAutoUpdateDevice(device);
            if (message.m_autoUpdateTime == AUTO_UPDATE_TIME_START && !wanted) {
                // The next stop of the meter's updates then goes out.
                info->setHasAutoUpdateStarted(true);
                manageAutoUpdateTimerActiveness();
            } else if (message.m_autoUpdateTime == AUTO_UPDATE_TIME_STOP && wanted) {
                // The recorded wish is cleared to match what the meter reports. Otherwise the
                // unforced start in restartAutoUpdate would see no difference and send nothing.
                info->setHasAutoUpdateStarted(false);
                manageAutoUpdateTimerActiveness();
                restartAutoUpdate(info);
            }
            device->m_isStatusKnown = true;
            updateUIforDevice(device);
            break;
        }
        case LoadManagementMessage::LoadMessageCurrentDayTotal:
        case LoadManagementMessage::LoadMessageCurrentMonthTotal:
        case LoadManagementMessage::LoadMessageMonthTotal:
        case LoadManagementMessage::LoadMessageMonthPerDay:
        case LoadManagementMessage::LoadMessageMonthPerHour:
        case LoadManagementMessage::LoadMessageDayPerHour:
            handleTotalsAndSeries(info, message);
            break;
        default:
            break;
        }
    }
}

void EnergyDevicesController::receivedDataProgress(const OpenDriver *driver, QuorinEnums::SystemType system,
                                                   QuorinEnums::DimensionType dimension, const QString &where,
                                                   double minimum, double maximum, double value, int decimals)
{
    if (system != QuorinEnums::SystemLoadManagement)
        return;
    const LoadManagementMessage::LoadMessageType type = LoadManagementMessage::dimensionTypeToMessageType(dimension);
    // Progress is followed for the three series alone. Totals are single values, and the progress
    // of a year is counted in updateAnnualEnergyDataIfNeeded.
    if (type != LoadManagementMessage::LoadMessageMonthPerDay && type != LoadManagementMessage::LoadMessageMonthPerHour
        && type != LoadManagementMessage::LoadMessageDayPerHour)
        return;
    const QList<int> indices = getDeviceIndicesByAddress(where, driver, false);
    for (int index : indices) {
        if (index < 0 || index >= m_devicesInfo.size())
            continue;
        EnergyDeviceInfo *info = m_devicesInfo.at(index);
        const EnergyDataConversation &conversation = info->conversation();
        const EnergyDevice *device = info->device();
        if (!device || !conversation.shouldReceiveResponses())
            continue;
        bool awaited = false;
        for (Response response : loadMessageTypeToResponseType(type))
            awaited = awaited || conversation.shouldReceiveResponse(response);
        if (!awaited)
            continue;
        const bool newInterface = device->isNewInterfaceInUse();
        const QHash<QuorinEnums::DimensionType, int> counts = LoadManagementMessage::messagesCount();
        double a = minimum;
        double b = maximum;
        double c = value;
        // A month of the last year is answered by two series that share one progress bar, days
        // first and hours after. With 4 messages for the days and 6 for the hours the range ends
        // at 10 in both cases, and the third message of the hours stands at 3 + 4 = 7.
        if (type == LoadManagementMessage::LoadMessageMonthPerDay) {
            const QDate today = referenceDateTime(device).date();
            if (DateUtilities::isDateInLastYear(conversation.params().monthlyViewDate(), today))
                b = maximum + counts.value(newInterface ? QuorinEnums::DimensionLoadMonthPerHour
                                                        : QuorinEnums::DimensionLoad_OLD_MonthPerHour,
                                           0);
        } else if (type == LoadManagementMessage::LoadMessageMonthPerHour) {
            // The days are taken as finished when the hours report, so their message count is
            // added to both the end of the range and the value.
            const int before = counts.value(newInterface ? QuorinEnums::DimensionLoadMonthPerDay
                                                         : QuorinEnums::DimensionLoad_OLD_MonthPerDay,
                                            0);
            b = maximum + before;
            c = value + before;
        }
        setReceivedDataProgress(info, a, b, c, decimals);
    }
}

void EnergyDevicesController::setReceivedDataProgress(EnergyDeviceInfo *info, double minimum, double maximum,
                                                      double value, int decimals)
{
    if (!info)
        return;
    // Progress goes to the window that asked; the meter's other window shows none.
    EnergyDataViewControl *view = viewOf(info->conversation().requestSender());
    if (!view)
        return;
    view->setProgressRange(minimum, maximum);
    view->setProgress(value);
    view->setProgressDecimalsCount(decimals);
}

// Gives the window in which an answer may be drawn, or null if the answer is not awaited or the
// window shows another period by now. It has to be asked before the answer is marked as received,
// because afterwards it is no longer awaited.
EnergyDataContainer *EnergyDevicesController::shownIn(const EnergyDeviceInfo *info, int response) const
{
    const EnergyDataConversation &conversation = info->conversation();
    if (!conversation.shouldReceiveResponse(response))
        return nullptr;
    EnergyDataContainer *window = conversation.requestSender();
    const EnergyDataViewControl *view = viewOf(window);
    if (!view || !(view->config() == conversation.params()))
        return nullptr;
    return window;
}

void EnergyDevicesController::handleTotalsAndSeries(EnergyDeviceInfo *info, const LoadManagementMessage &message)
{
    const EnergyDevice *device = info->device();
    // The handlers below use the cache without a test of their own, so a device without one is
    // turned away here.
    if (!cacheOf(device))
        return;
    switch (message.m_messageType) {
    case LoadManagementMessage::LoadMessageCurrentDayTotal:
        handleCurrentDayTotal(info, message.m_values);
        break;
    case LoadManagementMessage::LoadMessageDayPerHour:
        handleDayPerHour(info, message);
        break;
    case LoadManagementMessage::LoadMessageCurrentMonthTotal:
    case LoadManagementMessage::LoadMessageMonthTotal: {
        if (message.m_values.size() != 1)
            return;
        const QDate today = referenceDateTime(device).date();
        int year = today.year();
        int month = today.month();
        if (message.m_messageType == LoadManagementMessage::LoadMessageMonthTotal) {
            // The frame gives the year in two digits, and the full year is worked out relative to
            // the meter's today. A current-month frame needs none of this and takes today's year
            // and month.
            year = DateUtilities::guessYearFromTwoDigits(message.m_year, today);
            month = message.m_month;
        }
        // Year and month come from the frame, so a month such as 0 or 13 is dropped here before it
        // can become a cache key.
        if (!QDate(year, month, 1).isValid())
            return;
        // An open request for a year takes the total first. While it is open, month totals go into
        // the year's cache entry and not into the monthly one.
        if (!updateAnnualEnergyDataIfNeeded(info, year, month, message.m_values.first()))
            updateMonthTotalEnergyData(info, year, month, message.m_values.first());
        break;
    }
    case LoadManagementMessage::LoadMessageMonthPerDay:
        handleMonthPerDay(info, message);
        break;
    case LoadManagementMessage::LoadMessageMonthPerHour:
        handleMonthPerHour(info, message);
        break;
    default:
        break;
    }
}

// Stores the running day's total whether or not a window waits for it, so an unasked answer still
// refreshes the cache.
void EnergyDevicesController::handleCurrentDayTotal(EnergyDeviceInfo *info, const QList<int> &values)
{
    if (values.isEmpty())
        return;
    const EnergyDevice *device = info->device();
    const QDateTime now = referenceDateTime(device);
    Devices::EnergyDailyCache &day = cacheOf(device)->m_daily[now.date()];
    // Kept as the meter sent it. Unit and tariff are applied on display, so a new tariff needs no
    // new request.
    day.m_total = values.first();
    day.setLastUpdated(now);
    const int flag = EnergyDataConversation::ResponseCurrentDayTotal;
    if (!info->conversation().shouldReceiveResponse(flag))
        return;
    EnergyDataContainer *window = shownIn(info, flag);
    // Marked even if the window has moved to another period; otherwise the conversation would stay
    // open until its timeout with the controls disabled.
    info->conversation().markResponseReceived(flag);
    if (EnergyDataViewControl *view = viewOf(window)) {
        view->setTotalConsumption(formattedValue(convertedEnergyValue(day.m_total, view->dataType(), device)));
        view->setLastUpdated(day.lastUpdated());
    }
}

void EnergyDevicesController::handleDayPerHour(EnergyDeviceInfo *info, const LoadManagementMessage &message)
{
    if (message.m_values.isEmpty())
        return;
    const EnergyDevice *device = info->device();
    const QDateTime now = referenceDateTime(device);
    const QDate today = now.date();
    // The frame names month and day without a year, so the year is worked out relative to today. A
    // day that does not exist in that year gives an invalid date and is dropped.
    const QDate date(DateUtilities::guessYearFromMonthDay(message.m_month, message.m_day, today), message.m_month,
                     message.m_day);
    if (!date.isValid())
        return;
    const bool isToday = date == today;
    Devices::EnergyDailyCache &day = cacheOf(device)->m_daily[date];
    // The last value is the day's total and not an hour: an answer of 25 values gives 24 hours and
    // one total.
    day.m_values = message.m_values.mid(0, message.m_values.size() - 1);
    // Today's total comes from the current-day total.
    if (!isToday)
        day.m_total = message.m_values.last();
    day.setLastUpdated(now);

    EnergyDataConversation &conversation = info->conversation();
    const int hoursFlag = EnergyDataConversation::ResponseDayPerHour;
    const int totalFlag = EnergyDataConversation::ResponseCurrentDayTotal;
    const bool hoursAwaited = conversation.shouldReceiveResponse(hoursFlag);
    // For today the day's total is still to come (the two answers may come in either order).
    const bool totalAwaited = !isToday && conversation.shouldReceiveResponse(totalFlag);
    // Both windows are looked up before anything is marked, since shownIn depends on the answers
    // still being awaited.
    EnergyDataContainer *hoursWindow = hoursAwaited ? shownIn(info, hoursFlag) : nullptr;
    EnergyDataContainer *totalWindow = totalAwaited ? shownIn(info, totalFlag) : nullptr;
    if (hoursWindow) {
        EnergyDataViewControl *view = viewOf(hoursWindow);
        ConsumptionData pairs;
        valuePairs(pairs, hours(), day.m_values, view->dataType(), device);
        view->setConsumptionDisplayData(pairs);
        view->setLastUpdated(day.lastUpdated());
    }
    if (totalWindow) {
        EnergyDataViewControl *view = viewOf(totalWindow);
        view->setTotalConsumption(formattedValue(convertedEnergyValue(day.m_total, view->dataType(), device)));
        view->setLastUpdated(day.lastUpdated());
    }
    // Both flags are gathered and marked in one call. For a past day this single answer completes
    // the request; for today the total stays awaited.
    int received = 0;
    if (hoursAwaited)
        received |= hoursFlag;
    if (totalAwaited)
        received |= totalFlag;
    if (received)
        conversation.markResponseReceived(received);
}

void EnergyDevicesController::handleMonthPerDay(EnergyDeviceInfo *info, const LoadManagementMessage &message)
{
    if (message.m_values.isEmpty())
        return;
    const EnergyDevice *device = info->device();
    const QDateTime now = referenceDateTime(device);
    const QDate today = now.date();
    // A negative year in the message marks the series of the year before. The reference date then
    // moves back a year, from 10 May 2024 to 10 May 2023, and the month is placed relative to
    // that.
    const QDate base = today.addYears(message.m_year < 0 ? -1 : 0);
    const int year = DateUtilities::guessYearFromMonth(message.m_month, base);
    const QDate first(year, message.m_month, 1);
    if (!first.isValid())
        return;
    const int kept = daysKept(year, message.m_month, today);
    Devices::EnergyMonthlyCache &month = cacheOf(device)->m_monthly[qMakePair(year, message.m_month)];
    Devices::EnergyMonthlyCachePerTimePeriod &period = month.m_periods[Devices::MonthModePerDay];
    // Values after today are cut off: an answer for May received on 10 May keeps its first 10
    // values. The remaining days are filled with zeros on display by valuePairs.
    period.setValues(message.m_values.mid(0, kept));
    period.setLastUpdated(now);

    const int flag = EnergyDataConversation::ResponseMonthPerDay;
    EnergyDataConversation &conversation = info->conversation();
    if (!conversation.shouldReceiveResponse(flag))
        return;
    EnergyDataContainer *window = shownIn(info, flag);
    // Marked before the view is tested, so the conversation goes on even if nothing is drawn here.
    conversation.markResponseReceived(flag);
    // A month of the last year is shown with its per-hour answer.
    EnergyDataViewControl *view = viewOf(window);
    if (view && !DateUtilities::isDateInLastYear(first, today)) {
        ConsumptionData pairs;
        valuePairs(pairs, daysInMonth(first), period.values(), view->dataType(), device);
        view->setConsumptionDisplayData(pairs);
        view->setLastUpdated(period.lastUpdated());
    }
}

void EnergyDevicesController::handleMonthPerHour(EnergyDeviceInfo *info, const LoadManagementMessage &message)
{
    const EnergyDevice *device = info->device();
    const QDateTime now = referenceDateTime(device);
    const QDate today = now.date();
    const int year = DateUtilities::guessYearFromMonth(message.m_month, today);
    const QDate first(year, message.m_month, 1);
    if (!first.isValid())
        return;
    const bool newInterface = device->isNewInterfaceInUse();
    const int n = int(message.m_values.size());
    // With the newer interface the last value is the average, so 25 values mean 24 hours and one
    // average; otherwise all of them are hours. An empty answer gives 0 or less and leaves the
    // cache alone, but is still marked as received below.
    const int count = newInterface ? n - 1 : n;
    Devices::EnergyMonthlyCache &month = cacheOf(device)->m_monthly[qMakePair(year, message.m_month)];
    if (count > 0) {
        Devices::EnergyMonthlyCachePerTimePeriod &perHour = month.m_periods[Devices::MonthModePerHour];
        perHour.setValues(message.m_values.mid(0, count));
        perHour.setLastUpdated(now);
        if (newInterface) {
            const double average = message.m_values.last();
            perHour.setAverage(average);
            // The same average serves the per-day view, because the per-day series brings none and
            // updateMonthTotalEnergyData leaves it out for these meters.
            Devices::EnergyMonthlyCachePerTimePeriod &perDay = month.m_periods[Devices::MonthModePerDay];
            perDay.setAverage(average);
            perDay.setLastUpdated(now);
        }
    }
    const int flag = EnergyDataConversation::ResponseMonthPerHour;
    EnergyDataConversation &conversation = info->conversation();
    if (!conversation.shouldReceiveResponse(flag))
        return;
    EnergyDataContainer *window = shownIn(info, flag);
    conversation.markResponseReceived(flag);
    // Redraws the whole window from the cache, which brings in the per-day series that
    // handleMonthPerDay stored without showing. The view's mode then picks days or hours.
    if (window && DateUtilities::isDateInLastYear(first, today))
        getEnergyDataCache(window);
}

// Stores a month's total and, where the meter does not send an average, works one out. The average
// comes with the per-hour answer for months of the last year on the newer interface, and is
// calculated here in the other cases.
void EnergyDevicesController::updateMonthTotalEnergyData(EnergyDeviceInfo *info, int year, int month, int value)
{
    const EnergyDevice *device = info->device();
    const QDateTime now = referenceDateTime(device);
    const QDate today = now.date();
    const QDate first(year, month, 1);
    Devices::EnergyMonthlyCache &entry = cacheOf(device)->m_monthly[qMakePair(year, month)];
    entry.m_total = value;
    Devices::EnergyMonthlyCachePerTimePeriod &perDay = entry.m_periods[Devices::MonthModePerDay];
    perDay.setLastUpdated(now);

    const int flag = EnergyDataConversation::ResponseMonthTotal;
    EnergyDataConversation &conversation = info->conversation();
    const bool awaited = conversation.shouldReceiveResponse(flag);
    // Looked up once, before the answer is marked at the end, and null if the answer is unasked or
    // its period is no longer shown; the cache is updated either way.
    EnergyDataViewControl *view = awaited ? viewOf(shownIn(info, flag)) : nullptr;
    if (view)
        view->setTotalConsumption(formattedValue(convertedEnergyValue(value, view->dataType(), device)));
    const bool inLastYear = DateUtilities::isDateInLastYear(first, today);
    if (!inLastYear || !device->isNewInterfaceInUse()) {
        const int days = daysKept(year, month, today);
        // The running month is divided by the days so far: a total of 300 gives 30 on 10 May and
        // 10 over the 30 days of a finished April. No days at all gives 0 and avoids a division by
        // zero.
        const double average = days < 1 ? 0.0 : double(value) / days;
        perDay.setAverage(average);
        perDay.setLastUpdated(now);
        if (inLastYear) {
            Devices::EnergyMonthlyCachePerTimePeriod &perHour = entry.m_periods[Devices::MonthModePerHour];
            perHour.setAverage(average);
            perHour.setLastUpdated(now);
        }
        if (view)
            view->setAverageConsumption(formattedValue(convertedEnergyValue(average, view->dataType(), device)));
    } else {
        // Just the time is noted here. The average is left to handleMonthPerHour, so one it has
        // already stored is not overwritten.
        entry.m_periods[Devices::MonthModePerHour].setLastUpdated(now);
    }
    if (view)
        view->setLastUpdated(perDay.lastUpdated());
    if (awaited)
        conversation.markResponseReceived(flag);
}

// Takes one month's total for an open yearly request and returns true to say it was used up; false
// sends the caller on to the monthly cache. The window is redrawn when the last of the twelve
// answers is in, and until then just the progress moves.
bool EnergyDevicesController::updateAnnualEnergyDataIfNeeded(EnergyDeviceInfo *info, int year, int month, int value)
{
    EnergyDataConversation &conversation = info->conversation();
    if (!conversation.shouldReceiveAnnualEnergyData())
        return false;
    const EnergyDevice *device = info->device();
    const QDateTime now = referenceDateTime(device);
    // The period asked for, whatever the window shows by now.
    const auto period = Devices::AnnualPeriod(conversation.params().annualViewDate());
    Devices::EnergyAnnualCache &entry = cacheOf(device)->m_annual[period];
    // All twelve answers still open means this is the first, so the entry of an earlier request is
    // emptied before it is filled anew.
    if (conversation.annualResponsesLeft() == EnergyDataConversation::MONTHS_PER_YEAR) {
        entry.clear();
        entry.m_annualStartDate = conversation.annualStartDate();
        entry.m_annualEndDate = conversation.annualEndDate();
    }
    entry.m_monthTotals.insert(QDate(year, month, 1), value);
    // Window and period are read before the answer is marked, so the final test does not depend on
    // what the conversation still holds once it is complete.
    EnergyDataContainer *sender = conversation.requestSender();
    const Gadgets::Models::EnergyDataViewConfig params = conversation.params();
    conversation.markAnnualResponseReceived();
    const bool complete = !conversation.shouldReceiveResponse(EnergyDataConversation::ResponseAnnual);
    // Progress counts months out of twelve. A completed request shows the full twelve directly and
    // does not read the count from a conversation that has just ended.
    setReceivedDataProgress(info, 0.0, double(EnergyDataConversation::MONTHS_PER_YEAR),
                            complete ? double(EnergyDataConversation::MONTHS_PER_YEAR)
                                     : double(conversation.annualResponsesReceived()),
                            0);
    // Summed anew from the stored months and not added up answer by answer, so a month that is
    // answered twice counts once.
    int total = 0;
    for (int monthTotal : std::as_const(entry.m_monthTotals))
        total += monthTotal;
    entry.m_total = total;
    entry.setLastUpdated(now);
    const EnergyDataViewControl *view = viewOf(sender);
    // A partly filled year stays in the cache and is not drawn here. If the window shows another
    // period by now, the finished year waits there until it is chosen again.
    if (complete && view && view->config() == params)
        setAnnualEnergyData(sender, device, entry.m_annualStartDate, entry.m_annualEndDate, entry.m_monthTotals,
                            entry.m_total, entry.lastUpdated());
    return true;
}

void EnergyDevicesController::setAnnualEnergyData(EnergyDataContainer *window, const EnergyDevice *device,
                                                  const QDate &start, const QDate &end,
                                                  const QHash<QDate, int> &monthTotals, int total,
                                                  const QDateTime &lastUpdated)
{
    EnergyDataViewControl *view = viewOf(window);
    if (!view)
        return;
    QList<int> values;
    // A month without an answer becomes 0, which keeps the values in step with the month labels.
    // Missing or reversed dates leave the list empty.
    if (start.isValid() && end.isValid() && start < end) {
        for (QDate m = start; m <= end; m = m.addMonths(1))
            values.append(monthTotals.value(m, 0));
    }
    ConsumptionData pairs;
    // The same values are paired twice because the labels differ: the table says 6 / 2023 where
    // the chart has room for 6 alone.
    valuePairs(pairs, monthsInYear(start, end, true), values, view->dataType(), device);
    view->setConsumptionDisplayData(pairs, EnergyDataViewControl::ConsumptionDisplayTable);
    valuePairs(pairs, monthsInYear(start, end, false), values, view->dataType(), device);
    view->setConsumptionDisplayData(pairs, EnergyDataViewControl::ConsumptionDisplayChart);
    view->setTotalConsumption(formattedValue(convertedEnergyValue(total, view->dataType(), device)));
    view->setLastUpdated(lastUpdated);
}

// ---------------------------------------------------------------------------------------
// Display from the cache

void EnergyDevicesController::onGetEnergyDataCache()
{
    getEnergyDataCache(qobject_cast<EnergyDataContainer *>(sender()));
}

// Fills a window with what is known for the period it shows, without asking the meter. If there is
// no entry for the period, everything but the instant reading is cleared, so figures of the period
// shown before do not remain.
void EnergyDevicesController::getEnergyDataCache(EnergyDataContainer *window)
{
    const EnergyDeviceInfo *info = infoForDialog(window);
    EnergyDataViewControl *view = viewOf(window);
    if (!info || !view || !info->device())
        return;
    const EnergyDevice *device = info->device();
    const EnergyDeviceCache *deviceCache = cacheOf(device);
    updateInstantEnergyDataInDialog(window, device);
    const int dataType = view->dataType();
    const int timespan = view->timespanView();
    if (deviceCache && timespan == TIMESPAN_DAY) {
        const QDate date = view->dailyViewDate().date();
        // Searched with constFind because the index operator would add an empty entry, and looking
        // at a day would then make it seem known.
        const auto it = deviceCache->m_daily.constFind(date);
        if (it != deviceCache->m_daily.cend()) {
            ConsumptionData pairs;
            valuePairs(pairs, hours(), it->m_values, dataType, device);
            view->setConsumptionDisplayData(pairs);
            view->setTotalConsumption(formattedValue(convertedEnergyValue(it->m_total, dataType, device)));
            view->setLastUpdated(it->lastUpdated());
            return;
        }
    } else if (deviceCache && timespan == TIMESPAN_MONTH) {
        const QDate date = view->monthlyViewDate().date();
        const auto it = deviceCache->m_monthly.constFind(qMakePair(date.year(), date.month()));
        if (it != deviceCache->m_monthly.cend()) {
            const int mode = view->monthlyViewMode();
            QStringList labels;
            if (mode == MONTHLY_MODE_PER_DAY)
                labels = daysInMonth(date);
            else if (mode == MONTHLY_MODE_PER_HOUR)
                labels = hours();
            // Days and hours of a month are separate series in one entry, and the view's mode
            // selects both the series and its labels.
            const auto periodKey = mode == MONTHLY_MODE_PER_HOUR ? Devices::MonthModePerHour : Devices::MonthModePerDay;
            const auto period = it->m_periods.constFind(periodKey);
            const bool exists = period != it->m_periods.cend();
            ConsumptionData pairs;
            // An entry may exist with just a total. The series is then shown as empty and not as a
            // row of zeros, and an average that was not set stays blank.
            if (exists && period->haveValuesBeenSet())
                valuePairs(pairs, labels, period->values(), dataType, device);
            const QString average = exists && period->hasAverageBeenSet()
                    ? formattedValue(convertedEnergyValue(period->average(), dataType, device))
                    : QString();
            const QDateTime lastUpdated = exists && (period->hasAverageBeenSet() || period->haveValuesBeenSet())
                    ? period->lastUpdated()
                    : QDateTime();
            view->setConsumptionDisplayData(pairs);
            view->setAverageConsumption(average);
            view->setLastUpdated(lastUpdated);
            view->setTotalConsumption(formattedValue(convertedEnergyValue(it->m_total, dataType, device)));
            return;
        }
    } else if (deviceCache && timespan == TIMESPAN_YEAR) {
        const auto it = deviceCache->m_annual.constFind(Devices::AnnualPeriod(view->annualViewDate()));
        if (it != deviceCache->m_annual.cend()) {
            setAnnualEnergyData(window, device, it->m_annualStartDate, it->m_annualEndDate, it->m_monthTotals,
                                it->m_total, it->lastUpdated());
            return;
        }
    }
    // Reached when there is no cache or no entry for the chosen period.
    view->setConsumptionDisplayData(ConsumptionData());
    view->setTotalConsumption(QString());
    view->setAverageConsumption(QString());
    view->setLastUpdated(QDateTime());
}

void EnergyDevicesController::updateInstantEnergyDataInDialog(EnergyDataContainer *window, const EnergyDevice *device)
{
    EnergyDataViewControl *view = viewOf(window);
    if (!view || !device || !device->m_isStatusKnown)
        return;
    // The reading was converted when it arrived, so it is just formatted here.
    view->setInstantConsumption(formattedValue(device->instantEnergyData()));
}

// Pairs labels and values by position. The labels decide the length: with 24 hours and 10 values
// the hours 11 to 24 get 0.0, and values beyond the last label are dropped.
void EnergyDevicesController::valuePairs(ConsumptionData &pairs, const QStringList &labels, const QList<int> &values,
                                         int dataType, const EnergyDevice *device)
{
    pairs.clear();
    pairs.reserve(labels.size());
    // Worked out once for the whole series, since type, unit and tariff are the same for all its
    // values.
    const double quotient = energyValueQuotient(dataType, device);
    for (int i = 0; i < labels.size(); ++i)
        pairs.append(qMakePair(labels.at(i), QList<double>{ i < values.size() ? values.at(i) * quotient : 0.0 }));
}

const QStringList &EnergyDevicesController::hours()
{
    // Built at first use and shared afterwards; the labels run from 1 to 24, so the first value of
    // a series belongs to hour 1.
    static const QStringList labels = [] {
        QStringList list;
        for (int hour = 1; hour <= HOURS_PER_DAY; ++hour)
            list.append(QString::number(hour));
        return list;
    }();
    return labels;
}

QStringList EnergyDevicesController::daysInMonth(const QDate &date)
{
    QStringList list;
    const int days = date.isValid() ? date.daysInMonth() : 0;
    for (int day = 1; day <= days; ++day)
        list.append(QString::number(day));
    return list;
}

QStringList EnergyDevicesController::monthsInYear(const QDate &start, const QDate &end, bool withYear)
{
    QStringList list;
    if (!start.isValid() || !end.isValid())
        return list;
    // Steps from the first of the month so that no month is skipped or clipped. June 2023 to May
    // 2024 gives twelve labels, the first being 6 / 2023 with the year or 6 without it.
    for (QDate m = firstOfMonth(start); m <= end; m = m.addMonths(1)) {
        QString text = m.toString(QStringLiteral("M"));
        if (withYear)
            text += m.toString(QStringLiteral(" / yyyy"));
        list.append(text);
    }
    return list;
}

// ---------------------------------------------------------------------------------------
// Time base

QDateTime EnergyDevicesController::referenceDateTime(const EnergyDevice *device) const
{
    // Dates are judged by the gateway's clock where it is known and valid, and otherwise by the
    // local time. Year guesses, today's partial data and the date bounds rest on this, so they
    // follow the meter's side if the two clocks disagree around midnight.
    if (device) {
        const NavigationWindowController *navigation = m_window ? m_window->navigationController() : nullptr;
        if (navigation) {
            const Devices::WebServerDevice *gateway = navigation->webServerDevice(device->m_serverId);
            if (gateway && gateway->m_isStatusKnown) {
                const QDateTime clock = gateway->dateTime();
                if (clock.isValid())
                    return clock;
            }
        }
    }
    return localNow();
}

QDateTime EnergyDevicesController::energyDeviceCurrentDate(const EnergyDevice *device) const
{
    // An unknown status gives an invalid date, which energyDeviceDateBounds reads as a reason to
    // set no bounds.
    if (!device || !device->m_isStatusKnown)
        return QDateTime();
    return referenceDateTime(device);
}

bool EnergyDevicesController::energyDeviceDateBounds(const EnergyDevice *device, QDateTime &now, QDateTime &dailyMin,
                                                     QDateTime &monthlyMin) const
{
    const QDateTime current = energyDeviceCurrentDate(device);
    if (!current.isValid())
        return false;
    now = current;
    // On 10 May 2024 the earliest day on offer is 11 May 2023, which makes one year including
    // today and keeps a frame's month and day without a year unambiguous.
    dailyMin = current.addYears(-1).addDays(1);
    // On 10 May 2024 the earliest month is June 2022 with the newer interface and June 2023
    // without it: 24 or 12 months including the current one.
    const QDate first = firstOfMonth(current.date()).addYears(device->isNewInterfaceInUse() ? -2 : -1).addMonths(1);
    monthlyMin = QDateTime(first, current.time(), current.timeSpec());
    return true;
}

void EnergyDevicesController::setEnergyDateBounds(const EnergyDevice *device, EnergyDataContainer *window)
{
    QDateTime now;
    QDateTime dailyMin;
    QDateTime monthlyMin;
    // A failed call also covers a null device, so the device can be used below without another
    // test.
    if (!energyDeviceDateBounds(device, now, dailyMin, monthlyMin))
        return;
    // A null window means all windows of the device; a given one is handled alone, as for a new
    // window that is not in the maps yet.
    const QList<EnergyDataContainer *> windows = window ? QList<EnergyDataContainer *>{ window }
                                                        : energyControls(device->id());
    for (EnergyDataContainer *each : windows) {
        if (!each)
            continue;
        each->setEndDate(now);
        each->setDailyViewMinDate(dailyMin);
        each->setMonthlyViewMinDate(monthlyMin);
    }
}

// ---------------------------------------------------------------------------------------
// Windows

void EnergyDevicesController::initializeEnergyDataContainer(EnergyDataContainer *window, const EnergyDevice *device)
{
    if (!window)
        return;
    const EnergyDeviceProperties *record = recordOf(device);
    if (EnergyDataViewControl *view = viewOf(window)) {
        if (record) {
            showUnits(view, record->measurementUnit());
            view->setCurrency(Devices::StringConsts::getCurrencyString(record->currency()));
            view->setIsEconomicEvaluationEnabled(record->isEconomicEvaluationEnabled());
        }
        // A window made after the meter has answered is usable at once; otherwise
        // updateUIforDevice enables it when the status becomes known.
        view->enableControls(device && device->m_isStatusKnown);
        if (Gadgets::EnergyConsumptionChartDisplay *chart = view->consumptionDisplayControl()
                    ? view->consumptionDisplayControl()->chartDisplay()
                    : nullptr)
            chart->setFontFileName(Gadgets::Utilities::ChartUtilities::defaultFontFileName());
    }
    setEnergyDateBounds(device, window);
    // The OK button is the one signal here that leads to requests on the bus.
    connect(window, &EnergyDataContainer::energyDataViewOkClicked, this, &EnergyDevicesController::onGetEnergyData);
    // Changing the period, the date, the currency view or the monthly view just shows the cache
    // again, so browsing sends nothing to the meter.
    for (auto signal : { &EnergyDataContainer::cycleTimespanViewClicked, &EnergyDataContainer::dateChanged,
                         &EnergyDataContainer::cycleCurrencyUnitClicked, &EnergyDataContainer::cycleMonthlyViewClicked,
                         &EnergyDataContainer::energyDataCacheRequested })
        connect(window, signal, this, &EnergyDevicesController::onGetEnergyDataCache);
}

// ---------------------------------------------------------------------------------------
// Units

double EnergyDevicesController::openFrameToDefaultGuiMeasureQuotient(Devices::DeviceType type)
{
    // Electricity arrives in watts and is shown in kilowatts, so 1500 becomes 1.5. The other types
    // keep the number of the frame.
    return type == Devices::DeviceTypeEnergyElectricity ? MeasurementUnitsConverter::wattsToKilowatts(1.0) : 1.0;
}

double EnergyDevicesController::defaultGuiToUserDefinedMeasureQuotient(int unit)
{
    using Unit = Utilities::Devices::DeviceEnums::MeasurementUnit;
    // The volume units are reached from cubic metres by way of litres: one cubic metre is 1000
    // litres, 100 decalitres or 10 hectolitres. A unit not listed keeps the factor 1.0.
    const double liters = MeasurementUnitsConverter::cubicMetersToLiters(1.0);
    switch (unit) {
    case Unit::MeasurementUnitLitre:
        return liters;
    case Unit::MeasurementUnitDecalitre:
        return MeasurementUnitsConverter::litersToDecaliters(liters);
    case Unit::MeasurementUnitHectolitre:
        return MeasurementUnitsConverter::litersToHectoliters(liters);
    case Unit::MeasurementUnitCubicFoot:
        return MeasurementUnitsConverter::litersToCubicFeet(liters);
    case Unit::MeasurementUnitCubicYard:
        return MeasurementUnitsConverter::litersToCubicYards(liters);
    case Unit::MeasurementUnitUSGallon:
        return MeasurementUnitsConverter::litersToUSGallons(liters);
    case Unit::MeasurementUnitUKGallon:
        return MeasurementUnitsConverter::litersToUKGallons(liters);
    default:
        return 1.0;
    }
}

// One factor combines the frame's unit, the user's unit and, for data type 1, the tariff. For
// electricity without a further unit change and a tariff of 0.2, a value of 1500 becomes 1500 *
// 0.001 * 0.2 = 0.3.
double EnergyDevicesController::energyValueQuotient(int dataType, Devices::DeviceType type, int unit, double tariff)
{
    return openFrameToDefaultGuiMeasureQuotient(type) * defaultGuiToUserDefinedMeasureQuotient(unit)
            * (dataType == 1 ? tariff : 1.0);
}

double EnergyDevicesController::energyValueQuotient(int dataType, const EnergyDevice *device)
{
    if (!device)
        return 1.0;
    return energyValueQuotient(dataType, typeOf(device), unitOf(device), device->tariff());
}

double EnergyDevicesController::convertedEnergyValue(double value, int dataType, Devices::DeviceType type, int unit,
                                                     double tariff)
{
    return value * energyValueQuotient(dataType, type, unit, tariff);
}

double EnergyDevicesController::convertedEnergyValue(double value, int dataType, const EnergyDevice *device)
{
    return value * energyValueQuotient(dataType, device);
}

QString EnergyDevicesController::valueFormat(int unit)
{
    // The %1 stays in the text as the place where the slider puts its value, with the unit behind
    // it.
    return QStringLiteral("%1 ") + Devices::StringConsts::getMeasurementUnitString(unit);
}

QString EnergyDevicesController::valueFormat(const EnergyDevice *device)
{
    return valueFormat(unitOf(device));
}

QString EnergyDevicesController::formattedValue(double value)
{
    // Fixed notation with two decimals, so 1.237 reads 1.24. QString::number ignores the user's
    // locale and writes a point.
    return QString::number(value, 'f', LABELS_NUMBER_PRECISION);
}

// ---------------------------------------------------------------------------------------
// Tariffs and settings

void EnergyDevicesController::settingsLoaded()
{
    // Runs after the saved names and tariffs have reached the devices, so that the windows and the
    // tariff table take those and not the configured defaults.
    for (int i = 0; i < m_devicesInfo.size(); ++i) {
        const EnergyDeviceInfo *info = m_devicesInfo.at(i);
        const EnergyDevice *device = info->device();
        if (!device)
            continue;
        for (EnergyDataContainer *window : info->dialogs()) {
            if (window)
                window->setItemName(device->name());
        }
        const EnergyDeviceProperties *record = recordOf(device);
        // Just meters with economic evaluation get a row in the tariff table, keyed by device id
        // so that an edit finds its meter again in onEnergyTariffItemDataChanged.
        if (record && record->isEconomicEvaluationEnabled()) {
            const Devices::DeviceType type = typeOf(device);
            m_tariffModel->addEnergyItem(
                    device->id(),
                    Gadgets::Models::EnergyTariffItemData(device->name(), record->m_address.m_areaId,
                                                          Devices::StringConsts::getEnergyFamilyString(type),
                                                          device->tariff(),
                                                          Devices::StringConsts::getCurrencyString(record->currency()),
                                                          Devices::StringConsts::getMeasurementUnitString(
                                                                  record->measurementUnit())));
        }
    }
    // The carousel windows all show one shared table model, so an edit in one is seen in the
    // others. Favorite windows get the same model when they are made.
    for (const EnergyDeviceInfo *info : std::as_const(m_devicesInfo)) {
        if (EnergyDataContainer *window = info->carouselDialog()) {
            if (Gadgets::EnergyDataTariffControl *tariffs = window->energyDataTariffControl())
                tariffs->setTariffTableModel(m_tariffModel);
        }
    }
}

void EnergyDevicesController::onEnergyTariffItemDataChanged(int id)
{
    const double value = m_tariffModel->energyItemAt(id).value();
    // An invalid entry is ignored, and the device goes on with the tariff it had.
    if (!EnergyDeviceProperties::isTariffValid(value))
        return;
    EnergyDevice *device = energyDevice(id);
    if (!device)
        return;
    device->setUserTariff(value);
    // Money views show the new tariff at once.
    for (EnergyDataContainer *window : energyControls(id)) {
        const EnergyDeviceInfo *info = infoForDialog(window);
        // While answers are awaited the window is left alone; it is drawn with the new tariff when
        // they arrive, as the conversion happens on display.
        if (info && !info->conversation().shouldReceiveResponses())
            getEnergyDataCache(window);
    }
}

void EnergyDevicesController::fillSettingsForDevice(Devices::UserDeviceSettings &settings, int pageId,
                                                    const BaseDevice *base)
{
    const auto *device = dynamic_cast<const EnergyDevice *>(base);
    // Saves a tariff the user has set and not one from the configuration, so a later change of the
    // configured tariff still takes effect.
    if (device && EnergyDeviceProperties::isValidDeviceType(typeOf(device)) && device->hasUserTariff())
        settings.setItemTariff(device->id(), device->userTariff(), Utilities::ItemKey::INVALID_SUB_ID);
    BaseDataControlsController::fillSettingsForDevice(settings, pageId, base);
}

void EnergyDevicesController::loadSettingsForDevice(const Devices::UserDeviceSettings &settings, int pageId,
                                                    BaseDevice *base)
{
    auto *device = dynamic_cast<EnergyDevice *>(base);
    if (device && EnergyDeviceProperties::isValidDeviceType(typeOf(device))) {
        const double tariff = settings.itemTariff(device->id(), Utilities::ItemKey::INVALID_SUB_ID);
        // A saved value that is not a valid tariff leaves the device as it is, so the tariff in
        // use before stays.
        if (EnergyDeviceProperties::isTariffValid(tariff))
            device->setUserTariff(tariff);
    }
    BaseDataControlsController::loadSettingsForDevice(settings, pageId, base);
}

// The table holds finished texts, so after a change of language the family, currency and unit of
// each row have to be written again. Names and tariffs stay as the user left them.
void EnergyDevicesController::retranslateTariffTable()
{
    m_tariffModel->retranslate();
    for (const BaseDevice *base : std::as_const(m_devices)) {
        const auto *device = dynamic_cast<const EnergyDevice *>(base);
        const EnergyDeviceProperties *record = recordOf(device);
        if (!record || !record->isEconomicEvaluationEnabled())
            continue;
        m_tariffModel->setFamily(device->id(), Devices::StringConsts::getEnergyFamilyString(typeOf(device)));
        m_tariffModel->setCurrency(device->id(), Devices::StringConsts::getCurrencyString(record->currency()));
        m_tariffModel->setUnit(device->id(), Devices::StringConsts::getMeasurementUnitString(record->measurementUnit()));
    }
}

void EnergyDevicesController::retranslateUi()
{
    for (const EnergyDeviceInfo *info : std::as_const(m_devicesInfo)) {
        const EnergyDevice *device = info->device();
        if (!device)
            continue;
        for (EnergyDataContainer *window : info->dialogs()) {
            EnergyDataViewControl *view = viewOf(window);
            if (!view)
                continue;
            // The unit texts were handed over when the window was made, so they are set again here
            // for both windows of the meter.
            showUnits(view, unitOf(device));
            if (view->consumptionDisplayControl() && view->consumptionDisplayControl()->chartDisplay())
                view->consumptionDisplayControl()->chartDisplay()->setFontFileName(
                        Gadgets::Utilities::ChartUtilities::defaultFontFileName());
        }
        // The slider's format contains the unit's text and therefore needs the same renewal.
        setSliderTextFormat(device->id(), valueFormat(device));
    }
    retranslateTariffTable();
    BaseDataControlsController::retranslateUi();
}

void EnergyDevicesController::updateControlsCache()
{
    BaseDataControlsController::updateControlsCache();
    m_tariffModel->readThemeSettings();
}

// ---------------------------------------------------------------------------------------
// Favorites

void EnergyDevicesController::initializeFavorite(FavoriteWindow *window)
{
    BaseDataControlsController::initializeFavorite(window);
    if (!window)
        return;
    const int index = getDeviceIndexById(window->m_deviceId);
    if (index < 0)
        return;
    const auto *device = dynamic_cast<const EnergyDevice *>(m_devices.at(index));
    if (device && device->hasValueRange() && window->m_favoriteControl) {
        Gadgets::FavoriteControl *control = window->m_favoriteControl;
        control->setSliderComponentsVisibility(true, true, false);
        control->setHideSliderOnCollapse(false);
        control->setHideSliderTextOnCollapse(false);
        // The bounds start at the same values as those of the wheel icon, and are set before the
        // value so that the slider has its range.
        control->setSliderValueBounds(ENERGY_INSTANT_DATA_MIN_VALUE, ENERGY_INSTANT_DATA_MAX_VALUE,
                                      ENERGY_INSTANT_DATA_VALUE_STEP);
        control->setSliderValueFormat(valueFormat(device));
        control->setSliderValue(device->instantEnergyData());
    }
    // The data window is prepared along with the favorite but stays hidden until the icon is
    // clicked.
    initializeFavoriteDataControl(window);
}

void EnergyDevicesController::initializeFavoriteDataControl(FavoriteWindow *window)
{
    // Does nothing if the favorite already has a data window, so it can be called again at each
    // click.
    if (!window || favoriteDataControls().contains(window->m_deviceId))
        return;
    const int deviceId = window->m_deviceId;
    EnergyDevice *device = energyDevice(deviceId);
    if (!device)
        return;
    auto *container = new EnergyDataContainer();
    initializeEnergyDataContainer(container, device);
    if (container->energyDataTariffFrame())
        container->energyDataTariffFrame()->setTitleBarAcceptsMouse(true);
    if (container->energyDataViewFrame())
        container->energyDataViewFrame()->setTitleBarAcceptsMouse(true);
    // Closing hides the window and keeps it in the map; it is deleted with the favorite.
    connect(container, &EnergyDataContainer::closeClicked, this, &EnergyDevicesController::hideFavoriteDataControl);
    connect(container, &EnergyDataContainer::titleTextChanged, container, &EnergyDataContainer::setTitleText);
    connect(container, &EnergyDataContainer::resizeFinished, this,
            &EnergyDevicesController::onDataControlResizeFinished);
    favoriteDataControls().insert(deviceId, container);
    // Should its window take it along, the entry goes too.
    connect(container, &QObject::destroyed, this, [this, deviceId, container]() {
        // The entry is compared before it is removed, so the end of an old window does not take
        // out a newer one registered under the same id. After handleFavoriteClose the entry has
        // already been taken and nothing is left to do.
        if (favoriteDataControls().value(deviceId) == container)
            favoriteDataControls().remove(deviceId);
    });
    window->addRootControl(container);
    container->setItemName(device->name());
    if (Gadgets::EnergyDataTariffControl *tariffs = container->energyDataTariffControl())
        tariffs->setTariffTableModel(m_tariffModel);
    container->setVisible(false);
    // The meter's favorite data window is the new container, which answers reach.
    if (EnergyDeviceInfo *info = infoForDevice(device))
        info->setFavoriteDialog(container);
}

void EnergyDevicesController::handleFavoriteElementClick(FavoriteWindow *window, Gadgets::SvgElement *element)
{
    if (window && window->m_favoriteControl && element && element == window->m_favoriteControl->m_iconElement) {
        // Makes up for a data window that has gone or was not made yet; normally it finds one and
        // returns.
        initializeFavoriteDataControl(window);
        EnergyDataContainer *container = favoriteDialog(window->m_deviceId);
        if (container) {
            // Filled before it is placed, so that the position is worked out with the contents
            // already in. An already visible window is refreshed but not moved, and so keeps the
            // place the user gave it.
            getEnergyDataCache(container);
            if (!container->isVisible()) {
                positionDataWindow(window);
                container->setVisible(true);
            }
        }
    }
    BaseDataControlsController::handleFavoriteElementClick(window, element);
}

void EnergyDevicesController::handleFavoriteClose(FavoriteWindow *window)
{
    // The id is read first, while the window is still untouched by the closing below.
    const int deviceId = window ? window->m_deviceId : 0;
    // The base class closes the favorite before the wish is worked out again. With the page not
    // open and no other favorite for the meter, its updates then stop.
    BaseDataControlsController::handleFavoriteClose(window);
    if (const EnergyDevice *device = energyDevice(deviceId))
        startAutoUpdateForDevice(device, shouldAutoUpdateDevice(device), false, Message::PriorityNormal);
}

// ---------------------------------------------------------------------------------------
// Names, carousel and chart

void EnergyDevicesController::handleTextChanged(int deviceId, int subDeviceId, const QString &text, bool &accepted)
{
    BaseDataControlsController::handleTextChanged(deviceId, subDeviceId, text, accepted);
    // The base class decides whether the new name is taken; a refused one leaves the window titles
    // unchanged.
    if (!accepted)
        return;
    for (const EnergyDeviceInfo *info : std::as_const(m_devicesInfo)) {
        if (!info->device() || info->device()->id() != deviceId)
            continue;
        for (EnergyDataContainer *window : info->dialogs()) {
            if (window)
                window->setItemName(info->device()->name());
        }
    }
}

void EnergyDevicesController::handleCarouselIndexChanged(int index)
{
    BaseDataControlsController::handleCarouselIndexChanged(index);
    CarouselController *carouselController = carousel();
    // During a movement the redraw is left to handleCarouselMovementEnded, so the chart is not
    // rescaled while it is still sliding.
    if (carouselController && carouselController->moving())
        return;
    requestRedrawCurrentCarouselChart();
}

void EnergyDevicesController::handleCarouselMovementEnded()
{
    BaseDataControlsController::handleCarouselMovementEnded();
    redrawCurrentCarouselChart();
}

void EnergyDevicesController::onFullScreen()
{
    updateDataControlsResize();
    redrawCurrentCarouselChart();
}

// The resize handles are hidden in full-screen mode and shown otherwise. It runs before the
// carousel is opened by a click and on entering full screen.
void EnergyDevicesController::updateDataControlsResize()
{
    const bool fullScreen = m_navigationControl && m_navigationControl->isInFullScreenMode();
    for (SvgControlObject *control : std::as_const(dataControls())) {
        if (auto *window = qobject_cast<EnergyDataContainer *>(control))
            window->setIsResizeHandleVisible(!fullScreen);
    }
}

void EnergyDevicesController::requestRedrawCurrentCarouselChart()
{
    CarouselController *carouselController = carousel();
    // Waits for the highlight's move and a margin on top: a move of 300 milliseconds gives a delay
    // of 400. Without a carousel the margin alone remains.
    const int delay = (carouselController ? carouselController->highlightMoveDuration() : 0) + REDRAW_DELAY_MARGIN_MS;
    m_redrawTimer->start(delay);
}

// Rescales the chart of the carousel's current window, and does so just when the page is open, the
// carousel is visible, the view shows its chart and the chart reports itself ready. Its callers
// may therefore fire at any moment, even after the page was left.
void EnergyDevicesController::redrawCurrentCarouselChart()
{
    if (!m_navigationControl || m_navigationControl->m_currentPageId != controlledPageId())
        return;
    CarouselController *carouselController = carousel();
    if (!carouselController || !carouselController->isCarouselVisible())
        return;
    auto *window = qobject_cast<EnergyDataContainer *>(carouselController->currentControl());
    EnergyDataViewControl *view = viewOf(window);
    if (!view || !view->isVisible())
        return;
    auto *display = view->consumptionDisplayControl();
    if (!display || display->display() != DISPLAY_CHART)
        return;
    auto *chart = display->chartDisplay();
    if (!chart || !chart->isReadyForScaleUpdate())
        return;
    chart->updateControlsScale();
    ++m_chartRedraws;
}

void EnergyDevicesController::onDataControlResizeFinished()
{
    // Refreshes the contents once the resizing is over, in the window that sent the signal.
    if (auto *window = qobject_cast<EnergyDataContainer *>(sender()))
        window->refreshDataControl();
}

} // namespace Controllers
} // namespace DeviceControl
} // namespace Kelvora
