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
// Distance from the selected icon's middle to the nearest button's middle, in button
// edges: half the icon (as large as a button) plus half a button plus a gap.
const qreal ICON_CLEARANCE_SHARE = 1.2;
// Inset of a button's icon in its plate.
const qreal ICON_INSET_SHARE = 0.16;
// Size of a button when the theme has no plate.
const qreal DEFAULT_BUTTON_EDGE = 46.0;
const int METATYPE_ID = qRegisterMetaType<CommandControl::ButtonData>();
} // namespace

CommandControl::CommandControl(RendererContainer *renderer, const QPointF &position,
                               QQuickItem *parent)
    : SvgControlObject(renderer, parent)
    , m_plateRenderer(renderer)
    , m_anchor(position)
    , m_center(position)
{
    Q_UNUSED(METATYPE_ID);
    layoutButtons();
}

CommandControl::~CommandControl() = default;

void CommandControl::setAnchor(const QPointF &anchor)
{
    m_anchor = anchor;
    layoutButtons();
}

void CommandControl::setRadialOffset(qreal offset)
{
    if (m_radialOffset == offset)
        return;
    m_radialOffset = offset;
    layoutButtons();
}

void CommandControl::setAutoArrangeButtons(bool on)
{
    m_autoArrangeButtons = on;
}

void CommandControl::setActiveButtons(const QList<ButtonData> &buttons, const QPointF &center)
{
    setActiveButtons(buttons, m_autoArrangeButtons ? buttons.size() % 2 == 1 : true, center);
}

void CommandControl::setActiveButtons(const QList<ButtonData> &buttons, bool arrangementFlag,
                                      const QPointF &center)
{
    m_buttons = buttons;
    m_arrangementFlag = arrangementFlag;
    m_center = center;
    m_selectedIndex = -1;
    m_chosenIndex = -1;
    m_keyPressed = nullptr;
    layoutButtons();
    Q_EMIT buttonsChanged();
}

void CommandControl::layoutButtons()
{
    for (SvgButton *b : std::as_const(m_buttonElements))
        removeElement(b);
    m_buttonElements.clear();
    m_buttonRects.clear();

    const QRectF plate = m_plateRenderer && m_plateRenderer->isValid() ? m_plateRenderer->bounds() : QRectF();
    const QSizeF edge = plate.isEmpty() ? QSizeF(DEFAULT_BUTTON_EDGE, DEFAULT_BUTTON_EDGE) : plate.size();
    const qreal pitch = edge.width() * (1.0 + BUTTON_GAP_SHARE);
    const int n = m_buttons.size();
    const QPointF fromAnchor = m_center - m_anchor;
    const qreal radius = std::hypot(fromAnchor.x(), fromAnchor.y());
    const qreal ringRadius = radius + (radius > 0.5 ? m_radialOffset : 0.0);
    const qreal baseAngle = std::atan2(fromAnchor.y(), fromAnchor.x());
    if (ringRadius > 0.5 && m_radialOffset <= 0.0) {
        // On the ring of the wheel's icons: the buttons go on both sides of the selected
        // icon, which stays visible, one button edge plus a gap apart (as chords, so that
        // neighbours never overlap); with the flag set an odd count has its extra button
        // after the icon, with the flag clear before it.
        const qreal iconClearance = edge.width() * ICON_CLEARANCE_SHARE;
        const auto angleFor = [&](qreal chord) {
            return 2.0 * std::asin(std::min(1.0, chord / (2.0 * ringRadius)));
        };
        const qreal first = angleFor(iconClearance);
        const qreal step = angleFor(pitch);
        const int before = m_arrangementFlag ? n / 2 : (n + 1) / 2;
        for (int i = 0; i < n; ++i) {
            const int k = i < before ? i - before : i - before + 1; // ..., -2, -1, 1, 2, ...
            const qreal a = baseAngle + (k < 0 ? -1 : 1) * (first + (std::abs(k) - 1) * step);
            const QPointF c = m_anchor + QPointF(std::cos(a), std::sin(a)) * ringRadius;
            m_buttonRects.append(QRectF(c - QPointF(edge.width() / 2, edge.height() / 2), edge));
        }
    } else {
        for (int i = 0; i < n; ++i) {
            // Slots on whole pitches from the centre with the flag set, on half pitches
            // without (a second row outside the first, or a row on a favorite).
            qreal along = 0.0;
            if (m_arrangementFlag)
                along = (n % 2 == 1) ? i - (n - 1) / 2 : i - n / 2;
            else
                along = (n % 2 == 0) ? i - n / 2 + 0.5 : i - (n - 1) / 2 - 0.5;
            QPointF c;
            if (ringRadius > 0.5) {
                const qreal half = std::asin(std::min(1.0, pitch / (2.0 * ringRadius)));
                const qreal a = baseAngle + along * 2.0 * half;
                c = m_anchor + QPointF(std::cos(a), std::sin(a)) * ringRadius;
            } else {
                c = m_center + QPointF(along * pitch, 0);
            }
            m_buttonRects.append(QRectF(c - QPointF(edge.width() / 2, edge.height() / 2), edge));
        }
    }
    // The control covers its buttons.
    QRectF box;
    for (const QRectF &r : std::as_const(m_buttonRects))
        box = box.united(r);
    if (box.isEmpty())
        box = QRectF(m_center, QSizeF(1, 1));
    setPosition(box.topLeft());
    setSize(box.size());
    const QString plateId = m_plateRenderer ? m_plateRenderer->elementId() : QString();
    for (int i = 0; i < n; ++i) {
        SvgButton *b = addButton(plateId.isEmpty() ? QStringLiteral("commandButton") : plateId);
        b->setBounds(m_buttonRects.at(i).translated(-box.topLeft()));
        m_buttonElements.append(b);
    }
    update();
    updateAccessibility();
}

