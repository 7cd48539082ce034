#include "gadget/controllers/SoundController.h"

namespace Kelvora {
namespace DeviceControl {
namespace Controllers {

SoundController::SoundController(NavigationWindow *window)
    : BaseController(window)
{
}

SoundController::~SoundController() = default;

int SoundController::controlledPageId() const
{
    return -80;
}

int SoundController::controlledPageType() const
{
    return 23000;
}

QuorinDriver::Address::DeviceType SoundController::defaultDeviceType() const
{
    return static_cast<QuorinDriver::Address::DeviceType>(17);
}

void SoundController::updateUIforDevice(const Devices::BaseDevice *device)
{
    Q_UNUSED(device);
}

} // namespace Controllers
} // namespace DeviceControl
} // namespace Kelvora
