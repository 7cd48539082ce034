/*
 * Serves one sound source as a fixed grid of three rows and two columns, with labels on the left
 * and editable values on the right. data() answers from the member copies according to row and
 * role, and setData() writes a changed value back to them and announces it. The original device id
 * and the address type are not shown in the grid; they are kept for the editor and the delegate to
 * read.
 */
#include "configurator/tables/SoundSourceDeviceModel.h"

#include "configurator/common/IconCache.h"
#include "devices/ConfigUtilities.h"
#include "devices/StringConsts.h"

using Kelvora::Devices::DeviceAddress;

namespace Kelvora {
namespace Configurator {
namespace TableModels {

namespace {
// Has to match the ROW_ constants of the class, which run from 0 to 2. A further property needs a
// higher count here and its own case in data(), setData() and getHelpMessage().
const int ROW_COUNT = 3;
const int COLUMN_COUNT = 2;
const int COLUMN_LABEL = 0;
const int COLUMN_VALUE = 1;
} // namespace

SoundSourceDeviceModel::SoundSourceDeviceModel(const DeviceAddress &address,
                                               const QString &description,
                                               Devices::BaseDeviceProperties::DeviceType deviceType,
                                               int originalDeviceId,
                                               Devices::AddressType addressType, QObject *parent)
    : BaseModel(parent), m_originalDeviceId(originalDeviceId), m_description(description),
      m_deviceType(deviceType), m_address(address), m_addressType(addressType)
{
}

QModelIndex SoundSourceDeviceModel::index(int row, int column, const QModelIndex &parent) const
{
    // hasIndex() checks against rowCount() and columnCount(): row 3 is refused because the rows
    // end at 2, and a valid parent has no cells at all.
    if (!hasIndex(row, column, parent))
        return QModelIndex();
    return createIndex(row, column);
}

int SoundSourceDeviceModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ROW_COUNT;
}

int SoundSourceDeviceModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : COLUMN_COUNT;
}

QVariant SoundSourceDeviceModel::data(const QModelIndex &index, int role) const
{
    // An index of another model could carry a row and column that look right here, so it is
    // refused.
    if (!index.isValid() || index.model() != this)
        return QVariant();
    const int row = index.row();
    if (index.column() == COLUMN_LABEL) {
        if (role != Qt::DisplayRole)
            return QVariant();
        switch (row) {
        case ROW_ADDRESS_INDEX: return QObject::tr("Address");
        case ROW_DESCRIPTION_INDEX: return QObject::tr("Description");
        case ROW_DEVICE_TYPE_INDEX: return QObject::tr("Type");
        default: return QVariant();
        }
    }
    if (index.column() != COLUMN_VALUE)
        return QVariant();
    switch (row) {
    case ROW_ADDRESS_INDEX:
        if (role == Qt::DisplayRole) {
            // An address whose area is not set yet shows no text, not a number.
            return m_address.m_areaId == DeviceAddress::EMPTY_INT_VALUE
                    ? QString()
                    : Devices::ConfigUtilities::addressString(m_address, m_deviceType);
        }
        // The edit role hands out the whole address and not its text, so an unset area is still
        // passed on as it is stored.
        if (role == Qt::EditRole)
            return QVariant::fromValue(m_address);
        return QVariant();
    case ROW_DESCRIPTION_INDEX:
        if (role == Qt::DisplayRole || role == Qt::EditRole || role == Qt::UserRole)
            return m_description;
        return QVariant();
    case ROW_DEVICE_TYPE_INDEX:
        if (role == Qt::DisplayRole || role == Qt::EditRole)
            return Devices::StringConsts::getDeviceTypeString(m_deviceType);
        // The user role gives the type as a number, while the display and edit roles give its
        // name.
        if (role == Qt::UserRole)
            return m_deviceType;
        if (role == Qt::DecorationRole)
            return IconCache::icon(Devices::ConfigUtilities::getDeviceIconPath(m_deviceType));
        return QVariant();
    default:
        return QVariant();
    }
}

bool SoundSourceDeviceModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // The value is stored the same way whatever the role.
    Q_UNUSED(role);
    if (!index.isValid() || index.model() != this || index.column() != COLUMN_VALUE)
        return false;
    switch (index.row()) {
    case ROW_ADDRESS_INDEX: {
        // A value that cannot be converted leaves this empty address in place, so it clears the
        // stored address instead of being refused.
        DeviceAddress address(DeviceAddress::EMPTY_INT_VALUE, DeviceAddress::EMPTY_INT_VALUE,
                              DeviceAddress::EMPTY_INT_VALUE, DeviceAddress::EMPTY_INT_VALUE, 0);
        if (value.canConvert<DeviceAddress>())
            address = value.value<DeviceAddress>();
        // Leaving here, as in the other rows, keeps dataChanged() for real changes only.
        if (address == m_address)
            return false;
        m_address = address;
        break;
    }
    case ROW_DESCRIPTION_INDEX: {
        const QString description = value.toString();
        if (description == m_description)
            return false;
        m_description = description;
        break;
    }
    case ROW_DEVICE_TYPE_INDEX: {
        // Expects the number of the type, as the delegate's combo supplies it. The name that
        // data() returns for the edit role does not convert back.
        const int type = value.toInt();
        if (type == m_deviceType)
            return false;
        m_deviceType = type;
        break;
    }
    default:
        return false;
    }
    // Reached only after one of the members has changed; the other paths have returned false.
    Q_EMIT dataChanged(index, index);
    return true;
}

Qt::ItemFlags SoundSourceDeviceModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    if (index.column() == COLUMN_VALUE)
        return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
    // Labels stay selectable but not editable, so the user can still move onto them and read the
    // help.
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}

HelpMessage SoundSourceDeviceModel::getHelpMessage(const QModelIndex &index) const
{
    if (!index.isValid())
        return s_emptyMessage;
    // Only the row counts, so a label and its value give the same help.
    switch (index.row()) {
    case ROW_ADDRESS_INDEX:
        return HelpMessage(tr("Address"), tr("Assign an address to the sound source"));
    case ROW_DESCRIPTION_INDEX:
        return HelpMessage(tr("Description"), tr("Set the description of the sound source"));
    case ROW_DEVICE_TYPE_INDEX:
        return HelpMessage(tr("Type"), tr("Choose the proper source type"));
    default:
        return s_emptyMessage;
    }
}

} // namespace TableModels
} // namespace Configurator
} // namespace Kelvora
