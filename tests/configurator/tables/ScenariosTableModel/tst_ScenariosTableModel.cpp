/*
 * Checks the scenarios table from cell text up to saving a project. Before each test, init()
 * builds a project with three scenario records and shows them through a ScenariosTableModel and a
 * ScenarioEditDelegate, so rows 0, 1 and 2 stand for the same records in the tests on that table.
 * Edits enter either through setData() and setAdditionalParameter(), or through the dialogs the
 * delegate opens, driven by the helpers that pick values and press buttons. The tests then compare
 * the records, the change signals, the red marking and the project's change state. The last three
 * tests drop that window and work in a whole AdminConfigurator, two of them on the demo project.
 */
#include "ConfiguratorTestSupport.h"

#include "configurator/shell/ActionManager.h"
#include "configurator/shell/AdminConfigurator.h"
#include "configurator/shell/DeviceTableView.h"
#include "configurator/shell/DevicesTree.h"
#include "configurator/tables/AddressEditor.h"
#include "configurator/tables/DeviceTypeEditor.h"
#include "configurator/tables/ScenarioAddressTableModel.h"
#include "configurator/tables/ScenarioEditDelegate.h"
#include "configurator/tables/ScenarioItemEditor.h"
#include "configurator/tables/ScenarioPlusAddressModel.h"
#include "configurator/tables/ScenariosTableModel.h"
#include "configurator/tables/ScheduledScenarioEditor.h"
#include "configurator/tables/ScheduledScenarioUpdater.h"
#include "configurator/tables/ValidationListModel.h"
#include "devices/BaseObserver.h"
#include "devices/ConfigUtilities.h"
#include "devices/MetaTypes.h"
#include "devices/ScenarioDeviceProperties.h"
#include "devices/Serialization/XmlSerializer.h"
#include "devices/StringConsts.h"
#include "devices/Validation/ValidationItem.h"

#include <QAction>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <memory>

using namespace Kelvora::Configurator;
using namespace Kelvora::Configurator::TableModels;
using namespace Kelvora::Devices;
using Kelvora::Configurator::Editors::ScenarioItemEditor;
using Kelvora::Configurator::Editors::ScheduledScenarioEditor;

namespace {

// The first constructor argument is the area id. An ordinary address fills the first three fields,
// while a PLUS address carries its one number in that first field and -1 in the next three, so
// 1500 here is read back as m_areaId.
const DeviceAddress MORNING_ADDRESS(6, 1, DeviceAddress::LEVEL_PRIVATE_RISER, -1, 0);
const DeviceAddress CEN_ADDRESS(7, 4, DeviceAddress::LEVEL_PRIVATE_RISER, -1, 0);
const DeviceAddress CEN_PLUS_ADDRESS(1500, -1, -1, -1, 0);

// What a record holds each time it reports a change.
class Recorder : public BaseObserver
{
public:
    explicit Recorder(const ScenarioDeviceProperties *scenario) : m_scenario(scenario) { }
    void registerChange(ChangeArgs, BaseObservable *) override
    {
        // The value beside the address depends on the type: a PLUS record has a level, other
        // records are read by scenario number. The type is looked up at each call.
        m_seen.append(qMakePair(m_scenario->m_address, m_scenario->m_deviceType == DeviceTypeScenarioPlus
                                                               ? m_scenario->level()
                                                               : m_scenario->scenarioNumber()));
    }
    // One pair of address and extra value per notification, oldest first.
    QList<QPair<DeviceAddress, int>> m_seen;

private:
    const ScenarioDeviceProperties *m_scenario;
};

// Looks through the children of the first top-level row, comparing the label in column 0 and
// returning the value cell in column 1. An unknown label gives an invalid index, which callers
// have to test.
QModelIndex field(const QAbstractItemModel &model, const QString &label)
{
    const QModelIndex group = model.index(0, 0);
    for (int row = 0; row < model.rowCount(group); ++row) {
        if (model.data(model.index(row, 0, group)).toString() == label)
            return model.index(row, 1, group);
    }
    return QModelIndex();
}

// Picks a value in an address dialog's field the way a user does.
bool choose(Editors::AddressEditor *dialog, const QString &label, int value)
{
    QTreeView *tree = dialog->treeView();
    const QModelIndex index = field(*tree->model(), label);
    if (!index.isValid())
        return false;
    tree->setCurrentIndex(index);
    // Making the cell current may already have opened its editor, so edit() is called just when
    // there is none; a second edit() on a cell being edited would fail with a warning.
    if (!tree->indexWidget(index))
        tree->edit(index);
    auto *combo = qobject_cast<QComboBox *>(tree->indexWidget(index));
    if (!combo)
        return false;
    // The lookup is by item data, so the number passed in does not depend on how the entry is
    // worded. findData() gives -1 for a value the combo box does not offer.
    const int wanted = combo->findData(value);
    if (wanted < 0)
        return false;
    combo->setCurrentIndex(wanted);
    // The number is read back from column 2 of the same row, not from the value cell in column 1.
    // This confirms that the choice had reached the model by the time setCurrentIndex() returned.
    return tree->model()->data(index.sibling(index.row(), 2)).toInt() == value;
}

// Ends a dialog in one of four ways: "confirm" and "cancel" press the button with that exact text,
// "escape" sends the key, and any other word closes the window. It does not wait for the dialog to
// go, so callers watch it through a QPointer.
void closeDialog(QWidget *dialog, const QString &how)
{
    if (how == QLatin1String("confirm") || how == QLatin1String("cancel")) {
        const QString text = how == QLatin1String("confirm") ? QStringLiteral("Confirm") : QStringLiteral("Cancel");
        for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
            if (button->text() == text) {
                // The loop is left right after the click, because the click may close and delete
                // the dialog along with the buttons still in the list.
                button->click();
                return;
            }
        }
        QFAIL("no such button");
    } else if (how == QLatin1String("escape")) {
        QTest::keyClick(dialog, Qt::Key_Escape);
    } else {
        dialog->close();
    }
}

