#include "../common/ProjectFixture.h"
#include "../common/TestFiles.h"

#include "devices/Serialization/XmlSerializer.h"
#include "log/Logger.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

using namespace Kelvora::Devices;
using Kelvora::Devices::Serialization::XmlSerializer;

class tst_XmlSerializer : public QObject
{
    Q_OBJECT

private:
    QString m_root;

    QString path(const QString &name) const { return m_root + QLatin1Char('/') + name; }

    // A minimal valid project around the given lines.
    static QByteArray project(const QByteArray &body)
    {
        return "<?xml version=\"1.0\"?>\n"
               "<sentrelProject formatVersion=\"1\" id=\"{6f1c2b7e-1111-4a3b-9c2d-0123456789ab}\" "
               "version=\"2\">\n"
               "<gateway id=\"1\" addressType=\"0\" ip=\"10.0.0.2\" port=\"20000\" uc=\"0\" "
               "password=\"12345\"/>\n" +
                body + "</sentrelProject>\n";
    }

private Q_SLOTS:
    void init()
    {
        m_root = TestFiles::freshRoot();
        QVERIFY(!m_root.isEmpty());
    }

    void roundTripKeepsEveryRecordAndField()
    {
        ProjectFixture::Ids ids;
        const std::unique_ptr<Configuration> written = ProjectFixture::fullProject(&ids);
        QVERIFY(XmlSerializer::write(written.get(), path("house.sxprj")));

        QString error;
        const std::unique_ptr<Configuration> read(XmlSerializer::read(path("house.sxprj"), &error));
        QVERIFY2(read, qPrintable(error));
        QVERIFY(read->equals(*written));
        QVERIFY(!read->hasChanges());

        // equals() compares through the records' own comparison; spot checks guard it.
        QCOMPARE(read->id(), written->id());
        QCOMPARE(read->version(), 12);
        QCOMPARE(read->guiProperties().temperatureUnit(), TemperatureUnitFahrenheit);
        QCOMPARE(read->pages().first().description(), QStringLiteral("Luci & <lampade>"));
        QCOMPARE(read->soundSystemType(ids.dynamicGateway), SoundSystemTypeMultichannel);
        QCOMPARE(read->getServerForDevice(ids.shutter), ids.dynamicGateway);
        const auto *gateway =
                static_cast<WebServerDeviceProperties *>(read->getDeviceById(ids.dynamicGateway));
        QCOMPARE(gateway->networkAddress().password(), QStringLiteral("987654321"));
        QCOMPARE(gateway->networkAddress().uc(), 48213);
        QCOMPARE(gateway->networkAddress().fc(), 2);
        const auto *light = read->getDeviceById(ids.light);
        QCOMPARE(light->m_address,
                 DeviceAddress(1, 5, DeviceAddress::LEVEL_LOCAL_BUS, 7, 1, {3, 12}));
        const auto *basic = static_cast<ThermoregulationDeviceProperties *>(
                read->getDeviceById(ids.basicAirConditioner));
        QCOMPARE(basic->commands().size(), 2);
        QCOMPARE(basic->m_offCommand.description(), QStringLiteral("Off"));
        const auto *meter = static_cast<EnergyDeviceProperties *>(read->getDeviceById(ids.meter));
        QCOMPARE(meter->tariff(), 0.1234567);
        const auto *scheduled =
                static_cast<ScenarioDeviceProperties *>(read->getDeviceById(ids.scheduled));
        QCOMPARE(scheduled->startItem().cenType(), ScheduledScenarioItem::CenTypeCenPlus);
        QCOMPARE(scheduled->startItem().address().m_areaId, 1500);

        // Writing the read project gives the same bytes.
        QCOMPARE(XmlSerializer::toData(read.get()), XmlSerializer::toData(written.get()));
    }

    void everyRecordDiffersWhenAFieldChanges()
    {
        // The round trip is only as strong as equals(): a changed field must show.
        ProjectFixture::Ids ids;
        const std::unique_ptr<Configuration> a = ProjectFixture::fullProject(&ids);
        const std::unique_ptr<Configuration> b(
                XmlSerializer::readFromData(XmlSerializer::toData(a.get())));
        QVERIFY(b && b->equals(*a));
        static_cast<ThermoregulationDeviceProperties *>(
                b->getDeviceById(ids.advancedAirConditioner))
                ->setStep(1.0);
        QVERIFY(!b->equals(*a));
    }

