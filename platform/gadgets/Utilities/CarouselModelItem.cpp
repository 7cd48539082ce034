/*
 * Wraps a control for the carousel's model in a guarded pointer, so both getters give null once
 * the control has been deleted elsewhere.
 */
#include "gadgets/Utilities/CarouselModelItem.h"

#include "gadgets/SvgControlObject.h"

namespace Kelvora {
namespace Gadgets {
namespace Utilities {

CarouselModelItem::CarouselModelItem(SvgControlObject *control, QObject *parent)
    : QObject(parent)
    , m_control(control)
{
}

SvgControlObject *CarouselModelItem::control() const
{
    return m_control;
}

QObject *CarouselModelItem::controlObject() const
{
    return m_control.data();
}

} // namespace Utilities
} // namespace Gadgets
} // namespace Kelvora
