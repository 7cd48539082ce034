/*
 * Shows one command as a table inside a property panel and reports its changes to the outside. The
 * constructor joins a ScenarioItemModel and its edit delegate to the table; after that the model
 * is the sole holder of the command, and the accessors look it up through the table each time.
 * Model changes come back through dataChanged, which adjusts the panel's height and announces a
 * changed presence.
 */
#include "configurator/tables/ScenarioItemEditor.h"

#include "configurator/tables/ScenarioItemEditDelegate.h"
#include "configurator/tables/ScenarioItemModel.h"

#include <QTableView>

using Kelvora::Configurator::TableModels::ScenarioItemModel;

namespace Kelvora {
namespace Configurator {
namespace Editors {

namespace {
ScenarioItemModel *itemModel(const QTableView *table)
{
    // Gives null when the table has no model or one of another type, so callers test the result.
    return qobject_cast<ScenarioItemModel *>(table->model());
}
} // namespace

ScenarioItemEditor::ScenarioItemEditor(const Devices::ScheduledScenarioItem &item, const QString &title,
                                       QWidget *parent)
    : BasePropertyEditorControl(title, parent)
{
    auto *model = new ScenarioItemModel(item, this);
    table()->setModel(model);
    table()->setItemDelegate(new EditDelegates::ScenarioItemEditDelegate(table()));
    updateTableHeight();
    connect(model, SIGNAL(dataChanged(QModelIndex,QModelIndex)), this, SLOT(dataChanged(QModelIndex)));
    // Setting a model gives the view a new selection model, so this connection has to come after
    // setModel.
    connect(table()->selectionModel(), SIGNAL(currentChanged(QModelIndex,QModelIndex)), this,
            SLOT(currentIndexChanged(QModelIndex,QModelIndex)));
}

bool ScenarioItemEditor::presence() const
{
    const ScenarioItemModel *model = itemModel(table());
    return model && model->index(ScenarioItemModel::ROW_PRESENCE, 1).data(Qt::EditRole).toBool();
}

void ScenarioItemEditor::setPresence(bool presence)
{
    ScenarioItemModel *model = itemModel(table());
    if (!model || this->presence() == presence)
        return;
    // The model emits dataChanged during this call, so presenceChanged is raised before the table
    // is opened or resized below.
    model->setData(model->index(ScenarioItemModel::ROW_PRESENCE, 1), presence, Qt::EditRole);
    if (table()->isHidden())
        onShowButtonClicked();
    else
        updateTableHeight();
}

Devices::ScheduledScenarioItem ScenarioItemEditor::createItem() const
{
    const ScenarioItemModel *model = itemModel(table());
    return model ? model->createItem() : Devices::ScheduledScenarioItem();
}

void ScenarioItemEditor::dataChanged(QModelIndex index)
{
    updateTableHeight();
    // The panel grows and shrinks with the rows of its command.
    if (isVisible())
        setMinimumHeight(sizeHint().height());
    // A presence change is reported with the presence row as its top left cell, whereas a type
    // change starts one row lower and does not raise this signal.
    if (index.row() == ScenarioItemModel::ROW_PRESENCE)
        Q_EMIT presenceChanged();
}

void ScenarioItemEditor::currentIndexChanged(QModelIndex current, QModelIndex previous)
{
    Q_UNUSED(previous);
    if (const ScenarioItemModel *model = itemModel(table()))
        Q_EMIT helpMessageChanged(model->getHelpMessage(current).toHtml());
}

} // namespace Editors
} // namespace Configurator
} // namespace Kelvora
