#include "devices/IdAllocator.h"

namespace Kelvora {
namespace Devices {

IdAllocator::~IdAllocator() = default;

} // namespace Devices
} // namespace Kelvora
