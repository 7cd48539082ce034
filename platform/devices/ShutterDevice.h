#pragma once

#include "devices/BaseDevice.h"

namespace Kelvora {
namespace Devices {

/*
 * The run-time state of a shutter or curtain: moving up (opening), moving down
 * (closing) or still (both false), as the last bus frame for it said.
 */
class ShutterDevice : public BaseDevice
{
public:
    ShutterDevice(const BaseDeviceProperties *properties, int serverId);
    ShutterDevice(const BaseDeviceProperties &properties, int serverId);

    // The record's address is a group, an area or the general address.
    bool isMultiAddress() const;
    // A rolling shutter (3001); every other type is a curtain.
    bool isRollingShutter() const;

    bool supportsRefresh() const override;

    void setOpening(bool opening) { m_opening = opening; }
    void setClosing(bool closing) { m_closing = closing; }
    bool isMoving() const { return m_opening || m_closing; }

    bool m_opening;
    bool m_closing;
};

} // namespace Devices
} // namespace Kelvora
