#pragma once

#include <Qt>

class QTextEdit;
class QWidget;

namespace Kelvora {
namespace Utilities {

class WidgetUtilities
{
public:
    // Brings a window to the front: a minimised window is restored, then raised. With
    // activate, it also gets the keyboard focus (activateWindow); with show, a hidden
    // window is shown first (otherwise a hidden window stays hidden).
    static void moveToTop(QWidget *widget, bool activate, bool show);

    // The writing direction of the text edit's document follows the application's layout
    // direction (or the given one): right to left for right-to-left layouts.
    static void changeTextEditTextDirection(QTextEdit *textEdit);
    static void changeTextEditTextDirection(QTextEdit *textEdit, Qt::LayoutDirection direction);
};

} // namespace Utilities
} // namespace Kelvora
