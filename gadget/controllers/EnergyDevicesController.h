#pragma once

#include "gadget/shell/BaseController.h"

namespace Kelvora {
namespace DeviceControl {
namespace Controllers {

/*
 * The page controller of the energy page (page id -90, project page type 7000). It keeps the
 * controller base's behaviour until the page's own is added.
 */
class EnergyDevicesController : public BaseController
{
    Q_OBJECT

public:
    explicit EnergyDevicesController(NavigationWindow *window);
    ~EnergyDevicesController() override;

    int controlledPageId() const override;
    int controlledPageType() const override;
    QuorinDriver::Address::DeviceType defaultDeviceType() const override;
    void updateUIforDevice(const Devices::BaseDevice *device) override;
};

} // namespace Controllers
} // namespace DeviceControl
} // namespace Kelvora
