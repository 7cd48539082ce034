/*
 * Tests the small table of presence, currency and tariff, first as a bare model and then inside
 * its dialog. The model tests build an EconomicEvalTableModel on the stack and check texts, flags
 * and refused writes. The dialog tests start with openDialog(), which sets the dialog, table and
 * model pointers that openCell() and click() rely on. They then edit a cell, let the editor
 * commit, close the dialog and compare the values it hands back. cleanup() destroys the dialog
 * after each row, so nothing carries over.
 */
#include "ConfiguratorTestSupport.h"

#include "configurator/tables/BasePropertyEditorControl.h"
#include "configurator/tables/CurrencyEvalEditor.h"
#include "configurator/tables/EconomicEvalDelegate.h"
#include "configurator/tables/EconomicEvalEditor.h"
#include "configurator/tables/EconomicEvalTableModel.h"
#include "configurator/tables/YesNoEditor.h"
#include "devices/ConfigUtilities.h"
#include "devices/EnergyDeviceProperties.h"
#include "devices/MetaTypes.h"
#include "devices/StringConsts.h"

#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QMetaEnum>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>
#include <memory>

using namespace Kelvora::Configurator;
using namespace Kelvora::Configurator::TableModels;
using Kelvora::Devices::ConfigUtilities;
using Kelvora::Devices::EnergyDeviceProperties;
using Kelvora::Devices::StringConsts;
using Kelvora::Utilities::Devices::DeviceEnums;

namespace {
// A code that no currency has (within the range the enumeration can hold).
const auto UNKNOWN_CURRENCY = DeviceEnums::Currency(20);
} // namespace

class tst_EconomicEvalEditor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void rows_data();
    void rows();
    void tariffText_data();
    void tariffText();
    void flagsAndRefusals();
    void limitsAreTheDeviceModels();
    void yesNoComboWritesAtOnce();
    void currencyComboListsEveryCurrency();
    void currencyTheListLacks_data();
    void currencyTheListLacks();
    void tariffKeepsItsPrecision_data();
    void tariffKeepsItsPrecision();
    void confirmWhileTypingHandsBackTheTypedTariff();
    void helpFollowsTheCurrentRow_data();
    void helpFollowsTheCurrentRow();
    void closing_data();
    void closing();

private:
    // Replaces any earlier dialog and fills in m_table and m_model. Returns null if the window is
    // not exposed in time, so the tests wrap the call in QVERIFY.
    Editors::EconomicEvalEditor *openDialog(bool presence, DeviceEnums::Currency currency, double tariff);
    QWidget *openCell(int row);
    void click(const QString &text);

    // Owns the dialog, which is created without a parent. The two pointers below refer to objects
    // found through it and do not own them.
    std::unique_ptr<Editors::EconomicEvalEditor> m_dialog;
    QTableView *m_table = nullptr;
    EconomicEvalTableModel *m_model = nullptr;
};

void tst_EconomicEvalEditor::initTestCase()
{
    Kelvora::Devices::MetaTypes::registerAll();
    TestSupport::emptyHome();
}

void tst_EconomicEvalEditor::cleanup()
{
    // The table and model pointers lead into the dialog and are worthless once it is destroyed, so
    // they are cleared with it.
    m_dialog.reset();
    m_table = nullptr;
    m_model = nullptr;
}

Editors::EconomicEvalEditor *tst_EconomicEvalEditor::openDialog(bool presence, DeviceEnums::Currency currency,
                                                               double tariff)
{
    m_dialog.reset(new Editors::EconomicEvalEditor(presence, currency, tariff, nullptr));
    auto *control = m_dialog->findChild<Editors::BasePropertyEditorControl *>();
    m_table = control ? control->table() : nullptr;
    m_model = m_table ? qobject_cast<EconomicEvalTableModel *>(m_table->model()) : nullptr;
    if (m_model)
        TestSupport::attachTester(m_model);
    // The dialog is application-modal; shown without exec() it needs no answer.
    m_dialog->show();
    // Key presses, clicks and focus changes need a window that is really on screen.
    if (!QTest::qWaitForWindowExposed(m_dialog.get()))
        return nullptr;
    return m_dialog.get();
}

