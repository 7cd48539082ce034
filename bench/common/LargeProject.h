/*
 * Builds a project in memory from loop counters alone, with no random or clock input, so repeated
 * calls give the same records, and can write it to disk as XML. generate adds each gateway before
 * its devices, because they are attached by the id that addDevice returns. writeProject calls
 * generate, writes the result and hands the same object back, so a caller can go on with it
 * without reading the file.
 */
#pragma once

// The large project the benchmarks measure: 5,000 devices of every family over 20 gateways,
// so that reading it and opening it in the configurator time the same project.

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

#include "devices/Serialization/XmlSerializer.h"

#include <QFile>
#include <QString>
#include <QTextStream>

#include <memory>

namespace BenchProject {

const int GATEWAYS = 20;
// Has to be a multiple of GATEWAYS, since each gateway gets the whole part of the quotient: 250
// here, and 5010 would still make 5000 devices.
const int DEVICES = 5000;

inline std::unique_ptr<Kelvora::Devices::Configuration> generate()
{
    using namespace Kelvora::Devices;
    auto c = std::make_unique<Configuration>(true);
    const int perGateway = DEVICES / GATEWAYS;
    for (int g = 0; g < GATEWAYS; ++g) {
        const int gateway = c->addDevice(WebServerDeviceProperties(
                -1,
                DeviceNetworkAddress(g % 2,
                                     QStringLiteral("10.0.%1.%2").arg(g / 200).arg(g % 200 + 1),
                                     20000, 0, 1000 + g, QStringLiteral("12345")),
                true, QStringLiteral("Gateway %1").arg(g + 1)));
        for (int i = 0; i < perGateway; ++i) {
            // The last digit of i picks the family and the rest numbers the device within it: i =
            // 247 is family 7, n = 24. Each gateway so holds 25 devices of each family, with n
            // from 0 to 24.
            const int family = i % 10;
            const int n = i / 10;
            const QString name = QStringLiteral("Device %1 of gateway %2").arg(i + 1).arg(g + 1);
            // n = 24 gives 2 and 10 in the first two fields; the pairs repeat only from n = 150
            // on.
            const DeviceAddress point(n / 15 % 10 + 1, n % 15 + 1, 3, -1, 0);
            const DeviceAddress number(n % 200 + 1, -1, -1, -1, 0);
            BaseDeviceProperties *record = nullptr;
            switch (family) {
            case 0:
                record = new ActuatorDeviceProperties(-1, DeviceTypeDimmer100, point, name);
                break;
            case 1:
                record = new ShutterDeviceProperties(-1, DeviceTypeShutter, point, name);
                break;
            case 2:
                record = new SensorDeviceProperties(-1, DeviceTypePresenceSensor, point, name);
                break;
            case 3:
                record = new ScenarioDeviceProperties(-1, DeviceTypeScenario, point, name,
                                                      n % 16 + 1);
                break;
            // The braces are needed: without them the later case labels would jump past the
            // initialisation of thermo, which does not compile. The commands are added through the
            // derived pointer before the record is kept as its base type.
            case 4: {
                auto *thermo = new ThermoregulationDeviceProperties(
                        -1, DeviceTypeAirConditionerBasic, DeviceAddress(1, 1, -1, -1, 0), name);
                thermo->addCommand(
                        new ThermoregulationCommandProperties(number, QStringLiteral("Cool")));
                thermo->addCommand(
                        new ThermoregulationCommandProperties(number, QStringLiteral("Heat")));
                record = thermo;
                break;
            }
            case 5:
                record = new SoundSourceDeviceProperties(-1, DeviceTypeSoundSourceTuner,
                                                         DeviceAddress(n % 4 + 1, -1, -1, -1, 0),
                                                         name);
                break;
            case 6:
                record = new AmplifierDeviceProperties(
                        -1, DeviceAddress(n / 10 % 10, n % 10, -1, -1, 0), name);
                break;
            case 7:
                record = new EnergyDeviceProperties(-1, DeviceTypeEnergyElectricity, number, name,
                                                    0);
                break;
            case 8:
                record = new LoadDeviceProperties(-1, DeviceTypeLoad,
                                                  DeviceAddress(n % 64, -1, -1, -1, 0), name, true);
                break;
            default:
                // Level 4 and interface 2 keep this address apart from that of the dimmer in
                // family 0, which uses the same point for the same n.
                record = new ActuatorDeviceProperties(-1, DeviceTypeActuator,
                                                      point.cloneWithLevel(4).cloneWithInterface(2),
                                                      name);
                break;
            }
            c->addDevice(gateway, record);
        }
    }
    return c;
}

// Generates the project and writes it to path, printing its size; null (after saying so)
// when it cannot be written.
inline std::unique_ptr<Kelvora::Devices::Configuration> writeProject(const QString &path, QTextStream &out)
{
    // The writer gets a bare pointer and the project stays owned here, so on failure it is freed
    // when this function returns null.
    std::unique_ptr<Kelvora::Devices::Configuration> generated = generate();
    if (!Kelvora::Devices::Serialization::XmlSerializer::write(generated.get(), path)) {
        out << "could not write " << path << Qt::endl;
        return nullptr;
    }
    // The gateways were added as devices too, so they are taken off: 5020 less 20. The size is
    // read after the write and rounded down to whole KiB.
    out << "project: " << generated->devicesCount() - GATEWAYS << " devices, " << GATEWAYS
        << " gateways, " << QFile(path).size() / 1024 << " KiB" << Qt::endl;
    return generated;
}

} // namespace BenchProject
