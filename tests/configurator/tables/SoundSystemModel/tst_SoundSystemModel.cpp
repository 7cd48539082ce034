/*
 * Follows the two-row sound system table from its model up to a saved project. A new type is
 * written to the project at once, while the Sources row opens a dialog whose edits stay in its
 * panels until Confirm, when the delegate writes them to the project. The model reads the project
 * through the address of m_current, so changing that pointer changes what the table shows. The
 * setup clears the project's change mark, and many tests use hasChanges to prove that an action
 * wrote nothing. The last three tests give a project to the complete editor window instead of the
 * small table window.
 */
#include "ConfiguratorTestSupport.h"

#include "configurator/shell/ActionManager.h"
#include "configurator/shell/AdminConfigurator.h"
#include "configurator/shell/DeviceTableView.h"
#include "configurator/shell/DevicesTree.h"
#include "configurator/tables/AmplifiersTableModel.h"
#include "configurator/tables/SoundSourceDeviceEditor.h"
#include "configurator/tables/SoundSourceDeviceModel.h"
#include "configurator/tables/SoundSystemEditDelegate.h"
#include "configurator/tables/SoundSystemEditor.h"
#include "configurator/tables/SoundSystemModel.h"
#include "devices/ConfigUtilities.h"
#include "devices/MetaTypes.h"
#include "devices/Serialization/XmlSerializer.h"
#include "devices/SoundSourceDeviceProperties.h"

#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <memory>

using namespace Kelvora::Configurator;
using namespace Kelvora::Configurator::TableModels;
using namespace Kelvora::Devices;
using Kelvora::Configurator::Editors::SoundSystemEditor;

class tst_SoundSystemModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void values_data();
    void values();
    void rowsFieldsAndHelp();
    void noProjectNoValues();
    void typeCombo_data();
    void typeCombo();
    void typeComboOpenedOnAStandIn();
    void writesThatChangeNothing();
    void typeSwitchKeepsTheSourcesInTheModel();
    void sourcesDialog_data();
    void sourcesDialog();
    void unchangedConfirmRemovesNothing();
    void removedPanelRemovesItsSourceOnly();
    void newPanelMakesASource();
    void sourceLimits_data();
    void sourceLimits();
    void refusedConfirmThenAnotherClose_data();
    void refusedConfirmThenAnotherClose();
    void sourceGoneBeforeTheWrite();
    void writeGuards();
    void inTheCentralEditor();
    void demoProjectEditedSavedAndReadBack();
    void screenshots();

private:
    // Adds player sources named after their area and then clears the change mark, so that
    // preparing a test does not count as an edit.
    void addSources(int serverId, const QList<int> &areas);
    QList<BaseDeviceProperties *> sources(int serverId) const;
    QWidget *openEditor(int row);
    SoundSystemEditor *openDialog();
    // Ends the dialog the way a user would: "confirm" and "cancel" click the button, "escape"
    // sends the key, and any other word closes the window.
    static void closeDialog(QWidget *dialog, const QString &how);

    std::unique_ptr<Configuration> m_project;
    // The model is given the address of this pointer, not its value. It must follow m_project, and
    // has to be null or valid whenever the model may be asked for data.
    Configuration *m_current = nullptr;
    int m_north = 0;
    int m_south = 0;
    // Holds the small table window. The view and model pointers below are not released separately
    // and are of no use once this window is gone.
    std::unique_ptr<QWidget> m_window;
    QTableView *m_view = nullptr;
    SoundSystemModel *m_model = nullptr;
    std::unique_ptr<TestSupport::FakePrompter> m_prompter;
};

void tst_SoundSystemModel::initTestCase()
{
    MetaTypes::registerAll();
    TestSupport::emptyHome();
}

void tst_SoundSystemModel::init()
{
    m_project.reset(TestSupport::makeProject(&m_north, &m_south));
    m_project->setSoundSystemType(SoundSystemTypeBasic, m_north);
    m_project->setSoundSystemType(SoundSystemTypeMultichannel, m_south);
    // Setting the types marks the project as changed, so the mark is cleared before any test
    // relies on it.
    m_project->clearChanges();
    m_current = m_project.get();
    m_prompter.reset(new TestSupport::FakePrompter);
    m_view = TestSupport::tableWindow(m_window, QSize(600, 300));
    m_model = new SoundSystemModel(&m_current, m_view);
    // The gateway is chosen before the table is shown, so the first values drawn are already those
    // of north.
    m_model->setCurrentServerId(m_north);
    QVERIFY(TestSupport::showTable(m_view, m_model, new EditDelegates::SoundSystemEditDelegate(m_view)));
}

void tst_SoundSystemModel::cleanup()
{
    // The window goes first, while the project its model reads is still alive. m_current is
    // cleared before the project is deleted, so it never points to a deleted one.
    m_window.reset();
    m_current = nullptr;
    m_project.reset();
    m_prompter.reset();
    // A static call, so what it clears does not belong to any object of this test and would
    // otherwise carry over into the next one.
    ActionManager::removeAllActions();
}

void tst_SoundSystemModel::addSources(int serverId, const QList<int> &areas)
{
    for (int area : areas)
        m_project->addDevice(serverId, new SoundSourceDeviceProperties(
                                               -1, DeviceTypeSoundSourcePlayer, DeviceAddress(area, -1, -1, -1, 0),
                                               QStringLiteral("Source %1").arg(area)));
    // Also clears the mark left by a type set just before, as in typeCombo, where hasChanges must
    // tell about the combo alone.
    m_project->clearChanges();
}

