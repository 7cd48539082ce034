/*
 * Draws the energy bar chart into images and checks that what it reports of its layout
 * (plotArea(), barRect(), drawnTexts()) agrees with the pixels it paints. Most tests build a chart
 * with make(), paint it with render() at some scale and use devicePoint() to find the pixel that
 * belongs to a position in the chart. Axis steps, thinned labels, values that can't be drawn, skin
 * colours and the rules for a new layout are checked on the same kind of chart. The layout
 * direction and the theme belong to the whole application, so a test that changes one must have it
 * put back before the next test runs.
 */
#include "../MirroredPicture.h"
#include "gadgets/EnergyConsumptionChartDisplay.h"
#include "gadgets/ThemeProvider.h"
#include "gadgets/Utilities/ChartUtilities.h"

#include <QGuiApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <limits>
#include <memory>

using Kelvora::Gadgets::EnergyConsumptionChartDisplay;
using Kelvora::Gadgets::ThemeProvider;
using Kelvora::Gadgets::Models::EnergyConsumptionData;
using Kelvora::Gadgets::Utilities::ChartUtilities;
using Kelvora::Gadgets::Utilities::DrawnText;

namespace {

// Stands for "nothing drawn here" in the pixel checks. It is opaque, so its rgb() equals what
// pixel() reads back from a Format_RGB32 image.
const QColor BACKGROUND(0x10, 0x10, 0x10);

// Gives each value an entry of its own, labelled with its position from 1: { 0.5, 3.2 } becomes
// "1" with 0.5 and "2" with 3.2. The label test relies on this when it takes the count as the
// widest label.
EnergyConsumptionData values(const QList<double> &list)
{
    EnergyConsumptionData data;
    for (int i = 0; i < list.size(); ++i)
        data.append({ QString::number(i + 1), { list.at(i) } });
    return data;
}

// The chart drawn as Qt Quick draws it at a scale: into an image of the scaled size.
QImage render(EnergyConsumptionChartDisplay &chart, qreal scale)
{
    // The chart is told the scale and the painter is scaled as well: paint() works in chart units,
    // while the custom scale lets the layout fit the device's pixels. The chart keeps this scale,
    // so rectangles read after render() belong to the picture returned.
    chart.setCustomScale(scale);
    // Rounded up so that a partly covered last row or column still has its pixels: 160 units at
    // 2.37 are 379.2, which gives 380 rows.
    QImage image(int(std::ceil(chart.width() * scale)), int(std::ceil(chart.height() * scale)), QImage::Format_RGB32);
    image.fill(BACKGROUND);
    QPainter painter(&image);
    painter.scale(scale, scale);
    chart.paint(&painter);
    // The painter has to let go of the image before it is handed back.
    painter.end();
    return image;
}

// Rounding down gives the pixel that contains the point: (10.5, 20.2) at 2.37 is (24.885, 47.874),
// so pixel (24, 47). Rounding to the nearest would give (25, 48), the neighbour on both axes.
QPoint devicePoint(const QPointF &p, qreal scale)
{
    return QPoint(int(std::floor(p.x() * scale)), int(std::floor(p.y() * scale)));
}

} // namespace

class tst_EnergyConsumptionChartDisplay : public QObject
{
    Q_OBJECT

    std::unique_ptr<EnergyConsumptionChartDisplay> make(const QList<double> &list, const QSizeF &size = QSizeF(300, 160))
    {
        // The chart comes back with its layout still to be done, which layoutOnlyWhenNeeded()
        // starts from. The default size of 300 by 160 is also what the mirror axis at 150 in the
        // right-to-left test is based on.
        auto chart = std::make_unique<EnergyConsumptionChartDisplay>();
        chart->setChartSize(size);
        chart->setAxisTitle(QStringLiteral("kWh"));
        chart->setData(values(list));
        return chart;
    }

private Q_SLOTS:
    void initTestCase() { ThemeProvider::initResources(); }
    // Runs after each test and each data row, also when a check has failed and left the test
    // early, so a right-to-left row can't leak into the next one.
    void cleanup() { QGuiApplication::setLayoutDirection(Qt::LeftToRight); }

