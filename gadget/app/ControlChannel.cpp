/*
 * Lets another process drive and inspect the running gadget over the standard streams: commands
 * come in on standard input, separated by newlines, and answers go out as single lines on standard
 * output. A socket notifier wakes the reader from the event loop; the reader finds the controller
 * through the main window, then acts on the wheel, the carousel or the favorites, or calls a
 * helper that measures what is on the screen. Commands from one read run one after the other in
 * that same call, so an answer reflects what the commands before it changed directly.
 */
#include "gadget/app/ControlChannel.h"

#include "gadget/app/NavigationController.h"
#include "gadget/app/UserConfigurationController.h"
#include "gadget/shell/CarouselController.h"
#include "gadget/shell/FavoriteWindow.h"
#include "gadget/shell/NavigationWindow.h"
#include "gadgets/CommandControl.h"
#include "gadgets/EnergyConsumptionChartDisplay.h"
#include "gadgets/EnergyConsumptionDisplayControl.h"
#include "gadgets/EnergyDataContainer.h"
#include "gadgets/EnergyDataViewControl.h"
#include "gadgets/FavoriteControl.h"
#include "gadgets/InfoControl.h"
#include "gadgets/NavigationContainer.h"
#include "gadgets/NavigationControl.h"
#include "gadgets/NavigationLabels.h"
#include "gadgets/SvgButton.h"
#include "gadgets/ThemeProvider.h"
#include "gadgets/UserConfigurationAreaDialog.h"

#include <QEvent>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QPixmap>
#include <QQuickItem>
#include <QQuickWidget>
#include <QScreen>
#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <unistd.h>

