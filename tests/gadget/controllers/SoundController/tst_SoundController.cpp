#include "../PageTestSupport.h"
#include "PageRig.h"

#include "devices/AmplifierDevice.h"
#include "devices/AmplifierDeviceProperties.h"
#include "devices/Configuration.h"
#include "devices/DeviceNetworkAddress.h"
#include "devices/SoundSourceDevice.h"
#include "devices/SoundSourceDeviceProperties.h"
#include "devices/WebServerDeviceProperties.h"
#include "gadget/controllers/SoundController.h"
#include "gadget/shell/FavoriteWindow.h"
#include "gadget/shell/NavigationWindow.h"
#include "gadget/simulator/PseudoDriver.h"
#include "gadgets/FavoriteControl.h"
#include "gadgets/Models/DropDownItemModel.h"
#include "gadgets/NavigationControl.h"
#include "gadgets/NavigationLabels.h"
#include "gadgets/ThemeProvider.h"

#include <QPointer>
#include <QTest>

#include <memory>

using namespace Kelvora;
using Kelvora::DeviceControl::FavoriteWindow;
using Kelvora::DeviceControl::Controllers::BaseController;
using Kelvora::DeviceControl::Controllers::SoundController;
using Kelvora::Devices::AmplifierDevice;
using Kelvora::Devices::DeviceAddress;
using Kelvora::Devices::SoundSourceDevice;
using Kelvora::Gadgets::ThemeProvider;
using Kelvora::Gadgets::Models::DropDownItemModel;
using Kelvora::Gadgets::Models::NavigationIcon;
using PageTest::takeFrames;

namespace {

constexpr int E = DeviceAddress::EMPTY_INT_VALUE;

// Sound devices of the test project, by id. Gateway 1 has a basic (mono) system,
// gateway 2 a multichannel one.
struct Ids
{
    int gateway1 = 0;
    int gateway2 = 0;
    int radio = 0;    // tuner 2 on gateway 1
    int cd = 0;       // player 1 on gateway 1
    int aux = 0;      // auxiliary player 3 on gateway 1
    int dock = 0;     // player 4 on gateway 1
    int extra = 0;    // a second source 4 on gateway 1: not taken
    int living = 0;   // amplifier area 3 point 1 on gateway 1
    int kitchen = 0;  // amplifier area 4 point 2 on gateway 1
    int group = 0;    // amplifier group on gateway 1 (no WHERE text)
    int general1 = 0; // general amplifier of gateway 1
    int room = 0;     // area amplifier of area 5 on gateway 1
    int tuner2 = 0;   // tuner 5 on gateway 2
    int player2 = 0;  // player 6 on gateway 2
    int bath = 0;     // amplifier area 3 point 2 on gateway 2
    int general2 = 0; // general amplifier of gateway 2
};

std::unique_ptr<Devices::Configuration> soundProject(Ids &ids)
{
    using namespace Kelvora::Devices;
    auto project = std::make_unique<Configuration>(true);
    ids.gateway1 = PageTest::addGateway(*project, "127.0.0.1", "Ground floor");
    ids.gateway2 = PageTest::addGateway(*project, "127.0.0.2", "First floor");
    project->setSoundSystemType(SoundSystemTypeBasic, ids.gateway1);
    project->setSoundSystemType(SoundSystemTypeMultichannel, ids.gateway2);
    const auto source = [&](int gateway, int type, int number, const char *name) {
        return project->addDevice(gateway, new SoundSourceDeviceProperties(-1, type, DeviceAddress(number, E, E, E, 0),
                                                                           QString::fromLatin1(name)));
    };
    const auto amplifier = [&](int gateway, const DeviceAddress &address, const char *name) {
        return project->addDevice(gateway, new AmplifierDeviceProperties(-1, address, QString::fromLatin1(name)));
    };
    ids.radio = source(ids.gateway1, DeviceTypeSoundSourceTuner, 2, "Radio");
    ids.cd = source(ids.gateway1, DeviceTypeSoundSourcePlayer, 1, "CD");
    ids.aux = source(ids.gateway1, DeviceTypeSoundSourceAuxiliary, 3, "Aux");
    ids.dock = source(ids.gateway1, DeviceTypeSoundSourcePlayer, 4, "Dock");
    ids.extra = source(ids.gateway1, DeviceTypeSoundSourcePlayer, 4, "Extra");
    ids.living = amplifier(ids.gateway1, DeviceAddress(3, 1, E, E, 0), "Living");
    ids.kitchen = amplifier(ids.gateway1, DeviceAddress(4, 2, E, E, 0), "Kitchen");
    ids.group = amplifier(ids.gateway1, DeviceAddress(DeviceAddress::ADDRESS_GR, 2, E, E, 0), "Upstairs");
    ids.general1 = amplifier(ids.gateway1, DeviceAddress(DeviceAddress::ADDRESS_GEN, E, E, E, 0), "Everywhere");
    ids.room = amplifier(ids.gateway1, DeviceAddress(DeviceAddress::ADDRESS_AMB, 5, E, E, 0), "Room five");
    ids.tuner2 = source(ids.gateway2, DeviceTypeSoundSourceTuner, 5, "Tuner");
    ids.player2 = source(ids.gateway2, DeviceTypeSoundSourcePlayer, 6, "Player");
    ids.bath = amplifier(ids.gateway2, DeviceAddress(3, 2, E, E, 0), "Bath");
    ids.general2 = amplifier(ids.gateway2, DeviceAddress(DeviceAddress::ADDRESS_GEN, E, E, E, 0), "All rooms");
    return project;
}

// The page on the rig with the test project loaded, the names known and the page shown.
struct SoundPage
{
    SoundPage()
        : project(soundProject(ids))
        , page(rig.window())
    {
        rig.attach(&page);
        page.loadDevices(project.get());
        page.settingsLoaded();
        rig.showPage(BaseController::SOUND_PAGE_ID);
    }
    // The favorite windows go with the test, as the gadget closes them with the project.
    ~SoundPage()
    {
        page.closeConfiguration();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    int id(const QString &name) const
    {
        const QHash<QString, int> byName = {
            { "radio", ids.radio },     { "cd", ids.cd },         { "aux", ids.aux },
            { "dock", ids.dock },       { "living", ids.living }, { "kitchen", ids.kitchen },
            { "group", ids.group },     { "general1", ids.general1 }, { "room", ids.room },
            { "tuner2", ids.tuner2 },   { "player2", ids.player2 }, { "bath", ids.bath },
            { "general2", ids.general2 },
        };
        return byName.value(name, -1);
    }
    AmplifierDevice *amplifier(int deviceId) const
    {
        return dynamic_cast<AmplifierDevice *>(page.getDeviceById(deviceId));
    }
    SoundSourceDevice *source(int deviceId) const
    {
        return dynamic_cast<SoundSourceDevice *>(page.getDeviceById(deviceId));
    }
    int gatewayOf(int deviceId) const { return page.getDeviceById(deviceId)->m_serverId; }
    PageRig::RecordingDriver *driverOf(int deviceId) const { return rig.driver(gatewayOf(deviceId)); }
    NavigationIcon icon(int deviceId) const { return PageTest::iconOf(page, deviceId); }
    DropDownItemModel *modelOf(int sourceId) const
    {
        for (DropDownItemModel *model : page.sourceModels()) {
            if (model->id() == sourceId)
                return model;
        }
        return nullptr;
    }
    void clearFrames()
    {
        rig.driver(1)->clearSent();
        rig.driver(2)->clearSent();
    }

    PageRig::Rig rig;
    Ids ids;
    std::unique_ptr<Devices::Configuration> project;
    SoundController page;
};

} // namespace

class tst_SoundController : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { PageRig::initialize(); }

