/*
 * Drives the thermoregulation table from the editor on a cell down to the project record, then
 * checks the record, the cell text, the log, the dataChanged signals and the red marks. QtTest
 * runs init() before each test and each data row, so they start from the same six records, in the
 * order of the Row values. Editors and dialogs are deleted from the event loop, so tests keep a
 * QPointer to them and wait for it to turn null before they check results. The tests near the end
 * drop the small window and repeat the work in a whole AdminConfigurator, up to saving and reading
 * a project.
 */
#include "ConfiguratorTestSupport.h"

#include "configurator/shell/ActionManager.h"
#include "configurator/shell/AdminConfigurator.h"
#include "configurator/shell/DeviceTableView.h"
#include "configurator/shell/DevicesTree.h"
#include "configurator/tables/AddressEditor.h"
#include "configurator/tables/AddressTreeModel.h"
#include "configurator/tables/DeviceTypeEditor.h"
#include "configurator/tables/TempSensorExtAddressModel.h"
#include "configurator/tables/TempSensorNAddressModel.h"
#include "configurator/tables/ThermoregAdvancedEditor.h"
#include "configurator/tables/ThermoregCommandsEditor.h"
#include "configurator/tables/ThermoregFanModel.h"
#include "configurator/tables/ThermoregModeModel.h"
#include "configurator/tables/ThermoregNotControlledAddrModel.h"
#include "configurator/tables/ThermoregSwingModel.h"
#include "configurator/tables/ThermoregTemperatureEditModel.h"
#include "configurator/tables/ThermoregulationCommandEditor.h"
#include "configurator/tables/ThermoregulationCommandModel.h"
#include "configurator/tables/ThermoregulationEditDelegate.h"
#include "configurator/tables/ThermoregulationOffCmdModel.h"
#include "configurator/tables/ThermoregulationTableModel.h"
#include "configurator/tables/YesNoEditor.h"
#include "devices/ConfigUtilities.h"
#include "devices/MetaTypes.h"
#include "devices/Serialization/XmlSerializer.h"
#include "devices/ThermoregulationDeviceProperties.h"
#include "devices/Validation/ConfigurationValidator.h"
#include "log/Logger.h"

#include <QAction>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeView>

#include <functional>
#include <memory>

using namespace Kelvora::Configurator;
using namespace Kelvora::Configurator::TableModels;
using namespace Kelvora::Devices;
using Kelvora::Log::Logger;
using Kelvora::Utilities::Devices::DeviceEnums;

namespace {

// Marks an address part that is not set, as in DeviceAddress(3, E, E, E, 0) for an external probe,
// which uses the first part alone.
const int E = DeviceAddress::EMPTY_INT_VALUE;

// Row numbers of the records in the table. They must follow the order in which init() adds the
// devices; RowCount comes last and is compared with the number of records found there.
enum Row { RowZone99, RowExternal, RowProbe, RowZone4, RowBasic, RowAdvanced, RowCount };

// Closes a dialog the way the user does: Confirm, Cancel, Escape or the window's close.
void closeDialog(QWidget *dialog, const QString &how)
{
    // A text other than the first three falls through to close(), which is how the "close" data
    // rows get there. The function does not wait for the dialog to go; callers do that with a
    // QPointer.
    if (how == QLatin1String("confirm"))
        TestSupport::clickButton(dialog, QStringLiteral("Confirm"));
    else if (how == QLatin1String("cancel"))
        TestSupport::clickButton(dialog, QStringLiteral("Cancel"));
    else if (how == QLatin1String("escape"))
        QTest::keyClick(dialog, Qt::Key_Escape);
    else
        dialog->close();
}

// Finds the value cell, column 1, of the field with this label below the single group row. The
// index is invalid when the tree has no such field.
QModelIndex treeField(const QAbstractItemModel &model, const QString &label)
{
    const QModelIndex group = model.index(0, 0);
    for (int row = 0; row < model.rowCount(group); ++row) {
        if (model.data(model.index(row, 0, group)).toString() == label)
            return model.index(row, 1, group);
    }
    return QModelIndex();
}

} // namespace

// The slots share one fixture: a project, the list of its thermoregulation records, a window with
// the table, and the captured log. A test changes records freely, because the next one gets a new
// project.
class tst_ThermoregulationTableModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void headersAndSections();
    void cells_data();
    void cells();
    void flagsPerType_data();
    void flagsPerType();
    void addressTreePerType_data();
    void addressTreePerType();
    void addressDialogWritesOnConfirmOnly_data();
    void addressDialogWritesOnConfirmOnly();
    void fancoilComboWritesAtOnce();
    void typeComboRevalidatesTheAddress();
    void descriptionEdit();
    void commandsDialog_data();
    void commandsDialog();
    void commandIdsAreNeverReused();
    void advancedDialog_data();
    void advancedDialog();
    void swingListFollowsThePresence();
    void rowsWithoutThermoregulationRecord();
    void addMoveRemoveInTheCentralEditor();
    void demoProjectRoundTrip();
    void screenshots();

private:
    // Works for in-place editors and for dialogs alike, so callers cast the result to the type
    // they expect. The result is null when nothing opens, which flagsPerType() relies on.
    QWidget *openEditor(int row, int column);
    bool redAt(int row, int column) const;
    // The cast is unchecked. It holds because init() fills m_records from the thermoregulation
    // group alone, so pass only Row values below RowCount.
    ThermoregulationDeviceProperties *record(int row) const
    {
        return static_cast<ThermoregulationDeviceProperties *>(m_records.at(row));
    }

    // Owns the records. addMoveRemoveInTheCentralEditor() releases it, so it can be empty by the
    // time cleanup() runs.
    std::unique_ptr<Configuration> m_project;
    // Borrowed pointers into m_project; they must not be used once the project is gone.
    QList<BaseDeviceProperties *> m_records;
    // Filled by tableWindow() in init(). The tests that bring their own AdminConfigurator reset it
    // first, and m_view and m_model are not used after that.
    std::unique_ptr<QWidget> m_window;
    QTableView *m_view = nullptr;
    ThermoregulationTableModel *m_model = nullptr;
    // Captured log lines. count() looks for whole entries, so an expected message has to match a
    // line exactly, device name included.
    QStringList m_log;
};

void tst_ThermoregulationTableModel::initTestCase()
{
    TestSupport::startLoggedTest(QStringLiteral("tst_ThermoregulationTableModel"));
}