// Builds a command that is present, at the shared CEN address. Only the push button differs
// between calls, so comparing with cen(11) checks presence, type, button and address at once.
ScheduledScenarioItem cen(int pushButton)
{
    return ScheduledScenarioItem(true, ScheduledScenarioItem::CenTypeCen, pushButton, CEN_ADDRESS);
}

ScheduledScenarioItem cenPlus(int pushButton)
{
    return ScheduledScenarioItem(true, ScheduledScenarioItem::CenTypeCenPlus, pushButton, CEN_PLUS_ADDRESS);
}

} // namespace

// Fixture whose project, window and model are rebuilt for each test, so an edit made in one test
// cannot show up in the next.
class tst_ScenariosTableModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void headersCellsAndFlags();
    void addressDialog_data();
    void addressDialog();
    void scheduledDialog_data();
    void scheduledDialog();
    void addressIsReplacedWhole();
    void writesThatChangeNothing();
    void typeComboWritesAtOnce();
    void recordOfAnotherFamily();
    void inTheCentralEditor();
    void demoProjectEditedSavedAndReadBack();
    void screenshots();

private:
    // Gives the in-cell editor or, failing that, the dialog opened under the view; null when there
    // is neither.
    QWidget *openEditor(int row, int column);
    bool redAt(int row, int column) const;
    // Table rows and m_scenarios share one order, so the row is used as the list index and has to
    // be in range. The cast gives null for a record that is not a scenario.
    ScenarioDeviceProperties *scenario(int row) const
    {
        return dynamic_cast<ScenarioDeviceProperties *>(m_scenarios.at(row));
    }

    // Owns the records. m_scenarios and the table's model refer to them by plain pointer, so those
    // pointers are good only while the project lives.
    std::unique_ptr<Configuration> m_project;
    QList<BaseDeviceProperties *> m_scenarios;
    std::unique_ptr<QWidget> m_window;
    QTableView *m_view = nullptr;
    ScenariosTableModel *m_model = nullptr;
    // Id of the node the test devices are added under, filled in by makeProject() and used again
    // to fetch them by group.
    int m_north = 0;
};

void tst_ScenariosTableModel::initTestCase()
{
    MetaTypes::registerAll();
    TestSupport::emptyHome();
}

// The order of the three addDevice() calls fixes the rows the tests count on: 0 is Morning, a
// scenario command with number 1; 1 is Party, a PLUS scenario with level 80; 2 is Holiday, a
// scheduled scenario with four commands.
void tst_ScenariosTableModel::init()
{
    m_project.reset(TestSupport::makeProject(&m_north));
    m_project->addDevice(m_north, new ScenarioDeviceProperties(-1, DeviceTypeScenario, MORNING_ADDRESS,
                                                               QStringLiteral("Morning"), 1));
    m_project->addDevice(m_north, new ScenarioDeviceProperties(-1, DeviceTypeScenarioPlus,
                                                               DeviceAddress(12, -1, -1, -1, 0),
                                                               QStringLiteral("Party"), 1, 80));
    auto *holiday = new ScenarioDeviceProperties(-1, DeviceTypeScheduledScenario, DeviceAddress(-1, -1, -1, -1, 0),
                                                 QStringLiteral("Holiday"));
    // The order is enable, disable, start, stop. Four different push buttons, 11, 12, 3 and 4,
    // make any mix-up between the commands visible in a comparison.
    holiday->setItems(cen(11), cen(12), cenPlus(3), cenPlus(4));
    m_project->addDevice(m_north, holiday);
    // Adding the devices counts as a change. Clearing it here lets tests use hasChanges() to prove
    // that a refused or cancelled edit left the project alone.
    m_project->clearChanges();
    m_scenarios.clear();
    m_project->getDevicesByGroup(m_scenarios, DeviceGroupScenarios, m_north, true);
    QCOMPARE(m_scenarios.size(), 3);
    m_view = TestSupport::tableWindow(m_window, QSize(800, 300));
    // The model is given the view as its parent, so it goes when the view does.
    m_model = new ScenariosTableModel(m_scenarios, m_view);
    QVERIFY(TestSupport::showTable(m_view, m_model, new EditDelegates::ScenarioEditDelegate(m_model)));
}

// Also runs after tests that have already reset the window or handed the project over, so both
// pointers may be null here.
void tst_ScenariosTableModel::cleanup()
{
    TestSupport::resetTableTest(m_window, m_project);
}

