/*
 * Builds a wheel page of lux readings and talks to each gateway through a small per-gateway state
 * machine. updateStatus() is both the entry and the re-entry point: it sends the recognition
 * request for a gateway without an entry, and once an answer or a time-out has stored a type it is
 * called again and passes the gateway on to the base class. Two hashes carry the state between
 * these calls, one from gateway to type and one from running timer to gateway, and setDrivers()
 * empties both. Lux reports are filtered by the stored type, copied into the matching devices and
 * drawn by updateUIforDevice().
 */
#include "gadget/controllers/LightSensorsController.h"
#include "gadget/controllers/PageControllerHelpers_p.h"

#include "devices/Configuration.h"
#include "devices/LightSensorDevice.h"
#include "driver/Driver.h"
#include "driver/OpenDriver.h"
#include "driver/UserMessages/LightSensorMessage.h"
#include "gadget/shell/NavigationWindow.h"
#include "gadgets/Models/NavigationIcon.h"
#include "gadgets/NavigationControl.h"
#include "gadgets/NavigationLabels.h"
#include "gadgets/SvgControlObject.h"
#include "gadgets/ThemeProvider.h"
#include "gadgets/Utilities/IconRenderer.h"

#include <QTimerEvent>

#include <algorithm>

namespace Kelvora {
namespace DeviceControl {
namespace Controllers {

using Devices::BaseDevice;
using Devices::LightSensorDevice;
using Gadgets::ThemeProvider;
using QuorinDriver::Message;
using QuorinDriver::OpenDriver;
using QuorinDriver::UserMessages::LightSensorMessage;

namespace {

constexpr int PAGE_TYPE = 20000;

// LightSensorMessage::m_kind
constexpr int KIND_GATEWAY_TYPE_ANSWER = 0;
constexpr int KIND_LIGHTING_GATEWAY_LUX = 1;

// LightSensorMessage::m_gatewayType of a recognition answer
constexpr int ANSWER_IS_LIGHTING_GATEWAY = 1;
constexpr int ANSWER_IS_NOT_LIGHTING_GATEWAY = 2;

} // namespace

LightSensorsController::LightSensorsController(NavigationWindow *window)
    : BaseController(window)
{ }

LightSensorsController::~LightSensorsController()
{
    // The loop only reads the hash, because killTimer() leaves its entries alone.
    for (auto it = m_recognitionTimers.cbegin(); it != m_recognitionTimers.cend(); ++it)
        killTimer(it.key());
}

int LightSensorsController::controlledPageId() const
{
    return LUMIN_PAGE_ID;
}

int LightSensorsController::controlledPageType() const
{
    return PAGE_TYPE;
}

QuorinDriver::Address::DeviceType LightSensorsController::defaultDeviceType() const
{
    return QuorinDriver::Address::DeviceTypeLightSensor;
}

QString LightSensorsController::elementsSuffix() const
{
    return ThemeProvider::LIGHT_SENSOR;
}

Gadgets::RendererContainer *LightSensorsController::favoriteIconRenderer() const
{
    return ThemeProvider::getRendererFor(ThemeProvider::LIGHT_SENSOR);
}

// Instantiating the helper with LightSensorDevice matters beyond this method: the static casts in
// the message handler and in updateUIforDevice() rely on the page's devices being of that type. A
// null configuration appends nothing, but the icons are still rebuilt.
int LightSensorsController::loadDevices(const Devices::Configuration *configuration)
{
    clearDevices();
    if (configuration) {
        PageControllerHelpers::appendDevices<LightSensorDevice>(
                m_devices, *configuration, [](const Devices::BaseDeviceProperties &record) {
                    return record.deviceFamily() == Devices::DeviceFamilySensors
                            && (record.m_deviceType == Devices::DeviceTypeLightSensor
                                || record.m_deviceType == Devices::DeviceTypePresenceLightSensor);
                });
    }
    updateNavigationIcons();
    return m_devices.size();
}

// New icons start without a status, so a lux value shows only after updateUIforDevice() has run
// for the device.
void LightSensorsController::updateNavigationIcons()
{
    m_icons.clear();
    for (const BaseDevice *device : std::as_const(m_devices)) {
        NavigationIcon icon(IconRenderer(ThemeProvider::getRendererFor(ThemeProvider::LIGHT_SENSOR)),
                            device->name(), device->id());
        icon.setState(NavigationIcon::StateNoStatus);
        // The lux value is drawn in the icon's place, with its unit.
        icon.setTextUnit(QStringLiteral("lx"));
        m_icons.append(icon);
    }
}

// Returns true only if the wheel is on page 0 and the icon carries this page's id; otherwise
// nothing is changed.
bool LightSensorsController::handleNavigationIconClicked(const NavigationIcon &icon, int, bool)
{
    Gadgets::NavigationControl *wheel = m_navigationControl;
    if (!wheel || wheel->m_currentPageId != 0 || icon.m_id != controlledPageId())
        return false;
    PageControllerHelpers::showPage(wheel, m_window, updateIconsWithFavorites(m_icons),
                                    ThemeProvider::LIGHT_SENSOR_SYSTEM, controlledPageId(), ThemeProvider::LIGHT_SENSOR);
    return true;
}

void LightSensorsController::setDrivers(const DriversMap &drivers)
{
    BaseController::setDrivers(drivers);
    // The timers must be killed before the hashes are cleared, since the hash keys are the only
    // record of their ids. With no entries left, the next updateStatus() starts recognition afresh
    // for each gateway it covers.
    for (auto it = m_recognitionTimers.cbegin(); it != m_recognitionTimers.cend(); ++it)
        killTimer(it.key());
    m_gatewayTypes.clear();
    m_recognitionTimers.clear();
}

// The result -1 keeps "not asked" apart from GatewayPending, which is 0.
int LightSensorsController::gatewayTypeOf(int serverId) const
{
    const auto found = m_gatewayTypes.constFind(serverId);
    return found == m_gatewayTypes.constEnd() ? -1 : int(found.value());
}

// A negative id stands for all gateways in the driver map. A pending gateway matches neither
// branch below, so repeated calls during recognition send no second request.
void LightSensorsController::updateStatus(int serverId)
{
    const DriversMap map = drivers();
    if (map.isEmpty())
        return;
    QList<int> ids;
    if (serverId < 0)
        ids = map.keys();
    else
        ids.append(serverId);
    for (int id : std::as_const(ids)) {
        OpenDriver *driver = map.value(id);
        if (!driver)
            continue;
        const int type = gatewayTypeOf(id);
        if (type < 0) {
            // Pending first: the answer may come while the request is being sent.
            m_gatewayTypes.insert(id, GatewayPending);
            // The timer is also registered before the request goes out, so that an answer arriving
            // during the send finds it and can end it. startTimer() returns 0 on failure, which is
            // no valid key.
            const int timerId = startTimer(QuorinDriver::Driver::waitForResponseTimeout());
            if (timerId != 0)
                m_recognitionTimers.insert(timerId, id);
            driver->requestLightSensorsGatewayType();
        } else if (type == GatewayOrdinary || type == GatewayLighting) {
            BaseController::updateStatus(id);
        }
    }
}

void LightSensorsController::timerEvent(QTimerEvent *event)
{
    const int timerId = event->timerId();
    const auto found = m_recognitionTimers.constFind(timerId);
    if (found == m_recognitionTimers.constEnd()) {
        BaseController::timerEvent(event);
        return;
    }
    // QObject timers repeat until killed, and this one must fire once. The gateway id is read
    // before remove(), which invalidates the iterator.
    killTimer(timerId);
    const int serverId = found.value();
    m_recognitionTimers.remove(timerId);
    // Only a pending entry is replaced, so a type already learned from an answer survives. The
    // updateStatus() call then finds GatewayOrdinary and goes on to the base class.
    if (gatewayTypeOf(serverId) == GatewayPending) {
        m_gatewayTypes.insert(serverId, GatewayOrdinary);
        updateStatus(serverId);
    }
}

// The hash is keyed by timer, so finding a gateway means walking all of it. erase() already
// returns the next position, hence the increment only in the other branch.
void LightSensorsController::endRecognitionTimeout(int serverId)
{
    for (auto it = m_recognitionTimers.begin(); it != m_recognitionTimers.end();) {
        if (it.value() == serverId) {
            killTimer(it.key());
            it = m_recognitionTimers.erase(it);
        } else {
            ++it;
        }
    }
}

void LightSensorsController::updateDeviceStatus(BaseDevice *device)
{
    BaseController::updateDeviceStatus(device);
    if (!device)
        return;
    // The reading is dropped and redrawn as unknown before asking, so an old value is not shown as
    // current. If the gateway's type is still open no request is sent here; the end of recognition
    // calls updateStatus() for that gateway.
    device->m_isStatusKnown = false;
    updateUIforDevice(device);
    const int type = gatewayTypeOf(device->m_serverId);
    if (type != GatewayOrdinary && type != GatewayLighting)
        return;
    if (OpenDriver *driver = getDriver(device->m_serverId))
        driver->requestLightSensorStatus(getAddressText(device->properties()->m_address), type == GatewayLighting);
}

void LightSensorsController::lightSensorMessageReceived(const OpenDriver *driver,
                                                        const LightSensorMessage &message, const Message &, bool)
{
    if (message.m_kind != KIND_GATEWAY_TYPE_ANSWER) {
        const QList<int> indices = getDeviceIndicesByAddress(message.m_sensorAddress, driver, false);
        // One report can update several devices, since the address may match more than one index.
        for (int index : indices) {
            if (index < 0 || index >= m_devices.size())
                continue;
            auto *device = static_cast<LightSensorDevice *>(m_devices.at(index));
            const int type = gatewayTypeOf(device->m_serverId);
            // For example, a report of kind 1 is taken when the stored type is GatewayLighting and
            // dropped when it is GatewayOrdinary. While the type is pending or absent, neither
            // side holds and every report is dropped.
            const bool matches = (type == GatewayLighting && message.m_kind == KIND_LIGHTING_GATEWAY_LUX)
                    || (type == GatewayOrdinary && message.m_kind != KIND_LIGHTING_GATEWAY_LUX);
            if (!matches)
                continue;
            if (message.isLuxValueValid())
                device->setIntensity(message.m_luxValue);
            device->m_isStatusKnown = true;
            updateUIforDevice(device);
        }
        return;
    }
    // Any other value leaves the recognition timer running, so a pending gateway can still be
    // settled by the time-out.
    if (message.m_gatewayType != ANSWER_IS_LIGHTING_GATEWAY && message.m_gatewayType != ANSWER_IS_NOT_LIGHTING_GATEWAY)
        return;
    const int serverId = getServerId(driver);
    if (serverId < 0 || !drivers().contains(serverId))
        return;
    // A late answer is accepted too: if the time-out has already stored GatewayOrdinary (1), an
    // answer of 1 replaces it with GatewayLighting (2), and the status is requested again in the
    // new form.
    endRecognitionTimeout(serverId);
    // The answer's values run the other way from the page's.
    m_gatewayTypes.insert(serverId, message.m_gatewayType == ANSWER_IS_LIGHTING_GATEWAY ? GatewayLighting
                                                                                       : GatewayOrdinary);
    updateStatus(serverId);
}

// Both branches set state, renderer and text, because each must undo the other. An intensity of
// 350 removes the picture and shows "350"; an unknown status brings the picture back and empties
// the text.
void LightSensorsController::updateUIforDevice(const BaseDevice *base)
{
    if (!base)
        return;
    const auto *device = static_cast<const LightSensorDevice *>(base);
    if (device->m_isStatusKnown) {
        setIconState(device->id(), NavigationIcon::StateNormal);
        setIcon(device->id(), nullptr);
        setIconText(device->id(), QString::number(device->m_intensity));
    } else {
        setIconState(device->id(), NavigationIcon::StateNoStatus);
        setIcon(device->id(), ThemeProvider::getRendererFor(ThemeProvider::LIGHT_SENSOR));
        setIconText(device->id(), QString());
    }
}

} // namespace Controllers
} // namespace DeviceControl
} // namespace Kelvora