// Builds the project, then the list of records, then the table over that list. Later tests depend
// on the exact values set here, for example the fan coil of "Living zone" and the temperatures
// that "Big split" has by default.
void tst_ThermoregulationTableModel::init()
{
    int north = 0;
    m_project.reset(TestSupport::makeProject(&north));
    // The last argument gives this zone a fan coil. typeComboRevalidatesTheAddress() needs it to
    // get an invalid record, and fancoilComboWritesAtOnce() to see that the value survives Escape.
    m_project->addDevice(north, new ThermoregulationDeviceProperties(
                                        -1, DeviceTypeZone99, DeviceAddress(0, 1, E, 1, 0),
                                        QStringLiteral("Living zone"), true));
    m_project->addDevice(north, new ThermoregulationDeviceProperties(
                                        -1, DeviceTypeExternalProbe, DeviceAddress(3, E, E, E, 0),
                                        QStringLiteral("Outside")));
    m_project->addDevice(north, new ThermoregulationDeviceProperties(
                                        -1, DeviceTypeProbe, DeviceAddress(0, 3, E, E, 0),
                                        QStringLiteral("Hall")));
    m_project->addDevice(north, new ThermoregulationDeviceProperties(
                                        -1, DeviceTypeZone4, DeviceAddress(1, 2, E, 3, 0),
                                        QStringLiteral("Bath zone")));
    auto *basic = new ThermoregulationDeviceProperties(-1, DeviceTypeAirConditionerBasic,
                                                       DeviceAddress(1, 5, E, E, 0), QStringLiteral("Split"));
    m_project->addDevice(north, basic);
    basic->addCommand(new ThermoregulationCommandProperties(DeviceAddress(21, E, E, E, 0), QStringLiteral("Cool")));
    basic->addCommand(new ThermoregulationCommandProperties(DeviceAddress(22, E, E, E, 0), QStringLiteral("Heat")));
    // The shown OFF command counts in the table's text: two commands and OFF make "3 command(s)
    // configured".
    basic->setShowOffCommand(true);
    basic->m_offCommand.setAddress(DeviceAddress(20, E, E, E, 0));
    auto *advanced = new ThermoregulationDeviceProperties(-1, DeviceTypeAirConditionerAdvanced,
                                                          DeviceAddress(1, 6, 4, 2, 0), QStringLiteral("Big split"));
    // Heating, the silent fan speed and the swing are left out, so that advancedDialog() has
    // something to switch on.
    advanced->setAirConditioningModes({DeviceEnums::AirConditionerModeOff, DeviceEnums::AirConditionerModeCooling});
    advanced->setFanSettings({DeviceEnums::AirConditionerSpeedAutomatic});
    m_project->addDevice(north, advanced);
    // The setup itself must not count as a change of the project.
    m_project->clearChanges();

    m_records.clear();
    m_project->getDevicesByGroup(m_records, DeviceGroupThermoregulation, north, true);
    // Guards the Row values: if a device is added above without a new Row entry, the setup fails
    // here instead of the tests reading wrong rows.
    QCOMPARE(m_records.size(), int(RowCount));
    m_view = TestSupport::tableWindow(m_window, QSize(900, 400));
    m_model = new ThermoregulationTableModel(m_records, m_view);
    QVERIFY(TestSupport::showTable(m_view, m_model, new EditDelegates::ThermoregulationEditDelegate(m_model)));
    // Comes last, so that lines logged while the project is built do not get into the counts.
    TestSupport::captureLog(m_log);
}

// Has to cope with an empty m_window or m_project, since some tests give them up before they end.
void tst_ThermoregulationTableModel::cleanup()
{
    TestSupport::resetTableTest(m_window, m_project);
}

QWidget *tst_ThermoregulationTableModel::openEditor(int row, int column)
{
    return TestSupport::openEditorOrDialog<Editors::BaseEditorDialog>(m_view, m_model->index(row, column));
}

bool tst_ThermoregulationTableModel::redAt(int row, int column) const
{
    return TestSupport::redAt(m_view, row, column);
}

void tst_ThermoregulationTableModel::headersAndSections()
{
    QCOMPARE(m_model->columnCount(), 5);
    // A cell has no children. A table model that answered with its normal counts for a valid
    // parent would look like an endless tree to a view or a model tester.
    QCOMPARE(m_model->columnCount(m_model->index(0, 0)), 0);
    QCOMPARE(m_model->rowCount(m_model->index(0, 0)), 0);
    const QStringList headers = {QStringLiteral("Description"), QStringLiteral("Type"), QStringLiteral("Address"),
                                 QStringLiteral("Fancoil"), QStringLiteral("Commands/Parameters")};
    for (int section = 0; section < 5; ++section)
        QCOMPARE(m_model->headerData(section, Qt::Horizontal).toString(), headers.at(section));
    // Maps the Column values shared by the tables to the sections of this one; -1 means that this
    // table has no such column. Column 5 is section 3 and column 6 is section 4, while columns 3
    // and 4 do not appear.
    const QList<int> sections = {0, 1, 2, -1, -1, 3, 4, -1, -1, -1, -1};
    for (int column = 0; column <= 10; ++column)
        QCOMPARE(m_model->columnIndex(Column(column)), sections.at(column));
    QCOMPARE(m_model->getHelpMessage(m_model->index(0, 3)).caption(), QStringLiteral("Fancoil"));
    QCOMPARE(m_model->getHelpMessage(m_model->index(0, 4)).caption(), QStringLiteral("Commands/Parameters"));
    QCOMPARE(m_model->getHelpMessage(m_model->index(0, 2)).caption(), QStringLiteral("NBS Address"));
}

// The expected text is empty for cells that do not apply to a type, such as the commands of a
// probe; the probe's fan coil cell still reads as "no".
void tst_ThermoregulationTableModel::cells_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::newRow("zone with fan coil") << int(RowZone99) << 3 << ConfigUtilities::getYesNoString(true);
    QTest::newRow("probe fan coil") << int(RowProbe) << 3 << ConfigUtilities::getYesNoString(false);
    QTest::newRow("two commands and OFF") << int(RowBasic) << 4 << QStringLiteral("3 command(s) configured");
    QTest::newRow("parameters") << int(RowAdvanced) << 4 << QStringLiteral("Min - 16, Max - 30, Step - 0.5");
    QTest::newRow("probe has no commands") << int(RowProbe) << 4 << QString();
    QTest::newRow("zone has no commands") << int(RowZone4) << 4 << QString();
    QTest::newRow("description") << int(RowZone4) << 0 << QStringLiteral("Bath zone");
}

void tst_ThermoregulationTableModel::cells()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, text);
    QCOMPARE(m_model->index(row, column).data().toString(), text);
    // The edit role gives the same text as the display role, also in the cells whose editor works
    // with other types.
    QCOMPARE(m_model->index(row, column).data(Qt::EditRole).toString(), text);
    if (column == 3)
        QVERIFY(m_model->index(row, column).data(Qt::DecorationRole).isValid());

    // The texts follow the record.
    record(RowBasic)->clearCommands();
    // Clearing the commands would still leave the OFF command in the count, so it is hidden too
    // before 0 is expected.
    record(RowBasic)->setShowOffCommand(false);
    QCOMPARE(m_model->index(RowBasic, 4).data().toString(), QStringLiteral("0 command(s) configured"));
    // The record is changed behind the model's back. The new text proves that the cell is worked
    // out on reading and not kept in the model; 21.25 keeps both decimals while 30 is shown
    // without any.
    record(RowAdvanced)->setMinTemperature(21.25);
    QCOMPARE(m_model->index(RowAdvanced, 4).data().toString(), QStringLiteral("Min - 21.25, Max - 30, Step - 0.5"));
}

// Fan coil belongs to the two zone types and commands to the two air conditioners; the probes have
// neither.
void tst_ThermoregulationTableModel::flagsPerType_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("fancoil");
    QTest::addColumn<bool>("commands");
    QTest::newRow("99-zone") << int(RowZone99) << true << false;
    QTest::newRow("4-zone") << int(RowZone4) << true << false;
    QTest::newRow("external probe") << int(RowExternal) << false << false;
    QTest::newRow("probe") << int(RowProbe) << false << false;
    QTest::newRow("basic air conditioner") << int(RowBasic) << false << true;
    QTest::newRow("advanced air conditioner") << int(RowAdvanced) << false << true;
}

void tst_ThermoregulationTableModel::flagsPerType()
{
    QFETCH(int, row);
    QFETCH(bool, fancoil);
    QFETCH(bool, commands);
    const Qt::ItemFlags editable = Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable;
    // A cell that does not apply has no flags at all, so it can be neither selected nor edited and
    // is drawn as disabled.
    QCOMPARE(m_model->flags(m_model->index(row, 3)), fancoil ? editable : Qt::NoItemFlags);
    QCOMPARE(m_model->flags(m_model->index(row, 4)), commands ? editable : Qt::NoItemFlags);
    for (int column = 0; column < 3; ++column)
        QCOMPARE(m_model->flags(m_model->index(row, column)), editable);
    if (!fancoil) {
        // The view prints this warning when edit() is called on such a cell. The expectation must
        // be set before the call, and QtTest fails the test if the warning does not come.
        QTest::ignoreMessage(QtWarningMsg, "edit: editing failed");
        QVERIFY(!openEditor(row, 3));
    }
}

