#pragma once

#include "devices/ScheduledScenarioItem.h"

#include <QMetaType>

namespace Kelvora {
namespace Configurator {
namespace TableModels {

/*
 * The four push-button commands of a scheduled scenario as one value, carried in a
 * QVariant from the scheduled scenario editor to the scenarios table. Each command left
 * out is an absent CEN command on push button 0 at the default address.
 */
class ScheduledScenarioUpdater
{
public:
    ScheduledScenarioUpdater(const Devices::ScheduledScenarioItem &enableItem = Devices::ScheduledScenarioItem(),
                             const Devices::ScheduledScenarioItem &disableItem = Devices::ScheduledScenarioItem(),
                             const Devices::ScheduledScenarioItem &startItem = Devices::ScheduledScenarioItem(),
                             const Devices::ScheduledScenarioItem &stopItem = Devices::ScheduledScenarioItem());

    const Devices::ScheduledScenarioItem &enableItem() const { return m_enableItem; }
    const Devices::ScheduledScenarioItem &disableItem() const { return m_disableItem; }
    const Devices::ScheduledScenarioItem &startItem() const { return m_startItem; }
    const Devices::ScheduledScenarioItem &stopItem() const { return m_stopItem; }

private:
    Devices::ScheduledScenarioItem m_enableItem;
    Devices::ScheduledScenarioItem m_disableItem;
    Devices::ScheduledScenarioItem m_startItem;
    Devices::ScheduledScenarioItem m_stopItem;
};

} // namespace TableModels
} // namespace Configurator
} // namespace Kelvora

Q_DECLARE_METATYPE(Kelvora::Configurator::TableModels::ScheduledScenarioUpdater)
