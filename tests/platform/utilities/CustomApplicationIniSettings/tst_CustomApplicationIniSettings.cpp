/*
 * Checks that settings are read from and written to an ini file that also holds keys of others.
 * The file path and the values are static state, so init() gives each test an empty folder and
 * resets both. Tests prepare the file with QSettings directly, go through the static classes, and
 * then open the file again to see what is really in it.
 */
#include "utilities/CommonIniSettings.h"
#include "utilities/CustomApplicationIniSettings.h"
#include "utilities/PathProvider.h"
#include "log/Logger.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTest>

using Kelvora::Log::Logger;
using Kelvora::Utilities::CommonIniSettings;
using Kelvora::Utilities::CustomApplicationIniSettings;

class tst_CustomApplicationIniSettings : public QObject
{
    Q_OBJECT

private:
    QString m_folder;

    QString callerFile() const { return m_folder + QStringLiteral("/Caller.ini"); }

private slots:
    void initTestCase() { Logger::setStandardErrorEnabled(false); }

    void init()
    {
        m_folder = qEnvironmentVariable("SENTREL_ROOT") + QStringLiteral("/ini");
        QDir(m_folder).removeRecursively();
        QVERIFY(QDir().mkpath(m_folder));
        CustomApplicationIniSettings::setIniSettingsPath(callerFile());
        // Caller.ini does not exist yet, so this read finds nothing and falls back to the
        // defaults; its result is not checked for that reason.
        CustomApplicationIniSettings::readSettings(); // resets the values and the changes
    }

    void writingOneKeyKeepsEveryOtherKey_data()
    {
        QTest::addColumn<bool>("show");
        QTest::newRow("don't show") << false;
        QTest::newRow("show") << true;
    }

    void writingOneKeyKeepsEveryOtherKey()
    {
        QFETCH(bool, show);
        {
            // The inner block matters: QSettings writes its changes at the latest when destroyed,
            // so the file is complete before the classes under test touch it.
            QSettings caller(callerFile(), QSettings::IniFormat);
            caller.setValue("language", "it");
            caller.setValue("Window/geometry", QByteArray("\x01\x02 binary"));
            // Stores the opposite value, so the later check passes only if the write replaced it.
            caller.setValue(CommonIniSettings::SHOW_UPDATES_ON_STARTUP_KEY, !show);
        }
        // As the updater does it: path, value, write.
        CustomApplicationIniSettings::setIniSettingsPath(callerFile());
        CommonIniSettings::setShowUpdatesOnStartup(show);
        QVERIFY(CustomApplicationIniSettings::writeSettings());

        QSettings caller(callerFile(), QSettings::IniFormat);
        QCOMPARE(caller.value("language").toString(), QStringLiteral("it"));
        QCOMPARE(caller.value("Window/geometry").toByteArray(), QByteArray("\x01\x02 binary"));
        QCOMPARE(caller.value(CommonIniSettings::SHOW_UPDATES_ON_STARTUP_KEY).toBool(), show);

        QVERIFY(CustomApplicationIniSettings::readSettings());
        QCOMPARE(CommonIniSettings::showUpdatesOnStartup(), show);
    }

    // Reading a file without the key leaves a default in memory; writing right after must not put
    // that default into the file.
    void unchangedKeysAreNotWritten()
    {
        {
            QSettings caller(callerFile(), QSettings::IniFormat);
            caller.setValue("language", "fr");
        }
        QVERIFY(CustomApplicationIniSettings::readSettings());
        QVERIFY(CustomApplicationIniSettings::writeSettings());
        QSettings caller(callerFile(), QSettings::IniFormat);
        QVERIFY(!caller.contains(CommonIniSettings::SHOW_UPDATES_ON_STARTUP_KEY));
        QCOMPARE(caller.allKeys(), QStringList{"language"});
    }

    void missingFileGivesDefaults()
    {
        // The opposite of the default, so the true seen below can come only from the failed read
        // resetting it.
        CommonIniSettings::setShowUpdatesOnStartup(false);
        CustomApplicationIniSettings::setIniSettingsPath(m_folder + QStringLiteral("/none.ini"));
        QVERIFY(!CustomApplicationIniSettings::readSettings());
        QVERIFY(CommonIniSettings::showUpdatesOnStartup());
    }

    void failedWriteIsReported()
    {
        CustomApplicationIniSettings::setIniSettingsPath(m_folder); // a folder
        // Unchanged keys are not written, so without a change there would be nothing to write and
        // no failure to report.
        CommonIniSettings::setShowUpdatesOnStartup(false);
        QVERIFY(!CustomApplicationIniSettings::writeSettings());
    }

    void defaultPathIsTheProgramsOwnFile()
    {
        // A null path puts the default back in place of the Caller.ini set by init().
        CustomApplicationIniSettings::setIniSettingsPath(QString());
        QCOMPARE(CustomApplicationIniSettings::iniSettingsPath(),
                 Kelvora::Utilities::PathProvider::iniFilePath());
    }
};

QTEST_GUILESS_MAIN(tst_CustomApplicationIniSettings)
#include "tst_CustomApplicationIniSettings.moc"
