#pragma once

#include "gadgets/SvgElement.h"

#include <QPointF>

namespace Kelvora {
namespace Gadgets {

/*
 * An element that takes presses. Round buttons (the default) answer their hit test
 * inside the ellipse of their bounds, rectangular ones inside the rectangle.
 */
class SvgButton : public SvgElement
{
public:
    enum Shape { ShapeRound, ShapeRectangular };

    SvgButton(const QString &id, SvgControl *control, Shape shape = ShapeRound);

    Shape shape() const { return m_shape; }
    bool isInteractive() const override { return true; }
    bool contains(const QPointF &point) const override;
    // Whether the scene point lies on the button.
    virtual bool hitTest(const QPointF &scenePoint) const;

private:
    Shape m_shape;
};

} // namespace Gadgets
} // namespace Kelvora
