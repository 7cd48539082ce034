#pragma once

namespace Kelvora {
namespace Devices {
class GuiProperties;
}

namespace DeviceControl {

/*
 * The two values of the gadget's process-wide settings that the scene windows read:
 * whether the desktop shows translucent windows, and the user's GUI properties. The
 * gadget's settings object hands them over at start-up; without GUI properties the
 * windows use the defaults and keep nothing.
 */
class SceneSettings
{
public:
    static bool supportsTransparency();
    static void setSupportsTransparency(bool supports);

    static Devices::GuiProperties *guiProperties();
    static void setGuiProperties(Devices::GuiProperties *properties);
};

} // namespace DeviceControl
} // namespace Kelvora