// Gives the project's own records, not copies. Comparing two such lists therefore checks that the
// same records are still there in the same order.
QList<BaseDeviceProperties *> tst_SoundSystemModel::sources(int serverId) const
{
    QList<BaseDeviceProperties *> list;
    m_project->getDevicesByGroup(list, DeviceGroupSoundSources, serverId, true);
    return list;
}

// Row 0 opens a combo inside the table and row 1 a separate dialog; the helper can return either.
QWidget *tst_SoundSystemModel::openEditor(int row)
{
    return TestSupport::openEditorOrDialog<SoundSystemEditor>(m_view, m_model->index(row, 1));
}

// Gives null when the row opened something else or the dialog never came on screen, so callers
// have to check the result.
SoundSystemEditor *tst_SoundSystemModel::openDialog()
{
    auto *dialog = qobject_cast<SoundSystemEditor *>(openEditor(1));
    if (dialog && !QTest::qWaitForWindowExposed(dialog))
        return nullptr;
    return dialog;
}

void tst_SoundSystemModel::closeDialog(QWidget *dialog, const QString &how)
{
    if (how == QLatin1String("confirm") || how == QLatin1String("cancel")) {
        const QString text = how == QLatin1String("confirm") ? QStringLiteral("Confirm") : QStringLiteral("Cancel");
        for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
            if (button->text() == text) {
                button->click();
                return;
            }
        }
        // QFAIL leaves this helper only. The test is marked as failed, but its own code goes on
        // after the call.
        QFAIL("no such button");
    } else if (how == QLatin1String("escape")) {
        QTest::keyClick(dialog, Qt::Key_Escape);
    } else {
        dialog->close();
    }
}

// The count shown is limited by the type: nine sources on a multichannel system read as 8, six on
// a basic one as 4. Zero has a wording of its own.
void tst_SoundSystemModel::values_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("sourceCount");
    QTest::addColumn<QString>("sourcesText");
    QTest::newRow("basic, none") << 0 << 0 << "No source configured";
    QTest::newRow("basic, two") << 0 << 2 << "2 source(s) configured";
    QTest::newRow("basic, six: capped at four") << 0 << 6 << "4 source(s) configured";
    QTest::newRow("multichannel, six") << 1 << 6 << "6 source(s) configured";
    QTest::newRow("multichannel, nine: capped at eight") << 1 << 9 << "8 source(s) configured";
}

void tst_SoundSystemModel::values()
{
    QFETCH(int, type);
    QFETCH(int, sourceCount);
    QFETCH(QString, sourcesText);
    m_project->setSoundSystemType(type, m_north);
    QList<int> areas;
    // Starts over after area 8, so the ninth source gets area 1 again; the count is not affected
    // by equal areas.
    for (int i = 0; i < sourceCount; ++i)
        areas.append(i % 8 + 1);
    addSources(m_north, areas);
    // Three sources on the other gateway, which must not enter the count.
    addSources(m_south, {1, 2, 3});
    QCOMPARE(m_model->index(0, 0).data().toString(), QStringLiteral("Type"));
    QCOMPARE(m_model->index(1, 0).data().toString(), QStringLiteral("Sources"));
    const QModelIndex typeCell = m_model->index(0, 1);
    QCOMPARE(typeCell.data().toString(), ConfigUtilities::getSoundSystemTypeString(type));
    // Unlike the type of a single source, the edit role here gives the number and not the text.
    QCOMPARE(typeCell.data(Qt::EditRole).toInt(), type);
    QCOMPARE(typeCell.data(Qt::UserRole).toInt(), type);
    QVERIFY(typeCell.data(Qt::DecorationRole).isValid());
    const QModelIndex sourcesCell = m_model->index(1, 1);
    QCOMPARE(sourcesCell.data().toString(), sourcesText);
    // The Sources cell has no value to edit in place, since its editor is a dialog and not a
    // field.
    QVERIFY(!sourcesCell.data(Qt::EditRole).isValid());
    QVERIFY(!sourcesCell.data(Qt::DecorationRole).isValid());
    // The number behind the text is limited as well: six sources on a basic system give min(6, 4)
    // = 4.
    QCOMPARE(m_model->getSoundSourcesCount(), qMin(sourceCount, type == 1 ? 8 : 4));
}

void tst_SoundSystemModel::rowsFieldsAndHelp()
{
    QCOMPARE(m_model->rowCount(), 2);
    QCOMPARE(m_model->columnCount(), 2);
    QCOMPARE(m_model->rowCount(m_model->index(0, 0)), 0);
    // The field number depends on the row alone, so label and value cell share it; 0 stands for no
    // cell.
    QCOMPARE(m_model->getFieldType(m_model->index(0, 0)), 1);
    QCOMPARE(m_model->getFieldType(m_model->index(0, 1)), 1);
    QCOMPARE(m_model->getFieldType(m_model->index(1, 1)), 2);
    QCOMPARE(m_model->getFieldType(QModelIndex()), 0);
    // The label can be neither selected nor edited, while the value beside it can be both.
    QCOMPARE(m_model->flags(m_model->index(0, 0)), Qt::ItemIsEnabled);
    QCOMPARE(m_model->flags(m_model->index(1, 1)), Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled);
    HelpMessage help = m_model->getHelpMessage(m_model->index(0, 0));
    QCOMPARE(help.caption(), QStringLiteral("Type"));
    QCOMPARE(help.text(), QStringLiteral("Set the type of the sound system"));
    help = m_model->getHelpMessage(m_model->index(1, 1));
    QCOMPARE(help.caption(), QStringLiteral("Sources"));
    QCOMPARE(help.text(), QStringLiteral("Set the sources of the sound system"));
    QCOMPARE(m_model->getHelpMessage(QModelIndex()).caption(), QString());
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 50, 22);
    // The rectangle is 50 wide, yet the hint asks for 200; the height of 22 is that of the
    // rectangle.
    QCOMPARE(m_view->itemDelegate()->sizeHint(option, m_model->index(1, 0)), QSize(200, 22));
    QSignalSpy changed(m_model, &QAbstractItemModel::dataChanged);
    m_model->retranslate();
    QCOMPARE(m_model->index(0, 0).data().toString(), QStringLiteral("Type"));
    // The labels are announced in a single signal, so the views draw them again.
    QCOMPARE(changed.count(), 1);
}

