/*
 * The tests exercise BaseController through TestPage, a small page that records the hooks the base
 * class calls on it. Before a test row, init() builds a rig with recording drivers, a small
 * project with two gateways and a page loaded from it, then shows that page; cleanup() takes them
 * down in the opposite dependency order. Input enters as injected frames, connection events, key
 * events or signals emitted on the wheel, labels and favorite windows. The results are read back
 * from the page's lists, the rig's counters of saves and the frames the drivers were asked to
 * send. Several tests switch the shown page, because much of the controller's behavior depends on
 * whether its own page is the current one.
 */
#include "PageRig.h"

#include "devices/ActuatorDeviceProperties.h"
#include "devices/BaseDevice.h"
#include "devices/Configuration.h"
#include "devices/GuiProperties.h"
#include "devices/SoundSourceDeviceProperties.h"
#include "devices/ThermoregulationDeviceProperties.h"
#include "devices/UserDeviceSettings.h"
#include "driver/UserMessages/LightsMessage.h"
#include "gadget/shell/BaseController.h"
#include "gadget/shell/CarouselController.h"
#include "gadget/shell/FavoriteWindow.h"
#include "gadget/shell/NavigationWindow.h"
#include "gadget/shell/Settings.h"
#include "gadgets/CommandControl.h"
#include "gadgets/FavoriteControl.h"
#include "gadgets/NavigationLabels.h"
#include "gadgets/Models/NavigationIcon.h"
#include "gadgets/NavigationControl.h"
#include "gadgets/RendererContainer.h"
#include "gadgets/ThemeProvider.h"
#include "gadgets/Utilities/IconRenderer.h"
#include "utilities/InitSettings.h"
#include "utilities/WidgetUtilities.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace Kelvora;
using Kelvora::DeviceControl::FavoriteWindow;
using Kelvora::DeviceControl::Settings;
using Kelvora::DeviceControl::Controllers::BaseController;
using Kelvora::Devices::BaseDevice;
using Kelvora::Devices::DeviceAddress;
using Kelvora::Gadgets::Models::NavigationIcon;
using Kelvora::Gadgets::Utilities::IconRenderer;
using Kelvora::QuorinDriver::Address;

namespace {

// A device with a value on its label slider; even ids can be set from the slider.
class ValueDevice : public BaseDevice
{
public:
    using BaseDevice::BaseDevice;
    bool hasValueRange() const override { return true; }
    bool supportsValue() const override { return id() % 2 == 0; }
    // The value differs for each id, so a value that lands on the wrong label is noticed: a device
    // with id 4 gives 34.0, one with id 5 gives 35.0.
    double value() const override { return 30.0 + id(); }
};

/*
 * A page of the test: one device per record of the project (gateways left out), one icon
 * per device. With sub-devices on, icon ids are device id * 100 + sub-device id.
 */
class TestPage : public BaseController
{
public:
    // The page id can be chosen so that a test can put a second page with another id beside the
    // first, as clicksReachOnlyTheirPage() does.
    TestPage(DeviceControl::NavigationWindow *window, int pageId = LIGHTS_PAGE_ID)
        : BaseController(window), m_pageId(pageId)
    { }

    int controlledPageId() const override { return m_pageId; }
    // Favorites are saved under this page type, and only those with a matching type are restored.
    // favoriteSettingsRoundTrip() relies on this when it adds one of type 3000.
    int controlledPageType() const override { return 2000; }
    Address::DeviceType defaultDeviceType() const override { return Address::DeviceTypeLight; }

    // Builds a device and an icon for each accepted record in one pass, so a device and its icon
    // share the same index as long as neither list is reordered or cut. The switches m_subDevices,
    // m_valueDevices and m_plainDeviceId are read here, so a test must set them first and then
    // load again.
    int loadDevices(const Devices::Configuration *configuration) override
    {
        // Both lists are emptied first because tests call this a second time after init(); without
        // that the old devices and icons would stay beside the new ones.
        clearDevices();
        m_icons.clear();
        for (const Devices::BaseDeviceProperties *record : configuration->devices()) {
            if (int(record->m_deviceType) == WEB_SERVER_DEVICE_TYPE)
                continue;
            const int serverId = configuration->getServerForDevice(record->m_id);
            m_devices.append(m_valueDevices && record->m_id != m_plainDeviceId
                                     ? new ValueDevice(record, serverId)
                                     : new BaseDevice(record, serverId));
            // With sub-devices on, device 7 gets icon id 701. getDeviceIdFromUniquieId() turns
            // that back into 7 and getSubDeviceIdFromUniquieId() into 1. The scheme holds for
            // sub-device ids from 0 to 99.
            const int iconId = m_subDevices ? record->m_id * 100 + 1 : record->m_id;
            m_icons.append(NavigationIcon(IconRenderer(Gadgets::ThemeProvider::getRendererFor(
                                                               Gadgets::ThemeProvider::LIGHTS_SYSTEM),
                                                       {}),
                                          record->m_description, iconId));
        }
        return int(m_devices.size());
    }

    // Notes the redraw even when the device has no icon, then shows the status on the icon: state
    // 0 when it is known and 1 when it is not. The index check matters after dropIcon(), which
    // leaves a device without an icon.
    void updateUIforDevice(const BaseDevice *device) override
    {
        m_redrawn.append(device->id());
        const int index = indexOfIcon(device->id());
        if (index >= 0)
            setIconState(device->id(), device->m_isStatusKnown ? 0 : 1);
    }

    // Runs the base class step, records the request and marks the status unknown until an answer
    // comes. The frame goes out only if the device's gateway has a driver; the request is recorded
    // either way, so the list shows what the page was asked and the driver shows what was sent.
    void updateDeviceStatus(BaseDevice *device) override
    {
        BaseController::updateDeviceStatus(device);
        m_statusRequests.append(device->id());
        device->m_isStatusKnown = false;
        if (QuorinDriver::OpenDriver *driver = getDriver(device->m_serverId))
            driver->requestLigthStatus(getAddressText(device->properties()->m_address));
    }

    // Accepts whatever click reaches it. A caller that offers a click to several pages in turn
    // therefore stops at the first page that lets the click through to this hook.
    bool handleNavigationIconClicked(const NavigationIcon &icon, int, bool) override
    {
        m_clicks.append(icon.m_id);
        return true;
    }

    int getDeviceIdFromUniquieId(int uniqueId) const override
    {
        return m_subDevices ? uniqueId / 100 : uniqueId;
    }
    int getSubDeviceIdFromUniquieId(int uniqueId) const override
    {
        // Without sub-devices the sub-device id is 0, which is the value the favorites in most
        // tests are created with.
        return m_subDevices ? uniqueId % 100 : 0;
    }

    void lightMessageReceived(const QuorinDriver::OpenDriver *driver,
                              const QuorinDriver::UserMessages::LightsMessage &message,
                              const QuorinDriver::Message &, bool isMonitor) override
    {
        // The text holds the WHERE, the monitor flag and the gateway id. A frame for 31 on the
        // monitor session of gateway 2 becomes "31 1 2", and the same on the command session "31 0
        // 2".
        m_frames.append(QStringLiteral("%1 %2 %3").arg(message.where()).arg(isMonitor).arg(getServerId(driver)));
    }

    // The favorite and carousel hooks write into one shared list, so a test can check their order
    // as well as their number. The device id in the text shows which window the event came from.
    void handleFavoriteElementPress(FavoriteWindow *window, Gadgets::SvgElement *) override
    {
        m_events.append(QStringLiteral("press %1").arg(window->m_deviceId));
    }
    void handleFavoriteElementRelease(FavoriteWindow *window, Gadgets::SvgElement *) override
    {
        m_events.append(QStringLiteral("release %1").arg(window->m_deviceId));
    }
    void handleFavoriteSliderChanged(FavoriteWindow *window) override
    {
        m_events.append(QStringLiteral("slider %1").arg(window->m_deviceId));
    }
    void handleCarouselIndexChanged(int index) override
    {
        m_events.append(QStringLiteral("carousel %1").arg(index));
    }
    void handleCarouselMovementEnded() override { m_events.append(QStringLiteral("carousel ended")); }

    // Called for a favorite the page restores from the settings; the recorded list shows how many
    // entries passed the filter on page type and known device.
    void loadSettingsForFavorite(const Devices::UserDeviceSettings::Favorite &favorite) override
    {
        m_restoredFavorites.append(favorite);
    }

    // The device stays, its icon goes (as a page whose icons are of another kind).
    void dropIcon(int id) { m_icons.removeAt(indexOfIcon(id)); }

    int m_pageId;
    // Switches both the composing of icon ids in loadDevices() and their splitting in the two id
    // methods. Changing it without a new load would leave icons whose ids are split by the wrong
    // rule.
    bool m_subDevices = false;
    bool m_valueDevices = false;
    // The one device that stays a plain BaseDevice when m_valueDevices is set. The default -1
    // leaves no device out, and without m_valueDevices the field has no effect.
    int m_plainDeviceId = -1;
    // Holds device ids in the order of the calls, duplicates included. Tests clear it when they
    // want to see only the redraws of the next step.
    QList<int> m_redrawn;
    QList<int> m_statusRequests;
    QList<int> m_clicks;
    QStringList m_frames;
    QStringList m_events;
    QList<Devices::UserDeviceSettings::Favorite> m_restoredFavorites;
    // Global positions passed to execContextMenu(), one for each menu that would have been opened.
    QList<QPoint> m_menuRequests;

protected:
    // No test waits on a modal menu.
    void execContextMenu(QMenu *, const QPoint &globalPoint) override { m_menuRequests.append(globalPoint); }
};

// Reduces a device list to ids so that an order can be compared in one step and a failed
// comparison can be read.
QList<int> idsOf(const QList<BaseDevice *> &devices)
{
    QList<int> ids;
    for (const BaseDevice *device : devices)
        ids.append(device->id());
    return ids;
}

} // namespace

