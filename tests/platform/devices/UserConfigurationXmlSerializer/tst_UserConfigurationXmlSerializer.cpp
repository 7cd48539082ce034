/*
 * Checks that user settings survive being written to an XML file and read back, and what happens
 * when the file is damaged, foreign or cannot be written. GUI properties are stored once per file,
 * while device settings are stored under a project's id, so write() and read() both take one. The
 * tests that touch the disk work under a root folder that init() asks for anew each time. The last
 * tests check GuiProperties alone, without a file.
 */
#include "../common/TestFiles.h"

#include "devices/Serialization/UserConfigurationXmlSerializer.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace Kelvora::Devices;
using Kelvora::Devices::Serialization::UserConfigurationXmlSerializer;

class tst_UserConfigurationXmlSerializer : public QObject
{
    Q_OBJECT

private:
    // Folder for the current test's files. It is set by init(), so path() gives a usable name only
    // after that.
    QString m_root;

    QString path(const QString &name) const { return m_root + QLatin1Char('/') + name; }

    // Settings that include awkward cases for a file format: text with markup characters, a
    // negative position, sub-items and fractions.
    static UserConfigurationProperties sample()
    {
        UserConfigurationProperties properties;
        GuiProperties &gui = properties.gui();
        // The reference gui points into properties, so this assignment replaces the object there
        // as a whole. The setters must come after it, or their values would be lost.
        gui = GuiProperties(QStringLiteral("de_DE"), 80, 35, 12, 45, QStringLiteral("dark"),
                            TemperatureUnitFahrenheit, QStringLiteral("/home/u/house.sxprj"));
        gui.setPosition(QPoint(-120, 340));
        gui.setAlwaysOnTop(true);
        // The ampersand and the angle bracket have to be escaped in XML and must come back
        // unchanged.
        gui.setLastConfigFolderPath(QStringLiteral("/home/u/projects & <drafts>"));
        gui.setLastDefConfigId(QUuid::createUuid());
        gui.setLastDefConfigVersion(7);
        gui.setCarouselScale(ConfigPage::PageTypeEnergy, 1.25);
        gui.setCarouselScale(ConfigPage::PageTypeLoadManagement, 0.8);
        gui.setIsUserConfDialogMaximized(true);
        gui.setUserConfDialogSize(QSize(640, 480));

        UserDeviceSettings &settings = properties.userSettings();
        settings.setItemName(12, QStringLiteral("Kitchen \"main\" light"));
        // The extra id names a sub-item: this text belongs to 41 under 40 and is read back with
        // itemName(40, 41).
        settings.setItemName(40, QStringLiteral("Cool 22"), 41);
        settings.setPageItemsOrder(0, {2, 1, 7});
        settings.setPageItemsOrder(2, {12, 10, 11});
        // This order belongs to item 40, so it is fetched with 40 as well as 8. The ids are
        // unsorted, which would expose a reader that sorts them.
        settings.setPageItemsOrder(8, {43, 41, 42}, 40);
        settings.setItemTariff(55, 0.2345);
        // INVALID_SUB_ID marks a favorite without a sub-item. The last number is what extra()
        // returns.
        settings.addFavorite(UserDeviceSettings::Favorite(12, UserDeviceSettings::INVALID_SUB_ID,
                                                          2000, 100, -20, 75.5, true, 1.0));
        settings.addFavorite(UserDeviceSettings::Favorite(55, UserDeviceSettings::INVALID_SUB_ID,
                                                          7000, 5, 6, 100.0, false, 1.5));
        return properties;
    }

private Q_SLOTS:
    // Qt Test calls init() before each test function and again for each data row. If the check
    // fails here, the test itself is not run.
    void init()
    {
        m_root = TestFiles::freshRoot();
        QVERIFY(!m_root.isEmpty());
    }

