/*
 * Shows windows in a carousel through CarouselController and checks the state of the resulting QML
 * items. init() gives each test row a fresh, exposed NavigationWindow, and cleanup() destroys it
 * again; one test also builds a controller without a wrapper. Data runs from makeControls() into
 * showCarousel(), from there into the QML model, and comes back as the child items that
 * delegates() collects. The item count and the delegates are therefore awaited with QTRY_COMPARE
 * before the tests read them. The fixture owns the controls, while the carousel is handed plain
 * pointers to them.
 */
#include "SceneTestSupport.h"

#include "gadget/shell/CarouselController.h"
#include "gadget/shell/NavigationWindow.h"
#include "gadgets/InfoControl.h"
#include "gadgets/NavigationContainer.h"
#include "gadgets/NavigationControl.h"
#include "gadgets/SvgControlObject.h"
#include "gadgets/Utilities/NavigationQMLWrapper.h"
#include "gadgets/Utilities/SvgControlObjectWrapper.h"

#include <QGuiApplication>
#include <QParallelAnimationGroup>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWidget>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <vector>

using namespace Kelvora;
using Kelvora::DeviceControl::Controllers::CarouselController;
using Kelvora::DeviceControl::NavigationWindow;

class tst_CarouselController : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // initTestCase() runs once for the whole class, while init() and cleanup() run around each
    // test and around each row of a data-driven one. A slot ending in _data supplies the rows for
    // the slot of the same name, and QFETCH must ask for a column with the name and type given to
    // addColumn.
    void initTestCase() { SceneTestSupport::initialize(); }
    void init();
    void cleanup();
    void withoutWrapperEverythingIsNeutral();
    void carouselConstants();
    void hiddenPathAndDelegates_data();
    void hiddenPathAndDelegates();
    void currentControlOnlyWhileVisible();
    void secondShowReplacesTheModel();
    void keysAndIndexSignals_data();
    void keysAndIndexSignals();
    void animatesOnlyInFullScreen();
    void turnsTowardsTheScreenCentre_data();
    void turnsTowardsTheScreenCentre();
    void windowsKeepClearOfTheWheel_data();
    void windowsKeepClearOfTheWheel();

private:
    QList<Gadgets::SvgControlObject *> makeControls(int count);
    // Valid only between init() and cleanup(), as it goes through m_window. The result is the QML
    // item itself, so its properties are read by name, and a misspelt name yields an invalid
    // QVariant, which converts to 0, rather than a compile error.
    QQuickItem *view() const { return wrapper()->carousel(); }
    Gadgets::Utilities::NavigationQMLWrapper *wrapper() const
    {
        return qobject_cast<Gadgets::Utilities::NavigationQMLWrapper *>(m_window->wrapper());
    }
    QList<QQuickItem *> delegates() const;

    std::unique_ptr<NavigationWindow> m_window;
    // Owns the controls handed out as plain pointers. The vector grows with every makeControls()
    // call in a test, so an earlier list stays valid when a later one replaces it in the carousel.
    std::vector<std::unique_ptr<Gadgets::SvgControlObject>> m_controls;
};

