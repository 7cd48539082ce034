#include "versionprobe/VersionUpdater.h"

#include "CurlReply_p.h"
#include "VersionUpdater_p.h"
#include "log/Logger.h"

#include <QDir>
#include <QFileInfo>
#include <QHostAddress>
#include <QMutex>
#include <QMutexLocker>
#include <QNetworkAccessManager>
#include <QNetworkInterface>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStorageInfo>
#include <QTimer>


namespace Kelvora {
namespace VersionProbe {

const int VersionUpdater::DEFAULT_TRANSFER_TIMEOUT = 30000;
const int VersionUpdater::MAX_REDIRECTS = 5;
const int VersionUpdater::DEFAULT_CHECK_DEADLINE = 60 * 1000;
const int VersionUpdater::DEFAULT_KIT_DEADLINE = 30 * 60 * 1000;

namespace {

const char CHECK_SIGNATURE[] = "void Kelvora::VersionProbe::VersionUpdater::checkForNewVersion("
                               "const QString&, const QString&, ProductStage, OSType, "
                               "ArchitectureType, PackageType, const QString&)";
const char DOWNLOAD_SIGNATURE[] = "void Kelvora::VersionProbe::VersionUpdater::downloadNewVersion("
                                  "const QString&, const QString&)";

QMutex s_probeMutex;
VersionUpdater::NetworkAvailabilityProbe s_probe;

bool defaultNetworkAvailable()
{
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &networkInterface : interfaces) {
        const QNetworkInterface::InterfaceFlags flags = networkInterface.flags();
        if ((flags & QNetworkInterface::IsUp) && (flags & QNetworkInterface::IsRunning)
                && !(flags & QNetworkInterface::IsLoopBack)
                && !networkInterface.addressEntries().isEmpty())
            return true;
    }
    return false;
}

// The property of a reply that its deadline ended: the deadline, in ms.
const char DEADLINE_PASSED[] = "kelvoraDeadlinePassed";

// Bytes of a transfer read ahead of what this object has taken.
const qint64 READ_BUFFER_SIZE = 256 * 1024;

// The longest file name, in bytes of the file system's encoding.
const int NAME_MAX_BYTES = 255;

int encodedSize(const QString &name)
{
    return int(QFile::encodeName(name).size());
}

// The longest start of text whose file system encoding takes at most bytes bytes, cut
// between characters.
QString leftFitting(const QString &text, int bytes)
{
    if (encodedSize(text) <= bytes)
        return text;
    qsizetype end = 0;
    int used = 0;
    while (end < text.size()) {
        const qsizetype step = text.at(end).isHighSurrogate() && end + 1 < text.size()
                        && text.at(end + 1).isLowSurrogate()
                ? 2
                : 1;
        const int size = encodedSize(text.mid(end, step));
        if (used + size > bytes)
            break;
        used += size;
        end += step;
    }
    return text.left(end);
}

bool isSupportedScheme(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https")
            || scheme == QLatin1String("file");
}

} // namespace

VersionUpdaterPrivate::VersionUpdaterPrivate(VersionUpdater *owner)
    : q(owner)
    , m_network(new QNetworkAccessManager(owner))
    , m_transferTimeout(VersionUpdater::DEFAULT_TRANSFER_TIMEOUT)
{
}

VersionUpdaterPrivate::~VersionUpdaterPrivate()
{
    dropReply(m_checkReply);
    dropReply(m_downloadReply);
    m_file.reset(); // removes an unfinished download
}

QNetworkReply *VersionUpdaterPrivate::get(const QUrl &url, int defaultDeadline)
{
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
            QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(VersionUpdater::MAX_REDIRECTS);
    request.setTransferTimeout(m_transferTimeout);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
            QNetworkRequest::AlwaysNetwork);
    request.setRawHeader("Accept-Encoding", "identity");
    request.setHeader(QNetworkRequest::UserAgentHeader, QByteArrayLiteral("KelvoraVersionProbe/1"));
    // HTTP and HTTPS are read by libcurl on this thread, which pauses the transfer while
    // this object has not taken what came. Qt Network's own replies read on a thread of
    // their own, which has started the transfer before the reply's read buffer size can be
    // set, and learns that size only later, through this thread: kept from running in
    // between, as on a busy machine, this thread finds a fast server's answer queued for it
    // without bound.
    const QString scheme = url.scheme().toLower();
    QNetworkReply *reply = scheme == QLatin1String("http") || scheme == QLatin1String("https")
            ? new CurlReply(request, q)
            : m_network->get(request);
    reply->setReadBufferSize(READ_BUFFER_SIZE);
    // However steadily its bytes come, a transfer ends by its deadline; the abort ends it
    // as an error through its own finished(), whose reason the reply then tells.
    auto *deadline = new QTimer(reply);
    deadline->setSingleShot(true);
    deadline->setTimerType(Qt::PreciseTimer); // never before its time
    deadline->setInterval(m_transferDeadline > 0 ? m_transferDeadline : defaultDeadline);
    QObject::connect(deadline, &QTimer::timeout, reply, [reply, deadline]() {
        reply->setProperty(DEADLINE_PASSED, deadline->interval());
        reply->abort();
    });
    deadline->start();
    return reply;
}

