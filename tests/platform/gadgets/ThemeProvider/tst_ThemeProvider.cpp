/*
 * Checks that the default theme can draw the listed elements, that theme files and images load,
 * and that a skin replaces some drawings while the rest come from the default. ThemeProvider keeps
 * its theme and skins folder in static state shared by the tests, so initTestCase() selects the
 * default and the two skin tests return to it before they end. Those two write small SVG skins
 * into temporary folders and recognise them by size or colour.
 */
#include "gadgets/FavoriteControl.h"
#include "gadgets/InfoControl.h"
#include "gadgets/NavigationContainer.h"
#include "gadgets/NavigationControl.h"
#include "gadgets/NavigationLabels.h"
#include "gadgets/RendererContainer.h"
#include "gadgets/ThemeEngineHandler.h"
#include "gadgets/SvgWindowFrame.h"
#include "gadgets/ThemeProvider.h"
#include "gadgets/Utilities/IconRenderer.h"

#include <QDir>
#include <QFile>
#include <QSvgRenderer>
#include <QPainter>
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
    void containersFollowTheSkin();

private:
    static QStringList pageDrawings();
};

// The list is kept by hand: a new drawing constant is checked against the default theme once it is
// added here.
QStringList tst_ThemeProvider::pageDrawings()
{
    return { ThemeProvider::COMMAND_CONTROL, ThemeProvider::COMMAND_CONTROL_2, ThemeProvider::WINDOW_FRAME,
             ThemeProvider::ERROR_INDICATOR, ThemeProvider::LIGHTS, ThemeProvider::LIGHTS_GROUP,
             ThemeProvider::ON, ThemeProvider::OFF, ThemeProvider::AUTOMATION, ThemeProvider::MOTOR_UP,
             ThemeProvider::MOTOR_DOWN, ThemeProvider::MOTOR_OPEN, ThemeProvider::MOTOR_CLOSE,
             ThemeProvider::STOP, ThemeProvider::SHUTTER, ThemeProvider::SHUTTER_UP, ThemeProvider::SHUTTER_DOWN,
             ThemeProvider::SHUTTER_GROUP, ThemeProvider::CURTAIN, ThemeProvider::CURTAIN_OPEN,
             ThemeProvider::CURTAIN_CLOSE, ThemeProvider::CURTAIN_GROUP, ThemeProvider::SCENARIO,
             ThemeProvider::START, ThemeProvider::SCENARIO_ENABLE, ThemeProvider::SCENARIO_DISABLE,
             ThemeProvider::PRESENCE, ThemeProvider::LIGHT_SENSOR, ThemeProvider::WEBSERVER,
             ThemeProvider::THERMOREGULATION, ThemeProvider::THERMOREGULATOR,
             ThemeProvider::AIRCONDITIONER, ThemeProvider::FAHRENHEIT, ThemeProvider::CELSIUS,
             ThemeProvider::THERMO_FANCOIL_LOW, ThemeProvider::THERMO_FANCOIL_MEDIUM,
             ThemeProvider::THERMO_FANCOIL_HIGH, ThemeProvider::THERMO_FANCOIL_AUTOMATIC,
             ThemeProvider::THERMO_FANCOIL_SILENT, ThemeProvider::THERMO_HEATING, ThemeProvider::THERMO_COOLING,
             ThemeProvider::THERMO_FAN, ThemeProvider::THERMO_DRY, ThemeProvider::THERMO_AUTOMATIC,
             ThemeProvider::THERMO_ANTIFREEZE, ThemeProvider::THERMO_MANUAL, ThemeProvider::THERMO_SWING_ON,
             ThemeProvider::THERMO_SWING_OFF, ThemeProvider::SOUND, ThemeProvider::AMPLIFIER,
             ThemeProvider::AMPLIFIER_GROUP, ThemeProvider::PREV_TRACK, ThemeProvider::NEXT_TRACK,
             ThemeProvider::ENERGY, ThemeProvider::ENERGY_ELECTRICITY, ThemeProvider::ENERGY_WATER,
             ThemeProvider::ENERGY_GAS, ThemeProvider::ENERGY_DOMESTIC_HOT_WATER,
             ThemeProvider::ENERGY_HEATING_OR_COOLING, ThemeProvider::LOAD_MANAGEMENT,
             ThemeProvider::LOAD_OK, ThemeProvider::LOAD_UNPLUGGED,
             ThemeProvider::LOAD_CONTROLLED, ThemeProvider::LOAD_UNCONTROLLED, ThemeProvider::LOAD_INFO };
}

void tst_ThemeProvider::initTestCase()
{
    ThemeProvider::initResources();
    // An empty name selects the default theme.
    QVERIFY(ThemeProvider::setThemeFile(QString()));
}

