/*
 * Implements one push-button command as a plain value with equality. The kind is normalized on the
 * way in, so 7 becomes CEN, but the push button is stored unchecked; maxPushButton gives the limit
 * that a validity check compares it with.
 */
#include "devices/ScheduledScenarioItem.h"

namespace Kelvora {
namespace Devices {

ScheduledScenarioItem::ScheduledScenarioItem()
    : ScheduledScenarioItem(false, CenTypeCen, 0,
                            DeviceAddress(DeviceAddress::DEFAULT_AREA_VALUE,
                                          DeviceAddress::DEFAULT_POINT_VALUE,
                                          DeviceAddress::DEFAULT_LEVEL_VALUE,
                                          DeviceAddress::DEFAULT_INTERFACE_VALUE, 0))
{ }

ScheduledScenarioItem::ScheduledScenarioItem(bool presence, int cenType, int pushButton,
                                             const DeviceAddress &address)
    : m_presence(presence)
    , m_cenType(toCenType(cenType))
    , m_pushButton(pushButton)
    , m_address(address)
{ }

int ScheduledScenarioItem::maxPushButton() const
{
    return m_cenType == CenTypeCenPlus ? CEN_PLUS_MAX_PUSH_BUTTON : CEN_MAX_PUSH_BUTTON;
}

// Compares all fields even when both items are absent, so two absent items with different push
// buttons are not equal.
bool ScheduledScenarioItem::operator==(const ScheduledScenarioItem &other) const
{
    return m_presence == other.m_presence && m_cenType == other.m_cenType &&
            m_pushButton == other.m_pushButton && m_address == other.m_address;
}

} // namespace Devices
} // namespace Kelvora
