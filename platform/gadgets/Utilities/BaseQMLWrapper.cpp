/*
 * Keeps one root control at the wrapper's origin and remembers the last reported centre.
 */
#include "gadgets/Utilities/BaseQMLWrapper.h"

#include "gadgets/SvgControlObject.h"

namespace Kelvora {
namespace Gadgets {
namespace Utilities {

BaseQMLWrapper::BaseQMLWrapper(QQuickItem *parent)
    : QQuickItem(parent)
{
    // Scaling from the top left corner leaves the origin, where the control sits, in place.
    setTransformOrigin(QQuickItem::TopLeft);
}

BaseQMLWrapper::~BaseQMLWrapper() = default;

SvgControlObject *BaseQMLWrapper::control() const
{
    return m_control.data();
}

void BaseQMLWrapper::setControl(SvgControlObject *control)
{
    m_control = control;
    if (m_control) {
        // The QObject parent decides when it is deleted, the parent item where it is drawn.
        m_control->setParent(this);
        m_control->setParentItem(this);
        m_control->setPosition(QPointF(0, 0));
    }
}

void BaseQMLWrapper::onPositionChanged(QPointF center)
{
    m_lastCenter = center;
}

} // namespace Utilities
} // namespace Gadgets
} // namespace Kelvora
