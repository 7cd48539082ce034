/*
 * Checks the dialog that edits an air conditioner's temperature limits, step, modes, fan speeds
 * and swing. Some tests drive the table models directly. Others show the dialog, open a cell's
 * editor and look at what reaches the model. Changes travel from editor to delegate to the
 * dialog's model, and the device record receives them only once the dialog is confirmed. The last
 * test follows that whole path, then writes the project to XML and reads it back. Each test builds
 * its own device, so none depends on what another left behind.
 */
#include "ConfiguratorTestSupport.h"

#include "configurator/tables/BasePropertyEditorControl.h"
#include "configurator/tables/BoolPropertyEditorDelegate.h"
#include "configurator/tables/ThermoregAdvancedEditor.h"
#include "configurator/tables/ThermoregFanModel.h"
#include "configurator/tables/ThermoregModeModel.h"
#include "configurator/tables/ThermoregSwingModel.h"
#include "configurator/tables/ThermoregTemperatureDelegate.h"
#include "configurator/tables/ThermoregTemperatureEditModel.h"
#include "configurator/tables/ThermoregulationEditDelegate.h"
#include "configurator/tables/ThermoregulationTableModel.h"
#include "configurator/tables/YesNoEditor.h"
#include "devices/ConfigUtilities.h"
#include "devices/MetaTypes.h"
#include "devices/Serialization/XmlSerializer.h"
#include "devices/ThermoregulationDeviceProperties.h"
#include "utilities/MathTools.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTextEdit>
#include <QTest>

#include <memory>

using namespace Kelvora::Configurator;
using namespace Kelvora::Configurator::TableModels;
using namespace Kelvora::Devices;
using Kelvora::Utilities::Devices::DeviceEnums;

namespace {

const int E = DeviceAddress::EMPTY_INT_VALUE;
using Modes = QList<DeviceEnums::AirConditionerMode>;
using Speeds = QList<DeviceEnums::AirConditionerSpeed>;

// Builds the device that the dialog tests start from: 16 to 30 degrees, step 0.5, Cooling as the
// sole mode and Low as the sole speed, with no swing set. Expected values below rely on these
// numbers. The caller receives a bare pointer and has to give it an owner.
ThermoregulationDeviceProperties *makeSplit()
{
    auto *split = new ThermoregulationDeviceProperties(1, DeviceTypeAirConditionerAdvanced,
                                                       DeviceAddress(1, 6, 4, 2, 0), QStringLiteral("Split"));
    split->setMinTemperature(16);
    split->setMaxTemperature(30);
    split->setStep(0.5);
    split->setAirConditioningModes({DeviceEnums::AirConditionerModeCooling});
    split->setFanSettings({DeviceEnums::AirConditionerSpeedLow});
    return split;
}

// Opens the editor of a row's value cell, since column 0 holds the labels and column 1 the values.
// The result is null when no editor opens, so callers check it after casting. Opening a second
// cell also commits and closes the editor that was open before.
QWidget *openCell(QTableView *table, int row)
{
    return TestSupport::editorIn(table, table->model()->index(row, 1));
}

} // namespace

// Qt Test runs the private slots in declaration order, with initTestCase once before the others. A
// slot ending in _data supplies the rows for the slot of the same name, which then runs once per
// row.
class tst_ThermoregAdvancedEditor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void layout();
    void temperatureRows();
    void stepCombo_data();
    void stepCombo();
    void spinBoxRanges();
    void spinBoxLeftAsItWasKeepsThePrecision();
    void modeRows();
    void modeAndFanSwitches_data();
    void modeAndFanSwitches();
    void swingFollowsThePresence();
    void yesNoComboWritesAtOnce();
    void helpFollowsTheSelection();
    void settingsThroughTheProjectFile();
};

void tst_ThermoregAdvancedEditor::initTestCase()
{
    MetaTypes::registerAll();
    TestSupport::emptyHome();
}

