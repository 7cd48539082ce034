/*
 * Exercises the rules of ConfigurationValidator by damaging a project that is otherwise free of
 * errors and comparing the findings that come back. The table-driven tests take a rule number, a
 * device count or a layout direction from a data row, build a Configuration to match, pass it
 * through run() and check the finding's type, severity, text and device ids. The validator's
 * device limit, the registry of device errors and the application's layout direction are static
 * state, so the tests that touch them also reset them for the next one. The last test goes through
 * project files written by the XML serializer instead of a configuration in memory.
 */
#include "../common/ProjectFixture.h"
#include "../common/TestFiles.h"

#include "devices/Serialization/XmlSerializer.h"
#include "devices/Validation/ConfigurationValidator.h"

#include <QDir>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QTest>

using namespace Kelvora::Devices;
using namespace Kelvora::Devices::Validation;

// Keeps no state between tests: each builds the Configuration it needs, so a row may damage it
// freely. The helpers stand under plain private, because QTest runs private slots as tests.
class tst_ConfigurationValidator : public QObject
{
    Q_OBJECT

private:
    // Hands validate() a new, empty list on each call, so that findings of one run can't mix with
    // those of another. The configuration stays with the caller.
    static QList<ValidationItem> run(const Configuration *configuration)
    {
        QList<ValidationItem> items;
        ConfigurationValidator::validate(configuration, items);
        return items;
    }

    // Narrows the findings to ItemError; a project may still have findings of other types and
    // count as free of errors.
    static QList<ValidationItem> errors(const Configuration *configuration)
    {
        QList<ValidationItem> result;
        for (const ValidationItem &item : run(configuration)) {
            if (item.itemType() == ValidationItem::ItemError)
                result.append(item);
        }
        return result;
    }

    // The cast is unchecked, so the id must be that of a gateway. The pointer refers to the record
    // inside the configuration: what the cases of rules() set through it is what the validator
    // then sees.
    static WebServerDeviceProperties *gateway(Configuration &c, int id)
    {
        return static_cast<WebServerDeviceProperties *>(c.getDeviceById(id));
    }

private Q_SLOTS:
    // This is the ground rules() stands on: every row there but the one with a new, empty
    // configuration starts from this project and fails on an error it did not expect, so an error
    // in the fixture would show up there too.
    void theFullProjectHasNoErrors()
    {
        const std::unique_ptr<Configuration> configuration = ProjectFixture::fullProject();
        const QList<ValidationItem> found = errors(configuration.get());
        // Printed before the check, since QVERIFY would report only that the list was not empty.
        for (const ValidationItem &item : found)
            qWarning() << item.itemString();
        QVERIFY(found.isEmpty());
        // issues() sums up the findings as flags and has to agree with the list.
        QVERIFY(!(ConfigurationValidator::issues(configuration.get()) &
                  ConfigurationValidator::IssueErrors));
    }

