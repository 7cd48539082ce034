#pragma once

#include "gadget/shell/BaseController.h"

#include <QHash>

namespace Kelvora {
namespace DeviceControl {
namespace Controllers {

/*
 * The light sensors page: each sensor's icon shows its light level in lux as text.
 *
 * Lux is asked for in one of two frame forms, depending on whether the gateway is a
 * lighting gateway. So the page first asks each gateway once which it is (the
 * recognition request) and waits for the answer up to the driver's response time-out;
 * only then does it ask that gateway's sensors, in the matching form, and it takes lux
 * reports of the matching form only. A gateway that never answers counts as ordinary.
 *
 * The recognition answer says "is a lighting gateway" with 1 and "is not" with 2; the
 * page keeps its own values (GatewayType), which run the other way: mind the mapping.
 *
 * The recognition time-outs are timers of the controller object itself
 * (QObject::startTimer).
 */
class LightSensorsController : public BaseController
{
public:
    enum GatewayType {
        // Recognition asked, no answer yet: the gateway's sensors wait.
        GatewayPending = 0,
        // No answer in time, or the answer "not a lighting gateway": lighting-system
        // lux requests; every lux report except the lighting-gateway form.
        GatewayOrdinary = 1,
        // The answer "is a lighting gateway": lighting-gateway lux requests and reports.
        GatewayLighting = 2
    };

    explicit LightSensorsController(NavigationWindow *window);
    ~LightSensorsController() override;

    int controlledPageId() const override;
    int controlledPageType() const override;
    int loadDevices(const Devices::Configuration *configuration) override;
    bool handleNavigationIconClicked(const NavigationIcon &icon, int segment, bool generated) override;
    void updateStatus(int serverId) override;
    void updateDeviceStatus(Devices::BaseDevice *device) override;
    void setDrivers(const DriversMap &drivers) override;
    void updateUIforDevice(const Devices::BaseDevice *device) override;
    Gadgets::RendererContainer *favoriteIconRenderer() const override;
    QString elementsSuffix() const override;
    QuorinDriver::Address::DeviceType defaultDeviceType() const override;

    void lightSensorMessageReceived(const QuorinDriver::OpenDriver *driver,
                                    const QuorinDriver::UserMessages::LightSensorMessage &message,
                                    const QuorinDriver::Message &source, bool isMonitor) override;

    void updateNavigationIcons();

    // Gateway id -> recognition result; no entry: not asked yet.
    QHash<int, GatewayType> gatewayTypes() const { return m_gatewayTypes; }
    // Timer id -> gateway id of the running recognition time-outs.
    QHash<int, int> recognitionTimers() const { return m_recognitionTimers; }

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    // The type a gateway is known by, or -1 without an entry.
    int gatewayTypeOf(int serverId) const;
    void endRecognitionTimeout(int serverId);

    QHash<int, GatewayType> m_gatewayTypes;
    QHash<int, int> m_recognitionTimers;
};

} // namespace Controllers
} // namespace DeviceControl
} // namespace Kelvora
