#include "gadgets/NavigationControl.h"

#include "gadgets/NavigationLabels.h"
#include "gadgets/SvgButton.h"

namespace Kelvora {
namespace Gadgets {

const QString NavigationControl::BACKGROUND_ID = QStringLiteral("navigationBackground");
const QString NavigationControl::CLOSE_ID = QStringLiteral("navigationClose");
const QString NavigationControl::CENTER_BUTTON_ID = QStringLiteral("navigationCenter");
const QString NavigationControl::RESIZE_ID = QStringLiteral("navigationResize");

NavigationControl::NavigationControl(QQuickItem *parent)
    : SvgControlObject(QStringLiteral("navigation"), parent)
    , m_labels(new NavigationLabels(this))
{
    addElement(BACKGROUND_ID);
    addElement(QStringLiteral("navigationSegments"));
    m_centerButton = addButton(CENTER_BUTTON_ID);
    m_closeButton = addButton(CLOSE_ID);
    m_resizeButton = addButton(RESIZE_ID);
    addChildControl(m_labels);
    updateHotSpot();
}

void NavigationControl::setIsInFullScreenMode(bool on)
{
    m_isInFullScreenMode = on;
    m_closeButton->setVisible(!on);
    m_resizeButton->setVisible(!on);
}

void NavigationControl::updateCache()
{
    SvgControlObject::updateCache();
    updateHotSpot();
}

void NavigationControl::updateHotSpot()
{
    m_center = boundsOnElement(BACKGROUND_ID).center();
    m_hotSpot = m_center + position();
}

} // namespace Gadgets
} // namespace Kelvora
