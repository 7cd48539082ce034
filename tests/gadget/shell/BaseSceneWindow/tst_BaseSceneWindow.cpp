#include "SceneTestSupport.h"

#include "gadgets/SvgControlObject.h"
#include "utilities/X11/InputMaskUpdater.h"
#include "gadgets/Utilities/BaseQMLWrapper.h"
#include "utilities/WidgetUtilities.h"

#include <QCursor>
#include <QDeadlineTimer>
#include <QThread>
#include <QGuiApplication>
#include <QPointer>
#include <QQuickWidget>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using Kelvora::DeviceControl::BaseSceneWindow;
using Kelvora::Utilities::WidgetUtilities;
using SceneTestSupport::TestSceneWindow;

class tst_BaseSceneWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void coversTheDesktopOnePixelSmaller();
    void opacity_data();
    void opacity();
    void scaleKeepsTheHotSpot_data();
    void scaleKeepsTheHotSpot();
    void resizeModeIgnoresSmallSteps();
    void dragResize_data();
    void dragResize();
    void dragMove();
    void wrapperPositionTolerance();
    void nearestPointOnScreen_data();
    void nearestPointOnScreen();
    void moveOnScreenKeepsTheHotSpotOnScreen();
    void screenChangeRefitsTheWindowAndBringsTheGadgetBack();
    void firstPaintStartsTheWorkerAndShapesTheGadget();
    void restartBeforeTheFinishedNoticeIsHandled();
    void destroyLaterWithoutWorkerDeletesAtOnce();
    void noWorkerStartsOnceDestroyLaterWasCalled();
    void prepareToDestroyAlwaysAnswers();
    void paintsAfterPrepareToDestroyStartNoWorker();
    void destroyWhileTheWorkerRuns();
    void solidBackgroundOnlyWithoutTransparency();
    void inputShapeOfTheDrawnAreaEqualsTheWholeWindows_data();
    void inputShapeOfTheDrawnAreaEqualsTheWholeWindows();

private:
    QRect available() const { return QGuiApplication::primaryScreen()->availableGeometry(); }
    QPoint hotSpotGlobal(const BaseSceneWindow &w) const
    {
        return w.mapSceneToGlobal(w.wrapper()->mapToScene(w.hotSpot()));
    }
};

void tst_BaseSceneWindow::initTestCase()
{
    SceneTestSupport::initialize();
    // The transparency range of the installation, in percent.
    QVERIFY(SceneTestSupport::useInstallationSettings(
            { { QStringLiteral("Gadget/minTransparency"), 10 },
              { QStringLiteral("Gadget/maxTransparency"), 70 } }));
}

void tst_BaseSceneWindow::coversTheDesktopOnePixelSmaller()
{
    TestSceneWindow window;
    const QRect desktop = WidgetUtilities::desktopGeometry(true);
    QVERIFY(window.usesWholeDesktopArea());
    QCOMPARE(window.geometry(), QRect(desktop.topLeft(), desktop.size() - QSize(1, 1)));
    QCOMPARE(window.view()->geometry(), QRect(QPoint(0, 0), window.size()));
    QCOMPARE(window.sceneRect(), QRectF(QPointF(0, 0), QSizeF(window.size())));
    QCOMPARE(window.defaultSize(), QSize(260, 100));
    window.setDefaultSize(QSize(0, 50)); // ignored
    QCOMPARE(window.defaultSize(), QSize(260, 100));
}

void tst_BaseSceneWindow::opacity_data()
{
    QTest::addColumn<int>("transparency");
    QTest::addColumn<double>("opacity");
    // Installation range 10 % to 70 %.
    QTest::newRow("opaque end") << 0 << 0.9;
    QTest::newRow("half") << 50 << 0.6;
    QTest::newRow("transparent end") << 100 << 0.3;
}

void tst_BaseSceneWindow::opacity()
{
    QFETCH(int, transparency);
    QFETCH(double, opacity);
    TestSceneWindow window;
    window.setTransparency(transparency);
    QVERIFY(qAbs(window.windowOpacity() - opacity) < 0.005);
}

