/*
 * Checks the page of the energy meters from the frames it sends to the values its windows show.
 * EnergyPage sets up three meters on two gateways with recording drivers and a clock under the
 * test's control. A typical test gives a meter its status, asks for data through a window, injects
 * the answer frames, and compares the sent frames, the meter's cache, its conversation and the
 * displayed texts. The status has to come first, because a request without it sends nothing.
 * Reading the sent frames also empties the record, so a comparison covers what was sent since the
 * previous one.
 */
#include "../PageTestSupport.h"
#include "PageRig.h"

#include "devices/Configuration.h"
#include "devices/EnergyDevice.h"
#include "devices/EnergyDeviceCache.h"
#include "devices/EnergyDeviceProperties.h"
#include "devices/UserDeviceSettings.h"
#include "gadget/controllers/EnergyDevicesController.h"
#include "gadget/controllers/models/EnergyDeviceInfo.h"
#include "gadget/shell/FavoriteWindow.h"
#include "gadget/shell/NavigationWindow.h"
#include "gadgets/EnergyConsumptionChartDisplay.h"
#include "gadgets/EnergyConsumptionDisplayControl.h"
#include "gadgets/EnergyDataContainer.h"
#include "gadgets/EnergyDataViewControl.h"
#include "gadgets/FavoriteControl.h"
#include "gadgets/Models/EnergyDataTariffModel.h"
#include "gadgets/NavigationControl.h"
#include "gadgets/ThemeProvider.h"
#include "utilities/ItemKey.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTranslator>

using namespace Kelvora;
using Kelvora::DeviceControl::FavoriteWindow;
using Kelvora::DeviceControl::Controllers::BaseController;
using Kelvora::DeviceControl::Controllers::EnergyDevicesController;
using Kelvora::DeviceControl::Models::EnergyDataConversation;
using Kelvora::DeviceControl::Models::EnergyDeviceInfo;
using Kelvora::Devices::EnergyDevice;
using Kelvora::Devices::EnergyDeviceCache;
using Kelvora::Devices::EnergyDeviceProperties;
using Kelvora::Gadgets::EnergyDataContainer;
using Kelvora::Gadgets::EnergyDataViewControl;
using Kelvora::Gadgets::ThemeProvider;
using Kelvora::Gadgets::Models::NavigationIcon;
using PageTest::takeFrames;

namespace {

// Gateway clock of the tests: Saturday 15 March 2014, 10:00.
const QDateTime NOW(QDate(2014, 3, 15), QTime(10, 0));

// The ids that the project hands out, filled in by metersProject(). Tests name meters through
// them, and EnergyPage picks the driver and the address part of a frame by them.
struct Ids
{
    int gateway1 = 0;
    int gateway2 = 0;
    int mains = 0; // electricity 51 on gateway 1 (kWh), economic evaluation at 0.2 per kWh
    int water = 0; // water 52 on gateway 1, in litres
    int annex = 0; // electricity 51 on gateway 2: the same number, another meter
};

// Just the first part of the address carries the meter number; the next three are marked empty,
// and the last is 0.
Devices::DeviceAddress meterNumber(int number)
{
    const int empty = Devices::DeviceAddress::EMPTY_INT_VALUE;
    return Devices::DeviceAddress(number, empty, empty, empty, 0);
}

// Builds the project and fills ids on the way. The devices are created with id -1, and the id to
// use afterwards is the one addDevice() returns.
std::unique_ptr<Devices::Configuration> metersProject(Ids &ids)
{
    using namespace Kelvora::Devices;
    auto project = std::make_unique<Configuration>(true);
    ids.gateway1 = PageTest::addGateway(*project, "127.0.0.1", "Ground floor");
    // Both gateways have the same network address, so nothing but the gateway id keeps their
    // meters apart. That is what the tests with the annex meter rely on.
    ids.gateway2 = PageTest::addGateway(*project, "127.0.0.1", "Annex");
    auto *mains = new EnergyDeviceProperties(-1, DeviceTypeEnergyElectricity, meterNumber(51),
                                             QStringLiteral("Mains"), Utilities::Devices::DeviceEnums::MeasurementUnitKiloWattHour);
    // The mains meter is the one for which money is switched on here, which is why
    // moneyAndTariffs() finds it in the tariff table and does not find the water meter.
    mains->setIsEconomicEvaluationEnabled(true);
    mains->setTariff(0.2);
    mains->setCurrency(Utilities::Devices::DeviceEnums::CurrencyEuro);
    ids.mains = project->addDevice(ids.gateway1, mains);
    ids.water = project->addDevice(ids.gateway1,
                                   new EnergyDeviceProperties(-1, DeviceTypeEnergyWater, meterNumber(52),
                                                              QStringLiteral("Water"),
                                                              Utilities::Devices::DeviceEnums::MeasurementUnitLitre));
    ids.annex = project->addDevice(ids.gateway2,
                                   new EnergyDeviceProperties(-1, DeviceTypeEnergyElectricity, meterNumber(51),
                                                              QStringLiteral("Annex"),
                                                              Utilities::Devices::DeviceEnums::MeasurementUnitKiloWattHour));
    return project;
}

// The frames of one multi-frame answer.
QStringList series(const QString &pattern, int count, int firstValue = 10, int step = 10)
{
    // QString::arg() fills the lowest numbered marker left. The pattern may therefore have had %1
    // filled by the caller, as in dayPerHour(), and the frame number and value then go into %2 and
    // %3. With the defaults, 25 frames carry 10, 20 and so on up to 250.
    QStringList frames;
    for (int i = 1; i <= count; ++i)
        frames << pattern.arg(i).arg(firstValue + (i - 1) * step);
    return frames;
}

// The values that series() puts into its frames for the same arguments, as numbers. A shorter
// count gives the part that is expected to be kept: range(24) ends at 240 and leaves out the 25th
// value.
QList<int> range(int count, int firstValue = 10, int step = 10)
{
    QList<int> values;
    for (int i = 0; i < count; ++i)
        values << firstValue + i * step;
    return values;
}

// The page under test with its project, drivers and clock, plus helpers that play the gateway and
// the user. Since the clock function holds this, an instance must stay where it was built.
struct EnergyPage
{
    explicit EnergyPage(const QDateTime &now = NOW)
        : project(metersProject(ids))
        , page(rig.window())
        , clock(now)
    {
        rig.attach(&page);
        // Driver 1 serves the ground floor gateway and driver 2 the annex. driver() repeats this
        // split, so the two must agree.
        BaseController::DriversMap map;
        map.insert(ids.gateway1, rig.driver(1));
        map.insert(ids.gateway2, rig.driver(2));
        page.setDrivers(map);
        // The page reads the time through this function, so dates, month ends and time stamps in
        // the tests do not depend on the day they run. It is set before the devices are loaded.
        page.setClock([this]() { return clock; });
        page.loadDevices(project.get());
        page.settingsLoaded();
    }
    ~EnergyPage()
    {
        // Closing may hand objects to deleteLater(). Sending the deferred deletions here destroys
        // them while the project and the rig still exist.
        page.closeConfiguration();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    PageRig::RecordingDriver *driver(int id) const { return rig.driver(id == ids.annex ? 2 : 1); }
    // Frames come back as text with the priority after a slash, as in "*#18*551*54##/1". Taking
    // them empties the record, so a second call directly afterwards returns an empty list if
    // nothing more was sent.
    QStringList frames(int gateway = 1) { return takeFrames(rig.driver(gateway)); }
    void clearFrames()
    {
        rig.driver(1)->clearSent();
        rig.driver(2)->clearSent();
    }
    EnergyDevice *device(int id) const { return page.energyDevice(id); }
    // Looks the device up again by its id on each call, so after a reload it gives the new
    // objects. The helpers for the cache and the view work the same way.
    EnergyDeviceInfo *info(int id) const { return page.infoForDevice(device(id)); }
    EnergyDataContainer *window(int id) const { return page.carouselDialog(id); }
    EnergyDataViewControl *view(int id) const { return window(id)->energyDataViewControl(); }
    EnergyDeviceCache *cache(int id) const { return device(id)->m_cache; }
    NavigationIcon icon(int id) const { return PageTest::iconOf(page, id); }
    // The address part of the frames: 552 for the water meter, 551 for both electricity meters.
    // Those two differ in nothing but the driver their frames arrive on.
    QString where(int id) const { return id == ids.water ? QStringLiteral("552") : QStringLiteral("551"); }

    // Frames arrive on the monitor connection by default. instantValues() passes false to show
    // that the same frame on the command connection changes nothing.
    void inject(int id, const QString &frame, bool isMonitor = true) { driver(id)->inject(frame, isMonitor); }
    void inject(int id, const QStringList &frames)
    {
        for (const QString &frame : frames)
            inject(id, frame);
    }
    // The first status refresh (the probe) and the answer of a meter of the newer interface.
    void makeNewInterface(int id)
    {
        // The refresh sends the probe, and the answer with #1200 shows that the meter knows the
        // newer interface. The figure after #1200 is 4 for water and 1 for electricity. A check
        // that fails here returns from this helper and not from the calling test, which goes on
        // with the failure recorded.
        page.updateDeviceStatus(device(id));
        inject(id, QStringLiteral("*#18*%1*#1200#%2*0##").arg(where(id)).arg(id == ids.water ? 4 : 1));
        QVERIFY(device(id)->isNewInterfaceInUse());
        QVERIFY(device(id)->m_isStatusKnown);
    }
    // The probe goes unanswered; an instant reading gives the meter its status.
    void makeOldInterface(int id)
    {
        // A plain reading, 113 for electricity or 1134 for water, gives the meter its status
        // without proving the newer interface. The reading is 0, so tests that go on from here
        // start without consumption.
        page.updateDeviceStatus(device(id));
        inject(id, QStringLiteral("*#18*%1*%2*0##").arg(where(id), id == ids.water ? "1134" : "113"));
        QVERIFY(!device(id)->isNewInterfaceInUse());
        QVERIFY(device(id)->m_isStatusKnown);
    }
    void openPage()
    {
        // The navigation starts at 0, and the click on the page's own icon then opens the page as
        // a user would. The wheel position 0 and the false flag are passed on as they are.
        rig.showPage(0);
        page.handleNavigationIconClicked(NavigationIcon(IconRenderer(), QString(), page.controlledPageId()), 0, false);
    }
    void leavePage()
    {
        // Changing the shown page is not enough: pageChanged() is what makes the page notice that
        // it was left and stop the updates.
        rig.showPage(0);
        page.pageChanged();
    }
    FavoriteWindow *openFavorite(int id)
    {
        page.addFavorite(id, 0, QPoint(400, 300), false, false, 100);
        return page.getFavoriteById(id);
    }
    // The view asked for, then its request button.
    void ask(EnergyDataContainer *dialog, int timespan, const QDate &date, int annual = 1)
    {
        // Timespan 0 is a day, 1 a month, and otherwise the twelve months that annual picks: 1 for
        // the last twelve, 0 for the twelve before. The view is set up completely before the
        // signal, because the request is made from what the view holds at that moment.
        EnergyDataViewControl *control = dialog->energyDataViewControl();
        control->setTimespanView(timespan);
        const QDateTime at(date, QTime(9, 0));
        if (timespan == 0)
            control->setDailyViewDate(at);
        else if (timespan == 1)
            control->setMonthlyViewDate(at);
        else
            control->setAnnualViewDate(annual);
        Q_EMIT dialog->energyDataViewOkClicked();
    }
    void ask(int id, int timespan, const QDate &date, int annual = 1) { ask(window(id), timespan, date, annual); }
    // Zero means nothing is awaited. Other values are not a number of frames: the two annual
    // requests send 13 and 12 frames, and both expect 256.
    int awaited(int id) const { return info(id)->conversation().responsesToReceive(); }
    QList<double> chart(int id) const
    {
        // One number per bar, taken from the first value of the pair. A bar without values becomes
        // -1, so that it cannot be mistaken for a consumption of 0.
        QList<double> values;
        const auto data = view(id)->consumptionDisplayControl()->chartDisplay()->data();
        for (const auto &pair : data)
            values << (pair.second.isEmpty() ? -1.0 : pair.second.first());
        return values;
    }
    QStringList chartLabels(int id) const
    {
        QStringList labels;
        const auto data = view(id)->consumptionDisplayControl()->chartDisplay()->data();
        for (const auto &pair : data)
            labels << pair.first;
        return labels;
    }

    using IconRenderer = Kelvora::DeviceControl::Controllers::BaseController::IconRenderer;

    PageRig::Rig rig;
    Ids ids;
    std::unique_ptr<Devices::Configuration> project;
    EnergyDevicesController page;
    QDateTime clock;
};

// Raw meter values in the unit shown, with the factor of the unit, times the tariff where money is
// shown.
QList<double> scaled(const QList<int> &values, double factor)
{
    QList<double> result;
    for (int value : values)
        result << value * factor;
    return result;
}

// qFuzzyCompare() does not work when one side is 0, so 1.0 is added to both. Lists of different
// length are not near, which also keeps the loop inside both of them.
bool near(const QList<double> &a, const QList<double> &b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        if (!qFuzzyCompare(1.0 + a.at(i), 1.0 + b.at(i)))
            return false;
    }
    return true;
}

} // namespace

