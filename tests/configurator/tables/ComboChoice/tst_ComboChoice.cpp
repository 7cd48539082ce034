/*
 * Tests how combo box editors across the configurator treat a value that is unset or that their
 * list does not offer. A test row names an editor; open() builds a new project with a matching
 * device, or a bare dialog, and returns the combo opened on the chosen value. The test then works
 * the combo by key presses, confirms the surrounding dialog where there is one, and compares what
 * stored() reads back from the record, settings or model. open() must run before stored() and
 * shownText(), since it sets the fields they read. The fields are shared by all tests, so
 * cleanup() and the start of open() clear leftovers between rows.
 */
#include "ConfiguratorTestSupport.h"

#include "configurator/tables/AddressEditor.h"
#include "configurator/tables/BasePropertyEditorControl.h"
#include "configurator/tables/BaseEditorDialog.h"
#include "configurator/tables/EnergyDelegate.h"
#include "configurator/tables/EnergyTableModel.h"
#include "configurator/tables/GenParametersModel.h"
#include "configurator/tables/GenParamsEditDelegate.h"
#include "configurator/tables/LoadDelegate.h"
#include "configurator/tables/LoadTableModel.h"
#include "configurator/tables/ScenarioAddressTableModel.h"
#include "configurator/tables/SoundSourceDeviceEditor.h"
#include "configurator/tables/SoundSourceDeviceModel.h"
#include "configurator/tables/ThermoregAdvancedEditor.h"
#include "configurator/tables/ThermoregCommandsEditor.h"
#include "configurator/tables/ThermoregulationCommandEditor.h"
#include "configurator/tables/ThermoregulationEditDelegate.h"
#include "configurator/tables/ThermoregulationOffCmdModel.h"
#include "configurator/tables/ThermoregulationTableModel.h"
#include "devices/ConfigUtilities.h"
#include "devices/EnergyDeviceProperties.h"
#include "devices/GuiProperties.h"
#include "devices/LoadDeviceProperties.h"
#include "devices/ThermoregulationDeviceProperties.h"
#include "devices/Validation/ConfigurationValidator.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QPointer>
#include <QTableView>
#include <QTest>
#include <QTreeView>

#include <functional>
#include <memory>

using namespace Kelvora::Configurator;
using namespace Kelvora::Configurator::TableModels;
using namespace Kelvora::Devices;
using Kelvora::Utilities::Localization::LocaleData;

namespace {

// Marks an address part as unset. stored() also returns it for a language that is neither of the
// two offered and for an untouched step, so the tests can compare all editors with one constant.
const int E = DeviceAddress::EMPTY_INT_VALUE;

// Every editor that offers an optional value in a combo, opened on that value unset.
enum Editor {
    Zone99Slave,       // thermoregulation table, address dialog of a 99-zone unit
    Zone4N,            // the same for a 4-zone unit
    ProbeZB,           // the same for a probe
    ExternalProbeN,    // the same for an external probe
    OffCommandAddress, // air conditioner: commands dialog, OFF command address
    FavoriteAddress,   // air conditioner: commands dialog, a favourite command's address
    Language,          // general parameters
    LoadNumber,        // load management table
    EnergyNumber,      // energy meters table
    Step,              // advanced air conditioner: parameters dialog, temperature step
    SoundSourceArea,   // sound system dialog: a sound source's area
    ScenarioNumber,    // scenario command address dialog: the scenario number
};

// The general parameters over two languages.
class TwoLanguagesModel : public GenParametersModel
{
public:
    TwoLanguagesModel(GuiProperties &properties, QObject *parent) : GenParametersModel(properties, parent) { }
    // A fixed list keeps the rows independent of the languages installed. The order matters:
    // stored() maps "en" to 0 and "de" to 1, and the pick test expects the stored number to equal
    // the combo row.
    QList<LocaleData> availableLocales() const override
    {
        return {LocaleData(QStringLiteral("English"), QStringLiteral("en"), QStringLiteral("English")),
                LocaleData(QStringLiteral("German"), QStringLiteral("de"), QStringLiteral("Deutsch"))};
    }
};

// Looks only among the children of the first top-level row and matches the label in column 0
// exactly. The result is the value cell beside it in column 1, or an invalid index when no label
// matches.
QModelIndex treeField(const QAbstractItemModel &model, const QString &label)
{
    const QModelIndex group = model.index(0, 0);
    for (int row = 0; row < model.rowCount(group); ++row) {
        if (model.data(model.index(row, 0, group)).toString() == label)
            return model.index(row, 1, group);
    }
    return QModelIndex();
}

// Picks the item at row as a user does: the list drops down, the row becomes current and
// Return takes it.
void pickInPopup(QComboBox *combo, int row)
{
    // The keys go through the real list instead of setCurrentIndex(), so the combo sends the same
    // signals as for a user, including those for an item that was already current.
    combo->showPopup();
    QAbstractItemView *list = combo->view();
    // A failed wait leaves only this helper, not the calling test. The caller's own wait for the
    // combo to be destroyed comes next.
    QTRY_VERIFY(list->isVisible());
    // This moves the highlight in the list; the combo keeps its own current index until Return is
    // pressed.
    list->setCurrentIndex(combo->model()->index(row, combo->modelColumn()));
    QTest::keyClick(list, Qt::Key_Return);
}

// The findings of the project's check that name this device.
QStringList findingsOf(const Configuration *project, const QString &description)
{
    // An empty result means that no finding of type 0 quotes the device. The tests use it both
    // ways: not empty while a required address part is unset, empty once it is chosen.
    QList<Validation::ValidationItem> items;
    Validation::ConfigurationValidator::validate(project, items);
    QStringList result;
    for (const Validation::ValidationItem &item : items) {
        // The quotes are part of the match, so searching for Zone does not hit a device called
        // "Zone 2".
        if (item.itemType() == 0 && item.itemString().contains(QLatin1Char('"') + description + QLatin1Char('"')))
            result.append(item.itemString());
    }
    return result;
}

} // namespace