QWidget *tst_ScenariosTableModel::openEditor(int row, int column)
{
    // An editor such as the type combo box sits in the cell and is found by index. The address and
    // scheduled scenario editors are dialogs, so they are looked for among the view's children.
    QWidget *editor = TestSupport::editorIn(m_view, m_model->index(row, column));
    return editor ? editor : m_view->findChild<Editors::BaseEditorDialog *>();
}

bool tst_ScenariosTableModel::redAt(int row, int column) const
{
    return TestSupport::redAt(m_view, row, column);
}

void tst_ScenariosTableModel::headersCellsAndFlags()
{
    QCOMPARE(m_model->columnCount(), 3);
    QCOMPARE(m_model->columnIndex(ColumnAddress), 2);
    // The table has no PUL column. Its index comes back as 3, one past the last real column, and
    // the header for section 3 is therefore invalid.
    QCOMPARE(m_model->columnIndex(ColumnPul), 3);
    const QStringList headers = {"Description", "Type", "Parameters"};
    for (int section = 0; section < 3; ++section)
        QCOMPARE(m_model->headerData(section, Qt::Horizontal).toString(), headers.at(section));
    QVERIFY(!m_model->headerData(3, Qt::Horizontal).isValid());
    QVERIFY(!m_model->headerData(2, Qt::Vertical).isValid());
    QVERIFY(!m_model->headerData(2, Qt::Horizontal, Qt::ToolTipRole).isValid());
    for (int row = 0; row < 3; ++row) {
        // Display and edit role give the same text, built by the same function the rest of the
        // program can call, so the cell has no wording of its own.
        const QString text = ConfigUtilities::getScenarioParamsString(*scenario(row));
        QCOMPARE(m_model->index(row, 2).data().toString(), text);
        QCOMPARE(m_model->index(row, 2).data(Qt::EditRole).toString(), text);
        for (int column = 0; column < 3; ++column)
            QVERIFY(m_model->flags(m_model->index(row, column)) & Qt::ItemIsEditable);
    }
    QCOMPARE(m_model->index(0, 2).data().toString(), QStringLiteral("Scenario 1"));
    QCOMPARE(m_model->index(1, 0).data().toString(), QStringLiteral("Party"));
    QVERIFY(!m_model->index(0, 3).isValid());
    // The Parameters column gives the address column's help.
    QCOMPARE(m_model->getHelpMessage(m_model->index(0, 2)).caption(), QStringLiteral("NBS Address"));
    for (int row = 0; row < 3; ++row)
        QVERIFY(!redAt(row, 2));
}

void tst_ScenariosTableModel::addressDialog_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("written");
    // Four ways to close times two record types give eight runs. Only confirming may write; the
    // other three have to leave the record as it was.
    for (const QString &how : {QStringLiteral("confirm"), QStringLiteral("cancel"), QStringLiteral("escape"),
                               QStringLiteral("close")}) {
        QTest::addRow("scenario command, %s", qPrintable(how)) << 0 << how << (how == QLatin1String("confirm"));
        QTest::addRow("Scenario PLUS, %s", qPrintable(how)) << 1 << how << (how == QLatin1String("confirm"));
    }
}

