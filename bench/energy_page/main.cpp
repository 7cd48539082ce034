// Energy page: 50 meters on two gateways, each receiving a year of history: twelve
// month-per-day series (31 frames each), twelve month totals and the per-hour series of
// every day of January 2014 (31 days of 25 frames): 1,159 frames per meter, 57,950 in all.
//
// Prints:
// - fill: the frames handed to the gateways' drivers, decoded, gathered into answers, filed
//   in the caches, and the current meter's chart shown from its cache, in ms for all 50
//   meters (goal 50 ms), beside a floor that only parses the frames (run in each round) and
//   the page's own share (the answers, once gathered, straight to the page);
// - carousel move: the chart of the window that becomes current, shown from the cache,
//   laid out and painted (median and max of 50 moves, goal 8 ms);
// - cache memory: heap bytes the 50 meters' caches hold after the fill (goal 2 MB).
//
//   bench_energy_page [rounds]

#include "PageRig.h"

#include "devices/Configuration.h"
#include "devices/DeviceNetworkAddress.h"
#include "devices/EnergyDevice.h"
#include "devices/EnergyDeviceCache.h"
#include "devices/EnergyDeviceProperties.h"
#include "devices/WebServerDeviceProperties.h"
#include "driver/Message.h"
#include "driver/UserMessages/LoadManagementCollector.h"
#include "driver/UserMessages/LoadManagementMessage.h"
#include "gadget/controllers/EnergyDevicesController.h"
#include "gadget/shell/CarouselController.h"
#include "gadget/shell/NavigationWindow.h"
#include "gadgets/EnergyConsumptionChartDisplay.h"
#include "gadgets/EnergyConsumptionDisplayControl.h"
#include "gadgets/EnergyDataContainer.h"
#include "gadgets/EnergyDataViewControl.h"
#include "gadgets/Models/NavigationIcon.h"
#include "log/Logger.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <malloc.h>
#include <memory>
#include <string>
#include <vector>

using namespace Kelvora;
using Kelvora::DeviceControl::Controllers::BaseController;
using Kelvora::DeviceControl::Controllers::EnergyDevicesController;
using Kelvora::QuorinDriver::Message;
using Kelvora::QuorinDriver::UserMessages::LoadManagementMessage;

namespace {

// Meters alternate between the two gateways, 25 on each. The history, the carousel moves and the
// printed goals all scale with this number.
constexpr int METERS = 50;
// The page is given this as its clock instead of the real time, so the history built below ends in
// the current month on every run.
const QDateTime NOW(QDate(2014, 3, 15), QTime(10, 0));

// The gateway is part of a meter's identity: meters 0 and 1 both have the where 51, one on gateway
// 1 and the other on gateway 2. The id is the one the project hands back from addDevice.
struct Meter
{
    int id = 0;
    int gateway = 0; // 1 or 2: the rig's driver
    QString where;
};

// The history frames of one meter, in the order a gateway sends them.
QList<Message> historyOf(const QString &where)
{
    QList<Message> frames;
    // Twelve passes, April 2013 to March 2014 inclusive, of 31 day frames and one month total: 384
    // frames. Every month gets 31 day frames, the shorter ones too. For where 51, 7 April gives
    // *#18*51*513*4*7*107## and the April total is *#18*51*52*13*4*3004##.
    for (QDate m(2013, 4, 1); m <= QDate(2014, 3, 1); m = m.addMonths(1)) {
        for (int day = 1; day <= 31; ++day)
            frames << Message(QStringLiteral("*#18*%1*513*%2*%3*%4##").arg(where).arg(m.month()).arg(day).arg(
                    100 + day));
        frames << Message(QStringLiteral("*#18*%1*52*%2*%3*%4##")
                                  .arg(where)
                                  .arg(m.year() % 100)
                                  .arg(m.month())
                                  .arg(3000 + m.month()));
    }
    for (int day = 1; day <= 31; ++day) {
        // Hours 1 to 24 carry 100 each and the 25th frame carries their sum, 2400. With 31 days
        // this adds 775 frames to the 384 above, which makes the 1,159 per meter.
        for (int hour = 1; hour <= 25; ++hour)
            frames << Message(QStringLiteral("*#18*%1*511*1*%2*%3*%4##").arg(where).arg(day).arg(hour).arg(
                    hour == 25 ? 2400 : 100));
    }
    return frames;
}

// The figure covers the whole process, so only the difference between two readings says anything
// about the work done in between.
size_t heapInUse()
{
    return mallinfo2().uordblks;
}

double ms(qint64 ns)
{
    return double(ns) / 1e6;
}

// Shows the window's current view from the cache, lays its chart out and paints it.
void showChart(EnergyDevicesController &page, Gadgets::EnergyDataContainer *window, QImage &image)
{
    // The data must be in the chart before it is scaled and painted. Scaling and painting are
    // called directly, so their cost falls inside the caller's timed interval and does not wait
    // for the event loop.
    page.getEnergyDataCache(window);
    Gadgets::EnergyConsumptionChartDisplay *chart =
            window->energyDataViewControl()->consumptionDisplayControl()->chartDisplay();
    chart->updateControlsScale();
    QPainter painter(&image);
    chart->paint(&painter);
}

} // namespace

