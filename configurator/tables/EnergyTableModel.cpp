/*
 * Presents a list of meter records as a flat table of six columns and writes edits straight into
 * those records. The kinds of column are turned into sections by columnIndex, and reading and
 * writing both compare a cell's column with its result. Address, unit and energy type are read and
 * written here; economic evaluation is read here but written by BaseTableModel, which also handles
 * the remaining cells and roles. A row whose record is not an energy meter yields no data and
 * refuses writes.
 */
#include "configurator/tables/EnergyTableModel.h"

#include "devices/ConfigUtilities.h"
#include "devices/EnergyDeviceProperties.h"
#include "devices/StringConsts.h"
#include "log/Logger.h"

using Kelvora::Devices::ConfigUtilities;
using Kelvora::Devices::EnergyDeviceProperties;
using Kelvora::Devices::StringConsts;
using Kelvora::Log::Logger;

namespace Kelvora {
namespace Configurator {
namespace TableModels {

namespace {

const int COLUMN_COUNT = 6;
// The section of each kind of column, by its value 0 to 9.
const int SECTIONS[] = {0, 1, 2, -1, -1, -1, -1, 3, 4, 5};

// The cast gives null when the row has no device or one of another class, so callers test the
// result before using it.
EnergyDeviceProperties *meterAt(const BaseTableModel *model, int row)
{
    return dynamic_cast<EnergyDeviceProperties *>(model->device(row));
}

} // namespace

EnergyTableModel::EnergyTableModel(const QList<Devices::BaseDeviceProperties *> &devices,
                                   QObject *parent)
    : BaseTableModel(devices, parent)
{
}

int EnergyTableModel::columnIndex(Column column) const
{
    const int value = int(column);
    // The bounds keep the lookup inside SECTIONS. A kind with value 7 lands in section 3, while
    // one with value 3 gives -1, which no valid cell's column can equal.
    if (value < 0 || value > int(ColumnEconomicEvaluation))
        return -1;
    return SECTIONS[value];
}

int EnergyTableModel::columnCount(const QModelIndex &parent) const
{
    // Cells have no children, so a valid parent has no columns.
    return parent.isValid() ? 0 : COLUMN_COUNT;
}

QVariant EnergyTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return QVariant();
    if (section == columnIndex(ColumnType))
        return tr("Family");
    return BaseTableModel::headerData(section, orientation, role);
}

QVariant EnergyTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.model() != this)
        return QVariant();
    const EnergyDeviceProperties *meter = meterAt(this, index.row());
    if (!meter)
        return QVariant();
    if (role == Qt::DisplayRole || role == Qt::EditRole) {
        const int column = index.column();
        if (column == columnIndex(ColumnAddress))
            return ConfigUtilities::addressString(meter->m_address, meter->m_deviceType);
        // The edit role gets the same text as the display role, whereas setData expects the unit
        // as a number. The energy type below works the same way.
        if (column == columnIndex(ColumnUnit))
            return StringConsts::getMeasurementUnitString(meter->measurementUnit());
        if (column == columnIndex(ColumnEnergyType))
            return StringConsts::getEnergyTypeString(meter->energyDeviceType());
        if (column == columnIndex(ColumnEconomicEvaluation))
            return ConfigUtilities::getEnabledString(meter->isEconomicEvaluationEnabled());
    }
    return BaseTableModel::data(index, role);
}

bool EnergyTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || index.model() != this || role != Qt::EditRole)
        return false;
    EnergyDeviceProperties *meter = meterAt(this, index.row());
    if (!meter)
        return false;
    const int column = index.column();
    // A write that leaves the record as it was is no change: no signal, no success.
    if (column == columnIndex(ColumnAddress)) {
        bool ok = false;
        const int area = value.toInt(&ok);
        // With area 12 stored, writing 12 again ends here, and so does a value that does not
        // convert to a number.
        if (!ok || area == meter->m_address.m_areaId)
            return false;
        meter->setAddress(meter->m_address.cloneWithAreaId(area));
        Logger(Logger::SeverityInfo) << "Address changed of device" << meter->m_description;
        // The number, like the unit and the kind, decides whether the row is valid.
        rowChanged(index.row());
        return true;
    }
    if (column == columnIndex(ColumnUnit)) {
        bool ok = false;
        const int unit = value.toInt(&ok);
        if (!ok || unit == meter->measurementUnit())
            return false;
        meter->setMeasurementUnit(unit);
        rowChanged(index.row());
        return true;
    }
    if (column == columnIndex(ColumnEnergyType)) {
        bool ok = false;
        const int kind = value.toInt(&ok);
        if (!ok || kind == meter->energyDeviceType())
            return false;
        meter->setEnergyDeviceType(kind);
        rowChanged(index.row());
        return true;
    }
    // The unit is read before the base class writes, because afterwards the old one can no longer
    // be compared.
    const int unit = meter->measurementUnit();
    if (!BaseTableModel::setData(index, value, Qt::EditRole))
        return false;
    // A new family may bring another unit with it.
    if (meter->measurementUnit() != unit) {
        // The unit cell is not the one being edited, so views are told about it separately. The
        // parameter hides the method index, hence the explicit this.
        const QModelIndex unitCell = this->index(index.row(), columnIndex(ColumnUnit));
        Q_EMIT dataChanged(unitCell, unitCell);
    }
    return true;
}

Qt::ItemFlags EnergyTableModel::flags(const QModelIndex &index) const
{
    return BaseTableModel::flags(index);
}

} // namespace TableModels
} // namespace Configurator
} // namespace Kelvora
