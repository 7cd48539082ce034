/*
 * Finds, loads and installs the translation files of one locale and keeps the translators alive
 * while they are installed. updateTranslators() first drops the earlier set, then looks up one
 * file per target and records what was loaded. The additional targets are read only during that
 * call, so they have to be set before it; a later change takes effect at the next update. Qt asks
 * the translator installed last first, so the order of the targets also decides which catalog
 * answers when several hold the same text.
 */
#include "TranslatorsManager.h"

#include "log/Logger.h"
#include "utilities/Globals.h"
#include "utilities/Localization/LanguageSettings.h"
#include "utilities/Localization/TranslationFile_p.h"
#include "utilities/PathProvider.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QTranslator>

namespace Kelvora {
namespace Utilities {
namespace Localization {

const QString TranslatorsManager::RESOURCE_TRANSLATIONS_PATH = QStringLiteral(":/translations");

namespace {

// Besides naming the file, this tells Qt's own catalog from the program's when updateTranslators()
// decides whether to warn.
const QString QT_TARGET = QStringLiteral("qtbase");

// Qt turns the whole application right to left when the installed translations say so;
// this library's catalogs carry the answer, so Qt's own dialogs follow the language even
// where Qt's catalogs are not installed.
[[maybe_unused]] const char *const LAYOUT_DIRECTION[] = QT_TRANSLATE_NOOP3("QGuiApplication",
        "QT_LAYOUT_DIRECTION",
        "Translate this string to the string 'LTR' in left-to-right languages or to 'RTL' in "
        "right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.");

// The file of a target for a locale: "it_IT" falls back to "it".
QString findTranslationFile(const QStringList &folders, const QString &target, const QString &locale)
{
    QStringList candidates{locale};
    // The exact code goes first, then only the part before the first separator: "it_IT" gives
    // "it_IT" and "it", while "zh_Hant_TW" gives "zh" without trying "zh_Hant". A separator at
    // position 0 adds no candidate, as its base would be empty.
    const int separator = locale.indexOf(QRegularExpression(QStringLiteral("[_-]")));
    if (separator > 0)
        candidates.append(locale.left(separator));
    // The code is the outer loop: an exact match in a later folder wins over the base language in
    // an earlier one.
    for (const QString &code : candidates) {
        const QString path = translationFile(folders, target, code);
        if (!path.isEmpty())
            return path;
    }
    return QString();
}

} // namespace

TranslatorsManager *TranslatorsManager::instance()
{
    // Created at the first call and destroyed at program exit, when the application object may
    // already be gone; removeTranslators() checks for that.
    static TranslatorsManager manager;
    return &manager;
}

TranslatorsManager::TranslatorsManager() = default;

TranslatorsManager::~TranslatorsManager()
{
    removeTranslators();
}

void TranslatorsManager::setAdditionalTranslatableTargets(const QStringList &targets)
{
    m_additionalTargets = targets;
}

QStringList TranslatorsManager::additionalTranslatableTargets() const
{
    return m_additionalTargets;
}

QStringList TranslatorsManager::translatableTargets() const
{
    QStringList targets;
    const QString program = QCoreApplication::applicationName();
    if (!program.isEmpty())
        targets.append(program);
    // Empty names and repeats are dropped, so no catalog is installed twice, even when the program
    // or an additional target carries this library's name.
    for (const QString &t : m_additionalTargets) {
        if (!t.isEmpty() && !targets.contains(t))
            targets.append(t);
    }
    if (!targets.contains(Globals::utilitiesLibName()))
        targets.append(Globals::utilitiesLibName());
    return targets;
}

QStringList TranslatorsManager::translationFolders()
{
    return {RESOURCE_TRANSLATIONS_PATH, PathProvider::translationsPath()};
}

void TranslatorsManager::removeTranslators()
{
    // The application does not own installed translators. They are taken out of it before the list
    // is cleared, which releases them.
    if (QCoreApplication::instance()) {
        for (const auto &translator : qAsConst(m_translators))
            QCoreApplication::removeTranslator(translator.get());
    }
    m_translators.clear();
    m_loadedFiles.clear();
}

void TranslatorsManager::updateTranslators(const QString &locale)
{
    using Kelvora::Log::Logger;
    removeTranslators();
    // Stored before the checks below, so currentLocale() gives the requested locale even when
    // nothing could be installed.
    m_currentLocale = locale;
    if (!QCoreApplication::instance()) {
        Logger(Logger::SeverityError)
                << "void Kelvora::Utilities::Localization::TranslatorsManager::updateTranslators(const QString&)"
                << ": no application object";
        return;
    }
    // An empty locale thus just removes the translations and shows the source texts, without a
    // warning.
    if (locale.isEmpty())
        return;

    QList<QPair<QString, QStringList>> lookups;
    const QStringList folders = translationFolders();
    for (const QString &target : translatableTargets())
        lookups.append({target, folders});
    // Qt's catalog is looked up in Qt's folder alone and, being last in the list, is installed
    // last.
    lookups.append({QT_TARGET, {QLibraryInfo::path(QLibraryInfo::TranslationsPath)}});

    bool anyOwn = false;
    for (const auto &lookup : qAsConst(lookups)) {
        const QString file = findTranslationFile(lookup.second, lookup.first, locale);
        if (file.isEmpty())
            continue;
        auto translator = std::make_shared<QTranslator>();
        if (!translator->load(file)) {
            Logger(Logger::SeverityWarning)
                    << "void Kelvora::Utilities::Localization::TranslatorsManager::updateTranslators(const QString&)"
                    << ": cannot load" << file;
            // A file that fails to load is neither listed in m_loadedFiles nor counted as a
            // translation; the other targets still get theirs.
            continue;
        }
        QCoreApplication::installTranslator(translator.get());
        m_translators.append(translator);
        m_loadedFiles.append(file);
        // Qt's catalog alone does not count: with only "qtbase_fr.qm" found, the locale "fr" still
        // logs the warning below.
        if (lookup.first != QT_TARGET)
            anyOwn = true;
    }
    if (!anyOwn && locale != LanguageSettings::DEFAULT_LOCALE)
        Logger(Logger::SeverityWarning)
                << "void Kelvora::Utilities::Localization::TranslatorsManager::updateTranslators(const QString&)"
                << ": no translations for the locale" << locale;
}

QString TranslatorsManager::currentLocale() const
{
    return m_currentLocale;
}

QStringList TranslatorsManager::loadedTranslationFiles() const
{
    return m_loadedFiles;
}

} // namespace Localization
} // namespace Utilities
} // namespace Kelvora
