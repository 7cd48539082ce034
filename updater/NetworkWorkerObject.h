#pragma once

#include "versionprobe/VersionProbeTypes.h"

#include <QObject>
#include <QString>

#include <memory>

namespace Kelvora {
namespace VersionProbe {
class VersionUpdater;
}

namespace Updater {

/*
 * Carries one request (a check or a download) to the update-check library on the worker
 * thread: it is moved there before the thread starts, creates the library object there
 * and forwards its signals. Every call after the move runs on the worker thread.
 */
class NetworkWorkerObject : public QObject
{
    Q_OBJECT

public:
    struct CheckInfo
    {
        CheckInfo(const QString &url, const QString &softwareName, const QString &fullVersion,
                VersionProbe::ProductStage stage, VersionProbe::OSType os,
                VersionProbe::ArchitectureType architecture,
                VersionProbe::PackageType packageType);

        QString url;
        QString softwareName;
        QString fullVersion;
        VersionProbe::ProductStage stage;
        VersionProbe::OSType os;
        VersionProbe::ArchitectureType architecture;
        VersionProbe::PackageType packageType;
    };

    struct DownloadInfo
    {
        DownloadInfo(const QString &url, const QString &destination);

        QString url;
        QString destination;
    };

    explicit NetworkWorkerObject(QObject *parent = nullptr);
    ~NetworkWorkerObject() override;

    void checkForNewVersion(const QString &url, const QString &softwareName,
            const QString &fullVersion, VersionProbe::ProductStage stage, VersionProbe::OSType os,
            VersionProbe::ArchitectureType architecture, VersionProbe::PackageType packageType);
    void downloadNewVersion(const QString &url, const QString &destination);
    void abortCheckForNewVersion();
    void abortDownloadNewVersion();

    int operation() const { return m_operation; }

    // Time without any byte after which the library gives a transfer up, for every library
    // object made from now on; 0 restores the library's default.
    static void setTransferTimeout(int milliseconds);

public Q_SLOTS:
    void performRequestedAction();

Q_SIGNALS:
    void checkProgress(qint64 bytes, qint64 total);
    void checkForNewVersionFinished(Kelvora::VersionProbe::UpdaterResult result,
            QString newVersionFileName);
    void downloadProgress(qint64 bytes, qint64 total);
    void updateDownloadFinished(Kelvora::VersionProbe::UpdaterResult result, QString link,
            QString fullFileName);
    void savingDownloadedUpdateProgress(qint64 bytes, qint64 total);

private Q_SLOTS:
    void onCheckForNewVersionFinished(Kelvora::VersionProbe::UpdaterResult result,
            QString newVersionFileName);
    void onUpdateDownloadFinished(Kelvora::VersionProbe::UpdaterResult result, QString link,
            QString fullFileName);

private:
    enum Operation {
        OperationNone = 0,
        OperationCheck = 1,
        OperationDownload = 2
    };

    std::unique_ptr<VersionProbe::VersionUpdater> m_updater;
    std::unique_ptr<const CheckInfo> m_checkInfo;
    std::unique_ptr<const DownloadInfo> m_downloadInfo;
    int m_operation;
};

} // namespace Updater
} // namespace Kelvora