QString VersionUpdaterPrivate::failureOf(const QNetworkReply *reply)
{
    const QVariant deadline = reply->property(DEADLINE_PASSED);
    if (deadline.isValid()) {
        return QStringLiteral("the transfer's deadline of %1 ms passed: the deadline ended "
                              "the transfer")
                .arg(deadline.toInt());
    }
    return reply->errorString();
}

bool VersionUpdaterPrivate::isLocal(const QUrl &url)
{
    if (url.isLocalFile() || url.scheme().compare(QLatin1String("file"), Qt::CaseInsensitive) == 0)
        return true;
    const QString host = url.host();
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

void VersionUpdaterPrivate::dropReply(QNetworkReply *&reply)
{
    if (!reply)
        return;
    QNetworkReply *old = reply;
    reply = nullptr;
    // Only this object's own connections: the reply keeps its own, to its transfer, which
    // the abort closes.
    QObject::disconnect(old, nullptr, q, nullptr);
    // The abort runs once the read handler that gave the reply up has returned; until then
    // nothing more is read, and what was buffered goes with the reply.
    old->setReadBufferSize(1);
    QMetaObject::invokeMethod(
            old,
            [old]() {
                old->abort();
                old->deleteLater();
            },
            Qt::QueuedConnection);
}

// ---- check ----------------------------------------------------------------------------

bool VersionUpdaterPrivate::takeCheckFile(QNetworkReply *reply, QByteArray *data)
{
    // Never more than shows the limit passed: what else is buffered goes with the reply.
    *data += reply->read(CheckFile::MAX_SIZE + 1 - data->size());
    return data->size() <= CheckFile::MAX_SIZE;
}

void VersionUpdaterPrivate::onCheckReadyRead()
{
    // Past the limit the reply is dropped at once, so no more data arrives.
    if (!takeCheckFile(m_checkReply, &m_checkData)) {
        Log::Logger(2) << CHECK_SIGNATURE << ": the check file is longer than"
                       << qint64(CheckFile::MAX_SIZE) << "bytes";
        finishCheck(UpdaterResultNoKits);
    }
}

void VersionUpdaterPrivate::onCheckFinished()
{
    QNetworkReply *reply = m_checkReply;
    m_checkReply = nullptr;
    reply->deleteLater();
    if (reply->error() != QNetworkReply::NoError) {
        const QNetworkReply::NetworkError error = reply->error();
        Log::Logger(2) << CHECK_SIGNATURE << ":" << CurlReply::shownUrl(m_checkUrl) << ":"
                       << failureOf(reply);
        if (!isLocal(m_checkUrl) && !VersionUpdater::isNetworkAvailable())
            finishCheck(UpdaterResultNetworkUnavailable);
        else if (error == QNetworkReply::ContentNotFoundError
                || error == QNetworkReply::ContentGoneError)
            finishCheck(UpdaterResultNoKits);
        else
            finishCheck(UpdaterResultServerUnreachable);
        return;
    }
    takeCheckFile(reply, &m_checkData); // a longer one is no check file
    QString fileName;
    const UpdaterResult result = evaluateCheckFile(&fileName);
    finishCheck(result, fileName);
}

UpdaterResult VersionUpdaterPrivate::evaluateCheckFile(QString *fileName) const
{
    CheckFile checkFile;
    QString error;
    if (!checkFile.parse(m_checkData, &error)) {
        Log::Logger(2) << CHECK_SIGNATURE << ": no usable check file at"
                       << CurlReply::shownUrl(m_checkUrl) << ":" << error;
        return UpdaterResultNoKits;
    }
    if (checkFile.softwareName() != m_softwareName) {
        Log::Logger(2) << CHECK_SIGNATURE << ": the check file describes"
                       << checkFile.softwareName() << "instead of" << m_softwareName;
        return UpdaterResultNoKits;
    }
    const KitEntry *kit = checkFile.newestKit(m_stage, m_os, m_architecture, m_packageType);
    if (!kit) {
        Log::Logger(0) << CHECK_SIGNATURE << ": no kit for stage" << int(m_stage) << "os"
                       << int(m_os) << "architecture" << int(m_architecture) << "package type"
                       << int(m_packageType);
        return UpdaterResultNoKits;
    }
    if (kit->version <= m_installedVersion) {
        Log::Logger(0) << CHECK_SIGNATURE << ": newest kit" << kit->version.toString()
                       << "installed" << m_installedVersion.toString();
        return UpdaterResultUpToDate;
    }
    *fileName = kit->fileName;
    Log::Logger(0) << CHECK_SIGNATURE << ": new kit" << kit->fileName << kit->version.toString();
    return kit->needsLatestFirmware ? UpdaterResultNewVersionAvailable
                                    : UpdaterResultNewUpdateAvailable;
}

void VersionUpdaterPrivate::finishCheck(UpdaterResult result, const QString &fileName)
{
    dropReply(m_checkReply);
    m_checkActive = false;
    m_checkData.clear();
    Q_EMIT q->checkForNewVersionFinished(result, fileName);
}

void VersionUpdaterPrivate::finishCheckLater(UpdaterResult result)
{
    QTimer::singleShot(0, q, [this, result]() {
        Q_EMIT q->checkForNewVersionFinished(result, QString());
    });
}

// ---- download ---------------------------------------------------------------------------

void VersionUpdaterPrivate::onDescribingReadyRead()
{
    // Past the limit the download fails and its reply is dropped, so no more data arrives.
    if (!takeCheckFile(m_downloadReply, &m_describingData))
        failDownload(UpdaterResultDownloadError, QStringLiteral("the check file is too long"));
}

void VersionUpdaterPrivate::onDescribingFinished()
{
    QNetworkReply *reply = m_downloadReply;
    m_downloadReply = nullptr;
    reply->deleteLater();
    if (reply->error() != QNetworkReply::NoError) {
        const QString reason = QStringLiteral("check file: ") + failureOf(reply);
        if (!isLocal(m_kitUrl) && !VersionUpdater::isNetworkAvailable())
            failDownload(UpdaterResultNetworkUnavailable, reason);
        else
            failDownload(UpdaterResultDownloadError, reason);
        return;
    }
    takeCheckFile(reply, &m_describingData); // a longer one is no check file
    CheckFile checkFile;
    QString error;
    if (!checkFile.parse(m_describingData, &error)) {
        failDownload(UpdaterResultDownloadError, QStringLiteral("no usable check file: ") + error);
        return;
    }
    m_describingData.clear();
    const KitEntry *kit = checkFile.kitByFileName(m_kitUrl.fileName());
    if (!kit) {
        failDownload(UpdaterResultDownloadError,
                QStringLiteral("the check file does not describe ") + m_kitUrl.fileName());
        return;
    }
    m_expected = *kit;
    startKitTransfer();
}

void VersionUpdaterPrivate::startKitTransfer()
{
    const QFileInfo destination(m_destination);
    const QString folder = destination.absolutePath();
    const QStorageInfo storage(folder);
    if (storage.isValid() && storage.bytesAvailable() >= 0
            && storage.bytesAvailable() < m_expected.size) {
        failDownload(UpdaterResultSaveError,
                QStringLiteral("%1 bytes needed, %2 free in %3")
                        .arg(m_expected.size)
                        .arg(storage.bytesAvailable())
                        .arg(folder));
        return;
    }
    // The temporary name keeps as much of the kit's name as fits beside its own marks, so
    // that a kit of the longest name gets one too.
    const QString marks = QStringLiteral(".XXXXXX.part");
    m_file = std::make_unique<QTemporaryFile>(folder + QLatin1String("/.")
            + leftFitting(destination.fileName(), NAME_MAX_BYTES - 1 - encodedSize(marks)) + marks);
    m_file->setAutoRemove(true);
    // Unbuffered (QTemporaryFile takes an open mode only through QFile's open()): every
    // write reaches the system at once, so that a failure comes with its write and its reason.
    QFile *file = m_file.get();
    if (!file->open(QIODevice::ReadWrite | QIODevice::Unbuffered)) {
        const QString reason = QStringLiteral("cannot create a file in ") + folder + QLatin1String(": ")
                + m_file->errorString();
        failDownload(UpdaterResultSaveError, reason);
        return;
    }
    m_hash.reset();
    m_received = 0;
    m_lastProgress = 0;
    m_downloadPhase = VersionUpdaterPrivate::DownloadKit;
    m_downloadReply = get(m_kitUrl, VersionUpdater::DEFAULT_KIT_DEADLINE);
    QNetworkReply *reply = m_downloadReply;
    QObject::connect(reply, &QNetworkReply::metaDataChanged, q, [this]() { onKitMetaData(); });
    QObject::connect(reply, &QNetworkReply::readyRead, q, [this]() { onKitReadyRead(); });
    QObject::connect(reply, &QNetworkReply::finished, q, [this]() { onKitFinished(); });
    Q_EMIT q->downloadProgress(0, m_expected.size);
}

void VersionUpdaterPrivate::onKitMetaData()
{
    const QVariant length = m_downloadReply->header(QNetworkRequest::ContentLengthHeader);
    const QVariant status = m_downloadReply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid() && status.toInt() != 200)
        return; // errors and redirects are judged when the reply ends
    if (length.isValid() && length.toLongLong() != m_expected.size) {
        failDownload(UpdaterResultDownloadError,
                QStringLiteral("the server announces %1 bytes, the check file %2")
                        .arg(length.toLongLong())
                        .arg(m_expected.size));
    }
}

