#pragma once

#include <QList>
#include <QTableView>

namespace Kelvora {
namespace Devices {
class BaseDeviceProperties;
}
namespace Configurator {

// The table of the editor; it selects whole rows and reads its devices from the model.
class DeviceTableView : public QTableView
{
    Q_OBJECT

public:
    explicit DeviceTableView(QWidget *parent);

    void selectedDevices(QList<int> &ids) const;
    bool hasSelectedDevice() const;
    const QList<Devices::BaseDeviceProperties *> &devices() const;
    int devicesCount() const;
    void removeDevice(int id);
    // The width that shows the text and icon of the column's cells whole, over its first
    // rows (a plain item's measure: the delegates' own size hints are fixed widths).
    int textsWidth(int column, int rows = 500) const;
};

} // namespace Configurator
} // namespace Kelvora
