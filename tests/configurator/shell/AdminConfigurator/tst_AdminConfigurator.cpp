/*
 * Tests the project editor as a whole: choosing a node in the tree changes the table, the help
 * text and the actions, and edits in the table reach the project, its validation and the list of
 * findings. Every test starts on a new editor holding a project with two gateways. The tests pick
 * a node and rows, trigger an action or change a model, and then read the project and the widgets,
 * while a FakePrompter stands in for the message boxes. Actions, settings and error marks are
 * static, so they are cleared between tests.
 */
#include "ConfiguratorTestSupport.h"
#include "DrawnText.h"
#include "NameRows.h"
#include "ProgramCatalogs.h"

#include "configurator/common/IconCache.h"
#include "configurator/shell/ActionManager.h"
#include "configurator/shell/AdminConfigurator.h"
#include "configurator/shell/DeviceTableView.h"
#include "configurator/shell/DevicesTree.h"
#include "configurator/tables/ActuatorsTableModel.h"
#include "configurator/tables/AutomationTableModel.h"
#include "configurator/tables/BaseTableModel.h"
#include "configurator/tables/SensorsTableModel.h"
#include "configurator/tables/ValidationListModel.h"
#include "devices/AmplifierDeviceProperties.h"
#include "devices/EnergyDeviceProperties.h"
#include "devices/LoadDeviceProperties.h"
#include "devices/MetaTypes.h"
#include "devices/ScenarioDeviceProperties.h"
#include "devices/SensorDeviceProperties.h"
#include "devices/ShutterDeviceProperties.h"
#include "devices/ThermoregulationDeviceProperties.h"
#include "devices/WebServerDeviceProperties.h"
#include "utilities/InitSettings.h"
#include "utilities/Localization/PathDirection.h"

#include <QAction>
#include <QHeaderView>
#include <QListView>
#include <QPaintEvent>
#include <QPointer>
#include <QRegion>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSplitter>
#include <QTest>
#include <QTextEdit>
#include <memory>

using namespace Kelvora::Configurator;
using namespace Kelvora::Devices;
using Kelvora::Devices::Validation::ValidationItem;
using Kelvora::Utilities::InitSettings;

namespace {

// Kept outside the class because they are read after the project they tell about is gone.
int s_destroyed = 0;
bool s_observedWhileDying = false;

// A project that tells when it dies and whether it still had an observer then.
class WatchedConfiguration : public Configuration
{
public:
    WatchedConfiguration() : Configuration(true) { }
    ~WatchedConfiguration() override
    {
        ++s_destroyed;
        // The destructor of the derived class runs before that of Configuration, so the observer
        // can still be asked for here.
        s_observedWhileDying = observer() != nullptr;
    }
};

// Collects the regions that a widget paints.
class PaintRecorder : public QObject
{
public:
    explicit PaintRecorder(QWidget *widget) { widget->installEventFilter(this); }
    // Only takes note of the region and passes the event on, so the widget paints as usual.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            m_painted += static_cast<QPaintEvent *>(event)->region();
        return QObject::eventFilter(watched, event);
    }
    // Grows with every paint event until a test sets it to an empty region. It tells that a place
    // was painted again, not in what colour.
    QRegion m_painted;
};

// Expected around a name in a finding or a question: the first-strong isolate lets the name choose
// its own direction, and the pop ends it, so the sentence around the name is not reordered.
const QChar FIRST_STRONG_ISOLATE(0x2068);
const QChar POP_DIRECTIONAL_ISOLATE(0x2069);

// What the validator finds on the device a row shows.
enum Finding { FindingNone, FindingWarning, FindingError, FindingBoth };

// A valid device of a family's table, on the address that a second one of the family
// shares; an air conditioner is a basic one, with one command when commanded.
BaseDeviceProperties *familyDevice(int node, bool airConditioner, const QString &description,
                                   bool commanded = true)
{
    // Fills the parts of an address that a family does not use.
    const int E = -1;
    // The device is new and not yet in a project; the caller hands it to addDevice. Two calls for
    // the same family give the same address, which is how the tests provoke the duplicate address
    // error.
    switch (node) {
    case DevicesTreeModel::NodeLights:
        return new ActuatorDeviceProperties(-1, DeviceTypeActuator, DeviceAddress(1, 7, 3, E, 0), description);
    case DevicesTreeModel::NodeAutomation:
        return new ShutterDeviceProperties(-1, DeviceTypeShutter, DeviceAddress(3, 7, 3, E, 0), description);
    case DevicesTreeModel::NodeSensors:
        return new SensorDeviceProperties(-1, DeviceTypePresenceSensor, DeviceAddress(4, 7, 3, E, 0), description);
    case DevicesTreeModel::NodeScenarios:
        return new ScenarioDeviceProperties(-1, DeviceTypeScenario, DeviceAddress(5, 7, 3, E, 0), description, 4);
    case DevicesTreeModel::NodeThermoregulation: {
        if (!airConditioner)
            return new ThermoregulationDeviceProperties(-1, DeviceTypeZone4, DeviceAddress(1, 2, E, 3, 0),
                                                        description);
        auto *basic = new ThermoregulationDeviceProperties(-1, DeviceTypeAirConditionerBasic,
                                                           DeviceAddress(1, 5, E, E, 0), description);
        // Left out when the test wants the warning about a basic air conditioner without a
        // command.
        if (commanded)
            basic->addCommand(new ThermoregulationCommandProperties(DeviceAddress(7, E, E, E, 0),
                                                                    QStringLiteral("Cool")));
        return basic;
    }
    case DevicesTreeModel::NodeSoundSystem:
        return new AmplifierDeviceProperties(-1, DeviceAddress(1, 1, E, E, 0), description);
    case DevicesTreeModel::NodeEnergy:
        return new EnergyDeviceProperties(-1, DeviceTypeEnergyWater, DeviceAddress(4, E, E, E, 0), description,
                                          Kelvora::Utilities::Devices::DeviceEnums::MeasurementUnitCubicMetre);
    case DevicesTreeModel::NodeLoad:
        return new LoadDeviceProperties(-1, DeviceTypeLoad, DeviceAddress(12, E, E, E, 0), description, false);
    default:
        // A node without a device family gives null, which onlyErrorsMarkRows checks before it
        // uses the device.
        return nullptr;
    }
}

// Whether most of the pixels across the middle of a row carry the red mark.
bool markedRed(const QImage &row)
{
    // Looks at one line of pixels at half the row's height. A pixel counts when its red is more
    // than 60 above both green and blue: (255, 150, 150) counts, (255, 220, 220) does not.
    int red = 0;
    const int y = row.height() / 2;
    for (int x = 0; x < row.width(); ++x) {
        const QColor c = row.pixelColor(x, y);
        if (c.red() - c.green() > 60 && c.red() - c.blue() > 60)
            ++red;
    }
    // More than 80 percent must be red, over 400 pixels in a row 500 wide. The rest leaves room
    // for the letters and grid lines that the line of pixels crosses.
    return red * 10 > row.width() * 8;
}

} // namespace

