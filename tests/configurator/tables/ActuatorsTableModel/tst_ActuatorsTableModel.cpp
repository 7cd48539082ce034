/*
 * Tests the device table models without a view: cells are read with data(), edits go in through
 * setData(), and their effect is looked for in the device records, the emitted signals and the
 * project's change flag. The models receive pointers to records the project holds, so an edit in
 * the table is an edit of the project. One edit can touch other cells of its row: a new type
 * corrects the address, and an address for several devices clears PUL and groups.
 */
#include "ConfiguratorTestSupport.h"

#include "configurator/tables/ActuatorsTableModel.h"
#include "configurator/tables/AutomationTableModel.h"
#include "configurator/tables/SensorsTableModel.h"
#include "devices/AddressVerification/AddressVerifier.h"
#include "devices/ConfigUtilities.h"
#include "devices/MetaTypes.h"

#include <QSignalSpy>
#include <QTest>
#include <memory>

using namespace Kelvora::Configurator::TableModels;
using namespace Kelvora::Devices;

class tst_ActuatorsTableModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void headers_data();
    void headers();
    void cells();
    void addressEditKeepsPulAndGroups();
    void multipleAddressClearsPulAndGroupsAndMakesCellsInert_data();
    void multipleAddressClearsPulAndGroupsAndMakesCellsInert();
    void typeEditRevalidatesAddressAndAnnouncesRow();
    void editsThatChangeNothingReturnFalse_data();
    void editsThatChangeNothingReturnFalse();
    void editsReachTheProject();
    void removeDeviceAnnouncesRows();
    void helpPerColumn_data();
    void helpPerColumn();
    void flatTableHasNoChildren();

private:
    std::unique_ptr<Configuration> m_project;
    // Pointers to records held by m_project, valid from init() to cleanup(). Each test hands the
    // list to a model of its own.
    QList<BaseDeviceProperties *> m_lights;
};

void tst_ActuatorsTableModel::initTestCase()
{
    MetaTypes::registerAll();
}

// The tests use rows 0 to 2 by number, so exactly three lights are required; if the count differs,
// the failed check keeps the test from running.
void tst_ActuatorsTableModel::init()
{
    int north = 0;
    m_project.reset(TestSupport::makeProject(&north));
    m_lights.clear();
    m_project->getDevicesByGroup(m_lights, DeviceGroupActuators, north, true);
    QCOMPARE(m_lights.size(), 3);
}

// The models are local to the tests and already gone here, so none is left pointing to the freed
// records.
void tst_ActuatorsTableModel::cleanup()
{
    m_project.reset();
}

// The family number picks the model class in headers(): 0 for actuators, 1 for automation, 2 for
// sensors.
void tst_ActuatorsTableModel::headers_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<QStringList>("headers");
    const QStringList lights = {"Description", "Type", "Address", "PUL", "Groups"};
    QTest::newRow("lights") << 0 << lights;
    QTest::newRow("automation") << 1 << lights;
    QTest::newRow("sensors") << 2 << QStringList{"Description", "Type", "Address"};
}

// All three models get the same lights, which shows that the columns follow from the model class
// and not from the devices in it.
void tst_ActuatorsTableModel::headers()
{
    QFETCH(int, family);
    QFETCH(QStringList, headers);
    std::unique_ptr<BaseTableModel> model;
    if (family == 0)
        model.reset(new ActuatorsTableModel(m_lights, nullptr));
    else if (family == 1)
        model.reset(new AutomationTableModel(m_lights, nullptr));
    else
        model.reset(new SensorsTableModel(m_lights, nullptr));
    TestSupport::attachTester(model.get());
    QCOMPARE(model->columnCount(), headers.size());
    for (int c = 0; c < headers.size(); ++c)
        QCOMPARE(model->headerData(c, Qt::Horizontal).toString(), headers.at(c));
    QVERIFY(!model->headerData(0, Qt::Vertical).isValid());
    QVERIFY(!model->headerData(0, Qt::Horizontal, Qt::ToolTipRole).isValid());
    // One column past the last header must give an invalid value, even for sensors, where that
    // number is mapped to PUL.
    QVERIFY(!model->data(model->index(0, headers.size())).isValid());
    // Sensors map PUL and groups but never show them.
    QCOMPARE(model->columnIndex(ColumnPul), 3);
    // A column that none of these models maps gives -1, which callers can tell from a real column
    // number.
    QCOMPARE(model->columnIndex(ColumnFancoil), -1);
}