void VersionUpdaterPrivate::onKitReadyRead()
{
    // (an error status ends its reply with its head: its body never comes here)
    while (m_downloadReply && m_downloadReply->bytesAvailable() > 0) {
        // at most one read buffer at a time, whatever the transport holds ready
        const QByteArray chunk = m_downloadReply->read(READ_BUFFER_SIZE);
        if (chunk.isEmpty())
            break;
        if (m_received + chunk.size() > m_expected.size) {
            failDownload(UpdaterResultDownloadError,
                    QStringLiteral("more bytes than the %1 that the check file describes")
                            .arg(m_expected.size));
            return;
        }
        m_hash.addData(chunk);
        if (!writeToFile(chunk)) {
            failDownload(UpdaterResultSaveError, writeFailure());
            return;
        }
        m_received += chunk.size();
        const qint64 step = qMax<qint64>(64 * 1024, m_expected.size / 200);
        if (m_received - m_lastProgress >= step || m_received == m_expected.size) {
            m_lastProgress = m_received;
            Q_EMIT q->downloadProgress(m_received, m_expected.size);
        }
    }
}

void VersionUpdaterPrivate::onKitFinished()
{
    if (!m_downloadReply)
        return;
    onKitReadyRead();
    if (!m_downloadReply)
        return; // failed while reading the rest
    QNetworkReply *reply = m_downloadReply;
    m_downloadReply = nullptr;
    reply->deleteLater();
    if (reply->error() != QNetworkReply::NoError) {
        const QString reason = failureOf(reply);
        if (!isLocal(m_kitUrl) && !VersionUpdater::isNetworkAvailable())
            failDownload(UpdaterResultNetworkUnavailable, reason);
        else
            failDownload(UpdaterResultDownloadError, reason);
        return;
    }
    if (m_received != m_expected.size) {
        failDownload(UpdaterResultDownloadError,
                QStringLiteral("%1 of %2 bytes arrived").arg(m_received).arg(m_expected.size));
        return;
    }
    Q_EMIT q->updateDownloadFinished(UpdaterResultDownloaded, m_kitUrl.adjusted(QUrl::RemoveUserInfo).toString(),
            QDir::toNativeSeparators(m_destination));
    save();
}

