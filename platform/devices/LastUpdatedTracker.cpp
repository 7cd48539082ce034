/*
 * Defines the tracker's constructor and destructor outside the header, both defaulted.
 */
#include "devices/LastUpdatedTracker.h"

namespace Kelvora {
namespace Devices {

LastUpdatedTracker::LastUpdatedTracker() = default;

LastUpdatedTracker::~LastUpdatedTracker() = default;

} // namespace Devices
} // namespace Kelvora
