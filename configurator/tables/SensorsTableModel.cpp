/*
 * Passes the devices to the base table model and fixes the number of columns.
 */
#include "configurator/tables/SensorsTableModel.h"

namespace Kelvora {
namespace Configurator {
namespace TableModels {

SensorsTableModel::SensorsTableModel(const QList<Devices::BaseDeviceProperties *> &devices,
                                     QObject *parent)
    : BaseTableModel(devices, parent)
{
}

int SensorsTableModel::columnCount(const QModelIndex &parent) const
{
    // The table is flat, so a valid parent has no columns.
    return parent.isValid() ? 0 : 3;
}

} // namespace TableModels
} // namespace Configurator
} // namespace Kelvora
