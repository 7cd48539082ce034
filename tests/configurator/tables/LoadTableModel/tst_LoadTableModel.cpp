/*
 * Tests a table model for load devices together with its delegate, cell editors and dialog,
 * through a visible table and, in the last test, inside the full configurator window. Before each
 * test a new project with two loads is built: "Oven" in row 0, whose type allows economic
 * evaluation, and "Washer" in row 1, whose type does not. Tests then open a cell editor or call
 * the model directly, and compare the device records, the cell data, the dataChanged signals and
 * the captured log lines. The records are shared between project and model, so a test may also
 * alter a record behind the model's back.
 */
#include "ConfiguratorTestSupport.h"

#include "configurator/shell/ActionManager.h"
#include "configurator/shell/AdminConfigurator.h"
#include "configurator/shell/DeviceTableView.h"
#include "configurator/shell/DevicesTree.h"
#include "configurator/tables/BasePropertyEditorControl.h"
#include "configurator/tables/CurrencyEvalEditor.h"
#include "configurator/tables/DeviceTypeEditor.h"
#include "configurator/tables/EconomicEvalEditor.h"
#include "configurator/tables/EconomicEvalTableModel.h"
#include "configurator/tables/LoadDelegate.h"
#include "configurator/tables/LoadTableModel.h"
#include "configurator/tables/YesNoEditor.h"
#include "devices/ConfigUtilities.h"
#include "devices/LoadDeviceProperties.h"
#include "devices/MetaTypes.h"
#include "log/Logger.h"

#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <memory>

using namespace Kelvora::Configurator;
using namespace Kelvora::Configurator::TableModels;
using namespace Kelvora::Devices;
using Kelvora::Log::Logger;

// Qt Test runs init() and cleanup() around each test function and around each row of a _data
// function, so no test sees changes made by another. Expected values such as area 5 or row 1 rest
// on the two loads that init() creates, so changing those there affects most of the tests.
class tst_LoadTableModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void headersAndSections();
    void cells();
    void addressCombo_data();
    void addressCombo();
    void numberTheComboLacksIsKept();
    void centralUnitWritesNoLogLine();
    void typeWithoutEvaluation();
    void loadWithoutEvaluationWhenOpened();
    void recordOfAnotherFamily();
    void typeComboAndRedMark();
    void economicEvaluationDialog_data();
    void economicEvaluationDialog();
    void inTheCentralEditor();

private:
    // Opens the editor of a cell in m_view and returns it, or null where the cell cannot be
    // edited; typeWithoutEvaluation() relies on the null.
    QWidget *openEditor(int row, int column);

    // Holds the project between init() and cleanup(). inTheCentralEditor() releases it early, so
    // cleanup() has to cope with an empty pointer.
    std::unique_ptr<Configuration> m_project;
    // Plain pointers to the devices added to m_project, in table order: at(0) is Oven and at(1) is
    // Washer. They must not be used once the project is gone.
    QList<BaseDeviceProperties *> m_loads;
    std::unique_ptr<QWidget> m_window;
    QTableView *m_view = nullptr;
    // Created with m_view as its parent, so it goes away with the view and needs no deletion of
    // its own.
    LoadTableModel *m_model = nullptr;
    // Collects log lines from the end of init() on. Tests search it both for lines that must
    // appear and for lines that must not.
    QStringList m_log;
};

void tst_LoadTableModel::initTestCase()
{
    TestSupport::startLoggedTest(QStringLiteral("tst_LoadTableModel"));
}

