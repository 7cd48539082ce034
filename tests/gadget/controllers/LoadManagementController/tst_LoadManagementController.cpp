/*
 * Checks the load management page: the status flags and buttons of a load, the data windows with
 * power and counters, and the automatic updates. LoadsPage joins a three-load project, a rig and
 * the page, with the project's gateway mapped to recording driver 1. Tests inject bus frames or
 * emit panel signals, then look at the devices, icons and panels and at the frames the page sent.
 * The load number shows up in the frames as 71, 72 or 73. Automatic updates follow a request and
 * answer pattern with a record per load of whether they are started, so the order of injected
 * answers decides what is sent later.
 */
#include "../PageTestSupport.h"
#include "PageRig.h"

#include "devices/Configuration.h"
#include "devices/DeviceNetworkAddress.h"
#include "devices/LoadDevice.h"
#include "devices/LoadDeviceProperties.h"
#include "devices/StringConsts.h"
#include "devices/WebServerDeviceProperties.h"
#include "gadget/controllers/LoadManagementController.h"
#include "gadget/shell/FavoriteWindow.h"
#include "gadget/shell/NavigationWindow.h"
#include "gadgets/FavoriteControl.h"
#include "gadgets/LoadManagementDataControl.h"
#include "gadgets/NavigationControl.h"
#include "gadgets/SvgWindowFrame.h"
#include "gadgets/ThemeProvider.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace Kelvora;
using Kelvora::DeviceControl::FavoriteWindow;
using Kelvora::DeviceControl::Controllers::BaseController;
using Kelvora::DeviceControl::Controllers::LoadManagementController;
using Kelvora::Devices::LoadDevice;
using Kelvora::Devices::LoadDeviceProperties;
using Kelvora::Gadgets::LoadManagementDataControl;
using Kelvora::Gadgets::SvgWindowFrame;
using Kelvora::Gadgets::ThemeProvider;
using Kelvora::Gadgets::Models::NavigationIcon;
using PageTest::takeFrames;

