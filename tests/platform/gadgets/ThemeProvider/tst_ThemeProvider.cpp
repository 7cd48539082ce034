#include "gadgets/FavoriteControl.h"
#include "gadgets/InfoControl.h"
#include "gadgets/NavigationContainer.h"
#include "gadgets/NavigationControl.h"
#include "gadgets/NavigationLabels.h"
#include "gadgets/RendererContainer.h"
#include "gadgets/ThemeEngineHandler.h"
#include "gadgets/ThemeProvider.h"

#include <QDir>
#include <QFile>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>

using namespace Kelvora::Gadgets;

class tst_ThemeProvider : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void defaultThemeHasEveryElement_data();
    void defaultThemeHasEveryElement();
    void filesAndImages();
    void skinFallsBackToTheDefault();
};

void tst_ThemeProvider::initTestCase()
{
    ThemeProvider::initResources();
    QVERIFY(ThemeProvider::setThemeFile(QString()));
}

void tst_ThemeProvider::defaultThemeHasEveryElement_data()
{
    QTest::addColumn<QString>("id");
    for (const QString &id :
         { ThemeProvider::SOLID_BACKGROUND_ID, ThemeProvider::FAVORITE_INDICATOR,
           ThemeProvider::LIGHTS_SYSTEM, ThemeProvider::AUTOMATION_SYSTEM, ThemeProvider::SCENARIO_SYSTEM,
           ThemeProvider::THERMOREGULATION_SYSTEM, ThemeProvider::LIGHT_SENSOR_SYSTEM,
           ThemeProvider::PRESENCE_SYSTEM, ThemeProvider::WEBSERVER_SYSTEM, ThemeProvider::SOUND_SYSTEM,
           ThemeProvider::ENERGY_SYSTEM, ThemeProvider::LOAD_MANAGEMENT_SYSTEM,
           NavigationControl::BACKGROUND_ID, NavigationControl::CLOSE_ID,
           NavigationControl::CENTER_BUTTON_ID, NavigationControl::RESIZE_ID,
           NavigationContainer::FULLSCREEN_CLOSE_ID, InfoControl::PANEL_ID, InfoControl::DRAG_ID,
           FavoriteControl::BACKGROUND_ID, FavoriteControl::CENTER_BUTTON_ID,
           FavoriteControl::RESIZE_BUTTON_ID, FavoriteControl::CLOSE_BUTTON_ID, FavoriteControl::SIZE_ID,
           QString(NavigationLabels::SLIDER_PLACEHOLDER).arg(2), QStringLiteral("navigation"),
           QStringLiteral("favorite"), QStringLiteral("dataWindow") })
        QTest::newRow(qPrintable(id)) << id;
}

void tst_ThemeProvider::defaultThemeHasEveryElement()
{
    QFETCH(QString, id);
    RendererContainer *container = ThemeProvider::getRendererFor(id);
    QVERIFY(container);
    QVERIFY(container->isValid());
    QVERIFY(!container->bounds().isEmpty());
    QCOMPARE(ThemeProvider::getRendererFor(id), container); // cached
}

void tst_ThemeProvider::filesAndImages()
{
    bool ok = false;
    const QString qss = ThemeProvider::fileContentsToString(ThemeProvider::STYLE_SHEET_FILE, &ok);
    QVERIFY(ok);
    QVERIFY(qss.contains(QStringLiteral("QMenu")));
    ThemeProvider::fileContentsToString(QStringLiteral("missing.qss"), &ok);
    QVERIFY(!ok);

    const QImage background = ThemeProvider::renderImage(QStringLiteral("fullScreenBackground.png"));
    QVERIFY(!background.isNull());
    QCOMPARE(qAlpha(background.pixel(background.width() / 2, background.height() / 2)), 255);
    QCOMPARE(ThemeProvider::renderImage(QStringLiteral("navigation.svg"), QSize(80, 92)).size(), QSize(80, 92));

    // The handler makes theme files reachable under "theme:".
    ThemeEngineHandler handler;
    QVERIFY(QFile::exists(QStringLiteral("theme:mainUI.qss")));
}

void tst_ThemeProvider::skinFallsBackToTheDefault()
{
    // A skin of its own that redraws only the favorite: the wheel comes from the default.
    QTemporaryDir skins;
    QVERIFY(QDir(skins.path()).mkpath(QStringLiteral("Plain")));
    QFile favorite(skins.path() + QStringLiteral("/Plain/favorite.svg"));
    QVERIFY(favorite.open(QIODevice::WriteOnly));
    favorite.write("<svg xmlns='http://www.w3.org/2000/svg' width='100' height='40' viewBox='0 0 100 40'>"
                   "<g id='favoriteBackground'><rect width='100' height='40' fill='#123'/></g></svg>");
    favorite.close();
    ThemeProvider::setSkinsFolder(skins.path());
    QVERIFY(ThemeProvider::availableSkins().contains(QStringLiteral("Plain")));

    const int generation = ThemeProvider::generation();
    QVERIFY(ThemeProvider::setThemeFile(QStringLiteral("Plain")));
    QVERIFY(ThemeProvider::generation() != generation);
    QCOMPARE(ThemeProvider::getRendererFor(QStringLiteral("favorite"))->renderer()->defaultSize(), QSize(100, 40));
    QVERIFY(ThemeProvider::getRendererFor(NavigationControl::BACKGROUND_ID)->isValid());
    QVERIFY(!ThemeProvider::fileContentsToString(ThemeProvider::STYLE_SHEET_FILE).isEmpty());

    QVERIFY(!ThemeProvider::setThemeFile(QStringLiteral("NoSuchSkin")));
    QCOMPARE(ThemeProvider::themeFile(), QStringLiteral(":/Themes/Default"));
    QVERIFY(!ThemeProvider::getRendererFor(QStringLiteral("noSuchElement"))->isValid());
    ThemeProvider::setSkinsFolder(QString());
}

QTEST_MAIN(tst_ThemeProvider)
#include "tst_ThemeProvider.moc"