void tst_BaseSceneWindow::scaleKeepsTheHotSpot_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<double>("scale");
    QTest::newRow("bottom") << 0 << 0.5;
    QTest::newRow("middle") << 50 << 1.25;
    QTest::newRow("top") << 100 << 2.0;
    QTest::newRow("beyond the range, not clamped") << 150 << 2.75;
}

void tst_BaseSceneWindow::scaleKeepsTheHotSpot()
{
    QFETCH(int, percent);
    QFETCH(double, scale);
    TestSceneWindow window;
    window.setMinScale(0.5);
    window.setMaxScale(2.0);
    window.setScale(33, true);
    window.moveTo(QPoint(300, 200));
    const QPoint before = hotSpotGlobal(window);
    window.setScale(percent, false);
    QCOMPARE(window.scalePercent(), percent);
    QCOMPARE(window.currentScale(), scale);
    QCOMPARE(window.wrapper()->scale(), scale);
    QCOMPARE(window.mainControl()->customScale(), scale);
    QVERIFY((hotSpotGlobal(window) - before).manhattanLength() <= 1);
    // The property the carousel animates goes the same way.
    window.setProperty("scalePercent", 0);
    QCOMPARE(window.currentScale(), 0.5);
}

void tst_BaseSceneWindow::resizeModeIgnoresSmallSteps()
{
    TestSceneWindow window;
    QSignalSpy resized(&window, &BaseSceneWindow::resized);
    window.setScale(52, true);
    window.setIsInResizeMode(true);
    window.setScale(50, false);
    QCOMPARE(window.scalePercent(), 52);
    window.setScale(50, true);
    QCOMPARE(window.scalePercent(), 50);
    window.setScale(53, false);
    QCOMPARE(window.scalePercent(), 53);
    QCOMPARE(resized.size(), 0);
    window.setIsInResizeMode(false);
    QCOMPARE(resized.size(), 1);
    window.setScale(54, false);
    QCOMPARE(window.scalePercent(), 54);
}

void tst_BaseSceneWindow::dragResize_data()
{
    // Range 0.5 .. 1.5, so 50 % is scale 1.0. The press is 100 px right of the hot spot;
    // the cursor then goes to the given offset from the hot spot.
    QTest::addColumn<QPoint>("cursor");
    QTest::addColumn<int>("percent");
    QTest::newRow("a fifth farther") << QPoint(120, 0) << 70;
    QTest::newRow("at an angle, by length") << QPoint(100, 60) << 66;
    QTest::newRow("half as far clamps at 0") << QPoint(50, 0) << 0;
    QTest::newRow("twice as far clamps at 100") << QPoint(200, 0) << 100;
    QTest::newRow("across the hot spot changes nothing") << QPoint(-150, 10) << 50;
    QTest::newRow("onto the hot spot gives 0") << QPoint(0, 0) << 0;
}

void tst_BaseSceneWindow::dragResize()
{
    QFETCH(QPoint, cursor);
    QFETCH(int, percent);
    TestSceneWindow window;
    window.setMinScale(0.5);
    window.setMaxScale(1.5);
    window.moveTo(QPoint(300, 300));
    window.setScale(50, true);
    QCOMPARE(window.currentScale(), 1.0);
    const QPoint hot = hotSpotGlobal(window);
    window.gestureRecognizer().processPress(hot + QPoint(100, 0), 0);
    QCursor::setPos(hot + cursor);
    if (QCursor::pos() != hot + cursor)
        QSKIP("the platform does not move the cursor");
    window.handleResizing(nullptr);
    QVERIFY(window.isInResizeMode());
    QCOMPARE(window.scalePercent(), percent);
    window.gestureRecognizer().processRelease(hot + cursor, 10);
    QVERIFY(!window.isInResizeMode());
}

void tst_BaseSceneWindow::dragMove()
{
    TestSceneWindow window;
    window.moveTo(QPoint(200, 150));
    const QPoint start = window.customPosition();
    window.gestureRecognizer().processPress(start + QPoint(10, 10), 0);
    QCursor::setPos(start + QPoint(70, 50));
    if (QCursor::pos() != start + QPoint(70, 50))
        QSKIP("the platform does not move the cursor");
    QSignalSpy moved(&window, &BaseSceneWindow::moved);
    window.handleMoving();
    QCOMPARE(window.customPosition(), start + QPoint(60, 40));
    QCOMPARE(moved.size(), 1);
    QCOMPARE(moved.at(0).at(0).toPointF(), QPointF(window.customRect().center()));
    window.gestureRecognizer().processRelease(start + QPoint(70, 50), 10);
}

