#include "gadget/controllers/LightSensorsController.h"

namespace Kelvora {
namespace DeviceControl {
namespace Controllers {

LightSensorsController::LightSensorsController(NavigationWindow *window)
    : BaseController(window)
{
}

LightSensorsController::~LightSensorsController() = default;

int LightSensorsController::controlledPageId() const
{
    return -50;
}

int LightSensorsController::controlledPageType() const
{
    return 20000;
}

QuorinDriver::Address::DeviceType LightSensorsController::defaultDeviceType() const
{
    return static_cast<QuorinDriver::Address::DeviceType>(14);
}

void LightSensorsController::updateUIforDevice(const Devices::BaseDevice *device)
{
    Q_UNUSED(device);
}

} // namespace Controllers
} // namespace DeviceControl
} // namespace Kelvora