    // Right to left the value axis, its numbers and the title stand at the right, the
    // mirror of the left-to-right chart; the bars and their labels keep their order from
    // the left, inside the mirrored plot.
    void rightToLeftAxisAtTheRight_data()
    {
        QTest::addColumn<qreal>("scale");
        QTest::newRow("1") << 1.0;
        QTest::newRow("2.37") << 2.37;
    }
    // Draws the same values in both directions and compares the two results: axis, numbers and
    // title must be mirrored, while the bars are only shifted along with the plot.
    void rightToLeftAxisAtTheRight()
    {
        QFETCH(qreal, scale);
        const QList<double> list{ 1.0, 2.0, 3.0, 4.0, 0.5, 2.5 };
        struct Drawn
        {
            QImage picture;
            QRectF plot;
            QList<DrawnText> texts;
            QList<QRectF> bars;
        };
        // The direction is set before the chart is made, so the whole layout happens in it. The
        // picture is drawn first and the rectangles are read afterwards, at the same scale.
        const auto draw = [&](Qt::LayoutDirection direction) {
            QGuiApplication::setLayoutDirection(direction);
            auto chart = make(list);
            Drawn d;
            d.picture = render(*chart, scale);
            d.plot = chart->plotArea();
            d.texts = chart->drawnTexts();
            for (int i = 0; i < list.size(); ++i)
                d.bars << chart->barRect(i);
            return d;
        };
        const Drawn ltr = draw(Qt::LeftToRight);
        const Drawn rtl = draw(Qt::RightToLeft);
        // Half of the default width of 300: a point at x mirrors to 300 - x, so a plot edge at 40
        // would land at 260.
        const qreal centre = 150;
        QVERIFY(nearRect(rtl.plot, mirroredAbout(ltr.plot, centre)));
        QVERIFY(rtl.plot.right() < 300 - 10 && rtl.plot.left() < ltr.plot.left());
        // The axis has a number at both ends, so there is one more number than steps: four steps
        // from 0 to 4 give 0, 1, 2, 3, 4.
        const int ticks = EnergyConsumptionChartDisplay::VALUE_TICKS + 1;
        // Equal counts are checked first because the code below reads both lists by position: the
        // axis numbers, then the bar labels, then the title as the last text.
        QCOMPARE(rtl.texts.size(), ltr.texts.size());
        // The numbers and the title mirrored, aligned on the other side.
        const QList<DrawnText> ltrAxis = ltr.texts.mid(0, ticks) + ltr.texts.mid(ltr.texts.size() - 1);
        const QList<DrawnText> rtlAxis = rtl.texts.mid(0, ticks) + rtl.texts.mid(rtl.texts.size() - 1);
        const QString mismatch = mirroredTextsMismatch(ltrAxis, rtlAxis, centre);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
        QCOMPARE(rtl.texts.last().text, QStringLiteral("kWh"));
        QCOMPARE(rtl.texts.last().direction, Qt::LeftToRight);
        // The bars from the left, as the labels under them, each inside the plot.
        for (int i = 0; i < list.size(); ++i) {
            // The small margin absorbs floating point error where a bar shares an edge with the
            // plot; an exact contains() could fail there.
            QVERIFY(rtl.plot.adjusted(-1e-6, -1e-6, 1e-6, 1e-6).contains(rtl.bars.at(i)));
            // The distance from the plot's left edge is the same in both directions, which proves
            // the bars moved with the plot and were not mirrored inside it.
            QVERIFY(qAbs((rtl.bars.at(i).left() - rtl.plot.left()) - (ltr.bars.at(i).left() - ltr.plot.left())) < 1e-6);
            if (i > 0)
                QVERIFY(rtl.bars.at(i).left() > rtl.bars.at(i - 1).left());
        }
        // Compares each bar label with the one before it. The first bar label is at index ticks,
        // so the loop starts one later, and it stops before the title.
        for (int i = ticks + 1; i < rtl.texts.size() - 1; ++i)
            QVERIFY(rtl.texts.at(i).rect.center().x() > rtl.texts.at(i - 1).rect.center().x());
        // The value axis's line at the plot's right: the axis colour just there, nothing
        // drawn left of the plot but the labels below it.
        const QRgb axis = ltr.picture.pixel(devicePoint(QPointF(ltr.plot.left(), (ltr.plot.top() + ltr.plot.bottom()) / 2), scale));
        // The expected colour comes from the left-to-right picture, at the mirrored spot halfway
        // up the axis, so the check compares the two drawings and not a colour written down here.
        QCOMPARE(rtl.picture.pixel(devicePoint(QPointF(rtl.plot.right(), (rtl.plot.top() + rtl.plot.bottom()) / 2), scale)), axis);
        // The scan ends a pixel short of the plot's left and bottom edges, so the rounding of
        // those edges isn't counted as drawing. Counting instead of failing at once makes the
        // report say how many pixels are wrong.
        int leftOfPlot = 0;
        for (int y = 0; y < int(rtl.plot.bottom() * scale) - 1; ++y)
            for (int x = 0; x < int(rtl.plot.left() * scale) - 1; ++x)
                if (rtl.picture.pixel(x, y) != BACKGROUND.rgb())
                    ++leftOfPlot;
        QCOMPARE(leftOfPlot, 0);
    }

