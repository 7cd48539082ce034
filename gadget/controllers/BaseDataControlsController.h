#pragma once

#include "gadget/shell/BaseController.h"

#include <QList>
#include <QMap>
#include <QPointF>
#include <QPointer>
#include <QRect>
#include <QRectF>
#include <QSet>
#include <QSizeF>

#include <functional>

namespace Kelvora {
namespace Gadgets {
class SvgControlObject;
}

namespace DeviceControl {
namespace Controllers {

class CarouselController;

/*
 * The base of the pages whose devices have data windows (gateways, energy, loads).
 *
 * Each device can have two data windows: one in the main window's carousel and one
 * beside the device's favorite window. This class keeps both kinds by device id and
 * owns them; a map value is the outermost control of the window (for a framed window,
 * the frame). The subclasses build and fill the windows.
 *
 * The carousel shows the page's carousel windows in wheel icon order; its index and the
 * wheel selection follow each other. Leaving the page hides the carousel; reordering
 * the icons shows it again in the new order. The carousel scale is kept per page type
 * in the user's GUI properties.
 *
 * A favorite's data window is hidden when made, placed beside the favorite (on the
 * favorite's screen, the first of eight positions that fits, moved onto the screen
 * where none does, and again whenever it grows) when the subclass shows it, hidden by
 * its close button and deleted with its favorite. Its scale is kept as the
 * last value of the favorite's saved record.
 */
class BaseDataControlsController : public BaseController
{
    Q_OBJECT

public:
    // Global rectangle (rounded) that a top-left corner in scene units gives the window.
    using GlobalRectAt = std::function<QRect(const QPointF &topLeft)>;

    explicit BaseDataControlsController(NavigationWindow *window);
    ~BaseDataControlsController() override;

    virtual Gadgets::SvgControlObject *favoriteDataControl(int deviceId) const;
    virtual Gadgets::SvgControlObject *dataControl(int deviceId) const;
    virtual QList<Gadgets::SvgControlObject *> controls(int deviceId) const;
    virtual int getDeviceIdFromDataControl(Gadgets::SvgControlObject *control) const;
    virtual void showCarousel();
    virtual void collectCarouselControls(QList<Gadgets::SvgControlObject *> &list) const;

    void pageChanged() override;
    bool handleIconsReordered() override;
    void handleFullScreenExit() override;
    void updateControlsCache() override;
    void retranslateUi() override;
    Devices::UserDeviceSettings::Favorite getFavoriteSettings(FavoriteWindow *window) const override;
    void loadSettingsForFavorite(const Devices::UserDeviceSettings::Favorite &favorite) override;
    void handleFavoriteClose(FavoriteWindow *window) override;
    void handleCarouselIndexChanged(int index) override;
    void handleCarouselMovementEnded() override;

    double carouselScale() const;
    QMap<int, Gadgets::SvgControlObject *> &dataControls() { return m_dataControls; }
    QMap<int, Gadgets::SvgControlObject *> &favoriteDataControls() { return m_favoriteDataControls; }
    const QMap<int, Gadgets::SvgControlObject *> &dataControls() const { return m_dataControls; }
    const QMap<int, Gadgets::SvgControlObject *> &favoriteDataControls() const { return m_favoriteDataControls; }
    // Places the data window of the window's device beside the favorite.
    void positionDataWindow(FavoriteWindow *window);
    // The placing rule: tries the eight positions around the favorite's rectangle
    // (scene units) for a window of the given size and returns the first top-left
    // corner whose global rectangle lies strictly inside the area, else the eighth.
    // position (when given) receives its number, 1 to 8.
    static QPointF dataWindowPosition(const QRect &area, const QRectF &favorite, const QSizeF &size,
                                      const GlobalRectAt &globalRectAt, int *position = nullptr);
    void clearControls();
    // Moves a favorite's data window wholly onto the screen, where it fits there.
    void keepDataWindowOnScreen(FavoriteWindow *window, Gadgets::SvgControlObject *data);

protected Q_SLOTS:
    void hideFavoriteDataControl();
    void onCarouselControlResizeRequest(qreal scale);

protected:
    CarouselController *carousel() const;

private:
    void selectIconAt(int index);

    QMap<int, Gadgets::SvgControlObject *> m_dataControls;
    QMap<int, Gadgets::SvgControlObject *> m_favoriteDataControls;
    // The main window's carousel, while it exists (it may go first at shut-down).
    QPointer<CarouselController> m_carousel;
    // The favorite data windows whose size is followed.
    QSet<Gadgets::SvgControlObject *> m_followedDataWindows;
};

} // namespace Controllers
} // namespace DeviceControl
} // namespace Kelvora
