/*
 * Tests the settings table of one gateway by driving its model, delegate and editors against a
 * record in a small project. Each test changes a value either through an editor opened in the view
 * or directly through setData, then looks at the record, at what the model shows and at what the
 * delegate paints. The model, the view and the record are shared members that init() builds
 * afresh, so tests may change them freely. A test that changes the record behind the model's back
 * has to call showHideItems() when the address type changes, because the content of row 2 depends
 * on that type. One test gives the fixture's project to the complete editor window, to see the
 * validation messages and the devices tree react.
 */
#include "ConfiguratorTestSupport.h"

#include "configurator/shell/ActionManager.h"
#include "configurator/shell/AdminConfigurator.h"
#include "configurator/shell/DeviceTableView.h"
#include "configurator/shell/DevicesTree.h"
#include "configurator/tables/GatewayEditDelegate.h"
#include "configurator/tables/GatewayTreeModel.h"
#include "configurator/tables/IpTypeEditor.h"
#include "configurator/tables/ValidationListModel.h"
#include "devices/ConfigUtilities.h"
#include "devices/MetaTypes.h"

#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <memory>

using namespace Kelvora::Configurator;
using namespace Kelvora::Configurator::TableModels;
using namespace Kelvora::Devices;

// The fixture keeps the record, the view and the model as plain pointers, while the project and
// the window are owned through unique_ptr. Qt Test calls init() and cleanup() around every data
// row, not just around every function, so an edit made for one row is not seen by the next.
class tst_GatewayTreeModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void rowsFollowTheAddressType_data();
    void rowsFollowTheAddressType();
    void descriptionEditNamesTheGateway();
    void passwordIsShownMaskedOnly();
    void univocalCodeInput_data();
    void univocalCodeInput();
    void passwordEditor_data();
    void passwordEditor();
    void ipAddressEditorNormalises();
    void impossibleIpAddressIsKeptAndReported();
    void comboLeftWithoutChoiceWritesNothing();
    void redMarks_data();
    void redMarks();
    void twoGatewaysOnOneAddressAreRefused();
    void outsideTheRowsAndWithoutRecord();
    void writeThatChangesNothingIsNoSuccess_data();
    void writeThatChangesNothingIsNoSuccess();
    void foreignModelIsPaintedPlainly();
    void labelColumnWidth();

private:
    QWidget *openEditor(int row);
    QStringList labels() const;
    // Column 0 holds the labels and column 1 the values, so tests that edit a value go through
    // this index.
    QModelIndex valueIndex(int row) const { return m_model->index(row, 1); }

    // Owns the record that m_gateway points to. Once the project is released or reset, m_gateway
    // must not be used until init() has set it again.
    std::unique_ptr<Configuration> m_project;
    WebServerDeviceProperties *m_gateway = nullptr;
    // Id of the gateway under test, filled in by makeProject().
    int m_north = 0;
    std::unique_ptr<QWidget> m_window;
    QTableView *m_view = nullptr;
    GatewayTreeModel *m_model = nullptr;
};

// Runs once, ahead of the first init(), so the meta types are registered before any project is
// built.
void tst_GatewayTreeModel::initTestCase()
{
    MetaTypes::registerAll();
    TestSupport::emptyHome();
}

// A check that fails here makes Qt Test skip the test function for that row, so the tests
// themselves can rely on m_gateway, m_view and m_model being set.
void tst_GatewayTreeModel::init()
{
    m_project.reset(TestSupport::makeProject(&m_north));
    // The cast gives null when the id belongs to another kind of device, which is why it is
    // checked before the model receives the pointer.
    m_gateway = dynamic_cast<WebServerDeviceProperties *>(m_project->getDeviceById(m_north));
    QVERIFY(m_gateway);
    m_view = TestSupport::tableWindow(m_window, QSize(600, 300));
    m_model = new GatewayTreeModel(m_gateway, m_view);
    QVERIFY(TestSupport::showTable(m_view, m_model, new EditDelegates::GatewayEditDelegate(m_model)));
}

// Has to cope with a window and a project that are already gone, because
// twoGatewaysOnOneAddressAreRefused() gives both up itself.
void tst_GatewayTreeModel::cleanup()
{
    TestSupport::resetTableTest(m_window, m_project);
}

QWidget *tst_GatewayTreeModel::openEditor(int row)
{
    return TestSupport::openEditor(m_view, valueIndex(row));
}

