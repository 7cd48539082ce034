#pragma once

#include "configurator/tables/BasePropertyEditorControl.h"
#include "devices/ScheduledScenarioItem.h"

#include <QModelIndex>

namespace Kelvora {
namespace Configurator {
namespace Editors {

// The panel of one push-button command of a scheduled scenario.
class ScenarioItemEditor : public BasePropertyEditorControl
{
    Q_OBJECT

public:
    ScenarioItemEditor(const Devices::ScheduledScenarioItem &item, const QString &title,
                       QWidget *parent);

    bool presence() const;
    // Writes the presence when it differs and shows a collapsed panel's table.
    void setPresence(bool presence);
    Devices::ScheduledScenarioItem createItem() const;

Q_SIGNALS:
    void presenceChanged();

private Q_SLOTS:
    void dataChanged(QModelIndex index);
    void currentIndexChanged(QModelIndex current, QModelIndex previous);
};

} // namespace Editors
} // namespace Configurator
} // namespace Kelvora
