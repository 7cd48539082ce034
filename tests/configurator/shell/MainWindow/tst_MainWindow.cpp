/*
 * Drives a real MainWindow through its actions, menus, language switch, project files and
 * activation, and checks what the user sees as well as what lands on disk. init() builds a fresh
 * window over default settings for each test, and cleanup() destroys it and clears the shared
 * actions and device errors. Many tests trigger an action found in ActionManager by its key; the
 * boxes and file dialogs it opens are answered by a prompter, whose answers must be queued before
 * the trigger. Files go to one temporary folder for the whole run, so tests first replace what
 * earlier ones left there.
 */
#include "ConfiguratorTestSupport.h"

#include "configurator/shell/ActionManager.h"
#include "configurator/shell/AdminConfigurator.h"
#include "configurator/shell/ApplicationUpdateController.h"
#include "configurator/shell/DeviceTableView.h"
#include "configurator/shell/DevicesTree.h"
#include "configurator/shell/MainWindow.h"
#include "configurator/shell/ProjectActivator.h"
#include "devices/MetaTypes.h"
#include "devices/Serialization/XmlSerializer.h"
#include "devices/Validation/ConfigurationValidator.h"
#include "devices/Validation/ValidationItem.h"
#include "gadgets/SplashScreen.h"
#include "gadgets/ToolBar.h"
#include "utilities/GeneralUtilities.h"
#include "utilities/Globals.h"
#include "utilities/InitSettings.h"
#include "utilities/PathProvider.h"
#include "utilities/Localization/LanguageSettings.h"
#include "utilities/Localization/TranslatorsManager.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenuBar>
#include <QHeaderView>
#include <QShowEvent>
#include <QSplitter>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTextEdit>
#include <QTextDocument>
#include <QTextOption>
#include <memory>

#include <functional>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

using namespace Kelvora::Configurator;
using Kelvora::Utilities::InitSettings;
using Kelvora::Utilities::Localization::TranslatorsManager;

namespace {

// Path of the sample project, taken from the environment. It is empty when the variable is not
// set, which makes initTestCase() fail and with it the whole run.
QString demoProject()
{
    return QString::fromLocal8Bit(qgetenv("SENTREL_DEMO_PROJECT"));
}

// An empty result stands for an empty file as well as for one that cannot be opened, so a
// comparison of two reads cannot tell these apart.
QByteArray fileData(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces the target: QFile::copy() refuses to overwrite, so an old file is removed first, and
// the target's folder is made when it is missing. The steps are joined with &&, so the first one
// that fails ends the work and gives false.
bool copyFile(const QString &from, const QString &to)
{
    QFile::remove(to);
    // QFile::copy() carries the source's permissions over. A read-only demo project would give a
    // copy that is read-only too, so the copy is made writable for its owner.
    return QDir().mkpath(QFileInfo(to).absolutePath()) && QFile::copy(from, to)
           && QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner);
}

// Runs a write with the process's file-size limit far below a project's size: the file
// system is full as far as the write can tell.
template<typename Write>
bool withFullFileSystem(Write write)
{
    // The limit holds for the whole process, not just for the project file, so write() should do
    // nothing but the save under test. Limit and signal handler are both put back before the
    // result is returned.
    rlimit saved {};
    getrlimit(RLIMIT_FSIZE, &saved);
    // A write past the limit raises SIGXFSZ, whose default action ends the process. With the
    // signal ignored, the write call fails instead and the program under test sees an ordinary
    // write error.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    // Just the soft limit is lowered. A process without privileges may raise it again up to the
    // hard limit, but could not raise the hard limit once that had been lowered.
    rlimit small = saved;
    small.rlim_cur = 512;
    setrlimit(RLIMIT_FSIZE, &small);
    const bool result = write();
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    return result;
}

// While it lives, the translators find the program's own catalogs and the libraries' as
// main() registers them (the program's name and library targets); English afterwards.
class ProgramCatalogs
{
public:
    // Remembers the test's own application name and targets in the initialisers, before the body
    // replaces them. It switches no language itself: the tests do that afterwards, through
    // updateTranslators() or a language action.
    ProgramCatalogs()
        : m_program(QCoreApplication::applicationName()),
          m_targets(TranslatorsManager::instance()->additionalTranslatableTargets())
    {
        QCoreApplication::setApplicationName(QStringLiteral("SentrelAdmin"));
        TranslatorsManager::instance()->setAdditionalTranslatableTargets(
                {Kelvora::Utilities::Globals::gadgetsLibName(), Kelvora::Utilities::Globals::devicesLibName()});
    }
    // Runs also when a failed check leaves a test early, so the next test does not start in a
    // foreign language. The name and the targets go back first, and updateTranslators() then loads
    // English with the restored ones.
    ~ProgramCatalogs()
    {
        QCoreApplication::setApplicationName(m_program);
        TranslatorsManager::instance()->setAdditionalTranslatableTargets(m_targets);
        TranslatorsManager::instance()->updateTranslators(QStringLiteral("en"));
    }
    // A copy's destructor would put the old names back while the first object still needs the new
    // ones.
    ProgramCatalogs(const ProgramCatalogs &) = delete;
    ProgramCatalogs &operator=(const ProgramCatalogs &) = delete;

private:
    QString m_program;
    QStringList m_targets;
};

// Turns a menu or tool bar into a list of short names that one QCOMPARE can check: "|" for a
// separator, "menu" for a submenu, the object name for a named action and "widget" for the rest.
// The order of the tests matters, as a submenu that has an object name is still reported as
// "menu".
QStringList entries(const QList<QAction *> &actions)
{
    QStringList result;
    for (QAction *action : actions) {
        if (action->isSeparator())
            result.append(QStringLiteral("|"));
        else if (action->menu())
            result.append(QStringLiteral("menu"));
        else if (!action->objectName().isEmpty())
            result.append(action->objectName());
        else
            result.append(QStringLiteral("widget"));
    }
    return result;
}


} // namespace

// Each test and each data row gets its own m_window from init(), but m_folder lives as long as the
// test object, so a file written by one row is still there for the next unless it is removed or
// replaced.
class tst_MainWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void actions_data();
    void actions();
    void menusAndToolBar();
    void styleSheet();
    void languageButtonKeepsItsLookUnderThePointer_data();
    void languageButtonKeepsItsLookUnderThePointer();
    void statusLabel_data();
    void statusLabel();
    void languageSwitchAndDirection();
    void pathsReadLeftToRightInArabic();
    void everyLibraryFollowsTheLanguage_data();
    void everyLibraryFollowsTheLanguage();
    void writeSettingsStoresTheCheckedLanguage();
    void everyShowAsksForTheUpdate();
    void openFailureShowsTheErrorAndKeepsTheProject();
    void fileOpenRequestFailureLeavesNoProject();
    void fileOpenRequestCancelledKeepsTheProject();
    void secondStart_data();
    void secondStart();
    void secondStartWaitsWhileABoxIsOpen_data();
    void secondStartWaitsWhileABoxIsOpen();
    void windowTitleNamesTheProjectAndItsChanges();
    void initialGeometry_data();
    void initialGeometry();
    void headersAreNotCut();
    void textsAreWholeAtTheFirstWidth_data();
    void textsAreWholeAtTheFirstWidth();
    void cancelledOpenRequestIsLogged();
    void activationTellsThatUnsavedEditsAreActivated_data();
    void activationTellsThatUnsavedEditsAreActivated();
    void aboutIsCentred();
    void saveQuestion_data();
    void saveQuestion();
    void failedSavesLoseNothing_data();
    void failedSavesLoseNothing();
    void saveRaisesVersionSaveAsRenews();
    void failedOpenKeepsTheLabel();
    void fileDialogsStartInAnExistingFolder_data();
    void fileDialogsStartInAnExistingFolder();
    void newFileStartsAnEmptyProject();
    void loadConfiguration_data();
    void loadConfiguration();
    void activation_data();
    void activation();
    void activationRefusals();
    void activatedProjectCountsAsUnchanged_data();
    void activatedProjectCountsAsUnchanged();
    void activationOfAFileOpenedAgainRaisesTheVersion();
    void editLightsEndToEnd();
    void everyPaneByKeyboard();
    void screenshots();

private:
    // Renames the first light of the first gateway through its table, as an edit does.
    bool renameFirstLight(const QString &name);

    // Owned here, as the window is made without a parent; null between cleanup() and the next
    // init().
    std::unique_ptr<MainWindow> m_window;
    // Deleted with its content at the end of the run, which needs the folders in it to be writable
    // again by then.
    QTemporaryDir m_folder;
};

// Selecting the lights node makes the table show the lights, so the table's model is fetched after
// the selection and not before. The result is false when there is no model or row, when the model
// refuses the text, or when the edit did not mark the project as changed.
bool tst_MainWindow::renameFirstLight(const QString &name)
{
    DevicesTree *tree = m_window->configurator()->devicesTree();
    tree->selectionModel()->setCurrentIndex(tree->findIndex(DevicesTreeModel::NodeLights, 1),
                                            QItemSelectionModel::SelectCurrent);
    QAbstractItemModel *model = m_window->configurator()->devicesTable()->model();
    return model && model->rowCount() > 0 && model->setData(model->index(0, 0), name, Qt::EditRole)
           && m_window->config()->hasChanges();
}

// Runs once before all tests; a check that fails here keeps Qt Test from running the others.
void tst_MainWindow::initTestCase()
{
    Kelvora::Devices::MetaTypes::registerAll();
    TestSupport::emptyHome();
    // /bin/true ends at once with exit code 0, so an update started by a test changes nothing on
    // the machine.
    Kelvora::Utilities::GeneralUtilities::setUpdaterProgramPath(QStringLiteral("/bin/true"));
    QVERIFY(QFile::exists(demoProject()));
}

// The settings are shared by the whole process, so they go back to their defaults before the
// window is built. Otherwise a language or folder left by the test before would show up in the new
// window.
void tst_MainWindow::init()
{
    InitSettings::resetToDefaults();
    m_window.reset(new MainWindow(nullptr));
}

// The window goes before the shared actions are removed, so no living menu or tool bar holds an
// action that is gone. Actions and device errors outlive the window and would otherwise reach the
// next test.
void tst_MainWindow::cleanup()
{
    m_window.reset();
    ActionManager::removeAllActions();
    Kelvora::Devices::Configuration::clearDevicesErrors();
}

// An empty QKeySequence() means that the action must have no shortcut. Standard keys such as
// QKeySequence::Quit are resolved for the running platform, so the table holds whatever keys that
// platform binds to them.
void tst_MainWindow::actions_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QKeySequence>("shortcut");
    QTest::newRow("new") << ActionManager::CONFIG_NEW_ACTION << "&New" << QKeySequence(QKeySequence::New);
    QTest::newRow("open") << ActionManager::CONFIG_OPEN_ACTION << "&Open..." << QKeySequence(QKeySequence::Open);
    QTest::newRow("save") << ActionManager::CONFIG_SAVE_ACTION << "&Save" << QKeySequence(QKeySequence::Save);
    QTest::newRow("save as") << ActionManager::CONFIG_SAVE_AS_ACTION << "Save &As..." << QKeySequence(QKeySequence::SaveAs);
    QTest::newRow("import") << ActionManager::IMPORT_DATA_ACTION << "&Import data..." << QKeySequence();
    QTest::newRow("exit") << ActionManager::EXIT_ACTION << "E&xit" << QKeySequence(QKeySequence::Quit);
    QTest::newRow("load") << ActionManager::CONFIG_LOAD_ACTION << "Load configuration" << QKeySequence();
    QTest::newRow("activate") << ActionManager::CONFIG_ACTIVATE_ACTION << "Activate" << QKeySequence();
    QTest::newRow("about") << ActionManager::ABOUT_ACTION << "About" << QKeySequence();
    QTest::newRow("brand") << ActionManager::BRAND_SITE_ACTION << "Brand site" << QKeySequence();
    QTest::newRow("update") << ActionManager::CHECK_FOR_UPDATE_ACTION << "Check for update..." << QKeySequence();
    QTest::newRow("remove device") << ActionManager::DEVICES_REMOVE_ACTION << "Remove" << QKeySequence(QKeySequence::Delete);
}

// cleanup() removes all actions after each test, so the ones found here were registered by the
// window that init() has just built. A missing key gives null and stops the row before the action
// is used.
void tst_MainWindow::actions()
{
    QFETCH(QString, key);
    QFETCH(QString, text);
    QFETCH(QKeySequence, shortcut);
    QAction *action = ActionManager::getActionByKey(key);
    QVERIFY(action);
    QCOMPARE(action->text(), text);
    QVERIFY(!action->statusTip().isEmpty());
    QCOMPARE(action->shortcut(), shortcut);
}

