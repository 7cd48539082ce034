#pragma once

#include "gadgets/Utilities/BaseQMLWrapper.h"

#include <QGraphicsSceneWheelEvent>
#include <QKeyEvent>

namespace Kelvora {
namespace Gadgets {

class NavigationContainer;

namespace Utilities {

/*
 * Root item of the main window's QML file: holds the wheel (a NavigationContainer) and
 * drives the carousel item (object name "view") that the QML file places over it. The
 * carousel's constants and state are read from that item; without it every accessor
 * gives its neutral value.
 *
 * `angleToCenter` is the direction, in degrees counter-clockwise from the right
 * (-180 exclusive to 180 inclusive), from
 * the gadget's centre towards the centre of its screen; the QML file turns the carousel
 * that way so that it opens towards the middle of the screen.
 */
class NavigationQMLWrapper : public BaseQMLWrapper
{
    Q_OBJECT
    Q_PROPERTY(qreal yRotationAngle READ yRotationAngle WRITE setYRotationAngle NOTIFY
                       yRotationAngleChanged)
    Q_PROPERTY(qreal gadgetRadius READ gadgetRadius WRITE setGadgetRadius NOTIFY
                       gadgetRadiusChanged)
    Q_PROPERTY(bool isCarouselVisible READ isCarouselVisible WRITE setIsCarouselVisible NOTIFY
                       isCarouselVisibleChanged)
    Q_PROPERTY(qreal carouselDelegateScaleFactor READ carouselDelegateScaleFactor WRITE
                       setCarouselDelegateScaleFactor NOTIFY carouselDelegateScaleFactorChanged)
    Q_PROPERTY(int currentIndex READ currentIndex WRITE setCurrentIndex NOTIFY currentIndexChanged)
    Q_PROPERTY(qreal angleToCenter READ angleToCenter NOTIFY angleToCenterChanged)

public:
    explicit NavigationQMLWrapper(QQuickItem *parent = nullptr);

    NavigationContainer *navigationContainer() const;

    qreal yRotationAngle() const { return m_yRotationAngle; }
    void setYRotationAngle(qreal angle);
    qreal gadgetRadius() const { return m_gadgetRadius; }
    void setGadgetRadius(qreal radius);
    bool isCarouselVisible() const { return m_isCarouselVisible; }
    void setIsCarouselVisible(bool visible);
    qreal carouselDelegateScaleFactor() const { return m_carouselDelegateScaleFactor; }
    void setCarouselDelegateScaleFactor(qreal factor);
    int currentIndex() const { return m_currentIndex; }
    void setCurrentIndex(int index);
    qreal angleToCenter() const { return m_angleToCenter; }

    // Read from the carousel item.
    bool moving() const;
    int highlightMoveDuration() const;
    double delegateDefaultScaleFactor() const;
    double delegateFullScreenScaleFactor() const;
    int delegateWidth() const;
    int gadgetMargin() const;
    int count() const;
    QQuickItem *carousel() const;

    // Left/Up turn the carousel back, Right/Down forward (accepted when visible).
    void handleKeyPressEvent(QKeyEvent *event);
    // Over the carousel, a wheel turn moves it by one item (accepted when visible).
    void handleMouseWheelEvent(QGraphicsSceneWheelEvent *event);

public Q_SLOTS:
    void onPositionChanged(QPointF center) override;
    void onCarouselMovementEnded();

Q_SIGNALS:
    void yRotationAngleChanged();
    void gadgetRadiusChanged();
    void isCarouselVisibleChanged();
    void carouselDelegateScaleFactorChanged();
    void currentIndexChanged(int index);
    void angleToCenterChanged();
    void carouselMovementEnded();

private:
    bool stepCarousel(int step);

    qreal m_yRotationAngle = 0;
    qreal m_gadgetRadius = 80;
    bool m_isCarouselVisible = false;
    qreal m_carouselDelegateScaleFactor = 0.5;
    int m_currentIndex = 0;
    qreal m_angleToCenter = 0;
};

} // namespace Utilities
} // namespace Gadgets
} // namespace Kelvora
