/*
 * Draws a bar chart of labelled values with a value axis, grid lines, labels and an optional
 * title. Setters and size, scale or direction changes only mark the cached layout stale. The next
 * reader, whether the painter, a getter or the scale update, has it recomputed from the data,
 * font, size and scale. Painting, the bar rectangles and the texts all take their geometry from
 * that one layout, so they agree with each other. Colours stay outside it and are looked up when
 * drawing.
 */
#include "gadgets/EnergyConsumptionChartDisplay.h"

#include "gadgets/Utilities/ChartUtilities.h"
#include "gadgets/Utilities/PixelSnap_p.h"
#include "gadgets/Utilities/ThemeColor_p.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace Kelvora {
namespace Gadgets {

using Utilities::ChartUtilities;
using Utilities::DrawnText;
using Utilities::ThemeColor;

// Keys for the theme lookup in the colour getters, each paired there with one of the default
// colours below.
const QString EnergyConsumptionChartDisplay::BAR_COLOR_ID = QStringLiteral("energyChartBar");
const QString EnergyConsumptionChartDisplay::AXIS_COLOR_ID = QStringLiteral("energyChartAxis");
const QString EnergyConsumptionChartDisplay::GRID_COLOR_ID = QStringLiteral("energyChartGrid");
const QString EnergyConsumptionChartDisplay::TEXT_COLOR_ID = QStringLiteral("energyChartText");

namespace {
const QColor DEFAULT_BAR_COLOR(0x4f, 0xb0, 0xe8);
const QColor DEFAULT_AXIS_COLOR(0xa9, 0xcf, 0xe6);
const QColor DEFAULT_GRID_COLOR(0x34, 0x49, 0x5c);
const QColor DEFAULT_TEXT_COLOR(0xd8, 0xee, 0xfb);
// Share of a label's slot that its bar takes.
const qreal BAR_SHARE = 0.7;
// Label steps tried when the labels do not all fit.
const int LABEL_STEPS[] = { 1, 2, 3, 4, 5, 6, 8, 10, 12, 15, 20, 24, 31 };

// Only the first number of an entry is charted. An empty list, a negative number, NaN or infinity
// counts as 0, so the axis maximum and the bar heights never see such values.
double firstValue(const QPair<QString, QList<double>> &entry)
{
    const double v = entry.second.isEmpty() ? 0.0 : entry.second.first();
    return std::isfinite(v) && v > 0.0 ? v : 0.0;
}

// Decimals that write every tick of the step exactly (at most 3).
int tickDecimals(double step)
{
    // A step of 0.25 gives 0.25, then 2.5, then 25, the first whole number, so 2 decimals. The
    // tolerance absorbs binary rounding, as in 0.1 * 10.
    for (int decimals = 0; decimals < 3; ++decimals) {
        const double scaled = step * std::pow(10.0, decimals);
        if (std::abs(scaled - std::round(scaled)) < 1e-6)
            return decimals;
    }
    return 3;
}
} // namespace

EnergyConsumptionChartDisplay::EnergyConsumptionChartDisplay(QQuickItem *parent)
    : SvgControlObject(QString(), parent)
{
    setAntialiasing(true);
    // The layout depends on the application's direction, so switching between left-to-right and
    // right-to-left must discard it.
    connect(qGuiApp, &QGuiApplication::layoutDirectionChanged, this, &EnergyConsumptionChartDisplay::invalidate);
}

EnergyConsumptionChartDisplay::~EnergyConsumptionChartDisplay() = default;

// Cheap to call repeatedly: nothing is computed here, so several setters in a row cost one layout
// at the next read.
void EnergyConsumptionChartDisplay::invalidate()
{
    m_layout.valid = false;
    update();
}

void EnergyConsumptionChartDisplay::setFontFileName(const QString &fileName)
{
    // The same name is ignored only while the layout is valid; otherwise a repaint is still
    // requested.
    if (m_fontFileName == fileName && m_layout.valid)
        return;
    m_fontFileName = fileName;
    invalidate();
}

// New data is not compared with the old, so every call discards the layout, even for equal values.
void EnergyConsumptionChartDisplay::setData(const Models::EnergyConsumptionData &data)
{
    m_data = data;
    invalidate();
}

void EnergyConsumptionChartDisplay::setAxisTitle(const QString &title)
{
    if (m_axisTitle == title)
        return;
    m_axisTitle = title;
    invalidate();
}

void EnergyConsumptionChartDisplay::setChartSize(const QSizeF &size)
{
    setSize(size);
}

void EnergyConsumptionChartDisplay::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    SvgControlObject::geometryChange(newGeometry, oldGeometry);
    // A pure move keeps the layout, because its coordinates are relative to the item.
    if (newGeometry.size() != oldGeometry.size())
        invalidate();
}

