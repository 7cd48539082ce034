// Figures of the gadget's scene windows: idle CPU of a shown main window, the time of
// one input-mask update, the frame time of a carousel turn and resident memory. With
// --screenshots <folder> it also writes pictures of the main and a favorite window.
//
//     xvfb-run -s "-screen 0 1920x1080x24" build/dev/bin/bench_gadget_scene --idle 60

#include "gadget/shell/BaseSceneWindow.h"
#include "gadget/shell/CarouselController.h"
#include "gadget/shell/FavoriteWindow.h"
#include "gadget/shell/GraphicsBackend.h"
#include "gadget/shell/NavigationWindow.h"
#include "gadget/shell/QmlTypes.h"
#include "gadgets/SvgControlObject.h"
#include "gadgets/ThemeProvider.h"
#include "gadgets/Utilities/BaseQMLWrapper.h"
#include "utilities/X11/InputMaskUpdater.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QQuickWidget>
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

    if (!screenshots.isEmpty()) {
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
