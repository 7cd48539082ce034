/*
 * Checks the editing of scheduled scenario commands from the bare table model up to the whole
 * dialog. An item goes into a ScenarioItemModel, is changed through setData or through an editor
 * the delegate opens, and is read back with createItem, which most tests compare with the expected
 * item. Tests that need real widgets call showPanel first, because openEditor reads the panel and
 * model it stores; the others build a model or dialog of their own. Each run gets a fresh window
 * that owns the widgets placed on it.
 */
#include "ConfiguratorTestSupport.h"

#include "configurator/tables/AddressEditor.h"
#include "configurator/tables/ScenarioItemEditDelegate.h"
#include "configurator/tables/ScenarioItemEditor.h"
#include "configurator/tables/ScenarioItemModel.h"
#include "configurator/tables/ScheduledCENAddressModel.h"
#include "configurator/tables/ScheduledScenarioEditor.h"
#include "configurator/tables/ScheduledScenarioUpdater.h"
#include "devices/AddressVerification/AddressVerifier.h"
#include "devices/ConfigUtilities.h"
#include "devices/MetaTypes.h"
#include "devices/ScenarioDeviceProperties.h"

#include <QComboBox>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QTextEdit>
#include <QTreeView>
#include <memory>

using namespace Kelvora::Configurator;
using namespace Kelvora::Configurator::TableModels;
using namespace Kelvora::Devices;
using Kelvora::Configurator::Editors::ScenarioItemEditor;
using Kelvora::Configurator::Editors::ScheduledScenarioEditor;
using Kelvora::Devices::AddressVerification::AddressVerifier;

namespace {

// Arguments are area, point, level, interface and a final 0. The address dialog test replaces only
// the area, 7 by 3, and expects the other fields to survive.
const DeviceAddress CEN_ADDRESS(7, 4, DeviceAddress::LEVEL_PRIVATE_RISER, -1, 0);
// Only the area carries a number here; point, level and interface stay at -1. The address cell
// therefore shows just "1500".
const DeviceAddress CEN_PLUS_ADDRESS(1500, -1, -1, -1, 0);

// Presence comes last, so a row that wants an absent item has to spell out the address too, as in
// cen(9, CEN_ADDRESS, false).
ScheduledScenarioItem cen(int pushButton, const DeviceAddress &address = CEN_ADDRESS, bool presence = true)
{
    return ScheduledScenarioItem(presence, ScheduledScenarioItem::CenTypeCen, pushButton, address);
}

ScheduledScenarioItem cenPlus(int pushButton, const DeviceAddress &address = CEN_PLUS_ADDRESS)
{
    return ScheduledScenarioItem(true, ScheduledScenarioItem::CenTypeCenPlus, pushButton, address);
}

// Column 1 holds the editable value of a row; column 0 holds its label.
QModelIndex value(const QAbstractItemModel *model, int row)
{
    return model->index(row, 1);
}

bool redAt(const QAbstractItemDelegate *delegate, const QModelIndex &index)
{
    return TestSupport::paintsRed(delegate, index);
}

} // namespace


// Qt Test runs the private slots in the order of declaration and pairs each X with its X_data.
// init and cleanup run around every data row, not just around every test function, so no row sees
// widgets left by the one before.
class tst_ScheduledScenarioEditor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void updaterDefaults();
    void rows_data();
    void rows();
    void presenceRowsComeAndGo();
    void commandTypeSwitch_data();
    void commandTypeSwitch();
    void buttonNumberRange_data();
    void buttonNumberRange();
    void helpPerRow_data();
    void helpPerRow();
    void listsWriteAtOnce_data();
    void listsWriteAtOnce();
    void buttonListKeepsAValueItLacks();
    void cenPlusAddressList();
    void cenAddressDialog_data();
    void cenAddressDialog();
    void redAddressMark_data();
    void redAddressMark();
    void dialogPanels();
    void enableAndDisableGoTogether_data();
    void enableAndDisableGoTogether();
    void helpFollowsTheCurrentRow();

private:
    // A panel of the item on a shown window, its model under the tester.
    ScenarioItemEditor *showPanel(const ScheduledScenarioItem &item);
    // Starts editing the value cell of a row in the shown panel and returns the in-cell widget or
    // the address dialog, null if neither appeared. Needs a successful showPanel before it.
    QWidget *openEditor(int row);
    // Takes "confirm", "cancel" or "escape"; any other word closes the dialog as its window button
    // would.
    void closeDialog(QWidget *dialog, const QString &how);

    // Parent of the panel and of the dialogs, so resetting it deletes the ones still alive. The
    // two pointers below own nothing.
    std::unique_ptr<QWidget> m_window;
    ScenarioItemEditor *m_panel = nullptr;
    ScenarioItemModel *m_model = nullptr;
};