    void pageIdentity()
    {
        SoundPage t;
        QCOMPARE(t.page.controlledPageId(), -80);
        QCOMPARE(t.page.controlledPageType(), 23000);
        QCOMPARE(int(t.page.defaultDeviceType()), 17);
        QCOMPARE(t.page.elementsSuffix(), ThemeProvider::SOUND);
        QCOMPARE(SoundController::AMPLIFIER_MAX_VALUE, 31);
        QCOMPARE(SoundController::ON_BUTTON_ID, QStringLiteral("ON"));
        QCOMPARE(SoundController::OFF_BUTTON_ID, QStringLiteral("OFF"));
        QCOMPARE(SoundController::NEXT_BUTTON_ID, QStringLiteral("NEXT"));
        QCOMPARE(SoundController::PREV_BUTTON_ID, QStringLiteral("PREV"));
        // Amplifiers are the icons, in project order; sources have none.
        QList<int> iconIds;
        for (const NavigationIcon &icon : t.page.icons())
            iconIds.append(icon.m_id);
        QCOMPARE(iconIds, QList<int>({ t.ids.living, t.ids.kitchen, t.ids.group, t.ids.general1, t.ids.room,
                                       t.ids.bath, t.ids.general2 }));
        QVERIFY(PageTest::drawnWith(t.icon(t.ids.group), ThemeProvider::AMPLIFIER_GROUP));
        QVERIFY(PageTest::drawnWith(t.icon(t.ids.general1), ThemeProvider::AMPLIFIER_GROUP));
        QVERIFY(PageTest::drawnWith(t.icon(t.ids.living), ThemeProvider::AMPLIFIER));
        QCOMPARE(t.icon(t.ids.living).state(), 1);
        QVERIFY(t.page.isMultichannel(t.ids.gateway2));
        QVERIFY(!t.page.isMultichannel(t.ids.gateway1));
    }

