/*
 * Shows navigation and favorite windows on an X server and compares the shapes and states read
 * back from it with those the windows hold themselves. Tests first show a window, move its gadget
 * where the position matters and wait for exposure, and only then read from the server. The input
 * shape comes from a worker and the server changes later still, so such results are polled with
 * QTRY macros instead of being read once. Shapes are turned into regions or bounding boxes before
 * they are compared, and screen positions are shifted by the window's origin to match them.
 */
#include "SceneTestSupport.h"

#include "gadget/shell/CarouselController.h"
#include "gadget/shell/FavoriteWindow.h"
#include "gadget/shell/NavigationWindow.h"
#include "gadgets/SvgControlObject.h"
#include "gadgets/Utilities/BaseQMLWrapper.h"
#include "utilities/WidgetUtilities.h"
#include "utilities/X11/X11WindowUtilities.h"

#include <QGuiApplication>
#include <QPointer>
#include <QQuickItem>
#include <QRegion>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <vector>

using namespace Kelvora;
using Kelvora::DeviceControl::BaseSceneWindow;
using Kelvora::DeviceControl::FavoriteWindow;
using Kelvora::DeviceControl::NavigationWindow;
using Kelvora::Utilities::WidgetUtilities;
using Kelvora::Utilities::X11WindowUtilities;

class tst_BaseSceneWindowX11 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void inputShapeFollowsTheGadget();
    void windowStates();
    void fullScreenAndBack();
    void favoritesDestroyedWhileTheirWorkersRun();
    void withoutTranslucencyCutToTheGadget();
    void withoutTranslucencyCutToEachWindow();
    void shapesBackAfterHideAndShow_data();
    void shapesBackAfterHideAndShow();

private:
    // Starts from a null rectangle, which united() ignores, so the result is the tight box around
    // the list; an empty list gives a null rectangle.
    static QRect bounds(const QList<QRect> &rects)
    {
        QRect b;
        for (const QRect &r : rects)
            b = b.united(r);
        return b;
    }
    // Two lists may cut the same area into different rectangles or hold them in another order. As
    // regions they compare equal whenever they cover the same pixels.
    static QRegion region(const QList<QRect> &rects)
    {
        QRegion r;
        for (const QRect &rect : rects)
            r += rect;
        return r;
    }
    // Tests the rectangles one by one, not their bounding box, so a point in a gap between them
    // counts as outside. An empty list contains nothing.
    static bool shapeContains(const QList<QRect> &rects, const QPoint &p)
    {
        return std::any_of(rects.begin(), rects.end(), [&p](const QRect &r) { return r.contains(p); });
    }
};

// Without a compositing manager the window lies over the desktop cut to the gadget's
// rectangle (painted solid); with one it is whole again, translucent.
void tst_BaseSceneWindowX11::withoutTranslucencyCutToTheGadget()
{
    NavigationWindow window;
    window.setSupportsTransparency(false);
    window.showTo();
    window.moveOnScreen(QPoint(300, 200));
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.shouldDrawNonTransparentBackground());
    // customRect() is in screen coordinates while the shapes count from the window's top left;
    // subtracting this origin makes them comparable.
    const QPoint origin = window.mapToGlobal(QPoint(0, 0));
    const QRect wheel = window.customRect().translated(-origin);
    QTRY_COMPARE(region(X11WindowUtilities::boundingShape(window.winId())), region(window.gadgetRectangles()));
    QCOMPARE(window.boundingShape(), window.gadgetRectangles());
    // Two one-sided checks with a small margin for rounding: the cut holds the wheel shrunk by 1
    // px, and the wheel grown by 2 px holds the cut.
    QVERIFY(bounds(window.boundingShape()).contains(wheel.adjusted(1, 1, -1, -1)));
    QVERIFY(wheel.adjusted(-2, -2, 2, 2).contains(bounds(window.boundingShape())));
    // The shape goes along when the gadget moves.
    window.moveOnScreen(QPoint(600, 300));
    // The origin taken above still serves, because the gadget moves inside the window and the
    // window itself stays in place.
    const QRect moved = window.customRect().translated(-origin);
    QTRY_VERIFY(bounds(X11WindowUtilities::boundingShape(window.winId())).contains(moved.adjusted(1, 1, -1, -1)));
    // The gadget went 300 px right and 100 px down, so its former top left corner must have left
    // the cut.
    QVERIFY(!bounds(X11WindowUtilities::boundingShape(window.winId())).contains(wheel.topLeft()));
    // A compositing manager appears: the whole window again, nothing solid.
    window.setSupportsTransparency(true);
    QVERIFY(!window.shouldDrawNonTransparentBackground());
    // For a window without a cut the server reports one rectangle of the full window size, whereas
    // the window's own list is empty.
    QTRY_COMPARE(bounds(X11WindowUtilities::boundingShape(window.winId())), QRect(QPoint(0, 0), window.size()));
    QVERIFY(window.boundingShape().isEmpty());
}