void tst_ThemeProvider::defaultThemeHasEveryElement_data()
{
    QTest::addColumn<QString>("id");
    // Numbered ids are built from their placeholder with one sample number, such as 2 for the
    // slider and 8 for the icon, so other numbers are not covered by these rows.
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
           QStringLiteral("favorite"), QStringLiteral("dataWindow"),
           NavigationControl::SEGMENTS_ID, NavigationControl::BACK_BUTTON_ID, NavigationControl::REFRESH_BUTTON_ID,
           NavigationControl::HOME_GLYPH_ID, NavigationControl::CENTRAL_CONTENT_ID,
           QString(NavigationControl::ICON_PLACEHOLDER).arg(8), NavigationControl::SELECTION_ID,
           NavigationControl::NO_STATUS_ICON_ID, NavigationControl::PAGE_MARK_ID,
           NavigationControl::PAGE_MARK_CURRENT_ID, NavigationControl::EXPAND_MARK_ID,
           NavigationContainer::FULLSCREEN_REFRESH_ID, NavigationLabels::LABEL_REFRESH_ID,
           NavigationLabels::SLIDER_BAR_ID, NavigationLabels::SLIDER_FILL_ID, NavigationLabels::LABEL_EDIT_ID,
           FavoriteControl::REFRESH_BUTTON_ID, FavoriteControl::LABEL_ID, FavoriteControl::SLIDER_ID,
           FavoriteControl::COMMAND_AREA_ID, SvgWindowFrame::TITLE_BAR_ID, SvgWindowFrame::CLOSE_BUTTON_ID,
           SvgWindowFrame::RESIZE_BUTTON_ID })
        QTest::newRow(qPrintable(id)) << id;
    // Every drawing a page asks for by a constant.
    for (const QString &id : pageDrawings())
        QTest::newRow(qPrintable(QStringLiteral("page drawing ") + id)) << id;
}

void tst_ThemeProvider::defaultThemeHasEveryElement()
{
    QFETCH(QString, id);
    RendererContainer *container = ThemeProvider::getRendererFor(id);
    // An unknown id also yields a container, only an invalid one, so a pointer that is not null
    // does not yet prove that the element exists.
    QVERIFY(container);
    QVERIFY(container->isValid());
    // An element that is present but draws nothing has empty bounds and fails here.
    QVERIFY(!container->bounds().isEmpty());
    // Asking twice must give the same object, since callers keep the pointer.
    QCOMPARE(ThemeProvider::getRendererFor(id), container); // cached
}

void tst_ThemeProvider::filesAndImages()
{
    bool ok = false;
    const QString qss = ThemeProvider::fileContentsToString(ThemeProvider::STYLE_SHEET_FILE, &ok);
    QVERIFY(ok);
    QVERIFY(qss.contains(QStringLiteral("QMenu")));
    // Here ok is still true from the first call, so the check below passes only if the failed read
    // sets it to false.
    ThemeProvider::fileContentsToString(QStringLiteral("missing.qss"), &ok);
    QVERIFY(!ok);

    const QImage background = ThemeProvider::renderImage(QStringLiteral("fullScreenBackground.png"));
    QVERIFY(!background.isNull());
    // An alpha of 255 in the middle pixel shows that the background is opaque there.
    QCOMPARE(qAlpha(background.pixel(background.width() / 2, background.height() / 2)), 255);
    // An SVG is rendered at the size asked for.
    QCOMPARE(ThemeProvider::renderImage(QStringLiteral("navigation.svg"), QSize(80, 92)).size(), QSize(80, 92));

    // The handler makes theme files reachable under "theme:".
    ThemeEngineHandler handler;
    QVERIFY(QFile::exists(QStringLiteral("theme:mainUI.qss")));
}

