/*
 * Presents load devices as a flat table of five columns and applies edits to the devices
 * themselves. Column kinds are turned into sections by columnIndex(), which data(), setData() and
 * flags() all compare against, so the layout is defined in SECTIONS alone. Cells without special
 * treatment here fall through to BaseTableModel. The address and central unit edits emit their own
 * change signal, while a type change is prepared here and completed by the base.
 */
#include "configurator/tables/LoadTableModel.h"

#include "configurator/common/IconCache.h"
#include "devices/ConfigUtilities.h"
#include "devices/LoadDeviceProperties.h"
#include "log/Logger.h"

using Kelvora::Devices::ConfigUtilities;
using Kelvora::Devices::LoadDeviceProperties;
using Kelvora::Log::Logger;

namespace Kelvora {
namespace Configurator {
namespace TableModels {

namespace {

// Must stay one more than the highest section in SECTIONS, which is 4.
const int COLUMN_COUNT = 5;
// The section of each kind of column, by its value 0 to 10.
const int SECTIONS[] = {0, 3, 2, -1, -1, -1, -1, -1, -1, 4, 1};

// Null when the row's device is of another class; callers test for this before use.
LoadDeviceProperties *loadAt(const BaseTableModel *model, int row)
{
    return dynamic_cast<LoadDeviceProperties *>(model->device(row));
}

} // namespace

LoadTableModel::LoadTableModel(const QList<Devices::BaseDeviceProperties *> &devices, QObject *parent)
    : BaseTableModel(devices, parent)
{
}

// Kind 9 gives section 4, kind 10 gives 1, and kinds 3 to 8 give -1. No valid index has column -1,
// so comparing a cell's column with an absent kind is simply false.
int LoadTableModel::columnIndex(Column column) const
{
    const int value = int(column);
    // Keeps the lookup inside SECTIONS; a kind added after ColumnCentralUnit yields -1 until this
    // limit and the array are both extended.
    if (value < 0 || value > int(ColumnCentralUnit))
        return -1;
    return SECTIONS[value];
}

int LoadTableModel::columnCount(const QModelIndex &parent) const
{
    // Cells have no children, so a valid parent has no columns.
    return parent.isValid() ? 0 : COLUMN_COUNT;
}

QVariant LoadTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return QVariant();
    return BaseTableModel::headerData(section, orientation, role);
}

QVariant LoadTableModel::data(const QModelIndex &index, int role) const
{
    // An index of another model is refused, since its row would refer to a different device list.
    if (!index.isValid() || index.model() != this)
        return QVariant();
    const LoadDeviceProperties *load = loadAt(this, index.row());
    if (!load)
        return QVariant();
    const int column = index.column();
    // The edit role returns the same display text as the display role, so LoadDelegate reads the
    // values for its editors from the device and not from the index.
    if (role == Qt::DisplayRole || role == Qt::EditRole) {
        if (column == columnIndex(ColumnCentralUnit))
            return ConfigUtilities::getYesNoString(load->hasCentralUnit());
        if (column == columnIndex(ColumnAddress))
            return ConfigUtilities::addressString(load->m_address, load->m_deviceType);
        if (column == columnIndex(ColumnEconomicEvaluation))
            return ConfigUtilities::getEnabledString(load->isEconomicEvaluationEnabled());
    } else if (role == Qt::DecorationRole && column == columnIndex(ColumnCentralUnit)) {
        return IconCache::icon(ConfigUtilities::getBoolIconPath(load->hasCentralUnit()));
    }
    return BaseTableModel::data(index, role);
}

bool LoadTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || index.model() != this || role != Qt::EditRole)
        return false;
    LoadDeviceProperties *load = loadAt(this, index.row());
    if (!load)
        return false;
    const int column = index.column();
    if (column == columnIndex(ColumnAddress)) {
        bool ok = false;
        const int area = value.toInt(&ok);
        // With area 12 stored, 12 or text that is no number returns false without a signal; 13 is
        // stored and announced.
        if (!ok || area == load->m_address.m_areaId)
            return false;
        load->setAddress(load->m_address.cloneWithAreaId(area));
        Logger(Logger::SeverityInfo) << "Address changed of device" << load->m_description;
        Q_EMIT dataChanged(index, index);
        return true;
    }
    if (column == columnIndex(ColumnCentralUnit)) {
        const bool present = value.toBool();
        if (present == load->hasCentralUnit())
            return false;
        load->setHasCentralUnit(present);
        Q_EMIT dataChanged(index, index);
        return true;
    }
    // Only the switch-off happens here; the type itself is stored by the base call below. Checking
    // the allowed types first keeps a type the load cannot take from turning its evaluation off.
    if (column == columnIndex(ColumnType)) {
        const int type = value.toInt();
        // The type without economic evaluation switches it off first; the base then
        // announces the whole row, the evaluation cell with it.
        if (type == Devices::DeviceTypeLoad && type != load->m_deviceType &&
            load->getAllowedTypes().contains(type))
            load->setIsEconomicEvaluationEnabled(false);
    }
    return BaseTableModel::setData(index, value, Qt::EditRole);
}

// The inert cell follows the same type test by which LoadDelegate::createEditor() returns no
// editor; the two should change together.
Qt::ItemFlags LoadTableModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return BaseTableModel::flags(index);
    const LoadDeviceProperties *load = loadAt(this, index.row());
    if (load && index.column() == columnIndex(ColumnEconomicEvaluation) &&
        load->m_deviceType == Devices::DeviceTypeLoad)
        return Qt::NoItemFlags;
    return BaseTableModel::flags(index);
}

} // namespace TableModels
} // namespace Configurator
} // namespace Kelvora
