/*
 * Drives the tariff control the way a user would, with clicks, keys, step buttons and scrolling,
 * and checks the result both on the control and in the model behind it. A fixture joins one
 * control to a model of eight meters; input goes through the control's handlers, and a finished
 * edit is read back from the model by meter id. The later tests render the control in both layout
 * directions and compare pictures, text runs and rectangles. The layout direction is
 * application-wide state, so a test sets it before building its fixture, and it is put back after
 * each test.
 */
#include "../ControlPicture.h"
#include "../MirroredPicture.h"
#include "gadgets/EnergyDataTariffControl.h"
#include "gadgets/Models/EnergyDataTariffModel.h"
#include "gadgets/SvgElement.h"
#include "gadgets/ThemeProvider.h"

#include <QGraphicsSceneMouseEvent>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using Kelvora::Gadgets::EnergyDataTariffControl;
using Kelvora::Gadgets::SvgElement;
using Kelvora::Gadgets::ThemeProvider;
using Kelvora::Gadgets::Models::EnergyDataTariffModel;
using Kelvora::Gadgets::Models::EnergyTariffItemData;
using Kelvora::Gadgets::Utilities::DrawnText;

namespace {

// Row i holds the meter with id 10 + i and the tariff 0.2 + 0.1 * i, so row 2 is id 12 at 0.4. The
// tests below pass rows to the control but ids to the model, and their expected numbers follow
// from this formula.
struct Fixture {
    Fixture()
    {
        model.setThemeElementId(QStringLiteral("energy_tariff"));
        for (int i = 0; i < 8; ++i)
            model.addEnergyItem(10 + i, EnergyTariffItemData(QStringLiteral("Meter %1").arg(i), 550 + i,
                                                             QStringLiteral("Electricity"), 0.2 + 0.1 * i,
                                                             QStringLiteral("EUR"), QStringLiteral("kWh")));
        control.setTariffTableModel(&model);
    }
    // Sends one key press per character, with key code 0 and the character as the event's text, so
    // the control has to take what is typed from the text and not from the code.
    void type(const QString &text)
    {
        for (const QChar c : text) {
            QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            key.setAccepted(false);
            control.handleKeyPress(&key);
        }
    }
    // The counterpart of type() for keys such as Return or Backspace: a key code without any text.
    void press(int key)
    {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        event.setAccepted(false);
        control.handleKeyPress(&event);
    }
    // Declared before the control so that it is destroyed after it; the control points at this
    // model for its whole life.
    EnergyDataTariffModel model;
    EnergyDataTariffControl control;
};

} // namespace

