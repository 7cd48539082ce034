/*
 * Keeps the data windows of a page in two maps by device id, one for the carousel and one for the
 * favorites, and deletes them itself. The carousel index is used directly as a wheel icon index: a
 * resting carousel selects the icon through selectIconAt, and a moving one waits for the end of
 * its movement. A favorite's window is placed by trying positions around the favorite in scene
 * units and measuring the outcome in global screen units. Subclasses fill the maps, and
 * clearControls must run while the object is still whole, because deleting a window triggers
 * handlers that use its members.
 */
#include "gadget/controllers/BaseDataControlsController.h"

#include "devices/BaseDevice.h"
#include "devices/ConfigPage.h"
#include "devices/GuiProperties.h"
#include "gadget/shell/CarouselController.h"
#include "gadget/shell/FavoriteWindow.h"
#include "gadget/shell/NavigationWindow.h"
#include "gadget/shell/Settings.h"
#include "gadgets/FavoriteControl.h"
#include "gadgets/NavigationControl.h"
#include "gadgets/SvgControlObject.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace Kelvora {
namespace DeviceControl {
namespace Controllers {

using Gadgets::SvgControlObject;

namespace {

QRect roundedRect(const QRectF &rect)
{
    return QRect(qRound(rect.x()), qRound(rect.y()), qRound(rect.width()), qRound(rect.height()));
}

// The area of the screen that holds the point, or of the primary screen.
QRect availableArea(const QPoint &point)
{
    // screenAt gives null for a point that lies on no screen, such as a favorite dragged partly
    // outside the desktop.
    QScreen *screen = QGuiApplication::screenAt(point);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    // With no screen at all the result is a null rectangle, which contains nothing, so the placing
    // rule then falls through to its eighth position.
    return screen ? screen->availableGeometry() : QRect();
}

} // namespace

BaseDataControlsController::BaseDataControlsController(NavigationWindow *window)
    : BaseController(window)
    , m_carousel(window ? window->carouselController() : nullptr)
{ }

BaseDataControlsController::~BaseDataControlsController()
{
    // The windows go here, in the destructor's body, because their destroyed signal still reaches
    // a handler that removes them from m_followedDataWindows, and that set must exist until then.
    clearControls();
}

CarouselController *BaseDataControlsController::carousel() const
{
    return m_carousel.data();
}

SvgControlObject *BaseDataControlsController::favoriteDataControl(int deviceId) const
{
    return m_favoriteDataControls.value(deviceId, nullptr);
}

SvgControlObject *BaseDataControlsController::dataControl(int deviceId) const
{
    return m_dataControls.value(deviceId, nullptr);
}

// Collects the carousel window first and the favorite window second, leaving out a missing one, so
// the list has zero to two entries. The lookups go through the virtual getters, so a subclass that
// overrides them changes this result too.
QList<SvgControlObject *> BaseDataControlsController::controls(int deviceId) const
{
    QList<SvgControlObject *> list;
    list.reserve(2);
    if (SvgControlObject *control = dataControl(deviceId))
        list.append(control);
    if (SvgControlObject *control = favoriteDataControl(deviceId))
        list.append(control);
    return list;
}

// The maps are keyed by id, so the reverse search walks through both. The answer -1 means that the
// control belongs to neither map, which clearControls uses to tell its own windows from those of
// another page.
int BaseDataControlsController::getDeviceIdFromDataControl(SvgControlObject *control) const
{
    for (auto it = m_dataControls.cbegin(); it != m_dataControls.cend(); ++it) {
        if (it.value() == control)
            return it.key();
    }
    for (auto it = m_favoriteDataControls.cbegin(); it != m_favoriteDataControls.cend(); ++it) {
        if (it.value() == control)
            return it.key();
    }
    return -1;
}

double BaseDataControlsController::carouselScale() const
{
    return Settings::guiProperties()->carouselScale(controlledPageType());
}

// Does nothing while the carousel is visible, so a caller that wants a new order or new windows
// has to hide it first, as handleIconsReordered does.
void BaseDataControlsController::showCarousel()
{
    CarouselController *carouselController = carousel();
    if (!carouselController || carouselController->isCarouselVisible())
        return;
    QList<SvgControlObject *> list;
    collectCarouselControls(list);
    if (m_navigationControl)
        m_navigationControl->setPreserveSelection(true);
    carouselController->showCarousel(list, carouselScale());
    // Called by hand so that the wheel selects the icon of the carousel's current index at once,
    // without waiting for a movement. The call is virtual, so a subclass's own work at the end of
    // a movement is done as well.
    handleCarouselMovementEnded();
}

void BaseDataControlsController::collectCarouselControls(QList<SvgControlObject *> &list) const
{
    list.clear();
    // The order matters: selectIconAt takes a place in this list as a place among the icons, so
    // both have to follow the same device order.
    for (const Devices::BaseDevice *device : orderedDevices()) {
        if (SvgControlObject *control = m_dataControls.value(device->id(), nullptr))
            list.append(control);
    }
}

void BaseDataControlsController::selectIconAt(int index)
{
    // An index outside the icons is ignored, which covers an empty page, where even index 0 is out
    // of range.
    if (!m_navigationControl || index < 0 || index >= m_icons.size())
        return;
    m_navigationControl->setSelectedIcon(getIconByIndex(index), true);
}

void BaseDataControlsController::handleCarouselIndexChanged(int index)
{
    CarouselController *carouselController = carousel();
    // While the carousel moves its index may pass over windows in between. The selection is left
    // to handleCarouselMovementEnded then, so the wheel does not jump along.
    if (carouselController && !carouselController->moving())
        selectIconAt(index);
    BaseController::handleCarouselIndexChanged(index);
}

void BaseDataControlsController::handleCarouselMovementEnded()
{
    if (CarouselController *carouselController = carousel())
        selectIconAt(carouselController->currentIndex());
    BaseController::handleCarouselMovementEnded();
}

void BaseDataControlsController::pageChanged()
{
    // Acts when the wheel shows another page. The selection is released again after showCarousel
    // asked to keep it, and the index returns to 0 so that the next opening starts at the first
    // window.
    if (m_navigationControl && m_navigationControl->m_currentPageId != controlledPageId()) {
        m_navigationControl->setPreserveSelection(false);
        if (CarouselController *carouselController = carousel()) {
            carouselController->hideCarousel();
            carouselController->setCarouselCurrentIndex(0);
        }
    }
    BaseController::pageChanged();
}

bool BaseDataControlsController::handleIconsReordered()
{
    if (!isCurrentPage())
        return false;
    BaseController::handleIconsReordered();
    CarouselController *carouselController = carousel();
    if (carouselController && carouselController->isCarouselVisible()) {
        // Hidden first because showCarousel returns early for a visible carousel and would leave
        // the windows in the old order.
        carouselController->hideCarousel();
        showCarousel();
    }
    return true;
}

void BaseDataControlsController::handleFullScreenExit()
{
    if (!isCurrentPage())
        return;
    if (CarouselController *carouselController = carousel())
        carouselController->setCarouselDelegateScaleFactor(carouselScale());
}

void BaseDataControlsController::onCarouselControlResizeRequest(qreal scale)
{
    if (m_window)
        m_window->onCarouselControlResizeRequest(scale,
                                                 static_cast<Devices::ConfigPage::PageType>(controlledPageType()));
}

void BaseDataControlsController::updateControlsCache()
{
    BaseController::updateControlsCache();
    for (SvgControlObject *control : std::as_const(m_dataControls))
        control->updateCache();
    for (SvgControlObject *control : std::as_const(m_favoriteDataControls))
        control->updateCache();
}

void BaseDataControlsController::retranslateUi()
{
    BaseController::retranslateUi();
    for (SvgControlObject *control : std::as_const(m_dataControls))
        control->retranslateTexts();
    for (SvgControlObject *control : std::as_const(m_favoriteDataControls))
        control->retranslateTexts();
}

void BaseDataControlsController::hideFavoriteDataControl()
{
    // The window to hide is the signal's sender, so this works just as a slot. The window stays in
    // the map and is shown again at the next request, with its contents kept.
    if (auto *control = qobject_cast<SvgControlObject *>(sender()))
        control->setVisible(false);
}

void BaseDataControlsController::handleFavoriteClose(FavoriteWindow *window)
{
    if (window) {
        // The entry leaves the map before the window is deleted, so a handler that runs during the
        // deletion and looks the device up no longer finds it. The window is also taken out of the
        // scene before it is deleted.
        if (SvgControlObject *control = m_favoriteDataControls.take(window->m_deviceId)) {
            window->removeRootControl(control);
            delete control;
        }
    }
    BaseController::handleFavoriteClose(window);
}

// Rebuilds the base class's record with one more value, the scale of the data window, or 1.0 when
// the device has none. loadSettingsForFavorite reads it back through extra().
Devices::UserDeviceSettings::Favorite BaseDataControlsController::getFavoriteSettings(FavoriteWindow *window) const
{
    const Devices::UserDeviceSettings::Favorite base = BaseController::getFavoriteSettings(window);
    const SvgControlObject *control = window ? m_favoriteDataControls.value(window->m_deviceId, nullptr) : nullptr;
    return Devices::UserDeviceSettings::Favorite(base.deviceId(), base.subDeviceId(), base.pageType(), base.x(),
                                                 base.y(), base.scale(), base.onTop(),
                                                 control ? double(control->scale()) : 1.0);
}

void BaseDataControlsController::loadSettingsForFavorite(const Devices::UserDeviceSettings::Favorite &favorite)
{
    // The scale goes to an existing window; without one the saved value is dropped, so the data
    // window has to be made before the favorite's settings are loaded.
    if (SvgControlObject *control = m_favoriteDataControls.value(favorite.deviceId(), nullptr))
        control->setScale(favorite.extra());
}

// For a favorite at (100, 100) of 50 by 50 and a window of 200 by 150, cx is 100 - 75 = 25 and cy
// is 100 - 50 = 50. The first place tried is then (150, 50), the second (-100, 50). The callback
// may move the window to measure it, so the caller has to set the returned position itself.
QPointF BaseDataControlsController::dataWindowPosition(const QRect &area, const QRectF &favorite, const QSizeF &size,
                                                       const GlobalRectAt &globalRectAt, int *position)
{
    const double rx = favorite.x();
    const double ry = favorite.y();
    const double rw = favorite.width();
    const double rh = favorite.height();
    const double dw = size.width();
    const double dh = size.height();
    const double cy = ry - std::trunc((dh - rh) / 2);
    const double cx = rx - std::trunc((dw - rw) / 2);
    const QPointF candidates[8] = {
        { rx + rw, cy },      // right, centred vertically
        { rx - dw, cy },      // left, centred vertically
        { cx, ry - dh },      // above, centred horizontally
        { cx, ry + rh },      // below, centred horizontally
        { rx + rw, ry - dh }, // above right
        { rx + rw, ry + rh }, // below right
        { rx - dw, ry + rh }, // below left
        { rx - dw, ry - dh }, // above left: taken when nothing else fits
    };
    for (int i = 0; i < 7; ++i) {
        // The true asks for a rectangle strictly inside: one that touches the edge of the area is
        // refused and the next place is tried.
        if (area.contains(globalRectAt(candidates[i]), true)) {
            if (position)
                *position = i + 1;
            return candidates[i];
        }
    }
    if (position)
        *position = 8;
    return candidates[7];
}

void BaseDataControlsController::positionDataWindow(FavoriteWindow *window)
{
    if (!window || !window->m_favoriteControl)
        return;
    SvgControlObject *data = m_favoriteDataControls.value(window->m_deviceId, nullptr);
    if (!data)
        return;
    Gadgets::FavoriteControl *favorite = window->m_favoriteControl;
    // The favorite's hot spot decides which screen counts, so a favorite that lies across two
    // screens gets its window on the one holding that point.
    const QPointF hotSpot = favorite->mapToScene(window->hotSpot());
    const QRect area = availableArea(window->mapSceneToGlobal(
            QPointF(std::round(hotSpot.x()), std::round(hotSpot.y()))));
    // The drawn rectangle includes the item's scale. Without a parent there is nothing to map to,
    // so the size is scaled by hand.
    const QRectF own = data->parentItem() ? data->mapRectToItem(data->parentItem(), data->boundingRect())
                                          : QRectF(QPointF(), data->boundingRect().size() * data->scale());
    const QRectF favoriteRect = favorite->mapRectToScene(favorite->m_rect);
    // A scaled item is drawn scaled about its transform origin: the places are those of
    // the drawn top-left corner, so the item's position is offset by the difference.
    const QPointF offset = data->parentItem() ? own.topLeft() - data->position() : QPointF();
    // Measures by really moving the window and mapping it to the screen, so after the search it
    // stands at the last place tried, not at the one chosen.
    const GlobalRectAt globalRectAt = [window, data, offset](const QPointF &topLeft) {
        data->setPosition(topLeft - offset);
        return roundedRect(window->mapSceneToGlobal(data->mapRectToScene(data->boundingRect())));
    };
    // The search runs before this call takes effect, and the position set here replaces the trial
    // positions it left behind.
    data->setPosition(dataWindowPosition(area, favoriteRect, own.size(), globalRectAt) - offset);
    keepDataWindowOnScreen(window, data);
    // Grown while shown (a table opened beside it), it is brought back onto the screen.
    if (!m_followedDataWindows.contains(data)) {
        // Remembered so that a later placing of the same window does not connect the handlers a
        // second time.
        m_followedDataWindows.insert(data);
        // The handlers belong to this controller and the window, not to the favorite. If the
        // favorite window goes first, the pointer turns null and keepDataWindowOnScreen returns.
        const QPointer<FavoriteWindow> owner(window);
        const auto follow = [this, owner, data] {
            if (data->isVisible())
                keepDataWindowOnScreen(owner, data);
        };
        connect(data, &QQuickItem::widthChanged, this, follow);
        connect(data, &QQuickItem::heightChanged, this, follow);
        // The set holds bare addresses. Without the removal, a new window created at the address
        // of a deleted one would be taken for followed and would not be kept on the screen as it
        // grows.
        connect(data, &QObject::destroyed, this, [this, data] { m_followedDataWindows.remove(data); });
    }
}

void BaseDataControlsController::keepDataWindowOnScreen(FavoriteWindow *window, SvgControlObject *data)
{
    // A window that is no longer the registered one for this favorite is left alone, for instance
    // when its size changes after its entry was taken from the map.
    if (!window || !data || m_favoriteDataControls.value(window->m_deviceId) != data)
        return;
    const QRect drawn = roundedRect(window->mapSceneToGlobal(data->mapRectToScene(data->boundingRect())));
    // The scene lies over the desktop pixel for pixel: a shift on the screen is one in the
    // scene.
    const QPoint shift = BaseSceneWindow::shiftInto(availableArea(drawn.center()), drawn);
    if (!shift.isNull())
        data->setPosition(data->position() + QPointF(shift));
}

void BaseDataControlsController::clearControls()
{
    // The carousel must not go on showing windows that are about to go.
    CarouselController *carouselController = carousel();
    if (carouselController && !m_dataControls.isEmpty()) {
        bool showsOurs = false;
        // The carousel is shared between pages, so it is hidden just when at least one of the
        // windows it holds is registered here.
        for (SvgControlObject *control : std::as_const(carouselController->carouselControls()))
            showsOurs = showsOurs || getDeviceIdFromDataControl(control) >= 0;
        if (showsOurs)
            carouselController->hideCarousel();
    }
    // The pointers are copied and the map emptied before anything is deleted, so handlers that run
    // on destruction find no entry for a half-destroyed window and do not change the map during
    // the loop.
    const QList<SvgControlObject *> carouselWindows = m_dataControls.values();
    m_dataControls.clear();
    qDeleteAll(carouselWindows);
    const QList<SvgControlObject *> favoriteWindows = m_favoriteDataControls.values();
    m_favoriteDataControls.clear();
    qDeleteAll(favoriteWindows);
}

} // namespace Controllers
} // namespace DeviceControl
} // namespace Kelvora