void VersionUpdaterPrivate::save()
{
    Q_EMIT q->savingDownloadedUpdateProgress(0, m_expected.size);
    const QByteArray sha256 = m_hash.hexResult();
    if (sha256 != m_expected.sha256) {
        failDownload(UpdaterResultDownloadError,
                QStringLiteral("SHA-256 %1 instead of %2")
                        .arg(QString::fromLatin1(sha256), QString::fromLatin1(m_expected.sha256)));
        return;
    }
    // Flushed, not synced: like any download, the kit reaches the disk with the page cache.
    if (!m_file->flush()) {
        failDownload(UpdaterResultSaveError, writeFailure());
        return;
    }
    m_file->setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner
            | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    // Until now the file may have had no name at all (Linux); it gets its temporary one
    // here, just before it takes its final one. In a folder that is gone it gets none.
    const QString temporary = m_file->fileName();
    m_file->close();
    QFile saved(temporary);
    QString target;
    bool renamed = false;
    for (int attempt = 0; attempt < 100 && !renamed && !temporary.isEmpty(); ++attempt) {
        target = VersionUpdater::freeFileName(m_destination);
        if (target.isEmpty())
            break;
        renamed = saved.rename(target); // never replaces an existing file
        if (!renamed && !QFileInfo::exists(target) && !QFileInfo(target).isSymLink())
            break; // not a name clash: give up
    }
    if (!renamed) {
        const QFileInfo destination(m_destination);
        QString reason;
        if (!QFileInfo(destination.absolutePath()).isDir())
            reason = QStringLiteral("the folder no longer exists");
        else if (temporary.isEmpty())
            reason = QStringLiteral("the downloaded file could not be given a name there");
        else if (target.isEmpty())
            reason = QStringLiteral("every free name is taken");
        else
            reason = saved.errorString();
        failDownload(UpdaterResultSaveError,
                QStringLiteral("cannot save %1 into %2: %3")
                        .arg(destination.fileName(), destination.absolutePath(), reason));
        return;
    }
    m_file->setAutoRemove(false);
    m_file.reset();
    const QString link = m_kitUrl.adjusted(QUrl::RemoveUserInfo).toString();
    resetDownload();
    Log::Logger(0) << DOWNLOAD_SIGNATURE << ": saved" << target;
    Q_EMIT q->savingDownloadedUpdateProgress(m_expected.size, m_expected.size);
    Q_EMIT q->updateDownloadFinished(UpdaterResultSaved, link, QDir::toNativeSeparators(target));
}

