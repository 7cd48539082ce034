/*
 * Drives the lights page from both ends and compares what comes out. One side is the user: icon
 * clicks, buttons, sliders and favorites, which must end as exact frames in the driver of the
 * right gateway. The other side is the bus: injected frames and connection events, which must end
 * in the fields of a light and in the state of its icon. Most tests share one fixture with
 * recording drivers on two gateways; the last two wire the page by hand to a real driver on
 * loopback and to the simulator.
 */
#include "../PageTestSupport.h"
#include "FakeGateway.h"
#include "PageRig.h"

#include "devices/ActuatorDevice.h"
#include "devices/ActuatorDeviceProperties.h"
#include "devices/Configuration.h"
#include "devices/UserDeviceSettings.h"
#include "gadget/controllers/ActuatorsController.h"
#include "gadget/shell/FavoriteWindow.h"
#include "gadget/shell/NavigationWindow.h"
#include "gadget/simulator/PseudoDriver.h"
#include "gadgets/FavoriteControl.h"
#include "gadgets/NavigationControl.h"
#include "gadgets/NavigationLabels.h"
#include "gadgets/ThemeProvider.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace Kelvora;
using Kelvora::DeviceControl::FavoriteWindow;
using Kelvora::DeviceControl::Controllers::ActuatorsController;
using Kelvora::DeviceControl::Controllers::BaseController;
using Kelvora::Devices::ActuatorDevice;
using Kelvora::Devices::DeviceAddress;
using Kelvora::Gadgets::ThemeProvider;
using Kelvora::Gadgets::Models::NavigationIcon;
using PageTest::takeFrames;

namespace {

// Lights of the test project, by id.
struct Ids
{
    // The ids are handed out by the project when lightsProject() runs; until then they are 0,
    // which the page also uses for "no light selected".
    int gateway1 = 0;
    int gateway2 = 0;
    int kitchen = 0; // 10-step dimmer 15, groups 3
    int hall = 0;    // 100-step dimmer 16, groups 3
    int porch = 0;   // switch 17
    int study = 0;   // 10-step dimmer (2006) 18, groups 3
    int group = 0;   // the project's group #3 of 10-step dimmers
    int garden = 0;  // 10-step dimmer 15 on gateway 2
};

// Builds the project that the tests run on and fills the ids passed in. The addresses are chosen
// to collide and overlap: kitchen and garden are both 15 but on different gateways, and kitchen,
// hall and study are members of group 3 while porch is not. Changing an address or a group here
// changes the expected frames throughout the tests.
std::unique_ptr<Devices::Configuration> lightsProject(Ids &ids)
{
    using namespace Kelvora::Devices;
    auto project = std::make_unique<Configuration>(true);
    ids.gateway1 = PageTest::addGateway(*project, "127.0.0.1", "Ground floor");
    ids.gateway2 = PageTest::addGateway(*project, "127.0.0.2", "First floor");
    // Adds one light and returns the id that the project gave it; the -1 in the properties is only
    // a placeholder for that id.
    const auto light = [&](int gateway, int type, const DeviceAddress &address, const char *name) {
        return project->addDevice(gateway, new ActuatorDeviceProperties(-1, type, address, QString::fromLatin1(name)));
    };
    // The first two numbers of the address become the frame address, so 1 and 5 are sent as "15";
    // the list at the end holds the groups whose frames the light follows.
    ids.kitchen = light(ids.gateway1, DeviceTypeDimmer10, DeviceAddress(1, 5, -1, -1, 0, { 3 }), "Kitchen");
    ids.hall = light(ids.gateway1, DeviceTypeDimmer100, DeviceAddress(1, 6, -1, -1, 0, { 3 }), "Hall");
    ids.porch = light(ids.gateway1, DeviceTypeActuator, DeviceAddress(1, 7, -1, -1, 0), "Porch");
    ids.study = light(ids.gateway1, DeviceTypeDimmer, DeviceAddress(1, 8, -1, -1, 0, { 3 }), "Study");
    // A device that stands for the group itself: with ADDRESS_GR and 3 its commands are sent to
    // "#3" instead of to a single light.
    ids.group = light(ids.gateway1, DeviceTypeDimmer10, DeviceAddress(DeviceAddress::ADDRESS_GR, 3, -1, -1, 0),
                      "Downstairs");
    // Has the same address as the kitchen and no group, so a page that matched frames by address
    // without looking at the gateway would be caught by this light.
    ids.garden = light(ids.gateway2, DeviceTypeDimmer10, DeviceAddress(1, 5, -1, -1, 0), "Garden");
    return project;
}

// The page on the rig with the test project loaded and shown on the wheel.
struct LightsPage
{
    // Members are built in the order they are declared below, not in the order written here: ids
    // must exist before lightsProject() fills it, and the window of the rig before the page takes
    // it. If ids were declared after project, its initializers would set the filled ids back to 0.
    LightsPage()
        : project(lightsProject(ids))
        , page(rig.window())
    {
        rig.attach(&page);
        page.loadDevices(project.get());
        // Shown last, once the lights are loaded. Icon clicks and wheel sliders are taken only
        // while the lights page is the one shown, so most tests depend on this step.
        rig.showPage(BaseController::LIGHTS_PAGE_ID);
    }