    void roundTripKeepsEverythingButTheTemporaryProject()
    {
        UserConfigurationProperties written = sample();
        written.gui().setTempConfigFileName(QStringLiteral("/tmp/other.sxprj"));
        const QUuid project = QUuid::createUuid();
        QVERIFY(UserConfigurationXmlSerializer::write(path("user.xml"), project.toString(),
                                                      written));
        // A newly created file is for its owner alone. On Unix, Qt reports the owner's rights a
        // second time as those of the current user, hence the ReadUser and WriteUser flags.
        QCOMPARE(QFile::permissions(path("user.xml")),
                 QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);

        UserConfigurationProperties read;
        QString error;
        QVERIFY2(UserConfigurationXmlSerializer::read(path("user.xml"), project, read, false,
                                                      &error),
                 qPrintable(error));
        QVERIFY(read.gui().tempConfigFileName().isEmpty());
        // Emptied on the written side too, so that the comparison covers only what the file is
        // meant to hold.
        written.gui().setTempConfigFileName(QString());
        QVERIFY(read.gui() == written.gui());
        // The equality operator leaves out the carousel scales and the dialog size, so they need
        // checks of their own.
        QCOMPARE(read.gui().carouselScales(), written.gui().carouselScales());
        QCOMPARE(read.gui().userConfDialogSize(), QSize(640, 480));
        QVERIFY(read.gui().isUserConfDialogMaximized());
        QVERIFY(read.userSettings() == written.userSettings());
        QCOMPARE(read.userSettings().itemName(40, 41), QStringLiteral("Cool 22"));
        QCOMPARE(read.userSettings().pageItemsOrder(8, 40), QList<int>({43, 41, 42}));
        QCOMPARE(read.userSettings().favorites().size(), 2);
        // Favorites keep their order: the second one added comes back at index 1.
        QCOMPARE(read.userSettings().favorites().at(1).extra(), 1.5);
    }

    void namesThatXmlCannotHoldAreCleaned()
    {
        UserConfigurationProperties written = sample();
        // XML 1.0 allows neither of these control characters. They are dropped while the space
        // stays, which gives "Pasted name"; left in, they would make the whole file malformed, not
        // just this one name.
        written.userSettings().setItemName(9, QStringLiteral("Pasted\x07 name\x1f"));
        const QUuid project = QUuid::createUuid();
        QVERIFY(UserConfigurationXmlSerializer::write(path("user.xml"), project.toString(),
                                                      written));
        UserConfigurationProperties read;
        QString error;
        QVERIFY2(UserConfigurationXmlSerializer::read(path("user.xml"), project, read, false,
                                                      &error),
                 qPrintable(error));
        QCOMPARE(read.userSettings().itemName(9), QStringLiteral("Pasted name"));
        QCOMPARE(read.userSettings().favorites().size(), 2);
    }

    void deviceSettingsArePerProject()
    {
        const QUuid first = QUuid::createUuid();
        const QUuid second = QUuid::createUuid();
        UserConfigurationProperties a = sample();
        QVERIFY(UserConfigurationXmlSerializer::write(path("user.xml"), first.toString(), a));
        UserConfigurationProperties b;
        // The second project starts from the first one's GUI properties and changes the dimension
        // from 80 to 120, so the later write must show up for both projects.
        b.gui() = a.gui();
        b.gui().setDimension(120);
        b.userSettings().setItemName(3, QStringLiteral("Garage"));
        QVERIFY(UserConfigurationXmlSerializer::write(path("user.xml"), second.toString(), b));

        // The GUI properties are shared; the device settings belong to each project.
        UserConfigurationProperties read;
        // The same object takes all three results, so each call has to replace the device settings
        // of the project read before.
        QVERIFY(UserConfigurationXmlSerializer::read(path("user.xml"), first, read, false));
        QCOMPARE(read.gui().dimension(), 120);
        QVERIFY(read.userSettings() == a.userSettings());
        QVERIFY(UserConfigurationXmlSerializer::read(path("user.xml"), second, read, false));
        QCOMPARE(read.userSettings().itemName(3), QStringLiteral("Garage"));
        // The first project has two favorites; none of them may leak into the second.
        QVERIFY(read.userSettings().favorites().isEmpty());

        // A project the file does not know gets empty device settings.
        QVERIFY(UserConfigurationXmlSerializer::read(path("user.xml"), QUuid::createUuid(), read,
                                                     false));
        QVERIFY(read.userSettings().isEmpty());
    }

    void deviceSettingsOnlyKeepsTheGuiInMemory()
    {
        const QUuid project = QUuid::createUuid();
        QVERIFY(UserConfigurationXmlSerializer::write(path("user.xml"), project.toString(),
                                                      sample()));
        UserConfigurationProperties read;
        read.gui().setDimension(33);
        read.gui().setTempConfigFileName(QStringLiteral("/tmp/x.sxprj"));
        // With the flag set to true, only the device settings are taken from the file: the
        // dimension stays 33 although the file holds 80.
        QVERIFY(UserConfigurationXmlSerializer::read(path("user.xml"), project, read, true));
        QCOMPARE(read.gui().dimension(), 33);
        QCOMPARE(read.gui().tempConfigFileName(), QStringLiteral("/tmp/x.sxprj"));
        QCOMPARE(read.userSettings().itemName(12), QStringLiteral("Kitchen \"main\" light"));
    }