// Follows one edit from the dialog into the record and back to the cell. Row 0 goes from number 1
// to 5 in area 3, and row 1 goes from level 80 to 35 at address 200.
void tst_ScenariosTableModel::addressDialog()
{
    QFETCH(int, row);
    QFETCH(QString, how);
    QFETCH(bool, written);
    ScenarioDeviceProperties *record = scenario(row);
    const bool plus = record->m_deviceType == DeviceTypeScenarioPlus;
    const DeviceAddress before = record->m_address;
    const int extraBefore = plus ? record->level() : record->scenarioNumber();
    auto *dialog = qobject_cast<Editors::AddressEditor *>(openEditor(row, 2));
    QVERIFY(dialog);
    QTRY_VERIFY(dialog->isVisible());
    QAbstractItemModel *tree = dialog->treeView()->model();
    TestSupport::attachTester(tree);
    // The delegate picks the dialog's model by record type. Both casts are tested, so exactly one
    // of the two models must match.
    QCOMPARE(bool(qobject_cast<ScenarioPlusAddressModel *>(tree)), plus);
    QCOMPARE(bool(qobject_cast<ScenarioAddressTableModel *>(tree)), !plus);
    // The dialog opens on the record's address and extra value.
    QCOMPARE(dialog->createAddress(), plus ? DeviceAddress(12, -1, -1, -1, 0) : MORNING_ADDRESS);
    QCOMPARE(dialog->additionalParameter(), extraBefore);

    const DeviceAddress chosen = plus ? DeviceAddress(200, -1, -1, -1, 0) : MORNING_ADDRESS.cloneWithAreaId(3);
    const int extra = plus ? 35 : 5;
    // The extra value is picked before the address, the reverse of the order in which the record
    // is written. The order checked further down therefore comes from the commit and not from the
    // clicks.
    QVERIFY(choose(dialog, plus ? QStringLiteral("Level") : QStringLiteral("Scenario number"), extra));
    QVERIFY(choose(dialog, plus ? QStringLiteral("Address") : QStringLiteral("A"), chosen.m_areaId));

    Recorder recorder(record);
    // Attached only after both values are picked, just before closing, so what it records comes
    // from closing the dialog.
    record->setObserver(&recorder);
    QStringList shownAtSignal;
    // The cell text is read inside the signal, since that is when a view would repaint. A signal
    // sent before the record was updated would be caught here with the old text. The range test
    // accepts signals covering more than this one cell.
    connect(m_model, &QAbstractItemModel::dataChanged, this,
            [&](const QModelIndex &from, const QModelIndex &to) {
                if (from.row() <= row && to.row() >= row && from.column() <= 2 && to.column() >= 2)
                    shownAtSignal.append(m_model->index(row, 2).data().toString());
            });
    QPointer<QWidget> guard(dialog);
    closeDialog(dialog, how);
    // A closed dialog may be deleted or merely hidden, and either counts as gone. The QPointer
    // turns null on deletion, so the check does not touch a dead object.
    QTRY_VERIFY(guard.isNull() || !guard->isVisible());
    QCoreApplication::processEvents();
    // The recorder is a local object, so the record must let go of it before this function ends.
    record->setObserver(nullptr);
    if (!written) {
        QCOMPARE(record->m_address, before);
        QCOMPARE(plus ? record->level() : record->scenarioNumber(), extraBefore);
        QVERIFY(recorder.m_seen.isEmpty());
        QVERIFY(shownAtSignal.isEmpty());
        return;
    }
    QCOMPARE(record->m_address, chosen);
    QCOMPARE(plus ? record->level() : record->scenarioNumber(), extra);
    // The address is written first, the extra value after it.
    QCOMPARE(recorder.m_seen.size(), 2);
    // For row 0 the two pairs are area 3 with the old number 1, then area 3 with number 5. For row
    // 1 they are address 200 with level 80, then 200 with level 35.
    QCOMPARE(recorder.m_seen.at(0), qMakePair(chosen, extraBefore));
    QCOMPARE(recorder.m_seen.at(1), qMakePair(chosen, extra));
    // The Parameters text is announced once it shows the new value.
    const QString text = plus ? QStringLiteral("Level 35") : QStringLiteral("Scenario 5");
    QCOMPARE(m_model->index(row, 2).data().toString(), text);
    QVERIFY(!shownAtSignal.isEmpty());
    // Writing the address and the extra value may announce the cell more than once, so earlier
    // texts can still hold the old value. Only the last one has to be final.
    QCOMPARE(shownAtSignal.last(), text);
    QVERIFY(!redAt(row, 0));
}

void tst_ScenariosTableModel::scheduledDialog_data()
{
    QTest::addColumn<bool>("change");
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("written");
    // Confirming without an edit is expected to count as no write at all: no signal and no change
    // in the project.
    QTest::newRow("confirm unchanged") << false << "confirm" << false;
    QTest::newRow("confirm") << true << "confirm" << true;
    QTest::newRow("cancel") << true << "cancel" << false;
    QTest::newRow("escape") << true << "escape" << false;
    QTest::newRow("window button") << true << "close" << false;
}

void tst_ScenariosTableModel::scheduledDialog()
{
    QFETCH(bool, change);
    QFETCH(QString, how);
    QFETCH(bool, written);
    ScenarioDeviceProperties *holiday = scenario(2);
    auto *dialog = qobject_cast<ScheduledScenarioEditor *>(openEditor(2, 2));
    QVERIFY(dialog);
    QTRY_VERIFY(dialog->isVisible());
    QVERIFY(dialog->createEnableItem() == cen(11));
    QVERIFY(dialog->createStopItem() == cenPlus(4));
    // The panels come in the order enable, disable, start, stop, which is why index 2 is the start
    // command and index 3 the stop command below.
    const QList<ScenarioItemEditor *> panels = dialog->findChildren<ScenarioItemEditor *>();
    QCOMPARE(panels.size(), 4);
    if (change) {
        // The start command goes, its values stay in the item; the stop command's button changes.
        panels.at(2)->setPresence(false);
        QAbstractItemModel *stop = panels.at(3)->table()->model();
        // Row 3 of a panel's table holds the push button, with its value in column 1. The stop
        // command goes from button 4 to 9.
        QVERIFY(stop->setData(stop->index(3, 1), 9, Qt::EditRole));
    }
    QSignalSpy changed(m_model, &QAbstractItemModel::dataChanged);
    QPointer<QWidget> guard(dialog);
    closeDialog(dialog, how);
    QTRY_VERIFY(guard.isNull() || !guard->isVisible());
    QCoreApplication::processEvents();
    QVERIFY(holiday->enableItem() == cen(11));
    QVERIFY(holiday->disableItem() == cen(12));
    if (written) {
        // Taking a command away clears its presence flag alone. Type, button 3 and address stay,
        // so the command can be switched on again with its old values.
        QVERIFY(holiday->startItem() ==
                ScheduledScenarioItem(false, ScheduledScenarioItem::CenTypeCenPlus, 3, CEN_PLUS_ADDRESS));
        QVERIFY(holiday->stopItem() == cenPlus(9));
        QCOMPARE(m_model->index(2, 2).data().toString(), ConfigUtilities::getScenarioParamsString(*holiday));
        // Two commands changed, yet a single signal is expected, because the four commands are
        // written to the model as one value.
        QCOMPARE(changed.count(), 1);
    } else {
        QVERIFY(holiday->startItem() == cenPlus(3));
        QVERIFY(holiday->stopItem() == cenPlus(4));
        QCOMPARE(changed.count(), 0);
    }
    // Binding for the runs that must not write: the project has to be unchanged there. For the
    // confirmed edit the condition holds in any case.
    QVERIFY(!m_project->hasChanges() || written);
}

