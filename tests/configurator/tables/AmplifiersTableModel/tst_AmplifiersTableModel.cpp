/*
 * Tests the table of amplifiers of one server, from single cells up to a saved project. Before
 * each test init() builds a project with two servers and shows the northern one's amplifiers in a
 * view with the model and delegate under test; cleanup() takes window and project down again.
 * Edits go in through the delegate's editors, and the results are read from the devices, the
 * model's signals, the captured log and the project's change flag. The last two tests drop that
 * small window and drive the whole AdminConfigurator, one of them comparing a saved file with a
 * copy edited directly.
 */
#include "ConfiguratorTestSupport.h"

#include "configurator/shell/ActionManager.h"
#include "configurator/shell/AdminConfigurator.h"
#include "configurator/shell/DeviceTableView.h"
#include "configurator/shell/DevicesTree.h"
#include "configurator/tables/AddressEditor.h"
#include "configurator/tables/AmplifierAddressModel.h"
#include "configurator/tables/AmplifierEditDelegate.h"
#include "configurator/tables/AmplifiersTableModel.h"
#include "devices/AmplifierDeviceProperties.h"
#include "devices/ConfigUtilities.h"
#include "devices/MetaTypes.h"
#include "devices/Serialization/XmlSerializer.h"
#include "log/Logger.h"

#include <QAction>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <memory>

using namespace Kelvora::Configurator;
using namespace Kelvora::Configurator::TableModels;
using namespace Kelvora::Devices;
using Kelvora::Log::Logger;

class tst_AmplifiersTableModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void headersAndSections();
    void cells();
    void soundSystemType();
    void addressDialog_data();
    void addressDialog();
    void addressTypeFollowsTheSoundSystem_data();
    void addressTypeFollowsTheSoundSystem();
    void descriptionLineEdit();
    void delegateOverAnotherModel();
    void redMarks_data();
    void redMarks();
    void inTheCentralEditor();
    void demoProjectEditedSavedAndReadBack();

private:
    // Opens the editor of a cell and returns it as a plain widget. Callers cast it to the kind
    // they expect, an AddressEditor for column 1 or a QLineEdit for column 0, and the cast yields
    // null if the other kind came up.
    QWidget *openEditor(int row, int column);
    static void closeDialog(QWidget *dialog, const QString &how);
    // Tells whether a cell of the shown table is painted as faulty; it works on m_view, so it
    // needs the window that init() made.
    bool redAt(int row, int column) const;

    // Owned here until inTheCentralEditor releases it to the editor; after that the pointer is
    // null and cleanup() has no project left to delete.
    std::unique_ptr<Configuration> m_project;
    int m_north = 0;
    int m_south = 0;
    // The northern amplifiers in table order, Kitchen at 0 and Living room at 1. The pointers are
    // not owned and hold only as long as the project keeps these devices.
    QList<BaseDeviceProperties *> m_amplifiers;
    std::unique_ptr<QWidget> m_window;
    // View and model are set anew by init() for each test and never deleted by hand. A test that
    // resets m_window must not use them afterwards.
    QTableView *m_view = nullptr;
    AmplifiersTableModel *m_model = nullptr;
    // Texts of captured log messages; tests count exact entries to see that an edit was logged
    // once.
    QStringList m_log;
};

void tst_AmplifiersTableModel::initTestCase()
{
    TestSupport::startLoggedTest(QStringLiteral("tst_AmplifiersTableModel"));
}

void tst_AmplifiersTableModel::init()
{
    m_project.reset(TestSupport::makeProject(&m_north, &m_south));
    // Only the southern server becomes multichannel. The northern one keeps type 0, which gives
    // soundSystemType() two servers that differ.
    m_project->setSoundSystemType(SoundSystemTypeMultichannel, m_south);
    m_project->addDevice(m_north, new AmplifierDeviceProperties(-1, DeviceAddress(1, 1, -1, -1, 0),
                                                               QStringLiteral("Kitchen")));
    m_project->addDevice(m_north, new AmplifierDeviceProperties(-1, DeviceAddress(1, 2, -1, -1, 0),
                                                               QStringLiteral("Living room")));
    m_project->addDevice(m_south, new AmplifierDeviceProperties(-1, DeviceAddress(2, 1, -1, -1, 0),
                                                               QStringLiteral("Bedroom")));
    // Adding devices counts as a change, so the flag is cleared here. Without this the cancelled
    // dialog could not show that it left the project untouched.
    m_project->clearChanges();
    m_amplifiers.clear();
    m_project->getDevicesByGroup(m_amplifiers, DeviceGroupAmplifiers, m_north, true);
    // The southern Bedroom must not be in the list. If this check fails in init(), Qt Test does
    // not run the test function, so the tests can use at(0) and at(1) without checking the size.
    QCOMPARE(m_amplifiers.size(), 2);
    m_view = TestSupport::tableWindow(m_window, QSize(600, 300));
    m_model = new AmplifiersTableModel(m_amplifiers, m_project.get(), m_north, m_view);
    QVERIFY(TestSupport::showTable(m_view, m_model, new EditDelegates::AmplifierEditDelegate(m_model)));
    TestSupport::captureLog(m_log);
}

