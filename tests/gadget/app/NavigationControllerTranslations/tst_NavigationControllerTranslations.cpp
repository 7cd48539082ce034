/*
 * Runs the gadget's real navigation window and page controllers on a copied demo project and
 * checks that a language change reaches texts already built. Global hooks for transport, driver,
 * quitting and message boxes are installed first, so that the controller works without network,
 * device or user. Each test calls makeGadget(), which fills m_window and m_controller;
 * switchLanguage() then acts on that controller, so it must not be called earlier. After a switch
 * the same menus, icons and layout directions are read again and compared with the expected texts.
 * The window and most hooks are torn down after each run, while those set in initTestCase() stay.
 */
#include "PageRig.h"

#include "devices/GuiProperties.h"
#include "gadget/app/NavigationController.h"
#include "gadget/controllers/SoundController.h"
#include "gadget/shell/MessageBoxes.h"
#include "gadget/shell/NavigationWindow.h"
#include "gadget/shell/Settings.h"
#include "gadget/simulator/PseudoDriver.h"
#include "ssdp/DatagramTransport.h"
#include "utilities/Localization/LocaleData.h"
#include "utilities/PathProvider.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QGuiApplication>
#include <QMenu>
#include <QTest>

using namespace Kelvora;
using Kelvora::DeviceControl::MessageBoxes;
using Kelvora::DeviceControl::NavigationWindow;
using Kelvora::DeviceControl::Settings;
using Kelvora::DeviceControl::Controllers::BaseController;
using Kelvora::DeviceControl::Controllers::NavigationController;
using Kelvora::DeviceControl::Controllers::SoundController;

namespace {

// Discovery never leaves the process.
class SilentTransport : public SSDP::DatagramTransport
{
public:
    // Opening and sending report success although nothing is opened or sent, so a caller sees a
    // working transport that finds nothing.
    bool open() override { return true; }
    void close() override { }
    bool isOpen() const override { return true; }
    bool sendSearch(const QByteArray &) override { return true; }
    QList<Subnet> localSubnets() const override { return {}; }
};

// Separators are left out, so positions in the result differ from those in actions(). A null menu
// gives an empty list, on which first() must not be called.
QStringList actionTexts(const QMenu *menu)
{
    QStringList texts;
    if (menu) {
        for (const QAction *action : menu->actions()) {
            if (!action->isSeparator())
                texts.append(action->text());
        }
    }
    return texts;
}

// Icons without a drop-down text are dropped, so the result is meant for contains(), not for
// finding an icon by its index.
QStringList infoTexts(const BaseController *page)
{
    QStringList texts;
    for (const auto &icon : page->icons()) {
        if (!icon.dropDownText().isEmpty())
            texts.append(icon.dropDownText());
    }
    return texts;
}

} // namespace

// Qt Test calls init() and cleanup() around each data row too, so each language of
// languageSwitch() starts with a fresh home directory and window.
class tst_NavigationControllerTranslations : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void languageSwitch_data();
    void languageSwitch();
    void rightToLeftOnlyForArabic();
    void offeredLanguagesNameThemselves();

private:
    NavigationController *makeGadget();
    void switchLanguage(const QString &locale);

    // Owns the window. m_controller is borrowed from it and is valid only as long as this window
    // lives.
    std::unique_ptr<NavigationWindow> m_window;
    NavigationController *m_controller = nullptr;
};

void tst_NavigationControllerTranslations::initTestCase()
{
    PageRig::initialize();
    // The program's catalogs are found by the application name.
    QCoreApplication::setApplicationName(QStringLiteral("Sentrel"));
    // These three hooks are static and must be in place before the first controller is created;
    // cleanup() leaves them set for the following tests.
    NavigationController::setTransportFactory([] { return new SilentTransport; });
    NavigationController::setQuitFunction([] { });
    NavigationController::setDriverFactory([](const Devices::WebServerDeviceProperties &, bool) {
        return static_cast<QuorinDriver::OpenDriver *>(new DeviceControl::PseudoDriver(nullptr));
    });
}

void tst_NavigationControllerTranslations::init()
{
    // Must come before the removal: QDir with an empty path means the current directory, which
    // would then be deleted. A failing QVERIFY2 returns from init() at once.
    QVERIFY2(!Utilities::PathProvider::rootPath().isEmpty(), "SENTREL_ROOT must name the test's private home");
    QDir(Utilities::PathProvider::rootPath()).removeRecursively();
    Settings::resetForTests();
    // Answers each request with 0 straight away, so no test waits for a click.
    MessageBoxes::setHandler([](const MessageBoxes::Request &) { return 0; });
    NavigationController::setPageControllersFactory(nullptr);
}