    // A gateway's sources come from the project, one per number, at most as many as its
    // sound system has: 4 on a basic system, 8 on a multichannel one.
    void sourcesAreCappedPerSoundSystem()
    {
        SoundPage t;
        QVERIFY(t.source(t.ids.dock));
        QVERIFY(!t.page.getDeviceById(t.ids.extra));
        QCOMPARE(t.page.getSoundSources().size(), 6);
        QCOMPARE(t.page.getSoundSourceModelsForDevice(t.ids.living).size(), 4);
        QCOMPARE(t.page.getSoundSourceModelsForDevice(t.ids.bath).size(), 2);

        Ids ids;
        auto project = soundProject(ids);
        for (int number = 1; number <= 9; ++number) {
            project->addDevice(ids.gateway1, new Devices::SoundSourceDeviceProperties(
                                                     -1, Devices::DeviceTypeSoundSourcePlayer,
                                                     DeviceAddress(number, E, E, E, 0), QStringLiteral("Less")));
            project->addDevice(ids.gateway2, new Devices::SoundSourceDeviceProperties(
                                                     -1, Devices::DeviceTypeSoundSourcePlayer,
                                                     DeviceAddress(number, E, E, E, 0), QStringLiteral("More")));
        }
        t.page.loadDevices(project.get());
        t.page.settingsLoaded();
        QList<int> numbers;
        for (const SoundSourceDevice *source : t.page.getSoundSources()) {
            if (source->m_serverId == ids.gateway2)
                numbers.append(source->number());
        }
        // The project's 5 and 6 first, then the new ones, without a second 5 or 6.
        QCOMPARE(numbers, QList<int>({ 5, 6, 1, 2, 3, 4, 7, 8 }));
        QCOMPARE(t.page.getSoundSourceModelsForDevice(ids.living).size(), 4);
    }

    // The status refresh of an authenticated monitor connection, per sound system.
    void statusRequests_data()
    {
        QTest::addColumn<int>("gateway");
        QTest::addColumn<QStringList>("frames");
        QTest::newRow("basic") << 1
                               << QStringList{ "*#22*6*12##/2", "*#22*6*6##/2",   "*22*31*2#2##/2",
                                               "*22*31*2#1##/2", "*22*31*2#3##/2", "*22*31*2#4##/2",
                                               "*#22*3#3#1##/2", "*#22*3#3#1*1##/2", "*#22*3#4#2##/2",
                                               "*#22*3#4#2*1##/2" };
        QTest::newRow("multichannel") << 2
                                      << QStringList{ "*#22*6*13##/2", "*#22*6*6##/2", "*22*31*2#5##/2",
                                                      "*22*31*2#6##/2", "*#22*3#3#2##/2", "*#22*3#3#2*1##/2" };
    }
    void statusRequests()
    {
        QFETCH(int, gateway);
        QFETCH(QStringList, frames);
        SoundPage t;
        const int other = gateway == 1 ? 2 : 1;
        t.rig.driver(gateway)->authenticate();
        QCOMPARE(takeFrames(t.rig.driver(gateway)), frames);
        QVERIFY(t.rig.driver(other)->m_sent.isEmpty());
    }

    // Group, area and general amplifiers are never asked: they show on while their
    // gateway's monitor connection is up, and unknown when it is not.
    void multiAddressAmplifiersShowTheConnection()
    {
        SoundPage t;
        t.rig.driver(1)->authenticate();
        for (int id : { t.ids.group, t.ids.general1, t.ids.room })
            QCOMPARE(t.icon(id).state(), 0);
        QCOMPARE(t.icon(t.ids.living).state(), 1);
        t.rig.driver(1)->setMonitorConnected(false);
        t.page.updateStatus(1);
        for (int id : { t.ids.group, t.ids.general1, t.ids.room })
            QCOMPARE(t.icon(id).state(), 1);
    }

    void buttons_data()
    {
        QTest::addColumn<QString>("amplifier");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("frames");
        const QStringList all{ "ON", "OFF", "PREV", "NEXT" };
        QTest::newRow("point ON") << "living" << all << "ON" << QStringList{ "*22*34#4#3*3#3#1##/0" };
        QTest::newRow("point OFF") << "living" << all << "OFF" << QStringList{ "*22*0#4#3*3#3#1##/0" };
        QTest::newRow("area ON") << "room" << all << "ON" << QStringList{ "*22*34#4#5*4#5##/0" };
        QTest::newRow("general ON") << "general1" << QStringList{ "ON", "OFF" } << "ON"
                                    << QStringList{ "*22*34#4#0*5#3#0#0##/0" };
        QTest::newRow("multichannel OFF") << "bath" << all << "OFF" << QStringList{ "*22*0#4#3*3#3#2##/0" };
        QTest::newRow("general NEXT") << "general1" << QStringList{ "ON", "OFF" } << "NEXT"
                                      << QStringList{ "*22*11*6##/0" };
        QTest::newRow("general PREV") << "general2" << QStringList{ "ON", "OFF" } << "PREV"
                                      << QStringList{ "*22*12*6##/0" };
        QTest::newRow("NEXT without a known source") << "living" << all << "NEXT" << QStringList{};
        QTest::newRow("unknown button") << "living" << all << "STOP" << QStringList{};
    }
    void buttons()
    {
        QFETCH(QString, amplifier);
        QFETCH(QStringList, buttons);
        QFETCH(QString, button);
        QFETCH(QStringList, frames);
        SoundPage t;
        const int id = t.id(amplifier);
        Gadgets::NavigationControl *wheel = t.rig.wheel();
        QVERIFY(!t.page.handleNavigationIconClicked(t.icon(id), 1, false));
        QCOMPARE(wheel->m_commandControl1, t.page.commandControl());
        QCOMPARE(t.page.selectedDeviceId(), id);
        QCOMPARE(PageTest::buttonIds(t.page.commandControl()), buttons);
        t.page.handleButtonById(t.page.getDeviceById(id), button);
        QCOMPARE(takeFrames(t.driverOf(id)), frames);
        // A second click on the icon closes the control.
        QVERIFY(!t.page.handleNavigationIconClicked(t.icon(id), 1, false));
        QVERIFY(!wheel->m_commandControl1);
        QCOMPARE(t.page.selectedDeviceId(), 0);
    }

