/*
 * Runs a thermoregulation page against recording drivers: a test builds a small two-gateway
 * project, loads it into the page, then injects bus frames or clicks icons and buttons. It
 * compares the frames the page sends back with literal strings, and checks the icons, the button
 * rows and the values kept on the devices. Most tests go through the Page fixture, which attaches,
 * loads and shows the page in a fixed order and empties the drivers' records before the test
 * begins. The temperature unit is a setting shared by the whole process, so it is chosen after the
 * rig exists and put back to Celsius after each test.
 */
#include "PageRig.h"
#include "RecordingDriver.h"

#include "devices/Configuration.h"
#include "devices/GuiProperties.h"
#include "devices/ThermoregulationCommandProperties.h"
#include "devices/ThermoregulationDevice.h"
#include "devices/ThermoregulationDeviceProperties.h"
#include "driver/Message.h"
#include "gadget/controllers/ThermoregulationController.h"
#include "gadget/shell/FavoriteWindow.h"
#include "gadget/shell/NavigationWindow.h"
#include "gadget/simulator/PseudoDriver.h"
#include "gadgets/FavoriteControl.h"
#include "gadgets/NavigationLabels.h"
#include "gadget/shell/Settings.h"
#include "gadgets/CommandControl.h"
#include "gadgets/NavigationControl.h"
#include "gadgets/SvgButton.h"
#include "gadgets/ThemeProvider.h"

#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QQuickItem>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QScopeGuard>

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>

using namespace Kelvora;
using namespace Kelvora::Devices;
using Kelvora::DeviceControl::Controllers::BaseController;
using Kelvora::DeviceControl::Controllers::ThermoregulationController;
using Kelvora::Gadgets::CommandControl;
using Kelvora::Gadgets::Models::NavigationIcon;
using Kelvora::Gadgets::ThemeProvider;
using TC = ThermoregulationController;
using Kelvora::DeviceControl::Settings;

namespace {

// Filled by project(), which also takes the small project's own ids; a test reaches a device only
// through these numbers. They hold 0 until project() has run.
struct Ids
{
    PageRig::SmallProjectIds small;
    int probe = 0;        // 8002, zone 2 probe 1 (slave 1) on gateway 1
    int external = 0;     // 8001, external probe 5
    int zone = 0;         // 8003 zone 5, with fan coil
    int zonePlain = 0;    // 8003 zone 6, without fan coil
    int zone4 = 0;        // 8004 zone 7, with fan coil
    int zone4Plain = 0;   // 8004 zone 8, without fan coil
    int advanced = 0;     // 4003 on gateway 1
    int basic = 0;        // 4001 with two commands and its off command (not shown)
    // Points at a record already handed to the configuration. Nothing here deletes it, and it is
    // used to change the basic air conditioner's off command after project() has returned.
    ThermoregulationDeviceProperties *basicRecord = nullptr;
    int remoteZone = 0;   // 8003 zone 9 on gateway 2
};

// The record is created with id -1. The id that counts is the one addDevice returns, which is why
// project() stores that result and not anything read from the record.
ThermoregulationDeviceProperties *record(DeviceType type, const DeviceAddress &address, const QString &name,
                                         bool fancoil = false)
{
    return new ThermoregulationDeviceProperties(-1, type, address, name, fancoil);
}

// A zone is told apart by its second address part alone; the other parts are 0 or the empty value,
// so zoneAddress(5) shows up in the frames as a plain 5.
DeviceAddress zoneAddress(int zone)
{
    return DeviceAddress(0, zone, DeviceAddress::EMPTY_INT_VALUE, DeviceAddress::EMPTY_INT_VALUE, 0);
}

// Builds the same devices with the same contents at each call. Tests depend on this:
// gatewayRefreshOrder compares the requests in sequence, and basicCommandsOrderAndNamesRoundTrip
// uses command ids from one project on a second one.
std::unique_ptr<Configuration> project(Ids &ids)
{
    auto config = PageRig::smallProject(&ids.small);
    const int gw1 = ids.small.gateway1;
    ids.probe = config->addDevice(gw1, record(DeviceTypeProbe, DeviceAddress(2, 1, -1, 1, 0), QStringLiteral("Hall probe")));
    ids.external = config->addDevice(gw1, record(DeviceTypeExternalProbe, DeviceAddress(5, 0, -1, -1, 0),
                                                 QStringLiteral("Garden probe")));
    auto *zone = record(DeviceTypeZone99, zoneAddress(5), QStringLiteral("Living"), true);
    // Half a degree is the step that set-points of this zone are rounded to: 21.3 goes out as
    // 21.5. The rounding tests overwrite it before the page loads the devices.
    zone->m_step = 0.5;
    ids.zone = config->addDevice(gw1, zone);
    ids.zonePlain = config->addDevice(gw1, record(DeviceTypeZone99, zoneAddress(6), QStringLiteral("Study")));
    ids.zone4 = config->addDevice(gw1, record(DeviceTypeZone4, zoneAddress(7), QStringLiteral("Bath"), true));
    ids.zone4Plain = config->addDevice(gw1, record(DeviceTypeZone4, zoneAddress(8), QStringLiteral("Attic")));
    auto *advanced = record(DeviceTypeAirConditionerAdvanced, DeviceAddress(1, 2, -1, 5, 0), QStringLiteral("Bedroom AC"));
    // Mode 4 is left out on purpose of the lists that follow, so the mode row offers five choices
    // instead of six. Five is also the count at which arrangementFlag expects the second row's
    // flag to differ from the first row's.
    advanced->m_airConditioningModes = {ThermoregulationDeviceProperties::AirConditionerMode(0),
                                        ThermoregulationDeviceProperties::AirConditionerMode(1),
                                        ThermoregulationDeviceProperties::AirConditionerMode(2),
                                        ThermoregulationDeviceProperties::AirConditionerMode(3),
                                        ThermoregulationDeviceProperties::AirConditionerMode(5)};
    // Speed 2 is missing here, so the speed row must read auto, low, high, silent, without medium.
    // A row built from the whole speed table instead of this list fails secondLevelLists.
    advanced->m_fanSettings = {ThermoregulationDeviceProperties::AirConditionerSpeed(0),
                               ThermoregulationDeviceProperties::AirConditionerSpeed(1),
                               ThermoregulationDeviceProperties::AirConditionerSpeed(3),
                               ThermoregulationDeviceProperties::AirConditionerSpeed(4)};
    advanced->m_swingPresence = true;
    ids.advanced = config->addDevice(gw1, advanced);
    auto *basic = record(DeviceTypeAirConditionerBasic, DeviceAddress(4, 1, -1, -1, 0), QStringLiteral("Office AC"));
    ids.basic = config->addDevice(gw1, basic);
    ids.basicRecord = basic;
    // The command's address number is what a start sends: 7 for the first command, 9 for the
    // second. The number lands in the frame ahead of the device's own address, as in "*0*9*41##".
    basic->addCommand(new ThermoregulationCommandProperties(DeviceAddress(7, 0, -1, -1, 0), QStringLiteral("Cool 24")));
    basic->addCommand(new ThermoregulationCommandProperties(DeviceAddress(9, 0, -1, -1, 0), QStringLiteral("Heat 21")));
    // The one thermoregulation device on gateway 2. It shows whether a frame or a refresh stays
    // within its own gateway, since nothing sent for gateway 1 may touch it.
    ids.remoteZone = config->addDevice(ids.small.gateway2, record(DeviceTypeZone99, zoneAddress(9), QStringLiteral("Cellar")));
    return config;
}

// Writes the process-wide settings object, not the page. A page that is already loaded has to be
// told through settingsChanged, as fahrenheitDisplay does.
void setFahrenheit(bool on)
{
    Settings::guiProperties()->setTemperatureUnit(on ? TemperatureUnitFahrenheit : TemperatureUnitCelsius);
}

// Reads and empties the record in one step, so two calls in a row compare only what was sent
// between them. Use driver->frames() instead where the record must stay, as in the checks that
// wait for a timer.
QStringList takeFrames(PageRig::RecordingDriver *driver)
{
    QStringList frames = driver->frames();
    driver->clearSent();
    return frames;
}

// Returns a copy taken at the time of the call, so ask again after each frame or click. For an id
// without an icon it gives a default icon, and the test then fails on a comparison instead of
// reading past the list.
NavigationIcon iconOf(const BaseController &page, int id)
{
    for (const NavigationIcon &icon : page.icons()) {
        if (icon.m_id == id)
            return icon;
    }
    return NavigationIcon();
}

QStringList buttonIds(const CommandControl *control)
{
    QStringList ids;
    for (const CommandControl::ButtonData &button : control->activeButtons())
        ids.append(button.m_buttonId);
    return ids;
}

// The numbers follow the order of the row. In the tests below 3 marks the selected choice, 4 a
// disabled one and 0 an ordinary one.
QList<int> states(const CommandControl *control)
{
    QList<int> result;
    for (const CommandControl::ButtonData &button : control->activeButtons())
        result.append(button.m_icon.state());
    return result;
}

// Presses a button of a command control as the user's click does.
bool click(CommandControl *control, const QString &buttonId)
{
    // The id is first turned into a position and then into an element. An id that is not in the
    // row yields no element and false, so a test that expects the button fails at its QVERIFY.
    Kelvora::Gadgets::SvgElement *element = control->buttonAt(control->getButtonIndex(buttonId));
    if (!element)
        return false;
    // Raises the control's own signal, so whatever is connected to it runs just as for a mouse
    // click, but without needing a shown window or pointer coordinates.
    Q_EMIT control->elementClick(element);
    return true;
}

// A button's icon as the command control draws it: a 46 px plate, the icon inset by a
// sixth, on the plate's dark colour.
QImage buttonPicture(const NavigationIcon &icon)
{
    // The size follows from the plate: 46 less a sixth on both sides is 46 - 2 * 7.67 = 30.67,
    // rounded to 31 pixels.
    QImage image(31, 31, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(0x24, 0x34, 0x44));
    QPainter painter(&image);
    icon.renderer().render(&painter, QRectF(0, 0, 31, 31));
    return image;
}

// The share of pixels in which two pictures differ clearly (as the eye tells them apart).
double differingShare(const QImage &a, const QImage &b)
{
    // Both pictures must have the same size and must not be empty: b is read at a's coordinates,
    // and the share is divided by a's pixel count.
    int differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y);
            const QColor q = b.pixelColor(x, y);
            // The three channel differences are added up. A shift of 30 in each gives 90 and does
            // not count, while 31 in each gives 93 and does, so faint edge smoothing is not taken
            // for a different picture.
            if (qAbs(p.red() - q.red()) + qAbs(p.green() - q.green()) + qAbs(p.blue() - q.blue()) > 90)
                ++differing;
        }
    }
    return double(differing) / (a.width() * a.height());
}

} // namespace

