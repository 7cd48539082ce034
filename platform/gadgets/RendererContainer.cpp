#include "gadgets/RendererContainer.h"

#include <QPainter>
#include <QSvgRenderer>

namespace Kelvora {
namespace Gadgets {

RendererContainer::RendererContainer(QSvgRenderer *renderer, const QString &elementId)
    : m_renderer(renderer)
    , m_elementId(elementId)
{
}

bool RendererContainer::isValid() const
{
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
    return m_renderer->transformForElement(m_elementId).mapRect(
            m_renderer->boundsOnElement(m_elementId));
}

void RendererContainer::render(QPainter *painter, const QRectF &target) const
{
    if (!isValid() || !painter)
        return;
    if (m_elementId.isEmpty())
        m_renderer->render(painter, target);
    else
        m_renderer->render(painter, m_elementId, target);
}

} // namespace Gadgets
} // namespace Kelvora