    // NEXT and PREV follow the source active in the amplifier's area: stations for a
    // tuner, tracks for a player, on the source's own WHERE.
    void nextAndPreviousFollowTheSource_data()
    {
        QTest::addColumn<QString>("event");
        QTest::addColumn<QString>("amplifier");
        QTest::addColumn<QStringList>("frames");
        QTest::newRow("tuner") << "*22*2#4#3*5#2#2##" << "living" << QStringList{ "*22*9*2#2##/0", "*22*10*2#2##/0" };
        QTest::newRow("player") << "*22*2#4#3*5#2#1##" << "living" << QStringList{ "*22*11*2#1##/0", "*22*12*2#1##/0" };
        QTest::newRow("multichannel tuner")
                << "*22*2#4#3*5#2#5##" << "bath" << QStringList{ "*22*9*2#5##/0", "*22*10*2#5##/0" };
    }
    void nextAndPreviousFollowTheSource()
    {
        QFETCH(QString, event);
        QFETCH(QString, amplifier);
        QFETCH(QStringList, frames);
        SoundPage t;
        const int id = t.id(amplifier);
        t.driverOf(id)->inject(event);
        t.page.handleButtonById(t.page.getDeviceById(id), SoundController::NEXT_BUTTON_ID);
        t.page.handleButtonById(t.page.getDeviceById(id), SoundController::PREV_BUTTON_ID);
        QCOMPARE(takeFrames(t.driverOf(id)), frames);
    }

    // Volume: the percent is taken to 0..31, halves away from zero; the slider keeps the
    // percent the user chose while the bus confirms that volume.
    void volume_data()
    {
        QTest::addColumn<double>("percent");
        QTest::addColumn<QString>("frame");
        QTest::addColumn<QString>("echo");
        QTest::addColumn<double>("slider");
        QTest::newRow("50 %") << 50.0 << "*#22*3#3#1*#1*16##/0" << "*#22*3#3#1*1*16##" << 50.0;
        QTest::newRow("100 %") << 100.0 << "*#22*3#3#1*#1*31##/0" << "*#22*3#3#1*1*31##" << 100.0;
        QTest::newRow("0 %") << 0.0 << "*#22*3#3#1*#1*0##/0" << "*#22*3#3#1*1*0##" << 0.0;
        QTest::newRow("above 100 % is bounded") << 150.0 << "*#22*3#3#1*#1*31##/0" << "*#22*3#3#1*1*31##" << 100.0;
        QTest::newRow("another volume wins") << 50.0 << "*#22*3#3#1*#1*16##/0" << "*#22*3#3#1*1*20##"
                                             << 20.0 / 31.0 * 100.0;
    }
    void volume()
    {
        QFETCH(double, percent);
        QFETCH(QString, frame);
        QFETCH(QString, echo);
        QFETCH(double, slider);
        SoundPage t;
        t.page.setDeviceLevel(t.ids.living, percent);
        QCOMPARE(takeFrames(t.rig.driver(1)), QStringList{ frame });
        t.rig.driver(1)->inject(echo);
        QCOMPARE(t.icon(t.ids.living).value(), slider);
        QCOMPARE(t.amplifier(t.ids.living)->m_volume, 0 + QString(echo).section('*', 4, 4).remove("##").toInt());
    }

    // Without a percent of the user's, the slider shows the bus volume; at volume 0 the
    // value -1.
    void sliderWithoutAPercentOfTheUser()
    {
        SoundPage t;
        t.rig.driver(1)->inject("*#22*3#3#1*1*0##");
        QCOMPARE(t.icon(t.ids.living).value(), -1.0);
        t.rig.driver(1)->inject("*#22*3#3#1*1*16##");
        QCOMPARE(t.icon(t.ids.living).value(), 16.0 / 31.0 * 100.0);
        // The answer makes the state known: off until the bus says on.
        QCOMPARE(t.icon(t.ids.living).state(), 2);
        t.rig.driver(1)->inject("*22*34#4#3*3#3#1##");
        QCOMPARE(t.icon(t.ids.living).state(), 0);
        t.rig.driver(1)->inject("*22*0#4#3*3#3#1##");
        QCOMPARE(t.icon(t.ids.living).state(), 2);
        // A volume above the bus range is bounded.
        t.rig.driver(1)->inject("*#22*3#3#1*1*99999##");
        QCOMPARE(t.amplifier(t.ids.living)->m_volume, 31);
        QCOMPARE(t.icon(t.ids.living).value(), 100.0);
    }

