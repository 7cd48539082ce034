#include "gadgets/Utilities/SvgRenderCache_p.h"

#include "gadgets/ThemeProvider.h"

#include <QCache>
#include <QPainter>
#include <QSvgRenderer>

#include <cmath>

namespace Kelvora {
namespace Gadgets {
namespace Utilities {

namespace {
// About 8 MB of images: the icons, buttons and glyphs that repaints draw again and again.
const int MAX_COST_KB = 8 * 1024;
// Beyond this edge an element is drawn directly.
const int MAX_EDGE = 2048;
// An element whose picture would take more than this is drawn directly too: a large
// element (the wheel's disc) is drawn into its layer's picture, which keeps it; a copy
// in the cache would only double it.
const int MAX_IMAGE_KB = 1024;

struct CacheState
{
    QCache<QString, QImage> images { MAX_COST_KB };
    int generation = -1;
    int renders = 0;
};

CacheState &cache()
{
    static CacheState s;
    const int generation = ThemeProvider::generation();
    if (s.generation != generation) {
        s.images.clear();
        s.generation = generation;
    }
    return s;
}

QString keyFor(QSvgRenderer *renderer, const QString &elementId, const QSize &size)
{
    return QString::number(quintptr(renderer), 16) + QLatin1Char('|') + elementId
            + QLatin1Char('|') + QString::number(size.width()) + QLatin1Char('x')
            + QString::number(size.height());
}
} // namespace

QImage SvgRenderCache::image(QSvgRenderer *renderer, const QString &elementId, const QSize &size)
{
    if (!renderer || !renderer->isValid() || size.isEmpty())
        return QImage();
    CacheState &s = cache();
    const QString key = keyFor(renderer, elementId, size);
    if (QImage *found = s.images.object(key))
        return *found;
    auto *image = new QImage(size, QImage::Format_ARGB32_Premultiplied);
    image->fill(Qt::transparent);
    {
        QPainter p(image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        if (elementId.isEmpty())
            renderer->render(&p, QRectF(QPointF(0, 0), size));
        else
            renderer->render(&p, elementId, QRectF(QPointF(0, 0), size));
    }
    ++s.renders;
    const QImage result = *image;
    s.images.insert(key, image, qMax(1, int(image->sizeInBytes() / 1024)));
    return result;
}

void SvgRenderCache::draw(QPainter *painter, QSvgRenderer *renderer, const QString &elementId,
                          const QRectF &target)
{
    if (!painter || !renderer || target.isEmpty())
        return;
    const QTransform t = painter->deviceTransform();
    const bool plain = t.type() <= QTransform::TxScale;
    const QRectF device = t.mapRect(target);
    const QSize size(int(std::ceil(device.width() - 0.01)), int(std::ceil(device.height() - 0.01)));
    if (!plain || size.isEmpty() || size.width() > MAX_EDGE || size.height() > MAX_EDGE
        || qint64(size.width()) * size.height() * 4 / 1024 > MAX_IMAGE_KB) {
        if (elementId.isEmpty())
            renderer->render(painter, target);
        else
            renderer->render(painter, elementId, target);
        return;
    }
    const QImage img = image(renderer, elementId, size);
    if (img.isNull())
        return;
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(target, img);
    painter->restore();
}

void SvgRenderCache::clear()
{
    cache().images.clear();
}

int SvgRenderCache::renderCount()
{
    return cache().renders;
}

} // namespace Utilities
} // namespace Gadgets
} // namespace Kelvora
