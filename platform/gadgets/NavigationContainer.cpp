#include "gadgets/NavigationContainer.h"

#include "gadgets/InfoControl.h"
#include "gadgets/NavigationControl.h"
#include "gadgets/SvgButton.h"

namespace Kelvora {
namespace Gadgets {

const QString NavigationContainer::FULLSCREEN_CLOSE_ID = QStringLiteral("fullScreenClose");

NavigationContainer::NavigationContainer(QQuickItem *parent)
    : SvgControlObject(QStringLiteral("navigation"), parent)
    , m_navigationControl(new NavigationControl(this))
    , m_infoControl(new InfoControl(this))
{
    m_fullScreenClose = addButton(FULLSCREEN_CLOSE_ID);
    m_fullScreenClose->setVisible(false);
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

bool NavigationContainer::isInFullScreenMode() const
{
    return m_navigationControl->isInFullScreenMode();
}

void NavigationContainer::setIsInFullScreenMode(bool on)
{
    m_navigationControl->setIsInFullScreenMode(on);
    m_fullScreenClose->setVisible(on);
}

void NavigationContainer::updateCache()
{
    SvgControlObject::updateCache();
    m_rect = QRectF(QPointF(0, 0), defaultSize());
}

} // namespace Gadgets
} // namespace Kelvora
