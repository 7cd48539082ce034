/*
 * Exercises the drawn controls mostly by building events by hand and calling the handlers
 * directly, then reading the accepted flag, the signals and the element stored by an
 * EventConsumer. A press fills that consumer, and the later move and release calls are given the
 * element back, so one gesture stays with the element it began on. Other tests grab real windows
 * and compare pixels, which relies on the software backend chosen in initTestCase before any
 * window exists. Stack order matters throughout: parents and windows are declared before the items
 * placed in them, so the items are destroyed first.
 */
#include "gadgets/InfoControl.h"
#include "gadgets/NavigationContainer.h"
#include "gadgets/NavigationControl.h"
#include "gadgets/SvgButton.h"
#include "gadgets/SvgControlObject.h"
#include "gadgets/ThemeProvider.h"

#include <QGraphicsSceneWheelEvent>
#include <QKeyEvent>
#include <QQuickPaintedItem>
#include <QQuickView>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

#include <algorithm>
#include <memory>

using namespace Kelvora::Gadgets;

namespace {

// A control with two buttons of the wheel drawing and the id it last drew them under.
class Probe : public SvgControlObject
{
public:
    // The pointers returned here are kept for the tests to compare against and are not deleted by
    // Probe.
    Probe()
        : SvgControlObject(QStringLiteral("navigation"))
    {
        centre = addButton(NavigationControl::CENTER_BUTTON_ID);
        close = addButton(NavigationControl::CLOSE_ID);
        background = addElement(NavigationControl::BACKGROUND_ID);
    }
    // Exposes the id chosen for the current state, so variants can be checked without painting
    // anything.
    QString drawnAs(const SvgElement *e) const { return renderIdFor(e); }
    SvgButton *centre;
    SvgButton *close;
    SvgElement *background;
};

// A child control that takes every key, wheel and swipe event and counts them.
class Taker : public SvgControlObject
{
public:
    Taker() : SvgControlObject(QStringLiteral("navigation")) { }
    void handleKeyPress(QKeyEvent *event) override { take(event); }
    void handleKeyRelease(QKeyEvent *event) override { take(event); }
    void handleMouseWheel(QGraphicsSceneWheelEvent *event) override { take(event); }
    void handleMouseDoubleClick(QGraphicsSceneMouseEvent *event) override { take(event); }
    // The speeds and the start point are ignored; a swipe counts like any other event.
    void handleSwipe(double, double, const QPoint &, QGraphicsSceneMouseEvent *event) override
    {
        take(event);
    }
    int taken = 0;

private:
    // Taking the QEvent base lets key, wheel and mouse handlers share one counter. Accepting marks
    // the event as used, so a sibling underneath should not receive it as well.
    void take(QEvent *event)
    {
        ++taken;
        event->setAccepted(true);
    }
};

// Scene and item position get the same value, which fits a control whose handlers work from scene
// coordinates. Clearing the accepted flag matters when an event is reused: otherwise a flag left
// from the previous call would pass the next check.
void at(QGraphicsSceneMouseEvent &event, const QPointF &scene)
{
    event.setScenePos(scene);
    event.setPos(scene);
    event.setAccepted(false);
}

// The drawing of a control the way a plain painted item shows it.
class Reference : public QQuickPaintedItem
{
public:
    // Size and texture size are copied once, so the control's scale must be set before this is
    // built. The control is borrowed and has to outlive the reference.
    explicit Reference(SvgControl *control)
        : m_control(control)
    {
        setAntialiasing(true);
        setFillColor(Qt::transparent);
        setSize(control->size());
        setTextureSize(control->textureSize());
    }
    void paint(QPainter *painter) override { m_control->paint(painter); }

private:
    SvgControl *m_control;
};

// Renders one item alone in a transparent window and returns the picture. The parent set here is
// the visual one, so the caller still owns the item.
QImage shown(QQuickItem *item, const QPointF &position)
{
    QQuickView view;
    view.setColor(Qt::transparent);
    // Leaves room for a control of 400 by 460 at the offsets used: at (20, 30) it ends at 420 by
    // 490.
    view.resize(500, 560);
    item->setParentItem(view.contentItem());
    item->setPosition(position);
    view.show();
    const QImage image = view.grabWindow();
    // Detaches the item before the view is destroyed, so it can be used again or deleted by its
    // owner.
    item->setParentItem(nullptr);
    return image;
}

// The largest difference of a channel between two pictures of one size.
int largestDifference(const QImage &a, const QImage &b)
{
    // With premultiplied channels a colour difference weighs as much as it shows; under alpha 0 it
    // counts for nothing.
    const QImage x = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    int largest = 0;
    // The loops follow the first picture's size, so callers must make sure that both sizes match.
    // For example, red 200 against 198 with the other channels equal gives 2.
    for (int row = 0; row < x.height(); ++row)
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row), q = y.pixel(col, row);
            largest = std::max({ largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                 std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q)) });
        }
    return largest;
}

} // namespace

