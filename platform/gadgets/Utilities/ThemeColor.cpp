/*
 * Finds a theme element's colour by drawing it, enlarged about its centre, into a tiny image and
 * reading the middle pixel. Results are kept per id in one static cache, which color() empties
 * when the theme provider's generation has changed.
 */
#include "gadgets/Utilities/ThemeColor_p.h"

#include "gadgets/RendererContainer.h"
#include "gadgets/ThemeProvider.h"

#include <QHash>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>

namespace Kelvora {
namespace Gadgets {
namespace Utilities {

namespace {
struct ColorCache {
    int generation = -1;
    QHash<QString, QColor> colors; // invalid colour: the theme has none
};
ColorCache &cache()
{
    static ColorCache c;
    return c;
}
} // namespace

QColor ThemeColor::color(const QString &id, const QColor &fallback)
{
    ColorCache &c = cache();
    if (c.generation != ThemeProvider::generation()) {
        c.colors.clear();
        c.generation = ThemeProvider::generation();
    }
    auto it = c.colors.constFind(id);
    // A failed search is stored too, as an invalid colour, so it is not drawn again; the fallback
    // stays out of the cache because each call may bring its own.
    if (it == c.colors.constEnd()) {
        QColor found;
        RendererContainer *r = ThemeProvider::getRendererFor(id);
        if (r->isValid() && !r->elementId().isEmpty() && !r->bounds().isEmpty()) {
            // A few pixels around the centre are enough, and stay clear of any border.
            const int edge = 9;
            QImage image(edge, edge, QImage::Format_ARGB32);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            const QRectF bounds = r->bounds();
            const QPointF centre = bounds.center();
            // At most two units of the element fill the image. Bounds of 20 by 10 at the origin
            // give the target (-40.5, -18, 90, 45), whose centre is the image's centre, 4.5.
            const qreal side = std::min(std::min(bounds.width(), bounds.height()), 2.0);
            r->renderer()->render(&painter, r->elementId(),
                                  QRectF(-edge * (centre.x() - bounds.left()) / side + edge / 2.0,
                                         -edge * (centre.y() - bounds.top()) / side + edge / 2.0,
                                         edge * bounds.width() / side, edge * bounds.height() / side));
            painter.end();
            const QColor pixel = image.pixelColor(edge / 2, edge / 2);
            // A fully transparent centre counts as no colour.
            if (pixel.alpha() > 0)
                found = pixel;
        }
        it = c.colors.insert(id, found);
    }
    return it->isValid() ? *it : fallback;
}

} // namespace Utilities
} // namespace Gadgets
} // namespace Kelvora