void tst_AmplifiersTableModel::cleanup()
{
    TestSupport::resetTableTest(m_window, m_project);
}

QWidget *tst_AmplifiersTableModel::openEditor(int row, int column)
{
    return TestSupport::openEditorOrDialog<Editors::AddressEditor>(m_view, m_model->index(row, column));
}

// Ends a dialog in one of four ways. "confirm" and "cancel" press the button with that caption,
// "escape" sends the key, and any other word, such as "close", closes the window itself.
void tst_AmplifiersTableModel::closeDialog(QWidget *dialog, const QString &how)
{
    if (how == QLatin1String("confirm") || how == QLatin1String("cancel")) {
        const QString text = how == QLatin1String("confirm") ? QStringLiteral("Confirm") : QStringLiteral("Cancel");
        for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
            if (button->text() == text) {
                button->click();
                // Leaves at once, because the click can close the dialog and the other button
                // pointers in the list should not be touched after that.
                return;
            }
        }
        QFAIL("no such button");
    } else if (how == QLatin1String("escape")) {
        QTest::keyClick(dialog, Qt::Key_Escape);
    } else {
        dialog->close();
    }
}

bool tst_AmplifiersTableModel::redAt(int row, int column) const
{
    return TestSupport::redAt(m_view, row, column);
}

