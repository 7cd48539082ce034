/*
 * Paints a series as a striped grid of label and value cells, folded into several column pairs
 * when the height is too small for one. The setters store their input and ask for a repaint. No
 * layout is kept: grid() derives it from the present size and entry count whenever paint(),
 * drawnTexts() or valueCellRect() needs it, so the three agree. Cells are computed left to right,
 * and DrawnText::placed() then sets them for the layout direction around the table's centre.
 */
#include "gadgets/EnergyConsumptionTableDisplay.h"

#include "gadgets/Utilities/ChartUtilities.h"
#include "gadgets/Utilities/PixelSnap_p.h"
#include "gadgets/Utilities/ThemeColor_p.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace Kelvora {
namespace Gadgets {

using Utilities::DrawnText;
using Utilities::ThemeColor;

const QString EnergyConsumptionTableDisplay::HEADER_COLOR_ID = QStringLiteral("energyTableHeader");
const QString EnergyConsumptionTableDisplay::ROW_COLOR_ID = QStringLiteral("energyTableRow");
const QString EnergyConsumptionTableDisplay::ALTERNATE_ROW_COLOR_ID = QStringLiteral("energyTableRowAlternate");
const QString EnergyConsumptionTableDisplay::TEXT_COLOR_ID = QStringLiteral("energyTableText");

namespace {
const QColor DEFAULT_HEADER_COLOR(0x1c, 0x2a, 0x36);
const QColor DEFAULT_ROW_COLOR(0x1e, 0x2c, 0x38);
const QColor DEFAULT_ALTERNATE_ROW_COLOR(0x16, 0x21, 0x2b);
const QColor DEFAULT_TEXT_COLOR(0xff, 0xff, 0xff);
// Smallest and largest row height, in the window's units.
const qreal MIN_ROW_HEIGHT = 12.0;
// Caps the rows of a short series, which leaves the space below them empty instead of stretching
// them.
const qreal MAX_ROW_HEIGHT = 22.0;
const qreal COLUMN_GAP = 6.0;
} // namespace

EnergyConsumptionTableDisplay::EnergyConsumptionTableDisplay(QQuickItem *parent)
    : SvgControlObject(QString(), parent)
{
}

EnergyConsumptionTableDisplay::~EnergyConsumptionTableDisplay() = default;

void EnergyConsumptionTableDisplay::setData(const Models::EnergyConsumptionData &data)
{
    m_data = data;
    update();
}

void EnergyConsumptionTableDisplay::setFontFileName(const QString &fileName)
{
    m_fontFileName = fileName;
    update();
}

void EnergyConsumptionTableDisplay::setColumnTitles(const QString &labelTitle, const QString &valueTitle)
{
    m_labelTitle = labelTitle;
    m_valueTitle = valueTitle;
    update();
}

void EnergyConsumptionTableDisplay::setTableSize(const QSizeF &size)
{
    setSize(size);
}

void EnergyConsumptionTableDisplay::updateCache()
{
    // The size set by setTableSize() is saved across the base call, as this item has no drawing to
    // take a size from.
    const QSizeF size(width(), height());
    SvgControlObject::updateCache();
    setSize(size);
}

// Uses the first value and ignores the rest. NaN and infinity give an empty text, as an empty list
// does.
QString EnergyConsumptionTableDisplay::valueText(const QList<double> &values)
{
    if (values.isEmpty() || !std::isfinite(values.first()))
        return QString();
    return QString::number(values.first(), 'f', 2);
}

namespace {
// The header takes 11% of the height within the row limits: 19.8 for a height of 180, and 22 from
// a height of 200 up.
qreal headerHeight(qreal height)
{
    return std::clamp(height * 0.11, MIN_ROW_HEIGHT, MAX_ROW_HEIGHT);
}
} // namespace

// Finds the fewest pairs whose rows keep the minimum height, dividing with rounding up. At height
// 180, (180 - 19.8) / 12 gives 13 rows at most, so 12 entries need 1 pair, 24 need 2 and 31 need
// 3.
int EnergyConsumptionTableDisplay::columnPairs() const
{
    const int n = int(m_data.size());
    if (n == 0)
        return 1;
    // At least one row even when the height is too small for it, which also keeps the division
    // below from dividing by zero.
    const int maxRows = std::max(1, int((height() - headerHeight(height())) / MIN_ROW_HEIGHT));
    return std::max(1, (n + maxRows - 1) / maxRows);
}

// Spreads the entries evenly over the pairs instead of filling each to its limit: 31 entries in 3
// pairs give 11 rows, used as 11, 11 and 9. The result is at least 1, also without data, because
// grid() divides by it.
int EnergyConsumptionTableDisplay::rowsPerColumn() const
{
    const int n = int(m_data.size());
    const int pairs = columnPairs();
    return std::max(1, (n + pairs - 1) / pairs);
}

QRectF EnergyConsumptionTableDisplay::valueCellRect(int index) const
{
    if (index < 0 || index >= m_data.size())
        return QRectF();
    // Entries run down one pair before the next begins: with 11 rows, index 13 is pair 1, row 2.
    // drawnTexts() and paint() use the inverse, pair * rows + row, so the two must change
    // together.
    const Grid g = grid();
    return DrawnText::placed(g.valueCell(index / g.rows, index % g.rows), width() / 2);
}

EnergyConsumptionTableDisplay::Grid EnergyConsumptionTableDisplay::grid() const
{
    Grid g;
    g.pairs = columnPairs();
    g.rows = rowsPerColumn();
    g.header = headerHeight(height());
    g.rowHeight = std::min(MAX_ROW_HEIGHT, (height() - g.header) / g.rows);
    // Gaps stand between pairs, not at the outer edges: a width of 300 with 3 pairs gives (300 -
    // 12) / 3 = 96, and the pairs start at 0, 102 and 204.
    g.pairWidth = (width() - COLUMN_GAP * (g.pairs - 1)) / g.pairs;
    return g;
}

qreal EnergyConsumptionTableDisplay::Grid::pairLeft(int pair) const
{
    return pair * (pairWidth + COLUMN_GAP);
}

QRectF EnergyConsumptionTableDisplay::Grid::labelCell(int pair, int row) const
{
    // The label takes 45% of the pair and the value 55%. drawnTexts() repeats these shares for the
    // header cells, so a change here must be made there too, or the titles leave their columns.
    return QRectF(pairLeft(pair), header + row * rowHeight, pairWidth * 0.45, rowHeight);
}

QRectF EnergyConsumptionTableDisplay::Grid::valueCell(int pair, int row) const
{
    return QRectF(pairLeft(pair) + pairWidth * 0.45, header + row * rowHeight, pairWidth * 0.55, rowHeight);
}

QList<DrawnText> EnergyConsumptionTableDisplay::drawnTexts() const
{
    QList<DrawnText> texts;
    if (width() <= 0.0 || height() <= 0.0)
        return texts;
    const qreal centre = width() / 2;
    const Grid g = grid();
    QFont font = Utilities::ChartUtilities::fontFromFile(m_fontFileName);
    // The font follows the row height within 7 to 13 pixels: a row of 14.56 gives 9, and a full
    // row of 22 gives 14, cut to 13.
    font.setPixelSize(std::clamp(int(std::lround(g.rowHeight * 0.62)), 7, 13));
    QFont headerFont = font;
    headerFont.setBold(true);
    const QColor color = ThemeColor::color(TEXT_COLOR_ID, DEFAULT_TEXT_COLOR);
    const QFontMetricsF metrics(font);
    const QFontMetricsF headerMetrics(headerFont);
    const auto add = [&texts, &color](DrawnText t, const QFont &f) {
        t.font = f;
        t.color = color;
        texts << t;
    };
    for (int pair = 0; pair < g.pairs; ++pair) {
        const qreal x = g.pairLeft(pair);
        const QRectF labelHeader(x, 0, g.pairWidth * 0.45, g.header);
        const QRectF valueHeader(x + g.pairWidth * 0.45, 0, g.pairWidth * 0.55, g.header);
        // The 6 taken off the width equals the insets of 4 and 2 in adjusted(), so the shortened
        // text fits the rectangle it is drawn in.
        add(DrawnText::phrase(headerMetrics.elidedText(m_labelTitle, Qt::ElideRight, labelHeader.width() - 6),
                              DrawnText::placed(labelHeader.adjusted(4, 0, -2, 0), centre), Qt::AlignLeft | Qt::AlignVCenter),
            headerFont);
        // The value column's title is the unit or the currency.
        add(DrawnText::value(headerMetrics.elidedText(m_valueTitle, Qt::ElideRight, valueHeader.width() - 6),
                             DrawnText::placed(valueHeader.adjusted(2, 0, -4, 0), centre), Qt::AlignRight | Qt::AlignVCenter),
            headerFont);
        for (int row = 0; row < g.rows; ++row) {
            const int index = pair * g.rows + row;
            // The last pair may have fewer entries than rows.
            if (index >= m_data.size())
                break;
            const QRectF label = g.labelCell(pair, row);
            const QRectF value = g.valueCell(pair, row);
            add(DrawnText::value(metrics.elidedText(m_data.at(index).first, Qt::ElideRight, label.width() - 6),
                                 DrawnText::placed(label.adjusted(4, 0, -2, 0), centre), Qt::AlignLeft | Qt::AlignVCenter),
                font);
            // Unlike the label, the number is not elided, since one with digits cut off could be
            // misread.
            add(DrawnText::value(valueText(m_data.at(index).second), DrawnText::placed(value.adjusted(2, 0, -4, 0), centre),
                                 Qt::AlignRight | Qt::AlignVCenter),
                font);
        }
    }
    return texts;
}

void EnergyConsumptionTableDisplay::paint(QPainter *painter)
{
    if (width() <= 0.0 || height() <= 0.0)
        return;
    painter->save();
    // Fills are drawn without smoothing, as their edges are snapped to device pixels below; text
    // keeps its own smoothing.
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setRenderHint(QPainter::TextAntialiasing, true);
    const qreal centre = width() / 2;
    const Grid g = grid();
    const QColor rowColor = ThemeColor::color(ROW_COLOR_ID, DEFAULT_ROW_COLOR);
    const QColor alternate = ThemeColor::color(ALTERNATE_ROW_COLOR_ID, DEFAULT_ALTERNATE_ROW_COLOR);
    const QColor headerColor = ThemeColor::color(HEADER_COLOR_ID, DEFAULT_HEADER_COLOR);
    for (int pair = 0; pair < g.pairs; ++pair) {
        const qreal x = g.pairLeft(pair);
        painter->fillRect(Utilities::snapToDevicePixels(painter, DrawnText::placed(QRectF(x, 0, g.pairWidth, g.header), centre)),
                          headerColor);
        for (int row = 0; row < g.rows; ++row) {
            const int index = pair * g.rows + row;
            if (index >= m_data.size())
                break;
            const QRectF line(x, g.header + row * g.rowHeight, g.pairWidth, g.rowHeight);
            // Counted by the row within the pair, not by the entry's index, so the stripes line up
            // across pairs even when the number of rows is odd.
            painter->fillRect(Utilities::snapToDevicePixels(painter, DrawnText::placed(line, centre)),
                              row % 2 ? alternate : rowColor);
        }
    }
    // Texts come after all the fills, so no background covers them.
    DrawnText::drawAll(painter, drawnTexts());
    painter->restore();
}

} // namespace Gadgets
} // namespace Kelvora