// The address type belongs to the tree, not to the device: it decides which fields appear. Both
// zone types use one class and differ only in the type and in the last label.
void tst_ThermoregulationTableModel::addressTreePerType_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("tree");
    QTest::addColumn<int>("addressType");
    QTest::addColumn<QStringList>("labels");
    QTest::newRow("external probe") << int(RowExternal) << "TempSensorExtAddressModel" << 7 << QStringList{"N"};
    QTest::newRow("probe") << int(RowProbe) << "TempSensorNAddressModel" << 8 << QStringList{"ZA", "ZB"};
    QTest::newRow("99-zone") << int(RowZone99) << "ThermoregNotControlledAddrModel" << 9
                             << QStringList{"ZA", "ZB", "Slave"};
    QTest::newRow("4-zone") << int(RowZone4) << "ThermoregNotControlledAddrModel" << 12
                            << QStringList{"ZA", "ZB", "N"};
    // The basic air conditioner's own address type (10) gets the probe tree.
    QTest::newRow("basic air conditioner") << int(RowBasic) << "TempSensorNAddressModel" << 8
                                           << QStringList{"ZA", "ZB"};
    QTest::newRow("advanced air conditioner") << int(RowAdvanced) << "AddressTreeModel" << 11
                                              << QStringList{"A", "PL", "Level", "Interface address"};
}

void tst_ThermoregulationTableModel::addressTreePerType()
{
    QFETCH(int, row);
    QFETCH(QString, tree);
    QFETCH(int, addressType);
    QFETCH(QStringList, labels);
    auto *dialog = qobject_cast<Editors::AddressEditor *>(openEditor(row, 2));
    QVERIFY(dialog);
    TestSupport::attachTesters(dialog);
    auto *model = qobject_cast<BaseAddressTreeModel *>(dialog->treeView()->model());
    QVERIFY(model);
    TestSupport::attachTester(model);
    // The class name from the meta-object names the exact class, while a qobject_cast would also
    // accept a subclass. It contains the namespaces, which are put in front of the name from the
    // data row.
    QCOMPARE(QString::fromLatin1(model->metaObject()->className()),
             QStringLiteral("Kelvora::Configurator::TableModels::") + tree);
    QCOMPARE(model->addressType(), addressType);
    QStringList shown;
    const QModelIndex group = model->index(0, 0);
    for (int i = 0; i < model->rowCount(group); ++i)
        shown.append(model->index(i, 0, group).data().toString());
    QCOMPARE(shown, labels);
    // Cancel only starts the closing. Waiting for the guard makes sure that no dialog is left open
    // on the view when the fixture is taken down.
    QPointer<QWidget> guard(dialog);
    closeDialog(dialog, QStringLiteral("cancel"));
    QTRY_VERIFY(guard.isNull());
}

void tst_ThermoregulationTableModel::addressDialogWritesOnConfirmOnly_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("written");
    QTest::newRow("confirm") << "confirm" << true;
    QTest::newRow("cancel") << "cancel" << false;
    QTest::newRow("escape") << "escape" << false;
    QTest::newRow("close button") << "close" << false;
}

// Changes Slave from 1 to 7 in the dialog and then closes it in four ways. Only Confirm may turn
// the record from (0, 1, E, 1, 0) into (0, 1, E, 7, 0) and write one log line.
void tst_ThermoregulationTableModel::addressDialogWritesOnConfirmOnly()
{
    QFETCH(QString, how);
    QFETCH(bool, written);
    const DeviceAddress before = record(RowZone99)->m_address;
    auto *dialog = qobject_cast<Editors::AddressEditor *>(openEditor(RowZone99, 2));
    QVERIFY(dialog);
    TestSupport::attachTesters(dialog);
    QTreeView *tree = dialog->treeView();
    const QModelIndex slave = treeField(*tree->model(), QStringLiteral("Slave"));
    tree->setCurrentIndex(slave);
    // The editor may already be open after the cell became current; edit() is called only if it is
    // not.
    if (!tree->indexWidget(slave))
        tree->edit(slave);
    auto *combo = qobject_cast<QComboBox *>(tree->indexWidget(slave));
    QVERIFY(combo);
    QPointer<QComboBox> comboGuard(combo);
    combo->setCurrentIndex(combo->findData(7));
    // The combo has to be gone before the dialog is closed. Then the 7 is in the dialog's tree,
    // and the outcome depends on the way of closing alone.
    QTRY_VERIFY(comboGuard.isNull());
    QPointer<QWidget> guard(dialog);
    closeDialog(dialog, how);
    QTRY_VERIFY(guard.isNull());
    const DeviceAddress expected = written ? DeviceAddress(0, 1, E, 7, 0) : before;
    QCOMPARE(record(RowZone99)->m_address, expected);
    // The count must be exactly 1 or 0, so both a second write and a write after Cancel would be
    // noticed.
    QCOMPARE(m_log.count(QStringLiteral("Address changed of device Living zone")), written ? 1 : 0);
    QCOMPARE(m_model->index(RowZone99, 2).data().toString(),
             ConfigUtilities::addressString(expected, DeviceTypeZone99));
    QVERIFY(!redAt(RowZone99, 2));
}

void tst_ThermoregulationTableModel::fancoilComboWritesAtOnce()
{
    auto *combo = qobject_cast<Editors::YesNoEditor *>(openEditor(RowZone4, 3));
    QVERIFY(combo);
    // Index 0 stands for no and index 1 for yes; "Bath zone" was built without a fan coil.
    QCOMPARE(combo->currentIndex(), 0);
    // The spy starts after the combo is open, so it counts the write and nothing that opening the
    // editor may cause.
    QSignalSpy changed(m_model, &QAbstractItemModel::dataChanged);
    QPointer<QWidget> guard(combo);
    combo->setCurrentIndex(1);
    // Checked before the event loop runs again: the choice itself must write the value, not the
    // later closing of the combo.
    QVERIFY(record(RowZone4)->m_hasFancoil);
    QTRY_VERIFY(guard.isNull());
    QCOMPARE(m_log.count(QStringLiteral("Fancoil changed of device Bath zone")), 1);
    QCOMPARE(changed.count(), 1);
    // The whole row is announced: the fan coil decides whether the record is valid.
    QCOMPARE(changed.first().at(0).toModelIndex(), m_model->index(RowZone4, 0));
    QCOMPARE(changed.first().at(1).toModelIndex(), m_model->index(RowZone4, 4));
    QCOMPARE(m_model->index(RowZone4, 3).data().toString(), ConfigUtilities::getYesNoString(true));
    QVERIFY(!redAt(RowZone4, 3));
    // The same value again changes nothing and is no success.
    QVERIFY(!m_model->setData(m_model->index(RowZone4, 3), true, Qt::EditRole));
    QCOMPARE(m_log.count(QStringLiteral("Fancoil changed of device Bath zone")), 1);
    // The Commands cell takes no value: the dialogs write into the record.
    QVERIFY(!m_model->setData(m_model->index(RowBasic, 4), 5, Qt::EditRole));

    // Looking at the combo and leaving it writes nothing.
    auto *again = qobject_cast<Editors::YesNoEditor *>(openEditor(RowZone99, 3));
    QVERIFY(again);
    // Commits the untouched combo by a direct call. "Living zone" already has a fan coil, so an
    // equal value must not be logged as a change.
    m_view->itemDelegate()->setModelData(again, m_model, m_model->index(RowZone99, 3));
    QCOMPARE(m_log.count(QStringLiteral("Fancoil changed of device Living zone")), 0);
    // Escape closes the combo and writes nothing.
    QPointer<QWidget> escaped(again);
    QTest::keyClick(again, Qt::Key_Escape);
    QTRY_VERIFY(escaped.isNull());
    QVERIFY(record(RowZone99)->m_hasFancoil);
    QCOMPARE(m_log.count(QStringLiteral("Fancoil changed of device Living zone")), 0);
}