// Qt Test runs the private slots as tests; a slot ending in _data supplies the rows for the test
// of the same name. initTestCase runs once before them and cleanup after each test function or
// data row.
class tst_ThermoregulationController : public QObject
{
    Q_OBJECT

private:
    // A loaded, visible page with its project and drivers. The declaration order matters: members
    // are destroyed in reverse, so the configuration and the rig outlive the page that refers to
    // them.
    struct Page
    {
        PageRig::Rig rig;
        Ids ids;
        std::unique_ptr<Configuration> config;
        std::unique_ptr<TC> page;

        explicit Page(bool fahrenheit = false, bool offCommandShown = false)
        {
            // The rig resets the settings: the unit is set afterwards.
            setFahrenheit(fahrenheit);
            // The project must exist before the off command can be added, because that change goes
            // through the record pointer which project() leaves in ids.
            config = project(ids);
            if (offCommandShown) {
                // As the configurator makes it: an address, no description.
                ThermoregulationCommandProperties off;
                off.setAddress(DeviceAddress(11, 0, -1, -1, 0));
                ids.basicRecord->setOffCommand(off);
                // Both calls come before loadDevices hands the project to the page. With the flag
                // set the basic air conditioner lists three commands; without it, two.
                ids.basicRecord->setShowOffCommand(true);
            }
            page = std::make_unique<TC>(rig.window());
            // The page is attached to the rig before it receives the devices; the tests that build
            // their own page keep the same order of attach and then load.
            rig.attach(page.get());
            page->loadDevices(config.get());
            // The page accepts icon clicks only while it is the one shown; clicksOnlyForThisPage
            // checks that a click on another page is refused.
            rig.showPage(page->controlledPageId());
            page->handleSystemIconClicked();
            // Setting up may already have sent requests. Emptying both records here lets a test
            // compare complete frame lists from its first action onwards.
            rig.driver(1)->clearSent();
            rig.driver(2)->clearSent();
        }
        ~Page()
        {
            // Teardown runs in steps: the page lets go of the configuration, objects waiting for
            // deletion are destroyed, and only then is the page detached and deleted, while the
            // rig and the configuration still exist.
            page->closeConfiguration();
            // Objects passed to deleteLater are normally destroyed by a running event loop.
            // Sending the deferred deletions here makes that happen now, not in the middle of a
            // later test.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            rig.detach(page.get());
            page.reset();
        }
        // Gives null for an unknown id or for a device that is not a thermoregulation device, so
        // pass only ids of such devices before using the result.
        ThermoregulationDevice *device(int id) const
        {
            return dynamic_cast<ThermoregulationDevice *>(page->getDeviceById(id));
        }
        PageRig::RecordingDriver *gw1() const { return rig.driver(ids.small.gateway1); }
        // Gives the device a known status through a frame of its own.
        void know(int id)
        {
            // The known flag is set directly on the device and no frame is injected, so
            // temperature, status and the other values stay as they were. The updateUIforDevice
            // call then brings the icons in line with the flag.
            ThermoregulationDevice *d = device(id);
            d->m_isStatusKnown = true;
            page->updateUIforDevice(d);
        }
        bool clickIcon(int id)
        {
            const NavigationIcon icon = iconOf(*page, id);
            // The result says whether the page took the click, not whether anything opened: a zone
            // without fan coil takes the click and still selects nothing.
            return page->offerNavigationIconClicked(icon, 0, false);
        }
    };

private Q_SLOTS:
    void initTestCase() { PageRig::initialize(); }
    // The unit setting outlives a test's page, so a Fahrenheit row would otherwise change what the
    // next test reads.
    void cleanup() { setFahrenheit(false); }

    void pageIdentity()
    {
        // The expected nine devices are the eight on gateway 1 plus the remote zone on gateway 2:
        // one page covers all gateways. The kitchen light from the small project must not be
        // found.
        Page p;
        QCOMPARE(p.page->controlledPageId(), -40);
        QCOMPARE(p.page->controlledPageType(), 8000);
        QCOMPARE(int(p.page->defaultDeviceType()), 7);
        QCOMPARE(p.page->elementsSuffix(), ThemeProvider::THERMOREGULATION);
        // Only family 6: the lights of the project are not on this page.
        QCOMPARE(p.page->devices().size(), 9);
        QVERIFY(!p.page->getDeviceById(p.ids.small.kitchen));
        QCOMPARE(TC::START_BUTTON_ID, QStringLiteral("START"));
        QCOMPARE(TC::STATUS_PROTECT_BUTTON_ID, QStringLiteral("STATUS_PROTECT"));
    }

    // No frame has arrived yet, so this checks what an icon knows from the project alone: whether
    // a click can open something, and whether it carries a set-point slider.
    void wheelIcons()
    {
        Page p;
        const NavigationIcon zone = iconOf(*p.page, p.ids.zone);
        QCOMPARE(zone.state(), int(NavigationIcon::StateNoStatus));
        QVERIFY(zone.willExpand());
        QVERIFY(zone.supportsValue());
        QVERIFY(!iconOf(*p.page, p.ids.probe).willExpand());
        // The two 4-zone zones differ in this project only by their fan coil in what can be
        // opened; the one without it has no buttons to offer, so its icon does not expand.
        QVERIFY(iconOf(*p.page, p.ids.zone4).willExpand());
        QVERIFY(!iconOf(*p.page, p.ids.zone4Plain).willExpand());
        // Only the 99-zone type is expected to take a set-point from the wheel here; the 4-zone
        // type shows its temperature but has no value to set.
        QVERIFY(!iconOf(*p.page, p.ids.zone4).supportsValue());
        QVERIFY(iconOf(*p.page, p.ids.advanced).willExpand());
        // Compares the renderer objects by identity: the icon has to use the theme's own air
        // conditioner drawing, not a similar one.
        QVERIFY(iconOf(*p.page, p.ids.advanced).renderer().baseRenderer() ==
                ThemeProvider::getRendererFor(ThemeProvider::AIRCONDITIONER));
    }

