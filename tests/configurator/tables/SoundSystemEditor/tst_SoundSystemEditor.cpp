/*
 * Tests the dialog that shows the sound sources of one gateway as a stack of panels: which sources
 * get a panel, how panels are added, removed and selected, and when Confirm is refused. Two
 * gateways are prepared, north with a basic system of at most 4 sources and south with a
 * multichannel one of at most 8, so choosing the gateway chooses the limit. Sources must be added
 * before the dialog is constructed, because it makes its panels from the project at that point.
 * Message boxes end up in a fake prompter, whose list of seen boxes shows whether and what the
 * dialog asked.
 */
#include "ConfiguratorTestSupport.h"

#include "configurator/tables/SoundSourceDeviceEditor.h"
#include "configurator/tables/SoundSourceDeviceModel.h"
#include "configurator/tables/SoundSystemEditor.h"
#include "devices/ConfigUtilities.h"
#include "devices/MetaTypes.h"
#include "devices/SoundSourceDeviceProperties.h"
#include "devices/Utilities.h"

#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <memory>

using namespace Kelvora::Configurator;
using namespace Kelvora::Configurator::TableModels;
using namespace Kelvora::Devices;
using Kelvora::Configurator::Editors::SoundSourceDeviceEditor;
using Kelvora::Configurator::Editors::SoundSystemEditor;

class tst_SoundSystemEditor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void panelsOfTheGateway_data();
    void panelsOfTheGateway();
    void addUpToTheMaximum_data();
    void addUpToTheMaximum();
    void removeSelectsANeighbour_data();
    void removeSelectsANeighbour();
    void panelSelection();
    void duplicateAreasRefuseTheConfirm();
    void distinctAreasConfirm();
    void noProject();

private:
    // Sources on the given areas for the gateway, in that order.
    void addSources(int serverId, const QList<int> &areas);
    // Finds a button by its visible text and gives null when there is none.
    static QPushButton *button(QWidget *dialog, const QString &text);

    std::unique_ptr<Configuration> m_project;
    // Ids of the two gateways, filled in by makeProject through these addresses in init.
    int m_north = 0;
    int m_south = 0;
    std::unique_ptr<TestSupport::FakePrompter> m_prompter;
};

void tst_SoundSystemEditor::initTestCase()
{
    MetaTypes::registerAll();
    TestSupport::emptyHome();
}

void tst_SoundSystemEditor::init()
{
    m_project.reset(TestSupport::makeProject(&m_north, &m_south));
    m_project->setSoundSystemType(SoundSystemTypeBasic, m_north);
    m_project->setSoundSystemType(SoundSystemTypeMultichannel, m_south);
    m_prompter.reset(new TestSupport::FakePrompter);
}

// Each dialog is a local object of its test, so it is already gone when the project it was given
// is deleted here.
void tst_SoundSystemEditor::cleanup()
{
    m_prompter.reset();
    m_project.reset();
}

// Records are created with id -1; tests that need the real ids read them from the project
// afterwards. Nothing here keeps areas distinct, so the same area may be added twice.
void tst_SoundSystemEditor::addSources(int serverId, const QList<int> &areas)
{
    for (int area : areas)
        m_project->addDevice(serverId, new SoundSourceDeviceProperties(
                                               -1, DeviceTypeSoundSourceTuner, DeviceAddress(area, -1, -1, -1, 0),
                                               QStringLiteral("Source on %1").arg(area)));
}

QPushButton *tst_SoundSystemEditor::button(QWidget *dialog, const QString &text)
{
    for (QPushButton *candidate : dialog->findChildren<QPushButton *>()) {
        if (candidate->text() == text)
            return candidate;
    }
    return nullptr;
}

void tst_SoundSystemEditor::panelsOfTheGateway_data()
{
    QTest::addColumn<bool>("multichannel");
    QTest::addColumn<int>("sources");
    QTest::addColumn<int>("panels");
    QTest::newRow("basic, two") << false << 2 << 2;
    // The limit cuts off the end of the list: with six sources on a basic system the first four
    // get panels and the last two get none.
    QTest::newRow("basic, six: the first four") << false << 6 << 4;
    QTest::newRow("multichannel, six") << true << 6 << 6;
    QTest::newRow("multichannel, nine: the first eight") << true << 9 << 8;
    QTest::newRow("none") << true << 0 << 0;
}

