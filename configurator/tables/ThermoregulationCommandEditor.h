#pragma once

#include "configurator/tables/BasePropertyEditorControl.h"
#include "devices/DeviceAddress.h"
#include "devices/DeviceType.h"

#include <QModelIndex>

namespace Kelvora {
namespace Configurator {
namespace TableModels {
class ThermoregulationCommandModel;
}
namespace Editors {

// The panel of one favourite command in the commands dialog; it reports when the user
// works in it, so that the dialog can mark it selected.
class ThermoregulationCommandEditor : public BasePropertyEditorControl
{
    Q_OBJECT

public:
    ThermoregulationCommandEditor(const Devices::DeviceAddress &address, const QString &description,
                                  int originalId, Devices::AddressType addressType,
                                  const QString &title, QWidget *parent);

    Devices::DeviceAddress address() const;
    QString description() const;
    int originalId() const;
    TableModels::ThermoregulationCommandModel *model() const { return m_model; }

Q_SIGNALS:
    void selected();

protected:
    void onShowButtonClicked() override;
    void onTableCellClicked(const QModelIndex &index);

private Q_SLOTS:
    void tableClicked(QModelIndex index);
    void currentIndexChanged(QModelIndex current, QModelIndex previous);

private:
    TableModels::ThermoregulationCommandModel *m_model;
};

} // namespace Editors
} // namespace Configurator
} // namespace Kelvora
