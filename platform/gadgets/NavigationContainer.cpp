#include "gadgets/NavigationContainer.h"

#include "gadgets/InfoControl.h"
#include "gadgets/NavigationControl.h"
#include "gadgets/SvgButton.h"

namespace Kelvora {
namespace Gadgets {

const QString NavigationContainer::FULLSCREEN_CLOSE_ID = QStringLiteral("fullScreenClose");
const QString NavigationContainer::FULLSCREEN_REFRESH_ID = QStringLiteral("fullScreenRefresh");

NavigationContainer::NavigationContainer(QQuickItem *parent)
    : SvgControlObject(QStringLiteral("navigation"), parent)
    , m_navigationControl(new NavigationControl(this))
    , m_infoControl(new InfoControl(this))
{
    m_fullScreenClose = addButton(FULLSCREEN_CLOSE_ID);
    m_fullScreenClose->setVisible(false);
    m_fullScreenRefresh = addButton(FULLSCREEN_REFRESH_ID);
    m_fullScreenRefresh->setVisible(false);
    // Its own drawing is only the two full-screen buttons: out of full screen it has
    // nothing to paint, and no picture of its size is made for it.
    setFlag(ItemHasContents, false);
    addChildControl(m_navigationControl);
    addChildControl(m_infoControl);
    m_rect = QRectF(QPointF(0, 0), defaultSize());
    // Presses and releases of the parts are the container's too; their clicks and drags
    // are connected by whoever cares for each part.
    for (SvgControl *part : { static_cast<SvgControl *>(m_navigationControl),
                              static_cast<SvgControl *>(m_infoControl) }) {
        connect(part, &SvgControl::elementPress, this, &SvgControl::elementPress);
        connect(part, &SvgControl::elementRelease, this, &SvgControl::elementRelease);
    }
}

SvgElement *NavigationContainer::fullScreenRefreshButton() const
{
    return m_fullScreenRefresh;
}

bool NavigationContainer::isInFullScreenMode() const
{
    return m_navigationControl->isInFullScreenMode();
}

void NavigationContainer::setIsInFullScreenMode(bool on)
{
    m_navigationControl->setIsInFullScreenMode(on);
    m_fullScreenClose->setVisible(on);
    // The wheel keeps its own refresh button in full screen: a second one would only
    // repeat it.
    m_fullScreenRefresh->setVisible(false);
    setFlag(ItemHasContents, on);
    update();
}

void NavigationContainer::setHandlesKeyboardInput(bool handles)
{
    m_handlesKeyboardInput = handles;
}

void NavigationContainer::updateCache()
{
    SvgControlObject::updateCache();
    m_rect = QRectF(QPointF(0, 0), defaultSize());
}

void NavigationContainer::handleMousePress(QGraphicsSceneMouseEvent *event, EventConsumer &consumer)
{
    Q_EMIT mousePress();
    SvgControlObject::handleMousePress(event, consumer);
}

void NavigationContainer::handleMouseRelease(QGraphicsSceneMouseEvent *event, void *consumer)
{
    SvgControlObject::handleMouseRelease(event, consumer);
    Q_EMIT mouseRelease();
}

void NavigationContainer::handleMousePressMoveAndHover(QGraphicsSceneMouseEvent *event)
{
    Q_EMIT hoverMove();
    SvgControlObject::handleMousePressMoveAndHover(event);
}

void NavigationContainer::handleKeyPress(QKeyEvent *event)
{
    SvgControlObject::handleKeyPress(event);
    // Keys a part took (a label being edited, the wheel's own page keys) stay there.
    if (m_handlesKeyboardInput && !event->isAccepted())
        Q_EMIT keyPressed(event);
}

void NavigationContainer::handleKeyRelease(QKeyEvent *event)
{
    SvgControlObject::handleKeyRelease(event);
    if (m_handlesKeyboardInput && !event->isAccepted())
        Q_EMIT keyReleased(event);
}

void NavigationContainer::handleMouseWheel(QGraphicsSceneWheelEvent *event)
{
    Q_EMIT wheel();
    SvgControlObject::handleMouseWheel(event);
}

} // namespace Gadgets
} // namespace Kelvora