// With the carousel open, the cut follows the wheel and each data window: what lies
// between them (a favorite beside the wheel) stays in sight.
void tst_BaseSceneWindowX11::withoutTranslucencyCutToEachWindow()
{
    NavigationWindow window;
    window.setSupportsTransparency(false);
    window.showTo();
    window.moveOnScreen(QPoint(300, 300));
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Owns the controls for the whole test; the list beside it only borrows them. Being declared
    // after the window, they are destroyed before it.
    std::vector<std::unique_ptr<Gadgets::SvgControlObject>> owned;
    QList<Gadgets::SvgControlObject *> controls;
    for (int i = 0; i < 3; ++i) {
        owned.push_back(std::make_unique<Gadgets::SvgControlObject>(QStringLiteral("dataWindow")));
        owned.back()->addElement(QStringLiteral("dataWindowBackground"));
        controls.append(owned.back().get());
    }
    window.carouselController()->showCarousel(controls, 0.5);
    // Every window in the scene; a back window that would lie over the wheel gives way.
    const auto laidOut = [&controls] {
        // A visible control still at the scene's origin counts as not yet placed. Hidden controls
        // pass but are not counted, so two placed and one hidden give true, while three hidden
        // give false and the wait goes on.
        int placed = 0;
        for (const Gadgets::SvgControlObject *c : std::as_const(controls)) {
            if (!c->window() || (c->isVisible() && c->mapToScene(QPointF(0, 0)) == QPointF(0, 0)))
                return false;
            placed += c->isVisible() ? 1 : 0;
        }
        return placed > 0;
    };
    QTRY_VERIFY(laidOut());
    // The frames after the change may still come: the server's shape settles on the
    // window's own.
    QTRY_COMPARE(region(X11WindowUtilities::boundingShape(window.winId())), region(window.gadgetRectangles()));
    // Read once after the shape has settled, so that all the checks below judge the same cut.
    const QList<QRect> shape = X11WindowUtilities::boundingShape(window.winId());

    // What the scene shows, in window coordinates: the wheel and each data window.
    const QPoint origin = window.mapToGlobal(QPoint(0, 0));
    QList<QRect> shown{ window.customRect().translated(-origin) };
    for (const Gadgets::SvgControlObject *control : std::as_const(controls))
        if (control->isVisible())
            shown.append(control->mapRectToScene(control->boundingRect()).toAlignedRect());
    for (const QRect &r : std::as_const(shown))
        QVERIFY2(shapeContains(shape, r.center()), qPrintable(QStringLiteral("%1,%2").arg(r.x()).arg(r.y())));
    // Between them, inside the box around them all, the desktop shows.
    const QRect box = bounds(shown);
    // Walks the box in steps of 8 px and skips points within 3 px of a shown rectangle, where
    // rounding could go either way. Each remaining point must lie outside the cut.
    int between = 0;
    int samples = 0;
    for (int y = box.top(); y <= box.bottom(); y += 8) {
        for (int x = box.left(); x <= box.right(); x += 8) {
            ++samples;
            const QPoint p(x, y);
            if (std::any_of(shown.cbegin(), shown.cend(), [&p](const QRect &r) { return r.adjusted(-3, -3, 3, 3).contains(p); }))
                continue;
            ++between;
            QVERIFY2(!shapeContains(shape, p), qPrintable(QStringLiteral("%1,%2 is cut in").arg(x).arg(y)));
        }
    }
    // Guards against an empty proof: if the rectangles filled the box, the loop would check
    // nothing. A box of 800 by 400 gives 100 x 50 = 5000 samples, of which more than 500 must lie
    // between the rectangles.
    QVERIFY2(between > samples / 10, "the data windows lie inside the wheel's rectangle");
    window.carouselController()->hideCarousel();
    QTRY_COMPARE(region(X11WindowUtilities::boundingShape(window.winId())), region(window.gadgetRectangles()));
}

void tst_BaseSceneWindowX11::initTestCase()
{
    // A skip in initTestCase() skips every test of the class, so none of them needs its own check
    // for X11.
    if (!X11WindowUtilities::isX11())
        QSKIP("needs an X server");
    SceneTestSupport::initialize();
}

