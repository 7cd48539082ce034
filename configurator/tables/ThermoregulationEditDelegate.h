#pragma once

#include "configurator/tables/BaseDeviceEditDelegate.h"

namespace Kelvora {
namespace Devices {
class ThermoregulationDeviceProperties;
}
namespace Configurator {
namespace Editors {
class ThermoregCommandsEditor;
}
namespace EditDelegates {

/*
 * The editors of the thermoregulation table: the address dialog with the tree of the
 * device's address type, the fan coil as a yes/no combo written at once, and for air
 * conditioners the commands dialog (basic) or the parameters dialog (advanced), whose
 * result is written into the record only when the dialog was confirmed.
 */
class ThermoregulationEditDelegate : public BaseDeviceEditDelegate
{
    Q_OBJECT

public:
    explicit ThermoregulationEditDelegate(QObject *parent);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;

private:
    Devices::ThermoregulationDeviceProperties *device(const QAbstractItemModel *model, int row) const;
    void syncDeviceCommands(Devices::ThermoregulationDeviceProperties *device,
                            Editors::ThermoregCommandsEditor *editor) const;
};

} // namespace EditDelegates
} // namespace Configurator
} // namespace Kelvora
