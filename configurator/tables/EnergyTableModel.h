#pragma once

#include "configurator/tables/BaseTableModel.h"

namespace Kelvora {
namespace Configurator {
namespace TableModels {

/*
 * The energy meters of one gateway: description, family (the meter's device type),
 * address (the meter's number, areas 0 to 255), measurement unit, energy type
 * (consumption or production) and economic evaluation.
 */
class EnergyTableModel : public BaseTableModel
{
    Q_OBJECT

public:
    EnergyTableModel(const QList<Devices::BaseDeviceProperties *> &devices, QObject *parent);

    int columnIndex(Column column) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
};

} // namespace TableModels
} // namespace Configurator
} // namespace Kelvora
