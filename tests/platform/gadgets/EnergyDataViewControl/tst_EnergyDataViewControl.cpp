/*
 * Drives the energy data view through clicks and direct calls, then checks its state, the texts it
 * offers for drawing and the signals it sends to ask for data. Tests build a view with fixed
 * bounds, change it and count signals with a group of spies, so an unwanted extra signal is
 * noticed as well as a lacking one. The later tests paint the view into an image and compare
 * left-to-right with right-to-left layouts, or check the reading order of the texts under a
 * translation. The layout direction and the translator belong to the whole application, so they
 * are put back after use.
 */
#include "../ControlPicture.h"
#include "../MirroredPicture.h"
#include "gadgets/EnergyConsumptionChartDisplay.h"
#include "gadgets/EnergyConsumptionDisplayControl.h"
#include "gadgets/EnergyConsumptionTableDisplay.h"
#include "gadgets/EnergyDataViewControl.h"
#include "gadgets/SvgElement.h"
#include "gadgets/ThemeProvider.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

#include <memory>

using Kelvora::Gadgets::EnergyConsumptionDisplayControl;
using Kelvora::Gadgets::EnergyDataViewControl;
using Kelvora::Gadgets::SvgElement;
using Kelvora::Gadgets::ThemeProvider;
using Kelvora::Gadgets::Models::EnergyConsumptionData;
using Kelvora::Gadgets::Models::EnergyDataViewConfig;
using Kelvora::Gadgets::Utilities::DrawnText;

namespace {

// The bounds of a meter of the new interface with the gateway clock at 15 March 2014 10:00.
const QDateTime END(QDate(2014, 3, 15), QTime(10, 0));
// This is 364 days before the end date, so the day view can step back 364 times and offers 365
// days in all.
const QDateTime DAILY_MIN(QDate(2013, 3, 16), QTime(10, 0));
// April 2012 to March 2014 makes 24 months, so the month view can step back 23 times.
const QDateTime MONTHLY_MIN(QDate(2012, 4, 1), QTime(10, 0));

// Economic evaluation is left as the constructor sets it, which is off, so a test that needs money
// has to turn it on itself. The caller owns the view.
std::unique_ptr<EnergyDataViewControl> make()
{
    auto view = std::make_unique<EnergyDataViewControl>();
    view->setEndDate(END);
    view->setDailyViewMinDate(DAILY_MIN);
    view->setMonthlyViewMinDate(MONTHLY_MIN);
    view->setMeasurementUnit(QStringLiteral("kWh"));
    view->setInstantUnit(QStringLiteral("kW"));
    view->setCurrency(QStringLiteral("EUR"));
    return view;
}

// Spies count from their construction on, so a test creates them after its setup to keep signals
// from that setup out of the counts.
struct Spies {
    explicit Spies(EnergyDataViewControl *view)
        : ok(view, &EnergyDataViewControl::energyDataViewOkClicked)
        , timespan(view, &EnergyDataViewControl::cycleTimespanViewClicked)
        , date(view, &EnergyDataViewControl::dateChanged)
        , currency(view, &EnergyDataViewControl::cycleCurrencyUnitClicked)
        , monthly(view, &EnergyDataViewControl::cycleMonthlyViewClicked)
        , cache(view, &EnergyDataViewControl::energyDataCacheRequested)
    {
    }
    // Comparing this sum with the count of one signal proves that none of the other watched
    // signals was sent.
    int total() const
    {
        return int(ok.count() + timespan.count() + date.count() + currency.count() + monthly.count() + cache.count());
    }
    QSignalSpy ok, timespan, date, currency, monthly, cache;
};

// Emits the click signal itself instead of sending a mouse event, so it reaches the view's handler
// even for a disabled element. A failed check here returns from this helper alone: the calling
// test goes on, though it is marked as failed.
void click(EnergyDataViewControl *view, const QString &id)
{
    SvgElement *e = view->element(id);
    QVERIFY(e);
    Q_EMIT view->elementClick(e);
}

} // namespace

