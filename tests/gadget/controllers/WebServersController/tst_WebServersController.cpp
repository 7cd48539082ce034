/*
 * Drives a WebServersController page by injecting raw frames into gateway drivers, then checks
 * what reaches the device objects, the carousel panels, the favorites' panels, the icons and the
 * log. Most tests start from a GatewaysPage, which wires a page to three gateways, two with the
 * viewer on, and undoes that wiring when it goes out of scope. The two simulator tests near the
 * end wire a page by hand, because there a PseudoDriver answers the requests by itself. The
 * gateway clock, the log sink and the simulator's random source are set through static functions,
 * so they outlast a single page and are put back after use.
 */
#include "../PageTestSupport.h"
#include "PageRig.h"

#include "devices/Configuration.h"
#include "devices/DeviceNetworkAddress.h"
#include "devices/WebServerDevice.h"
#include "devices/WebServerDeviceProperties.h"
#include "gadget/controllers/WebServersController.h"
#include "gadget/simulator/PseudoDriver.h"
#include "gadget/shell/CarouselController.h"
#include "gadget/shell/FavoriteWindow.h"
#include "gadget/shell/NavigationWindow.h"
#include "gadgets/FavoriteControl.h"
#include "gadgets/NavigationControl.h"
#include "gadgets/SvgWindowFrame.h"
#include "gadgets/ThemeProvider.h"
#include "gadgets/WebServerDataControl.h"
#include "log/Logger.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <functional>

using namespace Kelvora;
using Kelvora::DeviceControl::FavoriteWindow;
using Kelvora::DeviceControl::Controllers::BaseController;
using Kelvora::DeviceControl::Controllers::WebServersController;
using Kelvora::Devices::WebServerDevice;
using Kelvora::Gadgets::SvgWindowFrame;
using Kelvora::Gadgets::ThemeProvider;
using Kelvora::Gadgets::WebServerDataControl;
using Kelvora::Gadgets::Models::NavigationIcon;
using Kelvora::Log::Logger;
using PageTest::takeFrames;

namespace {

// What the page sends a gateway to learn its state, compared as a whole list, so order and count
// matter as well. The number after the double star selects the field: in fields_data the answers
// with 10, 11, 12, 27, 16, 19 and 22 bring IP address, subnet mask, MAC address, description,
// firmware, uptime, and time with date.
const QStringList STATUS_REQUESTS{ "*#13**10##/2", "*#13**11##/2", "*#13**12##/2", "*#13**27##/2",
                                   "*#13**16##/2", "*#13**19##/2", "*#13**22##/2" };

// Ids are handed out by the project when the devices are added, so tests refer to gateways through
// these fields and not through fixed numbers. They stay 0 until gatewaysProject has run.
struct Ids
{
    int groundFloor = 0; // gateway 1: fixed address 192.168.1.35, univocal code 48213
    int firstFloor = 0;  // gateway 2: dynamic address, univocal code 77
    int cellar = 0;      // gateway 3: viewer off
};

// Returns the project to the caller and writes the new ids through the reference, so the Ids
// object must already be constructed when this is called. Each gateway goes in with id -1, and the
// id that counts afterwards is the one addDevice returns.
std::unique_ptr<Devices::Configuration> gatewaysProject(Ids &ids)
{
    using namespace Kelvora::Devices;
    auto project = std::make_unique<Configuration>(true);
    // The first address argument, 0 here and 1 for the first floor, is what the panels later
    // report as addressType(), and the fifth is the univocal code. The flag after the address
    // switches the viewer on.
    ids.groundFloor = project->addDevice(WebServerDeviceProperties(
            -1, DeviceNetworkAddress(0, QStringLiteral("192.168.1.35"), 20000, 0, 48213, QStringLiteral("12345")),
            true, QStringLiteral("Ground floor")));
    ids.firstFloor = project->addDevice(WebServerDeviceProperties(
            -1, DeviceNetworkAddress(1, DeviceNetworkAddress::IP_DEFAULT_VALUE, 20000, 2, 77, QStringLiteral("12345")),
            true, QStringLiteral("First floor")));
    // A complete gateway apart from the flag: with the viewer off, the page must leave it out
    // although the project contains it.
    ids.cellar = project->addDevice(WebServerDeviceProperties(
            -1, DeviceNetworkAddress(0, QStringLiteral("192.168.1.36"), 20000, 0, 5, QStringLiteral("12345")), false,
            QStringLiteral("Cellar")));
    return project;
}

// The gateways' clocks run on a clock the test moves.
qint64 s_monotonic = 0;

// A loaded page with its drivers, project and captured log. Members are destroyed in reverse order
// of declaration, so the page goes before the project, the ids and the drivers it was given.
struct GatewaysPage
{
    GatewaysPage()
        : project(gatewaysProject(ids))
        , page(rig.window())
    {
        rig.attach(&page);
        // The viewer-off gateway has a driver too.
        cellarDriver.registerListener(&page);
        BaseController::DriversMap map = rig.drivers();
        // The rig brings drivers 1 and 2 for the ground and first floor; the cellar's is added
        // under its project id. The page therefore knows a driver for a gateway it does not show.
        map.insert(ids.cellar, &cellarDriver);
        page.setDrivers(map);
        page.loadDevices(project.get());
        page.settingsLoaded();
        rig.showPage(BaseController::WEB_SERVERS_PAGE_ID);
        // Installed last, so that nothing logged while the page was loading ends up in the list.
        // Lines are kept with their severity in front, which is why the expected texts start with
        // "0 Webserver: ". The lambda holds this, so it must not outlive the object.
        Logger::setSink([this](int severity, const QString &text, const QString &) {
            if (text.startsWith(QLatin1String("Webserver: ")))
                log.append(QString::number(severity) + QLatin1Char(' ') + text);
        });
    }
    // Takes the wiring apart while the members still exist. The sink is removed after the page has
    // closed its configuration, so lines logged on the way still find a living list.
    ~GatewaysPage()
    {
        page.closeConfiguration();
        // Carries out pending deleteLater() calls now. No event loop runs between two tests, so
        // these objects would otherwise linger beyond the page and rig they belong to.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Logger::setSink({});
        cellarDriver.unregisterListener(&page);
    }

