/*
 * Drives the editor dialog for an air conditioner's favourite commands and its OFF command, mixing
 * real clicks and cell editors with direct calls on the models and delegates. The usual path is a
 * record from makeSplit, a dialog built on it, an action through a tool button or an opened table
 * cell, and then a comparison of panels and models. Edits stay in the dialog's models, and the
 * last test follows them through Confirm into the record, out to XML and back into a second
 * dialog. The limit tests rest on one rule: a shown OFF command takes one of the MAX places.
 */
#include "ConfiguratorTestSupport.h"

#include "configurator/tables/ThermoregCommandEditDelegate.h"
#include "configurator/tables/ThermoregCommandsEditor.h"
#include "configurator/tables/ThermoregulationCommandEditor.h"
#include "configurator/tables/ThermoregulationCommandModel.h"
#include "configurator/tables/ThermoregulationEditDelegate.h"
#include "configurator/tables/ThermoregulationOffCmdDelegate.h"
#include "configurator/tables/ThermoregulationOffCmdModel.h"
#include "configurator/tables/ThermoregulationTableModel.h"
#include "configurator/tables/YesNoEditor.h"
#include "devices/ConfigUtilities.h"
#include "devices/MetaTypes.h"
#include "devices/Serialization/XmlSerializer.h"
#include "devices/ThermoregulationDeviceProperties.h"
#include "devices/Utilities.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTextEdit>
#include <QTest>
#include <QToolButton>

#include <memory>

using namespace Kelvora::Configurator;
using namespace Kelvora::Configurator::TableModels;
using namespace Kelvora::Devices;

namespace {

// Marks an address part as empty: DeviceAddress(21, E, E, E, 0) names area 21 and leaves the next
// three parts unset.
const int E = DeviceAddress::EMPTY_INT_VALUE;
// A shown OFF command counts towards this limit, so it leaves room for MAX - 1 favourites; a
// hidden one leaves room for MAX.
const int MAX = ThermoregulationDeviceProperties::MAX_COMMANDS_COUNT;

// Finds the button by its tooltip, so the text must match exactly, and clicks the first match. The
// click is handled before press returns, which lets callers check the outcome straight away. QFAIL
// marks the test as failed but leaves only this helper, so the caller still runs on.
void press(QWidget *dialog, const QString &tip)
{
    for (QToolButton *button : dialog->findChildren<QToolButton *>()) {
        if (button->toolTip() == tip) {
            button->click();
            return;
        }
    }
    QFAIL(qPrintable(QStringLiteral("no tool button ") + tip));
}

// A basic air conditioner with the given favourite commands (areas 21, 22, ...).
ThermoregulationDeviceProperties *makeSplit(int favourites, bool showOff)
{
    auto *split = new ThermoregulationDeviceProperties(1, DeviceTypeAirConditionerBasic,
                                                       DeviceAddress(1, 5, E, E, 0), QStringLiteral("Split"));
    // Titles count from 1 and areas from 21: makeSplit(3, true) gives Command 1 in area 21,
    // Command 2 in area 22 and Command 3 in area 23.
    for (int i = 0; i < favourites; ++i)
        split->addCommand(new ThermoregulationCommandProperties(DeviceAddress(21 + i, E, E, E, 0),
                                                                QStringLiteral("Command %1").arg(i + 1)));
    // Area 20 lies below the favourites' range, so the OFF address can't be mistaken for one of
    // theirs. It is set even when the OFF command is hidden.
    split->m_offCommand.setAddress(DeviceAddress(20, E, E, E, 0));
    split->setShowOffCommand(showOff);
    return split;
}

// The captions of the panels in their order in the dialog. They are numbered by position, so they
// say nothing about which command a panel holds; descriptions() tells that.
QStringList titles(const Editors::ThermoregCommandsEditor &dialog)
{
    QStringList result;
    for (const Editors::ThermoregulationCommandEditor *panel : dialog.commandEditors())
        result.append(panel->expandButton()->text());
    return result;
}

// Reads the panels and not the record, so it shows edits that have not been confirmed yet.
QStringList descriptions(const Editors::ThermoregCommandsEditor &dialog)
{
    QStringList result;
    for (const Editors::ThermoregulationCommandEditor *panel : dialog.commandEditors())
        result.append(panel->description());
    return result;
}

// Opens the editor of a cell in a table view and returns it.
QWidget *openCell(QTableView *table, int row)
{
    // Column 1 holds the values in both kinds of table; column 0 holds the row labels.
    return TestSupport::editorIn(table, table->model()->index(row, 1));
}

} // namespace