class tst_BaseController : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    // Qt Test calls init() and cleanup() around each data row, so a row starts with a fresh rig,
    // project and page and can change them freely.
    void init();
    void cleanup();

    void roundingHelpers_data();
    void roundingHelpers();
    void whereTexts_data();
    void whereTexts();
    void addressDeviceTypes_data();
    void addressDeviceTypes();
    void deviceMatching_data();
    void deviceMatching();
    void groupCoverage_data();
    void groupCoverage();
    void devicesOutliveTheirProject();
    void connectionEvents_data();
    void connectionEvents();
    void statusRefreshPerGateway_data();
    void statusRefreshPerGateway();
    void driverLookups();
    void clicksReachOnlyTheirPage();
    void iconOrder();
    void indicators_data();
    void indicators();
    void favoriteLifecycle();
    void favoriteSettingsRoundTrip();
    void closeConfigurationSavesNothing();
    void noSaveDuringReload();
    void contextMenuActsOnItsWindow();
    void names_data();
    void names();
    void iconSettersReachIconAndFavorites();
    void redrawShowsTheFavoriteIndicator();
    void originalIcons();
    void backspace_data();
    void backspace();
    void rigRecordsAndInjects();
    void labelRelaysSplitUniqueIds();
    void labelSliderOnlyWhileShown();
    void sliders_data();
    void sliders();
    void keys_data();
    void keys();
    void favoriteEvents();
    void carouselRelays();
    void upDownMoveTheSelectedSlider_data();
    void upDownMoveTheSelectedSlider();

private:
    std::unique_ptr<PageRig::Rig> m_rig;
    std::unique_ptr<TestPage> m_page;
    std::unique_ptr<Devices::Configuration> m_project;
    // Filled by smallProject() in init(). The data functions run before init(), so they can't use
    // these ids and name devices by index, description or gateway instead.
    PageRig::SmallProjectIds m_ids;
};

void tst_BaseController::initTestCase()
{
    PageRig::initialize();
}

void tst_BaseController::init()
{
    // The rig comes first because the page is built on its window. The page is attached before it
    // is loaded and shown, so it is already connected to the rig when a test begins.
    m_rig = std::make_unique<PageRig::Rig>();
    m_project = PageRig::smallProject(&m_ids);
    m_page = std::make_unique<TestPage>(m_rig->window());
    m_rig->attach(m_page.get());
    // The four are kitchen, hall, garden and the lights group, in project order. The gateway
    // records are skipped by loadDevices() and don't count.
    QCOMPARE(m_page->loadDevices(m_project.get()), 4);
    m_rig->showPage(m_page->controlledPageId());
}

// Deletes favorite windows a test left open, so they don't live on into the next row.
void tst_BaseController::cleanup()
{
    if (m_page) {
        for (FavoriteWindow *window : m_page->favorites())
            delete window;
    }
    // The page goes before the rig because it was built on the rig's window and works with its
    // drivers and wheel. The project may already be gone here, as in devicesOutliveTheirProject().
    m_page.reset();
    m_project.reset();
    m_rig.reset();
}

// The two roundings differ only for negative halves. The rows put such values beside plain ones
// where both methods must agree.
void tst_BaseController::roundingHelpers_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("halfUp");
    QTest::addColumn<int>("halfAwayFromZero");
    QTest::newRow("2.5") << 2.5 << 3 << 3;
    // Half up moves toward positive infinity, so -2.5 becomes -2; half away from zero grows the
    // magnitude and gives -3. For 2.5 both give 3.
    QTest::newRow("-2.5") << -2.5 << -2 << -3;
    QTest::newRow("-0.5") << -0.5 << 0 << -1;
    QTest::newRow("-1.4") << -1.4 << -1 << -1;
    QTest::newRow("-1.6") << -1.6 << -2 << -2;
    QTest::newRow("-1920.5") << -1920.5 << -1920 << -1921;
    QTest::newRow("7.49") << 7.49 << 7 << 7;
}

void tst_BaseController::roundingHelpers()
{
    QFETCH(double, value);
    QFETCH(int, halfUp);
    QFETCH(int, halfAwayFromZero);
    QCOMPARE(BaseController::roundHalfUp(value), halfUp);
    QCOMPARE(BaseController::roundHalfAwayFromZero(value), halfAwayFromZero);
}

// A row lists the address parts, the device family and the direction, then the expected WHERE
// text. The value -1 stands for a part that is not set.
void tst_BaseController::whereTexts_data()
{
    QTest::addColumn<int>("areaId");
    QTest::addColumn<int>("pointId");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("interfaceId");
    QTest::addColumn<int>("deviceType");
    QTest::addColumn<int>("direction");
    QTest::addColumn<QString>("where");
    const int gr = DeviceAddress::ADDRESS_GR;
    const int amb = DeviceAddress::ADDRESS_AMB;
    const int gen = DeviceAddress::ADDRESS_GEN;
    QTest::newRow("point") << 1 << 5 << 3 << -1 << 0 << 0 << QStringLiteral("15");
    // Area 1 and point 5 give "15", one digit each. Area 10 needs two digits, so both parts are
    // written with two, giving "1015".
    QTest::newRow("point, two-digit area") << 10 << 15 << 3 << -1 << 0 << 0 << QStringLiteral("1015");
    // Level 4 and interface 1 add "#4#01" after the point, the interface padded to two digits.
    // Level 3 adds nothing to a point, as the two rows before show.
    QTest::newRow("point on the local bus") << 2 << 1 << 4 << 1 << 0 << 0 << QStringLiteral("21#4#01");
    QTest::newRow("area") << amb << 3 << 3 << -1 << 0 << 0 << QStringLiteral("3");
    QTest::newRow("group") << gr << 5 << -1 << -1 << 0 << 0 << QStringLiteral("#5");
    // For groups and the general address level 3 is written out, unlike for points: "#5" without a
    // level becomes "#5#3", and "0" becomes "0#3".
    QTest::newRow("group on the private bus") << gr << 5 << 3 << -1 << 0 << 0 << QStringLiteral("#5#3");
    QTest::newRow("general") << gen << 0 << -1 << -1 << 0 << 0 << QStringLiteral("0");
    QTest::newRow("general on the private bus") << gen << 0 << 3 << -1 << 0 << 0 << QStringLiteral("0#3");
    // The same source address gives two texts depending on the direction: area 3 is "5#2#3" with
    // direction 1 and "2#3" with direction 2. The caller must therefore pass the direction for
    // this family.
    QTest::newRow("sound source, incoming") << 3 << -1 << -1 << -1 << 17 << 1 << QStringLiteral("5#2#3");
    QTest::newRow("sound source, source area") << 3 << -1 << -1 << -1 << 17 << 2 << QStringLiteral("2#3");
    // Meters and loads put a fixed digit before the area: 51 becomes "551", and 3 becomes "73"
    // followed by "#0".
    QTest::newRow("energy meter") << 51 << -1 << -1 << -1 << 19 << 0 << QStringLiteral("551");
    QTest::newRow("load") << 3 << -1 << -1 << -1 << 20 << 0 << QStringLiteral("73#0");
}

void tst_BaseController::whereTexts()
{
    QFETCH(int, areaId);
    QFETCH(int, pointId);
    QFETCH(int, level);
    QFETCH(int, interfaceId);
    QFETCH(int, deviceType);
    QFETCH(int, direction);
    QFETCH(QString, where);
    const DeviceAddress address(areaId, pointId, level, interfaceId, 0);
    QCOMPARE(BaseController::getAddressText(address, Address::DeviceType(deviceType),
                                            Address::Direction(direction)),
             where);
    if (deviceType == 0 && direction == 0)
        QCOMPARE(m_page->getAddressText(address), where); // the page's own family, direction 0
}

// Maps configuration types to address families. Several types share one family, such as the five
// meter types that give 19, and -1 yields 0 instead of an error.
void tst_BaseController::addressDeviceTypes_data()
{
    QTest::addColumn<int>("configurationType");
    QTest::addColumn<int>("addressType");
    const QList<QPair<int, int>> table = { { 23001, 17 }, { 23002, 17 }, { 23004, 17 }, { 23003, 18 },
                                           { 8002, 7 },   { 8001, 8 },   { 8004, 10 },  { 8003, 9 },
                                           { 4001, 12 },  { 4003, 13 },  { 7051, 19 },  { 7061, 19 },
                                           { 7071, 19 },  { 7081, 19 },  { 7091, 19 },  { 18001, 20 },
                                           { 18002, 20 }, { 2001, 0 },   { 22001, 0 },  { -1, 0 } };
    for (const auto &row : table)
        QTest::newRow(qPrintable(QString::number(row.first))) << row.first << row.second;
}

void tst_BaseController::addressDeviceTypes()
{
    QFETCH(int, configurationType);
    QFETCH(int, addressType);
    QCOMPARE(int(BaseController::getAddressDeviceType(configurationType)), addressType);
}

// The lookup finds a device by its own address, on the gateway the frame came from. The expected
// lists use descriptions because the ids are not known when the rows are built.
void tst_BaseController::deviceMatching_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<int>("gateway");
    QTest::addColumn<bool>("includeMultiAddress");
    QTest::addColumn<QStringList>("devices"); // descriptions, in project order
    const QStringList none;
    QTest::newRow("point") << QStringLiteral("15") << 1 << false << QStringList { "Kitchen" };
    // The same text as in the row before, but from gateway 2: the kitchen hangs on gateway 1, so
    // an address alone is not enough to match.
    QTest::newRow("point of the other gateway") << QStringLiteral("15") << 2 << false << none;
    QTest::newRow("point on gateway 2") << QStringLiteral("31") << 2 << false << QStringList { "Garden" };
    QTest::newRow("group device left out") << QStringLiteral("#3#3") << 1 << false << none;
    // A device whose own address is a group is returned only when the caller asks for it with
    // includeMultiAddress; the row before shows the same text without that flag giving nothing.
    QTest::newRow("group device asked for") << QStringLiteral("#3#3") << 1 << true << QStringList { "Downstairs" };
    // The kitchen is a member of group 7, as groupCoverage() shows, yet it is not returned here.
    // Finding members is the job of getDevicesForGroupAddress(); this lookup compares addresses
    // only.
    QTest::newRow("group frame covers no point device here")
            << QStringLiteral("#7") << 1 << false << none;
    // The zone has area 0 and point 5 and must be found both as "5" and as "#5", since either form
    // can name it.
    QTest::newRow("zone, 99-zone form") << QStringLiteral("5") << 1 << false << QStringList { "Living zone" };
    QTest::newRow("zone, command form") << QStringLiteral("#5") << 1 << false << QStringList { "Living zone" };
    // Two texts lead to the radio with area 5, the same two forms that whereTexts() expects for
    // the two directions of a sound source.
    QTest::newRow("sound source, full form") << QStringLiteral("5#2#5") << 1 << false << QStringList { "Radio" };
    QTest::newRow("sound source, short form") << QStringLiteral("2#5") << 1 << false << QStringList { "Radio" };
    QTest::newRow("sound source, general") << QStringLiteral("6") << 1 << false << none;
    QTest::newRow("no such device") << QStringLiteral("99") << 1 << false << none;
}