// Compares each menu and the tool bar as a whole through entries(), so an action or separator that
// is added, dropped or moved fails here and the expected list has to be changed with it.
void tst_MainWindow::menusAndToolBar()
{
    const QList<QAction *> menus = m_window->menuBar()->actions();
    QCOMPARE(menus.size(), 3);
    QCOMPARE(menus.at(0)->text(), QStringLiteral("&File"));
    QCOMPARE(menus.at(1)->text(), QStringLiteral("&Tools"));
    QCOMPARE(menus.at(2)->text(), QStringLiteral("&Info"));
    QCOMPARE(entries(menus.at(0)->menu()->actions()),
             (QStringList{ActionManager::CONFIG_NEW_ACTION, ActionManager::CONFIG_OPEN_ACTION, "|",
                          ActionManager::CONFIG_SAVE_ACTION, ActionManager::CONFIG_SAVE_AS_ACTION, "|",
                          ActionManager::EXIT_ACTION}));
    QCOMPARE(menus.at(1)->menu()->objectName(), QStringLiteral("toolsMenu"));
    QCOMPARE(entries(menus.at(1)->menu()->actions()),
             (QStringList{"menu", ActionManager::CONFIG_LOAD_ACTION, ActionManager::CONFIG_ACTIVATE_ACTION}));
    // entries() reports a submenu just as "menu", so the title of this one is checked on its own.
    QCOMPARE(menus.at(1)->menu()->actions().first()->text(), QStringLiteral("Language"));
    QCOMPARE(entries(menus.at(2)->menu()->actions()),
             (QStringList{ActionManager::ABOUT_ACTION, ActionManager::BRAND_SITE_ACTION,
                          ActionManager::CHECK_FOR_UPDATE_ACTION}));
    auto *toolBar = m_window->findChild<Kelvora::Gadgets::ToolBar *>(QStringLiteral("mainToolbar"));
    QVERIFY(toolBar);
    QVERIFY(!toolBar->isMovable());
    QCOMPARE(toolBar->iconSize(), QSize(32, 32));
    // The "widget" entry between two separators is the language button: a widget put into a tool
    // bar gets an action that has no object name.
    QCOMPARE(entries(toolBar->actions()),
             (QStringList{ActionManager::CONFIG_NEW_ACTION, ActionManager::CONFIG_OPEN_ACTION,
                          ActionManager::CONFIG_SAVE_ACTION, "|", ActionManager::CONFIG_LOAD_ACTION,
                          ActionManager::CONFIG_ACTIVATE_ACTION, "|", "widget", "|",
                          ActionManager::BRAND_SITE_ACTION}));
    auto *language = toolBar->findChild<QToolButton *>(QStringLiteral("languageButton"));
    QVERIFY(language);
    QCOMPARE(language->popupMode(), QToolButton::MenuButtonPopup);
    QVERIFY(!language->accessibleName().isEmpty());
    // With the default policy a right click could bring up QMainWindow's own menu, which lets the
    // user hide the tool bar.
    QCOMPARE(m_window->contextMenuPolicy(), Qt::NoContextMenu);
    QCOMPARE(m_window->centralWidget()->objectName(), QStringLiteral("configurator"));
    // Every widget a user reaches has a name for assistive tools.
    for (QWidget *widget : {static_cast<QWidget *>(m_window->configurator()->devicesTree()),
                            static_cast<QWidget *>(m_window->configurator()->devicesTable())})
        QVERIFY(!widget->accessibleName().isEmpty());
}

// Compares the sheet character by character, spaces included. The colours come from InitSettings,
// so a new default colour needs no change here, while a changed rule or blank in the window's
// sheet does.
void tst_MainWindow::styleSheet()
{
    const QString expected =
            QStringLiteral(" QMainWindow, QSplitter::handle { background: rgba( ") + InitSettings::backgroundColor() +
            QStringLiteral(" ); } QToolBar { background:qlineargradient(x1: 0.5, y1: 0, x2: 0.5, y2: 1, stop: 0 rgba( ") +
            InitSettings::lightGradientColor() + QStringLiteral(" ), stop: 1 rgba( ") +
            InitSettings::darkGradientColor() + QStringLiteral(" )); border: 1px solid rgba( ") +
            InitSettings::borderColor() +
            QStringLiteral("); }  #languageButton { background: transparent; }  #languageButton:hover, #languageButton:pressed { background: none; }  QMenuBar { background: rgba( ") +
            InitSettings::backgroundColor() +
            QStringLiteral(" ); color: black; }  QMenuBar::item { background: transparent;  }  QMenuBar::item:selected, QMenuBar::item:pressed { background: rgba( ") +
            InitSettings::menuItemSelectedColor() + QStringLiteral(" ); border: 1px solid rgba( ") +
            InitSettings::borderColor() + QStringLiteral(" ); border-radius: 3px; } ");
    QCOMPARE(m_window->styleSheet(), expected);
}

// The second row repeats the check in a right-to-left layout.
void tst_MainWindow::languageButtonKeepsItsLookUnderThePointer_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << "en";
    QTest::newRow("Arabic") << "ar";
}

// Takes a picture of the button at rest, under the pointer and pressed, and requires all three to
// be the same pixel by pixel. It guards the style sheet's rules for #languageButton, which keep
// hover and press from painting a background of their own.
void tst_MainWindow::languageButtonKeepsItsLookUnderThePointer()
{
    QFETCH(QString, language);
    // Made before the language changes, so that its destructor brings English back even when one
    // of the checks below returns early.
    ProgramCatalogs catalogs;
    m_window->updateTranslators(language);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    auto *button = m_window->findChild<QToolButton *>(QStringLiteral("languageButton"));
    QVERIFY(button);
    QVERIFY(button->autoFillBackground());
    // The pointer elsewhere first, then on the flag, then the flag pressed.
    QTest::mouseMove(m_window.get(), QPoint(m_window->width() / 2, m_window->height() / 2));
    // Enter and leave events may arrive later than the simulated move, so the state is polled
    // instead of being read once. The picture taken next would otherwise still show the hovered
    // button.
    QTRY_VERIFY(!button->underMouse());
    const QImage still = button->grab().toImage();
    // Most of the button is not dark at rest: a black box would be.
    const auto darkShare = [](const QImage &image) {
        // Counts the pixels that are more than half opaque and darker than grey 48: opaque black
        // (0) counts, opaque mid grey (128) does not, and a transparent pixel does not whatever
        // its colour. The condition gives 0 or 1 and can be added up directly.
        qsizetype dark = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                dark += qAlpha(image.pixel(x, y)) > 128 && qGray(image.pixel(x, y)) < 48;
        return double(dark) / double(image.width() * image.height());
    };
    // Checked on its own, because the comparison of the three pictures would also pass if the
    // button were a black box in all of them.
    QVERIFY2(darkShare(still) < 0.1, qPrintable(QString::number(darkShare(still))));
    const QPoint flag(button->width() / 4, button->height() / 2);
    QTest::mouseMove(button, flag);
    QTRY_VERIFY(button->underMouse());
    const QImage hovered = button->grab().toImage();
    QTest::mousePress(button, Qt::LeftButton, {}, flag);
    QTRY_VERIFY(button->isDown());
    const QImage pressed = button->grab().toImage();
    // The mouse button is released and English restored before the pictures are judged, since a
    // failed check returns from the test at once.
    QTest::mouseRelease(button, Qt::LeftButton, {}, flag);
    m_window->updateTranslators(QStringLiteral("en"));
    QVERIFY2(darkShare(hovered) < 0.1, qPrintable(QString::number(darkShare(hovered))));
    QVERIFY2(darkShare(pressed) < 0.1, qPrintable(QString::number(darkShare(pressed))));
    // Its icon and its menu arrow, as at rest.
    QCOMPARE(hovered, still);
    QCOMPARE(pressed, still);
}

// The expected texts start with three blanks, which belong to the label's text and are compared
// with it.
void tst_MainWindow::statusLabel_data()
{
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("shown");
    QTest::newRow("path") << "/home/user/house.sxprj" << "   Project: /home/user/house.sxprj";
    QTest::newRow("new") << MainWindow::STATUS_NEW_PROJECT << "   Project: New project";
    QTest::newRow("default") << MainWindow::STATUS_DEFAULT_PROJECT << "   Project: Default project";
    QTest::newRow("nothing yet") << QString() << "   Project: ";
    // A file's name is the user's text: shown as it is, not as markup.
    QTest::newRow("markup in the name") << "/home/user/<b>house</b> &amp; <img src=x.png>.sxprj"
                                        << "   Project: /home/user/<b>house</b> &amp; <img src=x.png>.sxprj";
}

// Passes a status to the window and reads the label back, both its text and the format it is shown
// in.
void tst_MainWindow::statusLabel()
{
    QFETCH(QString, status);
    QFETCH(QString, shown);
    // The row "nothing yet" holds a null string and skips the call, so there the label is checked
    // as the new window left it.
    if (!status.isNull())
        m_window->updateStatusLabel(status);
    QCOMPARE(m_window->statusLabel()->text(), shown);
    // The default format of a QLabel guesses from the text. With it, the row with <b> and &amp;
    // would be drawn as markup, although text() would still return the string unchanged, so the
    // text alone does not prove the case.
    QCOMPARE(m_window->statusLabel()->textFormat(), Qt::PlainText);
}

// Switches to Arabic and back through the language actions while a project is open, and checks
// that the layout, the help text and the current node of the tree come through the switch.
void tst_MainWindow::languageSwitchAndDirection()
{
    QActionGroup *group = m_window->languageActionGroup();
    QVERIFY(group);
    QVERIFY(MainWindow::locales().size() >= 2);
    // Counted over all actions, because checkedAction() alone would not reveal a second checked
    // one.
    int checked = 0;
    for (QAction *action : group->actions())
        checked += action->isChecked() ? 1 : 0;
    QCOMPARE(checked, 1);
    QCOMPARE(group->checkedAction()->data().toString(), InitSettings::locale());
    QAction *arabic = nullptr;
    QAction *english = nullptr;
    for (QAction *action : group->actions()) {
        // The locale in an action's data says which language it stands for; its text is meant for
        // the user.
        if (action->data().toString() == Kelvora::Utilities::Localization::LanguageSettings::ARABIC_LOCALE)
            arabic = action;
        if (action->data().toString() == QLatin1String("en"))
            english = action;
    }
    QVERIFY(arabic && english);
    m_window->openConfig(demoProject());
    DevicesTree *tree = m_window->configurator()->devicesTree();
    // The lights of server 2, not of the first one, so a selection that falls back to the first
    // gateway when the tree is rebuilt would be noticed.
    const QModelIndex lights = tree->findIndex(DevicesTreeModel::NodeLights, 2);
    tree->selectionModel()->setCurrentIndex(lights, QItemSelectionModel::SelectCurrent);
    arabic->trigger();
    QCOMPARE(m_window->layoutDirection(), Qt::RightToLeft);
    // The help text's direction sits in its document's text option, apart from the layout
    // direction of the widgets, so it is checked separately.
    QTextEdit *help = m_window->configurator()->helpEdit();
    QCOMPARE(help->document()->defaultTextOption().textDirection(), Qt::RightToLeft);
    QCOMPARE(group->checkedAction(), arabic);
    // The same node is current in the rebuilt tree.
    QCOMPARE(tree->selectedNodeType(), DevicesTreeModel::NodeLights);
    QCOMPARE(tree->selectedServerId(), 2);
    english->trigger();
    QCOMPARE(m_window->layoutDirection(), Qt::LeftToRight);
    QCOMPARE(help->document()->defaultTextOption().textDirection(), Qt::LeftToRight);
    QCOMPARE(Kelvora::Utilities::Localization::TranslatorsManager::instance()->currentLocale(),
             QStringLiteral("en"));
}

// In right-to-left text a path is one left-to-right piece (a Unicode isolate) wherever it is
// shown: the status label, the title, the activate action's tip and the open error; back in
// a left-to-right language it is the plain path again.
void tst_MainWindow::pathsReadLeftToRightInArabic()
{
    TestSupport::FakePrompter prompter;
    // U+2066 opens a left-to-right isolate and U+2069 closes it. Both are invisible on screen but
    // are characters of the string, so contains() and endsWith() can look for them.
    const QString lri(QChar(0x2066));
    const QString pdi(QChar(0x2069));
    const auto isolated = [&](const QString &path) -> QString { return lri + QDir::toNativeSeparators(path) + pdi; };
    QAction *arabic = nullptr;
    QAction *english = nullptr;
    for (QAction *action : m_window->languageActionGroup()->actions()) {
        if (action->data().toString() == Kelvora::Utilities::Localization::LanguageSettings::ARABIC_LOCALE)
            arabic = action;
        if (action->data().toString() == QLatin1String("en"))
            english = action;
    }
    QVERIFY(arabic && english);
    const QString house = m_folder.filePath(QStringLiteral("bidi/my-home.sxprj"));
    QVERIFY(copyFile(demoProject(), house));
    // This file is opened while the window is still left-to-right, so the switch has to rewrite
    // texts already on screen. The second file is opened after the switch and checks that new
    // texts get the marks too.
    QVERIFY(m_window->openConfig(house));
    arabic->trigger();
    QVERIFY2(m_window->statusLabel()->text().endsWith(isolated(house)), qPrintable(m_window->statusLabel()->text()));
    // Just the file name is isolated. "[*]" stays outside the marks, as Qt looks for it in the
    // title to show that the window is modified.
    QVERIFY(m_window->windowTitle().startsWith(isolated(QStringLiteral("my-home.sxprj")) + QStringLiteral("[*]")));
    QVERIFY(ActionManager::getActionByKey(ActionManager::CONFIG_ACTIVATE_ACTION)->toolTip().contains(
            isolated(Kelvora::Utilities::PathProvider::configPrjFullName())));
    // A file opened while the window is right-to-left, and one that cannot be read.
    const QString other = m_folder.filePath(QStringLiteral("bidi/other.sxprj"));
    QVERIFY(copyFile(demoProject(), other));
    QVERIFY(m_window->openConfig(other));
    QVERIFY(m_window->statusLabel()->text().endsWith(isolated(other)));
    const QString missing = m_folder.filePath(QStringLiteral("bidi/missing.sxprj"));
    // The failed open shows one error box and leaves other.sxprj open, which is why the last
    // comparison of the label expects that file and not the missing one.
    QVERIFY(!m_window->openConfig(missing));
    QCOMPARE(prompter.texts().size(), 1);
    QVERIFY2(prompter.texts().first().contains(isolated(missing)), qPrintable(prompter.texts().first()));
    english->trigger();
    QCOMPARE(m_window->statusLabel()->text(),
             MainWindow::STATUS_LABEL_INDENT + QStringLiteral("Project: ") + QDir::toNativeSeparators(other));
    QVERIFY(!m_window->windowTitle().contains(lri));
}

