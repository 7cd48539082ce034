/*
 * Checks how the energy table spreads its entries over pairs of label and value columns, how it
 * writes values, and how it mirrors itself right to left. The tests fill a table through
 * setTableSize() and setData(), then read its layout from valueCellRect() and drawnTexts() or
 * paint it into an image. Mirroring is checked twice, on the reported texts and cells and on a
 * picture painted without texts. The layout direction is application-wide; cleanup() resets it
 * after each test.
 */
#include "../MirroredPicture.h"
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
using Kelvora::Gadgets::Utilities::DrawnText;

namespace {
// Labels count from 1 and values rise by 0.5 from zero, so three rows hold 0, 0.5 and 1.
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
    // Also runs when a check fails and ends the test early, so the next test starts left to right.
    void cleanup() { QGuiApplication::setLayoutDirection(Qt::LeftToRight); }

    // Every row fits the height: as many column pairs as it takes.
    void columnPairs_data()
    {
        // At this height 12 rows fit in a column. 24 entries fill two pairs of 12; 31 would need
        // 16 rows in two pairs, so they take three, with 31 / 3 rounded up to 11 rows. An empty
        // table still reports one pair and one row, so neither number is zero.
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
        // The margin allows for floating point error in cells that touch the table's edge.
        const QRectF all = QRectF(0, 0, table.width(), table.height()).adjusted(-1e-6, -1e-6, 1e-6, 1e-6);
        for (int i = 0; i < count; ++i) {
            const QRectF cell = table.valueCellRect(i);
            QVERIFY2(all.contains(cell), qPrintable(QString::number(i)));
            // An entry lies below the one before it unless it starts a new pair: with 11 rows per
            // column, entries 11 and 22 go back to the top.
            if (i > 0 && i % rowsPerColumn != 0)
                QVERIFY(cell.top() > table.valueCellRect(i - 1).top());
        }
        // One past the last entry, also index 0 of the empty table, gives an empty rectangle.
        QVERIFY(table.valueCellRect(count).isEmpty());
    }

    void valueText_data()
    {
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<QString>("text");
        QTest::newRow("two decimals") << QList<double>{ 0.18 } << "0.18";
        // 2.005 has no exact binary form and lies slightly below its written value, so the
        // expected text is computed by QString::number() instead of being typed in by hand.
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

    // Three entries are fewer than the height can hold, which leaves untouched background below
    // them for the last check.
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
        // Pixel column 1 is at the very edge of the row, and the height comes from the value
        // cell's centre, so the row's own colour is sampled. Two neighbouring rows are read
        // because their colours differ.
        QCOMPARE(image.pixelColor(QPoint(1, int(first.center().y()))).rgb(), QColor(0x1e, 0x2c, 0x38).rgb());
        QCOMPARE(image.pixelColor(QPoint(1, int(second.center().y()))).rgb(), QColor(0x16, 0x21, 0x2b).rgb());
        // Below the last row nothing is drawn.
        QCOMPARE(image.pixelColor(QPoint(1, int(table.height()) - 2)).rgb(), QColor(Qt::black).rgb());
    }

