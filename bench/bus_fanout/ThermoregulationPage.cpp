#include "ThermoregulationPage.h"

#include "FanoutSupport.h"
#include "PageRig.h"

#include "devices/Configuration.h"
#include "devices/DeviceNetworkAddress.h"
#include "devices/ThermoregulationDeviceProperties.h"
#include "devices/WebServerDeviceProperties.h"
#include "gadget/controllers/ThermoregulationController.h"
#include "gadgets/NavigationControl.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QStringList>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

using namespace Kelvora;
using Kelvora::DeviceControl::Controllers::BaseController;
using Kelvora::DeviceControl::Controllers::ThermoregulationController;
using Kelvora::QuorinDriver::Address;
using namespace FanoutSupport;

namespace {

constexpr int ZONES = 99;
constexpr int PROBES_PER_ZONE = 9;

QElapsedTimer s_clock;
qint64 s_due = 0;
std::vector<qint64> s_latencies;

class TimedThermoregulation : public ThermoregulationController
{
public:
    using ThermoregulationController::ThermoregulationController;
    void updateUIforDevice(const Devices::BaseDevice *device) override
    {
        ThermoregulationController::updateUIforDevice(device);
        if (s_due > 0)
            s_latencies.push_back(s_clock.nsecsElapsed() - s_due);
    }
};

// A temperature in the frame's four-digit field (tenths, 1000 added below zero).
QString temperatureField(int tenths)
{
    return QString::number(tenths < 0 ? 1000 - tenths : tenths).rightJustified(4, u'0');
}

} // namespace

void runThermoregulationPage(double seconds)
{
    PageRig::Rig rig;
    auto project = std::make_unique<Devices::Configuration>(true);
    const int gateway = addGateway(*project);
    QStringList wheres;
    for (int zone = 1; zone <= ZONES; ++zone) {
        const Devices::DeviceAddress zoneAddress(0, zone, -1, -1, 0);
        project->addDevice(gateway, new Devices::ThermoregulationDeviceProperties(
                                            -1, Devices::DeviceTypeZone99, zoneAddress,
                                            QStringLiteral("Zone %1").arg(zone)));
        wheres.append(BaseController::getAddressText(zoneAddress, Address::DeviceTypeTemperatureZone,
                                                     Address::DirectionIncoming));
        for (int probe = 1; probe <= PROBES_PER_ZONE; ++probe) {
            const Devices::DeviceAddress probeAddress(zone, 0, -1, probe, 0);
            project->addDevice(gateway, new Devices::ThermoregulationDeviceProperties(
                                                -1, Devices::DeviceTypeProbe, probeAddress,
                                                QStringLiteral("Probe %1.%2").arg(zone).arg(probe)));
            wheres.append(BaseController::getAddressText(probeAddress, Address::DeviceTypeTemperatureProbe,
                                                         Address::DirectionIncoming));
        }
    }
    TimedThermoregulation page(rig.window());
    BaseController::DriversMap drivers;
    drivers.insert(gateway, rig.driver(1));
    rig.attach(&page);
    page.setDrivers(drivers);
    page.loadDevices(project.get());
    // The wheel shows the page: its icons are redrawn on the wheel too.
    rig.showPage(page.controlledPageId());
    rig.wheel()->setIcons(page.icons(), false);
    rig.driver(1)->clearSent();

    // Every device once a second, spread evenly over the second.
    const double rate = double(wheres.size());
    const int total = int(seconds * rate);
    s_latencies.clear();
    s_latencies.reserve(size_t(total));
    s_clock.start();
    const qint64 longestStall = injectPaced(s_clock, s_due, total, rate, [&](int sent) {
        const QString &where = wheres.at(sent % wheres.size());
        const int tenths = 150 + (sent * 37) % 120 - (sent % 13 == 0 ? 200 : 0);
        rig.driver(1)->inject(QStringLiteral("*#4*%1*0*%2##").arg(where, temperatureField(tenths)), true);
    });
    rig.detach(&page);

    std::printf("thermoregulation page: %d zones x %d probes, %d frames at %.0f/s over %.1f s\n", ZONES,
                PROBES_PER_ZONE, total, rate, seconds);
    report("frame to icon redrawn", s_latencies);
    std::printf("%-34s %.2f ms\n", "longest event-loop stall", double(longestStall) / 1e6);
}