class tst_EnergyDataTariffControl : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { ThemeProvider::initResources(); }
    // Runs after each test function and each data row, also when a check has failed, so a
    // right-to-left run can't leak into the next test.
    void cleanup() { QGuiApplication::setLayoutDirection(Qt::LeftToRight); }

    void clickOnATariffEditsIt_data()
    {
        QTest::addColumn<int>("direction");
        QTest::newRow("left to right") << int(Qt::LeftToRight);
        QTest::newRow("right to left") << int(Qt::RightToLeft);
    }
    void clickOnATariffEditsIt()
    {
        QFETCH(int, direction);
        QGuiApplication::setLayoutDirection(Qt::LayoutDirection(direction));
        Fixture f;
        QGraphicsSceneMouseEvent click(QEvent::GraphicsSceneMouseRelease);
        // cellRect() is in the control's own coordinates while the event carries a scene position,
        // hence the mapping.
        click.setScenePos(f.control.mapToScene(f.control.cellRect(2, EnergyDataTariffModel::ColumnTariff).center()));
        // Qt events start out accepted; without clearing the flag the isAccepted() check below
        // would pass even if the control ignored the click.
        click.setAccepted(false);
        f.control.handleMouseClick(&click);
        QVERIFY(click.isAccepted());
        QCOMPARE(f.control.selectedRow(), 2);
        QVERIFY(f.control.isEditing());
        // Row 2 has 0.2 + 0.1 * 2 = 0.4, and the edit opens with the tariff written to four
        // decimals.
        QCOMPARE(f.control.editText(), QStringLiteral("0.4000"));
    }

    void typedTariff_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("stored");
        QTest::addColumn<double>("tariff");
        QTest::newRow("point") << "1.25" << true << 1.25;
        QTest::newRow("comma") << "0,75" << true << 0.75;
        QTest::newRow("letters ignored") << "2a.5" << true << 2.5;
        // The second point is dropped but the digit after it still counts: 1.2.3 becomes 1.23,
        // neither 1.2 nor an error.
        QTest::newRow("second point ignored") << "1.2.3" << true << 1.23;
        // An empty text is not stored: the meter keeps its 0.3 and the edit stays open.
        QTest::newRow("nothing") << "" << false << 0.3;
    }
    void typedTariff()
    {
        QFETCH(QString, typed);
        QFETCH(bool, stored);
        QFETCH(double, tariff);
        Fixture f;
        QSignalSpy changed(&f.model, &EnergyDataTariffModel::energyTariffItemDataChanged);
        // Row 1 is id 11 with 0.3, shown as 0.3000. That is six characters, so six backspaces
        // empty the text; a change in the number of decimals has to change this loop too.
        f.control.beginEdit(1);
        for (int i = 0; i < 6; ++i)
            f.press(Qt::Key_Backspace);
        QCOMPARE(f.control.editText(), QString());
        f.type(typed);
        f.press(Qt::Key_Return);
        QCOMPARE(f.control.isEditing(), !stored);
        // Compared with a tolerance because 0.2 + 0.1 is not exactly 0.3 in binary floating point.
        QVERIFY(std::abs(f.model.energyItemAt(11).value() - tariff) < 1e-9);
        QCOMPARE(changed.count(), stored ? 1 : 0);
    }

    void escapeGivesUp()
    {
        Fixture f;
        f.control.beginEdit(0);
        f.type(QStringLiteral("9"));
        f.press(Qt::Key_Escape);
        QVERIFY(!f.control.isEditing());
        QCOMPARE(f.model.energyItemAt(10).value(), 0.2);
        // Keys do nothing while nothing is edited.
        f.type(QStringLiteral("5"));
        f.press(Qt::Key_Return);
        QCOMPARE(f.model.energyItemAt(10).value(), 0.2);
    }

    // One click moves the tariff by 0.01. From 0.2, three clicks up give 0.23 and five down give
    // 0.15; thirty down would give -0.1, but the value stops at 0 after twenty.
    void stepButtons_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("times");
        QTest::addColumn<double>("tariff");
        QTest::newRow("plus") << EnergyDataTariffControl::INCREASE_BUTTON_ID << 3 << 0.23;
        QTest::newRow("minus") << EnergyDataTariffControl::DECREASE_BUTTON_ID << 5 << 0.15;
        QTest::newRow("not below zero") << EnergyDataTariffControl::DECREASE_BUTTON_ID << 30 << 0.0;
    }
    void stepButtons()
    {
        QFETCH(QString, button);
        QFETCH(int, times);
        QFETCH(double, tariff);
        Fixture f;
        // The signal is emitted directly with this element, so the test covers the reaction to a
        // click and not the finding of the button under the mouse.
        SvgElement *e = f.control.element(button);
        QVERIFY(e);
        // Without a selected row the buttons do nothing.
        Q_EMIT f.control.elementClick(e);
        QCOMPARE(f.model.energyItemAt(10).value(), 0.2);
        f.control.selectRow(0);
        for (int i = 0; i < times; ++i)
            Q_EMIT f.control.elementClick(e);
        QVERIFY(std::abs(f.model.energyItemAt(10).value() - tariff) < 1e-9);
    }

    // With eight rows the first visible row ranges from 0 to 8 - VISIBLE_ROWS. Selecting the last
    // row scrolls just far enough to show it at the bottom, and scrolling by 10 either way is held
    // at the ends of that range.
    void rowsScrollIntoView()
    {
        Fixture f;
        QCOMPARE(f.control.firstVisibleRow(), 0);
        f.control.selectRow(7);
        QCOMPARE(f.control.firstVisibleRow(), 8 - EnergyDataTariffControl::VISIBLE_ROWS);
        f.control.scrollRows(-10);
        QCOMPARE(f.control.firstVisibleRow(), 0);
        f.control.scrollRows(10);
        QCOMPARE(f.control.firstVisibleRow(), 8 - EnergyDataTariffControl::VISIBLE_ROWS);
    }

    void modelResetDropsTheEdit()
    {
        Fixture f;
        f.control.beginEdit(3);
        // The reset removes the row under the edit, so the edit and the selection must both go; -1
        // stands for no selected row. Starting an edit on the emptied model is then refused.
        f.model.clear();
        QVERIFY(!f.control.isEditing());
        QCOMPARE(f.control.selectedRow(), -1);
        f.control.beginEdit(0);
        QVERIFY(!f.control.isEditing());
        // A model that goes leaves the control without one.
        auto other = std::make_unique<EnergyDataTariffModel>();
        f.control.setTariffTableModel(other.get());
        other.reset();
        QVERIFY(!f.control.tariffTableModel());
        f.control.stepTariff(1);
    }

    void paints()
    {
        Fixture f;
        f.control.beginEdit(0);
        QImage image(int(f.control.width()), int(f.control.height()), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        f.control.paint(&painter);
        painter.end();
        // The header row has the model's header colour.
        const QRectF header = f.control.cellRect(-1, EnergyDataTariffModel::ColumnFamily);
        // Row -1 is the header. The sample lies two pixels inside its bottom left corner, and
        // rgb() leaves alpha out of the comparison.
        QCOMPARE(image.pixelColor(QPoint(int(header.left()) + 2, int(header.bottom()) - 2)).rgb(),
                 f.model.headerColor().rgb());
    }

    // Right to left the table is the mirror of the left-to-right one: the name column at
    // the right, the unit's at the left, the minus and plus buttons swapped and taking
    // their clicks where they are drawn; the cells' texts aligned at the other side.
    void rightToLeftIsTheMirror_data()
    {
        QTest::addColumn<bool>("empty");
        QTest::addColumn<bool>("editing");
        QTest::newRow("meters") << false << false;
        QTest::newRow("editing") << false << true;
        QTest::newRow("no meter") << true << false;
    }
    void rightToLeftIsTheMirror()
    {
        QFETCH(bool, empty);
        QFETCH(bool, editing);
        // What one layout direction yields. The rectangles are stored in a fixed order, so that
        // equal indexes in two of these belong to the same cell or button.
        struct Drawn
        {
            QImage picture;
            QList<DrawnText> texts;
            QList<QRectF> rects;
        };
        // The direction is set before the fixture is built, so the control is created under it as
        // well as drawn under it.
        const auto draw = [&](Qt::LayoutDirection direction) {
            QGuiApplication::setLayoutDirection(direction);
            Fixture f;
            EnergyDataTariffModel none;
            if (empty)
                f.control.setTariffTableModel(&none);
            f.control.selectRow(1);
            if (editing)
                f.control.beginEdit(1);
            Drawn d;
            d.picture = controlPicture(f.control);
            d.texts = f.control.drawnTexts();
            // Header first, then three rows, column by column; index 0 is therefore the name
            // column's header and ColumnCount - 1 the unit's. The two buttons follow at the end.
            for (int row = -1; row < 3; ++row)
                for (int column = 0; column < EnergyDataTariffModel::ColumnCount; ++column)
                    d.rects << f.control.cellRect(row, column);
            for (const QString &id : { EnergyDataTariffControl::DECREASE_BUTTON_ID, EnergyDataTariffControl::INCREASE_BUTTON_ID }) {
                SvgElement *e = f.control.element(id);
                // A button that is not found at its own centre is recorded as a rectangle at x =
                // -1. Its mirror would start at x = picture width, so the comparison fails even if
                // the button misses its clicks in both directions.
                d.rects << (f.control.elementAt(e->bounds().center()) == e ? e->bounds() : QRectF(-1, -1, 1, 1));
            }
            // The empty model is declared after the fixture and so destroyed first; the control
            // lets go of it here.
            f.control.setTariffTableModel(nullptr);
            return d;
        };
        const Drawn ltr = draw(Qt::LeftToRight);
        const Drawn rtl = draw(Qt::RightToLeft);
        const qreal centre = ltr.picture.width() / 2.0;
        const QString mismatch = mirroredTextsMismatch(ltr.texts, rtl.texts, centre);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
        // Two empty lists would also match, so the comparison above means something just when
        // texts were drawn.
        QVERIFY(!rtl.texts.isEmpty());
        for (int i = 0; i < ltr.rects.size(); ++i)
            QVERIFY2(nearRect(rtl.rects.at(i), mirroredAbout(ltr.rects.at(i), centre)), qPrintable(QString::number(i)));
        // The name column at the right of the unit's.
        QVERIFY(rtl.rects.at(0).left() > rtl.rects.at(EnergyDataTariffModel::ColumnCount - 1).right() - 0.01);
        // Letters are not mirrored along with the layout, so the places of the texts are passed to
        // the picture comparison; the texts themselves were compared above.
        const MirrorDifference difference = mirrorDifference(ltr.picture, rtl.picture, textPlaces(ltr.texts, rtl.texts, 1.0, 1.0));
        // Guards against comparing two nearly blank pictures. The next check then allows less than
        // one differing pixel in 200: of 10000 drawn, 49 may differ but 50 may not.
        QVERIFY(difference.drawn > 1000);
        QVERIFY2(difference.differing * 200 < difference.drawn,
                 qPrintable(QStringLiteral("%1 of %2").arg(difference.differing).arg(difference.drawn)));
    }

    // Right to left a meter's name with its number and the tariff keep their order.
    void cellsKeepTheirOrder()
    {
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
        Fixture f;
        const QList<DrawnText> texts = f.control.drawnTexts();
        const auto find = [&texts](const QString &text) {
            return std::find_if(texts.cbegin(), texts.cend(), [&text](const DrawnText &t) { return t.text == text; });
        };
        const auto name = find(QStringLiteral("Meter 0"));
        QVERIFY(name != texts.cend());
        QCOMPARE(name->direction, Qt::LeftToRight);
        QVERIFY(readInOrder(name->text, name->direction, { "Meter", "0" }));
        f.control.beginEdit(0);
        // Fetched again because the first list was taken before the edit began. The text being
        // edited is recognised by the caret character at its end.
        const QList<DrawnText> edited = f.control.drawnTexts();
        const auto tariff = std::find_if(edited.cbegin(), edited.cend(),
                                         [](const DrawnText &t) { return t.text.endsWith(QLatin1Char('|')); });
        QVERIFY(tariff != edited.cend());
        QCOMPARE(tariff->direction, Qt::LeftToRight);
        QVERIFY(readInOrder(tariff->text, tariff->direction, { "0.2", "|" }));
    }
};

QTEST_MAIN(tst_EnergyDataTariffControl)
#include "tst_EnergyDataTariffControl.moc"
