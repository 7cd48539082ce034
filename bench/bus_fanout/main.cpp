// Bus fan-out: 10 pages of 300 devices each listen to the drivers of the page test rig;
// frames for their devices arrive at 2,000 per second for 10 s on the monitor connection.
// Prints the time from a frame's arrival (its due time) to its icon's state change
// (median, p99, max), the longest event-loop stall, and a floor that only parses each
// frame and finds its device in a hash. A zero-interval timer hands each frame to the driver
// as soon as it is due, so "arrival" is the due time; "delivery" starts when the driver
// hands the frame to its listeners. A stall is the longest gap between two turns of the
// event loop.
//
// A second run does the same with the real lights, shutters and scenarios pages (RealPages.h),
// a third with the real thermoregulation page (ThermoregulationPage.h). Each run measures in
// rounds with its floor after every frame, prints each figure beside its goal, and the last
// line tells whether every goal was met.
//
//   bench_bus_fanout [seconds] [frames per second]

#include "FanoutSupport.h"
#include "PageRig.h"
#include "RealPages.h"
#include "ThermoregulationPage.h"

#include "devices/ActuatorDeviceProperties.h"
#include "devices/BaseDevice.h"
#include "devices/Configuration.h"
#include "devices/DeviceNetworkAddress.h"
#include "devices/WebServerDeviceProperties.h"
#include "driver/Message.h"
#include "driver/UserMessages/LightsMessage.h"
#include "gadget/shell/BaseController.h"
#include "gadgets/Models/NavigationIcon.h"
#include "gadgets/Utilities/IconRenderer.h"
#include "log/Logger.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHash>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

using namespace Kelvora;
using Kelvora::DeviceControl::Controllers::BaseController;
using Kelvora::Devices::BaseDevice;
using Kelvora::QuorinDriver::Address;
using namespace FanoutSupport;

namespace {

constexpr int PAGES = 10;
constexpr int DEVICES_PER_PAGE = 300;
// Goals: a frame's icon changed within a millisecond, nearly all within a frame of the
// screen and a little more (20 ms), and no stall of two frames (33 ms), which an animation shows.
constexpr double MEDIAN_GOAL_US = 1000;
constexpr double P99_GOAL_US = 20000;
constexpr double STALL_GOAL_MS = 33;

QElapsedTimer s_clock;
// Due time of the frame being delivered, and the time its delivery began, in ns of s_clock.
qint64 s_due = 0;
qint64 s_delivered = 0;
std::vector<qint64> s_latencies;
std::vector<qint64> s_processing;

// A lights page as the pages are built: the family callback matches the WHERE text,
// updates the device and redraws its icon.
class BenchPage : public BaseController
{
public:
    BenchPage(DeviceControl::NavigationWindow *window, int page)
        : BaseController(window), m_page(page)
    { }

    int controlledPageId() const override { return -10 * (m_page + 1); }
    Address::DeviceType defaultDeviceType() const override { return Address::DeviceTypeLight; }

    int loadDevices(const Devices::Configuration *configuration) override
    {
        clearDevices();
        m_icons.clear();
        const QList<Devices::BaseDeviceProperties *> records = configuration->devices();
        for (const Devices::BaseDeviceProperties *record : records) {
            if (record->m_id < m_firstId || record->m_id >= m_firstId + DEVICES_PER_PAGE)
                continue;
            m_devices.append(new BaseDevice(record, configuration->getServerForDevice(record->m_id)));
            m_icons.append(Gadgets::Models::NavigationIcon(Gadgets::Utilities::IconRenderer(),
                                                           record->m_description, record->m_id));
        }
        return int(m_devices.size());
    }

    void updateUIforDevice(const BaseDevice *device) override
    {
        setIconState(device->id(), m_on.value(device->id()) ? 0 : 2);
        const qint64 now = s_clock.nsecsElapsed();
        s_latencies.push_back(now - s_due);
        s_processing.push_back(now - s_delivered);
    }

    void lightMessageReceived(const QuorinDriver::OpenDriver *driver,
                              const QuorinDriver::UserMessages::LightsMessage &message,
                              const QuorinDriver::Message &, bool isMonitor) override
    {
        if (!isMonitor)
            return;
        for (int index : getDeviceIndicesByAddress(message.where(), driver, false)) {
            BaseDevice *device = m_devices.at(index);
            device->m_isStatusKnown = true;
            m_on.insert(device->id(), message.m_isOn);
            updateUIforDevice(device);
        }
    }

    int m_page;
    int m_firstId = 0;
    QHash<int, bool> m_on;
};

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // A private home: nothing of the user's is read.
    QTemporaryDir home;
    if (qEnvironmentVariableIsEmpty("SENTREL_ROOT"))
        qputenv("SENTREL_ROOT", home.path().toLocal8Bit());
    QApplication application(argc, argv);
    Log::Logger::setStandardErrorEnabled(false);
    const QStringList arguments = QCoreApplication::arguments();
    const double seconds = arguments.size() > 1 ? arguments.at(1).toDouble() : 10.0;
    const double rate = arguments.size() > 2 ? arguments.at(2).toDouble() : 2000.0;
    PageRig::initialize();

