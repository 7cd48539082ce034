#include "gadgets/NavigationLabels.h"

#include "gadgets/Models/DropDownItemModel.h"
#include "gadgets/NavigationControl.h"
#include "gadgets/RendererContainer.h"
#include "gadgets/ThemeProvider.h"
#include "gadgets/Utilities/AccessibleItem_p.h"
#include "gadgets/Utilities/SvgRenderCache_p.h"
#include "gadgets/Utilities/TextLines_p.h"
#include "utilities/Localization/NameDirection.h"
#include "utilities/Localization/PathDirection.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPen>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Kelvora {
namespace Gadgets {

using Utilities::TextLines;
using Kelvora::Utilities::Localization::NameDirection;
using Kelvora::Utilities::Localization::PathDirection;

const QString NavigationLabels::SLIDER_PLACEHOLDER = QStringLiteral("slider%1");
const QString NavigationLabels::LABEL_REFRESH_ID = QStringLiteral("labelRefresh");
const QString NavigationLabels::SLIDER_BAR_ID = QStringLiteral("sliderBar");
const QString NavigationLabels::SLIDER_FILL_ID = QStringLiteral("sliderFill");
const QString NavigationLabels::LABEL_EDIT_ID = QStringLiteral("labelEdit");

namespace {
// Parts of a label place: the text line, the slider bar under it.
const qreal TEXT_SHARE = 0.68;
const qreal BAR_HEIGHT_SHARE = 0.22;
// Size of a label's font, as a share of its text line's height.
const qreal FONT_SHARE = 0.62;
// Size of each of the smaller lines of a long name, as a share of the text line; no
// label text is drawn smaller than MIN_FONT_PX (drawing units).
const qreal TWO_LINE_FONT_SHARE = 0.47;
const int MIN_FONT_PX = 7;
// Distance between the lines of a label, as a share of their font's size.
const qreal LINE_PITCH = 1.12;
// Room kept round a line's text, and the selected label's plate's margin.
const qreal TEXT_PADDING = 2.0;
const qreal PLATE_PADDING = 6.0;
// How far the plate's border reaches past the plate.
const qreal PLATE_BORDER = 2.0;
// Gap between a label's text and its refresh mark.
const qreal MARK_GAP = 2.0;
// Size of the second row's font, as a share of the place's part under the text row.
const qreal SECOND_ROW_FONT_SHARE = 0.9;
// How far a label may reach past the lines that part its segment from the next ones, and
// past the ends of its place wherever that place lies.
const qreal SECTOR_TOLERANCE = 2.0;
const qreal NEAR_PLACE = 6.0;
// How far (in heights of its place) a label that finds no room on its own line may move
// up or down inside its segment.
const qreal OFF_LINE_REACH = 3.0;
// A label may grow up to this many times its theme width where the ring has room, and
// shrinks to no less than this share of it to stay inside the rim.
const qreal MAX_LABEL_WIDEN = 2.2;
const qreal MIN_LABEL_SHARE = 0.5;
// Margin of an icon's drawing inside its place, in drawing units.
const qreal ICON_MARGIN = 4.0;
// Labels stay inside this share of the disc's radius (clear of the rim).
const qreal RIM_INSET_SHARE = 0.955;
// Step (drawing units) of the search for a plate anywhere on the disc.
const qreal LOOSE_STEP = 2.0;
// How many layouts of labels are kept for the texts and states shown lately.
const int MAX_KEPT_LAYOUTS = 96;
// Longest label text (characters) that editing takes.
const int MAX_LABEL_LENGTH = 128;
const QColor TEXT_COLOR(0xd8, 0xee, 0xfb);
const QColor SELECTED_TEXT_COLOR(0xff, 0xff, 0xff);
const QColor VALUE_TEXT_COLOR(0x9b, 0xe0, 0xff);
const QColor PLATE_COLOR(0x10, 0x18, 0x22, 235);
const QColor PLATE_BORDER_COLOR(0x6c, 0xc0, 0xee);

void drawTheme(QPainter *painter, const QString &id, const QRectF &target)
{
    RendererContainer *r = ThemeProvider::getRendererFor(id);
    if (r->isValid())
        Utilities::SvgRenderCache::draw(painter, r->renderer(), r->elementId(), target);
}

double stepOf(const Models::NavigationIcon &icon)
{
    return icon.valueStep() > 0 ? icon.valueStep() : 1.0;
}

int stepCount(const Models::NavigationIcon &icon)
{
    return int(std::floor((icon.maxValue() - icon.minValue()) / stepOf(icon) + 1e-9));
}
} // namespace

NavigationLabels::NavigationLabels(QQuickItem *parent)
    : SvgControlObject(QStringLiteral("navigation"), parent)
{
    rebuildPlaces();
}

NavigationLabels::~NavigationLabels() = default;

QList<QRectF> NavigationLabels::fitPlaces(const QList<QRectF> &places, const QPointF &center,
                                          qreal radius, const QList<QRectF> &obstacles)
{
    QList<QRectF> fitted;
    for (int i = 0; i < places.size(); ++i) {
        const QRectF base = places.at(i);
        if (radius <= 0.0) {
            fitted.append(base);
            continue;
        }
        QList<QRectF> blocked = obstacles;
        for (int j = 0; j < places.size(); ++j)
            if (j != i)
                blocked.append(places.at(j));
        // Some hundred thousand corners are tried: the square of the distance answers at
        // once for all but those within a hair of the circle, which the distance decides.
        const qreal inside = radius * radius * (1.0 - 1e-9);
        const qreal outside = radius * radius * (1.0 + 1e-9);
        const auto beyond = [&](const QPointF &corner) {
            const qreal dx = corner.x() - center.x();
            const qreal dy = corner.y() - center.y();
            const qreal square = dx * dx + dy * dy;
            if (square < inside)
                return false;
            if (square > outside)
                return true;
            return QLineF(center, corner).length() > radius;
        };
        const auto fits = [&](const QRectF &r) {
            for (const QPointF &corner : { r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight() })
                if (beyond(corner))
                    return false;
            for (const QRectF &b : std::as_const(blocked))
                if (r.intersects(b))
                    return false;
            return true;
        };
        // The widest place on the label's line that stays inside the ring, nearest to
        // the theme's place; moved sideways only where that gives more room.
        QRectF best;
        const qreal maxWidth = base.width() * MAX_LABEL_WIDEN;
        for (qreal step = 0.0; step <= 2.0 * base.width(); step += 1.0) {
            // 0, 1, -1, 2, -2, ...: the nearest places first.
            const qreal shift = (int(step) % 2 == 1 ? 1.0 : -1.0) * std::ceil(step / 2.0);
            const qreal cx = base.center().x() + shift;
            for (qreal w = maxWidth; w >= base.width() * MIN_LABEL_SHARE; w -= 1.0) {
                const QRectF r(cx - w / 2, base.top(), w, base.height());
                if (fits(r)) {
                    // A shift is worth it only when it gives more room.
                    if (best.isEmpty() || r.width() > best.width() + 0.5)
                        best = r;
                    break;
                }
            }
        }
        fitted.append(best.isEmpty() ? base : best);
    }
    return fitted;
}

void NavigationLabels::rebuildPlaces()
{
    QList<Slot> old = m_slots;
    m_slots.clear();
    QList<QRectF> places;
    for (int i = 0;; ++i) {
        const QRectF place = boundsOnElement(SLIDER_PLACEHOLDER.arg(i + 1));
        if (place.isEmpty())
            break;
        places.append(place);
    }
    // The ring between the icons and the rim gives the labels their room.
    const QRectF disc = boundsOnElement(NavigationControl::BACKGROUND_ID);
    QList<QRectF> icons;
    for (int i = 0; i < places.size(); ++i) {
        const QRectF icon = boundsOnElement(NavigationControl::ICON_PLACEHOLDER.arg(i + 1));
        // The icons' drawings keep a margin inside their places.
        if (!icon.isEmpty())
            icons.append(icon.adjusted(ICON_MARGIN, ICON_MARGIN, -ICON_MARGIN, -ICON_MARGIN));
    }
    m_iconPlaces = icons;
    ++m_roomRevision;
    for (Slot &slot : old)
        slot.layout.key.clear();
    // The same drawing gives the same places (the theme is applied again at the start).
    if (places != m_themePlaces || disc != m_themeDisc || icons != m_themeIcons
        || m_fittedPlaces.size() != places.size()) {
        m_themePlaces = places;
        m_themeDisc = disc;
        m_themeIcons = icons;
        m_fittedPlaces = disc.isEmpty()
                ? places
                : fitPlaces(places, disc.center(), disc.width() / 2 * RIM_INSET_SHARE, icons);
    }
    const QList<QRectF> fitted = m_fittedPlaces;
    for (int i = 0; i < fitted.size(); ++i) {
        Slot s = i < old.size() ? old.at(i) : Slot();
        s.place = fitted.at(i);
        // The segment's middle: the direction of its icon, else of its label's place.
        const QRectF icon = boundsOnElement(NavigationControl::ICON_PLACEHOLDER.arg(i + 1));
        const QPointF middle = icon.isEmpty() ? places.at(i).center() : icon.center();
        if (!disc.isEmpty()) {
            const qreal a = qRadiansToDegrees(std::atan2(middle.x() - disc.center().x(), disc.center().y() - middle.y()));
            s.direction = a < 0 ? a + 360.0 : a;
        }
        m_slots.append(s);
    }
    update();
}

int NavigationLabels::count() const
{
    return m_slots.size();
}

QRectF NavigationLabels::labelRect(int segment) const
{
    const Slot *s = slot(segment);
    return s ? s->place : QRectF();
}

NavigationLabels::Slot *NavigationLabels::slot(int segment)
{
    return segment >= 0 && segment < m_slots.size() ? &m_slots[segment] : nullptr;
}

const NavigationLabels::Slot *NavigationLabels::slot(int segment) const
{
    return segment >= 0 && segment < m_slots.size() ? &m_slots[segment] : nullptr;
}

void NavigationLabels::setLabel(int segment, const Models::NavigationIcon &icon)
{
    Slot *s = slot(segment);
    if (!s)
        return;
    const bool sameIcon = s->hasLabel && s->icon.m_id == icon.m_id;
    if (sameIcon && s->icon == icon)
        return;
    if (!sameIcon) {
        s->dropDownIndex = -1;
        s->pending = false;
        if (m_editingSegment == segment)
            endEditing(false);
    }
    s->hasLabel = true;
    s->icon = icon;
    s->value = icon.value();
    update();
}

void NavigationLabels::clearLabel(int segment)
{
    Slot *s = slot(segment);
    if (!s || !s->hasLabel)
        return;
    if (m_editingSegment == segment)
        endEditing(false);
    s->hasLabel = false;
    s->icon = Models::NavigationIcon();
    s->pending = false;
    update();
}

void NavigationLabels::clearLabels()
{
    for (int i = 0; i < m_slots.size(); ++i)
        clearLabel(i);
}

QString NavigationLabels::labelText(int segment) const
{
    const Slot *s = slot(segment);
    return s && s->hasLabel ? s->icon.labelText() : QString();
}

bool NavigationLabels::hasLabel(int segment) const
{
    const Slot *s = slot(segment);
    return s && s->hasLabel;
}

// Sliders

void NavigationLabels::showAllSliders()
{
    for (Slot &s : m_slots)
        s.sliderVisible = true;
    update();
}

void NavigationLabels::hideAllSliders()
{
    for (Slot &s : m_slots)
        s.sliderVisible = false;
    update();
}

void NavigationLabels::setSliderImageVisible(int segment, bool visible)
{
    if (Slot *s = slot(segment); s && s->sliderVisible != visible) {
        s->sliderVisible = visible;
        update();
    }
}

bool NavigationLabels::isSliderImageVisible(int segment) const
{
    const Slot *s = slot(segment);
    return s && s->sliderVisible;
}

void NavigationLabels::setSliderValue(int segment, double value)
{
    if (Slot *s = slot(segment)) {
        s->value = value;
        s->icon.setValue(value);
        s->pending = false;
        update();
    }
}

double NavigationLabels::sliderValue(int segment) const
{
    const Slot *s = slot(segment);
    return s ? s->value : 0.0;
}

void NavigationLabels::setSliderValueStep(int segment, double step)
{
    if (Slot *s = slot(segment)) {
        s->icon.setValueStep(step);
        update();
    }
}

void NavigationLabels::setSliderValuePrecision(int segment, int precision)
{
    if (Slot *s = slot(segment)) {
        s->icon.setValuePrecision(precision);
        update();
    }
}

void NavigationLabels::setSliderValueFormat(int segment, const QString &format)
{
    if (Slot *s = slot(segment)) {
        s->icon.setValueFormat(format);
        update();
    }
}

void NavigationLabels::setSliderValueBounds(int segment, double minValue, double maxValue, double step)
{
    if (Slot *s = slot(segment)) {
        s->icon.setMinValue(minValue);
        s->icon.setMaxValue(maxValue);
        s->icon.setValueStep(step);
        update();
    }
}

void NavigationLabels::setSliderInvalidValueSteps(int segment, const QSet<int> &steps)
{
    if (Slot *s = slot(segment))
        s->icon.setInvalidValueSteps(steps);
}

QString NavigationLabels::sliderText(int segment) const
{
    const Slot *s = slot(segment);
    if (!s)
        return QString();
    const double v = s->pending ? s->pendingValue : s->value;
    return Models::NavigationIcon::formatValue(v, s->icon.valuePrecision(), s->icon.valueFormat());
}

void NavigationLabels::stepSlider(int segment, int direction)
{
    Slot *s = slot(segment);
    if (!s || !s->hasLabel || s->icon.maxValue() <= s->icon.minValue())
        return;
    const double step = stepOf(s->icon);
    const int steps = stepCount(s->icon);
    const double current = s->pending ? s->pendingValue : s->value;
    int k = int(std::lround((current - s->icon.minValue()) / step));
    const QSet<int> invalid = s->icon.invalidValueSteps();
    for (int tries = 0; tries <= steps; ++tries) {
        k += direction;
        if (k < 0 || k > steps)
            return;
        if (!invalid.contains(k))
            break;
    }
    s->pendingValue = std::clamp(s->icon.minValue() + k * step, s->icon.minValue(), s->icon.maxValue());
    s->pending = true;
    update();
}

void NavigationLabels::moveSliderDown(int segment)
{
    stepSlider(segment, -1);
}

void NavigationLabels::moveSliderUp(int segment)
{
    stepSlider(segment, 1);
}

void NavigationLabels::applyCurrentValue(int segment)
{
    Slot *s = slot(segment);
    if (!s || !s->pending)
        return;
    s->pending = false;
    s->value = s->pendingValue;
    update();
    Q_EMIT sliderValueChanged(segment);
}

void NavigationLabels::setValueFromPoint(int segment, const QPointF &point)
{
    Slot *s = slot(segment);
    if (!s || s->icon.maxValue() <= s->icon.minValue())
        return;
    const QRectF p = s->place;
    const double share = std::clamp((point.x() - p.left()) / p.width(), 0.0, 1.0);
    const double step = stepOf(s->icon);
    int k = int(std::lround(share * (s->icon.maxValue() - s->icon.minValue()) / step));
    const QSet<int> invalid = s->icon.invalidValueSteps();
    const int steps = stepCount(s->icon);
    for (int d = 0; d <= steps && invalid.contains(k); ++d)
        k = invalid.contains(k + d) ? k : k + d;
    if (invalid.contains(k))
        return;
    s->pendingValue = std::clamp(s->icon.minValue() + k * step, s->icon.minValue(), s->icon.maxValue());
    s->pending = true;
    update();
}

// Refresh buttons and editing

void NavigationLabels::setLabelsRefreshButtonsVisible(bool visible)
{
    if (m_refreshButtonsVisible == visible)
        return;
    m_refreshButtonsVisible = visible;
    update();
}

void NavigationLabels::setCanEditLabels(bool canEdit)
{
    m_canEditLabels = canEdit;
    if (!canEdit && isEditing())
        endEditing(false);
}

void NavigationLabels::setSelectedSegment(int segment)
{
    if (m_selectedSegment == segment)
        return;
    m_selectedSegment = segment;
    update();
}

QString NavigationLabels::cleanLabelText(const QString &text)
{
    QString clean;
    clean.reserve(text.size());
    for (const QChar c : text) {
        // Control and format characters (also the ones XML cannot hold) and lone
        // surrogates are dropped; a line or tab break becomes a space.
        const QChar::Category category = c.category();
        if (c == QLatin1Char('\n') || c == QLatin1Char('\t') || c == QLatin1Char('\r'))
            clean += QLatin1Char(' ');
        else if (category == QChar::Other_Control || category == QChar::Other_Format
                 || c == QChar(0xfffe) || c == QChar(0xffff))
            continue;
        else
            clean += c;
    }
    // Surrogates only in pairs.
    QString paired;
    paired.reserve(clean.size());
    for (int i = 0; i < clean.size(); ++i) {
        const QChar c = clean.at(i);
        if (c.isHighSurrogate() && i + 1 < clean.size() && clean.at(i + 1).isLowSurrogate()) {
            paired += c;
            paired += clean.at(++i);
        } else if (!c.isSurrogate()) {
            paired += c;
        }
    }
    return paired.simplified().trimmed();
}

bool NavigationLabels::startEditing(int segment)
{
    Slot *s = slot(segment);
    if (!m_canEditLabels || !s || !s->hasLabel)
        return false;
    if (isEditing())
        endEditing(false);
    m_editingSegment = segment;
    m_editText = s->icon.labelText();
    m_editCursor = m_editText.size();
    update();
    Q_EMIT labelEditStart(segment);
    return true;
}

void NavigationLabels::endEditing(bool commit)
{
    if (!isEditing())
        return;
    const int segment = m_editingSegment;
    const QString text = cleanLabelText(m_editText);
    m_editingSegment = -1;
    m_editText.clear();
    update();
    if (commit && !text.isEmpty() && text != labelText(segment)) {
        m_offeringSegment = segment;
        m_offeredText = text;
        bool allowed = false;
        Q_EMIT labelTextChanged(segment, allowed);
        m_offeringSegment = -1;
        m_offeredText.clear();
        if (allowed) {
            if (Slot *s = slot(segment)) {
                s->icon.setTooltip(text);
                update();
            }
        }
    }
    Q_EMIT labelEditEnd(segment);
}

QString NavigationLabels::editedTextAt(int segment) const
{
    if (segment == m_offeringSegment)
        return m_offeredText;
    if (segment == m_editingSegment)
        return cleanLabelText(m_editText);
    return QString();
}

// What a label shows and how: its text (with the slider's value while selected), and the
// layout found for it, once for each text and state.

QString NavigationLabels::shownText(int segment) const
{
    const Slot *s = slot(segment);
    if (!s || !s->hasLabel)
        return QString();
    const bool hasSlider = s->sliderVisible && s->icon.maxValue() > s->icon.minValue();
    // The selected label names its device beside the value its slider sets.
    if (hasSlider && segment == m_selectedSegment && !s->icon.labelText().isEmpty())
        return s->icon.labelText() + QStringLiteral("  ") + sliderText(segment);
    if (hasSlider && (segment == m_selectedSegment || s->pending))
        return sliderText(segment);
    return s->icon.labelText();
}

QString NavigationLabels::secondRow(int segment) const
{
    const Slot *s = slot(segment);
    if (!s || !s->hasLabel || (s->sliderVisible && s->icon.maxValue() > s->icon.minValue())
        || !s->icon.supportsExtendedInfo())
        return QString();
    const QList<Models::DropDownItemModel *> models = s->icon.dropDownItemsModels();
    if (s->dropDownIndex >= 0 && s->dropDownIndex < models.size() && models.at(s->dropDownIndex))
        return models.at(s->dropDownIndex)->text();
    return s->icon.dropDownText();
}

QString NavigationLabels::layoutKey(int segment, const QString &presence) const
{
    const Slot &s = m_slots.at(segment);
    const QString text = segment == m_editingSegment ? m_editText : shownText(segment);
    return QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8")
            .arg(segment)
            .arg(segment == m_selectedSegment)
            .arg(segment == m_editingSegment)
            .arg(m_refreshButtonsVisible)
            .arg(s.sliderVisible && s.icon.maxValue() > s.icon.minValue())
            .arg(presence, secondRow(segment), text);
}

const NavigationLabels::Layout &NavigationLabels::layoutOf(int segment) const
{
    placeLabels();
    return m_slots.at(segment).layout;
}

void NavigationLabels::placeLabels() const
{
    QString presence;
    for (const Slot &other : m_slots)
        presence += other.hasLabel ? QLatin1Char('1') : QLatin1Char('0');
    QStringList keys;
    keys.reserve(m_slots.size());
    for (int i = 0; i < m_slots.size(); ++i)
        keys.append(m_slots.at(i).hasLabel ? layoutKey(i, presence) : QString());
    const QString all = keys.join(QChar(0x1e));
    if (all == m_placedKey && m_placedRevision == m_roomRevision)
        return;
    m_placedKey = all;
    m_placedRevision = m_roomRevision;
    // The layouts found lately (a selection that moves back and forth finds them again).
    if (m_layoutsRevision != m_roomRevision || m_layouts.size() > MAX_KEPT_LAYOUTS) {
        m_layouts.clear();
        m_layoutsRevision = m_roomRevision;
    }
    const auto laidOut = [this](int segment, const QString &key) {
        auto kept = m_layouts.constFind(key);
        if (kept == m_layouts.constEnd()) {
            Layout made = makeLayout(segment, segment == m_editingSegment ? m_editText : shownText(segment));
            made.key = key;
            kept = m_layouts.insert(key, made);
        }
        return kept.value();
    };
    m_claimed.clear();
    m_deferShortening = true;
    for (int i = 0; i < m_slots.size(); ++i)
        if (m_slots.at(i).hasLabel)
            m_slots.at(i).layout = laidOut(i, keys.at(i));
    m_deferShortening = false;

    // The plates and the labels that found no room for their whole text, the selected
    // label's first: each keeps clear of what the others draw and of the plates laid
    // before it.
    QList<int> pending;
    for (int i = 0; i < m_slots.size(); ++i) {
        const Layout &l = m_slots.at(i).layout;
        if (!m_slots.at(i).hasLabel || !(l.plate || (l.cramped && !m_plateObstacles.isEmpty())))
            continue;
        if (i == m_selectedSegment)
            pending.prepend(i);
        else
            pending.append(i);
    }
    if (pending.isEmpty())
        return;
    const auto bordered = [](const QRectF &r) {
        return r.adjusted(-PLATE_BORDER, -PLATE_BORDER, PLATE_BORDER, PLATE_BORDER);
    };
    // What the labels laid draw on: the whole areas, and the parts alone.
    QList<QRectF> areas;
    QList<QRectF> parts;
    for (int i = 0; i < m_slots.size(); ++i) {
        if (m_slots.at(i).hasLabel && !pending.contains(i)) {
            areas.append(m_slots.at(i).layout.area);
            parts += partsOf(i);
        }
    }
    const auto keyOf = [&keys](int segment, const char *mode, const QList<QRectF> &claimed) {
        QString key = keys.at(segment) + QLatin1Char('|') + QLatin1String(mode);
        for (const QRectF &r : claimed)
            key += QStringLiteral("%1,%2,%3,%4;").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
        return key;
    };
    for (int k = 0; k < pending.size(); ++k) {
        const int segment = pending.at(k);
        const Slot &s = m_slots.at(segment);
        m_claimed = areas;
        const bool clear = s.layout.plate && clearOfClaimed(bordered(s.layout.area));
        if (!clear || s.layout.cramped) {
            Layout found;
            if (s.layout.plate && !clear) {
                // Another plate, kept clear of what is laid.
                m_placing = Placing::Plate;
                found = laidOut(segment, keyOf(segment, "p", m_claimed));
            }
            if (!found.plate) {
                // A plate may also lie over the room of another label's place that its
                // text leaves free, though never over the places of the labels still to
                // be laid (they may fall back to them).
                QList<QRectF> claimed = parts;
                for (int later = k + 1; later < pending.size(); ++later)
                    claimed.append(m_slots.at(pending.at(later)).place);
                m_claimed = claimed;
                m_placing = Placing::Loose;
                found = laidOut(segment, keyOf(segment, "l", claimed));
                m_claimed = areas;
            }
            m_placing = Placing::Alone;
            if (found.plate && !found.cramped)
                s.layout = found;
            else if (s.layout.deferred || !clear)
                // No plate with the whole text anywhere: shortened, clear of what is laid.
                s.layout = laidOut(segment, keyOf(segment, "f", m_claimed));
        }
        const QRectF area = s.layout.plate ? bordered(s.layout.area) : s.layout.area;
        areas.append(area);
        parts += s.layout.plate ? QList<QRectF>{ area } : partsOf(segment);
    }
    m_claimed.clear();
}

bool NavigationLabels::clearOfClaimed(const QRectF &r) const
{
    return std::none_of(m_claimed.cbegin(), m_claimed.cend(), [&r](const QRectF &c) { return r.intersects(c); });
}

bool NavigationLabels::fitsRing(int segment, const QRectF &r) const
{
    const QRectF disc = boundsOnElement(NavigationControl::BACKGROUND_ID);
    if (disc.isEmpty())
        return false;
    const qreal radius = disc.width() / 2 * RIM_INSET_SHARE;
    const qreal half = 180.0 / std::max(1, int(m_slots.size()));
    const qreal direction = m_slots.at(segment).direction;
    const QRectF near = m_slots.at(segment).place.adjusted(-NEAR_PLACE, 0, NEAR_PLACE, 0);
    for (const QPointF &corner : { r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight() }) {
        const QLineF line(disc.center(), corner);
        if (line.length() > radius)
            return false;
        if (near.contains(corner))
            continue;
        // Inside the segment's sector: a label reads as its own icon's.
        qreal a = qRadiansToDegrees(std::atan2(corner.x() - disc.center().x(), disc.center().y() - corner.y()));
        qreal off = std::fabs(std::remainder(a - direction, 360.0));
        if (off > half && line.length() * std::sin(qDegreesToRadians(std::min(90.0, off - half))) > SECTOR_TOLERANCE)
            return false;
    }
    for (const QRectF &icon : m_iconPlaces)
        if (r.intersects(icon))
            return false;
    for (int other = 0; other < m_slots.size(); ++other)
        if (other != segment && r.intersects(m_slots.at(other).place))
            return false;
    return clearOfButtons(r) && clearOfClaimed(r);
}

bool NavigationLabels::clearOfButtons(const QRectF &r) const
{
    // Every label keeps clear of the open command buttons, which are drawn over it.
    return std::none_of(m_plateObstacles.cbegin(), m_plateObstacles.cend(),
                        [&r](const QRectF &b) { return r.intersects(b); });
}

bool NavigationLabels::fitsPlate(int segment, const QRectF &r) const
{
    const QRectF disc = boundsOnElement(NavigationControl::BACKGROUND_ID);
    const qreal radius = disc.width() / 2 * RIM_INSET_SHARE;
    for (const QPointF &corner : { r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight() })
        if (QLineF(disc.center(), corner).length() > radius)
            return false;
    for (const QList<QRectF> *blocks : { &m_iconPlaces, &m_plateObstacles })
        for (const QRectF &b : *blocks)
            if (r.intersects(b))
                return false;
    // Nor over another label's place (its text row and its slider bar), unless only what
    // it draws is kept clear of (m_claimed).
    if (m_placing != Placing::Loose)
        for (int other = 0; other < m_slots.size(); ++other)
            if (other != segment && m_slots.at(other).hasLabel && r.intersects(m_slots.at(other).place))
                return false;
    return clearOfClaimed(r);
}

QRectF NavigationLabels::findRoom(int segment, const QSizeF &size, const QList<QRectF> &pieces, const QRectF &row,
                                  bool anchoredBelow, bool plate) const
{
    const QRectF p = m_slots.at(segment).place;
    const qreal top = anchoredBelow ? row.bottom() - size.height() : row.center().y() - size.height() / 2;
    if (!plate && m_offItsLine)
        return findRoomOffItsLine(segment, size, pieces, top);
    if (!plate) {
        // Near its place: moved sideways by at most half the place's width. What is drawn
        // (each line, the mark) must fit, not the whole box round it.
        for (int step = 0; step <= int(p.width()); ++step) {
            const qreal shift = (step % 2 == 1 ? 1.0 : -1.0) * std::ceil(step / 2.0);
            const QPointF origin(p.center().x() + shift - size.width() / 2, top);
            const bool fits = std::all_of(pieces.cbegin(), pieces.cend(), [&](const QRectF &piece) {
                const QRectF r = piece.translated(origin);
                return (p.contains(r) && clearOfButtons(r) && clearOfClaimed(r)) || fitsRing(segment, r);
            });
            if (fits)
                return QRectF(origin, size);
        }
        return QRectF();
    }
    const QRectF disc = boundsOnElement(NavigationControl::BACKGROUND_ID);
    if (disc.isEmpty())
        return QRectF();
    const qreal radius = disc.width() / 2 * RIM_INSET_SHARE;
    // The slider bar under the text row stays where it is: the plate keeps off it.
    const Slot &s = m_slots.at(segment);
    const QRectF bar = s.sliderVisible && s.icon.maxValue() > s.icon.minValue()
            ? QRectF(p.left(), row.bottom(), p.width(), p.bottom() - row.bottom())
            : QRectF();
    if (m_placing == Placing::Loose) {
        // Anywhere on the disc clear of the centre button, the nearest place first: rows
        // by their distance from the label's line, each from the place's middle outwards.
        const QRectF centre = boundsOnElement(NavigationControl::CENTER_BUTTON_ID);
        QRectF best;
        qreal bestDistance = std::numeric_limits<qreal>::max();
        for (qreal dy = 0; dy <= 2 * radius && dy * dy < bestDistance; dy += LOOSE_STEP) {
            for (const int sign : { 1, -1 }) {
                const qreal y = top + sign * dy;
                const qreal reach = std::max(std::fabs(y - disc.center().y()),
                                             std::fabs(y + size.height() - disc.center().y()));
                if ((dy == 0 && sign < 0) || reach >= radius)
                    continue;
                const qreal half = std::sqrt(radius * radius - reach * reach);
                const qreal left = disc.center().x() - half;
                const qreal right = disc.center().x() + half - size.width();
                const qreal middle = std::clamp(p.center().x() - size.width() / 2, left, std::max(left, right));
                for (qreal dx = 0; dx <= right - left; dx += LOOSE_STEP) {
                    const qreal distance = dx * dx + dy * dy;
                    if (distance >= bestDistance)
                        break;
                    for (const qreal x : { middle + dx, middle - dx }) {
                        if (x < left || x > right)
                            continue;
                        const QRectF r(x, y, size.width(), size.height());
                        const QRectF bordered = r.adjusted(-PLATE_BORDER, -PLATE_BORDER, PLATE_BORDER, PLATE_BORDER);
                        if (!bordered.intersects(bar) && !bordered.intersects(centre) && fitsPlate(segment, bordered)) {
                            best = r;
                            bestDistance = distance;
                            break;
                        }
                    }
                }
            }
        }
        return best;
    }
    // On the label's line, moved sideways as little as needed to keep clear of the icons
    // and of the other labels; else on the nearest line above or below.
    for (int step = 0; step <= int(p.height() * 2); ++step) {
        for (const int sign : { 1, -1 }) {
            if (step == 0 && sign < 0)
                continue;
            const qreal y = top + sign * step;
            const qreal dy = std::max(std::fabs(y - disc.center().y()),
                                      std::fabs(y + size.height() - disc.center().y()));
            if (dy >= radius)
                continue;
            const qreal half = std::sqrt(radius * radius - dy * dy);
            const qreal left = disc.center().x() - half;
            const qreal right = disc.center().x() + half;
            if (size.width() > right - left)
                continue;
            const qreal middle = std::clamp(p.center().x() - size.width() / 2, left, right - size.width());
            for (qreal dx = 0; dx <= right - left; dx += 1.0) {
                for (const qreal x : { middle + dx, middle - dx }) {
                    if (x < left || x + size.width() > right)
                        continue;
                    const QRectF r(x, y, size.width(), size.height());
                    const QRectF bordered = r.adjusted(-PLATE_BORDER, -PLATE_BORDER, PLATE_BORDER, PLATE_BORDER);
                    // It stays over or under its own place.
                    if (r.left() < p.right() && r.right() > p.left() && !bordered.intersects(bar)
                        && fitsPlate(segment, bordered))
                        return r;
                }
            }
        }
    }
    return QRectF();
}

QRectF NavigationLabels::findRoomOffItsLine(int segment, const QSizeF &size, const QList<QRectF> &pieces,
                                            qreal top) const
{
    const QRectF disc = boundsOnElement(NavigationControl::BACKGROUND_ID);
    if (disc.isEmpty() || m_slots.isEmpty())
        return QRectF();
    const QPointF c = disc.center();
    const qreal radius = disc.width() / 2 * RIM_INSET_SHARE;
    const QRectF p = m_slots.at(segment).place;
    // The rays that part the segment from its neighbours, clockwise from the top.
    const qreal half = 180.0 / std::max(1, int(m_slots.size()));
    const qreal direction = m_slots.at(segment).direction;
    const auto ray = [](qreal degrees) {
        const qreal a = qDegreesToRadians(degrees);
        return QPointF(std::sin(a), -std::cos(a));
    };
    const QPointF first = ray(direction - half);
    const QPointF last = ray(direction + half);
    // The block's left edge x where each of its corners lies on the inner side of both rays
    // (within the tolerance): a linear bound on x for each corner and ray.
    const auto span = [&](qreal y, qreal *lo, qreal *hi) {
        const qreal reach = std::max(std::fabs(y - c.y()), std::fabs(y + size.height() - c.y()));
        if (reach >= radius)
            return false;
        const qreal chord = std::sqrt(radius * radius - reach * reach);
        *lo = c.x() - chord;
        *hi = c.x() + chord - size.width();
        // (A segment wider than a half turn has no such bounds: fitsRing alone decides.)
        if (half >= 90.0)
            return *lo <= *hi;
        for (const qreal cy : { y, y + size.height() }) {
            for (const qreal dx : { 0.0, size.width() }) {
                // For the corner v = (x + dx - c.x, cy - c.y): first x v >= -tolerance and
                // v x last >= -tolerance.
                const qreal vy = cy - c.y();
                for (const auto &[a, b] : { std::pair<qreal, qreal>{ -first.y(), first.x() * vy },
                                            std::pair<qreal, qreal>{ last.y(), -last.x() * vy } }) {
                    // a * (x + dx - c.x) + b >= -tolerance
                    const qreal rest = b + SECTOR_TOLERANCE;
                    if (std::fabs(a) < 1e-9) {
                        if (rest < 0)
                            return false;
                    } else if (a > 0) {
                        *lo = std::max(*lo, c.x() - dx - rest / a);
                    } else {
                        *hi = std::min(*hi, c.x() - dx - rest / a);
                    }
                }
            }
        }
        return *lo <= *hi;
    };
    // The nearest line first, above before below; on each the nearest place to the label's
    // own middle.
    const int rows = int(std::ceil(p.height() * OFF_LINE_REACH));
    for (int dy = 1; dy <= rows; ++dy) {
        for (const int sign : { -1, 1 }) {
            const qreal y = top + sign * dy;
            qreal lo = 0.0;
            qreal hi = 0.0;
            if (!span(y, &lo, &hi))
                continue;
            const qreal middle = std::clamp(p.center().x() - size.width() / 2, lo, hi);
            for (qreal dx = 0.0; middle + dx <= hi || middle - dx >= lo; dx += 1.0) {
                for (const int side : { 1, -1 }) {
                    const qreal x = middle + side * dx;
                    if (x < lo || x > hi || (dx == 0.0 && side < 0))
                        continue;
                    const QPointF origin(x, y);
                    const bool fits = std::all_of(pieces.cbegin(), pieces.cend(), [&](const QRectF &piece) {
                        return fitsRing(segment, piece.translated(origin));
                    });
                    if (fits)
                        return QRectF(origin, size);
                }
            }
        }
    }
    return QRectF();
}

NavigationLabels::Layout NavigationLabels::makeLayout(int segment, const QString &text) const
{
    const Slot &s = m_slots.at(segment);
    const QRectF p = s.place;
    const bool hasSlider = s.sliderVisible && s.icon.maxValue() > s.icon.minValue();
    const QString second = secondRow(segment);
    const bool below = hasSlider || s.icon.supportsExtendedInfo();
    const qreal edge = m_refreshButtonsVisible ? p.height() * TEXT_SHARE : 0.0;
    // The text row of the place: over the slider bar or the second row, else in the middle.
    QRectF row(p.left(), p.top(), p.width(), p.height() * TEXT_SHARE);
    if (!below)
        row.moveTop(p.top() + (p.height() - row.height()) / 2);
    const bool selected = segment == m_selectedSegment && segment != m_editingSegment;

    Layout l;
    l.area = p;
    l.font = QGuiApplication::font();
    l.font.setBold(selected);
    const int base = std::max(MIN_FONT_PX, int(row.height() * FONT_SHARE));
    const int small = std::max(MIN_FONT_PX, std::min(base - 1, int(row.height() * TWO_LINE_FONT_SHARE)));
    l.secondFont = l.font;
    l.secondFont.setBold(false);
    l.secondFont.setPixelSize(std::max(6, int(p.height() * (1.0 - TEXT_SHARE) * SECOND_ROW_FONT_SHARE)));
    const QFontMetricsF secondMetrics(l.secondFont);
    const qreal secondPitch = l.secondFont.pixelSize() * LINE_PITCH;
    const qreal markWidth = edge > 0 ? edge + MARK_GAP : 0.0;

    // The lines in the place itself, the mark at its end, the second row under them.
    const auto inPlace = [&](const QStringList &lines, const QList<QRectF> &rects) {
        l.lines = lines;
        l.lineRects = rects;
        if (edge > 0)
            l.refresh = QRectF(row.right() - edge, row.top(), edge, edge);
        if (!second.isEmpty()) {
            const QRectF rest(p.left(), row.bottom(), p.width(), p.bottom() - row.bottom());
            l.secondRows = QStringList{ secondMetrics.elidedText(second, Qt::ElideRight, rest.width()) };
            l.secondRects = { rest };
        }
        return l;
    };
    if (segment == m_editingSegment) {
        l.font.setPixelSize(base);
        return inPlace({ text }, { QRectF(row.left(), row.top(), row.width() - edge, row.height()) });
    }

    // One way of drawing the label: its lines in that font, the refresh mark beside (0),
    // over (-1) or under (1) them, the second row whole in one line (0) or two (1), or
    // shortened to secondWidth (2); false where the ring has no room for it.
    const auto tryBlock = [&](const QStringList &lines, const QFont &font, int markAt, int secondMode, bool plate,
                              qreal secondWidth) {
        const QFontMetricsF fm(font);
        const qreal pitch = font.pixelSize() * LINE_PITCH;
        const qreal linePitch = lines.size() == 1 ? row.height() : pitch;
        const qreal textHeight = lines.size() * linePitch;
        QList<qreal> widths;
        for (const QString &line : lines)
            widths.append(fm.horizontalAdvance(line) + TEXT_PADDING);
        const qreal lineWidth = *std::max_element(widths.cbegin(), widths.cend());
        const QSizeF head = markAt == 0 ? QSizeF(lineWidth + markWidth, std::max(textHeight, edge))
                                        : QSizeF(std::max(lineWidth, edge), textHeight + edge);
        QStringList secondLines;
        if (!second.isEmpty()) {
            secondLines = secondMode == 2
                    ? QStringList{ secondMetrics.elidedText(second, Qt::ElideRight, secondWidth - TEXT_PADDING) }
                    : TextLines::split(second, secondMode + 1, secondMetrics);
            if (secondLines.size() != (secondMode == 1 ? 2 : 1))
                return false;
        }
        const qreal rowPitch = secondLines.size() == 1 ? std::max(p.bottom() - row.bottom(), secondPitch) : secondPitch;
        const qreal rowWidth = secondLines.isEmpty() ? 0.0 : TextLines::widest(secondLines, secondMetrics) + TEXT_PADDING;
        const qreal margin = plate ? PLATE_PADDING / 2 : 0.0;
        const QSizeF size(std::max(head.width(), rowWidth) + 2 * margin, head.height() + secondLines.size() * rowPitch);
        // Where everything goes, from the block's top left corner.
        const qreal middle = size.width() / 2;
        QRectF textRect;
        QRectF mark;
        if (markAt == 0) {
            textRect = QRectF(middle - head.width() / 2, (head.height() - textHeight) / 2, lineWidth, textHeight);
            if (edge > 0)
                mark = QRectF(textRect.right() + MARK_GAP, (head.height() - edge) / 2, edge, edge);
        } else {
            textRect = QRectF(middle - lineWidth / 2, markAt < 0 ? edge : 0.0, lineWidth, textHeight);
            mark = QRectF(middle - edge / 2, markAt < 0 ? 0.0 : textRect.bottom(), edge, edge);
        }
        QList<QRectF> lineRects;
        QList<QRectF> pieces;
        for (int i = 0; i < lines.size(); ++i) {
            lineRects.append(QRectF(textRect.left(), textRect.top() + i * linePitch, textRect.width(), linePitch));
            pieces.append(QRectF(textRect.center().x() - widths.at(i) / 2, lineRects.last().top(), widths.at(i),
                                 linePitch));
        }
        if (!mark.isEmpty())
            pieces.append(mark);
        QList<QRectF> secondRects;
        for (int i = 0; i < secondLines.size(); ++i) {
            secondRects.append(QRectF(margin, head.height() + i * rowPitch, size.width() - 2 * margin, rowPitch));
            const qreal w = secondMetrics.horizontalAdvance(secondLines.at(i)) + TEXT_PADDING;
            pieces.append(QRectF(middle - w / 2, secondRects.last().top(), w, rowPitch));
        }
        // Over a second row the block ends where the place does.
        const QRectF anchor = secondLines.isEmpty() ? row : QRectF(row.topLeft(), QPointF(row.right(), p.bottom()));
        const QRectF block = findRoom(segment, size, pieces, anchor, below, plate);
        if (block.isEmpty())
            return false;
        const QPointF origin = block.topLeft();
        l.font = font;
        l.lines = lines;
        l.lineRects.clear();
        for (const QRectF &r : std::as_const(lineRects))
            l.lineRects.append(r.translated(origin));
        l.refresh = mark.isEmpty() ? QRectF() : mark.translated(origin);
        l.secondRows = secondLines;
        l.secondRects.clear();
        for (const QRectF &r : std::as_const(secondRects))
            l.secondRects.append(r.translated(origin));
        l.plate = plate;
        l.area = plate ? block : block.united(p);
        return true;
    };
    const QList<int> secondModes = second.isEmpty() ? QList<int>{ 0 } : QList<int>{ 0, 1, 2 };
    // The selected label may go onto a plate at every size; another label only once no
    // size fits round the open command buttons.
    bool onPlate = selected;
    bool inRing = true;
    const auto tryAll = [&](const QStringList &lines, const QFont &font, const QList<int> &marks) {
        // A second row shortened comes last; the mark over the text, or under it where
        // nothing is drawn below, before that.
        for (const int secondMode : secondModes) {
            for (const int markAt : marks) {
                if (markAt != 0 && (edge <= 0 || (markAt > 0 && below)))
                    continue;
                const auto attempt = [&](qreal width) {
                    return (inRing && tryBlock(lines, font, markAt, secondMode, false, width))
                            || (onPlate && tryBlock(lines, font, markAt, secondMode, true, width));
                };
                if (secondMode != 2) {
                    if (attempt(0.0))
                        return true;
                    continue;
                }
                // Shortened, the second row takes the widest room there is.
                const qreal full = secondMetrics.horizontalAdvance(second) + TEXT_PADDING;
                for (qreal width = full; width >= p.width() * MIN_LABEL_SHARE; width -= 3.0)
                    if (attempt(width))
                        return true;
            }
        }
        return false;
    };

    struct Step
    {
        int lines;
        int size;
    };
    const Step steps[] = { { 1, base }, { 1, base - 1 }, { 2, base - 1 }, { 2, small }, { 3, small }, { 4, small } };
    const auto tryEverySize = [&]() {
        for (const Step &step : steps) {
            if (step.size < small)
                continue;
            QFont font = l.font;
            font.setPixelSize(step.size);
            // The selected label is bold on one line; smaller lines read better without.
            font.setBold(selected && step.lines == 1);
            const QStringList lines = TextLines::split(text, step.lines, QFontMetricsF(font));
            if (lines.size() == step.lines && tryAll(lines, font, { 0, -1, 1 }))
                return true;
        }
        return false;
    };
    if (m_placing != Placing::Alone) {
        // Only a plate with the whole text is looked for here.
        onPlate = true;
        inRing = false;
        if (!tryEverySize())
            l.plate = false;
        return l;
    }
    if (tryEverySize())
        return l;
    if (m_plateObstacles.isEmpty()) {
        // No room for the whole text on its line (a long word beside an icon at the side
        // of the wheel): on a line above or below it, still in its own segment. (Round
        // open command buttons a plate takes it instead, below.)
        const bool plateTried = onPlate;
        onPlate = false;
        m_offItsLine = true;
        const bool found = tryEverySize();
        m_offItsLine = false;
        onPlate = plateTried;
        if (found) {
            // Its area is what it draws there: not its place, nor the icon between.
            QRectF area;
            for (const QRectF &r : l.lineRects + l.secondRects + QList<QRectF>{ l.refresh })
                area = area.united(r);
            l.area = area;
            return l;
        }
    }
    if (!onPlate && !m_plateObstacles.isEmpty()) {
        // The ring was tried at every size already: only the plate is left, which is
        // looked for once the other labels are laid out (till then the label keeps its
        // place), or at once.
        onPlate = !m_deferShortening;
        inRing = false;
        const bool found = onPlate && tryEverySize();
        inRing = true;
        if (found)
            return l;
        if (m_deferShortening) {
            l.cramped = true;
            l.deferred = true;
            l.font.setPixelSize(small);
            l.font.setBold(false);
            const QStringList lines = TextLines::fit(text, 2, QFontMetricsF(l.font), row.width() - markWidth - TEXT_PADDING);
            const qreal pitch = small * LINE_PITCH;
            QList<QRectF> rects;
            for (int i = 0; i < lines.size(); ++i)
                rects.append(QRectF(row.left(), row.center().y() - lines.size() * pitch / 2 + i * pitch,
                                    row.width() - markWidth, pitch));
            return inPlace(lines, rects);
        }
    }
    // Nothing takes the whole text: the widest block of two or three small lines that
    // fits, the text shortened in its middle.
    l.cramped = true;
    QFont font = l.font;
    font.setPixelSize(small);
    font.setBold(false);
    const QFontMetricsF fm(font);
    const qreal wanted = fm.horizontalAdvance(text) + TEXT_PADDING;
    // A value beside the name stays whole, on a line of its own.
    const int beforeValue = text.indexOf(QStringLiteral("  "));
    const auto fitted = [&](int count, qreal width) {
        if (beforeValue > 0)
            return TextLines::fit(text.left(beforeValue), count - 1, fm, width)
                    + QStringList{ text.mid(beforeValue).trimmed() };
        return TextLines::fit(text, count, fm, width);
    };
    for (const int count : { 2, 3 })
        for (qreal width = wanted; width >= p.width() * MIN_LABEL_SHARE; width -= 2.0)
            if (tryAll(fitted(count, width - TEXT_PADDING), font, { 0, -1, 1 }))
                return l;
    // The place itself.
    const qreal width = row.width() - markWidth;
    l.font = font;
    const QStringList lines = fitted(2, width - TEXT_PADDING);
    const qreal pitch = small * LINE_PITCH;
    const qreal height = lines.size() * pitch;
    QList<QRectF> rects;
    for (int i = 0; i < lines.size(); ++i)
        rects.append(QRectF(row.left(), row.center().y() - height / 2 + i * pitch, width, pitch));
    return inPlace(lines, rects);
}

QRectF NavigationLabels::labelBox(int segment) const
{
    const Slot *s = slot(segment);
    if (!s)
        return QRectF();
    if (!s->hasLabel)
        return s->place;
    const Layout &l = layoutOf(segment);
    return l.plate ? l.area : s->place;
}

QRectF NavigationLabels::labelArea(int segment) const
{
    const Slot *s = slot(segment);
    if (!s)
        return QRectF();
    return s->hasLabel ? layoutOf(segment).area : s->place;
}

QList<QRectF> NavigationLabels::drawnParts(int segment, bool withBar) const
{
    const Slot *s = slot(segment);
    if (!s || !s->hasLabel)
        return QList<QRectF>();
    placeLabels();
    return partsOf(segment, withBar);
}

QList<QRectF> NavigationLabels::partsOf(int segment, bool withBar) const
{
    const Slot *s = slot(segment);
    const Layout &l = s->layout;
    QList<QRectF> parts;
    if (l.plate) {
        parts.append(l.area.adjusted(-PLATE_BORDER, -PLATE_BORDER, PLATE_BORDER, PLATE_BORDER));
    } else {
        parts += l.lineRects;
        if (m_refreshButtonsVisible && !l.refresh.isEmpty())
            parts.append(l.refresh);
        parts += l.secondRects;
    }
    if (withBar && s->sliderVisible && s->icon.maxValue() > s->icon.minValue())
        parts.append(sliderBarRect(segment));
    return parts;
}

QRectF NavigationLabels::sliderBarRect(int segment) const
{
    const Slot *s = slot(segment);
    if (!s || !(s->icon.maxValue() > s->icon.minValue()))
        return QRectF();
    const qreal barHeight = s->place.height() * BAR_HEIGHT_SHARE;
    return QRectF(s->place.left(), s->place.bottom() - barHeight, s->place.width(), barHeight);
}

bool NavigationLabels::isOnPlate(int segment) const
{
    const Slot *s = slot(segment);
    return s && s->hasLabel && layoutOf(segment).plate;
}

QStringList NavigationLabels::drawnLines(int segment) const
{
    const Slot *s = slot(segment);
    return s && s->hasLabel ? layoutOf(segment).lines : QStringList();
}

QString NavigationLabels::secondRowText(int segment) const
{
    return secondRow(segment);
}

QStringList NavigationLabels::drawnSecondRow(int segment) const
{
    const Slot *s = slot(segment);
    return s && s->hasLabel ? layoutOf(segment).secondRows : QStringList();
}

void NavigationLabels::setPlateObstacles(const QList<QRectF> &places)
{
    if (m_plateObstacles == places)
        return;
    m_plateObstacles = places;
    ++m_roomRevision;
    for (Slot &slot : m_slots)
        slot.layout.key.clear();
    update();
}

QRectF NavigationLabels::refreshRect(int segment) const
{
    const Slot *s = slot(segment);
    if (!s)
        return QRectF();
    if (s->hasLabel && m_refreshButtonsVisible)
        return layoutOf(segment).refresh;
    const qreal edge = s->place.height() * TEXT_SHARE;
    return QRectF(s->place.right() - edge, s->place.top(), edge, edge);
}

QString NavigationLabels::toolTipAt(const QPointF &point) const
{
    if (!isVisible() || opacity() <= 0.0)
        return QString();
    for (int i = 0; i < m_slots.size(); ++i) {
        const Slot &s = m_slots.at(i);
        if (!s.hasLabel || !(labelArea(i).contains(point) || s.place.contains(point)))
            continue;
        if (m_refreshButtonsVisible && refreshRect(i).contains(point))
            // The device's name reads in its own direction, and the sentence in the
            // language's where the translation starts with the name.
            return PathDirection::linesInDirection(
                    tr("Refresh %1").arg(NameDirection::isolated(s.icon.labelText())));
        const QString second = secondRow(i);
        const Layout &l = layoutOf(i);
        const bool onSecond = std::any_of(l.secondRects.cbegin(), l.secondRects.cend(),
                                          [&point](const QRectF &r) { return r.contains(point); });
        if (onSecond && drawnSecondRow(i).join(QLatin1Char(' ')) != second)
            return second;
        return s.icon.labelText();
    }
    return SvgControlObject::toolTipAt(point);
}

// Drawing

void NavigationLabels::updateCache()
{
    SvgControlObject::updateCache();
    rebuildPlaces();
}

void NavigationLabels::retranslateTexts()
{
    SvgControlObject::retranslateTexts();
    update();
}

QRectF NavigationLabels::paintedArea() const
{
    const QSizeF drawing = defaultSize();
    if (drawing.width() <= 0 || drawing.height() <= 0)
        return QRectF();
    QRectF area;
    for (int i = 0; i < m_slots.size(); ++i) {
        const Slot &s = m_slots.at(i);
        if (!s.hasLabel)
            continue;
        const Layout &l = layoutOf(i);
        // What a label draws lies in its place (the slider bar, the second row) and its
        // area; a margin of half its largest font takes the glyphs that reach past their
        // lines, the plate's border and the editing field's frame.
        const qreal margin = PLATE_BORDER + TEXT_PADDING
                + std::max({ l.font.pixelSize(), l.secondFont.pixelSize(), MIN_FONT_PX }) / 2.0;
        area = area.united(s.place.united(l.area).adjusted(-margin, -margin, margin, margin));
    }
    if (area.isEmpty())
        return QRectF(0, 0, 1, 1); // nothing to draw: one empty pixel
    // In the item's coordinates (the drawing is scaled to the item).
    const qreal fx = width() / drawing.width();
    const qreal fy = height() / drawing.height();
    return QRectF(area.left() * fx, area.top() * fy, area.width() * fx, area.height() * fy)
            .adjusted(-1, -1, 1, 1);
}

void NavigationLabels::paint(QPainter *painter)
{
    const QSizeF drawing = defaultSize();
    if (drawing.width() > 0 && drawing.height() > 0
        && (drawing.width() != width() || drawing.height() != height()))
        painter->scale(width() / drawing.width(), height() / drawing.height());
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::TextAntialiasing);
    placeLabels();
    for (int i = 0; i < m_slots.size(); ++i) {
        const Slot &s = m_slots.at(i);
        if (!s.hasLabel)
            continue;
        const Layout &l = s.layout;
        const QRectF p = s.place;
        const bool hasSlider = s.sliderVisible && s.icon.maxValue() > s.icon.minValue();
        if (l.plate) {
            // The label's whole text, on a plate over the ring.
            painter->save();
            painter->setPen(QPen(PLATE_BORDER_COLOR, 1.0));
            painter->setBrush(PLATE_COLOR);
            painter->drawRoundedRect(l.area.adjusted(-PLATE_BORDER / 2, -PLATE_BORDER / 2, PLATE_BORDER / 2,
                                                     PLATE_BORDER / 2),
                                     4, 4);
            painter->restore();
        }
        painter->setFont(l.font);
        if (i == m_editingSegment && !l.lineRects.isEmpty()) {
            const QRectF textRect = l.lineRects.first();
            drawTheme(painter, LABEL_EDIT_ID, textRect.adjusted(-2, -1, 2, 1));
            painter->setPen(SELECTED_TEXT_COLOR);
            painter->save();
            painter->setClipRect(textRect);
            const QFontMetricsF fm(l.font);
            const qreal cursorX = fm.horizontalAdvance(m_editText.left(m_editCursor));
            const qreal shift = std::max(0.0, cursorX - textRect.width() + 3);
            painter->drawText(textRect.translated(2 - shift, 0), Qt::AlignLeft | Qt::AlignVCenter, m_editText);
            const qreal x = textRect.left() + 2 - shift + cursorX;
            painter->drawLine(QPointF(x, textRect.top() + 2), QPointF(x, textRect.bottom() - 2));
            painter->restore();
        } else {
            painter->setPen(i == m_selectedSegment ? SELECTED_TEXT_COLOR : TEXT_COLOR);
            for (int line = 0; line < l.lines.size() && line < l.lineRects.size(); ++line)
                painter->drawText(l.lineRects.at(line), Qt::AlignCenter | Qt::TextDontClip, l.lines.at(line));
        }
        if (m_refreshButtonsVisible && !l.refresh.isEmpty())
            drawTheme(painter, m_pressedRefresh == i ? LABEL_REFRESH_ID + QStringLiteral("_pressed") : LABEL_REFRESH_ID,
                      l.refresh);

        const qreal barHeight = p.height() * BAR_HEIGHT_SHARE;
        const QRectF bar(p.left(), p.bottom() - barHeight, p.width(), barHeight);
        if (hasSlider) {
            drawTheme(painter, SLIDER_BAR_ID, bar);
            const double v = s.pending ? s.pendingValue : s.value;
            const double share = std::clamp((v - s.icon.minValue()) / (s.icon.maxValue() - s.icon.minValue()), 0.0, 1.0);
            if (share > 0)
                drawTheme(painter, SLIDER_FILL_ID, QRectF(bar.left(), bar.top(), bar.width() * share, bar.height()));
        } else if (!l.secondRows.isEmpty()) {
            painter->setFont(l.secondFont);
            painter->setPen(VALUE_TEXT_COLOR);
            for (int row = 0; row < l.secondRows.size() && row < l.secondRects.size(); ++row)
                painter->drawText(l.secondRects.at(row), Qt::AlignCenter | Qt::TextDontClip, l.secondRows.at(row));
        }
    }
}

