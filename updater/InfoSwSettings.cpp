/*
 * Loads the identity of the installed software from an XML file into one shared object, and
 * answers questions about the platform without that file. The first call of instance() constructs
 * the object, which reads the configured path straight away. readSettings converts and checks the
 * elements into locals, and calls the setters only when the checks have passed, so a refused file
 * leaves the earlier values in place. The static converters turn text into values with a marker
 * for "unknown", and the setters ignore values outside their accepted range.
 */
#include "updater/InfoSwSettings.h"

#include "log/Logger.h"
#include "utilities/PathProvider.h"
#include "utilities/XmlReader.h"

#include <QDomDocument>
#include <QFileInfo>
#include <QSysInfo>

namespace Kelvora {
namespace Updater {

using VersionProbe::ProductStage;

// Marks both a number not yet known and a text that could not be converted. The setters take only
// 0 and above, so it cannot be stored through them.
const int InfoSwSettings::UNSPECIFIED_INTEGER_VALUE = -1;

const QString InfoSwSettings::BRAND_KELVORA = QStringLiteral("Kelvora");
const QString InfoSwSettings::BRAND_OSTRANA = QStringLiteral("Ostrana");
const QString InfoSwSettings::BRAND_CODE_KELVORA = QStringLiteral("KV");
const QString InfoSwSettings::BRAND_CODE_OSTRANA = QStringLiteral("OZ");

const QString InfoSwSettings::INFOSW_TAG_NAME = QStringLiteral("INFOSW");
const QString InfoSwSettings::SW_INIT_TAG_NAME = QStringLiteral("SW_INIT");
const QString InfoSwSettings::SOFTWARE_FRIENDLY_NAME_TAG_NAME
        = QStringLiteral("SOFTWARE_FRIENDLY_NAME");
const QString InfoSwSettings::BRAND_TAG_NAME = QStringLiteral("BRAND");
const QString InfoSwSettings::BRANDCODE_TAG_NAME = QStringLiteral("BRANDCODE");
const QString InfoSwSettings::SPLASH_MESSAGE_TAG_NAME = QStringLiteral("SPLASH_MESSAGE");
const QString InfoSwSettings::STAGE_TAG_NAME = QStringLiteral("STAGE");
const QString InfoSwSettings::VERSION_GROUP_TAG_NAME = QStringLiteral("VERSION");
const QString InfoSwSettings::VERSION_TAG_NAME = QStringLiteral("V");
const QString InfoSwSettings::RELEASE_TAG_NAME = QStringLiteral("R");
const QString InfoSwSettings::BUILD_TAG_NAME = QStringLiteral("B");

const QString InfoSwSettings::DEFAULT_PACKAGE_TOOL_PATH = QStringLiteral("/usr/bin/dpkg");

// Empty selects DEFAULT_PACKAGE_TOOL_PATH.
QString InfoSwSettings::s_packageToolPath;

namespace {

// Tests a range with both ends included, so the stage values between the two have to stay
// contiguous.
bool isKnownStage(int stage)
{
    return stage >= VersionProbe::ProductStageRelease &&
            stage <= VersionProbe::ProductStageDevelopment;
}

} // namespace

// Members get their unknown values before read(), because a file that fails to load leaves them as
// they are.
InfoSwSettings::InfoSwSettings()
    : m_brand(BrandUnknown)
    , m_brandCode(BrandCodeUnknown)
    , m_stage(VersionProbe::ProductStageRelease)
    , m_version(UNSPECIFIED_INTEGER_VALUE)
    , m_release(UNSPECIFIED_INTEGER_VALUE)
    , m_build(UNSPECIFIED_INTEGER_VALUE)
{
    read();
}

InfoSwSettings *InfoSwSettings::instance()
{
    // The constructor uses the QString constants above, so the first call has to come after static
    // initialisation.
    static InfoSwSettings settings;
    return &settings;
}

void InfoSwSettings::read()
{
    // The result is dropped here; after a failed first read, isIdentityKnown() returns false.
    readSettings(Utilities::PathProvider::configInfoSwFullName());
}

bool InfoSwSettings::readSettings(const QString &path)
{
    // Logs the element at fault and returns false, so that a check can refuse the file in one
    // statement.
    const auto reject = [&path](const QString &element) {
        Log::Logger(2) << "bool Kelvora::Updater::InfoSwSettings::readSettings(const QString&)"
                       << ":" << path << ": element" << element << "missing or not accepted";
        return false;
    };
    QDomDocument document;
    if (!Utilities::XmlReader::loadDocument(document, path)) {
        Log::Logger(2) << "bool Kelvora::Updater::InfoSwSettings::readSettings(const QString&)"
                       << ": cannot load" << path;
        return false;
    }
    const QDomElement infoSw = document.firstChildElement(INFOSW_TAG_NAME);
    if (infoSw.isNull())
        return reject(INFOSW_TAG_NAME);
    const QDomElement swInit = infoSw.firstChildElement(SW_INIT_TAG_NAME);
    if (swInit.isNull())
        return reject(SW_INIT_TAG_NAME);

    const QDomElement nameElement = swInit.firstChildElement(SOFTWARE_FRIENDLY_NAME_TAG_NAME);
    if (nameElement.isNull() || nameElement.text().isEmpty())
        return reject(SOFTWARE_FRIENDLY_NAME_TAG_NAME);
    const QDomElement brandElement = swInit.firstChildElement(BRAND_TAG_NAME);
    // A missing element yields an empty text, which converts to BrandUnknown, so converting before
    // the null test does no harm.
    const Brand brand = brandFromString(brandElement.text());
    if (brandElement.isNull() || brand == BrandUnknown)
        return reject(BRAND_TAG_NAME);
    const QDomElement brandCodeElement = swInit.firstChildElement(BRANDCODE_TAG_NAME);
    const BrandCode brandCode = brandCodeFromString(brandCodeElement.text());
    if (brandCodeElement.isNull() || brandCode == BrandCodeUnknown)
        return reject(BRANDCODE_TAG_NAME);
    const QDomElement splashElement = swInit.firstChildElement(SPLASH_MESSAGE_TAG_NAME);
    if (splashElement.isNull() || splashElement.text().isEmpty())
        return reject(SPLASH_MESSAGE_TAG_NAME);
    const QDomElement stageElement = swInit.firstChildElement(STAGE_TAG_NAME);
    if (stageElement.isNull())
        return reject(STAGE_TAG_NAME);
    // The stage is treated more leniently than the brand: the element must exist, but a text that
    // names no known stage counts as release.
    const ProductStage stage = stageFromString(stageElement.text());
    const QDomElement versionGroup = swInit.firstChildElement(VERSION_GROUP_TAG_NAME);
    if (versionGroup.isNull())
        return reject(VERSION_GROUP_TAG_NAME);
    int numbers[3];
    // The order here must match the indexes passed to setVersion, setRevision and setBuild below.
    const QString *tags[3] = {&VERSION_TAG_NAME, &RELEASE_TAG_NAME, &BUILD_TAG_NAME};
    for (int i = 0; i < 3; ++i) {
        const QDomElement element = versionGroup.firstChildElement(*tags[i]);
        // A text such as "2x" converts to the unspecified value and refuses the file.
        numbers[i] = integerValueFromString(element.text());
        if (element.isNull() || numbers[i] == UNSPECIFIED_INTEGER_VALUE)
            return reject(*tags[i]);
    }

    // Nothing was stored up to this point. A check added below this line could leave old and new
    // values mixed.
    setSoftwareFriendlyName(nameElement.text());
    setBrand(brand);
    setBrandCode(brandCode);
    setSplashMessage(splashElement.text());
    setStage(stage);
    setVersion(numbers[0]);
    setRevision(numbers[1]);
    setBuild(numbers[2]);
    return true;
}

QString InfoSwSettings::softwareFriendlyName() const
{
    return m_softwareFriendlyName;
}

ProductStage InfoSwSettings::stage() const
{
    return m_stage;
}

QString InfoSwSettings::fullVersionString() const
{
    // Gives "1.2.3" for 1, 2 and 3; numbers still unknown appear as -1.
    return QStringLiteral("%1.%2.%3").arg(m_version).arg(m_release).arg(m_build);
}

bool InfoSwSettings::isIdentityKnown() const
{
    // Zero counts as a known number, so version 0.0.0 with a name is a known identity.
    return !m_softwareFriendlyName.isEmpty() && m_version >= 0 && m_release >= 0 && m_build >= 0;
}

VersionProbe::OSType InfoSwSettings::os()
{
    return VersionProbe::OSTypeLinux;
}

VersionProbe::ArchitectureType InfoSwSettings::architecture()
{
    // Asks for the architecture Qt was built for, not that of the processor: a 32-bit build on a
    // 64-bit system reports 32-bit. "x86_64" and "arm64" contain "64", "i386" does not.
    return QSysInfo::buildCpuArchitecture().contains(QLatin1String("64"))
            ? VersionProbe::ArchitectureType64Bit
            : VersionProbe::ArchitectureType32Bit;
}

VersionProbe::PackageType InfoSwSettings::installationPackageType()
{
    // Only the existence of the file is tested; without it the answer is the RPM type.
    return QFileInfo::exists(packageToolPath()) ? VersionProbe::PackageTypeDeb
                                                : VersionProbe::PackageTypeRpm;
}

void InfoSwSettings::setPackageToolPath(const QString &path)
{
    // An empty path brings the default back.
    s_packageToolPath = path;
}

QString InfoSwSettings::packageToolPath()
{
    return s_packageToolPath.isEmpty() ? DEFAULT_PACKAGE_TOOL_PATH : s_packageToolPath;
}

int InfoSwSettings::integerValueFromString(const QString &text)
{
    if (text.isEmpty())
        return UNSPECIFIED_INTEGER_VALUE;
    bool ok = false;
    // With base 10 fixed, "010" gives 10 and "0x10" fails. A number too large for int, such as
    // 2147483648, fails as well and becomes unspecified.
    const int value = text.toInt(&ok, 10);
    return ok ? value : UNSPECIFIED_INTEGER_VALUE;
}

ProductStage InfoSwSettings::stageFromString(const QString &text)
{
    const int value = integerValueFromString(text);
    return isKnownStage(value) ? ProductStage(value) : VersionProbe::ProductStageRelease;
}

Brand InfoSwSettings::brandFromString(const QString &text)
{
    // The comparison is exact, including case, so "kelvora" is unknown.
    if (text == BRAND_KELVORA)
        return BrandKelvora;
    if (text == BRAND_OSTRANA)
        return BrandOstrana;
    return BrandUnknown;
}

BrandCode InfoSwSettings::brandCodeFromString(const QString &text)
{
    if (text == BRAND_CODE_KELVORA)
        return BrandCodeKelvora;
    if (text == BRAND_CODE_OSTRANA)
        return BrandCodeOstrana;
    return BrandCodeUnknown;
}

void InfoSwSettings::setSoftwareFriendlyName(const QString &name)
{
    // A known name can be replaced but not cleared.
    if (!name.isEmpty())
        m_softwareFriendlyName = name;
}

void InfoSwSettings::setBrand(Brand brand)
{
    if (brand == BrandKelvora || brand == BrandOstrana)
        m_brand = brand;
}

void InfoSwSettings::setBrandCode(BrandCode brandCode)
{
    if (brandCode == BrandCodeKelvora || brandCode == BrandCodeOstrana)
        m_brandCode = brandCode;
}

void InfoSwSettings::setSplashMessage(const QString &message)
{
    if (!message.isEmpty())
        m_splashMessage = message;
}

void InfoSwSettings::setStage(ProductStage stage)
{
    // Guards against an integer cast to the enum from outside the known range.
    if (isKnownStage(stage))
        m_stage = stage;
}

void InfoSwSettings::setVersion(int version)
{
    if (version >= 0)
        m_version = version;
}

void InfoSwSettings::setRevision(int release)
{
    // The revision is the second number of the version text and is kept in m_release.
    if (release >= 0)
        m_release = release;
}

void InfoSwSettings::setBuild(int build)
{
    if (build >= 0)
        m_build = build;
}

} // namespace Updater
} // namespace Kelvora