// Reads column 0 from top to bottom, so a comparison covers the number of rows and their order as
// well as the texts.
QStringList tst_GatewayTreeModel::labels() const
{
    QStringList result;
    for (int row = 0; row < m_model->rowCount(); ++row)
        result.append(m_model->index(row, 0).data().toString());
    return result;
}

// Both ways of writing must end in the same rows, so the data rows differ only in the route taken.
void tst_GatewayTreeModel::rowsFollowTheAddressType_data()
{
    QTest::addColumn<bool>("throughEditor");
    QTest::newRow("type combo") << true;
    QTest::newRow("setData") << false;
}

// Changing the address type swaps the meaning of row 2 and leaves the other four rows alone. Type
// 0 shows "IP Address" there with field type 3, type 1 shows "Univocal Code" with field type 4.
void tst_GatewayTreeModel::rowsFollowTheAddressType()
{
    QFETCH(bool, throughEditor);
    const QStringList fixed = {QStringLiteral("Description"), QStringLiteral("Address type"),
                               QStringLiteral("IP Address"), QStringLiteral("QUORIN Password"),
                               QStringLiteral("Viewer")};
    QStringList discovered = fixed;
    discovered[2] = QStringLiteral("Univocal Code");
    QCOMPARE(labels(), fixed);
    QCOMPARE(m_model->getFieldType(valueIndex(2)), 3);
    // A persistent index follows its row through insertions and removals and turns invalid when
    // the row is dropped. That it still stands on row 3 with field type 5 after each switch shows
    // that the password row kept its identity.
    const QPersistentModelIndex password(valueIndex(3));

    auto setType = [&](int type) {
        if (throughEditor) {
            auto *combo = qobject_cast<Editors::IpTypeEditor *>(openEditor(1));
            QVERIFY(combo);
            QCOMPARE(combo->count(), 2);
            QCOMPARE(combo->itemData(0).toInt(), 0);
            QCOMPARE(combo->itemData(1).toInt(), 1);
            // The guard turns null when the combo is destroyed. Choosing an item commits and
            // closes the editor, and the deletion may come later from the event loop, hence the
            // waiting check.
            QPointer<QWidget> guard(combo);
            // QComboBox reports nothing when the index stays the same. The calls below go from 0
            // to 1 and back to 0, so each one is a real change.
            combo->setCurrentIndex(type);
            QTRY_VERIFY(guard.isNull());
        } else {
            QVERIFY(m_model->setData(valueIndex(1), type, Qt::EditRole));
        }
    };
    setType(1);
    QCOMPARE(m_gateway->networkAddress().ipAddressType(), 1);
    QCOMPARE(labels(), discovered);
    QCOMPARE(m_model->getFieldType(valueIndex(2)), 4);
    QCOMPARE(valueIndex(1).data().toString(), ConfigUtilities::getIpTypeString(1));
    QCOMPARE(password.row(), 3);
    QCOMPARE(m_model->getFieldType(password), 5);
    setType(0);
    QCOMPARE(labels(), fixed);
    // The address from before the switch is still there, so going to type 1 and back does not lose
    // it.
    QCOMPARE(valueIndex(2).data().toString(), QStringLiteral("192.168.1.20"));
    QCOMPARE(m_model->getFieldType(password), 5);
}

// A new description is announced twice, first by serverDescChanged and then by dataChanged, and
// listeners may depend on that order.
void tst_GatewayTreeModel::descriptionEditNamesTheGateway()
{
    QStringList order;
    connect(m_model, &GatewayTreeModel::serverDescChanged, this,
            [&order]() { order.append(QStringLiteral("description")); });
    connect(m_model, &QAbstractItemModel::dataChanged, this,
            [&order]() { order.append(QStringLiteral("data")); });
    QVERIFY(m_model->setData(valueIndex(0), QStringLiteral("Villa"), Qt::EditRole));
    QCOMPARE(m_gateway->m_description, QStringLiteral("Villa"));
    // Compared before the next write, which would append two more entries to the same list.
    QCOMPARE(order, QStringList({QStringLiteral("description"), QStringLiteral("data")}));
    // The label column writes too.
    QVERIFY(m_model->setData(m_model->index(0, 0), QStringLiteral("Loft"), Qt::EditRole));
    QCOMPARE(m_gateway->m_description, QStringLiteral("Loft"));
    // The text written through column 0 went to the record, and the label itself still reads as
    // before.
    QCOMPARE(m_model->index(0, 0).data().toString(), QStringLiteral("Description"));
}

