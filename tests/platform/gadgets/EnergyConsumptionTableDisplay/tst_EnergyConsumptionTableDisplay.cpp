#include "gadgets/EnergyConsumptionTableDisplay.h"
#include "gadgets/ThemeProvider.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTest>

#include <cmath>
#include <limits>

using Kelvora::Gadgets::EnergyConsumptionTableDisplay;
using Kelvora::Gadgets::ThemeProvider;
using Kelvora::Gadgets::Models::EnergyConsumptionData;

namespace {
EnergyConsumptionData rows(int count)
{
    EnergyConsumptionData data;
    for (int i = 0; i < count; ++i)
        data.append({ QString::number(i + 1), { 0.5 * i } });
    return data;
}
} // namespace

class tst_EnergyConsumptionTableDisplay : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { ThemeProvider::initResources(); }

    // Every row fits the height: as many column pairs as it takes.
    void columnPairs_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("pairs");
        QTest::addColumn<int>("rowsPerColumn");
        QTest::newRow("12 months") << 12 << 1 << 12;
        QTest::newRow("24 hours") << 24 << 2 << 12;
        QTest::newRow("31 days") << 31 << 3 << 11;
        QTest::newRow("nothing") << 0 << 1 << 1;
    }
    void columnPairs()
    {
        QFETCH(int, count);
        QFETCH(int, pairs);
        QFETCH(int, rowsPerColumn);
        EnergyConsumptionTableDisplay table;
        table.setTableSize(QSizeF(376, 174));
        table.setData(rows(count));
        QCOMPARE(table.columnPairs(), pairs);
        QCOMPARE(table.rowsPerColumn(), rowsPerColumn);
        const QRectF all = QRectF(0, 0, table.width(), table.height()).adjusted(-1e-6, -1e-6, 1e-6, 1e-6);
        for (int i = 0; i < count; ++i) {
            const QRectF cell = table.valueCellRect(i);
            QVERIFY2(all.contains(cell), qPrintable(QString::number(i)));
            if (i > 0 && i % rowsPerColumn != 0)
                QVERIFY(cell.top() > table.valueCellRect(i - 1).top());
        }
        QVERIFY(table.valueCellRect(count).isEmpty());
    }

    void valueText_data()
    {
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<QString>("text");
        QTest::newRow("two decimals") << QList<double>{ 0.18 } << "0.18";
        QTest::newRow("rounded") << QList<double>{ 2.005 } << QString::number(2.005, 'f', 2);
        QTest::newRow("none") << QList<double>{} << "";
        QTest::newRow("not a number") << QList<double>{ std::numeric_limits<double>::quiet_NaN() } << "";
    }
    void valueText()
    {
        QFETCH(QList<double>, values);
        QFETCH(QString, text);
        QCOMPARE(EnergyConsumptionTableDisplay::valueText(values), text);
    }

    void paintsRowsInThemeColours()
    {
        EnergyConsumptionTableDisplay table;
        table.setTableSize(QSizeF(376, 174));
        table.setData(rows(3));
        table.setColumnTitles(QStringLiteral("Hour"), QStringLiteral("kWh"));
        QCOMPARE(table.labelTitle(), QStringLiteral("Hour"));
        QCOMPARE(table.valueTitle(), QStringLiteral("kWh"));
        QImage image(376, 174, QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        table.paint(&painter);
        painter.end();
        // Left edge of the first and the second row: the row colours of the theme.
        const QRectF first = table.valueCellRect(0);
        const QRectF second = table.valueCellRect(1);
        QCOMPARE(image.pixelColor(QPoint(1, int(first.center().y()))).rgb(), QColor(0x1e, 0x2c, 0x38).rgb());
        QCOMPARE(image.pixelColor(QPoint(1, int(second.center().y()))).rgb(), QColor(0x16, 0x21, 0x2b).rgb());
        // Below the last row nothing is drawn.
        QCOMPARE(image.pixelColor(QPoint(1, int(table.height()) - 2)).rgb(), QColor(Qt::black).rgb());
    }
};

QTEST_MAIN(tst_EnergyConsumptionTableDisplay)
#include "tst_EnergyConsumptionTableDisplay.moc"
