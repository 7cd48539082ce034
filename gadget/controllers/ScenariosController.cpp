#include "gadget/controllers/ScenariosController.h"

namespace Kelvora {
namespace DeviceControl {
namespace Controllers {

ScenariosController::ScenariosController(NavigationWindow *window)
    : BaseController(window)
{
}

ScenariosController::~ScenariosController() = default;

int ScenariosController::controlledPageId() const
{
    return -30;
}

int ScenariosController::controlledPageType() const
{
    return 1000;
}

QuorinDriver::Address::DeviceType ScenariosController::defaultDeviceType() const
{
    return static_cast<QuorinDriver::Address::DeviceType>(3);
}

void ScenariosController::updateUIforDevice(const Devices::BaseDevice *device)
{
    Q_UNUSED(device);
}

} // namespace Controllers
} // namespace DeviceControl
} // namespace Kelvora
