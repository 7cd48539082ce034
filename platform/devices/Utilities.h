#pragma once

#include <QString>

namespace Kelvora {
namespace Devices {

// Small helpers of the device model: the id of a record outside a project, and the
// texts of address fields.
class Utilities
{
public:
    // The id of a record that belongs to no project yet (-1); a project replaces it.
    static int emtpyDeviceId();
    static bool isEmptyDeviceId(int id);

    // "GEN", "AMB", "GR" for the area markers, "" for an empty field, else the number.
    static QString areaIdToString(int areaId);
    // "" for an empty field, else the number.
    static QString pointIdToString(int pointId);
    static QString levelToString(int level);
    static QString interfaceToString(int interfaceId);
};

} // namespace Devices
} // namespace Kelvora
