/*
 * Tests the table of general parameters, which has one row for the language and one for the
 * temperature unit. Most tests run on a bare GuiProperties object and a language list that the
 * test supplies, and compare the object with what was written through editors or setData. One
 * longer test edits a demo project in the complete editor window, saves it, reads it back and
 * compares it with a second copy that received the same edits directly on its records. The last
 * test saves pictures of the editor when an environment variable names a folder, and is skipped
 * otherwise.
 */
#include "ConfiguratorTestSupport.h"

#include "configurator/shell/ActionManager.h"
#include "configurator/shell/AdminConfigurator.h"
#include "configurator/shell/DeviceTableView.h"
#include "configurator/shell/DevicesTree.h"
#include "configurator/shell/MainWindow.h"
#include "configurator/tables/GatewayTreeModel.h"
#include "configurator/tables/GenParametersModel.h"
#include "configurator/tables/GenParamsEditDelegate.h"
#include "configurator/tables/LanguageComboEditor.h"
#include "devices/GuiProperties.h"
#include "devices/ConfigUtilities.h"
#include "devices/MetaTypes.h"
#include "devices/Serialization/XmlSerializer.h"
#include "gadgets/TemperatureUnitComboBox.h"
#include "log/Logger.h"

#include <QComboBox>
#include <QPointer>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace Kelvora::Configurator;
using namespace Kelvora::Configurator::TableModels;
using namespace Kelvora::Devices;
using Kelvora::Utilities::Localization::LocaleData;

namespace {

// The general parameters over a language list of the test's choosing.
class LocalesModel : public GenParametersModel
{
public:
    LocalesModel(GuiProperties &properties, QObject *parent) : GenParametersModel(properties, parent) { }
    // Asked for at each call, so a test can change the list while the table is open. Calls made
    // during construction of the base class do not reach this override.
    QList<LocaleData> availableLocales() const override { return locales; }
    QList<LocaleData> locales;
};

// The position in the list is also the position in the combo: English 0, Italian 1, German 2. The
// second part of each entry is the stored code and the third is the name the table shows.
QList<LocaleData> threeLanguages()
{
    return {LocaleData(QStringLiteral("English"), QStringLiteral("en"), QStringLiteral("English")),
            LocaleData(QStringLiteral("Italian"), QStringLiteral("it"), QStringLiteral("Italiano")),
            LocaleData(QStringLiteral("German"), QStringLiteral("de"), QStringLiteral("Deutsch"))};
}

} // namespace

class tst_GenParametersModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void twoRows();
    void temperatureUnit_data();
    void temperatureUnit();
    void language_data();
    void language();
    void duplicateLocaleCodes();
    void noLocalesNoEditor();
    void storedLanguageTheListLacksIsKept();
    void labelColumnWritesAndRefusals();
    void labelColumnWidth();
    void writeThatChangesNothingIsNoSuccess();
    void demoProjectEditedSavedAndReadBack();
    void screenshots();

private:
    QWidget *openEditor(int row);

    // The model is built on a reference to this object, so it has to stay in place for as long as
    // the model lives. Tests read it to see what was stored.
    GuiProperties m_properties;
    std::unique_ptr<QWidget> m_window;
    QTableView *m_view = nullptr;
    // Typed as the subclass so that tests can reach its language list.
    LocalesModel *m_model = nullptr;
};

void tst_GenParametersModel::initTestCase()
{
    MetaTypes::registerAll();
    TestSupport::emptyHome();
}

void tst_GenParametersModel::init()
{
    // Assigns defaults to the same object instead of creating another, so values from the previous
    // test are gone before the new model is attached.
    m_properties = GuiProperties();
    m_properties.setLanguage(QStringLiteral("it"));
    m_properties.setTemperatureUnit(TemperatureUnitCelsius);
    m_view = TestSupport::tableWindow(m_window, QSize(600, 300));
    m_model = new LocalesModel(m_properties, m_view);
    // Filled before the table is shown, because displaying the stored code "it" needs the list to
    // find its name.
    m_model->locales = threeLanguages();
    QVERIFY(TestSupport::showTable(m_view, m_model, new EditDelegates::GenParamsEditDelegate(m_model)));
}

void tst_GenParametersModel::cleanup()
{
    // The demo project test installs a sink that writes to one of its local variables. If a check
    // there fails, the test returns early with the sink still set, so it is removed here before
    // anything else can log.
    Kelvora::Log::Logger::setSink(nullptr);
    m_window.reset();
    ActionManager::removeAllActions();
}