// Qt Test calls init and cleanup around every test function and around every data row, so a row
// does not see what the one before it removed or renamed.
class tst_AdminConfigurator : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void nodeTables_data();
    void nodeTables();
    void previousModelIsDeleted();
    void helpFollowsTheTree_data();
    void helpFollowsTheTree();
    void columnWidthsPerNodeType();
    void columnWidthsFallbacks();
    void columnWidthsSurviveARestart();
    void treeWidthFollowsItsTextsUntilTheUserSetsIt();
    void validationMarksAppearAndClear();
    void editValidatesAndTellsTheContext();
    void editRepaintsTheMarksItChanges();
    void onlyErrorsMarkRows_data();
    void onlyErrorsMarkRows();
    void findingsWrapToTheListsWidth();
    void findingsReadNamesInTheirOwnOrder_data();
    void findingsReadNamesInTheirOwnOrder();
    void addDevice_data();
    void addDevice();
    void addRefusedWhenFamilyIsFull();
    void addGatewayKeepsPlantListCurrent();
    void removeAsksWithTheDescription_data();
    void removeAsksWithTheDescription();
    void removeQuestionReadsTheNameInItsOwnOrder_data();
    void removeQuestionReadsTheNameInItsOwnOrder();
    void selectionAfterRemove_data();
    void selectionAfterRemove();
    void removeGatewaySelectsNeighbour_data();
    void removeGatewaySelectsNeighbour();
    void removeAllOnlyThisGatewaysFamily();
    void move_data();
    void move();
    void actionStates_data();
    void actionStates();
    void deleteKeyRemoves();
    void replacingProjectDeletesOldOnceWithoutObserver();
    void clearingLeavesNoFindings();

private:
    void makeEditor();
    void select(DevicesTreeModel::NodeType type, int server);
    void selectRows(const QList<int> &rows);
    QStringList tableDescriptions() const;
    bool rowPaintedRed(int row) const;
    // Points to a recorder on the stack of editRepaintsTheMarksItChanges and is set back to null
    // at that test's end. rowPaintedRed uses it without a check, so it may be called only in
    // between.
    PaintRecorder *m_recorder = nullptr;
    // Looked up at each use, since cleanup removes the actions and the next editor comes with new
    // ones; a kept pointer would dangle.
    QAction *action(const QString &key) const { return ActionManager::getActionByKey(key); }

    std::unique_ptr<AdminConfigurator> m_editor;
    // Belongs to the editor once it was handed over. Tests that give the editor another project,
    // or clear it, must not use this pointer afterwards, because the editor deletes the old
    // project.
    Configuration *m_project = nullptr;
    // Ids of the two gateways, filled in by makeProject for each new project.
    int m_north = 0;
    int m_south = 0;
};

void tst_AdminConfigurator::initTestCase()
{
    MetaTypes::registerAll();
    TestSupport::emptyHome();
    // High enough that adding a device is not refused. addRefusedWhenFamilyIsFull lowers the limit
    // for itself.
    TestSupport::useInitSettings({{QStringLiteral("Limits/maxDevicesPerType"), 300}});
}

void tst_AdminConfigurator::init()
{
    // The widths are static settings. Left in place, those set by one test would be restored into
    // the tables of the next.
    InitSettings::configuratorColumnWidths().clear();
    makeEditor();
}

// Kept apart from init so that columnWidthsSurviveARestart can build a second editor without
// losing the stored widths.
void tst_AdminConfigurator::makeEditor()
{
    // The new editor is built before reset deletes an old one, so two would exist for a moment and
    // register the same action keys. For that reason cleanup has to run before this is called a
    // second time.
    m_editor.reset(new AdminConfigurator(nullptr));
    // As the main window does: every change of context recomputes the actions.
    AdminConfigurator *editor = m_editor.get();
    // The editor is also the receiver, so the connection ends with it and the lambda cannot be
    // called with a dead pointer.
    connect(editor, &AdminConfigurator::contextChanged, editor,
            [editor]() { ActionManager::updateActionStates(editor); });
    // A fixed size, since the tests of the column and tree widths measure against the space there
    // is.
    m_editor->resize(1000, 700);
    m_editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_editor.get()));
    m_project = TestSupport::makeProject(&m_north, &m_south);
    // Makes "Light 4" and "Light 5", so the north gateway has five lights in rows 0 to 4. The rows
    // and counts in the data functions build on this.
    for (int i = 4; i <= 5; ++i)
        m_project->addDevice(m_north, new ActuatorDeviceProperties(-1, DeviceTypeActuator,
                                                                   DeviceAddress(1, i, 3, -1, 0),
                                                                   QStringLiteral("Light %1").arg(i)));
    // Adding the lights counted as changes. Cleared here, a later hasChanges tells about the
    // test's own edits.
    m_project->clearChanges();
    m_editor->setConfiguration(m_project);
    ActionManager::updateActionStates(m_editor.get());
}

void tst_AdminConfigurator::cleanup()
{
    // Deletes the project along with the editor. The registered actions and the error marks are
    // static and have to be cleared by themselves, or the next test would find them.
    m_editor.reset();
    ActionManager::removeAllActions();
    Configuration::clearDevicesErrors();
}

// Goes through the tree's selection as a click does, so the table, the help and the context follow
// from the editor's own handling. Nodes that belong to no gateway are looked up with -1.
void tst_AdminConfigurator::select(DevicesTreeModel::NodeType type, int server)
{
    const QModelIndex index = m_editor->devicesTree()->findIndex(type, server);
    QVERIFY(index.isValid());
    m_editor->devicesTree()->selectionModel()->setCurrentIndex(index, QItemSelectionModel::SelectCurrent);
    // Some nodes, such as the plant list, leave the table without a model. A model made for the
    // new node is watched from here on for breaking the rules of item models.
    if (m_editor->devicesTable()->model())
        TestSupport::attachTester(m_editor->devicesTable()->model());
}

// Replaces the selection with whole rows but does not move the current index. A test that depends
// on the current row, such as deleteKeyRemoves, sets it by itself.
void tst_AdminConfigurator::selectRows(const QList<int> &rows)
{
    QItemSelectionModel *selection = m_editor->devicesTable()->selectionModel();
    selection->clearSelection();
    for (int row : rows)
        selection->select(m_editor->devicesTable()->model()->index(row, 0),
                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

QStringList tst_AdminConfigurator::tableDescriptions() const
{
    // Read from the table, in the order of its rows, so move can compare this order with the
    // project's.
    QStringList result;
    for (const BaseDeviceProperties *record : m_editor->devicesTable()->devices())
        result.append(record->m_description);
    return result;
}

void tst_AdminConfigurator::nodeTables_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("gateway");
    QTest::addColumn<QString>("modelClass");
    QTest::addColumn<int>("rows");
    QTest::newRow("lights") << 7 << true << "Kelvora::Configurator::TableModels::ActuatorsTableModel" << 5;
    QTest::newRow("sensors") << 8 << true << "Kelvora::Configurator::TableModels::SensorsTableModel" << 1;
    QTest::newRow("automation") << 9 << true << "Kelvora::Configurator::TableModels::AutomationTableModel" << 1;
    // A family without devices still gets its model, with no rows. The two nodes below get no
    // model at all, which the empty class name stands for.
    QTest::newRow("scenarios") << 10 << true << "Kelvora::Configurator::TableModels::ScenariosTableModel" << 0;
    QTest::newRow("plant list") << 3 << false << QString() << 0;
    QTest::newRow("gadget") << 1 << false << QString() << 0;
}

void tst_AdminConfigurator::nodeTables()
{
    QFETCH(int, type);
    QFETCH(bool, gateway);
    QFETCH(QString, modelClass);
    QFETCH(int, rows);
    select(DevicesTreeModel::NodeType(type), gateway ? m_north : -1);
    // The class name is compared because the editor makes the models itself and the test has only
    // the base class pointer.
    QAbstractItemModel *model = m_editor->devicesTable()->model();
    QCOMPARE(model ? QString::fromLatin1(model->metaObject()->className()) : QString(), modelClass);
    QCOMPARE(m_editor->devicesTable()->devicesCount(), rows);
    QVERIFY(m_editor->soundSystemTable()->isHidden());
    if (model)
        QVERIFY(!m_editor->devicesTable()->horizontalHeader()->isHidden());
}

void tst_AdminConfigurator::previousModelIsDeleted()
{
    select(DevicesTreeModel::NodeLights, m_north);
    // A QPointer turns null when its object is deleted, so it tells the deletion without touching
    // freed memory.
    QPointer<QAbstractItemModel> lights(m_editor->devicesTable()->model());
    QPointer<QAbstractItemDelegate> delegate(m_editor->devicesTable()->itemDelegate());
    QVERIFY(lights);
    // The same kind of node on the other gateway: the model is made anew even so, not filled
    // again.
    select(DevicesTreeModel::NodeLights, m_south);
    // Checked straight after the switch, without waiting for events, so putting the deletion off
    // until later would fail here.
    QVERIFY(lights.isNull());
    QVERIFY(delegate.isNull());
    QCOMPARE(tableDescriptions(), QStringList{"South light"});
}

void tst_AdminConfigurator::helpFollowsTheTree_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("gateway");
    QTest::addColumn<QString>("text");
    QTest::newRow("gateway") << 4 << true << "Plant\nRemove plant";
    QTest::newRow("lights") << 7 << true << "Lighting\nAdd, remove and set actuators";
    QTest::newRow("sound system") << 12 << true << "Sound system\nAdd, remove and set amplifiers";
    QTest::newRow("load management") << 14 << true << "Load management\nAdd, remove and set loads";
}