    WebServerDevice *device(int id) const { return dynamic_cast<WebServerDevice *>(page.getDeviceById(id)); }
    WebServerDataControl *panel(int id) const { return page.webServerDataControl(id); }
    // An id without a window gives nullptr, since value() returns a null pointer for a missing key
    // and qobject_cast passes it on. Tests can thus check for the frame before using it.
    SvgWindowFrame *frame(int id) const { return qobject_cast<SvgWindowFrame *>(page.dataControls().value(id)); }
    SvgWindowFrame *favoriteFrame(int id) const
    {
        return qobject_cast<SvgWindowFrame *>(page.favoriteDataControls().value(id));
    }
    int state(int id) const { return PageTest::iconOf(page, id).state(); }
    // Hands out the lines collected since the last call and empties the list. Calling it without
    // using the result drops whatever the set-up has logged.
    QStringList takeLog()
    {
        const QStringList lines = log;
        log.clear();
        return lines;
    }
    // Adds a favorite of the gateway at (400, 300) and looks its window up again by id. Opening it
    // also creates a second data window, hidden at first, which favoriteFrame() finds.
    FavoriteWindow *openFavorite(int id)
    {
        page.addFavorite(id, 0, QPoint(400, 300), false, false, 100);
        return page.getFavoriteById(id);
    }

    PageRig::Rig rig;
    PageRig::RecordingDriver cellarDriver;
    // Must stay above project: the constructor fills ids while initializing project, and if ids
    // were initialized later, its default values would overwrite the real ids with 0.
    Ids ids;
    std::unique_ptr<Devices::Configuration> project;
    WebServersController page;
    QStringList log;
};

using PanelValue = std::function<QString(const WebServerDataControl *)>;

} // namespace

// Lets QTest carry the function objects in a data column, which stores values by meta-type. The
// macro has to stand at global scope, hence its place after the unnamed namespace and before the
// class.
Q_DECLARE_METATYPE(PanelValue)

