#include "../InfoSwSample.h"

#include "utilities/Globals.h"
#include "utilities/PathProvider.h"
#include "utilities/SingleInstanceApplication.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTest>

using Kelvora::Utilities::Globals;
using Kelvora::Utilities::PathProvider;
using Kelvora::Utilities::SingleInstanceApplication;

namespace {

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

} // namespace

class tst_SentrelUpdater : public QObject
{
    Q_OBJECT

private:
    QString m_program;
    QString m_root;

    QProcess *start(const QStringList &arguments)
    {
        QProcess *process = new QProcess(this);
        process->setProgram(m_program);
        process->setArguments(arguments);
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process->start();
        return process;
    }

    // The process's pid is ended only by the test that started it.
    static void stop(QProcess *process)
    {
        if (process->state() != QProcess::NotRunning) {
            process->kill();
            process->waitForFinished(5000);
        }
        delete process;
    }

private slots:
    void initTestCase()
    {
        m_program = qEnvironmentVariable("SENTREL_UPDATER_PROGRAM");
        QVERIFY(QFile::exists(m_program));
        m_root = qEnvironmentVariable("SENTREL_ROOT");
        QDir(m_root).removeRecursively();
        QVERIFY(QDir().mkpath(m_root + QLatin1String("/home")));
        qputenv("HOME", QFile::encodeName(m_root + QLatin1String("/home")));

        // an installed identity and a folder repository that knows no newer kit
        QVERIFY(writeFile(PathProvider::configInfoSwFullName(), InfoSwSample::text()));
        const QByteArray kit(100, 'k');
        const QString repository = m_root + QLatin1String("/repository");
        QVERIFY(writeFile(repository + QLatin1String("/Sentrel/check.xml"),
                "<CHECK FORMAT=\"1\"><SOFTWARE_FRIENDLY_NAME>Sentrel</SOFTWARE_FRIENDLY_NAME><KIT>"
                "<VERSION><V>2</V><R>0</R><B>93</B></VERSION><STAGE>0</STAGE><OS>3</OS>"
                "<ARCHITECTURE>2</ARCHITECTURE><PACKAGE_TYPE>3</PACKAGE_TYPE>"
                "<FILE_NAME>k.deb</FILE_NAME><SIZE>100</SIZE><SHA256>"
                        + QCryptographicHash::hash(kit, QCryptographicHash::Sha256).toHex()
                        + "</SHA256></KIT></CHECK>"));
        QSettings installation(PathProvider::initSettingsFullName(), QSettings::IniFormat);
        installation.setValue(QStringLiteral("Installation/softwareUpdateLink"), repository);
    }

    void automaticUpToDateEndsAtOnce()
    {
        const QString callerIni = m_root + QLatin1String("/caller.ini");
        QVERIFY(writeFile(callerIni, "[General]\nkeep=1\n"));
        QProcess *process = start({Globals::UPDATER_INI_FILE_LOCATION_ARGUMENT_SWITCH, callerIni,
                Globals::UPDATER_LOCALE_ARGUMENT_SWITCH, QStringLiteral("it"),
                Globals::UPDATER_AUTOMATIC_UPDATE_ARGUMENT_SWITCH});
        const bool ended = process->waitForFinished(30000);
        const int code = process->exitCode();
        const QProcess::ExitStatus status = process->exitStatus();
        stop(process);
        QVERIFY(ended);
        QCOMPARE(status, QProcess::NormalExit);
        QCOMPARE(code, 0);
        QSettings caller(callerIni, QSettings::IniFormat);
        QCOMPARE(caller.allKeys(), QStringList {QStringLiteral("keep")});
    }

    void secondStartHandsOver()
    {
        // A manual check shows its "up to date" box and waits for the user.
        QProcess *first = start({});
        QVERIFY(first->waitForStarted(10000));
        // the first start holds the single-instance key
        const QString lock = SingleInstanceApplication::lockFileNameForKey(
                Globals::appKey(QStringLiteral("SentrelUpdater"), QStringLiteral("Kelvora")));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(lock), 20000);
        QProcess *second = start({Globals::UPDATER_AUTOMATIC_UPDATE_ARGUMENT_SWITCH});
        const bool secondEnded = second->waitForFinished(30000);
        const int secondCode = second->exitCode();
        const bool firstRuns = first->state() == QProcess::Running;
        stop(second);
        stop(first);
        QVERIFY(secondEnded);
        QCOMPARE(secondCode, 0);
        QVERIFY(firstRuns);
    }
};

QTEST_GUILESS_MAIN(tst_SentrelUpdater)
#include "tst_SentrelUpdater.moc"
