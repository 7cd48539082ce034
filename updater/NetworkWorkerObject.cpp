/*
 * Records one check or download request and runs it later through a VersionUpdater. The two
 * request methods only store their arguments and set m_operation; performRequestedAction() then
 * builds the library object and starts the call that m_operation selects. Progress signals pass
 * straight through, while the two finished signals go by way of slots that update m_operation
 * first. An abort goes to the library object once it exists; before that, the worker reports the
 * aborted result itself.
 */
#include "updater/NetworkWorkerObject.h"

#include "log/Logger.h"
#include "versionprobe/VersionUpdater.h"

#include <atomic>

namespace Kelvora {
namespace Updater {

using namespace VersionProbe;

namespace {
// Shared by all workers and atomic, since the static setter may run on another thread than the one
// that reads it. 0 means that no timeout is passed to the library object.
std::atomic<int> s_transferTimeout {0};
}

NetworkWorkerObject::CheckInfo::CheckInfo(const QString &url, const QString &softwareName,
        const QString &fullVersion, ProductStage stage, OSType os, ArchitectureType architecture,
        PackageType packageType)
    : url(url)
    , softwareName(softwareName)
    , fullVersion(fullVersion)
    , stage(stage)
    , os(os)
    , architecture(architecture)
    , packageType(packageType)
{
}

NetworkWorkerObject::DownloadInfo::DownloadInfo(const QString &url, const QString &destination)
    : url(url)
    , destination(destination)
{
}

NetworkWorkerObject::NetworkWorkerObject(QObject *parent)
    : QObject(parent)
    , m_operation(OperationNone)
{
}

// The members go in reverse order: download information, check information, library object.
NetworkWorkerObject::~NetworkWorkerObject() = default;

void NetworkWorkerObject::checkForNewVersion(const QString &url, const QString &softwareName,
        const QString &fullVersion, ProductStage stage, OSType os, ArchitectureType architecture,
        PackageType packageType)
{
    // One request at a time: a second one, of either kind, is dropped without a signal while the
    // first is pending.
    if (m_operation != OperationNone)
        return;
    m_operation = OperationCheck;
    m_checkInfo = std::make_unique<const CheckInfo>(
            url, softwareName, fullVersion, stage, os, architecture, packageType);
}

void NetworkWorkerObject::downloadNewVersion(const QString &url, const QString &destination)
{
    if (m_operation != OperationNone)
        return;
    m_operation = OperationDownload;
    m_downloadInfo = std::make_unique<const DownloadInfo>(url, destination);
}

void NetworkWorkerObject::performRequestedAction()
{
    // Created here rather than in the constructor, so that the library object belongs to the
    // thread that runs this slot.
    m_updater = std::make_unique<VersionUpdater>();
    if (s_transferTimeout > 0)
        m_updater->setTransferTimeout(s_transferTimeout);
    VersionUpdater *updater = m_updater.get();
    // Connected before the request starts, so that a signal emitted during the call itself is not
    // lost.
    connect(updater, &VersionUpdater::checkProgress, this, &NetworkWorkerObject::checkProgress);
    connect(updater, &VersionUpdater::downloadProgress, this,
            &NetworkWorkerObject::downloadProgress);
    connect(updater, &VersionUpdater::savingDownloadedUpdateProgress, this,
            &NetworkWorkerObject::savingDownloadedUpdateProgress);
    connect(updater, &VersionUpdater::checkForNewVersionFinished, this,
            &NetworkWorkerObject::onCheckForNewVersionFinished);
    connect(updater, &VersionUpdater::updateDownloadFinished, this,
            &NetworkWorkerObject::onUpdateDownloadFinished);

    // After an early abort m_operation is OperationNone, so neither branch runs and nothing is
    // started.
    if (m_operation == OperationCheck && m_checkInfo) {
        // A local copy keeps the arguments valid even if an abort resets m_checkInfo before the
        // call returns.
        const CheckInfo info = *m_checkInfo;
        updater->checkForNewVersion(info.url, info.fullVersion, info.stage, info.os,
                info.architecture, info.packageType, info.softwareName);
    } else if (m_operation == OperationDownload && m_downloadInfo) {
        const DownloadInfo info = *m_downloadInfo;
        updater->downloadNewVersion(info.url, info.destination);
    }
}

void NetworkWorkerObject::abortCheckForNewVersion()
{
    if (m_operation != OperationCheck)
        return;
    if (m_updater) {
        m_updater->abortCheckForNewVersion();
    } else {
        // Nothing reached the network yet: the request still ends, as aborted.
        m_operation = OperationNone;
        Q_EMIT checkForNewVersionFinished(UpdaterResultAborted, QString());
    }
    m_checkInfo.reset();
    m_operation = OperationNone;
}

void NetworkWorkerObject::abortDownloadNewVersion()
{
    if (m_operation != OperationDownload)
        return;
    if (m_updater) {
        m_updater->abortDownloadNewVersion();
    } else {
        m_operation = OperationNone;
        Q_EMIT updateDownloadFinished(UpdaterResultAborted, QString(), QString());
    }
    m_downloadInfo.reset();
    m_operation = OperationNone;
}

void NetworkWorkerObject::setTransferTimeout(int milliseconds)
{
    // A negative value counts as 0: -5 is stored as 0, and later workers skip the library's
    // setter.
    s_transferTimeout = qMax(0, milliseconds);
}

void NetworkWorkerObject::onCheckForNewVersionFinished(UpdaterResult result,
        QString newVersionFileName)
{
    m_operation = OperationNone;
    Q_EMIT checkForNewVersionFinished(result, newVersionFileName);
}

void NetworkWorkerObject::onUpdateDownloadFinished(UpdaterResult result, QString link,
        QString fullFileName)
{
    // UpdaterResultDownloaded is an intermediate result, with saving still to come. The operation
    // stays OperationDownload, so an abort during the saving still gets past the check in
    // abortDownloadNewVersion().
    if (result != UpdaterResultDownloaded)
        m_operation = OperationNone;
    Q_EMIT updateDownloadFinished(result, link, fullFileName);
}

} // namespace Updater
} // namespace Kelvora
