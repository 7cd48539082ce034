/*
 * Draws a wheel of icons spread over pages, with a centre button and room for two rows of command
 * buttons, and turns mouse, key and swipe input into signals. The list of shown icons, the index
 * of the first one on the page and the selected index are the shared state; segment numbers are
 * worked out from them. Segments come from the theme's places and must be rebuilt before labels,
 * button visibility and icon painting are brought up to date. A change of page, selection or icons
 * updates that state first, then refreshes the labels, the icon layer and the accessible text.
 * During a page turn the state already names the new page, while the old page is remembered for
 * drawing and for clicks.
 */
#include "gadgets/NavigationControl.h"

#include "gadgets/CommandControl.h"
#include "gadgets/NavigationLabels.h"
#include "gadgets/RendererContainer.h"
#include "gadgets/SvgButton.h"
#include "gadgets/ThemeProvider.h"
#include "gadgets/Utilities/AccessibleItem_p.h"
#include "gadgets/Utilities/IconItem_p.h"
#include "gadgets/Utilities/PaintLayer_p.h"
#include "gadgets/Utilities/SvgRenderCache_p.h"

#include <QCursor>
#include <QEasingCurve>
#include <QKeyEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <QSvgRenderer>
#include <QToolTip>
#include <QVariantAnimation>
#include <QtMath>

#include <algorithm>
#include <cmath>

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
// The number put in for %1 counts from 1, while segment indexes count from 0. The mouse handlers
// test for the part before %1 as a literal, so a change here must be made there too.
const QString NavigationControl::ICON_PLACEHOLDER = QStringLiteral("navigationIcon%1");
const QString NavigationControl::SELECTION_ID = QStringLiteral("navigationSelection");
const QString NavigationControl::DISABLED_ICON_ID = QStringLiteral("iconDisabled");
const QString NavigationControl::OFF_ICON_ID = QStringLiteral("iconOff");
const QString NavigationControl::NO_STATUS_ICON_ID = QStringLiteral("iconNoStatus");
const QString NavigationControl::PAGE_MARK_ID = QStringLiteral("navigationPageMark");
const QString NavigationControl::PAGE_MARK_CURRENT_ID = QStringLiteral("navigationPageMarkCurrent");
const QString NavigationControl::EXPAND_MARK_ID = QStringLiteral("iconExpand");

namespace {
// Segments when the theme has no label places.
const int DEFAULT_SEGMENTS = 8;
// Upper bound of the search for label places in the theme, and so of the icons on one page.
const int MAX_SEGMENTS = 16;
// A page turn, and the fade of the labels.
const int ROTATION_MS = 260;
const int LABELS_FADE_MS = 250;
// The labels fade in this many steps: each step redraws the wheel under them (and, on the
// software renderer, the whole wheel's area), so a frame for each tick of the animation
// would redraw it some fifteen times for a change the eye takes as one fade.
const int LABELS_FADE_STEPS = 4;

// Easing curve that rounds progress down to a quarter: 0.3 gives floor(1.2) / 4 = 0.25, so a fade
// from 1 to 0 stands at 0.75 there. The tiny addend keeps a product that rounding left just below
// a whole step from falling back to the step before.
qreal labelsFadeStep(qreal progress)
{
    return progress >= 1.0 ? 1.0 : std::floor(progress * LABELS_FADE_STEPS + 1e-9) / LABELS_FADE_STEPS;
}
// Turn of the icons leaving and entering during a page turn, in degrees.
const qreal ROTATION_SWEEP = 60.0;
// Opacity of icons per state, and of the other icons while a command control is open.
const qreal OPACITY_NO_STATUS = 0.4;
// These factors multiply the opacity an icon already has: an icon that is off, halfway through
// fading in, is drawn at 0.5 * 0.6 = 0.3.
const qreal OPACITY_OFF = 0.6;
const qreal OPACITY_DISABLED = 0.25;
const qreal OPACITY_BEHIND_COMMANDS = 0.45;
// Gap between the first and the second command control.
const qreal COMMAND_RING_GAP = 4.0;

// Positive degrees turn clockwise on screen because y grows downwards: the offset (0, -10),
// straight above the centre, turned by 90 becomes (10, 0), to its right.
QPointF rotated(const QPointF &point, const QPointF &center, qreal degrees)
{
    const qreal a = qDegreesToRadians(degrees);
    const QPointF d = point - center;
    return center + QPointF(d.x() * std::cos(a) - d.y() * std::sin(a),
                            d.x() * std::sin(a) + d.y() * std::cos(a));
}

// The arguments of atan2 are swapped and y is negated to put zero at the top. A point to the right
// gives 90; one to the left gives -90, which is lifted to 270.
qreal angleOf(const QPointF &point, const QPointF &center)
{
    // Clockwise from the top, 0 to 360.
    qreal a = qRadiansToDegrees(std::atan2(point.x() - center.x(), center.y() - point.y()));
    return a < 0 ? a + 360.0 : a;
}
} // namespace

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
    // Stays hidden until setShowBackButton asks for it.
    m_backButton->setVisible(false);
    m_refreshButton = addButton(REFRESH_BUTTON_ID);
    m_infoButton = addButton(INFO_BUTTON_ID);
    m_closeButton = addButton(CLOSE_ID);
    m_resizeButton = addButton(RESIZE_ID);
    m_resizeButton->setToolTip(resizeToolTip());
    // A click on the resize handle, which resizes only when dragged, tells how to use it.
    connect(this, &SvgControl::elementClick, this, [this](SvgElement *const element) {
        if (element == m_resizeButton)
            QToolTip::showText(QCursor::pos(), m_resizeButton->toolTip());
    });
    // The z values stack the parts: icon layer 0.5, labels 1, command controls 2 and the dragged
    // icon 5, so an open command row covers the labels and a dragged icon passes over everything
    // else placed here.
    addChildControl(m_labels);
    m_labels->setZ(1);
    m_iconLayer = new Utilities::PaintLayer(this, [this](QPainter *painter) { paintIcons(painter); });
    m_iconLayer->setZ(0.5);

    // The animated value is the progress of the turn from 0 to 1; paintIcons turns it into degrees
    // and opacity.
    m_rotation->setDuration(ROTATION_MS);
    m_rotation->setStartValue(0.0);
    m_rotation->setEndValue(1.0);
    m_rotation->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_rotation, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_rotationAngle = value.toReal();
        updateIcons();
    });
    // Runs when the turn reaches its end, not when stop() cuts it short, so code that stops the
    // animation has to reset the direction itself. isMoving() is asked rather than false sent,
    // because a drag may still be going on.
    connect(m_rotation, &QVariantAnimation::finished, this, [this] {
        m_rotationDirection = 0;
        m_rotationAngle = 0.0;
        updateIcons();
        Q_EMIT movingChanged(isMoving());
    });
    m_labelsFade->setDuration(LABELS_FADE_MS);
    {
        QEasingCurve steps;
        steps.setCustomType(labelsFadeStep);
        // The curve is set once and serves every fade; hideLabels sets just the start and end
        // values.
        m_labelsFade->setEasingCurve(steps);
    }
    // Labels at opacity 0 are also made invisible, which lets hideLabels return at once when it is
    // called again.
    connect(m_labelsFade, &QPropertyAnimation::finished, this, [this] {
        if (m_labels->opacity() <= 0.0)
            m_labels->setVisible(false);
    });

    // The segments come first: the hot spot falls back on the centre found there, and the
    // accessible text needs the page count.
    rebuildSegments();
    updateHotSpot();
    updateCenterButtons();
    updateAccessibility();
}

