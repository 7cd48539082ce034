#include "gadget/shell/BaseSceneWindow.h"

#include "gadget/shell/SceneSettings.h"
#include "gadgets/RendererContainer.h"
#include "gadgets/SvgButton.h"
#include "gadgets/SvgControlObject.h"
#include "gadgets/ThemeProvider.h"
#include "gadgets/Utilities/BaseQMLWrapper.h"
#include "gadgets/Utilities/SceneToolTips.h"
#include "log/Logger.h"
#include "utilities/InitSettings.h"
#include "utilities/MathTools.h"
#include "utilities/PathProvider.h"
#include "utilities/WidgetUtilities.h"
#include "utilities/X11/InputMaskUpdater.h"
#include "utilities/X11/X11WindowUtilities.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmapCache>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QScreen>
#include <QSvgRenderer>
#include <QThread>

#include <cmath>
#include <limits>

namespace Kelvora {
namespace DeviceControl {

namespace {

int roundHalfUp(double value)
{
    return int(std::floor(value + 0.5));
}

// The input shape follows a running animation (a fade, a carousel turn) at most this
// often; the shape of its last frame always comes.
const int INPUT_SHAPE_INTERVAL_MS = 200;

QScreen *screenFor(const QPoint &point)
{
    if (QScreen *screen = QGuiApplication::screenAt(point))
        return screen;
    // Like the desktop's screen number of a point off every screen: the nearest one.
    QScreen *nearest = QGuiApplication::primaryScreen();
    double best = std::numeric_limits<double>::max();
    for (QScreen *screen : QGuiApplication::screens()) {
        const QRect g = screen->geometry();
        const double dx = std::max({ g.left() - point.x(), 0, point.x() - g.right() });
        const double dy = std::max({ g.top() - point.y(), 0, point.y() - g.bottom() });
        const double d = dx * dx + dy * dy;
        if (d < best) {
            best = d;
            nearest = screen;
        }
    }
    return nearest;
}

QRect availableGeometryFor(const QPoint &point)
{
    QScreen *screen = screenFor(point);
    return screen ? screen->availableGeometry() : QRect();
}

} // namespace

BaseSceneWindow::BaseSceneWindow(const QString &qmlFile, QWidget *parent)
    : QWidget(parent)
    , m_minScale(Utilities::InitSettings::MIN_SCALE)
    , m_maxScale(Utilities::InitSettings::MAX_SCALE)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_LayoutUsesWidgetRect);
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::CustomizeWindowHint);
    setWindowState(Qt::WindowNoState);
    setAttribute(Qt::WA_AcceptTouchEvents);
    // However it is shown (the tray, a second start, the end of full-screen mode), the
    // gadget has no task-bar or pager entry and stays out of the window switcher.
    Utilities::X11WindowUtilities::keepOutOfTaskbar(this);

    m_view = new QQuickWidget(this);
    m_view->setAttribute(Qt::WA_TranslucentBackground);
    m_view->setAttribute(Qt::WA_AcceptTouchEvents);
    m_view->setWindowFlags(Qt::FramelessWindowHint);
    m_view->setClearColor(Qt::transparent);
    m_view->setStyleSheet(QStringLiteral("* { background: rgba(0,0,0,0); border: none; }"));
    m_view->setResizeMode(QQuickWidget::SizeRootObjectToView);
    m_view->setFocusPolicy(Qt::StrongFocus);
    // The scene takes the window's keys: when the window is activated, and also while it
    // is not (without a window manager the X server hands keys to the window under the
    // pointer).
    setFocusProxy(m_view);
    m_view->setFocus(Qt::OtherFocusReason);
    m_view->rootContext()->setContextProperty(QStringLiteral("carouselModel"),
                                              QVariant::fromValue(QList<QObject *>()));

    // The root item is made here rather than by the view, so that the view never sizes
    // it: the window moves and scales it inside the scene.
    QQmlComponent component(m_view->engine(), QUrl(Utilities::PathProvider::qmlFilesPath() + qmlFile));
    QObject *root = component.create(m_view->rootContext());
    if (!root)
        Log::Logger(2) << "BaseSceneWindow::BaseSceneWindow(QString, QWidget*)"
                       << ": cannot load " << qmlFile << ": " << component.errorString();
    m_wrapper = qobject_cast<Gadgets::Utilities::BaseQMLWrapper *>(root);
    if (!m_wrapper) {
        delete root;
        Log::Logger(2) << "BaseSceneWindow::BaseSceneWindow(QString, QWidget*)" << ": " << qmlFile
                       << " has no gadget wrapper root";
        m_wrapper = new Gadgets::Utilities::BaseQMLWrapper();
    }
    m_wrapper->setParentItem(m_view->quickWindow()->contentItem());
    m_wrapper->setTransformOrigin(QQuickItem::TopLeft);
    m_mainControl = m_wrapper->control();

    m_view->installEventFilter(&m_gestureRecognizer);
    // Names of icons and buttons as tooltips, also while another window is active.
    new Gadgets::Utilities::SceneToolTips(m_view, m_view->quickWindow()->contentItem());
    setAttribute(Qt::WA_AlwaysShowToolTips);
    QPixmapCache::setCacheLimit(102400);

    // Both ways the window lies over the desktop and the gadget moves inside it; without
    // a compositing manager the window's bounding shape keeps it to the gadget's own
    // rectangles, painted solid, so that no other pixel of the desktop changes.
    m_supportsTransparency = SceneSettings::supportsTransparency();
    useWholeDesktopArea(true);

    connect(this, &BaseSceneWindow::moved, m_wrapper, &Gadgets::Utilities::BaseQMLWrapper::onPositionChanged);
    if (m_mainControl) {
        connect(m_mainControl, &Gadgets::SvgControl::elementClick, this, &BaseSceneWindow::onElementClick);
        connect(m_mainControl, &Gadgets::SvgControl::elementPress, this, &BaseSceneWindow::onElementPress);
        connect(m_mainControl, &Gadgets::SvgControl::elementRelease, this, &BaseSceneWindow::onElementRelease);
        connect(m_mainControl, &Gadgets::SvgControl::elementDrag, this, &BaseSceneWindow::onElementDrag);
    }
    using Gadgets::Gestures::GestureRecognizer;
    GestureRecognizer *g = &m_gestureRecognizer;
    connect(g, &GestureRecognizer::click, this, &BaseSceneWindow::handleClick);
    connect(g, &GestureRecognizer::doubleClick, this, &BaseSceneWindow::handleDoubleClick);
    connect(g, &GestureRecognizer::press, this, &BaseSceneWindow::handlePress);
    connect(g, &GestureRecognizer::pressAndHold, this, &BaseSceneWindow::handlePressAndHold);
    connect(g, &GestureRecognizer::pressAndMove, this, &BaseSceneWindow::handlePressAndMove);
    connect(g, &GestureRecognizer::endPressAndMove, this, &BaseSceneWindow::handleEndPressAndMove);
    connect(g, &GestureRecognizer::pressMoveAndHover, this, &BaseSceneWindow::handlePressMoveAndHover);
    connect(g, &GestureRecognizer::release, this, &BaseSceneWindow::handleRelease);
    connect(g, &GestureRecognizer::swipe, this, &BaseSceneWindow::handleSwipe);
    connect(g, &GestureRecognizer::keyPress, this, &BaseSceneWindow::handleKeyPress);
    connect(g, &GestureRecognizer::keyRelease, this, &BaseSceneWindow::handleKeyRelease);
    connect(g, &GestureRecognizer::mouseWheel, this, &BaseSceneWindow::handleMouseWheelEvent);

    // Screens added, removed or resized: keep the window over the desktop and the gadget
    // on a screen.
    connect(qApp, &QGuiApplication::screenAdded, this, [this](QScreen *screen) {
        connectScreen(screen);
        QMetaObject::invokeMethod(this, &BaseSceneWindow::ensureWindowIsOnScreen, Qt::QueuedConnection);
    });
    connect(qApp, &QGuiApplication::screenRemoved, this, [this](QScreen *) {
        QMetaObject::invokeMethod(this, &BaseSceneWindow::ensureWindowIsOnScreen, Qt::QueuedConnection);
    });
    for (QScreen *screen : QGuiApplication::screens())
        connectScreen(screen);

    // Every new frame of the scene may change the input shape.
    connect(m_view->quickWindow(), &QQuickWindow::afterRendering, this,
            &BaseSceneWindow::requestInputMaskUpdate, Qt::QueuedConnection);
    connect(m_view->quickWindow(), &QQuickWindow::afterRendering, this,
            &BaseSceneWindow::updateBoundingShape, Qt::QueuedConnection);
    if (!m_supportsTransparency)
        updateNonTransparentBackground();
}

