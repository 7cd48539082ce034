/*
 * Finds theme files and drawings in the selected skin, with the built-in default skin behind it,
 * and caches the parsed SVG files. setThemeFile() turns a skin name into a folder, and each later
 * search walks the list from skinFolders(). getRendererFor() hands out one lasting container per
 * drawing id, and lookUp() finds the renderer and element behind an id. All of this shares one
 * ThemeState. A change of skin deletes the renderers but keeps the containers, and raises the
 * generation number so that holders of old renderer pointers can notice.
 */
#include "gadgets/ThemeProvider.h"

#include "gadgets/RendererContainer.h"
#include "log/Logger.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

#include <memory>
#include <vector>

// Q_INIT_RESOURCE declares a function and so cannot be used inside a namespace; this wrapper has
// to stay at global scope.
static void initGadgetsThemeResources()
{
    Q_INIT_RESOURCE(kelvora_gadgets_themes);
}

namespace Kelvora {
namespace Gadgets {

const QString ThemeProvider::DEFAULT_THEME = QStringLiteral("Default");
// Ends with a slash, so skin names are appended to it directly.
const QString ThemeProvider::THEMES_RESOURCE_PATH = QStringLiteral(":/Themes/");
const QString ThemeProvider::STYLE_SHEET_FILE = QStringLiteral("mainUI.qss");

// The drawing ids below double as file names in lookUp(): "lights" is first sought as lights.svg,
// then as an element with that id inside the skin's SVG files. Changing a value therefore means
// changing the skins too.
const QString ThemeProvider::SOLID_BACKGROUND_ID = QStringLiteral("solidBackground");
const QString ThemeProvider::FAVORITE_INDICATOR = QStringLiteral("favoriteIndicator");
const QString ThemeProvider::LIGHTS_SYSTEM = QStringLiteral("lightsSystem");
const QString ThemeProvider::AUTOMATION_SYSTEM = QStringLiteral("automationSystem");
const QString ThemeProvider::SCENARIO_SYSTEM = QStringLiteral("scenarioSystem");
const QString ThemeProvider::THERMOREGULATION_SYSTEM = QStringLiteral("thermoregulationSystem");
const QString ThemeProvider::LIGHT_SENSOR_SYSTEM = QStringLiteral("lightSensorSystem");
const QString ThemeProvider::PRESENCE_SYSTEM = QStringLiteral("presenceSystem");
const QString ThemeProvider::WEBSERVER_SYSTEM = QStringLiteral("webServerSystem");
const QString ThemeProvider::SOUND_SYSTEM = QStringLiteral("soundSystem");
const QString ThemeProvider::ENERGY_SYSTEM = QStringLiteral("energySystem");
const QString ThemeProvider::LOAD_MANAGEMENT_SYSTEM = QStringLiteral("loadManagementSystem");
const QString ThemeProvider::COMMAND_CONTROL = QStringLiteral("commandControl");
const QString ThemeProvider::COMMAND_CONTROL_2 = QStringLiteral("commandControl2");
const QString ThemeProvider::WINDOW_FRAME = QStringLiteral("windowFrame");
const QString ThemeProvider::ERROR_INDICATOR = QStringLiteral("errorIndicator");
const QString ThemeProvider::LIGHTS = QStringLiteral("lights");
const QString ThemeProvider::LIGHTS_GROUP = QStringLiteral("lightsGroup");
const QString ThemeProvider::ON = QStringLiteral("on");
const QString ThemeProvider::OFF = QStringLiteral("off");
const QString ThemeProvider::AUTOMATION = QStringLiteral("automation");
const QString ThemeProvider::MOTOR_UP = QStringLiteral("motorUp");
const QString ThemeProvider::MOTOR_DOWN = QStringLiteral("motorDown");
const QString ThemeProvider::MOTOR_OPEN = QStringLiteral("motorOpen");
const QString ThemeProvider::MOTOR_CLOSE = QStringLiteral("motorClose");
const QString ThemeProvider::STOP = QStringLiteral("stop");
const QString ThemeProvider::SHUTTER = QStringLiteral("shutter");
const QString ThemeProvider::SHUTTER_UP = QStringLiteral("shutterUp");
const QString ThemeProvider::SHUTTER_DOWN = QStringLiteral("shutterDown");
const QString ThemeProvider::SHUTTER_GROUP = QStringLiteral("shutterGroup");
const QString ThemeProvider::CURTAIN = QStringLiteral("curtain");
const QString ThemeProvider::CURTAIN_OPEN = QStringLiteral("curtainOpen");
const QString ThemeProvider::CURTAIN_CLOSE = QStringLiteral("curtainClose");
const QString ThemeProvider::CURTAIN_GROUP = QStringLiteral("curtainGroup");
const QString ThemeProvider::SCENARIO = QStringLiteral("scenario");
const QString ThemeProvider::START = QStringLiteral("start");
const QString ThemeProvider::SCENARIO_ENABLE = QStringLiteral("scenarioEnable");
const QString ThemeProvider::SCENARIO_DISABLE = QStringLiteral("scenarioDisable");
const QString ThemeProvider::PRESENCE = QStringLiteral("presence");
const QString ThemeProvider::LIGHT_SENSOR = QStringLiteral("lightSensor");
const QString ThemeProvider::WEBSERVER = QStringLiteral("webServer");
const QString ThemeProvider::WEB_SERVER_VIEW = QStringLiteral("webServerView");
const QString ThemeProvider::THERMOREGULATION = QStringLiteral("thermoregulation");
const QString ThemeProvider::THERMOREGULATOR = QStringLiteral("thermoregulator");
const QString ThemeProvider::AIRCONDITIONER = QStringLiteral("airConditioner");
const QString ThemeProvider::FAHRENHEIT = QStringLiteral("fahrenheit");
const QString ThemeProvider::CELSIUS = QStringLiteral("celsius");
const QString ThemeProvider::THERMO_FANCOIL_LOW = QStringLiteral("thermoFancoilLow");
const QString ThemeProvider::THERMO_FANCOIL_MEDIUM = QStringLiteral("thermoFancoilMedium");
const QString ThemeProvider::THERMO_FANCOIL_HIGH = QStringLiteral("thermoFancoilHigh");
const QString ThemeProvider::THERMO_FANCOIL_AUTOMATIC = QStringLiteral("thermoFancoilAutomatic");
const QString ThemeProvider::THERMO_FANCOIL_SILENT = QStringLiteral("thermoFancoilSilent");
const QString ThemeProvider::THERMO_HEATING = QStringLiteral("thermoHeating");
const QString ThemeProvider::THERMO_COOLING = QStringLiteral("thermoCooling");
const QString ThemeProvider::THERMO_FAN = QStringLiteral("thermoFan");
const QString ThemeProvider::THERMO_DRY = QStringLiteral("thermoDry");
const QString ThemeProvider::THERMO_AUTOMATIC = QStringLiteral("thermoAutomatic");
const QString ThemeProvider::THERMO_ANTIFREEZE = QStringLiteral("thermoAntifreeze");
const QString ThemeProvider::THERMO_MANUAL = QStringLiteral("thermoManual");
const QString ThemeProvider::THERMO_SWING_ON = QStringLiteral("thermoSwingOn");
const QString ThemeProvider::THERMO_SWING_OFF = QStringLiteral("thermoSwingOff");
const QString ThemeProvider::SOUND = QStringLiteral("sound");
const QString ThemeProvider::AMPLIFIER = QStringLiteral("amplifier");
const QString ThemeProvider::AMPLIFIER_GROUP = QStringLiteral("amplifierGroup");
const QString ThemeProvider::PREV_TRACK = QStringLiteral("prevTrack");
const QString ThemeProvider::NEXT_TRACK = QStringLiteral("nextTrack");
const QString ThemeProvider::ENERGY = QStringLiteral("energy");
const QString ThemeProvider::ENERGY_ELECTRICITY = QStringLiteral("energyElectricity");
const QString ThemeProvider::ENERGY_WATER = QStringLiteral("energyWater");
const QString ThemeProvider::ENERGY_GAS = QStringLiteral("energyGas");
const QString ThemeProvider::ENERGY_DOMESTIC_HOT_WATER = QStringLiteral("energyDomesticHotWater");
const QString ThemeProvider::ENERGY_HEATING_OR_COOLING = QStringLiteral("energyHeatingOrCooling");
const QString ThemeProvider::LOAD_MANAGEMENT = QStringLiteral("loadManagement");
const QString ThemeProvider::LOAD_MANAGEMENT_VIEW = QStringLiteral("loadManagementView");
const QString ThemeProvider::LOAD_OK = QStringLiteral("loadOk");
const QString ThemeProvider::LOAD_UNPLUGGED = QStringLiteral("loadUnplugged");
const QString ThemeProvider::LOAD_CONTROLLED = QStringLiteral("loadControlled");
const QString ThemeProvider::LOAD_UNCONTROLLED = QStringLiteral("loadUncontrolled");
const QString ThemeProvider::LOAD_INFO = QStringLiteral("loadInfo");

namespace {

// The state shared by the functions below. The hash tables hold plain pointers for quick lookup,
// while the vectors beside them own the objects, so an entry must enter or leave both together.
struct ThemeState
{
    QString skinsFolder;
    QString skinPath;
    // Raised by each clear(). Code that remembers the number can compare it with generation() to
    // learn that its renderer pointer is out of date.
    int generation = 1;
    // Renderers by file path, containers by id; both live until clear().
    QHash<QString, QSvgRenderer *> renderers;
    std::vector<std::unique_ptr<QSvgRenderer>> ownedRenderers;
    // Containers by id, kept for the whole run so that the pointers handed out stay valid.
    QHash<QString, RendererContainer *> containers;
    std::vector<std::unique_ptr<RendererContainer>> ownedContainers;
    // Stands in for drawings that were not found, so lookUp() can give a non-null renderer. It has
    // no content, so its isValid() is false, and clear() leaves it alone.
    QSvgRenderer emptyRenderer;
};

// The state is built on the first call, so it exists no matter which function is used first.
ThemeState &state()
{
    static ThemeState s;
    return s;
}

QString defaultSkinPath()
{
    return ThemeProvider::THEMES_RESOURCE_PATH + ThemeProvider::DEFAULT_THEME;
}

// An empty skinPath means the default skin, so lookups work before setThemeFile() has been called.
QString currentSkinPath()
{
    const QString path = state().skinPath;
    return path.isEmpty() ? defaultSkinPath() : path;
}

// The order is the search order: "/skins/Dark" gives "/skins/Dark", then ":/Themes/Default". When
// the default skin is selected it is listed once, which saves searching it twice.
QStringList skinFolders()
{
    QStringList folders { currentSkinPath() };
    if (folders.first() != defaultSkinPath())
        folders.append(defaultSkinPath());
    return folders;
}

// Parses each file once and keeps the result until clear(). An invalid file is cached as well, so
// it is logged once and not at every lookup; callers must check isValid() themselves.
QSvgRenderer *rendererForFile(const QString &path)
{
    ThemeState &s = state();
    auto found = s.renderers.constFind(path);
    if (found != s.renderers.constEnd())
        return found.value();
    auto renderer = std::make_unique<QSvgRenderer>(path);
    if (!renderer->isValid())
        Log::Logger(1) << "QSvgRenderer* ThemeProvider::rendererForFile(const QString&)"
                       << ": invalid theme file " << path;
    // The plain pointer is taken before the move empties the unique_ptr. It stays good as the
    // vector grows, since only the owners are moved, not the renderers.
    QSvgRenderer *raw = renderer.get();
    s.ownedRenderers.push_back(std::move(renderer));
    s.renderers.insert(path, raw);
    return raw;
}

} // namespace

// Qt does not register resources from a static library by itself. In such a build this must run
// before anything reads from THEMES_RESOURCE_PATH.
void ThemeProvider::initResources()
{
    initGadgetsThemeResources();
}

// Tries the skin as an absolute folder, then inside the skins folder, then among the built-in
// themes. With "/skins" as the skins folder, "Dark" becomes "/skins/Dark" if that folder exists,
// else ":/Themes/Dark", so a user's skin wins over a built-in one of the same name. An empty name
// selects the default skin and returns true; an unknown name selects it too, but returns false.
bool ThemeProvider::setThemeFile(const QString &skin)
{
    ThemeState &s = state();
    QString path;
    if (!skin.isEmpty()) {
        const QFileInfo direct(skin);
        if (direct.isAbsolute() && direct.isDir())
            path = direct.absoluteFilePath();
        else if (!s.skinsFolder.isEmpty() && QFileInfo(s.skinsFolder + QLatin1Char('/') + skin).isDir())
            path = QFileInfo(s.skinsFolder + QLatin1Char('/') + skin).absoluteFilePath();
        else if (QFileInfo(THEMES_RESOURCE_PATH + skin).isDir())
            path = THEMES_RESOURCE_PATH + skin;
    }
    // Has to be worked out before the default path is filled in, after which a failed search could
    // no longer be told from a good one.
    const bool found = !path.isEmpty() || skin.isEmpty();
    if (path.isEmpty())
        path = defaultSkinPath();
    if (!found)
        Log::Logger(1) << "bool ThemeProvider::setThemeFile(const QString&)"
                       << ": unknown skin " << skin << ", the default skin is used";
    // Choosing the present skin again keeps the parsed renderers and the generation number.
    if (path != currentSkinPath()) {
        s.skinPath = path;
        clear();
    }
    // Set even when the skin did not change, so that a first call with the default skin also makes
    // "theme:" paths work.
    QDir::setSearchPaths(QStringLiteral("theme"), skinFolders());
    return found;
}

QString ThemeProvider::themeFile()
{
    return currentSkinPath();
}

// Only stores the folder. The current skin is not resolved again, so set the folder before calling
// setThemeFile() with a name from it.
void ThemeProvider::setSkinsFolder(const QString &folder)
{
    state().skinsFolder = folder;
}

QString ThemeProvider::skinsFolder()
{
    return state().skinsFolder;
}

// Merges the built-in skins with the folders in the skins folder. A name present in both is listed
// once, and setThemeFile() then takes the one from the skins folder.
QStringList ThemeProvider::availableSkins()
{
    QStringList skins = QDir(THEMES_RESOURCE_PATH).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    if (!state().skinsFolder.isEmpty()) {
        const QStringList own = QDir(state().skinsFolder).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        for (const QString &name : own)
            if (!skins.contains(name))
                skins.append(name);
    }
    skins.sort();
    return skins;
}

// The fallback works file by file, so a skin need only contain the files it changes. The result is
// empty when neither folder has the file.
QString ThemeProvider::themeFilePath(const QString &fileName)
{
    for (const QString &folder : skinFolders()) {
        const QString path = folder + QLatin1Char('/') + fileName;
        if (QFileInfo::exists(path))
            return path;
    }
    return QString();
}

// Returns the same container for an id every time, and never null: an id without a drawing gets a
// container too. The pointer stays valid across skin changes because clear() does not touch the
// containers.
RendererContainer *ThemeProvider::getRendererFor(const QString &id)
{
    ThemeState &s = state();
    auto found = s.containers.constFind(id);
    if (found != s.containers.constEnd())
        return found.value();
    std::unique_ptr<RendererContainer> container(new RendererContainer(id));
    RendererContainer *raw = container.get();
    s.ownedContainers.push_back(std::move(container));
    s.containers.insert(id, raw);
    return raw;
}

// Looks for a file named after the id first, then for an element with that id inside any SVG file.
// The file search covers both folders before the element search starts, so "<id>.svg" in the
// default skin comes before an element in the selected skin's shared file. Both output pointers
// must be non-null, and the renderer found in a file lives only until clear().
void ThemeProvider::lookUp(const QString &id, QSvgRenderer **renderer, QString *elementId)
{
    ThemeState &s = state();
    const QString file = themeFilePath(id + QStringLiteral(".svg"));
    if (!file.isEmpty()) {
        *renderer = rendererForFile(file);
        // An empty element id means that the whole file is the drawing.
        elementId->clear();
        return;
    }
    for (const QString &folder : skinFolders()) {
        // Sorting by name makes the choice repeatable when several files contain the same id.
        // Files opened in vain stay cached and serve later searches.
        const QStringList files = QDir(folder).entryList({ QStringLiteral("*.svg") }, QDir::Files,
                                                         QDir::Name);
        for (const QString &name : files) {
            QSvgRenderer *r = rendererForFile(folder + QLatin1Char('/') + name);
            if (r->isValid() && r->elementExists(id)) {
                *renderer = r;
                *elementId = id;
                return;
            }
        }
    }
    Log::Logger(1) << "RendererContainer* ThemeProvider::getRendererFor(const QString&)"
                   << ": no theme drawing " << id;
    *renderer = &s.emptyRenderer;
    *elementId = id;
}

// An empty string can mean an empty file or a failure; only ok tells them apart, and it may be
// null.
QString ThemeProvider::fileContentsToString(const QString &fileName, bool *ok)
{
    const QString path = themeFilePath(fileName);
    QFile file(path);
    const bool opened = !path.isEmpty() && file.open(QIODevice::ReadOnly);
    if (ok)
        *ok = opened;
    if (!opened) {
        Log::Logger(1) << "QString ThemeProvider::fileContentsToString(const QString&, bool*)"
                       << ": cannot read " << fileName;
        return QString();
    }
    return QString::fromUtf8(file.readAll());
}

// An invalid size, such as QSize(), means the image's own size. An SVG is drawn straight at the
// target size and so stays sharp, while other formats are loaded and then scaled. Both are
// stretched to the size without keeping proportions. The SVG renderer here is a local one, so the
// image does not depend on the cache or on clear().
QImage ThemeProvider::renderImage(const QString &fileName, const QSize &size)
{
    const QString path = themeFilePath(fileName);
    if (path.isEmpty()) {
        Log::Logger(1) << "QImage ThemeProvider::renderImage(const QString&, const QSize&)"
                       << ": no theme image " << fileName;
        return QImage();
    }
    if (path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
        QSvgRenderer renderer(path);
        const QSize target = size.isValid() ? size : renderer.defaultSize();
        QImage image(target, QImage::Format_ARGB32_Premultiplied);
        // A new QImage has undefined pixels, so it must be filled before an SVG with transparent
        // areas is drawn on it.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter);
        return image;
    }
    QImage image(path);
    if (size.isValid() && !image.isNull() && image.size() != size)
        image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image;
}

// Deletes the cached renderers, so plain renderer pointers obtained earlier must not be used
// afterwards. The table and its owners are emptied together, or the table would hand out deleted
// renderers.
void ThemeProvider::clear()
{
    ThemeState &s = state();
    // The containers stay (they are handed out); they look their drawing up again.
    s.renderers.clear();
    s.ownedRenderers.clear();
    ++s.generation;
}

// Drops the cache without changing the skin, so that files are read afresh, and registers the
// folders for "theme:" paths again.
void ThemeProvider::sync()
{
    clear();
    QDir::setSearchPaths(QStringLiteral("theme"), skinFolders());
}

int ThemeProvider::generation()
{
    return state().generation;
}

} // namespace Gadgets
} // namespace Kelvora
