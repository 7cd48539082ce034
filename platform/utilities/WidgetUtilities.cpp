/*
 * Helpers for window stacking, screen area, text direction and tool tips that keep no state of
 * their own. The stay-on-top and taskbar calls are passed on to X11WindowUtilities, while the rest
 * uses Qt alone.
 */
#include "WidgetUtilities.h"

#include "utilities/X11/X11WindowUtilities.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextOption>
#include <QWidget>

namespace Kelvora {
namespace Utilities {

void WidgetUtilities::moveToTop(QWidget *widget, bool activate, bool show)
{
    if (!widget)
        return;
    // A child widget cannot be raised above other windows, so the work is done on its top-level
    // window.
    QWidget *window = widget->window();
    if (!window->isVisible() && !show)
        return;
    // Only the minimised bit is cleared, so a maximised window comes back maximised.
    if (window->isMinimized())
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    if (!window->isVisible())
        window->show();
    window->raise();
    if (activate)
        window->activateWindow();
}

void WidgetUtilities::setWindgetOnTop(QWidget *widget, bool onTop)
{
    X11WindowUtilities::setStaysOnTop(widget, onTop);
}

bool WidgetUtilities::isWidgetOnTop(QWidget *widget)
{
    return X11WindowUtilities::isStaysOnTop(widget);
}

void WidgetUtilities::removeTaskbarIconOnLinux(QWidget *widget)
{
    X11WindowUtilities::setSkipTaskbar(widget, true);
}

QRect WidgetUtilities::desktopGeometry(bool wholeScreens)
{
    QRect area;
    // The union starts from a null rectangle, which adds nothing, so with no screens the result
    // stays null.
    for (QScreen *screen : QGuiApplication::screens())
        area = area.united(wholeScreens ? screen->geometry() : screen->availableGeometry());
    return area;
}

void WidgetUtilities::changeTextEditTextDirection(QTextEdit *textEdit)
{
    changeTextEditTextDirection(textEdit, QGuiApplication::layoutDirection());
}

void WidgetUtilities::changeTextEditTextDirection(QTextEdit *textEdit, Qt::LayoutDirection direction)
{
    if (!textEdit)
        return;
    QTextDocument *document = textEdit->document();
    QTextOption option = document->defaultTextOption();
    option.setTextDirection(direction);
    option.setAlignment(direction == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft);
    // The option is a copy, so changes reach the document only when it is set again.
    document->setDefaultTextOption(option);
    textEdit->setLayoutDirection(direction);
}

QString WidgetUtilities::plainToolTip(const QString &text)
{
    // Qt would render such text as markup. Escaping shows "<b>x</b>" literally, and the paragraph
    // around it makes Qt treat the escaped text as rich.
    if (!Qt::mightBeRichText(text))
        return text;
    // Laid out as a plain text is: on its own lines, without breaks of its own.
    return QStringLiteral("<p style=\"white-space:pre\">") + text.toHtmlEscaped() + QStringLiteral("</p>");
}

} // namespace Utilities
} // namespace Kelvora