// Changes the type in two ways: through the combo, where the address has to be adjusted, and
// through setData(), where the new type contradicts the fan coil and the record becomes invalid.
void tst_ThermoregulationTableModel::typeComboRevalidatesTheAddress()
{
    // A probe becomes an external probe: its address is pulled to what that type allows
    // and the Commands and Fancoil cells stay inert; the view hears of the whole row.
    auto *combo = qobject_cast<Editors::DeviceTypeEditor *>(openEditor(RowProbe, 1));
    QVERIFY(combo);
    // One entry for each of the six device types that init() uses.
    QCOMPARE(combo->count(), 6);
    QSignalSpy changed(m_model, &QAbstractItemModel::dataChanged);
    QPointer<QWidget> guard(combo);
    combo->setCurrentIndex(combo->findData(int(DeviceTypeExternalProbe)));
    QTRY_VERIFY(guard.isNull());
    QCOMPARE(record(RowProbe)->m_deviceType, DeviceTypeExternalProbe);
    // "Hall" has area 0, which is allowed for a probe, but the N of an external probe starts at 1,
    // so the first part moves from 0 to 1.
    QCOMPARE(record(RowProbe)->m_address.m_areaId, 1);
    QCOMPARE(changed.count(), 1);
    // The signal has to reach the last column, because the type also decides what the Fancoil and
    // Commands cells show and allow.
    QCOMPARE(changed.first().at(1).toModelIndex().column(), 4);
    QCOMPARE(m_model->index(RowProbe, 2).data().toString(),
             ConfigUtilities::addressString(record(RowProbe)->m_address, DeviceTypeExternalProbe));
    QVERIFY(!redAt(RowProbe, 0));

    // A zone with a fan coil turned into a probe is refused by the record's validity:
    // the row turns red, every cell of it.
    QVERIFY(m_model->setData(m_model->index(RowZone99, 1), int(DeviceTypeProbe), Qt::EditRole));
    for (int column = 0; column < 5; ++column)
        QVERIFY(redAt(RowZone99, column));
    QList<Validation::ValidationItem> items;
    // The red marks come from the table and the items from the validator; both must object to the
    // same record.
    Validation::ConfigurationValidator::validate(m_project.get(), items);
    bool reported = false;
    // One device may appear in several items, or in an item together with others, so the ids of
    // all items are searched.
    for (const Validation::ValidationItem &item : std::as_const(items))
        reported = reported || item.deviceIds().contains(record(RowZone99)->m_id);
    QVERIFY(reported);
}

void tst_ThermoregulationTableModel::descriptionEdit()
{
    auto *line = qobject_cast<QLineEdit *>(openEditor(RowAdvanced, 0));
    QVERIFY(line);
    line->setText(QStringLiteral("Bedroom split"));
    QTest::keyClick(line, Qt::Key_Return);
    // Return is handled by the delegate, and the commit may follow only after keyClick() has
    // returned, hence the waiting comparison.
    QTRY_COMPARE(record(RowAdvanced)->m_description, QStringLiteral("Bedroom split"));
    QCOMPARE(m_log.count(QStringLiteral("Device description changed")), 1);
    // Escape leaves the description as it was.
    QTRY_VERIFY(!m_view->indexWidget(m_model->index(RowAdvanced, 0)));
    // Opened only after the first editor has left the cell; otherwise this could be the old line
    // edit, about to be deleted.
    auto *second = qobject_cast<QLineEdit *>(openEditor(RowAdvanced, 0));
    QVERIFY(second);
    second->setText(QStringLiteral("Thrown away"));
    QPointer<QWidget> guard(second);
    QTest::keyClick(second, Qt::Key_Escape);
    QTRY_VERIFY(guard.isNull());
    QCOMPARE(record(RowAdvanced)->m_description, QStringLiteral("Bedroom split"));
}

void tst_ThermoregulationTableModel::commandsDialog_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("written");
    QTest::newRow("confirm") << "confirm" << true;
    QTest::newRow("cancel") << "cancel" << false;
    QTest::newRow("escape") << "escape" << false;
    QTest::newRow("close button") << "close" << false;
}

// Makes all kinds of change in one session: remove, rename, add, and hide and readdress the OFF
// command. Confirm must bring them all into the record, and the other ways of closing none of
// them.
void tst_ThermoregulationTableModel::commandsDialog()
{
    QFETCH(QString, how);
    QFETCH(bool, written);
    ThermoregulationDeviceProperties *split = record(RowBasic);
    // The ids are taken before the dialog opens, because they tell afterwards which of the
    // commands survived.
    const int coolId = split->commands().at(0)->id();
    const int heatId = split->commands().at(1)->id();
    // A full copy of the record, so that after a cancelled session equals() also catches a change
    // in a field that this test does not name.
    const std::unique_ptr<BaseDeviceProperties> before(split->clone());

    auto *dialog = qobject_cast<Editors::ThermoregCommandsEditor *>(openEditor(RowBasic, 4));
    QVERIFY(dialog);
    TestSupport::attachTesters(dialog);
    QCOMPARE(dialog->commandEditors().size(), 2);
    QVERIFY(dialog->offCommandPresence());
    // Remove "Cool" (the first panel), rename "Heat", add one command, hide the OFF command.
    dialog->commandEditors().at(0)->expandButton()->click();
    // Expanding a panel also selects it, and Remove works on the selected panel. Without this step
    // the button would act on another one.
    QCOMPARE(dialog->selectedEditor(), dialog->commandEditors().at(0));
    // Add and Remove are buttons of the same class and are told apart by their tool tip alone.
    for (QToolButton *button : dialog->findChildren<QToolButton *>()) {
        if (button->toolTip() == QStringLiteral("Remove"))
            button->click();
    }
    QCOMPARE(dialog->commandEditors().size(), 1);
    // After "Cool" is removed, "Heat" has moved up to index 0.
    ThermoregulationCommandModel *heat = dialog->commandEditors().at(0)->model();
    // In a command's model row 0 is the description and row 1 the address; column 1 holds the
    // values.
    QVERIFY(heat->setData(heat->index(0, 1), QStringLiteral("Warm"), Qt::EditRole));
    for (QToolButton *button : dialog->findChildren<QToolButton *>()) {
        if (button->toolTip() == QStringLiteral("Add"))
            button->click();
    }
    QCOMPARE(dialog->commandEditors().size(), 2);
    ThermoregulationOffCmdModel *off = dialog->offCommandModel();
    // In the OFF model row 0 is the presence and row 1 the address, so the two setData() calls
    // hide the command and give it the area 30.
    QVERIFY(off->setData(off->index(0, 1), false, Qt::EditRole));
    QVERIFY(off->setData(off->index(1, 1), QVariant::fromValue(DeviceAddress(30, E, E, E, 0)), Qt::EditRole));
    // Created after the edits, so it counts only what closing the dialog causes in the table.
    QSignalSpy changed(m_model, &QAbstractItemModel::dataChanged);

    QPointer<QWidget> guard(dialog);
    closeDialog(dialog, how);
    QTRY_VERIFY(guard.isNull());
    if (!written) {
        QVERIFY(split->equals(*before));
        QCOMPARE(changed.count(), 0);
        return;
    }
    QCOMPARE(split->commands().size(), 2);
    QVERIFY(!split->getCommand(coolId));
    // "Heat" is updated in place: it keeps its id and its untouched address 22, and only the
    // description changes.
    QCOMPARE(split->commands().at(0)->id(), heatId);
    QCOMPARE(split->commands().at(0)->description(), QStringLiteral("Warm"));
    QCOMPARE(split->commands().at(0)->address(), DeviceAddress(22, E, E, E, 0));
    const ThermoregulationCommandProperties *added = split->commands().at(1);
    QCOMPARE(added->description(), QStringLiteral("Command"));
    // An added command that nobody edits keeps its defaults: the description "Command" and the
    // area 1.
    QCOMPARE(added->address(), DeviceAddress(1, E, E, E, 0));
    QVERIFY(added->id() != ThermoregulationCommandProperties::EMPTY_ID);
    // Commands and devices must not share an id, so a lookup of the new command's id among the
    // devices has to find nothing.
    QVERIFY(!m_project->getDeviceById(added->id()));
    QVERIFY(added->id() != coolId && added->id() != split->m_offCommand.id());
    QVERIFY(!split->m_showOffCommand);
    // The new address is stored although the OFF command is hidden in the same session; hiding
    // does not discard the edit.
    QCOMPARE(split->m_offCommand.address(), DeviceAddress(30, E, E, E, 0));
    // Two commands without OFF. With OFF still shown the text would say 3.
    QCOMPARE(m_model->index(RowBasic, 4).data().toString(), QStringLiteral("2 command(s) configured"));
    // The whole session is announced with one signal that starts at column 0, not with one for
    // each changed command.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().at(0).toModelIndex(), m_model->index(RowBasic, 0));
    QVERIFY(!redAt(RowBasic, 4));
}

