#pragma once

#include "configurator/tables/BaseAddressTreeModel.h"

namespace Kelvora {
namespace Configurator {
namespace TableModels {

/*
 * The address of a scenario module command with its scenario number: the scenario
 * number (1 to 16), A, PL, Level and, on the local bus, Interface. The private riser
 * level takes the Interface row out, the local bus level puts it back at the end; any
 * other level leaves the rows as they are. Values are kept as chosen.
 */
class ScenarioAddressTableModel : public BaseAddressTreeModel
{
    Q_OBJECT

public:
    ScenarioAddressTableModel(const Devices::DeviceAddress &address, int scenarioNumber,
                              QObject *parent);
    ~ScenarioAddressTableModel() override;

    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Devices::DeviceAddress createAddress() const override;
    int additionalParameter() const override;
    void getPointIdValues(QList<int> &values) const override;
    void getLevelValues(QList<int> &values) const override;

    void setupModelData(const Devices::DeviceAddress &address, int scenarioNumber);
    void showHideItems();

private Q_SLOTS:
    void dataChanged();

private:
    void deleteDetachedRows();

    DeviceTreeItem *m_addressItem = nullptr;
    DeviceTreeItem *m_scenarioNumberItem = nullptr;
    DeviceTreeItem *m_areaItem = nullptr;
    DeviceTreeItem *m_plItem = nullptr;
    DeviceTreeItem *m_levelItem = nullptr;
    DeviceTreeItem *m_interfaceItem = nullptr;
};

} // namespace TableModels
} // namespace Configurator
} // namespace Kelvora
