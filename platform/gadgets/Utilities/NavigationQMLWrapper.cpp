/*
 * Connects the wheel, the QML carousel and the window's position. Key and wheel events end in
 * stepCarousel, which asks the view to move, while the view's own values are read from it on
 * demand. Values set from outside are kept here and signalled on change. Position reports are
 * turned into the angle towards the middle of the screen.
 */
#include "gadgets/Utilities/NavigationQMLWrapper.h"

#include "gadgets/NavigationContainer.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QScreen>
#include <QVariant>

#include <cmath>

namespace Kelvora {
namespace Gadgets {
namespace Utilities {

NavigationQMLWrapper::NavigationQMLWrapper(QQuickItem *parent)
    : BaseQMLWrapper(parent)
{
    setControl(new NavigationContainer(this));
}

NavigationContainer *NavigationQMLWrapper::navigationContainer() const
{
    // The unchecked cast relies on the control set in the constructor; a derived class that sets
    // another kind would break it. A deleted control gives null.
    return static_cast<NavigationContainer *>(control());
}

void NavigationQMLWrapper::setYRotationAngle(qreal angle)
{
    // Signalling only on a real change lets two-way QML bindings settle instead of notifying each
    // other endlessly.
    if (m_yRotationAngle == angle)
        return;
    m_yRotationAngle = angle;
    Q_EMIT yRotationAngleChanged();
}

void NavigationQMLWrapper::setGadgetRadius(qreal radius)
{
    if (m_gadgetRadius == radius)
        return;
    m_gadgetRadius = radius;
    Q_EMIT gadgetRadiusChanged();
}

void NavigationQMLWrapper::setIsCarouselVisible(bool visible)
{
    if (m_isCarouselVisible == visible)
        return;
    m_isCarouselVisible = visible;
    Q_EMIT isCarouselVisibleChanged();
}

void NavigationQMLWrapper::setCarouselDelegateScaleFactor(qreal factor)
{
    if (m_carouselDelegateScaleFactor == factor)
        return;
    m_carouselDelegateScaleFactor = factor;
    Q_EMIT carouselDelegateScaleFactorChanged();
}

void NavigationQMLWrapper::setCurrentIndex(int index)
{
    if (m_currentIndex == index)
        return;
    m_currentIndex = index;
    Q_EMIT currentIndexChanged(index);
}

QQuickItem *NavigationQMLWrapper::carousel() const
{
    // Searched by name at each call, with no pointer kept, so the view may be created after this
    // object or go away again.
    return findChild<QQuickItem *>(QStringLiteral("view"));
}

bool NavigationQMLWrapper::moving() const
{
    QQuickItem *view = carousel();
    return view && view->property("moving").toBool();
}

int NavigationQMLWrapper::highlightMoveDuration() const
{
    QQuickItem *view = carousel();
    return view ? view->property("highlightMoveDuration").toInt() : 0;
}

double NavigationQMLWrapper::delegateDefaultScaleFactor() const
{
    QQuickItem *view = carousel();
    return view ? view->property("delegateDefaultScaleFactor").toDouble() : 1.0;
}

double NavigationQMLWrapper::delegateFullScreenScaleFactor() const
{
    QQuickItem *view = carousel();
    return view ? view->property("delegateFullScreenScaleFactor").toDouble() : 1.0;
}

int NavigationQMLWrapper::delegateWidth() const
{
    QQuickItem *view = carousel();
    if (!view)
        return 0;
    // A function written in QML returns a QVariant, hence the type here. If the call fails the
    // result stays invalid and gives 0; fractions are cut off, 79.9 to 79.
    QVariant result;
    QMetaObject::invokeMethod(view, "delegateWidth", Q_RETURN_ARG(QVariant, result));
    return int(result.toDouble());
}

int NavigationQMLWrapper::gadgetMargin() const
{
    QQuickItem *view = carousel();
    return view ? view->property("gadgetMargin").toInt() : 0;
}

int NavigationQMLWrapper::count() const
{
    QQuickItem *view = carousel();
    return view ? view->property("count").toInt() : 0;
}

bool NavigationQMLWrapper::stepCarousel(int step)
{
    QQuickItem *view = carousel();
    if (!view || !m_isCarouselVisible || count() == 0)
        return false;
    // The stored m_currentIndex is not touched here; it changes only through setCurrentIndex. True
    // means that the view was asked to step.
    QMetaObject::invokeMethod(view, step < 0 ? "decrementCurrentIndex" : "incrementCurrentIndex");
    return true;
}

void NavigationQMLWrapper::handleKeyPressEvent(QKeyEvent *event)
{
    if (!event)
        return;
    int key = event->key();
    // Shift with Tab may arrive as Tab plus modifier or as Backtab; both are treated as one key.
    if (key == Qt::Key_Tab && (event->modifiers() & Qt::ShiftModifier))
        key = Qt::Key_Backtab;
    switch (key) {
    case Qt::Key_Backtab:
    case Qt::Key_Left:
    case Qt::Key_Up:
        // Without a step the event's accepted flag is left as it came.
        if (stepCarousel(-1))
            event->accept();
        break;
    case Qt::Key_Tab:
    case Qt::Key_Right:
    case Qt::Key_Down:
        if (stepCarousel(1))
            event->accept();
        break;
    default:
        break;
    }
}

void NavigationQMLWrapper::handleMouseWheelEvent(QGraphicsSceneWheelEvent *event)
{
    QQuickItem *view = carousel();
    if (!event || !view || !m_isCarouselVisible || event->delta() == 0)
        return;
    // Mapped into the view's own coordinates because contains expects them and the window scales
    // and moves the scene.
    const QPointF local = view->mapFromScene(event->scenePos());
    if (!view->contains(local))
        return;
    // Only the sign counts, so a delta of 240 also moves one item.
    if (stepCarousel(event->delta() > 0 ? -1 : 1))
        event->setAccepted(true);
}

void NavigationQMLWrapper::onPositionChanged(QPointF center)
{
    BaseQMLWrapper::onPositionChanged(center);
    QScreen *screen = QGuiApplication::screenAt(center.toPoint());
    // A centre outside the screens, such as in a gap between two, is measured against the primary
    // screen.
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // Converted to QRectF first, as the centre of an integer QRect is rounded: 1920 wide gives 960
    // here, not 959.
    const QPointF toCenter = QRectF(screen->geometry()).center() - center;
    // Screen y grows downwards, so it is negated to count counter-clockwise. On a 1920 x 1080
    // screen at the origin, a gadget at (1500, 1080) gives (-540, -540) and so 135 degrees, up and
    // left.
    qreal angle = (toCenter.x() == 0 && toCenter.y() == 0)
            ? 0
            : std::atan2(-toCenter.y(), toCenter.x()) * 180.0 / M_PI;
    // At equal height the negated y is -0.0, for which atan2 gives -180 when the middle lies to
    // the left.
    if (angle <= -180) // one name for straight left: 180
        angle += 360;
    if (angle != m_angleToCenter) {
        m_angleToCenter = angle;
        Q_EMIT angleToCenterChanged();
    }
}

void NavigationQMLWrapper::onCarouselMovementEnded()
{
    Q_EMIT carouselMovementEnded();
}

} // namespace Utilities
} // namespace Gadgets
} // namespace Kelvora
