/*
 * Drives the motors page controller with a four-device shutter project and a recording driver, and
 * checks what the page draws and sends. Input goes in two ways: icon and button clicks, whose
 * resulting frames are read back with takeFrames, and bus frames injected into the driver, whose
 * effect is read from the devices and their icons. Most tests build a ShuttersPage of their own,
 * so no page state passes from one to the next. The last test replaces the recording driver with
 * the simulator and wires the page by hand.
 */
#include "../PageTestSupport.h"
#include "PageRig.h"

#include "devices/Configuration.h"
#include "devices/ShutterDevice.h"
#include "devices/ShutterDeviceProperties.h"
#include "devices/UserDeviceSettings.h"
#include "gadget/controllers/MotorsController.h"
#include "gadget/shell/FavoriteWindow.h"
#include "gadget/shell/NavigationWindow.h"
#include "gadget/simulator/PseudoDriver.h"
#include "gadgets/FavoriteControl.h"
#include "gadgets/NavigationControl.h"
#include "gadgets/ThemeProvider.h"

#include <QTest>

#include <memory>

using namespace Kelvora;
using Kelvora::DeviceControl::FavoriteWindow;
using Kelvora::DeviceControl::Controllers::BaseController;
using Kelvora::DeviceControl::Controllers::MotorsController;
using Kelvora::Devices::DeviceAddress;
using Kelvora::Devices::ShutterDevice;
using Kelvora::Gadgets::ThemeProvider;
using Kelvora::Gadgets::Models::NavigationIcon;
using PageTest::takeFrames;

namespace {

// Holds the ids the project gives out when devices are added, so the tests assume no id numbers.
// They stay 0 until shuttersProject fills them in.
struct Ids
{
    int gateway1 = 0;
    int bedroom = 0; // rolling shutter 31, groups 4
    int lounge = 0;  // curtain 32, groups 4
    int group = 0;   // the project's shutter group #4
    int curtains = 0; // the project's general curtains
};

// Fills ids as it adds the devices, so the caller's Ids object must already exist and must stay
// the one the tests read.
std::unique_ptr<Devices::Configuration> shuttersProject(Ids &ids)
{
    using namespace Kelvora::Devices;
    auto project = std::make_unique<Configuration>(true);
    // The gateway comes first because the lambda below captures ids by reference and reads
    // gateway1 on each call; before this line it would still be 0.
    ids.gateway1 = PageTest::addGateway(*project, "127.0.0.1", "Ground floor");
    const auto shutter = [&](int type, const DeviceAddress &address, const char *name) {
        return project->addDevice(ids.gateway1,
                                  new ShutterDeviceProperties(-1, type, address, QString::fromLatin1(name)));
    };
    // Area 3 and point 1 appear in frames as the address 31. The list { 4 } puts the shutter in
    // group 4, so a frame to #4 covers it too.
    ids.bedroom = shutter(DeviceTypeShutter, DeviceAddress(3, 1, -1, -1, 0, { 4 }), "Bedroom");
    ids.lounge = shutter(DeviceTypeShutterAdvanced, DeviceAddress(3, 2, -1, -1, 0, { 4 }), "Lounge");
    // A group device has no point of its own: its commands go out to #4, as in *2*2*#4##.
    ids.group = shutter(DeviceTypeShutter, DeviceAddress(DeviceAddress::ADDRESS_GR, 4, -1, -1, 0), "All shutters");
    // The general address becomes 0 in a frame, so a stop for these curtains is *2*0*0##.
    ids.curtains = shutter(DeviceTypeShutterAdvanced, DeviceAddress(DeviceAddress::ADDRESS_GEN, -1, -1, -1, 0),
                           "All curtains");
    return project;
}

struct ShuttersPage
{
    ShuttersPage()
        : project(shuttersProject(ids))
        , page(rig.window())
    {
        rig.attach(&page);
        page.loadDevices(project.get());
        // The page has to be the shown one for the click tests, since a click on a shutter icon is
        // refused while another page is on the wheel.
        rig.showPage(BaseController::MOTORS_PAGE_ID);
    }

