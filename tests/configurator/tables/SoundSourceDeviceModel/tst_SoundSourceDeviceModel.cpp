/*
 * Drives the property table of one sound source at three levels: the bare model, the editors its
 * delegate opens, and the panel that holds the view and the model. A new panel is built before
 * each test, and the model and view pointers are taken from it, so they are good just as long as
 * that panel lives. Values go in through setData, an open editor or a click, and are read back
 * from the model or the panel, with signal spies counting what was announced. Editors close
 * through the event loop, so tests that commit one watch the widget disappear before they check
 * the result.
 */
#include "ConfiguratorTestSupport.h"

#include "configurator/tables/DeviceTypeEditor.h"
#include "configurator/tables/SoundSourceDeviceEditor.h"
#include "configurator/tables/SoundSourceDeviceModel.h"
#include "configurator/tables/SoundSourceEditDelegate.h"
#include "devices/AddressVerification/AddressVerifier.h"
#include "devices/ConfigUtilities.h"
#include "devices/MetaTypes.h"
#include "devices/StringConsts.h"
#include "devices/Utilities.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <memory>

using namespace Kelvora::Configurator;
using namespace Kelvora::Configurator::TableModels;
using namespace Kelvora::Devices;

class tst_SoundSourceDeviceModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void rowsAndRoles();
    void flatTable();
    void help_data();
    void help();
    void setDataStoresOnlyChanges_data();
    void setDataStoresOnlyChanges();
    void areaCombo_data();
    void areaCombo();
    void areaTheListLacksIsKept();
    void typeCombo();
    void descriptionLineEdit_data();
    void descriptionLineEdit();
    void panelReportsSelectionAndHelp();

private:
    // Opens the editor of the value cell, column 1, in the given row. The result has no fixed
    // type, so callers cast it to the widget they expect and check the cast before use.
    QWidget *openEditor(int row);

    // The one member that is released here. The two pointers below come from this panel and must
    // be fetched again whenever it is replaced, as areaCombo does.
    std::unique_ptr<Editors::SoundSourceDeviceEditor> m_panel;
    SoundSourceDeviceModel *m_model = nullptr;
    QTableView *m_view = nullptr;
};

void tst_SoundSourceDeviceModel::initTestCase()
{
    // Done once, before any test wraps a DeviceAddress in a QVariant.
    MetaTypes::registerAll();
    TestSupport::emptyHome();
}

void tst_SoundSourceDeviceModel::init()
{
    // The baseline for the whole class: area 3 with the other address parts at -1, description
    // "Radio", type player, id 77. The "same" rows of the setData test repeat these values, so a
    // change here must be made there too.
    m_panel.reset(new Editors::SoundSourceDeviceEditor(DeviceAddress(3, -1, -1, -1, 0), QStringLiteral("Radio"),
                                                       DeviceTypeSoundSourcePlayer, 77, AddressTypeSoundSource,
                                                       QStringLiteral("Sound source 1"), nullptr));
    m_panel->resize(300, 120);
    m_model = m_panel->model();
    m_view = m_panel->table();
    TestSupport::attachTester(m_model);
    m_panel->show();
    // Editors, visibility checks and mouse clicks need a window that is really on screen. A
    // failure here makes Qt Test skip the test function itself.
    QVERIFY(QTest::qWaitForWindowExposed(m_panel.get()));
}

void tst_SoundSourceDeviceModel::cleanup()
{
    m_panel.reset();
}

QWidget *tst_SoundSourceDeviceModel::openEditor(int row)
{
    return TestSupport::openEditor(m_view, m_model->index(row, 1));
}