void tst_SoundSystemModel::noProjectNoValues()
{
    // The model looks through the address of this pointer, so it has no project from this line on
    // and needs no call to tell it.
    m_current = nullptr;
    QVERIFY(!m_model->config());
    QVERIFY(!m_model->index(0, 0).data().isValid());
    QVERIFY(!m_model->index(1, 1).data().isValid());
    QVERIFY(!m_model->setData(m_model->index(0, 1), 1));
    // Zero rather than a failure, although a gateway id is still set.
    QCOMPARE(m_model->getSoundSourcesCount(), 0);
    // The dialog is empty and its result goes nowhere.
    SoundSystemEditor *dialog = openDialog();
    QVERIFY(dialog);
    QCOMPARE(dialog->maxSourcesCount(), 0);
    QPointer<QWidget> guard(dialog);
    closeDialog(dialog, QStringLiteral("confirm"));
    QTRY_VERIFY(guard.isNull() || !guard->isVisible());
    m_current = m_project.get();
    // The confirmed dialog must not have found its way to the project by another route.
    QVERIFY(!m_project->hasChanges());
}

// An empty answer means that no box is expected, and "none" means that the box is closed without a
// button. Closing counts as a refusal: type and sources stay as they were. The question comes up
// when sources would be lost, so four sources switch to basic silently while six bring the box.
void tst_SoundSystemModel::typeCombo_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("sourceCount");
    QTest::addColumn<QString>("answer"); // "" when no question is expected
    QTest::addColumn<int>("typeAfter");
    QTest::addColumn<int>("sourcesAfter");
    QTest::newRow("basic to multichannel") << 0 << 4 << "" << 1 << 4;
    QTest::newRow("multichannel to basic, four fit") << 1 << 4 << "" << 0 << 4;
    QTest::newRow("multichannel to basic, six: agreed") << 1 << 6 << "Yes" << 0 << 4;
    QTest::newRow("multichannel to basic, six: refused") << 1 << 6 << "No" << 1 << 6;
    QTest::newRow("multichannel to basic, eight: box closed") << 1 << 8 << "none" << 1 << 8;
}

void tst_SoundSystemModel::typeCombo()
{
    QFETCH(int, from);
    QFETCH(int, sourceCount);
    QFETCH(QString, answer);
    QFETCH(int, typeAfter);
    QFETCH(int, sourcesAfter);
    m_project->setSoundSystemType(from, m_north);
    QList<int> areas;
    for (int i = 1; i <= sourceCount; ++i)
        areas.append(i);
    addSources(m_north, areas);
    // Six sources on the other gateway, more than a basic system takes, to show that the reduction
    // looks at one gateway only.
    addSources(m_south, {1, 2, 3, 4, 5, 6});
    const QList<BaseDeviceProperties *> before = sources(m_north);
    // The answer has to be ready before the combo is changed, because the question is asked while
    // the new value is being written.
    if (!answer.isEmpty())
        m_prompter->answer(answer == QLatin1String("none") ? QString() : answer);
    QSignalSpy changed(m_model, &QAbstractItemModel::dataChanged);

    auto *combo = qobject_cast<QComboBox *>(openEditor(0));
    QVERIFY(combo);
    QCOMPARE(combo->count(), 2);
    QCOMPARE(combo->itemData(0).toInt(), 0);
    QCOMPARE(combo->itemData(1).toInt(), 1);
    QCOMPARE(combo->itemText(1), ConfigUtilities::getSoundSystemTypeString(1));
    QCOMPARE(combo->currentIndex(), from);
    QPointer<QWidget> guard(combo);
    // Picks the other of the two items: 0 becomes 1 and 1 becomes 0.
    combo->setCurrentIndex(1 - from);
    QTRY_VERIFY(guard.isNull());

    QCOMPARE(m_prompter->seen().size(), answer.isEmpty() ? 0 : 1);
    if (!answer.isEmpty()) {
        const TestSupport::FakePrompter::Seen seen = m_prompter->seen().first();
        QCOMPARE(seen.title, QApplication::applicationName());
        QVERIFY2(seen.text.contains(QStringLiteral("takes at most 4 sound sources; this gateway has %1")
                                            .arg(sourceCount)),
                 qPrintable(seen.text));
        // With six sources and a limit of four the text speaks of the last 2.
        QVERIFY(seen.text.contains(QStringLiteral("removes the last %1 of them").arg(sourceCount - 4)));
        QCOMPARE(seen.buttons, (QStringList{QStringLiteral("Yes"), QStringLiteral("No")}));
        // No is the default, so pressing Return without reading removes nothing.
        QCOMPARE(seen.buttons.at(seen.defaultButton), QStringLiteral("No"));
    }
    QCOMPARE(m_project->soundSystemType(m_north), typeAfter);
    const QList<BaseDeviceProperties *> after = sources(m_north);
    QCOMPARE(after.size(), sourcesAfter);
    // The first sources stay; the other gateway's are never touched.
    QCOMPARE(after, before.mid(0, sourcesAfter));
    QCOMPARE(sources(m_south).size(), 6);
    // A refused question must leave no trace, not even the change mark.
    QCOMPARE(m_project->hasChanges(), typeAfter != from);
    // The type cell and the Sources cell that follows it are announced.
    bool typeAnnounced = false;
    bool sourcesAnnounced = false;
    // The spy is itself a list; as_const keeps the loop from detaching it.
    for (const QList<QVariant> &signal : std::as_const(changed)) {
        // Inside the loop "from" is the first cell of the signal and hides the type number of the
        // same name, which the comparisons after the loop use again.
        const QModelIndex from = signal.at(0).toModelIndex();
        typeAnnounced = typeAnnounced || (from.row() == 0 && from.column() == 1);
        sourcesAnnounced = sourcesAnnounced || (from.row() == 1 && from.column() == 1);
    }
    QCOMPARE(typeAnnounced, typeAfter != from);
    QCOMPARE(sourcesAnnounced, typeAfter != from);
    // The count follows the type: after an agreed switch from six sources it reads 4, after a
    // refused one still 6.
    QCOMPARE(m_model->index(1, 1).data().toString(), QStringLiteral("%1 source(s) configured").arg(sourcesAfter));
}

