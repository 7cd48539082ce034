#include "devices/EnergyMonthlyCache.h"

namespace Kelvora {
namespace Devices {

EnergyMonthlyCache::EnergyMonthlyCache() : m_total(0) { }

} // namespace Devices
} // namespace Kelvora
