/*
 * Shows devices in a row-selecting table and answers questions about them by casting the current
 * model to BaseTableModel. With no model, or one of another kind, the device queries come back
 * empty and removal does nothing; textsWidth() works with whichever model is set.
 */
#include "configurator/shell/DeviceTableView.h"

#include "configurator/tables/BaseTableModel.h"
#include "devices/BaseDeviceProperties.h"

#include <QItemSelectionModel>
#include <QStyledItemDelegate>

using Kelvora::Configurator::TableModels::BaseTableModel;

namespace Kelvora {
namespace Configurator {

DeviceTableView::DeviceTableView(QWidget *parent) : QTableView(parent)
{
    setSelectionBehavior(QAbstractItemView::SelectRows);
    // Tab moves the focus out of the table instead of from cell to cell.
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
            // A selected row yields an index per selectable cell, so three columns meet the same
            // id three times and add it once.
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
    // Static because a reference is returned, which must outlive the call when there is no table
    // model.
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

int DeviceTableView::textsWidth(int column, int rows) const
{
    const QAbstractItemModel *tableModel = model();
    if (!tableModel)
        return 0;
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QStyledItemDelegate measure;
    int widest = 0;
    // With 800 rows and a limit of 500, rows 0 to 499 are measured.
    const int count = qMin(tableModel->rowCount(), rows);
    for (int row = 0; row < count; ++row)
        widest = qMax(widest, measure.sizeHint(option, tableModel->index(row, column)).width());
    // The grid line takes one pixel of the column, so a widest cell of 80 gives 81.
    return widest + (showGrid() ? 1 : 0);
}

} // namespace Configurator
} // namespace Kelvora