void tst_BaseSceneWindow::wrapperPositionTolerance()
{
    TestSceneWindow window;
    window.setWrapperPos(QPointF(10, 20));
    window.setWrapperPos(QPointF(10 + 1e-13, 20 - 1e-13));
    QCOMPARE(window.wrapperPos(), QPointF(10, 20));
    window.setWrapperPos(QPointF(10.5, 20));
    QCOMPARE(window.wrapperPos(), QPointF(10.5, 20));
    QCOMPARE(window.property("wrapperPos").toPointF(), QPointF(10.5, 20));
}

void tst_BaseSceneWindow::nearestPointOnScreen_data()
{
    QTest::addColumn<QPoint>("offset"); // from the available area's top left
    QTest::addColumn<QPoint>("expected");
    const QRect a = QGuiApplication::primaryScreen()->availableGeometry();
    QTest::newRow("inside") << QPoint(10, 10) << a.topLeft() + QPoint(10, 10);
    QTest::newRow("corner is on screen") << QPoint(0, 0) << a.topLeft();
    QTest::newRow("left of the screen") << QPoint(-50, 30) << QPoint(a.left(), a.top() + 30);
    QTest::newRow("below and right")
            << QPoint(a.width() + 100, a.height() + 100) << a.bottomRight();
}

void tst_BaseSceneWindow::nearestPointOnScreen()
{
    QFETCH(QPoint, offset);
    QFETCH(QPoint, expected);
    const QPoint p = available().topLeft() + offset;
    QCOMPARE(BaseSceneWindow::nearestPointOnScreen(p), expected);
    QCOMPARE(BaseSceneWindow::isPointOnScreen(p), p == expected);
}

void tst_BaseSceneWindow::moveOnScreenKeepsTheHotSpotOnScreen()
{
    TestSceneWindow window(QPointF(50, 40));
    window.setScale(40, true);
    window.moveOnScreen(QPoint(100, 120));
    QCOMPARE(window.customPosition(), QPoint(100, 120));

    window.moveOnScreen(available().bottomRight() + QPoint(500, 400));
    QCOMPARE(hotSpotGlobal(window), available().bottomRight());
    window.moveOnScreen(available().topLeft() - QPoint(900, 900));
    QCOMPARE(hotSpotGlobal(window), available().topLeft());
}

void tst_BaseSceneWindow::screenChangeRefitsTheWindowAndBringsTheGadgetBack()
{
    TestSceneWindow window(QPointF(50, 40));
    window.setScale(40, true);
    window.setGeometry(0, 0, 300, 200); // as if the desktop had been smaller
    window.setWrapperPos(QPointF(5000, 4000)); // the gadget off every screen
    QVERIFY(QMetaObject::invokeMethod(&window, "ensureWindowIsOnScreen"));
    const QRect desktop = WidgetUtilities::desktopGeometry(true);
    QCOMPARE(window.geometry(), QRect(desktop.topLeft(), desktop.size() - QSize(1, 1)));
    // The gadget's own hot spot, not a point near the window's corner, is back on screen.
    QCOMPARE(hotSpotGlobal(window), available().bottomRight());
    // A gadget that is on screen stays where it is.
    window.moveOnScreen(QPoint(150, 120));
    QVERIFY(QMetaObject::invokeMethod(&window, "ensureWindowIsOnScreen"));
    QCOMPARE(window.customPosition(), QPoint(150, 120));
}