BaseSceneWindow::~BaseSceneWindow()
{
    startInputMaskUpdate(false);
    if (m_inputMaskThread && m_inputMaskThread->isRunning()) {
        // The worker may be blocked in a call to this window: dropping the pending call
        // releases it; then it ends at once, being stopped.
        m_inputMaskThread->quit();
        while (!m_inputMaskThread->wait(10))
            QCoreApplication::removePostedEvents(this, QEvent::MetaCall);
    }
    for (const auto &control : std::as_const(m_rootControls))
        if (control && control->parentItem() == m_view->quickWindow()->contentItem())
            control->setParentItem(nullptr);
    delete m_wrapper;
    m_wrapper = nullptr;
}

void BaseSceneWindow::connectScreen(QScreen *screen)
{
    auto later = [this] {
        QMetaObject::invokeMethod(this, &BaseSceneWindow::ensureWindowIsOnScreen, Qt::QueuedConnection);
    };
    connect(screen, &QScreen::geometryChanged, this, later);
    connect(screen, &QScreen::availableGeometryChanged, this, later);
}

// Transparency, size and scale

void BaseSceneWindow::setSupportsTransparency(bool supports)
{
    if (supports == m_supportsTransparency)
        return;
    m_supportsTransparency = supports;
    updateNonTransparentBackground();
    updateBoundingShape();
    update();
}

void BaseSceneWindow::setDefaultSize(const QSize &size)
{
    if (size.width() >= 1 && size.height() >= 1) {
        m_wrapper->setProperty("width", size.width());
        m_wrapper->setProperty("height", size.height());
    }
}

QSize BaseSceneWindow::defaultSize() const
{
    const QRectF r = m_wrapper->boundingRect();
    return QSize(roundHalfUp(r.width()), roundHalfUp(r.height()));
}

void BaseSceneWindow::setDefaultScale()
{
    setScale(int((1.0 - m_minScale) / (m_maxScale - m_minScale) * 100), false);
}

void BaseSceneWindow::setMinScale(double scale)
{
    m_minScale = scale;
}

void BaseSceneWindow::setMaxScale(double scale)
{
    m_maxScale = scale;
}

void BaseSceneWindow::setScalePercent(int percent)
{
    setScale(percent, false);
}

