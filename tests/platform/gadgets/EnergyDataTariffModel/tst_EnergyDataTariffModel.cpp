/*
 * Checks the tariff model without any view: rows and their ids, texts and roles, edits, headers
 * and theme colours. A fixture fills a model with three meters while Qt's model tester listens, so
 * a breach of the item model rules ends the run even where a test checks something else. Changes
 * are made by index through setData() or by meter id, then read back by id. Signal spies are
 * created after the fixture, so their counts leave out the rows it added.
 */
#include "gadgets/Models/EnergyDataTariffModel.h"
#include "gadgets/ThemeProvider.h"

#include <QAbstractItemModelTester>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>

#include <limits>

using Kelvora::Gadgets::ThemeProvider;
using Kelvora::Gadgets::Models::EnergyDataTariffModel;
using Kelvora::Gadgets::Models::EnergyTariffItemData;

namespace {

// Fills in the family and the currency, which are the same for the test meters. The name comes
// before the address, and the unit defaults to kWh.
EnergyTariffItemData makeItem(const QString &name, int address, double tariff, const QString &unit = QStringLiteral("kWh"))
{
    return EnergyTariffItemData(name, address, QStringLiteral("Electricity"), tariff, QStringLiteral("EUR"), unit);
}

// A model with three meters (ids 10, 20, 30), watched by the model tester.
struct Fixture {
    // The tester is attached while the model is still empty, so it watches the insertions below
    // too. In fatal mode the first broken rule aborts the program instead of being logged.
    Fixture()
        : tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal)
    {
        model.setThemeElementId(QStringLiteral("energy_tariff"));
        model.addEnergyItem(10, makeItem(QStringLiteral("Kitchen"), 551, 0.2));
        model.addEnergyItem(20, makeItem(QStringLiteral("Garden"), 552, 1.35, QStringLiteral("m³")));
        model.addEnergyItem(30, makeItem(QStringLiteral("Heating"), 553, 0.8, QStringLiteral("m³")));
    }
    // Has to stay ahead of the tester: members are constructed in declaration order and the tester
    // is given this model's address. Destruction runs the other way, so the tester goes first.
    EnergyDataTariffModel model;
    QAbstractItemModelTester tester;
};

} // namespace

