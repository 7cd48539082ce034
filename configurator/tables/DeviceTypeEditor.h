#pragma once

#include "devices/BaseDeviceProperties.h"

#include <QComboBox>

namespace Kelvora {
namespace Configurator {
namespace Editors {

// A combo of the device types a record may take, the current one selected.
class DeviceTypeEditor : public QComboBox
{
    Q_OBJECT

public:
    DeviceTypeEditor(const QList<Devices::BaseDeviceProperties::DeviceType> &types,
                     Devices::BaseDeviceProperties::DeviceType current, QWidget *parent);
};

} // namespace Editors
} // namespace Configurator
} // namespace Kelvora