// Runs once before the first data function, so the types are registered before any row stores an
// item in a column.
void tst_ScheduledScenarioEditor::initTestCase()
{
    MetaTypes::registerAll();
    TestSupport::emptyHome();
}

void tst_ScheduledScenarioEditor::init()
{
    m_window.reset(new QWidget);
    m_window->resize(400, 600);
}

// Runs after a failed check as well. The borrowed pointers are cleared before the window goes,
// because deleting the window deletes the panel they lead to.
void tst_ScheduledScenarioEditor::cleanup()
{
    m_panel = nullptr;
    m_model = nullptr;
    m_window.reset();
}

ScenarioItemEditor *tst_ScheduledScenarioEditor::showPanel(const ScheduledScenarioItem &item)
{
    m_panel = new ScenarioItemEditor(item, QStringLiteral("Enable"), m_window.get());
    m_panel->resize(380, 200);
    // The panel builds its own model from the item, so the tests reach it through the table
    // instead of passing one in.
    m_model = qobject_cast<ScenarioItemModel *>(m_panel->table()->model());
    if (m_model)
        TestSupport::attachTester(m_model);
    m_window->show();
    // Editors and key presses need a window that is really on screen. If it is not exposed within
    // the timeout the result is null, which callers catch with QVERIFY(showPanel(...)).
    if (!QTest::qWaitForWindowExposed(m_window.get()))
        return nullptr;
    return m_panel;
}

QWidget *tst_ScheduledScenarioEditor::openEditor(int row)
{
    QTableView *table = m_panel->table();
    QWidget *editor = TestSupport::editorIn(table, m_model->index(row, 1));
    // A CEN address is edited in a dialog rather than in the cell, so when the cell has no widget
    // the dialog is looked up among the table's children.
    return editor ? editor : table->findChild<Editors::AddressEditor *>();
}

void tst_ScheduledScenarioEditor::closeDialog(QWidget *dialog, const QString &how)
{
    if (how == QLatin1String("confirm") || how == QLatin1String("cancel")) {
        // Buttons are matched by their visible text, so the test depends on the untranslated
        // captions "Confirm" and "Cancel".
        const QString text = how == QLatin1String("confirm") ? QStringLiteral("Confirm") : QStringLiteral("Cancel");
        for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
            if (button->text() == text) {
                button->click();
                // Leaves the loop at once, since the click closes the dialog and the remaining
                // button pointers in the list may not outlive it.
                return;
            }
        }
        // QFAIL records the failure but returns only from this helper; the calling test carries on
        // with its next check.
        QFAIL("no such button");
    } else if (how == QLatin1String("escape")) {
        QTest::keyClick(dialog, Qt::Key_Escape);
    } else {
        dialog->close();
    }
}

void tst_ScheduledScenarioEditor::updaterDefaults()
{
    // The reference for a command that was not set: not present, type CEN, button 0 and the
    // default value in every address field.
    const ScheduledScenarioItem absent(false, ScheduledScenarioItem::CenTypeCen, 0,
                                       DeviceAddress(DeviceAddress::DEFAULT_AREA_VALUE,
                                                     DeviceAddress::DEFAULT_POINT_VALUE,
                                                     DeviceAddress::DEFAULT_LEVEL_VALUE,
                                                     DeviceAddress::DEFAULT_INTERFACE_VALUE, 0));
    const ScheduledScenarioUpdater defaults;
    for (const ScheduledScenarioItem &item :
         {defaults.enableItem(), defaults.disableItem(), defaults.startItem(), defaults.stopItem()})
        QVERIFY(item == absent);
    // With two arguments the first becomes the enable item and the second the disable item; start
    // and stop stay absent.
    const ScheduledScenarioUpdater two(cen(1), cenPlus(2));
    QVERIFY(two.enableItem() == cen(1));
    QVERIFY(two.disableItem() == cenPlus(2));
    QVERIFY(two.startItem() == absent);
    // It travels in a variant under its full name.
    const QVariant carried = QVariant::fromValue(ScheduledScenarioUpdater(cen(3), cen(4), cen(5), cen(6)));
    QCOMPARE(QByteArray(carried.metaType().name()),
             QByteArray("Kelvora::Configurator::TableModels::ScheduledScenarioUpdater"));
    QVERIFY(carried.value<ScheduledScenarioUpdater>().stopItem() == cen(6));
}

