#pragma once

#include "configurator/tables/BaseAddressTreeModel.h"

namespace Kelvora {
namespace Configurator {
namespace TableModels {

/*
 * The CEN address of one push-button command of a scheduled scenario: A, PL, Level and,
 * on the local bus, Interface. The levels offered depend on the area chosen; the
 * Interface row follows the level as in the scenario command's tree.
 */
class ScheduledCENAddressModel : public BaseAddressTreeModel
{
    Q_OBJECT

public:
    ScheduledCENAddressModel(const Devices::DeviceAddress &address, QObject *parent);
    ~ScheduledCENAddressModel() override;

    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Devices::DeviceAddress createAddress() const override;
    void getPointIdValues(QList<int> &values) const override;
    void getLevelValues(QList<int> &values) const override;

    void setupModelData(const Devices::DeviceAddress &address);
    void showHideItems();

private Q_SLOTS:
    void dataChanged();

private:
    void deleteDetachedRows();

    DeviceTreeItem *m_addressItem = nullptr;
    DeviceTreeItem *m_areaItem = nullptr;
    DeviceTreeItem *m_plItem = nullptr;
    DeviceTreeItem *m_levelItem = nullptr;
    DeviceTreeItem *m_interfaceItem = nullptr;
};

} // namespace TableModels
} // namespace Configurator
} // namespace Kelvora