// QTest needs this to carry an Editor in a data column and to fetch it again. It must stand at
// global scope, after the enum and outside the unnamed namespace.
Q_DECLARE_METATYPE(Editor)

class tst_ComboChoice : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    // QTest pairs a slot with its data slot by the _data suffix, so both names must change
    // together.
    void unsetValueShowsUnsetAndAnyPickIsStored_data();
    void unsetValueShowsUnsetAndAnyPickIsStored();
    void onlyLookingAtAnUnsetValueWritesNothing_data();
    void onlyLookingAtAnUnsetValueWritesNothing();
    void pickingTheItemShownForAValueTheListLacksIsStored_data();
    void pickingTheItemShownForAValueTheListLacksIsStored();

private:
    // Opens the editor on its unset value (or on a value its list lacks) and returns its
    // combo; *dialog is the dialog to confirm afterwards (null for a combo right in the
    // table).
    QComboBox *open(Editor editor, QWidget **dialog, bool unset = true);
    // The value stored now, as the combo's item data would carry it.
    int stored(Editor editor) const;
    // The text that shows the value where the user looks before the combo opens.
    QString shownText(Editor editor) const;

    std::unique_ptr<QWidget> m_window;
    std::unique_ptr<Configuration> m_project;
    QTableView *m_view = nullptr;
    // Set for the editors that sit in, or open from, a device or settings table. The sound source
    // and scenario cases leave it null and keep their model elsewhere.
    QAbstractItemModel *m_model = nullptr;
    // The device under test, also added to m_project. It stays null for the language, sound source
    // and scenario cases, whose values are not read from a device.
    BaseDeviceProperties *m_record = nullptr;
    // The dialogs are held by QPointer, which turns null by itself when Qt deletes the widget.
    QPointer<Editors::AddressEditor> m_addressDialog;
    QPointer<Editors::ThermoregCommandsEditor> m_commandsDialog;
    QPointer<Editors::SoundSourceDeviceEditor> m_sourcePanel;
    QPointer<ScenarioAddressTableModel> m_scenarioModel;
    // The cell the combo edits. A plain QModelIndex does not follow changes to its model or notice
    // the model's end, so it has to be read while the dialog or table it came from is alive.
    QModelIndex m_field;
    // A member, because the model built in open() works on this object and stored() reads the
    // language from it after open() has returned.
    GuiProperties m_gui;
    QList<BaseDeviceProperties *> m_devices;
};

void tst_ComboChoice::initTestCase()
{
    TestSupport::startLoggedTest(QStringLiteral("tst_ComboChoice"));
}

