#pragma once

#include <QString>
#include <Qt>

class QFileDialog;

namespace Kelvora {
namespace Utilities {
namespace Localization {

/*
 * A path is left-to-right data, in a right-to-left language too: "/tmp/kits" never reads
 * "tmp/kits/", in a message or in a file chooser. Without that the bidi algorithm moves a
 * leading "/" to the end of the path and reorders folders around the ones named in a
 * right-to-left script.
 *
 * A path shown in a text is a left-to-right isolate (U+2066 ... U+2069); a folder or file
 * name that holds right-to-left letters is a first-strong isolate of its own within it
 * (U+2068 ... U+2069), so that it reads in its own script's order while the folders keep
 * theirs. Text laid out left to right gets the plain path unless the path itself holds
 * right-to-left letters. The marks are for what is drawn: a message written to a log or a
 * report names the path as it stands.
 */
class PathDirection
{
public:
    static const QChar LEFT_TO_RIGHT_ISOLATE;   // U+2066
    static const QChar FIRST_STRONG_ISOLATE;    // U+2068
    static const QChar POP_DIRECTIONAL_ISOLATE; // U+2069

    // The path (or a file name), with the platform's separators, as shown in text laid out
    // in the direction: by default the application's.
    static QString isolated(const QString &path);
    static QString isolated(const QString &path, Qt::LayoutDirection direction);

    // The text (a message that names the path) with the path, as given or with the
    // platform's separators, shown as isolated() shows it; where the text names only the
    // path's file name, that name is.
    static QString inText(const QString &text, const QString &path);
    static QString inText(const QString &text, const QString &path, Qt::LayoutDirection direction);

    // The plain text of a box with each of its lines laid out in its own direction: that
    // of its first letter outside isolates, else the application's. Qt lays a line of a
    // box out in the direction of its first letter, one in an isolate too: a line that
    // starts with a path or a file name ("%1: line 3 ...") read left to right in Arabic,
    // its sentence turned round. Such a line starts with its direction's mark (U+200F
    // right to left, U+200E left to right); the others stay.
    static QString linesInDirection(const QString &text);
    static QString linesInDirection(const QString &text, Qt::LayoutDirection direction);

    // Qt's own file chooser (the widget dialog) shows its paths left to right: the folder
    // it looks in and the name typed, each in a field laid out left to right, and the cells
    // of its lists and places and its filters each in the direction of its own text (a
    // size, a date, a file name and "*.sxprj" left to right) instead of the dialog's.
    static void showPathsLeftToRight(QFileDialog *dialog);
};

} // namespace Localization
} // namespace Utilities
} // namespace Kelvora
