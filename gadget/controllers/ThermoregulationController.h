#pragma once

#include "gadget/shell/BaseController.h"

namespace Kelvora {
namespace DeviceControl {
namespace Controllers {

/*
 * The page controller of the thermoregulation page (page id -40, project page type 8000). It keeps the
 * controller base's behaviour until the page's own is added.
 */
class ThermoregulationController : public BaseController
{
    Q_OBJECT

public:
    explicit ThermoregulationController(NavigationWindow *window);
    ~ThermoregulationController() override;

    int controlledPageId() const override;
    int controlledPageType() const override;
    QuorinDriver::Address::DeviceType defaultDeviceType() const override;
    void updateUIforDevice(const Devices::BaseDevice *device) override;
};

} // namespace Controllers
} // namespace DeviceControl
} // namespace Kelvora
