#include "gadgets/NavigationControl.h"

#include "gadgets/CommandControl.h"
#include "gadgets/NavigationLabels.h"
#include "gadgets/SvgButton.h"

#include <QPropertyAnimation>
#include <QVariantAnimation>

namespace Kelvora {
namespace Gadgets {

const QString NavigationControl::BACKGROUND_ID = QStringLiteral("navigationBackground");
const QString NavigationControl::SEGMENTS_ID = QStringLiteral("navigationSegments");
const QString NavigationControl::CLOSE_ID = QStringLiteral("navigationClose");
const QString NavigationControl::CENTER_BUTTON_ID = QStringLiteral("navigationCenter");
const QString NavigationControl::RESIZE_ID = QStringLiteral("navigationResize");
const QString NavigationControl::BACK_BUTTON_ID = QStringLiteral("navigationBack");
const QString NavigationControl::REFRESH_BUTTON_ID = QStringLiteral("navigationRefresh");
const QString NavigationControl::INFO_BUTTON_ID = QStringLiteral("navigationInfo");
const QString NavigationControl::HOME_GLYPH_ID = QStringLiteral("navigationHome");
const QString NavigationControl::CENTRAL_CONTENT_ID = QStringLiteral("navigationContent");
const QString NavigationControl::ICON_PLACEHOLDER = QStringLiteral("navigationIcon%1");
const QString NavigationControl::SELECTION_ID = QStringLiteral("navigationSelection");
const QString NavigationControl::DISABLED_ICON_ID = QStringLiteral("iconDisabled");
const QString NavigationControl::OFF_ICON_ID = QStringLiteral("iconOff");
const QString NavigationControl::NO_STATUS_ICON_ID = QStringLiteral("iconNoStatus");
const QString NavigationControl::PAGE_MARK_ID = QStringLiteral("navigationPageMark");
const QString NavigationControl::PAGE_MARK_CURRENT_ID = QStringLiteral("navigationPageMarkCurrent");
const QString NavigationControl::EXPAND_MARK_ID = QStringLiteral("iconExpand");

NavigationControl::NavigationControl(QQuickItem *parent)
    : SvgControlObject(QStringLiteral("navigation"), parent)
    , m_labels(new NavigationLabels(this))
    , m_rotation(new QVariantAnimation(this))
    , m_labelsFade(new QPropertyAnimation(m_labels, "opacity", this))
{
    addElement(BACKGROUND_ID);
    addElement(SEGMENTS_ID);
    m_centerButton = addButton(CENTER_BUTTON_ID);
    m_homeGlyph = addElement(HOME_GLYPH_ID);
    m_backButton = addButton(BACK_BUTTON_ID);
    m_backButton->setVisible(false);
    m_refreshButton = addButton(REFRESH_BUTTON_ID);
    m_infoButton = addButton(INFO_BUTTON_ID);
    m_closeButton = addButton(CLOSE_ID);
    m_resizeButton = addButton(RESIZE_ID);
    addChildControl(m_labels);
    updateHotSpot();
}

NavigationControl::~NavigationControl() = default;

void NavigationControl::setIcons(const QList<Models::NavigationIcon> &icons, bool)
{
    m_shownIcons = icons;
    update();
}

void NavigationControl::updateIcon(const Models::NavigationIcon &icon)
{
    for (Models::NavigationIcon &shown : m_shownIcons)
        if (shown.m_id == icon.m_id)
            shown = icon;
    update();
}

int NavigationControl::pageCount() const { return 1; }
int NavigationControl::currentPage() const { return 0; }
void NavigationControl::setCurrentPage(int) {}
void NavigationControl::goToPreviousPage() {}
void NavigationControl::goToNextPage() {}
int NavigationControl::getIconIndexBySegment(int) const { return -1; }
int NavigationControl::getSegmentIndexByIcon(int) const { return -1; }
QPointF NavigationControl::getSegmentCenter(int) const { return m_center; }
Models::NavigationIcon NavigationControl::iconAtPosition(const QPoint &) const { return Models::NavigationIcon(); }
int NavigationControl::segmentAt(const QPointF &) const { return -1; }
void NavigationControl::setSelectedIcon(const Models::NavigationIcon &, bool) {}
void NavigationControl::clearSelectedIcon() { m_selectedIndex = -1; }
int NavigationControl::selectedSegmentIndex() const { return -1; }
Models::NavigationIcon NavigationControl::selectedIcon() const { return Models::NavigationIcon(); }
void NavigationControl::setPreserveSelection(bool preserve) { m_preserveSelection = preserve; }
void NavigationControl::goAndRotatePrevious() {}
void NavigationControl::goAndRotateNext() {}
bool NavigationControl::isMoving() const { return false; }
void NavigationControl::setCentralContent(RendererContainer *renderer, const QString &text) { m_centralContent = renderer; m_centralText = text; }
void NavigationControl::clearCentralContent() { m_centralContent = nullptr; m_centralText.clear(); }
void NavigationControl::setCurrentPageId(int pageId) { m_currentPageId = pageId; }
void NavigationControl::setShowBackButton(bool show) { m_showBackButton = show; }
void NavigationControl::setCommandControl1(CommandControl *control, int segment) { m_commandControl1 = control; m_commandSegment = segment; }
void NavigationControl::setCommandControl2(CommandControl *control) { m_commandControl2 = control; }
void NavigationControl::closeCommandControl1() { m_commandControl1 = nullptr; }
void NavigationControl::closeCommandControl2() { m_commandControl2 = nullptr; }
void NavigationControl::clearCommandControls() { closeCommandControl2(); closeCommandControl1(); }
bool NavigationControl::holdsPageState() const { return m_currentPageId != 0 || hasCommandControl(); }
void NavigationControl::notifyNavigationIconClicked(const Models::NavigationIcon &icon, int segment, bool generated) { Q_EMIT navigationIconClicked(icon, segment, generated); }
void NavigationControl::notifyBackButtonClicked() { Q_EMIT backButtonClicked(); }
void NavigationControl::notifyHomeButtonClicked() { Q_EMIT homeButtonClicked(); }
void NavigationControl::hideLabels() {}
void NavigationControl::showLabels() {}

void NavigationControl::setIsInFullScreenMode(bool on)
{
    m_isInFullScreenMode = on;
    m_closeButton->setVisible(!on);
    m_resizeButton->setVisible(!on);
}

void NavigationControl::setHandlesKeyboardInput(bool handles) { m_handlesKeyboardInput = handles; }
QString NavigationControl::accessibleText() const { return QString(); }

void NavigationControl::updateCache()
{
    SvgControlObject::updateCache();
    updateHotSpot();
}

void NavigationControl::setCustomScale(double scale) { SvgControlObject::setCustomScale(scale); }
void NavigationControl::retranslateTexts() { SvgControlObject::retranslateTexts(); }
void NavigationControl::paint(QPainter *painter) { SvgControlObject::paint(painter); }
void NavigationControl::handleMousePress(QGraphicsSceneMouseEvent *event, EventConsumer &consumer) { SvgControlObject::handleMousePress(event, consumer); }
void NavigationControl::handleMouseRelease(QGraphicsSceneMouseEvent *event, void *consumer) { SvgControlObject::handleMouseRelease(event, consumer); }
void NavigationControl::handleMouseClick(QGraphicsSceneMouseEvent *event) { SvgControlObject::handleMouseClick(event); }
void NavigationControl::handleMousePressAndMove(QPointF pressScenePos, QGraphicsSceneMouseEvent *event, void *consumer) { SvgControlObject::handleMousePressAndMove(pressScenePos, event, consumer); }
void NavigationControl::handleEndPressAndMove(QGraphicsSceneMouseEvent *event) { SvgControlObject::handleEndPressAndMove(event); }
void NavigationControl::handleSwipe(double angle, double speed, const QPoint &pressScenePos, QGraphicsSceneMouseEvent *event) { SvgControlObject::handleSwipe(angle, speed, pressScenePos, event); }
void NavigationControl::handleKeyPress(QKeyEvent *event) { SvgControlObject::handleKeyPress(event); }
void NavigationControl::handleMouseWheel(QGraphicsSceneWheelEvent *event) { SvgControlObject::handleMouseWheel(event); }

void NavigationControl::updateHotSpot()
{
    m_center = boundsOnElement(BACKGROUND_ID).center();
    m_commandControl2Center = m_center;
    m_hotSpot = m_center + position();
}

void NavigationControl::rebuildSegments() {}
void NavigationControl::updateLabels() {}
void NavigationControl::updateCenterButtons() {}
void NavigationControl::startRotation(int, int, int) {}
void NavigationControl::placeCommandControl(CommandControl *) {}
void NavigationControl::detachCommandControl(CommandControl *) {}
void NavigationControl::setSelectedIndex(int index) { m_selectedIndex = index; }
void NavigationControl::updateAccessibility() {}
void NavigationControl::finishDrag(const QPointF &) {}
int NavigationControl::iconIndexAt(const QPointF &) const { return -1; }
QRectF NavigationControl::iconRectFor(int, qreal) const { return QRectF(); }

} // namespace Gadgets
} // namespace Kelvora
