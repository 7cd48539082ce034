/*
 * Shows data windows around the wheel and moves the main window between its normal and full-screen
 * layouts. showCarousel() hands the controls to QML as a context property, sets radius, scale and
 * position on the wrapper, makes the carousel visible and then measures the space that the wheel
 * occupies. hideCarousel() undoes this in the reverse direction. Both go through applyAnimations()
 * when the window is in full-screen mode, and the end of that animation leads back to
 * updateWheelRoom(). The control list and the list of model items run in parallel, so the
 * wrapper's current index also picks the control.
 */
#include "gadget/shell/CarouselController.h"

#include "gadget/shell/NavigationWindow.h"
#include "gadgets/InfoControl.h"
#include "gadgets/NavigationContainer.h"
#include "gadgets/NavigationControl.h"
#include "gadgets/SvgControlObject.h"
#include "gadgets/SvgElement.h"
#include "gadgets/Utilities/CarouselModelItem.h"
#include "gadgets/Utilities/NavigationQMLWrapper.h"
#include "gadgets/Utilities/SvgControlObjectWrapper.h"

#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWidget>

namespace Kelvora {
namespace DeviceControl {
namespace Controllers {

namespace {
const int ANIMATION_DURATION = 400;
} // namespace

// Builds nested groups: m_animation holds m_windowAnimation, which holds the scale and position
// animations. The delegate scale animation stays outside at first, since applyAnimations() adds it
// for showing and removes it for hiding. The wrapper stays null when there is no window or the
// cast fails, and then its two signals are not connected.
CarouselController::CarouselController(NavigationWindow *window)
    : QObject(nullptr)
    , m_navigationWrapper(qobject_cast<Gadgets::Utilities::NavigationQMLWrapper *>(
              window ? window->wrapper() : nullptr))
    , m_navigationWindow(window)
    , m_scaleAnimation(new QPropertyAnimation(window, "scalePercent", window))
    , m_positionAnimation(new QPropertyAnimation(window, "wrapperPos", window))
    , m_animation(new QParallelAnimationGroup(this))
    , m_windowAnimation(new QParallelAnimationGroup(this))
    , m_delegateScaleAnimation(new QPropertyAnimation(this, "carouselDelegateScaleFactor", this))
{
    m_scaleAnimation->setDuration(ANIMATION_DURATION);
    m_positionAnimation->setDuration(ANIMATION_DURATION);
    m_delegateScaleAnimation->setDuration(ANIMATION_DURATION);
    m_windowAnimation->addAnimation(m_scaleAnimation);
    m_windowAnimation->addAnimation(m_positionAnimation);
    m_animation->addAnimation(m_windowAnimation);
    connect(m_animation, &QAbstractAnimation::finished, this,
            &CarouselController::carouselAnimationFinished);
    // Slots run in the order they were connected, so listeners to carouselAnimationFinished are
    // called before the wheel's room is measured again at the final scale and position.
    connect(m_animation, &QAbstractAnimation::finished, this, &CarouselController::updateWheelRoom);
    if (m_navigationWrapper) {
        connect(m_navigationWrapper, &Gadgets::Utilities::NavigationQMLWrapper::currentIndexChanged,
                this, &CarouselController::carouselIndexChanged);
        connect(m_navigationWrapper,
                &Gadgets::Utilities::NavigationQMLWrapper::carouselMovementEnded, this,
                &CarouselController::carouselMovementEnded);
    }
}

CarouselController::~CarouselController()
{
    // The animations belong to their groups, which are this controller's children.
    m_animation->stop();
    // The model items have no QObject parent and belong to this controller. The scene gets an
    // empty list before they are deleted, or its delegates would still refer to destroyed objects.
    if (m_navigationWindow) {
        m_navigationWindow->view()->rootContext()->setContextProperty(
                QStringLiteral("carouselModel"), QVariant::fromValue(QList<QObject *>()));
    }
    qDeleteAll(m_modelItems);
}

// Replaces the shown controls as one step: old size connections are dropped, new ones made, a
// fresh model is given to the scene and the old items are released. An empty list clears the
// carousel's content.
void CarouselController::setControls(const QList<Gadgets::SvgControlObject *> &controls)
{
    // Without this, a control that is in both the old and the new list would be connected twice,
    // and one that left the list would go on asking the window to make room.
    for (const QMetaObject::Connection &connection : std::as_const(m_sizeConnections))
        disconnect(connection);
    m_sizeConnections.clear();
    m_controls = controls;
    // A window that grows (an energy window showing its tariffs) may reach past the
    // screen: the gadget makes room for it as for the carousel itself.
    if (m_navigationWindow) {
        for (Gadgets::SvgControlObject *control : controls) {
            if (!control)
                continue;
            // widthChanged and heightChanged have the same member function type, which lets one
            // loop connect both. The window is the context object, so Qt drops the connections
            // when it is destroyed.
            for (auto changed : { &QQuickItem::widthChanged, &QQuickItem::heightChanged })
                m_sizeConnections.append(connect(control, changed, m_navigationWindow.data(),
                                                 &NavigationWindow::keepGadgetOnScreenLater));
        }
    }
    QList<QObject *> items;
    QList<Gadgets::Utilities::CarouselModelItem *> made;
    // A null control still gets an item here, although it was passed over above. Skipping it would
    // shift the later items, and an index from QML would no longer match m_controls.
    for (Gadgets::SvgControlObject *control : controls) {
        auto *item = new Gadgets::Utilities::CarouselModelItem(control, nullptr);
        items.append(item);
        made.append(item);
    }
    if (m_navigationWindow)
        m_navigationWindow->view()->rootContext()->setContextProperty(
                QStringLiteral("carouselModel"), QVariant::fromValue(items));
    // The old items are shown no more: released once the scene has let them go.
    for (auto *old : std::as_const(m_modelItems))
        old->deleteLater();
    m_modelItems = made;
}

void CarouselController::clearControls()
{
    setControls({});
}

// Visibility goes first, so that currentControl() and shownWindowRects() already report nothing
// when the model is emptied.
void CarouselController::clearCarousel()
{
    if (m_navigationWrapper)
        m_navigationWrapper->setIsCarouselVisible(false);
    clearControls();
}

void CarouselController::setCarouselCurrentIndex(int index)
{
    if (m_navigationWrapper)
        m_navigationWrapper->setCurrentIndex(index);
}

void CarouselController::handleKeyPress(QKeyEvent *event)
{
    if (m_navigationWrapper)
        m_navigationWrapper->handleKeyPressEvent(event);
}

void CarouselController::handleMouseWheelEvent(QGraphicsSceneWheelEvent *event)
{
    if (m_navigationWrapper)
        m_navigationWrapper->handleMouseWheelEvent(event);
}

bool CarouselController::moving() const
{
    return m_navigationWrapper ? m_navigationWrapper->moving() : false;
}

int CarouselController::highlightMoveDuration() const
{
    return m_navigationWrapper ? m_navigationWrapper->highlightMoveDuration() : 0;
}

double CarouselController::delegateDefaultScaleFactor()
{
    return m_navigationWrapper ? m_navigationWrapper->delegateDefaultScaleFactor() : 1.0;
}

double CarouselController::delegateFullScreenScaleFactor()
{
    return m_navigationWrapper ? m_navigationWrapper->delegateFullScreenScaleFactor() : 1.0;
}

bool CarouselController::isCarouselVisible() const
{
    return m_navigationWrapper ? m_navigationWrapper->isCarouselVisible() : false;
}

int CarouselController::currentIndex() const
{
    return m_navigationWrapper ? m_navigationWrapper->currentIndex() : 0;
}

// The index comes from QML and is checked against the list, because QList::at() must not be called
// out of range. With three controls, indexes 0 to 2 give an entry, while -1 and 3 give null. An
// entry may itself be null.
Gadgets::SvgControlObject *CarouselController::currentControl()
{
    if (!m_navigationWrapper || !isCarouselVisible())
        return nullptr;
    const int index = currentIndex();
    return index >= 0 && index < m_controls.size() ? m_controls.at(index) : nullptr;
}

int CarouselController::delegateWidth()
{
    return m_navigationWrapper ? m_navigationWrapper->delegateWidth() : 0;
}

int CarouselController::gadgetOffset()
{
    return m_navigationWrapper ? m_navigationWrapper->gadgetMargin() : 0;
}

int CarouselController::gadgetRadius()
{
    return m_navigationWrapper ? int(m_navigationWrapper->gadgetRadius()) : 0;
}

// Read and write accessors of the property that m_delegateScaleAnimation changes by name, so an
// animation step passes through the setter into the wrapper. Renaming the property means changing
// the string in the constructor too.
double CarouselController::carouselDelegateScaleFactor()
{
    return m_navigationWrapper ? m_navigationWrapper->carouselDelegateScaleFactor() : 0.0;
}

void CarouselController::setCarouselDelegateScaleFactor(double factor)
{
    if (m_navigationWrapper)
        m_navigationWrapper->setCarouselDelegateScaleFactor(factor);
}

// Fills the model before the carousel becomes visible, and measures the wheel's room only after
// the radius, scale and position are set. The controls take the main control's custom scale, or
// 1.0 when there is no window or main control; null entries are skipped.
void CarouselController::showCarousel(const QList<Gadgets::SvgControlObject *> &controls,
                                      double delegateScale)
{
    setControls(controls);
    if (m_navigationWrapper && m_navigationWindow) {
        if (Gadgets::NavigationContainer *container = m_navigationWindow->navigationContainer())
            m_navigationWrapper->setGadgetRadius(
                    container->navigationControl()
                            ->boundsOnElement(Gadgets::NavigationControl::BACKGROUND_ID)
                            .width()
                    / 2);
        // Runs before the delegate scale is set below, so the animation takes the wrapper's
        // earlier factor as its start value.
        if (m_navigationWindow->isInFullScreenMode())
            applyAnimations(true);
        setCarouselDelegateScaleFactor(delegateScale);
        // Passes the middle of the window's rectangle in whole pixels. QRect::right() is left +
        // width - 1, so a left of 10 and a width of 100 give (10 + 109) / 2 = 59.
        const QRect r = m_navigationWindow->customRect();
        m_navigationWrapper->onPositionChanged(
                QPointF((r.left() + r.right()) / 2, (r.top() + r.bottom()) / 2));
        m_navigationWrapper->setIsCarouselVisible(true);
        updateWheelRoom();
    }
    const double scale = m_navigationWindow && m_navigationWindow->mainControl()
            ? m_navigationWindow->mainControl()->customScale()
            : 1.0;
    for (Gadgets::SvgControlObject *control : controls)
        if (control)
            control->setCustomScale(scale);    // The windows around the wheel must all be reachable on the screen.
    if (m_navigationWindow)
        m_navigationWindow->keepGadgetOnScreenLater();
}

// Scales the axes separately, since the control may be stretched unevenly. For a 200 x 100 drawing
// shown at 400 x 300, the factors are 2 and 3, and an element at (10, 10) sized 20 x 20 becomes
// (20, 30) sized 40 x 60. A drawing without a size would mean dividing by zero, so its bounds are
// returned unscaled.
QRectF CarouselController::itemRect(const Gadgets::SvgControlObject *control, const QString &element)
{
    if (!control)
        return QRectF();
    const QRectF r = control->boundsOnElement(element);
    const QSizeF drawing = control->defaultSize();
    if (drawing.width() <= 0 || drawing.height() <= 0)
        return r;
    const qreal sx = control->width() / drawing.width();
    const qreal sy = control->height() / drawing.height();
    return QRectF(r.x() * sx, r.y() * sy, r.width() * sx, r.height() * sy);
}

// Measures in scene coordinates and converts to the carousel's own units, because the wheel, the
// plate and the carousel are separate items. It does nothing until both the carousel item and the
// navigation container exist.
void CarouselController::updateWheelRoom()
{
    QQuickItem *view = m_navigationWrapper ? m_navigationWrapper->carousel() : nullptr;
    Gadgets::NavigationContainer *container = m_navigationWindow ? m_navigationWindow->navigationContainer() : nullptr;
    if (!view || !container)
        return;
    // In the carousel's units, from the middle of the wrapper it turns about.
    const QPointF middle = m_navigationWrapper->mapToScene(
            QPointF(m_navigationWrapper->width() / 2, m_navigationWrapper->height() / 2));
    // Mapping a 100 x 100 square shows how large carousel units are in the scene. If it comes out
    // 200 wide, a point 50 to the right of the middle becomes 50 * 100 / 200 = 25 units. An empty
    // result would make the division impossible, hence the return.
    const QRectF unit = m_navigationWrapper->mapRectToScene(QRectF(0, 0, 100, 100));
    if (unit.width() <= 0 || unit.height() <= 0)
        return;
    const auto local = [&](const QRectF &scene) {
        return QRectF((scene.x() - middle.x()) * 100 / unit.width(), (scene.y() - middle.y()) * 100 / unit.height(),
                      scene.width() * 100 / unit.width(), scene.height() * 100 / unit.height());
    };
    const Gadgets::NavigationControl *wheel = container->navigationControl();
    const QRectF disc = itemRect(wheel, Gadgets::NavigationControl::BACKGROUND_ID);
    // An empty rectangle is written when there is no disc, and likewise for the plate below, so
    // that a value from an earlier measurement does not remain in QML.
    view->setProperty("wheelDisc", disc.isEmpty() ? QRectF() : local(wheel->mapRectToScene(disc)));
    const Gadgets::InfoControl *info = container->infoControl();
    const QRectF plate = info && info->isVisible() ? itemRect(info, Gadgets::InfoControl::PANEL_ID) : QRectF();
    view->setProperty("plateRect", plate.isEmpty() ? QRectF() : local(info->mapRectToScene(plate)));
    QVariantList buttons;
    for (const QRectF &r : cornerButtonRects(wheel))
        buttons.append(local(wheel->mapRectToScene(r)));
    view->setProperty("cornerButtons", buttons);
}

QList<QRectF> CarouselController::cornerButtonRects(const Gadgets::NavigationControl *wheel)
{
    QList<QRectF> rects;
    if (!wheel)
        return rects;
    for (const QString &id : { Gadgets::NavigationControl::REFRESH_BUTTON_ID, Gadgets::NavigationControl::CLOSE_ID,
                               Gadgets::NavigationControl::RESIZE_ID }) {
        // An element must exist, be visible and have a non-empty area to count, so a hidden button
        // takes no room from the windows.
        const Gadgets::SvgElement *button = wheel->element(id);
        const QRectF r = itemRect(wheel, id);
        if (button && button->isVisible() && !r.isEmpty())
            rects.append(r);
    }
    return rects;
}

QList<QRectF> CarouselController::shownWindowRects() const
{
    QList<QPair<qreal, QRectF>> shown;
    const QQuickItem *view = m_navigationWrapper && isCarouselVisible()
            ? m_navigationWrapper->findChild<QQuickItem *>(QStringLiteral("view"))
            : nullptr;
    if (!view || !view->isVisible())
        return {};
    // The view's children can include items other than window delegates, which the cast filters
    // out. Delegates that are fully transparent or scaled to zero are left out too, as they cover
    // nothing.
    for (QQuickItem *item : view->childItems()) {
        if (!qobject_cast<Gadgets::Utilities::SvgControlObjectWrapper *>(item) || !item->isVisible()
            || item->opacity() <= 0.0 || item->scale() <= 0.0)
            continue;
        // A window's control may reach past its delegate's own (empty) rectangle.
        shown.append({ item->z(), item->mapRectToScene(item->boundingRect().united(item->childrenRect())) });
    }
    // Higher z comes first. The stable sort keeps equal z values in child order: z values 1, 3, 3
    // give the second child, the third, then the first.
    std::stable_sort(shown.begin(), shown.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    QList<QRectF> rects;
    for (const auto &window : std::as_const(shown))
        rects.append(window.second);
    return rects;
}

// Visibility is checked first, so a repeated call neither restarts the animation nor restores the
// window's place again. The delegate factor goes back to its default directly, without being
// animated.
void CarouselController::hideCarousel()
{
    if (!isCarouselVisible())
        return;
    setCarouselDelegateScaleFactor(delegateDefaultScaleFactor());
    clearCarousel();
    if (m_navigationWindow && m_navigationWindow->isInFullScreenMode())
        applyAnimations(false);
    else if (m_navigationWindow)
        m_navigationWindow->restorePlaceAfterCarousel();
}

void CarouselController::applyAnimations(bool showing)
{
    if (!m_navigationWindow)
        return;
    const double s = m_navigationWindow->getFullScreenScale(showing);
    const double min = m_navigationWindow->minScale();
    const double max = m_navigationWindow->maxScale();
    // Turns a scale into the percentage that scalePercent uses, cutting off the fraction. With a
    // range of 0.5 to 2.0, a scale of 1.25 gives 0.75 / 1.5 * 100 = 50.
    const int target = int((s - min) / (max - min) * 100);
    // Stopped before the start values are read, so that a change of direction halfway continues
    // from where the window is now. An interrupted run does not emit finished.
    m_animation->stop();
    m_scaleAnimation->setStartValue(m_navigationWindow->scalePercent());
    m_scaleAnimation->setEndValue(target);
    m_positionAnimation->setStartValue(m_navigationWindow->wrapperPos());
    m_positionAnimation->setEndValue(m_navigationWindow->getFullScreenOffset(showing));
    const int index = m_windowAnimation->indexOfAnimation(m_delegateScaleAnimation);
    if (showing) {
        m_delegateScaleAnimation->setStartValue(carouselDelegateScaleFactor());
        m_delegateScaleAnimation->setEndValue(delegateFullScreenScaleFactor());
        // indexOfAnimation() gives -1 when the animation is not in the group, so showing twice in
        // a row does not insert it again.
        if (index < 0)
            m_windowAnimation->insertAnimation(1, m_delegateScaleAnimation);
    } else if (index >= 0) {
        // Taken out because hideCarousel() has already set the factor, and a leftover animation
        // would drive it to its full-screen value again. takeAnimation() hands ownership to the
        // caller, so the controller becomes the parent once more.
        m_windowAnimation->takeAnimation(index)->setParent(this);
    }
    // The same animation objects serve later runs, so they must not be deleted when this one ends.
    m_animation->start(QAbstractAnimation::KeepWhenStopped);
}

} // namespace Controllers
} // namespace DeviceControl
} // namespace Kelvora
