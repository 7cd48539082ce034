/*
 * Checks how the application's translators are switched and which languages are offered. The tests
 * share the one TranslatorsManager and the catalogs installed in the process, so those that
 * translate a text call updateTranslators() first instead of relying on what an earlier test left.
 * The result is read back through Qt's own translate(), and a logger sink collects severities for
 * the test that expects a warning.
 */
#include "utilities/Globals.h"
#include "utilities/Localization/LanguageSettings.h"
#include "utilities/Localization/TranslatorsManager.h"
#include "log/Logger.h"

#include <QCoreApplication>
#include <QTest>

using Kelvora::Log::Logger;
using namespace Kelvora::Utilities::Localization;

namespace {

// Qt finds an entry only when context and source text both match, so this has to equal the context
// stored in the catalogs.
const char *const CONTEXT = "Kelvora::Utilities::Localization::LanguageSettings";

// Looks the text up anew on each call, so the answer reflects the catalogs installed at that
// moment. When none has an entry, Qt returns the source text "LanguageName" itself.
QString languageName()
{
    return QCoreApplication::translate(CONTEXT, "LanguageName");
}

} // namespace

class tst_TranslatorsManager : public QObject
{
    Q_OBJECT

private:
    // Filled by the sink with one entry per logged message; a test clears it before the call it
    // wants to watch.
    QList<int> m_severities;

private slots:
    void initTestCase()
    {
        Logger::initialize(Logger::ModeVerbose, QString());
        Logger::setStandardErrorEnabled(false);
        Logger::setSink([this](int severity, const QString &, const QString &) { m_severities.append(severity); });
    }

    // The sink captured this object, so it has to go before the object does.
    void cleanupTestCase() { Logger::setSink(nullptr); }

    void installsAndReplacesTranslators_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("name");
        QTest::newRow("Italian") << "it" << "Italiano";
        QTest::newRow("French") << "fr" << "Français";
        // The full code stays the current locale while the texts come from the German catalog; the
        // file check below therefore looks for "_de", the first two letters only.
        QTest::newRow("German with country") << "de_CH" << "Deutsch";
        QTest::newRow("Arabic") << "ar" << "العربية";
        // Differs from the source text "LanguageName", so English too needs a catalog that
        // answers.
        QTest::newRow("English") << "en" << "English";
    }

    void installsAndReplacesTranslators()
    {
        QFETCH(QString, locale);
        QFETCH(QString, name);
        TranslatorsManager *manager = TranslatorsManager::instance();
        // Loads Italian first so that the row's locale has something to replace. A leftover would
        // show as "Italiano" or as an Italian file in the list.
        manager->updateTranslators(QStringLiteral("it"));
        manager->updateTranslators(locale);
        QCOMPARE(manager->currentLocale(), locale);
        QCOMPARE(languageName(), name);
        // Only this locale's files stay installed.
        for (const QString &file : manager->loadedTranslationFiles())
            QVERIFY2(file.contains(QLatin1Char('_') + locale.left(2)), qPrintable(file));
    }

    void unknownLocaleLeavesSourceTextsAndWarns()
    {
        TranslatorsManager::instance()->updateTranslators(QStringLiteral("it"));
        // Forgets what loading Italian may have logged, so that a warning found below belongs to
        // the unknown locale.
        m_severities.clear();
        TranslatorsManager::instance()->updateTranslators(QStringLiteral("xx"));
        // The bare source text shows that the Italian catalogs were removed although no others
        // took their place.
        QCOMPARE(languageName(), QStringLiteral("LanguageName"));
        QVERIFY(m_severities.contains(Logger::SeverityWarning));
    }

    void targetsComeInOrder()
    {
        QCoreApplication::setApplicationName(QStringLiteral("SentrelAdmin"));
        TranslatorsManager *manager = TranslatorsManager::instance();
        manager->setAdditionalTranslatableTargets(
                {Kelvora::Utilities::Globals::gadgetsLibName(), Kelvora::Utilities::Globals::devicesLibName()});
        // The application's name comes first, then the additional targets in the order given, and
        // last the utilities library, which nobody passed in.
        QCOMPARE(manager->translatableTargets(),
                 (QStringList{"SentrelAdmin", "KelvoraGadgets", "KelvoraDevices", "KelvoraUtilities"}));
    }

    // Qt sets the application's direction from this answer of the installed catalogs.
    void catalogsAnswerTheLayoutDirection_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("direction");
        QTest::newRow("Arabic") << "ar" << "RTL";
        QTest::newRow("German") << "de" << "LTR";
        QTest::newRow("English") << "en" << "LTR";
    }

    void catalogsAnswerTheLayoutDirection()
    {
        QFETCH(QString, locale);
        QFETCH(QString, direction);
        TranslatorsManager::instance()->updateTranslators(locale);
        // The long text is the disambiguation that belongs to the entry, not a default. Without a
        // catalog entry the answer would be "QT_LAYOUT_DIRECTION", so even "LTR" proves that a
        // catalog replied.
        QCOMPARE(QCoreApplication::translate("QGuiApplication", "QT_LAYOUT_DIRECTION",
                         "Translate this string to the string 'LTR' in left-to-right languages "
                         "or to 'RTL' in right-to-left languages (such as Hebrew and Arabic) to "
                         "get proper widget layout."),
                 direction);
    }

    void offeredLocaleCode_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("offered");
        QTest::newRow("offered") << "it" << "it";
        QTest::newRow("region") << "en_GB" << "en";
        QTest::newRow("dash") << "de-AT" << "de";
        QTest::newRow("encoding") << "fr.UTF-8" << "fr";
        QTest::newRow("upper case") << "AR_EG" << "ar";
        // A code without an offered language comes back whole, not cut to "pt", whereas "AR_EG"
        // above is reduced to its language and lowered to "ar".
        QTest::newRow("not offered") << "pt_BR" << "pt_BR";
        QTest::newRow("nonsense") << "_x" << "_x";
        QTest::newRow("empty") << "" << "";
    }

    void offeredLocaleCode()
    {
        QFETCH(QString, code);
        QFETCH(QString, offered);
        QCOMPARE(LanguageSettings::offeredLocaleCode(code), offered);
    }

    void localesListTheInstalledLanguages()
    {
        const QList<LocaleData> locales =
                LanguageSettings::locales(QStringLiteral("Kelvora::Configurator::MainWindow"), QString(), QString());
        QVERIFY(locales.size() >= 5);
        QCOMPARE(locales.first().locale(), LanguageSettings::DEFAULT_LOCALE);
        QStringList codes;
        for (const LocaleData &data : locales) {
            codes.append(data.at(LocaleData::LOCALE_INDEX));
            QVERIFY(!data.displayName().isEmpty());
            // Position 2 and the named getter have to stay in step when the fields are reordered.
            QCOMPARE(data[2], data.displayName());
        }
        QVERIFY(codes.contains(LanguageSettings::ARABIC_LOCALE));
        const int italian = codes.indexOf(QStringLiteral("it"));
        // Rules out both -1 for a missing entry and place 0, which the default locale holds; the
        // at() calls below rely on a valid index.
        QVERIFY(italian > 0);
        QCOMPARE(locales.at(italian).displayName(), QStringLiteral("Italiano"));
        QCOMPARE(locales.at(italian).englishName(), QStringLiteral("Italian"));
        QCOMPARE(locales.at(0).displayName(), QStringLiteral("English"));
        // An index beyond the fields gives an empty text.
        QCOMPARE(LocaleData().at(7), QString());
    }
};

QTEST_GUILESS_MAIN(tst_TranslatorsManager)
#include "tst_TranslatorsManager.moc"