    // The cast is unchecked and relies on lightsProject() adding nothing but actuator devices.
    ActuatorDevice *device(int id) const { return static_cast<ActuatorDevice *>(page.getDeviceById(id)); }
    // The state drawn on the icon: 0 is on, 1 is unknown and 2 is off. Each light starts at 1.
    int state(int id) const { return PageTest::iconOf(page, id).state(); }
    // Every light of gateway 1 answers its status request (on, known).
    void knowAll()
    {
        // Goes over all devices of the page, the group and the garden on gateway 2 included. The
        // fields are set directly, so no frame is sent or read, and the icon has to be refreshed
        // by hand afterwards. Tests use it to start from "on at 50", where a wrongly accepted off
        // frame becomes visible.
        for (Devices::BaseDevice *base : page.devices()) {
            auto *light = static_cast<ActuatorDevice *>(base);
            light->m_isStatusKnown = true;
            light->m_isOn = true;
            light->m_level = 50;
            page.updateUIforDevice(light);
        }
    }

    // The order of these members matters both ways: page is destroyed first, while the project it
    // was loaded from and the window it was given still exist.
    PageRig::Rig rig;
    Ids ids;
    std::unique_ptr<Devices::Configuration> project;
    ActuatorsController page;
};

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot of the same name. Test slots build their own page, and they run again for each row, so
// nothing that one row does to a light can reach the next.
class tst_ActuatorsController : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this once, before the first test.
    void initTestCase() { PageRig::initialize(); }

    void pageIdentity()
    {
        LightsPage t;
        QCOMPARE(t.page.controlledPageId(), -10);
        QCOMPARE(t.page.controlledPageType(), 2000);
        QCOMPARE(int(t.page.defaultDeviceType()), 1);
        QCOMPARE(t.page.elementsSuffix(), ThemeProvider::LIGHTS);
        QCOMPARE(ActuatorsController::ON_BUTTON_ID, QStringLiteral("ON"));
        QCOMPARE(ActuatorsController::OFF_BUTTON_ID, QStringLiteral("OFF"));
        // The lights of both gateways are on one page: five from the first, counting the group,
        // and one from the second.
        QCOMPARE(t.page.devices().size(), 6);
        const NavigationIcon group = PageTest::iconOf(t.page, t.ids.group);
        QVERIFY(PageTest::drawnWith(group, ThemeProvider::LIGHTS_GROUP));
        QVERIFY(PageTest::drawnWith(PageTest::iconOf(t.page, t.ids.kitchen), ThemeProvider::LIGHTS));
        // The group is unknown here because no connection has been authenticated yet;
        // statusRefresh() shows it turning on with the connection.
        QCOMPARE(group.state(), 1);
        QVERIFY(!PageTest::iconOf(t.page, t.ids.porch).supportsValue());
        QCOMPARE(PageTest::iconOf(t.page, t.ids.kitchen).valueStep(), 10.0);
        // Step 1 is a value of 10, which the dimmer has no bus level for: levels() shows a value
        // of 10 going out as level 2.
        QCOMPARE(PageTest::iconOf(t.page, t.ids.kitchen).invalidValueSteps(), QSet<int>{ 1 });
    }

    // The page opens from the home page's lights icon.
    void opensFromTheHomePage()
    {
        LightsPage t;
        // The fixture has already opened the lights page, so the wheel must first go back to the
        // home page for the click to prove anything.
        t.rig.showPage(0);
        NavigationIcon home;
        home.m_id = BaseController::LIGHTS_PAGE_ID;
        QVERIFY(t.page.offerNavigationIconClicked(home, 0, false));
        Gadgets::NavigationControl *wheel = t.rig.wheel();
        QCOMPARE(wheel->m_currentPageId, -10);
        QCOMPARE(wheel->centralContent(), ThemeProvider::getRendererFor(ThemeProvider::LIGHTS_SYSTEM));
        QCOMPARE(wheel->m_shownIcons.size(), 6);
        QCOMPARE(t.rig.window()->mainControl()->elementsSuffix(), ThemeProvider::LIGHTS);
        // Another page's home icon is not this page's.
        t.rig.showPage(0);
        home.m_id = BaseController::MOTORS_PAGE_ID;
        QVERIFY(!t.page.offerNavigationIconClicked(home, 0, false));
        QCOMPARE(wheel->m_currentPageId, 0);
    }