// Runs after each data row. The raw pointers are cleared together with the window and project, so
// that a case that does not set them finds null and not an object of the previous row.
void tst_ComboChoice::cleanup()
{
    TestSupport::resetTableTest(m_window, m_project);
    m_record = nullptr;
    m_model = nullptr;
}

// Returns null when a window, dialog or panel does not appear or when the cell's editor is not a
// combo box, so callers check the result before going on.
QComboBox *tst_ComboChoice::open(Editor editor, QWidget **dialog, bool unset)
{
    // A value that is set but that the combo's list lacks, where unset is false.
    const int lacking = editor == OffCommandAddress || editor == FavoriteAddress ? 5000
            : editor == LoadNumber                                               ? 70
                                                                                 : 0;
    // With unset false, a favourite command starts at area 5000, a load at number 70 and a probe
    // at ZB 0. The step case ignores this value and starts at 0.25 in both modes.
    const int value = unset ? E : lacking;
    *dialog = nullptr;
    // Filled in by makeProject(). The device has to be added and looked up under this same number,
    // or the table would not list it.
    int north = 0;
    m_project.reset(TestSupport::makeProject(&north));
    m_view = TestSupport::tableWindow(m_window, QSize(900, 400));
    // cleanup() does not touch this list, so it may still hold pointers to the devices of the
    // previous row.
    m_devices.clear();
    switch (editor) {
    case Zone99Slave:
    case Zone4N:
    case ProbeZB:
    case ExternalProbeN:
    case OffCommandAddress:
    case FavoriteAddress: {
        // What "Add" makes on a new project: the field left unset.
        ThermoregulationDeviceProperties *record = nullptr;
        // The position of the value decides which part is under test, and stored() reads the same
        // part back: fourth is m_interface for the two zone units, second is m_pointId for the
        // probe, first is m_areaId for the external probe. The air conditioner gets a set address
        // of its own, because there only the command's address is of interest.
        if (editor == Zone99Slave)
            record = new ThermoregulationDeviceProperties(-1, DeviceTypeZone99, DeviceAddress(1, 1, E, value, 0),
                                                          QStringLiteral("Zone"));
        else if (editor == Zone4N)
            record = new ThermoregulationDeviceProperties(-1, DeviceTypeZone4, DeviceAddress(1, 1, E, value, 0),
                                                          QStringLiteral("Zone"));
        else if (editor == ProbeZB)
            record = new ThermoregulationDeviceProperties(-1, DeviceTypeProbe, DeviceAddress(1, value, E, E, 0),
                                                          QStringLiteral("Zone"));
        else if (editor == ExternalProbeN)
            record = new ThermoregulationDeviceProperties(-1, DeviceTypeExternalProbe,
                                                          DeviceAddress(value, E, E, E, 0), QStringLiteral("Zone"));
        else
            record = new ThermoregulationDeviceProperties(-1, DeviceTypeAirConditionerBasic,
                                                          DeviceAddress(1, 1, E, E, 0), QStringLiteral("Zone"));
        if (editor == OffCommandAddress)
            record->m_offCommand.setAddress(DeviceAddress(value, E, E, E, 0));
        // The only command added, so it is the one that commandEditors().value(0) and stored()
        // pick up as the first.
        if (editor == FavoriteAddress)
            record->addCommand(new ThermoregulationCommandProperties(DeviceAddress(value, E, E, E, 0),
                                                                     QStringLiteral("Cool")));
        // The device must be in the project before getDevicesByGroup() collects the rows for the
        // table model.
        m_project->addDevice(north, record);
        m_record = record;
        m_project->getDevicesByGroup(m_devices, DeviceGroupThermoregulation, north, true);
        auto *model = new ThermoregulationTableModel(m_devices, m_view);
        m_model = model;
        if (!TestSupport::showTable(m_view, model, new EditDelegates::ThermoregulationEditDelegate(model)))
            return nullptr;
        // The two command cases go through the commands column, the other four through the address
        // column. Each column opens a different dialog, and the combo is one level deeper, inside
        // that dialog.
        const bool commands = editor == OffCommandAddress || editor == FavoriteAddress;
        const QModelIndex cell = model->index(0, model->columnIndex(commands ? ColumnCommands : ColumnAddress));
        // The returned editor is not used here: the dialog is looked up by type among the children
        // of the view, which also shows that the right kind of dialog came up.
        TestSupport::openEditor(m_view, cell);
        if (!commands) {
            m_addressDialog = m_view->findChild<Editors::AddressEditor *>();
            if (!m_addressDialog)
                return nullptr;
            *dialog = m_addressDialog;
            // The label of the tree row to edit. The 4-zone unit and the external probe share "N",
            // though they store it in different address parts.
            const QString label = editor == Zone99Slave ? QStringLiteral("Slave")
                    : editor == ProbeZB                 ? QStringLiteral("ZB")
                                                        : QStringLiteral("N");
            QTreeView *tree = m_addressDialog->treeView();
            m_field = treeField(*tree->model(), label);
            return qobject_cast<QComboBox *>(TestSupport::openEditor(tree, m_field));
        }
        m_commandsDialog = m_view->findChild<Editors::ThermoregCommandsEditor *>();
        if (!m_commandsDialog)
            return nullptr;
        *dialog = m_commandsDialog;
        QTableView *table = editor == OffCommandAddress ? m_commandsDialog->offCommandTable()
                                                        : m_commandsDialog->commandEditors().value(0)->table();
        // Both tables have the address value in the same cell, so one index serves the OFF command
        // and the favourite.
        m_field = table->model()->index(1, 1);
        return qobject_cast<QComboBox *>(TestSupport::openEditor(table, m_field));
    }
    case Language: {
        // cleanup() does not reset the settings, so without a new object a language picked by the
        // previous row would still be set here.
        m_gui = GuiProperties();
        m_gui.setLanguage(QString());
        auto *model = new TwoLanguagesModel(m_gui, m_view);
        m_model = model;
        if (!TestSupport::showTable(m_view, model, new EditDelegates::GenParamsEditDelegate(model)))
            return nullptr;
        m_field = model->index(0, 1);
        return qobject_cast<QComboBox *>(TestSupport::openEditor(m_view, m_field));
    }
    case Step: {
        // A step of 0.25, which the list of 0.5 and 1 lacks.
        auto *record = new ThermoregulationDeviceProperties(-1, DeviceTypeAirConditionerAdvanced,
                                                            DeviceAddress(1, 1, E, E, 0), QStringLiteral("Zone"));
        record->setStep(0.25);
        m_project->addDevice(north, record);
        m_record = record;
        m_project->getDevicesByGroup(m_devices, DeviceGroupThermoregulation, north, true);
        auto *model = new ThermoregulationTableModel(m_devices, m_view);
        m_model = model;
        if (!TestSupport::showTable(m_view, model, new EditDelegates::ThermoregulationEditDelegate(model)))
            return nullptr;
        // For this device type the commands column opens the advanced parameters dialog instead of
        // the commands dialog.
        TestSupport::openEditor(m_view, model->index(0, model->columnIndex(ColumnCommands)));
        auto *parameters = m_view->findChild<Editors::ThermoregAdvancedEditor *>();
        // at(0) below asserts on an empty list, so a dialog without panels has to be turned away
        // first.
        if (!parameters || parameters->panels().isEmpty())
            return nullptr;
        *dialog = parameters;
        QTableView *table = parameters->panels().at(0)->table();
        m_field = table->model()->index(2, 1);
        return qobject_cast<QComboBox *>(TestSupport::openEditor(table, m_field));
    }
    case SoundSourceArea: {
        // No device is involved: the panel gets its address directly and stored() asks the panel's
        // model. *dialog stays null, so the tests look for the new value without pressing Confirm.
        m_sourcePanel = new Editors::SoundSourceDeviceEditor(
                DeviceAddress(value, E, E, E, 0), QStringLiteral("Radio"), DeviceTypeSoundSourcePlayer, 77,
                AddressTypeSoundSource, QStringLiteral("Sound source 1"), m_window.get());
        m_sourcePanel->resize(300, 120);
        m_window->show();
        if (!QTest::qWaitForWindowExposed(m_window.get()))
            return nullptr;
        m_field = m_sourcePanel->model()->index(SoundSourceDeviceModel::ROW_ADDRESS_INDEX, 1);
        return qobject_cast<QComboBox *>(TestSupport::openEditor(m_sourcePanel->table(), m_field));
    }
    case ScenarioNumber: {
        auto *addressDialog = new Editors::AddressEditor(m_window.get());
        // The scenario number travels beside the address, not inside it, which is why the value is
        // the second argument. *dialog stays null here too, because stored() reads this model
        // directly.
        m_scenarioModel = new ScenarioAddressTableModel(DeviceAddress(1, 1, 3, E, 0), value, addressDialog);
        addressDialog->setModel(m_scenarioModel);
        addressDialog->show();
        if (!QTest::qWaitForWindowExposed(addressDialog))
            return nullptr;
        m_field = treeField(*m_scenarioModel, QStringLiteral("Scenario number"));
        return qobject_cast<QComboBox *>(TestSupport::openEditor(addressDialog->treeView(), m_field));
    }
    case LoadNumber:
    case EnergyNumber: {
        // These combos sit right in the main table. With no dialog in between, a pick has to reach
        // the device without a Confirm, which the tests see by *dialog being null.
        if (editor == LoadNumber) {
            m_record = new LoadDeviceProperties(-1, DeviceTypeLoad, DeviceAddress(value, E, E, E, 0),
                                                QStringLiteral("Washer"), false);
            m_project->addDevice(north, m_record);
            m_project->getDevicesByGroup(m_devices, DeviceGroupLoads, north, true);
            m_model = new LoadTableModel(m_devices, m_view);
            if (!TestSupport::showTable(m_view, m_model, new EditDelegates::LoadDelegate(m_model)))
                return nullptr;
        } else {
            m_record = new EnergyDeviceProperties(-1, DeviceTypeEnergyWater, DeviceAddress(value, E, E, E, 0),
                                                  QStringLiteral("Water"), Kelvora::Utilities::Devices::DeviceEnums::MeasurementUnitCubicMetre);
            m_project->addDevice(north, m_record);
            m_project->getDevicesByGroup(m_devices, DeviceGroupEnergy, north, true);
            m_model = new EnergyTableModel(m_devices, m_view);
            if (!TestSupport::showTable(m_view, m_model, new EditDelegates::EnergyDelegate(m_model)))
                return nullptr;
        }
        auto *table = static_cast<BaseTableModel *>(m_model);
        m_field = table->index(0, table->columnIndex(ColumnAddress));
        return qobject_cast<QComboBox *>(TestSupport::openEditor(m_view, m_field));
    }
    }
    return nullptr;
}

