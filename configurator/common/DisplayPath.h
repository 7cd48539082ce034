#pragma once

#include <QString>
#include <Qt>

namespace Kelvora {
namespace Configurator {

/*
 * A file path as the configurator shows it inside a text: with the platform's separators,
 * and, inside right-to-left text, read left to right as one piece. Without that the bidi
 * algorithm moves a leading "/" to the end of the path ("tmp/home.sxprj/") and reorders
 * folders around the ones named in a right-to-left script.
 *
 * The piece is a left-to-right isolate (U+2066 ... U+2069); a folder or file name that holds
 * right-to-left letters is a first-strong isolate of its own within it, so that it reads in
 * its own script's order while the folders keep theirs. Left-to-right text gets the plain
 * path unless the path itself holds right-to-left letters. The gadget and the updater show
 * their paths the same way (Utilities::Localization::PathDirection).
 */
class DisplayPath
{
public:
    static const QChar LEFT_TO_RIGHT_ISOLATE;  // U+2066
    static const QChar FIRST_STRONG_ISOLATE;   // U+2068
    static const QChar POP_DIRECTIONAL_ISOLATE; // U+2069

    // The path as shown in text that runs in direction.
    static QString forDisplay(const QString &path, Qt::LayoutDirection direction);
    // The text with the path, as given or with the platform's separators, shown as
    // forDisplay() shows it; where the text names only the path's file name, that name is.
    static QString inText(const QString &text, const QString &path, Qt::LayoutDirection direction);
};

} // namespace Configurator
} // namespace Kelvora
