#include "gadgets/SvgWindowFrame.h"

#include "gadgets/RendererContainer.h"
#include "gadgets/SvgButton.h"

namespace Kelvora {
namespace Gadgets {

const QString SvgWindowFrame::TITLE_BAR_ID = QStringLiteral("windowFrameTitle");
const QString SvgWindowFrame::CLOSE_BUTTON_ID = QStringLiteral("windowFrameClose");
const QString SvgWindowFrame::RESIZE_BUTTON_ID = QStringLiteral("windowFrameResize");
const QString SvgWindowFrame::TITLE_TEXT_ID = QStringLiteral("windowFrameText");

SvgWindowFrame::SvgWindowFrame(SvgControlObject *control, RendererContainer *renderer, QQuickItem *parent)
    : SvgControlObject(renderer, parent)
    , m_mainControl(control)
    , m_frameRenderer(renderer)
{
    m_titleBar = addButton(TITLE_BAR_ID, false);
    m_closeButton = addButton(CLOSE_BUTTON_ID);
    m_resizeButton = addButton(RESIZE_BUTTON_ID);
    layout();
}

SvgWindowFrame::~SvgWindowFrame() = default;

void SvgWindowFrame::setTitleElementId(const QString &id) { m_titleElementId = id; }
void SvgWindowFrame::setIsMoveEnabled(bool enabled) { m_moveEnabled = enabled; }
void SvgWindowFrame::setIsResizeEnabled(bool enabled) { m_resizeEnabled = enabled; }
void SvgWindowFrame::setResizeOrigin(int origin) { m_resizeOrigin = origin; }
void SvgWindowFrame::setIsResizeHandleVisible(bool visible) { m_resizeButton->setVisible(visible); update(); }
bool SvgWindowFrame::isResizeHandleVisible() const { return m_resizeButton->isVisible(); }
void SvgWindowFrame::setTitleBarAcceptsMouse(bool accepts) { m_titleBarAcceptsMouse = accepts; }
QRectF SvgWindowFrame::frameRect() const { return m_frameRect; }
void SvgWindowFrame::updateCache() { SvgControlObject::updateCache(); layout(); }
void SvgWindowFrame::setCustomScale(double scale) { SvgControlObject::setCustomScale(scale); }
void SvgWindowFrame::setWindowActive(bool active) { SvgControlObject::setWindowActive(active); }
void SvgWindowFrame::setElementsSuffix(const QString &suffix) { SvgControlObject::setElementsSuffix(suffix); }
void SvgWindowFrame::retranslateTexts() { SvgControlObject::retranslateTexts(); }
void SvgWindowFrame::paint(QPainter *painter) { SvgControlObject::paint(painter); }
void SvgWindowFrame::handleMousePress(QGraphicsSceneMouseEvent *event, EventConsumer &consumer) { SvgControlObject::handleMousePress(event, consumer); }
void SvgWindowFrame::handleMouseRelease(QGraphicsSceneMouseEvent *event, void *consumer) { SvgControlObject::handleMouseRelease(event, consumer); }
void SvgWindowFrame::handleMouseClick(QGraphicsSceneMouseEvent *event) { SvgControlObject::handleMouseClick(event); }
void SvgWindowFrame::handleMousePressAndMove(QPointF pressScenePos, QGraphicsSceneMouseEvent *event, void *consumer) { SvgControlObject::handleMousePressAndMove(pressScenePos, event, consumer); }
void SvgWindowFrame::handleEndPressAndMove(QGraphicsSceneMouseEvent *event) { SvgControlObject::handleEndPressAndMove(event); }
void SvgWindowFrame::setTitleText(const QString &text)
{
    if (m_titleText == text)
        return;
    m_titleText = text;
    update();
    Q_EMIT titleTextChanged(text);
}
void SvgWindowFrame::layout() {}

} // namespace Gadgets
} // namespace Kelvora