int tst_ComboChoice::stored(Editor editor) const
{
    // Gives null for a load, a meter or no record at all. Only the thermoregulation cases below
    // use it.
    const auto *thermo = dynamic_cast<const ThermoregulationDeviceProperties *>(m_record);
    switch (editor) {
    case Zone99Slave:
    case Zone4N:
        return thermo->m_address.m_interface;
    case ProbeZB:
        return thermo->m_address.m_pointId;
    case ExternalProbeN:
    case LoadNumber:
    case EnergyNumber:
        return m_record->m_address.m_areaId;
    case OffCommandAddress:
        return thermo->m_offCommand.address().m_areaId;
    case FavoriteAddress:
        // -2 tells a command that is gone from one whose area is merely unset.
        return thermo->commands().value(0) ? thermo->commands().value(0)->address().m_areaId : -2;
    case Language:
        // Turns the language into its row in TwoLanguagesModel, as the code itself is text and the
        // tests compare numbers.
        return m_gui.language() == QLatin1String("en") ? 0 : m_gui.language() == QLatin1String("de") ? 1 : E;
    case Step:
        // An untouched 0.25 is reported as E. Other steps are multiplied by ten to get a whole
        // number, so 0.5 gives 5 and 1 gives 10.
        return thermo->step() == 0.25 ? E : int(thermo->step() * 10);
    case SoundSourceArea:
        return m_sourcePanel->model()->address().m_areaId;
    case ScenarioNumber:
        return m_scenarioModel->additionalParameter();
    }
    return -2;
}

