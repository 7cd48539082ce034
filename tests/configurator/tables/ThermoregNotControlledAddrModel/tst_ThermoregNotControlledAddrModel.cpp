/*
 * Runs the address trees of types 7, 8, 9 and 12 through one set of data-driven tests, where a
 * type number in the data row picks the model. rows() and help() question a bare model; the other
 * tests put the tree into a shown AddressEditor, open the combo of one field and then compare the
 * address that the model creates. The fields are children of a single group row, so the helpers
 * look them up by label below index (0, 0). A label that is not found gives an invalid index and
 * then a null combo, which the tests check before they go on.
 */
#include "ConfiguratorTestSupport.h"

#include "configurator/tables/AddressEditor.h"
#include "configurator/tables/TempSensorExtAddressModel.h"
#include "configurator/tables/TempSensorNAddressModel.h"
#include "configurator/tables/ThermoregNotControlledAddrModel.h"
#include "devices/MetaTypes.h"
#include "devices/Utilities.h"

#include <QComboBox>
#include <QPointer>
#include <QTest>
#include <QTreeView>

#include <memory>

using namespace Kelvora::Configurator;
using namespace Kelvora::Configurator::TableModels;
using Kelvora::Devices::DeviceAddress;

// The probe and zone address trees: the external probe (N), the probe (ZA, ZB) and the
// not-controlled zones of both central units (ZA, ZB and "Slave" or "N").
namespace {

// Marks an address part that is not set. In the expected addresses it shows which parts a tree
// drops: DeviceAddress(4, 2, 3, 1, 0) given to type 7 comes back as (4, E, E, E, 0).
const int E = DeviceAddress::EMPTY_INT_VALUE;

// With a parent the tree belongs to that parent, as with any QObject; with nullptr the caller owns
// it, which is why rows() and help() hold it in a unique_ptr.
BaseAddressTreeModel *makeTree(int type, const DeviceAddress &address, QObject *parent)
{
    switch (type) {
    case 7: return new TempSensorExtAddressModel(address, parent);
    case 8: return new TempSensorNAddressModel(address, parent);
    // Types 9 and 12 share this class, so the type is passed on to tell them apart. An unknown
    // type would land here too; rows() compares addressType() with the type of its data row.
    default: return new ThermoregNotControlledAddrModel(address, type, parent);
    }
}

// Reads column 0 of the group's children from top to bottom, so a comparison with the result
// checks the order of the fields as well as their names.
QStringList labels(const QAbstractItemModel &model)
{
    QStringList result;
    const QModelIndex group = model.index(0, 0);
    for (int row = 0; row < model.rowCount(group); ++row)
        result.append(model.data(model.index(row, 0, group)).toString());
    return result;
}

// Returns the first field with this label. Column 1, the default, is the value cell; help() passes
// 0 to reach the label cell. Without a match the index is invalid and its data is empty, so a
// comparison fails instead of reading a wrong row.
QModelIndex field(const QAbstractItemModel &model, const QString &label, int column = 1)
{
    const QModelIndex group = model.index(0, 0);
    for (int row = 0; row < model.rowCount(group); ++row) {
        if (model.data(model.index(row, 0, group)).toString() == label)
            return model.index(row, column, group);
    }
    return QModelIndex();
}

// Both ends belong to the result: range(1, 4) gives 1, 2, 3, 4. If first is greater than last, the
// list is empty.
QList<int> range(int first, int last)
{
    QList<int> values;
    for (int v = first; v <= last; ++v)
        values.append(v);
    return values;
}

// Takes the value stored with each entry, not its text, because the text may be formatted. An
// entry without a stored value would count as 0.
QList<int> comboValues(const QComboBox *combo)
{
    QList<int> values;
    for (int i = 0; i < combo->count(); ++i)
        values.append(combo->itemData(i).toInt());
    return values;
}

} // namespace

class tst_ThermoregNotControlledAddrModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void rows_data();
    void rows();
    void offeredValues_data();
    void offeredValues();
    void choiceIsStoredUncorrected_data();
    void choiceIsStoredUncorrected();
    void valueTheListLacksIsKept_data();
    void valueTheListLacksIsKept();
    void help_data();
    void help();

private:
    // Opens the field's combo in a shown address dialog.
    QComboBox *openCombo(Editors::AddressEditor &dialog, const QString &label);
};