QWidget *tst_EconomicEvalEditor::openCell(int row)
{
    // Opens the value column whatever the row, as the label column is not editable.
    return TestSupport::openEditor(m_table, m_model->index(row, EconomicEvalTableModel::COLUMN_VALUE_INDEX));
}

void tst_EconomicEvalEditor::click(const QString &text)
{
    // Finds the button by its exact visible text, so the strings in the tests have to follow the
    // dialog's wording.
    for (QPushButton *button : m_dialog->findChildren<QPushButton *>()) {
        if (button->text() == text) {
            QTest::mouseClick(button, Qt::LeftButton);
            return;
        }
    }
    // Records the failure but leaves only this helper; the calling test runs on to its next check.
    QFAIL("no such button");
}

void tst_EconomicEvalEditor::rows_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("helpText");
    // The expected texts for presence and currency come from the same functions the application
    // uses, so a change of wording there does not break these rows. The currency's edit value is
    // expected as a plain int.
    QTest::newRow("presence") << 0 << "Presence" << ConfigUtilities::getYesNoString(true) << QVariant(true)
                              << "Set whether economic evaluation will be shown";
    QTest::newRow("currency") << 1 << "Currency" << StringConsts::getCurrencyString(DeviceEnums::CurrencyPound)
                              << QVariant(int(DeviceEnums::CurrencyPound)) << "Set the currency";
    QTest::newRow("tariff") << 2 << "Tariff" << "12.5" << QVariant(12.5) << "Set the tariff";
}

void tst_EconomicEvalEditor::rows()
{
    QFETCH(int, row);
    QFETCH(QString, label);
    QFETCH(QString, text);
    QFETCH(QVariant, value);
    QFETCH(QString, helpText);
    EconomicEvalTableModel model(true, DeviceEnums::CurrencyPound, 12.5, nullptr);
    TestSupport::attachTester(&model);
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(model.columnCount(), 2);
    // A flat table: no cell has children.
    QCOMPARE(model.rowCount(model.index(row, 1)), 0);
    QCOMPARE(model.columnCount(model.index(row, 1)), 0);
    QCOMPARE(model.index(row, 0).data().toString(), label);
    // The label cell has no edit value at all, not even its own text.
    QVERIFY(!model.index(row, 0).data(Qt::EditRole).isValid());
    QCOMPARE(model.index(row, 1).data().toString(), text);
    QCOMPARE(model.index(row, 1).data(Qt::EditRole), value);
    QVERIFY(!model.index(row, 1).data(Qt::ToolTipRole).isValid());
    // Help belongs to the row, so the label cell and the value cell must give the same caption and
    // text.
    for (int column = 0; column < 2; ++column) {
        QCOMPARE(model.getHelpMessage(model.index(row, column)).caption(), label);
        QCOMPARE(model.getHelpMessage(model.index(row, column)).text(), helpText);
    }
}

void tst_EconomicEvalEditor::tariffText_data()
{
    QTest::addColumn<double>("tariff");
    QTest::addColumn<QString>("text");
    QTest::newRow("no trailing zeros") << 12.5 << "12.5";
    QTest::newRow("four decimals") << 0.1875 << "0.1875";
    // The shown text keeps six significant digits, not six decimals: 0.123456789 becomes 0.123457,
    // while 0.1875 needs only four and stays whole.
    QTest::newRow("six significant digits") << 0.123456789 << "0.123457";
    QTest::newRow("maximum") << 100000.0 << "100000";
    // Lies above the maximum of 100000. The model takes a value passed to its constructor as it is
    // and shows seven digits before the point in exponent form.
    QTest::newRow("exponent") << 1234567.0 << "1.23457e+06";
}