void tst_MainWindow::everyLibraryFollowsTheLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("fileMenu");     // this program's catalog
    QTest::addColumn<QString>("languageName"); // the language menu's entry of English
    QTest::addColumn<QString>("typeName");     // the devices library: a device type
    QTest::addColumn<QString>("noText");       // the devices library: a yes/no cell
    QTest::addColumn<QString>("validation");   // the devices library: a validator message
    QTest::addColumn<QStringList>("addresses"); // the devices library: "General", "Group 5"
    QTest::addColumn<int>("direction");
    QTest::addColumn<QString>("lookIn");        // Qt's own catalog: a file dialog's label
    // The validation text is a fragment that may stand anywhere in the joined messages; the other
    // texts have to match whole.
    QTest::newRow("German") << "de" << "&Datei" << "English" << "Dimmer 100 Stufen" << "Nein"
                            << "hat keine Beschreibung."
                            << QStringList {"Generell", "Gruppe 5"} << int(Qt::LeftToRight)
                            << "Suchen in:";
    QTest::newRow("Arabic") << "ar" << QString::fromUtf8("&ملف") << "English"
                            << QString::fromUtf8("مخفّت 100 درجة")
                            << QString::fromUtf8("لا") << QString::fromUtf8("وصف.")
                            << QStringList {QString::fromUtf8("عام"),
                                            QString::fromUtf8("المجموعة 5")}
                            << int(Qt::RightToLeft) << QString::fromUtf8("اعثر في:");
}

// A language picked in the menu reaches at once the texts that the libraries give the
// window, not only the program's own, and Qt's own widgets follow the direction.
void tst_MainWindow::everyLibraryFollowsTheLanguage()
{
    QFETCH(QString, locale);
    QFETCH(QString, fileMenu);
    QFETCH(QString, languageName);
    QFETCH(QString, typeName);
    QFETCH(QString, noText);
    QFETCH(QString, validation);
    QFETCH(QStringList, addresses);
    QFETCH(int, direction);
    QFETCH(QString, lookIn);
    // Has to exist before the language is switched: catalogs are looked up by the application's
    // name, which otherwise is that of the test program.
    const ProgramCatalogs catalogs;

    m_window->openConfig(demoProject());
    QVERIFY(m_window->config());
    // A light without description gives the validator something to say.
    Kelvora::Devices::BaseDeviceProperties *kitchen = m_window->config()->getDeviceById(3);
    QVERIFY(kitchen);
    kitchen->setDescription(QString());
    // The description was changed in the project directly and not through the table, so the
    // validation is run by hand.
    m_window->configurator()->validate();
    DevicesTree *tree = m_window->configurator()->devicesTree();
    tree->selectionModel()->setCurrentIndex(tree->findIndex(DevicesTreeModel::NodeLights, 1),
                                            QItemSelectionModel::SelectCurrent);

    // The cells of the first light, found by their English texts.
    QAbstractItemModel *table = m_window->configurator()->devicesTable()->model();
    QVERIFY(table && table->rowCount() > 0);
    // The cells are located once, in English, and looked up by row and column after the switch,
    // when their English texts are gone. This relies on the table keeping its order of rows and
    // columns in each language.
    int typeColumn = -1;
    int noColumn = -1;
    int row = -1;
    for (int r = 0; r < table->rowCount() && row < 0; ++r) {
        for (int c = 0; c < table->columnCount(); ++c) {
            const QString text = table->index(r, c).data().toString();
            if (text == QLatin1String("Dimmer 100 steps"))
                typeColumn = c;
            if (text == QLatin1String("No"))
                noColumn = c;
        }
        if (typeColumn >= 0 && noColumn >= 0)
            row = r;
    }
    QVERIFY2(row >= 0, "no dimmer with a No cell among the lights of the demo project");
    QList<QModelIndex> addressCells;
    // match() searches down a single column from the index it is given, so the columns are tried
    // one after the other, from row 0, until one holds the text. The order here is the order of
    // the addresses column in the data table.
    for (const QString &english : {QStringLiteral("General"), QStringLiteral("Group 5")}) {
        QModelIndexList inColumns;
        for (int c = 0; c < table->columnCount() && inColumns.isEmpty(); ++c)
            inColumns = table->match(table->index(0, c), Qt::DisplayRole, english, 1,
                                     Qt::MatchExactly);
        QVERIFY2(!inColumns.isEmpty(), qPrintable(english));
        addressCells.append(inColumns.first());
    }
    QAbstractItemModel *validationModel = m_window->configurator()->validationList()->model();
    QVERIFY(validationModel->rowCount() > 0);
    // Reads the model anew at each call, so the same lambda gives the English texts now and the
    // translated ones after the switch. The list's model therefore has to stay the same object.
    // The texts are joined so that one contains() searches all of them.
    const auto validationTexts = [validationModel] {
        QStringList texts;
        for (int r = 0; r < validationModel->rowCount(); ++r)
            texts.append(validationModel->index(r, 0).data().toString());
        return texts.join(QLatin1Char('\n'));
    };
    QVERIFY(validationTexts().contains(QLatin1String("has no description.")));

    QAction *entry = nullptr;
    QAction *english = nullptr;
    for (QAction *action : m_window->languageActionGroup()->actions()) {
        if (action->data().toString() == locale)
            entry = action;
        if (action->data().toString() == QLatin1String("en"))
            english = action;
    }
    QVERIFY(entry && english);
    QCOMPARE(english->text(), languageName);
    entry->trigger();

    QCOMPARE(m_window->menuBar()->actions().at(0)->text(), fileMenu);
    // Fetched again, as the view may have been given another model by the switch.
    table = m_window->configurator()->devicesTable()->model();
    QCOMPARE(table->index(row, typeColumn).data().toString(), typeName);
    QCOMPARE(table->index(row, noColumn).data().toString(), noText);
    // The stored indexes belong to the model from before the switch, so just their row and column
    // numbers are used and turned into indexes of the current model.
    for (int i = 0; i < addressCells.size(); ++i)
        QCOMPARE(table->index(addressCells.at(i).row(), addressCells.at(i).column()).data().toString(),
                 addresses.at(i));
    QVERIFY2(validationTexts().contains(validation), qPrintable(validationTexts()));
    // A list that shows both languages would pass the check above, so the English text must be
    // gone as well.
    QVERIFY(!validationTexts().contains(QLatin1String("has no description.")));
    QCOMPARE(int(m_window->layoutDirection()), direction);
    // The application's direction is checked beside the window's: a window can be mirrored on its
    // own while widgets created later still take the application's direction.
    QCOMPARE(int(QApplication::layoutDirection()), direction);
    // Qt's own dialogs, opened after the switch (Qt's widget dialog, as on a desktop without
    // a platform dialog; the language menu is out of reach while a dialog is open)
    const auto lookInText = [this]() {
        // A new dialog for each call, so its labels are made after the switch. Without the native
        // dialog Qt builds its own widgets, and the label can be found by its object name. If
        // there is none, the empty text fails the comparison instead of crashing.
        QFileDialog opened(m_window.get());
        opened.setOption(QFileDialog::DontUseNativeDialog, true);
        QLabel *label = opened.findChild<QLabel *>(QStringLiteral("lookInLabel"));
        return label ? label->text() : QString();
    };
    QCOMPARE(lookInText(), lookIn);

    // The same row and columns once more: going back must restore the English cells, the direction
    // and the text from Qt's own catalog.
    english->trigger();
    table = m_window->configurator()->devicesTable()->model();
    QCOMPARE(table->index(row, typeColumn).data().toString(), QStringLiteral("Dimmer 100 steps"));
    QCOMPARE(QApplication::layoutDirection(), Qt::LeftToRight);
    QCOMPARE(lookInText(), QStringLiteral("Look in:"));
}

// Picking a language does not touch the settings; writeSettings() does. Reading the settings back
// from storage then shows that the choice was saved and not just held in memory.
void tst_MainWindow::writeSettingsStoresTheCheckedLanguage()
{
    // A language that is not checked will do; the loop keeps the last one it finds.
    QAction *other = nullptr;
    for (QAction *action : m_window->languageActionGroup()->actions()) {
        if (!action->isChecked())
            other = action;
    }
    QVERIFY(other);
    other->trigger();
    QCOMPARE(InitSettings::locale(), QStringLiteral("en"));
    m_window->writeSettings();
    QCOMPARE(InitSettings::locale(), other->data().toString());
    // The defaults name English, so a locale that matches after readSettings() must have come from
    // the stored settings.
    InitSettings::resetToDefaults();
    InitSettings::readSettings();
    QCOMPARE(InitSettings::locale(), other->data().toString());
    // init() resets the settings in memory but not what has been stored, so the language is
    // written back as English for whoever reads the settings next.
    InitSettings::setLocale(QStringLiteral("en"));
    InitSettings::writeSettings();
    // The translators are shared by the whole process; without this the following tests would
    // compare their English texts with translated ones.
    Kelvora::Utilities::Localization::TranslatorsManager::instance()->updateTranslators(QStringLiteral("en"));
}

// The window emits shown() for each show event and the controller answers with one start of the
// update, so the count goes from 1 to 2 although the window is not hidden in between.
void tst_MainWindow::everyShowAsksForTheUpdate()
{
    ApplicationUpdateController controller(nullptr);
    // The spy has to exist before show(), which delivers the first show event before it returns.
    QSignalSpy started(&controller, &ApplicationUpdateController::applicationUpdateStarted);
    connect(m_window.get(), SIGNAL(shown()), &controller, SLOT(startApplicationUpdate()));
    m_window->show();
    QCOMPARE(started.count(), 1);
    // A restore from minimised arrives as another show event.
    QShowEvent event;
    // sendEvent() delivers the event before it returns, so the count can be read without waiting.
    QApplication::sendEvent(m_window.get(), &event);
    QCOMPARE(started.count(), 2);
}

// Opens a damaged file over a good project: one error box has to appear, and the good project has
// to stay open under its own file name.
void tst_MainWindow::openFailureShowsTheErrorAndKeepsTheProject()
{
    TestSupport::FakePrompter prompter;
    QVERIFY(m_window->openConfig(demoProject()));
    // Kept as a pointer: finding the same object afterwards shows that the project was not closed
    // and read again.
    Kelvora::Devices::Configuration *open = m_window->config();
    const QString broken = m_folder.filePath(QStringLiteral("broken.sxprj"));
    QFile file(broken);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The text ends inside a tag, so the file exists and can be read but is not complete XML.
    file.write("<sentrelProject formatVersion=\"1\"><gateway");
    // Closed before the window reads the file, so the bytes have left the buffer.
    file.close();
    QVERIFY(!m_window->openConfig(broken));
    QCOMPARE(prompter.seen().size(), 1);
    QCOMPARE(prompter.seen().first().title, QStringLiteral("Error"));
    QVERIFY(!prompter.seen().first().text.isEmpty());
    QCOMPARE(prompter.seen().first().buttons, QStringList{"OK"});
    QCOMPARE(m_window->config(), open);
    QCOMPARE(m_window->currentFile(), QFileInfo(demoProject()).absoluteFilePath());
}

// Differs from openConfig(), which keeps the old project on failure: a file-open request gives up
// the open project even when the new file cannot be read. Without a project, Save As and Activate
// have to be disabled.
void tst_MainWindow::fileOpenRequestFailureLeavesNoProject()
{
    TestSupport::FakePrompter prompter;
    QVERIFY(m_window->openConfig(demoProject()));
    m_window->openConfigAskSaveCurrentChanges(m_folder.filePath(QStringLiteral("missing.sxprj")));
    QCOMPARE(m_window->config(), nullptr);
    QVERIFY(!ActionManager::getActionByKey(ActionManager::CONFIG_SAVE_AS_ACTION)->isEnabled());
    QVERIFY(!ActionManager::getActionByKey(ActionManager::CONFIG_ACTIVATE_ACTION)->isEnabled());
}

// Cancel in the save question ends the request before anything is closed.
void tst_MainWindow::fileOpenRequestCancelledKeepsTheProject()
{
    TestSupport::FakePrompter prompter;
    QVERIFY(m_window->openConfig(demoProject()));
    Kelvora::Devices::Configuration *open = m_window->config();
    open->setVersion(open->version() + 1); // an unsaved change
    QVERIFY(open->hasChanges());
    prompter.answer(QStringLiteral("Cancel"));
    // Asks for the very file that is open. The question about the unsaved change comes all the
    // same, and after Cancel the window still holds the same object, not a fresh read of the file.
    m_window->openConfigAskSaveCurrentChanges(demoProject());
    QCOMPARE(prompter.texts(), QStringList{"Current configuration has been changed. Do you want to save it?"});
    QCOMPARE(prompter.seen().first().buttons, (QStringList{"Save", "Don't save", "Cancel"}));
    QCOMPARE(m_window->config(), open);
}

// The test puts real paths in the place of ABSOLUTE and LOOP and creates the links for the latter.
// The column "error" holds a part of the message; when it is empty, no box may appear.
void tst_MainWindow::secondStart_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<bool>("opened");
    QTest::addColumn<QString>("error"); // part of the error box's text, empty for none
    QTest::newRow("relative to the later start") << "house.sxprj" << true << QString();
    QTest::newRow("absolute") << "ABSOLUTE" << true << QString();
    // An argument that starts with a slash and is a switch opens nothing and shows no error,
    // whether the switch is known or not.
    QTest::newRow("log switch") << "/verbose" << false << QString();
    QTest::newRow("unknown switch") << "/fast" << false << QString();
    QTest::newRow("names nothing") << "nothing.sxprj" << false << "does not exist";
    QTest::newRow("link loop") << "LOOP" << false << "links form a loop";
}

