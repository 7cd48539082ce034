#include "gadget/controllers/EnergyDevicesController.h"

namespace Kelvora {
namespace DeviceControl {
namespace Controllers {

EnergyDevicesController::EnergyDevicesController(NavigationWindow *window)
    : BaseController(window)
{
}

EnergyDevicesController::~EnergyDevicesController() = default;

int EnergyDevicesController::controlledPageId() const
{
    return -90;
}

int EnergyDevicesController::controlledPageType() const
{
    return 7000;
}

QuorinDriver::Address::DeviceType EnergyDevicesController::defaultDeviceType() const
{
    return static_cast<QuorinDriver::Address::DeviceType>(19);
}

void EnergyDevicesController::updateUIforDevice(const Devices::BaseDevice *device)
{
    Q_UNUSED(device);
}

} // namespace Controllers
} // namespace DeviceControl
} // namespace Kelvora
