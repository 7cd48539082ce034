#pragma once

#include "configurator/tables/BaseTableModel.h"

namespace Kelvora {
namespace Configurator {
namespace TableModels {

/*
 * The lights table: description, type, address, PUL and groups. A device with a group,
 * general or ambient address has inert PUL and groups cells, and such an address clears
 * its PUL and groups, which it cannot carry.
 */
class ActuatorsTableModel : public BaseTableModel
{
    Q_OBJECT

public:
    ActuatorsTableModel(const QList<Devices::BaseDeviceProperties *> &devices, QObject *parent);

    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
};

} // namespace TableModels
} // namespace Configurator
} // namespace Kelvora