void tst_ScenariosTableModel::addressIsReplacedWhole()
{
    ScenarioDeviceProperties *morning = scenario(0);
    // Gives the record a PUL and groups directly, so that the write below has something to drop.
    // Without this the comparison with the plain address would prove nothing about them.
    morning->setAddress(morning->m_address.cloneWithPulAndGroups(1, {2, 5}));
    const QModelIndex parameters = m_model->index(0, 2);
    // An address the verifier refuses is stored as given, PUL and groups dropped, and the
    // record's row is marked.
    const DeviceAddress refused(11, 20, DeviceAddress::LEVEL_PRIVATE_RISER, -1, 0);
    QSignalSpy changed(m_model, &QAbstractItemModel::dataChanged);
    // The result tells whether the record changed, not whether the new value is valid. A refused
    // address therefore still returns true, just as scenario number 17 does further down.
    QVERIFY(m_model->setData(parameters, QVariant::fromValue(refused), Qt::EditRole));
    QCOMPARE(morning->m_address, refused);
    QCOMPARE(changed.count(), 1);
    // Only column 2 was written, but the signal spans columns 0 to 2, because the red marking
    // covers the whole row and every cell of it has to be repainted.
    QCOMPARE(changed.at(0).at(0).toModelIndex(), m_model->index(0, 0));
    QCOMPARE(changed.at(0).at(1).toModelIndex(), m_model->index(0, 2));
    QVERIFY(!morning->isValid());
    for (int column = 0; column < 3; ++column)
        QVERIFY(redAt(0, column));
    QVERIFY(!redAt(1, 0));
    QVERIFY(m_model->setData(parameters, QVariant::fromValue(MORNING_ADDRESS), Qt::EditRole));
    QVERIFY(!redAt(0, 2));
    // A value that holds no address gives an empty one.
    QVERIFY(m_model->setData(parameters, QVariant(), Qt::EditRole));
    QCOMPARE(morning->m_address, DeviceAddress(-1, -1, -1, -1, 0));
    // A scenario number out of range marks the row too.
    QVERIFY(m_model->setData(parameters, QVariant::fromValue(MORNING_ADDRESS), Qt::EditRole));
    // The pair 17 and 16 pins the upper limit: 17 is stored and marks the row, 16 is stored and
    // clears it.
    QVERIFY(m_model->setAdditionalParameter(parameters, 17));
    QVERIFY(redAt(0, 1));
    QVERIFY(m_model->setAdditionalParameter(parameters, 16));
    QVERIFY(!redAt(0, 1));
}

// Writing back the value a record already has returns false and sends no signal, which keeps an
// idle confirmation from marking the project as changed. The values used here are the ones init()
// set, such as number 1 and level 80.
void tst_ScenariosTableModel::writesThatChangeNothing()
{
    QSignalSpy changed(m_model, &QAbstractItemModel::dataChanged);
    QVERIFY(!m_model->setData(m_model->index(0, 2), QVariant::fromValue(MORNING_ADDRESS), Qt::EditRole));
    QVERIFY(!m_model->setAdditionalParameter(m_model->index(0, 2), 1));
    QVERIFY(!m_model->setAdditionalParameter(m_model->index(1, 2), 80));
    QVERIFY(!m_model->setData(m_model->index(2, 2),
                              QVariant::fromValue(ScheduledScenarioUpdater(cen(11), cen(12), cenPlus(3), cenPlus(4))),
                              Qt::EditRole));
    // The four commands travel only as their own value; the extra value has no row there.
    QVERIFY(!m_model->setData(m_model->index(2, 2), QVariant::fromValue(MORNING_ADDRESS), Qt::EditRole));
    QVERIFY(!m_model->setAdditionalParameter(m_model->index(2, 2), 3));
    // The area does differ here, from 6 to 2, so the refusal is due to the role alone: the display
    // role is not a way to write.
    QVERIFY(!m_model->setData(m_model->index(0, 2), QVariant::fromValue(MORNING_ADDRESS.cloneWithAreaId(2)),
                              Qt::DisplayRole));
    QVERIFY(!m_model->setData(m_model->index(0, 0), QStringLiteral("Morning"), Qt::EditRole));
    QCOMPARE(changed.count(), 0);
    QVERIFY(!m_project->hasChanges());
}

