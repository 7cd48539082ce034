#pragma once

#include "gadget/shell/BaseController.h"

namespace Kelvora {
namespace DeviceControl {
namespace Controllers {

/*
 * The page controller of the shutters page (page id -20, project page type 3000). It keeps the
 * controller base's behaviour until the page's own is added.
 */
class MotorsController : public BaseController
{
    Q_OBJECT

public:
    explicit MotorsController(NavigationWindow *window);
    ~MotorsController() override;

    int controlledPageId() const override;
    int controlledPageType() const override;
    QuorinDriver::Address::DeviceType defaultDeviceType() const override;
    void updateUIforDevice(const Devices::BaseDevice *device) override;
};

} // namespace Controllers
} // namespace DeviceControl
} // namespace Kelvora