void tst_NavigationControllerTranslations::cleanup()
{
    // The window goes first, while the factory, the message box handler and the settings it was
    // built with are still in place. The borrowed pointer is cleared next so that it can't dangle.
    m_window.reset();
    m_controller = nullptr;
    NavigationWindow::setControllerFactory(nullptr);
    MessageBoxes::setHandler(nullptr);
    Settings::instance()->setNoServer(false);
    Settings::resetForTests();
}

// Returns null when the demo project can't be copied or the window holds another kind of
// controller, hence the QVERIFY around each call.
NavigationController *tst_NavigationControllerTranslations::makeGadget()
{
    const QString demo = qEnvironmentVariable("SENTREL_DEMO_PROJECT");
    const QString path = Utilities::PathProvider::rootPath() + QStringLiteral("/house.sxprj");
    // QFile::copy() refuses to overwrite, so an earlier copy has to go. The directory is created
    // again because init() removed it.
    QFile::remove(path);
    if (!QDir().mkpath(Utilities::PathProvider::rootPath()) || !QFile::copy(demo, path))
        return nullptr;
    // The settings and the controller factory have to be set before the window is constructed,
    // since the controller is fetched from the window right afterwards.
    Settings::instance()->setNoServer(true);
    Settings::guiProperties()->setTempConfigFileName(path);
    NavigationWindow::setControllerFactory([](NavigationWindow *window) { return new NavigationController(window); });
    m_window = std::make_unique<NavigationWindow>();
    m_controller = dynamic_cast<NavigationController *>(m_window->navigationController());
    return m_controller;
}

// As the settings dialog does when the user confirms another language.
void tst_NavigationControllerTranslations::switchLanguage(const QString &locale)
{
    // A copy, not a reference: setLanguage() changes the live object, and settingsChanged() needs
    // the previous values to see a difference.
    const Devices::GuiProperties old = *Settings::guiProperties();
    Settings::guiProperties()->setLanguage(locale);
    m_controller->settingsChanged(old);
}

void tst_NavigationControllerTranslations::languageSwitch_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("contextMenuEntry");  // the main window's menu (program)
    QTest::addColumn<QString>("favoriteMenuEntry"); // a page's favorite menu (page framework)
    QTest::addColumn<QString>("soundPageInfo");     // the sound page's info text (pages)
    QTest::addColumn<QString>("question");          // a free function's text (context "QObject")
    QTest::addColumn<QString>("lookIn");            // Qt's own catalog: a file dialog's label

    // Values fill the columns by position, so each row needs all six in order: here "de" becomes
    // locale and "Suchen in:" becomes lookIn.
    QTest::newRow("German") << "de" << "Immer im Vordergrund" << "Favorit entfernen"
                            << "Quelle wählen" << "Abbrechen" << "Suchen in:";
    QTest::newRow("Arabic") << "ar" << "دائمًا في المقدمة" << "إزالة من المفضلة" << "اختر المصدر"
                            << "إلغاء" << "اعثر في:";
    // The comparison is exact, so the space before the French colon counts.
    QTest::newRow("French") << "fr" << "Toujours au premier plan" << "Supprimer le favori"
                            << "Choisir la source" << "Annuler" << "Voir dans :";
    QTest::newRow("Italian") << "it" << "Sempre in primo piano" << "Rimuovi preferito"
                             << "Scegli sorgente" << "Annulla" << "Cerca in:";
}

