/*
 * Tests the tree in which a single device address is edited: under the first top row lies one row
 * per address field, with the label in column 0 and the value in column 1. The address decides
 * which fields are there, so setting the area or level inserts and removes rows. The verifier may
 * correct an edited address, which can alter fields the user did not touch. createAddress() turns
 * the tree back into an address, and some tests also go through the dialog or its delegate.
 */
#include "ConfiguratorTestSupport.h"

#include "configurator/tables/AddressEditDelegate.h"
#include "configurator/tables/AddressEditor.h"
#include "configurator/tables/AddressTreeModel.h"
#include "configurator/tables/SensorAddressModel.h"
#include "devices/AddressVerification/AddressVerifier.h"
#include "devices/Utilities.h"

#include <QComboBox>
#include <QSignalSpy>
#include <QTest>
#include <QTreeView>

using namespace Kelvora::Configurator;
using namespace Kelvora::Configurator::TableModels;
using Kelvora::Devices::DeviceAddress;

namespace {

// Collects the labels of the fields now present, from top to bottom, so a test can compare the
// whole layout at once.
QStringList labels(const QAbstractItemModel &model)
{
    QStringList result;
    const QModelIndex group = model.index(0, 0);
    for (int row = 0; row < model.rowCount(group); ++row)
        result.append(model.data(model.index(row, 0, group)).toString());
    return result;
}

// Finds a field by label because its row is not fixed: Level is row 1 for a general address and
// row 2 once PL is there. The result is invalid if the field is hidden, and should be fetched anew
// after each edit, since rows may have moved.
QModelIndex field(const QAbstractItemModel &model, const QString &label, int column = 1)
{
    const QModelIndex group = model.index(0, 0);
    for (int row = 0; row < model.rowCount(group); ++row) {
        if (model.data(model.index(row, 0, group)).toString() == label)
            return model.index(row, column, group);
    }
    return QModelIndex();
}

} // namespace

class tst_AddressTreeModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rowsForStartAddress_data();
    void rowsForStartAddress();
    void fieldsComeAndGoWithTheirSignals();
    void correctionRewritesEveryField();
    void chosenIconFollowsTheStoredValue();
    void emptyValueListGivesNoEditor();
    void helpPerField_data();
    void helpPerField();
    void dialogFallbacks();
};

// Area and level each control one field: a general area leaves out PL, and the private riser
// leaves out the interface address.
void tst_AddressTreeModel::rowsForStartAddress_data()
{
    QTest::addColumn<int>("area");
    QTest::addColumn<int>("level");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("general on local bus") << int(DeviceAddress::ADDRESS_GEN) << int(DeviceAddress::LEVEL_LOCAL_BUS)
                                          << QStringList{"A", "Level", "Interface address"};
    QTest::newRow("point on private riser") << 2 << int(DeviceAddress::LEVEL_PRIVATE_RISER)
                                            << QStringList{"A", "PL", "Level"};
    QTest::newRow("point on local bus") << 2 << int(DeviceAddress::LEVEL_LOCAL_BUS)
                                        << QStringList{"A", "PL", "Level", "Interface address"};
}

// Point 3 and interface 2 are given in each case, even where their rows are hidden, and
// createAddress() must still return them unchanged.
void tst_AddressTreeModel::rowsForStartAddress()
{
    QFETCH(int, area);
    QFETCH(int, level);
    QFETCH(QStringList, rows);
    AddressTreeModel model(DeviceAddress(area, 3, level, 2, 0), 1, nullptr);
    TestSupport::attachTester(&model);
    QCOMPARE(model.columnCount(), 5);
    QCOMPARE(model.data(model.index(0, 0)).toString(), QStringLiteral("NBS Address"));
    QCOMPARE(labels(model), rows);
    QCOMPARE(model.createAddress(), DeviceAddress(area, 3, level, 2, 0));
}

// Starts with A, Level and Interface address. Area 5 brings in PL, the private riser removes the
// interface, and the general area then removes PL again, leaving A and Level. Each of the first
// two edits must announce a single row, as a view keeps its place only through these signals.
void tst_AddressTreeModel::fieldsComeAndGoWithTheirSignals()
{
    AddressTreeModel model(DeviceAddress(DeviceAddress::ADDRESS_GEN, 4, DeviceAddress::LEVEL_LOCAL_BUS, 2, 0),
                           1, nullptr);
    TestSupport::attachTester(&model);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    // Unlike the device table, this model is written with DisplayRole.
    QVERIFY(model.setData(field(model, "A"), 5, Qt::DisplayRole));
    QCOMPARE(labels(model), (QStringList{"A", "PL", "Level", "Interface address"}));
    QCOMPARE(inserted.count(), 1);
    QVERIFY(model.setData(field(model, "Level"), int(DeviceAddress::LEVEL_PRIVATE_RISER), Qt::DisplayRole));
    QCOMPARE(labels(model), (QStringList{"A", "PL", "Level"}));
    QCOMPARE(removed.count(), 1);
    // A hidden field keeps the value it last held.
    QCOMPARE(model.createAddress().m_interface, 2);
    QVERIFY(model.setData(field(model, "A"), int(DeviceAddress::ADDRESS_GEN), Qt::DisplayRole));
    QCOMPARE(labels(model), (QStringList{"A", "Level"}));
}