    // The file is written in UTF-8, so it must say so whatever the old file declared.
    void saveOverAFileOfAnotherEncodingKeepsTheTexts()
    {
        const QUuid project = QUuid::createUuid();
        const QUuid other = QUuid::createUuid();
        // The single byte \xe9 is é in ISO-8859-1 but is not valid UTF-8 at this place, so the
        // reader has to honour the declared encoding.
        TestFiles::writeFile(path("user.xml"),
                             "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n"
                             "<sentrelUser formatVersion=\"1\"><project id=\""
                                     + other.toString().toLatin1()
                                     + "\"><name id=\"3\">Caf\xe9</name></project>"
                                       "</sentrelUser>\n");
        UserConfigurationProperties read;
        QVERIFY(UserConfigurationXmlSerializer::read(path("user.xml"), other, read, false));
        QCOMPARE(read.userSettings().itemName(3), QStringLiteral("Caf\u00e9"));

        UserConfigurationProperties mine = sample();
        mine.userSettings().setItemName(4, QStringLiteral("K\u00fcche"));
        // Writing one project must carry the other one over. The old text is decoded and written
        // again as UTF-8; if the old declaration stayed in place, é, now two bytes, would be read
        // back as two wrong characters.
        QVERIFY(UserConfigurationXmlSerializer::write(path("user.xml"), project.toString(), mine));
        UserConfigurationProperties again;
        QString error;
        QVERIFY2(UserConfigurationXmlSerializer::read(path("user.xml"), project, again, false,
                                                      &error),
                 qPrintable(error));
        QCOMPARE(again.userSettings().itemName(4), QStringLiteral("K\u00fcche"));
        // The other project's entry has now been through the rewrite and must still read the same.
        QVERIFY(UserConfigurationXmlSerializer::read(path("user.xml"), other, again, false));
        QCOMPARE(again.userSettings().itemName(3), QStringLiteral("Caf\u00e9"));
    }

    void unknownPageTypesAreSkipped()
    {
        // 98000 is no known page type and must be skipped without failing the read; 2000 is
        // PageTypeLights and must still be taken.
        TestFiles::writeFile(path("user.xml"),
                             "<sentrelUser formatVersion=\"1\"><gui>"
                             "<carouselScale pageType=\"98000\" scale=\"2\"/>"
                             "<carouselScale pageType=\"2000\" scale=\"1.5\"/>"
                             "</gui></sentrelUser>");
        UserConfigurationProperties read;
        QString error;
        QVERIFY2(UserConfigurationXmlSerializer::read(path("user.xml"), QUuid::createUuid(), read,
                                                      false, &error),
                 qPrintable(error));
        QCOMPARE(read.gui().carouselScales().keys(), QList<int>({ConfigPage::PageTypeLights}));
        QCOMPARE(read.gui().carouselScale(ConfigPage::PageTypeLights), 1.5);
    }