// Input

int NavigationLabels::segmentAt(const QPointF &point) const
{
    for (int i = 0; i < m_slots.size(); ++i)
        if (m_slots.at(i).hasLabel && (m_slots.at(i).place.contains(point) || labelArea(i).contains(point)))
            return i;
    return -1;
}

void NavigationLabels::handleMousePress(QGraphicsSceneMouseEvent *event, EventConsumer &consumer)
{
    SvgControlObject::handleMousePress(event, consumer);
    if (event->isAccepted() || !isVisible() || opacity() <= 0.0)
        return;
    const QPointF point = mapFromScene(event->scenePos());
    const int segment = segmentAt(point);
    if (segment < 0)
        return;
    const Slot &s = m_slots.at(segment);
    if (m_refreshButtonsVisible && refreshRect(segment).contains(point)) {
        m_pressedRefresh = segment;
        update();
        event->setAccepted(true);
        return;
    }
    if (s.sliderVisible && s.icon.maxValue() > s.icon.minValue()
        && point.y() >= s.place.top() + s.place.height() * TEXT_SHARE) {
        m_draggingSegment = segment;
        setValueFromPoint(segment, point);
        event->setAccepted(true);
    }
}

void NavigationLabels::handleMouseRelease(QGraphicsSceneMouseEvent *event, void *consumer)
{
    if (m_draggingSegment >= 0) {
        const int segment = m_draggingSegment;
        m_draggingSegment = -1;
        applyCurrentValue(segment);
        event->setAccepted(true);
        return;
    }
    if (m_pressedRefresh >= 0) {
        // The click that follows emits the refresh; a moved press only lets go.
        event->setAccepted(true);
        update();
        return;
    }
    SvgControlObject::handleMouseRelease(event, consumer);
}