    // Right to left the table is the mirror of the left-to-right one: the first column
    // pair at the right, each label at the right of its value, the titles likewise.
    void rightToLeftIsTheMirror_data()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("12 months") << 12;
        QTest::newRow("24 hours") << 24;
        QTest::newRow("31 days") << 31;
    }
    // Lays the table out in both directions and compares them. Texts are compared by position and
    // not by pixels, since letters are not mirrored themselves.
    void rightToLeftIsTheMirror()
    {
        QFETCH(int, count);
        struct Drawn
        {
            QImage picture;
            QList<DrawnText> texts;
            QList<QRectF> cells;
        };
        // The direction is set before the table is made. The table is filled twice with the same
        // number of entries: blank for the picture, so that rows and columns stay the same without
        // texts, then with rows() and titles for the texts and cells.
        const auto draw = [count](Qt::LayoutDirection direction) {
            QGuiApplication::setLayoutDirection(direction);
            EnergyConsumptionTableDisplay table;
            table.setTableSize(QSizeF(376, 174));
            // The picture without texts: entries without a label or a value.
            EnergyConsumptionData blank;
            for (int i = 0; i < count; ++i)
                blank.append({ QString(), {} });
            table.setData(blank);
            Drawn d;
            d.picture = QImage(376, 174, QImage::Format_ARGB32_Premultiplied);
            d.picture.fill(Qt::transparent);
            QPainter painter(&d.picture);
            table.paint(&painter);
            painter.end();
            table.setData(rows(count));
            table.setColumnTitles(QStringLiteral("Hour"), QStringLiteral("kWh"));
            d.texts = table.drawnTexts();
            for (int i = 0; i < count; ++i)
                d.cells << table.valueCellRect(i);
            return d;
        };
        const Drawn ltr = draw(Qt::LeftToRight);
        const Drawn rtl = draw(Qt::RightToLeft);
        const qreal centre = 376 / 2.0;
        // Each entry gives a label and a value, and the titles come on top, so 12 entries need
        // more than 24 texts. Without this check two empty lists would count as mirrored.
        QVERIFY(ltr.texts.size() > 2 * count);
        const QString mismatch = mirroredTextsMismatch(ltr.texts, rtl.texts, centre);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
        for (int i = 0; i < count; ++i)
            QVERIFY2(nearRect(rtl.cells.at(i), mirroredAbout(ltr.cells.at(i), centre)), qPrintable(QString::number(i)));
        // The first entry's label at the right of its value.
        QVERIFY(rtl.texts.at(2).rect.left() > rtl.texts.at(3).rect.left());
        const MirrorDifference difference = mirrorDifference(ltr.picture, rtl.picture, {});
        // Makes sure something was drawn, as two empty pictures would match too.
        QVERIFY(difference.drawn > 1000);
        // Under one percent of the drawn pixels may differ, which leaves room for edges that round
        // differently when mirrored: with 50000 drawn, up to 499. Multiplying keeps the comparison
        // in whole numbers.
        QVERIFY2(difference.differing * 100 < difference.drawn,
                 qPrintable(QStringLiteral("%1 of %2").arg(difference.differing).arg(difference.drawn)));
    }

    // Right to left the column title runs right to left; the entries' labels, values and
    // the unit keep their own order (a month before its year, a number's decimals after it).
    void textsKeepTheirOrder()
    {
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
        EnergyConsumptionTableDisplay table;
        table.setTableSize(QSizeF(376, 174));
        EnergyConsumptionData data;
        data.append({ QStringLiteral("03/2026"), { 12.5 } });
        table.setData(data);
        // A title in a right-to-left script, to set against the unit in Latin letters beside it.
        const QString hour = QStringLiteral("\u0633\u0627\u0639\u0629");
        table.setColumnTitles(hour, QStringLiteral("kWh"));
        const QList<DrawnText> texts = table.drawnTexts();
        // The texts come as label title, value title, label, value; the indexes below depend on
        // this order.
        QCOMPARE(texts.size(), 4);
        QCOMPARE(texts.at(0).text, hour);
        QCOMPARE(texts.at(0).direction, Qt::RightToLeft);
        QCOMPARE(texts.at(1).direction, Qt::LeftToRight);
        QCOMPARE(texts.at(2).text, QStringLiteral("03/2026"));
        QVERIFY(readInOrder(texts.at(2).text, texts.at(2).direction, { "03", "2026" }));
        QCOMPARE(texts.at(3).text, QStringLiteral("12.50"));
        // 12.5 is written with two decimals, and its whole part must still be read before them in
        // a right-to-left layout.
        QVERIFY(readInOrder(texts.at(3).text, texts.at(3).direction, { "12", "50" }));
    }
};

QTEST_MAIN(tst_EnergyConsumptionTableDisplay)
#include "tst_EnergyConsumptionTableDisplay.moc"
