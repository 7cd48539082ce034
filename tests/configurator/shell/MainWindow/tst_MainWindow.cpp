#include "ConfiguratorTestSupport.h"

#include "configurator/shell/ActionManager.h"
#include "configurator/shell/AdminConfigurator.h"
#include "configurator/shell/ApplicationUpdateController.h"
#include "configurator/shell/DeviceTableView.h"
#include "configurator/shell/DevicesTree.h"
#include "configurator/shell/MainWindow.h"
#include "devices/MetaTypes.h"
#include "devices/Serialization/XmlSerializer.h"
#include "gadgets/SplashScreen.h"
#include "gadgets/ToolBar.h"
#include "utilities/GeneralUtilities.h"
#include "utilities/InitSettings.h"
#include "utilities/Localization/LanguageSettings.h"
#include "utilities/Localization/TranslatorsManager.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QShowEvent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTextEdit>
#include <QTextDocument>
#include <QTextOption>
#include <memory>

using namespace Kelvora::Configurator;
using Kelvora::Utilities::InitSettings;

namespace {

QString demoProject()
{
    return QString::fromLocal8Bit(qgetenv("SENTREL_DEMO_PROJECT"));
}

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
    void statusLabel_data();
    void statusLabel();
    void languageSwitchAndDirection();
    void writeSettingsStoresTheCheckedLanguage();
    void everyShowAsksForTheUpdate();
    void openFailureShowsTheErrorAndKeepsTheProject();
    void fileOpenRequestFailureLeavesNoProject();
    void fileOpenRequestCancelledKeepsTheProject();
    void secondStart_data();
    void secondStart();
    void aboutIsCentred();
    void editLightsEndToEnd();
    void screenshots();

private:
    std::unique_ptr<MainWindow> m_window;
    QTemporaryDir m_folder;
};

void tst_MainWindow::initTestCase()
{
    Kelvora::Devices::MetaTypes::registerAll();
    TestSupport::emptyHome();
    Kelvora::Utilities::GeneralUtilities::setUpdaterProgramPath(QStringLiteral("/bin/true"));
    QVERIFY(QFile::exists(demoProject()));
}

void tst_MainWindow::init()
{
    InitSettings::resetToDefaults();
    m_window.reset(new MainWindow(nullptr));
}

void tst_MainWindow::cleanup()
{
    m_window.reset();
    ActionManager::removeAllActions();
    Kelvora::Devices::Configuration::clearDevicesErrors();
}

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
    QCOMPARE(menus.at(1)->menu()->actions().first()->text(), QStringLiteral("Language"));
    QCOMPARE(entries(menus.at(2)->menu()->actions()),
             (QStringList{ActionManager::ABOUT_ACTION, ActionManager::BRAND_SITE_ACTION,
                          ActionManager::CHECK_FOR_UPDATE_ACTION}));
    auto *toolBar = m_window->findChild<Kelvora::Gadgets::ToolBar *>(QStringLiteral("mainToolbar"));
    QVERIFY(toolBar);
    QVERIFY(!toolBar->isMovable());
    QCOMPARE(toolBar->iconSize(), QSize(32, 32));
    QCOMPARE(entries(toolBar->actions()),
             (QStringList{ActionManager::CONFIG_NEW_ACTION, ActionManager::CONFIG_OPEN_ACTION,
                          ActionManager::CONFIG_SAVE_ACTION, "|", ActionManager::CONFIG_LOAD_ACTION,
                          ActionManager::CONFIG_ACTIVATE_ACTION, "|", "widget", "|",
                          ActionManager::BRAND_SITE_ACTION}));
    auto *language = toolBar->findChild<QToolButton *>(QStringLiteral("languageButton"));
    QVERIFY(language);
    QCOMPARE(language->popupMode(), QToolButton::MenuButtonPopup);
    QVERIFY(!language->accessibleName().isEmpty());
    QCOMPARE(m_window->contextMenuPolicy(), Qt::NoContextMenu);
    QCOMPARE(m_window->centralWidget()->objectName(), QStringLiteral("configurator"));
    // Every widget a user reaches has a name for assistive tools.
    for (QWidget *widget : {static_cast<QWidget *>(m_window->configurator()->devicesTree()),
                            static_cast<QWidget *>(m_window->configurator()->devicesTable())})
        QVERIFY(!widget->accessibleName().isEmpty());
}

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

