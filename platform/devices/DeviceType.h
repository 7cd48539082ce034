#pragma once

namespace Kelvora {
namespace Devices {

/*
 * Integer codes of the configuration model. They are stored in project files and
 * compared with plain numbers by the programs, so they are kept as ints with named
 * values; never renumber them.
 */

// Device type of a record.
using DeviceType = int;
enum DeviceTypeCode {
    DeviceTypeNone = 0,
    DeviceTypeScenario = 1002,
    DeviceTypeScenarioPlus = 1003,
    DeviceTypeDimmer100 = 2001,
    DeviceTypeDimmer10 = 2002,
    DeviceTypeActuator = 2003,
    DeviceTypeDimmer = 2006,
    DeviceTypeShutter = 3001,
    DeviceTypeShutterAdvanced = 3002,
    DeviceTypeAirConditionerBasic = 4001,
    DeviceTypeAirConditionerAdvanced = 4003,
    DeviceTypeEnergyElectricity = 7051,
    DeviceTypeEnergyWater = 7061,
    DeviceTypeEnergyGas = 7071,
    DeviceTypeEnergyHotWater = 7081,
    DeviceTypeEnergyHeatingCooling = 7091,
    DeviceTypeExternalProbe = 8001,
    DeviceTypeProbe = 8002,
    DeviceTypeZone99 = 8003,
    DeviceTypeZone4 = 8004,
    DeviceTypeScheduledScenario = 9002,
    DeviceTypeLoad = 18001,
    DeviceTypeLoadEvaluated = 18002,
    DeviceTypeLightSensor = 20001,
    DeviceTypePresenceSensor = 21001,
    DeviceTypePresenceLightSensor = 21002,
    DeviceTypeWebServer = 22001,
    DeviceTypeSoundSourceTuner = 23001,
    DeviceTypeSoundSourcePlayer = 23002,
    DeviceTypeAmplifier = 23003,
    DeviceTypeSoundSourceAuxiliary = 23004
};

// The configurator's grouping of records (one devices-tree node per group).
using DeviceGroup = int;
enum DeviceGroupCode {
    DeviceGroupNone = 0,
    DeviceGroupActuators = 1,
    DeviceGroupShutters = 2,
    DeviceGroupScenarios = 3,
    DeviceGroupThermoregulation = 4,
    DeviceGroupSensors = 5,
    DeviceGroupWebServers = 6,
    DeviceGroupSoundSources = 7,
    DeviceGroupAmplifiers = 8,
    DeviceGroupEnergy = 9,
    DeviceGroupLoads = 10
};

// The gadget's grouping of records (one page controller per family).
using DeviceFamily = int;
enum DeviceFamilyCode {
    DeviceFamilyNone = 0,
    DeviceFamilyLights = 1,
    DeviceFamilyScenarios = 2,
    DeviceFamilySensors = 4,
    DeviceFamilyShutters = 5,
    DeviceFamilyThermoregulation = 6,
    DeviceFamilyWebServers = 7,
    DeviceFamilySoundSources = 8,
    DeviceFamilyAmplifiers = 9,
    DeviceFamilyEnergy = 10,
    DeviceFamilyLoads = 11
};

// Address types 1 to 16 of the address verifier; 0 means that no rule applies.
using AddressType = int;
enum AddressTypeCode {
    AddressTypeNone = 0,
    AddressTypeLight = 1,
    AddressTypeScenario = 2,
    AddressTypeScenarioPlus = 3,
    AddressTypeCen = 4,
    AddressTypeCenPlus = 5,
    AddressTypeSensor = 6,
    AddressTypeExternalProbe = 7,
    AddressTypeProbe = 8,
    AddressTypeZone99 = 9,
    AddressTypeAirConditionerCommand = 10,
    AddressTypeAirConditionerAdvanced = 11,
    AddressTypeZone4 = 12,
    AddressTypeSoundSource = 13,
    AddressTypeSoundSourceMultichannel = 14,
    AddressTypeAmplifier = 15,
    AddressTypeAmplifierMultichannel = 16
};

// Sound system of a gateway.
using SoundSystemType = int;
enum SoundSystemTypeCode { SoundSystemTypeBasic = 0, SoundSystemTypeMultichannel = 1 };

} // namespace Devices
} // namespace Kelvora