void tst_ThermoregNotControlledAddrModel::initTestCase()
{
    Kelvora::Devices::MetaTypes::registerAll();
    TestSupport::emptyHome();
}

// The dialog must already hold its model and be shown. The result is null when the label is
// unknown and also when the editor on the cell is not a combo box.
QComboBox *tst_ThermoregNotControlledAddrModel::openCombo(Editors::AddressEditor &dialog, const QString &label)
{
    QTreeView *tree = dialog.treeView();
    const QModelIndex index = field(*tree->model(), label);
    if (!index.isValid())
        return nullptr;
    tree->setCurrentIndex(index);
    // Making the cell current may already have opened its editor, so edit() is called only when no
    // widget sits there yet.
    if (!tree->indexWidget(index))
        tree->edit(index);
    return qobject_cast<QComboBox *>(tree->indexWidget(index));
}

// "address" goes into the tree and "created" is what must come out. They differ where the tree has
// no field for a part, so the inputs carry surplus numbers on purpose.
void tst_ThermoregNotControlledAddrModel::rows_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<DeviceAddress>("address");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<DeviceAddress>("created");
    QTest::newRow("external probe") << 7 << DeviceAddress(4, 2, 3, 1, 0) << QStringList{"N"}
                                    << QStringList{Kelvora::Devices::Utilities::areaIdToString(4)}
                                    << DeviceAddress(4, E, E, E, 0);
    QTest::newRow("probe") << 8 << DeviceAddress(0, 3, 3, 1, 0) << QStringList{"ZA", "ZB"}
                           << QStringList{Kelvora::Devices::Utilities::areaIdToString(0), "3"}
                           << DeviceAddress(0, 3, E, E, 0);
    // The third part, 3, has no row in this tree and comes back as E; the fourth part, 1, is the
    // one shown as "Slave".
    QTest::newRow("zone of the 99-zone unit") << 9 << DeviceAddress(0, 1, 3, 1, 0)
                                              << QStringList{"ZA", "ZB", "Slave"}
                                              << QStringList{Kelvora::Devices::Utilities::areaIdToString(0), "1", "1"}
                                              << DeviceAddress(0, 1, E, 1, 0);
    // The third part is empty from the start here, so the created address equals the given one.
    // The fourth part, 3, is shown as "N".
    QTest::newRow("zone of the 4-zone unit") << 12 << DeviceAddress(1, 2, E, 3, 0)
                                             << QStringList{"ZA", "ZB", "N"}
                                             << QStringList{Kelvora::Devices::Utilities::areaIdToString(1), "2", "3"}
                                             << DeviceAddress(1, 2, E, 3, 0);
}

void tst_ThermoregNotControlledAddrModel::rows()
{
    QFETCH(int, type);
    QFETCH(DeviceAddress, address);
    QFETCH(QStringList, rows);
    QFETCH(QStringList, texts);
    QFETCH(DeviceAddress, created);
    std::unique_ptr<BaseAddressTreeModel> model(makeTree(type, address, nullptr));
    TestSupport::attachTester(model.get());
    QCOMPARE(model->addressType(), type);
    QCOMPARE(model->rowCount(), 1);
    QCOMPARE(model->data(model->index(0, 0)).toString(), QStringLiteral("NBS Address"));
    // The group row has no value of its own and answers -1 in the value column.
    QCOMPARE(model->data(model->index(0, BaseAddressTreeModel::COLUMN_VALUE_INDEX)).toInt(), -1);
    QCOMPARE(labels(*model), rows);
    for (int i = 0; i < rows.size(); ++i) {
        const QModelIndex cell = field(*model, rows.at(i));
        QCOMPARE(cell.data().toString(), texts.at(i));
        QVERIFY(cell.data(Qt::DecorationRole).isValid());
    }
    QCOMPARE(model->createAddress(), created);
    QCOMPARE(model->additionalParameter(), 0);
}

