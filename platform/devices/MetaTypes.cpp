/*
 * Registers the value types with Qt under their full names, once at load time through a
 * constructor function and again whenever registerAll is called.
 */
#include "devices/MetaTypes.h"

#include "devices/DeviceAddress.h"
#include "devices/DeviceNetworkAddress.h"
#include "devices/ScheduledScenarioItem.h"

#include <QList>
#include <QMetaType>

namespace Kelvora {
namespace Devices {

void MetaTypes::registerAll()
{
    qRegisterMetaType<Kelvora::Devices::DeviceAddress>("Kelvora::Devices::DeviceAddress");
    qRegisterMetaType<Kelvora::Devices::DeviceNetworkAddress>(
            "Kelvora::Devices::DeviceNetworkAddress");
    qRegisterMetaType<Kelvora::Devices::ScheduledScenarioItem>(
            "Kelvora::Devices::ScheduledScenarioItem");
    qRegisterMetaType<QList<int>>("QList<int>");
}

namespace {

void registerOnLoad()
{
    MetaTypes::registerAll();
}

} // namespace

// Runs during static initialization, before main when the program links the library, so
// registerOnLoad must not need a QCoreApplication.
Q_CONSTRUCTOR_FUNCTION(registerOnLoad)

} // namespace Devices
} // namespace Kelvora
