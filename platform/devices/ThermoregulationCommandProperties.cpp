/*
 * Implements the value behaviour of a command: assigning, editing and comparing its address,
 * description and id. Changes are announced through the base class after the fields are updated,
 * so whoever reacts reads the new state.
 */
#include "devices/ThermoregulationCommandProperties.h"

namespace Kelvora {
namespace Devices {

ThermoregulationCommandProperties::ThermoregulationCommandProperties() : m_id(EMPTY_ID) { }

ThermoregulationCommandProperties::ThermoregulationCommandProperties(const DeviceAddress &address,
                                                                     const QString &description,
                                                                     int id)
    : m_address(address), m_description(description), m_id(id)
{ }

ThermoregulationCommandProperties &
ThermoregulationCommandProperties::operator=(const ThermoregulationCommandProperties &other)
{
    BaseObservable::operator=(other);
    // Must be worked out before the fields are overwritten; afterwards both sides would be equal
    // and no change would be announced.
    const bool changed = *this != other;
    m_address = other.m_address;
    m_description = other.m_description;
    m_id = other.m_id;
    // Sent once for the whole assignment, and with the new id, because m_id has already been
    // replaced.
    if (changed)
        notifyChange(ChangeArgs(ChangeArgs::ChangeProperty, m_id));
    return *this;
}

void ThermoregulationCommandProperties::setDescription(const QString &description)
{
    // Setting the same text again stays silent, which avoids needless notifications.
    if (m_description == description)
        return;
    m_description = description;
    notifyChange(ChangeArgs(ChangeArgs::ChangeProperty, m_id));
}

void ThermoregulationCommandProperties::setAddress(const DeviceAddress &address)
{
    if (m_address == address)
        return;
    m_address = address;
    notifyChange(ChangeArgs(ChangeArgs::ChangeProperty, m_id));
}

// Compares the command's own three fields; the base class's state plays no part.
bool ThermoregulationCommandProperties::operator==(
        const ThermoregulationCommandProperties &other) const
{
    return m_id == other.m_id && m_description == other.m_description &&
            m_address == other.m_address;
}

} // namespace Devices
} // namespace Kelvora
