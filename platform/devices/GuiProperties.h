#pragma once

#include "devices/BaseObservable.h"
#include "devices/ConfigPage.h"

#include <QMap>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QUuid>

namespace Kelvora {
namespace Devices {

enum TemperatureUnit { TemperatureUnitCelsius = 0, TemperatureUnitFahrenheit = 1 };

/*
 * The user's gadget-wide settings: window, theme, language, temperature unit,
 * time-outs (seconds) and the project names. A project carries one too, of which the
 * configurator edits the language and the temperature unit.
 *
 * The temporary project name is for the present run only: the per-user file never
 * stores it. currentFileName() is the temporary project when one is set, else the
 * project that the user chose.
 *
 * Equality compares the user's choices (everything but the per-page carousel scales
 * and the geometry of the settings dialog, which are window state).
 */
class GuiProperties : public BaseObservable
{
public:
    static constexpr int DEFAULT_DIMENSION = 50;
    static constexpr int DEFAULT_TRANSPARENCY = 0;
    static constexpr int DEFAULT_HIDE_LABELS_TIMEOUT = 30;
    static constexpr int DEFAULT_GO_HOMEPAGE_TIMEOUT = 10;
    static constexpr int MIN_DIMENSION = -1;
    static constexpr int MAX_DIMENSION = 1000;
    static constexpr int MAX_TIMEOUT = 86400;
    static const double DEFAULT_CAROUSEL_SCALE;

    GuiProperties();
    GuiProperties(const QString &language, int dimension, int transparency, int hideLabelsTimeout,
                  int goHomepageTimeout, const QString &skin, TemperatureUnit temperatureUnit,
                  const QString &installConfigFileName);
    // The same with the temperature unit given as its code: 1 Fahrenheit, any other Celsius.
    GuiProperties(const QString &language, int dimension, int transparency, int hideLabelsTimeout,
                  int goHomepageTimeout, const QString &skin, int temperatureUnit,
                  const QString &installConfigFileName);
    GuiProperties(const GuiProperties &other) = default;
    GuiProperties &operator=(const GuiProperties &other);
    ~GuiProperties() override;

    bool operator==(const GuiProperties &other) const;
    bool operator!=(const GuiProperties &other) const { return !(*this == other); }

    QString language() const { return m_language; }
    void setLanguage(const QString &language);
    int dimension() const { return m_dimension; }
    void setDimension(int dimension);
    int transparency() const { return m_transparency; }
    void setTransparency(int transparency);
    int hideLabelsTimeout() const { return m_hideLabelsTimeout; }
    void setHideLabelsTimeout(int seconds);
    int goHomepageTimeout() const { return m_goHomepageTimeout; }
    void setGoHomepageTimeout(int seconds);
    QString skin() const { return m_skin; }
    void setSkin(const QString &skin);
    TemperatureUnit temperatureUnit() const { return m_temperatureUnit; }
    void setTemperatureUnit(TemperatureUnit unit);
    // 1 is Fahrenheit, any other value Celsius.
    void setTemperatureUnit(int unit)
    {
        setTemperatureUnit(unit == TemperatureUnitFahrenheit ? TemperatureUnitFahrenheit
                                                             : TemperatureUnitCelsius);
    }

    QPoint position() const { return m_position; }
    void setPosition(const QPoint &position);
    bool alwaysOnTop() const { return m_alwaysOnTop; }
    void setAlwaysOnTop(bool onTop);

    QString installConfigFileName() const { return m_installConfigFileName; }
    void setInstallConfigFileName(const QString &fileName);
    QString tempConfigFileName() const { return m_tempConfigFileName; }
    void setTempConfigFileName(const QString &fileName);
    QString currentFileName() const;

    QString lastConfigFolderPath() const { return m_lastConfigFolderPath; }
    void setLastConfigFolderPath(const QString &path);
    QUuid lastDefConfigId() const { return m_lastDefConfigId; }
    void setLastDefConfigId(const QUuid &id);
    int lastDefConfigVersion() const { return m_lastDefConfigVersion; }
    void setLastDefConfigVersion(int version);

    // Scale of the carousel delegates per page type; DEFAULT_CAROUSEL_SCALE when unset.
    double carouselScale(ConfigPage::PageType pageType) const;
    void setCarouselScale(ConfigPage::PageType pageType, double scale);
    bool hasCarouselScale(ConfigPage::PageType pageType) const;
    // The same, for callers that hold the page type as a plain number.
    double carouselScale(int pageType) const
    {
        return carouselScale(static_cast<ConfigPage::PageType>(pageType));
    }
    void setCarouselScale(int pageType, double scale)
    {
        setCarouselScale(static_cast<ConfigPage::PageType>(pageType), scale);
    }
    QMap<int, double> carouselScales() const { return m_carouselScales; }
    void clearCarouselScales();

    bool isUserConfDialogMaximized() const { return m_userConfDialogMaximized; }
    void setIsUserConfDialogMaximized(bool maximized);
    // A negative width or height means that no size was stored.
    QSize userConfDialogSize() const { return m_userConfDialogSize; }
    void setUserConfDialogSize(const QSize &size);

private:
    template<typename T> void assign(T &member, const T &value);

    QString m_language;
    int m_dimension;
    int m_transparency;
    int m_hideLabelsTimeout;
    int m_goHomepageTimeout;
    QString m_skin;
    TemperatureUnit m_temperatureUnit;
    QString m_installConfigFileName;
    QString m_tempConfigFileName;
    QPoint m_position;
    bool m_alwaysOnTop;
    QString m_lastConfigFolderPath;
    QUuid m_lastDefConfigId;
    int m_lastDefConfigVersion;
    QMap<int, double> m_carouselScales;
    bool m_userConfDialogMaximized;
    QSize m_userConfDialogSize;
};

} // namespace Devices
} // namespace Kelvora