    // The expected maxima divide into four even steps: 3.2 needs steps of at least 0.8 and gets 1,
    // so the axis ends at 4; 900 needs 225 and gets 250, so 1000; 1200 needs 300 and gets 500, so
    // 2000. A maximum that already divides well, such as 4, stays. Zero, negative and NaN input
    // give 1, so the axis still has a length to divide by.
    void niceMaximum_data()
    {
        QTest::addColumn<double>("max");
        QTest::addColumn<double>("nice");
        QTest::newRow("nothing") << 0.0 << 1.0;
        QTest::newRow("negative") << -5.0 << 1.0;
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 1.0;
        QTest::newRow("exact") << 4.0 << 4.0;
        QTest::newRow("3.2") << 3.2 << 4.0;
        QTest::newRow("900") << 900.0 << 1000.0;
        QTest::newRow("0.18") << 0.18 << 0.2;
        QTest::newRow("9.5") << 9.5 << 10.0;
        QTest::newRow("1200") << 1200.0 << 2000.0;
    }
    void niceMaximum()
    {
        QFETCH(double, max);
        QFETCH(double, nice);
        QCOMPARE(ChartUtilities::niceAxisMaximum(max, EnergyConsumptionChartDisplay::VALUE_TICKS), nice);
    }

    // The tallest value, 3.2, sets the axis to 4 with a tick at each whole number. The plot must
    // leave room at the left for the numbers, above it, and below it for the labels; at the right
    // it may touch the edge.
    void axis()
    {
        auto chart = make({ 0.5, 3.2, 1.0 });
        QCOMPARE(chart->axisMaximum(), 4.0);
        QCOMPARE(chart->axisTicks(), (QList<double>{ 0.0, 1.0, 2.0, 3.0, 4.0 }));
        const QRectF plot = chart->plotArea();
        QVERIFY(plot.left() > 0 && plot.right() <= chart->width());
        QVERIFY(plot.top() > 0 && plot.bottom() < chart->height());
    }

