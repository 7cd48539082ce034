#pragma once

namespace Kelvora {
namespace Devices {

/*
 * Registers the value types that travel in a QVariant between views and models:
 * "Kelvora::Devices::DeviceAddress", "Kelvora::Devices::DeviceNetworkAddress",
 * "Kelvora::Devices::ScheduledScenarioItem" and "QList<int>". Runs when the library is
 * loaded; calling it again does no harm.
 */
class MetaTypes
{
public:
    static void registerAll();
};

} // namespace Devices
} // namespace Kelvora
