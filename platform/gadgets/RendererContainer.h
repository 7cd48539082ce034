#pragma once

#include <QRectF>
#include <QString>

class QPainter;
class QSvgRenderer;

namespace Kelvora {
namespace Gadgets {

/*
 * One theme drawing: the SVG renderer of a theme file and, when the drawing is one
 * element of that file, the element's id. The theme provider owns the containers it
 * hands out, one per id, for the whole run: a container stays valid across theme changes
 * and finds its drawing in the theme selected when it is next used. A container made
 * directly on a renderer keeps that renderer.
 */
class RendererContainer
{
public:
    RendererContainer(QSvgRenderer *renderer, const QString &elementId);

    // The id the theme provider looked up; empty for a container made on a renderer.
    QString id() const { return m_id; }
    QSvgRenderer *renderer() const;
    QString elementId() const;
    bool isValid() const;

    // The drawing's own bounds: the element's bounds, or the whole document.
    QRectF bounds() const;
    // Draws the drawing into the rectangle.
    void render(QPainter *painter, const QRectF &target) const;

private:
    friend class ThemeProvider;
    RendererContainer(const QString &id);
    void resolve() const;

    QString m_id;
    mutable QSvgRenderer *m_renderer = nullptr;
    mutable QString m_elementId;
    mutable int m_generation = 0;
};

} // namespace Gadgets
} // namespace Kelvora
