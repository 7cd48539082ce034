#pragma once

#include "configurator/tables/BasePropertyEditorControl.h"
#include "devices/BaseDeviceProperties.h"
#include "devices/DeviceAddress.h"

#include <QModelIndex>

namespace Kelvora {
namespace Configurator {
namespace TableModels {
class SoundSourceDeviceModel;
}
namespace Editors {

/*
 * One panel of the sound sources dialog: a titled, collapsible table of one source's
 * address, description and type. It tells the dialog when the user picks it.
 */
class SoundSourceDeviceEditor : public BasePropertyEditorControl
{
    Q_OBJECT

public:
    SoundSourceDeviceEditor(const Devices::DeviceAddress &address, const QString &description,
                            Devices::BaseDeviceProperties::DeviceType deviceType,
                            int originalDeviceId, Devices::AddressType addressType,
                            const QString &title, QWidget *parent);

    Devices::DeviceAddress address() const;
    QString description() const;
    Devices::BaseDeviceProperties::DeviceType deviceType() const;
    int originalDeviceId() const;
    TableModels::SoundSourceDeviceModel *model() const { return m_model; }

Q_SIGNALS:
    void selected();

protected:
    void onShowButtonClicked() override;

private Q_SLOTS:
    void currentIndexChanged(QModelIndex current, QModelIndex previous);

private:
    TableModels::SoundSourceDeviceModel *m_model;
};

} // namespace Editors
} // namespace Configurator
} // namespace Kelvora
