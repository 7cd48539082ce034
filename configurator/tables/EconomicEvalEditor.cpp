/*
 * Runs the dialog on a table model that holds copies of the three values: the delegate edits the
 * model, and the getters read it back. Moving to another cell shows that cell's help text.
 */
#include "configurator/tables/EconomicEvalEditor.h"

#include "configurator/tables/BasePropertyEditorControl.h"
#include "configurator/tables/EconomicEvalDelegate.h"
#include "configurator/tables/EconomicEvalTableModel.h"

#include <QTableView>
#include <QVBoxLayout>

namespace Kelvora {
namespace Configurator {
namespace Editors {

using Kelvora::Utilities::Devices::DeviceEnums;
using TableModels::EconomicEvalTableModel;

EconomicEvalEditor::EconomicEvalEditor(bool presence, DeviceEnums::Currency currency, double tariff,
                                       QWidget *parent)
    : BaseEditorDialog(false, parent), m_model(nullptr)
{
    setWindowTitle(tr("Economic evaluation"));
    auto *control = new BasePropertyEditorControl(tr("Economic evaluation"), nullptr);
    QTableView *table = control->table();
    // The table is the parent of the model and of the delegate below because setModel() and
    // setItemDelegate() take no ownership.
    m_model = new EconomicEvalTableModel(presence, currency, tariff, table);
    table->setModel(m_model);
    table->setItemDelegate(new EditDelegates::EconomicEvalDelegate(table));
    // Connected after setModel(), which gives the view a new selection model; before that there is
    // none to connect to.
    connect(table->selectionModel(), SIGNAL(currentChanged(QModelIndex,QModelIndex)), this,
            SLOT(tableSelectionChanged(QModelIndex,QModelIndex)));
    contentLayout()->addWidget(control);
}

bool EconomicEvalEditor::presence() const
{
    return m_model ? m_model->presence() : false;
}

DeviceEnums::Currency EconomicEvalEditor::currency() const
{
    return m_model ? m_model->currency() : DeviceEnums::CurrencyEuro;
}

double EconomicEvalEditor::tariff() const
{
    return m_model ? m_model->tariff() : 0.0;
}

// Follows the current cell, not the selection; an invalid index yields the model's empty message.
void EconomicEvalEditor::tableSelectionChanged(QModelIndex current, QModelIndex previous)
{
    Q_UNUSED(previous);
    if (m_model)
        displayHelpMessage(m_model->getHelpMessage(current).toHtml());
}

} // namespace Editors
} // namespace Configurator
} // namespace Kelvora
