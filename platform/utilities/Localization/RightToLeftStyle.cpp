#include "RightToLeftStyle.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOption>

namespace Kelvora {
namespace Utilities {
namespace Localization {

RightToLeftStyle::RightToLeftStyle(QStyle *base)
    : QProxyStyle(base)
{ }

void RightToLeftStyle::drawControl(ControlElement element, const QStyleOption *option,
        QPainter *painter, const QWidget *widget) const
{
    const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option);
    if (element != CE_PushButtonLabel || !painter || !button
            || button->direction != Qt::RightToLeft || button->icon.isNull()
            || button->text.isEmpty()) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    // The icon's place follows the option's direction; the text's alignment, the absolute
    // right of its room, holds in a painter laid out left to right. The text itself keeps
    // its right-to-left order in an isolate (U+2067 ... U+2069).
    QStyleOptionButton label(*button);
    label.text = QChar(0x2067) + button->text + QChar(0x2069);
    const Qt::LayoutDirection direction = painter->layoutDirection();
    painter->setLayoutDirection(Qt::LeftToRight);
    QProxyStyle::drawControl(element, &label, painter, widget);
    painter->setLayoutDirection(direction);
}

void RightToLeftStyle::install()
{
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return;
    QStyle *current = QApplication::style();
    if (dynamic_cast<RightToLeftStyle *>(current))
        return;
    // The proxy takes the current style over: the application leaves it to the proxy.
    QApplication::setStyle(new RightToLeftStyle(current));
}

} // namespace Localization
} // namespace Utilities
} // namespace Kelvora