void tst_SoundSystemModel::typeComboOpenedOnAStandIn()
{
    // A type the combo does not list: it opens on its first item, and only looking
    // at it writes nothing.
    m_project->setSoundSystemType(5, m_north);
    m_project->clearChanges();
    auto *combo = qobject_cast<QComboBox *>(openEditor(0));
    QVERIFY(combo);
    QCOMPARE(combo->currentIndex(), 0);
    // Asks the delegate to write while nothing was picked. Taking the current item would turn type
    // 5 into 0 without any action by the user.
    m_view->itemDelegate()->setModelData(combo, m_model, m_model->index(0, 1));
    m_view->setCurrentIndex(m_model->index(1, 0));
    QCoreApplication::processEvents();
    QCOMPARE(m_project->soundSystemType(m_north), 5);
    QVERIFY(!m_project->hasChanges());
}

// Goes through the reasons for a refusal: the type is already 0, 7 is no known type, "x" is no
// number, the Sources row cannot be written, the index is invalid, and no gateway is chosen. None
// of them may send a signal or mark the project.
void tst_SoundSystemModel::writesThatChangeNothing()
{
    QSignalSpy changed(m_model, &QAbstractItemModel::dataChanged);
    QVERIFY(!m_model->setData(m_model->index(0, 1), 0));
    QVERIFY(!m_model->setData(m_model->index(0, 1), 7));
    QVERIFY(!m_model->setData(m_model->index(0, 1), QStringLiteral("x")));
    QVERIFY(!m_model->setData(m_model->index(1, 1), 3));
    QVERIFY(!m_model->setData(QModelIndex(), 1));
    m_model->setCurrentServerId(-1);
    QVERIFY(!m_model->setData(m_model->index(0, 1), 1));
    QCOMPARE(changed.count(), 0);
    QVERIFY(!m_project->hasChanges());
    m_model->setCurrentServerId(m_north);
    // The same value that was refused without a gateway is now taken, which proves that the
    // missing gateway was the reason.
    QVERIFY(m_model->setData(m_model->index(0, 1), 1));
    QCOMPARE(m_project->soundSystemType(m_north), 1);
}

void tst_SoundSystemModel::typeSwitchKeepsTheSourcesInTheModel()
{
    // The model alone only switches; the count shown follows the new maximum.
    m_model->setCurrentServerId(m_south);
    addSources(m_south, {1, 2, 3, 4, 5, 6});
    QVERIFY(m_model->setData(m_model->index(0, 1), 0));
    // All six sources survive the switch. The question and the removal that typeCombo sees belong
    // to editing through the combo, so code that calls setData directly has to deal with the
    // surplus itself.
    QCOMPARE(sources(m_south).size(), 6);
    QCOMPARE(m_model->index(1, 1).data().toString(), QStringLiteral("4 source(s) configured"));
    // Six sources against a limit of 4 leave 2 over; against 8 the result is 0 and not -2.
    QCOMPARE(m_model->sourcesOverLimit(0), 2);
    QCOMPARE(m_model->sourcesOverLimit(1), 0);
}

// Confirm is the one way of closing that writes; the other three must leave the project untouched.
void tst_SoundSystemModel::sourcesDialog_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("written");
    QTest::newRow("confirm") << "confirm" << true;
    QTest::newRow("cancel") << "cancel" << false;
    QTest::newRow("escape") << "escape" << false;
    QTest::newRow("window button") << "close" << false;
}