void tst_SoundSourceDeviceModel::rowsAndRoles()
{
    QCOMPARE(m_model->index(0, 0).data().toString(), QStringLiteral("Address"));
    QCOMPARE(m_model->index(1, 0).data().toString(), QStringLiteral("Description"));
    QCOMPARE(m_model->index(2, 0).data().toString(), QStringLiteral("Type"));
    // The label column has a display text but no edit value.
    QVERIFY(!m_model->index(0, 0).data(Qt::EditRole).isValid());

    const QModelIndex address = m_model->index(SoundSourceDeviceModel::ROW_ADDRESS_INDEX, 1);
    QCOMPARE(address.data().toString(), ConfigUtilities::addressString(DeviceAddress(3, -1, -1, -1, 0),
                                                                       DeviceTypeSoundSourcePlayer));
    QCOMPARE(address.data(Qt::EditRole).value<DeviceAddress>(), DeviceAddress(3, -1, -1, -1, 0));
    QVERIFY(!address.data(Qt::DecorationRole).isValid());
    QVERIFY(!address.data(Qt::UserRole).isValid());

    const QModelIndex description = m_model->index(SoundSourceDeviceModel::ROW_DESCRIPTION_INDEX, 1);
    // The description has no separate raw form, so the three roles give the same text.
    for (int role : {int(Qt::DisplayRole), int(Qt::EditRole), int(Qt::UserRole)})
        QCOMPARE(description.data(role).toString(), QStringLiteral("Radio"));
    QVERIFY(!description.data(Qt::DecorationRole).isValid());

    const QModelIndex type = m_model->index(SoundSourceDeviceModel::ROW_DEVICE_TYPE_INDEX, 1);
    QCOMPARE(type.data().toString(), StringConsts::getDeviceTypeString(DeviceTypeSoundSourcePlayer));
    // For the type the edit role gives the readable text, as the display role does; the number is
    // found under the user role alone. It is also the one value of the three that has an icon.
    QCOMPARE(type.data(Qt::EditRole).toString(), StringConsts::getDeviceTypeString(DeviceTypeSoundSourcePlayer));
    QCOMPARE(type.data(Qt::UserRole).toInt(), int(DeviceTypeSoundSourcePlayer));
    QVERIFY(type.data(Qt::DecorationRole).isValid());
    QVERIFY(!type.data(Qt::ToolTipRole).isValid());

    QCOMPARE(m_model->flags(m_model->index(0, 0)), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    QCOMPARE(m_model->flags(type), Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled);
    // An invalid index must not be looked up as a row; it simply has no flags.
    QCOMPARE(m_model->flags(QModelIndex()), Qt::NoItemFlags);
    // The id passed to the constructor comes back unchanged, which is how a panel can be matched
    // with its source again.
    QCOMPARE(m_panel->originalDeviceId(), 77);
    QCOMPARE(m_model->addressType(), int(AddressTypeSoundSource));
}

void tst_SoundSourceDeviceModel::flatTable()
{
    // A cell has no children: a tree view must not nest the table in itself.
    QCOMPARE(m_model->rowCount(), 3);
    QCOMPARE(m_model->columnCount(), 2);
    QCOMPARE(m_model->rowCount(m_model->index(0, 1)), 0);
    QCOMPARE(m_model->columnCount(m_model->index(1, 0)), 0);
    // The cast reaches hasChildren through the base class, where it is public; QAbstractTableModel
    // redeclares it as private.
    QVERIFY(!static_cast<QAbstractItemModel *>(m_model)->hasChildren(m_model->index(2, 1)));
    // Valid rows are 0 to 2 and valid columns 0 and 1, so 3 and 2 are the first positions outside.
    QVERIFY(!m_model->index(3, 0).isValid());
    QVERIFY(!m_model->index(0, 2).isValid());
}

void tst_SoundSourceDeviceModel::help_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("text");
    QTest::newRow("address") << 0 << 1 << "Address" << "Assign an address to the sound source";
    // Help belongs to the row: the label cell gives the same message as the value cell beside it.
    QTest::newRow("address label") << 0 << 0 << "Address" << "Assign an address to the sound source";
    QTest::newRow("description") << 1 << 1 << "Description" << "Set the description of the sound source";
    QTest::newRow("type") << 2 << 0 << "Type" << "Choose the proper source type";
}

void tst_SoundSourceDeviceModel::help()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, caption);
    QFETCH(QString, text);
    const HelpMessage message = m_model->getHelpMessage(m_model->index(row, column));
    QCOMPARE(message.caption(), caption);
    QCOMPARE(message.text(), text);
    // Without a row there is an empty message, not the help of the first row.
    QCOMPARE(m_model->getHelpMessage(QModelIndex()).caption(), QString());
}

// The "stored" column serves twice: it is the expected return value of setData and decides between
// one and no dataChanged signal. Same and new are meant against the panel built in init.
void tst_SoundSourceDeviceModel::setDataStoresOnlyChanges_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("stored");
    QTest::newRow("new area") << 0 << 1 << QVariant::fromValue(DeviceAddress(4, -1, -1, -1, 0)) << true;
    QTest::newRow("same address") << 0 << 1 << QVariant::fromValue(DeviceAddress(3, -1, -1, -1, 0)) << false;
    // The text "4" holds no DeviceAddress. The write is still accepted, but it does not become
    // area 4: the address ends up with its parts empty.
    QTest::newRow("no address") << 0 << 1 << QVariant(QStringLiteral("4")) << true;
    QTest::newRow("new description") << 1 << 1 << QVariant(QStringLiteral("Tuner")) << true;
    QTest::newRow("same description") << 1 << 1 << QVariant(QStringLiteral("Radio")) << false;
    QTest::newRow("new type") << 2 << 1 << QVariant(int(DeviceTypeSoundSourceTuner)) << true;
    QTest::newRow("same type") << 2 << 1 << QVariant(int(DeviceTypeSoundSourcePlayer)) << false;
    // The label cell refuses a write even though "x" would be a new description in the column next
    // to it.
    QTest::newRow("label column") << 1 << 0 << QVariant(QStringLiteral("x")) << false;
}

