#pragma once

#include "devices/BaseObservable.h"
#include "devices/DeviceAddress.h"

#include <QString>

namespace Kelvora {
namespace Devices {

/*
 * One command of a basic air conditioner (a favourite command or the OFF command): an
 * address and a description. Inside a project its id is unique and differs from every
 * record id; EMPTY_ID marks a command that has none yet.
 */
class ThermoregulationCommandProperties : public BaseObservable
{
public:
    static constexpr int EMPTY_ID = -1;

    ThermoregulationCommandProperties();
    ThermoregulationCommandProperties(const DeviceAddress &address, const QString &description,
                                      int id = EMPTY_ID);
    ThermoregulationCommandProperties(const ThermoregulationCommandProperties &other) = default;
    ThermoregulationCommandProperties &operator=(const ThermoregulationCommandProperties &other);

    int id() const { return m_id; }
    void setId(int id) { m_id = id; }
    QString description() const { return m_description; }
    void setDescription(const QString &description);
    DeviceAddress address() const { return m_address; }
    void setAddress(const DeviceAddress &address);

    bool operator==(const ThermoregulationCommandProperties &other) const;
    bool operator!=(const ThermoregulationCommandProperties &other) const
    {
        return !(*this == other);
    }

private:
    DeviceAddress m_address;
    QString m_description;
    int m_id;
};

} // namespace Devices
} // namespace Kelvora