// Display texts are compared with what ConfigUtilities produces, so the test follows changes in
// wording. Only the type cell is expected to carry an icon; the description has neither icon nor
// tooltip.
void tst_ActuatorsTableModel::cells()
{
    ActuatorsTableModel model(m_lights, nullptr);
    TestSupport::attachTester(&model);
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(model.data(model.index(1, 0)).toString(), QStringLiteral("Light 2"));
    QCOMPARE(model.data(model.index(1, 0), Qt::EditRole).toString(), QStringLiteral("Light 2"));
    QCOMPARE(model.data(model.index(0, 3)).toString(), ConfigUtilities::getYesNoString(false));
    QCOMPARE(model.data(model.index(0, 2)).toString(),
             ConfigUtilities::addressString(m_lights.at(0)->m_address, m_lights.at(0)->m_deviceType));
    QVERIFY(model.data(model.index(0, 1), Qt::DecorationRole).canConvert<QIcon>());
    QVERIFY(!model.data(model.index(0, 0), Qt::DecorationRole).isValid());
    QVERIFY(!model.data(model.index(0, 0), Qt::ToolTipRole).isValid());
    QCOMPARE(model.device(2), m_lights.at(2));
    // With three rows, 3 is the first number past the end. Both it and -1 give null, so callers
    // may pass an unchecked row but have to test the result.
    QCOMPARE(model.device(3), nullptr);
    QCOMPARE(model.device(-1), nullptr);
    QVERIFY(model.flags(model.index(0, 0)).testFlag(Qt::ItemIsEditable));
}

void tst_ActuatorsTableModel::addressEditKeepsPulAndGroups()
{
    BaseDeviceProperties *light = m_lights.at(0);
    light->setAddress(light->m_address.cloneWithPulAndGroups(1, {3, 7}));
    ActuatorsTableModel model(m_lights, nullptr);
    TestSupport::attachTester(&model);
    // Carries PUL 0 and group 9, both unlike the stored 1 and {3, 7}. An edit of the address
    // column must take over area, point and the rest but leave these two as they were.
    const DeviceAddress typed(2, 5, 3, -1, 0, {9});
    QVERIFY(model.setData(model.index(0, 2), QVariant::fromValue(typed)));
    QCOMPARE(light->m_address.m_areaId, 2);
    QCOMPARE(light->m_address.m_pointId, 5);
    QCOMPARE(light->m_address.m_pul, 1);
    QCOMPARE(light->m_address.m_groups, (QList<int>{3, 7}));
}

void tst_ActuatorsTableModel::multipleAddressClearsPulAndGroupsAndMakesCellsInert_data()
{
    QTest::addColumn<int>("area");
    QTest::newRow("group") << int(DeviceAddress::ADDRESS_GR);
    QTest::newRow("general") << int(DeviceAddress::ADDRESS_GEN);
    QTest::newRow("ambient") << int(DeviceAddress::ADDRESS_AMB);
}

// Such an address stands for more than one device, so PUL and groups lose their meaning: the
// stored values are cleared and their cells can be neither edited nor selected. The address cell
// stays editable, which is the way back to a single point.
void tst_ActuatorsTableModel::multipleAddressClearsPulAndGroupsAndMakesCellsInert()
{
    QFETCH(int, area);
    BaseDeviceProperties *light = m_lights.at(1);
    light->setAddress(light->m_address.cloneWithPulAndGroups(1, {4}));
    ActuatorsTableModel model(m_lights, nullptr);
    TestSupport::attachTester(&model);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QVERIFY(model.setData(model.index(1, 2), QVariant::fromValue(DeviceAddress(area, 1, 3, -1, 0))));
    QCOMPARE(light->m_address.m_pul, 0);
    QVERIFY(light->m_address.m_groups.isEmpty());
    QCOMPARE(model.flags(model.index(1, 3)), Qt::NoItemFlags);
    QCOMPARE(model.flags(model.index(1, 4)), Qt::NoItemFlags);
    QVERIFY(model.flags(model.index(1, 2)).testFlag(Qt::ItemIsEditable));
    // The lock belongs to the row, not to the column; the light in row 0 keeps its PUL cell.
    QVERIFY(model.flags(model.index(0, 3)).testFlag(Qt::ItemIsEditable));
    QVERIFY(!changed.isEmpty());
    // The last announcement has to reach the groups in column 4, or a view would go on showing the
    // cleared values.
    QCOMPARE(changed.last().at(1).toModelIndex().column(), 4);
}

// A change of type also runs the stored address through the verifier, so one setData call alters
// two fields of the record.
void tst_ActuatorsTableModel::typeEditRevalidatesAddressAndAnnouncesRow()
{
    BaseDeviceProperties *light = m_lights.at(0);
    const QList<int> allowed = light->getAllowedTypes();
    QVERIFY(allowed.size() > 1);
    // Picks an allowed type that differs from the current one: the second if the current one is
    // first, otherwise the first. Without a real change setData would return false.
    const int other = allowed.at(allowed.indexOf(light->m_deviceType) == 0 ? 1 : 0);
    // An address the verifier corrects.
    light->setAddress(DeviceAddress(1, 1, 4, 999, 0));
    // Taken from the verifier before the edit instead of written out as numbers, so the test asks
    // only that the model applies its correction.
    const DeviceAddress expected = AddressVerification::AddressVerifier::validate(
            light->m_address, light->addressType());
    ActuatorsTableModel model(m_lights, nullptr);
    TestSupport::attachTester(&model);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QVERIFY(model.setData(model.index(0, 1), other));
    QCOMPARE(light->m_deviceType, other);
    QCOMPARE(light->m_address, expected);
    // Type and address both change, yet one signal covers the whole row from column 0 to 4.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toModelIndex(), model.index(0, 0));
    QCOMPARE(changed.at(0).at(1).toModelIndex(), model.index(0, 4));
}

