#pragma once

#include "devices/DeviceAddress.h"
#include "devices/DeviceType.h"

#include <QList>

namespace Kelvora {
namespace Devices {
namespace AddressVerification {

/*
 * The values each field of a bus address may take, per address type (1 to 16), and the
 * correction of an address to them. A field that an address type does not use has an
 * empty list; the verifier leaves such fields alone. The rules are listed in
 * docs/validation.md.
 */
class AddressVerifier
{
public:
    // The address with each used field pulled to the nearest allowed value (the area
    // first, then the fields that depend on it); PUL and groups are kept. An unknown
    // address type gives the address unchanged.
    static DeviceAddress validate(const DeviceAddress &address, AddressType type);
    // Every used field holds an allowed value.
    static bool isValid(const DeviceAddress &address, AddressType type);

    // Append the allowed values, in the order an editor lists them.
    static void areaIdValues(AddressType type, QList<int> &values);
    static void pointIdValues(AddressType type, QList<int> &values, int areaId);
    static void levelValues(AddressType type, QList<int> &values, int areaId);
    static void interfaceValues(AddressType type, QList<int> &values);

    static bool isKnownType(AddressType type);
};

} // namespace AddressVerification
} // namespace Devices
} // namespace Kelvora