// The refused values lie just outside the offered range in most rows: for 1 to 4 they are 0 and 5,
// with 9 added because the 99-zone unit does offer it.
void tst_ThermoregNotControlledAddrModel::offeredValues_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QList<int>>("offered");
    QTest::addColumn<QList<int>>("refused");
    QTest::newRow("external probe N") << 7 << "N" << range(1, 9) << QList<int>{0, 10};
    QTest::newRow("probe ZA") << 8 << "ZA" << range(0, 9) << QList<int>{10, 11};
    // The probe numbers are the list of zone 0 whatever the zone: no probe 0.
    QTest::newRow("probe ZB") << 8 << "ZB" << range(1, 9) << QList<int>{0, 10};
    QTest::newRow("99-zone ZA") << 9 << "ZA" << range(0, 9) << QList<int>{10};
    QTest::newRow("99-zone ZB") << 9 << "ZB" << range(1, 9) << QList<int>{0, 10};
    QTest::newRow("99-zone Slave") << 9 << "Slave" << range(1, 9) << QList<int>{0, 10};
    QTest::newRow("4-zone ZA") << 12 << "ZA" << range(0, 9) << QList<int>{10};
    QTest::newRow("4-zone ZB") << 12 << "ZB" << range(1, 9) << QList<int>{0};
    QTest::newRow("4-zone N") << 12 << "N" << range(1, 4) << QList<int>{0, 5, 9};
}

void tst_ThermoregNotControlledAddrModel::offeredValues()
{
    QFETCH(int, type);
    QFETCH(QString, label);
    QFETCH(QList<int>, offered);
    QFETCH(QList<int>, refused);
    // Zone 5: the probe list must not follow the zone.
    Editors::AddressEditor dialog(nullptr);
    // The dialog is the parent, so the model lives as long as the dialog and needs no delete here.
    BaseAddressTreeModel *model = makeTree(type, DeviceAddress(5, 2, E, 1, 0), &dialog);
    TestSupport::attachTester(model);
    dialog.setModel(model);
    dialog.show();
    QComboBox *combo = openCombo(dialog, label);
    QVERIFY(combo);
    const QList<int> values = comboValues(combo);
    QCOMPARE(values, offered);
    for (int value : refused)
        QVERIFY2(!values.contains(value), qPrintable(QString::number(value)));
    // The first entry is compared with areaIdToString() for each label, not only for the area
    // fields. For ZA the argument is 0, for the other fields it is 1.
    QCOMPARE(combo->itemText(0), Kelvora::Devices::Utilities::areaIdToString(offered.first()));
}

void tst_ThermoregNotControlledAddrModel::choiceIsStoredUncorrected_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<DeviceAddress>("created");
    QTest::newRow("external probe") << 7 << "N" << 9 << DeviceAddress(9, E, E, E, 0);
    QTest::newRow("probe") << 8 << "ZB" << 9 << DeviceAddress(2, 9, E, E, 0);
    QTest::newRow("99-zone slave") << 9 << "Slave" << 9 << DeviceAddress(2, 1, E, 9, 0);
    QTest::newRow("4-zone N") << 12 << "N" << 4 << DeviceAddress(2, 1, E, 4, 0);
}

// The trees start from (2, 1, E, 1, 0) and one part changes. Choosing 9 for ZB of type 8 must give
// (2, 9, E, E, 0): the 9 is kept as chosen and the area stays 2.
void tst_ThermoregNotControlledAddrModel::choiceIsStoredUncorrected()
{
    QFETCH(int, type);
    QFETCH(QString, label);
    QFETCH(int, chosen);
    QFETCH(DeviceAddress, created);
    Editors::AddressEditor dialog(nullptr);
    BaseAddressTreeModel *model = makeTree(type, DeviceAddress(2, 1, E, 1, 0), &dialog);
    TestSupport::attachTester(model);
    dialog.setModel(model);
    dialog.show();
    QComboBox *combo = openCombo(dialog, label);
    QVERIFY(combo);
    // A choice closes the editor, and the combo is deleted later from the event loop. The guard
    // turns null at that moment; the model is read only after that, and combo must not be used any
    // more.
    QPointer<QComboBox> guard(combo);
    // The entry is searched by its stored value, since position and value differ: in a list from 1
    // to 9 the value 9 sits at index 8.
    combo->setCurrentIndex(combo->findData(chosen));
    QTRY_VERIFY(guard.isNull());
    QCOMPARE(model->createAddress(), created);
    // "N" means two things here. In type 7 it is the first address part and is shown through
    // areaIdToString(); in type 12 it is the fourth part and is shown as a plain number, so the
    // label alone does not decide the text.
    QCOMPARE(field(*model, label).data().toString(),
             label == "N" && type == 7 ? Kelvora::Devices::Utilities::areaIdToString(chosen)
                                       : QString::number(chosen));
    // Rows never come and go in these trees.
    QCOMPARE(labels(*model).size(), type == 7 ? 1 : type == 8 ? 2 : 3);
}

