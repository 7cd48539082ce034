#pragma once

#include "configurator/tables/BaseAddressTreeModel.h"

namespace Kelvora {
namespace Configurator {
namespace TableModels {

/*
 * The address of a Scenario PLUS command with its level: the level (0 to 100) and the
 * address (0 to 255). The address built holds the area alone.
 */
class ScenarioPlusAddressModel : public BaseAddressTreeModel
{
    Q_OBJECT

public:
    ScenarioPlusAddressModel(const Devices::DeviceAddress &address, int level, QObject *parent);

    Devices::DeviceAddress createAddress() const override;
    int additionalParameter() const override;
    void getAreaIdValues(QList<int> &values) const override;
    void getPointIdValues(QList<int> &values) const override;
    HelpMessage getHelpMessage(const QModelIndex &index) const override;

    void setupModelData(const Devices::DeviceAddress &address, int level);

private:
    DeviceTreeItem *m_addressItem = nullptr;
    DeviceTreeItem *m_areaItem = nullptr;
    DeviceTreeItem *m_levelItem = nullptr;
};

} // namespace TableModels
} // namespace Configurator
} // namespace Kelvora
