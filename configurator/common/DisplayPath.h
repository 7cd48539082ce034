#pragma once

#include <QString>
#include <Qt>

namespace Kelvora {
namespace Configurator {

/*
 * A file path as the configurator shows it inside a text: with the platform's separators
 * and, inside right-to-left text, read left to right as one piece, as the gadget and the
 * updater show theirs (Utilities::Localization::PathDirection, which says how).
 */
class DisplayPath
{
public:
    // The path as shown in text that runs in direction.
    static QString forDisplay(const QString &path, Qt::LayoutDirection direction);
    // The text with the path, as given or with the platform's separators, shown as
    // forDisplay() shows it; where the text names only the path's file name, that name is.
    static QString inText(const QString &text, const QString &path, Qt::LayoutDirection direction);
};

} // namespace Configurator
} // namespace Kelvora