class tst_SvgControl : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Test functions run after initTestCase, so the theme drawings are registered before the
        // first control asks for one.
        ThemeProvider::initResources();
        // The graphics API has to be chosen before the first Quick window sets up its scene graph;
        // later calls have no effect.
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    }
    void sizeAndBoundsComeFromTheDrawing();
    void pressClickDragRelease();
    void roundButtonsHitInsideTheirCircle_data();
    void roundButtonsHitInsideTheirCircle();
    void childControlsComeFirst();
    void lastAddedChildTakesEveryKindOfEvent();
    void stateVariants();
    void customScaleSharpensTheTexture();
    void containerDrawsOnlyItsFullScreenButtons();
    void toolTipsOfTheTopmostControl();
    void drawsAsAPaintedItemDoes_data();
    void drawsAsAPaintedItemDoes();
};

void tst_SvgControl::sizeAndBoundsComeFromTheDrawing()
{
    Probe probe;
    // No size is set by the test, so these numbers come from the drawing itself. An unknown id
    // gives empty bounds instead of an error.
    QCOMPARE(probe.size(), QSizeF(400, 460));
    QCOMPARE(probe.originalWidth(), 400.0);
    QCOMPARE(probe.centre->bounds().center(), QPointF(200, 200));
    QVERIFY(probe.boundsOnElement(QStringLiteral("nothing")).isEmpty());
    // An element drawing has its own origin: the data window frame starts at 0, 0.
    SvgControlObject frame(QStringLiteral("dataWindowBackground"));
    QVERIFY(frame.boundsOnElement(QStringLiteral("dataWindowBackground")).topLeft().x() < 1);
}

