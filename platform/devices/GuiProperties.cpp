/*
 * Stores the gadget-wide settings and tells observers when one of them really changes. Plain
 * setters go through assign(), which compares, stores and notifies; the carousel scales sit in a
 * map and follow the same pattern by hand. Assigning a whole object copies every field first and
 * then sends at most one notification of its own. Equality leaves out the window state, so the
 * assignment operator has to compare those fields itself.
 */
#include "devices/GuiProperties.h"

namespace Kelvora {
namespace Devices {

const double GuiProperties::DEFAULT_CAROUSEL_SCALE = 1.0;

GuiProperties::GuiProperties()
    : GuiProperties(QString(), DEFAULT_DIMENSION, DEFAULT_TRANSPARENCY, DEFAULT_HIDE_LABELS_TIMEOUT,
                    DEFAULT_GO_HOMEPAGE_TIMEOUT, QString(), TemperatureUnitCelsius, QString())
{ }

// Settings without a parameter start at fixed values. The dialog size of -1 by -1 means that none
// is stored, and the empty temporary name makes currentFileName() give the installed project.
GuiProperties::GuiProperties(const QString &language, int dimension, int transparency,
                             int hideLabelsTimeout, int goHomepageTimeout, const QString &skin,
                             TemperatureUnit temperatureUnit, const QString &installConfigFileName)
    : m_language(language)
    , m_dimension(dimension)
    , m_transparency(transparency)
    , m_hideLabelsTimeout(hideLabelsTimeout)
    , m_goHomepageTimeout(goHomepageTimeout)
    , m_skin(skin)
    , m_temperatureUnit(temperatureUnit)
    , m_installConfigFileName(installConfigFileName)
    , m_position(0, 0)
    , m_alwaysOnTop(false)
    , m_lastDefConfigVersion(-1)
    , m_userConfDialogMaximized(false)
    , m_userConfDialogSize(-1, -1)
{ }

// The code is turned into an enum value before delegating, which selects the other constructor;
// passing the int on would make this one delegate to itself.
GuiProperties::GuiProperties(const QString &language, int dimension, int transparency,
                             int hideLabelsTimeout, int goHomepageTimeout, const QString &skin,
                             int temperatureUnit, const QString &installConfigFileName)
    : GuiProperties(language, dimension, transparency, hideLabelsTimeout, goHomepageTimeout, skin,
                    temperatureUnit == TemperatureUnitFahrenheit ? TemperatureUnitFahrenheit
                                                                 : TemperatureUnitCelsius,
                    installConfigFileName)
{ }

GuiProperties &GuiProperties::operator=(const GuiProperties &other)
{
    if (this == &other)
        return *this;
    // Must be worked out before the copying, since afterwards the fields would compare equal. With
    // the three extra comparisons, a different carousel scale alone still notifies.
    const bool changed = *this != other || m_carouselScales != other.m_carouselScales ||
            m_userConfDialogMaximized != other.m_userConfDialogMaximized ||
            m_userConfDialogSize != other.m_userConfDialogSize;
    BaseObservable::operator=(other);
    m_language = other.m_language;
    m_dimension = other.m_dimension;
    m_transparency = other.m_transparency;
    m_hideLabelsTimeout = other.m_hideLabelsTimeout;
    m_goHomepageTimeout = other.m_goHomepageTimeout;
    m_skin = other.m_skin;
    m_temperatureUnit = other.m_temperatureUnit;
    m_installConfigFileName = other.m_installConfigFileName;
    m_tempConfigFileName = other.m_tempConfigFileName;
    m_position = other.m_position;
    m_alwaysOnTop = other.m_alwaysOnTop;
    m_lastConfigFolderPath = other.m_lastConfigFolderPath;
    m_lastDefConfigId = other.m_lastDefConfigId;
    m_lastDefConfigVersion = other.m_lastDefConfigVersion;
    m_carouselScales = other.m_carouselScales;
    m_userConfDialogMaximized = other.m_userConfDialogMaximized;
    m_userConfDialogSize = other.m_userConfDialogSize;
    // Sent once all fields are in place, so an observer reads a consistent object; going through
    // the setters would notify for each changed field.
    if (changed)
        notifyChange(ChangeArgs(ChangeArgs::ChangeProperty));
    return *this;
}

GuiProperties::~GuiProperties() = default;

// A new setting left out of this list must be compared in operator= as well, or a change to it
// alone is copied without a notification.
bool GuiProperties::operator==(const GuiProperties &other) const
{
    return m_language == other.m_language && m_dimension == other.m_dimension &&
            m_transparency == other.m_transparency &&
            m_hideLabelsTimeout == other.m_hideLabelsTimeout &&
            m_goHomepageTimeout == other.m_goHomepageTimeout && m_skin == other.m_skin &&
            m_temperatureUnit == other.m_temperatureUnit &&
            m_installConfigFileName == other.m_installConfigFileName &&
            m_tempConfigFileName == other.m_tempConfigFileName && m_position == other.m_position &&
            m_alwaysOnTop == other.m_alwaysOnTop &&
            m_lastConfigFolderPath == other.m_lastConfigFolderPath &&
            m_lastDefConfigId == other.m_lastDefConfigId &&
            m_lastDefConfigVersion == other.m_lastDefConfigVersion;
}

// Member and value must have the same type T. The definition can stay in this source file because
// the template is private and its callers are here too.
template<typename T> void GuiProperties::assign(T &member, const T &value)
{
    // Setting the same value again is silent, which also ends a loop where an observer writes the
    // value back.
    if (member == value)
        return;
    // Stored before the notification, so an observer that reads the setting back gets the new
    // value.
    member = value;
    notifyChange(ChangeArgs(ChangeArgs::ChangeProperty));
}

void GuiProperties::setLanguage(const QString &language)
{
    assign(m_language, language);
}
void GuiProperties::setDimension(int dimension)
{
    assign(m_dimension, dimension);
}
void GuiProperties::setTransparency(int transparency)
{
    assign(m_transparency, transparency);
}
void GuiProperties::setHideLabelsTimeout(int seconds)
{
    assign(m_hideLabelsTimeout, seconds);
}
void GuiProperties::setGoHomepageTimeout(int seconds)
{
    assign(m_goHomepageTimeout, seconds);
}
void GuiProperties::setSkin(const QString &skin)
{
    assign(m_skin, skin);
}
void GuiProperties::setTemperatureUnit(TemperatureUnit unit)
{
    assign(m_temperatureUnit, unit);
}
void GuiProperties::setPosition(const QPoint &position)
{
    assign(m_position, position);
}
void GuiProperties::setAlwaysOnTop(bool onTop)
{
    assign(m_alwaysOnTop, onTop);
}

void GuiProperties::setInstallConfigFileName(const QString &fileName)
{
    assign(m_installConfigFileName, fileName);
}

void GuiProperties::setTempConfigFileName(const QString &fileName)
{
    assign(m_tempConfigFileName, fileName);
}

QString GuiProperties::currentFileName() const
{
    // With installed project A and temporary project B this gives B; emptying the temporary name
    // brings A back.
    return m_tempConfigFileName.isEmpty() ? m_installConfigFileName : m_tempConfigFileName;
}

void GuiProperties::setLastConfigFolderPath(const QString &path)
{
    assign(m_lastConfigFolderPath, path);
}

void GuiProperties::setLastDefConfigId(const QUuid &id)
{
    assign(m_lastDefConfigId, id);
}

void GuiProperties::setLastDefConfigVersion(int version)
{
    assign(m_lastDefConfigVersion, version);
}

double GuiProperties::carouselScale(ConfigPage::PageType pageType) const
{
    // Reading an unset page type does not add an entry, so hasCarouselScale() stays false.
    return m_carouselScales.value(static_cast<int>(pageType), DEFAULT_CAROUSEL_SCALE);
}

void GuiProperties::setCarouselScale(ConfigPage::PageType pageType, double scale)
{
    const int key = static_cast<int>(pageType);
    // The contains() check matters for the first write: 1.0 for an unset page equals the default
    // that carouselScale() returns, yet it is recorded and notified, and hasCarouselScale() then
    // gives true. Writing 1.0 again is silent.
    if (m_carouselScales.contains(key) && m_carouselScales.value(key) == scale)
        return;
    m_carouselScales.insert(key, scale);
    notifyChange(ChangeArgs(ChangeArgs::ChangeProperty));
}

bool GuiProperties::hasCarouselScale(ConfigPage::PageType pageType) const
{
    return m_carouselScales.contains(static_cast<int>(pageType));
}

void GuiProperties::clearCarouselScales()
{
    // An empty map is already clear and stays silent; otherwise one notification covers all the
    // removed scales.
    if (m_carouselScales.isEmpty())
        return;
    m_carouselScales.clear();
    notifyChange(ChangeArgs(ChangeArgs::ChangeProperty));
}

void GuiProperties::setIsUserConfDialogMaximized(bool maximized)
{
    assign(m_userConfDialogMaximized, maximized);
}

void GuiProperties::setUserConfDialogSize(const QSize &size)
{
    assign(m_userConfDialogSize, size);
}

} // namespace Devices
} // namespace Kelvora
