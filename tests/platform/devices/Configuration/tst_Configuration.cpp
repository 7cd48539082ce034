/*
 * Exercises the project model as a whole: change reporting, ids, pages, tidying, the error
 * registry and the way through the XML writer and reader. Most tests start from the full project
 * of ProjectFixture, whose Ids name the records to edit, and some build a project from XML or from
 * nothing. Change tests attach an observer first, then make one edit and look at both the
 * notification and hasChanges(). The error registry belongs to the class rather than to a project,
 * so its test clears it before and after use.
 */
#include "../common/ProjectFixture.h"
#include "../common/TestFiles.h"

#include "devices/BaseObserver.h"
#include "devices/Serialization/XmlSerializer.h"
#include "devices/Utilities.h"

#include <QDir>
#include <QFile>
#include <QMetaType>
#include <QTest>
#include <QVariant>

using namespace Kelvora::Devices;
using Enums = Kelvora::Utilities::Devices::DeviceEnums;

namespace {

// Keeps the type and source of each notification in order of arrival. The sources are plain
// pointers, kept for comparing and not owned.
class RecordingObserver : public BaseObserver
{
public:
    void registerChange(ChangeArgs args, BaseObservable *source) override
    {
        types.append(args.type());
        sources.append(source);
    }
    QList<int> types;
    QList<BaseObservable *> sources;
};

} // namespace

