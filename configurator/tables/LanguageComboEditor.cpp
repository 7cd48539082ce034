/*
 * Lists the given locales in order and selects the one whose code matches; the shorter constructor
 * passes in the main window's locales.
 */
#include "configurator/tables/LanguageComboEditor.h"

#include "configurator/shell/MainWindow.h"

namespace Kelvora {
namespace Configurator {
namespace Editors {

using Utilities::Localization::LocaleData;

LanguageComboEditor::LanguageComboEditor(const QString &locale, QWidget *parent)
    : LanguageComboEditor(MainWindow::locales(), locale, parent)
{
}

LanguageComboEditor::LanguageComboEditor(const QList<LocaleData> &locales, const QString &locale,
                                         QWidget *parent)
    : QComboBox(parent)
{
    int current = 0;
    for (int i = 0; i < locales.size(); ++i) {
        addItem(locales.at(i).displayName(), locales.at(i).locale());
        // The search runs on after a match: with codes en, it, en and locale en, index 2 is
        // selected.
        if (locales.at(i).locale() == locale)
            current = i;
    }
    if (count() > 0)
        setCurrentIndex(current);
}

} // namespace Editors
} // namespace Configurator
} // namespace Kelvora
