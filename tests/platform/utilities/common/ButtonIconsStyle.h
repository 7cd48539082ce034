#pragma once

// Test support: the buttons of Qt's own dialogs (a file chooser's Open and Cancel, a
// message box's standard buttons) carry icons, as on an X11 desktop, whose platform theme
// (Qt's generic one among them) says so; the offscreen platform's theme gives them none.
// Installed as the application's style before the programs' own is put over it.

#include <QApplication>
#include <QProxyStyle>

namespace TestSupport {

class ButtonIconsStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint hint, const QStyleOption *option = nullptr,
            const QWidget *widget = nullptr, QStyleHintReturn *returnData = nullptr) const override
    {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

    static void install() { QApplication::setStyle(new ButtonIconsStyle()); }
};

} // namespace TestSupport
