/*
 * Runs a small state machine for the left button, fed by an event filter with global points and
 * event timestamps. A press resets the state and starts the hold timer; after that either a move
 * past the threshold or the timer decides whether the press becomes a drag or a hold, and the one
 * excludes the other until the next press. The release reads that decision to choose its closing
 * signals. One consumer record, filled by receivers of the press signal, is handed to the later
 * drag, release and click signals and cleared at the end.
 */
#include "gadgets/Gestures/GestureRecognizer.h"

#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>

#include <cmath>

namespace Kelvora {
namespace Gadgets {
namespace Gestures {

GestureRecognizer::GestureRecognizer(QObject *parent)
    : QObject(parent)
{
    m_holdTimer.setSingleShot(true);
    m_holdTimer.setInterval(DEFAULT_PRESS_AND_HOLD_INTERVAL);
    connect(&m_holdTimer, &QTimer::timeout, this, &GestureRecognizer::onHoldTimeout);
}

void GestureRecognizer::setPressAndHoldInterval(int milliseconds)
{
    m_holdTimer.setInterval(milliseconds);
}

bool GestureRecognizer::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        const QPoint global = mouse->globalPosition().toPoint();
        const qint64 time = qint64(mouse->timestamp());
        if (event->type() == QEvent::MouseMove) {
            // Moves without a left press are dropped here, and other buttons never reach the
            // state, so a right click during a left drag does not end it.
            if (m_pressed)
                processMove(global, time);
        } else if (mouse->button() == Qt::LeftButton) {
            if (event->type() == QEvent::MouseButtonPress)
                processPress(global, time);
            else if (event->type() == QEvent::MouseButtonDblClick)
                processDoubleClick(global, time);
            else
                processRelease(global, time);
        }
        return false;
    }
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        auto *key = static_cast<QKeyEvent *>(event);
        // Qt events start out accepted; clearing the flag first means that only a receiver's own
        // accept() makes the filter consume the key. The flag is read right after the signal, so
        // receivers must be connected directly.
        key->setAccepted(false);
        if (event->type() == QEvent::KeyPress)
            Q_EMIT keyPress(key);
        else
            Q_EMIT keyRelease(key);
        return key->isAccepted();
    }
    case QEvent::Wheel: {
        auto *wheel = static_cast<QWheelEvent *>(event);
        QGraphicsSceneWheelEvent sceneEvent(QEvent::GraphicsSceneWheel);
        const QPoint angle = wheel->angleDelta();
        // One axis is passed on, the one with the larger turn; a tie goes to vertical. An angle of
        // (30, -120) gives delta -120, vertical.
        const bool vertical = std::abs(angle.y()) >= std::abs(angle.x());
        sceneEvent.setDelta(vertical ? angle.y() : angle.x());
        sceneEvent.setOrientation(vertical ? Qt::Vertical : Qt::Horizontal);
        sceneEvent.setScreenPos(wheel->globalPosition().toPoint());
        QPointF scenePos = wheel->position();
        if (auto *widget = qobject_cast<QWidget *>(watched))
            scenePos = widget->mapFromGlobal(wheel->globalPosition());
        sceneEvent.setScenePos(scenePos);
        sceneEvent.setPos(scenePos);
        sceneEvent.setButtons(wheel->buttons());
        sceneEvent.setModifiers(wheel->modifiers());
        sceneEvent.setAccepted(false);
        Q_EMIT mouseWheel(&sceneEvent);
        return sceneEvent.isAccepted();
    }
    default:
        return false;
    }
}

void GestureRecognizer::processPress(const QPoint &globalPoint, qint64 timestamp)
{
    m_pressed = true;
    m_moved = false;
    m_held = false;
    m_lastSpeed = 0;
    m_pressPoint = m_previousPoint = m_currentPoint = globalPoint;
    m_previousTime = m_currentTime = timestamp;
    m_consumer.clear();
    m_holdTimer.start();
    Q_EMIT press(m_consumer);
}

void GestureRecognizer::processDoubleClick(const QPoint &globalPoint, qint64 timestamp)
{
    // The second press runs as a full press, so its release can give a click of its own after
    // doubleClick.
    processPress(globalPoint, timestamp);
    Q_EMIT doubleClick(globalPoint);
}

void GestureRecognizer::processMove(const QPoint &globalPoint, qint64 timestamp)
{
    if (!m_pressed || globalPoint == m_currentPoint)
        return;
    m_previousPoint = m_currentPoint;
    m_previousTime = m_currentTime;
    m_currentPoint = globalPoint;
    m_currentTime = timestamp;
    const QPoint step = m_currentPoint - m_previousPoint;
    // At least 1 ms, so two moves with the same timestamp do not divide by zero. A step of (30,
    // 40) in 20 ms gives 50 / 20 = 2.5 pixels per millisecond.
    const qint64 elapsed = std::max<qint64>(1, m_currentTime - m_previousTime);
    m_lastSpeed = std::hypot(step.x(), step.y()) / double(elapsed);
    // Screen y grows downwards, so it is negated: right is 0 degrees, up is 90.
    m_lastAngle = std::atan2(-step.y(), step.x()) * 180.0 / M_PI;

    if (m_held) {
        Q_EMIT pressMoveAndHover();
        return;
    }
    if (!m_moved) {
        const QPoint fromPress = m_currentPoint - m_pressPoint;
        // Horizontal and vertical distances are added: with a threshold of 4, (2, 2) is still a
        // click and (3, 2) starts the drag. Once m_moved is set, coming back near the press point
        // does not undo it.
        if (fromPress.manhattanLength() <= m_moveThreshold)
            return;
        m_moved = true;
        m_holdTimer.stop();
    }
    Q_EMIT pressAndMove(m_consumer.consumer());
}

void GestureRecognizer::processRelease(const QPoint &globalPoint, qint64 timestamp)
{
    if (!m_pressed)
        return;
    // A release at a new point counts as a last move, which may itself start the drag, and it
    // renews m_currentTime, so the pause below is then 0.
    if (globalPoint != m_currentPoint)
        processMove(globalPoint, timestamp);
    m_pressed = false;
    m_holdTimer.stop();
    void *consumer = m_consumer.consumer();
    // A pause before the release ends a swipe.
    const bool recent = timestamp - m_currentTime < 100;
    if (m_moved) {
        Q_EMIT endPressAndMove();
        if (recent && m_lastSpeed > SWIPE_SPEED)
            Q_EMIT swipe(m_lastAngle, m_lastSpeed);
    }
    Q_EMIT release(consumer);
    if (!m_moved && !m_held)
        Q_EMIT click(consumer, globalPoint);
    m_consumer.clear();
}

void GestureRecognizer::onHoldTimeout()
{
    if (!m_pressed || m_moved)
        return;
    m_held = true;
    Q_EMIT pressAndHold();
}

} // namespace Gestures
} // namespace Gadgets
} // namespace Kelvora