QString CommandControl::getButtonId(SvgElement *element) const
{
    for (int i = 0; i < m_buttonElements.size(); ++i)
        if (m_buttonElements.at(i) == element)
            return i < m_buttons.size() ? m_buttons.at(i).m_buttonId : QString();
    return QString();
}

int CommandControl::getButtonIndex(const QString &buttonId) const
{
    for (int i = 0; i < m_buttons.size(); ++i)
        if (m_buttons.at(i).m_buttonId == buttonId)
            return i;
    return -1;
}

QPointF CommandControl::getButtonCenter(int index) const
{
    return index >= 0 && index < m_buttonRects.size() ? m_buttonRects.at(index).center() : position();
}

SvgButton *CommandControl::buttonAt(int index) const
{
    return index >= 0 && index < m_buttonElements.size() ? m_buttonElements.at(index) : nullptr;
}

void CommandControl::setSelectedButton(const QString &buttonId)
{
    const int index = getButtonIndex(buttonId);
    if (index == m_chosenIndex)
        return;
    m_chosenIndex = index;
    update();
}

QString CommandControl::selectedButtonId() const
{
    return m_selectedIndex >= 0 && m_selectedIndex < m_buttons.size()
            ? m_buttons.at(m_selectedIndex).m_buttonId
            : QString();
}

void CommandControl::setButtonIcon(const QString &buttonId, const Models::NavigationIcon &icon)
{
    bool changed = false;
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
    m_selectedIndex = m_selectedIndex < 0 ? 0 : (m_selectedIndex + 1) % n;
    update();
    updateAccessibility();
    Q_EMIT selectedButtonChanged(m_selectedIndex);
}

void CommandControl::pressSelectedButton()
{
    SvgButton *b = buttonAt(m_selectedIndex);
    if (!b || m_keyPressed)
        return;
    m_keyPressed = b;
    b->setPressed(true);
    Q_EMIT elementPress(b);
}

void CommandControl::releaseSelectedButton()
{
    SvgButton *b = m_keyPressed;
    if (!b || !m_buttonElements.contains(b)) {
        m_keyPressed = nullptr;
        return;
    }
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
    layoutButtons();
}

void CommandControl::setCustomScale(double scale)
{
    SvgControlObject::setCustomScale(scale);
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
    const QPointF origin = position();
    QSvgRenderer *r = m_plateRenderer && m_plateRenderer->isValid() ? m_plateRenderer->renderer() : nullptr;
    const QString plate = m_plateRenderer ? m_plateRenderer->elementId() : QString();
    const QString suffix = elementsSuffix();
    for (int i = 0; i < m_buttons.size() && i < m_buttonRects.size(); ++i) {
        const QRectF rect = m_buttonRects.at(i).translated(-origin);
        if (r) {
            QString id = plate;
            if (!suffix.isEmpty() && r->elementExists(plate + suffix))
                id = plate + suffix;
            const SvgButton *b = m_buttonElements.value(i);
            if (b && b->isPressed() && r->elementExists(id + QStringLiteral("_pressed")))
                id += QStringLiteral("_pressed");
            Utilities::SvgRenderCache::draw(painter, r, id, rect);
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
        icon.renderer().render(painter, iconRect);
        painter->setOpacity(1.0);
        if ((icon.state() == Models::NavigationIcon::StateSelected || i == m_selectedIndex) && r
            && r->elementExists(plate + QStringLiteral("Selected")))
            Utilities::SvgRenderCache::draw(painter, r, plate + QStringLiteral("Selected"), rect);
    }
}

void CommandControl::updateAccessibility()
{
    QString name;
    if (m_selectedIndex >= 0 && m_selectedIndex < m_buttons.size()) {
        const ButtonData &b = m_buttons.at(m_selectedIndex);
        name = b.m_icon.labelText().isEmpty() ? b.m_buttonId : b.m_icon.labelText();
    }
    QStringList all;
    for (const ButtonData &b : std::as_const(m_buttons))
        all.append(b.m_icon.labelText().isEmpty() ? b.m_buttonId : b.m_icon.labelText());
    Utilities::AccessibleItem::set(this, QAccessible::ToolBar,
                                   name.isEmpty() ? tr("Commands") : tr("Commands: %1").arg(name),
                                   all.join(QStringLiteral(", ")));
}

} // namespace Gadgets
} // namespace Kelvora
