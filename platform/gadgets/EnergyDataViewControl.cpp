/*
 * Shows consumption over a day, a month or a year: a child control with the chart or table, and
 * around it buttons, a date, text fields and a progress bar. Setters store state, keep dates
 * within their bounds and refresh what depends on them. A click goes through onElementClick to a
 * method that changes the state and then emits a signal; fetching data is left to the receiver,
 * which can read the choice from config and hand the result to setConsumptionDisplayData. Drawing
 * has two parts: paint mirrors the shapes through the painter, while drawnTexts returns texts
 * already placed for the layout's direction.
 */
#include "gadgets/EnergyDataViewControl.h"

#include "gadgets/EnergyConsumptionChartDisplay.h"
#include "gadgets/EnergyConsumptionDisplayControl.h"
#include "gadgets/EnergyConsumptionTableDisplay.h"
#include "gadgets/RendererContainer.h"
#include "gadgets/SvgButton.h"
#include "gadgets/ThemeProvider.h"
#include "gadgets/Utilities/SvgRenderCache_p.h"
#include "gadgets/Utilities/ThemeColor_p.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>

namespace Kelvora {
namespace Gadgets {

using Utilities::DrawnText;
using Utilities::ThemeColor;

const QString EnergyDataViewControl::DRAWING_ID = QStringLiteral("energyDataView");
const QString EnergyDataViewControl::BACKGROUND_ID = QStringLiteral("energyViewBackground");
const QString EnergyDataViewControl::TIMESPAN_BUTTON_ID = QStringLiteral("energyViewTimespan");
const QString EnergyDataViewControl::DATE_PREVIOUS_BUTTON_ID = QStringLiteral("energyViewDatePrevious");
const QString EnergyDataViewControl::DATE_NEXT_BUTTON_ID = QStringLiteral("energyViewDateNext");
const QString EnergyDataViewControl::DATE_FIELD_ID = QStringLiteral("energyViewDate");
const QString EnergyDataViewControl::CURRENCY_UNIT_BUTTON_ID = QStringLiteral("energyViewCurrencyUnit");
const QString EnergyDataViewControl::MONTHLY_VIEW_BUTTON_ID = QStringLiteral("energyViewMonthlyMode");
const QString EnergyDataViewControl::DISPLAY_BUTTON_ID = QStringLiteral("energyViewDisplay");
const QString EnergyDataViewControl::TARIFF_BUTTON_ID = QStringLiteral("energyViewTariff");
const QString EnergyDataViewControl::OK_BUTTON_ID = QStringLiteral("energyViewOk");
const QString EnergyDataViewControl::DISPLAY_AREA_ID = QStringLiteral("energyViewDisplayArea");
const QString EnergyDataViewControl::FIELDS_ID = QStringLiteral("energyViewFields");
const QString EnergyDataViewControl::PROGRESS_ID = QStringLiteral("energyViewProgress");
const QString EnergyDataViewControl::PROGRESS_FILL_ID = QStringLiteral("energyViewProgressFill");

namespace {
// Theme ids of the text colours that drawnTexts looks up, each with a default colour below.
const QString TEXT_COLOR_ID = QStringLiteral("energyViewText");
const QString LABEL_COLOR_ID = QStringLiteral("energyViewLabel");
const QString BUTTON_TEXT_COLOR_ID = QStringLiteral("energyViewButtonText");
const QColor DEFAULT_TEXT_COLOR(0xff, 0xff, 0xff);
const QColor DEFAULT_LABEL_COLOR(0xa9, 0xcf, 0xe6);
const QColor DEFAULT_BUTTON_TEXT_COLOR(0xd8, 0xee, 0xfb);
const QString DAY_FORMAT = QStringLiteral("dd/MM/yyyy");
const QString MONTH_FORMAT = QStringLiteral("MM/yyyy");
const QString DATE_TIME_FORMAT = QStringLiteral("dd/MM/yyyy HH:mm");
// Opacity of a disabled button.
const qreal DISABLED_OPACITY = 0.4;

// Numbers the months without a gap, so that they compare and step across a year's end: 12/2023
// gives 24287 and 01/2024 gives 24288.
int monthIndex(const QDate &date)
{
    return date.year() * 12 + date.month() - 1;
}

QString withUnit(const QString &value, const QString &unit)
{
    // An empty value stays empty, so no unit stands alone in a field that has no data yet.
    if (value.isEmpty() || unit.isEmpty())
        return value;
    return value + QLatin1Char(' ') + unit;
}
} // namespace

EnergyDataViewControl::EnergyDataViewControl(QQuickItem *parent)
    : SvgControlObject(DRAWING_ID, parent)
{
    addElement(BACKGROUND_ID);
    addElement(DATE_FIELD_ID);
    addButton(TIMESPAN_BUTTON_ID, false);
    addButton(DATE_PREVIOUS_BUTTON_ID, false);
    addButton(DATE_NEXT_BUTTON_ID, false);
    addButton(MONTHLY_VIEW_BUTTON_ID, false);
    addButton(CURRENCY_UNIT_BUTTON_ID, false);
    addButton(DISPLAY_BUTTON_ID, false);
    addButton(TARIFF_BUTTON_ID, false);
    addElement(PROGRESS_ID);
    addButton(OK_BUTTON_ID, false);
    // Must exist before updateDisplayTitles and applyDirection at the end of the constructor, as
    // both use m_display.
    m_display = new EnergyConsumptionDisplayControl(this);
    addChildControl(m_display);
    connect(this, &SvgControl::elementClick, this, &EnergyDataViewControl::onElementClick);
    // The display button's label names the display now shown, so it has to follow a change made in
    // the child as well.
    connect(m_display, &EnergyConsumptionDisplayControl::displayChanged, this, [this] {
        updateButtons();
        update();
    });
    connect(qGuiApp, &QGuiApplication::layoutDirectionChanged, this, &EnergyDataViewControl::applyDirection);
    updateDisplayTitles();
    applyDirection();
}

EnergyDataViewControl::~EnergyDataViewControl() = default;

void EnergyDataViewControl::applyDirection()
{
    // Places each element from the drawing's unmirrored bounds, so repeated calls do not mirror
    // twice. The child control is not among these elements and is placed by layoutControls.
    const qreal centre = defaultSize().width() / 2;
    for (SvgElement *e : elements())
        e->setBounds(DrawnText::placed(boundsOnElement(e->id()), centre));
    layoutControls();
    updateButtons();
}

QRectF EnergyDataViewControl::area(const QString &id, const QRectF &fallback) const
{
    // The drawing's place for the id, or the fallback when the theme's drawing has none. The
    // result is not mirrored yet.
    const QRectF r = boundsOnElement(id);
    return r.isEmpty() ? fallback : r;
}

void EnergyDataViewControl::layoutControls()
{
    const QSizeF drawing = defaultSize();
    // The fallback leaves 50 above and 106 below. A drawing of 400 by 300 gives 376 by 144 at (12,
    // 50), ending at 194, just above the fallback fields of drawnTexts, which start at 202.
    const QRectF displayArea = area(DISPLAY_AREA_ID, QRectF(12, 50, std::max(10.0, drawing.width() - 24),
                                                           std::max(10.0, drawing.height() - 156)));
    m_display->setPosition(DrawnText::placed(displayArea, drawing.width() / 2).topLeft());
    m_display->setDisplaySize(displayArea.size());
}

void EnergyDataViewControl::onElementClick(SvgElement *const element)
{
    // Hidden and disabled buttons are turned away here, which is what keeps the monthly mode
    // button from acting outside the month view.
    if (!element || !element->isVisible() || !element->isEnabled())
        return;
    const QString id = element->id();
    if (id == TIMESPAN_BUTTON_ID)
        cycleTimespanView();
    else if (id == DATE_PREVIOUS_BUTTON_ID)
        stepDate(-1);
    else if (id == DATE_NEXT_BUTTON_ID)
        stepDate(1);
    else if (id == CURRENCY_UNIT_BUTTON_ID)
        cycleCurrencyUnit();
    else if (id == MONTHLY_VIEW_BUTTON_ID)
        cycleMonthlyView();
    else if (id == DISPLAY_BUTTON_ID)
        cycleDisplay();
    else if (id == TARIFF_BUTTON_ID)
        showTariffs();
    else if (id == OK_BUTTON_ID)
        requestData();
}

void EnergyDataViewControl::updateButtons()
{
    // An id without an element is skipped. Visibility follows the view and the economic
    // evaluation, while the enabled state follows enableControls and, for the arrows, the date
    // bounds. Display and tariff stay enabled throughout, since they work without a new request.
    auto set = [this](const QString &id, bool visible, bool enabled) {
        if (SvgElement *e = element(id)) {
            e->setVisible(visible);
            e->setEnabled(enabled);
        }
    };
    set(TIMESPAN_BUTTON_ID, true, m_controlsEnabled);
    set(DATE_PREVIOUS_BUTTON_ID, true, m_controlsEnabled && canStepDate(-1));
    set(DATE_NEXT_BUTTON_ID, true, m_controlsEnabled && canStepDate(1));
    set(MONTHLY_VIEW_BUTTON_ID, m_timespanView == TimespanMonth, m_controlsEnabled);
    set(CURRENCY_UNIT_BUTTON_ID, m_economicEvaluationEnabled, m_controlsEnabled);
    set(DISPLAY_BUTTON_ID, true, true);
    set(TARIFF_BUTTON_ID, m_economicEvaluationEnabled, true);
    set(OK_BUTTON_ID, true, m_controlsEnabled);
    update();
}

void EnergyDataViewControl::updateDisplayTitles()
{
    // The titles depend on the timespan, the monthly mode, the data type and the units, so
    // whatever changes one of these has to call this method.
    m_display->chartDisplay()->setAxisTitle(valueUnit());
    QString labelTitle;
    switch (m_timespanView) {
    case TimespanDay:
        labelTitle = tr("Hour");
        break;
    case TimespanMonth:
        labelTitle = m_monthlyViewMode == MonthlyPerHour ? tr("Hour") : tr("Day");
        break;
    default:
        labelTitle = tr("Month");
        break;
    }
    m_display->tableDisplay()->setColumnTitles(labelTitle, valueUnit());
}

// The view.

void EnergyDataViewControl::setTimespanView(int timespan)
{
    // Values out of range go to the nearest timespan. Unlike cycleTimespanView, this emits no
    // signal, so a receiver can set the view without being called back.
    timespan = std::clamp(timespan, int(TimespanDay), int(TimespanYear));
    if (m_timespanView == timespan)
        return;
    m_timespanView = timespan;
    updateDisplayTitles();
    updateButtons();
}

void EnergyDataViewControl::setDailyViewDate(const QDateTime &date)
{
    // An invalid date is replaced by the end date in clampDates, if there is one.
    m_dailyViewDate = date;
    clampDates();
    updateButtons();
}

void EnergyDataViewControl::setMonthlyViewDate(const QDateTime &date)
{
    m_monthlyViewDate = date;
    clampDates();
    updateButtons();
}

void EnergyDataViewControl::setMonthlyViewMode(int mode)
{
    // Anything but per hour counts as per day.
    mode = mode == MonthlyPerHour ? MonthlyPerHour : MonthlyPerDay;
    if (m_monthlyViewMode == mode)
        return;
    m_monthlyViewMode = mode;
    updateDisplayTitles();
    update();
}

void EnergyDataViewControl::setAnnualViewDate(int annualViewDate)
{
    // 1 stands for the twelve months up to the end date and 0 for the twelve before them, as
    // dateText shows. Any value other than 0 becomes 1.
    annualViewDate = annualViewDate == 0 ? 0 : 1;
    if (m_annualViewDate == annualViewDate)
        return;
    m_annualViewDate = annualViewDate;
    updateButtons();
}

void EnergyDataViewControl::setDataType(int type)
{
    // Money needs the economic evaluation. Asked for before setIsEconomicEvaluationEnabled(true),
    // it falls back to consumption and is not remembered, so enable the evaluation first.
    type = type == DataTypeMoney && m_economicEvaluationEnabled ? DataTypeMoney : DataTypeConsumption;
    if (m_dataType == type)
        return;
    m_dataType = type;
    updateDisplayTitles();
    update();
}

Models::EnergyDataViewConfig EnergyDataViewControl::config() const
{
    // Only the calendar dates are passed on, not the times of day. Both dates go in whichever view
    // is shown.
    return Models::EnergyDataViewConfig(m_timespanView, m_dailyViewDate.date(), m_monthlyViewDate.date(),
                                        m_annualViewDate);
}

// Bounds.

void EnergyDataViewControl::setEndDate(const QDateTime &date)
{
    // An earlier end can pull both view dates back with it. No dateChanged is emitted for that.
    m_endDate = date;
    clampDates();
    updateButtons();
}

void EnergyDataViewControl::setDailyViewMinDate(const QDateTime &date)
{
    m_dailyViewMinDate = date;
    clampDates();
    updateButtons();
}

void EnergyDataViewControl::setMonthlyViewMinDate(const QDateTime &date)
{
    m_monthlyViewMinDate = date;
    clampDates();
    updateButtons();
}

void EnergyDataViewControl::clampDates()
{
    // Day view: between the daily minimum and the end, by date.
    if (!m_dailyViewDate.isValid() && m_endDate.isValid())
        m_dailyViewDate = m_endDate;
    // Compared by date, so a later time on the end day is let through. With an end of 10/05, 12/05
    // becomes the end date itself, time included. The minimum is checked last and so wins if it
    // lies after the end.
    if (m_dailyViewDate.isValid()) {
        if (m_endDate.isValid() && m_dailyViewDate.date() > m_endDate.date())
            m_dailyViewDate = m_endDate;
        if (m_dailyViewMinDate.isValid() && m_dailyViewDate.date() < m_dailyViewMinDate.date())
            m_dailyViewDate = m_dailyViewMinDate;
    }
    // Month view: between the monthly minimum and the end, by month.
    if (!m_monthlyViewDate.isValid() && m_endDate.isValid())
        m_monthlyViewDate = m_endDate;
    // Any day of the end month is accepted: 31/05 stays with an end of 10/05, while 01/06 becomes
    // 10/05.
    if (m_monthlyViewDate.isValid()) {
        if (m_endDate.isValid() && monthIndex(m_monthlyViewDate.date()) > monthIndex(m_endDate.date()))
            m_monthlyViewDate = m_endDate;
        if (m_monthlyViewMinDate.isValid()
            && monthIndex(m_monthlyViewDate.date()) < monthIndex(m_monthlyViewMinDate.date()))
            m_monthlyViewDate = m_monthlyViewMinDate;
    }
    update();
}

bool EnergyDataViewControl::canStepDate(int direction) const
{
    if (direction == 0)
        return false;
    switch (m_timespanView) {
    case TimespanDay: {
        if (!m_dailyViewDate.isValid())
            return false;
        // Only the bound in the direction of the step is tested, and a missing bound sets no
        // limit. On the end date itself, forward gives false and back is still possible unless the
        // minimum is reached.
        const QDate next = m_dailyViewDate.date().addDays(direction > 0 ? 1 : -1);
        if (direction > 0)
            return !m_endDate.isValid() || next <= m_endDate.date();
        return !m_dailyViewMinDate.isValid() || next >= m_dailyViewMinDate.date();
    }
    case TimespanMonth: {
        if (!m_monthlyViewDate.isValid())
            return false;
        // Counted in whole months: from 31/01 with an end of 01/02 the next month is still
        // allowed.
        const int next = monthIndex(m_monthlyViewDate.date()) + (direction > 0 ? 1 : -1);
        if (direction > 0)
            return !m_endDate.isValid() || next <= monthIndex(m_endDate.date());
        return !m_monthlyViewMinDate.isValid() || next >= monthIndex(m_monthlyViewMinDate.date());
    }
    default:
        // There are only two year spans, so a step leads from one to the other and no further.
        return direction > 0 ? m_annualViewDate == 0 : m_annualViewDate == 1;
    }
}

// Texts and units.

void EnergyDataViewControl::setMeasurementUnit(const QString &unit)
{
    m_measurementUnit = unit;
    updateDisplayTitles();
    update();
}

void EnergyDataViewControl::setInstantUnit(const QString &unit)
{
    m_instantUnit = unit;
    update();
}

void EnergyDataViewControl::setCurrency(const QString &currency)
{
    m_currency = currency;
    updateDisplayTitles();
    update();
}

void EnergyDataViewControl::setIsEconomicEvaluationEnabled(bool enabled)
{
    m_economicEvaluationEnabled = enabled;
    // Without the evaluation the currency button is hidden, so money left selected here could not
    // be switched back by the user.
    if (!enabled && m_dataType == DataTypeMoney) {
        m_dataType = DataTypeConsumption;
        updateDisplayTitles();
    }
    updateButtons();
}

void EnergyDataViewControl::enableControls(bool enabled)
{
    // Locks the choices and the request, for instance while data is being fetched; the chart or
    // table can still be switched and the tariffs opened.
    m_controlsEnabled = enabled;
    updateButtons();
}

void EnergyDataViewControl::setConsumptionDisplayData(const Models::EnergyConsumptionData &data,
                                                      ConsumptionDisplay display)
{
    m_display->setConsumptionDisplayData(data, int(display));
}

void EnergyDataViewControl::setTotalConsumption(const QString &text)
{
    m_totalConsumption = text;
    update();
}

void EnergyDataViewControl::setAverageConsumption(const QString &text)
{
    m_averageConsumption = text;
    update();
}

void EnergyDataViewControl::setInstantConsumption(const QString &text)
{
    m_instantConsumption = text;
    update();
}

void EnergyDataViewControl::setLastUpdated(const QDateTime &time)
{
    m_lastUpdated = time;
    update();
}

// Progress.

void EnergyDataViewControl::setProgressRange(double min, double max)
{
    // The present progress is kept as it is; progressFraction limits it to the new range when
    // painting.
    m_progressMin = min;
    m_progressMax = max;
    update();
}

void EnergyDataViewControl::setProgress(double value)
{
    m_progress = value;
    update();
}

void EnergyDataViewControl::setProgressDecimalsCount(int decimals)
{
    // Used for both numbers in progressText.
    m_progressDecimals = std::clamp(decimals, 0, 6);
    update();
}

void EnergyDataViewControl::rollbackProgress()
{
    // Back to the minimum, which empties the bar and also hides the progress text.
    m_progress = m_progressMin;
    update();
}

double EnergyDataViewControl::progressFraction() const
{
    const double span = m_progressMax - m_progressMin;
    // Written as a negated comparison so that a NaN span is caught too, as well as an empty or
    // reversed range. The division below then has a positive divisor.
    if (!(span > 0.0) || !std::isfinite(m_progress))
        return 0.0;
    // With a range of 0 to 40 a progress of 10 gives 0.25; values beyond the range give 0 or 1.
    return std::clamp((m_progress - m_progressMin) / span, 0.0, 1.0);
}

QString EnergyDataViewControl::progressText() const
{
    // No text for an empty range or before any progress. The numbers are the raw ones, without the
    // minimum taken off: 7 of 0 to 31 reads "7 / 31" with no decimals.
    if (!(m_progressMax > m_progressMin) || !(m_progress > m_progressMin))
        return QString();
    return QStringLiteral("%1 / %2")
            .arg(QString::number(m_progress, 'f', m_progressDecimals),
                 QString::number(m_progressMax, 'f', m_progressDecimals));
}

// Buttons.

void EnergyDataViewControl::cycleTimespanView()
{
    if (!m_controlsEnabled)
        return;
    // Relies on the timespans being numbered 0 to 2: after the last one comes the first again.
    m_timespanView = (m_timespanView + 1) % 3;
    updateDisplayTitles();
    updateButtons();
    Q_EMIT cycleTimespanViewClicked();
}

void EnergyDataViewControl::stepDate(int direction)
{
    // canStepDate also makes sure that the date is valid. Calls from outside are held to the same
    // limits as the arrow buttons.
    if (!m_controlsEnabled || !canStepDate(direction))
        return;
    const int step = direction > 0 ? 1 : -1;
    switch (m_timespanView) {
    case TimespanDay:
        m_dailyViewDate = m_dailyViewDate.addDays(step);
        break;
    case TimespanMonth:
        // Qt shortens the day where the target month lacks it: 31/01/2023 becomes 28/02/2023, and
        // a step back then gives 28/01. Only the month counts in this view.
        m_monthlyViewDate = m_monthlyViewDate.addMonths(step);
        break;
    default:
        m_annualViewDate = step > 0 ? 1 : 0;
        break;
    }
    // Before the signal, so that a receiver reading config gets the final date, with the arrows
    // already updated.
    clampDates();
    updateButtons();
    Q_EMIT dateChanged();
}

void EnergyDataViewControl::cycleCurrencyUnit()
{
    // The button's state alone is not enough, as the method can be called without a click.
    if (!m_controlsEnabled || !m_economicEvaluationEnabled)
        return;
    m_dataType = m_dataType == DataTypeMoney ? DataTypeConsumption : DataTypeMoney;
    updateDisplayTitles();
    update();
    Q_EMIT cycleCurrencyUnitClicked();
}

void EnergyDataViewControl::cycleMonthlyView()
{
    if (!m_controlsEnabled)
        return;
    // Changes the label column's title between hour and day, so the titles are renewed before the
    // signal goes out.
    m_monthlyViewMode = m_monthlyViewMode == MonthlyPerHour ? MonthlyPerDay : MonthlyPerHour;
    updateDisplayTitles();
    update();
    Q_EMIT cycleMonthlyViewClicked();
}

void EnergyDataViewControl::cycleDisplay()
{
    // Not held back by enableControls. The label is renewed through the child's displayChanged,
    // and the signal is emitted after the switch, so a receiver finds the new display already set.
    m_display->setDisplay(m_display->display() == EnergyConsumptionDisplayControl::DisplayChart
                                  ? EnergyConsumptionDisplayControl::DisplayTable
                                  : EnergyConsumptionDisplayControl::DisplayChart);
    Q_EMIT energyDataCacheRequested();
}

void EnergyDataViewControl::requestData()
{
    if (!m_controlsEnabled)
        return;
    Q_EMIT energyDataViewOkClicked();
}

void EnergyDataViewControl::showTariffs()
{
    Q_EMIT tariffClicked();
}

// Texts.

QString EnergyDataViewControl::timespanText() const
{
    switch (m_timespanView) {
    case TimespanDay:
        return tr("Day");
    case TimespanMonth:
        return tr("Month");
    default:
        return tr("Year");
    }
}

QString EnergyDataViewControl::dateText() const
{
    switch (m_timespanView) {
    case TimespanDay:
        return m_dailyViewDate.isValid() ? m_dailyViewDate.date().toString(DAY_FORMAT) : QString();
    case TimespanMonth:
        return m_monthlyViewDate.isValid() ? m_monthlyViewDate.date().toString(MONTH_FORMAT) : QString();
    default: {
        if (!m_endDate.isValid())
            return m_annualViewDate == 1 ? tr("Last 12 months") : tr("Previous 12 months");
        // The first of the month avoids trouble with short months. An end date of 15/03/2024 gives
        // "04/2023 - 03/2024" for 1 and "04/2022 - 03/2023" for 0.
        const QDate current(m_endDate.date().year(), m_endDate.date().month(), 1);
        const QDate last = m_annualViewDate == 1 ? current : current.addMonths(-12);
        const QDate first = last.addMonths(-11);
        return QStringLiteral("%1 - %2").arg(first.toString(MONTH_FORMAT), last.toString(MONTH_FORMAT));
    }
    }
}

QString EnergyDataViewControl::dataTypeText() const
{
    // The button always needs a label, so a general word is used when the currency or unit is
    // empty. valueUnit returns the empty text instead.
    if (m_dataType == DataTypeMoney)
        return m_currency.isEmpty() ? tr("Money") : m_currency;
    return m_measurementUnit.isEmpty() ? tr("Units") : m_measurementUnit;
}

QString EnergyDataViewControl::monthlyViewModeText() const
{
    return m_monthlyViewMode == MonthlyPerHour ? tr("Per hour") : tr("Per day");
}

QString EnergyDataViewControl::displayText() const
{
    return m_display->display() == EnergyConsumptionDisplayControl::DisplayTable ? tr("Table") : tr("Chart");
}

QString EnergyDataViewControl::valueUnit() const
{
    return m_dataType == DataTypeMoney ? m_currency : m_measurementUnit;
}

QStringList EnergyDataViewControl::fieldTexts() const
{
    // A flat list of label and value in turn, which drawnTexts reads in pairs. Keep the pairs
    // whole and the last update at the end, as that one gets a row of its own.
    QStringList texts;
    texts << tr("Total") << withUnit(m_totalConsumption, valueUnit());
    if (m_timespanView == TimespanMonth)
        texts << tr("Average") << withUnit(m_averageConsumption, valueUnit());
    texts << tr("Instant") << withUnit(m_instantConsumption, instantUnit());
    texts << tr("Last updated") << (m_lastUpdated.isValid() ? m_lastUpdated.toString(DATE_TIME_FORMAT) : QString());
    return texts;
}

void EnergyDataViewControl::retranslateTexts()
{
    SvgControlObject::retranslateTexts();
    // The chart and table hold titles that were translated when set, so they must be set again;
    // the other texts are translated on each paint.
    updateDisplayTitles();
    update();
}

void EnergyDataViewControl::updateCache()
{
    SvgControlObject::updateCache();
    // After the base class, so that buttons and display are placed from the drawing as it then
    // stands.
    applyDirection();
}

void EnergyDataViewControl::setCustomScale(double scale)
{
    SvgControlObject::setCustomScale(scale);
    update();
}

QList<DrawnText> EnergyDataViewControl::drawnTexts() const
{
    QList<DrawnText> texts;
    const QSizeF drawing = defaultSize();
    const qreal centre = drawing.width() / 2;
    QFont font;
    font.setPixelSize(12);
    font.setBold(false);
    const QColor buttonText = ThemeColor::color(BUTTON_TEXT_COLOR_ID, DEFAULT_BUTTON_TEXT_COLOR);
    const QColor valueColor = ThemeColor::color(TEXT_COLOR_ID, DEFAULT_TEXT_COLOR);
    const QColor labelColor = ThemeColor::color(LABEL_COLOR_ID, DEFAULT_LABEL_COLOR);
    // Hidden buttons get no label. The element's bounds were already mirrored in applyDirection,
    // so they are used as they are, while the date and progress places below come from the drawing
    // and still need placing.
    const auto buttonLabel = [&](const QString &id, const QString &text, bool phrase) {
        const SvgElement *e = element(id);
        if (!e || !e->isVisible())
            return;
        const QRectF rect = e->bounds();
        // Leaves 3 on either side of the centred text.
        const QString shown = QFontMetricsF(font).elidedText(text, Qt::ElideRight, rect.width() - 6);
        DrawnText t = phrase ? DrawnText::phrase(shown, rect, Qt::AlignCenter) : DrawnText::value(shown, rect, Qt::AlignCenter);
        t.font = font;
        t.color = buttonText;
        t.opacity = e->isEnabled() ? 1.0 : DISABLED_OPACITY;
        texts << t;
    };
    buttonLabel(TIMESPAN_BUTTON_ID, timespanText(), true);
    buttonLabel(MONTHLY_VIEW_BUTTON_ID, monthlyViewModeText(), true);
    // The unit or the currency, or the phrase for them.
    buttonLabel(CURRENCY_UNIT_BUTTON_ID, dataTypeText(), valueUnit().isEmpty());
    buttonLabel(DISPLAY_BUTTON_ID, displayText(), true);
    buttonLabel(TARIFF_BUTTON_ID, tr("Tariffs"), true);
    // The date, or the twelve months' span: numbers in their own order; the phrase for the
    // months without an end date in the layout's.
    const QRectF dateRect = DrawnText::placed(boundsOnElement(DATE_FIELD_ID), centre);
    const QString date = QFontMetricsF(font).elidedText(dateText(), Qt::ElideRight, dateRect.width() - 6);
    DrawnText dateShown = m_timespanView == TimespanYear && !m_endDate.isValid()
            ? DrawnText::phrase(date, dateRect, Qt::AlignCenter)
            : DrawnText::value(date, dateRect, Qt::AlignCenter);
    dateShown.font = font;
    dateShown.color = valueColor;
    dateShown.opacity = m_controlsEnabled ? 1.0 : DISABLED_OPACITY;
    texts << dateShown;

    // Fields: label and value, two to a row; the last one (the time of the last update)
    // on a row of its own.
    const QRectF fields = area(FIELDS_ID, QRectF(12, drawing.height() - 98, drawing.width() - 24, 56));
    const QStringList fieldStrings = fieldTexts();
    const int count = int(fieldStrings.size() / 2);
    const int paired = std::max(0, count - 1);
    // Pairs rounded up, plus the last row. The month view has 4 fields, 3 of them paired, so (3 +
    // 1) / 2 + 1 = 3 rows; the other views have 3 fields and 2 rows.
    const int rows = (paired + 1) / 2 + 1;
    const qreal rowHeight = fields.height() / rows;
    const qreal columnWidth = fields.width() / 2;
    QFont fieldFont = font;
    // With the fallback height of 56, three rows of about 18.7 give 11 pixels; two rows of 28
    // would give 17 and are held at 13.
    fieldFont.setPixelSize(std::clamp(int(rowHeight * 0.62), 8, 13));
    const QFontMetricsF metrics(fieldFont);
    for (int i = 0; i < count; ++i) {
        const bool last = i == count - 1;
        const int column = last ? 0 : i % 2;
        const int row = last ? rows - 1 : i / 2;
        const QRectF cell(fields.left() + column * columnWidth, fields.top() + row * rowHeight,
                          (last ? fields.width() : columnWidth - 10), rowHeight);
        const QString label = fieldStrings.at(2 * i);
        // The label takes its own width and a gap of 10, but at most half the cell, so the value
        // keeps the other half: a label 60 wide in a cell of 100 gets 50 and is shortened.
        const qreal labelWidth = std::min(cell.width() * 0.5, metrics.horizontalAdvance(label) + 10);
        DrawnText name = DrawnText::phrase(metrics.elidedText(label, Qt::ElideRight, labelWidth - 2),
                                           DrawnText::placed(QRectF(cell.left(), cell.top(), labelWidth, cell.height()), centre),
                                           Qt::AlignLeft | Qt::AlignVCenter);
        name.font = fieldFont;
        name.color = labelColor;
        const QRectF valueRect(cell.left() + labelWidth, cell.top(), cell.width() - labelWidth, cell.height());
        DrawnText value = DrawnText::value(metrics.elidedText(fieldStrings.at(2 * i + 1), Qt::ElideRight, valueRect.width()),
                                           DrawnText::placed(valueRect, centre), Qt::AlignRight | Qt::AlignVCenter);
        value.font = fieldFont;
        value.color = valueColor;
        texts << name << value;
    }

    // Progress text over the bar.
    const QRectF bar = DrawnText::placed(boundsOnElement(PROGRESS_ID), centre);
    const QString progress = progressText();
    if (!bar.isEmpty() && !progress.isEmpty()) {
        QFont small = font;
        // Four fifths of the bar's height, at least 7 pixels: a bar 10 high gives 8.
        small.setPixelSize(std::max(7, int(bar.height() * 0.8)));
        DrawnText t = DrawnText::value(progress, bar, Qt::AlignCenter);
        t.font = small;
        t.color = valueColor;
        texts << t;
    }
    return texts;
}

void EnergyDataViewControl::paint(QPainter *painter)
{
    RendererContainer *container = rendererContainer();
    if (!container || !container->isValid())
        return;
    const QSizeF drawing = defaultSize();
    // Set before the save below, so that it still holds for the texts after the mirroring has been
    // undone.
    if (drawing.width() > 0 && drawing.height() > 0 && (drawing.width() != width() || drawing.height() != height()))
        painter->scale(width() / drawing.width(), height() / drawing.height());
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::TextAntialiasing);
    QSvgRenderer *r = container->renderer();
    painter->save();
    // Right to left the drawing is its own mirror: the buttons' row the other way round,
    // the arrows pointing the other way, the progress filling from the right.
    if (DrawnText::rightToLeft()) {
        painter->translate(drawing.width(), 0);
        painter->scale(-1, 1);
    }
    for (SvgElement *e : elements()) {
        if (!e->isVisible())
            continue;
        const QString id = renderIdFor(e);
        // Unmirrored on purpose: the painter mirrors already, and the element's own bounds would
        // mirror twice. An id without a shape in the drawing is skipped.
        const QRectF target = boundsOnElement(id);
        if (target.isEmpty())
            continue;
        painter->setOpacity(e->isEnabled() ? 1.0 : DISABLED_OPACITY);
        Utilities::SvgRenderCache::draw(painter, r, id, target);
    }
    // Otherwise a disabled last element would leave the bar's fill faded.
    painter->setOpacity(1.0);

    // The filled part of the progress bar.
    const QRectF bar = boundsOnElement(PROGRESS_ID);
    const double fraction = progressFraction();
    if (!bar.isEmpty() && fraction > 0.0 && hasElement(PROGRESS_FILL_ID)) {
        painter->save();
        // The fill is drawn at the bar's full size and cut off, so that its shape is not squeezed:
        // a quarter done on a bar 200 wide shows the first 50. The extra 1 above and below keeps
        // the clip from shaving its edges.
        painter->setClipRect(QRectF(bar.left(), bar.top() - 1, bar.width() * fraction, bar.height() + 2));
        Utilities::SvgRenderCache::draw(painter, r, PROGRESS_FILL_ID, bar);
        painter->restore();
    }
    painter->restore();

    // After the restore, as these places are already mirrored and the letters must not be.
    DrawnText::drawAll(painter, drawnTexts());
}

} // namespace Gadgets
} // namespace Kelvora