void tst_AdminConfigurator::helpFollowsTheTree()
{
    QFETCH(int, type);
    QFETCH(bool, gateway);
    QFETCH(QString, text);
    select(DevicesTreeModel::NodeType(type), gateway ? m_north : -1);
    // Plain text leaves out the formatting, so what is compared is the title, the line break and
    // the hint.
    QCOMPARE(m_editor->helpEdit()->toPlainText(), text);
}

void tst_AdminConfigurator::columnWidthsPerNodeType()
{
    select(DevicesTreeModel::NodeLights, m_north);
    DeviceTableView *table = m_editor->devicesTable();
    // A stretched last column takes up what is left of the width, which would mix with the widths
    // set here.
    table->horizontalHeader()->setStretchLastSection(false);
    table->setColumnWidth(0, 211);
    table->setColumnWidth(2, 97);
    // Leaves the lights and comes back to them on the other gateway: widths belong to the type of
    // node and are shared by the gateways.
    select(DevicesTreeModel::NodeSensors, m_north);
    select(DevicesTreeModel::NodeLights, m_south);
    QCOMPARE(table->columnWidth(0), 211);
    QCOMPARE(table->columnWidth(2), 97);
    // Switching tables never overwrote the stored widths with the defaults.
    const QList<int> stored = InitSettings::configuratorColumnWidths().values(DevicesTreeModel::NodeLights);
    // One value for each of the five columns. Storing the widths again on a switch without
    // removing the old ones would leave ten.
    QCOMPARE(stored.size(), 5);
    // values() lists the last inserted value first. With the columns stored from the first to the
    // last, column 0 is at the end, index 4.
    QCOMPARE(stored.at(4), 211);
}

void tst_AdminConfigurator::columnWidthsFallbacks()
{
    select(DevicesTreeModel::NodeSensors, m_north);
    DeviceTableView *table = m_editor->devicesTable();
    // Each header and cell whole, the rest of what the table shows shared out evenly: no
    // scroll bar.
    QHeaderView *header = table->horizontalHeader();
    int sum = 0;
    QList<int> beyond;
    for (int c = 0; c < 3; ++c) {
        // The least a column needs: its header or its widest cell, whichever is more.
        int needed = header->sectionSizeHint(c);
        for (int row = 0; row < table->model()->rowCount(); ++row)
            needed = qMax(needed, TestSupport::plainItemWidth(table, table->model()->index(row, c)));
        QVERIFY(table->columnWidth(c) >= needed);
        // What the column got above its need. The spare width is shared out, so these amounts
        // should be nearly equal although the columns differ.
        beyond.append(table->columnWidth(c) - needed);
        sum += table->columnWidth(c);
    }
    QVERIFY(sum <= table->viewport()->width());
    // Sharing the spare width among three columns can leave up to two pixels over: a spare of 400
    // gives 133 to each and 1 remains.
    QVERIFY(sum > table->viewport()->width() - 3);
    // (Evenly within a few pixels: the view measures its cells with its own item options
    // and its grid line.)
    QVERIFY2(qAbs(beyond.at(0) - beyond.at(1)) <= 4 && qAbs(beyond.at(1) - beyond.at(2)) <= 4,
             qPrintable(QStringLiteral("%1 %2 %3").arg(beyond.at(0)).arg(beyond.at(1)).arg(beyond.at(2))));
    // Widths of another column count leave the columns alone.
    table->setColumnWidth(0, 55);
    InitSettings::configuratorColumnWidths().remove(DevicesTreeModel::NodeSensors);
    // One stored width for a table of three columns. It fits no layout of this table, so restoring
    // must ignore it and not set column 0 to 300.
    InitSettings::configuratorColumnWidths().insert(DevicesTreeModel::NodeSensors, 300);
    m_editor->restoreColumnWidths(DevicesTreeModel::NodeSensors);
    QCOMPARE(table->columnWidth(0), 55);
}

// The tree widens to show a gateway's longer name, up to two fifths of the editor, until
// the user moves the splitter: from then on the width is the user's.
void tst_AdminConfigurator::treeWidthFollowsItsTextsUntilTheUserSetsIt()
{
    DevicesTree *tree = m_editor->devicesTree();
    QSplitter *splitter = m_editor->treeSplitter();
    // Renames the gateway through the table of its own node, as a user would, and checks that the
    // tree already shows the new name. The pointer to the model is fetched at each call because
    // select may have replaced it.
    const auto rename = [this, tree](const QString &name) {
        select(DevicesTreeModel::NodePlant, m_north);
        QAbstractItemModel *model = m_editor->devicesTable()->model();
        QVERIFY(model->setData(model->index(0, 1), name, Qt::EditRole));
        QCOMPARE(tree->findIndex(DevicesTreeModel::NodePlant, m_north).data().toString(), name);
    };
    // Tells whether the gateway's name has the room it needs: the node's rectangle is at least as
    // wide as its size hint.
    const auto whole = [tree, this]() {
        const QModelIndex node = tree->findIndex(DevicesTreeModel::NodePlant, m_north);
        return tree->visualRect(node).width() >= tree->sizeHintForIndex(node).width();
    };
    QVERIFY(whole());
    const int first = tree->width();
    rename(QStringLiteral("North gateway, by the garage door"));
    QTRY_VERIFY(whole());
    QVERIFY(tree->width() > first);
    // Far too long to fit, so the width has to stop at the limit: with 995 pixels for both sides,
    // 995 * 2 / 5 gives 398.
    rename(QString(300, QLatin1Char('N')));
    QTRY_COMPARE(tree->width(), (splitter->sizes().at(0) + splitter->sizes().at(1)) * 2 / 5);
    // The user drags the splitter to the left; a longer name then keeps that width.
    QSplitterHandle *handle = splitter->handle(1);
    const QPoint grip = handle->rect().center();
    QTest::mousePress(handle, Qt::LeftButton, {}, grip);
    QTest::mouseMove(handle, grip - QPoint(120, 0));
    QTest::mouseRelease(handle, Qt::LeftButton, {}, grip - QPoint(120, 0));
    const int chosen = tree->width();
    // The width must lie below the limit, or the check at the end could not tell the user's width
    // from the automatic one.
    QVERIFY(chosen < (splitter->sizes().at(0) + splitter->sizes().at(1)) * 2 / 5);
    rename(QString(400, QLatin1Char('N')));
    // A width that stays the same gives nothing to wait for, so the test leaves a fixed time in
    // which a wrong change could happen.
    QTest::qWait(50);
    QCOMPARE(tree->width(), chosen);
}