void tst_ScheduledScenarioEditor::rows_data()
{
    QTest::addColumn<ScheduledScenarioItem>("item");
    QTest::addColumn<QStringList>("shown");
    // Button 9 and a full address are given, yet only the presence row may show, because the other
    // three rows exist only for a present item.
    QTest::newRow("absent") << cen(9, CEN_ADDRESS, false) << QStringList{"No"};
    QTest::newRow("CEN") << cen(9) << QStringList{"Yes", "CEN",
                                                  ConfigUtilities::addressString(CEN_ADDRESS, DeviceTypeScheduledScenario),
                                                  "9"};
    QTest::newRow("CEN PLUS") << cenPlus(4) << QStringList{"Yes", "CEN PLUS", "1500", "4"};
}

// Compares a fresh model with the expected value column, whose length is also the expected row
// count: 1 for an absent item, 4 for a present one.
void tst_ScheduledScenarioEditor::rows()
{
    QFETCH(ScheduledScenarioItem, item);
    QFETCH(QStringList, shown);
    ScenarioItemModel model(item, nullptr);
    TestSupport::attachTester(&model);
    QCOMPARE(model.rowCount(), int(shown.size()));
    QCOMPARE(model.columnCount(), 2);
    // The table is flat, so a cell used as parent has no children.
    QCOMPARE(model.rowCount(model.index(0, 0)), 0);
    const QStringList labels = {"Presence", "Command type", "Address", "Button number"};
    for (int row = 0; row < shown.size(); ++row) {
        QCOMPARE(model.index(row, 0).data().toString(), labels.at(row));
        // Labels have no edit value and are not editable; only column 1 offers both.
        QVERIFY(!model.index(row, 0).data(Qt::EditRole).isValid());
        QCOMPARE(model.index(row, 1).data().toString(), shown.at(row));
        QCOMPARE(model.flags(model.index(row, 0)), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        QCOMPARE(model.flags(model.index(row, 1)),
                 Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled);
    }
    QCOMPARE(model.flags(QModelIndex()), Qt::NoItemFlags);
    QCOMPARE(model.index(0, 1).data(Qt::EditRole).toBool(), item.presence());
    QVERIFY(!model.index(0, 1).data(Qt::ToolTipRole).isValid());
    // Rows 1 to 3 can be asked only when the item is present. Type and button give their number
    // under UserRole, while the display role gives text such as "CEN PLUS".
    if (item.presence()) {
        QCOMPARE(model.index(1, 1).data(Qt::UserRole).toInt(), int(item.cenType()));
        QCOMPARE(model.index(2, 1).data(Qt::EditRole).value<DeviceAddress>(), item.address());
        QCOMPARE(model.index(3, 1).data(Qt::UserRole).toInt(), item.pushButton());
    }
    // Holds for the absent item as well: its button 9 and its address come back although no row
    // shows them.
    QVERIFY(model.createItem() == item);
}

void tst_ScheduledScenarioEditor::presenceRowsComeAndGo()
{
    // Starts absent with button 200, a value that can be recognised after the rows have been
    // hidden and shown again.
    ScenarioItemModel model(cen(200, CEN_ADDRESS, false), nullptr);
    TestSupport::attachTester(&model);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QVERIFY(model.setData(value(&model, 0), true, Qt::EditRole));
    QCOMPARE(model.rowCount(), 4);
    QCOMPARE(inserted.count(), 1);
    // rowsInserted carries parent, first and last. Rows 1 to 3 appear below the presence row,
    // which itself stays in place.
    QCOMPARE(inserted.at(0).at(1).toInt(), 1);
    QCOMPARE(inserted.at(0).at(2).toInt(), 3);
    QCOMPARE(changed.count(), 1);
    // The hidden rows kept their values.
    QCOMPARE(model.index(3, 1).data().toInt(), 200);
    // The same presence again changes nothing.
    QVERIFY(!model.setData(value(&model, 0), true, Qt::EditRole));
    QCOMPARE(inserted.count(), 1);
    QVERIFY(model.setData(value(&model, 0), false, Qt::EditRole));
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(removed.count(), 1);
    // Switching off hides the fields without clearing them, so switching on again by mistake or on
    // purpose loses nothing: button 200 is still in the item.
    QVERIFY(!model.createItem().presence());
    QCOMPARE(model.createItem().pushButton(), 200);
    // The label column and rows past the last change nothing.
    QVERIFY(!model.setData(model.index(0, 0), true, Qt::EditRole));
    QVERIFY(!model.setData(model.index(5, 1), 1, Qt::EditRole));
    // One signal for switching on and one for switching off. The three refused writes, the
    // repeated presence, the label cell and row 5, emitted none.
    QCOMPARE(changed.count(), 2);
}

// The type column holds the raw number written to the model: 0 for CEN, 1 for CEN PLUS. The last
// two columns are the address type and button expected afterwards.
void tst_ScheduledScenarioEditor::commandTypeSwitch_data()
{
    QTest::addColumn<ScheduledScenarioItem>("item");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("addressType");
    QTest::addColumn<int>("pushButton");
    QTest::newRow("CEN to CEN PLUS keeps a low button") << cen(7) << 1 << int(AddressTypeCenPlus) << 7;
    // CEN PLUS buttons end at 31, so 200 is lowered to 31 while 7 in the row above fits and stays.
    // The way back needs no such step, as the CEN range reaches 255.
    QTest::newRow("CEN to CEN PLUS brings a high button to 31") << cen(200) << 1 << int(AddressTypeCenPlus) << 31;
    QTest::newRow("CEN PLUS to CEN keeps the button") << cenPlus(4) << 0 << int(AddressTypeCen) << 4;
    // Writing 7 stores CEN PLUS, that is 1. A second write of 7 is therefore the same type again
    // and must be refused, which the end of the test checks.
    QTest::newRow("any other type is CEN PLUS") << cen(40) << 7 << int(AddressTypeCenPlus) << 31;
}

void tst_ScheduledScenarioEditor::commandTypeSwitch()
{
    QFETCH(ScheduledScenarioItem, item);
    QFETCH(int, type);
    QFETCH(int, addressType);
    QFETCH(int, pushButton);
    ScenarioItemModel model(item, nullptr);
    TestSupport::attachTester(&model);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QVERIFY(model.setData(value(&model, 1), type, Qt::EditRole));
    const ScheduledScenarioItem after = model.createItem();
    QCOMPARE(int(after.cenType()), addressType == AddressTypeCen ? 0 : 1);
    // The old address is fitted to the new type by the verifier. The expectation is computed with
    // the same call, so the test checks that the model applies it, not what the verifier decides.
    QCOMPARE(after.address(), AddressVerifier::validate(item.address(), addressType));
    QVERIFY(AddressVerifier::isValid(after.address(), addressType));
    QCOMPARE(after.pushButton(), pushButton);
    // Fitting may leave a default or empty address, which need not pass as a valid item; that
    // outcome is accepted here.
    QVERIFY(ScenarioDeviceProperties::isItemValid(after) || after.address().isDefaultOrEmpty());
    // The address and button cells are announced with the type.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toModelIndex().row(), 1);
    QCOMPARE(changed.at(0).at(1).toModelIndex().row(), 3);
    QCOMPARE(changed.at(0).at(1).toModelIndex().column(), 1);
    // The same type again changes nothing.
    QVERIFY(!model.setData(value(&model, 1), type, Qt::EditRole));
}

// The upper limit depends on the type: 255 for CEN, 31 for CEN PLUS. Each limit is tried together
// with the first number past it.
void tst_ScheduledScenarioEditor::buttonNumberRange_data()
{
    QTest::addColumn<ScheduledScenarioItem>("item");
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("taken");
    QTest::newRow("CEN last") << cen(1) << 255 << true;
    QTest::newRow("CEN past the last") << cen(1) << 256 << false;
    QTest::newRow("CEN PLUS last") << cenPlus(1) << 31 << true;
    QTest::newRow("CEN PLUS past the last") << cenPlus(1) << 32 << false;
    QTest::newRow("negative") << cen(1) << -1 << false;
    // In range but equal to the present value, so setData reports false just as it does for a
    // refused number.
    QTest::newRow("unchanged") << cen(1) << 1 << false;
}

void tst_ScheduledScenarioEditor::buttonNumberRange()
{
    QFETCH(ScheduledScenarioItem, item);
    QFETCH(int, number);
    QFETCH(bool, taken);
    ScenarioItemModel model(item, nullptr);
    QCOMPARE(model.setData(value(&model, 3), number, Qt::EditRole), taken);
    // A refused number is dropped, not clamped: 256 on button 1 leaves 1. Clamping happens only
    // when the command type changes.
    QCOMPARE(model.createItem().pushButton(), taken ? number : item.pushButton());
}

void tst_ScheduledScenarioEditor::helpPerRow_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("text");
    QTest::newRow("presence") << 0 << 1 << "Presence" << "Set whether scenario is available";
    QTest::newRow("type, label column") << 1 << 0 << "Command type" << "Set the command type";
    QTest::newRow("address") << 2 << 1 << "Address" << "Set the NBS Address";
    QTest::newRow("button number") << 3 << 1 << "Button number" << "";
    // Row and column -1 give an invalid index, for which both texts must be empty. The button
    // number row differs from it by having a caption.
    QTest::newRow("nothing") << -1 << -1 << "" << "";
}