bool VersionUpdaterPrivate::writeToFile(const QByteArray &bytes)
{
    // A write that the disk can take only in part tells no reason; the next one, of what is
    // left, does.
    qint64 written = 0;
    while (written < bytes.size()) {
        const qint64 n = m_file->write(bytes.constData() + written, bytes.size() - written);
        if (n <= 0)
            return false;
        written += n;
    }
    return true;
}

QString VersionUpdaterPrivate::writeFailure() const
{
    const QFileInfo destination(m_destination);
    // (ResourceError is how Qt tells the system's ENOSPC)
    const QString reason = m_file->error() == QFileDevice::ResourceError
            ? QStringLiteral("no space is left on the device")
            : m_file->errorString();
    return QStringLiteral("cannot write %1 into %2 after %3 of %4 bytes: %5")
            .arg(destination.fileName(), destination.absolutePath())
            .arg(m_file->pos()) // unbuffered: what the file took
            .arg(m_expected.size)
            .arg(reason);
}

void VersionUpdaterPrivate::failDownload(UpdaterResult result, const QString &reason)
{
    Log::Logger(2) << DOWNLOAD_SIGNATURE << ":" << CurlReply::shownUrl(m_kitUrl) << ":" << reason;
    const QString link = m_kitUrl.adjusted(QUrl::RemoveUserInfo).toString();
    resetDownload();
    Q_EMIT q->updateDownloadFinished(result, link, QString());
}