void tst_BaseController::deviceMatching()
{
    QFETCH(QString, where);
    QFETCH(int, gateway);
    QFETCH(bool, includeMultiAddress);
    QFETCH(QStringList, devices);
    using namespace Kelvora::Devices;
    // A zone and a radio are added for the rows that address them. Since init() has already loaded
    // the page, it must be loaded again before it knows them.
    m_project->addDevice(m_ids.gateway1, new ThermoregulationDeviceProperties(
                                                 -1, DeviceTypeZone99, DeviceAddress(0, 5, -1, -1, 0),
                                                 QStringLiteral("Living zone")));
    m_project->addDevice(m_ids.gateway1, new SoundSourceDeviceProperties(-1, DeviceTypeSoundSourceTuner,
                                                                         DeviceAddress(5, -1, -1, -1, 0),
                                                                         QStringLiteral("Radio")));
    m_page->loadDevices(m_project.get());
    // The result holds positions in the page's device list, not ids, so it is good only until the
    // list is loaded or reordered again.
    const QList<int> indices =
            m_page->getDeviceIndicesByAddress(where, m_rig->driver(gateway), includeMultiAddress);
    QStringList names;
    for (int index : indices)
        names.append(m_page->devices().at(index)->name());
    QCOMPARE(names, devices);
}

// Tells which point devices an area, group or general address reaches. Downstairs, itself a group
// device, is in none of the expected lists.
void tst_BaseController::groupCoverage_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<int>("gateway");
    QTest::addColumn<QStringList>("devices");
    const QStringList none;
    QTest::newRow("group 3") << QStringLiteral("#3") << 1 << QStringList { "Kitchen" };
    QTest::newRow("group 7") << QStringLiteral("#7") << 1 << QStringList { "Kitchen" };
    QTest::newRow("group 3, device without groups (gateway 2)") << QStringLiteral("#3") << 2 << none;
    // The test gives the hall group 9 and sets its pul value to 1. A group still reaches it, while
    // the area and general rows below leave it out.
    QTest::newRow("group ignores pul") << QStringLiteral("#9") << 1 << QStringList { "Hall" };
    QTest::newRow("group on the private bus") << QStringLiteral("#3#3") << 1 << QStringList { "Kitchen" };
    // The kitchen is in group 3 but not on local bus 1, so the bus part of the text narrows the
    // result to nothing.
    QTest::newRow("group on a local bus") << QStringLiteral("#3#4#01") << 1 << none;
    QTest::newRow("area 1") << QStringLiteral("1") << 1 << QStringList { "Kitchen" };
    QTest::newRow("area 2: pul device left out") << QStringLiteral("2") << 1 << none;
    // Without a bus part the general address reaches both buses of the gateway: the kitchen and
    // the cellar. With "#3" only the kitchen remains, and with "#4#01" only the cellar.
    QTest::newRow("general, any bus") << QStringLiteral("0") << 1 << QStringList { "Kitchen", "Cellar" };
    QTest::newRow("general on the private bus") << QStringLiteral("0#3") << 1 << QStringList { "Kitchen" };
    QTest::newRow("general on gateway 2") << QStringLiteral("0") << 2 << QStringList { "Garden" };
    QTest::newRow("general on local bus 1") << QStringLiteral("0#4#01") << 1 << QStringList { "Cellar" };
    QTest::newRow("general on local bus 2") << QStringLiteral("0#4#02") << 1 << none;
    // A point address belongs to a single device and covers no others, so the list is empty even
    // though the kitchen has exactly this address.
    QTest::newRow("point covers nothing") << QStringLiteral("15") << 1 << none;
    // Text that can't be read as a WHERE must give an empty list rather than a match with some
    // default address.
    QTest::newRow("not a WHERE text") << QStringLiteral("x#") << 1 << none;
}

void tst_BaseController::groupCoverage()
{
    QFETCH(QString, where);
    QFETCH(int, gateway);
    QFETCH(QStringList, devices);
    using namespace Kelvora::Devices;
    BaseDeviceProperties *hall = m_project->getDeviceById(m_ids.hall);
    // The address is changed in the project record before the reload below, so the hall is built
    // with group 9 and pul 1.
    hall->setAddress(DeviceAddress(2, 1, DeviceAddress::LEVEL_PRIVATE_RISER, -1, 1, { 9 }));
    // A light on the local bus with interface 1. It gives the bus rows something to tell apart
    // from the kitchen.
    m_project->addDevice(m_ids.gateway1,
                         new ActuatorDeviceProperties(-1, DeviceTypeActuator,
                                                      DeviceAddress(4, 2, DeviceAddress::LEVEL_LOCAL_BUS, 1, 0),
                                                      QStringLiteral("Cellar")));
    m_page->loadDevices(m_project.get());
    QStringList names;
    for (const BaseDevice *device : m_page->getDevicesForGroupAddress(where, m_rig->driver(gateway)))
        names.append(device->name());
    QCOMPARE(names, devices);
}

void tst_BaseController::devicesOutliveTheirProject()
{
    // A reload deletes the project before the pages drop their devices.
    m_page->addFavorite(m_ids.kitchen, 0, QPoint(100, 100), false, false, 100);
    // After this the page's devices have to answer from what they hold themselves. Names, order
    // and addresses are read below to show that nothing still points into the deleted project.
    m_project.reset();
    QCOMPARE(idsOf(m_page->orderedDevices()), (QList<int> { m_ids.kitchen, m_ids.hall, m_ids.garden,
                                                             m_ids.lightsGroup }));
    QCOMPARE(m_page->getDeviceById(m_ids.kitchen)->name(), QStringLiteral("Kitchen"));
    QCOMPARE(m_page->getAddressText(m_page->getDeviceById(m_ids.kitchen)->properties()->m_address),
             QStringLiteral("15"));
    // Closing has to work without the project too, including the favorite that was opened while
    // the project still existed.
    m_page->closeConfiguration();
    QVERIFY(m_page->favorites().isEmpty());
}

// Pairs each of the three events with both sessions of the gateway. Only the monitor session is
// expected to change anything.
void tst_BaseController::connectionEvents_data()
{
    QTest::addColumn<int>("event"); // 0 authenticated, 1 disconnected, 2 communication error
    QTest::addColumn<bool>("isMonitor");
    QTest::newRow("authenticated, monitor") << 0 << true;
    QTest::newRow("authenticated, command") << 0 << false;
    QTest::newRow("disconnected, monitor") << 1 << true;
    QTest::newRow("disconnected, command") << 1 << false;
    QTest::newRow("error, monitor") << 2 << true;
    QTest::newRow("error, command") << 2 << false;
}

void tst_BaseController::connectionEvents()
{
    QFETCH(int, event);
    QFETCH(bool, isMonitor);
    // Starting from known statuses makes a reset visible; a status that was unknown from the start
    // would prove nothing after a lost connection.
    for (BaseDevice *device : m_page->devices())
        device->m_isStatusKnown = true;
    PageRig::RecordingDriver *driver = m_rig->driver(1);
    if (event == 0)
        driver->authenticate(isMonitor);
    else if (event == 1)
        driver->drop(isMonitor);
    else
        driver->fail(isMonitor);

    // The garden is missing because it belongs to gateway 2. An event on gateway 1 must not touch
    // it.
    const QList<int> gateway1 = { m_ids.kitchen, m_ids.hall, m_ids.lightsGroup };
    // A command session comes and goes without saying anything about the devices, so there must be
    // no request, no redraw, no frame and no lost status.
    if (!isMonitor) {
        QVERIFY(m_page->m_statusRequests.isEmpty());
        QVERIFY(m_page->m_redrawn.isEmpty());
        QVERIFY(driver->m_sent.isEmpty());
        for (const BaseDevice *device : m_page->devices())
            QVERIFY(device->m_isStatusKnown);
        return;
    }
    if (event == 0) {
        QCOMPARE(m_page->m_statusRequests, gateway1);
        // One status frame for each of the three devices, in project order, with the WHERE of its
        // address: 15 for the kitchen, 21 for the hall and #3#3 for the group.
        QCOMPARE(driver->frames(), (QStringList { "*#1*15##", "*#1*21##", "*#1*#3#3##" }));
        QVERIFY(m_rig->driver(2)->m_sent.isEmpty());
        QCOMPARE(m_rig->navigation()->m_discoveries, 3);
    } else {
        QCOMPARE(m_page->m_redrawn, gateway1);
        QVERIFY(m_page->m_statusRequests.isEmpty());
        // Only the devices of the lost gateway become unknown, so the comparison expects true just
        // for the garden, whose server id differs.
        for (const BaseDevice *device : m_page->devices())
            QCOMPARE(device->m_isStatusKnown, device->m_serverId != m_ids.gateway1);
        // updateUIforDevice() sets state 1 for an unknown status, so the kitchen's icon shows it.
        // The garden was not redrawn and keeps state 0.
        QCOMPARE(m_page->icons().at(m_page->indexOfIcon(m_ids.kitchen)).state(), 1);
        QCOMPARE(m_page->icons().at(m_page->indexOfIcon(m_ids.garden)).state(), 0);
    }
}

void tst_BaseController::statusRefreshPerGateway_data()
{
    QTest::addColumn<int>("gateway");
    QTest::addColumn<QList<int>>("refreshed"); // indices into the project's lights
    // The gateway -1 asks for a refresh on every gateway. An id that belongs to no gateway, like 7
    // in the last row, refreshes nothing.
    QTest::newRow("every gateway") << -1 << QList<int> { 0, 1, 2, 3 };
    QTest::newRow("gateway 1") << 1 << QList<int> { 0, 1, 3 };
    QTest::newRow("gateway 2") << 2 << QList<int> { 2 };
    QTest::newRow("no such gateway") << 7 << QList<int> {};
}

