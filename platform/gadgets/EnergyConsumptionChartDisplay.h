#pragma once

#include "gadgets/Models/EnergyConsumptionData.h"
#include "gadgets/SvgControlObject.h"
#include "gadgets/Utilities/DrawnText.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QRectF>
#include <QString>

namespace Kelvora {
namespace Gadgets {

/*
 * The bar chart of an energy data window: one bar per label of the series (hours, days
 * or months), a value axis from 0 to a rounded maximum with its grid lines and numbers,
 * the labels under the bars (every second or third one when they would not fit) and the
 * axis title (the unit or currency).
 *
 * The chart is painted, not built from items: bars, lines and texts are drawn by
 * paint() at the item's texture resolution, and their edges are put on whole device
 * pixels, so they stay sharp at any gadget scale. The layout (axis maximum, tick
 * values, label step, font sizes, plot area) is worked out by updateControlsScale()
 * and kept until the data, the size, the font or the scale change.
 *
 * Right to left the value axis with its numbers and the axis title stand at the right;
 * the bars keep their order from the left (time runs left to right in either layout).
 * Numbers, labels and the unit run in their own direction.
 *
 * Colours are theme elements of the energy view drawing: "energyChartBar",
 * "energyChartAxis", "energyChartGrid" and "energyChartText" (see docs/theme.md).
 */
class EnergyConsumptionChartDisplay : public SvgControlObject
{
    Q_OBJECT

public:
    static const QString BAR_COLOR_ID;
    static const QString AXIS_COLOR_ID;
    static const QString GRID_COLOR_ID;
    static const QString TEXT_COLOR_ID;
    // Intervals of the value axis.
    static constexpr int VALUE_TICKS = 4;

    explicit EnergyConsumptionChartDisplay(QQuickItem *parent = nullptr);
    ~EnergyConsumptionChartDisplay() override;

    void setFontFileName(const QString &fileName);
    QString fontFileName() const { return m_fontFileName; }

    void setData(const Models::EnergyConsumptionData &data);
    Models::EnergyConsumptionData data() const { return m_data; }
    void setAxisTitle(const QString &title);
    QString axisTitle() const { return m_axisTitle; }
    // The chart's size in the window's units.
    void setChartSize(const QSizeF &size);

    // Whether a layout update is worth it now: the chart is visible, has a size and
    // data have changed (or the scale did) since the last one.
    virtual bool isReadyForScaleUpdate() const;
    // Works out the layout for the current size and scale and repaints.
    virtual void updateControlsScale();

    // The layout, in the chart's coordinates (after updateControlsScale, or worked out
    // on demand by paint).
    QRectF plotArea() const;
    double axisMaximum() const;
    QList<double> axisTicks() const;
    // The bar of an entry (its first value); empty for an entry without a bar.
    QRectF barRect(int index) const;
    // Every how many labels one is written.
    int labelStep() const;
    // Every text drawn (the value axis's numbers from 0 up, the labels under the bars, then
    // the axis title), with its place, alignment and direction.
    QList<Utilities::DrawnText> drawnTexts() const;
    int layoutCount() const { return m_layoutCount; }

    QColor barColor() const;
    QColor axisColor() const;
    QColor gridColor() const;
    QColor textColor() const;

    void setCustomScale(double scale) override;
    void updateCache() override;
    void paint(QPainter *painter) override;

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    struct Layout {
        bool valid = false;
        Qt::LayoutDirection direction = Qt::LeftToRight;
        QSizeF size;
        double scale = 0.0;
        QRectF plot;
        double maximum = 1.0;
        QList<double> ticks;
        // Decimals of the value numbers, the same for every tick.
        int tickDecimals = 0;
        int labelStep = 1;
        QFont font;
        QFont titleFont;
        qreal slot = 0.0;
        qreal barWidth = 0.0;
    };
    void invalidate();
    const Layout &layout() const;
    Layout computeLayout() const;

    Models::EnergyConsumptionData m_data;
    QString m_fontFileName;
    QString m_axisTitle;
    mutable Layout m_layout;
    mutable int m_layoutCount = 0;
};

} // namespace Gadgets
} // namespace Kelvora