void tst_SvgControl::pressClickDragRelease()
{
    Probe probe;
    // The offset proves that scene points are mapped: (230, 220) minus (30, 20) is (200, 200), the
    // middle of the centre button.
    probe.setPosition(QPointF(30, 20)); // no parent: scene = parent coordinates
    QSignalSpy press(&probe, &SvgControl::elementPress);
    QSignalSpy click(&probe, &SvgControl::elementClick);
    QSignalSpy drag(&probe, &SvgControl::elementDrag);
    QSignalSpy release(&probe, &SvgControl::elementRelease);
    QGraphicsSceneMouseEvent event(QEvent::None);
    EventConsumer consumer;

    at(event, QPointF(230, 220)); // the centre button
    // The press does three things checked below: it accepts the event, stores the button in the
    // consumer and marks the button as pressed.
    probe.handleMousePress(&event, consumer);
    QVERIFY(event.isAccepted());
    QCOMPARE(consumer.element(), probe.centre);
    QVERIFY(probe.centre->isPressed());
    QCOMPARE(press.size(), 1);

    at(event, QPointF(260, 240));
    // The first argument is where the press began, while the event carries the current point. The
    // element comes from the consumer, not from a new search under the pointer.
    probe.handleMousePressAndMove(QPointF(230, 220), &event, consumer.consumer());
    QVERIFY(event.isAccepted());
    QCOMPARE(drag.size(), 1);
    QCOMPARE(drag.at(0).at(0).value<SvgElement *>(), probe.centre);

    at(event, QPointF(230, 220));
    probe.handleMouseRelease(&event, consumer.consumer());
    QVERIFY(!probe.centre->isPressed());
    QCOMPARE(release.size(), 1);
    // A release alone does not stand for a click. The click handler gets no element, so it has to
    // find one from the event's position.
    probe.handleMouseClick(&event);
    QCOMPARE(click.size(), 1);

    // Plain elements take nothing; neither do hidden buttons.
    EventConsumer none;
    // In the control's coordinates this is (100, 300), about 141 from the centre button's middle
    // and so well outside its circle.
    at(event, QPointF(30 + 100, 20 + 300)); // on the disc, off every button
    probe.handleMousePress(&event, none);
    QVERIFY(!event.isAccepted());
    QVERIFY(!none.isConsumed());
    probe.close->setVisible(false);
    // The point lies at (352, 48) in the control, where the close button would answer if it were
    // visible.
    at(event, QPointF(30 + 352, 20 + 48));
    probe.handleMouseClick(&event);
    QVERIFY(!event.isAccepted());
    // A release for an element of another control is not this control's.
    Probe other;
    at(event, QPointF(0, 0));
    // The element belongs to another Probe of the same drawing, so ownership must be decided by
    // the object and not by its id.
    probe.handleMouseRelease(&event, other.centre);
    QVERIFY(!event.isAccepted());
}

void tst_SvgControl::roundButtonsHitInsideTheirCircle_data()
{
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<bool>("hit");
    QTest::newRow("centre") << QPointF(200, 200) << true;
    // The two rows at offset 55 separate a circle from a square: (55, 0) is 55 from the middle,
    // while (55, 55) is about 78 away although each coordinate alone is in range.
    QTest::newRow("just inside the circle") << QPointF(200 + 55, 200) << true;
    QTest::newRow("corner of the bounds, outside the circle") << QPointF(200 + 55, 200 + 55) << false;
    QTest::newRow("far away") << QPointF(10, 10) << false;
}

void tst_SvgControl::roundButtonsHitInsideTheirCircle()
{
    QFETCH(QPointF, point);
    Probe probe;
    // QTEST compares with the named data column. The button's own test and the control's search
    // must agree, and a miss may still return some other element, just not the centre button.
    QTEST(probe.centre->hitTest(point), "hit");
    QTEST(probe.elementAt(point) == probe.centre, "hit");
}

void tst_SvgControl::childControlsComeFirst()
{
    NavigationContainer container;
    NavigationControl *wheel = container.navigationControl();
    QSignalSpy wheelPress(wheel, &SvgControl::elementPress);
    QSignalSpy containerPress(&container, &SvgControl::elementPress);
    QGraphicsSceneMouseEvent event(QEvent::None);
    EventConsumer consumer;
    // The wheel may sit anywhere inside the container, so its button's middle is mapped to the
    // scene first.
    at(event, wheel->mapToScene(wheel->boundsOnElement(NavigationControl::CENTER_BUTTON_ID).center()));
    container.handleMousePress(&event, consumer);
    QVERIFY(event.isAccepted());
    QCOMPARE(wheelPress.size(), 1);
    QCOMPARE(containerPress.size(), 1); // relayed by the container
    QCOMPARE(consumer.element()->id(), NavigationControl::CENTER_BUTTON_ID);
    QCOMPARE(container.m_rect, QRectF(0, 0, 400, 460));
    QCOMPARE(wheel->m_hotSpot, QPointF(200, 200));

    // Full screen swaps the close buttons: the wheel's own is hidden and the container's is shown.
    container.setIsInFullScreenMode(true);
    QVERIFY(container.isInFullScreenMode());
    QVERIFY(!wheel->element(NavigationControl::CLOSE_ID)->isVisible());
    QVERIFY(container.element(NavigationContainer::FULLSCREEN_CLOSE_ID)->isVisible());
}

