/*
 * Shows device records as table rows and writes cell edits back into them. Cells are matched by
 * meaning through the virtual columnIndex(), so a derived model with another column layout can
 * reuse the reading, editing, header and help code. data() turns a record's fields into texts and
 * icons. setData() compares the new value with the old one, changes the record through its setters
 * and announces the row through rowChanged(). The column count is left to the derived class.
 */
#include "configurator/tables/BaseTableModel.h"

#include "configurator/common/IconCache.h"
#include "devices/AddressVerification/AddressVerifier.h"
#include "devices/BaseDeviceProperties.h"
#include "devices/ConfigUtilities.h"
#include "devices/StringConsts.h"
#include "log/Logger.h"

#include <QIcon>

using Kelvora::Devices::BaseDeviceProperties;
using Kelvora::Devices::ConfigUtilities;
using Kelvora::Devices::DeviceAddress;
using Kelvora::Log::Logger;

namespace Kelvora {
namespace Configurator {
namespace TableModels {

namespace {
const QList<Column> ALL_COLUMNS = {ColumnDescription, ColumnType, ColumnAddress, ColumnPul,
                                   ColumnGroups, ColumnFancoil, ColumnCommands, ColumnUnit,
                                   ColumnEnergyType, ColumnEconomicEvaluation, ColumnCentralUnit};
// getHelpMessage() takes the first kind in this order that maps to the asked column, so the order
// matters when a family shows two kinds in one column: address help then wins over type help.
const QList<Column> HELP_ORDER = {ColumnAddress, ColumnType, ColumnDescription, ColumnPul,
                                  ColumnGroups, ColumnFancoil, ColumnCommands, ColumnUnit,
                                  ColumnEnergyType, ColumnEconomicEvaluation, ColumnCentralUnit};
} // namespace

BaseTableModel::BaseTableModel(const QList<BaseDeviceProperties *> &devices, QObject *parent)
    : BaseModel(parent), m_devices(devices)
{
}

// The default layout shows the first five kinds at their enum values: ColumnGroups gives 4, while
// ColumnFancoil, at 5, gives -1. A family with other columns overrides this.
int BaseTableModel::columnIndex(Column column) const
{
    if (column >= ColumnDescription && column <= ColumnGroups)
        return int(column);
    return -1;
}

int BaseTableModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    return int(m_devices.size());
}

// Returns null for a row out of range, and the list itself may hold null entries, so callers check
// the result before use.
BaseDeviceProperties *BaseTableModel::device(int row) const
{
    if (row < 0 || row >= m_devices.size())
        return nullptr;
    return m_devices.at(row);
}

void BaseTableModel::removeDevice(int id)
{
    // The first record with the id decides. Rows are then compared by pointer, so a different
    // record with the same id stays in the table.
    BaseDeviceProperties *record = nullptr;
    for (BaseDeviceProperties *candidate : std::as_const(m_devices)) {
        if (candidate && candidate->m_id == id) {
            record = candidate;
            break;
        }
    }
    if (!record)
        return;
    // Runs from the end because a removal shifts the rows behind it. If rows 1 and 3 hold the
    // record, 3 goes first and 1 is still the right index. The loop does not stop at the first
    // match, so a record listed twice loses both rows.
    for (int row = int(m_devices.size()) - 1; row >= 0; --row) {
        if (m_devices.at(row) != record)
            continue;
        beginRemoveRows(QModelIndex(), row, row);
        m_devices.removeAt(row);
        endRemoveRows();
    }
}

QString BaseTableModel::columnName(Column column)
{
    switch (column) {
    case ColumnDescription: return tr("Description");
    case ColumnType: return tr("Type");
    case ColumnAddress: return tr("Address");
    case ColumnPul: return tr("PUL");
    case ColumnGroups: return tr("Groups");
    case ColumnFancoil: return tr("Fancoil");
    case ColumnCommands: return tr("Commands/Parameters");
    case ColumnUnit: return tr("Unit");
    case ColumnEnergyType: return tr("Type");
    case ColumnEconomicEvaluation: return tr("Economic evaluation");
    case ColumnCentralUnit: return tr("Central unit presence");
    }
    return QString();
}

// Searches for the kind shown at the section, since columnIndex() maps only from kind to column. A
// section that no kind maps to gets an empty header.
QVariant BaseTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return QVariant();
    for (Column column : ALL_COLUMNS) {
        if (columnIndex(column) == section)
            return columnName(column);
    }
    return QVariant();
}

Qt::ItemFlags BaseTableModel::flags(const QModelIndex &index) const
{
    // The invalid index (the table's root) carries no flags, as Qt's item model contract
    // asks of a root that takes no drops.
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Every cell is offered for editing, whatever its column; setData() decides what is really
    // written and returns false for the rest.
    return QAbstractItemModel::flags(index) | Qt::ItemIsEditable;
}

QVariant BaseTableModel::data(const QModelIndex &index, int role) const
{
    // An index of another model, such as a proxy, is turned away, because its row need not mean
    // the same record here.
    if (!index.isValid() || index.model() != this || index.row() >= m_devices.size() ||
        index.column() >= columnCount())
        return QVariant();
    const BaseDeviceProperties *record = device(index.row());
    if (!record)
        return QVariant();
    const int column = index.column();
    // Both roles return the same text, so an editor that needs the raw address, PUL number or
    // group list must get it from the record through device(). A kind that the family does not
    // show has index -1, which never equals the column of a valid index, so its branch is skipped.
    if (role == Qt::DisplayRole || role == Qt::EditRole) {
        if (column == columnIndex(ColumnDescription))
            return record->m_description;
        if (column == columnIndex(ColumnAddress))
            return ConfigUtilities::addressString(record->m_address, record->m_deviceType);
        if (column == columnIndex(ColumnType))
            return Devices::StringConsts::getDeviceTypeString(record->m_deviceType);
        // Any PUL value but 0 counts as yes.
        if (column == columnIndex(ColumnPul))
            return ConfigUtilities::getYesNoString(record->m_address.m_pul != 0);
        if (column == columnIndex(ColumnGroups))
            return ConfigUtilities::getGroupsString(record->m_address.m_groups);
        return QVariant();
    }
    if (role == Qt::DecorationRole) {
        if (column == columnIndex(ColumnType))
            return IconCache::icon(ConfigUtilities::getDeviceIconPath(record->m_deviceType));
        if (column == columnIndex(ColumnPul))
            return IconCache::icon(ConfigUtilities::getBoolIconPath(record->m_address.m_pul));
    }
    return QVariant();
}

// Returns true only after the record was changed. An unchanged value returns false before the
// setter, so it causes neither a log entry nor a repaint. A derived model can handle its extra
// columns itself and pass the others on to this method.
bool BaseTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || index.model() != this || role != Qt::EditRole)
        return false;
    BaseDeviceProperties *record = device(index.row());
    if (!record)
        return false;
    const int column = index.column();
    if (column == columnIndex(ColumnDescription)) {
        const QString description = value.toString();
        if (description == record->m_description)
            return false;
        record->setDescription(description);
        Logger(Logger::SeverityInfo) << "Device description changed";
    } else if (column == columnIndex(ColumnAddress)) {
        // Starts from the empty values, so a value that is no DeviceAddress ends as an empty
        // address instead of being refused.
        DeviceAddress address(DeviceAddress::EMPTY_INT_VALUE, DeviceAddress::EMPTY_INT_VALUE,
                              DeviceAddress::EMPTY_INT_VALUE, DeviceAddress::EMPTY_INT_VALUE, 0);
        if (value.canConvert<DeviceAddress>())
            address = value.value<DeviceAddress>();
        // The record's own PUL and groups go into the new address before the comparison, so that
        // an address edit does not replace them and a difference in them alone does not count as a
        // change.
        address = address.cloneWithPulAndGroups(record->m_address.m_pul, record->m_address.m_groups);
        if (address == record->m_address)
            return false;
        record->setAddress(address);
        Logger(Logger::SeverityInfo) << "Address changed of device" << record->m_description;
    } else if (column == columnIndex(ColumnType)) {
        const int type = value.toInt();
        // The record itself limits which types it can become; a type outside its list is refused
        // and nothing is written.
        if (type == record->m_deviceType || !record->getAllowedTypes().contains(type))
            return false;
        // The type is set first, because addressType() is asked of the record afterwards and the
        // existing address has to be checked against the new type. The validated address is then
        // stored in place of the old one.
        record->setDeviceType(type);
        record->setAddress(Devices::AddressVerification::AddressVerifier::validate(
                record->m_address, record->addressType()));
        Logger(Logger::SeverityInfo) << "Type changed of device" << record->m_description;
    } else if (column == columnIndex(ColumnPul)) {
        const int pul = value.toInt();
        if (pul == record->m_address.m_pul)
            return false;
        record->setAddress(record->m_address.clone(pul));
        Logger(Logger::SeverityInfo) << "Pul changed of device" << record->m_description;
    } else if (column == columnIndex(ColumnGroups)) {
        // A value that is not a list of numbers counts as an empty list, which clears the groups.
        const QList<int> groups = value.canConvert<QList<int>>() ? value.value<QList<int>>()
                                                                 : QList<int>();
        if (groups == record->m_address.m_groups)
            return false;
        record->setAddress(record->m_address.clone(groups));
        Logger(Logger::SeverityInfo) << "Groups changed of device" << record->m_description;
    } else {
        return false;
    }
    // A type or address edit changes other cells of the row too.
    rowChanged(index.row());
    return true;
}

