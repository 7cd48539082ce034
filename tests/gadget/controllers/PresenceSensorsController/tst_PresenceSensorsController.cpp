/*
 * Checks how the presence sensors page turns bus frames into icon states, and above all how long
 * it shows a presence. A presence frame starts a hold that the page counts in 200 ms ticks and
 * ends once the sensor's granularity is reached. Most tests call the tick slot themselves, so a
 * hold of a minute takes no real time. PresencePage works on recording drivers for two gateways,
 * while SimulatedPresencePage lets the simulator answer for the first one. The picture tests also
 * grab the window and count green pixels.
 */
#include "../PageTestSupport.h"
#include "../SensorsProject.h"
#include "PageRig.h"

#include "devices/PresenceSensorDevice.h"
#include "gadget/controllers/PresenceSensorsController.h"
#include "gadget/simulator/PseudoDriver.h"
#include "gadget/shell/NavigationWindow.h"
#include "gadgets/NavigationControl.h"
#include "gadgets/SvgControlObject.h"
#include "gadgets/ThemeProvider.h"

#include <QImage>
#include <QQuickWidget>
#include <QTest>

using namespace Kelvora;
using Kelvora::DeviceControl::Controllers::BaseController;
using Kelvora::DeviceControl::Controllers::PresenceSensorsController;
using Kelvora::Devices::PresenceSensorDevice;
using Kelvora::Gadgets::ThemeProvider;
using Kelvora::Gadgets::Models::NavigationIcon;
using PageTest::takeFrames;

namespace {

// Puts the page on the rig's recording drivers and shows it. The members are declared in the order
// they depend on each other: project writes into ids, and page needs the window of rig.
struct PresencePage
{
    PresencePage()
        : project(PageTest::sensorsProject(ids))
        , page(rig.window())
    {
        rig.attach(&page);
        page.loadDevices(project.get());
        rig.showPage(BaseController::PRESENCE_PAGE_ID);
    }

    int state(int id) const { return PageTest::iconOf(page, id).state(); }
    PresenceSensorDevice *device(int id) const { return static_cast<PresenceSensorDevice *>(page.getDeviceById(id)); }
    // Calls the page's timer slot by name. Page and test share a thread, so each call finishes
    // before the next, and 15 ticks are exactly 3000 ms of hold.
    void ticks(int count)
    {
        for (int i = 0; i < count; ++i)
            QMetaObject::invokeMethod(&page, "onTimerTick");
    }
    // The gateway argument is the rig's driver number, not a device id.
    void inject(const QString &frame, int gateway = 1) { rig.driver(gateway)->inject(frame); }

    PageRig::Rig rig;
    PageTest::SensorIds ids;
    std::unique_ptr<Devices::Configuration> project;
    PresenceSensorsController page;
};

// Pixels of a sensor's icon on the shown wheel that are drawn in a clear green (the
// presence picture's colour); none in a grey picture.
int greenPixelsOfIcon(PageRig::Rig &rig, int id)
{
    Gadgets::NavigationControl *wheel = rig.wheel();
    const QList<NavigationIcon> shown = wheel->shownIcons();
    int index = -1;
    // The search ends at the first match, and index stays -1 when the wheel does not show the
    // sensor.
    for (int i = 0; i < shown.size() && index < 0; ++i) {
        if (shown.at(i).m_id == id)
            index = i;
    }
    const int segment = wheel->getSegmentIndexByIcon(index);
    // Returns -1 instead of 0, so an icon missing from the wheel cannot pass for a grey one in the
    // comparisons with 0.
    if (index < 0 || segment < 0)
        return -1;
    const QPointF centre = wheel->getSegmentCenter(segment);
    // Takes a square of 52 by 52 around the segment's centre and maps it from the wheel to the
    // scene of the Quick view.
    const QRectF scene = wheel->mapRectToScene(QRectF(centre - QPointF(26, 26), QSizeF(52, 52)));
    QQuickWidget *view = rig.window()->view();
    const QImage picture = rig.window()->grab().toImage();
    // The grabbed picture is in device pixels while the scene is in logical ones. At a ratio of 2,
    // a side of 52 becomes 104 pixels.
    const qreal ratio = picture.devicePixelRatio();
    // Scene coordinates start at the view's corner, but the picture starts at the window's, so the
    // view's position has to be added.
    const QPoint offset = view->mapTo(rig.window(), QPoint(0, 0));
    // Clipping keeps pixelColor inside the picture. If nothing is left, right and bottom lie
    // before left and top, and the loops do not run.
    const QRect area = QRectF((scene.topLeft() + offset) * ratio, scene.size() * ratio).toRect()
                               .intersected(picture.rect());
    int green = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            // Greys have no hue and report -1, so they fail the lower bound, while pure green has
            // hue 120 and counts. The saturation and value limits drop pale and dark pixels, such
            // as blended edges.
            const QColor c = picture.pixelColor(x, y).toHsv();
            if (c.hsvHue() >= 100 && c.hsvHue() <= 170 && c.hsvSaturationF() > 0.35 && c.valueF() > 0.45)
                ++green;
        }
    }
    return green;
}