    // A light's icon opens the ON/OFF control; a second click closes it.
    void commandControlOpensAndCloses()
    {
        LightsPage t;
        Gadgets::NavigationControl *wheel = t.rig.wheel();
        const NavigationIcon icon = PageTest::iconOf(t.page, t.ids.kitchen);
        // The click selects the light and hangs the page's own command control on the wheel; the
        // same click again takes the control off and sets the selection back to 0.
        QVERIFY(t.page.handleNavigationIconClicked(icon, 2, false));
        QCOMPARE(wheel->m_commandControl1, t.page.commandControl());
        QCOMPARE(PageTest::buttonIds(t.page.commandControl()), QStringList({ "ON", "OFF" }));
        QCOMPARE(t.page.selectedDeviceId(), t.ids.kitchen);
        QVERIFY(t.page.handleNavigationIconClicked(icon, 2, false));
        QVERIFY(!wheel->m_commandControl1);
        QCOMPARE(t.page.selectedDeviceId(), 0);
        // The open light's slider shows on its segment, and goes with the control.
        wheel->setIcons(t.page.icons(), false);
        // The segment can be negative when the wheel has not laid out this icon, and the slider
        // checks are then skipped; labelSliderSetsTheLevel() fails in that case instead.
        const int segment = wheel->getSegmentIndexByIcon(t.page.indexOfIcon(t.ids.kitchen));
        if (segment >= 0) {
            QVERIFY(t.page.handleNavigationIconClicked(icon, segment, false));
            QVERIFY(wheel->m_labels->isSliderImageVisible(segment));
            QVERIFY(t.page.handleNavigationIconClicked(icon, segment, false));
            QVERIFY(!wheel->m_labels->isSliderImageVisible(segment));
        }
        // An icon of another page (a page id here) is not taken.
        NavigationIcon other;
        other.m_id = 999;
        QVERIFY(!t.page.handleNavigationIconClicked(other, 0, false));
    }

    // Icon ids are record ids, which every page uses: a click on the wheel of another
    // page never opens a light's command control, even for an id the lights page has.
    void clickOnAnotherPageIsNotTaken()
    {
        LightsPage t;
        t.rig.showPage(BaseController::TERMO_PAGE_ID);
        // This icon carries a real id of the lights page, so it can be refused only because of the
        // page that is shown, not because the id is unknown.
        NavigationIcon icon = PageTest::iconOf(t.page, t.ids.kitchen);
        QVERIFY(!t.page.handleNavigationIconClicked(icon, 0, false));
        QVERIFY(!t.page.offerNavigationIconClicked(icon, 0, false));
        QVERIFY(!t.rig.wheel()->m_commandControl1);
        QCOMPARE(t.page.selectedDeviceId(), 0);
        // With no light selected the id passed is 0, so even a button press that still gets
        // through must send nothing.
        t.page.handleButtonIdClicked(ActuatorsController::ON_BUTTON_ID, t.page.selectedDeviceId());
        QVERIFY(t.rig.driver(1)->m_sent.isEmpty());
    }

    // Lights are given by name because their ids exist only once the test has built its project.
    // The tail after "##" is added by the recording driver: loopbackGateway() sees the same frames
    // without it.
    void buttons_data()
    {
        QTest::addColumn<QString>("light");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("frames");
        QTest::newRow("ON") << "kitchen" << "ON" << QStringList{ "*1*1*15##/0" };
        QTest::newRow("OFF") << "kitchen" << "OFF" << QStringList{ "*1*0*15##/0" };
        QTest::newRow("ON on a switch") << "porch" << "ON" << QStringList{ "*1*1*17##/0" };
        QTest::newRow("ON on the group") << "group" << "ON" << QStringList{ "*1*1*#3##/0" };
        QTest::newRow("other id") << "kitchen" << "STOP" << QStringList{};
    }
    void buttons()
    {
        QFETCH(QString, light);
        QFETCH(QString, button);
        QFETCH(QStringList, frames);
        LightsPage t;
        const QMap<QString, int> byName{ { "kitchen", t.ids.kitchen }, { "porch", t.ids.porch },
                                         { "group", t.ids.group } };
        const int id = byName.value(light);
        QVERIFY(t.page.handleNavigationIconClicked(PageTest::iconOf(t.page, id), 0, false));
        // Presses the drawn button where there is one, which also covers the signal between
        // control and page. An id with no button, such as STOP, goes straight to the handler,
        // which must ignore it.
        if (Gadgets::SvgElement *element = PageTest::buttonElement(t.page.commandControl(), button))
            Q_EMIT t.page.commandControl()->elementClick(element);
        else
            t.page.handleButtonIdClicked(button, t.page.selectedDeviceId());
        // takeFrames() also empties the record, so a later call returns only what was sent since.
        QCOMPARE(takeFrames(t.rig.driver(1)), frames);
        QVERIFY(t.rig.driver(2)->m_sent.isEmpty());
    }

