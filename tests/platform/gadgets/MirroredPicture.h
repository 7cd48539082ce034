#pragma once

/*
 * Right-to-left drawings against left-to-right ones. Right to left a control is the
 * mirror of itself, except for its texts (letters are not mirrored): the pictures are
 * compared outside the texts' places, the texts by their places and their order.
 */

#include "gadgets/Utilities/DrawnText.h"

#include <QImage>
#include <QList>
#include <QRectF>
#include <QStringList>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <cmath>

inline QRectF mirroredAbout(const QRectF &r, qreal centre)
{
    return QRectF(2 * centre - r.right(), r.top(), r.width(), r.height());
}

inline bool nearRect(const QRectF &a, const QRectF &b, qreal tolerance = 0.01)
{
    return std::abs(a.left() - b.left()) < tolerance && std::abs(a.top() - b.top()) < tolerance
            && std::abs(a.width() - b.width()) < tolerance && std::abs(a.height() - b.height()) < tolerance;
}

inline QString rectText(const QRectF &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

struct MirrorDifference
{
    int drawn = 0;
    int differing = 0;
};

// Over the pixels drawn in the mirror of ltr or in rtl, those that differ; pixels inside
// skip (in the pictures' pixels, given for either picture) are left out.
inline MirrorDifference mirrorDifference(const QImage &ltr, const QImage &rtl, const QList<QRectF> &skip)
{
    MirrorDifference result;
    const QImage expected = ltr.mirrored(true, false);
    if (expected.size() != rtl.size())
        return { 1, 1 };
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            const QPointF at(x + 0.5, y + 0.5);
            if (std::any_of(skip.cbegin(), skip.cend(), [&at](const QRectF &r) { return r.contains(at); }))
                continue;
            const QRgb a = expected.pixel(x, y);
            const QRgb b = rtl.pixel(x, y);
            if (qAlpha(a) == 0 && qAlpha(b) == 0)
                continue;
            ++result.drawn;
            if (std::abs(qAlpha(a) - qAlpha(b)) > 40 || std::abs(qGray(a) - qGray(b)) > 40)
                ++result.differing;
        }
    }
    return result;
}

// Where the texts lie in either picture, widened by a few pixels for the glyphs' edges;
// rectangles in the control's units, scale its pixels per unit.
inline QList<QRectF> textPlaces(const QList<Kelvora::Gadgets::Utilities::DrawnText> &ltr,
                                const QList<Kelvora::Gadgets::Utilities::DrawnText> &rtl, qreal scale = 1.0,
                                qreal margin = 4.0)
{
    QList<QRectF> places;
    for (const auto *list : { &ltr, &rtl })
        for (const auto &t : *list)
            places << QRectF(t.rect.x() * scale, t.rect.y() * scale, t.rect.width() * scale, t.rect.height() * scale)
                              .adjusted(-margin, -margin, margin, margin);
    return places;
}

// Texts drawn right to left are the left-to-right ones mirrored about centre: the same
// text, the mirrored place, the alignment on the other side. Empty when they are.
inline QString mirroredTextsMismatch(const QList<Kelvora::Gadgets::Utilities::DrawnText> &ltr,
                                     const QList<Kelvora::Gadgets::Utilities::DrawnText> &rtl, qreal centre)
{
    if (ltr.size() != rtl.size())
        return QStringLiteral("%1 texts against %2").arg(ltr.size()).arg(rtl.size());
    for (int i = 0; i < ltr.size(); ++i) {
        const auto &a = ltr.at(i);
        const auto &b = rtl.at(i);
        if (!nearRect(b.rect, mirroredAbout(a.rect, centre)))
            return QStringLiteral("text %1 \"%2\" at %3, its mirror at %4")
                    .arg(i).arg(a.text, rectText(b.rect), rectText(mirroredAbout(a.rect, centre)));
        const Qt::Alignment ha = a.alignment & Qt::AlignHorizontal_Mask & ~Qt::AlignAbsolute;
        const Qt::Alignment hb = b.alignment & Qt::AlignHorizontal_Mask & ~Qt::AlignAbsolute;
        const Qt::Alignment expected = ha == Qt::AlignLeft ? Qt::AlignRight : ha == Qt::AlignRight ? Qt::AlignLeft : ha;
        if (hb != expected)
            return QStringLiteral("text %1 \"%2\" aligned %3 left to right, %4 right to left")
                    .arg(i).arg(a.text).arg(int(ha)).arg(int(hb));
    }
    return QString();
}

// The middle of each part of a text on the screen, the text laid out in a direction; -1
// for a part the text does not hold.
inline QList<qreal> partsOnScreen(const QString &text, Qt::LayoutDirection direction, const QStringList &parts)
{
    QTextLayout layout(text);
    QTextOption option;
    option.setTextDirection(direction);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(100000);
    layout.endLayout();
    QList<qreal> result;
    for (const QString &part : parts) {
        const int start = int(text.indexOf(part));
        result << (start < 0 ? -1.0
                             : (line.cursorToX(start) + line.cursorToX(start + int(part.size()))) / 2);
    }
    return result;
}

// Whether the parts come on the screen one after the other in the reading order of the
// direction (from the right right to left).
inline bool readInOrder(const QString &text, Qt::LayoutDirection direction, const QStringList &parts)
{
    const QList<qreal> xs = partsOnScreen(text, direction, parts);
    for (int i = 0; i < xs.size(); ++i) {
        if (xs.at(i) < 0)
            return false;
        if (i > 0 && (direction == Qt::RightToLeft ? xs.at(i) >= xs.at(i - 1) : xs.at(i) <= xs.at(i - 1)))
            return false;
    }
    return true;
}