void tst_EconomicEvalEditor::tariffText()
{
    QFETCH(double, tariff);
    QFETCH(QString, text);
    EconomicEvalTableModel model(false, DeviceEnums::CurrencyEuro, tariff, nullptr);
    QCOMPARE(model.index(EconomicEvalTableModel::ROW_TARIFF_INDEX, 1).data().toString(), text);
    // Rounding is for display only; the edit role must return the full number, or opening the
    // editor would already lose digits.
    QCOMPARE(model.index(EconomicEvalTableModel::ROW_TARIFF_INDEX, 1).data(Qt::EditRole).toDouble(), tariff);
}

void tst_EconomicEvalEditor::flagsAndRefusals()
{
    EconomicEvalTableModel model(false, DeviceEnums::CurrencyEuro, 1.0, nullptr);
    TestSupport::attachTester(&model);
    QCOMPARE(model.flags(QModelIndex()), Qt::NoItemFlags);
    QCOMPARE(model.flags(model.index(1, 0)), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    QCOMPARE(model.flags(model.index(1, 1)), Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled);
    // Counts change signals over the whole test. The seven refused writes below must leave it at
    // 0, and the three accepted ones must bring it to exactly 3.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QVERIFY(!model.setData(QModelIndex(), true));
    QVERIFY(!model.setData(model.index(0, 0), true));
    // A row beyond the three changes nothing, and says so.
    QVERIFY(!model.setData(model.index(3, 1), true));
    // Neither does a value the cell already holds.
    QVERIFY(!model.setData(model.index(0, 1), false));
    QVERIFY(!model.setData(model.index(1, 1), int(DeviceEnums::CurrencyEuro)));
    QVERIFY(!model.setData(model.index(2, 1), 1.0));
    // A code that no currency has cannot come from the currency list.
    QVERIFY(!model.setData(model.index(1, 1), 20));
    QCOMPARE(changed.count(), 0);
    // The write is accepted under the display role too, so setData() does not insist on the edit
    // role.
    QVERIFY(model.setData(model.index(0, 1), true, Qt::DisplayRole));
    QVERIFY(model.setData(model.index(1, 1), int(DeviceEnums::CurrencyYen)));
    // Text is converted to a number. 0.0625 is a sixteenth and exact in binary, so it can be
    // compared without a tolerance.
    QVERIFY(model.setData(model.index(2, 1), QStringLiteral("0.0625")));
    QCOMPARE(changed.count(), 3);
    QVERIFY(model.presence());
    QCOMPARE(model.currency(), DeviceEnums::CurrencyYen);
    QCOMPARE(model.tariff(), 0.0625);
}

void tst_EconomicEvalEditor::limitsAreTheDeviceModels()
{
    // The limits exist twice, in the table model and in the device class. This fails as soon as
    // one is changed without the other.
    QCOMPARE(double(EconomicEvalTableModel::TARIFF_MIN_VALUE), EnergyDeviceProperties::TARIFF_MIN_VALUE);
    QCOMPARE(double(EconomicEvalTableModel::TARIFF_MAX_VALUE), EnergyDeviceProperties::TARIFF_MAX_VALUE);
    QVERIFY(openDialog(true, DeviceEnums::CurrencyEuro, 0.25));
    auto *spinBox = qobject_cast<QDoubleSpinBox *>(openCell(EconomicEvalTableModel::ROW_TARIFF_INDEX));
    QVERIFY(spinBox);
    QCOMPARE(spinBox->minimum(), EnergyDeviceProperties::TARIFF_MIN_VALUE);
    QCOMPARE(spinBox->maximum(), EnergyDeviceProperties::TARIFF_MAX_VALUE);
    QCOMPARE(spinBox->decimals(), int(EconomicEvalTableModel::TARIFF_DECIMALS));
    QCOMPARE(spinBox->value(), 0.25);
    // Typing past the limits ends at them.
    QLineEdit *line = spinBox->findChild<QLineEdit *>();
    QVERIFY(line);
    line->selectAll();
    // The test does not care whether the minus sign is refused or the number is pulled up to the
    // minimum; it asks only that the result is not negative.
    QTest::keyClicks(line, QStringLiteral("-5"));
    // Turns the typed text into the box's value without waiting for Return or a loss of focus.
    spinBox->interpretText();
    QVERIFY(spinBox->value() >= 0.0);
    // A value set from code is clamped as well: 250000 ends at 100000.
    spinBox->setValue(250000.0);
    QCOMPARE(spinBox->value(), 100000.0);
}

void tst_EconomicEvalEditor::yesNoComboWritesAtOnce()
{
    QVERIFY(openDialog(true, DeviceEnums::CurrencyEuro, 0.25));
    auto *combo = qobject_cast<Editors::YesNoEditor *>(openCell(EconomicEvalTableModel::ROW_PRESENCE_INDEX));
    QVERIFY(combo);
    // Row 1 is yes and row 0 is no, so a dialog opened with presence true starts on row 1.
    QCOMPARE(combo->currentIndex(), 1);
    QPointer<QWidget> guard(combo);
    // Nothing but the index changes here, with no Return and no move of focus. The model and the
    // dialog must both report the new value straight away, before the editor is gone.
    combo->setCurrentIndex(0);
    QVERIFY(!m_model->presence());
    QVERIFY(!m_dialog->presence());
    // The combo closes by itself after the choice, but it is deleted later from the event loop,
    // hence the wait.
    QTRY_VERIFY(guard.isNull());
    QCOMPARE(m_model->index(0, 1).data().toString(), ConfigUtilities::getYesNoString(false));
}

void tst_EconomicEvalEditor::currencyComboListsEveryCurrency()
{
    // The expected list comes from the enumeration itself, in its order. A currency added there
    // but not to the combo makes the count differ.
    const QMetaEnum currencies = QMetaEnum::fromType<DeviceEnums::Currency>();
    Editors::CurrencyEvalEditor combo(DeviceEnums::CurrencyPound, nullptr);
    QCOMPARE(combo.count(), currencies.keyCount());
    for (int key = 0; key < currencies.keyCount(); ++key) {
        QCOMPARE(combo.itemData(key).toInt(), currencies.value(key));
        QCOMPARE(combo.itemText(key), StringConsts::getCurrencyString(currencies.value(key)));
        QVERIFY(combo.itemIcon(key).isNull());
    }
    QCOMPARE(combo.currentData().toInt(), int(DeviceEnums::CurrencyPound));
    Editors::CurrencyEvalEditor unknown(UNKNOWN_CURRENCY, nullptr);
    // A code outside the list falls back to showing the first item instead of no item.
    QCOMPARE(unknown.currentIndex(), 0);
}

void tst_EconomicEvalEditor::currencyTheListLacks_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("expected");
    // All three rows open on the unknown code, shown as the first item. Looking must keep the
    // code, picking the item shown must replace it, and choosing another item must store that one.
    QTest::newRow("only looked") << "look" << int(UNKNOWN_CURRENCY);
    QTest::newRow("first item picked") << "pick first" << int(DeviceEnums::CurrencyEuro);
    QTest::newRow("another item chosen") << "choose" << int(DeviceEnums::CurrencyYen);
}