// The display text has one character for each of the five digits and contains no digit. The plain
// text is available under EditRole, where the editor gets it from, and the editor hides it in
// turn.
void tst_GatewayTreeModel::passwordIsShownMaskedOnly()
{
    m_gateway->setNetAddress(m_gateway->networkAddress().cloneWithPass(QStringLiteral("97531")));
    const QModelIndex index = valueIndex(3);
    const QString shown = index.data(Qt::DisplayRole).toString();
    QCOMPARE(shown.size(), 5);
    for (const QChar c : shown)
        QVERIFY(!c.isDigit());
    QCOMPARE(index.data(Qt::EditRole).toString(), QStringLiteral("97531"));
    // These roles feed tool tips, the status bar, help and screen readers, so a value in one of
    // them would show the password outside the masked cell.
    for (int role : {int(Qt::ToolTipRole), int(Qt::StatusTipRole), int(Qt::WhatsThisRole),
                     int(Qt::AccessibleTextRole)})
        QVERIFY(!index.data(role).isValid());
    auto *editor = qobject_cast<QLineEdit *>(openEditor(3));
    QVERIFY(editor);
    QCOMPARE(editor->echoMode(), QLineEdit::Password);
}

// The typed text is filtered character by character: "4a7b" leaves 47 and "-5" leaves 5. From
// "abc" nothing is left, so the code set beforehand, 99, has to survive.
void tst_GatewayTreeModel::univocalCodeInput_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("stored");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("digits") << QStringLiteral("4711") << 4711 << true;
    QTest::newRow("letters are not taken") << QStringLiteral("4a7b") << 47 << true;
    QTest::newRow("nothing readable") << QStringLiteral("abc") << 99 << false;
    QTest::newRow("sign") << QStringLiteral("-5") << 5 << true;
}

void tst_GatewayTreeModel::univocalCodeInput()
{
    QFETCH(QString, typed);
    QFETCH(int, stored);
    QFETCH(bool, accepted);
    // The record is changed directly and starts at 99, a code that no row types, so an untouched
    // value can be told from a stored one.
    m_gateway->setNetAddress(m_gateway->networkAddress().cloneWithType(1).cloneWithUC(99));
    // Makes the model take over the new address type. Without it row 2 would still be the IP
    // address row.
    m_model->showHideItems();
    QCOMPARE(m_model->getFieldType(valueIndex(2)), 4);
    auto *editor = qobject_cast<QLineEdit *>(openEditor(2));
    QVERIFY(editor);
    editor->selectAll();
    QTest::keyClick(editor, Qt::Key_Backspace);
    // Separate key events pass through the field's own input checks, which setText() would bypass.
    QTest::keyClicks(editor, typed);
    QTest::keyClick(editor, Qt::Key_Return);
    if (!accepted) {
        // An empty code is not taken: the editor stays until the user leaves it.
        QCOMPARE(m_view->indexWidget(valueIndex(2)), editor);
        // Commits directly, although Return was refused, so the delegate itself has to turn the
        // empty code down. Escape then closes the editor without writing.
        m_view->itemDelegate()->setModelData(editor, m_model, valueIndex(2));
        QTest::keyClick(editor, Qt::Key_Escape);
    }
    QTRY_VERIFY(!m_view->indexWidget(valueIndex(2)));
    QCOMPARE(m_gateway->networkAddress().uc(), stored);

    // The model refuses what is not a number instead of storing 0.
    for (const QString &text : {QStringLiteral("abc"), QStringLiteral("12a"), QString(),
                                QStringLiteral("-3"), QStringLiteral("99999999999")})
        QVERIFY2(!m_model->setData(valueIndex(2), text, Qt::EditRole), qPrintable(text));
    // None of the refused texts reached the record. 99999999999 consists of digits only but is
    // larger than 2147483647, the limit of a 32-bit int, so it counts as unreadable too.
    QCOMPARE(m_gateway->networkAddress().uc(), stored);
}

