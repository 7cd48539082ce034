#pragma once

namespace Kelvora {
namespace Devices {

/*
 * What changed in a project. Type 0 is a general change; the others tell an observer
 * what kind of edit it was, with the id of the record concerned when there is one.
 */
class ChangeArgs
{
public:
    enum ChangeType {
        ChangeGeneral = 0,
        ChangeProperty = 1,
        ChangeDeviceAdded = 2,
        ChangeDeviceRemoved = 3,
        ChangeDeviceMoved = 4,
        ChangeProjectIdentity = 5
    };

    explicit ChangeArgs(int type = ChangeGeneral, int deviceId = -1)
        : m_type(type), m_deviceId(deviceId)
    { }

    int type() const { return m_type; }
    int deviceId() const { return m_deviceId; }

private:
    int m_type;
    int m_deviceId;
};

} // namespace Devices
} // namespace Kelvora
