/*
 * Drives the window helpers against a running X server and reads the outcome from the window's
 * _NET_WM_STATE entries. Changes to a shown window may take effect with a delay, so the tests wait
 * for exposure first and then poll with QTRY_VERIFY.
 */
#include "../common/RuntimeFolder.h"

#include "utilities/WidgetUtilities.h"
#include "utilities/X11/X11WindowUtilities.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

using Kelvora::Utilities::WidgetUtilities;
using Kelvora::Utilities::X11WindowUtilities;

// The window helpers as the X server and the window manager protocol see them.
class tst_WidgetUtilitiesX11 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // A skip in initTestCase() skips all the tests of the class, so none of them has to check
        // for X11 again.
        if (!X11WindowUtilities::isX11())
            QSKIP("needs an X server");
    }

    void noTaskbarEntry()
    {
        QWidget window;
        window.resize(120, 80);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Makes sure the entry is absent at first, so that its later presence comes from the call.
        QVERIFY(!X11WindowUtilities::netWmState(window.winId()).contains(QStringLiteral("_NET_WM_STATE_SKIP_TASKBAR")));
        WidgetUtilities::removeTaskbarIconOnLinux(&window);
        QTRY_VERIFY(X11WindowUtilities::netWmState(window.winId()).contains(QStringLiteral("_NET_WM_STATE_SKIP_TASKBAR")));
        // Read once without polling: the pager entry has to be there as soon as the task-bar entry
        // is.
        QVERIFY(X11WindowUtilities::netWmState(window.winId()).contains(QStringLiteral("_NET_WM_STATE_SKIP_PAGER")));
        QVERIFY(window.isVisible());
    }

    void onTopOfAShownWindow()
    {
        QWidget window;
        window.resize(120, 80);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const WId id = window.winId();
        QVERIFY(!WidgetUtilities::isWidgetOnTop(&window));
        WidgetUtilities::setWindgetOnTop(&window, true);
        QVERIFY(window.isVisible());
        // Changing window flags through Qt hides a shown widget and may recreate its native
        // window. The same id and continued visibility show that the state was changed on the live
        // window.
        QCOMPARE(window.winId(), id); // the native window is kept
        QTRY_VERIFY(WidgetUtilities::isWidgetOnTop(&window));
        QVERIFY(X11WindowUtilities::netWmState(id).contains(QStringLiteral("_NET_WM_STATE_ABOVE")));
        WidgetUtilities::setWindgetOnTop(&window, false);
        QTRY_VERIFY(!WidgetUtilities::isWidgetOnTop(&window));
        QVERIFY(!X11WindowUtilities::netWmState(id).contains(QStringLiteral("_NET_WM_STATE_ABOVE")));
    }

    void onTopBeforeTheWindowIsShown()
    {
        QWidget window;
        window.resize(120, 80);
        WidgetUtilities::setWindgetOnTop(&window, true);
        QVERIFY(!window.isVisible());
        // The hidden window already has to report the requested state, before a window manager has
        // dealt with it.
        QVERIFY(WidgetUtilities::isWidgetOnTop(&window));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The request made while hidden has to take effect once the window is mapped.
        QTRY_VERIFY(X11WindowUtilities::netWmState(window.winId()).contains(QStringLiteral("_NET_WM_STATE_ABOVE")));
        QVERIFY(WidgetUtilities::isWidgetOnTop(&window));
    }
};

// Written out in place of QTEST_MAIN so that provide() runs before QApplication is constructed.
int main(int argc, char **argv)
{
    RuntimeFolder::provide();
    QApplication app(argc, argv);
    tst_WidgetUtilitiesX11 test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_WidgetUtilitiesX11.moc"