    void brokenFilesLeaveTheDefaults_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("errorPart");
        // Empty content means that no file is created at all, not that the file is empty.
        QTest::newRow("missing") << QByteArray() << QStringLiteral("does not exist");
        QTest::newRow("not xml") << QByteArray("dimension=80\n")
                                 << QStringLiteral("not a valid XML");
        QTest::newRow("truncated")
                << QByteArray("<sentrelUser formatVersion=\"1\"><gui dimension=\"80\"")
                << QStringLiteral("not a valid XML");
        QTest::newRow("other root") << QByteArray("<project formatVersion=\"1\"/>")
                                    << QStringLiteral("not a user settings file");
        // The other tests read version 1; a later number is refused as a whole, not read in part.
        QTest::newRow("newer format") << QByteArray("<sentrelUser formatVersion=\"2\"/>")
                                      << QStringLiteral("unknown format version");
        QTest::newRow("bad number") << QByteArray("<sentrelUser formatVersion=\"1\">\n<gui "
                                                  "dimension=\"big\"/></sentrelUser>")
                                    << QStringLiteral("<gui>, line 2: attribute \"dimension\"");
        // The project id equals the one passed to read() in the test, so the faulty favorite lies
        // in the project being read.
        QTest::newRow("bad favorite")
                << QByteArray("<sentrelUser formatVersion=\"1\"><project "
                              "id=\"{00000000-0000-0000-0000-000000000001}\">\n"
                              "<favorite sub=\"-1\" pageType=\"2000\"/></project></sentrelUser>")
                << QStringLiteral("<favorite>, line 2: attribute \"id\" is missing");
    }

    void brokenFilesLeaveTheDefaults()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, errorPart);
        if (!content.isEmpty())
            TestFiles::writeFile(path("user.xml"), content);
        UserConfigurationProperties read;
        // Stands for the result of an earlier read, which a failed read has to clear.
        read.userSettings().setItemName(1, QStringLiteral("of the previous project"));
        // The GUI properties behave the other way round: a failed read leaves them as they were.
        const GuiProperties before = read.gui();
        QString error;
        QVERIFY(!UserConfigurationXmlSerializer::read(
                path("user.xml"), QUuid(QStringLiteral("{00000000-0000-0000-0000-000000000001}")),
                read, false, &error));
        QVERIFY2(error.contains(errorPart), qPrintable(error));
        QVERIFY(read.gui() == before);
        QCOMPARE(read.gui().dimension(), GuiProperties::DEFAULT_DIMENSION);
        // Settings of the project read before are not carried over.
        QVERIFY(read.userSettings().isEmpty());
    }

    void writeReplacesABrokenFileAndKeepsPermissions()
    {
        // Existing content that is not XML does not stop write(); it is replaced.
        TestFiles::writeFile(path("user.xml"), "garbage");
        // Group read is a right that a new file does not get, so finding it afterwards shows that
        // the old permissions were taken over.
        QVERIFY(QFile::setPermissions(path("user.xml"),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
        // A null QUuid prints as zeros in braces and works as a project id here, as long as both
        // calls use it.
        QVERIFY(UserConfigurationXmlSerializer::write(path("user.xml"), QUuid().toString(),
                                                      sample()));
        // The mask keeps just two bits: the group may still read, and others must not have gained
        // that right.
        QCOMPARE(QFile::permissions(path("user.xml")) & (QFile::ReadGroup | QFile::ReadOther),
                 QFile::ReadGroup);
        UserConfigurationProperties read;
        QVERIFY(UserConfigurationXmlSerializer::read(path("user.xml"), QUuid(), read, false));
        QCOMPARE(read.userSettings().favorites().size(), 2);
    }

    void failedWriteReportsFailure()
    {
        // A folder already holds the target name, so write() cannot put a file there and must
        // report it.
        QVERIFY(QDir().mkpath(path("folder.xml")));
        QString error;
        QVERIFY(!UserConfigurationXmlSerializer::write(path("folder.xml"), QString(), sample(),
                                                       &error));
        QVERIFY(!error.isEmpty());
    }

    void equalityIgnoresWindowGeometry()
    {
        GuiProperties a;
        GuiProperties b;
        // Scales and dialog size take no part in the comparison, whereas the skin set further down
        // does.
        b.setCarouselScale(ConfigPage::PageTypeLights, 2.0);
        b.setUserConfDialogSize(QSize(10, 10));
        QVERIFY(a == b);
        b.setSkin(QStringLiteral("light"));
        QVERIFY(a != b);
        a.setTempConfigFileName(QStringLiteral("/tmp/t.sxprj"));
        a.setInstallConfigFileName(QStringLiteral("/p/install.sxprj"));
        // The temporary name goes first while it is set; once it is emptied, the install file name
        // takes over.
        QCOMPARE(a.currentFileName(), QStringLiteral("/tmp/t.sxprj"));
        a.setTempConfigFileName(QString());
        QCOMPARE(a.currentFileName(), QStringLiteral("/p/install.sxprj"));
    }

    // The gadget builds its reference records with the unit as a plain code.
    void temperatureUnitMayBeGivenAsItsCode_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("unit");
        QTest::newRow("Celsius") << 0 << int(TemperatureUnitCelsius);
        QTest::newRow("Fahrenheit") << 1 << int(TemperatureUnitFahrenheit);
        // An unknown code falls back to Celsius.
        QTest::newRow("unknown") << 7 << int(TemperatureUnitCelsius);
    }

    void temperatureUnitMayBeGivenAsItsCode()
    {
        QFETCH(int, code);
        QFETCH(int, unit);
        // The unit is a plain int here and a TemperatureUnit further down; both forms must give
        // equal objects.
        const GuiProperties byCode(QString(), -1, 0, 30, 10, QString(), code, QString());
        QCOMPARE(int(byCode.temperatureUnit()), unit);
        // A dimension of -1 is kept as given, not replaced by the default.
        QCOMPARE(byCode.dimension(), -1);
        QCOMPARE(byCode.hideLabelsTimeout(), 30);
        QCOMPARE(byCode.goHomepageTimeout(), 10);
        const GuiProperties byUnit(QString(), -1, 0, 30, 10, QString(),
                                   static_cast<TemperatureUnit>(unit), QString());
        QVERIFY(byCode == byUnit);
    }
};

QTEST_GUILESS_MAIN(tst_UserConfigurationXmlSerializer)
#include "tst_UserConfigurationXmlSerializer.moc"