void tst_BaseController::statusRefreshPerGateway()
{
    QFETCH(int, gateway);
    QFETCH(QList<int>, refreshed);
    // Turns the indices of the rows into ids, which exist only once init() has run. Index 2 is the
    // garden, the one device on gateway 2.
    const QList<int> order = { m_ids.kitchen, m_ids.hall, m_ids.garden, m_ids.lightsGroup };
    QList<int> expected;
    for (int index : refreshed)
        expected.append(order.at(index));
    m_page->updateStatus(gateway);
    QCOMPARE(m_page->m_statusRequests, expected);
}

void tst_BaseController::driverLookups()
{
    QCOMPARE(m_page->getDriver(1), m_rig->driver(1));
    // Unknown gateways and drivers are answered with null or -1, not with an assertion, so callers
    // have to check the result as updateDeviceStatus() does.
    QCOMPARE(m_page->getDriver(9), nullptr);
    QCOMPARE(m_page->getServerId(m_rig->driver(2)), 2);
    QCOMPARE(m_page->getServerId(nullptr), -1);
    // Dropping the monitor session alone is enough for gateway 2 to count as disconnected. A
    // gateway that doesn't exist counts as disconnected as well.
    m_rig->driver(2)->setMonitorConnected(false);
    QVERIFY(m_page->isServerConnected(1));
    QVERIFY(!m_page->isServerConnected(2));
    QVERIFY(!m_page->isServerConnected(9));
    // A frame from a driver the page does not know matches nothing.
    PageRig::RecordingDriver stranger;
    QVERIFY(m_page->getDeviceIndicesByAddress(QStringLiteral("15"), &stranger, false).isEmpty());
    // The page leaves gateway records out when it loads, so there is no gateway device whose index
    // could be found.
    QVERIFY(m_page->getServerDeviceIndexByDriver(m_rig->driver(1)) < 0);
}

void tst_BaseController::clicksReachOnlyTheirPage()
{
    // Two pages with an icon of the same id: the click goes to the page shown only.
    TestPage thermo(m_rig->window(), BaseController::TERMO_PAGE_ID);
    m_rig->attach(&thermo);
    thermo.loadDevices(m_project.get());
    // Taken from the first page, but the second one was loaded from the same project and has an
    // icon with the same id. Only the page being shown can decide who gets the click.
    const NavigationIcon icon = m_page->getIconByIndex(0);
    const QList<BaseController *> creationOrder = { m_page.get(), &thermo };

    m_rig->showPage(BaseController::TERMO_PAGE_ID);
    bool accepted = false;
    // The pages are offered the click in order until one accepts. The lights page comes first, so
    // it would take the click if it did not check which page is shown.
    for (BaseController *controller : creationOrder) {
        if (controller->offerNavigationIconClicked(icon, 0, false)) {
            accepted = true;
            break;
        }
    }
    QVERIFY(accepted);
    QVERIFY(m_page->m_clicks.isEmpty());
    QCOMPARE(thermo.m_clicks, QList<int> { icon.m_id });

    // On the home page only a page's own home icon reaches it.
    m_rig->showPage(0);
    // A home icon carries the id of the page it opens. Here that is the lights page, so the thermo
    // page must refuse it and the lights page accept it.
    const NavigationIcon home(IconRenderer(), QStringLiteral("Lights"), BaseController::LIGHTS_PAGE_ID);
    QVERIFY(!thermo.offerNavigationIconClicked(home, 0, false));
    QVERIFY(m_page->offerNavigationIconClicked(home, 0, false));
    // A device icon is refused on the home page even by the page that owns it, so the list below
    // holds just the home click.
    QVERIFY(!m_page->offerNavigationIconClicked(icon, 0, false));
    QCOMPARE(m_page->m_clicks, QList<int> { BaseController::LIGHTS_PAGE_ID });
}

void tst_BaseController::iconOrder()
{
    // The ids named come first, in the order given. The unknown id 999 is skipped, and the hall
    // and the group, which are not named, follow in the order they had.
    m_page->reorderIcons({ m_ids.garden, 999, m_ids.kitchen });
    QCOMPARE(idsOf(m_page->orderedDevices()),
             (QList<int> { m_ids.garden, m_ids.kitchen, m_ids.hall, m_ids.lightsGroup }));

    // Another page shown: the wheel's order is not this page's.
    m_rig->showPage(BaseController::SOUND_PAGE_ID);
    QVERIFY(!m_page->handleIconsReordered());
    QCOMPARE(m_rig->navigation()->m_saves, 0);

    m_rig->showPage(m_page->controlledPageId());
    // The wheel is given the page's icons in reverse, as if the user had moved them. With garden,
    // kitchen, hall and group before, the page must take over group, hall, kitchen and garden.
    QList<NavigationIcon> shown = m_page->icons();
    std::reverse(shown.begin(), shown.end());
    m_rig->wheel()->setIcons(shown, false);
    QVERIFY(m_page->handleIconsReordered());
    QCOMPARE(idsOf(m_page->orderedDevices()),
             (QList<int> { m_ids.lightsGroup, m_ids.hall, m_ids.kitchen, m_ids.garden }));
    // One save for the accepted order; the call refused while the other page was shown added none.
    QCOMPARE(m_rig->navigation()->m_saves, 1);
}

// Crosses the indicator being there or not with the wish to show it. The count includes the
// unrelated indicator, so it is 2 when shown and 1 when hidden.
void tst_BaseController::indicators_data()
{
    QTest::addColumn<bool>("present");
    QTest::addColumn<bool>("show");
    QTest::addColumn<int>("count");
    QTest::newRow("absent, show") << false << true << 2;
    QTest::newRow("absent, hide") << false << false << 1;
    QTest::newRow("present, show") << true << true << 2;
    QTest::newRow("present, hide") << true << false << 1;
}

void tst_BaseController::indicators()
{
    QFETCH(bool, present);
    QFETCH(bool, show);
    QFETCH(int, count);
    using Gadgets::ThemeProvider;
    Gadgets::RendererContainer *base = ThemeProvider::getRendererFor(ThemeProvider::LIGHTS_SYSTEM);
    Gadgets::RendererContainer *other = ThemeProvider::getRendererFor(ThemeProvider::SOUND_SYSTEM);
    Gadgets::RendererContainer *favorite = ThemeProvider::getRendererFor(ThemeProvider::FAVORITE_INDICATOR);
    QList<Gadgets::RendererContainer *> indicators { other };
    if (present)
        indicators.append(favorite);
    // Showing an indicator that is already there must not add it twice, and hiding one that is
    // absent must change nothing. The base renderer and the other indicator have to come through
    // untouched.
    const IconRenderer result = BaseController::addRemoveIndicator(IconRenderer(base, indicators),
                                                                   ThemeProvider::FAVORITE_INDICATOR, show);
    QCOMPARE(result.baseRenderer(), base);
    QCOMPARE(int(result.indicators().size()), count);
    QCOMPARE(result.indicators().first(), other);
    QCOMPARE(result.indicators().contains(favorite), show);
}

void tst_BaseController::favoriteLifecycle()
{
    PageRig::RigNavigationController *navigation = m_rig->navigation();
    const NavigationIcon kitchen = m_page->getIconByIndex(m_page->indexOfIcon(m_ids.kitchen));

    bool allowed = false;
    m_page->handleRequestAllowedShortcut(kitchen, allowed);
    QVERIFY(allowed);
    QVERIFY(m_page->handleRequestShortcut(kitchen));
    QCOMPARE(m_page->favorites().size(), 1);
    // A QPointer turns null when the window is deleted, which lets the test tell the moment of
    // closing from the later deletion.
    QPointer<FavoriteWindow> window = m_page->favorites().first();
    QCOMPARE(window->m_deviceId, m_ids.kitchen);
    QCOMPARE(window->m_subDeviceId, 0);
    QCOMPARE(window->scalePercent(), int(100 * Utilities::InitSettings::DEFAULT_FAVORITE_SCALE));
    QCOMPARE(window->windowTitle(), QStringLiteral("Kitchen"));
    QCOMPARE(window->contextMenuPolicy(), Qt::CustomContextMenu);
    QVERIFY(m_page->hasFavoriteFor(m_ids.kitchen));
    QCOMPARE(m_page->getFavoriteById(m_ids.kitchen), window.data());
    // Creating a favorite on request saves at once. The counters of the rig run on through the
    // test, so the later checks add up from here.
    QCOMPARE(navigation->m_saves, 1);

    // A second request for the same device: told, nothing made.
    QVERIFY(!m_page->handleRequestShortcut(kitchen));
    QCOMPARE(m_page->favorites().size(), 1);
    QCOMPARE(m_rig->m_boxes.size(), 1);
    QCOMPARE(m_rig->m_boxes.first().text, QStringLiteral("There is already a favorite item for this device"));
    QCOMPARE(int(m_rig->m_boxes.first().icon), int(DeviceControl::MessageBoxes::Information));
    QCOMPARE(m_rig->m_boxes.first().parent, static_cast<QWidget *>(m_rig->window()));

    // A device the page does not have: nothing, no box.
    const NavigationIcon stranger(IconRenderer(), QStringLiteral("?"), 4242);
    m_page->handleRequestAllowedShortcut(stranger, allowed);
    QVERIFY(!allowed);
    QVERIFY(!m_page->handleRequestShortcut(stranger));
    QCOMPARE(m_rig->m_boxes.size(), 1);

    // Moving and resizing ask for the delayed save.
    Q_EMIT window->moved(QPointF(1, 1));
    Q_EMIT window->resized();
    QCOMPARE(navigation->m_scheduledSaves, 2);

    // Closed: forgotten, redrawn without the indicator, saved, released later.
    m_page->m_redrawn.clear();
    window->close();
    QVERIFY(m_page->favorites().isEmpty());
    QVERIFY(!m_page->hasFavoriteFor(m_ids.kitchen));
    QCOMPARE(m_page->m_redrawn, QList<int> { m_ids.kitchen });
    QCOMPARE(navigation->m_saves, 2);
    // The window is forgotten by the page right away but deleted later from the event loop, so the
    // test has to let events run until the pointer becomes null.
    QTRY_VERIFY(window.isNull());

    // Closing while the gadget quits saves nothing.
    QVERIFY(m_page->handleRequestShortcut(kitchen));
    window = m_page->favorites().first();
    // The property lives on the application object and so outlasts this test. Setting it to an
    // invalid QVariant removes it again, directly after the close and before the next check, so
    // other tests save as usual.
    qApp->setProperty("isShuttingDown", true);
    window->close();
    qApp->setProperty("isShuttingDown", QVariant());
    // Adds up as one save for the first creation, one for the first close and one for the second
    // creation. The close during shutdown would have made it four.
    QCOMPARE(navigation->m_saves, 3); // the creation's only
    QTRY_VERIFY(window.isNull());
}

