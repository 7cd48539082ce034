/*
 * Runs the gadget's main window: it shows the wheel, passes input on to the carousel's current
 * control, switches full screen and languages, and keeps what is shown inside the screen. Mouse
 * input reaches the base window first and the carousel second, while keys and the wheel go to the
 * carousel first and to the base only if not accepted. Moves, resizes and carousel movements just
 * mark a correction as due; the next rendered frame runs it, and it may ask for further frames.
 * Full screen and the carousel each save the position and scale percent they displace and put them
 * back later. A flag tells a size reduced to fit the screen from the size the user chose, so that
 * only the latter is recorded.
 */
#include "gadget/shell/NavigationWindow.h"

#include "devices/GuiProperties.h"
#include "gadget/shell/CarouselController.h"
#include "gadget/shell/NavigationWindowController.h"
#include "gadget/shell/ScaleRange_p.h"
#include "gadget/shell/SceneSettings.h"
#include "gadgets/EnergyDataContainer.h"
#include "gadgets/EnergyDataTariffControl.h"
#include "gadgets/InfoControl.h"
#include "gadgets/NavigationContainer.h"
#include "gadgets/NavigationControl.h"
#include "gadgets/NavigationLabels.h"
#include "gadgets/RendererContainer.h"
#include "gadgets/SvgButton.h"
#include "gadgets/ThemeProvider.h"
#include "gadgets/Utilities/BaseQMLWrapper.h"
#include "utilities/InitSettings.h"
#include "utilities/Localization/LanguageSettings.h"
#include "utilities/Localization/TranslatorsManager.h"
#include "utilities/PathProvider.h"
#include "utilities/SingleInstanceApplication.h"
#include "utilities/WidgetUtilities.h"
#include "utilities/X11/X11WindowUtilities.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QScreen>
#include <QSvgRenderer>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace Kelvora {
namespace DeviceControl {

// A name that ThemeProvider::renderImage() resolves, so the picture comes from the theme and not
// from a fixed path.
const QString NavigationWindow::FULLSCREEN_BACKGROUND_FILE = QStringLiteral("fullScreenBackground.png");
QList<Utilities::Localization::LocaleData> NavigationWindow::s_locales;

namespace {

// Held in a function so that it is built on first use, whatever the order in which other static
// objects are initialised. While it is empty, the constructor leaves the window without a
// navigation controller, which is why the uses of that pointer are tested.
NavigationWindow::ControllerFactory &controllerFactory()
{
    static NavigationWindow::ControllerFactory factory;
    return factory;
}

// Built on first use like the factory above. While it is empty, updateTranslators() turns to
// TranslatorsManager instead.
std::function<void(const QString &)> &translationsLoader()
{
    static std::function<void(const QString &)> loader;
    return loader;
}

// The size of the wheel's drawing before scaling. Without a container or a valid renderer it is
// the invalid QSize(); themeChanged() compares the result with defaultSize() to see whether a
// theme brought a drawing of another size.
QSize wheelDrawingSize(Gadgets::NavigationContainer *container)
{
    if (!container || !container->navigationControl()->rendererContainer()->isValid())
        return QSize();
    return container->navigationControl()->rendererContainer()->renderer()->defaultSize();
}

// A shown item with its shown children (a carousel delegate holds its data window), in
// scene coordinates.
QRectF shownItemBounds(const QQuickItem *item, int depth)
{
    // Returns before the children are looked at: in Qt Quick a hidden or fully transparent item
    // hides its children too.
    if (!item || !item->isVisible() || item->opacity() <= 0.0)
        return QRectF();
    QRectF bounds;
    // An item without a size adds nothing itself, but its children are still counted; uniting with
    // a null rectangle leaves the other one unchanged.
    if (item->width() > 0 && item->height() > 0)
        bounds = item->mapRectToScene(item->boundingRect());
    // Depth counts the levels below the item: with 2, the item, its children and its grandchildren
    // are measured, and deeper ones are left out.
    if (depth > 0)
        for (const QQuickItem *child : item->childItems())
            bounds |= shownItemBounds(child, depth - 1);
    return bounds;
}

QScreen *screenAtOrPrimary(const QPoint &point)
{
    // screenAt() gives null for a point on no screen, such as a gadget dragged past an edge. With
    // no screen at all the result is null too, so callers test it.
    QScreen *screen = QGuiApplication::screenAt(point);
    return screen ? screen : QGuiApplication::primaryScreen();
}

} // namespace

// Read once in each constructor, so windows that already exist keep the controller they have.
void NavigationWindow::setControllerFactory(ControllerFactory factory)
{
    controllerFactory() = std::move(factory);
}

// Read at each updateTranslators() call, the first of which comes from the constructor: a loader
// that is to install the starting language must be set before the window is built.
void NavigationWindow::setTranslationsLoader(std::function<void(const QString &)> loader)
{
    translationsLoader() = std::move(loader);
}

// The order of the steps matters: theme, size, scale range and scale first, then the controllers,
// then the connections and translations that use them. The main control comes from the base class;
// if it is not a NavigationContainer the cast gives null, and the methods below test for that.
NavigationWindow::NavigationWindow(QWidget *parent)
    : BaseSceneWindow(Utilities::PathProvider::NAVIGATION_QML, parent)
    , m_languageName(tr("LanguageName"))
    , m_navigationContainer(qobject_cast<Gadgets::NavigationContainer *>(m_mainControl))
    , m_carouselController(nullptr)
{
    // In a constructor metaObject() is this class's own, even when a derived window is being
    // built, so the name passed here stays the same.
    s_locales += Utilities::Localization::LanguageSettings::locales(
            QString::fromLatin1(metaObject()->className()), QString(), QString());
    Devices::GuiProperties *properties = SceneSettings::guiProperties();
    // Set before the wheel is measured below, since a theme can change the size of the drawing.
    if (properties)
        Gadgets::ThemeProvider::setThemeFile(properties->skin());

    // The percent of a scale counts from m_minScale to m_maxScale, so the range is worked out
    // before the first scale is set. The carousel controller is still null here, which
    // setControlsCustomScale() allows for.
    setDefaultSize(wheelDrawingSize(m_navigationContainer));
    updateScaleRange();
    setDefaultScale();

    // Made before the navigation controller, whose factory receives this window and may ask it for
    // the carousel.
    m_carouselController = new Controllers::CarouselController(this);
    if (controllerFactory()) {
        // The window owns what the factory returns, and null is allowed. initialize() runs only
        // after the pointer is stored, so navigationController() already answers during it.
        m_navigationController.reset(controllerFactory()(this));
        if (m_navigationController)
            m_navigationController->initialize();
    }

    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint &position) {
        if (m_navigationController)
            m_navigationController->onContextMenuRequest(position);
    });
    if (m_navigationContainer) {
        // The two controls have different types; the casts give the list the one element type that
        // it needs.
        for (Gadgets::SvgControl *part :
             { static_cast<Gadgets::SvgControl *>(m_navigationContainer->navigationControl()),
               static_cast<Gadgets::SvgControl *>(m_navigationContainer->infoControl()) }) {
            connect(part, &Gadgets::SvgControl::elementClick, this, &NavigationWindow::onElementClick);
            connect(part, &Gadgets::SvgControl::elementDrag, this, &NavigationWindow::onElementDrag);
        }
    }
    setWindowTitle(QCoreApplication::applicationName());
    // Comes after the container and the controller are made, because it also retranslates their
    // texts. Without properties the locale is empty, which gives a left-to-right window.
    updateTranslators(properties ? properties->language() : QString());
    // Wherever the gadget goes, it and its carousel windows stay on the screen.
    connect(this, &BaseSceneWindow::moved, this, &NavigationWindow::keepGadgetOnScreenLater);
    // Also once a size tried on it (the settings dialog's slider) is done with.
    connect(this, &BaseSceneWindow::resized, this, &NavigationWindow::keepGadgetOnScreenLater);
    connect(m_carouselController, &Controllers::CarouselController::carouselMovementEnded, this,
            &NavigationWindow::keepGadgetOnScreenLater);
    // The scene graph may emit this signal from its render thread; the queued connection runs the
    // slot in the window's own thread, after the emission has returned.
    connect(m_view->quickWindow(), &QQuickWindow::afterRendering, this, &NavigationWindow::onFrameRendered,
            Qt::QueuedConnection);
    // The place that the settings gave at start, once the first frame is laid out.
    keepGadgetOnScreenLater();
}

