#pragma once

#include "versionprobe/VersionProbeTypes.h"

#include <QString>

namespace Kelvora {
namespace Updater {

enum Brand {
    BrandUnknown = -1,
    BrandKelvora = 0,
    BrandOstrana = 1
};

enum BrandCode {
    BrandCodeUnknown = -1,
    BrandCodeKelvora = 0,
    BrandCodeOstrana = 1
};

/*
 * The identity of the installed software, read once from the INFOSW file that is
 * installed with it, and the platform answers that the update check reports with it.
 */
class InfoSwSettings
{
public:
    static const int UNSPECIFIED_INTEGER_VALUE;

    static const QString BRAND_KELVORA;
    static const QString BRAND_OSTRANA;
    static const QString BRAND_CODE_KELVORA;
    static const QString BRAND_CODE_OSTRANA;

    static const QString INFOSW_TAG_NAME;
    static const QString SW_INIT_TAG_NAME;
    static const QString SOFTWARE_FRIENDLY_NAME_TAG_NAME;
    static const QString BRAND_TAG_NAME;
    static const QString BRANDCODE_TAG_NAME;
    static const QString SPLASH_MESSAGE_TAG_NAME;
    static const QString STAGE_TAG_NAME;
    static const QString VERSION_GROUP_TAG_NAME;
    static const QString VERSION_TAG_NAME;
    static const QString RELEASE_TAG_NAME;
    static const QString BUILD_TAG_NAME;

    static const QString DEFAULT_PACKAGE_TOOL_PATH; // "/usr/bin/dpkg"

    static InfoSwSettings *instance();

    void read();
    // True when the whole file was accepted and applied.
    bool readSettings(const QString &path);

    QString softwareFriendlyName() const;
    VersionProbe::ProductStage stage() const;
    QString fullVersionString() const;
    // True when the name and all three version numbers are known: only then can the
    // repository be asked about this software.
    bool isIdentityKnown() const;

    static VersionProbe::OSType os();
    static VersionProbe::ArchitectureType architecture();
    static VersionProbe::PackageType installationPackageType();
    // The file whose presence selects the package type; tests point it elsewhere.
    static void setPackageToolPath(const QString &path);
    static QString packageToolPath();

    static int integerValueFromString(const QString &text);
    static VersionProbe::ProductStage stageFromString(const QString &text);
    static Brand brandFromString(const QString &text);
    static BrandCode brandCodeFromString(const QString &text);

    void setSoftwareFriendlyName(const QString &name);
    void setBrand(Brand brand);
    void setBrandCode(BrandCode brandCode);
    void setSplashMessage(const QString &message);
    void setStage(VersionProbe::ProductStage stage);
    void setVersion(int version);
    void setRevision(int release);
    void setBuild(int build);

private:
    InfoSwSettings();
    InfoSwSettings(const InfoSwSettings &) = delete;
    InfoSwSettings &operator=(const InfoSwSettings &) = delete;

    QString m_softwareFriendlyName;
    Brand m_brand;
    BrandCode m_brandCode;
    QString m_splashMessage;
    VersionProbe::ProductStage m_stage;
    int m_version;
    int m_release;
    int m_build;

    static QString s_packageToolPath;
};

} // namespace Updater
} // namespace Kelvora
