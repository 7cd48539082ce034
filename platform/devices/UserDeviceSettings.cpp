/*
 * Stores per-item settings in hashes keyed by the id and sub id together, and favorite windows in
 * a list. A lookup without an entry returns an empty value or NO_TARIFF and adds nothing. Names
 * and orders vanish when set to empty, whereas a tariff needs an explicit removal.
 */
#include "devices/UserDeviceSettings.h"

namespace Kelvora {
namespace Devices {

const double UserDeviceSettings::NO_TARIFF = -1.0;

// Delegates to the full constructor, so each field gets a value; no sub-device is selected.
UserDeviceSettings::Favorite::Favorite() : Favorite(0, INVALID_SUB_ID, 0, 0, 0, 100.0, false, 1.0)
{ }

UserDeviceSettings::Favorite::Favorite(int deviceId, int subDeviceId, int pageType, int x, int y,
                                       double scale, bool onTop, double extra)
    : m_deviceId(deviceId)
    , m_subDeviceId(subDeviceId)
    , m_pageType(pageType)
    , m_x(x)
    , m_y(y)
    , m_scale(scale)
    , m_onTop(onTop)
    , m_extra(extra)
{ }

// The doubles are compared exactly, without a tolerance.
bool UserDeviceSettings::Favorite::operator==(const Favorite &other) const
{
    return m_deviceId == other.m_deviceId && m_subDeviceId == other.m_subDeviceId &&
            m_pageType == other.m_pageType && m_x == other.m_x && m_y == other.m_y &&
            m_scale == other.m_scale && m_onTop == other.m_onTop && m_extra == other.m_extra;
}

UserDeviceSettings::UserDeviceSettings() = default;

void UserDeviceSettings::clear()
{
    m_itemNames.clear();
    m_pageItemsOrders.clear();
    m_itemTariffs.clear();
    m_favorites.clear();
}

bool UserDeviceSettings::isEmpty() const
{
    return m_itemNames.isEmpty() && m_pageItemsOrders.isEmpty() && m_itemTariffs.isEmpty() &&
            m_favorites.isEmpty();
}

QString UserDeviceSettings::itemName(int deviceId, int subId) const
{
    return m_itemNames.value(Key(deviceId, subId));
}

void UserDeviceSettings::setItemName(int deviceId, const QString &name, int subId)
{
    // Removing instead of storing an empty name keeps isEmpty() and operator== from telling a
    // cleared name from one that was never set.
    if (name.isEmpty())
        m_itemNames.remove(Key(deviceId, subId));
    else
        m_itemNames.insert(Key(deviceId, subId), name);
}

QList<int> UserDeviceSettings::pageItemsOrder(int pageKey, int subId) const
{
    return m_pageItemsOrders.value(Key(pageKey, subId));
}

void UserDeviceSettings::setPageItemsOrder(int pageKey, const QList<int> &order, int subId)
{
    if (order.isEmpty())
        m_pageItemsOrders.remove(Key(pageKey, subId));
    else
        m_pageItemsOrders.insert(Key(pageKey, subId), order);
}

double UserDeviceSettings::itemTariff(int deviceId, int subId) const
{
    return m_itemTariffs.value(Key(deviceId, subId), NO_TARIFF);
}

bool UserDeviceSettings::hasItemTariff(int deviceId, int subId) const
{
    return m_itemTariffs.contains(Key(deviceId, subId));
}

// Any value is stored, 0 and NO_TARIFF included, so hasItemTariff() is the way to tell an entry
// from none.
void UserDeviceSettings::setItemTariff(int deviceId, double tariff, int subId)
{
    m_itemTariffs.insert(Key(deviceId, subId), tariff);
}

void UserDeviceSettings::removeItemTariff(int deviceId, int subId)
{
    m_itemTariffs.remove(Key(deviceId, subId));
}

// Duplicates are kept, in the order added.
void UserDeviceSettings::addFavorite(const Favorite &favorite)
{
    m_favorites.append(favorite);
}

// The order of favorites counts here; the order in which hash entries were inserted does not.
bool UserDeviceSettings::operator==(const UserDeviceSettings &other) const
{
    return m_itemNames == other.m_itemNames && m_pageItemsOrders == other.m_pageItemsOrders &&
            m_itemTariffs == other.m_itemTariffs && m_favorites == other.m_favorites;
}

} // namespace Devices
} // namespace Kelvora