void tst_LoadTableModel::init()
{
    // Filled in by makeProject() and then used as the parent of both loads and as the place to
    // collect them from.
    int north = 0;
    m_project.reset(TestSupport::makeProject(&north));
    auto *evaluated = new LoadDeviceProperties(-1, DeviceTypeLoadEvaluated, DeviceAddress(5, -1, -1, -1, 0),
                                               QStringLiteral("Oven"), true);
    // Oven starts with evaluation switched on, so the tests can observe it being switched off by a
    // type change or by the dialog.
    evaluated->setIsEconomicEvaluationEnabled(true);
    m_project->addDevice(north, evaluated);
    m_project->addDevice(north, new LoadDeviceProperties(-1, DeviceTypeLoad, DeviceAddress(12, -1, -1, -1, 0),
                                                         QStringLiteral("Washer"), false));
    // The list is a member and would otherwise still hold the previous test's pointers when it is
    // filled again.
    m_loads.clear();
    m_project->getDevicesByGroup(m_loads, DeviceGroupLoads, north, true);
    // Guards the at(0) and at(1) calls in the tests, and shows that the project brings no loads of
    // its own into this list.
    QCOMPARE(m_loads.size(), 2);
    m_view = TestSupport::tableWindow(m_window, QSize(800, 300));
    m_model = new LoadTableModel(m_loads, m_view);
    // The delegate gets the model as its parent, so view, model and delegate form one chain of
    // ownership.
    QVERIFY(TestSupport::showTable(m_view, m_model, new EditDelegates::LoadDelegate(m_model)));
    TestSupport::captureLog(m_log);
}

void tst_LoadTableModel::cleanup()
{
    // Takes both the window and the project, since the model in the window works on records of
    // that project.
    TestSupport::resetTableTest(m_window, m_project);
}

QWidget *tst_LoadTableModel::openEditor(int row, int column)
{
    return TestSupport::openEditor(m_view, m_model->index(row, column));
}

void tst_LoadTableModel::headersAndSections()
{
    QCOMPARE(m_model->columnCount(), 5);
    const QStringList headers = {QStringLiteral("Description"), QStringLiteral("Central unit presence"),
                                 QStringLiteral("Address"), QStringLiteral("Type"),
                                 QStringLiteral("Economic evaluation")};
    for (int section = 0; section < 5; ++section)
        QCOMPARE(m_model->headerData(section, Qt::Horizontal).toString(), headers.at(section));
    QVERIFY(!m_model->headerData(1, Qt::Vertical).isValid());
    QVERIFY(!m_model->headerData(1, Qt::Horizontal, Qt::ToolTipRole).isValid());
    // Indexed by the Column value, giving the table section or -1 for a column this table lacks.
    // For example, Column(1) is section 3 (Type), Column(9) is section 4 (Economic evaluation),
    // and Column(3) to Column(8) have no section.
    const QList<int> sections = {0, 3, 2, -1, -1, -1, -1, -1, -1, 4, 1};
    for (int column = 0; column <= 10; ++column)
        QCOMPARE(m_model->columnIndex(Column(column)), sections.at(column));
    // One past the last value in the list above: an unknown column must give -1 as well.
    QCOMPARE(m_model->columnIndex(Column(11)), -1);
    QCOMPARE(m_model->getHelpMessage(m_model->index(0, 1)).caption(), QStringLiteral("Central unit presence"));
    // Section 4 has no help text, and asking for it must still return a usable, empty message.
    QCOMPARE(m_model->getHelpMessage(m_model->index(0, 4)).text(), QString());
}

void tst_LoadTableModel::cells()
{
    QCOMPARE(m_model->index(0, 0).data().toString(), QStringLiteral("Oven"));
    QCOMPARE(m_model->index(0, 1).data().toString(), ConfigUtilities::getYesNoString(true));
    QCOMPARE(m_model->index(1, 1).data().toString(), ConfigUtilities::getYesNoString(false));
    QVERIFY(m_model->index(0, 1).data(Qt::DecorationRole).isValid());
    // The expected text comes from the same helper with the device type passed along, so the test
    // does not fix the format of an address.
    QCOMPARE(m_model->index(0, 2).data().toString(),
             ConfigUtilities::addressString(m_loads.at(0)->m_address, DeviceTypeLoadEvaluated));
    QCOMPARE(m_model->index(0, 4).data().toString(), QStringLiteral("Enabled"));
    QCOMPARE(m_model->index(1, 4).data().toString(), QStringLiteral("Disabled"));
}

void tst_LoadTableModel::addressCombo_data()
{
    QTest::addColumn<int>("chosen");
    // Both ends of the range 0 to 63 plus one value between them. None equals the start value 5,
    // since choosing the current entry would cause no change.
    QTest::newRow("first") << 0;
    QTest::newRow("last") << 63;
    QTest::newRow("middle") << 30;
}

