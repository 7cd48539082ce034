/*
 * Settles sides and direction while a text is built, so that painting needs no further look at the
 * layout. The two builders turn a logical alignment into a visual one and differ only in the
 * direction they set. Neither moves the rectangle: a caller mirrors it first with placed.
 */
#include "gadgets/Utilities/DrawnText.h"

#include <QGuiApplication>
#include <QPainter>
#include <QTextOption>

namespace Kelvora {
namespace Gadgets {
namespace Utilities {

void DrawnText::draw(QPainter *painter) const
{
    if (text.isEmpty() || rect.isEmpty())
        return;
    painter->setFont(font);
    painter->setPen(color);
    // Multiplied in and put back afterwards, so that texts drawn in a row don't fade one another.
    // The font and pen stay changed.
    const qreal before = painter->opacity();
    painter->setOpacity(before * opacity);
    // The alignment is already visual; without AlignAbsolute, Qt would swap left and right again
    // for a right-to-left text.
    QTextOption option(alignment | Qt::AlignAbsolute);
    option.setTextDirection(direction);
    option.setWrapMode(QTextOption::NoWrap);
    if (noClip) {
        // drawText with an option always clips to nothing but the rectangle's width: a
        // wider rectangle around the same anchor lets the glyphs' edges through.
        const qreal spare = 4;
        QRectF room = rect.adjusted(0, -spare, 0, spare);
        // The edge or middle that the text is aligned to stays put; only the free sides grow.
        if (alignment & Qt::AlignRight)
            room.setLeft(room.left() - spare);
        else if (alignment & Qt::AlignHCenter)
            room.adjust(-spare, 0, spare, 0);
        else
            room.setRight(room.right() + spare);
        painter->drawText(room, text, option);
    } else {
        painter->drawText(rect, text, option);
    }
    painter->setOpacity(before);
}

void DrawnText::drawAll(QPainter *painter, const QList<DrawnText> &texts)
{
    for (const DrawnText &t : texts)
        t.draw(painter);
}

DrawnText DrawnText::phrase(const QString &text, const QRectF &rect, Qt::Alignment logical)
{
    DrawnText t;
    t.text = text;
    t.rect = rect;
    t.alignment = visual(logical);
    t.direction = QGuiApplication::layoutDirection();
    return t;
}

DrawnText DrawnText::value(const QString &text, const QRectF &rect, Qt::Alignment logical)
{
    DrawnText t;
    t.text = text;
    t.rect = rect;
    t.alignment = visual(logical);
    t.direction = ownDirection(text);
    return t;
}

bool DrawnText::rightToLeft()
{
    return QGuiApplication::isRightToLeft();
}

QRectF DrawnText::mirrored(const QRectF &rect, qreal centre)
{
    // An unset place stays unset instead of moving to x = 2 * centre.
    if (rect.isNull())
        return rect;
    // With centre 100, a rectangle from 10 to 40 lands at 160 to 190.
    return QRectF(2 * centre - rect.right(), rect.top(), rect.width(), rect.height());
}

QRectF DrawnText::placed(const QRectF &rect, qreal centre)
{
    return rightToLeft() ? mirrored(rect, centre) : rect;
}

Qt::Alignment DrawnText::visual(Qt::Alignment logical)
{
    const Qt::Alignment vertical = logical & Qt::AlignVertical_Mask;
    Qt::Alignment horizontal = logical & (Qt::AlignLeft | Qt::AlignRight | Qt::AlignHCenter | Qt::AlignJustify);
    if (!horizontal)
        horizontal = Qt::AlignLeft;
    // AlignAbsolute in the argument keeps the sides as given; the flag itself is not passed on in
    // the result.
    if (rightToLeft() && !(logical & Qt::AlignAbsolute)) {
        if (horizontal == Qt::AlignLeft)
            horizontal = Qt::AlignRight;
        else if (horizontal == Qt::AlignRight)
            horizontal = Qt::AlignLeft;
    }
    return horizontal | vertical;
}

Qt::LayoutDirection DrawnText::ownDirection(const QString &text)
{
    return text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
}

} // namespace Utilities
} // namespace Gadgets
} // namespace Kelvora
