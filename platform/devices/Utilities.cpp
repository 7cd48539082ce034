/*
 * Turns the numeric parts of a device address into text, with the empty marker becoming an empty
 * string, and defines which device ids count as empty.
 */
#include "devices/Utilities.h"

#include "devices/DeviceAddress.h"

namespace Kelvora {
namespace Devices {

int Utilities::emtpyDeviceId()
{
    return -1;
}

// Zero and every negative id count as empty, not just the -1 of emtpyDeviceId().
bool Utilities::isEmptyDeviceId(int id)
{
    return id <= 0;
}

QString Utilities::areaIdToString(int areaId)
{
    switch (areaId) {
    case DeviceAddress::ADDRESS_GEN:
        return QStringLiteral("GEN");
    case DeviceAddress::ADDRESS_AMB:
        return QStringLiteral("AMB");
    case DeviceAddress::ADDRESS_GR:
        return QStringLiteral("GR");
    case DeviceAddress::EMPTY_INT_VALUE:
        return QString();
    // Ordinary areas print as plain decimal numbers without padding, so 5 gives "5".
    default:
        return QString::number(areaId);
    }
}

QString Utilities::pointIdToString(int pointId)
{
    return pointId == DeviceAddress::EMPTY_INT_VALUE ? QString() : QString::number(pointId);
}

QString Utilities::levelToString(int level)
{
    return level == DeviceAddress::EMPTY_INT_VALUE ? QString() : QString::number(level);
}

QString Utilities::interfaceToString(int interfaceId)
{
    return interfaceId == DeviceAddress::EMPTY_INT_VALUE ? QString() : QString::number(interfaceId);
}

} // namespace Devices
} // namespace Kelvora