void tst_SvgControl::lastAddedChildTakesEveryKindOfEvent()
{
    // Children overlap: the one added last lies on top and is offered every event first.
    Probe parent;
    Taker below;
    Taker above;
    parent.addChildControl(&below);
    parent.addChildControl(&above);

    // Qt events start out accepted, so the flag is cleared by hand to make the final check mean
    // something.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
    press.setAccepted(false);
    parent.handleKeyPress(&press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Left, Qt::NoModifier);
    release.setAccepted(false);
    parent.handleKeyRelease(&release);
    QGraphicsSceneWheelEvent wheel(QEvent::GraphicsSceneWheel);
    wheel.setAccepted(false);
    parent.handleMouseWheel(&wheel);
    QGraphicsSceneMouseEvent mouse(QEvent::None);
    at(mouse, QPointF(200, 200));
    parent.handleMouseDoubleClick(&mouse);
    // Reset after the double click, which had already accepted this event; otherwise the swipe
    // could be ignored and the accepted check would still pass.
    at(mouse, QPointF(200, 200));
    parent.handleSwipe(0.0, 1.0, QPoint(200, 200), &mouse);

    QVERIFY(press.isAccepted() && release.isAccepted() && wheel.isAccepted() && mouse.isAccepted());
    // The five are key press, key release, wheel, double click and swipe. The count also proves
    // the double click, whose accepted flag was cleared.
    QCOMPARE(above.taken, 5);
    QCOMPARE(below.taken, 0);
    // Both children are destroyed before the parent, so they are taken out first and it keeps no
    // pointer to them.
    parent.removeChildControl(&above);
    parent.removeChildControl(&below);
}

void tst_SvgControl::stateVariants()
{
    Probe probe;
    QCOMPARE(probe.drawnAs(probe.centre), NavigationControl::CENTER_BUTTON_ID);
    probe.centre->setPressed(true);
    // The state is appended to the plain id, and this drawing has such a variant for the centre
    // button.
    QCOMPARE(probe.drawnAs(probe.centre), NavigationControl::CENTER_BUTTON_ID + QStringLiteral("_pressed"));
    probe.centre->setPressed(false);
    // No such variant in the theme: the plain element.
    probe.setElementsSuffix(QStringLiteral("_night"));
    // The night suffix and the inactive window are both in force here, and still the search ends
    // at the plain id instead of an element that can't be drawn.
    probe.setWindowActive(false);
    QCOMPARE(probe.drawnAs(probe.background), NavigationControl::BACKGROUND_ID);
}

void tst_SvgControl::customScaleSharpensTheTexture()
{
    Probe probe;
    probe.setCustomScale(2.0);
    QCOMPARE(probe.customScale(), 2.0);
    // The texture grows with the scale, 400 x 2 by 460 x 2, while the item keeps its size.
    QCOMPARE(probe.textureSize(), QSize(800, 920));
    // Uncapped, this would ask for 20000 by 23000 pixels.
    probe.setCustomScale(50.0); // capped
    QVERIFY(probe.textureSize().width() <= 4096 && probe.textureSize().height() <= 4096);
    NavigationContainer container;
    container.setCustomScale(1.5);
    // The container must hand its scale on, or the wheel inside would stay blurred.
    QCOMPARE(container.navigationControl()->renderScale(), 1.5);
}

