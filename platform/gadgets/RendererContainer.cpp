/*
 * Draws an SVG element or a whole drawing, given directly or by a theme id that each query
 * resolves first, so a theme change shows at the next call.
 */
#include "gadgets/RendererContainer.h"

#include "gadgets/ThemeProvider.h"

#include <QPainter>
#include <QSvgRenderer>

namespace Kelvora {
namespace Gadgets {

RendererContainer::RendererContainer(QSvgRenderer *renderer, const QString &elementId)
    : m_renderer(renderer)
    , m_elementId(elementId)
{
}

RendererContainer::RendererContainer(const QString &id)
    : m_id(id)
{
}

void RendererContainer::resolve() const
{
    // Without an id, the renderer and element given at construction stay as they are.
    if (m_id.isEmpty() || m_generation == ThemeProvider::generation())
        return;
    ThemeProvider::lookUp(m_id, &m_renderer, &m_elementId);
    // Stored whatever the lookup found, so a missing id is not searched again until the generation
    // changes.
    m_generation = ThemeProvider::generation();
}

QSvgRenderer *RendererContainer::renderer() const
{
    resolve();
    return m_renderer;
}

QString RendererContainer::elementId() const
{
    resolve();
    return m_elementId;
}

bool RendererContainer::isValid() const
{
    resolve();
    if (!m_renderer || !m_renderer->isValid())
        return false;
    return m_elementId.isEmpty() || m_renderer->elementExists(m_elementId);
}

QRectF RendererContainer::bounds() const
{
    if (!isValid())
        return QRectF();
    if (m_elementId.isEmpty())
        return QRectF(QPointF(0, 0), m_renderer->defaultSize());
    // The element's bounds leave out its parents' transforms: x = 5 in a group shifted by 10 maps
    // to 15.
    return m_renderer->transformForElement(m_elementId).mapRect(
            m_renderer->boundsOnElement(m_elementId));
}

void RendererContainer::render(QPainter *painter, const QRectF &target) const
{
    // isValid() has already resolved the id, so the members can be read directly below.
    if (!isValid() || !painter)
        return;
    if (m_elementId.isEmpty())
        m_renderer->render(painter, target);
    else
        m_renderer->render(painter, m_elementId, target);
}

} // namespace Gadgets
} // namespace Kelvora
