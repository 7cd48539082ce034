/*
 * Tests how GestureRecognizer turns a press, moves and a release into signals such as click,
 * pressAndMove and swipe. Table rows feed points with made-up times straight into processPress,
 * processMove and processRelease, so speeds don't depend on how fast the test runs. The other
 * tests cover the consumer set during the press, the hold that comes from a real timer and needs
 * the event loop, and widget events arriving through an event filter. Spies are attached before
 * the input, because a spy records only what is emitted after it is built.
 */
#include "gadgets/Gestures/GestureRecognizer.h"

#include <QSignalSpy>
#include <QTest>
#include <QWidget>

using Kelvora::Gadgets::EventConsumer;
using Kelvora::Gadgets::Gestures::GestureRecognizer;

namespace {
// One step of synthetic input: p press, m move, r release, at a point and a time (ms).
struct Step
{
    // The loop in gestures() takes any value other than p and m as a release.
    char kind;
    QPoint point;
    qint64 time;
};
} // namespace
// Must stand at global scope, since the macro specializes a Qt template; it lets the list travel
// in a QVariant as a test column.
Q_DECLARE_METATYPE(QList<Step>)

class tst_GestureRecognizer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void gestures_data();
    void gestures();
    void consumerTravelsWithThePress();
    void pressAndHoldTurnsMovesIntoHover();
    void filtersRealWidgetEvents();
};

void tst_GestureRecognizer::gestures_data()
{
    QTest::addColumn<QList<Step>>("steps");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<int>("moves");
    QTest::addColumn<int>("moveEnds");
    QTest::addColumn<int>("swipes");
    const QPoint o(100, 100);
    QTest::newRow("click") << QList<Step> { { 'p', o, 0 }, { 'r', o, 80 } } << 1 << 0 << 0 << 0;
    QTest::newRow("jitter within the threshold is still a click")
            << QList<Step> { { 'p', o, 0 }, { 'm', o + QPoint(2, 1), 20 }, { 'r', o + QPoint(3, 1), 60 } }
            << 1 << 0 << 0 << 0;
    // The last move covers 20 - 10 = 10 px in 100 ms, or 0.1 px/ms, so the drag ends without a
    // swipe.
    QTest::newRow("slow drag")
            << QList<Step> { { 'p', o, 0 }, { 'm', o + QPoint(10, 0), 100 }, { 'm', o + QPoint(20, 0), 200 },
                             { 'r', o + QPoint(20, 0), 400 } }
            << 0 << 2 << 1 << 0;
    // The last move covers 50 px in 10 ms, or 5 px/ms, and the release follows 5 ms later.
    QTest::newRow("fast flick is a swipe")
            << QList<Step> { { 'p', o, 0 }, { 'm', o + QPoint(30, 0), 10 }, { 'm', o + QPoint(80, 0), 20 },
                             { 'r', o + QPoint(80, 0), 25 } }
            << 0 << 2 << 1 << 1;
    // The move itself is fast, 60 px in 10 ms, but the pointer then rests for 490 ms, so the speed
    // must not survive until the release.
    QTest::newRow("flick that stopped before the release is no swipe")
            << QList<Step> { { 'p', o, 0 }, { 'm', o + QPoint(60, 0), 10 }, { 'r', o + QPoint(60, 0), 500 } }
            << 0 << 1 << 1 << 0;
}

void tst_GestureRecognizer::gestures()
{
    QFETCH(QList<Step>, steps);
    GestureRecognizer recognizer;
    // One minute, so that no real hold can fire while a row is played.
    recognizer.setPressAndHoldInterval(60000);
    QSignalSpy click(&recognizer, &GestureRecognizer::click);
    QSignalSpy move(&recognizer, &GestureRecognizer::pressAndMove);
    QSignalSpy end(&recognizer, &GestureRecognizer::endPressAndMove);
    QSignalSpy swipe(&recognizer, &GestureRecognizer::swipe);
    QSignalSpy release(&recognizer, &GestureRecognizer::release);
    int presses = 0;
    // The signal hands its receiver a mutable EventConsumer by reference; here the handler just
    // counts and leaves it unset.
    connect(&recognizer, &GestureRecognizer::press, this, [&presses](EventConsumer &) { ++presses; });
    for (const Step &s : steps) {
        if (s.kind == 'p')
            recognizer.processPress(s.point, s.time);
        else if (s.kind == 'm')
            recognizer.processMove(s.point, s.time);
        else
            recognizer.processRelease(s.point, s.time);
    }
    QCOMPARE(presses, 1);
    QCOMPARE(release.size(), 1);
    // QTEST compares with the column of that name and needs the same type, hence the casts to int.
    QTEST(int(click.size()), "clicks");
    QTEST(int(move.size()), "moves");
    QTEST(int(end.size()), "moveEnds");
    QTEST(int(swipe.size()), "swipes");
    // Both points must stay readable after the release.
    QCOMPARE(recognizer.pressPoint(), steps.first().point);
    QCOMPARE(recognizer.currentPoint(), steps.last().point);
    if (!swipe.isEmpty()) {
        QCOMPARE(swipe.at(0).at(0).toDouble(), 0.0); // to the right
        QVERIFY(swipe.at(0).at(1).toDouble() > GestureRecognizer::SWIPE_SPEED);
    }
}