// Returns null when the row offers no editor, which noLocalesNoEditor() relies on.
QWidget *tst_GenParametersModel::openEditor(int row)
{
    return TestSupport::openEditor(m_view, m_model->index(row, 1));
}

void tst_GenParametersModel::twoRows()
{
    QCOMPARE(m_model->rowCount(), 2);
    QCOMPARE(m_model->columnCount(), 2);
    QCOMPARE(m_model->index(0, 0).data().toString(), QStringLiteral("Language"));
    QCOMPARE(m_model->index(1, 0).data().toString(), QStringLiteral("Temperature"));
    // The field type depends on the row alone, so one row is asked through its value column and
    // the other through its label column.
    QCOMPARE(m_model->getFieldType(m_model->index(0, 1)), 1);
    QCOMPARE(m_model->getFieldType(m_model->index(1, 0)), 2);
    QCOMPARE(m_model->getFieldType(QModelIndex()), 0);
    QCOMPARE(m_model->getHelpMessage(m_model->index(0, 1)).text(),
             QStringLiteral("Set the language of the application"));
    QCOMPARE(m_model->getHelpMessage(m_model->index(1, 1)).text(),
             QStringLiteral("Set the temperature unit that will be displayed"));
    QCOMPARE(m_model->getHelpMessage(m_model->index(1, 1)).caption(), QStringLiteral("Temperature"));
    QCOMPARE(m_model->getHelpMessage(QModelIndex()).toHtml(), QString());
    // An exact comparison: a label is enabled and nothing more, so it can be neither selected nor
    // edited.
    QCOMPARE(m_model->flags(m_model->index(0, 0)), Qt::ItemIsEnabled);
    QVERIFY(m_model->flags(m_model->index(0, 1)) & Qt::ItemIsEditable);
    QVERIFY(!m_model->index(0, 1).data(Qt::ToolTipRole).isValid());
}

// The stored and the chosen unit differ in both rows, because picking the item already shown
// through setCurrentIndex() would emit nothing and leave the editor open.
void tst_GenParametersModel::temperatureUnit_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("chosen");
    QTest::newRow("Fahrenheit to Celsius") << 1 << 0;
    QTest::newRow("Celsius to Fahrenheit") << 0 << 1;
}

void tst_GenParametersModel::temperatureUnit()
{
    QFETCH(int, stored);
    QFETCH(int, chosen);
    // Set on the object without telling the model. The reads below still return the new unit, so
    // the model keeps no copy of its own.
    m_properties.setTemperatureUnit(stored);
    const QModelIndex value = m_model->index(1, 1);
    QCOMPARE(value.data(Qt::EditRole).toInt(), stored);
    QCOMPARE(value.data(Qt::DisplayRole).toString(), ConfigUtilities::getTemperatureString(stored));
    auto *combo = qobject_cast<Kelvora::Gadgets::TemperatureUnitComboBox *>(openEditor(1));
    QVERIFY(combo);
    // The combo position is the number of the unit itself, 0 for Celsius and 1 for Fahrenheit.
    QCOMPARE(combo->currentIndex(), stored);
    QPointer<QWidget> guard(combo);
    combo->setCurrentIndex(chosen);
    // The choice commits and closes the editor. The guard turns null once the combo has been
    // deleted, which may need a turn of the event loop.
    QTRY_VERIFY(guard.isNull());
    QCOMPARE(int(m_properties.temperatureUnit()), chosen);
    QCOMPARE(value.data(Qt::DisplayRole).toString(), ConfigUtilities::getTemperatureString(chosen));
}

// Picks the two ends of the list and leaves out position 1, where Italian is already stored.
void tst_GenParametersModel::language_data()
{
    QTest::addColumn<int>("chosen");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("shown");
    QTest::newRow("first") << 0 << QStringLiteral("en") << QStringLiteral("English");
    QTest::newRow("last") << 2 << QStringLiteral("de") << QStringLiteral("Deutsch");
}

