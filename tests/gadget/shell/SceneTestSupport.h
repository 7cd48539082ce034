#pragma once

// What the scene window tests share: the gadget's QML types and theme, and a scene
// window whose hot spot the test chooses.

#include "gadget/shell/BaseSceneWindow.h"
#include "gadget/shell/GraphicsBackend.h"
#include "gadget/shell/QmlTypes.h"
#include "gadget/shell/SceneSettings.h"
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

class TestSceneWindow : public Kelvora::DeviceControl::BaseSceneWindow
{
    Q_OBJECT
public:
    explicit TestSceneWindow(const QPointF &hotSpot = QPointF(50, 40))
        : BaseSceneWindow(Kelvora::DeviceControl::SceneSettings::FAVORITE_QML)
        , m_hot(hotSpot)
    {
        setDefaultSize(QSize(260, 100)); // the favorite's drawing
    }
    QPointF hotSpot() const override { return m_hot; }
    void themeChanged() override { }
    QPointF m_hot;
};

} // namespace SceneTestSupport
