#pragma once

#include "utilities/Localization/LocaleData.h"

#include <QMainWindow>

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

    // The answers of the save-changes question.
    enum SaveAnswer { AnswerSave, AnswerDiscard, AnswerCancel };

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
    // keeps the open project.
    bool openConfig(const QString &fileName);
    // Asks whether to save the changes of the open project; Save that does not save
    // counts as Cancel.
    SaveAnswer warningCurrentConfigChanged();

    void updateTranslators(const QString &locale);
    void updateStatusLabel(const QString &status);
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
    bool writeConfig(const QString &fileName);
    // False when the user cancelled (or a save did not go through).
    bool askSaveCurrentChanges();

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
