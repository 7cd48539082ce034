#include "gadgets/InfoControl.h"

#include "gadgets/SvgButton.h"
#include "gadgets/Utilities/DrawnText.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QTextOption>
#include <QTransform>

#include <algorithm>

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
    connect(qGuiApp, &QGuiApplication::layoutDirectionChanged, this, &InfoControl::applyDirection);
    applyDirection();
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

qreal InfoControl::plateCentre() const
{
    const QRectF panel = boundsOnElement(PANEL_ID);
    return panel.isEmpty() ? defaultSize().width() / 2 : panel.center().x();
}

QRectF InfoControl::mirrored(const QRectF &rect) const
{
    return Utilities::DrawnText::placed(rect, plateCentre());
}

void InfoControl::applyDirection()
{
    // The buttons take presses where they are drawn: at the plate's other end right to left.
    m_dragElement->setBounds(mirrored(boundsOnElement(DRAG_ID)));
    m_configButton->setBounds(mirrored(boundsOnElement(CONFIG_BUTTON_ID)));
    update();
}

void InfoControl::updateCache()
{
    SvgControlObject::updateCache();
    applyDirection();
}

QRectF InfoControl::innerBounds() const
{
    const QRectF plate = boundsOnElement(DRAG_ID);
    const QRectF panel = boundsOnElement(PANEL_ID);
    if (plate.isEmpty() || panel.isEmpty())
        return QRectF();
    // Inside the outline, which is 2 units wide on the plate's edge.
    return QRectF(panel.left(), plate.top(), panel.width(), plate.height()).adjusted(1, 1, -1, -1);
}

QRectF InfoControl::textArea() const
{
    const QRectF plate = boundsOnElement(DRAG_ID);
    const QRectF button = boundsOnElement(CONFIG_BUTTON_ID);
    if (plate.isEmpty())
        return QRectF();
    const double right = button.isEmpty() ? plate.right() - 8 : button.left() - 4;
    return mirrored(QRectF(plate.left() + 38, plate.top() + 5, right - plate.left() - 38, plate.height() - 10));
}

qreal InfoControl::pixelsPerUnit() const
{
    const QSizeF drawing = defaultSize();
    const qreal itemScale = drawing.height() > 0 && height() > 0 ? height() / drawing.height() : 1.0;
    return std::max(0.01, renderScale() * itemScale);
}

QList<InfoControl::Line> InfoControl::lines(qreal s) const
{
    QList<Line> result;
    const QRectF area = textArea();
    if (area.width() <= 0 || area.height() <= 0 || (m_title.isEmpty() && m_detail.isEmpty()))
        return result;
    // Laid out in the pixels the plate is drawn with (s per unit): a small font's hinted
    // height is more than its size in units tells, and both lines have to fit whole.
    s = std::max(0.01, s);
    const qreal width = area.width() * s;
    const qreal height = area.height() * s;
    const bool both = !m_title.isEmpty() && !m_detail.isEmpty();
    struct Part
    {
        QString text;
        bool title;
        QFont font;
    };
    QList<Part> parts;
    if (!m_title.isEmpty())
        parts.append({ m_title, true, QFont() });
    if (!m_detail.isEmpty())
        parts.append({ m_detail, false, QFont() });
    const qreal minimum = std::max(1.0, 7 * s);
    for (Part &part : parts) {
        const qreal share = part.title ? (both ? 0.40 : 0.46) : 0.34;
        part.font.setBold(part.title);
        part.font.setPixelSize(std::max(1, qRound(std::max(6.0, area.height() * share) * s)));
        // A smaller font before an elided text.
        while (part.font.pixelSize() > minimum
               && QFontMetricsF(part.font).horizontalAdvance(part.text) > width)
            part.font.setPixelSize(part.font.pixelSize() - 1);
    }
    const auto lineHeight = [](const QFont &font) { return QFontMetricsF(font).height(); };
    const auto total = [&parts, &lineHeight]() {
        qreal sum = 0;
        for (const Part &part : parts)
            sum += lineHeight(part.font);
        return sum;
    };
    // Both lines in the plate's height: the larger font gives way first.
    while (total() > height) {
        Part *largest = nullptr;
        for (Part &part : parts)
            if (part.font.pixelSize() > 1 && (!largest || part.font.pixelSize() > largest->font.pixelSize()))
                largest = &part;
        if (!largest)
            break;
        largest->font.setPixelSize(largest->font.pixelSize() - 1);
    }
    // The free height shared out above, between and below the lines.
    const qreal gap = std::max(0.0, (height - total()) / (parts.size() + 1));
    qreal top = area.top() * s + gap;
    const bool rightToLeft = QGuiApplication::isRightToLeft();
    for (const Part &part : parts) {
        const QFontMetricsF metrics(part.font);
        Line line;
        line.font = part.font;
        line.title = part.title;
        line.text = metrics.elidedText(part.text, Qt::ElideMiddle, std::max(0.0, width));
        const qreal advance = std::min(width, metrics.horizontalAdvance(line.text));
        const qreal h = metrics.height();
        const qreal left = rightToLeft ? area.right() * s - advance : area.left() * s;
        line.rect = QRectF(left / s, top / s, advance / s, h / s);
        result.append(line);
        top += h + gap;
    }
    return result;
}

