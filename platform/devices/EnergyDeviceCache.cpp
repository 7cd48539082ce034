#include "devices/EnergyDeviceCache.h"

namespace Kelvora {
namespace Devices {

EnergyDeviceCache::EnergyDeviceCache() = default;

} // namespace Devices
} // namespace Kelvora