QRect NavigationWindow::shownGadgetRect() const
{
    // The wheel alone; it is the whole result while no carousel is shown.
    QRect shown = customRect();
    if (!m_carouselController || !m_carouselController->isCarouselVisible())
        return shown;
    const QQuickItem *carousel = nullptr;
    // The carousel is found by the object name that its QML gives it. If no child has that name,
    // only the wheel is measured and the carousel windows are not kept on the screen.
    for (const QQuickItem *child : m_wrapper->childItems())
        if (child->objectName() == QLatin1String("view"))
            carousel = child;
    if (!carousel || !carousel->isVisible())
        return shown;
    for (const QQuickItem *item : carousel->childItems()) {
        // toAlignedRect() below rounds outwards, so a partly covered pixel counts: a span from
        // 10.4 to 20.2 becomes 10 to 21.
        const QRectF scene = shownItemBounds(item, 2);
        if (!scene.isEmpty())
            shown |= mapSceneToGlobal(scene).toAlignedRect();
    }
    return shown;
}

void NavigationWindow::keepGadgetOnScreenLater()
{
    // The scaling and moving done by keepGadgetOnScreen() can send moved and resized, which lead
    // back here; without this test each correction would ask for another one.
    if (m_keepingOnScreen)
        return;
    // Calls made before the next frame share this one flag and lead to a single correction.
    m_keepOnScreenPending = true;
    // Asks for a frame even if nothing in the scene changed; without it the request could wait for
    // a long time.
    m_view->quickWindow()->update();
}