void tst_CarouselController::init()
{
    m_window = std::make_unique<NavigationWindow>();
    m_window->showTo();
    // Moved before the wait, so the window already has its place when a test starts. A failed
    // QVERIFY here makes Qt Test skip the test body, so the tests may count on an exposed window.
    m_window->moveOnScreen(QPoint(200, 150));
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void tst_CarouselController::cleanup()
{
    // The window goes first because its carousel may still refer to the controls. Leaving this to
    // the destructor would reverse the order, since members are destroyed from the last declared
    // to the first and m_controls is declared last.
    m_window.reset();
    m_controls.clear();
}

QList<Gadgets::SvgControlObject *> tst_CarouselController::makeControls(int count)
{
    QList<Gadgets::SvgControlObject *> list;
    for (int i = 0; i < count; ++i) {
        m_controls.push_back(std::make_unique<Gadgets::SvgControlObject>(QStringLiteral("dataWindow")));
        // Each control gets a single background element, so it has some content to be drawn and
        // measured.
        m_controls.back()->addElement(QStringLiteral("dataWindowBackground"));
        list.append(m_controls.back().get());
    }
    return list;
}

QList<QQuickItem *> tst_CarouselController::delegates() const
{
    QList<QQuickItem *> list;
    // The view's child items are filtered by type, so that only the wrappers around controls are
    // counted and not other items the view may hold. The order is that of the child items, which
    // the tests do not take for the order of the model.
    for (QQuickItem *child : view()->childItems())
        if (qobject_cast<Gadgets::Utilities::SvgControlObjectWrapper *>(child))
            list.append(child);
    return list;
}

// A controller without a wrapper must answer with neutral values instead of failing. It still
// keeps the list it is given, but never counts as visible, so there is no current control.
void tst_CarouselController::withoutWrapperEverythingIsNeutral()
{
    CarouselController controller(nullptr);
    QCOMPARE(controller.moving(), false);
    QCOMPARE(controller.highlightMoveDuration(), 0);
    QCOMPARE(controller.delegateDefaultScaleFactor(), 1.0);
    QCOMPARE(controller.delegateFullScreenScaleFactor(), 1.0);
    QCOMPARE(controller.isCarouselVisible(), false);
    QCOMPARE(controller.currentIndex(), 0);
    QCOMPARE(controller.delegateWidth(), 0);
    QCOMPARE(controller.gadgetOffset(), 0);
    QCOMPARE(controller.gadgetRadius(), 0);
    QCOMPARE(controller.carouselDelegateScaleFactor(), 0.0);
    const QList<Gadgets::SvgControlObject *> controls = makeControls(2);
    // A scale other than 1.0 is set beforehand to prove that showCarousel() resets it, even though
    // there is no view to show the control in.
    controls.at(0)->setCustomScale(3.0);
    controller.showCarousel(controls, 0.7);
    QCOMPARE(controller.carouselControls(), controls);
    QCOMPARE(controls.at(0)->customScale(), 1.0);
    QCOMPARE(controller.currentControl(), nullptr);
    controller.hideCarousel(); // nothing to hide
}

void tst_CarouselController::carouselConstants()
{
    QQuickItem *v = view();
    QVERIFY(v);
    // These values are set in QML and read by name, so the numbers used in the geometry checks
    // further down (0.35, 20 and 5) depend on them. Changing one in QML means changing those
    // checks too.
    QCOMPARE(v->property("delegateDefaultScaleFactor").toDouble(), 0.5);
    QCOMPARE(v->property("delegateFullScreenScaleFactor").toDouble(), 0.85);
    QCOMPARE(v->property("delegateMinimumScale").toDouble(), 0.35);
    QCOMPARE(v->property("gadgetMargin").toInt(), 18);
    QCOMPARE(v->property("vanishPointOffset").toDouble(), 20.0);
    QCOMPARE(v->property("visibleItemCount").toInt(), 5);
    QCOMPARE(v->property("preferredHighlightBegin").toDouble(), 0.0);
    QCOMPARE(v->property("preferredHighlightEnd").toDouble(), 0.0);
    QCOMPARE(v->property("highlightRangeMode").toInt(), 2); // StrictlyEnforceRange
    QCOMPARE(v->property("yRotationAngleOverride").toDouble(), 0.0);
    CarouselController *c = m_window->carouselController();
    // With an empty carousel no delegate can be measured, yet the width must already be the 260
    // that hiddenPathAndDelegates() finds with windows shown.
    QCOMPARE(c->delegateWidth(), 260); // no items yet
    QCOMPARE(c->gadgetOffset(), 18);
    QCOMPARE(c->delegateDefaultScaleFactor(), 0.5);
    QCOMPARE(c->delegateFullScreenScaleFactor(), 0.85);
    QObject *path = v->property("path").value<QObject *>();
    QVERIFY(path);
    QCOMPARE(path->property("tension").toDouble(), 0.45);
    // The path takes four fifths of the wrapper's height: a wrapper 500 high gives a path 400
    // high. It starts at the horizontal middle of the view.
    QCOMPARE(path->property("height").toDouble(), m_window->wrapper()->height() * 0.8);
    QCOMPARE(path->property("x").toDouble(), v->width() / 2);
}

void tst_CarouselController::hiddenPathAndDelegates_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<double>("hiddenPath");
    QTest::newRow("3") << 3 << 0.0;
    QTest::newRow("5") << 5 << 0.0;
    // Five windows are visible at once, so with eight the share of the path to hide is (8 - 5) / 8
    // = 0.375. Up to five windows nothing is hidden.
    QTest::newRow("8") << 8 << 3.0 / 8;
}

