#pragma once

#include <QRect>
#include <QString>
#include <Qt>

class QTextEdit;
class QWidget;

namespace Kelvora {
namespace Utilities {

class WidgetUtilities
{
public:
    // Brings a window to the front: a minimised window is restored, then raised. With
    // activate, it also gets the keyboard focus (activateWindow); with show, a hidden
    // window is shown first (otherwise a hidden window stays hidden).
    static void moveToTop(QWidget *widget, bool activate, bool show);

    // Keeps the window above every other window, or lets it go back among them. A
    // shown window keeps its place and stays shown; a hidden one gets the state when
    // it is next shown.
    static void setWindgetOnTop(QWidget *widget, bool onTop);
    static bool isWidgetOnTop(QWidget *widget);
    // The window gets no task-bar or pager entry (on X11; elsewhere nothing happens).
    // Call it again after the native window has been made again.
    static void removeTaskbarIconOnLinux(QWidget *widget);
    // The rectangle of the desktop that a window covering it takes: with wholeScreens
    // the union of every screen's full geometry, otherwise the union of the screens'
    // available geometries (without panels and docks).
    static QRect desktopGeometry(bool wholeScreens);

    // The writing direction of the text edit's document follows the application's layout
    // direction (or the given one): right to left for right-to-left layouts.
    static void changeTextEditTextDirection(QTextEdit *textEdit);
    static void changeTextEditTextDirection(QTextEdit *textEdit, Qt::LayoutDirection direction);

    // A text of the user's or of a project (a device name, a file path) as a tooltip or a
    // label in Qt's automatic text format shows it: literally. Qt takes a text that might
    // be markup for rich text; such a text comes back as the rich text of its plain self.
    static QString plainToolTip(const QString &text);
};

} // namespace Utilities
} // namespace Kelvora