class tst_EnergyDataTariffModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once before the tests; themeColours() compares against colours that come from the
    // theme.
    void initTestCase() { ThemeProvider::initResources(); }

    void itemData()
    {
        const EnergyTariffItemData data(QStringLiteral("Kitchen"), 551, QStringLiteral("Electricity"), 0.2,
                                        QStringLiteral("EUR"), QStringLiteral("kWh"));
        QCOMPARE(data.name(), QStringLiteral("Kitchen"));
        QCOMPARE(data.address(), 551);
        QCOMPARE(data.family(), QStringLiteral("Electricity"));
        QCOMPARE(data.value(), 0.2);
        QCOMPARE(data.currency(), QStringLiteral("EUR"));
        QCOMPARE(data.unit(), QStringLiteral("kWh"));
        QCOMPARE(data.tariffUnitText(), QStringLiteral("EUR/kWh"));
        // An item built without arguments carries INVALID_VALUE instead of 0, because 0 is a
        // tariff that can be stored.
        QCOMPARE(EnergyTariffItemData().value(), EnergyTariffItemData::INVALID_VALUE);
        // A copy compares equal until its value is changed, which shows that the tariff takes part
        // in the comparison.
        EnergyTariffItemData other = data;
        QVERIFY(other == data);
        other.setValue(0.3);
        QVERIFY(other != data);
    }

    void rows()
    {
        Fixture f;
        QCOMPARE(f.model.rowCount(), 3);
        QCOMPARE(f.model.columnCount(), int(EnergyDataTariffModel::ColumnCount));
        // Ids keep the order in which the meters were added, so row 1 is id 20 and row 2 is id 30.
        // Row 3 is one past the end and gives -1.
        QCOMPARE(f.model.ids(), (QList<int>{ 10, 20, 30 }));
        QCOMPARE(f.model.rowOfId(20), 1);
        QCOMPARE(f.model.idAt(2), 30);
        QCOMPARE(f.model.idAt(3), -1);
        QCOMPARE(f.model.data(f.model.index(1, EnergyDataTariffModel::ColumnName)).toString(), QStringLiteral("Garden"));
        QCOMPARE(f.model.data(f.model.index(1, EnergyDataTariffModel::ColumnAddress)).toString(), QStringLiteral("552"));
        // The display text has four decimals, while the edit role gives the plain number: 1.3500
        // against 1.35.
        QCOMPARE(f.model.data(f.model.index(1, EnergyDataTariffModel::ColumnTariff)).toString(),
                 QStringLiteral("1.3500"));
        QCOMPARE(f.model.data(f.model.index(1, EnergyDataTariffModel::ColumnTariff), Qt::EditRole).toDouble(), 1.35);
        QCOMPARE(f.model.data(f.model.index(1, EnergyDataTariffModel::ColumnUnit)).toString(), QStringLiteral("EUR/m³"));
        QCOMPARE(f.model.energyItemAt(30).name(), QStringLiteral("Heating"));
        // An unknown id gives an item with INVALID_VALUE, so callers can tell a missing meter from
        // one with a tariff of 0.
        QCOMPARE(f.model.energyItemAt(99).value(), EnergyTariffItemData::INVALID_VALUE);
        QVERIFY(f.model.flags(f.model.index(0, EnergyDataTariffModel::ColumnTariff)) & Qt::ItemIsEditable);
        QVERIFY(!(f.model.flags(f.model.index(0, EnergyDataTariffModel::ColumnName)) & Qt::ItemIsEditable));
    }

    // Adding under an id that is already present replaces the item in place: id 20 stays in row 1,
    // the count stays at three and no insertion is signalled.
    void addingAnExistingIdReplacesItsRow()
    {
        Fixture f;
        QSignalSpy inserted(&f.model, &QAbstractItemModel::rowsInserted);
        f.model.addEnergyItem(20, makeItem(QStringLiteral("Garden tap"), 552, 1.5));
        QCOMPARE(f.model.rowCount(), 3);
        QCOMPARE(inserted.count(), 0);
        QCOMPARE(f.model.rowOfId(20), 1);
        QCOMPARE(f.model.energyItemAt(20).name(), QStringLiteral("Garden tap"));
    }

    // Editing a tariff: only the tariff cell, only numbers of at least 0; a change is told
    // with the meter's id.
    void edit_data()
    {
        // The rows apply to the Garden meter, which starts at 1.35. The last two columns are the
        // expected return value of setData() and the tariff afterwards, so a refused value is
        // paired with 1.35.
        QTest::addColumn<int>("column");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<int>("role");
        QTest::addColumn<bool>("stored");
        QTest::addColumn<double>("tariff");
        QTest::newRow("number") << int(EnergyDataTariffModel::ColumnTariff) << QVariant(1.75) << int(Qt::EditRole)
                                << true << 1.75;
        // Text is accepted if it reads as a number, and the spaces around it don't matter.
        QTest::newRow("text") << int(EnergyDataTariffModel::ColumnTariff) << QVariant(QStringLiteral(" 0.25 "))
                              << int(Qt::EditRole) << true << 0.25;
        QTest::newRow("zero") << int(EnergyDataTariffModel::ColumnTariff) << QVariant(0.0) << int(Qt::EditRole) << true
                              << 0.0;
        // Setting the present value succeeds but, as edit() checks, sends no signal. The return
        // value therefore means accepted and not changed.
        QTest::newRow("unchanged") << int(EnergyDataTariffModel::ColumnTariff) << QVariant(1.35) << int(Qt::EditRole)
                                   << true << 1.35;
        QTest::newRow("negative") << int(EnergyDataTariffModel::ColumnTariff) << QVariant(-1.0) << int(Qt::EditRole)
                                  << false << 1.35;
        // NaN needs a row of its own because it compares false with everything, so a plain test
        // for values below 0 would let it through.
        QTest::newRow("not a number") << int(EnergyDataTariffModel::ColumnTariff)
                                      << QVariant(std::numeric_limits<double>::quiet_NaN()) << int(Qt::EditRole)
                                      << false << 1.35;
        QTest::newRow("infinite") << int(EnergyDataTariffModel::ColumnTariff)
                                  << QVariant(std::numeric_limits<double>::infinity()) << int(Qt::EditRole) << false
                                  << 1.35;
        QTest::newRow("words") << int(EnergyDataTariffModel::ColumnTariff) << QVariant(QStringLiteral("cheap"))
                               << int(Qt::EditRole) << false << 1.35;
        // An empty text must be refused and not read as 0, which would be a valid tariff.
        QTest::newRow("empty text") << int(EnergyDataTariffModel::ColumnTariff) << QVariant(QString())
                                    << int(Qt::EditRole) << false << 1.35;
        // A valid number in the right column is still refused when it comes under a role other
        // than EditRole.
        QTest::newRow("display role") << int(EnergyDataTariffModel::ColumnTariff) << QVariant(2.0)
                                      << int(Qt::DisplayRole) << false << 1.35;
        QTest::newRow("name column") << int(EnergyDataTariffModel::ColumnName) << QVariant(QStringLiteral("x"))
                                     << int(Qt::EditRole) << false << 1.35;
    }
    void edit()
    {
        QFETCH(int, column);
        QFETCH(QVariant, value);
        QFETCH(int, role);
        QFETCH(bool, stored);
        QFETCH(double, tariff);
        Fixture f;
        QSignalSpy changed(&f.model, &EnergyDataTariffModel::energyTariffItemDataChanged);
        QSignalSpy dataChanged(&f.model, &QAbstractItemModel::dataChanged);
        // Row 1 is id 20. The result is checked first, then the stored value, then the signals.
        QCOMPARE(f.model.setData(f.model.index(1, column), value, role), stored);
        QCOMPARE(f.model.energyItemAt(20).value(), tariff);
        // False both for refused values and for the unchanged one, since each of them leaves 1.35
        // behind. Those cases must stay silent, while a real change sends both signals once, the
        // model's own with the meter's id as its first argument.
        const bool differs = tariff != 1.35;
        QCOMPARE(changed.count(), differs ? 1 : 0);
        if (differs)
            QCOMPARE(changed.at(0).at(0).toInt(), 20);
        QCOMPARE(dataChanged.count(), differs ? 1 : 0);
        // The other rows keep theirs.
        QCOMPARE(f.model.energyItemAt(10).value(), 0.2);
        QCOMPARE(f.model.energyItemAt(30).value(), 0.8);
    }

    // The same change by id instead of index. An unknown id returns false and sends nothing, so
    // two calls leave one signal, the one for id 30.
    void setTariffById()
    {
        Fixture f;
        QSignalSpy changed(&f.model, &EnergyDataTariffModel::energyTariffItemDataChanged);
        QVERIFY(f.model.setTariff(30, 0.95));
        QVERIFY(!f.model.setTariff(99, 0.95));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toInt(), 30);
    }

    // Six calls but four dataChanged signals: the unit for the unknown id 99 and the repeated MWh
    // change nothing. The tariff signal stays at zero, because it reports a new tariff and not new
    // texts.
    void textsById()
    {
        Fixture f;
        QSignalSpy dataChanged(&f.model, &QAbstractItemModel::dataChanged);
        QSignalSpy changed(&f.model, &EnergyDataTariffModel::energyTariffItemDataChanged);
        f.model.setFamily(10, QStringLiteral("Elettricità"));
        f.model.setCurrency(10, QStringLiteral("CHF"));
        f.model.setUnit(10, QStringLiteral("MWh"));
        f.model.setName(10, QStringLiteral("Cucina"));
        f.model.setUnit(99, QStringLiteral("l"));
        f.model.setUnit(10, QStringLiteral("MWh"));
        QCOMPARE(dataChanged.count(), 4);
        QCOMPARE(changed.count(), 0);
        const EnergyTariffItemData data = f.model.energyItemAt(10);
        QCOMPARE(data.family(), QStringLiteral("Elettricità"));
        // The text is put together from the present currency and unit, so both setters show up in
        // it: CHF and MWh give CHF/MWh.
        QCOMPARE(data.tariffUnitText(), QStringLiteral("CHF/MWh"));
        QCOMPARE(data.name(), QStringLiteral("Cucina"));
    }

    void clear()
    {
        Fixture f;
        QSignalSpy reset(&f.model, &QAbstractItemModel::modelReset);
        f.model.clear();
        QCOMPARE(f.model.rowCount(), 0);
        QCOMPARE(reset.count(), 1);
        // Clearing an empty model sends no second reset, so the count stays at one.
        f.model.clear();
        QCOMPARE(reset.count(), 1);
        QVERIFY(!f.model.hasEnergyItem(10));
        // Id 10 must be forgotten along with its row. If it were still known, this call would
        // replace a row that no longer exists instead of adding one.
        f.model.addEnergyItem(10, makeItem(QStringLiteral("Kitchen"), 551, 0.2));
        QCOMPARE(f.model.rowCount(), 1);
    }

    void headers()
    {
        Fixture f;
        QSignalSpy header(&f.model, &QAbstractItemModel::headerDataChanged);
        QCOMPARE(f.model.headerData(EnergyDataTariffModel::ColumnTariff, Qt::Horizontal).toString(),
                 QStringLiteral("Tariff"));
        // A change of language is announced with a single headerDataChanged for the header, not
        // one signal per column.
        f.model.retranslate();
        QCOMPARE(header.count(), 1);
        QVERIFY(!f.model.headerData(0, Qt::Vertical).toString().isEmpty());
    }

    // Colours from the theme element and its variants, in rows and header.
    void themeColours()
    {
        Fixture f;
        f.model.readThemeSettings();
        QCOMPARE(f.model.headerColor(), QColor(0x1c, 0x2a, 0x36));
        QCOMPARE(f.model.headerTextColor(), QColor(0xd8, 0xee, 0xfb));
        // Rows 0 and 1 have different backgrounds, so both are checked. The numbers are those of
        // the theme element energy_tariff and have to follow when the theme changes.
        QCOMPARE(f.model.data(f.model.index(0, 0), Qt::BackgroundRole).value<QColor>(), QColor(0x1e, 0x2c, 0x38));
        QCOMPARE(f.model.data(f.model.index(1, 0), Qt::BackgroundRole).value<QColor>(), QColor(0x16, 0x21, 0x2b));
        QCOMPARE(f.model.data(f.model.index(1, 0), Qt::ForegroundRole).value<QColor>(), QColor(0xff, 0xff, 0xff));
        QCOMPARE(f.model.headerData(0, Qt::Horizontal, Qt::BackgroundRole).value<QColor>(), f.model.headerColor());
        // An element the theme lacks keeps the built-in colours.
        f.model.setThemeElementId(QStringLiteral("noSuchTariffTable"));
        QVERIFY(f.model.rowColor().isValid());
        QCOMPARE(f.model.themeElementId(), QStringLiteral("noSuchTariffTable"));
    }
};

// Supplies main() with the application object. The moc file is included below it because the test
// class is declared in a source file and not in a header.
QTEST_MAIN(tst_EnergyDataTariffModel)
#include "tst_EnergyDataTariffModel.moc"