    // Slider values per dimmer kind: 0 switches off; 10-step dimmers take value / 10
    // with halves up; the others the 100-step level at speed 0.
    void levels_data()
    {
        QTest::addColumn<QString>("light");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("frame");
        // 45 / 10 is 4.5 and goes up to 5, while 44 gives 4.4 and goes down to 4.
        QTest::newRow("2002 at 45") << "kitchen" << 45.0 << "*1*5*15##/0";
        QTest::newRow("2002 at 44") << "kitchen" << 44.0 << "*1*4*15##/0";
        QTest::newRow("2002 at 100") << "kitchen" << 100.0 << "*1*10*15##/0";
        // Rounding comes before the test for off: 4 / 10 is 0.4, which becomes 0 and so switches
        // the light off instead of dimming it.
        QTest::newRow("2002 at 4") << "kitchen" << 4.0 << "*1*0*15##/0";
        // 10 / 10 would be level 1, but the lowest level sent is 2.
        QTest::newRow("2002 at 10 (lowest bus level)") << "kitchen" << 10.0 << "*1*2*15##/0";
        QTest::newRow("2006 at 65") << "study" << 65.0 << "*1*7*18##/0";
        // The 100-step level is sent with 100 added: 57 becomes 157 and 100 becomes 200. Halves go
        // up here too, so 56.5 also gives 157.
        QTest::newRow("2001 at 57") << "hall" << 57.0 << "*#1*16*#1*157*0##/0";
        QTest::newRow("2001 at 56.5") << "hall" << 56.5 << "*#1*16*#1*157*0##/0";
        QTest::newRow("2001 at 0") << "hall" << 0.0 << "*1*0*16##/0";
        // Rounds to 0 and is therefore sent as the plain off command, not as a 100-step level of
        // 100.
        QTest::newRow("2001 at 0.4") << "hall" << 0.4 << "*1*0*16##/0";
        QTest::newRow("2001 at 100") << "hall" << 100.0 << "*#1*16*#1*200*0##/0";
    }
    void levels()
    {
        QFETCH(QString, light);
        QFETCH(double, value);
        QFETCH(QString, frame);
        LightsPage t;
        const int id = light == "kitchen" ? t.ids.kitchen : light == "study" ? t.ids.study : t.ids.hall;
        t.page.setDeviceLevel(id, value);
        QCOMPARE(takeFrames(t.rig.driver(1)), QStringList{ frame });
        // A point light waits for the bus.
        QCOMPARE(t.state(id), 1);
    }

    // The label slider of the wheel sets the level of its segment's light.
    void labelSliderSetsTheLevel()
    {
        LightsPage t;
        Gadgets::NavigationControl *wheel = t.rig.wheel();
        t.page.handleNavigationIconClicked(PageTest::iconOf(t.page, t.ids.kitchen), 0, false);
        wheel->setIcons(t.page.icons(), false);
        const int segment = wheel->getSegmentIndexByIcon(t.page.indexOfIcon(t.ids.kitchen));
        // Without a segment the rest would test nothing, so this is a failure and not a skip.
        QVERIFY2(segment >= 0, "the wheel lays out no segments");
        // The value is set first and the signal is then emitted by hand. The signal carries only
        // the segment, so the page has to find the light from it and read the value back from the
        // labels.
        wheel->m_labels->setSliderValue(segment, 45.0);
        Q_EMIT wheel->m_labels->sliderValueChanged(segment);
        QCOMPARE(takeFrames(t.rig.driver(1)), QStringList{ "*1*5*15##/0" });
        // Not while another page is shown.
        t.rig.showPage(BaseController::MOTORS_PAGE_ID);
        // The same segment now belongs to the wheel of another page, and the slider must not dim
        // the kitchen from there.
        Q_EMIT wheel->m_labels->sliderValueChanged(segment);
        QVERIFY(t.rig.driver(1)->m_sent.isEmpty());
    }

