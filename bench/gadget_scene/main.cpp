// Figures of the gadget's scene windows: idle CPU of a shown main window, the time of
// one input-mask update, the frame time of a carousel turn and resident memory; then a
// wheel of 8 segments by 3 pages of icons with labels and sliders: the time of a
// selection change by the keyboard, the frame interval of a page turn and the idle CPU
// after it, against bare painted items drawing the same SVG elements. With
// --screenshots <folder> it also writes pictures of the main and a favorite window, of
// the wheel with icons and a command control, and of the settings dialog.
//
//     xvfb-run -s "-screen 0 1920x1080x24" build/dev/bin/bench_gadget_scene --idle 60

#include "gadget/shell/BaseSceneWindow.h"
#include "gadget/shell/CarouselController.h"
#include "gadget/shell/FavoriteWindow.h"
#include "gadget/shell/GraphicsBackend.h"
#include "gadget/shell/NavigationWindow.h"
#include "gadget/shell/QmlTypes.h"
#include "gadgets/CommandControl.h"
#include "gadgets/Models/NavigationIcon.h"
#include "gadgets/NavigationContainer.h"
#include "gadgets/NavigationControl.h"
#include "gadgets/NavigationLabels.h"
#include "gadgets/RendererContainer.h"
#include "gadgets/SvgControlObject.h"
#include "gadgets/ThemeProvider.h"
#include "gadgets/UserConfigurationAreaDialog.h"
#include "gadgets/Utilities/IconRenderer.h"
#include "gadgets/Utilities/BaseQMLWrapper.h"
#include "utilities/X11/InputMaskUpdater.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QKeyEvent>
#include <QQuickPaintedItem>
#include <QQuickWidget>
#include <QSvgRenderer>
#include <QQuickWindow>
#include <QScreen>
#include <QTextStream>
#include <QTimer>

#include <sys/resource.h>

#include <cstdio>
#include <memory>

using namespace Kelvora;

namespace {

void wait(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

double cpuSeconds()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_utime.tv_usec / 1e6 + usage.ru_stime.tv_sec
            + usage.ru_stime.tv_usec / 1e6;
}

QString residentMemory()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return QStringLiteral("?");
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return QString::fromLatin1(line.mid(6).trimmed());
    return QStringLiteral("?");
}

// The window over a plain desktop-like background, cropped around the gadget.
QImage screenshot(DeviceControl::BaseSceneWindow &window, int margin)
{
    const QImage grabbed = window.grab().toImage();
    const double ratio = grabbed.devicePixelRatio();
    const QRect gadget = window.customRect().translated(-window.mapToGlobal(QPoint(0, 0)));
    const QRectF logical = QRectF(gadget.adjusted(-margin, -margin, margin, margin));
    const QRect crop = QRectF(logical.topLeft() * ratio, logical.size() * ratio).toRect().intersected(grabbed.rect());
    QImage out(crop.size(), QImage::Format_RGB32);
    QImage source = grabbed;
    source.setDevicePixelRatio(1);
    QPainter painter(&out);
    QLinearGradient desktop(0, 0, crop.width(), crop.height());
    desktop.setColorAt(0, QColor(0x6d, 0x8f, 0xa8));
    desktop.setColorAt(1, QColor(0xb9, 0xc7, 0xb0));
    painter.fillRect(out.rect(), desktop);
    painter.drawImage(QPoint(0, 0), source, crop);
    return out;
}

const QStringList DEVICE_ICONS { QStringLiteral("lights"), QStringLiteral("lightsGroup"),
                                 QStringLiteral("shutter"), QStringLiteral("curtain"),
                                 QStringLiteral("scenario"), QStringLiteral("thermoregulator"),
                                 QStringLiteral("airConditioner"), QStringLiteral("amplifier"),
                                 QStringLiteral("energyElectricity"), QStringLiteral("loadOk"),
                                 QStringLiteral("presence"), QStringLiteral("lightSensor") };