// Hands the arguments of a later start to the running window, the program name first as in argv.
// The window has to be visible afterwards, whether a file was opened or not.
void tst_MainWindow::secondStart()
{
    QFETCH(QString, argument);
    QFETCH(bool, opened);
    QFETCH(QString, error);
    TestSupport::FakePrompter prompter;
    const QString copy = m_folder.filePath(QStringLiteral("house.sxprj"));
    QFile::remove(copy);
    QVERIFY(QFile::copy(demoProject(), copy));
    if (argument == QLatin1String("ABSOLUTE"))
        argument = copy;
    if (argument == QLatin1String("LOOP")) {
        argument = m_folder.filePath(QStringLiteral("loop.sxprj"));
        const QString other = m_folder.filePath(QStringLiteral("loop2.sxprj"));
        QFile::remove(argument);
        QFile::remove(other);
        // The two links point at each other, so following either of them does not end at a file.
        QVERIFY(QFile::link(other, argument));
        QVERIFY(QFile::link(argument, other));
    }
    // The running instance's own folder is not the later start's.
    const QString before = QDir::currentPath();
    QDir::setCurrent(QDir::tempPath());
    // Built relative to the temporary folder, which is the current folder from here until the
    // request has been handled. A path resolved against another folder would not find the copy.
    if (argument == QLatin1String("house.sxprj"))
        argument = QDir(QDir::tempPath()).relativeFilePath(copy);
    m_window->onAppStartRequest({QStringLiteral("SentrelAdmin"), argument});
    // Restored before the checks, since a failed one returns at once and would leave the process
    // in another folder for the tests that follow.
    QDir::setCurrent(before);
    QVERIFY(m_window->isVisible());
    QCOMPARE(m_window->config() != nullptr, opened);
    if (opened)
        QCOMPARE(m_window->currentFile(), copy);
    if (error.isEmpty()) {
        QVERIFY(prompter.seen().isEmpty());
    } else {
        // Said as Open says it: the error box titled "Error".
        QCOMPARE(prompter.seen().size(), 1);
        QCOMPARE(prompter.seen().first().title, QStringLiteral("Error"));
        QVERIFY2(prompter.texts().first().contains(error), qPrintable(prompter.texts().first()));
    }
}

// A later start arrives while the running instance shows a question or a message: the
// command that asked still works on the open project, so the request waits until the box
// has closed, then opens its file (asking to save first when there is still a change).
void tst_MainWindow::secondStartWaitsWhileABoxIsOpen_data()
{
    // The command says what brings up the box, the answer is the button that ends it, and box is a
    // part of its text by which the test makes sure that the intended box came.
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("box");
    QTest::newRow("save question of New") << "new" << "Cancel" << "Current configuration has been changed";
    QTest::newRow("save question of Open") << "open" << "Cancel" << "Current configuration has been changed";
    QTest::newRow("save question of Load configuration") << "load" << "Cancel" << "Current configuration has been changed";
    QTest::newRow("save question of the close") << "close" << "Cancel" << "Current configuration has been changed";
    QTest::newRow("save question of a file-open request") << "request" << "Cancel" << "Current configuration has been changed";
    QTest::newRow("save question of an earlier start") << "start" << "Cancel" << "Current configuration has been changed";
    QTest::newRow("open error") << "broken" << "OK" << "broken.sxprj";
    QTest::newRow("overwrite question of Activate") << "activate" << "No" << "overwrite the current active configuration";
    QTest::newRow("activation refused") << "refused" << "OK" << "not allowed when there are errors";
    QTest::newRow("remove question") << "remove" << "No" << "Are you sure you want to delete";
}

// The request arrives through whileShowing, so the command that asked is still on the call stack.
// It has to be counted as pending at that moment, with the old project still open, and to be
// carried out after the command has returned.
void tst_MainWindow::secondStartWaitsWhileABoxIsOpen()
{
    QFETCH(QString, command);
    QFETCH(QString, answer);
    QFETCH(QString, box);
    TestSupport::ModalPrompter prompter;
    const QString house = m_folder.filePath(QStringLiteral("house.sxprj"));
    const QString other = m_folder.filePath(QStringLiteral("other.sxprj"));
    const QString broken = m_folder.filePath(QStringLiteral("broken.sxprj"));
    QFile::remove(house);
    QFile::remove(other);
    QVERIFY(QFile::copy(demoProject(), house));
    QVERIFY(QFile::copy(demoProject(), other));
    QFile brokenFile(broken);
    QVERIFY(brokenFile.open(QIODevice::WriteOnly | QIODevice::Truncate));
    brokenFile.write("<sentrelProject formatVersion=\"1\"><light");
    brokenFile.close();
    const QString activeFile = Kelvora::Utilities::PathProvider::configPrjFullName();
    QVERIFY(copyFile(demoProject(), activeFile));

    // The project set here has a gateway that does not pass the validation, so Activate refuses it
    // with a message instead of asking its overwrite question.
    if (command == QLatin1String("refused")) {
        Kelvora::Devices::Configuration *bad = TestSupport::makeProject();
        bad->addDevice(Kelvora::Devices::WebServerDeviceProperties(
                -1, Kelvora::Devices::DeviceNetworkAddress(0, QStringLiteral("192.168.1.30"), 20000, 0, 0, QStringLiteral("12")),
                true, QStringLiteral("Bad password")));
        m_window->configurator()->setConfiguration(bad);
    } else {
        QVERIFY(m_window->openConfig(other));
    }
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    Kelvora::Devices::Configuration *open = m_window->config();
    // These four commands show their box on an unchanged project. The others show the save
    // question, which needs an unsaved change first.
    const bool changed = command != QLatin1String("activate") && command != QLatin1String("remove")
            && command != QLatin1String("broken") && command != QLatin1String("refused");
    if (changed)
        open->setVersion(open->version() + 1);

    bool waited = false;
    prompter.whileShowing = [&]() {
        // What the single-instance application hands over from its event loop.
        m_window->onAppStartRequest({QStringLiteral("SentrelAdmin"), house});
        // Gives the event loop inside the box time to handle the request. Without this time, a
        // request that was merely posted would look like one that waits.
        QTest::qWait(300);
        // Noted here and checked after the command: a QVERIFY inside the lambda would return from
        // the lambda and not from the test.
        waited = m_window->pendingStartRequests() == 1 && m_window->config() == open;
    };
    // Taken by the box of the command itself, as it is queued first.
    prompter.answer(answer);
    // The request's own save question, later, when the project still has changes.
    prompter.answer(QStringLiteral("Don't save"));

    if (command == QLatin1String("new")) {
        ActionManager::getActionByKey(ActionManager::CONFIG_NEW_ACTION)->trigger();
    } else if (command == QLatin1String("open")) {
        ActionManager::getActionByKey(ActionManager::CONFIG_OPEN_ACTION)->trigger();
    } else if (command == QLatin1String("load")) {
        ActionManager::getActionByKey(ActionManager::CONFIG_LOAD_ACTION)->trigger();
    } else if (command == QLatin1String("close")) {
        // Cancel stops the close, which close() reports as false.
        QVERIFY(!m_window->close());
    } else if (command == QLatin1String("request")) {
        m_window->openConfigAskSaveCurrentChanges(other);
    } else if (command == QLatin1String("start")) {
        m_window->onAppStartRequest({QStringLiteral("SentrelAdmin"), other});
    } else if (command == QLatin1String("broken")) {
        // Open needs two answers here: the file for its dialog, and the OK queued above for the
        // error box that follows.
        prompter.answerFile(broken);
        ActionManager::getActionByKey(ActionManager::CONFIG_OPEN_ACTION)->trigger();
    } else if (command == QLatin1String("activate") || command == QLatin1String("refused")) {
        // The window lives in this thread, so the slot has run to its end when invokeMethod()
        // returns; the result says that a slot of this name was found and called.
        QVERIFY(QMetaObject::invokeMethod(m_window.get(), "activateConfiguration"));
    } else if (command == QLatin1String("remove")) {
        DevicesTree *tree = m_window->configurator()->devicesTree();
        tree->selectionModel()->setCurrentIndex(tree->findIndex(DevicesTreeModel::NodeLights, 1),
                                                QItemSelectionModel::SelectCurrent);
        TestSupport::actOnRow(m_window->configurator()->devicesTable(), 0,
                              ActionManager::DEVICES_REMOVE_ACTION);
    }
    // Checked first: without a box, texts() has no first entry to look at and whileShowing has not
    // run.
    QVERIFY2(!prompter.texts().isEmpty(), "no box was shown");
    QVERIFY2(prompter.texts().first().contains(box), qPrintable(prompter.texts().first()));
    QVERIFY2(waited, "the request was handled while the box was open");
    // Once the box has closed, the request opens its file.
    QTRY_COMPARE(m_window->currentFile(), house);
    // The request leaves the queue when it is carried out and must not be handled a second time.
    QCOMPARE(m_window->pendingStartRequests(), 0);
    QVERIFY(m_window->config() != nullptr);
    // house.sxprj was just read from disk, so the change made to the old project before the
    // command must not show here.
    QVERIFY(!m_window->config()->hasChanges());
}

// Follows the title through a window without a project, an opened file, an edit, a Save As and a
// new project.
void tst_MainWindow::windowTitleNamesTheProjectAndItsChanges()
{
    TestSupport::FakePrompter prompter;
    const QString application = QApplication::applicationName();
    // "[*]" is Qt's placeholder for the modified mark. windowTitle() returns it as written,
    // whether the window is modified or not, so the state itself is asked through
    // isWindowModified().
    QCOMPARE(m_window->windowTitle(), application + QStringLiteral("[*]"));
    QVERIFY(m_window->openConfig(demoProject()));
    const QString name = QFileInfo(demoProject()).fileName();
    QCOMPARE(m_window->windowTitle(), name + QStringLiteral("[*] - ") + application);
    QVERIFY(!m_window->isWindowModified());
    // An edit in a table: the editor tells the window, which marks the title.
    DevicesTree *tree = m_window->configurator()->devicesTree();
    tree->selectionModel()->setCurrentIndex(tree->findIndex(DevicesTreeModel::NodeLights, 1),
                                            QItemSelectionModel::SelectCurrent);
    QAbstractItemModel *model = m_window->configurator()->devicesTable()->model();
    QVERIFY(model && model->rowCount() > 0);
    QVERIFY(model->setData(model->index(0, 0), QStringLiteral("Renamed light"), Qt::EditRole));
    // Polled, as the mark need not be set by the time setData() returns.
    QTRY_VERIFY(m_window->isWindowModified());
    const QString saved = m_folder.filePath(QStringLiteral("titled.sxprj"));
    prompter.answerFile(saved);
    QVERIFY(QMetaObject::invokeMethod(m_window.get(), "saveAs"));
    QCOMPARE(m_window->windowTitle(), QStringLiteral("titled.sxprj[*] - ") + application);
    QVERIFY(!m_window->isWindowModified());
    // The project was saved just before, so New asks nothing and no further answer is queued.
    ActionManager::getActionByKey(ActionManager::CONFIG_NEW_ACTION)->trigger();
    QCOMPARE(m_window->windowTitle(), QStringLiteral("New project[*] - ") + application);
    // The activate action says where the project goes.
    QVERIFY(ActionManager::getActionByKey(ActionManager::CONFIG_ACTIVATE_ACTION)->toolTip().contains(
            QDir::toNativeSeparators(Kelvora::Utilities::PathProvider::configPrjFullName())));
}

// The first rectangle is the free area of a screen, the second the window expected in it.
void tst_MainWindow::initialGeometry_data()
{
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("geometry");
    // The expected size is 70% of the width and 75% of the height, centred: 0.7 * 1920 = 1344 and
    // 0.75 * 1040 = 780, with margins of (1920 - 1344) / 2 = 288 and (1040 - 780) / 2 = 130.
    QTest::newRow("1920x1080") << QRect(0, 0, 1920, 1040) << QRect(288, 130, 1344, 780);
    // 70% of 1280 would be 896, but the width is held at 950, which leaves (1280 - 950) / 2 = 165
    // at the side. The height is still 75%: 600 of 800, with 100 above.
    QTest::newRow("1280x800") << QRect(0, 0, 1280, 800) << QRect(165, 100, 950, 600);
    // The position counts from the screen's own origin: 1920 + 165 across, and (1024 - 768) / 2 =
    // 128 down.
    QTest::newRow("second screen") << QRect(1920, 0, 1280, 1024) << QRect(1920 + 165, 128, 950, 768);
    // A screen narrower than 950 gives the window its whole area, so the window does not reach
    // past the edges.
    QTest::newRow("smaller than the window") << QRect(0, 0, 800, 600) << QRect(0, 0, 800, 600);
}

// initialGeometry() is static and takes the free area as an argument, so sizes can be tested
// without such a screen being attached.
void tst_MainWindow::initialGeometry()
{
    QFETCH(QRect, available);
    QFETCH(QRect, geometry);
    QCOMPARE(MainWindow::initialGeometry(available), geometry);
}

// At the first width the window opens with, every header of every table reads whole.
void tst_MainWindow::headersAreNotCut()
{
    TestSupport::FakePrompter prompter;
    QVERIFY(m_window->openConfig(demoProject()));
    // Gives a window 950 pixels wide, whatever screen the test runs on. This is the narrow case
    // from initialGeometry_data(), in which the columns have the least room.
    m_window->setGeometry(MainWindow::initialGeometry(QRect(0, 0, 1280, 800)));
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    DevicesTree *tree = m_window->configurator()->devicesTree();
    const QList<DevicesTreeModel::NodeType> nodes = {
        DevicesTreeModel::NodeLights, DevicesTreeModel::NodeSensors, DevicesTreeModel::NodeAutomation,
        DevicesTreeModel::NodeScenarios, DevicesTreeModel::NodeThermoregulation,
        DevicesTreeModel::NodeSoundSystem, DevicesTreeModel::NodeEnergy, DevicesTreeModel::NodeLoad};
    for (DevicesTreeModel::NodeType node : nodes) {
        tree->selectionModel()->setCurrentIndex(tree->findIndex(node, 1), QItemSelectionModel::SelectCurrent);
        // Lets the table take up the new node and lay out its columns before they are measured.
        QCoreApplication::processEvents();
        QTableView *table = m_window->configurator()->devicesTable();
        QHeaderView *header = table->horizontalHeader();
        for (int c = 0; c < header->count(); ++c) {
            // A hidden section has a width of 0 and would fail the check although nobody sees it.
            if (header->isSectionHidden(c))
                continue;
            const QString text = table->model()->headerData(c, Qt::Horizontal).toString();
            // The size hint is the width the header wants for its text, so a smaller section would
            // cut it. The message names the node, the column and both widths, as the loop covers
            // many columns in one test.
            QVERIFY2(header->sectionSize(c) >= header->sectionSizeHint(c),
                     qPrintable(QStringLiteral("node %1, column \"%2\": %3 < %4")
                                        .arg(int(node)).arg(text).arg(header->sectionSize(c))
                                        .arg(header->sectionSizeHint(c))));
        }
    }
}