    // The cast is unchecked, so id has to belong to one of the project's shutters.
    ShutterDevice *device(int id) const { return static_cast<ShutterDevice *>(page.getDeviceById(id)); }
    NavigationIcon icon(int id) const { return PageTest::iconOf(page, id); }
    // Data rows are built before any fixture exists, so they name a shutter by text and the test
    // turns it into an id here. A name other than the first three gives the general curtains.
    int byName(const QString &name) const
    {
        return name == "bedroom" ? ids.bedroom : name == "lounge" ? ids.lounge
                                                : name == "group" ? ids.group : ids.curtains;
    }

    PageRig::Rig rig;
    // Has to stay above project: members are initialised in declaration order, and below it the
    // zero defaults of Ids would overwrite the ids shuttersProject has just stored.
    Ids ids;
    std::unique_ptr<Devices::Configuration> project;
    // Declared last so that it is destroyed first, while the window it was built on and the
    // project it loaded still exist.
    MotorsController page;
};

} // namespace

// Qt Test runs the private slots as tests; a slot ending in _data supplies the rows for the one
// with the same name, which then runs once per row.
class tst_MotorsController : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { PageRig::initialize(); }

    void pageIdentity()
    {
        ShuttersPage t;
        QCOMPARE(t.page.controlledPageId(), -20);
        QCOMPARE(t.page.controlledPageType(), 3000);
        QCOMPARE(int(t.page.defaultDeviceType()), 2);
        QCOMPARE(t.page.elementsSuffix(), ThemeProvider::AUTOMATION);
        QVERIFY(PageTest::drawnWith(t.icon(t.ids.bedroom), ThemeProvider::SHUTTER));
        QVERIFY(PageTest::drawnWith(t.icon(t.ids.lounge), ThemeProvider::CURTAIN));
        QVERIFY(PageTest::drawnWith(t.icon(t.ids.group), ThemeProvider::SHUTTER_GROUP));
        QVERIFY(PageTest::drawnWith(t.icon(t.ids.curtains), ThemeProvider::CURTAIN_GROUP));
        // State 1 is what the icon has before the bus has reported anything; movementShown sees it
        // become 0 after the first frame.
        QCOMPARE(t.icon(t.ids.bedroom).state(), 1);
        QVERIFY(t.icon(t.ids.bedroom).willExpand());

        // The fixture already shows the motors page, so the test moves to page 0 first. The page
        // id checked below then comes from the icon click.
        t.rig.showPage(0);
        NavigationIcon home;
        home.m_id = BaseController::MOTORS_PAGE_ID;
        QVERIFY(t.page.offerNavigationIconClicked(home, 0, false));
        QCOMPARE(t.rig.wheel()->m_currentPageId, -20);
        QCOMPARE(t.rig.wheel()->centralContent(), ThemeProvider::getRendererFor(ThemeProvider::AUTOMATION_SYSTEM));
        QCOMPARE(t.rig.window()->mainControl()->elementsSuffix(), ThemeProvider::AUTOMATION);
    }

    // Both kinds use the same three button ids and differ only in pictures. The renderers are
    // listed in button order, open, stop, close, because the test compares them by position.
    void buttonsPerKind_data()
    {
        QTest::addColumn<QString>("shutter");
        QTest::addColumn<QStringList>("renderers");
        QTest::newRow("rolling shutter") << "bedroom"
                                         << QStringList{ ThemeProvider::MOTOR_UP, ThemeProvider::STOP,
                                                         ThemeProvider::MOTOR_DOWN };
        QTest::newRow("curtain") << "lounge"
                                 << QStringList{ ThemeProvider::MOTOR_OPEN, ThemeProvider::STOP,
                                                 ThemeProvider::MOTOR_CLOSE };
    }
    void buttonsPerKind()
    {
        QFETCH(QString, shutter);
        QFETCH(QStringList, renderers);
        ShuttersPage t;
        const int id = t.byName(shutter);
        QVERIFY(t.page.handleNavigationIconClicked(t.icon(id), 1, false));
        QCOMPARE(t.rig.wheel()->m_commandControl1, t.page.commandControl());
        QCOMPARE(PageTest::buttonIds(t.page.commandControl()), QStringList({ "OPEN", "STOP", "CLOSE" }));
        // The comparison above has fixed the number of active buttons at three, which keeps the
        // index into renderers within range in the loop.
        const QList<Gadgets::CommandControl::ButtonData> buttons = t.page.commandControl()->activeButtons();
        for (int i = 0; i < buttons.size(); ++i)
            QVERIFY(PageTest::drawnWith(buttons.at(i).m_icon, renderers.at(i)));
        // Clicking the same icon closes it.
        QVERIFY(t.page.handleNavigationIconClicked(t.icon(id), 1, false));
        QVERIFY(!t.rig.wheel()->m_commandControl1);
        // 0 is the selected id when no shutter is open.
        QCOMPARE(t.page.selectedDeviceId(), 0);
    }

    // Expected frames carry the priority after the slash, 0 for commands. The second number is the
    // action, 1 open, 2 close and 0 stop, and the third is the address, so closing group 4 gives
    // *2*2*#4##/0.
    void commands_data()
    {
        QTest::addColumn<QString>("shutter");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("frames");
        QTest::newRow("OPEN") << "bedroom" << "OPEN" << QStringList{ "*2*1*31##/0" };
        QTest::newRow("STOP") << "bedroom" << "STOP" << QStringList{ "*2*0*31##/0" };
        QTest::newRow("CLOSE") << "bedroom" << "CLOSE" << QStringList{ "*2*2*31##/0" };
        QTest::newRow("OPEN a curtain") << "lounge" << "OPEN" << QStringList{ "*2*1*32##/0" };
        QTest::newRow("CLOSE the group") << "group" << "CLOSE" << QStringList{ "*2*2*#4##/0" };
        QTest::newRow("STOP the general curtains") << "curtains" << "STOP" << QStringList{ "*2*0*0##/0" };
        // ON is not a button of this page, so no element is found and the id goes straight to the
        // handler, which must send nothing.
        QTest::newRow("other id") << "bedroom" << "ON" << QStringList{};
    }
    void commands()
    {
        QFETCH(QString, shutter);
        QFETCH(QString, button);
        QFETCH(QStringList, frames);
        ShuttersPage t;
        const int id = t.byName(shutter);
        QVERIFY(t.page.handleNavigationIconClicked(t.icon(id), 0, false));
        // The element is null while the control has not laid out its buttons. The handler is then
        // called directly with the selected device, so the frame is checked with or without a
        // layout.
        if (Gadgets::SvgElement *element = PageTest::buttonElement(t.page.commandControl(), button))
            Q_EMIT t.page.commandControl()->elementClick(element);
        else
            t.page.handleButtonIdClicked(button, t.page.selectedDeviceId());
        QCOMPARE(takeFrames(t.rig.driver(1)), frames);
        // The icon waits for the bus to report the movement.
        QCOMPARE(t.icon(id).state(), 1);
    }

    // A click for a shutter while another page is shown is not this page's.
    void clickOnAnotherPageIsNotTaken()
    {
        ShuttersPage t;
        t.rig.showPage(BaseController::LIGHTS_PAGE_ID);
        QVERIFY(!t.page.handleNavigationIconClicked(t.icon(t.ids.bedroom), 0, false));
        QVERIFY(!t.rig.wheel()->m_commandControl1);
    }

    // Authentication triggers one request per single shutter, with priority 2, and none for the
    // group or the general address. With no answer to wait for, the group icon goes to 0 at once,
    // while the bedroom stays at 1 until the bus replies. Dropping the connection puts the group
    // back to 1.
    void statusRefresh()
    {
        ShuttersPage t;
        t.rig.driver(1)->authenticate();
        QCOMPARE(takeFrames(t.rig.driver(1)), QStringList({ "*#2*31##/2", "*#2*32##/2" }));
        QCOMPARE(t.icon(t.ids.group).state(), 0);
        QCOMPARE(t.icon(t.ids.bedroom).state(), 1);
        t.rig.driver(1)->drop();
        QCOMPARE(t.icon(t.ids.group).state(), 1);
    }

    // The movement the bus reports, per shutter kind.
    void movementShown_data()
    {
        QTest::addColumn<QString>("shutter");
        QTest::addColumn<QString>("frame");
        QTest::addColumn<QString>("renderer");
        QTest::addColumn<bool>("opening");
        QTest::addColumn<bool>("closing");
        QTest::newRow("shutter up") << "bedroom" << "*2*1*31##" << ThemeProvider::SHUTTER_UP << true << false;
        QTest::newRow("shutter down") << "bedroom" << "*2*2*31##" << ThemeProvider::SHUTTER_DOWN << false << true;
        // A stop is a known status with neither flag set. The picture equals the one drawn before
        // any report, so only the icon state tells the two apart.
        QTest::newRow("shutter stop") << "bedroom" << "*2*0*31##" << ThemeProvider::SHUTTER << false << false;
        QTest::newRow("curtain open") << "lounge" << "*2*1*32##" << ThemeProvider::CURTAIN_OPEN << true << false;
        QTest::newRow("curtain close") << "lounge" << "*2*2*32##" << ThemeProvider::CURTAIN_CLOSE << false << true;
        QTest::newRow("curtain stop") << "lounge" << "*2*0*32##" << ThemeProvider::CURTAIN << false << false;
    }
    void movementShown()
    {
        QFETCH(QString, shutter);
        QFETCH(QString, frame);
        QFETCH(QString, renderer);
        QFETCH(bool, opening);
        QFETCH(bool, closing);
        ShuttersPage t;
        const int id = t.byName(shutter);
        // The driver has not been authenticated here: the frame alone is enough to make the status
        // known.
        t.rig.driver(1)->inject(frame);
        QCOMPARE(t.device(id)->m_opening, opening);
        QCOMPARE(t.device(id)->m_closing, closing);
        QVERIFY(PageTest::drawnWith(t.icon(id), renderer));
        QCOMPARE(t.icon(id).state(), 0);
    }

    // A group frame moves the covered shutters whose state is known; the others and the
    // project's group devices are left alone.
    void groupFrames()
    {
        ShuttersPage t;
        t.rig.driver(1)->authenticate();
        // Only the bedroom gets a status of its own. The lounge is in group 4 as well but stays
        // unknown, which makes it the counterexample for the group frame that follows.
        t.rig.driver(1)->inject(QStringLiteral("*2*0*31##"));
        t.rig.driver(1)->inject(QStringLiteral("*2*2*#4##"));
        QVERIFY(t.device(t.ids.bedroom)->m_closing);
        QVERIFY(PageTest::drawnWith(t.icon(t.ids.bedroom), ThemeProvider::SHUTTER_DOWN));
        QVERIFY(!t.device(t.ids.lounge)->m_closing);
        QVERIFY(!t.device(t.ids.lounge)->m_isStatusKnown);
        QVERIFY(!t.device(t.ids.group)->m_closing);
        QVERIFY(PageTest::drawnWith(t.icon(t.ids.group), ThemeProvider::SHUTTER_GROUP));
        // Address 0 covers the whole installation, so the bedroom changes from closing to opening.
        // The curtains device stands for that same address and still does not move.
        t.rig.driver(1)->inject(QStringLiteral("*2*1*0##"));
        QVERIFY(t.device(t.ids.bedroom)->m_opening);
        QVERIFY(!t.device(t.ids.curtains)->m_opening);
    }

    void favorites()
    {
        ShuttersPage t;
        t.page.addFavorite(t.ids.lounge, 0);
        FavoriteWindow *window = t.page.getFavoriteById(t.ids.lounge);
        QVERIFY(window);
        Gadgets::FavoriteControl *control = window->m_favoriteControl;
        QVERIFY(!control->isSliderVisible());
        // Emitting the control's signal stands in for a click on the favorite's icon, which opens
        // its command buttons.
        Q_EMIT control->elementClick(control->m_iconElement);
        QCOMPARE(PageTest::buttonIds(control->commandControl1()), QStringList({ "OPEN", "STOP", "CLOSE" }));
        // Runs only when the control has laid out its buttons; the bus report below does not
        // depend on it.
        if (Gadgets::SvgElement *close = PageTest::buttonElement(control->commandControl1(), "CLOSE")) {
            Q_EMIT control->elementClick(close);
            QCOMPARE(takeFrames(t.rig.driver(1)), QStringList{ "*2*2*32##/0" });
        }
        t.rig.driver(1)->inject(QStringLiteral("*2*1*32##"));
        QVERIFY(PageTest::drawnWith(control->icon(), ThemeProvider::CURTAIN_OPEN));
        QCOMPARE(t.page.getFavoriteSettings(window).pageType(), 3000);
        t.page.closeConfiguration();
    }

    void userSettingsRestored()
    {
        ShuttersPage t;
        Devices::UserDeviceSettings settings;
        settings.addFavorite(Devices::UserDeviceSettings::Favorite(t.ids.bedroom, 0, 3000, 10, 20, 90, true, 1.0));
        settings.setItemName(t.ids.lounge, QStringLiteral("Living room"));
        // The order is stored under key 5 and loaded with the same key. It reverses the project
        // order and names only two of the four devices, which must then take the first two places.
        settings.setPageItemsOrder(5, { t.ids.curtains, t.ids.lounge });
        t.page.loadUserSettings(settings, 5);
        QCOMPARE(t.page.favorites().size(), 1);
        QCOMPARE(t.page.favorites().first()->m_deviceId, t.ids.bedroom);
        QCOMPARE(t.page.getDeviceById(t.ids.lounge)->name(), QStringLiteral("Living room"));
        QCOMPARE(t.page.icons().at(0).m_id, t.ids.curtains);
        QCOMPARE(t.page.icons().at(1).m_id, t.ids.lounge);
        t.page.closeConfiguration();
    }

    // The favorite of a shutter the project no longer has ignores its icon, even the
    // base handling.
    void favoriteOfAGoneShutter()
    {
        ShuttersPage t;
        t.page.addFavorite(t.ids.lounge, 0);
        FavoriteWindow *window = t.page.getFavoriteById(t.ids.lounge);
        Gadgets::FavoriteControl *control = window->m_favoriteControl;
        auto other = std::make_unique<Devices::Configuration>(true);
        // The new project has no devices, so the favorite's id no longer resolves. The favorite
        // and its control outlive the reload, as the click below still uses them.
        t.page.loadDevices(other.get());
        Q_EMIT control->elementClick(control->m_iconElement);
        QVERIFY(control->commandControl1()->activeButtons().isEmpty());
        QVERIFY(t.rig.driver(1)->m_sent.isEmpty());
        t.page.closeConfiguration();
    }

    // Wires the page by hand because ShuttersPage would attach it to the recording drivers. The
    // simulator takes the place of gateway 1, and the page listens to it for the answers.
    void noServerModeGivesStates()
    {
        PageRig::Rig rig;
        Ids ids;
        auto project = shuttersProject(ids);
        DeviceControl::PseudoDriver simulator;
        MotorsController page(rig.window());
        simulator.registerListener(&page);
        page.setDrivers({ { ids.gateway1, &simulator } });
        page.loadDevices(project.get());
        rig.showPage(BaseController::MOTORS_PAGE_ID);
        page.updateStatus(-1);
        // The device name goes into the failure message, since a failing check inside a loop would
        // not tell which device it was.
        for (Devices::BaseDevice *device : page.devices())
            QVERIFY2(device->m_isStatusKnown, qPrintable(device->name()));
        // The checks follow without running an event loop, so they rely on the simulator answering
        // within the call.
        page.handleButtonIdClicked(MotorsController::CLOSE_BUTTON_ID, ids.bedroom);
        QVERIFY(static_cast<ShutterDevice *>(page.getDeviceById(ids.bedroom))->m_closing);
        page.handleButtonIdClicked(MotorsController::STOP_BUTTON_ID, ids.bedroom);
        QVERIFY(PageTest::drawnWith(PageTest::iconOf(page, ids.bedroom), ThemeProvider::SHUTTER));
        // The simulator is declared before the page and so outlives it; without this it would keep
        // a listener that no longer exists.
        simulator.unregisterListener(&page);
    }
};

// Generates main with the application object. The class is declared in a .cpp file, so its moc
// output has to be included below for Q_OBJECT to link.
QTEST_MAIN(tst_MotorsController)
#include "tst_MotorsController.moc"
