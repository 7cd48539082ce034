// Figures of the gadget's scene windows: idle CPU of a shown main window, the time and
// picture of one input-shape update, the CPU of the labels' fade, the frame time of a
// carousel turn and resident memory; then a wheel of 8 segments by 3 pages of icons with
// labels and sliders: the time of a selection change by the keyboard, the frame interval of
// a page turn and the idle CPU after it. Floors, interleaved with the gadget in 5 rounds
// (medians): bare painted items drawing the same SVG elements from pictures cached as the
// gadget caches them (the disc once, the icons on a layer of their own), and a bare item
// of the labels' size faded the same way in a plain translucent window. Each figure is
// printed beside its goal; the last line says whether every goal was met. With
// --screenshots <folder> it also writes pictures of the main and a favorite window, of the
// wheel with icons and a command control, and of the settings dialog.
//
//     xvfb-run -s "-screen 0 1920x1080x24" build/release/bin/bench_gadget_scene --idle 60

#include "gadget/shell/BaseSceneWindow.h"
#include "gadget/shell/CarouselController.h"
#include "gadget/shell/FavoriteWindow.h"
#include "gadget/shell/GraphicsBackend.h"
#include "gadget/shell/NavigationWindow.h"
#include "gadget/shell/QmlTypes.h"
#include "gadgets/CommandControl.h"
#include "gadgets/FavoriteControl.h"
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
#include <QHash>
#include <QPainter>
#include <QPropertyAnimation>
#include <QKeyEvent>
#include <QQuickPaintedItem>
#include <QQuickWidget>
#include <QSvgRenderer>
#include <QQuickWindow>
#include <QScreen>
#include <QTextStream>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

using namespace Kelvora;

namespace {

// Runs a nested event loop instead of sleeping, so timers, animations, repaints and the window's
// signals go on while the bench waits. Slots may therefore run during each call, and the locals
// they capture must still be alive.
void wait(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// User plus system time of the whole process, all threads together, so work done off the GUI
// thread is counted too. Just the difference of two readings is of use: 2 s and 500000 µs of user
// time with 0.25 s of system time read as 2.75.
double cpuSeconds()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_utime.tv_usec / 1e6 + usage.ru_stime.tv_sec
            + usage.ru_stime.tv_usec / 1e6;
}

// The VmRSS line of /proc/self/status with its six-character label cut off, for instance "84512
// kB", unit included. It is text for printing, and "?" stands for a file that can't be opened or
// has no such line.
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
    // The grab is in device pixels while widget geometry is in logical ones, so the crop has to be
    // scaled by the ratio before it can index into the picture.
    const QImage grabbed = window.grab().toImage();
    const double ratio = grabbed.devicePixelRatio();
    // Subtracting the window's global origin turns customRect() from screen coordinates into the
    // window's own, which are those of the grab.
    const QRect gadget = window.customRect().translated(-window.mapToGlobal(QPoint(0, 0)));
    const QRectF logical = QRectF(gadget.adjusted(-margin, -margin, margin, margin));
    // With a gadget at (100, 100) of 400x460, a margin of 40 and a ratio of 2, the logical
    // rectangle (60, 60) 480x540 becomes the crop (120, 120) 960x1080. The intersection trims a
    // margin that reaches past the window's edge, so no pixels are read from outside the grab.
    const QRect crop = QRectF(logical.topLeft() * ratio, logical.size() * ratio).toRect().intersected(grabbed.rect());
    QImage out(crop.size(), QImage::Format_RGB32);
    QImage source = grabbed;
    // With the ratio at 1, drawImage() copies one source pixel to one output pixel. Left at 2, the
    // picture would be drawn at half its size in the top left corner.
    source.setDevicePixelRatio(1);
    QPainter painter(&out);
    QLinearGradient desktop(0, 0, crop.width(), crop.height());
    desktop.setColorAt(0, QColor(0x6d, 0x8f, 0xa8));
    desktop.setColorAt(1, QColor(0xb9, 0xc7, 0xb0));
    // The output has no alpha channel and starts uninitialised, so the gradient has to cover all
    // of it before the translucent grab is blended on top.
    painter.fillRect(out.rect(), desktop);
    painter.drawImage(QPoint(0, 0), source, crop);
    return out;
}