void tst_SoundSourceDeviceModel::setDataStoresOnlyChanges()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QVariant, value);
    QFETCH(bool, stored);
    QSignalSpy changed(m_model, &QAbstractItemModel::dataChanged);
    QCOMPARE(m_model->setData(m_model->index(row, column), value, Qt::EditRole), stored);
    // A refused or unchanged value must stay silent, and a stored one is announced exactly once.
    QCOMPARE(changed.count(), stored ? 1 : 0);
    if (QTest::currentDataTag() == QLatin1String("no address"))
        QCOMPARE(m_model->address(), DeviceAddress(DeviceAddress::EMPTY_INT_VALUE, DeviceAddress::EMPTY_INT_VALUE,
                                                   DeviceAddress::EMPTY_INT_VALUE, DeviceAddress::EMPTY_INT_VALUE, 0));
    QVERIFY(!m_model->setData(QModelIndex(), value, Qt::EditRole));
}

void tst_SoundSourceDeviceModel::areaCombo_data()
{
    QTest::addColumn<int>("addressType");
    QTest::addColumn<int>("chosenArea");
    // The chosen area has to be in the list of its address type. Otherwise findData gives -1, the
    // combo is left without a choice and the final address check fails.
    QTest::newRow("basic system") << int(AddressTypeSoundSource) << 4;
    QTest::newRow("multichannel system") << int(AddressTypeSoundSourceMultichannel) << 8;
}

void tst_SoundSourceDeviceModel::areaCombo()
{
    QFETCH(int, addressType);
    QFETCH(int, chosenArea);
    // Replaces the panel from init, so m_model and m_view point to a deleted panel until they are
    // set again below. The point, level and interface parts have real values here (5, 3, 1), so
    // that losing one of them would show.
    m_panel.reset(new Editors::SoundSourceDeviceEditor(DeviceAddress(2, 5, 3, 1, 0), QStringLiteral("Radio"),
                                                       DeviceTypeSoundSourceTuner, 5, addressType,
                                                       QStringLiteral("Sound source 1"), nullptr));
    m_model = m_panel->model();
    m_view = m_panel->table();
    TestSupport::attachTester(m_model);
    m_panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_panel.get()));
    auto *combo = qobject_cast<QComboBox *>(openEditor(SoundSourceDeviceModel::ROW_ADDRESS_INDEX));
    QVERIFY(combo);
    QList<int> areas;
    AddressVerification::AddressVerifier::areaIdValues(addressType, areas);
    QCOMPARE(combo->count(), areas.size());
    for (int i = 0; i < areas.size(); ++i) {
        // The combo must list the verifier's areas in the same order: the number is kept as item
        // data and the text is made from it.
        QCOMPARE(combo->itemData(i).toInt(), areas.at(i));
        QCOMPARE(combo->itemText(i), Utilities::areaIdToString(areas.at(i)));
        QVERIFY(combo->itemIcon(i).isNull());
    }
    QCOMPARE(combo->currentData().toInt(), 2);
    // Picking an item writes the value and closes the editor. Qt deletes a closed editor from the
    // event loop, so the guard turns null only after events have run, which the retrying check
    // allows for.
    QPointer<QWidget> guard(combo);
    combo->setCurrentIndex(combo->findData(chosenArea));
    QTRY_VERIFY(guard.isNull());
    // Only the area changes; the rest of the address stays.
    QCOMPARE(m_model->address(), DeviceAddress(chosenArea, 5, 3, 1, 0));
}

