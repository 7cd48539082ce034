#include "gadget/shell/KeyboardHandBack.h"

namespace Kelvora {
namespace DeviceControl {

namespace {

// How often the keyboard was given to a window: a hand-back acts only when nothing gave
// it meanwhile.
quint64 s_given = 0;

} // namespace

KeyboardHandBack::KeyboardHandBack(QWidget *window)
    : m_window(window ? window->window() : nullptr)
    , m_givenBefore(s_given)
{
}

KeyboardHandBack::~KeyboardHandBack()
{
    if (s_given == m_givenBefore)
        giveTo(m_window.data());
}

void KeyboardHandBack::giveTo(QWidget *window)
{
    if (window)
        window = window->window();
    if (!window || !window->isVisible())
        return;
    ++s_given;
    if (QWidget *proxy = window->focusProxy())
        proxy->setFocus(Qt::ActiveWindowFocusReason);
    window->activateWindow();
}

} // namespace DeviceControl
} // namespace Kelvora