// The cell shows the language's own name while EditRole and the record carry its code, so choosing
// position 2 stores "de" and displays "Deutsch".
void tst_GenParametersModel::language()
{
    QFETCH(int, chosen);
    QFETCH(QString, code);
    QFETCH(QString, shown);
    QCOMPARE(m_model->index(0, 1).data().toString(), QStringLiteral("Italiano"));
    QCOMPARE(m_model->index(0, 1).data(Qt::EditRole).toString(), QStringLiteral("it"));
    auto *combo = qobject_cast<Editors::LanguageComboEditor *>(openEditor(0));
    QVERIFY(combo);
    QCOMPARE(combo->count(), 3);
    QCOMPARE(combo->currentIndex(), 1);
    QCOMPARE(combo->itemText(2), QStringLiteral("Deutsch"));
    QCOMPARE(combo->itemData(2).toString(), QStringLiteral("de"));
    QPointer<QWidget> guard(combo);
    combo->setCurrentIndex(chosen);
    QTRY_VERIFY(guard.isNull());
    QCOMPARE(m_properties.language(), code);
    QCOMPARE(m_model->index(0, 1).data().toString(), shown);
}

// When two entries share a code, the name lookup stops at the first and the combo ends up on the
// last. With "it" at positions 1 and 3, the cell reads "Italiano" and the combo opens on 3.
void tst_GenParametersModel::duplicateLocaleCodes()
{
    m_model->locales.append(LocaleData(QStringLiteral("Italian"), QStringLiteral("it"),
                                       QStringLiteral("Italiano (CH)")));
    QCOMPARE(m_model->getLanguageName(QStringLiteral("it")), QStringLiteral("Italiano"));
    QCOMPARE(m_model->index(0, 1).data().toString(), QStringLiteral("Italiano"));
    auto *combo = qobject_cast<QComboBox *>(openEditor(0));
    QVERIFY(combo);
    QCOMPARE(combo->currentIndex(), 3);
}

// Without languages there is nothing to choose, so no editor opens and no empty combo is left in
// the view. The temperature row does not depend on the list and still opens.
void tst_GenParametersModel::noLocalesNoEditor()
{
    m_model->locales.clear();
    QVERIFY(!openEditor(0));
    QVERIFY(!m_view->findChild<QComboBox *>());
    QVERIFY(openEditor(1));
}

void tst_GenParametersModel::storedLanguageTheListLacksIsKept()
{
    m_properties.setLanguage(QStringLiteral("xx"));
    // A code without an entry has no name, so the cell is blank although "xx" is still stored.
    QCOMPARE(m_model->index(0, 1).data().toString(), QString());
    auto *combo = qobject_cast<QComboBox *>(openEditor(0));
    QVERIFY(combo);
    QCOMPARE(combo->currentIndex(), 0);
    // Leaving the editor (Qt commits on focus-out) keeps the stored code.
    m_view->itemDelegate()->setModelData(combo, m_model, m_model->index(0, 1));
    QCOMPARE(m_properties.language(), QStringLiteral("xx"));
    // Picking the item it opened on replaces it.
    QPointer<QWidget> guard(combo);
    // The combo already stands at 0, so setCurrentIndex(0) would emit nothing. Raising the signal
    // directly plays the user picking the shown item.
    QMetaObject::invokeMethod(combo, "activated", Q_ARG(int, 0));
    QTRY_VERIFY(guard.isNull());
    QCOMPARE(m_properties.language(), QStringLiteral("en"));
}

void tst_GenParametersModel::labelColumnWritesAndRefusals()
{
    // Writing goes by the row, so the label column reaches the same value even though its flags do
    // not let a user edit it.
    QVERIFY(m_model->setData(m_model->index(0, 0), QStringLiteral("de"), Qt::EditRole));
    QCOMPARE(m_properties.language(), QStringLiteral("de"));
    QVERIFY(m_model->setData(m_model->index(1, 0), 1, Qt::EditRole));
    QCOMPARE(m_properties.temperatureUnit(), TemperatureUnitFahrenheit);
    // A unit that does not exist is refused, not stored as Celsius.
    for (const QVariant &value : {QVariant(7), QVariant(-1), QVariant(QStringLiteral("hot"))})
        QVERIFY(!m_model->setData(m_model->index(1, 1), value, Qt::EditRole));
    // Still the unit from the accepted write above, so none of the refused values (7, -1 and a
    // word) left a trace.
    QCOMPARE(m_properties.temperatureUnit(), TemperatureUnitFahrenheit);
    QVERIFY(!m_model->setData(QModelIndex(), 0, Qt::EditRole));
}

