/*
 * Wraps paths in Unicode isolates, puts them so wrapped into messages, corrects the direction of
 * single lines of text and restyles the path widgets of a file dialog. inText() relies on
 * isolated() for the marks, and linesInDirection() then has to look past such isolates to find the
 * direction of the sentence around them. The overloads without a direction pass on the
 * application's layout direction at the time of the call, so texts built earlier keep the marks of
 * the earlier direction.
 */
#include "PathDirection.h"

#include "utilities/Localization/PathFieldStyle_p.h"
#include "utilities/Localization/RightToLeftLetters_p.h"

#include <QAbstractItemView>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStringList>

namespace Kelvora {
namespace Utilities {
namespace Localization {

const QChar PathDirection::LEFT_TO_RIGHT_ISOLATE(0x2066);
const QChar PathDirection::FIRST_STRONG_ISOLATE(0x2068);
const QChar PathDirection::POP_DIRECTIONAL_ISOLATE(0x2069);

QString PathDirection::isolated(const QString &path)
{
    return isolated(path, QGuiApplication::layoutDirection());
}

QString PathDirection::isolated(const QString &path, Qt::LayoutDirection direction)
{
    const QString native = QDir::toNativeSeparators(path);
    const bool rightToLeftNames = hasRightToLeftLetters(native);
    if (native.isEmpty() || (direction != Qt::RightToLeft && !rightToLeftNames))
        return native;
    QString shown = native;
    // Only the names are wrapped, never the separators, so the folders stay in left-to-right
    // order. With "/" as separator, a path of home, an Arabic folder and a.txt splits into "",
    // "home", the Arabic name and "a.txt"; one part gets marks, and the empty first part brings
    // the leading "/" back on joining.
    if (rightToLeftNames) {
        const QChar separator = QDir::separator();
        QStringList names = native.split(separator);
        for (QString &name : names) {
            if (hasRightToLeftLetters(name))
                name = FIRST_STRONG_ISOLATE + name + POP_DIRECTIONAL_ISOLATE;
        }
        shown = names.join(separator);
    }
    // Unlike an embedding, the isolate leaves the text around it (the quotes, a colon) in
    // its own direction.
    return LEFT_TO_RIGHT_ISOLATE + shown + POP_DIRECTIONAL_ISOLATE;
}

QString PathDirection::inText(const QString &text, const QString &path)
{
    return inText(text, path, QGuiApplication::layoutDirection());
}

QString PathDirection::inText(const QString &text, const QString &path, Qt::LayoutDirection direction)
{
    if (path.isEmpty())
        return text;
    QString result = text;
    const QString native = QDir::toNativeSeparators(path);
    // The form as given is tried before the native one, and the first match ends the search. Going
    // on would find the path again inside the isolate just inserted and wrap it twice.
    for (const QString &form : {path, native}) {
        if (result.contains(form)) {
            result.replace(form, isolated(path, direction));
            return result;
        }
    }
    // A path that ends in "/" has an empty file name; searching for an empty text would match
    // everywhere, hence the check.
    const QString name = QFileInfo(path).fileName();
    if (!name.isEmpty() && result.contains(name))
        result.replace(name, isolated(name, direction));
    return result;
}

QString PathDirection::linesInDirection(const QString &text)
{
    return linesInDirection(text, QGuiApplication::layoutDirection());
}

QString PathDirection::linesInDirection(const QString &text, Qt::LayoutDirection direction)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString &line : lines) {
        // The direction Qt gives the line: its first letter, in an isolate too ...
        Qt::LayoutDirection taken = Qt::LayoutDirectionAuto;
        // ... and its own: its first letter outside isolates, else the given direction.
        Qt::LayoutDirection own = Qt::LayoutDirectionAuto;
        int depth = 0;
        for (const QChar c : qAsConst(line)) {
            const QChar::Direction kind = c.direction();
            if (kind == QChar::DirLRI || kind == QChar::DirRLI || kind == QChar::DirFSI) {
                ++depth;
                continue;
            }
            if (kind == QChar::DirPDI) {
                // A closing mark without an opening one must not push the depth below zero, or
                // letters after it would no longer count as outside isolates.
                depth = qMax(0, depth - 1);
                continue;
            }
            Qt::LayoutDirection letter = Qt::LayoutDirectionAuto;
            if (kind == QChar::DirL)
                letter = Qt::LeftToRight;
            else if (kind == QChar::DirR || kind == QChar::DirAL)
                letter = Qt::RightToLeft;
            if (letter == Qt::LayoutDirectionAuto)
                continue;
            if (taken == Qt::LayoutDirectionAuto)
                taken = letter;
            // The first letter outside isolates settles the line. For an isolated "/tmp/a"
            // followed by an Arabic sentence, "t" at depth 1 sets taken to left to right, the
            // first Arabic letter at depth 0 sets own to right to left, and the line gets U+200F
            // in front.
            if (depth == 0) {
                own = letter;
                break;
            }
        }
        // A line without letters, such as an empty one or "12:30", stays unmarked.
        if (taken == Qt::LayoutDirectionAuto)
            continue;
        // Reached when every letter of the line is inside an isolate, as for a line that is just a
        // path.
        if (own == Qt::LayoutDirectionAuto)
            own = direction;
        if (own != taken)
            line.prepend(QChar(own == Qt::RightToLeft ? 0x200F : 0x200E));
    }
    return lines.join(QLatin1Char('\n'));
}

void PathDirection::showPathsLeftToRight(QFileDialog *dialog)
{
    if (!dialog)
        return;
    // A widget does not take ownership of the style set on it, so the style becomes the widget's
    // child and is deleted with it. Each widget gets a style of its own.
    const auto styleFor = [](QWidget *widget) {
        auto *style = new PathFieldStyle();
        style->setParent(widget);
        widget->setStyle(style);
    };
    // These are the object names inside Qt's widget dialog. A name that is not found is skipped,
    // so a dialog without these children is left as it is.
    for (const char *pathField : {"lookInCombo", "fileNameEdit"}) {
        if (QWidget *field = dialog->findChild<QWidget *>(QLatin1String(pathField))) {
            field->setLayoutDirection(Qt::LeftToRight);
            styleFor(field);
        }
    }
    // The lists and the filter keep the dialog's direction (their columns, their
    // alignment); their cells and entries read in their own.
    if (QWidget *filter = dialog->findChild<QWidget *>(QStringLiteral("fileTypeCombo")))
        styleFor(filter);
    for (const char *list : {"treeView", "listView", "sidebar"}) {
        if (auto *view = dialog->findChild<QAbstractItemView *>(QLatin1String(list)))
            styleFor(view);
    }
}

} // namespace Localization
} // namespace Utilities
} // namespace Kelvora