void tst_CarouselController::hiddenPathAndDelegates()
{
    QFETCH(int, count);
    CarouselController *c = m_window->carouselController();
    c->showCarousel(makeControls(count), 0.6);
    QVERIFY(c->isCarouselVisible());
    // QML creates the items from the model, so the count is awaited before the path is read.
    QTRY_COMPARE(view()->property("count").toInt(), count);
    QObject *path = view()->property("path").value<QObject *>();
    QFETCH(double, hiddenPath);
    QVERIFY(qAbs(path->property("hiddenPath").toDouble() - hiddenPath) < 1e-9);
    QCOMPARE(c->carouselDelegateScaleFactor(), 0.6);
    const QRectF wheel = m_window->navigationContainer()->navigationControl()->boundsOnElement(
            Gadgets::NavigationControl::BACKGROUND_ID);
    QCOMPARE(c->gadgetRadius(), int(wheel.width() / 2)); // half the wheel's background
    QCOMPARE(c->delegateWidth(), 260);

    // Read once before the loop: height and y give each delegate's distance from the middle of the
    // path, and x marks the line beyond which windows are shown.
    const double ph = path->property("height").toDouble();
    const double py = path->property("y").toDouble();
    const double px = path->property("x").toDouble();
    QTRY_COMPARE(delegates().size(), count);
    int hidden = 0;
    for (QQuickItem *d : delegates()) {
        // With more than five windows, only those whose centre lies more than 20 to the right of
        // the path's x may be seen; 20 is the vanishPointOffset checked in carouselConstants().
        const bool shown = count <= 5 || d->x() + d->width() / 2 > px + 20;
        // A window shown on the path may still give way to the wheel (shrunk or hidden).
        QVERIFY(shown || !d->isVisible());
        if (!d->isVisible()) {
            ++hidden;
            QCOMPARE(d->scale(), 0.0);
            QCOMPARE(d->opacity(), 0.0);
            continue;
        }
        // The scale falls linearly from the middle of the path to its ends. At the middle it is (1
        // * 0.65 + 0.35) * 0.6 = 0.6, halfway to an end (0.5 * 0.65 + 0.35) * 0.6 = 0.405, and at
        // an end 0.35 * 0.6 = 0.21.
        const double expected = ((1 - qAbs(ph / 2 - (d->y() - py + d->height() / 2)) / (ph / 2)) * (1 - 0.35) + 0.35) * 0.6;
        // The computed scale is the upper limit, and giving way to the wheel may take away at most
        // half of it. At the middle of the path 0.3 to 0.6 is accepted.
        QVERIFY2(d->scale() <= expected + 1e-6 && d->scale() >= expected / 2 - 1e-6,
                 qPrintable(QString::number(d->scale())));
        // Opacity follows the place on the path alone, without the carousel's 0.6, so it is 1 at
        // the middle even when the window has shrunk. The stacking order instead follows the real
        // scale, which keeps larger windows in front.
        QVERIFY(qAbs(d->opacity() - expected / 0.6) < 1e-6);
        QVERIFY(qAbs(d->z() - d->scale() * 100) < 1e-6);
    }
    if (count > 5)
        QVERIFY(hidden > 0); // behind the vanishing point
}

void tst_CarouselController::currentControlOnlyWhileVisible()
{
    CarouselController *c = m_window->carouselController();
    const QList<Gadgets::SvgControlObject *> controls = makeControls(3);
    QCOMPARE(c->currentControl(), nullptr);
    c->showCarousel(controls, 0.5);
    QTRY_COMPARE(view()->property("count").toInt(), 3);
    // The index is set only after the three items exist, as a view without items has nothing to
    // make current.
    c->setCarouselCurrentIndex(1);
    QTRY_COMPARE(c->currentIndex(), 1);
    QCOMPARE(c->currentControl(), controls.at(1));
    c->hideCarousel();
    QVERIFY(!c->isCarouselVisible());
    QCOMPARE(c->currentControl(), nullptr);
    // Hiding also empties the controller's list, so the controls can be deleted afterwards without
    // the controller still listing them.
    QVERIFY(c->carouselControls().isEmpty());
}

