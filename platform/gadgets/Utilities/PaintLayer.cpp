/*
 * Keeps a transparent layer matched to its parent's size and texture size, and sends its painting
 * through m_texture, which calls back into paint() and so into the function given at construction.
 */
#include "gadgets/Utilities/PaintLayer_p.h"

namespace Kelvora {
namespace Gadgets {
namespace Utilities {

PaintLayer::PaintLayer(QQuickPaintedItem *parent, std::function<void(QPainter *)> paint)
    : QQuickPaintedItem(parent)
    , m_owner(parent)
    , m_paint(std::move(paint))
{
    setAntialiasing(true);
    setFillColor(Qt::transparent);
    setAcceptedMouseButtons(Qt::NoButton);
    connect(parent, &QQuickItem::widthChanged, this, &PaintLayer::follow);
    connect(parent, &QQuickItem::heightChanged, this, &PaintLayer::follow);
    connect(parent, &QQuickPaintedItem::textureSizeChanged, this, &PaintLayer::follow);
    // The signals report later changes only, so the first size is taken here.
    follow();
}

void PaintLayer::follow()
{
    setPosition(QPointF(0, 0));
    setSize(m_owner->size());
    setTextureSize(m_owner->textureSize());
    update();
}

QSGNode *PaintLayer::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    // The old node may be deleted in there, so only the returned one counts; it is null without a
    // window or a size.
    return m_texture.update(this, oldNode, [this](QPainter *painter) { paint(painter); });
}

void PaintLayer::paint(QPainter *painter)
{
    if (m_paint)
        m_paint(painter);
}

} // namespace Utilities
} // namespace Gadgets
} // namespace Kelvora
