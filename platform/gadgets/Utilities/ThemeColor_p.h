#pragma once

#include <QColor>
#include <QString>

namespace Kelvora {
namespace Gadgets {
namespace Utilities {

/*
 * Colours a skin gives through small elements: the colour at the centre of the element
 * as drawn (so a plain rectangle's fill), opaque or with its own alpha. Kept per id until
 * the theme changes. GUI thread only.
 */
class ThemeColor
{
public:
    // The colour of the element id, or fallback when the theme has no such element or
    // draws nothing at its centre.
    static QColor color(const QString &id, const QColor &fallback);
};

} // namespace Utilities
} // namespace Gadgets
} // namespace Kelvora
