/*
 * Starts the updater through GeneralUtilities, with a small shell script installed as the updater
 * program, and checks what reaches it. The script records its arguments and one environment
 * variable in files, and the tests wait for the record to appear before they read it. The program
 * path, the settings and the automatic start state are static and outlive a test, so init()
 * rebuilds the folder and the script and resets that state before each one.
 */
#include "utilities/CommonIniSettings.h"
#include "utilities/CustomApplicationIniSettings.h"
#include "utilities/GeneralUtilities.h"
#include "utilities/Globals.h"
#include "utilities/InitSettings.h"
#include "utilities/PathProvider.h"
#include "log/Logger.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTest>

using Kelvora::Log::Logger;
using Kelvora::Utilities::CommonIniSettings;
using Kelvora::Utilities::CustomApplicationIniSettings;
using Kelvora::Utilities::GeneralUtilities;
using Kelvora::Utilities::Globals;
using Kelvora::Utilities::InitSettings;
using Kelvora::Utilities::PathProvider;

class tst_GeneralUtilities : public QObject
{
    Q_OBJECT

private:
    QString m_folder;
    // Its existence is also the signal that the script has finished recording.
    QString m_record;

    // A fake updater that writes each argument it gets on a line of its own.
    void makeFakeUpdater()
    {
        const QString script = m_folder + QStringLiteral("/FakeUpdater");
        QFile file(script);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The order matters: arguments go to a .part file, the variable to .above, and the rename
        // comes last. Once the record exists, both files are therefore complete. The quoted "$@"
        // keeps an argument with spaces whole, and ${...-unset} prints "unset" just when the
        // variable is absent, not when it is empty.
        file.write("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"" + m_record.toUtf8()
                   + ".part\"\nprintf '%s' \"${SENTREL_UPDATER_ABOVE-unset}\" > \"" + m_record.toUtf8()
                   + ".above\"\nmv \"" + m_record.toUtf8() + ".part\" \"" + m_record.toUtf8() + "\"\n");
        // Closing flushes the text and must come before the start: Linux refuses to execute a file
        // that is still open for writing.
        file.close();
        // A newly written file has no execute permission, and without it the script could not be
        // started.
        QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        GeneralUtilities::setUpdaterProgramPath(script);
    }

    // Gives back one entry per recorded line, or an empty list when the record can't be opened.
    // The last newline is cut first, because "a\nb\n" would otherwise split into "a", "b" and an
    // empty third entry.
    QStringList recordedArguments()
    {
        QFile file(m_record);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QString text = QString::fromUtf8(file.readAll());
        text.chop(1);
        return text.split(QLatin1Char('\n'));
    }

private slots:
    void initTestCase()
    {
        QCoreApplication::setApplicationName(QStringLiteral("SentrelAdmin"));
        Logger::setStandardErrorEnabled(false);
    }

    void init()
    {
        // A record left by the previous test would end the wait for the new one at once, with old
        // arguments in it.
        QDir(qEnvironmentVariable("SENTREL_ROOT")).removeRecursively();
        // The space in the folder name makes the start depend on the program path staying in one
        // piece.
        m_folder = qEnvironmentVariable("SENTREL_ROOT") + QStringLiteral("/updater folder");
        QVERIFY(QDir().mkpath(m_folder));
        m_record = m_folder + QStringLiteral("/arguments.txt");
        // Needs m_folder to exist and m_record to be set, since both paths are used in writing the
        // script.
        makeFakeUpdater();
        // The automatic start happens once per run, so without this reset just the first test to
        // use it could see it start.
        GeneralUtilities::resetAutoUpdateState();
        InitSettings::resetToDefaults();
        InitSettings::setLocale(QStringLiteral("it"));
    }

    void cleanupTestCase() { GeneralUtilities::setUpdaterProgramPath(QString()); }

    void startUpdaterPassesAnArgumentList_data()
    {
        QTest::addColumn<QStringList>("extra");
        QTest::newRow("on demand") << QStringList();
        // A shell would split the first text at its spaces and semicolon and run the second as a
        // command. Passed as a list, both must arrive letter for letter as two arguments.
        QTest::newRow("extra arguments stay whole") << QStringList{"a b; rm -rf /", "$(id)"};
    }

    void startUpdaterPassesAnArgumentList()
    {
        QFETCH(QStringList, extra);
        QVERIFY(GeneralUtilities::startUpdater(extra));
        // The script runs in a process of its own, so its record may appear some time after
        // startUpdater() has returned.
        QTRY_VERIFY(QFile::exists(m_record));
        const QStringList expected = QStringList{Globals::UPDATER_INI_FILE_LOCATION_ARGUMENT_SWITCH,
                                                 PathProvider::iniFilePath(),
                                                 Globals::UPDATER_LOCALE_ARGUMENT_SWITCH,
                                                 QStringLiteral("it")}
                + extra;
        QCOMPARE(recordedArguments(), expected);
    }