void tst_ThermoregAdvancedEditor::layout()
{
    // Declared before the dialog so that it is destroyed after it; the dialog is handed only a
    // plain pointer to the record.
    std::unique_ptr<ThermoregulationDeviceProperties> split(makeSplit());
    Editors::ThermoregAdvancedEditor dialog(split.get(), nullptr);
    TestSupport::attachTesters(&dialog);
    QCOMPARE(dialog.minimumSize(), QSize(350, 620));
    QCOMPARE(dialog.sizeHint(), QSize(350, 620));
    QStringList titles;
    // The panel order checked here matters beyond this test, because the other tests reach the
    // panels by position: 0 temperature, 1 mode, 2 fan speed, 3 swing.
    for (Editors::BasePropertyEditorControl *panel : dialog.panels()) {
        titles.append(panel->expandButton()->text());
        QCOMPARE(panel->table()->columnWidth(0), 200);
    }
    QCOMPARE(titles, (QStringList{"Temperature", "Mode", "Fan speed", "Swing"}));
    QCOMPARE(dialog.panels().at(0)->table()->model(), dialog.temperatureModel());
    QCOMPARE(dialog.panels().at(3)->table()->model(), dialog.swingModel());
    QVERIFY(qobject_cast<EditDelegates::ThermoregTemperatureDelegate *>(dialog.panels().at(0)->table()->itemDelegate()));
    QVERIFY(qobject_cast<EditDelegates::BoolPropertyEditorDelegate *>(dialog.panels().at(2)->table()->itemDelegate()));
    QVERIFY(!dialog.findChild<QWidget *>(QStringLiteral("toolBar")));
    // The casts give the braced list a single element type. Without them the four different model
    // pointers would not deduce to one initializer list and the loop would not compile.
    for (QAbstractItemModel *model : {static_cast<QAbstractItemModel *>(dialog.temperatureModel()),
                                      static_cast<QAbstractItemModel *>(dialog.modesModel()),
                                      static_cast<QAbstractItemModel *>(dialog.fanModel()),
                                      static_cast<QAbstractItemModel *>(dialog.swingModel())})
        TestSupport::attachTester(model);
    // Six modes including Off, five fan speeds, and three swing rows: Presence, On and Off.
    QCOMPARE(dialog.modesModel()->rowCount(), 6);
    QCOMPARE(dialog.fanModel()->rowCount(), 5);
    QCOMPARE(dialog.swingModel()->rowCount(), 3);
}