void NavigationWindow::onFrameRendered()
{
    // Called after each rendered frame, most of which have no correction waiting.
    if (!m_keepOnScreenPending)
        return;
    // Cleared first, since keepGadgetOnScreen() may set it again for its next round.
    m_keepOnScreenPending = false;
    keepGadgetOnScreen();
}

bool NavigationWindow::isShownSmaller() const
{
    // The flag keeps its value through full screen, where the size has nothing to do with the
    // user's choice; hence the second test.
    return m_shownSmaller && !isInFullScreenMode();
}

bool NavigationWindow::fitsOnScreen() const
{
    // The hot spot decides which screen counts, as in keepGadgetOnScreen(), so carousel windows
    // that reach onto a neighbouring screen do not change the choice.
    QScreen *screen = screenAtOrPrimary(mapSceneToGlobal(m_wrapper->mapToScene(hotSpot())));
    if (!screen)
        return true;
    const QRect area = screen->availableGeometry();
    const QRect shown = shownGadgetRect();
    // Compares sizes only: a gadget that hangs over an edge but could be moved inside still fits.
    return shown.width() <= area.width() && shown.height() <= area.height();
}

void NavigationWindow::keepGadgetOnScreen()
{
    // Full screen has its own placing, a resize in progress would be fought by a correction, and
    // the last flag stops a correction from starting inside another.
    if (isInFullScreenMode() || m_isInResizeMode || m_keepingOnScreen)
        return;
    QScreen *screen = screenAtOrPrimary(mapSceneToGlobal(m_wrapper->mapToScene(hotSpot())));
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    QRect shown = shownGadgetRect();
    // All inside: the round count starts afresh for the next change. A pass that moved or scaled
    // something asks for another frame while the count is 1, 2 or 3, so a layout that never
    // settles cannot keep the gadget correcting itself.
    if (area.contains(shown)) {
        m_keepOnScreenRounds = 0;
        return;
    }
    m_keepingOnScreen = true;
    // Made room for the carousel: its windows gone, the gadget goes back to its place.
    if (m_carouselController && m_carouselController->isCarouselVisible() && !m_placeBeforeCarouselSaved) {
        // Saved at the first correction only. Later rounds would otherwise record a place already
        // corrected as the one to return to.
        m_placeBeforeCarouselSaved = true;
        m_positionBeforeCarousel = wrapperPos();
        m_scalePercentBeforeCarousel = m_scalePercent;
        m_shownSmallerBeforeCarousel = m_shownSmaller;
    }
    // Compared at the end to tell whether this pass changed the size.
    const int scaleBefore = m_scalePercent;
    // Too large for the screen: scaled down (about the hot spot) until it fits.
    for (int step = 0; step < 8 && (shown.width() > area.width() || shown.height() > area.height()); ++step) {
        // The tighter direction decides: 2400 x 1000 shown in an area of 1920 x 1040 gives 0.8 and
        // 1.04, so 0.8 is used.
        const double ratio = std::min(double(area.width()) / shown.width(), double(area.height()) / shown.height());
        // Takes 2 percent more off, so that rounding does not leave the gadget just too large: a
        // scale of 1.0 with ratio 0.8 becomes 0.784.
        const double wanted = m_scale * ratio * 0.98;
        // Turns the scale into a percent of the range. With a range of 0.5 to 1.5, 0.784 gives
        // 28.4, rounded down to 28; a scale below the minimum gives a negative value and is held
        // at 0.
        const int percent = std::max(0, int(std::floor((wanted - m_minScale) / (m_maxScale - m_minScale) * 100)));
        // No smaller percent is left to try, for example when the gadget is already at 0; moving
        // it is all that remains.
        if (percent >= m_scalePercent)
            break;
        // The base method, because this size is not a request: setScale() of this class takes a
        // changed percent for a new choice and clears m_shownSmaller.
        BaseSceneWindow::setScale(percent, true);
        // Keeps handleRelease() from recording the reduced percent as the user's size.
        m_shownSmaller = true;
        // Measured again, since the next ratio has to start from what is shown now. The loop takes
        // eight steps at most.
        shown = shownGadgetRect();
    }
    // Worked out after the scaling, from the last measured rectangle.
    const QPoint shift = shiftInto(area, shown);
    if (!shift.isNull())
        moveTo(customPosition() + shift);
    // Must come before the request at the end, which keepGadgetOnScreenLater() would ignore while
    // this is set.
    m_keepingOnScreen = false;
    // Nothing more to do here (the gadget is as small as it goes): the next change that
    // may need a place begins its own rounds.
    if (shift.isNull() && m_scalePercent == scaleBefore) {
        m_keepOnScreenRounds = 0;
        return;
    }
    // The carousel lays its windows out again for the new place and size: looked at once
    // more when that is drawn, since a window may then reach a pixel further.
    if (++m_keepOnScreenRounds < 4)
        keepGadgetOnScreenLater();
}

