#include "gadget/controllers/ActuatorsController.h"

namespace Kelvora {
namespace DeviceControl {
namespace Controllers {

ActuatorsController::ActuatorsController(NavigationWindow *window)
    : BaseController(window)
{
}

ActuatorsController::~ActuatorsController() = default;

int ActuatorsController::controlledPageId() const
{
    return -10;
}

int ActuatorsController::controlledPageType() const
{
    return 2000;
}

QuorinDriver::Address::DeviceType ActuatorsController::defaultDeviceType() const
{
    return static_cast<QuorinDriver::Address::DeviceType>(1);
}

void ActuatorsController::updateUIforDevice(const Devices::BaseDevice *device)
{
    Q_UNUSED(device);
}

} // namespace Controllers
} // namespace DeviceControl
} // namespace Kelvora