// Opens the page on the wheel as the page icon of the home page does.
void openPage(PageRig::Rig &rig, PresenceSensorsController &page)
{
    // The page icon is refused while its page is already shown, so the wheel goes to page 0 first.
    rig.showPage(0);
    NavigationIcon home;
    home.m_id = BaseController::PRESENCE_PAGE_ID;
    page.offerNavigationIconClicked(home, 0, false);
    rig.window()->show();
}

// The page on the simulator that stands in for gateway 1 (no-server mode).
struct SimulatedPresencePage
{
    SimulatedPresencePage()
        : project(PageTest::sensorsProject(ids))
        , page(rig.window())
    {
        simulator.registerListener(&page);
        // Only gateway 1 gets a driver, so the porch sensor on gateway 2 never receives an answer.
        page.setDrivers({ { ids.gateway1, &simulator } });
        page.loadDevices(project.get());
    }
    // Runs before the members are destroyed. The page goes before the simulator, which would
    // otherwise be left with a listener that is gone.
    ~SimulatedPresencePage() { simulator.unregisterListener(&page); }

    PageRig::Rig rig;
    PageTest::SensorIds ids;
    std::unique_ptr<Devices::Configuration> project;
    DeviceControl::PseudoDriver simulator;
    PresenceSensorsController page;
};

} // namespace

