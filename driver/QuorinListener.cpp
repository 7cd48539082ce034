/*
 * Gives each listener callback an empty body, so that a derived listener overrides just those it
 * needs and ignores the rest. Nothing is stored or forwarded here. As the callbacks are not pure
 * virtual, an override whose signature differs still compiles, but the empty body here runs in its
 * place.
 */
#include "driver/QuorinListener.h"

namespace Kelvora {
namespace QuorinDriver {

using namespace UserMessages;

QuorinListener::QuorinListener() = default;

// The parameters stay unnamed because the body uses none of them. They are pointers and
// references, so the forward declarations of the header are enough here and no message header has
// to be included.
void QuorinListener::lightMessageReceived(const OpenDriver *, const LightsMessage &,
                                          const Message &, bool)
{
}

void QuorinListener::interfaceDeviceMessageReceived(const OpenDriver *,
                                                    const InterfaceDeviceMessage &,
                                                    const Message &, bool)
{
}

void QuorinListener::automationMessageReceived(const OpenDriver *, const AutomationMessage &,
                                               const Message &, bool)
{
}

void QuorinListener::lightSensorMessageReceived(const OpenDriver *, const LightSensorMessage &,
                                                const Message &, bool)
{
}

void QuorinListener::presenceMessageReceived(const OpenDriver *, const PresenceSensorMessage &,
                                             const Message &, bool)
{
}

void QuorinListener::temperatureMessageReceived(const OpenDriver *, const TemperatureMessage &,
                                                const Message &, bool)
{
}

void QuorinListener::scenarioMessageReceived(const OpenDriver *, const ScenarioMessage &,
                                             const Message &, bool)
{
}

// Separate from the scenario callback above: a listener that overrides one of the two still gets
// this empty body for the other.
void QuorinListener::scenarioPlusMessageReceived(const OpenDriver *, const ScenarioPlusMessage &,
                                                 const Message &, bool)
{
}

void QuorinListener::cenMessageReceived(const OpenDriver *, const CenMessage &, const Message &,
                                        bool)
{
}

void QuorinListener::cenPlusMessageReceived(const OpenDriver *, const CenPlusMessage &,
                                            const Message &, bool)
{
}

void QuorinListener::soundMessageReceived(const OpenDriver *, const SoundMessage &,
                                          const Message &, bool)
{
}

void QuorinListener::loadManagementMessageReceived(const OpenDriver *,
                                                   const LoadManagementMessage &, const Message &,
                                                   bool)
{
}

// This callback has no decoded message, source or monitor flag. An override has to identify the
// answer by the system, the dimension and the where text.
void QuorinListener::receivedDataProgress(const OpenDriver *, QuorinEnums::SystemType,
                                          QuorinEnums::DimensionType, const QString &, double,
                                          double, double, int)
{
}

} // namespace QuorinDriver
} // namespace Kelvora