void tst_AmplifiersTableModel::headersAndSections()
{
    QCOMPARE(m_model->columnCount(), 2);
    // The table is flat: below a valid index there are neither rows nor columns, although the top
    // level has both.
    QCOMPARE(m_model->columnCount(m_model->index(0, 0)), 0);
    QCOMPARE(m_model->rowCount(m_model->index(0, 0)), 0);
    QCOMPARE(m_model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Description"));
    QCOMPARE(m_model->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Address"));
    QVERIFY(!m_model->headerData(2, Qt::Horizontal).isValid());
    // Runs through the Column values 0 to 10. Only description and address have a place in this
    // table, at 0 and 1; the other values must give -1, which marks a column that is not shown.
    for (int column = 0; column <= 10; ++column)
        QCOMPARE(m_model->columnIndex(Column(column)),
                 column == ColumnDescription ? 0 : column == ColumnAddress ? 1 : -1);
    QCOMPARE(m_model->getHelpMessage(m_model->index(0, 1)).caption(), QStringLiteral("NBS Address"));
    QCOMPARE(m_model->getHelpMessage(m_model->index(0, 0)).text(), QStringLiteral("Set device description"));
    QStyleOptionViewItem option;
    // The offered cell is just 10 wide, but the hint must still ask for 120, with a height of 22.
    option.rect = QRect(0, 0, 10, 22);
    QCOMPARE(m_view->itemDelegate()->sizeHint(option, m_model->index(0, 1)), QSize(120, 22));
}

void tst_AmplifiersTableModel::cells()
{
    QCOMPARE(m_model->rowCount(), 2);
    QCOMPARE(m_model->index(0, 0).data().toString(), QStringLiteral("Kitchen"));
    QCOMPARE(m_model->index(1, 1).data().toString(),
             ConfigUtilities::addressString(m_amplifiers.at(1)->m_address, DeviceTypeAmplifier));
    // The flags are compared as a whole, so an additional one, such as for dragging, would fail
    // too.
    QCOMPARE(m_model->flags(m_model->index(1, 1)),
             Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled);
}

void tst_AmplifiersTableModel::soundSystemType()
{
    QCOMPARE(m_model->soundSystemType(), 0);
    QCOMPARE(m_model->serverId(), m_north);
    // The device list is empty, so the type can come only from the project and the server id.
    AmplifiersTableModel south({}, m_project.get(), m_south, nullptr);
    QCOMPARE(south.soundSystemType(), 1);
    // The same server without a project falls back to 0, although the project lists it as
    // multichannel.
    AmplifiersTableModel alone({}, nullptr, m_south, nullptr);
    QCOMPARE(alone.soundSystemType(), 0);
}

void tst_AmplifiersTableModel::addressDialog_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("written");
    QTest::newRow("confirm") << "confirm" << true;
    QTest::newRow("cancel") << "cancel" << false;
    QTest::newRow("escape") << "escape" << false;
    QTest::newRow("window button") << "close" << false;
}

void tst_AmplifiersTableModel::addressDialog()
{
    QFETCH(QString, how);
    QFETCH(bool, written);
    BaseDeviceProperties *kitchen = m_amplifiers.at(0);
    // A copy taken before the dialog opens, to compare with once it was left without confirming.
    const DeviceAddress before = kitchen->m_address;
    auto *dialog = qobject_cast<Editors::AddressEditor *>(openEditor(0, 1));
    QVERIFY(dialog);
    QTRY_VERIFY(dialog->isVisible());
    QTreeView *tree = dialog->treeView();
    auto *model = qobject_cast<AmplifierAddressModel *>(tree->model());
    QVERIFY(model);
    TestSupport::attachTester(model);
    const QModelIndex point = model->index(1, 1, model->index(0, 0));
    tree->setCurrentIndex(point);
    tree->edit(point);
    auto *combo = qobject_cast<QComboBox *>(tree->indexWidget(point));
    QVERIFY(combo);
    combo->setCurrentIndex(combo->findData(6));
    // The choice reaches the dialog's own model at once, however the dialog is closed later.
    // Whether it also reaches the device is decided by the closing, checked below.
    QCOMPARE(model->createAddress().m_pointId, 6);
    // Watches the table's model and not the dialog's, and starts after the combo was changed, so
    // the single signal expected on confirming belongs to the write into the table.
    QSignalSpy changed(m_model, &QAbstractItemModel::dataChanged);
    QPointer<QWidget> guard(dialog);
    closeDialog(dialog, how);
    // The dialog may be deleted or merely hidden by now. Testing the guard first keeps a deleted
    // dialog from being used.
    QTRY_VERIFY(guard.isNull() || !guard->isVisible());
    QCoreApplication::processEvents();
    if (written) {
        // Kitchen started at area 1, point 1. The dialog changed only the point, so the area stays
        // 1 and the result is (1, 6).
        QCOMPARE(kitchen->m_address, DeviceAddress(1, 6, -1, -1, 0));
        QCOMPARE(m_model->index(0, 1).data().toString(),
                 ConfigUtilities::addressString(kitchen->m_address, DeviceTypeAmplifier));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(m_log.count(QStringLiteral("Address changed of device Kitchen")), 1);
    } else {
        QCOMPARE(kitchen->m_address, before);
        QVERIFY(!m_project->hasChanges());
    }
}

void tst_AmplifiersTableModel::addressTypeFollowsTheSoundSystem_data()
{
    QTest::addColumn<int>("soundSystem");
    QTest::addColumn<int>("addressType");
    QTest::newRow("basic") << 0 << int(AddressTypeAmplifier);
    QTest::newRow("multichannel") << 1 << int(AddressTypeAmplifierMultichannel);
}

void tst_AmplifiersTableModel::addressTypeFollowsTheSoundSystem()
{
    QFETCH(int, soundSystem);
    QFETCH(int, addressType);
    // Set before the dialog is opened, since the address type of the dialog's model is expected to
    // match the sound system at that moment: 0 gives the plain amplifier type, 1 the multichannel
    // one.
    m_project->setSoundSystemType(soundSystem, m_north);
    auto *dialog = qobject_cast<Editors::AddressEditor *>(openEditor(1, 1));
    QVERIFY(dialog);
    auto *model = qobject_cast<AmplifierAddressModel *>(dialog->treeView()->model());
    QVERIFY(model);
    QCOMPARE(model->addressType(), addressType);
    QCOMPARE(model->createAddress(), m_amplifiers.at(1)->m_address);
    closeDialog(dialog, QStringLiteral("cancel"));
}

void tst_AmplifiersTableModel::descriptionLineEdit()
{
    auto *lineEdit = qobject_cast<QLineEdit *>(openEditor(1, 0));
    QVERIFY(lineEdit);
    lineEdit->setText(QStringLiteral("Lounge"));
    // The view destroys its inline editor after Return, so the line edit is watched through a
    // QPointer and not used again.
    QPointer<QWidget> guard(lineEdit);
    QTest::keyClick(lineEdit, Qt::Key_Return);
    QTRY_VERIFY(guard.isNull() || !guard->isVisible());
    QCOMPARE(m_amplifiers.at(1)->m_description, QStringLiteral("Lounge"));
    QCOMPARE(m_log.count(QStringLiteral("Device description changed")), 1);
    // The same text again is no change.
    QVERIFY(!m_model->setData(m_model->index(1, 0), QStringLiteral("Lounge"), Qt::EditRole));
}

void tst_AmplifiersTableModel::delegateOverAnotherModel()
{
    // The delegate on a model that is not an amplifiers table gives no address dialog.
    QStandardItemModel other(1, 2);
    EditDelegates::AmplifierEditDelegate delegate(nullptr);
    QWidget parent;
    // The editor has a parent and also an owning pointer. That works because the pointer is
    // declared after the parent and so is destroyed first: deleting the editor takes it off the
    // parent's child list, and it is not deleted twice. An empty result is fine as well, since the
    // cast of null is null.
    std::unique_ptr<QWidget> editor(delegate.createEditor(&parent, QStyleOptionViewItem(), other.index(0, 1)));
    QVERIFY(!qobject_cast<Editors::AddressEditor *>(editor.get()));
}

void tst_AmplifiersTableModel::redMarks_data()
{
    QTest::addColumn<int>("area");
    QTest::addColumn<bool>("inRegistry");
    QTest::addColumn<bool>("red");
    QTest::newRow("valid") << 1 << false << false;
    QTest::newRow("invalid area") << 12 << false << true;
    QTest::newRow("valid, with an error") << 1 << true << true;
}

void tst_AmplifiersTableModel::redMarks()
{
    QFETCH(int, area);
    QFETCH(bool, inRegistry);
    QFETCH(bool, red);
    BaseDeviceProperties *living = m_amplifiers.at(1);
    // Only the area is replaced, the point stays 2. With area 12 the address itself is invalid;
    // with area 1 it equals the old one.
    living->setAddress(living->m_address.cloneWithAreaId(area));
    // The error list is reached through the class and not through this project. It marks a device
    // whose address is valid, which separates the two causes of a red row.
    if (inRegistry)
        Configuration::addDevicesWithError({living->m_id}, 0);
    // A faulty device colours its whole row, description included, while the row of the other
    // amplifier stays plain.
    QCOMPARE(redAt(1, 0), red);
    QCOMPARE(redAt(1, 1), red);
    QVERIFY(!redAt(0, 1));
}

void tst_AmplifiersTableModel::inTheCentralEditor()
{
    // The small window goes first, while the project it shows still exists; only then does the
    // project pass to the editor.
    m_window.reset();
    Configuration *project = m_project.release();
    AdminConfigurator editor(nullptr);
    QVERIFY(TestSupport::showEditor(editor, project));
    QVERIFY(TestSupport::selectNode(editor, DevicesTreeModel::NodeSoundSystem, m_north));
    // Asks the editor for its table on each call, so the names come from whatever model the table
    // has at that time.
    auto descriptions = [&editor]() { return TestSupport::descriptions(editor.devicesTable()); };
    auto *model = qobject_cast<AmplifiersTableModel *>(editor.devicesTable()->model());
    QVERIFY(model);
    QCOMPARE(model->serverId(), m_north);
    QCOMPARE(descriptions(), QStringList({QStringLiteral("Kitchen"), QStringLiteral("Living room")}));

    ActionManager::getActionByKey(ActionManager::DEVICES_ADD_ACTION)->trigger();
    // The model is fetched again instead of reusing the pointer from above, because an action may
    // give the table another model.
    model = qobject_cast<AmplifiersTableModel *>(editor.devicesTable()->model());
    QVERIFY(model);
    TestSupport::attachTester(model);
    QCOMPARE(descriptions(), QStringList({QStringLiteral("Kitchen"), QStringLiteral("Living room"),
                                          QStringLiteral("Amplifier")}));

    // A new amplifier on the address of another is marked by the validation.
    BaseDeviceProperties *added = model->device(2);
    QVERIFY(added);
    added->setAddress(DeviceAddress(1, 1, -1, -1, 0));
    QVERIFY(Configuration::hasDeviceErrors(added->m_id));
    // Area 4, point 4 is used by no other amplifier of this server, so the error must be lifted by
    // the address change alone.
    added->setAddress(DeviceAddress(4, 4, -1, -1, 0));
    QVERIFY(!Configuration::hasDeviceErrors(added->m_id));

    TestSupport::actOnRow(editor.devicesTable(), 2, ActionManager::DEVICES_MOVE_UP_ACTION);
    QCOMPARE(descriptions(), QStringList({QStringLiteral("Kitchen"), QStringLiteral("Amplifier"),
                                          QStringLiteral("Living room")}));

    TestSupport::FakePrompter prompter;
    // The answer has to be ready before the removal starts, because removing asks a question;
    // exactly one prompt is expected.
    prompter.answer(QStringLiteral("Yes"));
    model = qobject_cast<AmplifiersTableModel *>(editor.devicesTable()->model());
    QVERIFY(model);
    TestSupport::actOnRow(editor.devicesTable(), 0, ActionManager::DEVICES_REMOVE_ACTION);
    QCOMPARE(prompter.texts().size(), 1);
    QCOMPARE(descriptions(), QStringList({QStringLiteral("Amplifier"), QStringLiteral("Living room")}));
    // Two amplifiers at the start, one added and one removed make two again. The southern server's
    // single one must be unaffected.
    QCOMPARE(editor.configuration()->devicesCountByGroup(DeviceGroupAmplifiers, m_north), 2);
    QCOMPARE(editor.configuration()->devicesCountByGroup(DeviceGroupAmplifiers, m_south), 1);
}

void tst_AmplifiersTableModel::demoProjectEditedSavedAndReadBack()
{
    m_window.reset();
    QString error;
    Configuration *demo = TestSupport::readDemo(&error);
    QVERIFY2(demo, qPrintable(error));
    // A second, separate reading of the same demo. The first copy is edited through the user
    // interface, this one by direct calls, and both must end up equal.
    std::unique_ptr<Configuration> expected(TestSupport::readDemo(&error));
    QVERIFY(expected);
    const int first = demo->webServerRecords().at(1)->m_id;
    AdminConfigurator editor(nullptr);
    QVERIFY(TestSupport::showEditor(editor, demo));
    QVERIFY(TestSupport::selectNode(editor, DevicesTreeModel::NodeSoundSystem, first));
    DeviceTableView *table = editor.devicesTable();
    auto *model = qobject_cast<AmplifiersTableModel *>(table->model());
    QVERIFY(model);
    TestSupport::attachTester(model);
    QCOMPARE(model->rowCount(), 2);
    QCOMPARE(model->soundSystemType(), 1);

    // The bathroom speakers move to A 3, PF 4 through the address dialog.
    const QModelIndex address = model->index(1, 1);
    table->setCurrentIndex(address);
    table->edit(address);
    auto *dialog = table->findChild<Editors::AddressEditor *>();
    QVERIFY(dialog);
    auto *tree = qobject_cast<AmplifierAddressModel *>(dialog->treeView()->model());
    QVERIFY(tree);
    QCOMPARE(tree->addressType(), int(AddressTypeAmplifierMultichannel));
    const QModelIndex group = tree->index(0, 0);
    // The area is set before the point, because a change of area can correct the point. Setting
    // the point last makes sure that 4 is what remains.
    QVERIFY(tree->setData(tree->index(0, 1, group), 3, Qt::DisplayRole));
    QVERIFY(tree->setData(tree->index(1, 1, group), 4, Qt::DisplayRole));
    QPointer<QWidget> guard(dialog);
    closeDialog(dialog, QStringLiteral("confirm"));
    QTRY_VERIFY(guard.isNull() || !guard->isVisible());
    // And the bedroom speakers get another name.
    QVERIFY(model->setData(model->index(0, 0), QStringLiteral("Master bedroom"), Qt::EditRole));

    QList<BaseDeviceProperties *> amplifiers;
    // Repeats both edits on the second copy. The list order matches the table rows: entry 0 gets
    // the new name and entry 1 the new address.
    expected->getDevicesByGroup(amplifiers, DeviceGroupAmplifiers, first, true);
    amplifiers.at(0)->setDescription(QStringLiteral("Master bedroom"));
    amplifiers.at(1)->setAddress(DeviceAddress(3, 4, -1, -1, 0));

    QVERIFY(editor.configuration()->hasChanges());
    // The folder and the file saved in it are removed when this object goes out of scope.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString saved = folder.filePath(QStringLiteral("edited.sxprj"));
    QVERIFY2(Serialization::XmlSerializer::write(editor.configuration(), saved, &error), qPrintable(error));
    std::unique_ptr<Configuration> readBack(Serialization::XmlSerializer::read(saved, &error));
    QVERIFY2(readBack, qPrintable(error));
    // Compares the serialized form first and then the objects themselves, so a difference in
    // either one fails the test.
    QCOMPARE(Serialization::XmlSerializer::toData(readBack.get()),
             Serialization::XmlSerializer::toData(expected.get()));
    QVERIFY(readBack->equals(*expected));
}

QTEST_MAIN(tst_AmplifiersTableModel)
#include "tst_AmplifiersTableModel.moc"