// Qt Test runs initTestCase once at the start and cleanup after each test, or after each row of a
// test that has data. A slot ending in _data supplies the rows for the slot of the same name.
class tst_ThermoregCommandsEditor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void builtFromTheRecord();
    void offCommandAtTheLimit_data();
    void offCommandAtTheLimit();
    void addAtTheLimit_data();
    void addAtTheLimit();
    void removeSelectsTheNext_data();
    void removeSelectsTheNext();
    void newCommand();
    void areaCombo_data();
    void areaCombo();
    void areaComboOnADuplicatedArea();
    void modelsRefuseWhatChangesNothing();
    void helpAndSelection();
    void everyCommandKindRoundTrips();

private:
    // Kept as a member, not as a local variable, because a failed check returns from the test at
    // once; cleanup can then still delete it. It stays null in tests that expect no message.
    TestSupport::FakePrompter *m_prompter = nullptr;
};

void tst_ThermoregCommandsEditor::initTestCase()
{
    MetaTypes::registerAll();
    TestSupport::emptyHome();
    // The limit message carries the application name as its title, and offCommandAtTheLimit
    // compares it with this very string.
    QApplication::setApplicationName(QStringLiteral("SentrelAdmin"));
}

void tst_ThermoregCommandsEditor::cleanup()
{
    delete m_prompter;
    // Cleanup also runs after tests that create no prompter. Without the reset it would delete the
    // previous one a second time.
    m_prompter = nullptr;
}