void BaseSceneWindow::setTransparency(int t)
{
    const double min = Utilities::InitSettings::gadgetMinTransparency();
    const double max = Utilities::InitSettings::gadgetMaxTransparency();
    setWindowOpacity((1 - max / 100) + (max - min) / 100 * (1 - t / 100.0));
}

void BaseSceneWindow::setScale(int percent, bool forced)
{
    if (m_isInResizeMode && !forced && std::abs(percent - m_scalePercent) <= 2)
        return;
    const double scale = m_minScale + (m_maxScale - m_minScale) * percent / 100.0;
    m_scalePercent = percent;
    const QSize base = defaultSize();
    const int w = roundHalfUp(base.width() * scale);
    const int h = roundHalfUp(base.height() * scale);
    Q_UNUSED(w);
    Q_UNUSED(h);
    // The view keeps the window's size in both branches: without a compositing manager
    // the bounding shape, not the view, keeps the window to the gadget.
    m_view->setMinimumSize(size());
    m_view->setMaximumSize(size());
    const QPointF spot = hotSpot();
    const double oldScale = m_wrapper->scale();
    m_wrapper->setPosition(m_wrapper->position() - (scale - oldScale) * spot);
    m_wrapper->setScale(scale);
    setControlsCustomScale(scale);
    m_scale = scale;
    updateBoundingShape();
}

void BaseSceneWindow::setControlsCustomScale(double scale)
{
    if (m_mainControl)
        m_mainControl->setCustomScale(scale);
}

void BaseSceneWindow::updateScaleRange()
{
    m_minScale = Utilities::InitSettings::MIN_SCALE;
    m_maxScale = Utilities::InitSettings::MAX_SCALE;
}

void BaseSceneWindow::updateNonTransparentBackground()
{
    // The solid background is drawn only where transparency is not supported, and
    // setSupportsTransparency(false) or a new theme paints it afresh. Its pictures are made
    // when painted, at the size of each of the gadget's rectangles: not a picture of the
    // whole window (for the main window, the whole desktop), made again at every change of
    // the window's area and scaled down into each rectangle at every paint.
    m_backgrounds.clear();
    update();
}