void tst_BaseController::favoriteSettingsRoundTrip()
{
    // Opened on top and at 120 percent, values that differ from those of the other favorites, so a
    // default written by mistake shows up in the saved entry.
    m_page->addFavorite(m_ids.hall, 0, QPoint(400, 300), false, true, 120);
    FavoriteWindow *window = m_page->favorites().first();
    const Devices::UserDeviceSettings::Favorite saved = m_page->getFavoriteSettings(window);
    QCOMPARE(saved.deviceId(), m_ids.hall);
    QCOMPARE(saved.subDeviceId(), 0);
    QCOMPARE(saved.pageType(), 2000);
    QCOMPARE(saved.scale(), 120.0);
    QVERIFY(saved.onTop());
    QCOMPARE(saved.extra(), 1.0);
    m_page->closeConfiguration();
    // Closing the configuration leaves the window to deferred deletion. Delivering those events
    // now removes it before the favorites are restored below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    Devices::UserDeviceSettings settings;
    // Scale 87.9 comes back as 87 percent because the fraction is cut off, not rounded. The
    // position is the one saved above, so the window should open exactly there.
    settings.addFavorite(Devices::UserDeviceSettings::Favorite(m_ids.hall, 0, 2000, saved.x(), saved.y(),
                                                               87.9, true, 1.0));
    // Two entries the page must skip: the kitchen's has page type 3000 while this page has 2000,
    // and 4242 is no device of the page. That leaves the hall as the only favorite restored.
    settings.addFavorite(Devices::UserDeviceSettings::Favorite(m_ids.kitchen, 0, 3000, 10, 10, 100.0, false, 1.0));
    settings.addFavorite(Devices::UserDeviceSettings::Favorite(4242, 0, 2000, 10, 10, 100.0, false, 1.0));
    // A stored name is cleaned like a typed one, so the control character at the end is gone when
    // the device is read back as Pantry.
    settings.setItemName(m_ids.kitchen, QStringLiteral("Pantry\x01"));
    const int pageKey = 17;
    // The order is stored under the key that is then passed to loadUserSettings(). Only two ids
    // are listed; the hall and the group follow them in project order.
    settings.setPageItemsOrder(pageKey, { m_ids.garden, m_ids.kitchen });
    m_page->loadUserSettings(settings, pageKey);

    QCOMPARE(m_page->favorites().size(), 1);
    window = m_page->favorites().first();
    QCOMPARE(window->m_deviceId, m_ids.hall);
    QCOMPARE(window->scalePercent(), 87);
    QVERIFY(Utilities::WidgetUtilities::isWidgetOnTop(window));
    QCOMPARE(m_page->m_restoredFavorites.size(), 1);
    const Devices::UserDeviceSettings::Favorite again = m_page->getFavoriteSettings(window);
    // Saving the restored window must give the position it was opened from, otherwise a favorite
    // would drift a little with every restart.
    QCOMPARE(QPoint(again.x(), again.y()), QPoint(saved.x(), saved.y()));
    QCOMPARE(m_page->getDeviceById(m_ids.kitchen)->name(), QStringLiteral("Pantry"));
    QCOMPARE(idsOf(m_page->orderedDevices()),
             (QList<int> { m_ids.garden, m_ids.kitchen, m_ids.hall, m_ids.lightsGroup }));
    QCOMPARE(m_rig->navigation()->m_saves, 0); // reopening saves nothing
}

void tst_BaseController::closeConfigurationSavesNothing()
{
    m_page->addFavorite(m_ids.kitchen, 0, QPoint(100, 100), false, false, 100);
    m_page->addFavorite(m_ids.garden, 0, QPoint(300, 100), false, false, 100);
    QPointer<FavoriteWindow> first = m_page->favorites().at(0);
    QPointer<FavoriteWindow> second = m_page->favorites().at(1);
    // Unlike closing a favorite by hand, closing the configuration must neither save nor schedule
    // a save. A save at this point would store the settings without the favorites.
    m_page->closeConfiguration();
    QVERIFY(m_page->favorites().isEmpty());
    QCOMPARE(m_rig->navigation()->m_saves, 0);
    QCOMPARE(m_rig->navigation()->m_scheduledSaves, 0);
    // Both windows are released later, as with a single close, so the test waits for the pair.
    QTRY_VERIFY(first.isNull() && second.isNull());
}

void tst_BaseController::noSaveDuringReload()
{
    m_page->addFavorite(m_ids.kitchen, 0, QPoint(100, 100), false, false, 100);
    FavoriteWindow *window = m_page->favorites().first();
    // The flag is a static setting shared by all controllers. While it is on, renaming, moving and
    // closing are carried out but must not reach the save counters, though each of them does so at
    // other times.
    Settings::setReloadInProgress(true);
    bool accepted = false;
    m_page->handleTextChanged(m_ids.kitchen, 0, QStringLiteral("Pantry"), accepted);
    QVERIFY(accepted);
    Q_EMIT window->moved(QPointF(2, 2));
    window->close();
    m_page->addFavorite(m_ids.garden, 0);
    Settings::setReloadInProgress(false);
    QCOMPARE(m_rig->navigation()->m_saves, 0);
    QCOMPARE(m_rig->navigation()->m_scheduledSaves, 0);
    bool again = false;
    // The same kind of change after the reload does save. This shows that the zeros above came
    // from the flag and not from a broken counter.
    m_page->handleTextChanged(m_ids.kitchen, 0, QStringLiteral("Larder"), again);
    QCOMPARE(m_rig->navigation()->m_saves, 1);
}

void tst_BaseController::contextMenuActsOnItsWindow()
{
    // Two favorites of one device, told apart only by sub-device 1 and 2. An action that looked
    // its window up by device id alone could hit the wrong one.
    m_page->m_subDevices = true;
    m_page->loadDevices(m_project.get());
    m_page->addFavorite(m_ids.kitchen, 1, QPoint(100, 100), false, false, 100);
    m_page->addFavorite(m_ids.kitchen, 2, QPoint(300, 100), false, false, 100);
    QPointer<FavoriteWindow> first = m_page->favorites().at(0);
    QPointer<FavoriteWindow> second = m_page->favorites().at(1);

    QMenu *menu = m_page->favoriteContextMenu();
    QVERIFY(menu);
    QCOMPARE(menu->objectName(), QStringLiteral("contextMenu"));
    const QList<QAction *> actions = menu->actions();
    // Six entries with the separator counted; it has an empty text and sits at index 3. The test
    // triggers actions by position, so a new entry means updating the indices below too.
    QCOMPARE(actions.size(), 6);
    QStringList texts;
    for (QAction *action : actions)
        texts.append(action->text());
    QCOMPARE(texts, (QStringList { "Always on top", "Refresh", "Show main window", QString(),
                                  "Remove favorite", "Quit application" }));
    QVERIFY(actions.at(0)->isCheckable());
    QVERIFY(actions.at(3)->isSeparator());

    // Asks for the menu through the second window. execContextMenu() is overridden to record the
    // position, so control returns here and the entries can be triggered one by one.
    Q_EMIT second->customContextMenuRequested(QPoint(5, 5));
    QCOMPARE(m_page->m_menuRequests.size(), 1);
    QCOMPARE(m_page->contextMenuWindow(), second.data());
    QVERIFY(!actions.at(0)->isChecked());
    actions.at(0)->trigger(); // always on top: the window of the menu only
    // The first window must stay as it was: the entry works on the window that asked for the menu,
    // not on the whole list of favorites.
    QVERIFY(Utilities::WidgetUtilities::isWidgetOnTop(second));
    QVERIFY(!Utilities::WidgetUtilities::isWidgetOnTop(first));
    actions.at(1)->trigger(); // refresh: that window's device
    QCOMPARE(m_page->m_statusRequests, QList<int> { m_ids.kitchen });
    actions.at(4)->trigger(); // remove: that window only
    QCOMPARE(m_page->favorites(), QList<FavoriteWindow *> { first.data() });
    QTRY_VERIFY(second.isNull());

    // The window of the request is gone: the entries do nothing.
    Q_EMIT first->customContextMenuRequested(QPoint(5, 5));
    QCOMPARE(m_page->contextMenuWindow(), first.data());
    // Closed directly and then awaited until it is really deleted. The remembered window must
    // become null by itself, since the menu and its actions live on.
    m_page->handleFavoriteClose(first);
    QTRY_VERIFY(first.isNull());
    QCOMPARE(m_page->contextMenuWindow(), nullptr);
    actions.at(4)->trigger();
    actions.at(0)->trigger();
    actions.at(1)->trigger();
    // The count stays at the one refresh made for the second window, so refreshing without a
    // window asks for nothing.
    QCOMPARE(m_page->m_statusRequests.size(), 1);

    // Quitting needs no window, so this entry still works after the window of the request is gone.
    actions.at(5)->trigger();
    QCOMPARE(m_rig->navigation()->m_quits, 1);
}

