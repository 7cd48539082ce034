/*
 * Tests the scenarios page controller by driving it with icon clicks, button presses, hold-timer
 * ticks and releases, then comparing the frames that reach the driver. Most tests build a fresh
 * page over the same five-device project and fire the hold timer by hand, so time is counted in
 * ticks and not waited for. A frame is compared as its text, a slash and its priority, and reading
 * the frames empties the driver's list, so each check sees what was sent since the one before. The
 * last three tests wire the page themselves, to a loopback gateway or to the simulator.
 */
#include "../PageTestSupport.h"
#include "FakeGateway.h"
#include "PageRig.h"

#include "devices/Configuration.h"
#include "devices/ScenarioDevice.h"
#include "devices/ScenarioDeviceProperties.h"
#include "devices/ScheduledScenarioItem.h"
#include "devices/UserDeviceSettings.h"
#include "gadget/controllers/ScenariosController.h"
#include "gadget/shell/FavoriteWindow.h"
#include "gadget/shell/NavigationWindow.h"
#include "driver/Message.h"
#include "driver/QuorinListener.h"
#include "gadget/simulator/PseudoDriver.h"
#include "gadgets/CommandControl.h"
#include "gadgets/FavoriteControl.h"
#include "gadgets/NavigationControl.h"
#include "gadgets/NavigationLabels.h"
#include "gadgets/ThemeProvider.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QTest>

#include <memory>

using namespace Kelvora;
using Kelvora::DeviceControl::FavoriteWindow;
using Kelvora::DeviceControl::Controllers::BaseController;
using Kelvora::DeviceControl::Controllers::ScenariosController;
using Kelvora::Devices::DeviceAddress;
using Kelvora::Devices::ScheduledScenarioItem;
using Kelvora::Gadgets::ThemeProvider;
using Kelvora::Gadgets::Models::NavigationIcon;
using PageTest::takeFrames;

namespace {

// Filled by scenariosProject with what adding the gateway and devices returns. The 0 defaults
// match the value the page gives for no selected device.
struct Ids
{
    int gateway1 = 0;
    int evening = 0;   // scenario 5 at 21
    int program = 0;   // Scenario PLUS at 21 (WHERE 121), level 42
    int night = 0;     // scheduled: START CEN 5 at 21, STOP CEN 40 at 21, ENABLE CEN PLUS 3 at 55
    int partial = 0;   // scheduled: START and DISABLE only
    int other = 0;     // a scenario record of no known kind
};

// Builds the shared project and writes the new ids into the caller's struct, which must therefore
// exist before this runs. The five devices cover one plain scenario, one Scenario PLUS, two
// scheduled scenarios with different items, and one unsupported type.
std::unique_ptr<Devices::Configuration> scenariosProject(Ids &ids)
{
    using namespace Kelvora::Devices;
    auto project = std::make_unique<Configuration>(true);
    ids.gateway1 = PageTest::addGateway(*project, "127.0.0.1", "Ground floor");
    // Area 2, point 1 appears in frames as 21 for a scenario or CEN command, and as 121 for
    // Scenario PLUS. The area-only address 55 below appears as 255 in CEN PLUS frames.
    const DeviceAddress at21(2, 1, -1, -1, 0);
    const DeviceAddress area55(55, -1, -1, -1, 0);
    ids.evening = project->addDevice(
            ids.gateway1, new ScenarioDeviceProperties(-1, DeviceTypeScenario, at21, QStringLiteral("Evening"), 5));
    ids.program = project->addDevice(
            ids.gateway1,
            new ScenarioDeviceProperties(-1, DeviceTypeScenarioPlus, at21, QStringLiteral("Program"), 1, 42));
    auto *night = new ScenarioDeviceProperties(-1, DeviceTypeScheduledScenario, at21, QStringLiteral("Night"));
    // The items go in as ENABLE, DISABLE, START, STOP, which is not the order in which the buttons
    // are shown. A default-constructed item means absent, so this device has no DISABLE.
    night->setItems(ScheduledScenarioItem(true, ScheduledScenarioItem::CenTypeCenPlus, 3, area55),
                    ScheduledScenarioItem(), ScheduledScenarioItem(true, ScheduledScenarioItem::CenTypeCen, 5, at21),
                    ScheduledScenarioItem(true, ScheduledScenarioItem::CenTypeCen, 40, at21));
    ids.night = project->addDevice(ids.gateway1, night);
    auto *partial = new ScenarioDeviceProperties(-1, DeviceTypeScheduledScenario, at21, QStringLiteral("Partial"));
    // By the same order, this gives DISABLE as CEN 7 and START as CEN PLUS 9, with ENABLE and STOP
    // absent.
    partial->setItems(ScheduledScenarioItem(),
                      ScheduledScenarioItem(true, ScheduledScenarioItem::CenTypeCen, 7, at21),
                      ScheduledScenarioItem(true, ScheduledScenarioItem::CenTypeCenPlus, 9, area55),
                      ScheduledScenarioItem());
    ids.partial = project->addDevice(ids.gateway1, partial);
    // An offset from a real type gives a device that loads and can be selected but offers no
    // command, which exercises the fallback paths.
    ids.other = project->addDevice(
            ids.gateway1, new ScenarioDeviceProperties(-1, DeviceTypeScenario + 7, at21, QStringLiteral("Other")));
    return project;
}

// A loaded page that is already showing, ready for presses. Member order matters: ids must be
// initialised before project, because scenariosProject writes into it and later default
// initialisers would reset the ids to 0. The page comes last because it needs the rig's window,
// and so it is also destroyed first.
struct ScenariosPage
{
    ScenariosPage()
        : project(scenariosProject(ids))
        , page(rig.window())
    {
        rig.attach(&page);
        page.loadDevices(project.get());
        rig.showPage(BaseController::SCENARIOS_PAGE_ID);
    }

