/*
 * Checks the energy window as a whole: a container with one frame for the consumption view and one
 * for the tariffs, which passes clicks, dates and titles between its parts and the outside. Most
 * tests build the container alone, fill it with fillDayView() and emit the signals of its inner
 * controls or hand it mouse events, then watch its own signals with spies. Where real pixels
 * matter, Shown puts it into a Qt Quick window and grabs the result. The screenshots use the same
 * path and are taken when a folder is given in the environment.
 */
#include "gadgets/EnergyConsumptionChartDisplay.h"
#include "gadgets/EnergyConsumptionDisplayControl.h"
#include "gadgets/EnergyDataContainer.h"
#include "gadgets/EnergyDataTariffControl.h"
#include "gadgets/EnergyDataViewControl.h"
#include "gadgets/Models/EnergyDataTariffModel.h"
#include "gadgets/SvgWindowFrame.h"
#include "gadgets/ThemeProvider.h"

#include <QGraphicsSceneMouseEvent>
#include <QGuiApplication>
#include <QImage>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <memory>

using namespace Kelvora::Gadgets;
using Models::EnergyConsumptionData;
using Models::EnergyDataTariffModel;
using Models::EnergyTariffItemData;

namespace {

// A wave around base between 0.2 and 1.8 times its value: a base of 0.6 starts at 0.6 and stays
// within 0.12 and 1.08. With a positive base no value reaches zero, so each entry has a bar to
// draw.
EnergyConsumptionData series(int count, double base, const QString &suffix = QString())
{
    EnergyConsumptionData data;
    for (int i = 0; i < count; ++i)
        data.append({ QString::number(i + 1) + suffix, { base * (1.0 + 0.8 * std::sin(i * 0.45)) } });
    return data;
}

// Brings a new container to a filled day view with fixed dates and values, so results don't depend
// on the day the tests run.
void fillDayView(EnergyDataContainer &window)
{
    EnergyDataViewControl *view = window.energyDataViewControl();
    window.setItemName(QStringLiteral("Kitchen meter"));
    view->setMeasurementUnit(QStringLiteral("kWh"));
    view->setInstantUnit(QStringLiteral("kW"));
    view->setCurrency(QStringLiteral("EUR"));
    view->setIsEconomicEvaluationEnabled(true);
    // The earliest dates leave room to step back from the end date: 365 days in the daily view,
    // counting both ends, and 24 months in the monthly one. The "previous day" click needs such
    // room to change the date.
    window.setEndDate(QDateTime(QDate(2014, 3, 15), QTime(10, 0)));
    window.setDailyViewMinDate(QDateTime(QDate(2013, 3, 16), QTime(10, 0)));
    window.setMonthlyViewMinDate(QDateTime(QDate(2012, 4, 1), QTime(10, 0)));
    view->setConsumptionDisplayData(series(24, 0.6));
    view->setTotalConsumption(QStringLiteral("14.38"));
    view->setInstantConsumption(QStringLiteral("0.25"));
    view->setLastUpdated(QDateTime(QDate(2014, 3, 15), QTime(9, 58)));
    // The progress stands at the upper end of its range, as after a finished request.
    view->setProgressRange(0, 25);
    view->setProgress(25);
}

// A window holding the control, shown and drawn by Qt Quick, at a scale.
struct Shown {
    // Takes over the container, which must come from new, because the destructor deletes it.
    explicit Shown(EnergyDataContainer *window, qreal scale = 1.0)
        : control(window)
    {
        // Eight extra pixels leave a margin of four on each side, matching the position set below.
        // A width of 400 at 1.37 gives 548 + 8 = 556.
        quick.resize(QSize(int(std::ceil(window->width() * scale)) + 8, int(std::ceil(window->height() * scale)) + 8));
        quick.setColor(QColor(0x30, 0x30, 0x30));
        // This sets the visual parent, which does not own the item, so the window won't delete the
        // container.
        window->setParentItem(quick.contentItem());
        // Qt Quick scales around an item's centre by default, which would move the top left corner
        // away from (4, 4).
        window->setTransformOrigin(QQuickItem::TopLeft);
        // setScale() enlarges the item in the scene, and setCustomScale() tells the control the
        // size it is shown at, so both must get the same number.
        window->setScale(scale);
        window->setCustomScale(scale);
        window->setPosition(QPointF(4, 4));
        quick.show();
    }
    // Waits until the window is on screen, since there may be nothing to grab before that. If it
    // never appears the image is null, which callers have to check.
    QImage grab()
    {
        if (!QTest::qWaitForWindowExposed(&quick))
            return QImage();
        return quick.grabWindow();
    }
    // The body of a destructor runs before the members are destroyed, so the container goes while
    // its window still exists. If it was deleted earlier the QPointer is null, and deleting null
    // does nothing.
    ~Shown() { delete control.data(); }
    QQuickWindow quick;
    QPointer<EnergyDataContainer> control;
};

} // namespace