// Both benchIcons() and BareWheel index this list modulo its size, so the gadget and the floor
// draw the same element for the same icon number. A change here changes both sides of the
// comparison alike.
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
        // Icons 1, 6, 11, 16 and 21 of a set of 24 carry a second element, so part of the wheel
        // draws composed icons.
        if (i % 5 == 1)
            renderer.addIndicator(Gadgets::ThemeProvider::getRendererFor(Gadgets::ThemeProvider::FAVORITE_INDICATOR));
        Gadgets::Models::NavigationIcon icon(renderer, QString(), 100 + i);
        // The number goes up once per run through the names, which keeps labels distinct: icon 1
        // is "Hall 1" and icon 9 is "Hall 2".
        icon.setTooltip(names.at(i % names.size()) + QLatin1Char(' ') + QString::number(i / names.size() + 1));
        // The first test wins over the second. Of 24 icons, 3, 10 and 17 get state 2, icons 5 and
        // 16 get state 1 and the others 0.
        icon.setState(i % 7 == 3 ? 2 : (i % 11 == 5 ? 1 : 0));
        icon.setSupportsValue(true);
        icon.setMinValue(0);
        icon.setMaxValue(100);
        icon.setValueStep(10);
        // Gives 0, 30, 60, 90, 10, 40, 70, 100 and so on: multiples of 10 from 0 to 100, so each
        // value lies within the bounds and on a step set above. A modulus of 100 would never reach
        // the maximum.
        icon.setValue((i * 30) % 110);
        icon.setValueFormat(QStringLiteral("%1 %"));
        icons.append(icon);
    }
    return icons;
}

