/*
 * Puts a window plate, title bar, close button and resize handle around a control. layout() turns
 * the theme's bounds and the control's size into m_frameRect, m_titleRect and the button bounds,
 * and painting and mouse handling then work from those rectangles. It runs at construction, when
 * the control's size or the application's layout direction changes, and from updateCache(). A drag
 * starts in handleMousePress(), which records the frame's position, goes on in
 * handleMousePressAndMove() and ends in handleMouseRelease() or handleEndPressAndMove(). The frame
 * moves itself, but a resize is only asked for by signal.
 */
#include "gadgets/SvgWindowFrame.h"

#include "gadgets/RendererContainer.h"
#include "gadgets/SvgButton.h"
#include "gadgets/ThemeProvider.h"
#include "gadgets/Utilities/AccessibleItem_p.h"
#include "gadgets/Utilities/SvgRenderCache_p.h"

#include <QFontMetricsF>
#include <QGraphicsSceneMouseEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextOption>

#include <algorithm>
#include <cmath>

namespace Kelvora {
namespace Gadgets {

const QString SvgWindowFrame::TITLE_BAR_ID = QStringLiteral("windowFrameTitle");
const QString SvgWindowFrame::CLOSE_BUTTON_ID = QStringLiteral("windowFrameClose");
const QString SvgWindowFrame::RESIZE_BUTTON_ID = QStringLiteral("windowFrameResize");
const QString SvgWindowFrame::TITLE_TEXT_ID = QStringLiteral("windowFrameText");

namespace {
// Frame border around the control and the title bar height, when the theme gives none.
const qreal DEFAULT_BORDER = 6.0;
const qreal DEFAULT_TITLE_HEIGHT = 28.0;
// Smallest and largest factor one resize gesture asks for.
const qreal MIN_RESIZE_FACTOR = 0.2;
const qreal MAX_RESIZE_FACTOR = 5.0;
const QColor TITLE_COLOR(0xe8, 0xf4, 0xfc);

// Draws nothing when the theme has no valid drawing for the id or the target is empty, so a skin
// may leave out single parts.
void drawElement(QPainter *painter, const QString &id, const QRectF &target)
{
    RendererContainer *r = ThemeProvider::getRendererFor(id);
    if (r->isValid() && !target.isEmpty())
        Utilities::SvgRenderCache::draw(painter, r->renderer(), r->elementId(), target);
}
} // namespace

SvgWindowFrame::SvgWindowFrame(SvgControlObject *control, RendererContainer *renderer, QQuickItem *parent)
    : SvgControlObject(renderer, parent)
    , m_mainControl(control)
    , m_frameRenderer(renderer)
{
    m_titleBar = addButton(TITLE_BAR_ID, false);
    m_closeButton = addButton(CLOSE_BUTTON_ID);
    m_resizeButton = addButton(RESIZE_BUTTON_ID);
    // Both parents are needed: the QObject parent makes the frame delete the control, while the
    // parent item places and draws it inside the frame.
    if (control) {
        control->setParent(this);
        control->setParentItem(this);
        addChildControl(control);
        connect(control, &QQuickItem::widthChanged, this, &SvgWindowFrame::layout);
        connect(control, &QQuickItem::heightChanged, this, &SvgWindowFrame::layout);
    }
    connect(qGuiApp, &QGuiApplication::layoutDirectionChanged, this, &SvgWindowFrame::layout);
    // Comes last because layout() uses the three buttons and the framed control.
    layout();
}

SvgWindowFrame::~SvgWindowFrame() = default;

// Works outwards from the control's size, or from 200 x 120 without one. With no theme bounds the
// border is 6 and the title height 28, so that size gives a frame of 212 x 154 and a title
// rectangle of 208 x 24 at (2, 2). Only the frame is resized here, not the control, so the width
// and height connections do not call back into this method.
void SvgWindowFrame::layout()
{
    const QSizeF inner = m_mainControl ? QSizeF(m_mainControl->width(), m_mainControl->height()) : QSizeF(200, 120);
    const QRectF title = ThemeProvider::getRendererFor(TITLE_BAR_ID)->bounds();
    const QRectF frame = m_frameRenderer && m_frameRenderer->isValid() ? m_frameRenderer->bounds() : QRectF();
    // The gap above the title inside the theme's plate is repeated below it: a title 20 high that
    // starts 3 under the frame's top gives 20 + 2 * 3 = 26. A negative gap counts as 0.
    const qreal titleHeight = title.isEmpty() ? DEFAULT_TITLE_HEIGHT : title.height() + 2 * (title.top() - frame.top() > 0 ? title.top() - frame.top() : 0);
    // The border is three times the title's left inset, which counts as at least 2: an inset of 3
    // gives 9, an inset of 1 gives 6.
    m_border = title.isEmpty() || frame.isEmpty() ? DEFAULT_BORDER : std::max(2.0, title.left() - frame.left()) * 3;
    m_frameRect = QRectF(0, 0, inner.width() + 2 * m_border, inner.height() + titleHeight + m_border);
    m_titleRect = QRectF(2, 2, m_frameRect.width() - 4, titleHeight - 4);
    if (m_mainControl)
        m_mainControl->setPosition(QPointF(m_border, titleHeight));
    setSize(m_frameRect.size());

    const QSizeF closeSize = ThemeProvider::getRendererFor(CLOSE_BUTTON_ID)->bounds().size();
    const QSizeF resizeSize = ThemeProvider::getRendererFor(RESIZE_BUTTON_ID)->bounds().size();
    m_titleBar->setBounds(m_titleRect);
    // The close button ends the title bar: at its right, or at its left right to left.
    const qreal closeLeft = QGuiApplication::isRightToLeft() ? m_titleRect.left() + 2
                                                             : m_titleRect.right() - closeSize.width() - 2;
    m_closeButton->setBounds(QRectF(QPointF(closeLeft,
                                            m_titleRect.center().y() - closeSize.height() / 2),
                                    closeSize));
    m_resizeButton->setBounds(QRectF(m_frameRect.bottomRight() - QPointF(resizeSize.width() + 1, resizeSize.height() + 1),
                                     resizeSize));
    // The enabled states are set again from the stored flags, so a new layout keeps what the
    // setters chose.
    m_titleBar->setEnabled(m_titleBarAcceptsMouse);
    m_resizeButton->setEnabled(m_resizeEnabled);
    update();
    Utilities::AccessibleItem::set(this, QAccessible::Window, m_titleText);
}

void SvgWindowFrame::setTitleElementId(const QString &id)
{
    m_titleElementId = id;
}

void SvgWindowFrame::setTitleText(const QString &text)
{
    // The early return keeps titleTextChanged from firing for an unchanged text. No layout() is
    // needed, since no rectangle depends on the title.
    if (m_titleText == text)
        return;
    m_titleText = text;
    update();
    Utilities::AccessibleItem::set(this, QAccessible::Window, m_titleText);
    Q_EMIT titleTextChanged(text);
}

void SvgWindowFrame::setIsMoveEnabled(bool enabled)
{
    m_moveEnabled = enabled;
}

void SvgWindowFrame::setIsResizeEnabled(bool enabled)
{
    m_resizeEnabled = enabled;
    m_resizeButton->setEnabled(enabled);
    update();
}

void SvgWindowFrame::setResizeOrigin(int origin)
{
    // Any value other than ResizeOriginCenter counts as top left. The item's transform origin
    // follows, so scaling holds the same point that handleMousePressAndMove() measures from.
    m_resizeOrigin = origin == ResizeOriginCenter ? ResizeOriginCenter : ResizeOriginTopLeft;
    setTransformOrigin(m_resizeOrigin == ResizeOriginCenter ? QQuickItem::Center : QQuickItem::TopLeft);
}

void SvgWindowFrame::setIsResizeHandleVisible(bool visible)
{
    if (m_resizeButton->isVisible() == visible)
        return;
    m_resizeButton->setVisible(visible);
    update();
}

bool SvgWindowFrame::isResizeHandleVisible() const
{
    return m_resizeButton->isVisible();
}

void SvgWindowFrame::setTitleBarAcceptsMouse(bool accepts)
{
    m_titleBarAcceptsMouse = accepts;
    m_titleBar->setEnabled(accepts);
}

QRectF SvgWindowFrame::frameRect() const
{
    return m_frameRect;
}

void SvgWindowFrame::updateCache()
{
    SvgControlObject::updateCache();
    // The framed control is updated here only when it is not among the child controls. layout()
    // follows because the theme's bounds may differ after the update.
    if (m_mainControl && !childControls().contains(m_mainControl.data()))
        m_mainControl->updateCache();
    layout();
}

void SvgWindowFrame::setCustomScale(double scale)
{
    SvgControlObject::setCustomScale(scale);
}

void SvgWindowFrame::setWindowActive(bool active)
{
    SvgControlObject::setWindowActive(active);
}

void SvgWindowFrame::setElementsSuffix(const QString &suffix)
{
    SvgControlObject::setElementsSuffix(suffix);
}

void SvgWindowFrame::retranslateTexts()
{
    SvgControlObject::retranslateTexts();
}

void SvgWindowFrame::paint(QPainter *painter)
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::TextAntialiasing);
    if (m_frameRenderer && m_frameRenderer->isValid())
        Utilities::SvgRenderCache::draw(painter, m_frameRenderer->renderer(), m_frameRenderer->elementId(),
                                        m_frameRect);
    drawElement(painter, TITLE_BAR_ID, m_titleRect);
    // The pressed look is optional in a theme: without a valid "_pressed" drawing the normal one
    // is drawn.
    const QString closeId = m_closeButton->isPressed() ? CLOSE_BUTTON_ID + QStringLiteral("_pressed") : CLOSE_BUTTON_ID;
    drawElement(painter, ThemeProvider::getRendererFor(closeId)->isValid() ? closeId : CLOSE_BUTTON_ID,
                m_closeButton->bounds());
    if (m_resizeButton->isVisible() && m_resizeEnabled)
        drawElement(painter, RESIZE_BUTTON_ID, m_resizeButton->bounds());
    QFont f = QGuiApplication::font();
    // The font follows the title bar: a height of 24 gives int(13.2) = 13 pixels. The floor of 6
    // keeps the size positive, as setPixelSize() requires.
    f.setPixelSize(std::max(6, int(m_titleRect.height() * 0.55)));
    f.setBold(true);
    painter->setFont(f);
    painter->setPen(TITLE_COLOR);
    const QRectF text = titleTextRect();
    const bool rightToLeft = QGuiApplication::isRightToLeft();
    // AlignAbsolute keeps Qt from swapping left and right when the text direction is right to
    // left. The side thus depends on the application's layout alone, and the title's own direction
    // only orders its characters.
    QTextOption option(Qt::AlignAbsolute | Qt::AlignVCenter | (rightToLeft ? Qt::AlignRight : Qt::AlignLeft));
    // The title is a name (a gateway's, a device's): it runs in its own direction.
    option.setTextDirection(m_titleText.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    option.setWrapMode(QTextOption::NoWrap);
    painter->drawText(text, QFontMetricsF(f).elidedText(m_titleText, Qt::ElideRight, text.width()), option);
}

QRectF SvgWindowFrame::titleTextRect() const
{
    // With a close button 16 wide, 24 are kept free at its end and 10 at the other. A title
    // rectangle from x = 2 to 210 leaves the text 12 to 186 left to right, and 26 to 200 right to
    // left.
    const qreal closeRoom = m_closeButton->bounds().width() + 8;
    return QGuiApplication::isRightToLeft() ? m_titleRect.adjusted(closeRoom, 0, -10, 0)
                                            : m_titleRect.adjusted(10, 0, -closeRoom, 0);
}

void SvgWindowFrame::handleMousePress(QGraphicsSceneMouseEvent *event, EventConsumer &consumer)
{
    // The base class goes first, as the test below reads the element it left in the consumer.
    SvgControlObject::handleMousePress(event, consumer);
    if (consumer.element() == m_titleBar || consumer.element() == m_resizeButton) {
        m_moveStartPosition = position();
        m_lastScenePoint = event->scenePos();
    }
    // A press anywhere on the frame is the frame's: nothing behind it takes it.
    if (!event->isAccepted() && m_frameRect.contains(mapFromScene(event->scenePos())))
        event->setAccepted(true);
}

void SvgWindowFrame::handleMouseRelease(QGraphicsSceneMouseEvent *event, void *consumer)
{
    // m_resizing is cleared by whichever end handler runs first, so resizeFinished() comes once
    // per gesture, and not at all when no resize was requested.
    if (m_resizing) {
        m_resizing = false;
        Q_EMIT resizeFinished();
    }
    SvgControlObject::handleMouseRelease(event, consumer);
}

void SvgWindowFrame::handleMouseClick(QGraphicsSceneMouseEvent *event)
{
    // Visible child controls get the click first; the frame's own elements are tried only if none
    // of them accepts it.
    for (SvgControl *child : childControls()) {
        if (!child->isVisible())
            continue;
        child->handleMouseClick(event);
        if (event->isAccepted())
            return;
    }
    SvgElement *e = elementAt(mapFromScene(event->scenePos()));
    if (!e)
        return;
    event->setAccepted(true);
    Q_EMIT elementClick(e);
    if (e == m_closeButton)
        Q_EMIT closeClicked();
}

void SvgWindowFrame::handleMousePressAndMove(QPointF pressScenePos, QGraphicsSceneMouseEvent *event,
                                             void *consumer)
{
    if (consumer == m_titleBar) {
        event->setAccepted(true);
        if (!m_moveEnabled || !parentItem())
            return;
        // Both points are mapped into the parent's coordinates because position() is given in
        // them, which keeps the frame under the pointer when the parent is scaled. The offset is
        // added to the position at the press, so rounding does not build up over the moves: from
        // (100, 50), a drag of (20, -5) gives (120, 45).
        const QPointF delta = parentItem()->mapFromScene(event->scenePos())
                - parentItem()->mapFromScene(pressScenePos);
        setPosition(m_moveStartPosition + delta);
        Q_EMIT moved(position());
        return;
    }
    if (consumer == m_resizeButton) {
        event->setAccepted(true);
        if (!m_resizeEnabled || !m_resizeButton->isVisible())
            return;
        const QPointF origin = mapToScene(m_resizeOrigin == ResizeOriginCenter ? m_frameRect.center()
                                                                              : m_frameRect.topLeft());
        // The factor compares the pointer's present distance from the fixed point with its
        // distance at the press, so it covers the whole gesture and not the last step: 200 at the
        // press and 300 now give 1.5. 10 and 100 would give 10, which is cut to 5. A press less
        // than 1 from the fixed point is ignored, as dividing by so small a distance would make
        // the factor jump.
        const qreal before = QLineF(origin, pressScenePos).length();
        const qreal now = QLineF(origin, event->scenePos()).length();
        if (before < 1.0)
            return;
        m_resizing = true;
        Q_EMIT resizeRequested(std::clamp(now / before, MIN_RESIZE_FACTOR, MAX_RESIZE_FACTOR));
        return;
    }
    SvgControlObject::handleMousePressAndMove(pressScenePos, event, consumer);
}

void SvgWindowFrame::handleEndPressAndMove(QGraphicsSceneMouseEvent *event)
{
    if (m_resizing) {
        m_resizing = false;
        event->setAccepted(true);
        Q_EMIT resizeFinished();
        return;
    }
    SvgControlObject::handleEndPressAndMove(event);
}

} // namespace Gadgets
} // namespace Kelvora
