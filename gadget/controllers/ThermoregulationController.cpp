#include "gadget/controllers/ThermoregulationController.h"
#include "gadget/controllers/PageControllerHelpers_p.h"

#include "devices/Configuration.h"
#include "devices/GuiProperties.h"
#include "devices/ThermoregulationDevice.h"
#include "driver/Message.h"
#include "driver/OpenDriver.h"
#include "driver/QuorinEnums.h"
#include "driver/UserMessages/TemperatureMessage.h"
#include "gadget/shell/FavoriteWindow.h"
#include "gadget/shell/NavigationWindow.h"
#include "gadget/shell/Settings.h"
#include "gadgets/FavoriteControl.h"
#include "gadgets/NavigationControl.h"
#include "gadgets/NavigationLabels.h"
#include "gadgets/SvgControlObject.h"
#include "gadgets/ThemeProvider.h"
#include "utilities/MathTools.h"
#include "utilities/Value.h"

#include <QKeyEvent>
#include <QTimer>

#include <cmath>

namespace Kelvora {
namespace DeviceControl {
namespace Controllers {

using Devices::BaseDevice;
using Devices::ThermoregulationDevice;
using Gadgets::CommandControl;
using Gadgets::Models::NavigationIcon;
using IconRenderer = Gadgets::Utilities::IconRenderer;
using Gadgets::ThemeProvider;
using QuorinDriver::Address;
using QuorinDriver::OpenDriver;
using QuorinDriver::QuorinEnums;
using QuorinDriver::UserMessages::TemperatureMessage;

const QString ThermoregulationController::FAN_BUTTON_ID = QStringLiteral("FAN");
const QString ThermoregulationController::FAN_LOW_BUTTON_ID = QStringLiteral("FAN_LOW");
const QString ThermoregulationController::FAN_MEDIUM_BUTTON_ID = QStringLiteral("FAN_MEDIUM");
const QString ThermoregulationController::FAN_HIGH_BUTTON_ID = QStringLiteral("FAN_HIGH");
const QString ThermoregulationController::FAN_SILENT_BUTTON_ID = QStringLiteral("FAN_SILENT");
const QString ThermoregulationController::FAN_AUTO_BUTTON_ID = QStringLiteral("FAN_AUTO");
const QString ThermoregulationController::MODE_BUTTON_ID = QStringLiteral("MODE");
const QString ThermoregulationController::MODE_OFF_BUTTON_ID = QStringLiteral("MODE_OFF");
const QString ThermoregulationController::MODE_HEATING_BUTTON_ID = QStringLiteral("MODE_HEATING");
const QString ThermoregulationController::MODE_COOLING_BUTTON_ID = QStringLiteral("MODE_COOLING");
const QString ThermoregulationController::MODE_FAN_BUTTON_ID = QStringLiteral("MODE_FAN");
const QString ThermoregulationController::MODE_DRY_BUTTON_ID = QStringLiteral("MODE_DRY");
const QString ThermoregulationController::MODE_AUTO_BUTTON_ID = QStringLiteral("MODE_AUTO");
const QString ThermoregulationController::STATUS_BUTTON_ID = QStringLiteral("STATUS");
const QString ThermoregulationController::STATUS_PROTECT_BUTTON_ID = QStringLiteral("STATUS_PROTECT");
const QString ThermoregulationController::STATUS_OFF_BUTTON_ID = QStringLiteral("STATUS_OFF");
const QString ThermoregulationController::STATUS_MANUAL_BUTTON_ID = QStringLiteral("STATUS_MANUAL");
const QString ThermoregulationController::STATUS_AUTO_BUTTON_ID = QStringLiteral("STATUS_AUTO");
const QString ThermoregulationController::START_BUTTON_ID = QStringLiteral("START");
const QString ThermoregulationController::SWING_BUTTON_ID = QStringLiteral("SWING");
const QString ThermoregulationController::SWING_ON_BUTTON_ID = QStringLiteral("SWING_ON");
const QString ThermoregulationController::SWING_OFF_BUTTON_ID = QStringLiteral("SWING_OFF");

namespace {

constexpr int PAGE_TYPE = 8000;

NavigationIcon themeIcon(const QString &elementId)
{
    return NavigationIcon(Gadgets::Utilities::IconRenderer(ThemeProvider::getRendererFor(elementId)), QString(), 0);
}

// The icon of a value, selected when it is the device's current value.
NavigationIcon valueIcon(const QString &elementId, int value, int current,
                         const ThermoregulationDevice *device)
{
    NavigationIcon icon = themeIcon(elementId);
    if (device && value == current)
        icon.setState(NavigationIcon::StateSelected);
    return icon;
}

ThermoregulationController::ButtonData button(const NavigationIcon &icon, const QString &id)
{
    return ThermoregulationController::ButtonData(icon, id);
}

Gadgets::RendererContainer *deviceRenderer(const ThermoregulationDevice *device)
{
    return ThemeProvider::getRendererFor(device->isAirconditioner() ? ThemeProvider::AIRCONDITIONER
                                                                    : ThemeProvider::THERMOREGULATOR);
}

} // namespace

ThermoregulationController::ThermoregulationController(NavigationWindow *window)
    : BaseController(window)
    , m_selectedDeviceId(0)
    , m_command1Control(nullptr)
    , m_command2Control(nullptr)
    , m_updateStatusDelay(UPDATE_STATUS_DELAY)
    , m_wheel(m_navigationControl)
{
    m_command1Control = new CommandControl(ThemeProvider::getRendererFor(ThemeProvider::COMMAND_CONTROL),
                                           m_navigationControl ? m_navigationControl->m_center : QPointF(),
                                           nullptr);
    m_command2Control = new CommandControl(ThemeProvider::getRendererFor(ThemeProvider::COMMAND_CONTROL_2),
                                           m_navigationControl ? m_navigationControl->m_commandControl2Center
                                                               : QPointF(),
                                           nullptr);
    m_command1Control->setAutoArrangeButtons(true);
    m_command2Control->setAutoArrangeButtons(true);
    connect(m_command1Control, &CommandControl::elementClick, this,
            &ThermoregulationController::onCommand1ElementClick);
    connect(m_command2Control, &CommandControl::elementClick, this,
            &ThermoregulationController::onCommand2ElementClick);
    if (m_navigationControl && m_navigationControl->m_labels)
        connect(m_navigationControl->m_labels, &Gadgets::NavigationLabels::sliderValueChanged, this,
                &ThermoregulationController::onSliderValueChanged);
}

ThermoregulationController::~ThermoregulationController()
{
    if (m_wheel && (m_wheel->m_commandControl1 == m_command1Control ||
                    m_wheel->m_commandControl2 == m_command2Control))
        m_wheel->clearCommandControls();
    delete m_command1Control;
    delete m_command2Control;
    clearUpdateTimers();
}

// ---- Page identity ----

int ThermoregulationController::controlledPageId() const
{
    return TERMO_PAGE_ID;
}

int ThermoregulationController::controlledPageType() const
{
    return PAGE_TYPE;
}

QuorinDriver::Address::DeviceType ThermoregulationController::defaultDeviceType() const
{
    return Address::DeviceTypeTemperatureProbe;
}

QString ThermoregulationController::elementsSuffix() const
{
    return ThemeProvider::THERMOREGULATION;
}

Gadgets::RendererContainer *ThermoregulationController::favoriteIconRenderer() const
{
    return ThemeProvider::getRendererFor(ThemeProvider::THERMOREGULATOR);
}

// ---- Devices and icons ----

ThermoregulationDevice *ThermoregulationController::thermoDevice(int deviceId) const
{
    return dynamic_cast<ThermoregulationDevice *>(getDeviceById(deviceId));
}

bool ThermoregulationController::isBasicAirConditionerSelected() const
{
    if (m_selectedDeviceId == 0)
        return false;
    const ThermoregulationDevice *device = thermoDevice(m_selectedDeviceId);
    return device && device->deviceType() == Devices::DeviceTypeAirConditionerBasic;
}

QString ThermoregulationController::whereOf(const BaseDevice *device, Address::DeviceType type) const
{
    return getAddressText(device->properties()->m_address, type, Address::DirectionRequest);
}

QString ThermoregulationController::whereOf(const BaseDevice *device) const
{
    return whereOf(device, getAddressDeviceType(device->properties()->m_deviceType));
}

int ThermoregulationController::loadDevices(const Devices::Configuration *configuration)
{
    clearDevices();
    clearUpdateTimers();
    if (configuration)
        PageControllerHelpers::appendDevicesOfFamily<ThermoregulationDevice>(m_devices, *configuration, Devices::DeviceFamilyThermoregulation);
    updateNavigationIcons();
    return int(m_devices.size());
}

bool ThermoregulationController::willIconExpand(const ThermoregulationDevice *device) const
{
    switch (device->deviceType()) {
    case Devices::DeviceTypeAirConditionerAdvanced:
    case Devices::DeviceTypeZone99:
        return true;
    case Devices::DeviceTypeZone4:
        return device->supportsFancoil();
    default:
        return false;
    }
}

void ThermoregulationController::updateNavigationIcons()
{
    m_icons.clear();
    for (const BaseDevice *base : std::as_const(m_devices)) {
        const auto *device = static_cast<const ThermoregulationDevice *>(base);
        NavigationIcon icon(IconRenderer(deviceRenderer(device)), device->name(), device->id());
        icon.setState(NavigationIcon::StateNoStatus);
        icon.setWillExpand(willIconExpand(device));
        if (device->hasValueRange()) {
            icon.setSupportsValue(true);
            icon.setValueFormat(QString());
            icon.setMinValue(celsiusToActualTemperature(device->minValue()));
            icon.setMaxValue(celsiusToActualTemperature(device->maxValue()));
            icon.setValueStep(device->valueStep());
        }
        m_icons.append(icon);
    }
}

// ---- Temperature units ----

double ThermoregulationController::convertToFarenheit(double celsius)
{
    return 9.0 * celsius / 5.0 + 32.0;
}

double ThermoregulationController::convertToCelsius(double fahrenheit)
{
    return (fahrenheit - 32.0) * 5.0 / 9.0;
}

bool ThermoregulationController::isFahrenheit()
{
    const Devices::GuiProperties *properties = Settings::guiProperties();
    return properties && properties->temperatureUnit() == Devices::TemperatureUnitFahrenheit;
}

double ThermoregulationController::celsiusToActualTemperature(double celsius)
{
    return isFahrenheit() ? convertToFarenheit(celsius) : celsius;
}

double ThermoregulationController::actualTemperatureToCelsius(double value)
{
    return isFahrenheit() ? convertToCelsius(value) : value;
}

double ThermoregulationController::actualTemperatureToRoundedCelsius(double value, double step)
{
    return Utilities::MathTools::round(actualTemperatureToCelsius(value), step);
}

QString ThermoregulationController::temperatureUnitText()
{
    return QChar(0x00B0) + QString(isFahrenheit() ? QStringLiteral("F") : QStringLiteral("C"));
}

QString ThermoregulationController::getValueFormat(const ThermoregulationDevice *device) const
{
    const QString suffix = temperatureUnitText();
    const int type = device->deviceType();
    if (type == Devices::DeviceTypeAirConditionerAdvanced)
        return QStringLiteral("%1") + suffix;
    if ((type == Devices::DeviceTypeZone99 || type == Devices::DeviceTypeZone4) && device->m_isStatusKnown) {
        QString offset;
        switch (int(device->m_offset)) {
        case 1: offset = QStringLiteral(" +1"); break;
        case 2: offset = QStringLiteral(" +2"); break;
        case 3: offset = QStringLiteral(" +3"); break;
        case 11: offset = QStringLiteral(" -1"); break;
        case 12: offset = QStringLiteral(" -2"); break;
        case 13: offset = QStringLiteral(" -3"); break;
        default: break;
        }
        return QStringLiteral("%1") + suffix + offset;
    }
    return QString();
}

void ThermoregulationController::updateUIforDevice(const BaseDevice *base)
{
    const auto *device = dynamic_cast<const ThermoregulationDevice *>(base);
    if (!device)
        return;
    const int id = device->id();
    if (device->m_isStatusKnown) {
        setIconState(id, NavigationIcon::StateNormal);
        if (device->isAirconditioner()) {
            setIcon(id, ThemeProvider::getRendererFor(ThemeProvider::AIRCONDITIONER));
            setIconText(id, QString());
        } else {
            setIcon(id, nullptr);
            // The temperature is drawn in the icon's place, with the user's unit.
            if (const int index = indexOfIcon(id); index >= 0)
                m_icons[index].setTextUnit(temperatureUnitText());
            setIconText(id, QString::number(celsiusToActualTemperature(device->m_temperature), 'g', 6));
        }
        updateUIButtonsForDevice(device);
    } else {
        setIconState(id, NavigationIcon::StateNoStatus);
        setIcon(id, deviceRenderer(device));
        setIconText(id, QString());
    }
    setSliderTextFormat(id, getValueFormat(device));
    const double precision = device->valuePrecision();
    if (precision != ThermoregulationDevice::PRECISION_UNSPECIFIED)
        setSliderValuePrecision(id, int(std::trunc(precision)));
    setSliderValueBounds(id, celsiusToActualTemperature(device->minValue()),
                         celsiusToActualTemperature(device->maxValue()), device->valueStep());
    setSliderValue(id, celsiusToActualTemperature(device->m_setpointTemperature));
}

void ThermoregulationController::showUnitCentralContent()
{
    if (!m_navigationControl)
        return;
    m_navigationControl->setCentralContent(
            ThemeProvider::getRendererFor(isFahrenheit() ? ThemeProvider::FAHRENHEIT : ThemeProvider::CELSIUS),
            QString());
}

void ThermoregulationController::settingsChanged(const Devices::GuiProperties &)
{
    if (m_navigationControl && m_navigationControl->m_currentPageId == TERMO_PAGE_ID)
        showUnitCentralContent();
    const QList<BaseDevice *> devices = m_devices;
    for (const BaseDevice *device : devices)
        updateUIforDevice(device);
}

// ---- Page entry and clicks ----

void ThermoregulationController::handleSystemIconClicked()
{
    Gadgets::NavigationControl *wheel = m_navigationControl;
    if (!wheel)
        return;
    wheel->setIcons(updateIconsWithFavorites(m_icons), false);
    showUnitCentralContent();
    wheel->setCurrentPageId(TERMO_PAGE_ID);
    PageControllerHelpers::showPageLabels(wheel, m_window, ThemeProvider::THERMOREGULATION, true);
    m_selectedDeviceId = 0;
    m_expandedItemId.clear();
    updateSliders(-1);
}

bool ThermoregulationController::handleNavigationIconClicked(const NavigationIcon &icon, int segment, bool)
{
    Gadgets::NavigationControl *wheel = m_navigationControl;
    if (!wheel)
        return false;
    if (wheel->m_currentPageId == 0) {
        if (icon.m_id != TERMO_PAGE_ID)
            return false;
        handleSystemIconClicked();
        return true;
    }
    // Icon ids are record ids and command ids, which other pages' icons share: only a
    // click on the wheel showing this page is for this page.
    if (wheel->m_currentPageId != TERMO_PAGE_ID)
        return false;
    // The command page of a basic air conditioner shows command icons, whose ids may
    // equal the record id of a device of the page: they go first.
    if (isBasicAirConditionerSelected()) {
        for (const NavigationIcon &command : std::as_const(m_commandIcons)) {
            if (command.m_id == icon.m_id)
                return handleACBasicCommandClicked(icon, segment);
        }
    }
    if (indexOfIcon(icon.m_id) >= 0) {
        if (icon.m_id == m_selectedDeviceId && wheel->m_commandControl1) {
            clearCommandControls();
            return true;
        }
        return handleDeviceClicked(icon, segment);
    }
    if (m_selectedDeviceId != 0)
        return handleACBasicCommandClicked(icon, segment);
    return false;
}

bool ThermoregulationController::handleDeviceClicked(const NavigationIcon &icon, int segment)
{
    ThermoregulationDevice *device = thermoDevice(icon.m_id);
    if (!device)
        return false;
    Gadgets::NavigationControl *wheel = m_navigationControl;
    if (device->deviceType() == Devices::DeviceTypeAirConditionerBasic) {
        m_selectedDeviceId = device->id();
        showACBasicCommands(device);
        return true;
    }
    const QList<ButtonData> buttons = getDeviceButtons(device);
    if (device->m_isStatusKnown && !buttons.isEmpty() && wheel) {
        m_selectedDeviceId = device->id();
        m_command1Control->setActiveButtons(buttons, wheel->getSegmentCenter(segment));
        wheel->closeCommandControl2();
        m_expandedItemId.clear();
        wheel->setCommandControl1(m_command1Control, segment);
        wheel->setSelectedIcon(icon, false);
        updateSliders(segment);
    } else {
        clearCommandControls();
    }
    return true;
}

void ThermoregulationController::clearCommandControls()
{
    if (m_navigationControl) {
        m_navigationControl->clearCommandControls();
        m_navigationControl->showLabels();
    }
    m_selectedDeviceId = 0;
    m_expandedItemId.clear();
    updateSliders(-1);
}

void ThermoregulationController::closeConfiguration()
{
    m_selectedDeviceId = 0;
    BaseController::closeConfiguration();
}

void ThermoregulationController::updateControlsCache()
{
    BaseController::updateControlsCache();
    for (CommandControl *control : {m_command1Control, m_command2Control}) {
        if (control && !control->window())
            control->updateCache();
    }
}

// ---- Set-points ----

void ThermoregulationController::onSliderValueChanged(int sliderIndex)
{
    if (!isCurrentPage() || !m_navigationControl || !m_navigationControl->m_labels)
        return;
    const int index = m_navigationControl->getIconIndexBySegment(sliderIndex);
    const double value = m_navigationControl->m_labels->sliderValue(sliderIndex);
    const QList<NavigationIcon> shown = m_navigationControl->m_shownIcons;
    if (index >= 0 && index < shown.size())
        setDeviceTemperature(shown.at(index).m_id, value);
}

void ThermoregulationController::handleFavoriteSliderChanged(FavoriteWindow *window)
{
    if (window && window->m_favoriteControl)
        setDeviceTemperature(window->m_deviceId, window->m_favoriteControl->sliderValue());
}

void ThermoregulationController::setDeviceTemperature(int deviceId, double value)
{
    ThermoregulationDevice *device = thermoDevice(deviceId);
    if (!device || !std::isfinite(value))
        return;
    OpenDriver *driver = getDriver(device->m_serverId);
    if (!driver)
        return;
    switch (device->deviceType()) {
    case Devices::DeviceTypeZone99: {
        const double celsius = actualTemperatureToRoundedCelsius(value, device->valueStep());
        driver->unlockTemperatureUnit(whereOf(device, Address::DeviceTypeTemperatureZone));
        driver->setTemperatureManually(whereOf(device, Address::DeviceTypeTemperatureZoneCommands),
                                       float(celsius));
        device->setSetpointTemperature(celsius);
        break;
    }
    case Devices::DeviceTypeAirConditionerAdvanced:
        driver->setAirConditionerProperties(
                whereOf(device, Address::DeviceTypeAdvancedAirConditioner),
                Utilities::Value<OpenDriver::AirConditionerMode>(device->m_airConditionerMode),
                Utilities::Value<float>(float(actualTemperatureToCelsius(value))),
                Utilities::Value<OpenDriver::AirConditionerSpeed>(device->m_airConditionerSpeed),
                Utilities::Value<OpenDriver::AirConditionerSwing>(device->m_airConditionerSwing));
        break;
    default:
        break;
    }
}

// ---- Status requests ----

void ThermoregulationController::requestStatusOf(ThermoregulationDevice *device, bool withZoneCommandForm)
{
    OpenDriver *driver = getDriver(device->m_serverId);
    const QString where = whereOf(device);
    switch (device->deviceType()) {
    case Devices::DeviceTypeProbe:
        if (driver)
            driver->requestTemperatureStatus(where);
        break;
    case Devices::DeviceTypeExternalProbe:
        if (driver)
            driver->requestExternalTemperatureProbeStatus(where);
        break;
    case Devices::DeviceTypeZone99:
        if (driver) {
            if (withZoneCommandForm)
                driver->requestTemperatureZoneStatus(whereOf(device, Address::DeviceTypeTemperatureZoneCommands));
            driver->requestTemperatureZoneStatus(where);
            driver->requestFancoilSetupStatus(where);
        }
        break;
    case Devices::DeviceTypeZone4:
        if (driver) {
            driver->requestTemperatureZoneStatus(where);
            driver->requestFancoilSetupStatus(where);
        }
        break;
    case Devices::DeviceTypeAirConditionerAdvanced:
        if (driver)
            driver->requestAirConditionerStatus(where);
        break;
    case Devices::DeviceTypeAirConditionerBasic:
        device->m_isStatusKnown = isServerConnected(device->m_serverId);
        updateUIforDevice(device);
        break;
    default:
        break;
    }
}

void ThermoregulationController::updateDeviceStatus(BaseDevice *base)
{
    BaseController::updateDeviceStatus(base);
    auto *device = dynamic_cast<ThermoregulationDevice *>(base);
    if (!device || !m_devices.contains(base))
        return;
    device->m_isStatusKnown = false;
    updateUIforDevice(device);
    requestStatusOf(device, true);
}

void ThermoregulationController::updateStatus(int serverId)
{
    static const QString addressString = QStringLiteral("#0");
    QList<int> servers;
    if (serverId >= 0)
        servers.append(serverId);
    else
        servers = m_drivers.keys();
    for (int server : std::as_const(servers)) {
        OpenDriver *driver = m_drivers.value(server);
        const QList<BaseDevice *> devices = m_devices;
        QList<ThermoregulationDevice *> zones99;
        QList<ThermoregulationDevice *> zones4;
        for (BaseDevice *base : devices) {
            auto *device = dynamic_cast<ThermoregulationDevice *>(base);
            if (!device || device->m_serverId != server)
                continue;
            if (device->deviceType() == Devices::DeviceTypeZone99) {
                zones99.append(device);
                continue;
            }
            if (device->deviceType() == Devices::DeviceTypeZone4) {
                zones4.append(device);
                continue;
            }
            BaseController::updateDeviceStatus(device);
            if (!m_devices.contains(base))
                continue;
            device->m_isStatusKnown = false;
            updateUIforDevice(device);
            requestStatusOf(device, false);
        }
        if (!zones99.isEmpty() && driver)
            driver->requestTemperatureZoneStatus(addressString);
        for (const QList<ThermoregulationDevice *> &zones : {zones99, zones4}) {
            for (ThermoregulationDevice *zone : zones) {
                BaseController::updateDeviceStatus(zone);
                zone->m_isStatusKnown = false;
                updateUIforDevice(zone);
                if (driver && zone->deviceType() == Devices::DeviceTypeZone99)
                    driver->requestTemperatureZoneStatus(
                            whereOf(zone, Address::DeviceTypeTemperatureZoneCommands));
            }
            if (!driver)
                continue;
            for (ThermoregulationDevice *zone : zones)
                driver->requestTemperatureZoneStatus(whereOf(zone));
            for (ThermoregulationDevice *zone : zones) {
                if (zone->supportsFancoil())
                    driver->requestFancoilSetupStatus(whereOf(zone));
            }
        }
    }
}

// ---- Keys ----

bool ThermoregulationController::isKeyAllowed(const QKeyEvent *event) const
{
    const Gadgets::NavigationLabels *labels = m_navigationControl ? m_navigationControl->m_labels : nullptr;
    if (!labels || !labels->isVisible() || !(labels->opacity() > 0.0))
        return true;
    return event->key() != Qt::Key_Up && event->key() != Qt::Key_Down;
}

void ThermoregulationController::handleKeyPress(const QKeyEvent *event)
{
    if (event && isKeyAllowed(event))
        BaseController::handleKeyPress(event);
}

void ThermoregulationController::handleKeyRelease(const QKeyEvent *event)
{
    if (event && isKeyAllowed(event))
        BaseController::handleKeyRelease(event);
}

// ---- Bus events ----

void ThermoregulationController::temperatureMessageReceived(const OpenDriver *driver,
                                                            const TemperatureMessage &message,
                                                            const QuorinDriver::Message &, bool)
{
    const QString where = message.where();
    QList<ThermoregulationDevice *> concerned;
    bool statusFlag = true;
    if (where == QLatin1String("#0")) {
        statusFlag = false;
        const int server = getServerId(driver);
        for (BaseDevice *base : std::as_const(m_devices)) {
            auto *device = dynamic_cast<ThermoregulationDevice *>(base);
            if (device && device->m_serverId == server && device->deviceType() == Devices::DeviceTypeZone99)
                concerned.append(device);
        }
    } else {
        for (int index : getDeviceIndicesByAddress(where, driver, false)) {
            if (auto *device = dynamic_cast<ThermoregulationDevice *>(m_devices.value(index)))
                concerned.append(device);
        }
    }
    for (ThermoregulationDevice *device : std::as_const(concerned)) {
        if (!m_devices.contains(device))
            continue;
        const QString own = getAddressText(device->properties()->m_address,
                                           getAddressDeviceType(device->deviceType()), Address::DirectionIncoming);
        if (own != where)
            statusFlag = false;
        const bool defaultsApply = !device->m_isStatusKnown &&
                device->deviceType() == Devices::DeviceTypeAirConditionerAdvanced;
        if (message.m_temperature.isSet())
            device->setTemperature(message.m_temperature.value());
        if (message.m_setpointTemperature.isSet())
            device->setSetpointTemperature(message.m_setpointTemperature.value());
        else if (defaultsApply && device->m_airConditionerMode == 0)
            device->setSetpointTemperature(20.0);
        if (message.m_offset.isSet())
            device->setOffset(message.m_offset.value());
        if (message.m_fancoil.isSet())
            device->setFancoil(message.m_fancoil.value());
        if (message.m_zoneStatus.isSet())
            device->setZoneStatus(message.m_zoneStatus.value());
        if (message.m_airConditionerMode.isSet())
            device->setAirConditionerMode(message.m_airConditionerMode.value());
        const bool offDefaults = defaultsApply && device->m_airConditionerMode == 0;
        if (message.m_airConditionerSpeed.isSet())
            device->setAirConditionerSpeed(message.m_airConditionerSpeed.value());
        else if (offDefaults)
            device->setAirConditionerSpeed(0);
        if (message.m_airConditionerSwing.isSet())
            device->setAirConditionerSwing(message.m_airConditionerSwing.value());
        else if (offDefaults)
            device->setAirConditionerSwing(0);
        if (message.m_isLocked.isSet())
            device->setIsLocked(message.m_isLocked.value());
        if (statusFlag)
            device->m_isStatusKnown = true;
        updateUIforDevice(device);
    }
}

void ThermoregulationController::messageReceived(const QuorinDriver::Driver *driver,
                                                 const QuorinDriver::Message &message,
                                                 const QuorinDriver::Message &source, bool isMonitor)
{
    BaseController::messageReceived(driver, message, source, isMonitor);
    if (isMonitor || source.m_who != QuorinEnums::SystemHeatingAdjustment)
        return;
    if (message.m_messageType != QuorinEnums::MessageAck && message.m_messageType != QuorinEnums::MessageNack)
        return;
    StatusUpdateType type;
    if (source.m_command == QuorinEnums::CommandTemperatureProtectionGeneric ||
        source.m_command == QuorinEnums::CommandTemperatureOffGeneric ||
        source.m_command == QuorinEnums::CommandTemperatureAutomaticGeneric)
        type = UpdateZoneStatus;
    else if (source.m_dimension == QuorinEnums::DimensionHeatingAdjustmentSetpointTemperature &&
             source.m_messageType == QuorinEnums::MessageDimensionValue)
        type = UpdateSetpoint;
    else
        return;
    const auto *openDriver = dynamic_cast<const OpenDriver *>(driver);
    if (!openDriver)
        return;
    const QList<int> indices = getDeviceIndicesByAddress(source.m_where, openDriver, false);
    if (indices.isEmpty() || !m_devices.value(indices.first()))
        return;
    const QPair<int, StatusUpdateType> key(m_devices.value(indices.first())->id(), type);
    QTimer *timer = m_updateTimers.value(key);
    if (!timer) {
        timer = new QTimer();
        timer->setSingleShot(true);
        connect(timer, &QTimer::timeout, this, &ThermoregulationController::onUpdateStatusTimerTick);
        m_updateTimers.insert(key, timer);
    }
    timer->start(m_updateStatusDelay);
}

void ThermoregulationController::onUpdateStatusTimerTick()
{
    auto *timer = qobject_cast<QTimer *>(sender());
    if (!timer)
        return;
    timer->stop();
    const QPair<int, StatusUpdateType> key = m_updateTimers.key(timer, QPair<int, StatusUpdateType>(0, UpdateZoneStatus));
    if (key.first == 0 || m_updateTimers.value(key) != timer)
        return;
    ThermoregulationDevice *device = thermoDevice(key.first);
    if (!device)
        return;
    OpenDriver *driver = getDriver(device->m_serverId);
    if (!driver)
        return;
    if (key.second == UpdateSetpoint)
        driver->requestZoneSetpointTemperature(whereOf(device));
    else
        driver->requestTemperatureZoneStatus(whereOf(device));
}

void ThermoregulationController::clearUpdateTimers()
{
    for (QTimer *timer : std::as_const(m_updateTimers)) {
        timer->stop();
        delete timer;
    }
    m_updateTimers.clear();
}

QTimer *ThermoregulationController::updateTimer(int deviceId, StatusUpdateType type) const
{
    return m_updateTimers.value(QPair<int, StatusUpdateType>(deviceId, type));
}

// ---- Button icons ----

NavigationIcon ThermoregulationController::getIconForFanSetup(int value, const ThermoregulationDevice *device)
{
    QString element;
    switch (value) {
    case 1: element = ThemeProvider::THERMO_FANCOIL_LOW; break;
    case 2: element = ThemeProvider::THERMO_FANCOIL_MEDIUM; break;
    case 3: element = ThemeProvider::THERMO_FANCOIL_HIGH; break;
    default: element = ThemeProvider::THERMO_FANCOIL_AUTOMATIC; break;
    }
    return valueIcon(element, value, device ? int(device->m_fancoil) : -1, device);
}

NavigationIcon ThermoregulationController::getIconForSpeed(int value, const ThermoregulationDevice *device)
{
    QString element;
    switch (value) {
    case 0: element = ThemeProvider::THERMO_FANCOIL_AUTOMATIC; break;
    case 1: element = ThemeProvider::THERMO_FANCOIL_LOW; break;
    case 2: element = ThemeProvider::THERMO_FANCOIL_MEDIUM; break;
    case 3: element = ThemeProvider::THERMO_FANCOIL_HIGH; break;
    case 4: element = ThemeProvider::THERMO_FANCOIL_SILENT; break;
    default: return NavigationIcon();
    }
    return valueIcon(element, value, device ? int(device->m_airConditionerSpeed) : -1, device);
}

NavigationIcon ThermoregulationController::getIconForMode(int value, const ThermoregulationDevice *device)
{
    QString element;
    switch (value) {
    case 1: element = ThemeProvider::THERMO_HEATING; break;
    case 2: element = ThemeProvider::THERMO_COOLING; break;
    case 3: element = ThemeProvider::THERMO_FAN; break;
    case 4: element = ThemeProvider::THERMO_DRY; break;
    case 5: element = ThemeProvider::THERMO_AUTOMATIC; break;
    default: element = ThemeProvider::OFF; break;
    }
    return valueIcon(element, value, device ? int(device->m_airConditionerMode) : -1, device);
}

NavigationIcon ThermoregulationController::getIconForStatus(int value, const ThermoregulationDevice *device)
{
    QString element;
    switch (value) {
    case 0: element = ThemeProvider::OFF; break;
    case 1: element = ThemeProvider::THERMO_ANTIFREEZE; break;
    case 2: element = ThemeProvider::THERMO_MANUAL; break;
    case 3: element = ThemeProvider::THERMO_AUTOMATIC; break;
    default: return NavigationIcon();
    }
    NavigationIcon icon = valueIcon(element, value, device ? int(device->m_zoneStatus) : -1, device);
    if (device && device->m_isLocked && value != int(device->m_zoneStatus))
        icon.setState(NavigationIcon::StateDisabled);
    return icon;
}

NavigationIcon ThermoregulationController::getIconForSwing(int value, const ThermoregulationDevice *device)
{
    return valueIcon(value == 1 ? ThemeProvider::THERMO_SWING_ON : ThemeProvider::THERMO_SWING_OFF, value,
                     device ? int(device->m_airConditionerSwing) : -1, device);
}

// ---- Button lists ----

QList<ThermoregulationController::ButtonData> ThermoregulationController::getDeviceButtons(const BaseDevice *base)
{
    const auto *device = dynamic_cast<const ThermoregulationDevice *>(base);
    if (!device)
        return {};
    switch (device->deviceType()) {
    case Devices::DeviceTypeZone4:
        return getCent4Buttons(device);
    case Devices::DeviceTypeZone99:
        return getCent99Buttons(device);
    case Devices::DeviceTypeAirConditionerAdvanced:
        return getACAdvancedButtons(device);
    case Devices::DeviceTypeAirConditionerBasic:
        return getACBasicButtons();
    default:
        return {};
    }
}

QList<ThermoregulationController::ButtonData> ThermoregulationController::getCent4Buttons(const ThermoregulationDevice *device)
{
    return device->supportsFancoil() ? getFanButtons(device) : QList<ButtonData>();
}

QList<ThermoregulationController::ButtonData> ThermoregulationController::getCent99Buttons(const ThermoregulationDevice *device)
{
    QList<ButtonData> buttons;
    NavigationIcon status = getIconForStatus(device->m_zoneStatus);
    status.setWillExpand(true);
    buttons.append(button(status, STATUS_BUTTON_ID));
    if (device->supportsFancoil()) {
        NavigationIcon fan = getIconForFanSetup(device->m_fancoil);
        fan.setWillExpand(true);
        buttons.append(button(fan, FAN_BUTTON_ID));
    }
    return buttons;
}

QList<ThermoregulationController::ButtonData> ThermoregulationController::getACAdvancedButtons(const ThermoregulationDevice *device)
{
    QList<ButtonData> buttons;
    NavigationIcon mode = getIconForMode(device->m_airConditionerMode);
    mode.setWillExpand(true);
    buttons.append(button(mode, MODE_BUTTON_ID));
    if (device->supportsAirConditionerSpeed()) {
        NavigationIcon fan = getIconForSpeed(device->m_airConditionerSpeed);
        fan.setWillExpand(true);
        buttons.append(button(fan, FAN_BUTTON_ID));
    }
    if (device->supportsAirConditionerSwing()) {
        NavigationIcon swing = getIconForSwing(device->m_airConditionerSwing);
        swing.setWillExpand(true);
        buttons.append(button(swing, SWING_BUTTON_ID));
    }
    return buttons;
}

QList<ThermoregulationController::ButtonData> ThermoregulationController::getACBasicButtons()
{
    return {button(themeIcon(ThemeProvider::START), START_BUTTON_ID)};
}

QList<ThermoregulationController::ButtonData> ThermoregulationController::getFanButtons(const ThermoregulationDevice *device)
{
    return {button(getIconForFanSetup(1, device), FAN_LOW_BUTTON_ID),
            button(getIconForFanSetup(2, device), FAN_MEDIUM_BUTTON_ID),
            button(getIconForFanSetup(3, device), FAN_HIGH_BUTTON_ID),
            button(getIconForFanSetup(0, device), FAN_AUTO_BUTTON_ID)};
}

QList<ThermoregulationController::ButtonData> ThermoregulationController::getSpeedButtons(const ThermoregulationDevice *device)
{
    const QList<QPair<int, QString>> speeds = {{0, FAN_AUTO_BUTTON_ID},
                                               {1, FAN_LOW_BUTTON_ID},
                                               {2, FAN_MEDIUM_BUTTON_ID},
                                               {3, FAN_HIGH_BUTTON_ID},
                                               {4, FAN_SILENT_BUTTON_ID}};
    QList<ButtonData> buttons;
    for (const auto &speed : speeds) {
        if (device->supportsAirConditionerSpeed(speed.first))
            buttons.append(button(getIconForSpeed(speed.first, device), speed.second));
    }
    return buttons;
}

QList<ThermoregulationController::ButtonData> ThermoregulationController::getModeButtons(const ThermoregulationDevice *device)
{
    const QList<QPair<int, QString>> modes = {{0, MODE_OFF_BUTTON_ID},  {1, MODE_HEATING_BUTTON_ID},
                                              {2, MODE_COOLING_BUTTON_ID}, {3, MODE_FAN_BUTTON_ID},
                                              {4, MODE_DRY_BUTTON_ID},  {5, MODE_AUTO_BUTTON_ID}};
    QList<ButtonData> buttons;
    for (const auto &mode : modes) {
        if (device->supportsAirConditionerMode(mode.first))
            buttons.append(button(getIconForMode(mode.first, device), mode.second));
    }
    return buttons;
}

QList<ThermoregulationController::ButtonData> ThermoregulationController::getSwingButtons(const ThermoregulationDevice *device)
{
    QList<ButtonData> buttons;
    if (device->supportsAirConditionerSwing(0))
        buttons.append(button(getIconForSwing(0, device), SWING_OFF_BUTTON_ID));
    if (device->supportsAirConditionerSwing(1))
        buttons.append(button(getIconForSwing(1, device), SWING_ON_BUTTON_ID));
    return buttons;
}

QList<ThermoregulationController::ButtonData> ThermoregulationController::getStatusButtons(const ThermoregulationDevice *device)
{
    return {button(getIconForStatus(1, device), STATUS_PROTECT_BUTTON_ID),
            button(getIconForStatus(0, device), STATUS_OFF_BUTTON_ID),
            button(getIconForStatus(2, device), STATUS_MANUAL_BUTTON_ID),
            button(getIconForStatus(3, device), STATUS_AUTO_BUTTON_ID)};
}

QList<ThermoregulationController::ButtonData>
ThermoregulationController::getZone99SecondLevelButtons(const QString &buttonId, const ThermoregulationDevice *device)
{
    if (buttonId == STATUS_BUTTON_ID)
        return getStatusButtons(device);
    if (buttonId == FAN_BUTTON_ID)
        return getFanButtons(device);
    return {};
}

QList<ThermoregulationController::ButtonData>
ThermoregulationController::getACAdvancedSecondLevelButtons(const QString &buttonId, const ThermoregulationDevice *device)
{
    if (buttonId == SWING_BUTTON_ID)
        return getSwingButtons(device);
    if (buttonId == FAN_BUTTON_ID)
        return getSpeedButtons(device);
    if (buttonId == MODE_BUTTON_ID)
        return getModeButtons(device);
    return {};
}

// ---- Command control clicks ----

void ThermoregulationController::onCommand1ElementClick(Gadgets::SvgElement *const element)
{
    ThermoregulationDevice *device = thermoDevice(m_selectedDeviceId);
    if (!device)
        return;
    const QString id = m_command1Control->getButtonId(element);
    if (id == m_expandedItemId && !id.isEmpty()) {
        if (m_navigationControl)
            m_navigationControl->closeCommandControl2();
        m_expandedItemId.clear();
        return;
    }
    switch (device->deviceType()) {
    case Devices::DeviceTypeZone4:
        handleZone4Command1Button(id, device);
        break;
    case Devices::DeviceTypeZone99:
        handleZone99Command1Button(id, device);
        break;
    case Devices::DeviceTypeAirConditionerBasic:
        handleACBasicCommand1Button(id, device, m_expandedItemId.toInt());
        break;
    case Devices::DeviceTypeAirConditionerAdvanced:
        handleACAdvancedCommand1Button(id, device);
        break;
    default:
        break;
    }
}

void ThermoregulationController::onCommand2ElementClick(Gadgets::SvgElement *const element)
{
    ThermoregulationDevice *device = thermoDevice(m_selectedDeviceId);
    if (!device)
        return;
    const QString id = m_command2Control->getButtonId(element);
    if (device->deviceType() == Devices::DeviceTypeZone99)
        handleZone99Command2Button(id, device);
    else if (device->deviceType() == Devices::DeviceTypeAirConditionerAdvanced)
        handleACAdvancedCommand2Button(id, device);
}

void ThermoregulationController::openSecondLevel(const QString &buttonId, const QList<ButtonData> &buttons)
{
    const bool flag = (buttons.size() % 2 == 1) != m_command1Control->m_arrangementFlag;
    const QPointF center = m_command1Control->getButtonCenter(m_command1Control->getButtonIndex(buttonId));
    m_command2Control->setActiveButtons(buttons, flag, center);
    m_command1Control->setSelectedButton(buttonId);
    if (m_navigationControl)
        m_navigationControl->setCommandControl2(m_command2Control);
    m_expandedItemId = buttonId;
}

void ThermoregulationController::handleZone4Command1Button(const QString &buttonId, ThermoregulationDevice *device)
{
    setFanSpeed(buttonId, whereOf(device, Address::DeviceTypeTemperatureZoneSetpoint),
                getDriver(device->m_serverId));
}

void ThermoregulationController::handleZone99Command1Button(const QString &buttonId, ThermoregulationDevice *device)
{
    openSecondLevel(buttonId, getZone99SecondLevelButtons(buttonId, device));
}

void ThermoregulationController::handleACAdvancedCommand1Button(const QString &buttonId,
                                                                ThermoregulationDevice *device)
{
    openSecondLevel(buttonId, getACAdvancedSecondLevelButtons(buttonId, device));
}

void ThermoregulationController::handleZone99Command2Button(const QString &buttonId, ThermoregulationDevice *device)
{
    const QString zoneWhere = whereOf(device, Address::DeviceTypeTemperatureZone);
    const QString commandWhere = whereOf(device, Address::DeviceTypeTemperatureZoneCommands);
    OpenDriver *driver = getDriver(device->m_serverId);
    setFanSpeed(buttonId, zoneWhere, driver);
    // The set-point sent is the stored one on the device's own step: the precision is
    // only the number of decimals shown.
    const double setpoint = Utilities::MathTools::round(device->m_setpointTemperature, device->valueStep());
    setZoneStatus(buttonId, zoneWhere, commandWhere, setpoint, driver, device);
}

void ThermoregulationController::setFanSpeed(const QString &buttonId, const QString &where, OpenDriver *driver)
{
    if (!driver)
        return;
    if (buttonId == FAN_LOW_BUTTON_ID)
        driver->setFancoilSpeed(where, OpenDriver::FancoilSetup(1));
    else if (buttonId == FAN_MEDIUM_BUTTON_ID)
        driver->setFancoilSpeed(where, OpenDriver::FancoilSetup(2));
    else if (buttonId == FAN_HIGH_BUTTON_ID)
        driver->setFancoilSpeed(where, OpenDriver::FancoilSetup(3));
    else if (buttonId == FAN_AUTO_BUTTON_ID)
        driver->setFancoilSpeed(where, OpenDriver::FancoilSetup(0));
}

void ThermoregulationController::setZoneStatus(const QString &buttonId, const QString &unlockWhere,
                                               const QString &commandWhere, double setpoint, OpenDriver *driver,
                                               ThermoregulationDevice *device)
{
    if (!driver)
        return;
    if (buttonId == STATUS_PROTECT_BUTTON_ID) {
        driver->unlockTemperatureUnit(unlockWhere);
        driver->setGenericProtectionMode(commandWhere);
    } else if (buttonId == STATUS_OFF_BUTTON_ID) {
        driver->unlockTemperatureUnit(unlockWhere);
        driver->switchOffTemperatureUnit(commandWhere);
    } else if (buttonId == STATUS_MANUAL_BUTTON_ID) {
        driver->unlockTemperatureUnit(unlockWhere);
        driver->setTemperatureManually(commandWhere, float(setpoint));
        if (device)
            device->setSetpointTemperature(setpoint);
    } else if (buttonId == STATUS_AUTO_BUTTON_ID) {
        driver->unlockTemperatureUnit(unlockWhere);
        driver->setTemperatureUnitAutoMode(commandWhere);
    }
}

int ThermoregulationController::getACMode(const QString &buttonId, ThermoregulationDevice *device) const
{
    if (buttonId == MODE_OFF_BUTTON_ID) return 0;
    if (buttonId == MODE_HEATING_BUTTON_ID) return 1;
    if (buttonId == MODE_COOLING_BUTTON_ID) return 2;
    if (buttonId == MODE_FAN_BUTTON_ID) return 3;
    if (buttonId == MODE_DRY_BUTTON_ID) return 4;
    if (buttonId == MODE_AUTO_BUTTON_ID) return 5;
    return device->m_airConditionerMode;
}

int ThermoregulationController::getACSpeed(const QString &buttonId, ThermoregulationDevice *device) const
{
    if (buttonId == FAN_LOW_BUTTON_ID) return 1;
    if (buttonId == FAN_MEDIUM_BUTTON_ID) return 2;
    if (buttonId == FAN_HIGH_BUTTON_ID) return 3;
    if (buttonId == FAN_SILENT_BUTTON_ID) return 4;
    if (buttonId == FAN_AUTO_BUTTON_ID) return 0;
    return device->supportsAirConditionerSpeed() ? int(device->m_airConditionerSpeed) : 0;
}

int ThermoregulationController::getACSwing(const QString &buttonId, ThermoregulationDevice *device) const
{
    if (buttonId == SWING_ON_BUTTON_ID) return 1;
    if (buttonId == SWING_OFF_BUTTON_ID) return 0;
    return device->supportsAirConditionerSwing() ? int(device->m_airConditionerSwing) : 0;
}

void ThermoregulationController::handleACAdvancedCommand2Button(const QString &buttonId,
                                                                ThermoregulationDevice *device)
{
    const QString where = whereOf(device, Address::DeviceTypeAdvancedAirConditioner);
    const int mode = getACMode(buttonId, device);
    const int speed = getACSpeed(buttonId, device);
    const int swing = getACSwing(buttonId, device);
    const double setpoint = device->m_setpointTemperature;
    device->setAirConditionerMode(mode);
    device->setAirConditionerSpeed(speed);
    device->setAirConditionerSwing(swing);
    device->setSetpointTemperature(setpoint);
    OpenDriver *driver = getDriver(device->m_serverId);
    if (!driver)
        return;
    const bool on = mode != 0;
    driver->setAirConditionerProperties(
            where, Utilities::Value<OpenDriver::AirConditionerMode>(OpenDriver::AirConditionerMode(mode)),
            Utilities::Value<float>(float(setpoint), on),
            Utilities::Value<OpenDriver::AirConditionerSpeed>(OpenDriver::AirConditionerSpeed(speed), on),
            Utilities::Value<OpenDriver::AirConditionerSwing>(OpenDriver::AirConditionerSwing(swing), on));
}

void ThermoregulationController::handleACBasicCommand1Button(const QString &buttonId,
                                                             ThermoregulationDevice *device, int commandId)
{
    if (buttonId != START_BUTTON_ID || !device->hasCommandWithId(commandId))
        return;
    OpenDriver *driver = getDriver(device->m_serverId);
    if (!driver)
        return;
    driver->executeScenario(whereOf(device, Address::DeviceTypeScenario),
                            device->getCommandAddress(commandId).m_areaId);
}

// ---- Button icons following the device ----

void ThermoregulationController::updateUIButtonsForDevice(const BaseDevice *base)
{
    const auto *device = dynamic_cast<const ThermoregulationDevice *>(base);
    if (!device)
        return;
    QList<Gadgets::FavoriteControl *> favoriteControls;
    for (FavoriteWindow *window : favorites()) {
        if (window && window->m_deviceId == device->id() && window->m_favoriteControl)
            favoriteControls.append(window->m_favoriteControl);
    }
    QList<CommandControl *> controls;
    if (m_selectedDeviceId == device->id() && m_navigationControl) {
        if (m_navigationControl->m_commandControl1)
            controls.append(m_command1Control);
        if (m_navigationControl->m_commandControl2)
            controls.append(m_command2Control);
    }
    if (!controls.isEmpty() || !favoriteControls.isEmpty())
        updateAllPossibleCommandIcons(controls, favoriteControls, device);
}

void ThermoregulationController::updateAllPossibleCommandIcons(const QList<CommandControl *> &controls,
                                                               const QList<Gadgets::FavoriteControl *> &favorites,
                                                               const ThermoregulationDevice *device)
{
    if (device->isAirconditioner()) {
        updateButtonIcon(FAN_BUTTON_ID, controls, favorites, getIconForSpeed(device->m_airConditionerSpeed));
        updateButtonIcon(FAN_LOW_BUTTON_ID, controls, favorites, getIconForSpeed(1, device));
        updateButtonIcon(FAN_MEDIUM_BUTTON_ID, controls, favorites, getIconForSpeed(2, device));
        updateButtonIcon(FAN_HIGH_BUTTON_ID, controls, favorites, getIconForSpeed(3, device));
        updateButtonIcon(FAN_SILENT_BUTTON_ID, controls, favorites, getIconForSpeed(4, device));
        updateButtonIcon(FAN_AUTO_BUTTON_ID, controls, favorites, getIconForSpeed(0, device));
    } else {
        updateButtonIcon(FAN_BUTTON_ID, controls, favorites, getIconForFanSetup(device->m_fancoil));
        updateButtonIcon(FAN_LOW_BUTTON_ID, controls, favorites, getIconForFanSetup(1, device));
        updateButtonIcon(FAN_MEDIUM_BUTTON_ID, controls, favorites, getIconForFanSetup(2, device));
        updateButtonIcon(FAN_HIGH_BUTTON_ID, controls, favorites, getIconForFanSetup(3, device));
        updateButtonIcon(FAN_AUTO_BUTTON_ID, controls, favorites, getIconForFanSetup(0, device));
    }
    updateButtonIcon(MODE_BUTTON_ID, controls, favorites, getIconForMode(device->m_airConditionerMode));
    updateButtonIcon(MODE_OFF_BUTTON_ID, controls, favorites, getIconForMode(0, device));
    updateButtonIcon(MODE_HEATING_BUTTON_ID, controls, favorites, getIconForMode(1, device));
    updateButtonIcon(MODE_COOLING_BUTTON_ID, controls, favorites, getIconForMode(2, device));
    updateButtonIcon(MODE_FAN_BUTTON_ID, controls, favorites, getIconForMode(3, device));
    updateButtonIcon(MODE_DRY_BUTTON_ID, controls, favorites, getIconForMode(4, device));
    updateButtonIcon(MODE_AUTO_BUTTON_ID, controls, favorites, getIconForMode(5, device));
    updateButtonIcon(STATUS_BUTTON_ID, controls, favorites, getIconForStatus(device->m_zoneStatus));
    updateButtonIcon(STATUS_PROTECT_BUTTON_ID, controls, favorites, getIconForStatus(1, device));
    updateButtonIcon(STATUS_OFF_BUTTON_ID, controls, favorites, getIconForStatus(0, device));
    updateButtonIcon(STATUS_MANUAL_BUTTON_ID, controls, favorites, getIconForStatus(2, device));
    updateButtonIcon(STATUS_AUTO_BUTTON_ID, controls, favorites, getIconForStatus(3, device));
    updateButtonIcon(SWING_BUTTON_ID, controls, favorites, getIconForSwing(device->m_airConditionerSwing));
    updateButtonIcon(SWING_ON_BUTTON_ID, controls, favorites, getIconForSwing(1, device));
    updateButtonIcon(SWING_OFF_BUTTON_ID, controls, favorites, getIconForSwing(0, device));
}

// ---- Basic air conditioners ----

QList<NavigationIcon> ThermoregulationController::getACBasicCommands(const ThermoregulationDevice *device) const
{
    QList<NavigationIcon> icons;
    for (int id : device->orderedCommands())
        icons.append(NavigationIcon(IconRenderer(ThemeProvider::getRendererFor(ThemeProvider::AIRCONDITIONER)),
                                    device->getCommandText(id), id));
    return icons;
}

void ThermoregulationController::showACBasicCommands(const BaseDevice *base)
{
    const auto *device = dynamic_cast<const ThermoregulationDevice *>(base);
    if (!device || !m_navigationControl)
        return;
    m_navigationControl->clearCommandControls();
    m_commandIcons = getACBasicCommands(device);
    m_navigationControl->setIcons(updateIconsWithFavorites(m_commandIcons), false);
    m_navigationControl->setShowBackButton(true);
}

bool ThermoregulationController::handleACBasicCommandClicked(const NavigationIcon &icon, int segment)
{
    if (!thermoDevice(m_selectedDeviceId) || !m_navigationControl)
        return false;
    if (QString::number(icon.m_id) == m_expandedItemId) {
        m_navigationControl->closeCommandControl1();
        m_expandedItemId.clear();
        return true;
    }
    m_navigationControl->setSelectedIcon(icon, false);
    m_command1Control->setActiveButtons(getACBasicButtons(), m_navigationControl->getSegmentCenter(segment));
    m_navigationControl->setCommandControl1(m_command1Control, segment);
    m_expandedItemId = QString::number(icon.m_id);
    return true;
}

bool ThermoregulationController::handleBackButtonClicked()
{
    if (!isCurrentPage() || !isBasicAirConditionerSelected())
        return false;
    m_navigationControl->clearCommandControls();
    m_navigationControl->setIcons(updateIconsWithFavorites(m_icons), false);
    m_navigationControl->setShowBackButton(false);
    m_selectedDeviceId = 0;
    m_expandedItemId.clear();
    return true;
}

bool ThermoregulationController::handleRequestOriginalIcons()
{
    if (isCurrentPage() && isBasicAirConditionerSelected()) {
        m_navigationControl->setIcons(updateIconsWithFavorites(m_commandIcons), true);
        return true;
    }
    return BaseController::handleRequestOriginalIcons();
}

NavigationIcon ThermoregulationController::getIconByIndex(int index) const
{
    if (isBasicAirConditionerSelected()) {
        const QList<NavigationIcon> commands = getACBasicCommands(thermoDevice(m_selectedDeviceId));
        if (index >= 0 && index < commands.size())
            return commands.at(index);
    }
    return BaseController::getIconByIndex(index);
}

bool ThermoregulationController::handleIconsReordered()
{
    if (!isCurrentPage() || !isBasicAirConditionerSelected())
        return BaseController::handleIconsReordered();
    QList<int> order;
    int k = 0;
    for (const NavigationIcon &shown : m_navigationControl->m_shownIcons) {
        order.append(shown.m_id);
        for (int i = 0; i < m_commandIcons.size(); ++i) {
            if (m_commandIcons.at(i).m_id == shown.m_id) {
                if (k < m_commandIcons.size())
                    m_commandIcons.move(i, k);
                ++k;
                break;
            }
        }
    }
    thermoDevice(m_selectedDeviceId)->setCommandsOrder(order);
    saveSettings();
    return true;
}

void ThermoregulationController::handleTextChanged(int deviceId, int subDeviceId, const QString &text,
                                                   bool &accepted)
{
    ThermoregulationDevice *device = thermoDevice(deviceId);
    if (device && subDeviceId >= 1) {
        device->setCommandText(subDeviceId, text);
        setDeviceName(deviceId, subDeviceId, text);
        accepted = true;
        saveSettings();
        return;
    }
    BaseController::handleTextChanged(deviceId, subDeviceId, text, accepted);
}

void ThermoregulationController::setDeviceIconName(int deviceId, int subDeviceId, const QString &name)
{
    const ThermoregulationDevice *device = thermoDevice(deviceId);
    if (device && device->deviceType() == Devices::DeviceTypeAirConditionerBasic && subDeviceId >= 1) {
        for (NavigationIcon &icon : m_commandIcons) {
            if (icon.m_id == subDeviceId) {
                icon.setTooltip(name);
                updateUI(icon);
                return;
            }
        }
        return;
    }
    BaseController::setDeviceIconName(deviceId, subDeviceId, name);
}

void ThermoregulationController::loadSettingsForDevice(const Devices::UserDeviceSettings &settings, int pageId,
                                                       BaseDevice *base)
{
    auto *device = dynamic_cast<ThermoregulationDevice *>(base);
    if (device && device->deviceType() == Devices::DeviceTypeAirConditionerBasic) {
        device->setCommandsOrder(settings.pageItemsOrder(pageId, device->id()));
        for (int id : device->orderedCommands()) {
            const QString name = settings.itemName(device->id(), id);
            if (!name.isEmpty()) {
                device->setCommandText(id, name);
                setDeviceName(device->id(), id, name);
            }
        }
    }
    BaseController::loadSettingsForDevice(settings, pageId, base);
}

void ThermoregulationController::fillSettingsForDevice(Devices::UserDeviceSettings &settings, int pageId,
                                                       const BaseDevice *base)
{
    const auto *device = dynamic_cast<const ThermoregulationDevice *>(base);
    if (device && device->deviceType() == Devices::DeviceTypeAirConditionerBasic) {
        settings.setPageItemsOrder(pageId, device->orderedCommands(), device->id());
        for (int id : device->orderedCommands()) {
            if (device->isCustomCommandText(id))
                settings.setItemName(device->id(), device->getCommandText(id), id);
        }
    }
    BaseController::fillSettingsForDevice(settings, pageId, base);
}

bool ThermoregulationController::canAddFavoriteFor(int deviceId, int subDeviceId) const
{
    const ThermoregulationDevice *device = thermoDevice(deviceId);
    if (subDeviceId != 0)
        return device && device->hasCommandWithId(subDeviceId);
    if (device && device->deviceType() == Devices::DeviceTypeAirConditionerBasic)
        return false;
    return BaseController::canAddFavoriteFor(deviceId, subDeviceId);
}

int ThermoregulationController::getDeviceIdFromUniquieId(int uniqueId) const
{
    return isBasicAirConditionerSelected() ? m_selectedDeviceId : uniqueId;
}

int ThermoregulationController::getSubDeviceIdFromUniquieId(int uniqueId) const
{
    return isBasicAirConditionerSelected() ? uniqueId : 0;
}

NavigationIcon ThermoregulationController::getIconForSubDevice(int deviceId, int subDeviceId) const
{
    const ThermoregulationDevice *device = thermoDevice(deviceId);
    if (!device)
        return BaseController::getIconForSubDevice(deviceId, subDeviceId);
    const Devices::ThermoregulationDeviceProperties *record = device->thermoProperties();
    bool known = record->m_showOffCommand && record->m_offCommand.id() == subDeviceId;
    for (const Devices::ThermoregulationCommandProperties *command : record->commands())
        known = known || (command && command->id() == subDeviceId);
    if (known && subDeviceId != 0)
        return NavigationIcon(IconRenderer(ThemeProvider::getRendererFor(ThemeProvider::AIRCONDITIONER)),
                              device->getCommandText(subDeviceId), subDeviceId);
    return BaseController::getIconForSubDevice(deviceId, subDeviceId);
}

void ThermoregulationController::initializeFavorite(FavoriteWindow *window)
{
    BaseController::initializeFavorite(window);
    if (!window || !window->m_favoriteControl)
        return;
    const ThermoregulationDevice *device = thermoDevice(window->m_deviceId);
    if (!device)
        return;
    Gadgets::FavoriteControl *control = window->m_favoriteControl;
    control->setSliderVisible(device->hasValueRange());
    control->setSliderValueBounds(celsiusToActualTemperature(device->minValue()),
                                  celsiusToActualTemperature(device->maxValue()), device->valueStep());
    control->setHideSliderOnCollapse(true);
}

void ThermoregulationController::handleFavoriteElementClick(FavoriteWindow *window, Gadgets::SvgElement *element)
{
    ThermoregulationDevice *device = window ? thermoDevice(window->m_deviceId) : nullptr;
    Gadgets::FavoriteControl *control = window ? window->m_favoriteControl : nullptr;
    if (device && control) {
        const int deviceId = device->id();
        if (element == control->m_iconElement) {
            if (device->m_isStatusKnown) {
                if (control->m_commandControlsExtent > 0.0) {
                    m_favoriteExpandedButtons.remove(deviceId);
                    control->hideCommandControls();
                } else {
                    const QList<ButtonData> buttons = getDeviceButtons(device);
                    if (!buttons.isEmpty()) {
                        control->setCommand1Buttons(buttons);
                        control->showCommandControl1();
                    }
                }
            }
        } else {
            const QString id = control->getButtonId(element);
            const QString open = m_favoriteExpandedButtons.value(deviceId);
            if (!id.isEmpty() && id == open) {
                m_favoriteExpandedButtons.remove(deviceId);
                control->hideCommandControl2();
            } else {
                QList<ButtonData> second;
                switch (device->deviceType()) {
                case Devices::DeviceTypeZone4:
                    handleZone4Command1Button(id, device);
                    break;
                case Devices::DeviceTypeZone99:
                    second = getZone99SecondLevelButtons(id, device);
                    if (second.isEmpty())
                        handleZone99Command2Button(id, device);
                    break;
                case Devices::DeviceTypeAirConditionerAdvanced:
                    second = getACAdvancedSecondLevelButtons(id, device);
                    if (second.isEmpty())
                        handleACAdvancedCommand2Button(id, device);
                    break;
                case Devices::DeviceTypeAirConditionerBasic:
                    handleACBasicCommand1Button(id, device, window->m_subDeviceId);
                    break;
                default:
                    break;
                }
                if (!second.isEmpty()) {
                    control->setCommand1SelectedButton(id);
                    control->setCommand2Buttons(second, second.size() % 2 == 0,
                                                control->getCommandButtonCenter(element));
                    control->showCommandControl2();
                    m_favoriteExpandedButtons.insert(deviceId, id);
                }
            }
        }
    }
    BaseController::handleFavoriteElementClick(window, element);
}

} // namespace Controllers
} // namespace DeviceControl
} // namespace Kelvora
