// Generates a project of 5,000 devices over 20 gateways, then times reading, validating
// and writing it, and the floor: a bare QXmlStreamReader pass over the same file that
// builds nothing. Prints each figure (best of several runs) and read/floor.

#include "devices/ActuatorDeviceProperties.h"
#include "devices/AmplifierDeviceProperties.h"
#include "devices/Configuration.h"
#include "devices/EnergyDeviceProperties.h"
#include "devices/LoadDeviceProperties.h"
#include "devices/ScenarioDeviceProperties.h"
#include "devices/SensorDeviceProperties.h"
#include "devices/Serialization/XmlSerializer.h"
#include "devices/ShutterDeviceProperties.h"
#include "devices/SoundSourceDeviceProperties.h"
#include "devices/ThermoregulationDeviceProperties.h"
#include "devices/Validation/ConfigurationValidator.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QTextStream>
#include <QXmlStreamReader>

#include <algorithm>
#include <functional>
#include <memory>

using namespace Kelvora::Devices;

namespace {

const int GATEWAYS = 20;
const int DEVICES = 5000;
const int RUNS = 7;

std::unique_ptr<Configuration> generate()
{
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
            const int family = i % 10;
            const int n = i / 10;
            const QString name = QStringLiteral("Device %1 of gateway %2").arg(i + 1).arg(g + 1);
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

double best(const std::function<void()> &run)
{
    double fastest = -1;
    for (int i = 0; i < RUNS; ++i) {
        QElapsedTimer timer;
        timer.start();
        run();
        const double ms = timer.nsecsElapsed() / 1e6;
        if (fastest < 0 || ms < fastest)
            fastest = ms;
    }
    return fastest;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.sxprj"));

    const std::unique_ptr<Configuration> generated = generate();
    if (!Serialization::XmlSerializer::write(generated.get(), path)) {
        out << "could not write " << path << Qt::endl;
        return 1;
    }
    out << "project: " << generated->devicesCount() - GATEWAYS << " devices, " << GATEWAYS
        << " gateways, " << QFile(path).size() / 1024 << " KiB" << Qt::endl;

    const double floor = best([&] {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        const QByteArray data = file.readAll();
        QXmlStreamReader xml(data);
        qint64 tokens = 0;
        while (!xml.atEnd()) {
            xml.readNext();
            ++tokens;
        }
        if (xml.hasError() || tokens == 0)
            qFatal("floor pass failed");
    });

    std::unique_ptr<Configuration> read;
    const double readMs = best([&] {
        QString error;
        read.reset(Serialization::XmlSerializer::read(path, &error));
        if (!read)
            qFatal("read failed: %s", qPrintable(error));
    });
    if (!read->equals(*generated))
        qFatal("the project read back differs");

    QList<Validation::ValidationItem> items;
    const double validateMs = best([&] {
        items.clear();
        Validation::ConfigurationValidator::validate(read.get(), items);
    });

    const QString copy = dir.filePath(QStringLiteral("copy.sxprj"));
    const double writeMs = best([&] {
        if (!Serialization::XmlSerializer::write(read.get(), copy))
            qFatal("write failed");
    });

    QMap<int, int> kinds;
    for (const Validation::ValidationItem &item : qAsConst(items))
        ++kinds[item.errorType()];
    for (auto it = kinds.cbegin(); it != kinds.cend(); ++it)
        out << "finding kind " << it.key() << ": " << it.value() << Qt::endl;
    out << QStringLiteral("read:     %1 ms").arg(readMs, 0, 'f', 2) << Qt::endl;
    out << QStringLiteral("validate: %1 ms (%2 findings)")
                    .arg(validateMs, 0, 'f', 2)
                    .arg(items.size())
        << Qt::endl;
    out << QStringLiteral("write:    %1 ms").arg(writeMs, 0, 'f', 2) << Qt::endl;
    out << QStringLiteral("floor:    %1 ms").arg(floor, 0, 'f', 2) << Qt::endl;
    out << QStringLiteral("read/floor: %1").arg(readMs / floor, 0, 'f', 2) << Qt::endl;
    return 0;
}
