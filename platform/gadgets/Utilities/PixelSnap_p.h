#pragma once

#include <QPainter>
#include <QRectF>
#include <QTransform>

#include <cmath>

namespace Kelvora {
namespace Gadgets {
namespace Utilities {

// A rectangle whose edges lie on whole device pixels of the painter (for an unrotated
// painter), so that a filled shape has no blurred edge at any scale. Nothing changes
// for a painter that rotates or shears.
inline QRectF snapToDevicePixels(const QPainter *painter, const QRectF &rect)
{
    const QTransform t = painter->deviceTransform();
    if (t.type() > QTransform::TxScale || rect.isEmpty())
        return rect;
    const QRectF device = t.mapRect(rect);
    QRectF snapped(QPointF(std::round(device.left()), std::round(device.top())),
                   QPointF(std::round(device.right()), std::round(device.bottom())));
    // Keep at least one pixel of what is not empty.
    if (snapped.width() < 1.0)
        snapped.setWidth(1.0);
    if (snapped.height() < 1.0 && device.height() > 0.0)
        snapped.setHeight(1.0);
    return t.inverted().mapRect(snapped);
}

// The y (or x) of a one-device-pixel line put on the middle of a device pixel.
inline qreal snapLineY(const QPainter *painter, qreal y)
{
    const QTransform t = painter->deviceTransform();
    if (t.type() > QTransform::TxScale || t.m22() == 0.0)
        return y;
    const qreal device = std::floor(y * t.m22() + t.dy()) + 0.5;
    return (device - t.dy()) / t.m22();
}

inline qreal snapLineX(const QPainter *painter, qreal x)
{
    const QTransform t = painter->deviceTransform();
    if (t.type() > QTransform::TxScale || t.m11() == 0.0)
        return x;
    const qreal device = std::floor(x * t.m11() + t.dx()) + 0.5;
    return (device - t.dx()) / t.m11();
}

// A cosmetic pen of one device pixel.
inline QPen hairlinePen(const QColor &color)
{
    QPen pen(color);
    pen.setWidthF(1.0);
    pen.setCosmetic(true);
    return pen;
}

} // namespace Utilities
} // namespace Gadgets
} // namespace Kelvora
