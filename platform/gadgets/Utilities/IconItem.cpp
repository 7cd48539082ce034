/*
 * Paints an icon either as its own drawing or as a fitted number with an optional unit below. The
 * item keeps a copy of the icon and a texture sized for the current scale; changing either asks
 * for a repaint.
 */
#include "gadgets/Utilities/IconItem_p.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>

#include <algorithm>

#include <cmath>

namespace Kelvora {
namespace Gadgets {
namespace Utilities {

namespace {
const QColor ICON_TEXT_COLOR(0xd8, 0xee, 0xfb);
const QColor ICON_UNIT_COLOR(0x9b, 0xe0, 0xff);
} // namespace

void drawIconText(QPainter *painter, const Models::NavigationIcon &icon, const QRectF &rect)
{
    const QString unit = icon.textUnit();
    const QRectF place = rect;
    // The unit takes the lower 26 percent: a height of 50 leaves 37 for the number, whose font
    // starts at 21 pixels, and 13 for the unit, drawn at 11.
    const qreal unitHeight = unit.isEmpty() ? 0.0 : rect.height() * 0.26;
    const QRectF numberRect(place.left(), place.top(), place.width(), place.height() - unitHeight);
    QFont font = QGuiApplication::font();
    font.setBold(true);
    qreal size = numberRect.height() * 0.58;
    font.setPixelSize(std::max(6, int(size)));
    // Shrinks in steps of one pixel until the number fits or the size is no longer above 6; a
    // number still too wide is elided in the middle below.
    while (size > 6 && QFontMetricsF(font).horizontalAdvance(icon.text()) > numberRect.width()) {
        size -= 1.0;
        font.setPixelSize(int(size));
    }
    painter->save();
    painter->setFont(font);
    painter->setPen(ICON_TEXT_COLOR);
    // With a unit, the number sits on the bottom edge of its part and the unit hangs from that
    // same edge, which keeps them together.
    painter->drawText(numberRect, unit.isEmpty() ? Qt::AlignCenter : (Qt::AlignHCenter | Qt::AlignBottom),
                      QFontMetricsF(font).elidedText(icon.text(), Qt::ElideMiddle, numberRect.width()));
    if (!unit.isEmpty()) {
        QFont small = font;
        small.setBold(false);
        small.setPixelSize(std::max(6, int(unitHeight * 0.85)));
        painter->setFont(small);
        painter->setPen(ICON_UNIT_COLOR);
        painter->drawText(QRectF(place.left(), numberRect.bottom(), place.width(), unitHeight),
                          Qt::AlignHCenter | Qt::AlignTop, unit);
    }
    painter->restore();
}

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
    // Zero, negative and NaN scales fall back to 1.
    m_scale = scale > 0 ? scale : 1.0;
    // Uses the width and height of this moment, so call it after sizing the item. Painting still
    // happens in item coordinates.
    setTextureSize(QSize(int(std::ceil(width() * m_scale)), int(std::ceil(height() * m_scale))));
    update();
}

void IconItem::paint(QPainter *painter)
{
    painter->setRenderHint(QPainter::Antialiasing);
    if (m_icon.drawsText())
        drawIconText(painter, m_icon, QRectF(0, 0, width(), height()));
    else
        m_icon.render(painter, QRectF(0, 0, width(), height()));
}

} // namespace Utilities
} // namespace Gadgets
} // namespace Kelvora
