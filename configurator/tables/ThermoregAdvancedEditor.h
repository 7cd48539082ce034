#pragma once

#include "configurator/tables/BaseEditorDialog.h"

#include <QItemSelection>

class QAbstractItemDelegate;

namespace Kelvora {
namespace Devices {
class ThermoregulationDeviceProperties;
}
namespace Configurator {
namespace TableModels {
class BaseModel;
class ThermoregFanModel;
class ThermoregModeModel;
class ThermoregSwingModel;
class ThermoregTemperatureEditModel;
}
namespace Editors {

class BasePropertyEditorControl;

/*
 * The parameters of an advanced air conditioner: temperature range and step, offered
 * modes, fan speeds and swing. The dialog works on copies; the table's delegate writes
 * them into the record once the dialog is confirmed.
 */
class ThermoregAdvancedEditor : public BaseEditorDialog
{
    Q_OBJECT

public:
    static const int MIN_WIDTH = 350;
    static const int MIN_HEIGHT = 620;
    static const int PARAMETER_NAME_COLUMN_ID = 0;
    static const int PARAMETER_NAME_COLUMN_WIDTH = 200;

    ThermoregAdvancedEditor(const Devices::ThermoregulationDeviceProperties *device, QWidget *parent);

    QSize sizeHint() const override;

    TableModels::ThermoregTemperatureEditModel *temperatureModel() const { return m_temperatureModel; }
    TableModels::ThermoregModeModel *modesModel() const { return m_modesModel; }
    TableModels::ThermoregFanModel *fanModel() const { return m_fanModel; }
    TableModels::ThermoregSwingModel *swingModel() const { return m_swingModel; }
    // The four panels in their order (empty for a dialog built without a record).
    QList<BasePropertyEditorControl *> panels() const { return m_panels; }

private Q_SLOTS:
    void temperatureEditorSelectionChanged(QItemSelection selected, QItemSelection deselected);
    void modeEditorSelectionChanged(QItemSelection selected, QItemSelection deselected);
    void fanEditorSelectionChanged(QItemSelection selected, QItemSelection deselected);
    void swingEditorSelectionChanged(QItemSelection selected, QItemSelection deselected);

private:
    void init(const Devices::ThermoregulationDeviceProperties *device);
    BasePropertyEditorControl *addPanel(const QString &title, TableModels::BaseModel *model,
                                        QAbstractItemDelegate *delegate, const char *slot);
    void showHelpOf(TableModels::BaseModel *model);

    TableModels::ThermoregTemperatureEditModel *m_temperatureModel;
    TableModels::ThermoregModeModel *m_modesModel;
    TableModels::ThermoregFanModel *m_fanModel;
    TableModels::ThermoregSwingModel *m_swingModel;
    QList<BasePropertyEditorControl *> m_panels;
};

} // namespace Editors
} // namespace Configurator
} // namespace Kelvora
