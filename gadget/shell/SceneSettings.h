#pragma once

#include <QString>

namespace Kelvora {
namespace Devices {
class GuiProperties;
}

namespace DeviceControl {

/*
 * What the scene windows read of the installation settings, the resource paths and the
 * gadget's process-wide settings, gathered in one place: the size and transparency
 * limits of the gadget and of favorites, where the compiled-in QML files are, whether
 * the desktop shows translucent windows, and the user's GUI properties (set by the
 * gadget's settings object at start-up; without them the windows use defaults).
 */
class SceneSettings
{
public:
    // Scale range used when the drawing gives none.
    static const double MIN_SCALE;
    static const double MAX_SCALE;

    static const QString NAVIGATION_QML;
    static const QString FAVORITE_QML;
    static QString qmlFilesPath();

    // Percentages of transparency at the two ends of the user's transparency setting.
    static int gadgetMinTransparency();
    static int gadgetMaxTransparency();
    // Size limits of the wheel and of favorites, in pixels.
    static int gadgetMinWidth();
    static int gadgetMinHeight();
    static int gadgetMaxWidth();
    static int gadgetMaxHeight();
    static int favouriteMinWidth();
    static int favouriteMinHeight();
    static int favouriteMaxWidth();
    static int favouriteMaxHeight();

    static bool supportsTransparency();
    static void setSupportsTransparency(bool supports);

    static Devices::GuiProperties *guiProperties();
    static void setGuiProperties(Devices::GuiProperties *properties);
};

} // namespace DeviceControl
} // namespace Kelvora