// The stored password may break the rule of 5 to 9 digits, and opening the editor must not shorten
// or clean it. Typed input is held to the rule: "98765432109" is cut to its first nine digits,
// "9a8b7c6d5" leaves the five digits 98765, and "9876" is one digit short, so 12345 stays.
void tst_GatewayTreeModel::passwordEditor_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("typed"); // empty: only opened and committed
    QTest::addColumn<QString>("expected");
    QTest::newRow("long password only looked at")
            << QStringLiteral("12345678901") << QString() << QStringLiteral("12345678901");
    QTest::newRow("letters only looked at")
            << QStringLiteral("12345678a") << QString() << QStringLiteral("12345678a");
    QTest::newRow("five digits") << QStringLiteral("12345") << QStringLiteral("54321")
                                 << QStringLiteral("54321");
    QTest::newRow("nine digits") << QStringLiteral("12345") << QStringLiteral("987654321")
                                 << QStringLiteral("987654321");
    QTest::newRow("four digits are too few") << QStringLiteral("12345") << QStringLiteral("9876")
                                             << QStringLiteral("12345");
    QTest::newRow("at most nine") << QStringLiteral("12345") << QStringLiteral("98765432109")
                                  << QStringLiteral("987654321");
    QTest::newRow("letters are not taken") << QStringLiteral("12345") << QStringLiteral("9a8b7c6d5")
                                           << QStringLiteral("98765");
}

void tst_GatewayTreeModel::passwordEditor()
{
    QFETCH(QString, stored);
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    m_gateway->setNetAddress(m_gateway->networkAddress().cloneWithPass(stored));
    auto *editor = qobject_cast<QLineEdit *>(openEditor(3));
    QVERIFY(editor);
    // An empty text stands for an editor that is opened and committed untouched, so the field
    // keeps what it was filled with.
    if (!typed.isEmpty()) {
        editor->selectAll();
        QTest::keyClick(editor, Qt::Key_Backspace);
        // Typing starts at the first position, wherever clearing the field has left the cursor.
        editor->setCursorPosition(0);
        QTest::keyClicks(editor, typed);
    }
    // As the view does when the editor loses the focus.
    m_view->itemDelegate()->setModelData(editor, m_model, valueIndex(3));
    QCOMPARE(m_gateway->networkAddress().password(), expected);
    // Guards the data table itself: an expected password has to be valid unless nothing was typed
    // or the stored one is kept. The first two rows need that exception, with eleven characters
    // and with a letter.
    QVERIFY(DeviceNetworkAddress::isPasswordValid(expected) || typed.isEmpty() ||
            expected == stored);
}

void tst_GatewayTreeModel::ipAddressEditorNormalises()
{
    auto *editor = qobject_cast<QLineEdit *>(openEditor(2));
    QVERIFY(editor);
    QVERIFY(editor->validator());
    editor->selectAll();
    QTest::keyClick(editor, Qt::Key_Backspace);
    editor->setCursorPosition(0);
    QTest::keyClicks(editor, QStringLiteral("010.001.002.003"));
    QCOMPARE(editor->text(), QStringLiteral("10.1.2.3"));
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_VERIFY(!m_view->indexWidget(valueIndex(2)));
    QCOMPARE(m_gateway->networkAddress().ip(), QStringLiteral("10.1.2.3"));

    // Opening it again sets it up once: one validator, one normalisation.
    editor = qobject_cast<QLineEdit *>(openEditor(2));
    QVERIFY(editor);
    // The view has called this once when it opened the editor, so this is the repeated call that
    // must not add a second validator.
    m_view->itemDelegate()->setEditorData(editor, valueIndex(2));
    QCOMPARE(editor->findChildren<QValidator *>().size(), 1);
    m_view->itemDelegate()->setModelData(editor, m_model, valueIndex(2));
    QCOMPARE(m_gateway->networkAddress().ip(), QStringLiteral("10.1.2.3"));
}

