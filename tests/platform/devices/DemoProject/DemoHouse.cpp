/*
 * Builds a fixed two-gateway house as a Configuration in memory, from constants alone. Each
 * gateway is added first, and the int its addDevice returns is what later calls pass to attach a
 * device to it. The helpers that add a device create one kind of record, turn its UTF-8 name into
 * a QString and hand the record over; those whose callers still have settings to make also return
 * its pointer. clearChanges runs once everything is in place. tst_DemoProject compares the
 * serialized result byte for byte with a stored file, so a change that shows in that output calls
 * for a new file.
 */
#include "DemoHouse.h"

#include "devices/ActuatorDeviceProperties.h"
#include "devices/AmplifierDeviceProperties.h"
#include "devices/EnergyDeviceProperties.h"
#include "devices/LoadDeviceProperties.h"
#include "devices/ScenarioDeviceProperties.h"
#include "devices/SensorDeviceProperties.h"
#include "devices/ShutterDeviceProperties.h"
#include "devices/SoundSourceDeviceProperties.h"
#include "devices/ThermoregulationDeviceProperties.h"

using namespace Kelvora::Devices;
using Enums = Kelvora::Utilities::Devices::DeviceEnums;

namespace DemoHouse {

namespace {

// Fills the address slots that a device does not use; number() needs it three times.
const int E = DeviceAddress::EMPTY_INT_VALUE;
// The level of the addresses made by point(). Devices on a local bus spell out their level and
// interface instead.
const int RISER = DeviceAddress::LEVEL_PRIVATE_RISER;

// Builds a riser address with an empty interface and a pul of 0: point(1, 3) is area 1, point 3.
DeviceAddress point(int area, int pointId)
{
    return DeviceAddress(area, pointId, RISER, E, 0);
}

// Puts one plain number into the area slot and leaves point, level and interface empty, so
// number(12) is area 12 and nothing else. For meters, loads and sound sources the argument is a
// running number, not a room.
DeviceAddress number(int area)
{
    return DeviceAddress(area, E, E, E, 0);
}

// Hands a new actuator record to the gateway's device list. Nothing here deletes the record once
// addDevice has received the pointer.
void light(Configuration &c, int gateway, int type, const DeviceAddress &address, const char *name)
{
    c.addDevice(gateway, new ActuatorDeviceProperties(-1, type, address, QString::fromUtf8(name)));
}

void shutter(Configuration &c, int gateway, int type, const DeviceAddress &address,
             const char *name)
{
    c.addDevice(gateway, new ShutterDeviceProperties(-1, type, address, QString::fromUtf8(name)));
}

void sensor(Configuration &c, int gateway, int type, const DeviceAddress &address, const char *name)
{
    c.addDevice(gateway, new SensorDeviceProperties(-1, type, address, QString::fromUtf8(name)));
}

// Returns the same pointer it has just added, so that the air conditioners can get their commands
// or limits afterwards. Callers use it for setters alone and do not delete it.
ThermoregulationDeviceProperties *thermo(Configuration &c, int gateway, int type,
                                         const DeviceAddress &address, const char *name,
                                         bool fancoil = false)
{
    auto *record = new ThermoregulationDeviceProperties(-1, type, address, QString::fromUtf8(name),
                                                        fancoil);
    c.addDevice(gateway, record);
    return record;
}

// The unit comes before the name here but goes last in the constructor, so keep the two orders
// apart when adding a parameter.
EnergyDeviceProperties *meter(Configuration &c, int gateway, int type, int area, int unit,
                              const char *name)
{
    auto *record =
            new EnergyDeviceProperties(-1, type, number(area), QString::fromUtf8(name), unit);
    c.addDevice(gateway, record);
    return record;
}

// As in meter(), the argument before the name goes last in the constructor.
LoadDeviceProperties *load(Configuration &c, int gateway, int type, int area, bool centralUnit,
                           const char *name)
{
    auto *record =
            new LoadDeviceProperties(-1, type, number(area), QString::fromUtf8(name), centralUnit);
    c.addDevice(gateway, record);
    return record;
}

} // namespace

// The caller owns the result. A gateway has to be added before its devices, since they need the id
// that addDevice returns for it.
std::unique_ptr<Configuration> build()
{
    auto c = std::make_unique<Configuration>(false);
    // The id is a constant because a freshly generated one would make two builds differ, while
    // tst_DemoProject expects the same output each time.
    c->setId(QUuid(QStringLiteral("{5e1f0c3a-7d42-4b8e-9a61-2c0d8e4f7b10}")));
    c->resetVersion();
    // Language and unit are set explicitly, so the project does not lean on the defaults of
    // guiProperties().
    c->guiProperties().setLanguage(QStringLiteral("en"));
    c->guiProperties().setTemperatureUnit(TemperatureUnitCelsius);

    // Ground floor: a gateway at a fixed address.
    const int ground = c->addDevice(WebServerDeviceProperties(
            -1,
            DeviceNetworkAddress(DeviceNetworkAddress::IpAddressTypeStatic,
                                 QStringLiteral("192.168.1.35"), 20000, 0, 0,
                                 QStringLiteral("12345")),
            true, QStringLiteral("Ground floor gateway")));
    // First floor: a gateway found on the network by its univocal code.
    const int first = c->addDevice(WebServerDeviceProperties(
            -1,
            DeviceNetworkAddress(DeviceNetworkAddress::IpAddressTypeDynamic,
                                 DeviceNetworkAddress::IP_DEFAULT_VALUE, 20000, 0, 100234,
                                 QStringLiteral("54321")),
            false, QStringLiteral("First floor gateway")));
    // This takes the gateway id and so has to follow the addDevice call that returned it.
    c->setSoundSystemType(SoundSystemTypeMultichannel, first);

    // In the ground floor's point() addresses the area goes with the kind of device: lights use 1
    // to 3, shutters 4, sensors 5 and scenarios 6.
    light(*c, ground, DeviceTypeDimmer100, point(1, 1), "Kitchen ceiling");
    light(*c, ground, DeviceTypeActuator, point(1, 2), "Kitchen worktop");
    light(*c, ground, DeviceTypeDimmer10, point(1, 3), "Dining table pendant");
    light(*c, ground, DeviceTypeDimmer100, point(2, 1), "Living room spots");
    light(*c, ground, DeviceTypeActuator, point(2, 2), "Living room floor lamp");
    light(*c, ground, DeviceTypeActuator, point(3, 1), "Hall ceiling");
    // This light is on a local bus, at area 3, point 2, interface 2. point() cannot express that,
    // as it fixes the level to the riser and leaves the interface empty.
    light(*c, ground, DeviceTypeActuator, DeviceAddress(3, 2, DeviceAddress::LEVEL_LOCAL_BUS, 2, 0),
          "Porch light");
    // The constant takes the area slot and 5 takes the point slot. The entry is still an ordinary
    // actuator record and counts as one device.
    light(*c, ground, DeviceTypeActuator, DeviceAddress(DeviceAddress::ADDRESS_GR, 5, RISER, E, 0),
          "Garden lights");
    // Here the point slot is empty too, so the constant in the area slot and the riser level make
    // up the whole address.
    light(*c, ground, DeviceTypeActuator, DeviceAddress(DeviceAddress::ADDRESS_GEN, E, RISER, E, 0),
          "All lights");

    shutter(*c, ground, DeviceTypeShutter, point(4, 1), "Kitchen shutter");
    shutter(*c, ground, DeviceTypeShutter, point(4, 2), "Living room shutter, left");
    shutter(*c, ground, DeviceTypeShutter, point(4, 3), "Living room shutter, right");
    shutter(*c, ground, DeviceTypeShutterAdvanced, point(4, 4), "Garage door");

    sensor(*c, ground, DeviceTypePresenceSensor, point(5, 1), "Hall presence");
    sensor(*c, ground, DeviceTypePresenceLightSensor, point(5, 2),
           "Living room presence and light");
    sensor(*c, ground, DeviceTypeLightSensor, point(5, 3), "Garden daylight");

    // Two scenarios can share one address: this one and the next both use area 6, point 1, and
    // differ in the last argument, 1 and then 2.
    c->addDevice(ground,
                 new ScenarioDeviceProperties(-1, DeviceTypeScenario, point(6, 1),
                                              QStringLiteral("Good morning"), 1));
    c->addDevice(ground,
                 new ScenarioDeviceProperties(-1, DeviceTypeScenario, point(6, 1),
                                              QStringLiteral("Movie night"), 2));
    c->addDevice(ground,
                 new ScenarioDeviceProperties(-1, DeviceTypeScenarioPlus, number(12),
                                              QStringLiteral("Party lights"), 1, 80));
    // The record's own address is left empty; the addresses it works with are in its four items.
    auto *holiday = new ScenarioDeviceProperties(-1, DeviceTypeScheduledScenario, DeviceAddress(),
                                                 QStringLiteral("Holiday presence simulation"));
    // The items form two pairs. The first two share point(7, 4) and differ in their number, 11 and
    // 12; the last two share number(1500) with 3 and 4. A CenTypeCen item has a point() address
    // and a CenTypeCenPlus item a number() address, so type and address change together.
    holiday->setItems(
            ScheduledScenarioItem(true, ScheduledScenarioItem::CenTypeCen, 11, point(7, 4)),
            ScheduledScenarioItem(true, ScheduledScenarioItem::CenTypeCen, 12, point(7, 4)),
            ScheduledScenarioItem(true, ScheduledScenarioItem::CenTypeCenPlus, 3, number(1500)),
            ScheduledScenarioItem(true, ScheduledScenarioItem::CenTypeCenPlus, 4, number(1500)));
    c->addDevice(ground, holiday);

    // Zones count up in the point slot, with 1 as interface and no level. The closing true sets
    // fancoil, which the kitchen zone leaves at its default of false.
    thermo(*c, ground, DeviceTypeZone99, DeviceAddress(0, 1, E, 1, 0), "Living room zone", true);
    thermo(*c, ground, DeviceTypeZone99, DeviceAddress(0, 2, E, 1, 0), "Kitchen zone");
    thermo(*c, ground, DeviceTypeExternalProbe, number(1), "Outside temperature");
    thermo(*c, ground, DeviceTypeProbe, DeviceAddress(0, 3, E, E, 0), "Hall temperature");
    // This type gets a list of ready-made commands, each an address with a label, so the pointer
    // is kept to add them.
    ThermoregulationDeviceProperties *living =
            thermo(*c, ground, DeviceTypeAirConditionerBasic, DeviceAddress(1, 5, E, E, 0),
                   "Living room air conditioner");
    living->setShowOffCommand(true);
    // The off command is set apart from the list that addCommand fills. Its number 20 leads the
    // sequence, and the listed commands follow with 21 to 23.
    living->setOffCommand(ThermoregulationCommandProperties(number(20), QStringLiteral("Off")));
    living->addCommand(
            new ThermoregulationCommandProperties(number(21), QStringLiteral("Cool to 22 °C")));
    living->addCommand(
            new ThermoregulationCommandProperties(number(22), QStringLiteral("Heat to 21 °C")));
    living->addCommand(new ThermoregulationCommandProperties(number(23), QStringLiteral("Dry")));

    // Meter numbers run on across the gateways, 1 to 4 here and 5 for the heat pump. Other
    // families start from 1 as well, so an address alone does not identify a record: the outside
    // probe, this meter, the washing machine and the radio all have number(1).
    EnergyDeviceProperties *mains = meter(*c, ground, DeviceTypeEnergyElectricity, 1,
                                          Enums::MeasurementUnitKiloWattHour, "Mains electricity");
    mains->setIsEconomicEvaluationEnabled(true);
    mains->setCurrency(Enums::CurrencyEuro);
    mains->setTariff(0.25);
    EnergyDeviceProperties *solar = meter(*c, ground, DeviceTypeEnergyElectricity, 2,
                                          Enums::MeasurementUnitKiloWattHour, "Solar panels");
    // Marks this meter as production; the other meters keep the type their constructor gives them.
    solar->setEnergyDeviceType(EnergyDeviceProperties::EnergyDeviceProduction);
    EnergyDeviceProperties *gas =
            meter(*c, ground, DeviceTypeEnergyGas, 3, Enums::MeasurementUnitCubicMetre, "Gas");
    gas->setIsEconomicEvaluationEnabled(true);
    gas->setTariff(0.9);
    meter(*c, ground, DeviceTypeEnergyWater, 4, Enums::MeasurementUnitCubicMetre, "Water");

    LoadDeviceProperties *washer =
            load(*c, ground, DeviceTypeLoadEvaluated, 1, true, "Washing machine");
    washer->setIsEconomicEvaluationEnabled(true);
    washer->setTariff(0.25);
    load(*c, ground, DeviceTypeLoad, 2, true, "Dishwasher");
    load(*c, ground, DeviceTypeLoad, 3, false, "Oven");

    c->addDevice(ground,
                 new SoundSourceDeviceProperties(-1, DeviceTypeSoundSourceTuner, number(1),
                                                 QStringLiteral("FM radio")));
    c->addDevice(ground,
                 new SoundSourceDeviceProperties(-1, DeviceTypeSoundSourcePlayer, number(2),
                                                 QStringLiteral("Living room player")));
    // Amplifiers have an area and a point but no level, so neither point() nor number() fits.
    // Their constructor takes no device type.
    c->addDevice(ground,
                 new AmplifierDeviceProperties(-1, DeviceAddress(1, 1, E, E, 0),
                                               QStringLiteral("Kitchen speakers")));
    c->addDevice(ground,
                 new AmplifierDeviceProperties(-1, DeviceAddress(1, 2, E, E, 0),
                                               QStringLiteral("Living room speakers")));
    c->addDevice(
            ground,
            new AmplifierDeviceProperties(-1, DeviceAddress(DeviceAddress::ADDRESS_GEN, E, E, E, 0),
                                          QStringLiteral("Whole house")));

    // In this floor's point() addresses the area follows the room instead, such as 7 for the
    // master bedroom and 8 for the bathroom. Kinds of device are kept apart by the point: lights
    // count from 1, shutters use 5 and sensors 6.
    light(*c, first, DeviceTypeDimmer100, point(7, 1), "Master bedroom ceiling");
    light(*c, first, DeviceTypeActuator, point(7, 2), "Bedside lamp, left");
    light(*c, first, DeviceTypeActuator, point(7, 3), "Bedside lamp, right");
    light(*c, first, DeviceTypeActuator, point(8, 1), "Bathroom mirror");
    light(*c, first, DeviceTypeDimmer, point(8, 2), "Bathroom ceiling");
    light(*c, first, DeviceTypeDimmer10, point(9, 1), "Children's room");
    // The 7 has to match the area of the bedroom lights above. It sits in the point slot because
    // ADDRESS_AMB takes the area slot.
    light(*c, first, DeviceTypeActuator, DeviceAddress(DeviceAddress::ADDRESS_AMB, 7, RISER, E, 0),
          "Whole bedroom");

    shutter(*c, first, DeviceTypeShutter, point(7, 5), "Master bedroom shutter");
    shutter(*c, first, DeviceTypeShutter, point(9, 5), "Children's room shutter");
    shutter(*c, first, DeviceTypeShutterAdvanced, point(8, 5), "Bathroom skylight");

    sensor(*c, first, DeviceTypePresenceSensor, point(9, 6), "Landing presence");
    sensor(*c, first, DeviceTypePresenceLightSensor, point(8, 6), "Bathroom presence and light");

    c->addDevice(first,
                 new ScenarioDeviceProperties(-1, DeviceTypeScenario, point(6, 2),
                                              QStringLiteral("Good night"), 3));

    thermo(*c, first, DeviceTypeZone4, DeviceAddress(1, 1, E, 1, 0), "Master bedroom zone");
    thermo(*c, first, DeviceTypeZone4, DeviceAddress(1, 2, E, 1, 0), "Bathroom zone", true);
    // The advanced type is described by limits, modes and fan speeds rather than by a list of
    // commands.
    ThermoregulationDeviceProperties *bedroom =
            thermo(*c, first, DeviceTypeAirConditionerAdvanced,
                   DeviceAddress(1, 6, DeviceAddress::LEVEL_LOCAL_BUS, 2, 0),
                   "Master bedroom air conditioner");
    // From 16.0 to 30.0 in steps of 0.5 there are 28 steps, or 29 temperatures with both ends
    // included.
    bedroom->setMinTemperature(16.0);
    bedroom->setMaxTemperature(30.0);
    bedroom->setStep(0.5);
    bedroom->setAirConditioningModes(
            {Enums::AirConditionerModeOff, Enums::AirConditionerModeHeating,
             Enums::AirConditionerModeCooling, Enums::AirConditionerModeAutomatic});
    bedroom->setFanSettings({Enums::AirConditionerSpeedAutomatic, Enums::AirConditionerSpeedLow,
                             Enums::AirConditionerSpeedHigh});
    bedroom->setSwingPresence(true);
    thermo(*c, first, DeviceTypeProbe, DeviceAddress(1, 4, E, E, 0), "Children's room temperature");

    meter(*c, first, DeviceTypeEnergyHeatingCooling, 5, Enums::MeasurementUnitKiloWattHour,
          "Heat pump");
    load(*c, first, DeviceTypeLoad, 4, true, "Water heater");

    c->addDevice(first,
                 new SoundSourceDeviceProperties(-1, DeviceTypeSoundSourceAuxiliary, number(3),
                                                 QStringLiteral("Internet radio")));
    c->addDevice(first,
                 new SoundSourceDeviceProperties(-1, DeviceTypeSoundSourcePlayer, number(4),
                                                 QStringLiteral("Bedroom player")));
    c->addDevice(first,
                 new AmplifierDeviceProperties(-1, DeviceAddress(2, 1, E, E, 0),
                                               QStringLiteral("Bedroom speakers")));
    c->addDevice(first,
                 new AmplifierDeviceProperties(-1, DeviceAddress(2, 2, E, E, 0),
                                               QStringLiteral("Bathroom speakers")));
    // This has to stay last, after every addDevice and setter, so that building the house does not
    // itself count as a change.
    c->clearChanges();
    return c;
}

} // namespace DemoHouse
