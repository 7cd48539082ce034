/*
 * Breaks a text at its spaces by measuring the possible breaks and keeping the one whose longest
 * line is narrowest. fit() lowers a width budget pixel by pixel and asks split() for one line,
 * then two and so on at each step. The first result that fits is therefore the least shortened
 * text in the fewest lines. No state is kept between calls.
 */
#include "gadgets/Utilities/TextLines_p.h"

#include <QList>

#include <algorithm>

namespace Kelvora {
namespace Gadgets {
namespace Utilities {

qreal TextLines::widest(const QStringList &lines, const QFontMetricsF &metrics)
{
    qreal width = 0.0;
    for (const QString &line : lines)
        width = std::max(width, metrics.horizontalAdvance(line));
    return width;
}

QStringList TextLines::split(const QString &text, int count, const QFontMetricsF &metrics)
{
    if (count <= 1)
        return { text };
    // The value takes the last line and the name shares the others: "Pump A  12" in three lines
    // gives "Pump", "A" and "12". A pair of spaces at the very start is not taken as this
    // separator.
    const int beforeValue = text.indexOf(QStringLiteral("  "));
    if (beforeValue > 0) {
        const QStringList name = split(text.left(beforeValue), count - 1, metrics);
        if (name.isEmpty())
            return {};
        return name + QStringList{ text.mid(beforeValue).trimmed() };
    }
    QList<int> spaces;
    for (int i = 0; i < text.size(); ++i)
        if (text.at(i) == QLatin1Char(' '))
            spaces.append(i);
    // A break needs a space, so n lines need n - 1 of them; the empty result makes fit() try the
    // next count.
    if (spaces.size() < count - 1)
        return {};
    QStringList best;
    qreal bestWidth = 0.0;
    const auto consider = [&](const QStringList &lines) {
        const qreal width = widest(lines, metrics);
        if (best.isEmpty() || width < bestWidth) {
            best = lines;
            bestWidth = width;
        }
    };
    for (int a = 0; a < spaces.size(); ++a) {
        const QString first = text.left(spaces.at(a));
        if (count == 2) {
            consider({ first, text.mid(spaces.at(a) + 1) });
            continue;
        }
        for (int b = a + 1; b < spaces.size(); ++b)
            consider({ first, text.mid(spaces.at(a) + 1, spaces.at(b) - spaces.at(a) - 1),
                       text.mid(spaces.at(b) + 1) });
    }
    // More than three lines: the first one, then the rest as balanced as above.
    if (count > 3 && !spaces.isEmpty()) {
        // The loop above has left candidates of three lines, too few for this count.
        best.clear();
        for (int a = 0; a < spaces.size(); ++a) {
            const QStringList rest = split(text.mid(spaces.at(a) + 1), count - 1, metrics);
            if (!rest.isEmpty())
                consider(QStringList{ text.left(spaces.at(a)) } + rest);
        }
    }
    return best;
}

QStringList TextLines::fit(const QString &text, int count, const QFontMetricsF &metrics, qreal width)
{
    // The first pass takes the text whole; with a width of 100 and two lines, shortening starts at
    // 199.
    for (qreal budget = width * count; budget > 0; budget -= 1.0) {
        const QString shown = budget >= width * count ? text : metrics.elidedText(text, Qt::ElideMiddle, budget);
        for (int lines = 1; lines <= count; ++lines) {
            const QStringList parts = split(shown, lines, metrics);
            if (!parts.isEmpty() && widest(parts, metrics) <= width)
                return parts;
        }
    }
    return { metrics.elidedText(text, Qt::ElideMiddle, width) };
}

} // namespace Utilities
} // namespace Gadgets
} // namespace Kelvora