NavigationControl::~NavigationControl()
{
    // The command controls belong to the pages: leave them without a parent item.
    detachCommandControl(m_commandControl2);
    // Detaching also cuts the destroyed connection, so a command control deleted later does not
    // call back into this object.
    detachCommandControl(m_commandControl1);
}

// Segments and icons

void NavigationControl::rebuildSegments()
{
    // Icon buttons of the old layout go first.
    for (SvgElement *e : elements())
        if (e->id().startsWith(ICON_PLACEHOLDER.left(ICON_PLACEHOLDER.size() - 2)))
            removeElement(e);

    // The theme's disc gives the centre and the radius; without one, the item's own size stands in
    // for it.
    const QRectF disc = boundsOnElement(BACKGROUND_ID);
    m_center = disc.isEmpty() ? QPointF(width() / 2, height() / 2) : disc.center();
    // Label places are counted from number 1 up to the first gap: with places 1 to 6 and 8 in the
    // theme the wheel has 6 segments.
    int count = 0;
    while (count < MAX_SEGMENTS
           && hasElement(NavigationLabels::SLIDER_PLACEHOLDER.arg(count + 1)))
        ++count;
    if (count == 0)
        count = DEFAULT_SEGMENTS;

    // Needed just for the fallback ring below, where it sets both the distance of the icons from
    // the centre and their size.
    const qreal discRadius = disc.isEmpty() ? std::min(width(), height()) / 2 : disc.width() / 2;
    m_segments.clear();
    for (int i = 0; i < count; ++i) {
        // The index is the position in the list as well, so code may use it both as a segment
        // number and to read m_segments.
        Segment s;
        s.index = i;
        const QString id = ICON_PLACEHOLDER.arg(i + 1);
        QRectF place = boundsOnElement(id);
        if (place.isEmpty()) {
            // No place in the theme: a ring at 60 % of the disc, clockwise from the top.
            const qreal edge = discRadius * 0.28;
            // Starts straight above the centre and turns by equal shares: with 8 segments, index 2
            // lies at 360 * 2 / 8 = 90 degrees, to the right of the centre.
            const QPointF c = rotated(m_center - QPointF(0, discRadius * 0.6), m_center,
                                      360.0 * i / count);
            place = QRectF(c - QPointF(edge / 2, edge / 2), QSizeF(edge, edge));
        }
        s.iconRect = place;
        // The angle is taken from the final place, so themes with uneven spacing still get the
        // right nearest segment in segmentAt.
        s.angle = angleOf(place.center(), m_center);
        m_segments.append(s);
        // The button carries the clicks and presses of the segment, while the icon itself is
        // painted on the icon layer. It starts hidden, so updateLabels has to run after a rebuild
        // to show the buttons that have an icon.
        SvgButton *button = addButton(id);
        button->setBounds(place);
        button->setVisible(false);
    }
    // The first segment's size stands for the whole wheel; the dragged icon and a central icon
    // without a place of its own use it.
    m_iconSize = m_segments.isEmpty() ? QSizeF() : m_segments.first().iconRect.size();
    m_iconRadius = m_segments.isEmpty()
            ? 0.0
            : QLineF(m_center, m_segments.first().iconRect.center()).length();
}

// Rounds up, so a partly filled last page counts: 17 icons on 8 segments give (17 + 7) / 8 = 3
// pages. An empty wheel still has one page, which keeps the range in setCurrentPage valid.
int NavigationControl::pageCount() const
{
    const int n = m_shownIcons.size();
    const int size = std::max(1, int(m_segments.size()));
    return std::max(1, (n + size - 1) / size);
}

// Whole-number division, which relies on m_firstIndex being a multiple of the segment count.
int NavigationControl::currentPage() const
{
    return m_segments.isEmpty() ? 0 : m_firstIndex / m_segments.size();
}

// Clamps the page, moves m_firstIndex and starts the turn. The selected index is left as it is; a
// caller that wants the selection to follow sets it afterwards.
void NavigationControl::setCurrentPage(int page)
{
    page = std::clamp(page, 0, pageCount() - 1);
    // Read before m_firstIndex changes, because the turn has to draw the icons of the page being
    // left.
    const int from = currentPage();
    if (page == from)
        return;
    const int pages = pageCount();
    // The shorter way round.
    int direction = page > from ? 1 : -1;
    // With 4 pages, going from 0 to 3 is a distance of 3, more than 4 / 2, so the wheel turns
    // backwards as if stepping from the first page to the last. With 2 pages both ways are equally
    // long and the order of the pages decides.
    if (pages > 2 && std::abs(page - from) > pages / 2)
        direction = -direction;
    m_firstIndex = page * m_segments.size();
    startRotation(from, page, direction);
    // An open editor belongs to an icon of the page being left, so it is closed before
    // updateLabels gives its segment another icon.
    if (m_labels->isEditing())
        m_labels->endEditing(false);
    updateLabels();
    updateAccessibility();
    Q_EMIT currentPageChanged(page);
}

void NavigationControl::goToPreviousPage()
{
    const int pages = pageCount();
    if (pages < 2)
        return;
    // Remembered before the page changes, since the segment is worked out from m_firstIndex. A
    // selection on another page gives -1 and is left alone.
    const int segment = selectedSegmentIndex();
    // Adding the page count before taking the remainder makes page 0 wrap to the last page instead
    // of giving -1.
    setCurrentPage((currentPage() + pages - 1) % pages);
    if (segment >= 0)
        setSelectedIndex(std::min(m_firstIndex + segment, int(m_shownIcons.size()) - 1));
}

void NavigationControl::goToNextPage()
{
    const int pages = pageCount();
    if (pages < 2)
        return;
    const int segment = selectedSegmentIndex();
    setCurrentPage((currentPage() + 1) % pages);
    // Keeps the selection at the same place on the wheel. If the new page is shorter, its last
    // icon is taken: with 10 icons on 8 segments, segment 5 asks for index 8 + 5 = 13 and gets 9.
    if (segment >= 0)
        setSelectedIndex(std::min(m_firstIndex + segment, int(m_shownIcons.size()) - 1));
}