void tst_MainWindow::textsAreWholeAtTheFirstWidth_data()
{
    // The row with the long gateway name lists no tables, so it checks just the tree: that the
    // longer text still reads whole and that the tree keeps below half of the splitter's width.
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("gateway");     // the first gateway's description
    QTest::addColumn<QList<int>>("tables");   // the node types whose every cell reads whole
    const QList<int> all = {DevicesTreeModel::NodeLights, DevicesTreeModel::NodeSensors,
                            DevicesTreeModel::NodeAutomation, DevicesTreeModel::NodeScenarios,
                            DevicesTreeModel::NodeThermoregulation, DevicesTreeModel::NodeSoundSystem,
                            DevicesTreeModel::NodeEnergy, DevicesTreeModel::NodeLoad};
    QTest::newRow("English") << "en" << "Ground floor gateway" << all;
    QTest::newRow("German") << "de" << "Ground floor gateway" << QList<int>{DevicesTreeModel::NodeLoad};
    QTest::newRow("Arabic") << "ar" << "Ground floor gateway" << QList<int>{DevicesTreeModel::NodeLoad};
    QTest::newRow("long gateway name") << "en" << "Ground floor gateway, garden side" << QList<int>();
}

// At the width the window first opens with on a 1280x800 screen, every node of the tree
// reads whole, and so do the cells of the tables where they all fit beside their headers
// ("Load with economic evaluation" among them).
void tst_MainWindow::textsAreWholeAtTheFirstWidth()
{
    QFETCH(QString, locale);
    QFETCH(QString, gateway);
    QFETCH(QList<int>, tables);
    TestSupport::FakePrompter prompter;
    const ProgramCatalogs catalogs;
    // The language is chosen through its menu action before the project is opened, so tree and
    // tables are filled in that language from the start.
    for (QAction *action : m_window->languageActionGroup()->actions()) {
        if (action->data().toString() == locale)
            action->trigger();
    }
    // Fails when no action carries the locale as well as when the switch did not take effect.
    QCOMPARE(TranslatorsManager::instance()->currentLocale(), locale);
    const QString house = m_folder.filePath(QStringLiteral("whole/house.sxprj"));
    // The gateway's description is changed in the file's text before the file is opened. For the
    // rows that keep the demo's own description the replacement leaves the text as it was.
    QByteArray data = fileData(demoProject());
    data.replace("description=\"Ground floor gateway\"", QByteArray("description=\"" + gateway.toUtf8() + "\""));
    QVERIFY(QDir().mkpath(QFileInfo(house).absolutePath()));
    QFile file(house);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(data);
    file.close();
    QVERIFY(m_window->openConfig(house));
    m_window->setGeometry(MainWindow::initialGeometry(QRect(0, 0, 1280, 800)));
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));

    DevicesTree *tree = m_window->configurator()->devicesTree();
    const QModelIndex gatewayNode = tree->findIndex(DevicesTreeModel::NodePlant, 1);
    // Also shows that the replacement found its place: if the demo's description were worded
    // differently, the long name would not appear here.
    QCOMPARE(gatewayNode.data().toString(), gateway);
    const auto treeIsWhole = [tree]() {
        // indexBelow() walks the rows as they are shown, from top to bottom, so a node inside a
        // collapsed branch is not measured. After the last row it gives an invalid index, which
        // ends the loop.
        for (QModelIndex index = tree->model()->index(0, 0); index.isValid(); index = tree->indexBelow(index)) {
            // visualRect() begins after the indentation, so a node deep in the tree has less room
            // than one at the top and may need a wider tree for a shorter text.
            if (tree->visualRect(index).width() < tree->sizeHintForIndex(index).width())
                return false;
        }
        return true;
    };
    // The widths may still change after the window has been exposed, so the check is repeated
    // until it holds or the time runs out.
    QTRY_VERIFY2(treeIsWhole(), qPrintable(QStringLiteral("tree %1 wide").arg(tree->width())));
    // The table stays the larger part.
    QVERIFY(tree->width() < m_window->configurator()->treeSplitter()->width() / 2);

    // A cell reads whole when its column is as wide as a plain item needs for its text and icon.
    DeviceTableView *table = m_window->configurator()->devicesTable();
    for (int node : std::as_const(tables)) {
        // The table's model is fetched after the selection, as it belongs to the selected node.
        QVERIFY(TestSupport::selectNode(*m_window->configurator(), DevicesTreeModel::NodeType(node), 1));
        QAbstractItemModel *model = table->model();
        QVERIFY(model && model->rowCount() > 0);
        for (int row = 0; row < model->rowCount(); ++row) {
            for (int column = 0; column < model->columnCount(); ++column) {
                const QModelIndex cell = model->index(row, column);
                QVERIFY2(table->columnWidth(column) >= TestSupport::plainItemWidth(table, cell),
                         qPrintable(QStringLiteral("node %1: \"%2\" in %3 px").arg(node)
                                            .arg(cell.data().toString()).arg(table->columnWidth(column))));
            }
        }
    }
}

// Cancels the save question twice, once for a file-open request and once for a later start, and
// counts the lines that this leaves in the log.
void tst_MainWindow::cancelledOpenRequestIsLogged()
{
    TestSupport::FakePrompter prompter;
    // The logger belongs to the whole process. It is set to verbose for this test and back to
    // errors at the end, and its output to standard error is turned off meanwhile.
    Kelvora::Log::Logger::initialize(Kelvora::Log::Logger::ModeVerbose, QStringLiteral("tst_MainWindow"));
    Kelvora::Log::Logger::setStandardErrorEnabled(false);
    QStringList log;
    TestSupport::captureLog(log);
    QVERIFY(m_window->openConfig(demoProject()));
    m_window->config()->setVersion(m_window->config()->version() + 1);
    // Each request needs its own answer, as an answer is used up by the box it closes. Cancel
    // keeps the project changed, so the second request asks again.
    prompter.answer(QStringLiteral("Cancel"));
    m_window->openConfigAskSaveCurrentChanges(demoProject());
    prompter.answer(QStringLiteral("Cancel"));
    m_window->onAppStartRequest({QStringLiteral("SentrelAdmin"), demoProject()});
    // The sink collects into the local list, so it has to be gone before the list is.
    Kelvora::Log::Logger::setSink(nullptr);
    Kelvora::Log::Logger::initialize(Kelvora::Log::Logger::ModeErrors, QStringLiteral("tst_MainWindow"));
    // One line from openConfigAskSaveCurrentChanges() and one from onAppStartRequest().
    QCOMPARE(log.count(QStringLiteral("Action canceled.")), 2);
}

// The four rows combine two conditions: whether there is an active file to overwrite, and whether
// the project holds unsaved edits.
void tst_MainWindow::activationTellsThatUnsavedEditsAreActivated_data()
{
    QTest::addColumn<bool>("activeExists");
    QTest::addColumn<bool>("unsaved");
    QTest::newRow("overwrite, unsaved edits") << true << true;
    QTest::newRow("overwrite, saved") << true << false;
    QTest::newRow("first activation, unsaved edits") << false << true;
    QTest::newRow("first activation, saved") << false << false;
}

// The note about unsaved edits must appear once: in the overwrite question when there is one,
// otherwise in the message at the end.
void tst_MainWindow::activationTellsThatUnsavedEditsAreActivated()
{
    QFETCH(bool, activeExists);
    QFETCH(bool, unsaved);
    TestSupport::FakePrompter prompter;
    const QString activeFile = Kelvora::Utilities::PathProvider::configPrjFullName();
    // Whatever an earlier test activated goes with its folder, so that activeExists alone decides
    // whether there is a file to overwrite.
    QDir(QFileInfo(activeFile).absolutePath()).removeRecursively();
    if (activeExists)
        QVERIFY(copyFile(demoProject(), activeFile));
    QVERIFY(m_window->openConfig(demoProject()));
    if (unsaved)
        m_window->config()->setVersion(m_window->config()->version() + 5);
    // Read after the edit, since activation adds one to the version shown. If the demo had version
    // 3, an unsaved row would stand at 8 here and the active file would get 9; a saved row would
    // go from 3 to 4.
    const int version = m_window->config()->version();
    // Without an active file there is no overwrite question for this answer; the single box is
    // then the message of success.
    prompter.answer(QStringLiteral("Yes"));
    ActionManager::getActionByKey(ActionManager::CONFIG_ACTIVATE_ACTION)->trigger();
    const QString note = QStringLiteral("activated as shown, with its unsaved changes");
    // The question says it when there is one; otherwise the final message does.
    QCOMPARE(prompter.texts().size(), activeExists ? 2 : 1);
    QCOMPARE(prompter.texts().first().contains(note), unsaved);
    QCOMPARE(prompter.texts().last().contains(note), unsaved && !activeExists);
    QVERIFY(prompter.texts().last().startsWith(QStringLiteral("Configuration activated successfully!")));
    // What was shown is what is active.
    QUuid id;
    int activeVersion = 0;
    QVERIFY(Kelvora::Devices::Serialization::XmlSerializer::readIdVersion(activeFile, id, activeVersion));
    QCOMPARE(activeVersion, version + 1);
}

// ----- project file commands -----

void tst_MainWindow::saveQuestion_data()
{
    // Each of the four commands meets five outcomes of the save question. goesOn tells whether the
    // command is then carried out: a cancelled or closed box and a save that fails all stop it.
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("saveFails");
    QTest::addColumn<bool>("goesOn");
    const QStringList commands{"new", "open", "load", "close"};
    for (const QString &command : commands) {
        const QByteArray c = command.toUtf8();
        QTest::newRow(QByteArray(c + ", save").constData()) << command << "Save" << false << true;
        QTest::newRow(QByteArray(c + ", save fails").constData()) << command << "Save" << true << false;
        QTest::newRow(QByteArray(c + ", don't save").constData()) << command << "Don't save" << false << true;
        QTest::newRow(QByteArray(c + ", cancel").constData()) << command << "Cancel" << false << false;
        // An empty answer is the box closed without a button, which has to count as Cancel.
        QTest::newRow(QByteArray(c + ", box closed").constData()) << command << "" << false << false;
    }
}

// Puts an unsaved change into the open project, runs one command and checks where that leaves the
// project, its file and the window.
void tst_MainWindow::saveQuestion()
{
    QFETCH(QString, command);
    QFETCH(QString, answer);
    QFETCH(bool, saveFails);
    QFETCH(bool, goesOn);
    TestSupport::FakePrompter prompter;
    const QString house = m_folder.filePath(QStringLiteral("question/house.sxprj"));
    const QString other = m_folder.filePath(QStringLiteral("question/other.sxprj"));
    QDir(QFileInfo(house).absolutePath()).removeRecursively();
    QVERIFY(copyFile(demoProject(), house));
    QVERIFY(copyFile(demoProject(), other));
    // Load opens the active configuration once the question has been answered, so there has to be
    // one.
    QVERIFY(copyFile(demoProject(), Kelvora::Utilities::PathProvider::configPrjFullName()));
    QVERIFY(m_window->openConfig(house));
    Kelvora::Devices::Configuration *open = m_window->config();
    open->generateNewId(); // an unsaved change
    // The new id marks the edited state: found in the file after Save, it shows that the edit
    // itself was written and not just that some save took place.
    const QUuid edited = open->id();
    const QByteArray before = fileData(house);
    if (saveFails) {
        // Something that no write can replace, whoever runs the test.
        QVERIFY(QFile::remove(house));
        // A folder under the project file's own name can neither be opened for writing nor
        // replaced by renaming a file onto it.
        QVERIFY(QDir().mkpath(house));
    }
    prompter.answer(answer);
    if (command == QLatin1String("open"))
        prompter.answerFile(other);

    bool closed = false;
    if (command == QLatin1String("new"))
        ActionManager::getActionByKey(ActionManager::CONFIG_NEW_ACTION)->trigger();
    else if (command == QLatin1String("open"))
        ActionManager::getActionByKey(ActionManager::CONFIG_OPEN_ACTION)->trigger();
    else if (command == QLatin1String("load"))
        ActionManager::getActionByKey(ActionManager::CONFIG_LOAD_ACTION)->trigger();
    else
        closed = m_window->close();

    // The question has to be the first box. When the save fails, the error follows as the second.
    QCOMPARE(prompter.seen().first().text,
             QStringLiteral("Current configuration has been changed. Do you want to save it?"));
    if (saveFails)
        QCOMPARE(prompter.seen().at(1).text,
                 QStringLiteral("Could not write in the specified file! Running application with administrator privileges might solve the problem."));
    if (!goesOn) {
        // The edited project is still open, still changed, attached to its file.
        QCOMPARE(m_window->config(), open);
        QVERIFY(open->hasChanges());
        QCOMPARE(open->id(), edited);
        QCOMPARE(m_window->currentFile(), house);
        QCOMPARE(m_window->statusText(), house);
        QVERIFY(!closed);
        // With saveFails there is a folder at this path by now and no content to compare. In the
        // other cases a command that was stopped must not have written anything.
        if (!saveFails)
            QCOMPARE(fileData(house), before);
        return;
    }
    if (command == QLatin1String("close"))
        QVERIFY(closed);
    else
        QVERIFY(m_window->config() != open);
    QUuid savedId;
    int savedVersion = 0;
    QVERIFY(Kelvora::Devices::Serialization::XmlSerializer::readIdVersion(house, savedId, savedVersion));
    // Save must have put the edited id into the file; Don't save must leave its bytes as they
    // were.
    if (answer == QLatin1String("Save"))
        QCOMPARE(savedId, edited);
    else
        QCOMPARE(fileData(house), before);
}