// "300.1.1.1" stays as typed instead of becoming "30.1.1.1": the field marks it and says
// why, Enter does not take it, and nothing is written.
void tst_GatewayTreeModel::impossibleIpAddressIsKeptAndReported()
{
    // Kept for comparison, because the refused input must leave the stored address as it was.
    const QString before = m_gateway->networkAddress().ip();
    auto *editor = qobject_cast<QLineEdit *>(openEditor(2));
    QVERIFY(editor);
    editor->selectAll();
    QTest::keyClick(editor, Qt::Key_Backspace);
    editor->setCursorPosition(0);
    // The field starts without a mark, so the red style found later comes from the typed text.
    QVERIFY(editor->styleSheet().isEmpty());
    QTest::keyClicks(editor, QStringLiteral("300.1.1.1"));
    QCOMPARE(editor->text(), QStringLiteral("300.1.1.1"));
    // QLineEdit does not report Return while its input is unacceptable, and that keeps the editor
    // open below.
    QVERIFY(!editor->hasAcceptableInput());
    QVERIFY(editor->styleSheet().contains(QStringLiteral("255, 0, 0")));
    QCOMPARE(editor->toolTip(), QStringLiteral("Each number of an IP address is at most 255."));
    QTest::keyClick(editor, Qt::Key_Return);
    // Gives a queued close the chance to run, so that finding the editor still open means
    // something.
    QCoreApplication::processEvents();
    QCOMPARE(m_view->indexWidget(valueIndex(2)), editor);
    QCOMPARE(editor->text(), QStringLiteral("300.1.1.1"));
    // Bypasses the Return key, as leaving the field would, so the delegate has to refuse the
    // address on its own.
    m_view->itemDelegate()->setModelData(editor, m_model, valueIndex(2));
    QCOMPARE(m_gateway->networkAddress().ip(), before);

    // Corrected, the mark goes and the address is taken.
    editor->selectAll();
    QTest::keyClick(editor, Qt::Key_Backspace);
    editor->setCursorPosition(0);
    QTest::keyClicks(editor, QStringLiteral("10.1.1.1"));
    QVERIFY(editor->styleSheet().isEmpty());
    QVERIFY(editor->toolTip().isEmpty());
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_VERIFY(!m_view->indexWidget(valueIndex(2)));
    QCOMPARE(m_gateway->networkAddress().ip(), QStringLiteral("10.1.1.1"));
}

void tst_GatewayTreeModel::comboLeftWithoutChoiceWritesNothing()
{
    // A type the combo does not list: it opens on "static" but must not store it.
    m_gateway->setNetAddress(m_gateway->networkAddress().cloneWithType(2));
    m_model->showHideItems();
    auto *combo = qobject_cast<QComboBox *>(openEditor(1));
    QVERIFY(combo);
    // Index 0 is just where the combo falls back to, as type 2 has no item. The commit that
    // follows must not mistake it for a choice and turn the stored 2 into 0.
    QCOMPARE(combo->currentIndex(), 0);
    m_view->itemDelegate()->setModelData(combo, m_model, valueIndex(1));
    QCOMPARE(m_gateway->networkAddress().ipAddressType(), 2);
    // Picking the shown item is a choice.
    QPointer<QWidget> guard(combo);
    // The signal is raised by hand because setCurrentIndex(0) on a combo already standing at 0
    // would emit nothing.
    QMetaObject::invokeMethod(combo, "activated", Q_ARG(int, 0));
    QTRY_VERIFY(guard.isNull());
    QCOMPARE(m_gateway->networkAddress().ipAddressType(), 0);

    auto *viewer = qobject_cast<QComboBox *>(openEditor(4));
    QVERIFY(viewer);
    // Index 1 means that the viewer is enabled, so moving to 0 is a real change and
    // setCurrentIndex() is enough to commit it.
    QCOMPARE(viewer->currentIndex(), 1);
    guard = viewer;
    viewer->setCurrentIndex(0);
    QTRY_VERIFY(guard.isNull());
    QCOMPARE(m_gateway->viewerEnabled(), false);
}

// Row 2 is red when its value is the default or invalid, or when the gateway has an error code
// that concerns the address type in use. Codes 0 and 1 count for an IP address and code 2 for a
// univocal code, so code 2 leaves a valid IP address unmarked, and code 1 leaves a valid univocal
// code unmarked.
void tst_GatewayTreeModel::redMarks_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("ip");
    QTest::addColumn<int>("uc");
    QTest::addColumn<int>("error"); // -1: none
    QTest::addColumn<bool>("red");
    QTest::newRow("default IP") << 0 << DeviceNetworkAddress::IP_DEFAULT_VALUE << 1 << -1 << true;
    QTest::newRow("invalid IP") << 0 << QStringLiteral("300.1.1.1") << 1 << -1 << true;
    QTest::newRow("valid IP") << 0 << QStringLiteral("10.0.0.2") << 1 << -1 << false;
    QTest::newRow("valid IP, error 0") << 0 << QStringLiteral("10.0.0.2") << 1 << 0 << true;
    QTest::newRow("valid IP, error 1") << 0 << QStringLiteral("10.0.0.2") << 1 << 1 << true;
    QTest::newRow("valid IP, error 2") << 0 << QStringLiteral("10.0.0.2") << 1 << 2 << false;
    QTest::newRow("default UC") << 1 << QString() << DeviceNetworkAddress::UC_DEFAULT_VALUE << -1 << true;
    QTest::newRow("UC") << 1 << QString() << 7 << -1 << false;
    QTest::newRow("UC, error 2") << 1 << QString() << 7 << 2 << true;
    QTest::newRow("UC, error 1") << 1 << QString() << 7 << 1 << false;
}

