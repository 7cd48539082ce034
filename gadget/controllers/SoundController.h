#pragma once

#include "gadget/shell/BaseController.h"

namespace Kelvora {
namespace DeviceControl {
namespace Controllers {

/*
 * The page controller of the sound page (page id -80, project page type 23000). It keeps the
 * controller base's behaviour until the page's own is added.
 */
class SoundController : public BaseController
{
    Q_OBJECT

public:
    explicit SoundController(NavigationWindow *window);
    ~SoundController() override;

    int controlledPageId() const override;
    int controlledPageType() const override;
    QuorinDriver::Address::DeviceType defaultDeviceType() const override;
    void updateUIforDevice(const Devices::BaseDevice *device) override;
};

} // namespace Controllers
} // namespace DeviceControl
} // namespace Kelvora