// The floor's own picture cache: an element rendered once per pixel size, then drawn as a
// picture, as the gadget's controls draw theirs.
class BareCache
{
public:
    // Looks up the picture by renderer, element and pixel size, and renders the SVG just on a
    // miss; later calls cost one image draw. Entries stay as long as the cache does, and the
    // renderer is known by its address, so renderers have to outlive the cache.
    void draw(QPainter *painter, QSvgRenderer *renderer, const QString &id, const QRectF &target)
    {
        // Mapping through the device transform gives the size in real pixels, scaling included, so
        // the picture is as sharp as a direct render. Sizes round up: 40.2 by 31 becomes 41x31.
        const QRectF device = painter->deviceTransform().mapRect(target);
        const QSize size(int(std::ceil(device.width())), int(std::ceil(device.height())));
        // An element without an area would give a null image, which a painter can't be opened on.
        if (size.isEmpty())
            return;
        const QString key = QString::number(quintptr(renderer), 16) + id + QString::number(size.width())
                + QLatin1Char('x') + QString::number(size.height());
        auto it = m_images.find(key);
        if (it == m_images.end()) {
            QImage image(size, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            // An empty id renders the whole document, any other just the named element. Both are
            // stretched to fill the picture.
            if (id.isEmpty())
                renderer->render(&p, QRectF(QPointF(0, 0), size));
            else
                renderer->render(&p, id, QRectF(QPointF(0, 0), size));
            // The painter has to end before the insert: copying a QImage that is still being
            // painted on makes a deep copy instead of sharing its pixels.
            p.end();
            it = m_images.insert(key, image);
        }
        painter->save();
        // The picture's size was rounded up to whole pixels, so drawing it into a fractional
        // target scales it slightly; smooth filtering keeps the edges from breaking up.
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        painter->drawImage(target, *it);
        painter->restore();
    }

private:
    QHash<QString, QImage> m_images;
};

// The floor's disc: drawn once.
class BareDisc : public QQuickPaintedItem
{
public:
    // The cache is borrowed from the BareWheel that creates this item, so disc and icons share one
    // store of pictures.
    BareDisc(BareCache *cache, QQuickItem *parent)
        : QQuickPaintedItem(parent)
        , m_cache(cache)
        , m_navigation(Gadgets::ThemeProvider::getRendererFor(QStringLiteral("navigation"))->renderer())
    {
        // The size matches the wheel, its labels layer and the view that shows them. All of them
        // draw in the coordinates of the navigation SVG, so they line up only with equal sizes and
        // a common origin.
        setSize(QSizeF(400, 460));
    }
    // Nothing calls update() on this item when the selection changes, so its texture is kept and
    // the four elements aren't painted again. That is what makes it a separate item from the
    // wheel.
    void paint(QPainter *painter) override
    {
        painter->setRenderHint(QPainter::Antialiasing);
        // The order is back to front, each element placed at its own bounds in the SVG.
        for (const char *id : { "navigationBackground", "navigationSegments", "navigationCenter", "navigationHome" })
            m_cache->draw(painter, m_navigation, QString::fromLatin1(id),
                          m_navigation->boundsOnElement(QString::fromLatin1(id)));
    }

private:
    BareCache *m_cache;
    QSvgRenderer *m_navigation;
};

// The floor's labels: a text per segment (the selected one bold) over a slider bar,
// redrawn per selection as the gadget's labels are.
class BareLabelsLayer : public QQuickPaintedItem
{
public:
    explicit BareLabelsLayer(QQuickItem *parent)
        : QQuickPaintedItem(parent)
    {
        setSize(QSizeF(400, 460));
    }
    // Filled from outside, one entry per segment, with texts running parallel to places. A missing
    // text is drawn as an empty one, because paint() reads it with value().
    QList<QRectF> places;
    QStringList texts;
    // An icon number across all pages, not a segment: paint() takes it modulo 8, so 10 marks
    // segment 2.
    int selected = 0;
    void paint(QPainter *painter) override
    {
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setRenderHint(QPainter::TextAntialiasing);
        for (int i = 0; i < places.size(); ++i) {
            const QRectF p = places.at(i);
            // The text takes the upper 55% of the label and the bar the band from 70% to 90%. For
            // a label 40 high that is a text area of 22 with a 17 pixel font, and a bar 8 high
            // starting at 28. The font size stops at 6 pixels, since a tiny label could otherwise
            // ask for a size of 0.
            const QRectF textRect(p.left(), p.top(), p.width(), p.height() * 0.55);
            QFont f = QGuiApplication::font();
            f.setPixelSize(std::max(6, int(textRect.height() * 0.8)));
            f.setBold(i == selected % 8);
            painter->setFont(f);
            painter->setPen(i == selected % 8 ? Qt::white : QColor(0xc8, 0xd8, 0xe8));
            const QFontMetricsF fm(f);
            painter->drawText(textRect, Qt::AlignCenter, fm.elidedText(texts.value(i), Qt::ElideRight, textRect.width()));
            const QRectF bar(p.left() + 2, p.top() + p.height() * 0.7, p.width() - 4, p.height() * 0.2);
            painter->setPen(Qt::NoPen);
            painter->setBrush(QColor(0x2b, 0x6f, 0x9c));
            painter->drawRoundedRect(bar, bar.height() / 2, bar.height() / 2);
        }
    }
};

// The floor's icons and selection, on a layer over the disc, redrawn per selection.
class BareWheel : public QQuickPaintedItem
{
public:
    // A child item of this wheel, which owns it. It is public so that main() can fill in the
    // places and texts.
    BareLabelsLayer *labels;
    BareWheel()
        : m_navigation(Gadgets::ThemeProvider::getRendererFor(QStringLiteral("navigation"))->renderer())
    {
        setSize(QSizeF(400, 460));
        // The element names in the SVG count from 1, the segments here from 0.
        for (int i = 0; i < 8; ++i)
            m_places.append(m_navigation->boundsOnElement(QStringLiteral("navigationIcon%1").arg(i + 1)));
        auto *disc = new BareDisc(&m_cache, this);
        // A negative z puts a child behind its parent's own painting, so the disc lies under the
        // icons drawn by paint(), while the labels with z 1 lie over them.
        disc->setZ(-1);
        labels = new BareLabelsLayer(this);
        labels->setZ(1);
    }
    // Repaints the icons and the labels but not the disc, which looks the same for any selection.
    // The index runs over all pages, so going from 7 to 8 turns the page within the same repaint.
    void setSelected(int index)
    {
        m_selected = index;
        labels->selected = index;
        update();
        labels->update();
    }
    void paint(QPainter *painter) override
    {
        painter->setRenderHint(QPainter::Antialiasing);
        // Rounds down to the first icon of the page: a selection of 13 gives 8, so icons 8 to 15
        // are drawn and segment 5 is highlighted.
        const int first = (m_selected / 8) * 8;
        for (int s = 0; s < 8; ++s) {
            Gadgets::RendererContainer *icon = Gadgets::ThemeProvider::getRendererFor(
                    DEVICE_ICONS.at((first + s) % DEVICE_ICONS.size()));
            // Drawn before the icon of the same segment so that it lies beneath it, reaching 8
            // units past it on each side.
            if (first + s == m_selected)
                m_cache.draw(painter, m_navigation, QStringLiteral("navigationSelection"),
                             m_places.at(s).adjusted(-8, -8, 8, 8));
            m_cache.draw(painter, icon->renderer(), icon->elementId(), m_places.at(s));
        }
    }

private:
    // Also used by the disc through a pointer, so it has to stay at one address for the life of
    // the wheel.
    BareCache m_cache;
    QSvgRenderer *m_navigation;
    QList<QRectF> m_places;
    int m_selected = 0;
};

// The floor of the labels' fade: an item of the labels' size, drawn once, in a plain
// translucent window as large as the gadget's main window.
class BareLabels : public QQuickPaintedItem
{
public:
    explicit BareLabels(const QSizeF &size)
    {
        setSize(size);
    }
    // A fade changes the item's opacity, which the scene graph applies to the finished texture; no
    // step of the animation comes back here.
    void paint(QPainter *painter) override
    {
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(Qt::white);
        for (int i = 0; i < 8; ++i)
            painter->drawText(QRectF(0, i * height() / 8, width(), height() / 8), Qt::AlignCenter,
                              QStringLiteral("Label %1").arg(i + 1));
    }
};

// Works on its own copy, so the caller's order is kept. An empty list gives -1, and an even count
// gives the upper of the two middle values: 3 for 1, 2, 3, 4.
double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? -1 : values.at(values.size() / 2);
}