void tst_GestureRecognizer::consumerTravelsWithThePress()
{
    GestureRecognizer recognizer;
    int token = 0;
    // The handler runs inside processPress, so the token is set before any later signal of the
    // gesture; its address serves purely as an identity.
    connect(&recognizer, &GestureRecognizer::press, this,
            [&token](EventConsumer &consumer) { consumer.setConsumer(&token); });
    QSignalSpy move(&recognizer, &GestureRecognizer::pressAndMove);
    QSignalSpy release(&recognizer, &GestureRecognizer::release);
    QSignalSpy click(&recognizer, &GestureRecognizer::click);

    recognizer.processPress(QPoint(5, 5), 0);
    recognizer.processRelease(QPoint(5, 5), 10);
    QCOMPARE(click.at(0).at(0).value<void *>(), static_cast<void *>(&token));
    QCOMPARE(click.at(0).at(1).toPoint(), QPoint(5, 5));
    QCOMPARE(release.at(0).at(0).value<void *>(), static_cast<void *>(&token));

    recognizer.processPress(QPoint(5, 5), 100);
    recognizer.processMove(QPoint(50, 5), 200);
    recognizer.processRelease(QPoint(50, 5), 300);
    // Index 0 is the second gesture's move, as the first press was released without one.
    QCOMPARE(move.at(0).at(0).value<void *>(), static_cast<void *>(&token));
    // The release repeats the last move's point and must not push it into previousPoint, which
    // still holds (5, 5).
    QCOMPARE(recognizer.previousPoint(), QPoint(5, 5));
    QCOMPARE(recognizer.currentPoint(), QPoint(50, 5));
}

void tst_GestureRecognizer::pressAndHoldTurnsMovesIntoHover()
{
    GestureRecognizer recognizer;
    recognizer.setPressAndHoldInterval(1);
    QSignalSpy hold(&recognizer, &GestureRecognizer::pressAndHold);
    QSignalSpy hover(&recognizer, &GestureRecognizer::pressMoveAndHover);
    QSignalSpy move(&recognizer, &GestureRecognizer::pressAndMove);
    QSignalSpy click(&recognizer, &GestureRecognizer::click);
    recognizer.processPress(QPoint(10, 10), 0);
    // Runs the event loop until the hold fires. Without it the timer could not fire, and the 30 px
    // move below would count as a drag.
    QVERIFY(hold.wait(5000));
    recognizer.processMove(QPoint(40, 10), 10);
    recognizer.processRelease(QPoint(40, 10), 20);
    QCOMPARE(hover.size(), 1);
    QCOMPARE(move.size(), 0);
    QCOMPARE(click.size(), 0);

    // A press that moves at once is never held.
    recognizer.processPress(QPoint(10, 10), 100);
    recognizer.processMove(QPoint(40, 10), 101);
    // Gives the 1 ms timer ample time to fire if the move had left it running; the count below
    // stays at the 1 from the first half.
    QTest::qWait(20);
    recognizer.processRelease(QPoint(40, 10), 130);
    QCOMPARE(hold.size(), 1);
}

void tst_GestureRecognizer::filtersRealWidgetEvents()
{
    QWidget widget;
    widget.resize(200, 200);
    widget.show();
    GestureRecognizer recognizer;
    recognizer.setPressAndHoldInterval(60000);
    widget.installEventFilter(&recognizer);
    QSignalSpy click(&recognizer, &GestureRecognizer::click);
    QSignalSpy doubleClick(&recognizer, &GestureRecognizer::doubleClick);
    QSignalSpy key(&recognizer, &GestureRecognizer::keyPress);
    QSignalSpy keyUp(&recognizer, &GestureRecognizer::keyRelease);
    QSignalSpy wheel(&recognizer, &GestureRecognizer::mouseWheel);
    int delta = 0;
    // The delta is read during the signal because the spy keeps the event's pointer, not its
    // contents.
    connect(&recognizer, &GestureRecognizer::mouseWheel, this, [&delta](QGraphicsSceneWheelEvent *e) {
        delta = e->delta();
        e->setAccepted(true);
    });

    QTest::mouseClick(&widget, Qt::LeftButton, {}, QPoint(30, 40));
    QCOMPARE(click.size(), 1);
    // The click reports global coordinates, though the mouse event was given in widget ones.
    QCOMPARE(click.at(0).at(1).toPoint(), widget.mapToGlobal(QPoint(30, 40)));
    QTest::mouseDClick(&widget, Qt::LeftButton, {}, QPoint(30, 40));
    QCOMPARE(doubleClick.size(), 1);
    // Other buttons make no gestures.
    const qsizetype clicks = click.size();
    QTest::mouseClick(&widget, Qt::RightButton, {}, QPoint(30, 40));
    QCOMPARE(click.size(), clicks);

    QTest::keyClick(&widget, Qt::Key_Left);
    QCOMPARE(key.size(), 1);
    QCOMPARE(keyUp.size(), 1);

    QWheelEvent event(QPointF(20, 20), QPointF(widget.mapToGlobal(QPoint(20, 20))), QPoint(),
                      QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    // sendEvent delivers synchronously, so the event can live on the stack and the results can be
    // checked at once.
    QCoreApplication::sendEvent(&widget, &event);
    QCOMPARE(wheel.size(), 1);
    QCOMPARE(delta, -120);
}

QTEST_MAIN(tst_GestureRecognizer)
#include "tst_GestureRecognizer.moc"