void tst_ThemeProvider::skinFallsBackToTheDefault()
{
    // A skin of its own that redraws only the favorite: the wheel comes from the default.
    QTemporaryDir skins;
    // A skin is a subfolder of the skins folder, and the subfolder's name is the skin's name.
    QVERIFY(QDir(skins.path()).mkpath(QStringLiteral("Plain")));
    QFile favorite(skins.path() + QStringLiteral("/Plain/favorite.svg"));
    QVERIFY(favorite.open(QIODevice::WriteOnly));
    favorite.write("<svg xmlns='http://www.w3.org/2000/svg' width='100' height='40' viewBox='0 0 100 40'>"
                   "<g id='favoriteBackground'><rect width='100' height='40' fill='#123'/></g></svg>");
    // Closing flushes the buffered text, so the provider reads a complete file.
    favorite.close();
    ThemeProvider::setSkinsFolder(skins.path());
    QVERIFY(ThemeProvider::availableSkins().contains(QStringLiteral("Plain")));

    // The number is compared only for being different, so the test does not depend on how many
    // theme changes came before.
    const int generation = ThemeProvider::generation();
    QVERIFY(ThemeProvider::setThemeFile(QStringLiteral("Plain")));
    QVERIFY(ThemeProvider::generation() != generation);
    // The size 100 x 40 is the one written above, which proves that the drawing comes from the
    // skin.
    QCOMPARE(ThemeProvider::getRendererFor(QStringLiteral("favorite"))->renderer()->defaultSize(), QSize(100, 40));
    // The skin has no navigation drawing, so a valid container here must come from the default
    // theme.
    QVERIFY(ThemeProvider::getRendererFor(NavigationControl::BACKGROUND_ID)->isValid());
    QVERIFY(!ThemeProvider::fileContentsToString(ThemeProvider::STYLE_SHEET_FILE).isEmpty());

    // A name that is not found returns false and also leaves "Plain": the theme in force
    // afterwards is the default, as the next check shows.
    QVERIFY(!ThemeProvider::setThemeFile(QStringLiteral("NoSuchSkin")));
    QCOMPARE(ThemeProvider::themeFile(), QStringLiteral(":/Themes/Default"));
    QVERIFY(!ThemeProvider::getRendererFor(QStringLiteral("noSuchElement"))->isValid());
    // The setting outlives this test while the temporary folder is deleted at its end, so the path
    // is taken back.
    ThemeProvider::setSkinsFolder(QString());
}

void tst_ThemeProvider::containersFollowTheSkin()
{
    // Drawings kept across a skin change (icons, command controls, pages hold them) stay
    // valid and show the new skin.
    QTemporaryDir skins;
    QVERIFY(QDir(skins.path()).mkpath(QStringLiteral("Red")));
    QFile lights(skins.path() + QStringLiteral("/Red/icons.svg"));
    QVERIFY(lights.open(QIODevice::WriteOnly));
    // Solid red at 32 x 32 differs from the default drawing, 64 x 64, in both colour and size, so
    // either one tells which skin is shown.
    lights.write("<svg xmlns='http://www.w3.org/2000/svg' width='32' height='32' viewBox='0 0 32 32'>"
                 "<g id='lightsSystem'><rect width='32' height='32' fill='#ff0000'/></g></svg>");
    lights.close();
    ThemeProvider::setSkinsFolder(skins.path());
    QVERIFY(ThemeProvider::setThemeFile(QString()));
    // Fetched once under the default theme and held through the changes below, the way icons and
    // pages hold theirs.
    RendererContainer *kept = ThemeProvider::getRendererFor(ThemeProvider::LIGHTS_SYSTEM);
    const Utilities::IconRenderer icon(kept, { ThemeProvider::getRendererFor(ThemeProvider::FAVORITE_INDICATOR) });
    // Paints the icon onto a fresh transparent image of the same size each time, so a picture
    // cached for that size would show up as a stale result.
    auto draw = [&icon] {
        QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        icon.render(&painter, QRectF(0, 0, 32, 32));
        // Painting has to end before the image is handed out.
        painter.end();
        return image;
    };
    QCOMPARE(kept->bounds().size(), QSizeF(64, 64));
    // The skin's red has the value 255, so anything below 250 rules it out.
    QVERIFY(qRed(draw().pixel(16, 28)) < 250); // the default drawing
    QVERIFY(ThemeProvider::setThemeFile(QStringLiteral("Red")));
    // The skin change refreshes the existing container instead of replacing it, which keeps
    // pointers held elsewhere usable.
    QCOMPARE(ThemeProvider::getRendererFor(ThemeProvider::LIGHTS_SYSTEM), kept);
    QVERIFY(kept->isValid());
    QCOMPARE(kept->bounds().size(), QSizeF(32, 32));
    QCOMPARE(draw().pixel(16, 28), qRgba(255, 0, 0, 255)); // drawn again, not taken from the cache
    // Clearing must not destroy or invalidate containers that are still held.
    ThemeProvider::clear();
    QVERIFY(kept->isValid());
    QVERIFY(icon.isValid());
    QVERIFY(ThemeProvider::setThemeFile(QString()));
    // A container kept across clear() still follows the next theme change, from 32 x 32 back to 64
    // x 64.
    QCOMPARE(kept->bounds().size(), QSizeF(64, 64));
    ThemeProvider::setSkinsFolder(QString());
}

QTEST_MAIN(tst_ThemeProvider)
#include "tst_ThemeProvider.moc"
