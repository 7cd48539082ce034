#pragma once

#include "gadgets/Models/EnergyConsumptionData.h"
#include "gadgets/Models/EnergyDataViewConfig.h"
#include "gadgets/SvgControlObject.h"
#include "gadgets/Utilities/DrawnText.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace Kelvora {
namespace Gadgets {

class EnergyConsumptionDisplayControl;

/*
 * The view part of an energy data window, drawn from the theme drawing "energyDataView":
 *
 * - a row of buttons: the timespan (day, month, year; cycles), the date with a
 *   previous and a next arrow (the day, the month, or which twelve months), units or
 *   money (cycles; offered only with economic evaluation), per day or per hour (month
 *   view only; cycles), chart or table, and the tariff table;
 * - the consumption chart or table (consumptionDisplayControl());
 * - the texts: total, average (month view), instant value and the time of the last
 *   update, each shown as given by the caller, followed by the unit (or currency);
 * - a progress bar of the answers received and the request button.
 *
 * The window keeps the view: timespanView(), the dates of each timespan, the per-day or
 * per-hour mode, the annual view date (1 the twelve months up to the current one, 0 the
 * twelve before) and the data type (0 units, 1 money). The buttons change it and tell
 * which button was used through the signals below, after the change; nothing here asks
 * for data. The dates stay within the bounds given (setEndDate, setDailyViewMinDate,
 * setMonthlyViewMinDate); a view date not yet set, or out of the bounds when they
 * change, is moved to the nearest bound (without a signal). enableControls(false)
 * disables the buttons that change the request (timespan, date, units or money, mode,
 * request) until enableControls(true); the chart/table and tariff buttons stay usable.
 *
 * Right to left the view is its own mirror: the buttons' row the other way round (the
 * previous arrow at the right), each field's label at the right of its value, the
 * progress filling from the right; the buttons take clicks where they are drawn. The
 * program's phrases run in the layout's direction, dates, values and units in their own.
 */
class EnergyDataViewControl : public SvgControlObject
{
    Q_OBJECT

public:
    static const QString DRAWING_ID;
    static const QString BACKGROUND_ID;
    static const QString TIMESPAN_BUTTON_ID;
    static const QString DATE_PREVIOUS_BUTTON_ID;
    static const QString DATE_NEXT_BUTTON_ID;
    static const QString DATE_FIELD_ID;
    static const QString CURRENCY_UNIT_BUTTON_ID;
    static const QString MONTHLY_VIEW_BUTTON_ID;
    static const QString DISPLAY_BUTTON_ID;
    static const QString TARIFF_BUTTON_ID;
    static const QString OK_BUTTON_ID;
    static const QString DISPLAY_AREA_ID;
    static const QString FIELDS_ID;
    static const QString PROGRESS_ID;
    static const QString PROGRESS_FILL_ID;

    enum Timespan { TimespanDay = 0, TimespanMonth = 1, TimespanYear = 2 };
    enum MonthlyViewMode { MonthlyPerDay = 0, MonthlyPerHour = 1 };
    enum DataType { DataTypeConsumption = 0, DataTypeMoney = 1 };
    // Which display setConsumptionDisplayData fills.
    enum ConsumptionDisplay { ConsumptionDisplayAll = -1, ConsumptionDisplayChart = 0, ConsumptionDisplayTable = 1 };

    explicit EnergyDataViewControl(QQuickItem *parent = nullptr);
    ~EnergyDataViewControl() override;

    // The view.
    int timespanView() const { return m_timespanView; }
    void setTimespanView(int timespan);
    QDateTime dailyViewDate() const { return m_dailyViewDate; }
    void setDailyViewDate(const QDateTime &date);
    QDateTime monthlyViewDate() const { return m_monthlyViewDate; }
    void setMonthlyViewDate(const QDateTime &date);
    int monthlyViewMode() const { return m_monthlyViewMode; }
    void setMonthlyViewMode(int mode);
    int annualViewDate() const { return m_annualViewDate; }
    void setAnnualViewDate(int annualViewDate);
    int dataType() const { return m_dataType; }
    void setDataType(int type);
    // The view as a request sees it (timespan and its date).
    Models::EnergyDataViewConfig config() const;

    // Bounds of the dates.
    void setEndDate(const QDateTime &date);
    QDateTime endDate() const { return m_endDate; }
    void setDailyViewMinDate(const QDateTime &date);
    QDateTime dailyViewMinDate() const { return m_dailyViewMinDate; }
    void setMonthlyViewMinDate(const QDateTime &date);
    QDateTime monthlyViewMinDate() const { return m_monthlyViewMinDate; }