void tst_ScheduledScenarioEditor::helpPerRow()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, caption);
    QFETCH(QString, text);
    ScenarioItemModel model(cen(1), nullptr);
    const HelpMessage help = model.getHelpMessage(model.index(row, column));
    QCOMPARE(help.caption(), caption);
    QCOMPARE(help.text(), text);
}

// opened and chosen are list positions. In the button lists position and number are the same, so
// cen(12) opens at 12 of 256 entries and picking 255 writes 255.
void tst_ScheduledScenarioEditor::listsWriteAtOnce_data()
{
    QTest::addColumn<ScheduledScenarioItem>("item");
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("firstItems");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("opened");
    QTest::addColumn<int>("chosen");
    QTest::newRow("presence") << cen(1) << 0 << QStringList{"No", "Yes"} << 2 << 1 << 0;
    QTest::newRow("command type") << cen(1) << 1 << QStringList{"CEN", "CEN PLUS"} << 2 << 0 << 1;
    QTest::newRow("CEN buttons") << cen(12) << 3 << QStringList{"0", "1"} << 256 << 12 << 255;
    QTest::newRow("CEN PLUS buttons") << cenPlus(4) << 3 << QStringList{"0", "1"} << 32 << 4 << 31;
}

// Picking an entry has to write the value and close the editor by itself, without Enter or a
// change of focus.
void tst_ScheduledScenarioEditor::listsWriteAtOnce()
{
    QFETCH(ScheduledScenarioItem, item);
    QFETCH(int, row);
    QFETCH(QStringList, firstItems);
    QFETCH(int, count);
    QFETCH(int, opened);
    QFETCH(int, chosen);
    QVERIFY(showPanel(item));
    auto *combo = qobject_cast<QComboBox *>(openEditor(row));
    QVERIFY(combo);
    QCOMPARE(combo->count(), count);
    for (int i = 0; i < firstItems.size(); ++i)
        QCOMPARE(combo->itemText(i), firstItems.at(i));
    QVERIFY(combo->itemIcon(0).isNull());
    QCOMPARE(combo->currentIndex(), opened);
    QSignalSpy presence(m_panel, &ScenarioItemEditor::presenceChanged);
    QPointer<QWidget> guard(combo);
    combo->setCurrentIndex(chosen);
    // The view deletes the editor later, from the event loop, so the test waits for the guarded
    // pointer to become null before it reads the result.
    QTRY_VERIFY(guard.isNull());
    const ScheduledScenarioItem after = m_panel->createItem();
    switch (row) {
    case 0:
        QCOMPARE(after.presence(), chosen == 1);
        // The data row picks "No" on a present item, so the three lower rows vanish and the panel
        // reports the change once.
        QCOMPARE(m_model->rowCount(), 1);
        QCOMPARE(presence.count(), 1);
        break;
    case 1:
        QCOMPARE(int(after.cenType()), chosen);
        // presenceChanged belongs to the presence row alone; a new command type must not raise it.
        QCOMPARE(presence.count(), 0);
        break;
    default:
        QCOMPARE(after.pushButton(), chosen);
        break;
    }
}