void tst_CarouselController::secondShowReplacesTheModel()
{
    CarouselController *c = m_window->carouselController();
    c->showCarousel(makeControls(3), 0.5);
    // Read straight from the root context, where the model is published under this name. Its
    // entries are wrapper objects rather than the controls, so the control is reached through
    // their "control" property.
    const QList<QObject *> first =
            m_window->view()->rootContext()->contextProperty(QStringLiteral("carouselModel")).value<QList<QObject *>>();
    QCOMPARE(first.size(), 3);
    // The first three controls stay alive in m_controls while the second list takes over, so the
    // replacement is tested without any deleted pointers.
    const QList<Gadgets::SvgControlObject *> second = makeControls(4);
    c->showCarousel(second, 0.5);
    const QList<QObject *> now =
            m_window->view()->rootContext()->contextProperty(QStringLiteral("carouselModel")).value<QList<QObject *>>();
    QCOMPARE(now.size(), 4);
    QCOMPARE(now.at(0)->property("control").value<QObject *>(), second.at(0));
    QTRY_COMPARE(view()->property("count").toInt(), 4);
    QCOMPARE(c->carouselControls(), second);
}

void tst_CarouselController::keysAndIndexSignals_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("index"); // of four windows, from the first
    QTest::newRow("Right") << int(Qt::Key_Right) << 0 << 1;
    QTest::newRow("Down") << int(Qt::Key_Down) << 0 << 1;
    QTest::newRow("Tab") << int(Qt::Key_Tab) << 0 << 1;
    // Moving back from the first window wraps round to the last: (0 - 1 + 4) % 4 = 3.
    QTest::newRow("Left") << int(Qt::Key_Left) << 0 << 3;
    QTest::newRow("Up") << int(Qt::Key_Up) << 0 << 3;
    // Shift and Tab can arrive either as Key_Backtab or as Key_Tab with the modifier, and both
    // must step back.
    QTest::newRow("Backtab") << int(Qt::Key_Backtab) << int(Qt::ShiftModifier) << 3;
    QTest::newRow("Shift+Tab") << int(Qt::Key_Tab) << int(Qt::ShiftModifier) << 3;
}

void tst_CarouselController::keysAndIndexSignals()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, index);
    CarouselController *c = m_window->carouselController();
    QSignalSpy indexes(c, &CarouselController::carouselIndexChanged);
    QSignalSpy ended(c, &CarouselController::carouselMovementEnded);
    QKeyEvent event(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers));
    // A new QKeyEvent starts out accepted, so the flag is cleared before each call; otherwise the
    // result would say nothing about the controller.
    event.setAccepted(false);
    c->handleKeyPress(&event);
    QVERIFY(!event.isAccepted()); // hidden carousel takes no keys
    c->showCarousel(makeControls(4), 0.5);
    QTRY_COMPARE(view()->property("count").toInt(), 4);
    event.setAccepted(false);
    c->handleKeyPress(&event);
    QVERIFY(event.isAccepted());
    QTRY_COMPARE(c->currentIndex(), index);
    QCOMPARE(indexes.last().at(0).toInt(), index);
    // The end of a movement, reported by the QML side, is relayed.
    wrapper()->onCarouselMovementEnded();
    // The spy has been counting since before the carousel was shown, so one means that this call
    // was relayed once and that nothing had reported an end before it.
    QCOMPARE(ended.size(), 1);
}

