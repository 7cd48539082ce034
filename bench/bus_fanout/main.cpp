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
// a third with the real thermoregulation page (ThermoregulationPage.h).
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

    // Floor: parse the frame and find its device in a hash.
    QHash<QString, int> byWhere;
    for (int k = 0; k < wheres.size(); ++k)
        byWhere.insert(wheres.at(k), ids.at(k));
    std::vector<qint64> floor;
    const int total = int(seconds * rate);
    floor.reserve(size_t(total));
    s_clock.start();
    volatile int sink = 0;
    for (int i = 0; i < total; ++i) {
        const QString text = QStringLiteral("*1*%1*%2##").arg(i % 2).arg(wheres.at((i * 7919) % wheres.size()));
        const qint64 start = s_clock.nsecsElapsed();
        const QuorinDriver::Message message(text);
        sink = sink + byWhere.value(message.where(), -1);
        floor.push_back(s_clock.nsecsElapsed() - start);
    }

    // Fan-out at the given rate: every turn of the event loop delivers the frames that are due.
    s_latencies.reserve(size_t(total));
    s_processing.reserve(size_t(total));
    QuorinDriver::OpenDriver *driver = rig.driver(1);
    int sent = 0;
    qint64 lastTick = -1;
    qint64 longestStall = 0;
    qint64 longestTick = 0;
    QTimer ticker;
    ticker.setInterval(0);
    const qint64 start = s_clock.nsecsElapsed();
    const double periodNs = 1e9 / rate;
    QObject::connect(&ticker, &QTimer::timeout, [&]() {
        const qint64 now = s_clock.nsecsElapsed();
        if (lastTick >= 0)
            longestStall = std::max(longestStall, now - lastTick);
        while (sent < total && start + qint64(sent * periodNs) <= s_clock.nsecsElapsed()) {
            s_due = start + qint64(sent * periodNs);
            const QString text = QStringLiteral("*1*%1*%2##").arg(sent % 2).arg(wheres.at((sent * 7919) % wheres.size()));
            s_delivered = s_clock.nsecsElapsed();
            rig.driver(1)->inject(text, true);
            ++sent;
        }
        lastTick = s_clock.nsecsElapsed();
        longestTick = std::max(longestTick, lastTick - now);
        if (sent >= total)
            QCoreApplication::quit();
    });
    ticker.start();
    application.exec();
    Q_UNUSED(driver);

    std::printf("bus fan-out: %d pages x %d devices, %d frames at %.0f/s over %.1f s\n", PAGES,
                DEVICES_PER_PAGE, total, rate, seconds);
    report("arrival to icon state change", s_latencies);
    report("delivery to icon state change", s_processing);
    report("floor: parse + hash look-up", floor);
    std::printf("%-34s %.2f ms (gap between two turns of the event loop, machine load included)\n",
                "longest event-loop stall", double(longestStall) / 1e6);
    std::printf("%-34s %.2f ms (the frames' own work in one turn)\n", "longest delivery turn",
                double(longestTick) / 1e6);
    runRealPages(seconds, rate);
    runThermoregulationPage(seconds);
    return sink == -2 ? 1 : 0;
}
