/*
 * Decides which area, point, level and interface values an address of a given type may hold. The
 * rules live in intervals() alone; the listing methods, validate() and isValid() all read them
 * there, so a change to a range reaches the three uses together. The area is settled first because
 * the point and level ranges depend on it. An empty interval list means that the field has no
 * range to obey, not that each value is wrong.
 */
#include "devices/AddressVerification/AddressVerifier.h"

#include <QVarLengthArray>

#include <cstdlib>

namespace Kelvora {
namespace Devices {
namespace AddressVerification {

namespace {

// Allowed values of one field as a few closed intervals, in listing order.
struct Interval
{
    int first;
    int last;
};
using Intervals = QVarLengthArray<Interval, 4>;

enum Field { FieldArea, FieldPoint, FieldLevel, FieldInterface };

// The point range follows from the area: area 0 gives 1 to 15, area 3 gives 0 to 15. The general
// address and areas outside the known ones add nothing.
void lightPoints(Intervals &out, int areaId)
{
    if (areaId == DeviceAddress::ADDRESS_GEN)
        return;
    if (areaId == DeviceAddress::ADDRESS_AMB) {
        out.append({0, 10});
        return;
    }
    if (areaId == DeviceAddress::ADDRESS_GR) {
        out.append({DeviceAddress::MIN_GROUP, DeviceAddress::MAX_GROUP});
        return;
    }
    // Area 0 has no point 0: that would be the area address "00".
    if (areaId >= 0 && areaId <= 10)
        out.append({areaId == 0 ? 1 : 0, 15});
}

void zonePoints(Intervals &out, int areaId)
{
    // Area 0 gives points 1 to 9 and area 4 gives 0 to 9; other areas leave the list empty.
    if (areaId >= 0 && areaId <= 9)
        out.append({areaId == 0 ? 1 : 0, 9});
}

void busLevels(Intervals &out)
{
    // A closed interval, so it relies on the riser constant not being greater than the local bus
    // one.
    out.append({DeviceAddress::LEVEL_PRIVATE_RISER, DeviceAddress::LEVEL_LOCAL_BUS});
}

// Only the point and level branches read areaId; callers asking for areas or interfaces pass
// whatever is at hand.
Intervals intervals(AddressType type, Field field, int areaId)
{
    Intervals out;
    switch (type) {
    case AddressTypeLight:
        if (field == FieldArea) {
            // The markers precede the numbered areas, and areaIdValues() hands them out in this
            // order.
            out.append({DeviceAddress::ADDRESS_GEN, DeviceAddress::ADDRESS_GEN});
            out.append({DeviceAddress::ADDRESS_AMB, DeviceAddress::ADDRESS_AMB});
            out.append({DeviceAddress::ADDRESS_GR, DeviceAddress::ADDRESS_GR});
            out.append({0, 10});
        } else if (field == FieldPoint) {
            lightPoints(out, areaId);
        } else if (field == FieldLevel) {
            busLevels(out);
        } else {
            out.append({1, 15});
        }
        break;
    case AddressTypeScenario:
    case AddressTypeCen:
    case AddressTypeSensor:
    case AddressTypeAirConditionerAdvanced:
        // No marker areas here, unlike lights. The areaId tests keep a negative area from yielding
        // points or levels.
        if (field == FieldArea)
            out.append({0, 10});
        else if (field == FieldPoint && areaId >= 0)
            lightPoints(out, areaId);
        else if (field == FieldLevel && areaId >= 0)
            busLevels(out);
        else if (field == FieldInterface)
            out.append({1, 15});
        break;
    case AddressTypeScenarioPlus:
    case AddressTypeAirConditionerCommand:
        // The area field carries the whole number; the other fields get no interval.
        if (field == FieldArea)
            out.append({0, 255});
        break;
    case AddressTypeCenPlus:
        if (field == FieldArea)
            out.append({0, 2047});
        break;
    case AddressTypeExternalProbe:
        if (field == FieldArea)
            out.append({1, 9});
        break;
    case AddressTypeProbe:
    case AddressTypeZone99:
    case AddressTypeZone4:
        // These three share areas and points and differ in the interface: up to 9 for
        // AddressTypeZone99, up to 4 for AddressTypeZone4, no range for AddressTypeProbe.
        if (field == FieldArea)
            out.append({0, 9});
        else if (field == FieldPoint)
            zonePoints(out, areaId);
        else if (field == FieldInterface && type == AddressTypeZone99)
            out.append({1, 9});
        else if (field == FieldInterface && type == AddressTypeZone4)
            out.append({1, 4});
        break;
    case AddressTypeSoundSource:
        if (field == FieldArea)
            out.append({1, 4});
        break;
    case AddressTypeSoundSourceMultichannel:
        if (field == FieldArea)
            out.append({1, 8});
        break;
    case AddressTypeAmplifier:
    case AddressTypeAmplifierMultichannel:
        if (field == FieldArea) {
            out.append({DeviceAddress::ADDRESS_GEN, DeviceAddress::ADDRESS_GEN});
            out.append({DeviceAddress::ADDRESS_AMB, DeviceAddress::ADDRESS_AMB});
            out.append({0, 9});
        } else if (field == FieldPoint && areaId != DeviceAddress::ADDRESS_GEN &&
                   (areaId == DeviceAddress::ADDRESS_AMB || (areaId >= 0 && areaId <= 9))) {
            // Point 0 is allowed even in area 0, unlike in lightPoints() and zonePoints().
            out.append({0, 9});
        }
        break;
    default:
        break;
    }
    return out;
}

bool contains(const Intervals &allowed, int value)
{
    for (const Interval &interval : allowed) {
        if (value >= interval.first && value <= interval.last)
            return true;
    }
    return false;
}

void appendAll(const Intervals &allowed, QList<int> &values)
{
    for (const Interval &interval : allowed) {
        for (int v = interval.first; v <= interval.last; ++v)
            values.append(v);
    }
}

// The allowed value nearest to value (the first of equals); value itself when allowed.
// An empty field takes the first real value (markers aside).
int nearest(const Intervals &allowed, int value)
{
    if (allowed.isEmpty() || contains(allowed, value))
        return value;
    // When no interval starts at zero or above, the search by distance below decides instead.
    if (value == DeviceAddress::EMPTY_INT_VALUE) {
        for (const Interval &interval : allowed) {
            if (interval.first >= 0)
                return interval.first;
        }
    }
    // The distance is taken in long long because subtracting two far apart ints could overflow; -1
    // means no candidate yet.
    long long bestDistance = -1;
    int best = value;
    for (const Interval &interval : allowed) {
        // The value lies outside every interval here, so the closest member is one of the ends:
        // with 1 to 4, a 6 becomes 4 and a 0 becomes 1.
        const int candidate = value < interval.first ? interval.first : interval.last;
        const long long distance = std::llabs(static_cast<long long>(candidate) - value);
        if (bestDistance < 0 || distance < bestDistance) {
            bestDistance = distance;
            best = candidate;
        }
    }
    return best;
}

} // namespace

bool AddressVerifier::isKnownType(AddressType type)
{
    // Relies on the enum order: a type added outside these two ends is passed through unchecked by
    // validate() and isValid().
    return type >= AddressTypeLight && type <= AddressTypeAmplifierMultichannel;
}

void AddressVerifier::areaIdValues(AddressType type, QList<int> &values)
{
    // Values are appended, so whatever the caller's list already holds stays in front.
    appendAll(intervals(type, FieldArea, 0), values);
}

void AddressVerifier::pointIdValues(AddressType type, QList<int> &values, int areaId)
{
    appendAll(intervals(type, FieldPoint, areaId), values);
}

void AddressVerifier::levelValues(AddressType type, QList<int> &values, int areaId)
{
    appendAll(intervals(type, FieldLevel, areaId), values);
}

void AddressVerifier::interfaceValues(AddressType type, QList<int> &values)
{
    appendAll(intervals(type, FieldInterface, 0), values);
}

DeviceAddress AddressVerifier::validate(const DeviceAddress &address, AddressType type)
{
    if (!isKnownType(type))
        return address;
    DeviceAddress result(address);
    // The area must be corrected before the rest, as the ranges below are looked up with the
    // corrected one. For AddressTypeZone4, area 12, point 15, interface 7 become 9, 9 and 4.
    result.m_areaId = nearest(intervals(type, FieldArea, 0), result.m_areaId);

    const Intervals points = intervals(type, FieldPoint, result.m_areaId);
    // Without a point range the point is kept, except for the general address, which must have
    // none.
    if (!points.isEmpty())
        result.m_pointId = nearest(points, result.m_pointId);
    else if (result.m_areaId == DeviceAddress::ADDRESS_GEN)
        result.m_pointId = DeviceAddress::EMPTY_INT_VALUE;

    const Intervals levels = intervals(type, FieldLevel, result.m_areaId);
    if (!levels.isEmpty())
        result.m_level = nearest(levels, result.m_level);

    const Intervals interfaces = intervals(type, FieldInterface, result.m_areaId);
    if (!interfaces.isEmpty()) {
        // Only the local bus needs an interface; on the private riser an empty one stays.
        const bool privateRiser =
                !levels.isEmpty() && result.m_level == DeviceAddress::LEVEL_PRIVATE_RISER;
        // The level tested is the corrected one, so this has to follow the level step. Types
        // without levels, such as AddressTypeZone4, get an empty interface filled with 1.
        if (!(privateRiser && result.m_interface == DeviceAddress::EMPTY_INT_VALUE))
            result.m_interface = nearest(interfaces, result.m_interface);
    }
    // The groups are copied as they came; isValid() is what checks them.
    return result;
}

bool AddressVerifier::isValid(const DeviceAddress &address, AddressType type)
{
    if (!isKnownType(type))
        return true;
    // The area is checked first, so the lookups below only see an area that the type allows.
    if (!contains(intervals(type, FieldArea, 0), address.m_areaId))
        return false;
    const Intervals points = intervals(type, FieldPoint, address.m_areaId);
    if (!points.isEmpty() && !contains(points, address.m_pointId))
        return false;
    // Applies to every known type that accepts the general area: a point there would contradict
    // addressing everything.
    if (address.m_areaId == DeviceAddress::ADDRESS_GEN &&
        address.m_pointId != DeviceAddress::EMPTY_INT_VALUE)
        return false;
    const Intervals levels = intervals(type, FieldLevel, address.m_areaId);
    if (!levels.isEmpty() && !contains(levels, address.m_level))
        return false;
    const Intervals interfaces = intervals(type, FieldInterface, address.m_areaId);
    if (!interfaces.isEmpty() && !contains(interfaces, address.m_interface)) {
        // An empty interface is fine where the level says it is not needed.
        const bool needsInterface =
                levels.isEmpty() || address.m_level == DeviceAddress::LEVEL_LOCAL_BUS;
        // A filled interface must be in range whatever the level: a light on the private riser
        // passes with an empty interface or 5, but not with 16.
        if (needsInterface || address.m_interface != DeviceAddress::EMPTY_INT_VALUE)
            return false;
    }
    // An address without groups passes; otherwise one group out of range rejects the whole
    // address.
    for (int group : address.m_groups) {
        if (group < DeviceAddress::MIN_GROUP || group > DeviceAddress::MAX_GROUP)
            return false;
    }
    return true;
}

} // namespace AddressVerification
} // namespace Devices
} // namespace Kelvora
