/*
 * Stores copies of the four command items for the read-only accessors of the class; to change one
 * command, build a new value or assign over the whole old one.
 */
#include "configurator/tables/ScheduledScenarioUpdater.h"

namespace Kelvora {
namespace Configurator {
namespace TableModels {

ScheduledScenarioUpdater::ScheduledScenarioUpdater(const Devices::ScheduledScenarioItem &enableItem,
                                                   const Devices::ScheduledScenarioItem &disableItem,
                                                   const Devices::ScheduledScenarioItem &startItem,
                                                   const Devices::ScheduledScenarioItem &stopItem)
    : m_enableItem(enableItem), m_disableItem(disableItem), m_startItem(startItem), m_stopItem(stopItem)
{
}

} // namespace TableModels
} // namespace Configurator
} // namespace Kelvora