void tst_BaseSceneWindowX11::inputShapeFollowsTheGadget()
{
    NavigationWindow window;
    // Created before the window is shown, so that the first applied shape cannot be missed.
    QSignalSpy shaped(&window, &BaseSceneWindow::inputShapeApplied);
    window.showTo();
    window.moveOnScreen(QPoint(300, 200));
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY(!shaped.isEmpty());
    // Both sides are evaluated anew at each try, so a further shape applied in the meantime does
    // not leave the comparison with an old value.
    QTRY_COMPARE(region(X11WindowUtilities::inputShape(window.winId())), region(window.lastInputShape()));

    const QList<QRect> shape = X11WindowUtilities::inputShape(window.winId());
    const QPoint origin = window.mapToGlobal(QPoint(0, 0));
    const QRect gadget = window.customRect().translated(-origin);
    QVERIFY(gadget.adjusted(-2, -2, 2, 2).contains(bounds(shape)));
    // The wheel's centre takes clicks; an empty corner of the desktop does not.
    const QPoint centre = window.mapSceneToGlobal(window.wrapper()->mapToScene(window.hotSpot())) - origin;
    QVERIFY(shapeContains(shape, centre));
    QVERIFY(!shapeContains(shape, QPoint(window.width() - 10, window.height() - 10)));
    QVERIFY(!shapeContains(shape, gadget.topLeft() + QPoint(2, 2))); // outside the round wheel

    // A shape the worker had begun before the move may still come first: wait for the
    // moved one, on the server and in the window alike.
    shaped.clear();
    window.moveOnScreen(QPoint(900, 500));
    QTRY_VERIFY(!shaped.isEmpty());
    // The gadget goes from (300, 200) to (900, 500), so the shape's top left must shift by exactly
    // (600, 300).
    QTRY_COMPARE(bounds(X11WindowUtilities::inputShape(window.winId())).topLeft()
                         - bounds(shape).topLeft(),
                 QPoint(600, 300));
    QTRY_COMPARE(region(X11WindowUtilities::inputShape(window.winId())), region(window.lastInputShape()));
}

void tst_BaseSceneWindowX11::windowStates()
{
    FavoriteWindow window(1, 0);
    window.showTo();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(X11WindowUtilities::isSkipTaskbar(&window));
    QVERIFY(X11WindowUtilities::netWmState(window.winId()).contains(QStringLiteral("_NET_WM_STATE_SKIP_PAGER")));

    QVERIFY(!WidgetUtilities::isWidgetOnTop(&window));
    WidgetUtilities::setWindgetOnTop(&window, true);
    QVERIFY(window.isVisible()); // changed without hiding the window
    // The window manager handles the request in its own time, so the state is polled. The taskbar
    // and pager states must survive the switch in both directions.
    QTRY_VERIFY(WidgetUtilities::isWidgetOnTop(&window));
    QVERIFY(X11WindowUtilities::netWmState(window.winId()).contains(QStringLiteral("_NET_WM_STATE_SKIP_TASKBAR")));
    WidgetUtilities::setWindgetOnTop(&window, false);
    QTRY_VERIFY(!WidgetUtilities::isWidgetOnTop(&window));
    QVERIFY(X11WindowUtilities::isSkipTaskbar(&window));

    // Set before the window is shown, the state is there once it maps.
    FavoriteWindow other(2, 0);
    WidgetUtilities::setWindgetOnTop(&other, true);
    other.showTo();
    QVERIFY(QTest::qWaitForWindowExposed(&other));
    QTRY_VERIFY(X11WindowUtilities::netWmState(other.winId()).contains(QStringLiteral("_NET_WM_STATE_ABOVE")));
}

void tst_BaseSceneWindowX11::fullScreenAndBack()
{
    NavigationWindow window;
    window.showTo();
    window.moveOnScreen(QPoint(400, 300));
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY(!window.lastInputShape().isEmpty());
    window.setTransparency(30);
    const QPointF position = window.wrapperPos();
    const int percent = window.scalePercent();
    const double opacity = window.windowOpacity();
    // Makes sure that the value of 1.0 expected in full screen is a real change and not the
    // opacity the window had already.
    QVERIFY(opacity < 1.0);

    window.setIsInFullScreenMode(true);
    QVERIFY(window.isInFullScreenMode());
    QCOMPARE(window.windowOpacity(), 1.0);
    window.setTransparency(90); // ignored in full screen
    QCOMPARE(window.windowOpacity(), 1.0);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(X11WindowUtilities::isSkipTaskbar(&window));
    // Opaque: the whole window takes input.
    const QRect whole(QPoint(0, 0), window.size());
    QTRY_COMPARE(bounds(X11WindowUtilities::inputShape(window.winId())), whole);

    window.setIsInFullScreenMode(false);
    QVERIFY(!window.isInFullScreenMode());
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.wrapperPos(), position);
    QCOMPARE(window.scalePercent(), percent);
    QVERIFY(qAbs(window.windowOpacity() - opacity) < 0.005);
    // The input shape must shrink back to the gadget; less than half the window's width rules out
    // the full-window shape left from full screen.
    QTRY_VERIFY(bounds(X11WindowUtilities::inputShape(window.winId())).width() < whole.width() / 2);
}

