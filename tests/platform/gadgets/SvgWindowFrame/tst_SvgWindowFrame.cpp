/*
 * Drives an SvgWindowFrame with hand-made scene mouse events by calling its handlers directly.
 * Gesture turns points into scene coordinates and keeps the press point and the EventConsumer
 * between calls, so pressAt() has to come before moveTo() and release(), while click() runs a
 * whole sequence itself. The tests read where the close button, title bar and resize handle lie
 * from the frame's own elements, aim gestures at them and check the signals and geometry that
 * follow.
 */
#include "gadgets/EventConsumer.h"
#include "gadgets/SvgButton.h"
#include "gadgets/SvgWindowFrame.h"
#include "gadgets/ThemeProvider.h"

#include <QGraphicsSceneMouseEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

using namespace Kelvora::Gadgets;

namespace {
// A scene event at a point of the frame's parent, as the scene window builds it.
struct Gesture
{
    SvgWindowFrame *frame;
    // In scene coordinates. Set by pressAt() and used again by the later steps, so it stays put
    // even when the frame moves under the pointer.
    QPointF press;
    // Shared by the press, move and release of one gesture, then cleared so that the next gesture
    // on the same object starts fresh.
    EventConsumer consumer;

    // Takes a point in the frame's own coordinates, unlike moveTo().
    void pressAt(const QPointF &point)
    {
        press = frame->mapToScene(point);
        QGraphicsSceneMouseEvent event(QEvent::None);
        event.setScenePos(press);
        // Qt events start out accepted, so the flag is cleared to let the handler begin with an
        // event nobody has taken.
        event.setAccepted(false);
        frame->handleMousePress(&event, consumer);
    }
    // Takes a point in the parent's coordinates, because the frame's own coordinates shift while
    // it is dragged. Without a parent the point counts as a scene point.
    void moveTo(const QPointF &point)
    {
        QGraphicsSceneMouseEvent event(QEvent::None);
        event.setScenePos(frame->parentItem() ? frame->parentItem()->mapToScene(point) : point);
        event.setAccepted(false);
        frame->handleMousePressAndMove(press, &event, consumer.consumer());
    }
    // Ends the drag first and delivers the release afterwards. The release carries the press
    // point, not the point the drag reached.
    void release()
    {
        QGraphicsSceneMouseEvent end(QEvent::None);
        end.setAccepted(false);
        frame->handleEndPressAndMove(&end);
        QGraphicsSceneMouseEvent event(QEvent::None);
        event.setScenePos(press);
        event.setAccepted(false);
        frame->handleMouseRelease(&event, consumer.consumer());
        consumer.clear();
    }
    // Sends press, release and click at one scene point, with no move and no end of a drag in
    // between.
    void click(const QPointF &point)
    {
        pressAt(point);
        QGraphicsSceneMouseEvent event(QEvent::None);
        event.setScenePos(press);
        event.setAccepted(false);
        frame->handleMouseRelease(&event, consumer.consumer());
        QGraphicsSceneMouseEvent clicked(QEvent::None);
        clicked.setScenePos(press);
        clicked.setAccepted(false);
        frame->handleMouseClick(&clicked);
        consumer.clear();
    }
};
} // namespace

// Qt Test runs the private slots in order of declaration, and a slot ending in _data supplies the
// rows for the test of the same name.
class tst_SvgWindowFrame : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this once before the other slots, so the theme resources are registered when
    // the first frame asks for its renderer.
    void initTestCase() { ThemeProvider::initResources(); }
    void framesItsControl();
    void titleFromTheControl();
    void closeButton();
    void mirroredRightToLeft();
    void moveByTheTitleBar_data();
    void moveByTheTitleBar();
    void resizeByTheHandle_data();
    void resizeByTheHandle();
};

