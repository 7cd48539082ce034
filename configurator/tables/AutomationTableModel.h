#pragma once

#include "configurator/tables/ActuatorsTableModel.h"

namespace Kelvora {
namespace Configurator {
namespace TableModels {

// The automation (shutters) table: the columns and rules of the lights table.
class AutomationTableModel : public ActuatorsTableModel
{
    Q_OBJECT

public:
    AutomationTableModel(const QList<Devices::BaseDeviceProperties *> &devices, QObject *parent);
};

} // namespace TableModels
} // namespace Configurator
} // namespace Kelvora