    // The rule number selects the case of the switch in rules(), so a new row needs a new case
    // with the same number. The item type is 0 up to rule 17 and 1 for rules 18 to 21, whose
    // findings must not raise the error flag. The text is a part of the message, not the whole of
    // it.
    void rules_data()
    {
        // Each row streams its values in the order of these columns and with exactly their types,
        // which is why the enum values are cast to int.
        QTest::addColumn<int>("rule");
        QTest::addColumn<int>("itemType");
        QTest::addColumn<int>("errorType");
        QTest::addColumn<QString>("text");

        QTest::newRow("static gateway without IP")
                << 0 << 0 << int(ValidationItem::ErrorIpAddressInvalid)
                << QStringLiteral("no valid IP address");
        QTest::newRow("two gateways, one IP")
                << 1 << 0 << int(ValidationItem::ErrorIpAddressDuplicate)
                << QStringLiteral("use the IP address 192.168.1.35");
        QTest::newRow("dynamic gateway without code")
                << 2 << 0 << int(ValidationItem::ErrorUnivocalCode)
                << QStringLiteral("no univocal code");
        QTest::newRow("two gateways, one code") << 3 << 0 << int(ValidationItem::ErrorUnivocalCode)
                                                << QStringLiteral("univocal code 48213");
        QTest::newRow("short password")
                << 4 << 0 << int(ValidationItem::ErrorPassword) << QStringLiteral("5 to 9 digits");
        QTest::newRow("letters in password")
                << 5 << 0 << int(ValidationItem::ErrorPassword) << QStringLiteral("5 to 9 digits");
        QTest::newRow("address out of range") << 6 << 0 << int(ValidationItem::ErrorInvalidDevice)
                                              << QStringLiteral("\"Kitchen ceiling\"");
        QTest::newRow("duplicate light address")
                << 7 << 0 << int(ValidationItem::ErrorDuplicateAddress)
                << QStringLiteral("share one address");
        QTest::newRow("too many lights") << 8 << 0 << int(ValidationItem::ErrorTooManyDevices)
                                         << QStringLiteral("at most 3");
        QTest::newRow("too many sound sources")
                << 9 << 0 << int(ValidationItem::ErrorTooManySoundSources)
                << QStringLiteral("takes 4");
        QTest::newRow("source outside its sound system")
                << 10 << 0 << int(ValidationItem::ErrorInvalidDevice)
                << QStringLiteral("\"Radio\"");
        QTest::newRow("scenario number out of range")
                << 11 << 0 << int(ValidationItem::ErrorInvalidDevice)
                << QStringLiteral("\"Evening\"");
        QTest::newRow("CEN item without address")
                << 12 << 0 << int(ValidationItem::ErrorInvalidDevice)
                << QStringLiteral("\"Holiday program\"");
        QTest::newRow("command id of a record")
                << 13 << 0 << int(ValidationItem::ErrorDuplicateCommandId)
                << QStringLiteral("already used");
        QTest::newRow("fan coil on a probe") << 14 << 0 << int(ValidationItem::ErrorInvalidDevice)
                                             << QStringLiteral("\"Living zone\"");
        QTest::newRow("empty temperature range")
                << 15 << 0 << int(ValidationItem::ErrorInvalidDevice)
                << QStringLiteral("\"Bedroom air conditioner\"");
        QTest::newRow("meter unit of another type")
                << 16 << 0 << int(ValidationItem::ErrorInvalidDevice)
                << QStringLiteral("\"Gas meter\"");
        QTest::newRow("two meters, one number")
                << 17 << 0 << int(ValidationItem::ErrorDuplicateAddress)
                << QStringLiteral("\"Gas meter\"");
        QTest::newRow("no gateway")
                << 18 << 1 << int(ValidationItem::ErrorNoGateway) << QStringLiteral("no gateway");
        QTest::newRow("gateway without devices")
                << 19 << 1 << int(ValidationItem::ErrorGatewayWithoutDevices)
                << QStringLiteral("has no devices");
        QTest::newRow("no description") << 20 << 1 << int(ValidationItem::ErrorEmptyDescription)
                                        << QStringLiteral("has no description");
        QTest::newRow("air conditioner without commands")
                << 21 << 1 << int(ValidationItem::ErrorNoCommands)
                << QStringLiteral("has no command");
    }

