#pragma once

#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>

namespace Kelvora {
namespace Updater {

/*
 * The style of a field that shows a path: its label text is laid out in the field's own
 * direction. A painter takes the application's direction, not the widget's, so in a
 * right-to-left language a combo box set left to right still drew "/tmp/kits" as
 * "tmp/kits/".
 */
class PathFieldStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
            const QWidget *widget = nullptr) const override
    {
        if (element != CE_ComboBoxLabel || !option || !painter) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        const Qt::LayoutDirection direction = painter->layoutDirection();
        painter->setLayoutDirection(option->direction);
        QProxyStyle::drawControl(element, option, painter, widget);
        painter->setLayoutDirection(direction);
    }
};

} // namespace Updater
} // namespace Kelvora