namespace {
// Pixels of the window's picture inside the rectangle that differ from the reference.
int drawnPixels(QQuickWindow &window, const QRect &rectangle, const QImage &reference)
{
    // Each call grabs a new picture, so QTRY macros can call this repeatedly until a repaint has
    // arrived. The comparison is exact, and the reference must cover the rectangle.
    const QImage picture = window.grabWindow();
    int drawn = 0;
    // QRect's bottom and right are the last pixels inside, hence the inclusive loops.
    for (int y = rectangle.top(); y <= rectangle.bottom(); ++y)
        for (int x = rectangle.left(); x <= rectangle.right(); ++x)
            if (picture.pixel(x, y) != reference.pixel(x, y))
                ++drawn;
    return drawn;
}
} // namespace

void tst_SvgControl::containerDrawsOnlyItsFullScreenButtons()
{
    QQuickWindow window;
    window.setColor(Qt::transparent);
    window.resize(400, 460);
    // Declared after the window, so the container is destroyed while its parent item still exists.
    NavigationContainer container(window.contentItem());
    // Only the container's own drawing: its parts hidden.
    container.navigationControl()->setVisible(false);
    container.infoControl()->setVisible(false);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Rounding outwards includes pixels the button covers in part; the intersection keeps every
    // lookup inside the 400 by 460 picture.
    const QRect close = container.boundsOnElement(NavigationContainer::FULLSCREEN_CLOSE_ID).toAlignedRect()
                                .intersected(QRect(0, 0, 400, 460));
    QVERIFY(!close.isEmpty());

    // The window without the container.
    container.setVisible(false);
    // This picture is the baseline for the counts below: zero differing pixels means the container
    // added nothing.
    const QImage empty = window.grabWindow();
    container.setVisible(true);

    // Out of full screen the container has nothing of its own to paint: no picture at all.
    QVERIFY(!(container.flags() & QQuickItem::ItemHasContents));
    // The container is visible again here, so a zero shows that it draws nothing, not that it is
    // hidden.
    QCOMPARE(drawnPixels(window, close, empty), 0);
    container.setIsInFullScreenMode(true);
    QVERIFY(container.flags() & QQuickItem::ItemHasContents);
    // Polled because the change of mode may need another frame before it shows in a grab.
    QTRY_VERIFY(drawnPixels(window, close, empty) > 0);
    container.setIsInFullScreenMode(false);
    QVERIFY(!(container.flags() & QQuickItem::ItemHasContents));
    // Leaving full screen must also remove what was drawn; clearing the flag alone would not prove
    // that.
    QTRY_COMPARE(drawnPixels(window, close, empty), 0);
    // The parts draw in either mode.
    QVERIFY(container.navigationControl()->flags() & QQuickItem::ItemHasContents);
    QVERIFY(container.infoControl()->flags() & QQuickItem::ItemHasContents);
}

