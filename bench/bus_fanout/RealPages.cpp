/*
 * Times how long the lights and shutters pages take to redraw an icon while frames arrive at a
 * steady rate. The setup puts a light, a shutter and a scenario on each of 300 addresses, hangs
 * the pages on one driver and feeds the lights and shutters a first state. Paced rounds then
 * inject frames through that driver, and the subclassed pages add a sample after each redraw.
 * injectPaced and the pages meet in s_clock and s_due, so the clock has to run before the first
 * round.
 */
#include "RealPages.h"

#include "FanoutSupport.h"
#include "PageRig.h"

#include "devices/ActuatorDeviceProperties.h"
#include "devices/Configuration.h"
#include "devices/DeviceNetworkAddress.h"
#include "devices/ScenarioDeviceProperties.h"
#include "devices/ShutterDeviceProperties.h"
#include "devices/WebServerDeviceProperties.h"
#include "gadget/controllers/ActuatorsController.h"
#include "gadget/controllers/MotorsController.h"
#include "gadget/controllers/ScenariosController.h"
#include "gadgets/NavigationControl.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHash>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

using namespace Kelvora;
using Kelvora::DeviceControl::Controllers::ActuatorsController;
using Kelvora::DeviceControl::Controllers::BaseController;
using Kelvora::DeviceControl::Controllers::MotorsController;
using Kelvora::DeviceControl::Controllers::ScenariosController;
using namespace FanoutSupport;

namespace {

constexpr int DEVICES_PER_PAGE = 300;
// Goals: a frame's icon redrawn within a millisecond, nearly all within a frame of the
// screen and a little more (20 ms), and no stall of two frames (33 ms), which an animation shows.
constexpr double MEDIAN_GOAL_US = 1000;
constexpr double P99_GOAL_US = 20000;
constexpr double STALL_GOAL_MS = 33;

QElapsedTimer s_clock;
// Due time of the latest frame, in ns of s_clock, written by injectPaced. It is 0 outside a paced
// round, which tells the pages not to record.
qint64 s_due = 0;
std::vector<qint64> s_latencies;

// The real pages, timed at the end of every redraw that a frame causes.
class TimedLights : public ActuatorsController
{
public:
    using ActuatorsController::ActuatorsController;
    // The base redraw runs first, so the sample covers all of it. Time counts from when the frame
    // was due, not from its injection, so waiting is included: due at 5.0 ms, injected at 5.4 and
    // redrawn at 5.7 gives 0.7 ms.
    void updateUIforDevice(const Devices::BaseDevice *device) override
    {
        ActuatorsController::updateUIforDevice(device);
        if (s_due > 0)
            s_latencies.push_back(s_clock.nsecsElapsed() - s_due);
    }
};

// Adds to the same s_latencies as TimedLights, so the printed median and p99 mix both kinds of
// redraw.
class TimedShutters : public MotorsController
{
public:
    using MotorsController::MotorsController;
    void updateUIforDevice(const Devices::BaseDevice *device) override
    {
        MotorsController::updateUIforDevice(device);
        if (s_due > 0)
            s_latencies.push_back(s_clock.nsecsElapsed() - s_due);
    }
};

// Must split k exactly as whereOf does, or the frames would not name these devices: k = 95 is 11
// and 15 here, and "1115" there.
Devices::DeviceAddress addressOf(int k)
{
    return Devices::DeviceAddress(10 + k / 90, 10 + k % 90, 3, -1, 0);
}

} // namespace

