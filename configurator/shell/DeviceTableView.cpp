#include "configurator/shell/DeviceTableView.h"

#include "configurator/tables/BaseTableModel.h"
#include "devices/BaseDeviceProperties.h"

#include <QItemSelectionModel>

using Kelvora::Configurator::TableModels::BaseTableModel;

namespace Kelvora {
namespace Configurator {

DeviceTableView::DeviceTableView(QWidget *parent) : QTableView(parent)
{
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setTabKeyNavigation(false);
}

void DeviceTableView::selectedDevices(QList<int> &ids) const
{
    auto *tableModel = qobject_cast<BaseTableModel *>(model());
    if (!tableModel || !selectionModel())
        return;
    const QItemSelection selection = selectionModel()->selection();
    for (const QItemSelectionRange &range : selection) {
        for (const QModelIndex &index : range.indexes()) {
            const Devices::BaseDeviceProperties *record = tableModel->device(index.row());
            if (record && !ids.contains(record->m_id))
                ids.append(record->m_id);
        }
    }
}

bool DeviceTableView::hasSelectedDevice() const
{
    QList<int> ids;
    selectedDevices(ids);
    return !ids.isEmpty();
}

const QList<Devices::BaseDeviceProperties *> &DeviceTableView::devices() const
{
    static const QList<Devices::BaseDeviceProperties *> none;
    auto *tableModel = qobject_cast<BaseTableModel *>(model());
    return tableModel ? tableModel->devices() : none;
}

int DeviceTableView::devicesCount() const
{
    auto *tableModel = qobject_cast<BaseTableModel *>(model());
    return tableModel ? tableModel->rowCount(QModelIndex()) : 0;
}

void DeviceTableView::removeDevice(int id)
{
    if (auto *tableModel = qobject_cast<BaseTableModel *>(model()))
        tableModel->removeDevice(id);
}

} // namespace Configurator
} // namespace Kelvora