class tst_Configuration : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The number in each row picks a case of the switch in the test below, so a new row needs a
    // case with the same number.
    void everySetterReachesTheObserver_data()
    {
        QTest::addColumn<int>("which");
        // Each row is one edit of a record, of the project's GUI properties or of the project.
        QTest::newRow("description") << 0;
        QTest::newRow("address") << 1;
        QTest::newRow("device type") << 2;
        QTest::newRow("scenario number") << 3;
        QTest::newRow("scenario level") << 4;
        QTest::newRow("scheduled items") << 5;
        QTest::newRow("fan coil") << 6;
        QTest::newRow("OFF command address") << 7;
        QTest::newRow("favourite command description") << 8;
        QTest::newRow("add command") << 9;
        QTest::newRow("air conditioner modes") << 10;
        QTest::newRow("meter tariff") << 11;
        QTest::newRow("meter unit through type") << 12;
        QTest::newRow("load central unit") << 13;
        QTest::newRow("gateway network address") << 14;
        QTest::newRow("gateway viewer") << 15;
        QTest::newRow("project language") << 16;
        QTest::newRow("project temperature unit") << 17;
        QTest::newRow("sound system") << 18;
        QTest::newRow("version") << 19;
        QTest::newRow("new id") << 20;
        QTest::newRow("add device") << 21;
        QTest::newRow("remove device") << 22;
        QTest::newRow("move device") << 23;
    }

    void everySetterReachesTheObserver()
    {
        QFETCH(int, which);
        ProjectFixture::Ids ids;
        std::unique_ptr<Configuration> configuration = ProjectFixture::fullProject(&ids);
        RecordingObserver observer;
        configuration->setObserver(&observer);
        // The fixture has to arrive without pending changes, or the check after the edit would
        // prove nothing.
        QVERIFY(!configuration->hasChanges());
        // The cast is unchecked, so pass only ids of thermoregulation records.
        auto thermo = [&](int id) {
            return static_cast<ThermoregulationDeviceProperties *>(
                    configuration->getDeviceById(id));
        };
        // There is no default: a row without a case makes no edit and fails at the hasChanges()
        // check.
        switch (which) {
        case 0:
            configuration->getDeviceById(ids.light)->setDescription(QStringLiteral("Other"));
            break;
        case 1:
            configuration->getDeviceById(ids.light)->setAddress(DeviceAddress(2, 2, 3, 1, 0));
            break;
        case 2:
            configuration->getDeviceById(ids.light)->setDeviceType(DeviceTypeDimmer10);
            break;
        case 3:
            static_cast<ScenarioDeviceProperties *>(configuration->getDeviceById(ids.scenario))
                    ->setScenarioNumber(2);
            break;
        case 4:
            static_cast<ScenarioDeviceProperties *>(configuration->getDeviceById(ids.scenarioPlus))
                    ->setLevel(10);
            break;
        case 5:
            // All four items go in with one call and must cause one notification, not four.
            static_cast<ScenarioDeviceProperties *>(configuration->getDeviceById(ids.scheduled))
                    ->setItems(ScheduledScenarioItem(), ScheduledScenarioItem(),
                               ScheduledScenarioItem(),
                               ScheduledScenarioItem(true, ScheduledScenarioItem::CenTypeCen, 1,
                                                     DeviceAddress(1, 1, 3, 1, 0)));
            break;
        case 6:
            thermo(ids.zone)->setHasFancoil(false);
            break;
        case 7:
            // The OFF command is a member of the record and is edited directly, so its change has
            // to travel through the record up to the project.
            thermo(ids.basicAirConditioner)
                    ->m_offCommand.setAddress(DeviceAddress(30, -1, -1, -1, 0));
            break;
        case 8:
            // A command in the list is one level deeper still: command, then record, then project.
            thermo(ids.basicAirConditioner)
                    ->commands()
                    .first()
                    ->setDescription(QStringLiteral("Cool 23"));
            break;
        case 9:
            thermo(ids.basicAirConditioner)
                    ->addCommand(new ThermoregulationCommandProperties(
                            DeviceAddress(40, -1, -1, -1, 0), QStringLiteral("Fan")));
            break;
        case 10:
            thermo(ids.advancedAirConditioner)
                    ->setAirConditioningModes({Enums::AirConditionerModeFan});
            break;
        case 11:
            static_cast<EnergyDeviceProperties *>(configuration->getDeviceById(ids.meter))
                    ->setTariff(1.0);
            break;
        case 12:
            // Changing the meter type can change the measurement unit as well, yet the observer
            // may hear of it only once.
            configuration->getDeviceById(ids.meter)->setDeviceType(DeviceTypeEnergyElectricity);
            break;
        case 13:
            static_cast<LoadDeviceProperties *>(configuration->getDeviceById(ids.load))
                    ->setHasCentralUnit(false);
            break;
        case 14:
            static_cast<WebServerDeviceProperties *>(
                    configuration->getDeviceById(ids.staticGateway))
                    ->setNetAddress(DeviceNetworkAddress().cloneWithIP(QStringLiteral("10.0.0.9")));
            break;
        case 15:
            static_cast<WebServerDeviceProperties *>(
                    configuration->getDeviceById(ids.staticGateway))
                    ->setViewerEnabled(true);
            break;
        case 16:
            configuration->guiProperties().setLanguage(QStringLiteral("fr_FR"));
            break;
        case 17:
            // This row needs a fixture that starts with another unit, since setting an equal value
            // might report nothing.
            configuration->guiProperties().setTemperatureUnit(TemperatureUnitCelsius);
            break;
        case 18:
            configuration->setSoundSystemType(SoundSystemTypeMultichannel, ids.staticGateway);
            break;
        case 19:
            configuration->incrementVersion();
            break;
        case 20:
            configuration->generateNewId();
            break;
        case 21:
            // The record comes with -1 as its id and gets a real one when it is added; that
            // numbering must not show up as a second notification.
            configuration->addDevice(ids.staticGateway,
                                     new ActuatorDeviceProperties(-1, 2003,
                                                                  DeviceAddress(1, 1, 3, 1, 0),
                                                                  QStringLiteral("New")));
            break;
        case 22:
            configuration->removeDevice(ids.light);
            break;
        case 23:
            // The result is checked here because a refused move would otherwise show up only as a
            // missing notification.
            QVERIFY(configuration->moveDevice(ids.groupLight, ids.light));
            break;
        }
        QVERIFY(configuration->hasChanges());
        // Exactly one notification per edit. The size is checked first, so that first() is not
        // reached on an empty list.
        QCOMPARE(observer.types.size(), 1);
        // The source is the project even when a record or a command was edited, so observers need
        // to watch only the project.
        QCOMPARE(observer.sources.first(), static_cast<BaseObservable *>(configuration.get()));
        configuration->clearChanges();
        QVERIFY(!configuration->hasChanges());
    }

    void unchangedValuesAndCopiesReportNothing()
    {
        ProjectFixture::Ids ids;
        std::unique_ptr<Configuration> configuration = ProjectFixture::fullProject(&ids);
        RecordingObserver observer;
        configuration->setObserver(&observer);
        BaseDeviceProperties *light = configuration->getDeviceById(ids.light);
        // Setting the value that is already there must neither notify nor mark the project as
        // changed.
        light->setDescription(light->description());
        // A clone stands apart from the project: editing it reaches neither the observer nor the
        // original record.
        std::unique_ptr<BaseDeviceProperties> copy(light->clone());
        copy->setDescription(QStringLiteral("Edited copy"));
        QVERIFY(observer.types.isEmpty());
        QVERIFY(!configuration->hasChanges());
        QCOMPARE(light->description(), QStringLiteral("Kitchen ceiling"));
        // Deleting the project reports nothing either.
        configuration.reset();
        // The observer outlives the project here, so it can show that tearing the records down
        // sends nothing.
        QVERIFY(observer.types.isEmpty());
    }

    void addRemoveAndMove()
    {
        ProjectFixture::Ids ids;
        std::unique_ptr<Configuration> configuration = ProjectFixture::fullProject(&ids);
        auto *record =
                new ActuatorDeviceProperties(Utilities::emtpyDeviceId(), 2003,
                                             DeviceAddress(1, 2, 3, 1, 0), QStringLiteral("Porch"));
        const int id = configuration->addDevice(ids.staticGateway, record);
        QVERIFY(id > 0);
        // The project writes the new id into the record itself, and the next check shows that it
        // keeps this very object and not a copy.
        QCOMPARE(record->m_id, id);
        QVERIFY(configuration->getDeviceById(id) == record);
        QCOMPARE(configuration->getServerForDevice(id), ids.staticGateway);

        QList<BaseDeviceProperties *> lights;
        configuration->getDevicesByGroup(lights, DeviceGroupActuators, ids.staticGateway, true);
        QCOMPARE(lights.size(), 3);
        QCOMPARE(lights.last(), record);
        QVERIFY(configuration->moveDevice(id, ids.groupLight));
        // The list still holds the three records of the first call. Finding the moved one at index
        // 1 and the group light at index 2 shows that the call replaces the contents instead of
        // appending.
        configuration->getDevicesByGroup(lights, DeviceGroupActuators, ids.staticGateway, false);
        QCOMPARE(lights.at(1)->m_id, id);
        QCOMPARE(lights.at(2)->m_id, ids.groupLight);
        // Records of another group or gateway do not swap.
        QVERIFY(!configuration->moveDevice(id, ids.shutter));
        QVERIFY(!configuration->moveDevice(id, ids.sensor));

        // A device for an unknown gateway is refused and deleted.
        QCOMPARE(configuration->addDevice(
                         999, new ActuatorDeviceProperties(-1, 2003, DeviceAddress(), QString())),
                 Utilities::emtpyDeviceId());

        // Removing a gateway removes its devices and its sound system.
        const int before = configuration->devicesCount();
        QList<BaseDeviceProperties *> ofDynamic;
        configuration->getDevicesByGroup(ofDynamic, DeviceGroupSoundSources, ids.dynamicGateway);
        QVERIFY(!ofDynamic.isEmpty());
        QVERIFY(configuration->removeDevice(ids.dynamicGateway));
        // Gateways count as devices too, so the six are the gateway itself and five records that
        // belonged to it.
        QCOMPARE(configuration->devicesCount(), before - 6);
        QVERIFY(!configuration->getDeviceById(ids.shutter));
        // -1 is the answer for a device with no gateway, here because the shutter went with its
        // gateway.
        QCOMPARE(configuration->getServerForDevice(ids.shutter), -1);
        // With its entry gone, the gateway answers like an unknown one: the basic sound system.
        QCOMPARE(configuration->soundSystemType(ids.dynamicGateway), SoundSystemTypeBasic);
        QCOMPARE(configuration->webServers().size(), 1);
        // Removing the same id twice is harmless, but the second call returns false.
        QVERIFY(!configuration->removeDevice(ids.dynamicGateway));

        // Removed ids are not handed out again.
        const int next = configuration->addDevice(
                ids.staticGateway,
                new ActuatorDeviceProperties(-1, 2003, DeviceAddress(1, 3, 3, 1, 0), QString()));
        // An id above the last one handed out shows that the numbering went on and did not fall
        // back to a number freed by the removal.
        QVERIFY(next > id);
    }

    // Records and their commands share one range of ids. The test checks this for the fixture, for
    // a clashing record that is added, for an OFF command that gets its id late and for a record
    // outside any project.
    void commandIdsAreUniqueInTheProject()
    {
        ProjectFixture::Ids ids;
        std::unique_ptr<Configuration> configuration = ProjectFixture::fullProject(&ids);
        // All record ids are gathered before any command is looked at, so a clash is found
        // whichever of the two comes first.
        QSet<int> all;
        for (const BaseDeviceProperties *record : configuration->devices())
            all.insert(record->m_id);
        int commands = 0;
        for (const BaseDeviceProperties *record : configuration->devices()) {
            // The family check makes the unchecked cast below valid.
            if (record->deviceFamily() != DeviceFamilyThermoregulation)
                continue;
            for (int id :
                 static_cast<const ThermoregulationDeviceProperties *>(record)->commandIds()) {
                QVERIFY(id > 0);
                // The lookup must come before the insert, or each id would find itself.
                QVERIFY2(!all.contains(id), qPrintable(QString::number(id)));
                all.insert(id);
                ++commands;
            }
        }
        // The exact count makes sure that the loop really met commands and did not pass with
        // nothing to check.
        QCOMPARE(commands, 3);

        // A record made outside the project whose command ids clash gets fresh ones.
        auto *clash = new ThermoregulationDeviceProperties(-1, DeviceTypeAirConditionerBasic,
                                                           DeviceAddress(1, 3, -1, -1, 0),
                                                           QStringLiteral("Clash"));
        clash->addCommand(
                new ThermoregulationCommandProperties(DeviceAddress(5, -1, -1, -1, 0), QString()));
        // The id is forced after addCommand(), because adding a command gives it a number and
        // would hide the clash.
        clash->commands().first()->setId(ids.light);
        const int id = configuration->addDevice(ids.staticGateway, clash);
        const int commandId = clash->commands().first()->id();
        // The new id must differ from the light it clashed with, from its own record and from
        // every id gathered before.
        QVERIFY(commandId != ids.light && commandId != id && !all.contains(commandId));

        // An OFF command written through its own setter, as the commands editor does, gets
        // an id of the project and survives a save.
        auto *fresh = new ThermoregulationDeviceProperties(-1, DeviceTypeAirConditionerBasic,
                                                           DeviceAddress(2, 3, -1, -1, 0),
                                                           QStringLiteral("Fresh"));
        const int freshId = configuration->addDevice(ids.staticGateway, fresh);
        // Adding the record leaves an unused OFF command without an id.
        QCOMPARE(fresh->m_offCommand.id(), int(ThermoregulationCommandProperties::EMPTY_ID));
        fresh->m_offCommand.setAddress(DeviceAddress(9, -1, -1, -1, 0));
        // Setting the address is what gives the OFF command its id, so the id can be read only
        // after that call.
        const int offId = fresh->m_offCommand.id();
        QVERIFY(offId > 0 && offId != freshId && offId != commandId && !all.contains(offId));
        // Writing to bytes and reading them back stands for a save; both the id and the address of
        // the OFF command must survive it.
        const std::unique_ptr<Configuration> reread(Serialization::XmlSerializer::readFromData(
                Serialization::XmlSerializer::toData(configuration.get())));
        QVERIFY(reread);
        const auto *freshRead =
                static_cast<ThermoregulationDeviceProperties *>(reread->getDeviceById(freshId));
        QCOMPARE(freshRead->m_offCommand.id(), offId);
        QVERIFY(freshRead->m_offCommand.address() == DeviceAddress(9, -1, -1, -1, 0));

        // The record alone numbers above what it knows.
        ThermoregulationDeviceProperties alone(50, DeviceTypeAirConditionerBasic, DeviceAddress(),
                                               QString());
        alone.addCommand(new ThermoregulationCommandProperties());
        alone.addCommand(new ThermoregulationCommandProperties());
        // With no project to ask, the record counts on from its own id: 50 gives 51, then 52.
        QCOMPARE(alone.commandIds(), QList<int>({51, 52}));
        // Two commands are already held, so the loop starts at 2 and fills the list to exactly
        // MAX_COMMANDS_COUNT. The next one must be refused.
        for (int i = 2; i < ThermoregulationDeviceProperties::MAX_COMMANDS_COUNT; ++i)
            QVERIFY(alone.addCommand(new ThermoregulationCommandProperties()));
        QVERIFY(!alone.addCommand(new ThermoregulationCommandProperties()));
        QVERIFY(alone.getCommand(52));
        QVERIFY(alone.removeCommand(52));
        QVERIFY(!alone.getCommand(52));
    }

    void errorRegistryIsClassWide()
    {
        // The registry is shared by the whole class, so entries left by other code would spoil the
        // exact lists compared below.
        Configuration::clearDevicesErrors();
        QVERIFY(Configuration::devicesWithErrors().isEmpty());
        Configuration::addDevicesWithError({7, 3}, 0);
        // The same error is added twice for device 7 to show that it is kept once.
        Configuration::addDevicesWithError({7}, 2);
        Configuration::addDevicesWithError({7}, 2);
        // Device 7 was added before 3, yet the list comes back as 3, 7.
        QCOMPARE(Configuration::devicesWithErrors(), QList<int>({3, 7}));
        // Errors from separate calls add up: 0 from the first and 2 from the later ones. Error 0
        // is an entry like any other, as device 3 shows.
        QCOMPARE(Configuration::deviceErrors(7), QList<int>({0, 2}));
        QCOMPARE(Configuration::deviceErrors(3), QList<int>({0}));
        QVERIFY(Configuration::deviceErrors(4).isEmpty());
        QVERIFY(Configuration::hasDeviceErrors(3));
        Configuration::clearDevicesErrors();
        QVERIFY(Configuration::devicesWithErrors().isEmpty());
        QVERIFY(Configuration::deviceErrors(7).isEmpty());
    }

    void sanitizeTidiesWithoutLosingData()
    {
        ProjectFixture::Ids ids;
        std::unique_ptr<Configuration> configuration = ProjectFixture::fullProject(&ids);
        BaseDeviceProperties *light = configuration->getDeviceById(ids.light);
        light->setDescription(QStringLiteral("  Kitchen ceiling "));
        // Contains a duplicate (12), a wrong order and two numbers outside 1 to 255 (0 and 300);
        // tidying must leave 3, 12.
        light->setAddress(light->address().clone(QList<int>({12, 3, 12, 0, 300})));
        auto *basic = static_cast<ThermoregulationDeviceProperties *>(
                configuration->getDeviceById(ids.basicAirConditioner));
        // Gives both commands the same id, which tidying has to undo without dropping either of
        // them.
        basic->commands().at(1)->setId(basic->commands().at(0)->id());
        QList<ConfigPage> pages = configuration->pages();
        // Takes one page away, so that tidying has to bring the number back to ten.
        pages.removeLast();
        configuration->setPages(pages);
        // The damage above marked the project as changed; this clears the mark, so what is seen
        // after sanitize() comes from sanitize().
        configuration->clearChanges();

        configuration->sanitize();
        QVERIFY(configuration->hasChanges());
        QCOMPARE(light->description(), QStringLiteral("Kitchen ceiling"));
        QCOMPARE(light->address().m_groups, QList<int>({3, 12}));
        QVERIFY(basic->commands().at(0)->id() != basic->commands().at(1)->id());
        QCOMPARE(basic->commands().size(), 2);
        QCOMPARE(configuration->pages().size(), 10);
        configuration->clearChanges();
        // A second pass finds nothing to do and must not mark the project as changed, or every
        // load would look like an edit.
        configuration->sanitize();
        QVERIFY(!configuration->hasChanges());
    }

    // Whatever the reader accepted, the project written as read and after the usual
    // changes of a session (tidy, add records, raise the version) is read back.
    void writtenProjectReadsBack_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("addRecords");

        // The opening tag is left unfinished on purpose, as each row adds its own version and
        // closes it.
        const QByteArray head = "<sentrelProject formatVersion=\"1\" "
                                "id=\"{6f1c2b7e-1111-4a3b-9c2d-0123456789ab}\" ";
        // With an id this high in the file, records added later must still get ids between 1 and
        // MAX_ID.
        const QByteArray gateway = "<gateway id=\"1000000000\" addressType=\"0\" ip=\"10.0.0.2\" "
                                   "port=\"20000\" uc=\"0\" password=\"12345\"/>";
        // Id 3 is taken by a page of the file, so a page added for a missing type has to take
        // another id.
        QTest::newRow("page holding the usual id of a missing page")
                << head + "version=\"1\"><page id=\"3\" type=\"1000\"/></sentrelProject>" << false;
        // Four pages are given, so six must be added, and none may take 8, 18, 20 or 21.
        QTest::newRow("pages holding the usual ids of four missing pages")
                << head + "version=\"1\"><page id=\"8\" type=\"2000\"/><page id=\"18\" "
                          "type=\"1000\"/><page id=\"20\" type=\"3000\"/><page id=\"21\" "
                          "type=\"7000\"/></sentrelProject>"
                << false;
        // The record asks to show an OFF command but carries none; the writer must still produce
        // something that the reader accepts.
        QTest::newRow("air conditioner showing an OFF command it does not hold")
                << head + "version=\"1\"><gateway id=\"1\" addressType=\"0\" ip=\"10.0.0.2\" "
                          "port=\"20000\" uc=\"0\" password=\"12345\"/><thermoregulation id=\"2\" "
                          "gateway=\"1\" type=\"4001\" fancoil=\"false\" showOffCommand=\"true\" "
                          "area=\"1\" point=\"5\" level=\"-1\" interface=\"-1\"/></sentrelProject>"
                << true;
        QTest::newRow("highest id at the top of the range")
                << head + "version=\"1\">" + gateway + "</sentrelProject>" << true;
        // Raising a version that cannot go higher must still give one that the reader accepts.
        QTest::newRow("version at the top of the range")
                << head + "version=\"2000000000\"/>" << false;
    }

    void writtenProjectReadsBack()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, addRecords);
        QString error;
        std::unique_ptr<Configuration> project(
                Serialization::XmlSerializer::readFromData(content, &error));
        QVERIFY2(project, qPrintable(error));
        // Copied before tidying, as the ids read from the file are compared with the tidied ones
        // further down.
        const QList<ConfigPage> pagesRead = project->pages();
        // Written once before sanitize(), so the writer has to cope with the project just as it
        // was read.
        const QByteArray asRead = Serialization::XmlSerializer::toData(project.get());
        QVERIFY2(std::unique_ptr<Configuration>(
                         Serialization::XmlSerializer::readFromData(asRead, &error)),
                 qPrintable(error + QStringLiteral("\n") + QString::fromUtf8(asRead)));

        project->sanitize();
        // Pages that were there keep their ids; every page id stays unique.
        QCOMPARE(project->pages().size(), 10);
        // Pages are matched by type, because tidying may add others around them.
        for (const ConfigPage &page : pagesRead)
            QCOMPARE(project->pageByType(page.pageType())->id(), page.id());
        QSet<int> pageIds;
        for (const ConfigPage &page : project->pages())
            pageIds.insert(page.id());
        // Ten different ids for ten pages means that no added page reused an id.
        QCOMPARE(pageIds.size(), 10);

        if (addRecords) {
            const int records = project->devicesCount();
            // The new gateway's id is needed at once, since the light below is added under it.
            const int gateway = project->addDevice(WebServerDeviceProperties(
                    Utilities::emtpyDeviceId(),
                    DeviceNetworkAddress(0, QStringLiteral("10.0.0.3"), 20000, 0, 0,
                                         QStringLiteral("12345")),
                    true, QStringLiteral("Second")));
            QVERIFY(gateway >= 1 && gateway <= Configuration::MAX_ID);
            const int light = project->addDevice(
                    gateway, new ActuatorDeviceProperties(Utilities::emtpyDeviceId(), 2003,
                                                          DeviceAddress(1, 2, 3, 1, 0),
                                                          QStringLiteral("Porch")));
            QVERIFY(light >= 1 && light <= Configuration::MAX_ID);
            QVERIFY(light != gateway);
            // Both the gateway and the light count as records, hence two more.
            QCOMPARE(project->devicesCount(), records + 2);
        }
        const int version = project->version();
        project->incrementVersion();
        // Only a difference is asked for, not a higher number, because the version starts again
        // after the highest.
        QVERIFY(project->version() != version);

        const QByteArray written = Serialization::XmlSerializer::toData(project.get());
        std::unique_ptr<Configuration> again(
                Serialization::XmlSerializer::readFromData(written, &error));
        QVERIFY2(again, qPrintable(error + QStringLiteral("\n") + QString::fromUtf8(written)));
        // Comparing whole projects covers everything changed since reading: the tidying, the added
        // records and the new version.
        QVERIFY(again->equals(*project));
    }

    // From MAX_VERSION - 1, the first step reaches MAX_VERSION, which is still a legal version,
    // and the second goes back to DEFAULT_VERSION.
    void versionStartsAgainAfterTheHighest()
    {
        Configuration project(true);
        project.setVersion(Configuration::MAX_VERSION - 1);
        project.incrementVersion();
        QCOMPARE(project.version(), Configuration::MAX_VERSION);
        project.incrementVersion();
        QCOMPARE(project.version(), Configuration::DEFAULT_VERSION);
    }

    void idsPastTheHighestTakeTheLowestFree()
    {
        // Ids reserved by the caller and ids of removed records are never handed out.
        Configuration project(true, {1, 3});
        QString error;
        // insertDevice() keeps the id that the record brings. Taking MAX_ID leaves no room above,
        // so later ids have to be looked for from the bottom.
        QVERIFY(project.insertDevice(
                -1,
                new WebServerDeviceProperties(Configuration::MAX_ID, DeviceNetworkAddress(), true,
                                              QString()),
                &error));
        QVERIFY(project.insertDevice(
                Configuration::MAX_ID,
                new ActuatorDeviceProperties(2, 2003, DeviceAddress(1, 2, 3, 1, 0), QString()),
                &error));
        QVERIFY(project.removeDevice(2));
        // 1 and 3 are reserved and 2 belonged to the removed record, so 4 is the lowest left. The
        // next call gives 5 although no record took 4: handing an id out is enough to use it up.
        QCOMPARE(project.allocateId(), 4);
        QCOMPARE(project.allocateId(), 5);
    }

    void emptyAndFileChecks()
    {
        // The caller owns what empty() returns, and each call makes a separate project with a null
        // id and all ten pages.
        std::unique_ptr<Configuration> empty(Configuration::empty());
        QVERIFY(empty->id().isNull());
        QVERIFY(empty->devices().isEmpty());
        QCOMPARE(empty->pages().size(), 10);
        std::unique_ptr<Configuration> other(Configuration::empty());
        QVERIFY(other.get() != empty.get());
        QVERIFY(!Configuration(true).id().isNull());
        // Unknown gateways answer safely.
        QCOMPARE(empty->soundSystemType(42), SoundSystemTypeBasic);
        // The highest number of sources follows the same fallback as the type: an unknown gateway
        // gets the basic limit.
        QCOMPARE(empty->maxSoundSourcesCount(42), Configuration::MAX_SOUND_SOURCES_BASIC);
        QCOMPARE(empty->getServerForDevice(42), -1);
        QVERIFY(!empty->getDeviceById(42));

        const QString root = TestFiles::freshRoot();
        QVERIFY(!root.isEmpty());
        // The relative path below is resolved against the current directory, so this must come
        // before isFileValid().
        QVERIFY(QDir::setCurrent(root));
        std::unique_ptr<Configuration> full = ProjectFixture::fullProject();
        QVERIFY(Serialization::XmlSerializer::write(full.get(), root + QStringLiteral("/p.sxprj")));
        QString path = QStringLiteral("p.sxprj");
        // Starts with a leftover text to show that a valid file clears the error string.
        QString error = QStringLiteral("stale");
        // The path is passed in and out: p.sxprj comes back as the absolute path.
        QVERIFY(Configuration::isFileValid(path, &error));
        QCOMPARE(path, root + QStringLiteral("/p.sxprj"));
        QVERIFY(error.isEmpty());
        QFile broken(root + QStringLiteral("/broken.sxprj"));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        // Well-formed XML with the right root element but nothing else is not yet a valid project.
        broken.write("<sentrelProject/>");
        broken.close();
        path = broken.fileName();
        QVERIFY(!Configuration::isFileValid(path, &error));
        QVERIFY(!error.isEmpty());
        // An empty path is simply not valid, and the error pointer may be null.
        path.clear();
        QVERIFY(!Configuration::isFileValid(path, nullptr));
    }

    void metaTypesAreRegisteredByName()
    {
        // fromName() finds only types that are already registered, so the full names with their
        // namespaces must be known before any value of them is used.
        QVERIFY(QMetaType::fromName("Kelvora::Devices::DeviceAddress").isValid());
        QVERIFY(QMetaType::fromName("Kelvora::Devices::DeviceNetworkAddress").isValid());
        QVERIFY(QMetaType::fromName("QList<int>").isValid());
        const DeviceAddress address(1, 2, 4, 5, 1, {7});
        const QVariant variant = QVariant::fromValue(address);
        QCOMPARE(QString::fromLatin1(variant.typeName()),
                 QStringLiteral("Kelvora::Devices::DeviceAddress"));
        // Reading the address back out of the variant must keep all its fields, the group list
        // included.
        QVERIFY(variant.value<DeviceAddress>() == address);
    }

    void addressClones()
    {
        const DeviceAddress address(1, 2, 4, 5, 0, {7});
        // Each clone changes only what it is given: an int replaces the fifth field and a list
        // replaces the groups. The original stays as it was, so every line starts from the same
        // address.
        QVERIFY(address.clone(1) == DeviceAddress(1, 2, 4, 5, 1, {7}));
        QVERIFY(address.clone(QList<int>({1, 2})) == DeviceAddress(1, 2, 4, 5, 0, {1, 2}));
        // The empty list drops group 7, which equals an address made without groups.
        QVERIFY(address.cloneWithPulAndGroups(1, {}) == DeviceAddress(1, 2, 4, 5, 1));
        QVERIFY(address.cloneWithAreaId(9) == DeviceAddress(9, 2, 4, 5, 0, {7}));
        // An address with nothing set and one with every field at its default both count as
        // default or empty.
        QVERIFY(DeviceAddress().isDefaultOrEmpty());
        QVERIFY(DeviceAddress(DeviceAddress::DEFAULT_AREA_VALUE, DeviceAddress::DEFAULT_POINT_VALUE,
                              DeviceAddress::DEFAULT_LEVEL_VALUE,
                              DeviceAddress::DEFAULT_INTERFACE_VALUE, 0)
                        .isDefaultOrEmpty());
        QVERIFY(!address.isDefaultOrEmpty());
        const DeviceNetworkAddress net;
        QCOMPARE(net.ip(), DeviceNetworkAddress::IP_DEFAULT_VALUE);
        QCOMPARE(net.uc(), DeviceNetworkAddress::UC_DEFAULT_VALUE);
        // The network address follows the same pattern: each call returns a changed copy, and net
        // keeps its defaults.
        QCOMPARE(net.cloneWithType(1).ipAddressType(), 1);
        QCOMPARE(net.cloneWithUC(5).uc(), 5);
        QCOMPARE(net.cloneWithPass(QStringLiteral("12345")).password(), QStringLiteral("12345"));
        QCOMPARE(net.cloneWithIP(QStringLiteral("10.1.1.1")).ip(), QStringLiteral("10.1.1.1"));
    }

    void energyTypeFollowsTheMeterType()
    {
        EnergyDeviceProperties meter(1, DeviceTypeEnergyElectricity,
                                     DeviceAddress(3, -1, -1, -1, 0), QString(),
                                     Enums::MeasurementUnitKiloWattHour);
        QCOMPARE(meter.energyType(), int(Enums::EnergyTypeElectricity));
        meter.setDeviceType(DeviceTypeEnergyWater);
        QCOMPARE(meter.energyType(), int(Enums::EnergyTypeWater));
        // Water does not keep the kilowatt-hour that the meter started with, so the unit moves to
        // cubic metres along with the type.
        QCOMPARE(meter.measurementUnit(), int(Enums::MeasurementUnitCubicMetre));
        meter.setDeviceType(DeviceTypeEnergyGas);
        // Gas may be measured in cubic metres too, so the unit is kept and not reset.
        QCOMPARE(meter.measurementUnit(), int(Enums::MeasurementUnitCubicMetre)); // still allowed
        meter.setDeviceType(DeviceTypeEnergyHeatingCooling);
        QCOMPARE(meter.energyType(), int(Enums::EnergyTypeHeat));
        // Zero is a valid tariff; only the negative one is refused here.
        QVERIFY(EnergyDeviceProperties::isTariffValid(0.0));
        QVERIFY(!EnergyDeviceProperties::isTariffValid(-0.5));
        QVERIFY(!EnergyDeviceProperties::isValidDeviceType(7052));
    }
};

QTEST_GUILESS_MAIN(tst_Configuration)
#include "tst_Configuration.moc"