void tst_LoadTableModel::addressCombo()
{
    QFETCH(int, chosen);
    auto *combo = qobject_cast<QComboBox *>(openEditor(0, 2));
    QVERIFY(combo);
    // Areas 0 to 63 give 64 entries, and the next line shows that entry 63 carries the number 63,
    // so index and area are the same here.
    QCOMPARE(combo->count(), 64);
    QCOMPARE(combo->itemData(63).toInt(), 63);
    QCOMPARE(combo->currentData().toInt(), 5);
    QSignalSpy changed(m_model, &QAbstractItemModel::dataChanged);
    // Becomes null when the editor is deleted. Choosing an entry must commit and close the editor
    // by itself, and since that may need the event loop, the test waits for it below.
    QPointer<QWidget> guard(combo);
    combo->setCurrentIndex(chosen);
    QTRY_VERIFY(guard.isNull());
    QCOMPARE(m_loads.at(0)->m_address.m_areaId, chosen);
    // One choice gives exactly one notification and one log line; a second commit while the editor
    // closes would show up here.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(m_log.count(QStringLiteral("Address changed of device Oven")), 1);
    // The same number again changes nothing and is no success.
    QVERIFY(!m_model->setData(m_model->index(0, 2), chosen, Qt::EditRole));
}

void tst_LoadTableModel::numberTheComboLacksIsKept()
{
    // Area 70 lies beyond the last combo entry, 63. It is set on the record directly, as a loaded
    // project might contain it.
    m_loads.at(1)->setAddress(m_loads.at(1)->m_address.cloneWithAreaId(70));
    auto *combo = qobject_cast<QComboBox *>(openEditor(1, 2));
    QVERIFY(combo);
    // With no entry for 70 the combo shows its first one, so its current data says nothing about
    // the record.
    QCOMPARE(combo->currentIndex(), 0);
    // Commits without any choice by the user. If the delegate simply wrote the current entry, the
    // area would drop from 70 to 0; it must stay 70.
    m_view->itemDelegate()->setModelData(combo, m_model, m_model->index(1, 2));
    QCOMPARE(m_loads.at(1)->m_address.m_areaId, 70);
}

void tst_LoadTableModel::centralUnitWritesNoLogLine()
{
    auto *combo = qobject_cast<Editors::YesNoEditor *>(openEditor(1, 1));
    QVERIFY(combo);
    QCOMPARE(combo->currentIndex(), 0);
    QPointer<QWidget> guard(combo);
    // Index 0 is "No" and index 1 is "Yes", so this switches the Washer from absent to present.
    combo->setCurrentIndex(1);
    QTRY_VERIFY(guard.isNull());
    auto *washer = static_cast<LoadDeviceProperties *>(m_loads.at(1));
    QVERIFY(washer->hasCentralUnit());
    QCOMPARE(m_model->index(1, 1).data().toString(), ConfigUtilities::getYesNoString(true));
    // Unlike an address change, this edit must leave no line that names the device.
    for (const QString &line : std::as_const(m_log))
        QVERIFY2(!line.contains(QStringLiteral("Washer")), qPrintable(line));
}

