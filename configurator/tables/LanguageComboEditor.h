#pragma once

#include "utilities/Localization/LocaleData.h"

#include <QComboBox>
#include <QList>

namespace Kelvora {
namespace Configurator {
namespace Editors {

/*
 * The configurator's languages by their display names, the locale code as user data.
 * The current item is the last entry with the given code, else the first item.
 */
class LanguageComboEditor : public QComboBox
{
    Q_OBJECT

public:
    // Over the configurator's available locales.
    LanguageComboEditor(const QString &locale, QWidget *parent);
    LanguageComboEditor(const QList<Utilities::Localization::LocaleData> &locales,
                        const QString &locale, QWidget *parent);
};

} // namespace Editors
} // namespace Configurator
} // namespace Kelvora
