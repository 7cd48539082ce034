#pragma once

#include <QPointer>
#include <QWidget>

namespace Kelvora {
namespace Utilities {

/*
 * Gives the keyboard back to the window that a dialog or message box was opened from, once
 * it has closed.
 *
 * On a desktop without a window manager nothing else does: the X server hands the
 * keyboard to the root window when the dialog that had it goes away, and every key is
 * lost until the user clicks one of the program's windows again. (A menu needs none: the
 * press that opens it makes its window the active one, and a menu never takes the focus.)
 * Made on the stack before the dialog runs, a hand-back gives the keyboard to its window
 * when it goes out of scope, unless the keyboard was given to a window meanwhile that is
 * still shown (a nested box that already handed it back, a dialog's choice that showed
 * another window). A box on the dialog that handed the keyboard back to the dialog does
 * not count once the dialog has closed too. A window that is hidden or gone by then gets
 * nothing.
 *
 * giveTo() is the one way the programs hand the keyboard to a window on their own: the
 * window becomes the active one, and its focus proxy (a scene window's view) takes the
 * keys.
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
    // For a dialog that is shown rather than run (an item view's editor, a modal splash):
    // from each show to the hide that follows it, the dialog holds a hand-back to the
    // window it was opened from (its parent's window).
    static void whileShown(QWidget *dialog);

private:
    QPointer<QWidget> m_window;
    quint64 m_givenBefore;
};

} // namespace Utilities
} // namespace Kelvora
