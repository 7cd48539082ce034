#pragma once

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>

namespace Kelvora {
namespace Devices {

/*
 * The user's settings of the devices of one project: custom names, the order of the
 * icons of each page (key 0 is the home page), user tariffs and the favorite windows.
 *
 * Names, orders and tariffs are keyed by (id, sub id). INVALID_SUB_ID (-1) stands for
 * "no sub-device", the value that Kelvora::Utilities::ItemKey::INVALID_SUB_ID must have
 * as well; any other sub id is stored as given.
 */
class UserDeviceSettings
{
public:
    static constexpr int INVALID_SUB_ID = -1;
    // itemTariff() of an item without a user tariff.
    static const double NO_TARIFF;

    // One saved favorite window.
    class Favorite
    {
    public:
        Favorite();
        Favorite(int deviceId, int subDeviceId, int pageType, int x, int y, double scale,
                 bool onTop, double extra);

        int deviceId() const { return m_deviceId; }
        int subDeviceId() const { return m_subDeviceId; }
        int pageType() const { return m_pageType; }
        int x() const { return m_x; }
        int y() const { return m_y; }
        double scale() const { return m_scale; }
        bool onTop() const { return m_onTop; }
        bool isOnTop() const { return m_onTop; }
        // A value of the page's own; the data-window pages keep their window's scale here.
        double extra() const { return m_extra; }

        bool operator==(const Favorite &other) const;
        bool operator!=(const Favorite &other) const { return !(*this == other); }

    private:
        int m_deviceId;
        int m_subDeviceId;
        int m_pageType;
        int m_x;
        int m_y;
        double m_scale;
        bool m_onTop;
        double m_extra;
    };

    using Key = QPair<int, int>;

    UserDeviceSettings();

    // Empties names, orders, tariffs and favorites.
    void clear();
    bool isEmpty() const;

    QString itemName(int deviceId, int subId = INVALID_SUB_ID) const;
    // An empty name removes the entry.
    void setItemName(int deviceId, const QString &name, int subId = INVALID_SUB_ID);

    QList<int> pageItemsOrder(int pageKey, int subId = INVALID_SUB_ID) const;
    // An empty order removes the entry.
    void setPageItemsOrder(int pageKey, const QList<int> &order, int subId = INVALID_SUB_ID);

    double itemTariff(int deviceId, int subId = INVALID_SUB_ID) const;
    bool hasItemTariff(int deviceId, int subId = INVALID_SUB_ID) const;
    void setItemTariff(int deviceId, double tariff, int subId = INVALID_SUB_ID);
    void removeItemTariff(int deviceId, int subId = INVALID_SUB_ID);

    void addFavorite(const Favorite &favorite);
    QList<Favorite> favorites() const { return m_favorites; }
    void clearFavorites() { m_favorites.clear(); }

    // Everything, for the serialiser and for comparisons.
    QHash<Key, QString> itemNames() const { return m_itemNames; }
    QHash<Key, QList<int>> pageItemsOrders() const { return m_pageItemsOrders; }
    QHash<Key, double> itemTariffs() const { return m_itemTariffs; }

    bool operator==(const UserDeviceSettings &other) const;
    bool operator!=(const UserDeviceSettings &other) const { return !(*this == other); }

private:
    QHash<Key, QString> m_itemNames;
    QHash<Key, QList<int>> m_pageItemsOrders;
    QHash<Key, double> m_itemTariffs;
    QList<Favorite> m_favorites;
};

} // namespace Devices
} // namespace Kelvora