QPixmap BaseSceneWindow::solidBackground(const QSize &size)
{
    for (const QPixmap &picture : std::as_const(m_backgrounds))
        if (picture.size() == size)
            return picture;
    QPixmap picture(size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    Gadgets::RendererContainer *container =
            Gadgets::ThemeProvider::getRendererFor(Gadgets::ThemeProvider::SOLID_BACKGROUND_ID);
    container->render(&painter, QRectF(picture.rect()));
    painter.end();
    // A few sizes at a time: the rectangles of a moving carousel change their size.
    if (m_backgrounds.size() >= 8)
        m_backgrounds.removeFirst();
    m_backgrounds.append(picture);
    return picture;
}

bool BaseSceneWindow::shouldDrawNonTransparentBackground() const
{
    return !m_supportsTransparency;
}

void BaseSceneWindow::showTo()
{
    Utilities::WidgetUtilities::removeTaskbarIconOnLinux(this);
    showNormal();
    // Shown in a new X window, which starts without the state.
    Utilities::WidgetUtilities::removeTaskbarIconOnLinux(this);
}

bool BaseSceneWindow::isInView() const
{
    return Utilities::X11WindowUtilities::isViewable(this);
}

void BaseSceneWindow::setIsInResizeMode(bool on)
{
    m_isInResizeMode = on;
    if (!m_supportsTransparency) {
        m_view->hide();
        repaint();
        setScale(m_scalePercent, true);
        m_view->show();
    }
    if (!on)
        Q_EMIT resized();
}

// Painting and window events

void BaseSceneWindow::setPaintsWindowBackground(bool on)
{
    m_paintsWindowBackground = on;
    updateBoundingShape();
    update();
}

namespace {

bool isShown(const QQuickItem *item)
{
    return item && item->isVisible() && item->opacity() > 0.0;
}

// What a shown item and its shown children draw on, in scene coordinates.
QRectF drawnSceneBounds(const QQuickItem *item)
{
    if (!isShown(item))
        return QRectF();
    QRectF bounds;
    if (item->flags() & QQuickItem::ItemHasContents) {
        bounds = item->mapRectToScene(item->boundingRect());
        if (bounds.isEmpty())
            bounds = QRectF();
    }
    if (!item->clip())
        for (const QQuickItem *child : item->childItems())
            bounds |= drawnSceneBounds(child);
    return bounds;
}

// Below a root item: every shown part that draws outside the root item's rectangle is a
// window of its own (a carousel's data window beside the wheel), with what its children
// draw. Parts inside the rectangle add nothing.
void addOutlyingParts(const QQuickItem *item, const QRectF &root, QList<QRectF> *parts)
{
    for (const QQuickItem *child : item->childItems()) {
        if (!isShown(child))
            continue;
        if (child->flags() & QQuickItem::ItemHasContents) {
            const QRectF r = child->mapRectToScene(child->boundingRect());
            if (!r.isEmpty() && !root.contains(r)) {
                parts->append(drawnSceneBounds(child));
                continue;
            }
        }
        if (!child->clip())
            addOutlyingParts(child, root, parts);
    }
}

} // namespace

QRect BaseSceneWindow::drawnGadgetRect() const
{
    if (!isShown(m_wrapper))
        return QRect();
    const QRectF root = m_wrapper->mapRectToScene(m_wrapper->boundingRect());
    QList<QRectF> parts{ root };
    addOutlyingParts(m_wrapper, root.adjusted(-2, -2, 2, 2), &parts);
    QRectF drawn;
    for (const QRectF &part : std::as_const(parts))
        drawn |= part;
    return mapSceneToGlobal(drawn).toAlignedRect();
}

QPoint BaseSceneWindow::shiftInto(const QRect &area, const QRect &rect)
{
    const auto along = [](int low, int high, int from, int to) {
        if (high - low > to - from)
            return 0;
        if (low < from)
            return from - low;
        return high > to ? to - high : 0;
    };
    return QPoint(along(rect.left(), rect.right(), area.left(), area.right()),
                  along(rect.top(), rect.bottom(), area.top(), area.bottom()));
}

QList<QRect> BaseSceneWindow::gadgetRectangles() const
{
    // One rectangle per shown window of the scene: every root item (the gadget, a data
    // window beside it) and every part drawn outside its root item, not the box around
    // them all, which would cover what lies between them (a favorite beside the wheel).
    QList<QRectF> parts;
    const QQuickItem *content = m_view->quickWindow()->contentItem();
    for (const QQuickItem *item : content->childItems()) {
        if (!isShown(item))
            continue;
        QRectF root = item->mapRectToScene(item->boundingRect());
        if (root.isEmpty()) {
            parts.append(drawnSceneBounds(item));
            continue;
        }
        parts.append(root);
        // Smoothed edges reach a pixel past an item's rectangle.
        addOutlyingParts(item, root.adjusted(-2, -2, 2, 2), &parts);
    }
    QList<QRect> rectangles;
    const QRect window = rect();
    for (const QRectF &scene : std::as_const(parts)) {
        if (scene.isEmpty())
            continue;
        const QRect r = scene.toAlignedRect().translated(m_view->pos()).intersected(window);
        if (!r.isEmpty() && !rectangles.contains(r))
            rectangles.append(r);
    }
    return rectangles;
}

void BaseSceneWindow::updateBoundingShape()
{
    // Transparency shown by the desktop, or an opaque full-screen window: no shape.
    const QList<QRect> wanted =
            m_supportsTransparency || m_paintsWindowBackground ? QList<QRect>() : gadgetRectangles();
    const WId native = nativeWindowId();
    if (wanted == m_boundingShape && m_boundingShapeSet && native == m_boundingShapeWindow)
        return;
    const QList<QRect> before = m_boundingShape;
    m_boundingShape = wanted;
    if (!native)
        return;
    // Nothing of the gadget shown yet: one empty pixel, rather than the whole window.
    QList<QRect> applied = wanted;
    if (applied.isEmpty() && !m_supportsTransparency && !m_paintsWindowBackground)
        applied.append(QRect(0, 0, 1, 1));
    m_boundingShapeSet = Utilities::X11WindowUtilities::setBoundingShape(native, applied);
    m_boundingShapeWindow = m_boundingShapeSet ? native : 0;
    for (const QRect &r : before)
        update(r);
    for (const QRect &r : wanted)
        update(r);
}

WId BaseSceneWindow::nativeWindowId() const
{
    return Utilities::X11WindowUtilities::nativeWindow(this);
}

void BaseSceneWindow::applyShapesAgain()
{
    const WId native = nativeWindowId();
    if (!native)
        return;
    m_boundingShapeSet = false;
    updateBoundingShape();
    // The last input shape at once, so that clicks beside the gadget go through from the
    // first moment; the worker then makes it from what is drawn now.
    if (m_inputShapeSet && Utilities::InputMaskUpdater::applyInputShape(native, m_lastInputShape, QPoint()))
        m_inputShapeWindow = native;
    requestInputMaskUpdate();
}

void BaseSceneWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The platform maps (or makes) the X window after this event: the shapes follow from
    // the event loop, and at the latest before the next paint.
    QMetaObject::invokeMethod(this, &BaseSceneWindow::applyShapesAgain, Qt::QueuedConnection);
}

void BaseSceneWindow::paintEvent(QPaintEvent *event)
{
    // Shown in an X window that has not got the shapes yet (made anew since): they come
    // before its first picture.
    if (!m_renderingWindowImage) {
        const WId native = nativeWindowId();
        if (native && (native != m_boundingShapeWindow || (m_inputShapeSet && native != m_inputShapeWindow)))
            applyShapesAgain();
    }
    if (shouldDrawNonTransparentBackground() || m_paintsWindowBackground) {
        QPainter painter(this);
        if (m_paintsWindowBackground) {
            painter.fillRect(rect(), palette().brush(QPalette::Window));
        } else {
            // Each of the gadget's rectangles gets the whole solid background.
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            for (const QRect &r : std::as_const(m_boundingShape))
                painter.drawPixmap(r.topLeft(), solidBackground(r.size()));
        }
    }
    QWidget::paintEvent(event);
    if (m_renderingWindowImage)
        return;
    if (!m_inputMaskUpdateActive)
        startInputMaskUpdate(true);
    else
        requestInputMaskUpdate();
}

void BaseSceneWindow::closeEvent(QCloseEvent *event)
{
    Q_EMIT closing();
    event->accept();
}

void BaseSceneWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::ActivationChange && m_mainControl)
        m_mainControl->setWindowActive(isActiveWindow());
    QWidget::changeEvent(event);
}

// Geometry and placing

QPointF BaseSceneWindow::wrapperPos() const
{
    return m_wrapper->position();
}

void BaseSceneWindow::setWrapperPos(const QPointF &pos)
{
    const QPointF current = m_wrapper->position();
    if (std::abs(pos.x() - current.x()) <= 1e-12 && std::abs(pos.y() - current.y()) <= 1e-12)
        return;
    m_wrapper->setPosition(pos);
}