int main(int argc, char **argv)
{
    // Qt picks its platform plugin while QApplication is constructed, so this has to be set
    // earlier. It replaces any value from the caller's environment.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    // A root already set by the caller is kept. Otherwise the temporary directory serves, and it
    // is removed when main returns.
    if (qEnvironmentVariableIsEmpty("SENTREL_ROOT"))
        qputenv("SENTREL_ROOT", home.path().toLocal8Bit());
    QApplication application(argc, argv);
    Log::Logger::setStandardErrorEnabled(false);
    const QStringList arguments = QCoreApplication::arguments();
    // Text that is not a number converts to 0 and is raised to 1, so there is at least one round
    // and the medians below have a value to pick.
    const int rounds = arguments.size() > 1 ? qMax(1, arguments.at(1).toInt()) : 5;
    PageRig::initialize();

    PageRig::Rig rig;
    // Declared ahead of the rounds because each round's page is loaded from this pointer and must
    // not outlive the project.
    auto project = std::make_unique<Devices::Configuration>(true);
    int gateways[2];
    for (int g = 0; g < 2; ++g)
        gateways[g] = project->addDevice(Devices::WebServerDeviceProperties(
                -1, Devices::DeviceNetworkAddress(0, QStringLiteral("127.0.0.1"), 20001, 0, 0, QStringLiteral("12345")),
                false, QStringLiteral("Gateway %1").arg(g + 1)));
    std::vector<Meter> meters;
    const int empty = Devices::DeviceAddress::EMPTY_INT_VALUE;
    // Meter k goes to gateway 1 + k % 2 with number 1 + k / 2. For k = 3 that is gateway 2, number
    // 2 and where 52, stored under gateways[1].
    for (int k = 0; k < METERS; ++k) {
        Meter meter;
        meter.gateway = 1 + k % 2;
        const int number = 1 + k / 2;
        meter.where = QStringLiteral("5") + QString::number(number);
        meter.id = project->addDevice(gateways[k % 2],
                                      new Devices::EnergyDeviceProperties(
                                              -1, Devices::DeviceTypeEnergyElectricity,
                                              Devices::DeviceAddress(number, empty, empty, empty, 0),
                                              QStringLiteral("Meter %1").arg(k + 1), 0));
        meters.push_back(meter);
    }

    // Built once, outside all timing. Entry k belongs to meters[k], and the loops below rely on
    // the two lists having the same order.
    std::vector<QList<Message>> history;
    size_t frameCount = 0;
    for (const Meter &meter : meters) {
        history.push_back(historyOf(meter.where));
        frameCount += size_t(history.back().size());
    }

    QElapsedTimer clock;
    qint64 parsed = 0;
    std::vector<double> floors;
    std::vector<double> fills;
    std::vector<double> pageShares;
    std::vector<double> moves;
    size_t cacheBytes = 0;
    int moveCount = 0;
    for (int round = 0; round < rounds; ++round) {
        // Each round works on a new page, so a fill does not start from the caches of the round
        // before.
        EnergyDevicesController page(rig.window());
        rig.attach(&page);
        BaseController::DriversMap drivers;
        // The map leads from the project's gateway ids to the rig's drivers, which count from 1:
        // gateways[0] belongs to driver 1.
        drivers.insert(gateways[0], rig.driver(1));
        drivers.insert(gateways[1], rig.driver(2));
        page.setDrivers(drivers);
        page.setClock([] { return NOW; });
        page.loadDevices(project.get());
        page.settingsLoaded();
        // Every meter speaks the newer interface and has its status.
        for (const Meter &meter : meters) {
            page.updateDeviceStatus(page.energyDevice(meter.id));
            rig.driver(meter.gateway)->inject(QStringLiteral("*#18*%1*#1200#1*0##").arg(meter.where));
        }
        rig.showPage(0);
        page.handleNavigationIconClicked(Gadgets::Models::NavigationIcon({}, QString(), page.controlledPageId()), 0,
                                         false);
        page.handleNavigationIconClicked(page.icons().first(), 0, false);
        // May be null; the code below then skips the carousel and takes the windows from the page
        // by meter id.
        DeviceControl::Controllers::CarouselController *carousel = rig.window()->carouselController();
        for (const Meter &meter : meters) {
            Gadgets::EnergyDataViewControl *view = page.carouselDialog(meter.id)->energyDataViewControl();
            view->setTimespanView(Gadgets::EnergyDataViewControl::TimespanDay);
            // The per-hour frames exist for January 2014 only, so the day view is set to the last
            // day of that series.
            view->setDailyViewDate(QDateTime(QDate(2014, 1, 31), QTime(9, 0)));
        }
        QImage image(800, 500, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        for (const Meter &meter : meters) {
            auto *chart = page.carouselDialog(meter.id)
                                  ->energyDataViewControl()
                                  ->consumptionDisplayControl()
                                  ->chartDisplay();
            // Only a chart that has no width yet gets a size, so that there is an area to lay out
            // and paint.
            if (chart->width() <= 0.0)
                chart->setChartSize(QSizeF(600, 300));
        }

        // Floor: parse the frames only, in the same round as the fill.
        clock.restart();
        parsed = 0;
        for (const QList<Message> &frames : history) {
            // Parsing starts from the text again, since copying the ready Message would not cost a
            // parse. The count restarts in each round, so the printed one is from the last round.
            for (const Message &frame : frames)
                parsed += Message(frame.text()).isValid() ? 1 : 0;
        }
        floors.push_back(ms(clock.nsecsElapsed()));

        // Fill through the drivers, then the current meter's chart.
        clock.restart();
        // Each meter's whole history goes through the driver of its own gateway, in the order it
        // was built. The Message objects passed in exist before the clock starts.
        for (size_t k = 0; k < meters.size(); ++k) {
            PageRig::RecordingDriver *driver = rig.driver(meters[k].gateway);
            for (const Message &frame : history[k])
                driver->sendMessageToListeners(frame, Message(), true);
        }
        // The cast gives null for a control of another type; the first meter's window then stands
        // in.
        Gadgets::EnergyDataContainer *current =
                carousel ? qobject_cast<Gadgets::EnergyDataContainer *>(carousel->currentControl()) : nullptr;
        if (!current)
            current = page.carouselDialog(meters.front().id);
        showChart(page, current, image);
        fills.push_back(ms(clock.nsecsElapsed()));

        // Carousel moves: each window becomes current and shows its chart.
        for (size_t k = 0; k < meters.size(); ++k) {
            // Starts at the second window and wraps: k = 0 gives 1 and k = 49 gives 0. The same
            // index addresses the carousel and the meters list, so both must be in the same order.
            const int index = int((k + 1) % meters.size());
            clock.restart();
            if (carousel)
                carousel->setCarouselCurrentIndex(index);
            showChart(page, page.carouselDialog(meters[size_t(index)].id), image);
            moves.push_back(ms(clock.nsecsElapsed()));
            ++moveCount;
        }

        // The page's share: the same answers, already gathered, straight to the page.
        page.loadDevices(project.get());
        for (const Meter &meter : meters) {
            page.updateDeviceStatus(page.energyDevice(meter.id));
            rig.driver(meter.gateway)->inject(QStringLiteral("*#18*%1*#1200#1*0##").arg(meter.where));
        }
        std::vector<std::pair<int, LoadManagementMessage>> answers;
        // Gathering happens before the clock and the first heap reading, so neither figure
        // includes it. Each answer is stored with its gateway number, because the where alone does
        // not tell the two gateways apart.
        QuorinDriver::UserMessages::LoadManagementCollector collector;
        QuorinDriver::UserMessages::LoadManagementCollector::Progress progress;
        for (size_t k = 0; k < meters.size(); ++k) {
            for (const Message &frame : history[k]) {
                const LoadManagementMessage answer = collector.collect(frame, true, progress);
                if (answer.isValid())
                    answers.emplace_back(meters[k].gateway, answer);
            }
        }
        const size_t heapBeforeAnswers = heapInUse();
        clock.restart();
        for (const auto &answer : answers)
            page.loadManagementMessageReceived(rig.driver(answer.first), answer.second, Message(), true);
        // Read before the chart is shown, so that the chart's allocations stay out of the cache
        // figure.
        const size_t heapAfterAnswers = heapInUse();
        showChart(page, page.carouselDialog(meters.front().id), image);
        pageShares.push_back(ms(clock.nsecsElapsed()));
        // The sizes are unsigned, so a heap that shrank is reported as 0 instead of wrapping to a
        // huge number. The last round's value is the one printed.
        cacheBytes = heapAfterAnswers > heapBeforeAnswers ? heapAfterAnswers - heapBeforeAnswers : 0;
        page.closeConfiguration();
        // The rig holds the address of a page that is destroyed at the end of this round, so it is
        // detached first.
        rig.detach(&page);
    }

    // The medians, the best values at the front and the slowest move at the back all depend on
    // this sorting. With an even count the upper of the two middle values is taken: index 1 of 2.
    std::sort(fills.begin(), fills.end());
    std::sort(floors.begin(), floors.end());
    std::sort(pageShares.begin(), pageShares.end());
    std::sort(moves.begin(), moves.end());
    const double fill = fills[fills.size() / 2];
    const double floor = floors[floors.size() / 2];
    const double pageShare = pageShares[pageShares.size() / 2];
    const double move = moves[moves.size() / 2];
    const double cacheMb = double(cacheBytes) / (1024.0 * 1024.0);
    std::printf("energy page: %d meters, %zu frames (%lld valid), %d rounds (medians; the floor runs in each round)\n",
                METERS, frameCount, static_cast<long long>(parsed), rounds);
    std::printf("fill from the gateways' frames through the drivers (decoding, gathering, caches) + chart shown: "
                "median %.1f ms, best %.1f ms (goal <= 50 ms), %.2f x floor\n",
                fill, fills.front(), fill / floor);
    std::printf("  floor (parse the frames only): median %.1f ms\n", floor);
    std::printf("  the page's share, answers as the drivers hand them over: median %.2f ms, best %.2f ms\n", pageShare,
                pageShares.front());
    std::printf("carousel move, chart shown and painted: median %.2f ms, max %.2f ms over %d moves (goal <= 8 ms)\n",
                move, moves.back(), moveCount);
    std::printf("cache memory after the fill: %.2f MB for %d meters (goal <= 2 MB)\n", cacheMb, METERS);
    std::string missed;
    // Joins the misses with "; " and puts no separator before the first.
    const auto miss = [&missed](const std::string &what) { missed += (missed.empty() ? "" : "; ") + what; };
    char text[128];
    // The unrounded value is compared, so 50.04 ms counts as a miss although it prints as 50.0 ms.
    if (fill > 50) {
        std::snprintf(text, sizeof(text), "fill through the drivers %.1f ms", fill);
        miss(text);
    }
    if (move > 8) {
        std::snprintf(text, sizeof(text), "carousel move %.2f ms", move);
        miss(text);
    }
    if (cacheMb > 2) {
        std::snprintf(text, sizeof(text), "cache memory %.2f MB", cacheMb);
        miss(text);
    }
    std::printf("%s\n", missed.empty() ? "goal met" : ("goal missed: " + missed).c_str());
    // The exit code is 0 for a missed goal too; a script has to read the last line.
    return 0;
}
