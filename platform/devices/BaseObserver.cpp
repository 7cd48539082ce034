#include "devices/BaseObserver.h"

namespace Kelvora {
namespace Devices {

BaseObserver::~BaseObserver() = default;

} // namespace Devices
} // namespace Kelvora