void VersionUpdaterPrivate::finishDownloadLater(UpdaterResult result, const QString &reason)
{
    Log::Logger(2) << DOWNLOAD_SIGNATURE << ":" << reason;
    QTimer::singleShot(0, q, [this, result]() {
        Q_EMIT q->updateDownloadFinished(result, QString(), QString());
    });
}

void VersionUpdaterPrivate::resetDownload()
{
    dropReply(m_downloadReply);
    m_file.reset();
    m_downloadPhase = DownloadIdle;
    m_describingData.clear();
    m_received = 0;
    m_lastProgress = 0;
}

// ---- public -----------------------------------------------------------------------------

VersionUpdater::VersionUpdater(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<VersionUpdaterPrivate>(this))
{
}

VersionUpdater::~VersionUpdater() = default;

void VersionUpdater::checkForNewVersion(const QString &checkXmlUrl, const QString &fullVersion,
        ProductStage stage, OSType os, ArchitectureType architecture, PackageType packageType,
        const QString &softwareName)
{
    if (d->m_checkActive) {
        Log::Logger(2) << CHECK_SIGNATURE << ": a check is already in progress";
        d->finishCheckLater(UpdaterResultInvalidRequest);
        return;
    }
    const QUrl url(checkXmlUrl);
    const QVersionNumber version = CheckFile::versionFromString(fullVersion);
    if (!url.isValid() || !isSupportedScheme(url) || version.isNull()
            || softwareName.trimmed().isEmpty()) {
        Log::Logger(2) << CHECK_SIGNATURE << ": unusable request: url" << CurlReply::shownUrl(url)
                       << "version" << fullVersion << "software" << softwareName;
        d->finishCheckLater(UpdaterResultInvalidRequest);
        return;
    }
    if (!VersionUpdaterPrivate::isLocal(url) && !isNetworkAvailable()) {
        Log::Logger(1) << CHECK_SIGNATURE << ": no network";
        d->finishCheckLater(UpdaterResultNetworkUnavailable);
        return;
    }
    d->m_checkActive = true;
    d->m_checkUrl = url;
    d->m_installedVersion = version;
    d->m_stage = stage;
    d->m_os = os;
    d->m_architecture = architecture;
    d->m_packageType = packageType;
    d->m_softwareName = softwareName;
    d->m_checkData.clear();
    Log::Logger(0) << CHECK_SIGNATURE << ": asking" << CurlReply::shownUrl(url);
    d->m_checkReply = d->get(url, DEFAULT_CHECK_DEADLINE);
    connect(d->m_checkReply, &QNetworkReply::downloadProgress, this,
            [this](qint64 bytes, qint64 total) { Q_EMIT checkProgress(bytes, total); });
    connect(d->m_checkReply, &QNetworkReply::readyRead, this, [this]() { d->onCheckReadyRead(); });
    connect(d->m_checkReply, &QNetworkReply::finished, this, [this]() { d->onCheckFinished(); });
}

void VersionUpdater::downloadNewVersion(const QString &url, const QString &destinationFile)
{
    if (d->m_downloadPhase != VersionUpdaterPrivate::DownloadIdle) {
        d->finishDownloadLater(UpdaterResultInvalidRequest,
                QStringLiteral("a download is already in progress"));
        return;
    }
    const QUrl kitUrl(url);
    if (!kitUrl.isValid() || !isSupportedScheme(kitUrl)
            || !CheckFile::isPlainFileName(kitUrl.fileName())) {
        d->finishDownloadLater(UpdaterResultDownloadError,
                QStringLiteral("unusable kit address ") + CurlReply::shownUrl(kitUrl));
        return;
    }
    const QFileInfo destination(destinationFile);
    const QFileInfo folder(destination.absolutePath());
    if (destinationFile.isEmpty() || !CheckFile::isPlainFileName(destination.fileName())
            || !folder.isDir() || !folder.isWritable()) {
        d->finishDownloadLater(UpdaterResultSaveError,
                QStringLiteral("unusable destination ") + destinationFile);
        return;
    }
    if (!VersionUpdaterPrivate::isLocal(kitUrl) && !isNetworkAvailable()) {
        d->finishDownloadLater(UpdaterResultNetworkUnavailable, QStringLiteral("no network"));
        return;
    }
    d->m_kitUrl = kitUrl;
    d->m_destination = destination.absoluteFilePath();
    d->m_downloadPhase = VersionUpdaterPrivate::DownloadCheckFile;
    d->m_describingData.clear();
    Log::Logger(0) << DOWNLOAD_SIGNATURE << ": downloading" << CurlReply::shownUrl(kitUrl) << "into"
                   << d->m_destination;
    // The size and SHA-256 of the kit come from the check file beside it.
    d->m_downloadReply = d->get(kitUrl.resolved(QUrl(QStringLiteral("check.xml"))),
                                DEFAULT_CHECK_DEADLINE);
    connect(d->m_downloadReply, &QNetworkReply::readyRead, this,
            [this]() { d->onDescribingReadyRead(); });
    connect(d->m_downloadReply, &QNetworkReply::finished, this,
            [this]() { d->onDescribingFinished(); });
}

