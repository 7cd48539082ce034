#pragma once

#include <QRect>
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
};

} // namespace Utilities
} // namespace Kelvora