void tst_SoundSystemModel::sourcesDialog()
{
    QFETCH(QString, how);
    QFETCH(bool, written);
    addSources(m_north, {1, 2});
    SoundSystemEditor *dialog = openDialog();
    QVERIFY(dialog);
    QCOMPARE(dialog->deviceEditors().size(), 2);
    // Edits the first panel through its model, one value per row, so that each field has to make
    // its own way into the project.
    SoundSourceDeviceModel *first = dialog->deviceEditors().first()->model();
    TestSupport::attachTester(first);
    QVERIFY(first->setData(first->index(SoundSourceDeviceModel::ROW_DESCRIPTION_INDEX, 1), QStringLiteral("Tuner")));
    QVERIFY(first->setData(first->index(SoundSourceDeviceModel::ROW_ADDRESS_INDEX, 1),
                           QVariant::fromValue(DeviceAddress(3, -1, -1, -1, 0))));
    QVERIFY(first->setData(first->index(SoundSourceDeviceModel::ROW_DEVICE_TYPE_INDEX, 1),
                           int(DeviceTypeSoundSourceAuxiliary)));
    // Nothing reaches the project while the dialog is open.
    QCOMPARE(sources(m_north).first()->m_description, QStringLiteral("Source 1"));
    QSignalSpy changed(m_model, &QAbstractItemModel::dataChanged);
    QPointer<QWidget> guard(dialog);
    closeDialog(dialog, how);
    QTRY_VERIFY(guard.isNull() || !guard->isVisible());
    // Lets pending events run before the check. Otherwise a late write after a cancel could go
    // unnoticed.
    QCoreApplication::processEvents();
    // Fetched again after closing. The count of 2 shows that the existing source was changed and
    // no second one was added beside it.
    const BaseDeviceProperties *source = sources(m_north).first();
    QCOMPARE(sources(m_north).size(), 2);
    if (written) {
        QCOMPARE(source->m_description, QStringLiteral("Tuner"));
        QCOMPARE(source->m_address.m_areaId, 3);
        QCOMPARE(source->m_deviceType, int(DeviceTypeSoundSourceAuxiliary));
        // The table has to hear of the write, as its Sources cell shows a text made from the
        // project.
        QVERIFY(!changed.isEmpty());
    } else {
        QCOMPARE(source->m_description, QStringLiteral("Source 1"));
        QCOMPARE(source->m_address.m_areaId, 1);
        QCOMPARE(source->m_deviceType, int(DeviceTypeSoundSourcePlayer));
        QVERIFY(!m_project->hasChanges());
    }
}

void tst_SoundSystemModel::unchangedConfirmRemovesNothing()
{
    // Six sources on a basic system: the dialog shows four, and its confirm leaves the
    // two it did not show, and the others, as they are.
    m_model->setCurrentServerId(m_south);
    addSources(m_south, {1, 2, 3, 4, 5, 6});
    // Switched directly on the project, which keeps all six sources; this is how a basic system
    // comes to have more than the dialog can show.
    m_project->setSoundSystemType(SoundSystemTypeBasic, m_south);
    m_project->clearChanges();
    const QList<BaseDeviceProperties *> before = sources(m_south);
    SoundSystemEditor *dialog = openDialog();
    QVERIFY(dialog);
    QCOMPARE(dialog->deviceEditors().size(), 4);
    QPointer<QWidget> guard(dialog);
    closeDialog(dialog, QStringLiteral("confirm"));
    QTRY_VERIFY(guard.isNull() || !guard->isVisible());
    // Removing each source that has no panel would lose the fifth and sixth here, which were never
    // shown.
    QCOMPARE(sources(m_south), before);
    // Panels that were not edited must not be written back as changes either.
    QVERIFY(!m_project->hasChanges());
}

void tst_SoundSystemModel::removedPanelRemovesItsSourceOnly()
{
    m_model->setCurrentServerId(m_south);
    addSources(m_south, {1, 2, 3, 4, 5, 6});
    m_project->setSoundSystemType(SoundSystemTypeBasic, m_south);
    QList<BaseDeviceProperties *> expected = sources(m_south);
    SoundSystemEditor *dialog = openDialog();
    QVERIFY(dialog);
    // The dialog opens with its last panel selected, so the second one is picked by its title
    // before it is removed.
    dialog->deviceEditors().at(1)->expandButton()->click();
    dialog->onRemoveClicked();
    QCOMPARE(dialog->deviceEditors().size(), 3);
    QPointer<QWidget> guard(dialog);
    closeDialog(dialog, QStringLiteral("confirm"));
    QTRY_VERIFY(guard.isNull() || !guard->isVisible());
    // Just the second source is gone. The two that had no panel stay, which makes five in the
    // project.
    expected.removeAt(1);
    QCOMPARE(sources(m_south), expected);
    // Five sources are left, but a basic system shows at most 4.
    QCOMPARE(m_model->index(1, 1).data().toString(), QStringLiteral("4 source(s) configured"));
}

void tst_SoundSystemModel::newPanelMakesASource()
{
    // Area 3, so that the new panel, which starts on area 1, does not clash and Confirm is
    // accepted.
    addSources(m_north, {3});
    SoundSystemEditor *dialog = openDialog();
    QVERIFY(dialog);
    dialog->onAddClicked();
    QPointer<QWidget> guard(dialog);
    closeDialog(dialog, QStringLiteral("confirm"));
    QTRY_VERIFY(guard.isNull() || !guard->isVisible());
    const QList<BaseDeviceProperties *> list = sources(m_north);
    QCOMPARE(list.size(), 2);
    const BaseDeviceProperties *added = list.last();
    // The panel had no device id of its own; the source made from it has a real one.
    QVERIFY(added->m_id > 0);
    QVERIFY(dynamic_cast<const SoundSourceDeviceProperties *>(added));
    QCOMPARE(added->m_deviceType, int(DeviceTypeSoundSourceTuner));
    QCOMPARE(added->m_address.m_areaId, 1);
    QCOMPARE(added->m_description, QStringLiteral("Sound source"));
    // The new source is filed under the gateway the dialog was opened for.
    QCOMPARE(m_project->getServerForDevice(added->m_id), m_north);
    QCOMPARE(m_model->index(1, 1).data().toString(), QStringLiteral("2 source(s) configured"));
}

