#pragma once

#include "configurator/tables/BaseTableModel.h"

namespace Kelvora {
namespace Configurator {
namespace TableModels {

// The sensors table: description, type and address.
class SensorsTableModel : public BaseTableModel
{
    Q_OBJECT

public:
    SensorsTableModel(const QList<Devices::BaseDeviceProperties *> &devices, QObject *parent);

    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
};

} // namespace TableModels
} // namespace Configurator
} // namespace Kelvora