QPointF BaseSceneWindow::sceneAt(const QPoint &global) const
{
    return QPointF(m_view->mapFromGlobal(global));
}

QPoint BaseSceneWindow::mapSceneToGlobal(const QPointF &point) const
{
    return m_view->mapToGlobal(point.toPoint());
}

QRectF BaseSceneWindow::mapSceneToGlobal(const QRectF &rect) const
{
    const QPoint topLeft = mapSceneToGlobal(rect.topLeft());
    const QPoint bottomRight = mapSceneToGlobal(rect.topLeft() + QPointF(rect.width(), rect.height()));
    return QRectF(QPointF(topLeft), QPointF(bottomRight));
}

QPointF BaseSceneWindow::mapGlobalToScene(const QPoint &point) const
{
    return QPointF(m_view->mapFromGlobal(point));
}

QPoint BaseSceneWindow::customPosition() const
{
    return m_view->mapToGlobal(m_wrapper->mapToScene(QPointF(0, 0)).toPoint());
}

QRect BaseSceneWindow::customRect() const
{
    const QRectF scene = m_wrapper->mapRectToScene(m_wrapper->boundingRect());
    const QRectF global = mapSceneToGlobal(scene);
    return QRect(roundHalfUp(global.x()), roundHalfUp(global.y()), roundHalfUp(global.width()),
                 roundHalfUp(global.height()));
}

void BaseSceneWindow::useWholeDesktopArea(bool flag)
{
    m_wholeDesktopFlag = flag;
    setArea(QRectF(Utilities::WidgetUtilities::desktopGeometry(flag)));
    m_usesWholeDesktopArea = true;
}

void BaseSceneWindow::setArea(const QRectF &area)
{
    const int w = roundHalfUp(area.width() - 1);
    const int h = roundHalfUp(area.height() - 1);
    setMinimumSize(w, h);
    setGeometry(roundHalfUp(area.x()), roundHalfUp(area.y()), w, h);
    m_view->setGeometry(0, 0, width(), height());
    m_sceneRect = QRectF(0, 0, width(), height());
    updateNonTransparentBackground();
    updateBoundingShape();
}

void BaseSceneWindow::moveTo(const QPoint &global)
{
    m_wrapper->setPosition(mapGlobalToScene(global));
    Q_EMIT moved(QPointF(customRect().center()));
    updateBoundingShape();
}

void BaseSceneWindow::moveTo()
{
    moveTo(customPosition());
}

void BaseSceneWindow::moveOnScreen(const QPoint &global)
{
    const QPoint o = mapSceneToGlobal(QPointF(0, 0));
    const QPointF hotInScene = m_wrapper->mapToScene(hotSpot()) - m_wrapper->mapToScene(QPointF(0, 0));
    const QPoint d = mapSceneToGlobal(hotInScene) - o;
    const QPoint p = global + d;
    if (isPointOnScreen(p))
        moveTo(global);
    else
        moveTo(nearestPointOnScreen(p) - d);
}

bool BaseSceneWindow::isPointOnScreen(const QPoint &point)
{
    return availableGeometryFor(point).contains(point);
}

QPoint BaseSceneWindow::nearestPointOnScreen(const QPoint &point)
{
    const QRect r = availableGeometryFor(point);
    if (r.contains(point))
        return point;
    return QPoint(std::clamp(point.x(), r.left(), r.right()), std::clamp(point.y(), r.top(), r.bottom()));
}

bool BaseSceneWindow::followsDesktopArea() const
{
    return m_usesWholeDesktopArea;
}

void BaseSceneWindow::ensureWindowIsOnScreen()
{
    // The window is fitted to the new desktop first; then the gadget's own hot spot
    // (not a point near the window's corner) is brought back onto a screen.
    if (followsDesktopArea()) {
        const QPoint gadget = customPosition();
        useWholeDesktopArea(m_wholeDesktopFlag);
        moveOnScreen(gadget);
    } else {
        moveOnScreen(customPosition());
    }
}

void BaseSceneWindow::addRootControl(Gadgets::SvgControlObject *control)
{
    if (!control)
        return;
    for (const auto &c : std::as_const(m_rootControls))
        if (c == control)
            return;
    m_rootControls.append(control);
    control->setParentItem(m_view->quickWindow()->contentItem());
}

void BaseSceneWindow::removeRootControl(Gadgets::SvgControlObject *control)
{
    m_rootControls.removeIf([control](const QPointer<Gadgets::SvgControlObject> &c) {
        return control ? c == control : c.isNull();
    });
    if (control && control->parentItem() == m_view->quickWindow()->contentItem())
        control->setParentItem(nullptr);
}

// Dragging

void BaseSceneWindow::handleMoving()
{
    const QPointF target = QPointF(QCursor::pos() - m_pressPos) + m_pressWrapperPos;
    moveOnScreen(QPoint(roundHalfUp(target.x()), roundHalfUp(target.y())));
    m_view->update();
}

void BaseSceneWindow::handleResizing(QGraphicsSceneMouseEvent *)
{
    if (!m_isInResizeMode)
        setIsInResizeMode(true);
    const QPointF a = QPointF(QCursor::pos() - m_pressHotSpot);
    const QPointF b = QPointF(m_pressPos - m_pressHotSpot);
    const double la = Utilities::MathTools::vectorLength(a);
    const double lb = Utilities::MathTools::vectorLength(b);
    if (la == 0 || lb == 0) {
        if (lb != 0)
            setScale(0, false);
        return;
    }
    const double cosine = (a.x() * b.x() + a.y() * b.y()) / (la * lb);
    if (cosine < 0)
        return;
    const double scale = la / lb * m_pressScale;
    int percent = int((scale - m_minScale) / (m_maxScale - m_minScale) * 100);
    percent = std::clamp(percent, 0, 100);
    setScale(percent, false);
}