void tst_ScheduledScenarioEditor::buttonListKeepsAValueItLacks()
{
    // A CEN PLUS command read with a button above 31: the list opens on 0, and only
    // looking at it writes nothing.
    QVERIFY(showPanel(cenPlus(40)));
    auto *combo = qobject_cast<QComboBox *>(openEditor(3));
    QVERIFY(combo);
    QCOMPARE(combo->currentIndex(), 0);
    QPointer<QWidget> guard(combo);
    // Moving to another cell makes the view commit and close the open editor. That is where the
    // displayed 0 could overwrite 40 if the list did not tell a shown entry from a chosen one.
    m_panel->table()->setCurrentIndex(m_model->index(0, 0));
    QTRY_VERIFY(guard.isNull());
    QCOMPARE(m_panel->createItem().pushButton(), 40);
    // Escape closes the list without writing either.
    combo = qobject_cast<QComboBox *>(openEditor(3));
    QVERIFY(combo);
    guard = combo;
    QTest::keyClick(combo, Qt::Key_Escape);
    QTRY_VERIFY(guard.isNull());
    QCOMPARE(m_panel->createItem().pushButton(), 40);
    // Picking the shown 0 explicitly is a choice.
    combo = qobject_cast<QComboBox *>(openEditor(3));
    QVERIFY(combo);
    guard = combo;
    // The list already stands on 0, so setCurrentIndex(0) would emit nothing. The activated signal
    // is sent by hand, as when a user picks the entry that is already shown.
    QMetaObject::invokeMethod(combo, "activated", Q_ARG(int, 0));
    QTRY_VERIFY(guard.isNull());
    QCOMPARE(m_panel->createItem().pushButton(), 0);
}

