#pragma once

#include <QMetaType>

namespace Kelvora {
namespace VersionProbe {

// Outcome of an update check or of a kit download, as VersionUpdater reports it.
enum UpdaterResult {
    // check: a newer kit exists
    UpdaterResultNewUpdateAvailable = 0,
    // check: a newer kit exists that needs the latest firmware of the devices
    UpdaterResultNewVersionAvailable = 1,
    // download: every byte arrived; verifying and saving follow with a second result
    UpdaterResultDownloaded = 2,
    // check or download: aborted on request
    UpdaterResultAborted = 3,
    // download: the kit is verified and saved
    UpdaterResultSaved = 4,
    // check or download: the request itself was unusable (empty name, bad version, ...)
    UpdaterResultInvalidRequest = 5,
    // check: the installed version is the newest for this platform
    UpdaterResultUpToDate = 6,
    // check: no kit for this platform, no check file or an unusable one
    UpdaterResultNoKits = 7,
    // check or download: this machine has no network
    UpdaterResultNetworkUnavailable = 8,
    // check: the repository could not be reached or failed
    UpdaterResultServerUnreachable = 9,
    // download: the transfer failed, or the kit is not the one the repository describes
    UpdaterResultDownloadError = 10,
    // download: the kit could not be written into the destination folder
    UpdaterResultSaveError = 11
};

enum ProductStage {
    ProductStageRelease = 0,
    ProductStageReleaseCandidate = 1,
    ProductStageBeta = 2,
    ProductStageAlpha = 3,
    ProductStageDevelopment = 4
};

enum OSType {
    OSTypeUnknown = 0,
    OSTypeWindows = 1,
    OSTypeMacOS = 2,
    OSTypeLinux = 3
};

enum ArchitectureType {
    ArchitectureTypeUnknown = 0,
    ArchitectureType32Bit = 1,
    ArchitectureType64Bit = 2
};

enum PackageType {
    PackageTypeUnknown = 0,
    PackageTypeInstaller = 1,
    PackageTypeDiskImage = 2,
    PackageTypeDeb = 3,
    PackageTypeRpm = 4
};

} // namespace VersionProbe
} // namespace Kelvora

Q_DECLARE_METATYPE(Kelvora::VersionProbe::UpdaterResult)
Q_DECLARE_METATYPE(Kelvora::VersionProbe::ProductStage)
Q_DECLARE_METATYPE(Kelvora::VersionProbe::OSType)
Q_DECLARE_METATYPE(Kelvora::VersionProbe::ArchitectureType)
Q_DECLARE_METATYPE(Kelvora::VersionProbe::PackageType)