void tst_AdminConfigurator::columnWidthsSurviveARestart()
{
    select(DevicesTreeModel::NodeLights, m_north);
    m_editor->devicesTable()->horizontalHeader()->setStretchLastSection(false);
    m_editor->devicesTable()->setColumnWidth(1, 173);
    QVERIFY(InitSettings::writeSettings());
    InitSettings::resetToDefaults();
    // Makes sure that the width found at the end can come only from the file read next.
    QVERIFY(InitSettings::configuratorColumnWidths().isEmpty());
    QVERIFY(InitSettings::readSettings());
    // Stands in for closing the program. init is not used here, since it would clear the widths
    // that were just read.
    cleanup();
    makeEditor();
    select(DevicesTreeModel::NodeLights, m_south);
    QCOMPARE(m_editor->devicesTable()->columnWidth(1), 173);
}

void tst_AdminConfigurator::validationMarksAppearAndClear()
{
    select(DevicesTreeModel::NodeLights, m_north);
    BaseDeviceProperties *first = m_editor->devicesTable()->devices().at(0);
    BaseDeviceProperties *second = m_editor->devicesTable()->devices().at(1);
    // The project may have findings from the start, so the counts are compared with this one and
    // not with zero.
    const int before = m_editor->validationModel()->rowCount();
    // Two devices on one address: the validator reports both.
    second->setAddress(first->m_address);
    QVERIFY(Configuration::hasDeviceErrors(first->m_id));
    QVERIFY(Configuration::hasDeviceErrors(second->m_id));
    QVERIFY(m_editor->validationModel()->rowCount() > before);
    QCOMPARE(m_editor->validationList()->model()->rowCount(), m_editor->validationModel()->rowCount());
    // Point 9 is free on this gateway. The edit frees both devices from their marks although only
    // the second one moved.
    second->setAddress(DeviceAddress(1, 9, 3, -1, 0));
    QVERIFY(!Configuration::hasDeviceErrors(first->m_id));
    QVERIFY(!Configuration::hasDeviceErrors(second->m_id));
    QCOMPARE(m_editor->validationModel()->rowCount(), before);
}

// A row that is marked red, painted since the recorder was cleared.
bool tst_AdminConfigurator::rowPaintedRed(int row) const
{
    // Joins two facts: the middle of the row's first cell was painted again, and the device has
    // errors now. The colour itself is left to onlyErrorsMarkRows, which looks at the pixels.
    const QModelIndex index = m_editor->devicesTable()->model()->index(row, 0);
    const BaseDeviceProperties *record = m_editor->devicesTable()->devices().at(row);
    return m_recorder->m_painted.contains(m_editor->devicesTable()->visualRect(index).center())
            && Configuration::hasDeviceErrors(record->m_id);
}

// An address edit that makes two devices share an address repaints both rows marked, the
// one not edited included; mending it repaints both again without the mark.
void tst_AdminConfigurator::editRepaintsTheMarksItChanges()
{
    select(DevicesTreeModel::NodeLights, m_north);
    DeviceTableView *table = m_editor->devicesTable();
    QAbstractItemModel *model = table->model();
    // Looked up by column type, so the test does not depend on where the address stands in the
    // table.
    const int addressColumn = static_cast<TableModels::BaseTableModel *>(model)->columnIndex(TableModels::ColumnAddress);
    const BaseDeviceProperties *first = table->devices().at(0);
    const BaseDeviceProperties *second = table->devices().at(1);
    // Kept by value, since the edit below overwrites the address in the device.
    const DeviceAddress own = second->m_address;
    // The current row is a third one.
    table->selectionModel()->setCurrentIndex(model->index(2, 0), QItemSelectionModel::NoUpdate);
    QVERIFY(QTest::qWaitForWindowExposed(m_editor.get()));
    // Handles the paint events still waiting from the setup, before the recorder starts to listen.
    QCoreApplication::processEvents();
    PaintRecorder recorder(table->viewport());
    m_recorder = &recorder;
    const auto painted = [&](int row) {
        return recorder.m_painted.contains(table->visualRect(model->index(row, 0)).center());
    };

    // Row 1 takes the address of row 0. A view repaints the edited cell by itself, so row 0 is the
    // one that shows whether the marks are told to the table.
    QVERIFY(model->setData(model->index(1, addressColumn), QVariant::fromValue(first->m_address)));
    QTRY_VERIFY(rowPaintedRed(0));
    QTRY_VERIFY(rowPaintedRed(1));
    QVERIFY(!Configuration::hasDeviceErrors(table->devices().at(2)->m_id));

    // Forgets the first repaint, so the waits below can end only through a new one.
    recorder.m_painted = QRegion();
    QVERIFY(model->setData(model->index(1, addressColumn), QVariant::fromValue(own)));
    // Only the repaint is asked for here: rowPaintedRed would stay false, since the errors are
    // gone.
    QTRY_VERIFY(painted(0));
    QTRY_VERIFY(painted(1));
    QVERIFY(!Configuration::hasDeviceErrors(first->m_id));
    QVERIFY(!Configuration::hasDeviceErrors(second->m_id));
    m_recorder = nullptr;
}

void tst_AdminConfigurator::onlyErrorsMarkRows_data()
{
    QTest::addColumn<int>("node");
    QTest::addColumn<bool>("airConditioner");
    QTest::addColumn<int>("finding");
    QTest::addColumn<bool>("red");
    // Eight families with four findings each, and the basic air conditioner with four more below,
    // make 36 rows.
    const QList<QPair<const char *, int>> families {
            {"lights", DevicesTreeModel::NodeLights},
            {"automation", DevicesTreeModel::NodeAutomation},
            {"sensors", DevicesTreeModel::NodeSensors},
            {"scenarios", DevicesTreeModel::NodeScenarios},
            {"thermoregulation zone", DevicesTreeModel::NodeThermoregulation},
            {"amplifiers", DevicesTreeModel::NodeSoundSystem},
            {"energy meters", DevicesTreeModel::NodeEnergy},
            {"loads", DevicesTreeModel::NodeLoad}};
    const QList<QPair<const char *, int>> findings {{"no finding", FindingNone},
                                                    {"warning only", FindingWarning},
                                                    {"error only", FindingError},
                                                    {"error and warning", FindingBoth}};
    for (const auto &family : families) {
        for (const auto &finding : findings) {
            QTest::addRow("%s, %s", family.first, finding.first)
                    << family.second << false << finding.second
                    << (finding.second == FindingError || finding.second == FindingBoth);
        }
    }
    // Has rows of its own because its warning and its error arise in another way than those of the
    // zones, which share its node.
    for (const auto &finding : findings) {
        QTest::addRow("basic air conditioner, %s", finding.first)
                << int(DevicesTreeModel::NodeThermoregulation) << true << finding.second
                << (finding.second == FindingError || finding.second == FindingBoth);
    }
}