    // Each row names a device and lists the complete requests for it in order. An empty list is an
    // expectation too: a basic air conditioner must cause no traffic.
    void updateDeviceStatus_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QStringList>("frames");
        QTest::newRow("probe") << "probe" << QStringList{"*#4*121*0##"};
        QTest::newRow("external probe") << "external" << QStringList{"*#4*500*15#1##"};
        // The 99-zone zone always asks for its fan coil, with or without one.
        QTest::newRow("99-zone zone") << "zonePlain" << QStringList{"*#4*#6##", "*#4*6##", "*#4*6*11##"};
        QTest::newRow("4-zone zone") << "zone4" << QStringList{"*#4*7##", "*#4*7*11##"};
        QTest::newRow("advanced air conditioner") << "advanced" << QStringList{"*#4*3#12#5*22##"};
        QTest::newRow("basic air conditioner") << "basic" << QStringList{};
    }
    void updateDeviceStatus()
    {
        QFETCH(QString, which);
        QFETCH(QStringList, frames);
        Page p;
        // The rows carry names because the ids exist only after the page's project has been built,
        // and the data slot runs before that.
        const QHash<QString, int> ids{{"probe", p.ids.probe},         {"external", p.ids.external},
                                      {"zonePlain", p.ids.zonePlain}, {"zone4", p.ids.zone4},
                                      {"advanced", p.ids.advanced},   {"basic", p.ids.basic}};
        ThermoregulationDevice *device = p.device(ids.value(which));
        // Starts from a known status, so that the final check can see the refresh take it away: a
        // device counts as unknown from the request until its answer comes.
        device->m_isStatusKnown = true;
        p.page->updateDeviceStatus(device);
        QCOMPARE(takeFrames(p.gw1()), frames);
        // A basic air conditioner has status while its gateway is connected.
        QCOMPARE(device->m_isStatusKnown, which == QLatin1String("basic"));
    }

    // A refresh of a gateway is grouped by kind of request, not by device: the general frame, then
    // "#5" and "#6", then 5 and 6, and the fan coil after them. Only zone 5 and zone 7 are asked
    // for a fan coil here, although a refresh of zone 6 alone does ask for it.
    void gatewayRefreshOrder()
    {
        Page p;
        p.page->updateStatus(p.ids.small.gateway1);
        QCOMPARE(takeFrames(p.gw1()),
                 (QStringList{"*#4*121*0##", "*#4*500*15#1##", "*#4*3#12#5*22##", "*#4*#0##", "*#4*#5##",
                              "*#4*#6##", "*#4*5##", "*#4*6##", "*#4*5*11##", "*#4*7##", "*#4*8##",
                              "*#4*7*11##"}));
        // Gateway 1 was refreshed by its id, so the zone on gateway 2 must not be asked.
        QVERIFY(p.rig.driver(2)->frames().isEmpty());
        // With -1 in place of a gateway id the refresh reaches gateway 2 as well. The remote zone
        // has no fan coil, so its list ends after three requests.
        p.page->updateStatus(-1);
        QCOMPARE(takeFrames(p.rig.driver(2)), (QStringList{"*#4*#0##", "*#4*#9##", "*#4*9##"}));
    }

    // The four digits are tenths of a degree with the sign in front: 0235 is 23.5, 1032 is -3.2,
    // and 1000 is a plain 0 without a minus. Fahrenheit is worked out from the signed value: 23.5
    // * 1.8 + 32 = 74.3 and -0.5 * 1.8 + 32 = 31.1. A whole number loses its decimal, so 0190
    // reads "19".
    void temperatureDecoding_data()
    {
        QTest::addColumn<QString>("frame");
        QTest::addColumn<bool>("fahrenheit");
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("text");
        QTest::newRow("probe") << "*#4*121*0*0235##" << false << "probe" << "23.5";
        QTest::newRow("probe in Fahrenheit") << "*#4*121*0*0235##" << true << "probe" << "74.3";
        QTest::newRow("negative probe") << "*#4*121*0*1032##" << false << "probe" << "-3.2";
        QTest::newRow("zero") << "*#4*121*0*1000##" << false << "probe" << "0";
        QTest::newRow("external probe") << "*#4*500*15*1*0190*0##" << false << "external" << "19";
        QTest::newRow("zone") << "*#4*5*0*0215##" << false << "zone" << "21.5";
        QTest::newRow("negative zone in Fahrenheit") << "*#4*5*0*1005##" << true << "zone" << "31.1";
    }
    void temperatureDecoding()
    {
        QFETCH(QString, frame);
        QFETCH(bool, fahrenheit);
        QFETCH(QString, which);
        QFETCH(QString, text);
        Page p(fahrenheit);
        const int id = which == QLatin1String("probe") ? p.ids.probe
                : which == QLatin1String("external")    ? p.ids.external
                                                        : p.ids.zone;
        // The label is taken before the frame so that it can be compared afterwards: a temperature
        // must not overwrite the device's name.
        const QString name = iconOf(*p.page, id).labelText();
        QVERIFY(!name.isEmpty());
        p.gw1()->inject(frame);
        // A temperature frame alone is enough to make the device known, and with that its icon
        // leaves the state without status.
        QVERIFY(p.device(id)->m_isStatusKnown);
        QCOMPARE(iconOf(*p.page, id).text(), text);
        QCOMPARE(iconOf(*p.page, id).state(), int(NavigationIcon::StateNormal));
        // Drawn in the icon's place with the user's unit; the name stays the label's.
        QVERIFY(iconOf(*p.page, id).drawsText());
        QCOMPARE(iconOf(*p.page, id).textUnit(),
                 fahrenheit ? QStringLiteral("\u00b0F") : QStringLiteral("\u00b0C"));
        QCOMPARE(iconOf(*p.page, id).labelText(), name);
    }

    // The frame's last four fields are mode 2, set-point 0230, speed 1 and swing 0. The 23.0 is a
    // wish and not a measurement, so it is kept on the device but never appears in place of the
    // icon.
    void airConditionerShowsNoTemperature()
    {
        Page p;
        p.gw1()->inject("*#4*3#12#5*22*2*0230*1*0##");
        ThermoregulationDevice *ac = p.device(p.ids.advanced);
        QVERIFY(ac->m_isStatusKnown);
        QCOMPARE(int(ac->m_airConditionerMode), 2);
        QCOMPARE(ac->m_setpointTemperature, 23.0);
        QCOMPARE(iconOf(*p.page, p.ids.advanced).text(), QString());
        // Its label keeps the device's name.
        QCOMPARE(iconOf(*p.page, p.ids.advanced).labelText(), p.device(p.ids.advanced)->name());
    }

    // The first report of a switched-off unit carries only the mode. If the stored mode was off
    // too, the set-point falls back to 20.0; if it was cooling, the stored 26.0 is kept.
    void offAirConditionerDefaults_data()
    {
        QTest::addColumn<int>("storedMode");
        QTest::addColumn<double>("setpoint");
        QTest::newRow("stored off") << 0 << 20.0;
        QTest::newRow("stored cooling") << 2 << 26.0;
    }
    void offAirConditionerDefaults()
    {
        QFETCH(int, storedMode);
        QFETCH(double, setpoint);
        Page p;
        ThermoregulationDevice *ac = p.device(p.ids.advanced);
        // Values written straight to the device before any status is known, all different from the
        // defaults, so that the checks can tell which ones the first report resets.
        ac->setAirConditionerMode(storedMode);
        ac->setSetpointTemperature(26.0);
        ac->setAirConditionerSpeed(3);
        ac->setAirConditionerSwing(1);
        // The frame ends after mode 0. Speed and swing go from 3 and 1 to 0 in both rows; only the
        // set-point depends on the mode stored before.
        p.gw1()->inject("*#4*3#12#5*22*0##");
        QCOMPARE(ac->m_setpointTemperature, setpoint);
        QCOMPARE(int(ac->m_airConditionerSpeed), 0);
        QCOMPARE(int(ac->m_airConditionerSwing), 0);
        QCOMPARE(int(ac->m_airConditionerMode), 0);
        // Once known, an off report keeps the other values.
        ac->setAirConditionerSpeed(3);
        p.gw1()->inject("*#4*3#12#5*22*0##");
        QCOMPARE(int(ac->m_airConditionerSpeed), 3);
    }

    // A general zone frame hands its temperature to the 99-zone zones of the gateway it came from.
    // It does not tell how a single zone is doing, so they stay without status.
    void generalZoneFrame()
    {
        Page p;
        p.gw1()->inject("*#4*#0*0*0200##");
        for (int id : {p.ids.zone, p.ids.zonePlain}) {
            QCOMPARE(p.device(id)->m_temperature, 20.0);
            QVERIFY(!p.device(id)->m_isStatusKnown);
        }
        // Two limits of the general frame: it does not cross to the other gateway, and it leaves
        // zones of the 4-zone type alone.
        QCOMPARE(p.device(p.ids.remoteZone)->m_temperature, 0.0);
        QCOMPARE(p.device(p.ids.zone4)->m_temperature, 0.0);
    }

    void zoneCommandFormDoesNotGiveStatus()
    {
        Page p;
        // The "#5" form is how a command to the zone is written, and seeing it on the bus is not a
        // report from the zone. Status 0 is also what the zone holds beforehand, so the known flag
        // is the check that shows the frame was passed over.
        p.gw1()->inject("*4*303*#5##");
        QCOMPARE(int(p.device(p.ids.zone)->m_zoneStatus), 0);
        QVERIFY(!p.device(p.ids.zone)->m_isStatusKnown);
        // The same zone without the "#" is a report: code 311 becomes zone status 3, the automatic
        // one, and the zone becomes known.
        p.gw1()->inject("*4*311*5##");
        QCOMPARE(int(p.device(p.ids.zone)->m_zoneStatus), 3);
        QVERIFY(p.device(p.ids.zone)->m_isStatusKnown);
    }

    // The format keeps %1 as the place for the temperature, followed by the unit and the offset.
    // Codes 1 to 3 read as +1 to +3 and 11 to 13 as -1 to -3, so 12 gives " -2" while a literal -1
    // is no code at all.
    void sliderTextFormat_data()
    {
        QTest::addColumn<bool>("fahrenheit");
        QTest::addColumn<QString>("which");
        QTest::addColumn<bool>("known");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QString>("format");
        const QString c = QChar(0x00B0) + QStringLiteral("C");
        const QString f = QChar(0x00B0) + QStringLiteral("F");
        QTest::newRow("zone -2") << false << "zone" << true << 12 << "%1" + c + " -2";
        QTest::newRow("zone +3 F") << true << "zone" << true << 3 << "%1" + f + " +3";
        QTest::newRow("zone no offset") << false << "zone4" << true << 0 << "%1" + c;
        // An empty format means that no slider text is shown. A zone gets one only once its status
        // is known, a probe never does, and the advanced air conditioner has one even without
        // status.
        QTest::newRow("zone without status") << false << "zone" << false << 1 << QString();
        QTest::newRow("probe") << false << "probe" << true << 1 << QString();
        QTest::newRow("advanced") << false << "advanced" << false << 0 << "%1" + c;
        // An offset the table lacks shows nothing.
        QTest::newRow("zone offset INT_MAX") << false << "zone" << true << INT_MAX << "%1" + c;
        QTest::newRow("zone offset INT_MIN") << false << "zone" << true << INT_MIN << "%1" + c;
        QTest::newRow("zone negative offset") << false << "zone" << true << -1 << "%1" + c;
        QTest::newRow("zone offset past the last") << false << "zone" << true << 14 << "%1" + c;
        QTest::newRow("zone offset between the tables") << false << "zone" << true << 4 << "%1" + c;
        QTest::newRow("4-zone offset 16") << true << "zone4" << true << 16 << "%1" + f;
    }
    void sliderTextFormat()
    {
        QFETCH(bool, fahrenheit);
        QFETCH(QString, which);
        QFETCH(bool, known);
        QFETCH(int, offset);
        QFETCH(QString, format);
        Page p(fahrenheit);
        const int id = which == QLatin1String("zone") ? p.ids.zone
                : which == QLatin1String("zone4")      ? p.ids.zone4
                : which == QLatin1String("probe")      ? p.ids.probe
                                                       : p.ids.advanced;
        ThermoregulationDevice *device = p.device(id);
        // Flag and offset are written to the device directly, so the formatting is tested by
        // itself, including numbers that are not accepted when they come from the bus.
        device->m_isStatusKnown = known;
        device->setOffset(offset);
        QCOMPARE(p.page->getValueFormat(device), format);
    }

    // A zone's offset as the bus gives it: one of the table's codes shows its text after
    // the temperature; any other number shows nothing and is kept as none.
    void offsetFromTheBus_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("text");
        // The second text is the zone's number on the bus, used only to make the rows readable;
        // the test picks the same number again from the zone's name.
        const QList<QPair<QString, QString>> zones{{"zone", "5"}, {"zone4", "7"}};
        const QList<std::tuple<const char *, int, const char *>> valid{
                {"0", 0, ""},      {"1", 1, " +1"},   {"2", 2, " +2"},  {"3", 3, " +3"},
                {"11", 11, " -1"}, {"12", 12, " -2"}, {"13", 13, " -3"}};
        // Codes on both edges of the two valid ranges, the ends of int, and 99999999999, which
        // does not fit into an int. They must all end up stored as 0 and add no text.
        const QList<const char *> outside{"2147483647", "-1", "-2147483648", "4", "10", "14", "15", "16", "99",
                                          "2147483646", "99999999999"};
        // Both zone types go through the same codes: 7 valid and 11 outside, so 2 * 18 = 36 rows.
        for (const auto &zone : zones) {
            for (const auto &[code, stored, text] : valid)
                QTest::addRow("%s %s", qPrintable(zone.first), code) << zone.first << code << stored << text;
            for (const char *code : outside)
                QTest::addRow("%s %s", qPrintable(zone.first), code) << zone.first << code << 0 << "";
        }
    }
    void offsetFromTheBus()
    {
        QFETCH(QString, which);
        QFETCH(QString, code);
        QFETCH(int, stored);
        QFETCH(QString, text);
        Page p;
        const int id = which == QLatin1String("zone") ? p.ids.zone : p.ids.zone4;
        const QString where = which == QLatin1String("zone") ? QStringLiteral("5") : QStringLiteral("7");
        ThermoregulationDevice *zone = p.device(id);
        // First a known offset, so that a number the table lacks cannot keep it.
        p.gw1()->inject(QStringLiteral("*#4*%1*13*2##").arg(where));
        QVERIFY(zone->m_isStatusKnown);
        QCOMPARE(iconOf(*p.page, id).valueFormat(), QStringLiteral("%1\u00b0C +2"));
        // Replaces the offset 2 from the previous frame. Code 12 then gives a stored 12 and the
        // text " -2"; code 14 gives a stored 0 and no text, which proves that the old +2 is gone
        // as well.
        p.gw1()->inject(QStringLiteral("*#4*%1*13*%2##").arg(where, code));
        QCOMPARE(int(zone->m_offset), stored);
        QCOMPARE(p.page->getValueFormat(zone), QStringLiteral("%1\u00b0C") + text);
        // The icon has to carry the new format already: the frame itself must update the wheel,
        // without a further call by the test.
        QCOMPARE(iconOf(*p.page, id).valueFormat(), QStringLiteral("%1\u00b0C") + text);
    }

    // Fan coil, mode, speed and swing from the bus: a number outside the value's table
    // reads as automatic or off, and the first-level buttons show that value.
    void valuesOutsideTheirTables_data()
    {
        QTest::addColumn<QString>("frame");
        QTest::addColumn<QList<int>>("stored"); // fan coil of zone 5; mode, speed, swing of the AC
        // A row lists all four values, also those its frame does not touch, which stay 0. The
        // highest numbers that are still accepted are 3 for the fan coil, 5 for the mode, 4 for
        // the speed and 1 for the swing.
        QTest::newRow("fan coil 2") << "*#4*5*11*2##" << QList<int>{2, 0, 0, 0};
        QTest::newRow("fan coil past the last") << "*#4*5*11*4##" << QList<int>{0, 0, 0, 0};
        QTest::newRow("fan coil 16") << "*#4*5*11*16##" << QList<int>{0, 0, 0, 0};
        QTest::newRow("fan coil INT_MAX") << "*#4*5*11*2147483647##" << QList<int>{0, 0, 0, 0};
        QTest::newRow("air conditioner valid") << "*#4*3#12#5*22*2*0230*4*1##" << QList<int>{0, 2, 4, 1};
        QTest::newRow("mode past the last") << "*#4*3#12#5*22*6*0230*4*1##" << QList<int>{0, 0, 4, 1};
        QTest::newRow("mode 8") << "*#4*3#12#5*22*8*0230*4*1##" << QList<int>{0, 0, 4, 1};
        QTest::newRow("mode INT_MAX") << "*#4*3#12#5*22*2147483647*0230*4*1##" << QList<int>{0, 0, 4, 1};
        QTest::newRow("speed past the last") << "*#4*3#12#5*22*2*0230*5*1##" << QList<int>{0, 2, 0, 1};
        QTest::newRow("speed 8") << "*#4*3#12#5*22*2*0230*8*1##" << QList<int>{0, 2, 0, 1};
        QTest::newRow("speed INT_MAX") << "*#4*3#12#5*22*2*0230*2147483647*1##" << QList<int>{0, 2, 0, 1};
        QTest::newRow("swing past the last") << "*#4*3#12#5*22*2*0230*4*2##" << QList<int>{0, 2, 4, 0};
        QTest::newRow("swing INT_MAX") << "*#4*3#12#5*22*2*0230*4*2147483647##" << QList<int>{0, 2, 4, 0};
        // The three values are judged one by one: here all of them fall back to 0, while the rows
        // above lose only the one that is out of range and keep its neighbours.
        QTest::newRow("all outside") << "*#4*3#12#5*22*9*0230*9*9##" << QList<int>{0, 0, 0, 0};
    }
    void valuesOutsideTheirTables()
    {
        QFETCH(QString, frame);
        QFETCH(QList<int>, stored);
        Page p;
        ThermoregulationDevice *zone = p.device(p.ids.zone);
        ThermoregulationDevice *ac = p.device(p.ids.advanced);
        p.gw1()->inject(frame);
        // The order matches the column in the data slot: fan coil first, then mode, speed and
        // swing.
        const QList<int> got{int(zone->m_fancoil), int(ac->m_airConditionerMode), int(ac->m_airConditionerSpeed),
                             int(ac->m_airConditionerSwing)};
        QCOMPARE(got, stored);
        // What the first-level buttons show: the zone's status and fan coil, the air
        // conditioner's mode, speed and swing.
        const QList<TC::ButtonData> zoneButtons = TC::getDeviceButtons(zone);
        QCOMPARE(zoneButtons.size(), 2);
        // The first-level button shows the current choice as its picture, so it has to share its
        // renderer with the icon function called for the stored number.
        QVERIFY(zoneButtons.at(1).m_icon.renderer().baseRenderer() ==
                TC::getIconForFanSetup(stored.at(0)).renderer().baseRenderer());
        const QList<TC::ButtonData> acButtons = TC::getDeviceButtons(ac);
        QCOMPARE(acButtons.size(), 3);
        QVERIFY(acButtons.at(0).m_icon.renderer().baseRenderer() ==
                TC::getIconForMode(stored.at(1)).renderer().baseRenderer());
        QVERIFY(acButtons.at(1).m_icon.renderer().baseRenderer() ==
                TC::getIconForSpeed(stored.at(2)).renderer().baseRenderer());
        QVERIFY(acButtons.at(2).m_icon.renderer().baseRenderer() ==
                TC::getIconForSwing(stored.at(3)).renderer().baseRenderer());
        // A command built from the device's values carries only codes of the tables.
        ac->m_isStatusKnown = true;
        // Opens the air conditioner's first row, which needs the known flag set just above; the
        // fan coil rows never sent this device a frame.
        QVERIFY(p.clickIcon(p.ids.advanced));
        QVERIFY(click(p.page->command1Control(), TC::SWING_BUTTON_ID));
        // Opening the rows is not what is being measured, so anything sent up to here is dropped.
        takeFrames(p.gw1());
        QVERIFY(click(p.page->command2Control(), TC::SWING_ON_BUTTON_ID));
        // A command carries the complete state, unless the mode is off, when only the mode goes
        // out. For "speed past the last" the stored values are mode 2 and speed 0, which gives
        // "2*230*0*1"; for "mode 8" the mode is 0 and the other fields stay empty, even though
        // swing was chosen.
        const QString expected = stored.at(1) == 0
                ? QStringLiteral("*#4*3#12#5*#22*0***##")
                : QStringLiteral("*#4*3#12#5*#22*%1*230*%2*1##").arg(stored.at(1)).arg(stored.at(2));
        QCOMPARE(takeFrames(p.gw1()), QStringList{expected});
    }

    // The step becomes a number of decimals: 0.5 needs one and 1.0 needs none. A step of 0 says
    // nothing about decimals, and a probe has no set-point, so both give the unspecified value.
    void valuePrecisionIsDecimals_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<double>("step");
        QTest::addColumn<double>("precision");
        QTest::newRow("half degree") << int(DeviceTypeZone99) << 0.5 << 1.0;
        QTest::newRow("whole degree") << int(DeviceTypeAirConditionerAdvanced) << 1.0 << 0.0;
        QTest::newRow("no step") << int(DeviceTypeZone99) << 0.0 << ThermoregulationDevice::PRECISION_UNSPECIFIED;
        QTest::newRow("probe") << int(DeviceTypeProbe) << 0.5 << ThermoregulationDevice::PRECISION_UNSPECIFIED;
    }
    void valuePrecisionIsDecimals()
    {
        QFETCH(int, type);
        QFETCH(double, step);
        QFETCH(double, precision);
        ThermoregulationDeviceProperties properties(1, DeviceType(type), zoneAddress(5), QStringLiteral("z"));
        properties.m_step = step;
        // Built directly from a record, without page or driver: the precision depends on nothing
        // but the device's own properties.
        const ThermoregulationDevice device(properties, 1);
        QCOMPARE(device.valuePrecision(), precision);
    }

    // The value arrives in the user's unit, is turned into Celsius and then put on the step. 68 F
    // is (68 - 32) / 1.8 = 20.0; 21.3 C lies at 42.6 steps of 0.5, so it becomes 43 steps or 21.5;
    // 21.4 on a step of 1 becomes 21.
    void sliderSetpointRounding_data()
    {
        QTest::addColumn<bool>("fahrenheit");
        QTest::addColumn<double>("step");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("frame");
        QTest::addColumn<double>("stored");
        QTest::newRow("Fahrenheit 68") << true << 0.5 << 68.0 << "*#4*#5*#14*0200*3##" << 20.0;
        QTest::newRow("Fahrenheit 70.7") << true << 0.5 << 70.7 << "*#4*#5*#14*0215*3##" << 21.5;
        QTest::newRow("Celsius 21.5") << false << 0.5 << 21.5 << "*#4*#5*#14*0215*3##" << 21.5;
        QTest::newRow("Celsius 21.3, step 0.5") << false << 0.5 << 21.3 << "*#4*#5*#14*0215*3##" << 21.5;
        QTest::newRow("Celsius 21.4, step 1") << false << 1.0 << 21.4 << "*#4*#5*#14*0210*3##" << 21.0;
        // A step of zero leaves the value as it is: no division by zero.
        QTest::newRow("step 0") << false << 0.0 << 21.5 << "*#4*#5*#14*0215*3##" << 21.5;
    }
    void sliderSetpointRounding()
    {
        QFETCH(bool, fahrenheit);
        QFETCH(double, step);
        QFETCH(double, value);
        QFETCH(QString, frame);
        QFETCH(double, stored);
        Ids ids;
        auto config = project(ids);
        // The step has to be changed on the record before the page loads it. The Page fixture
        // loads in its constructor, which is why this test sets up its own rig.
        static_cast<ThermoregulationDeviceProperties *>(config->getDeviceById(ids.zone))->m_step = step;
        PageRig::Rig rig;
        // Comes after the rig is constructed, because the rig resets the settings and would undo
        // the unit.
        setFahrenheit(fahrenheit);
        TC page(rig.window());
        rig.attach(&page);
        page.loadDevices(config.get());
        rig.driver(1)->clearSent();
        page.setDeviceTemperature(ids.zone, value);
        // A zone set-point takes two frames in this order: first the unlock of the zone, then the
        // temperature in tenths, padded to four digits.
        QCOMPARE(takeFrames(rig.driver(1)), (QStringList{"*4*40*5##", frame}));
        auto *zone = dynamic_cast<ThermoregulationDevice *>(page.getDeviceById(ids.zone));
        // Checked separately because dividing by a step of 0 would leave an infinite or undefined
        // number on the device.
        QVERIFY(std::isfinite(zone->m_setpointTemperature));
        QCOMPARE(zone->m_setpointTemperature, stored);
        // The page lives on the stack and is destroyed before the rig, so the rig must let go of
        // it first.
        rig.detach(&page);
    }

    // 77 F is 25.0 C and goes out as 250, with mode, speed and swing repeated from the device.
    // Unlike the zone frames, this one has no leading zero.
    void advancedSetpointFromSlider()
    {
        Page p(true);
        ThermoregulationDevice *ac = p.device(p.ids.advanced);
        ac->setAirConditionerMode(1);
        ac->setAirConditionerSpeed(3);
        ac->setAirConditionerSwing(1);
        ac->setSetpointTemperature(18.0);
        p.page->setDeviceTemperature(p.ids.advanced, 77.0);
        QCOMPARE(takeFrames(p.gw1()), QStringList{"*#4*3#12#5*#22*1*250*3*1##"});
        // Sending does not change the stored set-point of an air conditioner; it still holds 18.0
        // here. A 99-zone zone, by contrast, takes over the new value at once, as
        // sliderSetpointRounding shows.
        QCOMPARE(ac->m_setpointTemperature, 18.0);
        // A device without a set-point and an id that belongs to no device are both passed over
        // without sending a frame.
        p.page->setDeviceTemperature(p.ids.probe, 20.0);
        p.page->setDeviceTemperature(424242, 20.0);
        QVERIFY(p.gw1()->frames().isEmpty());
    }

    // The status choices need the unlock frame ahead of them, while the fan choices go out as a
    // single frame. Both kinds write the zone in the "#" form somewhere, so mixing up the two
    // patterns shows in the comparison.
    void zone99Commands_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QStringList>("frames");
        QTest::newRow("protect") << "STATUS" << "STATUS_PROTECT" << QStringList{"*4*40*5##", "*4*302*#5##"};
        QTest::newRow("off") << "STATUS" << "STATUS_OFF" << QStringList{"*4*40*5##", "*4*303*#5##"};
        QTest::newRow("manual") << "STATUS" << "STATUS_MANUAL" << QStringList{"*4*40*5##", "*#4*#5*#14*0215*3##"};
        QTest::newRow("auto") << "STATUS" << "STATUS_AUTO" << QStringList{"*4*40*5##", "*4*311*#5##"};
        QTest::newRow("fan low") << "FAN" << "FAN_LOW" << QStringList{"*#4*5*#11*1##"};
        QTest::newRow("fan medium") << "FAN" << "FAN_MEDIUM" << QStringList{"*#4*5*#11*2##"};
        QTest::newRow("fan high") << "FAN" << "FAN_HIGH" << QStringList{"*#4*5*#11*3##"};
        QTest::newRow("fan auto") << "FAN" << "FAN_AUTO" << QStringList{"*#4*5*#11*0##"};
    }
    void zone99Commands()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QStringList, frames);
        // The manual set-point is the stored Celsius one, also with the Fahrenheit unit.
        Page p(true);
        // The set-point 21.5 and the measured 20.0 differ on purpose: the manual command must send
        // the first one, and a mix-up would show as 0200.
        p.gw1()->inject("*#4*5*14*0215*3##");
        p.gw1()->inject("*#4*5*0*0200##");
        QVERIFY(p.device(p.ids.zone)->m_isStatusKnown);
        QVERIFY(p.clickIcon(p.ids.zone));
        QCOMPARE(p.page->selectedDeviceId(), p.ids.zone);
        QCOMPARE(buttonIds(p.page->command1Control()), (QStringList{"STATUS", "FAN"}));
        QVERIFY(click(p.page->command1Control(), first));
        // The open second row is remembered by the id of the button that opened it; the click on
        // the second row is understood through that id.
        QCOMPARE(p.page->expandedItemId(), first);
        QVERIFY(click(p.page->command2Control(), second));
        QCOMPARE(takeFrames(p.gw1()), frames);
        // None of the commands may change the stored set-point; for the manual one this also shows
        // that no Fahrenheit conversion was applied on the way out.
        QCOMPARE(p.device(p.ids.zone)->m_setpointTemperature, 21.5);
    }

    void manualSetpointRounding_data()
    {
        QTest::addColumn<double>("step");
        QTest::addColumn<double>("setpoint");
        QTest::addColumn<QString>("frame");
        // The stored set-point goes out on the device's step; the precision (decimals
        // shown) never rounds it.
        QTest::newRow("on the step") << 0.5 << 21.5 << "*#4*#5*#14*0215*3##";
        // 21.3 is 42.6 steps of 0.5 and goes to 43 steps, 21.5. On whole degrees the half goes up,
        // from 21.5 to 22.0. With a step of 0 the value is sent unrounded, and a step of -0.5
        // gives the same result as 0.5.
        QTest::newRow("off the step") << 0.5 << 21.3 << "*#4*#5*#14*0215*3##";
        QTest::newRow("whole degrees") << 1.0 << 21.5 << "*#4*#5*#14*0220*3##";
        QTest::newRow("no step") << 0.0 << 21.3 << "*#4*#5*#14*0213*3##";
        QTest::newRow("negative step") << -0.5 << 21.5 << "*#4*#5*#14*0215*3##";
    }
    void manualSetpointRounding()
    {
        QFETCH(double, step);
        QFETCH(double, setpoint);
        QFETCH(QString, frame);
        Ids ids;
        auto config = project(ids);
        static_cast<ThermoregulationDeviceProperties *>(config->getDeviceById(ids.zone))->m_step = step;
        PageRig::Rig rig;
        // The unit is set to Fahrenheit although the set-point is in Celsius, so a conversion
        // applied by mistake would change the frame.
        setFahrenheit(true);
        TC page(rig.window());
        rig.attach(&page);
        page.loadDevices(config.get());
        rig.driver(1)->clearSent();
        auto *zone = dynamic_cast<ThermoregulationDevice *>(page.getDeviceById(ids.zone));
        zone->setSetpointTemperature(setpoint);
        // Calls the handler for the second row directly, with no icon clicked and no row opened;
        // it needs only the button id and the device.
        page.handleZone99Command2Button(TC::STATUS_MANUAL_BUTTON_ID, zone);
        QCOMPARE(takeFrames(rig.driver(1)), (QStringList{"*4*40*5##", frame}));
        QVERIFY(std::isfinite(zone->m_setpointTemperature));
        rig.detach(&page);
    }

    void secondLevelLists()
    {
        Page p;
        ThermoregulationDevice *zone = p.device(p.ids.zone);
        // Status 2 is the manual one, third in the row. Together with the lock it decides all four
        // states; the fan row is only checked for its length.
        zone->setZoneStatus(2);
        zone->setIsLocked(true);
        const QList<TC::ButtonData> status = TC::getZone99SecondLevelButtons(TC::STATUS_BUTTON_ID, zone);
        QList<int> got;
        for (const TC::ButtonData &b : status)
            got.append(b.m_icon.state());
        // A locked zone: the current status selected, the other three disabled.
        QCOMPARE(got, (QList<int>{4, 4, 3, 4}));
        QCOMPARE(TC::getFanButtons(zone).size(), 4);
        ThermoregulationDevice *ac = p.device(p.ids.advanced);
        QStringList speeds;
        for (const TC::ButtonData &b : TC::getSpeedButtons(ac))
            speeds.append(b.m_buttonId);
        // The row follows the speeds listed in the project record: 0, 1, 3 and 4 are there and 2
        // is not, so medium is missing.
        QCOMPARE(speeds, (QStringList{"FAN_AUTO", "FAN_LOW", "FAN_HIGH", "FAN_SILENT"}));
        QStringList modes;
        for (const TC::ButtonData &b : TC::getModeButtons(ac))
            modes.append(b.m_buttonId);
        QCOMPARE(modes, (QStringList{"MODE_OFF", "MODE_HEATING", "MODE_COOLING", "MODE_FAN", "MODE_AUTO"}));
        QStringList first;
        for (const TC::ButtonData &b : TC::getDeviceButtons(ac))
            first.append(b.m_buttonId);
        QCOMPARE(first, (QStringList{"MODE", "FAN", "SWING"}));
        // Devices with nothing to choose give an empty list, and the page uses that to open
        // nothing: a 4-zone zone without fan coil, and a probe.
        QVERIFY(TC::getDeviceButtons(p.device(p.ids.zone4Plain)).isEmpty());
        QVERIFY(TC::getDeviceButtons(p.device(p.ids.probe)).isEmpty());
    }

    // The choices of one row are told apart by their pictures.
    void choicesLookDifferent_data()
    {
        QTest::addColumn<QList<NavigationIcon>>("icons");
        // The order is that of the buttons in the row, low, medium, high, auto, so the numbers in
        // a failure message point at neighbours as the user sees them.
        QTest::newRow("fan coil speeds") << QList<NavigationIcon>{TC::getIconForFanSetup(1), TC::getIconForFanSetup(2),
                                                                  TC::getIconForFanSetup(3), TC::getIconForFanSetup(0)};
        QTest::newRow("air conditioner speeds")
                << QList<NavigationIcon>{TC::getIconForSpeed(0), TC::getIconForSpeed(1), TC::getIconForSpeed(2),
                                         TC::getIconForSpeed(3), TC::getIconForSpeed(4)};
        QTest::newRow("modes") << QList<NavigationIcon>{TC::getIconForMode(0), TC::getIconForMode(1),
                                                        TC::getIconForMode(2), TC::getIconForMode(3),
                                                        TC::getIconForMode(4), TC::getIconForMode(5)};
        QTest::newRow("zone status") << QList<NavigationIcon>{TC::getIconForStatus(1), TC::getIconForStatus(0),
                                                              TC::getIconForStatus(2), TC::getIconForStatus(3)};
        QTest::newRow("swing") << QList<NavigationIcon>{TC::getIconForSwing(0), TC::getIconForSwing(1)};
    }

    void choicesLookDifferent()
    {
        QFETCH(QList<NavigationIcon>, icons);
        QList<QImage> pictures;
        for (const NavigationIcon &icon : icons) {
            // An invalid renderer would leave only the plain plate, and its comparison with the
            // others would say nothing about the picture.
            QVERIFY(icon.renderer().isValid());
            pictures.append(buttonPicture(icon));
        }
        // Starting j after i visits each pair once and never compares a picture with itself: five
        // speeds make ten pairs.
        for (int i = 0; i < pictures.size(); ++i) {
            for (int j = i + 1; j < pictures.size(); ++j) {
                // A picture has 31 * 31 = 961 pixels, so the limit of 0.12 asks for at least 116
                // pixels that differ clearly.
                const double share = differingShare(pictures.at(i), pictures.at(j));
                // Pictures of different commands differ at least as much as this
                // (one bar of the speed pictures more than the next lower speed).
                QVERIFY2(share >= 0.12, qPrintable(QStringLiteral("choices %1 and %2 differ in %3 of the pixels")
                                                          .arg(i).arg(j).arg(share)));
            }
        }
    }

    // Resting on a button of either row shows the button's command, not the device whose
    // icon lies under it.
    void buttonsNameTheirCommand()
    {
        Page p;
        p.know(p.ids.zone);
        p.rig.window()->show();
        QVERIFY(QTest::qWaitForWindowExposed(p.rig.window()));
        QVERIFY(p.clickIcon(p.ids.zone));
        QVERIFY(click(p.page->command1Control(), TC::FAN_BUTTON_ID));
        QCOMPARE(buttonIds(p.page->command2Control()), (QStringList{"FAN_LOW", "FAN_MEDIUM", "FAN_HIGH", "FAN_AUTO"}));
        QQuickItem *root = p.rig.window()->view()->quickWindow()->contentItem();
        Kelvora::Gadgets::NavigationControl *wheel = p.rig.wheel();
        // Counts the buttons really visited: two in the first row and four in the second. Without
        // the final check, two empty rows would pass unnoticed.
        int named = 0;
        for (CommandControl *control : {p.page->command1Control(), p.page->command2Control()}) {
            for (int i = 0; i < control->buttonCount(); ++i) {
                const QString id = control->activeButtons().at(i).m_buttonId;
                // A button's centre is given in the wheel's coordinates, while the tooltip lookup
                // expects those of the scene.
                const QPointF scenePoint = wheel->mapToScene(control->getButtonCenter(i));
                QCOMPARE(Kelvora::Gadgets::SvgControl::toolTipInScene(root, scenePoint), CommandControl::commandName(id));
                ++named;
            }
        }
        QCOMPARE(named, 6);
    }

    // A 4-zone zone has no status to choose, so its fan speeds sit directly in the first row, and
    // the click there sends the command without a second level.
    void zone4FanSpeed()
    {
        Page p;
        p.know(p.ids.zone4);
        QVERIFY(p.clickIcon(p.ids.zone4));
        QCOMPARE(buttonIds(p.page->command1Control()),
                 (QStringList{"FAN_LOW", "FAN_MEDIUM", "FAN_HIGH", "FAN_AUTO"}));
        QVERIFY(click(p.page->command1Control(), TC::FAN_HIGH_BUTTON_ID));
        QCOMPARE(takeFrames(p.gw1()), QStringList{"*#4*7*#11*3##"});
        // A zone without fan coil, and a device without status, open nothing.
        p.know(p.ids.zone4Plain);
        // The click counts as taken even though nothing opens. A selected id of 0 means no device
        // is open, for a known zone without buttons as well as for one without status.
        QVERIFY(p.clickIcon(p.ids.zone4Plain));
        QCOMPARE(p.page->selectedDeviceId(), 0);
        QVERIFY(p.clickIcon(p.ids.zonePlain));
        QCOMPARE(p.page->selectedDeviceId(), 0);
    }

    void secondClickCloses()
    {
        Page p;
        p.know(p.ids.zone);
        QVERIFY(p.clickIcon(p.ids.zone));
        // The wheel's pointer to a row is null while that row is closed, so these two pointers are
        // used to tell what is open.
        QVERIFY(p.rig.wheel()->m_commandControl1);
        QVERIFY(click(p.page->command1Control(), TC::STATUS_BUTTON_ID));
        QVERIFY(p.rig.wheel()->m_commandControl2);
        // The same button closes the second row and clears the expanded id, but leaves the first
        // row open; the click on the device icon after it closes that one too.
        QVERIFY(click(p.page->command1Control(), TC::STATUS_BUTTON_ID));
        QVERIFY(!p.rig.wheel()->m_commandControl2);
        QVERIFY(p.page->expandedItemId().isEmpty());
        QVERIFY(p.clickIcon(p.ids.zone));
        QVERIFY(!p.rig.wheel()->m_commandControl1);
        QCOMPARE(p.page->selectedDeviceId(), 0);
    }

    void buttonIconsFollowTheDevice()
    {
        Page p;
        p.know(p.ids.zone);
        QVERIFY(p.clickIcon(p.ids.zone));
        QVERIFY(click(p.page->command1Control(), TC::STATUS_BUTTON_ID));
        // After know() the zone still holds status 0, which is the off button, second in the row.
        // The zone is not locked, so the other three stay available.
        QCOMPARE(states(p.page->command2Control()), (QList<int>{0, 3, 0, 0}));
        // The second row remains open while the frames arrive, so its buttons must be updated in
        // place. Together the two frames leave the zone in status 3 with the other choices
        // disabled, the same picture as for a locked zone in secondLevelLists.
        p.gw1()->inject("*4*20*5##");
        p.gw1()->inject("*4*311*5##");
        QCOMPARE(states(p.page->command2Control()), (QList<int>{4, 4, 4, 3}));
    }

    void advancedCommands()
    {
        Page p;
        // An off report makes the device known and resets speed and swing, so the set-point of
        // 23.0 is written only after it.
        p.gw1()->inject("*#4*3#12#5*22*0##");
        ThermoregulationDevice *ac = p.device(p.ids.advanced);
        QVERIFY(ac->m_isStatusKnown);
        ac->setSetpointTemperature(23.0);
        QVERIFY(p.clickIcon(p.ids.advanced));
        QVERIFY(click(p.page->command1Control(), TC::FAN_BUTTON_ID));
        QVERIFY(click(p.page->command2Control(), TC::FAN_HIGH_BUTTON_ID));
        // Off: the speed is kept on the device, only the mode goes out.
        QCOMPARE(takeFrames(p.gw1()), QStringList{"*#4*3#12#5*#22*0***##"});
        QCOMPARE(int(ac->m_airConditionerSpeed), 3);
        QVERIFY(click(p.page->command1Control(), TC::MODE_BUTTON_ID));
        QVERIFY(click(p.page->command2Control(), TC::MODE_COOLING_BUTTON_ID));
        // Switching on sends the full state, and the speed 3 picked while the unit was off goes
        // out with it: mode 2, set-point 230, speed 3, swing 0.
        QCOMPARE(takeFrames(p.gw1()), QStringList{"*#4*3#12#5*#22*2*230*3*0##"});
        // The mode row is still open after the choice before, so no further click on the first row
        // is needed. Off sends the mode alone again.
        QVERIFY(click(p.page->command2Control(), TC::MODE_OFF_BUTTON_ID));
        QCOMPARE(takeFrames(p.gw1()), QStringList{"*#4*3#12#5*#22*0***##"});
    }

    // The second row takes its flag from the first one: four or two buttons keep the first row's
    // flag, five turn it over.
    void arrangementFlag_data()
    {
        QTest::addColumn<QString>("buttonId");
        QTest::addColumn<bool>("firstFlag");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("flag");
        QTest::newRow("five modes") << "MODE" << false << 5 << true;
        QTest::newRow("five modes, first flag set") << "MODE" << true << 5 << false;
        QTest::newRow("four speeds") << "FAN" << false << 4 << false;
        QTest::newRow("four speeds, first flag set") << "FAN" << true << 4 << true;
        QTest::newRow("two swings") << "SWING" << false << 2 << false;
    }
    void arrangementFlag()
    {
        QFETCH(QString, buttonId);
        QFETCH(bool, firstFlag);
        QFETCH(int, count);
        QFETCH(bool, flag);
        Page p;
        p.gw1()->inject("*#4*3#12#5*22*1*0230*1*0##");
        QVERIFY(p.clickIcon(p.ids.advanced));
        CommandControl *first = p.page->command1Control();
        // Set before the click, because the second row works out its own flag from this one when
        // it is opened.
        first->m_arrangementFlag = firstFlag;
        QVERIFY(click(first, buttonId));
        QCOMPARE(p.page->command2Control()->buttonCount(), count);
        QCOMPARE(p.page->command2Control()->m_arrangementFlag, flag);
    }

    // Follows a favorite window through the same levels as the wheel: a click on its icon opens
    // the first row, a click there opens the second, and the choice sends the zone's frames. Two
    // favorites of one zone show what is kept per device and not per window.
    void favoriteCommandArea()
    {
        Page p;
        p.know(p.ids.zone);
        p.page->addFavorite(p.ids.zone, 0);
        p.page->addFavorite(p.ids.zone, 0);
        QCOMPARE(p.page->favorites().size(), 2);
        DeviceControl::FavoriteWindow *window = p.page->favorites().at(0);
        Gadgets::FavoriteControl *control = window->m_favoriteControl;
        QVERIFY(control->isSliderVisible());
        p.page->handleFavoriteElementClick(window, control->m_iconElement);
        QCOMPARE(buttonIds(control->commandControl1()), (QStringList{"STATUS", "FAN"}));
        Gadgets::SvgElement *status = control->commandControl1()->buttonAt(0);
        QVERIFY(status);
        p.page->handleFavoriteElementClick(window, status);
        // The open second level is stored under the device's id and holds the id of the button
        // that opened it, so a lookup needs no window.
        QCOMPARE(p.page->favoriteExpandedButtons().value(p.ids.zone), TC::STATUS_BUTTON_ID);
        QCOMPARE(buttonIds(control->commandControl2()),
                 (QStringList{"STATUS_PROTECT", "STATUS_OFF", "STATUS_MANUAL", "STATUS_AUTO"}));
        // Four buttons: flag true on a favorite.
        QVERIFY(control->commandControl2()->m_arrangementFlag);
        Gadgets::SvgElement *protect = control->commandControl2()->buttonAt(0);
        p.page->handleFavoriteElementClick(window, protect);
        QCOMPARE(takeFrames(p.gw1()), (QStringList{"*4*40*5##", "*4*302*#5##"}));
        // The bus's answer selects the new status in the favorite too.
        p.gw1()->inject("*4*20*5##");
        p.gw1()->inject("*4*302*5##");
        QCOMPARE(states(control->commandControl2()), (QList<int>{3, 4, 4, 4}));
        // The second window of the device shares the open second level.
        DeviceControl::FavoriteWindow *other = p.page->favorites().at(1);
        p.page->handleFavoriteElementClick(other, other->m_favoriteControl->m_iconElement);
        // The first window already has STATUS open for this zone, so the same button in the second
        // window counts as a second click and closes the level for the device.
        p.page->handleFavoriteElementClick(other, other->m_favoriteControl->commandControl1()->buttonAt(0));
        QVERIFY(!p.page->favoriteExpandedButtons().contains(p.ids.zone));
    }

    // Uses a driver that answers by itself instead of the recording one, so the page gets values
    // without any injected frame. The rig supplies only the window and the wheel; the driver is
    // connected by hand.
    void noServerMode()
    {
        PageRig::Rig rig;
        Ids ids;
        auto config = project(ids);
        TC page(rig.window());
        DeviceControl::PseudoDriver pseudo(nullptr);
        pseudo.registerListener(static_cast<QuorinDriver::QuorinListener *>(&page));
        // The page finds its driver by gateway id. Only gateway 1 has one here, and the checks
        // look only at a zone on it. Drivers are set before initialize() and before the devices
        // are loaded.
        page.setDrivers({{ids.small.gateway1, &pseudo}});
        page.initialize();
        page.loadDevices(config.get());
        // Starts on page 0 and enters through the page's own home icon, as a user would, so the
        // zone icons checked below are those of an opened page.
        rig.showPage(0);
        NavigationIcon home;
        home.m_id = BaseController::TERMO_PAGE_ID;
        QVERIFY(page.offerNavigationIconClicked(home, 0, false));
        page.updateStatus(ids.small.gateway1);
        auto *zone = dynamic_cast<ThermoregulationDevice *>(page.getDeviceById(ids.zone));
        QVERIFY(zone->m_isStatusKnown);
        QVERIFY(!iconOf(page, ids.zone).text().isEmpty());
        QCOMPARE(iconOf(page, ids.zone).state(), int(NavigationIcon::StateNormal));
        // 19.5 lies on the zone's half-degree step and is kept unchanged. Setting a temperature
        // also puts the zone into status 2, the manual one.
        page.setDeviceTemperature(ids.zone, 19.5);
        QCOMPARE(zone->m_setpointTemperature, 19.5);
        QCOMPARE(int(zone->m_zoneStatus), 2);
        // The driver must not keep a pointer to a page on the stack, so the listener is removed
        // while both objects still exist.
        pseudo.unregisterListener(static_cast<QuorinDriver::QuorinListener *>(&page));
    }

    // A basic air conditioner has no state to set, only stored commands. Its icon swaps the wheel
    // for a page of command icons with a back button, and a command icon opens a START button that
    // sends it.
    void basicAirConditioner()
    {
        Page p;
        ThermoregulationDevice *ac = p.device(p.ids.basic);
        const QList<int> commands = ac->orderedCommands();
        QCOMPARE(commands.size(), 2);
        // Without an open command page the back button is left for others to handle.
        QVERIFY(!p.page->handleBackButtonClicked());
        QVERIFY(p.clickIcon(p.ids.basic));
        QCOMPARE(p.page->selectedDeviceId(), p.ids.basic);
        QVERIFY(p.rig.wheel()->showBackButton());
        QCOMPARE(p.page->commandIcons().size(), 2);
        QCOMPARE(p.page->commandIcons().at(1).text(), QStringLiteral("Heat 21"));
        const NavigationIcon heat = p.page->commandIcons().at(1);
        QVERIFY(p.page->offerNavigationIconClicked(heat, 1, false));
        // On the command page the expanded id is the command's number written as text, not a
        // button name as on the other devices.
        QCOMPARE(p.page->expandedItemId(), QString::number(heat.m_id));
        QCOMPARE(buttonIds(p.page->command1Control()), QStringList{"START"});
        QVERIFY(click(p.page->command1Control(), TC::START_BUTTON_ID));
        // 9 is the address of "Heat 21", and 41 comes from the device's address parts 4 and 1.
        QCOMPARE(takeFrames(p.gw1()), QStringList{"*0*9*41##"});
        // The same command icon again closes its START control.
        QVERIFY(p.page->offerNavigationIconClicked(heat, 1, false));
        QVERIFY(p.page->expandedItemId().isEmpty());
        QVERIFY(!p.rig.wheel()->m_commandControl1);
        // Only commands become favorites.
        QVERIFY(!p.page->canAddFavoriteFor(p.ids.basic, 0));
        QVERIFY(p.page->canAddFavoriteFor(p.ids.basic, heat.m_id));
        QVERIFY(!p.page->canAddFavoriteFor(p.ids.basic, 999999));
        // A command's id is enough to find its device. A number that is no command, such as 7
        // further down, comes back unchanged as the device id, with 0 as the sub-id.
        QCOMPARE(p.page->getDeviceIdFromUniquieId(heat.m_id), p.ids.basic);
        QCOMPARE(p.page->getSubDeviceIdFromUniquieId(heat.m_id), heat.m_id);
        QVERIFY(p.page->handleBackButtonClicked());
        QCOMPARE(p.page->selectedDeviceId(), 0);
        QVERIFY(!p.rig.wheel()->showBackButton());
        QCOMPARE(p.page->getDeviceIdFromUniquieId(7), 7);
        QCOMPARE(p.page->getSubDeviceIdFromUniquieId(7), 0);
    }

    void offCommandNamedOff_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("name");
        QTest::newRow("English") << "en" << "OFF";
        QTest::newRow("German") << "de" << "AUS";
        QTest::newRow("French") << "fr" << "ARRÊT";
        QTest::newRow("Italian") << "it" << "SPENTO";
        QTest::newRow("Arabic") << "ar" << "إيقاف";
    }

    // The OFF command that the configurator shows on a basic air conditioner has no
    // description: it reads as OFF in the user's language, on its command icon, its
    // label on the wheel, a favorite's icon and name; a name of the user's replaces it
    // until it is cleared.
    void offCommandNamedOff()
    {
        QFETCH(QString, language);
        QFETCH(QString, name);
        QTranslator translator;
        // The translation must load for the languages other than English, where the text in the
        // code already is the expected name; there a failed load is accepted.
        QVERIFY(translator.load(QStringLiteral(":/translations/KelvoraDevices_%1.qm").arg(language))
                || language == QLatin1String("en"));
        QCoreApplication::installTranslator(&translator);
        // QVERIFY and QCOMPARE leave the function at the first failure, so removal is tied to
        // leaving the scope. The guard is declared after the translator and before the page: the
        // page goes first, then the translator is removed, then it is destroyed.
        const auto removeTranslator = qScopeGuard([&]() { QCoreApplication::removeTranslator(&translator); });
        Page p(false, true);
        ThermoregulationDevice *ac = p.device(p.ids.basic);
        // The off command has an id of its own like the other commands, and it is the last one in
        // the order, which puts its icon at index 2.
        const int off = p.ids.basicRecord->m_offCommand.id();
        QVERIFY(off > 0);
        QCOMPARE(ac->orderedCommands().size(), 3);
        QCOMPARE(ac->orderedCommands().last(), off);
        QVERIFY(p.clickIcon(p.ids.basic));
        QCOMPARE(p.page->commandIcons().size(), 3);
        const NavigationIcon icon = p.page->commandIcons().at(2);
        QCOMPARE(icon.m_id, off);
        QCOMPARE(icon.text(), name);
        // The wheel draws that name as the command's label.
        const Kelvora::Gadgets::NavigationControl *wheel = p.rig.wheel();
        // Icons and wheel segments are numbered separately, so the icon's index has to be
        // translated before its label can be read.
        const int segment = wheel->getSegmentIndexByIcon(2);
        QVERIFY(segment >= 0);
        // A label may be drawn on several lines; joined with spaces they have to give the full
        // name.
        QCOMPARE(wheel->labels()->drawnLines(segment).join(QLatin1Char(' ')), name);
        QCOMPARE(p.page->getIconForSubDevice(p.ids.basic, off).text(), name);
        QCOMPARE(ac->nameForSubDevice(off), name);
        QVERIFY(p.page->canAddFavoriteFor(p.ids.basic, off));
        // The user's own name for it, kept in the settings; cleared, OFF again.
        bool accepted = false;
        p.page->handleTextChanged(p.ids.basic, off, QStringLiteral("Stop"), accepted);
        QVERIFY(accepted);
        QCOMPARE(ac->getCommandText(off), QStringLiteral("Stop"));
        QVERIFY(ac->isCustomCommandText(off));
        p.page->handleTextChanged(p.ids.basic, off, QString(), accepted);
        QCOMPARE(ac->getCommandText(off), name);
        QVERIFY(!ac->isCustomCommandText(off));
        UserDeviceSettings settings;
        // Only names given by the user are written to the settings. The built-in name is not
        // saved, so it can still follow a later change of language.
        p.page->fillSettingsForDevice(settings, p.page->controlledPageId(), ac);
        QVERIFY(settings.itemName(p.ids.basic, off).isEmpty());
    }

    // One command is renamed and the order is swapped, the settings are written, and a second page
    // reads them. The command without a custom name must not appear in the settings and still show
    // its project name after loading.
    void basicCommandsOrderAndNamesRoundTrip()
    {
        Page p;
        ThermoregulationDevice *ac = p.device(p.ids.basic);
        const QList<int> commands = ac->orderedCommands();
        bool accepted = false;
        p.page->handleTextChanged(p.ids.basic, commands.at(0), QStringLiteral("Cool down"), accepted);
        QVERIFY(accepted);
        ac->setCommandsOrder({commands.at(1), commands.at(0)});
        UserDeviceSettings settings;
        p.page->fillSettingsForDevice(settings, p.page->controlledPageId(), ac);
        QCOMPARE(settings.pageItemsOrder(p.page->controlledPageId(), p.ids.basic),
                 (QList<int>{commands.at(1), commands.at(0)}));
        QCOMPARE(settings.itemName(p.ids.basic, commands.at(0)), QStringLiteral("Cool down"));
        QVERIFY(settings.itemName(p.ids.basic, commands.at(1)).isEmpty());

        // A separate page with its own project. The ids taken from the first page are valid here
        // because project() adds the same devices and commands in the same sequence.
        Page q;
        ThermoregulationDevice *fresh = q.device(q.ids.basic);
        q.page->loadSettingsForDevice(settings, q.page->controlledPageId(), fresh);
        QCOMPARE(fresh->orderedCommands(), (QList<int>{commands.at(1), commands.at(0)}));
        QCOMPARE(fresh->getCommandText(commands.at(0)), QStringLiteral("Cool down"));
        QCOMPARE(fresh->getCommandText(commands.at(1)), QStringLiteral("Heat 21"));
    }

    void commandPageReorderNamesAndIcons()
    {
        Page p;
        QVERIFY(p.clickIcon(p.ids.basic));
        QList<NavigationIcon> reversed = p.page->commandIcons();
        std::reverse(reversed.begin(), reversed.end());
        QVERIFY(p.page->handleRequestOriginalIcons());
        // Puts the new order on the wheel as moving the icons would; the page has not taken it
        // over yet and does so only in handleIconsReordered.
        p.rig.wheel()->setIcons(reversed, false);
        const int saves = p.rig.navigation()->m_saves;
        QVERIFY(p.page->handleIconsReordered());
        // Counts relative to the number before, so saves made earlier do not matter: one reorder
        // has to cause exactly one save.
        QCOMPARE(p.rig.navigation()->m_saves, saves + 1);
        const QList<int> order{reversed.at(0).m_id, reversed.at(1).m_id};
        // The new order must reach three places: the device, the page's command icons and the
        // lookup by index.
        QCOMPARE(p.device(p.ids.basic)->orderedCommands(), order);
        QCOMPARE(p.page->commandIcons().at(0).m_id, order.at(0));
        QCOMPARE(p.page->getIconByIndex(0).m_id, order.at(0));
        // A command's new name reaches its icon's tooltip.
        p.page->setDeviceIconName(p.ids.basic, order.at(1), QStringLiteral("Morning"));
        QCOMPARE(p.page->commandIcons().at(1).tooltip(), QStringLiteral("Morning"));
        // The icon of a command favorite, the off command included once shown.
        const NavigationIcon command = p.page->getIconForSubDevice(p.ids.basic, order.at(0));
        QCOMPARE(command.m_id, order.at(0));
        QCOMPARE(command.text(), p.device(p.ids.basic)->getCommandText(order.at(0)));
        // Back to the device icons; a second back is not for this page.
        QVERIFY(p.page->handleBackButtonClicked());
        QVERIFY(!p.page->handleBackButtonClicked());
    }

    // The arrow keys for up and down belong to the labels as long as these can be seen. Labels
    // that are hidden, or visible with an opacity of 0, give the keys back to the page; left is
    // the page's own in any case tested here.
    void upAndDownLeftToTheLabels()
    {
        Page p;
        Gadgets::NavigationLabels *labels = p.rig.wheel()->m_labels;
        QVERIFY(labels);
        labels->setVisible(true);
        labels->setOpacity(1.0);
        QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        QKeyEvent left(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
        QVERIFY(!p.page->isKeyAllowed(&up));
        QVERIFY(!p.page->isKeyAllowed(&down));
        QVERIFY(p.page->isKeyAllowed(&left));
        labels->setOpacity(0.0);
        QVERIFY(p.page->isKeyAllowed(&up));
        labels->setOpacity(1.0);
        labels->setVisible(false);
        QVERIFY(p.page->isKeyAllowed(&down));
    }

    void clicksOnlyForThisPage()
    {
        Page p;
        p.know(p.ids.zone);
        // With another page in front, both ways in must refuse the icon: the offer that looks at
        // the page first and the handler called directly.
        p.rig.showPage(BaseController::LIGHTS_PAGE_ID);
        QVERIFY(!p.clickIcon(p.ids.zone));
        QVERIFY(!p.page->handleNavigationIconClicked(iconOf(*p.page, p.ids.zone), 0, false));
        QCOMPARE(p.page->selectedDeviceId(), 0);
        p.rig.showPage(0);
        NavigationIcon home;
        home.m_id = BaseController::TERMO_PAGE_ID;
        QVERIFY(p.page->offerNavigationIconClicked(home, 0, false));
        QCOMPARE(p.rig.wheel()->m_currentPageId, BaseController::TERMO_PAGE_ID);
    }

    void delayedRefresh()
    {
        Page p;
        // A short delay keeps the test quick; it has to be set before the command whose answer
        // starts the timer.
        p.page->setUpdateStatusDelay(60);
        p.know(p.ids.zone);
        QVERIFY(p.clickIcon(p.ids.zone));
        QVERIFY(click(p.page->command1Control(), TC::STATUS_BUTTON_ID));
        QVERIFY(click(p.page->command2Control(), TC::STATUS_OFF_BUTTON_ID));
        const QStringList sent = takeFrames(p.gw1());
        // The first frame is the unlock and the second the off command. Their positions matter,
        // since the answers below are injected against each of them in turn.
        QCOMPARE(sent.size(), 2);
        // The unlock's acknowledgement starts nothing, nor one on the monitor connection.
        p.gw1()->inject("*#*1##", false, QuorinDriver::Message(sent.at(0)));
        p.gw1()->inject("*#*1##", true, QuorinDriver::Message(sent.at(1)));
        QCOMPARE(p.page->updateTimersCount(), 0);
        // An answer to a status request starts nothing either.
        p.gw1()->inject("*#*1##", false, QuorinDriver::Message(QStringLiteral("*#4*5##")));
        QCOMPARE(p.page->updateTimersCount(), 0);
        // The answer to the real command, on the command connection, is what starts the refresh.
        // The timer is kept per device and kind of update, here the zone status.
        p.gw1()->inject("*#*1##", false, QuorinDriver::Message(sent.at(1)));
        QTimer *timer = p.page->updateTimer(p.ids.zone, TC::UpdateZoneStatus);
        QVERIFY(timer);
        QVERIFY(timer->isActive());
        // The record was emptied before the answers, so this single request can only come from the
        // timer.
        QTRY_COMPARE(p.gw1()->frames(), QStringList{"*#4*5##"});
        QVERIFY(!timer->isActive());
        // A timer that has run out stays in the table, so the count tells how many were created,
        // not how many are running.
        QCOMPARE(p.page->updateTimersCount(), 1);
    }

    void burstGivesOneRefresh()
    {
        Page p;
        // Longer than the injections take, so all four answers arrive before a timer can run out.
        p.page->setUpdateStatusDelay(400);
        const QuorinDriver::Message manual(QStringLiteral("*#4*#5*#14*0215*3##"));
        const QuorinDriver::Message protect(QStringLiteral("*4*302*#5##"));
        for (int i = 0; i < 3; ++i)
            p.gw1()->inject("*#*1##", false, manual);
        // A refusal counts as an answer too.
        p.gw1()->inject("*#*0##", false, protect);
        QCOMPARE(p.page->updateTimersCount(), 2);
        QTimer *manualTimer = p.page->updateTimer(p.ids.zone, TC::UpdateSetpoint);
        QTimer *statusTimer = p.page->updateTimer(p.ids.zone, TC::UpdateZoneStatus);
        QVERIFY(manualTimer && statusTimer);
        QTRY_COMPARE(p.gw1()->frames().size(), 2);
        // Both single-shot timers have run out: nothing more can follow.
        QVERIFY(!manualTimer->isActive());
        QVERIFY(!statusTimer->isActive());
        QStringList frames = p.gw1()->frames();
        // The two timers run side by side and either may finish first, so the frames are sorted
        // before the comparison.
        frames.sort();
        QCOMPARE(frames, (QStringList{"*#4*5##", "*#4*5*14##"}));
    }

    // A pending refresh belongs to the devices of the old configuration. After closing and loading
    // again no timer may be left, even though the same project is loaded.
    void reloadDropsTimers()
    {
        Page p;
        // The frame being answered was never sent here; the page works from the message that comes
        // with the answer.
        p.gw1()->inject("*#*1##", false, QuorinDriver::Message(QStringLiteral("*4*311*#5##")));
        QCOMPARE(p.page->updateTimersCount(), 1);
        p.page->closeConfiguration();
        p.page->loadDevices(p.config.get());
        QCOMPARE(p.page->updateTimersCount(), 0);
        QCOMPARE(p.page->updateStatusDelay(), TC::UPDATE_STATUS_DELAY);
    }

    void screenshots()
    {
        // Pictures for the documentation, taken when a folder is named.
        const QString folder = QString::fromLocal8Bit(qgetenv("SENTREL_SCREENSHOT_DIR"));
        // Without the folder the test counts as skipped and not as failed, so an ordinary run
        // writes no files.
        if (folder.isEmpty())
            QSKIP("SENTREL_SCREENSHOT_DIR is not set");
        Page p;
        // One frame after another gives the zones, the probes and the advanced air conditioner
        // something to show. The basic air conditioner has no frame of its own and is made known
        // separately.
        for (const char *frame : {"*#4*5*0*0215##", "*#4*5*14*0210*3##", "*4*311*5##", "*#4*5*11*2##",
                                  "*#4*6*0*0198##", "*4*303*6##", "*#4*121*0*1032##", "*#4*7*0*0225##",
                                  "*#4*3#12#5*22*2*0240*1*0##", "*#4*500*15*1*0085*0##"})
            p.gw1()->inject(QString::fromLatin1(frame));
        p.know(p.ids.basic);
        p.rig.window()->show();
        QVERIFY(QTest::qWaitForWindowExposed(p.rig.window()));
        QVERIFY(p.clickIcon(p.ids.zone));
        QVERIFY(click(p.page->command1Control(), TC::STATUS_BUTTON_ID));
        // Gives the opened button rows time to be drawn before the window is grabbed.
        QTest::qWait(300);
        DeviceControl::NavigationWindow *window = p.rig.window();
        const QImage grabbed = window->grab().toImage();
        // The gadget's rectangle is in screen coordinates and the grabbed picture starts at the
        // window's corner, so the window's position is subtracted.
        const QRect gadget = window->customRect().translated(-window->mapToGlobal(QPoint(0, 0)));
        const qreal ratio = grabbed.devicePixelRatio();
        // The picture has device pixels, so the rectangle is scaled first: at a ratio of 2, a
        // width of 300 becomes 600. The margin of 8 pixels is added after that and cut off at the
        // picture's edge.
        const QRect crop = QRectF(QPointF(gadget.topLeft()) * ratio, QSizeF(gadget.size()) * ratio)
                                   .toRect()
                                   .adjusted(-8, -8, 8, 8)
                                   .intersected(grabbed.rect());
        QVERIFY(!crop.isEmpty());
        QVERIFY(grabbed.copy(crop).save(folder + QStringLiteral("/thermoregulation-page.png")));
    }

    void fahrenheitDisplay()
    {
        Page p;
        p.gw1()->inject("*#4*5*0*0215##");
        QCOMPARE(iconOf(*p.page, p.ids.zone).text(), QStringLiteral("21.5"));
        setFahrenheit(true);
        // The page is told about the new unit directly. Icons are then worked out again from the
        // stored Celsius value: 21.5 * 1.8 + 32 = 70.7.
        p.page->settingsChanged(*Settings::guiProperties());
        QCOMPARE(iconOf(*p.page, p.ids.zone).text(), QStringLiteral("70.7"));
        QVERIFY(p.rig.wheel()->centralContent() == ThemeProvider::getRendererFor(ThemeProvider::FAHRENHEIT));
        QCOMPARE(p.device(p.ids.zone)->m_temperature, 21.5);
        // The slider's upper limit has to be converted along with its value, or a Fahrenheit
        // set-point would be measured against a Celsius range.
        QCOMPARE(iconOf(*p.page, p.ids.zone).maxValue(), TC::convertToFarenheit(p.device(p.ids.zone)->maxValue()));
        // The set-point on the slider in the user's unit; the device keeps Celsius.
        p.gw1()->inject("*#4*5*14*0215*3##");
        QCOMPARE(p.device(p.ids.zone)->m_setpointTemperature, 21.5);
        // The conversion is done in floating point, so the result is compared within a tiny
        // tolerance and not for equality.
        QVERIFY(qAbs(iconOf(*p.page, p.ids.zone).value() - 70.7) < 1e-9);
    }
};

// Supplies main() with the application object the widgets need. The class is declared in a source
// file, so the meta-object code generated for it has to be included after it.
QTEST_MAIN(tst_ThermoregulationController)
#include "tst_ThermoregulationController.moc"