// Records what paintIcons needs to draw both pages. A turn already running is cut off and a new
// one begins from zero, which makes quick page changes restart the movement.
void NavigationControl::startRotation(int fromPage, int, int direction)
{
    m_rotationFromPage = fromPage;
    m_rotationDirection = direction;
    m_rotationAngle = 0.0;
    m_rotation->stop();
    m_rotation->start();
    Q_EMIT movingChanged(true);
}

// Returns -1 for a segment outside the wheel and for an empty one on the last page, so callers can
// use a result of 0 or more directly as a list index.
int NavigationControl::getIconIndexBySegment(int segment) const
{
    if (segment < 0 || segment >= m_segments.size())
        return -1;
    const int index = m_firstIndex + segment;
    return index < m_shownIcons.size() ? index : -1;
}

// The reverse of getIconIndexBySegment; an icon on another page gives -1. With m_firstIndex at 8,
// icon 11 is in segment 3.
int NavigationControl::getSegmentIndexByIcon(int iconIndex) const
{
    if (iconIndex < m_firstIndex || iconIndex >= m_shownIcons.size()
        || iconIndex >= m_firstIndex + m_segments.size())
        return -1;
    return iconIndex - m_firstIndex;
}

QPointF NavigationControl::getSegmentCenter(int segment) const
{
    if (segment < 0 || segment >= m_segments.size())
        return m_center;
    return m_segments.at(segment).iconRect.center();
}

// Finds a segment even between the icons, which makes dropping a dragged icon forgiving. An icon's
// own rectangle wins; elsewhere the centre button and the area outside the disc give -1.
int NavigationControl::segmentAt(const QPointF &point) const
{
    for (const Segment &s : m_segments)
        if (s.iconRect.contains(point))
            return s.index;
    const QRectF disc = boundsOnElement(BACKGROUND_ID);
    const qreal distance = QLineF(m_center, point).length();
    const qreal hub = boundsOnElement(CENTER_BUTTON_ID).width() / 2;
    if (m_segments.isEmpty() || distance <= hub || (!disc.isEmpty() && distance > disc.width() / 2))
        return -1;
    // The segment whose middle direction is nearest.
    const qreal a = angleOf(point, m_center);
    int best = -1;
    qreal bestDistance = 360.0;
    for (const Segment &s : m_segments) {
        // Directions wrap at the top: 350 degrees against a segment at 0 differ by 350, and the
        // second step makes that 10.
        qreal d = std::fabs(a - s.angle);
        d = std::min(d, 360.0 - d);
        if (d < bestDistance) {
            bestDistance = d;
            best = s.index;
        }
    }
    return best;
}

// Stricter than segmentAt: the point has to lie in an icon's rectangle, and an empty segment gives
// -1.
int NavigationControl::iconIndexAt(const QPointF &point) const
{
    for (const Segment &s : m_segments)
        if (s.iconRect.contains(point))
            return getIconIndexBySegment(s.index);
    return -1;
}

QString NavigationControl::toolTipAt(const QPointF &point) const
{
    // No icon tip during a turn or a drag, when the icons are not drawn at their resting places.
    if (!isMoving()) {
        const int index = iconIndexAt(point);
        if (index >= 0)
            return m_shownIcons.at(index).labelText();
    }
    return SvgControlObject::toolTipAt(point);
}

// Takes a position in the scene; where there is no icon the result is a default-made one.
Models::NavigationIcon NavigationControl::iconAtPosition(const QPoint &position) const
{
    const int index = iconIndexAt(mapFromScene(QPointF(position)));
    return index >= 0 ? m_shownIcons.at(index) : Models::NavigationIcon();
}

void NavigationControl::setIcons(const QList<Models::NavigationIcon> &icons, bool preservePosition)
{
    // Either the argument or the lasting m_preserveSelection keeps the selection, but the argument
    // alone keeps the page as well.
    const bool keepSelection = preservePosition || m_preserveSelection;
    // The selection is carried over by id, since the same icon may stand at another index in the
    // new list. It has to be read before the list is replaced.
    const int selectedId = hasSelectedIcon() ? m_shownIcons.at(m_selectedIndex).m_id : 0;
    const bool hadSelection = hasSelectedIcon();
    if (m_labels->isEditing())
        m_labels->endEditing(false);
    // The page being left would otherwise be painted from the new list. stop() before the end
    // sends no finished(), so the direction is reset by hand.
    m_rotation->stop();
    m_rotationDirection = 0;
    m_shownIcons = icons;
    // When the position is kept, it is limited to the last page of the new list: from index 16
    // with 8 segments, a new list of 10 icons has 2 pages and the start becomes min(16, 8) = 8.
    if (!preservePosition)
        m_firstIndex = 0;
    else
        m_firstIndex = std::min(m_firstIndex, (pageCount() - 1) * int(m_segments.size()));
    int selected = -1;
    if (keepSelection && hadSelection)
        for (int i = 0; i < m_shownIcons.size(); ++i)
            if (m_shownIcons.at(i).m_id == selectedId) {
                selected = i;
                break;
            }
    // The page follows a selected icon that moved off it: index 11 with 8 segments gives 11 / 8 *
    // 8 = 8. It changes without a turn, as the whole content is new.
    if (selected >= 0 && getSegmentIndexByIcon(selected) < 0 && !m_segments.isEmpty())
        m_firstIndex = (selected / m_segments.size()) * m_segments.size();
    // Cleared first so that setSelectedIndex does not return early when the icon kept its index;
    // its content may have changed all the same.
    m_selectedIndex = -1;
    setSelectedIndex(selected);
    updateLabels();
    updateIcons();
    updateAccessibility();
}

// Replaces icons by id, in place, so page and selection stay. The loop goes on after a match,
// which also updates a second entry with the same id; an equal icon is skipped to save redrawing.
void NavigationControl::updateIcon(const Models::NavigationIcon &icon)
{
    for (int i = 0; i < m_shownIcons.size(); ++i) {
        if (m_shownIcons.at(i).m_id != icon.m_id || m_shownIcons.at(i) == icon)
            continue;
        m_shownIcons[i] = icon;
        const int segment = getSegmentIndexByIcon(i);
        // An icon on another page is just stored; updateLabels picks it up when its page is shown.
        if (segment >= 0) {
            m_labels->setLabel(segment, icon);
            updateIcons();
        }
        if (i == m_selectedIndex)
            updateAccessibility();
    }
}

// Brings the labels and the segment buttons in line with the current page. Call it after any
// change of m_firstIndex, of the icon list or of the segments.
void NavigationControl::updateLabels()
{
    for (int s = 0; s < m_labels->count(); ++s) {
        const int index = getIconIndexBySegment(s);
        if (index >= 0)
            m_labels->setLabel(s, m_shownIcons.at(index));
        else
            m_labels->clearLabel(s);
    }
    // The cast relies on rebuildSegments having made the elements with these ids through
    // addButton.
    for (int s = 0; s < m_segments.size(); ++s)
        if (auto *button = static_cast<SvgButton *>(element(ICON_PLACEHOLDER.arg(s + 1))))
            button->setVisible(getIconIndexBySegment(s) >= 0);
    m_labels->setSelectedSegment(selectedSegmentIndex());
}

