#pragma once

#include "configurator/tables/BaseTableModel.h"

namespace Kelvora {
namespace Devices {
class ThermoregulationDeviceProperties;
}
namespace Configurator {
namespace TableModels {

/*
 * The probes, zones and air conditioners of one gateway: description, type, address,
 * whether a zone has a fan coil, and an air conditioner's commands (basic) or
 * temperature range (advanced). The last two cells are inert for the other types.
 */
class ThermoregulationTableModel : public BaseTableModel
{
    Q_OBJECT

public:
    ThermoregulationTableModel(const QList<Devices::BaseDeviceProperties *> &devices, QObject *parent);

    int columnIndex(Column column) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // The thermoregulation record of a row; null for a row without one.
    Devices::ThermoregulationDeviceProperties *thermoregulationDevice(int row) const;
    // Announces every cell of the row whose record was changed outside the model (by
    // the commands and parameters dialogs).
    void deviceChanged(int row);
};

} // namespace TableModels
} // namespace Configurator
} // namespace Kelvora
