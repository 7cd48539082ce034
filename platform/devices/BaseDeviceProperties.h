#pragma once

#include "devices/BaseObservable.h"
#include "devices/DeviceAddress.h"
#include "devices/DeviceType.h"

#include <QList>
#include <QString>

namespace Kelvora {
namespace Devices {

class IdAllocator;

/*
 * The record of one device of a project: id, description, device type and bus
 * address, plus what each family adds. The public members are read directly by the
 * programs; every change goes through a setter, which reports it to the observer (the
 * project that owns the record).
 *
 * Records are copyable; a copy has no observer and belongs to no project.
 */
class BaseDeviceProperties : public BaseObservable
{
public:
    using DeviceType = Kelvora::Devices::DeviceType;
    using DeviceGroup = Kelvora::Devices::DeviceGroup;
    using DeviceFamily = Kelvora::Devices::DeviceFamily;

    BaseDeviceProperties(int id, DeviceType deviceType, const DeviceAddress &address,
                         const QString &description);
    BaseDeviceProperties(const BaseDeviceProperties &other);
    ~BaseDeviceProperties() override;

    // A full copy of the record, of its own class.
    virtual BaseDeviceProperties *clone() const = 0;
    virtual DeviceFamily deviceFamily() const = 0;
    virtual DeviceGroup deviceGroup() const = 0;
    // The address type the verifier checks the address with; 0 for none.
    virtual AddressType addressType() const;
    // Device types the record may take, in the order the type editor lists them.
    virtual QList<DeviceType> getAllowedTypes() const = 0;
    // Changes the type; subclasses adjust what depends on it.
    virtual void setDeviceType(DeviceType deviceType);
    // The type is one of the allowed ones and the address passes the verifier.
    virtual bool isValid() const;
    // Same class and same content, the id included.
    virtual bool equals(const BaseDeviceProperties &other) const;

    int id() const { return m_id; }
    QString description() const { return m_description; }
    DeviceType deviceType() const { return m_deviceType; }
    DeviceAddress address() const { return m_address; }

    void setDescription(const QString &description);
    void setAddress(const DeviceAddress &address);

    // The project gives the id and its allocator when it takes the record.
    virtual void setId(int id);
    virtual void setIdAllocator(IdAllocator *allocator);
    IdAllocator *idAllocator() const { return m_idAllocator; }

    int m_id;
    QString m_description;
    DeviceType m_deviceType;
    DeviceAddress m_address;

protected:
    BaseDeviceProperties &operator=(const BaseDeviceProperties &other);
    void notifyPropertyChange();

    template<typename T> void assign(T &member, const T &value)
    {
        if (member == value)
            return;
        member = value;
        notifyPropertyChange();
    }

private:
    IdAllocator *m_idAllocator;
};

} // namespace Devices
} // namespace Kelvora