void tst_SoundSystemEditor::panelsOfTheGateway()
{
    QFETCH(bool, multichannel);
    QFETCH(int, sources);
    QFETCH(int, panels);
    const int server = multichannel ? m_south : m_north;
    QList<int> areas;
    // Areas stay within 1 to 8 by starting over: nine sources get 1 to 8 and then 1 again.
    for (int i = 0; i < sources; ++i)
        areas.append(i % 8 + 1);
    addSources(server, areas);
    // One source on the other gateway. A dialog that mixed up the gateways would show it, most
    // plainly in the row that expects no panel at all.
    addSources(multichannel ? m_north : m_south, {1});
    // Panels are compared with this list position by position, so the dialog has to keep the
    // project's order.
    QList<BaseDeviceProperties *> records;
    m_project->getDevicesByGroup(records, DeviceGroupSoundSources, server, true);

    SoundSystemEditor dialog(m_project.get(), server, nullptr);
    QCOMPARE(dialog.maxSourcesCount(), multichannel ? 8 : 4);
    QCOMPARE(dialog.addressType(), multichannel ? int(AddressTypeSoundSourceMultichannel)
                                                : int(AddressTypeSoundSource));
    QCOMPARE(dialog.minimumSize(), QSize(310, 500));
    const QList<SoundSourceDeviceEditor *> editors = dialog.deviceEditors();
    QCOMPARE(editors.size(), panels);
    QCOMPARE(dialog.shownDeviceIds().size(), panels);
    for (int i = 0; i < panels; ++i) {
        QCOMPARE(editors.at(i)->expandButton()->text(), QStringLiteral("Sound source %1").arg(i + 1));
        QCOMPARE(editors.at(i)->originalDeviceId(), records.at(i)->m_id);
        QCOMPARE(editors.at(i)->address(), records.at(i)->m_address);
        QCOMPARE(editors.at(i)->description(), records.at(i)->m_description);
        // Each panel's model gets the dialog's address type, which decides the areas its combo
        // offers.
        QCOMPARE(editors.at(i)->model()->addressType(), dialog.addressType());
    }
    // The last panel made is the selected one.
    QCOMPARE(dialog.selectedEditor(), panels > 0 ? editors.last() : nullptr);
    auto *typeTable = dialog.findChild<QTableWidget *>();
    QVERIFY(typeTable);
    // The type is shown for information and cannot be changed inside this dialog.
    QVERIFY(!typeTable->isEnabled());
    QCOMPARE(typeTable->item(0, 0)->text(), QStringLiteral("Type"));
    QCOMPARE(typeTable->item(0, 1)->text(), ConfigUtilities::getSoundSystemTypeString(multichannel ? 1 : 0));
}

void tst_SoundSystemEditor::addUpToTheMaximum_data()
{
    QTest::addColumn<bool>("multichannel");
    QTest::addColumn<int>("maximum");
    QTest::newRow("basic") << false << 4;
    QTest::newRow("multichannel") << true << 8;
}