void tst_MainWindow::failedSavesLoseNothing_data()
{
    // Save and Save As each meet three obstacles. The name of the obstacle is read by the test,
    // which sets it up after the project has been opened.
    QTest::addColumn<bool>("saveAs");
    QTest::addColumn<QString>("failure");
    for (bool saveAs : {false, true}) {
        const QByteArray c = saveAs ? "save as, " : "save, ";
        QTest::newRow(QByteArray(c + "read-only folder").constData()) << saveAs << "read-only";
        QTest::newRow(QByteArray(c + "folder in the way").constData()) << saveAs << "folder";
        QTest::newRow(QByteArray(c + "full file system").constData()) << saveAs << "full";
    }
}

// Lets a save fail and then compares everything it could have damaged: the target's content, the
// project's id, version and changed state, the window's file name, and the list of files in the
// folder.
void tst_MainWindow::failedSavesLoseNothing()
{
    QFETCH(bool, saveAs);
    QFETCH(QString, failure);
    if (failure == QLatin1String("read-only") && geteuid() == 0)
        QSKIP("an administrator writes into read-only folders");
    TestSupport::FakePrompter prompter;
    const QString folder = m_folder.filePath(QStringLiteral("failing"));
    // Clears what the row before left, such as the folder that stood in the project's place.
    QDir(folder).removeRecursively();
    const QString house = folder + QStringLiteral("/house.sxprj");
    const QString target = saveAs ? folder + QStringLiteral("/new.sxprj") : house;
    QVERIFY(copyFile(demoProject(), house));
    // Save As gets a target that exists already, so that a failed write could damage it and its
    // old content can be compared afterwards.
    if (saveAs)
        QVERIFY(copyFile(demoProject(), target));
    QVERIFY(m_window->openConfig(house));
    Kelvora::Devices::Configuration *open = m_window->config();
    // Setting the version marks the project as changed. The number also shows at the end that a
    // failed save leaves no raised version behind: a Save that works would make it 42.
    open->setVersion(41);
    const QUuid id = open->id();
    const QByteArray before = fileData(target);
    // Without write permission on the folder no entry in it can be created or replaced, while
    // listing and entering it still work.
    if (failure == QLatin1String("read-only"))
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    if (failure == QLatin1String("folder")) {
        QVERIFY(QFile::remove(target));
        QVERIFY(QDir().mkpath(target));
    }
    if (saveAs)
        prompter.answerFile(target);
    // Gives true when the project no longer counts as changed, that is when the window takes it
    // for saved, and has the form that withFullFileSystem() calls.
    auto save = [&] {
        QAction *action = ActionManager::getActionByKey(saveAs ? ActionManager::CONFIG_SAVE_AS_ACTION
                                                               : ActionManager::CONFIG_SAVE_ACTION);
        action->trigger();
        return !open->hasChanges();
    };
    // The lowered limit covers just the trigger, so the files set up above were written in full.
    const bool saved = failure == QLatin1String("full") ? withFullFileSystem(save) : save();
    // Given back before the checks can return. Otherwise the next row could not clear the folder,
    // nor could the temporary folder be deleted at the end of the run.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QVERIFY(!saved);
    QCOMPARE(prompter.texts(),
             QStringList{"Could not write in the specified file! Running application with administrator privileges might solve the problem."});
    QCOMPARE(prompter.seen().first().title, QStringLiteral("Error"));
    // Neither the file nor the project lost anything, and the project keeps its identity.
    if (failure != QLatin1String("folder"))
        QCOMPARE(fileData(target), before);
    QCOMPARE(m_window->config(), open);
    QVERIFY(open->hasChanges());
    QCOMPARE(open->id(), id);
    QCOMPARE(open->version(), 41);
    QCOMPARE(m_window->currentFile(), house);
    QCOMPARE(m_window->statusText(), house);
    // QDir::Hidden lists names that begin with a dot as well, so a leftover temporary file with
    // such a name is found too.
    QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    left.sort();
    // A folder in the way is no file; no temporary file is left behind.
    QStringList expected;
    // A Save with the folder in the way leaves no file at all, as house.sxprj itself has become
    // the folder. A Save As in that case leaves just house.sxprj, and with the other obstacles
    // both files remain.
    if (saveAs || failure != QLatin1String("folder"))
        expected.append(QStringLiteral("house.sxprj"));
    if (saveAs && failure != QLatin1String("folder"))
        expected.append(QStringLiteral("new.sxprj"));
    QCOMPARE(left, expected);
}

// Save keeps the id and raises the version by one, here from 10 to 11. Save As gives the project a
// new id and the default version, both in memory and in the new file.
void tst_MainWindow::saveRaisesVersionSaveAsRenews()
{
    TestSupport::FakePrompter prompter;
    const QString house = m_folder.filePath(QStringLiteral("versions/house.sxprj"));
    const QString copy = m_folder.filePath(QStringLiteral("versions/copy.sxprj"));
    QVERIFY(copyFile(demoProject(), house));
    QVERIFY(m_window->openConfig(house));
    Kelvora::Devices::Configuration *open = m_window->config();
    open->setVersion(10);
    const QUuid id = open->id();
    // The change of version has enabled Save; once the project is written, the action has to be
    // disabled again.
    QVERIFY(ActionManager::getActionByKey(ActionManager::CONFIG_SAVE_ACTION)->isEnabled());
    ActionManager::getActionByKey(ActionManager::CONFIG_SAVE_ACTION)->trigger();
    QUuid savedId;
    int savedVersion = 0;
    QVERIFY(Kelvora::Devices::Serialization::XmlSerializer::readIdVersion(house, savedId, savedVersion));
    QCOMPARE(savedId, id);
    QCOMPARE(savedVersion, 11);
    QVERIFY(!open->hasChanges());
    QVERIFY(!ActionManager::getActionByKey(ActionManager::CONFIG_SAVE_ACTION)->isEnabled());

    // A cancelled dialog changes nothing.
    ActionManager::getActionByKey(ActionManager::CONFIG_SAVE_AS_ACTION)->trigger();
    // No file was queued, so the dialog ended without one. The id and the version are compared
    // because Save As renews both, and must not do so before a file has been chosen.
    QCOMPARE(open->id(), id);
    QCOMPARE(open->version(), 11);
    QCOMPARE(m_window->currentFile(), house);

    prompter.answerFile(copy);
    ActionManager::getActionByKey(ActionManager::CONFIG_SAVE_AS_ACTION)->trigger();
    QVERIFY(Kelvora::Devices::Serialization::XmlSerializer::readIdVersion(copy, savedId, savedVersion));
    QVERIFY(savedId != id);
    QCOMPARE(savedId, open->id());
    QCOMPARE(savedVersion, int(Kelvora::Devices::Configuration::DEFAULT_VERSION));
    // The window moves on to the copy: a further Save goes there and no longer to house.sxprj.
    QCOMPARE(m_window->currentFile(), copy);
    QCOMPARE(m_window->statusText(), copy);
    // The folder of the saved file becomes the last opened one, from which file dialogs start.
    QCOMPARE(InitSettings::lastOpenedPath(), QFileInfo(copy).absolutePath());
    QVERIFY(prompter.texts().isEmpty());
}

// Two ways to open the same missing file end differently: the Open action keeps the old project
// with its file name and label, while a file-open request leaves no project and clears both.
void tst_MainWindow::failedOpenKeepsTheLabel()
{
    TestSupport::FakePrompter prompter;
    const QString missing = m_folder.filePath(QStringLiteral("missing.sxprj"));
    QVERIFY(m_window->openConfig(demoProject()));
    Kelvora::Devices::Configuration *open = m_window->config();
    prompter.answerFile(missing);
    ActionManager::getActionByKey(ActionManager::CONFIG_OPEN_ACTION)->trigger();
    QCOMPARE(prompter.texts().size(), 1);
    QCOMPARE(m_window->config(), open);
    QCOMPARE(m_window->currentFile(), demoProject());
    QCOMPARE(m_window->statusText(), demoProject());

    // A file-open request that fails leaves nothing that names the failed or the old file.
    m_window->openConfigAskSaveCurrentChanges(missing);
    QCOMPARE(m_window->config(), nullptr);
    QVERIFY(m_window->currentFile().isEmpty());
    QVERIFY(m_window->statusText().isEmpty());
    QVERIFY(!ActionManager::getActionByKey(ActionManager::CONFIG_SAVE_ACTION)->isEnabled());
}

void tst_MainWindow::fileDialogsStartInAnExistingFolder_data()
{
    // Folders below the private home; "documents" is the documents folder of that home.
    QTest::addColumn<QString>("lastOpened"); // the installation's last folder, "" for none
    QTest::addColumn<QStringList>("made");   // the folders that exist
    QTest::addColumn<QString>("start");      // the folder the dialogs open in
    QTest::newRow("the last folder") << "last" << QStringList{"last"} << "last";
    // "last/projects" does not exist, so the dialogs go up to "last", the nearest folder that
    // does.
    QTest::newRow("a last folder removed") << "last/projects" << QStringList{"last"} << "last";
    QTest::newRow("the documents folder") << "" << QStringList{"documents"} << "documents";
    QTest::newRow("no documents folder yet") << "" << QStringList() << "";
    // Neither "last" nor the documents folder exists, which leaves the home itself, written as an
    // empty start.
    QTest::newRow("no last folder and no documents folder") << "last" << QStringList() << "";
}

// Open and Save As open in a folder that exists, on a first use too, when the documents
// folder they fall back to has not been made: the nearest folder above it. They make none,
// and a last folder that exists is where they open.
void tst_MainWindow::fileDialogsStartInAnExistingFolder()
{
    QFETCH(QString, lastOpened);
    QFETCH(QStringList, made);
    QFETCH(QString, start);
    const QDir home(Kelvora::Utilities::PathProvider::rootPath());
    QVERIFY(home.mkpath(QStringLiteral(".")));
    // removeRecursively() gives true for a folder that does not exist, so the check also holds
    // when there was nothing to remove.
    QVERIFY(QDir(home.filePath(QStringLiteral("documents"))).removeRecursively());
    // The rows name "documents" on the assumption that it is the folder the program falls back to,
    // so this is made sure of first.
    QCOMPARE(QDir::cleanPath(Kelvora::Utilities::PathProvider::userDocumentsPath()),
             home.filePath(QStringLiteral("documents")));
    // Runs on each way out, a failed check included, so that a folder made for one row does not
    // become the starting point in another.
    const auto removeMade = qScopeGuard([&]() {
        for (const QString &folder : made)
            QDir(home.filePath(folder)).removeRecursively();
        QDir(home.filePath(QStringLiteral("last"))).removeRecursively();
    });
    for (const QString &folder : made)
        QVERIFY(home.mkpath(folder));
    // lastOpenedPath() gives a reference to the setting itself, so assigning to the call changes
    // what the window will read.
    InitSettings::lastOpenedPath() = lastOpened.isEmpty() ? QString() : home.filePath(lastOpened);
    const QString lastBefore = InitSettings::lastOpenedPath();
    TestSupport::FakePrompter prompter;
    QVERIFY(m_window->openConfig(demoProject()));
    // Opening the demo project made its folder the last one, so the row's value is put back before
    // the dialogs are opened.
    InitSettings::lastOpenedPath() = lastBefore;
    // Listed when the row's own folders exist already, so a difference later can come from the
    // dialogs alone.
    const QStringList before = home.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    ActionManager::getActionByKey(ActionManager::CONFIG_OPEN_ACTION)->trigger();
    ActionManager::getActionByKey(ActionManager::CONFIG_SAVE_AS_ACTION)->trigger();
    const QString expected = QDir::cleanPath(home.filePath(start));
    // One entry for Open and one for Save As; both have to start in the same folder.
    QCOMPARE(prompter.folders(), QStringList({expected, expected}));
    QVERIFY(QFileInfo(expected).isDir());
    QCOMPARE(home.entryList(QDir::Dirs | QDir::NoDotAndDotDot), before);
    // Cancelled dialogs leave the last folder as it was.
    QCOMPARE(InitSettings::lastOpenedPath(), lastBefore);
}

// New replaces the opened project by one without devices that has an id but no file.
void tst_MainWindow::newFileStartsAnEmptyProject()
{
    TestSupport::FakePrompter prompter;
    QVERIFY(m_window->openConfig(demoProject()));
    ActionManager::getActionByKey(ActionManager::CONFIG_NEW_ACTION)->trigger();
    QVERIFY(m_window->config());
    QVERIFY(m_window->config()->devices().isEmpty());
    QVERIFY(!m_window->config()->id().isNull());
    // The empty file name is what makes the first Save ask for a place.
    QVERIFY(m_window->currentFile().isEmpty());
    QCOMPARE(m_window->statusText(), MainWindow::STATUS_NEW_PROJECT);
    QVERIFY(prompter.texts().isEmpty());
    // Its first Save is a Save As.
    const QString file = m_folder.filePath(QStringLiteral("new/first.sxprj"));
    QVERIFY(QDir().mkpath(QFileInfo(file).absolutePath()));
    prompter.answerFile(file);
    // Makes the project count as changed so that Save is enabled: trigger() does nothing on a
    // disabled action.
    m_window->config()->setVersion(5);
    ActionManager::getActionByKey(ActionManager::CONFIG_SAVE_ACTION)->trigger();
    QCOMPARE(m_window->currentFile(), file);
    QVERIFY(QFile::exists(file));
}

void tst_MainWindow::loadConfiguration_data()
{
    QTest::addColumn<QString>("active");
    QTest::addColumn<QString>("box");
    QTest::newRow("none") << "" << "Could not find active configuration!";
    // An empty box text here means that one message has to come, whatever its wording. In the row
    // "good" there must be no message.
    QTest::newRow("unreadable") << "broken" << "";
    QTest::newRow("good") << "demo" << "";
}