void tst_SoundSourceDeviceModel::areaTheListLacksIsKept()
{
    // Area 7 is not one of a basic system's areas: the combo can only open on its first.
    m_model->setData(m_model->index(0, 1), QVariant::fromValue(DeviceAddress(7, -1, -1, -1, 0)));
    auto *combo = qobject_cast<QComboBox *>(openEditor(SoundSourceDeviceModel::ROW_ADDRESS_INDEX));
    QVERIFY(combo);
    QCOMPARE(combo->currentIndex(), 0);
    // Calls the delegate directly while the combo stands on its first item without a choice by the
    // user. Writing the current item blindly would replace area 7 with the first area of the list.
    m_view->itemDelegate()->setModelData(combo, m_model, m_model->index(0, 1));
    QCOMPARE(m_model->address().m_areaId, 7);
    // Only looking at it and moving on writes nothing.
    m_view->setCurrentIndex(m_model->index(1, 1));
    QCoreApplication::processEvents();
    QCOMPARE(m_model->address().m_areaId, 7);
}

void tst_SoundSourceDeviceModel::typeCombo()
{
    auto *combo = qobject_cast<Editors::DeviceTypeEditor *>(openEditor(SoundSourceDeviceModel::ROW_DEVICE_TYPE_INDEX));
    QVERIFY(combo);
    // The order counts as well, since the items are compared one by one with this list.
    const QList<int> allowed = {DeviceTypeSoundSourceTuner, DeviceTypeSoundSourcePlayer,
                                DeviceTypeSoundSourceAuxiliary};
    QCOMPARE(combo->count(), allowed.size());
    for (int i = 0; i < allowed.size(); ++i)
        QCOMPARE(combo->itemData(i).toInt(), allowed.at(i));
    QCOMPARE(combo->currentData().toInt(), int(DeviceTypeSoundSourcePlayer));
    QPointer<QWidget> guard(combo);
    combo->setCurrentIndex(combo->findData(int(DeviceTypeSoundSourceAuxiliary)));
    QTRY_VERIFY(guard.isNull());
    // Read from the panel rather than the model, so the way from the combo through the model to
    // the panel's own getter is covered.
    QCOMPARE(m_panel->deviceType(), int(DeviceTypeSoundSourceAuxiliary));
}

void tst_SoundSourceDeviceModel::descriptionLineEdit_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("return writes") << false;
    QTest::newRow("escape writes nothing") << true;
}

void tst_SoundSourceDeviceModel::descriptionLineEdit()
{
    QFETCH(bool, escape);
    auto *lineEdit = qobject_cast<QLineEdit *>(openEditor(SoundSourceDeviceModel::ROW_DESCRIPTION_INDEX));
    QVERIFY(lineEdit);
    // The editor opens with the stored text, not empty.
    QCOMPARE(lineEdit->text(), QStringLiteral("Radio"));
    // No length limit here.
    const QString longText(300, QLatin1Char('x'));
    lineEdit->setText(longText);
    QPointer<QWidget> guard(lineEdit);
    QTest::keyClick(lineEdit, escape ? Qt::Key_Escape : Qt::Key_Return);
    // A closed editor may be hidden while its deletion is still pending, so either state counts as
    // closed.
    QTRY_VERIFY(guard.isNull() || !guard->isVisible());
    // Return must store all 300 characters, since a shortened text would differ; Escape must leave
    // "Radio".
    QCOMPARE(m_panel->description(), escape ? QStringLiteral("Radio") : longText);
}

void tst_SoundSourceDeviceModel::panelReportsSelectionAndHelp()
{
    QSignalSpy selected(m_panel.get(), &Editors::SoundSourceDeviceEditor::selected);
    QSignalSpy help(m_panel.get(), &Editors::BasePropertyEditorControl::helpMessageChanged);
    // One change of the current cell gives one help message and one selection report. The counts
    // below add up over the test: 2 after folding the table, 3 after unfolding it.
    m_view->setCurrentIndex(m_model->index(2, 0));
    QCOMPARE(help.count(), 1);
    QVERIFY(help.at(0).at(0).toString().contains(QStringLiteral("Choose the proper source type")));
    QCOMPARE(selected.count(), 1);
    m_panel->expandButton()->click();
    QCOMPARE(selected.count(), 2);
    // isHidden asks whether the view itself was hidden, whatever the state of the windows around
    // it.
    QVERIFY(m_view->isHidden());
    m_panel->expandButton()->click();
    QCOMPARE(selected.count(), 3);
    QVERIFY(!m_view->isHidden());
    QTest::mouseClick(m_view->viewport(), Qt::LeftButton, {},
                      m_view->visualRect(m_model->index(1, 0)).center());
    // The click moves the current cell from row 2 to row 1, which brings at least one more report.
    // The exact number is left open.
    QVERIFY(selected.count() >= 4);
}

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included at
// its end or the test does not link.
QTEST_MAIN(tst_SoundSourceDeviceModel)
#include "tst_SoundSourceDeviceModel.moc"
