#pragma once

#include <QProxyStyle>

namespace Kelvora {
namespace Utilities {
namespace Localization {

/*
 * The programs' style: the application's style with what it draws wrongly right to left
 * mended.
 *
 * A push button with an icon and a text (Qt's own dialogs give theirs one: Open, Cancel,
 * OK) laid out right to left had its text drawn against the button's left edge, over its
 * frame and cut there, far from its icon: the style aligns the text to
 * the right of its room, left of the icon, and the painter, laid out right to left, turns
 * that alignment to the left once more. Its text is now drawn right beside its icon, the
 * two centred in the button as a left-to-right button draws them, mirrored.
 */
class RightToLeftStyle : public QProxyStyle
{
public:
    // Over the given style (taken over), or over the application's default style.
    explicit RightToLeftStyle(QStyle *base = nullptr);

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
            const QWidget *widget = nullptr) const override;

    // Makes the application's style one over the style it has, whatever that is (nothing
    // when it already is one, or without a QApplication).
    static void install();
};

} // namespace Localization
} // namespace Utilities
} // namespace Kelvora
