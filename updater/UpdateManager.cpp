#include "updater/UpdateManager.h"

#include "log/Logger.h"
#include "updater/InfoSwSettings.h"
#include "updater/NetworkWorkerObject.h"
#include "updater/ProgressBar.h"
#include "updater/QuestionDialog.h"
#include "updater/UpdaterIniSettings.h"
#include "utilities/CommonIniSettings.h"
#include "utilities/CustomApplicationIniSettings.h"
#include "utilities/GeneralUtilities.h"
#include "utilities/InitSettings.h"
#include "utilities/Localization/PathDirection.h"
#include "utilities/PathProvider.h"
#include "utilities/WidgetUtilities.h"
#include "versionprobe/CheckFile.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QProgressDialog>
#include <QPushButton>
#include <QStandardPaths>
#include <QStyle>
#include <QThread>
#include <QUrl>

namespace Kelvora {
namespace Updater {

using namespace VersionProbe;
using Log::Logger;

const QString UpdateManager::CHECK_XML_FILE_NAME = QStringLiteral("check.xml");

namespace {

const int UPDATER_RESULT_TYPE_ID
        = qRegisterMetaType<Kelvora::VersionProbe::UpdaterResult>("Kelvora::VersionProbe::UpdaterResult");

// Whether the check in progress is one that the user asked for ("Check for update..." in
// the gadget's tray menu or the configurator's Info menu), not one made at a program's start.
bool s_askedByUser = false;

// The updater's windows are kept above the others when the user asked for them: a window
// the user has just asked for must not open under another program's window kept above (the
// gadget's wheel "Always on top"), whichever program started the updater. Started at the
// start of a program whose windows are kept above, it keeps its own above them too.
Qt::WindowFlags callerStacking()
{
    return s_askedByUser || Utilities::GeneralUtilities::isUpdaterAboveOtherWindows()
            ? Qt::WindowStaysOnTopHint
            : Qt::WindowFlags();
}

// Share of the download in the progress bar; the rest is the saving.
const double DOWNLOAD_WEIGHT = 0.9;

QString softwareName()
{
    return InfoSwSettings::instance()->softwareFriendlyName();
}

} // namespace

UpdateManager::UpdateManager(QObject *parent)
    : QObject(parent)
    , m_worker(nullptr)
    , m_thread(nullptr)
    , m_progressDialog(nullptr)
    , m_automatic(false)
    , m_downloadProgress(0)
    , m_saveProgress(0)
    , m_pendingAction(PendingActionNone)
    , m_canceled(false)
{
    Q_UNUSED(UPDATER_RESULT_TYPE_ID);
}

UpdateManager::~UpdateManager()
{
    clearAll();
    if (m_thread) {
        m_thread->quit();
        m_thread->wait();
    }
}

void UpdateManager::check(bool automatic, const QString &iniFilePath)
{
    if (hasActionInProgress())
        return;
    m_automatic = automatic;
    m_iniFilePath = iniFilePath;
    m_canceled = false;
    s_askedByUser = !automatic;

    InfoSwSettings *info = InfoSwSettings::instance();
    if (!info->isIdentityKnown()) {
        // Asking the repository about a nameless software of version -1.-1.-1 could only
        // give a misleading answer.
        // A start by a program at its own start tells it in the log only: a box at every
        // start of the gadget or the configurator would not make the identity readable.
        Logger(2) << "void Kelvora::Updater::UpdateManager::check(bool, const QString&)"
                  << (automatic ? ": no automatic update check:" : ": no update check:")
                  << "the identity of the installed software is unknown (name"
                  << info->softwareFriendlyName() << "version" << info->fullVersionString()
                  << "), read from" << Utilities::PathProvider::configInfoSwFullName();
        if (!automatic)
            showMessageBox(QMessageBox::Critical, identityUnknownMessage());
        requestQuit();
        return;
    }
    if (!automatic)
        showProgressDialog(tr("Check for update..."), &UpdateManager::onCheckForUpdateCanceled);

    const QString checkUrl = checkXmlUrl(Utilities::InitSettings::softwareUpdateLink(),
            info->softwareFriendlyName());
    NetworkWorkerObject *worker = new NetworkWorkerObject();
    worker->checkForNewVersion(checkUrl, info->softwareFriendlyName(), info->fullVersionString(),
            info->stage(), InfoSwSettings::os(), InfoSwSettings::architecture(),
            InfoSwSettings::installationPackageType());
    if (!performRequestedAction(worker))
        delete worker;
}

bool UpdateManager::performRequestedAction(NetworkWorkerObject *worker)
{
    if (hasActionInProgress())
        return false;
    m_worker = worker;
    connect(worker, &NetworkWorkerObject::checkProgress, this,
            qOverload<qint64, qint64>(&UpdateManager::setProgress));
    connect(worker, &NetworkWorkerObject::checkForNewVersionFinished, this,
            &UpdateManager::onCheckForNewVersionFinished);
    connect(worker, &NetworkWorkerObject::downloadProgress, this,
            &UpdateManager::onDownloadProgress);
    connect(worker, &NetworkWorkerObject::updateDownloadFinished, this,
            &UpdateManager::onUpdateDownloadFinished);
    connect(worker, &NetworkWorkerObject::savingDownloadedUpdateProgress, this,
            &UpdateManager::onSavingDownloadedUpdateProgress);
    if (!m_thread)
        m_thread = new QThread(this);
    connect(m_thread, &QThread::started, worker, &NetworkWorkerObject::performRequestedAction);
    connect(m_thread, &QThread::finished, worker, &QObject::deleteLater);
    connect(worker, &QObject::destroyed, this, &UpdateManager::onNetworkWorkerObjectDestroyed);
    worker->moveToThread(m_thread);
    m_thread->start(QThread::InheritPriority);
    return true;
}

bool UpdateManager::hasActionInProgress() const
{
    return (m_thread && m_thread->isRunning() && !m_thread->isFinished()) || m_worker;
}

void UpdateManager::onAppStartRequested(QStringList arguments)
{
    Q_UNUSED(arguments);
    const QList<QWidget *> windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (window->isVisible())
            Utilities::WidgetUtilities::moveToTop(window, true, false);
    }
}

void UpdateManager::onCheckForNewVersionFinished(UpdaterResult result, QString newVersionLink)
{
    releaseProgressDialog(); // not left on screen under the question
    if (m_canceled) {
        requestQuit();
        return;
    }
    const QString name = softwareName();
    const QString text = resultMessage(result, name, newVersionLink);
    switch (result) {
    case UpdaterResultNetworkUnavailable:
    case UpdaterResultServerUnreachable:
        if (!m_automatic)
            showMessageBox(QMessageBox::Critical, text);
        requestQuit();
        return;
    case UpdaterResultNoKits:
        if (!m_automatic)
            showMessageBox(QMessageBox::Warning, text);
        requestQuit();
        return;
    case UpdaterResultUpToDate:
        if (!m_automatic)
            showMessageBox(QMessageBox::Information, text);
        requestQuit();
        return;
    case UpdaterResultNewUpdateAvailable:
    case UpdaterResultNewVersionAvailable:
        break;
    default:
        requestQuit();
        return;
    }

    if (!CheckFile::isPlainFileName(newVersionLink)) {
        Logger(2) << "void Kelvora::Updater::UpdateManager::onCheckForNewVersionFinished("
                     "Kelvora::VersionProbe::UpdaterResult, QString)"
                  << ": refused kit file name" << newVersionLink;
        if (!m_automatic)
            showMessageBox(QMessageBox::Warning, resultMessage(UpdaterResultNoKits, name, QString()));
        requestQuit();
        return;
    }

    QMessageBox::StandardButton answer = QMessageBox::NoButton;
    if (m_automatic && !m_iniFilePath.isEmpty()) {
        bool dontShowAgain = false;
        answer = showMessageBox(QMessageBox::Question, text, &dontShowAgain);
        Utilities::CustomApplicationIniSettings::setIniSettingsPath(m_iniFilePath);
        Utilities::CommonIniSettings::setShowUpdatesOnStartup(!dontShowAgain);
        Utilities::CustomApplicationIniSettings::writeSettings();
    } else {
        answer = showMessageBox(QMessageBox::Question, text);
    }
    if (answer != QMessageBox::Yes) {
        requestQuit();
        return;
    }

    const QString folder = existingDirectory(QApplication::activeWindow(), tr("Select a folder"));
    if (folder.isEmpty()) {
        requestQuit();
        return;
    }
    m_downloadUrl = url(Utilities::InitSettings::softwareUpdateLink(), name, newVersionLink);
    m_downloadFilePath = QDir::toNativeSeparators(QDir(folder).absoluteFilePath(newVersionLink));
    m_downloadProgress = 0;
    m_saveProgress = 0;
    m_pendingAction = PendingActionDownload;
    clearLastAction();
}

void UpdateManager::onUpdateDownloadFinished(UpdaterResult result, QString link,
        QString fullFileName)
{
    Q_UNUSED(link);
    const QString name = softwareName();
    switch (result) {
    case UpdaterResultDownloaded:
        if (m_progressDialog)
            m_progressDialog->setLabelText(tr("Saving in progress..."));
        return;
    case UpdaterResultSaved:
        releaseProgressDialog();
        showMessageBox(QMessageBox::Information, resultMessage(result, name, fullFileName));
        break;
    case UpdaterResultNetworkUnavailable:
    case UpdaterResultDownloadError:
    case UpdaterResultSaveError:
        releaseProgressDialog();
        showMessageBox(QMessageBox::Critical, resultMessage(result, name, QString()));
        break;
    case UpdaterResultAborted:
        releaseProgressDialog();
        showMessageBox(QMessageBox::Information, downloadCanceledMessage());
        break;
    default:
        // Any other answer means that no kit was saved: the user is told so.
        releaseProgressDialog();
        showMessageBox(QMessageBox::Critical,
                resultMessage(UpdaterResultDownloadError, name, QString()));
        break;
    }
    requestQuit();
}

void UpdateManager::onCheckForUpdateCanceled()
{
    m_canceled = true;
    if (hasActionInProgress()) {
        if (m_worker)
            QMetaObject::invokeMethod(m_worker, &NetworkWorkerObject::abortCheckForNewVersion,
                    Qt::QueuedConnection);
    } else {
        requestQuit();
    }
}

void UpdateManager::onDownloadCanceled()
{
    m_canceled = true;
    if (hasActionInProgress()) {
        if (m_worker)
            QMetaObject::invokeMethod(m_worker, &NetworkWorkerObject::abortDownloadNewVersion,
                    Qt::QueuedConnection);
    } else {
        requestQuit();
    }
}

void UpdateManager::setProgress(qint64 bytes, qint64 total)
{
    setProgress(toProgress(bytes, total));
}

void UpdateManager::setProgress(int progress)
{
    if (!m_progressDialog)
        return;
    if (m_progressDialog->maximum() == 0) {
        m_progressDialog->setMaximum(100);
        m_progressDialog->setValue(0);
    }
    m_progressDialog->setValue(progress);
}

void UpdateManager::onDownloadProgress(qint64 bytes, qint64 total)
{
    if (total <= 0) {
        m_downloadProgress = 0;
        setProgress(0);
        return;
    }
    m_downloadProgress = toRealProgress(bytes, total);
    showCombinedProgress();
}

void UpdateManager::onSavingDownloadedUpdateProgress(qint64 bytes, qint64 total)
{
    if (total <= 0) {
        m_saveProgress = 0;
        setProgress(0);
        return;
    }
    m_saveProgress = toRealProgress(bytes, total);
    showCombinedProgress();
}

void UpdateManager::showCombinedProgress()
{
    setProgress(toIntegerProgress(
            DOWNLOAD_WEIGHT * m_downloadProgress + (1.0 - DOWNLOAD_WEIGHT) * m_saveProgress));
}

void UpdateManager::onNetworkWorkerObjectDestroyed()
{
    m_worker = nullptr;
    if (m_pendingAction == PendingActionDownload) {
        m_pendingAction = PendingActionNone;
        startDownload();
    } else if (m_pendingAction == PendingActionQuit) {
        quit();
    }
}

void UpdateManager::startDownload()
{
    m_canceled = false;
    showProgressDialog(tr("Downloading..."), &UpdateManager::onDownloadCanceled);
    NetworkWorkerObject *worker = new NetworkWorkerObject();
    worker->downloadNewVersion(m_downloadUrl, m_downloadFilePath);
    if (!performRequestedAction(worker)) {
        delete worker;
        Logger(2) << "void Kelvora::Updater::UpdateManager::onNetworkWorkerObjectDestroyed()"
                  << ": the download could not start";
        releaseProgressDialog();
        showMessageBox(QMessageBox::Critical,
                resultMessage(UpdaterResultDownloadError, softwareName(), QString()));
        requestQuit();
    }
}

void UpdateManager::showProgressDialog(const QString &label, void (UpdateManager::*onCanceled)())
{
    releaseProgressDialog();
    QProgressDialog *dialog = new QProgressDialog(label, tr("Cancel"), 0, 0, nullptr, callerStacking());
    // Its percentage shows in a right-to-left language too.
    dialog->setBar(new ProgressBar(dialog));
    dialog->setRange(0, 0);
    dialog->setAutoClose(false);
    dialog->setAutoReset(false);
    connect(dialog, &QProgressDialog::canceled, this, onCanceled);
    // Escape cancels through the dialog's shortcut only while the dialog is the active
    // window. On a bare X session the keys go to the window under the pointer without
    // making it active; there Escape reaches the dialog's key handler, which rejects and
    // hides it without canceled(), and the program would live on with no window. Cancel
    // and the title bar's close hide the dialog before any reject(), so each way in
    // cancels once.
    connect(dialog, &QDialog::rejected, this, onCanceled);
    removeQuestionMarkFromTitleBar(dialog);
    m_progressDialog = dialog;
    dialog->show();
}

void UpdateManager::releaseProgressDialog()
{
    if (!m_progressDialog)
        return;
    QProgressDialog *dialog = m_progressDialog;
    m_progressDialog = nullptr;
    disconnect(dialog, nullptr, this, nullptr);
    // Its deletion waits until the box that follows is closed (a modal box runs an event
    // loop of its own). Meanwhile the dialog must not come back: a progress dialog that has
    // not shown itself through setValue() shows itself once its minimum duration has passed
    // since its first value, and it would stand on the screen behind the outcome until the
    // user closes it. reset() stops that timer.
    dialog->reset();
    dialog->hide();
    dialog->deleteLater();
}

void UpdateManager::requestQuit()
{
    if (!hasActionInProgress()) {
        quit();
        return;
    }
    if (m_pendingAction != PendingActionNone)
        return;
    m_pendingAction = PendingActionQuit;
    clearLastAction();
}

void UpdateManager::quit()
{
    clearAll();
    // Queued, so that the end also comes when the event loop has not started yet.
    QMetaObject::invokeMethod(
            QCoreApplication::instance(), []() { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}

void UpdateManager::clearLastAction()
{
    if (hasActionInProgress() && m_thread)
        m_thread->quit();
}

void UpdateManager::clearAll()
{
    releaseProgressDialog();
    clearLastAction();
}

// ---- URLs, progress and texts ------------------------------------------------------------

QString UpdateManager::url(const QString &base, const QString &dir, const QString &file)
{
    QString text = base;
    const QFileInfo info(base);
    if (!base.isEmpty() && info.exists())
        text = QUrl::fromLocalFile(info.absoluteFilePath()).toString();
    QUrl result(text);
    QString path = result.path();
    // A base link written with a trailing slash names the same folder: it must not give
    // "...//<name>/check.xml", which some servers do not resolve.
    if (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    result.setPath(path + QLatin1Char('/') + dir + QLatin1Char('/') + file);
    return result.toString();
}

QString UpdateManager::checkXmlUrl(const QString &base, const QString &dir)
{
    return url(base, dir, CHECK_XML_FILE_NAME);
}

int UpdateManager::toProgress(qint64 bytes, qint64 total)
{
    return toIntegerProgress(toRealProgress(bytes, total));
}

int UpdateManager::toIntegerProgress(double progress)
{
    return qRound(qBound(0.0, progress, 100.0));
}

double UpdateManager::toRealProgress(qint64 bytes, qint64 total)
{
    if (total <= 0)
        return 0.0;
    return double(bytes) / double(total) * 100.0;
}

QString UpdateManager::resultMessage(UpdaterResult result, const QString &softwareName,
        const QString &fileName)
{
    switch (result) {
    case UpdaterResultNewUpdateAvailable:
        return tr("A new update of the software is available for download. Do you want to "
                  "download it?");
    case UpdaterResultNewVersionAvailable:
        return tr("A new version of the software is available for download. This version has "
                  "new functions available with last version of firmware of devices installed "
                  "in the systems.%1Do you want to download it?")
                .arg(QChar(0x2028));
    case UpdaterResultDownloaded:
    case UpdaterResultSaved: {
        // The file name ends in a name chosen by the repository: it is escaped, and the
        // link is a well-formed file URL.
        // A path is left-to-right data: in a right-to-left language it is isolated left to
        // right, or "/tmp/kits/k.deb" would read "tmp/kits/k.deb/".
        const QString shownName
                = Utilities::Localization::PathDirection::isolated(fileName.toHtmlEscaped());
        const QString link = QStringLiteral("<a href=\"%1\">%2</a>")
                                     .arg(QUrl::fromLocalFile(QDir::fromNativeSeparators(fileName))
                                                     .toString(QUrl::FullyEncoded)
                                                     .toHtmlEscaped(),
                                             shownName);
        return tr("The download of the new update of the software has been completed.%1Your new "
                  "installation kit is in:%1%2")
                .arg(QStringLiteral("<br />"), link);
    }
    case UpdaterResultUpToDate:
        return tr("The software %1 is up to date. No updates available.").arg(softwareName);
    case UpdaterResultNoKits:
        return tr("There are no installation kits of the %1 software on the remote server for "
                  "automatic update.")
                .arg(softwareName);
    case UpdaterResultNetworkUnavailable:
        return tr("The network is not available. Please check your internet connection");
    case UpdaterResultServerUnreachable:
        return tr("Unable to contact the remote server for automatic update.");
    case UpdaterResultDownloadError:
        return tr("Error downloading file from the remote server for automatic update.");
    case UpdaterResultSaveError:
        return tr("Error saving update file.");
    default:
        return QString();
    }
}

QString UpdateManager::identityUnknownMessage()
{
    return tr("The identity of the installed software cannot be read, so its updates cannot be "
              "looked for. Please reinstall the software.");
}

QString UpdateManager::downloadCanceledMessage()
{
    return tr("The download has been cancelled. No file has been saved.");
}

// ---- dialogs ------------------------------------------------------------------------------

QMessageBox::StandardButton UpdateManager::showMessageBox(QMessageBox::Icon icon,
        const QString &text, bool *checkBoxAnswer)
{
    QWidget *parent = QApplication::activeWindow();
    const QPixmap picture = UpdateManager::icon(icon);
    const Qt::WindowFlags flags = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | callerStacking();
    QMessageBox::StandardButton answer = QMessageBox::NoButton;

    if (icon == QMessageBox::Question && checkBoxAnswer) {
        QuestionDialog *dialog = new QuestionDialog(QCoreApplication::applicationName(), text,
                tr("Don't show this message again"), false, picture, parent, flags);
        removeQuestionMarkFromTitleBar(dialog);
        const int code = dialog->exec();
        if (code == QMessageBox::Yes)
            answer = QMessageBox::Yes;
        else if (code == QMessageBox::No)
            answer = QMessageBox::No;
        *checkBoxAnswer = dialog->isCheckBoxChecked();
        if (!parent)
            dialog->deleteLater();
        return answer;
    }

    QMessageBox *box = new QMessageBox(QMessageBox::NoIcon, QCoreApplication::applicationName(),
            text, QMessageBox::NoButton, parent, flags);
    box->setIconPixmap(picture);
    QPushButton *yes = nullptr;
    QPushButton *no = nullptr;
    QPushButton *ok = nullptr;
    if (icon == QMessageBox::Question) {
        yes = box->addButton(tr("Yes"), QMessageBox::YesRole);
        no = box->addButton(tr("No"), QMessageBox::NoRole);
        box->setDefaultButton(yes);
        box->setEscapeButton(no);
    } else {
        ok = box->addButton(tr("OK"), QMessageBox::AcceptRole);
        box->setDefaultButton(ok);
        box->setEscapeButton(ok);
    }
    removeQuestionMarkFromTitleBar(box);
    box->exec();
    // The clicked button, not exec()'s code: a plain reject() also gives 0.
    const QAbstractButton *clicked = box->clickedButton();
    if (clicked && clicked == yes)
        answer = QMessageBox::Yes;
    else if (clicked && clicked == no)
        answer = QMessageBox::No;
    else if (clicked && clicked == ok)
        answer = QMessageBox::Ok;
    if (!parent)
        box->deleteLater();
    return answer;
}

QPixmap UpdateManager::icon(QMessageBox::Icon icon)
{
    const QString path = iconPath(icon);
    if (path.isEmpty())
        return QPixmap();
    const QPixmap picture(path);
    // The size of Qt's own message-box icons (what QMessageBox::standardIcon() gives).
    const int extent = QApplication::style()->pixelMetric(QStyle::PM_MessageBoxIconSize);
    const QSize size(extent, extent);
    if (picture.isNull() || size.isEmpty())
        return picture;
    return picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QString UpdateManager::iconPath(QMessageBox::Icon icon)
{
    switch (icon) {
    case QMessageBox::Information:
    case QMessageBox::Question:
        return QStringLiteral(":/Images/information2.png");
    case QMessageBox::Warning:
        return QStringLiteral(":/Images/sign_warning.png");
    case QMessageBox::Critical:
        return QStringLiteral(":/Images/error.png");
    default:
        return QString();
    }
}

void UpdateManager::removeQuestionMarkFromTitleBar(QWidget *widget)
{
    if (widget)
        widget->setWindowFlags(widget->windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

QString UpdateManager::existingDirectory(QWidget *parent, const QString &caption)
{
    const QString DOWNLOADS_DIR_NAME = QStringLiteral("Downloads");

    UpdaterIniSettings *settings = UpdaterIniSettings::instance();
    settings->readSettings();
    QString start;
    const Utilities::Value<QString> last = settings->lastOpenedDirPath();
    if (last.isSet() && !last.value().isEmpty() && QFileInfo(last.value()).isDir())
        start = QFileInfo(last.value()).canonicalFilePath();
    if (start.isEmpty()) {
        start = QFileInfo(QStandardPaths::writableLocation(QStandardPaths::HomeLocation))
                        .canonicalFilePath();
        const QFileInfo downloads(start + QLatin1Char('/') + DOWNLOADS_DIR_NAME);
        if (downloads.isDir())
            start = downloads.canonicalFilePath();
    }

    QFileDialog *dialog = new QFileDialog(parent, caption, start, QString());
    dialog->setWindowFlags(dialog->windowFlags() | callerStacking());
    dialog->setOption(QFileDialog::DontUseNativeDialog, true);
    dialog->setViewMode(QFileDialog::Detail);
    dialog->setFileMode(QFileDialog::Directory);
    dialog->setOption(QFileDialog::ShowDirsOnly, true);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setOption(QFileDialog::ReadOnly, true);
    // A path is left-to-right data in a right-to-left language too: the folder shown and
    // the name typed read "/tmp/kits", not "tmp/kits/".
    Utilities::Localization::PathDirection::showPathsLeftToRight(dialog);
    QList<QUrl> sidebar = dialog->sidebarUrls();
    for (QStandardPaths::StandardLocation location :
            {QStandardPaths::DesktopLocation, QStandardPaths::HomeLocation,
                    QStandardPaths::DocumentsLocation, QStandardPaths::MusicLocation,
                    QStandardPaths::MoviesLocation, QStandardPaths::PicturesLocation}) {
        const QUrl entry = QUrl::fromLocalFile(QStandardPaths::writableLocation(location));
        if (!sidebar.contains(entry))
            sidebar.append(entry);
    }
    dialog->setSidebarUrls(sidebar);

    QString result;
    QString remember;
    if (dialog->exec() == QDialog::Accepted) {
        result = dialog->selectedFiles().value(0);
        remember = result;
    } else {
        remember = QFileInfo(dialog->directory().absolutePath()).canonicalFilePath();
    }
    if (!parent)
        delete dialog;

    const QFileInfo remembered(remember);
    if (!remember.isEmpty() && remembered.isDir() && remembered.canonicalFilePath() != start) {
        settings->setLastOpenedDirPath(QDir::toNativeSeparators(remembered.canonicalFilePath()));
        settings->writeSettings();
    }
    return result;
}

} // namespace Updater
} // namespace Kelvora