    // An area or general amplifier gets no status: the volume it was given is kept at once.
    void multiAddressAmplifierKeepsItsVolume()
    {
        SoundPage t;
        t.rig.driver(1)->authenticate();
        t.clearFrames();
        t.page.setDeviceLevel(t.ids.room, 50.0);
        QCOMPARE(takeFrames(t.rig.driver(1)), QStringList{ "*#22*4#5*#1*16##/0" });
        QCOMPARE(t.amplifier(t.ids.room)->m_volume, 16);
        QCOMPARE(t.icon(t.ids.room).value(), 50.0);
        // A point amplifier waits for the bus.
        t.page.setDeviceLevel(t.ids.living, 50.0);
        QCOMPARE(t.amplifier(t.ids.living)->m_volume, 0);
    }

    // The wheel's label slider and a favorite's slider set the volume.
    void slidersSetTheVolume()
    {
        SoundPage t;
        Gadgets::NavigationControl *wheel = t.rig.wheel();
        wheel->setIcons(t.page.icons(), false);
        const int segment = wheel->getSegmentIndexByIcon(t.page.indexOfIcon(t.ids.living));
        QVERIFY(segment >= 0);
        wheel->m_labels->setSliderValue(segment, 50.0);
        Q_EMIT wheel->m_labels->sliderValueChanged(segment);
        QCOMPARE(takeFrames(t.rig.driver(1)), QStringList{ "*#22*3#3#1*#1*16##/0" });
        // Not while another page is shown.
        t.rig.showPage(BaseController::LIGHTS_PAGE_ID);
        Q_EMIT wheel->m_labels->sliderValueChanged(segment);
        QVERIFY(t.rig.driver(1)->m_sent.isEmpty());
        t.page.addFavorite(t.ids.bath, 0);
        FavoriteWindow *window = t.page.getFavoriteById(t.ids.bath);
        QVERIFY(window);
        QVERIFY(window->m_favoriteControl->isSliderVisible());
        window->m_favoriteControl->setSliderValue(100.0);
        Q_EMIT window->m_favoriteControl->sliderValueChanged();
        QCOMPARE(takeFrames(t.rig.driver(2)), QStringList{ "*#22*3#3#2*#1*31##/0" });
    }

    // Choosing a source sets it in the amplifier's area; on a multichannel gateway the
    // general amplifier sets it in every area.
    void sourceSelection_data()
    {
        QTest::addColumn<QString>("amplifier");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QStringList>("frames");
        QTest::newRow("basic point") << "living" << "radio" << QStringList{ "*22*35#4#3#2*3#3#0##/0" };
        QTest::newRow("basic area") << "room" << "cd" << QStringList{ "*22*35#4#5#1*3#5#0##/0" };
        QTest::newRow("basic general") << "general1" << "aux" << QStringList{ "*22*35#4#0#3*3#0#0##/0" };
        QTest::newRow("multichannel point") << "bath" << "player2" << QStringList{ "*22*35#4#3#6*3#3#0##/0" };
        QStringList eight;
        for (int area = 1; area <= 8; ++area)
            eight << QStringLiteral("*22*35#4#%1#5*3#%1#0##/0").arg(area);
        QTest::newRow("multichannel general") << "general2" << "tuner2" << eight;
    }
    void sourceSelection()
    {
        QFETCH(QString, amplifier);
        QFETCH(QString, source);
        QFETCH(QStringList, frames);
        SoundPage t;
        const int id = t.id(amplifier);
        // Through a favorite's drop-down, as the user chooses.
        t.page.addFavorite(id, 0);
        Gadgets::FavoriteControl *control = t.page.getFavoriteById(id)->m_favoriteControl;
        DropDownItemModel *model = t.modelOf(t.id(source));
        QVERIFY(model);
        Q_EMIT control->row2DropDownItemIconClick(0, model);
        QCOMPARE(takeFrames(t.driverOf(id)), frames);
        // The page waits for the bus to tell the new source.
        QCOMPARE(t.page.activeSource(t.gatewayOf(id), SoundController::getDeviceArea(t.amplifier(id))), -1);
        // Through the wheel's drop-down.
        Gadgets::NavigationControl *wheel = t.rig.wheel();
        wheel->setIcons(t.page.icons(), false);
        const int segment = wheel->getSegmentIndexByIcon(t.page.indexOfIcon(id));
        QVERIFY(segment >= 0);
        Q_EMIT wheel->m_labels->row2DropDownItemIconClick(segment, 0, model);
        QCOMPARE(takeFrames(t.driverOf(id)), frames);
        // A model the page does not have does nothing.
        DropDownItemModel stranger(t.id(source), QStringLiteral("Stranger"));
        Q_EMIT control->row2DropDownItemIconClick(0, &stranger);
        QVERIFY(t.driverOf(id)->m_sent.isEmpty());
    }

