/*
 * Turns received bus frames into typed callbacks for registered listeners, and turns calls such as
 * switching a light into frames to send. A received frame is parsed once, by its WHO, into the
 * matching family messages, and the valid ones are handed to each listener in turn. A call in the
 * other direction builds its frame with a family factory and passes it to request(), which checks
 * the address and validity, sets the priority and hands it to sendMessage(). Load management
 * frames go through a collector that lives as long as the driver. Callbacks may destroy the
 * driver, so the delivery code tests for that after each one.
 */
#include "driver/OpenDriver.h"

#include "driver/Protocol.h"
#include "driver/UserMessages/AutomationMessage.h"
#include "driver/UserMessages/CenMessage.h"
#include "driver/UserMessages/CenPlusMessage.h"
#include "driver/UserMessages/InterfaceDeviceMessage.h"
#include "driver/UserMessages/LightSensorMessage.h"
#include "driver/UserMessages/LightsMessage.h"
#include "driver/UserMessages/LoadManagementCollector.h"
#include "driver/UserMessages/LoadManagementMessage.h"
#include "driver/UserMessages/PresenceSensorMessage.h"
#include "driver/UserMessages/ScenarioMessage.h"
#include "driver/UserMessages/ScenarioPlusMessage.h"
#include "driver/UserMessages/SoundMessage.h"
#include "driver/UserMessages/TemperatureMessage.h"

#include "log/Logger.h"

#include <QPointer>