// A row is painted red for its device's errors, never for a warning alone: the warning
// (no description; no command of a basic air conditioner) shows in the validation list
// with its warning icon and leaves the row as it is.
void tst_AdminConfigurator::onlyErrorsMarkRows()
{
    QFETCH(int, node);
    QFETCH(bool, airConditioner);
    QFETCH(int, finding);
    QFETCH(bool, red);
    const bool warned = finding == FindingWarning || finding == FindingBoth;
    const bool faulty = finding == FindingError || finding == FindingBoth;

    // A project with nothing but what the row needs. Handing it to the editor deletes the one from
    // init, so m_project is not used in this test.
    auto *project = new Configuration(true);
    const int gateway = project->addDevice(WebServerDeviceProperties(
            -1, DeviceNetworkAddress(0, QStringLiteral("192.168.1.20"), 20000, 0, 0, QStringLiteral("12345")),
            true, QStringLiteral("North")));
    // The air conditioner's warning is its missing command, every other one a missing description.
    BaseDeviceProperties *device =
            familyDevice(node, airConditioner, warned && !airConditioner ? QString() : QStringLiteral("Subject"),
                         !warned);
    QVERIFY(device);
    // The air conditioner's error: an address out of range (it may share its address).
    if (airConditioner && faulty)
        device->setAddress(DeviceAddress(500, 5, -1, -1, 0));
    // Added before its twin, so the device under test stays in row 0 of the table.
    const int id = project->addDevice(gateway, device);
    // Any other family's error: a second device on the same address.
    if (faulty && !airConditioner)
        project->addDevice(gateway, familyDevice(node, false, QStringLiteral("Twin")));
    project->clearChanges();
    // isValid looks at the device alone. An address out of range makes it invalid, while an
    // address shared with another device is found only when the validator compares them.
    QCOMPARE(device->isValid(), !(faulty && airConditioner));
    m_editor->setConfiguration(project);
    select(DevicesTreeModel::NodeType(node), gateway);

    DeviceTableView *table = m_editor->devicesTable();
    QVERIFY(table->model());
    // The table shows the very object that was added, not a copy.
    QCOMPARE(table->devices().value(0), device);
    // The colours of a selected or focused row would cover the red or be taken for it.
    table->selectionModel()->clear();
    table->clearFocus();
    // Spans from the first to the last cell, so the picture holds the whole row and not just one
    // column.
    const QRect row = table->visualRect(table->model()->index(0, 0))
                              .united(table->visualRect(table->model()->index(0, table->model()->columnCount() - 1)));
    QVERIFY(!row.isEmpty());
    const QImage painted = table->viewport()->grab(row).toImage();
    QCOMPARE(markedRed(painted), red);
    QCOMPARE(Configuration::hasDeviceErrors(id), faulty);

    // The warning is in the list, with the warning icon.
    const qint64 warningIcon = IconCache::icon(QStringLiteral(":/Images/sign_warning.png")).cacheKey();
    bool listed = false;
    const QAbstractItemModel *findings = m_editor->validationModel();
    for (int i = 0; i < findings->rowCount(); ++i) {
        const QModelIndex entry = findings->index(i, 0);
        const QString text = entry.data().toString();
        // Both the text and the icon must fit, so a warning shown with the error icon does not
        // count as listed.
        if ((text.contains(QLatin1String("has no description")) || text.contains(QLatin1String("has no command")))
            && entry.data(Qt::DecorationRole).value<QIcon>().cacheKey() == warningIcon)
            listed = true;
    }
    QCOMPARE(listed, warned);
}

// A finding that names 400,000 devices is drawn in its row of the validation list, wrapped
// to the list's width, also after the window is made narrower or wider.
void tst_AdminConfigurator::findingsWrapToTheListsWidth()
{
    // The part that repeats has 33 characters, so the text is about 13 million long. Laying out
    // all of it at each resize would keep the window busy, so the waits below also guard against
    // that.
    const QString text = QStringLiteral("These devices share one address: ")
            + QStringLiteral("\"Kitchen ceiling copy\" (123456), ").repeated(400000);
    // Put into the model directly, so the project needs no such number of devices. The short
    // second finding serves to show where the first one ends.
    m_editor->validationModel()->setValidationItems(
            {ValidationItem(ValidationItem::ItemError, ValidationItem::ErrorDuplicateAddress, text, {1, 2}),
             ValidationItem(ValidationItem::ItemWarning, ValidationItem::ErrorNoGateway,
                            QStringLiteral("The project has no gateway."))});
    QListView *list = m_editor->validationList();
    const QModelIndex finding = list->model()->index(0, 0);
    const QModelIndex next = list->model()->index(1, 0);
    const int lineSpacing = list->fontMetrics().lineSpacing();
    // Narrower first, then wider than at the start, so the wrapping has to follow in both
    // directions.
    for (const int width : {1000, 640, 1200}) {
        m_editor->resize(width, 700);
        QTRY_VERIFY(list->viewport()->width() < width && list->viewport()->width() > width - 60);
        // The finding fills more than half of the list without passing its edge, takes at least
        // two lines, and the next one starts right below. The 1 is there because QRect::bottom()
        // is still inside the rectangle.
        QTRY_VERIFY(list->visualRect(finding).width() <= list->viewport()->width()
                    && list->visualRect(finding).width() > list->viewport()->width() / 2
                    && list->visualRect(finding).height() >= 2 * lineSpacing
                    && list->visualRect(next).top() == list->visualRect(finding).bottom() + 1);
        QCOMPARE(list->horizontalScrollBar()->maximum(), 0);
    }
}

void tst_AdminConfigurator::findingsReadNamesInTheirOwnOrder_data()
{
    TestSupport::addNameRows({"en", "ar"}, {
            {"a Latin name", QStringLiteral("Ground floor gateway")},
            {"an Arabic name", QString::fromUtf8("بوابة الطابق الأرضي")}});
}

// In the validation list, in Arabic too, a finding names a gateway in quotes with its id as
// one piece that reads in the name's own order: "Ground floor gateway" (1) left to right,
// an Arabic name right to left; English findings of Latin names are as they always were.
void tst_AdminConfigurator::findingsReadNamesInTheirOwnOrder()
{
    QFETCH(QString, language);
    QFETCH(QString, name);
    const ProgramCatalogs catalogs(QStringLiteral("SentrelAdmin"));
    const Qt::LayoutDirection direction = ProgramCatalogs::use(language);
    // The language switch reaches the widgets through events, so the test waits until the editor
    // has turned.
    QTRY_COMPARE(m_editor->layoutDirection(), direction);
    auto *gateway = static_cast<WebServerDeviceProperties *>(m_project->getDeviceById(m_north));
    gateway->setDescription(name);
    // A password of one digit is too short, which makes the validator report this gateway with its
    // name and id.
    gateway->setNetAddress(gateway->networkAddress().cloneWithPass(QStringLiteral("1")));
    // As the main window does after a language switch.
    m_editor->retranslateUi();

    QAbstractItemModel *model = m_editor->validationModel();
    QModelIndex finding;
    // The number of other findings does not matter, as the row is looked up by the name it
    // contains.
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->index(row, 0).data().toString().contains(name))
            finding = model->index(row, 0);
    }
    QVERIFY(finding.isValid());
    const QString reference = QStringLiteral("\"%1\" (%2)").arg(name).arg(m_north);

    QListView *list = m_editor->validationList();
    const QModelIndex shown = list->model()->index(finding.row(), 0);
    QTRY_VERIFY(!list->visualRect(shown).isEmpty());
    const QStringList lines = TestSupport::DrawnText(list->viewport()).visualLines(list->visualRect(shown));
    // The reference drawn by itself gives the order to expect. Finding the same sequence inside
    // the drawn line shows that the sentence around it moved no part of it.
    const QString seen = TestSupport::DrawnText::seenOnItsOwn(reference);
    QVERIFY2(lines.join(QLatin1Char('|')).contains(seen),
            qPrintable(QStringLiteral("\"%1\" drawn, not \"%2\"").arg(lines.join(QLatin1Char('|')), seen)));
    // A first-strong isolate, but in English for a Latin name: the text as it always was.
    const QString text = finding.data().toString();
    if (direction == Qt::LeftToRight && !name.isRightToLeft())
        QCOMPARE(text, QStringLiteral("The password of gateway %1 must be 5 to 9 digits.").arg(reference));
    else
        QVERIFY2(text.contains(FIRST_STRONG_ISOLATE + reference + POP_DIRECTIONAL_ISOLATE), qPrintable(text));
}