// Load configuration opens the active project through a working copy, so the window has no current
// file afterwards and the first save asks for one. When the active file is missing or damaged, the
// project that was open has to stay as it is.
void tst_MainWindow::loadConfiguration()
{
    QFETCH(QString, active);
    QFETCH(QString, box);
    TestSupport::FakePrompter prompter;
    const QString activeFile = Kelvora::Utilities::PathProvider::configPrjFullName();
    // Removed first, so that a row finds an active file just when it puts one there itself.
    QFile::remove(activeFile);
    if (active == QLatin1String("demo")) {
        QVERIFY(copyFile(demoProject(), activeFile));
    } else if (active == QLatin1String("broken")) {
        QVERIFY(QDir().mkpath(QFileInfo(activeFile).absolutePath()));
        // The object ends with this block, which closes the file and writes the bytes out before
        // Load reads them.
        QFile file(activeFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<sentrelProject formatVersion=\"1\"><gateway");
    }
    const QString house = m_folder.filePath(QStringLiteral("load/house.sxprj"));
    QVERIFY(copyFile(demoProject(), house));
    QVERIFY(m_window->openConfig(house));
    Kelvora::Devices::Configuration *open = m_window->config();

    ActionManager::getActionByKey(ActionManager::CONFIG_LOAD_ACTION)->trigger();
    if (active != QLatin1String("demo")) {
        QCOMPARE(prompter.texts().size(), 1);
        if (!box.isEmpty())
            QCOMPARE(prompter.texts().first(), box);
        // The open project stays attached to its file.
        QCOMPARE(m_window->config(), open);
        QCOMPARE(m_window->currentFile(), house);
        QCOMPARE(m_window->statusText(), house);
        return;
    }
    QVERIFY(prompter.texts().isEmpty());
    QVERIFY(m_window->config() != open);
    QVERIFY(m_window->currentFile().isEmpty());
    QCOMPARE(m_window->statusText(), MainWindow::STATUS_DEFAULT_PROJECT);
    // The working copy has to match the active file byte for byte; the project shown was not
    // written anew in between.
    QCOMPARE(fileData(Kelvora::Utilities::PathProvider::configTempFullName()), fileData(activeFile));
    // The working copy does not become the folder of the file dialogs.
    QCOMPARE(InitSettings::lastOpenedPath(), QFileInfo(house).absolutePath());
    // Saving it is a Save As with a new id.
    const QUuid id = m_window->config()->id();
    const QString saved = m_folder.filePath(QStringLiteral("load/saved.sxprj"));
    prompter.answerFile(saved);
    // currentFile() is empty at this point, so saveConfig() has to ask for a file and gets the one
    // queued above.
    QVERIFY(m_window->saveConfig(m_window->currentFile()));
    QUuid savedId;
    int savedVersion = 0;
    QVERIFY(Kelvora::Devices::Serialization::XmlSerializer::readIdVersion(saved, savedId, savedVersion));
    // A project saved from the active one becomes a project of its own, so the two can be told
    // apart by their ids.
    QVERIFY(savedId != id);
}

// ----- activation -----

void tst_MainWindow::activation_data()
{
    QTest::addColumn<bool>("activeExists");
    QTest::addColumn<QString>("tool"); // "" direct, else the fake tool's behaviour
    QTest::addColumn<bool>("succeeds");
    QTest::newRow("first, direct") << false << "" << true;
    QTest::newRow("replace, direct") << true << "" << true;
    // The script replaces itself by the command it was given, so the copy is really made.
    QTest::newRow("replace, privileged") << true << "exec \"$@\"" << true;
    // Ends with success without having copied anything, so the exit code alone must not count as
    // an activation.
    QTest::newRow("privileged copy that does nothing") << true << "exit 0" << false;
    // Ends with an error and copies nothing: the old active file has to survive and the project
    // has to keep its version.
    QTest::newRow("privileged copy refused") << true << "exit 126" << false;
}

// Activates a project either directly or through a script that plays the privilege tool, then
// compares the active file, the project file and the open project. Activation writes the active
// file; the project file changes later, with the save at the close.
void tst_MainWindow::activation()
{
    QFETCH(bool, activeExists);
    QFETCH(QString, tool);
    QFETCH(bool, succeeds);
    TestSupport::FakePrompter prompter;
    const QString activeFile = Kelvora::Utilities::PathProvider::configPrjFullName();
    QDir(QFileInfo(activeFile).absolutePath()).removeRecursively();
    if (activeExists)
        QVERIFY(copyFile(demoProject(), activeFile));
    const QByteArray before = fileData(activeFile);
    if (!tool.isEmpty()) {
        // The blank in the name makes the start fail if the path is not passed on as one piece.
        const QString script = m_folder.filePath(QStringLiteral("fake pkexec"));
        QFile file(script);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("#!/bin/sh\n" + tool.toUtf8() + "\n");
        file.close();
        // Without the execute permission the script could not be started at all, and the rows
        // would not test what their names say.
        QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        ProjectActivator::setPrivilegeTools({{ProjectActivator::PolicyKit, script}});
        // Answers that nothing can be written, which sends the activation to the tool although the
        // test could write the file itself.
        ProjectActivator::setWritableCheck([](const QString &) { return false; });
    } else {
        // Names a tool that does not exist, so these rows succeed just when the activation needs
        // none.
        ProjectActivator::setPrivilegeTools({{ProjectActivator::PolicyKit, m_folder.filePath(QStringLiteral("none"))}});
    }
    const QString house = m_folder.filePath(QStringLiteral("activate/house.sxprj"));
    QVERIFY(copyFile(demoProject(), house));
    QVERIFY(m_window->openConfig(house));
    Kelvora::Devices::Configuration *open = m_window->config();
    // The version goes from 20 to 21 with the activation and to 22 with the save at the close. A
    // failed activation has to leave it at 20.
    open->setVersion(20);
    const QByteArray projectFile = fileData(house);

    ActionManager::getActionByKey(ActionManager::CONFIG_ACTIVATE_ACTION)->trigger();
    // Both settings are static and would reach into the next test, so they are taken back before a
    // check can return.
    ProjectActivator::setPrivilegeTools({});
    ProjectActivator::setWritableCheck({});

    const QStringList texts = prompter.texts();
    // The overwrite question, when there is an active file, and the message about the result.
    QCOMPARE(texts.size(), activeExists ? 2 : 1);
    if (activeExists) {
        QVERIFY(texts.first().startsWith(
                QStringLiteral("You are going to overwrite the current active configuration. Do you want to continue?")));
        QCOMPARE(prompter.seen().first().buttons, (QStringList{"Yes", "No"}));
    }
    // Whoever confirms learns that the gateways' passwords become readable by every user.
    QVERIFY(texts.first().contains(QStringLiteral("passwords")));
    // Activation writes no project file, and the open project stays changed until saved.
    QCOMPARE(fileData(house), projectFile);
    QVERIFY(open->hasChanges());
    QCOMPARE(m_window->currentFile(), house);
    QCOMPARE(m_window->statusText(), house);
    if (succeeds) {
        QVERIFY(texts.last().startsWith(QStringLiteral("Configuration activated successfully!")));
        QUuid id;
        int version = 0;
        QVERIFY(Kelvora::Devices::Serialization::XmlSerializer::readIdVersion(activeFile, id, version));
        QCOMPARE(id, open->id());
        QCOMPARE(version, 21);
        QCOMPARE(open->version(), 21);
        // The mask 0x7077 keeps the bits of owner, group and others and leaves out the user bits
        // 0x0700, which say what the current user may do and so depend on who runs the test. What
        // remains has to be rw-r--r--, so that other users can read the file.
        QCOMPARE(QFileInfo(activeFile).permissions() & 0x7077,
                 QFile::Permissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther) & 0x7077);
        // The close asks, and Save then writes the activated version to the project file.
        prompter.answer(QStringLiteral("Save"));
        QVERIFY(m_window->close());
        QVERIFY(Kelvora::Devices::Serialization::XmlSerializer::readIdVersion(house, id, version));
        QCOMPARE(version, 22);
    } else {
        QCOMPARE(texts.last(),
                 QStringLiteral("Could not overwrite previous configuration! Running application with administrator privileges might solve the problem."));
        // The content from before is still there in full, not cut short by an attempt that failed.
        QCOMPARE(fileData(activeFile), before);
        QCOMPARE(open->version(), 20);
    }
}

// Tries four activations against the same active file: without a project, answered with No, with
// an error in the project, and with warnings only. The file keeps its bytes through the first
// three and is replaced by the last.
void tst_MainWindow::activationRefusals()
{
    TestSupport::FakePrompter prompter;
    const QString activeFile = Kelvora::Utilities::PathProvider::configPrjFullName();
    QVERIFY(copyFile(demoProject(), activeFile));
    const QByteArray before = fileData(activeFile);

    m_window->configurator()->clearConfiguration();
    // The slot is called by name, since an action that is disabled for want of a project would not
    // pass a trigger on.
    QVERIFY(QMetaObject::invokeMethod(m_window.get(), "activateConfiguration"));
    QCOMPARE(prompter.texts(), QStringList{"No configuration to activate!"});

    // Drops the boxes recorded so far, so that the next checks count from zero.
    prompter.clear();
    QVERIFY(m_window->openConfig(demoProject()));
    const int version = m_window->config()->version();
    prompter.answer(QStringLiteral("No"));
    ActionManager::getActionByKey(ActionManager::CONFIG_ACTIVATE_ACTION)->trigger();
    QCOMPARE(prompter.texts().size(), 1);
    // The version is raised for an activation that goes ahead, so after No it has to be the old
    // one.
    QCOMPARE(m_window->config()->version(), version);
    QCOMPARE(fileData(activeFile), before);

    // One error refuses the activation before any question.
    prompter.clear();
    Kelvora::Devices::Configuration *bad = TestSupport::makeProject();
    bad->addDevice(Kelvora::Devices::WebServerDeviceProperties(
            -1, Kelvora::Devices::DeviceNetworkAddress(0, QStringLiteral("192.168.1.30"), 20000, 0, 0, QStringLiteral("12")),
            true, QStringLiteral("Bad password")));
    m_window->configurator()->setConfiguration(bad);
    ActionManager::getActionByKey(ActionManager::CONFIG_ACTIVATE_ACTION)->trigger();
    QCOMPARE(prompter.texts(), QStringList{"Activation operation is not allowed when there are errors"});
    QCOMPARE(fileData(activeFile), before);

    // Warnings only (no gateway) do not.
    prompter.clear();
    auto *empty = new Kelvora::Devices::Configuration(true);
    QList<Kelvora::Devices::Validation::ValidationItem> items;
    // The validator is run by itself first: if it found nothing, or found an error, the activation
    // below would say nothing about how warnings are treated.
    Kelvora::Devices::Validation::ConfigurationValidator::validate(empty, items);
    QVERIFY(!items.isEmpty());
    for (const auto &item : std::as_const(items))
        QCOMPARE(item.itemType(), 1);
    m_window->configurator()->setConfiguration(empty);
    prompter.answer(QStringLiteral("Yes"));
    ActionManager::getActionByKey(ActionManager::CONFIG_ACTIVATE_ACTION)->trigger();
    // The overwrite question and the message of success.
    QCOMPARE(prompter.texts().size(), 2);
    QVERIFY(prompter.texts().last().startsWith(QStringLiteral("Configuration activated successfully!")));
    QUuid id;
    int activeVersion = 0;
    QVERIFY(Kelvora::Devices::Serialization::XmlSerializer::readIdVersion(activeFile, id, activeVersion));
    // The id of the new project in the active file shows that the demo project copied there at the
    // start was replaced.
    QCOMPARE(id, empty->id());
}

// An activation raises the version only in the open project; the project still counts as
// the installer left it: unchanged when it was opened or saved just before, changed (and
// asked for at the close) when it holds edits.
void tst_MainWindow::activatedProjectCountsAsUnchanged_data()
{
    QTest::addColumn<QString>("before"); // "opened", "saved" (edited, then saved) or "edited"
    QTest::addColumn<bool>("activeExists");
    QTest::newRow("opened, first activation") << "opened" << false;
    QTest::newRow("opened, replacing the active one") << "opened" << true;
    QTest::newRow("edited and saved") << "saved" << true;
    QTest::newRow("edited, not saved") << "edited" << true;
}

void tst_MainWindow::activatedProjectCountsAsUnchanged()
{
    QFETCH(QString, before);
    QFETCH(bool, activeExists);
    // Also tells whether the window was marked changed while each box showed.
    struct MarkWatcher : TestSupport::FakePrompter
    {
        QWidget *window = nullptr;
        // One entry for each box, in the order in which they were shown.
        QList<bool> marked;
        // Notes the mark at the moment the box appears, before the base class picks the queued
        // answer.
        int ask(const Box &box) override
        {
            marked.append(window->isWindowModified());
            return FakePrompter::ask(box);
        }
    } prompter;
    // ask() follows this pointer without checking it, so it is set before the first box can
    // appear.
    prompter.window = m_window.get();
    const QString activeFile = Kelvora::Utilities::PathProvider::configPrjFullName();
    QDir(QFileInfo(activeFile).absolutePath()).removeRecursively();
    if (activeExists)
        QVERIFY(copyFile(demoProject(), activeFile));
    const QString house = m_folder.filePath(QStringLiteral("unchanged/house.sxprj"));
    QVERIFY(copyFile(demoProject(), house));
    QVERIFY(m_window->openConfig(house));
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QAction *save = ActionManager::getActionByKey(ActionManager::CONFIG_SAVE_ACTION);
    if (before != QLatin1String("opened"))
        QVERIFY(renameFirstLight(QStringLiteral("Porch")));
    if (before == QLatin1String("saved")) {
        save->trigger();
        // Makes sure that the save cleared the mark, so that a mark seen later comes from the
        // activation.
        QVERIFY(!m_window->isWindowModified());
    }
    const bool edited = before == QLatin1String("edited");
    prompter.answer(QStringLiteral("Yes"));
    ActionManager::getActionByKey(ActionManager::CONFIG_ACTIVATE_ACTION)->trigger();
    QVERIFY2(prompter.texts().last().startsWith(QStringLiteral("Configuration activated successfully!")),
             qPrintable(prompter.texts().last()));
    // The last box is the message of success. The version has been raised by then, and that alone
    // must not mark the window as changed.
    QCOMPARE(prompter.marked.last(), edited);
    QCOMPARE(m_window->config()->hasChanges(), edited);
    QCOMPARE(m_window->isWindowModified(), edited);
    QCOMPARE(save->isEnabled(), edited);
    // The close asks only for the edits; the question is answered Cancel.
    prompter.clear();
    prompter.answer(QStringLiteral("Cancel"));
    // An unchanged project closes without a question and close() gives true. An edited one is kept
    // open by the Cancel, and close() gives false.
    QCOMPARE(m_window->close(), !edited);
    QCOMPARE(prompter.texts(),
             edited ? QStringList{"Current configuration has been changed. Do you want to save it?"} : QStringList());
}