namespace {

// Device ids given out by the project, zero until loadsProject fills them. The three loads differ
// in type, central unit and economic evaluation, and the tests pick one by the trait they need.
struct Ids
{
    int gateway = 0;
    int oven = 0;   // 18001 load 1, central unit
    int washer = 0; // 18002 load 2, central unit, economic evaluation (0.15 per kWh, dollars)
    int boiler = 0; // 18002 load 3, no central unit
};

// Only the first address part is used. It appears in the frames with a 7 in front: load 1 is 71#0,
// load 2 is 72#0 and load 3 is 73#0.
Devices::DeviceAddress loadNumber(int number)
{
    const int empty = Devices::DeviceAddress::EMPTY_INT_VALUE;
    return Devices::DeviceAddress(number, empty, empty, empty, 0);
}

std::unique_ptr<Devices::Configuration> loadsProject(Ids &ids)
{
    using namespace Kelvora::Devices;
    auto project = std::make_unique<Configuration>(true);
    // The gateway goes in first because its id is needed to add the loads. The -1 is only a
    // placeholder, as the real id is what addDevice returns.
    ids.gateway = project->addDevice(WebServerDeviceProperties(
            -1, DeviceNetworkAddress(0, QStringLiteral("127.0.0.1"), 20001, 0, 0, QStringLiteral("12345")), false,
            QStringLiteral("Ground floor")));
    ids.oven = project->addDevice(ids.gateway, new LoadDeviceProperties(-1, DeviceTypeLoad, loadNumber(1),
                                                                        QStringLiteral("Oven"), true));
    auto *washer = new LoadDeviceProperties(-1, DeviceTypeLoadEvaluated, loadNumber(2),
                                            QStringLiteral("Washer"), true);
    // The evaluation needs all three settings; the tariff of 0.15 and the dollar come back in the
    // money row of consumption_data.
    washer->setIsEconomicEvaluationEnabled(true);
    washer->setTariff(0.15);
    washer->setCurrency(Utilities::Devices::DeviceEnums::CurrencyDollar);
    ids.washer = project->addDevice(ids.gateway, washer);
    // The same type as the washer but without evaluation enabled, which is the case
    // cycleWithoutEvaluation relies on.
    ids.boiler = project->addDevice(ids.gateway, new LoadDeviceProperties(-1, DeviceTypeLoadEvaluated,
                                                                          loadNumber(3),
                                                                          QStringLiteral("Boiler"), false));
    return project;
}

// The page with its surroundings, built anew in each test so that no counters, timers or started
// updates carry over.
struct LoadsPage
{
    LoadsPage()
        : project(loadsProject(ids))
        , page(rig.window())
    {
        rig.attach(&page);
        BaseController::DriversMap map;
        // The driver map is keyed by the project's own gateway id, which need not be 1, so the
        // drivers are set again after attach and before the devices are loaded.
        map.insert(ids.gateway, rig.driver(1));
        page.setDrivers(map);
        page.loadDevices(project.get());
        page.settingsLoaded();
    }
    // Runs before the members are destroyed. Closing the configuration and then delivering the
    // deferred deletions lets windows released with deleteLater() go while the page and the rig
    // still exist.
    ~LoadsPage()
    {
        page.closeConfiguration();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    PageRig::RecordingDriver *driver() const { return rig.driver(1); }
    QStringList frames() { return takeFrames(driver()); }
    // Null for an unknown id or a device that is not a load; callers here pass only ids filled by
    // loadsProject.
    LoadDevice *device(int id) const { return dynamic_cast<LoadDevice *>(page.getDeviceById(id)); }
    LoadManagementDataControl *panel(int id) const { return page.loadDataControl(id); }
    NavigationIcon icon(int id) const { return PageTest::iconOf(page, id); }
    // Opens the page from the home page as a wheel click does.
    void openPage()
    {
        // The click has to come from the home page, so the wheel is put there first. The hand-made
        // icon carries nothing but the page id, which is what the page recognises.
        rig.showPage(0);
        page.handleNavigationIconClicked(NavigationIcon(IconRenderer(), QString(), page.controlledPageId()), 0, false);
    }
    void leavePage()
    {
        // The wheel moves first and the page is told afterwards, so that pageChanged() already
        // finds another page shown.
        rig.showPage(0);
        page.pageChanged();
    }
    FavoriteWindow *openFavorite(int id)
    {
        // Returns the window the page created for the favorite, or null if there is none, which
        // callers check.
        page.addFavorite(id, 0, QPoint(400, 300), false, false, 100);
        return page.getFavoriteById(id);
    }
    int buttonState(const QString &buttonId) const
    {
        // Needs a selected load, since the command control is used without a null check. The -1
        // for a missing button cannot be mistaken for the states 0, 3 and 4 that the tests expect.
        for (const Gadgets::CommandControl::ButtonData &button : page.commandControl()->activeButtons()) {
            if (button.m_buttonId == buttonId)
                return button.m_icon.state();
        }
        return -1;
    }

    using IconRenderer = Kelvora::DeviceControl::Controllers::BaseController::IconRenderer;

    // Declaration order matters: loadsProject writes into ids while project is being initialised.
    // Were ids declared later, its initialisers would set the ids back to 0 afterwards.
    PageRig::Rig rig;
    Ids ids;
    std::unique_ptr<Devices::Configuration> project;
    LoadManagementController page;
};

} // namespace

// Slots ending in _data supply the rows for the slot of the same name, which then runs once per
// row.
class tst_LoadManagementController : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { PageRig::initialize(); }

    void identity()
    {
        LoadsPage t;
        QCOMPARE(t.page.controlledPageId(), -100);
        QCOMPARE(t.page.controlledPageType(), 18000);
        QCOMPARE(int(t.page.defaultDeviceType()), 20);
        QCOMPARE(t.page.elementsSuffix(), ThemeProvider::LOAD_MANAGEMENT);
        QCOMPARE(t.page.favoriteIconRenderer(), ThemeProvider::getRendererFor(ThemeProvider::LIGHT_SENSOR));
    }