void tst_SoundSystemModel::sourceLimits_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("maximum");
    QTest::newRow("basic") << 0 << 4;
    QTest::newRow("multichannel") << 1 << 8;
}

void tst_SoundSystemModel::sourceLimits()
{
    QFETCH(int, type);
    QFETCH(int, maximum);
    m_project->setSoundSystemType(type, m_north);
    SoundSystemEditor *dialog = openDialog();
    QVERIFY(dialog);
    // Runs once more than the maximum: five calls for a basic system make four panels and one
    // message, which the next line expects to be the only one.
    for (int i = 0; i <= maximum; ++i)
        dialog->onAddClicked();
    QCOMPARE(m_prompter->texts(), QStringList{QStringLiteral("Maximum number of sound sources is %1").arg(maximum)});
    const QList<Editors::SoundSourceDeviceEditor *> panels = dialog->deviceEditors();
    QCOMPARE(panels.size(), maximum);
    // New panels all start on area 1, which Confirm would refuse, so they are spread over areas 1
    // up to the maximum.
    for (int i = 0; i < panels.size(); ++i)
        panels.at(i)->model()->setData(panels.at(i)->model()->index(0, 1),
                                       QVariant::fromValue(DeviceAddress(i + 1, -1, -1, -1, 0)));
    QPointer<QWidget> guard(dialog);
    closeDialog(dialog, QStringLiteral("confirm"));
    QTRY_VERIFY(guard.isNull() || !guard->isVisible());
    QCOMPARE(sources(m_north).size(), maximum);
    QCOMPARE(m_model->index(1, 1).data().toString(), QStringLiteral("%1 source(s) configured").arg(maximum));
}

// The ways of leaving that write nothing. Each one is tried after a Confirm that was turned down.
void tst_SoundSystemModel::refusedConfirmThenAnotherClose_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("window button") << "close";
    QTest::newRow("escape") << "escape";
    QTest::newRow("cancel") << "cancel";
}

void tst_SoundSystemModel::refusedConfirmThenAnotherClose()
{
    QFETCH(QString, how);
    addSources(m_north, {1, 2});
    SoundSystemEditor *dialog = openDialog();
    QVERIFY(dialog);
    SoundSourceDeviceModel *second = dialog->deviceEditors().last()->model();
    // Both panels are now on area 1, so Confirm will be refused. The new description on the next
    // line would reveal a write that happens all the same.
    second->setData(second->index(0, 1), QVariant::fromValue(DeviceAddress(1, -1, -1, -1, 0)));
    second->setData(second->index(1, 1), QStringLiteral("Changed"));
    closeDialog(dialog, QStringLiteral("confirm"));
    QCOMPARE(m_prompter->texts(), QStringList{QStringLiteral("There is more than one source with address \"1\"")});
    // Gives a close that might still be queued the chance to run, so that the visible dialog
    // really means it stayed open.
    QCoreApplication::processEvents();
    QVERIFY(dialog->isVisible());
    QPointer<QWidget> guard(dialog);
    closeDialog(dialog, how);
    QTRY_VERIFY(guard.isNull() || !guard->isVisible());
    QCoreApplication::processEvents();
    // One box in total: leaving the dialog does not ask about the areas a second time.
    QCOMPARE(m_prompter->seen().size(), 1);
    const QList<BaseDeviceProperties *> list = sources(m_north);
    QCOMPARE(list.size(), 2);
    // A refused Confirm must not be remembered as an accepted one. If it were, the later close
    // would write area 1 and "Changed" to the second source.
    QCOMPARE(list.last()->m_address.m_areaId, 2);
    QCOMPARE(list.last()->m_description, QStringLiteral("Source 2"));
    QVERIFY(!m_project->hasChanges());
}

void tst_SoundSystemModel::sourceGoneBeforeTheWrite()
{
    addSources(m_north, {1, 2});
    // The id is copied now, because the record cannot be asked once it has been removed.
    const int goneId = sources(m_north).first()->m_id;
    SoundSystemEditor *dialog = openDialog();
    QVERIFY(dialog);
    // The open dialog still has a panel with the id of the removed source. On Confirm that panel
    // has no record to go to and must not bring the source back, while the second source stays as
    // it is.
    QVERIFY(m_project->removeDevice(goneId));
    QPointer<QWidget> guard(dialog);
    closeDialog(dialog, QStringLiteral("confirm"));
    QTRY_VERIFY(guard.isNull() || !guard->isVisible());
    const QList<BaseDeviceProperties *> list = sources(m_north);
    QCOMPARE(list.size(), 1);
    QCOMPARE(list.first()->m_address.m_areaId, 2);
}

