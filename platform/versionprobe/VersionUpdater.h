#pragma once

#include "versionprobe/VersionProbeTypes.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

namespace Kelvora {
namespace VersionProbe {

class VersionUpdaterPrivate;

/*
 * Asks an update repository whether a newer installation kit exists and downloads a kit.
 *
 * The repository is a folder reached over HTTP, HTTPS or as a local folder (file: URLs):
 * "<link>/<software name>/check.xml" describes the kits (CheckFile), each kit lies beside
 * it. The object works asynchronously on the thread it lives on and never blocks it.
 *
 * Contract:
 * - every check ends in exactly one checkForNewVersionFinished: 0 or 1 (a newer kit, its
 *   file name given), 6, 7, 8, 9, 3 after an abort, 5 for an unusable request;
 * - every download ends in either one updateDownloadFinished (3, 5, 8, 10 or 11) or two,
 *   the first 2 (every byte arrived) and the second 4, 10 or 11;
 * - a download goes into a temporary file beside the destination; only a kit whose size
 *   and SHA-256 match the check file is renamed into place, and never over an existing
 *   file: the kit then takes the first free name "name (1).ext", "name (2).ext", ...; the
 *   full file name reported with 4 is the one really written. Any other outcome leaves
 *   no file behind.
 */
class VersionUpdater : public QObject
{
    Q_OBJECT

public:
    static const int DEFAULT_TRANSFER_TIMEOUT; // ms without any byte before a transfer fails
    static const int MAX_REDIRECTS;
    // Longest a whole transfer may take, however steadily its bytes come (ms): a check
    // file, and a kit.
    static const int DEFAULT_CHECK_DEADLINE;
    static const int DEFAULT_KIT_DEADLINE;

    using NetworkAvailabilityProbe = std::function<bool()>;

    explicit VersionUpdater(QObject *parent = nullptr);
    ~VersionUpdater() override;

    void checkForNewVersion(const QString &checkXmlUrl, const QString &fullVersion,
            ProductStage stage, OSType os, ArchitectureType architecture,
            PackageType packageType, const QString &softwareName);
    void downloadNewVersion(const QString &url, const QString &destinationFile);
    void abortCheckForNewVersion();
    void abortDownloadNewVersion();

    void setTransferTimeout(int milliseconds);
    int transferTimeout() const;
    // One deadline for every transfer from now on; 0 restores the defaults.
    void setTransferDeadline(int milliseconds);

    // Whether this machine has a network beside loopback; asked before contacting a
    // remote host. An empty probe restores the default (any non-loopback interface up).
    static void setNetworkAvailabilityProbe(NetworkAvailabilityProbe probe);
    static bool isNetworkAvailable();

    // The first of "path", "name (1).ext", "name (2).ext", ... that does not exist; a
    // numbered name that would pass 255 bytes is made of a shorter start of "name".
    static QString freeFileName(const QString &path);

Q_SIGNALS:
    void checkProgress(qint64 bytes, qint64 total);
    void checkForNewVersionFinished(Kelvora::VersionProbe::UpdaterResult result,
            QString newVersionFileName);
    void downloadProgress(qint64 bytes, qint64 total);
    void updateDownloadFinished(Kelvora::VersionProbe::UpdaterResult result, QString link,
            QString fullFileName);
    void savingDownloadedUpdateProgress(qint64 bytes, qint64 total);

private:
    friend class VersionUpdaterPrivate;
    std::unique_ptr<VersionUpdaterPrivate> d;
};

} // namespace VersionProbe
} // namespace Kelvora
