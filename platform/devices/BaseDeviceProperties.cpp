/*
 * Stores the fields common to all device records and reports edits to them. The setters for type,
 * description and address go through assign(), which notifies the observer only when the value
 * really differs. Validation combines the subclass's list of types with the address verifier.
 */
#include "devices/BaseDeviceProperties.h"

#include "devices/AddressVerification/AddressVerifier.h"

#include <typeinfo>

namespace Kelvora {
namespace Devices {

BaseDeviceProperties::BaseDeviceProperties(int id, DeviceType deviceType,
                                           const DeviceAddress &address, const QString &description)
    : m_id(id)
    , m_description(description)
    , m_deviceType(deviceType)
    , m_address(address)
    , m_idAllocator(nullptr)
{ }

// The id allocator is not copied, just as the base class drops the observer, so a copy stays
// outside the project until it is given both.
BaseDeviceProperties::BaseDeviceProperties(const BaseDeviceProperties &other)
    : BaseObservable(other)
    , m_id(other.m_id)
    , m_description(other.m_description)
    , m_deviceType(other.m_deviceType)
    , m_address(other.m_address)
    , m_idAllocator(nullptr)
{ }

// Copies the content, id included, without notifying; this object keeps its own observer and
// allocator.
BaseDeviceProperties &BaseDeviceProperties::operator=(const BaseDeviceProperties &other)
{
    BaseObservable::operator=(other);
    m_id = other.m_id;
    m_description = other.m_description;
    m_deviceType = other.m_deviceType;
    m_address = other.m_address;
    return *this;
}

BaseDeviceProperties::~BaseDeviceProperties() = default;

AddressType BaseDeviceProperties::addressType() const
{
    return AddressTypeNone;
}

void BaseDeviceProperties::setDeviceType(DeviceType deviceType)
{
    assign(m_deviceType, deviceType);
}

bool BaseDeviceProperties::isValid() const
{
    if (!getAllowedTypes().contains(m_deviceType))
        return false;
    // addressType() is virtual, so the address is checked by the rules of the actual family.
    return AddressVerification::AddressVerifier::isValid(m_address, addressType());
}

bool BaseDeviceProperties::equals(const BaseDeviceProperties &other) const
{
    // typeid compares the run-time classes, so records of two different subclasses are unequal
    // even when all these fields match.
    return typeid(*this) == typeid(other) && m_id == other.m_id &&
            m_description == other.m_description && m_deviceType == other.m_deviceType &&
            m_address == other.m_address;
}

void BaseDeviceProperties::setDescription(const QString &description)
{
    assign(m_description, description);
}

void BaseDeviceProperties::setAddress(const DeviceAddress &address)
{
    assign(m_address, address);
}

// Written directly instead of through assign(), so giving an id reports no change.
void BaseDeviceProperties::setId(int id)
{
    m_id = id;
}

void BaseDeviceProperties::setIdAllocator(IdAllocator *allocator)
{
    m_idAllocator = allocator;
}

void BaseDeviceProperties::notifyPropertyChange()
{
    notifyChange(ChangeArgs(ChangeArgs::ChangeProperty, m_id));
}

} // namespace Devices
} // namespace Kelvora