NavigationWindow::~NavigationWindow()
{
    // The wheel goes first, then the controllers that drove it.
    delete m_navigationContainer;
    // The base class destructor still runs after this one, so no pointer to the deleted wheel may
    // stay behind in m_mainControl. With the container null, isInFullScreenMode() answers false
    // and hotSpot() a null point during the rest of the teardown.
    m_navigationContainer = nullptr;
    m_mainControl = nullptr;
    // Released here and not with the other members, so that it goes while the carousel controller
    // still exists.
    m_navigationController.reset();
    delete m_carouselController;
    m_carouselController = nullptr;
}

bool NavigationWindow::isInFullScreenMode() const
{
    // The window keeps no copy of the mode: the wheel's control holds it, and without a wheel the
    // answer is false.
    return m_navigationContainer && m_navigationContainer->navigationControl()->isInFullScreenMode();
}

bool NavigationWindow::followsDesktopArea() const
{
    // In full screen the area is the one screen set by setIsInFullScreenMode(), not the desktop.
    return !isInFullScreenMode() && BaseSceneWindow::followsDesktopArea();
}

QPointF NavigationWindow::hotSpot() const
{
    // In the coordinates of the wrapper item: callers map it through m_wrapper to the scene and
    // then to the desktop.
    return m_navigationContainer ? m_navigationContainer->navigationControl()->m_hotSpot : QPointF();
}

void NavigationWindow::setTransparency(int transparency)
{
    // Full screen is held at opacity 1.0, and the opacity saved on entering comes back on leaving;
    // a value given in between is not taken over.
    if (!isInFullScreenMode())
        BaseSceneWindow::setTransparency(transparency);
}

void NavigationWindow::setScale(int percent, bool forced)
{
    // A new size asked for (by the settings, the dialog, a drag of the resize button): the
    // gadget shows it until its screen is found too small for it. The present size applied
    // again (a new theme, the resize mode) stays what it was.
    const int before = m_scalePercent;
    BaseSceneWindow::setScale(percent, forced);
    // Compares the percent really in force, not the one passed in, so a request that ends at the
    // present size keeps the flag.
    if (m_scalePercent != before)
        m_shownSmaller = false;
}

void NavigationWindow::updateScaleRange()
{
    // The range follows from the wheel's background element and the size limits of the settings. A
    // percent means another scale once the range changes: 50 is 1.0 in a range of 0.5 to 1.5, but
    // 0.8 in 0.4 to 1.2. So the scale has to be applied again afterwards, as themeChanged() does.
    const QRectF b = m_navigationContainer
            ? m_navigationContainer->navigationControl()->boundsOnElement(
                    Gadgets::NavigationControl::BACKGROUND_ID)
            : QRectF();
    scaleRangeFor(b,
                  QSize(Utilities::InitSettings::gadgetMinWidth(),
                        Utilities::InitSettings::gadgetMinHeight()),
                  QSize(Utilities::InitSettings::gadgetMaxWidth(),
                        Utilities::InitSettings::gadgetMaxHeight()),
                  m_minScale, m_maxScale);
}

// Elements

void NavigationWindow::onElementClick(Gadgets::SvgElement *const element)
{
    if (!element)
        return;
    // The wheel and full screen have close elements with separate ids, and both close the window;
    // clicks on other elements do nothing here.
    if (element->id() == Gadgets::NavigationControl::CLOSE_ID
        || element->id() == Gadgets::NavigationContainer::FULLSCREEN_CLOSE_ID)
        close();
}

// Left empty, like the release below: the constructor connects only clicks and drags to this
// window.
void NavigationWindow::onElementPress(Gadgets::SvgElement *const)
{
}

void NavigationWindow::onElementRelease(Gadgets::SvgElement *const)
{
}

void NavigationWindow::onElementDrag(Gadgets::SvgElement *const element, QGraphicsSceneMouseEvent *event)
{
    if (isInFullScreenMode() || !m_navigationContainer)
        return;
    // Compared as a plain element before the cast below, since the info control's drag element
    // need not be a button.
    if (element == m_navigationContainer->infoControl()->dragElement()) {
        handleMoving();
        return;
    }
    auto *button = dynamic_cast<Gadgets::SvgButton *>(element);
    if (!button)
        return;
    // The centre button moves the window and the resize button scales it; drags on other buttons
    // are ignored.
    if (button->id() == Gadgets::NavigationControl::CENTER_BUTTON_ID)
        handleMoving();
    else if (button->id() == Gadgets::NavigationControl::RESIZE_ID)
        handleResizing(event);
}

void NavigationWindow::handleResizing(QGraphicsSceneMouseEvent *event)
{
    // Tested here as well as in onElementDrag(), because this public method can be called without
    // passing through it.
    if (!isInFullScreenMode())
        BaseSceneWindow::handleResizing(event);
}

void NavigationWindow::handleMoving()
{
    if (!isInFullScreenMode()) {
        // The user's own place now: the carousel does not take the gadget back.
        m_placeBeforeCarouselSaved = false;
        BaseSceneWindow::handleMoving();
    }
}