// A row gives the typed text, whether it is accepted and the name the device has afterwards.
// Refused texts leave it as Kitchen.
void tst_BaseController::names_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << QStringLiteral("Pantry") << true << QStringLiteral("Pantry");
    QTest::newRow("spaces around") << QStringLiteral("  Pantry \n") << true << QStringLiteral("Pantry");
    // Control characters are removed and not replaced by a space, so "Pan\ttry" becomes "Pantry"
    // in one word. Spaces at both ends are trimmed.
    QTest::newRow("tab inside") << QStringLiteral("Pan\ttry") << true << QStringLiteral("Pantry");
    QTest::newRow("control characters") << QStringLiteral("Pan\x01try\x1f") << true << QStringLiteral("Pantry");
    QTest::newRow("line separator") << QString::fromUtf8("Pantry\u2028") << true << QStringLiteral("Pantry");
    // Letters outside ASCII are kept, so the cleaning must not be narrowed to plain ASCII text.
    QTest::newRow("accented") << QString::fromUtf8("Dépense") << true << QString::fromUtf8("Dépense");
    QTest::newRow("empty") << QString() << false << QStringLiteral("Kitchen");
    // Nothing is left of this text once it is cleaned, so it is refused like the empty one. The
    // check for emptiness has to come after the cleaning.
    QTest::newRow("only control characters") << QStringLiteral("\x01\x02 ") << false << QStringLiteral("Kitchen");
}

void tst_BaseController::names()
{
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QFETCH(QString, name);
    m_page->addFavorite(m_ids.kitchen, 0, QPoint(100, 100), false, false, 100);
    // Starts as the opposite of what is expected, so the call has to write the result itself; a
    // call that left it alone would fail the comparison.
    bool result = !accepted;
    m_page->handleTextChanged(m_ids.kitchen, 0, text, result);
    QCOMPARE(result, accepted);
    QCOMPARE(m_page->getDeviceById(m_ids.kitchen)->name(), name);
    QCOMPARE(m_page->favorites().first()->windowTitle(), name);
    // An accepted name reaches the device, the title of the favorite, the tooltip of the icon and
    // the settings. A refused one leaves the tooltip empty, as it was after loading.
    QCOMPARE(m_page->icons().at(m_page->indexOfIcon(m_ids.kitchen)).tooltip(), accepted ? name : QString());
    QCOMPARE(m_rig->navigation()->m_saves, accepted ? 1 : 0);

    // A device the page does not have: left as it was.
    bool untouched = true;
    // For an unknown device the output flag is not written at all. It starts as true here, so a
    // caller gets back the value it put in.
    m_page->handleTextChanged(4242, 0, QStringLiteral("X"), untouched);
    QVERIFY(untouched);
}

void tst_BaseController::iconSettersReachIconAndFavorites()
{
    m_page->addFavorite(m_ids.kitchen, 0, QPoint(100, 100), false, false, 100);
    Gadgets::FavoriteControl *favorite = m_page->favorites().first()->m_favoriteControl;
    QVERIFY(favorite);
    // The setters take a device id and pass the value on to both the page's icon and the open
    // favorite, which is why both are read back below.
    m_page->setSliderValueBounds(m_ids.kitchen, 0, 100, 5);
    m_page->setSliderValue(m_ids.kitchen, 40);
    m_page->setDeviceInfo(m_ids.kitchen, QStringLiteral("230 V"));
    const NavigationIcon icon = m_page->icons().at(m_page->indexOfIcon(m_ids.kitchen));
    QCOMPARE(icon.value(), 40.0);
    QCOMPARE(icon.maxValue(), 100.0);
    QCOMPARE(icon.valueStep(), 5.0);
    QCOMPARE(icon.dropDownText(), QStringLiteral("230 V"));
    QCOMPARE(favorite->sliderValue(), 40.0);
    QCOMPARE(favorite->sliderMaxValue(), 100.0);

    // Without the icon the favorite still follows; the indicator needs the icon.
    m_page->dropIcon(m_ids.kitchen);
    // The favorite is looked up on its own and not through the icon, so it moves to 55 although
    // the icon is gone.
    m_page->setSliderValue(m_ids.kitchen, 55);
    QCOMPARE(favorite->sliderValue(), 55.0);
    const IconRenderer before = favorite->iconRenderer();
    m_page->addRemoveIconIndicator(m_ids.kitchen, Gadgets::ThemeProvider::SOUND_SYSTEM, true);
    QCOMPARE(favorite->iconRenderer(), before);

    // An id that matches nothing is ignored.
    m_page->setIconState(4242, 2);
    m_page->setSliderValue(4242, 1);
}

void tst_BaseController::redrawShowsTheFavoriteIndicator()
{
    using Gadgets::ThemeProvider;
    Gadgets::RendererContainer *indicator = ThemeProvider::getRendererFor(ThemeProvider::FAVORITE_INDICATOR);
    // The wheel has to hold the page's icons first, so that setIconState() finds an icon on it to
    // redraw.
    m_rig->wheel()->setIcons(m_page->icons(), false);
    m_page->addFavorite(m_ids.kitchen, 0, QPoint(100, 100), false, false, 100);
    Gadgets::FavoriteControl *favorite = m_page->favorites().first()->m_favoriteControl;
    m_page->setIconState(m_ids.kitchen, 2);

    // Looks up what the wheel really shows, which can differ from the page's own list. An id that
    // is not shown gives a default icon.
    const auto shown = [this](int id) {
        for (const NavigationIcon &icon : m_rig->wheel()->m_shownIcons) {
            if (icon.m_id == id)
                return icon;
        }
        return NavigationIcon();
    };
    QCOMPARE(shown(m_ids.kitchen).state(), 2);
    // The indicator appears on the wheel's copy only. The favorite's own icon and the icon kept by
    // the page stay without it, so the mark is added while drawing and doesn't pile up in the
    // stored icon.
    QVERIFY(shown(m_ids.kitchen).renderer().indicators().contains(indicator));
    QCOMPARE(favorite->icon().state(), 2);
    QVERIFY(!favorite->icon().renderer().indicators().contains(indicator));
    QVERIFY(favorite->icon().renderer().baseRenderer());
    QVERIFY(!m_page->icons().at(m_page->indexOfIcon(m_ids.kitchen)).renderer().indicators().contains(indicator));

    // Another page shown: the wheel keeps what it shows, the favorite follows.
    m_rig->showPage(BaseController::SOUND_PAGE_ID);
    // The change from 2 to 0 reaches the favorite, which is visible whatever page is open, but
    // must not disturb a wheel that now belongs to another page.
    m_page->setIconState(m_ids.kitchen, 0);
    QCOMPARE(shown(m_ids.kitchen).state(), 2);
    QCOMPARE(favorite->icon().state(), 0);
}

void tst_BaseController::originalIcons()
{
    using Gadgets::ThemeProvider;
    Gadgets::RendererContainer *indicator = ThemeProvider::getRendererFor(ThemeProvider::FAVORITE_INDICATOR);
    m_page->addFavorite(m_ids.hall, 0, QPoint(100, 100), false, false, 100);
    m_rig->showPage(BaseController::SOUND_PAGE_ID);
    // While another page is shown the request is refused and the wheel receives no icons, so the
    // page that is shown can answer it instead.
    QVERIFY(!m_page->handleRequestOriginalIcons());
    QVERIFY(m_rig->wheel()->m_shownIcons.isEmpty());
    m_rig->showPage(m_page->controlledPageId());
    QVERIFY(m_page->handleRequestOriginalIcons());
    const QList<NavigationIcon> shown = m_rig->wheel()->m_shownIcons;
    QCOMPARE(shown.size(), 4);
    // Runs over the four icons and expects the indicator on the hall alone, the one device with a
    // favorite.
    for (const NavigationIcon &icon : shown)
        QCOMPARE(icon.renderer().indicators().contains(indicator), icon.m_id == m_ids.hall);
}

// Backspace undoes one level at a time: the second command control, then the first, then the back
// button, and with nothing left it goes home. The back button is on in the first two rows to show
// that open controls come before it.
void tst_BaseController::backspace_data()
{
    QTest::addColumn<int>("open"); // command controls open
    QTest::addColumn<bool>("backButton");
    QTest::addColumn<QString>("expected");
    QTest::newRow("two command controls") << 2 << true << QStringLiteral("close second");
    QTest::newRow("one command control") << 1 << true << QStringLiteral("clear");
    QTest::newRow("back button") << 0 << true << QStringLiteral("back");
    QTest::newRow("nothing open") << 0 << false << QStringLiteral("home");
}

void tst_BaseController::backspace()
{
    QFETCH(int, open);
    QFETCH(bool, backButton);
    QFETCH(QString, expected);
    Gadgets::NavigationControl *wheel = m_rig->wheel();
    // The controls live on the stack while the wheel lives in the rig and is destroyed later, so
    // the wheel must let go of them before the test function ends.
    Gadgets::CommandControl first(nullptr, QPointF());
    Gadgets::CommandControl second(nullptr, QPointF());
    if (open > 0)
        wheel->setCommandControl1(&first, 0);
    if (open > 1)
        wheel->setCommandControl2(&second);
    wheel->setShowBackButton(backButton);
    QSignalSpy back(wheel, &Gadgets::NavigationControl::backButtonClicked);
    QSignalSpy home(wheel, &Gadgets::NavigationControl::homeButtonClicked);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
    m_page->handleKeyPress(&press);
    // Stays empty if none of the outcomes fits, which then fails the comparison. Back and home
    // must each come alone and exactly once to count.
    QString happened;
    if (open == 2 && wheel->commandControl1() && !wheel->commandControl2())
        happened = QStringLiteral("close second");
    else if (open == 1 && !wheel->commandControl1())
        happened = QStringLiteral("clear");
    else if (back.count() == 1 && home.isEmpty())
        happened = QStringLiteral("back");
    else if (home.count() == 1 && back.isEmpty())
        happened = QStringLiteral("home");
    QCOMPARE(happened, expected);
    wheel->clearCommandControls();
}

void tst_BaseController::rigRecordsAndInjects()
{
    PageRig::RecordingDriver *driver = m_rig->driver(2);
    // Without a second argument the frame arrives on the monitor session; the next line passes
    // false for the command session. The page has to see both, with the flag telling them apart.
    driver->inject(QStringLiteral("*1*1*31##"));
    driver->inject(QStringLiteral("*1*0*31##"), false);
    QCOMPARE(m_page->m_frames, (QStringList { "31 1 2", "31 0 2" }));
    QVERIFY(m_rig->driver(1)->m_sent.isEmpty());

    // The garden is on gateway 2, so the request goes out through that driver, and the first
    // driver was checked to have sent nothing.
    m_page->updateDeviceStatus(m_page->getDeviceById(m_ids.garden));
    QCOMPARE(driver->m_sent.size(), 1);
    QCOMPARE(driver->m_sent.first().frame, QStringLiteral("*#1*31##"));
    QCOMPARE(int(driver->m_sent.first().priority), 2);

    // A responder answers inside the send, as the simulator does.
    driver->clearSent();
    // The answer arrives while updateDeviceStatus() is still running, so the page must cope with a
    // frame inside its own send. The third recorded frame proves it got through.
    driver->m_responder = [driver](const QuorinDriver::Message &) { driver->inject(QStringLiteral("*1*1*31##")); };
    m_page->updateDeviceStatus(m_page->getDeviceById(m_ids.garden));
    QCOMPARE(m_page->m_frames.size(), 3);
    driver->m_responder = nullptr;
}