void tst_ScheduledScenarioEditor::cenPlusAddressList()
{
    // Point 9, level 4 and interface 2 are set on purpose: the list works on the area alone, and
    // the choice below must put these three back to their defaults.
    QVERIFY(showPanel(cenPlus(4, DeviceAddress(1500, 9, 4, 2, 0))));
    auto *combo = qobject_cast<QComboBox *>(openEditor(2));
    QVERIFY(combo);
    QList<int> areas;
    AddressVerifier::areaIdValues(AddressTypeCenPlus, areas);
    QCOMPARE(combo->count(), int(areas.size()));
    QCOMPARE(combo->currentData().toInt(), 1500);
    // Looked up by the stored area number, so the test does not depend on the order of the list.
    const int wanted = combo->findData(42);
    QVERIFY(wanted >= 0);
    QCOMPARE(combo->itemText(wanted), QStringLiteral("42"));
    QPointer<QWidget> guard(combo);
    combo->setCurrentIndex(wanted);
    QTRY_VERIFY(guard.isNull());
    QCOMPARE(m_panel->createItem().address(),
             DeviceAddress(42, DeviceAddress::DEFAULT_POINT_VALUE, DeviceAddress::DEFAULT_LEVEL_VALUE,
                           DeviceAddress::DEFAULT_INTERFACE_VALUE, 0));
    QCOMPARE(m_model->index(2, 1).data().toString(), QStringLiteral("42"));
    // An area the list lacks opens on the first entry and stays when only looked at.
    m_model->setData(m_model->index(2, 1), QVariant::fromValue(DeviceAddress(5000, -1, -1, -1, 0)));
    combo = qobject_cast<QComboBox *>(openEditor(2));
    QVERIFY(combo);
    QCOMPARE(combo->currentIndex(), 0);
    guard = combo;
    m_panel->table()->setCurrentIndex(m_model->index(0, 0));
    QTRY_VERIFY(guard.isNull());
    // The model accepted 5000 through setData although the list does not offer it, and opening the
    // list must not replace it.
    QCOMPARE(m_panel->createItem().address().m_areaId, 5000);
}

// Only the Confirm button writes to the table. Cancel, Escape and closing the window all drop the
// edit.
void tst_ScheduledScenarioEditor::cenAddressDialog_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("written");
    QTest::newRow("confirm") << "confirm" << true;
    QTest::newRow("cancel") << "cancel" << false;
    QTest::newRow("escape") << "escape" << false;
    QTest::newRow("window button") << "close" << false;
}

void tst_ScheduledScenarioEditor::cenAddressDialog()
{
    QFETCH(QString, how);
    QFETCH(bool, written);
    QVERIFY(showPanel(cen(11)));
    auto *dialog = qobject_cast<Editors::AddressEditor *>(openEditor(2));
    QVERIFY(dialog);
    QTRY_VERIFY(dialog->isVisible());
    auto *tree = qobject_cast<ScheduledCENAddressModel *>(dialog->treeView()->model());
    QVERIFY(tree);
    TestSupport::attachTester(tree);
    QCOMPARE(tree->addressType(), int(AddressTypeCen));
    // Change the area through the dialog's own delegate.
    const QModelIndex area = tree->index(0, 1, tree->index(0, 0));
    dialog->treeView()->setCurrentIndex(area);
    // Making the cell current may already have opened its editor, so edit is called only when
    // there is none yet.
    if (!dialog->treeView()->indexWidget(area))
        dialog->treeView()->edit(area);
    auto *combo = qobject_cast<QComboBox *>(dialog->treeView()->indexWidget(area));
    QVERIFY(combo);
    const int wanted = combo->findData(3);
    QVERIFY(wanted >= 0);
    combo->setCurrentIndex(wanted);
    // The dialog's own model takes the new area at once, before any button is pressed. The table's
    // item is checked only after closing, which separates the two stages.
    QCOMPARE(tree->createAddress().m_areaId, 3);
    QPointer<QWidget> guard(dialog);
    closeDialog(dialog, how);
    // Closing may delete the dialog or merely hide it; either counts as closed.
    QTRY_VERIFY(guard.isNull() || !guard->isVisible());
    // Lets queued work finish, so a late write after a cancelled edit would still be noticed
    // below.
    QCoreApplication::processEvents();
    const DeviceAddress expected = written ? DeviceAddress(3, 4, DeviceAddress::LEVEL_PRIVATE_RISER, -1, 0)
                                           : CEN_ADDRESS;
    QCOMPARE(m_panel->createItem().address(), expected);
    QCOMPARE(m_model->index(2, 1).data().toString(),
             ConfigUtilities::addressString(expected, DeviceTypeScheduledScenario));
}

