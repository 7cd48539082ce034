/*
 * Finds out which languages the program can offer and what each calls itself, by looking at the
 * translation catalogs (*.qm) of the registered targets. availableLocaleCodes() derives the codes
 * from the file names, and both other public methods build on it: offeredLocaleCode() matches a
 * wanted code against them, and locales() looks up a display name for each. Nothing is cached, so
 * each call searches the folders again.
 */
#include "LanguageSettings.h"

#include "utilities/Localization/TranslationFile_p.h"
#include "utilities/Localization/TranslatorsManager.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>

namespace Kelvora {
namespace Utilities {
namespace Localization {

const QString LanguageSettings::ARABIC_LOCALE = QStringLiteral("ar");
const QString LanguageSettings::DEFAULT_LOCALE = QStringLiteral("en");
const char *const LanguageSettings::LANGUAGE_NAME_SOURCE_TEXT = "LanguageName";

namespace {

// Must stay equal to the literal in QT_TRANSLATE_NOOP below, because the lookup in locales() finds
// the entry by its context.
const char *const OWN_CONTEXT = "Kelvora::Utilities::Localization::LanguageSettings";

// Marks the text for the translation tools: every language names itself here.
[[maybe_unused]] const char *const OWN_LANGUAGE_NAME =
        QT_TRANSLATE_NOOP("Kelvora::Utilities::Localization::LanguageSettings", "LanguageName");

// Uses a translator of its own that is never installed, so asking for another language's name does
// not change the language of the running program. A file that does not load gives a null string.
QString translationIn(const QString &file, const char *context, const QByteArray &source,
                      const QByteArray &comment)
{
    QTranslator translator;
    if (!translator.load(file))
        return QString();
    return translator.translate(context, source.constData(),
                                comment.isEmpty() ? nullptr : comment.constData());
}

QString fileFor(const QString &target, const QString &code)
{
    return translationFile(TranslatorsManager::translationFolders(), target, code);
}

QString capitalised(const QString &text)
{
    if (text.isEmpty())
        return text;
    return text.left(1).toUpper() + text.mid(1);
}

} // namespace

QStringList LanguageSettings::availableLocaleCodes()
{
    const QStringList targets = TranslatorsManager::instance()->translatableTargets();
    QSet<QString> codes;
    for (const QString &folder : TranslatorsManager::translationFolders()) {
        const QStringList files = QDir(folder).entryList({QStringLiteral("*.qm")}, QDir::Files);
        for (const QString &file : files) {
            for (const QString &target : targets) {
                const QString prefix = target + QLatin1Char('_');
                if (file.startsWith(prefix)) {
                    // With the target KelvoraUtilities, "KelvoraUtilities_pt_BR.qm" leaves
                    // "pt_BR.qm", and dropping the three characters of ".qm" gives "pt_BR".
                    const QString code = file.mid(prefix.size()).chopped(3);
                    if (!code.isEmpty())
                        codes.insert(code);
                }
            }
        }
    }
    // Taken out before sorting and put in front afterwards, so the default is listed first,
    // exactly once, even without a catalog.
    codes.remove(DEFAULT_LOCALE);
    QStringList sorted(codes.begin(), codes.end());
    sorted.sort();
    sorted.prepend(DEFAULT_LOCALE);
    return sorted;
}

QString LanguageSettings::offeredLocaleCode(const QString &code)
{
    const QString trimmed = code.trimmed();
    if (trimmed.isEmpty())
        return code;
    const QStringList offered = availableLocaleCodes();
    if (offered.contains(trimmed))
        return trimmed;
    // Falls back to the bare language: "de_DE.UTF-8" is cut at the first separator to "de". If
    // that is not offered either, the caller gets its own text back unchanged.
    const QString base = trimmed.section(QRegularExpression(QStringLiteral("[_\\-@.]")), 0, 0)
                                 .toLower();
    if (offered.contains(base))
        return base;
    return code;
}

QList<LocaleData> LanguageSettings::locales(const QString &context, const QString &comment,
                                            const QString &text)
{
    const QByteArray contextBytes = context.toUtf8();
    const QByteArray source = text.isEmpty() ? QByteArray(LANGUAGE_NAME_SOURCE_TEXT) : text.toUtf8();
    const QByteArray commentBytes = comment.toUtf8();
    const QStringList targets = TranslatorsManager::instance()->translatableTargets();

    QList<LocaleData> result;
    for (const QString &code : availableLocaleCodes()) {
        QString name;
        // The first target whose catalog gives a usable name wins.
        for (const QString &target : targets) {
            const QString file = fileFor(target, code);
            if (file.isEmpty())
                continue;
            name = translationIn(file, contextBytes.constData(), source, commentBytes);
            // A catalog that "translates" the placeholder as itself names no language.
            if (name == QString::fromUtf8(source))
                name.clear();
            if (!name.isEmpty())
                break;
        }
        // The fallbacks run from this library's own catalog through Qt's native language name to
        // the bare code, so no entry is left without a name.
        if (name.isEmpty()) {
            const QString own = fileFor(QStringLiteral("KelvoraUtilities"), code);
            if (!own.isEmpty())
                name = translationIn(own, OWN_CONTEXT, LANGUAGE_NAME_SOURCE_TEXT, QByteArray());
        }
        const QLocale locale(code);
        if (name.isEmpty())
            name = capitalised(locale.nativeLanguageName());
        if (name.isEmpty())
            name = code;
        result.append(LocaleData(QLocale::languageToString(locale.language()), code, name));
    }
    return result;
}

} // namespace Localization
} // namespace Utilities
} // namespace Kelvora
