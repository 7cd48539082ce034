/*
 * Checks the two-level address tree that edits an amplifier's area and point: its shape, its help
 * texts, the address built from it, and how an edit spreads. Most tests build the model on the
 * stack from a DeviceAddress, read or set cells through field(), and compare createAddress() or a
 * value list with what AddressVerifier gives for the same input. The last two tests put the model
 * into an AddressEditor and work through the combo box its tree view opens. That needs a fixed
 * order: set the model, show the dialog, wait for exposure, then edit.
 */
#include "ConfiguratorTestSupport.h"

#include "configurator/tables/AddressEditor.h"
#include "configurator/tables/AmplifierAddressModel.h"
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
using namespace Kelvora::Devices;

// Qt Test runs the private slots in the order declared here. initTestCase runs once before the
// others, and a slot ending in _data supplies the rows for the test of the same name, which then
// runs once per row.
class tst_AmplifierAddressModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void tree_data();
    void tree();
    void help_data();
    void help();
    void createAddressKeepsAreaAndPointOnly();
    void pointsFollowTheArea_data();
    void pointsFollowTheArea();
    void correctionIsShownAndAnnounced();
    void comboWritesThroughTheDialog();
    void areaTheListLacksIsKept();

private:
    // Finds a cell under the single group row. Row 0 is A and row 1 is PF; column 0 holds the
    // caption and column 1 the value, so field(model, 1) is the PF value. The index refers to the
    // model, so it must not be used after the model is gone.
    static QModelIndex field(const AmplifierAddressModel &model, int row, int column = 1)
    {
        return model.index(row, column, model.index(0, 0));
    }
};

void tst_AmplifierAddressModel::initTestCase()
{
    MetaTypes::registerAll();
    TestSupport::emptyHome();
}

void tst_AmplifierAddressModel::tree_data()
{
    QTest::addColumn<int>("addressType");
    QTest::newRow("basic system") << int(AddressTypeAmplifier);
    QTest::newRow("multichannel system") << int(AddressTypeAmplifierMultichannel);
}

void tst_AmplifierAddressModel::tree()
{
    QFETCH(int, addressType);
    // The third and fourth numbers are filled on purpose: the group must still have only the A and
    // PF rows.
    AmplifierAddressModel model(DeviceAddress(2, 7, 3, 1, 0), addressType, nullptr);
    TestSupport::attachTester(&model);
    QCOMPARE(model.addressType(), addressType);
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.columnCount(), 5);
    const QModelIndex group = model.index(0, 0);
    QCOMPARE(group.data().toString(), QStringLiteral("Multimedia Address"));
    QCOMPARE(model.getFieldType(group), int(BaseAddressTreeModel::FieldAmplifierGroup));
    QVERIFY(!model.index(0, BaseAddressTreeModel::COLUMN_ICON_INDEX).data(Qt::DisplayRole).isValid());
    QCOMPARE(model.rowCount(group), 2);
    QCOMPARE(field(model, 0, 0).data().toString(), QStringLiteral("A"));
    QCOMPARE(field(model, 0).data().toString(), Utilities::areaIdToString(2));
    QCOMPARE(model.getValueForIndex(field(model, 0)).toInt(), 2);
    QCOMPARE(model.getFieldType(field(model, 0)), int(BaseAddressTreeModel::FieldArea));
    QVERIFY(field(model, 0).data(Qt::DecorationRole).isValid());
    QCOMPARE(field(model, 1, 0).data().toString(), QStringLiteral("PF"));
    QCOMPARE(field(model, 1).data().toString(), Utilities::pointIdToString(7));
    QCOMPARE(model.getValueForIndex(field(model, 1)).toInt(), 7);
    QCOMPARE(model.getFieldType(field(model, 1)), int(BaseAddressTreeModel::FieldPoint));
    // The expected list comes from the verifier, not from numbers written here, so the test pins
    // that model and verifier agree for this address type.
    QList<int> areas;
    model.getAreaIdValues(areas);
    QList<int> expected;
    AddressVerification::AddressVerifier::areaIdValues(addressType, expected);
    QCOMPARE(areas, expected);
}

