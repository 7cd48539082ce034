#pragma once

#include "gadgets/Utilities/PaintedTexture_p.h"

#include <QQuickPaintedItem>

#include <functional>

namespace Kelvora {
namespace Gadgets {
namespace Utilities {

/*
 * A painted item over its parent, drawn by the parent's function: what changes often
 * (the wheel's icons) is repainted without what does not (the disc under them). It
 * follows the parent's size and texture size, and takes no input.
 */
class PaintLayer : public QQuickPaintedItem
{
public:
    PaintLayer(QQuickPaintedItem *parent, std::function<void(QPainter *)> paint);

    void paint(QPainter *painter) override;

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;

private:
    void follow();

    QQuickPaintedItem *m_owner;
    std::function<void(QPainter *)> m_paint;
    PaintedTexture m_texture;
};

} // namespace Utilities
} // namespace Gadgets
} // namespace Kelvora