void EnergyConsumptionChartDisplay::setCustomScale(double scale)
{
    SvgControlObject::setCustomScale(scale);
    // The comparison comes after the base class call so that it sees the render scale now in
    // force.
    if (m_layout.valid && m_layout.scale != renderScale())
        invalidate();
}

void EnergyConsumptionChartDisplay::updateCache()
{
    // Read before the base class call, which may change the item's size.
    const QSizeF size(width(), height());
    SvgControlObject::updateCache();
    // The chart has no drawing of its own: keep the size its owner gave it.
    setSize(size);
    // Needed explicitly, since restoring an unchanged size would not reach the invalidation in
    // geometryChange.
    invalidate();
}

bool EnergyConsumptionChartDisplay::isReadyForScaleUpdate() const
{
    if (!isVisible() || width() <= 0.0 || height() <= 0.0)
        return false;
    // The same staleness test as in layout(); a field added to one belongs in the other too.
    // Hidden or empty items are turned away above, so they cost no work.
    return !m_layout.valid || m_layout.size != QSizeF(width(), height()) || m_layout.scale != renderScale()
            || m_layout.direction != QGuiApplication::layoutDirection();
}

void EnergyConsumptionChartDisplay::updateControlsScale()
{
    // Recomputes without testing for staleness; isReadyForScaleUpdate tells whether that is
    // worthwhile.
    m_layout = computeLayout();
    ++m_layoutCount;
    update();
}

// Returns a reference to the cached member, which the next recomputation overwrites, so callers
// should not keep it across a change of size, scale, direction or data. Comparing size, scale and
// direction here catches changes that no setter announced.
const EnergyConsumptionChartDisplay::Layout &EnergyConsumptionChartDisplay::layout() const
{
    if (!m_layout.valid || m_layout.size != QSizeF(width(), height()) || m_layout.scale != renderScale()
        || m_layout.direction != QGuiApplication::layoutDirection()) {
        m_layout = computeLayout();
        ++m_layoutCount;
    }
    return m_layout;
}