void runRealPages(double seconds, double rate)
{
    PageRig::Rig rig;
    auto project = std::make_unique<Devices::Configuration>(true);
    const int gateway = addGateway(*project);
    for (int k = 0; k < DEVICES_PER_PAGE; ++k) {
        project->addDevice(gateway, new Devices::ActuatorDeviceProperties(
                                            -1, Devices::DeviceTypeDimmer10, addressOf(k),
                                            QStringLiteral("Light ") + whereOf(k)));
        project->addDevice(gateway, new Devices::ShutterDeviceProperties(
                                            -1, Devices::DeviceTypeShutter, addressOf(k),
                                            QStringLiteral("Shutter ") + whereOf(k)));
        project->addDevice(gateway, new Devices::ScenarioDeviceProperties(
                                            -1, Devices::DeviceTypeScenario, addressOf(k),
                                            QStringLiteral("Scenario ") + whereOf(k), 1 + k % 16));
    }
    BaseController::DriversMap drivers;
    drivers.insert(gateway, rig.driver(1));
    TimedLights lights(rig.window());
    ScenariosController scenarios(rig.window());
    TimedShutters shutters(rig.window());
    // Creation order of the navigation controller: lights, scenarios, shutters.
    for (BaseController *page : std::initializer_list<BaseController *>{ &lights, &scenarios, &shutters }) {
        rig.attach(page);
        page->setDrivers(drivers);
        page->loadDevices(project.get());
    }
    // The wheel shows the lights page: its icons are redrawn on the wheel too.
    rig.showPage(lights.controlledPageId());
    rig.wheel()->setIcons(lights.icons(), false);
    // Every device has a known state first (the status answers of a connected gateway).
    rig.driver(1)->authenticate();
    // s_due is still 0 here, so these redraws leave no samples.
    for (int k = 0; k < DEVICES_PER_PAGE; ++k) {
        rig.driver(1)->inject(QStringLiteral("*1*0*%1##").arg(whereOf(k)));
        rig.driver(1)->inject(QStringLiteral("*2*0*%1##").arg(whereOf(k)));
    }
    rig.driver(1)->clearSent();

    QHash<QString, int> byWhere;
    for (int k = 0; k < DEVICES_PER_PAGE; ++k)
        byWhere.insert(whereOf(k), k);
    const int total = int(seconds * rate);
    // The remainder is dropped: 10 s at 2000/s gives five rounds of 4000, while a total of 12
    // gives five of 2. A total below 5 still gives one frame a round.
    const int perRound = std::max(1, total / ROUNDS);
    std::vector<std::vector<qint64>> latencies;
    std::vector<std::vector<qint64>> floors;
    std::vector<qint64> stalls;
    s_clock.start();
    // injectPaced counts from 0 in each round; the offset carries the sequence on, so the second
    // round continues at frame 4000 in the example above.
    int offset = 0;
    for (int round = 0; round < ROUNDS; ++round) {
        s_latencies.clear();
        s_latencies.reserve(size_t(perRound));
        std::vector<qint64> floor;
        floor.reserve(size_t(perRound));
        stalls.push_back(injectPaced(s_clock, s_due, perRound, rate, [&](int sent) {
            sent += offset;
            // 7919 shares no factor with 300, so 300 frames in a row go to 300 different k, in
            // leaps rather than in order: 0, 119, 238, 57.
            const int k = (sent * 7919) % DEVICES_PER_PAGE;
            // Lighting and automation frames in turn: on, off, up, stop.
            const QString text = sent % 2 == 0
                    ? QStringLiteral("*1*%1*%2##").arg((sent / 2) % 2).arg(whereOf(k))
                    : QStringLiteral("*2*%1*%2##").arg((sent / 2) % 2).arg(whereOf(k));
            rig.driver(1)->inject(text, true);
            floor.push_back(floorOf(text, byWhere));
        }));
        offset += perRound;
        latencies.push_back(s_latencies);
        floors.push_back(floor);
    }

    std::printf("real pages: %d lights, %d shutters, %d scenarios, %d frames at %.0f/s over %.1f s in %d rounds\n",
                DEVICES_PER_PAGE, DEVICES_PER_PAGE, DEVICES_PER_PAGE, perRound * ROUNDS, rate, seconds, ROUNDS);
    double median = 0;
    double p99 = 0;
    // Has to run before the two checkGoal calls: it fills median and p99, whose initial 0 would
    // meet either goal. It only prints the goals; checkGoal records a miss.
    reportRounds("frame to icon redrawn", latencies, MEDIAN_GOAL_US, P99_GOAL_US, &median, &p99);
    reportRounds("floor: parse + hash look-up", floors);
    checkGoal("real pages", "frame to icon redrawn, median", median, MEDIAN_GOAL_US, "us");
    checkGoal("real pages", "frame to icon redrawn, p99", p99, P99_GOAL_US, "us");
    reportStall("real pages", stalls, STALL_GOAL_MS);
}