void tst_GenParametersModel::writeThatChangesNothingIsNoSuccess()
{
    QSignalSpy changed(m_model, &QAbstractItemModel::dataChanged);
    // "it" and 0 are what init() stored, so both writes are refused and stay silent. The real
    // change further down then gives exactly one signal, which shows that the spy was listening.
    QVERIFY(!m_model->setData(m_model->index(0, 1), QStringLiteral("it"), Qt::EditRole));
    QVERIFY(!m_model->setData(m_model->index(1, 1), 0, Qt::EditRole));
    QCOMPARE(changed.count(), 0);
    QVERIFY(m_model->setData(m_model->index(1, 1), 1, Qt::EditRole));
    QCOMPARE(changed.count(), 1);
}

void tst_GenParametersModel::labelColumnWidth()
{
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 50, 22);
    // The hint is 200 wide although the rectangle offers 50, and its height equals the 22 of the
    // rectangle.
    QCOMPARE(m_view->itemDelegate()->sizeHint(option, m_model->index(1, 0)), QSize(200, 22));
}

// The demo project is read twice. One copy is edited through the table models and the other
// directly on its records, and after saving and reading back both must be the same.
void tst_GenParametersModel::demoProjectEditedSavedAndReadBack()
{
    m_window.reset();
    QString error;
    Configuration *demo = TestSupport::readDemo(&error);
    QVERIFY2(demo, qPrintable(error));
    // The same edits made on the records directly give the expected project.
    std::unique_ptr<Configuration> expected(TestSupport::readDemo(&error));
    QVERIFY(expected);
    const QList<WebServerDeviceProperties *> gateways = demo->webServerRecords();
    QCOMPARE(gateways.size(), 2);
    // The ids are noted before the project goes to the editor. They also find the matching records
    // in the second copy, which was read from the same source.
    const int fixedId = gateways.at(0)->m_id;
    const int discoveredId = gateways.at(1)->m_id;
    QCOMPARE(gateways.at(1)->networkAddress().ipAddressType(), 1);

    // Passwords never reach the log.
    QStringList log;
    // The verbose mode lets as much as possible reach the sink, which makes the search for the
    // password at the end meaningful.
    Kelvora::Log::Logger::initialize(Kelvora::Log::Logger::ModeVerbose, QStringLiteral("tst_GenParametersModel"));
    Kelvora::Log::Logger::setStandardErrorEnabled(false);
    Kelvora::Log::Logger::setSink([&log](int, const QString &, const QString &line) { log.append(line); });
    AdminConfigurator editor(nullptr);
    QVERIFY(TestSupport::showEditor(editor, demo));
    // Selects a node of the devices tree and makes sure that the table has a model for it. General
    // parameters belong to no gateway, so they are selected with -1.
    auto select = [&](DevicesTreeModel::NodeType type, int server) {
        QVERIFY(TestSupport::selectNode(editor, type, server));
        QVERIFY(editor.devicesTable()->model());
        TestSupport::attachTester(editor.devicesTable()->model());
    };

    select(DevicesTreeModel::NodeGeneralParams, -1);
    auto *general = qobject_cast<GenParametersModel *>(editor.devicesTable()->model());
    QVERIFY(general);
    // Takes whichever unit the demo does not use, 0 when it holds 1 and otherwise 1. Writing the
    // stored unit would return false and fail the next check.
    const int unit = general->index(1, 1).data(Qt::EditRole).toInt() == 1 ? 0 : 1;
    QVERIFY(general->setData(general->index(1, 1), unit, Qt::EditRole));
    expected->guiProperties().setTemperatureUnit(unit);

    select(DevicesTreeModel::NodePlant, fixedId);
    // Fetched again after each selection, since the table shows the model of the selected node.
    auto *fixed = qobject_cast<GatewayTreeModel *>(editor.devicesTable()->model());
    QVERIFY(fixed);
    QCOMPARE(fixed->getFieldType(fixed->index(2, 1)), 3);
    QVERIFY(fixed->setData(fixed->index(0, 1), QStringLiteral("Main house"), Qt::EditRole));
    QVERIFY(fixed->setData(fixed->index(2, 1), QStringLiteral("10.0.0.77"), Qt::EditRole));
    auto *fixedRecord = dynamic_cast<WebServerDeviceProperties *>(expected->getDeviceById(fixedId));
    QVERIFY(fixedRecord);
    fixedRecord->setDescription(QStringLiteral("Main house"));
    fixedRecord->setNetAddress(fixedRecord->networkAddress().cloneWithIP(QStringLiteral("10.0.0.77")));

    select(DevicesTreeModel::NodePlant, discoveredId);
    auto *discovered = qobject_cast<GatewayTreeModel *>(editor.devicesTable()->model());
    QVERIFY(discovered);
    QCOMPARE(discovered->getFieldType(discovered->index(2, 1)), 4);
    // The code goes in as text, as an editor would deliver it, while the expected record gets the
    // number 31337.
    QVERIFY(discovered->setData(discovered->index(2, 1), QStringLiteral("31337"), Qt::EditRole));
    QVERIFY(discovered->setData(discovered->index(3, 1), QStringLiteral("6543210"), Qt::EditRole));
    auto *discoveredRecord = dynamic_cast<WebServerDeviceProperties *>(expected->getDeviceById(discoveredId));
    QVERIFY(discoveredRecord);
    // Each clone call returns a changed copy of the address, so code and password are combined
    // first and then stored in one step.
    discoveredRecord->setNetAddress(
            discoveredRecord->networkAddress().cloneWithUC(31337).cloneWithPass(QStringLiteral("6543210")));

    QVERIFY(editor.configuration()->hasChanges());
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString saved = folder.filePath(QStringLiteral("edited.sxprj"));
    QVERIFY2(Serialization::XmlSerializer::write(editor.configuration(), saved, &error), qPrintable(error));
    std::unique_ptr<Configuration> readBack(Serialization::XmlSerializer::read(saved, &error));
    QVERIFY2(readBack, qPrintable(error));
    // Compares both projects in their written form. Anything the writer left out would be missing
    // on both sides, so equals() then compares the objects themselves.
    QCOMPARE(Serialization::XmlSerializer::toData(readBack.get()),
             Serialization::XmlSerializer::toData(expected.get()));
    QVERIFY(readBack->equals(*expected));
    QCOMPARE(readBack->guiProperties().temperatureUnit(), TemperatureUnit(unit));
    // Ends the capture before the collected lines are examined and before the list goes out of
    // scope.
    Kelvora::Log::Logger::setSink(nullptr);
    // With an empty log the loop below would pass without having looked at anything.
    QVERIFY(!log.isEmpty());
    for (const QString &line : std::as_const(log))
        QVERIFY2(!line.contains(QStringLiteral("6543210")), qPrintable(line));
}