void tst_GatewayTreeModel::redMarks()
{
    QFETCH(int, type);
    QFETCH(QString, ip);
    QFETCH(int, uc);
    QFETCH(int, error);
    QFETCH(bool, red);
    m_gateway->setNetAddress(DeviceNetworkAddress(type, ip, 20000, 0, uc, QStringLiteral("12345")));
    m_model->showHideItems();
    // With -1 the gateway gets no error, so a mark in those rows can come from the value alone.
    if (error >= 0)
        Configuration::addDevicesWithError({m_north}, error);
    auto *delegate = m_view->itemDelegate();
    // Paints one cell into a white picture of 40 by 20 and reads a single pixel close to the right
    // edge at half height. An unmarked cell leaves that pixel white.
    auto pixel = [&](const QModelIndex &index) {
        QImage image(40, 20, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        QStyleOptionViewItem option;
        option.rect = image.rect();
        // Enabled but not selected, so that no selection colour gets into the sampled pixel.
        option.state = QStyle::State_Enabled;
        delegate->paint(&painter, option, index);
        painter.end();
        return image.pixelColor(38, 10);
    };
    for (int column : {0, 1}) {
        const QColor colour = pixel(m_model->index(2, column));
        // Tests for a reddish tone instead of one exact colour. White has a red part of 255 but
        // fails on its green part, which is also 255.
        QCOMPARE(colour.red() > 200 && colour.green() < 160, red);
    }
    // The other rows are never marked.
    const QColor description = pixel(m_model->index(0, 1));
    QCOMPARE(description, QColor(Qt::white));
}

void tst_GatewayTreeModel::twoGatewaysOnOneAddressAreRefused()
{
    // The fixture's view and model go first, because they work on a record of the project that is
    // about to be handed over.
    m_window.reset();
    // Read before release(), after which m_project is null.
    const int south = m_project->webServerRecords().at(1)->m_id;
    AdminConfigurator editor(nullptr);
    QVERIFY(TestSupport::showEditor(editor, m_project.release()));
    QVERIFY(TestSupport::selectNode(editor, DevicesTreeModel::NodePlant, south));
    auto *model = qobject_cast<GatewayTreeModel *>(editor.devicesTable()->model());
    QVERIFY(model);
    TestSupport::attachTester(model);
    QCOMPARE(model->serverId(), south);
    // Makes sure that the error found below was caused by the write and was not there before.
    QVERIFY(Configuration::deviceErrors(south).isEmpty());
    QVERIFY(model->setData(model->index(2, 1), QStringLiteral("192.168.1.20"), Qt::EditRole));
    // The validator's own message, and the row marked on the gateway.
    QStringList messages;
    const auto *validation = editor.validationModel();
    for (int row = 0; row < validation->rowCount(); ++row)
        messages.append(validation->index(row, 0).data().toString());
    QVERIFY2(messages.contains(QStringLiteral("2 gateways use the IP address 192.168.1.20.")),
             qPrintable(messages.join(QLatin1Char('\n'))));
    // Code 1 is one of those that redMarks() expects to colour the row of an IP address.
    QVERIFY(Configuration::deviceErrors(south).contains(1));
    // A description edit renames the node of the devices tree.
    QVERIFY(model->setData(model->index(0, 1), QStringLiteral("Annex"), Qt::EditRole));
    QCOMPARE(editor.devicesTree()->findIndex(DevicesTreeModel::NodePlant, south).data().toString(),
             QStringLiteral("Annex"));
}

void tst_GatewayTreeModel::outsideTheRowsAndWithoutRecord()
{
    QCOMPARE(m_model->getFieldType(QModelIndex()), 0);
    QVERIFY(!m_model->data(QModelIndex(), Qt::DisplayRole).isValid());
    QVERIFY(!m_model->setData(QModelIndex(), 1, Qt::EditRole));
    QCOMPARE(m_model->getHelpMessage(QModelIndex()).toHtml(), QString());
    QCOMPARE(m_model->getHelpMessage(valueIndex(3)).text(),
             QStringLiteral("Set Quorinet password. It must be 5 to 9 characters long. Only digits are allowed."));
    // The texts are compared exactly, so the space at the end of this one and at the start of the
    // next one count.
    QCOMPARE(m_model->getHelpMessage(valueIndex(1)).text(),
             QStringLiteral("Choose between static and dynamic (UPnP) IP address "));
    QCOMPARE(m_model->getHelpMessage(valueIndex(2)).text(), QStringLiteral(" Set IP address of WebServer"));

    // A model without a record still lists its five rows, but it has no values, refuses writes and
    // reports -1 as its gateway.
    GatewayTreeModel orphan(nullptr, nullptr);
    TestSupport::attachTester(&orphan);
    QCOMPARE(orphan.serverId(), -1);
    QCOMPARE(orphan.rowCount(), 5);
    QVERIFY(!orphan.data(orphan.index(0, 1), Qt::DisplayRole).isValid());
    QVERIFY(!orphan.setData(orphan.index(0, 1), QStringLiteral("x"), Qt::EditRole));
    // The rows have no children, as a flat table must report.
    QCOMPARE(orphan.rowCount(orphan.index(0, 0)), 0);
}

// Each value equals what the fresh project already holds. The column is a QVariant because the
// rows need texts, a number and a bool.
void tst_GatewayTreeModel::writeThatChangesNothingIsNoSuccess_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("description") << 0 << QVariant(QStringLiteral("North"));
    QTest::newRow("address type") << 1 << QVariant(0);
    QTest::newRow("IP address") << 2 << QVariant(QStringLiteral("192.168.1.20"));
    QTest::newRow("password") << 3 << QVariant(QStringLiteral("12345"));
    QTest::newRow("viewer") << 4 << QVariant(true);
}

