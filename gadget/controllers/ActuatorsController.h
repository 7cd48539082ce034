#pragma once

#include "gadget/shell/BaseController.h"

namespace Kelvora {
namespace DeviceControl {
namespace Controllers {

/*
 * The page controller of the lights page: lights and dimmers (page id -10, project page type 2000). It keeps the
 * controller base's behaviour until the page's own is added.
 */
class ActuatorsController : public BaseController
{
    Q_OBJECT

public:
    explicit ActuatorsController(NavigationWindow *window);
    ~ActuatorsController() override;

    int controlledPageId() const override;
    int controlledPageType() const override;
    QuorinDriver::Address::DeviceType defaultDeviceType() const override;
    void updateUIforDevice(const Devices::BaseDevice *device) override;
};

} // namespace Controllers
} // namespace DeviceControl
} // namespace Kelvora