QString tst_ComboChoice::shownText(Editor editor) const
{
    // The cell the combo sits on, in the dialog's tree or table or in the table itself.
    Q_UNUSED(editor);
    // Reads the model behind the cell, not the combo, so it still works after the combo is gone.
    // The tests call it before Confirm, while the dialog's model is still there.
    return m_field.data(Qt::DisplayRole).toString();
}

void tst_ComboChoice::unsetValueShowsUnsetAndAnyPickIsStored_data()
{
    QTest::addColumn<Editor>("editor");
    QTest::addColumn<int>("pick");
    QTest::addColumn<bool>("checked");
    // Eleven editors with two picks each make 22 rows. Step is left out, as it opens on a set
    // value and not on an unset one.
    const QList<QPair<const char *, Editor>> editors = {
            {"99-zone unit, Slave", Zone99Slave},      {"4-zone unit, N", Zone4N},
            {"probe, ZB", ProbeZB},                    {"external probe, N", ExternalProbeN},
            {"OFF command address", OffCommandAddress}, {"favourite command address", FavoriteAddress},
            {"language", Language},                    {"load number", LoadNumber},
            {"energy meter number", EnergyNumber},     {"sound source area", SoundSourceArea},
            {"scenario number", ScenarioNumber}};
    for (const auto &entry : editors) {
        // Whether the project's check finds the unset value an error.
        const bool checked = entry.second == Zone99Slave || entry.second == Zone4N || entry.second == ProbeZB ||
                entry.second == ExternalProbeN;
        // The first item is the delicate one: a combo that wrongly opened on row 0 would see no
        // index change when row 0 is picked.
        QTest::newRow(qPrintable(QStringLiteral("%1, first item").arg(QLatin1String(entry.first))))
                << entry.second << 0 << checked;
        QTest::newRow(qPrintable(QStringLiteral("%1, second item").arg(QLatin1String(entry.first))))
                << entry.second << 1 << checked;
    }
}