// Runs three dialog sessions on one record and collects the ids seen so far. An id that becomes
// free by a removal must not come back for a later command or device.
void tst_ThermoregulationTableModel::commandIdsAreNeverReused()
{
    ThermoregulationDeviceProperties *split = record(RowBasic);
    // Opens the dialog, lets the caller edit, confirms and waits until the dialog is gone. A
    // failed check inside a lambda leaves only that lambda; the test is marked as failed but goes
    // on.
    auto editSession = [this](const std::function<void(Editors::ThermoregCommandsEditor *)> &edit) {
        auto *dialog = qobject_cast<Editors::ThermoregCommandsEditor *>(openEditor(RowBasic, 4));
        QVERIFY(dialog);
        TestSupport::attachTesters(dialog);
        edit(dialog);
        QPointer<QWidget> guard(dialog);
        TestSupport::clickButton(dialog, QStringLiteral("Confirm"));
        QTRY_VERIFY(guard.isNull());
    };
    // Clicks each tool button with this tip, so one call stands for one Add or one Remove.
    auto press = [](QWidget *dialog, const QString &tip) {
        for (QToolButton *button : dialog->findChildren<QToolButton *>()) {
            if (button->toolTip() == tip)
                button->click();
        }
    };
    // First session: remove everything (the last panel is selected each time).
    QList<int> seen = {split->commands().at(0)->id(), split->commands().at(1)->id(), split->m_offCommand.id()};
    editSession([&](Editors::ThermoregCommandsEditor *dialog) {
        press(dialog, QStringLiteral("Remove"));
        press(dialog, QStringLiteral("Remove"));
        // Nothing is selected once the last panel is gone, and the next Remove must then do
        // nothing.
        QVERIFY(!dialog->selectedEditor());
        press(dialog, QStringLiteral("Remove"));
    });
    QVERIFY(split->commands().isEmpty());
    // The third Remove found no command to take, and it must not have hidden the OFF command
    // instead.
    QVERIFY(split->m_showOffCommand);

    // Second session: two new commands get two fresh ids.
    editSession([&](Editors::ThermoregCommandsEditor *dialog) {
        press(dialog, QStringLiteral("Add"));
        press(dialog, QStringLiteral("Add"));
        // Only the second of the two new commands is renamed, so the order of the panels can be
        // checked against the order in the record.
        ThermoregulationCommandModel *second = dialog->commandEditors().at(1)->model();
        second->setData(second->index(0, 1), QStringLiteral("Second"), Qt::EditRole);
    });
    QCOMPARE(split->commands().size(), 2);
    const int first = split->commands().at(0)->id();
    const int second = split->commands().at(1)->id();
    QVERIFY(first != second);
    for (int id : {first, second}) {
        // The record has no commands at this point in its history except the new ones, but the ids
        // of the removed ones still count as taken.
        QVERIFY2(!seen.contains(id), qPrintable(QString::number(id)));
        QVERIFY(!m_project->getDeviceById(id));
    }
    seen << first << second;

    // Third session: the added commands are found again by their ids and updated in
    // place; nothing is added or lost.
    editSession([&](Editors::ThermoregCommandsEditor *dialog) {
        QCOMPARE(dialog->commandEditors().size(), 2);
        // The panel remembers the id of the command it was made from; that id leads the edit back
        // to the same command on Confirm.
        QCOMPARE(dialog->commandEditors().at(0)->originalId(), first);
        ThermoregulationCommandModel *model = dialog->commandEditors().at(0)->model();
        model->setData(model->index(0, 1), QStringLiteral("First"), Qt::EditRole);
    });
    QCOMPARE(split->commands().size(), 2);
    QCOMPARE(split->commands().at(0)->id(), first);
    QCOMPARE(split->commands().at(0)->description(), QStringLiteral("First"));
    QCOMPARE(split->commands().at(1)->id(), second);
    QCOMPARE(split->commands().at(1)->description(), QStringLiteral("Second"));

    // A new device added to the project after all this takes none of those ids.
    const int deviceId = m_project->addDevice(m_project->webServerRecords().first()->m_id,
                                              new ThermoregulationDeviceProperties(
                                                      -1, DeviceTypeProbe, DeviceAddress(0, 4, E, E, 0),
                                                      QStringLiteral("Late")));
    // By now seen holds five ids: the two first commands, the OFF command and the two added later.
    QVERIFY(!seen.contains(deviceId));
}

void tst_ThermoregulationTableModel::advancedDialog_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("written");
    QTest::newRow("confirm") << "confirm" << true;
    QTest::newRow("cancel") << "cancel" << false;
    QTest::newRow("escape") << "escape" << false;
    QTest::newRow("close button") << "close" << false;
}

// Edits each part of the advanced dialog once and closes it. Only Confirm may carry the
// temperatures, modes, fan speed and swing over into the record.
void tst_ThermoregulationTableModel::advancedDialog()
{
    QFETCH(QString, how);
    QFETCH(bool, written);
    ThermoregulationDeviceProperties *split = record(RowAdvanced);
    const std::unique_ptr<BaseDeviceProperties> before(split->clone());
    auto *dialog = qobject_cast<Editors::ThermoregAdvancedEditor *>(openEditor(RowAdvanced, 4));
    QVERIFY(dialog);
    TestSupport::attachTesters(dialog);
    ThermoregTemperatureEditModel *temperature = dialog->temperatureModel();
    // Rows 0, 1 and 2 are minimum, maximum and step; they become 18.5, 28 and 1.
    QVERIFY(temperature->setData(temperature->index(0, 1), 18.5, Qt::EditRole));
    QVERIFY(temperature->setData(temperature->index(1, 1), 28, Qt::EditRole));
    QVERIFY(temperature->setData(temperature->index(2, 1), 1, Qt::EditRole));
    ThermoregModeModel *modes = dialog->modesModel();
    QVERIFY(modes->setData(modes->index(ThermoregModeModel::ROW_HEATING_INDEX, 1), true, Qt::EditRole));
    ThermoregFanModel *fan = dialog->fanModel();
    QVERIFY(fan->setData(fan->index(ThermoregFanModel::ROW_SILENT_INDEX, 1), true, Qt::EditRole));
    ThermoregSwingModel *swing = dialog->swingModel();
    QVERIFY(swing->setData(swing->index(0, 1), true, Qt::EditRole));
    QPointer<QWidget> guard(dialog);
    closeDialog(dialog, how);
    QTRY_VERIFY(guard.isNull());
    if (!written) {
        QVERIFY(split->equals(*before));
        return;
    }
    QCOMPARE(split->m_minTemperature, 18.5);
    QCOMPARE(split->m_maxTemperature, 28.0);
    QCOMPARE(split->m_step, 1.0);
    // The lists are compared in order. Off and Cooling were there before and Heating follows them,
    // just as Silent follows Automatic in the fan settings.
    QCOMPARE(split->m_airConditioningModes,
             (QList<DeviceEnums::AirConditionerMode>{DeviceEnums::AirConditionerModeOff,
                                                     DeviceEnums::AirConditionerModeCooling,
                                                     DeviceEnums::AirConditionerModeHeating}));
    QCOMPARE(split->m_fanSettings,
             (QList<DeviceEnums::AirConditionerSpeed>{DeviceEnums::AirConditionerSpeedAutomatic,
                                                      DeviceEnums::AirConditionerSpeedSilent}));
    QVERIFY(split->m_swingPresence);
    QCOMPARE(m_model->index(RowAdvanced, 4).data().toString(), QStringLiteral("Min - 18.5, Max - 28, Step - 1"));
    QVERIFY(!redAt(RowAdvanced, 4));

    // A range the record refuses marks the row red.
    auto *again = qobject_cast<Editors::ThermoregAdvancedEditor *>(openEditor(RowAdvanced, 4));
    QVERIFY(again);
    TestSupport::attachTesters(again);
    // Sets the maximum to 18.5, the same as the minimum. The dialog lets this through; it is the
    // record that finds the empty range invalid, which then shows as a red row.
    QVERIFY(again->temperatureModel()->setData(again->temperatureModel()->index(1, 1), 18.5, Qt::EditRole));
    guard = again;
    TestSupport::clickButton(again, QStringLiteral("Confirm"));
    QTRY_VERIFY(guard.isNull());
    QVERIFY(redAt(RowAdvanced, 0));
}

