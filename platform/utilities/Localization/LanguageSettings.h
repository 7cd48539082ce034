#pragma once

#include "utilities/Localization/LocaleData.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace Kelvora {
namespace Utilities {
namespace Localization {

/*
 * The languages that the programs offer.
 */
class LanguageSettings
{
public:
    static const QString ARABIC_LOCALE;  // "ar", written right to left
    static const QString DEFAULT_LOCALE; // "en", the language of the source texts
    // The source text whose translation names a language in its own words.
    static const char *const LANGUAGE_NAME_SOURCE_TEXT;

    // One entry per language with translations for the running program, its additional
    // targets (TranslatorsManager) or this library, the default language first and the
    // others in the order of their locale codes. The display name is the translation of
    // text ("LanguageName" when empty) with the comment in the given context, taken from
    // that language's translations; without one, this library's own name of the language,
    // else Qt's native name for the locale.
    static QList<LocaleData> locales(const QString &context, const QString &comment,
                                     const QString &text);

    // The locale codes for which translations are installed, sorted, the default first.
    static QStringList availableLocaleCodes();

    // The offered code for a locale code read from a file: the code itself when it is
    // offered (or empty), else its base language when that is offered ("en_GB" and
    // "en-US" give "en", "DE" gives "de"), else the code unchanged.
    static QString offeredLocaleCode(const QString &code);
};

} // namespace Localization
} // namespace Utilities
} // namespace Kelvora