    // Each bar's height is its value's share of the axis maximum, at every scale, and the
    // pixels show it: bar colour just under the top, chart background just above it.
    void barsAtKnownValues_data()
    {
        QTest::addColumn<qreal>("scale");
        QTest::newRow("1") << 1.0;
        QTest::newRow("1.5") << 1.5;
        QTest::newRow("2.37") << 2.37;
        QTest::newRow("0.75") << 0.75;
    }
    // The tallest value is exactly 4, so the axis ends at 4 and each expected height is value / 4
    // of the plot: 2.5 takes 62.5 percent of it.
    void barsAtKnownValues()
    {
        QFETCH(qreal, scale);
        const QList<double> list{ 1.0, 2.0, 3.0, 4.0, 0.0, 2.5 };
        auto chart = make(list);
        const QImage image = render(*chart, scale);
        const QRectF plot = chart->plotArea();
        const QRgb bar = chart->barColor().rgb();
        for (int i = 0; i < list.size(); ++i) {
            const QRectF rect = chart->barRect(i);
            if (list.at(i) == 0.0) {
                // A zero value has no rectangle to take a position from, so the middle of its slot
                // is worked out: for index 4 of 6 it is 4.5 / 6, three quarters across the plot.
                QVERIFY(rect.isEmpty());
                // Nothing of the bar colour in that slot.
                const qreal x = plot.left() + plot.width() * (i + 0.5) / list.size();
                // Stops two units above the plot's foot, so what is drawn along that edge plays no
                // part.
                for (qreal y = plot.top(); y < plot.bottom() - 2; y += 1.0)
                    QVERIFY(image.pixel(devicePoint(QPointF(x, y), scale)) != bar);
                continue;
            }
            QCOMPARE(rect.bottom(), plot.bottom());
            QVERIFY(std::abs(rect.height() - plot.height() * list.at(i) / 4.0) < 1e-6);
            const qreal x = rect.center().x();
            // One device pixel in chart units, about 0.42 at 2.37. Sampling 2.5 pixels from the
            // top edge keeps clear of the pixel the edge is rounded to, at any of the scales.
            const qreal pixel = 1.0 / scale;
            QCOMPARE(image.pixel(devicePoint(QPointF(x, rect.top() + 2.5 * pixel), scale)), bar);
            QCOMPARE(image.pixel(devicePoint(QPointF(x, (rect.top() + rect.bottom()) / 2), scale)), bar);
            // Tested as "not the bar colour" and not as background, because a grid line may pass
            // just above a bar.
            QVERIFY(image.pixel(devicePoint(QPointF(x, rect.top() - 2.5 * pixel), scale)) != bar);
        }
        // The tallest bar reaches the top grid line (value 4 of 4).
        QVERIFY(std::abs(chart->barRect(3).top() - plot.top()) < 1e-6);
    }

    // Bars have sharp edges: across a bar, every pixel is the bar's colour or what lies
    // around it, never a blend of the two.
    void barEdgesOnWholePixels_data()
    {
        QTest::addColumn<qreal>("scale");
        QTest::newRow("1.5") << 1.5;
        QTest::newRow("1.3") << 1.3;
        QTest::newRow("2.37") << 2.37;
    }
    // Uses fractional scales, where bar edges would fall inside pixels if the chart did not align
    // them.
    void barEdgesOnWholePixels()
    {
        QFETCH(qreal, scale);
        auto chart = make({ 1.7, 2.9, 3.3, 0.6, 1.1, 3.9, 2.2, 1.4, 2.8, 3.1, 0.9 });
        const QImage image = render(*chart, scale);
        const QRgb bar = chart->barColor().rgb();
        for (int i = 0; i < 11; ++i) {
            const QRectF rect = chart->barRect(i);
            // Two pixel rows above the bar's foot, a height that even the shortest bar, 0.6 of 4,
            // covers.
            const int y = int(std::floor(rect.bottom() * scale)) - 2;
            int barPixels = 0;
            // Three extra pixels on each side take in both edges and the background beyond them.
            for (int x = int(rect.left() * scale) - 3; x <= int(rect.right() * scale) + 3; ++x) {
                const QRgb p = image.pixel(x, y);
                QVERIFY2(p == bar || p == BACKGROUND.rgb(),
                         qPrintable(QStringLiteral("bar %1, pixel %2: %3").arg(i).arg(x).arg(p, 8, 16)));
                // The comparison adds 1 for a bar pixel and 0 for background. The sum is held
                // against the reported width, since sharp edges alone would not reveal a bar drawn
                // too wide or too narrow.
                barPixels += p == bar;
            }
            // The width drawn is the bar's width, to a pixel.
            QVERIFY(std::abs(barPixels - rect.width() * scale) <= 1.0);
        }
        // The vertical edge too: the top of a bar is one step from bar to background.
        const QRectF rect = chart->barRect(5);
        // Bar 5 has the value 3.9, so its top lies just under the grid line for 4. That line can
        // fall within the seven pixels looked at, which is why the grid colour isn't counted as a
        // blend.
        const int x = int(rect.center().x() * scale);
        int blends = 0;
        for (int y = int(rect.top() * scale) - 3; y <= int(rect.top() * scale) + 3; ++y) {
            const QRgb p = image.pixel(x, y);
            blends += p != bar && p != BACKGROUND.rgb() && p != chart->gridColor().rgb();
        }
        QCOMPARE(blends, 0);
    }

