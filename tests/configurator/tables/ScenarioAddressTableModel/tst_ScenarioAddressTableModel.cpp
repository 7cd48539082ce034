/*
 * Tests three tree models for editing an address, covering scenarios, Scenario PLUS and CEN
 * commands. Each tree has one group row with the fields below it, label in column 0 and value in
 * column 1. The tests find fields by label, change them through setData() or through the combos of
 * the address dialog, and read the result back with createAddress() and additionalParameter().
 * What the combos offer is compared with the lists of the address verifier or with fixed ranges.
 * The helpers before the class do the building and searching, and no state is kept between tests.
 */
#include "ConfiguratorTestSupport.h"

#include "configurator/tables/AddressEditDelegate.h"
#include "configurator/tables/AddressEditor.h"
#include "configurator/tables/ScenarioAddressTableModel.h"
#include "configurator/tables/ScenarioPlusAddressModel.h"
#include "configurator/tables/ScheduledCENAddressModel.h"
#include "devices/AddressVerification/AddressVerifier.h"
#include "devices/ConfigUtilities.h"
#include "devices/MetaTypes.h"
#include "devices/Utilities.h"

#include <QComboBox>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTreeView>
#include <memory>

using namespace Kelvora::Configurator;
using namespace Kelvora::Configurator::TableModels;
using Kelvora::Devices::DeviceAddress;
using Kelvora::Devices::AddressVerification::AddressVerifier;

namespace {

// Short names for the two levels that matter here: the interface address row goes away on the
// private riser and appears on the local bus.
const int RISER = DeviceAddress::LEVEL_PRIVATE_RISER;
const int BUS = DeviceAddress::LEVEL_LOCAL_BUS;
const int EMPTY = DeviceAddress::EMPTY_INT_VALUE;

// The trees under test by name: "scenario", "plus" and "cen".
BaseAddressTreeModel *makeTree(const QString &kind, const DeviceAddress &address, int extra)
{
    // Models are created without a parent, so the caller must own the result, either in a
    // unique_ptr or by setting a parent.
    if (kind == QLatin1String("scenario"))
        return new ScenarioAddressTableModel(address, extra, nullptr);
    if (kind == QLatin1String("plus"))
        return new ScenarioPlusAddressModel(address, extra, nullptr);
    // Any other name ends up here, so a misspelt kind gives a CEN tree. This tree has no
    // additional number, and extra is ignored.
    return new ScheduledCENAddressModel(address, nullptr);
}

// Returns the labels of the fields in row order, which shows both which rows are present and where
// they stand.
QStringList labels(const QAbstractItemModel &model)
{
    QStringList result;
    const QModelIndex group = model.index(0, 0);
    for (int row = 0; row < model.rowCount(group); ++row)
        result.append(model.data(model.index(row, 0, group)).toString());
    return result;
}

// Looks a field up by its label, since row numbers shift between the trees: "A" is row 1 in the
// scenario tree and row 0 in the CEN tree. Gives the value cell unless column 0 is asked for, and
// an invalid index when the field is not present.
QModelIndex field(const QAbstractItemModel &model, const QString &label, int column = 1)
{
    const QModelIndex group = model.index(0, 0);
    for (int row = 0; row < model.rowCount(group); ++row) {
        if (model.data(model.index(row, 0, group)).toString() == label)
            return model.index(row, column, group);
    }
    return QModelIndex();
}

// The values the dialog's delegate offers for a field, or none when it gives no list.
QList<int> offered(QTreeView &view, const QModelIndex &index)
{
    // Returned empty when the cell has no combo, so callers must make sure that the list they
    // expect is not empty.
    QList<int> values;
    view.setCurrentIndex(index);
    // Making the cell current may already open its editor, and a second edit() call is then not
    // wanted.
    if (!view.indexWidget(index))
        view.edit(index);
    auto *combo = qobject_cast<QComboBox *>(view.indexWidget(index));
    if (!combo)
        return values;
    for (int i = 0; i < combo->count(); ++i)
        values.append(combo->itemData(i).toInt());
    // Closes the editor without choosing a value. Clearing the current index and handling pending
    // events then lets the next call start from an idle view.
    view.closePersistentEditor(index);
    view.setCurrentIndex(QModelIndex());
    QCoreApplication::processEvents();
    return values;
}

// Both ends are included: range(1, 16) has 16 values and range(0, 255) has 256. It is empty when
// from is greater than to.
QList<int> range(int from, int to)
{
    QList<int> values;
    for (int v = from; v <= to; ++v)
        values.append(v);
    return values;
}

} // namespace

