/*
 * Checks the tray icon and its menu against a real tray host, which is started as a child process
 * for the whole run. The setup skips the run where the platform isn't xcb or no host is installed.
 * The single test builds a window without pages, compares the menu's entries and then triggers
 * them by position, watching the check mark, the window's visibility and a counter in place of
 * quitting. Hooks and settings are put back at the end of the test, and the host is stopped last.
 */
#include "PageRig.h"

#include "gadget/app/NavigationController.h"
#include "gadget/shell/MessageBoxes.h"
#include "gadget/shell/NavigationWindow.h"
#include "gadget/shell/Settings.h"
#include "utilities/PathProvider.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QProcess>
#include <QStandardPaths>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QTest>

using namespace Kelvora;
using Kelvora::DeviceControl::MessageBoxes;
using Kelvora::DeviceControl::NavigationWindow;
using Kelvora::DeviceControl::Settings;
using Kelvora::DeviceControl::Controllers::NavigationController;

class tst_NavigationControllerTray : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void trayMenu();

private:
    QProcess m_trayHost;
    QTemporaryDir m_home;
};

void tst_NavigationControllerTray::initTestCase()
{
    QVERIFY(m_home.isValid());
    // Set before any window exists, so that paths derived from HOME lead into the temporary
    // directory, which is removed with m_home.
    qputenv("HOME", m_home.path().toLocal8Bit());
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("the tray needs the X server (xcb platform)");
    const QString trayer = QStandardPaths::findExecutable(QStringLiteral("trayer"));
    if (trayer.isEmpty())
        QSKIP("no tray host: Debian's trayer is not installed (scripts/install-deps installs it)");
    m_trayHost.start(trayer, {QStringLiteral("--edge"), QStringLiteral("top"), QStringLiteral("--align"),
                              QStringLiteral("right"), QStringLiteral("--width"), QStringLiteral("10")});
    QVERIFY(m_trayHost.waitForStarted());
    // A started process doesn't yet mean a registered tray, so availability is polled for up to 20
    // seconds.
    QTRY_VERIFY_WITH_TIMEOUT(QSystemTrayIcon::isSystemTrayAvailable(), 20000);
    PageRig::initialize();
    QCoreApplication::setApplicationName(QStringLiteral("Sentrel"));
    // An empty page list is enough, since only the tray and the window are looked at.
    NavigationController::setPageControllersFactory(
            [](NavigationWindow *) { return QList<DeviceControl::Controllers::BaseController *>(); });
}

void tst_NavigationControllerTray::cleanupTestCase()
{
    // The host may never have started if the setup skipped. Otherwise it is asked to end and
    // killed after five seconds.
    if (m_trayHost.state() != QProcess::NotRunning) {
        m_trayHost.terminate();
        if (!m_trayHost.waitForFinished(5000))
            m_trayHost.kill();
    }
}

void tst_NavigationControllerTray::trayMenu()
{
    QVERIFY2(!Utilities::PathProvider::rootPath().isEmpty(), "SENTREL_ROOT must name the test's private home");
    QDir(Utilities::PathProvider::rootPath()).removeRecursively();
    Settings::resetForTests();
    Settings::instance()->setNoServer(true);
    MessageBoxes::setHandler([](const MessageBoxes::Request &) { return 0; });
    int quits = 0;
    // The lambda holds a reference to the local counter, so the hook has to be cleared before this
    // function returns.
    NavigationController::setQuitFunction([&quits] { ++quits; });
    NavigationWindow::setControllerFactory([](NavigationWindow *window) { return new NavigationController(window); });
    auto window = std::make_unique<NavigationWindow>();
    auto *controller = dynamic_cast<NavigationController *>(window->navigationController());
    QVERIFY(controller);
    QVERIFY(controller->trayIcon());
    QVERIFY(controller->trayIcon()->isVisible());
    QCOMPARE(controller->trayIcon()->contextMenu(), controller->trayMenu());

    QMenu *menu = controller->trayMenu();
    QStringList texts;
    for (QAction *action : menu->actions())
        texts.append(action->isSeparator() ? QStringLiteral("-") : action->text());
    // Separators count as actions, so this order also fixes the indices used below: 2 shows or
    // hides, 3 is the startup entry, 6 quits.
    QCOMPARE(texts, (QStringList{"Sentrel", "-", "Show/Hide main window", "Launch at startup", "Check for update...",
                                 "-", "Quit application"}));
    QAction *launch = menu->actions().at(3);
    QVERIFY(launch->isCheckable());
    // Emitted by hand in place of opening the menu, so that the state read next is the one a user
    // would see. The entry goes from off to on and back to off.
    Q_EMIT menu->aboutToShow();
    QVERIFY(!launch->isChecked());
    launch->trigger();
    Q_EMIT menu->aboutToShow();
    QVERIFY(launch->isChecked());
    launch->trigger();
    Q_EMIT menu->aboutToShow();
    QVERIFY(!launch->isChecked());

    window->showTo();
    QTRY_VERIFY(window->isVisible());
    menu->actions().at(2)->trigger();
    // Hiding is checked at once, while showing is polled because the window may need the event
    // loop to appear.
    QVERIFY(!window->isVisible());
    menu->actions().at(2)->trigger();
    QTRY_VERIFY(window->isVisible());

    menu->actions().at(6)->trigger();
    // The quit may arrive later through the event loop, so the counter gets up to ten seconds to
    // reach 1.
    QTRY_COMPARE_WITH_TIMEOUT(quits, 1, 10000);
    window.reset();
    NavigationWindow::setControllerFactory(nullptr);
    NavigationController::setQuitFunction(nullptr);
    MessageBoxes::setHandler(nullptr);
    Settings::instance()->setNoServer(false);
    Settings::resetForTests();
}

QTEST_MAIN(tst_NavigationControllerTray)
#include "tst_NavigationControllerTray.moc"