    // Makes the one change its row stands for, then expects exactly one finding of the row's error
    // type, with the ids in expectedIds. An error of another type fails the row, so a change must
    // not break a second rule by accident; findings that are not errors may come along unnoticed.
    void rules()
    {
        QFETCH(int, rule);
        QFETCH(int, itemType);
        QFETCH(int, errorType);
        QFETCH(QString, text);
        ProjectFixture::Ids ids;
        std::unique_ptr<Configuration> c = ProjectFixture::fullProject(&ids);
        // Stays empty for rule 18, where the finding has no device to point to.
        QList<int> expectedIds;
        // The cloneWith calls return a changed copy, so a case has to pass the result back through
        // setNetAddress() for it to count.
        auto net = [&](int id) { return gateway(*c, id)->networkAddress(); };
        auto thermo = [&](int id) {
            return static_cast<ThermoregulationDeviceProperties *>(c->getDeviceById(id));
        };
        // The limit belongs to the validator class, not to the configuration. Case 8 is the one
        // that sets another value.
        ConfigurationValidator::setMaxDevicesPerType(0);
        switch (rule) {
        case 0:
            gateway(*c, ids.staticGateway)
                    ->setNetAddress(net(ids.staticGateway).cloneWithIP(QStringLiteral("0.0.0.0")));
            expectedIds = {ids.staticGateway};
            break;
        // Both type and IP change: the gateway takes type 0, as the gateways with a fixed IP built
        // further down have, and the address the row's text expects. The finding lists both
        // gateways, the static one first.
        case 1:
            gateway(*c, ids.dynamicGateway)
                    ->setNetAddress(net(ids.dynamicGateway)
                                            .cloneWithType(0)
                                            .cloneWithIP(QStringLiteral("192.168.1.35"))
                                            .cloneWithPort(20001));
            expectedIds = {ids.staticGateway, ids.dynamicGateway};
            break;
        // A code of 0 counts as having none.
        case 2:
            gateway(*c, ids.dynamicGateway)->setNetAddress(net(ids.dynamicGateway).cloneWithUC(0));
            expectedIds = {ids.dynamicGateway};
            break;
        // The copy keeps the code of the dynamic gateway but gets an id of its own from
        // addDevice(). It comes without devices, which is a finding too, but not an error, and so
        // doesn't fail the row.
        case 3: {
            const int id = c->addDevice(*gateway(*c, ids.dynamicGateway));
            expectedIds = {ids.dynamicGateway, id};
            break;
        }
        // Four digits, one short of the minimum of five.
        case 4:
            gateway(*c, ids.staticGateway)
                    ->setNetAddress(net(ids.staticGateway).cloneWithPass(QStringLiteral("1234")));
            expectedIds = {ids.staticGateway};
            break;
        // Five characters, so the length is right and the letter alone breaks the rule.
        case 5:
            gateway(*c, ids.staticGateway)
                    ->setNetAddress(net(ids.staticGateway).cloneWithPass(QStringLiteral("12a45")));
            expectedIds = {ids.staticGateway};
            break;
        // The setter takes the address as it is; the range is judged when the validator runs.
        case 6:
            c->getDeviceById(ids.light)->setAddress(DeviceAddress(11, 5, 3, 1, 0));
            expectedIds = {ids.light};
            break;
        // The twin sits on the light's gateway with the light's address, so one finding names
        // both, in the order they were added.
        case 7: {
            const int id =
                    c->addDevice(ids.staticGateway,
                                 new ActuatorDeviceProperties(
                                         -1, 2003, c->getDeviceById(ids.light)->address().clone(0),
                                         QStringLiteral("Twin")));
            expectedIds = {ids.light, id};
            // The same address on the other gateway is fine.
            c->addDevice(ids.dynamicGateway,
                         new ActuatorDeviceProperties(-1, 2003,
                                                      c->getDeviceById(ids.light)->address(),
                                                      QStringLiteral("Upstairs")));
            break;
        }
        // With a limit of 3 the finding lists just the device beyond it, the one described as 4,
        // and not the three before. The two new lights differ in the second part of their address,
        // 1 and 2, so that they don't raise a duplicate address as well.
        case 8: {
            ConfigurationValidator::setMaxDevicesPerType(3);
            c->addDevice(ids.dynamicGateway,
                         new ActuatorDeviceProperties(-1, 2003, DeviceAddress(1, 1, 3, 1, 0),
                                                      QStringLiteral("3")));
            const int id = c->addDevice(ids.dynamicGateway,
                                        new ActuatorDeviceProperties(-1, 2003,
                                                                     DeviceAddress(1, 2, 3, 1, 0),
                                                                     QStringLiteral("4")));
            expectedIds = {id};
            break;
        }
        // A basic system takes 4 sources. The fixture's source moves to area 1 and the loop adds
        // areas 2, 3, 4 and 5, which makes five; the finding names the last one alone.
        case 9: {
            c->setSoundSystemType(SoundSystemTypeBasic, ids.dynamicGateway);
            c->getDeviceById(ids.source)->setAddress(DeviceAddress(1, -1, -1, -1, 0));
            QList<int> extra;
            // The fifth source also lies outside the basic system's areas.
            for (int area = 2; area <= 5; ++area)
                extra.append(c->addDevice(
                        ids.dynamicGateway,
                        new SoundSourceDeviceProperties(-1, DeviceTypeSoundSourcePlayer,
                                                        DeviceAddress(area, -1, -1, -1, 0),
                                                        QStringLiteral("Player"))));
            expectedIds = {extra.last()};
            break;
        }
        // The same switch to a basic system as in case 9, but the source keeps its address, which
        // the smaller system doesn't cover.
        case 10:
            c->setSoundSystemType(SoundSystemTypeBasic, ids.dynamicGateway);
            expectedIds = {ids.source};
            break;
        case 11:
            static_cast<ScenarioDeviceProperties *>(c->getDeviceById(ids.scenario))
                    ->setScenarioNumber(17);
            expectedIds = {ids.scenario};
            break;
        // setItems() replaces all four items at once, so the first three are passed back as they
        // were. The fourth is a CEN item with a default DeviceAddress, which counts as no address.
        case 12: {
            auto *s = static_cast<ScenarioDeviceProperties *>(c->getDeviceById(ids.scheduled));
            s->setItems(s->enableItem(), s->disableItem(), s->startItem(),
                        ScheduledScenarioItem(true, ScheduledScenarioItem::CenTypeCen, 3,
                                              DeviceAddress()));
            expectedIds = {ids.scheduled};
            break;
        }
        // Commands and devices share one range of ids. The first command takes the id of the
        // light, and the finding lists the air conditioner that holds the command before the
        // light.
        case 13:
            thermo(ids.basicAirConditioner)->commands().first()->setId(ids.light);
            expectedIds = {ids.basicAirConditioner, ids.light};
            break;
        // Changes the type alone and leaves the zone's other settings, so the fan coil stays on a
        // record that is now a probe.
        case 14:
            thermo(ids.zone)->setDeviceType(DeviceTypeProbe);
            expectedIds = {ids.zone};
            break;
        // The minimum is left alone; lowering the maximum to 17.0 leaves no temperature between
        // the two.
        case 15:
            thermo(ids.advancedAirConditioner)->setMaxTemperature(17.0);
            expectedIds = {ids.advancedAirConditioner};
            break;
        // Kilowatt hours don't fit the type of this meter, which the text calls a gas meter.
        case 16:
            static_cast<EnergyDeviceProperties *>(c->getDeviceById(ids.meter))
                    ->setMeasurementUnit(
                            Kelvora::Utilities::Devices::DeviceEnums::MeasurementUnitKiloWattHour);
            expectedIds = {ids.meter};
            break;
        // Meter numbers must differ across energy types: an electricity meter with number 17
        // collides with the gas meter on the same gateway.
        case 17: {
            const int id = c->addDevice(ids.staticGateway,
                                        new EnergyDeviceProperties(-1, DeviceTypeEnergyElectricity,
                                                                   DeviceAddress(17, -1, -1, -1, 0),
                                                                   QStringLiteral("Power"), 0));
            expectedIds = {ids.meter, id};
            break;
        }
        // Replaces the whole project with an empty one, after which the ids of the fixture no
        // longer mean anything.
        case 18:
            c.reset(new Configuration(true));
            break;
        // The new gateway has an address of its own and a password of five digits, so the lack of
        // devices is all there is to find.
        case 19: {
            const int id = c->addDevice(WebServerDeviceProperties(
                    -1,
                    DeviceNetworkAddress(0, QStringLiteral("10.0.0.7"), 20000, 0, 0,
                                         QStringLiteral("55555")),
                    true, QStringLiteral("Garage")));
            expectedIds = {id};
            break;
        }
        // Spaces alone count as no description.
        case 20:
            c->getDeviceById(ids.shutter)->setDescription(QStringLiteral("  "));
            expectedIds = {ids.shutter};
            break;
        // The off command counts as a command, so it has to go along with the list for the finding
        // to appear.
        case 21:
            thermo(ids.basicAirConditioner)->clearCommands();
            thermo(ids.basicAirConditioner)->setShowOffCommand(false);
            expectedIds = {ids.basicAirConditioner};
            break;
        }
        // Both calls have to come before the limit is reset, or rule 8 would be judged without its
        // limit of 3.
        const QList<ValidationItem> items = run(c.get());
        const int flags = ConfigurationValidator::issues(c.get());
        // Reset ahead of the checks, because a failing QCOMPARE or QFAIL returns from the function
        // at once and would leave the limit set for later tests.
        ConfigurationValidator::setMaxDevicesPerType(0);
        QList<ValidationItem> matching;
        for (const ValidationItem &item : items) {
            // In rule 9 the source in area 5 is both one too many and outside the basic system, so
            // the second error is expected there.
            const bool tolerated =
                    rule == 9 && item.errorType() == ValidationItem::ErrorInvalidDevice;
            if (item.errorType() == errorType)
                matching.append(item);
            else if (item.itemType() == ValidationItem::ItemError && !tolerated)
                QFAIL(qPrintable(QStringLiteral("unexpected error: ") + item.itemString()));
        }
        // Devices in conflict give one finding with all their ids, not one finding for each
        // device.
        QCOMPARE(matching.size(), 1);
        QCOMPARE(matching.first().itemType(), itemType);
        QVERIFY2(matching.first().itemString().contains(text),
                 qPrintable(matching.first().itemString()));
        // Lists compare element by element, so the order of the ids counts as well.
        QCOMPARE(matching.first().deviceIds(), expectedIds);
        QCOMPARE(bool(flags & ConfigurationValidator::IssueErrors),
                 itemType == ValidationItem::ItemError);
    }

