/*
 * Shows thermoregulation records as a table of five columns and adds the fan coil and commands
 * columns to what BaseTableModel handles. columnIndex() maps a kind of column to its place, and
 * the other methods compare against it instead of using fixed numbers. The fan coil is written
 * through setData(). The commands column is only a summary: dialogs change the record directly,
 * and deviceChanged() must follow so that the views repaint the row.
 */
#include "configurator/tables/ThermoregulationTableModel.h"

#include "configurator/common/IconCache.h"
#include "devices/ConfigUtilities.h"
#include "devices/ThermoregulationDeviceProperties.h"
#include "log/Logger.h"

using Kelvora::Devices::ConfigUtilities;
using Kelvora::Devices::ThermoregulationDeviceProperties;
using Kelvora::Log::Logger;

namespace Kelvora {
namespace Configurator {
namespace TableModels {

namespace {

// Must equal the number of entries in SECTIONS that are not -1.
const int COLUMN_COUNT = 5;
// The section of each kind of column, by its value 0 to 6.
const int SECTIONS[] = {0, 1, 2, -1, -1, 3, 4};

// Only these two types have a live fan coil cell; flags() makes it inert for the rest.
bool hasFancoilCell(const ThermoregulationDeviceProperties *record)
{
    return record->m_deviceType == Devices::DeviceTypeZone99 ||
            record->m_deviceType == Devices::DeviceTypeZone4;
}

bool hasCommandsCell(const ThermoregulationDeviceProperties *record)
{
    return record->m_deviceType == Devices::DeviceTypeAirConditionerBasic ||
            record->m_deviceType == Devices::DeviceTypeAirConditionerAdvanced;
}

} // namespace

ThermoregulationTableModel::ThermoregulationTableModel(
        const QList<Devices::BaseDeviceProperties *> &devices, QObject *parent)
    : BaseTableModel(devices, parent)
{
}

// Null when the row's record is of another class, so callers check the result before using it.
ThermoregulationDeviceProperties *ThermoregulationTableModel::thermoregulationDevice(int row) const
{
    return dynamic_cast<ThermoregulationDeviceProperties *>(device(row));
}

int ThermoregulationTableModel::columnIndex(Column column) const
{
    const int value = int(column);
    // Keeps the lookup inside SECTIONS. Kind 5 gives section 3, while kind 3 gives -1, which
    // matches no cell. A new kind placed after ColumnCommands needs both a new entry in the array
    // and a new bound here.
    if (value < 0 || value > int(ColumnCommands))
        return -1;
    return SECTIONS[value];
}

int ThermoregulationTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : COLUMN_COUNT;
}

QVariant ThermoregulationTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.model() != this || index.row() >= devices().size() ||
        index.column() >= columnCount())
        return QVariant();
    const ThermoregulationDeviceProperties *record = thermoregulationDevice(index.row());
    if (!record)
        return QVariant();
    const int column = index.column();
    // Both roles give the same text, so an editor that needs the bare flag or numbers has to take
    // them from the record.
    if (role == Qt::DisplayRole || role == Qt::EditRole) {
        if (column == columnIndex(ColumnFancoil))
            return ConfigUtilities::getYesNoString(record->m_hasFancoil);
        if (column == columnIndex(ColumnCommands)) {
            if (record->m_deviceType == Devices::DeviceTypeAirConditionerBasic) {
                // The OFF command is kept apart from the list and counts only while it is shown:
                // three commands plus a shown OFF command give 4.
                const int count = int(record->commands().size()) + (record->m_showOffCommand ? 1 : 0);
                return tr("%1 command(s) configured").arg(count);
            }
            // The 'g' format drops trailing zeros: 16.0, 30.5 and 0.5 read "Min - 16, Max - 30.5,
            // Step - 0.5".
            if (record->m_deviceType == Devices::DeviceTypeAirConditionerAdvanced)
                return tr("Min - %1, Max - %2, Step - %3")
                        .arg(QString::number(record->m_minTemperature, 'g', 6),
                             QString::number(record->m_maxTemperature, 'g', 6),
                             QString::number(record->m_step, 'g', 6));
        }
    } else if (role == Qt::DecorationRole && column == columnIndex(ColumnFancoil)) {
        return IconCache::icon(ConfigUtilities::getBoolIconPath(record->m_hasFancoil));
    }
    // Also reached by the commands cell of types that are not air conditioners.
    return BaseTableModel::data(index, role);
}

bool ThermoregulationTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || index.model() != this || role != Qt::EditRole)
        return false;
    ThermoregulationDeviceProperties *record = thermoregulationDevice(index.row());
    if (!record)
        return false;
    const int column = index.column();
    if (column == columnIndex(ColumnFancoil)) {
        const bool fancoil = value.toBool();
        // An unchanged value is neither logged nor announced.
        if (fancoil == record->m_hasFancoil)
            return false;
        record->setHasFancoil(fancoil);
        Logger(Logger::SeverityInfo) << "Fancoil changed of device" << record->m_description;
        // The fan coil decides whether the record is valid: the whole row may change.
        rowChanged(index.row());
        return true;
    }
    if (column == columnIndex(ColumnCommands)) {
        // The dialogs write into the record themselves (see deviceChanged()); a value
        // given here stores nothing.
        return false;
    }
    return BaseTableModel::setData(index, value, Qt::EditRole);
}

void ThermoregulationTableModel::deviceChanged(int row)
{
    // The row may be out of date by the time a dialog closes, so one outside the list is ignored.
    if (row >= 0 && row < devices().size())
        rowChanged(row);
}

Qt::ItemFlags ThermoregulationTableModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return BaseTableModel::flags(index);
    const ThermoregulationDeviceProperties *record = thermoregulationDevice(index.row());
    if (record) {
        // Without any flags the cell can be neither selected nor edited, which keeps an editor
        // from opening on a type that has no such setting.
        if (index.column() == columnIndex(ColumnFancoil) && !hasFancoilCell(record))
            return Qt::NoItemFlags;
        if (index.column() == columnIndex(ColumnCommands) && !hasCommandsCell(record))
            return Qt::NoItemFlags;
    }
    return BaseTableModel::flags(index);
}

} // namespace TableModels
} // namespace Configurator
} // namespace Kelvora
