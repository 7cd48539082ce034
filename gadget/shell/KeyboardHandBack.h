#pragma once

#include <QPointer>
#include <QWidget>

namespace Kelvora {
namespace DeviceControl {

/*
 * Gives the keyboard back to the window that a dialog or message box was opened from, once
 * it has closed.
 *
 * On a desktop without a window manager nothing else does: the X server hands the
 * keyboard to the root window when the dialog that had it goes away, and every key is
 * lost until the user clicks one of the gadget's windows again. (A menu needs none: the
 * press that opens it makes its window the active one, and a menu never takes the focus.)
 * Made on the stack before the dialog runs, a hand-back gives the keyboard to its window
 * when it goes out of scope, unless the keyboard was given to a window meanwhile (a nested
 * box that already handed it back, a dialog's choice that showed another window). A
 * window that is hidden or gone by then gets nothing.
 *
 * giveTo() is the one way the gadget hands the keyboard to a window on its own: the
 * window becomes the active one, and its focus proxy (a scene window's view) takes the
 * keys. A favorite that the user closes gives it to the main window this way.
 */
class KeyboardHandBack
{
public:
    explicit KeyboardHandBack(QWidget *window);
    ~KeyboardHandBack();
    KeyboardHandBack(const KeyboardHandBack &) = delete;
    KeyboardHandBack &operator=(const KeyboardHandBack &) = delete;

    // Makes the window, when it is shown, the active window with the keyboard.
    static void giveTo(QWidget *window);

private:
    QPointer<QWidget> m_window;
    quint64 m_givenBefore;
};

} // namespace DeviceControl
} // namespace Kelvora
