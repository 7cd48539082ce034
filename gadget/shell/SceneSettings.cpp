#include "gadget/shell/SceneSettings.h"

namespace Kelvora {
namespace DeviceControl {

namespace {
bool s_supportsTransparency = true;
Devices::GuiProperties *s_guiProperties = nullptr;
} // namespace

const double SceneSettings::MIN_SCALE = 0.5;
const double SceneSettings::MAX_SCALE = 2.0;

const QString SceneSettings::NAVIGATION_QML = QStringLiteral("Navigation.qml");
const QString SceneSettings::FAVORITE_QML = QStringLiteral("Favorite.qml");

QString SceneSettings::qmlFilesPath()
{
    return QStringLiteral("qrc:/QML/");
}

int SceneSettings::gadgetMinTransparency()
{
    return 0;
}

int SceneSettings::gadgetMaxTransparency()
{
    return 80;
}

int SceneSettings::gadgetMinWidth()
{
    return 180;
}

int SceneSettings::gadgetMinHeight()
{
    return 180;
}

int SceneSettings::gadgetMaxWidth()
{
    return 900;
}

int SceneSettings::gadgetMaxHeight()
{
    return 900;
}

int SceneSettings::favouriteMinWidth()
{
    return 130;
}

int SceneSettings::favouriteMinHeight()
{
    return 50;
}

int SceneSettings::favouriteMaxWidth()
{
    return 520;
}

int SceneSettings::favouriteMaxHeight()
{
    return 200;
}

bool SceneSettings::supportsTransparency()
{
    return s_supportsTransparency;
}

void SceneSettings::setSupportsTransparency(bool supports)
{
    s_supportsTransparency = supports;
}

Devices::GuiProperties *SceneSettings::guiProperties()
{
    return s_guiProperties;
}

void SceneSettings::setGuiProperties(Devices::GuiProperties *properties)
{
    s_guiProperties = properties;
}

} // namespace DeviceControl
} // namespace Kelvora