void tst_ScenariosTableModel::typeComboWritesAtOnce()
{
    auto *combo = qobject_cast<Editors::DeviceTypeEditor *>(openEditor(0, 1));
    QVERIFY(combo);
    // The table offers just the three scenario types, so a record cannot be turned into a device
    // of another family here.
    QCOMPARE(combo->count(), 3);
    const int scheduled = combo->findData(int(DeviceTypeScheduledScenario));
    QVERIFY(scheduled >= 0);
    QPointer<QWidget> guard(combo);
    // Choosing an entry commits it and closes the editor with no further key or click, which the
    // wait for a null guard confirms.
    combo->setCurrentIndex(scheduled);
    QTRY_VERIFY(guard.isNull());
    QCOMPARE(scenario(0)->m_deviceType, int(DeviceTypeScheduledScenario));
    QCOMPARE(m_model->index(0, 2).data().toString(), ConfigUtilities::getScenarioParamsString(*scenario(0)));
    // The Parameters cell now opens the editor of the new type.
    auto *dialog = qobject_cast<ScheduledScenarioEditor *>(openEditor(0, 2));
    QVERIFY(dialog);
    QPointer<QWidget> dialogGuard(dialog);
    closeDialog(dialog, QStringLiteral("cancel"));
    QTRY_VERIFY(dialogGuard.isNull() || !dialogGuard->isVisible());
}

// The model takes a list of base records, so a light can end up among the scenarios. Its shared
// columns still work, but the Parameters cell is empty and both ways of writing to it are refused.
void tst_ScenariosTableModel::recordOfAnotherFamily()
{
    QList<BaseDeviceProperties *> mixed = m_scenarios;
    QList<BaseDeviceProperties *> lights;
    m_project->getDevicesByGroup(lights, DeviceGroupActuators, m_north, true);
    // The light comes after the three scenarios, so it is row 3 of this second model.
    mixed.append(lights.first());
    const DeviceAddress lightAddress = lights.first()->m_address;
    QTableView view;
    auto *model = new ScenariosTableModel(mixed, &view);
    TestSupport::attachTester(model);
    view.setItemDelegate(new EditDelegates::ScenarioEditDelegate(model));
    view.setModel(model);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const QModelIndex parameters = model->index(3, 2);
    QVERIFY(!parameters.data().isValid());
    QCOMPARE(model->index(3, 0).data().toString(), QStringLiteral("Light 1"));
    QVERIFY(!model->setData(parameters, QVariant::fromValue(MORNING_ADDRESS), Qt::EditRole));
    QVERIFY(!model->setAdditionalParameter(parameters, 2));
    QCOMPARE(lights.first()->m_address, lightAddress);
    // No scenario dialog opens for it, and its editor writes nothing into the record.
    view.setCurrentIndex(parameters);
    if (!view.indexWidget(parameters))
        view.edit(parameters);
    QVERIFY(!view.findChild<Editors::BaseEditorDialog *>());
    // The base delegate may or may not offer a line edit for an empty cell. If it does, its text
    // is pushed through the delegate to prove that the light's address stays as it was.
    if (auto *line = qobject_cast<QLineEdit *>(view.indexWidget(parameters))) {
        line->setText(QStringLiteral("x"));
        view.itemDelegate()->setModelData(line, model, parameters);
    }
    QCOMPARE(lights.first()->m_address, lightAddress);
    // A delegate handed a model of another kind falls back to the base.
    EditDelegates::ScenarioEditDelegate delegate(nullptr);
    QStandardItemModel other(1, 3);
    QWidget parent;
    // The editor has two possible owners, its parent widget and the unique_ptr. Being declared
    // after the parent, it is destroyed first and leaves the parent's child list, so it is not
    // deleted twice.
    std::unique_ptr<QWidget> editor(delegate.createEditor(&parent, QStyleOptionViewItem(), other.index(0, 2)));
    QVERIFY(!qobject_cast<Editors::BaseEditorDialog *>(editor.get()));
    // There is no result to compare; the call just has to cope with a model that is not a
    // ScenariosTableModel.
    delegate.setModelData(editor.get(), &other, other.index(0, 2));
}