void tst_LoadTableModel::typeWithoutEvaluation()
{
    auto *oven = static_cast<LoadDeviceProperties *>(m_loads.at(0));
    const QModelIndex evaluation = m_model->index(0, 4);
    // Taken before the type change, to prove that the cell is disabled by that change and was not
    // disabled from the start.
    QVERIFY(m_model->flags(evaluation) & Qt::ItemIsEnabled);
    QSignalSpy changed(m_model, &QAbstractItemModel::dataChanged);
    QVERIFY(m_model->setData(m_model->index(0, 3), int(DeviceTypeLoad), Qt::EditRole));
    QCOMPARE(oven->m_deviceType, DeviceTypeLoad);
    QVERIFY(!oven->isEconomicEvaluationEnabled());
    QCOMPARE(m_model->flags(evaluation), Qt::NoItemFlags);
    // The evaluation cell is announced with the type.
    bool announced = false;
    // Each signal carries a top left and a bottom right index. A range from (0,3) to (0,4) covers
    // the evaluation cell, while (0,3) to (0,3) does not; without such a signal the view would
    // keep drawing the old state.
    for (const QList<QVariant> &signal : std::as_const(changed)) {
        const QModelIndex from = signal.at(0).toModelIndex();
        const QModelIndex to = signal.at(1).toModelIndex();
        announced = announced || (from.row() <= 0 && to.row() >= 0 && from.column() <= 4 && to.column() >= 4);
    }
    QVERIFY(announced);
    QCOMPARE(evaluation.data().toString(), QStringLiteral("Disabled"));
    // The view prints this warning when asked to edit a cell that is not editable. The expectation
    // has to be registered before the call, and the test fails if the message does not come.
    QTest::ignoreMessage(QtWarningMsg, "edit: editing failed");
    QVERIFY(!openEditor(0, 4));

    // Going back to the evaluated type enables the cell again but does not restore the setting: it
    // was cleared on the way out and stays off.
    QVERIFY(m_model->setData(m_model->index(0, 3), int(DeviceTypeLoadEvaluated), Qt::EditRole));
    QVERIFY(!oven->isEconomicEvaluationEnabled());
    QVERIFY(m_model->flags(evaluation) & Qt::ItemIsEnabled);
    // A type the record does not allow changes nothing.
    QVERIFY(!m_model->setData(m_model->index(0, 3), 4711, Qt::EditRole));
    QCOMPARE(oven->m_deviceType, DeviceTypeLoadEvaluated);
}

void tst_LoadTableModel::loadWithoutEvaluationWhenOpened()
{
    auto *washer = static_cast<LoadDeviceProperties *>(m_loads.at(1));
    // Puts the record in a state the table itself does not produce: evaluation on for a type
    // without it. The flags follow the type, so the cell is disabled, while its text follows the
    // stored setting and reads "Enabled".
    washer->setIsEconomicEvaluationEnabled(true);
    QCOMPARE(m_model->flags(m_model->index(1, 4)), Qt::NoItemFlags);
    QCOMPARE(m_model->index(1, 4).data().toString(), QStringLiteral("Enabled"));
}

void tst_LoadTableModel::recordOfAnotherFamily()
{
    QList<BaseDeviceProperties *> mixed = m_loads;
    QList<BaseDeviceProperties *> lights;
    m_project->getDevicesByGroup(lights, DeviceGroupActuators, m_project->webServerRecords().first()->m_id, true);
    // The light becomes row 2, after the two loads, in a list the model is handed as it is.
    mixed.append(lights.first());
    LoadTableModel model(mixed, nullptr);
    TestSupport::attachTester(&model);
    QCOMPARE(model.rowCount(), 3);
    // The model must not treat the light as a load: its row exists, but it gives no data and
    // refuses writes, even for the description.
    QVERIFY(!model.index(2, 0).data().isValid());
    QVERIFY(!model.setData(model.index(2, 1), true, Qt::EditRole));
    QVERIFY(!model.setData(model.index(2, 0), QStringLiteral("x"), Qt::EditRole));
    QCOMPARE(lights.first()->m_description, QStringLiteral("Light 1"));
    EditDelegates::LoadDelegate delegate(nullptr);
    QWidget parent;
    QStyleOptionViewItem option;
    // Column 2 is the address, which for a load gives a combo; for the foreign record the delegate
    // must not build one. The unique_ptr also copes with a null result.
    std::unique_ptr<QWidget> editor(delegate.createEditor(&parent, option, model.index(2, 2)));
    QVERIFY(!qobject_cast<QComboBox *>(editor.get()));
}

void tst_LoadTableModel::typeComboAndRedMark()
{
    auto *combo = qobject_cast<Editors::DeviceTypeEditor *>(openEditor(0, 3));
    QVERIFY(combo);
    QCOMPARE(combo->count(), 2);
    // Found by its data and not by position, so the order of the two types may change.
    const int withoutEvaluation = combo->findData(int(DeviceTypeLoad));
    QVERIFY(withoutEvaluation >= 0);
    QPointer<QWidget> guard(combo);
    combo->setCurrentIndex(withoutEvaluation);
    QTRY_VERIFY(guard.isNull());
    QCOMPARE(m_loads.at(0)->m_deviceType, DeviceTypeLoad);
    QVERIFY(!static_cast<LoadDeviceProperties *>(m_loads.at(0))->isEconomicEvaluationEnabled());

    // A number the load cannot have marks its row red, every cell of it.
    auto redAt = [this](int row, int column) { return TestSupport::redAt(m_view, row, column); };
    // Area 12 is valid, so the row starts unmarked, and the red found below must come from the new
    // number.
    QVERIFY(!redAt(1, 2));
    // 64 is the first number past the valid range 0 to 63. The record is changed without a signal,
    // so redAt() has to see the current state.
    m_loads.at(1)->setAddress(m_loads.at(1)->m_address.cloneWithAreaId(64));
    for (int column = 0; column < 5; ++column)
        QVERIFY(redAt(1, column));
    QVERIFY(!redAt(0, 2));
}