void tst_BaseController::labelRelaysSplitUniqueIds()
{
    // Icons of a page with sub-devices carry composed ids: the label relays split them.
    m_page->m_subDevices = true;
    m_page->loadDevices(m_project.get());
    Gadgets::NavigationControl *wheel = m_rig->wheel();
    wheel->setIcons(m_page->icons(), false);
    // Labels are addressed by wheel segment and not by icon index, so the segment of the first
    // icon, the kitchen's, has to be looked up.
    const int segment = wheel->getSegmentIndexByIcon(0);
    QVERIFY(segment >= 0);
    Gadgets::NavigationLabels *labels = wheel->m_labels;
    Q_EMIT labels->labelRefreshClicked(segment);
    // The icon's id is the kitchen's id times 100 plus 1, but the request must name the plain
    // device id.
    QCOMPARE(m_page->m_statusRequests, QList<int> { m_ids.kitchen });

    labels->setCanEditLabels(true);
    // The relay reads the new name from the label being edited, so editing has to be open before
    // the signal is emitted. The text is left at Kitchen, which is still accepted and saved.
    QVERIFY(labels->startEditing(segment));
    QCOMPARE(labels->editedTextAt(segment), QStringLiteral("Kitchen"));
    bool accepted = false;
    Q_EMIT labels->labelTextChanged(segment, accepted);
    QVERIFY(accepted);
    QCOMPARE(m_rig->navigation()->m_saves, 1);
    labels->endEditing(false);

    // Another page shown: the relays stay quiet.
    m_rig->showPage(BaseController::SOUND_PAGE_ID);
    Q_EMIT labels->labelRefreshClicked(segment);
    QCOMPARE(m_page->m_statusRequests.size(), 1);
    // A segment without an icon.
    m_rig->showPage(m_page->controlledPageId());
    // An index 100 past the last segment. The relay has to check the range before it looks for an
    // icon, and no further refresh may be recorded.
    Q_EMIT labels->labelRefreshClicked(int(wheel->m_segments.size()) - 1 + 100);
    QCOMPARE(m_page->m_statusRequests.size(), 1);
}

void tst_BaseController::labelSliderOnlyWhileShown()
{
    Gadgets::NavigationControl *wheel = m_rig->wheel();
    wheel->setIcons(m_page->icons(), false);
    const int segment = wheel->getSegmentIndexByIcon(m_page->indexOfIcon(m_ids.hall));
    QVERIFY(segment >= 0);
    m_page->setSliderValue(m_ids.hall, 40);
    QCOMPARE(wheel->m_labels->sliderValue(segment), 40.0);
    m_rig->showPage(BaseController::SOUND_PAGE_ID);
    m_page->setSliderValue(m_ids.hall, 60);
    // The label keeps 40 because the wheel now belongs to another page, while the page's own icon
    // takes 60 and has the right value when the page is shown again.
    QCOMPARE(wheel->m_labels->sliderValue(segment), 40.0);
    QCOMPARE(m_page->icons().at(m_page->indexOfIcon(m_ids.hall)).value(), 60.0);
}

// The index selects the device whose segment is current: 1 is the hall and 0 the kitchen. Whether
// a device can be set follows from ValueDevice, where even ids can.
void tst_BaseController::sliders_data()
{
    QTest::addColumn<bool>("commandControlOpen");
    QTest::addColumn<int>("selected"); // index of the selected icon's device
    QTest::newRow("no command control") << false << 1;
    QTest::newRow("command control, settable device selected") << true << 1;
    QTest::newRow("command control, read-only device selected") << true << 0;
}

void tst_BaseController::sliders()
{
    QFETCH(bool, commandControlOpen);
    QFETCH(int, selected);
    // Devices in project order: kitchen, hall, garden, group; hall has no value at all.
    m_page->m_valueDevices = true;
    // The garden is the device left plain, so it lacks the overrides of ValueDevice. Both fields
    // must be set before the load below, which picks the class of each device.
    m_page->m_plainDeviceId = m_ids.garden;
    m_page->loadDevices(m_project.get());
    Gadgets::NavigationControl *wheel = m_rig->wheel();
    wheel->setIcons(m_page->icons(), false);
    Gadgets::CommandControl control(nullptr, QPointF());
    if (commandControlOpen)
        wheel->setCommandControl1(&control, 0);
    Gadgets::NavigationLabels *labels = wheel->m_labels;
    const QList<BaseDevice *> devices = m_page->devices();
    const int selectedSegment = wheel->getSegmentIndexByIcon(selected);
    // Updates the labels of all segments at once; the selected segment only decides which slider
    // image may appear. The loop below therefore checks every segment, not just the selected one.
    m_page->updateSliders(selectedSegment);
    for (int segment = 0; segment < wheel->m_segments.size(); ++segment) {
        const int iconIndex = wheel->getIconIndexBySegment(segment);
        // A segment without an icon must not show a slider image, and there is no device to
        // compare it with.
        if (iconIndex < 0) {
            QVERIFY2(!labels->isSliderImageVisible(segment), qPrintable(QString::number(segment)));
            continue;
        }
        const BaseDevice *device = devices.at(iconIndex);
        // Four things must hold together: the device has a value range, it is the selected one, a
        // command control is open and the value can be set. A read-only device keeps its image
        // hidden even when selected.
        const bool visible = device->hasValueRange() && segment == selectedSegment && commandControlOpen &&
                device->supportsValue();
        QCOMPARE(labels->isSliderImageVisible(segment), visible);
        // The value is set even where the image is hidden, so the label is right the moment the
        // slider appears.
        if (device->hasValueRange())
            QCOMPARE(labels->sliderValue(segment), device->value());
    }
    wheel->clearCommandControls();
}

void tst_BaseController::keys_data()
{
    QTest::addColumn<int>("open"); // command controls open: 0, 1 or 2
    QTest::addColumn<int>("key"); // with its modifiers
    QTest::addColumn<bool>("press");
    QTest::addColumn<bool>("autoRepeat");
    QTest::addColumn<QString>("expected");
    // Key and modifier share one integer column, and keys() takes them apart again. Shift+Tab can
    // reach the controller either in this form or as Backtab, so both have rows.
    const int shiftTab = int(Qt::Key_Tab) | int(Qt::ShiftModifier);
    // With two buttons and none selected, Left wraps to the last one, index 1, and Right begins at
    // the first, index 0. With two controls open only the second one reacts.
    QTest::newRow("Left, two controls") << 2 << int(Qt::Key_Left) << true << false << QStringLiteral("second selects 1");
    QTest::newRow("Left, one control") << 1 << int(Qt::Key_Left) << true << false << QStringLiteral("first selects 1");
    QTest::newRow("Right, two controls") << 2 << int(Qt::Key_Right) << true << false << QStringLiteral("second selects 0");
    QTest::newRow("Right, one control") << 1 << int(Qt::Key_Right) << true << false << QStringLiteral("first selects 0");
    QTest::newRow("Right, no control") << 0 << int(Qt::Key_Right) << true << false << QStringLiteral("wheel selects");
    // Tab goes on to the next control as Right does, Shift+Tab (Backtab) back as Left does.
    QTest::newRow("Tab, two controls") << 2 << int(Qt::Key_Tab) << true << false << QStringLiteral("second selects 0");
    QTest::newRow("Tab, one control") << 1 << int(Qt::Key_Tab) << true << false << QStringLiteral("first selects 0");
    QTest::newRow("Tab, no control") << 0 << int(Qt::Key_Tab) << true << false << QStringLiteral("wheel selects");
    QTest::newRow("Backtab, two controls") << 2 << int(Qt::Key_Backtab) << true << false << QStringLiteral("second selects 1");
    QTest::newRow("Backtab, no control") << 0 << int(Qt::Key_Backtab) << true << false << QStringLiteral("wheel selects");
    QTest::newRow("Shift+Tab, one control") << 1 << shiftTab << true << false << QStringLiteral("first selects 1");
    QTest::newRow("Return, two controls") << 2 << int(Qt::Key_Return) << true << false << QStringLiteral("second pressed");
    // Holding Return must not press a command button again and again, so a repeated event does
    // nothing while a control is open. Without one it still clicks the icon, as a row further down
    // shows.
    QTest::newRow("Return held, two controls") << 2 << int(Qt::Key_Return) << true << true << QString();
    QTest::newRow("Enter, one control") << 1 << int(Qt::Key_Enter) << true << false << QStringLiteral("first pressed");
    QTest::newRow("Enter held, one control") << 1 << int(Qt::Key_Enter) << true << true << QString();
    QTest::newRow("Return, no control") << 0 << int(Qt::Key_Return) << true << false << QStringLiteral("icon clicked");
    QTest::newRow("Return held, no control") << 0 << int(Qt::Key_Return) << true << true << QStringLiteral("icon clicked");
    QTest::newRow("Return released, two controls") << 2 << int(Qt::Key_Return) << false << false << QStringLiteral("second released");
    QTest::newRow("Return released, one control") << 1 << int(Qt::Key_Return) << false << false << QStringLiteral("first released");
    QTest::newRow("Return released held") << 1 << int(Qt::Key_Return) << false << true << QString();
    QTest::newRow("Up, labels hidden") << 0 << int(Qt::Key_Up) << true << false << QString();
    QTest::newRow("Up released, labels hidden") << 0 << int(Qt::Key_Up) << false << false << QString();
    QTest::newRow("other key") << 2 << int(Qt::Key_A) << true << false << QString();
}

