/*
 * Measures how fast one thermoregulation page redraws while 990 devices, 99 zones and 891 probes,
 * report temperatures in turn. The setup collects the WHERE texts while it adds the records, and
 * the paced rounds walk that list again and again, making one temperature frame per step. The
 * subclassed page turns its redraws into samples, using the clock and the due time it shares with
 * injectPaced. Samples and stalls are set against the goals once the last round is over.
 */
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
#include <QHash>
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
// Goals: a probe's icon redrawn within a millisecond, nearly all within a frame of the
// screen and a little more (20 ms), and no stall of two frames (33 ms), which an animation shows.
constexpr double MEDIAN_GOAL_US = 1000;
constexpr double P99_GOAL_US = 20000;
constexpr double STALL_GOAL_MS = 33;

QElapsedTimer s_clock;
qint64 s_due = 0;
std::vector<qint64> s_latencies;

class TimedThermoregulation : public ThermoregulationController
{
public:
    using ThermoregulationController::ThermoregulationController;
    // Records only while injectPaced has a due time set; a redraw during the setup or between
    // rounds finds 0 and leaves no sample.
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
    // -50 gives 1050 and 187 gives 0187. The two forms stay apart only from -999 to 999, since
    // 1050 tenths above zero would read the same as -50.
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
        // A zone has its number in the second field; a probe has its zone in the first and its own
        // number in the fourth, so probe 3 of zone 12 is (12, 0, -1, 3, 0).
        const Devices::DeviceAddress zoneAddress(0, zone, -1, -1, 0);
        project->addDevice(gateway, new Devices::ThermoregulationDeviceProperties(
                                            -1, Devices::DeviceTypeZone99, zoneAddress,
                                            QStringLiteral("Zone %1").arg(zone)));
        // The list holds each zone followed by its nine probes, so zone 2 is at index 10. The
        // texts come from the controllers' own function, in the incoming form, and are not put
        // together by hand.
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

    QHash<QString, int> byWhere;
    for (int k = 0; k < wheres.size(); ++k)
        byWhere.insert(wheres.at(k), k);
    // Every device once a second, spread evenly over the second.
    const double rate = double(wheres.size());
    const int total = int(seconds * rate);
    const int perRound = std::max(1, total / ROUNDS);
    std::vector<std::vector<qint64>> latencies;
    std::vector<std::vector<qint64>> floors;
    std::vector<qint64> stalls;
    s_clock.start();
    // Carries the place in the list from round to round. Without it a run of 1 s, with 198 frames
    // a round, would reach only the first 198 of the 990 devices.
    int offset = 0;
    for (int round = 0; round < ROUNDS; ++round) {
        s_latencies.clear();
        s_latencies.reserve(size_t(perRound));
        std::vector<qint64> floor;
        floor.reserve(size_t(perRound));
        // Each entry is the longest gap from the end of one ticker turn to the start of the next;
        // the time spent injecting inside a turn is not part of it.
        stalls.push_back(injectPaced(s_clock, s_due, perRound, rate, [&](int sent) {
            sent += offset;
            const QString &where = wheres.at(sent % wheres.size());
            // Readings run from 150 to 269 tenths, except that every 13th is 200 lower, -50 to 69,
            // which brings in the form for values below zero. A device's turn comes every 990
            // frames, which shifts its value, so no report repeats the one before: index 1 gets
            // 187, then 217.
            const int tenths = 150 + (sent * 37) % 120 - (sent % 13 == 0 ? 200 : 0);
            const QString text = QStringLiteral("*#4*%1*0*%2##").arg(where, temperatureField(tenths));
            rig.driver(1)->inject(text, true);
            floor.push_back(floorOf(text, byWhere));
        }));
        offset += perRound;
        latencies.push_back(s_latencies);
        floors.push_back(floor);
    }
    // The page is declared after the rig and so is destroyed before it; this detaches it while it
    // still exists.
    rig.detach(&page);

    std::printf("thermoregulation page: %d zones x %d probes, %d frames at %.0f/s over %.1f s in %d rounds\n", ZONES,
                PROBES_PER_ZONE, perRound * ROUNDS, rate, seconds, ROUNDS);
    double median = 0;
    double p99 = 0;
    reportRounds("frame to icon redrawn", latencies, MEDIAN_GOAL_US, P99_GOAL_US, &median, &p99);
    reportRounds("floor: parse + hash look-up", floors);
    checkGoal("thermoregulation page", "frame to icon redrawn, median", median, MEDIAN_GOAL_US, "us");
    checkGoal("thermoregulation page", "frame to icon redrawn, p99", p99, P99_GOAL_US, "us");
    reportStall("thermoregulation page", stalls, STALL_GOAL_MS);
}