void NavigationWindow::restorePlaceAfterCarousel()
{
    // Nothing to give back if no correction was made for the carousel, or if the user has moved
    // the gadget since.
    if (!m_placeBeforeCarouselSaved || isInFullScreenMode())
        return;
    m_placeBeforeCarouselSaved = false;
    // The base method again, so that m_shownSmaller comes only from the saved value on the next
    // line.
    BaseSceneWindow::setScale(m_scalePercentBeforeCarousel, true);
    m_shownSmaller = m_shownSmallerBeforeCarousel;
    // Set after the scale, because scaling about the hot spot can shift the wrapper.
    setWrapperPos(m_positionBeforeCarousel);
    moveTo();
}

void NavigationWindow::handleRelease(void *consumer)
{
    // Ends a resize of a carousel window begun in onCarouselControlResizeRequest(): the controls
    // apply their custom scale now, and the cleared flag makes the next resize read a fresh base
    // factor.
    if (m_carouselBaseScaleSet) {
        m_carouselBaseScaleSet = false;
        for (Gadgets::SvgControlObject *control : m_carouselController->carouselControls())
            if (control)
                control->applyCustomScale();
    }
    // The size is recorded as the user chose it: not the smaller one that a screen too
    // small for it shows, nor the one that fills the screen in full screen.
    if (!m_shownSmaller && !isInFullScreenMode())
        if (Devices::GuiProperties *properties = SceneSettings::guiProperties())
            properties->setDimension(m_scalePercent);
    BaseSceneWindow::handleRelease(consumer);
}

// Carousel input

void NavigationWindow::handleMouseWheelEvent(QGraphicsSceneWheelEvent *event)
{
    // Qt events start out accepted; unless this is cleared, an event that the carousel leaves
    // alone would look handled and never reach the base window.
    event->setAccepted(false);
    m_carouselController->handleMouseWheelEvent(event);
    if (!event->isAccepted())
        BaseSceneWindow::handleMouseWheelEvent(event);
}

Gadgets::EnergyDataTariffControl *NavigationWindow::editingTariffControl() const
{
    if (!m_carouselController || !m_carouselController->isCarouselVisible())
        return nullptr;
    // The cast gives null both when there is no current control and when it is of another kind, so
    // the one test below covers the two cases.
    const auto *container = qobject_cast<Gadgets::EnergyDataContainer *>(m_carouselController->currentControl());
    Gadgets::EnergyDataTariffControl *tariffs = container ? container->energyDataTariffControl() : nullptr;
    return tariffs && tariffs->isEditing() ? tariffs : nullptr;
}

void NavigationWindow::forwardKeyPress(QKeyEvent *event)
{
    // A data window of the carousel whose tariff editor is open takes the keys first: the
    // digits go into the tariff, not to the carousel or the wheel.
    if (Gadgets::EnergyDataTariffControl *tariffs = editingTariffControl()) {
        // Cleared before each receiver is asked, so that an accepted event means this receiver
        // took the key.
        event->setAccepted(false);
        tariffs->handleKeyPress(event);
        if (event->isAccepted())
            return;
    }
    if (m_carouselController) {
        event->setAccepted(false);
        m_carouselController->handleKeyPress(event);
        if (event->isAccepted())
            return;
    }
    BaseSceneWindow::forwardKeyPress(event);
}

// The base window handles the press first, and the current control then gets the same consumer,
// with whatever the base put into it. The control is asked for after the base call, because that
// call may change which one is current. The other mouse methods below keep this order.
void NavigationWindow::forwardMousePress(QGraphicsSceneMouseEvent *event, Gadgets::EventConsumer &consumer)
{
    BaseSceneWindow::forwardMousePress(event, consumer);
    if (Gadgets::SvgControlObject *control = m_carouselController->currentControl())
        control->handleMousePress(event, consumer);
}

void NavigationWindow::forwardMouseRelease(QGraphicsSceneMouseEvent *event, void *consumer)
{
    BaseSceneWindow::forwardMouseRelease(event, consumer);
    if (Gadgets::SvgControlObject *control = m_carouselController->currentControl())
        control->handleMouseRelease(event, consumer);
}

void NavigationWindow::forwardMouseClick(QGraphicsSceneMouseEvent *event)
{
    BaseSceneWindow::forwardMouseClick(event);
    if (Gadgets::SvgControlObject *control = m_carouselController->currentControl())
        control->handleMouseClick(event);
}

void NavigationWindow::forwardMouseDoubleClick(QGraphicsSceneMouseEvent *event)
{
    BaseSceneWindow::forwardMouseDoubleClick(event);
    if (Gadgets::SvgControlObject *control = m_carouselController->currentControl())
        control->handleMouseDoubleClick(event);
}

void NavigationWindow::forwardMousePressAndHold(QGraphicsSceneMouseEvent *event)
{
    BaseSceneWindow::forwardMousePressAndHold(event);
    if (Gadgets::SvgControlObject *control = m_carouselController->currentControl())
        control->handleMousePressAndHold(event);
}

void NavigationWindow::forwardMousePressAndMove(QPointF pressScenePos, QGraphicsSceneMouseEvent *event,
                                                void *consumer)
{
    BaseSceneWindow::forwardMousePressAndMove(pressScenePos, event, consumer);
    if (Gadgets::SvgControlObject *control = m_carouselController->currentControl())
        control->handleMousePressAndMove(pressScenePos, event, consumer);
}

