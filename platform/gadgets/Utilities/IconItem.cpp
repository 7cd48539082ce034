#include "gadgets/Utilities/IconItem_p.h"

#include <QPainter>

#include <cmath>

namespace Kelvora {
namespace Gadgets {
namespace Utilities {

IconItem::IconItem(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    setFillColor(Qt::transparent);
    setAcceptedMouseButtons(Qt::NoButton);
    setOpacity(0.85);
}

void IconItem::setIcon(const Models::NavigationIcon &icon)
{
    m_icon = icon;
    update();
}

void IconItem::setRenderScale(double scale)
{
    m_scale = scale > 0 ? scale : 1.0;
    setTextureSize(QSize(int(std::ceil(width() * m_scale)), int(std::ceil(height() * m_scale))));
    update();
}

void IconItem::paint(QPainter *painter)
{
    painter->setRenderHint(QPainter::Antialiasing);
    m_icon.renderer().render(painter, QRectF(0, 0, width(), height()));
}

} // namespace Utilities
} // namespace Gadgets
} // namespace Kelvora