void VersionUpdater::abortCheckForNewVersion()
{
    if (!d->m_checkActive)
        return;
    Log::Logger(0) << "void Kelvora::VersionProbe::VersionUpdater::abortCheckForNewVersion()"
                   << ": aborted";
    d->finishCheck(UpdaterResultAborted);
}

void VersionUpdater::abortDownloadNewVersion()
{
    if (d->m_downloadPhase == VersionUpdaterPrivate::DownloadIdle)
        return;
    const QString link = d->m_kitUrl.adjusted(QUrl::RemoveUserInfo).toString();
    d->resetDownload();
    Log::Logger(0) << "void Kelvora::VersionProbe::VersionUpdater::abortDownloadNewVersion()"
                   << ": aborted, nothing saved";
    Q_EMIT updateDownloadFinished(UpdaterResultAborted, link, QString());
}

void VersionUpdater::setTransferTimeout(int milliseconds)
{
    d->m_transferTimeout = qMax(0, milliseconds);
}

int VersionUpdater::transferTimeout() const
{
    return d->m_transferTimeout;
}

void VersionUpdater::setTransferDeadline(int milliseconds)
{
    d->m_transferDeadline = qMax(0, milliseconds);
}

void VersionUpdater::setNetworkAvailabilityProbe(NetworkAvailabilityProbe probe)
{
    QMutexLocker locker(&s_probeMutex);
    s_probe = std::move(probe);
}

bool VersionUpdater::isNetworkAvailable()
{
    NetworkAvailabilityProbe probe;
    {
        QMutexLocker locker(&s_probeMutex);
        probe = s_probe;
    }
    return probe ? probe() : defaultNetworkAvailable();
}

QString VersionUpdater::freeFileName(const QString &path)
{
    const auto taken = [](const QString &candidate) {
        const QFileInfo info(candidate);
        return info.exists() || info.isSymLink();
    };
    if (!taken(path))
        return path;
    const QFileInfo info(path);
    const QString name = info.fileName();
    int dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot > 0) {
        // "kit.tar.gz" becomes "kit (1).tar.gz"
        const int previous = name.lastIndexOf(QLatin1Char('.'), dot - 1);
        if (previous > 0 && name.mid(previous + 1, dot - previous - 1) == QLatin1String("tar"))
            dot = previous;
    } else {
        dot = name.size(); // no extension, or a hidden file without one
    }
    QString base = name.left(dot);
    QString extension = name.mid(dot);
    for (int n = 1; n < 10000; ++n) {
        const QString number = QStringLiteral(" (%1)").arg(n);
        // A name that its number would make too long loses the end of its base; one whose
        // extension leaves no room for a base keeps its extension in the base.
        if (encodedSize(number + extension) >= NAME_MAX_BYTES) {
            base = name;
            extension.clear();
        }
        const QString candidate = info.dir().filePath(
                leftFitting(base, NAME_MAX_BYTES - encodedSize(number + extension)) + number
                + extension);
        if (!taken(candidate))
            return candidate;
    }
    return QString();
}

} // namespace VersionProbe
} // namespace Kelvora
