/*
 * Drives the actuator table's edit delegate through real widgets: a test opens an editor on a cell
 * of a shown table, changes it as a user would, then reads the device record to see what was
 * stored. The records belong to a project built afresh for each test, and the table only points to
 * them, so the window has to go before the project. Combos in cells write at once, while the
 * dialogs write only on Confirm. Further tests cover painting, column widths and work by keyboard
 * alone.
 */
#include "ConfiguratorTestSupport.h"

#include "configurator/tables/ActuatorEditDelegate.h"
#include "configurator/tables/ActuatorsTableModel.h"
#include "configurator/tables/AddressEditor.h"
#include "configurator/tables/AddressTreeModel.h"
#include "configurator/tables/DeviceTypeEditor.h"
#include "configurator/tables/GroupsEditor.h"
#include "configurator/tables/SensorEditDelegate.h"
#include "configurator/tables/SensorsTableModel.h"
#include "configurator/tables/YesNoEditor.h"
#include "devices/MetaTypes.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTreeView>
#include <memory>

using namespace Kelvora::Configurator;
using namespace Kelvora::Configurator::TableModels;
using namespace Kelvora::Devices;

class tst_ActuatorEditDelegate : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void pulComboWritesAtOnce();
    void typeComboWritesAtOnceAndOnlyAChange();
    void addressDialog_data();
    void addressDialog();
    void sensorAddressDialogUsesSensorTree();
    void addressDialogFieldNamesAreReadable();
    void groupsDialog_data();
    void groupsDialog();
    void descriptionLimit_data();
    void descriptionLimit();
    void faultyRowsArePaintedRed_data();
    void faultyRowsArePaintedRed();
    void columnWidths();
    void keyboardOnly();

private:
    QWidget *openEditor(int row, int column);
    void closeDialog(QWidget *dialog, const QString &how);

    // Declared before m_window on purpose of order: members are destroyed in reverse, so even
    // without cleanup() the window and its table go before the records they point to.
    std::unique_ptr<Configuration> m_project;
    // Borrowed pointers to records held by m_project. They dangle once the project is reset, until
    // init() fills the list again.
    QList<BaseDeviceProperties *> m_lights;
    std::unique_ptr<QWidget> m_window;
    QTableView *m_view = nullptr;
    ActuatorsTableModel *m_model = nullptr;
};

// Runs once, before the first test. The description limit of 32 set here is what the rows of
// descriptionLimit and the number in its expected prompt rely on.
void tst_ActuatorEditDelegate::initTestCase()
{
    MetaTypes::registerAll();
    TestSupport::emptyHome();
    TestSupport::useInitSettings({{QStringLiteral("Limits/maxDescriptionChars"), 32}});
}

// Runs before each test and each data row, so no edit leaks into the next one. The value
// makeProject writes to north selects which actuators are listed. Tests use the same number as
// table row and as index into m_lights, so the model has to keep the order of the list.
void tst_ActuatorEditDelegate::init()
{
    int north = 0;
    m_project.reset(TestSupport::makeProject(&north));
    m_lights.clear();
    m_project->getDevicesByGroup(m_lights, DeviceGroupActuators, north, true);
    m_view = TestSupport::tableWindow(m_window, QSize(800, 400));
    m_model = new ActuatorsTableModel(m_lights, m_view);
    // A failed check in init() makes QtTest skip the test function, so the tests can use m_view
    // and m_model without checking them.
    QVERIFY(TestSupport::showTable(m_view, m_model, new EditDelegates::ActuatorEditDelegate(m_model)));
}

// The window goes first because its model still points to the project's records. The device errors
// are static state that outlives the project, so they are cleared too, or rows registered as
// faulty in one test would still be registered in the next.
void tst_ActuatorEditDelegate::cleanup()
{
    m_window.reset();
    m_project.reset();
    Configuration::clearDevicesErrors();
}

// Gives back either a widget inside the cell or a dialog, depending on the column. Callers cast it
// to the editor they expect and check the result, which is null when something else, or nothing,
// opened.
QWidget *tst_ActuatorEditDelegate::openEditor(int row, int column)
{
    return TestSupport::openEditorOrDialog<Editors::BaseEditorDialog>(m_view, m_model->index(row, column));
}