// Selection

void NavigationControl::setSelectedIndex(int index)
{
    // An index outside the list means no selection.
    if (index < -1 || index >= m_shownIcons.size())
        index = -1;
    // Calls with the same index send no signal and redraw nothing; setIcons and finishDrag clear
    // the index beforehand to get past this.
    if (index == m_selectedIndex)
        return;
    m_selectedIndex = index;
    // The editor is kept if the new selection lies in the segment being edited.
    if (m_labels->isEditing() && m_labels->editingSegment() != selectedSegmentIndex())
        m_labels->endEditing(false);
    m_labels->setSelectedSegment(selectedSegmentIndex());
    updateIcons();
    updateAccessibility();
    Q_EMIT selectedIconChanged(index);
}

// Looks the icon up by id, turns to its page if needed and selects it. An unknown id clears the
// selection and sends no click.
void NavigationControl::setSelectedIcon(const Models::NavigationIcon &icon, bool generateClick)
{
    int index = -1;
    for (int i = 0; i < m_shownIcons.size(); ++i)
        if (m_shownIcons.at(i).m_id == icon.m_id) {
            index = i;
            break;
        }
    if (index < 0) {
        clearSelectedIcon();
        return;
    }
    // The page is changed before the click signal, which carries the segment and would otherwise
    // report -1.
    if (getSegmentIndexByIcon(index) < 0 && !m_segments.isEmpty())
        setCurrentPage(index / m_segments.size());
    setSelectedIndex(index);
    // The last argument marks the click as made by the program; handleMouseClick sends false
    // there.
    if (generateClick)
        Q_EMIT navigationIconClicked(m_shownIcons.at(index), getSegmentIndexByIcon(index), true);
}

void NavigationControl::clearSelectedIcon()
{
    setSelectedIndex(-1);
}

// Gives -1 both without a selection and when the selected icon is on another page.
int NavigationControl::selectedSegmentIndex() const
{
    return m_selectedIndex >= 0 ? getSegmentIndexByIcon(m_selectedIndex) : -1;
}

Models::NavigationIcon NavigationControl::selectedIcon() const
{
    return hasSelectedIcon() ? m_shownIcons.at(m_selectedIndex) : Models::NavigationIcon();
}

void NavigationControl::setPreserveSelection(bool preserve)
{
    m_preserveSelection = preserve;
}

// Moves the selection one icon back, across pages and from the first icon round to the last.
void NavigationControl::goAndRotatePrevious()
{
    const int n = m_shownIcons.size();
    if (n == 0)
        return;
    // Without a selection it begins at the last icon shown: with 10 icons, 8 segments and a page
    // starting at 8, that is min(16, 10) - 1 = 9. Otherwise adding n first lets index 0 wrap to n
    // - 1.
    int index = m_selectedIndex < 0 ? std::min(m_firstIndex + int(m_segments.size()), n) - 1
                                    : (m_selectedIndex + n - 1) % n;
    if (getSegmentIndexByIcon(index) < 0 && !m_segments.isEmpty())
        setCurrentPage(index / m_segments.size());
    setSelectedIndex(index);
}

void NavigationControl::goAndRotateNext()
{
    const int n = m_shownIcons.size();
    if (n == 0)
        return;
    // Without a selection it begins at the first icon of the page; from the last icon the
    // remainder leads back to 0.
    int index = m_selectedIndex < 0 ? m_firstIndex : (m_selectedIndex + 1) % n;
    if (getSegmentIndexByIcon(index) < 0 && !m_segments.isEmpty())
        setCurrentPage(index / m_segments.size());
    setSelectedIndex(index);
}

// A running turn and a drag both count, so the end of one does not report rest while the other
// goes on.
bool NavigationControl::isMoving() const
{
    return m_rotation->state() == QAbstractAnimation::Running || m_dragging;
}

// Centre

void NavigationControl::setCentralContent(RendererContainer *renderer, const QString &text)
{
    if (m_centralContent == renderer && m_centralText == text)
        return;
    m_centralContent = renderer;
    m_centralText = text;
    updateCenterButtons();
    updateAccessibility();
}

void NavigationControl::clearCentralContent()
{
    setCentralContent(nullptr, QString());
}

void NavigationControl::setCurrentPageId(int pageId)
{
    m_currentPageId = pageId;
}

void NavigationControl::setShowBackButton(bool show)
{
    if (m_showBackButton == show)
        return;
    m_showBackButton = show;
    updateCenterButtons();
}

void NavigationControl::updateCenterButtons()
{
    // The glyph makes way for the page's own icon, which paintIcons draws on the icon layer; the
    // two follow the same test of validity.
    m_backButton->setVisible(m_showBackButton);
    m_homeGlyph->setVisible(!m_centralContent || !m_centralContent->isValid());
    update();
    updateIcons();
}

// Command controls

void NavigationControl::placeCommandControl(CommandControl *control)
{
    // The parent is set before updateLabelObstacles runs below, because that skips a control that
    // does not belong to this item.
    control->setParentItem(this);
    control->setZ(2);
    control->setRenderScale(renderScale());
    control->setCustomScale(customScale());
    control->setWindowActive(isWindowActive());
    control->setElementsSuffix(elementsSuffix());
    control->setVisible(true);
    addChildControl(control);
    // setCommandControl1 can place the same control again without detaching it, so old connections
    // are cut first; otherwise each signal would be handled twice.
    disconnect(control, &CommandControl::buttonsChanged, this, nullptr);
    connect(control, &CommandControl::buttonsChanged, this, &NavigationControl::updateLabelObstacles);
    disconnect(control, &QObject::destroyed, this, nullptr);
    // When this runs, the control's own part is already destroyed, so the pointer is compared and
    // not used. Both members are cleared before updateLabelObstacles, which would otherwise read
    // the dead object.
    connect(control, &QObject::destroyed, this, [this](QObject *gone) {
        if (gone == m_commandControl2)
            m_commandControl2 = nullptr;
        if (gone == m_commandControl1) {
            m_commandControl1 = nullptr;
            m_commandSegment = -1;
            updateIcons();
        }
        updateLabelObstacles();
    });
    updateLabelObstacles();
    updateIcons();
}

void NavigationControl::updateLabelObstacles()
{
    // The labels keep clear of the open command buttons.
    QList<QRectF> places;
    // Collects the buttons of both rows, moved from the control's coordinates into the wheel's. A
    // detached control, whose member may still point to it for a moment, is recognised by its
    // parent and left out.
    for (const CommandControl *control : { m_commandControl1, m_commandControl2 }) {
        if (!control || control->parentItem() != this)
            continue;
        for (int i = 0; i < control->buttonCount(); ++i)
            if (const SvgButton *button = control->buttonAt(i))
                places.append(button->bounds().translated(control->position()));
    }
    m_labels->setPlateObstacles(places);
}

