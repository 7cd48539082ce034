/*
 * Tests a kit's stage and platform fields for exact equality, ignoring its version.
 */
#include "versionprobe/KitEntry.h"

namespace Kelvora {
namespace VersionProbe {

// Unknown (0) is no wildcard, and a field left at -1 equals no enumerator.
bool KitEntry::matches(ProductStage wantedStage, OSType wantedOs,
        ArchitectureType wantedArchitecture, PackageType wantedPackageType) const
{
    return stage == wantedStage && os == wantedOs && architecture == wantedArchitecture
            && packageType == wantedPackageType;
}

} // namespace VersionProbe
} // namespace Kelvora
