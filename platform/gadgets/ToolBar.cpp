/*
 * Paints a logo over the far end of an ordinary tool bar: the constructor reserves height for it,
 * and each paint asks logoRect() for its current place, after the base class has drawn the bar.
 */
#include "gadgets/ToolBar.h"

#include <QPainter>

namespace Kelvora {
namespace Gadgets {

ToolBar::ToolBar(const QPixmap &logo, int margin, QWidget *parent)
    : QToolBar(parent), m_logo(logo), m_margin(qMax(0, margin))
{
    if (!m_logo.isNull())
        setMinimumHeight(qMin(m_logo.height(), 48) + 2 * 2);
}

QRect ToolBar::logoRect() const
{
    if (m_logo.isNull())
        return QRect();
    const int height = qMin(m_logo.height(), this->height() - 4);
    if (height <= 0)
        return QRect();
    // Keeps the logo's proportions: a 200 by 100 logo in a bar 52 high is drawn 48 high and 200 *
    // 48 / 100 = 96 wide.
    const int width = m_logo.width() * height / m_logo.height();
    const int top = (this->height() - height) / 2;
    const int left = layoutDirection() == Qt::RightToLeft ? m_margin
                                                          : this->width() - m_margin - width;
    return QRect(left, top, width, height);
}

void ToolBar::paintEvent(QPaintEvent *event)
{
    QToolBar::paintEvent(event);
    const QRect target = logoRect();
    if (target.isEmpty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(target, m_logo);
}

} // namespace Gadgets
} // namespace Kelvora
