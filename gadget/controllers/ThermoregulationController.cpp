#include "gadget/controllers/ThermoregulationController.h"

namespace Kelvora {
namespace DeviceControl {
namespace Controllers {

ThermoregulationController::ThermoregulationController(NavigationWindow *window)
    : BaseController(window)
{
}

ThermoregulationController::~ThermoregulationController() = default;

int ThermoregulationController::controlledPageId() const
{
    return -40;
}

int ThermoregulationController::controlledPageType() const
{
    return 8000;
}

QuorinDriver::Address::DeviceType ThermoregulationController::defaultDeviceType() const
{
    return static_cast<QuorinDriver::Address::DeviceType>(7);
}

void ThermoregulationController::updateUIforDevice(const Devices::BaseDevice *device)
{
    Q_UNUSED(device);
}

} // namespace Controllers
} // namespace DeviceControl
} // namespace Kelvora