void tst_ScenariosTableModel::inTheCentralEditor()
{
    // The fixture's window goes first, because its model points to records that are about to pass
    // to the editor. m_view and m_model must not be used from here on.
    m_window.reset();
    Configuration *project = m_project.release();
    AdminConfigurator editor(nullptr);
    QVERIFY(TestSupport::showEditor(editor, project));
    QVERIFY(TestSupport::selectNode(editor, DevicesTreeModel::NodeScenarios, m_north));
    auto descriptions = [&editor]() { return TestSupport::descriptions(editor.devicesTable()); };
    // Counts the duplicate-address findings that name the given device; findings of other kinds
    // are left out. One finding lists both devices of a clash, so each of them counts 1.
    auto errorsOf = [&editor](int id) {
        int count = 0;
        for (const Validation::ValidationItem &item : editor.validationModel()->validationItems())
            count += item.deviceIds().contains(id) && item.errorType() == Validation::ValidationItem::ErrorDuplicateAddress;
        return count;
    };
    QVERIFY(qobject_cast<ScenariosTableModel *>(editor.devicesTable()->model()));
    QCOMPARE(descriptions(), QStringList({"Morning", "Party", "Holiday"}));

    // Add: a scenario command at the end.
    ActionManager::getActionByKey(ActionManager::DEVICES_ADD_ACTION)->trigger();
    // Taken from the table again after the add, and once more after the move, so the test does not
    // rely on the table keeping the same model object.
    auto *model = qobject_cast<ScenariosTableModel *>(editor.devicesTable()->model());
    QVERIFY(model);
    TestSupport::attachTester(model);
    QCOMPARE(descriptions(), QStringList({"Morning", "Party", "Holiday", "Scenario"}));
    auto *added = dynamic_cast<ScenarioDeviceProperties *>(model->device(3));
    QVERIFY(added);
    QCOMPARE(added->m_deviceType, int(DeviceTypeScenario));
    // The id is kept rather than the record's pointer, since Morning is removed below and the id
    // is still needed to show that it is gone.
    const int morningId = model->device(0)->m_id;

    // Edit: the same address and number as Morning is refused by the validator, whose
    // finding marks both rows; another number clears it.
    QVERIFY(model->setData(model->index(3, 2), QVariant::fromValue(MORNING_ADDRESS), Qt::EditRole));
    QCOMPARE(added->scenarioNumber(), 1);
    QCOMPARE(errorsOf(added->m_id), 1);
    QCOMPARE(errorsOf(morningId), 1);
    QVERIFY(Configuration::hasDeviceErrors(added->m_id));
    QVERIFY(Configuration::hasDeviceErrors(morningId));
    QVERIFY(model->setAdditionalParameter(model->index(3, 2), 7));
    QCOMPARE(errorsOf(added->m_id), 0);
    QVERIFY(!Configuration::hasDeviceErrors(morningId));

    // Reorder: up one row.
    TestSupport::actOnRow(editor.devicesTable(), 3, ActionManager::DEVICES_MOVE_UP_ACTION);
    QCOMPARE(descriptions(), QStringList({"Morning", "Party", "Scenario", "Holiday"}));
    model = qobject_cast<ScenariosTableModel *>(editor.devicesTable()->model());
    QVERIFY(model);
    // The scenario moved from row 3 to row 2 and still shows the number written before the move.
    QCOMPARE(model->index(2, 2).data().toString(), QStringLiteral("Scenario 7"));

    // Remove, after the question.
    TestSupport::FakePrompter prompter;
    // The answer is set before the action starts, because the question is asked while the action
    // runs.
    prompter.answer(QStringLiteral("Yes"));
    TestSupport::actOnRow(editor.devicesTable(), 0, ActionManager::DEVICES_REMOVE_ACTION);
    QCOMPARE(prompter.texts().size(), 1);
    QCOMPARE(descriptions(), QStringList({"Party", "Scenario", "Holiday"}));
    QList<BaseDeviceProperties *> left;
    editor.configuration()->getDevicesByGroup(left, DeviceGroupScenarios, m_north, true);
    QCOMPARE(left.size(), 3);
    QVERIFY(!editor.configuration()->getDeviceById(morningId));
}

// Makes two edits through the dialogs in one copy of the demo project and the same two directly on
// the records of another, then saves the first, reads it back and expects both to match.
void tst_ScenariosTableModel::demoProjectEditedSavedAndReadBack()
{
    m_window.reset();
    QString error;
    Configuration *demo = TestSupport::readDemo(&error);
    QVERIFY2(demo, qPrintable(error));
    // The same edits made on the records directly give the expected project.
    std::unique_ptr<Configuration> expected(TestSupport::readDemo(&error));
    QVERIFY(expected);
    const int gateway = demo->webServerRecords().at(0)->m_id;
    AdminConfigurator editor(nullptr);
    QVERIFY(TestSupport::showEditor(editor, demo));
    QVERIFY(TestSupport::selectNode(editor, DevicesTreeModel::NodeScenarios, gateway));
    auto *model = qobject_cast<ScenariosTableModel *>(editor.devicesTable()->model());
    QVERIFY(model);
    TestSupport::attachTester(model);
    QTableView *table = editor.devicesTable();
    auto rowOf = [model](const QString &description) {
        for (int row = 0; row < model->rowCount(); ++row) {
            if (model->index(row, 0).data().toString() == description)
                return row;
        }
        return -1;
    };
    auto open = [table](const QModelIndex &index) -> QWidget * {
        table->setCurrentIndex(index);
        if (!table->indexWidget(index))
            table->edit(index);
        return table->findChild<Editors::BaseEditorDialog *>();
    };

    // "Movie night" becomes scenario 9 through its dialog.
    const int movie = rowOf(QStringLiteral("Movie night"));
    QVERIFY(movie >= 0);
    auto *addressDialog = qobject_cast<Editors::AddressEditor *>(open(model->index(movie, 2)));
    QVERIFY(addressDialog);
    QVERIFY(choose(addressDialog, QStringLiteral("Scenario number"), 9));
    QPointer<QWidget> guard(addressDialog);
    closeDialog(addressDialog, QStringLiteral("confirm"));
    QTRY_VERIFY(guard.isNull() || !guard->isVisible());
    QCoreApplication::processEvents();
    // Records are matched between the copies by id, not by row, as both were read from the same
    // demo project.
    auto *movieRecord = dynamic_cast<ScenarioDeviceProperties *>(expected->getDeviceById(model->device(movie)->m_id));
    QVERIFY(movieRecord);
    movieRecord->setScenarioNumber(9);

    // The holiday simulation loses its stop command.
    const int holiday = rowOf(QStringLiteral("Holiday presence simulation"));
    QVERIFY(holiday >= 0);
    auto *scheduled = qobject_cast<ScheduledScenarioEditor *>(open(model->index(holiday, 2)));
    QVERIFY(scheduled);
    QTRY_VERIFY(scheduled->isVisible());
    scheduled->findChildren<ScenarioItemEditor *>().at(3)->setPresence(false);
    guard = scheduled;
    closeDialog(scheduled, QStringLiteral("confirm"));
    QTRY_VERIFY(guard.isNull() || !guard->isVisible());
    QCoreApplication::processEvents();
    auto *holidayRecord = dynamic_cast<ScenarioDeviceProperties *>(expected->getDeviceById(model->device(holiday)->m_id));
    QVERIFY(holidayRecord);
    // This is a copy of the command, so clearing its presence does not touch the record until
    // setItems() stores it together with the three unchanged commands.
    ScheduledScenarioItem stop = holidayRecord->stopItem();
    stop.setPresence(false);
    holidayRecord->setItems(holidayRecord->enableItem(), holidayRecord->disableItem(), holidayRecord->startItem(), stop);

    QVERIFY(editor.configuration()->hasChanges());
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString saved = folder.filePath(QStringLiteral("edited.sxprj"));
    QVERIFY2(Serialization::XmlSerializer::write(editor.configuration(), saved, &error), qPrintable(error));
    std::unique_ptr<Configuration> readBack(Serialization::XmlSerializer::read(saved, &error));
    QVERIFY2(readBack, qPrintable(error));
    // The serialized forms are compared as well as the objects, so a difference that one
    // comparison does not look at can still be caught by the other.
    QCOMPARE(Serialization::XmlSerializer::toData(readBack.get()), Serialization::XmlSerializer::toData(expected.get()));
    QVERIFY(readBack->equals(*expected));
    auto *readHoliday = dynamic_cast<ScenarioDeviceProperties *>(readBack->getDeviceById(holidayRecord->m_id));
    QVERIFY(readHoliday);
    QVERIFY(!readHoliday->stopItem().presence());
    // A removed command keeps its values in the file as well: presence is off, while push button 4
    // survives saving and reading.
    QCOMPARE(readHoliday->stopItem().pushButton(), 4);
}

