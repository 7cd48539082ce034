/*
 * Checks how UpdaterIniSettings keeps the last opened folder in the ini file: nothing is written
 * before a value is set, foreign keys survive a write, and a failed write is logged. The tests
 * share one singleton and one file path, and Qt Test runs them in declaration order. The first
 * test therefore has to stay first, while the value is still unset.
 */
#include "log/Logger.h"
#include "updater/UpdaterIniSettings.h"
#include "utilities/PathProvider.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTest>

using namespace Kelvora::Updater;

class tst_UpdaterIniSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QDir(qEnvironmentVariable("SENTREL_ROOT")).removeRecursively(); }

    void writeBeforeAnyValueTouchesNothing()
    {
        const QString path = Kelvora::Utilities::PathProvider::iniFilePath();
        UpdaterIniSettings *settings = UpdaterIniSettings::instance();
        QVERIFY(!settings->lastOpenedDirPath().isSet());
        settings->writeSettings();
        QVERIFY(!QFile::exists(path));
        settings->readSettings(); // no file: still unset
        QVERIFY(!settings->lastOpenedDirPath().isSet());
    }

    void roundTripKeepsOtherKeys()
    {
        const QString path = Kelvora::Utilities::PathProvider::iniFilePath();
        {
            // The inner scope destroys this QSettings, which flushes the unrelated key to disk
            // before writeSettings runs.
            QSettings other(path, QSettings::IniFormat);
            other.setValue(QStringLiteral("unrelated"), 7);
        }
        const QString folder = QString::fromUtf8("/home/zoë/Téléchargements");
        UpdaterIniSettings::instance()->setLastOpenedDirPath(folder);
        UpdaterIniSettings::instance()->writeSettings();
        QSettings written(path, QSettings::IniFormat);
        QCOMPARE(written.value(QStringLiteral("last_opened_path")).toString(), folder);
        QCOMPARE(written.value(QStringLiteral("unrelated")).toInt(), 7);

        written.setValue(QStringLiteral("last_opened_path"), QStringLiteral("/elsewhere"));
        // Pushes the changed value to the file now, so that readSettings has something new to find
        // there.
        written.sync();
        UpdaterIniSettings::instance()->readSettings();
        QCOMPARE(UpdaterIniSettings::instance()->lastOpenedDirPath().value(), QStringLiteral("/elsewhere"));
        QVERIFY(UpdaterIniSettings::instance()->lastOpenedDirPath().isSet());
    }

    void unwritableFileIsReported()
    {
        const QString path = Kelvora::Utilities::PathProvider::iniFilePath();
        QFile::remove(path);
        QVERIFY(QDir().mkpath(path)); // a folder where the file should be
        QStringList lines;
        // The sink keeps only lines of severity 2 and holds a reference to the local list.
        Kelvora::Log::Logger::setSink([&lines](int severity, const QString &, const QString &line) {
            if (severity == 2)
                lines.append(line);
        });
        UpdaterIniSettings::instance()->setLastOpenedDirPath(QStringLiteral("/somewhere"));
        UpdaterIniSettings::instance()->writeSettings();
        // Detached before the checks, because a failing QVERIFY or QCOMPARE returns at once and
        // would leave the sink pointing at a dead list.
        Kelvora::Log::Logger::setSink(nullptr);
        // Removes the blocking folder; rmdir succeeds only if it is still empty.
        QVERIFY(QDir().rmdir(path));
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.first().contains(path), qPrintable(lines.first()));
    }
};

QTEST_GUILESS_MAIN(tst_UpdaterIniSettings)
#include "tst_UpdaterIniSettings.moc"
