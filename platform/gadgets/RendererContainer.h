#pragma once

#include <QRectF>
#include <QString>

class QPainter;
class QSvgRenderer;

namespace Kelvora {
namespace Gadgets {

/*
 * One theme drawing: the SVG renderer of a theme file and, when the drawing is one
 * element of that file, the element's id. The theme provider owns every container; the
 * renderer is shared by every container of the same file.
 */
class RendererContainer
{
public:
    RendererContainer(QSvgRenderer *renderer, const QString &elementId);

    QSvgRenderer *renderer() const { return m_renderer; }
    QString elementId() const { return m_elementId; }
    bool isValid() const;

    // The drawing's own bounds: the element's bounds, or the whole document.
    QRectF bounds() const;
    // Draws the drawing into the rectangle.
    void render(QPainter *painter, const QRectF &target) const;

private:
    QSvgRenderer *m_renderer;
    QString m_elementId;
};

} // namespace Gadgets
} // namespace Kelvora
