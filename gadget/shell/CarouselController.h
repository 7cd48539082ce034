#pragma once

#include <QGraphicsSceneWheelEvent>
#include <QKeyEvent>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QRectF>

class QParallelAnimationGroup;
class QPropertyAnimation;

namespace Kelvora {
namespace Gadgets {
class NavigationControl;
class SvgControlObject;
namespace Utilities {
class CarouselModelItem;
class NavigationQMLWrapper;
} // namespace Utilities
} // namespace Gadgets

namespace DeviceControl {

class NavigationWindow;

namespace Controllers {

/*
 * Drives the carousel of the main window: the ring of data windows that turns around
 * the wheel. The carousel itself is QML (Carousel.qml) under the main window's
 * NavigationQMLWrapper; without that wrapper every accessor gives its neutral value.
 */
class CarouselController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(qreal carouselDelegateScaleFactor READ carouselDelegateScaleFactor WRITE
                       setCarouselDelegateScaleFactor)

public:
    explicit CarouselController(NavigationWindow *window);
    ~CarouselController() override;

    QList<Gadgets::SvgControlObject *> &carouselControls() { return m_controls; }
    void setCarouselCurrentIndex(int index);
    void handleKeyPress(QKeyEvent *event);
    void handleMouseWheelEvent(QGraphicsSceneWheelEvent *event);
    bool moving() const;
    int highlightMoveDuration() const;
    double delegateDefaultScaleFactor();
    double delegateFullScreenScaleFactor();
    bool isCarouselVisible() const;
    int currentIndex() const;
    Gadgets::SvgControlObject *currentControl();
    int delegateWidth();
    int gadgetOffset();
    int gadgetRadius();
    double carouselDelegateScaleFactor();
    void setCarouselDelegateScaleFactor(double factor);
    void showCarousel(const QList<Gadgets::SvgControlObject *> &controls, double delegateScale);
    // The scene rectangles of the carousel windows drawn now (shown and not transparent),
    // the front one first; empty while the carousel is hidden.
    QList<QRectF> shownWindowRects() const;
    // An element's bounds in a control's item coordinates (its drawing scaled to its size).
    static QRectF itemRect(const Gadgets::SvgControlObject *control, const QString &element);
    // The buttons at the wheel's corners that are shown (refresh, close, resize), in the
    // wheel's item coordinates: carousel windows keep clear of them.
    static QList<QRectF> cornerButtonRects(const Gadgets::NavigationControl *wheel);

    // The animation that moves the window between its normal and full-screen layouts.
    QParallelAnimationGroup *animation() const { return m_animation; }

public Q_SLOTS:
    void hideCarousel();

Q_SIGNALS:
    void carouselIndexChanged(int newIndex);
    void carouselMovementEnded();
    void carouselAnimationFinished();

private:
    void setControls(const QList<Gadgets::SvgControlObject *> &controls);
    void clearControls();
    void clearCarousel();
    void applyAnimations(bool showing);
    // Tells the carousel where the wheel's disc and the info plate lie, which its windows
    // keep clear of.
    void updateWheelRoom();

    QPointer<Gadgets::Utilities::NavigationQMLWrapper> m_navigationWrapper;
    QPointer<NavigationWindow> m_navigationWindow;
    QList<Gadgets::SvgControlObject *> m_controls;
    QPropertyAnimation *m_scaleAnimation;
    QPropertyAnimation *m_positionAnimation;
    QParallelAnimationGroup *m_animation;
    QParallelAnimationGroup *m_windowAnimation;
    QPropertyAnimation *m_delegateScaleAnimation;
    // The model's items, kept until the model no longer shows them.
    QList<Gadgets::Utilities::CarouselModelItem *> m_modelItems;
    // The shown windows' size changes, followed while they are shown.
    QList<QMetaObject::Connection> m_sizeConnections;
};

} // namespace Controllers
} // namespace DeviceControl
} // namespace Kelvora