// 24 icons: names, states and value ranges of a page of devices.
QList<Gadgets::Models::NavigationIcon> benchIcons(int count)
{
    QList<Gadgets::Models::NavigationIcon> icons;
    const QStringList names { QStringLiteral("Kitchen"), QStringLiteral("Hall"), QStringLiteral("Living room"),
                              QStringLiteral("Study"), QStringLiteral("Porch"), QStringLiteral("Bedroom"),
                              QStringLiteral("Bath"), QStringLiteral("Garden") };
    for (int i = 0; i < count; ++i) {
        Gadgets::Utilities::IconRenderer renderer(
                Gadgets::ThemeProvider::getRendererFor(DEVICE_ICONS.at(i % DEVICE_ICONS.size())));
        if (i % 5 == 1)
            renderer.addIndicator(Gadgets::ThemeProvider::getRendererFor(Gadgets::ThemeProvider::FAVORITE_INDICATOR));
        Gadgets::Models::NavigationIcon icon(renderer, QString(), 100 + i);
        icon.setTooltip(names.at(i % names.size()) + QLatin1Char(' ') + QString::number(i / names.size() + 1));
        icon.setState(i % 7 == 3 ? 2 : (i % 11 == 5 ? 1 : 0));
        icon.setSupportsValue(true);
        icon.setMinValue(0);
        icon.setMaxValue(100);
        icon.setValueStep(10);
        icon.setValue((i * 30) % 110);
        icon.setValueFormat(QStringLiteral("%1 %"));
        icons.append(icon);
    }
    return icons;
}

// The floor: one painted item that draws the same SVG elements with the renderer alone.
class BareWheel : public QQuickPaintedItem
{
public:
    BareWheel()
        : m_navigation(Gadgets::ThemeProvider::getRendererFor(QStringLiteral("navigation"))->renderer())
    {
        setSize(QSizeF(400, 460));
        for (int i = 0; i < 8; ++i)
            m_places.append(m_navigation->boundsOnElement(QStringLiteral("navigationIcon%1").arg(i + 1)));
    }
    void setSelected(int index)
    {
        m_selected = index;
        update();
    }
    void paint(QPainter *painter) override
    {
        painter->setRenderHint(QPainter::Antialiasing);
        for (const char *id : { "navigationBackground", "navigationSegments", "navigationCenter", "navigationHome" })
            m_navigation->render(painter, QString::fromLatin1(id),
                                 m_navigation->boundsOnElement(QString::fromLatin1(id)));
        const int first = (m_selected / 8) * 8;
        for (int s = 0; s < 8; ++s) {
            Gadgets::RendererContainer *icon = Gadgets::ThemeProvider::getRendererFor(
                    DEVICE_ICONS.at((first + s) % DEVICE_ICONS.size()));
            if (first + s == m_selected)
                m_navigation->render(painter, QStringLiteral("navigationSelection"),
                                     m_places.at(s).adjusted(-8, -8, 8, 8));
            icon->render(painter, m_places.at(s));
        }
    }

private:
    QSvgRenderer *m_navigation;
    QList<QRectF> m_places;
    int m_selected = 0;
};

struct FrameClock
{
    QList<qint64> frames;
    qint64 frameStart = 0;
    qint64 renderTotal = 0;
    QElapsedTimer clock;
    QMetaObject::Connection started;
    QMetaObject::Connection rendered;