void tst_SvgWindowFrame::framesItsControl()
{
    auto *control = new SvgControlObject(QStringLiteral("dataWindow"));
    SvgWindowFrame frame(control, ThemeProvider::getRendererFor(ThemeProvider::WINDOW_FRAME));
    QCOMPARE(frame.mainControl(), control);
    QCOMPARE(control->parentItem(), &frame);
    // The frame takes the control's size plus its border and title bar.
    QVERIFY(frame.width() > control->width());
    QVERIFY(frame.height() > control->height());
    // A positive y leaves room above the control for the title bar.
    QVERIFY(control->y() > 0);
    // The control is a child of the frame, so its position is already in frame coordinates and can
    // be held against a rectangle starting at (0, 0).
    QVERIFY(QRectF(QPointF(), frame.size()).contains(QRectF(control->position(), control->size())));
    QVERIFY(frame.isResizeHandleVisible());
    frame.setIsResizeHandleVisible(false);
    QVERIFY(!frame.isResizeHandleVisible());
}

void tst_SvgWindowFrame::titleFromTheControl()
{
    SvgWindowFrame frame(new SvgControlObject(QStringLiteral("dataWindow")),
                         ThemeProvider::getRendererFor(ThemeProvider::WINDOW_FRAME));
    frame.setTitleElementId(QStringLiteral("title"));
    QSignalSpy changed(&frame, &SvgWindowFrame::titleTextChanged);
    // The slot takes the text the control tells.
    QVERIFY(QMetaObject::invokeMethod(&frame, "setTitleText", Q_ARG(QString, QStringLiteral("Gateway 1"))));
    QCOMPARE(frame.titleText(), QStringLiteral("Gateway 1"));
    // The same text again must not signal a change: the count below stays at 1 after two calls.
    frame.setTitleText(QStringLiteral("Gateway 1"));
    QCOMPARE(changed.size(), 1);
    QCOMPARE(frame.property("accessibleName").toString(), QStringLiteral("Gateway 1"));
}

void tst_SvgWindowFrame::closeButton()
{
    SvgWindowFrame frame(new SvgControlObject(QStringLiteral("dataWindow")),
                         ThemeProvider::getRendererFor(ThemeProvider::WINDOW_FRAME));
    QSignalSpy closed(&frame, &SvgWindowFrame::closeClicked);
    Gesture g { &frame, {}, {} };
    g.click(frame.element(SvgWindowFrame::CLOSE_BUTTON_ID)->bounds().center());
    QCOMPARE(closed.size(), 1);
    // A click elsewhere on the title bar must leave the count at 1.
    g.click(frame.element(SvgWindowFrame::TITLE_BAR_ID)->bounds().center());
    QCOMPARE(closed.size(), 1);
}

// Right to left the close button is at the title bar's left, the title at its right.
void tst_SvgWindowFrame::mirroredRightToLeft()
{
    SvgWindowFrame frame(new SvgControlObject(QStringLiteral("dataWindow")),
                         ThemeProvider::getRendererFor(ThemeProvider::WINDOW_FRAME));
    const QRectF close = frame.element(SvgWindowFrame::CLOSE_BUTTON_ID)->bounds();
    const QRectF title = frame.titleTextRect();
    QVERIFY(close.left() >= title.right());
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    const QRectF rtlClose = frame.element(SvgWindowFrame::CLOSE_BUTTON_ID)->bounds();
    const QRectF rtlTitle = frame.titleTextRect();
    // The direction belongs to the whole application and a failed check returns at once, so it is
    // restored before the checks; otherwise a failure would leave later tests mirrored.
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    const qreal width = frame.frameRect().width();
    QVERIFY(rtlClose.right() <= rtlTitle.left());
    // Mirroring turns the span left..right into width - right..width - left. In a frame 300 wide,
    // a button at 270..290 would land at 10..30.
    QVERIFY(qAbs(rtlClose.left() - (width - close.right())) < 0.01);
    QVERIFY(qAbs(rtlTitle.left() - (width - title.right())) < 0.01);
    QVERIFY(qAbs(rtlTitle.width() - title.width()) < 0.01);
    // The close button closes where it is drawn.
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    QSignalSpy closed(&frame, &SvgWindowFrame::closeClicked);
    Gesture g { &frame, {}, {} };
    g.click(rtlClose.center());
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    QCOMPARE(closed.size(), 1);
    // Back left to right, it is at the right again.
    QCOMPARE(frame.element(SvgWindowFrame::CLOSE_BUTTON_ID)->bounds(), close);
}

