/*
 * Keeps two process-wide values in file-local variables behind static getters and setters, so that
 * scene windows can read them without depending on the full settings object.
 */
#include "gadget/shell/SceneSettings.h"

namespace Kelvora {
namespace DeviceControl {

namespace {
bool s_supportsTransparency = true;
// Not owned: nothing here deletes the object, so the caller of the setter must replace the pointer
// when the object goes.
Devices::GuiProperties *s_guiProperties = nullptr;
} // namespace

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
