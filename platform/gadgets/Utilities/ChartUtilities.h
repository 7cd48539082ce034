#pragma once

#include <QFont>
#include <QString>

namespace Kelvora {
namespace Gadgets {
namespace Utilities {

/*
 * Fonts and number steps of the energy charts and tables.
 */
class ChartUtilities
{
public:
    // The file of the font the charts draw with: the theme's "chartFont.ttf" or
    // "chartFont.otf" when the selected skin (or the default one) has one, else empty,
    // which stands for the application's font.
    static QString defaultFontFileName();
    // The font of a font file (loaded once per file), or the application's font for an
    // empty name or a file that cannot be loaded.
    static QFont fontFromFile(const QString &fileName);
    // A "nice" axis maximum for values up to max (1, 2, 2.5 or 5 times a power of ten,
    // at least max), and the step of `ticks` equal intervals up to it. 1 for max <= 0.
    static double niceAxisMaximum(double max, int ticks);
};

} // namespace Utilities
} // namespace Gadgets
} // namespace Kelvora