void tst_AdminConfigurator::editValidatesAndTellsTheContext()
{
    select(DevicesTreeModel::NodeLights, m_north);
    QSignalSpy context(m_editor.get(), &AdminConfigurator::contextChanged);
    QAbstractItemModel *model = m_editor->devicesTable()->model();
    QVERIFY(model->setData(model->index(0, 0), QStringLiteral("Renamed")));
    // How often the context is told is left open; once is enough to keep the actions current.
    QVERIFY(context.count() >= 1);
    QVERIFY(m_project->hasChanges());
    ActionManager::updateActionStates(m_editor.get());
}

// The address column lists area, point, level and interface in this order, with E for a part that
// the new device leaves empty. The group is what the project is asked by, the type is the node
// that is chosen in the tree.
void tst_AdminConfigurator::addDevice_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("deviceType");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QList<int>>("address");
    const int E = DeviceAddress::EMPTY_INT_VALUE;
    QTest::newRow("lights") << 7 << 1 << 2003 << "Actuator" << QList<int>{1, 1, 3, 1};
    QTest::newRow("sensors") << 8 << 5 << 21002 << "Sensor" << QList<int>{1, 1, 3, E};
    QTest::newRow("automation") << 9 << 2 << 3001 << "Shutter" << QList<int>{1, 1, 3, 1};
    QTest::newRow("scenarios") << 10 << 3 << 1002 << "Scenario" << QList<int>{1, 1, 3, 1};
    QTest::newRow("thermoregulation") << 11 << 4 << 8003 << "Probe" << QList<int>{1, 1, E, E};
    // The -1 leaves the device type of a new amplifier unchecked.
    QTest::newRow("sound system") << 12 << 8 << -1 << "Amplifier" << QList<int>{1, 1, 3, 1};
    QTest::newRow("energy") << 13 << 9 << 7051 << "Interface" << QList<int>{1, E, E, E};
    QTest::newRow("load") << 14 << 10 << 18001 << "Load" << QList<int>{1, E, E, E};
}

void tst_AdminConfigurator::addDevice()
{
    QFETCH(int, type);
    QFETCH(int, group);
    QFETCH(int, deviceType);
    QFETCH(QString, description);
    QFETCH(QList<int>, address);
    select(DevicesTreeModel::NodeType(type), m_south);
    QList<BaseDeviceProperties *> before;
    m_project->getDevicesByGroup(before, group, m_south, true);
    // No explicit update is needed here: choosing the node changed the context, and the connection
    // made in makeEditor recomputed the actions.
    QVERIFY(action(ActionManager::DEVICES_ADD_ACTION)->isEnabled());
    action(ActionManager::DEVICES_ADD_ACTION)->trigger();
    QList<BaseDeviceProperties *> after;
    m_project->getDevicesByGroup(after, group, m_south, true);
    QCOMPARE(after.size(), before.size() + 1);
    // A new device goes to the end of its family on that gateway.
    const BaseDeviceProperties *added = after.last();
    QCOMPARE(added->m_description, description);
    if (deviceType > 0)
        QCOMPARE(added->m_deviceType, deviceType);
    QCOMPARE((QList<int>{added->m_address.m_areaId, added->m_address.m_pointId, added->m_address.m_level,
                         added->m_address.m_interface}),
             address);
    QCOMPARE(added->m_address.m_pul, 0);
    QVERIFY(added->m_address.m_groups.isEmpty());
    // Added to the gateway whose node is chosen, although the other one has devices of these
    // families too.
    QCOMPARE(m_project->getServerForDevice(added->m_id), m_south);
}

void tst_AdminConfigurator::addRefusedWhenFamilyIsFull()
{
    // Six lights over both gateways: the family is full at six.
    TestSupport::useInitSettings({{QStringLiteral("Limits/maxDevicesPerType"), 6}});
    TestSupport::FakePrompter prompter;
    // This gateway has a single light, the other one five. The limit of six is reached only
    // because the lights of the whole project are counted.
    select(DevicesTreeModel::NodeLights, m_south);
    const int count = m_project->devicesCount();
    action(ActionManager::DEVICES_ADD_ACTION)->trigger();
    // The refusal comes before anything is added, not by taking a device out again.
    QCOMPARE(m_project->devicesCount(), count);
    QCOMPARE(prompter.texts(), QStringList{"Maximum allowed devices per page is 6"});
    QCOMPARE(prompter.seen().first().buttons, QStringList{"OK"});
    // The settings are static and initTestCase runs just once, so the limit is put back by hand
    // for the tests that follow.
    TestSupport::useInitSettings({{QStringLiteral("Limits/maxDevicesPerType"), 300}});
}

void tst_AdminConfigurator::addGatewayKeepsPlantListCurrent()
{
    select(DevicesTreeModel::NodePlantList, -1);
    action(ActionManager::DEVICES_ADD_ACTION)->trigger();
    // Two gateways from makeProject and the new one.
    QCOMPARE(m_project->webServers().size(), 3);
    QCOMPARE(m_editor->devicesTree()->selectedNodeType(), DevicesTreeModel::NodePlantList);
    QAbstractItemModel *tree = m_editor->devicesTree()->model();
    TestSupport::attachTester(tree);
    // The plant list is the second child of the first top node. The new gateway is its third
    // child, row 2.
    const QModelIndex plants = tree->index(1, 0, tree->index(0, 0));
    QCOMPARE(tree->rowCount(plants), 3);
    QCOMPARE(tree->data(tree->index(2, 0, plants)).toString(), QStringLiteral("WebServer"));
}

void tst_AdminConfigurator::removeAsksWithTheDescription_data()
{
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("question");
    QTest::addColumn<int>("left");
    // Row 1 holds "Light 2". A single device is named in the question, while for more than one the
    // question is general.
    QTest::newRow("one, yes") << QList<int>{1} << "Yes" << "Are you sure you want to delete \"Light 2\" device?" << 4;
    QTest::newRow("two, yes") << QList<int>{1, 2} << "Yes" << "Are you sure you want to delete selected devices?" << 3;
    QTest::newRow("one, no") << QList<int>{1} << "No" << "Are you sure you want to delete \"Light 2\" device?" << 5;
}

void tst_AdminConfigurator::removeAsksWithTheDescription()
{
    QFETCH(QList<int>, rows);
    QFETCH(QString, answer);
    QFETCH(QString, question);
    QFETCH(int, left);
    TestSupport::FakePrompter prompter;
    prompter.answer(answer);
    // The FakePrompter above already stands in for the real boxes; without it the question raised
    // by the action would wait for a user.
    select(DevicesTreeModel::NodeLights, m_north);
    selectRows(rows);
    action(ActionManager::DEVICES_REMOVE_ACTION)->trigger();
    QCOMPARE(prompter.texts(), QStringList{question});
    QCOMPARE(prompter.seen().first().buttons, (QStringList{"Yes", "No"}));
    QCOMPARE(m_editor->devicesTable()->devicesCount(), left);
    QList<BaseDeviceProperties *> lights;
    // The table and the project are both counted, so a row that vanished from the view but stayed
    // in the project would be noticed.
    m_project->getDevicesByGroup(lights, DeviceGroupActuators, m_north, true);
    QCOMPARE(lights.size(), left);
}