EnergyConsumptionChartDisplay::Layout EnergyConsumptionChartDisplay::computeLayout() const
{
    Layout l;
    l.valid = true;
    l.direction = QGuiApplication::layoutDirection();
    l.size = QSizeF(width(), height());
    l.scale = renderScale();
    const qreal w = l.size.width();
    const qreal h = l.size.height();

    l.font = ChartUtilities::fontFromFile(m_fontFileName);
    // The text follows the height within 7 to 13 pixels: a height of 150 gives 9, 100 gives 6
    // raised to 7, and 300 gives 18 cut to 13.
    l.font.setPixelSize(std::clamp(int(std::lround(h * 0.06)), 7, 13));
    l.titleFont = l.font;
    l.titleFont.setBold(true);
    const QFontMetricsF metrics(l.font);
    const QFontMetricsF titleMetrics(l.titleFont);

    double maxValue = 0.0;
    for (const auto &entry : m_data)
        maxValue = std::max(maxValue, firstValue(entry));
    // The maximum is chosen together with the tick count, and the ticks then divide it evenly from
    // 0 up to the top.
    l.maximum = ChartUtilities::niceAxisMaximum(maxValue, VALUE_TICKS);
    const double step = l.maximum / VALUE_TICKS;
    l.tickDecimals = tickDecimals(step);
    qreal tickTextWidth = 0.0;
    for (int i = 0; i <= VALUE_TICKS; ++i) {
        l.ticks.append(step * i);
        tickTextWidth = std::max(tickTextWidth,
                                 metrics.horizontalAdvance(QString::number(step * i, 'f', l.tickDecimals)));
    }

    // Room for the title, then for half of the top number, which is centred on its line.
    const qreal top = (m_axisTitle.isEmpty() ? 0.0 : titleMetrics.height() + 2) + metrics.height() / 2 + 2;
    // The numbers end 5 before the plot, so 8 leaves them 3 to spare.
    const qreal left = tickTextWidth + 8;
    const qreal bottom = metrics.height() + 4;
    const qreal right = 6;
    // Right to left the value axis stands at the right.
    l.plot = DrawnText::placed(QRectF(left, top, std::max(1.0, w - left - right), std::max(1.0, h - top - bottom)), w / 2);

    const int n = int(m_data.size());
    // Without data the whole plot is one slot, which avoids dividing by zero.
    l.slot = n > 0 ? l.plot.width() / n : l.plot.width();
    // With very many entries a bar would shrink to nothing; the lower bound is one device pixel,
    // for example 0.5 at scale 2.
    l.barWidth = std::max(l.slot * BAR_SHARE, 1.0 / std::max(1.0, l.scale));
    qreal labelWidth = 0.0;
    for (const auto &entry : m_data)
        labelWidth = std::max(labelWidth, metrics.horizontalAdvance(entry.first));
    // Stays in force when even the widest label does not fit any step.
    l.labelStep = LABEL_STEPS[std::size(LABEL_STEPS) - 1];
    for (int s : LABEL_STEPS) {
        // The widest label plus a gap of 3 must fit in the slots it spans. With a width of 37 and
        // slots of 12, step 3 offers 36 and fails, step 4 offers 48 and is taken, so every fourth
        // label is drawn.
        if (labelWidth + 3 <= l.slot * s) {
            l.labelStep = s;
            break;
        }
    }
    return l;
}

QRectF EnergyConsumptionChartDisplay::plotArea() const
{
    return layout().plot;
}

double EnergyConsumptionChartDisplay::axisMaximum() const
{
    return layout().maximum;
}

QList<double> EnergyConsumptionChartDisplay::axisTicks() const
{
    return layout().ticks;
}

int EnergyConsumptionChartDisplay::labelStep() const
{
    return layout().labelStep;
}

// Gives an empty rectangle for an index out of range or a value without a bar. Bars run from left
// to right in data order in both layout directions; only the value axis changes sides.
QRectF EnergyConsumptionChartDisplay::barRect(int index) const
{
    if (index < 0 || index >= m_data.size())
        return QRectF();
    const Layout &l = layout();
    // Capped so that a bar cannot rise above the plot.
    const double v = std::min(firstValue(m_data.at(index)), l.maximum);
    if (v <= 0.0 || l.maximum <= 0.0)
        return QRectF();
    // In a plot 100 high with a maximum of 20, a value of 5 gives a bar 25 high. With slots of 20
    // and bars of 14, bar 2 starts 43 from the plot's left: 40 for two slots and 3 to centre it.
    const qreal barHeight = l.plot.height() * v / l.maximum;
    const qreal x = l.plot.left() + l.slot * index + (l.slot - l.barWidth) / 2;
    return QRectF(x, l.plot.bottom() - barHeight, l.barWidth, barHeight);
}

QColor EnergyConsumptionChartDisplay::barColor() const
{
    return ThemeColor::color(BAR_COLOR_ID, DEFAULT_BAR_COLOR);
}

QColor EnergyConsumptionChartDisplay::axisColor() const
{
    return ThemeColor::color(AXIS_COLOR_ID, DEFAULT_AXIS_COLOR);
}

QColor EnergyConsumptionChartDisplay::gridColor() const
{
    return ThemeColor::color(GRID_COLOR_ID, DEFAULT_GRID_COLOR);
}

QColor EnergyConsumptionChartDisplay::textColor() const
{
    return ThemeColor::color(TEXT_COLOR_ID, DEFAULT_TEXT_COLOR);
}

