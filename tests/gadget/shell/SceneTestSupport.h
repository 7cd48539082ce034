#pragma once

// What the scene window tests share: the gadget's QML types and theme, and a scene
// window whose hot spot the test chooses.

#include "gadget/shell/BaseSceneWindow.h"
#include "gadget/shell/GraphicsBackend.h"
#include "gadget/shell/QmlTypes.h"
#include "utilities/InitSettings.h"
#include "utilities/PathProvider.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QVariantMap>
#include "gadgets/ThemeProvider.h"

namespace SceneTestSupport {

inline void initialize()
{
    // Tests render in software, as on a machine without a graphics card.
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    Kelvora::DeviceControl::GraphicsBackend::select();
    Kelvora::Gadgets::ThemeProvider::initResources();
    Kelvora::DeviceControl::registerQmlTypes();
}

// Writes the installation settings file with these values (keys as "Gadget/minWidth")
// and reads it, as the program does at start-up.
inline bool useInstallationSettings(const QVariantMap &values)
{
    const QString path = Kelvora::Utilities::PathProvider::initSettingsFullName();
    QDir().mkpath(QFileInfo(path).absolutePath());
    {
        QSettings settings(path, QSettings::IniFormat);
        settings.clear();
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            settings.setValue(it.key(), it.value());
        settings.sync();
        if (settings.status() != QSettings::NoError)
            return false;
    }
    return Kelvora::Utilities::InitSettings::readSettings();
}

class TestSceneWindow : public Kelvora::DeviceControl::BaseSceneWindow
{
    Q_OBJECT
public:
    explicit TestSceneWindow(const QPointF &hotSpot = QPointF(50, 40))
        : BaseSceneWindow(Kelvora::Utilities::PathProvider::FAVORITE_QML)
        , m_hot(hotSpot)
    {
        setDefaultSize(QSize(260, 100)); // the favorite's drawing
        // A range of its own, whatever the installation's fallback range is.
        setMinScale(0.5);
        setMaxScale(2.0);
    }
    QPointF hotSpot() const override { return m_hot; }
    void themeChanged() override { }
    QPointF m_hot;
};

} // namespace SceneTestSupport
