#pragma once

#include "gadgets/Models/EnergyConsumptionData.h"
#include "gadgets/SvgControlObject.h"

namespace Kelvora {
namespace Gadgets {

class EnergyConsumptionChartDisplay;
class EnergyConsumptionTableDisplay;

/*
 * The consumption part of an energy data window: the chart or the table of the series,
 * one of them shown at a time (display() 0 the chart, 1 the table). Each keeps its own
 * series, so a caller may give the table other labels than the chart (the year view
 * writes the year beside each month in the table only).
 */
class EnergyConsumptionDisplayControl : public SvgControlObject
{
    Q_OBJECT

public:
    enum Display { DisplayAll = -1, DisplayChart = 0, DisplayTable = 1 };

    explicit EnergyConsumptionDisplayControl(QQuickItem *parent = nullptr);
    ~EnergyConsumptionDisplayControl() override;

    int display() const { return m_display; }
    void setDisplay(int display);
    EnergyConsumptionChartDisplay *chartDisplay() const { return m_chart; }
    EnergyConsumptionTableDisplay *tableDisplay() const { return m_table; }

    // The series for the chart (0), the table (1) or both (-1).
    void setConsumptionDisplayData(const Models::EnergyConsumptionData &data, int display = DisplayAll);
    void setDisplaySize(const QSizeF &size);

    void updateCache() override;

Q_SIGNALS:
    void displayChanged(int display);

private:
    int m_display = DisplayChart;
    EnergyConsumptionChartDisplay *m_chart;
    EnergyConsumptionTableDisplay *m_table;
};

} // namespace Gadgets
} // namespace Kelvora
