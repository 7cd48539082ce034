#pragma once

#include "gadgets/EventConsumer.h"
#include "gadgets/Gestures/GestureRecognizer.h"
#include "gadgets/SvgElement.h"

#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSceneWheelEvent>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QWidget>

class QQuickWidget;
class QThread;

namespace Kelvora {
namespace Gadgets {
class SvgControlObject;
namespace Utilities {
class BaseQMLWrapper;
}
} // namespace Gadgets
namespace Utilities {
class InputMaskUpdater;
}

namespace DeviceControl {

/*
 * A frameless, translucent top-level window hosting one Qt Quick scene whose root item
 * is a gadgets QML wrapper holding the window's root control. On a desktop that shows
 * translucent windows the window covers the desktop and the gadget moves inside it;
 * the input shape, kept up to date by a worker thread, lets clicks on empty pixels
 * through to the desktop.
 *
 * "Scene" coordinates are those of the Qt Quick scene, which fills the window.
 *
 * Destruction: call prepareToDestroy() (or destroyLater()) and delete the window after
 * readyToDestroy(); readyToDestroy() always comes, also when no worker ever ran.
 */
class BaseSceneWindow : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int scalePercent READ scalePercent WRITE setScalePercent)
    Q_PROPERTY(QPointF wrapperPos READ wrapperPos WRITE setWrapperPos)

public:
    BaseSceneWindow(const QString &qmlFile, QWidget *parent = nullptr);
    ~BaseSceneWindow() override;

    void setSupportsTransparency(bool supports);
    bool supportsTransparency() const { return m_supportsTransparency; }
    void setDefaultSize(const QSize &size);
    QSize defaultSize() const;
    void setDefaultScale();
    void setMinScale(double scale);
    void setMaxScale(double scale);
    double minScale() const { return m_minScale; }
    double maxScale() const { return m_maxScale; }
    double currentScale() const { return m_scale; }
    int scalePercent() const { return m_scalePercent; }
    void setScalePercent(int percent);
    void showTo();
    // Whether the window is on the screen: shown, and neither on another desktop nor put
    // away by the window manager ("show desktop", minimised).
    bool isInView() const;
    void setIsInResizeMode(bool on);
    bool isInResizeMode() const { return m_isInResizeMode; }
    bool shouldDrawNonTransparentBackground() const;
    bool usesWholeDesktopArea() const { return m_usesWholeDesktopArea; }

    void startInputMaskUpdate(bool on);
    bool isInputMaskUpdateActive() const { return m_inputMaskUpdateActive; }
    bool isInputMaskWorkerAlive() const;
    void prepareToDestroy();
    void destroyLater();

    Gadgets::Utilities::BaseQMLWrapper *wrapper() const { return m_wrapper; }
    Gadgets::SvgControlObject *mainControl() const { return m_mainControl; }
    QQuickWidget *view() const { return m_view; }
    Gadgets::Gestures::GestureRecognizer &gestureRecognizer() { return m_gestureRecognizer; }
    QPointF wrapperPos() const;
    void setWrapperPos(const QPointF &pos);
    QPoint mapSceneToGlobal(const QPointF &point) const;
    QRectF mapSceneToGlobal(const QRectF &rect) const;
    QPointF mapGlobalToScene(const QPoint &point) const;
    QPoint customPosition() const;
    QRect customRect() const;
    QRectF sceneRect() const { return m_sceneRect; }
    void setArea(const QRectF &area);
    void useWholeDesktopArea(bool flag);
    void moveTo(const QPoint &global);
    void moveTo();
    void moveOnScreen(const QPoint &global);
    static bool isPointOnScreen(const QPoint &point);
    static QPoint nearestPointOnScreen(const QPoint &point);
    void addRootControl(Gadgets::SvgControlObject *control);
    void removeRootControl(Gadgets::SvgControlObject *control);
    QList<QPointer<Gadgets::SvgControlObject>> rootControls() const { return m_rootControls; }

    // What the whole window draws (in device pixels).
    QImage createWindowImage();
    // What the window draws where it draws anything, as the input-shape worker sees it
    // (in device pixels), and where that picture lies in the native window. The picture
    // is the window's own buffer, reused from one update to the next.
    QImage createInputShapeImage(QPoint *origin);
    // The part of the scene that items draw on, in scene coordinates: the whole scene
    // when the window paints a background of its own.
    QRect drawnArea() const;
    // The input shape last applied (native window pixels).
    QList<QRect> lastInputShape() const { return m_lastInputShape; }
    // Without a compositing manager: the rectangles (window coordinates) that the window
    // is cut to, one per shown root item; empty while transparency is supported.
    QList<QRect> boundingShape() const { return m_boundingShape; }
    // The rectangles of the shown root items (the gadget, its carousel, data windows).
    QList<QRect> gadgetRectangles() const;
    // What the gadget itself (the root item and what it draws outside its rectangle, not
    // the windows beside it) draws on, in global coordinates; empty while hidden.
    QRect drawnGadgetRect() const;
    // The shift in whole pixels that brings the rectangle inside the area: along each axis
    // where it fits there, nothing along an axis where it does not.
    static QPoint shiftInto(const QRect &area, const QRect &rect);

