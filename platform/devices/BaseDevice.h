#pragma once

#include "devices/BaseDeviceProperties.h"

#include <QString>

#include <memory>

namespace Kelvora {
namespace Devices {

/*
 * The run-time state of one device in the gadget, built from its record and its
 * gateway id. The device keeps a copy of the record, so a project reload that deletes
 * the old project never leaves a device pointing into it.
 *
 * The value operations describe the slider of the device's label: by default a device
 * has no value; the family classes override what they show.
 */
class BaseDevice
{
public:
    BaseDevice(const BaseDeviceProperties *properties, int serverId);
    BaseDevice(const BaseDeviceProperties &properties, int serverId);
    virtual ~BaseDevice();

    BaseDevice(const BaseDevice &) = delete;
    BaseDevice &operator=(const BaseDevice &) = delete;

    // The device takes part in status refreshes.
    virtual bool hasStatus() const;
    // The device can be asked for its status on demand.
    virtual bool supportsRefresh() const;
    // The device has a value to show on its label slider.
    virtual bool hasValueRange() const;
    // The value can be set from the slider.
    virtual bool supportsValue() const;
    virtual double value() const;
    virtual double minValue() const;
    virtual double maxValue() const;
    virtual double valueStep() const;
    // The text that names the device (or one of its sub-devices) on a favorite.
    virtual QString nameForSubDevice(int subDeviceId) const;
    // The device's own copy of its record; never null.
    virtual const BaseDeviceProperties *properties() const;
    // Precision of the value: a fraction such as 0.5 when set values are rounded to a
    // multiple of it; truncated toward zero it gives the decimals shown.
    virtual double valuePrecision() const;

    int id() const;
    // The custom name when one is set, else the record's description.
    QString name() const;
    QString customName() const { return m_customName; }
    void setCustomName(const QString &name);

    template<typename T> const T *propertiesAs() const
    {
        return dynamic_cast<const T *>(m_properties.get());
    }

    int m_serverId;
    bool m_isStatusKnown;
    QString m_customName;

protected:
    std::unique_ptr<BaseDeviceProperties> m_properties;
};

} // namespace Devices
} // namespace Kelvora