// Takes "confirm", "cancel" or "escape"; any other value, such as "close", closes the window
// itself. The buttons are found by their visible text, so changed or translated labels end in the
// failure below.
void tst_ActuatorEditDelegate::closeDialog(QWidget *dialog, const QString &how)
{
    if (how == QLatin1String("confirm") || how == QLatin1String("cancel")) {
        const QString text = how == QLatin1String("confirm") ? QStringLiteral("Confirm") : QStringLiteral("Cancel");
        for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
            if (button->text() == text) {
                button->click();
                return;
            }
        }
        // QFAIL marks the test as failed but returns only from this helper; the caller carries on
        // with its next line.
        QFAIL("no such button");
    } else if (how == QLatin1String("escape")) {
        QTest::keyClick(dialog, Qt::Key_Escape);
    } else {
        dialog->close();
    }
}

// The record is compared straight after setCurrentIndex with no event processing between, so the
// write has to happen inside that call. A write that waited for the editor to close would fail
// here.
void tst_ActuatorEditDelegate::pulComboWritesAtOnce()
{
    auto *combo = qobject_cast<Editors::YesNoEditor *>(openEditor(0, 3));
    QVERIFY(combo);
    QCOMPARE(combo->currentIndex(), 0);
    // The view deletes the editor at a time of its own, so a QPointer, which turns null on
    // deletion, is watched instead of the raw pointer.
    QPointer<QWidget> guard(combo);
    combo->setCurrentIndex(1);
    QCOMPARE(m_lights.at(0)->m_address.m_pul, 1);
    QTRY_VERIFY(guard.isNull());
}

// Opens the same cell twice: first with a stored type that has no item in the combo, where index 0
// is only a fallback, then with one that has.
void tst_ActuatorEditDelegate::typeComboWritesAtOnceAndOnlyAChange()
{
    BaseDeviceProperties *light = m_lights.at(1);
    // A type the record does not allow: the combo can only open on its first item.
    light->setDeviceType(DeviceTypeShutter);
    auto *combo = qobject_cast<Editors::DeviceTypeEditor *>(openEditor(1, 1));
    QVERIFY(combo);
    QCOMPARE(combo->currentIndex(), 0);
    QCOMPARE(combo->count(), light->getAllowedTypes().size());
    // Only looking (focus moves away) writes nothing.
    m_view->setCurrentIndex(m_model->index(0, 0));
    // Gives the focus change and anything queued by it time to act, so that a wrong write of the
    // fallback item would show in the next check.
    QCoreApplication::processEvents();
    QCOMPARE(light->m_deviceType, int(DeviceTypeShutter));
    // The type is changed directly on the record next. An editor left on the cell could still show
    // the old state, so it is closed and openEditor has to build a new one.
    m_view->closePersistentEditor(m_model->index(1, 1));

    // Now index 0 is a true match, and moving to index 1 is a real change: the record must end up
    // with the second allowed type.
    light->setDeviceType(light->getAllowedTypes().first());
    combo = qobject_cast<Editors::DeviceTypeEditor *>(openEditor(1, 1));
    QVERIFY(combo);
    QCOMPARE(combo->currentIndex(), 0);
    combo->setCurrentIndex(1);
    QCOMPARE(light->m_deviceType, light->getAllowedTypes().at(1));
}

// Only the confirm row expects a write. The value "close" matches no named branch in closeDialog
// and so reaches dialog->close().
void tst_ActuatorEditDelegate::addressDialog_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("written");
    QTest::newRow("confirm") << "confirm" << true;
    QTest::newRow("cancel") << "cancel" << false;
    QTest::newRow("escape") << "escape" << false;
    QTest::newRow("window button") << "close" << false;
}