void tst_SoundSystemEditor::addUpToTheMaximum()
{
    QFETCH(bool, multichannel);
    QFETCH(int, maximum);
    const int server = multichannel ? m_south : m_north;
    addSources(server, {2});
    SoundSystemEditor dialog(m_project.get(), server, nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // One source exists already, so the loop starts at 1: three more panels for a basic system,
    // seven for a multichannel one. Up to the maximum no box may appear.
    for (int i = 1; i < maximum; ++i)
        dialog.onAddClicked();
    QVERIFY(m_prompter->seen().isEmpty());
    const QList<SoundSourceDeviceEditor *> editors = dialog.deviceEditors();
    QCOMPARE(editors.size(), maximum);
    const SoundSourceDeviceEditor *added = editors.last();
    // A panel made by Add carries the empty device id, which tells it apart from a panel that
    // stands for a source in the project.
    QCOMPARE(added->originalDeviceId(), Utilities::emtpyDeviceId());
    QCOMPARE(added->deviceType(), int(DeviceTypeSoundSourceTuner));
    // The last panel is on area 1 whatever the panels before it use. Add does not look for a free
    // area; clashes are found at Confirm.
    QCOMPARE(added->address(), DeviceAddress(1, DeviceAddress::DEFAULT_POINT_VALUE, DeviceAddress::LEVEL_PRIVATE_RISER,
                                             DeviceAddress::DEFAULT_INTERFACE_VALUE, 0));
    QCOMPARE(added->description(), QStringLiteral("Sound source"));
    QCOMPARE(added->expandButton()->text(), QStringLiteral("Sound source %1").arg(maximum));
    QCOMPARE(dialog.selectedEditor(), added);

    // The tool bar's Add button beyond the maximum only informs.
    QToolButton *add = nullptr;
    // The tool button is found by its tool tip.
    for (QToolButton *candidate : dialog.findChildren<QToolButton *>()) {
        if (candidate->toolTip() == QStringLiteral("Add"))
            add = candidate;
    }
    QVERIFY(add);
    // Clicks the real button, while the loop above called the slot directly, so the connection
    // between the two is tested as well.
    add->click();
    QCOMPARE(dialog.deviceEditors().size(), maximum);
    QCOMPARE(m_prompter->seen().size(), 1);
    const TestSupport::FakePrompter::Seen seen = m_prompter->seen().first();
    QCOMPARE(seen.text, QStringLiteral("Maximum number of sound sources is %1").arg(maximum));
    QCOMPARE(seen.title, QApplication::applicationName());
    QCOMPARE(seen.buttons, QStringList{QStringLiteral("OK")});
    QCOMPARE(seen.icon, QMessageBox::Information);
}

// The panel after the removed one is selected next, or the one before it when the last was
// removed. With areas 1, 2, 3: removing index 0 selects area 2, index 1 selects area 3, and index
// 2 selects area 2.
void tst_SoundSystemEditor::removeSelectsANeighbour_data()
{
    QTest::addColumn<int>("panels");
    QTest::addColumn<int>("removed");
    QTest::addColumn<int>("selectedArea"); // -1: none
    QTest::addColumn<QList<int>>("left");
    QTest::newRow("last of three") << 3 << 2 << 2 << QList<int>{1, 2};
    QTest::newRow("first of three") << 3 << 0 << 2 << QList<int>{2, 3};
    QTest::newRow("middle of three") << 3 << 1 << 3 << QList<int>{1, 3};
    QTest::newRow("the only one") << 1 << 0 << -1 << QList<int>();
}

void tst_SoundSystemEditor::removeSelectsANeighbour()
{
    QFETCH(int, panels);
    QFETCH(int, removed);
    QFETCH(int, selectedArea);
    QFETCH(QList<int>, left);
    QList<int> areas;
    // The area is the position plus one, so a panel can still be recognised by its area after the
    // others have moved up.
    for (int i = 1; i <= panels; ++i)
        areas.append(i);
    addSources(m_north, areas);
    SoundSystemEditor dialog(m_project.get(), m_north, nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The dialog starts with its last panel selected, so any other one has to be picked before it
    // can be removed.
    SoundSourceDeviceEditor *victim = dialog.deviceEditors().at(removed);
    // Picking a panel by its title selects it.
    victim->expandButton()->click();
    QCOMPARE(dialog.selectedEditor(), victim);
    QCOMPARE(victim->expandButton()->property("selected").toBool(), true);
    QPointer<SoundSourceDeviceEditor> guard(victim);
    dialog.onRemoveClicked();
    // Checked without running the event loop: the panel is deleted within onRemoveClicked, and
    // pointers to it are dead as soon as that returns.
    QVERIFY(guard.isNull());
    const QList<SoundSourceDeviceEditor *> editors = dialog.deviceEditors();
    QCOMPARE(editors.size(), left.size());
    int selectedCount = 0;
    for (int i = 0; i < editors.size(); ++i) {
        QCOMPARE(editors.at(i)->address().m_areaId, left.at(i));
        // Titles follow the position, so the panels behind a removed one are numbered anew.
        QCOMPARE(editors.at(i)->expandButton()->text(), QStringLiteral("Sound source %1").arg(i + 1));
        // The mark on the title button is kept apart from selectedEditor, so the two are compared:
        // exactly one title may be marked while a panel is selected.
        if (editors.at(i)->expandButton()->property("selected").toBool())
            ++selectedCount;
    }
    if (selectedArea < 0) {
        QCOMPARE(dialog.selectedEditor(), nullptr);
        // Remove without a selected panel does nothing.
        dialog.onRemoveClicked();
    } else {
        QVERIFY(dialog.selectedEditor());
        QCOMPARE(dialog.selectedEditor()->address().m_areaId, selectedArea);
        QCOMPARE(selectedCount, 1);
    }
}

void tst_SoundSystemEditor::panelSelection()
{
    addSources(m_north, {1, 2});
    SoundSystemEditor dialog(m_project.get(), m_north, nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    SoundSourceDeviceEditor *first = dialog.deviceEditors().first();
    SoundSourceDeviceEditor *second = dialog.deviceEditors().last();
    QCOMPARE(dialog.selectedEditor(), second);
    // A cell of the first panel becomes current: that panel is selected and its help shown.
    first->table()->setCurrentIndex(first->model()->index(SoundSourceDeviceModel::ROW_DESCRIPTION_INDEX, 0));
    QCOMPARE(dialog.selectedEditor(), first);
    QVERIFY(first->expandButton()->property("selected").toBool());
    QVERIFY(!second->expandButton()->property("selected").toBool());
    // The help pane is found by its object name, which therefore must not change on its own.
    auto *help = dialog.findChild<QTextEdit *>(QStringLiteral("helpMessage"));
    QVERIFY(help);
    QVERIFY(help->toPlainText().contains(QStringLiteral("Set the description of the sound source")));
}

void tst_SoundSystemEditor::duplicateAreasRefuseTheConfirm()
{
    addSources(m_north, {1, 2});
    SoundSystemEditor dialog(m_project.get(), m_north, nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    SoundSourceDeviceModel *second = dialog.deviceEditors().last()->model();
    // The clash is made after the dialog has opened; areas are not compared while editing, so the
    // model accepts the value.
    QVERIFY(second->setData(second->index(0, 1), QVariant::fromValue(DeviceAddress(1, -1, -1, -1, 0))));
    QPushButton *confirm = button(&dialog, QStringLiteral("Confirm"));
    QVERIFY(confirm);
    confirm->click();
    // The message names the area that occurs twice, and the dialog stays open with both panels for
    // correction.
    QCOMPARE(m_prompter->texts(), QStringList{QStringLiteral("There is more than one source with address \"1\"")});
    QCOMPARE(m_prompter->seen().first().icon, QMessageBox::Warning);
    QCOMPARE(m_prompter->seen().first().buttons, QStringList{QStringLiteral("OK")});
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.deviceEditors().size(), 2);
    // A refused confirm is no confirm: the window's close button now simply closes.
    QVERIFY(!dialog.accepted());
    dialog.close();
    QVERIFY(!dialog.isVisible());
    // Still the one box from the refused Confirm: closing the window does not check the areas
    // again.
    QCOMPARE(m_prompter->seen().size(), 1);
    QVERIFY(!dialog.accepted());
}

void tst_SoundSystemEditor::distinctAreasConfirm()
{
    addSources(m_north, {1, 2});
    SoundSystemEditor dialog(m_project.get(), m_north, nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    button(&dialog, QStringLiteral("Confirm"))->click();
    QVERIFY(m_prompter->seen().isEmpty());
    QVERIFY(!dialog.isVisible());
    // The window is hidden after any way of closing it. It is accepted() that tells a Confirm from
    // the rest.
    QVERIFY(dialog.accepted());
}

// Without a project the maximum is 0, so the first Add already exceeds it and brings the box
// instead of a panel. Remove finds nothing selected and does nothing.
void tst_SoundSystemEditor::noProject()
{
    SoundSystemEditor dialog(nullptr, m_north, nullptr);
    QCOMPARE(dialog.maxSourcesCount(), 0);
    QVERIFY(dialog.deviceEditors().isEmpty());
    dialog.onAddClicked();
    QCOMPARE(m_prompter->texts(), QStringList{QStringLiteral("Maximum number of sound sources is 0")});
    dialog.onRemoveClicked();
    QVERIFY(dialog.deviceEditors().isEmpty());
}

QTEST_MAIN(tst_SoundSystemEditor)
#include "tst_SoundSystemEditor.moc"