void tst_MainWindow::statusLabel_data()
{
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("shown");
    QTest::newRow("path") << "/home/user/house.sxprj" << "   Project: /home/user/house.sxprj";
    QTest::newRow("new") << MainWindow::STATUS_NEW_PROJECT << "   Project: New project";
    QTest::newRow("default") << MainWindow::STATUS_DEFAULT_PROJECT << "   Project: Default project";
    QTest::newRow("nothing yet") << QString() << "   Project: ";
}

void tst_MainWindow::statusLabel()
{
    QFETCH(QString, status);
    QFETCH(QString, shown);
    if (!status.isNull())
        m_window->updateStatusLabel(status);
    QCOMPARE(m_window->statusLabel()->text(), shown);
}

void tst_MainWindow::languageSwitchAndDirection()
{
    QActionGroup *group = m_window->languageActionGroup();
    QVERIFY(group);
    QVERIFY(MainWindow::locales().size() >= 2);
    int checked = 0;
    for (QAction *action : group->actions())
        checked += action->isChecked() ? 1 : 0;
    QCOMPARE(checked, 1);
    QCOMPARE(group->checkedAction()->data().toString(), InitSettings::locale());
    QAction *arabic = nullptr;
    QAction *english = nullptr;
    for (QAction *action : group->actions()) {
        if (action->data().toString() == Kelvora::Utilities::Localization::LanguageSettings::ARABIC_LOCALE)
            arabic = action;
        if (action->data().toString() == QLatin1String("en"))
            english = action;
    }
    QVERIFY(arabic && english);
    m_window->openConfig(demoProject());
    DevicesTree *tree = m_window->configurator()->devicesTree();
    const QModelIndex lights = tree->findIndex(DevicesTreeModel::NodeLights, 2);
    tree->selectionModel()->setCurrentIndex(lights, QItemSelectionModel::SelectCurrent);
    arabic->trigger();
    QCOMPARE(m_window->layoutDirection(), Qt::RightToLeft);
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

void tst_MainWindow::writeSettingsStoresTheCheckedLanguage()
{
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
    InitSettings::resetToDefaults();
    InitSettings::readSettings();
    QCOMPARE(InitSettings::locale(), other->data().toString());
    InitSettings::setLocale(QStringLiteral("en"));
    InitSettings::writeSettings();
    Kelvora::Utilities::Localization::TranslatorsManager::instance()->updateTranslators(QStringLiteral("en"));
}

void tst_MainWindow::everyShowAsksForTheUpdate()
{
    ApplicationUpdateController controller(nullptr);
    QSignalSpy started(&controller, &ApplicationUpdateController::applicationUpdateStarted);
    connect(m_window.get(), SIGNAL(shown()), &controller, SLOT(startApplicationUpdate()));
    m_window->show();
    QCOMPARE(started.count(), 1);
    // A restore from minimised arrives as another show event.
    QShowEvent event;
    QApplication::sendEvent(m_window.get(), &event);
    QCOMPARE(started.count(), 2);
}

void tst_MainWindow::openFailureShowsTheErrorAndKeepsTheProject()
{
    TestSupport::FakePrompter prompter;
    QVERIFY(m_window->openConfig(demoProject()));
    Kelvora::Devices::Configuration *open = m_window->config();
    const QString broken = m_folder.filePath(QStringLiteral("broken.sxprj"));
    QFile file(broken);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<sentrelProject formatVersion=\"1\"><gateway");
    file.close();
    QVERIFY(!m_window->openConfig(broken));
    QCOMPARE(prompter.seen().size(), 1);
    QCOMPARE(prompter.seen().first().title, QStringLiteral("Error"));
    QVERIFY(!prompter.seen().first().text.isEmpty());
    QCOMPARE(prompter.seen().first().buttons, QStringList{"OK"});
    QCOMPARE(m_window->config(), open);
    QCOMPARE(m_window->currentFile(), QFileInfo(demoProject()).absoluteFilePath());
}

void tst_MainWindow::fileOpenRequestFailureLeavesNoProject()
{
    TestSupport::FakePrompter prompter;
    QVERIFY(m_window->openConfig(demoProject()));
    m_window->openConfigAskSaveCurrentChanges(m_folder.filePath(QStringLiteral("missing.sxprj")));
    QCOMPARE(m_window->config(), nullptr);
    QVERIFY(!ActionManager::getActionByKey(ActionManager::CONFIG_SAVE_AS_ACTION)->isEnabled());
    QVERIFY(!ActionManager::getActionByKey(ActionManager::CONFIG_ACTIVATE_ACTION)->isEnabled());
}