void tst_AddressTreeModel::correctionRewritesEveryField()
{
    // Area 0 has no point 0: choosing area 0 with point 0 is corrected by the verifier.
    AddressTreeModel model(DeviceAddress(1, 0, DeviceAddress::LEVEL_PRIVATE_RISER, -1, 0), 1, nullptr);
    TestSupport::attachTester(&model);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QVERIFY(model.setData(field(model, "A"), 0, Qt::DisplayRole));
    const DeviceAddress expected = Kelvora::Devices::AddressVerification::AddressVerifier::validate(
            DeviceAddress(0, 0, DeviceAddress::LEVEL_PRIVATE_RISER, -1, 0), 1);
    // Makes sure that the verifier really corrects this address; if it did not, the comparisons
    // below would hold for a model that corrects nothing.
    QVERIFY(expected.m_pointId != 0);
    QCOMPARE(model.createAddress(), expected);
    QCOMPARE(model.data(field(model, "PL")).toString(),
             Kelvora::Devices::Utilities::pointIdToString(expected.m_pointId));
    // The corrected rows were announced, not only the edited one.
    bool pointAnnounced = false;
    // The announcement may come as one range or several, so each is tried. With A in row 0 and PL
    // in row 1, a range from 0 to 2 counts, but one for row 0 alone does not.
    for (const QList<QVariant> &args : changed) {
        const QModelIndex top = args.at(0).toModelIndex();
        const QModelIndex bottom = args.at(1).toModelIndex();
        const int row = field(model, "PL").row();
        if (top.row() <= row && bottom.row() >= row)
            pointAnnounced = true;
    }
    QVERIFY(pointAnnounced);
}

// Makes the same correction through the dialog: choosing area 0 in the combo must reach the model
// at once and move the point away from 0.
void tst_AddressTreeModel::chosenIconFollowsTheStoredValue()
{
    QTreeView view;
    Editors::AddressEditor dialog(nullptr);
    auto *model = new AddressTreeModel(DeviceAddress(1, 0, DeviceAddress::LEVEL_PRIVATE_RISER, -1, 0), 1, &dialog);
    TestSupport::attachTester(model);
    dialog.setModel(model);
    // The dialog is shown before the edit so that the tree is laid out and can place the combo in
    // its cell.
    dialog.show();
    QTreeView *tree = dialog.treeView();
    const QModelIndex area = field(*model, "A");
    tree->setCurrentIndex(area);
    tree->edit(area);
    auto *combo = qobject_cast<QComboBox *>(tree->indexWidget(area));
    QVERIFY(combo);
    // The combo lists the verifier's areas and opens on the current one.
    QList<int> areas;
    Kelvora::Devices::AddressVerification::AddressVerifier::areaIdValues(1, areas);
    QCOMPARE(combo->count(), areas.size());
    QCOMPARE(combo->currentData().toInt(), 1);
    // Chosen by value, since the position of area 0 in the list is up to the verifier.
    combo->setCurrentIndex(combo->findData(0));
    QCOMPARE(model->createAddress().m_areaId, 0);
    QVERIFY(model->createAddress().m_pointId != 0);
}

void tst_AddressTreeModel::emptyValueListGivesNoEditor()
{
    // Without a real area the sensor verifier offers no levels.
    SensorAddressModel model(DeviceAddress(-1, -1, -1, -1, 0), nullptr);
    QCOMPARE(model.addressType(), 6);
    QTreeView view;
    view.setModel(&model);
    EditDelegates::AddressEditDelegate delegate(nullptr);
    const QModelIndex level = field(model, "Level");
    QVERIFY(level.isValid());
    // With no values to offer, createEditor returns null rather than an empty combo, and a view
    // then opens nothing.
    QVERIFY(!delegate.createEditor(view.viewport(), QStyleOptionViewItem(), level));
    // The area can still be chosen, so an address without one can be completed, starting here.
    QWidget *areaEditor = delegate.createEditor(view.viewport(), QStyleOptionViewItem(), field(model, "A"));
    QVERIFY(qobject_cast<QComboBox *>(areaEditor));
    // The editor was made by calling the delegate directly, so the view does not know of it and
    // will not close it; the test deletes it.
    delete areaEditor;
}

void tst_AddressTreeModel::helpPerField_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("html");
    QTest::newRow("area") << "A" << "<b>A</b><br>Enter value of A configurator";
    QTest::newRow("point") << "PL" << "<b>PL</b><br>Enter value of PL configurator";
    QTest::newRow("level") << "Level" << "<b>Level</b><br>Enter value of Level configurator";
    QTest::newRow("interface") << "Interface address"
                               << "<b>Interface address</b><br>Enter value of Interface address configurator";
}

void tst_AddressTreeModel::helpPerField()
{
    QFETCH(QString, label);
    QFETCH(QString, html);
    // A point on the local bus is the one kind of address here that shows all four fields, so each
    // label of the data table can be found.
    AddressTreeModel model(DeviceAddress(2, 3, DeviceAddress::LEVEL_LOCAL_BUS, 2, 0), 1, nullptr);
    QCOMPARE(model.getHelpMessage(field(model, label, 0)).toHtml(), html);
    QVERIFY(model.getHelpMessage(model.index(0, 0)).toHtml().isEmpty());
    // Only the value column can be edited; the label can be selected, which is enough to ask for
    // its help.
    QCOMPARE(model.flags(field(model, label, 1)),
             Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled);
    QCOMPARE(model.flags(field(model, label, 0)), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
}

// No setModel call is made, so the dialog has no address to read and must answer with -1 values
// instead of failing.
void tst_AddressTreeModel::dialogFallbacks()
{
    Editors::AddressEditor dialog(nullptr);
    QCOMPARE(dialog.additionalParameter(), -1);
    QCOMPARE(dialog.createAddress(), DeviceAddress(-1, -1, -1, -1, 0));
    QCOMPARE(dialog.sizeHint(), QSize(300, 400));
    QCOMPARE(dialog.minimumSize(), QSize(300, 400));
}

QTEST_MAIN(tst_AddressTreeModel)
#include "tst_AddressTreeModel.moc"
