// A later start of the program while the running one shows a dialog, on an X server of the
// test's own with no window manager: nothing but the program stacks its windows there. The
// later start is the real program; the stacking order is the X server's, and the click is a
// real one, sent through the X server.

#include "ConfiguratorTestSupport.h"
#include "OwnDisplay.h"

#include "configurator/shell/ActionManager.h"
#include "configurator/shell/AdminConfigurator.h"
#include "configurator/shell/Application.h"
#include "configurator/shell/DeviceTableView.h"
#include "configurator/shell/DevicesTree.h"
#include "configurator/shell/DevicesTreeModel.h"
#include "configurator/shell/MainWindow.h"
#include "configurator/tables/BaseTableModel.h"
#include "devices/Configuration.h"
#include "devices/WebServerDeviceProperties.h"
#include "gadgets/SplashScreen.h"
#include "devices/MetaTypes.h"
#include "utilities/GeneralUtilities.h"
#include "utilities/Globals.h"
#include "utilities/InitSettings.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Kelvora::Configurator;

namespace {

const int TIMEOUT = 30000;

QString demoProject()
{
    return QString::fromLocal8Bit(qgetenv("SENTREL_DEMO_PROJECT"));
}

xcb_connection_t *connection()
{
    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// The top-level windows from bottom to top, once the X server has done every request that
// the program sent so far.
QList<WId> stackingOrder()
{
    QList<WId> order;
    xcb_connection_t *c = connection();
    if (!c)
        return order;
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    xcb_query_tree_reply_t *tree = xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr);
    if (!tree)
        return order;
    const xcb_window_t *children = xcb_query_tree_children(tree);
    for (int i = 0; i < xcb_query_tree_children_length(tree); ++i)
        order.append(children[i]);
    std::free(tree);
    return order;
}

// Runs a helper program on the test's display and waits for its end while this program's
// event loop goes on; its exit code, or -1.
int runHelper(const QString &program, const QStringList &arguments)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0:strict_string_checks=0"));
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(program, arguments);
    if (!process.waitForStarted(TIMEOUT))
        return -1;
    if (!QTest::qWaitFor([&process]() { return process.state() == QProcess::NotRunning; }, TIMEOUT)) {
        process.kill();
        process.waitForFinished(TIMEOUT);
        return -1;
    }
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

// The window that has the keyboard, as the X server says, once it has done every request
// that the program sent so far.
WId inputFocus()
{
    xcb_connection_t *c = connection();
    if (!c)
        return 0;
    xcb_get_input_focus_reply_t *reply = xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr);
    const WId focus = reply ? reply->focus : 0;
    std::free(reply);
    return focus;
}

QAbstractButton *buttonOf(QWidget *dialog, const QString &text)
{
    for (QAbstractButton *button : dialog->findChildren<QAbstractButton *>()) {
        QString shown = button->text();
        shown.remove(QLatin1Char('&'));
        if (shown == text && button->isVisible())
            return button;
    }
    return nullptr;
}

// The modal widget of this class once the X server shows it; null after the time-out.
template<class Widget>
Widget *shownModal()
{
    Widget *found = nullptr;
    const bool shown = QTest::qWaitFor([&found]() {
        auto *modal = qobject_cast<Widget *>(QApplication::activeModalWidget());
        found = modal && modal->windowHandle() && modal->windowHandle()->isExposed() ? modal : nullptr;
        return found != nullptr;
    }, TIMEOUT);
    return shown ? found : nullptr;
}

// Real input through the X server, as a user gives it.
bool xdotool(const QStringList &arguments)
{
    return runHelper(QStringLiteral("xdotool"), arguments) == 0;
}

bool clickOn(QWidget *widget)
{
    const QPoint at = widget->mapToGlobal(widget->rect().center());
    return xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
                    QStringLiteral("click"), QStringLiteral("1")});
}

// The names that a file dialog lists in the folder it shows.
QStringList listedNames(QFileDialog *dialog)
{
    QStringList names;
    auto *list = dialog->findChild<QAbstractItemView *>(QStringLiteral("listView"));
    if (!list || !list->model())
        return names;
    for (int row = 0; row < list->model()->rowCount(list->rootIndex()); ++row)
        names.append(list->model()->index(row, 0, list->rootIndex()).data().toString());
    return names;
}