// There are no fields and no per-test setup: each test builds its own models, so the test
// functions can run in any order once initTestCase() has run.
class tst_ScenarioAddressTableModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void rowsForStartAddress_data();
    void rowsForStartAddress();
    void interfaceFollowsTheLevel_data();
    void interfaceFollowsTheLevel();
    void hiddenInterfaceIsStillPartOfTheAddress();
    void valuesOffered_data();
    void valuesOffered();
    void cenLevelsFollowTheChosenArea();
    void choicesAreKeptUncorrected();
    void scenarioPlusAddressAndLevel();
    void helpPerField_data();
    void helpPerField();
    void rebuildKeepsOneGroup();
};

void tst_ScenarioAddressTableModel::initTestCase()
{
    // Done once, before any model or value of these types is used by a test.
    Kelvora::Devices::MetaTypes::registerAll();
    TestSupport::emptyHome();
}

// Covers which rows exist right after construction. The interface address row appears on the local
// bus, but not on the private riser or with an empty level. Scenario PLUS shows neither PL nor
// interface, even on the local bus.
void tst_ScenarioAddressTableModel::rowsForStartAddress_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("area");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("addressType");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("scenario on local bus") << "scenario" << 6 << BUS << 2 << "Scenario command"
            << QStringList{"Scenario number", "A", "PL", "Level", "Interface address"};
    QTest::newRow("scenario on private riser") << "scenario" << 6 << RISER << 2 << "Scenario command"
            << QStringList{"Scenario number", "A", "PL", "Level"};
    // The general area must not remove the PL field, so the rows are the same as for area 6 on the
    // same level.
    QTest::newRow("scenario, general area keeps PL") << "scenario" << int(DeviceAddress::ADDRESS_GEN) << RISER
            << 2 << "Scenario command" << QStringList{"Scenario number", "A", "PL", "Level"};
    QTest::newRow("CEN on local bus") << "cen" << 7 << BUS << 4 << "CEN command address"
                                      << QStringList{"A", "PL", "Level", "Interface address"};
    QTest::newRow("CEN with an empty level") << "cen" << 7 << EMPTY << 4 << "CEN command address"
                                             << QStringList{"A", "PL", "Level"};
    QTest::newRow("Scenario PLUS") << "plus" << 12 << BUS << 3 << "Scenario PLUS command"
                                   << QStringList{"Level", "Address"};
}

void tst_ScenarioAddressTableModel::rowsForStartAddress()
{
    QFETCH(QString, kind);
    QFETCH(int, area);
    QFETCH(int, level);
    QFETCH(int, addressType);
    QFETCH(QString, group);
    QFETCH(QStringList, rows);
    // The fixed parts are PL 2, interface 5 and extra number 9; area and level come from the data
    // row.
    std::unique_ptr<BaseAddressTreeModel> model(makeTree(kind, DeviceAddress(area, 2, level, 5, 0), 9));
    TestSupport::attachTester(model.get());
    QCOMPARE(model->addressType(), addressType);
    QCOMPARE(model->columnCount(), 5);
    // All fields sit below a single group, so the top level has one row whatever the kind.
    QCOMPARE(model->rowCount(), 1);
    const QModelIndex groupIndex = model->index(0, 0);
    QCOMPARE(groupIndex.data().toString(), group);
    QCOMPARE(model->index(0, 2).data().toInt(), -1);
    QCOMPARE(model->getFieldType(groupIndex), 0);
    QCOMPARE(labels(*model), rows);
    // Shown texts and icons as each field first shows its value.
    const QModelIndex a = field(*model, kind == QLatin1String("plus") ? QStringLiteral("Address") : QStringLiteral("A"));
    QCOMPARE(a.data().toString(), Kelvora::Devices::Utilities::areaIdToString(area));
    QVERIFY(a.data(Qt::DecorationRole).isValid());
    if (kind != QLatin1String("plus")) {
        QCOMPARE(field(*model, "Level").data().toString(), Kelvora::Devices::ConfigUtilities::levelToString(level));
        QCOMPARE(field(*model, "PL").data().toString(), QStringLiteral("2"));
    }
    if (kind == QLatin1String("scenario"))
        QCOMPARE(field(*model, "Scenario number").data().toString(), QStringLiteral("9"));
    // Here "Level" shows the additional number 9 and not the level of the address, which this tree
    // does not show.
    if (kind == QLatin1String("plus"))
        QCOMPARE(field(*model, "Level").data().toString(), QStringLiteral("9"));
    // The CEN tree was handed no number and reports 0; the other two give back the 9 they were
    // built with.
    QCOMPARE(model->additionalParameter(), kind == QLatin1String("cen") ? 0 : 9);
}

