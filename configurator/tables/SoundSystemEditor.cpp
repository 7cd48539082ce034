/*
 * Shows the sound sources of one gateway as a scrollable column of panels and lets the user add,
 * remove and select them. The constructor reads the project once and builds the first panels;
 * after that the list of panels is the state that adding, removing, numbering and the duplicate
 * check work on, and the project is not touched from here. One panel is marked as selected at a
 * time, and removal acts on that one. Closing an accepted dialog first compares the areas of the
 * panels and cancels the close when two are equal.
 */
#include "configurator/tables/SoundSystemEditor.h"

#include "configurator/common/Prompter.h"
#include "configurator/tables/SoundSourceDeviceEditor.h"
#include "devices/Configuration.h"
#include "devices/ConfigUtilities.h"
#include "devices/SoundSourceDeviceProperties.h"
#include "devices/Utilities.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QTableWidget>
#include <QVBoxLayout>

using Kelvora::Devices::BaseDeviceProperties;
using Kelvora::Devices::DeviceAddress;

namespace Kelvora {
namespace Configurator {
namespace Editors {

SoundSystemEditor::SoundSystemEditor(const Devices::Configuration *configuration, int serverId,
                                     QWidget *parent)
    : BaseEditorDialog(true, parent), m_maxSourcesCount(0), m_editorsLayout(nullptr),
      m_scrollArea(nullptr), m_editorsWidget(nullptr),
      m_addressType(Devices::AddressTypeSoundSource), m_serverId(serverId),
      m_selectedEditor(nullptr)
{
    setWindowTitle(tr("Sound sources"));
    setAccessibleName(tr("Sound sources"));
    // Without a project the dialog stays empty: the layout pointer remains null and the maximum 0,
    // so onAddClicked makes no panel and onRemoveClicked finds nothing selected.
    if (!configuration)
        return;
    setMinimumSize(310, 500);
    const int type = configuration->soundSystemType(serverId);
    // Any type other than the basic one gives the panels the multichannel address type. It is
    // fixed here for the dialog's lifetime, so panels added later get the same one.
    m_addressType = type == Devices::SoundSystemTypeBasic ? Devices::AddressTypeSoundSource
                                                          : Devices::AddressTypeSoundSourceMultichannel;
    QList<BaseDeviceProperties *> devices;
    configuration->getDevicesByGroup(devices, Devices::DeviceGroupSoundSources, serverId, true);

    contentLayout()->setSpacing(0);
    initializeTypeTable(type);
    m_maxSourcesCount = configuration->maxSoundSourcesCount(serverId);

    m_editorsWidget = new QWidget(nullptr);
    // The scroll area resizes its widget to the viewport. The Maximum policy stops that at the
    // size hint, so a few panels keep their own height instead of being stretched over the free
    // space.
    QSizePolicy policy = m_editorsWidget->sizePolicy();
    policy.setVerticalPolicy(QSizePolicy::Maximum);
    m_editorsWidget->setSizePolicy(policy);
    m_editorsLayout = new QVBoxLayout(m_editorsWidget);
    m_editorsLayout->setContentsMargins(0, 0, 0, 0);
    m_editorsLayout->setSpacing(0);
    m_scrollArea = new QScrollArea(nullptr);
    m_scrollArea->setWidget(m_editorsWidget);
    m_scrollArea->setWidgetResizable(true);
    m_scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    contentLayout()->addWidget(m_scrollArea);

    // With a maximum of 4 and six sources in the project, four panels are made and the last two
    // ids are not recorded.
    const int shown = qMin(m_maxSourcesCount, int(devices.size()));
    for (int i = 0; i < shown; ++i) {
        const BaseDeviceProperties *device = devices.at(i);
        if (!device)
            continue;
        // The ids are recorded here and nowhere else. Adding or removing panels leaves the list
        // alone, so comparing it with the remaining panels tells which sources the user took out.
        m_shownDeviceIds.append(device->m_id);
        addEditor(*device);
    }
}

void SoundSystemEditor::initializeTypeTable(int soundSystemType)
{
    // The table is disabled because the type is for reading here; the Type row of SoundSystemModel
    // is where it changes.
    auto *table = new QTableWidget(1, 2, this);
    table->setAccessibleName(tr("Sound system type"));
    table->setEnabled(false);
    table->horizontalHeader()->hide();
    table->verticalHeader()->hide();
    table->verticalHeader()->setDefaultSectionSize(20);
    table->setRowHeight(0, 20);
    table->horizontalHeader()->setStretchLastSection(true);
    table->setMaximumHeight(21);
    table->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    table->setItem(0, 0, new QTableWidgetItem(tr("Type")));
    table->setItem(0, 1, new QTableWidgetItem(Devices::ConfigUtilities::getSoundSystemTypeString(soundSystemType)));
    contentLayout()->addWidget(table);
}

void SoundSystemEditor::addEditor(const BaseDeviceProperties &device)
{
    // The number is taken before the panel joins the list, hence the + 1: with two panels present
    // the new one is number 3.
    const QString title = tr("Sound source %1").arg(m_deviceEditors.size() + 1);
    auto *editor = new SoundSourceDeviceEditor(device.m_address, device.m_description,
                                               device.m_deviceType, device.m_id, m_addressType,
                                               title, nullptr);
    m_deviceEditors.append(editor);
    connect(editor, SIGNAL(helpMessageChanged(QString)), this, SLOT(displayHelpMessage(QString)));
    connect(editor, SIGNAL(selected()), this, SLOT(onEditorSelected()));
    // The panel is made without a parent; adding it to the layout makes it a child of
    // m_editorsWidget.
    m_editorsLayout->addWidget(editor);
    selectEditor(editor);
}

void SoundSystemEditor::onAddClicked()
{
    if (m_editorsLayout && m_maxSourcesCount > m_deviceEditors.size()) {
        // A new source starts on area 1. If another panel already has area 1, closeEvent refuses
        // the confirm until one of the two is changed.
        const Devices::SoundSourceDeviceProperties source(
                Devices::Utilities::emtpyDeviceId(), Devices::DeviceTypeSoundSourceTuner,
                DeviceAddress(1, DeviceAddress::DEFAULT_POINT_VALUE, DeviceAddress::LEVEL_PRIVATE_RISER,
                              DeviceAddress::DEFAULT_INTERFACE_VALUE, 0),
                QObject::tr("Sound source"));
        addEditor(source);
        m_scrollArea->verticalScrollBar()->setValue(m_scrollArea->verticalScrollBar()->maximum());
        return;
    }
    Prompter::inform(this, QApplication::applicationName(),
                     tr("Maximum number of sound sources is %1").arg(m_maxSourcesCount));
}

void SoundSystemEditor::onRemoveClicked()
{
    if (m_selectedEditor)
        removeEditor(m_selectedEditor);
}

// The panel leaves the list before a neighbour is selected, and is deleted last, because
// selectEditor still reaches the old selection to clear its mark.
void SoundSystemEditor::removeEditor(SoundSourceDeviceEditor *editor)
{
    const int position = int(m_deviceEditors.indexOf(editor));
    if (!editor || position < 0)
        return;
    disconnect(editor, SIGNAL(helpMessageChanged(QString)), this, SLOT(displayHelpMessage(QString)));
    disconnect(editor, SIGNAL(selected()), this, SLOT(onEditorSelected()));
    m_editorsLayout->removeWidget(editor);
    const int count = int(m_deviceEditors.size());
    // The index counts in the list after the removal. Of three panels, removing position 0 selects
    // the new position 0, the former second; removing position 2 selects position 1. For a single
    // panel it is -1, which the empty check keeps from being used.
    const int next = position == count - 1 ? count - 2 : position;
    m_deviceEditors.removeAt(position);
    if (m_deviceEditors.isEmpty())
        m_selectedEditor = nullptr;
    else
        selectEditor(m_deviceEditors.at(next));
    updateEditorTitles();
    delete editor;
}

// The old mark is cleared before the new one is set, so selecting the selected panel again leaves
// it marked.
void SoundSystemEditor::selectEditor(SoundSourceDeviceEditor *editor)
{
    if (m_selectedEditor)
        m_selectedEditor->expandButton()->setProperty("selected", false);
    if (editor) {
        editor->expandButton()->setProperty("selected", true);
        // Styles follow a dynamic property only when the style sheet is applied again.
        setStyleSheet(styleSheet());
    }
    m_selectedEditor = editor;
}

void SoundSystemEditor::onEditorSelected()
{
    // The panel is known only as the sender of the signal; a plain call, without a signal, changes
    // nothing.
    if (auto *editor = qobject_cast<SoundSourceDeviceEditor *>(sender()))
        selectEditor(editor);
}

void SoundSystemEditor::updateEditorTitles()
{
    for (int i = 0; i < m_deviceEditors.size(); ++i)
        m_deviceEditors.at(i)->setTitle(tr("Sound source %1").arg(i + 1));
}

// Only an accepted close is checked; a cancelled one goes straight to the base class. Areas 1, 2,
// 1 fail at the third panel, and ignoring the event keeps the dialog open with its panels as they
// were.
void SoundSystemEditor::closeEvent(QCloseEvent *event)
{
    if (!accepted()) {
        BaseEditorDialog::closeEvent(event);
        return;
    }
    QSet<int> areas;
    for (const SoundSourceDeviceEditor *editor : std::as_const(m_deviceEditors)) {
        const int area = editor->address().m_areaId;
        if (areas.contains(area)) {
            // A refused confirm is no confirm: a later close by the window's button or
            // by Escape writes nothing.
            setAccepted(false);
            Prompter::inform(this, QApplication::applicationName(),
                             tr("There is more than one source with address \"%1\"").arg(area),
                             QMessageBox::Warning);
            event->ignore();
            return;
        }
        areas.insert(area);
    }
    BaseEditorDialog::closeEvent(event);
}

} // namespace Editors
} // namespace Configurator
} // namespace Kelvora
