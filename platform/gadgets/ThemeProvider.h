#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

class QSvgRenderer;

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
 * or `clear()` is called; the containers handed out stay valid (one per id) and follow
 * the theme. GUI thread only.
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
    // Controls, device icons, command buttons and page suffixes (docs/theme.md). A page
    // suffix is the id of the page's device icon; the page's controls draw "<id><suffix>"
    // where the theme has such an element.
    static const QString COMMAND_CONTROL;
    static const QString COMMAND_CONTROL_2;
    static const QString WINDOW_FRAME;
    static const QString ERROR_INDICATOR;
    static const QString LIGHTS;
    static const QString LIGHTS_GROUP;
    static const QString ON;
    static const QString OFF;
    static const QString AUTOMATION;
    static const QString MOTOR_UP;
    static const QString MOTOR_DOWN;
    static const QString MOTOR_OPEN;
    static const QString MOTOR_CLOSE;
    static const QString STOP;
    static const QString SHUTTER;
    static const QString SHUTTER_UP;
    static const QString SHUTTER_DOWN;
    static const QString SHUTTER_GROUP;
    static const QString CURTAIN;
    static const QString CURTAIN_OPEN;
    static const QString CURTAIN_CLOSE;
    static const QString CURTAIN_GROUP;
    static const QString SCENARIO;
    static const QString START;
    static const QString SCENARIO_ENABLE;
    static const QString SCENARIO_DISABLE;
    static const QString PRESENCE;
    static const QString LIGHT_SENSOR;
    static const QString WEBSERVER;
    static const QString WEB_SERVER_VIEW;
    static const QString THERMOREGULATION;
    static const QString THERMOREGULATOR;
    static const QString AIRCONDITIONER;
    static const QString FAHRENHEIT;
    static const QString CELSIUS;
    static const QString THERMO_FANCOIL_LOW;
    static const QString THERMO_FANCOIL_MEDIUM;
    static const QString THERMO_FANCOIL_HIGH;
    static const QString THERMO_FANCOIL_AUTOMATIC;
    static const QString THERMO_FANCOIL_SILENT;
    static const QString THERMO_HEATING;
    static const QString THERMO_COOLING;
    static const QString THERMO_FAN;
    static const QString THERMO_DRY;
    static const QString THERMO_AUTOMATIC;
    static const QString THERMO_ANTIFREEZE;
    static const QString THERMO_MANUAL;
    static const QString THERMO_SWING_ON;
    static const QString THERMO_SWING_OFF;
    static const QString SOUND;
    static const QString AMPLIFIER;
    static const QString AMPLIFIER_GROUP;
    static const QString PREV_TRACK;
    static const QString NEXT_TRACK;
    static const QString ENERGY;
    static const QString ENERGY_ELECTRICITY;
    static const QString ENERGY_WATER;
    static const QString ENERGY_GAS;
    static const QString ENERGY_DOMESTIC_HOT_WATER;
    static const QString ENERGY_HEATING_OR_COOLING;
    static const QString LOAD_MANAGEMENT;
    static const QString LOAD_MANAGEMENT_VIEW;
    static const QString LOAD_OK;
    static const QString LOAD_UNPLUGGED;
    static const QString LOAD_CONTROLLED;
    static const QString LOAD_UNCONTROLLED;
    static const QString LOAD_INFO;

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

private:
    friend class RendererContainer;
    // Finds the drawing of an id in the selected theme (see above).
    static void lookUp(const QString &id, QSvgRenderer **renderer, QString *elementId);
};

} // namespace Gadgets
} // namespace Kelvora