    // Maps the names used in data rows to ids, since the ids exist only once a page is built. The
    // two lists must keep the same order, and the name must be one of the five: indexOf gives -1
    // for others, which is no valid index.
    int byName(const QString &name) const
    {
        static const QStringList names{ "evening", "program", "night", "partial", "other" };
        const int all[] = { ids.evening, ids.program, ids.night, ids.partial, ids.other };
        return all[names.indexOf(name)];
    }
    // Calls the timer slot by name through the meta-object, directly and without waiting. Each
    // call stands for one 500 ms interval of the hold, so three ticks make 1500 ms.
    void ticks(int count)
    {
        for (int i = 0; i < count; ++i)
            QMetaObject::invokeMethod(&page, "onTimerTick");
    }
    // Press on the wheel's command control of the device (opened first).
    void pressOnWheel(int id, const QString &button, int level = 0)
    {
        // Clicks only when another device is selected, because a click on the icon already
        // selected would close its command control.
        if (page.selectedDeviceId() != id)
            page.handleNavigationIconClicked(PageTest::iconOf(page, id), 0, false);
        page.handleElementPress(button, id, level);
    }

    PageRig::Rig rig;
    Ids ids;
    std::unique_ptr<Devices::Configuration> project;
    ScenariosController page;
};

} // namespace