class tst_EnergyDataContainer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { ThemeProvider::initResources(); }

    void viewSignalsReachTheContainer_data()
    {
        // Each row pairs a button of the view with the one container signal its click must cause.
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("signal");
        QTest::newRow("request") << EnergyDataViewControl::OK_BUTTON_ID << "energyDataViewOkClicked";
        QTest::newRow("timespan") << EnergyDataViewControl::TIMESPAN_BUTTON_ID << "cycleTimespanViewClicked";
        QTest::newRow("previous day") << EnergyDataViewControl::DATE_PREVIOUS_BUTTON_ID << "dateChanged";
        QTest::newRow("units or money") << EnergyDataViewControl::CURRENCY_UNIT_BUTTON_ID << "cycleCurrencyUnitClicked";
        QTest::newRow("chart or table") << EnergyDataViewControl::DISPLAY_BUTTON_ID << "energyDataCacheRequested";
    }
    // Spies on six signals at once, so a click that sets off a second signal fails as surely as
    // one that sets off none.
    void viewSignalsReachTheContainer()
    {
        QFETCH(QString, button);
        QFETCH(QString, signal);
        EnergyDataContainer window;
        fillDayView(window);
        // cycleMonthlyViewClicked is no row's expected signal, so it must stay silent for each
        // button here; its own button is tested in monthlyModeButtonOnlyInMonthView().
        const QList<QByteArray> names{ "energyDataViewOkClicked", "cycleTimespanViewClicked", "dateChanged",
                                       "cycleCurrencyUnitClicked", "cycleMonthlyViewClicked", "energyDataCacheRequested" };
        // A QSignalSpy is a QObject and can't be copied, so the vector holds pointers.
        std::vector<std::unique_ptr<QSignalSpy>> spies;
        // The names are known only at run time, so the text that the SIGNAL() macro would make is
        // put together here: a "2", the name and empty parentheses. It fits signals without
        // parameters.
        for (const QByteArray &name : names)
            spies.push_back(std::make_unique<QSignalSpy>(&window, QByteArray("2" + name + "()").constData()));
        EnergyDataViewControl *view = window.energyDataViewControl();
        QVERIFY(view->element(button));
        // Emitting the view's signal directly stands in for a click and leaves mouse positions out
        // of it; clickAtTheButtonsPlace() covers those.
        Q_EMIT view->elementClick(view->element(button));
        for (int i = 0; i < names.size(); ++i)
            QCOMPARE(spies[i]->count(), names[i] == signal.toLatin1() ? 1 : 0);
    }

    // A click at a button's place goes through the frame to the view, and a disabled
    // button takes none.
    void clickAtTheButtonsPlace()
    {
        QQuickItem root;
        EnergyDataContainer window(&root);
        fillDayView(window);
        // A position away from the origin makes scene and container coordinates differ, so a
        // missing conversion would miss the button.
        window.setPosition(QPointF(15, 25));
        EnergyDataViewControl *view = window.energyDataViewControl();
        QSignalSpy ok(&window, &EnergyDataContainer::energyDataViewOkClicked);
        // The button's bounds are in the view's coordinates, while the event below carries a scene
        // position.
        const QPointF button = view->mapToScene(view->boundsOnElement(EnergyDataViewControl::OK_BUTTON_ID).center());
        // The event starts out unaccepted, so the result tells whether something in the window
        // took the click.
        auto click = [&] {
            QGraphicsSceneMouseEvent event(QEvent::GraphicsSceneMouseRelease);
            event.setScenePos(button);
            event.setAccepted(false);
            window.handleMouseClick(&event);
            return event.isAccepted();
        };
        QVERIFY(click());
        QCOMPARE(ok.count(), 1);
        // With the controls disabled the same click at the same place must leave the count at 1.
        view->enableControls(false);
        click();
        QCOMPARE(ok.count(), 1);
    }

    // Stepping the timespan once leads from the day view to number 1, where the button appears.
    // Its click must reach the container as a signal and also switch the view's own mode to 1.
    void monthlyModeButtonOnlyInMonthView()
    {
        EnergyDataContainer window;
        fillDayView(window);
        EnergyDataViewControl *view = window.energyDataViewControl();
        QSignalSpy spy(&window, &EnergyDataContainer::cycleMonthlyViewClicked);
        QVERIFY(!view->element(EnergyDataViewControl::MONTHLY_VIEW_BUTTON_ID)->isVisible());
        view->cycleTimespanView();
        QCOMPARE(view->timespanView(), 1);
        QVERIFY(view->element(EnergyDataViewControl::MONTHLY_VIEW_BUTTON_ID)->isVisible());
        Q_EMIT view->elementClick(view->element(EnergyDataViewControl::MONTHLY_VIEW_BUTTON_ID));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(view->monthlyViewMode(), 1);
    }

    void titleAndFrames()
    {
        EnergyDataContainer window;
        // Feeds the announced title back into the container, as screenshots() does too, so that
        // the frame shows it. The count of one below also proves that setting the title this way
        // does not announce it again, which would loop.
        QObject::connect(&window, &EnergyDataContainer::titleTextChanged, &window, &EnergyDataContainer::setTitleText);
        QSignalSpy title(&window, &EnergyDataContainer::titleTextChanged);
        window.setItemName(QStringLiteral("Boiler"));
        QCOMPARE(title.count(), 1);
        QCOMPARE(title.at(0).at(0).toString(), QStringLiteral("Boiler"));
        QCOMPARE(window.energyDataViewFrame()->titleText(), QStringLiteral("Boiler"));
        QCOMPARE(window.energyDataViewFrame()->mainControl(), window.energyDataViewControl());
        QCOMPARE(window.energyDataTariffFrame()->mainControl(), window.energyDataTariffControl());
    }

    // The view's frame stands for the whole window: its close and resize signals come out of the
    // container, the resize factor of 1.5 unchanged, and the handle's visibility goes the other
    // way, from container to frame.
    void frameButtons()
    {
        EnergyDataContainer window;
        QSignalSpy close(&window, &EnergyDataContainer::closeClicked);
        QSignalSpy resize(&window, &EnergyDataContainer::resizeRequested);
        QSignalSpy finished(&window, &EnergyDataContainer::resizeFinished);
        Q_EMIT window.energyDataViewFrame()->closeClicked();
        Q_EMIT window.energyDataViewFrame()->resizeRequested(1.5);
        Q_EMIT window.energyDataViewFrame()->resizeFinished();
        QCOMPARE(close.count(), 1);
        QCOMPARE(resize.count(), 1);
        QCOMPARE(resize.at(0).at(0).toReal(), 1.5);
        QCOMPARE(finished.count(), 1);
        window.setIsResizeHandleVisible(false);
        QVERIFY(!window.energyDataViewFrame()->isResizeHandleVisible());
        window.setIsResizeHandleVisible(true);
        QVERIFY(window.energyDataViewFrame()->isResizeHandleVisible());
    }

    void tariffFrameBesideTheView()
    {
        EnergyDataContainer window;
        fillDayView(window);
        const QSizeF alone(window.width(), window.height());
        QVERIFY(alone.width() > 0 && alone.height() > 0);
        // While the tariffs are hidden, the container is exactly as large as the view's frame.
        QCOMPARE(alone, QSizeF(window.energyDataViewFrame()->width(), window.energyDataViewFrame()->height()));
        window.energyDataViewControl()->showTariffs();
        QVERIFY(window.isTariffShown());
        // The tariff frame adds its own width; less than one unit of overlap is tolerated.
        QVERIFY(window.width() > alone.width() + window.energyDataTariffFrame()->width() - 1);
        // Closing the tariff frame hides just that frame and gives the window its old size back.
        // Unlike the view's close button in frameButtons(), it must not reach the outside as
        // closeClicked.
        QSignalSpy close(&window, &EnergyDataContainer::closeClicked);
        Q_EMIT window.energyDataTariffFrame()->closeClicked();
        QVERIFY(!window.isTariffShown());
        QCOMPARE(QSizeF(window.width(), window.height()), alone);
        QCOMPARE(close.count(), 0);
    }

    void dateBoundsGoToTheView()
    {
        EnergyDataContainer window;
        const QDateTime end(QDate(2014, 3, 15), QTime(10, 0));
        window.setEndDate(end);
        window.setDailyViewMinDate(QDateTime(QDate(2013, 3, 16), QTime(10, 0)));
        window.setMonthlyViewMinDate(QDateTime(QDate(2012, 4, 1), QTime(10, 0)));
        EnergyDataViewControl *view = window.energyDataViewControl();
        QCOMPARE(view->endDate(), end);
        QCOMPARE(view->dailyViewMinDate().date(), QDate(2013, 3, 16));
        QCOMPARE(view->monthlyViewMinDate().date(), QDate(2012, 4, 1));
        // Setting the end date also moves the day shown to it.
        QCOMPARE(view->dailyViewDate(), end);
    }

    // A theme change reloads the drawings and keeps the layout.
    void themeReloadKeepsTheLayout()
    {
        EnergyDataContainer window;
        fillDayView(window);
        // With the tariffs shown, both frames take part in the size that is compared before and
        // after the reload.
        window.setTariffShown(true);
        EnergyConsumptionChartDisplay *chart = window.energyDataViewControl()->consumptionDisplayControl()->chartDisplay();
        const QSizeF size(window.width(), window.height());
        const QSizeF chartSize(chart->width(), chart->height());
        const QRectF bar = chart->barRect(3);
        window.updateCache();
        QCOMPARE(QSizeF(window.width(), window.height()), size);
        QCOMPARE(QSizeF(chart->width(), chart->height()), chartSize);
        QCOMPARE(chart->barRect(3), bar);
        // Guards against a comparison of nothing with nothing: two collapsed layouts would be
        // equal as well.
        QVERIFY(chartSize.width() > 100 && chartSize.height() > 100);
    }

    // The same signal comes from the chart or table button, so whoever supplies the data has one
    // request to answer for both.
    void refreshAsksForData()
    {
        EnergyDataContainer window;
        QSignalSpy spy(&window, &EnergyDataContainer::energyDataCacheRequested);
        window.refreshDataControl();
        QCOMPARE(spy.count(), 1);
    }

    // Plays a drag by hand: a press finds the element under the pointer, and the move is then
    // given to the consumer that the press recorded.
    void dragMovesTheWholeWindow()
    {
        QQuickItem root;
        EnergyDataContainer window(&root);
        window.setPosition(QPointF(10, 20));
        SvgElement *titleBar = window.energyDataViewFrame()->element(SvgWindowFrame::TITLE_BAR_ID);
        QVERIFY(titleBar);
        QGraphicsSceneMouseEvent press(QEvent::GraphicsSceneMousePress);
        // The title bar's bounds are relative to its frame, so the frame's position is added
        // before the container maps the point to the scene.
        const QPointF onTitle = window.mapToScene(window.energyDataViewFrame()->position() + titleBar->bounds().center());
        press.setScenePos(onTitle);
        press.setAccepted(false);
        EventConsumer consumer;
        window.handleMousePress(&press, consumer);
        QCOMPARE(consumer.element(), titleBar);
        QGraphicsSceneMouseEvent move(QEvent::GraphicsSceneMouseMove);
        move.setScenePos(onTitle + QPointF(30, 5));
        move.setAccepted(false);
        window.handleMousePressAndMove(onTitle, &move, consumer.consumer());
        // The start (10, 20) plus the drag of (30, 5). The frame stays at (0, 0) inside the
        // container, so the window moved and not the frame within it.
        QCOMPARE(window.position(), QPointF(40, 25));
        QCOMPARE(window.energyDataViewFrame()->position(), QPointF(0, 0));
        // With moving disabled the same drag is offered again and the position must stay as it
        // was.
        window.setIsMoveEnabled(false);
        window.handleMousePressAndMove(onTitle, &move, consumer.consumer());
        QCOMPARE(window.position(), QPointF(40, 25));
    }

    void drawnAtEveryScale_data()
    {
        QTest::addColumn<qreal>("scale");
        QTest::newRow("1") << 1.0;
        QTest::newRow("1.37") << 1.37;
        QTest::newRow("0.8") << 0.8;
    }
    void drawnAtEveryScale()
    {
        QFETCH(qreal, scale);
        // Made with new because Shown deletes it at the end of the test.
        auto *window = new EnergyDataContainer();
        fillDayView(*window);
        Shown shown(window, scale);
        const QImage image = shown.grab();
        QVERIFY(!image.isNull());
        // The chart's first bar shows in its colour where the layout puts it.
        EnergyConsumptionChartDisplay *chart = window->energyDataViewControl()->consumptionDisplayControl()->chartDisplay();
        const QRectF bar = chart->barRect(0);
        QVERIFY(!bar.isEmpty());
        // mapToScene() takes in the margin and the scale set by Shown. The grabbed image counts
        // device pixels, so on a screen with a ratio of 2 the scene point 100 is at pixel 200.
        const QPointF centre = chart->mapToScene(bar.center());
        const qreal ratio = image.devicePixelRatio();
        const QColor pixel = image.pixelColor((centre * ratio).toPoint());
        QCOMPARE(pixel.rgb(), chart->barColor().rgb());
    }

    void screenshots()
    {
        // Pictures for the documentation, taken when a folder is named.
        const QString folder = QString::fromLocal8Bit(qgetenv("SENTREL_SCREENSHOT_DIR"));
        if (folder.isEmpty())
            QSKIP("SENTREL_SCREENSHOT_DIR is not set");
        // Declared outside the loop so that the one model outlives the windows that use it; each
        // of them is deleted at the end of its round.
        EnergyDataTariffModel model;
        model.setThemeElementId(QStringLiteral("energy_tariff"));
        model.addEnergyItem(1, EnergyTariffItemData(QStringLiteral("Kitchen meter"), 551, QStringLiteral("Electricity"),
                                                    0.2, QStringLiteral("EUR"), QStringLiteral("kWh")));
        model.addEnergyItem(2, EnergyTariffItemData(QStringLiteral("Garden water"), 552, QStringLiteral("Water"), 1.35,
                                                    QStringLiteral("EUR"), QStringLiteral("m³")));
        model.addEnergyItem(3, EnergyTariffItemData(QStringLiteral("Heating"), 553, QStringLiteral("Gas"), 0.8,
                                                    QStringLiteral("EUR"), QStringLiteral("m³")));
        // What sets one picture apart: its file name, the timespan number, 1 in display for the
        // table in place of the chart, and whether the tariffs stand beside the view.
        struct Picture {
            const char *file;
            int timespan;
            int display;
            bool tariff;
        };
        for (const Picture &picture : { Picture{ "energy-chart.png", 0, 0, false },
                                        Picture{ "energy-table.png", 1, 1, false },
                                        Picture{ "energy-tariff.png", 2, 0, true } }) {
            auto *window = new EnergyDataContainer();
            QObject::connect(window, &EnergyDataContainer::titleTextChanged, window, &EnergyDataContainer::setTitleText);
            fillDayView(*window);
            EnergyDataViewControl *view = window->energyDataViewControl();
            window->energyDataTariffControl()->setTariffTableModel(&model);
            view->setTimespanView(picture.timespan);
            // fillDayView() has put in 24 hourly values, so the other two timespans need data and
            // totals of their own.
            if (picture.timespan == 1) {
                view->setConsumptionDisplayData(series(15, 9.0));
                view->setTotalConsumption(QStringLiteral("142.70"));
                view->setAverageConsumption(QStringLiteral("9.51"));
            } else if (picture.timespan == 2) {
                // Twelve months from April 2013 to March 2014, the month of the end date, labelled
                // with their bare numbers 4 to 12 and 1 to 3. The cosine keeps the values between
                // 130 and 370.
                EnergyConsumptionData months;
                const QDate first(2013, 4, 1);
                for (int i = 0; i < 12; ++i)
                    months.append({ first.addMonths(i).toString(QStringLiteral("M")), { 250 + 120 * std::cos(i * 0.5) } });
                view->setConsumptionDisplayData(months);
                view->setTotalConsumption(QStringLiteral("3066.12"));
                view->setProgressRange(0, 12);
                view->setProgress(12);
            }
            // The view starts with the chart, so one step leads to the table.
            if (picture.display == 1)
                view->cycleDisplay();
            if (picture.tariff) {
                window->setTariffShown(true);
                // Opens the first tariff row for editing, so the picture shows the editor as well.
                window->energyDataTariffControl()->beginEdit(0);
            }
            // Lives for one round of the loop, so each picture has its own window, and the
            // container is gone before the next one is made.
            Shown shown(window, 1.5);
            const QImage image = shown.grab();
            QVERIFY(!image.isNull());
            QVERIFY(image.save(folder + QLatin1Char('/') + QLatin1String(picture.file)));
        }
    }
};

QTEST_MAIN(tst_EnergyDataContainer)
#include "tst_EnergyDataContainer.moc"