// Gestures

namespace {

void prepare(QGraphicsSceneMouseEvent &event, const QPoint &pos, const QPointF &scenePos)
{
    event.setPos(QPointF(pos));
    event.setScenePos(scenePos);
    event.setScreenPos(pos);
    event.setButton(Qt::LeftButton);
    event.setButtons(Qt::LeftButton);
    event.setAccepted(false);
}

} // namespace

void BaseSceneWindow::handlePress(Gadgets::EventConsumer &consumer)
{
    const QPoint press = m_gestureRecognizer.pressPoint();
    QGraphicsSceneMouseEvent event(QEvent::None);
    prepare(event, press, sceneAt(press));
    m_pressScale = m_scale;
    m_pressPos = press;
    m_pressHotSpot = mapSceneToGlobal(m_wrapper->mapToScene(hotSpot()));
    m_pressWrapperPos = QPointF(mapSceneToGlobal(m_wrapper->mapToScene(QPointF(0, 0))));
    if (!isActiveWindow())
        activateWindow();
    forwardMousePress(&event, consumer);
}

void BaseSceneWindow::handleClick(void *consumer, const QPoint &)
{
    const QPoint press = m_gestureRecognizer.pressPoint();
    QGraphicsSceneMouseEvent event(QEvent::None);
    prepare(event, press, sceneAt(press));
    if (auto *button = dynamic_cast<Gadgets::SvgButton *>(static_cast<Gadgets::SvgElement *>(consumer)))
        if (!button->hitTest(sceneAt(press)))
            return;
    forwardMouseClick(&event);
}

void BaseSceneWindow::handleDoubleClick(const QPoint &point)
{
    QGraphicsSceneMouseEvent event(QEvent::None);
    prepare(event, point, sceneAt(point));
    event.setPos(sceneAt(point));
    forwardMouseDoubleClick(&event);
}

void BaseSceneWindow::handlePressAndHold()
{
    const QPoint press = m_gestureRecognizer.pressPoint();
    QGraphicsSceneMouseEvent event(QEvent::None);
    prepare(event, press, sceneAt(press));
    forwardMousePressAndHold(&event);
}

void BaseSceneWindow::handlePressAndMove(void *consumer)
{
    const QPoint previous = m_gestureRecognizer.previousPoint();
    QGraphicsSceneMouseEvent event(QEvent::None);
    prepare(event, previous, sceneAt(previous));
    forwardMousePressAndMove(sceneAt(m_gestureRecognizer.pressPoint()), &event, consumer);
}

void BaseSceneWindow::handleEndPressAndMove()
{
    const QPoint current = m_gestureRecognizer.currentPoint();
    QGraphicsSceneMouseEvent event(QEvent::None);
    prepare(event, current, sceneAt(current));
    forwardMouseEndPressAndMove(&event);
}

void BaseSceneWindow::handlePressMoveAndHover()
{
    const QPoint previous = m_gestureRecognizer.previousPoint();
    QGraphicsSceneMouseEvent event(QEvent::None);
    prepare(event, previous, sceneAt(previous));
    if (m_mainControl)
        m_mainControl->handleMousePressMoveAndHover(&event);
}

void BaseSceneWindow::handleRelease(void *consumer)
{
    const QPoint press = m_gestureRecognizer.pressPoint();
    QGraphicsSceneMouseEvent event(QEvent::None);
    prepare(event, press, sceneAt(press));
    event.setLastScenePos(sceneAt(m_gestureRecognizer.currentPoint()));
    if (m_isInResizeMode)
        setIsInResizeMode(false);
    forwardMouseRelease(&event, consumer);
}

void BaseSceneWindow::handleSwipe(double angle, double speed)
{
    const QPoint current = m_gestureRecognizer.currentPoint();
    const QPoint previous = m_gestureRecognizer.previousPoint();
    QGraphicsSceneMouseEvent event(QEvent::None);
    prepare(event, current, sceneAt(current));
    event.setLastPos(QPointF(previous));
    event.setLastScenePos(sceneAt(previous));
    if (m_mainControl)
        m_mainControl->handleSwipe(angle, speed, sceneAt(m_gestureRecognizer.pressPoint()).toPoint(),
                                   &event);
}

void BaseSceneWindow::handleKeyPress(QKeyEvent *event)
{
    forwardKeyPress(event);
}

void BaseSceneWindow::handleKeyRelease(QKeyEvent *event)
{
    if (m_mainControl)
        m_mainControl->handleKeyRelease(event);
}

void BaseSceneWindow::handleMouseWheelEvent(QGraphicsSceneWheelEvent *event)
{
    if (m_mainControl)
        m_mainControl->handleMouseWheel(event);
}

void BaseSceneWindow::onElementClick(Gadgets::SvgElement *const)
{
}

void BaseSceneWindow::onElementPress(Gadgets::SvgElement *const)
{
}

void BaseSceneWindow::onElementRelease(Gadgets::SvgElement *const)
{
}

void BaseSceneWindow::onElementDrag(Gadgets::SvgElement *const, QGraphicsSceneMouseEvent *)
{
}

// Forwarding: the root control first, then the extra root controls in order until one
// has accepted the event.