// Writing the stored value again returns false, emits neither signal and leaves the project's
// changed flag alone, so a view that commits an untouched editor does not make the project look
// edited.
void tst_GatewayTreeModel::writeThatChangesNothingIsNoSuccess()
{
    QFETCH(int, row);
    QFETCH(QVariant, value);
    QSignalSpy changed(m_model, &QAbstractItemModel::dataChanged);
    QSignalSpy renamed(m_model, &GatewayTreeModel::serverDescChanged);
    // Compared with its own earlier state, so the test does not depend on whether a fresh project
    // counts as changed.
    const bool projectChanged = m_project->hasChanges();
    QVERIFY(!m_model->setData(valueIndex(row), value, Qt::EditRole));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(renamed.count(), 0);
    QCOMPARE(m_project->hasChanges(), projectChanged);
}

void tst_GatewayTreeModel::foreignModelIsPaintedPlainly()
{
    // The delegate on another model: no red marks, no gateway editors, no crash.
    QStandardItemModel other(3, 2);
    // Fills the cells with the very value that is red in row 2 of a gateway, so a white pixel
    // shows that the delegate does not go by the value alone.
    for (int row = 0; row < 3; ++row)
        other.setData(other.index(row, 1), DeviceNetworkAddress::IP_DEFAULT_VALUE);
    EditDelegates::GatewayEditDelegate delegate(nullptr);
    QImage image(40, 20, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QStyleOptionViewItem option;
    option.rect = image.rect();
    delegate.paint(&painter, option, other.index(2, 1));
    painter.end();
    QCOMPARE(image.pixelColor(38, 10), QColor(Qt::white));
    QWidget parent;
    // Row 1 would get the address type combo on a gateway model, and here it gets an ordinary line
    // edit. The parent is declared before the pointer, so the editor is destroyed first and not
    // deleted a second time by its parent.
    std::unique_ptr<QWidget> editor(delegate.createEditor(&parent, option, other.index(1, 1)));
    QVERIFY(qobject_cast<QLineEdit *>(editor.get()));
    QVERIFY(!qobject_cast<QLineEdit *>(editor.get())->validator());
}

void tst_GatewayTreeModel::labelColumnWidth()
{
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 50, 22);
    // The hint for the label column is 200 wide although the rectangle offers 50, and its height
    // equals the 22 of the rectangle.
    QCOMPARE(m_view->itemDelegate()->sizeHint(option, m_model->index(2, 0)), QSize(200, 22));
}

// Provides main() with a QApplication, which the widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(tst_GatewayTreeModel)
#include "tst_GatewayTreeModel.moc"