// The scene's tooltip is the topmost control's: the wheel's icon names its device, a
// button its action, empty places nothing.
void tst_SvgControl::toolTipsOfTheTopmostControl()
{
    // A bare item without a window is enough, since the lookup works on the item tree and scene
    // points.
    QQuickItem root;
    NavigationControl wheel;
    wheel.setParentItem(&root);
    using Kelvora::Gadgets::Models::NavigationIcon;
    NavigationIcon icon(Utilities::IconRenderer(ThemeProvider::getRendererFor(ThemeProvider::LIGHTS)),
                        QStringLiteral("Kitchen worktop"), 7);
    // Here the label and the tooltip differ: the explicit tooltip must win over "642". The first
    // icon has none set, so its text is used.
    NavigationIcon value(Utilities::IconRenderer(), QStringLiteral("642"), 8);
    value.setTooltip(QStringLiteral("Garden daylight"));
    wheel.setIcons({ icon, value }, false);
    // Segment numbers follow the list given to setIcons: 0 is the worktop, 1 the daylight value.
    const QPointF first = wheel.mapToScene(wheel.getSegmentCenter(0));
    const QPointF second = wheel.mapToScene(wheel.getSegmentCenter(1));
    QCOMPARE(SvgControl::toolTipInScene(&root, first), QStringLiteral("Kitchen worktop"));
    QCOMPARE(SvgControl::toolTipInScene(&root, second), QStringLiteral("Garden daylight"));
    QCOMPARE(SvgControl::toolTipInScene(&root, wheel.mapToScene(wheel.m_center)), QString());
    // The resize handle tells how it is used, also on a click (only a drag resizes).
    const QPointF handle = wheel.boundsOnElement(NavigationControl::RESIZE_ID).center();
    QCOMPARE(SvgControl::toolTipInScene(&root, wheel.mapToScene(handle)), QStringLiteral("Drag to resize the gadget"));
    QToolTip::hideText();
    // The signal is emitted by hand, so this covers the reaction to a click and not the hit test.
    // The tip is awaited because it may appear later.
    Q_EMIT wheel.elementClick(wheel.element(NavigationControl::RESIZE_ID));
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QStringLiteral("Drag to resize the gadget"));
    QToolTip::hideText();
    // A control above the wheel answers first where it has a tooltip.
    Probe probe;
    probe.setParentItem(&root);
    // The higher z puts the probe above the wheel, whatever the order in which they were added.
    probe.setZ(3);
    probe.centre->setToolTip(QStringLiteral("Home"));
    QCOMPARE(SvgControl::toolTipInScene(&root, probe.mapToScene(probe.centre->bounds().center())),
             QStringLiteral("Home"));
    // The probe has no tooltip at this point, so the search goes on to the wheel below instead of
    // stopping at the topmost control.
    QCOMPARE(SvgControl::toolTipInScene(&root, first), QStringLiteral("Kitchen worktop"));
    // Hidden controls say nothing.
    wheel.setVisible(false);
    // The probe is still visible, so the empty answer also shows that it has no text of its own
    // here.
    QCOMPARE(SvgControl::toolTipInScene(&root, first), QString());
}

void tst_SvgControl::drawsAsAPaintedItemDoes_data()
{
    QTest::addColumn<bool>("plate");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QPointF>("position");
    QTest::newRow("wheel parts") << false << 1.0 << QPointF(20, 30);
    QTest::newRow("wheel parts, sharpened") << false << 1.7 << QPointF(20, 30);
    // Fractions in scale and position force resampling, where the two ways of drawing could differ
    // most easily.
    QTest::newRow("wheel parts between pixels") << false << 1.3 << QPointF(20.5, 30.25);
    // The plate's picture covers only the plate.
    QTest::newRow("information plate") << true << 1.0 << QPointF(10, 10);
    QTest::newRow("information plate, sharpened") << true << 1.45 << QPointF(10.5, 10.5);
}

void tst_SvgControl::drawsAsAPaintedItemDoes()
{
    QFETCH(bool, plate);
    QFETCH(double, scale);
    QFETCH(QPointF, position);
    // Both kinds share this base, so the rest of the test is the same for either.
    std::unique_ptr<SvgControlObject> control;
    if (plate)
        control = std::make_unique<InfoControl>();
    else
        control = std::make_unique<Probe>();
    // Must come before the reference is built, because it copies the texture size: at 1.7 the
    // wheel parts need 680 by 782.
    control->setCustomScale(scale);
    Reference reference(control.get());
    // The control is painted through the reference first and shown as an item itself afterwards,
    // so it is in one window at a time.
    const QImage expected = shown(&reference, position);
    const QImage actual = shown(control.get(), position);
    QVERIFY(!expected.isNull());
    // Checked before the pixels because the comparison assumes equal sizes.
    QCOMPARE(actual.size(), expected.size());
    // A difference of up to 2 out of 255 in a channel is accepted as rounding; 3 in a single pixel
    // fails.
    QVERIFY2(largestDifference(actual, expected) <= 2,
             qPrintable(QStringLiteral("differs by %1").arg(largestDifference(actual, expected))));
}

QTEST_MAIN(tst_SvgControl)
#include "tst_SvgControl.moc"
