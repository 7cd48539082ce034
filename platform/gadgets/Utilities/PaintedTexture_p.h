#pragma once

#include <QImage>
#include <QRectF>

#include <functional>

class QPainter;
class QQuickPaintedItem;
class QSGNode;

namespace Kelvora {
namespace Gadgets {
namespace Utilities {

/*
 * The picture of a painted item, held once. A painted item's own node keeps the picture
 * it paints into and, once painted, a second copy in its texture; for the wheel's layers,
 * each as large as the wheel, that doubles their memory. This node paints into one
 * picture and shows that picture itself, in a plain texture node (drawn as a painted
 * item's node is); with the software renderer the same picture is painted again on the
 * next update.
 *
 * The item calls update() from its updatePaintNode(); it paints with the item's texture
 * size (or its size), fill colour, antialiasing and smoothing, as a painted item does.
 * GUI or render thread, wherever updatePaintNode() runs.
 */
class PaintedTexture
{
public:
    // The picture covers the area (in the item's coordinates) that the item paints on, the
    // whole item when it is empty.
    QSGNode *update(QQuickPaintedItem *item, QSGNode *oldNode, const std::function<void(QPainter *)> &paint,
                    const QRectF &area = QRectF());
    // The picture kept for the next paint (empty when the renderer keeps its own).
    const QImage &buffer() const { return m_buffer; }

private:
    QImage m_buffer;
};

} // namespace Utilities
} // namespace Gadgets
} // namespace Kelvora
