/*
 * Builds, compares and prints bus addresses, and derives new ones from old ones. The clone
 * functions leave the original untouched and go through copyWith(), which copies the whole address
 * and then overwrites one member. Values are stored as given, with no range check at this level.
 */
#include "devices/DeviceAddress.h"

#include "devices/CopyWith_p.h"

#include <QStringList>

namespace Kelvora {
namespace Devices {

// PUL starts at 0 rather than at the empty marker, and the group list is empty.
DeviceAddress::DeviceAddress()
    : m_areaId(EMPTY_INT_VALUE)
    , m_pointId(EMPTY_INT_VALUE)
    , m_level(EMPTY_INT_VALUE)
    , m_interface(EMPTY_INT_VALUE)
    , m_pul(0)
{ }

DeviceAddress::DeviceAddress(int areaId, int pointId, int level, int interfaceId, int pul,
                             const QList<int> &groups)
    : m_areaId(areaId)
    , m_pointId(pointId)
    , m_level(level)
    , m_interface(interfaceId)
    , m_pul(pul)
    , m_groups(groups)
{ }

// Groups are compared as lists, so 1, 2 and 2, 1 count as different addresses.
// Configuration::sanitize() sorts them, which removes such differences.
bool DeviceAddress::operator==(const DeviceAddress &other) const
{
    return m_areaId == other.m_areaId && m_pointId == other.m_pointId && m_level == other.m_level &&
            m_interface == other.m_interface && m_pul == other.m_pul && m_groups == other.m_groups;
}

// The argument type picks the overload: an int replaces the PUL flag, a list replaces the groups.
DeviceAddress DeviceAddress::clone(int pul) const
{
    return copyWith(*this, &DeviceAddress::m_pul, pul);
}

DeviceAddress DeviceAddress::clone(const QList<int> &groups) const
{
    return copyWith(*this, &DeviceAddress::m_groups, groups);
}

DeviceAddress DeviceAddress::cloneWithPulAndGroups(int pul, const QList<int> &groups) const
{
    return clone(pul).clone(groups);
}

DeviceAddress DeviceAddress::cloneWithAreaId(int areaId) const
{
    return copyWith(*this, &DeviceAddress::m_areaId, areaId);
}

DeviceAddress DeviceAddress::cloneWithPointId(int pointId) const
{
    return copyWith(*this, &DeviceAddress::m_pointId, pointId);
}

DeviceAddress DeviceAddress::cloneWithLevel(int level) const
{
    return copyWith(*this, &DeviceAddress::m_level, level);
}

DeviceAddress DeviceAddress::cloneWithInterface(int interfaceId) const
{
    return copyWith(*this, &DeviceAddress::m_interface, interfaceId);
}

// PUL and groups are not looked at. The four fields must be all empty or all default: 1/1/3/1
// gives true, but 1 with three empty fields gives false.
bool DeviceAddress::isDefaultOrEmpty() const
{
    const bool allEmpty = m_areaId == EMPTY_INT_VALUE && m_pointId == EMPTY_INT_VALUE &&
            m_level == EMPTY_INT_VALUE && m_interface == EMPTY_INT_VALUE;
    const bool allDefault = m_areaId == DEFAULT_AREA_VALUE && m_pointId == DEFAULT_POINT_VALUE &&
            m_level == DEFAULT_LEVEL_VALUE && m_interface == DEFAULT_INTERFACE_VALUE;
    return allEmpty || allDefault;
}

QString DeviceAddress::toString() const
{
    // Only -1 turns into a dash; the other markers print as numbers, so a general address with the
    // remaining fields empty starts "-2/-/-/-".
    auto field = [](int value) {
        return value == EMPTY_INT_VALUE ? QStringLiteral("-") : QString::number(value);
    };
    QStringList groups;
    for (int group : m_groups)
        groups.append(QString::number(group));
    return field(m_areaId) % QLatin1Char('/') % field(m_pointId) % QLatin1Char('/') %
            field(m_level) % QLatin1Char('/') % field(m_interface) % QStringLiteral(" pul ") %
            QString::number(m_pul) % QStringLiteral(" groups [") % groups.join(QLatin1Char(',')) %
            QLatin1Char(']');
}

} // namespace Devices
} // namespace Kelvora