    void setMeasurementUnit(const QString &unit);
    QString measurementUnit() const { return m_measurementUnit; }
    // The unit of the instant value, given as a text of its own (power, not energy).
    void setInstantUnit(const QString &unit);
    QString instantUnit() const { return m_instantUnit; }
    void setCurrency(const QString &currency);
    QString currency() const { return m_currency; }
    // Money view is offered only with economic evaluation; turning it off goes back to
    // units.
    void setIsEconomicEvaluationEnabled(bool enabled);
    bool isEconomicEvaluationEnabled() const { return m_economicEvaluationEnabled; }
    void enableControls(bool enabled);
    bool areControlsEnabled() const { return m_controlsEnabled; }

    EnergyConsumptionDisplayControl *consumptionDisplayControl() const { return m_display; }
    void setConsumptionDisplayData(const Models::EnergyConsumptionData &data,
                                   ConsumptionDisplay display = ConsumptionDisplayAll);
    // The texts, as the caller formats them (numbers only; the unit is added here).
    void setTotalConsumption(const QString &text);
    QString totalConsumption() const { return m_totalConsumption; }
    void setAverageConsumption(const QString &text);
    QString averageConsumption() const { return m_averageConsumption; }
    void setInstantConsumption(const QString &text);
    QString instantConsumption() const { return m_instantConsumption; }
    void setLastUpdated(const QDateTime &time);
    QDateTime lastUpdated() const { return m_lastUpdated; }

    // Progress of the answers: the bar runs from min to max; the text shows the value
    // and the maximum with the given decimals.
    void setProgressRange(double min, double max);
    void setProgress(double value);
    void setProgressDecimalsCount(int decimals);
    // Empties the bar (a request given up).
    void rollbackProgress();
    double progressMinimum() const { return m_progressMin; }
    double progressMaximum() const { return m_progressMax; }
    double progress() const { return m_progress; }
    int progressDecimalsCount() const { return m_progressDecimals; }
    // The filled share of the bar, 0 to 1.
    double progressFraction() const;
    QString progressText() const;

    // What the buttons do (a disabled button does nothing).
    void cycleTimespanView();
    void stepDate(int direction);
    void cycleCurrencyUnit();
    void cycleMonthlyView();
    void cycleDisplay();
    void requestData();
    void showTariffs();

    // Texts shown: the buttons and the date, then the fields as label and value
    // alternating (total, average in the month view, instant, last updated).
    QString timespanText() const;
    QString dateText() const;
    QString dataTypeText() const;
    QString monthlyViewModeText() const;
    QString displayText() const;
    QStringList fieldTexts() const;
    // Every text drawn (the buttons' texts, the date, the fields' labels and values
    // alternating, the progress), with its place, alignment and direction.
    QList<Utilities::DrawnText> drawnTexts() const;
    // The unit of the values now shown (the currency in money view).
    QString valueUnit() const;
    bool canStepDate(int direction) const;

    void retranslateTexts() override;
    void updateCache() override;
    void setCustomScale(double scale) override;
    void paint(QPainter *painter) override;

Q_SIGNALS:
    void energyDataViewOkClicked();
    void cycleTimespanViewClicked();
    void dateChanged();
    void cycleCurrencyUnitClicked();
    void cycleMonthlyViewClicked();
    // The window wants its data drawn again from what is known (display switched).
    void energyDataCacheRequested();
    void tariffClicked();

private:
    void onElementClick(SvgElement *const element);
    void layoutControls();
    // The buttons take clicks where the layout's direction draws them.
    void applyDirection();
    void updateButtons();
    void updateDisplayTitles();
    void clampDates();
    QRectF area(const QString &id, const QRectF &fallback) const;

    int m_timespanView = TimespanDay;
    QDateTime m_dailyViewDate;
    QDateTime m_monthlyViewDate;
    int m_monthlyViewMode = MonthlyPerDay;
    int m_annualViewDate = 1;
    int m_dataType = DataTypeConsumption;
    QDateTime m_endDate;
    QDateTime m_dailyViewMinDate;
    QDateTime m_monthlyViewMinDate;
    QString m_measurementUnit;
    QString m_instantUnit;
    QString m_currency;
    bool m_economicEvaluationEnabled = false;
    bool m_controlsEnabled = true;
    QString m_totalConsumption;
    QString m_averageConsumption;
    QString m_instantConsumption;
    QDateTime m_lastUpdated;
    double m_progressMin = 0.0;
    double m_progressMax = 1.0;
    double m_progress = 0.0;
    int m_progressDecimals = 0;
    EnergyConsumptionDisplayControl *m_display;
};

} // namespace Gadgets
} // namespace Kelvora
