/*
 * Shows a group of command buttons, on an arc around an anchor or in a row, and reports their
 * presses. setActiveButtons() stores the button data, and layoutButtons() turns it into parallel
 * lists of rectangles and button elements, which painting, tooltips and clicks address by the same
 * index. Mouse and keyboard both end in elementClick, which also starts the short "sent" mark.
 * Three indexes mark buttons independently: the keyboard selection, the chosen button and the sent
 * one. A new layout replaces the button elements, so pointers to them must not be kept across it.
 */
#include "gadgets/CommandControl.h"

#include "gadgets/RendererContainer.h"
#include "gadgets/SvgButton.h"
#include "gadgets/Utilities/AccessibleItem_p.h"
#include "gadgets/Utilities/SvgRenderCache_p.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QSvgRenderer>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace Kelvora {
namespace Gadgets {

namespace {
// Space between two buttons, as a share of a button's width.
const qreal BUTTON_GAP_SHARE = 0.12;
// The selected icon's place on the icons' ring, in button edges (the wheel's icons are
// a little larger than the buttons), kept free when no obstacles are given.
const qreal ICON_EDGE_SHARE = 1.13;
// Inset of a button's icon in its plate.
const qreal ICON_INSET_SHARE = 0.16;
// Size of a button when the theme has no plate.
const qreal DEFAULT_BUTTON_EDGE = 46.0;
// Registers ButtonData with Qt's meta-type system while the program loads; the constructor
// mentions the constant only to keep it from counting as unused.
const int METATYPE_ID = qRegisterMetaType<CommandControl::ButtonData>();

// The command of every button id the pages use, in the words shown on the button.
struct CommandNameEntry
{
    const char *buttonId;
    const char *name;
};
// The macro only marks the texts for lupdate. They are translated when commandName() looks them
// up, so a change of language needs no new table. An id without an entry here shows up as the raw
// id in the tooltip.
const CommandNameEntry COMMAND_NAMES[] = {
    // Lights, sound, loads
    { "ON", QT_TRANSLATE_NOOP("Kelvora::Gadgets::CommandControl", "Switch on") },
    { "OFF", QT_TRANSLATE_NOOP("Kelvora::Gadgets::CommandControl", "Switch off") },
    // Shutters
    { "OPEN", QT_TRANSLATE_NOOP("Kelvora::Gadgets::CommandControl", "Open") },
    { "CLOSE", QT_TRANSLATE_NOOP("Kelvora::Gadgets::CommandControl", "Close") },
    { "STOP", QT_TRANSLATE_NOOP("Kelvora::Gadgets::CommandControl", "Stop") },
    // Scenarios, an air conditioner's stored command
    { "START", QT_TRANSLATE_NOOP("Kelvora::Gadgets::CommandControl", "Start") },
    { "ENABLE", QT_TRANSLATE_NOOP("Kelvora::Gadgets::CommandControl", "Enable") },
    { "DISABLE", QT_TRANSLATE_NOOP("Kelvora::Gadgets::CommandControl", "Disable") },
    // Sound sources
    { "NEXT", QT_TRANSLATE_NOOP("Kelvora::Gadgets::CommandControl", "Next track or station") },
    { "PREV", QT_TRANSLATE_NOOP("Kelvora::Gadgets::CommandControl", "Previous track or station") },
    // Loads
    { "CONTROLLED", QT_TRANSLATE_NOOP("Kelvora::Gadgets::CommandControl", "Force the load on") },
    { "UNCONTROLLED", QT_TRANSLATE_NOOP("Kelvora::Gadgets::CommandControl", "End the forcing") },
    { "INFO", QT_TRANSLATE_NOOP("Kelvora::Gadgets::CommandControl", "Show the data") },
    // Thermoregulation: the first row opens the choices of the second
    { "FAN", QT_TRANSLATE_NOOP("Kelvora::Gadgets::CommandControl", "Fan speed") },
    { "FAN_LOW", QT_TRANSLATE_NOOP("Kelvora::Gadgets::CommandControl", "Low fan speed") },
    { "FAN_MEDIUM", QT_TRANSLATE_NOOP("Kelvora::Gadgets::CommandControl", "Medium fan speed") },
    { "FAN_HIGH", QT_TRANSLATE_NOOP("Kelvora::Gadgets::CommandControl", "High fan speed") },
    { "FAN_SILENT", QT_TRANSLATE_NOOP("Kelvora::Gadgets::CommandControl", "Silent fan speed") },
    { "FAN_AUTO", QT_TRANSLATE_NOOP("Kelvora::Gadgets::CommandControl", "Automatic fan speed") },
    { "MODE", QT_TRANSLATE_NOOP("Kelvora::Gadgets::CommandControl", "Operating mode") },
    { "MODE_OFF", QT_TRANSLATE_NOOP("Kelvora::Gadgets::CommandControl", "Switch off") },
    { "MODE_HEATING", QT_TRANSLATE_NOOP("Kelvora::Gadgets::CommandControl", "Heating") },
    { "MODE_COOLING", QT_TRANSLATE_NOOP("Kelvora::Gadgets::CommandControl", "Cooling") },
    { "MODE_FAN", QT_TRANSLATE_NOOP("Kelvora::Gadgets::CommandControl", "Fan only") },
    { "MODE_DRY", QT_TRANSLATE_NOOP("Kelvora::Gadgets::CommandControl", "Dehumidify") },
    { "MODE_AUTO", QT_TRANSLATE_NOOP("Kelvora::Gadgets::CommandControl", "Automatic mode") },
    { "STATUS", QT_TRANSLATE_NOOP("Kelvora::Gadgets::CommandControl", "Zone mode") },
    { "STATUS_PROTECT", QT_TRANSLATE_NOOP("Kelvora::Gadgets::CommandControl", "Frost protection") },
    { "STATUS_OFF", QT_TRANSLATE_NOOP("Kelvora::Gadgets::CommandControl", "Switch the zone off") },
    { "STATUS_MANUAL", QT_TRANSLATE_NOOP("Kelvora::Gadgets::CommandControl", "Manual set-point") },
    { "STATUS_AUTO", QT_TRANSLATE_NOOP("Kelvora::Gadgets::CommandControl", "Automatic programme") },
    { "SWING", QT_TRANSLATE_NOOP("Kelvora::Gadgets::CommandControl", "Swing") },
    { "SWING_ON", QT_TRANSLATE_NOOP("Kelvora::Gadgets::CommandControl", "Swing on") },
    { "SWING_OFF", QT_TRANSLATE_NOOP("Kelvora::Gadgets::CommandControl", "Swing off") },
};
} // namespace

// In milliseconds.
const int CommandControl::SENT_MARK_TIME = 900;

// The anchor and the centre start at the same point, so the radius is 0 and the buttons form a row
// until a centre away from the anchor is set.
CommandControl::CommandControl(RendererContainer *renderer, const QPointF &position,
                               QQuickItem *parent)
    : SvgControlObject(renderer, parent)
    , m_plateRenderer(renderer)
    , m_anchor(position)
    , m_center(position)
{
    Q_UNUSED(METATYPE_ID);
    m_sentTimer.setSingleShot(true);
    m_sentTimer.setInterval(SENT_MARK_TIME);
    connect(&m_sentTimer, &QTimer::timeout, this, &CommandControl::clearSentMark);
    // Connected first, so that it sees the button before a receiver replaces the row.
    connect(this, &SvgControl::elementClick, this, &CommandControl::markSent);
    layoutButtons();
}

CommandControl::~CommandControl() = default;

// Moves only the anchor and leaves the centre. Distance and direction between the two change,
// which can also switch the layout between arc and row.
void CommandControl::setAnchor(const QPointF &anchor)
{
    m_anchor = anchor;
    layoutButtons();
}

// Pushes the buttons outwards from the centre's ring, for instance to a second row. It has no
// effect while the centre lies on the anchor.
void CommandControl::setRadialOffset(qreal offset)
{
    if (m_radialOffset == offset)
        return;
    m_radialOffset = offset;
    layoutButtons();
}

void CommandControl::setObstacles(const QList<QRectF> &obstacles)
{
    // An equal list is ignored, since a new layout would replace each button element for nothing.
    if (m_obstacles == obstacles)
        return;
    m_obstacles = obstacles;
    layoutButtons();
}

void CommandControl::setAutoArrangeButtons(bool on)
{
    // Read by the next setActiveButtons() without a flag; the present layout stays.
    m_autoArrangeButtons = on;
}

void CommandControl::setActiveButtons(const QList<ButtonData> &buttons, const QPointF &center)
{
    // With automatic arrangement an odd count sets the flag and an even one clears it, so a row is
    // symmetrical about its centre in both cases. Without it the flag is set.
    setActiveButtons(buttons, m_autoArrangeButtons ? buttons.size() % 2 == 1 : true, center);
}

void CommandControl::setActiveButtons(const QList<ButtonData> &buttons, bool arrangementFlag,
                                      const QPointF &center)
{
    m_buttons = buttons;
    m_arrangementFlag = arrangementFlag;
    m_center = center;
    // The indexes and the pressed button belong to the old list, so they are reset before the new
    // layout; a running mark would otherwise appear on an unrelated button.
    m_selectedIndex = -1;
    m_chosenIndex = -1;
    m_keyPressed = nullptr;
    m_sentIndex = -1;
    m_sentTimer.stop();
    layoutButtons();
    // Sent last, when the rectangles and elements already match the new data.
    Q_EMIT buttonsChanged();
}

// Rebuilds rectangles and elements from the button data, the centre, the anchor and the obstacles.
// The rectangles are worked out in the coordinates of the anchor and centre; at the end the
// control is moved and sized to cover them, and the elements get the same places relative to its
// corner.
void CommandControl::layoutButtons()
{
    for (SvgButton *b : std::as_const(m_buttonElements))
        removeElement(b);
    m_buttonElements.clear();
    m_buttonRects.clear();

    const QRectF plate = m_plateRenderer && m_plateRenderer->isValid() ? m_plateRenderer->bounds() : QRectF();
    const QSizeF edge = plate.isEmpty() ? QSizeF(DEFAULT_BUTTON_EDGE, DEFAULT_BUTTON_EDGE) : plate.size();
    // The distance between neighbours in a row: with the default edge of 46 it is 46 * 1.12 =
    // 51.52. The arc does not use it.
    const qreal pitch = edge.width() * (1.0 + BUTTON_GAP_SHARE);
    const int n = m_buttons.size();
    const QPointF fromAnchor = m_center - m_anchor;
    const qreal radius = std::hypot(fromAnchor.x(), fromAnchor.y());
    // A centre within half a unit of the anchor has no usable direction, so the offset is left out
    // and the row is chosen below. A radius of 100 with an offset of 60 gives a ring of 160.
    const qreal ringRadius = radius + (radius > 0.5 ? m_radialOffset : 0.0);
    const qreal baseAngle = std::atan2(fromAnchor.y(), fromAnchor.x());
    if (ringRadius > 0.5) {
        // On a ring of the wheel: every button's square clear of the others', of the
        // obstacles (the selected icon, the buttons of a first row) and of the centre's
        // icon on the icons' own ring, by a gap; as near the centre's direction as that
        // allows, alternately after and before it.
        const qreal gap = edge.width() * BUTTON_GAP_SHARE;
        QList<QRectF> blocked;
        for (const QRectF &r : std::as_const(m_obstacles))
            blocked.append(r.adjusted(-gap, -gap, gap, gap));
        // Only without an outward offset do the buttons share the ring with the centre's icon. The
        // square kept free is then 46 * 1.13 = 51.98 wide for the default edge, plus the gap of
        // 5.52 on each side.
        if (m_radialOffset <= 0.0) {
            const qreal icon = edge.width() * ICON_EDGE_SHARE;
            blocked.append(QRectF(m_center - QPointF(icon / 2, icon / 2), QSizeF(icon, icon))
                                   .adjusted(-gap, -gap, gap, gap));
        }
        // The squares stay upright and are not turned with the angle, so how far apart two buttons
        // must stand depends on where on the ring they are. That is why the places are searched
        // for and not computed.
        const auto rectAt = [&](qreal angle) {
            const QPointF c = m_anchor + QPointF(std::cos(angle), std::sin(angle)) * ringRadius;
            return QRectF(c - QPointF(edge.width() / 2, edge.height() / 2), edge);
        };
        QList<QRectF> placed;
        // The blocked squares already include the gap; the placed ones get it here.
        const auto isFree = [&](const QRectF &r) {
            for (const QRectF &b : std::as_const(blocked))
                if (r.intersects(b))
                    return false;
            for (const QRectF &p : std::as_const(placed))
                if (r.intersects(p.adjusted(-gap, -gap, gap, gap)))
                    return false;
            return true;
        };
        const qreal scanStep = qDegreesToRadians(0.5);
        QList<QPair<qreal, QRectF>> placements; // angle from the centre's direction, place
        // The outermost angle reached on each side of the centre's direction: after grows from 0,
        // before falls from 0.
        qreal after = 0.0;
        qreal before = 0.0;
        int start = 0;
        if (n % 2 == 1 && m_arrangementFlag && isFree(rectAt(baseAngle))) {
            // An odd count with the flag has its middle button on the centre when free.
            placements.append({ 0.0, rectAt(baseAngle) });
            placed.append(placements.last().second);
            start = 1;
        } else {
            // Otherwise the nearest two stand symmetrically about the centre.
            while (after < M_PI && rectAt(baseAngle + after).intersects(rectAt(baseAngle - after).adjusted(-gap, -gap, gap, gap)))
                after += scanStep;
            // The loop above widens the pair in half degrees until the two squares are a gap
            // apart. On a ring of 160, to the right of the anchor, with an edge of 46, it stops at
            // 9.5 degrees, where the centres are about 52.8 apart and 51.52 is needed.
            before = -after;
        }
        // The flag also says which side gets the first of the remaining buttons; from there the
        // sides take turns.
        const bool afterFirst = m_arrangementFlag;
        for (int i = start; i < n; ++i) {
            const bool onAfter = ((i - start) % 2 == 0) == afterFirst;
            // A reference, so that the place found moves the limit of its own side and the next
            // button there searches outwards from it.
            qreal &frontier = onAfter ? after : before;
            const qreal direction = onAfter ? 1.0 : -1.0;
            qreal a = frontier;
            // The search ends at half a turn even if no place was free. Each button thus gets a
            // rectangle, which the parallel lists depend on.
            while (std::fabs(a) < M_PI && !isFree(rectAt(baseAngle + a)))
                a += direction * scanStep;
            placements.append({ a, rectAt(baseAngle + a) });
            placed.append(placements.last().second);
            frontier = a;
        }
        // Clockwise order: the button index grows with the angle.
        std::stable_sort(placements.begin(), placements.end(),
                         [](const QPair<qreal, QRectF> &x, const QPair<qreal, QRectF> &y) { return x.first < y.first; });
        // From here the order of placing no longer counts. Three buttons with a free middle were
        // placed at 0, +a and -b; sorted they are -b, 0, +a, so the button with index 1 stands on
        // the centre.
        for (const auto &slot : std::as_const(placements))
            m_buttonRects.append(slot.second);
    } else {
        // A horizontal row about the centre (a favorite's command area): with the flag set
        // on whole pitches from it, with the flag clear on half pitches.
        for (int i = 0; i < n; ++i) {
            // Position in pitches from the centre, with integer division. Flag set: three buttons
            // stand at -1, 0, 1 and four at -2, -1, 0, 1. Flag clear: four stand at -1.5, -0.5,
            // 0.5, 1.5 and three at -1.5, -0.5, 0.5.
            qreal along = 0.0;
            if (m_arrangementFlag)
                along = (n % 2 == 1) ? i - (n - 1) / 2 : i - n / 2;
            else
                along = (n % 2 == 0) ? i - n / 2 + 0.5 : i - (n - 1) / 2 - 0.5;
            const QPointF c = m_center + QPointF(along * pitch, 0);
            m_buttonRects.append(QRectF(c - QPointF(edge.width() / 2, edge.height() / 2), edge));
        }
    }
    // The control covers its buttons.
    QRectF box;
    for (const QRectF &r : std::as_const(m_buttonRects))
        box = box.united(r);
    // Without buttons the control keeps a size of one unit at the centre and not an empty one.
    if (box.isEmpty())
        box = QRectF(m_center, QSizeF(1, 1));
    setPosition(box.topLeft());
    setSize(box.size());
    const QString plateId = m_plateRenderer ? m_plateRenderer->elementId() : QString();
    for (int i = 0; i < n; ++i) {
        SvgButton *b = addButton(plateId.isEmpty() ? QStringLiteral("commandButton") : plateId);
        // The elements live in the control's own coordinates, while m_buttonRects keeps the outer
        // ones; paint() makes the same shift.
        b->setBounds(m_buttonRects.at(i).translated(-box.topLeft()));
        m_buttonElements.append(b);
    }
    update();
    updateAccessibility();
}

// Finds the element by its pointer and uses its index in the button data. An element that is not a
// current button gives a null string.
QString CommandControl::getButtonId(SvgElement *element) const
{
    for (int i = 0; i < m_buttonElements.size(); ++i)
        if (m_buttonElements.at(i) == element)
            return i < m_buttons.size() ? m_buttons.at(i).m_buttonId : QString();
    return QString();
}

// The first button with the id, or -1; setSelectedButton() relies on the -1 to clear the mark.
int CommandControl::getButtonIndex(const QString &buttonId) const
{
    for (int i = 0; i < m_buttons.size(); ++i)
        if (m_buttons.at(i).m_buttonId == buttonId)
            return i;
    return -1;
}

// In the same coordinates as the anchor and centre, not relative to the control. An index out of
// range gives the control's position.
QPointF CommandControl::getButtonCenter(int index) const
{
    return index >= 0 && index < m_buttonRects.size() ? m_buttonRects.at(index).center() : position();
}

SvgButton *CommandControl::buttonAt(int index) const
{
    return index >= 0 && index < m_buttonElements.size() ? m_buttonElements.at(index) : nullptr;
}

QString CommandControl::commandName(const QString &buttonId)
{
    for (const CommandNameEntry &entry : COMMAND_NAMES) {
        if (buttonId == QLatin1String(entry.buttonId))
            return tr(entry.name);
    }
    return QString();
}

// The icon's own tooltip wins, then the translated command name, then the raw id. A button "OFF"
// whose icon has no tooltip gives "Switch off".
QString CommandControl::buttonToolTip(int index) const
{
    if (index < 0 || index >= m_buttons.size())
        return QString();
    const ButtonData &b = m_buttons.at(index);
    if (!b.m_icon.tooltip().isEmpty())
        return b.m_icon.tooltip();
    const QString name = commandName(b.m_buttonId);
    return name.isEmpty() ? b.m_buttonId : name;
}

QString CommandControl::toolTipAt(const QPointF &point) const
{
    // A button names its own command, never what lies under it.
    for (int i = 0; i < m_buttonElements.size(); ++i) {
        const SvgButton *b = m_buttonElements.at(i);
        if (b->isVisible() && b->contains(point))
            return buttonToolTip(i);
    }
    return SvgControlObject::toolTipAt(point);
}

void CommandControl::markSent(SvgElement *element)
{
    int index = -1;
    for (int i = 0; i < m_buttonElements.size() && index < 0; ++i) {
        if (m_buttonElements.at(i) == element)
            index = i;
    }
    // A button that opens the choices of a second row sends nothing.
    if (index < 0 || index >= m_buttons.size() || m_buttons.at(index).m_icon.willExpand())
        return;
    m_sentIndex = index;
    // Starting again while it runs restarts the timer, so a second click gets the full time for
    // its mark.
    m_sentTimer.start();
    update();
}

void CommandControl::clearSentMark()
{
    if (m_sentIndex < 0)
        return;
    m_sentIndex = -1;
    update();
}

// Sets the chosen button, drawn with the "Chosen" plate, and leaves the keyboard selection alone.
// An unknown id clears the mark.
void CommandControl::setSelectedButton(const QString &buttonId)
{
    const int index = getButtonIndex(buttonId);
    if (index == m_chosenIndex)
        return;
    m_chosenIndex = index;
    update();
}

// The id under the keyboard selection, which is not the button given to setSelectedButton().
QString CommandControl::selectedButtonId() const
{
    return m_selectedIndex >= 0 && m_selectedIndex < m_buttons.size()
            ? m_buttons.at(m_selectedIndex).m_buttonId
            : QString();
}

void CommandControl::setButtonIcon(const QString &buttonId, const Models::NavigationIcon &icon)
{
    bool changed = false;
    // Goes through the whole list, as more than one button may have the id. The layout is
    // untouched, so the elements, a press in progress and the marks survive a change of icon.
    for (ButtonData &b : m_buttons)
        if (b.m_buttonId == buttonId && b.m_icon != icon) {
            b.m_icon = icon;
            changed = true;
        }
    if (changed) {
        update();
        updateAccessibility();
    }
}

void CommandControl::selectPreviousButton()
{
    const int n = m_buttons.size();
    if (n == 0)
        return;
    // Steps back in a circle: of four buttons, 0 leads to 3, and no selection also leads to the
    // last. Adding n before the modulo keeps the value from becoming negative.
    m_selectedIndex = m_selectedIndex < 0 ? n - 1 : (m_selectedIndex + n - 1) % n;
    update();
    updateAccessibility();
    Q_EMIT selectedButtonChanged(m_selectedIndex);
}

void CommandControl::selectNextButton()
{
    const int n = m_buttons.size();
    if (n == 0)
        return;
    // The mirror of the step back: past the last button comes the first, and no selection starts
    // at the first.
    m_selectedIndex = m_selectedIndex < 0 ? 0 : (m_selectedIndex + 1) % n;
    update();
    updateAccessibility();
    Q_EMIT selectedButtonChanged(m_selectedIndex);
}

void CommandControl::pressSelectedButton()
{
    SvgButton *b = buttonAt(m_selectedIndex);
    // While one button is held, a further press, such as a repeating key, is ignored until the
    // release.
    if (!b || m_keyPressed)
        return;
    // Remembered as an element and not as an index, because the selection may move before the key
    // is released.
    m_keyPressed = b;
    b->setPressed(true);
    Q_EMIT elementPress(b);
}

void CommandControl::releaseSelectedButton()
{
    SvgButton *b = m_keyPressed;
    // A new layout may have replaced the buttons since the press. The pointer is therefore only
    // compared with the current ones, and a button that is gone gives neither a release nor a
    // click.
    if (!b || !m_buttonElements.contains(b)) {
        m_keyPressed = nullptr;
        return;
    }
    // Cleared before the signals, so that a receiver can already start a new press.
    m_keyPressed = nullptr;
    b->setPressed(false);
    Q_EMIT elementRelease(b);
    // The buttons may have been replaced by a receiver of the release.
    if (m_buttonElements.contains(b))
        Q_EMIT elementClick(b);
}

void CommandControl::updateCache()
{
    SvgControlObject::updateCache();
    // The button size comes from the plate's bounds, so the places are worked out again when the
    // cache is renewed.
    layoutButtons();
}

void CommandControl::setCustomScale(double scale)
{
    SvgControlObject::setCustomScale(scale);
}

void CommandControl::retranslateTexts()
{
    SvgControlObject::retranslateTexts();
    // The spoken texts are stored as finished strings and must be built again in the new language;
    // tooltips are translated when asked for.
    updateAccessibility();
}

void CommandControl::handleMouseClick(QGraphicsSceneMouseEvent *event)
{
    if (!isVisible())
        return;
    SvgControlObject::handleMouseClick(event);
}

void CommandControl::paint(QPainter *painter)
{
    painter->setRenderHint(QPainter::Antialiasing);
    // The painter works from the control's corner, so the outer rectangles are shifted back by its
    // position.
    const QPointF origin = position();
    // Without a valid plate only the icons are drawn; the plates and the marks need the renderer.
    QSvgRenderer *r = m_plateRenderer && m_plateRenderer->isValid() ? m_plateRenderer->renderer() : nullptr;
    const QString plate = m_plateRenderer ? m_plateRenderer->elementId() : QString();
    const QString suffix = elementsSuffix();
    for (int i = 0; i < m_buttons.size() && i < m_buttonRects.size(); ++i) {
        const QRectF rect = m_buttonRects.at(i).translated(-origin);
        if (r) {
            // The variants build on each other and are used only if the drawing has them: first
            // the plate with the suffix, then "_pressed" added to whichever was found. The Chosen,
            // Selected and Sent elements take the plain plate id, without the suffix.
            QString id = plate;
            if (!suffix.isEmpty() && r->elementExists(plate + suffix))
                id = plate + suffix;
            const SvgButton *b = m_buttonElements.value(i);
            if (b && b->isPressed() && r->elementExists(id + QStringLiteral("_pressed")))
                id += QStringLiteral("_pressed");
            Utilities::SvgRenderCache::draw(painter, r, id, rect);
            // Drawn before the icon, so it lies beneath it, while the Selected and Sent marks lie
            // on top.
            if (i == m_chosenIndex && r->elementExists(plate + QStringLiteral("Chosen")))
                Utilities::SvgRenderCache::draw(painter, r, plate + QStringLiteral("Chosen"), rect);
        }
        const Models::NavigationIcon &icon = m_buttons.at(i).m_icon;
        const qreal inset = rect.width() * ICON_INSET_SHARE;
        const QRectF iconRect = rect.adjusted(inset, inset, -inset, -inset);
        qreal opacity = 1.0;
        if (icon.state() == Models::NavigationIcon::StateDisabled)
            opacity = 0.3;
        else if (icon.state() == Models::NavigationIcon::StateOff || icon.state() == Models::NavigationIcon::StateNoStatus)
            opacity = 0.6;
        painter->setOpacity(opacity);
        icon.render(painter, iconRect);
        // Set back so that the marks below and the next button's plate are not dimmed.
        painter->setOpacity(1.0);
        // One look for two causes: the state carried by the icon, or the keyboard selection.
        if ((icon.state() == Models::NavigationIcon::StateSelected || i == m_selectedIndex) && r
            && r->elementExists(plate + QStringLiteral("Selected")))
            Utilities::SvgRenderCache::draw(painter, r, plate + QStringLiteral("Selected"), rect);
        if (i == m_sentIndex && r && r->elementExists(plate + QStringLiteral("Sent")))
            Utilities::SvgRenderCache::draw(painter, r, plate + QStringLiteral("Sent"), rect);
    }
}

// The name tells the keyboard selection, the description lists all buttons. Without a selection
// the index is -1, buttonToolTip() gives a null string and the name is the plain "Commands". Call
// it after each change of buttons, icons, selection or language.
void CommandControl::updateAccessibility()
{
    const QString name = buttonToolTip(m_selectedIndex);
    QStringList all;
    for (int i = 0; i < m_buttons.size(); ++i)
        all.append(buttonToolTip(i));
    Utilities::AccessibleItem::set(this, QAccessible::ToolBar,
                                   name.isEmpty() ? tr("Commands") : tr("Commands: %1").arg(name),
                                   all.join(QStringLiteral(", ")));
}

} // namespace Gadgets
} // namespace Kelvora