// Undoes placeCommandControl and accepts null. It leaves the member pointers alone, so the caller
// resets or replaces them, and it does not delete the control.
void NavigationControl::detachCommandControl(CommandControl *control)
{
    if (!control)
        return;
    removeChildControl(control);
    disconnect(control, &QObject::destroyed, this, nullptr);
    disconnect(control, &CommandControl::buttonsChanged, this, nullptr);
    control->setVisible(false);
    // Has to come before updateLabelObstacles: the member still points to this control, and the
    // missing parent is what keeps its buttons out of the list.
    control->setParentItem(nullptr);
    updateLabelObstacles();
    updateIcons();
}

// Opens, replaces or, with null, removes the first row. Unlike closeCommandControl1 it sends no
// commandControl1Closed signal.
void NavigationControl::setCommandControl1(CommandControl *control, int segment)
{
    if (control != m_commandControl1) {
        // A control cannot be both rows: one that is now the second is taken out of that role
        // before it becomes the first.
        if (m_commandControl2 && m_commandControl2 == control)
            closeCommandControl2();
        detachCommandControl(m_commandControl1);
    }
    m_commandControl1 = control;
    m_commandSegment = control ? segment : -1;
    if (control) {
        // The buttons keep clear of the device's slider bar, which shows while they are open.
        QList<QRectF> keepClear;
        const QRectF bar = m_labels->sliderBarRect(segment);
        if (!bar.isEmpty())
            keepClear.append(bar);
        // The obstacles are handed over before the control is placed and shown.
        control->setObstacles(keepClear);
        placeCommandControl(control);
    }
    updateIcons();
}

void NavigationControl::setCommandControl2(CommandControl *control)
{
    // The control that already forms the first row is not accepted as the second.
    if (control == m_commandControl1)
        return;
    if (control != m_commandControl2)
        detachCommandControl(m_commandControl2);
    m_commandControl2 = control;
    if (!control)
        return;
    // The second row lies outside the first one, clear of its buttons, of the selected
    // icon and of its label.
    qreal pitch = 0.0;
    QList<QRectF> firstRow;
    if (m_commandControl1 && m_commandControl1->buttonCount() > 0) {
        // One button width plus the gap moves the second row outwards: with buttons 40 wide the
        // offset is 44. Without a first row the pitch is 0 and just the gap remains.
        pitch = m_commandControl1->buttonAt(0)->bounds().width();
        for (int i = 0; i < m_commandControl1->buttonCount(); ++i)
            firstRow.append(m_commandControl1->buttonAt(i)->bounds().translated(m_commandControl1->position()));
    }
    if (m_commandSegment >= 0 && m_commandSegment < m_segments.size()) {
        firstRow.append(m_segments.at(m_commandSegment).iconRect);
        // The selected label shows the value being set: it stays readable too.
        if (m_labels->hasLabel(m_commandSegment))
            firstRow.append(m_labels->labelArea(m_commandSegment));
        const QRectF bar = m_labels->sliderBarRect(m_commandSegment);
        if (!bar.isEmpty())
            firstRow.append(bar);
    }
    control->setObstacles(firstRow);
    control->setRadialOffset(pitch + COMMAND_RING_GAP);
    placeCommandControl(control);
}

void NavigationControl::closeCommandControl1()
{
    // The second row lies outside the first and goes before it, so commandControl2Closed is sent
    // while the first row is still set.
    closeCommandControl2();
    if (!m_commandControl1)
        return;
    detachCommandControl(m_commandControl1);
    // Both members are reset before the signal, so a slot already finds the first row gone.
    m_commandControl1 = nullptr;
    m_commandSegment = -1;
    Q_EMIT commandControl1Closed();
}

void NavigationControl::closeCommandControl2()
{
    if (!m_commandControl2)
        return;
    detachCommandControl(m_commandControl2);
    m_commandControl2 = nullptr;
    // The first row stays open with its selected button reset, since the second row that went with
    // it is gone.
    if (m_commandControl1)
        m_commandControl1->setSelectedButton(QString());
    Q_EMIT commandControl2Closed();
}

void NavigationControl::clearCommandControls()
{
    closeCommandControl2();
    closeCommandControl1();
}

// A page id of 0 counts as no page.
bool NavigationControl::holdsPageState() const
{
    return m_currentPageId != 0 || hasCommandControl();
}

void NavigationControl::notifyNavigationIconClicked(const Models::NavigationIcon &icon, int segment,
                                                    bool generated)
{
    Q_EMIT navigationIconClicked(icon, segment, generated);
}

void NavigationControl::notifyBackButtonClicked()
{
    Q_EMIT backButtonClicked();
}

void NavigationControl::notifyHomeButtonClicked()
{
    Q_EMIT homeButtonClicked();
}

// Labels

void NavigationControl::hideLabels()
{
    // Labels stay while one of them is being edited.
    if (!m_labels->isVisible() || m_labels->isEditing())
        return;
    // A fade-out already under way is left to finish; restarting it on each call would keep
    // putting off its end.
    if (m_labelsFade->state() == QAbstractAnimation::Running && m_labelsFade->endValue().toReal() == 0.0)
        return;
    m_labelsFade->stop();
    // Starts from the present opacity, so the labels do not jump before they fade.
    m_labelsFade->setStartValue(m_labels->opacity());
    m_labelsFade->setEndValue(0.0);
    m_labelsFade->start();
}

void NavigationControl::showLabels()
{
    // Stopping comes first, or the running fade would overwrite the opacity set below. The labels
    // appear at once, without a fade.
    m_labelsFade->stop();
    m_labels->setVisible(true);
    m_labels->setOpacity(1.0);
}

void NavigationControl::setIsInFullScreenMode(bool on)
{
    // Besides hiding the two buttons, the flag stops icons from being dragged and makes Escape go
    // on to the gadget.
    m_isInFullScreenMode = on;
    m_closeButton->setVisible(!on);
    m_resizeButton->setVisible(!on);
    update();
}

void NavigationControl::setHandlesKeyboardInput(bool handles)
{
    m_handlesKeyboardInput = handles;
}

// Accessibility

QString NavigationControl::accessibleText() const
{
    if (!hasSelectedIcon())
        return m_shownIcons.isEmpty() ? tr("Navigation wheel")
                                      : tr("Navigation wheel, %n items", nullptr,
                                           int(m_shownIcons.size()));
    const Models::NavigationIcon icon = m_shownIcons.at(m_selectedIndex);
    QString state;
    switch (icon.state()) {
    case Models::NavigationIcon::StateNoStatus:
        state = tr("no status");
        break;
    case Models::NavigationIcon::StateOff:
        state = tr("off");
        break;
    case Models::NavigationIcon::StateDisabled:
        state = tr("disabled");
        break;
    default:
        break;
    }
    QString text = tr("%1, %2 of %3").arg(icon.labelText()).arg(m_selectedIndex + 1).arg(m_shownIcons.size());
    if (!state.isEmpty())
        text += QStringLiteral(", ") + state;
    return text;
}