    void loading()
    {
        LoadsPage t;
        QCOMPARE(t.page.icons().size(), 3);
        for (int id : { t.ids.oven, t.ids.washer, t.ids.boiler }) {
            QCOMPARE(t.icon(id).state(), int(NavigationIcon::StateNoStatus));
            QVERIFY(PageTest::drawnWith(t.icon(id), ThemeProvider::LOAD_OK));
            // A load has its panel as soon as it is loaded, before the page is opened or INFO is
            // clicked.
            QVERIFY(t.panel(id));
            QCOMPARE(t.panel(id)->elementId(), QStringLiteral("load"));
            QCOMPARE(t.panel(id)->title(), t.device(id)->name());
            auto *frame = qobject_cast<SvgWindowFrame *>(t.page.dataControls().value(id));
            // The page stores the frame, not the panel; loadDataControl gives the panel that is
            // the frame's main control.
            QVERIFY(frame);
            QCOMPARE(frame->mainControl(), t.panel(id));
            // This reverse lookup is how a signal from a panel finds its load, so it has to match
            // for each of them.
            QCOMPARE(t.page.getDeviceIdFromDataControl(t.panel(id)), id);
        }
        // The oven is of type 18001, which has no evaluation, while the washer is 18002.
        QVERIFY(!t.panel(t.ids.oven)->supportsInfo());
        QVERIFY(t.panel(t.ids.washer)->supportsInfo());
        QCOMPARE(t.page.getDeviceIdFromDataControl(nullptr), -1);
        // Loading without a project is allowed: it reports no devices and removes the icons that
        // were there.
        QCOMPARE(t.page.loadDevices(nullptr), 0);
        QCOMPARE(t.page.icons().size(), 0);
    }

    void statusRequest()
    {
        LoadsPage t;
        t.frames();
        t.page.updateDeviceStatus(t.device(t.ids.washer));
        // 72#0 is the load's address and 71 the requested item. The answer repeats this layout
        // with its values after the 71.
        QCOMPARE(t.frames(), QStringList{ "*#18*72#0*71##/1" });
        // Asking does not make the status known; only an answer does.
        QCOMPARE(t.icon(t.ids.washer).state(), int(NavigationIcon::StateNoStatus));
    }

    // Actuator status answers: the flags, the icon and the button states.
    void actuatorStatus_data()
    {
        QTest::addColumn<QString>("frame");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("forced");
        QTest::addColumn<QString>("iconId");
        QTest::addColumn<QList<int>>("states"); // CONTROLLED, UNCONTROLLED, ON
        // Comparing the rows shows the fields: the first value after the second 71 is 1 for a cut
        // load, and the second value is 1 for a forced one. State 3 marks the button that matches
        // the present mode, the same one that sends nothing in loadButtons.
        QTest::newRow("enabled, forced") << "*#18*71#0*71*0*1*0*0*0*1##" << true << true << ThemeProvider::LOAD_OK
                                         << QList<int>{ 3, 0, 4 };
        QTest::newRow("enabled, not forced") << "*#18*71#0*71*0*0*0*0*0*1##" << true << false
                                             << ThemeProvider::LOAD_OK << QList<int>{ 0, 3, 4 };
        QTest::newRow("cut") << "*#18*71#0*71*1*0*0*0*0*1##" << false << false << ThemeProvider::LOAD_UNPLUGGED
                             << QList<int>{ 4, 4, 0 };
    }
    void actuatorStatus()
    {
        QFETCH(QString, frame);
        QFETCH(bool, enabled);
        QFETCH(bool, forced);
        QFETCH(QString, iconId);
        QFETCH(QList<int>, states);
        LoadsPage t;
        t.openPage();
        // The load must be selected before the frame arrives, as its buttons exist only then and
        // buttonState reads them.
        t.page.handleNavigationIconClicked(t.icon(t.ids.oven), 0, false);
        // With a central unit the load gets all four buttons; withoutCentralUnit shows the other
        // case.
        QCOMPARE(PageTest::buttonIds(t.page.commandControl()),
                 (QStringList{ "CONTROLLED", "UNCONTROLLED", "ON", "INFO" }));
        t.driver()->inject(frame);
        const LoadDevice *device = t.device(t.ids.oven);
        QVERIFY(device->m_isStatusKnown);
        QCOMPARE(device->m_enabled, enabled);
        QCOMPARE(device->m_forced, forced);
        QCOMPARE(t.icon(t.ids.oven).state(), int(NavigationIcon::StateNormal));
        QVERIFY(PageTest::drawnWith(t.icon(t.ids.oven), iconId));
        QCOMPARE((QList<int>{ t.buttonState("CONTROLLED"), t.buttonState("UNCONTROLLED"), t.buttonState("ON") }),
                 states);
        // Another load and the command connection are left alone.
        QVERIFY(!t.device(t.ids.washer)->m_isStatusKnown);
        // This frame is valid for the washer, and only its second argument, false, marks it as
        // coming from the command connection. An unknown status afterwards therefore shows that
        // the connection was the reason.
        t.driver()->inject("*#18*72#0*71*0*1*0*0*0*1##", false);
        QVERIFY(!t.device(t.ids.washer)->m_isStatusKnown);
    }