namespace Kelvora {
namespace DeviceControl {

const char *const ControlChannel::ENVIRONMENT_VARIABLE = "SENTREL_CONTROL_CHANNEL";

bool ControlChannel::isRequested()
{
    // An unset variable reads as an empty string, so the channel stays off unless the value is
    // exactly "1"; "true" or "yes" does not turn it on.
    return qEnvironmentVariable(ENVIRONMENT_VARIABLE) == QLatin1String("1");
}

// The notifier is a child of the channel and is deleted with it, whereas the window is only
// referred to. With a null window there is no first-frame report, and the reader drops every line
// because it finds no controller.
ControlChannel::ControlChannel(NavigationWindow *window)
    : QObject(nullptr)
    , m_window(window)
    , m_notifier(new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, this))
{
    connect(m_notifier, &QSocketNotifier::activated, this, &ControlChannel::readCommand);
    if (m_window)
        m_window->installEventFilter(this);
}

ControlChannel::~ControlChannel() = default;

void ControlChannel::answer(const QByteArray &line)
{
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    std::fputc('\n', stdout);
    // Standard output is normally block-buffered when it is a pipe, so without the flush a reader
    // waiting for this answer could wait until much more text had been written.
    std::fflush(stdout);
}

bool ControlChannel::eventFilter(QObject *watched, QEvent *event)
{
    // An event filter sees the event before the window handles it, so answering right here would
    // come ahead of the drawing. The zero timer waits until control is back in the event loop, and
    // m_painted keeps the report to a single one. The event itself is passed on untouched.
    if (!m_painted && watched == m_window && event->type() == QEvent::Paint) {
        m_painted = true;
        // Reported once the paint has gone out.
        QTimer::singleShot(0, this, [this] { answer("first-frame"); });
    }
    return QObject::eventFilter(watched, event);
}

void ControlChannel::readCommand()
{
    char buffer[256];
    const ssize_t count = ::read(STDIN_FILENO, buffer, sizeof(buffer) - 1);
    // Zero means the end of the input and a negative count an error. A descriptor at its end stays
    // readable, so a notifier left enabled would call this slot over and over. The gadget itself
    // goes on running without the channel.
    if (count <= 0) {
        m_notifier->setEnabled(false);
        return;
    }
    // One read can hold several commands: "current\nicons\n" splits into "current", "icons" and an
    // empty last piece, which the loop passes over.
    const QList<QByteArray> lines = QByteArray(buffer, int(count)).split('\n');
    auto *controller = m_window ? dynamic_cast<Controllers::NavigationController *>(m_window->navigationController())
                                : nullptr;
    for (const QByteArray &raw : lines) {
        const QByteArray line = raw.trimmed();
        // Without a window, or with a controller of another type, lines are dropped with no
        // answer. The branches below therefore use both pointers without testing them again.
        if (line.isEmpty() || !controller)
            continue;
        // The prefixes below end in a space, which keeps "favorite 5" apart from "favorites".
        // Trimming has already removed trailing spaces, so "click" without an argument matches no
        // branch and, like any unknown word, gets no answer.
        if (line == "quit") {
            controller->onQuit();
        } else if (line == "current") {
            const int page = m_window->navigationContainer()->navigationControl()->m_currentPageId;
            answer("current " + QByteArray::number(page));
        } else if (line == "icons") {
            QByteArray text("icons");
            for (const Gadgets::Models::NavigationIcon &icon :
                 m_window->navigationContainer()->navigationControl()->m_shownIcons)
                text += ' ' + QByteArray::number(icon.m_id) + ':' + QByteArray::number(icon.state());
            answer(text);
        } else if (line.startsWith("screenshot ")) {
            const QString path = QString::fromLocal8Bit(line.mid(11));
            QScreen *screen = m_window->screen();
            // Window id 0 stands for the whole screen, so other programs' windows appear in the
            // picture too. A missing screen and a failed save give the same answer.
            const bool saved = screen && screen->grabWindow(0).save(path, "PNG");
            answer(saved ? "screenshot saved" : "screenshot failed");
        } else if (line.startsWith("click ")) {
            // A click on a shown icon, emitted by the wheel as its own click would be.
            Gadgets::NavigationControl *wheel = m_window->navigationContainer()->navigationControl();
            const int id = line.mid(6).toInt();
            bool clicked = false;
            // Icons are matched by id, not by position, and the first match ends the loop. Text
            // that is not a number converts to 0 and so looks for an icon with id 0.
            for (int index = 0; index < wheel->m_shownIcons.size() && !clicked; ++index) {
                if (wheel->m_shownIcons.at(index).m_id != id)
                    continue;
                // The icon's place in the list and its segment on the rim are different numbers. A
                // negative result, for an icon that has no segment, is raised to 0 before it is
                // passed on.
                const int segment = wheel->getSegmentIndexByIcon(index);
                wheel->notifyNavigationIconClicked(wheel->m_shownIcons.at(index), qMax(segment, 0), false);
                clicked = true;
            }
            answer(clicked ? "clicked " + QByteArray::number(id) : QByteArray("click failed"));
        } else if (line.startsWith("press ")) {
            // A press and release of a button of the open command control, as the keyboard
            // gives them: the control emits its press, release and click.
            Gadgets::NavigationControl *wheel = m_window->navigationContainer()->navigationControl();
            const QString buttonId = QString::fromUtf8(line.mid(6));
            bool pressed = false;
            for (Gadgets::CommandControl *control : {wheel->m_commandControl1, wheel->m_commandControl2}) {
                // Either control may be null, and the button may belong to just one of them. Once
                // a press was made the remaining control is skipped, so a button id present in
                // both is pressed once.
                if (pressed || !control || control->getButtonIndex(buttonId) < 0)
                    continue;
                // The selection can only be moved one button at a time, so it is stepped until it
                // reaches the wanted one. The bound of buttonCount() steps ends the loop when that
                // button never becomes selected; the check after it then leaves this control
                // unpressed.
                for (int step = 0; step < control->buttonCount() && control->selectedButtonId() != buttonId; ++step)
                    control->selectNextButton();
                if (control->selectedButtonId() != buttonId)
                    continue;
                control->pressSelectedButton();
                control->releaseSelectedButton();
                pressed = true;
            }
            answer(pressed ? "pressed " + line.mid(6) : QByteArray("press failed"));
        } else if (line == "home") {
            Gadgets::NavigationControl *wheel = m_window->navigationContainer()->navigationControl();
            wheel->notifyHomeButtonClicked();
            // The page is read after the click was handed on, so the answer shows where the wheel
            // stands then and not where it stood before.
            answer("current " + QByteArray::number(wheel->m_currentPageId));
        } else if (line == "buttons") {
            QByteArray text("buttons");
            Gadgets::NavigationControl *wheel = m_window->navigationContainer()->navigationControl();
            for (Gadgets::CommandControl *control : {wheel->m_commandControl1, wheel->m_commandControl2}) {
                if (!control)
                    continue;
                for (const Gadgets::CommandControl::ButtonData &button : control->activeButtons())
                    text += ' ' + button.m_buttonId.toUtf8();
            }
            answer(text);
        } else if (line.startsWith("favorite ")) {
            // The wheel's own drag off the rim: asked whether allowed, then requested.
            Gadgets::NavigationControl *wheel = m_window->navigationContainer()->navigationControl();
            const int id = line.mid(9).toInt();
            bool made = false;
            for (const Gadgets::Models::NavigationIcon &icon : wheel->m_shownIcons) {
                if (icon.m_id != id || made)
                    continue;
                // The flag goes out by reference and is read right after the signal, so whoever
                // decides must be connected directly and set it during the emit. It starts as
                // false: with nobody connected the answer is a refusal. A positive answer means
                // that the shortcut was requested.
                bool allowed = false;
                Q_EMIT wheel->requestAllowedShortcut(icon, allowed);
                if (allowed) {
                    Q_EMIT wheel->requestShortcut(icon);
                    made = true;
                }
            }
            answer(made ? "favorite " + QByteArray::number(id) : QByteArray("favorite refused"));
        } else if (line == "favorites") {
            QByteArray text("favorites");
            for (BaseSceneWindow *window : controller->favoriteWindows()) {
                auto *favorite = qobject_cast<FavoriteWindow *>(window);
                // Hidden favorites and windows of another type in the list are left out. Each
                // entry is a pair such as "7:2", device first.
                if (favorite && favorite->isVisible())
                    text += ' ' + QByteArray::number(favorite->m_deviceId) + ':'
                            + QByteArray::number(favorite->m_subDeviceId);
            }
            answer(text);
        } else if (line == "marks") {
            QByteArray text("marks");
            // The theme's renderer for the indicator serves as the key here: an icon is listed
            // when its own renderer holds that very one as an indicator.
            Gadgets::RendererContainer *mark =
                    Gadgets::ThemeProvider::getRendererFor(Gadgets::ThemeProvider::FAVORITE_INDICATOR);
            for (const Gadgets::Models::NavigationIcon &icon :
                 m_window->navigationContainer()->navigationControl()->m_shownIcons)
                if (icon.renderer().hasIndicator(mark))
                    text += ' ' + QByteArray::number(icon.m_id);
            answer(text);
        } else if (line == "compositing") {
            answer(m_window->supportsTransparency() ? "compositing 1" : "compositing 0");
        } else if (line == "geometry") {
            const auto text = [](const QRect &r) -> QByteArray {
                return QByteArray::number(r.x()) + ',' + QByteArray::number(r.y()) + ','
                        + QByteArray::number(r.width()) + ',' + QByteArray::number(r.height());
            };
            // The screen is chosen by the centre of the wheel's rectangle, so a wheel hanging over
            // an edge counts for the screen that holds its middle. If the centre is on no screen,
            // the primary one is used; with no screen at all the area is given as "0,0,0,0".
            QScreen *screen = QGuiApplication::screenAt(m_window->customRect().center());
            if (!screen)
                screen = QGuiApplication::primaryScreen();
            answer("geometry available=" + text(screen ? screen->availableGeometry() : QRect())
                   + " wheel=" + text(m_window->customRect()) + " shown=" + text(m_window->shownGadgetRect()));
        } else if (line == "drawn") {
            answer(drawn(controller));
        } else if (line.startsWith("where ")) {
            answer(where(controller, QString::fromUtf8(line.mid(6))));
        } else if (line == "dialog") {
            Controllers::UserConfigurationController *settings = controller->userConfigurationController();
            const Gadgets::UserConfigurationAreaDialog *dialog = settings ? settings->dialog() : nullptr;
            // No controller, no dialog yet and a dialog that is hidden all give the same "dialog
            // none".
            answer(dialog && dialog->isVisible()
                           ? "dialog size=" + QByteArray::number(dialog->dimension())
                                   + " smaller=" + QByteArray(dialog->isShownSmaller() ? "1" : "0")
                           : QByteArray("dialog none"));
        } else if (line == "hide") {
            // The wheel's close button, clicked; the answer once the window has gone.
            Gadgets::NavigationControl *wheel = m_window->navigationContainer()->navigationControl();
            // Without a close element no click is sent, and the answer then simply tells the
            // window's state. A window that was already hidden therefore answers "hidden".
            if (Gadgets::SvgElement *close = wheel->element(Gadgets::NavigationControl::CLOSE_ID))
                Q_EMIT wheel->elementClick(close);
            answer(m_window->isVisible() ? "hide failed" : "hidden");
        } else if (line == "plate") {
            answer(plateOnScreen());
        } else if (line == "labels") {
            answer("labels " + labels(controller));
        } else if (line.startsWith("wheel ")) {
            Gadgets::NavigationControl *wheel = m_window->navigationContainer()->navigationControl();
            wheel->setCurrentPage(line.mid(6).toInt());
            // Page and count are read back from the wheel instead of repeating the request, for
            // example "wheel 1/3", so the caller sees which page was really taken.
            answer("wheel " + QByteArray::number(wheel->currentPage()) + '/' + QByteArray::number(wheel->pageCount()));
        } else if (line == "settings") {
            Q_EMIT m_window->navigationContainer()->infoControl()->configButtonClicked();
            answer("settings shown");
        } else if (line.startsWith("energy ")) {
            answer(energyCommand(line.mid(7)));
        } else if (line.startsWith("page ")) {
            const int id = line.mid(5).toInt();
            // Unlike "click", this looks through the controller's home icons and not the icons now
            // shown, so it can be used from another page as well. An unknown id changes nothing,
            // and the answer names the page that was already current.
            for (const Gadgets::Models::NavigationIcon &icon : controller->homeIcons()) {
                if (icon.m_id == id)
                    controller->onNavigationIconClicked(icon, 0, false);
            }
            answer("current " + QByteArray::number(m_window->navigationContainer()->navigationControl()->m_currentPageId));
        }
    }
}

namespace {

QByteArray rectangleText(const QRect &r)
{
    return QByteArray::number(r.x()) + ',' + QByteArray::number(r.y()) + ',' + QByteArray::number(r.width()) + ','
            + QByteArray::number(r.height());
}

// Whether anything of the item reaches the screen: it and all its parents visible, none
// of them fully transparent.
bool reachesScreen(const QQuickItem *item)
{
    if (!item || !item->isVisible())
        return false;
    // isVisible() of a Qt Quick item already takes its parents into account, but opacity() is the
    // item's own value. A parent with opacity 0 hides the item without changing either property on
    // it, hence the walk up the chain.
    for (const QQuickItem *i = item; i; i = i->parentItem())
        if (i->opacity() <= 0.0)
            return false;
    return true;
}

qint64 area(const QRect &r)
{
    // One factor is widened before the multiplication so that the product cannot overflow int. The
    // empty case is caught first because two negative sides would otherwise multiply to a positive
    // area.
    return r.isEmpty() ? 0 : qint64(r.width()) * r.height();
}

} // namespace

// Builds one line of global rectangles, such as "drawn main=10,20,300,300 carousel0=400,20,200,150
// favorite=5,5,80,80". A hidden main window adds nothing, but visible favorites are still listed.
QByteArray ControlChannel::drawn(Controllers::NavigationController *controller) const
{
    QByteArray text("drawn");
    if (m_window->isVisible()) {
        // The carousel's shown data windows, the front one first (the one drawn largest,
        // above the others).
        QList<QPair<double, QRect>> carousel;
        Controllers::CarouselController *ring = m_window->carouselController();
        if (ring && ring->isCarouselVisible()) {
            const QPoint origin = m_window->view()->mapToGlobal(QPoint(0, 0));
            for (Gadgets::SvgControlObject *control : ring->carouselControls()) {
                if (!reachesScreen(control))
                    continue;
                // The stacking depth is taken from the parent item when there is one, since the
                // control's own z only orders it among its siblings there. The rectangle is mapped
                // through the scene, which brings in the scale and position of the parents, and is
                // widened to whole pixels.
                const QQuickItem *delegate = control->parentItem() ? control->parentItem() : control;
                const QRect r = control->mapRectToScene(control->boundingRect()).toAlignedRect().translated(origin);
                carousel.append({delegate->z(), r});
            }
            // The sort is stable, so windows of equal depth keep their order in the ring.
            std::stable_sort(carousel.begin(), carousel.end(),
                             [](const QPair<double, QRect> &a, const QPair<double, QRect> &b) { return a.first > b.first; });
        }
        // Each rectangle of the main window belongs to the carousel window that covers
        // most of it (at least half of it), or else to the wheel.
        for (const QRect &r : m_window->gadgetRectangles()) {
            const QRect global = r.translated(m_window->mapToGlobal(QPoint(0, 0)));
            int owner = -1;
            qint64 best = 0;
            for (int k = 0; k < carousel.size(); ++k) {
                const qint64 shared = area(global & carousel.at(k).second);
                // For a rectangle of 100 by 50 the area is 5000: a shared area of 2600 passes, as
                // 5200 is at least 5000, while 2400 does not. On equal shares the strict
                // comparison keeps the earlier entry, which is the one further in front. A
                // rectangle with no area finds no owner and goes to the wheel.
                if (shared > best && 2 * shared >= area(global)) {
                    best = shared;
                    owner = k;
                }
            }
            // Windows at the same depth (left and right of the front one) share a place.
            int place = 0;
            // The place counts the drops in depth on the way to the owner: depths 3, 2, 2, 1 give
            // the places 0, 1, 1, 2. The small tolerance keeps rounding differences from counting
            // as a drop. Without an owner the loop does not run.
            for (int k = 1; k <= owner; ++k)
                if (carousel.at(k - 1).first - carousel.at(k).first > 1e-6)
                    ++place;
            text += (owner < 0 ? QByteArray(" main=") : " carousel" + QByteArray::number(place) + '=')
                    + rectangleText(global);
        }
    }
    for (BaseSceneWindow *window : controller->favoriteWindows()) {
        if (!window->isVisible())
            continue;
        for (const QRect &r : window->gadgetRectangles())
            text += " favorite=" + rectangleText(r.translated(window->mapToGlobal(QPoint(0, 0))));
    }
    return text;
}

QByteArray ControlChannel::where(Controllers::NavigationController *controller, const QString &id) const
{
    // The parts that the element may belong to, each with its window: the wheel, the
    // information plate, the carousel's front window (with the controls inside it), the
    // favorites.
    QList<QPair<BaseSceneWindow *, const Gadgets::SvgControl *>> parts{
        { m_window, m_window->navigationContainer()->navigationControl() },
        { m_window, m_window->navigationContainer()->infoControl() },
    };
    Controllers::CarouselController *carousel = m_window->carouselController();
    if (carousel && carousel->isCarouselVisible())
        parts.append({ m_window, carousel->currentControl() });
    for (BaseSceneWindow *window : controller->favoriteWindows())
        if (auto *favorite = qobject_cast<FavoriteWindow *>(window))
            parts.append({ favorite, favorite->m_favoriteControl });
    // The list grows while it is walked, so the loop goes by index and takes its two pointers out
    // before inserting; iterators would not survive the insertion.
    for (int k = 0; k < parts.size(); ++k) {
        BaseSceneWindow *window = parts.at(k).first;
        const Gadgets::SvgControl *owner = parts.at(k).second;
        if (!owner)
            continue;
        // Children go right behind their parent, so a control's whole subtree is searched before
        // the next part. As each is inserted at the same place, siblings are visited last one
        // first.
        for (const Gadgets::SvgControl *child : owner->childControls())
            parts.insert(k + 1, { window, child });
        const Gadgets::SvgElement *element = owner->element(id);
        // A hidden match does not end the search, since a later part may show an element with the
        // same id. Among visible matches the first in list order wins, so the wheel comes before a
        // favorite.
        if (!element || !window->isVisible() || !owner->isVisible())
            continue;
        const QPoint scene = owner->mapToScene(element->bounds().center()).toPoint();
        const QPoint global = window->view()->mapToGlobal(scene);
        return "where " + QByteArray::number(global.x()) + ',' + QByteArray::number(global.y());
    }
    return "where failed";
}

// Tells whether the plate really shows on the screen: the plate is painted a second time into an
// image, the same area is grabbed from the screen, and the pixels that differ are counted. Another
// window lying over the plate raises that count.
QByteArray ControlChannel::plateOnScreen() const
{
    Gadgets::InfoControl *info = m_window->navigationContainer()->infoControl();
    QScreen *screen = m_window->screen();
    // The comparison treats window coordinates and screen pixels as the same thing, which holds
    // only at a device pixel ratio of 1; any other ratio is answered as a failure.
    if (!info || !screen || !m_window->isVisible() || !reachesScreen(info) || !qFuzzyCompare(screen->devicePixelRatio(), 1.0))
        return "plate failed";
    // The plate's item on the screen: its origin and its scale (pixels per unit).
    const QPointF origin = info->mapToScene(QPointF(0, 0));
    // Mapping the point (1, 1) and taking off the origin leaves the scale: at one and a half times
    // the size this gives (1.5, 1.5). A zero or mirrored scale is turned away below.
    const QPointF unit = info->mapToScene(QPointF(1, 1)) - origin;
    const QPoint view = m_window->view()->mapToGlobal(QPoint(0, 0));
    const QPointF globalOrigin = QPointF(view) + origin;
    const QRectF inner = info->innerBounds();
    if (inner.isEmpty() || unit.x() <= 0 || unit.y() <= 0)
        return "plate failed";
    // Whole pixels inside the outline, a pixel off its smoothed edge.
    const QRectF shown(globalOrigin.x() + inner.left() * unit.x(), globalOrigin.y() + inner.top() * unit.y(),
                       inner.width() * unit.x(), inner.height() * unit.y());
    // With a left edge at 10.3 and a right edge at 110.7 the whole pixels inside are 11 to 109,
    // and these lines keep 12 to 108. The right side takes off 2 because a QRect made from two
    // points includes the second one. A plate too small for this margin comes out empty and fails.
    const QRect pixels(QPoint(int(std::ceil(shown.left())) + 1, int(std::ceil(shown.top())) + 1),
                       QPoint(int(std::floor(shown.right())) - 2, int(std::floor(shown.bottom())) - 2));
    if (pixels.isEmpty())
        return "plate failed";
    QImage own(pixels.size(), QImage::Format_ARGB32_Premultiplied);
    // The transparent start makes the alpha value tell later which pixels the plate itself has
    // painted.
    own.fill(Qt::transparent);
    {
        QPainter painter(&own);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        // The origin is rounded to a whole pixel and made relative to the image: an origin of
        // (100.4, 50.6) with the image starting at (112, 60) gives a shift of (-12, -9). The shift
        // must come before the scaling, or it would be scaled too.
        const QPointF at = QPointF(globalOrigin.toPoint()) - QPointF(pixels.topLeft());
        painter.translate(at);
        painter.scale(unit.x(), unit.y());
        info->paint(&painter);
    }
    const QImage screenPixels =
            screen->grabWindow(0, pixels.x(), pixels.y(), pixels.width(), pixels.height()).toImage().convertToFormat(QImage::Format_RGB32);
    // A grab that failed or was cut off has another size; going on would read pixels outside it.
    if (screenPixels.size() != pixels.size())
        return "plate failed";
    int compared = 0;
    int differing = 0;
    for (int y = 0; y < own.height(); ++y) {
        for (int x = 0; x < own.width(); ++x) {
            const QRgb a = own.pixel(x, y);
            // Pixels that are not fully opaque mix with whatever lies beneath them, so their
            // colour on the screen cannot be foretold from this image.
            if (qAlpha(a) != 255)
                continue;
            const QRgb b = screenPixels.pixel(x, y);
            ++compared;
            // Each colour channel may be off by up to 24: 200 against 224 still agrees, 200
            // against 225 counts as differing.
            if (std::abs(qRed(a) - qRed(b)) > 24 || std::abs(qGreen(a) - qGreen(b)) > 24 || std::abs(qBlue(a) - qBlue(b)) > 24)
                ++differing;
        }
    }
    // The second number matters as well: "plate 0 of 0" means that there was no opaque pixel to
    // compare, not that the plate matched.
    return "plate " + QByteArray::number(differing) + " of " + QByteArray::number(compared);
}

// Lists the labels of the wheel, the favorites and the information plate as JSON, each with its
// text, the lines drawn and whether something lies over it. What may cover a label is collected
// first, in global coordinates, because all three groups are tested against the same windows.
QByteArray ControlChannel::labels(Controllers::NavigationController *controller) const
{
    // Global rectangles of what may lie over a label: the carousel's windows, the
    // favorites, the open command buttons and the other labels of the wheel.
    const auto global = [](const BaseSceneWindow *window, const QRectF &scene) {
        return scene.translated(window->view()->pos()).translated(window->mapToGlobal(QPoint(0, 0)));
    };
    const auto meets = [](const QRectF &a, const QRectF &b) {
        // The overlap must be more than half a pixel both ways, so neighbours that merely touch do
        // not count: spans 0 to 10 and 9.7 to 20 share just 0.3.
        const QRectF common = a.intersected(b);
        return common.width() > 0.5 && common.height() > 0.5;
    };
    QList<QRectF> windows;
    if (m_window->isVisible())
        if (const Controllers::CarouselController *carousel = m_window->carouselController())
            for (const QRectF &r : carousel->shownWindowRects())
                windows.append(global(m_window, r));
    // Each favorite's rectangles are kept with their window so that a favorite can be left out
    // when its own label is tested; otherwise it would cover itself. Labels of the main window
    // pass null, which leaves none out.
    QList<QPair<const BaseSceneWindow *, QList<QRectF>>> favorites;
    for (BaseSceneWindow *window : controller->favoriteWindows()) {
        if (!window->isVisible())
            continue;
        QList<QRectF> rects;
        for (const QRect &r : window->gadgetRectangles())
            rects.append(QRectF(r.translated(window->mapToGlobal(QPoint(0, 0)))));
        favorites.append({ window, rects });
    }
    const auto coveredByWindows = [&](const QList<QRectF> &parts, const BaseSceneWindow *own) {
        for (const QRectF &part : parts) {
            for (const QRectF &w : std::as_const(windows))
                if (meets(part, w))
                    return true;
            for (const auto &favorite : std::as_const(favorites))
                if (favorite.first != own)
                    for (const QRectF &w : favorite.second)
                        if (meets(part, w))
                            return true;
        }
        return false;
    };

    QJsonArray all;
    const auto add = [&all](const char *where, int id, const QString &name, const QStringList &drawn, bool covered) {
        if (name.isEmpty() && drawn.isEmpty())
            return;
        QJsonObject label;
        label.insert(QStringLiteral("id"), id);
        label.insert(QStringLiteral("name"), name);
        label.insert(QStringLiteral("drawn"), QJsonArray::fromStringList(drawn));
        label.insert(QStringLiteral("where"), QString::fromLatin1(where));
        label.insert(QStringLiteral("covered"), covered);
        all.append(label);
    };
    Gadgets::NavigationControl *wheel = m_window->navigationContainer()->navigationControl();
    const Gadgets::NavigationLabels *ring = wheel->m_labels;
    if (m_window->isVisible() && ring->isVisible() && ring->opacity() > 0.0) {
        // The labels' drawing units to global coordinates.
        const QSizeF drawing = ring->defaultSize();
        // A ring shown 600 wide with a drawing of 400 units gives a factor of 1.5, so a part at x
        // 100 and 40 wide lands at 150 and is 60 wide. A drawing without a size falls back to 1
        // instead of dividing by zero.
        const qreal sx = drawing.width() > 0 ? ring->width() / drawing.width() : 1.0;
        const qreal sy = drawing.height() > 0 ? ring->height() / drawing.height() : 1.0;
        const auto partsOf = [&](int segment, bool withBar) {
            QList<QRectF> parts;
            for (const QRectF &r : ring->drawnParts(segment, withBar))
                parts.append(global(m_window, ring->mapRectToScene(QRectF(r.x() * sx, r.y() * sy, r.width() * sx,
                                                                          r.height() * sy))));
            return parts;
        };
        QList<QRectF> buttons;
        for (const Gadgets::CommandControl *control : { wheel->commandControl1(), wheel->commandControl2() }) {
            if (!control || !control->isVisible())
                continue;
            for (int i = 0; i < control->buttonCount(); ++i)
                if (const Gadgets::SvgButton *button = control->buttonAt(i))
                    buttons.append(global(m_window, control->mapRectToScene(button->bounds())));
        }
        // The parts of all segments are worked out before any label is judged, since each is
        // compared with those before and after it. A segment without a label keeps an empty list
        // and so covers nothing.
        QList<QList<QRectF>> drawn(ring->count());
        QList<QList<QRectF>> texts(ring->count());
        for (int segment = 0; segment < ring->count(); ++segment) {
            if (ring->hasLabel(segment)) {
                drawn[segment] = partsOf(segment, true);
                texts[segment] = partsOf(segment, false);
            }
        }
        for (int segment = 0; segment < ring->count(); ++segment) {
            const int index = wheel->getIconIndexBySegment(segment);
            // A segment without an icon gives a negative index, which must not reach the lookup in
            // the shown icons further down.
            if (index < 0 || !ring->hasLabel(segment))
                continue;
            // A window, another label's plate or text (or slider bar) over any part, or a
            // command button over its text.
            bool covered = coveredByWindows(drawn.at(segment), nullptr);
            for (const QRectF &part : drawn.at(segment))
                for (int other = 0; other < ring->count(); ++other)
                    if (other != segment)
                        for (const QRectF &r : drawn.at(other))
                            covered = covered || meets(part, r);
            for (const QRectF &part : texts.at(segment))
                for (const QRectF &button : std::as_const(buttons))
                    covered = covered || meets(part, button);
            const int id = wheel->m_shownIcons.at(index).m_id;
            add("wheel", id, ring->labelText(segment), ring->drawnLines(segment), covered);
            // The second row becomes an entry of its own with the same id, and shares the result
            // worked out for the label as a whole.
            if (!ring->secondRowText(segment).isEmpty())
                add("wheel", id, ring->secondRowText(segment), ring->drawnSecondRow(segment), covered);
        }
    }
    for (BaseSceneWindow *window : controller->favoriteWindows()) {
        auto *favorite = qobject_cast<FavoriteWindow *>(window);
        if (!favorite || !favorite->isVisible() || !favorite->m_favoriteControl)
            continue;
        const Gadgets::FavoriteControl *control = favorite->m_favoriteControl;
        QList<QRectF> own;
        for (const QRect &r : favorite->gadgetRectangles())
            own.append(QRectF(r.translated(favorite->mapToGlobal(QPoint(0, 0)))));
        // The test uses all rectangles of the favorite, not just its label, so another window over
        // any part of it marks the label as covered.
        add("favorite", favorite->m_deviceId, control->labelText(), control->drawnLabelLines(),
            coveredByWindows(own, favorite));
    }
    if (const Gadgets::InfoControl *info = m_window->navigationContainer()->infoControl()) {
        if (m_window->isVisible() && info->isVisible()) {
            const QRectF plate = Controllers::CarouselController::itemRect(info, Gadgets::InfoControl::PANEL_ID);
            const bool covered = coveredByWindows(QList<QRectF>{ global(m_window, info->mapRectToScene(plate)) }, nullptr);
            // The braces make a list of one line, which is not empty even when the text is. Both
            // entries are therefore written whenever the plate is visible.
            add("info", 0, info->title(), { info->drawnTitle() }, covered);
            add("info", 0, info->detail(), { info->drawnDetail() }, covered);
        }
    }
    // The compact form has no line breaks, which keeps the whole array within one answer line.
    return QJsonDocument(all).toJson(QJsonDocument::Compact);
}

// Works only on the carousel's front window, and only if that is an energy window. A hidden
// carousel, another kind of window, a missing view and an unknown command all end in "energy
// failed".
QByteArray ControlChannel::energyCommand(const QByteArray &command)
{
    Controllers::CarouselController *carousel = m_window->carouselController();
    auto *window = carousel && carousel->isCarouselVisible()
            ? qobject_cast<Gadgets::EnergyDataContainer *>(carousel->currentControl())
            : nullptr;
    Gadgets::EnergyDataViewControl *view = window ? window->energyDataViewControl() : nullptr;
    if (!view)
        return "energy failed";
    if (command.startsWith("step ")) {
        // Only the sign counts: "step -3" goes back a single step, and 0 or text that is not a
        // number goes forward.
        const int direction = command.mid(5).toInt() < 0 ? -1 : 1;
        if (!view->canStepDate(direction))
            return "energy failed";
        view->stepDate(direction);
        return "energy date " + view->dateText().toUtf8();
    }
    if (command == "request") {
        // The same condition that governs the view's controls is checked first. The answer says
        // that the request was made, not that data has come; "energy chart" reads what the display
        // holds.
        if (!view->areControlsEnabled())
            return "energy failed";
        view->requestData();
        return "energy requested";
    }
    if (command == "chart") {
        QByteArray text("energy chart");
        const Gadgets::Models::EnergyConsumptionData data = view->consumptionDisplayControl()->chartDisplay()->data();
        for (const auto &bar : data)
            text += ' ' + QByteArray::number(bar.second.isEmpty() ? 0.0 : bar.second.first(), 'f', 3);
        return text;
    }
    return "energy failed";
}

} // namespace DeviceControl
} // namespace Kelvora
