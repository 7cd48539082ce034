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

QElapsedTimer s_clock;
qint64 s_due = 0;
std::vector<qint64> s_latencies;

// The real pages, timed at the end of every redraw that a frame causes.
class TimedLights : public ActuatorsController
{
public:
    using ActuatorsController::ActuatorsController;
    void updateUIforDevice(const Devices::BaseDevice *device) override
    {
        ActuatorsController::updateUIforDevice(device);
        if (s_due > 0)
            s_latencies.push_back(s_clock.nsecsElapsed() - s_due);
    }
};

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
    for (int k = 0; k < DEVICES_PER_PAGE; ++k) {
        rig.driver(1)->inject(QStringLiteral("*1*0*%1##").arg(whereOf(k)));
        rig.driver(1)->inject(QStringLiteral("*2*0*%1##").arg(whereOf(k)));
    }
    rig.driver(1)->clearSent();

    const int total = int(seconds * rate);
    s_latencies.clear();
    s_latencies.reserve(size_t(total));
    s_clock.start();
    const qint64 longestStall = injectPaced(s_clock, s_due, total, rate, [&](int sent) {
        const int k = (sent * 7919) % DEVICES_PER_PAGE;
        // Lighting and automation frames in turn: on, off, up, stop.
        const QString text = sent % 2 == 0
                ? QStringLiteral("*1*%1*%2##").arg((sent / 2) % 2).arg(whereOf(k))
                : QStringLiteral("*2*%1*%2##").arg((sent / 2) % 2).arg(whereOf(k));
        rig.driver(1)->inject(text, true);
    });

    std::printf("real pages: %d lights, %d shutters, %d scenarios, %d frames at %.0f/s over %.1f s\n",
                DEVICES_PER_PAGE, DEVICES_PER_PAGE, DEVICES_PER_PAGE, total, rate, seconds);
    report("frame to icon redrawn", s_latencies);
    std::printf("%-34s %.2f ms\n", "longest event-loop stall", double(longestStall) / 1e6);
}