// Calls the delegate's write function directly with a missing dialog, a missing project, no
// gateway and the wrong gateway. Each call has to return without changing the project.
void tst_SoundSystemModel::writeGuards()
{
    addSources(m_north, {1, 2});
    EditDelegates::SoundSystemEditDelegate delegate(nullptr);
    SoundSystemEditor dialog(m_project.get(), m_north, nullptr);
    const QList<BaseDeviceProperties *> before = sources(m_north);
    delegate.updateSoundSourceDevices(nullptr, m_project.get(), m_north);
    delegate.updateSoundSourceDevices(&dialog, nullptr, m_north);
    delegate.updateSoundSourceDevices(&dialog, m_project.get(), -1);
    // Panels of one gateway written to another take nothing from it.
    delegate.updateSoundSourceDevices(&dialog, m_project.get(), m_south);
    QCOMPARE(sources(m_north), before);
    // The panels carry ids of sources on north, and they are not copied to south either.
    QVERIFY(sources(m_south).isEmpty());
    QVERIFY(!m_project->hasChanges());
    // A model of another kind gets plain editors.
    QStandardItemModel other;
    other.appendRow(new QStandardItem(QStringLiteral("x")));
    QWidget parent;
    // Declared after its parent widget and therefore deleted before it; Qt takes it out of the
    // parent's children at that moment, so it is not deleted twice.
    std::unique_ptr<QWidget> editor(delegate.createEditor(&parent, QStyleOptionViewItem(), other.index(0, 0)));
    // The delegate looks at the model and not only at the row, since cell 0, 0 of a sound system
    // would not get this editor.
    QVERIFY(!qobject_cast<SoundSystemEditor *>(editor.get()));
    QVERIFY(!qobject_cast<QComboBox *>(editor.get()));
}

void tst_SoundSystemModel::inTheCentralEditor()
{
    // The small window from init has to go before the project is handed over, because its model
    // still reads that project.
    m_window.reset();
    addSources(m_north, {1, 2});
    // The project is released to the editor window, so the reset in cleanup finds nothing to
    // delete. Sources have to be added before this line, while m_project still holds it.
    Configuration *project = m_project.release();
    m_current = nullptr;
    AdminConfigurator editor(nullptr);
    QVERIFY(TestSupport::showEditor(editor, project));
    auto *soundModel = qobject_cast<SoundSystemModel *>(editor.soundSystemTable()->model());
    QVERIFY(soundModel);
    TestSupport::attachTester(soundModel);
    // The table stays hidden until the sound system node of a gateway is selected in the tree.
    QVERIFY(!editor.soundSystemTable()->isVisible());
    QVERIFY(TestSupport::selectNode(editor, DevicesTreeModel::NodeSoundSystem, m_north));
    QVERIFY(editor.soundSystemTable()->isVisible());
    QCOMPARE(editor.soundSystemTable()->height(), 46);
    QCOMPARE(soundModel->currentServerId(), m_north);
    // The table works on the editor's own project and not on a copy, so edits need no extra step
    // to reach it.
    QCOMPARE(soundModel->config(), editor.configuration());
    QCOMPARE(soundModel->index(1, 1).data().toString(), QStringLiteral("2 source(s) configured"));
    // The same node also fills the devices table, which lists amplifiers there.
    QVERIFY(qobject_cast<AmplifiersTableModel *>(editor.devicesTable()->model()));
    // The help pane follows the sound system table.
    editor.soundSystemTable()->selectionModel()->setCurrentIndex(soundModel->index(1, 1),
                                                                 QItemSelectionModel::ClearAndSelect);
    QVERIFY(editor.helpEdit()->toPlainText().contains(QStringLiteral("Set the sources of the sound system")));

    const QModelIndex lights = editor.devicesTree()->findIndex(DevicesTreeModel::NodeLights, m_north);
    editor.devicesTree()->selectionModel()->setCurrentIndex(lights, QItemSelectionModel::SelectCurrent);
    // Choosing another kind of node hides the table again.
    QVERIFY(!editor.soundSystemTable()->isVisible());
}

