#include "gadgets/InfoControl.h"

#include "gadgets/SvgButton.h"

#include <QFontMetricsF>
#include <QPainter>

namespace Kelvora {
namespace Gadgets {

const QString InfoControl::PANEL_ID = QStringLiteral("infoPanel");
const QString InfoControl::DRAG_ID = QStringLiteral("infoDrag");
const QString InfoControl::CONFIG_BUTTON_ID = QStringLiteral("infoConfig");

InfoControl::InfoControl(QQuickItem *parent)
    : SvgControlObject(QStringLiteral("navigation"), parent)
{
    addElement(PANEL_ID);
    m_dragElement = addButton(DRAG_ID, false);
    m_configButton = addButton(CONFIG_BUTTON_ID);
    connect(this, &SvgControl::elementClick, this, [this](SvgElement *const element) {
        if (element == m_configButton)
            Q_EMIT configButtonClicked();
    });
}

SvgElement *InfoControl::dragElement() const
{
    return m_dragElement;
}

void InfoControl::setTexts(const QString &title, const QString &detail)
{
    if (title == m_title && detail == m_detail)
        return;
    m_title = title;
    m_detail = detail;
    update();
}

QRectF InfoControl::textArea() const
{
    const QRectF plate = boundsOnElement(DRAG_ID);
    const QRectF button = boundsOnElement(CONFIG_BUTTON_ID);
    if (plate.isEmpty())
        return QRectF();
    const double right = button.isEmpty() ? plate.right() - 8 : button.left() - 4;
    return QRectF(plate.left() + 38, plate.top() + 5, right - plate.left() - 38, plate.height() - 10);
}

QFont InfoControl::lineFont(bool title) const
{
    const QRectF area = textArea();
    QFont font;
    if (title) {
        font.setPixelSize(qMax(6, int(area.height() * (m_detail.isEmpty() ? 0.46 : 0.40))));
        font.setBold(true);
    } else {
        font.setPixelSize(qMax(6, int(area.height() * 0.34)));
    }
    return font;
}

QPair<QFont, QString> InfoControl::fitted(const QString &text, bool title) const
{
    const QRectF area = textArea();
    QFont font = lineFont(title);
    // A smaller font before an elided text.
    while (font.pixelSize() > 7 && QFontMetricsF(font).horizontalAdvance(text) > area.width())
        font.setPixelSize(font.pixelSize() - 1);
    return { font, QFontMetricsF(font).elidedText(text, Qt::ElideMiddle, qMax(0.0, area.width())) };
}

QString InfoControl::drawnTitle() const
{
    return m_title.isEmpty() ? QString() : fitted(m_title, true).second;
}

QString InfoControl::drawnDetail() const
{
    return m_detail.isEmpty() ? QString() : fitted(m_detail, false).second;
}

void InfoControl::paint(QPainter *painter)
{
    painter->save();
    SvgControlObject::paint(painter);
    painter->restore();
    if (m_title.isEmpty() && m_detail.isEmpty())
        return;
    const QSizeF drawing = defaultSize();
    if (drawing.width() > 0 && drawing.height() > 0
        && (drawing.width() != width() || drawing.height() != height()))
        painter->scale(width() / drawing.width(), height() / drawing.height());
    const QRectF area = textArea();
    if (area.width() <= 0 || area.height() <= 0)
        return;
    painter->setRenderHint(QPainter::TextAntialiasing);
    const auto drawLine = [this, painter](const QString &text, bool title, const QRectF &rect, const QColor &colour) {
        const QPair<QFont, QString> line = fitted(text, title);
        painter->setFont(line.first);
        painter->setPen(colour);
        painter->drawText(rect, Qt::AlignLeft | Qt::AlignVCenter, line.second);
    };
    if (m_detail.isEmpty()) {
        drawLine(m_title, true, area, QColor(0xd8, 0xee, 0xfb));
    } else {
        const QRectF top(area.left(), area.top(), area.width(), area.height() * 0.55);
        const QRectF bottom(area.left(), top.bottom(), area.width(), area.height() - top.height());
        drawLine(m_title, true, top, QColor(0xd8, 0xee, 0xfb));
        drawLine(m_detail, false, bottom, QColor(0xa9, 0xcf, 0xe6));
    }
}

QRectF InfoControl::paintedArea() const
{
    return elementsArea();
}

} // namespace Gadgets
} // namespace Kelvora
