/*
 * Shows the OFF command in a small table above a scrolling column of editors, one for each
 * favourite command. The constructor fills both from the device; without a device it stops early,
 * and the null pointers and empty list it leaves are what the other methods test for. The order of
 * m_commandEditors is the order on screen and gives the titles their numbers, while
 * m_selectedEditor is the editor that Remove acts on. Adding a command and showing the OFF command
 * both check the shared limit through commandsCount().
 */
#include "configurator/tables/ThermoregCommandsEditor.h"

#include "configurator/common/Prompter.h"
#include "configurator/tables/ThermoregulationCommandEditor.h"
#include "configurator/tables/ThermoregulationOffCmdDelegate.h"
#include "configurator/tables/ThermoregulationOffCmdModel.h"
#include "devices/ThermoregulationDeviceProperties.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollArea>
#include <QTableView>
#include <QVBoxLayout>

using Kelvora::Configurator::TableModels::ThermoregulationOffCmdModel;
using Kelvora::Devices::DeviceAddress;
using Kelvora::Devices::ThermoregulationCommandProperties;
using Kelvora::Devices::ThermoregulationDeviceProperties;

namespace Kelvora {
namespace Configurator {
namespace Editors {

ThermoregCommandsEditor::ThermoregCommandsEditor(const ThermoregulationDeviceProperties *device,
                                                 QWidget *parent)
    : BaseEditorDialog(true, parent), m_addressType(Devices::AddressTypeAirConditionerCommand),
      m_selectedEditor(nullptr), m_editorsLayout(nullptr), m_scrollArea(nullptr),
      m_editorsWidget(nullptr), m_offCmdTable(nullptr), m_offCmdModel(nullptr)
{
    setWindowTitle(tr("Commands"));
    setAccessibleName(tr("Commands"));
    // Without a device the layout, table and OFF model stay null, so commandsCount() is 0,
    // offCmdAddress() is null and onAddClicked() does nothing.
    if (!device)
        return;
    contentLayout()->setSpacing(0);
    setMinimumSize(MIN_WIDTH, MIN_HEIGHT);

    // Needs no parent here, because setWidget() below passes it to the scroll area, which then
    // owns it.
    m_editorsWidget = new QWidget();
    m_editorsWidget->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    m_editorsLayout = new QVBoxLayout(m_editorsWidget);
    m_editorsLayout->setContentsMargins(0, 0, 0, 0);
    m_editorsLayout->setSpacing(0);
    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setWidget(m_editorsWidget);
    // Lets the column follow the width of the viewport, which matters because the horizontal
    // scroll bar is switched off.
    m_scrollArea->setWidgetResizable(true);
    m_scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    // Must come before the addWidget() calls, since it creates m_offCmdTable.
    initializeOffCommandEditor(device);
    contentLayout()->addWidget(m_offCmdTable);
    contentLayout()->addWidget(m_scrollArea);

    // addEditor() selects what it adds, so the dialog opens with the last command selected.
    for (const ThermoregulationCommandProperties *command : device->commands())
        addEditor(command);
    updateEditorTitles();
}

void ThermoregCommandsEditor::initializeOffCommandEditor(const ThermoregulationDeviceProperties *device)
{
    m_offCmdModel = new ThermoregulationOffCmdModel(device->m_offCommand.address(),
                                                    device->m_showOffCommand, this);
    m_offCmdTable = new QTableView(this);
    m_offCmdTable->setAccessibleName(tr("OFF command"));
    m_offCmdTable->setModel(m_offCmdModel);
    // The view does not take ownership of a delegate; the table is passed as its parent so that
    // both are destroyed together.
    m_offCmdTable->setItemDelegate(new EditDelegates::ThermoregulationOffCmdDelegate(m_offCmdTable));
    m_offCmdTable->horizontalHeader()->hide();
    m_offCmdTable->verticalHeader()->hide();
    m_offCmdTable->verticalHeader()->setDefaultSectionSize(22);
    m_offCmdTable->horizontalHeader()->setStretchLastSection(true);
    // CurrentChanged opens the editor as soon as a cell becomes the current one, without a second
    // click.
    m_offCmdTable->setEditTriggers(QAbstractItemView::CurrentChanged | QAbstractItemView::SelectedClicked |
                                   QAbstractItemView::EditKeyPressed);
    // Read after the model and the section size of 22 are set, as it depends on both. Two rows of
    // 22 pixels would give 2 * 22 + 2 = 46.
    m_offCmdTable->setMaximumHeight(m_offCmdTable->rowHeight(0) * m_offCmdModel->rowCount() + 2);
    m_offCmdTable->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    m_offCmdTable->resizeColumnToContents(0);
    connect(m_offCmdModel, SIGNAL(presenceChanged()), this, SLOT(onOffCmdPresenceChanged()));
    connect(m_offCmdTable, SIGNAL(clicked(QModelIndex)), this, SLOT(offCommandEditorClicked(QModelIndex)));
}

bool ThermoregCommandsEditor::offCommandPresence() const
{
    return m_offCmdModel && m_offCmdModel->presence();
}

// The pointer refers to the address inside the OFF model, a child of this dialog, so it must not
// be used after the dialog is gone.
const DeviceAddress *ThermoregCommandsEditor::offCmdAddress() const
{
    return m_offCmdModel ? &m_offCmdModel->address() : nullptr;
}

// A hidden OFF command takes no place: four favourites count as 4, and as 5 once the OFF command
// is shown.
int ThermoregCommandsEditor::commandsCount() const
{
    return int(m_commandEditors.size()) + (offCommandPresence() ? 1 : 0);
}

// Returns the first match. Commands added in the dialog are created with EMPTY_ID, so an id cannot
// tell them apart; use commandEditors() to reach them.
ThermoregulationCommandEditor *ThermoregCommandsEditor::getEditor(int id) const
{
    for (ThermoregulationCommandEditor *editor : m_commandEditors) {
        if (editor->originalId() == id)
            return editor;
    }
    return nullptr;
}

// Reads what it needs from the command and does not keep the pointer, so onAddClicked() can pass a
// local object.
void ThermoregCommandsEditor::addEditor(const ThermoregulationCommandProperties *command)
{
    // The size is taken before the append: with two editors present the new one becomes "Favorite
    // command 3".
    const QString title = tr("Favorite command %1").arg(m_commandEditors.size() + 1);
    auto *editor = new ThermoregulationCommandEditor(command->address(), command->description(),
                                                     command->id(), m_addressType, title,
                                                     m_editorsWidget);
    m_commandEditors.append(editor);
    connect(editor, SIGNAL(helpMessageChanged(QString)), this, SLOT(displayHelpMessage(QString)));
    connect(editor, SIGNAL(selected()), this, SLOT(onEditorSelected()));
    m_editorsLayout->addWidget(editor);
    selectEditor(editor);
}

// Takes the editor out of the layout and the list, selects a neighbour, renumbers the rest and
// only then deletes it. An editor that is not in the list is ignored.
void ThermoregCommandsEditor::removeEditor(ThermoregulationCommandEditor *editor)
{
    const int position = int(m_commandEditors.indexOf(editor));
    if (position < 0)
        return;
    disconnect(editor, SIGNAL(helpMessageChanged(QString)), this, SLOT(displayHelpMessage(QString)));
    disconnect(editor, SIGNAL(selected()), this, SLOT(onEditorSelected()));
    m_editorsLayout->removeWidget(editor);
    const int count = int(m_commandEditors.size());
    // This is a position in the list after removal. Of three editors, removing position 1 gives 1,
    // the former third; removing position 2 gives 1, the new last one; removing a sole editor
    // gives -1, so nothing is selected.
    const int next = position == count - 1 ? count - 2 : position;
    m_commandEditors.removeAt(position);
    // Cleared first so that selectEditor() does not touch the button of the editor that is
    // leaving.
    if (m_selectedEditor == editor)
        m_selectedEditor = nullptr;
    selectEditor(next >= 0 && next < m_commandEditors.size() ? m_commandEditors.at(next) : nullptr);
    updateEditorTitles();
    // The editor is destroyed at once, so this method must not be called from a signal sent by
    // that same editor.
    delete editor;
}

// Moves the "selected" mark from the old editor's button to the new one's; null just clears the
// selection. Unmarking comes first, so selecting the current editor again leaves it marked.
void ThermoregCommandsEditor::selectEditor(ThermoregulationCommandEditor *editor)
{
    if (m_selectedEditor)
        m_selectedEditor->expandButton()->setProperty("selected", false);
    if (editor)
        editor->expandButton()->setProperty("selected", true);
    // The property selects the panel style's rule only once the style sheet is applied again.
    setStyleSheet(styleSheet());
    m_selectedEditor = editor;
}

// Closes the gap after a removal: when the second of three goes, "Favorite command 3" becomes
// "Favorite command 2".
void ThermoregCommandsEditor::updateEditorTitles()
{
    for (int i = 0; i < m_commandEditors.size(); ++i)
        m_commandEditors.at(i)->setTitle(tr("Favorite command %1").arg(i + 1));
}

void ThermoregCommandsEditor::showLimitMessage()
{
    Prompter::Box box;
    box.icon = QMessageBox::Information;
    box.title = QCoreApplication::applicationName();
    box.text = tr("Maximum number of commands is %1").arg(ThermoregulationDeviceProperties::MAX_COMMANDS_COUNT);
    box.buttons = {{tr("OK"), QMessageBox::AcceptRole}};
    // Index 0 is the only button in the box, so it serves as both default and escape choice.
    box.defaultButton = 0;
    box.escapeButton = 0;
    box.parent = this;
    Prompter::instance()->ask(box);
}

void ThermoregCommandsEditor::onAddClicked()
{
    // A dialog built without a record has nowhere to put a command.
    if (!m_editorsLayout)
        return;
    // Uses >= because the new command is not counted yet. If the limit were 5, four favourites and
    // a shown OFF command would already refuse another.
    if (commandsCount() >= ThermoregulationDeviceProperties::MAX_COMMANDS_COUNT) {
        showLimitMessage();
        return;
    }
    // A new command starts in area 1 with EMPTY_ID, which marks it as having no id of its own yet.
    const ThermoregulationCommandProperties command(
            DeviceAddress(1, DeviceAddress::EMPTY_INT_VALUE, DeviceAddress::EMPTY_INT_VALUE,
                          DeviceAddress::EMPTY_INT_VALUE, 0),
            tr("Command"), ThermoregulationCommandProperties::EMPTY_ID);
    addEditor(&command);
}

void ThermoregCommandsEditor::onRemoveClicked()
{
    if (m_selectedEditor)
        removeEditor(m_selectedEditor);
}

// sender() is set only while a signal is being delivered; on a direct call it is null and the
// selection stays as it is.
void ThermoregCommandsEditor::onEditorSelected()
{
    if (auto *editor = qobject_cast<ThermoregulationCommandEditor *>(sender()))
        selectEditor(editor);
}

void ThermoregCommandsEditor::onOffCmdPresenceChanged()
{
    if (!m_offCmdModel)
        return;
    // Uses > because the model already reports the OFF command as shown and it is counted. With a
    // limit of 5, five favourites make 6, and the OFF command is hidden again.
    if (m_offCmdModel->presence() &&
        commandsCount() > ThermoregulationDeviceProperties::MAX_COMMANDS_COUNT) {
        showLimitMessage();
        // If this leads to another presenceChanged(), the slot finds presence() false and stops,
        // so the message is not repeated.
        m_offCmdModel->setPresence(false);
    }
}

void ThermoregCommandsEditor::offCommandEditorClicked(QModelIndex index)
{
    if (m_offCmdModel)
        displayHelpMessage(m_offCmdModel->getHelpMessage(index).toHtml());
}

} // namespace Editors
} // namespace Configurator
} // namespace Kelvora
