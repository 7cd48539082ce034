#pragma once

#include "gadgets/EventConsumer.h"

#include <QElapsedTimer>
#include <QGraphicsSceneWheelEvent>
#include <QKeyEvent>
#include <QObject>
#include <QPoint>
#include <QTimer>

namespace Kelvora {
namespace Gadgets {
namespace Gestures {

/*
 * Turns the raw mouse, wheel and key events of the widget it filters into gestures.
 * All points are global.
 *
 * - press: the left button goes down; receivers record who took it in the consumer.
 * - pressAndMove: the pointer moved farther than the move threshold since the press,
 *   then on every move; endPressAndMove when the button goes up after that.
 * - pressAndHold: the button stayed down, without moving, for the hold interval;
 *   moves after it give pressMoveAndHover instead of pressAndMove.
 * - release: the button goes up (after endPressAndMove when it had moved); then click
 *   when it had neither moved nor been held; swipe when it moved fast at the end.
 * - doubleClick: the second press of a double click (after its own press).
 * - keyPress, keyRelease, mouseWheel: forwarded as they come.
 *
 * Mouse events are never consumed, so the items of the scene still see them; key and
 * wheel events are consumed when a receiver accepts them.
 */
class GestureRecognizer : public QObject
{
    Q_OBJECT

public:
    static const int DEFAULT_MOVE_THRESHOLD = 4;
    static const int DEFAULT_PRESS_AND_HOLD_INTERVAL = 800;
    // Pixels per millisecond over the last moves above which a release is a swipe.
    static constexpr double SWIPE_SPEED = 1.0;

    explicit GestureRecognizer(QObject *parent = nullptr);

    QPoint pressPoint() const { return m_pressPoint; }
    QPoint previousPoint() const { return m_previousPoint; }
    QPoint currentPoint() const { return m_currentPoint; }
    bool isPressed() const { return m_pressed; }
    bool hasMoved() const { return m_moved; }

    void setMoveThreshold(int pixels) { m_moveThreshold = pixels; }
    int moveThreshold() const { return m_moveThreshold; }
    void setPressAndHoldInterval(int milliseconds);
    int pressAndHoldInterval() const { return m_holdTimer.interval(); }

    bool eventFilter(QObject *watched, QEvent *event) override;

    // Entry points of the filter, public so that input can be fed without a widget.
    void processPress(const QPoint &globalPoint, qint64 timestamp);
    void processMove(const QPoint &globalPoint, qint64 timestamp);
    void processRelease(const QPoint &globalPoint, qint64 timestamp);
    void processDoubleClick(const QPoint &globalPoint, qint64 timestamp);

Q_SIGNALS:
    void click(void *consumer, QPoint point);
    void doubleClick(QPoint point);
    void press(Kelvora::Gadgets::EventConsumer &consumer);
    void pressAndHold();
    void pressAndMove(void *consumer);
    void endPressAndMove();
    void pressMoveAndHover();
    void release(void *consumer);
    void swipe(qreal angle, qreal speed);
    void keyPress(QKeyEvent *event);
    void keyRelease(QKeyEvent *event);
    void mouseWheel(QGraphicsSceneWheelEvent *event);

private:
    void onHoldTimeout();

    QTimer m_holdTimer;
    EventConsumer m_consumer;
    QPoint m_pressPoint;
    QPoint m_previousPoint;
    QPoint m_currentPoint;
    qint64 m_previousTime = 0;
    qint64 m_currentTime = 0;
    double m_lastSpeed = 0;
    double m_lastAngle = 0;
    int m_moveThreshold = DEFAULT_MOVE_THRESHOLD;
    bool m_pressed = false;
    bool m_moved = false;
    bool m_held = false;
};

} // namespace Gestures
} // namespace Gadgets
} // namespace Kelvora
