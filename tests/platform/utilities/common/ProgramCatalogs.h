#pragma once

#include "utilities/Globals.h"
#include "utilities/Localization/TranslatorsManager.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// While it lives, the translators find a program's own catalogs and the libraries' as its
// main() registers them (the program's name, the gadgets' and the devices' targets, and
// Qt's own); afterwards the test's name, targets and language again.
class ProgramCatalogs
{
public:
    explicit ProgramCatalogs(const QString &program)
        : m_program(QCoreApplication::applicationName()),
          m_targets(manager()->additionalTranslatableTargets()),
          m_locale(manager()->currentLocale())
    {
        QCoreApplication::setApplicationName(program);
        manager()->setAdditionalTranslatableTargets(
                {Kelvora::Utilities::Globals::gadgetsLibName(), Kelvora::Utilities::Globals::devicesLibName()});
    }
    ~ProgramCatalogs()
    {
        QCoreApplication::setApplicationName(m_program);
        manager()->setAdditionalTranslatableTargets(m_targets);
        manager()->updateTranslators(m_locale);
    }
    ProgramCatalogs(const ProgramCatalogs &) = delete;
    ProgramCatalogs &operator=(const ProgramCatalogs &) = delete;

    // The language the program's windows are in from now on; the direction the application
    // is laid out in for it (once the language's change has reached it).
    static Qt::LayoutDirection use(const QString &language)
    {
        manager()->updateTranslators(language);
        return language == QLatin1String("ar") ? Qt::RightToLeft : Qt::LeftToRight;
    }

private:
    static Kelvora::Utilities::Localization::TranslatorsManager *manager()
    {
        return Kelvora::Utilities::Localization::TranslatorsManager::instance();
    }

    QString m_program;
    QStringList m_targets;
    QString m_locale;
};
