#pragma once

#include "gadget/shell/BaseController.h"

namespace Kelvora {
namespace DeviceControl {
namespace Controllers {

/*
 * The page controller of the load management page (page id -100, project page type 18000). It keeps the
 * controller base's behaviour until the page's own is added.
 */
class LoadManagementController : public BaseController
{
    Q_OBJECT

public:
    explicit LoadManagementController(NavigationWindow *window);
    ~LoadManagementController() override;

    int controlledPageId() const override;
    int controlledPageType() const override;
    QuorinDriver::Address::DeviceType defaultDeviceType() const override;
    void updateUIforDevice(const Devices::BaseDevice *device) override;
};

} // namespace Controllers
} // namespace DeviceControl
} // namespace Kelvora