class tst_WebServersController : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once before the tests. From here on the devices read s_monotonic as their clock, so a
    // device's time moves when a test changes that variable and not with the real time.
    void initTestCase()
    {
        PageRig::initialize();
        Logger::initialize(Logger::ModeVerbose, QString());
        Logger::setStandardErrorEnabled(false);
        WebServerDevice::setMonotonicClock([]() { return s_monotonic; });
    }

    // Empty function objects take the test's clock out again, as the counterpart to initTestCase.
    void cleanupTestCase()
    {
        WebServerDevice::setMonotonicClock({});
        Logger::close();
    }

    // Checks the page as it stands after loading, before any frame has arrived: the icons show no
    // status, and the cellar has neither an icon nor a data window.
    void pageAndDevices()
    {
        GatewaysPage t;
        QCOMPARE(t.page.controlledPageId(), -70);
        QCOMPARE(t.page.controlledPageType(), 22000);
        QCOMPARE(int(t.page.defaultDeviceType()), 16);
        QCOMPARE(t.page.elementsSuffix(), ThemeProvider::WEBSERVER);
        // Gateways whose viewer is on, each its own gateway.
        QCOMPARE(t.page.devices().size(), 2);
        QCOMPARE(t.page.devices().at(0)->id(), t.ids.groundFloor);
        QCOMPARE(t.page.devices().at(1)->m_serverId, t.ids.firstFloor);
        QCOMPARE(t.page.indexOfIcon(t.ids.cellar), -1);
        QCOMPARE(t.page.dataControls().keys(), (QList<int>{ t.ids.groundFloor, t.ids.firstFloor }));
        QCOMPARE(t.state(t.ids.groundFloor), int(NavigationIcon::StateNoStatus));
        QVERIFY(PageTest::drawnWith(PageTest::iconOf(t.page, t.ids.groundFloor), ThemeProvider::WEBSERVER));

        // Carousel windows: the panel in a frame that neither moves nor resizes, titled
        // with the gateway's name.
        SvgWindowFrame *frame = t.frame(t.ids.groundFloor);
        QVERIFY(frame);
        // dataControls() holds the frames, while dataControl() returns the panel inside the frame.
        // Code that wants the panel's values must not mix up the two.
        QCOMPARE(t.page.dataControl(t.ids.groundFloor), frame->mainControl());
        QVERIFY(!frame->isMoveEnabled());
        QVERIFY(!frame->isResizeEnabled());
        QCOMPARE(frame->resizeOrigin(), 1);
        QCOMPARE(frame->titleElementId(), WebServerDataControl::TITLE_CONTROL_ID);
        QCOMPARE(frame->titleText(), QStringLiteral("Ground floor"));
        QCOMPARE(t.panel(t.ids.groundFloor)->rendererContainer(),
                 ThemeProvider::getRendererFor(ThemeProvider::WEB_SERVER_VIEW));
        QCOMPARE(t.page.getDeviceIdFromDataControl(frame), t.ids.groundFloor);
        QCOMPARE(t.page.favoriteDataControl(t.ids.groundFloor), nullptr);

        // The page is left first, so that the click on the home icon below is what brings page -70
        // back onto the wheel.
        t.rig.showPage(0);
        NavigationIcon home;
        home.m_id = BaseController::WEB_SERVERS_PAGE_ID;
        // The page's home icon is taken and answered with true. Clicks on gateway icons return
        // false even when they open the carousel, see iconClicks.
        QVERIFY(t.page.offerNavigationIconClicked(home, 0, false));
        QCOMPARE(t.rig.wheel()->m_currentPageId, -70);
        QCOMPARE(t.rig.wheel()->centralContent(), ThemeProvider::getRendererFor(ThemeProvider::WEBSERVER_SYSTEM));
        QCOMPARE(t.rig.window()->mainControl()->elementsSuffix(), ThemeProvider::WEBSERVER);
    }

    // Authenticating a driver makes the page query that gateway alone: driver 2 stays silent while
    // driver 1 is asked, and the cellar is not asked at all.
    void statusRequests()
    {
        GatewaysPage t;
        t.rig.driver(1)->authenticate();
        QCOMPARE(takeFrames(t.rig.driver(1)), STATUS_REQUESTS);
        QCOMPARE(takeFrames(t.rig.driver(2)), QStringList());
        t.cellarDriver.authenticate();
        QCOMPARE(takeFrames(&t.cellarDriver), QStringList());
        // A refresh asks again and shows "no status" until an answer comes.
        t.rig.driver(2)->inject("*#13**11*255*255*255*0##");
        QCOMPARE(t.state(t.ids.firstFloor), int(NavigationIcon::StateNormal));
        // With -1 the request goes to both shown gateways, including the first floor, whose driver
        // was never authenticated in this test. Its icon had just turned normal through the
        // injected answer and must fall back.
        t.page.updateStatus(-1);
        QCOMPARE(takeFrames(t.rig.driver(1)), STATUS_REQUESTS);
        QCOMPARE(takeFrames(t.rig.driver(2)), STATUS_REQUESTS);
        QCOMPARE(t.state(t.ids.firstFloor), int(NavigationIcon::StateNoStatus));
    }

    // Each field an answer carries: applied to the device, shown in both data windows,
    // one log line each.
    void fields_data()
    {
        // Each row names the gateway that answers, the raw frame, the exact log lines, a getter
        // that reads one value from a panel, and the text that getter must give. fields() applies
        // the getter to the page's panel and to the favorite's.
        QTest::addColumn<int>("gateway");
        QTest::addColumn<QString>("frame");
        QTest::addColumn<QStringList>("log");
        QTest::addColumn<PanelValue>("shown");
        QTest::addColumn<QString>("value");
        const auto ip = [](const WebServerDataControl *c) { return c->ipAddress(); };
        QTest::newRow("IP, dynamic address") << 2 << "*#13**10*10*0*0*7##"
                                             << QStringList{ "0 Webserver: \"First floor\" IP address updated to: \"10.0.0.7\"" }
                                             << PanelValue(ip) << "10.0.0.7";
        QTest::newRow("IP, fixed address shows the configured one")
                << 1 << "*#13**10*10*0*0*7##"
                << QStringList{ "0 Webserver: \"Ground floor\" IP address updated to: \"10.0.0.7\"" } << PanelValue(ip)
                << "192.168.1.35";
        QTest::newRow("net mask") << 1 << "*#13**11*255*255*255*0##"
                                  << QStringList{ "0 Webserver: \"Ground floor\" subnet mask updated to: \"255.255.255.0\"" }
                                  << PanelValue([](const WebServerDataControl *c) { return c->subNetMask(); })
                                  << "255.255.255.0";
        // The six decimal bytes become two-digit upper-case hex: 10 gives 0A, 160 gives A0 and 255
        // gives FF. Single-digit values need the leading zero.
        QTest::newRow("MAC") << 1 << "*#13**12*10*11*160*1*2*255##"
                             << QStringList{ "0 Webserver: \"Ground floor\" MAC address updated to: \"0A:0B:A0:01:02:FF\"" }
                             << PanelValue([](const WebServerDataControl *c) { return c->macAddress(); })
                             << "0A:0B:A0:01:02:FF";
        // The numbers after 27 are character codes, 72 for H and 105 for i, and together they form
        // the text.
        QTest::newRow("description as device type")
                << 1 << "*#13**27*72*105##" << QStringList{ "0 Webserver: \"Ground floor\" device type updated to: \"Hi\"" }
                << PanelValue([](const WebServerDataControl *c) { return c->deviceArticle(); }) << "Hi";
        QTest::newRow("firmware") << 1 << "*#13**16*3*0*14##"
                                  << QStringList{ "0 Webserver: \"Ground floor\" firmware version updated to: \"3.0.14\"" }
                                  << PanelValue([](const WebServerDataControl *c) { return c->firmwareVersion(); })
                                  << "3.0.14";
        // Days, hours, minutes and seconds are added up: 86400 + 2 * 3600 + 3 * 60 + 4 = 93784.
        QTest::newRow("uptime") << 1 << "*#13**19*1*2*3*4##"
                                << QStringList{ "0 Webserver: \"Ground floor\" uptime (seconds) updated to: \"93784\"" }
                                << PanelValue([](const WebServerDataControl *c) { return QString::number(c->uptimeSecs()); })
                                << "93784";
        // A sum of zero is treated as no value, so no log line appears. The frame still counts as
        // a sign of life: fields() expects the icon to turn normal for this row as well.
        QTest::newRow("uptime 0 is not applied") << 1 << "*#13**19*0*0*0*0##" << QStringList()
                                                 << PanelValue([](const WebServerDataControl *c) {
                                                        return QString::number(c->uptimeSecs());
                                                    })
                                                 << "0";
        // One frame sets two values and logs two lines, time before date. 14, 30 and 5 give the
        // time and the last three numbers the date; the 102 and the 0 between them leave no trace
        // in the result.
        QTest::newRow("date and time: time first, date day/month/year")
                << 1 << "*#13**22*14*30*5*102*0*2*3*2014##"
                << QStringList{ "0 Webserver: \"Ground floor\" time updated to: \"14:30:05\"",
                                "0 Webserver: \"Ground floor\" date updated to: \"02/03/2014\"" }
                << PanelValue([](const WebServerDataControl *c) -> QString {
                       // Seconds are left out on purpose of a stable comparison: the panel's clock
                       // runs on in real time after the report, and starting at 14:30:05 it has 55
                       // seconds before the minute changes.
                       return c->date().toString(QStringLiteral("dd/MM/yyyy")) + QLatin1Char(' ')
                               + c->time().toString(QStringLiteral("HH:mm"));
                   })
                << "02/03/2014 14:30";
        QTest::newRow("model is not used") << 1 << "*#13**15*2##" << QStringList()
                                           << PanelValue([](const WebServerDataControl *c) { return c->deviceArticle(); })
                                           << "";
    }

    // Runs one row from frame to display. The favorite is opened before the frame is injected, so
    // both panels exist when the value arrives.
    void fields()
    {
        QFETCH(int, gateway);
        QFETCH(QString, frame);
        QFETCH(QStringList, log);
        QFETCH(PanelValue, shown);
        QFETCH(QString, value);
        GatewaysPage t;
        const int id = gateway == 1 ? t.ids.groundFloor : t.ids.firstFloor;
        FavoriteWindow *favorite = t.openFavorite(id);
        QVERIFY(favorite);
        // Discards what opening the favorite may have logged, so the comparison below sees the
        // lines of this frame alone.
        t.takeLog();
        t.rig.driver(gateway)->inject(frame);
        QCOMPARE(t.takeLog(), log);
        QCOMPARE(t.state(id), int(NavigationIcon::StateNormal));
        QCOMPARE(shown(t.panel(id)), value);
        QCOMPARE(shown(t.page.favoriteWebServerDataControl(id)), value);
        // What every frame fills in besides.
        for (WebServerDataControl *panel : { t.panel(id), t.page.favoriteWebServerDataControl(id) }) {
            QCOMPARE(panel->webServerName(), t.page.getDeviceById(id)->name());
            // None of this comes from the frame. Name, address type and univocal code are those
            // given to gatewaysProject, and they must be right whichever field the gateway reports
            // first.
            QCOMPARE(panel->addressType(), gateway == 1 ? 0 : 1);
            QCOMPARE(panel->univocalCode(), gateway == 1 ? 48213 : 77);
            QCOMPARE(panel->linkWeb(), QString());
        }
        // The other gateway is untouched.
        const int other = gateway == 1 ? t.ids.firstFloor : t.ids.groundFloor;
        QCOMPARE(t.state(other), int(NavigationIcon::StateNoStatus));
        QCOMPARE(t.panel(other)->webServerName(), t.page.getDeviceById(other)->name());
        // Holds for the fixed-address gateway too: its configured address is not on the panel
        // until an answer or a retranslation fills the panel, although the name is there from the
        // start.
        QVERIFY(t.panel(other)->ipAddress().isEmpty());
    }

    // Stored values stay when later answers carry nothing for them.
    void emptyFieldsKeepValues()
    {
        // Uptime and firmware are set by two separate frames, so the second must not wipe the
        // first. The all-zero uptime that follows must not reset the stored 93784 either, neither
        // in the device nor on the panel.
        GatewaysPage t;
        t.rig.driver(1)->inject("*#13**19*1*2*3*4##");
        t.rig.driver(1)->inject("*#13**16*3*0*14##");
        t.takeLog();
        t.rig.driver(1)->inject("*#13**19*0*0*0*0##");
        QVERIFY(t.takeLog().isEmpty());
        QCOMPARE(t.device(t.ids.groundFloor)->uptimeSecs(), 93784);
        QCOMPARE(t.panel(t.ids.groundFloor)->uptimeSecs(), 93784);
        QCOMPARE(t.panel(t.ids.groundFloor)->firmwareVersion(), QStringLiteral("3.0.14"));
        QCOMPARE(WebServerDataControl::uptimeText(93784), QStringLiteral("1 day(s) \u206602:03:04\u2069"));
    }

    // The gateway's clock runs on from its last report, past midnight.
    void clockRuns()
    {
        GatewaysPage t;
        // Set before the report comes in, because the device counts on from the clock value it saw
        // at that moment. The unit is milliseconds, and only differences matter for the results
        // below.
        s_monotonic = 1000;
        t.rig.driver(1)->inject("*#13**22*23*59*50*102*0*28*2*2014##");
        WebServerDevice *device = t.device(t.ids.groundFloor);
        QCOMPARE(device->dateTime(), QDateTime(QDate(2014, 2, 28), QTime(23, 59, 50)));
        // 25 seconds after 23:59:50 it is 00:00:15 of the next day, and 2014 has no 29 February,
        // so the date becomes 1 March. Time and date have to roll over together, whichever is
        // read.
        s_monotonic += 25 * 1000;
        QCOMPARE(device->time(), QTime(0, 0, 15));
        QCOMPARE(device->date(), QDate(2014, 3, 1));
        QCOMPARE(device->dateTime(), QDateTime(QDate(2014, 3, 1), QTime(0, 0, 15)));
        // A time report alone keeps the running date; a date report alone the running time.
        t.rig.driver(1)->inject("*#13**0*8*0*0*101##");
        QCOMPARE(device->dateTime(), QDateTime(QDate(2014, 3, 1), QTime(8, 0, 0)));
        // One minute on from 8:00:00 makes 8:01:00. The date report that follows moves the day to
        // 2 March and must leave this running time alone, not fall back to the 8:00:00 last
        // reported.
        s_monotonic += 60 * 1000;
        t.rig.driver(1)->inject("*#13**1*0*2*3*2014##");
        QCOMPARE(device->dateTime(), QDateTime(QDate(2014, 3, 2), QTime(8, 1, 0)));
        // The panel shows the clock as the device keeps it, and runs it on itself.
        WebServerDataControl *panel = t.panel(t.ids.groundFloor);
        QCOMPARE(panel->date(), QDate(2014, 3, 2));
        // Read once, so both bounds test the same moment. The two-second window allows for the
        // real time that passes between the report and this line.
        const QTime shown = panel->time();
        QVERIFY(shown >= QTime(8, 1, 0) && shown < QTime(8, 1, 2));
        // s_monotonic stands still here, so the device's clock does not advance. The panel
        // reaching 8:01:01 shows that it keeps its own time after taking the start value from the
        // device.
        QTRY_VERIFY_WITH_TIMEOUT(panel->time() >= QTime(8, 1, 1), 10000);
        QVERIFY(panel->fieldTexts().contains(QStringLiteral("02/03/2014")));
    }

    // Icon clicks on the page show the carousel at the icon, and return false.
    void iconClicks()
    {
        GatewaysPage t;
        DeviceControl::Controllers::CarouselController *carousel = t.rig.window()->carouselController();
        QVERIFY(carousel);
        // Gives the wheel the page's icons, so that the clicked gateway can become the selected
        // icon checked further down.
        t.rig.wheel()->setIcons(t.page.icons(), false);
        const NavigationIcon first = PageTest::iconOf(t.page, t.ids.firstFloor);
        QVERIFY(!t.page.offerNavigationIconClicked(first, 1, false));
        QVERIFY(carousel->isCarouselVisible());
        QCOMPARE(carousel->currentIndex(), 1);
        QCOMPARE(t.rig.wheel()->selectedIcon().m_id, t.ids.firstFloor);
        // The carousel's close button hides it.
        Q_EMIT t.frame(t.ids.groundFloor)->closeClicked();
        QVERIFY(!carousel->isCarouselVisible());
        QVERIFY(!t.page.offerNavigationIconClicked(first, 1, false));
        QVERIFY(carousel->isCarouselVisible());
        QCOMPARE(carousel->carouselControls(),
                 (QList<Gadgets::SvgControlObject *>{ t.frame(t.ids.groundFloor), t.frame(t.ids.firstFloor) }));
        // Off the page: not for this page.
        t.rig.showPage(BaseController::LIGHTS_PAGE_ID);
        QVERIFY(!t.page.offerNavigationIconClicked(first, 1, false));
        // The page is told of the change by hand. It then hides the carousel and also empties it,
        // so the frames of this page do not stay behind on another one.
        t.page.pageChanged();
        QVERIFY(!carousel->isCarouselVisible());
        QVERIFY(carousel->carouselControls().isEmpty());
        // Reordered icons: collected in the new order.
        t.rig.showPage(BaseController::WEB_SERVERS_PAGE_ID);
        t.page.reorderIcons({ t.ids.firstFloor, t.ids.groundFloor });
        QList<Gadgets::SvgControlObject *> collected;
        t.page.collectCarouselControls(collected);
        QCOMPARE(collected,
                 (QList<Gadgets::SvgControlObject *>{ t.frame(t.ids.firstFloor), t.frame(t.ids.groundFloor) }));
    }

    // The favorite's icon opens the favorite's own data window beside it; the carousel
    // stays shut.
    void favoriteDataWindow()
    {
        GatewaysPage t;
        FavoriteWindow *window = t.openFavorite(t.ids.firstFloor);
        QVERIFY(window);
        // A QPointer turns null when its object is deleted. The checks after window->close() rely
        // on this, where a plain pointer would dangle.
        QPointer<SvgWindowFrame> frame = t.favoriteFrame(t.ids.firstFloor);
        QVERIFY(frame);
        QVERIFY(!frame->isVisible());
        QVERIFY(window->rootControls().contains(frame.data()));
        // For a gateway with an open favorite, the page lists two panels, its own first and then
        // the favorite's. These are the panels inside the frames, not the frames.
        QCOMPARE(t.page.controls(t.ids.firstFloor),
                 (QList<Gadgets::SvgControlObject *>{ t.frame(t.ids.firstFloor)->mainControl(), frame->mainControl() }));
        t.rig.driver(2)->inject("*#13**10*10*0*0*9##");
        t.page.handleFavoriteElementClick(window, window->m_favoriteControl->m_iconElement);
        QVERIFY(frame->isVisible());
        QCOMPARE(t.page.favoriteWebServerDataControl(t.ids.firstFloor)->ipAddress(), QStringLiteral("10.0.0.9"));
        QVERIFY(!t.rig.window()->carouselController()->isCarouselVisible());
        QVERIFY(t.rig.window()->carouselController()->carouselControls().isEmpty());
        // A second click leaves it where it is.
        const QPointF placed = frame->position();
        frame->setPosition(placed + QPointF(3, 4));
        t.page.handleFavoriteElementClick(window, window->m_favoriteControl->m_iconElement);
        QVERIFY(frame->isVisible());
        QCOMPARE(frame->position(), placed + QPointF(3, 4));
        // Its close button hides it; it stays with its favorite.
        Q_EMIT frame->closeClicked();
        QVERIFY(!frame->isVisible());
        QCOMPARE(t.favoriteFrame(t.ids.firstFloor), frame.data());
        // Scale kept with the favorite's record, and the window goes with the favorite.
        frame->setScale(1.5);
        // The data window's scale travels in the extra value of the favorite's record, and 22000
        // marks the record as belonging to this page type.
        const Devices::UserDeviceSettings::Favorite saved = t.page.getFavoriteSettings(window);
        QCOMPARE(saved.extra(), 1.5);
        QCOMPARE(saved.pageType(), 22000);
        // The frame must be gone as soon as close() returns: no events are processed before the
        // check, so a deletion merely posted for later would fail it.
        window->close();
        QVERIFY(frame.isNull());
        QVERIFY(!t.page.favoriteDataControls().contains(t.ids.firstFloor));
        // Reopened from the settings: a new window with the stored scale.
        Devices::UserDeviceSettings settings;
        // The record is built by hand with 1.5 as its last argument, the value extra() returned
        // above. The favorite comes back, and its data window starts hidden, just as when newly
        // added.
        settings.addFavorite(Devices::UserDeviceSettings::Favorite(t.ids.firstFloor, 0, 22000, saved.x(), saved.y(),
                                                                   100.0, false, 1.5));
        t.page.loadUserSettings(settings, BaseController::WEB_SERVERS_PAGE_ID);
        QVERIFY(t.favoriteFrame(t.ids.firstFloor));
        QCOMPARE(t.favoriteFrame(t.ids.firstFloor)->scale(), 1.5);
        QVERIFY(!t.favoriteFrame(t.ids.firstFloor)->isVisible());
    }

    // A new name has to reach both panels and both frame titles of the gateway, with surrounding
    // spaces trimmed, and must not touch the other gateway.
    void renames()
    {
        GatewaysPage t;
        t.openFavorite(t.ids.groundFloor);
        t.openFavorite(t.ids.firstFloor);
        bool accepted = false;
        t.page.handleTextChanged(t.ids.groundFloor, 0, QStringLiteral("  Basement  "), accepted);
        QVERIFY(accepted);
        QCOMPARE(t.panel(t.ids.groundFloor)->webServerName(), QStringLiteral("Basement"));
        QCOMPARE(t.page.favoriteWebServerDataControl(t.ids.groundFloor)->webServerName(), QStringLiteral("Basement"));
        QCOMPARE(t.frame(t.ids.groundFloor)->titleText(), QStringLiteral("Basement"));
        QCOMPARE(t.favoriteFrame(t.ids.groundFloor)->titleText(), QStringLiteral("Basement"));
        QCOMPARE(t.panel(t.ids.firstFloor)->webServerName(), QStringLiteral("First floor"));
        QVERIFY(t.page.favoriteWebServerDataControl(t.ids.firstFloor)->webServerName() != QStringLiteral("Basement"));
        // The log names the gateway by its new name.
        t.takeLog();
        t.rig.driver(1)->inject("*#13**16*3*0*14##");
        QCOMPARE(t.takeLog(), QStringList{ "0 Webserver: \"Basement\" firmware version updated to: \"3.0.14\"" });
        // Set to true beforehand, so the false below proves that the handler itself refused the
        // name. A text of spaces is empty after trimming, and the old name stays.
        accepted = true;
        t.page.handleTextChanged(t.ids.firstFloor, 0, QStringLiteral("   "), accepted);
        QVERIFY(!accepted);
        QCOMPARE(t.panel(t.ids.firstFloor)->webServerName(), QStringLiteral("First floor"));
    }

    // A gateway that drops shows "no status", and is asked again when it comes back.
    void dropAndComeBack()
    {
        GatewaysPage t;
        t.rig.driver(1)->authenticate();
        // Empties the driver of the first round of requests, so the comparison after the reconnect
        // sees the new round alone.
        takeFrames(t.rig.driver(1));
        t.rig.driver(1)->inject("*#13**16*3*0*14##");
        QCOMPARE(t.state(t.ids.groundFloor), int(NavigationIcon::StateNormal));
        t.rig.driver(1)->drop();
        QCOMPARE(t.state(t.ids.groundFloor), int(NavigationIcon::StateNoStatus));
        // Losing the connection changes the icon but not the values: the panel goes on showing the
        // last firmware version until a newer answer replaces it.
        QCOMPARE(t.panel(t.ids.groundFloor)->firmwareVersion(), QStringLiteral("3.0.14"));
        t.rig.driver(1)->authenticate();
        QCOMPARE(takeFrames(t.rig.driver(1)), STATUS_REQUESTS);
        t.rig.driver(1)->inject("*#13**16*3*1*0##");
        QCOMPARE(t.state(t.ids.groundFloor), int(NavigationIcon::StateNormal));
        QCOMPARE(t.panel(t.ids.groundFloor)->firmwareVersion(), QStringLiteral("3.1.0"));
    }

    // The page is registered as a listener on the cellar's driver, so the frame is delivered to
    // it. It must be dropped without a log line and without landing on another gateway's panel.
    void viewerOffIgnored()
    {
        GatewaysPage t;
        t.cellarDriver.inject("*#13**16*3*0*14##");
        QVERIFY(t.takeLog().isEmpty());
        QCOMPARE(t.panel(t.ids.groundFloor)->firmwareVersion(), QString());
        QCOMPARE(t.panel(t.ids.firstFloor)->firmwareVersion(), QString());
    }

    // Custom names from the user settings, and a new language, reach the panels.
    void namesAndRetranslation()
    {
        GatewaysPage t;
        t.openFavorite(t.ids.firstFloor);
        t.page.getDeviceById(t.ids.firstFloor)->setCustomName(QStringLiteral("Attic"));
        // Setting the custom name on the device is not enough for this test; settingsLoaded() is
        // the step that carries the names on to the panels and the favorite.
        t.page.settingsLoaded();
        QCOMPARE(t.panel(t.ids.firstFloor)->webServerName(), QStringLiteral("Attic"));
        QCOMPARE(t.page.favoriteWebServerDataControl(t.ids.firstFloor)->webServerName(), QStringLiteral("Attic"));
        QCOMPARE(t.panel(t.ids.groundFloor)->webServerName(), QStringLiteral("Ground floor"));
        // Retranslation fills every panel again from its device.
        t.device(t.ids.firstFloor)->setIP(QStringLiteral("10.0.0.8"));
        // The setters act on the device directly, with no frame involved. retranslateUi() then has
        // to bring the values to the panels, and it also fills in the ground floor's configured
        // address although that gateway never answered.
        t.device(t.ids.groundFloor)->setFirmwareVersion(QStringLiteral("3.2.0"));
        t.page.retranslateUi();
        QCOMPARE(t.panel(t.ids.firstFloor)->ipAddress(), QStringLiteral("10.0.0.8"));
        QCOMPARE(t.page.favoriteWebServerDataControl(t.ids.firstFloor)->ipAddress(), QStringLiteral("10.0.0.8"));
        QCOMPARE(t.panel(t.ids.groundFloor)->firmwareVersion(), QStringLiteral("3.2.0"));
        QCOMPARE(t.panel(t.ids.groundFloor)->ipAddress(), QStringLiteral("192.168.1.35"));
    }

    // The expectation is taken from the wheel's own mode, so the rule is tested whichever mode the
    // rig is in: the resize handle shows exactly when the wheel is not in full screen.
    void fullScreenResizeHandle()
    {
        GatewaysPage t;
        t.page.onFullScreen();
        QCOMPARE(t.frame(t.ids.groundFloor)->isResizeHandleVisible(), !t.rig.wheel()->isInFullScreenMode());
        QCOMPARE(t.frame(t.ids.firstFloor)->isResizeHandleVisible(), !t.rig.wheel()->isInFullScreenMode());
    }

    // Loading the same project a second time must delete the old frames at once, including the
    // favorite's data window. A count of 2 afterwards shows that new frames replaced the old ones
    // and were not added to them.
    void reloadReplacesWindows()
    {
        GatewaysPage t;
        QPointer<SvgWindowFrame> old = t.frame(t.ids.groundFloor);
        t.openFavorite(t.ids.groundFloor);
        QPointer<SvgWindowFrame> favorite = t.favoriteFrame(t.ids.groundFloor);
        t.page.loadDevices(t.project.get());
        QVERIFY(old.isNull());
        QVERIFY(favorite.isNull());
        QVERIFY(t.frame(t.ids.groundFloor));
        QCOMPARE(t.page.dataControls().size(), 2);
        QVERIFY(t.page.favoriteDataControls().isEmpty());
    }

    // Without a bus installation: the simulated gateway answers every request, and its
    // panel shows the values.
    void simulatedValues()
    {
        PageRig::Rig rig;
        Ids ids;
        auto project = gatewaysProject(ids);
        // Scripted draws: every simulated value is drawn from 7.
        DeviceControl::PseudoDriver::setRandomSource([]() { return 7; });
        // Declared before the page, so the page is destroyed first. The listener is taken off by
        // hand at the end of the test, while both still exist.
        DeviceControl::PseudoDriver simulator;
        WebServersController page(rig.window());
        simulator.registerListener(&page);
        // The first floor alone gets a driver. The ground floor is part of the project too but has
        // nobody to answer for it, so its icon must still show no status at the end.
        page.setDrivers({ { ids.firstFloor, &simulator } });
        page.loadDevices(project.get());
        page.settingsLoaded();
        // The simulator answers within this call: the icon and the values are checked right after
        // it, without running an event loop.
        page.updateStatus(-1);
        QCOMPARE(PageTest::iconOf(page, ids.firstFloor).state(), int(NavigationIcon::StateNormal));
        const WebServerDataControl *panel = page.webServerDataControl(ids.firstFloor);
        QVERIFY(!panel->firmwareVersion().isEmpty());
        QVERIFY(!panel->ipAddress().isEmpty());
        QVERIFY(!panel->subNetMask().isEmpty());
        QVERIFY(!panel->macAddress().isEmpty());
        QVERIFY(panel->uptimeSecs() > 0);
        QVERIFY(panel->date().isValid());
        QVERIFY(panel->time().isValid());
        QCOMPARE(PageTest::iconOf(page, ids.groundFloor).state(), int(NavigationIcon::StateNoStatus));
        simulator.unregisterListener(&page);
        DeviceControl::PseudoDriver::setRandomSource({});
    }

    // The simulated gateway tells no description (it answers that request with the date),
    // and a gateway of the project without univocal code has none to show: both rows say
    // that they are not known; what it tells is filled in. The window's frame shows the
    // name, the panel in it no second title.
    void simulatedGatewayWindow()
    {
        using namespace Kelvora::Devices;
        PageRig::Rig rig;
        Configuration project(true);
        const int gateway = project.addDevice(WebServerDeviceProperties(
                -1, DeviceNetworkAddress(0, QStringLiteral("192.168.1.35"), 20000, 0, 0, QStringLiteral("12345")),
                true, QStringLiteral("Ground floor gateway")));
        DeviceControl::PseudoDriver simulator;
        WebServersController page(rig.window());
        simulator.registerListener(&page);
        page.setDrivers({ { gateway, &simulator } });
        page.loadDevices(&project);
        page.settingsLoaded();
        page.updateStatus(-1);
        const WebServerDataControl *panel = page.webServerDataControl(gateway);
        QVERIFY(panel);
        const QStringList texts = panel->fieldTexts();
        // The field texts list each label directly before its value, so the value is one place
        // after the label: a label at index 4 has its value at index 5.
        const auto valueOf = [&texts](const QString &label) { return texts.value(texts.indexOf(label) + 1); };
        QCOMPARE(valueOf(QStringLiteral("Device type")), QStringLiteral("Unknown"));
        QCOMPARE(valueOf(QStringLiteral("Univocal code")), QStringLiteral("Unknown"));
        // The random source is not scripted in this test, so the rows are checked for being filled
        // and not for particular values. QVERIFY2 names the row that fails.
        for (const char *label : { "Firmware version", "IP address", "Subnet mask", "MAC address", "Uptime", "Time",
                                   "Date" })
            QVERIFY2(valueOf(QLatin1String(label)) != QStringLiteral("Unknown"), label);
        QCOMPARE(valueOf(QStringLiteral("IP address")), QStringLiteral("192.168.1.35"));
        const auto *frame = qobject_cast<SvgWindowFrame *>(page.dataControls().value(gateway));
        QVERIFY(frame);
        QCOMPARE(frame->titleText(), QStringLiteral("Ground floor gateway"));
        QVERIFY(!panel->drawsTitle());
        simulator.unregisterListener(&page);
    }
};

// Supplies main() with an application object and runs the slots. The class carries Q_OBJECT inside
// a .cpp file, so the generated .moc has to be included after it for the test to link.
QTEST_MAIN(tst_WebServersController)
#include "tst_WebServersController.moc"