void tst_BaseController::keys()
{
    QFETCH(int, open);
    QFETCH(int, key);
    QFETCH(bool, press);
    QFETCH(bool, autoRepeat);
    QFETCH(QString, expected);
    Gadgets::NavigationControl *wheel = m_rig->wheel();
    wheel->setIcons(m_page->icons(), false);
    const QList<Gadgets::CommandControl::ButtonData> buttons {
        { NavigationIcon(), QStringLiteral("ON") }, { NavigationIcon(), QStringLiteral("OFF") } };
    Gadgets::CommandControl first(nullptr, QPointF(100, 100));
    Gadgets::CommandControl second(nullptr, QPointF(100, 100));
    first.setActiveButtons(buttons, QPointF(150, 100));
    second.setActiveButtons(buttons, QPointF(150, 100));
    if (open > 0)
        wheel->setCommandControl1(&first, 0);
    if (open > 1)
        wheel->setCommandControl2(&second);
    // With the labels hidden, Up and Down have no slider to move, which the rows for Up depend on.
    wheel->m_labels->setVisible(false);
    // This has to happen before the spies are created, otherwise these preparing presses would be
    // counted as the result of the key.
    if (!press) { // a release follows a press
        first.selectNextButton();
        second.selectNextButton();
        first.pressSelectedButton();
        second.pressSelectedButton();
    }
    QSignalSpy firstPress(&first, &Gadgets::SvgControlObject::elementPress);
    QSignalSpy secondPress(&second, &Gadgets::SvgControlObject::elementPress);
    QSignalSpy firstRelease(&first, &Gadgets::SvgControlObject::elementRelease);
    QSignalSpy secondRelease(&second, &Gadgets::SvgControlObject::elementRelease);
    QSignalSpy clicked(wheel, &Gadgets::NavigationControl::navigationIconClicked);
    // Selects the second icon so that the click has a definite target; its id is compared near the
    // end.
    if (press && key == Qt::Key_Return && open == 0)
        wheel->setSelectedIcon(m_page->icons().at(1), false);
    // Return acts on the button chosen with the keyboard, so both controls get a selection first.
    // With only one control open, the other is not on the wheel and has to stay silent.
    if (press && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
        first.selectNextButton(); // the keyboard selection
        second.selectNextButton();
    }
    // Read after the selection above, so only a change made by the key itself counts as the wheel
    // selecting.
    const int wheelSelection = wheel->selectedIconIndex();

    // Splits the column into the key and its modifiers: the value for Shift+Tab gives Key_Tab with
    // ShiftModifier, and a plain key gives no modifiers.
    const int code = key & ~int(Qt::KeyboardModifierMask);
    const auto modifiers = Qt::KeyboardModifiers(key & int(Qt::KeyboardModifierMask));
    QKeyEvent event(press ? QEvent::KeyPress : QEvent::KeyRelease, code, modifiers, QString(), autoRepeat);
    if (press)
        m_page->handleKeyPress(&event);
    else
        m_page->handleKeyRelease(&event);

    QStringList happened;
    const QList<int> moving { Qt::Key_Left, Qt::Key_Right, Qt::Key_Tab, Qt::Key_Backtab };
    // The selection is looked at for moving keys only. In the Return rows the test itself has
    // selected buttons, which would otherwise be reported here.
    if (moving.contains(code)) {
        if (second.selectedButtonIndex() >= 0)
            happened.append(QStringLiteral("second selects %1").arg(second.selectedButtonIndex()));
        if (first.selectedButtonIndex() >= 0)
            happened.append(QStringLiteral("first selects %1").arg(first.selectedButtonIndex()));
        if (wheel->selectedIconIndex() != wheelSelection)
            happened.append(QStringLiteral("wheel selects"));
    }
    if (!secondPress.isEmpty())
        happened.append(QStringLiteral("second pressed"));
    if (!firstPress.isEmpty())
        happened.append(QStringLiteral("first pressed"));
    if (!secondRelease.isEmpty())
        happened.append(QStringLiteral("second released"));
    if (!firstRelease.isEmpty())
        happened.append(QStringLiteral("first released"));
    if (!clicked.isEmpty()) {
        happened.append(QStringLiteral("icon clicked"));
        QCOMPARE(clicked.first().at(0).value<NavigationIcon>().m_id, m_page->icons().at(1).m_id);
    }
    // Effects are joined into one text, so a key that reaches two receivers gives a longer text
    // and fails. An empty text means the key did nothing.
    QCOMPARE(happened.join(QStringLiteral(", ")), expected);
    wheel->clearCommandControls();
}

void tst_BaseController::upDownMoveTheSelectedSlider_data()
{
    QTest::addColumn<bool>("labelsVisible");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("repeatedRelease");
    QTest::addColumn<double>("applied"); // -1: nothing applied
    // The slider starts at 50 with a step of 10, so Up ends at 60 and Down at 40.
    QTest::newRow("Up") << true << int(Qt::Key_Up) << false << 60.0;
    QTest::newRow("Down") << true << int(Qt::Key_Down) << false << 40.0;
    // A repeated release comes from a key still held down, so nothing may be applied yet.
    QTest::newRow("Up, release repeated") << true << int(Qt::Key_Up) << true << -1.0;
    QTest::newRow("Up, labels hidden") << false << int(Qt::Key_Up) << false << -1.0;
    QTest::newRow("Down, labels hidden") << false << int(Qt::Key_Down) << false << -1.0;
}

void tst_BaseController::upDownMoveTheSelectedSlider()
{
    QFETCH(bool, labelsVisible);
    QFETCH(int, key);
    QFETCH(bool, repeatedRelease);
    QFETCH(double, applied);
    Gadgets::NavigationControl *wheel = m_rig->wheel();
    wheel->setIcons(m_page->icons(), false);
    m_page->setSliderValueBounds(m_ids.hall, 0, 100, 10);
    m_page->setSliderValue(m_ids.hall, 50);
    // The icons are handed to the wheel again so that it shows the hall's with the bounds and the
    // step just set.
    wheel->setIcons(m_page->icons(), false);
    wheel->setSelectedIcon(m_page->icons().at(m_page->indexOfIcon(m_ids.hall)), false);
    const int segment = wheel->selectedSegmentIndex();
    QVERIFY(segment >= 0);
    Gadgets::NavigationLabels *labels = wheel->m_labels;
    // Sets the label to the starting value directly, so the expected 60 or 40 doesn't depend on
    // how the icon's value got there.
    labels->setSliderValue(segment, 50);
    labels->setVisible(labelsVisible);
    QSignalSpy changed(labels, &Gadgets::NavigationLabels::sliderValueChanged);

    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    m_page->handleKeyPress(&press);
    QVERIFY(changed.isEmpty()); // applied on release only
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(), repeatedRelease);
    m_page->handleKeyRelease(&release);
    if (applied < 0) {
        QVERIFY(changed.isEmpty());
        // Hidden labels must also keep their value. In the row with the repeated release only the
        // missing signal is checked.
        if (!labelsVisible)
            QCOMPARE(labels->sliderValue(segment), 50.0);
    } else {
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.first().at(0).toInt(), segment);
        // One press and one release make exactly one change of one step, reported for the segment
        // of the selected icon.
        QCOMPARE(labels->sliderValue(segment), applied);
    }
}

void tst_BaseController::favoriteEvents()
{
    m_page->addFavorite(m_ids.kitchen, 0, QPoint(100, 100), false, false, 100);
    m_page->addFavorite(m_ids.garden, 0, QPoint(300, 100), false, false, 100);
    QPointer<FavoriteWindow> kitchen = m_page->favorites().at(0);
    FavoriteWindow *garden = m_page->favorites().at(1);
    // The second of two windows is used, so a handler that simply took the first favorite would
    // report the kitchen's id and fail.
    Gadgets::FavoriteControl *control = garden->m_favoriteControl;
    QVERIFY(control->m_refreshElement && control->m_closeElement);

    Q_EMIT control->elementPress(control->m_iconElement);
    Q_EMIT control->elementRelease(control->m_iconElement);
    Q_EMIT control->sliderValueChanged();
    QCOMPARE(m_page->m_events, (QStringList { QStringLiteral("press %1").arg(m_ids.garden),
                                             QStringLiteral("release %1").arg(m_ids.garden),
                                             QStringLiteral("slider %1").arg(m_ids.garden) }));
    Q_EMIT control->elementClick(control->m_refreshElement);
    QCOMPARE(m_page->m_statusRequests, QList<int> { m_ids.garden });
    // Begins as true so that the refusal has to be written by the handler. No edit was started, so
    // there is no text to take over.
    bool accepted = true;
    Q_EMIT control->labelTextChanged(accepted); // nothing edited: refused
    QVERIFY(!accepted);

    // Transparency and theme reach every favorite.
    FavoriteWindow probe(1, 0);
    probe.setTransparency(70);
    QVERIFY(!qFuzzyCompare(probe.windowOpacity(), garden->windowOpacity()));
    m_page->setFavoritesTransparency(70);
    QCOMPARE(garden->windowOpacity(), probe.windowOpacity());
    QCOMPARE(kitchen->windowOpacity(), probe.windowOpacity());
    m_page->updateControlsCache();

    // The close element closes its own window only.
    Q_EMIT kitchen->m_favoriteControl->elementClick(kitchen->m_favoriteControl->m_closeElement);
    QCOMPARE(m_page->favorites(), QList<FavoriteWindow *> { garden });
    QTRY_VERIFY(kitchen.isNull());
}

void tst_BaseController::carouselRelays()
{
    DeviceControl::Controllers::CarouselController *carousel = m_rig->window()->carouselController();
    QVERIFY(carousel);
    Q_EMIT carousel->carouselIndexChanged(3);
    Q_EMIT carousel->carouselMovementEnded();
    m_rig->showPage(BaseController::SOUND_PAGE_ID);
    // Sent while another page is shown, so neither signal may reach the hooks. The list must still
    // hold just the two events from before, in the order they were sent.
    Q_EMIT carousel->carouselIndexChanged(4);
    Q_EMIT carousel->carouselMovementEnded();
    QCOMPARE(m_page->m_events, (QStringList { "carousel 3", "carousel ended" }));
}

QTEST_MAIN(tst_BaseController)
#include "tst_BaseController.moc"
