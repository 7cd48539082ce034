#pragma once

#include "gadgets/Models/NavigationIcon.h"

#include <QQuickPaintedItem>

namespace Kelvora {
namespace Gadgets {
namespace Utilities {

// A value in an icon's place (an icon without drawing whose text is set): the number as
// large as the place allows, the icon's text unit under it.
void drawIconText(QPainter *painter, const Models::NavigationIcon &icon, const QRectF &rect);

/*
 * A painted item that shows one icon: the icon the wheel's user drags, which may leave
 * the wheel's own area. Moving it repaints nothing.
 */
class IconItem : public QQuickPaintedItem
{
public:
    explicit IconItem(QQuickItem *parent = nullptr);

    void setIcon(const Models::NavigationIcon &icon);
    void setRenderScale(double scale);
    void paint(QPainter *painter) override;

private:
    Models::NavigationIcon m_icon;
    double m_scale = 1.0;
};

} // namespace Utilities
} // namespace Gadgets
} // namespace Kelvora
