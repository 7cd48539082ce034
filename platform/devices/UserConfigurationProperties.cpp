/*
 * Holds the two parts as its own members; the second constructor copies its arguments and keeps no
 * reference to them.
 */
#include "devices/UserConfigurationProperties.h"

namespace Kelvora {
namespace Devices {

UserConfigurationProperties::UserConfigurationProperties() = default;

UserConfigurationProperties::UserConfigurationProperties(const GuiProperties &gui,
                                                         const UserDeviceSettings &settings)
    : m_gui(gui), m_userSettings(settings)
{ }

} // namespace Devices
} // namespace Kelvora
