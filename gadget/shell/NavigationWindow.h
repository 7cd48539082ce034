#pragma once

#include "devices/ConfigPage.h"
#include "gadget/shell/BaseSceneWindow.h"
#include "utilities/Localization/LocaleData.h"

#include <QElapsedTimer>
#include <QList>
#include <QStringList>

#include <functional>
#include <memory>

namespace Kelvora {
namespace Gadgets {
class EnergyDataTariffControl;
class NavigationContainer;
}

namespace DeviceControl {

class NavigationWindowController;

namespace Controllers {
class CarouselController;
}

/*
 * The gadget's main window: the navigation wheel with its carousel, full-screen mode,
 * translations and layout direction, and a second start's hand-over.
 *
 * Full screen keeps the window translucent and paints the theme's full-screen image as
 * an opaque background, so the native window is never made again.
 */
class NavigationWindow : public BaseSceneWindow
{
    Q_OBJECT

public:
    static const QString FULLSCREEN_BACKGROUND_FILE;
    // The languages that the settings dialog offers; every main window built adds the
    // available ones.
    static QList<Kelvora::Utilities::Localization::LocaleData> s_locales;

    using ControllerFactory = std::function<NavigationWindowController *(NavigationWindow *)>;
    // How windows made later create their navigation controller; none by default.
    static void setControllerFactory(ControllerFactory factory);
    // Installs the translators of a language (set by the gadget's settings).
    static void setTranslationsLoader(std::function<void(const QString &locale)> loader);

    explicit NavigationWindow(QWidget *parent = nullptr);
    ~NavigationWindow() override;

    Gadgets::NavigationContainer *navigationContainer() const { return m_navigationContainer; }
    NavigationWindowController *navigationController() const { return m_navigationController.get(); }
    Controllers::CarouselController *carouselController() const { return m_carouselController; }
    QString languageName() const { return m_languageName; }

    bool isInFullScreenMode() const;
    void setIsInFullScreenMode(bool on);
    QRectF getFullScreenBoundingRect(bool carouselVisible) const;
    double getFullScreenScale(bool carouselVisible) const;
    QPointF getFullScreenOffset(bool carouselVisible) const;
    void setFullScreenScaleAndOffset();
    void setFullScreenBackground();
    QPoint positionInCurrentScreenCenter(const QRect &rect, bool available) const;
    // The screen that positionInCurrentScreenCenter centres on: its available geometry, or
    // its whole geometry.
    QRect currentScreenArea(bool available) const;
    // Brings the program's shown windows to the desktop the user looks at and ends the
    // window manager's "show desktop" mode: what calls the gadget to the front (the tray,
    // a second start) finds it there. Nothing without a window manager.
    void bringToDesktopInView();
    // The wheel and the carousel windows it shows, in global coordinates.
    QRect shownGadgetRect() const;
    // Brings the wheel and its carousel windows inside the available geometry of the
    // gadget's screen: moved, and scaled down only where moving is not enough.
    void keepGadgetOnScreen();
    // The same once the scene has laid out its next frame.
    void keepGadgetOnScreenLater();
    // Whether the gadget is shown smaller than the size the user chose (its screen is too
    // small for that size).
    bool isShownSmaller() const;
    // Whether the wheel and its carousel windows at their present size fit the screen.
    bool fitsOnScreen() const;
    // The carousel closed: the place and size that it made the gadget leave come back.
    void restorePlaceAfterCarousel();
    // The tariff editor of the carousel's current data window, while it edits; else null.
    Gadgets::EnergyDataTariffControl *editingTariffControl() const;
    void updateTranslators(const QString &locale);
    void retranslateUi();
    void switchLayoutDirection(const QString &locale);

    void setTransparency(int transparency) override;
    void setScale(int percent, bool forced) override;
    QPointF hotSpot() const override;

public Q_SLOTS:
    void onAppStartRequest(QStringList arguments);
    void onCarouselControlResizeRequest(qreal factor, Kelvora::Devices::ConfigPage::PageType pageType);

public:
    void handleMouseWheelEvent(QGraphicsSceneWheelEvent *event) override;
    void themeChanged() override;
    void setControlsCustomScale(double scale) override;
    void updateScaleRange() override;
    void handleResizing(QGraphicsSceneMouseEvent *event) override;
    void handleMoving() override;
    void forwardMousePress(QGraphicsSceneMouseEvent *event,
                           Kelvora::Gadgets::EventConsumer &consumer) override;
    void forwardMouseRelease(QGraphicsSceneMouseEvent *event, void *consumer) override;
    void forwardMouseClick(QGraphicsSceneMouseEvent *event) override;
    void forwardMouseDoubleClick(QGraphicsSceneMouseEvent *event) override;
    void forwardMousePressAndHold(QGraphicsSceneMouseEvent *event) override;
    void forwardMousePressAndMove(QPointF pressScenePos, QGraphicsSceneMouseEvent *event,
                                  void *consumer) override;
    void forwardMouseEndPressAndMove(QGraphicsSceneMouseEvent *event) override;
    void forwardKeyPress(QKeyEvent *event) override;

protected Q_SLOTS:
    void onElementClick(Kelvora::Gadgets::SvgElement *const element) override;
    void onElementPress(Kelvora::Gadgets::SvgElement *const element) override;
    void onElementRelease(Kelvora::Gadgets::SvgElement *const element) override;
    void onElementDrag(Kelvora::Gadgets::SvgElement *const element,
                       QGraphicsSceneMouseEvent *event) override;
    void handleRelease(void *consumer) override;

protected:
    bool followsDesktopArea() const override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QRect screenGeometryOfGadget() const;
    // Raises this window, then the program's other shown windows (favorites, then
    // dialogs and boxes), and gives the keyboard to the modal one, if any, else to this.
    void bringWindowsToFront();
    void onFrameRendered();

    // Brought from another desktop or from behind "show desktop": the wheel takes the
    // keyboard once the window manager has put it on the screen (a request before that
    // may be refused), until this deadline.
    QElapsedTimer m_activateWhenShown;
    QString m_languageName;
    Gadgets::NavigationContainer *m_navigationContainer;
    std::unique_ptr<NavigationWindowController> m_navigationController;
    Controllers::CarouselController *m_carouselController;
    QPointF m_positionBeforeFullScreen;
    int m_scalePercentBeforeFullScreen = 0;
    double m_opacityBeforeFullScreen = 1.0;
    bool m_carouselBaseScaleSet = false;
    // Made smaller than the size asked for, to fit its screen.
    bool m_shownSmaller = false;
    bool m_shownSmallerBeforeCarousel = false;
    double m_carouselBaseScale = 1.0;
    bool m_keepOnScreenPending = false;
    bool m_keepingOnScreen = false;
    // Corrections made one after the other, each on the frame the one before drew.
    int m_keepOnScreenRounds = 0;
    bool m_placeBeforeCarouselSaved = false;
    QPointF m_positionBeforeCarousel;
    int m_scalePercentBeforeCarousel = 0;
};

} // namespace DeviceControl
} // namespace Kelvora