// Changes the level of an existing tree and says how many rows signals that takes. Local bus to
// private riser is one removal, the way back is one insertion, and level 7 leaves the row as it
// was, shown or hidden.
void tst_ScenarioAddressTableModel::interfaceFollowsTheLevel_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("startLevel");
    QTest::addColumn<int>("newLevel");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<int>("inserted");
    QTest::addColumn<int>("removed");
    for (const QString &kind : {QStringLiteral("scenario"), QStringLiteral("cen")}) {
        // Kept in a variable because constData() points into it and has to stay valid for the
        // addRow() calls below.
        const QByteArray k = kind.toLatin1();
        QTest::addRow("%s%s", k.constData(), ": private riser hides") << kind << BUS << RISER << false << 0 << 1;
        QTest::addRow("%s%s", k.constData(), ": local bus shows") << kind << RISER << BUS << true << 1 << 0;
        QTest::addRow("%s%s", k.constData(), ": a third level keeps it shown") << kind << BUS << 7 << true << 0 << 0;
        QTest::addRow("%s%s", k.constData(), ": a third level keeps it hidden") << kind << RISER << 7 << false << 0 << 0;
    }
}

void tst_ScenarioAddressTableModel::interfaceFollowsTheLevel()
{
    QFETCH(QString, kind);
    QFETCH(int, startLevel);
    QFETCH(int, newLevel);
    QFETCH(bool, shown);
    QFETCH(int, inserted);
    QFETCH(int, removed);
    std::unique_ptr<BaseAddressTreeModel> model(makeTree(kind, DeviceAddress(6, 2, startLevel, 5, 0), 3));
    TestSupport::attachTester(model.get());
    // The spies are set up after construction, so building the tree is not counted.
    QSignalSpy insertedSpy(model.get(), &QAbstractItemModel::rowsInserted);
    QSignalSpy removedSpy(model.get(), &QAbstractItemModel::rowsRemoved);
    QSignalSpy layoutSpy(model.get(), &QAbstractItemModel::layoutChanged);
    // A persistent index follows its row when other rows come and go. After the change it must
    // still be valid and carry the new level, which a rebuild of the whole tree would not
    // preserve.
    const QPersistentModelIndex level = field(*model, "Level");
    QVERIFY(model->setData(level, newLevel, Qt::DisplayRole));
    QCOMPARE(labels(*model).contains(QStringLiteral("Interface address")), shown);
    QCOMPARE(insertedSpy.count(), inserted);
    QCOMPARE(removedSpy.count(), removed);
    // The row has to come or go through proper insert and remove signals; a layout change would
    // hide a coarser way of updating.
    QCOMPARE(layoutSpy.count(), 0);
    // When the row is inserted again it must return to its place at the end.
    if (shown)
        QCOMPARE(labels(*model).last(), QStringLiteral("Interface address"));
    QVERIFY(level.isValid());
    QCOMPARE(model->getValueForIndex(level).toInt(), newLevel);
}