void tst_BaseSceneWindowX11::favoritesDestroyedWhileTheirWorkersRun()
{
    QList<QPointer<FavoriteWindow>> windows;
    for (int i = 0; i < 6; ++i) {
        auto *w = new FavoriteWindow(i, 0);
        w->showTo();
        w->moveOnScreen(QPoint(100 + 40 * i, 100 + 30 * i));
        windows.append(w);
    }
    // Destruction begins only once all six workers are alive, otherwise a window might be deleted
    // before its thread had started.
    QTRY_VERIFY(std::all_of(windows.begin(), windows.end(),
                            [](const QPointer<FavoriteWindow> &w) { return w->isInputMaskWorkerAlive(); }));
    // Closed and removed twice over, as a page does; one deleted outright.
    for (int i = 0; i < windows.size(); ++i) {
        if (i == 0) {
            delete windows.at(i).data();
            continue;
        }
        windows.at(i)->close();
        windows.at(i)->destroyLater();
        windows.at(i)->destroyLater();
    }
    // The wait runs the event loop, which the deferred deletions need; each QPointer turns null
    // when its window is gone.
    QTRY_VERIFY(std::all_of(windows.begin(), windows.end(),
                            [](const QPointer<FavoriteWindow> &w) { return w.isNull(); }));
}

void tst_BaseSceneWindowX11::shapesBackAfterHideAndShow_data()
{
    QTest::addColumn<bool>("onTopChanged");
    QTest::addColumn<bool>("transparency");
    QTest::newRow("cut to the gadget") << false << false;
    // Qt shows such a window in a new X window.
    QTest::newRow("cut to the gadget, kept on top while shown") << true << false;
    QTest::newRow("translucent, kept on top while shown") << true << true;
}

// A window hidden and shown again has the bounding and input shapes that it had, in the X
// window that it shows in now.
void tst_BaseSceneWindowX11::shapesBackAfterHideAndShow()
{
    QFETCH(bool, onTopChanged);
    QFETCH(bool, transparency);
    NavigationWindow window;
    window.setSupportsTransparency(transparency);
    window.showTo();
    window.moveOnScreen(QPoint(300, 300));
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Looks the X window up at each call, since an identifier kept from before the hide could name
    // a window that is no longer used.
    const auto native = [&window] { return X11WindowUtilities::nativeWindow(&window); };
    const QList<QRect> wanted = transparency ? QList<QRect>{QRect(QPoint(0, 0), window.size())} : window.gadgetRectangles();
    QTRY_COMPARE(region(X11WindowUtilities::boundingShape(native())), region(wanted));
    QTRY_VERIFY(!window.lastInputShape().isEmpty());
    QTRY_COMPARE(region(X11WindowUtilities::inputShape(native())), region(window.lastInputShape()));
    // Kept as values from before the hide, so the final comparison does not depend on what the
    // window itself reports afterwards.
    const QRegion bounding = region(X11WindowUtilities::boundingShape(native()));
    const QRegion input = region(X11WindowUtilities::inputShape(native()));
    // A new X window takes input over its whole area. If the gadget's shape were that too, a lost
    // shape would go unnoticed at the end.
    QVERIFY(input != QRegion(QRect(QPoint(0, 0), window.size())));

    if (onTopChanged)
        WidgetUtilities::setWindgetOnTop(&window, !WidgetUtilities::isWidgetOnTop(&window));
    window.hide();
    // Without waiting for the hide to take effect, the exposure wait below could return at once on
    // the old state.
    QTRY_VERIFY(!window.windowHandle()->isExposed());
    window.showTo();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(region(X11WindowUtilities::boundingShape(native())), bounding);
    QTRY_COMPARE(region(X11WindowUtilities::inputShape(native())), input);
}

// The class with Q_OBJECT is defined in a source file, not a header, so its moc output has to be
// included here.
QTEST_MAIN(tst_BaseSceneWindowX11)
#include "tst_BaseSceneWindowX11.moc"