    // Where a source is active, per event and sound system: the areas that then hold the
    // source's number.
    void activeSources_data()
    {
        QTest::addColumn<int>("gateway");
        QTest::addColumn<QString>("frame");
        QTest::addColumn<int>("number");
        QTest::addColumn<QList<int>>("areas");
        const QList<int> rooms{ 1, 2, 3, 4, 5, 6, 7, 8 };
        QTest::newRow("point event, basic") << 1 << "*22*2#4#3*5#2#2##" << 2 << rooms;
        QTest::newRow("point event, multichannel") << 2 << "*22*2#4#3*5#2#5##" << 5 << QList<int>{ 3 };
        // The general event covers every room area, as the general selection does.
        QTest::newRow("general event, basic") << 1 << "*22*2#4#0*5#2#1##" << 1 << rooms;
        QTest::newRow("general event, multichannel") << 2 << "*22*2#4#0*5#2#6##" << 6 << rooms;
        QTest::newRow("active status, basic") << 1 << "*#22*5#2#3*12*1##" << 3 << rooms;
        QTest::newRow("active status, multichannel") << 2 << "*#22*5#2#5*12*1##" << 5 << QList<int>{};
        QTest::newRow("active areas") << 2 << "*#22*5#2#6*13*0*1*0*1##" << 6 << QList<int>{ 1, 3 };
        // Numbers beyond the areas of a sound system change nothing.
        QTest::newRow("hostile area, multichannel") << 2 << "*22*2#4#2147483647*5#2#5##" << 5 << QList<int>{};
        QTest::newRow("long area list") << 2 << "*#22*5#2#5*13*0*0*0*0*0*0*0*0*0*0*1*1*1##" << 5 << QList<int>{};
    }
    void activeSources()
    {
        QFETCH(int, gateway);
        QFETCH(QString, frame);
        QFETCH(int, number);
        QFETCH(QList<int>, areas);
        SoundPage t;
        t.rig.driver(gateway)->inject(frame);
        QList<int> active;
        for (int area = 0; area <= 12; ++area) {
            if (t.page.activeSource(gateway, area) == number)
                active.append(area);
            else
                QCOMPARE(t.page.activeSource(gateway, area), -1);
        }
        QCOMPARE(active, areas);
        const int other = gateway == 1 ? 2 : 1;
        for (int area = 0; area <= 9; ++area)
            QCOMPARE(t.page.activeSource(other, area), -1);
    }

    // The amplifier's info text shows the source active in its area while it is on.
    void infoText_data()
    {
        QTest::addColumn<QStringList>("frames");
        QTest::addColumn<QString>("text");
        QTest::newRow("no source") << QStringList{ "*#22*3#3#1*1*5##" } << "Select sound source";
        QTest::newRow("source off") << QStringList{ "*22*2#4#3*5#2#1##" } << "Select sound source";
        QTest::newRow("player")
                << QStringList{ "*22*2#4#3*5#2#1##", "*#22*5#2#1*6*7##", "*22*34#4#3*5#2#1##" } << "CD - track #7";
        QTest::newRow("player, then off")
                << QStringList{ "*22*2#4#3*5#2#1##", "*22*34#4#3*5#2#1##", "*22*0#4#3*5#2#1##" }
                << "Select sound source";
        QTest::newRow("tuner, blank RDS")
                << QStringList{ "*22*2#4#3*5#2#2##", "*#22*5#2#2*5*1*9850##", "*#22*5#2#2*10*32*32##",
                                "*#22*5#2#2*12*1##" }
                << "Radio - 98.5 FM";
        QTest::newRow("tuner, RDS")
                << QStringList{ "*22*2#4#3*5#2#2##", "*#22*5#2#2*10*72*105##", "*#22*5#2#2*12*1##" }
                << "Radio - Hi";
        QTest::newRow("tuner, medium wave")
                << QStringList{ "*22*2#4#3*5#2#2##", "*#22*5#2#2*11*3*99*4##", "*#22*5#2#2*12*1##" }
                << "Radio - 990 MW";
        // Any frequency a frame carries gives a text, without overflow.
        QTest::newRow("tuner, hostile frequency")
                << QStringList{ "*22*2#4#3*5#2#2##", "*#22*5#2#2*5*1*2147483647##", "*#22*5#2#2*12*1##" }
                << "Radio - 2.14748e+07 FM";
    }
    void infoText()
    {
        QFETCH(QStringList, frames);
        QFETCH(QString, text);
        SoundPage t;
        for (const QString &frame : std::as_const(frames))
            t.rig.driver(1)->inject(frame);
        QCOMPARE(t.icon(t.ids.living).dropDownText(), text);
        QVERIFY(t.icon(t.ids.living).supportsExtendedInfo());
        // The general amplifier never shows a source.
        t.rig.driver(1)->inject("*#22*3#0*1*5##");
        t.page.updateUIforDevice(t.amplifier(t.ids.general1));
        QCOMPARE(t.icon(t.ids.general1).dropDownText(), QStringLiteral("Select sound source"));
    }