void tst_GenParametersModel::screenshots()
{
    // Pictures for the documentation, taken when a folder is named.
    const QString folder = QString::fromLocal8Bit(qgetenv("SENTREL_SCREENSHOT_DIR"));
    if (folder.isEmpty())
        QSKIP("SENTREL_SCREENSHOT_DIR is not set");
    m_window.reset();
    QString error;
    Configuration *demo = TestSupport::readDemo(&error);
    QVERIFY2(demo, qPrintable(error));
    // Both ids are read before the editor receives the project.
    const int fixedId = demo->webServerRecords().at(0)->m_id;
    const int discoveredId = demo->webServerRecords().at(1)->m_id;
    // The languages are the main window's list, which its first window fills.
    if (Kelvora::Configurator::MainWindow::locales().isEmpty()) {
        // Created just for its side effect of filling the language list, and destroyed again at
        // the end of this block.
        const Kelvora::Configurator::MainWindow filler(nullptr);
        Q_UNUSED(filler);
    }
    Kelvora::Configurator::ActionManager::removeAllActions();
    AdminConfigurator editor(nullptr);
    QVERIFY(TestSupport::showEditor(editor, demo, QSize(950, 600)));
    // Each entry names the node to select, the gateway it belongs to (-1 for none) and the file to
    // write.
    const struct {
        DevicesTreeModel::NodeType type;
        int server;
        const char *name;
    } shots[] = {
        {DevicesTreeModel::NodePlant, fixedId, "configurator-gateway-fixed.png"},
        {DevicesTreeModel::NodePlant, discoveredId, "configurator-gateway-discovered.png"},
        {DevicesTreeModel::NodeGeneralParams, -1, "configurator-general-parameters.png"},
        {DevicesTreeModel::NodeLoad, fixedId, "configurator-loads.png"},
    };
    for (const auto &shot : shots) {
        QVERIFY(TestSupport::selectNode(editor, shot.type, shot.server));
        // Keeps the event loop running for 200 ms, so that the layout and painting triggered by
        // the selection can finish before the picture is taken.
        QTest::qWait(200);
        // Saving does not create directories, so the named folder has to exist or this check
        // fails.
        QVERIFY(editor.grab().save(folder + QLatin1Char('/') + QLatin1String(shot.name)));
    }
}

QTEST_MAIN(tst_GenParametersModel)
#include "tst_GenParametersModel.moc"