void tst_SvgWindowFrame::moveByTheTitleBar_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::newRow("enabled") << true;
    QTest::newRow("disabled") << false;
}

void tst_SvgWindowFrame::moveByTheTitleBar()
{
    QFETCH(bool, enabled);
    QQuickItem root;
    root.setSize(QSizeF(1000, 1000));
    auto *frame = new SvgWindowFrame(new SvgControlObject(QStringLiteral("dataWindow")),
                                     ThemeProvider::getRendererFor(ThemeProvider::WINDOW_FRAME), &root);
    frame->setPosition(QPointF(100, 100));
    frame->setIsMoveEnabled(enabled);
    QSignalSpy moved(frame, &SvgWindowFrame::moved);
    Gesture g { frame, {}, {} };
    const QPointF title = frame->element(SvgWindowFrame::TITLE_BAR_ID)->bounds().center();
    g.pressAt(title);
    // The title point is local to the frame, so the frame's position (100, 100) is added to reach
    // parent coordinates, and then the drag of (30, 40).
    g.moveTo(QPointF(100, 100) + title + QPointF(30, 40));
    g.release();
    QCOMPARE(frame->position(), enabled ? QPointF(130, 140) : QPointF(100, 100));
    // A whole drag reports one move, and a disabled one reports none.
    QCOMPARE(moved.size(), enabled ? 1 : 0);
}

void tst_SvgWindowFrame::resizeByTheHandle_data()
{
    // The point that stays fixed while resizing: 0 is the top left corner, 1 the centre.
    QTest::addColumn<int>("origin");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<double>("grow");
    QTest::newRow("top left, twice as far") << 0 << true << 2.0;
    QTest::newRow("top left, half as far") << 0 << true << 0.5;
    QTest::newRow("centre, twice as far") << 1 << true << 2.0;
    QTest::newRow("disabled") << 0 << false << 2.0;
}

void tst_SvgWindowFrame::resizeByTheHandle()
{
    QFETCH(int, origin);
    QFETCH(bool, enabled);
    QFETCH(double, grow);
    QQuickItem root;
    root.setSize(QSizeF(2000, 2000));
    auto *frame = new SvgWindowFrame(new SvgControlObject(QStringLiteral("dataWindow")),
                                     ThemeProvider::getRendererFor(ThemeProvider::WINDOW_FRAME), &root);
    frame->setPosition(QPointF(100, 100));
    frame->setIsResizeEnabled(enabled);
    frame->setResizeOrigin(origin);
    QSignalSpy requested(frame, &SvgWindowFrame::resizeRequested);
    QSignalSpy finished(frame, &SvgWindowFrame::resizeFinished);
    Gesture g { frame, {}, {} };
    const QPointF handle = frame->element(SvgWindowFrame::RESIZE_BUTTON_ID)->bounds().center();
    const QPointF fixed = origin == 1 ? frame->frameRect().center() : frame->frameRect().topLeft();
    g.pressAt(handle);
    // Scales the handle's distance from the fixed point. With the fixed point at (0, 0), a handle
    // at (200, 150) and grow 2, the pointer goes to (400, 300) in the frame, which is (500, 400)
    // in the parent.
    g.moveTo(QPointF(100, 100) + fixed + (handle - fixed) * grow);
    g.release();
    if (!enabled) {
        QCOMPARE(requested.size(), 0);
        return;
    }
    // Must hold before the next check, which reads the first recorded signal.
    QCOMPARE(requested.size(), 1);
    // The signal's first argument is the scale factor, so it should match grow.
    QVERIFY(qAbs(requested.at(0).at(0).toReal() - grow) < 0.01);
    QCOMPARE(finished.size(), 1);
}

// The test class is declared in this source file, so its generated meta-object code has to be
// included here as well.
QTEST_MAIN(tst_SvgWindowFrame)
#include "tst_SvgWindowFrame.moc"