void NavigationWindow::forwardMouseEndPressAndMove(QGraphicsSceneMouseEvent *event)
{
    BaseSceneWindow::forwardMouseEndPressAndMove(event);
    if (Gadgets::SvgControlObject *control = m_carouselController->currentControl())
        control->handleEndPressAndMove(event);
}

void NavigationWindow::setControlsCustomScale(double scale)
{
    // The constructor sets the first scale before the carousel controller exists; in that case
    // only the base part runs.
    BaseSceneWindow::setControlsCustomScale(scale);
    if (!m_carouselController)
        return;
    for (Gadgets::SvgControlObject *control : m_carouselController->carouselControls())
        if (control)
            control->setCustomScale(scale);
}

void NavigationWindow::onCarouselControlResizeRequest(qreal factor, Devices::ConfigPage::PageType pageType)
{
    // The factor is relative to the scale at the start of the resize, so the base is read once and
    // kept until handleRelease(). With a base of 0.8, requests of 1.1 and then 1.25 give 0.88 and
    // 1.0; reading the base anew each time would multiply them up to 1.1.
    if (!m_carouselBaseScaleSet) {
        m_carouselBaseScale = m_carouselController->carouselDelegateScaleFactor();
        m_carouselBaseScaleSet = true;
    }
    const double newFactor = factor * m_carouselBaseScale;
    m_carouselController->setCarouselDelegateScaleFactor(newFactor);
    // Stored for this page type as the resulting factor, not as the relative one of the request.
    if (Devices::GuiProperties *properties = SceneSettings::guiProperties())
        properties->setCarouselScale(pageType, newFactor);
}

// Theme

void NavigationWindow::themeChanged()
{
    updateNonTransparentBackground();
    // The full-screen image belongs to the theme and has to be rendered anew.
    if (isInFullScreenMode())
        setFullScreenBackground();
    // Only a drawing of another size needs a new range. The percent stays the same and is forced,
    // so the scale is worked out from the new range, and setScale() leaves m_shownSmaller as it
    // was.
    const QSize size = wheelDrawingSize(m_navigationContainer);
    if (size != defaultSize()) {
        setDefaultSize(size);
        updateScaleRange();
        setScale(m_scalePercent, true);
    }
}

// Full screen

QRect NavigationWindow::screenGeometryOfGadget() const
{
    // The screen under the middle of the wheel; carousel windows do not count here.
    QScreen *screen = screenAtOrPrimary(customRect().center());
    return screen ? screen->geometry() : QRect();
}

void NavigationWindow::setIsInFullScreenMode(bool on)
{
    // Asking for the present mode does nothing. Entering twice would otherwise overwrite the saved
    // position, percent and opacity with those of full screen.
    if (!m_navigationContainer || isInFullScreenMode() == on)
        return;
    // Hidden first, so that the wheel is not seen jumping while its scale and place change.
    setVisible(false);
    if (on) {
        // These three are saved before setFullScreenScaleAndOffset() replaces them.
        m_positionBeforeFullScreen = wrapperPos();
        m_scalePercentBeforeFullScreen = m_scalePercent;
        m_opacityBeforeFullScreen = windowOpacity();
        setFullScreenBackground();
        // The window stays translucent; its background is painted opaque instead.
        setPaintsWindowBackground(true);
        // Comes before the scale and offset, which depend on the screen and on the window's width
        // and height.
        setArea(QRectF(screenGeometryOfGadget()));
        setFullScreenScaleAndOffset();
        showFullScreen();
    } else {
        setPaintsWindowBackground(false);
        useWholeDesktopArea(false);
        // The scale goes back before the position, since scaling can shift the wrapper.
        setScale(m_scalePercentBeforeFullScreen, false);
        if (m_navigationController)
            m_navigationController->handleFullScreenExit();
        setWrapperPos(m_positionBeforeFullScreen);
        // Set directly: setTransparency() of this class ignores its value while the mode still
        // reads as full screen.
        if (windowOpacity() != m_opacityBeforeFullScreen)
            setWindowOpacity(m_opacityBeforeFullScreen);
        showNormal();
    }
    Utilities::WidgetUtilities::removeTaskbarIconOnLinux(this);
    // The wheel is told last, so that the steps above run while isInFullScreenMode() still gives
    // the mode being left.
    m_navigationContainer->setIsInFullScreenMode(on);
    // Sent after the mode has turned, so listeners that ask for it get the new one.
    Q_EMIT moved(QPointF(customRect().center()));
    setVisible(true);
    activateWindow();
}

