/*
 * Exercises InitSettings, whose values are static, against a real ini file. Most tests either
 * write a file by hand, read it and compare the values, or change values, write them, reset memory
 * and read them back. A logger sink collects the log lines in m_lines, so that a test can also
 * require a warning or an error. init() gives each test an empty folder, default values and an
 * empty log.
 */
#include "utilities/InitSettings.h"
#include "utilities/PathProvider.h"
#include "log/Logger.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTest>

using Kelvora::Log::Logger;
using Kelvora::Utilities::InitSettings;
using Kelvora::Utilities::PathProvider;

class tst_InitSettings : public QObject
{
    Q_OBJECT

private:
    // Severity and text of the lines logged since the last clear.
    QList<QPair<int, QString>> m_lines;

    QString path() const { return PathProvider::initSettingsFullName(); }

    // Writes the bytes as they are, so malformed content can be tested too. The folder is created
    // first because init() has removed it and QFile creates no folders. The file closes when the
    // function ends, so its content is complete for the read that follows.
    void writeFile(const QByteArray &contents)
    {
        QDir().mkpath(QFileInfo(path()).absolutePath());
        QFile file(path());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(contents);
    }

    // Looks for exactly this severity: a logged error does not count as a warning.
    bool logged(int severity) const
    {
        for (const auto &line : m_lines) {
            if (line.first == severity)
                return true;
        }
        return false;
    }

    // The defaults are written out here as literals, so changing one in InitSettings makes this
    // check fail until both agree.
    void verifyDefaults()
    {
        QCOMPARE(InitSettings::locale(), QStringLiteral("en"));
        QCOMPARE(InitSettings::domainName(), QStringLiteral("www.kelvora.example"));
        QCOMPARE(InitSettings::maxDevicesPerType(), 300);
        QCOMPARE(InitSettings::maxDescriptionChars(), 50);
        QVERIFY(InitSettings::lastOpenedPath().isEmpty());
        QVERIFY(InitSettings::configuratorColumnWidths().isEmpty());
        QCOMPARE(InitSettings::borderColor(), QStringLiteral("150, 150, 150, 255"));
    }

private slots:
    void initTestCase()
    {
        Logger::initialize(Logger::ModeVerbose, QString());
        Logger::setStandardErrorEnabled(false);
        // The lambda holds a pointer to this object, while the sink is static in Logger.
        // cleanupTestCase() takes it away before the object is destroyed.
        Logger::setSink([this](int severity, const QString &text, const QString &) {
            m_lines.append({severity, text});
        });
    }

    void cleanupTestCase() { Logger::setSink(nullptr); }

    void init()
    {
        QDir(qEnvironmentVariable("SENTREL_ROOT")).removeRecursively();
        InitSettings::resetToDefaults();
        // Comes last, so that anything the steps above may log is not counted for the test.
        m_lines.clear();
    }

