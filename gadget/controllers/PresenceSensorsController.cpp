#include "gadget/controllers/PresenceSensorsController.h"

namespace Kelvora {
namespace DeviceControl {
namespace Controllers {

PresenceSensorsController::PresenceSensorsController(NavigationWindow *window)
    : BaseController(window)
{
}

PresenceSensorsController::~PresenceSensorsController() = default;

int PresenceSensorsController::controlledPageId() const
{
    return -60;
}

int PresenceSensorsController::controlledPageType() const
{
    return 21000;
}

QuorinDriver::Address::DeviceType PresenceSensorsController::defaultDeviceType() const
{
    return static_cast<QuorinDriver::Address::DeviceType>(15);
}

void PresenceSensorsController::updateUIforDevice(const Devices::BaseDevice *device)
{
    Q_UNUSED(device);
}

} // namespace Controllers
} // namespace DeviceControl
} // namespace Kelvora
