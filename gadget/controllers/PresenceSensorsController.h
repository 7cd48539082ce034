#pragma once

#include "gadget/shell/BaseController.h"

#include <QHash>
#include <QTimer>

namespace Kelvora {
namespace Devices {
class PresenceSensorDevice;
}

namespace DeviceControl {
namespace Controllers {

/*
 * The presence sensors page: one icon per presence sensor, normal while presence is
 * shown, off when the sensor reports none, "no status" before the first answer.
 *
 * The bus reports presence as events; the page keeps a presence shown for the sensor's
 * granularity after the last presence event and then clears it itself, counted in
 * ticks of a 200 ms timer that runs only while some sensor shows presence. A
 * no-presence event clears it at once.
 *
 * Frames reach the sensors whose own address is the frame's WHERE (the base's
 * matching): group, area and general WHERE texts reach no sensor. Loading a project
 * empties the hold table and stops the timer, so sensors of the previous project never
 * keep it running.
 *
 * The page has no command control; a click on a sensor does nothing.
 */
class PresenceSensorsController : public BaseController
{
    Q_OBJECT

public:
    static constexpr int TIMER_INTERVAL = 200;

    explicit PresenceSensorsController(NavigationWindow *window);
    ~PresenceSensorsController() override;

    int controlledPageId() const override;
    int controlledPageType() const override;
    int loadDevices(const Devices::Configuration *configuration) override;
    bool handleNavigationIconClicked(const NavigationIcon &icon, int segment, bool generated) override;
    void updateDeviceStatus(Devices::BaseDevice *device) override;
    void updateUIforDevice(const Devices::BaseDevice *device) override;
    QString elementsSuffix() const override;
    QuorinDriver::Address::DeviceType defaultDeviceType() const override;

    void presenceMessageReceived(const QuorinDriver::OpenDriver *driver,
                                 const QuorinDriver::UserMessages::PresenceSensorMessage &message,
                                 const QuorinDriver::Message &source, bool isMonitor) override;

    void setPresenceDetectedForDevice(Devices::PresenceSensorDevice *device, bool detected, bool redraw);
    void updateNavigationIcons();

    // Device id -> milliseconds since the sensor's last presence event, for the sensors
    // that show presence.
    QHash<int, int> presenceTimes() const { return m_presenceTimes; }
    const QTimer &presenceTimer() const { return m_presenceTimer; }

private Q_SLOTS:
    void onTimerTick();

private:
    QTimer m_presenceTimer;
    QHash<int, int> m_presenceTimes;
};

} // namespace Controllers
} // namespace DeviceControl
} // namespace Kelvora