void tst_CarouselController::animatesOnlyInFullScreen()
{
    CarouselController *c = m_window->carouselController();
    QSignalSpy finished(c, &CarouselController::carouselAnimationFinished);
    c->showCarousel(makeControls(3), 0.5);
    // Checked right after the call, without returning to the event loop, so even a very short
    // animation would be noticed.
    QCOMPARE(c->animation()->state(), QAbstractAnimation::Stopped);
    c->hideCarousel();
    QCOMPARE(c->animation()->state(), QAbstractAnimation::Stopped);
    QCOMPARE(finished.size(), 0);

    m_window->setIsInFullScreenMode(true);
    QVERIFY(m_window->isInFullScreenMode());
    c->showCarousel(makeControls(3), 0.5);
    QCOMPARE(c->animation()->state(), QAbstractAnimation::Running);
    QVERIFY(finished.wait(3000));
    // Full screen replaces the 0.5 passed to showCarousel() with the full-screen factor.
    QCOMPARE(c->carouselDelegateScaleFactor(), 0.85);
    // The position is compared with a tolerance of 1.5, x and y differences added, because the
    // animated position need not land on whole pixels.
    QVERIFY((m_window->wrapperPos() - m_window->getFullScreenOffset(true)).manhattanLength() <= 1.5);
    c->hideCarousel();
    QCOMPARE(c->carouselDelegateScaleFactor(), 0.5); // at once, not animated
    QCOMPARE(c->animation()->state(), QAbstractAnimation::Running);
    // wait() needs a new signal, so the one from showing the carousel cannot satisfy it.
    QVERIFY(finished.wait(3000));
    QVERIFY((m_window->wrapperPos() - m_window->getFullScreenOffset(false)).manhattanLength() <= 1.5);
    m_window->setIsInFullScreenMode(false);
}

void tst_CarouselController::turnsTowardsTheScreenCentre_data()
{
    // Direction from the gadget to the screen's centre, counter-clockwise from the right.
    QTest::addColumn<double>("direction");
    QTest::addColumn<double>("rotation");
    QTest::newRow("centre to the right") << 0.0 << 0.0;
    QTest::newRow("centre to the left") << 180.0 << -180.0;
    QTest::newRow("centre above") << 90.0 << -90.0;
    // The rotation is the direction rounded to the nearest multiple of 45, with its sign turned,
    // as QML angles grow clockwise. 30 / 45 = 0.67 rounds to 1, giving -45; -80 / 45 = -1.78
    // rounds to -2, giving 90.
    QTest::newRow("30 degrees snaps to 45") << 30.0 << -45.0;
    QTest::newRow("-20 degrees snaps to 0") << -20.0 << 0.0;
    QTest::newRow("-80 degrees snaps to -90") << -80.0 << 90.0;
}

void tst_CarouselController::turnsTowardsTheScreenCentre()
{
    QFETCH(double, direction);
    QFETCH(double, rotation);
    const QPointF centre = QRectF(QGuiApplication::primaryScreen()->geometry()).center();
    const double a = direction * M_PI / 180;
    // Places the gadget 200 from the centre, on the side opposite to the direction. The sine is
    // negated because y grows downwards: for 90 degrees the gadget ends up 200 below the centre,
    // which is then above it.
    const QPointF gadget = centre - 200 * QPointF(std::cos(a), -std::sin(a));
    wrapper()->onPositionChanged(gadget);
    QVERIFY(qAbs(wrapper()->angleToCenter() - direction) < 1e-6);
    QObject *transform = wrapper()->property("carouselRotation").value<QObject *>();
    QVERIFY(transform);
    QCOMPARE(transform->property("angle").toDouble(), rotation);
}

// The included moc output needs the full class declaration, which this file holds itself. The test
// functions defined after it still run, since Qt Test finds them through the slots declared in the
// class.
QTEST_MAIN(tst_CarouselController)
#include "tst_CarouselController.moc"

void tst_CarouselController::windowsKeepClearOfTheWheel_data()
{
    // The loops give 3 * 4 * 2 * 8 = 192 rows, each with its own name, so that a failure tells
    // which combination broke.
    QTest::addColumn<int>("count");
    QTest::addColumn<double>("scale");
    QTest::addColumn<double>("rotation");
    QTest::addColumn<int>("gadgetSize");
    // The gadget's size in percent between its smallest and its largest; -1: its default.
    for (const int gadgetSize : { -1, 0, 100 })
        for (const int count : { 2, 4, 5, 8 })
            for (const double scale : { 0.5, 0.85 })
                for (const double rotation : { 0.0, 45.0, 90.0, 135.0, 180.0, -45.0, -90.0, -135.0 })
                    QTest::addRow("gadget at %d%%, %d windows, scale %.2f, turned %.0f", gadgetSize, count, scale,
                                  rotation)
                            << count << scale << rotation << gadgetSize;
}

