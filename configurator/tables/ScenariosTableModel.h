#pragma once

#include "configurator/tables/BaseTableModel.h"

namespace Kelvora {
namespace Configurator {
namespace TableModels {

/*
 * The scenarios of one gateway: description, type and the scenario's parameters (the
 * address with the scenario number or the level, or the four push-button commands of a
 * scheduled scenario), which the address column shows and edits.
 */
class ScenariosTableModel : public BaseTableModel
{
    Q_OBJECT

public:
    ScenariosTableModel(const QList<Devices::BaseDeviceProperties *> &devices, QObject *parent);

    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    // The address column takes a DeviceAddress, or for a scheduled scenario its
    // ScheduledScenarioUpdater, and replaces the record's whole address or items.
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

    // Sets the value that goes with the address of the row's scenario: the scenario
    // number of a scenario command, the level of a Scenario PLUS. False when the row has
    // no such value or it already holds this one.
    bool setAdditionalParameter(const QModelIndex &index, int value);
};

} // namespace TableModels
} // namespace Configurator
} // namespace Kelvora
