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
    const QSizeF size(width(), height());
    SvgControlObject::updateCache();
    setSize(size);
}

QString EnergyConsumptionTableDisplay::valueText(const QList<double> &values)
{
    if (values.isEmpty() || !std::isfinite(values.first()))
        return QString();
    return QString::number(values.first(), 'f', 2);
}

namespace {
qreal headerHeight(qreal height)
{
    return std::clamp(height * 0.11, MIN_ROW_HEIGHT, MAX_ROW_HEIGHT);
}
} // namespace

int EnergyConsumptionTableDisplay::columnPairs() const
{
    const int n = int(m_data.size());
    if (n == 0)
        return 1;
    const int maxRows = std::max(1, int((height() - headerHeight(height())) / MIN_ROW_HEIGHT));
    return std::max(1, (n + maxRows - 1) / maxRows);
}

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
    const int pairs = columnPairs();
    const int rows = rowsPerColumn();
    const qreal header = headerHeight(height());
    const qreal rowHeight = std::min(MAX_ROW_HEIGHT, (height() - header) / rows);
    const qreal pairWidth = (width() - COLUMN_GAP * (pairs - 1)) / pairs;
    const int pair = index / rows;
    const int row = index % rows;
    const qreal x = pair * (pairWidth + COLUMN_GAP);
    return DrawnText::placed(QRectF(x + pairWidth * 0.45, header + row * rowHeight, pairWidth * 0.55, rowHeight),
                             width() / 2);
}

QList<DrawnText> EnergyConsumptionTableDisplay::drawnTexts() const
{
    QList<DrawnText> texts;
    if (width() <= 0.0 || height() <= 0.0)
        return texts;
    const qreal centre = width() / 2;
    const int pairs = columnPairs();
    const int rows = rowsPerColumn();
    const qreal header = headerHeight(height());
    const qreal rowHeight = std::min(MAX_ROW_HEIGHT, (height() - header) / rows);
    const qreal pairWidth = (width() - COLUMN_GAP * (pairs - 1)) / pairs;
    QFont font = Utilities::ChartUtilities::fontFromFile(m_fontFileName);
    font.setPixelSize(std::clamp(int(std::lround(rowHeight * 0.62)), 7, 13));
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
    for (int pair = 0; pair < pairs; ++pair) {
        const qreal x = pair * (pairWidth + COLUMN_GAP);
        const QRectF labelHeader(x, 0, pairWidth * 0.45, header);
        const QRectF valueHeader(x + pairWidth * 0.45, 0, pairWidth * 0.55, header);
        add(DrawnText::phrase(headerMetrics.elidedText(m_labelTitle, Qt::ElideRight, labelHeader.width() - 6),
                              DrawnText::placed(labelHeader.adjusted(4, 0, -2, 0), centre), Qt::AlignLeft | Qt::AlignVCenter),
            headerFont);
        // The value column's title is the unit or the currency.
        add(DrawnText::value(headerMetrics.elidedText(m_valueTitle, Qt::ElideRight, valueHeader.width() - 6),
                             DrawnText::placed(valueHeader.adjusted(2, 0, -4, 0), centre), Qt::AlignRight | Qt::AlignVCenter),
            headerFont);
        for (int row = 0; row < rows; ++row) {
            const int index = pair * rows + row;
            if (index >= m_data.size())
                break;
            const QRectF label(x, header + row * rowHeight, pairWidth * 0.45, rowHeight);
            const QRectF value(x + pairWidth * 0.45, header + row * rowHeight, pairWidth * 0.55, rowHeight);
            add(DrawnText::value(metrics.elidedText(m_data.at(index).first, Qt::ElideRight, label.width() - 6),
                                 DrawnText::placed(label.adjusted(4, 0, -2, 0), centre), Qt::AlignLeft | Qt::AlignVCenter),
                font);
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
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setRenderHint(QPainter::TextAntialiasing, true);
    const qreal centre = width() / 2;
    const int pairs = columnPairs();
    const int rows = rowsPerColumn();
    const qreal header = headerHeight(height());
    const qreal rowHeight = std::min(MAX_ROW_HEIGHT, (height() - header) / rows);
    const qreal pairWidth = (width() - COLUMN_GAP * (pairs - 1)) / pairs;
    const QColor rowColor = ThemeColor::color(ROW_COLOR_ID, DEFAULT_ROW_COLOR);
    const QColor alternate = ThemeColor::color(ALTERNATE_ROW_COLOR_ID, DEFAULT_ALTERNATE_ROW_COLOR);
    const QColor headerColor = ThemeColor::color(HEADER_COLOR_ID, DEFAULT_HEADER_COLOR);
    for (int pair = 0; pair < pairs; ++pair) {
        const qreal x = pair * (pairWidth + COLUMN_GAP);
        painter->fillRect(Utilities::snapToDevicePixels(painter, DrawnText::placed(QRectF(x, 0, pairWidth, header), centre)),
                          headerColor);
        for (int row = 0; row < rows; ++row) {
            const int index = pair * rows + row;
            if (index >= m_data.size())
                break;
            const QRectF line(x, header + row * rowHeight, pairWidth, rowHeight);
            painter->fillRect(Utilities::snapToDevicePixels(painter, DrawnText::placed(line, centre)),
                              row % 2 ? alternate : rowColor);
        }
    }
    DrawnText::drawAll(painter, drawnTexts());
    painter->restore();
}

} // namespace Gadgets
} // namespace Kelvora