    // An amplifier group has no WHERE text of its own: it offers no command at all.
    void groupAmplifierOffersNoCommand()
    {
        SoundPage t;
        AmplifierDevice *group = t.amplifier(t.ids.group);
        QVERIFY(group);
        QVERIFY(t.page.getDeviceButtons(group).isEmpty());
        QVERIFY(!t.icon(t.ids.group).supportsValue());
        QVERIFY(!t.page.handleNavigationIconClicked(t.icon(t.ids.group), 2, false));
        QVERIFY(!t.rig.wheel()->m_commandControl1);
        for (const char *button : { "ON", "OFF", "NEXT", "PREV" })
            t.page.handleButtonById(group, QString::fromLatin1(button));
        t.page.setDeviceLevel(t.ids.group, 50.0);
        t.page.setAmplifierSource(group, 2);
        t.page.addFavorite(t.ids.group, 0);
        FavoriteWindow *window = t.page.getFavoriteById(t.ids.group);
        QVERIFY(window);
        t.page.handleFavoriteElementClick(window, window->m_favoriteControl->m_iconElement);
        QCOMPARE(window->m_favoriteControl->m_commandControlsExtent, 0.0);
        Q_EMIT window->m_favoriteControl->row2DropDownItemIconClick(0, t.modelOf(t.ids.radio));
        QVERIFY(t.rig.driver(1)->m_sent.isEmpty());
        // The driver itself refuses a sound frame without a WHERE text.
        t.rig.driver(1)->switchAmplifier(QString(), true, 3);
        t.rig.driver(1)->setAmplifierVolume(QString(), 5);
        QVERIFY(t.rig.driver(1)->m_sent.isEmpty());
    }

    // Favorites: the icon opens the buttons, the buttons send their commands.
    void favoriteButtons()
    {
        SoundPage t;
        t.page.addFavorite(t.ids.living, 0);
        FavoriteWindow *window = t.page.getFavoriteById(t.ids.living);
        QVERIFY(window);
        Gadgets::FavoriteControl *control = window->m_favoriteControl;
        Q_EMIT control->elementClick(control->m_iconElement);
        QCOMPARE(PageTest::buttonIds(control->commandControl1()), QStringList({ "ON", "OFF", "PREV", "NEXT" }));
        Gadgets::SvgElement *on = PageTest::buttonElement(control->commandControl1(), "ON");
        QVERIFY(on);
        Q_EMIT control->elementClick(on);
        QCOMPARE(takeFrames(t.rig.driver(1)), QStringList{ "*22*34#4#3*3#3#1##/0" });
        // The wheel's control: its OFF element.
        QVERIFY(!t.page.handleNavigationIconClicked(t.icon(t.ids.living), 0, false));
        Gadgets::SvgElement *off = PageTest::buttonElement(t.page.commandControl(), "OFF");
        QVERIFY(off);
        Q_EMIT t.page.commandControl()->elementClick(off);
        QCOMPARE(takeFrames(t.rig.driver(1)), QStringList{ "*22*0#4#3*3#3#1##/0" });
    }

    // Drop-down items the page replaces stay alive for the views that were given them,
    // and every view the page reaches gets the new ones.
    void dropDownItemsOutliveTheirViews()
    {
        SoundPage t;
        t.page.addFavorite(t.ids.living, 0);
        Gadgets::FavoriteControl *control = t.page.getFavoriteById(t.ids.living)->m_favoriteControl;
        QPointer<DropDownItemModel> old = t.modelOf(t.ids.radio);
        QVERIFY(old);
        const NavigationIcon before = t.icon(t.ids.living);
        QVERIFY(before.dropDownItemsModels().contains(old.data()));

        t.page.loadDevices(t.project.get());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(old);
        QCOMPARE(old->text(), QStringLiteral("Radio"));
        t.page.settingsLoaded();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(old);
        QVERIFY(!t.page.sourceModels().contains(old.data()));
        QVERIFY(!t.icon(t.ids.living).dropDownItemsModels().contains(old.data()));
        QVERIFY(t.icon(t.ids.living).dropDownItemsModels().contains(t.modelOf(t.ids.radio)));
        // An old item chosen in a stale view, or renamed there, does nothing.
        t.clearFrames();
        Q_EMIT control->row2DropDownItemIconClick(0, old.data());
        QVERIFY(t.rig.driver(1)->m_sent.isEmpty());
        old->setText(QStringLiteral("Stale"));
        QCOMPARE(t.source(t.ids.radio)->name(), QStringLiteral("Radio"));
    }

