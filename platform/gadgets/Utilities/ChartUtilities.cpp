/*
 * Picks the chart font from the theme, turns font files into usable fonts and rounds axis maxima
 * up to readable steps.
 */
#include "gadgets/Utilities/ChartUtilities.h"

#include "gadgets/ThemeProvider.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>

#include <algorithm>
#include <cmath>

namespace Kelvora {
namespace Gadgets {
namespace Utilities {

QString ChartUtilities::defaultFontFileName()
{
    for (const QString &name : { QStringLiteral("chartFont.ttf"), QStringLiteral("chartFont.otf") }) {
        const QString path = ThemeProvider::themeFilePath(name);
        if (!path.isEmpty())
            return path;
    }
    return QString();
}

QFont ChartUtilities::fontFromFile(const QString &fileName)
{
    if (fileName.isEmpty())
        return QGuiApplication::font();
    static QHash<QString, QString> families; // file -> family, empty when unusable
    auto it = families.constFind(fileName);
    // A failed load is stored too, as an empty family, so an unusable file is tried once and then
    // answered from the table.
    if (it == families.constEnd()) {
        const int id = QFontDatabase::addApplicationFont(fileName);
        const QStringList names = id >= 0 ? QFontDatabase::applicationFontFamilies(id) : QStringList();
        it = families.insert(fileName, names.value(0));
    }
    if (it->isEmpty())
        return QGuiApplication::font();
    QFont font(*it);
    return font;
}

double ChartUtilities::niceAxisMaximum(double max, int ticks)
{
    // Written as a negation so that NaN, for which the comparison is false, also gives 1.
    if (!(max > 0.0) || !std::isfinite(max))
        return 1.0;
    ticks = std::max(1, ticks);
    const double rawStep = max / ticks;
    // For max 90 and 4 ticks the raw step is 22.5 and the magnitude 10. Steps of 10 and 20 reach
    // only 40 and 80; 25 reaches 100, which is returned.
    const double magnitude = std::pow(10.0, std::floor(std::log10(rawStep)));
    for (double factor : { 1.0, 2.0, 2.5, 5.0, 10.0 }) {
        const double step = factor * magnitude;
        // A small tolerance keeps a value that is exactly on a step from going one up.
        if (step * ticks >= max * (1.0 - 1e-9))
            return step * ticks;
    }
    return 10.0 * magnitude * ticks;
}

} // namespace Utilities
} // namespace Gadgets
} // namespace Kelvora