// Each address holds a value outside the list of its field: 0 where the list runs from 1 to 9, and
// 7 where it runs from 1 to 4.
void tst_ThermoregNotControlledAddrModel::valueTheListLacksIsKept_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("label");
    QTest::addColumn<DeviceAddress>("address");
    QTest::newRow("external probe 0") << 7 << "N" << DeviceAddress(0, E, E, E, 0);
    QTest::newRow("4-zone N 7") << 12 << "N" << DeviceAddress(1, 1, E, 7, 0);
    QTest::newRow("probe 0") << 8 << "ZB" << DeviceAddress(0, 0, E, E, 0);
}

void tst_ThermoregNotControlledAddrModel::valueTheListLacksIsKept()
{
    QFETCH(int, type);
    QFETCH(QString, label);
    QFETCH(DeviceAddress, address);
    Editors::AddressEditor dialog(nullptr);
    BaseAddressTreeModel *model = makeTree(type, address, &dialog);
    TestSupport::attachTester(model);
    dialog.setModel(model);
    dialog.show();
    QComboBox *combo = openCombo(dialog, label);
    QVERIFY(combo);
    // A value that is not in the list leaves the combo on its first entry. For the stored N 7 that
    // entry is 1, so what is shown and what is stored differ.
    QCOMPARE(combo->currentIndex(), 0);
    // Looking and leaving commits the combo; the value it could not show stays.
    QTreeView *tree = dialog.treeView();
    // Commits the untouched combo by a direct call. If the delegate wrote the entry that is merely
    // shown, N 7 would turn into 1 here.
    tree->itemDelegate()->setModelData(combo, model, field(*model, label));
    // The expected address comes from a second tree built on the same input, so whatever a tree
    // does to an address on its own happens on both sides of the comparison.
    QCOMPARE(model->createAddress(), makeTree(type, address, &dialog)->createAddress());
}

void tst_ThermoregNotControlledAddrModel::help_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("html");
    QTest::newRow("external N") << 7 << "N" << "<b>N</b><br>Enter value of N configurator";
    QTest::newRow("probe ZA") << 8 << "ZA" << "<b>ZA</b><br>Enter value of ZA configurator";
    QTest::newRow("probe ZB") << 8 << "ZB" << "<b>ZB</b><br>Enter value of ZB configurator";
    QTest::newRow("99-zone ZA") << 9 << "ZA" << "<b>ZA</b><br>Enter value of ZA configurator";
    QTest::newRow("99-zone Slave") << 9 << "Slave" << "<b>Slave</b><br>Enter value of Slave configurator";
    QTest::newRow("4-zone ZB") << 12 << "ZB" << "<b>ZB</b><br>Enter value of ZB configurator";
    QTest::newRow("4-zone N") << 12 << "N" << "<b>N</b><br>Enter value of N configurator";
}

void tst_ThermoregNotControlledAddrModel::help()
{
    QFETCH(int, type);
    QFETCH(QString, label);
    QFETCH(QString, html);
    std::unique_ptr<BaseAddressTreeModel> model(makeTree(type, DeviceAddress(1, 1, E, 1, 0), nullptr));
    // The label cell and the value cell must give the same help, whichever of them is current; the
    // group row has none.
    QCOMPARE(model->getHelpMessage(field(*model, label, 0)).toHtml(), html);
    QCOMPARE(model->getHelpMessage(field(*model, label, 1)).toHtml(), html);
    QVERIFY(model->getHelpMessage(model->index(0, 0)).toHtml().isEmpty());
    // The flags are compared as a whole, so an additional one, such as checkable, would fail as
    // well.
    QCOMPARE(model->flags(field(*model, label, 1)), Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled);
}

// The test class is declared in a source file, so the moc output has to be included after it;
// without that include the meta-object would be missing at link time.
QTEST_MAIN(tst_ThermoregNotControlledAddrModel)
#include "tst_ThermoregNotControlledAddrModel.moc"