// Changes the point to 9 in the dialog and then leaves it in one of four ways. The copy in before
// is what the record must still equal when the dialog was not confirmed.
void tst_ActuatorEditDelegate::addressDialog()
{
    QFETCH(QString, how);
    QFETCH(bool, written);
    BaseDeviceProperties *light = m_lights.at(0);
    // The address dialog has no fields for PUL and groups, so both get values that a careless
    // write would lose. After Confirm the record must hold point 9, PUL 1 and groups 3 and 7.
    light->setAddress(light->m_address.cloneWithPulAndGroups(1, {3, 7}));
    const DeviceAddress before = light->m_address;
    auto *dialog = qobject_cast<Editors::AddressEditor *>(openEditor(0, 2));
    QVERIFY(dialog);
    QTRY_VERIFY(dialog->isVisible());
    auto *tree = dialog->treeView();
    auto *model = qobject_cast<AddressTreeModel *>(tree->model());
    QVERIFY(model);
    TestSupport::attachTester(model);
    // Change the point through the dialog's own delegate, as a user would.
    const QModelIndex group = model->index(0, 0);
    // Row 1 is the point only while the address is that of a single point; for a general address
    // it would be the level. The field type is therefore checked before the cell is edited.
    const QModelIndex point = model->index(1, 1, group);
    QCOMPARE(model->getFieldType(point), int(BaseAddressTreeModel::FieldPoint));
    tree->setCurrentIndex(point);
    tree->edit(point);
    auto *combo = qobject_cast<QComboBox *>(tree->indexWidget(point));
    QVERIFY(combo);
    // Looked up by stored value, not by position, since the order of the items is up to the list
    // of values. findData returns -1 when 9 is not offered.
    const int wanted = combo->findData(9);
    QVERIFY(wanted >= 0);
    combo->setCurrentIndex(wanted);
    // The dialog's own model has the new point before the dialog closes, so Cancel, Escape and
    // close have a real change to throw away.
    QCOMPARE(model->createAddress().m_pointId, 9);
    QPointer<QWidget> guard(dialog);
    closeDialog(dialog, how);
    // A closed dialog may be deleted or only hidden, and both count as closed.
    QTRY_VERIFY(guard.isNull() || !guard->isVisible());
    // Lets a late write arrive first; otherwise the unchanged cases could pass merely because the
    // record was read too soon.
    QCoreApplication::processEvents();
    if (written) {
        QCOMPARE(light->m_address.m_pointId, 9);
        QCOMPARE(light->m_address.m_pul, 1);
        QCOMPARE(light->m_address.m_groups, (QList<int>{3, 7}));
    } else {
        QCOMPARE(light->m_address, before);
    }
}

// The column of field names (A, PL, Level...) is painted light behind its dark text: the
// rows can be told apart.
void tst_ActuatorEditDelegate::addressDialogFieldNamesAreReadable()
{
    auto *dialog = qobject_cast<Editors::AddressEditor *>(openEditor(0, 2));
    QVERIFY(dialog);
    QTRY_VERIFY(dialog->isVisible());
    QTreeView *tree = dialog->treeView();
    // visualRect works in viewport coordinates, so the viewport is grabbed. An image of the whole
    // tree would shift the cells by any frame and header.
    const QImage image = tree->viewport()->grab().toImage();
    const QModelIndex group = tree->model()->index(0, 0);
    QVERIFY(tree->model()->rowCount(group) >= 2);
    for (int row = 0; row < tree->model()->rowCount(group); ++row) {
        const QRect cell = tree->visualRect(tree->model()->index(row, 0, group));
        QVERIFY(!cell.isEmpty());
        int dark = 0;
        int pixels = 0;
        // Samples every second pixel and leaves out the border. A cell of 40 by 20 gives 19
        // columns and 9 rows, 171 samples, so 56 dark ones pass and 57 fail, as 57 * 3 is not
        // below 171.
        for (int x = cell.left() + 1; x < cell.right(); x += 2) {
            for (int y = cell.top() + 1; y < cell.bottom(); y += 2) {
                ++pixels;
                if (image.pixelColor(x, y).lightness() < 100)
                    ++dark;
            }
        }
        // Text covers a small part of the cell; a black block covers all of it.
        QVERIFY2(dark * 3 < pixels, qPrintable(QStringLiteral("row %1: %2 of %3 pixels dark").arg(row).arg(dark).arg(pixels)));
    }
    dialog->reject();
}

// Builds a table of its own because m_view shows lights. The same dialog class must come up with a
// model of the sensor address type, which decides the values it offers.
void tst_ActuatorEditDelegate::sensorAddressDialogUsesSensorTree()
{
    QList<BaseDeviceProperties *> sensors;
    m_project->getDevicesByGroup(sensors, DeviceGroupSensors, -1, true);
    QTableView view;
    auto *model = new SensorsTableModel(sensors, &view);
    view.setItemDelegate(new EditDelegates::SensorEditDelegate(model));
    view.setModel(model);
    view.show();
    const QModelIndex address = model->index(0, 2);
    view.setCurrentIndex(address);
    view.edit(address);
    // The dialog is not an index widget of the cell; it is found as a child of the view, so it
    // also goes when the local view is destroyed.
    auto *dialog = view.findChild<Editors::AddressEditor *>();
    QVERIFY(dialog);
    auto *tree = qobject_cast<AddressTreeModel *>(dialog->treeView()->model());
    QVERIFY(tree);
    QCOMPARE(tree->addressType(), int(AddressTypeSensor));
    QVERIFY(!view.indexWidget(model->index(0, 3)));
}

