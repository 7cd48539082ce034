/*
 * Keeps the state of one drawn part and repaints its control, if there is one, only when
 * visibility or pressed state really changes; the default hit test checks the bounds alone, not
 * visibility or enabled state.
 */
#include "gadgets/SvgElement.h"

#include "gadgets/SvgControl.h"

namespace Kelvora {
namespace Gadgets {

SvgElement::SvgElement(const QString &id, SvgControl *control)
    : m_id(id)
    , m_control(control)
{
}

SvgElement::~SvgElement() = default;

void SvgElement::setVisible(bool visible)
{
    if (m_visible == visible)
        return;
    m_visible = visible;
    if (m_control)
        m_control->update();
}

void SvgElement::setPressed(bool pressed)
{
    if (m_pressed == pressed)
        return;
    m_pressed = pressed;
    if (m_control)
        m_control->update();
}

bool SvgElement::contains(const QPointF &point) const
{
    return m_bounds.contains(point);
}

} // namespace Gadgets
} // namespace Kelvora