void tst_AmplifierAddressModel::help_data()
{
    QTest::addColumn<int>("row"); // -1: the group row
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("text");
    QTest::newRow("group") << -1 << "Multimedia Address" << "Insert multimedia address (A, PF)";
    QTest::newRow("A") << 0 << "A" << "Enter value of A configurator";
    QTest::newRow("PF") << 1 << "PF" << "Enter value of PF configurator";
}

void tst_AmplifierAddressModel::help()
{
    QFETCH(int, row);
    QFETCH(QString, caption);
    QFETCH(QString, text);
    AmplifierAddressModel model(DeviceAddress(2, 7, -1, -1, 0), AddressTypeAmplifier, nullptr);
    // The group is asked through its value column and the fields through their caption column, so
    // help does not depend on pointing at one particular column.
    const QModelIndex index = row < 0 ? model.index(0, 1) : field(model, row, 0);
    QCOMPARE(model.getHelpMessage(index).caption(), caption);
    QCOMPARE(model.getHelpMessage(index).text(), text);
    QCOMPARE(model.getHelpMessage(QModelIndex()).caption(), QString());
}

void tst_AmplifierAddressModel::createAddressKeepsAreaAndPointOnly()
{
    // Everything after area and point is filled here, so that a value carried over by mistake
    // would show. From (2, 7, 4, 9, 1, {3, 5}) only 2 and 7 may survive, with the group list
    // empty.
    AmplifierAddressModel model(DeviceAddress(2, 7, 4, 9, 1, {3, 5}), AddressTypeAmplifierMultichannel, nullptr);
    QCOMPARE(model.createAddress(), DeviceAddress(2, 7, DeviceAddress::EMPTY_INT_VALUE, DeviceAddress::EMPTY_INT_VALUE, 0));
    QCOMPARE(model.createAddress().m_groups, QList<int>());
}

void tst_AmplifierAddressModel::pointsFollowTheArea_data()
{
    QTest::addColumn<int>("area");
    QTest::newRow("room") << 3;
    QTest::newRow("ambient") << int(DeviceAddress::ADDRESS_AMB);
    QTest::newRow("general: no points") << int(DeviceAddress::ADDRESS_GEN);
}

void tst_AmplifierAddressModel::pointsFollowTheArea()
{
    QFETCH(int, area);
    AmplifierAddressModel model(DeviceAddress(area, 1, -1, -1, 0), AddressTypeAmplifier, nullptr);
    QList<int> points;
    model.getPointIdValues(points);
    QList<int> expected;
    AddressVerification::AddressVerifier::pointIdValues(AddressTypeAmplifier, expected, area);
    QCOMPARE(points, expected);
    // Comparing the two lists alone would also pass if both were wrongly empty. This line demands
    // points for the room and ambient areas and none for the general one.
    QCOMPARE(points.isEmpty(), area == DeviceAddress::ADDRESS_GEN);
}