// Hiding the interface row must not drop its value. The interface goes from 5 to 9, then the level
// hides the row, and the address still carries 9.
void tst_ScenarioAddressTableModel::hiddenInterfaceIsStillPartOfTheAddress()
{
    for (const QString &kind : {QStringLiteral("scenario"), QStringLiteral("cen")}) {
        // Starts with a 1 and the group 3 in the address, so that the 0 and the missing groups in
        // the result really prove something.
        std::unique_ptr<BaseAddressTreeModel> model(makeTree(kind, DeviceAddress(6, 2, BUS, 5, 1, {3}), 3));
        TestSupport::attachTester(model.get());
        QVERIFY(model->setData(field(*model, "Interface address"), 9, Qt::DisplayRole));
        QVERIFY(model->setData(field(*model, "Level"), RISER, Qt::DisplayRole));
        QVERIFY(!labels(*model).contains(QStringLiteral("Interface address")));
        // PUL and groups are never part of the built address.
        QCOMPARE(model->createAddress(), DeviceAddress(6, 2, RISER, 9, 0));
    }
}

// Lists what the combo of each field must contain. The CEN level is left out because its values
// depend on the area chosen, which cenLevelsFollowTheChosenArea() covers.
void tst_ScenarioAddressTableModel::valuesOffered_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QList<int>>("values");
    // The verifier fills these lists through reference parameters, so they have to be declared
    // before the calls.
    QList<int> scenarioAreas, scenarioPoints, scenarioLevels, scenarioInterfaces;
    AddressVerifier::areaIdValues(Kelvora::Devices::AddressTypeScenario, scenarioAreas);
    // The last argument is the area, here 0, although valuesOffered() builds its trees with area
    // 6. The PL and level lists are thus expected not to follow the area in the tree.
    AddressVerifier::pointIdValues(Kelvora::Devices::AddressTypeScenario, scenarioPoints, 0);
    AddressVerifier::levelValues(Kelvora::Devices::AddressTypeScenario, scenarioLevels, 0);
    AddressVerifier::interfaceValues(Kelvora::Devices::AddressTypeScenario, scenarioInterfaces);
    QList<int> cenAreas, cenPoints, cenInterfaces;
    AddressVerifier::areaIdValues(Kelvora::Devices::AddressTypeCen, cenAreas);
    AddressVerifier::pointIdValues(Kelvora::Devices::AddressTypeCen, cenPoints, 0);
    AddressVerifier::interfaceValues(Kelvora::Devices::AddressTypeCen, cenInterfaces);
    // The scenario number and the two Scenario PLUS fields have fixed ranges: 1 to 16, 0 to 100
    // and 0 to 255.
    QTest::newRow("scenario number") << "scenario" << "Scenario number" << range(1, 16);
    QTest::newRow("scenario A") << "scenario" << "A" << scenarioAreas;
    QTest::newRow("scenario PL, asked for area 0") << "scenario" << "PL" << scenarioPoints;
    QTest::newRow("scenario level, asked for area 0") << "scenario" << "Level" << scenarioLevels;
    QTest::newRow("scenario interface") << "scenario" << "Interface address" << scenarioInterfaces;
    QTest::newRow("CEN A") << "cen" << "A" << cenAreas;
    QTest::newRow("CEN PL, asked for area 0") << "cen" << "PL" << cenPoints;
    QTest::newRow("CEN interface") << "cen" << "Interface address" << cenInterfaces;
    QTest::newRow("Scenario PLUS level") << "plus" << "Level" << range(0, 100);
    QTest::newRow("Scenario PLUS address") << "plus" << "Address" << range(0, 255);
}