    // A source renamed in a drop-down takes the name and the settings are written.
    void renamingASource()
    {
        SoundPage t;
        const int savesBefore = t.rig.navigation()->m_saves;
        t.rig.driver(1)->inject("*22*2#4#3*5#2#1##");
        t.rig.driver(1)->inject("*#22*5#2#1*6*7##");
        t.rig.driver(1)->inject("*22*34#4#3*5#2#1##");
        t.modelOf(t.ids.cd)->setText(QStringLiteral("Vinyl"));
        QCOMPARE(t.source(t.ids.cd)->name(), QStringLiteral("Vinyl"));
        QVERIFY(t.rig.navigation()->m_saves > savesBefore);
        QCOMPARE(t.icon(t.ids.living).dropDownText(), QStringLiteral("Vinyl - track #7"));
    }

    // The page opens from the home page's sound icon; its own icons answer false.
    void opensFromTheHomePage()
    {
        SoundPage t;
        t.rig.showPage(0);
        NavigationIcon home;
        home.m_id = BaseController::SOUND_PAGE_ID;
        QVERIFY(t.page.offerNavigationIconClicked(home, 0, false));
        Gadgets::NavigationControl *wheel = t.rig.wheel();
        QCOMPARE(wheel->m_currentPageId, -80);
        QCOMPARE(wheel->centralContent(), ThemeProvider::getRendererFor(ThemeProvider::SOUND_SYSTEM));
        QCOMPARE(t.rig.window()->mainControl()->elementsSuffix(), ThemeProvider::SOUND);
        t.rig.showPage(0);
        home.m_id = BaseController::LIGHTS_PAGE_ID;
        QVERIFY(!t.page.offerNavigationIconClicked(home, 0, false));
    }

    // A gateway without sources on the page is not asked for its sources.
    void gatewayWithoutSources()
    {
        PageRig::Rig rig;
        Devices::Configuration project(true);
        const int gateway = project.addDevice(Devices::WebServerDeviceProperties(
                -1, Devices::DeviceNetworkAddress(0, QStringLiteral("127.0.0.1"), 20001, 0, 0, QStringLiteral("1")),
                false, QStringLiteral("Ground floor")));
        project.addDevice(gateway, new Devices::AmplifierDeviceProperties(-1, DeviceAddress(3, 1, E, E, 0),
                                                                          QStringLiteral("Living")));
        SoundController page(rig.window());
        rig.attach(&page);
        QCOMPARE(page.loadDevices(&project), 1);
        rig.driver(gateway)->authenticate();
        QCOMPARE(takeFrames(rig.driver(gateway)), QStringList({ "*#22*3#3#1##/2", "*#22*3#3#1*1##/2" }));
        rig.detach(&page);
    }

    // A gateway without a driver gets no request.
    void gatewayWithoutADriver()
    {
        SoundPage t;
        BaseController::DriversMap drivers = t.rig.drivers();
        drivers.remove(2);
        t.page.setDrivers(drivers);
        t.page.updateStatus(-1);
        t.page.handleButtonById(t.page.getDeviceById(t.ids.bath), SoundController::ON_BUTTON_ID);
        t.page.setDeviceLevel(t.ids.bath, 40.0);
        QVERIFY(t.rig.driver(2)->m_sent.isEmpty());
        QCOMPARE(t.icon(t.ids.general2).state(), 1);
    }

    // No-server mode: the simulator answers the page's requests, so every amplifier gets
    // a state, and a source chosen for an area comes back as that area's source.
    void noServerModeGivesStates()
    {
        PageRig::Rig rig;
        Ids ids;
        auto project = soundProject(ids);
        DeviceControl::PseudoDriver simulator1;
        DeviceControl::PseudoDriver simulator2;
        simulator1.setSoundSources(*project, ids.gateway1);
        simulator2.setSoundSources(*project, ids.gateway2);
        SoundController page(rig.window());
        simulator1.registerListener(&page);
        simulator2.registerListener(&page);
        page.setDrivers({ { ids.gateway1, &simulator1 }, { ids.gateway2, &simulator2 } });
        page.loadDevices(project.get());
        page.settingsLoaded();
        rig.showPage(BaseController::SOUND_PAGE_ID);
        page.updateStatus(-1);
        for (AmplifierDevice *amplifier : page.getAmplifiers()) {
            QVERIFY2(amplifier->m_isStatusKnown, qPrintable(amplifier->name()));
            QVERIFY(PageTest::iconOf(page, amplifier->id()).state() != 1);
        }
        auto *bath = static_cast<AmplifierDevice *>(page.getDeviceById(ids.bath));
        page.setAmplifierSource(bath, 6);
        QTRY_COMPARE(page.activeSource(ids.gateway2, 3), 6);
        simulator1.unregisterListener(&page);
        simulator2.unregisterListener(&page);
    }
};

QTEST_MAIN(tst_SoundController)
#include "tst_SoundController.moc"
