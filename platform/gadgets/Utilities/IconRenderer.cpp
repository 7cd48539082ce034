/*
 * Paints a base drawing and its overlays through the shared cache, holding pointers it does not
 * own. Validity is asked at each painting, so a missing base is skipped while the indicators are
 * still drawn.
 */
#include "gadgets/Utilities/IconRenderer.h"

#include "gadgets/RendererContainer.h"
#include "gadgets/Utilities/SvgRenderCache_p.h"

#include <QSvgRenderer>

namespace Kelvora {
namespace Gadgets {
namespace Utilities {

IconRenderer::IconRenderer(RendererContainer *baseRenderer,
                           const QList<RendererContainer *> &indicators)
    : m_baseRenderer(baseRenderer)
    , m_indicators(indicators)
{
}

bool IconRenderer::hasIndicator(const RendererContainer *indicator) const
{
    // The list holds non-const pointers; the cast serves the search alone and the drawing is not
    // changed.
    return indicator && m_indicators.contains(const_cast<RendererContainer *>(indicator));
}

void IconRenderer::addIndicator(RendererContainer *indicator)
{
    if (indicator && !hasIndicator(indicator))
        m_indicators.append(indicator);
}

void IconRenderer::removeIndicator(const RendererContainer *indicator)
{
    m_indicators.removeAll(const_cast<RendererContainer *>(indicator));
}

bool IconRenderer::isValid() const
{
    return m_baseRenderer && m_baseRenderer->isValid();
}

void IconRenderer::render(QPainter *painter, const QRectF &target, const QString &variant) const
{
    if (m_baseRenderer && m_baseRenderer->isValid()) {
        QSvgRenderer *renderer = m_baseRenderer->renderer();
        QString id = m_baseRenderer->elementId();
        // An id "lamp" with variant "_off" becomes "lamp_off" only if the drawing has that
        // element; otherwise "lamp" is drawn.
        if (!variant.isEmpty() && !id.isEmpty() && renderer->elementExists(id + variant))
            id += variant;
        SvgRenderCache::draw(painter, renderer, id, target);
    }
    for (const RendererContainer *indicator : m_indicators)
        if (indicator && indicator->isValid())
            SvgRenderCache::draw(painter, indicator->renderer(), indicator->elementId(), target);
}

bool IconRenderer::operator==(const IconRenderer &other) const
{
    // Compares pointers and list order: the same indicators in another order make a different
    // icon, as they would overlap differently.
    return m_baseRenderer == other.m_baseRenderer && m_indicators == other.m_indicators;
}

} // namespace Utilities
} // namespace Gadgets
} // namespace Kelvora