namespace Kelvora {
namespace QuorinDriver {

using namespace UserMessages;

// The listener list and the collector are owned here and freed in the destructor; the listeners
// themselves belong to their creators.
OpenDriver::OpenDriver(QObject *parent)
    : Driver(parent),
      m_quorinListeners(new QList<QuorinListener *>),
      m_loadManagementCollector(new LoadManagementCollector)
{
    // The collector's default timeout passes through Protocol::scaledInterval() first, so the
    // waiting time in force can differ from the constant.
    m_loadManagementCollector->setPendingTimeout(
            Protocol::scaledInterval(LoadManagementCollector::DEFAULT_PENDING_TIMEOUT));
}

OpenDriver::~OpenDriver()
{
    m_quorinListeners->clear();
    delete m_quorinListeners;
    delete m_loadManagementCollector;
}

// Listeners are entered twice: with the base class for its own delivery, and in the list here for
// the typed callbacks. A repeated registration leaves a single entry in this list, so a frame is
// not delivered twice from it and one unregisterListener() call is enough to undo it.
void OpenDriver::registerListener(QuorinListener *listener)
{
    Driver::registerListener(listener);
    if (listener && !m_quorinListeners->contains(listener))
        m_quorinListeners->append(listener);
}

// Takes effect even during a delivery, because sendMessageToListeners() looks the listener up in
// this list before each callback. The list holds plain pointers, so a listener must unregister
// before it is destroyed.
void OpenDriver::unregisterListener(QuorinListener *listener)
{
    Driver::unregisterListener(listener);
    m_quorinListeners->removeAll(listener);
}

// Load management is the one system whose answers are tracked as pending, by WHERE and dimension.
// For any other system the answer is false, which says nothing about whether a reply is still due.
bool OpenDriver::hasPendingResponseMessages(QuorinEnums::SystemType system, const QString &where,
                                            QuorinEnums::DimensionType dimension) const
{
    if (system != QuorinEnums::SystemLoadManagement)
        return false;
    return m_loadManagementCollector->hasPendingMessage(where, dimension);
}

// Counterpart of hasPendingResponseMessages(), with the same key of WHERE and dimension; a call
// for another system does nothing.
void OpenDriver::clearPendingResponseMessages(QuorinEnums::SystemType system, const QString &where,
                                              QuorinEnums::DimensionType dimension)
{
    if (system == QuorinEnums::SystemLoadManagement)
        m_loadManagementCollector->clearPendingMessage(where, dimension);
}

// Lets the base class deliver the frame first, then parses it and makes the typed callbacks. The
// parsing is done before the loop, so all listeners get the same objects and the collector sees
// each frame once, however many listeners there are.
void OpenDriver::sendMessageToListeners(const Message &message, const Message &source,
                                        bool isMonitor)
{
    // A QPointer turns null when its object is destroyed. A callback made by the base class may
    // release this driver, and from then on no member may be touched, not even the listener list.
    QPointer<OpenDriver> self(this);
    Driver::sendMessageToListeners(message, source, isMonitor);
    if (!self)
        return;

    // Command and dimension values already contain their WHO (WHO * SYSTEM_FACTOR + number), so
    // the same WHAT number under two systems gives two different values here.
    const int who = int(message.who());
    const int command = int(message.command());
    const int dimension = int(message.dimension());

    // Each of these stays default-constructed unless a branch below assigns it. The loop relies on
    // such an untouched message reporting isValid() as false; a family message that started out
    // valid would be delivered for every frame.
    LightsMessage lights;
    AutomationMessage automation;
    InterfaceDeviceMessage interfaceDevice;
    LightSensorMessage lightSensor;
    PresenceSensorMessage presence;
    TemperatureMessage temperature;
    ScenarioMessage scenario;
    ScenarioPlusMessage scenarioPlus;
    CenPlusMessage cenPlus;
    CenMessage cen;
    SoundMessage sound;
    LoadManagementMessage loadManagement;
    LoadManagementCollector::Progress loadManagementProgress;

    if (who == QuorinEnums::SystemLighting || who == QuorinEnums::SystemLightingDiagnostic)
        lights = LightsMessage(message);
    if (who == QuorinEnums::SystemAutomation)
        automation = AutomationMessage(message);
    if (who == QuorinEnums::SystemInterfaceDevice)
        interfaceDevice = InterfaceDeviceMessage(message);
    // Lux values are accepted under two systems, and the two gateway type answers under a third.
    // The branches are not exclusive: a lux frame under SystemLighting is parsed as a lights
    // message above and again as a light sensor message here, and isValid() decides which of the
    // callbacks are made.
    if ((who == QuorinEnums::SystemLighting && dimension == QuorinEnums::DimensionLightingLuxValue)
        || (who == QuorinEnums::SystemLighting2
            && dimension == QuorinEnums::DimensionLighting2LuxValue)
        || (who == QuorinEnums::SystemLightingGateway
            && (dimension == QuorinEnums::DimensionLightingIsLightingGateway
                || dimension == QuorinEnums::DimensionLightingIsNotLightingGateway)))
        lightSensor = LightSensorMessage(message);
    // Presence frames share SystemLighting with the lamps, so they are recognised by command or
    // dimension and not by WHO alone.
    if (who == QuorinEnums::SystemLighting
        && (command == QuorinEnums::CommandLightingPresenceDetected
            || command == QuorinEnums::CommandLightingNoPresenceDetected
            || dimension == QuorinEnums::DimensionLightingGranularityValue))
        presence = PresenceSensorMessage(message);
    if (who == QuorinEnums::SystemHeatingAdjustment)
        temperature = TemperatureMessage(message);
    if (who == QuorinEnums::SystemScenarios)
        scenario = ScenarioMessage(message);
    // Two families share this WHO. The start and stop commands belong to scenarios; everything
    // else, including frames without a command, is tried as a push button message. A frame
    // therefore never reaches both callbacks.
    if (who == QuorinEnums::SystemCenPlus) {
        if (command == QuorinEnums::CommandCenPlusStart || command == QuorinEnums::CommandCenPlusStop)
            scenarioPlus = ScenarioPlusMessage(message);
        else
            cenPlus = CenPlusMessage(message);
    }
    if (who == QuorinEnums::SystemCen)
        cen = CenMessage(message);
    if (who == QuorinEnums::SystemSoundDiffusion)
        sound = SoundMessage(message);
    // Unlike the other parsers, the collector keeps state between frames, so collect() must run
    // exactly once for each frame, also when no listener is registered. It fills the progress
    // object as well as returning a message.
    if (who == QuorinEnums::SystemLoadManagement)
        loadManagement = m_loadManagementCollector->collect(message, isMonitor, loadManagementProgress);

    // Listeners may unregister themselves or others, register new ones, send requests or
    // even release the driver from inside a callback: work on a copy of the list and
    // call only listeners that are still registered.
    const QList<QuorinListener *> listeners = *m_quorinListeners;
    for (QuorinListener *listener : listeners) {
        // The order of the two tests matters: the listener list is a member, so it may be read
        // only while the driver still exists. The lookup compares pointers and does not touch the
        // listener, which may already be gone.
        const auto registered = [&] { return self && m_quorinListeners->contains(listener); };
        if (!registered())
            continue;
        if (lights.isValid()) {
            listener->lightMessageReceived(this, lights, source, isMonitor);
            // Repeated after each callback, since the next branch would call the same listener
            // again. If the driver is gone, the remaining rounds all end at the first registered()
            // test; the copied list and the parsed messages are locals and outlive it.
            if (!registered())
                continue;
        }
        if (automation.isValid()) {
            listener->automationMessageReceived(this, automation, source, isMonitor);
            if (!registered())
                continue;
        }
        if (interfaceDevice.isValid()) {
            listener->interfaceDeviceMessageReceived(this, interfaceDevice, source, isMonitor);
            if (!registered())
                continue;
        }
        if (lightSensor.isValid()) {
            listener->lightSensorMessageReceived(this, lightSensor, source, isMonitor);
            if (!registered())
                continue;
        }
        if (presence.isValid()) {
            listener->presenceMessageReceived(this, presence, source, isMonitor);
            if (!registered())
                continue;
        }
        if (temperature.isValid()) {
            listener->temperatureMessageReceived(this, temperature, source, isMonitor);
            if (!registered())
                continue;
        }
        if (scenario.isValid()) {
            listener->scenarioMessageReceived(this, scenario, source, isMonitor);
            if (!registered())
                continue;
        }
        if (scenarioPlus.isValid()) {
            listener->scenarioPlusMessageReceived(this, scenarioPlus, source, isMonitor);
            if (!registered())
                continue;
        }
        if (cen.isValid()) {
            listener->cenMessageReceived(this, cen, source, isMonitor);
            if (!registered())
                continue;
        }
        if (cenPlus.isValid()) {
            listener->cenPlusMessageReceived(this, cenPlus, source, isMonitor);
            if (!registered())
                continue;
        }
        if (sound.isValid()) {
            listener->soundMessageReceived(this, sound, source, isMonitor);
            if (!registered())
                continue;
        }
        // Independent of the message below: a frame can be counted without giving a valid message,
        // so listeners may see progress several times before any data. When one frame yields both,
        // progress is reported first.
        if (loadManagementProgress.counted) {
            listener->receivedDataProgress(this, message.who(), message.dimension(),
                                           message.where(), 0.0, loadManagementProgress.maximum,
                                           loadManagementProgress.received, 0);
            if (!registered())
                continue;
        }
        if (loadManagement.isValid())
            listener->loadManagementMessageReceived(this, loadManagement, source, isMonitor);
        // Nothing more is called on this listener, so its registration no longer matters here;
        // what counts is whether the driver survived the last callback.
        if (!self)
            return;
    }
}

// For frames that take no WHERE from the caller, such as the gateway settings. The frame's own
// WHERE stands in for the caller's, and an empty one passes the address check.
void OpenDriver::request(const Message &message, int priority, const char *operation)
{
    request(message.where(), message, priority, operation);
}

// The last stop before sendMessage() for the operations below. The message is taken by value
// because its priority is changed here. A refused request is only logged; the caller gets no
// result, so it cannot tell a refusal from a frame that was sent.
void OpenDriver::request(const QString &where, Message message, int priority,
                         const char *operation)
{
    // A WHERE holding more than an address would write text of the caller's own, even
    // another frame, on the bus. Some frames carry the caller's WHERE elsewhere than in
    // their own (a sensor behind a lighting gateway), or not at all when the caller's
    // text is no address: the caller's is what tells.
    for (const QString &text : { where, message.where() }) {
        // "21#4#01" and an empty text pass, while "21*5" is refused because "*" separates fields.
        // Both texts must pass, and the first that fails ends the request. The log gets the quoted
        // form, so a line break in the text cannot split the entry.
        if (!Message::isAddressText(text)) {
            Log::Logger(2) << operation << ": request refused, its WHERE is no address:"
                           << Message::quotedForLog(text);
            return;
        }
    }
    if (!message.isValid()) {
        Log::Logger(2) << operation << ": invalid request dropped:" << message.text();
        return;
    }
    // Replaces the priority the factory left in the message. The numbers are those of
    // Message::Priority: 0 for commands, 1 for energy requests, 2 for status requests. The cast
    // does no range check, and MessageQueue has lists for these three values alone.
    message.setPriority(Message::Priority(priority));
    sendMessage(message);
}

// Lighting.

void OpenDriver::switchLight(const QString &where, bool on)
{
    // The same test opens each operation below: until the driver is initialised a call is dropped,
    // with no log line and nothing kept for later. Callers have to repeat it once the driver is
    // ready.
    if (!isInitialized())
        return;
    // The last argument is a handwritten signature that request() puts into its log lines. It does
    // not follow a renaming, so change both together.
    request(where, LightsMessage::createOnOffMessage(where, on), 0,
            "void OpenDriver::switchLight(const QString&, bool)");
}

void OpenDriver::setDimmer10Level(const QString &where, int level)
{
    if (!isInitialized())
        return;
    request(where, LightsMessage::createDimmer10Message(where, level), 0,
            "void OpenDriver::setDimmer10Level(const QString&, int)");
}

void OpenDriver::setDimmer100Level(const QString &where, int level, int speed)
{
    // Level and speed go to the factory as given. No range is checked here; the isValid() test in
    // request() is the one check that follows.
    if (!isInitialized())
        return;
    request(where, LightsMessage::createDimmer100Message(where, level, speed), 0,
            "void OpenDriver::setDimmer100Level(const QString&, int, int)");
}

void OpenDriver::setLightLevel(const QString &where, bool up)
{
    if (!isInitialized())
        return;
    request(where, LightsMessage::createLightUpMessage(where, up), 0,
            "void OpenDriver::setLightLevel(const QString&, bool)");
}

// Status requests use priority 2, so waiting commands normally leave before them. Nothing is
// returned: an answer arrives later as a frame of its own and reaches the listeners through
// lightMessageReceived().
void OpenDriver::requestLigthStatus(const QString &where)
{
    if (!isInitialized())
        return;
    request(where, LightsMessage::createLightStatusMessage(where), 2,
            "void OpenDriver::requestLigthStatus(const QString&)");
}

void OpenDriver::requestDimmer100Status(const QString &where)
{
    if (!isInitialized())
        return;
    request(where, LightsMessage::createDimmer100StatusMessage(where), 2,
            "void OpenDriver::requestDimmer100Status(const QString&)");
}

// Light sensors and presence.

void OpenDriver::requestLightSensorStatus(const QString &where, bool lightingGateway)
{
    if (!isInitialized())
        return;
    // For a sensor behind a lighting gateway, the frame's own WHERE can differ from the caller's.
    // Passing the caller's text separately makes request() check it too.
    request(where, LightSensorMessage::createStatusMessage(where, lightingGateway), 2,
            "void OpenDriver::requestLightSensorStatus(const QString&, bool)");
}

void OpenDriver::requestLightSensorsGatewayType()
{
    if (!isInitialized())
        return;
    // Sent with priority 0 although it asks and does not command, so it goes ahead of waiting
    // status requests. The answer comes under SystemLightingGateway and is delivered through
    // lightSensorMessageReceived().
    request(LightSensorMessage::createGatewayTypeRecognitionMessage(), 0,
            "void OpenDriver::requestLightSensorsGatewayType()");
}

void OpenDriver::requestPresenceSensorStatus(const QString &where)
{
    if (!isInitialized())
        return;
    // The status is asked for by way of the granularity; a frame with
    // DimensionLightingGranularityValue is what the dispatch hands to presenceMessageReceived().
    request(where, PresenceSensorMessage::createGranularityMessage(where), 2,
            "void OpenDriver::requestPresenceSensorStatus(const QString&)");
}

// Thermoregulation.

void OpenDriver::requestTemperatureStatus(const QString &where)
{
    // This and the five thermoregulation requests that follow share priority 2, and frames of
    // SystemHeatingAdjustment all arrive through temperatureMessageReceived(). A listener has to
    // tell from the message itself which request it answers.
    if (!isInitialized())
        return;
    request(where, TemperatureMessage::createStatusMessage(where), 2,
            "void OpenDriver::requestTemperatureStatus(const QString&)");
}

void OpenDriver::requestTemperatureZoneStatus(const QString &where)
{
    if (!isInitialized())
        return;
    request(where, TemperatureMessage::createZoneStatusMessage(where), 2,
            "void OpenDriver::requestTemperatureZoneStatus(const QString&)");
}

void OpenDriver::requestZoneSetpointTemperature(const QString &where)
{
    if (!isInitialized())
        return;
    request(where, TemperatureMessage::createRequestSetpointTemperatureMessage(where), 2,
            "void OpenDriver::requestZoneSetpointTemperature(const QString&)");
}

void OpenDriver::requestFancoilSetupStatus(const QString &where)
{
    if (!isInitialized())
        return;
    request(where, TemperatureMessage::createFancoilSetupStatusMessage(where), 2,
            "void OpenDriver::requestFancoilSetupStatus(const QString&)");
}

void OpenDriver::requestAirConditionerStatus(const QString &where)
{
    if (!isInitialized())
        return;
    request(where, TemperatureMessage::createAirConditionerStatusMessage(where), 2,
            "void OpenDriver::requestAirConditionerStatus(const QString&)");
}

void OpenDriver::requestExternalTemperatureProbeStatus(const QString &where)
{
    if (!isInitialized())
        return;
    request(where, TemperatureMessage::createExternalStatusMessage(where), 2,
            "void OpenDriver::requestExternalTemperatureProbeStatus(const QString&)");
}

void OpenDriver::unlockTemperatureUnit(const QString &where)
{
    if (!isInitialized())
        return;
    // The thermoregulation commands from here on use priority 0. A status request that was queued
    // earlier can therefore leave after the command and report the state that the command has
    // produced.
    request(where, TemperatureMessage::createUnlockTemperatureUnitMessage(where), 0,
            "void OpenDriver::unlockTemperatureUnit(const QString&)");
}

void OpenDriver::setTemperatureUnitAutoMode(const QString &where)
{
    if (!isInitialized())
        return;
    request(where, TemperatureMessage::createSetTemperatureUnitAutoModeMessage(where), 0,
            "void OpenDriver::setTemperatureUnitAutoMode(const QString&)");
}

void OpenDriver::switchOffTemperatureUnit(const QString &where)
{
    if (!isInitialized())
        return;
    request(where, TemperatureMessage::createSwitchOffTemperatureUnitMessage(where), 0,
            "void OpenDriver::switchOffTemperatureUnit(const QString&)");
}

void OpenDriver::setGenericProtectionMode(const QString &where)
{
    if (!isInitialized())
        return;
    request(where, TemperatureMessage::createSetGenericProtectionModeMessage(where), 0,
            "void OpenDriver::setGenericProtectionMode(const QString&)");
}

void OpenDriver::setTemperatureManually(const QString &where, float degrees)
{
    if (!isInitialized())
        return;
    request(where, TemperatureMessage::createSetTemperatureManuallyMessage(where, degrees), 0,
            "void OpenDriver::setTemperatureManually(const QString&, float)");
}

void OpenDriver::setFancoilSpeed(const QString &where, FancoilSetup setup)
{
    if (!isInitialized())
        return;
    request(where, TemperatureMessage::createSetFancoilSpeedMessage(where, setup), 0,
            "void OpenDriver::setFancoilSpeed(const QString&, DeviceEnums::FancoilSetup)");
}

void OpenDriver::setAirConditionerProperties(const QString &where,
                                             const Utilities::Value<AirConditionerMode> &mode,
                                             const Utilities::Value<float> &temperature,
                                             const Utilities::Value<AirConditionerSpeed> &speed,
                                             const Utilities::Value<AirConditionerSwing> &swing)
{
    if (!isInitialized())
        return;
    // Each property is a Utilities::Value and may be unset. All four are passed on in that form,
    // so the factory and not this method decides what an unset one becomes in the frame.
    request(where,
            TemperatureMessage::createSetAirConditionerProperties(where, mode, temperature, speed,
                                                                  swing),
            0, "void OpenDriver::setAirConditionerProperties(const QString&, ...)");
}

// Scenarios and CEN.

void OpenDriver::executeScenario(const QString &where, int scenario)
{
    if (!isInitialized())
        return;
    request(where, ScenarioMessage::createMessage(where, scenario), 0,
            "void OpenDriver::executeScenario(const QString&, int)");
}

void OpenDriver::startScenarioPlus(const QString &where, int program)
{
    if (!isInitialized())
        return;
    request(where, ScenarioPlusMessage::createMessage(where, true, program), 0,
            "void OpenDriver::startScenarioPlus(const QString&, int)");
}

void OpenDriver::stopScenarioPlus(const QString &where)
{
    if (!isInitialized())
        return;
    // Stopping uses the same factory as starting, with false in place of true. The caller names no
    // program, so 0 fills that argument.
    request(where, ScenarioPlusMessage::createMessage(where, false, 0), 0,
            "void OpenDriver::stopScenarioPlus(const QString&)");
}

void OpenDriver::executeCenCommand(const QString &where, int button, Message::CenAction action)
{
    if (!isInitialized())
        return;
    // The value 3 is CenActionExtendedPressure, the one action sent with priority 1; for the
    // pressure and both releases the result is 0. Since list 0 goes first, a release queued later
    // can overtake an extended pressure that is still waiting.
    request(where, CenMessage::createMessage(where, button, action), int(action) == 3 ? 1 : 0,
            "void OpenDriver::executeCenCommand(const QString&, int, Message::CenAction)");
}

void OpenDriver::executeCenPlusCommand(const QString &where, int button,
                                       Message::CenPlusAction action)
{
    if (!isInitialized())
        return;
    // The same idea with another number: here CenPlusActionExtendedPressure is 2, whereas 2 in
    // CenAction is a release. The two tests must not be copied from one method to the other.
    request(where, CenPlusMessage::createMessage(where, button, action), int(action) == 2 ? 1 : 0,
            "void OpenDriver::executeCenPlusCommand(const QString&, int, Message::CenPlusAction)");
}

// Shutters.

void OpenDriver::moveShutter(const QString &where, Message::ShutterCommandType type)
{
    if (!isInitialized())
        return;
    // Up, down and stop share priority 0, so a stop given after a move cannot overtake it in the
    // queue.
    request(where, AutomationMessage::createShutterMessage(where, type), 0,
            "void OpenDriver::moveShutter(const QString&, Message::ShutterCommandType)");
}

void OpenDriver::requestShutterStatus(const QString &where)
{
    if (!isInitialized())
        return;
    request(where, AutomationMessage::createShutterStatusMessage(where), 2,
            "void OpenDriver::requestShutterStatus(const QString&)");
}

// The gateway.

void OpenDriver::setServerTime(const QTime &time, int timeZone)
{
    if (!isInitialized())
        return;
    // ServerCommandTime selects the time setting, so an invalid QDate fills the unused date
    // argument. setServerDate() does the reverse, with a null time and a zone of 0.
    request(InterfaceDeviceMessage::createMessage(Message::ServerCommandTime, QDate(), time,
                                                  timeZone),
            0, "void OpenDriver::setServerTime(const QTime&, int)");
}

void OpenDriver::setServerDate(const QDate &date)
{
    if (!isInitialized())
        return;
    request(InterfaceDeviceMessage::createMessage(Message::ServerCommandDate, date, QTime(), 0), 0,
            "void OpenDriver::setServerDate(const QDate&)");
}

void OpenDriver::setServerDateTime(const QDateTime &dateTime, int timeZone)
{
    if (!isInitialized())
        return;
    // Date and time are taken as they stand in the QDateTime. No conversion to timeZone takes
    // place; the zone just travels along, so the caller must supply values that belong together.
    request(InterfaceDeviceMessage::createMessage(Message::ServerCommandDateTime, dateTime.date(),
                                                  dateTime.time(), timeZone),
            0, "void OpenDriver::setServerDateTime(const QDateTime&, int)");
}

void OpenDriver::requestServerStatus(Message::ServerSettings settings)
{
    if (!isInitialized())
        return;
    // There is no address to give, so the overload that uses the frame's own WHERE is taken.
    request(InterfaceDeviceMessage::createStatusMessage(settings), 2,
            "void OpenDriver::requestServerStatus(Message::ServerSettings)");
}

// Sound diffusion.

void OpenDriver::requestAvailableSources(const QString &where, bool activeAreas)
{
    if (!isInitialized())
        return;
    request(where, SoundMessage::createActiveAmbRequestMessage(where, activeAreas), 2,
            "void OpenDriver::requestAvailableSources(const QString&, bool)");
}

void OpenDriver::requestTrackStation(const QString &where)
{
    if (!isInitialized())
        return;
    request(where, SoundMessage::createTrackStationRequestMessage(where), 2,
            "void OpenDriver::requestTrackStation(const QString&)");
}

// Sends two frames, the status request and then the volume request. Both have priority 2 and so
// keep this order in the queue. An address that is refused is logged twice, once for each.
void OpenDriver::requestAmplifierStatus(const QString &where)
{
    if (!isInitialized())
        return;
    QPointer<OpenDriver> self(this);
    request(where, SoundMessage::createAmplifierStatusRequestMessage(where), 2,
            "void OpenDriver::requestAmplifierStatus(const QString&)");
    // A simulator answers inside the first request and may release the driver.
    if (!self)
        return;
    request(where, SoundMessage::createVolumeRequestMessage(where), 2,
            "void OpenDriver::requestAmplifierStatus(const QString&)");
}

void OpenDriver::requestSourceRDS(const QString &where)
{
    if (!isInitialized())
        return;
    request(where, SoundMessage::createRdsRequestMessage(where), 2,
            "void OpenDriver::requestSourceRDS(const QString&)");
}

void OpenDriver::switchAmplifier(const QString &where, bool on, int area)
{
    if (!isInitialized())
        return;
    request(where, SoundMessage::createSwitchAmplifierMessage(where, on, area), 0,
            "void OpenDriver::switchAmplifier(const QString&, bool, int)");
}

void OpenDriver::setAmplifierVolume(const QString &where, int volume)
{
    if (!isInitialized())
        return;
    request(where, SoundMessage::createSetAmplifierVolumeMessage(where, volume), 0,
            "void OpenDriver::setAmplifierVolume(const QString&, int)");
}

void OpenDriver::setAreaSoundSource(const QString &where, int area, int source)
{
    if (!isInitialized())
        return;
    request(where, SoundMessage::createSetAreaSourceMessage(where, area, source), 0,
            "void OpenDriver::setAreaSoundSource(const QString&, int, int)");
}

// This and the three methods below are relative steps. The driver keeps no current station or
// track, so sending one of them again moves on once more instead of repeating the same selection.
void OpenDriver::selectNextStation(const QString &where)
{
    if (!isInitialized())
        return;
    request(where, SoundMessage::createNextStationMessage(where), 0,
            "void OpenDriver::selectNextStation(const QString&)");
}

void OpenDriver::selectPrevStation(const QString &where)
{
    if (!isInitialized())
        return;
    request(where, SoundMessage::createPrevStationMessage(where), 0,
            "void OpenDriver::selectPrevStation(const QString&)");
}

void OpenDriver::selectNextTrack(const QString &where)
{
    if (!isInitialized())
        return;
    request(where, SoundMessage::createNextTrackMessage(where), 0,
            "void OpenDriver::selectNextTrack(const QString&)");
}

void OpenDriver::selectPrevTrack(const QString &where)
{
    if (!isInitialized())
        return;
    request(where, SoundMessage::createPrevTrackMessage(where), 0,
            "void OpenDriver::selectPrevTrack(const QString&)");
}

// Energy and load management.

void OpenDriver::requestEnergyStartAutoUpdate(const QString &where, EnergyType type, int value,
                                              Message::Priority priority)
{
    if (!isInitialized())
        return;
    request(where, LoadManagementMessage::createStartAutoUpdateMessage(where, type, value),
            int(priority),
            "void OpenDriver::requestEnergyStartAutoUpdate(const QString&, "
            "DeviceEnums::EnergyType, int, Message::Priority)");
}

void OpenDriver::requestEnergyStopAutoUpdate(const QString &where, EnergyType type)
{
    if (!isInitialized())
        return;
    // Stopping is a start request with the value 0. It always has priority 1, so a start that
    // still waits with PriorityLow can be overtaken by it and would then take effect last.
    request(where, LoadManagementMessage::createStartAutoUpdateMessage(where, type, 0), 1,
            "void OpenDriver::requestEnergyStopAutoUpdate(const QString&, DeviceEnums::EnergyType)");
}

void OpenDriver::requestEnergyInstantData(const QString &where, EnergyType type)
{
    if (!isInitialized())
        return;
    const char *operation =
            "void OpenDriver::requestEnergyInstantData(const QString&, DeviceEnums::EnergyType)";
    // Each medium has a factory of its own. An energy type without a case sends nothing and leaves
    // no log line, so a new type must be added here before it can be read.
    switch (type) {
    case Utilities::Devices::DeviceEnums::EnergyTypeElectricity:
        request(where, LoadManagementMessage::createInstantEnergyMessage(where), 1, operation);
        break;
    case Utilities::Devices::DeviceEnums::EnergyTypeGas:
        request(where, LoadManagementMessage::createInstantGasMessage(where), 1, operation);
        break;
    case Utilities::Devices::DeviceEnums::EnergyTypeHeat:
        request(where, LoadManagementMessage::createInstantHeatMessage(where), 1, operation);
        break;
    case Utilities::Devices::DeviceEnums::EnergyTypeWater:
        request(where, LoadManagementMessage::createInstantWaterMessage(where), 1, operation);
        break;
    default:
        break;
    }
}

void OpenDriver::requestCurrentDayTotal(const QString &where)
{
    if (!isInitialized())
        return;
    // The totals, here and in the three methods that follow, use priority 1: behind commands but
    // ahead of status requests. Load management answers pass through the collector, which is where
    // hasPendingResponseMessages() looks.
    request(where, LoadManagementMessage::createCurrentDayTotalMessage(where), 1,
            "void OpenDriver::requestCurrentDayTotal(const QString&)");
}

void OpenDriver::requestCurrentMonthTotal(const QString &where)
{
    if (!isInitialized())
        return;
    request(where, LoadManagementMessage::createCurrentMonthTotalMessage(where), 1,
            "void OpenDriver::requestCurrentMonthTotal(const QString&)");
}

void OpenDriver::requestMonthTotal(const QString &where, int year, int month)
{
    if (!isInitialized())
        return;
    request(where, LoadManagementMessage::createMonthTotalMessage(where, year, month), 1,
            "void OpenDriver::requestMonthTotal(const QString&, int, int)");
}

void OpenDriver::requestMonthPerDayPrev(const QString &where, int month)
{
    if (!isInitialized())
        return;
    request(where, LoadManagementMessage::createMonthPerDayPrevMessage(where, month), 1,
            "void OpenDriver::requestMonthPerDayPrev(const QString&, int)");
}

void OpenDriver::requestDayPerHour(const QString &where, int month, int day, bool oldForm)
{
    if (!isInitialized())
        return;
    // This and the next two detailed requests use priority 0, unlike the totals above, and so
    // normally leave before them. oldForm is passed through for the factory to choose the form of
    // the frame.
    request(where, LoadManagementMessage::createDayPerHourMessage(where, month, day, oldForm), 0,
            "void OpenDriver::requestDayPerHour(const QString&, int, int, bool)");
}

void OpenDriver::requestMonthPerDay(const QString &where, int month, bool oldForm)
{
    if (!isInitialized())
        return;
    request(where, LoadManagementMessage::createMonthPerDayMessage(where, month, oldForm), 0,
            "void OpenDriver::requestMonthPerDay(const QString&, int, bool)");
}

void OpenDriver::requestMonthPerHour(const QString &where, int month, bool oldForm)
{
    if (!isInitialized())
        return;
    request(where, LoadManagementMessage::createMonthPerHourMessage(where, month, oldForm), 0,
            "void OpenDriver::requestMonthPerHour(const QString&, int, bool)");
}

void OpenDriver::requestLoadStatus(const QString &where)
{
    if (!isInitialized())
        return;
    // Uses priority 1 like the energy requests, not the 2 of the light, shutter and temperature
    // status requests, and so is normally sent before those.
    request(where, LoadManagementMessage::createActuatorStatusMessage(where), 1,
            "void OpenDriver::requestLoadStatus(const QString&)");
}

void OpenDriver::forceLoadActuator(const QString &where, bool force)
{
    if (!isInitialized())
        return;
    request(where, LoadManagementMessage::createForceActuatorMessage(where, force), 0,
            "void OpenDriver::forceLoadActuator(const QString&, bool)");
}

void OpenDriver::requestLoadCounter(const QString &where, int counter)
{
    if (!isInitialized())
        return;
    // Reading shares priority 0 with resetLoadCounter(). A read followed by a reset thus leaves in
    // that order; with a lower priority for the read, the reset could go first and the old count
    // would be lost.
    request(where, LoadManagementMessage::createAskCountersMessage(where, counter), 0,
            "void OpenDriver::requestLoadCounter(const QString&, int)");
}

// Sends the reset without reading the counter first. A caller who needs the old value has to call
// requestLoadCounter() before this and take the answer from loadManagementMessageReceived().
void OpenDriver::resetLoadCounter(const QString &where, int counter)
{
    if (!isInitialized())
        return;
    request(where, LoadManagementMessage::createResetCountersMessage(where, counter), 0,
            "void OpenDriver::resetLoadCounter(const QString&, int)");
}

} // namespace QuorinDriver
} // namespace Kelvora
