/*
 * Shows presence sensors on a wheel page and times how long a detection lasts. A detection from
 * the bus puts the sensor in m_presenceTimes with 0 ms, and one timer shared by all sensors adds
 * its interval on each tick. When the count reaches the sensor's granularity, the sensor is set
 * back to no presence without waiting for a message. The timer runs only while some sensor is
 * being counted.
 */
#include "gadget/controllers/PresenceSensorsController.h"
#include "gadget/controllers/PageControllerHelpers_p.h"

#include "devices/Configuration.h"
#include "devices/PresenceSensorDevice.h"
#include "driver/OpenDriver.h"
#include "driver/UserMessages/PresenceSensorMessage.h"
#include "gadget/shell/NavigationWindow.h"
#include "gadgets/Models/NavigationIcon.h"
#include "gadgets/NavigationControl.h"
#include "gadgets/NavigationLabels.h"
#include "gadgets/SvgControlObject.h"
#include "gadgets/ThemeProvider.h"
#include "gadgets/Utilities/IconRenderer.h"

namespace Kelvora {
namespace DeviceControl {
namespace Controllers {

using Devices::BaseDevice;
using Devices::PresenceSensorDevice;
using Gadgets::ThemeProvider;
using QuorinDriver::Message;
using QuorinDriver::OpenDriver;
using QuorinDriver::UserMessages::PresenceSensorMessage;

namespace {

constexpr int PAGE_TYPE = 21000;
// Other values of m_presence leave the stored presence and its count untouched.
constexpr int PRESENCE_DETECTED = 1;
constexpr int PRESENCE_NOT_DETECTED = 2;

} // namespace

PresenceSensorsController::PresenceSensorsController(NavigationWindow *window)
    : BaseController(window)
{
    // The interval is also the step onTimerTick adds to each count, so a change here changes the
    // precision of the hold time but not its length.
    m_presenceTimer.setInterval(TIMER_INTERVAL);
    connect(&m_presenceTimer, &QTimer::timeout, this, &PresenceSensorsController::onTimerTick);
}

PresenceSensorsController::~PresenceSensorsController()
{
    m_presenceTimer.stop();
}

int PresenceSensorsController::controlledPageId() const
{
    return PRESENCE_PAGE_ID;
}

int PresenceSensorsController::controlledPageType() const
{
    return PAGE_TYPE;
}

QuorinDriver::Address::DeviceType PresenceSensorsController::defaultDeviceType() const
{
    return QuorinDriver::Address::DeviceTypePresenceSensor;
}

QString PresenceSensorsController::elementsSuffix() const
{
    return ThemeProvider::PRESENCE;
}

int PresenceSensorsController::loadDevices(const Devices::Configuration *configuration)
{
    clearDevices();
    // The sensors of the previous project no longer exist.
    m_presenceTimes.clear();
    m_presenceTimer.stop();
    if (configuration) {
        PageControllerHelpers::appendDevices<PresenceSensorDevice>(
                m_devices, *configuration, [](const Devices::BaseDeviceProperties &record) {
                    // Both sensor types that report presence are taken; other members of the
                    // sensor family are left out.
                    return record.deviceFamily() == Devices::DeviceFamilySensors
                            && (record.m_deviceType == Devices::DeviceTypePresenceSensor
                                || record.m_deviceType == Devices::DeviceTypePresenceLightSensor);
                });
    }
    updateNavigationIcons();
    return m_devices.size();
}

void PresenceSensorsController::updateNavigationIcons()
{
    m_icons.clear();
    for (const BaseDevice *device : std::as_const(m_devices)) {
        NavigationIcon icon(IconRenderer(ThemeProvider::getRendererFor(ThemeProvider::PRESENCE)), device->name(),
                            device->id());
        // A new icon starts without status; updateUIforDevice sets the real one once a message has
        // arrived.
        icon.setState(NavigationIcon::StateNoStatus);
        m_icons.append(icon);
    }
}

// Handles only the click that opens the page. Clicks on the sensors' own icons return false, as
// they have no controls to open.
bool PresenceSensorsController::handleNavigationIconClicked(const NavigationIcon &icon, int, bool)
{
    Gadgets::NavigationControl *wheel = m_navigationControl;
    if (!wheel || wheel->m_currentPageId != 0 || icon.m_id != controlledPageId())
        return false;
    PageControllerHelpers::showPage(wheel, m_window, updateIconsWithFavorites(m_icons),
                                    ThemeProvider::PRESENCE_SYSTEM, controlledPageId(), ThemeProvider::PRESENCE);
    return true;
}

void PresenceSensorsController::updateDeviceStatus(BaseDevice *device)
{
    BaseController::updateDeviceStatus(device);
    if (!device)
        return;
    // Reset before the request, so an old reading is not shown as current while the reply is
    // awaited. presenceMessageReceived makes the status known again.
    device->m_isStatusKnown = false;
    updateUIforDevice(device);
    if (OpenDriver *driver = getDriver(device->m_serverId))
        driver->requestPresenceSensorStatus(getAddressText(device->properties()->m_address));
}

void PresenceSensorsController::updateUIforDevice(const BaseDevice *base)
{
    if (!base)
        return;
    const auto *device = static_cast<const PresenceSensorDevice *>(base);
    // Three outcomes: unknown status gives StateNoStatus, known with presence StateNormal, known
    // without presence StateOff.
    int state = NavigationIcon::StateNoStatus;
    if (device->m_isStatusKnown)
        state = device->m_presenceDetected ? NavigationIcon::StateNormal : NavigationIcon::StateOff;
    setIconState(device->id(), state);
}

void PresenceSensorsController::presenceMessageReceived(const OpenDriver *driver,
                                                        const PresenceSensorMessage &message, const Message &,
                                                        bool)
{
    const QList<int> indices = getDeviceIndicesByAddress(message.where(), driver, false);
    for (int index : indices) {
        if (index < 0 || index >= m_devices.size())
            continue;
        auto *device = static_cast<PresenceSensorDevice *>(m_devices.at(index));
        // No redraw is asked for, because updateUIforDevice below draws once, after the status has
        // been marked known.
        if (message.m_presence == PRESENCE_DETECTED || message.m_presence == PRESENCE_NOT_DETECTED)
            setPresenceDetectedForDevice(device, message.m_presence == PRESENCE_DETECTED, false);
        // A message without a positive granularity keeps the earlier one. Since onTimerTick reads
        // the value on every tick, a new one also applies to a count already running.
        if (message.m_granularity > 0)
            device->setGranularity(message.m_granularity);
        device->m_isStatusKnown = true;
        updateUIforDevice(device);
    }
}

void PresenceSensorsController::setPresenceDetectedForDevice(PresenceSensorDevice *device, bool detected,
                                                             bool redraw)
{
    if (!device)
        return;
    device->setPresenceDetected(detected);
    if (detected) {
        // Each presence event starts the hold time again.
        m_presenceTimes.insert(device->id(), 0);
        // Starting a running timer would restart its interval and delay the other sensors' ticks.
        // The price is that the first tick may come sooner than a full interval after this
        // detection, so a hold can end up to one interval early.
        if (!m_presenceTimer.isActive())
            m_presenceTimer.start();
    } else {
        m_presenceTimes.remove(device->id());
    }
    if (redraw)
        updateUIforDevice(device);
}

void PresenceSensorsController::onTimerTick()
{
    // A copy of the keys is walked, because the loop body removes entries from m_presenceTimes.
    const QList<int> ids = m_presenceTimes.keys();
    for (int id : ids) {
        const int time = m_presenceTimes.value(id) + m_presenceTimer.interval();
        m_presenceTimes.insert(id, time);
        auto *device = static_cast<PresenceSensorDevice *>(getDeviceById(id));
        // The line above has just written the entry back, so it must be removed here or the timer
        // would never find the list empty.
        if (!device) {
            m_presenceTimes.remove(id);
            continue;
        }
        // Granularity counts in seconds, time in milliseconds: with 30 and an interval of 1000,
        // the 30th tick reaches 30000 and ends the presence. The product is 64-bit because 3000000
        // * 1000 would overflow a 32-bit int. A granularity of 0 ends it at the first tick.
        if (qint64(time) >= qint64(device->m_granularity) * 1000)
            setPresenceDetectedForDevice(device, false, true);
    }
    // Checked after the loop, when expired sensors have been removed; the next detection starts
    // the timer again.
    if (m_presenceTimes.isEmpty())
        m_presenceTimer.stop();
}

} // namespace Controllers
} // namespace DeviceControl
} // namespace Kelvora
