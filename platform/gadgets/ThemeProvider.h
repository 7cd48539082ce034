#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

namespace Kelvora {
namespace Gadgets {

class RendererContainer;

/*
 * The theme (skin) of the gadget. A skin is a folder holding SVG files, the style sheet
 * "mainUI.qss" and images; the default skin is compiled in under ":/Themes/Default".
 * Every file or element that a skin lacks is taken from the default skin. The format is
 * described in docs/theme.md.
 *
 * Drawings are found by id: an id that names a file of the skin ("navigation" for
 * "navigation.svg") gives the whole file; any other id is looked up as an element id in
 * the skin's SVG files, in file-name order. Renderers are cached until the theme changes
 * or `clear()` is called. GUI thread only.
 */
class ThemeProvider
{
public:
    static const QString DEFAULT_THEME;
    static const QString THEMES_RESOURCE_PATH;
    static const QString STYLE_SHEET_FILE;

    // Element ids of the theme.
    static const QString SOLID_BACKGROUND_ID;
    static const QString FAVORITE_INDICATOR;
    static const QString LIGHTS_SYSTEM;
    static const QString AUTOMATION_SYSTEM;
    static const QString SCENARIO_SYSTEM;
    static const QString THERMOREGULATION_SYSTEM;
    static const QString LIGHT_SENSOR_SYSTEM;
    static const QString PRESENCE_SYSTEM;
    static const QString WEBSERVER_SYSTEM;
    static const QString SOUND_SYSTEM;
    static const QString ENERGY_SYSTEM;
    static const QString LOAD_MANAGEMENT_SYSTEM;

    // Registers the compiled-in theme resources.
    static void initResources();

    // Selects the skin: a skin name (a folder under the skins folder, or a compiled-in
    // skin) or the path of a skin folder. An unknown skin selects the default skin and
    // gives false.
    static bool setThemeFile(const QString &skin);
    // The folder of the selected skin.
    static QString themeFile();
    // Folder in which skins are looked up by name (besides the compiled-in ones).
    static void setSkinsFolder(const QString &folder);
    static QString skinsFolder();
    // Names of the skins found in the skins folder and compiled in.
    static QStringList availableSkins();

    // The full path of a file of the selected skin, or of the default skin when the
    // selected one lacks it; empty when neither has it.
    static QString themeFilePath(const QString &fileName);

    // The drawing with that id; never null (an unknown id gives an invalid container).
    static RendererContainer *getRendererFor(const QString &id);
    // The text of a theme file ("mainUI.qss"); empty and *ok false when unreadable.
    static QString fileContentsToString(const QString &fileName, bool *ok = nullptr);
    // A theme image, at its own size or scaled to `size`; SVG files are rendered.
    static QImage renderImage(const QString &fileName, const QSize &size = QSize());

    // Forgets every cached renderer (they are made again on use).
    static void clear();
    // Re-reads the skins folder and reloads the selected skin.
    static void sync();
    // Incremented whenever the drawings may have changed; controls compare it.
    static int generation();
};

} // namespace Gadgets
} // namespace Kelvora