    PageRig::Rig rig;
    auto project = std::make_unique<Devices::Configuration>(true);
    const int gateway = addGateway(*project);
    // The rig's gateway 1 is this project's gateway.
    QList<int> ids;
    QStringList wheres;
    for (int k = 0; k < PAGES * DEVICES_PER_PAGE; ++k) {
        const QString where = whereOf(k);
        ids.append(project->addDevice(
                gateway, new Devices::ActuatorDeviceProperties(
                                 -1, Devices::DeviceTypeActuator,
                                 Devices::DeviceAddress(10 + k / 90, 10 + k % 90, 3, -1, 0),
                                 QStringLiteral("Light ") + where)));
        wheres.append(where);
    }
    std::vector<std::unique_ptr<BenchPage>> pages;
    BaseController::DriversMap drivers;
    drivers.insert(gateway, rig.driver(1));
    for (int p = 0; p < PAGES; ++p) {
        auto page = std::make_unique<BenchPage>(rig.window(), p);
        page->m_firstId = ids.at(p * DEVICES_PER_PAGE);
        rig.attach(page.get());
        page->setDrivers(drivers);
        page->loadDevices(project.get());
        pages.push_back(std::move(page));
    }
    rig.showPage(pages.front()->controlledPageId());

    // Floor: parse the frame and find its device in a hash, right after each frame's delivery.
    QHash<QString, int> byWhere;
    for (int k = 0; k < wheres.size(); ++k)
        byWhere.insert(wheres.at(k), ids.at(k));
    const int total = int(seconds * rate);
    const int perRound = std::max(1, total / ROUNDS);
    s_clock.start();

    // Fan-out at the given rate: every turn of the event loop delivers the frames that are due.
    std::vector<std::vector<qint64>> latencies, processing, floors;
    std::vector<qint64> stalls, ticks;
    int sent = 0;
    for (int round = 0; round < ROUNDS; ++round) {
        s_latencies.clear();
        s_processing.clear();
        s_latencies.reserve(size_t(perRound));
        s_processing.reserve(size_t(perRound));
        std::vector<qint64> floor;
        floor.reserve(size_t(perRound));
        const int end = sent + perRound;
        qint64 lastTick = -1;
        qint64 longestStall = 0;
        qint64 longestTick = 0;
        QEventLoop loop;
        QTimer ticker;
        ticker.setInterval(0);
        const qint64 start = s_clock.nsecsElapsed();
        const int first = sent;
        const double periodNs = 1e9 / rate;
        QObject::connect(&ticker, &QTimer::timeout, [&]() {
            const qint64 now = s_clock.nsecsElapsed();
            if (lastTick >= 0)
                longestStall = std::max(longestStall, now - lastTick);
            while (sent < end && start + qint64((sent - first) * periodNs) <= s_clock.nsecsElapsed()) {
                s_due = start + qint64((sent - first) * periodNs);
                const QString text =
                        QStringLiteral("*1*%1*%2##").arg(sent % 2).arg(wheres.at((sent * 7919) % wheres.size()));
                s_delivered = s_clock.nsecsElapsed();
                rig.driver(1)->inject(text, true);
                floor.push_back(floorOf(text, byWhere));
                ++sent;
            }
            lastTick = s_clock.nsecsElapsed();
            longestTick = std::max(longestTick, lastTick - now);
            if (sent >= end)
                loop.quit();
        });
        ticker.start();
        loop.exec();
        latencies.push_back(s_latencies);
        processing.push_back(s_processing);
        floors.push_back(floor);
        stalls.push_back(longestStall);
        ticks.push_back(longestTick);
    }

    std::printf("bus fan-out: %d pages x %d devices, %d frames at %.0f/s over %.1f s in %d rounds (medians of the "
                "rounds; the floor runs after each frame)\n",
                PAGES, DEVICES_PER_PAGE, perRound * ROUNDS, rate, seconds, ROUNDS);
    double median = 0;
    double p99 = 0;
    reportRounds("arrival to icon state change", latencies, MEDIAN_GOAL_US, P99_GOAL_US, &median, &p99);
    checkGoal("fan-out", "arrival to icon state change, median", median, MEDIAN_GOAL_US, "us");
    checkGoal("fan-out", "arrival to icon state change, p99", p99, P99_GOAL_US, "us");
    reportRounds("delivery to icon state change", processing);
    reportRounds("floor: parse + hash look-up", floors);
    reportStall("fan-out", stalls, STALL_GOAL_MS);
    std::vector<double> tickMs;
    for (qint64 tick : ticks)
        tickMs.push_back(double(tick) / 1e6);
    std::printf("%-34s median %.2f ms (the frames' own work in one turn)\n", "longest delivery turn",
                medianOf(tickMs));
    runRealPages(seconds, rate);
    runThermoregulationPage(seconds);
    std::printf("%s\n", missedGoals().empty() ? "goal met" : ("goal missed: " + missedGoals()).c_str());
    return 0;
}