void tst_ComboChoice::unsetValueShowsUnsetAndAnyPickIsStored()
{
    QFETCH(Editor, editor);
    QFETCH(int, pick);
    QFETCH(bool, checked);
    QWidget *dialog = nullptr;
    QComboBox *combo = open(editor, &dialog);
    QVERIFY(combo);
    // Makes sure the starting point is really unset; without this, the checks that follow would
    // prove nothing.
    QCOMPARE(stored(editor), E);
    // The check must complain before the pick, so that its silence at the end can be credited to
    // the pick.
    if (checked)
        QVERIFY(!findingsOf(m_project.get(), QStringLiteral("Zone")).isEmpty());
    // Unset shows as unset: no item current, no text, nowhere a "-1".
    QCOMPARE(combo->currentIndex(), -1);
    QCOMPARE(combo->currentText(), QString());
    QVERIFY2(!shownText(editor).contains(QLatin1String("-1")), qPrintable(shownText(editor)));
    QVERIFY(combo->count() > pick);
    // The item's data and text are read now because the combo is destroyed once the pick is
    // committed.
    const int wanted = combo->itemData(pick).toInt();
    const QString wantedText = combo->itemText(pick);
    // For the language, stored() answers with a row number, so picking row 1 expects 1. Elsewhere
    // the item data is the stored number itself.
    const int expected = editor == Language ? pick : wanted;

    // Turns null when the view deletes the editor, which is how the test knows that the commit is
    // over.
    QPointer<QComboBox> guard(combo);
    pickInPopup(combo, pick);
    QTRY_VERIFY(guard.isNull());
    QVERIFY2(shownText(editor).contains(wantedText), qPrintable(shownText(editor)));
    if (dialog) {
        QCOMPARE(stored(editor), E); // a dialog writes on Confirm only
        TestSupport::clickButton(dialog, QStringLiteral("Confirm"));
        QTRY_VERIFY(!dialog->isVisible());
        // Lets work queued by the closing dialog run before the stored value is read.
        QCoreApplication::processEvents();
    }
    QCOMPARE(stored(editor), expected);
    if (checked)
        QCOMPARE(findingsOf(m_project.get(), QStringLiteral("Zone")), QStringList());
}

void tst_ComboChoice::onlyLookingAtAnUnsetValueWritesNothing_data()
{
    QTest::addColumn<Editor>("editor");
    QTest::addColumn<QString>("how");
    // Nine editors, each left in two ways, make 18 rows. The 4-zone unit and the probe are not
    // repeated, as they use the same address dialog as two of the entries here.
    const QList<QPair<const char *, Editor>> editors = {
            {"99-zone unit, Slave", Zone99Slave},      {"external probe, N", ExternalProbeN},
            {"OFF command address", OffCommandAddress}, {"favourite command address", FavoriteAddress},
            {"language", Language},                    {"load number", LoadNumber},
            {"energy meter number", EnergyNumber},     {"sound source area", SoundSourceArea},
            {"scenario number", ScenarioNumber}};
    for (const auto &entry : editors) {
        QTest::newRow(qPrintable(QStringLiteral("%1, Return").arg(QLatin1String(entry.first))))
                << entry.second << QStringLiteral("return");
        QTest::newRow(qPrintable(QStringLiteral("%1, list shown and closed").arg(QLatin1String(entry.first))))
                << entry.second << QStringLiteral("escape");
    }
}

