#pragma once

#include <QFontMetricsF>
#include <QString>
#include <QStringList>

namespace Kelvora {
namespace Gadgets {
namespace Utilities {

/*
 * Breaking a short text (a device's name) into lines for a narrow place.
 *
 * split breaks it at its spaces into exactly that many lines, the longest as short as it
 * can be (empty when the text has too few spaces); a name with its value ("name  value",
 * two spaces) breaks between the two first. fit gives the text in at most that many
 * lines of the width: whole where it fits, else shortened in its middle as little as it
 * can be, so that the start and the end, which tell names apart, stay.
 */
class TextLines
{
public:
    static qreal widest(const QStringList &lines, const QFontMetricsF &metrics);
    static QStringList split(const QString &text, int count, const QFontMetricsF &metrics);
    static QStringList fit(const QString &text, int count, const QFontMetricsF &metrics, qreal width);
};

} // namespace Utilities
} // namespace Gadgets
} // namespace Kelvora