    // Group lights are commanded like the others and show what was commanded: off after
    // OFF or level 0, on after ON or a level.
    void groupShowsTheCommandedState_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("frame");
        QTest::addColumn<int>("state");
        QTest::addColumn<double>("value");
        QTest::newRow("OFF") << "OFF" << "*1*0*#3##/0" << 2 << 0.0;
        QTest::newRow("level 0") << "0" << "*1*0*#3##/0" << 2 << 0.0;
        QTest::newRow("ON") << "ON" << "*1*1*#3##/0" << 0 << 100.0;
        QTest::newRow("level 70") << "70" << "*1*7*#3##/0" << 0 << 70.0;
    }
    void groupShowsTheCommandedState()
    {
        QFETCH(QString, command);
        QFETCH(QString, frame);
        QFETCH(int, state);
        QFETCH(double, value);
        LightsPage t;
        // Connecting brings the group to "on" and sends the status requests of the point lights;
        // those are then thrown away so that only the command under test is compared.
        t.rig.driver(1)->authenticate();
        takeFrames(t.rig.driver(1));
        QCOMPARE(t.state(t.ids.group), 0);
        // From off first, so that every command changes what is shown.
        if (state == 0)
            t.page.handleButtonIdClicked(ActuatorsController::OFF_BUTTON_ID, t.ids.group);
        // Drops the preparatory OFF frame; otherwise it would come before the expected one.
        takeFrames(t.rig.driver(1));
        bool isLevel = false;
        // Tells the two kinds of command apart: "70" and "0" parse as numbers and go through the
        // level, while "ON" and "OFF" do not and go to the button handler.
        const double level = command.toDouble(&isLevel);
        if (isLevel)
            t.page.setDeviceLevel(t.ids.group, level);
        else
            t.page.handleButtonIdClicked(command, t.ids.group);
        QCOMPARE(takeFrames(t.rig.driver(1)), QStringList{ frame });
        QCOMPARE(t.state(t.ids.group), state);
        QCOMPARE(PageTest::iconOf(t.page, t.ids.group).value(), value);
    }

    // Status requests once the monitor connection is authenticated: per dimmer kind, none
    // for the group, which shows on while connected; a drop makes every state unknown.
    void statusRefresh()
    {
        LightsPage t;
        t.rig.driver(1)->authenticate();
        // One request for each point light of gateway 1, in the order the project added them. The
        // 100-step dimmer is asked for its dimension 1, the others for their plain status. The
        // group has no request of its own.
        QCOMPARE(takeFrames(t.rig.driver(1)),
                 QStringList({ "*#1*15##/2", "*#1*16*1##/2", "*#1*17##/2", "*#1*18##/2" }));
        QVERIFY(t.rig.driver(2)->m_sent.isEmpty());
        // Asking is not knowing: the kitchen stays unknown until its answer arrives, while the
        // group is shown as on from the connection alone.
        QCOMPARE(t.state(t.ids.kitchen), 1);
        QCOMPARE(t.state(t.ids.group), 0);
        // Command connection events change nothing.
        t.rig.driver(1)->authenticate(false);
        QVERIFY(t.rig.driver(1)->m_sent.isEmpty());

        t.rig.driver(1)->inject(QStringLiteral("*1*1*15##"));
        QCOMPARE(t.state(t.ids.kitchen), 0);
        // Passing false means the command connection. Its loss leaves the states alone; only
        // losing the monitor connection makes them unknown, as no more changes would be heard.
        t.rig.driver(1)->drop(false);
        QCOMPARE(t.state(t.ids.kitchen), 0);
        t.rig.driver(1)->drop();
        QCOMPARE(t.state(t.ids.kitchen), 1);
        QCOMPARE(t.state(t.ids.group), 1);
        QCOMPARE(t.state(t.ids.garden), 1);
    }

    // Even when a refresh is asked for, the group may show on only while the monitor connection is
    // up.
    void groupWithoutConnectionStaysUnknown()
    {
        LightsPage t;
        t.rig.driver(1)->setMonitorConnected(false);
        t.page.updateStatus(-1);
        QCOMPARE(t.state(t.ids.group), 1);
    }

    // Frames in: levels per dimmer kind, and the 100-step level that only the 100-step
    // dimmer reads.
    void framesIn_data()
    {
        QTest::addColumn<QString>("light");
        QTest::addColumn<QString>("frame");
        QTest::addColumn<bool>("known");
        QTest::addColumn<bool>("on");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("state");
        // The reverse of sending: 150 less 100 is a level of 50, and in the next row 100 less 100
        // is 0, which means off.
        QTest::newRow("100-step level on 2001") << "hall" << "*#1*16*1*150*0##" << true << true << 50 << 0;
        QTest::newRow("100-step off on 2001") << "hall" << "*#1*16*1*100*0##" << true << false << 0 << 2;
        // The same bus level 6 is read as 40 by the 100-step dimmer and as 60 by the 10-step one,
        // so the two kinds must not share one conversion.
        QTest::newRow("10-step 60 on 2001") << "hall" << "*1*6*16##" << true << true << 40 << 0;
        // A 10-step dimmer ignores the 100-step dimension entirely: the light is not even marked
        // as known.
        QTest::newRow("100-step level on 2002") << "kitchen" << "*#1*15*1*150*0##" << false << false << 0 << 1;
        QTest::newRow("10-step 60 on 2002") << "kitchen" << "*1*6*15##" << true << true << 60 << 0;
        // A plain "on" says nothing about brightness, so the level stays at its initial 0 although
        // the light is on.
        QTest::newRow("on keeps the level") << "kitchen" << "*1*1*15##" << true << true << 0 << 0;
        QTest::newRow("off") << "kitchen" << "*1*0*15##" << true << false << 0 << 2;
        QTest::newRow("another area") << "kitchen" << "*1*1*25##" << false << false << 0 << 1;
    }
    void framesIn()
    {
        QFETCH(QString, light);
        QFETCH(QString, frame);
        QFETCH(bool, known);
        QFETCH(bool, on);
        QFETCH(int, level);
        QFETCH(int, state);
        LightsPage t;
        const int id = light == "hall" ? t.ids.hall : t.ids.kitchen;
        t.rig.driver(1)->inject(frame);
        const ActuatorDevice *device = t.device(id);
        QCOMPARE(device->m_isStatusKnown, known);
        QCOMPARE(device->m_isOn, on);
        QCOMPARE(device->m_level, level);
        QCOMPARE(t.state(id), state);
        // The same frame from the other gateway is not for this light.
        QVERIFY(!t.device(t.ids.garden)->m_isStatusKnown);
    }

    void framesOfTheCommandConnectionCount()
    {
        LightsPage t;
        // Passing false delivers the frame as coming from the command connection; level 8 must
        // still be read, as 80.
        t.rig.driver(1)->inject(QStringLiteral("*1*8*15##"), false);
        QCOMPARE(t.device(t.ids.kitchen)->m_level, 80);
        QCOMPARE(PageTest::iconOf(t.page, t.ids.kitchen).value(), 80.0);
    }

    // A group frame updates the covered lights whose state is known; the others keep
    // waiting for their own answer. The project's group device never takes frames.
    void groupFrames()
    {
        LightsPage t;
        t.knowAll();
        // Only the known mark is taken away; the study stays "on" underneath, so a group OFF
        // applied by mistake would show in m_isOn.
        t.device(t.ids.study)->m_isStatusKnown = false;
        t.rig.driver(1)->inject(QStringLiteral("*1*0*#3##"));
        QVERIFY(!t.device(t.ids.kitchen)->m_isOn);
        QVERIFY(!t.device(t.ids.hall)->m_isOn);
        QCOMPARE(t.state(t.ids.kitchen), 2);
        QVERIFY(t.device(t.ids.study)->m_isOn);
        QVERIFY(!t.device(t.ids.study)->m_isStatusKnown);
        QVERIFY(t.device(t.ids.porch)->m_isOn); // not in group 3
        // The group device has the very address of the frame and still keeps its value: it shows
        // what was commanded, not what the bus reports.
        QVERIFY(t.device(t.ids.group)->m_isOn);
        QVERIFY(t.device(t.ids.garden)->m_isOn); // another gateway
        // The general address covers every point light of the gateway.
        t.rig.driver(1)->inject(QStringLiteral("*1*1*0##"));
        QVERIFY(t.device(t.ids.kitchen)->m_isOn);
        QVERIFY(t.device(t.ids.porch)->m_isOn);
    }

    // The fault rules, for the light's error type E and the frame's (M), alone (G false)
    // or through its group (G true). Values are seen through the off state of plain frames.
    void faultStates_data()
    {
        // An error type of -1 means none. In these rows "no load" always leads to 1 and leaves the
        // light on, and a diagnostic fault gives 2 only where there was no error before.
        QTest::addColumn<int>("before");
        QTest::addColumn<QString>("frame");
        QTest::addColumn<int>("after");
        QTest::addColumn<bool>("on");
        const QString diagnosticOk = QStringLiteral("*#1001*15*7*000001000000000000000000##");
        const QString diagnosticFault = QStringLiteral("*#1001*15*11*111110111111111111111111##");
        // One digit shorter than the other two diagnostics, so it is dropped and leaves the light
        // as it was.
        const QString diagnosticUnreadable = QStringLiteral("*#1001*15*7*11111011111111111111111##");
        QTest::newRow("E2, diagnostic without fault") << 2 << diagnosticOk << 0 << true;
        QTest::newRow("E2, no load") << 2 << "*1*19*15##" << 1 << true;
        QTest::newRow("E2, plain off") << 2 << "*1*0*15##" << 2 << false;
        QTest::newRow("E2, group off") << 2 << "*1*0*#3##" << 2 << false;
        QTest::newRow("E2, group no load") << 2 << "*1*19*#3##" << 1 << true;
        // A light at error 1 ignores an off that comes through its group and stays on, whereas its
        // own off, a few rows below, switches it off and brings the error to 0.
        QTest::newRow("E1, group off") << 1 << "*1*0*#3##" << 1 << true;
        QTest::newRow("E1, no load again") << 1 << "*1*19*15##" << 1 << true;
        QTest::newRow("E1, diagnostic fault") << 1 << diagnosticFault << 1 << true;
        QTest::newRow("E1, plain off") << 1 << "*1*0*15##" << 0 << false;
        QTest::newRow("E1, diagnostic without fault") << 1 << diagnosticOk << 0 << true;
        QTest::newRow("none, diagnostic fault") << -1 << diagnosticFault << 2 << true;
        QTest::newRow("none, group no load") << -1 << "*1*19*#3##" << 1 << true;
        QTest::newRow("none, no load") << -1 << "*1*19*15##" << 1 << true;
        QTest::newRow("E0, plain off") << 0 << "*1*0*15##" << 0 << false;
        QTest::newRow("E0, diagnostic without fault") << 0 << diagnosticOk << 0 << true;
        QTest::newRow("none, diagnostic unreadable") << -1 << diagnosticUnreadable << -1 << true;
    }
    void faultStates()
    {
        QFETCH(int, before);
        QFETCH(QString, frame);
        QFETCH(int, after);
        QFETCH(bool, on);
        LightsPage t;
        t.knowAll();
        ActuatorDevice *kitchen = t.device(t.ids.kitchen);
        // Set after knowAll(), so each row starts from a known light that is on and differs only
        // in its error type.
        kitchen->setErrorType(ActuatorDevice::ErrorType(before));
        t.rig.driver(1)->inject(frame);
        QCOMPARE(int(kitchen->errorType()), after);
        QCOMPARE(kitchen->m_isOn, on);
        QVERIFY(kitchen->m_isStatusKnown);
        const NavigationIcon icon = PageTest::iconOf(t.page, t.ids.kitchen);
        // Compared with hasError() and not with a fixed value, so icon and device must agree
        // whatever the row leaves behind.
        QCOMPARE(PageTest::hasIndicator(icon, ThemeProvider::ERROR_INDICATOR), kitchen->hasError());
    }

    // Frames of the diagnostic system other than its two diagnostic dimensions never
    // reach the page: the light stays on.
    void otherDiagnosticFramesAreRefused_data()
    {
        QTest::addColumn<QString>("frame");
        // Same data as a fault diagnostic but in dimension 8; faultStates() uses dimensions 7 and
        // 11, which are read.
        QTest::newRow("other dimension") << "*#1001*15*8*111110111111111111111111##";
        QTest::newRow("command") << "*1001*1*15##";
        QTest::newRow("status request form") << "*#1001*15##";
    }
    void otherDiagnosticFramesAreRefused()
    {
        QFETCH(QString, frame);
        LightsPage t;
        t.knowAll();
        t.rig.driver(1)->inject(frame);
        // The on state, the level of 50 and the icon are all as knowAll() left them, which shows
        // that nothing of the frame was applied.
        QVERIFY(t.device(t.ids.kitchen)->m_isOn);
        QCOMPARE(t.device(t.ids.kitchen)->m_level, 50);
        QCOMPARE(t.state(t.ids.kitchen), 0);
    }

    // A favorite of a dimmer: slider shown, hidden when collapsed; its slider sets the
    // level; its icon opens the ON/OFF buttons; it follows the light's state.
    void favorites()
    {
        LightsPage t;
        t.page.addFavorite(t.ids.kitchen, 0);
        QCOMPARE(t.page.favorites().size(), 1);
        FavoriteWindow *window = t.page.favorites().first();
        Gadgets::FavoriteControl *control = window->m_favoriteControl;
        QVERIFY(control->isSliderVisible());
        QCOMPARE(control->sliderMaxValue(), 100.0);
        QCOMPARE(control->icon().state(), 1);

        // As with the wheel, setting the value and announcing it are separate steps; 45 goes out
        // as level 5, by the same rule as in levels().
        control->setSliderValue(45.0);
        Q_EMIT control->sliderValueChanged();
        QCOMPARE(takeFrames(t.rig.driver(1)), QStringList{ "*1*5*15##/0" });

        Q_EMIT control->elementClick(control->m_iconElement);
        QCOMPARE(PageTest::buttonIds(control->commandControl1()), QStringList({ "ON", "OFF" }));
        // The OFF press is checked only if the button is drawn; the ids compared just above hold
        // either way.
        if (Gadgets::SvgElement *off = PageTest::buttonElement(control->commandControl1(), "OFF")) {
            Q_EMIT control->elementClick(off);
            QCOMPARE(takeFrames(t.rig.driver(1)), QStringList{ "*1*0*15##/0" });
        }

        // Comes from the bus and not from the favorite, so it proves that icon and slider of the
        // favorite follow the light itself.
        t.rig.driver(1)->inject(QStringLiteral("*1*7*15##"));
        QCOMPARE(control->icon().state(), 0);
        QCOMPARE(control->sliderValue(), 70.0);
        t.rig.driver(1)->inject(QStringLiteral("*1*19*15##"));
        QVERIFY(PageTest::hasIndicator(control->icon(), ThemeProvider::ERROR_INDICATOR));

        // A switch has no slider.
        t.page.addFavorite(t.ids.porch, 0);
        QVERIFY(!t.page.getFavoriteById(t.ids.porch)->m_favoriteControl->isSliderVisible());
        // Both tests that leave favorites open end with this call, while the page still exists.
        t.page.closeConfiguration();
    }

    // Saved favorites of this page type come back; names and order too.
    void userSettingsRestored()
    {
        LightsPage t;
        Devices::UserDeviceSettings settings;
        // The third value is the page type. This one is 2000, the type of the lights page; the
        // next is 3000 and must be left out although its id is a light of this page.
        settings.addFavorite(Devices::UserDeviceSettings::Favorite(t.ids.hall, 0, 2000, 10, 20, 87.9, false, 1.0));
        settings.addFavorite(Devices::UserDeviceSettings::Favorite(t.ids.kitchen, 0, 3000, 10, 20, 80, false, 1.0));
        settings.setItemName(t.ids.porch, QStringLiteral("Front door"));
        // The order is stored under page key 7, and loading has to use the same key. Group and
        // porch were added fifth and third, so finding them first can only come from this setting.
        settings.setPageItemsOrder(7, { t.ids.group, t.ids.porch });
        t.page.loadUserSettings(settings, 7);
        QCOMPARE(t.page.favorites().size(), 1);
        QCOMPARE(t.page.favorites().first()->m_deviceId, t.ids.hall);
        QCOMPARE(t.page.getDeviceById(t.ids.porch)->name(), QStringLiteral("Front door"));
        QCOMPARE(t.page.icons().at(0).m_id, t.ids.group);
        QCOMPARE(t.page.icons().at(1).m_id, t.ids.porch);
        // Reading the favorite back must give the type it was loaded under, or the next load would
        // drop it.
        Devices::UserDeviceSettings::Favorite saved = t.page.getFavoriteSettings(t.page.favorites().first());
        QCOMPARE(saved.pageType(), 2000);
        t.page.closeConfiguration();
    }

    // Against a gateway on loopback: the status requests go out once the monitor
    // connection is authenticated, monitor frames change the lights, commands reach the
    // gateway's command connection.
    void loopbackGateway()
    {
        // Built by hand because the fixture uses the recording drivers, and here a real driver
        // must talk over sockets. The page is registered and loaded before the connection opens,
        // since the status requests are sent when it is authenticated.
        PageRig::Rig rig;
        Ids ids;
        auto project = lightsProject(ids);
        FakeGateway gateway;
        QuorinDriver::OpenDriver driver;
        driver.setTcpConnection(QStringLiteral("127.0.0.1"), gateway.port(), QString());
        ActuatorsController page(rig.window());
        driver.registerListener(&page);
        page.setDrivers({ { ids.gateway1, &driver } });
        page.loadDevices(project.get());
        rig.showPage(BaseController::LIGHTS_PAGE_ID);
        driver.openMonitorConnection(false, false);
        // The QTRY macros keep the event loop running while they wait; the sockets need that, and
        // a plain comparison would look too early.
        QTRY_COMPARE(gateway.frames(FakeGateway::COMMAND),
                     QStringList({ "*#1*15##", "*#1*16*1##", "*#1*17##", "*#1*18##" }));
        QTRY_COMPARE(PageTest::iconOf(page, ids.group).state(), 0);
        gateway.push(FakeGateway::MONITOR, QStringLiteral("*1*7*15##"));
        QTRY_COMPARE(PageTest::iconOf(page, ids.kitchen).state(), 0);
        QCOMPARE(static_cast<ActuatorDevice *>(page.getDeviceById(ids.kitchen))->m_level, 70);
        page.handleButtonIdClicked(ActuatorsController::OFF_BUTTON_ID, ids.kitchen);
        // Looks for the frame among the others, as the gateway's list still holds the status
        // requests.
        QTRY_VERIFY(gateway.frames(FakeGateway::COMMAND).contains(QStringLiteral("*1*0*15##")));
        gateway.drop(FakeGateway::MONITOR);
        QTRY_COMPARE(PageTest::iconOf(page, ids.kitchen).state(), 1);
        // The page was declared after the driver and so is destroyed first; it must be taken off
        // the listener list while both exist.
        driver.unregisterListener(&page);
    }

    // The simulator answers every request of the page: with no gateway, every point
    // light gets a plausible state and the commands come back as bus events.
    void noServerModeGivesStates()
    {
        PageRig::Rig rig;
        Ids ids;
        auto project = lightsProject(ids);
        // One simulator for each gateway, so the garden gets an answer too.
        DeviceControl::PseudoDriver simulator1;
        DeviceControl::PseudoDriver simulator2;
        ActuatorsController page(rig.window());
        simulator1.registerListener(&page);
        simulator2.registerListener(&page);
        page.setDrivers({ { ids.gateway1, &simulator1 }, { ids.gateway2, &simulator2 } });
        page.loadDevices(project.get());
        rig.showPage(BaseController::LIGHTS_PAGE_ID);
        page.updateStatus(-1);
        // Checked directly after the refresh, without waiting, so the simulator has to answer
        // within the call. The loop includes the group, which must also be known.
        for (Devices::BaseDevice *device : page.devices()) {
            QVERIFY2(device->m_isStatusKnown, qPrintable(device->name()));
            QVERIFY(PageTest::iconOf(page, device->id()).state() != 1);
        }
        page.handleButtonIdClicked(ActuatorsController::ON_BUTTON_ID, ids.porch);
        QVERIFY(static_cast<ActuatorDevice *>(page.getDeviceById(ids.porch))->m_isOn);
        page.handleButtonIdClicked(ActuatorsController::OFF_BUTTON_ID, ids.porch);
        QCOMPARE(PageTest::iconOf(page, ids.porch).state(), 2);
        page.setDeviceLevel(ids.hall, 30.0);
        // The level set on the 100-step dimmer has to survive the whole way out as a frame and
        // back as a bus event: 30 stays 30.
        QCOMPARE(static_cast<ActuatorDevice *>(page.getDeviceById(ids.hall))->m_level, 30);
        simulator1.unregisterListener(&page);
        simulator2.unregisterListener(&page);
    }
};

// Supplies main() with the Qt application that windows and event loop need. The moc file is
// included below because the test class is declared in a source file and not in a header.
QTEST_MAIN(tst_ActuatorsController)
#include "tst_ActuatorsController.moc"
