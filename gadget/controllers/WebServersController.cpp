#include "gadget/controllers/WebServersController.h"

namespace Kelvora {
namespace DeviceControl {
namespace Controllers {

WebServersController::WebServersController(NavigationWindow *window)
    : BaseController(window)
{
}

WebServersController::~WebServersController() = default;

int WebServersController::controlledPageId() const
{
    return -70;
}

int WebServersController::controlledPageType() const
{
    return 22000;
}

QuorinDriver::Address::DeviceType WebServersController::defaultDeviceType() const
{
    return static_cast<QuorinDriver::Address::DeviceType>(16);
}

void WebServersController::updateUIforDevice(const Devices::BaseDevice *device)
{
    Q_UNUSED(device);
}

} // namespace Controllers
} // namespace DeviceControl
} // namespace Kelvora