    virtual void setTransparency(int transparency);
    virtual void setScale(int percent, bool forced);
    virtual QPointF hotSpot() const = 0;

public Q_SLOTS:
    virtual void onElementClick(Kelvora::Gadgets::SvgElement *const element);
    virtual void onElementPress(Kelvora::Gadgets::SvgElement *const element);
    virtual void onElementRelease(Kelvora::Gadgets::SvgElement *const element);
    virtual void onElementDrag(Kelvora::Gadgets::SvgElement *const element,
                               QGraphicsSceneMouseEvent *event);
    virtual void handleClick(void *consumer, const QPoint &point);
    virtual void handleDoubleClick(const QPoint &point);
    virtual void handlePress(Kelvora::Gadgets::EventConsumer &consumer);
    virtual void handlePressAndHold();
    virtual void handlePressAndMove(void *consumer);
    virtual void handlePressMoveAndHover();
    virtual void handleEndPressAndMove();
    virtual void handleRelease(void *consumer);
    virtual void handleSwipe(double angle, double speed);
    virtual void handleKeyPress(QKeyEvent *event);
    virtual void handleKeyRelease(QKeyEvent *event);
    virtual void handleMouseWheelEvent(QGraphicsSceneWheelEvent *event);
    virtual void themeChanged() = 0;
    virtual void setControlsCustomScale(double scale);

public:
    virtual void updateNonTransparentBackground();
    // The solid background's picture at that size, made once.
    QPixmap solidBackground(const QSize &size);
    virtual void updateScaleRange();
    virtual void handleResizing(QGraphicsSceneMouseEvent *event);
    virtual void handleMoving();
    virtual void forwardMousePress(QGraphicsSceneMouseEvent *event,
                                   Kelvora::Gadgets::EventConsumer &consumer);
    virtual void forwardMouseRelease(QGraphicsSceneMouseEvent *event, void *consumer);
    virtual void forwardMouseClick(QGraphicsSceneMouseEvent *event);
    virtual void forwardMouseDoubleClick(QGraphicsSceneMouseEvent *event);
    virtual void forwardMousePressAndHold(QGraphicsSceneMouseEvent *event);
    virtual void forwardMousePressAndMove(QPointF pressScenePos, QGraphicsSceneMouseEvent *event,
                                          void *consumer);
    virtual void forwardMouseEndPressAndMove(QGraphicsSceneMouseEvent *event);
    virtual void forwardKeyPress(QKeyEvent *event);

Q_SIGNALS:
    void readyToDestroy();
    void closing();
    void moved(QPointF center);
    void resized();
    // The input shape was applied (with its rectangles in window coordinates).
    void inputShapeApplied(const QList<QRect> &rectangles);

protected Q_SLOTS:
    void ensureWindowIsOnScreen();
    // Cuts the window to the gadget when no compositing manager shows translucency.
    void updateBoundingShape();

private Q_SLOTS:
    void onProvideInputMaskData(QImage *image, QPoint *offset, WId *windowId);
    void onInputShapeReady(const QList<QRect> &rectangles, const QPoint &offset);
    void onInputMaskThreadFinished();

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

    // Whether the window follows the desktop when screens change (not in full screen).
    virtual bool followsDesktopArea() const;
    // Paints the palette's window brush under the scene (an opaque full-screen window).
    void setPaintsWindowBackground(bool on);
    // Something drawn has changed: the input shape is recomputed.
    void requestInputMaskUpdate();
    QPointF sceneAt(const QPoint &global) const;

    double m_pressScale = 1.0;
    QPoint m_pressHotSpot;
    QPointF m_pressWrapperPos;
    QPoint m_pressPos;
    int m_scalePercent = 100;
    // The solid background's pictures (no transparency), one for each size of the gadget's
    // rectangles it was drawn into since the theme or the transparency changed.
    QList<QPixmap> m_backgrounds;
    QQuickWidget *m_view = nullptr;
    double m_minScale;
    double m_maxScale;
    Gadgets::SvgControlObject *m_mainControl = nullptr;
    Gadgets::Gestures::GestureRecognizer m_gestureRecognizer;
    Gadgets::Utilities::BaseQMLWrapper *m_wrapper = nullptr;
    QList<QPointer<Gadgets::SvgControlObject>> m_rootControls;
    bool m_isInResizeMode = false;
    double m_scale = 1.0;
    bool m_supportsTransparency = true;
    bool m_usesWholeDesktopArea = false;
    QPointer<Utilities::InputMaskUpdater> m_inputMaskUpdater;
    QThread *m_inputMaskThread = nullptr;
    bool m_inputMaskUpdateActive = false;

private:
    void connectScreen(QScreen *screen);
    // The X window that the window shows in now (0: none yet, or not on X11).
    WId nativeWindowId() const;
    // Sets both shapes again on the X window that the window shows in now: a window
    // shown again may show in a new X window, which starts without shapes.
    void applyShapesAgain();
    template<typename Handler>
    void forwardToRootControls(QEvent *event, Handler handler);

    QRectF m_sceneRect;
    bool m_wholeDesktopFlag = true;
    bool m_destroyPending = false;
    bool m_isPreparingToDestroy = false;
    // The worker was told to stop; its updater may be deleted at any moment.
    bool m_inputMaskStopping = false;
    // Runs of the worker thread whose finished notice has not been handled yet.
    int m_inputMaskRunsToFinish = 0;
    bool m_renderingWindowImage = false;
    bool m_paintsWindowBackground = false;
    QList<QRect> m_lastInputShape;
    QList<QRect> m_boundingShape;
    bool m_boundingShapeSet = false;
    // The X windows that the bounding and the input shape were last set on.
    WId m_boundingShapeWindow = 0;
    WId m_inputShapeWindow = 0;
    bool m_inputShapeSet = false;
    QImage m_inputShapeImage;
};

} // namespace DeviceControl
} // namespace Kelvora