// The first three rows repeat what the record already holds, and the fourth is a type outside the
// allowed list. The last has a new text but the wrong role: this model takes edits only through
// EditRole.
void tst_ActuatorsTableModel::editsThatChangeNothingReturnFalse_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("role");
    QTest::newRow("same description") << 0 << QVariant(QStringLiteral("Light 1")) << int(Qt::EditRole);
    QTest::newRow("same pul") << 3 << QVariant(0) << int(Qt::EditRole);
    QTest::newRow("same groups") << 4 << QVariant::fromValue(QList<int>()) << int(Qt::EditRole);
    QTest::newRow("type not allowed") << 1 << QVariant(99999) << int(Qt::EditRole);
    QTest::newRow("display role") << 0 << QVariant(QStringLiteral("New")) << int(Qt::DisplayRole);
}

// A refused edit must leave no trace: false is returned, nothing is announced and the project does
// not count as changed. Otherwise opening and closing an editor would already mark the project as
// modified.
void tst_ActuatorsTableModel::editsThatChangeNothingReturnFalse()
{
    QFETCH(int, column);
    QFETCH(QVariant, value);
    QFETCH(int, role);
    ActuatorsTableModel model(m_lights, nullptr);
    TestSupport::attachTester(&model);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QVERIFY(!model.setData(model.index(0, column), value, role));
    QVERIFY(changed.isEmpty());
    QVERIFY(!m_project->hasChanges());
    QVERIFY(!model.setData(QModelIndex(), value));
}

// Shows that the record itself is written, not a copy in the model, and that the project notices
// the edit.
void tst_ActuatorsTableModel::editsReachTheProject()
{
    ActuatorsTableModel model(m_lights, nullptr);
    QVERIFY(model.setData(model.index(2, 0), QStringLiteral("Kitchen")));
    QCOMPARE(m_lights.at(2)->m_description, QStringLiteral("Kitchen"));
    QVERIFY(m_project->hasChanges());
    QVERIFY(model.setData(model.index(2, 4), QVariant::fromValue(QList<int>{5, 9})));
    QCOMPARE(m_lights.at(2)->m_address.m_groups, (QList<int>{5, 9}));
    QVERIFY(model.setData(model.index(2, 3), 1));
    QCOMPARE(model.data(model.index(2, 3)).toString(), ConfigUtilities::getYesNoString(true));
}

// Only the table loses the row. An unknown id such as -77 does nothing, and after the real removal
// the project still finds the device by its id.
void tst_ActuatorsTableModel::removeDeviceAnnouncesRows()
{
    ActuatorsTableModel model(m_lights, nullptr);
    TestSupport::attachTester(&model);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    model.removeDevice(-77);
    QCOMPARE(model.rowCount(), 3);
    model.removeDevice(m_lights.at(1)->m_id);
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(removed.count(), 1);
    // The third light has moved up to row 1, while m_lights still has all three: the model works
    // on its own copy of the list.
    QCOMPARE(model.device(1), m_lights.at(2));
    QCOMPARE(m_project->getDeviceById(m_lights.at(1)->m_id), m_lights.at(1));
}

void tst_ActuatorsTableModel::helpPerColumn_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("html");
    QTest::newRow("description") << 0 << "<b>Description</b><br>Set device description";
    QTest::newRow("type") << 1 << "<b>Type</b><br>Select device type";
    QTest::newRow("address") << 2 << "<b>NBS Address</b><br>Set device address";
    QTest::newRow("pul") << 3 << "<b>PUL</b><br>Set PUL configurator value";
    QTest::newRow("groups") << 4 << "<b>Groups</b><br>Set groups that this device belongs to";
}

// The help depends on the column, so row 0 serves for all cases. An invalid index, as when no cell
// is current, gives empty help.
void tst_ActuatorsTableModel::helpPerColumn()
{
    QFETCH(int, column);
    QFETCH(QString, html);
    ActuatorsTableModel model(m_lights, nullptr);
    QCOMPARE(model.getHelpMessage(model.index(0, column)).toHtml(), html);
    QVERIFY(model.getHelpMessage(QModelIndex()).toHtml().isEmpty());
}

// The counts must be 0 below a cell. A model that returned its full counts for each parent would
// look like a tree without end.
void tst_ActuatorsTableModel::flatTableHasNoChildren()
{
    ActuatorsTableModel model(m_lights, nullptr);
    QCOMPARE(model.rowCount(model.index(0, 0)), 0);
    QCOMPARE(model.columnCount(model.index(0, 0)), 0);
    // QAbstractTableModel makes hasChildren private, so it is called through the base class; the
    // call is virtual and still reaches the model's version.
    QVERIFY(!static_cast<QAbstractItemModel &>(model).hasChildren(model.index(0, 0)));
}

QTEST_MAIN(tst_ActuatorsTableModel)
#include "tst_ActuatorsTableModel.moc"
