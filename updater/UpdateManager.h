#pragma once

#include "versionprobe/VersionProbeTypes.h"

#include <QMessageBox>
#include <QObject>
#include <QPixmap>
#include <QString>
#include <QStringList>

class QProgressDialog;
class QThread;
class QWidget;

namespace Kelvora {
namespace Updater {

class NetworkWorkerObject;

/*
 * Runs the updater's whole course: checks the repository for a newer kit, asks the user,
 * lets the user choose a folder, downloads the kit into it with progress, reports the
 * outcome and ends the program. The network work runs on one worker thread, reused for
 * the download; everything comes back queued.
 */
class UpdateManager : public QObject
{
    Q_OBJECT

public:
    static const QString CHECK_XML_FILE_NAME; // "check.xml"

    explicit UpdateManager(QObject *parent = nullptr);
    ~UpdateManager() override;

    void check(bool automatic, const QString &iniFilePath);

    // Starts the worker on the worker thread; false (nothing done) while another action
    // is in progress.
    bool performRequestedAction(NetworkWorkerObject *worker);
    bool hasActionInProgress() const;

    // Ending: requestQuit() ends the program once the request in progress is gone (at once
    // when there is none); quit() ends it now; clearLastAction() stops the worker thread;
    // clearAll() also releases the progress dialog.
    void requestQuit();
    void quit();
    void clearLastAction();
    void clearAll();

    static QString url(const QString &base, const QString &dir, const QString &file);
    static QString checkXmlUrl(const QString &base, const QString &dir);

    static int toProgress(qint64 bytes, qint64 total);
    static int toIntegerProgress(double progress);
    static double toRealProgress(qint64 bytes, qint64 total);

    static QString resultMessage(VersionProbe::UpdaterResult result, const QString &softwareName,
            const QString &fileName);
    // Shown instead of asking the repository when the installed software's identity is
    // unknown.
    static QString identityUnknownMessage();
    // Shown when the user cancelled a download.
    static QString downloadCanceledMessage();

    // Dialogs.
    static QMessageBox::StandardButton showMessageBox(QMessageBox::Icon icon, const QString &text,
            bool *checkBoxAnswer = nullptr);
    static QPixmap icon(QMessageBox::Icon icon);
    static QString iconPath(QMessageBox::Icon icon);
    static void removeQuestionMarkFromTitleBar(QWidget *widget);
    static QString existingDirectory(QWidget *parent, const QString &caption);

public Q_SLOTS:
    void onAppStartRequested(QStringList arguments);

private Q_SLOTS:
    void onCheckForNewVersionFinished(Kelvora::VersionProbe::UpdaterResult result,
            QString newVersionLink);
    void onUpdateDownloadFinished(Kelvora::VersionProbe::UpdaterResult result, QString link,
            QString fullFileName);
    void onCheckForUpdateCanceled();
    void onDownloadCanceled();
    void setProgress(qint64 bytes, qint64 total);
    void setProgress(int progress);
    void onDownloadProgress(qint64 bytes, qint64 total);
    void onSavingDownloadedUpdateProgress(qint64 bytes, qint64 total);
    void onNetworkWorkerObjectDestroyed();

private:
    enum PendingAction {
        PendingActionNone = 0,
        PendingActionDownload = 1,
        PendingActionQuit = 2
    };

    void showProgressDialog(const QString &label, void (UpdateManager::*onCanceled)());
    void releaseProgressDialog();
    void showCombinedProgress();
    void startDownload();

    NetworkWorkerObject *m_worker;
    QThread *m_thread;
    QProgressDialog *m_progressDialog;
    bool m_automatic;
    QString m_iniFilePath;
    QString m_downloadUrl;
    QString m_downloadFilePath;
    double m_downloadProgress;
    double m_saveProgress;
    int m_pendingAction;
    bool m_canceled; // the user cancelled the request in progress
};

} // namespace Updater
} // namespace Kelvora