void tst_EconomicEvalEditor::currencyTheListLacks()
{
    QFETCH(QString, how);
    QFETCH(int, expected);
    QVERIFY(openDialog(true, UNKNOWN_CURRENCY, 0.25));
    auto *combo = qobject_cast<Editors::CurrencyEvalEditor *>(openCell(EconomicEvalTableModel::ROW_CURRENCY_INDEX));
    QVERIFY(combo);
    QCOMPARE(combo->currentIndex(), 0);
    QPointer<QWidget> guard(combo);
    if (how == QLatin1String("look")) {
        // Moving on commits the editor as Qt does on focus-out.
        m_table->setCurrentIndex(m_model->index(EconomicEvalTableModel::ROW_TARIFF_INDEX, 1));
    } else if (how == QLatin1String("pick first")) {
        // Row 0 is already current, so setCurrentIndex(0) would signal nothing. Qt sends
        // activated() when a user picks an item, even the current one, and this stands in for that
        // pick.
        Q_EMIT combo->activated(0);
    } else {
        combo->setCurrentIndex(combo->findData(int(DeviceEnums::CurrencyYen)));
    }
    QTRY_VERIFY(guard.isNull());
    // Checked twice: here in the model after the commit, and below in the dialog's result after
    // Confirm.
    QCOMPARE(int(m_model->currency()), expected);
    click(QStringLiteral("Confirm"));
    QTRY_VERIFY(!m_dialog->isVisible());
    QVERIFY(m_dialog->accepted());
    QCOMPARE(int(m_dialog->currency()), expected);
}

