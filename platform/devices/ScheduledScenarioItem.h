#pragma once

#include "devices/DeviceAddress.h"

namespace Kelvora {
namespace Devices {

/*
 * One push-button command of a scheduled scenario (enable, disable, start or stop):
 * whether it is present, its kind (CEN or CEN PLUS), the push button (0..255 for CEN,
 * 0..31 for CEN PLUS) and its address.
 */
class ScheduledScenarioItem
{
public:
    enum CenType { CenTypeCen = 0, CenTypeCenPlus = 1 };

    static constexpr int CEN_MAX_PUSH_BUTTON = 255;
    static constexpr int CEN_PLUS_MAX_PUSH_BUTTON = 31;

    // Absent, CEN, push button 0, the default address.
    ScheduledScenarioItem();
    // cenType: CenType (0 CEN, 1 CEN PLUS); any other value counts as CEN.
    ScheduledScenarioItem(bool presence, int cenType, int pushButton, const DeviceAddress &address);

    bool presence() const { return m_presence; }
    CenType cenType() const { return m_cenType; }
    int pushButton() const { return m_pushButton; }
    DeviceAddress address() const { return m_address; }

    void setPresence(bool presence) { m_presence = presence; }
    void setCenType(int cenType) { m_cenType = toCenType(cenType); }
    void setPushButton(int pushButton) { m_pushButton = pushButton; }
    void setAddress(const DeviceAddress &address) { m_address = address; }

    int maxPushButton() const;

    bool operator==(const ScheduledScenarioItem &other) const;
    bool operator!=(const ScheduledScenarioItem &other) const { return !(*this == other); }

private:
    static CenType toCenType(int cenType)
    {
        return cenType == CenTypeCenPlus ? CenTypeCenPlus : CenTypeCen;
    }

    bool m_presence;
    CenType m_cenType;
    int m_pushButton;
    DeviceAddress m_address;
};

} // namespace Devices
} // namespace Kelvora

Q_DECLARE_METATYPE(Kelvora::Devices::ScheduledScenarioItem)