void tst_LoadTableModel::economicEvaluationDialog_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("written");
    // The name is also the text of the button to click; "escape" stands apart and is sent as a
    // key.
    QTest::newRow("confirm") << "Confirm" << true;
    QTest::newRow("cancel") << "Cancel" << false;
    QTest::newRow("escape") << "escape" << false;
}

void tst_LoadTableModel::economicEvaluationDialog()
{
    using Kelvora::Utilities::Devices::DeviceEnums;
    QFETCH(QString, how);
    QFETCH(bool, written);
    auto *oven = static_cast<LoadDeviceProperties *>(m_loads.at(0));
    // A start value that differs from the 0.0375 typed later, so a lost write and a wrong write
    // can both be told apart.
    oven->setTariff(0.5);
    m_view->edit(m_model->index(0, 4));
    // The editor of this cell is a dialog, looked up as a child of the view instead of through
    // openEditor().
    auto *dialog = m_view->findChild<Editors::EconomicEvalEditor *>();
    QVERIFY(dialog);
    QTRY_VERIFY(dialog->isVisible());
    QVERIFY(dialog->presence());
    QCOMPARE(dialog->tariff(), 0.5);
    auto *table = dialog->findChild<Editors::BasePropertyEditorControl *>()->table();
    QAbstractItemModel *values = table->model();
    TestSupport::attachTester(values);
    // Opens the value column of the dialog's own table. Its rows are edited one after the other,
    // and the dialog's model holds the results until it closes.
    auto open = [table, values](int row) { return TestSupport::openEditor(table, values->index(row, 1)); };
    auto *yesNo = qobject_cast<QComboBox *>(open(EconomicEvalTableModel::ROW_PRESENCE_INDEX));
    QVERIFY(yesNo);
    yesNo->setCurrentIndex(0);
    auto *currency = qobject_cast<Editors::CurrencyEvalEditor *>(open(EconomicEvalTableModel::ROW_CURRENCY_INDEX));
    QVERIFY(currency);
    currency->setCurrentIndex(currency->findData(int(DeviceEnums::CurrencyKrona)));
    auto *spinBox = qobject_cast<QDoubleSpinBox *>(open(EconomicEvalTableModel::ROW_TARIFF_INDEX));
    QVERIFY(spinBox);
    QLineEdit *line = spinBox->findChild<QLineEdit *>();
    QVERIFY(line);
    // Typed while the box has the focus, and still open when the dialog closes.
    dialog->activateWindow();
    line->setFocus();
    QTRY_VERIFY(line->hasFocus());
    line->selectAll();
    QTest::keyClicks(line, QStringLiteral("0.0375"));
    // Created after the edits in the dialog, so it counts what closing the dialog does to the main
    // table.
    QSignalSpy changed(m_model, &QAbstractItemModel::dataChanged);
    QPointer<QWidget> guard(dialog);
    if (how == QLatin1String("escape")) {
        QTest::keyClick(dialog, Qt::Key_Escape);
    } else {
        for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
            if (button->text() == how)
                QTest::mouseClick(button, Qt::LeftButton);
        }
    }
    // The dialog may be deleted or merely hidden at this point. The null test comes first, so that
    // a deleted dialog is not asked for its visibility.
    QTRY_VERIFY(guard.isNull() || !guard->isVisible());
    QCoreApplication::processEvents();
    // Confirm must write all three values, including the tariff still being typed in the open spin
    // box. Cancel and Escape must leave evaluation on, Euro and 0.5, without a signal.
    if (written) {
        QVERIFY(!oven->isEconomicEvaluationEnabled());
        QCOMPARE(oven->currency(), DeviceEnums::CurrencyKrona);
        QCOMPARE(oven->tariff(), 0.0375);
        QCOMPARE(m_model->index(0, 4).data().toString(), QStringLiteral("Disabled"));
        QVERIFY(!changed.isEmpty());
    } else {
        QVERIFY(oven->isEconomicEvaluationEnabled());
        QCOMPARE(oven->currency(), DeviceEnums::CurrencyEuro);
        QCOMPARE(oven->tariff(), 0.5);
        QCOMPARE(changed.count(), 0);
    }
    for (const QString &logLine : std::as_const(m_log))
        QVERIFY2(!logLine.contains(QStringLiteral("Oven")), qPrintable(logLine));

    // A load of the type without economic evaluation gets no dialog, even asked directly.
    EditDelegates::LoadDelegate delegate(nullptr);
    QWidget parent;
    QStyleOptionViewItem option;
    // Calls the delegate directly and so passes by the cell flags that stop the view from editing;
    // the delegate has to check the type itself.
    std::unique_ptr<QWidget> none(delegate.createEditor(&parent, option, m_model->index(1, 4)));
    QVERIFY(!qobject_cast<Editors::EconomicEvalEditor *>(none.get()));
}

