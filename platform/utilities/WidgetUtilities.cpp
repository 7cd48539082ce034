#include "WidgetUtilities.h"

#include <QGuiApplication>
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
    QWidget *window = widget->window();
    if (!window->isVisible() && !show)
        return;
    if (window->isMinimized())
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    if (!window->isVisible())
        window->show();
    window->raise();
    if (activate)
        window->activateWindow();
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
    document->setDefaultTextOption(option);
    textEdit->setLayoutDirection(direction);
}

} // namespace Utilities
} // namespace Kelvora
