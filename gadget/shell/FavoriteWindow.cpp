/*
 * Runs a small scene window around one favorite control, keeping its size within configured limits
 * and its drawn area on a screen. The constructor takes the default size from the control's SVG
 * drawing, then sets the scale range and the starting scale. Later moves come back through the
 * base class's moved signal to keepWhollyOnScreen(), while drags on the control are sorted into
 * moving and resizing.
 */
#include "gadget/shell/FavoriteWindow.h"

#include "gadget/shell/ScaleRange_p.h"

#include "gadgets/FavoriteControl.h"
#include "gadgets/RendererContainer.h"
#include "gadgets/Utilities/BaseQMLWrapper.h"
#include "utilities/InitSettings.h"
#include "utilities/PathProvider.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QScreen>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>

namespace Kelvora {
namespace DeviceControl {

namespace {

// An invalid QSize stands for a missing control or a renderer that is not valid, so callers need
// no check of their own.
QSize drawingSize(Gadgets::SvgControl *control)
{
    if (!control || !control->rendererContainer() || !control->rendererContainer()->isValid())
        return QSize();
    return control->rendererContainer()->renderer()->defaultSize();
}

} // namespace

FavoriteWindow::FavoriteWindow(int deviceId, int subDeviceId, QWidget *parent)
    : BaseSceneWindow(Utilities::PathProvider::FAVORITE_QML, parent)
    , m_favoriteControl(qobject_cast<Gadgets::FavoriteControl *>(m_mainControl))
    , m_deviceId(deviceId)
    , m_subDeviceId(subDeviceId)
{
    if (m_favoriteControl)
        m_favoriteControl->updateCache();
    setDefaultSize(drawingSize(m_favoriteControl));
    updateScaleRange();
    setDefaultScale();
    // Wherever it is put (its saved place, a drag, a screen that changed), the favorite
    // stays wholly on the screen.
    connect(this, &BaseSceneWindow::moved, this, &FavoriteWindow::keepWhollyOnScreen);
}

void FavoriteWindow::keepWhollyOnScreen()
{
    // moveTo() below can emit moved, which is connected to this method. The flag ends that nested
    // call at once.
    if (m_keepingOnScreen)
        return;
    const QRect drawn = drawnGadgetRect();
    if (drawn.isEmpty())
        return;
    // The hot spot decides which screen counts when the favorite lies across two. screenAt() gives
    // null for a point outside all screens, and the primary screen is used then.
    QScreen *screen = QGuiApplication::screenAt(mapSceneToGlobal(m_wrapper->mapToScene(hotSpot())));
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QPoint shift = shiftInto(screen->availableGeometry(), drawn);
    if (shift.isNull())
        return;
    m_keepingOnScreen = true;
    moveTo(customPosition() + shift);
    m_keepingOnScreen = false;
}

FavoriteWindow::~FavoriteWindow()
{
    delete m_favoriteControl;
    m_favoriteControl = nullptr;
    // The constructor took m_favoriteControl from m_mainControl, so both point to the object just
    // deleted. The base class destructor runs next and must not find the old pointer.
    m_mainControl = nullptr;
}

QPointF FavoriteWindow::hotSpot() const
{
    return m_favoriteControl ? m_favoriteControl->m_hotSpot : QPointF();
}

void FavoriteWindow::updateScaleRange()
{
    const QRectF b = m_favoriteControl ? m_favoriteControl->sizeItem()->bounds() : QRectF();
    scaleRangeFor(b,
                  QSize(Utilities::InitSettings::favouriteMinWidth(),
                        Utilities::InitSettings::favouriteMinHeight()),
                  QSize(Utilities::InitSettings::favouriteMaxWidth(),
                        Utilities::InitSettings::favouriteMaxHeight()),
                  m_minScale, m_maxScale);
}

void FavoriteWindow::themeChanged()
{
    const QSize size = drawingSize(m_favoriteControl);
    // Setting the same percentage again applies it to the new drawing size. A theme whose drawing
    // has the same size needs neither step.
    if (size != defaultSize()) {
        setDefaultSize(size);
        setScale(m_scalePercent, true);
    }
}

void FavoriteWindow::onElementDrag(Gadgets::SvgElement *const element, QGraphicsSceneMouseEvent *event)
{
    if (!element)
        return;
    // Drags that start on other elements are ignored.
    if (element->id() == Gadgets::FavoriteControl::CENTER_BUTTON_ID)
        handleMoving();
    else if (element->id() == Gadgets::FavoriteControl::RESIZE_BUTTON_ID)
        handleResizing(event);
}

} // namespace DeviceControl
} // namespace Kelvora