    void attach(QQuickWindow *window)
    {
        clock.start();
        started = QObject::connect(window, &QQuickWindow::beforeSynchronizing,
                                   [this] { frameStart = clock.nsecsElapsed(); });
        rendered = QObject::connect(window, &QQuickWindow::afterRendering, [this] {
            frames.append(clock.nsecsElapsed());
            renderTotal += clock.nsecsElapsed() - frameStart;
        });
    }
    void detach()
    {
        QObject::disconnect(started);
        QObject::disconnect(rendered);
    }
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    int idleSeconds = 60;
    QString screenshots;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--idle") && i + 1 < args.size())
            idleSeconds = args.at(++i).toInt();
        else if (args.at(i) == QLatin1String("--screenshots") && i + 1 < args.size())
            screenshots = args.at(++i);
    }
    QTextStream out(stdout);
    out << "platform: " << QGuiApplication::platformName() << ", screen "
        << QGuiApplication::primaryScreen()->geometry().width() << "x"
        << QGuiApplication::primaryScreen()->geometry().height() << "\n";
    out << "Qt Quick backend: " << DeviceControl::GraphicsBackend::select() << "\n";
    Gadgets::ThemeProvider::initResources();
    DeviceControl::registerQmlTypes();

    DeviceControl::NavigationWindow window;
    QList<QRect> shape;
    QObject::connect(&window, &DeviceControl::BaseSceneWindow::inputShapeApplied,
                     [&shape](const QList<QRect> &r) { shape = r; });
    window.showTo();
    window.moveOnScreen(QPoint(760, 300));
    wait(1500);
    out << "input shape: " << shape.size() << " rectangles\n";
    out << "resident memory (main window shown): " << residentMemory() << "\n";

    // One input-mask update: the window image, its alpha turned into rectangles, the
    // shape applied.
    {
        const int runs = 20;
        QElapsedTimer timer;
        qint64 image = 0, rects = 0, apply = 0;
        for (int i = 0; i < runs; ++i) {
            timer.start();
            const QImage img = window.createWindowImage();
            image += timer.nsecsElapsed();
            timer.start();
            const QList<QRect> r = Utilities::InputMaskUpdater::rectanglesFromAlpha(img);
            rects += timer.nsecsElapsed();
            timer.start();
            Utilities::InputMaskUpdater::applyInputShape(window.winId(), r, QPoint());
            apply += timer.nsecsElapsed();
        }
        out << QString::asprintf("input-mask update: %.2f ms (window image %.2f ms, rectangles %.2f ms, "
                                 "apply %.2f ms), mean of %d\n",
                                 (image + rects + apply) / 1e6 / runs, image / 1e6 / runs,
                                 rects / 1e6 / runs, apply / 1e6 / runs, runs);
    }

    // Idle: nothing moves, so nothing should be drawn or computed.
    {
        out.flush();
        wait(500);
        QElapsedTimer wall;
        const double before = cpuSeconds();
        wall.start();
        wait(idleSeconds * 1000);
        const double used = cpuSeconds() - before;
        out << QString::asprintf("idle CPU over %d s: %.3f%% of one core (%.3f s CPU)\n", idleSeconds,
                                 100.0 * used / (wall.elapsed() / 1000.0), used);
    }

    // A carousel turn.
    std::vector<std::unique_ptr<Gadgets::SvgControlObject>> controls;
    QList<Gadgets::SvgControlObject *> list;
    for (int i = 0; i < 8; ++i) {
        controls.push_back(std::make_unique<Gadgets::SvgControlObject>(QStringLiteral("dataWindow")));
        controls.back()->addElement(QStringLiteral("dataWindowBackground"));
        list.append(controls.back().get());
    }
    DeviceControl::Controllers::CarouselController *carousel = window.carouselController();
    carousel->showCarousel(list, 0.5);
    wait(800);
    {
        QList<qint64> frames;
        qint64 frameStart = 0;
        qint64 renderTotal = 0;
        QElapsedTimer clock;
        clock.start();
        auto started = QObject::connect(window.view()->quickWindow(), &QQuickWindow::beforeSynchronizing,
                                        [&] { frameStart = clock.nsecsElapsed(); });
        auto connection = QObject::connect(window.view()->quickWindow(), &QQuickWindow::afterRendering, [&] {
            frames.append(clock.nsecsElapsed());
            renderTotal += clock.nsecsElapsed() - frameStart;
        });
        int turns = 0;
        for (int t = 0; t < 5; ++t) {
            carousel->setCarouselCurrentIndex((carousel->currentIndex() + 1) % int(list.size()));
            ++turns;
            wait(carousel->highlightMoveDuration() + 300);
        }
        QObject::disconnect(connection);
        QObject::disconnect(started);
        double sum = 0;
        int intervals = 0;
        for (int i = 1; i < frames.size(); ++i) {
            const double d = (frames.at(i) - frames.at(i - 1)) / 1e6;
            if (d < 100) { // frames of one movement, not the pauses between turns
                sum += d;
                ++intervals;
            }
        }
        out << QString::asprintf("carousel turn: %d frames over %d turns, mean frame interval %.2f ms, "
                                 "mean time to synchronise and render a frame %.2f ms\n",
                                 int(frames.size()), turns, intervals ? sum / intervals : 0.0,
                                 frames.isEmpty() ? 0.0 : renderTotal / 1e6 / frames.size());
    }
    out << "resident memory (carousel of 8 shown): " << residentMemory() << "\n";

    carousel->hideCarousel();
    wait(500);

    // The wheel: 8 segments by 3 pages of icons with labels and sliders.
    Gadgets::NavigationControl *wheel = window.navigationContainer()->navigationControl();
    const QList<Gadgets::Models::NavigationIcon> icons = benchIcons(24);
    wheel->setIcons(icons, false);
    wheel->m_labels->setLabelsRefreshButtonsVisible(true);
    wheel->m_labels->showAllSliders();
    // What the navigation controller does with the arrow keys.
    QObject::connect(window.navigationContainer(), &Gadgets::NavigationContainer::keyPressed,
                     [wheel](const QKeyEvent *event) {
                         if (event->key() == Qt::Key_Right)
                             wheel->goAndRotateNext();
                         else if (event->key() == Qt::Key_Left)
                             wheel->goAndRotatePrevious();
                     });
    wait(800);
    {
        FrameClock frames;
        frames.attach(window.view()->quickWindow());
        QElapsedTimer timer;
        qint64 handling = 0;
        int changes = 0;
        int turns = 0;
        for (int i = 0; i < icons.size(); ++i) {
            const int pageBefore = wheel->currentPage();
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_Right, Qt::NoModifier);
            timer.start();
            QCoreApplication::sendEvent(window.view(), &press);
            QCoreApplication::sendEvent(window.view(), &release);
            handling += timer.nsecsElapsed();
            ++changes;
            if (wheel->currentPage() != pageBefore) {
                ++turns;
                wait(400);
            } else {
                wait(40);
            }
        }
        frames.detach();
        out << QString::asprintf("wheel selection change by key: %.3f ms to handle, %.2f ms to synchronise and "
                                 "render a frame (mean of %d frames), %d changes, %d page turns\n",
                                 handling / 1e6 / changes,
                                 frames.frames.isEmpty() ? 0.0 : frames.renderTotal / 1e6 / frames.frames.size(),
                                 int(frames.frames.size()), changes, turns);
    }
    {
        FrameClock frames;
        frames.attach(window.view()->quickWindow());
        const int turns = 6;
        for (int t = 0; t < turns; ++t) {
            wheel->goToNextPage();
            wait(600);
        }
        frames.detach();
        double sum = 0;
        int intervals = 0, dropped = 0;
        for (int i = 1; i < frames.frames.size(); ++i) {
            const double d = (frames.frames.at(i) - frames.frames.at(i - 1)) / 1e6;
            if (d < 100) {
                sum += d;
                ++intervals;
                if (d > 16.7 * 1.5)
                    ++dropped;
            }
        }
        out << QString::asprintf("wheel page turn: %d frames over %d turns, mean frame interval %.2f ms, %d intervals "
                                 "over 25 ms, mean time to synchronise and render a frame %.2f ms\n",
                                 int(frames.frames.size()), turns, intervals ? sum / intervals : 0.0, dropped,
                                 frames.frames.isEmpty() ? 0.0 : frames.renderTotal / 1e6 / frames.frames.size());
    }
    {
        wait(500);
        QElapsedTimer wall;
        const double before = cpuSeconds();
        wall.start();
        wait(std::max(5, idleSeconds / 2) * 1000);
        const double used = cpuSeconds() - before;
        out << QString::asprintf("idle CPU after the wheel over %d s: %.3f%% of one core\n",
                                 std::max(5, idleSeconds / 2), 100.0 * used / (wall.elapsed() / 1000.0));
    }
    // The floor: the same drawings by a bare painted item, redrawn per selection.
    {
        QQuickWidget bare;
        bare.setResizeMode(QQuickWidget::SizeViewToRootObject);
        auto *item = new BareWheel;
        bare.setContent(QUrl(), nullptr, item);
        bare.resize(400, 460);
        bare.show();
        wait(800);
        FrameClock frames;
        frames.attach(bare.quickWindow());
        QElapsedTimer timer;
        qint64 handling = 0;
        for (int i = 0; i < 24; ++i) {
            timer.start();
            item->setSelected(i);
            handling += timer.nsecsElapsed();
            wait(40);
        }
        frames.detach();
        out << QString::asprintf("floor, bare painted item: %.3f ms to handle, %.2f ms to synchronise and render a "
                                 "frame (mean of %d frames)\n",
                                 handling / 1e6 / 24,
                                 frames.frames.isEmpty() ? 0.0 : frames.renderTotal / 1e6 / frames.frames.size(),
                                 int(frames.frames.size()));
    }

    if (!screenshots.isEmpty()) {
        wheel->setIcons(benchIcons(8), false);
        wheel->setCentralContent(Gadgets::ThemeProvider::getRendererFor(Gadgets::ThemeProvider::LIGHTS_SYSTEM),
                                 QString());
        wheel->m_labels->hideAllSliders();
        wheel->setSelectedIcon(wheel->m_shownIcons.at(2), false);
        wait(500);
        screenshot(window, 40).save(screenshots + QStringLiteral("/navigation-wheel.png"));
        Gadgets::CommandControl command(Gadgets::ThemeProvider::getRendererFor(Gadgets::ThemeProvider::COMMAND_CONTROL),
                                        wheel->m_center);
        command.setAutoArrangeButtons(true);
        QList<Gadgets::CommandControl::ButtonData> buttons;
        for (const QString &id : { Gadgets::ThemeProvider::ON, Gadgets::ThemeProvider::OFF }) {
            Gadgets::Models::NavigationIcon icon(Gadgets::Utilities::IconRenderer(Gadgets::ThemeProvider::getRendererFor(id)),
                                                 QString(), 0);
            buttons.append(Gadgets::CommandControl::ButtonData(icon, id.toUpper()));
        }
        command.setActiveButtons(buttons, wheel->getSegmentCenter(2));
        wheel->setCommandControl1(&command, 2);
        wheel->m_labels->setSliderImageVisible(2, true);
        wait(500);
        screenshot(window, 40).save(screenshots + QStringLiteral("/navigation-wheel-commands.png"));
        wheel->clearCommandControls();
        Gadgets::UserConfigurationAreaDialog dialog;
        dialog.setLanguage(QStringLiteral("en"), DeviceControl::NavigationWindow::s_locales);
        dialog.loadSkins(QString());
        dialog.setSkin(QStringLiteral("Default"));
        dialog.setDimension(100);
        dialog.setTransparency(10);
        dialog.setHideLabelsTimeout(30);
        dialog.setGoHomepageTimeout(60);
        dialog.setProjectFilePath(QStringLiteral("/home/user/Documents/demo-house.sxprj"));
        dialog.adjustComboboxesToTheWidestOne();
        dialog.show();
        wait(500);
        dialog.grab().save(screenshots + QStringLiteral("/settings-dialog.png"));
        dialog.hide();
        wheel->setIcons({}, false);
        window.showTo();
        carousel->showCarousel(list, 0.5);
        wait(800);
        screenshot(window, 150).save(screenshots + QStringLiteral("/main-window-carousel.png"));
        carousel->hideCarousel();
        wait(500);
        screenshot(window, 40).save(screenshots + QStringLiteral("/main-window.png"));
        auto *favorite = new DeviceControl::FavoriteWindow(1, 0);
        favorite->showTo();
        favorite->moveOnScreen(QPoint(300, 200));
        wait(800);
        screenshot(*favorite, 30).save(screenshots + QStringLiteral("/favorite-window.png"));
        favorite->destroyLater();
        wait(300);
        out << "screenshots written to " << screenshots << "\n";
    }
    window.prepareToDestroy();
    wait(200);
    return 0;
}