// No carousel window, at the front or behind, lies over the wheel's disc (its icons and
// their names), over its info plate or over the buttons at the wheel's corners (refresh,
// close, resize), however many windows there are, whatever their scale, the carousel's
// turn and the gadget's size; at the default size, turned right, down and right, down or
// left, the front window keeps its whole scale.
void tst_CarouselController::windowsKeepClearOfTheWheel()
{
    QFETCH(int, count);
    QFETCH(double, scale);
    QFETCH(double, rotation);
    QFETCH(int, gadgetSize);
    if (gadgetSize >= 0) {
        // Done before the carousel is shown and before the wheel is measured, so both use the same
        // gadget size.
        m_window->setScale(gadgetSize, true);
        QCOMPARE(m_window->scalePercent(), gadgetSize);
    }
    CarouselController *c = m_window->carouselController();
    auto *turn = wrapper()->property("carouselRotation").value<QObject *>();
    QVERIFY(turn);
    // The turn is set directly on the transform, so all eight angles can be tested without moving
    // the window around the screen.
    turn->setProperty("angle", rotation);
    c->showCarousel(makeControls(count), scale);
    QTRY_COMPARE(delegates().size(), count);

    const Gadgets::NavigationContainer *container = m_window->navigationContainer();
    const Gadgets::NavigationControl *wheel = container->navigationControl();
    // itemRect() gives the rectangle in the control's own coordinates. All rectangles are mapped
    // to the scene, as are the delegates below, so they can be compared.
    const QRectF disc = wheel->mapRectToScene(CarouselController::itemRect(wheel, Gadgets::NavigationControl::BACKGROUND_ID));
    const QRectF plate = container->infoControl()->mapRectToScene(
            CarouselController::itemRect(container->infoControl(), Gadgets::InfoControl::PANEL_ID));
    // An empty rectangle would overlap nothing, and the checks below would pass without testing
    // anything.
    QVERIFY(!disc.isEmpty());
    QVERIFY(!plate.isEmpty());
    QList<QRectF> corners;
    for (const QString &id : { Gadgets::NavigationControl::REFRESH_BUTTON_ID, Gadgets::NavigationControl::CLOSE_ID,
                               Gadgets::NavigationControl::RESIZE_ID }) {
        corners.append(wheel->mapRectToScene(CarouselController::itemRect(wheel, id)));
        QVERIFY2(!corners.last().isEmpty(), qPrintable(id));
    }
    const auto overWheel = [&](const QRectF &r) {
        const QPointF centre = disc.center();
        // The point of the rectangle closest to the disc's centre decides. With the centre at
        // 100,100 and a radius of 40, a window from x = 150 on the same height is 50 away and
        // clear, while one from x = 130 is 30 away and over the disc. A window that contains the
        // centre gives a distance of 0.
        const QPointF nearest(std::clamp(centre.x(), r.left(), r.right()), std::clamp(centre.y(), r.top(), r.bottom()));
        const QPointF d = nearest - centre;
        // A pixel of rounding is allowed for.
        const bool onDisc = std::hypot(d.x(), d.y()) < disc.width() / 2 - 1;
        bool onCorner = false;
        for (const QRectF &corner : std::as_const(corners))
            onCorner = onCorner || r.adjusted(1, 1, -1, -1).intersects(corner);
        return onDisc || onCorner || r.adjusted(1, 1, -1, -1).intersects(plate);
    };
    int shown = 0;
    bool frontWhole = false;
    for (QQuickItem *d : delegates()) {
        if (!d->isVisible() || d->opacity() <= 0.0)
            continue;
        ++shown;
        // The children are included because they may reach beyond the delegate's own bounds.
        // Mapping to the scene applies the delegate's scale and the carousel's turn.
        const QRectF r = d->mapRectToScene(d->boundingRect().united(d->childrenRect()));
        QVERIFY2(!overWheel(r), qPrintable(QStringLiteral("window at %1,%2 %3x%4 over the wheel %5,%6 %7x%8")
                                                  .arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())
                                                  .arg(disc.x()).arg(disc.y()).arg(disc.width()).arg(disc.height())));
        if (qAbs(d->scale() - scale) < 1e-6)
            frontWhole = true;
    }
    // Without this, a carousel that hid every window would pass, as the loop would have nothing to
    // check.
    QVERIFY(shown >= 1);
    // Turned away from the right and the left, the front window may give way to the disc.
    if (gadgetSize < 0 && (rotation == 0.0 || rotation == 45.0 || rotation == 90.0 || rotation == 180.0))
        QVERIFY(frontWhole);
}
