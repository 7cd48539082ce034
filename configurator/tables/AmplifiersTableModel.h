#pragma once

#include "configurator/tables/BaseTableModel.h"

namespace Kelvora {
namespace Devices {
class Configuration;
}
namespace Configurator {
namespace TableModels {

/*
 * The amplifiers of one gateway: description and multimedia address. Which addresses
 * they may take depends on the gateway's sound system, read from the project.
 */
class AmplifiersTableModel : public BaseTableModel
{
    Q_OBJECT

public:
    AmplifiersTableModel(const QList<Devices::BaseDeviceProperties *> &devices,
                         const Devices::Configuration *configuration, int serverId,
                         QObject *parent);

    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnIndex(Column column) const override;
    // The gateway's sound system type; 0 without a project.
    int soundSystemType() const;
    int serverId() const { return m_serverId; }

private:
    const Devices::Configuration *m_configuration;
    int m_serverId;
};

} // namespace TableModels
} // namespace Configurator
} // namespace Kelvora
