#pragma once

#include "versionprobe/CheckFile.h"
#include "versionprobe/VersionUpdater.h"

#include "Sha256Hasher_p.h"

#include <QByteArray>
#include <QTemporaryFile>
#include <QUrl>
#include <QVersionNumber>

#include <memory>

class QNetworkAccessManager;
class QNetworkReply;

namespace Kelvora {
namespace VersionProbe {

class VersionUpdaterPrivate
{
public:
    explicit VersionUpdaterPrivate(VersionUpdater *owner);
    ~VersionUpdaterPrivate();

    enum DownloadPhase {
        DownloadIdle,
        DownloadCheckFile, // the check file that describes the kit
        DownloadKit
    };

    VersionUpdater *q;
    QNetworkAccessManager *m_network;
    int m_transferTimeout;
    int m_transferDeadline = 0; // 0: the defaults

    // check
    bool m_checkActive = false;
    QNetworkReply *m_checkReply = nullptr;
    QByteArray m_checkData;
    QUrl m_checkUrl;
    QVersionNumber m_installedVersion;
    ProductStage m_stage = ProductStageRelease;
    OSType m_os = OSTypeUnknown;
    ArchitectureType m_architecture = ArchitectureTypeUnknown;
    PackageType m_packageType = PackageTypeUnknown;
    QString m_softwareName;

    // download
    DownloadPhase m_downloadPhase = DownloadIdle;
    QNetworkReply *m_downloadReply = nullptr;
    QByteArray m_describingData;
    QUrl m_kitUrl;
    QString m_destination;
    KitEntry m_expected;
    std::unique_ptr<QTemporaryFile> m_file;
    Sha256Hasher m_hash;
    qint64 m_received = 0;
    qint64 m_lastProgress = 0;

    QNetworkReply *get(const QUrl &url, int defaultDeadline);
    // Why a reply failed, its deadline included.
    static QString failureOf(const QNetworkReply *reply);
    static bool isLocal(const QUrl &url);
    void dropReply(QNetworkReply *&reply);

    // Adds what the reply holds of a check file to data, but never more than one byte past
    // the limit; false once data is longer than a check file may be.
    static bool takeCheckFile(QNetworkReply *reply, QByteArray *data);
    void onCheckReadyRead();
    void onCheckFinished();
    UpdaterResult evaluateCheckFile(QString *fileName) const;
    void finishCheck(UpdaterResult result, const QString &fileName = QString());
    void finishCheckLater(UpdaterResult result);

    void onDescribingReadyRead();
    void onDescribingFinished();
    void startKitTransfer();
    void onKitMetaData();
    void onKitReadyRead();
    void onKitFinished();
    // Writes all of bytes into the kit's file; false, with writeFailure() telling why, when it
    // cannot.
    bool writeToFile(const QByteArray &bytes);
    QString writeFailure() const;
    void save();
    void failDownload(UpdaterResult result, const QString &reason);
    void finishDownloadLater(UpdaterResult result, const QString &reason);
    void resetDownload();
};

} // namespace VersionProbe
} // namespace Kelvora