void NavigationLabels::handleMouseClick(QGraphicsSceneMouseEvent *event)
{
    if (m_pressedRefresh >= 0) {
        const int segment = m_pressedRefresh;
        m_pressedRefresh = -1;
        update();
        event->setAccepted(true);
        Q_EMIT labelRefreshClicked(segment);
        return;
    }
    if (!isVisible() || opacity() <= 0.0)
        return;
    const QPointF point = mapFromScene(event->scenePos());
    const int segment = segmentAt(point);
    if (segment < 0)
        return;
    Slot &s = m_slots[segment];
    if (isEditing() && segment == m_editingSegment) {
        event->setAccepted(true);
        return;
    }
    // The second row of a label with drop-down items cycles through them.
    const QList<Models::DropDownItemModel *> models = s.icon.dropDownItemsModels();
    if (s.icon.supportsExtendedInfo() && !models.isEmpty()
        && point.y() >= s.place.top() + s.place.height() * TEXT_SHARE) {
        s.dropDownIndex = (s.dropDownIndex + 1) % models.size();
        update();
        event->setAccepted(true);
        Q_EMIT row2DropDownItemIconClick(segment, s.dropDownIndex, models.at(s.dropDownIndex));
    }
}

void NavigationLabels::handleMouseDoubleClick(QGraphicsSceneMouseEvent *event)
{
    SvgControlObject::handleMouseDoubleClick(event);
    if (event->isAccepted() || !isVisible())
        return;
    const int segment = segmentAt(mapFromScene(event->scenePos()));
    if (segment >= 0 && startEditing(segment))
        event->setAccepted(true);
}