// The numbers in chosen are combo indexes, and index n stands for group n, with 0 for none.
// Choosing 5, 5, 0, 9 therefore stores 5 and 9, in the order of the combos.
void tst_ActuatorEditDelegate::groupsDialog_data()
{
    QTest::addColumn<QList<int>>("groups");
    QTest::addColumn<QList<int>>("chosen"); // first combos set to these, -1 leaves one alone
    QTest::addColumn<QString>("how");
    QTest::addColumn<QList<int>>("expected");
    QTest::newRow("repeats and zeros dropped") << QList<int>() << QList<int>{5, 5, 0, 9} << "confirm"
                                               << QList<int>{5, 9};
    QTest::newRow("cancel keeps") << QList<int>{3} << QList<int>{8} << "cancel" << QList<int>{3};
    QTest::newRow("escape keeps") << QList<int>{3} << QList<int>{8} << "escape" << QList<int>{3};
    // One more group than the dialog has combos. The eleventh cannot be shown, yet Confirm must
    // not cut it off.
    const QList<int> eleven = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    QTest::newRow("eleven groups kept on confirm") << eleven << QList<int>() << "confirm" << eleven;
    QTest::newRow("empty list stays empty") << QList<int>() << QList<int>() << "confirm" << QList<int>();
}

// Sets the first combos from chosen and leaves the others as they opened, so an empty chosen tests
// a plain Confirm. The combos are filled in the order findChildren returns them, which has to
// match their order in the dialog.
void tst_ActuatorEditDelegate::groupsDialog()
{
    QFETCH(QList<int>, groups);
    QFETCH(QList<int>, chosen);
    QFETCH(QString, how);
    QFETCH(QList<int>, expected);
    BaseDeviceProperties *light = m_lights.at(2);
    light->setAddress(light->m_address.clone(groups));
    auto *dialog = qobject_cast<Editors::GroupsEditor *>(openEditor(2, 4));
    QVERIFY(dialog);
    const QList<QComboBox *> combos = dialog->findChildren<QComboBox *>();
    // Also the upper bound for the length of chosen, since at() below must not run past the last
    // combo.
    QCOMPARE(combos.size(), 10);
    for (int i = 0; i < chosen.size(); ++i)
        combos.at(i)->setCurrentIndex(chosen.at(i));
    QPointer<QWidget> guard(dialog);
    closeDialog(dialog, how);
    QTRY_VERIFY(guard.isNull() || !guard->isVisible());
    QCoreApplication::processEvents();
    QCOMPARE(light->m_address.m_groups, expected);
}

// The limit itself is still allowed: 31 and 32 characters are stored without a question, and only
// the 40 bring up the prompt.
void tst_ActuatorEditDelegate::descriptionLimit_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<int>("storedLength"); // -1: the old description stays
    QTest::newRow("below the limit") << 31 << QString() << false << 31;
    QTest::newRow("at the limit") << 32 << QString() << false << 32;
    QTest::newRow("over, OK") << 40 << "OK" << true << 32;
    QTest::newRow("over, Cancel") << 40 << "Cancel" << true << -1;
}

// Types a text of the given length and ends the edit with Return. With 40 characters, OK stores
// the first 32, while Cancel drops the whole edit and leaves "Light 1". An answer is prepared
// beforehand, as the prompt comes up while the edit is being committed.
void tst_ActuatorEditDelegate::descriptionLimit()
{
    QFETCH(int, length);
    QFETCH(QString, answer);
    QFETCH(bool, asked);
    QFETCH(int, storedLength);
    TestSupport::FakePrompter prompter;
    if (!answer.isEmpty())
        prompter.answer(answer);
    auto *editor = qobject_cast<QLineEdit *>(openEditor(0, 0));
    QVERIFY(editor);
    const QString text = QString(length, QLatin1Char('d'));
    editor->setText(text);
    QTest::keyClick(editor, Qt::Key_Return);
    // Qt's standard delegates queue the commit on Return so that the editor sees the key first;
    // the record is not up to date until the events have run.
    QCoreApplication::processEvents();
    QCOMPARE(prompter.seen().size(), asked ? 1 : 0);
    if (asked) {
        const auto seen = prompter.seen().first();
        QCOMPARE(seen.text, QStringLiteral("Maximum allowed characters count for description is 32. The description you entered will be truncated! "));
        QCOMPARE(seen.buttons, (QStringList{"OK", "Cancel"}));
        QCOMPARE(seen.defaultButton, 0);
        QCOMPARE(seen.escapeButton, -1);
    }
    if (storedLength < 0)
        QCOMPARE(m_lights.at(0)->m_description, QStringLiteral("Light 1"));
    else
        QCOMPARE(m_lights.at(0)->m_description, text.left(storedLength));
}