class tst_EnergyDevicesController : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { PageRig::initialize(); }

    void identity()
    {
        EnergyPage t;
        QCOMPARE(t.page.controlledPageId(), -90);
        QCOMPARE(t.page.controlledPageType(), 7000);
        QCOMPARE(int(t.page.defaultDeviceType()), 19);
        QCOMPARE(t.page.elementsSuffix(), QString());
        QCOMPARE(EnergyDevicesController::AUTO_UPDATE_TIMER_MILLISECONDS, 30000);
        QCOMPARE(EnergyDevicesController::ENERGY_TARIFF_TABLE_CONTROL_ID, QStringLiteral("energy_tariff"));
        QCOMPARE(t.page.tariffModel()->themeElementId(), QStringLiteral("energy_tariff"));
        QCOMPARE(t.page.autoUpdateTimer()->interval(), 30000);
        // With no page open and no favorite there is nothing to poll, so the timer must not run
        // after loading.
        QVERIFY(!t.page.autoUpdateTimer()->isActive());
        QCOMPARE(EnergyDevicesController::hours().size(), 24);
        QCOMPARE(EnergyDevicesController::hours().first(), QStringLiteral("1"));
        QCOMPARE(EnergyDevicesController::hours().last(), QStringLiteral("24"));
    }

    void iconNames_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("renderer");
        QTest::newRow("electricity") << 7051 << ThemeProvider::ENERGY_ELECTRICITY;
        QTest::newRow("water") << 7061 << ThemeProvider::ENERGY_WATER;
        QTest::newRow("gas") << 7071 << ThemeProvider::ENERGY_GAS;
        QTest::newRow("hot water") << 7081 << ThemeProvider::ENERGY_DOMESTIC_HOT_WATER;
        QTest::newRow("heating") << 7091 << ThemeProvider::ENERGY_HEATING_OR_COOLING;
        // A type without an icon of its own gives an empty name and not one of the others.
        QTest::newRow("other") << 7000 << QString();
    }
    void iconNames()
    {
        QFETCH(int, type);
        QFETCH(QString, renderer);
        QCOMPARE(EnergyDevicesController::energyDeviceIconName(Devices::DeviceType(type)), renderer);
    }

    // One device, one window and one info per meter; a cache per gateway and meter number.
    void loading()
    {
        EnergyPage t;
        QCOMPARE(t.page.icons().size(), 3);
        QCOMPARE(t.page.devicesInfo().size(), 3);
        // The mains and the annex share number 51. A cache kept by meter number alone would give 2
        // here instead of 3.
        QCOMPARE(t.page.cacheCount(), 3);
        QVERIFY(t.page.cache(t.ids.gateway1, 51));
        QVERIFY(t.page.cache(t.ids.gateway2, 51));
        QVERIFY(t.page.cache(t.ids.gateway1, 51) != t.page.cache(t.ids.gateway2, 51));
        QCOMPARE(t.cache(t.ids.mains), t.page.cache(t.ids.gateway1, 51));
        QCOMPARE(t.cache(t.ids.annex), t.page.cache(t.ids.gateway2, 51));
        for (int i = 0; i < t.page.devices().size(); ++i) {
            const int id = t.page.devices().at(i)->id();
            // The infos follow the order of the devices, index by index, and refer to the same
            // device and carousel window that a lookup by id finds.
            QCOMPARE(t.page.devicesInfo().at(i)->device(), t.device(id));
            QCOMPARE(t.page.devicesInfo().at(i)->carouselDialog().data(), t.window(id));
            QVERIFY(!t.page.devicesInfo().at(i)->favoriteDialog());
            QCOMPARE(t.icon(id).state(), int(NavigationIcon::StateNoStatus));
            QVERIFY(t.icon(id).supportsValue());
            QCOMPARE(t.icon(id).maxValue(), 1000.0);
            QCOMPARE(t.window(id)->itemName(), t.device(id)->name());
            // Without a status a request would go nowhere, so the controls of the window stay
            // disabled until the first answer.
            QVERIFY(!t.view(id)->areControlsEnabled());
        }
        QVERIFY(PageTest::drawnWith(t.icon(t.ids.water), ThemeProvider::ENERGY_WATER));
        // A reload starts from empty caches.
        t.cache(t.ids.mains)->m_daily[QDate(2014, 3, 1)].m_total = 5;
        QCOMPARE(t.page.loadDevices(t.project.get()), 3);
        QVERIFY(t.cache(t.ids.mains)->m_daily.isEmpty());
        // Loading no project is the way to empty the page: it returns 0 and leaves neither caches
        // nor infos behind.
        QCOMPARE(t.page.loadDevices(nullptr), 0);
        QCOMPARE(t.page.cacheCount(), 0);
        QVERIFY(t.page.devicesInfo().isEmpty());
    }

    // The first status refresh sends the forced start or stop (the probe); a later one
    // sends it again and, for a meter of the older interface, asks for its reading.
    void statusRefresh()
    {
        EnergyPage t;
        t.clearFrames();
        // Authenticating driver 1 refreshes the meters of its gateway, which is why the annex
        // meter has not been asked below.
        t.rig.driver(1)->authenticate();
        // Nobody wants updates yet, so the probe is the forced stop with 0. probeTimeOut() shows
        // the same probe with 255 once a favorite is open.
        QCOMPARE(t.frames(), (QStringList{ "*#18*551*#1200#1*0##/1", "*#18*552*#1200#4*0##/1" }));
        QVERIFY(t.info(t.ids.mains)->requestedNewInterfaceExistence());
        QVERIFY(t.info(t.ids.mains)->newInterfaceTimer()->isActive());
        QVERIFY(!t.info(t.ids.annex)->requestedNewInterfaceExistence());
        t.rig.driver(1)->authenticate();
        // No answer has come so far, so both meters count as older ones, and each probe is
        // followed by the reading request, 113 or 1134.
        QCOMPARE(t.frames(), (QStringList{ "*#18*551*#1200#1*0##/1", "*#18*551*113##/1", "*#18*552*#1200#4*0##/1",
                                           "*#18*552*1134##/1" }));
        t.inject(t.ids.mains, "*#18*551*#1200#1*0##");
        QVERIFY(t.device(t.ids.mains)->isNewInterfaceInUse());
        t.rig.driver(1)->authenticate();
        // The mains meter has answered and is no longer asked for a reading; the water meter still
        // is.
        QCOMPARE(t.frames(), (QStringList{ "*#18*551*#1200#1*0##/1", "*#18*552*#1200#4*0##/1", "*#18*552*1134##/1" }));
    }

    // An unanswered probe: one reading request at its time-out, then polling while the
    // meter's updates are wanted, also for a favorite only.
    void probeTimeOut()
    {
        EnergyPage t;
        // The favorite makes the updates wanted although the page is closed, so the probe asks the
        // meter to start, with 255.
        t.openFavorite(t.ids.mains);
        t.page.updateDeviceStatus(t.device(t.ids.mains));
        QCOMPARE(t.frames(), QStringList{ "*#18*551*#1200#1*255##/1" });
        // The time-out is emitted by hand so that the test does not have to wait for the real
        // timer.
        Q_EMIT t.info(t.ids.mains)->newInterfaceExistenceResponseTimedOut();
        QCOMPARE(t.frames(), QStringList{ "*#18*551*113##/1" });
        QVERIFY(t.page.autoUpdateTimer()->isActive());
        t.inject(t.ids.mains, "*#18*551*113*100##");
        // The polling step is called by name and runs directly, since object and test share a
        // thread. Its frame is therefore there on the next line.
        QMetaObject::invokeMethod(&t.page, "updateOldInterfaceDeviceInstantData");
        QCOMPARE(t.frames(), QStringList{ "*#18*551*113##/1" });
        // Without favorite and with the page closed nothing is polled.
        t.page.handleFavoriteClose(t.page.getFavoriteById(t.ids.mains));
        QVERIFY(!t.page.autoUpdateTimer()->isActive());
        QMetaObject::invokeMethod(&t.page, "updateOldInterfaceDeviceInstantData");
        QCOMPARE(t.frames(), QStringList());
    }

    // Opening the page starts the updates of the newer meters, leaving it stops those
    // without a favorite; older meters are polled instead.
    void autoUpdateOnPage()
    {
        EnergyPage t;
        t.makeNewInterface(t.ids.mains);
        t.makeNewInterface(t.ids.annex);
        t.makeOldInterface(t.ids.water);
        t.openFavorite(t.ids.annex);
        // What the set-up and the favorite have sent is dropped, so the frames below come from
        // opening the page.
        t.clearFrames();
        t.openPage();
        // The older water meter on the same gateway sends nothing at this point. The timer checked
        // below takes care of it.
        QCOMPARE(t.frames(1), QStringList{ "*#18*551*#1200#1*255##/1" });
        QCOMPARE(t.frames(2), QStringList{ "*#18*551*#1200#1*255##/1" });
        QVERIFY(t.page.isPageActive());
        QVERIFY(t.page.autoUpdateTimer()->isActive());
        t.leavePage();
        // The mains meter is stopped, whereas the annex meter keeps running because its favorite
        // is still open.
        QCOMPARE(t.frames(1), QStringList{ "*#18*551*#1200#1*0##/1" });
        QCOMPARE(t.frames(2), QStringList());
        QVERIFY(!t.page.autoUpdateTimer()->isActive());
        // The favorite closes: its meter's updates stop.
        t.page.handleFavoriteClose(t.page.getFavoriteById(t.ids.annex));
        QCOMPARE(t.frames(2), QStringList{ "*#18*551*#1200#1*0##/1" });
        // A 255 answer while not wanted marks it started: closing the project stops it (priority 0).
        t.inject(t.ids.mains, "*#18*551*#1200#1*255##");
        t.page.closeConfiguration();
        // Priority 0 sets this stop apart from the one sent when the page was left. The annex
        // meter was stopped together with its favorite and gets no second stop.
        QCOMPARE(t.frames(1), QStringList{ "*#18*551*#1200#1*0##/0" });
        QCOMPARE(t.frames(2), QStringList());
    }

    // A 0 answer while wanted starts the meter again, at most once per interval.
    void restartBounded()
    {
        EnergyPage t;
        t.makeNewInterface(t.ids.mains);
        t.openPage();
        // A short interval keeps the test quick. It has to stay well below the 600 ms waited
        // further down, or the last check could pass before a late frame is due.
        t.page.setAutoUpdateRestartInterval(400);
        t.clearFrames();
        t.inject(t.ids.mains, "*#18*551*#1200#1*0##");
        QCOMPARE(t.frames(), QStringList{ "*#18*551*#1200#1*255##/1" });
        // Both stops fall into the interval after the first restart. Nothing is sent at once, and
        // together they lead to a single delayed restart.
        t.inject(t.ids.mains, "*#18*551*#1200#1*0##");
        t.inject(t.ids.mains, "*#18*551*#1200#1*0##");
        QCOMPARE(t.frames(), QStringList());
        // The wait looks at the driver's record itself. frames() would empty the record on each
        // try and lose the frame for the comparison that follows.
        QTRY_COMPARE_WITH_TIMEOUT(t.rig.driver(1)->m_sent.size(), 1, 10000);
        QCOMPARE(t.frames(), QStringList{ "*#18*551*#1200#1*255##/1" });
        // Longer than the interval, so a second restart left over from the two stops would show up
        // here.
        QTest::qWait(600);
        QCOMPARE(t.frames(), QStringList());
        // Not wanted: a 0 changes nothing.
        t.leavePage();
        t.clearFrames();
        t.inject(t.ids.mains, "*#18*551*#1200#1*0##");
        QCOMPARE(t.frames(), QStringList());
    }

    void instantValues_data()
    {
        QTest::addColumn<bool>("water");
        QTest::addColumn<QString>("frame");
        QTest::addColumn<double>("stored");
        QTest::addColumn<QString>("text");
        // 250 from the meter is stored as 0.25 and shown with two decimals; the division by 1000
        // turns the reading into kW.
        QTest::newRow("electricity in kW") << false << "*#18*551*113*250##" << 0.25 << "0.25";
        // The meter sends 2 for water, and a meter set to litres stores 2 * 1000 = 2000.
        QTest::newRow("water in litres") << true << "*#18*552*1134*2##" << 2000.0 << "2000.00";
        QTest::newRow("large reading") << false << "*#18*551*113*1500000##" << 1500.0 << "1500.00";
    }
    void instantValues()
    {
        QFETCH(bool, water);
        QFETCH(QString, frame);
        QFETCH(double, stored);
        QFETCH(QString, text);
        EnergyPage t;
        const int id = water ? t.ids.water : t.ids.mains;
        FavoriteWindow *favorite = t.openFavorite(id);
        QVERIFY(favorite);
        t.inject(id, frame, false); // the command connection is not listened to
        // The frame on the command connection must leave no trace, not even a known status; the
        // same frame on the monitor connection then counts.
        QVERIFY(!t.device(id)->m_isStatusKnown);
        t.inject(id, frame);
        QVERIFY(t.device(id)->m_isStatusKnown);
        QCOMPARE(t.device(id)->instantEnergyData(), stored);
        QCOMPARE(t.icon(id).state(), int(NavigationIcon::StateNormal));
        QCOMPARE(t.icon(id).value(), stored);
        // The scale starts at 1000 and grows with the reading: 0.25 leaves it at 1000, while 2000
        // and 1500 raise it to their own value.
        QCOMPARE(t.icon(id).maxValue(), qMax(1000.0, stored));
        QCOMPARE(favorite->m_favoriteControl->sliderMaxValue(), qMax(1000.0, stored));
        QCOMPARE(t.view(id)->instantConsumption(), text);
        // One reading has to reach both windows, the one in the carousel and the one of the
        // favorite.
        QCOMPARE(t.page.favoriteDialog(id)->energyDataViewControl()->instantConsumption(), text);
        QVERIFY(t.view(id)->areControlsEnabled());
    }

    // The instant reading is shown in its own unit, the catalog's own text in every
    // language: kW beside totals in kWh (whatever the language makes of either), the
    // volume unit for a water meter. It holds for windows made in the language and for
    // windows that the language reaches later.
    void instantUnitInEveryLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("water");
        QTest::addColumn<bool>("later"); // the language is chosen after the windows exist
        QTest::addColumn<QString>("totals"); // the source texts of the two units
        QTest::addColumn<QString>("instant");
        // Five languages, each before and after the windows are made, for both meters: 5 * 2 * 2 =
        // 20 rows.
        for (const char *language : { "ar", "de", "en", "fr", "it" }) {
            for (const bool later : { false, true }) {
                const char *when = later ? " later" : "";
                QTest::addRow("%s electricity%s", language, when)
                        << QString::fromLatin1(language) << false << later << "kWh" << "kW";
                QTest::addRow("%s water%s", language, when)
                        << QString::fromLatin1(language) << true << later << "l" << "l";
            }
        }
    }
    void instantUnitInEveryLanguage()
    {
        QFETCH(QString, language);
        QFETCH(bool, water);
        QFETCH(bool, later);
        QFETCH(QString, totals);
        QFETCH(QString, instant);
        // The gadget has no catalog of its units for English: the source texts stand.
        QTranslator translator;
        const bool translated =
                translator.load(QStringLiteral(":/translations/KelvoraDevices_%1.qm").arg(language));
        QVERIFY(translated || language == QLatin1String("en"));
        // Asks the loaded catalog directly instead of the application, so the expected text is
        // known before the translator is installed, which the later rows need. An empty result
        // means no entry, and the source text stands.
        const auto catalogText = [&](const QString &source) {
            const QString text = translator.translate("Kelvora::Devices::StringConsts", source.toUtf8().constData());
            return text.isEmpty() ? source : text;
        };
        const QString totalsUnit = catalogText(totals);
        const QString instantUnit = catalogText(instant);
        QVERIFY(!instantUnit.isEmpty());
        // Arabic is compared with literal texts. This shows that the catalog really holds both
        // units and that they differ, which the comparison with catalogText() alone could not
        // show.
        if (language == QLatin1String("ar") && !water) {
            QCOMPARE(totalsUnit, QStringLiteral("ك.و.س"));
            QCOMPARE(instantUnit, QStringLiteral("ك.و"));
        }
        // Takes the translator out again on each way out of the test, including the early return
        // of a failed check, so the next row starts without a language. It is declared after the
        // translator and before the page, so the page goes first and the translator last.
        struct Installed
        {
            QTranslator *translator = nullptr;
            void install(QTranslator *t)
            {
                translator = t;
                QCoreApplication::installTranslator(t);
            }
            ~Installed()
            {
                if (translator)
                    QCoreApplication::removeTranslator(translator);
            }
        } installed;
        if (translated && !later)
            installed.install(&translator);
        EnergyPage t;
        const int id = water ? t.ids.water : t.ids.mains;
        QVERIFY(t.openFavorite(id));
        t.inject(id, water ? QStringLiteral("*#18*552*1134*2##") : QStringLiteral("*#18*551*113*250##"));
        QVERIFY(t.device(id)->m_isStatusKnown);
        if (translated && later) {
            installed.install(&translator);
            // Windows that exist already get the language through this call; the reading injected
            // before it must keep its value.
            t.page.retranslateUi();
        }
        const QString value = water ? QStringLiteral("2000.00") : QStringLiteral("0.25");
        for (EnergyDataContainer *window : { t.window(id), t.page.favoriteDialog(id) }) {
            QVERIFY(window);
            EnergyDataViewControl *view = window->energyDataViewControl();
            QCOMPARE(view->measurementUnit(), totalsUnit);
            QCOMPARE(view->instantUnit(), instantUnit);
            const QStringList fields = view->fieldTexts();
            // The field texts hold a label followed by its value, so the reading is looked for
            // right after the translated label.
            const qsizetype at = fields.indexOf(EnergyDataViewControl::tr("Instant"));
            QVERIFY2(at >= 0 && at + 1 < fields.size(), qPrintable(fields.join(QLatin1Char('|'))));
            QCOMPARE(fields.at(at + 1), value + QLatin1Char(' ') + instantUnit);
        }
    }

    // Each view's request: the frames in order (with priorities) and the awaited answers.
    void requests_data()
    {
        QTest::addColumn<bool>("newInterface");
        QTest::addColumn<int>("timespan");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("annual");
        QTest::addColumn<QStringList>("frames");
        QTest::addColumn<int>("awaited");
        // Today needs a frame of its own for the total, 54, ahead of the hours. For a past day the
        // total arrives as the last value of the hours, so the row below sends one frame.
        QTest::newRow("today") << true << 0 << QDate(2014, 3, 15) << 1
                               << QStringList{ "*#18*551*54##/1", "*18*57#3#15*551##/0" } << 3;
        QTest::newRow("past day") << true << 0 << QDate(2014, 3, 14) << 1 << QStringList{ "*18*57#3#14*551##/0" } << 3;
        QTest::newRow("past day, older meter") << false << 0 << QDate(2014, 3, 14) << 1
                                               << QStringList{ "*18*52#3#14*551##/0" } << 3;
        // The running month asks for its total with 53, which names no month. A finished month
        // uses 52 with a two-digit year and the month, such as 52#13#6.
        QTest::newRow("this month") << true << 1 << QDate(2014, 3, 2) << 1
                                    << QStringList{ "*#18*551*53##/1", "*18*59#3*551##/0", "*18*58#3*551##/0" } << 112;
        QTest::newRow("month of the last year") << true << 1 << QDate(2013, 6, 1) << 1
                                                << QStringList{ "*#18*551*52#13#6##/1", "*18*59#6*551##/0",
                                                                "*18*58#6*551##/0" }
                                                << 112;
        QTest::newRow("month of the last year, older meter")
                << false << 1 << QDate(2013, 6, 1) << 1
                << QStringList{ "*#18*551*52#13#6##/1", "*18*56#6*551##/0", "*18*53#6*551##/0" } << 112;
        // For December 2012, seen from March 2014, the total is followed by a single other
        // request, 510, at priority 1.
        QTest::newRow("month more than a year back") << true << 1 << QDate(2012, 12, 5) << 1
                                                     << QStringList{ "*#18*551*52#12#12##/1", "*18*510#12*551##/1" }
                                                     << 48;
        QStringList lastTwelve;
        // April 2013 to March 2014 gives twelve frames. The year is padded to two digits and the
        // month is not, so the first is 52#13#4. The row then adds 53 for the running month, which
        // makes 13.
        for (QDate m(2013, 4, 1); m <= QDate(2014, 3, 1); m = m.addMonths(1))
            lastTwelve << QStringLiteral("*#18*551*52#%1#%2##/1").arg(m.year() % 100, 2, 10, QLatin1Char('0')).arg(m.month());
        QTest::newRow("last twelve months") << true << 2 << QDate() << 1 << (lastTwelve << "*#18*551*53##/1") << 256;
        QStringList twelveBefore;
        // These twelve months, April 2012 to March 2013, are all over, so no frame for the running
        // month follows.
        for (QDate m(2012, 4, 1); m <= QDate(2013, 3, 1); m = m.addMonths(1))
            twelveBefore << QStringLiteral("*#18*551*52#%1#%2##/1").arg(m.year() % 100, 2, 10, QLatin1Char('0')).arg(m.month());
        QTest::newRow("the twelve months before") << true << 2 << QDate() << 0 << twelveBefore << 256;
    }
    void requests()
    {
        QFETCH(bool, newInterface);
        QFETCH(int, timespan);
        QFETCH(QDate, date);
        QFETCH(int, annual);
        QFETCH(QStringList, frames);
        QFETCH(int, awaited);
        EnergyPage t;
        if (newInterface)
            t.makeNewInterface(t.ids.mains);
        else
            t.makeOldInterface(t.ids.mains);
        // The frames of the set-up, such as the probe, must not be mistaken for the request.
        t.clearFrames();
        const QDateTime lastUpdated = t.view(t.ids.mains)->lastUpdated();
        t.ask(t.ids.mains, timespan, date, annual);
        QCOMPARE(t.frames(), frames);
        QCOMPARE(t.awaited(t.ids.mains), awaited);
        QVERIFY(t.info(t.ids.mains)->conversation().isTimerActive());
        // The controls stay disabled while the answers are awaited, which also keeps the user from
        // asking again.
        QVERIFY(!t.view(t.ids.mains)->areControlsEnabled());
        // "Last updated" comes from the answers only.
        QCOMPARE(t.view(t.ids.mains)->lastUpdated(), lastUpdated);
        // A second request waits for the first.
        t.ask(t.ids.mains, timespan, date, annual);
        QCOMPARE(t.frames(), QStringList());
    }

    void requestNeedsStatus()
    {
        EnergyPage t;
        // The meter has given no status yet. The frames are not cleared beforehand, so the set-up
        // is shown to send nothing either.
        t.ask(t.ids.mains, 0, QDate(2014, 3, 14));
        QCOMPARE(t.frames(), QStringList());
        QCOMPARE(t.awaited(t.ids.mains), 0);
    }

    // A meter whose gateway has no driver is asked nothing and awaits nothing.
    void requestWithoutDriver()
    {
        EnergyPage t;
        t.makeNewInterface(t.ids.annex);
        BaseController::DriversMap map;
        map.insert(t.ids.gateway1, t.rig.driver(1));
        // The new map replaces the old one and leaves out the annex gateway, although the meter
        // has its status already.
        t.page.setDrivers(map);
        t.clearFrames();
        t.ask(t.ids.annex, 0, QDate(2014, 3, 14));
        QCOMPARE(t.frames(2), QStringList());
        QCOMPARE(t.awaited(t.ids.annex), 0);
        // Controls that were disabled here would stay so, because no answer could come to enable
        // them again.
        QVERIFY(t.view(t.ids.annex)->areControlsEnabled());
    }

    // Day per hour: 24 hours and, for a past day, the day's total; today's total comes
    // from the day-total answer, whichever answer comes first.
    void dayPerHour_data()
    {
        QTest::addColumn<QDate>("day");
        QTest::addColumn<bool>("totalFirst");
        QTest::addColumn<int>("expectedTotal");
        // The 25th frame carries 25 * 10 = 250. For a past day that is the total; for today 900
        // from the separate answer must win over it.
        QTest::newRow("past day") << QDate(2014, 3, 14) << false << 250;
        QTest::newRow("today, hours first") << QDate(2014, 3, 15) << false << 900;
        QTest::newRow("today, total first") << QDate(2014, 3, 15) << true << 900;
    }
    void dayPerHour()
    {
        QFETCH(QDate, day);
        QFETCH(bool, totalFirst);
        QFETCH(int, expectedTotal);
        EnergyPage t;
        t.makeNewInterface(t.ids.mains);
        const bool today = day == NOW.date();
        t.ask(t.ids.mains, 0, day);
        // The day is filled into %1 here, which leaves %2 and %3 for the frame number and the
        // value in series().
        const QStringList hours = series(QStringLiteral("*#18*551*511*3*%1*%2*%3##").arg(day.day()), 25);
        if (totalFirst)
            t.inject(t.ids.mains, "*#18*551*54*900##");
        for (int i = 0; i < hours.size(); ++i) {
            // Progress counts the frames received, from 1 to 24. After the 25th the answer may be
            // complete and the window finished, so that step is left out.
            t.inject(t.ids.mains, hours.at(i));
            if (i < 24)
                QCOMPARE(t.view(t.ids.mains)->progress(), double(i + 1));
        }
        // This is a copy taken before the day total may have arrived. The total is therefore read
        // from the cache again further down.
        const Devices::EnergyDailyCache &entry = t.cache(t.ids.mains)->m_daily.value(day);
        QCOMPARE(entry.m_values, range(24));
        QCOMPARE(t.view(t.ids.mains)->progressMaximum(), 25.0);
        // With the hours complete, the one thing that can still be missing is today's total.
        QCOMPARE(t.awaited(t.ids.mains) != 0, today && !totalFirst);
        if (today && !totalFirst)
            t.inject(t.ids.mains, "*#18*551*54*900##");
        QCOMPARE(t.cache(t.ids.mains)->m_daily.value(day).m_total, expectedTotal);
        QCOMPARE(t.awaited(t.ids.mains), 0);
        QVERIFY(!t.info(t.ids.mains)->conversation().isTimerActive());
        QVERIFY(t.view(t.ids.mains)->areControlsEnabled());
        // The raw values 10 to 240 appear as 0.01 to 0.24 kWh. The 25th value is the total and
        // must not become a bar.
        QVERIFY(near(t.chart(t.ids.mains), scaled(range(24), 0.001)));
        QCOMPARE(t.chartLabels(t.ids.mains), EnergyDevicesController::hours());
        QCOMPARE(t.view(t.ids.mains)->totalConsumption(), QString::number(expectedTotal / 1000.0, 'f', 2));
        QCOMPARE(t.view(t.ids.mains)->lastUpdated(), NOW);
    }

    // Month per day: the days kept, the month and year the answer is filed under.
    void monthPerDay_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QDate>("month");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<int>("kept");
        // The answer has 31 frames whatever the month. On the 15th just the first 15 days have
        // happened, so 15 values are kept: 10 to 150.
        QTest::newRow("this month, on the 15th") << NOW << QDate(2014, 3, 1) << "*#18*551*513*3*%1*%2##" << 15;
        QTest::newRow("February, no leap year") << NOW << QDate(2014, 2, 1) << "*#18*551*513*2*%1*%2##" << 28;
        // The frame names month 12 and no year. On 10 January 2014 the latest December is that of
        // 2013, and that is where the values belong.
        QTest::newRow("December at the year change") << QDateTime(QDate(2014, 1, 10), QTime(8, 0)) << QDate(2013, 12, 1)
                                                     << "*#18*551*513*12*%1*%2##" << 31;
        // February 2012 lies more than a year before 15 March 2013. Its answer comes as 514
        // instead of 513, and the year it is filed under has 29 days in February.
        QTest::newRow("a leap February of the year before")
                << QDateTime(QDate(2013, 3, 15), QTime(8, 0)) << QDate(2012, 2, 1) << "*#18*551*514*2*%1*%2##" << 29;
    }
    void monthPerDay()
    {
        QFETCH(QDateTime, now);
        QFETCH(QDate, month);
        QFETCH(QString, pattern);
        QFETCH(int, kept);
        EnergyPage t(now);
        t.makeNewInterface(t.ids.mains);
        t.ask(t.ids.mains, 1, month);
        t.inject(t.ids.mains, series(pattern, 31));
        const Devices::EnergyMonthlyCache entry = t.cache(t.ids.mains)->m_monthly.value(qMakePair(month.year(), month.month()));
        QVERIFY(entry.m_periods.contains(Devices::MonthModePerDay));
        QCOMPARE(entry.m_periods.value(Devices::MonthModePerDay).values(), range(kept));
        // The time stamp is the gateway clock of the row, not the computer's time.
        QCOMPARE(entry.m_periods.value(Devices::MonthModePerDay).lastUpdated(), now);
        QVERIFY(!t.info(t.ids.mains)->conversation().shouldReceiveResponse(EnergyDataConversation::ResponseMonthPerDay));
    }

    // Month per hour: a newer meter's last value is the month's average, for both series.
    void monthPerHour_data()
    {
        QTest::addColumn<bool>("newInterface");
        QTest::addColumn<QStringList>("frames");
        QTest::addColumn<QList<int>>("values");
        QTest::addColumn<bool>("averageSet");
        QTest::newRow("newer meter") << true << series(QStringLiteral("*#18*551*512*6*%1*%2##"), 25) << range(24)
                                     << true;
        QStringList old;
        // An older meter sends 19 parts, 0 to 18, each with its own number as value. The expected
        // values are those of parts 1 to 16, so parts 0, 17 and 18 must not end up in the hourly
        // series.
        for (int part = 0; part < 19; ++part)
            old << QStringLiteral("*#18*551*57*6*%1*0*%2##").arg(part).arg(part);
        QList<int> oldValues;
        for (int part = 1; part <= 16; ++part)
            oldValues << part;
        QTest::newRow("older meter") << false << old << oldValues << false;
    }
    void monthPerHour()
    {
        QFETCH(bool, newInterface);
        QFETCH(QStringList, frames);
        QFETCH(QList<int>, values);
        QFETCH(bool, averageSet);
        EnergyPage t;
        if (newInterface)
            t.makeNewInterface(t.ids.mains);
        else
            t.makeOldInterface(t.ids.mains);
        t.ask(t.ids.mains, 1, QDate(2013, 6, 1));
        t.inject(t.ids.mains, frames);
        const Devices::EnergyMonthlyCache entry = t.cache(t.ids.mains)->m_monthly.value(qMakePair(2013, 6));
        const auto perHour = entry.m_periods.value(Devices::MonthModePerHour);
        QCOMPARE(perHour.values(), values);
        QCOMPARE(perHour.hasAverageBeenSet(), averageSet);
        if (averageSet) {
            // The 25th value, 250, is taken as the average and not as another hour. It is stored
            // as received, without conversion to kWh, and for the per-day series as well.
            QCOMPARE(perHour.average(), 250.0);
            QCOMPARE(entry.m_periods.value(Devices::MonthModePerDay).average(), 250.0);
        }
    }

    // Month totals: the month they are filed under and the per-day average.
    void monthTotal_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<bool>("newInterface");
        QTest::addColumn<QDate>("month");
        QTest::addColumn<QString>("frame");
        QTest::addColumn<bool>("averageSet");
        QTest::addColumn<double>("average");
        QTest::addColumn<bool>("perHourAverage");
        // On the 15th, 1500 is spread over the 15 days so far and gives 100. The frame names no
        // month, so the clock decides where it is filed.
        QTest::newRow("this month, older meter") << NOW << false << QDate(2014, 3, 1) << "*#18*551*53*1500##" << true
                                                 << 100.0 << true;
        // A finished month is divided by its full length: 3000 / 30 = 100 for June.
        QTest::newRow("last year, older meter") << NOW << false << QDate(2013, 6, 1) << "*#18*551*52*13*6*3000##"
                                                << true << 100.0 << true;
        // A newer meter sends the average itself with the hourly values, so the total alone must
        // not set one.
        QTest::newRow("last year, newer meter") << NOW << true << QDate(2013, 6, 1) << "*#18*551*52*13*6*3000##"
                                                << false << 0.0 << false;
        // Here the total gives the average even for a newer meter, 3100 / 31 = 100, but just for
        // the per-day series.
        QTest::newRow("more than a year back") << NOW << true << QDate(2012, 12, 1) << "*#18*551*52*12*12*3100##"
                                               << true << 100.0 << false;
        QTest::newRow("December at the year change") << QDateTime(QDate(2014, 1, 10), QTime(8, 0)) << false
                                                     << QDate(2013, 12, 1) << "*#18*551*52*13*12*3100##" << true
                                                     << 100.0 << true;
    }
    void monthTotal()
    {
        QFETCH(QDateTime, now);
        QFETCH(bool, newInterface);
        QFETCH(QDate, month);
        QFETCH(QString, frame);
        QFETCH(bool, averageSet);
        QFETCH(double, average);
        QFETCH(bool, perHourAverage);
        EnergyPage t(now);
        if (newInterface)
            t.makeNewInterface(t.ids.mains);
        else
            t.makeOldInterface(t.ids.mains);
        // The per-day view is chosen before asking, because the average text compared at the end
        // belongs to the series being shown.
        t.view(t.ids.mains)->setMonthlyViewMode(0);
        t.ask(t.ids.mains, 1, month);
        t.inject(t.ids.mains, frame);
        const Devices::EnergyMonthlyCache entry = t.cache(t.ids.mains)->m_monthly.value(qMakePair(month.year(), month.month()));
        QVERIFY(entry.m_total > 0);
        QCOMPARE(entry.m_periods.value(Devices::MonthModePerDay).hasAverageBeenSet(), averageSet);
        QCOMPARE(entry.m_periods.value(Devices::MonthModePerDay).average(), average);
        QCOMPARE(entry.m_periods.value(Devices::MonthModePerHour).hasAverageBeenSet(), perHourAverage);
        QVERIFY(!t.info(t.ids.mains)->conversation().shouldReceiveResponse(EnergyDataConversation::ResponseMonthTotal));
        QCOMPARE(t.view(t.ids.mains)->totalConsumption(), QString::number(entry.m_total / 1000.0, 'f', 2));
        // An average that was not set is shown as an empty text and not as 0.00.
        QCOMPARE(t.view(t.ids.mains)->averageConsumption(),
                 averageSet ? QString::number(average / 1000.0, 'f', 2) : QString());
    }

    // Twelve month totals complete the annual request; a thirteenth only fills its month.
    void annual()
    {
        EnergyPage t;
        t.makeNewInterface(t.ids.mains);
        t.ask(t.ids.mains, 2, QDate(), 1);
        int total = 0;
        int answered = 0;
        for (QDate m(2013, 4, 1); m <= QDate(2014, 3, 1); m = m.addMonths(1)) {
            // Different values per month, 1001 to 1012, make a month counted twice or left out
            // visible in the total of 12078.
            const int value = 1000 + m.month();
            total += value;
            t.inject(t.ids.mains, QStringLiteral("*#18*551*52*%1*%2*%3##").arg(m.year() % 100).arg(m.month()).arg(value));
            ++answered;
            QCOMPARE(t.view(t.ids.mains)->progress(), double(answered));
            QCOMPARE(t.view(t.ids.mains)->progressMaximum(), 12.0);
            // The chart stays empty until the twelfth month has come, so a partial year is not
            // shown as if it were complete.
            QCOMPARE(t.chart(t.ids.mains).isEmpty(), answered < 12);
        }
        const Devices::EnergyAnnualCache entry = t.cache(t.ids.mains)->m_annual.value(Devices::AnnualPeriodLastTwelveMonths);
        QCOMPARE(entry.m_monthTotals.size(), 12);
        QCOMPARE(entry.m_total, total);
        QCOMPARE(entry.m_annualStartDate, QDate(2013, 4, 1));
        QCOMPARE(entry.m_annualEndDate, QDate(2014, 3, 1));
        QCOMPARE(t.awaited(t.ids.mains), 0);
        // The year starts in April, so the first bar is labelled with month 4 and not 1.
        QCOMPARE(t.chartLabels(t.ids.mains).first(), QStringLiteral("4"));
        QCOMPARE(t.chart(t.ids.mains).size(), 12);
        QCOMPARE(t.view(t.ids.mains)->totalConsumption(), QString::number(total / 1000.0, 'f', 2));
        // March 2014 was already counted with 1003. The late answer replaces the month's own total
        // by 777, and the annual total keeps the old sum.
        t.inject(t.ids.mains, "*#18*551*53*777##");
        QCOMPARE(t.cache(t.ids.mains)->m_monthly.value(qMakePair(2014, 3)).m_total, 777);
        QCOMPARE(t.cache(t.ids.mains)->m_annual.value(Devices::AnnualPeriodLastTwelveMonths).m_total, total);
    }

    // The totals go under the period asked for, even when the window moved on meanwhile.
    void annualKeyFromTheRequest()
    {
        EnergyPage t;
        t.makeNewInterface(t.ids.mains);
        t.ask(t.ids.mains, 2, QDate(), 0);
        // The user turns to the other period while the answers are on the way; the conversation
        // has to remember the one it asked for.
        t.view(t.ids.mains)->setAnnualViewDate(1);
        for (QDate m(2012, 4, 1); m <= QDate(2013, 3, 1); m = m.addMonths(1))
            t.inject(t.ids.mains, QStringLiteral("*#18*551*52*%1*%2*5##").arg(m.year() % 100).arg(m.month()));
        QVERIFY(t.cache(t.ids.mains)->m_annual.contains(Devices::AnnualPeriodPreviousTwelveMonths));
        QVERIFY(!t.cache(t.ids.mains)->m_annual.contains(Devices::AnnualPeriodLastTwelveMonths));
        // Twelve months of 5 each make 60.
        QCOMPARE(t.cache(t.ids.mains)->m_annual.value(Devices::AnnualPeriodPreviousTwelveMonths).m_total, 60);
        QCOMPARE(t.awaited(t.ids.mains), 0);
        QVERIFY(t.chart(t.ids.mains).isEmpty()); // the window shows another period now
    }

    // Answers of three meters on two gateways, the frames interleaved: each meter's
    // cache gets its own series.
    void interleaved()
    {
        EnergyPage t;
        for (int id : { t.ids.mains, t.ids.water, t.ids.annex })
            t.makeNewInterface(id);
        for (int id : { t.ids.mains, t.ids.water, t.ids.annex })
            t.ask(id, 0, QDate(2014, 3, 14));
        // The three series use separate ranges of values, 1 to 25, 100 to 124 and 500 to 524, so a
        // value in the wrong cache is noticed. The frames of mains and annex have the same address
        // and differ by gateway alone.
        const QStringList mains = series(QStringLiteral("*#18*551*511*3*14*%1*%2##"), 25, 1, 1);
        const QStringList water = series(QStringLiteral("*#18*552*511*3*14*%1*%2##"), 25, 100, 1);
        const QStringList annex = series(QStringLiteral("*#18*551*511*3*14*%1*%2##"), 25, 500, 1);
        for (int i = 0; i < 25; ++i) {
            t.inject(t.ids.annex, annex.at(i));
            t.inject(t.ids.water, water.at(i));
            t.inject(t.ids.mains, mains.at(i));
        }
        const QDate day(2014, 3, 14);
        QCOMPARE(t.cache(t.ids.mains)->m_daily.value(day).m_values, range(24, 1, 1));
        // The 25th value is the day's total, so it equals the last number of the series: 25 here
        // and 524 for the annex.
        QCOMPARE(t.cache(t.ids.mains)->m_daily.value(day).m_total, 25);
        QCOMPARE(t.cache(t.ids.water)->m_daily.value(day).m_values, range(24, 100, 1));
        QCOMPARE(t.cache(t.ids.annex)->m_daily.value(day).m_values, range(24, 500, 1));
        QCOMPARE(t.cache(t.ids.annex)->m_daily.value(day).m_total, 524);
        for (int id : { t.ids.mains, t.ids.water, t.ids.annex })
            QCOMPARE(t.awaited(id), 0);
        // Water in litres: 100 m3 units shown as 100000 l.
        QCOMPARE(t.chart(t.ids.water).first(), 100000.0);
    }

    // A series cut short: the wait runs out, the window shows what is known, and the
    // next request starts the series afresh.
    void seriesCutShort()
    {
        EnergyPage t;
        t.makeNewInterface(t.ids.mains);
        t.ask(t.ids.mains, 0, QDate(2014, 3, 14));
        // Ten frames that all carry 7, a value that the complete series later does not contain, so
        // leftovers would be recognised.
        t.inject(t.ids.mains, series(QStringLiteral("*#18*551*511*3*14*%1*%2##"), 10, 7, 0));
        QCOMPARE(t.view(t.ids.mains)->progress(), 10.0);
        // Emitted by hand in place of waiting for the real time-out.
        Q_EMIT t.info(t.ids.mains)->conversation().dataResponseTimedOut();
        QCOMPARE(t.awaited(t.ids.mains), 0);
        QVERIFY(t.view(t.ids.mains)->areControlsEnabled());
        QCOMPARE(t.view(t.ids.mains)->progress(), 0.0);
        // The partial series is not written to the cache, so the day still counts as unknown and
        // has no time stamp.
        QVERIFY(!t.cache(t.ids.mains)->m_daily.contains(QDate(2014, 3, 14)));
        QVERIFY(!t.view(t.ids.mains)->lastUpdated().isValid());
        t.ask(t.ids.mains, 0, QDate(2014, 3, 14));
        // Together with the ten old frames these would pass 25. That the day is still missing
        // after 24 shows that counting began again at zero.
        t.inject(t.ids.mains, series(QStringLiteral("*#18*551*511*3*14*%1*%2##"), 24));
        QVERIFY(!t.cache(t.ids.mains)->m_daily.contains(QDate(2014, 3, 14)));
        t.inject(t.ids.mains, "*#18*551*511*3*14*25*250##");
        QCOMPARE(t.cache(t.ids.mains)->m_daily.value(QDate(2014, 3, 14)).m_values, range(24));
    }

    // Units or money: the tariff of the meter, then the tariff typed into the table.
    void moneyAndTariffs()
    {
        EnergyPage t;
        t.makeNewInterface(t.ids.mains);
        t.ask(t.ids.mains, 0, NOW.date());
        // Today's total is injected before the hours; without it the request would still be
        // waiting once the 25 hourly frames are in.
        t.inject(t.ids.mains, "*#18*551*54*900##");
        t.inject(t.ids.mains, series(QStringLiteral("*#18*551*511*3*15*%1*%2##"), 25));
        QCOMPARE(t.view(t.ids.mains)->totalConsumption(), QStringLiteral("0.90"));
        // Setting the type changes the view's state, and the signal then makes the page work the
        // texts out anew: 0.90 * 0.2 = 0.18.
        t.view(t.ids.mains)->setDataType(1);
        Q_EMIT t.window(t.ids.mains)->cycleCurrencyUnitClicked();
        QCOMPARE(t.view(t.ids.mains)->totalConsumption(), QStringLiteral("0.18"));
        QVERIFY(near(t.chart(t.ids.mains), scaled(range(24), 0.001 * 0.2)));
        QVERIFY(t.page.tariffModel()->hasEnergyItem(t.ids.mains));
        QVERIFY(!t.page.tariffModel()->hasEnergyItem(t.ids.water));
        QVERIFY(t.page.tariffModel()->setTariff(t.ids.mains, 0.5));
        QCOMPARE(t.device(t.ids.mains)->tariff(), 0.5);
        // The new tariff has to reach the open window by itself: 0.90 * 0.5 = 0.45, with no signal
        // from the window.
        QCOMPARE(t.view(t.ids.mains)->totalConsumption(), QStringLiteral("0.45"));
        // The user's tariff is kept in the settings and read back.
        Devices::UserDeviceSettings settings;
        t.page.fillSettingsForDevice(settings, -90, t.device(t.ids.mains));
        QCOMPARE(settings.itemTariff(t.ids.mains, Utilities::ItemKey::INVALID_SUB_ID), 0.5);
        EnergyPage other;
        // The second page has a project of its own. The settings fit because both projects are
        // built by the same steps and so hand out the same ids.
        other.page.loadSettingsForDevice(settings, -90, other.device(other.ids.mains));
        QVERIFY(other.device(other.ids.mains)->hasUserTariff());
        QCOMPARE(other.device(other.ids.mains)->tariff(), 0.5);
        Devices::UserDeviceSettings invalid;
        // A negative tariff in the settings is ignored, and the meter does not count as having a
        // tariff of the user's.
        invalid.setItemTariff(other.ids.water, -3.0, Utilities::ItemKey::INVALID_SUB_ID);
        other.page.loadSettingsForDevice(invalid, -90, other.device(other.ids.water));
        QVERIFY(!other.device(other.ids.water)->hasUserTariff());
    }

    void unitQuotients_data()
    {
        QTest::addColumn<int>("dataType");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("unit");
        QTest::addColumn<double>("tariff");
        QTest::addColumn<double>("quotient");
        // The raw electricity value is divided by 1000. With money the tariff is multiplied in:
        // 0.001 * 0.2 = 0.0002 in the next row.
        QTest::newRow("electricity") << 0 << 7051 << 0 << 0.2 << 0.001;
        QTest::newRow("electricity money") << 1 << 7051 << 0 << 0.2 << 0.0002;
        QTest::newRow("gas in m3") << 0 << 7071 << 1 << 1.0 << 1.0;
        // Water comes in m3, so the factor is the number of units in one m3: 1000 litres, 100
        // decalitres or 10 hectolitres. With a tariff of 2 the last one becomes 10 * 2 = 20.
        QTest::newRow("water in litres") << 0 << 7061 << 2 << 1.0 << 1000.0;
        QTest::newRow("water in decalitres") << 0 << 7061 << 3 << 1.0 << 100.0;
        QTest::newRow("water in hectolitres, money") << 1 << 7061 << 4 << 2.0 << 20.0;
    }
    void unitQuotients()
    {
        QFETCH(int, dataType);
        QFETCH(int, type);
        QFETCH(int, unit);
        QFETCH(double, tariff);
        QFETCH(double, quotient);
        // No expected factor is 0, so the fuzzy comparison needs no offset here, unlike in near().
        QVERIFY(qFuzzyCompare(EnergyDevicesController::energyValueQuotient(dataType, Devices::DeviceType(type), unit,
                                                                          tariff),
                              quotient));
    }

    // The view changed without a request shows what the cache holds.
    void displayFromCache()
    {
        EnergyPage t;
        t.makeNewInterface(t.ids.mains);
        t.clearFrames();
        // The cache is filled directly, as if February had been received three days ago, with a
        // total and the per-day series but nothing per hour.
        EnergyDeviceCache *cache = t.cache(t.ids.mains);
        cache->m_monthly[qMakePair(2014, 2)].m_total = 2800;
        cache->m_monthly[qMakePair(2014, 2)].m_periods[Devices::MonthModePerDay].setValues(range(28));
        cache->m_monthly[qMakePair(2014, 2)].m_periods[Devices::MonthModePerDay].setAverage(100.0);
        cache->m_monthly[qMakePair(2014, 2)].m_periods[Devices::MonthModePerDay].setLastUpdated(NOW.addDays(-3));
        EnergyDataViewControl *view = t.view(t.ids.mains);
        view->setTimespanView(1);
        view->setMonthlyViewDate(QDateTime(QDate(2014, 2, 10), QTime(9, 0)));
        view->setMonthlyViewMode(0);
        // The setters prepare the view, and this signal tells the page to show it. No frame may
        // follow, because data is requested by the button alone.
        Q_EMIT t.window(t.ids.mains)->dateChanged();
        QCOMPARE(t.frames(), QStringList());
        QCOMPARE(t.chart(t.ids.mains).size(), 28);
        QCOMPARE(t.chartLabels(t.ids.mains).last(), QStringLiteral("28"));
        QCOMPARE(view->averageConsumption(), QStringLiteral("0.10"));
        QCOMPARE(view->totalConsumption(), QStringLiteral("2.80"));
        QCOMPARE(view->lastUpdated(), NOW.addDays(-3));
        // Per hour never received: an empty chart, no average, no time, the month's total.
        view->setMonthlyViewMode(1);
        // The two series of a month are kept apart. The total belongs to the month and stays,
        // while chart, average and time belong to the missing series.
        Q_EMIT t.window(t.ids.mains)->cycleMonthlyViewClicked();
        QVERIFY(t.chart(t.ids.mains).isEmpty());
        QCOMPARE(view->averageConsumption(), QString());
        QVERIFY(!view->lastUpdated().isValid());
        QCOMPARE(view->totalConsumption(), QStringLiteral("2.80"));
        // Nothing at all for that day: the window is emptied.
        view->setTimespanView(0);
        view->setDailyViewDate(QDateTime(QDate(2014, 3, 1), QTime(9, 0)));
        Q_EMIT t.window(t.ids.mains)->cycleTimespanViewClicked();
        QVERIFY(t.chart(t.ids.mains).isEmpty());
        // Texts left over from February would look like the values of the new day, so the total
        // has to be emptied too.
        QCOMPARE(view->totalConsumption(), QString());
    }

    // The date bounds of the windows follow the gateway clock and the meter's interface.
    void dateBounds_data()
    {
        QTest::addColumn<bool>("newInterface");
        QTest::addColumn<QDateTime>("monthlyMin");
        // Counting the running month, April 2012 to March 2014 is 24 months for a newer meter. An
        // older one reaches back 12, to April 2013. The time of day is that of the clock.
        QTest::newRow("newer meter") << true << QDateTime(QDate(2012, 4, 1), QTime(10, 0));
        QTest::newRow("older meter") << false << QDateTime(QDate(2013, 4, 1), QTime(10, 0));
    }
    void dateBounds()
    {
        QFETCH(bool, newInterface);
        QFETCH(QDateTime, monthlyMin);
        EnergyPage t;
        QDateTime now;
        QDateTime dailyMin;
        QDateTime monthly;
        // Before the first answer it is not known which interface the meter has, so no bounds can
        // be given and the call returns false.
        QVERIFY(!t.page.energyDeviceDateBounds(t.device(t.ids.mains), now, dailyMin, monthly));
        if (newInterface)
            t.makeNewInterface(t.ids.mains);
        else
            t.makeOldInterface(t.ids.mains);
        QVERIFY(t.page.energyDeviceDateBounds(t.device(t.ids.mains), now, dailyMin, monthly));
        QCOMPARE(now, NOW);
        // The days reach back one year less a day, to 16 March 2013, for both kinds of meter. The
        // day before shares day and month with today, and the hourly frames carry no year.
        QCOMPARE(dailyMin, QDateTime(QDate(2013, 3, 16), QTime(10, 0)));
        QCOMPARE(monthly, monthlyMin);
        QCOMPARE(t.view(t.ids.mains)->endDate(), NOW);
        QCOMPARE(t.view(t.ids.mains)->monthlyViewMinDate(), monthlyMin);
    }

    // The carousel's chart is laid out again only when it is shown, on this page, and
    // its display asks for it.
    void chartRedraw()
    {
        EnergyPage t;
        t.makeNewInterface(t.ids.mains);
        t.page.handleCarouselMovementEnded();
        // The end of a carousel movement must not lay out the chart of a page that is not open.
        QCOMPARE(t.page.chartRedrawCount(), 0); // page closed
        t.openPage();
        t.page.handleNavigationIconClicked(t.icon(t.ids.mains), 0, false);
        auto *chart = t.view(t.ids.mains)->consumptionDisplayControl()->chartDisplay();
        // When the chart becomes ready depends on drawing, and the page may lay it out by itself
        // in the meantime. Either outcome ends the wait, and the branch below handles the case
        // where it is still to be done.
        QTRY_VERIFY_WITH_TIMEOUT(chart->isReadyForScaleUpdate() || t.page.chartRedrawCount() > 0, 10000);
        const int first = t.page.chartRedrawCount();
        if (chart->isReadyForScaleUpdate()) {
            t.page.handleCarouselMovementEnded();
            QCOMPARE(t.page.chartRedrawCount(), first + 1);
        }
        QVERIFY(!chart->isReadyForScaleUpdate());
        const int drawn = t.page.chartRedrawCount();
        t.page.handleCarouselMovementEnded(); // laid out already: nothing to do
        QCOMPARE(t.page.chartRedrawCount(), drawn);
        QVERIFY(drawn >= 1);
    }

    // The favorite's data window: made with the favorite, the meter's info knows it,
    // its requests are answered in it, and a window closed mid-answer gets nothing
    // while the cache is still filled.
    void favoriteDataWindow()
    {
        EnergyPage t;
        t.makeNewInterface(t.ids.mains);
        FavoriteWindow *favorite = t.openFavorite(t.ids.mains);
        QVERIFY(favorite);
        EnergyDataContainer *dialog = t.page.favoriteDialog(t.ids.mains);
        QVERIFY(dialog);
        QCOMPARE(t.info(t.ids.mains)->favoriteDialog().data(), dialog);
        // The page finds the meter from the window that sent a signal, so the favorite's window
        // must lead to the same info as the one in the carousel.
        QCOMPARE(t.page.infoForDialog(dialog), t.info(t.ids.mains));
        QVERIFY(!dialog->isVisible());
        QCOMPARE(dialog->itemName(), QStringLiteral("Mains"));
        QCOMPARE(favorite->m_favoriteControl->sliderMaxValue(), 1000.0);
        // The data window starts hidden, and a click on the favorite's icon opens it.
        t.page.handleFavoriteElementClick(favorite, favorite->m_favoriteControl->m_iconElement);
        QVERIFY(dialog->isVisible());

        t.ask(dialog, 0, QDate(2014, 3, 14));
        t.inject(t.ids.mains, series(QStringLiteral("*#18*551*511*3*14*%1*%2##"), 25));
        QCOMPARE(dialog->energyDataViewControl()->totalConsumption(), QStringLiteral("0.25"));
        // The answer is shown in the window that asked. The carousel's window did not ask and
        // keeps its empty total, although the cache now has the day.
        QCOMPARE(t.view(t.ids.mains)->totalConsumption(), QString());

        // Renaming reaches both windows.
        bool accepted = true;
        t.page.handleTextChanged(t.ids.mains, 0, QStringLiteral("Main meter"), accepted);
        QVERIFY(accepted);
        QCOMPARE(dialog->itemName(), QStringLiteral("Main meter"));
        QCOMPARE(t.window(t.ids.mains)->itemName(), QStringLiteral("Main meter"));

        // Closed while its answer is on the way.
        t.ask(dialog, 1, QDate(2014, 2, 1));
        QPointer<EnergyDataContainer> watched(dialog);
        t.page.handleFavoriteClose(favorite);
        // Closing may delete the window through deleteLater(), so the deletions are carried out
        // here before the guarded pointer is looked at.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!watched);
        QVERIFY(!t.info(t.ids.mains)->favoriteDialog());
        t.inject(t.ids.mains, "*#18*551*52*14*2*2800##");
        // The per-day answer is split, 15 frames here and 16 after the hourly ones, to show that
        // each series keeps its place while another arrives. The second part numbers its frames
        // from 1 again and goes on with the value 160.
        t.inject(t.ids.mains, series(QStringLiteral("*#18*551*513*2*%1*%2##"), 15));
        t.inject(t.ids.mains, series(QStringLiteral("*#18*551*512*2*%1*%2##"), 25));
        t.inject(t.ids.mains, series(QStringLiteral("*#18*551*513*2*%1*%2##"), 16, 160));
        const Devices::EnergyMonthlyCache entry = t.cache(t.ids.mains)->m_monthly.value(qMakePair(2014, 2));
        QCOMPARE(entry.m_total, 2800);
        // 15 + 16 frames carry 10 to 310; February 2014 keeps the first 28 of them, 10 to 280.
        QCOMPARE(entry.m_periods.value(Devices::MonthModePerDay).values(), range(28));
        QCOMPARE(entry.m_periods.value(Devices::MonthModePerHour).values(), range(24));
        QCOMPARE(t.awaited(t.ids.mains), 0);
        // The carousel's window is enabled again at the end of the conversation although the
        // asking window no longer exists, and it shows no total it did not ask for.
        QVERIFY(t.view(t.ids.mains)->areControlsEnabled());
        QCOMPARE(t.view(t.ids.mains)->totalConsumption(), QString());
    }
};

QTEST_MAIN(tst_EnergyDevicesController)
#include "tst_EnergyDevicesController.moc"
