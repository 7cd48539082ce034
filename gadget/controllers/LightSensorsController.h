#pragma once

#include "gadget/shell/BaseController.h"

namespace Kelvora {
namespace DeviceControl {
namespace Controllers {

/*
 * The page controller of the light sensors page (page id -50, project page type 20000). It keeps the
 * controller base's behaviour until the page's own is added.
 */
class LightSensorsController : public BaseController
{
    Q_OBJECT

public:
    explicit LightSensorsController(NavigationWindow *window);
    ~LightSensorsController() override;

    int controlledPageId() const override;
    int controlledPageType() const override;
    QuorinDriver::Address::DeviceType defaultDeviceType() const override;
    void updateUIforDevice(const Devices::BaseDevice *device) override;
};

} // namespace Controllers
} // namespace DeviceControl
} // namespace Kelvora
