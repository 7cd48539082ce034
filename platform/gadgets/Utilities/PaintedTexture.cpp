#include "gadgets/Utilities/PaintedTexture_p.h"

#include <QPainter>
#include <QQuickPaintedItem>
#include <QQuickWindow>
#include <QSGSimpleTextureNode>
#include <QSGRendererInterface>
#include <QSGTexture>

#include <cmath>

namespace Kelvora {
namespace Gadgets {
namespace Utilities {

QSGNode *PaintedTexture::update(QQuickPaintedItem *item, QSGNode *oldNode,
                                const std::function<void(QPainter *)> &paint, const QRectF &area)
{
    QQuickWindow *window = item->window();
    const QSize itemSize(qRound(item->width()), qRound(item->height()));
    if (!window || itemSize.width() <= 0 || itemSize.height() <= 0) {
        delete oldNode;
        m_buffer = QImage();
        return nullptr;
    }
    const qreal ratio = window->effectiveDevicePixelRatio();
    const QSize chosen = item->textureSize();
    QSize whole = (chosen.width() > 0 && chosen.height() > 0 ? chosen : itemSize) * ratio;
    // Pixels of the whole item's picture per unit of the item.
    qreal sx = whole.width() / qreal(itemSize.width());
    qreal sy = whole.height() / qreal(itemSize.height());
    // A texture size chosen for the item's size on the screen (rounded up to whole pixels)
    // is painted at the screen's own scale: one pixel of the picture on one pixel of the
    // screen. At the rounded scale the picture would be shrunk by a hair, and the renderer
    // would drop a row or a column of it, the lowest row of a line of text among them.
    const QPointF origin = item->mapToScene(QPointF(0, 0));
    const QPointF unitX = item->mapToScene(QPointF(1, 0)) - origin;
    const QPointF unitY = item->mapToScene(QPointF(0, 1)) - origin;
    if (qFuzzyIsNull(unitX.y()) && qFuzzyIsNull(unitY.x()) && unitX.x() > 0 && unitY.y() > 0) {
        const qreal screenX = unitX.x() * ratio;
        const qreal screenY = unitY.y() * ratio;
        const QSize onScreen(int(std::ceil(item->width() * screenX - 1e-6)),
                             int(std::ceil(item->height() * screenY - 1e-6)));
        if (std::abs(onScreen.width() - whole.width()) <= 1 && std::abs(onScreen.height() - whole.height()) <= 1) {
            whole = onScreen;
            sx = screenX;
            sy = screenY;
        }
    }
    // The painted area, on the whole picture's pixel grid (so that nothing is resampled).
    QRect pixels(QPoint(0, 0), whole);
    if (!area.isNull()) {
        const QRectF a = area.intersected(QRectF(QPointF(0, 0), QSizeF(itemSize)));
        pixels = QRect(QPoint(int(std::floor(a.left() * sx)), int(std::floor(a.top() * sy))),
                       QPoint(int(std::ceil(a.right() * sx)) - 1, int(std::ceil(a.bottom() * sy)) - 1))
                         .intersected(QRect(QPoint(0, 0), whole));
    }
    const QSize size = pixels.size();
    if (size.isEmpty()) {
        delete oldNode;
        m_buffer = QImage();
        return nullptr;
    }

    auto *node = static_cast<QSGSimpleTextureNode *>(oldNode);
    if (!node) {
        node = new QSGSimpleTextureNode();
        node->setOwnsTexture(true);
    }
    const bool software = window->rendererInterface()
            && window->rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
    // The software renderer's texture shares the picture: replaced first by a texture of
    // one pixel (a node is never without one), it leaves the picture to be painted in
    // place instead of copied.
    if (software && node->texture() && !m_buffer.isNull()) {
        QImage pixel(1, 1, QImage::Format_ARGB32_Premultiplied);
        pixel.fill(0);
        if (QSGTexture *placeholder = window->createTextureFromImage(pixel, QQuickWindow::TextureHasAlphaChannel))
            node->setTexture(placeholder);
    }

    if (m_buffer.size() != size || m_buffer.format() != QImage::Format_ARGB32_Premultiplied)
        m_buffer = QImage(size, QImage::Format_ARGB32_Premultiplied);
    if (m_buffer.isNull()) {
        delete node;
        return nullptr;
    }
    m_buffer.fill(item->fillColor());
    {
        QPainter painter(&m_buffer);
        if (item->antialiasing())
            painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing
                                   | QPainter::SmoothPixmapTransform);
        painter.translate(-pixels.x(), -pixels.y());
        painter.scale(sx, sy);
        paint(&painter);
    }

    QSGTexture *texture = window->createTextureFromImage(m_buffer, QQuickWindow::TextureHasAlphaChannel);
    // A renderer that made a copy of its own (or uploads the picture) needs ours no more.
    if (!software || m_buffer.isDetached())
        m_buffer = QImage();
    if (!texture) {
        delete node;
        return nullptr;
    }
    texture->setFiltering(item->smooth() ? QSGTexture::Linear : QSGTexture::Nearest);
    node->setTexture(texture);
    node->setFiltering(item->smooth() ? QSGTexture::Linear : QSGTexture::Nearest);
    node->setRect(QRectF(pixels.x() / sx, pixels.y() / sy, size.width() / sx, size.height() / sy));
    node->setSourceRect(QRectF(QPointF(0, 0), QSizeF(size)));
    return node;
}

} // namespace Utilities
} // namespace Gadgets
} // namespace Kelvora
