#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class QTranslator;

namespace Kelvora {
namespace Utilities {
namespace Localization {

/*
 * Installs the translations of one language for the whole program. Translation files
 * are "<target>_<locale>.qm", looked up first among the resources compiled into the
 * libraries (":/translations/") and then in PathProvider::translationsPath(). The
 * targets are the program itself (its application name), the additional targets that
 * it registers, this library, and Qt's own "qtbase" from Qt's translations folder.
 */
class TranslatorsManager
{
public:
    static const QString RESOURCE_TRANSLATIONS_PATH; // ":/translations"

    static TranslatorsManager *instance();

    void setAdditionalTranslatableTargets(const QStringList &targets);
    QStringList additionalTranslatableTargets() const;

    // Every target whose translations the manager loads, in loading order.
    QStringList translatableTargets() const;
    // Folders searched for translation files, in order.
    static QStringList translationFolders();

    // Removes the translators installed before and installs those of the locale. A
    // locale without any translation leaves the source texts (a warning is logged unless
    // it is the default language).
    void updateTranslators(const QString &locale);

    // The locale of the last updateTranslators(); empty before.
    QString currentLocale() const;
    // The files installed by the last updateTranslators().
    QStringList loadedTranslationFiles() const;

    ~TranslatorsManager();

private:
    TranslatorsManager();
    TranslatorsManager(const TranslatorsManager &) = delete;
    TranslatorsManager &operator=(const TranslatorsManager &) = delete;

    void removeTranslators();

    QStringList m_additionalTargets;
    QString m_currentLocale;
    QStringList m_loadedFiles;
    QList<std::shared_ptr<QTranslator>> m_translators;
};

} // namespace Localization
} // namespace Utilities
} // namespace Kelvora
