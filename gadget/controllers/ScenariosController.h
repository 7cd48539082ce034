#pragma once

#include "gadget/shell/BaseController.h"

namespace Kelvora {
namespace DeviceControl {
namespace Controllers {

/*
 * The page controller of the scenarios page (page id -30, project page type 1000). It keeps the
 * controller base's behaviour until the page's own is added.
 */
class ScenariosController : public BaseController
{
    Q_OBJECT

public:
    explicit ScenariosController(NavigationWindow *window);
    ~ScenariosController() override;

    int controlledPageId() const override;
    int controlledPageType() const override;
    QuorinDriver::Address::DeviceType defaultDeviceType() const override;
    void updateUIforDevice(const Devices::BaseDevice *device) override;
};

} // namespace Controllers
} // namespace DeviceControl
} // namespace Kelvora
