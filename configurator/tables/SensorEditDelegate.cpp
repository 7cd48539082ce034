/*
 * Opens the address dialog for the address column and leaves the other columns to the base
 * delegate.
 */
#include "configurator/tables/SensorEditDelegate.h"

#include "configurator/tables/AddressEditor.h"
#include "configurator/tables/BaseTableModel.h"
#include "configurator/tables/SensorAddressModel.h"
#include "devices/BaseDeviceProperties.h"

namespace Kelvora {
namespace Configurator {
namespace EditDelegates {

SensorEditDelegate::SensorEditDelegate(QObject *parent) : BaseDeviceEditDelegate(parent)
{
}

QWidget *SensorEditDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                          const QModelIndex &index) const
{
    const TableModels::BaseTableModel *tableModel = model(index);
    // The index may have no table model, or its row no device; in both cases record is null and
    // the base delegate takes the request.
    const Devices::BaseDeviceProperties *record = tableModel ? tableModel->device(index.row()) : nullptr;
    if (record && index.column() == tableModel->columnIndex(TableModels::ColumnAddress)) {
        auto *editor = new Editors::AddressEditor(parent);
        // The editor is the parent of the model, so the model is deleted together with it.
        editor->setModel(new TableModels::SensorAddressModel(record->m_address, editor));
        return editor;
    }
    return BaseDeviceEditDelegate::createEditor(parent, option, index);
}

} // namespace EditDelegates
} // namespace Configurator
} // namespace Kelvora