    void startUpdaterTellsWhetherToStayAbove_data()
    {
        QTest::addColumn<bool>("above");
        QTest::addColumn<QByteArray>("inherited");
        QTest::addColumn<QString>("expected");
        // A null byte array in the second column means that the variable is not set at all before
        // the start.
        QTest::newRow("caller above") << true << QByteArray() << QStringLiteral("1");
        QTest::newRow("caller among the others") << false << QByteArray() << QStringLiteral("unset");
        // An inherited "1" must be taken out of the updater's environment, not passed on.
        QTest::newRow("caller among the others, started above itself") << false << QByteArray("1")
                                                                       << QStringLiteral("unset");
        QTest::newRow("caller above, started among the others") << true << QByteArray("0") << QStringLiteral("1");
    }

    // The updater learns from its environment whether its caller's windows are kept above
    // the others; what the caller itself inherited does not count.
    void startUpdaterTellsWhetherToStayAbove()
    {
        QFETCH(bool, above);
        QFETCH(QByteArray, inherited);
        QFETCH(QString, expected);
        const QByteArray variable = GeneralUtilities::UPDATER_ABOVE_ENVIRONMENT_VARIABLE;
        if (inherited.isNull())
            qunsetenv(variable.constData());
        else
            qputenv(variable.constData(), inherited);
        GeneralUtilities::setUpdaterAboveOtherWindows(above);
        // The result is kept and checked later, because a failing QVERIFY leaves the function at
        // once and the flag and the variable would stay set for the tests that follow.
        const bool started = GeneralUtilities::startUpdater();
        GeneralUtilities::setUpdaterAboveOtherWindows(false);
        qunsetenv(variable.constData());
        QVERIFY(started);
        QTRY_VERIFY(QFile::exists(m_record));
        QFile record(m_record + QStringLiteral(".above"));
        QVERIFY(record.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(record.readAll()), expected);

        // The updater's side.
        qputenv(variable.constData(), "1");
        QVERIFY(GeneralUtilities::isUpdaterAboveOtherWindows());
        qputenv(variable.constData(), "0");
        QVERIFY(!GeneralUtilities::isUpdaterAboveOtherWindows());
        qunsetenv(variable.constData());
        QVERIFY(!GeneralUtilities::isUpdaterAboveOtherWindows());
    }

    void automaticStartPutsItsSwitchLast()
    {
        QVERIFY(GeneralUtilities::startAutoUpdateIfNeeded());
        QTRY_VERIFY(QFile::exists(m_record));
        const QStringList arguments = recordedArguments();
        // Two switches with their values, the ini file path and the locale, make four; the
        // automatic switch is the fifth. The size is checked before the list is indexed.
        QCOMPARE(arguments.size(), 5);
        QCOMPARE(arguments.last(), Globals::UPDATER_AUTOMATIC_UPDATE_ARGUMENT_SWITCH);
        QCOMPARE(arguments.at(1), PathProvider::iniFilePath());

        // Once per run: showing the window again does not start another check.
        QFile::remove(m_record);
        QVERIFY(!GeneralUtilities::startAutoUpdateIfNeeded());
    }

    void automaticStartHonoursTheUsersAnswer()
    {
        // The answer that the updater writes back into this program's file.
        CustomApplicationIniSettings::setIniSettingsPath(PathProvider::iniFilePath());
        CommonIniSettings::setShowUpdatesOnStartup(false);
        QVERIFY(CustomApplicationIniSettings::writeSettings());
        CommonIniSettings::setShowUpdatesOnStartup(true); // the file decides, not memory

        // The file says false and memory says true, so a refusal proves that the file was read
        // again.
        QVERIFY(!GeneralUtilities::startAutoUpdateIfNeeded());
        QVERIFY(!QFile::exists(m_record));
    }

    void missingUpdaterIsReported()
    {
        // Replaces the script that init() has just installed.
        GeneralUtilities::setUpdaterProgramPath(m_folder + QStringLiteral("/no such program"));
        QVERIFY(!GeneralUtilities::startUpdater());
    }

    void defaultUpdaterLivesBesideTheProgram()
    {
        // An empty path brings back the default, which cleanupTestCase() relies on as well.
        GeneralUtilities::setUpdaterProgramPath(QString());
        QCOMPARE(GeneralUtilities::updaterProgramPath(),
                 QCoreApplication::applicationDirPath() + QStringLiteral("/SentrelUpdater"));
    }
};

// Creates a QCoreApplication without a GUI; applicationDirPath() needs one.
QTEST_GUILESS_MAIN(tst_GeneralUtilities)
#include "tst_GeneralUtilities.moc"
