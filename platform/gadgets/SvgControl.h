#pragma once

#include "gadgets/EventConsumer.h"
#include "gadgets/SvgElement.h"

#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSceneWheelEvent>
#include <QKeyEvent>
#include <QList>
#include <QPointer>
#include <QQuickPaintedItem>

#include <memory>
#include <vector>

namespace Kelvora {
namespace Gadgets {

class RendererContainer;
class SvgButton;
namespace Utilities {
class PaintedTexture;
}

/*
 * A Qt Quick item drawn from one theme drawing: either a whole SVG file of the theme or
 * one element of it. The control draws the elements it lists, in order, each through the
 * renderer by element id; an element in a state is drawn from the variant
 * "<id><suffix>_pressed" or "<id><suffix>_inactive" when the theme has one.
 *
 * Input does not reach controls from Qt Quick: the scene window turns gestures into
 * synthetic scene mouse events and hands them to its root control's handlers. Each
 * handler offers the event to the child controls first (last added first) and stops when
 * one accepts it; a handler that consumes an event sets its accepted flag.
 *
 * Coordinates: element bounds are in the control's own coordinates, which are the
 * drawing's user units; "scene" points are those of the window's Qt Quick scene.
 */
class SvgControl : public QQuickPaintedItem
{
    Q_OBJECT
    Q_PROPERTY(qreal originalWidth READ originalWidth NOTIFY originalSizeChanged)
    Q_PROPERTY(qreal originalHeight READ originalHeight NOTIFY originalSizeChanged)

public:
    explicit SvgControl(const QString &drawingId, QQuickItem *parent = nullptr);
    // A control on a drawing the caller already has (a theme provider's container).
    explicit SvgControl(RendererContainer *renderer, QQuickItem *parent = nullptr);
    ~SvgControl() override;

    QString drawingId() const { return m_drawingId; }
    RendererContainer *rendererContainer() const { return m_renderer; }
    // The size of the drawing (of the SVG file, or of the element).
    QSizeF defaultSize() const;
    qreal originalWidth() const { return defaultSize().width(); }
    qreal originalHeight() const { return defaultSize().height(); }
    // Bounds of a theme element in this control's coordinates; empty when unknown.
    QRectF boundsOnElement(const QString &id) const;
    bool hasElement(const QString &id) const;

    SvgElement *addElement(const QString &id);
    SvgButton *addButton(const QString &id, bool round = true);
    void removeElement(SvgElement *element);
    QList<SvgElement *> elements() const;
    SvgElement *element(const QString &id) const;
    bool ownsElement(const SvgElement *element) const;
    // The topmost visible, enabled, interactive element at a point of this control.
    SvgElement *elementAt(const QPointF &point) const;

    // Controls drawn and handled inside this one; not owned.
    void addChildControl(SvgControl *control);
    void removeChildControl(SvgControl *control);
    QList<SvgControl *> childControls() const;

    // Resolution of the drawing relative to its size (the gadget's scale), so that it
    // stays sharp when the gadget is scaled up. Handed on to the child controls.
    void setRenderScale(double scale);
    double renderScale() const { return m_renderScale; }

    // Re-reads the drawing from the theme and the elements' bounds.
    void reloadDrawing();

    // The tooltip at a point of this control: the topmost visible element there that has
    // one; empty when none. Controls with drawn parts of their own (icons, labels) add theirs.
    virtual QString toolTipAt(const QPointF &point) const;
    // The tooltip at a point of a Qt Quick scene: the topmost visible control under it
    // that has one, searched from root (the scene's content item) down.
    static QString toolTipInScene(QQuickItem *root, const QPointF &scenePos);

    virtual void handleMousePress(QGraphicsSceneMouseEvent *event, EventConsumer &consumer);
    virtual void handleMouseRelease(QGraphicsSceneMouseEvent *event, void *consumer);
    virtual void handleMouseClick(QGraphicsSceneMouseEvent *event);
    virtual void handleMouseDoubleClick(QGraphicsSceneMouseEvent *event);
    virtual void handleMousePressAndHold(QGraphicsSceneMouseEvent *event);
    virtual void handleMousePressAndMove(QPointF pressScenePos, QGraphicsSceneMouseEvent *event,
                                         void *consumer);
    virtual void handleEndPressAndMove(QGraphicsSceneMouseEvent *event);
    virtual void handleMousePressMoveAndHover(QGraphicsSceneMouseEvent *event);
    virtual void handleSwipe(double angle, double speed, const QPoint &pressScenePos,
                             QGraphicsSceneMouseEvent *event);
    virtual void handleKeyPress(QKeyEvent *event);
    virtual void handleKeyRelease(QKeyEvent *event);
    virtual void handleMouseWheel(QGraphicsSceneWheelEvent *event);

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void elementClick(SvgElement *const element);
    void elementPress(SvgElement *const element);
    void elementRelease(SvgElement *const element);
    void elementDrag(SvgElement *const element, QGraphicsSceneMouseEvent *event);
    void originalSizeChanged();

protected:
    // The id under which an element is drawn now (state variants, suffix).
    virtual QString renderIdFor(const SvgElement *element) const;
    void setElementsSuffixInternal(const QString &suffix);
    void setActiveInternal(bool active);
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    // The drawing is held once, in the picture the scene shows.
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;
    // Where paint() draws, in this control's coordinates: its picture covers only that.
    // The whole control unless a control knows better.
    virtual QRectF paintedArea() const;
    // The bounds of the visible elements as they are drawn now (their state variants).
    QRectF elementsArea() const;

private:
    void updateTextureSize();
    void updateElementBounds();

    QString m_drawingId;
    RendererContainer *m_fixedRenderer = nullptr;
    RendererContainer *m_renderer = nullptr;
    QPointF m_origin;
    std::vector<std::unique_ptr<SvgElement>> m_elements;
    QList<QPointer<SvgControl>> m_children;
    SvgElement *m_pressedElement = nullptr;
    double m_renderScale = 1.0;
    QString m_suffix;
    bool m_active = true;
    std::unique_ptr<Utilities::PaintedTexture> m_texture;
};

} // namespace Gadgets
} // namespace Kelvora