// Each test creates its own fixture, so hold times and the timer start fresh.
class tst_PresenceSensorsController : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { PageRig::initialize(); }

    void pageAndDevices()
    {
        PresencePage t;
        QCOMPARE(t.page.controlledPageId(), -60);
        QCOMPARE(t.page.controlledPageType(), 21000);
        QCOMPARE(int(t.page.defaultDeviceType()), 15);
        QCOMPARE(t.page.elementsSuffix(), ThemeProvider::PRESENCE);
        // Presence sensors and sensors of both kinds, in project order; light sensors not.
        QList<int> ids;
        for (const Devices::BaseDevice *device : t.page.devices())
            ids.append(device->id());
        QCOMPARE(ids, (QList<int>{ t.ids.hallway, t.ids.stairs, t.ids.porch }));
        QCOMPARE(t.page.getDeviceById(t.ids.porch)->m_serverId, t.ids.gateway2);
        for (int id : ids) {
            QCOMPARE(t.state(id), int(NavigationIcon::StateNoStatus));
            QVERIFY(PageTest::drawnWith(PageTest::iconOf(t.page, id), ThemeProvider::PRESENCE));
        }

        // The page icon opens the page from the home page; a sensor icon does nothing.
        t.rig.showPage(0);
        NavigationIcon home;
        home.m_id = BaseController::PRESENCE_PAGE_ID;
        QVERIFY(t.page.offerNavigationIconClicked(home, 0, false));
        QCOMPARE(t.rig.wheel()->m_currentPageId, -60);
        QCOMPARE(t.rig.wheel()->centralContent(), ThemeProvider::getRendererFor(ThemeProvider::PRESENCE_SYSTEM));
        QCOMPARE(t.rig.window()->mainControl()->elementsSuffix(), ThemeProvider::PRESENCE);
        QVERIFY(!t.page.offerNavigationIconClicked(PageTest::iconOf(t.page, t.ids.hallway), 0, false));
        // The same icon that opened the page is refused now, because the page is already the shown
        // one.
        QVERIFY(!t.page.offerNavigationIconClicked(home, 0, false));
        // Neither loading the devices nor opening the page sends a request; statusRequests shows
        // that they come with authentication.
        QCOMPARE(takeFrames(t.rig.driver(1)), QStringList());
    }

    // Each sensor is asked for its granularity with priority 2, and only on the gateway that has
    // just authenticated, so the second driver stays silent until its own turn.
    void statusRequests()
    {
        PresencePage t;
        t.rig.driver(1)->authenticate();
        QCOMPARE(takeFrames(t.rig.driver(1)), (QStringList{ "*#1*25*7##/2", "*#1*26*7##/2" }));
        QCOMPARE(takeFrames(t.rig.driver(2)), QStringList());
        t.rig.driver(2)->authenticate();
        QCOMPARE(takeFrames(t.rig.driver(2)), QStringList{ "*#1*25*7##/2" });
    }

    void holdTime_data()
    {
        QTest::addColumn<QStringList>("before");
        // The last tick at which presence still shows, one less than the hold needs. A granularity
        // of 1 min 1 s is 61000 ms, or 305 ticks of 200 ms, so the row has 304.
        QTest::addColumn<int>("ticksShown");
        QTest::newRow("no granularity yet: cleared at the first tick") << QStringList() << 0;
        QTest::newRow("3 s: 15 ticks") << QStringList{ "*#1*25*7*0*0*3##" } << 14;
        QTest::newRow("1 min 1 s") << QStringList{ "*#1*25*7*0*1*1##" } << 304;
        QTest::newRow("a later granularity replaces it") << QStringList{ "*#1*25*7*0*0*3##", "*#1*25*7*0*0*1##" } << 4;
        // The answer's last three fields are hours, minutes and seconds. All zeros do not shorten
        // the hold, so the 3 s from the first frame still apply.
        QTest::newRow("granularity 0 leaves the stored one")
                << QStringList{ "*#1*25*7*0*0*3##", "*#1*25*7*0*0*0##" } << 14;
    }

    void holdTime()
    {
        QFETCH(QStringList, before);
        QFETCH(int, ticksShown);
        PresencePage t;
        for (const QString &frame : before)
            t.inject(frame);
        // A granularity answer alone makes the status known, presence not shown.
        if (!before.isEmpty())
            QCOMPARE(t.state(t.ids.hallway), int(NavigationIcon::StateOff));
        // The presence event sets the icon to normal and enters the sensor in the hold table,
        // which starts the timer.
        t.inject("*1*34*25##");
        QCOMPARE(t.state(t.ids.hallway), int(NavigationIcon::StateNormal));
        QVERIFY(t.page.presenceTimer().isActive());
        QCOMPARE(t.page.presenceTimer().interval(), 200);
        t.ticks(ticksShown);
        QCOMPARE(t.state(t.ids.hallway), int(NavigationIcon::StateNormal));
        // The table holds the time already elapsed, not the time left: after 14 ticks it reads
        // 2800.
        QCOMPARE(t.page.presenceTimes().value(t.ids.hallway), ticksShown * 200);
        t.ticks(1);
        QCOMPARE(t.state(t.ids.hallway), int(NavigationIcon::StateOff));
        QVERIFY(!t.device(t.ids.hallway)->m_presenceDetected);
        // A finished hold is removed from the table, and the timer stops once the table is empty.
        QVERIFY(t.page.presenceTimes().isEmpty());
        QVERIFY(!t.page.presenceTimer().isActive());
        // The other sensors were never reached.
        QCOMPARE(t.state(t.ids.stairs), int(NavigationIcon::StateNoStatus));
        QCOMPARE(t.state(t.ids.porch), int(NavigationIcon::StateNoStatus));
    }

    void eventsRestartTheHold()
    {
        PresencePage t;
        t.inject("*#1*25*7*0*0*3##");
        // Five rounds of 10 ticks add up to 10 s, far beyond the 3 s hold. Presence lasts only
        // because each event sets the elapsed time back to 0, so it never passes 2000 ms.
        for (int round = 0; round < 5; ++round) {
            t.inject("*1*34*25##");
            QCOMPARE(t.page.presenceTimes().value(t.ids.hallway), 0);
            t.ticks(10);
            QCOMPARE(t.state(t.ids.hallway), int(NavigationIcon::StateNormal));
        }
        // A granularity answer now counts against the time already held (2000 ms).
        t.inject("*#1*25*7*0*0*2##");
        // The new limit of 2 s has already been reached, yet the icon stays: a hold is ended by a
        // tick, not by a granularity answer.
        QCOMPARE(t.state(t.ids.hallway), int(NavigationIcon::StateNormal));
        t.ticks(1);
        QCOMPARE(t.state(t.ids.hallway), int(NavigationIcon::StateOff));
    }

    void noPresenceClearsAtOnce()
    {
        PresencePage t;
        t.inject("*#1*25*7*0*0*3##");
        t.inject("*#1*26*7*0*0*3##");
        t.inject("*1*34*25##");
        t.inject("*1*34*26##");
        // Three ticks are 600 ms of a 3 s hold, so what clears the hallway next is the no-presence
        // frame and not the time.
        t.ticks(3);
        t.inject("*1*39*25##");
        QCOMPARE(t.state(t.ids.hallway), int(NavigationIcon::StateOff));
        QCOMPARE(t.page.presenceTimes().keys(), QList<int>{ t.ids.stairs });
        // The timer runs on for the sensor that still shows presence.
        QVERIFY(t.page.presenceTimer().isActive());
        t.inject("*1*39*26##");
        // The timer is checked only after a further tick, by which it must have noticed that no
        // sensor is left to hold.
        t.ticks(1);
        QVERIFY(!t.page.presenceTimer().isActive());
        QCOMPARE(t.state(t.ids.stairs), int(NavigationIcon::StateOff));
    }

    void refreshWhileShown()
    {
        PresencePage t;
        t.inject("*#1*25*7*0*0*3##");
        t.inject("*1*34*25##");
        t.ticks(5);
        // Empties the sent list, so the comparison below sees the refresh requests alone.
        takeFrames(t.rig.driver(1));
        t.page.updateStatus(1);
        QCOMPARE(takeFrames(t.rig.driver(1)), (QStringList{ "*#1*25*7##/2", "*#1*26*7##/2" }));
        // The refresh makes the status unknown but leaves the presence and its hold untouched.
        // Ticks go on counting: 5 before and 5 after it give 2000 ms.
        QCOMPARE(t.state(t.ids.hallway), int(NavigationIcon::StateNoStatus));
        t.ticks(5);
        QCOMPARE(t.page.presenceTimes().value(t.ids.hallway), 2000);
        // The answer makes the status known; the presence still shows.
        t.inject("*#1*25*7*0*0*3##");
        QCOMPARE(t.state(t.ids.hallway), int(NavigationIcon::StateNormal));
        // These bring the total to 15 ticks, or 3000 ms, so the refresh has neither restarted nor
        // lengthened the hold.
        t.ticks(5);
        QCOMPARE(t.state(t.ids.hallway), int(NavigationIcon::StateOff));
    }

    // Frames reach the sensors whose own address is the WHERE, on that frame's gateway;
    // group, area and general WHERE texts reach none.
    void matching_data()
    {
        // Address 25 exists on both gateways, as hallway on the first and porch on the second,
        // which shows that the gateway counts as well as the address.
        QTest::addColumn<QString>("frame");
        QTest::addColumn<int>("gateway");
        QTest::addColumn<QStringList>("reached");
        QTest::newRow("own address, gateway 1") << "*1*34*25##" << 1 << QStringList{ "hallway" };
        QTest::newRow("own address, gateway 2") << "*1*34*25##" << 2 << QStringList{ "porch" };
        QTest::newRow("area") << "*1*34*2##" << 1 << QStringList();
        QTest::newRow("general") << "*1*34*0##" << 1 << QStringList();
        QTest::newRow("group") << "*1*34*#2##" << 1 << QStringList();
        QTest::newRow("no sensor there") << "*1*34*29##" << 1 << QStringList();
    }

    void matching()
    {
        QFETCH(QString, frame);
        QFETCH(int, gateway);
        QFETCH(QStringList, reached);
        PresencePage t;
        t.inject(frame, gateway);
        const QList<QPair<QString, int>> sensors{ { "hallway", t.ids.hallway },
                                                  { "stairs", t.ids.stairs },
                                                  { "porch", t.ids.porch } };
        // Checks the sensors that must not be reached too, both by icon state and by hold entry,
        // so a frame that spreads too far fails the row.
        for (const auto &sensor : sensors) {
            const bool isReached = reached.contains(sensor.first);
            QCOMPARE(t.state(sensor.second),
                     int(isReached ? NavigationIcon::StateNormal : NavigationIcon::StateNoStatus));
            QCOMPARE(t.page.presenceTimes().contains(sensor.second), isReached);
        }
        QCOMPARE(t.page.presenceTimer().isActive(), !reached.isEmpty());
    }

    // Loading a project empties the hold table and stops the timer.
    void reloadClearsTheHold()
    {
        PresencePage t;
        // A hold of 30 s cannot have run out by the time the project is replaced, so an empty
        // table afterwards is due to the reload.
        t.inject("*#1*25*7*0*0*30##");
        t.inject("*1*34*25##");
        QVERIFY(t.page.presenceTimer().isActive());
        PageTest::SensorIds other;
        auto next = PageTest::sensorsProject(other);
        t.page.loadDevices(next.get());
        QVERIFY(t.page.presenceTimes().isEmpty());
        QVERIFY(!t.page.presenceTimer().isActive());
        QCOMPARE(t.state(other.hallway), int(NavigationIcon::StateNoStatus));
        // The second project is declared after the fixture and is destroyed before it. Loading
        // null first leaves the page with no devices from it, and shows that null is accepted as
        // an empty project.
        t.page.loadDevices(nullptr);
        QCOMPARE(t.page.devices().size(), 0);
    }

    // A sensor that shows presence is drawn in the presence picture; one without presence,
    // or without status yet, in the grey one.
    void statePictures()
    {
        PresencePage t;
        openPage(t.rig, t.page);
        QVERIFY(QTest::qWaitForWindowExposed(t.rig.window()));
        t.inject(QStringLiteral("*1*34*25##"));
        t.inject(QStringLiteral("*1*39*26##"));
        QCOMPARE(t.state(t.ids.hallway), int(NavigationIcon::StateNormal));
        QCOMPARE(t.state(t.ids.stairs), int(NavigationIcon::StateOff));
        QCOMPARE(t.state(t.ids.porch), int(NavigationIcon::StateNoStatus));
        // The icon state changes at once, but the pixels only after the next rendering, so the
        // check is repeated until the picture has caught up.
        QTRY_VERIFY(greenPixelsOfIcon(t.rig, t.ids.hallway) > 100);
        // Exactly 0 also proves that the icon is on the wheel, since a missing one gives -1.
        QCOMPARE(greenPixelsOfIcon(t.rig, t.ids.stairs), 0);
        QCOMPARE(greenPixelsOfIcon(t.rig, t.ids.porch), 0);
        // The presence ends: grey again.
        t.inject(QStringLiteral("*1*39*25##"));
        QTRY_COMPARE(greenPixelsOfIcon(t.rig, t.ids.hallway), 0);
    }

    // In no-server mode the simulator reports presence now and then (with a hold of 5 s):
    // a sensor's refresh brings the presence picture, and it goes when the hold ends.
    void simulatedPresenceIsShown()
    {
        SimulatedPresencePage t;
        openPage(t.rig, t.page);
        QVERIFY(QTest::qWaitForWindowExposed(t.rig.window()));
        auto *hallway = static_cast<PresenceSensorDevice *>(t.page.getDeviceById(t.ids.hallway));
        // A third of the answers report presence.
        for (int attempt = 0; attempt < 200 && !hallway->m_presenceDetected; ++attempt)
            t.page.updateDeviceStatus(hallway);
        // With one answer in three reporting presence, the chance of 200 refreshes without any is
        // about 1 in 10 to the power 35, so randomness does not make this fail.
        QVERIFY(hallway->m_presenceDetected);
        QCOMPARE(PageTest::iconOf(t.page, t.ids.hallway).state(), int(NavigationIcon::StateNormal));
        QTRY_VERIFY(greenPixelsOfIcon(t.rig, t.ids.hallway) > 100);
        // The simulator's 5 s hold is 25 ticks of 200 ms. Real timer ticks during the wait above
        // can only bring the end closer.
        for (int tick = 0; tick < 25; ++tick)
            QMetaObject::invokeMethod(&t.page, "onTimerTick");
        QCOMPARE(PageTest::iconOf(t.page, t.ids.hallway).state(), int(NavigationIcon::StateOff));
        QTRY_COMPARE(greenPixelsOfIcon(t.rig, t.ids.hallway), 0);
    }

    // Without a bus installation: the simulator answers, and every sensor shows a status.
    void simulatedValues()
    {
        SimulatedPresencePage t;
        t.page.updateStatus(-1);
        for (int id : { t.ids.hallway, t.ids.stairs }) {
            QVERIFY(t.page.getDeviceById(id)->m_isStatusKnown);
            QCOMPARE(static_cast<PresenceSensorDevice *>(t.page.getDeviceById(id))->m_granularity, 5);
            // The simulator may or may not report presence, so the state can be normal or off; the
            // test only rules out a missing status.
            QVERIFY(PageTest::iconOf(t.page, id).state() != int(NavigationIcon::StateNoStatus));
        }
        // The other gateway has no driver: no status.
        QCOMPARE(PageTest::iconOf(t.page, t.ids.porch).state(), int(NavigationIcon::StateNoStatus));
    }
};

// The generated main also creates the application object, which must exist before the fixtures
// create their windows.
QTEST_MAIN(tst_PresenceSensorsController)
#include "tst_PresenceSensorsController.moc"
