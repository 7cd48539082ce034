#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QRectF>
#include <QString>

class QPainter;

namespace Kelvora {
namespace Gadgets {
namespace Utilities {

/*
 * A text as a control draws it: its place in the control's coordinates, its alignment
 * there as seen (left stays left whatever the layout), the direction it runs in, its font
 * and colour. A control that follows the layout's direction keeps its texts as a list of
 * these, so that one list serves the painting and the question what is drawn where.
 *
 * Right to left a control is the mirror of itself: places are mirrored about the
 * control's middle and the alignments swap sides. The program's phrases run in the
 * layout's direction; names, numbers, dates and units run in their own, so that a date
 * with its time or a value with its unit keeps its order in either layout.
 */
struct DrawnText
{
    QString text;
    QRectF rect;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    Qt::LayoutDirection direction = Qt::LeftToRight;
    QFont font;
    QColor color;
    // Of a disabled button's text.
    qreal opacity = 1.0;
    // Drawn without clipping: a text may reach out of its place by a hair.
    bool noClip = false;

    void draw(QPainter *painter) const;
    static void drawAll(QPainter *painter, const QList<DrawnText> &texts);

    // A phrase of the program (layout's direction) or a text of its own (a name, a value).
    static DrawnText phrase(const QString &text, const QRectF &rect, Qt::Alignment logical);
    static DrawnText value(const QString &text, const QRectF &rect, Qt::Alignment logical);

    static bool rightToLeft();
    // The rectangle's mirror about the vertical line at x = centre.
    static QRectF mirrored(const QRectF &rect, qreal centre);
    // The rectangle where the layout puts it: mirrored about centre right to left.
    static QRectF placed(const QRectF &rect, qreal centre);
    // A logical alignment (left meaning "where the writing starts") as seen in the layout.
    static Qt::Alignment visual(Qt::Alignment logical);
    // The direction a text of its own runs in: that of its first strong letter.
    static Qt::LayoutDirection ownDirection(const QString &text);
};

} // namespace Utilities
} // namespace Gadgets
} // namespace Kelvora