template<typename Handler>
void BaseSceneWindow::forwardToRootControls(QEvent *event, Handler handler)
{
    if (m_mainControl)
        handler(m_mainControl);
    const QList<QPointer<Gadgets::SvgControlObject>> controls = m_rootControls;
    for (const auto &control : controls) {
        if (!control) {
            removeRootControl(nullptr);
            continue;
        }
        handler(control.data());
        if (event->isAccepted())
            break;
    }
}

void BaseSceneWindow::forwardMousePress(QGraphicsSceneMouseEvent *event, Gadgets::EventConsumer &consumer)
{
    forwardToRootControls(event, [&](Gadgets::SvgControlObject *c) { c->handleMousePress(event, consumer); });
}

void BaseSceneWindow::forwardMouseRelease(QGraphicsSceneMouseEvent *event, void *consumer)
{
    forwardToRootControls(event, [&](Gadgets::SvgControlObject *c) { c->handleMouseRelease(event, consumer); });
}

void BaseSceneWindow::forwardMouseClick(QGraphicsSceneMouseEvent *event)
{
    forwardToRootControls(event, [&](Gadgets::SvgControlObject *c) { c->handleMouseClick(event); });
}

void BaseSceneWindow::forwardMouseDoubleClick(QGraphicsSceneMouseEvent *event)
{
    forwardToRootControls(event, [&](Gadgets::SvgControlObject *c) { c->handleMouseDoubleClick(event); });
}

void BaseSceneWindow::forwardMousePressAndHold(QGraphicsSceneMouseEvent *event)
{
    forwardToRootControls(event, [&](Gadgets::SvgControlObject *c) { c->handleMousePressAndHold(event); });
}

void BaseSceneWindow::forwardMousePressAndMove(QPointF pressScenePos, QGraphicsSceneMouseEvent *event,
                                               void *consumer)
{
    forwardToRootControls(event, [&](Gadgets::SvgControlObject *c) {
        c->handleMousePressAndMove(pressScenePos, event, consumer);
    });
}

void BaseSceneWindow::forwardMouseEndPressAndMove(QGraphicsSceneMouseEvent *event)
{
    forwardToRootControls(event, [&](Gadgets::SvgControlObject *c) { c->handleEndPressAndMove(event); });
}

void BaseSceneWindow::forwardKeyPress(QKeyEvent *event)
{
    forwardToRootControls(event, [&](Gadgets::SvgControlObject *c) { c->handleKeyPress(event); });
}

// Input shape

bool BaseSceneWindow::isInputMaskWorkerAlive() const
{
    return m_inputMaskThread && m_inputMaskThread->isRunning();
}

void BaseSceneWindow::startInputMaskUpdate(bool on)
{
    // A window on its way out starts no worker again: a paint after prepareToDestroy()
    // or destroyLater() would otherwise keep one running that nothing ever stops, and
    // readyToDestroy() would never come.
    if (on && (m_isPreparingToDestroy || m_destroyPending))
        return;
    if (on == m_inputMaskUpdateActive)
        return;
    m_inputMaskUpdateActive = on;
    if (on) {
        if (m_inputMaskThread && m_inputMaskThread->isRunning())
            return; // still alive (or stopping): restarted when the thread has finished
        m_inputMaskStopping = false;
        auto *updater = new Utilities::InputMaskUpdater();
        updater->setMinimumInterval(INPUT_SHAPE_INTERVAL_MS);
        m_inputMaskUpdater = updater;
        if (!m_inputMaskThread) {
            m_inputMaskThread = new QThread(this);
            m_inputMaskThread->setObjectName(QStringLiteral("InputMaskUpdater"));
            connect(m_inputMaskThread, &QThread::finished, this,
                    &BaseSceneWindow::onInputMaskThreadFinished, Qt::QueuedConnection);
        }
        connect(m_inputMaskThread, &QThread::started, updater, &Utilities::InputMaskUpdater::start);
        connect(m_inputMaskThread, &QThread::finished, updater, &QObject::deleteLater);
        updater->moveToThread(m_inputMaskThread);
        connect(updater, &Utilities::InputMaskUpdater::provideInputMaskData, this,
                &BaseSceneWindow::onProvideInputMaskData, Qt::BlockingQueuedConnection);
        connect(updater, &Utilities::InputMaskUpdater::inputShapeReady, this,
                &BaseSceneWindow::onInputShapeReady, Qt::QueuedConnection);
        ++m_inputMaskRunsToFinish;
        m_inputMaskThread->start(QThread::InheritPriority);
    } else if (m_inputMaskThread && m_inputMaskThread->isRunning() && !m_inputMaskStopping) {
        // The updater lives until the thread has finished, which only quit() allows.
        m_inputMaskStopping = true;
        if (m_inputMaskUpdater)
            m_inputMaskUpdater->stop();
        m_inputMaskThread->quit();
    }
}

void BaseSceneWindow::onInputMaskThreadFinished()
{
    // The notice is queued: the thread may have been started again since this run ended.
    // Waiting for that new run here would deadlock (it calls back into this thread through
    // a blocking connection), and the window is not free to go: its own notice follows.
    if (--m_inputMaskRunsToFinish > 0)
        return;
    m_inputMaskRunsToFinish = 0;
    // The thread has ended (its updater deleted with it): the window may go now.
    if (m_inputMaskThread)
        m_inputMaskThread->wait();
    Q_EMIT readyToDestroy();
    if (m_inputMaskUpdateActive) {
        // Asked to run again while it was stopping.
        m_inputMaskUpdateActive = false;
        startInputMaskUpdate(true);
    }
}

