#pragma once

#include "gadget/shell/BaseController.h"

namespace Kelvora {
namespace DeviceControl {
namespace Controllers {

/*
 * The page controller of the presence sensors page (page id -60, project page type 21000). It keeps the
 * controller base's behaviour until the page's own is added.
 */
class PresenceSensorsController : public BaseController
{
    Q_OBJECT

public:
    explicit PresenceSensorsController(NavigationWindow *window);
    ~PresenceSensorsController() override;

    int controlledPageId() const override;
    int controlledPageType() const override;
    QuorinDriver::Address::DeviceType defaultDeviceType() const override;
    void updateUIforDevice(const Devices::BaseDevice *device) override;
};

} // namespace Controllers
} // namespace DeviceControl
} // namespace Kelvora
