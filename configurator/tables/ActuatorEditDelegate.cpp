/*
 * Picks the editor for a cell of an actuator table and carries its result back to the model.
 * createEditor() compares the cell's column with the model's own column indexes and gives address,
 * PUL and groups cells their own editors; other columns go to the base delegate. setModelData()
 * makes the same comparison when the edit ends, but writes only PUL and groups itself and leaves
 * the address to the base class.
 */
#include "configurator/tables/ActuatorEditDelegate.h"

#include "configurator/tables/AddressEditor.h"
#include "configurator/tables/AddressTreeModel.h"
#include "configurator/tables/BaseTableModel.h"
#include "configurator/tables/GroupsEditor.h"
#include "configurator/tables/YesNoEditor.h"
#include "devices/BaseDeviceProperties.h"

namespace Kelvora {
namespace Configurator {
namespace EditDelegates {

ActuatorEditDelegate::ActuatorEditDelegate(QObject *parent) : BaseDeviceEditDelegate(parent)
{
}

QWidget *ActuatorEditDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                            const QModelIndex &index) const
{
    const TableModels::BaseTableModel *tableModel = model(index);
    // Without a table model or a record for the row there is no address to edit, so the base class
    // decides.
    const Devices::BaseDeviceProperties *record = tableModel ? tableModel->device(index.row()) : nullptr;
    if (!record)
        return BaseDeviceEditDelegate::createEditor(parent, option, index);
    const int column = index.column();
    if (column == tableModel->columnIndex(TableModels::ColumnAddress)) {
        auto *editor = new Editors::AddressEditor(parent);
        // The tree model is a child of the dialog and is deleted with it.
        editor->setModel(new TableModels::AddressTreeModel(record->m_address,
                                                           Devices::AddressTypeLight, editor));
        return editor;
    }
    if (column == tableModel->columnIndex(TableModels::ColumnPul)) {
        auto *editor = new Editors::YesNoEditor(record->m_address.m_pul != 0, parent);
        rememberChoice(editor);
        // Connected after the editor has its opening value, so building it cannot end the edit.
        connect(editor, SIGNAL(currentIndexChanged(int)), this, SLOT(endEditing()));
        return editor;
    }
    if (column == tableModel->columnIndex(TableModels::ColumnGroups))
        return new Editors::GroupsEditor(record->m_address.m_groups, parent);
    return BaseDeviceEditDelegate::createEditor(parent, option, index);
}

void ActuatorEditDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                        const QModelIndex &index) const
{
    const TableModels::BaseTableModel *tableModel = this->model(index);
    if (tableModel && index.column() == tableModel->columnIndex(TableModels::ColumnPul)) {
        if (auto *yesNo = qobject_cast<Editors::YesNoEditor *>(editor)) {
            if (choiceChanged(yesNo))
                model->setData(index, yesNo->currentData(), Qt::EditRole);
        }
        // Returns even when nothing was written, so the base class does not handle a PUL cell as
        // well.
        return;
    }
    if (tableModel && index.column() == tableModel->columnIndex(TableModels::ColumnGroups)) {
        auto *groupsEditor = qobject_cast<Editors::GroupsEditor *>(editor);
        // A dialog that was not accepted leaves the stored groups as they are.
        if (groupsEditor && groupsEditor->accepted()) {
            QList<int> groups;
            groupsEditor->getSelectedGroups(groups);
            model->setData(index, QVariant::fromValue(groups), Qt::EditRole);
        }
        return;
    }
    BaseDeviceEditDelegate::setModelData(editor, model, index);
}

} // namespace EditDelegates
} // namespace Configurator
} // namespace Kelvora
