#pragma once

#include <QObject>

namespace Kelvora {
namespace Utilities {
namespace Devices {

/*
 * Device codes shared by the driver, the gadget and the configurator. The numbers are
 * the codes that travel on the bus and are stored in project files: never renumber.
 * Every enumeration is registered with the meta-object so that its keys can be listed
 * in declaration order and printed in log lines.
 */
class DeviceEnums
{
    Q_GADGET

public:
    enum FancoilSetup {
        FancoilSetupAutomatic = 0,
        FancoilSetupLow = 1,
        FancoilSetupMedium = 2,
        FancoilSetupHigh = 3
    };
    Q_ENUM(FancoilSetup)

    enum AirConditionerMode {
        AirConditionerModeOff = 0,
        AirConditionerModeHeating = 1,
        AirConditionerModeCooling = 2,
        AirConditionerModeFan = 3,
        AirConditionerModeDry = 4,
        AirConditionerModeAutomatic = 5
    };
    Q_ENUM(AirConditionerMode)

    enum AirConditionerSpeed {
        AirConditionerSpeedAutomatic = 0,
        AirConditionerSpeedLow = 1,
        AirConditionerSpeedMedium = 2,
        AirConditionerSpeedHigh = 3,
        AirConditionerSpeedSilent = 4
    };
    Q_ENUM(AirConditionerSpeed)

    enum AirConditionerSwing {
        AirConditionerSwingOff = 0,
        AirConditionerSwingOn = 1
    };
    Q_ENUM(AirConditionerSwing)

    // Local knob offset of a zone: 1..3 are +1..+3, 11..13 are -1..-3.
    enum TemperatureOffset {
        TemperatureOffsetNone = 0,
        TemperatureOffsetPlus1 = 1,
        TemperatureOffsetPlus2 = 2,
        TemperatureOffsetPlus3 = 3,
        TemperatureOffsetMinus1 = 11,
        TemperatureOffsetMinus2 = 12,
        TemperatureOffsetMinus3 = 13
    };
    Q_ENUM(TemperatureOffset)

    enum ThermoregulationZoneStatus {
        ThermoregulationZoneStatusOff = 0,
        ThermoregulationZoneStatusAntifreeze = 1,
        ThermoregulationZoneStatusManual = 2,
        ThermoregulationZoneStatusAutomatic = 3
    };
    Q_ENUM(ThermoregulationZoneStatus)

    enum EnergyType {
        EnergyTypeNone = 0,
        EnergyTypeElectricity = 1,
        EnergyTypeGas = 2,
        EnergyTypeHeat = 3,
        EnergyTypeWater = 4
    };
    Q_ENUM(EnergyType)

    // How a tuner frequency is given.
    enum FrequencyType {
        FrequencyTypeNone = 0,
        FrequencyTypeFM = 1,
        FrequencyTypeAM = 2
    };
    Q_ENUM(FrequencyType)

    // Units in which an energy meter's readings are shown (the meter record's unit):
    // electricity in kilowatt-hours, the other families in cubic metres or one of the
    // volume units that cubic metres convert to.
    enum MeasurementUnit {
        MeasurementUnitKiloWattHour = 0,
        MeasurementUnitCubicMetre = 1,
        MeasurementUnitLitre = 2,
        MeasurementUnitDecalitre = 3,
        MeasurementUnitHectolitre = 4,
        MeasurementUnitCubicFoot = 5,
        MeasurementUnitCubicYard = 6,
        MeasurementUnitUSGallon = 7,
        MeasurementUnitUKGallon = 8
    };
    Q_ENUM(MeasurementUnit)

    // Currencies of the economic evaluation; listed in this order by the currency combo.
    enum Currency {
        CurrencyEuro = 0,
        CurrencyDollar = 1,
        CurrencyPound = 2,
        CurrencySwissFranc = 3,
        CurrencyYen = 4,
        CurrencyYuan = 5,
        CurrencyRuble = 6,
        CurrencyZloty = 7,
        CurrencyKoruna = 8,
        CurrencyForint = 9,
        CurrencyKrona = 10,
        CurrencyKrone = 11,
        CurrencyLira = 12,
        CurrencyRupee = 13,
        CurrencyReal = 14,
        CurrencyDirham = 15,
        CurrencyRand = 16
    };
    Q_ENUM(Currency)
};

} // namespace Devices
} // namespace Utilities
} // namespace Kelvora
