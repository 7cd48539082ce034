/*
 * Limits a button's hit area to its shape, and maps scene points into the control before testing
 * them.
 */
#include "gadgets/SvgButton.h"

#include "gadgets/SvgControl.h"

namespace Kelvora {
namespace Gadgets {

SvgButton::SvgButton(const QString &id, SvgControl *control, Shape shape)
    : SvgElement(id, control)
    , m_shape(shape)
{
}

bool SvgButton::contains(const QPointF &point) const
{
    const QRectF b = bounds();
    if (!b.contains(point))
        return false;
    if (m_shape == ShapeRectangular || b.width() <= 0 || b.height() <= 0)
        return true;
    // Offsets in half-widths and half-heights: in a 40 by 20 box at the origin, (38, 10) gives 0.9
    // and 0, inside; (38, 18) gives 0.81 + 0.64 = 1.45, outside.
    const double dx = (point.x() - b.center().x()) / (b.width() / 2);
    const double dy = (point.y() - b.center().y()) / (b.height() / 2);
    return dx * dx + dy * dy <= 1.0;
}

bool SvgButton::hitTest(const QPointF &scenePoint) const
{
    if (!control() || !isVisible())
        return false;
    return contains(control()->mapFromScene(scenePoint));
}

} // namespace Gadgets
} // namespace Kelvora