// A row is red when either cause holds: the record fails its own validation, or its id is among
// the registered errors. One cause is enough, and both together look no different.
void tst_ActuatorEditDelegate::faultyRowsArePaintedRed_data()
{
    QTest::addColumn<bool>("invalid");
    QTest::addColumn<bool>("registered");
    QTest::addColumn<bool>("red");
    QTest::newRow("sound") << false << false << false;
    QTest::newRow("invalid record") << true << false << true;
    QTest::newRow("error registered") << false << true << true;
    QTest::newRow("both") << true << true << true;
}

// Paints each cell of row 1 straight into an image, so the result depends on neither the window
// nor the selection.
void tst_ActuatorEditDelegate::faultyRowsArePaintedRed()
{
    QFETCH(bool, invalid);
    QFETCH(bool, registered);
    QFETCH(bool, red);
    BaseDeviceProperties *light = m_lights.at(1);
    if (invalid)
        light->setAddress(DeviceAddress(-50, -50, -50, -50, 0));
    // Makes sure the prepared address really decides the validity, so a red cell can be put down
    // to the cause named by the data row.
    QCOMPARE(light->isValid(), !invalid);
    Configuration::clearDevicesErrors();
    if (registered)
        Configuration::addDevicesWithError({light->m_id}, 6);
    auto *delegate = qobject_cast<EditDelegates::BaseDeviceEditDelegate *>(m_view->itemDelegate());
    for (int column = 0; column < m_model->columnCount(); ++column) {
        QImage image(60, 20, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QStyleOptionViewItem option;
        option.rect = QRect(0, 0, 60, 20);
        {
            // The inner scope ends the painter before the image is read; a QImage should not be
            // inspected while a painter is still active on it.
            QPainter painter(&image);
            delegate->paint(&painter, option, m_model->index(1, column));
        }
        // The bottom right pixel is used because a cell's text is unlikely to reach it. White
        // (255, 255, 255) passes the red limit but not those for green and blue, so it counts as
        // not red.
        const QColor pixel = image.pixelColor(59, 19);
        QCOMPARE(pixel.red() > 200 && pixel.green() < 180 && pixel.blue() < 180, red);
    }
}

// The width comes from the column alone and the height from the option. The 10 wide rectangle is
// ignored: column 0 gives 150 by 22.
void tst_ActuatorEditDelegate::columnWidths()
{
    QAbstractItemDelegate *delegate = m_view->itemDelegate();
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 10, 22);
    const QList<int> widths = {150, 180, 120, 80};
    for (int column = 0; column < widths.size(); ++column)
        QCOMPARE(delegate->sizeHint(option, m_model->index(0, column)), QSize(widths.at(column), 22));
}

// Goes through two edits without the mouse. Three steps right lead from the description to PUL in
// column 3, F2 opens the combo, and Down moves it from index 0 to 1, which writes at once.
void tst_ActuatorEditDelegate::keyboardOnly()
{
    m_view->setFocus();
    m_view->setCurrentIndex(m_model->index(0, 0));
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(m_view, Qt::Key_Right);
    QCOMPARE(m_view->currentIndex(), m_model->index(0, 3));
    QTest::keyClick(m_view, Qt::Key_F2);
    auto *combo = qobject_cast<Editors::YesNoEditor *>(m_view->indexWidget(m_model->index(0, 3)));
    QVERIFY(combo);
    QTest::keyClick(combo, Qt::Key_Down);
    QCOMPARE(m_lights.at(0)->m_address.m_pul, 1);
    // The groups dialog opens from the keyboard too, and Escape leaves the groups alone.
    QTRY_VERIFY(!m_view->indexWidget(m_model->index(0, 3)));
    m_view->setFocus();
    // One more step right leads from PUL to the groups in column 4, where F2 opens a dialog
    // instead of an editor in the cell.
    QTest::keyClick(m_view, Qt::Key_Right);
    QTest::keyClick(m_view, Qt::Key_F2);
    QPointer<Editors::GroupsEditor> dialog = m_view->findChild<Editors::GroupsEditor *>();
    QVERIFY(dialog);
    QTest::keyClick(dialog, Qt::Key_Escape);
    QTRY_VERIFY(dialog.isNull() || !dialog->isVisible());
    QVERIFY(m_lights.at(0)->m_address.m_groups.isEmpty());
}

QTEST_MAIN(tst_ActuatorEditDelegate)
#include "tst_ActuatorEditDelegate.moc"