void NavigationControl::updateAccessibility()
{
    QString description;
    if (m_centralContent && !m_centralText.isEmpty())
        description = m_centralText;
    // With several pages the page number replaces the central text as the description.
    if (pageCount() > 1)
        description = tr("page %1 of %2").arg(currentPage() + 1).arg(pageCount());
    Utilities::AccessibleItem::set(this, QAccessible::List, accessibleText(), description);
}

QString NavigationControl::resizeToolTip()
{
    return tr("Drag to resize the gadget");
}

void NavigationControl::retranslateTexts()
{
    SvgControlObject::retranslateTexts();
    // The tip was stored as translated text in the constructor, so a change of language has to set
    // it again.
    m_resizeButton->setToolTip(resizeToolTip());
    updateAccessibility();
}

// Drawing

void NavigationControl::updateCache()
{
    // The order matters: the base refreshes the elements, the segments are rebuilt from them, and
    // updateLabels then shows the new segment buttons, which start hidden.
    SvgControlObject::updateCache();
    rebuildSegments();
    updateHotSpot();
    updateLabels();
    updateCenterButtons();
    updateIcons();
    if (m_commandControl1)
        m_commandControl1->updateCache();
    if (m_commandControl2)
        m_commandControl2->updateCache();
}

void NavigationControl::setCustomScale(double scale)
{
    SvgControlObject::setCustomScale(scale);
}

void NavigationControl::updateHotSpot()
{
    const QRectF disc = boundsOnElement(BACKGROUND_ID);
    // Without a disc the centre found by rebuildSegments is kept.
    m_center = disc.isEmpty() ? m_center : disc.center();
    m_commandControl2Center = m_center;
    // The hot spot is in the parent's coordinates, hence the added position.
    m_hotSpot = m_center + position();
}

// Carries the icon's place round the wheel without tilting it: the centre moves, the rectangle
// keeps its size and stays upright. The segment must exist, as the list is read without a check.
QRectF NavigationControl::iconRectFor(int segment, qreal rotation) const
{
    const QRectF place = m_segments.at(segment).iconRect;
    if (rotation == 0.0)
        return place;
    const QPointF c = rotated(place.center(), m_center, rotation);
    return QRectF(c - QPointF(place.width() / 2, place.height() / 2), place.size());
}

namespace {
void drawIcon(QPainter *painter, const Models::NavigationIcon &icon, const QRectF &rect,
              qreal opacity, bool selected, RendererContainer *selection,
              RendererContainer *noStatus, RendererContainer *expand)
{
    // The selection mark goes under the icon and sticks out by 16 % of its width on each side: for
    // an icon 50 wide that is 8, which makes the mark 66 wide.
    if (selected && selection && selection->isValid()) {
        const qreal grow = rect.width() * 0.16;
        Utilities::SvgRenderCache::draw(painter, selection->renderer(), selection->elementId(),
                                        rect.adjusted(-grow, -grow, grow, grow));
    }
    qreal o = opacity;
    switch (icon.state()) {
    case Models::NavigationIcon::StateNoStatus:
        o *= OPACITY_NO_STATUS;
        break;
    case Models::NavigationIcon::StateOff:
        o *= OPACITY_OFF;
        break;
    case Models::NavigationIcon::StateDisabled:
        o *= OPACITY_DISABLED;
        break;
    case Models::NavigationIcon::StateSelected:
        // An icon whose own state is selected gets the same mark, unless the wheel's selection has
        // drawn it already.
        if (!selected && selection && selection->isValid()) {
            const qreal grow = rect.width() * 0.16;
            Utilities::SvgRenderCache::draw(painter, selection->renderer(), selection->elementId(),
                                            rect.adjusted(-grow, -grow, grow, grow));
        }
        break;
    default:
        break;
    }
    painter->setOpacity(o);
    if (icon.drawsText())
        Utilities::drawIconText(painter, icon, rect);
    else
        icon.render(painter, rect);
    // Back to the opacity without the state's factor, so the marks drawn over a dimmed icon stay
    // clear but still fade with a page turn.
    painter->setOpacity(opacity);
    if (icon.state() == Models::NavigationIcon::StateNoStatus && noStatus && noStatus->isValid())
        Utilities::SvgRenderCache::draw(painter, noStatus->renderer(), noStatus->elementId(), rect);
    if (icon.willExpand() && expand && expand->isValid())
        Utilities::SvgRenderCache::draw(painter, expand->renderer(), expand->elementId(), rect);
}
} // namespace

void NavigationControl::updateIcons()
{
    // Repaints just the icon layer, so a frame of a page turn does not ask for the disc and the
    // buttons to be drawn again.
    if (m_iconLayer)
        m_iconLayer->update();
}

void NavigationControl::paint(QPainter *painter)
{
    // The disc, the centre and the buttons; what moves is on the icon layer.
    SvgControlObject::paint(painter);
}

