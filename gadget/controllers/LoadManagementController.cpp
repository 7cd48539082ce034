#include "gadget/controllers/LoadManagementController.h"

namespace Kelvora {
namespace DeviceControl {
namespace Controllers {

LoadManagementController::LoadManagementController(NavigationWindow *window)
    : BaseController(window)
{
}

LoadManagementController::~LoadManagementController() = default;

int LoadManagementController::controlledPageId() const
{
    return -100;
}

int LoadManagementController::controlledPageType() const
{
    return 18000;
}

QuorinDriver::Address::DeviceType LoadManagementController::defaultDeviceType() const
{
    return static_cast<QuorinDriver::Address::DeviceType>(20);
}

void LoadManagementController::updateUIforDevice(const Devices::BaseDevice *device)
{
    Q_UNUSED(device);
}

} // namespace Controllers
} // namespace DeviceControl
} // namespace Kelvora