// The mark concerns CEN commands only. Both the default address and one with -1 in its first four
// fields count as unset; the same default address under CEN PLUS stays unmarked.
void tst_ScheduledScenarioEditor::redAddressMark_data()
{
    QTest::addColumn<ScheduledScenarioItem>("item");
    QTest::addColumn<bool>("red");
    QTest::newRow("CEN with an address") << cen(1) << false;
    QTest::newRow("CEN at the default address") << cen(1, ScheduledScenarioItem().address()) << true;
    QTest::newRow("CEN with empty fields") << cen(1, DeviceAddress(-1, -1, -1, -1, 0)) << true;
    QTest::newRow("CEN PLUS at the default address") << cenPlus(1, ScheduledScenarioItem().address()) << false;
}

void tst_ScheduledScenarioEditor::redAddressMark()
{
    QFETCH(ScheduledScenarioItem, item);
    QFETCH(bool, red);
    ScenarioItemModel model(item, nullptr);
    EditDelegates::ScenarioItemEditDelegate delegate(nullptr);
    // Label and value of the address row are marked together, while the value cells of the other
    // rows must not turn red.
    QCOMPARE(redAt(&delegate, model.index(2, 0)), red);
    QCOMPARE(redAt(&delegate, model.index(2, 1)), red);
    for (int row : {0, 1, 3})
        QVERIFY(!redAt(&delegate, model.index(row, 1)));
}

void tst_ScheduledScenarioEditor::dialogPanels()
{
    ScenarioDeviceProperties scenario(1, DeviceTypeScheduledScenario, DeviceAddress(), QStringLiteral("Holiday"));
    // Arguments are enable, disable, start and stop. The four differ from each other, so two
    // panels filled in the wrong order would be noticed.
    scenario.setItems(cen(1), cen(2), cenPlus(3), ScheduledScenarioItem());
    // On the stack, yet with a parent: it is destroyed at the end of the test, before cleanup
    // resets the window, and so leaves the parent's children in time.
    ScheduledScenarioEditor dialog(scenario, m_window.get());
    QCOMPARE(dialog.sizeHint(), QSize(350, 585));
    QCOMPARE(dialog.minimumSize(), QSize(350, 585));
    QVERIFY(!dialog.findChild<QWidget *>(QStringLiteral("toolBar")));
    // The panels come back in child order. The titles below pin that order, and the later tests
    // rely on it when they address Enable, Disable, Start and Stop as 0 to 3.
    const QList<ScenarioItemEditor *> panels = dialog.findChildren<ScenarioItemEditor *>();
    QCOMPARE(panels.size(), 4);
    QStringList titles;
    for (ScenarioItemEditor *panel : panels)
        titles.append(panel->expandButton()->text());
    QCOMPARE(titles, (QStringList{"Enable", "Disable", "Start", "Stop"}));
    QVERIFY(dialog.createEnableItem() == cen(1));
    QVERIFY(dialog.createDisableItem() == cen(2));
    QVERIFY(dialog.createStartItem() == cenPlus(3));
    QVERIFY(dialog.createStopItem() == ScheduledScenarioItem());
    // The stop item is default and so absent, leaving the presence row alone; the enable item is
    // present and shows all four.
    QCOMPARE(panels.at(3)->table()->model()->rowCount(), 1);
    QCOMPARE(panels.at(0)->table()->model()->rowCount(), 4);
}

// Enable and disable are one pair: switching on either brings the other along. Start and stop each
// stand alone, so exactly one value is true in their rows.
void tst_ScheduledScenarioEditor::enableAndDisableGoTogether_data()
{
    QTest::addColumn<int>("panel");
    QTest::addColumn<bool>("presence");
    QTest::addColumn<QList<bool>>("expected"); // enable, disable, start, stop
    QTest::newRow("enable on") << 0 << true << QList<bool>{true, true, false, false};
    QTest::newRow("disable on") << 1 << true << QList<bool>{true, true, false, false};
    QTest::newRow("start on") << 2 << true << QList<bool>{false, false, true, false};
    QTest::newRow("stop on") << 3 << true << QList<bool>{false, false, false, true};
}