    void textsThatXmlCannotHoldAreLeftOut()
    {
        ProjectFixture::Ids ids;
        const std::unique_ptr<Configuration> written = ProjectFixture::fullProject(&ids);
        written->getDeviceById(ids.light)->setDescription(
                QStringLiteral("Kitchen\x01 ceiling\x1b\t\u00e9\U0001F4A1"));
        QVERIFY(XmlSerializer::write(written.get(), path("p.sxprj")));
        QString error;
        const std::unique_ptr<Configuration> read(XmlSerializer::read(path("p.sxprj"), &error));
        QVERIFY2(read, qPrintable(error));
        QCOMPARE(read->getDeviceById(ids.light)->description(),
                 QStringLiteral("Kitchen ceiling\t\u00e9\U0001F4A1"));
    }

    void languageFallsBackToAnOfferedBase_data()
    {
        QTest::addColumn<QByteArray>("written");
        QTest::addColumn<QString>("read");
        QTest::newRow("offered") << QByteArray("de") << QStringLiteral("de");
        QTest::newRow("region of an offered language") << QByteArray("en_GB") << QStringLiteral("en");
        QTest::newRow("dash form") << QByteArray("fr-CH") << QStringLiteral("fr");
        QTest::newRow("upper case") << QByteArray("IT_it") << QStringLiteral("it");
        QTest::newRow("language not offered") << QByteArray("pt_BR") << QStringLiteral("pt_BR");
        QTest::newRow("empty") << QByteArray("") << QString();
    }

    // The General parameters show the language by its offered code, so a regional code
    // from another tool must not leave the language unknown.
    void languageFallsBackToAnOfferedBase()
    {
        QFETCH(QByteArray, written);
        QFETCH(QString, read);
        TestFiles::writeFile(path("p.sxprj"),
                project("<general language=\"" + written + "\" temperatureUnit=\"0\"/>\n"));
        QString error;
        const std::unique_ptr<Configuration> c(XmlSerializer::read(path("p.sxprj"), &error));
        QVERIFY2(c, qPrintable(error));
        QCOMPARE(c->guiProperties().language(), read);
    }

    void readIdVersionReadsOnlyTheHeader()
    {
        const std::unique_ptr<Configuration> written = ProjectFixture::fullProject();
        QVERIFY(XmlSerializer::write(written.get(), path("p.sxprj")));
        QUuid id;
        int version = 0;
        QVERIFY(XmlSerializer::readIdVersion(path("p.sxprj"), id, version));
        QCOMPARE(id, written->id());
        QCOMPARE(version, 12);
        TestFiles::writeFile(path("bad.sxprj"), "nonsense");
        id = QUuid();
        QVERIFY(!XmlSerializer::readIdVersion(path("bad.sxprj"), id, version));
        QVERIFY(id.isNull());
    }

    void brokenFilesAreRefused_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("error");

