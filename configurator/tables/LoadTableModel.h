#pragma once

#include "configurator/tables/BaseTableModel.h"

namespace Kelvora {
namespace Configurator {
namespace TableModels {

/*
 * The loads of one gateway: description, central unit presence, address (the load's
 * number, areas 0 to 63), type and economic evaluation. A load of the type without
 * economic evaluation has it switched off and its cell inert.
 */
class LoadTableModel : public BaseTableModel
{
    Q_OBJECT

public:
    LoadTableModel(const QList<Devices::BaseDeviceProperties *> &devices, QObject *parent);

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