void tst_NavigationControllerTranslations::languageSwitch()
{
    QFETCH(QString, locale);
    QFETCH(QString, contextMenuEntry);
    QFETCH(QString, favoriteMenuEntry);
    QFETCH(QString, soundPageInfo);
    QFETCH(QString, question);
    QFETCH(QString, lookIn);
    // Qt's widget file dialog, as on a desktop without a platform dialog
    const auto lookInText = []() {
        // A new dialog for each call, so its label is made with the translation in force at that
        // moment.
        QFileDialog dialog;
        dialog.setOption(QFileDialog::DontUseNativeDialog, true);
        QLabel *label = dialog.findChild<QLabel *>(QStringLiteral("lookInLabel"));
        // A missing label gives an empty string, which fails the comparison instead of crashing.
        return label ? label->text() : QString();
    };

    QVERIFY(makeGadget());
    // The pointers are fetched once and used again after both switches, so the pages have to
    // survive a switch rather than be rebuilt.
    const QList<BaseController *> pages = m_controller->controllers();
    // Guards the fixed position below: if a page is added or removed, index 7 may no longer be the
    // sound page.
    QCOMPARE(pages.size(), 10);
    auto *sound = qobject_cast<SoundController *>(pages.at(7));
    QVERIFY(sound);
    QCOMPARE(actionTexts(m_controller->contextMenu()).first(), QStringLiteral("Always on top"));
    QVERIFY(actionTexts(pages.at(0)->favoriteContextMenu()).contains(QStringLiteral("Remove favorite")));
    QVERIFY(infoTexts(sound).contains(QStringLiteral("Select sound source")));

    // The texts already on screen change at once, without reopening anything.
    switchLanguage(locale);
    QCOMPARE(actionTexts(m_controller->contextMenu()).first(), contextMenuEntry);
    // The class name in the message tells which page kept its old text.
    for (BaseController *page : pages)
        QVERIFY2(actionTexts(page->favoriteContextMenu()).contains(favoriteMenuEntry), page->metaObject()->className());
    const QStringList info = infoTexts(sound);
    QVERIFY(info.contains(soundPageInfo));
    // Finding the translation isn't enough, as the English text could still stand beside it.
    QVERIFY(!info.contains(QStringLiteral("Select sound source")));
    QCOMPARE(QCoreApplication::translate("QObject", "Cancel"), question);
    QCOMPARE(lookInText(), lookIn);

    // And back.
    switchLanguage(QStringLiteral("en"));
    // Qt's source texts are English, so this holds only once the previous language's Qt
    // translation no longer applies.
    QCOMPARE(lookInText(), QStringLiteral("Look in:"));
    QCOMPARE(actionTexts(m_controller->contextMenu()).first(), QStringLiteral("Always on top"));
    QVERIFY(infoTexts(sound).contains(QStringLiteral("Select sound source")));
}

void tst_NavigationControllerTranslations::rightToLeftOnlyForArabic()
{
    QVERIFY(makeGadget());
    QCOMPARE(m_window->layoutDirection(), Qt::LeftToRight);

    switchLanguage(QStringLiteral("ar"));
    QCOMPARE(m_window->layoutDirection(), Qt::RightToLeft);
    QCOMPARE(m_controller->contextMenu()->layoutDirection(), Qt::RightToLeft);
    // Windows without a parent (the tray and favorite menus, the settings dialog) follow
    // the application.
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    QCOMPARE(m_controller->controllers().at(0)->favoriteContextMenu()->layoutDirection(), Qt::RightToLeft);

    // Switches to another translated language rather than to English, so the direction must follow
    // the language and not merely fall back with the source texts.
    switchLanguage(QStringLiteral("de"));
    QCOMPARE(m_window->layoutDirection(), Qt::LeftToRight);
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    QCOMPARE(m_controller->controllers().at(0)->favoriteContextMenu()->layoutDirection(), Qt::LeftToRight);
}

// No switch happens here: the names are read under the starting language, yet each must appear in
// its own. A locale missing from the map yields an empty string and fails its comparison.
void tst_NavigationControllerTranslations::offeredLanguagesNameThemselves()
{
    QVERIFY(makeGadget());
    QMap<QString, QString> names;
    for (const Utilities::Localization::LocaleData &data : std::as_const(NavigationWindow::s_locales))
        names.insert(data.locale(), data.displayName());
    QCOMPARE(names.value(QStringLiteral("en")), QStringLiteral("English"));
    QCOMPARE(names.value(QStringLiteral("de")), QStringLiteral("Deutsch"));
    QCOMPARE(names.value(QStringLiteral("fr")), QStringLiteral("Français"));
    QCOMPARE(names.value(QStringLiteral("it")), QStringLiteral("Italiano"));
    QCOMPARE(names.value(QStringLiteral("ar")), QStringLiteral("العربية"));
}

// Supplies main(). The .moc include that follows is needed because the Q_OBJECT class is declared
// in a .cpp file.
QTEST_MAIN(tst_NavigationControllerTranslations)
#include "tst_NavigationControllerTranslations.moc"