void tst_ComboChoice::onlyLookingAtAnUnsetValueWritesNothing()
{
    QFETCH(Editor, editor);
    QFETCH(QString, how);
    QWidget *dialog = nullptr;
    QComboBox *combo = open(editor, &dialog);
    QVERIFY(combo);
    QCOMPARE(combo->currentIndex(), -1);
    QPointer<QComboBox> guard(combo);
    // Opening and closing the list must not select anything. This path then goes on to the Return
    // below as well, so both ways end in a commit.
    if (how == QLatin1String("escape")) {
        combo->showPopup();
        QTRY_VERIFY(combo->view()->isVisible());
        QTest::keyClick(combo->view(), Qt::Key_Escape);
        QTRY_VERIFY(!combo->view()->isVisible());
        QCOMPARE(combo->currentIndex(), -1);
    }
    // Return on the closed combo commits it: nothing was chosen, so nothing is written.
    QTest::keyClick(combo, Qt::Key_Return);
    // The combo must really close. Otherwise the unchanged value would only mean that nothing had
    // been committed yet.
    QTRY_VERIFY(guard.isNull());
    QVERIFY2(!shownText(editor).contains(QLatin1String("-1")), qPrintable(shownText(editor)));
    if (dialog) {
        // Confirming matters here: the dialog hands its values back, and the unset one has to come
        // through as unset.
        TestSupport::clickButton(dialog, QStringLiteral("Confirm"));
        QTRY_VERIFY(!dialog->isVisible());
        QCoreApplication::processEvents();
    }
    QCOMPARE(stored(editor), E);
}

void tst_ComboChoice::pickingTheItemShownForAValueTheListLacksIsStored_data()
{
    // The second column must match what open() sets up for that editor with unset false, and the
    // third is the row the combo shows in its place.
    QTest::addColumn<Editor>("editor");
    QTest::addColumn<int>("lacking");
    QTest::addColumn<int>("opensOn");
    QTest::newRow("probe, ZB 0") << ProbeZB << 0 << 0;
    QTest::newRow("external probe, N 0") << ExternalProbeN << 0 << 0;
    QTest::newRow("OFF command area 5000") << OffCommandAddress << 5000 << 0;
    QTest::newRow("favourite command area 5000") << FavoriteAddress << 5000 << 0;
    QTest::newRow("load number 70") << LoadNumber << 70 << 0;
    // E stands for the untouched 0.25, as stored() reports it. The list holds 0.5 and 1, and the
    // combo opens on row 1, the item for 1.
    QTest::newRow("step 0.25") << Step << E << 1;
}

void tst_ComboChoice::pickingTheItemShownForAValueTheListLacksIsStored()
{
    QFETCH(Editor, editor);
    QFETCH(int, lacking);
    QFETCH(int, opensOn);
    QWidget *dialog = nullptr;
    QComboBox *combo = open(editor, &dialog, false);
    QVERIFY(combo);
    QCOMPARE(stored(editor), lacking);
    // A value that is set shows the item the list offers instead of it.
    QCOMPARE(combo->currentIndex(), opensOn);
    // Picking the step 1 makes stored() return 1 * 10 = 10. For the others it is the data of the
    // item shown, read before the combo goes away.
    const int wanted = editor == Step ? 10 : combo->itemData(opensOn).toInt();
    QPointer<QComboBox> guard(combo);
    // The picked item is already current, so Qt sends activated() but no index change. An editor
    // that stored only on an index change would leave the 5000 or 70 in place.
    pickInPopup(combo, opensOn);
    QTRY_VERIFY(guard.isNull());
    if (dialog) {
        TestSupport::clickButton(dialog, QStringLiteral("Confirm"));
        QTRY_VERIFY(!dialog->isVisible());
        QCoreApplication::processEvents();
    }
    QCOMPARE(stored(editor), wanted);
}

// Provides a main() with a QApplication, which the widgets need. The moc file is included after it
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(tst_ComboChoice)
#include "tst_ComboChoice.moc"
