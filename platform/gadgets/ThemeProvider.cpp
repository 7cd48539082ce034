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

static void initGadgetsThemeResources()
{
    Q_INIT_RESOURCE(kelvora_gadgets_themes);
}

namespace Kelvora {
namespace Gadgets {

const QString ThemeProvider::DEFAULT_THEME = QStringLiteral("Default");
const QString ThemeProvider::THEMES_RESOURCE_PATH = QStringLiteral(":/Themes/");
const QString ThemeProvider::STYLE_SHEET_FILE = QStringLiteral("mainUI.qss");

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

namespace {

struct ThemeState
{
    QString skinsFolder;
    QString skinPath;
    int generation = 1;
    // Renderers by file path, containers by id; both live until clear().
    QHash<QString, QSvgRenderer *> renderers;
    QHash<QString, RendererContainer *> containers;
    std::vector<std::unique_ptr<QSvgRenderer>> ownedRenderers;
    std::vector<std::unique_ptr<RendererContainer>> ownedContainers;
    QSvgRenderer emptyRenderer;
};

ThemeState &state()
{
    static ThemeState s;
    return s;
}

QString defaultSkinPath()
{
    return ThemeProvider::THEMES_RESOURCE_PATH + ThemeProvider::DEFAULT_THEME;
}

QString currentSkinPath()
{
    const QString path = state().skinPath;
    return path.isEmpty() ? defaultSkinPath() : path;
}

QStringList skinFolders()
{
    QStringList folders { currentSkinPath() };
    if (folders.first() != defaultSkinPath())
        folders.append(defaultSkinPath());
    return folders;
}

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
    QSvgRenderer *raw = renderer.get();
    s.ownedRenderers.push_back(std::move(renderer));
    s.renderers.insert(path, raw);
    return raw;
}

RendererContainer *makeContainer(const QString &id, QSvgRenderer *renderer, const QString &element)
{
    ThemeState &s = state();
    auto container = std::make_unique<RendererContainer>(renderer, element);
    RendererContainer *raw = container.get();
    s.ownedContainers.push_back(std::move(container));
    s.containers.insert(id, raw);
    return raw;
}

} // namespace

void ThemeProvider::initResources()
{
    initGadgetsThemeResources();
}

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
    const bool found = !path.isEmpty() || skin.isEmpty();
    if (path.isEmpty())
        path = defaultSkinPath();
    if (!found)
        Log::Logger(1) << "bool ThemeProvider::setThemeFile(const QString&)"
                       << ": unknown skin " << skin << ", the default skin is used";
    if (path != currentSkinPath()) {
        s.skinPath = path;
        clear();
    }
    QDir::setSearchPaths(QStringLiteral("theme"), skinFolders());
    return found;
}

QString ThemeProvider::themeFile()
{
    return currentSkinPath();
}

void ThemeProvider::setSkinsFolder(const QString &folder)
{
    state().skinsFolder = folder;
}

QString ThemeProvider::skinsFolder()
{
    return state().skinsFolder;
}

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

QString ThemeProvider::themeFilePath(const QString &fileName)
{
    for (const QString &folder : skinFolders()) {
        const QString path = folder + QLatin1Char('/') + fileName;
        if (QFileInfo::exists(path))
            return path;
    }
    return QString();
}

RendererContainer *ThemeProvider::getRendererFor(const QString &id)
{
    ThemeState &s = state();
    auto found = s.containers.constFind(id);
    if (found != s.containers.constEnd())
        return found.value();

    const QString file = themeFilePath(id + QStringLiteral(".svg"));
    if (!file.isEmpty())
        return makeContainer(id, rendererForFile(file), QString());

    for (const QString &folder : skinFolders()) {
        const QStringList files = QDir(folder).entryList({ QStringLiteral("*.svg") }, QDir::Files,
                                                         QDir::Name);
        for (const QString &name : files) {
            QSvgRenderer *renderer = rendererForFile(folder + QLatin1Char('/') + name);
            if (renderer->isValid() && renderer->elementExists(id))
                return makeContainer(id, renderer, id);
        }
    }
    Log::Logger(1) << "RendererContainer* ThemeProvider::getRendererFor(const QString&)"
                   << ": no theme drawing " << id;
    return makeContainer(id, &s.emptyRenderer, id);
}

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

void ThemeProvider::clear()
{
    ThemeState &s = state();
    s.containers.clear();
    s.renderers.clear();
    s.ownedContainers.clear();
    s.ownedRenderers.clear();
    ++s.generation;
}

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
