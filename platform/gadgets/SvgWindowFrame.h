#pragma once

#include "gadgets/SvgControlObject.h"

#include <QPointer>

namespace Kelvora {
namespace Gadgets {

class RendererContainer;
class SvgButton;

/*
 * A window frame around a control (a data window): a plate drawn from the frame's theme
 * element and stretched to the control's size, a title bar with the title text, a close
 * button and a resize handle. The framed control becomes a child item of the frame,
 * under the title bar, and the frame owns it (it goes with the frame).
 *
 * Dragging the title bar moves the frame (when moving is enabled); dragging the resize
 * handle asks for a new size as a factor of the present one, resizeRequested(factor)
 * (when resizing is enabled); the close button emits closeClicked(). The title text is
 * either set with setTitleText or, with a title element id set, taken from that element
 * of the framed control when it tells its title (a slot fed by the control's signal).
 */
class SvgWindowFrame : public SvgControlObject
{
    Q_OBJECT

public:
    static const QString TITLE_BAR_ID;
    static const QString CLOSE_BUTTON_ID;
    static const QString RESIZE_BUTTON_ID;
    static const QString TITLE_TEXT_ID;

    // Resize origins: the point that stays while the frame is scaled.
    enum ResizeOrigin { ResizeOriginTopLeft = 0, ResizeOriginCenter = 1 };

    SvgWindowFrame(SvgControlObject *control, RendererContainer *renderer,
                   QQuickItem *parent = nullptr);
    ~SvgWindowFrame() override;

    SvgControlObject *mainControl() const { return m_mainControl; }

    QString titleText() const { return m_titleText; }
    // The element id of the framed control that carries the title.
    void setTitleElementId(const QString &id);
    QString titleElementId() const { return m_titleElementId; }

    void setIsMoveEnabled(bool enabled);
    bool isMoveEnabled() const { return m_moveEnabled; }
    void setIsResizeEnabled(bool enabled);
    bool isResizeEnabled() const { return m_resizeEnabled; }
    void setResizeOrigin(int origin);
    int resizeOrigin() const { return m_resizeOrigin; }
    void setIsResizeHandleVisible(bool visible);
    bool isResizeHandleVisible() const;
    // Whether presses on the title bar are taken (for moving) or passed on.
    void setTitleBarAcceptsMouse(bool accepts);
    bool titleBarAcceptsMouse() const { return m_titleBarAcceptsMouse; }

    // The frame's rectangle around the control, in this item's coordinates.
    QRectF frameRect() const;
    // Where the title is written: the title bar without the close button's end (its right
    // end, or its left end when the layout runs right to left).
    QRectF titleTextRect() const;

    void updateCache() override;
    void setCustomScale(double scale) override;
    void setWindowActive(bool active) override;
    void setElementsSuffix(const QString &suffix) override;
    void retranslateTexts() override;
    void paint(QPainter *painter) override;
    void handleMousePress(QGraphicsSceneMouseEvent *event, EventConsumer &consumer) override;
    void handleMouseRelease(QGraphicsSceneMouseEvent *event, void *consumer) override;
    void handleMouseClick(QGraphicsSceneMouseEvent *event) override;
    void handleMousePressAndMove(QPointF pressScenePos, QGraphicsSceneMouseEvent *event,
                                 void *consumer) override;
    void handleEndPressAndMove(QGraphicsSceneMouseEvent *event) override;

public Q_SLOTS:
    void setTitleText(const QString &text);

Q_SIGNALS:
    void closeClicked();
    void resizeRequested(qreal factor);
    void resizeFinished();
    void moved(QPointF position);
    void titleTextChanged(QString text);

private:
    void layout();

    QPointer<SvgControlObject> m_mainControl;
    RendererContainer *m_frameRenderer;
    QString m_titleText;
    QString m_titleElementId;
    bool m_moveEnabled = true;
    bool m_resizeEnabled = true;
    int m_resizeOrigin = ResizeOriginTopLeft;
    bool m_titleBarAcceptsMouse = true;
    SvgButton *m_titleBar;
    SvgButton *m_closeButton;
    SvgButton *m_resizeButton;
    QRectF m_frameRect;
    QRectF m_titleRect;
    qreal m_border = 0.0;
    // Move and resize in progress.
    QPointF m_moveStartPosition;
    QPointF m_lastScenePoint;
    bool m_resizing = false;
};

} // namespace Gadgets
} // namespace Kelvora