void NavigationWindow::setFullScreenBackground()
{
    const QRect screen = screenGeometryOfGadget();
    QImage image = Gadgets::ThemeProvider::renderImage(FULLSCREEN_BACKGROUND_FILE);
    // Stretched to the whole screen without keeping its proportions. If the theme has no image,
    // the background below is black.
    if (!image.isNull() && screen.isValid())
        image = image.scaled(screen.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    QPalette p = palette();
    const QBrush brush(image.isNull() ? QBrush(Qt::black) : QBrush(image));
    // Set for all three groups; otherwise the background would change when the window loses the
    // focus.
    for (QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive, QPalette::Disabled })
        p.setBrush(group, QPalette::Window, brush);
    setPalette(p);
}

void NavigationWindow::setFullScreenScaleAndOffset()
{
    const bool visible = m_carouselController->isCarouselVisible();
    const double s = getFullScreenScale(visible);
    // Turns the scale into a percent and cuts off the fraction, so the result is not larger than
    // what fits: in a range of 0.5 to 1.5, 1.237 gives 73.7 and so 73.
    BaseSceneWindow::setScale(int((s - m_minScale) / (m_maxScale - m_minScale) * 100), false);
    m_carouselController->setCarouselDelegateScaleFactor(
            visible ? m_carouselController->delegateFullScreenScaleFactor()
                    : m_carouselController->delegateDefaultScaleFactor());
    setWrapperPos(getFullScreenOffset(m_carouselController->isCarouselVisible()));
    if (windowOpacity() != 1.0)
        setWindowOpacity(1.0);
}

QRectF NavigationWindow::getFullScreenBoundingRect(bool carouselVisible) const
{
    // In the wheel's own units, before scaling; getFullScreenScale() and getFullScreenOffset()
    // both build on it.
    QRectF r = m_navigationContainer ? m_navigationContainer->m_rect : QRectF();
    if (carouselVisible && m_navigationContainer) {
        const QString slider = QString(Gadgets::NavigationLabels::SLIDER_PLACEHOLDER)
                                       .replace(QStringLiteral("%1"), QStringLiteral("2"));
        const QRectF b = m_navigationContainer->navigationControl()->labels()->boundsOnElement(slider);
        // The width from the slider's left edge to the far side of a carousel window at
        // full-screen size. With an offset of 100, a wheel 400 wide, the slider at 20, a radius of
        // 150 and a window of 200 at factor 1.5: 100 + 200 - 20 + 150 + 300 + 15 = 745.
        const double extent = m_carouselController->gadgetOffset() + r.width() * 0.5 - b.x()
                + m_carouselController->gadgetRadius()
                + m_carouselController->delegateFullScreenScaleFactor() * m_carouselController->delegateWidth()
                + 15;
        // Not narrower than the wheel itself, even if the carousel reaches less far.
        r.setWidth(std::max(extent, r.width()));
        // Starts at the slider: with the figures above and a wheel at 0, the rectangle runs from
        // 20 to 765.
        r.moveLeft(r.x() + b.x());
    }
    return r;
}

double NavigationWindow::getFullScreenScale(bool carouselVisible) const
{
    const QRectF r = getFullScreenBoundingRect(carouselVisible);
    const QRect screen = screenGeometryOfGadget();
    // Without a wheel there is no size to divide by, so the scale stays neutral.
    if (r.width() <= 0 || r.height() <= 0)
        return 1.0;
    // The smaller ratio lets both directions fit: 745 x 400 on a screen of 1920 x 1080 gives 2.577
    // and 2.7, so 2.577 is used.
    return std::min(screen.width() / r.width(), screen.height() / r.height());
}

QPointF NavigationWindow::getFullScreenOffset(bool carouselVisible) const
{
    const QRectF r = getFullScreenBoundingRect(carouselVisible);
    const double s = getFullScreenScale(carouselVisible);
    // Half of the space left over, to centre the rectangle. With the figures above no width is
    // left, while the height leaves 49, and so 24 on top.
    const int dx = std::abs(int(width() - r.width() * s)) / 2;
    const int dy = std::abs(int(height() - r.height() * s)) / 2;
    // Takes off the scaled left edge, so the rectangle and not the wrapper's origin begins at dx:
    // with x at 20, 0 - 2.577 * 20 - 1 is about -52.5.
    return QPointF(dx - s * r.x() - 1, dy);
}

QRect NavigationWindow::currentScreenArea(bool available) const
{
    QScreen *screen = screenAtOrPrimary(customRect().center());
    return screen ? (available ? screen->availableGeometry() : screen->geometry()) : QRect();
}

QPoint NavigationWindow::positionInCurrentScreenCenter(const QRect &rect, bool available) const
{
    const QPoint centre = currentScreenArea(available).center();
    // Only the size of rect is used. In an area of 1920 x 1040 at the origin the centre is (959,
    // 519), so a rectangle of 400 x 300 goes to (759, 369).
    return QPoint(centre.x() - rect.width() / 2, centre.y() - rect.height() / 2);
}

// Translations and second start

void NavigationWindow::updateTranslators(const QString &locale)
{
    // The gadget's settings install the translators of a language (reloadTranslations with
    // a given locale); without a loader of its own the window asks the translators' manager
    // the same.
    if (translationsLoader())
        translationsLoader()(locale);
    else
        Utilities::Localization::TranslatorsManager::instance()->updateTranslators(locale);
    // Runs after the translators are in place, since the texts are looked up again at this moment.
    retranslateUi();
    switchLayoutDirection(locale);
}

