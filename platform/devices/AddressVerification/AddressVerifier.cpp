#include "devices/AddressVerification/AddressVerifier.h"

#include <cstdlib>

namespace Kelvora {
namespace Devices {
namespace AddressVerification {

namespace {

void appendRange(QList<int> &values, int first, int last)
{
    for (int v = first; v <= last; ++v)
        values.append(v);
}

// Point-to-point points: area 0 has no point 0 (that would be the area address "00").
void appendLightPoints(QList<int> &values, int areaId)
{
    if (areaId == DeviceAddress::ADDRESS_GEN)
        return;
    if (areaId == DeviceAddress::ADDRESS_AMB) {
        appendRange(values, 0, 10);
        return;
    }
    if (areaId == DeviceAddress::ADDRESS_GR) {
        appendRange(values, DeviceAddress::MIN_GROUP, DeviceAddress::MAX_GROUP);
        return;
    }
    if (areaId < 0 || areaId > 10)
        return;
    appendRange(values, areaId == 0 ? 1 : 0, 15);
}

void appendZonePoints(QList<int> &values, int areaId)
{
    if (areaId < 0 || areaId > 9)
        return;
    appendRange(values, areaId == 0 ? 1 : 0, 9);
}

void appendBusLevels(QList<int> &values)
{
    values.append(DeviceAddress::LEVEL_PRIVATE_RISER);
    values.append(DeviceAddress::LEVEL_LOCAL_BUS);
}

// The allowed value nearest to value (the first of equals); value itself when allowed.
int nearest(const QList<int> &values, int value)
{
    if (values.isEmpty() || values.contains(value))
        return value;
    int best = values.first();
    for (int candidate : values) {
        if (std::abs(static_cast<long long>(candidate) - value)
            < std::abs(static_cast<long long>(best) - value))
            best = candidate;
    }
    return best;
}

} // namespace

bool AddressVerifier::isKnownType(AddressType type)
{
    return type >= AddressTypeLight && type <= AddressTypeAmplifierMultichannel;
}

void AddressVerifier::areaIdValues(AddressType type, QList<int> &values)
{
    switch (type) {
    case AddressTypeLight:
        values.append(DeviceAddress::ADDRESS_GEN);
        values.append(DeviceAddress::ADDRESS_AMB);
        values.append(DeviceAddress::ADDRESS_GR);
        appendRange(values, 0, 10);
        break;
    case AddressTypeScenario:
    case AddressTypeCen:
    case AddressTypeSensor:
    case AddressTypeAirConditionerAdvanced:
        appendRange(values, 0, 10);
        break;
    case AddressTypeScenarioPlus:
    case AddressTypeAirConditionerCommand:
        appendRange(values, 0, 255);
        break;
    case AddressTypeCenPlus:
        appendRange(values, 0, 2047);
        break;
    case AddressTypeExternalProbe:
        appendRange(values, 1, 9);
        break;
    case AddressTypeProbe:
    case AddressTypeZone99:
    case AddressTypeZone4:
        appendRange(values, 0, 9);
        break;
    case AddressTypeSoundSource:
        appendRange(values, 1, 4);
        break;
    case AddressTypeSoundSourceMultichannel:
        appendRange(values, 1, 8);
        break;
    case AddressTypeAmplifier:
    case AddressTypeAmplifierMultichannel:
        values.append(DeviceAddress::ADDRESS_GEN);
        values.append(DeviceAddress::ADDRESS_AMB);
        appendRange(values, 0, 9);
        break;
    default:
        break;
    }
}

void AddressVerifier::pointIdValues(AddressType type, QList<int> &values, int areaId)
{
    switch (type) {
    case AddressTypeLight:
        appendLightPoints(values, areaId);
        break;
    case AddressTypeScenario:
    case AddressTypeCen:
    case AddressTypeSensor:
    case AddressTypeAirConditionerAdvanced:
        if (areaId >= 0)
            appendLightPoints(values, areaId);
        break;
    case AddressTypeProbe:
    case AddressTypeZone99:
    case AddressTypeZone4:
        appendZonePoints(values, areaId);
        break;
    case AddressTypeAmplifier:
    case AddressTypeAmplifierMultichannel:
        if (areaId == DeviceAddress::ADDRESS_GEN)
            break;
        if (areaId == DeviceAddress::ADDRESS_AMB || (areaId >= 0 && areaId <= 9))
            appendRange(values, 0, 9);
        break;
    default:
        break;
    }
}

void AddressVerifier::levelValues(AddressType type, QList<int> &values, int areaId)
{
    switch (type) {
    case AddressTypeLight:
        appendBusLevels(values);
        break;
    case AddressTypeScenario:
    case AddressTypeCen:
    case AddressTypeSensor:
    case AddressTypeAirConditionerAdvanced:
        if (areaId >= 0)
            appendBusLevels(values);
        break;
    default:
        break;
    }
}

void AddressVerifier::interfaceValues(AddressType type, QList<int> &values)
{
    switch (type) {
    case AddressTypeLight:
    case AddressTypeScenario:
    case AddressTypeCen:
    case AddressTypeSensor:
    case AddressTypeAirConditionerAdvanced:
        appendRange(values, 1, 15);
        break;
    case AddressTypeZone99:
        appendRange(values, 1, 9);
        break;
    case AddressTypeZone4:
        appendRange(values, 1, 4);
        break;
    default:
        break;
    }
}

DeviceAddress AddressVerifier::validate(const DeviceAddress &address, AddressType type)
{
    if (!isKnownType(type))
        return address;
    DeviceAddress result(address);
    QList<int> values;
    areaIdValues(type, values);
    result.m_areaId = nearest(values, result.m_areaId);

    values.clear();
    pointIdValues(type, values, result.m_areaId);
    if (!values.isEmpty())
        result.m_pointId = nearest(values, result.m_pointId);
    else if (result.m_areaId == DeviceAddress::ADDRESS_GEN)
        result.m_pointId = DeviceAddress::EMPTY_INT_VALUE;

    QList<int> levels;
    levelValues(type, levels, result.m_areaId);
    if (!levels.isEmpty())
        result.m_level = nearest(levels, result.m_level);

    values.clear();
    interfaceValues(type, values);
    if (!values.isEmpty()) {
        // Only the local bus needs an interface; on the private riser an empty one stays.
        const bool privateRiser = !levels.isEmpty()
                && result.m_level == DeviceAddress::LEVEL_PRIVATE_RISER;
        if (!(privateRiser && result.m_interface == DeviceAddress::EMPTY_INT_VALUE))
            result.m_interface = nearest(values, result.m_interface);
    }
    return result;
}

bool AddressVerifier::isValid(const DeviceAddress &address, AddressType type)
{
    if (!isKnownType(type))
        return true;
    QList<int> values;
    areaIdValues(type, values);
    if (!values.contains(address.m_areaId))
        return false;

    values.clear();
    pointIdValues(type, values, address.m_areaId);
    if (!values.isEmpty() && !values.contains(address.m_pointId))
        return false;

    QList<int> levels;
    levelValues(type, levels, address.m_areaId);
    if (!levels.isEmpty() && !levels.contains(address.m_level))
        return false;

    values.clear();
    interfaceValues(type, values);
    if (!values.isEmpty() && !values.contains(address.m_interface)) {
        // An empty interface is fine where the level says it is not needed.
        const bool needsInterface = levels.isEmpty()
                || address.m_level == DeviceAddress::LEVEL_LOCAL_BUS;
        if (needsInterface || address.m_interface != DeviceAddress::EMPTY_INT_VALUE)
            return false;
    }
    for (int group : address.m_groups) {
        if (group < DeviceAddress::MIN_GROUP || group > DeviceAddress::MAX_GROUP)
            return false;
    }
    return true;
}

} // namespace AddressVerification
} // namespace Devices
} // namespace Kelvora