// Counts the key presses of one key that reach a widget of one window.
class KeyCounter : public QObject
{
public:
    KeyCounter(QWidget *window, Qt::Key key) : m_window(window), m_key(key) { qApp->installEventFilter(this); }
    ~KeyCounter() override { qApp->removeEventFilter(this); }
    int count() const { return m_count; }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (event->type() == QEvent::KeyPress && widget && widget->window() == m_window
            && static_cast<QKeyEvent *>(event)->key() == m_key)
            ++m_count;
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget *m_window;
    Qt::Key m_key;
    int m_count = 0;
};

} // namespace

class tst_MainWindowX11 : public QObject
{
    Q_OBJECT

public:
    // A later start's arguments, as main() connects the application's hand-over.
    void handOver(const QStringList &arguments)
    {
        if (m_window)
            m_window->onAppStartRequest(arguments);
    }

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void laterStartKeepsTheDialogOnTop_data();
    void laterStartKeepsTheDialogOnTop();
    void saveAsGivesTheProjectSuffix_data();
    void saveAsGivesTheProjectSuffix();
    void closedDialogGivesTheKeyboardBack_data();
    void closedDialogGivesTheKeyboardBack();

private:
    std::unique_ptr<MainWindow> m_window;
    QTemporaryDir m_folder;
};

void tst_MainWindowX11::initTestCase()
{
    if (!connection())
        QSKIP("no X server of the test's own (Xvfb) could be started");
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        QSKIP("xdotool is not installed");
    Kelvora::Devices::MetaTypes::registerAll();
    Kelvora::Utilities::GeneralUtilities::setUpdaterProgramPath(QStringLiteral("/bin/true"));
    QVERIFY(QFile::exists(demoProject()));
    QVERIFY(m_folder.isValid());
}

void tst_MainWindowX11::init()
{
    Kelvora::Utilities::InitSettings::resetToDefaults();
    m_window.reset(new MainWindow(nullptr));
}

void tst_MainWindowX11::cleanup()
{
    if (m_window && m_window->config())
        m_window->config()->clearChanges();
    m_window.reset();
    ActionManager::removeAllActions();
    Kelvora::Devices::Configuration::clearDevicesErrors();
}

void tst_MainWindowX11::laterStartKeepsTheDialogOnTop_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("button"); // the dialog's button the test clicks
    QTest::newRow("Save As") << "save as" << "Cancel";
    QTest::newRow("save question") << "question" << "Don't save";
}

// While a dialog is open the window below it takes no input. A later start brings the
// program to the front: the dialog stays above the window and answers a click, and the
// later start's project opens once the dialog has closed.
void tst_MainWindowX11::laterStartKeepsTheDialogOnTop()
{
    QFETCH(QString, dialog);
    QFETCH(QString, button);
    const QString house = m_folder.filePath(QStringLiteral("house.sxprj"));
    const QString other = m_folder.filePath(QStringLiteral("other.sxprj"));
    QFile::remove(house);
    QFile::remove(other);
    QVERIFY(QFile::copy(demoProject(), house));
    QVERIFY(QFile::copy(demoProject(), other));
    QFile::setPermissions(other, QFile::ReadOwner | QFile::WriteOwner);
    QVERIFY(m_window->openConfig(other));
    m_window->setGeometry(MainWindow::initialGeometry(QGuiApplication::primaryScreen()->availableGeometry()));
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    if (dialog == QLatin1String("question")) {
        // A change, so that New asks first.
        m_window->config()->setVersion(m_window->config()->version() + 1);
        QVERIFY(m_window->config()->hasChanges());
    }

    // What the test saw while the dialog was open.
    QString failure;
    bool onTopBefore = false;
    bool onTopAfter = false;
    QPointer<QWidget> shown;
    QProcess click;
    click.setProcessChannelMode(QProcess::ForwardedChannels);
    // A dialog that takes no click is closed by the test, so that the case ends.
    QTimer giveUp;
    giveUp.setSingleShot(true);
    bool gaveUp = false;
    connect(&giveUp, &QTimer::timeout, this, [&]() {
        gaveUp = true;
        if (QAbstractButton *target = shown ? buttonOf(shown, button) : nullptr)
            target->click();
        else if (shown)
            shown->close();
    });
    QTimer::singleShot(0, this, [&]() {
        if (!QTest::qWaitFor([&]() {
                shown = QApplication::activeModalWidget();
                return shown && shown->windowHandle() && shown->windowHandle()->isExposed();
            }, TIMEOUT)) {
            failure = QStringLiteral("no dialog was shown");
            giveUp.start(0);
            return;
        }
        QList<WId> order = stackingOrder();
        onTopBefore = order.indexOf(shown->winId()) > order.indexOf(m_window->winId());
        // The later start hands its project over and ends; the request waits for the dialog.
        const int code = runHelper(QStringLiteral(SENTREL_ADMIN), {house});
        if (code != 0)
            failure = QStringLiteral("the later start ended with %1").arg(code);
        else if (!QTest::qWaitFor([&]() { return m_window->pendingStartRequests() == 1; }, TIMEOUT))
            failure = QStringLiteral("the request never arrived or did not wait");
        order = stackingOrder();
        onTopAfter = shown && order.indexOf(shown->winId()) > order.indexOf(m_window->winId());
        // A click where the user sees the dialog's button; the dialog's own event loop
        // takes it once this returns.
        QAbstractButton *target = shown ? buttonOf(shown, button) : nullptr;
        if (!target) {
            failure = QStringLiteral("the dialog has no button %1").arg(button);
            giveUp.start(0);
            return;
        }
        const QPoint at = target->mapToGlobal(target->rect().center());
        click.start(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(at.x()),
                                                QString::number(at.y()), QStringLiteral("click"),
                                                QStringLiteral("1")});
        giveUp.start(20000);
    });
    if (dialog == QLatin1String("save as"))
        ActionManager::getActionByKey(ActionManager::CONFIG_SAVE_AS_ACTION)->trigger();
    else
        ActionManager::getActionByKey(ActionManager::CONFIG_NEW_ACTION)->trigger();
    giveUp.stop();
    if (click.state() != QProcess::NotRunning)
        QVERIFY(click.waitForFinished(TIMEOUT));

    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QVERIFY2(onTopBefore, "the dialog was not above its window when it opened");
    QVERIFY2(!gaveUp, onTopAfter ? "the dialog took no click"
                                  : "the later start put the window above the open dialog, which took no click");
    QVERIFY2(onTopAfter, "the later start put the window above the open dialog");
    // The dialog closed the way the click said, and then the later start's project opened.
    QTRY_COMPARE_WITH_TIMEOUT(m_window->currentFile(), house, TIMEOUT);
    QCOMPARE(m_window->pendingStartRequests(), 0);
    QVERIFY(!m_window->config()->hasChanges());
}