// Reads the same demo twice. One project is edited through the window, the other gets the same
// changes by direct calls; after saving and reading back, the edited one has to match the other. A
// new edit on one side therefore needs its counterpart on the other.
void tst_SoundSystemModel::demoProjectEditedSavedAndReadBack()
{
    m_window.reset();
    m_current = nullptr;
    QString error;
    Configuration *demo = TestSupport::readDemo(&error);
    QVERIFY2(demo, qPrintable(error));
    std::unique_ptr<Configuration> expected(TestSupport::readDemo(&error));
    QVERIFY(expected);
    const QList<WebServerDeviceProperties *> gateways = demo->webServerRecords();
    QCOMPARE(gateways.size(), 2);
    const int ground = gateways.at(0)->m_id;
    const int first = gateways.at(1)->m_id;
    // The edits below depend on these types: the basic system is widened, and the multichannel one
    // has room for a third source.
    QCOMPARE(demo->soundSystemType(ground), 0);
    QCOMPARE(demo->soundSystemType(first), 1);

    AdminConfigurator editor(nullptr);
    QVERIFY(TestSupport::showEditor(editor, demo));
    DeviceTableView *table = editor.soundSystemTable();
    auto *soundModel = qobject_cast<SoundSystemModel *>(table->model());
    QVERIFY(soundModel);
    // The checks return from the lambda only. A failed selection marks the test as failed, but the
    // lines after the call still run.
    auto select = [&](int server) {
        QVERIFY(TestSupport::selectNode(editor, DevicesTreeModel::NodeSoundSystem, server));
        QVERIFY(table->isVisible());
    };

    // The ground floor's system becomes multichannel through the combo.
    select(ground);
    QCOMPARE(soundModel->index(1, 1).data().toString(), QStringLiteral("2 source(s) configured"));
    const QModelIndex typeCell = soundModel->index(0, 1);
    table->setCurrentIndex(typeCell);
    table->edit(typeCell);
    // indexWidget gives the editor that is open in the cell, or null when editing did not start.
    auto *combo = qobject_cast<QComboBox *>(table->indexWidget(typeCell));
    QVERIFY(combo);
    // Wait for the combo to close before going on, so that its value is in the project before
    // another gateway is selected.
    QPointer<QWidget> comboGuard(combo);
    combo->setCurrentIndex(1);
    QTRY_VERIFY(comboGuard.isNull());
    expected->setSoundSystemType(1, ground);

    // The first floor's sources: one renamed, one added on area 5.
    select(first);
    const QModelIndex sourcesCell = soundModel->index(1, 1);
    table->setCurrentIndex(sourcesCell);
    table->edit(sourcesCell);
    // The dialog is no cell widget, so it is looked up among the children of the table.
    auto *dialog = table->findChild<SoundSystemEditor *>();
    QVERIFY(dialog);
    QCOMPARE(dialog->deviceEditors().size(), 2);
    SoundSourceDeviceModel *radio = dialog->deviceEditors().first()->model();
    QCOMPARE(radio->description(), QStringLiteral("Internet radio"));
    radio->setData(radio->index(1, 1), QStringLiteral("Web radio"));
    dialog->onAddClicked();
    SoundSourceDeviceModel *added = dialog->deviceEditors().last()->model();
    // Replaces the area alone and keeps the other parts the new panel started with; the expected
    // source below is built from the same defaults with area 5.
    added->setData(added->index(0, 1), QVariant::fromValue(added->address().cloneWithAreaId(5)));
    QPointer<QWidget> dialogGuard(dialog);
    closeDialog(dialog, QStringLiteral("confirm"));
    QTRY_VERIFY(dialogGuard.isNull() || !dialogGuard->isVisible());
    QCOMPARE(soundModel->index(1, 1).data().toString(), QStringLiteral("3 source(s) configured"));

    QList<BaseDeviceProperties *> expectedSources;
    expected->getDevicesByGroup(expectedSources, DeviceGroupSoundSources, first, true);
    // Changes the record inside the expected project, since the list holds its own records.
    expectedSources.first()->setDescription(QStringLiteral("Web radio"));
    expected->addDevice(first, new SoundSourceDeviceProperties(
                                       -1, DeviceTypeSoundSourceTuner,
                                       DeviceAddress(5, DeviceAddress::DEFAULT_POINT_VALUE,
                                                     DeviceAddress::LEVEL_PRIVATE_RISER,
                                                     DeviceAddress::DEFAULT_INTERFACE_VALUE, 0),
                                       QStringLiteral("Sound source")));

    QVERIFY(editor.configuration()->hasChanges());
    // The folder and the saved file are removed when this object goes out of scope.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString saved = folder.filePath(QStringLiteral("edited.sxprj"));
    QVERIFY2(Serialization::XmlSerializer::write(editor.configuration(), saved, &error), qPrintable(error));
    std::unique_ptr<Configuration> readBack(Serialization::XmlSerializer::read(saved, &error));
    QVERIFY2(readBack, qPrintable(error));
    // Compares the written form first and the objects after it, so a difference is caught whether
    // it shows in the file or in the equality check.
    QCOMPARE(Serialization::XmlSerializer::toData(readBack.get()),
             Serialization::XmlSerializer::toData(expected.get()));
    QVERIFY(readBack->equals(*expected));
    QCOMPARE(readBack->soundSystemType(ground), 1);
}

void tst_SoundSystemModel::screenshots()
{
    // Pictures for the documentation, taken when a folder is named.
    const QString folder = QString::fromLocal8Bit(qgetenv("SENTREL_SCREENSHOT_DIR"));
    // Skipped rather than failed, so an ordinary run without the variable stays green.
    if (folder.isEmpty())
        QSKIP("SENTREL_SCREENSHOT_DIR is not set");
    m_window.reset();
    m_current = nullptr;
    QString error;
    Configuration *demo = TestSupport::readDemo(&error);
    QVERIFY2(demo, qPrintable(error));
    const int ground = demo->webServerRecords().at(0)->m_id;
    AdminConfigurator editor(nullptr);
    QVERIFY(TestSupport::showEditor(editor, demo, QSize(950, 600)));
    QVERIFY(TestSupport::selectNode(editor, DevicesTreeModel::NodeSoundSystem, ground));
    // Leaves the window time to finish its layout and painting, as grab takes it in its present
    // state.
    QTest::qWait(200);
    QVERIFY(editor.grab().save(folder + QStringLiteral("/configurator-sound.png")));

    DeviceTableView *table = editor.soundSystemTable();
    const QModelIndex sourcesCell = table->model()->index(1, 1);
    table->setCurrentIndex(sourcesCell);
    table->edit(sourcesCell);
    auto *dialog = table->findChild<SoundSystemEditor *>();
    QVERIFY(dialog);
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    // Selects a cell in the first panel, so the picture shows that panel selected and its help
    // text.
    dialog->deviceEditors().first()->table()->setCurrentIndex(
            dialog->deviceEditors().first()->model()->index(0, 0));
    QTest::qWait(200);
    QVERIFY(dialog->grab().save(folder + QStringLiteral("/configurator-sound-sources.png")));
    // Closes the dialog without writing, before the editor window it belongs to goes out of scope.
    closeDialog(dialog, QStringLiteral("cancel"));
}

QTEST_MAIN(tst_SoundSystemModel)
#include "tst_SoundSystemModel.moc"