// Switches the swing on, off and on again in three dialog sessions, to see that the list of swing
// settings is filled and emptied each time and not only once.
void tst_ThermoregulationTableModel::swingListFollowsThePresence()
{
    ThermoregulationDeviceProperties *split = record(RowAdvanced);
    QVERIFY(split->airConditionerSwings().isEmpty());
    // The record starts without swing, so each value is the opposite of what is stored when the
    // dialog opens.
    for (bool presence : {true, false, true}) {
        auto *dialog = qobject_cast<Editors::ThermoregAdvancedEditor *>(openEditor(RowAdvanced, 4));
        QVERIFY(dialog);
        TestSupport::attachTesters(dialog);
        ThermoregSwingModel *swing = dialog->swingModel();
        // Before the change the dialog still shows the stored state, which is !presence; both
        // swing rows must agree with it.
        QCOMPARE(swing->index(1, 1).data(Qt::EditRole).toBool(), !presence);
        QCOMPARE(swing->index(2, 1).data(Qt::EditRole).toBool(), !presence);
        QVERIFY(swing->setData(swing->index(0, 1), presence, Qt::EditRole));
        QPointer<QWidget> guard(dialog);
        TestSupport::clickButton(dialog, QStringLiteral("Confirm"));
        QTRY_VERIFY(guard.isNull());
        QCOMPARE(split->m_swingPresence, presence);
        // The record's swing settings go with the presence: never "present" without them.
        QCOMPARE(split->airConditionerSwings().size(), presence ? 2 : 0);
    }
    // And so they are written to and read from the project file.
    QString error;
    // Writes the project to memory and reads it into a second one, which the unique_ptr owns. A
    // null result means that reading failed, and error then holds the text for the message.
    std::unique_ptr<Configuration> readBack(
            Serialization::XmlSerializer::readFromData(Serialization::XmlSerializer::toData(m_project.get()), &error));
    QVERIFY2(readBack, qPrintable(error));
    // The record is found by its id, which must therefore survive writing and reading. The lookup
    // returns the base type, and the dynamic_cast also checks that it came back as a
    // thermoregulation record.
    auto *stored = dynamic_cast<ThermoregulationDeviceProperties *>(readBack->getDeviceById(split->m_id));
    QVERIFY(stored);
    QVERIFY(stored->m_swingPresence);
    QCOMPARE(stored->airConditionerSwings(),
             (QList<DeviceEnums::AirConditionerSwing>{DeviceEnums::AirConditionerSwingOff,
                                                      DeviceEnums::AirConditionerSwingOn}));
}

// Uses its own view, model and delegate instead of the fixture's, because the list of devices is
// deliberately mixed. The second half hands unsuitable dialogs to the delegate and expects the
// record to stay as it is.
void tst_ThermoregulationTableModel::rowsWithoutThermoregulationRecord()
{
    // A light and a missing record among the rows: nothing of this table is shown or
    // written for them, and no editor of this table opens on them.
    QList<BaseDeviceProperties *> lights;
    m_project->getDevicesByGroup(lights, DeviceGroupActuators, m_project->webServerRecords().first()->m_id, true);
    // Row 0 is a light, row 1 has no record and row 2 is the basic air conditioner, the target of
    // the later writes.
    QList<BaseDeviceProperties *> mixed = {lights.first(), nullptr, m_records.at(RowBasic)};
    QTableView view;
    ThermoregulationTableModel model(mixed, nullptr);
    TestSupport::attachTester(&model);
    view.setModel(&model);
    EditDelegates::ThermoregulationEditDelegate delegate(nullptr);
    view.setItemDelegate(&delegate);
    QCOMPARE(model.rowCount(), 3);
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 5; ++column) {
            QVERIFY(!model.index(row, column).data().isValid());
            QVERIFY(!model.setData(model.index(row, column), true, Qt::EditRole));
            // createEditor() is called directly, so the view's check of the flags does not hide
            // what the delegate would do. It may return a plain editor or null; both pass the
            // casts, and the unique_ptr deletes what was made.
            std::unique_ptr<QWidget> editor(
                    delegate.createEditor(view.viewport(), QStyleOptionViewItem(), model.index(row, column)));
            QVERIFY(!qobject_cast<Editors::BaseEditorDialog *>(editor.get()));
            QVERIFY(!qobject_cast<Editors::YesNoEditor *>(editor.get()));
        }
    }
    QCOMPARE(lights.first()->m_description, QStringLiteral("Light 1"));

    // A dialog of the wrong kind, or one built without a record, writes nothing.
    const std::unique_ptr<BaseDeviceProperties> before(m_records.at(RowBasic)->clone());
    // This dialog edits temperatures and modes, but it is committed on the Commands cell of the
    // basic air conditioner, which needs a ThermoregCommandsEditor.
    Editors::ThermoregAdvancedEditor wrongKind(record(RowAdvanced), nullptr);
    TestSupport::clickButton(&wrongKind, QStringLiteral("Confirm"));
    // The dialog counts as confirmed, so if nothing is written, that is due to its kind and not to
    // a missing confirmation.
    QVERIFY(wrongKind.accepted());
    delegate.setModelData(&wrongKind, &model, model.index(2, 4));
    Editors::ThermoregCommandsEditor empty(nullptr, nullptr);
    // Without a record the dialog has no commands and no OFF command, and Add must not create any.
    QCOMPARE(empty.commandsCount(), 0);
    QVERIFY(!empty.offCmdAddress());
    QVERIFY(!empty.offCommandPresence());
    for (QToolButton *button : empty.findChildren<QToolButton *>()) {
        if (button->toolTip() == QStringLiteral("Add"))
            button->click();
    }
    QCOMPARE(empty.commandsCount(), 0);
    TestSupport::clickButton(&empty, QStringLiteral("Confirm"));
    delegate.setModelData(&empty, &model, model.index(2, 4));
    // One comparison covers both attempts, the dialog of the wrong kind and the one without a
    // record.
    QVERIFY(m_records.at(RowBasic)->equals(*before));
    // Built without a record, the advanced dialog makes no models and no panels, so code that asks
    // for temperatureModel() has to expect null.
    Editors::ThermoregAdvancedEditor emptyAdvanced(nullptr, nullptr);
    QVERIFY(!emptyAdvanced.temperatureModel());
    QVERIFY(emptyAdvanced.panels().isEmpty());
}

