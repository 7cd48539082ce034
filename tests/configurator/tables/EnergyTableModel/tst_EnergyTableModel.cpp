/*
 * Drives the energy meter table through its real cell editors and checks what reaches the device
 * records behind it. Before each test a project with three meters is built (row 0 electricity, row
 * 1 water, row 2 heating and cooling) and shown in a table window. A typical test opens an editor
 * on a cell, acts as a user would, waits for the editor to disappear and then compares record,
 * cell text, signals, log and red marking. The later tests drop that window and hand a whole
 * project to the configurator, to check validation, adding, moving, removing and saving as well.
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
#include "configurator/tables/EnergyDelegate.h"
#include "configurator/tables/EnergyTableModel.h"
#include "configurator/tables/ValidationListModel.h"
#include "configurator/tables/YesNoEditor.h"
#include "devices/ConfigUtilities.h"
#include "devices/EnergyDeviceProperties.h"
#include "devices/MetaTypes.h"
#include "devices/Serialization/XmlSerializer.h"
#include "devices/StringConsts.h"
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
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace Kelvora::Configurator;
using namespace Kelvora::Configurator::TableModels;
using namespace Kelvora::Devices;
using Kelvora::Log::Logger;
using Kelvora::Utilities::Devices::DeviceEnums;

namespace {

using Enums = DeviceEnums;

// The order matters: unitCombo compares it with the order of the combo's entries, and the cubic
// metre must stay first because it is the unit expected when a volume-only family has to replace
// kilowatt-hours.
QList<int> volumes()
{
    return {Enums::MeasurementUnitCubicMetre, Enums::MeasurementUnitLitre, Enums::MeasurementUnitDecalitre,
            Enums::MeasurementUnitHectolitre, Enums::MeasurementUnitCubicFoot, Enums::MeasurementUnitCubicYard,
            Enums::MeasurementUnitUSGallon, Enums::MeasurementUnitUKGallon};
}

// Where a signal's range covers a cell.
bool announced(const QSignalSpy &spy, int row, int column)
{
    // A spy keeps one argument list per emission, and dataChanged passes the top left and bottom
    // right index as its first two arguments.
    for (const QList<QVariant> &signal : spy) {
        const QModelIndex from = signal.at(0).toModelIndex();
        const QModelIndex to = signal.at(1).toModelIndex();
        // Both ends of the range count. A signal from (1, 0) to (1, 5) announces cell (1, 3), but
        // not (2, 3).
        if (from.row() <= row && to.row() >= row && from.column() <= column && to.column() >= column)
            return true;
    }
    return false;
}

// Finds the button by its visible text. The return directly after the click also keeps the loop
// from touching the other buttons, which may be gone once the click has closed the dialog.
void clickButton(QWidget *dialog, const QString &text)
{
    for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
        if (button->text() == text) {
            QTest::mouseClick(button, Qt::LeftButton);
            return;
        }
    }
    // This marks the running test as failed but returns only from this helper, so the caller goes
    // on with its next statement. The same holds for the QVERIFY lines in editDialog.
    QFAIL("no such button");
}

// Edits the three settings in an open economic evaluation dialog as a user does.
void editDialog(Editors::EconomicEvalEditor *dialog, bool presence, Enums::Currency currency,
                const QString &tariff)
{
    // The dialog shows its settings as rows of a table inside this control. Looking it up by type
    // lets the helper edit through the same cells a user sees.
    auto *control = dialog->findChild<Editors::BasePropertyEditorControl *>();
    QVERIFY(control);
    QTableView *table = control->table();
    QAbstractItemModel *model = table->model();
    TestSupport::attachTester(model);
    auto open = [table, model](int row) {
        return TestSupport::openEditor(table, model->index(row, EconomicEvalTableModel::COLUMN_VALUE_INDEX));
    };
    auto *yesNo = qobject_cast<QComboBox *>(open(EconomicEvalTableModel::ROW_PRESENCE_INDEX));
    QVERIFY(yesNo);
    // The entries carry 1 for yes and 0 for no as data, so the choice does not depend on their
    // order or text.
    yesNo->setCurrentIndex(yesNo->findData(presence ? 1 : 0));
    auto *currencies = qobject_cast<Editors::CurrencyEvalEditor *>(open(EconomicEvalTableModel::ROW_CURRENCY_INDEX));
    QVERIFY(currencies);
    currencies->setCurrentIndex(currencies->findData(int(currency)));
    auto *spinBox = qobject_cast<QDoubleSpinBox *>(open(EconomicEvalTableModel::ROW_TARIFF_INDEX));
    QVERIFY(spinBox);
    // The keys go to the line edit inside the spin box. Its text is selected first so that the
    // typed tariff replaces the shown one instead of being inserted into it.
    QLineEdit *line = spinBox->findChild<QLineEdit *>();
    QVERIFY(line);
    line->selectAll();
    QTest::keyClicks(line, tariff);
    // Leaving the tariff cell makes the view commit and close the spin box. Without this step the
    // typed text could still sit in the editor when the caller asks the dialog for its tariff.
    table->setCurrentIndex(model->index(EconomicEvalTableModel::ROW_PRESENCE_INDEX, 0));
    QCoreApplication::processEvents();
}

} // namespace

// Qt Test runs each private slot as a test. A slot ending in _data supplies the rows for the test
// of the same name, and init and cleanup run around every such row, so no row sees the edits of
// another.
class tst_EnergyTableModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void headersSectionsAndHelp();
    void cells_data();
    void cells();
    void addressCombo();
    void unitCombo_data();
    void unitCombo();
    void unitTheFamilyLacks_data();
    void unitTheFamilyLacks();
    void familyChangeRefreshesTheUnit_data();
    void familyChangeRefreshesTheUnit();
    void energyTypeCombo();
    void economicEvaluationDialog_data();
    void economicEvaluationDialog();
    void unchangedConfirmIsNoChange();
    void recordOfAnotherFamily();
    void removedRowIsAnnounced();
    void inTheCentralEditor();
    void demoProjectEditedSavedAndReadBack();
    void screenshots();

private:
    // Returns the widget that editing the cell brings up, either an editor inside the cell or the
    // economic evaluation dialog. Callers cast it to the type they expect and verify the result.
    QWidget *openEditor(int row, int column);
    // The unchecked cast holds because init fills the list from the energy group alone. The row
    // must be within 0 to 2.
    EnergyDeviceProperties *meter(int row) const { return static_cast<EnergyDeviceProperties *>(m_meters.at(row)); }

    // Owns the project whose records m_meters points to, until inTheCentralEditor releases it.
    std::unique_ptr<Configuration> m_project;
    QList<BaseDeviceProperties *> m_meters;
    // Holds the table window of the current test. Tests that use the whole configurator reset it
    // first and from then on work with the configurator's own view and model, not with m_view and
    // m_model.
    std::unique_ptr<QWidget> m_window;
    QTableView *m_view = nullptr;
    EnergyTableModel *m_model = nullptr;
    // Captured log lines. Tests count exact lines in it, to see that an edit is logged once and a
    // refused edit not at all.
    QStringList m_log;
};

void tst_EnergyTableModel::initTestCase()
{
    TestSupport::startLoggedTest(QStringLiteral("tst_EnergyTableModel"));
}

// Builds a fresh project, model and view for each test. The rows used throughout the tests follow
// from the order in which the meters are added here.
void tst_EnergyTableModel::init()
{
    int north = 0;
    m_project.reset(TestSupport::makeProject(&north));
    // The meters get the numbers 1, 4 and 5. They differ so that no duplicate is found at the
    // start; inTheCentralEditor later creates one by giving the water meter number 1.
    auto *mains = new EnergyDeviceProperties(-1, DeviceTypeEnergyElectricity, DeviceAddress(1, -1, -1, -1, 0),
                                             QStringLiteral("Mains"), Enums::MeasurementUnitKiloWattHour);
    // This is the one meter with the evaluation switched on, so the last column shows "Enabled" in
    // row 0 and "Disabled" in rows 1 and 2.
    mains->setIsEconomicEvaluationEnabled(true);
    mains->setCurrency(Enums::CurrencyEuro);
    mains->setTariff(0.25);
    m_project->addDevice(north, mains);
    m_project->addDevice(north, new EnergyDeviceProperties(-1, DeviceTypeEnergyWater, DeviceAddress(4, -1, -1, -1, 0),
                                                           QStringLiteral("Water"), Enums::MeasurementUnitCubicMetre));
    auto *heat = new EnergyDeviceProperties(-1, DeviceTypeEnergyHeatingCooling, DeviceAddress(5, -1, -1, -1, 0),
                                            QStringLiteral("Heat"), Enums::MeasurementUnitKiloWattHour);
    // The one meter set to production, so that the type column shows both of its texts: entry 1
    // here and entry 0 for the other two.
    heat->setEnergyDeviceType(EnergyDeviceProperties::EnergyDeviceProduction);
    m_project->addDevice(north, heat);
    // Building the project counts as changing it. Clearing the mark here lets a later hasChanges
    // speak for the test's own edits.
    m_project->clearChanges();
    // The test object lives through all tests, so pointers into the previous project have to go
    // before the list is filled again.
    m_meters.clear();
    m_project->getDevicesByGroup(m_meters, DeviceGroupEnergy, north, true);
    QCOMPARE(m_meters.size(), 3);
    m_view = TestSupport::tableWindow(m_window, QSize(900, 300));
    m_model = new EnergyTableModel(m_meters, m_view);
    QVERIFY(TestSupport::showTable(m_view, m_model, new EditDelegates::EnergyDelegate(m_model)));
    // Done last, so that the tests count log lines from their own edits and not from the set-up
    // above.
    TestSupport::captureLog(m_log);
}

// Qt Test calls this after a failed test too, so neither the window nor the project reaches the
// next one.
void tst_EnergyTableModel::cleanup()
{
    TestSupport::resetTableTest(m_window, m_project);
}

QWidget *tst_EnergyTableModel::openEditor(int row, int column)
{
    return TestSupport::openEditorOrDialog<Editors::EconomicEvalEditor>(m_view, m_model->index(row, column));
}

void tst_EnergyTableModel::headersSectionsAndHelp()
{
    QCOMPARE(m_model->columnCount(), 6);
    // A flat table: no cell has children.
    QCOMPARE(m_model->rowCount(m_model->index(0, 0)), 0);
    // Model views ask for children of any index, so both counts have to be 0 below a cell.
    QCOMPARE(m_model->columnCount(m_model->index(0, 0)), 0);
    const QStringList headers = {QStringLiteral("Description"), QStringLiteral("Family"), QStringLiteral("Address"),
                                 QStringLiteral("Unit"), QStringLiteral("Type"), QStringLiteral("Economic evaluation")};
    for (int section = 0; section < 6; ++section)
        QCOMPARE(m_model->headerData(section, Qt::Horizontal).toString(), headers.at(section));
    // Only the horizontal header has titles, and only for display. Other requests give an invalid
    // value.
    QVERIFY(!m_model->headerData(1, Qt::Vertical).isValid());
    QVERIFY(!m_model->headerData(1, Qt::Horizontal, Qt::ToolTipRole).isValid());
    // Position n holds the table section of Column value n. Values 0 to 2 map to themselves, 3 to
    // 6 have no place in this table, and 7 to 9 move up to sections 3 to 5; Column(7), for
    // example, is section 3, the unit. Values without a section, including unknown ones such as
    // 11, must give -1.
    const QList<int> sections = {0, 1, 2, -1, -1, -1, -1, 3, 4, 5};
    for (int column = 0; column <= 9; ++column)
        QCOMPARE(m_model->columnIndex(Column(column)), sections.at(column));
    QCOMPARE(m_model->columnIndex(ColumnCentralUnit), -1);
    QCOMPARE(m_model->columnIndex(Column(11)), -1);
    // The family column keeps the help of the device type.
    QCOMPARE(m_model->getHelpMessage(m_model->index(0, 1)).caption(), QStringLiteral("Type"));
    QCOMPARE(m_model->getHelpMessage(m_model->index(0, 1)).text(), QStringLiteral("Select device type"));
    // The last three columns have a help caption equal to their header but no help text.
    for (int section = 3; section < 6; ++section) {
        QCOMPARE(m_model->getHelpMessage(m_model->index(0, section)).caption(), headers.at(section));
        QCOMPARE(m_model->getHelpMessage(m_model->index(0, section)).text(), QString());
    }
}

// The expected unit and type texts come from StringConsts, so the test checks that the model picks
// the right entry and not how that entry is worded.
void tst_EnergyTableModel::cells_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("evaluation");
    QTest::newRow("electricity") << 0 << StringConsts::getMeasurementUnitString(Enums::MeasurementUnitKiloWattHour)
                                 << StringConsts::getEnergyTypeString(0) << "Enabled";
    QTest::newRow("water") << 1 << StringConsts::getMeasurementUnitString(Enums::MeasurementUnitCubicMetre)
                           << StringConsts::getEnergyTypeString(0) << "Disabled";
    QTest::newRow("heat") << 2 << StringConsts::getMeasurementUnitString(Enums::MeasurementUnitKiloWattHour)
                          << StringConsts::getEnergyTypeString(1) << "Disabled";
}

void tst_EnergyTableModel::cells()
{
    QFETCH(int, row);
    QFETCH(QString, unit);
    QFETCH(QString, kind);
    QFETCH(QString, evaluation);
    // Family and address are worked out from the record itself. The address text depends on the
    // device type as well as on the address.
    QCOMPARE(m_model->index(row, 1).data().toString(), StringConsts::getDeviceTypeString(meter(row)->m_deviceType));
    QCOMPARE(m_model->index(row, 2).data().toString(),
             ConfigUtilities::addressString(meter(row)->m_address, meter(row)->m_deviceType));
    QCOMPARE(m_model->index(row, 3).data().toString(), unit);
    QCOMPARE(m_model->index(row, 4).data().toString(), kind);
    QCOMPARE(m_model->index(row, 5).data().toString(), evaluation);
    // The edit role of the evaluation cell gives the same text as the display role.
    QCOMPARE(m_model->index(row, 5).data(Qt::EditRole).toString(), evaluation);
    // A unit that belongs to the family must not be marked. unitTheFamilyLacks checks the opposite
    // case.
    QVERIFY(!TestSupport::paintsRed(m_view->itemDelegate(), m_model->index(row, 3)));
}

void tst_EnergyTableModel::addressCombo()
{
    // The other address parts get values of their own, so that the comparison after the edit can
    // show whether they survive.
    meter(0)->setAddress(DeviceAddress(1, 2, 3, 4, 0));
    auto *combo = qobject_cast<QComboBox *>(openEditor(0, 2));
    QVERIFY(combo);
    // The combo offers 0 to 255, with each number stored as item data, and opens on the meter's
    // present number 1.
    QCOMPARE(combo->count(), 256);
    QCOMPARE(combo->itemData(255).toInt(), 255);
    QCOMPARE(combo->currentData().toInt(), 1);
    QSignalSpy changed(m_model, &QAbstractItemModel::dataChanged);
    // The pointer turns null when the editor is deleted. The view deletes it through the event
    // loop, so the test has to wait with QTRY_VERIFY; a plain check directly after the choice
    // could come too early. The other combo tests use the same pattern.
    QPointer<QWidget> guard(combo);
    combo->setCurrentIndex(combo->findData(17));
    QTRY_VERIFY(guard.isNull());
    // Only the number changes.
    QCOMPARE(meter(0)->m_address, DeviceAddress(17, 2, 3, 4, 0));
    QVERIFY(announced(changed, 0, 2));
    QCOMPARE(m_log.count(QStringLiteral("Address changed of device Mains")), 1);
    // Writing the number that is already stored is refused and leaves no second log line, so the
    // count stays at 1.
    QVERIFY(!m_model->setData(m_model->index(0, 2), 17, Qt::EditRole));
    QCOMPARE(m_log.count(QStringLiteral("Address changed of device Mains")), 1);
}

// A chosen value of -1 means that only the offered list is checked. Electricity has a single unit,
// so there is nothing else to pick.
void tst_EnergyTableModel::unitCombo_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QList<int>>("units");
    QTest::addColumn<int>("chosen");
    QTest::newRow("electricity: kilowatt-hours only") << 0 << QList<int>{Enums::MeasurementUnitKiloWattHour} << -1;
    QTest::newRow("water: volumes") << 1 << volumes() << int(Enums::MeasurementUnitUSGallon);
    // Heating and cooling accepts both kinds, with kilowatt-hours first and the eight volumes
    // after it, nine entries in all.
    QTest::newRow("heat: kilowatt-hours and volumes")
            << 2 << (QList<int>{Enums::MeasurementUnitKiloWattHour} + volumes()) << int(Enums::MeasurementUnitCubicMetre);
}

void tst_EnergyTableModel::unitCombo()
{
    QFETCH(int, row);
    QFETCH(QList<int>, units);
    QFETCH(int, chosen);
    const int before = meter(row)->measurementUnit();
    auto *combo = qobject_cast<QComboBox *>(openEditor(row, 3));
    QVERIFY(combo);
    // Collects the units in the order shown, so the comparison below fails on a wrong order as
    // well as on a missing or extra unit.
    QList<int> offered;
    for (int item = 0; item < combo->count(); ++item) {
        offered.append(combo->itemData(item).toInt());
        QCOMPARE(combo->itemText(item), StringConsts::getMeasurementUnitString(offered.last()));
    }
    QCOMPARE(offered, units);
    QCOMPARE(combo->currentData().toInt(), before);
    if (chosen < 0)
        return;
    QPointer<QWidget> guard(combo);
    combo->setCurrentIndex(combo->findData(chosen));
    QTRY_VERIFY(guard.isNull());
    QCOMPARE(meter(row)->measurementUnit(), chosen);
    QCOMPARE(m_model->index(row, 3).data().toString(), StringConsts::getMeasurementUnitString(chosen));
    // The same unit again changes nothing and is no success.
    QVERIFY(!m_model->setData(m_model->index(row, 3), chosen, Qt::EditRole));
}

// Covers two ways of leaving an editor that shows a unit other than the stored one: walking away,
// and deliberately picking the entry already shown.
void tst_EnergyTableModel::unitTheFamilyLacks_data()
{
    QTest::addColumn<bool>("pick");
    QTest::newRow("only looked") << false;
    QTest::newRow("first unit picked") << true;
}

void tst_EnergyTableModel::unitTheFamilyLacks()
{
    QFETCH(bool, pick);
    // A water meter in kilowatt-hours, as a project file may hold it: the row is red.
    meter(1)->setMeasurementUnit(Enums::MeasurementUnitKiloWattHour);
    for (int column = 0; column < 6; ++column)
        QVERIFY(TestSupport::paintsRed(m_view->itemDelegate(), m_model->index(1, column)));
    auto *combo = qobject_cast<QComboBox *>(openEditor(1, 3));
    QVERIFY(combo);
    // Water does not offer kilowatt-hours, so the combo falls back to its first entry. What it
    // shows now differs from what the record holds.
    QCOMPARE(combo->currentData().toInt(), int(Enums::MeasurementUnitCubicMetre));
    QPointer<QWidget> guard(combo);
    QSignalSpy changed(m_model, &QAbstractItemModel::dataChanged);
    // The first entry is already current, so setting the index again would signal nothing;
    // activated is what a combo sends when a user picks the current entry. In the other case the
    // editor closes because the current cell moves, and the stored kilowatt-hours must stay rather
    // than be replaced by the unit the combo happened to show.
    if (pick)
        Q_EMIT combo->activated(combo->currentIndex());
    else
        m_view->setCurrentIndex(m_model->index(0, 0));
    QTRY_VERIFY(guard.isNull());
    if (pick) {
        QCOMPARE(meter(1)->measurementUnit(), int(Enums::MeasurementUnitCubicMetre));
        // The whole row is announced: it is no longer red.
        QVERIFY(announced(changed, 1, 0));
        QVERIFY(!TestSupport::paintsRed(m_view->itemDelegate(), m_model->index(1, 0)));
    } else {
        QCOMPARE(meter(1)->measurementUnit(), int(Enums::MeasurementUnitKiloWattHour));
        QCOMPARE(changed.count(), 0);
    }
}

// A new family keeps the unit if it offers it and otherwise takes its own first unit. Heat in
// kilowatt-hours turned into water has only volumes to choose from and becomes cubic metres, while
// turned into electricity it keeps kilowatt-hours.
void tst_EnergyTableModel::familyChangeRefreshesTheUnit_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("family");
    QTest::addColumn<int>("unit");
    QTest::newRow("heat in kWh to water takes the first volume")
            << 2 << int(DeviceTypeEnergyWater) << int(Enums::MeasurementUnitCubicMetre);
    QTest::newRow("water to gas keeps its volume") << 1 << int(DeviceTypeEnergyGas) << int(Enums::MeasurementUnitCubicMetre);
    QTest::newRow("electricity to heat keeps kWh")
            << 0 << int(DeviceTypeEnergyHeatingCooling) << int(Enums::MeasurementUnitKiloWattHour);
    QTest::newRow("heat in kWh to electricity keeps kWh")
            << 2 << int(DeviceTypeEnergyElectricity) << int(Enums::MeasurementUnitKiloWattHour);
}

void tst_EnergyTableModel::familyChangeRefreshesTheUnit()
{
    QFETCH(int, row);
    QFETCH(int, family);
    QFETCH(int, unit);
    auto *combo = qobject_cast<Editors::DeviceTypeEditor *>(openEditor(row, 1));
    QVERIFY(combo);
    QCOMPARE(combo->count(), 5);
    // The spy starts after the editor has opened, so it records only what the choice itself
    // causes.
    QSignalSpy changed(m_model, &QAbstractItemModel::dataChanged);
    QPointer<QWidget> guard(combo);
    combo->setCurrentIndex(combo->findData(family));
    QTRY_VERIFY(guard.isNull());
    QCOMPARE(meter(row)->m_deviceType, family);
    QCOMPARE(meter(row)->measurementUnit(), unit);
    // One edit can alter two cells, so both the family and the unit must be announced, or the view
    // would go on showing the old unit.
    QVERIFY(announced(changed, row, 1));
    QVERIFY(announced(changed, row, 3));
    QCOMPARE(m_model->index(row, 3).data().toString(), StringConsts::getMeasurementUnitString(unit));
    // The edit is logged once, as a change of type, even when the unit changes along with it.
    QCOMPARE(m_log.count(QStringLiteral("Type changed of device ") + meter(row)->m_description), 1);
    QVERIFY(!TestSupport::paintsRed(m_view->itemDelegate(), m_model->index(row, 3)));
}

// Starts from the heat meter because it holds type 1, so choosing entry 0 is a real change.
// Setting 0 again afterwards must be refused.
void tst_EnergyTableModel::energyTypeCombo()
{
    auto *combo = qobject_cast<QComboBox *>(openEditor(2, 4));
    QVERIFY(combo);
    QCOMPARE(combo->count(), 2);
    QCOMPARE(combo->itemText(0), StringConsts::getEnergyTypeString(0));
    QCOMPARE(combo->itemData(1).toInt(), 1);
    QCOMPARE(combo->currentIndex(), 1);
    QPointer<QWidget> guard(combo);
    combo->setCurrentIndex(0);
    QTRY_VERIFY(guard.isNull());
    QCOMPARE(meter(2)->energyDeviceType(), 0);
    QCOMPARE(m_model->index(2, 4).data().toString(), StringConsts::getEnergyTypeString(0));
    QVERIFY(!m_model->setData(m_model->index(2, 4), 0, Qt::EditRole));
}

// Lists four ways to close the dialog. Only the confirm button may write to the record.
void tst_EnergyTableModel::economicEvaluationDialog_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("written");
    QTest::newRow("confirm") << "confirm" << true;
    QTest::newRow("cancel") << "cancel" << false;
    QTest::newRow("escape") << "escape" << false;
    QTest::newRow("window button") << "close" << false;
}

void tst_EnergyTableModel::economicEvaluationDialog()
{
    QFETCH(QString, how);
    QFETCH(bool, written);
    EnergyDeviceProperties *water = meter(1);
    // The tariff is set while the evaluation is off, to show that the dialog reads stored values
    // even then. Clearing the changes afterwards keeps this preparation out of the hasChanges
    // checks below.
    water->setTariff(1.5);
    m_project->clearChanges();
    auto *dialog = qobject_cast<Editors::EconomicEvalEditor *>(openEditor(1, 5));
    QVERIFY(dialog);
    QTRY_VERIFY(dialog->isVisible());
    QVERIFY(!dialog->presence());
    // The set-up gives the water meter no currency, so the euro seen here is the record's initial
    // value.
    QCOMPARE(dialog->currency(), Enums::CurrencyEuro);
    QCOMPARE(dialog->tariff(), 1.5);
    // All three settings differ from the stored ones, so any value written by a cancelled dialog
    // would be noticed. The tariff 2.0625 also needs a box that keeps at least four decimals.
    editDialog(dialog, true, Enums::CurrencySwissFranc, QStringLiteral("2.0625"));
    QCOMPARE(dialog->tariff(), 2.0625);
    // Created after the edits inside the dialog and before it closes, so a signal counted here
    // comes from closing it.
    QSignalSpy changed(m_model, &QAbstractItemModel::dataChanged);
    QPointer<QWidget> guard(dialog);
    if (how == QLatin1String("confirm"))
        clickButton(dialog, QStringLiteral("Confirm"));
    else if (how == QLatin1String("cancel"))
        clickButton(dialog, QStringLiteral("Cancel"));
    else if (how == QLatin1String("escape"))
        QTest::keyClick(dialog, Qt::Key_Escape);
    else
        dialog->close();
    // The dialog may be deleted or merely hidden; both count as closed. The events processed next
    // let pending work finish before the record is read.
    QTRY_VERIFY(guard.isNull() || !guard->isVisible());
    QCoreApplication::processEvents();
    if (written) {
        QVERIFY(water->isEconomicEvaluationEnabled());
        QCOMPARE(water->currency(), Enums::CurrencySwissFranc);
        QCOMPARE(water->tariff(), 2.0625);
        QCOMPARE(m_model->index(1, 5).data().toString(), QStringLiteral("Enabled"));
        QVERIFY(announced(changed, 1, 5));
        QVERIFY(m_project->hasChanges());
    } else {
        QVERIFY(!water->isEconomicEvaluationEnabled());
        QCOMPARE(water->currency(), Enums::CurrencyEuro);
        QCOMPARE(water->tariff(), 1.5);
        QCOMPARE(changed.count(), 0);
        QVERIFY(!m_project->hasChanges());
    }
    // The dialog writes no log line.
    for (const QString &line : std::as_const(m_log))
        QVERIFY2(!line.contains(QStringLiteral("Water")), qPrintable(line));
}

void tst_EnergyTableModel::unchangedConfirmIsNoChange()
{
    // A tariff with more decimals than the tariff box shows survives a confirm.
    meter(0)->setTariff(0.123456789);
    m_project->clearChanges();
    auto *dialog = qobject_cast<Editors::EconomicEvalEditor *>(openEditor(0, 5));
    QVERIFY(dialog);
    QTRY_VERIFY(dialog->isVisible());
    auto *table = dialog->findChild<Editors::BasePropertyEditorControl *>()->table();
    const QModelIndex tariff = table->model()->index(EconomicEvalTableModel::ROW_TARIFF_INDEX, 1);
    // Opens the spin box and leaves it open without typing. Confirming then has to deal with an
    // editor that shows a rounded tariff, and must not take that rounded number for an edit.
    table->setCurrentIndex(tariff);
    table->edit(tariff);
    QVERIFY(qobject_cast<QDoubleSpinBox *>(table->indexWidget(tariff)));
    QSignalSpy changed(m_model, &QAbstractItemModel::dataChanged);
    QPointer<QWidget> guard(dialog);
    clickButton(dialog, QStringLiteral("Confirm"));
    QTRY_VERIFY(guard.isNull() || !guard->isVisible());
    QCoreApplication::processEvents();
    // QCOMPARE allows doubles only a tiny relative difference, so a tariff rounded to a few
    // decimals, such as 0.1235, would fail here.
    QCOMPARE(meter(0)->tariff(), 0.123456789);
    QCOMPARE(changed.count(), 0);
    QVERIFY(!m_project->hasChanges());
}

void tst_EnergyTableModel::recordOfAnotherFamily()
{
    // Works on a copy, so the light becomes row 3 of a separate model while the fixture's list
    // keeps its three meters.
    QList<BaseDeviceProperties *> mixed = m_meters;
    QList<BaseDeviceProperties *> lights;
    m_project->getDevicesByGroup(lights, DeviceGroupActuators, m_project->webServerRecords().first()->m_id, true);
    mixed.append(lights.first());
    EnergyTableModel model(mixed, nullptr);
    TestSupport::attachTester(&model);
    QCOMPARE(model.rowCount(), 4);
    // A record that is not a meter still takes up a row, but its cells are empty and refuse every
    // write tried here, and the light keeps its description.
    QVERIFY(!model.index(3, 0).data().isValid());
    QVERIFY(!model.index(3, 3).data().isValid());
    QVERIFY(!model.setData(model.index(3, 2), 9, Qt::EditRole));
    QVERIFY(!model.setData(model.index(3, 0), QStringLiteral("x"), Qt::EditRole));
    QCOMPARE(lights.first()->m_description, QStringLiteral("Light 1"));
    EditDelegates::EnergyDelegate delegate(nullptr);
    QWidget parent;
    QStyleOptionViewItem option;
    // For such a row the delegate must offer neither a combo nor the dialog. Each editor is
    // deleted at the end of its round, before the parent widget goes.
    for (int column : {2, 3, 4, 5}) {
        std::unique_ptr<QWidget> editor(delegate.createEditor(&parent, option, model.index(3, column)));
        QVERIFY(!qobject_cast<QComboBox *>(editor.get()));
        QVERIFY(!qobject_cast<Editors::EconomicEvalEditor *>(editor.get()));
    }
    // A confirmed dialog for a row that holds no meter writes nothing.
    Editors::EconomicEvalEditor dialog(true, Enums::CurrencyYen, 3.0, nullptr);
    delegate.setModelData(&dialog, &model, model.index(3, 5));
    // A null editor must be ignored too. The meter in row 0 still has its tariff of 0.25, so
    // neither call has written to it.
    delegate.setModelData(nullptr, &model, model.index(0, 5));
    QVERIFY(meter(0)->isEconomicEvaluationEnabled());
    QCOMPARE(meter(0)->tariff(), 0.25);
}

void tst_EnergyTableModel::removedRowIsAnnounced()
{
    QSignalSpy aboutToRemove(m_model, &QAbstractItemModel::rowsAboutToBeRemoved);
    QSignalSpy removed(m_model, &QAbstractItemModel::rowsRemoved);
    // A persistent index follows its record only if the model announces the removal properly. When
    // row 1 goes, this one must move from row 2 to row 1 and still show the heat meter's unit.
    const QPersistentModelIndex heat = m_model->index(2, 3);
    // Removal goes by record id, not by row. The second argument of rowsRemoved, read below, is
    // the first removed row.
    m_model->removeDevice(meter(1)->m_id);
    QCOMPARE(aboutToRemove.count(), 1);
    QCOMPARE(removed.count(), 1);
    QCOMPARE(removed.first().at(1).toInt(), 1);
    QCOMPARE(m_model->rowCount(), 2);
    QCOMPARE(heat.row(), 1);
    QCOMPARE(heat.data().toString(), StringConsts::getMeasurementUnitString(Enums::MeasurementUnitKiloWattHour));
    // An id the table does not hold changes nothing.
    m_model->removeDevice(4711);
    QCOMPARE(removed.count(), 1);
}

void tst_EnergyTableModel::inTheCentralEditor()
{
    // The table window goes first, because its model shows records of the project that is about to
    // be handed over.
    m_window.reset();
    const int north = m_project->webServerRecords().first()->m_id;
    // The smart pointer gives up the project before the configurator receives the raw pointer.
    Configuration *project = m_project.release();
    AdminConfigurator editor(nullptr);
    QVERIFY(TestSupport::showEditor(editor, project));
    QVERIFY(TestSupport::selectNode(editor, DevicesTreeModel::NodeEnergy, north));
    auto descriptions = [&editor]() { return TestSupport::descriptions(editor.devicesTable()); };
    auto *model = qobject_cast<EnergyTableModel *>(editor.devicesTable()->model());
    QVERIFY(model);
    QVERIFY(qobject_cast<EditDelegates::EnergyDelegate *>(editor.devicesTable()->itemDelegate()));
    TestSupport::attachTester(model);
    QCOMPARE(descriptions(), QStringList({QStringLiteral("Mains"), QStringLiteral("Water"), QStringLiteral("Heat")}));

    // Two meters with one number: the validator's finding is listed and both rows are red.
    auto findings = [&editor]() {
        QStringList result;
        for (const auto &item : editor.validationModel()->validationItems())
            result.append(item.itemString());
        return result;
    };
    // The project may have findings of its own, so the test compares with this starting list
    // instead of expecting an empty one.
    const QStringList clean = findings();
    // Water changes from 4 to 1, the number of the mains meter. That adds one finding for the pair
    // and marks rows 0 and 1, while row 2 with number 5 stays unmarked. Setting 4 again must bring
    // back the starting list.
    QVERIFY(model->setData(model->index(1, 2), 1, Qt::EditRole));
    const QStringList duplicate = findings();
    QCOMPARE(duplicate.size(), clean.size() + 1);
    QVERIFY(TestSupport::paintsRed(editor.devicesTable()->itemDelegate(), model->index(0, 0)));
    QVERIFY(TestSupport::paintsRed(editor.devicesTable()->itemDelegate(), model->index(1, 0)));
    QVERIFY(!TestSupport::paintsRed(editor.devicesTable()->itemDelegate(), model->index(2, 0)));
    QVERIFY(model->setData(model->index(1, 2), 4, Qt::EditRole));
    QCOMPARE(findings(), clean);
    QVERIFY(!TestSupport::paintsRed(editor.devicesTable()->itemDelegate(), model->index(0, 0)));

    ActionManager::getActionByKey(ActionManager::DEVICES_ADD_ACTION)->trigger();
    // The model is fetched from the view again after an action, since the old pointer need not be
    // the one the table now uses.
    model = qobject_cast<EnergyTableModel *>(editor.devicesTable()->model());
    QVERIFY(model);
    TestSupport::attachTester(model);
    QCOMPARE(model->rowCount(), 4);
    // A new meter is appended as row 3 and starts as electricity in kilowatt-hours, a pair that
    // fits together.
    auto *added = dynamic_cast<EnergyDeviceProperties *>(model->device(3));
    QVERIFY(added);
    QCOMPARE(added->m_deviceType, int(DeviceTypeEnergyElectricity));
    QCOMPARE(added->measurementUnit(), int(Enums::MeasurementUnitKiloWattHour));

    TestSupport::actOnRow(editor.devicesTable(), 3, ActionManager::DEVICES_MOVE_UP_ACTION);
    // The configurator chooses the new meter's name, so the test reads it from the record. One
    // step up takes it from row 3 to row 2, above "Heat".
    const QString addedName = added->m_description;
    QCOMPARE(descriptions(), QStringList({QStringLiteral("Mains"), QStringLiteral("Water"), addedName,
                                          QStringLiteral("Heat")}));

    TestSupport::FakePrompter prompter;
    // The answer must be ready before the remove action runs, because that action asks for
    // confirmation. Exactly one question is expected.
    prompter.answer(QStringLiteral("Yes"));
    model = qobject_cast<EnergyTableModel *>(editor.devicesTable()->model());
    QVERIFY(model);
    TestSupport::actOnRow(editor.devicesTable(), 0, ActionManager::DEVICES_REMOVE_ACTION);
    QCOMPARE(prompter.texts().size(), 1);
    QCOMPARE(descriptions(), QStringList({QStringLiteral("Water"), addedName, QStringLiteral("Heat")}));
    // Looks past the table into the configuration: of four meters, three must be left there too.
    QList<BaseDeviceProperties *> left;
    editor.configuration()->getDevicesByGroup(left, DeviceGroupEnergy, north, true);
    QCOMPARE(left.size(), 3);
}

void tst_EnergyTableModel::demoProjectEditedSavedAndReadBack()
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
    QVERIFY(TestSupport::selectNode(editor, DevicesTreeModel::NodeEnergy, gateway));
    auto *model = qobject_cast<EnergyTableModel *>(editor.devicesTable()->model());
    QVERIFY(model);
    TestSupport::attachTester(model);
    QCOMPARE(model->rowCount(), 4);
    // Finds a meter by its description, so the test does not rely on the row order of the demo
    // project. A missing name gives -1, which is checked before the first edit.
    auto row = [model](const QString &description) {
        for (int r = 0; r < model->rowCount(); ++r) {
            if (model->device(r)->m_description == description)
                return r;
        }
        return -1;
    };
    // Finds the twin of a table row in the second copy by record id. Both copies are read from the
    // same demo, so the ids agree.
    auto expectedMeter = [&expected, model](int r) {
        return dynamic_cast<EnergyDeviceProperties *>(expected->getDeviceById(model->device(r)->m_id));
    };
    QTableView *view = editor.devicesTable();
    auto open = [view, model](int r, int column) {
        return TestSupport::openEditorOrDialog<Editors::EconomicEvalEditor>(view, model->index(r, column));
    };
    // Picks an entry by its data and waits until the editor is gone, so that one edit is finished
    // before the next cell is opened.
    auto choose = [](QWidget *editorWidget, int data) {
        auto *combo = qobject_cast<QComboBox *>(editorWidget);
        QVERIFY(combo);
        QPointer<QWidget> guard(combo);
        combo->setCurrentIndex(combo->findData(data));
        QTRY_VERIFY(guard.isNull());
    };

    const int solar = row(QStringLiteral("Solar panels"));
    const int gas = row(QStringLiteral("Gas"));
    const int water = row(QStringLiteral("Water"));
    const int mains = row(QStringLiteral("Mains electricity"));
    QVERIFY(solar >= 0 && gas >= 0 && water >= 0 && mains >= 0);
    choose(open(solar, 2), 7);
    EnergyDeviceProperties *expectedSolar = expectedMeter(solar);
    // The number in the address cell is the area id of the address. The clone changes that part
    // alone, which is what the edit in the table must do.
    expectedSolar->setAddress(expectedSolar->m_address.cloneWithAreaId(7));
    choose(open(gas, 3), Enums::MeasurementUnitLitre);
    expectedMeter(gas)->setMeasurementUnit(Enums::MeasurementUnitLitre);
    choose(open(water, 4), 1);
    expectedMeter(water)->setEnergyDeviceType(1);

    auto *dialog = qobject_cast<Editors::EconomicEvalEditor *>(open(mains, 5));
    QVERIFY(dialog);
    QTRY_VERIFY(dialog->isVisible());
    editDialog(dialog, true, Enums::CurrencyPound, QStringLiteral("0.1875"));
    QPointer<QWidget> guard(dialog);
    clickButton(dialog, QStringLiteral("Confirm"));
    QTRY_VERIFY(guard.isNull() || !guard->isVisible());
    QCoreApplication::processEvents();
    // Only currency and tariff are set on the expected record although the dialog was also told to
    // enable the evaluation, so the comparison relies on the demo's mains meter having it enabled
    // already.
    expectedMeter(mains)->setCurrency(Enums::CurrencyPound);
    expectedMeter(mains)->setTariff(0.1875);

    QVERIFY(editor.configuration()->hasChanges());
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString saved = folder.filePath(QStringLiteral("edited.sxprj"));
    // The project goes through a real file, so writing and reading are both part of the check. The
    // temporary folder is removed when the test ends.
    QVERIFY2(Serialization::XmlSerializer::write(editor.configuration(), saved, &error), qPrintable(error));
    std::unique_ptr<Configuration> readBack(Serialization::XmlSerializer::read(saved, &error));
    QVERIFY2(readBack, qPrintable(error));
    QCOMPARE(Serialization::XmlSerializer::toData(readBack.get()), Serialization::XmlSerializer::toData(expected.get()));
    QVERIFY(readBack->equals(*expected));
    // If the serializer left out the tariff, both sides of the data comparison would lack it in
    // the same way. Looking at the record that was read back catches that case.
    auto *readMains = dynamic_cast<EnergyDeviceProperties *>(readBack->getDeviceById(model->device(mains)->m_id));
    QVERIFY(readMains);
    QCOMPARE(readMains->tariff(), 0.1875);
}

void tst_EnergyTableModel::screenshots()
{
    // Pictures for the documentation, taken when a folder is named.
    const QString folder = QString::fromLocal8Bit(qgetenv("SENTREL_SCREENSHOT_DIR"));
    if (folder.isEmpty())
        QSKIP("SENTREL_SCREENSHOT_DIR is not set");
    m_window.reset();
    QString error;
    Configuration *demo = TestSupport::readDemo(&error);
    QVERIFY2(demo, qPrintable(error));
    const int gateway = demo->webServerRecords().at(0)->m_id;
    AdminConfigurator editor(nullptr);
    QVERIFY(TestSupport::showEditor(editor, demo, QSize(1020, 600)));
    QVERIFY(TestSupport::selectNode(editor, DevicesTreeModel::NodeEnergy, gateway));
    // Gives the window time to finish painting before it is grabbed.
    QTest::qWait(200);
    QVERIFY(editor.grab().save(folder + QStringLiteral("/configurator-energy.png")));

    QTableView *view = editor.devicesTable();
    const QModelIndex evaluation = view->model()->index(0, 5);
    view->setCurrentIndex(evaluation);
    view->edit(evaluation);
    // The evaluation cell opens a dialog and not an editor inside the cell, so it is looked up by
    // type among the view's children.
    auto *dialog = view->findChild<Editors::EconomicEvalEditor *>();
    QVERIFY(dialog);
    QTRY_VERIFY(dialog->isVisible());
    auto *table = dialog->findChild<Editors::BasePropertyEditorControl *>()->table();
    table->setCurrentIndex(table->model()->index(EconomicEvalTableModel::ROW_TARIFF_INDEX, 0));
    QTest::qWait(200);
    QVERIFY(dialog->grab().save(folder + QStringLiteral("/configurator-energy-economic-evaluation.png")));
    // Cancel closes the dialog without writing, before the configurator on the stack is destroyed.
    clickButton(dialog, QStringLiteral("Cancel"));
}

// The macro supplies a main function with the application object that widgets need. The moc output
// is included after it because the class with Q_OBJECT is defined in this source and not in a
// header.
QTEST_MAIN(tst_EnergyTableModel)
#include "tst_EnergyTableModel.moc"
