#pragma once

#include "gadgets/Models/EnergyConsumptionData.h"
#include "gadgets/SvgControlObject.h"
#include "gadgets/Utilities/DrawnText.h"

#include <QColor>
#include <QRectF>
#include <QString>

namespace Kelvora {
namespace Gadgets {

/*
 * The table view of an energy data window: the same series as the chart, as rows of
 * label and value (two decimals), set in as many column pairs as it takes for every
 * row to fit the height (twelve months in one pair, 24 hours in two, 31 days in three at the default size), with a
 * header row naming the columns. Painted like the chart; colours are the theme
 * elements "energyTableHeader", "energyTableRow", "energyTableRowAlternate" and
 * "energyTableText" of the energy view drawing.
 *
 * Right to left the table is its own mirror: the first column pair at the right, in each
 * pair the label at the right and the value at its left. The column titles run in the
 * layout's direction; labels, values and units in their own.
 */
class EnergyConsumptionTableDisplay : public SvgControlObject
{
    Q_OBJECT

public:
    static const QString HEADER_COLOR_ID;
    static const QString ROW_COLOR_ID;
    static const QString ALTERNATE_ROW_COLOR_ID;
    static const QString TEXT_COLOR_ID;

    explicit EnergyConsumptionTableDisplay(QQuickItem *parent = nullptr);
    ~EnergyConsumptionTableDisplay() override;

    void setData(const Models::EnergyConsumptionData &data);
    Models::EnergyConsumptionData data() const { return m_data; }
    void setFontFileName(const QString &fileName);
    QString fontFileName() const { return m_fontFileName; }
    // Header texts of the label and the value column ("Hour", "kWh", ...).
    void setColumnTitles(const QString &labelTitle, const QString &valueTitle);
    QString labelTitle() const { return m_labelTitle; }
    QString valueTitle() const { return m_valueTitle; }
    void setTableSize(const QSizeF &size);

    // The value text of an entry (two decimals, empty without a value).
    static QString valueText(const QList<double> &values);
    // How the rows are set: number of column pairs and rows per pair.
    int columnPairs() const;
    int rowsPerColumn() const;
    // The cell of an entry's value, in the table's coordinates.
    QRectF valueCellRect(int index) const;
    // Every text drawn (each pair's two titles, then each entry's label and value), with
    // its place, alignment and direction.
    QList<Utilities::DrawnText> drawnTexts() const;

    void updateCache() override;
    void paint(QPainter *painter) override;

private:
    // The table's cells, left to right (placed by the layout's direction when drawn).
    struct Grid
    {
        int pairs;
        int rows;
        qreal header;
        qreal rowHeight;
        qreal pairWidth;
        qreal pairLeft(int pair) const;
        QRectF labelCell(int pair, int row) const;
        QRectF valueCell(int pair, int row) const;
    };
    Grid grid() const;

    Models::EnergyConsumptionData m_data;
    QString m_fontFileName;
    QString m_labelTitle;
    QString m_valueTitle;
};

} // namespace Gadgets
} // namespace Kelvora