    void loadButtons_data()
    {
        QTest::addColumn<bool>("forced");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("frames");
        // CONTROLLED sends 73 only when the load is not forced, and UNCONTROLLED sends 74 only
        // when it is. ON has no such condition and sends the same 73 frame as CONTROLLED in both
        // modes.
        QTest::newRow("controlled, not forced") << false << "CONTROLLED" << QStringList{ "*18*73*71#0##/0" };
        QTest::newRow("controlled, forced") << true << "CONTROLLED" << QStringList{};
        QTest::newRow("uncontrolled, forced") << true << "UNCONTROLLED" << QStringList{ "*18*74*71#0##/0" };
        QTest::newRow("uncontrolled, not forced") << false << "UNCONTROLLED" << QStringList{};
        QTest::newRow("on, forced") << true << "ON" << QStringList{ "*18*73*71#0##/0" };
        QTest::newRow("on, not forced") << false << "ON" << QStringList{ "*18*73*71#0##/0" };
        QTest::newRow("info") << false << "INFO" << QStringList{};
    }
    void loadButtons()
    {
        QFETCH(bool, forced);
        QFETCH(QString, button);
        QFETCH(QStringList, frames);
        LoadsPage t;
        // The mode is set through a status answer, as on a real bus, and frames sent up to here
        // are dropped so that only the click is measured.
        t.driver()->inject(forced ? "*#18*71#0*71*0*1*0*0*0*1##" : "*#18*71#0*71*0*0*0*0*0*1##");
        t.frames();
        t.page.handleButtonClick(button, t.ids.oven);
        QCOMPARE(t.frames(), frames);
        // The state shown follows the answer only.
        QCOMPARE(t.device(t.ids.oven)->m_forced, forced);
    }

    void withoutCentralUnit()
    {
        LoadsPage t;
        t.openPage();
        t.page.handleNavigationIconClicked(t.icon(t.ids.boiler), 2, false);
        // Without a central unit there is nothing to switch, so only INFO remains.
        QCOMPARE(PageTest::buttonIds(t.page.commandControl()), QStringList{ "INFO" });
        QCOMPARE(t.page.selectedDeviceId(), t.ids.boiler);
        t.frames();
        // Its data window still refreshes and resets the counters.
        Q_EMIT t.panel(t.ids.boiler)->refreshClicked();
        Q_EMIT t.panel(t.ids.boiler)->resetCounter2Clicked();
        // In "*#18*73#0*72#1##" the 73 is the boiler and the 72 is the counter request, with #1 or
        // #2 for the counter. A refresh asks for both counters, a reset names just one.
        QCOMPARE(t.frames(), (QStringList{ "*#18*73#0*72#1##/0", "*#18*73#0*72#2##/0", "*18*75#2*73#0##/0" }));
        // A second click on the selected load closes its buttons.
        t.page.handleNavigationIconClicked(t.icon(t.ids.boiler), 2, false);
        // 0 means that no load is selected.
        QCOMPARE(t.page.selectedDeviceId(), 0);
    }

