/*
 * Describes a flat two-column table and passes on the gateway's sound system, which the edit
 * delegate uses to pick the address rules.
 */
#include "configurator/tables/AmplifiersTableModel.h"

#include "devices/Configuration.h"

namespace Kelvora {
namespace Configurator {
namespace TableModels {

AmplifiersTableModel::AmplifiersTableModel(const QList<Devices::BaseDeviceProperties *> &devices,
                                           const Devices::Configuration *configuration,
                                           int serverId, QObject *parent)
    : BaseTableModel(devices, parent), m_configuration(configuration), m_serverId(serverId)
{
}

int AmplifiersTableModel::columnCount(const QModelIndex &parent) const
{
    // A table row has no children, so a valid parent has no columns.
    return parent.isValid() ? 0 : 2;
}

int AmplifiersTableModel::columnIndex(Column column) const
{
    switch (column) {
    case ColumnDescription: return 0;
    case ColumnAddress: return 1;
    // No valid index has column -1, so comparing a cell with an absent column never matches.
    default: return -1;
    }
}

int AmplifiersTableModel::soundSystemType() const
{
    return m_configuration ? m_configuration->soundSystemType(m_serverId) : 0;
}

} // namespace TableModels
} // namespace Configurator
} // namespace Kelvora