void NavigationLabels::handleMousePressAndMove(QPointF pressScenePos, QGraphicsSceneMouseEvent *event,
                                               void *consumer)
{
    if (m_draggingSegment >= 0) {
        setValueFromPoint(m_draggingSegment, mapFromScene(event->scenePos()));
        event->setAccepted(true);
        return;
    }
    if (m_pressedRefresh >= 0) {
        m_pressedRefresh = -1;
        update();
    }
    SvgControlObject::handleMousePressAndMove(pressScenePos, event, consumer);
}

void NavigationLabels::handleKeyPress(QKeyEvent *event)
{
    if (!isEditing()) {
        if (event->key() == Qt::Key_F2 && m_selectedSegment >= 0 && startEditing(m_selectedSegment))
            event->setAccepted(true);
        return;
    }
    event->setAccepted(true);
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        endEditing(true);
        return;
    case Qt::Key_Escape:
        endEditing(false);
        return;
    case Qt::Key_Backspace:
        if (m_editCursor > 0)
            m_editText.remove(--m_editCursor, 1);
        break;
    case Qt::Key_Delete:
        if (m_editCursor < m_editText.size())
            m_editText.remove(m_editCursor, 1);
        break;
    case Qt::Key_Left:
        m_editCursor = std::max(0, m_editCursor - 1);
        break;
    case Qt::Key_Right:
        m_editCursor = std::min(int(m_editText.size()), m_editCursor + 1);
        break;
    case Qt::Key_Home:
        m_editCursor = 0;
        break;
    case Qt::Key_End:
        m_editCursor = m_editText.size();
        break;
    default: {
        const QString typed = event->text();
        if (typed.isEmpty() || m_editText.size() + typed.size() > MAX_LABEL_LENGTH)
            break;
        m_editText.insert(m_editCursor, typed);
        m_editCursor += typed.size();
        break;
    }
    }
    update();
}

void NavigationLabels::handleKeyRelease(QKeyEvent *event)
{
    if (isEditing())
        event->setAccepted(true);
}

} // namespace Gadgets
} // namespace Kelvora
