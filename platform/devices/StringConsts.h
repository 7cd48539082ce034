#pragma once

#include "devices/DeviceType.h"
#include "utilities/Devices/DeviceEnums.h"

#include <QString>

namespace Kelvora {
namespace Devices {

// Translated texts of device types, measurement units, currencies and energy families.
class StringConsts
{
public:
    static QString getDeviceTypeString(DeviceType deviceType);
    // DeviceEnums::MeasurementUnit of a meter record.
    static QString getMeasurementUnitString(int unit);
    // The unit of a meter's instant reading, a text of its own: a meter counted in kWh
    // reads its power in kW; a volume meter reads its flow in its volume unit.
    static QString getInstantUnitString(int unit);
    // EnergyDeviceProperties::energyDeviceType(): consumption or production.
    static QString getEnergyTypeString(int energyDeviceType);
    static QString getCurrencyString(Kelvora::Utilities::Devices::DeviceEnums::Currency currency);
    static QString getCurrencyString(int currency);
    // The family of an energy meter type ("Electricity", "Water", ...).
    static QString getEnergyFamilyString(DeviceType deviceType);
};

} // namespace Devices
} // namespace Kelvora