void tst_ScenarioAddressTableModel::valuesOffered()
{
    QFETCH(QString, kind);
    QFETCH(QString, label);
    QFETCH(QList<int>, values);
    Editors::AddressEditor dialog(nullptr);
    BaseAddressTreeModel *model = makeTree(kind, DeviceAddress(6, 2, BUS, 5, 0), 3);
    // The dialog lives on the stack and now deletes the model with itself, so no unique_ptr is
    // used here.
    model->setParent(&dialog);
    TestSupport::attachTester(model);
    dialog.setModel(model);
    dialog.show();
    // The combos are opened through the dialog's tree view, so the window must be on screen first.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Without this check, an empty expected list would match the empty result of offered() for a
    // field that has no combo at all.
    QVERIFY(!values.isEmpty());
    QCOMPARE(offered(*dialog.treeView(), field(*model, label)), values);
    // What the verifier refuses for the field is not offered.
    if (label == QLatin1String("A") && kind != QLatin1String("plus"))
        QVERIFY(!values.contains(11));
}

// For CEN the levels on offer depend on the area currently in the tree, so they must be worked out
// afresh after each change of A.
void tst_ScenarioAddressTableModel::cenLevelsFollowTheChosenArea()
{
    Editors::AddressEditor dialog(nullptr);
    auto *model = new ScheduledCENAddressModel(DeviceAddress(0, 2, RISER, 5, 0), &dialog);
    TestSupport::attachTester(model);
    dialog.setModel(model);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    for (int area : {0, 4, 10}) {
        // The tree starts with area 0, so the first round writes the value it already has;
        // setData() must report success for that too.
        QVERIFY(model->setData(field(*model, "A"), area, Qt::DisplayRole));
        QList<int> expected;
        AddressVerifier::levelValues(Kelvora::Devices::AddressTypeCen, expected, area);
        // The field is looked up anew in each round, and the expected list is asked for the same
        // area that was just set.
        QCOMPARE(offered(*dialog.treeView(), field(*model, "Level")), expected);
    }
}

void tst_ScenarioAddressTableModel::choicesAreKeptUncorrected()
{
    // The scenario and CEN trees store what is chosen; the validator judges it later.
    for (const QString &kind : {QStringLiteral("scenario"), QStringLiteral("cen")}) {
        // PL 20 and interface -1 are odd neighbours for the new area 5 on purpose: choosing the
        // area must change the area and leave the others alone.
        std::unique_ptr<BaseAddressTreeModel> model(makeTree(kind, DeviceAddress(0, 20, RISER, -1, 0), 3));
        QVERIFY(model->setData(field(*model, "A"), 5, Qt::DisplayRole));
        QCOMPARE(model->createAddress(), DeviceAddress(0, 20, RISER, -1, 0).cloneWithAreaId(5));
        QCOMPARE(field(*model, "A").data().toString(), QStringLiteral("5"));
    }
}

// Edits both fields of the Scenario PLUS tree through their combos. The level goes from 80 to 35
// and the address from 12 to 200, and both must reach the dialog's results.
void tst_ScenarioAddressTableModel::scenarioPlusAddressAndLevel()
{
    Editors::AddressEditor dialog(nullptr);
    auto *model = new ScenarioPlusAddressModel(DeviceAddress(12, 4, BUS, 2, 1, {5}), 80, &dialog);
    TestSupport::attachTester(model);
    dialog.setModel(model);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Of the start address just the area 12 survives. PL, level and interface become the empty
    // value, while the 1 and the group 5 are gone.
    QCOMPARE(model->createAddress(), DeviceAddress(12, EMPTY, EMPTY, EMPTY, 0));
    QCOMPARE(dialog.additionalParameter(), 80);
    // Choose a level and an address the way a user does.
    QTreeView *tree = dialog.treeView();
    for (const QPair<QString, int> &choice : {qMakePair(QStringLiteral("Level"), 35), qMakePair(QStringLiteral("Address"), 200)}) {
        const QModelIndex index = field(*model, choice.first);
        tree->setCurrentIndex(index);
        // Selecting the cell may already have opened the editor, so edit() is called just when
        // there is none.
        if (!tree->indexWidget(index))
            tree->edit(index);
        auto *combo = qobject_cast<QComboBox *>(tree->indexWidget(index));
        QVERIFY(combo);
        const int wanted = combo->findData(choice.second);
        // findData() gives -1 for a value that is not offered, and setting that index would clear
        // the combo instead of choosing something.
        QVERIFY(wanted >= 0);
        combo->setCurrentIndex(wanted);
        // The editor must close by itself after the choice. Waiting for it also makes sure that
        // the value is written before it is read back.
        QTRY_VERIFY(!tree->indexWidget(index));
        QCOMPARE(field(*model, choice.first).data().toString(), QString::number(choice.second));
    }
    // Address and level travel separately: 200 is the area of the address, while 35 comes back as
    // the additional parameter and leaves the level in the address empty.
    QCOMPARE(dialog.createAddress(), DeviceAddress(200, EMPTY, EMPTY, EMPTY, 0));
    QCOMPARE(dialog.additionalParameter(), 35);
}