// Builds the texts without painting them, with positions and fonts from the same layout that paint
// uses for lines and bars.
QList<DrawnText> EnergyConsumptionChartDisplay::drawnTexts() const
{
    QList<DrawnText> texts;
    if (width() <= 0.0 || height() <= 0.0)
        return texts;
    const Layout &l = layout();
    const bool rightToLeft = l.direction == Qt::RightToLeft;
    const QFontMetricsF metrics(l.font);
    const QColor color = textColor();
    // The value numbers beside their axis, at the plot's start side.
    for (double tick : l.ticks) {
        // The item's y grows downwards, so the height is taken off the bottom; the grid lines use
        // the same formula and thus meet their numbers.
        const qreal y = l.plot.bottom() - l.plot.height() * tick / l.maximum;
        const QRectF rect = rightToLeft ? QRectF(l.plot.right() + 5, y - metrics.height() / 2,
                                                 std::max(0.0, width() - l.plot.right() - 5), metrics.height())
                                        : QRectF(0, y - metrics.height() / 2, l.plot.left() - 5, metrics.height());
        DrawnText t = DrawnText::value(QString::number(tick, 'f', l.tickDecimals), rect, Qt::AlignRight | Qt::AlignVCenter);
        t.font = l.font;
        t.color = color;
        texts << t;
    }
    // The labels under the bars, in the bars' order.
    for (int i = 0; i < m_data.size(); i += l.labelStep) {
        const qreal centre = l.plot.left() + l.slot * (i + 0.5);
        // A label may use the slots of the neighbours skipped after it, and its rectangle is never
        // narrower than its own text plus 2.
        const qreal labelWidth = std::max(l.slot * l.labelStep, metrics.horizontalAdvance(m_data.at(i).first) + 2);
        DrawnText t = DrawnText::value(m_data.at(i).first,
                                       QRectF(centre - labelWidth / 2, l.plot.bottom() + 2, labelWidth, metrics.height()),
                                       Qt::AlignHCenter | Qt::AlignTop);
        t.font = l.font;
        t.color = color;
        texts << t;
    }
    // The axis title (the unit or the currency) above the axis.
    if (!m_axisTitle.isEmpty()) {
        DrawnText t = DrawnText::value(m_axisTitle, QRectF(0, 0, width(), QFontMetricsF(l.titleFont).height() + 2),
                                       Qt::AlignLeft | Qt::AlignVCenter);
        t.font = l.titleFont;
        t.color = color;
        texts << t;
    }
    return texts;
}

void EnergyConsumptionChartDisplay::paint(QPainter *painter)
{
    if (width() <= 0.0 || height() <= 0.0)
        return;
    const Layout &l = layout();
    painter->save();
    // Lines and bars are snapped to device pixels, and smoothing would blur their edges; text
    // keeps its own smoothing.
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setRenderHint(QPainter::TextAntialiasing, true);

    // Grid lines.
    const QPen gridPen = Utilities::hairlinePen(gridColor());
    for (double tick : l.ticks) {
        const qreal y = l.plot.bottom() - l.plot.height() * tick / l.maximum;
        const qreal lineY = Utilities::snapLineY(painter, y);
        // The line at 0 is left out because the horizontal axis is drawn there.
        if (tick > 0.0) {
            painter->setPen(gridPen);
            painter->drawLine(QPointF(l.plot.left(), lineY), QPointF(l.plot.right(), lineY));
        }
    }

    // Bars.
    painter->setPen(Qt::NoPen);
    painter->setBrush(barColor());
    for (int i = 0; i < m_data.size(); ++i) {
        const QRectF bar = barRect(i);
        if (!bar.isEmpty())
            painter->drawRect(Utilities::snapToDevicePixels(painter, bar));
    }

    // Axes: the value axis at the plot's start side.
    painter->setPen(Utilities::hairlinePen(axisColor()));
    // The axes come after the bars so that the bars do not cover them.
    const qreal axisY = Utilities::snapLineY(painter, l.plot.bottom());
    const qreal axisX = Utilities::snapLineX(painter, l.direction == Qt::RightToLeft ? l.plot.right() : l.plot.left());
    painter->drawLine(QPointF(l.plot.left(), axisY), QPointF(l.plot.right(), axisY));
    // Ends at the snapped axisY, not at the plot's bottom, so that the two axes meet in the
    // corner.
    painter->drawLine(QPointF(axisX, l.plot.top()), QPointF(axisX, axisY));

    // Numbers, labels and title.
    DrawnText::drawAll(painter, drawnTexts());
    painter->restore();
}

} // namespace Gadgets
} // namespace Kelvora