void tst_AmplifierAddressModel::correctionIsShownAndAnnounced()
{
    // Going to the general address leaves no point: the verifier empties PF.
    AmplifierAddressModel model(DeviceAddress(2, 7, -1, -1, 0), AddressTypeAmplifier, nullptr);
    TestSupport::attachTester(&model);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // A value that needs no correction changes only its own row.
    QVERIFY(model.setData(field(model, 0), 4, Qt::DisplayRole));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(model.createAddress(), DeviceAddress(4, 7, -1, -1, 0));
    // Drops the signal of the first edit, so the loop below judges only what the second edit
    // announced.
    changed.clear();
    QVERIFY(model.setData(field(model, 0), int(DeviceAddress::ADDRESS_GEN), Qt::DisplayRole));
    // The area is 4 by now but the point is still 7, so the verifier is given the general area
    // with point 7, the same pair the model has to correct.
    const DeviceAddress expected = AddressVerification::AddressVerifier::validate(
            DeviceAddress(DeviceAddress::ADDRESS_GEN, 7, -1, -1, 0), AddressTypeAmplifier);
    // Makes sure this input really forces a correction. If 7 were allowed to stay, the checks
    // below would prove nothing about the PF row.
    QVERIFY(expected.m_pointId != 7);
    QCOMPARE(model.createAddress(), expected);
    QCOMPARE(field(model, 1).data().toString(), Utilities::pointIdToString(expected.m_pointId));
    // The corrected PF row is announced, not only the edited A row.
    bool pointAnnounced = false;
    // Each recorded signal holds the top left index first and the bottom right one second.
    // as_const keeps the loop from detaching the spy's list.
    for (const QList<QVariant> &signal : std::as_const(changed)) {
        const QModelIndex from = signal.at(0).toModelIndex();
        const QModelIndex to = signal.at(1).toModelIndex();
        // The range has to take in row 1 and reach the value column. A signal for rows 0 to 1
        // counts, as does one for row 1 alone, while one that covers just row 0 does not.
        pointAnnounced = pointAnnounced || (from.row() <= 1 && to.row() >= 1 && to.column() >= 1);
    }
    QVERIFY(pointAnnounced);
}

void tst_AmplifierAddressModel::comboWritesThroughTheDialog()
{
    Editors::AddressEditor dialog(nullptr);
    auto *model = new AmplifierAddressModel(DeviceAddress(2, 7, -1, -1, 0), AddressTypeAmplifier, &dialog);
    TestSupport::attachTester(model);
    dialog.setModel(model);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTreeView *tree = dialog.treeView();
    const QModelIndex point = field(*model, 1);
    tree->setCurrentIndex(point);
    tree->edit(point);
    // indexWidget() returns the editor that edit() has just opened for this cell, or null if none
    // was opened.
    auto *combo = qobject_cast<QComboBox *>(tree->indexWidget(point));
    QVERIFY(combo);
    QList<int> points;
    model->getPointIdValues(points);
    QCOMPARE(combo->count(), points.size());
    QCOMPARE(combo->currentData().toInt(), 7);
    // A QPointer turns null when its widget is deleted, which lets the test see the editor go away
    // without touching freed memory.
    QPointer<QWidget> guard(combo);
    // findData looks for the stored point value and not the position in the list. Choosing an
    // entry must both write it and close the editor; the deletion may need the event loop, hence
    // the retrying check.
    combo->setCurrentIndex(combo->findData(3));
    QTRY_VERIFY(guard.isNull());
    QCOMPARE(model->createAddress().m_pointId, 3);
    QCOMPARE(dialog.createAddress(), model->createAddress());
    QVERIFY(dialog.findChild<QWidget *>(QStringLiteral("helpMessage")));
}

void tst_AmplifierAddressModel::areaTheListLacksIsKept()
{
    // Area 12 is no amplifier area: its combo opens on the first, and looking writes nothing.
    Editors::AddressEditor dialog(nullptr);
    auto *model = new AmplifierAddressModel(DeviceAddress(12, 1, -1, -1, 0), AddressTypeAmplifier, &dialog);
    dialog.setModel(model);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTreeView *tree = dialog.treeView();
    const QModelIndex area = field(*model, 0);
    tree->setCurrentIndex(area);
    tree->edit(area);
    auto *combo = qobject_cast<QComboBox *>(tree->indexWidget(area));
    QVERIFY(combo);
    QCOMPARE(combo->currentIndex(), 0);
    // Commits the untouched combo by hand, as the view would on closing the editor. The combo
    // stands on its first entry, yet the model must keep 12 instead of taking that entry's value.
    tree->itemDelegate()->setModelData(combo, model, area);
    QCOMPARE(model->createAddress().m_areaId, 12);
}

// QTEST_MAIN supplies main() with the application object that widgets need. The moc file is
// included below because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(tst_AmplifierAddressModel)
#include "tst_AmplifierAddressModel.moc"
