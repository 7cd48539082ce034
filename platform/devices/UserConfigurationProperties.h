#pragma once

#include "devices/GuiProperties.h"
#include "devices/UserDeviceSettings.h"

namespace Kelvora {
namespace Devices {

// What the per-user file holds: the GUI properties and the device settings of a project.
class UserConfigurationProperties
{
public:
    UserConfigurationProperties();
    UserConfigurationProperties(const GuiProperties &gui, const UserDeviceSettings &settings);

    GuiProperties &gui() { return m_gui; }
    const GuiProperties &gui() const { return m_gui; }
    UserDeviceSettings &userSettings() { return m_userSettings; }
    const UserDeviceSettings &userSettings() const { return m_userSettings; }

private:
    GuiProperties m_gui;
    UserDeviceSettings m_userSettings;
};

} // namespace Devices
} // namespace Kelvora