void tst_AdminConfigurator::removeQuestionReadsTheNameInItsOwnOrder_data()
{
    // "#2 hall light" begins with characters that have no strong direction, which an Arabic
    // sentence would carry to the other side. The last name mixes both directions in itself.
    TestSupport::addNameRows({"en", "ar"}, {
            {"a Latin name", QStringLiteral("Light 2")},
            {"a name that starts with a number", QStringLiteral("#2 hall light")},
            {"an Arabic name with Latin letters", QString::fromUtf8("ضوء TV")}});
}

// The question before a device is deleted quotes its description, which reads in its own
// order inside the sentence of either direction, as the box draws it.
void tst_AdminConfigurator::removeQuestionReadsTheNameInItsOwnOrder()
{
    QFETCH(QString, language);
    QFETCH(QString, name);
    const ProgramCatalogs catalogs(QStringLiteral("SentrelAdmin"));
    const Qt::LayoutDirection direction = ProgramCatalogs::use(language);
    QTRY_COMPARE(m_editor->layoutDirection(), direction);
    TestSupport::FakePrompter prompter;
    // An empty answer picks no button and so does not confirm: the five devices are still there
    // afterwards.
    prompter.answer(QString());
    select(DevicesTreeModel::NodeLights, m_north);
    // Renamed after the node was chosen, so the question must read the description when it is
    // asked and not one kept earlier.
    m_editor->devicesTable()->devices().at(1)->setDescription(name);
    selectRows({1});
    action(ActionManager::DEVICES_REMOVE_ACTION)->trigger();
    QCOMPARE(prompter.texts().size(), 1);
    const QString text = prompter.texts().first();
    if (direction == Qt::LeftToRight && !name.isRightToLeft())
        QCOMPARE(text, QStringLiteral("Are you sure you want to delete \"%1\" device?").arg(name));
    else
        QVERIFY2(text.contains(QLatin1Char('"') + FIRST_STRONG_ISOLATE + name + POP_DIRECTIONAL_ISOLATE + QLatin1Char('"')),
                qPrintable(text));
    QCOMPARE(m_editor->devicesTable()->devicesCount(), 5);
    // As the box's label draws it.
    const QStringList lines = TestSupport::DrawnText::seenInALabel(
            Kelvora::Utilities::Localization::PathDirection::linesInDirection(text));
    // The quotes belong to the sentence and lie outside the isolate. They must still be drawn
    // right beside the name, on both of its sides.
    const QString seen = QLatin1Char('"') + TestSupport::DrawnText::seenOnItsOwn(name) + QLatin1Char('"');
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().contains(seen), qPrintable(QStringLiteral("\"%1\" drawn, not \"%2\"").arg(lines.first(), seen)));
}

void tst_AdminConfigurator::selectionAfterRemove_data()
{
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<QString>("selected"); // description of the current device afterwards
    // The device that moves up into the first removed row is selected: without Lights 2 and 3, row
    // 1 holds "Light 4".
    QTest::newRow("rows 2 and 3") << QList<int>{1, 2} << "Light 4";
    // Nothing follows the removed rows, so the selection falls back to the new last row, "Light
    // 3".
    QTest::newRow("last two") << QList<int>{3, 4} << "Light 3";
    QTest::newRow("all") << QList<int>{0, 1, 2, 3, 4} << QString();
}

void tst_AdminConfigurator::selectionAfterRemove()
{
    QFETCH(QList<int>, rows);
    QFETCH(QString, selected);
    TestSupport::FakePrompter prompter;
    select(DevicesTreeModel::NodeLights, m_north);
    selectRows(rows);
    action(ActionManager::DEVICES_REMOVE_ACTION)->trigger();
    QList<int> ids;
    // Asks for ids and not for rows, so the result can be looked up in the project even though the
    // rows have moved.
    m_editor->devicesTable()->selectedDevices(ids);
    if (selected.isEmpty()) {
        QVERIFY(ids.isEmpty());
    } else {
        QCOMPARE(ids.size(), 1);
        QCOMPARE(m_project->getDeviceById(ids.first())->m_description, selected);
    }
}

void tst_AdminConfigurator::removeGatewaySelectsNeighbour_data()
{
    QTest::addColumn<int>("gateways");
    QTest::addColumn<int>("removed"); // index in project order
    QTest::addColumn<int>("expected"); // index in the old order, -1 for none
    // The last gateway has none after it, so the one before it is chosen. In the next row the
    // first is removed and the one after it takes over: both give index 1 of the old order.
    QTest::newRow("last of three") << 3 << 2 << 1;
    QTest::newRow("first of three") << 3 << 0 << 1;
    QTest::newRow("only") << 1 << 0 << -1;
}

void tst_AdminConfigurator::removeGatewaySelectsNeighbour()
{
    QFETCH(int, gateways);
    QFETCH(int, removed);
    QFETCH(int, expected);
    TestSupport::FakePrompter prompter;
    auto *project = new Configuration(true);
    QList<int> ids;
    // The ids are kept in the old order, because an index no longer fits the project after the
    // removal.
    for (int i = 0; i < gateways; ++i)
        ids.append(project->addDevice(WebServerDeviceProperties(-1, DeviceNetworkAddress(), true,
                                                                QStringLiteral("G%1").arg(i))));
    m_editor->setConfiguration(project);
    select(DevicesTreeModel::NodePlant, ids.at(removed));
    action(ActionManager::DEVICES_REMOVE_ACTION)->trigger();
    QCOMPARE(project->webServers().size(), gateways - 1);
    if (expected < 0) {
        // Without gateways the tree is left with no chosen node, and the editor has to cope with
        // that.
        QCOMPARE(m_editor->devicesTree()->selectedNodeType(), DevicesTreeModel::None);
    } else {
        QCOMPARE(m_editor->devicesTree()->selectedNodeType(), DevicesTreeModel::NodePlant);
        QCOMPARE(m_editor->devicesTree()->selectedServerId(), ids.at(expected));
    }
}

void tst_AdminConfigurator::removeAllOnlyThisGatewaysFamily()
{
    TestSupport::FakePrompter prompter;
    select(DevicesTreeModel::NodeLights, m_north);
    action(ActionManager::DEVICES_REMOVE_ALL_ACTION)->trigger();
    QCOMPARE(prompter.texts(), QStringList{"Are you sure you want to delete all devices?"});
    QCOMPARE(m_editor->devicesTable()->devicesCount(), 0);
    // The same family on the other gateway stays, and so does another family on this one.
    QCOMPARE(m_project->devicesCountByGroup(DeviceGroupActuators, m_south), 1);
    QCOMPARE(m_project->devicesCountByGroup(DeviceGroupShutters, m_north), 1);

    // On the plant list the same action removes the gateways themselves.
    select(DevicesTreeModel::NodePlantList, -1);
    action(ActionManager::DEVICES_REMOVE_ALL_ACTION)->trigger();
    QVERIFY(m_project->webServers().isEmpty());
}

void tst_AdminConfigurator::move_data()
{
    QTest::addColumn<bool>("up");
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<QStringList>("order");
    QTest::addColumn<QList<int>>("selectedAfter");
    QTest::newRow("up 2 and 3") << true << QList<int>{1, 2} << QStringList{"2", "3", "1", "4", "5"}
                                << QList<int>{0, 1};
    // Each selected device passes its own upper neighbour: Light 2 goes above Light 1 and Light 4
    // above Light 3, so the gap between the two is kept.
    QTest::newRow("up 2 and 4") << true << QList<int>{1, 3} << QStringList{"2", "1", "4", "3", "5"}
                                << QList<int>{0, 2};
    QTest::newRow("down 3 and 4") << false << QList<int>{2, 3} << QStringList{"1", "2", "5", "3", "4"}
                                  << QList<int>{3, 4};
    // Light 1 cannot go higher, and so nothing moves: Light 3 stays as well, though it has room
    // above it. The same holds downwards for the last device in the next row.
    QTest::newRow("up with first") << true << QList<int>{0, 2} << QStringList{"1", "2", "3", "4", "5"}
                                   << QList<int>{0, 2};
    QTest::newRow("down with last") << false << QList<int>{4} << QStringList{"1", "2", "3", "4", "5"}
                                    << QList<int>{4};
}