// An odd count makes each median a value that was really measured, here the third smallest of
// five.
const int ROUNDS = 5;
// The labels' fade of the wheel (NavigationControl) and what follows it: the input shape of
// its last frame.
const int LABELS_FADE_MS = 250;
// Serves both as the tail of each fade measurement and as the settling time before it, so the cost
// of showing the labels stays outside the figure.
const int AFTER_FADE_MS = 500;

// Collects the end time of each frame and the total time from the start of synchronising to the
// end of rendering, in nanoseconds since attach(). A QQuickWidget renders on the GUI thread, so
// the fields need no lock. The connected lambdas hold a pointer to this object: it must not be
// moved or copied while attached, and detach() has to come before it goes out of scope.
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
    // Reads the arguments left after QApplication has taken out Qt's own options, such as
    // -platform. An option without its value, or an unknown one, is passed over.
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
    // Comes before the first window, because Qt Quick takes a choice of backend only until its
    // first scene exists.
    out << "Qt Quick backend: " << DeviceControl::GraphicsBackend::select() << "\n";
    Gadgets::ThemeProvider::initResources();
    DeviceControl::registerQmlTypes();

    DeviceControl::NavigationWindow window;
    QList<QRect> shape;
    // Connected before showTo() so that the first shape isn't missed. Each signal replaces the
    // list, so the count printed below is that of the latest shape.
    QObject::connect(&window, &DeviceControl::BaseSceneWindow::inputShapeApplied,
                     [&shape](const QList<QRect> &r) { shape = r; });
    window.showTo();
    window.moveOnScreen(QPoint(760, 300));
    // Gives the window time to draw and to deliver its shape; read at once, the shape could still
    // be empty and the memory figure too low.
    wait(1500);
    out << "input shape: " << shape.size() << " rectangles\n";
    out << "resident memory (main window shown): " << residentMemory() << "\n";

    QStringList missed;
    // One input-shape update as the worker makes it: the picture of what is drawn, its
    // alpha turned into rectangles, the shape applied; beside it the picture of the whole
    // window that it replaces.
    {
        const int runs = 20;
        QElapsedTimer timer;
        qint64 image = 0, rects = 0, apply = 0, whole = 0;
        QSize pictureSize;
        bool reused = true;
        // Holds the address of the previous run's pixels, for comparison and never to be read
        // through. The first run has nothing to compare with; after that a different address means
        // the buffer was allocated again.
        const uchar *bits = nullptr;
        for (int i = 0; i < runs; ++i) {
            timer.start();
            QPoint origin;
            QImage img = window.createInputShapeImage(&origin);
            image += timer.nsecsElapsed();
            timer.start();
            // The rectangles come from the picture alone, so they are in its coordinates; the
            // origin filled in by createInputShapeImage() goes along to applyInputShape() to place
            // them in the window.
            const QList<QRect> r = Utilities::InputMaskUpdater::rectanglesFromAlpha(img);
            rects += timer.nsecsElapsed();
            timer.start();
            Utilities::InputMaskUpdater::applyInputShape(window.winId(), r, origin);
            apply += timer.nsecsElapsed();
            pictureSize = img.size();
            if (bits && img.constBits() != bits)
                reused = false;
            bits = img.constBits();
            // Lets go of the pixels before the next run. Writing to a QImage whose data is shared
            // copies it first, so a reference held here could make a kept buffer look like one
            // made anew.
            img = QImage();
            timer.start();
            // Timed for comparison alone; it is left out of the update's total and has no goal.
            const QImage all = window.createWindowImage();
            whole += timer.nsecsElapsed();
        }
        const QRect gadget = window.customRect();
        out << QString::asprintf("input-shape update: %.2f ms (picture %dx%d, %.0f KB, %s; rendered in %.2f ms, "
                                 "rectangles %.2f ms, apply %.2f ms), mean of %d; a picture of the whole window "
                                 "(%dx%d, %.0f KB): %.2f ms\n",
                                 (image + rects + apply) / 1e6 / runs, pictureSize.width(), pictureSize.height(),
                                 pictureSize.width() * pictureSize.height() * 4 / 1024.0,
                                 reused ? "kept from one update to the next" : "made anew", image / 1e6 / runs,
                                 rects / 1e6 / runs, apply / 1e6 / runs, runs, window.width(), window.height(),
                                 window.width() * window.height() * 4 / 1024.0, whole / 1e6 / runs);
        // The picture is in device pixels (twice the gadget's size on a screen scaled by 2).
        const qreal ratio = window.devicePixelRatio();
        const QSize native = (QSizeF(gadget.size()) * ratio).toSize();
        // Allows six logical pixels for edges and rounding. A 400x460 gadget at a ratio of 2 is
        // 800x920 device pixels, and a picture of up to 812x932 passes.
        const int slack = qRound(6 * ratio);
        const bool fits = pictureSize.width() <= native.width() + slack && pictureSize.height() <= native.height() + slack;
        out << QString::asprintf("  goal: the picture no larger than the gadget (%dx%d device pixels) and kept: %s\n",
                                 native.width(), native.height(), fits && reused ? "met" : "missed");
        if (!fits || !reused)
            missed << QStringLiteral("input-shape picture %1x%2%3")
                              .arg(pictureSize.width())
                              .arg(pictureSize.height())
                              .arg(reused ? QString() : QStringLiteral(", made anew"));
    }

    // Idle: nothing moves, so nothing should be drawn or computed.
    {
        // Shows the figures so far before the long wait, and keeps the writing of them out of the
        // measured time. The half second after it lets the work of the previous block die down.
        out.flush();
        wait(500);
        QElapsedTimer wall;
        const double before = cpuSeconds();
        wall.start();
        wait(idleSeconds * 1000);
        const double used = cpuSeconds() - before;
        // Divides by the time that really passed, since the wait can overrun. 0.03 s of CPU over
        // 60 s prints as 0.050%. The figure has no goal of its own.
        out << QString::asprintf("idle CPU over %d s: %.3f%% of one core (%.3f s CPU)\n", idleSeconds,
                                 100.0 * used / (wall.elapsed() / 1000.0), used);
    }

    // A carousel turn.
    std::vector<std::unique_ptr<Gadgets::SvgControlObject>> controls;
    // Lends the carousel plain pointers to the items that controls owns. The list is shown once
    // more for the screenshots, so controls has to last until the carousel is hidden there.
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
        // The lambdas below capture these locals by reference, so both connections are cut before
        // the block ends.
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
            // The extra 300 ms lets the scene come to rest and makes the gap between two turns
            // longer than the 100 ms limit used below, which keeps the pauses out of the mean
            // interval.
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

    // Hidden so that the carousel's items don't add to the frames of the wheel measured next.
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
    // Selection changes, in rounds with the floor's: the time to synchronise and render a
    // frame of a change within a page (page turns are timed below).
    QQuickWidget bare;
    bare.setResizeMode(QQuickWidget::SizeViewToRootObject);
    auto *bareWheel = new BareWheel;
    for (int i = 0; i < 8; ++i) {
        // Takes the rectangles the gadget's own labels occupy, so the floor draws its texts and
        // bars in places of the same size. The texts are those of the first page and stay the same
        // on every page.
        bareWheel->labels->places << wheel->labels()->labelRect(i);
        bareWheel->labels->texts << icons.at(i).tooltip();
    }
    bare.setContent(QUrl(), nullptr, bareWheel);
    bare.resize(400, 460);
    bare.move(0, 0);
    bare.show();
    wait(800);
    {
        QList<double> gadgetFrames, floorFrames, handlings;
        int changes = 0, turns = 0;
        // Gadget and floor take turns within each round, so a slow drift in the machine's load
        // falls on both, and the medians drop a round that was disturbed.
        for (int round = 0; round < ROUNDS; ++round) {
            FrameClock frames;
            frames.attach(window.view()->quickWindow());
            QElapsedTimer timer;
            qint64 handling = 0, render = 0;
            int counted = 0;
            for (int i = 0; i < icons.size(); ++i) {
                // Page and counters are noted before the key press, so that its own frames can be
                // told apart afterwards and a page turn can be recognised by the changed page.
                const int pageBefore = wheel->currentPage();
                const qint64 renderBefore = frames.renderTotal;
                const int framesBefore = int(frames.frames.size());
                QKeyEvent press(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
                QKeyEvent release(QEvent::KeyRelease, Qt::Key_Right, Qt::NoModifier);
                timer.start();
                // sendEvent() delivers the key before it returns, so the timer covers the handling
                // of press and release; the drawing happens later, in the wait.
                QCoreApplication::sendEvent(window.view(), &press);
                QCoreApplication::sendEvent(window.view(), &release);
                handling += timer.nsecsElapsed();
                ++changes;
                if (wheel->currentPage() != pageBefore) {
                    ++turns;
                    // The longer pause lets the page's movement finish, so its frames don't leak
                    // into the count of the next change. A turn still counts in the handling time,
                    // just not in the render time.
                    wait(400);
                } else {
                    wait(40);
                    // Adds only what this change caused: a total going from 50 to 56 ms over two
                    // frames adds 6 ms and 2 frames, or 3 ms a frame.
                    render += frames.renderTotal - renderBefore;
                    counted += int(frames.frames.size()) - framesBefore;
                }
            }
            frames.detach();
            gadgetFrames << (counted ? render / 1e6 / counted : 0.0);
            handlings << handling / 1e6 / icons.size();

            FrameClock floorClock;
            floorClock.attach(bare.quickWindow());
            for (int i = 0; i < 24; ++i) {
                // Goes through the same 24 selections with the same 40 ms pause. A page change is
                // one more repaint here, so it needs no special case.
                bareWheel->setSelected(i);
                wait(40);
            }
            floorClock.detach();
            floorFrames << (floorClock.frames.isEmpty() ? 0.0 : floorClock.renderTotal / 1e6 / floorClock.frames.size());
        }
        const double gadgetFrame = median(gadgetFrames), floorFrame = median(floorFrames);
        // A floor of 4 ms and a gadget frame of 5 ms give 1.25, within the goal. If the floor drew
        // nothing the ratio is -1, which counts as missed below, as there is then nothing to
        // compare with.
        const double ratio = floorFrame > 0 ? gadgetFrame / floorFrame : -1;
        out << QString::asprintf("wheel selection change by key: %.3f ms to handle, %.2f ms to synchronise and render "
                                 "a frame; floor (bare cached painted items): %.2f ms; %.2fx (goal <= 1.5x); "
                                 "%d changes, %d page turns, medians of %d rounds\n",
                                 median(handlings), gadgetFrame, floorFrame, ratio, changes, turns, ROUNDS);
        if (ratio < 0 || ratio > 1.5)
            missed << QStringLiteral("selection change %1x the floor").arg(ratio, 0, 'f', 2);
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
            // Leaves out the rests between turns, as for the carousel.
            if (d < 100) {
                sum += d;
                ++intervals;
                // One and a half frames at 60 Hz, about 25 ms: a longer interval means at least
                // one refresh went by without a new frame. The count is printed but has no goal.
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
        // Half the idle time asked for, but at least 5 s so that the percentage keeps some
        // meaning: --idle 60 measures 30 s and --idle 4 measures 5 s.
        wait(std::max(5, idleSeconds / 2) * 1000);
        const double used = cpuSeconds() - before;
        out << QString::asprintf("idle CPU after the wheel over %d s: %.3f%% of one core\n",
                                 std::max(5, idleSeconds / 2), 100.0 * used / (wall.elapsed() / 1000.0));
    }
    // The labels' fade (what the navigation controller asks after 30 s without input), in
    // rounds with the floor's: CPU from the start of the fade until the shape of its end
    // has come.
    {
        Gadgets::NavigationLabels *labels = wheel->labels();
        QWidget floorWindow;
        floorWindow.setAttribute(Qt::WA_TranslucentBackground);
        floorWindow.setWindowFlags(Qt::FramelessWindowHint);
        auto *floorView = new QQuickWidget(&floorWindow);
        floorView->setAttribute(Qt::WA_TranslucentBackground);
        floorView->setClearColor(Qt::transparent);
        // The labels' area in the scene of the gadget gives the floor's item its size and its
        // place in the window.
        const QRectF labelsArea = labels->mapRectToScene(labels->boundingRect());
        auto *floorLabels = new BareLabels(labelsArea.size());
        floorView->setContent(QUrl(), nullptr, floorLabels);
        floorView->setResizeMode(QQuickWidget::SizeViewToRootObject);
        // The same geometry as the gadget's window, so that both fades are composed into a
        // translucent window of equal area.
        floorWindow.setGeometry(window.geometry());
        floorView->setGeometry(QRect(labelsArea.toRect().topLeft(), labelsArea.size().toSize()));
        QPropertyAnimation floorFade(floorLabels, "opacity");
        floorFade.setDuration(LABELS_FADE_MS);
        floorFade.setStartValue(1.0);
        floorFade.setEndValue(0.0);
        // Ends the floor's fade with a hidden item. Each round therefore has to make it visible
        // again and set its opacity back to 1 before the next fade.
        QObject::connect(&floorFade, &QPropertyAnimation::finished, floorLabels, [floorLabels] { floorLabels->setVisible(false); });

        QList<double> gadgetCpu, floorCpu, gadgetFrames, floorFramesCount, shapes;
        for (int round = 0; round < ROUNDS; ++round) {
            // The floor's window is out of the way while the gadget is measured, since
            // cpuSeconds() counts the whole process and can't tell the two windows apart.
            floorWindow.hide();
            wheel->showLabels();
            wait(AFTER_FADE_MS);
            int applied = 0;
            auto counting = QObject::connect(&window, &DeviceControl::BaseSceneWindow::inputShapeApplied,
                                             [&applied] { ++applied; });
            FrameClock frames;
            frames.attach(window.view()->quickWindow());
            // Read after the labels have been shown and have settled, so the difference holds the
            // 250 ms fade and the 500 ms after it, with the input shapes applied in that time.
            double before = cpuSeconds();
            wheel->hideLabels();
            wait(LABELS_FADE_MS + AFTER_FADE_MS);
            gadgetCpu << cpuSeconds() - before;
            frames.detach();
            QObject::disconnect(counting);
            gadgetFrames << frames.frames.size();
            shapes << applied;

            floorLabels->setVisible(true);
            floorLabels->setOpacity(1.0);
            floorWindow.show();
            wait(AFTER_FADE_MS);
            FrameClock floorClock;
            floorClock.attach(floorView->quickWindow());
            before = cpuSeconds();
            floorFade.start();
            wait(LABELS_FADE_MS + AFTER_FADE_MS);
            floorCpu << cpuSeconds() - before;
            floorClock.detach();
            floorFramesCount << floorClock.frames.size();
        }
        floorWindow.hide();
        wheel->showLabels();
        const double cpu = median(gadgetCpu), floor = median(floorCpu);
        // A floor too small to measure would divide by zero: the ratio is then 99, a miss, if the
        // gadget used any CPU, and 1 if neither did.
        const double ratio = floor > 0 ? cpu / floor : (cpu > 0 ? 99.0 : 1.0);
        out << QString::asprintf("labels' fade: %.3f s CPU, %.0f frames, %.0f input shapes applied; floor (a bare item "
                                 "of the labels' size faded in a plain translucent window): %.3f s CPU, %.0f frames; "
                                 "%.2fx (goal <= 1.5x), medians of %d rounds\n",
                                 cpu, median(gadgetFrames), median(shapes), floor, median(floorFramesCount), ratio, ROUNDS);
        if (ratio > 1.5)
            missed << QStringLiteral("labels' fade %1x the floor's CPU").arg(ratio, 0, 'f', 2);
    }

    // The figures are complete by now, so changes to the wheel from here on can't affect them. The
    // folder has to exist already, since saving an image doesn't create one.
    if (!screenshots.isEmpty()) {
        wheel->setIcons(benchIcons(8), false);
        wheel->setCentralContent(Gadgets::ThemeProvider::getRendererFor(Gadgets::ThemeProvider::LIGHTS_SYSTEM),
                                 QString());
        wheel->m_labels->hideAllSliders();
        // Index 2 needs at least three icons on the page, which the eight set above provide. The
        // command control and the slider further down use the same segment.
        wheel->setSelectedIcon(wheel->m_shownIcons.at(2), false);
        wait(500);
        screenshot(window, 40).save(screenshots + QStringLiteral("/navigation-wheel.png"));
        // Lives on the stack with the wheel's centre as its parent, so it has to go before the
        // wheel does. The wheel is also handed a pointer to it, which clearCommandControls() takes
        // back before this block ends.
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
        // Empties the wheel, and the centre after it, so that the next pictures show the main
        // window without the icons of the earlier ones.
        wheel->setIcons({}, false);
        wheel->clearCentralContent();
        window.showTo();
        carousel->showCarousel(list, 0.5);
        wait(800);
        // The wider margin keeps more of the window around the gadget in the picture; screenshot()
        // cuts it off at the window's edges.
        screenshot(window, 150).save(screenshots + QStringLiteral("/main-window-carousel.png"));
        carousel->hideCarousel();
        wait(500);
        screenshot(window, 40).save(screenshots + QStringLiteral("/main-window.png"));
        // Made on the heap because it is ended with destroyLater() and not by leaving the scope.
        // The wait after that call runs the event loop, so work put off to it can be done before
        // the bench goes on.
        auto *favorite = new DeviceControl::FavoriteWindow(1, 0);
        favorite->m_favoriteControl->updateContent(benchIcons(1).first());
        favorite->m_favoriteControl->setLabelText(QStringLiteral("Kitchen"));
        favorite->m_favoriteControl->setSliderVisible(true);
        favorite->m_favoriteControl->setSliderValueBounds(0, 100, 10);
        favorite->m_favoriteControl->setSliderValueFormat(QStringLiteral("%1 %"));
        favorite->m_favoriteControl->setSliderValue(70);
        favorite->showTo();
        favorite->moveOnScreen(QPoint(300, 200));
        wait(800);
        screenshot(*favorite, 30).save(screenshots + QStringLiteral("/favorite-window.png"));
        favorite->destroyLater();
        wait(300);
        out << "screenshots written to " << screenshots << "\n";
    }
    // Three checks can add to the list: the input-shape picture, the selection change and the
    // labels' fade. The idle, carousel, page turn and memory figures are printed without a
    // verdict.
    out << (missed.isEmpty() ? QStringLiteral("goal met") : QStringLiteral("goal missed: ") + missed.join(QStringLiteral("; ")))
        << "\n";
    out.flush();
    // Called while the event loop can still run: the wait after it handles what the window leaves
    // pending before the locals are destroyed.
    window.prepareToDestroy();
    wait(200);
    // The exit code is 0 even when a goal was missed, so a script has to read the last printed
    // line to learn the result.
    return 0;
}
