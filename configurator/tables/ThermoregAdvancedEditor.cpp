/*
 * Builds a dialog of four stacked tables for a thermoregulation device: temperature limits and
 * step, modes, fan speeds and swing. init makes a model for each from the device's values, and
 * addPanel joins it to a table, a delegate and a slot. When the selection in a table changes, its
 * slot passes the matching model to showHelpOf, which displays the help of the current cell.
 * Nothing is written back to the device here.
 */
#include "configurator/tables/ThermoregAdvancedEditor.h"

#include "configurator/tables/BasePropertyEditorControl.h"
#include "configurator/tables/BoolPropertyEditorDelegate.h"
#include "configurator/tables/ThermoregFanModel.h"
#include "configurator/tables/ThermoregModeModel.h"
#include "configurator/tables/ThermoregSwingModel.h"
#include "configurator/tables/ThermoregTemperatureDelegate.h"
#include "configurator/tables/ThermoregTemperatureEditModel.h"
#include "devices/ThermoregulationDeviceProperties.h"

#include <QItemSelectionModel>
#include <QTableView>
#include <QVBoxLayout>

using Kelvora::Devices::ThermoregulationDeviceProperties;

namespace Kelvora {
namespace Configurator {
namespace Editors {

ThermoregAdvancedEditor::ThermoregAdvancedEditor(const ThermoregulationDeviceProperties *device,
                                                 QWidget *parent)
    : BaseEditorDialog(false, parent), m_temperatureModel(nullptr), m_modesModel(nullptr),
      m_fanModel(nullptr), m_swingModel(nullptr)
{
    setWindowTitle(tr("Parameters"));
    setAccessibleName(tr("Parameters"));
    // Without a device the dialog has its titles but no panels, and the four model pointers stay
    // null.
    if (device)
        init(device);
}

QSize ThermoregAdvancedEditor::sizeHint() const
{
    return QSize(MIN_WIDTH, MIN_HEIGHT);
}

void ThermoregAdvancedEditor::init(const ThermoregulationDeviceProperties *device)
{
    setMinimumSize(MIN_WIDTH, MIN_HEIGHT);
    contentLayout()->setSpacing(0);
    // The models are made before the panels because addPanel hands them to the tables at once. The
    // dialog is the parent of each model and so deletes them with itself.
    m_temperatureModel = new TableModels::ThermoregTemperatureEditModel(
            device->m_minTemperature, device->m_maxTemperature, device->m_step, this);
    m_modesModel = new TableModels::ThermoregModeModel(device->m_airConditioningModes, this);
    m_fanModel = new TableModels::ThermoregFanModel(device->m_fanSettings, this);
    m_swingModel = new TableModels::ThermoregSwingModel(device->airConditionerSwings(),
                                                        device->m_swingPresence, this);
    addPanel(tr("Temperature"), m_temperatureModel, new EditDelegates::ThermoregTemperatureDelegate(this),
             SLOT(temperatureEditorSelectionChanged(QItemSelection,QItemSelection)));
    addPanel(tr("Mode"), m_modesModel, new EditDelegates::BoolPropertyEditorDelegate(this),
             SLOT(modeEditorSelectionChanged(QItemSelection,QItemSelection)));
    addPanel(tr("Fan speed"), m_fanModel, new EditDelegates::BoolPropertyEditorDelegate(this),
             SLOT(fanEditorSelectionChanged(QItemSelection,QItemSelection)));
    addPanel(tr("Swing"), m_swingModel, new EditDelegates::BoolPropertyEditorDelegate(this),
             SLOT(swingEditorSelectionChanged(QItemSelection,QItemSelection)));
    // The panels go into the layout in the order in which addPanel appended them, which is the
    // order on screen.
    for (BasePropertyEditorControl *panel : std::as_const(m_panels))
        contentLayout()->addWidget(panel);
    // The stretch takes the height left over, so the panels stay together at the top.
    contentLayout()->addStretch(100);
}

BasePropertyEditorControl *ThermoregAdvancedEditor::addPanel(const QString &title,
                                                             TableModels::BaseModel *model,
                                                             QAbstractItemDelegate *delegate,
                                                             const char *slot)
{
    auto *panel = new BasePropertyEditorControl(title, this);
    // The model has to come first: setModel gives the table a new selection model, and a
    // connection made earlier would stay on the old one. The column width also needs it, since the
    // header has no columns until then.
    panel->table()->setModel(model);
    // A view does not take ownership of its delegate; the dialog, passed as parent in init,
    // deletes it.
    panel->table()->setItemDelegate(delegate);
    panel->table()->setColumnWidth(PARAMETER_NAME_COLUMN_ID, PARAMETER_NAME_COLUMN_WIDTH);
    panel->updateTableHeight();
    // The slot arrives as text from SLOT() and is matched by name at run time, so renaming one of
    // the four slots without changing init breaks the link with a warning, not a compile error.
    connect(panel->table()->selectionModel(), SIGNAL(selectionChanged(QItemSelection,QItemSelection)),
            this, slot);
    m_panels.append(panel);
    return panel;
}

// Works only while one of the slots below is handling a signal, as the table's selection model is
// found through sender(). Called otherwise, it leaves the help text unchanged.
void ThermoregAdvancedEditor::showHelpOf(TableModels::BaseModel *model)
{
    auto *selection = qobject_cast<QItemSelectionModel *>(sender());
    if (!selection || !model)
        return;
    // Help follows the current index, not the selected range, so a selection of several cells
    // still gives one message.
    displayHelpMessage(model->getHelpMessage(selection->currentIndex()).toHtml());
}

// This slot and the three after it differ only in the model they name; the selections passed in
// are not needed, because showHelpOf asks the sender for the current cell.
void ThermoregAdvancedEditor::temperatureEditorSelectionChanged(QItemSelection selected,
                                                                QItemSelection deselected)
{
    Q_UNUSED(selected);
    Q_UNUSED(deselected);
    showHelpOf(m_temperatureModel);
}

void ThermoregAdvancedEditor::modeEditorSelectionChanged(QItemSelection selected,
                                                         QItemSelection deselected)
{
    Q_UNUSED(selected);
    Q_UNUSED(deselected);
    showHelpOf(m_modesModel);
}

void ThermoregAdvancedEditor::fanEditorSelectionChanged(QItemSelection selected,
                                                        QItemSelection deselected)
{
    Q_UNUSED(selected);
    Q_UNUSED(deselected);
    showHelpOf(m_fanModel);
}

void ThermoregAdvancedEditor::swingEditorSelectionChanged(QItemSelection selected,
                                                          QItemSelection deselected)
{
    Q_UNUSED(selected);
    Q_UNUSED(deselected);
    showHelpOf(m_swingModel);
}

} // namespace Editors
} // namespace Configurator
} // namespace Kelvora