    // Six is the last count with every device named and seven the first with a shortened list;
    // 400,000 shows that the text stays short however many devices there are.
    void devicesSharingAnAddress_data()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("two") << 2;
        QTest::newRow("six") << 6;
        QTest::newRow("seven") << 7;
        QTest::newRow("400,000") << 400000;
    }

    // Up to six devices on one address are all named; of more, the first five and how many
    // others share it. The finding concerns every one of them.
    void devicesSharingAnAddress()
    {
        QFETCH(int, count);
        Configuration c(true);
        const int server = c.addDevice(WebServerDeviceProperties(
                -1,
                DeviceNetworkAddress(0, QStringLiteral("192.168.1.20"), 20000, 0, 0,
                                     QStringLiteral("12345")),
                true, QStringLiteral("Gateway")));
        QList<int> ids;
        for (int i = 0; i < count; ++i)
            ids.append(c.addDevice(server, new ActuatorDeviceProperties(
                                                   -1, 2003, DeviceAddress(1, 1, 3, -1, 0),
                                                   QStringLiteral("Light %1").arg(i + 1))));
        // Takes an index from 0, while descriptions count from 1: named(0) looks for "Light 1"
        // followed by its id in parentheses.
        const auto named = [&](int i) {
            return QStringLiteral("\"Light %1\" (%2)").arg(i + 1).arg(ids.at(i));
        };
        // Raised to the count, so that all the lights stay within the limit.
        ConfigurationValidator::setMaxDevicesPerType(count);
        QList<ValidationItem> shared;
        for (const ValidationItem &item : run(&c)) {
            if (item.errorType() == ValidationItem::ErrorDuplicateAddress)
                shared.append(item);
        }
        ConfigurationValidator::setMaxDevicesPerType(0);
        QCOMPARE(shared.size(), 1);
        QCOMPARE(shared.first().itemType(), int(ValidationItem::ItemError));
        // The ids are complete even where the text names only five devices.
        QCOMPARE(shared.first().deviceIds(), ids);
        const QString text = shared.first().itemString();
        if (count <= 6) {
            QVERIFY2(text.startsWith(QStringLiteral("These devices share one address: ")), qPrintable(text));
            for (int i = 0; i < count; ++i)
                QVERIFY2(text.contains(named(i)), qPrintable(text));
            return;
        }
        // The number is written without separators, as in "400000 devices". Failure messages show
        // 200 characters at most, in case the text did come out with every name.
        QVERIFY2(text.startsWith(QStringLiteral("%1 devices share one address: ").arg(count)),
                 qPrintable(text.left(200)));
        for (int i = 0; i < 5; ++i)
            QVERIFY2(text.contains(named(i)), qPrintable(text.left(200)));
        // named(5) is the sixth light, the first to be left out.
        QVERIFY2(!text.contains(named(5)), qPrintable(text.left(200)));
        // Seven devices end in "and 2 others.", 400,000 in "and 399995 others."
        QVERIFY2(text.endsWith(QStringLiteral(" and %1 others.").arg(count - 5)), qPrintable(text.right(200)));
        QVERIFY2(text.size() < 200, qPrintable(QString::number(text.size())));
    }

    // The mark is absent in one case alone, a Latin name in a left-to-right layout. An Arabic name
    // in a right-to-left layout is marked too, although both run the same way.
    void findingsNameARecordInItsOwnDirection_data()
    {
        QTest::addColumn<int>("direction"); // of the findings' language
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("marked");
        const QString latin = QStringLiteral("Ground floor gateway");
        const QString arabic = QString::fromUtf8("بوابة الطابق الأرضي");
        QTest::newRow("left to right, a Latin name") << int(Qt::LeftToRight) << latin << false;
        QTest::newRow("left to right, an Arabic name") << int(Qt::LeftToRight) << arabic << true;
        QTest::newRow("right to left, a Latin name") << int(Qt::RightToLeft) << latin << true;
        QTest::newRow("right to left, an Arabic name") << int(Qt::RightToLeft) << arabic << true;
    }

    // A finding names a record by its description in quotes and its id, one piece read in
    // the direction of the description (a first-strong isolate) where the findings are laid
    // out right to left or the description holds Arabic letters; as it stands otherwise,
    // so that English findings read as they always did. Each record of a list is one piece.
    void findingsNameARecordInItsOwnDirection()
    {
        QFETCH(int, direction);
        QFETCH(QString, name);
        QFETCH(bool, marked);
        QGuiApplication::setLayoutDirection(Qt::LayoutDirection(direction));
        // The guard also runs when a failing check returns early. LayoutDirectionAuto takes back
        // the explicit choice, so later tests aren't laid out in this row's direction.
        const auto restore = qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LayoutDirectionAuto); });
        Configuration c(true);
        // The password of a single digit is deliberate: it raises a finding that names one record,
        // while the two lights below share an address and raise one that lists several.
        const int server = c.addDevice(WebServerDeviceProperties(
                -1, DeviceNetworkAddress(0, QStringLiteral("192.168.1.35"), 20000, 0, 0, QStringLiteral("1")),
                true, name));
        QList<int> lights;
        for (int i = 1; i <= 2; ++i)
            lights.append(c.addDevice(server, new ActuatorDeviceProperties(-1, 2003, DeviceAddress(1, 1, 3, -1, 0),
                                                                           name + QStringLiteral(" %1").arg(i))));
        // Builds the reference as the finding should show it. The isolate opens before the first
        // quote and closes after the id, so the number can't drift away from its name in text of
        // mixed direction.
        const auto shown = [marked](const QString &description, int id) {
            const QString reference = QStringLiteral("\"%1\" (%2)").arg(description).arg(id);
            return marked ? QChar(0x2068) + reference + QChar(0x2069) : reference;
        };
        QString password;
        QString shared;
        // A finding that doesn't turn up leaves its string empty, and the checks below then fail.
        for (const ValidationItem &item : run(&c)) {
            if (item.errorType() == ValidationItem::ErrorPassword)
                password = item.itemString();
            else if (item.errorType() == ValidationItem::ErrorDuplicateAddress)
                shared = item.itemString();
        }
        QVERIFY2(password.contains(shown(name, server)), qPrintable(password));
        for (int i = 0; i < lights.size(); ++i)
            QVERIFY2(shared.contains(shown(name + QStringLiteral(" %1").arg(i + 1), lights.at(i))), qPrintable(shared));
        // A search for the reference would succeed even with marks around it, so the unmarked case
        // compares the whole sentence.
        if (!marked) {
            QCOMPARE(password, QStringLiteral("The password of gateway \"%1\" (%2) must be 5 to 9 digits.")
                                       .arg(name).arg(server));
        }
    }

    void validateFillsTheRegistryAsTheEditorDoes()
    {
        ProjectFixture::Ids ids;
        std::unique_ptr<Configuration> c = ProjectFixture::fullProject(&ids);
        gateway(*c, ids.staticGateway)
                ->setNetAddress(
                        gateway(*c, ids.staticGateway)->networkAddress().cloneWithIP(QString()));
        // Entries left by another test would otherwise be counted with those of this run.
        Configuration::clearDevicesErrors();
        for (const ValidationItem &item : run(c.get()))
            Configuration::addDevicesWithError(item.deviceIds(), item.errorType());
        // Exactly one entry: the gateway has no other finding against it.
        QCOMPARE(Configuration::deviceErrors(ids.staticGateway),
                 QList<int>({ValidationItem::ErrorIpAddressInvalid}));
        Configuration::clearDevicesErrors();
    }

    // Goes through four outcomes with the same error string: a good file, a file with errors, a
    // missing file and an empty path. Each call must therefore replace or clear what the one
    // before it left.
    void isValidReadsAndChecksAFile()
    {
        const QString root = TestFiles::freshRoot();
        QVERIFY(!root.isEmpty());
        ProjectFixture::Ids ids;
        std::unique_ptr<Configuration> c = ProjectFixture::fullProject(&ids);
        QVERIFY(Serialization::XmlSerializer::write(c.get(), root + QStringLiteral("/good.sxprj")));
        // Filled in advance, so that the check for an empty string proves that success clears it.
        QString error = QStringLiteral("stale");
        QVERIFY(ConfigurationValidator::isValid(root + QStringLiteral("/good.sxprj"), &error));
        QVERIFY(error.isEmpty());
        // The object that was just written as good is changed and written again, so the address is
        // all that differs between the two files.
        c->getDeviceById(ids.light)->setAddress(DeviceAddress(99, 1, 3, 1, 0));
        QVERIFY(Serialization::XmlSerializer::write(c.get(), root + QStringLiteral("/bad.sxprj")));
        QVERIFY(!ConfigurationValidator::isValid(root + QStringLiteral("/bad.sxprj"), &error));
        // Only the beginning is compared, which leaves room for details after the general message.
        QVERIFY(error.startsWith(ConfigurationValidator::configurationHasErrorsMessage()));
        QVERIFY(!ConfigurationValidator::isValid(root + QStringLiteral("/missing.sxprj"), &error));
        QVERIFY(error.contains(QStringLiteral("does not exist")));
        // An empty path is refused without a message. The string still holds the text about the
        // missing file, so it has to be cleared here as well.
        QVERIFY(!ConfigurationValidator::isValid(QString(), &error));
        QVERIFY(error.isEmpty());
    }
};

// An application with a layout direction: the findings are laid out in it.
QTEST_MAIN(tst_ConfigurationValidator)
#include "tst_ConfigurationValidator.moc"
