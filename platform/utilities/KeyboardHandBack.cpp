#include "utilities/KeyboardHandBack.h"

#include "utilities/KeyboardHandBack_p.h"

#include <QEvent>

namespace Kelvora {
namespace Utilities {

namespace {

// How often the keyboard was given to a window, and the window it was given to last: a
// hand-back acts only when nothing gave it meanwhile to a window that is still shown.
quint64 s_given = 0;
QPointer<QWidget> s_lastGiven;

} // namespace

KeyboardHandBack::KeyboardHandBack(QWidget *window)
    : m_window(window ? window->window() : nullptr)
    , m_givenBefore(s_given)
{
}

KeyboardHandBack::~KeyboardHandBack()
{
    if (s_given == m_givenBefore || !s_lastGiven || !s_lastGiven->isVisible())
        giveTo(m_window.data());
}

void KeyboardHandBack::giveTo(QWidget *window)
{
    if (window)
        window = window->window();
    if (!window || !window->isVisible())
        return;
    ++s_given;
    s_lastGiven = window;
    if (QWidget *proxy = window->focusProxy())
        proxy->setFocus(Qt::ActiveWindowFocusReason);
    window->activateWindow();
}

void KeyboardHandBack::whileShown(QWidget *dialog)
{
    if (dialog && !dialog->findChild<HandBackWhileShown *>(QString(), Qt::FindDirectChildrenOnly))
        dialog->installEventFilter(new HandBackWhileShown(dialog));
}

HandBackWhileShown::HandBackWhileShown(QWidget *dialog) : QObject(dialog), m_dialog(dialog)
{
}

HandBackWhileShown::~HandBackWhileShown() = default;

bool HandBackWhileShown::eventFilter(QObject *watched, QEvent *event)
{
    // A hide or show of the window system's own (a desktop's minimising) is none of the
    // dialog's.
    if (watched == m_dialog && !event->spontaneous()) {
        if (event->type() == QEvent::Show && !m_handBack)
            m_handBack = std::make_unique<KeyboardHandBack>(m_dialog->parentWidget());
        else if (event->type() == QEvent::Hide)
            m_handBack.reset();
    }
    return QObject::eventFilter(watched, event);
}

} // namespace Utilities
} // namespace Kelvora
