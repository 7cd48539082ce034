#include "gadget/controllers/MotorsController.h"

namespace Kelvora {
namespace DeviceControl {
namespace Controllers {

MotorsController::MotorsController(NavigationWindow *window)
    : BaseController(window)
{
}

MotorsController::~MotorsController() = default;

int MotorsController::controlledPageId() const
{
    return -20;
}

int MotorsController::controlledPageType() const
{
    return 3000;
}

QuorinDriver::Address::DeviceType MotorsController::defaultDeviceType() const
{
    return static_cast<QuorinDriver::Address::DeviceType>(2);
}

void MotorsController::updateUIforDevice(const Devices::BaseDevice *device)
{
    Q_UNUSED(device);
}

} // namespace Controllers
} // namespace DeviceControl
} // namespace Kelvora
