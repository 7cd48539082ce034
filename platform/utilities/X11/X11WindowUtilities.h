#pragma once

#include <QList>
#include <QRect>
#include <QStringList>
#include <QWidget>

namespace Kelvora {
namespace Utilities {

/*
 * The X11 side of the gadget's windows: input shapes, always-on-top and task-bar states.
 * Everything runs on the GUI thread. On a platform other than xcb every setter does
 * nothing and every query answers as if nothing had been set.
 *
 * Window states follow the window manager protocol: on an unmapped window the state
 * property is written before the map; on a mapped window the request goes to the window
 * manager, and when no window manager runs the property is written directly.
 */
class X11WindowUtilities
{
public:
    // True when the application runs on an X server.
    static bool isX11();
    // The names of the extensions that the X server offers; empty off X11.
    static QStringList serverExtensions();

    // The X window that the widget's window shows in now; 0 while it has none (not yet
    // created, or off X11). Qt's xcb platform makes a new X window when a hidden window
    // whose stays-on-top hint has changed is shown again, and QWidget::winId() keeps
    // naming the old one: whatever is set on the X window goes to this one.
    static WId nativeWindow(const QWidget *widget);

    // Sets the input shape of the native window: only the rectangles (window
    // coordinates, shifted by offset) receive pointer input. An empty list lets every
    // click through.
    static bool setInputShape(WId window, const QList<QRect> &rectangles, const QPoint &offset);
    // The input shape as the X server holds it (an unshaped window answers its bounds).
    static QList<QRect> inputShape(WId window);

    // Sets the bounding shape of the native window: only the rectangles (window
    // coordinates) are drawn, the desktop shows everywhere else. An empty list takes
    // the shape away (the whole window is drawn again).
    static bool setBoundingShape(WId window, const QList<QRect> &rectangles);
    // The bounding shape as the X server holds it (an unshaped window answers its bounds).
    static QList<QRect> boundingShape(WId window);

    // True when a compositing manager runs for the application's X screen (it owns the
    // selection _NET_WM_CM_S<screen>); false off X11.
    static bool compositingManagerRuns();

    // Removes the window's task-bar and pager entries.
    static void setSkipTaskbar(QWidget *widget, bool skip = true);
    static bool isSkipTaskbar(QWidget *widget);
    // Keeps the window out of the task bar and the pager however it is shown: the state is
    // written before every map (a window manager drops it when the window is hidden), and
    // asked for again whenever the window manager takes the window in without it (Qt may
    // have made a new X window for it meanwhile).
    static void keepOutOfTaskbar(QWidget *widget);

    // True while the window is on the screen: shown, and neither on another desktop nor
    // put away by the window manager ("show desktop", minimised), which unmaps it.
    static bool isViewable(const QWidget *widget);
    // Moves a shown window to the desktop in view (a window on every desktop stays so).
    // Nothing without a window manager that has desktops.
    static void moveToCurrentDesktop(QWidget *widget);
    // Puts the window on the desktop of another window: a window not yet shown gets it
    // when it is mapped. Nothing when that other window has no desktop.
    static void moveToDesktopOf(QWidget *widget, const QWidget *other);
    // Ends the window manager's "show desktop" mode; nothing when it is off.
    static void endShowingDesktop();

    // Keeps the window above the others, or not.
    static void setStaysOnTop(QWidget *widget, bool onTop);
    static bool isStaysOnTop(QWidget *widget);

    // Names of the atoms in the window's _NET_WM_STATE property.
    static QStringList netWmState(WId window);

private:
    static QList<QRect> shapeRectangles(WId window, int kind);
    static void changeNetWmState(QWidget *widget, bool set, const QList<QByteArray> &states);
};

} // namespace Utilities
} // namespace Kelvora
