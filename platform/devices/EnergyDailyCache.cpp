#include "devices/EnergyDailyCache.h"

namespace Kelvora {
namespace Devices {

EnergyDailyCache::EnergyDailyCache() : m_total(0) { }

} // namespace Devices
} // namespace Kelvora