void NavigationControl::paintIcons(QPainter *painter)
{
    const QSizeF drawing = defaultSize();
    // Places are in the coordinates of the theme's drawing: a drawing 200 wide in an item 300 wide
    // is painted at a scale of 1.5.
    if (drawing.width() > 0 && drawing.height() > 0
        && (drawing.width() != width() || drawing.height() != height()))
        painter->scale(width() / drawing.width(), height() / drawing.height());
    painter->setRenderHint(QPainter::Antialiasing);
    if (m_segments.isEmpty())
        return;
    RendererContainer *selection = ThemeProvider::getRendererFor(SELECTION_ID);
    RendererContainer *noStatus = ThemeProvider::getRendererFor(NO_STATUS_ICON_ID);
    RendererContainer *expand = ThemeProvider::getRendererFor(EXPAND_MARK_ID);

    const bool turning = m_rotationDirection != 0;
    // m_rotationAngle holds progress from 0 to 1, not degrees; without a turn the value 1 stands
    // for icons at rest.
    const qreal t = turning ? m_rotationAngle : 1.0;
    const int segments = m_segments.size();
    // Icons leaving during a page turn.
    if (turning) {
        const int first = m_rotationFromPage * segments;
        for (int s = 0; s < segments && first + s < m_shownIcons.size(); ++s) {
            // Leaving icons move away from rest and fade out as the entering ones arrive. For
            // direction 1 at t = 0.25 the old page stands at -15 degrees with opacity 0.75, the
            // new one at +45 with opacity 0.25.
            const QRectF rect = iconRectFor(s, -m_rotationDirection * ROTATION_SWEEP * t);
            drawIcon(painter, m_shownIcons.at(first + s), rect, 1.0 - t, false, selection,
                     noStatus, expand);
        }
    }
    for (int s = 0; s < segments; ++s) {
        const int index = getIconIndexBySegment(s);
        // Empty segments are skipped, and so is the dragged icon, which m_dragItem shows under the
        // pointer.
        if (index < 0 || (m_dragging && index == m_dragIndex))
            continue;
        const QRectF rect = iconRectFor(s, turning ? m_rotationDirection * ROTATION_SWEEP * (1.0 - t) : 0.0);
        qreal opacity = turning ? t : 1.0;
        // With the first command row open, the other icons step back so that the selected one
        // stands out.
        if (m_commandControl1 && index != m_selectedIndex)
            opacity *= OPACITY_BEHIND_COMMANDS;
        drawIcon(painter, m_shownIcons.at(index), rect, opacity, index == m_selectedIndex,
                 selection, noStatus, expand);
    }
    // drawIcon leaves the painter at the last icon's opacity, which would dim the centre and the
    // page marks.
    painter->setOpacity(1.0);

    // The page's icon in the centre.
    if (m_centralContent && m_centralContent->isValid()) {
        const QRectF place = boundsOnElement(CENTRAL_CONTENT_ID);
        const QRectF target = place.isEmpty()
                ? QRectF(m_center - QPointF(m_iconSize.width() / 2, m_iconSize.height() / 2), m_iconSize)
                : place;
        Utilities::SvgRenderCache::draw(painter, m_centralContent->renderer(),
                                        m_centralContent->elementId(), target);
    }

    // Page marks.
    const int pages = pageCount();
    if (pages > 1) {
        const QRectF mark = boundsOnElement(PAGE_MARK_ID);
        const QRectF current = boundsOnElement(PAGE_MARK_CURRENT_ID);
        QSvgRenderer *r = rendererContainer()->renderer();
        // The spacing is two and a half times the wider mark, so the row does not shift when the
        // current mark is larger than the others.
        const qreal step = std::max(mark.width(), current.width()) * 2.5;
        for (int p = 0; p < pages; ++p) {
            // Centres the row on the marks' place in the theme: with a step of 10, three pages lie
            // at -10, 0 and 10, and two pages at -5 and 5.
            const qreal dx = (p - (pages - 1) / 2.0) * step;
            const bool isCurrent = p == currentPage();
            const QRectF b = isCurrent ? current : mark;
            if (!b.isEmpty())
                Utilities::SvgRenderCache::draw(painter, r, isCurrent ? PAGE_MARK_CURRENT_ID : PAGE_MARK_ID,
                                                b.translated(dx, 0));
        }
    }

}

// Input

void NavigationControl::handleMousePress(QGraphicsSceneMouseEvent *event, EventConsumer &consumer)
{
    // Both values belong to one press: a drag started earlier must not lend its icon to this one,
    // nor make handleSwipe ignore its swipe.
    m_pressedIconIndex = -1;
    m_justDragged = false;
    SvgControlObject::handleMousePress(event, consumer);
    // The base handler runs first because the pressed element is read from the consumer. Elements
    // of child controls, such as the command buttons, are not the wheel's own and cannot start an
    // icon drag.
    if (SvgElement *e = consumer.element(); e && ownsElement(e)) {
        // The middle of the button is used, not the pointer, so a press near its edge still finds
        // the right segment.
        const int segment = m_segments.isEmpty() ? -1 : segmentAt(e->bounds().center());
        if (e->id().startsWith(QStringLiteral("navigationIcon")))
            m_pressedIconIndex = getIconIndexBySegment(segment);
    }
}

void NavigationControl::handleMouseRelease(QGraphicsSceneMouseEvent *event, void *consumer)
{
    // A drag ends here or in handleEndPressAndMove, whichever comes first; the other then finds
    // m_dragging false and passes the event to the base class.
    if (m_dragging) {
        finishDrag(mapFromScene(event->lastScenePos()));
        event->setAccepted(true);
        // The base class is not called on this path, so the button's pressed look has to be taken
        // back here.
        if (auto *e = static_cast<SvgElement *>(consumer); ownsElement(e))
            e->setPressed(false);
        return;
    }
    SvgControlObject::handleMouseRelease(event, consumer);
}

void NavigationControl::handleMouseClick(QGraphicsSceneMouseEvent *event)
{
    // Child controls lie above the wheel and get the click first; an invisible one is passed over,
    // and the first that accepts it ends the search.
    for (SvgControl *child : childControls()) {
        if (!child->isVisible())
            continue;
        child->handleMouseClick(event);
        if (event->isAccepted())
            return;
    }
    SvgElement *e = elementAt(mapFromScene(event->scenePos()));
    if (!e)
        return;
    event->setAccepted(true);
    // Sent for any element hit, before the more specific signal of that element.
    Q_EMIT elementClick(e);
    if (e == m_backButton) {
        notifyBackButtonClicked();
    } else if (e == m_centerButton) {
        // The centre button does the same as the back button while that one is shown, and goes
        // home otherwise; Escape follows the same rule.
        if (m_showBackButton)
            notifyBackButtonClicked();
        else
            notifyHomeButtonClicked();
    } else if (e == m_infoButton) {
        Q_EMIT infoButtonClicked();
    } else if (e->id().startsWith(QStringLiteral("navigationIcon"))) {
        const int segment = segmentAt(e->bounds().center());
        if (m_rotationDirection != 0 && segment >= 0) {
            // A click during a page turn was aimed at the page the user saw: the turn is
            // undone and the click acts on that page.
            const int seen = m_rotationFromPage;
            m_rotation->stop();
            m_rotationDirection = 0;
            m_rotationAngle = 0.0;
            // With 8 segments, a click on segment 2 during a turn from page 0 to 1 thus means icon
            // 2 and not icon 10.
            m_firstIndex = seen * int(m_segments.size());
            updateLabels();
            updateIcons();
            updateAccessibility();
            // The page change is announced before the click, so listeners already know the page
            // when the icon arrives.
            Q_EMIT currentPageChanged(seen);
            Q_EMIT movingChanged(isMoving());
        }
        const int index = getIconIndexBySegment(segment);
        if (index >= 0)
            Q_EMIT navigationIconClicked(m_shownIcons.at(index), segment, false);
    }
}