void tst_EconomicEvalEditor::tariffKeepsItsPrecision_data()
{
    QTest::addColumn<double>("stored");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("expected");
    QTest::newRow("four decimals, only looked") << 0.1875 << QString() << 0.1875;
    // Opening the box and leaving it must not write back the rounded number it shows; the stored
    // 0.123456789 has to survive unchanged.
    QTest::newRow("more decimals than the box, only looked") << 0.123456789 << QString() << 0.123456789;
    QTest::newRow("four decimals typed") << 1.0 << "0.1875" << 0.1875;
    QTest::newRow("six decimals typed") << 1.0 << "12.345678" << 12.345678;
    QTest::newRow("whole number typed") << 0.1875 << "3" << 3.0;
}

void tst_EconomicEvalEditor::tariffKeepsItsPrecision()
{
    QFETCH(double, stored);
    QFETCH(QString, typed);
    QFETCH(double, expected);
    QVERIFY(openDialog(true, DeviceEnums::CurrencyEuro, stored));
    auto *spinBox = qobject_cast<QDoubleSpinBox *>(openCell(EconomicEvalTableModel::ROW_TARIFF_INDEX));
    QVERIFY(spinBox);
    // An empty text means that the box is only opened and left again.
    if (!typed.isEmpty()) {
        QLineEdit *line = spinBox->findChild<QLineEdit *>();
        QVERIFY(line);
        // Selects the old number so that the typed one replaces it and is not inserted into it.
        line->selectAll();
        QTest::keyClicks(line, typed);
    }
    QPointer<QWidget> guard(spinBox);
    // Moving to another row commits the box as the user leaves it.
    m_table->setCurrentIndex(m_model->index(EconomicEvalTableModel::ROW_PRESENCE_INDEX, 0));
    // The deleted spin box shows that the commit has happened, so the model can be compared next.
    QTRY_VERIFY(guard.isNull());
    QCOMPARE(m_model->tariff(), expected);
    click(QStringLiteral("Confirm"));
    QTRY_VERIFY(!m_dialog->isVisible());
    QCOMPARE(m_dialog->tariff(), expected);
}

void tst_EconomicEvalEditor::confirmWhileTypingHandsBackTheTypedTariff()
{
    QVERIFY(openDialog(true, DeviceEnums::CurrencyEuro, 0.25));
    auto *spinBox = qobject_cast<QDoubleSpinBox *>(openCell(EconomicEvalTableModel::ROW_TARIFF_INDEX));
    QVERIFY(spinBox);
    QLineEdit *line = spinBox->findChild<QLineEdit *>();
    QVERIFY(line);
    // Gives the inner line edit the focus and leaves the text uncommitted, as for a user still
    // typing.
    line->setFocus();
    line->selectAll();
    QTest::keyClicks(line, QStringLiteral("0.3125"));
    // The box is still open when Confirm is clicked.
    QCOMPARE(m_model->tariff(), 0.25);
    click(QStringLiteral("Confirm"));
    QTRY_VERIFY(!m_dialog->isVisible());
    QVERIFY(m_dialog->accepted());
    // 0.25 here would mean that the dialog closed before the open box had written its text to the
    // model.
    QCOMPARE(m_dialog->tariff(), 0.3125);
}