void tst_ScenarioAddressTableModel::helpPerField_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("text");
    QTest::newRow("scenario number") << "scenario" << "Scenario number" << "Scenario number" << "Set scenario number";
    QTest::newRow("scenario A") << "scenario" << "A" << "A" << "Enter value of A configurator";
    QTest::newRow("CEN PL") << "cen" << "PL" << "PL" << "Enter value of PL configurator";
    QTest::newRow("CEN level") << "cen" << "Level" << "Level" << "Enter value of Level configurator";
    QTest::newRow("CEN interface") << "cen" << "Interface address" << "Interface address"
                                   << "Enter value of Interface address configurator";
    QTest::newRow("Scenario PLUS address") << "plus" << "Address" << "Address" << "Set the address of the Scenario PLUS";
    // The caption may differ from the label in the tree: the field is called "Level" but its help
    // is headed "Scenario level".
    QTest::newRow("Scenario PLUS level") << "plus" << "Level" << "Scenario level" << "Set scenario level";
}

void tst_ScenarioAddressTableModel::helpPerField()
{
    QFETCH(QString, kind);
    QFETCH(QString, label);
    QFETCH(QString, caption);
    QFETCH(QString, text);
    std::unique_ptr<BaseAddressTreeModel> model(makeTree(kind, DeviceAddress(6, 2, BUS, 5, 0), 3));
    // Asks with the label column, so help must be available there and not just on the value cell.
    // The validity check catches a wrong label in the data.
    const QModelIndex index = field(*model, label, 0);
    QVERIFY(index.isValid());
    QCOMPARE(model->getHelpMessage(index).caption(), caption);
    QCOMPARE(model->getHelpMessage(index).text(), text);
    // The group row is no field and has no help, so its caption must be empty.
    QCOMPARE(model->getHelpMessage(model->index(0, 0)).caption(), QString());
}

// Calling setupModelData() on a filled tree must replace its content. If the old rows were kept, a
// second group would appear beside the first.
void tst_ScenarioAddressTableModel::rebuildKeepsOneGroup()
{
    ScenarioAddressTableModel scenario(DeviceAddress(6, 2, RISER, 5, 0), 3, nullptr);
    TestSupport::attachTester(&scenario);
    QSignalSpy reset(&scenario, &QAbstractItemModel::modelReset);
    // Moves from the private riser to the local bus, so the tree also grows from four rows to five
    // with the interface address. All of this must be announced as one reset.
    scenario.setupModelData(DeviceAddress(1, 1, BUS, 2, 0), 12);
    QCOMPARE(reset.count(), 1);
    QCOMPARE(scenario.rowCount(), 1);
    QCOMPARE(scenario.additionalParameter(), 12);
    QCOMPARE(scenario.createAddress(), DeviceAddress(1, 1, BUS, 2, 0));
    QCOMPARE(labels(scenario).size(), 5);
    ScheduledCENAddressModel cen(DeviceAddress(6, 2, RISER, 5, 0), nullptr);
    // The CEN variant takes no additional number; the level stays on the private riser, and all
    // the address values must come from the second call.
    cen.setupModelData(DeviceAddress(2, 3, RISER, 4, 0));
    QCOMPARE(cen.rowCount(), 1);
    QCOMPARE(cen.createAddress(), DeviceAddress(2, 3, RISER, 4, 0));
}

QTEST_MAIN(tst_ScenarioAddressTableModel)
#include "tst_ScenarioAddressTableModel.moc"
