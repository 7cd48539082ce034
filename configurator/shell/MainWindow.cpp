/*
 * Runs the main window of the configurator: it builds actions, tool bar and menus around the
 * central AdminConfigurator, and carries out the commands on project files, language and
 * activation. The open project belongs to the central widget and is reached through config(),
 * while m_currentFile names its file and m_statusText what the status label shows. Commands that
 * replace the project first pass askSaveCurrentChanges, then change the project, the file name and
 * the label together, and end in contextChanged. Saving and activation both write through
 * writeConfig and put the project's id and version back when they fail. Start requests from later
 * program starts are queued until no dialog is open.
 */
#include "configurator/shell/MainWindow.h"

#include "configurator/common/DisplayPath.h"
#include "configurator/common/Prompter.h"
#include "configurator/shell/ActionManager.h"
#include "configurator/shell/AdminConfigurator.h"
#include "configurator/shell/CommandLine.h"
#include "configurator/shell/LanguageButtonStyle_p.h"
#include "configurator/shell/ProjectActivator.h"
#include "devices/Configuration.h"
#include "devices/Serialization/SafeFileWriter.h"
#include "devices/Serialization/XmlSerializer.h"
#include "devices/Validation/ConfigurationValidator.h"
#include "devices/Validation/ValidationItem.h"
#include "gadgets/SplashScreen.h"
#include "gadgets/ToolBar.h"
#include "log/Logger.h"
#include "utilities/GeneralUtilities.h"
#include "utilities/InitSettings.h"
#include "utilities/KeyboardHandBack.h"
#include "utilities/Localization/LanguageSettings.h"
#include "utilities/Localization/TranslatorsManager.h"
#include "utilities/PathProvider.h"
#include "utilities/SingleInstanceApplication.h"
#include "utilities/WidgetUtilities.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

using Kelvora::Log::Logger;
using Kelvora::Utilities::InitSettings;
using Kelvora::Utilities::PathProvider;
using Kelvora::Utilities::Localization::LanguageSettings;
using Kelvora::Utilities::Localization::LocaleData;
using Kelvora::Utilities::Localization::TranslatorsManager;