void tst_ScheduledScenarioEditor::enableAndDisableGoTogether()
{
    QFETCH(int, panel);
    QFETCH(bool, presence);
    QFETCH(QList<bool>, expected);
    // No items are set, so all four commands start absent and each true in the result comes from
    // the pick made below.
    ScenarioDeviceProperties scenario(1, DeviceTypeScheduledScenario, DeviceAddress(), QStringLiteral("Holiday"));
    // Created on the heap and left to the window, which deletes it in cleanup even when a check
    // ends the test early.
    auto *dialog = new ScheduledScenarioEditor(scenario, m_window.get());
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    const QList<ScenarioItemEditor *> panels = dialog->findChildren<ScenarioItemEditor *>();
    QCOMPARE(panels.size(), 4);
    for (ScenarioItemEditor *each : panels)
        TestSupport::attachTester(each->table()->model());
    // Every other panel collapsed: the one that follows opens.
    for (int i = 0; i < 4; ++i) {
        // The button toggles a panel that is open at first, so one click collapses it. The panel
        // under test is left alone because its table must be visible for editing.
        if (i != panel)
            panels.at(i)->expandButton()->click();
        QCOMPARE(panels.at(i)->table()->isHidden(), i != panel);
    }
    // The user picks the presence in the panel's own list.
    QTableView *table = panels.at(panel)->table();
    const QModelIndex index = table->model()->index(0, 1);
    table->setCurrentIndex(index);
    if (!table->indexWidget(index))
        table->edit(index);
    auto *combo = qobject_cast<QComboBox *>(table->indexWidget(index));
    QVERIFY(combo);
    combo->setCurrentIndex(presence ? 1 : 0);
    // The list closes once the choice is committed, so the presence values are read only after its
    // widget is gone.
    QTRY_VERIFY(!table->indexWidget(index));
    const QList<bool> actual = {dialog->createEnableItem().presence(), dialog->createDisableItem().presence(),
                                dialog->createStartItem().presence(), dialog->createStopItem().presence()};
    QCOMPARE(actual, expected);
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(panels.at(i)->table()->model()->rowCount(), expected.at(i) ? 4 : 1);
        // The partner of the picked panel: 1 for panel 0 and 0 for panel 1. It was collapsed above
        // and must have opened by itself, while the unrelated panels remain hidden.
        const bool follower = (panel == 0 && i == 1) || (panel == 1 && i == 0);
        QCOMPARE(panels.at(i)->table()->isHidden(), i != panel && !follower);
    }
    // And back: both go, start and stop stay.
    if (panel <= 1) {
        // 1 - panel is the partner, so the pair is switched off from the other side: after Enable
        // was switched on, Disable is switched off and Enable must follow.
        panels.at(1 - panel)->setPresence(false);
        QVERIFY(!dialog->createEnableItem().presence());
        QVERIFY(!dialog->createDisableItem().presence());
    }
}

// The four panels share one help box. Selecting a row in any table is enough to fill it, even in
// the label column, and moving to a different panel must replace the text.
void tst_ScheduledScenarioEditor::helpFollowsTheCurrentRow()
{
    ScenarioDeviceProperties scenario(1, DeviceTypeScheduledScenario, DeviceAddress(), QStringLiteral("Holiday"));
    scenario.setItems(cen(1), cen(2), cen(3), cen(4));
    auto *dialog = new ScheduledScenarioEditor(scenario, m_window.get());
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    auto *help = dialog->findChild<QTextEdit *>(QStringLiteral("helpMessage"));
    QVERIFY(help);
    const QList<ScenarioItemEditor *> panels = dialog->findChildren<ScenarioItemEditor *>();
    panels.at(2)->table()->setCurrentIndex(panels.at(2)->table()->model()->index(1, 0));
    QVERIFY(help->toPlainText().contains(QStringLiteral("Set the command type")));
    panels.at(3)->table()->setCurrentIndex(panels.at(3)->table()->model()->index(2, 0));
    QVERIFY(help->toPlainText().contains(QStringLiteral("Set the NBS Address")));
}

// Supplies main with a QApplication, which the widgets need. The moc output is included below
// because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(tst_ScheduledScenarioEditor)
#include "tst_ScheduledScenarioEditor.moc"