// Qt Test runs each private slot as a test and pairs a slot named x_data with the test x. The
// column names and types in the data slot must match the QFETCH calls in the test.
class tst_ScenariosController : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { PageRig::initialize(); }

    // Pins the constants that other code relies on, such as the page id, page type and button
    // suffix, and checks that only the Scenario PLUS icon, not the plain scenario, carries a value
    // with a maximum of 100.
    void pageIdentity()
    {
        ScenariosPage t;
        QCOMPARE(t.page.controlledPageId(), -30);
        QCOMPARE(t.page.controlledPageType(), 1000);
        QCOMPARE(int(t.page.defaultDeviceType()), 3);
        QCOMPARE(t.page.elementsSuffix(), ThemeProvider::SCENARIO);
        QCOMPARE(ScenariosController::EVOLVED_CEN_MAX_NUMBER, 31);
        QCOMPARE(t.page.devices().size(), 5);
        const NavigationIcon program = PageTest::iconOf(t.page, t.ids.program);
        QVERIFY(program.supportsValue());
        QCOMPARE(program.maxValue(), 100.0);
        QVERIFY(!PageTest::iconOf(t.page, t.ids.evening).supportsValue());
        // No driver has authenticated yet, so the icon shows state 1; statusFollowsTheConnection
        // covers the change to 0.
        QCOMPARE(program.state(), 1);
        QVERIFY(PageTest::drawnWith(program, ThemeProvider::SCENARIO));

        // Starts from page 0 and offers an icon carrying the scenarios page id, so the controller
        // has to open its own page and set the wheel's centre and the button suffix.
        t.rig.showPage(0);
        NavigationIcon home;
        home.m_id = BaseController::SCENARIOS_PAGE_ID;
        QVERIFY(t.page.offerNavigationIconClicked(home, 0, false));
        QCOMPARE(t.rig.wheel()->m_currentPageId, -30);
        QCOMPARE(t.rig.wheel()->centralContent(), ThemeProvider::getRendererFor(ThemeProvider::SCENARIO_SYSTEM));
        QCOMPARE(t.rig.window()->mainControl()->elementsSuffix(), ThemeProvider::SCENARIO);
    }

    void buttonsPerDevice_data()
    {
        QTest::addColumn<QString>("scenario");
        QTest::addColumn<QStringList>("buttons");
        QTest::newRow("scenario") << "evening" << QStringList{ "START" };
        QTest::newRow("scenario plus") << "program" << QStringList{ "START", "STOP" };
        QTest::newRow("scheduled, three items") << "night" << QStringList{ "START", "STOP", "ENABLE" };
        // Absent items leave no gap: DISABLE directly follows START when STOP and ENABLE do not
        // exist.
        QTest::newRow("scheduled, START and DISABLE") << "partial" << QStringList{ "START", "DISABLE" };
    }
    void buttonsPerDevice()
    {
        QFETCH(QString, scenario);
        QFETCH(QStringList, buttons);
        ScenariosPage t;
        const int id = t.byName(scenario);
        // The click counts as taken both when it opens the control and, further down, when it
        // closes it, so the return value does not tell the two apart.
        QVERIFY(t.page.handleNavigationIconClicked(PageTest::iconOf(t.page, id), 3, false));
        QCOMPARE(t.rig.wheel()->m_commandControl1, t.page.commandControl());
        QCOMPARE(PageTest::buttonIds(t.page.commandControl()), buttons);
        QCOMPARE(t.page.selectedDeviceId(), id);
        // The same icon again closes the control; another one switches it.
        QVERIFY(t.page.handleNavigationIconClicked(PageTest::iconOf(t.page, id), 3, false));
        QVERIFY(!t.rig.wheel()->m_commandControl1);
        QCOMPARE(t.page.selectedDeviceId(), 0);
    }

    void clickSwitchesAndOtherPagesAreNotTaken()
    {
        ScenariosPage t;
        t.page.handleNavigationIconClicked(PageTest::iconOf(t.page, t.ids.evening), 0, false);
        t.page.handleNavigationIconClicked(PageTest::iconOf(t.page, t.ids.night), 1, false);
        QCOMPARE(t.page.selectedDeviceId(), t.ids.night);
        QCOMPARE(PageTest::buttonIds(t.page.commandControl()).size(), 3);
        // A device of no known kind is selected without buttons.
        t.page.handleNavigationIconClicked(PageTest::iconOf(t.page, t.ids.other), 2, false);
        QCOMPARE(t.page.selectedDeviceId(), t.ids.other);
        // A page change drops the selection. Once the lights page is showing, the same icon click
        // is refused, which leaves it to whichever controller owns that page.
        t.page.pageChanged();
        QCOMPARE(t.page.selectedDeviceId(), 0);
        t.rig.showPage(BaseController::LIGHTS_PAGE_ID);
        QVERIFY(!t.page.handleNavigationIconClicked(PageTest::iconOf(t.page, t.ids.evening), 0, false));
    }

    // Press, N ticks of the hold timer, release: the exact frames with their priorities.
    void holdAndRelease_data()
    {
        QTest::addColumn<QString>("scenario");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("ticks");
        QTest::addColumn<QStringList>("atPress");
        // Frames sent by the ticks are counted here too, because the test reads the driver only
        // after the press and after the release.
        QTest::addColumn<QStringList>("atRelease");
        // A plain scenario sends its one frame at release, so this row and the held one expect the
        // same result.
        QTest::newRow("scenario, short") << "evening" << "START" << 0 << 0 << QStringList{}
                                         << QStringList{ "*0*5*21##/0" };
        QTest::newRow("scenario, held") << "evening" << "START" << 0 << 3 << QStringList{}
                                        << QStringList{ "*0*5*21##/0" };
        // The level given with the press, 43, goes into the frame instead of the 42 stored in the
        // device. STOP in the next row carries no level, although 43 is passed there as well.
        QTest::newRow("scenario plus START") << "program" << "START" << 43 << 1 << QStringList{}
                                             << QStringList{ "*25*11#43*121##/0" };
        QTest::newRow("scenario plus STOP") << "program" << "STOP" << 43 << 0 << QStringList{}
                                            << QStringList{ "*25*12*121##/0" };
        // CEN sends a frame as soon as the button goes down. With no tick before the release, the
        // closing frame carries #1, the short press. The number is padded to two digits, so 5
        // becomes 05.
        QTest::newRow("CEN 5, short") << "night" << "START" << 0 << 0 << QStringList{ "*15*05*21##/0" }
                                      << QStringList{ "*15*05#1*21##/0" };
        // A press of 1.2 s spans the ticks at 500 and 1000 ms. Each tick sends a #3 frame at
        // priority 1, and the release then sends #2 at priority 0 instead of the short #1.
        QTest::newRow("CEN 5, 1.2 s") << "night" << "START" << 0 << 2 << QStringList{ "*15*05*21##/0" }
                                      << QStringList{ "*15*05#3*21##/1", "*15*05#3*21##/1", "*15*05#2*21##/0" };
        // 40 is above EVOLVED_CEN_MAX_NUMBER, which is 31, so only the press frame goes out, with
        // nothing for the ticks or the release.
        QTest::newRow("CEN 40, held") << "night" << "STOP" << 0 << 2 << QStringList{ "*15*40*21##/0" }
                                      << QStringList{};
        // CEN PLUS stays silent at the press, since short and long are different commands: the
        // first tick sends 22, the second 23, and the release 24. Without a tick, as in the next
        // row, the release sends 21 alone.
        QTest::newRow("CEN PLUS 3, 1.2 s") << "night" << "ENABLE" << 0 << 2 << QStringList{}
                                           << QStringList{ "*25*22#3*255##/0", "*25*23#3*255##/1",
                                                           "*25*24#3*255##/0" };
        QTest::newRow("CEN PLUS 3, short") << "night" << "ENABLE" << 0 << 0 << QStringList{}
                                           << QStringList{ "*25*21#3*255##/0" };
        // A button with nothing behind it still starts a hold and counts time, but sends no frame
        // at any stage. The same goes for a device of no known kind.
        QTest::newRow("absent item") << "night" << "DISABLE" << 0 << 2 << QStringList{} << QStringList{};
        QTest::newRow("no kind") << "other" << "START" << 0 << 2 << QStringList{} << QStringList{};
    }
    void holdAndRelease()
    {
        QFETCH(QString, scenario);
        QFETCH(QString, button);
        QFETCH(int, level);
        QFETCH(int, ticks);
        QFETCH(QStringList, atPress);
        QFETCH(QStringList, atRelease);
        ScenariosPage t;
        const int id = t.byName(scenario);
        t.pressOnWheel(id, button, level);
        QVERIFY(t.page.isHolding());
        QCOMPARE(takeFrames(t.rig.driver(1)), atPress);
        t.ticks(ticks);
        // Read before the release, while the hold is still running; two ticks must give 1000 ms.
        QCOMPARE(t.page.holdTime(), 500 * ticks);
        t.page.handleElementRelease();
        QCOMPARE(takeFrames(t.rig.driver(1)), atRelease);
        QVERIFY(!t.page.isHolding());
        QVERIFY(!t.page.pressedDevice());
        // The hold is over: neither ticks nor a second release send anything.
        t.ticks(2);
        t.page.handleElementRelease();
        QVERIFY(t.rig.driver(1)->m_sent.isEmpty());
    }

    // The press level: from the wheel the label slider taken to the nearest integer
    // (halves up), from a favorite its slider truncated.
    void pressLevelFromTheWheel()
    {
        ScenariosPage t;
        Gadgets::NavigationControl *wheel = t.rig.wheel();
        t.page.handleNavigationIconClicked(PageTest::iconOf(t.page, t.ids.program), 0, false);
        // The wheel is given the icons explicitly so that it has segments; the slider value below
        // is set by segment, not by device id.
        wheel->setIcons(t.page.icons(), false);
        const int segment = wheel->getSegmentIndexByIcon(t.page.indexOfIcon(t.ids.program));
        Gadgets::SvgElement *start = PageTest::buttonElement(t.page.commandControl(), "START");
        QVERIFY2(segment >= 0 && start, "the wheel lays out no segments or buttons");
        // 42.5 lies exactly halfway, so it shows the rounding direction: the frame must carry 43.
        wheel->m_labels->setSliderValue(segment, 42.5);
        // Emits the signals a mouse press and release on the button would cause, so the level is
        // read from the wheel by the page and not passed in by the test.
        Q_EMIT t.page.commandControl()->elementPress(start);
        Q_EMIT t.page.commandControl()->elementRelease(start);
        QCOMPARE(takeFrames(t.rig.driver(1)), QStringList{ "*25*11#43*121##/0" });
    }

    void pressLevelFromAFavorite()
    {
        ScenariosPage t;
        t.page.addFavorite(t.ids.program, 0);
        FavoriteWindow *window = t.page.getFavoriteById(t.ids.program);
        Gadgets::FavoriteControl *control = window->m_favoriteControl;
        QVERIFY(control->isSliderVisible());
        // The slider starts at the level stored in the device, 42.
        QCOMPARE(control->sliderValue(), 42.0);
        QCOMPARE(control->sliderMaxValue(), 100.0);
        Q_EMIT control->elementClick(control->m_iconElement);
        QCOMPARE(PageTest::buttonIds(control->commandControl1()), QStringList({ "START", "STOP" }));
        // Moving the slider sends nothing.
        control->setSliderValue(42.9);
        Q_EMIT control->sliderValueChanged();
        QVERIFY(t.rig.driver(1)->m_sent.isEmpty());
        Gadgets::SvgElement *start = PageTest::buttonElement(control->commandControl1(), "START");
        if (start) {
            Q_EMIT control->elementPress(start);
            Q_EMIT control->elementRelease(start);
            QCOMPARE(takeFrames(t.rig.driver(1)), QStringList{ "*25*11#42*121##/0" });
        }
        // QVERIFY2 returns from the test when it fails, so the check for the button waits until
        // the favorite window has been closed.
        t.page.closeConfiguration();
        QVERIFY2(start, "the favorite lays out no command buttons");
    }

    // The keyboard holds a button as the mouse does: Return pressed, held, released.
    void keyboardHold()
    {
        ScenariosPage t;
        t.page.handleNavigationIconClicked(PageTest::iconOf(t.page, t.ids.night), 0, false);
        // The Right key moves the selection to the first button, START, which is CEN 5 on this
        // device.
        QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
        t.page.handleKeyPress(&right);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        // The last argument marks this event as an auto-repeat. It must not count as a new press,
        // so the expected frames hold a single press frame.
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
        t.page.handleKeyPress(&press);
        QVERIFY2(t.page.isHolding(), "the command control lays out no buttons");
        t.page.handleKeyPress(&repeat);
        // One tick makes the hold long, hence one #3 frame and then #2 at the release.
        t.ticks(1);
        t.page.handleKeyRelease(&release);
        QCOMPARE(takeFrames(t.rig.driver(1)),
                 QStringList({ "*15*05*21##/0", "*15*05#3*21##/1", "*15*05#2*21##/0" }));
        QVERIFY(!t.page.isHolding());
    }

    // One hold for the whole page: a second press, from anywhere, is ignored.
    void secondPressIsIgnored()
    {
        ScenariosPage t;
        t.pressOnWheel(t.ids.night, "START");
        // Drops the press frame of the first hold, so the check below sees only what the ignored
        // presses might send.
        takeFrames(t.rig.driver(1));
        // Tries another device first and then another button of the same device; neither may take
        // over the hold or change the pressed device.
        t.page.handleElementPress(QStringLiteral("START"), t.ids.evening, 0);
        t.page.handleElementPress(QStringLiteral("ENABLE"), t.ids.night, 0);
        QVERIFY(t.rig.driver(1)->m_sent.isEmpty());
        QCOMPARE(t.page.pressedDevice(), t.page.getDeviceById(t.ids.night));
        t.page.handleElementRelease();
        QCOMPARE(takeFrames(t.rig.driver(1)), QStringList{ "*15*05#1*21##/0" });
        // A release without a press, and a press of no button, do nothing.
        t.page.handleElementRelease();
        t.page.handleElementPress(QString(), t.ids.night, 0);
        QVERIFY(!t.page.isHolding());
        QVERIFY(t.rig.driver(1)->m_sent.isEmpty());
    }

    // Every way a hold can end without its release: the hold stops, the pressure already
    // on the bus is ended, nothing is started, and no later tick sends anything.
    void holdEndsWithoutRelease_data()
    {
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("scenario");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("ticks");
        QTest::addColumn<QStringList>("frames");
        const QStringList ends{ "page change", "focus loss", "command control closed", "project reload",
                                "project closed" };
        // Each way of ending is combined with the same six holds, because the result must depend
        // on what was already sent and not on how the hold ended. That makes thirty rows.
        for (const QString &end : ends) {
            // After one tick the CEN press is already long, so #2 closes it. In the next row no
            // tick has passed and #1 closes it, as in a normal short release.
            QTest::addRow("%s, CEN held", qPrintable(end))
                    << end << "night" << "START" << 1 << QStringList{ "*15*05#2*21##/0" };
            QTest::addRow("%s, CEN short", qPrintable(end))
                    << end << "night" << "START" << 0 << QStringList{ "*15*05#1*21##/0" };
            // The tick has sent 22, so 24 must follow to end the pressure. In the short row
            // nothing has been sent yet, and 21 would itself start the command, so no frame is
            // expected.
            QTest::addRow("%s, CEN PLUS held", qPrintable(end))
                    << end << "night" << "ENABLE" << 1 << QStringList{ "*25*24#3*255##/0" };
            QTest::addRow("%s, CEN PLUS short", qPrintable(end))
                    << end << "night" << "ENABLE" << 0 << QStringList{};
            // Plain scenarios and Scenario PLUS send only at release, so a hold that is cut off
            // must leave them unstarted.
            QTest::addRow("%s, scenario", qPrintable(end)) << end << "evening" << "START" << 1 << QStringList{};
            QTest::addRow("%s, scenario plus", qPrintable(end)) << end << "program" << "START" << 1 << QStringList{};
        }
    }
    void holdEndsWithoutRelease()
    {
        QFETCH(QString, end);
        QFETCH(QString, scenario);
        QFETCH(QString, button);
        QFETCH(int, ticks);
        QFETCH(QStringList, frames);
        ScenariosPage t;
        t.pressOnWheel(t.byName(scenario), button, 30);
        t.ticks(ticks);
        // Removes the frames of the press and the ticks, so that what remains to compare comes
        // only from the way the hold ended.
        takeFrames(t.rig.driver(1));
        if (end == "page change") {
            t.page.pageChanged();
        } else if (end == "focus loss") {
            QEvent deactivate(QEvent::WindowDeactivate);
            // sendEvent delivers the event before it returns, so the page has already reacted when
            // the frames are read.
            QCoreApplication::sendEvent(t.rig.window(), &deactivate);
        } else if (end == "command control closed") {
            Q_EMIT t.rig.wheel()->commandControl1Closed();
        } else if (end == "project reload") {
            t.page.loadDevices(t.project.get());
        } else {
            t.page.closeConfiguration();
            // Loading no project follows the close, as the end of the session would do it; the
            // devices check further down skips the new press when the page has none.
            t.page.loadDevices(nullptr);
        }
        QCOMPARE(takeFrames(t.rig.driver(1)), frames);
        QVERIFY(!t.page.isHolding());
        QVERIFY(!t.page.pressedDevice());
        // Late ticks and a late release may still arrive after the hold was ended, and neither may
        // send a second closing frame.
        t.ticks(3);
        t.page.handleElementRelease();
        QVERIFY(t.rig.driver(1)->m_sent.isEmpty());
        // The page takes the next press.
        if (!t.page.devices().isEmpty()) {
            // Confirms that no state of the ended hold blocks the next one.
            t.pressOnWheel(t.ids.night, "START");
            QCOMPARE(takeFrames(t.rig.driver(1)), QStringList{ "*15*05*21##/0" });
            t.page.handleElementRelease();
        }
    }

    // A hold the window never sees released ends by itself.
    void holdEndsAfterTheLongestTime()
    {
        ScenariosPage t;
        t.pressOnWheel(t.ids.night, "START");
        // Stops one tick short of the limit, where the hold must still be running.
        t.ticks(ScenariosController::MAX_HOLD_TIME / ScenariosController::HOLD_INTERVAL - 1);
        QVERIFY(t.page.isHolding());
        takeFrames(t.rig.driver(1));
        t.ticks(1);
        // The tick that reaches the limit still sends its own #3 frame, and only then is the hold
        // closed with #2, as an ordinary release would do.
        QCOMPARE(takeFrames(t.rig.driver(1)), QStringList({ "*15*05#3*21##/1", "*15*05#2*21##/0" }));
        QVERIFY(!t.page.isHolding());
        t.ticks(2);
        QVERIFY(t.rig.driver(1)->m_sent.isEmpty());
    }

    // The focus loss of another window, or a page change, leaves a favorite's hold alone;
    // closing that favorite ends it.
    void favoriteHoldEndsWithItsWindow()
    {
        ScenariosPage t;
        t.page.addFavorite(t.ids.night, 0);
        FavoriteWindow *window = t.page.getFavoriteById(t.ids.night);
        Gadgets::FavoriteControl *control = window->m_favoriteControl;
        Q_EMIT control->elementClick(control->m_iconElement);
        Gadgets::SvgElement *start = PageTest::buttonElement(control->commandControl1(), "START");
        // Closes the favorite before the check below, which would otherwise leave the test with
        // the window still open.
        if (!start)
            t.page.closeConfiguration();
        QVERIFY2(start, "the favorite lays out no command buttons");
        Q_EMIT control->elementPress(start);
        QCOMPARE(takeFrames(t.rig.driver(1)), QStringList{ "*15*05*21##/0" });
        // Both events would end a hold started on the wheel, as holdEndsWithoutRelease shows. This
        // one belongs to the favorite window, so it must survive them.
        t.page.pageChanged();
        QEvent deactivate(QEvent::WindowDeactivate);
        QCoreApplication::sendEvent(t.rig.window(), &deactivate);
        QVERIFY(t.page.isHolding());
        window->close();
        // No tick was fired during this hold, so closing the window ends it with the short form
        // #1.
        QCOMPARE(takeFrames(t.rig.driver(1)), QStringList{ "*15*05#1*21##/0" });
        QVERIFY(!t.page.isHolding());
        t.page.closeConfiguration();
    }

    // Saved favorites of the scenarios page come back with their slider; names too.
    void userSettingsRestored()
    {
        ScenariosPage t;
        Devices::UserDeviceSettings settings;
        // The two favorites differ in page type, 1000 and 2000. Only the one with this page's
        // type, 1000, may be restored here.
        settings.addFavorite(Devices::UserDeviceSettings::Favorite(t.ids.program, 0, 1000, 10, 20, 90, false, 1.0));
        settings.addFavorite(Devices::UserDeviceSettings::Favorite(t.ids.evening, 0, 2000, 10, 20, 90, false, 1.0));
        settings.setItemName(t.ids.night, QStringLiteral("Bedtime"));
        // The saved order names just one device. Night was added third to the project, yet must
        // come first among the icons.
        settings.setPageItemsOrder(3, { t.ids.night });
        t.page.loadUserSettings(settings, 3);
        QCOMPARE(t.page.favorites().size(), 1);
        FavoriteWindow *window = t.page.favorites().first();
        QCOMPARE(window->m_deviceId, t.ids.program);
        QCOMPARE(window->m_favoriteControl->sliderValue(), 42.0);
        QCOMPARE(t.page.getFavoriteSettings(window).pageType(), 1000);
        QCOMPARE(t.page.getDeviceById(t.ids.night)->name(), QStringLiteral("Bedtime"));
        QCOMPARE(t.page.icons().first().m_id, t.ids.night);
        t.page.closeConfiguration();
    }

    void statusFollowsTheConnection()
    {
        ScenariosPage t;
        t.rig.driver(1)->authenticate();
        // Authenticating makes the page show its devices as available without asking the gateway
        // for their status, so no frame may be sent.
        QVERIFY(t.rig.driver(1)->m_sent.isEmpty());
        for (Devices::BaseDevice *device : t.page.devices())
            QCOMPARE(PageTest::iconOf(t.page, device->id()).state(), 0);
        // Losing the connection puts the icon back to 1, and an explicit status update with the
        // monitor down must not change that.
        t.rig.driver(1)->drop();
        QCOMPARE(PageTest::iconOf(t.page, t.ids.evening).state(), 1);
        t.rig.driver(1)->setMonitorConnected(false);
        t.page.updateStatus(-1);
        QCOMPARE(PageTest::iconOf(t.page, t.ids.evening).state(), 1);
    }

    // Against a gateway on loopback: a CEN hold reaches the gateway frame by frame.
    void loopbackGateway()
    {
        PageRig::Rig rig;
        Ids ids;
        auto project = scenariosProject(ids);
        FakeGateway gateway;
        QuorinDriver::OpenDriver driver;
        driver.setTcpConnection(QStringLiteral("127.0.0.1"), gateway.port(), QString());
        ScenariosController page(rig.window());
        // The page is registered by hand because no ScenariosPage sets it up here. It is
        // unregistered at the end while both objects still exist, since the page is destroyed
        // before the driver.
        driver.registerListener(&page);
        page.setDrivers({ { ids.gateway1, &driver } });
        page.loadDevices(project.get());
        rig.showPage(BaseController::SCENARIOS_PAGE_ID);
        driver.openMonitorConnection(false, false);
        // Waits until the connection is up and the icon shows 0, so that the press is not made
        // before the gateway can be reached.
        QTRY_COMPARE(PageTest::iconOf(page, ids.night).state(), 0);
        // The hold timer runs for real here: at least one hold frame, then the release.
        page.handleElementPress(ScenariosController::START_BUTTON_ID, ids.night, 0);
        QTRY_VERIFY_WITH_TIMEOUT(gateway.frames(FakeGateway::COMMAND).contains(QStringLiteral("*15*05#3*21##")),
                                 10000);
        page.handleElementRelease();
        QVERIFY(!page.isHolding());
        QTRY_VERIFY(gateway.frames(FakeGateway::COMMAND).contains(QStringLiteral("*15*05#2*21##")));
        // The queue sends the release (high priority) before a hold frame still waiting.
        const QStringList frames = gateway.frames(FakeGateway::COMMAND);
        QCOMPARE(frames.first(), QStringLiteral("*15*05*21##"));
        QCOMPARE(frames.count(QStringLiteral("*15*05#2*21##")), 1);
        // The number of hold frames depends on real timing, so it is not fixed: whatever is not
        // the one press or the one release must be a hold frame. With five frames, that means
        // three of them.
        QCOMPARE(frames.count(QStringLiteral("*15*05#3*21##")), frames.size() - 2);
        driver.unregisterListener(&page);
    }

    // In no-server mode the simulator takes the scenario commands; the page shows every
    // scenario with a status.
    void noServerMode()
    {
        PageRig::Rig rig;
        Ids ids;
        auto project = scenariosProject(ids);
        DeviceControl::PseudoDriver simulator;
        ScenariosController page(rig.window());
        simulator.registerListener(&page);
        page.setDrivers({ { ids.gateway1, &simulator } });
        page.loadDevices(project.get());
        rig.showPage(BaseController::SCENARIOS_PAGE_ID);
        // There is no connection to wait for, so the status is refreshed by hand; all five devices
        // must then show 0, including the one of no known kind.
        page.updateStatus(-1);
        for (Devices::BaseDevice *device : page.devices())
            QCOMPARE(PageTest::iconOf(page, device->id()).state(), 0);
        page.handleElementPress(ScenariosController::START_BUTTON_ID, ids.night, 0);
        QMetaObject::invokeMethod(&page, "onTimerTick");
        page.handleElementRelease();
        QVERIFY(!page.isHolding());
        simulator.unregisterListener(&page);
    }

    // A scenario run without gateways shows that it went out: the simulator takes the
    // command, and the button that sent it is marked for a moment.
    void runInNoServerModeIsMarked()
    {
        // Listens beside the page and records the text of each message the simulator reports,
        // which shows what went out without a driver that stores sent frames.
        struct Echo : QuorinDriver::QuorinListener
        {
            void messageReceived(const QuorinDriver::Driver *, const QuorinDriver::Message &message,
                                 const QuorinDriver::Message &, bool) override
            {
                frames.append(message.text());
            }
            QStringList frames;
        };
        PageRig::Rig rig;
        Ids ids;
        auto project = scenariosProject(ids);
        DeviceControl::PseudoDriver simulator;
        ScenariosController page(rig.window());
        Echo echo;
        simulator.registerListener(&page);
        simulator.registerListener(&echo);
        page.setDrivers({ { ids.gateway1, &simulator } });
        page.loadDevices(project.get());
        rig.showPage(BaseController::SCENARIOS_PAGE_ID);
        page.updateStatus(-1);
        QVERIFY(page.handleNavigationIconClicked(PageTest::iconOf(page, ids.evening), 0, false));
        Gadgets::CommandControl *control = page.commandControl();
        QCOMPARE(control->buttonCount(), 1);
        QCOMPARE(control->sentButtonIndex(), -1);
        // The user's press and release of START, as the keyboard gives them.
        control->selectNextButton();
        control->pressSelectedButton();
        // A plain scenario is sent at release, so after the press there is neither a frame nor a
        // mark on the button.
        QVERIFY(echo.frames.isEmpty());
        QCOMPARE(control->sentButtonIndex(), -1);
        control->releaseSelectedButton();
        QCOMPARE(echo.frames, QStringList{ QStringLiteral("*0*5*21##") });
        // The mark is on the button at index 0, START, and its tooltip must stay as it was.
        QCOMPARE(control->sentButtonIndex(), 0);
        QCOMPARE(control->buttonToolTip(0), QStringLiteral("Start"));
        // The mark clears itself after SENT_MARK_TIME; waiting up to ten times as long keeps a
        // slow machine from failing the test.
        QTRY_COMPARE_WITH_TIMEOUT(control->sentButtonIndex(), -1, Gadgets::CommandControl::SENT_MARK_TIME * 10);
        simulator.unregisterListener(&echo);
        simulator.unregisterListener(&page);
    }
};

// The test class is declared in this source file with Q_OBJECT, so the code moc generates for it
// has to be included here as well.
QTEST_MAIN(tst_ScenariosController)
#include "tst_ScenariosController.moc"