void tst_BaseSceneWindow::firstPaintStartsTheWorkerAndShapesTheGadget()
{
    TestSceneWindow window;
    window.setScale(50, true);
    window.moveTo(QPoint(100, 80));
    QVERIFY(!window.isInputMaskUpdateActive());
    QSignalSpy shaped(&window, &BaseSceneWindow::inputShapeApplied);
    window.showTo();
    QTRY_VERIFY(window.isInputMaskUpdateActive());
    QTRY_VERIFY(!shaped.isEmpty());
    window.startInputMaskUpdate(true); // again: nothing changes
    QVERIFY(window.isInputMaskWorkerAlive());

    // The shape covers the drawn favorite, inside the gadget's rectangle, and nothing
    // of the empty desktop.
    QTRY_VERIFY(!window.lastInputShape().isEmpty());
    QRect bounds;
    for (const QRect &r : window.lastInputShape())
        bounds = bounds.united(r);
    const QRect gadget = window.customRect().translated(-window.mapToGlobal(QPoint(0, 0)));
    QVERIFY2(gadget.adjusted(-2, -2, 2, 2).contains(bounds), "shape outside the gadget");
    QVERIFY(bounds.width() > gadget.width() / 2);
    QVERIFY(!bounds.contains(QPoint(window.width() - 5, window.height() - 5)));

    // It follows the gadget when it moves. A shape the worker had begun before the move
    // may still come first: wait for the moved one.
    shaped.clear();
    window.moveTo(QPoint(400, 300));
    QTRY_VERIFY(!shaped.isEmpty());
    const auto movedBy = [&window, &bounds] {
        QRect moved;
        for (const QRect &r : window.lastInputShape())
            moved = moved.united(r);
        return moved.topLeft() - bounds.topLeft();
    };
    QTRY_COMPARE(movedBy(), QPoint(300, 220));

    QSignalSpy ready(&window, &BaseSceneWindow::readyToDestroy);
    window.prepareToDestroy();
    QVERIFY(ready.wait(5000));
    QCOMPARE(ready.size(), 1);
    QVERIFY(!window.isInputMaskWorkerAlive());
}

void tst_BaseSceneWindow::restartBeforeTheFinishedNoticeIsHandled()
{
    // The worker stops, and is asked to run again before the queued notice of its end has
    // been handled: the stale notice must neither wait for the new run (which calls back
    // into this thread through a blocking connection: a deadlock) nor let the window go.
    TestSceneWindow window;
    window.showTo();
    QTRY_VERIFY(window.isInputMaskWorkerAlive());
    window.startInputMaskUpdate(false);
    QDeadlineTimer deadline(30000);
    while (window.isInputMaskWorkerAlive() && !deadline.hasExpired()) {
        // Serve a pending blocking call of the worker, never the end notice once posted.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(2);
    }
    QVERIFY(!window.isInputMaskWorkerAlive());
    QSignalSpy ready(&window, &BaseSceneWindow::readyToDestroy);
    window.startInputMaskUpdate(true);
    QVERIFY(window.isInputMaskWorkerAlive());
    QTest::qWait(200);
    QCOMPARE(ready.size(), 0);
    QVERIFY(window.isInputMaskWorkerAlive());

    window.prepareToDestroy();
    QVERIFY(ready.wait(10000));
    QCOMPARE(ready.size(), 1);
    QVERIFY(!window.isInputMaskWorkerAlive());
}

void tst_BaseSceneWindow::destroyLaterWithoutWorkerDeletesAtOnce()
{
    QPointer<TestSceneWindow> window = new TestSceneWindow();
    window->destroyLater();
    window->destroyLater(); // twice is harmless
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(window.isNull());
}

void tst_BaseSceneWindow::noWorkerStartsOnceDestroyLaterWasCalled()
{
    // Between destroyLater() and the deletion the window may still be asked to start its
    // worker: it refuses, so no thread is left to the destructor.
    QPointer<TestSceneWindow> window = new TestSceneWindow();
    window->destroyLater();
    window->startInputMaskUpdate(true);
    QVERIFY(!window->isInputMaskUpdateActive());
    QVERIFY(!window->isInputMaskWorkerAlive());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(window.isNull());
}

void tst_BaseSceneWindow::prepareToDestroyAlwaysAnswers()
{
    TestSceneWindow window; // never painted: no worker ever ran
    QSignalSpy ready(&window, &BaseSceneWindow::readyToDestroy);
    window.prepareToDestroy();
    QVERIFY(ready.wait(2000));
    QCOMPARE(ready.size(), 1);
}

