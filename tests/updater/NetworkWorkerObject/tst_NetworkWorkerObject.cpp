/*
 * Checks that a NetworkWorkerObject carries one request at a time and reports its end once. A
 * check or download call only records the request, which operation() then shows as non-zero;
 * performRequestedAction() starts the work. Completion and abort both end in the finished signal
 * of that operation, and a check that has ended puts operation() back to 0.
 */
#include "updater/NetworkWorkerObject.h"

#include <QDir>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

using namespace Kelvora::Updater;
using namespace Kelvora::VersionProbe;

class tst_NetworkWorkerObject : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // QSignalSpy can record the signal's argument only if its type is known to the meta-object
        // system.
        qRegisterMetaType<UpdaterResult>("Kelvora::VersionProbe::UpdaterResult");
        QDir(qEnvironmentVariable("SENTREL_ROOT")).removeRecursively();
    }

    void oneRequestPerWorker()
    {
        NetworkWorkerObject worker;
        QCOMPARE(worker.operation(), 0);
        // performRequestedAction() is not called in this slot, so the download stays pending and
        // still occupies the worker when the check is asked for.
        worker.downloadNewVersion(QStringLiteral("file:///a"), QStringLiteral("/tmp/a"));
        QCOMPARE(worker.operation(), 2);
        worker.checkForNewVersion(QStringLiteral("file:///c"), QStringLiteral("S"),
                QStringLiteral("1.0.0"), ProductStageRelease, OSTypeLinux, ArchitectureType64Bit,
                PackageTypeDeb);
        QCOMPARE(worker.operation(), 2); // ignored
        worker.abortCheckForNewVersion(); // not the requested operation: ignored
        QCOMPARE(worker.operation(), 2);
    }

    // Aborting before the library object exists still ends the request.
    void abortBeforeStartEndsTheRequest()
    {
        NetworkWorkerObject check;
        QSignalSpy checkSpy(&check, &NetworkWorkerObject::checkForNewVersionFinished);
        check.checkForNewVersion(QStringLiteral("file:///c"), QStringLiteral("S"),
                QStringLiteral("1.0.0"), ProductStageRelease, OSTypeLinux, ArchitectureType64Bit,
                PackageTypeDeb);
        check.abortCheckForNewVersion();
        // No event loop runs between the abort and this line, so the signal must be emitted from
        // within the abort call.
        QCOMPARE(checkSpy.count(), 1);
        QCOMPARE(checkSpy.at(0).at(0).value<UpdaterResult>(), UpdaterResultAborted);
        QCOMPARE(check.operation(), 0);

        NetworkWorkerObject download;
        QSignalSpy downloadSpy(&download, &NetworkWorkerObject::updateDownloadFinished);
        download.downloadNewVersion(QStringLiteral("file:///a"), QStringLiteral("/tmp/a"));
        download.abortDownloadNewVersion();
        // The first abort has already ended the request, so the second must not emit the signal
        // again.
        download.abortDownloadNewVersion();
        QCOMPARE(downloadSpy.count(), 1);
        QCOMPARE(downloadSpy.at(0).at(0).value<UpdaterResult>(), UpdaterResultAborted);
    }

    void checkRunsThroughTheLibrary()
    {
        const QString root = qEnvironmentVariable("SENTREL_ROOT");
        QVERIFY(QDir().mkpath(root));
        NetworkWorkerObject worker;
        QSignalSpy spy(&worker, &NetworkWorkerObject::checkForNewVersionFinished);
        // initTestCase() removed the root and only the root itself is created again, so this file
        // does not exist; the check then ends with UpdaterResultNoKits.
        worker.checkForNewVersion(QUrl::fromLocalFile(root + QLatin1String("/S/check.xml")).toString(),
                QStringLiteral("S"), QStringLiteral("1.0.0"), ProductStageRelease, OSTypeLinux,
                ArchitectureType64Bit, PackageTypeDeb);
        worker.performRequestedAction();
        // The result arrives through the event loop, which this macro keeps running until the
        // signal comes or its timeout expires.
        QTRY_COMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).value<UpdaterResult>(), UpdaterResultNoKits);
        QCOMPARE(worker.operation(), 0);
    }
};

QTEST_GUILESS_MAIN(tst_NetworkWorkerObject)
#include "tst_NetworkWorkerObject.moc"
