#pragma once

#include "versionprobe/VersionProbeTypes.h"

#include <QByteArray>
#include <QString>
#include <QVersionNumber>

namespace Kelvora {
namespace VersionProbe {

// One installation kit as the repository's check file describes it.
struct KitEntry
{
    QVersionNumber version; // version, release, build
    int stage = -1;
    int os = -1;
    int architecture = -1;
    int packageType = -1;
    QString fileName; // a plain file name, beside the check file
    qint64 size = -1;
    QByteArray sha256; // 64 lower-case hexadecimal digits
    bool needsLatestFirmware = false;

    bool matches(ProductStage wantedStage, OSType wantedOs, ArchitectureType wantedArchitecture,
            PackageType wantedPackageType) const;
};

} // namespace VersionProbe
} // namespace Kelvora
