#pragma once

#include "configurator/tables/BaseEditorDialog.h"
#include "devices/ScheduledScenarioItem.h"

namespace Kelvora {
namespace Devices {
class ScenarioDeviceProperties;
}
namespace Configurator {
namespace Editors {

class ScenarioItemEditor;

/*
 * The dialog of a scheduled scenario's four push-button commands: Enable, Disable,
 * Start and Stop, one panel each. The enable and disable commands are present or
 * absent together; start and stop are set on their own.
 */
class ScheduledScenarioEditor : public BaseEditorDialog
{
    Q_OBJECT

public:
    ScheduledScenarioEditor(const Devices::ScenarioDeviceProperties &scenario, QWidget *parent);

    QSize sizeHint() const override;

    Devices::ScheduledScenarioItem createEnableItem() const;
    Devices::ScheduledScenarioItem createDisableItem() const;
    Devices::ScheduledScenarioItem createStartItem() const;
    Devices::ScheduledScenarioItem createStopItem() const;

private Q_SLOTS:
    void enablePresenceChanged();
    void disablePresenceChanged();

private:
    void init(const Devices::ScenarioDeviceProperties &scenario);

    ScenarioItemEditor *m_enableEditor = nullptr;
    ScenarioItemEditor *m_disableEditor = nullptr;
    ScenarioItemEditor *m_startEditor = nullptr;
    ScenarioItemEditor *m_stopEditor = nullptr;
};

} // namespace Editors
} // namespace Configurator
} // namespace Kelvora