        QTest::newRow("empty") << QByteArray() << QStringLiteral("not a project file");
        QTest::newRow("not xml") << QByteArray("just some text")
                                 << QStringLiteral("not a project file");
        QTest::newRow("truncated")
                << project("<light id=\"5\" gateway=\"1\" type=\"2001\" area=\"1\" po").left(300)
                << QStringLiteral("not well-formed XML");
        QTest::newRow("other root")
                << QByteArray("<?xml version=\"1.0\"?>\n<house/>")
                << QStringLiteral("element <house>, line 2: not a project file");
        QTest::newRow("newer format")
                << QByteArray("<sentrelProject formatVersion=\"2\" "
                              "id=\"{6f1c2b7e-1111-4a3b-9c2d-0123456789ab}\" version=\"1\"/>")
                << QStringLiteral("element <sentrelProject>, line 1: attribute \"formatVersion\" "
                                  "is 2: the file was written by a newer version");
        QTest::newRow("no format")
                << QByteArray("<sentrelProject id=\"{6f1c2b7e-1111-4a3b-9c2d-0123456789ab}\" "
                              "version=\"1\"/>")
                << QStringLiteral("attribute \"formatVersion\" is missing");
        QTest::newRow("bad project id")
                << QByteArray("<sentrelProject formatVersion=\"1\" id=\"house\" version=\"1\"/>")
                << QStringLiteral("attribute \"id\" is not a project id");
        QTest::newRow("missing area")
                << project("<light id=\"5\" gateway=\"1\" type=\"2001\" point=\"1\" level=\"3\" "
                           "interface=\"1\"/>\n")
                << QStringLiteral("element <light>, line 4: attribute \"area\" is missing");
        QTest::newRow("missing gateway password")
                << QByteArray("<sentrelProject formatVersion=\"1\" "
                              "id=\"{6f1c2b7e-1111-4a3b-9c2d-0123456789ab}\" version=\"1\">\n"
                              "<gateway id=\"1\" addressType=\"0\" ip=\"10.0.0.2\" port=\"20000\" "
                              "uc=\"0\"/></sentrelProject>")
                << QStringLiteral("element <gateway>, line 2: attribute \"password\" is missing");
        QTest::newRow("duplicate id")
                << project("<light id=\"5\" gateway=\"1\" type=\"2001\" area=\"1\" point=\"1\" "
                           "level=\"3\" interface=\"1\"/>\n"
                           "<shutter id=\"5\" gateway=\"1\" type=\"3001\" area=\"1\" point=\"2\" "
                           "level=\"3\" interface=\"1\"/>\n")
                << QStringLiteral("element <shutter>, line 5: the id 5 is used twice");
        QTest::newRow("gateway id reused by a device")
                << project("<light id=\"1\" gateway=\"1\" type=\"2001\" area=\"1\" point=\"1\" "
                           "level=\"3\" interface=\"1\"/>\n")
                << QStringLiteral("the id 1 is used twice");
        QTest::newRow("command id reused")
                << project("<thermoregulation id=\"7\" gateway=\"1\" type=\"4001\" "
                           "fancoil=\"false\" area=\"1\" point=\"1\" level=\"-1\" "
                           "interface=\"-1\">\n"
                           "<command id=\"7\" area=\"3\" point=\"-1\" level=\"-1\" "
                           "interface=\"-1\"/></thermoregulation>\n")
                << QStringLiteral("the command id 7 is used twice");
        QTest::newRow("record id reusing an earlier command id")
                << project("<thermoregulation id=\"7\" gateway=\"1\" type=\"4001\" "
                           "fancoil=\"false\" area=\"1\" point=\"1\" level=\"-1\" "
                           "interface=\"-1\">\n"
                           "<command id=\"8\" area=\"3\" point=\"-1\" level=\"-1\" "
                           "interface=\"-1\"/></thermoregulation>\n"
                           "<light id=\"8\" gateway=\"1\" type=\"2001\" area=\"1\" point=\"1\" "
                           "level=\"3\" interface=\"1\"/>\n")
                << QStringLiteral("element <light>, line 6: the id 8 is used twice");
        QTest::newRow("pul out of range")
                << project("<light id=\"5\" gateway=\"1\" type=\"2001\" area=\"1\" point=\"1\" "
                           "level=\"3\" interface=\"1\" pul=\"2\"/>\n")
                << QStringLiteral("element <light>, line 4: attribute \"pul\" is 2, out of the "
                                  "range 0 to 1");
        QTest::newRow("group out of range")
                << project("<light id=\"5\" gateway=\"1\" type=\"2001\" area=\"1\" point=\"1\" "
                           "level=\"3\" interface=\"1\" groups=\"3 256\"/>\n")
                << QStringLiteral("attribute \"groups\" holds \"256\"");
        QTest::newRow("port out of range")
                << QByteArray("<sentrelProject formatVersion=\"1\" "
                              "id=\"{6f1c2b7e-1111-4a3b-9c2d-0123456789ab}\" version=\"1\">\n"
                              "<gateway id=\"1\" addressType=\"0\" ip=\"10.0.0.2\" port=\"70000\" "
                              "uc=\"0\" password=\"12345\"/></sentrelProject>")
                << QStringLiteral("attribute \"port\" is 70000, out of the range 0 to 65535");
        QTest::newRow("not a number")
                << project("<light id=\"5\" gateway=\"1\" type=\"2001\" area=\"one\" point=\"1\" "
                           "level=\"3\" interface=\"1\"/>\n")
                << QStringLiteral("attribute \"area\" is not a whole number");
        QTest::newRow("not a boolean")
                << project("<load id=\"5\" gateway=\"1\" type=\"18001\" area=\"1\" point=\"-1\" "
                           "level=\"-1\" interface=\"-1\" centralUnit=\"yes\"/>\n")
                << QStringLiteral("element <load>, line 4: attribute \"centralUnit\" is neither "
                                  "true nor false");
        QTest::newRow("unknown gateway")
                << project("<light id=\"5\" gateway=\"9\" type=\"2001\" area=\"1\" point=\"1\" "
                           "level=\"3\" interface=\"1\"/>\n")
                << QStringLiteral("element <light>, line 4: the gateway 9 does not exist");
        QTest::newRow("type of another family")
                << project("<light id=\"5\" gateway=\"1\" type=\"3001\" area=\"1\" point=\"1\" "
                           "level=\"3\" interface=\"1\"/>\n")
                << QStringLiteral("attribute \"type\" is 3001, not a type of this family");
        QTest::newRow("energy unit out of range")
                << project("<energy id=\"5\" gateway=\"1\" type=\"7051\" area=\"1\" point=\"-1\" "
                           "level=\"-1\" interface=\"-1\" unit=\"9\"/>\n")
                << QStringLiteral("attribute \"unit\" is 9, out of the range 0 to 8");
        QTest::newRow("tariff out of range")
                << project("<energy id=\"5\" gateway=\"1\" type=\"7051\" area=\"1\" point=\"-1\" "
                           "level=\"-1\" interface=\"-1\" unit=\"1\" tariff=\"-3\"/>\n")
                << QStringLiteral("attribute \"tariff\" is -3");
        QTest::newRow("scenario role twice")
                << project("<scenario id=\"5\" gateway=\"1\" type=\"9002\" area=\"1\" point=\"1\" "
                           "level=\"3\" interface=\"1\" scenarioNumber=\"1\" scenarioLevel=\"0\">\n"
                           "<item role=\"start\" presence=\"true\" cenType=\"0\" pushButton=\"1\" "
                           "area=\"1\" point=\"1\" level=\"3\" interface=\"1\"/>\n"
                           "<item role=\"start\" presence=\"true\" cenType=\"0\" pushButton=\"1\" "
                           "area=\"1\" point=\"1\" level=\"3\" interface=\"1\"/>\n"
                           "</scenario>\n")
                << QStringLiteral(
                           "element <item>, line 6: attribute \"role\" \"start\" is given twice");
        QTest::newRow("unknown element")
                << project("<lamp id=\"5\"/>\n")
                << QStringLiteral("element <lamp>, line 4: unknown element");
        QTest::newRow("child where none belongs")
                << project("<light id=\"5\" gateway=\"1\" type=\"2001\" area=\"1\" point=\"1\" "
                           "level=\"3\" interface=\"1\">\n<x/></light>\n")
                << QStringLiteral("element <x>, line 5: unexpected element");
        QTest::newRow("second root") << project("") + "<sentrelProject/>\n"
                                     << QStringLiteral("not well-formed XML");
        QTest::newRow("page type beyond every page type")
                << project("<page id=\"2\" type=\"200100\"/>\n")
                << QStringLiteral("element <page>, line 4: attribute \"type\" is 200100, not a "
                                  "page type");
        QTest::newRow("id beyond the range")
                << project("<light id=\"1000000001\" gateway=\"1\" type=\"2001\" area=\"1\" "
                           "point=\"1\" level=\"3\" interface=\"1\"/>\n")
                << QStringLiteral("element <light>, line 4: attribute \"id\"");
    }

    void brokenFilesAreRefused()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, error);
        TestFiles::writeFile(path("broken.sxprj"), content);
        QString message;
        const std::unique_ptr<Configuration> configuration(
                XmlSerializer::read(path("broken.sxprj"), &message));
        QVERIFY(!configuration);
        QVERIFY2(message.contains(error), qPrintable(message));
        QVERIFY2(message.startsWith(QStringLiteral("broken.sxprj")), qPrintable(message));
    }

    void everyTruncationIsRefused()
    {
        // Whatever point a copy or a download stops at, the reader never hands back part
        // of a project.
        const std::unique_ptr<Configuration> configuration = ProjectFixture::fullProject();
        const QByteArray data = XmlSerializer::toData(configuration.get());
        const int end = int(data.lastIndexOf("</sentrelProject>"));
        QVERIFY(end > 0);
        for (int length = 0; length < end; length += 7) {
            QString error;
            const std::unique_ptr<Configuration> read(XmlSerializer::readFromData(data.left(length), &error));
            QVERIFY2(!read, qPrintable(QString::number(length)));
            QVERIFY(!error.isEmpty());
        }
        QVERIFY(std::unique_ptr<Configuration>(XmlSerializer::readFromData(data)));
    }

    void missingFileIsRefused()
    {
        QString message;
        QVERIFY(!XmlSerializer::read(path("nothing.sxprj"), &message));
        QVERIFY(message.contains(QStringLiteral("does not exist")));
    }

    // Refusals that happen before the XML is read: each names the file and what is
    // wrong, and leaves a log line.
    void unreadableFilesAreRefusedWithTheirReason_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("error");
        QTest::newRow("link loop") << "loop" << QStringLiteral("links form a loop");
        QTest::newRow("dangling link") << "dangling" << QStringLiteral("leads to no file");
        QTest::newRow("folder") << "folder" << QStringLiteral("it is a folder");
        QTest::newRow("device") << "device" << QStringLiteral("not a regular file");
        QTest::newRow("above the size bound") << "large" << QStringLiteral("at most 64 MB");
        QTest::newRow("unreadable") << "unreadable" << QStringLiteral("Could not open");
    }

    void unreadableFilesAreRefusedWithTheirReason()
    {
        QFETCH(QString, kind);
        QFETCH(QString, error);
        const QString file = path(QStringLiteral("given.sxprj"));
        if (kind == QLatin1String("loop")) {
            QVERIFY(QFile::link(path(QStringLiteral("other.sxprj")), file));
            QVERIFY(QFile::link(file, path(QStringLiteral("other.sxprj"))));
        } else if (kind == QLatin1String("dangling")) {
            QVERIFY(QFile::link(path(QStringLiteral("gone.sxprj")), file));
        } else if (kind == QLatin1String("device")) {
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), file));
        } else if (kind == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(file));
        } else if (kind == QLatin1String("large")) {
            // A sparse file: its size is refused before a byte of it is read.
            QFile large(file);
            QVERIFY(large.open(QIODevice::WriteOnly));
            QVERIFY(large.resize(XmlSerializer::MAX_FILE_SIZE + 1));
        } else {
            TestFiles::writeFile(file, project(QByteArray()));
            QVERIFY(QFile::setPermissions(file, QFileDevice::WriteOwner));
            QFile probe(file);
            if (probe.open(QIODevice::ReadOnly))
                QSKIP("this user reads every file");
        }
        QStringList lines;
        Kelvora::Log::Logger::initialize(Kelvora::Log::Logger::ModeVerbose, QString());
        Kelvora::Log::Logger::setStandardErrorEnabled(false);
        Kelvora::Log::Logger::setSink(
                [&lines](int, const QString &text, const QString &) { lines.append(text); });
        QString message;
        const std::unique_ptr<Configuration> configuration(XmlSerializer::read(file, &message));
        Kelvora::Log::Logger::setSink(nullptr);
        QVERIFY(!configuration);
        QVERIFY2(message.contains(error), qPrintable(message));
        QVERIFY2(message.contains(file), qPrintable(message));
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.first().contains(message), qPrintable(lines.first()));
    }

    void fileAtTheSizeBoundIsRead()
    {
        QByteArray data = project(QByteArray());
        data.insert(data.indexOf("<sentrelProject"), "<!--" + QByteArray(XmlSerializer::MAX_FILE_SIZE - data.size() - 8, 'x') + "-->\n");
        QCOMPARE(data.size(), XmlSerializer::MAX_FILE_SIZE);
        TestFiles::writeFile(path("bound.sxprj"), data);
        QString message;
        QVERIFY2(std::unique_ptr<Configuration>(XmlSerializer::read(path("bound.sxprj"), &message)),
                 qPrintable(message));
    }

    // Text that is not UTF-8 is reported where it stands, not as line 1.
    void invalidUtf8IsReportedOnItsLine_data()
    {
        QTest::addColumn<QByteArray>("bad");
        QTest::addColumn<QString>("where");
        QTest::newRow("stray continuation byte") << QByteArray("Caf\x80") << "line 4, column 43";
        QTest::newRow("Latin-1 letter") << QByteArray("K\xfc" "che") << "line 4, column 41";
        QTest::newRow("cut sequence") << QByteArray("ab\xe2\x82") << "line 4, column 42";
        QTest::newRow("overlong slash") << QByteArray("\xc0\xaf") << "line 4, column 40";
        QTest::newRow("surrogate") << QByteArray("\xed\xa0\x80") << "line 4, column 40";
    }

    void invalidUtf8IsReportedOnItsLine()
    {
        QFETCH(QByteArray, bad);
        QFETCH(QString, where);
        const QByteArray data = project("<light id=\"5\" gateway=\"1\" description=\"" + bad +
                                        "\" type=\"2001\" area=\"1\" point=\"1\" level=\"3\" "
                                        "interface=\"1\"/>\n");
        QString message;
        QVERIFY(!std::unique_ptr<Configuration>(XmlSerializer::readFromData(data, &message, "p.sxprj")));
        QVERIFY2(message.startsWith(QStringLiteral("p.sxprj: ") + where), qPrintable(message));
        QVERIFY2(message.contains(QStringLiteral("not valid UTF-8")), qPrintable(message));
    }

    void projectFileIsOwnerOnly()
    {
        const std::unique_ptr<Configuration> configuration = ProjectFixture::fullProject();
        QVERIFY(XmlSerializer::write(configuration.get(), path("new/folder/p.sxprj")));
        const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther |
                QFile::WriteOther | QFile::ExeGroup | QFile::ExeOther;
        QCOMPARE(QFile::permissions(path("new/folder/p.sxprj")) & others, QFile::Permissions());

        TestFiles::writeFile(path("shared.sxprj"), "old");
        QVERIFY(QFile::setPermissions(path("shared.sxprj"),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                              QFile::ReadOther));
        QVERIFY(XmlSerializer::write(configuration.get(), path("shared.sxprj")));
        QCOMPARE(QFile::permissions(path("shared.sxprj")) & others, QFile::Permissions());
    }

    void failedWriteLeavesTheOldFile()
    {
        // The old project, small; the new one, far larger than the file size limit set
        // below, so that the write fails part way through.
        TestFiles::writeFile(path("house.sxprj"), project(""));
        const QByteArray before = TestFiles::readAll(path("house.sxprj"));
        const std::unique_ptr<Configuration> configuration = ProjectFixture::fullProject();
        QVERIFY(XmlSerializer::toData(configuration.get()).size() > 4096);

        rlimit saved {};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = saved;
        small.rlim_cur = 2048;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        QString error;
        const bool written = XmlSerializer::write(configuration.get(), path("house.sxprj"), &error);
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, oldHandler);

        QVERIFY(!written);
        QVERIFY(!error.isEmpty());
        QCOMPARE(TestFiles::readAll(path("house.sxprj")), before);
        QCOMPARE(QDir(m_root).entryList(QDir::Files), QStringList {QStringLiteral("house.sxprj")});

        // Without the limit the same write succeeds.
        QVERIFY(XmlSerializer::write(configuration.get(), path("house.sxprj")));
        QVERIFY(TestFiles::readAll(path("house.sxprj")) != before);
    }

    void writeIntoAFolderFails()
    {
        QVERIFY(QDir().mkpath(path("folder.sxprj")));
        const std::unique_ptr<Configuration> configuration = ProjectFixture::fullProject();
        QString error;
        QVERIFY(!XmlSerializer::write(configuration.get(), path("folder.sxprj"), &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!XmlSerializer::write(nullptr, path("x.sxprj")));
    }

    void passwordsAreNeverLogged()
    {
        QStringList lines;
        Kelvora::Log::Logger::setSink(
                [&lines](int, const QString &, const QString &line) { lines.append(line); });
        TestFiles::writeFile(
                path("broken.sxprj"),
                project("<light id=\"1\" gateway=\"1\" type=\"2001\" area=\"1\" point=\"1\" "
                        "level=\"3\" interface=\"1\"/>\n"));
        QVERIFY(!XmlSerializer::read(path("broken.sxprj")));
        const std::unique_ptr<Configuration> configuration = ProjectFixture::fullProject();
        QVERIFY(!XmlSerializer::write(configuration.get(), m_root));
        Kelvora::Log::Logger::setSink(nullptr);
        QVERIFY(!lines.isEmpty());
        for (const QString &line : qAsConst(lines)) {
            QVERIFY2(!line.contains(QStringLiteral("12345")), qPrintable(line));
            QVERIFY2(!line.contains(QStringLiteral("987654321")), qPrintable(line));
        }
    }
};

QTEST_GUILESS_MAIN(tst_XmlSerializer)
#include "tst_XmlSerializer.moc"