    void windowCommands_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QStringList>("frames");
        // Here both numbers are 72, first the washer's address and then the counter request; only
        // the second is the same for other loads.
        QTest::newRow("refresh") << int(LoadManagementController::CommandRefresh)
                                 << QStringList{ "*#18*72#0*72#1##/0", "*#18*72#0*72#2##/0" };
        QTest::newRow("reset 1") << int(LoadManagementController::CommandResetCounter1)
                                 << QStringList{ "*18*75#1*72#0##/0" };
        QTest::newRow("reset 2") << int(LoadManagementController::CommandResetCounter2)
                                 << QStringList{ "*18*75#2*72#0##/0" };
        // Cycling between energy and money is a matter of display, so nothing goes to the bus.
        QTest::newRow("cycle") << int(LoadManagementController::CommandCycle) << QStringList{};
    }
    void windowCommands()
    {
        QFETCH(int, command);
        QFETCH(QStringList, frames);
        LoadsPage t;
        t.frames();
        // The command travels through the test table as an int, a type Qt Test already knows, and
        // is turned back into the enum here.
        t.page.executeCommand(t.panel(t.ids.washer), LoadManagementController::DeviceCommand(command));
        QCOMPARE(t.frames(), frames);
        // A panel the page does not own sends nothing.
        LoadManagementDataControl stranger(ThemeProvider::getRendererFor(ThemeProvider::LOAD_MANAGEMENT_VIEW));
        t.page.executeCommand(&stranger, LoadManagementController::DeviceCommand(command));
        t.page.executeCommand(nullptr, LoadManagementController::DeviceCommand(command));
        QVERIFY(t.frames().isEmpty());
    }

    // Values in energy mode: power in kW, energy in kWh; in money mode times the tariff
    // with the currency text.
    void consumption_data()
    {
        QTest::addColumn<bool>("money");
        QTest::addColumn<double>("instant");
        QTest::addColumn<QString>("instantUnit");
        QTest::addColumn<double>("counter");
        QTest::addColumn<QString>("counterUnit");
        const QString dollar = Devices::StringConsts::getCurrencyString(Utilities::Devices::DeviceEnums::CurrencyDollar);
        // The frames below carry 2000 and 5230, shown as 2.0 kW and 5.23 kWh. At 0.15 per kWh the
        // money row expects 2.0 x 0.15 = 0.30 and 5.23 x 0.15 = 0.7845.
        QTest::newRow("energy") << false << 2.0 << "kW" << 5.23 << "kWh";
        QTest::newRow("money") << true << 2.0 * 0.15 << dollar << 5.23 * 0.15 << dollar;
    }
    void consumption()
    {
        QFETCH(bool, money);
        QFETCH(double, instant);
        QFETCH(QString, instantUnit);
        QFETCH(double, counter);
        QFETCH(QString, counterUnit);
        LoadsPage t;
        // 113 introduces the present power. The counter frame carries the counter number, the
        // value, then day, month, year, hour and minute.
        t.driver()->inject("*#18*72#0*113*2000##");
        t.driver()->inject("*#18*72#0*72#1*5230*14*3*2014*9*30##");
        // The device keeps the value as received; dividing by 1000 and applying the tariff happen
        // on the way to the panel.
        QCOMPARE(t.device(t.ids.washer)->m_currentData, 2000.0);
        // The click comes after the data, so the panel has to recompute its values without a new
        // frame.
        if (money)
            Q_EMIT t.panel(t.ids.washer)->cycleClicked();
        LoadManagementDataControl *panel = t.panel(t.ids.washer);
        QCOMPARE(panel->m_showEconomicEvaluation, money);
        QCOMPARE(panel->instantValue(), instant);
        QCOMPARE(panel->instantUnit(), instantUnit);
        // The panel counts from 0, so index 0 is counter 1 on the bus.
        QCOMPARE(panel->counterValue(0), counter);
        QCOMPARE(panel->counterUnit(0), counterUnit);
        QCOMPARE(panel->counterSince(0), QDateTime(QDate(2014, 3, 14), QTime(9, 30), Qt::LocalTime));
    }

    void cycleWithoutEvaluation()
    {
        LoadsPage t;
        // The boiler is of type 18002, yet its evaluation is not enabled, and that alone makes the
        // click have no effect.
        Q_EMIT t.panel(t.ids.boiler)->cycleClicked();
        QVERIFY(!t.panel(t.ids.boiler)->m_showEconomicEvaluation);
        QCOMPARE(t.panel(t.ids.boiler)->instantUnit(), QStringLiteral("kW"));
    }

    // Counter answers: counter 1 or 2 with its start and the time of the answer; other
    // counter numbers and impossible dates are not taken as they stand.
    void counters_data()
    {
        QTest::addColumn<QString>("frame");
        QTest::addColumn<int>("counter"); // 0: none changes
        QTest::addColumn<double>("value");
        QTest::addColumn<QDateTime>("since");
        QTest::newRow("counter 2") << "*#18*72#0*72#2*7100*1*3*2014*8*30##" << 2 << 7100.0
                                   << QDateTime(QDate(2014, 3, 1), QTime(8, 30), Qt::LocalTime);
        QTest::newRow("counter 1") << "*#18*72#0*72#1*5230*14*3*2014*9*30##" << 1 << 5230.0
                                   << QDateTime(QDate(2014, 3, 14), QTime(9, 30), Qt::LocalTime);
        // A number other than 1 or 2 changes neither counter and leaves the update time unset,
        // although the status still becomes known.
        QTest::newRow("counter 3") << "*#18*72#0*72#3*5230*14*3*2014*9*30##" << 0 << 0.0 << QDateTime();
        // The value is kept and only the start is dropped. Month 13 or hour 99 leaves the whole
        // start invalid, even where the date part alone would be fine.
        QTest::newRow("month 13") << "*#18*72#0*72#1*5230*14*13*2014*9*30##" << 1 << 5230.0 << QDateTime();
        QTest::newRow("hour 99") << "*#18*72#0*72#2*1*14*3*2014*99*30##" << 2 << 1.0 << QDateTime();
    }
    void counters()
    {
        QFETCH(QString, frame);
        QFETCH(int, counter);
        QFETCH(double, value);
        QFETCH(QDateTime, since);
        LoadsPage t;
        // One second of slack, so that rounding in the stored time cannot put the update before
        // the start of the test.
        const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
        t.driver()->inject(frame);
        const LoadDevice *device = t.device(t.ids.washer);
        QVERIFY(device->m_isStatusKnown);
        // In the rows that change nothing, data is counter 1 and other is counter 2, so both are
        // checked to be 0.
        const LoadDevice::CounterData data = counter == 2 ? device->m_counter2Data : device->m_counter1Data;
        const LoadDevice::CounterData other = counter == 2 ? device->m_counter1Data : device->m_counter2Data;
        QCOMPARE(data.m_value, value);
        QCOMPARE(data.m_since, since);
        QCOMPARE(other.m_value, 0.0);
        if (counter == 0) {
            QVERIFY(device->m_lastUpdate.isNull());
        } else {
            QVERIFY(device->m_lastUpdate >= before);
            QVERIFY(device->m_lastUpdate <= QDateTime::currentDateTime());
            QCOMPARE(t.panel(t.ids.washer)->updateTime(), device->m_lastUpdate);
            QCOMPARE(t.panel(t.ids.washer)->counterSince(counter - 1), since);
        }
    }

    // Opening the page starts the updates of the 18002 loads; leaving stops those whose
    // start was answered.
    void autoUpdatePage()
    {
        LoadsPage t;
        t.frames();
        t.openPage();
        QVERIFY(t.page.isPageActive());
        // Time 255 starts the updates and 0 stops them. The oven, 71, is missing because it is of
        // type 18001.
        QCOMPARE(t.frames(), (QStringList{ "*#18*72#0*#1200#1*255##/1", "*#18*73#0*#1200#1*255##/1" }));
        // Only the washer's start is answered. The boiler has been asked as well but is not
        // recorded as started, so leaving the page sends a stop for the washer alone.
        t.driver()->inject("*#18*72#0*#1200#1*255##");
        QVERIFY(t.page.autoUpdateStarted(t.ids.washer));
        QVERIFY(!t.page.autoUpdateStarted(t.ids.boiler));
        t.frames();
        t.leavePage();
        QVERIFY(!t.page.isPageActive());
        QCOMPARE(t.frames(), QStringList{ "*#18*72#0*#1200#1*0##/1" });
        // Still recorded started until the stop is answered.
        QVERIFY(t.page.autoUpdateStarted(t.ids.washer));
        t.driver()->inject("*#18*72#0*#1200#1*0##");
        QVERIFY(!t.page.autoUpdateStarted(t.ids.washer));
        // Off the page the load is no longer wanted, so its 0 answer is taken as the end and not
        // followed by a restart.
        QVERIFY(t.frames().isEmpty());
    }

    // A 0 answer for a wanted load starts it again at once, but only once per interval:
    // a load that answers every start with 0 gets one start more when the interval is
    // over, never a loop.
    void autoUpdateRestartBounded()
    {
        LoadsPage t;
        // The page may have timers of its own, so pending restarts are counted as the difference
        // from this number.
        const auto timersBefore = t.page.findChildren<QTimer *>(QString(), Qt::FindDirectChildrenOnly).size();
        // Has to be long enough for the injections below to run within one interval; otherwise a
        // second restart would be sent at once and the check for no frames would fail.
        t.page.setAutoUpdateRestartInterval(300);
        t.openPage();
        t.frames();
        t.driver()->inject("*#18*73#0*#1200#1*0##");
        QCOMPARE(t.frames(), QStringList{ "*#18*73#0*#1200#1*255##/1" });
        // The restart itself records the load as started, without waiting for a 255 answer. That
        // is why leaving the page below sends a stop for it.
        QVERIFY(t.page.autoUpdateStarted(t.ids.boiler));
        // A responder that answers every start with 0 at once.
        t.driver()->m_responder = [&t](const QuorinDriver::Message &message) {
            if (message.text() == QLatin1String("*#18*73#0*#1200#1*255##"))
                QMetaObject::invokeMethod(&t.page, [&t]() { t.driver()->inject("*#18*73#0*#1200#1*0##"); },
                                          Qt::QueuedConnection);
        };
        t.driver()->inject("*#18*73#0*#1200#1*0##");
        // Two more answers in the same interval lead to just one start when it is over, not to one
        // for each answer.
        t.driver()->inject("*#18*73#0*#1200#1*0##");
        QVERIFY(t.frames().isEmpty());
        // frames() only looks at the recording, so the loop can poll it without emptying it;
        // takeFrames collects the frame afterwards.
        QTRY_COMPARE_WITH_TIMEOUT(t.driver()->frames().size(), 1, 5000);
        QCOMPARE(t.frames(), QStringList{ "*#18*73#0*#1200#1*255##/1" });
        // Delivers the responder's queued 0 if it has not arrived yet. It falls into the new
        // interval and so must not cause another frame.
        QCoreApplication::processEvents();
        QVERIFY(t.frames().isEmpty());
        t.driver()->m_responder = {};
        // A load no longer wanted is not started when the interval is over.
        const auto pending = [&t]() { return t.page.findChildren<QTimer *>(QString(), Qt::FindDirectChildrenOnly).size(); };
        // One timer more than at the start means the next restart is already waiting when the page
        // is left.
        QTRY_COMPARE_WITH_TIMEOUT(pending(), timersBefore + 1, 5000);
        t.leavePage();
        QCOMPARE(t.frames(), QStringList{ "*#18*73#0*#1200#1*0##/1" });
        // Waits until that timer is gone; only then does the empty recording below prove that its
        // end sent no start.
        QTRY_COMPARE_WITH_TIMEOUT(pending(), timersBefore, 5000);
        QCOMPARE(t.frames(), QStringList{});
    }

    void autoUpdateOtherAnswers()
    {
        LoadsPage t;
        t.openPage();
        t.frames();
        // An 18001 load never takes part; other times change nothing.
        t.driver()->inject("*#18*71#0*#1200#1*0##");
        // 17 is neither the 255 of a start nor the 0 of a stop, so the record stays as it was,
        // while the answer still makes the status known.
        t.driver()->inject("*#18*72#0*#1200#1*17##");
        QVERIFY(t.frames().isEmpty());
        QVERIFY(!t.page.autoUpdateStarted(t.ids.washer));
        QVERIFY(t.device(t.ids.washer)->m_isStatusKnown);
    }

    void closeConfigurationStops()
    {
        LoadsPage t;
        t.openPage();
        // Both starts are answered, as only loads recorded as started are sure to be stopped.
        t.driver()->inject("*#18*72#0*#1200#1*255##");
        t.driver()->inject("*#18*73#0*#1200#1*255##");
        t.frames();
        t.page.closeConfiguration();
        QCOMPARE(t.frames(), (QStringList{ "*#18*72#0*#1200#1*0##/0", "*#18*73#0*#1200#1*0##/0" }));
        // Unlike leaving the page, closing clears the record at once and does not wait for the
        // stop to be answered.
        QVERIFY(!t.page.autoUpdateStarted(t.ids.washer));
        QVERIFY(!t.page.autoUpdateStarted(t.ids.boiler));
    }

    // A favorite keeps an 18002 load's updates running off the page and has its own
    // data window, opened by INFO.
    void favorites()
    {
        LoadsPage t;
        // The home page stays shown, so the updates seen below can come only from the favorite.
        t.rig.showPage(0);
        t.frames();
        FavoriteWindow *window = t.openFavorite(t.ids.washer);
        QVERIFY(window);
        // Only the favorite's own load is started; the boiler, also 18002, has no favorite and
        // stays quiet.
        QCOMPARE(t.frames(), QStringList{ "*#18*72#0*#1200#1*255##/1" });
        // The window may delete the frame later, and the QPointer then turns null, which the end
        // of this test waits for.
        QPointer<SvgWindowFrame> frame = qobject_cast<SvgWindowFrame *>(t.page.favoriteDataControls().value(t.ids.washer));
        QVERIFY(frame);
        QVERIFY(!frame->isVisible());
        LoadManagementDataControl *panel = t.page.favoriteLoadDataControl(t.ids.washer);
        QVERIFY(panel);
        QCOMPARE(panel->elementId(), QStringLiteral("load"));
        // The reverse lookup covers the favorite's panel too, and so its reset below reaches
        // address 72.
        QCOMPARE(t.page.getDeviceIdFromDataControl(panel), t.ids.washer);
        // Answers reach both windows; the favorite's panel commands go to the load.
        t.driver()->inject("*#18*72#0*113*1500##");
        QCOMPARE(panel->instantValue(), 1.5);
        QCOMPARE(t.panel(t.ids.washer)->instantValue(), 1.5);
        Q_EMIT panel->resetCounter1Clicked();
        QCOMPARE(t.frames(), QStringList{ "*18*75#1*72#0##/0" });
        // Each window keeps its own mode.
        Q_EMIT panel->cycleClicked();
        QVERIFY(panel->m_showEconomicEvaluation);
        QVERIFY(!t.panel(t.ids.washer)->m_showEconomicEvaluation);
        // The icon opens the buttons; INFO shows the data window.
        Gadgets::FavoriteControl *control = window->m_favoriteControl;
        // The first click, on the icon, creates the buttons; INFO can be found and clicked only
        // after that.
        t.page.handleFavoriteElementClick(window, control->m_iconElement);
        QVERIFY(control->commandControl1());
        QCOMPARE(PageTest::buttonIds(control->commandControl1()),
                 (QStringList{ "CONTROLLED", "UNCONTROLLED", "ON", "INFO" }));
        Gadgets::SvgElement *info = PageTest::buttonElement(control->commandControl1(), "INFO");
        QVERIFY(info);
        t.page.handleFavoriteElementClick(window, info);
        QVERIFY(frame->isVisible());
        // Renaming retitles both windows.
        bool accepted = true;
        // The last argument is passed by reference and tells the caller whether the new name was
        // taken.
        t.page.handleTextChanged(t.ids.washer, 0, QStringLiteral("Dryer"), accepted);
        QVERIFY(accepted);
        QCOMPARE(panel->title(), QStringLiteral("Dryer"));
        QCOMPARE(t.panel(t.ids.washer)->title(), QStringLiteral("Dryer"));
        // Started: closing the favorite off the page stops the updates.
        t.driver()->inject("*#18*72#0*#1200#1*255##");
        t.frames();
        window->close();
        // Outside a running event loop, deferred deletions have to be delivered by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTRY_VERIFY(frame.isNull());
        // Neither the page nor a favorite wants the load any more, so the started updates are
        // stopped.
        QCOMPARE(t.frames(), QStringList{ "*#18*72#0*#1200#1*0##/1" });
    }

    void favoriteOfUnevaluatedLoad()
    {
        LoadsPage t;
        t.rig.showPage(0);
        t.frames();
        QVERIFY(t.openFavorite(t.ids.oven));
        // An 18001 load has no automatic updates, so its favorite sends nothing when it opens.
        QVERIFY(t.frames().isEmpty());
        // The favorite still gets a data window, only without the evaluation that supportsInfo()
        // reports for 18002 loads.
        QVERIFY(t.page.favoriteLoadDataControl(t.ids.oven));
        QVERIFY(!t.page.favoriteLoadDataControl(t.ids.oven)->supportsInfo());
    }
};

QTEST_MAIN(tst_LoadManagementController)
#include "tst_LoadManagementController.moc"