void tst_LoadTableModel::inTheCentralEditor()
{
    // The table window goes first because its model works on the project's records. From here on
    // m_view and m_model must not be used.
    m_window.reset();
    const int north = m_project->webServerRecords().first()->m_id;
    // Gives up ownership and hands the project to the editor. The id of the parent record is read
    // one line earlier because m_project is null afterwards.
    Configuration *project = m_project.release();
    AdminConfigurator editor(nullptr);
    QVERIFY(TestSupport::showEditor(editor, project));
    QVERIFY(TestSupport::selectNode(editor, DevicesTreeModel::NodeLoad, north));
    // Reads the table's current model on each call, so it stays correct if an action gives the
    // table a new model.
    auto descriptions = [&editor]() { return TestSupport::descriptions(editor.devicesTable()); };
    QVERIFY(qobject_cast<LoadTableModel *>(editor.devicesTable()->model()));
    QCOMPARE(descriptions(), QStringList({QStringLiteral("Oven"), QStringLiteral("Washer")}));

    ActionManager::getActionByKey(ActionManager::DEVICES_ADD_ACTION)->trigger();
    auto *model = qobject_cast<LoadTableModel *>(editor.devicesTable()->model());
    QVERIFY(model);
    TestSupport::attachTester(model);
    // The new load is appended: the rows are now Oven, Washer, Load. Moving row 2 up gives Oven,
    // Load, Washer, and removing row 0 leaves Load, Washer.
    QCOMPARE(model->rowCount(), 3);
    QCOMPARE(model->index(2, 0).data().toString(), QStringLiteral("Load"));

    TestSupport::actOnRow(editor.devicesTable(), 2, ActionManager::DEVICES_MOVE_UP_ACTION);
    QCOMPARE(descriptions(), QStringList({QStringLiteral("Oven"), QStringLiteral("Load"),
                                          QStringLiteral("Washer")}));

    // Answers the question that removing a device raises; exactly one question is expected.
    TestSupport::FakePrompter prompter;
    prompter.answer(QStringLiteral("Yes"));
    // Fetched again because the table may have another model after the move.
    model = qobject_cast<LoadTableModel *>(editor.devicesTable()->model());
    QVERIFY(model);
    TestSupport::actOnRow(editor.devicesTable(), 0, ActionManager::DEVICES_REMOVE_ACTION);
    QCOMPARE(prompter.texts().size(), 1);
    QCOMPARE(descriptions(), QStringList({QStringLiteral("Load"), QStringLiteral("Washer")}));
    QList<BaseDeviceProperties *> left;
    // Checks the project as well as the table, since a row that vanishes from the view alone would
    // leave three loads here.
    editor.configuration()->getDevicesByGroup(left, DeviceGroupLoads, north, true);
    QCOMPARE(left.size(), 2);
}

// Supplies main() for the test. As the Q_OBJECT class is declared in this .cpp, its moc output has
// to be included after it.
QTEST_MAIN(tst_LoadTableModel)
#include "tst_LoadTableModel.moc"