// Adds, moves and removes a device through the shared actions of the whole editor. After each step
// it compares the order of the rows and checks that the red marks still agree with the validator.
void tst_ThermoregulationTableModel::addMoveRemoveInTheCentralEditor()
{
    // The window goes first, because its table shows records of the project that is about to leave
    // the fixture.
    m_window.reset();
    const int north = m_project->webServerRecords().first()->m_id;
    // The fixture gives the project up before the editor gets it, so cleanup() finds m_project
    // empty. The id in north is read before that.
    Configuration *project = m_project.release();
    AdminConfigurator editor(nullptr);
    QVERIFY(TestSupport::showEditor(editor, project));
    QVERIFY(TestSupport::selectNode(editor, DevicesTreeModel::NodeThermoregulation, north));
    // Reads the table again on each call, since the rows change with each action.
    auto descriptions = [&editor]() { return TestSupport::descriptions(editor.devicesTable()); };
    // The rows are red exactly for the records that the validator reports.
    auto marksFollowTheValidator = [&editor]() {
        // Asks the table for its model each time, because an action may have given it a new one;
        // the test fetches its own pointer again for the same reason.
        auto *model = qobject_cast<ThermoregulationTableModel *>(editor.devicesTable()->model());
        QVERIFY(model);
        QList<Validation::ValidationItem> items;
        Validation::ConfigurationValidator::validate(editor.configuration(), items);
        QList<int> reported;
        for (const Validation::ValidationItem &item : std::as_const(items))
            reported << item.deviceIds();
        for (int row = 0; row < model->rowCount(); ++row) {
            // The mark is seen only in what the delegate paints, so column 0 of each row is
            // painted into a small white image.
            QImage image(40, 20, QImage::Format_ARGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            QStyleOptionViewItem option;
            option.rect = image.rect();
            editor.devicesTable()->itemDelegate()->paint(&painter, option, model->index(row, 0));
            painter.end();
            // Takes one pixel near the right edge at half height. It counts as red when its red
            // part is above 200 and its green part below 200; plain white has green 255 and does
            // not count.
            const QColor colour = image.pixelColor(38, 10);
            const bool red = colour.red() > 200 && colour.green() < 200;
            const BaseDeviceProperties *device = model->device(row);
            // A row is marked when the record is invalid by itself or when the validator names it,
            // for example for a conflict with another device.
            QCOMPARE(red, !device->isValid() || reported.contains(device->m_id));
        }
    };
    QVERIFY(qobject_cast<ThermoregulationTableModel *>(editor.devicesTable()->model()));
    QVERIFY(qobject_cast<EditDelegates::ThermoregulationEditDelegate *>(editor.devicesTable()->itemDelegate()));
    QCOMPARE(descriptions(), (QStringList{"Living zone", "Outside", "Hall", "Bath zone", "Split", "Big split"}));
    marksFollowTheValidator();

    // The new device goes to the end: six rows become seven, and row 6 carries the description
    // "Probe".
    ActionManager::getActionByKey(ActionManager::DEVICES_ADD_ACTION)->trigger();
    auto *model = qobject_cast<ThermoregulationTableModel *>(editor.devicesTable()->model());
    QVERIFY(model);
    TestSupport::attachTester(model);
    QCOMPARE(model->rowCount(), 7);
    QCOMPARE(model->index(6, 0).data().toString(), QStringLiteral("Probe"));
    marksFollowTheValidator();

    // Moves the new device from row 6 to row 5, so it changes places with "Big split".
    TestSupport::actOnRow(editor.devicesTable(), 6, ActionManager::DEVICES_MOVE_UP_ACTION);
    QCOMPARE(descriptions(),
             (QStringList{"Living zone", "Outside", "Hall", "Bath zone", "Split", "Probe", "Big split"}));
    marksFollowTheValidator();

    TestSupport::FakePrompter prompter;
    // The answer has to be ready before the removal asks its question. The count of one text below
    // proves that it asked exactly once.
    prompter.answer(QStringLiteral("Yes"));
    model = qobject_cast<ThermoregulationTableModel *>(editor.devicesTable()->model());
    QVERIFY(model);
    TestSupport::actOnRow(editor.devicesTable(), 0, ActionManager::DEVICES_REMOVE_ACTION);
    QCOMPARE(prompter.texts().size(), 1);
    QCOMPARE(descriptions(), (QStringList{"Outside", "Hall", "Bath zone", "Split", "Probe", "Big split"}));
    marksFollowTheValidator();
    QList<BaseDeviceProperties *> left;
    // The configuration is checked as well as the table: seven devices less the removed one leave
    // six.
    editor.configuration()->getDevicesByGroup(left, DeviceGroupThermoregulation, north, true);
    QCOMPARE(left.size(), 6);

    // An edit through the table reaches the validator's marks too.
    model = qobject_cast<ThermoregulationTableModel *>(editor.devicesTable()->model());
    QVERIFY(model);
    auto *advanced = dynamic_cast<ThermoregulationDeviceProperties *>(model->device(5));
    QVERIFY(advanced);
    // A maximum of 10 lies below the minimum of 16. The value goes straight into the record; the
    // check then asks that marks and validator agree, whatever they say about the row.
    advanced->setMaxTemperature(10);
    marksFollowTheValidator();
}

// Reads the demo project twice. One copy is edited through the dialogs of the editor, the other
// directly by setters; after saving and reading back, the first must be equal to the second.
void tst_ThermoregulationTableModel::demoProjectRoundTrip()
{
    m_window.reset();
    QString error;
    // This copy is handed to the editor as a plain pointer, while the expected one stays with the
    // test in a unique_ptr.
    Configuration *demo = TestSupport::readDemo(&error);
    QVERIFY2(demo, qPrintable(error));
    std::unique_ptr<Configuration> expected(TestSupport::readDemo(&error));
    QVERIFY2(expected, qPrintable(error));
    AdminConfigurator editor(nullptr);
    QVERIFY(TestSupport::showEditor(editor, demo));
    QTableView *table = editor.devicesTable();
    auto select = [&editor](int server) {
        QVERIFY(TestSupport::selectNode(editor, DevicesTreeModel::NodeThermoregulation, server));
    };
    // Gives the row of the first device with this description among those shown now, or -1. The
    // number holds only for the selected gateway, so it is asked for after select().
    auto rowOf = [table](const QString &description) {
        for (int row = 0; row < table->model()->rowCount(); ++row) {
            if (table->model()->index(row, 0).data().toString() == description)
                return row;
        }
        return -1;
    };
    auto open = [table](int row, int column) -> QWidget * {
        return TestSupport::openEditorOrDialog<Editors::BaseEditorDialog>(table, table->model()->index(row, column));
    };
    // Finds the counterpart of an edited device in the expected copy by its description. Null
    // means that there is none, or that it is not a thermoregulation record.
    auto expectedThermo = [&expected](const QString &description) {
        for (BaseDeviceProperties *device : expected->devices()) {
            if (device->m_description == description)
                return dynamic_cast<ThermoregulationDeviceProperties *>(device);
        }
        // The cast gives both return statements the same type, which the lambda needs because its
        // return type is deduced.
        return static_cast<ThermoregulationDeviceProperties *>(nullptr);
    };

    // Gateway 1: the basic air conditioner gets one more command; a zone loses its fan coil.
    select(demo->webServerRecords().at(0)->m_id);
    const int split = rowOf(QStringLiteral("Living room air conditioner"));
    QVERIFY(split >= 0);
    // Four are counted because the OFF command is included; the dialog has only three command
    // panels.
    QCOMPARE(table->model()->index(split, 4).data().toString(), QStringLiteral("4 command(s) configured"));
    auto *commands = qobject_cast<Editors::ThermoregCommandsEditor *>(open(split, 4));
    QVERIFY(commands);
    TestSupport::attachTesters(commands);
    QCOMPARE(commands->commandEditors().size(), 3);
    for (QToolButton *button : commands->findChildren<QToolButton *>()) {
        if (button->toolTip() == QStringLiteral("Add"))
            button->click();
    }
    // A new command is appended, so its panel is the last one.
    ThermoregulationCommandModel *added = commands->commandEditors().last()->model();
    QVERIFY(added->setData(added->index(0, 1), QStringLiteral("Fan only"), Qt::EditRole));
    QVERIFY(added->setData(added->index(1, 1), QVariant::fromValue(DeviceAddress(24, E, E, E, 0)), Qt::EditRole));
    QPointer<QWidget> guard(commands);
    TestSupport::clickButton(commands, QStringLiteral("Confirm"));
    QTRY_VERIFY(guard.isNull());
    // Repeats in the expected copy, by a plain call, what the dialog has just done. Each edit in
    // this test needs such a counterpart, or the final comparison fails.
    expectedThermo(QStringLiteral("Living room air conditioner"))
            ->addCommand(new ThermoregulationCommandProperties(DeviceAddress(24, E, E, E, 0), QStringLiteral("Fan only")));

    const int zone = rowOf(QStringLiteral("Living room zone"));
    auto *fancoil = qobject_cast<Editors::YesNoEditor *>(open(zone, 3));
    QVERIFY(fancoil);
    QPointer<QWidget> comboGuard(fancoil);
    // Entry 0 is no, and the choice is written at once, without a Confirm.
    fancoil->setCurrentIndex(0);
    QTRY_VERIFY(comboGuard.isNull());
    expectedThermo(QStringLiteral("Living room zone"))->setHasFancoil(false);

    // Gateway 2: the advanced air conditioner loses its swing and heating.
    select(demo->webServerRecords().at(1)->m_id);
    const int advancedRow = rowOf(QStringLiteral("Master bedroom air conditioner"));
    QVERIFY(advancedRow >= 0);
    auto *advanced = qobject_cast<Editors::ThermoregAdvancedEditor *>(open(advancedRow, 4));
    QVERIFY(advanced);
    TestSupport::attachTesters(advanced);
    // The demo device must have a swing to lose; otherwise setting the presence to false would be
    // no change.
    QVERIFY(advanced->swingModel()->presence());
    QVERIFY(advanced->swingModel()->setData(advanced->swingModel()->index(0, 1), false, Qt::EditRole));
    QVERIFY(advanced->modesModel()->setData(
            advanced->modesModel()->index(ThermoregModeModel::ROW_HEATING_INDEX, 1), false, Qt::EditRole));
    guard = advanced;
    TestSupport::clickButton(advanced, QStringLiteral("Confirm"));
    QTRY_VERIFY(guard.isNull());
    ThermoregulationDeviceProperties *expectedAdvanced = expectedThermo(QStringLiteral("Master bedroom air conditioner"));
    expectedAdvanced->setSwingPresence(false);
    // Works on a copy of the list and hands it back through the setter. The remaining modes keep
    // their order, which matters because the results are compared in order.
    QList<DeviceEnums::AirConditionerMode> modes = expectedAdvanced->m_airConditioningModes;
    modes.removeAll(DeviceEnums::AirConditionerModeHeating);
    expectedAdvanced->setAirConditioningModes(modes);

    // A zone of the 4-zone central unit moves to N 4 through its address dialog.
    const int bathroom = rowOf(QStringLiteral("Bathroom zone"));
    auto *address = qobject_cast<Editors::AddressEditor *>(open(bathroom, 2));
    QVERIFY(address);
    TestSupport::attachTesters(address);
    // Writes the value into the dialog's tree without opening a combo; the record still changes
    // only on Confirm.
    QVERIFY(address->treeView()->model()->setData(treeField(*address->treeView()->model(), QStringLiteral("N")), 4,
                                                  Qt::DisplayRole));
    guard = address;
    TestSupport::clickButton(address, QStringLiteral("Confirm"));
    QTRY_VERIFY(guard.isNull());
    ThermoregulationDeviceProperties *expectedBathroom = expectedThermo(QStringLiteral("Bathroom zone"));
    // For a zone of the 4-zone unit "N" is the fourth address part, the one that
    // cloneWithInterface() replaces; the other parts stay as they are.
    expectedBathroom->setAddress(expectedBathroom->m_address.cloneWithInterface(4));

    QVERIFY(editor.configuration()->hasChanges());
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString saved = folder.filePath(QStringLiteral("edited.sxprj"));
    // Saves into a temporary folder that is deleted with its object at the end of the test, so the
    // demo project itself is not touched.
    QVERIFY2(Serialization::XmlSerializer::write(editor.configuration(), saved, &error), qPrintable(error));
    std::unique_ptr<Configuration> readBack(Serialization::XmlSerializer::read(saved, &error));
    QVERIFY2(readBack, qPrintable(error));
    // Compares the written form first, which covers all that a project file holds, and then the
    // objects with equals().
    QCOMPARE(Serialization::XmlSerializer::toData(readBack.get()), Serialization::XmlSerializer::toData(expected.get()));
    QVERIFY(readBack->equals(*expected));
}

void tst_ThermoregulationTableModel::screenshots()
{
    // Pictures for the documentation, taken when a folder is named.
    const QString folder = QString::fromLocal8Bit(qgetenv("SENTREL_SCREENSHOT_DIR"));
    // Without the variable the test is reported as skipped, so a normal run writes no pictures.
    if (folder.isEmpty())
        QSKIP("SENTREL_SCREENSHOT_DIR is not set");
    m_window.reset();
    QString error;
    Configuration *demo = TestSupport::readDemo(&error);
    QVERIFY2(demo, qPrintable(error));
    AdminConfigurator editor(nullptr);
    QVERIFY(TestSupport::showEditor(editor, demo, QSize(950, 600)));
    QTableView *table = editor.devicesTable();
    auto select = [&editor](int server) {
        QVERIFY(TestSupport::selectNode(editor, DevicesTreeModel::NodeThermoregulation, server));
        // Gives the window time to lay out and repaint before a picture is taken.
        QTest::qWait(200);
    };
    auto shootDialog = [table, &folder](const QString &description, const char *name) {
        int row = 0;
        // Without a match the loop ends at rowCount(), which makes the index below invalid; no
        // dialog opens then, and the check on dialog ends the lambda.
        while (row < table->model()->rowCount() && table->model()->index(row, 0).data().toString() != description)
            ++row;
        const QModelIndex index = table->model()->index(row, 4);
        table->setCurrentIndex(index);
        table->edit(index);
        auto *dialog = table->findChild<Editors::BaseEditorDialog *>();
        QVERIFY(dialog);
        QTest::qWait(200);
        QVERIFY(dialog->grab().save(folder + QLatin1Char('/') + QLatin1String(name)));
        QPointer<QWidget> guard(dialog);
        // Cancel leaves the project as it was, so the next picture does not show traces of this
        // one.
        TestSupport::clickButton(dialog, QStringLiteral("Cancel"));
        QTRY_VERIFY(guard.isNull());
    };
    select(demo->webServerRecords().at(0)->m_id);
    QVERIFY(editor.grab().save(folder + QStringLiteral("/configurator-thermo.png")));
    shootDialog(QStringLiteral("Living room air conditioner"), "configurator-thermo-commands.png");
    select(demo->webServerRecords().at(1)->m_id);
    shootDialog(QStringLiteral("Master bedroom air conditioner"), "configurator-thermo-advanced.png");
}

QTEST_MAIN(tst_ThermoregulationTableModel)
#include "tst_ThermoregulationTableModel.moc"
