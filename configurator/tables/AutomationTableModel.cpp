/*
 * Adds no behaviour of its own: the devices and the parent go straight to ActuatorsTableModel,
 * which does the work.
 */
#include "configurator/tables/AutomationTableModel.h"

namespace Kelvora {
namespace Configurator {
namespace TableModels {

AutomationTableModel::AutomationTableModel(const QList<Devices::BaseDeviceProperties *> &devices,
                                           QObject *parent)
    : ActuatorsTableModel(devices, parent)
{
}

} // namespace TableModels
} // namespace Configurator
} // namespace Kelvora
