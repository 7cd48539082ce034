/*
 * Holds an editable copy of one command's description and address, next to an id and an address
 * type that no edit changes. The address leaves data in two forms, as text for display and as the
 * address object for editing, and setData expects the object back. A write that changes something
 * is stored and signalled for its one cell, and the panel then reads the result through the
 * getters.
 */
#include "configurator/tables/ThermoregulationCommandModel.h"

#include "devices/ConfigUtilities.h"

using Kelvora::Devices::ConfigUtilities;
using Kelvora::Devices::DeviceAddress;

namespace Kelvora {
namespace Configurator {
namespace TableModels {

namespace {
const int ROW_COUNT = 2;
const int COLUMN_COUNT = 2;
} // namespace

ThermoregulationCommandModel::ThermoregulationCommandModel(const DeviceAddress &address,
                                                           const QString &description,
                                                           int originalDeviceId,
                                                           Devices::AddressType addressType,
                                                           QObject *parent)
    : BaseModel(parent), m_originalDeviceId(originalDeviceId), m_description(description),
      m_address(address), m_addressType(addressType)
{
}

QModelIndex ThermoregulationCommandModel::index(int row, int column, const QModelIndex &parent) const
{
    // Both rows sit at the top level, so a valid parent has no cells below it.
    if (parent.isValid() || row < 0 || row >= ROW_COUNT || column < 0 || column >= COLUMN_COUNT)
        return QModelIndex();
    return createIndex(row, column);
}

QModelIndex ThermoregulationCommandModel::parent(const QModelIndex &index) const
{
    Q_UNUSED(index);
    return QModelIndex();
}

int ThermoregulationCommandModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ROW_COUNT;
}

int ThermoregulationCommandModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : COLUMN_COUNT;
}

QVariant ThermoregulationCommandModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.model() != this)
        return QVariant();
    const bool display = role == Qt::DisplayRole;
    const bool edit = role == Qt::EditRole || role == Qt::UserRole;
    // Other roles, such as font or alignment, get an empty variant, which leaves the view its
    // defaults.
    if (!display && !edit)
        return QVariant();
    // Labels exist as display text alone; the editing roles get nothing from this column.
    if (index.column() == COLUMN_LABEL_INDEX) {
        if (!display)
            return QVariant();
        if (index.row() == ROW_DESCRIPTION_INDEX)
            return tr("Description");
        if (index.row() == ROW_ADDRESS_INDEX)
            return tr("Address");
        return QVariant();
    }
    if (index.row() == ROW_DESCRIPTION_INDEX)
        return m_description;
    if (index.row() == ROW_ADDRESS_INDEX) {
        if (display) {
            // An address whose area is not set yet shows no text, not a number.
            return m_address.m_areaId == Devices::DeviceAddress::EMPTY_INT_VALUE
                    ? QString()
                    : ConfigUtilities::addressString(m_address, Devices::DeviceTypeSoundSourcePlayer);
        }
        // The editing roles get the whole address in a variant, so an editor does not have to
        // parse the displayed text.
        return QVariant::fromValue(m_address);
    }
    return QVariant();
}

bool ThermoregulationCommandModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    Q_UNUSED(role);
    if (!index.isValid() || index.model() != this || index.column() != COLUMN_VALUE_INDEX)
        return false;
    if (index.row() == ROW_DESCRIPTION_INDEX) {
        const QString description = value.toString();
        if (description == m_description)
            return false;
        m_description = description;
    } else if (index.row() == ROW_ADDRESS_INDEX) {
        // Starts from an address with unset parts, so a value that cannot become an address, such
        // as an empty variant, replaces the stored address with an unset one instead of being
        // refused.
        DeviceAddress address(DeviceAddress::EMPTY_INT_VALUE, DeviceAddress::EMPTY_INT_VALUE,
                              DeviceAddress::EMPTY_INT_VALUE, DeviceAddress::EMPTY_INT_VALUE, 0);
        if (value.canConvert<DeviceAddress>())
            address = value.value<DeviceAddress>();
        // Compared after the conversion, so writing an unset address over one that is already
        // unset changes nothing and sends no signal.
        if (address == m_address)
            return false;
        m_address = address;
    } else {
        return false;
    }
    // Reached only after a member has changed, so views and listeners are not woken by a write of
    // the same value.
    Q_EMIT dataChanged(index, index);
    return true;
}

Qt::ItemFlags ThermoregulationCommandModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    if (index.column() == COLUMN_VALUE_INDEX)
        return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable;
    // Label cells stay enabled but not editable, so a click on one still brings up the help of its
    // row.
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}

HelpMessage ThermoregulationCommandModel::getHelpMessage(const QModelIndex &index) const
{
    if (!index.isValid())
        return BaseMessageProvider::getHelpMessage(index);
    // The column plays no part, so the label and the value of a row give the same help.
    if (index.row() == ROW_DESCRIPTION_INDEX)
        return HelpMessage(tr("Description"), tr("Set the description of the command"));
    if (index.row() == ROW_ADDRESS_INDEX)
        return HelpMessage(tr("Address"), tr("Assign an address to the command"));
    return BaseMessageProvider::getHelpMessage(index);
}

} // namespace TableModels
} // namespace Configurator
} // namespace Kelvora
