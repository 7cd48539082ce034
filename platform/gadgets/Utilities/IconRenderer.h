#pragma once

#include <QList>
#include <QRectF>
#include <QString>

class QPainter;

namespace Kelvora {
namespace Gadgets {

class RendererContainer;

namespace Utilities {

/*
 * The drawing of an icon: a base drawing and overlay drawings (indicators such as the
 * favorite mark or an error sign) painted over it, in list order, into the same
 * rectangle. A value type; the drawings belong to the theme provider, which keeps them
 * valid across theme changes.
 */
class IconRenderer
{
public:
    IconRenderer() = default;
    explicit IconRenderer(RendererContainer *baseRenderer,
                          const QList<RendererContainer *> &indicators = {});

    RendererContainer *baseRenderer() const { return m_baseRenderer; }
    void setBaseRenderer(RendererContainer *renderer) { m_baseRenderer = renderer; }
    QList<RendererContainer *> indicators() const { return m_indicators; }
    void setIndicators(const QList<RendererContainer *> &indicators) { m_indicators = indicators; }
    bool hasIndicator(const RendererContainer *indicator) const;
    // Appends an indicator that is not there yet.
    void addIndicator(RendererContainer *indicator);
    void removeIndicator(const RendererContainer *indicator);

    // A base drawing is set and the theme has it.
    bool isValid() const;
    // Draws the base and the indicators into the rectangle, through the render cache
    // (images per element id and device size, made again after a theme change). With a
    // variant ("_off"), the base is drawn from "<element id><variant>" where the theme
    // has that element, else from the element itself.
    void render(QPainter *painter, const QRectF &target, const QString &variant = QString()) const;

    bool operator==(const IconRenderer &other) const;
    bool operator!=(const IconRenderer &other) const { return !(*this == other); }

private:
    RendererContainer *m_baseRenderer = nullptr;
    QList<RendererContainer *> m_indicators;
};

} // namespace Utilities
} // namespace Gadgets
} // namespace Kelvora
