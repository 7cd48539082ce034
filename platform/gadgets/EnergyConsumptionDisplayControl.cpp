/*
 * Keeps a chart and a table laid over the same rectangle and shows one of them. Data goes to
 * whichever the selector names, but the size goes to both, the hidden one too, so a switch has
 * only to change visibility.
 */
#include "gadgets/EnergyConsumptionDisplayControl.h"

#include "gadgets/EnergyConsumptionChartDisplay.h"
#include "gadgets/EnergyConsumptionTableDisplay.h"

namespace Kelvora {
namespace Gadgets {

EnergyConsumptionDisplayControl::EnergyConsumptionDisplayControl(QQuickItem *parent)
    : SvgControlObject(QString(), parent)
    , m_chart(new EnergyConsumptionChartDisplay(this))
    , m_table(new EnergyConsumptionTableDisplay(this))
{
    // Only the chart and the table draw: no texture for the control itself.
    setFlag(QQuickItem::ItemHasContents, false);
    addChildControl(m_chart);
    addChildControl(m_table);
    // Matches the initial m_display: setDisplay(DisplayChart) on a new control returns early and
    // would not hide the table.
    m_table->setVisible(false);
}

EnergyConsumptionDisplayControl::~EnergyConsumptionDisplayControl() = default;

void EnergyConsumptionDisplayControl::setDisplay(int display)
{
    // Anything but DisplayTable becomes DisplayChart, so DisplayAll (-1) selects the chart here.
    display = display == DisplayTable ? DisplayTable : DisplayChart;
    if (m_display == display)
        return;
    // Stored before the signal, so a slot that calls display() gets the new value.
    m_display = display;
    m_chart->setVisible(display == DisplayChart);
    m_table->setVisible(display == DisplayTable);
    Q_EMIT displayChanged(display);
}

void EnergyConsumptionDisplayControl::setConsumptionDisplayData(const Models::EnergyConsumptionData &data, int display)
{
    if (display == DisplayAll || display == DisplayChart)
        m_chart->setData(data);
    if (display == DisplayAll || display == DisplayTable)
        m_table->setData(data);
}

void EnergyConsumptionDisplayControl::setDisplaySize(const QSizeF &size)
{
    setSize(size);
    m_chart->setPosition(QPointF(0, 0));
    m_table->setPosition(QPointF(0, 0));
    m_chart->setChartSize(size);
    m_table->setTableSize(size);
}

void EnergyConsumptionDisplayControl::updateCache()
{
    // Read before the base class runs, so the window's size can be put back whatever happens to it
    // there.
    const QSizeF size(width(), height());
    SvgControlObject::updateCache();
    // No drawing of its own: the size is the one its window gave.
    setDisplaySize(size);
}

} // namespace Gadgets
} // namespace Kelvora
