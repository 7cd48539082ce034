#pragma once

#include "utilities/Localization/LocaleData.h"
#include "utilities/ToolExecuteInfo.h"

#include <QMainWindow>
#include <QMessageBox>
#include <QStringList>
#include <QUuid>

class QActionGroup;
class QLabel;
class QMenu;

namespace Kelvora {
namespace Devices {
class Configuration;
}
namespace Gadgets {
class SplashScreen;
class ToolBar;
}
namespace Configurator {

class AdminConfigurator;

/*
 * The configurator's only top-level window: the central editor, the File, Tools and
 * Info menus, the main tool bar with the language button, the status label naming the
 * open project and the about screen. It owns the language handling of the program.
 */
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    static const QString STATUS_LABEL_INDENT;
    static const QString STATUS_NEW_PROJECT;
    static const QString STATUS_DEFAULT_PROJECT;

    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    Devices::Configuration *config() const;
    bool hasOpenedConfig() const;
    static const QList<Utilities::Localization::LocaleData> &locales();

    AdminConfigurator *configurator() const { return m_configurator; }
    QString currentFile() const { return m_currentFile; }
    QString statusText() const { return m_statusText; }
    QLabel *statusLabel() const { return m_statusLabel; }
    QActionGroup *languageActionGroup() const { return m_languageActionGroup; }
    Gadgets::SplashScreen *aboutScreen() const { return m_aboutScreen; }

    // Reads a project file and makes it the open project; on failure shows the error and
    // keeps the open project, its file and the status label.
    bool openConfig(const QString &fileName);
    // The save-changes question: QMessageBox::Save, Discard or Cancel.
    QMessageBox::StandardButton warningCurrentConfigChanged();
    // Writes the project to fileName (Save As when there is no current file); true when
    // written.
    bool saveConfig(const QString &fileName);
    // Start folder of the file dialogs.
    QString lastOpenedConfigFolderPath() const;
    // The privileged steps of activation (create the folder, copy, rename into place),
    // made on first use from the paths of that moment.
    static QList<Utilities::ToolExecuteInfo> &projectActivationTools();

    void updateTranslators(const QString &locale);
    void updateStatusLabel(const QString &status);

    // Where the window first appears on a screen of the given available area: centred,
    // at least 950 by 600 and, on larger screens, about three quarters of it.
    static QRect initialGeometry(const QRect &available);

    // Start requests of later starts that wait until no question or dialog is open.
    int pendingStartRequests() const { return m_pendingStartRequests.size(); }
    void writeSettings();
    void retranslateUi();

Q_SIGNALS:
    void shown();

public Q_SLOTS:
    void openConfigAskSaveCurrentChanges(QString fileName);
    void onAppStartRequest(QStringList arguments);

private Q_SLOTS:
    void openAction();
    bool saveAction();
    void about();
    bool saveAs();
    void import();
    void newFile();
    void openBrandSite();
    void checkForUpdate();
    void loadConfiguration();
    void activateConfiguration();
    void switchLanguage(QAction *action);
    void switchLayoutDirection(QString locale);
    void contextChanged();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void createActions();
    void createToolBars();
    void createLanguageMenu();
    void createMenus();
    // Tidies and writes the project atomically; error box on failure.
    bool writeConfig(const QString &fileName);
    // False when the user cancelled or the save did not go through.
    bool askSaveCurrentChanges();
    void restoreIdentity(const QUuid &id, int version, bool hadChanges);
    // Activation's copy and its final message.
    bool copyToDefaultConfig(bool withReadableNote, bool withUnsavedNote);
    QString unsavedChangesActivatedNote();
    bool activateConfig();
    // The version of the active configuration when it is the project of this id, else -1.
    static int activeVersionOf(const QUuid &id);
    QString activeConfigurationReadableNote();
    // A second start: its arguments and the folder its relative paths mean.
    struct StartRequest
    {
        QStringList arguments;
        QString folder;
    };
    // Shows and raises the window and, above it, the dialogs open on it.
    void bringToFront();
    void handleStartRequests();
    void handleStartRequest(const StartRequest &request);
    void updateWindowTitle();
    void updateActivateToolTip();
    QList<StartRequest> m_pendingStartRequests;
    bool m_handlingStartRequest = false;
    bool m_startRequestsWaiting = false;

    AdminConfigurator *m_configurator;
    QMenu *m_fileMenu;
    QMenu *m_toolsMenu;
    QMenu *m_infoMenu;
    QMenu *m_languageMenu;
    Gadgets::ToolBar *m_mainToolBar;
    QLabel *m_statusLabel;
    QActionGroup *m_languageActionGroup;
    QString m_currentFile;
    Gadgets::SplashScreen *m_aboutScreen;
    QString m_statusText;

    static QList<Utilities::Localization::LocaleData> s_locales;
};

} // namespace Configurator
} // namespace Kelvora
