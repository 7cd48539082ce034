#pragma once

#include <QImage>
#include <QRectF>
#include <QString>

class QPainter;
class QSvgRenderer;

namespace Kelvora {
namespace Gadgets {
namespace Utilities {

/*
 * Rendered images of theme elements, per renderer, element id and device pixel size,
 * so that a repaint draws images instead of running the SVG renderer again. The cache
 * forgets everything when the theme provider's generation changes (a theme change) and
 * drops the least used images beyond its cost limit. GUI thread only.
 */
class SvgRenderCache
{
public:
    // Draws the element (the whole document for an empty id) into the target rectangle
    // of the painter, through the cache at the painter's device scale.
    static void draw(QPainter *painter, QSvgRenderer *renderer, const QString &elementId,
                     const QRectF &target);
    // The image of an element at a pixel size.
    static QImage image(QSvgRenderer *renderer, const QString &elementId, const QSize &size);
    static void clear();
    // Images made since the start (a measure for tests and benchmarks).
    static int renderCount();
};

} // namespace Utilities
} // namespace Gadgets
} // namespace Kelvora