void tst_ThermoregCommandsEditor::builtFromTheRecord()
{
    std::unique_ptr<ThermoregulationDeviceProperties> split(makeSplit(3, true));
    Editors::ThermoregCommandsEditor dialog(split.get(), nullptr);
    TestSupport::attachTesters(&dialog);
    QCOMPARE(dialog.minimumSize(), QSize(320, 550));
    QCOMPARE(titles(dialog), (QStringList{"Favorite command 1", "Favorite command 2", "Favorite command 3"}));
    QCOMPARE(descriptions(dialog), (QStringList{"Command 1", "Command 2", "Command 3"}));
    // A freshly opened dialog has its last panel selected. The expand button mirrors the selection
    // in its "selected" property, which must be true on that one panel's button and false on the
    // others.
    QCOMPARE(dialog.selectedEditor(), dialog.commandEditors().last());
    QVERIFY(dialog.commandEditors().last()->expandButton()->property("selected").toBool());
    QVERIFY(!dialog.commandEditors().first()->expandButton()->property("selected").toBool());
    // Three favourites and the shown OFF command make four.
    QCOMPARE(dialog.commandsCount(), 4);
    QVERIFY(dialog.offCommandPresence());
    QVERIFY(dialog.offCmdAddress());
    QCOMPARE(*dialog.offCmdAddress(), DeviceAddress(20, E, E, E, 0));
    const int secondId = split->commands().at(1)->id();
    QCOMPARE(dialog.getEditor(secondId), dialog.commandEditors().at(1));
    // An id that no command has gives null, not some default panel.
    QVERIFY(!dialog.getEditor(4711));
    ThermoregulationCommandModel *model = dialog.commandEditors().at(1)->model();
    TestSupport::attachTester(model);
    QCOMPARE(model->index(0, 0).data().toString(), QStringLiteral("Description"));
    QCOMPARE(model->index(1, 0).data().toString(), QStringLiteral("Address"));
    // The display text is formatted with the sound source player type although the device is an
    // air conditioner. The edit role returns the DeviceAddress itself, which is what the address
    // editor needs.
    QCOMPARE(model->index(1, 1).data().toString(),
             ConfigUtilities::addressString(DeviceAddress(22, E, E, E, 0), DeviceTypeSoundSourcePlayer));
    QCOMPARE(model->index(1, 1).data(Qt::EditRole).value<DeviceAddress>(), DeviceAddress(22, E, E, E, 0));
    QCOMPARE(model->addressType(), 10);
    ThermoregulationOffCmdModel *off = dialog.offCommandModel();
    TestSupport::attachTester(off);
    QCOMPARE(off->index(0, 0).data().toString(), QStringLiteral("Show OFF command"));
    QCOMPARE(off->index(1, 0).data().toString(), QStringLiteral("OFF command address"));
    QCOMPARE(off->index(0, 1).data().toString(), ConfigUtilities::getYesNoString(true));
    QVERIFY(off->index(0, 1).data(Qt::DecorationRole).isValid());
    QVERIFY(!off->index(0, 1).data(Qt::UserRole).isValid());
    // Labels can be selected but not edited; the value column adds the editable flag.
    QCOMPARE(off->flags(off->index(0, 0)), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    QCOMPARE(off->flags(off->index(1, 1)), Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable);
    // The dialog works on copies.
    QVERIFY(model->setData(model->index(0, 1), QStringLiteral("Changed"), Qt::EditRole));
    // The panel now reads "Changed" while the record still holds the old text.
    QCOMPARE(split->commands().at(1)->description(), QStringLiteral("Command 2"));
}

void tst_ThermoregCommandsEditor::offCommandAtTheLimit_data()
{
    QTest::addColumn<int>("favourites");
    QTest::addColumn<bool>("refused");
    // MAX favourites fill the limit by themselves, so showing the OFF command would make MAX + 1.
    QTest::newRow("at the limit") << MAX << true;
    // MAX - 1 favourites and the OFF command give exactly MAX, which is still allowed.
    QTest::newRow("one below") << MAX - 1 << false;
}

// Switches a hidden OFF command on through its yes/no cell. A refusal must show one message and
// put the cell back to "no".
void tst_ThermoregCommandsEditor::offCommandAtTheLimit()
{
    QFETCH(int, favourites);
    QFETCH(bool, refused);
    // Has to exist before the combo is changed, as the refusal message is read back from its
    // seen() list.
    m_prompter = new TestSupport::FakePrompter;
    std::unique_ptr<ThermoregulationDeviceProperties> split(makeSplit(favourites, false));
    Editors::ThermoregCommandsEditor dialog(split.get(), nullptr);
    TestSupport::attachTesters(&dialog);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *combo = qobject_cast<Editors::YesNoEditor *>(openCell(dialog.offCommandTable(), 0));
    QVERIFY(combo);
    // Becomes null when the combo is destroyed, which shows that the cell editor has closed.
    QPointer<QWidget> guard(combo);
    combo->setCurrentIndex(1);
    // Choosing an entry commits and closes the editor, but the widget is only destroyed once
    // events are processed. The macro keeps processing them until then, so the checks below see
    // the final state.
    QTRY_VERIFY(guard.isNull());
    QCOMPARE(m_prompter->seen().size(), refused ? 1 : 0);
    if (refused) {
        const TestSupport::FakePrompter::Seen seen = m_prompter->seen().first();
        QCOMPARE(seen.text, QStringLiteral("Maximum number of commands is %1").arg(MAX));
        QCOMPARE(seen.title, QStringLiteral("SentrelAdmin"));
        QCOMPARE(seen.buttons, QStringList{"OK"});
        QCOMPARE(seen.icon, QMessageBox::Information);
    }
    QCOMPARE(dialog.offCommandPresence(), !refused);
    QCOMPARE(dialog.offCommandModel()->index(0, 1).data().toString(), ConfigUtilities::getYesNoString(!refused));
    // Either way the count ends at the limit, never above it.
    QCOMPARE(dialog.commandsCount(), MAX);
}

void tst_ThermoregCommandsEditor::addAtTheLimit_data()
{
    QTest::addColumn<int>("favourites");
    QTest::addColumn<bool>("showOff");
    QTest::addColumn<bool>("refused");
    // MAX - 1 favourites and the OFF command already make MAX, so Add has no place left.
    QTest::newRow("OFF shown, one below") << MAX - 1 << true << true;
    QTest::newRow("OFF hidden, at the limit") << MAX << false << true;
    // MAX - 2 favourites and the OFF command make MAX - 1, which leaves one place.
    QTest::newRow("OFF shown, two below") << MAX - 2 << true << false;
    QTest::newRow("OFF hidden, one below") << MAX - 1 << false << false;
}

// Checks the same limit from the other side, with the number of favourites growing while the OFF
// command stays as it is.
void tst_ThermoregCommandsEditor::addAtTheLimit()
{
    QFETCH(int, favourites);
    QFETCH(bool, showOff);
    QFETCH(bool, refused);
    m_prompter = new TestSupport::FakePrompter;
    std::unique_ptr<ThermoregulationDeviceProperties> split(makeSplit(favourites, showOff));
    Editors::ThermoregCommandsEditor dialog(split.get(), nullptr);
    TestSupport::attachTesters(&dialog);
    // A button can be clicked from code without being on screen, so the dialog is never shown
    // here.
    press(&dialog, QStringLiteral("Add"));
    QCOMPARE(m_prompter->texts(), refused ? QStringList{QStringLiteral("Maximum number of commands is %1").arg(MAX)}
                                          : QStringList());
    QCOMPARE(dialog.commandEditors().size(), refused ? favourites : favourites + 1);
    // A refusal leaves the count as it was: (MAX - 1) + 1 with the OFF command shown, MAX + 0 with
    // it hidden. An accepted command fills the last free place.
    QCOMPARE(dialog.commandsCount(), refused ? favourites + (showOff ? 1 : 0) : MAX);
}

void tst_ThermoregCommandsEditor::removeSelectsTheNext_data()
{
    QTest::addColumn<int>("panels");
    QTest::addColumn<int>("removed");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QStringList>("left");
    // Command 3 moves up into index 1, the place of the removed panel, and takes over the
    // selection.
    QTest::newRow("middle of three") << 3 << 1 << "Command 3" << QStringList{"Command 1", "Command 3"};
    // Nothing follows the removed panel, so the selection goes to the one before it.
    QTest::newRow("last of three") << 3 << 2 << "Command 2" << QStringList{"Command 1", "Command 2"};
    QTest::newRow("first of three") << 3 << 0 << "Command 2" << QStringList{"Command 2", "Command 3"};
    // An empty selected string means that no panel may be selected afterwards.
    QTest::newRow("the only one") << 1 << 0 << QString() << QStringList();
}

// Remove takes no argument and acts on the selected panel, so the test first has to select the one
// it wants to lose.
void tst_ThermoregCommandsEditor::removeSelectsTheNext()
{
    QFETCH(int, panels);
    QFETCH(int, removed);
    QFETCH(QString, selected);
    QFETCH(QStringList, left);
    std::unique_ptr<ThermoregulationDeviceProperties> split(makeSplit(panels, false));
    Editors::ThermoregCommandsEditor dialog(split.get(), nullptr);
    TestSupport::attachTesters(&dialog);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The user selects a panel by working in its table.
    Editors::ThermoregulationCommandEditor *panel = dialog.commandEditors().at(removed);
    const QModelIndex cell = panel->model()->index(0, 0);
    // visualRect answers in viewport coordinates, so the click has to go to the viewport and not
    // to the table itself.
    QTest::mouseClick(panel->table()->viewport(), Qt::LeftButton, {},
                      panel->table()->visualRect(cell).center());
    QCOMPARE(dialog.selectedEditor(), panel);
    QPointer<QWidget> guard(panel);
    press(&dialog, QStringLiteral("Remove"));
    // No waiting here, unlike for cell editors: the panel must be gone by the time press returns.
    QVERIFY(guard.isNull());
    QCOMPARE(descriptions(dialog), left);
    QStringList expectedTitles;
    // The remaining panels are renumbered without gaps. After removing the middle of three,
    // Command 3 sits under the title "Favorite command 2".
    for (int i = 1; i <= left.size(); ++i)
        expectedTitles.append(QStringLiteral("Favorite command %1").arg(i));
    QCOMPARE(titles(dialog), expectedTitles);
    if (selected.isEmpty()) {
        QVERIFY(!dialog.selectedEditor());
        // With nothing selected, Remove must do nothing.
        press(&dialog, QStringLiteral("Remove"));
        QVERIFY(dialog.commandEditors().isEmpty());
    } else {
        QVERIFY(dialog.selectedEditor());
        QCOMPARE(dialog.selectedEditor()->description(), selected);
        QVERIFY(dialog.selectedEditor()->expandButton()->property("selected").toBool());
    }
}

// Checks the defaults of an added command: it is appended at the end, becomes the selected one and
// starts out in area 1.
void tst_ThermoregCommandsEditor::newCommand()
{
    std::unique_ptr<ThermoregulationDeviceProperties> split(makeSplit(1, false));
    Editors::ThermoregCommandsEditor dialog(split.get(), nullptr);
    TestSupport::attachTesters(&dialog);
    press(&dialog, QStringLiteral("Add"));
    QCOMPARE(dialog.commandEditors().size(), 2);
    Editors::ThermoregulationCommandEditor *added = dialog.commandEditors().last();
    QCOMPARE(dialog.selectedEditor(), added);
    QCOMPARE(added->expandButton()->text(), QStringLiteral("Favorite command 2"));
    QCOMPARE(added->description(), QStringLiteral("Command"));
    QCOMPARE(added->address(), DeviceAddress(1, E, E, E, 0));
    // No command in the record stands behind a new panel yet, so it carries the empty id. Panels
    // built from the record carry the id of their command.
    QCOMPARE(added->originalId(), int(ThermoregulationCommandProperties::EMPTY_ID));
    QCOMPARE(added->model()->index(1, 1).data().toString(),
             ConfigUtilities::addressString(DeviceAddress(1, E, E, E, 0), DeviceTypeSoundSourcePlayer));
}

void tst_ThermoregCommandsEditor::areaCombo_data()
{
    QTest::addColumn<bool>("offCommand");
    QTest::addColumn<int>("area");
    QTest::addColumn<int>("openedOn");
    QTest::newRow("favourite, allowed area") << false << 40 << 40;
    // The combo has no entry for 300 and so opens on its first one, area 0. openedOn is what the
    // combo shows, not what the model holds.
    QTest::newRow("favourite, area the list lacks") << false << 300 << 0;
    QTest::newRow("OFF, allowed area") << true << 40 << 40;
    QTest::newRow("OFF, area the list lacks") << true << -7 << 0;
}

void tst_ThermoregCommandsEditor::areaCombo()
{
    QFETCH(bool, offCommand);
    QFETCH(int, area);
    QFETCH(int, openedOn);
    std::unique_ptr<ThermoregulationDeviceProperties> split(makeSplit(1, true));
    // The parts after the area are filled with distinct values so that a write that drops or swaps
    // one of them is noticed.
    const DeviceAddress address(area, 4, 2, 3, 0);
    if (offCommand)
        split->m_offCommand.setAddress(address);
    else
        split->commands().first()->setAddress(address);
    Editors::ThermoregCommandsEditor dialog(split.get(), nullptr);
    TestSupport::attachTesters(&dialog);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTableView *table = offCommand ? dialog.offCommandTable() : dialog.commandEditors().first()->table();
    QAbstractItemModel *model = table->model();
    // Reads the model anew on each call, so the same lambda serves before and after the edit.
    auto current = [model]() { return model->index(1, 1).data(Qt::EditRole).value<DeviceAddress>(); };
    auto *combo = qobject_cast<QComboBox *>(openCell(table, 1));
    QVERIFY(combo);
    QList<int> allowed;
    for (int i = 0; i < combo->count(); ++i)
        allowed.append(combo->itemData(i).toInt());
    QCOMPARE(allowed.size(), 256);
    QCOMPARE(allowed.first(), 0);
    QCOMPARE(combo->currentData().toInt(), openedOn);
    // Leaving the combo untouched keeps the area, even one the list lacks.
    table->itemDelegate()->setModelData(combo, model, model->index(1, 1));
    // In the row with area 300 the combo shows 0, yet the model must still hold 300. Writing back
    // whatever the combo shows would change an address the user never touched.
    QCOMPARE(current(), address);
    // A choice is written at once, and only the area changes.
    QPointer<QComboBox> guard(combo);
    combo->setCurrentIndex(combo->findData(77));
    QTRY_VERIFY(guard.isNull());
    QCOMPARE(current(), DeviceAddress(77, 4, 2, 3, 0));
}

// Calls the two delegates' combo builders directly, with lists that hold a value twice, lack the
// current one or are empty.
void tst_ThermoregCommandsEditor::areaComboOnADuplicatedArea()
{
    EditDelegates::ThermoregCommandEditDelegate favourite(nullptr);
    EditDelegates::ThermoregulationOffCmdDelegate off(nullptr);
    for (QComboBox *combo : {favourite.getEditorCombo({5, 6, 5, 7}, 5), off.getEditorCombo({5, 6, 5, 7}, 5),
                             favourite.getEditorCombo({}, 5), off.getEditorCombo({1, 2}, 9)}) {
        // The combos are built here without a view to own them, so each pass of the loop takes
        // ownership. A failed check then frees the current one.
        std::unique_ptr<QComboBox> owner(combo);
        if (combo->count() == 4) {
            // Area 5 stands at indexes 0 and 2, and the last match wins.
            QCOMPARE(combo->currentIndex(), 2);
            QCOMPARE(combo->itemText(3), Kelvora::Devices::Utilities::areaIdToString(7));
            QVERIFY(combo->itemIcon(0).isNull());
        } else {
            // For {1, 2} with area 9 nothing matches and the first entry is current. An empty
            // combo has no current entry, which Qt reports as -1.
            QCOMPARE(combo->currentIndex(), combo->count() ? 0 : -1);
        }
    }
}

// setData must return false and stay silent when the value is equal to the old one or the cell is
// a label; views and listeners would otherwise react to edits that never happened.
void tst_ThermoregCommandsEditor::modelsRefuseWhatChangesNothing()
{
    ThermoregulationCommandModel command(DeviceAddress(3, E, E, E, 0), QStringLiteral("Cool"), 7, 10, nullptr);
    TestSupport::attachTester(&command);
    QSignalSpy changed(&command, &QAbstractItemModel::dataChanged);
    QVERIFY(!command.setData(command.index(0, 1), QStringLiteral("Cool"), Qt::EditRole));
    QVERIFY(!command.setData(command.index(0, 0), QStringLiteral("x"), Qt::EditRole));
    QVERIFY(!command.setData(command.index(1, 1), QVariant::fromValue(DeviceAddress(3, E, E, E, 0)), Qt::EditRole));
    QCOMPARE(changed.count(), 0);
    // A value that is no address leaves the empty address.
    QVERIFY(command.setData(command.index(1, 1), QStringLiteral("nonsense"), Qt::EditRole));
    QCOMPARE(command.address(), DeviceAddress(E, E, E, E, 0));
    // The id passed to the constructor survives the edits, so the panel can still be matched to
    // its command.
    QCOMPARE(command.originalDeviceId(), 7);

    ThermoregulationOffCmdModel off(DeviceAddress(20, E, E, E, 0), false, nullptr);
    TestSupport::attachTester(&off);
    QSignalSpy presence(&off, &ThermoregulationOffCmdModel::presenceChanged);
    // Presence is already false, so this is no change and sends no signal.
    QVERIFY(!off.setData(off.index(0, 1), false, Qt::EditRole));
    QCOMPARE(presence.count(), 0);
    QVERIFY(off.setData(off.index(0, 1), true, Qt::EditRole));
    QCOMPARE(presence.count(), 1);
    // The dialog's own switch-back announces the cell but is no user change.
    QSignalSpy cells(&off, &QAbstractItemModel::dataChanged);
    off.setPresence(false);
    // Still 1 after setPresence: a listener that reacts to presenceChanged by switching the value
    // back is not called again by its own correction.
    QCOMPARE(presence.count(), 1);
    QCOMPARE(cells.count(), 1);
    QVERIFY(!off.presence());
}

void tst_ThermoregCommandsEditor::helpAndSelection()
{
    std::unique_ptr<ThermoregulationDeviceProperties> split(makeSplit(2, false));
    Editors::ThermoregCommandsEditor dialog(split.get(), nullptr);
    TestSupport::attachTesters(&dialog);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Found by object name, so the name in the dialog and the one here have to stay the same.
    auto *help = dialog.findChild<QTextEdit *>(QStringLiteral("helpMessage"));
    QVERIFY(help);
    Editors::ThermoregulationCommandEditor *first = dialog.commandEditors().first();
    QTest::mouseClick(first->table()->viewport(), Qt::LeftButton, {},
                      first->table()->visualRect(first->model()->index(1, 0)).center());
    // Working in a panel's table selects that panel. This moves the selection away from the last
    // one, where the dialog starts.
    QCOMPARE(dialog.selectedEditor(), first);
    QVERIFY(help->toPlainText().contains(QStringLiteral("Assign an address to the command")));
    QTableView *offTable = dialog.offCommandTable();
    QTest::mouseClick(offTable->viewport(), Qt::LeftButton, {},
                      offTable->visualRect(offTable->model()->index(1, 0)).center());
    // The one help field serves the panels and the OFF table alike, and a click replaces its text
    // instead of adding to it.
    QCOMPARE(help->toPlainText(), QStringLiteral("OFF command address"));
    // The expand button selects its panel too.
    dialog.commandEditors().last()->expandButton()->click();
    QCOMPARE(dialog.selectedEditor(), dialog.commandEditors().last());
    QVERIFY(!first->expandButton()->property("selected").toBool());
}

// Walks the whole way: table cell, dialog, both kinds of command, Confirm, record, XML, and a new
// dialog on the record that was read back.
void tst_ThermoregCommandsEditor::everyCommandKindRoundTrips()
{
    // A project with one basic air conditioner, edited the way the installer does.
    std::unique_ptr<Configuration> project(TestSupport::makeProject());
    const int north = project->webServerRecords().first()->m_id;
    auto *split = makeSplit(2, false);
    project->addDevice(north, split);
    QList<BaseDeviceProperties *> devices{split};
    QWidget window;
    window.resize(800, 300);
    // The view is a child of the window but also lives on the stack. Being declared later, it is
    // destroyed first and leaves the window's child list; in the opposite order the window would
    // delete it as well.
    QTableView view(&window);
    view.resize(800, 300);
    ThermoregulationTableModel model(devices, nullptr);
    TestSupport::attachTester(&model);
    EditDelegates::ThermoregulationEditDelegate delegate(nullptr);
    view.setItemDelegate(&delegate);
    view.setModel(&model);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Editing the cell in column 4 makes the delegate create the dialog below the view, where
    // findChild can pick it up. The result is null if no editor was opened.
    auto openDialog = [&view, &model]() {
        const QModelIndex index = model.index(0, 4);
        view.setCurrentIndex(index);
        view.edit(index);
        return view.findChild<Editors::ThermoregCommandsEditor *>();
    };
    Editors::ThermoregCommandsEditor *dialog = openDialog();
    QVERIFY(dialog);
    dialog->show();

    // Favourite command: description through its line edit, address through its combo.
    QTableView *favourite = dialog->commandEditors().at(1)->table();
    auto *line = qobject_cast<QLineEdit *>(openCell(favourite, 0));
    QVERIFY(line);
    line->setText(QStringLiteral("Night mode"));
    QTest::keyClick(line, Qt::Key_Return);
    // Return makes the delegate commit through the event loop, so the new text may arrive a little
    // after the key press.
    QTRY_COMPARE(dialog->commandEditors().at(1)->description(), QStringLiteral("Night mode"));
    auto *area = qobject_cast<QComboBox *>(openCell(favourite, 1));
    QVERIFY(area);
    QPointer<QComboBox> guard(area);
    area->setCurrentIndex(area->findData(99));
    QTRY_VERIFY(guard.isNull());
    // OFF command: shown through its yes/no combo, address through its combo.
    auto *shown = qobject_cast<QComboBox *>(openCell(dialog->offCommandTable(), 0));
    QVERIFY(shown);
    // The same guard is reused for each combo. It is null again at this point because the wait
    // before has ended.
    guard = shown;
    shown->setCurrentIndex(1);
    QTRY_VERIFY(guard.isNull());
    auto *offArea = qobject_cast<QComboBox *>(openCell(dialog->offCommandTable(), 1));
    QVERIFY(offArea);
    guard = offArea;
    offArea->setCurrentIndex(offArea->findData(250));
    QTRY_VERIFY(guard.isNull());
    QPointer<QWidget> dialogGuard(dialog);
    TestSupport::clickButton(dialog, QStringLiteral("Confirm"));
    // Confirm closes the dialog, and its destruction ends the edit of the cell. The record is
    // compared only after that.
    QTRY_VERIFY(dialogGuard.isNull());

    QCOMPARE(split->commands().at(1)->description(), QStringLiteral("Night mode"));
    QCOMPARE(split->commands().at(1)->address(), DeviceAddress(99, E, E, E, 0));
    QVERIFY(split->m_showOffCommand);
    QCOMPARE(split->m_offCommand.address(), DeviceAddress(250, E, E, E, 0));
    // Two favourites and the OFF command, which is now shown, add up to three.
    QCOMPARE(model.index(0, 4).data().toString(), QStringLiteral("3 command(s) configured"));

    // Written to the project file and read back, the dialog shows the same.
    QString error;
    std::unique_ptr<Configuration> readBack(
            Serialization::XmlSerializer::readFromData(Serialization::XmlSerializer::toData(project.get()), &error));
    // A null result means that reading failed; the reader's error text then goes into the test
    // output.
    QVERIFY2(readBack, qPrintable(error));
    // The device is looked up by its old id, so ids have to survive the file. The cast gives null
    // if the device comes back as another type.
    auto *stored = dynamic_cast<ThermoregulationDeviceProperties *>(readBack->getDeviceById(split->m_id));
    QVERIFY(stored);
    QVERIFY(stored->equals(*split));
    Editors::ThermoregCommandsEditor reopened(stored, nullptr);
    TestSupport::attachTesters(&reopened);
    QCOMPARE(descriptions(reopened), (QStringList{"Command 1", "Night mode"}));
    QCOMPARE(reopened.commandEditors().at(1)->address(), DeviceAddress(99, E, E, E, 0));
    // The command ids are stored too, so a panel in the reopened dialog refers to the same command
    // as before.
    QCOMPARE(reopened.commandEditors().at(1)->originalId(), split->commands().at(1)->id());
    QVERIFY(reopened.offCommandPresence());
    QCOMPARE(*reopened.offCmdAddress(), DeviceAddress(250, E, E, E, 0));
}

// With widgets in use this creates a QApplication, which the dialogs need. The .moc include below
// is required because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(tst_ThermoregCommandsEditor)
#include "tst_ThermoregCommandsEditor.moc"
