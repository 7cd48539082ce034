#pragma once

#include <QProxyStyle>
#include <QStyleOptionToolButton>

namespace Kelvora {
namespace Configurator {

/*
 * The style of the main window's language button: the button draws as it does at rest in
 * every state, under the pointer and pressed too, with its icon and its menu arrow.
 *
 * The window's style sheet gives the button no background of its own, and none under the
 * pointer; a style sheet hands such a button to the widget style with a button colour that
 * has no colour at all, and a style that makes its hover panel of that colour (Qt's default
 * style does) drew a black box over the button, its arrow lost in it. At rest an auto-raised
 * tool button has no panel, so with the states that raise one left out the button keeps its
 * look.
 */
class LanguageButtonStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
            const QWidget *widget = nullptr) const override
    {
        if (control == CC_ToolButton) {
            if (const auto *button = qstyleoption_cast<const QStyleOptionToolButton *>(option)) {
                QStyleOptionToolButton atRest(*button);
                atRest.state &= ~(State_MouseOver | State_Raised | State_Sunken | State_On);
                atRest.activeSubControls = SC_None;
                QProxyStyle::drawComplexControl(control, &atRest, painter, widget);
                return;
            }
        }
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    }
};

} // namespace Configurator
} // namespace Kelvora
