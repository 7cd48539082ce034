/*
 * Adapts the base device table to actuators, whose PUL and groups depend on the kind of address.
 * flags() looks at the record's current address each time, so the two cells follow an address edit
 * without extra state. setData() lets the base class store a value first and then brings the
 * record back in line.
 */
#include "configurator/tables/ActuatorsTableModel.h"

#include "devices/BaseDeviceProperties.h"

namespace Kelvora {
namespace Configurator {
namespace TableModels {

ActuatorsTableModel::ActuatorsTableModel(const QList<Devices::BaseDeviceProperties *> &devices,
                                         QObject *parent)
    : BaseTableModel(devices, parent)
{
}

int ActuatorsTableModel::columnCount(const QModelIndex &parent) const
{
    // A table has no child rows, so a valid parent has no columns.
    return parent.isValid() ? 0 : 5;
}

Qt::ItemFlags ActuatorsTableModel::flags(const QModelIndex &index) const
{
    if (index.isValid() &&
        (index.column() == columnIndex(ColumnPul) || index.column() == columnIndex(ColumnGroups))) {
        const Devices::BaseDeviceProperties *record = device(index.row());
        if (record && record->m_address.isMultiple())
            return Qt::NoItemFlags;
    }
    return BaseTableModel::flags(index);
}

bool ActuatorsTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!BaseTableModel::setData(index, value, role))
        return false;
    Devices::BaseDeviceProperties *record = device(index.row());
    // Tested after the base class has stored the value, so this is the new address. With PUL 1 and
    // groups 2 and 3, a multiple address ends with PUL 0 and no groups; one that has neither is
    // not set again.
    if (index.column() == columnIndex(ColumnAddress) && record &&
        record->m_address.isMultiple() &&
        (record->m_address.m_pul != 0 || !record->m_address.m_groups.isEmpty())) {
        record->setAddress(record->m_address.cloneWithPulAndGroups(0, QList<int>()));
        rowChanged(index.row());
    }
    return true;
}

} // namespace TableModels
} // namespace Configurator
} // namespace Kelvora