void tst_EconomicEvalEditor::helpFollowsTheCurrentRow_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("text");
    // The label cell and the value cell of the tariff appear as separate rows, because help must
    // follow the current cell in either column.
    QTest::newRow("tariff value") << 2 << 1 << "Tariff" << "Set the tariff";
    QTest::newRow("tariff label") << 2 << 0 << "Tariff" << "Set the tariff";
    QTest::newRow("currency") << 1 << 1 << "Currency" << "Set the currency";
    QTest::newRow("presence label") << 0 << 0 << "Presence" << "Set whether economic evaluation will be shown";
}

void tst_EconomicEvalEditor::helpFollowsTheCurrentRow()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, caption);
    QFETCH(QString, text);
    QVERIFY(openDialog(false, DeviceEnums::CurrencyEuro, 0.0));
    // Found by its object name, so renaming the widget in the dialog also means changing it here.
    auto *help = m_dialog->findChild<QTextEdit *>(QStringLiteral("helpMessage"));
    QVERIFY(help);
    // Start from another row, so that the current row really changes.
    m_table->setCurrentIndex(m_model->index(row == 0 ? 1 : 0, 0));
    m_table->setCurrentIndex(m_model->index(row, column));
    QCOMPARE(help->toPlainText(), caption + QLatin1Char('\n') + text);
    // A cursor reports the format of the character before it, so position 1 tests the first letter
    // of the caption.
    QTextCursor cursor(help->document());
    cursor.setPosition(1);
    QVERIFY(cursor.charFormat().fontWeight() >= QFont::Bold);
    // For "Tariff" this is 6 + 2 = 8: the caption fills 0 to 5, the line break is at 6, and the
    // character before position 8 is the first letter of the help text.
    cursor.setPosition(caption.size() + 2);
    QVERIFY(cursor.charFormat().fontWeight() < QFont::Bold);
}

void tst_EconomicEvalEditor::closing_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("accepted");
    // "Confirm" and "Cancel" are button texts passed on to click(); the two lower-case words
    // select the other ways of closing. Confirm alone counts as accepted.
    QTest::newRow("confirm") << "Confirm" << true;
    QTest::newRow("cancel") << "Cancel" << false;
    QTest::newRow("escape") << "escape" << false;
    QTest::newRow("window button") << "close" << false;
}

void tst_EconomicEvalEditor::closing()
{
    QFETCH(QString, how);
    QFETCH(bool, accepted);
    QVERIFY(openDialog(false, DeviceEnums::CurrencyEuro, 0.5));
    // Changes presence from false to true before closing, so the final check can tell the edited
    // value from the one the dialog was opened with.
    QVERIFY(m_model->setData(m_model->index(0, 1), true));
    if (how == QLatin1String("escape"))
        QTest::keyClick(m_dialog.get(), Qt::Key_Escape);
    else if (how == QLatin1String("close"))
        m_dialog->close();
    else
        click(how);
    QTRY_VERIFY(!m_dialog->isVisible());
    QCOMPARE(m_dialog->accepted(), accepted);
    // The dialog hands its values back whatever the close; the table delegates read
    // them only after a confirm.
    QVERIFY(m_dialog->presence());
    // The tariff was not edited and must come back exactly as it was passed in.
    QCOMPARE(m_dialog->tariff(), 0.5);
}

// The generated main() creates the QApplication needed for the dialog. The moc include stays at
// the end, since the class with Q_OBJECT is defined above in this source file.
QTEST_MAIN(tst_EconomicEvalEditor)
#include "tst_EconomicEvalEditor.moc"