    void missingOrUnreadableFileGivesDefaultsAndWarning_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("missing") << 0;
        QTest::newRow("folder in its place") << 1;
    }

    void missingOrUnreadableFileGivesDefaultsAndWarning()
    {
        QFETCH(int, kind);
        // Values of an earlier read must not survive a failed one.
        writeFile("[Installation]\nlocale=it\n");
        // The first read has to succeed and set "it"; otherwise finding the default "en" later
        // would prove nothing.
        QVERIFY(InitSettings::readSettings());
        QCOMPARE(InitSettings::locale(), QStringLiteral("it"));
        QFile::remove(path());
        // Creates a folder under the very name of the file, so something exists there but can't be
        // read as a file.
        if (kind == 1)
            QVERIFY(QDir().mkpath(path()));
        // Drops the lines of the good read, so the warning must come from the failed one.
        m_lines.clear();

        QVERIFY(!InitSettings::readSettings());
        verifyDefaults();
        QVERIFY(logged(Logger::SeverityWarning));
    }

    void brokenValuesKeepTheirDefaults()
    {
        // Good and bad entries are mixed on purpose of comparison: text outside a section, raw
        // bytes, a word where a number belongs and a width list with "x" in it. The valid 12 and
        // 40 stand after bad entries and must still be read.
        writeFile("garbage without section\n\x01\x02\xff\n[Limits]\nmaxDevicesPerType=many\n"
                  "maxDescriptionChars=12\n[ConfiguratorColumnWidths]\n7=10 x 30\n8=40\n");
        InitSettings::readSettings();
        QCOMPARE(InitSettings::maxDevicesPerType(), 300);
        QCOMPARE(InitSettings::maxDescriptionChars(), 12);
        // One bad part discards the whole list for that key: neither 10 nor 30 survives.
        QCOMPARE(InitSettings::configuratorColumnWidths().values(7), QList<int>());
        QCOMPARE(InitSettings::configuratorColumnWidths().values(8), QList<int>{40});
        QVERIFY(logged(Logger::SeverityWarning));
    }

    void readsEveryKind()
    {
        writeFile("[Installation]\ndomainName=example.org\nlocale=fr\nsoftwareUpdateLink=/srv/updates\n"
                  "[Colors]\nborderColor=1, 2, 3, 4\n[Gadget]\nmaxWidth=900\n");
        QVERIFY(InitSettings::readSettings());
        QCOMPARE(InitSettings::domainName(), QStringLiteral("example.org"));
        QCOMPARE(InitSettings::locale(), QStringLiteral("fr"));
        QCOMPARE(InitSettings::softwareUpdateLink(), QStringLiteral("/srv/updates"));
        // An unquoted colour reads as a list in INI files; it comes back as one text.
        QCOMPARE(InitSettings::borderColor(), QStringLiteral("1, 2, 3, 4"));
        QCOMPARE(InitSettings::gadgetMaxWidth(), 900);
    }

    void writeKeepsOtherKeys()
    {
        // InitSettings is never told about Custom/mine, so the key survives just if writing
        // updates the file instead of replacing it.
        writeFile("[Installation]\ndomainName=example.org\nlocale=fr\n[Custom]\nmine=kept\n");
        QVERIFY(InitSettings::readSettings());
        InitSettings::setLocale(QStringLiteral("de"));
        // The getter returns a reference, and assigning to it changes the stored setting.
        InitSettings::lastOpenedPath() = QStringLiteral("/home/someone/projects");
        QVERIFY(InitSettings::writeSettings());

        // Looks at the file directly, so an error shared by writing and reading can't hide.
        QSettings file(path(), QSettings::IniFormat);
        QCOMPARE(file.value("Custom/mine").toString(), QStringLiteral("kept"));
        QCOMPARE(file.value("Installation/domainName").toString(), QStringLiteral("example.org"));
        QCOMPARE(file.value("Installation/locale").toString(), QStringLiteral("de"));

        // Without the reset the values could simply be those still in memory.
        InitSettings::resetToDefaults();
        QVERIFY(InitSettings::readSettings());
        QCOMPARE(InitSettings::locale(), QStringLiteral("de"));
        QCOMPARE(InitSettings::lastOpenedPath(), QStringLiteral("/home/someone/projects"));
    }

    void columnWidthsKeepTheirOrder()
    {
        // A reference to the live setting, so the inserts below change InitSettings itself.
        QMultiMap<int, int> &widths = InitSettings::configuratorColumnWidths();
        widths.insert(7, 100);
        widths.insert(7, 80);
        widths.insert(7, 120); // newest
        widths.insert(13, 5);
        widths.insert(2, 300);
        // The equal pair is intended: a QMultiMap keeps both, and both must return from the file.
        widths.insert(2, 300);
        // A copy, since the reset below empties the map that the reference points to.
        const QMultiMap<int, int> before = widths;
        // QMultiMap lists the values of one key newest first. Inserting them in that order on
        // reading would turn 120, 80, 100 into 100, 80, 120, so the order has to be handled when
        // the file is read or written.
        QCOMPARE(before.values(7), (QList<int>{120, 80, 100}));
        QVERIFY(InitSettings::writeSettings());

        InitSettings::resetToDefaults();
        QVERIFY(InitSettings::readSettings());
        const QMultiMap<int, int> after = InitSettings::configuratorColumnWidths();
        QCOMPARE(after.values(7), before.values(7));
        QCOMPARE(after.values(2), before.values(2));
        // keys() repeats a key for each of its values: here 2, 2, 7, 7, 7, 13, next to the values
        // 300, 300, 120, 80, 100, 5.
        QCOMPARE(after.keys(), before.keys());
        QCOMPARE(after.values(), before.values());

        // Removing widths removes them from the file too.
        InitSettings::configuratorColumnWidths().remove(7);
        QVERIFY(InitSettings::writeSettings());
        InitSettings::resetToDefaults();
        QVERIFY(InitSettings::readSettings());
        QVERIFY(!InitSettings::configuratorColumnWidths().contains(7));
    }

    // A malformed line of the old file is no failure of the write.
    void writeOverAMalformedFileSucceeds_data()
    {
        QTest::addColumn<QByteArray>("contents");
        // There is no equals sign, so this is neither a section nor a key with a value.
        QTest::newRow("a single byte") << QByteArray("l");
        QTest::newRow("a line without a value among others")
                << QByteArray("[Installation]\ndomainName=example.org\njust words\n");
    }

    void writeOverAMalformedFileSucceeds()
    {
        QFETCH(QByteArray, contents);
        writeFile(contents);
        InitSettings::setLocale(QStringLiteral("de"));
        InitSettings::lastOpenedPath() = QStringLiteral("/home/someone");
        InitSettings::configuratorColumnWidths().insert(4, 90);
        // QSettings reports a format error for such a line, which has to be told apart from a
        // failure to write.
        QVERIFY(InitSettings::writeSettings());
        QVERIFY(!logged(Logger::SeverityError));

        InitSettings::resetToDefaults();
        // The rewritten file must also read back successfully, with the three values set above.
        QVERIFY(InitSettings::readSettings());
        QCOMPARE(InitSettings::locale(), QStringLiteral("de"));
        QCOMPARE(InitSettings::lastOpenedPath(), QStringLiteral("/home/someone"));
        QCOMPARE(InitSettings::configuratorColumnWidths().values(4), QList<int>{90});
    }

    void failedWriteIsReported()
    {
        // A file where the settings folder should be: no write can succeed.
        const QString folder = QFileInfo(path()).absolutePath();
        // Creates just the parent, which leaves the name of the settings folder free for the
        // blocking file. Unlike a read-only folder, this stops root as well.
        QDir().mkpath(QFileInfo(folder).absolutePath());
        QFile blocker(folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();

        InitSettings::setLocale(QStringLiteral("it"));
        QVERIFY(!InitSettings::writeSettings());
        QVERIFY(logged(Logger::SeverityError));
    }

    void scaleConstantsAreUsable()
    {
        QVERIFY(InitSettings::MIN_SCALE < InitSettings::MAX_SCALE);
        // The conversion cuts off decimals, so this accepts a scale from 0.50 to just below 0.51.
        QCOMPARE(int(100 * InitSettings::DEFAULT_FAVORITE_SCALE), 50);
        QVERIFY(InitSettings::gadgetMinTransparency() <= InitSettings::gadgetMaxTransparency());
        QVERIFY(InitSettings::gadgetMaxTransparency() < 100);
    }
};

QTEST_GUILESS_MAIN(tst_InitSettings)
#include "tst_InitSettings.moc"