void tst_ThermoregAdvancedEditor::temperatureRows()
{
    ThermoregTemperatureEditModel model(16, 30, 0.5, nullptr);
    TestSupport::attachTester(&model);
    // The degree sign is built from its code point, so the expected labels do not depend on the
    // encoding of the source file.
    const QString degree(QChar(0x00B0));
    QCOMPARE(model.index(0, 0).data().toString(), QStringLiteral("Min (") + degree + QStringLiteral("C)"));
    QCOMPARE(model.index(1, 0).data().toString(), QStringLiteral("Max (") + degree + QStringLiteral("C)"));
    QCOMPARE(model.index(2, 0).data().toString(), QStringLiteral("Step"));
    QCOMPARE(model.index(2, 1).data(Qt::EditRole).toDouble(), 0.5);
    QCOMPARE(model.getHelpMessage(model.index(0, 1)).text(), QStringLiteral("Set the mininum allowed temperature"));
    QCOMPARE(model.getHelpMessage(model.index(1, 0)).caption(), QStringLiteral("Max (") + degree + QStringLiteral("C)"));
    QCOMPARE(model.getHelpMessage(model.index(2, 1)).text(), QStringLiteral("Set temperature change step"));
    // Label cells can be selected, which lets a click on them show help, but only the value cell
    // beside them can be edited.
    QCOMPARE(model.flags(model.index(0, 0)), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    QCOMPARE(model.flags(model.index(0, 1)), Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable);
    // Not a number, a label cell, or the same value: refused, nothing changes.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QVERIFY(!model.setData(model.index(0, 1), QStringLiteral("warm"), Qt::EditRole));
    // 18 would be a valid minimum in column 1, so this refusal comes from the column and not from
    // the number.
    QVERIFY(!model.setData(model.index(0, 0), 18, Qt::EditRole));
    QVERIFY(!model.setData(model.index(1, 1), 30, Qt::EditRole));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(model.minTemp(), 16.0);
    // Text that parses as a number is accepted, unlike "warm" above, and the change is announced
    // exactly once.
    QVERIFY(model.setData(model.index(0, 1), QStringLiteral("17.5"), Qt::EditRole));
    QCOMPARE(model.minTemp(), 17.5);
    QCOMPARE(changed.count(), 1);
}

// Each row gives the step stored in the device, the text the combo opens on, and the step expected
// after switching to the other entry.
void tst_ThermoregAdvancedEditor::stepCombo_data()
{
    QTest::addColumn<double>("step");
    QTest::addColumn<QString>("opensOn");
    QTest::addColumn<double>("otherChoice");
    QTest::newRow("0.5") << 0.5 << "0.5" << 1.0;
    QTest::newRow("1") << 1.0 << "1" << 0.5;
    // A step the list lacks opens on "1", whether it is larger (2) or smaller (0.25) than that.
    // Switching to the other entry therefore gives 0.5.
    QTest::newRow("2") << 2.0 << "1" << 0.5;
    QTest::newRow("0.25") << 0.25 << "1" << 0.5;
    // Half of EPS away from 0.5 still counts as 0.5, so the combo opens on "0.5" and the other
    // entry is 1.
    QTest::newRow("0.5 within the tolerance")
            << 0.5 + Kelvora::Utilities::MathTools::EPS / 2 << "0.5" << 1.0;
}

void tst_ThermoregAdvancedEditor::stepCombo()
{
    QFETCH(double, step);
    QFETCH(QString, opensOn);
    QFETCH(double, otherChoice);
    std::unique_ptr<ThermoregulationDeviceProperties> split(makeSplit());
    split->setStep(step);
    Editors::ThermoregAdvancedEditor dialog(split.get(), nullptr);
    TestSupport::attachTesters(&dialog);
    dialog.show();
    // The editors are opened in a window that is really on screen, so the test waits for it before
    // touching any cell.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTableView *table = dialog.panels().at(0)->table();
    auto *combo = qobject_cast<QComboBox *>(openCell(table, ThermoregTemperatureEditModel::ROW_STEP_INDEX));
    QVERIFY(combo);
    QCOMPARE(combo->count(), 2);
    QCOMPARE(combo->itemText(0), QStringLiteral("0.5"));
    QCOMPARE(combo->itemText(1), QStringLiteral("1"));
    QCOMPARE(combo->currentText(), opensOn);
    // Only looking keeps a step the list lacks (2, 0.25).
    table->itemDelegate()->setModelData(combo, dialog.temperatureModel(),
                                        dialog.temperatureModel()->index(2, 1));
    // With a stored step of 2 the combo shows "1", yet the model must still hold 2. Writing the
    // shown text back would change the device just because someone opened the cell.
    QCOMPARE(dialog.temperatureModel()->step(), step);
    // Choosing an entry closes the editor and deletes it, so the raw pointer must not be used
    // afterwards. The guard turns null at that moment.
    QPointer<QComboBox> guard(combo);
    // Picks whichever entry is not current, because setting the same index again would emit no
    // change signal and nothing would be committed.
    combo->setCurrentIndex(combo->currentIndex() == 0 ? 1 : 0);
    // The deletion happens later, in the event loop, so this keeps processing events until the
    // editor is gone instead of checking once.
    QTRY_VERIFY(guard.isNull());
    QCOMPARE(dialog.temperatureModel()->step(), otherChoice);
}

void tst_ThermoregAdvancedEditor::spinBoxRanges()
{
    std::unique_ptr<ThermoregulationDeviceProperties> split(makeSplit());
    Editors::ThermoregAdvancedEditor dialog(split.get(), nullptr);
    TestSupport::attachTesters(&dialog);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTableView *table = dialog.panels().at(0)->table();
    auto *minimum = qobject_cast<QDoubleSpinBox *>(openCell(table, 0));
    QVERIFY(minimum);
    // The lower limit is the device constant and not the stored 16, while the upper limit is the
    // current maximum of 30. Together they keep the minimum from passing the maximum.
    QCOMPARE(minimum->minimum(), double(ThermoregulationDeviceProperties::MIN_TEMPERATURE));
    QCOMPARE(minimum->maximum(), 30.0);
    QCOMPARE(minimum->value(), 16.0);
    // This changes only the box; the model gets 20 when the next line opens another cell. After
    // that the pointer to this box must not be used.
    minimum->setValue(20);
    auto *maximum = qobject_cast<QDoubleSpinBox *>(openCell(table, 1));
    QVERIFY(maximum);
    // Moving on committed the minimum; the maximum now starts there.
    QCOMPARE(dialog.temperatureModel()->minTemp(), 20.0);
    QCOMPARE(maximum->minimum(), 20.0);
    QCOMPARE(maximum->maximum(), double(ThermoregulationDeviceProperties::MAX_TEMPERATURE));
    QCOMPARE(maximum->value(), 30.0);
}

// Guards against losing digits through the display. 16.125 needs three decimals but the box shows
// two, so writing its rounded value back would alter a temperature nobody edited.
void tst_ThermoregAdvancedEditor::spinBoxLeftAsItWasKeepsThePrecision()
{
    std::unique_ptr<ThermoregulationDeviceProperties> split(makeSplit());
    split->setMinTemperature(16.125);
    Editors::ThermoregAdvancedEditor dialog(split.get(), nullptr);
    TestSupport::attachTesters(&dialog);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTableView *table = dialog.panels().at(0)->table();
    auto *minimum = qobject_cast<QDoubleSpinBox *>(openCell(table, 0));
    QVERIFY(minimum);
    QAbstractItemModel *model = dialog.temperatureModel();
    // Shown with two decimals; closing the box unchanged writes nothing.
    table->itemDelegate()->setModelData(minimum, model, model->index(0, 1));
    QCOMPARE(dialog.temperatureModel()->minTemp(), 16.125);
    // A value the user sets is written.
    minimum->setValue(17.5);
    // The delegate is called directly, here and above, so the box stays open and the same editor
    // can be tested first unchanged and then changed.
    table->itemDelegate()->setModelData(minimum, model, model->index(0, 1));
    QCOMPARE(dialog.temperatureModel()->minTemp(), 17.5);
}

void tst_ThermoregAdvancedEditor::modeRows()
{
    // Off and Fan are in the list, so rows 0 and 5 must read yes, while row 1, Automatic, must
    // read no.
    ThermoregModeModel model({DeviceEnums::AirConditionerModeOff, DeviceEnums::AirConditionerModeFan}, nullptr);
    TestSupport::attachTester(&model);
    const QStringList labels = {"Off", "Automatic", "Cooling", "Heating", "Dry", "Fan"};
    for (int row = 0; row < labels.size(); ++row) {
        QCOMPARE(model.index(row, 0).data().toString(), labels.at(row));
        QCOMPARE(model.getHelpMessage(model.index(row, 1)).caption(), labels.at(row));
        // Mode rows have a caption but no help text, so the caption is all that can identify the
        // row in the help area.
        QVERIFY(model.getHelpMessage(model.index(row, 1)).text().isEmpty());
    }
    QCOMPARE(model.index(0, 1).data().toString(), ConfigUtilities::getYesNoString(true));
    QCOMPARE(model.index(5, 1).data(Qt::EditRole).toBool(), true);
    QCOMPARE(model.index(1, 1).data().toString(), ConfigUtilities::getYesNoString(false));
    // Off cannot be selected nor changed.
    QCOMPARE(model.flags(model.index(0, 0)), Qt::NoItemFlags);
    QCOMPARE(model.flags(model.index(0, 1)), Qt::NoItemFlags);
    // Off is in the list, so false would be a real change; it is refused because the row is
    // locked.
    QVERIFY(!model.setData(model.index(0, 1), false, Qt::EditRole));
    QCOMPARE(model.modes().first(), DeviceEnums::AirConditionerModeOff);
    // The locked row still reflects the list: without Off in it, the cell reads no.
    ThermoregModeModel withoutOff({}, nullptr);
    QCOMPARE(withoutOff.index(0, 1).data().toString(), ConfigUtilities::getYesNoString(false));

    // Fan speeds have no locked row; every value cell can be edited, even when the list starts
    // empty.
    ThermoregFanModel fan({}, nullptr);
    TestSupport::attachTester(&fan);
    const QStringList speeds = {"Automatic", "High", "Medium", "Low", "Silent"};
    for (int row = 0; row < speeds.size(); ++row) {
        QCOMPARE(fan.index(row, 0).data().toString(), speeds.at(row));
        QCOMPARE(fan.flags(fan.index(row, 1)), Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable);
    }
    QCOMPARE(ThermoregFanModel::ROW_HIGHT_INDEX, 1);
}

void tst_ThermoregAdvancedEditor::modeAndFanSwitches_data()
{
    // The flag picks the model class, so one test body covers both the mode and the fan speed
    // model.
    QTest::addColumn<bool>("modes");
    QTest::newRow("modes") << true;
    QTest::newRow("fan speeds") << false;
}

void tst_ThermoregAdvancedEditor::modeAndFanSwitches()
{
    QFETCH(bool, modes);
    // Heating (code 1) and Low (code 1) are both in the list twice; Cooling/Medium (2) once.
    std::unique_ptr<BaseModel> model;
    if (modes)
        model.reset(new ThermoregModeModel({DeviceEnums::AirConditionerModeHeating, DeviceEnums::AirConditionerModeCooling,
                                            DeviceEnums::AirConditionerModeHeating}, nullptr));
    else
        model.reset(new ThermoregFanModel({DeviceEnums::AirConditionerSpeedLow, DeviceEnums::AirConditionerSpeedMedium,
                                           DeviceEnums::AirConditionerSpeedLow}, nullptr));
    TestSupport::attachTester(model.get());
    // Turns either list into plain numbers so both runs share the same expected values. The casts
    // are unchecked and rely on the flag having chosen the matching model above. Reading through
    // the references gives the current list at each call.
    auto codes = [&]() {
        QList<int> result;
        if (modes) {
            for (auto code : static_cast<ThermoregModeModel *>(model.get())->modes())
                result.append(int(code));
        } else {
            for (auto code : static_cast<ThermoregFanModel *>(model.get())->fanSettings())
                result.append(int(code));
        }
        return result;
    };
    // Rows whose enum codes are 1 and 4: Heating and Dry for modes, Low and Silent for fan speeds.
    const int oneRow = modes ? ThermoregModeModel::ROW_HEATING_INDEX : ThermoregFanModel::ROW_LOW_INDEX;
    const int fourRow = modes ? ThermoregModeModel::ROW_DRY_INDEX : ThermoregFanModel::ROW_SILENT_INDEX;
    QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
    // Switching on what is there changes nothing.
    QVERIFY(!model->setData(model->index(oneRow, 1), true, Qt::EditRole));
    // False would switch this entry off in column 1; in the label column it is refused.
    QVERIFY(!model->setData(model->index(oneRow, 0), false, Qt::EditRole));
    QCOMPARE(changed.count(), 0);
    // Switching off removes every occurrence.
    QVERIFY(model->setData(model->index(oneRow, 1), false, Qt::EditRole));
    // The list goes from 1, 2, 1 to just 2. Removing only the first match would leave a 1 behind
    // and the row would still read yes.
    QCOMPARE(codes(), QList<int>{2});
    QCOMPARE(model->index(oneRow, 1).data().toString(), ConfigUtilities::getYesNoString(false));
    // Switching on appends, once, in the order the user switches.
    QVERIFY(model->setData(model->index(fourRow, 1), true, Qt::EditRole));
    QVERIFY(!model->setData(model->index(fourRow, 1), true, Qt::EditRole));
    QVERIFY(model->setData(model->index(oneRow, 1), true, Qt::EditRole));
    // From 2, switching on code 4 gives 2, 4; repeating it is refused, and code 1 then goes to the
    // end, giving 2, 4, 1. The original position of code 1 is not restored.
    QCOMPARE(codes(), (QList<int>{2, 4, 1}));
    // One signal for the removal and one for each of the two additions; the refused calls emit
    // none.
    QCOMPARE(changed.count(), 3);
}

// Presence is the only row the user can change here. On and Off are locked and take their value
// from it, in both directions.
void tst_ThermoregAdvancedEditor::swingFollowsThePresence()
{
    ThermoregSwingModel model({}, false, nullptr);
    TestSupport::attachTester(&model);
    QCOMPARE(model.index(0, 0).data().toString(), QStringLiteral("Presence"));
    QCOMPARE(model.index(1, 0).data().toString(), QStringLiteral("On"));
    QCOMPARE(model.index(2, 0).data().toString(), QStringLiteral("Off"));
    QCOMPARE(model.flags(model.index(1, 1)), Qt::NoItemFlags);
    QCOMPARE(model.flags(model.index(2, 0)), Qt::NoItemFlags);
    QCOMPARE(model.flags(model.index(0, 1)), Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable);
    QVERIFY(!model.setData(model.index(1, 1), true, Qt::EditRole));
    // Presence is already false, so writing false again is refused as no change.
    QVERIFY(!model.setData(model.index(0, 1), false, Qt::EditRole));
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QVERIFY(model.setData(model.index(0, 1), true, Qt::EditRole));
    QCOMPARE(changed.count(), 1);
    // A single signal spans the value cells of rows 0 to 2. If it named only row 0, a view could
    // keep showing old values for On and Off.
    QCOMPARE(changed.first().at(0).toModelIndex(), model.index(0, 1));
    QCOMPARE(changed.first().at(1).toModelIndex(), model.index(2, 1));
    for (int row = 0; row < 3; ++row)
        QCOMPARE(model.index(row, 1).data().toString(), ConfigUtilities::getYesNoString(true));
    QVERIFY(model.setData(model.index(0, 1), false, Qt::EditRole));
    for (int row = 0; row < 3; ++row)
        QCOMPARE(model.index(row, 1).data(Qt::EditRole).toBool(), false);
    // Switching Presence off leaves no swing settings in the list, so nothing remains that
    // contradicts it.
    QVERIFY(model.swingSettings().isEmpty());
}

void tst_ThermoregAdvancedEditor::yesNoComboWritesAtOnce()
{
    std::unique_ptr<ThermoregulationDeviceProperties> split(makeSplit());
    Editors::ThermoregAdvancedEditor dialog(split.get(), nullptr);
    TestSupport::attachTesters(&dialog);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTableView *modes = dialog.panels().at(1)->table();
    auto *combo = qobject_cast<Editors::YesNoEditor *>(openCell(modes, ThermoregModeModel::ROW_DRY_INDEX));
    QVERIFY(combo);
    // Index 0 is the no entry: the device starts with Cooling alone, so Dry is off.
    QCOMPARE(combo->currentIndex(), 0);
    // Only looking writes nothing.
    modes->itemDelegate()->setModelData(combo, dialog.modesModel(), dialog.modesModel()->index(4, 1));
    QCOMPARE(dialog.modesModel()->modes(), Modes{DeviceEnums::AirConditionerModeCooling});
    // The combo commits and closes as soon as an entry is chosen, without the focus moving
    // elsewhere, so the test waits for its deletion before reading the model.
    QPointer<QWidget> guard(combo);
    combo->setCurrentIndex(1);
    QTRY_VERIFY(guard.isNull());
    QCOMPARE(dialog.modesModel()->modes(),
             (Modes{DeviceEnums::AirConditionerModeCooling, DeviceEnums::AirConditionerModeDry}));
    // The record itself is untouched until the table's delegate writes the dialog.
    QCOMPARE(split->m_airConditioningModes, Modes{DeviceEnums::AirConditionerModeCooling});
    // The Off row opens no editor.
    QTest::ignoreMessage(QtWarningMsg, "edit: editing failed");
    // The view refuses the locked cell and prints the warning announced above. That line has to
    // come first, and the test also fails if the warning never appears.
    QVERIFY(!openCell(modes, ThermoregModeModel::ROW_OFF_INDEX));
}

void tst_ThermoregAdvancedEditor::helpFollowsTheSelection()
{
    std::unique_ptr<ThermoregulationDeviceProperties> split(makeSplit());
    Editors::ThermoregAdvancedEditor dialog(split.get(), nullptr);
    TestSupport::attachTesters(&dialog);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *help = dialog.findChild<QTextEdit *>(QStringLiteral("helpMessage"));
    QVERIFY(help);
    // One click in each of the four panels, which share a single help area. Each case names the
    // panel, the row and a text that must then be shown; for the Heating row this is the caption,
    // as modes have no help text.
    const struct {
        int panel;
        int row;
        QString text;
    } cases[] = {{0, 1, "Set the maximum allowed temperature"},
                 {1, 3, "Heating"},
                 {2, 4, "Silent"},
                 {3, 0, "Presence"}};
    for (const auto &c : cases) {
        QTableView *table = dialog.panels().at(c.panel)->table();
        // The click goes to the viewport because that is the widget that receives an item view's
        // mouse events, and visualRect gives its position in the same coordinates.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                          table->visualRect(table->model()->index(c.row, 0)).center());
        QVERIFY2(help->toPlainText().contains(c.text), qPrintable(help->toPlainText()));
    }
}

// Follows the settings from the table cell through the dialog into the record, then through XML
// into a second dialog.
void tst_ThermoregAdvancedEditor::settingsThroughTheProjectFile()
{
    std::unique_ptr<Configuration> project(TestSupport::makeProject());
    auto *split = makeSplit();
    // The project gets the bare pointer, so unlike in the other tests it is not wrapped in a
    // unique_ptr. The same object is read again below while the project is still alive.
    project->addDevice(project->webServerRecords().first()->m_id, split);
    QList<BaseDeviceProperties *> devices{split};
    QWidget window;
    window.resize(800, 300);
    // A child of a window that also lives on the stack. Being declared later, it is destroyed
    // first and detaches itself, so the window does not try to delete it as well.
    QTableView view(&window);
    view.resize(800, 300);
    ThermoregulationTableModel model(devices, nullptr);
    TestSupport::attachTester(&model);
    EditDelegates::ThermoregulationEditDelegate delegate(nullptr);
    view.setItemDelegate(&delegate);
    view.setModel(&model);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QModelIndex cell = model.index(0, 4);
    view.setCurrentIndex(cell);
    view.edit(cell);
    // The dialog is the cell's editor, which the view creates as a descendant of itself, so it is
    // searched for there.
    auto *dialog = view.findChild<Editors::ThermoregAdvancedEditor *>();
    QVERIFY(dialog);
    TestSupport::attachTesters(dialog);
    dialog->show();
    // Every kind of setting through its own editor.
    QTableView *temperature = dialog->panels().at(0)->table();
    auto *minimum = qobject_cast<QDoubleSpinBox *>(openCell(temperature, 0));
    QVERIFY(minimum);
    // Neither temperature has its own commit step: 18 is written when the maximum cell opens, and
    // 26.5 when the step cell opens.
    minimum->setValue(18);
    auto *maximum = qobject_cast<QDoubleSpinBox *>(openCell(temperature, 1));
    QVERIFY(maximum);
    maximum->setValue(26.5);
    auto *step = qobject_cast<QComboBox *>(openCell(temperature, 2));
    QVERIFY(step);
    QPointer<QWidget> guard(step);
    // Entry 1 is the step "1"; the device starts at 0.5, so this is a real change and the combo
    // closes itself.
    step->setCurrentIndex(1);
    QTRY_VERIFY(guard.isNull());
    // Each entry is flipped once, in this order. Heating is added before Cooling is removed, so
    // the modes go from Cooling to Cooling, Heating to Heating. High is appended after Low, and
    // Presence is switched on.
    const struct {
        int panel;
        int row;
    } switches[] = {{1, ThermoregModeModel::ROW_HEATING_INDEX}, {1, ThermoregModeModel::ROW_COOLING_INDEX},
                    {2, ThermoregFanModel::ROW_HIGHT_INDEX}, {3, ThermoregSwingModel::ROW_PRESENCE_INDEX}};
    for (const auto &s : switches) {
        auto *combo = qobject_cast<QComboBox *>(openCell(dialog->panels().at(s.panel)->table(), s.row));
        QVERIFY(combo);
        // The guard is pointed at each new combo before the choice, since the combo is gone soon
        // after it.
        guard = combo;
        combo->setCurrentIndex(combo->currentIndex() == 0 ? 1 : 0);
        QTRY_VERIFY(guard.isNull());
    }
    // The record is compared only after the dialog has been deleted, by which time the delegate
    // has written the confirmed values.
    QPointer<QWidget> dialogGuard(dialog);
    TestSupport::clickButton(dialog, QStringLiteral("Confirm"));
    QTRY_VERIFY(dialogGuard.isNull());

    QCOMPARE(split->m_minTemperature, 18.0);
    QCOMPARE(split->m_maxTemperature, 26.5);
    QCOMPARE(split->m_step, 1.0);
    QCOMPARE(split->m_airConditioningModes, Modes{DeviceEnums::AirConditionerModeHeating});
    // The order is part of the check: Low was there first and High was appended.
    QCOMPARE(split->m_fanSettings, (Speeds{DeviceEnums::AirConditionerSpeedLow, DeviceEnums::AirConditionerSpeedHigh}));
    QVERIFY(split->m_swingPresence);
    // The table cell summarises the record and drops needless decimals: 18.0 appears as 18 and 1.0
    // as 1, while 26.5 keeps its fraction.
    QCOMPARE(model.index(0, 4).data().toString(), QStringLiteral("Min - 18, Max - 26.5, Step - 1"));

    QString error;
    std::unique_ptr<Configuration> readBack(
            Serialization::XmlSerializer::readFromData(Serialization::XmlSerializer::toData(project.get()), &error));
    // Reading can fail and give a null project; the error text is then printed as the reason.
    QVERIFY2(readBack, qPrintable(error));
    // The device keeps its id through the file, so the copy is found by the id of the original.
    auto *stored = dynamic_cast<ThermoregulationDeviceProperties *>(readBack->getDeviceById(split->m_id));
    QVERIFY(stored);
    QVERIFY(stored->equals(*split));
    // Equal records alone would not show that the dialog loads them properly, so a fresh dialog is
    // built on the copy and its models are compared.
    Editors::ThermoregAdvancedEditor reopened(stored, nullptr);
    TestSupport::attachTesters(&reopened);
    QCOMPARE(reopened.temperatureModel()->minTemp(), 18.0);
    QCOMPARE(reopened.temperatureModel()->maxTemp(), 26.5);
    QCOMPARE(reopened.temperatureModel()->step(), 1.0);
    QCOMPARE(reopened.modesModel()->modes(), Modes{DeviceEnums::AirConditionerModeHeating});
    QCOMPARE(reopened.fanModel()->fanSettings(),
             (Speeds{DeviceEnums::AirConditionerSpeedLow, DeviceEnums::AirConditionerSpeedHigh}));
    QVERIFY(reopened.swingModel()->presence());
    // On and Off read yes after reloading because they follow the stored Presence.
    QCOMPARE(reopened.swingModel()->index(1, 1).data(Qt::EditRole).toBool(), true);
    QCOMPARE(reopened.swingModel()->index(2, 1).data(Qt::EditRole).toBool(), true);
}

// Supplies main with the application object that widgets need. The include after it is required
// because a Q_OBJECT class defined in a .cpp file needs its generated code compiled in the same
// unit.
QTEST_MAIN(tst_ThermoregAdvancedEditor)
#include "tst_ThermoregAdvancedEditor.moc"