void tst_ScenariosTableModel::screenshots()
{
    // Pictures for the documentation, taken when a folder is named.
    const QString folder = QString::fromLocal8Bit(qgetenv("SENTREL_SCREENSHOT_DIR"));
    // An unset variable and an empty one both skip the test. The folder has to exist already,
    // since saving an image does not create it and the check on save() would fail.
    if (folder.isEmpty())
        QSKIP("SENTREL_SCREENSHOT_DIR is not set");
    m_window.reset();
    QString error;
    Configuration *demo = TestSupport::readDemo(&error);
    QVERIFY2(demo, qPrintable(error));
    const int gateway = demo->webServerRecords().at(0)->m_id;
    AdminConfigurator editor(nullptr);
    QVERIFY(TestSupport::showEditor(editor, demo, QSize(950, 600)));
    QVERIFY(TestSupport::selectNode(editor, DevicesTreeModel::NodeScenarios, gateway));
    // Runs the event loop for 200 ms so that pending layout and painting can finish before the
    // window is grabbed.
    QTest::qWait(200);
    QVERIFY(editor.grab().save(folder + QStringLiteral("/configurator-scenarios.png")));

    QAbstractItemModel *model = editor.devicesTable()->model();
    QVERIFY(model);
    int holiday = -1;
    for (int row = 0; row < model->rowCount(); ++row) {
        // Found by type text instead of description, so the demo record may be renamed. The loop
        // does not stop at a hit, so with several scheduled scenarios the last one is shown.
        if (model->index(row, 1).data().toString() ==
            StringConsts::getDeviceTypeString(DeviceTypeScheduledScenario))
            holiday = row;
    }
    QVERIFY(holiday >= 0);
    const QModelIndex parameters = model->index(holiday, 2);
    editor.devicesTable()->setCurrentIndex(parameters);
    if (!editor.devicesTable()->indexWidget(parameters))
        editor.devicesTable()->edit(parameters);
    auto *dialog = editor.devicesTable()->findChild<ScheduledScenarioEditor *>();
    QVERIFY(dialog);
    QTRY_VERIFY(dialog->isVisible());
    // The start command's type row is the current one, with its help shown.
    ScenarioItemEditor *start = dialog->findChildren<ScenarioItemEditor *>().at(2);
    start->table()->setCurrentIndex(start->table()->model()->index(1, 0));
    QTest::qWait(200);
    QVERIFY(dialog->grab().save(folder + QStringLiteral("/configurator-scenarios-scheduled.png")));
    // Cancelled, so taking the pictures writes nothing into the demo records.
    closeDialog(dialog, QStringLiteral("cancel"));
}

// Supplies main() and runs each test slot between init() and cleanup(). The moc file is included
// after it because the Q_OBJECT class is declared in a .cpp file; without it the class's
// meta-object code would be missing at link time.
QTEST_MAIN(tst_ScenariosTableModel)
#include "tst_ScenariosTableModel.moc"