// With 5 columns the signal covers cells 0 to 4 of the row. The guard avoids announcing a range
// that would end at column -1.
void BaseTableModel::rowChanged(int row)
{
    const int columns = columnCount();
    if (columns > 0)
        Q_EMIT dataChanged(index(row, 0), index(row, columns - 1));
}

HelpMessage BaseTableModel::getHelpMessage(const QModelIndex &index) const
{
    if (!index.isValid())
        return s_emptyMessage;
    for (Column column : HELP_ORDER) {
        if (columnIndex(column) != index.column())
            continue;
        switch (column) {
        case ColumnAddress: return HelpMessage(tr("NBS Address"), tr("Set device address"));
        case ColumnType: return HelpMessage(tr("Type"), tr("Select device type"));
        case ColumnDescription: return HelpMessage(tr("Description"), tr("Set device description"));
        case ColumnPul: return HelpMessage(tr("PUL"), tr("Set PUL configurator value"));
        case ColumnGroups:
            return HelpMessage(tr("Groups"), tr("Set groups that this device belongs to"));
        // Kinds without a text of their own get their header text as the title and an empty body;
        // derived models can override the method to give more.
        default: return HelpMessage(columnName(column), QString());
        }
    }
    return s_emptyMessage;
}

} // namespace TableModels
} // namespace Configurator
} // namespace Kelvora