void tst_BaseSceneWindow::paintsAfterPrepareToDestroyStartNoWorker()
{
    // The window keeps painting while the program shuts down (a data panel's progress, an
    // animation): no paint may start the worker again, or it would run on with nothing to
    // stop it and the answer the shutdown waits for would never come.
    TestSceneWindow window;
    window.showTo();
    QTRY_VERIFY(window.isInputMaskWorkerAlive());
    QSignalSpy ready(&window, &BaseSceneWindow::readyToDestroy);
    window.prepareToDestroy();
    window.repaint();
    QDeadlineTimer deadline(30000);
    while (ready.isEmpty() && !deadline.hasExpired()) {
        window.repaint();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    QCOMPARE(ready.size(), 1);
    window.repaint();
    QTest::qWait(50);
    QVERIFY(!window.isInputMaskWorkerAlive());
    QVERIFY(!window.isInputMaskUpdateActive());
}

void tst_BaseSceneWindow::destroyWhileTheWorkerRuns()
{
    // Deleted straight away, and deleted later twice over, while workers are busy.
    for (int round = 0; round < 3; ++round) {
        QList<QPointer<TestSceneWindow>> windows;
        for (int i = 0; i < 3; ++i) {
            auto *w = new TestSceneWindow();
            w->showTo();
            windows.append(w);
        }
        QTRY_VERIFY(std::all_of(windows.begin(), windows.end(),
                                [](const QPointer<TestSceneWindow> &w) { return w->isInputMaskWorkerAlive(); }));
        delete windows.at(0).data();
        windows.at(1)->destroyLater();
        windows.at(1)->destroyLater();
        windows.at(2)->close();
        windows.at(2)->destroyLater();
        QTRY_VERIFY(std::all_of(windows.begin(), windows.end(),
                                [](const QPointer<TestSceneWindow> &w) { return w.isNull(); }));
    }
}

namespace {
class BackgroundWindow : public TestSceneWindow
{
public:
    bool hasBackground() const { return !m_backgrounds.isEmpty(); }
    QList<QSize> backgroundSizes() const
    {
        QList<QSize> sizes;
        for (const QPixmap &picture : m_backgrounds)
            sizes.append(picture.size());
        return sizes;
    }
    void shapeNow() { updateBoundingShape(); }
};
} // namespace

void tst_BaseSceneWindow::solidBackgroundOnlyWithoutTransparency()
{
    BackgroundWindow window;
    QVERIFY(window.supportsTransparency());
    // A theme change with transparency: no solid background is made or drawn.
    window.updateNonTransparentBackground();
    window.grab();
    QVERIFY(!window.hasBackground());
    QVERIFY(!window.shouldDrawNonTransparentBackground());
    // Without transparency it is drawn into each of the gadget's rectangles, painted once
    // at each rectangle's size (not at the window's, the whole desktop's for the main
    // window); a theme change paints it again.
    window.setSupportsTransparency(false);
    QVERIFY(window.shouldDrawNonTransparentBackground());
    window.shapeNow();
    const QList<QRect> shape = window.boundingShape();
    QVERIFY(!shape.isEmpty());
    QList<QSize> wanted;
    for (const QRect &r : shape)
        if (!wanted.contains(r.size()))
            wanted.append(r.size());
    const QImage first = window.grab().toImage();
    QCOMPARE(window.backgroundSizes(), wanted);
    window.grab();
    QCOMPARE(window.backgroundSizes(), wanted);
    window.updateNonTransparentBackground();
    QVERIFY(!window.hasBackground());
    QVERIFY(window.shouldDrawNonTransparentBackground());
    QCOMPARE(window.grab().toImage(), first);
    QCOMPARE(window.backgroundSizes(), wanted);
    // Back to transparency: the next theme change lets the pictures go.
    window.setSupportsTransparency(true);
    QVERIFY(!window.shouldDrawNonTransparentBackground());
    window.updateNonTransparentBackground();
    QVERIFY(!window.hasBackground());
}

namespace {

// The shape the worker hands out for a picture lying at an offset of the native window.
QList<QRect> shapeOf(const QImage &image, const QPoint &offset)
{
    QList<QRect> shape = Kelvora::Utilities::InputMaskUpdater::rectanglesFromAlpha(image);
    for (QRect &r : shape)
        r.translate(offset);
    return shape;
}

} // namespace

void tst_BaseSceneWindow::inputShapeOfTheDrawnAreaEqualsTheWholeWindows_data()
{
    QTest::addColumn<int>("scale");
    QTest::addColumn<QPoint>("gadget");
    // Where an extra root control stands (none when null), and how it shows.
    QTest::addColumn<QPoint>("extra");
    QTest::addColumn<bool>("extraVisible");
    QTest::addColumn<qreal>("extraOpacity");

    QTest::newRow("small gadget") << 0 << QPoint(100, 80) << QPoint() << true << 1.0;
    QTest::newRow("large gadget") << 100 << QPoint(300, 200) << QPoint() << true << 1.0;
    // Past the window's edge: what is drawn ends there.
    QTest::newRow("gadget at the edge") << 100 << QPoint(-60, -30) << QPoint() << true << 1.0;
    QTest::newRow("a second control far away") << 50 << QPoint(100, 80) << QPoint(600, 400) << true << 1.0;
    QTest::newRow("a faded second control") << 50 << QPoint(100, 80) << QPoint(600, 400) << true << 0.4;
    QTest::newRow("a hidden second control") << 50 << QPoint(100, 80) << QPoint(600, 400) << false << 1.0;
    QTest::newRow("a transparent second control") << 50 << QPoint(100, 80) << QPoint(600, 400) << true << 0.0;
}

void tst_BaseSceneWindow::inputShapeOfTheDrawnAreaEqualsTheWholeWindows()
{
    QFETCH(int, scale);
    QFETCH(QPoint, gadget);
    QFETCH(QPoint, extra);
    QFETCH(bool, extraVisible);
    QFETCH(qreal, extraOpacity);

    TestSceneWindow window;
    window.setScale(scale, true);
    std::unique_ptr<Kelvora::Gadgets::SvgControlObject> control;
    if (!extra.isNull()) {
        control = std::make_unique<Kelvora::Gadgets::SvgControlObject>(QStringLiteral("dataWindow"));
        control->addElement(QStringLiteral("dataWindowBackground"));
        window.addRootControl(control.get());
        control->setPosition(QPointF(extra));
        control->setVisible(extraVisible);
        control->setOpacity(extraOpacity);
    }
    QSignalSpy shaped(&window, &BaseSceneWindow::inputShapeApplied);
    window.showTo();
    window.moveTo(window.mapToGlobal(gadget));
    QTRY_VERIFY(!shaped.isEmpty());

    // The shape made from a picture of the whole window, as it was made before.
    const double ratio = window.devicePixelRatioF();
    const QImage whole = window.createWindowImage();
    const QPoint view(qRound(window.view()->x() * ratio), qRound(window.view()->y() * ratio));
    const QList<QRect> expected = shapeOf(whole, view);
    QVERIFY(!expected.isEmpty());

    QPoint origin;
    QImage part = window.createInputShapeImage(&origin);
    QCOMPARE(shapeOf(part, origin), expected);
    // The picture is the drawn area's (the items' rectangles hold a few pixels more than
    // they draw), not the window's.
    QRect drawn;
    for (const QRect &r : expected)
        drawn = drawn.united(r);
    QVERIFY2(part.width() <= drawn.width() + 16 && part.height() <= drawn.height() + 16,
             qPrintable(QStringLiteral("%1x%2 for a drawing of %3x%4")
                                .arg(part.width()).arg(part.height()).arg(drawn.width()).arg(drawn.height())));
    // And it is kept for the next update instead of made anew.
    const uchar *bits = part.constBits();
    part = QImage();
    QCOMPARE(window.createInputShapeImage(&origin).constBits(), bits);
    // The shape applied is the same.
    QTRY_COMPARE(window.lastInputShape(), expected);

    if (control)
        window.removeRootControl(control.get());
    QSignalSpy ready(&window, &BaseSceneWindow::readyToDestroy);
    window.prepareToDestroy();
    QVERIFY(ready.wait(5000));
}

QTEST_MAIN(tst_BaseSceneWindow)
#include "tst_BaseSceneWindow.moc"
