#pragma once

#include "gadget/shell/BaseController.h"

namespace Kelvora {
namespace DeviceControl {
namespace Controllers {

/*
 * The page controller of the gateways page (page id -70, project page type 22000). It keeps the
 * controller base's behaviour until the page's own is added.
 */
class WebServersController : public BaseController
{
    Q_OBJECT

public:
    explicit WebServersController(NavigationWindow *window);
    ~WebServersController() override;

    int controlledPageId() const override;
    int controlledPageType() const override;
    QuorinDriver::Address::DeviceType defaultDeviceType() const override;
    void updateUIforDevice(const Devices::BaseDevice *device) override;
};

} // namespace Controllers
} // namespace DeviceControl
} // namespace Kelvora
