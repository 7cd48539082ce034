/*
 * Puts the description and address of one command in an editable table and signals when that table
 * or the show button is used. Edits go from the view through its delegate into the panel's own
 * model, and the getters read them back from there. The record's command is not touched here:
 * ThermoregulationEditDelegate compares the panels with the record after the dialog is accepted.
 */
#include "configurator/tables/ThermoregulationCommandEditor.h"

#include "configurator/tables/ThermoregCommandEditDelegate.h"
#include "configurator/tables/ThermoregulationCommandModel.h"

#include <QTableView>

using Kelvora::Configurator::TableModels::ThermoregulationCommandModel;

namespace Kelvora {
namespace Configurator {
namespace Editors {

ThermoregulationCommandEditor::ThermoregulationCommandEditor(const Devices::DeviceAddress &address,
                                                             const QString &description,
                                                             int originalId,
                                                             Devices::AddressType addressType,
                                                             const QString &title, QWidget *parent)
    : BasePropertyEditorControl(title, parent),
      m_model(new ThermoregulationCommandModel(address, description, originalId, addressType, this))
{
    table()->setModel(m_model);
    table()->setItemDelegate(new EditDelegates::ThermoregCommandEditDelegate(table()));
    updateTableHeight();
    // The view gets its selection model for m_model in setModel, so this connection has to come
    // after it. It also follows keyboard moves, while clicked catches a click on the cell that is
    // already current.
    connect(table()->selectionModel(), SIGNAL(currentChanged(QModelIndex,QModelIndex)), this,
            SLOT(currentIndexChanged(QModelIndex,QModelIndex)));
    connect(table(), SIGNAL(clicked(QModelIndex)), this, SLOT(tableClicked(QModelIndex)));
}

Devices::DeviceAddress ThermoregulationCommandEditor::address() const
{
    return m_model->address();
}

QString ThermoregulationCommandEditor::description() const
{
    return m_model->description();
}

int ThermoregulationCommandEditor::originalId() const
{
    // No edit changes this id; syncDeviceCommands uses it to find the command that the panel
    // stands for.
    return m_model->originalDeviceId();
}

void ThermoregulationCommandEditor::onShowButtonClicked()
{
    BasePropertyEditorControl::onShowButtonClicked();
    Q_EMIT selected();
}

void ThermoregulationCommandEditor::onTableCellClicked(const QModelIndex &index)
{
    Q_EMIT helpMessageChanged(m_model->getHelpMessage(index).toHtml());
    Q_EMIT selected();
}

void ThermoregulationCommandEditor::tableClicked(QModelIndex index)
{
    onTableCellClicked(index);
}

void ThermoregulationCommandEditor::currentIndexChanged(QModelIndex current, QModelIndex previous)
{
    Q_UNUSED(previous);
    onTableCellClicked(current);
}

} // namespace Editors
} // namespace Configurator
} // namespace Kelvora