    void unusableValuesDrawNoBar_data()
    {
        QTest::addColumn<double>("value");
        QTest::newRow("negative") << -3.0;
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("infinite") << std::numeric_limits<double>::infinity();
    }
    // The unusable value must not affect the axis either: next to 2.0 the maximum stays 2, even
    // for infinity.
    void unusableValuesDrawNoBar()
    {
        QFETCH(double, value);
        auto chart = make({ 2.0, value });
        QVERIFY(chart->barRect(1).isEmpty());
        QCOMPARE(chart->axisMaximum(), 2.0);
        QVERIFY(!chart->barRect(0).isEmpty());
        // An entry without values draws nothing either.
        EnergyConsumptionData data = values({ 1.0 });
        data.append({ QStringLiteral("2"), {} });
        chart->setData(data);
        QVERIFY(chart->barRect(1).isEmpty());
        // Index 7 lies past the two entries; barRect() answers with an empty rectangle.
        QVERIFY(chart->barRect(7).isEmpty());
    }

    void labelsThinnedWhenNarrow_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<qreal>("width");
        QTest::addColumn<bool>("all");
        QTest::newRow("12 months, wide") << 12 << 380.0 << true;
        QTest::newRow("24 hours, wide") << 24 << 700.0 << true;
        QTest::newRow("31 days, narrow") << 31 << 200.0 << false;
    }
    // A label step of 1 means each bar has its label written. With 31 days in a width of 200 a
    // slot is under 6.5 units, too narrow for two digits, so the step must grow.
    void labelsThinnedWhenNarrow()
    {
        QFETCH(int, count);
        QFETCH(qreal, width);
        QFETCH(bool, all);
        QList<double> list;
        for (int i = 0; i < count; ++i)
            list.append(1.0 + i);
        auto chart = make(list, QSizeF(width, 160));
        QCOMPARE(chart->labelStep() == 1, all);
        const qreal slot = chart->plotArea().width() / count;
        // Written labels never overlap: the widest ("31", "24", "12") fits its slots.
        QFont font = ChartUtilities::fontFromFile(QString());
        font.setPixelSize(13);
        // Step times slot is the room from one written label to the next. The count is the highest
        // number and stands for the widest label.
        QVERIFY(chart->labelStep() * slot >= QFontMetricsF(font).horizontalAdvance(QString::number(count)));
    }

    // A chart without size or data already has its colours, so they come from the theme and not
    // from the layout.
    void themeColours()
    {
        EnergyConsumptionChartDisplay chart;
        QCOMPARE(chart.barColor(), QColor(0x4f, 0xb0, 0xe8));
        QCOMPARE(chart.gridColor(), QColor(0x34, 0x49, 0x5c));
        QCOMPARE(chart.axisColor(), QColor(0xa9, 0xcf, 0xe6));
        QCOMPARE(chart.textColor(), QColor(0xd8, 0xee, 0xfb));
    }

    // A skin that gives its own chart colours gets them in the pixels; the rest of the
    // drawing still comes from the default skin.
    void skinColours()
    {
        QTemporaryDir skin;
        QVERIFY(skin.isValid());
        QFile file(skin.filePath(QStringLiteral("colours.svg")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20\" height=\"10\" "
                   "viewBox=\"0 0 20 10\"><rect id=\"energyChartBar\" x=\"0\" y=\"0\" width=\"4\" height=\"4\" "
                   "fill=\"#c83232\"/><rect id=\"energyChartGrid\" x=\"6\" y=\"0\" width=\"4\" height=\"4\" "
                   "fill=\"#00ff00\"/></svg>\n");
        // Closing writes the buffered text to disk before the theme reads the folder.
        file.close();
        QVERIFY(ThemeProvider::setThemeFile(skin.path()));
        auto chart = make({ 1.0, 2.0 });
        QCOMPARE(chart->barColor(), QColor(0xc8, 0x32, 0x32));
        QCOMPARE(chart->gridColor(), QColor(0x00, 0xff, 0x00));
        QCOMPARE(chart->axisColor(), QColor(0xa9, 0xcf, 0xe6));
        const QImage image = render(*chart, 1.5);
        // Bar rectangles are in chart units, so the centre is multiplied by the scale used in
        // render() to give an image position.
        const QPointF centre = chart->barRect(1).center() * 1.5;
        QCOMPARE(image.pixelColor(centre.toPoint()), QColor(0xc8, 0x32, 0x32));
        // Brings the default theme back for the tests that follow. The existing chart changes its
        // colour with it, so it doesn't hold on to the skin's.
        QVERIFY(ThemeProvider::setThemeFile(QString()));
        QCOMPARE(chart->barColor(), QColor(0x4f, 0xb0, 0xe8));
    }

    // Follows one chart through its states: a layout is due after new data or a new scale, is done
    // once by updateControlsScale(), and is not due while the chart is hidden or has no size.
    void layoutOnlyWhenNeeded()
    {
        auto chart = make({ 1.0, 2.0 });
        QVERIFY(chart->isReadyForScaleUpdate());
        chart->updateControlsScale();
        const int layouts = chart->layoutCount();
        QVERIFY(!chart->isReadyForScaleUpdate());
        // Painting again reuses the layout.
        render(*chart, 1.0);
        QCOMPARE(chart->layoutCount(), layouts);
        chart->setCustomScale(2.0);
        QVERIFY(chart->isReadyForScaleUpdate());
        chart->updateControlsScale();
        QVERIFY(!chart->isReadyForScaleUpdate());
        chart->setData(values({ 5.0 }));
        QVERIFY(chart->isReadyForScaleUpdate());
        // The data set just before are still waiting for their layout, so the refusal here comes
        // from being hidden, and the one below from the empty size.
        chart->setVisible(false);
        QVERIFY(!chart->isReadyForScaleUpdate());
        chart->setVisible(true);
        chart->setChartSize(QSizeF(0, 0));
        QVERIFY(!chart->isReadyForScaleUpdate());
    }

    void fontFile()
    {
        auto chart = make({ 1.0 });
        // No font file in the default theme: the application's font.
        QCOMPARE(ChartUtilities::defaultFontFileName(), QString());
        // A file that can't be loaded keeps its name in the chart, while the font used falls back
        // to the application's family, so drawing still works.
        chart->setFontFileName(QStringLiteral("/nonexistent/font.ttf"));
        QCOMPARE(chart->fontFileName(), QStringLiteral("/nonexistent/font.ttf"));
        QCOMPARE(ChartUtilities::fontFromFile(chart->fontFileName()).family(), QGuiApplication::font().family());
        QVERIFY(!render(*chart, 1.0).isNull());
    }
};

// The application object made here is needed before any QGuiApplication call in the tests. The moc
// output is included below because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(tst_EnergyConsumptionChartDisplay)
#include "tst_EnergyConsumptionChartDisplay.moc"