void tst_AdminConfigurator::move()
{
    QFETCH(bool, up);
    QFETCH(QList<int>, rows);
    QFETCH(QStringList, order);
    QFETCH(QList<int>, selectedAfter);
    select(DevicesTreeModel::NodeLights, m_north);
    selectRows(rows);
    // The slots are called by name, so renaming one still compiles here and shows only when the
    // test runs.
    m_editor->metaObject()->invokeMethod(m_editor.get(), up ? "moveUp" : "moveDown");
    QStringList expected;
    for (const QString &n : order)
        expected.append(QStringLiteral("Light ") + n);
    QCOMPARE(tableDescriptions(), expected);
    QList<BaseDeviceProperties *> lights;
    m_project->getDevicesByGroup(lights, DeviceGroupActuators, m_north, true);
    // Compares the pointers in order, so the move has to reach the project and not just the table,
    // or it would be lost on saving.
    QCOMPARE(lights, m_editor->devicesTable()->devices());
    QList<int> selectedRows;
    for (const QModelIndex &index : m_editor->devicesTable()->selectionModel()->selectedRows())
        selectedRows.append(index.row());
    // selectedRows() promises no order, while the expected rows are listed upwards.
    std::sort(selectedRows.begin(), selectedRows.end());
    QCOMPARE(selectedRows, selectedAfter);
}

void tst_AdminConfigurator::actionStates_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("gateway");
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<QString>("enabled"); // a r R u d: add, remove, remove all, up, down
    QTest::newRow("gadget") << 1 << false << QList<int>() << "-----";
    QTest::newRow("plant list") << 3 << false << QList<int>() << "a-R--";
    QTest::newRow("gateway") << 4 << true << QList<int>() << "-r---";
    QTest::newRow("lights, none selected") << 7 << true << QList<int>() << "a-R--";
    QTest::newRow("lights, middle") << 7 << true << QList<int>{2} << "arRud";
    // One selected row at the top is enough to turn moving up off, while down stays on because the
    // last row is not selected. This fits the rule that the move is done for all selected rows or
    // for none.
    QTest::newRow("lights, first and middle") << 7 << true << QList<int>{0, 2} << "arR-d";
    QTest::newRow("lights, last") << 7 << true << QList<int>{4} << "arRu-";
    // A single device is first and last at once, so it can move in neither direction.
    QTest::newRow("sensors, the only one") << 8 << true << QList<int>{0} << "arR--";
    QTest::newRow("scenarios, empty") << 10 << true << QList<int>() << "a----";
}

void tst_AdminConfigurator::actionStates()
{
    QFETCH(int, type);
    QFETCH(bool, gateway);
    QFETCH(QList<int>, rows);
    QFETCH(QString, enabled);
    select(DevicesTreeModel::NodeType(type), gateway ? m_north : -1);
    if (!rows.isEmpty())
        selectRows(rows);
    ActionManager::updateActionStates(m_editor.get());
    const QStringList keys = {ActionManager::DEVICES_ADD_ACTION, ActionManager::DEVICES_REMOVE_ACTION,
                              ActionManager::DEVICES_REMOVE_ALL_ACTION, ActionManager::DEVICES_MOVE_UP_ACTION,
                              ActionManager::DEVICES_MOVE_DOWN_ACTION};
    QString actual;
    // An action that is on gives the letter expected at its place, or "?" where "-" was expected.
    // With "arR-d" expected and moving up wrongly on, the result is "arR?d", so the failure
    // message shows which action is wrong.
    for (int i = 0; i < keys.size(); ++i)
        actual.append(action(keys.at(i))->isEnabled() ? enabled.at(i) == QLatin1Char('-') ? QLatin1Char('?')
                                                                                           : enabled.at(i)
                                                      : QLatin1Char('-'));
    QCOMPARE(actual, enabled);

    // Without a project every device action is off.
    m_editor->clearConfiguration();
    ActionManager::updateActionStates(m_editor.get());
    for (const QString &key : keys)
        QVERIFY(!action(key)->isEnabled());
}

void tst_AdminConfigurator::deleteKeyRemoves()
{
    TestSupport::FakePrompter prompter;
    prompter.answer(QStringLiteral("Yes"));
    select(DevicesTreeModel::NodeLights, m_north);
    // The key press goes to the table, so the table needs the focus and a current cell, as after a
    // click by the user.
    m_editor->devicesTable()->setFocus();
    m_editor->devicesTable()->setCurrentIndex(m_editor->devicesTable()->model()->index(0, 0));
    selectRows({0});
    // The remove action has to be on before the key is pressed, which depends on the row selected
    // just above.
    ActionManager::updateActionStates(m_editor.get());
    QTest::keyClick(m_editor->devicesTable(), Qt::Key_Delete);
    QCOMPARE(prompter.texts().size(), 1);
    QCOMPARE(m_editor->devicesTable()->devicesCount(), 4);
}

void tst_AdminConfigurator::replacingProjectDeletesOldOnceWithoutObserver()
{
    s_destroyed = 0;
    // Starts on the wrong value, so the check passes only if the destructor has really written to
    // it.
    s_observedWhileDying = true;
    auto *watched = new WatchedConfiguration;
    m_editor->setConfiguration(watched);
    QCOMPARE(watched->observer(), m_editor.get());
    // Replacing the project has to detach the editor first and delete the old project second;
    // otherwise a dying project could still call back into the editor.
    m_editor->setConfiguration(TestSupport::makeProject());
    QCOMPARE(s_destroyed, 1);
    QVERIFY(!s_observedWhileDying);
    // The project that goes away here is a plain one and is not counted, so the next count still
    // stands at one until the editor is deleted.
    m_editor->setConfiguration(new WatchedConfiguration);
    // The editor owns its project and deletes it with itself. The reset in cleanup then finds an
    // empty pointer and does nothing.
    m_editor.reset();
    QCOMPARE(s_destroyed, 2);
    QVERIFY(!s_observedWhileDying);
}

void tst_AdminConfigurator::clearingLeavesNoFindings()
{
    select(DevicesTreeModel::NodeLights, m_north);
    BaseDeviceProperties *first = m_editor->devicesTable()->devices().at(0);
    m_editor->devicesTable()->devices().at(1)->setAddress(first->m_address);
    // Makes sure there are marks to clear; with none, the checks below would pass without showing
    // anything.
    QVERIFY(!Configuration::devicesWithErrors().isEmpty());
    // Set up after the edit, so it counts only what clearing causes: exactly one signal, however
    // many parts of the editor are emptied.
    QSignalSpy context(m_editor.get(), &AdminConfigurator::contextChanged);
    m_editor->clearConfiguration();
    QCOMPARE(m_editor->configuration(), nullptr);
    QCOMPARE(m_editor->validationModel()->rowCount(), 0);
    // The marks are static and do not go away with the project. Left over, they could colour a
    // device of the next project that has the same id.
    QVERIFY(Configuration::devicesWithErrors().isEmpty());
    QCOMPARE(m_editor->devicesTree()->model(), nullptr);
    QCOMPARE(m_editor->devicesTable()->model(), nullptr);
    QCOMPARE(context.count(), 1);
}

QTEST_MAIN(tst_AdminConfigurator)
#include "tst_AdminConfigurator.moc"