// The gadget tells a new activation by id and version: the same file, opened again after an
// activation that was not saved, is activated under a higher version than the last one.
void tst_MainWindow::activationOfAFileOpenedAgainRaisesTheVersion()
{
    TestSupport::FakePrompter prompter;
    const QString activeFile = Kelvora::Utilities::PathProvider::configPrjFullName();
    // Starts without an active file, so the first round is a first activation and the following
    // ones replace it.
    QDir(QFileInfo(activeFile).absolutePath()).removeRecursively();
    const QString house = m_folder.filePath(QStringLiteral("again/house.sxprj"));
    QVERIFY(copyFile(demoProject(), house));
    const auto activeVersion = [&activeFile]() {
        QUuid id;
        int version = -1;
        Kelvora::Devices::Serialization::XmlSerializer::readIdVersion(activeFile, id, version);
        return version;
    };
    // Lies below zero, so the first round passes with any version from 0 up.
    int last = -1;
    // The file keeps its version through all rounds. If that were 4, the first round could
    // activate 5; the next round reads 4 again and has to activate at least 6, since 5 with the
    // same id would look like the activation already made.
    for (int round = 0; round < 3; ++round) {
        QVERIFY(m_window->openConfig(house));
        QVERIFY(prompter.texts().isEmpty());
        QVERIFY(renameFirstLight(QStringLiteral("Porch %1").arg(round)));
        prompter.answer(QStringLiteral("Yes"));
        ActionManager::getActionByKey(ActionManager::CONFIG_ACTIVATE_ACTION)->trigger();
        QVERIFY(prompter.texts().last().startsWith(QStringLiteral("Configuration activated successfully!")));
        QVERIFY2(activeVersion() > last, qPrintable(QStringLiteral("round %1: version %2 after %3")
                                                            .arg(round).arg(activeVersion()).arg(last)));
        last = activeVersion();
        // The edit is still to be saved; it is dropped here, and the file keeps its version.
        QVERIFY(m_window->config()->hasChanges());
        prompter.clear();
        prompter.answer(QStringLiteral("Don't save"));
        // New closes the project without saving, so the next round has to read the unchanged file
        // again.
        ActionManager::getActionByKey(ActionManager::CONFIG_NEW_ACTION)->trigger();
        QCOMPARE(prompter.texts(), QStringList{"Current configuration has been changed. Do you want to save it?"});
        prompter.clear();
    }
    // Saved in between: the saved file's version is taken past the active one too.
    QVERIFY(m_window->openConfig(house));
    QVERIFY(renameFirstLight(QStringLiteral("Porch saved")));
    ActionManager::getActionByKey(ActionManager::CONFIG_SAVE_ACTION)->trigger();
    prompter.answer(QStringLiteral("Yes"));
    ActionManager::getActionByKey(ActionManager::CONFIG_ACTIVATE_ACTION)->trigger();
    QVERIFY(activeVersion() > last);
    // The edit was saved before the activation, so the version raised by the activation does not
    // make the project count as changed.
    QVERIFY(!m_window->config()->hasChanges());
}

// Shows the about window over a window of known size and compares its position with the centre of
// the window's geometry.
void tst_MainWindow::aboutIsCentred()
{
    m_window->setGeometry(100, 100, 950, 600);
    m_window->show();
    ActionManager::getActionByKey(ActionManager::ABOUT_ACTION)->trigger();
    Kelvora::Gadgets::SplashScreen *about = m_window->aboutScreen();
    QTRY_VERIFY(about->isVisible());
    const QPoint centre = m_window->geometry().center();
    // A QRect's right edge is left + width - 1, hence the same - 1 for the about window. With the
    // geometry set above the centre is ((100 + 1049) / 2, (100 + 699) / 2) = (574, 399), so an
    // about window 401 wide would begin at 574 - 200 = 374.
    QCOMPARE(about->pos(), QPoint(centre.x() - (about->width() - 1) / 2, centre.y() - (about->height() - 1) / 2));
    QTest::keyClick(about, Qt::Key_Escape);
    QVERIFY(!about->isVisible());
}

// Follows one edit all the way: a light is renamed in its cell, the project is saved through the
// action, and the file is read again to see whether the new name arrived. The Save action has to
// be disabled, enabled and disabled again along the way.
void tst_MainWindow::editLightsEndToEnd()
{
    TestSupport::FakePrompter prompter;
    const QString copy = m_folder.filePath(QStringLiteral("edit.sxprj"));
    QFile::remove(copy);
    QVERIFY(QFile::copy(demoProject(), copy));
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    QVERIFY(m_window->openConfig(copy));
    m_window->show();
    QVERIFY(!ActionManager::getActionByKey(ActionManager::CONFIG_SAVE_ACTION)->isEnabled());
    DevicesTree *tree = m_window->configurator()->devicesTree();
    tree->selectionModel()->setCurrentIndex(tree->findIndex(DevicesTreeModel::NodeLights, 1),
                                            QItemSelectionModel::SelectCurrent);
    DeviceTableView *table = m_window->configurator()->devicesTable();
    QAbstractItemModel *model = table->model();
    TestSupport::attachTester(model);
    QVERIFY(model->rowCount() > 0);
    const QModelIndex description = model->index(0, 0);
    table->setCurrentIndex(description);
    table->edit(description);
    // The open editor is found through its index. The cast gives null when the cell is edited with
    // something other than a line edit, and the check then ends the test.
    auto *editor = qobject_cast<QLineEdit *>(table->indexWidget(description));
    QVERIFY(editor);
    editor->setText(QStringLiteral("Renamed light"));
    QTest::keyClick(editor, Qt::Key_Return);
    // The delegate commits the text through a queued call after Return, so the model may still
    // hold the old name when keyClick() comes back.
    QTRY_COMPARE(model->data(model->index(0, 0)).toString(), QStringLiteral("Renamed light"));
    QVERIFY(ActionManager::getActionByKey(ActionManager::CONFIG_SAVE_ACTION)->isEnabled());
    ActionManager::getActionByKey(ActionManager::CONFIG_SAVE_ACTION)->trigger();
    QVERIFY(prompter.seen().isEmpty());
    QVERIFY(!ActionManager::getActionByKey(ActionManager::CONFIG_SAVE_ACTION)->isEnabled());
    // Read afresh from disk, so the check does not look at the window's own object, which holds
    // the new name whether it was saved or not. The pointer owns the project that read() returns.
    std::unique_ptr<Kelvora::Devices::Configuration> saved(
            Kelvora::Devices::Serialization::XmlSerializer::read(copy));
    QVERIFY(saved);
    QList<Kelvora::Devices::BaseDeviceProperties *> lights;
    saved->getDevicesByGroup(lights, Kelvora::Devices::DeviceGroupActuators, 1, true);
    QCOMPARE(lights.first()->m_description, QStringLiteral("Renamed light"));
}

// Moves through the tree, the validation list and the table with the keyboard alone and checks
// after each key which of them has the focus.
void tst_MainWindow::everyPaneByKeyboard()
{
    // A pane that took the keyboard and kept it, or closed an editor of another view's,
    // says so through Qt's item views.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("editor that does not belong to this view")));
    // The demo with a gateway password of one digit: the validation list has findings.
    const QString copy = m_folder.filePath(QStringLiteral("keyboard.sxprj"));
    QByteArray data = fileData(demoProject());
    // If the demo's password were written differently, the replacement would do nothing and the
    // list might stay empty; this check names the cause at once.
    QVERIFY(data.contains("password=\"12345\""));
    data.replace("password=\"12345\"", "password=\"1\"");
    QFile file(copy);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(data), data.size());
    file.close();
    QVERIFY(m_window->openConfig(copy));
    m_window->resize(1280, 800);
    m_window->show();
    // focusWidget() gives null while none of the program's windows is active, so the activation is
    // asked for and then waited for.
    QApplication::setActiveWindow(m_window.get());
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));

    AdminConfigurator *editor = m_window->configurator();
    DevicesTree *tree = editor->devicesTree();
    DeviceTableView *table = editor->devicesTable();
    QListView *list = editor->validationList();
    // The Home key used below needs a row to go to, and the findings need not be there as soon as
    // the project is open.
    QTRY_VERIFY(list->model()->rowCount() > 0);
    tree->setFocus(Qt::MouseFocusReason);
    tree->selectionModel()->setCurrentIndex(tree->findIndex(DevicesTreeModel::NodePlant, 1),
                                            QItemSelectionModel::SelectCurrent);
    QTRY_COMPARE(QApplication::focusWidget(), tree);
    // The Down key used below needs a second row to go to.
    QVERIFY(table->model() && table->model()->rowCount() > 1);

    // Keys go where the keyboard is, as the window system sends them.
    const auto press = [](int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // Returns the widget that had the keyboard before the key, for callers that want to see
        // whether it moved on. When no widget has it, no key is sent and the result is null.
        QWidget *focused = QApplication::focusWidget();
        if (focused)
            QTest::keyClick(focused, Qt::Key(key), modifiers);
        return focused;
    };

    // The Tab order is tree, validation list, table.
    press(Qt::Key_Tab);
    QTRY_COMPARE(QApplication::focusWidget(), list);
    // Gives the list a known current row, which is looked at again after the keyboard has left the
    // list.
    press(Qt::Key_Home);
    QCOMPARE(list->currentIndex().row(), 0);
    press(Qt::Key_Tab);
    QTRY_COMPARE(QApplication::focusWidget(), table);
    // Read after the table has the keyboard, as a view may choose a current cell when it gets the
    // focus.
    const int row = table->currentIndex().row();
    press(Qt::Key_Down);
    QCOMPARE(table->currentIndex().row(), row + 1);
    QCOMPARE(table->model()->index(row + 1, 0).data().toString(), QStringLiteral("Address type"));

    // F2 edits the current cell and Escape leaves the editor; the table keeps the keyboard.
    const QModelIndex cell = table->model()->index(row + 1, 1);
    table->setCurrentIndex(cell);
    press(Qt::Key_F2);
    QTRY_VERIFY(table->indexWidget(cell));
    // The focus may be on the editor itself or on a widget inside it, as in an editor made of
    // several parts, so both count.
    QTRY_VERIFY(table->indexWidget(cell)->isAncestorOf(QApplication::focusWidget())
                || QApplication::focusWidget() == table->indexWidget(cell));
    press(Qt::Key_Escape);
    QTRY_VERIFY(!table->indexWidget(cell));
    // The keyboard has to come back to the table and not to some other pane when the editor goes.
    QTRY_COMPARE(QApplication::focusWidget(), table);

    // Back with Shift+Tab: the validation list, then the tree, whose own Down moves it.
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    QTRY_COMPARE(QApplication::focusWidget(), list);
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    QTRY_COMPARE(QApplication::focusWidget(), tree);
    const QModelIndex gateway = tree->currentIndex();
    press(Qt::Key_Down);
    QVERIFY(tree->currentIndex() != gateway);
    // The Down key belonged to the tree, so the list must still be on the row that Home chose.
    QCOMPARE(list->currentIndex().row(), 0);

    // Every Tab, and every Shift+Tab, moves the keyboard on, and either way goes round
    // through the three panes back to the tree.
    for (const bool forward : {true, false}) {
        QSet<QWidget *> seen;
        // An upper bound: a keyboard that goes round without reaching the tree would otherwise
        // keep the loop running for ever. The check after the loop then reports it.
        for (int i = 0; i < 30; ++i) {
            QWidget *before = forward ? press(Qt::Key_Tab) : press(Qt::Key_Backtab, Qt::ShiftModifier);
            // Compared with the widget that had the keyboard before this key, so a pane that keeps
            // Tab for itself fails at that very step.
            QTRY_VERIFY(QApplication::focusWidget() && QApplication::focusWidget() != before);
            seen.insert(QApplication::focusWidget());
            if (QApplication::focusWidget() == tree)
                break;
        }
        QCOMPARE(QApplication::focusWidget(), tree);
        // Coming back to the tree is not enough: a round that left out the list or the table would
        // do that as well.
        QVERIFY(seen.contains(list) && seen.contains(table));
    }
}

void tst_MainWindow::screenshots()
{
    // Pictures for the documentation, taken when a folder is named.
    const QString folder = QString::fromLocal8Bit(qgetenv("SENTREL_SCREENSHOT_DIR"));
    if (folder.isEmpty())
        QSKIP("SENTREL_SCREENSHOT_DIR is not set");
    QVERIFY(m_window->openConfig(demoProject()));
    m_window->resize(950, 600);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    DevicesTree *tree = m_window->configurator()->devicesTree();
    tree->selectionModel()->setCurrentIndex(tree->findIndex(DevicesTreeModel::NodeLights, 1),
                                            QItemSelectionModel::SelectCurrent);
    // Time for the table to be filled and painted before the picture is taken.
    QTest::qWait(200);
    // save() gives false when the named folder does not exist or cannot be written, which fails
    // the test.
    QVERIFY(m_window->grab().save(folder + QStringLiteral("/configurator-lights.png")));
    tree->selectionModel()->setCurrentIndex(tree->findIndex(DevicesTreeModel::NodeSensors, 1),
                                            QItemSelectionModel::SelectCurrent);
    m_window->configurator()->devicesTable()->selectRow(0);
    QTest::qWait(200);
    QVERIFY(m_window->grab().save(folder + QStringLiteral("/configurator-sensors.png")));
}

// The windows need a QApplication, which QTEST_MAIN creates before it runs the tests.
QTEST_MAIN(tst_MainWindow)
#include "tst_MainWindow.moc"