namespace Kelvora {
namespace Configurator {

// The two STATUS_ project values are keys, not texts to show. updateStatusLabel stores them as
// they are and translates them at display, so the label can be rebuilt after a language switch.
const QString MainWindow::STATUS_LABEL_INDENT = QStringLiteral("   ");
const QString MainWindow::STATUS_NEW_PROJECT = QStringLiteral("NEW_PROJECT");
const QString MainWindow::STATUS_DEFAULT_PROJECT = QStringLiteral("DEFAULT_PROJECT");

// Shared by all windows and read by createLanguageMenu, so it must be filled before the tool bar
// is made.
QList<LocaleData> MainWindow::s_locales;

// The order matters. Actions come first because the tool bar and menus fetch them by key, and the
// tool bar makes the language menu that createMenus inserts again. The central widget and the
// status label must exist before updateTranslators, because retranslateUi uses both without a null
// check.
MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent), m_configurator(nullptr), m_fileMenu(nullptr), m_toolsMenu(nullptr),
      m_infoMenu(nullptr), m_languageMenu(nullptr), m_mainToolBar(nullptr), m_statusLabel(nullptr),
      m_languageActionGroup(nullptr), m_aboutScreen(nullptr)
{
    m_aboutScreen = new Gadgets::SplashScreen(this);
    (void)tr("LanguageName");
    // The language list is the program's: filled by the first window only.
    if (s_locales.isEmpty())
        s_locales.append(LanguageSettings::locales(QString::fromLatin1(metaObject()->className()),
                                                   QString(), QString()));
    // Being application modal, the about screen also counts as an open dialog for
    // handleStartRequests, which holds requests back while it is shown.
    m_aboutScreen->setWindowModality(Qt::ApplicationModal);
    Utilities::KeyboardHandBack::whileShown(m_aboutScreen);

    createActions();
    createToolBars();
    createMenus();

    setContextMenuPolicy(Qt::NoContextMenu);

    m_configurator = new AdminConfigurator(this);
    m_configurator->setObjectName(QStringLiteral("configurator"));
    m_currentFile.clear();
    setCentralWidget(m_configurator);
    // The signal may arrive before the status label exists, which is why contextChanged tests that
    // pointer.
    connect(m_configurator, SIGNAL(contextChanged()), this, SLOT(contextChanged()));

    // Each colour setting is pasted between the brackets of rgba( ), so it must hold a list of
    // components and not a colour name. The #languageButton rules apply by object name and depend
    // on the name given in createToolBars.
    setStyleSheet(QStringLiteral(" QMainWindow, QSplitter::handle { background: rgba( ") +
                  InitSettings::backgroundColor() +
                  QStringLiteral(" ); } QToolBar { background:qlineargradient(x1: 0.5, y1: 0, x2: 0.5, y2: 1, stop: 0 rgba( ") +
                  InitSettings::lightGradientColor() + QStringLiteral(" ), stop: 1 rgba( ") +
                  InitSettings::darkGradientColor() + QStringLiteral(" )); border: 1px solid rgba( ") +
                  InitSettings::borderColor() +
                  QStringLiteral("); }  #languageButton { background: transparent; }  #languageButton:hover, #languageButton:pressed { background: none; }  QMenuBar { background: rgba( ") +
                  InitSettings::backgroundColor() +
                  QStringLiteral(" ); color: black; }  QMenuBar::item { background: transparent;  }  QMenuBar::item:selected, QMenuBar::item:pressed { background: rgba( ") +
                  InitSettings::menuItemSelectedColor() + QStringLiteral(" ); border: 1px solid rgba( ") +
                  InitSettings::borderColor() + QStringLiteral(" ); border-radius: 3px; } "));

    m_statusLabel = new QLabel(nullptr);
    m_statusLabel->setObjectName(QStringLiteral("statusLabel"));
    // It names the project: shown as the text it is, never as markup.
    m_statusLabel->setTextFormat(Qt::PlainText);
    // The label is made without a parent; adding it to the status bar gives it one, and with that
    // an owner. The stretch of 1 lets it take the free width.
    statusBar()->addPermanentWidget(m_statusLabel, 1);

    // This gives the window its first texts too: menus and actions were created without them, and
    // retranslateUi fills them in here just as it does after a later language switch.
    updateTranslators(InitSettings::locale());
    contextChanged();
    Logger(Logger::SeverityInfo) << "Main Window was initialized";
}

MainWindow::~MainWindow() = default;

// Gives null both when no project is open and while the central widget has not been created yet,
// so callers need a single check, mostly through hasOpenedConfig.
Devices::Configuration *MainWindow::config() const
{
    return m_configurator ? m_configurator->configuration() : nullptr;
}

bool MainWindow::hasOpenedConfig() const
{
    return config() != nullptr;
}

const QList<LocaleData> &MainWindow::locales()
{
    return s_locales;
}

// Creates the window's actions from a table and connects each to its slot. Texts are left to
// retranslateUi, so an action added here needs an entry there as well.
void MainWindow::createActions()
{
    // One row of the table: the key under which ActionManager hands the action out again, its
    // icon, its standard shortcut and the slot in the string form that SLOT() makes. That form
    // lets the slot be plain data in the table.
    struct Entry
    {
        QString key;
        QString icon;
        QKeySequence::StandardKey shortcut;
        const char *slot;
    };
    const QList<Entry> entries = {
        {ActionManager::CONFIG_NEW_ACTION, QStringLiteral(":/Images/new_document.png"), QKeySequence::New, SLOT(newFile())},
        {ActionManager::CONFIG_OPEN_ACTION, QStringLiteral(":/Images/file_open.png"), QKeySequence::Open, SLOT(openAction())},
        {ActionManager::CONFIG_SAVE_ACTION, QStringLiteral(":/Images/save.png"), QKeySequence::Save, SLOT(saveAction())},
        {ActionManager::CONFIG_SAVE_AS_ACTION, QStringLiteral(":/Images/saveAs.png"), QKeySequence::SaveAs, SLOT(saveAs())},
        {ActionManager::IMPORT_DATA_ACTION, QStringLiteral(":/Images/import.png"), QKeySequence::UnknownKey, SLOT(import())},
        {ActionManager::EXIT_ACTION, QStringLiteral(":/Images/exit.png"), QKeySequence::Quit, SLOT(close())},
        {ActionManager::CONFIG_LOAD_ACTION, QStringLiteral(":/Images/load.png"), QKeySequence::UnknownKey, SLOT(loadConfiguration())},
        {ActionManager::CONFIG_ACTIVATE_ACTION, QStringLiteral(":/Images/activate.png"), QKeySequence::UnknownKey, SLOT(activateConfiguration())},
        {ActionManager::ABOUT_ACTION, QStringLiteral(":/Images/information.png"), QKeySequence::UnknownKey, SLOT(about())},
        {ActionManager::BRAND_SITE_ACTION, InitSettings::brandImageFileName(), QKeySequence::UnknownKey, SLOT(openBrandSite())},
        {ActionManager::CHECK_FOR_UPDATE_ACTION, QStringLiteral(":/Images/checkForUpdate.png"), QKeySequence::UnknownKey, SLOT(checkForUpdate())},
    };
    for (const Entry &entry : entries) {
        QAction *action = ActionManager::createAction(entry.key, QIcon(entry.icon));
        // UnknownKey marks a command without a shortcut. For the others Qt picks the key sequence
        // usual on the platform.
        if (entry.shortcut != QKeySequence::UnknownKey)
            action->setShortcut(entry.shortcut);
        // The Exit entry is connected to close(), so leaving by menu runs through closeEvent and
        // its question about unsaved changes, as closing the window does.
        connect(action, SIGNAL(triggered()), this, entry.slot);
        // Shortcuts work whether or not the action sits in a menu or a tool bar.
        addAction(action);
    }
}

// Fills the main tool bar with the shared actions and the language button. The menus later show
// the same QAction objects, so enabling or renaming an action changes it in both places.
void MainWindow::createToolBars()
{
    const int margin = layout() ? layout()->contentsMargins().left() : 0;
    m_mainToolBar = new Gadgets::ToolBar(QPixmap(InitSettings::logoFileName()), margin, this);
    addToolBar(m_mainToolBar);
    m_mainToolBar->setObjectName(QStringLiteral("mainToolbar"));
    m_mainToolBar->setMovable(false);
    m_mainToolBar->addAction(ActionManager::getActionByKey(ActionManager::CONFIG_NEW_ACTION));
    m_mainToolBar->addAction(ActionManager::getActionByKey(ActionManager::CONFIG_OPEN_ACTION));
    m_mainToolBar->addAction(ActionManager::getActionByKey(ActionManager::CONFIG_SAVE_ACTION));
    m_mainToolBar->addSeparator();
    m_mainToolBar->addAction(ActionManager::getActionByKey(ActionManager::CONFIG_LOAD_ACTION));
    m_mainToolBar->addAction(ActionManager::getActionByKey(ActionManager::CONFIG_ACTIVATE_ACTION));
    m_mainToolBar->addSeparator();
    // Must run before the test below, since it sets m_languageMenu, or leaves it null when there
    // are no languages; the button and its separator are then left out.
    createLanguageMenu();
    if (m_languageMenu) {
        auto *button = new QToolButton(nullptr);
        // The button has a separate arrow part that opens the menu.
        button->setPopupMode(QToolButton::MenuButtonPopup);
        button->setMenu(m_languageMenu);
        button->setIcon(QIcon(QStringLiteral(":/Images/flags.png")));
        button->setAutoFillBackground(true);
        button->setObjectName(QStringLiteral("languageButton"));
        // Under the pointer and pressed it keeps its look and its arrow: no hover background.
        auto *style = new LanguageButtonStyle();
        // QWidget::setStyle does not take ownership of the style. Making the button its parent
        // deletes the style along with the button.
        style->setParent(button);
        button->setStyle(style);
        // The tool bar takes over the button, which was created without a parent.
        m_mainToolBar->addWidget(button);
        m_mainToolBar->addSeparator();
    }
    m_mainToolBar->addAction(ActionManager::getActionByKey(ActionManager::BRAND_SITE_ACTION));
    m_mainToolBar->setIconSize(QSize(32, 32));
}

// Builds one checkable action for each language, in an exclusive group so that one at most is
// checked. The group reports the choice to switchLanguage. With no languages known, menu and group
// stay null, and their users test for that.
void MainWindow::createLanguageMenu()
{
    if (s_locales.isEmpty()) {
        m_languageMenu = nullptr;
        m_languageActionGroup = nullptr;
        return;
    }
    m_languageMenu = new QMenu(this);
    m_languageMenu->setIcon(QIcon(QStringLiteral(":/Images/flags.png")));
    m_languageActionGroup = new QActionGroup(this);
    m_languageActionGroup->setExclusive(true);
    connect(m_languageActionGroup, SIGNAL(triggered(QAction*)), this, SLOT(switchLanguage(QAction*)));
    const QString current = InitSettings::locale();
    for (const LocaleData &locale : std::as_const(s_locales)) {
        auto *action = new QAction(this);
        action->setCheckable(true);
        action->setText(locale.displayName());
        // The text shown is the language's display name; the locale code travels as data and is
        // what switchLanguage and writeSettings read back.
        action->setData(locale.locale());
        // If the stored locale matches none of the list, no entry is checked, and writeSettings
        // then leaves the stored value alone.
        action->setChecked(locale.locale() == current);
        m_languageMenu->addAction(action);
        m_languageActionGroup->addAction(action);
    }
}

// Builds the File, Tools and Info menus from the actions already registered. Their titles stay
// empty until retranslateUi sets them.
void MainWindow::createMenus()
{
    m_fileMenu = new QMenu(menuBar());
    menuBar()->addMenu(m_fileMenu);
    m_fileMenu->addAction(ActionManager::getActionByKey(ActionManager::CONFIG_NEW_ACTION));
    m_fileMenu->addAction(ActionManager::getActionByKey(ActionManager::CONFIG_OPEN_ACTION));
    m_fileMenu->addSeparator();
    m_fileMenu->addAction(ActionManager::getActionByKey(ActionManager::CONFIG_SAVE_ACTION));
    m_fileMenu->addAction(ActionManager::getActionByKey(ActionManager::CONFIG_SAVE_AS_ACTION));
    m_fileMenu->addSeparator();
    m_fileMenu->addAction(ActionManager::getActionByKey(ActionManager::EXIT_ACTION));

    m_toolsMenu = menuBar()->addMenu(QString());
    m_toolsMenu->setObjectName(QStringLiteral("toolsMenu"));
    // The same menu object also hangs on the tool bar button, so the check mark is right in both
    // places without further work.
    if (m_languageMenu)
        m_toolsMenu->addMenu(m_languageMenu);
    m_toolsMenu->addAction(ActionManager::getActionByKey(ActionManager::CONFIG_LOAD_ACTION));
    m_toolsMenu->addAction(ActionManager::getActionByKey(ActionManager::CONFIG_ACTIVATE_ACTION));

    m_infoMenu = menuBar()->addMenu(QString());
    m_infoMenu->addAction(ActionManager::getActionByKey(ActionManager::ABOUT_ACTION));
    m_infoMenu->addAction(ActionManager::getActionByKey(ActionManager::BRAND_SITE_ACTION));
    m_infoMenu->addAction(ActionManager::getActionByKey(ActionManager::CHECK_FOR_UPDATE_ACTION));
}

// Sets again each text that depends on the language. It runs after the translators were exchanged,
// at start and after each switch, and needs the menus, tool bar, central widget and status label
// to exist.
void MainWindow::retranslateUi()
{
    m_fileMenu->setTitle(tr("&File"));
    m_toolsMenu->setTitle(tr("&Tools"));
    m_infoMenu->setTitle(tr("&Info"));
    if (m_languageMenu)
        m_languageMenu->setTitle(tr("Language"));
    m_configurator->retranslateUi();
    const QList<QPair<QString, QPair<QString, QString>>> texts = {
        {ActionManager::CONFIG_NEW_ACTION, {tr("&New"), tr("Create a new file")}},
        {ActionManager::CONFIG_OPEN_ACTION, {tr("&Open..."), tr("Open an existing file")}},
        {ActionManager::CONFIG_SAVE_ACTION, {tr("&Save"), tr("Save the document to disk")}},
        {ActionManager::CONFIG_SAVE_AS_ACTION, {tr("Save &As..."), tr("Save the document with a new name")}},
        {ActionManager::IMPORT_DATA_ACTION, {tr("&Import data..."), tr("Import from .kxz file")}},
        {ActionManager::EXIT_ACTION, {tr("E&xit"), tr("Exit the application")}},
        {ActionManager::CONFIG_LOAD_ACTION, {tr("Load configuration"), tr("Load existing configuration")}},
        {ActionManager::CONFIG_ACTIVATE_ACTION, {tr("Activate"), tr("Activate current configuration")}},
        {ActionManager::ABOUT_ACTION, {tr("About"), tr("About")}},
        {ActionManager::BRAND_SITE_ACTION, {tr("Brand site"), tr("Open brand site")}},
        {ActionManager::CHECK_FOR_UPDATE_ACTION, {tr("Check for update..."), tr("Check for update")}},
    };
    for (const auto &text : texts) {
        // A key without an action is skipped, so the loop does not rely on all entries being
        // registered.
        if (QAction *action = ActionManager::getActionByKey(text.first)) {
            action->setText(text.second.first);
            action->setStatusTip(text.second.second);
        }
    }
    // This tool tip is set apart from the table because it contains a path, whose display depends
    // on the layout direction; switchLayoutDirection has to rebuild it as well.
    updateActivateToolTip();
    m_mainToolBar->setAccessibleName(tr("Main tool bar"));
    // The button is looked up by object name since no member keeps it. It is missing when there
    // are no languages.
    if (auto *button = m_mainToolBar->findChild<QToolButton *>(QStringLiteral("languageButton"))) {
        button->setAccessibleName(tr("Language"));
        button->setToolTip(tr("Language"));
    }
    m_statusLabel->setAccessibleName(tr("Open project"));
    // Passing the stored key back in translates the label and the window title anew without
    // changing which project they name.
    updateStatusLabel(m_statusText);
}

void MainWindow::updateActivateToolTip()
{
    if (QAction *activate = ActionManager::getActionByKey(ActionManager::CONFIG_ACTIVATE_ACTION))
        activate->setToolTip(Utilities::WidgetUtilities::plainToolTip(
                tr("Activate: make this project the active configuration, which Sentrel loads at its start (%1)")
                        .arg(DisplayPath::forDisplay(PathProvider::configPrjFullName(), layoutDirection()))));
}

// Exchanges the translators first, so that the tr() calls in retranslateUi find the new language,
// and then turns the layout if the locale needs it.
void MainWindow::updateTranslators(const QString &locale)
{
    TranslatorsManager::instance()->updateTranslators(locale);
    Logger(Logger::SeverityInfo) << "MainWindow: translations loaded";
    retranslateUi();
    switchLayoutDirection(locale);
}

// Changes the language of the running window. The choice goes into the settings later, when
// writeSettings reads the checked action at closing.
void MainWindow::switchLanguage(QAction *action)
{
    Logger(Logger::SeverityInfo) << "Language switch requested";
    updateTranslators(action->data().toString());
    Logger(Logger::SeverityInfo) << "Language switch successful";
}

// Mirrors the window for Arabic and turns it back for other locales. The direction is touched only
// when it does not fit: from English to French nothing is set, from English to Arabic it becomes
// right to left.
void MainWindow::switchLayoutDirection(QString locale)
{
    if (layoutDirection() == Qt::RightToLeft && locale != LanguageSettings::ARABIC_LOCALE)
        setLayoutDirection(Qt::LeftToRight);
    else if (layoutDirection() == Qt::LeftToRight && locale == LanguageSettings::ARABIC_LOCALE)
        setLayoutDirection(Qt::RightToLeft);
    // The help pane's text runs the way the window now does (the editor set it from the
    // direction before the switch), and so do the paths that texts show.
    if (m_configurator)
        Utilities::WidgetUtilities::changeTextEditTextDirection(m_configurator->helpEdit(),
                                                                layoutDirection());
    // retranslateUi has already built these texts, but with the direction from before the switch,
    // so those showing a path are built a second time.
    if (m_statusLabel) {
        updateStatusLabel(m_statusText);
        updateActivateToolTip();
    }
}

// Takes either a file name or one of the two status keys, and keeps it untranslated in
// m_statusText for later rebuilding. An empty status stands for no open project and leaves the
// name empty.
void MainWindow::updateStatusLabel(const QString &status)
{
    m_statusText = status;
    QString name = DisplayPath::forDisplay(status, layoutDirection());
    if (status == STATUS_NEW_PROJECT)
        name = tr("New project");
    else if (status == STATUS_DEFAULT_PROJECT)
        name = tr("Default project");
    m_statusLabel->setText(STATUS_LABEL_INDENT + tr("Project: %1").arg(name));
    // The title reads m_statusText and m_currentFile, so callers set m_currentFile before they
    // come here.
    updateWindowTitle();
}

void MainWindow::updateWindowTitle()
{
    // "name[*] - SentrelAdmin": the open project and, by Qt's [*] mark, whether it has
    // changes that are not saved.
    QString name;
    // The file name wins. Without a file the status key tells the loaded active configuration from
    // a new project, and with no project open the name stays empty and the title shows the
    // application alone.
    if (hasOpenedConfig()) {
        if (!m_currentFile.isEmpty())
            name = DisplayPath::forDisplay(QFileInfo(m_currentFile).fileName(), layoutDirection());
        else if (m_statusText == STATUS_DEFAULT_PROJECT)
            name = tr("Default project");
        else
            name = tr("New project");
    }
    const QString application = QApplication::applicationName().isEmpty()
            ? QStringLiteral("SentrelAdmin")
            : QApplication::applicationName();
    setWindowTitle(name.isEmpty() ? QString(application + QStringLiteral("[*]"))
                                  : QString(name + QStringLiteral("[*] - ") + application));
    // Set after the title, because Qt shows the modified state at the [*] mark that the title must
    // already contain.
    setWindowModified(hasOpenedConfig() && config()->hasChanges());
}

// Takes 70% of the available width and 75% of the height, with a minimum of 950 by 600 but never
// more than is available, and centres the result. A 1920 by 1080 area gives 1344 by 810 at offset
// 288, 135; in a 1024 by 768 area the minimums win, with offset 37, 84; an 800 by 600 area is
// filled whole.
QRect MainWindow::initialGeometry(const QRect &available)
{
    const int width = qMin(available.width(), qMax(950, available.width() * 7 / 10));
    const int height = qMin(available.height(), qMax(600, available.height() * 3 / 4));
    return QRect(available.x() + (available.width() - width) / 2,
                 available.y() + (available.height() - height) / 2, width, height);
}

void MainWindow::writeSettings()
{
    // checkedAction() is null when no listed language matched the stored locale; the stored locale
    // is then written back unchanged.
    if (m_languageActionGroup && m_languageActionGroup->checkedAction())
        InitSettings::setLocale(m_languageActionGroup->checkedAction()->data().toString());
    InitSettings::writeSettings();
}

// Centres the about screen over the window. The -1 matches QRect::center(), which halves the
// inclusive edges: a window from x 100 with width 800 has its centre at 499, and a screen 400 wide
// goes to 499 - 199 = 300, which leaves 200 pixels on both sides.
void MainWindow::about()
{
    const QRect frame = geometry();
    const QPoint centre = frame.center();
    m_aboutScreen->move(centre.x() - (m_aboutScreen->width() - 1) / 2,
                        centre.y() - (m_aboutScreen->height() - 1) / 2);
    m_aboutScreen->show();
}

void MainWindow::openBrandSite()
{
    QDesktopServices::openUrl(QUrl(QStringLiteral("http://") + InitSettings::domainName()));
}

void MainWindow::checkForUpdate()
{
    Utilities::GeneralUtilities::startUpdater(QStringList());
}

// Brings the action states and the title in line with the open project. It runs on the
// configurator's signal and at the end of commands that change the project, its file or its
// changed mark.
void MainWindow::contextChanged()
{
    ActionManager::updateActionStates(m_configurator);
    if (m_statusLabel)
        updateWindowTitle();
}

void MainWindow::showEvent(QShowEvent *event)
{
    // The base class handles the event first, so receivers of shown() find it already processed.
    QMainWindow::showEvent(event);
    Q_EMIT shown();
}

void MainWindow::import()
{
}

// ----- requests from outside the program -----

QMessageBox::StandardButton MainWindow::warningCurrentConfigChanged()
{
    // The answer comes back as a position in the button list, so the order of the buttons, the
    // default and escape numbers and the switch below must change together.
    Prompter::Box box;
    box.icon = QMessageBox::Warning;
    box.title = QApplication::applicationName();
    box.text = tr("Current configuration has been changed. Do you want to save it?");
    box.buttons = {{tr("Save"), QMessageBox::AcceptRole},
                   {tr("Don't save"), QMessageBox::DestructiveRole},
                   {tr("Cancel"), QMessageBox::RejectRole}};
    box.defaultButton = 0;
    box.escapeButton = 2;
    box.parent = this;
    switch (Prompter::instance()->ask(box)) {
    case 0: return QMessageBox::Save;
    case 1: return QMessageBox::Discard;
    // Whatever is neither 0 nor 1 counts as Cancel, so an unexpected answer keeps the project and
    // its changes.
    default: return QMessageBox::Cancel;
    }
}

// Returns true when the caller may replace or close the project: there is none, it has no changes,
// they were saved, or the user gave them up. On false the caller must stop and leave everything as
// it is.
bool MainWindow::askSaveCurrentChanges()
{
    if (!hasOpenedConfig() || !config()->hasChanges())
        return true;
    switch (warningCurrentConfigChanged()) {
    case QMessageBox::Save:
        // A save that did not go through (failed, or its file dialog cancelled) keeps
        // the changes: the command stops as if cancelled.
        return saveAction();
    case QMessageBox::Discard:
        return true;
    default:
        return false;
    }
}

// Opens a file after the question about unsaved changes. Unlike openAction, which leaves the old
// project open when reading fails, this ends with no project at all.
void MainWindow::openConfigAskSaveCurrentChanges(QString fileName)
{
    if (!askSaveCurrentChanges()) {
        Logger(Logger::SeverityInfo) << "Action canceled.";
        return;
    }
    if (!openConfig(fileName)) {
        // No project stays open, and nothing names a file that is no longer open.
        m_configurator->clearConfiguration();
        m_currentFile.clear();
        updateStatusLabel(QString());
        contextChanged();
    }
}

void MainWindow::bringToFront()
{
    Utilities::WidgetUtilities::moveToTop(this, true, true);
    // An open dialog takes every input of the window below it: it comes to the front above
    // the window, or the window would hide it and answer no click (with no window manager
    // nothing else puts a dialog back above its window). Its own dialogs follow it.
    QList<QWidget *> dialogs;
    // Climbs from the active modal dialog through the windows of its parents until it reaches this
    // window or one without a parent. Prepending puts the lowest first: a message box over a
    // settings dialog gives settings dialog, message box.
    for (QWidget *dialog = QApplication::activeModalWidget(); dialog && dialog != this;) {
        dialogs.prepend(dialog);
        QWidget *parent = dialog->parentWidget();
        dialog = parent ? parent->window() : nullptr;
    }
    // Raising from the lowest to the topmost rebuilds the stacking order; the reverse would leave
    // the lowest dialog in front.
    for (QWidget *dialog : std::as_const(dialogs)) {
        if (dialog->isVisible())
            dialog->raise();
    }
    // The last entry is the active modal widget itself, the one that can take input.
    if (!dialogs.isEmpty())
        dialogs.last()->activateWindow();
    // An open menu or list stays above them all.
    if (QWidget *popup = QApplication::activePopupWidget())
        popup->raise();
}

// Receives the arguments of a later start of the program. The request is queued with its folder
// and not run at once, because a dialog may be open at that moment.
void MainWindow::onAppStartRequest(QStringList arguments)
{
    bringToFront();
    // Relative paths mean what they meant where the later start ran.
    QString folder = QDir::currentPath();
    if (auto *application = qobject_cast<Utilities::SingleInstanceApplication *>(qApp)) {
        if (!application->requestWorkingDirectory().isEmpty())
            folder = application->requestWorkingDirectory();
    }
    m_pendingStartRequests.append({arguments, folder});
    handleStartRequests();
}

// Works off the queue when nothing is open, and otherwise tries again later. A request that comes
// in while another is being handled, say during its question about saving, is only queued; the
// loop below picks it up when the current one is done.
void MainWindow::handleStartRequests()
{
    // While a question, a message or a dialog is open, the command that opened it still
    // works on the open project: replacing the project under it would pull it away from
    // under that command. The request waits until the box or dialog has closed.
    if (m_handlingStartRequest)
        return;
    QWidget *open = QApplication::activeModalWidget();
    if (!open)
        open = QApplication::activePopupWidget();
    if (open) {
        // The retry runs ten times a second, so the wait is logged only once until the flag is
        // reset.
        if (!m_startRequestsWaiting)
            Logger(Logger::SeverityInfo) << "Start request waits until this closes:"
                                         << open->metaObject()->className() << open->windowTitle();
        m_startRequestsWaiting = true;
        // Each call that finds a dialog open starts its own single-shot timer. If several requests
        // arrive meanwhile, the first timer to find the way free empties the queue and the others
        // find nothing left to do.
        QTimer::singleShot(100, this, [this]() { handleStartRequests(); });
        return;
    }
    m_startRequestsWaiting = false;
    m_handlingStartRequest = true;
    while (!m_pendingStartRequests.isEmpty())
        handleStartRequest(m_pendingStartRequests.takeFirst());
    m_handlingStartRequest = false;
}

void MainWindow::handleStartRequest(const StartRequest &request)
{
    const QStringList &arguments = request.arguments;
    // Argument 0 is the program itself. Files are opened one after another, so of two readable
    // files the second stays open.
    for (int i = 1; i < arguments.size(); ++i) {
        const QString argument = arguments.at(i);
        if (argument.isEmpty() || CommandLine::isLogSwitch(argument))
            continue;
        // QFileInfo resolves a relative argument against the folder of the later start and leaves
        // an absolute path as it is.
        const QFileInfo file(QDir(request.folder), argument);
        // A file that really exists is opened even when its name looks like a switch. exists()
        // follows links and is false for one that leads nowhere, hence the separate test, which
        // lets such a link reach the error message below.
        if (!file.exists() && !file.isSymLink() && CommandLine::looksLikeSwitch(argument))
            continue;
        if (!file.isFile()) {
            // A missing file, a link that leads nowhere or a folder: said as Open says it,
            // and the open project stays.
            openConfig(file.absoluteFilePath());
            continue;
        }
        if (!askSaveCurrentChanges()) {
            Logger(Logger::SeverityInfo) << "Action canceled.";
            // Cancel drops the remaining arguments of this request; other requests in the queue
            // are still handled.
            return;
        }
        openConfig(file.absoluteFilePath());
    }
}

// ----- project file commands -----

QString MainWindow::lastOpenedConfigFolderPath() const
{
    // A folder that is not there (a documents folder not made yet, a last folder since
    // removed) gives the nearest one above it that is; the dialogs make none.
    const QString folder = InitSettings::lastOpenedPath();
    // The stored folder is used when there is one, otherwise the user's documents folder.
    return PathProvider::nearestExistingFolder(folder.isEmpty() ? PathProvider::userDocumentsPath() : folder);
}

// Reads a project file and puts it in place of the open one. It does not ask about unsaved
// changes, so callers must do that first. The new project is read completely before anything is
// exchanged, which is what lets a failed read leave the window untouched.
bool MainWindow::openConfig(const QString &fileName)
{
    Logger(Logger::SeverityInfo) << "Open config was requested";
    QString error;
    Devices::Configuration *project = Devices::Serialization::XmlSerializer::read(fileName, &error);
    if (!project) {
        // The open project, its file and the label naming it all stay as they were.
        Prompter::inform(this, tr("Error"),
                         error.isEmpty() ? tr("Could not open the specified file!")
                                         : DisplayPath::inText(error, fileName, layoutDirection()),
                         QMessageBox::Critical);
        return false;
    }
    m_configurator->setConfiguration(project);
    const QString absolute = QFileInfo(fileName).absoluteFilePath();
    // The working copy is the program's own file, so loading it does not change the folder that
    // the file dialogs start in.
    if (absolute != QFileInfo(PathProvider::configTempFullName()).absoluteFilePath())
        InitSettings::lastOpenedPath() = QFileInfo(absolute).absolutePath();
    // Set before the label is updated, because the window title takes its name from it.
    m_currentFile = fileName;
    updateStatusLabel(fileName);
    contextChanged();
    Logger(Logger::SeverityInfo) << "Open config successful";
    return true;
}

void MainWindow::openAction()
{
    Logger(Logger::SeverityInfo) << "Open config requested";
    if (!askSaveCurrentChanges())
        return;
    const QString fileName = Prompter::instance()->getOpenFileName(
            this, tr("Open configuration"), lastOpenedConfigFolderPath(), QStringLiteral("*.sxprj"));
    // An empty name means that the dialog was cancelled.
    if (fileName.isEmpty())
        return;
    const bool opened = openConfig(fileName);
    contextChanged();
    if (opened)
        Logger(Logger::SeverityInfo) << "Open config request successful";
}

void MainWindow::newFile()
{
    Logger(Logger::SeverityInfo) << "MainWindow: new config requested";
    if (!askSaveCurrentChanges()) {
        Logger(Logger::SeverityInfo) << "New config request cancelled";
        return;
    }
    auto *project = new Devices::Configuration(true, QSet<int>());
    // With no file name, the next save goes to saveAs and asks for one, and the title says "New
    // project".
    m_currentFile.clear();
    m_configurator->setConfiguration(project);
    updateStatusLabel(STATUS_NEW_PROJECT);
    contextChanged();
    Logger(Logger::SeverityInfo) << "New config request successful";
}

// Writes the open project to the given file and tells the user when that fails. It leaves
// m_currentFile and the changed mark alone, so saving, saving under a new name and activation can
// share it. A project must be open.
bool MainWindow::writeConfig(const QString &fileName)
{
    // This works on the open project itself and not on a copy, so its effect stays even when
    // writing then fails.
    config()->sanitize();
    QString error;
    if (Devices::Serialization::XmlSerializer::write(config(), fileName, &error))
        return true;
    Logger(Logger::SeverityInfo) << "Could not write in file" << fileName;
    Prompter::inform(this, tr("Error"),
                     tr("Could not write in the specified file! Running application with administrator privileges might solve the problem."),
                     QMessageBox::Critical);
    return false;
}

// Undoes a change of id and version after a failed write. The changed mark is cleared last, after
// both setters, and only if it was not set before, so real edits still count as unsaved.
void MainWindow::restoreIdentity(const QUuid &id, int version, bool hadChanges)
{
    config()->setId(id);
    config()->setVersion(version);
    if (!hadChanges)
        config()->clearChanges();
}

bool MainWindow::saveAction()
{
    // Without a project saveConfig logs and returns false, and without a file it turns to saveAs,
    // which gives the project a fresh id and version; raising the version here would serve nothing
    // in either case.
    if (!hasOpenedConfig() || m_currentFile.isEmpty())
        return saveConfig(m_currentFile);
    // The version goes up only with a file that holds it.
    const QUuid id = config()->id();
    const int version = config()->version();
    const bool hadChanges = config()->hasChanges();
    // Raised before writing, since the file must contain the new version. If the write fails, the
    // old number comes back below.
    config()->incrementVersion();
    if (saveConfig(m_currentFile))
        return true;
    if (hasOpenedConfig())
        restoreIdentity(id, version, hadChanges);
    return false;
}

// Returns true only when the project has reached a file. Without a current file the given name is
// not used and saveAs asks for one.
bool MainWindow::saveConfig(const QString &fileName)
{
    Logger(Logger::SeverityInfo) << "Save configuration was requested";
    if (!hasOpenedConfig()) {
        Logger(Logger::SeverityError) << "bool Kelvora::Configurator::MainWindow::saveConfig(const QString&)"
                                         ": no configuration to save";
        return false;
    }
    if (m_currentFile.isEmpty())
        return saveAs();
    if (!writeConfig(fileName))
        return false;
    // The changed mark goes only after the write succeeded, so a failed save still leads to the
    // question when the project is closed.
    config()->clearChanges();
    contextChanged();
    updateStatusLabel(fileName);
    Logger(Logger::SeverityInfo) << "Save configuration successful";
    return true;
}

// Saves under a name chosen by the user. Both a cancelled dialog and a failed write return false
// with the project, its file name and its changed mark as before.
bool MainWindow::saveAs()
{
    Logger(Logger::SeverityInfo) << "Save as requested";
    if (!hasOpenedConfig()) {
        Logger(Logger::SeverityError) << "bool Kelvora::Configurator::MainWindow::saveAs()"
                                         ": no current configuration!";
        return false;
    }
    const QString fileName = Prompter::instance()->getSaveFileName(
            this, tr("Save Configuration"), lastOpenedConfigFolderPath(),
            QStringLiteral("*") + PathProvider::CONFIG_PROJECT_EXTENSION);
    if (fileName.isEmpty()) {
        Logger(Logger::SeverityInfo) << "Save As was cancelled!";
        return false;
    }
    // A new file is a new project; when it cannot be written the open project keeps
    // the identity of its own file.
    const QUuid id = config()->id();
    const int version = config()->version();
    const bool hadChanges = config()->hasChanges();
    // The new id and the reset version must be in place before writeConfig, as they belong in the
    // new file.
    config()->generateNewId();
    config()->resetVersion();
    if (!writeConfig(fileName)) {
        restoreIdentity(id, version, hadChanges);
        return false;
    }
    InitSettings::lastOpenedPath() = QFileInfo(fileName).absolutePath();
    // From here on the project is attached to the new file, and later saves go there. It is
    // assigned only after the write succeeded.
    m_currentFile = fileName;
    config()->clearChanges();
    contextChanged();
    updateStatusLabel(fileName);
    Logger(Logger::SeverityInfo) << "Save As was successful";
    return true;
}

// Opens the active configuration by way of a working copy: the file is read whole, written to the
// temporary path and opened from there, so that editing does not touch the active file.
void MainWindow::loadConfiguration()
{
    Logger(Logger::SeverityInfo) << "Load Configuration was requested";
    if (!askSaveCurrentChanges()) {
        Logger(Logger::SeverityInfo) << "Load Configuration was cancelled from user";
        return;
    }
    const QString active = PathProvider::configPrjFullName();
    if (!QFileInfo(active).isFile()) {
        Prompter::inform(this, QApplication::applicationName(),
                         tr("Could not find active configuration!"), QMessageBox::Critical);
        Logger(Logger::SeverityInfo) << "Load Configuration - no active configuration";
        return;
    }
    // The working copy is replaced as a whole or not at all.
    const QString working = PathProvider::configTempFullName();
    // The folder of the working copy may not exist yet. If it cannot be made, the write below
    // fails and is reported.
    QDir().mkpath(QFileInfo(working).absolutePath());
    QFile source(active);
    bool copied = source.open(QIODevice::ReadOnly);
    if (copied) {
        const QByteArray data = source.readAll();
        // readAll() has no way to return a failure, so the error state of the file is what tells a
        // broken read from a complete one. Only complete data may replace the working copy.
        copied = source.error() == QFileDevice::NoError
                 && Devices::Serialization::SafeFileWriter::write(
                         working, data, Devices::Serialization::SafeFileWriter::OwnerOnly);
    }
    if (!copied) {
        Logger(Logger::SeverityError) << "void Kelvora::Configurator::MainWindow::loadConfiguration()"
                                         ": could not copy from temp to config folder";
        Prompter::inform(this, QApplication::applicationName(),
                         tr("Could not replace current temporary configuration! Running application with administrator privileges might solve the problem."),
                         QMessageBox::Critical);
        return;
    }
    // An unreadable active configuration was reported by openConfig; the open project
    // then stays attached to its own file.
    if (!openConfig(working))
        return;
    // openConfig has just attached the project to the working copy. Clearing the name makes Save
    // ask for a file, instead of writing to a copy that the next activation overwrites.
    m_currentFile.clear();
    updateStatusLabel(STATUS_DEFAULT_PROJECT);
    contextChanged();
    Logger(Logger::SeverityInfo) << "Load Configuration was successful from " + active;
}

// ----- activation -----

QString MainWindow::activeConfigurationReadableNote()
{
    return tr("The active configuration can be read by every user of this computer, the gateways' passwords included.");
}

// The list is made at the first call and kept for the program's lifetime; callers get a reference
// to that same list. An empty result is computed again at the next call.
QList<Utilities::ToolExecuteInfo> &MainWindow::projectActivationTools()
{
    static QList<Utilities::ToolExecuteInfo> activationCommands;
    if (activationCommands.isEmpty())
        activationCommands = ProjectActivator(PathProvider::configTempFullName(),
                                              PathProvider::configPrjFullName())
                                     .privilegedSteps();
    return activationCommands;
}

// Makes the open project the active configuration: validate, ask before overwriting, raise the
// version, write the working copy, then let ProjectActivator put it in place. The questions come
// before the first change to the project, so answering No needs nothing undone.
void MainWindow::activateConfiguration()
{
    Logger(Logger::SeverityInfo) << "Activate configuration requested";
    if (!hasOpenedConfig()) {
        Logger(Logger::SeverityError) << "void Kelvora::Configurator::MainWindow::activateConfiguration()"
                                         ": no current configuration";
        Prompter::inform(this, QApplication::applicationName(), tr("No configuration to activate!"),
                         QMessageBox::Critical);
        return;
    }
    QList<Devices::Validation::ValidationItem> items;
    Devices::Validation::ConfigurationValidator::validate(config(), items);
    for (const Devices::Validation::ValidationItem &item : std::as_const(items)) {
        // Type 0 is the kind that blocks activation, and one such item is enough; items of other
        // types do not stop it.
        if (item.itemType() == 0) {
            Prompter::inform(this, QApplication::applicationName(),
                             tr("Activation operation is not allowed when there are errors"),
                             QMessageBox::Warning);
            Logger(Logger::SeverityInfo) << "Activate was not possible due to errors in configuration";
            return;
        }
    }
    const bool overwrite = QFileInfo::exists(PathProvider::configPrjFullName());
    // Activation takes the project as the window shows it, unsaved edits included; the
    // user is told so in the question, or in the final message when there is none.
    const bool unsaved = config()->hasChanges();
    if (overwrite) {
        Prompter::Box box;
        box.icon = QMessageBox::Warning;
        box.title = QApplication::applicationName();
        box.text = tr("You are going to overwrite the current active configuration. Do you want to continue?")
                   + QStringLiteral("\n\n") + activeConfigurationReadableNote();
        // The note appears once: here when there is something to overwrite, otherwise in the
        // success message, which is why copyToDefaultConfig gets the opposite of overwrite.
        if (unsaved)
            box.text += QStringLiteral("\n\n") + unsavedChangesActivatedNote();
        box.buttons = {{tr("Yes"), QMessageBox::YesRole}, {tr("No"), QMessageBox::NoRole}};
        box.defaultButton = 0;
        box.escapeButton = 1;
        box.parent = this;
        // Position 0 is Yes. Escape gives position 1 and ends the activation like No.
        if (Prompter::instance()->ask(box) != 0) {
            Logger(Logger::SeverityInfo) << "Activate config was cancelled from user";
            return;
        }
    }
    // Kept for restoreIdentity, in case one of the two writing steps fails.
    const QUuid id = config()->id();
    const int version = config()->version();
    const bool hadChanges = config()->hasChanges();
    // The gadget tells a new activation by the project's id and version, and the raised
    // version is kept only in the open project: an activation of the same file opened
    // again must not come back to a version already activated.
    config()->setVersion(qMax(version, activeVersionOf(id)));
    config()->incrementVersion();
    // The raised version alone is no change of the installer's: a project activated as it
    // was opened or saved counts as unchanged (also while the outcome is shown); edits
    // made before stay marked until saved.
    if (!hadChanges) {
        config()->clearChanges();
        contextChanged();
    }
    // The working copy must be written first, as it is the source that the activator takes. If
    // that fails, the second step is skipped. Each step shows its own error, so here only the
    // identity is put back.
    if (!writeConfig(PathProvider::configTempFullName())
        || !copyToDefaultConfig(!overwrite, unsaved && !overwrite)) {
        restoreIdentity(id, version, hadChanges);
        contextChanged();
        return;
    }
    contextChanged();
    Logger(Logger::SeverityInfo) << "Activate config successful";
}

// Returns the version of the active configuration if it is the project with this id. If the file
// cannot be read or holds another project, the result is -1, which loses against the project's own
// version in qMax.
int MainWindow::activeVersionOf(const QUuid &id)
{
    QUuid activeId;
    int activeVersion = 0;
    if (!Devices::Serialization::XmlSerializer::readIdVersion(PathProvider::configPrjFullName(), activeId,
                                                              activeVersion)
        || activeId != id)
        return -1;
    return activeVersion;
}

QString MainWindow::unsavedChangesActivatedNote()
{
    return tr("The project is activated as shown, with its unsaved changes; activation does not save the project file.");
}

// Runs the activation and tells the user how it ended. The two flags add the notes to the success
// message when no overwrite question has shown them already.
bool MainWindow::copyToDefaultConfig(bool withReadableNote, bool withUnsavedNote)
{
    if (activateConfig()) {
        QString text = tr("Configuration activated successfully!");
        if (withReadableNote)
            text += QStringLiteral("\n\n") + activeConfigurationReadableNote();
        if (withUnsavedNote)
            text += QStringLiteral("\n\n") + unsavedChangesActivatedNote();
        Prompter::inform(this, QApplication::applicationName(), text, QMessageBox::Information);
        return true;
    }
    Logger(Logger::SeverityError) << "bool Kelvora::Configurator::MainWindow::copyToDefaultConfig()"
                                     ": could not copy from temp to config folder";
    Prompter::inform(this, tr("Error"),
                     tr("Could not overwrite previous configuration! Running application with administrator privileges might solve the problem."),
                     QMessageBox::Critical);
    return false;
}

// Passes on the id and version of the open project, read after they were raised, so they agree
// with the working copy that writeConfig has just made. Call it only after that write and with a
// project open.
bool MainWindow::activateConfig()
{
    ProjectActivator activator(PathProvider::configTempFullName(), PathProvider::configPrjFullName());
    return activator.activate(config()->id(), config()->version());
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    Logger(Logger::SeverityInfo) << "MainWindow: close was requested";
    if (!askSaveCurrentChanges()) {
        // An ignored close event keeps the window open, which also stops an exit from the menu.
        event->ignore();
        return;
    }
    // Settings are written once closing is certain, so a cancelled close stores nothing.
    writeSettings();
    event->accept();
}

} // namespace Configurator
} // namespace Kelvora