QList<QRectF> InfoControl::lineRects() const
{
    QList<QRectF> rects;
    for (const Line &line : lines(pixelsPerUnit()))
        rects.append(line.rect);
    return rects;
}

QString InfoControl::drawnTitle() const
{
    for (const Line &line : lines(pixelsPerUnit()))
        if (line.title)
            return line.text;
    return QString();
}

QString InfoControl::drawnDetail() const
{
    for (const Line &line : lines(pixelsPerUnit()))
        if (!line.title)
            return line.text;
    return QString();
}

void InfoControl::paint(QPainter *painter)
{
    painter->save();
    if (QGuiApplication::isRightToLeft()) {
        // The plate's mirror: the status dot at the right, the settings button at the left.
        const QSizeF drawing = defaultSize();
        const qreal x = drawing.width() > 0 ? 2 * plateCentre() * width() / drawing.width() : 0;
        painter->translate(x, 0);
        painter->scale(-1, 1);
    }
    SvgControlObject::paint(painter);
    painter->restore();
    // In the picture's own pixels, without any scale: the lines are laid out in these
    // pixels, with the hinted heights of their fonts at the size drawn.
    const QSizeF drawing = defaultSize();
    const QTransform world = painter->worldTransform();
    if (world.type() > QTransform::TxScale || drawing.width() <= 0 || drawing.height() <= 0)
        return;
    const qreal sx = world.m11() * width() / drawing.width();
    const qreal sy = world.m22() * height() / drawing.height();
    const QList<Line> drawn = lines(sy);
    if (drawn.isEmpty())
        return;
    painter->save();
    painter->setWorldTransform(QTransform::fromTranslate(world.dx(), world.dy()));
    painter->setRenderHint(QPainter::TextAntialiasing);
    const bool rightToLeft = QGuiApplication::isRightToLeft();
    QTextOption option(Qt::AlignAbsolute | Qt::AlignVCenter | (rightToLeft ? Qt::AlignRight : Qt::AlignLeft));
    option.setWrapMode(QTextOption::NoWrap);
    for (const Line &line : drawn) {
        // The title is the project's name or a phrase, the detail a phrase: a name runs in
        // its own direction, a phrase in the layout's.
        option.setTextDirection(line.title ? (line.text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight)
                                           : (rightToLeft ? Qt::RightToLeft : Qt::LeftToRight));
        painter->setFont(line.font);
        painter->setPen(line.title ? QColor(0xd8, 0xee, 0xfb) : QColor(0xa9, 0xcf, 0xe6));
        // Room to spare at the end and above and below: nothing is cut off where the layout
        // of the drawing measures a hair more than the metrics did.
        const QRectF pixels(line.rect.x() * sx, line.rect.y() * sy, line.rect.width() * sx, line.rect.height() * sy);
        const QRectF room = rightToLeft ? pixels.adjusted(-4, -2, 0, 2) : pixels.adjusted(0, -2, 4, 2);
        painter->drawText(room, line.text, option);
    }
    painter->restore();
}

QRectF InfoControl::paintedArea() const
{
    return elementsArea();
}

} // namespace Gadgets
} // namespace Kelvora