void tst_MainWindow::fileOpenRequestCancelledKeepsTheProject()
{
    TestSupport::FakePrompter prompter;
    QVERIFY(m_window->openConfig(demoProject()));
    Kelvora::Devices::Configuration *open = m_window->config();
    open->setVersion(open->version() + 1); // an unsaved change
    QVERIFY(open->hasChanges());
    prompter.answer(QStringLiteral("Cancel"));
    m_window->openConfigAskSaveCurrentChanges(demoProject());
    QCOMPARE(prompter.texts(), QStringList{"Current configuration has been changed. Do you want to save it?"});
    QCOMPARE(prompter.seen().first().buttons, (QStringList{"Save", "Don't save", "Cancel"}));
    QCOMPARE(m_window->config(), open);
}

void tst_MainWindow::secondStart_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<bool>("opened");
    QTest::newRow("relative to the later start") << "house.sxprj" << true;
    QTest::newRow("absolute") << "ABSOLUTE" << true;
    QTest::newRow("log switch") << "/verbose" << false;
    QTest::newRow("names nothing") << "nothing.sxprj" << false;
}

void tst_MainWindow::secondStart()
{
    QFETCH(QString, argument);
    QFETCH(bool, opened);
    TestSupport::FakePrompter prompter;
    const QString copy = m_folder.filePath(QStringLiteral("house.sxprj"));
    QFile::remove(copy);
    QVERIFY(QFile::copy(demoProject(), copy));
    if (argument == QLatin1String("ABSOLUTE"))
        argument = copy;
    // The running instance's own folder is not the later start's.
    const QString before = QDir::currentPath();
    QDir::setCurrent(QDir::tempPath());
    if (argument == QLatin1String("house.sxprj"))
        argument = QDir(QDir::tempPath()).relativeFilePath(copy);
    m_window->onAppStartRequest({QStringLiteral("SentrelAdmin"), argument});
    QDir::setCurrent(before);
    QVERIFY(m_window->isVisible());
    QCOMPARE(m_window->config() != nullptr, opened);
    if (opened)
        QCOMPARE(m_window->currentFile(), copy);
    QVERIFY(prompter.seen().isEmpty());
}

void tst_MainWindow::aboutIsCentred()
{
    m_window->setGeometry(100, 100, 950, 600);
    m_window->show();
    ActionManager::getActionByKey(ActionManager::ABOUT_ACTION)->trigger();
    Kelvora::Gadgets::SplashScreen *about = m_window->aboutScreen();
    QTRY_VERIFY(about->isVisible());
    const QPoint centre = m_window->geometry().center();
    QCOMPARE(about->pos(), QPoint(centre.x() - (about->width() - 1) / 2, centre.y() - (about->height() - 1) / 2));
    QTest::keyClick(about, Qt::Key_Escape);
    QVERIFY(!about->isVisible());
}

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
    auto *editor = qobject_cast<QLineEdit *>(table->indexWidget(description));
    QVERIFY(editor);
    editor->setText(QStringLiteral("Renamed light"));
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_COMPARE(model->data(model->index(0, 0)).toString(), QStringLiteral("Renamed light"));
    QVERIFY(ActionManager::getActionByKey(ActionManager::CONFIG_SAVE_ACTION)->isEnabled());
    ActionManager::getActionByKey(ActionManager::CONFIG_SAVE_ACTION)->trigger();
    QVERIFY(prompter.seen().isEmpty());
    QVERIFY(!ActionManager::getActionByKey(ActionManager::CONFIG_SAVE_ACTION)->isEnabled());
    std::unique_ptr<Kelvora::Devices::Configuration> saved(
            Kelvora::Devices::Serialization::XmlSerializer::read(copy));
    QVERIFY(saved);
    QList<Kelvora::Devices::BaseDeviceProperties *> lights;
    saved->getDevicesByGroup(lights, Kelvora::Devices::DeviceGroupActuators, 1, true);
    QCOMPARE(lights.first()->m_description, QStringLiteral("Renamed light"));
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
    QTest::qWait(200);
    QVERIFY(m_window->grab().save(folder + QStringLiteral("/configurator-lights.png")));
    tree->selectionModel()->setCurrentIndex(tree->findIndex(DevicesTreeModel::NodeSensors, 1),
                                            QItemSelectionModel::SelectCurrent);
    m_window->configurator()->devicesTable()->selectRow(0);
    QTest::qWait(200);
    QVERIFY(m_window->grab().save(folder + QStringLiteral("/configurator-sensors.png")));
}

QTEST_MAIN(tst_MainWindow)
#include "tst_MainWindow.moc"