void NavigationWindow::retranslateUi()
{
    if (m_navigationContainer)
        m_navigationContainer->retranslateTexts();
    if (m_navigationController)
        m_navigationController->retranslateUi();
}

// Qt turns the whole application right-to-left when its catalogs translate this text as
// "RTL" (menus, the tray menu and the settings dialog follow); the window itself follows
// the user's language below.
[[maybe_unused]] static const char *const APPLICATION_LAYOUT_DIRECTION[] = QT_TRANSLATE_NOOP3(
        "QGuiApplication", "QT_LAYOUT_DIRECTION",
        "Translate this string to the string 'LTR' in left-to-right languages or to 'RTL' in "
        "right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.");

void NavigationWindow::switchLayoutDirection(const QString &locale)
{
    // Only an exact match with the Arabic locale turns the window; other locales, the empty one
    // included, give left-to-right.
    const Qt::LayoutDirection direction = locale == Utilities::Localization::LanguageSettings::ARABIC_LOCALE ? Qt::RightToLeft : Qt::LeftToRight;
    if (layoutDirection() != direction)
        setLayoutDirection(direction);
}

void NavigationWindow::onAppStartRequest(QStringList arguments)
{
    // Only the gadget's own switch texts are switches: a second start hands its project
    // paths over as absolute ones, which begin with "/" too. Relative ones belong to the
    // working folder of the second start.
    const auto *application = qobject_cast<Utilities::SingleInstanceApplication *>(QCoreApplication::instance());
    // Empty when the application is not a SingleInstanceApplication; the current folder of this
    // process is then used below.
    const QString workingDirectory = application ? application->requestWorkingDirectory() : QString();
    // The controller finds the project among them and loads it when it is a valid one.
    // On the desktop in view first: the favorites that a new project brings are made on
    // the wheel's desktop, and a box about a refused file comes up beside the wheel.
    bringToDesktopInView();
    if (m_navigationController)
        m_navigationController->handleStartRequest(
                arguments, workingDirectory.isEmpty() ? QDir::currentPath() : workingDirectory);
    // Shown before it is raised, because bringWindowsToFront() also activates the window.
    showTo();
    bringWindowsToFront();
}

void NavigationWindow::bringToDesktopInView()
{
    // Prepared before the X11 calls below, so that the expose event they cause finds the filter
    // and the running timer. Installing the same filter again is harmless: Qt keeps it only once.
    if (isVisible() && !isInView() && windowHandle()) {
        windowHandle()->installEventFilter(this);
        m_activateWhenShown.start();
    }
    Utilities::X11WindowUtilities::endShowingDesktop();
    const QList<QWidget *> windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        const Qt::WindowType type = window->windowType();
        // Popups and tooltips are left alone; the other visible windows move along, this one among
        // them.
        if (window->isVisible() && type != Qt::Popup && type != Qt::ToolTip)
            Utilities::X11WindowUtilities::moveToCurrentDesktop(window);
    }
}

bool NavigationWindow::eventFilter(QObject *watched, QEvent *event)
{
    const int BRING_TIME_MS = 5000;
    // Works once per bringToDesktopInView(): the first real exposure ends the timer, whether it
    // came in time or not, and later ones are ignored.
    if (event->type() == QEvent::Expose && watched == windowHandle() && m_activateWhenShown.isValid()
        && windowHandle()->isExposed()) {
        // After 5 seconds the user may be busy elsewhere, so a late exposure no longer takes the
        // keyboard.
        const bool inTime = m_activateWhenShown.elapsed() < BRING_TIME_MS;
        m_activateWhenShown.invalidate();
        if (inTime) {
            // An open modal box blocks input to the wheel, so the box gets the keyboard.
            if (QWidget *modal = QApplication::activeModalWidget())
                modal->activateWindow();
            else
                activateWindow();
        }
    }
    // The event is only observed here; the base class still decides what becomes of it.
    return BaseSceneWindow::eventFilter(watched, event);
}

void NavigationWindow::bringWindowsToFront()
{
    // Without a window manager nothing else raises them: over another program's windows
    // they would stay behind.
    raise();
    // Gathered first and raised after the loop, because topLevelWidgets() has no useful order and
    // a dialog raised early could end up under a plain window.
    QList<QWidget *> dialogs;
    const QList<QWidget *> windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        const Qt::WindowType type = window->windowType();
        if (window == this || !window->isVisible() || type == Qt::Popup || type == Qt::ToolTip)
            continue;
        if (qobject_cast<QDialog *>(window))
            dialogs.append(window);
        else
            window->raise();
    }
    for (QWidget *dialog : std::as_const(dialogs))
        dialog->raise();
    if (QWidget *modal = QApplication::activeModalWidget()) {
        // Raised last, above the other dialogs, since none of them takes input until it is closed.
        modal->raise();
        modal->activateWindow();
    } else {
        activateWindow();
    }
}

} // namespace DeviceControl
} // namespace Kelvora
