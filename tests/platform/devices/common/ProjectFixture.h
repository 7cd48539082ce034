#pragma once

// A project with one record of every family and every field away from its default,
// shared by the device model tests.

#include "devices/ActuatorDeviceProperties.h"
#include "devices/AmplifierDeviceProperties.h"
#include "devices/Configuration.h"
#include "devices/EnergyDeviceProperties.h"
#include "devices/LoadDeviceProperties.h"
#include "devices/ScenarioDeviceProperties.h"
#include "devices/SensorDeviceProperties.h"
#include "devices/ShutterDeviceProperties.h"
#include "devices/SoundSourceDeviceProperties.h"
#include "devices/ThermoregulationDeviceProperties.h"
#include "devices/WebServerDeviceProperties.h"

#include <memory>

namespace ProjectFixture {

using namespace Kelvora::Devices;
using Enums = Kelvora::Utilities::Devices::DeviceEnums;

inline DeviceAddress point(int area, int point, int level = DeviceAddress::LEVEL_PRIVATE_RISER,
                           int interfaceId = 1)
{
    return DeviceAddress(area, point, level, interfaceId, 0);
}

struct Ids
{
    int staticGateway = 0;
    int dynamicGateway = 0;
    int light = 0;
    int groupLight = 0;
    int shutter = 0;
    int sensor = 0;
    int scenario = 0;
    int scenarioPlus = 0;
    int scheduled = 0;
    int zone = 0;
    int basicAirConditioner = 0;
    int advancedAirConditioner = 0;
    int source = 0;
    int amplifier = 0;
    int meter = 0;
    int load = 0;
};

inline std::unique_ptr<Configuration> fullProject(Ids *ids = nullptr)
{
    auto configuration = std::make_unique<Configuration>(true);
    Ids local;
    Ids &id = ids ? *ids : local;
    configuration->setVersion(12);
    configuration->guiProperties().setLanguage(QStringLiteral("it"));
    configuration->guiProperties().setTemperatureUnit(TemperatureUnitFahrenheit);
    QList<ConfigPage> pages = configuration->pages();
    pages[0].setDescription(QStringLiteral("Luci & <lampade>"));
    configuration->setPages(pages);

    id.staticGateway = configuration->addDevice(
            WebServerDeviceProperties(-1,
                                      DeviceNetworkAddress(0, QStringLiteral("192.168.1.35"), 20001,
                                                           3, 0, QStringLiteral("12345")),
                                      false, QStringLiteral("Ground floor \"main\"")));
    id.dynamicGateway = configuration->addDevice(WebServerDeviceProperties(
            -1,
            DeviceNetworkAddress(1, DeviceNetworkAddress::IP_DEFAULT_VALUE, 20000, 2, 48213,
                                 QStringLiteral("987654321")),
            true, QStringLiteral("First floor")));
    configuration->setSoundSystemType(SoundSystemTypeMultichannel, id.dynamicGateway);

    id.light = configuration->addDevice(
            id.staticGateway,
            new ActuatorDeviceProperties(
                    -1, DeviceTypeDimmer100,
                    DeviceAddress(1, 5, DeviceAddress::LEVEL_LOCAL_BUS, 7, 1, {3, 12}),
                    QStringLiteral("Kitchen ceiling")));
    id.groupLight = configuration->addDevice(
            id.staticGateway,
            new ActuatorDeviceProperties(-1, DeviceTypeActuator,
                                         DeviceAddress(DeviceAddress::ADDRESS_GR, 12, 3, -1, 0),
                                         QStringLiteral("All downstairs")));
    id.shutter = configuration->addDevice(
            id.dynamicGateway,
            new ShutterDeviceProperties(-1, DeviceTypeShutterAdvanced, point(2, 3),
                                        QStringLiteral("Bedroom shutter")));
    id.sensor =
            configuration->addDevice(id.staticGateway,
                                     new SensorDeviceProperties(-1, DeviceTypePresenceLightSensor,
                                                                DeviceAddress(3, 1, 3, -1, 0),
                                                                QStringLiteral("Hall sensor")));

    auto *scenario = new ScenarioDeviceProperties(-1, DeviceTypeScenario, point(1, 9),
                                                  QStringLiteral("Evening"), 7, 0);
    id.scenario = configuration->addDevice(id.staticGateway, scenario);
    auto *plus = new ScenarioDeviceProperties(-1, DeviceTypeScenarioPlus,
                                              DeviceAddress(44, -1, -1, -1, 0),
                                              QStringLiteral("Party"), 1, 65);
    id.scenarioPlus = configuration->addDevice(id.staticGateway, plus);
    auto *scheduled = new ScenarioDeviceProperties(-1, DeviceTypeScheduledScenario, point(1, 1),
                                                   QStringLiteral("Holiday program"));
    scheduled->setItems(
            ScheduledScenarioItem(true, ScheduledScenarioItem::CenTypeCen, 17, point(2, 4)),
            ScheduledScenarioItem(true, ScheduledScenarioItem::CenTypeCen, 18, point(2, 4)),
            ScheduledScenarioItem(true, ScheduledScenarioItem::CenTypeCenPlus, 30,
                                  DeviceAddress(1500, 1, 3, 1, 0)),
            ScheduledScenarioItem());
    id.scheduled = configuration->addDevice(id.staticGateway, scheduled);

    auto *zone = new ThermoregulationDeviceProperties(-1, DeviceTypeZone99,
                                                      DeviceAddress(0, 4, -1, 2, 0),
                                                      QStringLiteral("Living zone"), true);
    id.zone = configuration->addDevice(id.staticGateway, zone);
    auto *basic = new ThermoregulationDeviceProperties(-1, DeviceTypeAirConditionerBasic,
                                                       DeviceAddress(1, 2, -1, -1, 0),
                                                       QStringLiteral("Study air conditioner"));
    id.basicAirConditioner = configuration->addDevice(id.dynamicGateway, basic);
    basic->setShowOffCommand(true);
    basic->setOffCommand(ThermoregulationCommandProperties(DeviceAddress(20, -1, -1, -1, 0),
                                                           QStringLiteral("Off")));
    basic->addCommand(new ThermoregulationCommandProperties(DeviceAddress(21, -1, -1, -1, 0),
                                                            QStringLiteral("Cool 22")));
    basic->addCommand(new ThermoregulationCommandProperties(DeviceAddress(22, -1, -1, -1, 0),
                                                            QStringLiteral("Heat 20")));
    auto *advanced = new ThermoregulationDeviceProperties(
            -1, DeviceTypeAirConditionerAdvanced, DeviceAddress(1, 2, 4, 5, 0),
            QStringLiteral("Bedroom air conditioner"));
    advanced->setMinTemperature(17.5);
    advanced->setMaxTemperature(29.0);
    advanced->setStep(0.5);
    advanced->setAirConditioningModes({Enums::AirConditionerModeHeating,
                                       Enums::AirConditionerModeCooling,
                                       Enums::AirConditionerModeDry});
    advanced->setFanSettings({Enums::AirConditionerSpeedLow, Enums::AirConditionerSpeedSilent});
    advanced->setSwingPresence(true);
    id.advancedAirConditioner = configuration->addDevice(id.dynamicGateway, advanced);

    id.source = configuration->addDevice(
            id.dynamicGateway,
            new SoundSourceDeviceProperties(-1, DeviceTypeSoundSourceTuner,
                                            DeviceAddress(6, 1, 3, 1, 0), QStringLiteral("Radio")));
    id.amplifier = configuration->addDevice(
            id.dynamicGateway,
            new AmplifierDeviceProperties(-1, DeviceAddress(2, 3, -1, -1, 0),
                                          QStringLiteral("Kitchen speakers")));

    auto *meter = new EnergyDeviceProperties(
            -1, DeviceTypeEnergyGas, DeviceAddress(17, -1, -1, -1, 0), QStringLiteral("Gas meter"),
            Enums::MeasurementUnitHectolitre);
    meter->setEnergyDeviceType(1);
    meter->setIsEconomicEvaluationEnabled(true);
    meter->setCurrency(Enums::CurrencySwissFranc);
    meter->setTariff(0.1234567);
    id.meter = configuration->addDevice(id.staticGateway, meter);
    auto *load =
            new LoadDeviceProperties(-1, DeviceTypeLoadEvaluated, DeviceAddress(5, -1, -1, -1, 0),
                                     QStringLiteral("Washing machine"), true);
    load->setIsEconomicEvaluationEnabled(true);
    load->setCurrency(Enums::CurrencyPound);
    load->setTariff(12.5);
    id.load = configuration->addDevice(id.staticGateway, load);
    configuration->clearChanges();
    return configuration;
}

} // namespace ProjectFixture