void BaseSceneWindow::prepareToDestroy()
{
    m_isPreparingToDestroy = true;
    const bool alive = m_inputMaskThread && m_inputMaskThread->isRunning();
    startInputMaskUpdate(false);
    if (!alive) {
        // No worker to wait for: the answer still comes, from the event loop.
        QMetaObject::invokeMethod(this, &BaseSceneWindow::readyToDestroy, Qt::QueuedConnection);
    }
}

void BaseSceneWindow::destroyLater()
{
    if (m_destroyPending)
        return;
    m_destroyPending = true;
    if (m_inputMaskThread && m_inputMaskThread->isRunning()) {
        connect(this, &BaseSceneWindow::readyToDestroy, this, &QObject::deleteLater);
        prepareToDestroy();
    } else {
        startInputMaskUpdate(false);
        deleteLater();
    }
}

void BaseSceneWindow::requestInputMaskUpdate()
{
    if (m_inputMaskUpdateActive && !m_inputMaskStopping && m_inputMaskUpdater && !m_renderingWindowImage)
        m_inputMaskUpdater->requestUpdate();
}

void BaseSceneWindow::onProvideInputMaskData(QImage *image, QPoint *offset, WId *windowId)
{
    *image = createInputShapeImage(offset);
    *windowId = nativeWindowId();
}

QImage BaseSceneWindow::createWindowImage()
{
    const double ratio = devicePixelRatioF();
    QImage image(QSize(roundHalfUp(m_sceneRect.width() * ratio), roundHalfUp(m_sceneRect.height() * ratio)),
                 QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    image.setDevicePixelRatio(ratio);
    image.fill(0);
    m_renderingWindowImage = true;
    if (m_usesWholeDesktopArea)
        render(&image, QPoint(0, 0), QRegion(),
               QWidget::DrawWindowBackground | QWidget::DrawChildren | QWidget::IgnoreMask);
    else
        m_view->render(&image, QPoint(0, 0), QRegion(), QWidget::DrawChildren | QWidget::IgnoreMask);
    m_renderingWindowImage = false;
    return image;
}

namespace {

// Adds the scene rectangles of the visible items below an item that draw something.
void addDrawnItems(const QQuickItem *item, QRectF *area)
{
    for (const QQuickItem *child : item->childItems()) {
        // Nothing of a hidden or fully transparent item reaches the screen, nor of its
        // children.
        if (!child->isVisible() || child->opacity() <= 0.0)
            continue;
        if (child->flags() & QQuickItem::ItemHasContents) {
            const QRectF r = child->mapRectToScene(child->boundingRect());
            if (!r.isEmpty())
                *area = area->united(r);
        }
        addDrawnItems(child, area);
    }
}

} // namespace

QRect BaseSceneWindow::drawnArea() const
{
    const QRect scene(QPoint(0, 0), m_view->size());
    // A background of the window's own covers all of it.
    if (shouldDrawNonTransparentBackground() || m_paintsWindowBackground)
        return scene;
    QRectF area;
    addDrawnItems(m_view->quickWindow()->contentItem(), &area);
    if (area.isEmpty())
        return QRect();
    // Smoothed edges reach a pixel beyond an item's rectangle.
    return area.toAlignedRect().adjusted(-2, -2, 2, 2).intersected(scene);
}

QImage BaseSceneWindow::createInputShapeImage(QPoint *origin)
{
    // The shape is in the native window's pixels, which differ from the widget's on a
    // scaled screen. Only the part that items draw on is rendered, into a picture kept
    // from one update to the next: a picture of the whole window (the whole desktop for
    // the main window) made for every update costs its size in memory and time.
    const double ratio = devicePixelRatioF();
    QRect area = drawnArea();
    if (area.isEmpty())
        area = QRect(0, 0, 1, 1); // nothing drawn: one empty pixel, an empty shape
    // The area in the window's coordinates.
    const QRect inWindow = area.translated(m_view->pos());
    if (origin)
        *origin = QPoint(roundHalfUp(inWindow.x() * ratio), roundHalfUp(inWindow.y() * ratio));
    const QSize size(roundHalfUp(area.width() * ratio), roundHalfUp(area.height() * ratio));
    // Only the alpha counts: a byte a pixel.
    if (m_inputShapeImage.size() != size || m_inputShapeImage.devicePixelRatio() != ratio) {
        m_inputShapeImage = QImage(size, QImage::Format_Alpha8);
        if (m_inputShapeImage.isNull())
            return m_inputShapeImage;
        m_inputShapeImage.setDevicePixelRatio(ratio);
    }
    m_inputShapeImage.fill(0);
    m_renderingWindowImage = true;
    const QPoint to(0, 0);
    if (m_usesWholeDesktopArea)
        render(&m_inputShapeImage, to, QRegion(inWindow),
               QWidget::DrawWindowBackground | QWidget::DrawChildren | QWidget::IgnoreMask);
    else
        m_view->render(&m_inputShapeImage, to, QRegion(area), QWidget::DrawChildren | QWidget::IgnoreMask);
    m_renderingWindowImage = false;
    return m_inputShapeImage;
}

void BaseSceneWindow::onInputShapeReady(const QList<QRect> &rectangles, const QPoint &offset)
{
    if (!m_inputMaskUpdateActive || m_inputMaskStopping)
        return;
    const WId native = nativeWindowId();
    if (Utilities::InputMaskUpdater::applyInputShape(native, rectangles, offset)) {
        m_inputShapeWindow = native;
        m_inputShapeSet = true;
    }
    m_lastInputShape.clear();
    for (const QRect &r : rectangles)
        m_lastInputShape.append(r.translated(offset));
    Q_EMIT inputShapeApplied(m_lastInputShape);
}

} // namespace DeviceControl
} // namespace Kelvora
