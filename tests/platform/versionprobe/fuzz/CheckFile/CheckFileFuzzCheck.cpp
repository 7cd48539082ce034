// Rules of the check file: a refusal names a reason and keeps no kit; every kit taken
// has a usable version, a plain file name, a size and a SHA-256, and can be found by its
// file name and, for its own platform and stage, as a newest kit of the same version.

#include "FuzzCheck.h"

#include "versionprobe/CheckFile.h"

using namespace Kelvora::VersionProbe;

namespace {

bool isLowerHex(const QByteArray &text)
{
    for (char c : text) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    }
    return true;
}

} // namespace

void checkFuzzInput(const QByteArray &input)
{
    CheckFile check;
    QString error;
    if (!check.parse(input, &error)) {
        if (error.isEmpty())
            fuzzCheckFailed("refusal without a reason", QString());
        if (!check.kits().isEmpty() || !check.softwareName().isEmpty())
            fuzzCheckFailed("refused, kits kept", error);
        return;
    }
    for (const KitEntry &kit : check.kits()) {
        const QString name = kit.fileName;
        if (kit.version.segmentCount() != 3 || kit.version.isNull())
            fuzzCheckFailed("kit without a version", name);
        if (!CheckFile::isPlainFileName(name))
            fuzzCheckFailed("kit file name leaves the folder", name);
        if (kit.size < 0)
            fuzzCheckFailed("kit without a size", name);
        if (kit.sha256.size() != 64 || !isLowerHex(kit.sha256))
            fuzzCheckFailed("kit without a SHA-256", name);
        if (!check.kitByFileName(name))
            fuzzCheckFailed("kit not found by its name", name);
        // Only numbers the enumerations hold can be asked for.
        if (kit.stage < ProductStageRelease || kit.stage > ProductStageDevelopment ||
            kit.os < OSTypeUnknown || kit.os > OSTypeLinux ||
            kit.architecture < ArchitectureTypeUnknown ||
            kit.architecture > ArchitectureType64Bit || kit.packageType < PackageTypeUnknown ||
            kit.packageType > PackageTypeRpm)
            continue;
        const KitEntry *newest =
                check.newestKit(static_cast<ProductStage>(kit.stage), static_cast<OSType>(kit.os),
                                static_cast<ArchitectureType>(kit.architecture),
                                static_cast<PackageType>(kit.packageType));
        if (!newest || newest->version < kit.version)
            fuzzCheckFailed("kit not found as newest", name);
    }
    CheckFile again;
    if (!again.parse(input) || again.kits().size() != check.kits().size())
        fuzzCheckFailed("parsed twice, not the same", QString());
}
