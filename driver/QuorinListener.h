/*
 * Declares the callbacks through which a driver hands decoded messages to whoever listens, one
 * virtual function for each message family and one for the progress of long answers. A message
 * callback gets the driver, the decoded message, the Message it came with and a monitor flag. The
 * functions have default bodies, so a listener derives from this class and overrides the families
 * it cares about. A new family needs a forward declaration, a virtual function here and a body in
 * the source file, or linking fails.
 */
#pragma once

#include "driver/Listener.h"
#include "driver/QuorinEnums.h"

#include <QString>

namespace Kelvora {
namespace QuorinDriver {

// Pointers and references need no complete type, which keeps the message headers out of every file
// that includes this one. An override that reads a message must include that message's header
// itself. QuorinEnums is included in full because its nested enums can't be forward declared from
// outside the class.
class Message;
class OpenDriver;

namespace UserMessages {
// These must stay inside UserMessages: declared one level up they would name different types, and
// the signatures below would not match the real messages.
class AutomationMessage;
class CenMessage;
class CenPlusMessage;
class InterfaceDeviceMessage;
class LightSensorMessage;
class LightsMessage;
class LoadManagementMessage;
class PresenceSensorMessage;
class ScenarioMessage;
class ScenarioPlusMessage;
class SoundMessage;
class TemperatureMessage;
} // namespace UserMessages

/*
 * A listener that also hears the decoded family messages of every received frame.
 * The messages live only for the duration of the callbacks of one frame: copy what
 * has to be kept.
 */
class QuorinListener : public Listener
{
public:
    QuorinListener();

    // The driver pointer lets one listener attached to several drivers tell them apart. Both
    // messages come as const references, so a listener can't alter through them what another may
    // still read. Keeping their addresses, or capturing them by reference in a queued call, leaves
    // them dangling once the frame is done.
    virtual void lightMessageReceived(const OpenDriver *driver,
                                      const UserMessages::LightsMessage &message,
                                      const Message &source, bool isMonitor);
    virtual void interfaceDeviceMessageReceived(const OpenDriver *driver,
                                                const UserMessages::InterfaceDeviceMessage &message,
                                                const Message &source, bool isMonitor);
    virtual void automationMessageReceived(const OpenDriver *driver,
                                           const UserMessages::AutomationMessage &message,
                                           const Message &source, bool isMonitor);
    virtual void lightSensorMessageReceived(const OpenDriver *driver,
                                            const UserMessages::LightSensorMessage &message,
                                            const Message &source, bool isMonitor);
    virtual void presenceMessageReceived(const OpenDriver *driver,
                                         const UserMessages::PresenceSensorMessage &message,
                                         const Message &source, bool isMonitor);
    virtual void temperatureMessageReceived(const OpenDriver *driver,
                                            const UserMessages::TemperatureMessage &message,
                                            const Message &source, bool isMonitor);
    virtual void scenarioMessageReceived(const OpenDriver *driver,
                                         const UserMessages::ScenarioMessage &message,
                                         const Message &source, bool isMonitor);
    virtual void scenarioPlusMessageReceived(const OpenDriver *driver,
                                             const UserMessages::ScenarioPlusMessage &message,
                                             const Message &source, bool isMonitor);
    // CenMessage and CenPlusMessage have a callback each, so a listener interested in both has to
    // override both. Marking overrides with the override keyword makes the compiler reject a
    // signature that has drifted from this one.
    virtual void cenMessageReceived(const OpenDriver *driver,
                                    const UserMessages::CenMessage &message,
                                    const Message &source, bool isMonitor);
    virtual void cenPlusMessageReceived(const OpenDriver *driver,
                                        const UserMessages::CenPlusMessage &message,
                                        const Message &source, bool isMonitor);
    virtual void soundMessageReceived(const OpenDriver *driver,
                                      const UserMessages::SoundMessage &message,
                                      const Message &source, bool isMonitor);
    virtual void loadManagementMessageReceived(const OpenDriver *driver,
                                               const UserMessages::LoadManagementMessage &message,
                                               const Message &source, bool isMonitor);
    // Progress of an answer that comes in several frames: the number of frames of the
    // whole answer and the number received so far.
    virtual void receivedDataProgress(const OpenDriver *driver, QuorinEnums::SystemType system,
                                      QuorinEnums::DimensionType dimension, const QString &where,
                                      double minimum, double maximum, double value, int state);
};

} // namespace QuorinDriver
} // namespace Kelvora