void NavigationControl::handleMousePressAndMove(QPointF pressScenePos, QGraphicsSceneMouseEvent *event,
                                                void *consumer)
{
    auto *e = static_cast<SvgElement *>(consumer);
    const bool onIcon = ownsElement(e) && e->id().startsWith(QStringLiteral("navigationIcon"));
    // An icon drag needs a press on a filled segment, as an empty one leaves m_pressedIconIndex at
    // -1. Once begun, it goes on for as long as the moves arrive for an icon button.
    if (onIcon && !m_isInFullScreenMode && (m_dragging || m_pressedIconIndex >= 0)) {
        m_dragPoint = mapFromScene(event->scenePos());
        // The first move starts the drag; later ones just shift the item. The item is made once
        // and used again for later drags.
        if (!m_dragging) {
            m_dragIndex = m_pressedIconIndex;
            m_dragging = true;
            // The icon follows the pointer on an item of its own; its segment shows empty.
            if (!m_dragItem)
                m_dragItem = new Utilities::IconItem(this);
            m_dragItem->setZ(5);
            m_dragItem->setSize(m_iconSize);
            m_dragItem->setRenderScale(renderScale());
            m_dragItem->setIcon(m_shownIcons.at(m_dragIndex));
            m_dragItem->setVisible(true);
            updateIcons();
            Q_EMIT movingChanged(true);
        }
        // Keeps the middle of the icon under the pointer, wherever in the icon the press was.
        m_dragItem->setPosition(m_dragPoint - QPointF(m_iconSize.width() / 2, m_iconSize.height() / 2));
        event->setAccepted(true);
        return;
    }
    SvgControlObject::handleMousePressAndMove(pressScenePos, event, consumer);
}

void NavigationControl::handleEndPressAndMove(QGraphicsSceneMouseEvent *event)
{
    if (m_dragging) {
        finishDrag(mapFromScene(event->scenePos()));
        event->setAccepted(true);
        return;
    }
    SvgControlObject::handleEndPressAndMove(event);
}

// Ends the drag at a point in the wheel's coordinates. A drop on the disc moves the icon within
// its page; a drop outside asks for a shortcut and leaves the order as it is.
void NavigationControl::finishDrag(const QPointF &point)
{
    // The drag state is copied and cleared before any signal, so slots see a finished drag.
    const int from = m_dragIndex;
    m_dragging = false;
    m_dragIndex = -1;
    m_pressedIconIndex = -1;
    m_justDragged = true;
    if (m_dragItem)
        m_dragItem->setVisible(false);
    updateIcons();
    Q_EMIT movingChanged(isMoving());
    // The list may have become shorter during the drag if setIcons was called.
    if (from < 0 || from >= m_shownIcons.size())
        return;
    const QRectF disc = boundsOnElement(BACKGROUND_ID);
    // Measured as a circle, so the corners of the disc's rectangle count as outside. Without a
    // disc any point counts as inside.
    const bool inside = disc.isEmpty() || QLineF(m_center, point).length() <= disc.width() / 2;
    if (inside) {
        const int segment = segmentAt(point);
        if (segment < 0)
            return;
        const int last = std::min(m_firstIndex + int(m_segments.size()), int(m_shownIcons.size())) - 1;
        // A drop on an empty segment goes to the last icon's place: with 10 icons and a page
        // starting at 8, segment 5 gives min(13, 9) = 9.
        const int to = std::min(m_firstIndex + segment, last);
        if (to == from)
            return;
        const int selectedId = hasSelectedIcon() ? m_shownIcons.at(m_selectedIndex).m_id : 0;
        const bool hadSelection = hasSelectedIcon();
        // The icons between the two places shift by one; they do not swap. The selection is then
        // found again by id, as the selected icon may be one of those shifted.
        m_shownIcons.move(from, to);
        m_selectedIndex = -1;
        if (hadSelection)
            for (int i = 0; i < m_shownIcons.size(); ++i)
                if (m_shownIcons.at(i).m_id == selectedId) {
                    setSelectedIndex(i);
                    break;
                }
        updateLabels();
        updateIcons();
        Q_EMIT iconsReordered();
        return;
    }
    const Models::NavigationIcon icon = m_shownIcons.at(from);
    bool allowed = false;
    // The answer comes back through the argument while the signal is being sent, so it takes a
    // directly connected slot to set it; without one it stays false.
    Q_EMIT requestAllowedShortcut(icon, allowed);
    if (allowed)
        Q_EMIT requestShortcut(icon);
    // Sent after a drop outside whether or not a shortcut was allowed.
    Q_EMIT requestOriginalIcons();
}

void NavigationControl::handleSwipe(double angle, double speed, const QPoint &pressScenePos,
                                    QGraphicsSceneMouseEvent *event)
{
    // The movement that ended a drag may arrive as a swipe too; it is dropped once, so that moving
    // an icon does not also turn the page.
    if (m_justDragged) {
        m_justDragged = false;
        return;
    }
    SvgControlObject::handleSwipe(angle, speed, pressScenePos, event);
    if (event->isAccepted() || pageCount() < 2)
        return;
    const QPointF press = mapFromScene(QPointF(pressScenePos));
    const QRectF disc = boundsOnElement(BACKGROUND_ID);
    // The swipe has to begin on the disc, wherever it ends.
    if (!disc.isEmpty() && !disc.contains(press))
        return;
    // Horizontal swipes turn the page: to the left shows the next page.
    const qreal a = std::fmod(angle + 360.0, 360.0);
    // An angle of 180 points left. Angles from -360 up are brought into 0 to 360 first, so -170
    // becomes 190 and turns to the next page. Steeper swipes leave the event unaccepted.
    if (a > 135.0 && a < 225.0)
        goToNextPage();
    else if (a < 45.0 || a > 315.0)
        goToPreviousPage();
    else
        return;
    event->setAccepted(true);
}

void NavigationControl::handleKeyPress(QKeyEvent *event)
{
    // The base class and whatever it passes keys to go first; the wheel acts on what is left, and
    // just when it is set to handle keys.
    SvgControlObject::handleKeyPress(event);
    if (event->isAccepted() || !m_handlesKeyboardInput)
        return;
    switch (event->key()) {
    case Qt::Key_PageUp:
        goToPreviousPage();
        break;
    case Qt::Key_PageDown:
        goToNextPage();
        break;
    case Qt::Key_Escape:
        // A held Escape is still accepted but does nothing, so it does not close one level after
        // another.
        if (event->isAutoRepeat())
            break;
        // Escape undoes the innermost level first: the second command row, then the first, and
        // with no row open it goes back or home.
        if (m_commandControl2)
            closeCommandControl2();
        else if (m_commandControl1)
            clearCommandControls();
        else if (m_isInFullScreenMode)
            return; // leaves full screen: the key goes on to the gadget
        else if (m_showBackButton)
            notifyBackButtonClicked();
        else
            notifyHomeButtonClicked();
        break;
    default:
        return;
    }
    event->setAccepted(true);
}

void NavigationControl::handleMouseWheel(QGraphicsSceneWheelEvent *event)
{
    SvgControlObject::handleMouseWheel(event);
    if (event->isAccepted() || event->delta() == 0)
        return;
    // Moves the selection by one icon for each event, however large the delta is; the page turns
    // along when the next icon lies on another one.
    if (event->delta() > 0)
        goAndRotatePrevious();
    else
        goAndRotateNext();
    event->setAccepted(true);
}

} // namespace Gadgets
} // namespace Kelvora