void tst_MainWindowX11::saveAsGivesTheProjectSuffix_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::addColumn<bool>("replacing"); // the written file exists; the question is answered "Yes"
    QTest::newRow("no suffix") << "my-home" << "my-home.sxprj" << false;
    QTest::newRow("no suffix, replacing") << "my-home" << "my-home.sxprj" << true;
    QTest::newRow("the suffix") << "my-home.sxprj" << "my-home.sxprj" << false;
    QTest::newRow("dots and the suffix") << "My.Home.sxprj" << "My.Home.sxprj" << false;
    QTest::newRow("another suffix") << "home.xml" << "home.xml" << false;
}

// File, Save As, a name typed on the keyboard and Return: the project is written under the
// name with the project suffix unless the name has a suffix of its own, the question about
// replacing a file names the file that is written, and the next Open lists the project.
void tst_MainWindowX11::saveAsGivesTheProjectSuffix()
{
    QFETCH(QString, typed);
    QFETCH(QString, written);
    QFETCH(bool, replacing);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(m_window->openConfig(demoProject()));
    Kelvora::Utilities::InitSettings::lastOpenedPath() = folder.path();
    const QString target = folder.filePath(written);
    if (replacing) {
        QFile old(target);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("an older file");
    }
    m_window->setGeometry(MainWindow::initialGeometry(QGuiApplication::primaryScreen()->availableGeometry()));
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));

    // Each dialog is driven from its own event loop, and left before the program goes on
    // (a dialog's loop returns only once the code it runs has returned).
    QString failure;
    QString asked;
    QTimer question;
    question.setInterval(20);
    connect(&question, &QTimer::timeout, this, [&]() {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->windowHandle() || !box->windowHandle()->isExposed())
            return;
        question.stop();
        asked = box->text();
        QAbstractButton *yes = buttonOf(box, QStringLiteral("Yes"));
        if (!yes || !clickOn(yes)) {
            failure = QStringLiteral("the question took no click on \"Yes\"");
            box->reject();
        }
    });
    // Whatever is left open when the case goes wrong is closed, so that the case ends.
    QTimer giveUp;
    giveUp.setSingleShot(true);
    giveUp.setInterval(4 * TIMEOUT);
    connect(&giveUp, &QTimer::timeout, this, [&]() {
        failure = QStringLiteral("a dialog was left open");
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
            dialog->reject();
    });
    QTimer::singleShot(0, this, [&]() {
        auto *dialog = shownModal<QFileDialog>();
        auto *name = dialog ? dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")) : nullptr;
        if (!name) {
            failure = QStringLiteral("no file dialog with a name field was shown");
            if (dialog)
                dialog->reject();
            return;
        }
        // The folder is read before the name is typed, so that the name field's completion
        // has made its offer once the name has arrived; Escape takes the offer away.
        if (replacing && !QTest::qWaitFor([&]() { return listedNames(dialog).contains(written); }, TIMEOUT)) {
            failure = QStringLiteral("the dialog did not list the folder");
            dialog->reject();
            return;
        }
        const auto offer = [name]() {
            return name->completer() && name->completer()->popup() && name->completer()->popup()->isVisible();
        };
        if (!clickOn(name) || !xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), typed})
            || !QTest::qWaitFor([&]() { return name->text() == typed; }, TIMEOUT)
            || (offer() && !xdotool({QStringLiteral("key"), QStringLiteral("Escape")}))
            || !QTest::qWaitFor([&]() { return !offer(); }, TIMEOUT)) {
            failure = QStringLiteral("the name did not reach the dialog: \"%1\"").arg(name->text());
            dialog->reject();
            return;
        }
        if (replacing)
            question.start();
        if (!xdotool({QStringLiteral("key"), QStringLiteral("Return")}))
            failure = QStringLiteral("the dialog took no Return");
    });
    giveUp.start();
    QVERIFY(ActionManager::getActionByKey(ActionManager::CONFIG_SAVE_AS_ACTION)->isEnabled());
    ActionManager::getActionByKey(ActionManager::CONFIG_SAVE_AS_ACTION)->trigger();
    giveUp.stop();
    question.stop();
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QCOMPARE(m_window->currentFile(), target);
    const QStringList files = QDir(folder.path()).entryList(QDir::Files);
    QCOMPARE(files, QStringList{written});
    QCOMPARE(asked, replacing ? written + QStringLiteral(" already exists.\nDo you want to replace it?") : QString());
    QString error;
    std::unique_ptr<Kelvora::Devices::Configuration> saved(
            Kelvora::Devices::Serialization::XmlSerializer::read(target, &error));
    QVERIFY2(saved, qPrintable(error));
    if (!written.endsWith(QLatin1String(".sxprj")))
        return;

    // The next Open lists it.
    QStringList listed;
    QTimer::singleShot(0, this, [&]() {
        auto *dialog = shownModal<QFileDialog>();
        if (!dialog) {
            failure = QStringLiteral("no open dialog was shown");
            return;
        }
        if (!QTest::qWaitFor([&]() {
                listed = listedNames(dialog);
                return listed.contains(written);
            }, TIMEOUT))
            failure = QStringLiteral("the open dialog does not list the project");
        if (!xdotool({QStringLiteral("key"), QStringLiteral("Escape")})
            || !QTest::qWaitFor([&]() { return !dialog->isVisible(); }, TIMEOUT)) {
            failure = QStringLiteral("the open dialog did not close on Escape");
            dialog->reject();
        }
    });
    giveUp.start();
    ActionManager::getActionByKey(ActionManager::CONFIG_OPEN_ACTION)->trigger();
    giveUp.stop();
    QVERIFY2(failure.isEmpty(), qPrintable(failure + QStringLiteral(": ") + listed.join(QLatin1Char('|'))));
    QCOMPARE(m_window->currentFile(), target);
}