class tst_EnergyDataViewControl : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once before the other slots, so the theme's resources are there when the first view is
    // built.
    void initTestCase() { ThemeProvider::initResources(); }
    // Runs after each test and each data row, also after a failed one, so a right-to-left test
    // can't leave its direction to the next.
    void cleanup() { QGuiApplication::setLayoutDirection(Qt::LeftToRight); }

    void startsOnTheEndDate()
    {
        auto view = make();
        QCOMPARE(view->timespanView(), 0);
        // The view keeps the time of the end date too: the whole date and time is compared, not
        // just the day.
        QCOMPARE(view->dailyViewDate(), END);
        QCOMPARE(view->monthlyViewDate(), END);
        QCOMPARE(view->monthlyViewMode(), 0);
        QCOMPARE(view->annualViewDate(), 1);
        QCOMPARE(view->dataType(), 0);
        QCOMPARE(view->dateText(), QStringLiteral("15/03/2014"));
        QCOMPARE(view->config(), EnergyDataViewConfig(0, QDate(2014, 3, 15), QDate(2014, 3, 15), 1));
    }

    void timespanCycles()
    {
        auto view = make();
        Spies spies(view.get());
        const QStringList texts{ "Month", "Year", "Day" };
        // Three clicks go round the whole cycle: i % 3 gives 1, 2, 0, and the texts follow as
        // Month, Year, Day.
        for (int i = 1; i <= 3; ++i) {
            click(view.get(), EnergyDataViewControl::TIMESPAN_BUTTON_ID);
            QCOMPARE(view->timespanView(), i % 3);
            QCOMPARE(view->timespanText(), texts.at(i - 1));
            QCOMPARE(spies.timespan.count(), i);
        }
        // Changing the timespan sends its own signal and no other, so it neither reports a changed
        // date nor asks for data.
        QCOMPARE(spies.total(), 3);
    }

    // Date steps stay within the bounds: the day view from 16 March 2013 to 15 March
    // 2014, the month view from April 2012 to March 2014, the year view between the
    // twelve months before and the last twelve months.
    void dateSteps_data()
    {
        QTest::addColumn<int>("timespan");
        QTest::addColumn<int>("steps");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("emitted");
        QTest::newRow("next day past the end") << 0 << 1 << "15/03/2014" << 0;
        QTest::newRow("previous day") << 0 << -1 << "14/03/2014" << 1;
        // 15 days before 15 March 2014 is 28 February, as February 2014 has 28 days. Each of the
        // 15 steps sends a signal.
        QTest::newRow("over the leap year's edge") << 0 << -15 << "28/02/2014" << 15;
        QTest::newRow("back to the daily minimum") << 0 << -364 << "16/03/2013" << 364;
        // Of the 400 steps, 364 reach the minimum and send a signal. The other 36 change nothing
        // and stay silent.
        QTest::newRow("beyond the daily minimum") << 0 << -400 << "16/03/2013" << 364;
        QTest::newRow("previous month") << 1 << -1 << "02/2014" << 1;
        // The three steps go from March to February, January and then December 2013, so the year
        // has to change with the month.
        QTest::newRow("over the year's edge") << 1 << -3 << "12/2013" << 3;
        QTest::newRow("back to the monthly minimum") << 1 << -23 << "04/2012" << 23;
        // 30 steps are asked for but 23 are possible, so the last seven must send nothing.
        QTest::newRow("beyond the monthly minimum") << 1 << -30 << "04/2012" << 23;
        QTest::newRow("next month past the end") << 1 << 1 << "03/2014" << 0;
        QTest::newRow("twelve months before") << 2 << -1 << "04/2012 - 03/2013" << 1;
        // The annual period has just the values 0 and 1, so the second step back has nowhere to go
        // and sends no signal.
        QTest::newRow("only one period back") << 2 << -2 << "04/2012 - 03/2013" << 1;
        QTest::newRow("last twelve months") << 2 << 1 << "04/2013 - 03/2014" << 0;
    }
    void dateSteps()
    {
        QFETCH(int, timespan);
        QFETCH(int, steps);
        QFETCH(QString, text);
        QFETCH(int, emitted);
        auto view = make();
        // Set before the spies exist, so the counts below hold date steps alone.
        view->setTimespanView(timespan);
        Spies spies(view.get());
        const QString button = steps < 0 ? EnergyDataViewControl::DATE_PREVIOUS_BUTTON_ID
                                         : EnergyDataViewControl::DATE_NEXT_BUTTON_ID;
        // One step per call, because the expected number is one signal for each step that moved
        // the date.
        for (int i = 0; i < std::abs(steps); ++i)
            view->stepDate(steps < 0 ? -1 : 1);
        QCOMPARE(view->dateText(), text);
        QCOMPARE(spies.date.count(), emitted);
        // The same number as for the date signal: a step sends nothing else, not even a request
        // for data.
        QCOMPARE(spies.total(), emitted);
        // At a bound the button in that direction is disabled.
        QCOMPARE(view->element(button)->isEnabled(), view->canStepDate(steps < 0 ? -1 : 1));
    }

    void annualViewDateByArrows()
    {
        auto view = make();
        view->setTimespanView(2);
        view->stepDate(-1);
        QCOMPARE(view->annualViewDate(), 0);
        // Null dates are enough here, since in the year view equality looks at the period and not
        // at the dates.
        QCOMPARE(view->config(), EnergyDataViewConfig(2, QDate(), QDate(), 0));
        view->stepDate(1);
        QCOMPARE(view->annualViewDate(), 1);
    }

    void boundsMoveTheDates()
    {
        auto view = make();
        view->setTimespanView(0);
        // Ten steps back lead from 15 March to 5 March, which still lies after the new end date
        // set below, so that end has to pull the day back.
        for (int i = 0; i < 10; ++i)
            view->stepDate(-1);
        QCOMPARE(view->dailyViewDate().date(), QDate(2014, 3, 5));
        // The gateway clock goes back (a new gateway): the view follows the end, silently.
        QSignalSpy date(view.get(), &EnergyDataViewControl::dateChanged);
        view->setEndDate(QDateTime(QDate(2014, 3, 1), QTime(8, 0)));
        QCOMPARE(view->dailyViewDate().date(), QDate(2014, 3, 1));
        // The month view keeps 15 March although the end is now 1 March: both lie in the same
        // month, so its choice is still within bounds.
        QCOMPARE(view->monthlyViewDate().date(), QDate(2014, 3, 15));
        // This minimum lies after the end date of 1 March, and the month view is expected to move
        // to the minimum.
        view->setMonthlyViewMinDate(QDateTime(QDate(2014, 4, 1), QTime(0, 0)));
        QCOMPARE(view->monthlyViewDate().date(), QDate(2014, 4, 1));
        // The spy was made after the ten steps, so a count of zero speaks for the moves caused by
        // the bounds alone.
        QCOMPARE(date.count(), 0);
    }

    void unitsOrMoneyNeedsEvaluation()
    {
        auto view = make();
        Spies spies(view.get());
        QVERIFY(!view->element(EnergyDataViewControl::CURRENCY_UNIT_BUTTON_ID)->isVisible());
        QVERIFY(!view->element(EnergyDataViewControl::TARIFF_BUTTON_ID)->isVisible());
        // Hiding the button is not enough: the method itself must refuse while evaluation is off,
        // since it can be called without a click.
        view->cycleCurrencyUnit();
        QCOMPARE(view->dataType(), 0);
        QCOMPARE(spies.currency.count(), 0);
        view->setIsEconomicEvaluationEnabled(true);
        QVERIFY(view->element(EnergyDataViewControl::CURRENCY_UNIT_BUTTON_ID)->isVisible());
        click(view.get(), EnergyDataViewControl::CURRENCY_UNIT_BUTTON_ID);
        QCOMPARE(view->dataType(), 1);
        QCOMPARE(view->dataTypeText(), QStringLiteral("EUR"));
        QCOMPARE(view->valueUnit(), QStringLiteral("EUR"));
        QCOMPARE(view->consumptionDisplayControl()->chartDisplay()->axisTitle(), QStringLiteral("EUR"));
        QCOMPARE(spies.currency.count(), 1);
        // Money does not change what a request asks.
        QCOMPARE(view->config(), EnergyDataViewConfig(0, QDate(2014, 3, 15), QDate(), 1));
        // Turning evaluation off while money is shown has to bring back consumption and its unit,
        // or the view would go on showing amounts in EUR with evaluation off.
        view->setIsEconomicEvaluationEnabled(false);
        QCOMPARE(view->dataType(), 0);
        QCOMPARE(view->valueUnit(), QStringLiteral("kWh"));
    }

    void monthlyMode()
    {
        auto view = make();
        view->setTimespanView(1);
        Spies spies(view.get());
        click(view.get(), EnergyDataViewControl::MONTHLY_VIEW_BUTTON_ID);
        QCOMPARE(view->monthlyViewMode(), 1);
        QCOMPARE(view->monthlyViewModeText(), QStringLiteral("Per hour"));
        QCOMPARE(view->consumptionDisplayControl()->tableDisplay()->labelTitle(), QStringLiteral("Hour"));
        QCOMPARE(spies.monthly.count(), 1);
        // The first change came from a click and this one from a direct call. Both send the
        // signal, which makes two in total, and the table's title has to follow each time.
        view->cycleMonthlyView();
        QCOMPARE(view->monthlyViewMode(), 0);
        QCOMPARE(view->consumptionDisplayControl()->tableDisplay()->labelTitle(), QStringLiteral("Day"));
        QCOMPARE(spies.total(), 2);
    }

    // Disabled controls ask nothing and change nothing; the chart/table switch stays.
    void disabledControls()
    {
        auto view = make();
        // Evaluation is turned on first, so that the currency switch is refused because the
        // controls are disabled and not because money is unavailable.
        view->setIsEconomicEvaluationEnabled(true);
        view->enableControls(false);
        Spies spies(view.get());
        for (const QString &id : { EnergyDataViewControl::OK_BUTTON_ID, EnergyDataViewControl::TIMESPAN_BUTTON_ID,
                                   EnergyDataViewControl::DATE_PREVIOUS_BUTTON_ID,
                                   EnergyDataViewControl::CURRENCY_UNIT_BUTTON_ID }) {
            // The click helper passes over the enabled state, so both are tested: the element is
            // disabled, and the handler ignores a click that arrives anyway.
            QVERIFY(!view->element(id)->isEnabled());
            click(view.get(), id);
        }
        // The same requests once more without an element, as the methods have to check the
        // disabled state on their own.
        view->requestData();
        view->cycleTimespanView();
        view->stepDate(-1);
        view->cycleCurrencyUnit();
        view->cycleMonthlyView();
        QCOMPARE(spies.total(), 0);
        QCOMPARE(view->config(), EnergyDataViewConfig(0, QDate(2014, 3, 15), QDate(), 1));
        QCOMPARE(view->dataType(), 0);
        // Switching between chart and table still works while the controls are disabled, and it
        // sends one request for the cached data.
        click(view.get(), EnergyDataViewControl::DISPLAY_BUTTON_ID);
        QCOMPARE(view->consumptionDisplayControl()->display(), 1);
        QCOMPARE(spies.cache.count(), 1);
        // A single signal after the next click shows that the requests made while disabled were
        // dropped and not kept for later.
        view->enableControls(true);
        click(view.get(), EnergyDataViewControl::OK_BUTTON_ID);
        QCOMPARE(spies.ok.count(), 1);
    }

    void displaySwitch()
    {
        auto view = make();
        EnergyConsumptionDisplayControl *display = view->consumptionDisplayControl();
        QCOMPARE(display->display(), 0);
        QVERIFY(display->chartDisplay()->isVisible());
        QVERIFY(!display->tableDisplay()->isVisible());
        // Exactly one of the two displays is visible at a time, so both are checked after the
        // switch. A second call leads back to the chart.
        view->cycleDisplay();
        QCOMPARE(display->display(), 1);
        QCOMPARE(view->displayText(), QStringLiteral("Table"));
        QVERIFY(!display->chartDisplay()->isVisible());
        QVERIFY(display->tableDisplay()->isVisible());
        view->cycleDisplay();
        QCOMPARE(display->display(), 0);
    }

    void consumptionData()
    {
        auto view = make();
        // The two sets differ in their labels, so data that ended up in the wrong display would be
        // noticed.
        const EnergyConsumptionData withYear{ { "4 / 2013", { 1.0 } }, { "5 / 2013", { 2.0 } } };
        const EnergyConsumptionData plain{ { "4", { 1.0 } }, { "5", { 2.0 } } };
        view->setConsumptionDisplayData(withYear, EnergyDataViewControl::ConsumptionDisplayTable);
        view->setConsumptionDisplayData(plain, EnergyDataViewControl::ConsumptionDisplayChart);
        QCOMPARE(view->consumptionDisplayControl()->tableDisplay()->data(), withYear);
        QCOMPARE(view->consumptionDisplayControl()->chartDisplay()->data(), plain);
        // Without a second argument the data goes to both displays, so one call with empty data
        // clears the chart and the table.
        view->setConsumptionDisplayData(EnergyConsumptionData());
        QVERIFY(view->consumptionDisplayControl()->tableDisplay()->data().isEmpty());
        QVERIFY(view->consumptionDisplayControl()->chartDisplay()->data().isEmpty());
    }

    void fields_data()
    {
        QTest::addColumn<int>("timespan");
        QTest::addColumn<int>("dataType");
        QTest::addColumn<QStringList>("texts");
        // The texts form a flat list of labels, each followed by its value. The day view has no
        // average, while the month view below lists one even when its value is empty.
        QTest::newRow("day, units") << 0 << 0
                                    << QStringList{ "Total", "14.38 kWh", "Instant", "0.25 kW", "Last updated",
                                                    "15/03/2014 09:58" };
        QTest::newRow("month, money") << 1 << 1
                                      << QStringList{ "Total", "14.38 EUR", "Average", "", "Instant", "0.25 kW",
                                                      "Last updated", "15/03/2014 09:58" };
    }
    void fields()
    {
        QFETCH(int, timespan);
        QFETCH(int, dataType);
        QFETCH(QStringList, texts);
        auto view = make();
        view->setIsEconomicEvaluationEnabled(true);
        view->setTimespanView(timespan);
        // Comes after evaluation is turned on, since the money type depends on it.
        view->setDataType(dataType);
        view->setTotalConsumption(QStringLiteral("14.38"));
        // A value that was not given keeps its label and stays empty. It must not turn into a unit
        // standing alone.
        view->setAverageConsumption(QString());
        view->setInstantConsumption(QStringLiteral("0.25"));
        view->setLastUpdated(QDateTime(QDate(2014, 3, 15), QTime(9, 58)));
        QCOMPARE(view->fieldTexts(), texts);
        // An invalid time gives an empty text, and the field keeps its place at the end of the
        // list.
        view->setLastUpdated(QDateTime());
        QCOMPARE(view->fieldTexts().last(), QString());
    }

    void progress_data()
    {
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("max");
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<double>("fraction");
        QTest::addColumn<QString>("text");
        QTest::newRow("annual, 5 of 12") << 0.0 << 12.0 << 5.0 << 0 << 5.0 / 12 << "5 / 12";
        // The fraction counts from the minimum, (25.5 - 1) / (50 - 1) = 0.5, but the text shows
        // the plain value and maximum, each with one decimal.
        QTest::newRow("chained month") << 1.0 << 50.0 << 25.5 << 1 << 24.5 / 49 << "25.5 / 50.0";
        QTest::newRow("nothing yet") << 0.0 << 12.0 << 0.0 << 0 << 0.0 << "";
        // The fraction stops at 1 so that the bar can't run past its end, while the text still
        // shows the true 13 of 12.
        QTest::newRow("past the end") << 0.0 << 12.0 << 13.0 << 0 << 1.0 << "13 / 12";
        // Minimum and maximum are equal, so the fraction has to be 0 and not the result of
        // dividing 0 by 0.
        QTest::newRow("empty range") << 3.0 << 3.0 << 3.0 << 0 << 0.0 << "";
    }
    void progress()
    {
        QFETCH(double, min);
        QFETCH(double, max);
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(double, fraction);
        QFETCH(QString, text);
        auto view = make();
        view->setProgressRange(min, max);
        view->setProgress(value);
        // Set after the value, so the text has to follow the number of decimals without the value
        // being set again.
        view->setProgressDecimalsCount(decimals);
        QCOMPARE(view->progressMinimum(), min);
        QCOMPARE(view->progressMaximum(), max);
        QCOMPARE(view->progressDecimalsCount(), decimals);
        // Compared within a small tolerance, because a fraction such as 5 / 12 has no exact
        // double.
        QVERIFY(std::abs(view->progressFraction() - fraction) < 1e-9);
        QCOMPARE(view->progressText(), text);
        // Goes back to the minimum and not to zero: in the row that starts at 1, the progress is 1
        // again and the fraction 0.
        view->rollbackProgress();
        QCOMPARE(view->progress(), min);
        QCOMPARE(view->progressFraction(), 0.0);
    }

    // The instant value carries the unit it is given, never one made from the totals' unit,
    // in either order of the two calls and in money view too.
    void instantUnit_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("instant");
        QTest::addColumn<bool>("instantFirst");
        QTest::newRow("kWh") << "kWh" << "kW" << false;
        QTest::newRow("kWh, instant unit first") << "kWh" << "kW" << true;
        QTest::newRow("Arabic") << "ك.و.س" << "ك.و" << false;
        // Dropping the h from MWh would give MW, so this row fails if the instant unit is made
        // from the other one.
        QTest::newRow("a unit ending in Wh") << "MWh" << "kW" << false;
        QTest::newRow("m³") << "m³" << "m³" << false;
        QTest::newRow("no instant unit") << "kWh" << "" << false;
    }
    void instantUnit()
    {
        QFETCH(QString, unit);
        QFETCH(QString, instant);
        QFETCH(bool, instantFirst);
        auto view = make();
        if (instantFirst)
            view->setInstantUnit(instant);
        view->setMeasurementUnit(unit);
        if (!instantFirst)
            view->setInstantUnit(instant);
        view->setTotalConsumption(QStringLiteral("12.00"));
        view->setInstantConsumption(QStringLiteral("0.24"));
        QCOMPARE(view->instantUnit(), instant);
        QCOMPARE(view->measurementUnit(), unit);
        // Without an instant unit the number stands alone, with no space left behind it.
        const QString shown = instant.isEmpty() ? QStringLiteral("0.24") : QStringLiteral("0.24 ") + instant;
        // Money changes the unit of the total alone. The instant value must read the same in both
        // rounds.
        for (const bool money : { false, true }) {
            view->setIsEconomicEvaluationEnabled(money);
            view->setCurrency(QStringLiteral("EUR"));
            view->setDataType(money ? EnergyDataViewControl::DataTypeMoney : EnergyDataViewControl::DataTypeConsumption);
            const QStringList fields = view->fieldTexts();
            // A value follows its label, hence the + 1. Were the label lacking, indexOf would give
            // -1 and the sum 0, which picks the first label and fails the comparison.
            QCOMPARE(fields.value(fields.indexOf(QStringLiteral("Instant")) + 1), shown);
            QCOMPARE(fields.value(fields.indexOf(QStringLiteral("Total")) + 1),
                     QStringLiteral("12.00 ") + (money ? QStringLiteral("EUR") : unit));
        }
    }

    void paints()
    {
        auto view = make();
        view->setConsumptionDisplayData(EnergyConsumptionData{ { "1", { 1.0 } } });
        view->setProgressRange(0, 12);
        view->setProgress(6);
        QImage image(int(view->width()), int(view->height()), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        view->paint(&painter);
        painter.end();
        // Half the bar is filled: its left part differs from its right part.
        const QRectF bar = view->boundsOnElement(EnergyDataViewControl::PROGRESS_ID);
        QVERIFY(!bar.isEmpty());
        // Points at 10% and 90% of the width stay clear of the border between filled and empty at
        // 50%, and of the ends of the bar.
        const QPoint left(int(bar.left() + bar.width() * 0.1), int(bar.center().y()));
        const QPoint right(int(bar.left() + bar.width() * 0.9), int(bar.center().y()));
        QVERIFY(image.pixel(left) != image.pixel(right));
    }

    // Right to left the view is the mirror of the left-to-right one: the buttons' row the
    // other way round (each taking its clicks where it is drawn), the chart's place, the
    // fields' labels at the right of their values, the progress from the right.
    void rightToLeftIsTheMirror_data()
    {
        QTest::addColumn<int>("timespan");
        QTest::addColumn<bool>("evaluation");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("day") << 0 << false << true;
        QTest::newRow("month, money") << 1 << true << true;
        // Evaluation is on but the controls are disabled, so the look of disabled buttons is
        // compared as well.
        QTest::newRow("year, waiting") << 2 << true << false;
    }
    void rightToLeftIsTheMirror()
    {
        QFETCH(int, timespan);
        QFETCH(bool, evaluation);
        QFETCH(bool, enabled);
        // Holds what one layout direction produced, copied out of the view, because the view is
        // gone when the two results are compared.
        struct Drawn
        {
            QImage picture;
            QList<DrawnText> texts;
            QList<QRectF> buttons;
            QRectF display;
        };
        // Sets the direction before the view is made and fills both views with the same values, so
        // that the direction is the one difference between the results.
        const auto draw = [&](Qt::LayoutDirection direction) {
            QGuiApplication::setLayoutDirection(direction);
            auto view = make();
            view->setIsEconomicEvaluationEnabled(evaluation);
            view->setTimespanView(timespan);
            view->setTotalConsumption(QStringLiteral("14.38"));
            view->setInstantConsumption(QStringLiteral("0.25"));
            view->setLastUpdated(QDateTime(QDate(2014, 3, 15), QTime(9, 58)));
            view->setProgressRange(0, 12);
            view->setProgress(4);
            view->enableControls(enabled);
            Drawn d;
            d.picture = controlPicture(*view);
            d.texts = view->drawnTexts();
            for (SvgElement *e : view->elements()) {
                // A hidden element is kept as a null rectangle instead of being left out, so that
                // the same index means the same element in both lists.
                d.buttons << (e->isVisible() ? e->bounds() : QRectF());
                // If the hit test at the button's centre finds another element, the bounds are
                // replaced by a small rectangle outside the picture, which makes the comparison
                // below fail. Disabled or non-interactive elements are left out of this test.
                if (e->isVisible() && e->isInteractive() && e->isEnabled() && view->elementAt(e->bounds().center()) != e)
                    d.buttons.last() = QRectF(-1, -1, 1, 1);
            }
            d.display = QRectF(view->consumptionDisplayControl()->position(), view->consumptionDisplayControl()->size());
            return d;
        };
        const Drawn ltr = draw(Qt::LeftToRight);
        const Drawn rtl = draw(Qt::RightToLeft);
        const qreal centre = ltr.picture.width() / 2.0;
        const QString mismatch = mirroredTextsMismatch(ltr.texts, rtl.texts, centre);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
        QCOMPARE(rtl.buttons.size(), ltr.buttons.size());
        // A null rectangle stands for a hidden element and must stay null, as mirroring it would
        // give it a place.
        for (int i = 0; i < ltr.buttons.size(); ++i)
            QVERIFY2(nearRect(rtl.buttons.at(i), ltr.buttons.at(i).isNull() ? QRectF() : mirroredAbout(ltr.buttons.at(i), centre)),
                     qPrintable(QString::number(i)));
        QVERIFY(nearRect(rtl.display, mirroredAbout(ltr.display, centre)));
        // The places of the texts are handed over because letters are not mirrored with the
        // layout. Texts are compared on their own above.
        const MirrorDifference difference = mirrorDifference(ltr.picture, rtl.picture, textPlaces(ltr.texts, rtl.texts));
        // Makes sure that enough was drawn for the share below to mean something.
        QVERIFY(difference.drawn > 1000);
        // Less than half a percent of the drawn pixels may differ, which leaves room for smoothed
        // edges: with 10000 drawn, 49 pass and 50 fail.
        QVERIFY2(difference.differing * 200 < difference.drawn,
                 qPrintable(QStringLiteral("%1 of %2").arg(difference.differing).arg(difference.drawn)));
    }

    // In either language the dates and values keep their order (a date before its time, a
    // first month before the last), the phrases read in the layout's direction.
    void textsKeepTheirOrder_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("endDate");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("parts");
        QTest::addColumn<int>("reading");
        const QString last = QStringLiteral("\u0622\u062E\u0631");
        // Dates and numbers are expected to read from the left in both languages, so these rows
        // differ in the language alone.
        for (const char *language : { "en", "ar" }) {
            QTest::addRow("%s, last updated", language)
                    << language << true << "15/03/2014 09:58" << QStringList{ "15/03/2014", "09:58" } << int(Qt::LeftToRight);
            QTest::addRow("%s, twelve months", language)
                    << language << true << "04/2013 - 03/2014" << QStringList{ "04/2013", "03/2014" } << int(Qt::LeftToRight);
            QTest::addRow("%s, progress", language)
                    << language << true << "4 / 12" << QStringList{ "4", "12" } << int(Qt::LeftToRight);
        }
        // An empty text tells the test to look for the view's own date text. Here the phrase
        // itself reads from the right.
        QTest::newRow("ar, last twelve months")
                << "ar" << false << "" << QStringList{ last, "12" } << int(Qt::RightToLeft);
        QTest::newRow("en, last twelve months")
                << "en" << false << "Last 12 months" << QStringList{ "Last", "12", "months" } << int(Qt::LeftToRight);
    }
    void textsKeepTheirOrder()
    {
        QFETCH(QString, language);
        QFETCH(bool, endDate);
        QFETCH(QString, text);
        QFETCH(QStringList, parts);
        QFETCH(int, reading);
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(":/translations/KelvoraGadgets_%1.qm").arg(language)));
        QCoreApplication::installTranslator(&translator);
        QGuiApplication::setLayoutDirection(language == QLatin1String("ar") ? Qt::RightToLeft : Qt::LeftToRight);
        // Built without the shared helper, so that a row can leave out the end date. The year view
        // then shows a phrase instead of two months. The translator and direction are already in
        // place at this point.
        auto view = std::make_unique<EnergyDataViewControl>();
        if (endDate)
            view->setEndDate(END);
        view->setTimespanView(EnergyDataViewControl::TimespanYear);
        view->setLastUpdated(QDateTime(QDate(2014, 3, 15), QTime(9, 58)));
        view->setProgressRange(0, 12);
        view->setProgress(4);
        const QList<DrawnText> texts = view->drawnTexts();
        const QString months = view->dateText();
        // The texts have been collected, so the translator goes before the checks: a failed check
        // returns at once and would skip anything placed after it.
        QCoreApplication::removeTranslator(&translator);
        const QString wanted = text.isEmpty() ? months : text;
        const auto found = std::find_if(texts.cbegin(), texts.cend(), [&wanted](const DrawnText &t) { return t.text == wanted; });
        // Checked first, because the lines below read through the iterator and it must not be the
        // end of the list.
        QVERIFY2(found != texts.cend(), qPrintable(wanted));
        QCOMPARE(int(found->direction), reading);
        QVERIFY2(readInOrder(found->text, found->direction, parts), qPrintable(found->text));
    }
};

// Starts an application with a GUI, which painting, fonts and the layout direction need.
QTEST_MAIN(tst_EnergyDataViewControl)
#include "tst_EnergyDataViewControl.moc"
