#include "gadgets/NavigationLabels.h"

#include "gadgets/Models/DropDownItemModel.h"
#include "gadgets/NavigationControl.h"
#include "gadgets/RendererContainer.h"
#include "gadgets/ThemeProvider.h"
#include "gadgets/Utilities/AccessibleItem_p.h"
#include "gadgets/Utilities/SvgRenderCache_p.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPen>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace Kelvora {
namespace Gadgets {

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
// Size of each of the two smaller lines of a long name, as a share of the text line.
const qreal TWO_LINE_FONT_SHARE = 0.47;
// A label may grow up to this many times its theme width where the ring has room, and
// shrinks to no less than this share of it to stay inside the rim.
const qreal MAX_LABEL_WIDEN = 2.2;
const qreal MIN_LABEL_SHARE = 0.5;
// Margin of an icon's drawing inside its place, in drawing units.
const qreal ICON_MARGIN = 4.0;
// Labels stay inside this share of the disc's radius (clear of the rim).
const qreal RIM_INSET_SHARE = 0.955;
// Longest label text (characters) that editing takes.
const int MAX_LABEL_LENGTH = 128;
// Scrolling of a label too long for its place: a step, and the pause at each end.
const int SCROLL_STEP_MS = 40;
const qreal SCROLL_STEP_PX = 1.0;
const int SCROLL_PAUSE_STEPS = 25;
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
    , m_scrollTimer(new QTimer(this))
{
    m_scrollTimer->setInterval(SCROLL_STEP_MS);
    connect(m_scrollTimer, &QTimer::timeout, this, &NavigationLabels::onScrollTick);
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
        const auto fits = [&](const QRectF &r) {
            for (const QPointF &corner : { r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight() })
                if (QLineF(center, corner).length() > radius)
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
    m_boxKey.clear();
    const QList<QRectF> fitted = disc.isEmpty()
            ? places
            : fitPlaces(places, disc.center(), disc.width() / 2 * RIM_INSET_SHARE, icons);
    for (int i = 0; i < fitted.size(); ++i) {
        Slot s = i < old.size() ? old.at(i) : Slot();
        s.place = fitted.at(i);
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
    if (segment == m_selectedSegment)
        updateScrolling();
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
    updateScrolling();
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
    m_scrollTimer->stop();
    m_scrollOffset = 0;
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

// The box of a label: its place, or, for the selected label whose text is longer, a plate
// as wide as the text needs and the disc allows on that line, so that the whole name shows.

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

QFont NavigationLabels::labelFont(int segment) const
{
    const Slot *s = slot(segment);
    QFont f = QGuiApplication::font();
    f.setPixelSize(std::max(6, int((s ? s->place.height() : 10.0) * TEXT_SHARE * FONT_SHARE)));
    f.setBold(segment == m_selectedSegment);
    return f;
}

QRectF NavigationLabels::labelBox(int segment) const
{
    const Slot *s = slot(segment);
    if (!s)
        return QRectF();
    const QRectF p = s->place;
    if (segment != m_selectedSegment || segment == m_editingSegment)
        return p;
    const qreal refreshEdge = m_refreshButtonsVisible ? p.height() * TEXT_SHARE : 0.0;
    const QString text = shownText(segment);
    const qreal needed = QFontMetricsF(labelFont(segment)).horizontalAdvance(text) + refreshEdge + 6.0;
    if (needed <= p.width())
        return p;
    // The search below runs once per selection and text.
    const QString key = QStringLiteral("%1|%2|%3|%4").arg(segment).arg(m_refreshButtonsVisible).arg(needed).arg(text);
    if (key == m_boxKey)
        return m_box;
    m_boxKey = key;
    m_box = findPlate(segment, needed);
    return m_box;
}

void NavigationLabels::setPlateObstacles(const QList<QRectF> &places)
{
    if (m_plateObstacles == places)
        return;
    m_plateObstacles = places;
    m_boxKey.clear();
    update();
}

QRectF NavigationLabels::findPlate(int segment, qreal needed) const
{
    const QRectF p = m_slots.at(segment).place;
    const QRectF disc = boundsOnElement(NavigationControl::BACKGROUND_ID);
    if (disc.isEmpty())
        return p;
    const qreal radius = disc.width() / 2 * RIM_INSET_SHARE;
    // On the label's line, moved sideways as little as needed to keep clear of the icons
    // (and, where it can, of the other labels); else on the nearest line above or below.
    for (const bool avoidLabels : { true, false }) {
        QList<QRectF> blocked = m_iconPlaces + m_plateObstacles;
        if (avoidLabels)
            for (int other = 0; other < m_slots.size(); ++other)
                if (other != segment && m_slots.at(other).hasLabel)
                    blocked.append(m_slots.at(other).place);
        for (int step = 0; step <= int(p.height() * 2); ++step) {
            for (const int sign : { 1, -1 }) {
                if (step == 0 && sign < 0)
                    continue;
                const qreal top = p.top() + sign * step;
                const qreal dy = std::max(std::fabs(top - disc.center().y()),
                                          std::fabs(top + p.height() - disc.center().y()));
                if (dy >= radius)
                    continue;
                const qreal half = std::sqrt(radius * radius - dy * dy);
                const qreal left = disc.center().x() - half;
                const qreal right = disc.center().x() + half;
                const qreal width = std::min(needed, right - left);
                if (width <= p.width() && step == 0)
                    return p;
                const qreal middle = std::clamp(p.center().x() - width / 2, left, right - width);
                for (qreal dx = 0; dx <= right - left; dx += 1.0) {
                    for (const qreal x : { middle + dx, middle - dx }) {
                        if (x < left || x + width > right)
                            continue;
                        const QRectF plate(x, top, width, p.height());
                        // It stays over or under its own place.
                        bool free = plate.left() < p.right() && plate.right() > p.left();
                        for (const QRectF &b : std::as_const(blocked))
                            free = free && !plate.intersects(b);
                        if (free)
                            return plate;
                    }
                }
            }
        }
    }
    return p;
}

bool NavigationLabels::drawInTwoLines(QPainter *painter, const QFont &font, const QRectF &rect,
                                      const QString &text)
{
    const int space = text.indexOf(QLatin1Char(' '));
    if (space < 0)
        return false;
    QFont small = font;
    small.setPixelSize(std::max(6, int(rect.height() * TWO_LINE_FONT_SHARE)));
    const QFontMetricsF fm(small);
    // The break whose longer half is shortest (the halves shortened in the middle when
    // even that one does not fit).
    int best = -1;
    qreal bestWidth = 0.0;
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) != QLatin1Char(' '))
            continue;
        const qreal width = std::max(fm.horizontalAdvance(text.left(i)), fm.horizontalAdvance(text.mid(i + 1)));
        if (best < 0 || width < bestWidth) {
            best = i;
            bestWidth = width;
        }
    }
    // A name with its value breaks between the two.
    const int beforeValue = text.indexOf(QStringLiteral("  "));
    if (beforeValue > 0)
        best = beforeValue + 1;
    if (best < 0)
        return false;
    painter->save();
    painter->setFont(small);
    const QRectF top(rect.left(), rect.top(), rect.width(), rect.height() / 2);
    const QRectF bottom(rect.left(), rect.center().y(), rect.width(), rect.height() / 2);
    painter->drawText(top, Qt::AlignHCenter | Qt::AlignBottom,
                      fm.elidedText(text.left(best).trimmed(), Qt::ElideMiddle, rect.width()));
    painter->drawText(bottom, Qt::AlignHCenter | Qt::AlignTop,
                      fm.elidedText(text.mid(best + 1).trimmed(), Qt::ElideMiddle, rect.width()));
    painter->restore();
    return true;
}

QRectF NavigationLabels::refreshRect(int segment) const
{
    const QRectF box = labelBox(segment);
    const qreal edge = box.height() * TEXT_SHARE;
    return QRectF(box.right() - edge, box.top(), edge, edge);
}

QRectF NavigationLabels::textLineRect(int segment) const
{
    const Slot *s = slot(segment);
    if (!s)
        return QRectF();
    const QRectF box = labelBox(segment);
    const bool hasSlider = s->sliderVisible && s->icon.maxValue() > s->icon.minValue();
    const qreal refreshEdge = m_refreshButtonsVisible ? box.height() * TEXT_SHARE : 0.0;
    QRectF textRect(box.left(), box.top(), box.width() - refreshEdge, box.height() * TEXT_SHARE);
    if (!hasSlider && !s->icon.supportsExtendedInfo())
        textRect.moveTop(box.top() + (box.height() - textRect.height()) / 2);
    return textRect;
}

QString NavigationLabels::toolTipAt(const QPointF &point) const
{
    if (!isVisible() || opacity() <= 0.0)
        return QString();
    for (int i = 0; i < m_slots.size(); ++i) {
        const Slot &s = m_slots.at(i);
        if (!s.hasLabel || !(labelBox(i).contains(point) || s.place.contains(point)))
            continue;
        if (m_refreshButtonsVisible && refreshRect(i).contains(point))
            return tr("Refresh %1").arg(s.icon.labelText());
        return s.icon.labelText();
    }
    return SvgControlObject::toolTipAt(point);
}

// Scrolling of a long selected label

void NavigationLabels::updateScrolling()
{
    m_scrollOffset = 0;
    const Slot *s = slot(m_selectedSegment);
    bool needed = false;
    if (s && s->hasLabel && !isEditing() && isVisible())
        needed = QFontMetricsF(labelFont(m_selectedSegment)).horizontalAdvance(shownText(m_selectedSegment))
                > textLineRect(m_selectedSegment).width();
    m_scrollPause = SCROLL_PAUSE_STEPS;
    if (needed)
        m_scrollTimer->start();
    else
        m_scrollTimer->stop();
    update();
}

void NavigationLabels::onScrollTick()
{
    const Slot *s = slot(m_selectedSegment);
    if (!s || !s->hasLabel || isEditing()) {
        m_scrollTimer->stop();
        return;
    }
    if (m_scrollPause > 0) {
        --m_scrollPause;
        return;
    }
    const qreal overflow = QFontMetricsF(labelFont(m_selectedSegment)).horizontalAdvance(shownText(m_selectedSegment))
            - textLineRect(m_selectedSegment).width();
    m_scrollOffset += SCROLL_STEP_PX;
    if (m_scrollOffset >= overflow + 4) {
        // One pass; the text then stays at its start.
        m_scrollTimer->stop();
        m_scrollOffset = 0;
    }
    if (int(m_scrollOffset) % 25 == 0)
        Q_EMIT labelTextScrolling();
    update();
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

void NavigationLabels::paint(QPainter *painter)
{
    const QSizeF drawing = defaultSize();
    if (drawing.width() > 0 && drawing.height() > 0
        && (drawing.width() != width() || drawing.height() != height()))
        painter->scale(width() / drawing.width(), height() / drawing.height());
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::TextAntialiasing);
    for (int i = 0; i < m_slots.size(); ++i) {
        const Slot &s = m_slots.at(i);
        if (!s.hasLabel)
            continue;
        const QRectF p = s.place;
        const bool hasSlider = s.sliderVisible && s.icon.maxValue() > s.icon.minValue();
        const bool refresh = m_refreshButtonsVisible;
        const QRectF box = labelBox(i);
        const QRectF textRect = textLineRect(i);
        if (box != p) {
            // The selected label's whole text, on a plate over the ring.
            painter->save();
            painter->setPen(QPen(PLATE_BORDER_COLOR, 1.0));
            painter->setBrush(PLATE_COLOR);
            painter->drawRoundedRect(box.adjusted(-1, -1, 1, 1), 4, 4);
            painter->restore();
        }

        const QFont f = labelFont(i);
        painter->setFont(f);

        if (i == m_editingSegment) {
            drawTheme(painter, LABEL_EDIT_ID, textRect.adjusted(-2, -1, 2, 1));
            painter->setPen(SELECTED_TEXT_COLOR);
            painter->save();
            painter->setClipRect(textRect);
            const QFontMetricsF fm(f);
            const qreal cursorX = fm.horizontalAdvance(m_editText.left(m_editCursor));
            const qreal shift = std::max(0.0, cursorX - textRect.width() + 3);
            painter->drawText(textRect.translated(2 - shift, 0), Qt::AlignLeft | Qt::AlignVCenter, m_editText);
            const qreal x = textRect.left() + 2 - shift + cursorX;
            painter->drawLine(QPointF(x, textRect.top() + 2), QPointF(x, textRect.bottom() - 2));
            painter->restore();
        } else {
            const QString text = shownText(i);
            painter->setPen(i == m_selectedSegment ? SELECTED_TEXT_COLOR : TEXT_COLOR);
            const QFontMetricsF fm(f);
            if (fm.horizontalAdvance(text) > textRect.width() && i == m_selectedSegment
                && m_scrollTimer->isActive()) {
                painter->save();
                painter->setClipRect(textRect);
                painter->drawText(textRect.translated(-m_scrollOffset, 0).adjusted(0, 0, 2000, 0),
                                  Qt::AlignLeft | Qt::AlignVCenter, text);
                painter->restore();
            } else if (fm.horizontalAdvance(text) > textRect.width() && drawInTwoLines(painter, f, textRect, text)) {
                // A name too long for one line of a narrow place fills two smaller ones.
            } else {
                painter->drawText(textRect, Qt::AlignCenter,
                                  fm.elidedText(text, Qt::ElideMiddle, textRect.width()));
            }
        }
        if (refresh)
            drawTheme(painter, m_pressedRefresh == i ? LABEL_REFRESH_ID + QStringLiteral("_pressed") : LABEL_REFRESH_ID,
                      refreshRect(i));

        const qreal barHeight = p.height() * BAR_HEIGHT_SHARE;
        const QRectF bar(p.left(), p.bottom() - barHeight, p.width(), barHeight);
        if (hasSlider) {
            drawTheme(painter, SLIDER_BAR_ID, bar);
            const double v = s.pending ? s.pendingValue : s.value;
            const double share = std::clamp((v - s.icon.minValue()) / (s.icon.maxValue() - s.icon.minValue()), 0.0, 1.0);
            if (share > 0)
                drawTheme(painter, SLIDER_FILL_ID, QRectF(bar.left(), bar.top(), bar.width() * share, bar.height()));
        } else if (s.icon.supportsExtendedInfo()) {
            QString second = s.icon.dropDownText();
            const QList<Models::DropDownItemModel *> models = s.icon.dropDownItemsModels();
            if (s.dropDownIndex >= 0 && s.dropDownIndex < models.size() && models.at(s.dropDownIndex))
                second = models.at(s.dropDownIndex)->text();
            QFont small = f;
            small.setBold(false);
            small.setPixelSize(std::max(6, int(p.height() * (1.0 - TEXT_SHARE) * 0.9)));
            painter->setFont(small);
            painter->setPen(VALUE_TEXT_COLOR);
            const QRectF row(p.left(), p.top() + p.height() * TEXT_SHARE, p.width(), p.height() * (1.0 - TEXT_SHARE));
            painter->drawText(row, Qt::AlignCenter, QFontMetricsF(small).elidedText(second, Qt::ElideRight, row.width()));
        }
    }
}

// Input

int NavigationLabels::segmentAt(const QPointF &point) const
{
    for (int i = 0; i < m_slots.size(); ++i)
        if (m_slots.at(i).hasLabel && (m_slots.at(i).place.contains(point) || labelBox(i).contains(point)))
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
