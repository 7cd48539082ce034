#pragma once

#include "configurator/tables/BaseAddressTreeModel.h"

namespace Kelvora {
namespace Configurator {
namespace TableModels {

/*
 * The multimedia address of an amplifier as a tree: a group row and the A (area) and
 * PF (point) rows. The points offered depend on the area; after every edit the
 * verifier's correction is shown. Level, interface, PUL and groups are not kept.
 */
class AmplifierAddressModel : public BaseAddressTreeModel
{
    Q_OBJECT

public:
    AmplifierAddressModel(const Devices::DeviceAddress &address, Devices::AddressType type,
                          QObject *parent);

    Devices::DeviceAddress createAddress() const override;
    void getAreaIdValues(QList<int> &values) const override;
    void getPointIdValues(QList<int> &values) const override;
    void validate() override;
    HelpMessage getHelpMessage(const QModelIndex &index) const override;

private:
    void setupModelData(const Devices::DeviceAddress &address);
    void setField(DeviceTreeItem *item, int value, const QString &text);

    DeviceTreeItem *m_groupItem = nullptr;
    DeviceTreeItem *m_areaItem = nullptr;
    DeviceTreeItem *m_pointItem = nullptr;
};

} // namespace TableModels
} // namespace Configurator
} // namespace Kelvora