void tst_MainWindowX11::closedDialogGivesTheKeyboardBack_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::newRow("message box") << "message box";
    QTest::newRow("file chooser") << "file chooser";
    QTest::newRow("editor dialog") << "editor dialog";
    QTest::newRow("about box") << "about box";
}

// With no window manager, a dialog opened from the main window and closed with Escape (a
// real key, through the X server) gives the keyboard back to the main window: it is the
// active window, the X server's input focus, and the next key reaches it, with the pointer
// away from it.
void tst_MainWindowX11::closedDialogGivesTheKeyboardBack()
{
    QFETCH(QString, dialog);
    QVERIFY(m_window->openConfig(demoProject()));
    Kelvora::Utilities::InitSettings::lastOpenedPath() = m_folder.path();
    m_window->setGeometry(MainWindow::initialGeometry(QGuiApplication::primaryScreen()->availableGeometry()));
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    m_window->activateWindow();
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), m_window.get(), TIMEOUT);
    QTRY_COMPARE_WITH_TIMEOUT(inputFocus(), m_window->winId(), TIMEOUT);
    if (dialog == QLatin1String("message box")) {
        // A change, so that New asks first; Escape answers "Cancel".
        m_window->config()->setVersion(m_window->config()->version() + 1);
        QVERIFY(m_window->config()->hasChanges());
    }

    // Escape once the dialog has the keyboard, from the dialog's own event loop where it
    // has one.
    QString failure;
    QPointer<QWidget> shown;
    const auto closeWithEscape = [&]() {
        if (!QTest::qWaitFor([&]() {
                shown = QApplication::activeModalWidget();
                return shown && shown->windowHandle() && shown->windowHandle()->isExposed()
                        && inputFocus() == shown->winId();
            }, TIMEOUT)) {
            failure = QStringLiteral("no dialog took the keyboard");
        } else if (!xdotool({QStringLiteral("key"), QStringLiteral("Escape")})
                   || !QTest::qWaitFor([&]() { return !shown || !shown->isVisible(); }, TIMEOUT)) {
            failure = QStringLiteral("the dialog did not close on Escape");
        }
        if (shown && shown->isVisible())
            shown->close();
    };
    if (dialog == QLatin1String("message box") || dialog == QLatin1String("file chooser")) {
        QTimer::singleShot(0, this, closeWithEscape);
        const QString action = dialog == QLatin1String("message box") ? ActionManager::CONFIG_NEW_ACTION
                                                                       : ActionManager::CONFIG_OPEN_ACTION;
        ActionManager::getActionByKey(action)->trigger();
    } else if (dialog == QLatin1String("editor dialog")) {
        const QList<Kelvora::Devices::WebServerDeviceProperties> gateways = m_window->config()->webServers();
        QVERIFY(!gateways.isEmpty());
        AdminConfigurator *configurator = m_window->configurator();
        const QModelIndex node = configurator->devicesTree()->findIndex(DevicesTreeModel::NodeLights, gateways.first().m_id);
        QVERIFY(node.isValid());
        configurator->devicesTree()->selectionModel()->setCurrentIndex(node, QItemSelectionModel::SelectCurrent);
        DeviceTableView *table = configurator->devicesTable();
        auto *model = qobject_cast<TableModels::BaseTableModel *>(table->model());
        QVERIFY(model && model->rowCount() > 0);
        const QModelIndex address = model->index(0, model->columnIndex(TableModels::ColumnAddress));
        table->setCurrentIndex(address);
        table->edit(address);
        closeWithEscape();
    } else {
        ActionManager::getActionByKey(ActionManager::ABOUT_ACTION)->trigger();
        closeWithEscape();
    }
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QVERIFY(m_window->isVisible());

    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), m_window.get(), TIMEOUT);
    QTRY_COMPARE_WITH_TIMEOUT(inputFocus(), m_window->winId(), TIMEOUT);
    QVERIFY(QApplication::focusWidget() && QApplication::focusWidget()->window() == m_window.get());
    // A key sent to whatever has the keyboard, with the pointer outside the window (a key
    // goes to the window below the pointer while the root window has the keyboard).
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QPoint away = screen.bottomRight();
    if (m_window->frameGeometry().contains(away))
        away = screen.topLeft();
    QVERIFY(!m_window->frameGeometry().contains(away));
    QVERIFY(xdotool({QStringLiteral("mousemove"), QString::number(away.x()), QString::number(away.y())}));
    const KeyCounter tabs(m_window.get(), Qt::Key_Tab);
    QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("Tab")}));
    QTRY_VERIFY_WITH_TIMEOUT(tabs.count() > 0, TIMEOUT);
    QVERIFY(m_window->config()->hasChanges() == (dialog == QLatin1String("message box")));
}

int main(int argc, char **argv)
{
    // Nothing of a desktop's own (no window manager, no desktop's file dialogs).
    const OwnDisplay display(1280, 800, 8400);
    if (!display.name().empty()) {
        setenv("DISPLAY", display.name().c_str(), 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
    } else {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    unsetenv("QT_QPA_PLATFORMTHEME");
    unsetenv("XDG_CURRENT_DESKTOP");
    unsetenv("DESKTOP_SESSION");
    // This process is the running program that the later start hands its arguments to.
    Application application(argc, argv,
                            Kelvora::Utilities::Globals::appKey(QStringLiteral("SentrelAdmin"),
                                                               QStringLiteral("Kelvora")));
    QCoreApplication::setOrganizationName(QStringLiteral("Kelvora"));
    QCoreApplication::setApplicationName(QStringLiteral("SentrelAdmin"));
    if (application.isRunning()) {
        std::fprintf(stderr, "another instance of the program holds this test's home\n");
        return 1;
    }
    tst_MainWindowX11 test;
    QObject::connect(&application, &Application::appStartRequested, &test, &tst_MainWindowX11::handOver);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_MainWindowX11.moc"
