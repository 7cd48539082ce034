/*
 * Checks the gateway driver from both sides: the frames and priorities its requests produce, and
 * the listener callbacks it makes for frames that come in. The frame-level tests use a driver
 * subclass that stores outgoing requests, and feed incoming frames by hand through
 * sendMessageToListeners, while listeners write the callbacks as text lines into a journal that is
 * compared whole or by prefix. The tests about queueing, threads and connections run a real driver
 * against a fake gateway on a local port, so they depend on the Qt event loop and on shortened
 * protocol timeouts. Two static tables of requests are shared by several tests, and error log
 * lines are gathered through a logger sink that is emptied before each test run.
 */
#include "driver/OpenDriver.h"
#include "driver/Protocol.h"
#include "driver/UserMessages/AutomationMessage.h"
#include "driver/UserMessages/CenMessage.h"
#include "driver/UserMessages/CenPlusMessage.h"
#include "driver/UserMessages/InterfaceDeviceMessage.h"
#include "driver/UserMessages/LightSensorMessage.h"
#include "driver/UserMessages/LightsMessage.h"
#include "driver/UserMessages/LoadManagementMessage.h"
#include "driver/UserMessages/PresenceSensorMessage.h"
#include "driver/UserMessages/ScenarioMessage.h"
#include "driver/UserMessages/ScenarioPlusMessage.h"
#include "driver/UserMessages/SoundMessage.h"
#include "driver/UserMessages/TemperatureMessage.h"

#include "FakeGateway.h"

#include "log/Logger.h"

#include <QThread>
#include <QtTest>

#include <functional>
#include <vector>

using namespace Kelvora::QuorinDriver;
using namespace Kelvora::QuorinDriver::UserMessages;
using Kelvora::Log::Logger;
using Kelvora::Utilities::Value;
using DeviceEnums = Kelvora::Utilities::Devices::DeviceEnums;

namespace {

// Handed to Protocol::setTimeScaleForTesting before the first test. Tests that wait for protocol
// timeouts read them back through Protocol::scaledInterval, so their waits follow this value and
// need no change when it does.
const int TIME_DIVISOR = 100;

// Keeps every request instead of sending it, as the simulator does; may answer it at
// once through the listeners.
class CapturingDriver : public OpenDriver
{
public:
    // Requests send nothing until a driver is initialized, and no connection is set up here that
    // could get it there, so the flag is set by hand. requestsNeedInitialization turns it off
    // again to test that state.
    CapturingDriver() { setInitialized(true); }

    // Replaces the step that would hand the message to a connection, so whatever a request
    // operation builds ends up here as finished text. Nothing is queued or reordered: the lists
    // show the order in which the operation itself produced its frames.
    void sendMessage(const Message &message) override
    {
        // The request is recorded before the answer hook runs. The hook may deliver a frame to
        // listeners that make further requests, and those come back into this method; recording
        // first keeps the outer request ahead of the nested ones.
        sent.append(message.text());
        priorities.append(int(message.priority()));
        if (answer)
            answer(message);
    }

    // Runs parallel to priorities: entry i of both lists belongs to the same request. Neither list
    // is cleared by the class, so a test that needs a fresh count makes a new driver.
    QStringList sent;
    QList<int> priorities;
    // Empty unless a test sets it. It runs synchronously inside sendMessage, so an answer it
    // delivers reaches the listeners before the request call has returned.
    std::function<void(const Message &)> answer;
};

// An unset value becomes a dash, so that a missing temperature cannot be mistaken for a measured
// zero in a journal line. A set one is printed in the short number form, for example 21.5.
QString text(const Value<float> &value)
{
    return value.isSet() ? QString::number(double(value.value())) : QStringLiteral("-");
}

// An empty list gives an empty text, one value gives that value without a comma, and 100, 101
// gives "100,101". Series tests build their expected text the same way.
QString joined(const QList<int> &values)
{
    QStringList texts;
    for (int value : values)
        texts.append(QString::number(value));
    return texts.join(QLatin1Char(','));
}

// Writes one journal line per callback, with the fields that tell what was decoded.
class RecordingListener final : public QuorinListener
{
public:
    // The journal is borrowed, not owned, and has to outlive the listener. Several listeners may
    // share one journal: the order of their lines then shows how the driver interleaved its calls,
    // and the name in front tells who was called.
    RecordingListener(const QString &name, QStringList *journal) : m_name(name), m_journal(journal)
    {
    }

    // The line is written before the hook runs, because the hook may unregister this listener or
    // start nested deliveries. Otherwise the lines of a nested frame would stand before the line
    // of the frame that caused them.
    void messageReceived(const Driver *, const Message &message, const Message &,
                         bool isMonitor) override
    {
        note(QStringLiteral("message ") + message.text(), isMonitor);
        if (onMessage)
            onMessage();
    }
    // Notes first and calls the hook last, and nothing is touched after it. This matters because a
    // test deletes the driver from inside the hook; the listener itself lives on, but the driver
    // pointer it was called with is then dead.
    void lightMessageReceived(const OpenDriver *, const LightsMessage &m, const Message &,
                              bool isMonitor) override
    {
        note(QStringLiteral("light %1 on=%2").arg(m.where()).arg(m.m_isOn), isMonitor);
        if (onLight)
            onLight();
    }
    // A frame from the gateway fills in just some of these fields. Invalid times and dates turn
    // into empty text, so a frame that carries a model leaves "time=" and "date=" bare, and the
    // expected rows show at a glance which fields were decoded.
    void interfaceDeviceMessageReceived(const OpenDriver *, const InterfaceDeviceMessage &m,
                                        const Message &, bool isMonitor) override
    {
        note(QStringLiteral("interface model=%1 ip=%2 time=%3 zone=%4 date=%5")
                     .arg(m.m_deviceTypeText, m.m_ip, m.m_time.toString(Qt::ISODate))
                     .arg(m.m_timeZone)
                     .arg(m.m_date.toString(Qt::ISODate)),
             isMonitor);
    }
    void automationMessageReceived(const OpenDriver *, const AutomationMessage &m,
                                   const Message &, bool isMonitor) override
    {
        note(QStringLiteral("automation %1 command=%2").arg(m.where()).arg(m.m_command),
             isMonitor);
    }
    void lightSensorMessageReceived(const OpenDriver *, const LightSensorMessage &m,
                                    const Message &, bool isMonitor) override
    {
        note(QStringLiteral("lightSensor %1 lux=%2").arg(m.where()).arg(m.m_luxValue), isMonitor);
    }
    void presenceMessageReceived(const OpenDriver *, const PresenceSensorMessage &m,
                                 const Message &, bool isMonitor) override
    {
        note(QStringLiteral("presence %1 presence=%2 granularity=%3")
                     .arg(m.where())
                     .arg(m.m_presence)
                     .arg(m.m_granularity),
             isMonitor);
    }
    void temperatureMessageReceived(const OpenDriver *, const TemperatureMessage &m,
                                    const Message &, bool isMonitor) override
    {
        note(QStringLiteral("temperature %1 t=%2").arg(m.where(), text(m.m_temperature)),
             isMonitor);
    }
    void scenarioMessageReceived(const OpenDriver *, const ScenarioMessage &m, const Message &,
                                 bool isMonitor) override
    {
        note(QStringLiteral("scenario %1 %2").arg(m.where()).arg(m.m_scenario), isMonitor);
    }
    void scenarioPlusMessageReceived(const OpenDriver *, const ScenarioPlusMessage &m,
                                     const Message &, bool isMonitor) override
    {
        note(QStringLiteral("scenarioPlus %1 started=%2 program=%3")
                     .arg(m.where())
                     .arg(m.m_isStarted)
                     .arg(m.m_program),
             isMonitor);
    }
    void cenMessageReceived(const OpenDriver *, const CenMessage &m, const Message &,
                            bool isMonitor) override
    {
        note(QStringLiteral("cen %1 command=%2 action=%3").arg(m.where()).arg(m.m_command).arg(m.m_action),
             isMonitor);
    }
    void cenPlusMessageReceived(const OpenDriver *, const CenPlusMessage &m, const Message &,
                                bool isMonitor) override
    {
        note(QStringLiteral("cenPlus %1 button=%2 action=%3").arg(m.where()).arg(m.m_button).arg(m.m_action),
             isMonitor);
    }
    void soundMessageReceived(const OpenDriver *, const SoundMessage &m, const Message &,
                              bool isMonitor) override
    {
        note(QStringLiteral("sound %1 status=%2 volume=%3 source=%4")
                     .arg(m.where())
                     .arg(m.m_status)
                     .arg(m.m_volume)
                     .arg(m.m_currentSource),
             isMonitor);
    }
    void loadManagementMessageReceived(const OpenDriver *driver, const LoadManagementMessage &m,
                                       const Message &, bool isMonitor) override
    {
        note(QStringLiteral("load %1 type=%2 values=%3 month=%4 day=%5 hour=%6")
                     .arg(m.where())
                     .arg(int(m.m_messageType))
                     .arg(joined(m.m_values))
                     .arg(m.m_month)
                     .arg(m.m_day)
                     .arg(m.m_hour),
             isMonitor);
        // Keeps the driver's address for comparison. Journal lines do not name the driver, so a
        // test with two drivers needs this list to tell whose series was completed. The pointers
        // are not owned.
        loadDrivers.append(driver);
    }
    // This callback has no monitor flag, so the line goes straight to the journal and bypasses
    // note(). The numbers are printed as minimum/value/maximum although the parameters come as
    // minimum, maximum, value: the first of 25 frames reads 0/1/25.
    void receivedDataProgress(const OpenDriver *, QuorinEnums::SystemType system,
                              QuorinEnums::DimensionType dimension, const QString &where,
                              double minimum, double maximum, double value, int state) override
    {
        m_journal->append(QStringLiteral("%1:progress %2 %3 %4 %5/%6/%7 %8")
                                  .arg(m_name)
                                  .arg(int(system))
                                  .arg(int(dimension))
                                  .arg(where)
                                  .arg(minimum)
                                  .arg(value)
                                  .arg(maximum)
                                  .arg(state));
    }

    // The two hooks let a test act from inside a callback, by requesting, unregistering, closing
    // or deleting. They are tested before use, so a listener without hooks just records.
    std::function<void()> onMessage;
    std::function<void()> onLight;
    QList<const OpenDriver *> loadDrivers;

private:
    // Builds the common line shape: name, colon, event, and " mon" for a frame from the monitor
    // side, as in "a:light 21 on=1 mon". The expected texts of the tests spell out this shape, so
    // a change here changes them all.
    void note(const QString &event, bool isMonitor)
    {
        m_journal->append(m_name + QLatin1Char(':') + event
                          + (isMonitor ? QStringLiteral(" mon") : QString()));
    }

    QString m_name;
    QStringList *m_journal;
};

// Picks out one kind of line while keeping the order, so a test can look at results without
// listing the raw frames and progress lines between them. The listener's name is part of the
// prefix, as in "a:load".
QStringList withPrefix(const QStringList &journal, const QString &prefix)
{
    QStringList result;
    for (const QString &line : journal) {
        if (line.startsWith(prefix))
            result.append(line);
    }
    return result;
}

// One request with the arguments already bound, together with what it has to send. The frames are
// listed in sending order and priorities holds one number per frame; both lists are empty for a
// request that sends nothing.
struct RequestRow
{
    const char *name;
    std::function<void(OpenDriver &)> call;
    QStringList frames;
    QList<int> priorities;
};

// The table is built on the first call and lives until the program ends, so the row index that
// requests_data stores stays valid when requests() looks it up later. The frame texts are written
// out in full rather than computed, which keeps them independent of the driver's own formatting.
const std::vector<RequestRow> &requestRows()
{
    // Static storage lets the lambdas below use the name with an empty capture list; an ordinary
    // local variable would have to be captured. The text appears unchanged inside the expected
    // frames.
    static const QString S = QStringLiteral("3#1#2"); // an amplifier
    // Some arguments do not go out as they came in. A time zone of -3 is sent as 103 and one of 2
    // as 2; month 5 becomes the two-digit 05; a manual temperature of 21.5 becomes the four-digit
    // 0215; a dimmer level of 250 with speed 300 becomes 200 and 0. The rows called rejected pass
    // a number just large enough to be refused by the test's reckoning, such as scenario 33, and
    // expect no frame.
    static const std::vector<RequestRow> rows = {
        // Lighting.
        { "switchLight on", [](OpenDriver &d) { d.switchLight("21", true); }, { "*1*1*21##" }, { 0 } },
        { "switchLight off group", [](OpenDriver &d) { d.switchLight("#5", false); }, { "*1*0*#5##" }, { 0 } },
        { "setDimmer10Level", [](OpenDriver &d) { d.setDimmer10Level("21", 5); }, { "*1*5*21##" }, { 0 } },
        { "setDimmer100Level", [](OpenDriver &d) { d.setDimmer100Level("21", 150, 10); },
          { "*#1*21*#1*150*10##" }, { 0 } },
        // Beyond the top the light goes to full level, not off.
        { "setDimmer100Level above top", [](OpenDriver &d) { d.setDimmer100Level("21", 250, 300); },
          { "*#1*21*#1*200*0##" }, { 0 } },
        { "setLightLevel up", [](OpenDriver &d) { d.setLightLevel("21", true); }, { "*1*30*21##" }, { 0 } },
        { "setLightLevel down", [](OpenDriver &d) { d.setLightLevel("21", false); }, { "*1*31*21##" }, { 0 } },
        { "requestLigthStatus", [](OpenDriver &d) { d.requestLigthStatus("21"); }, { "*#1*21##" }, { 2 } },
        { "requestLigthStatus general", [](OpenDriver &d) { d.requestLigthStatus("0"); }, { "*#1*0##" }, { 2 } },
        { "requestDimmer100Status", [](OpenDriver &d) { d.requestDimmer100Status("21"); },
          { "*#1*21*1##" }, { 2 } },
        // Light sensors and presence.
        { "requestLightSensorStatus", [](OpenDriver &d) { d.requestLightSensorStatus("21", false); },
          { "*#1*21*6##" }, { 2 } },
        { "requestLightSensorStatus lighting gateway",
          [](OpenDriver &d) { d.requestLightSensorStatus("21#4#01", true); },
          { "*#24*1000#4#00#0#8*18#21#4#01##" }, { 2 } },
        // An address too large to be read names no sensor: nothing is asked.
        { "requestLightSensorStatus lighting gateway no sensor",
          [](OpenDriver &d) { d.requestLightSensorStatus("99999999999", true); }, {}, {} },
        { "requestLightSensorsGatewayType", [](OpenDriver &d) { d.requestLightSensorsGatewayType(); },
          { "*1013*13#1#127*0##" }, { 0 } },
        { "requestPresenceSensorStatus", [](OpenDriver &d) { d.requestPresenceSensorStatus("21"); },
          { "*#1*21*7##" }, { 2 } },
        // Thermoregulation.
        { "requestTemperatureStatus", [](OpenDriver &d) { d.requestTemperatureStatus("1"); },
          { "*#4*1*0##" }, { 2 } },
        { "requestTemperatureZoneStatus", [](OpenDriver &d) { d.requestTemperatureZoneStatus("1"); },
          { "*#4*1##" }, { 2 } },
        { "requestZoneSetpointTemperature", [](OpenDriver &d) { d.requestZoneSetpointTemperature("1"); },
          { "*#4*1*14##" }, { 2 } },
        { "requestFancoilSetupStatus", [](OpenDriver &d) { d.requestFancoilSetupStatus("1"); },
          { "*#4*1*11##" }, { 2 } },
        { "requestAirConditionerStatus", [](OpenDriver &d) { d.requestAirConditionerStatus("1"); },
          { "*#4*1*22##" }, { 2 } },
        { "requestExternalTemperatureProbeStatus",
          [](OpenDriver &d) { d.requestExternalTemperatureProbeStatus("100"); },
          { "*#4*100*15#1##" }, { 2 } },
        { "unlockTemperatureUnit", [](OpenDriver &d) { d.unlockTemperatureUnit("1"); }, { "*4*40*1##" }, { 0 } },
        { "setTemperatureUnitAutoMode", [](OpenDriver &d) { d.setTemperatureUnitAutoMode("1"); },
          { "*4*311*1##" }, { 0 } },
        { "switchOffTemperatureUnit", [](OpenDriver &d) { d.switchOffTemperatureUnit("1"); },
          { "*4*303*1##" }, { 0 } },
        { "setGenericProtectionMode", [](OpenDriver &d) { d.setGenericProtectionMode("1"); },
          { "*4*302*1##" }, { 0 } },
        { "setTemperatureManually", [](OpenDriver &d) { d.setTemperatureManually("1", 21.5f); },
          { "*#4*1*#14*0215*3##" }, { 0 } },
        { "setFancoilSpeed", [](OpenDriver &d) { d.setFancoilSpeed("1", DeviceEnums::FancoilSetupHigh); },
          { "*#4*1*#11*3##" }, { 0 } },
        { "setAirConditionerProperties",
          [](OpenDriver &d) {
              // The speed is left unset, and its place in the frame stays empty instead of being
              // dropped: mode 1, temperature 215, nothing, swing 1 gives "1*215**1". Without the
              // empty field the swing value would move into the place of the speed. The
              // temperature is in tenths here too, but without the leading zero of the manual
              // setpoint.
              d.setAirConditionerProperties("1", DeviceEnums::AirConditionerModeHeating, 21.5f,
                                            Value<DeviceEnums::AirConditionerSpeed>(),
                                            DeviceEnums::AirConditionerSwingOn);
          },
          { "*#4*1*#22*1*215**1##" }, { 0 } },
        // Scenarios and CEN.
        { "executeScenario", [](OpenDriver &d) { d.executeScenario("31", 5); }, { "*0*5*31##" }, { 0 } },
        { "executeScenario rejected", [](OpenDriver &d) { d.executeScenario("31", 33); }, {}, {} },
        { "startScenarioPlus", [](OpenDriver &d) { d.startScenarioPlus("31", 7); }, { "*25*11#7*31##" }, { 0 } },
        { "startScenarioPlus rejected", [](OpenDriver &d) { d.startScenarioPlus("31", 101); }, {}, {} },
        { "stopScenarioPlus", [](OpenDriver &d) { d.stopScenarioPlus("31"); }, { "*25*12*31##" }, { 0 } },
        { "executeCenCommand pressure",
          [](OpenDriver &d) { d.executeCenCommand("31", 5, Message::CenAction(0)); },
          { "*15*05*31##" }, { 0 } },
        { "executeCenCommand extended pressure",
          [](OpenDriver &d) { d.executeCenCommand("31", 5, Message::CenAction(3)); },
          { "*15*05#3*31##" }, { 1 } },
        { "executeCenCommand rejected",
          [](OpenDriver &d) { d.executeCenCommand("31", 256, Message::CenAction(0)); }, {}, {} },
        { "executeCenPlusCommand short",
          [](OpenDriver &d) { d.executeCenPlusCommand("31", 4, Message::CenPlusAction(0)); },
          { "*25*21#4*31##" }, { 0 } },
        { "executeCenPlusCommand extended",
          [](OpenDriver &d) { d.executeCenPlusCommand("31", 4, Message::CenPlusAction(2)); },
          { "*25*23#4*31##" }, { 1 } },
        { "executeCenPlusCommand rejected",
          [](OpenDriver &d) { d.executeCenPlusCommand("31", 32, Message::CenPlusAction(0)); }, {}, {} },
        // Shutters.
        { "moveShutter up", [](OpenDriver &d) { d.moveShutter("41", Message::ShutterCommandType(1)); },
          { "*2*1*41##" }, { 0 } },
        { "moveShutter stop", [](OpenDriver &d) { d.moveShutter("41", Message::ShutterCommandType(0)); },
          { "*2*0*41##" }, { 0 } },
        { "requestShutterStatus", [](OpenDriver &d) { d.requestShutterStatus("41"); }, { "*#2*41##" }, { 2 } },
        // The gateway.
        { "setServerTime", [](OpenDriver &d) { d.setServerTime(QTime(8, 5, 9), -3); },
          { "*#13**#0*8*5*9*103##" }, { 0 } },
        { "setServerDate", [](OpenDriver &d) { d.setServerDate(QDate(2014, 3, 2)); },
          { "*#13**#1*0*2*3*2014##" }, { 0 } },
        { "setServerDateTime",
          [](OpenDriver &d) { d.setServerDateTime(QDateTime(QDate(2014, 3, 2), QTime(8, 5, 9)), 2); },
          { "*#13**#22*8*5*9*2*0*2*3*2014##" }, { 0 } },
        { "setServerDate invalid", [](OpenDriver &d) { d.setServerDate(QDate()); }, {}, {} },
        { "requestServerStatus", [](OpenDriver &d) { d.requestServerStatus(Message::ServerSettings(15)); },
          { "*#13**15##" }, { 2 } },
        // Sound diffusion.
        { "requestAvailableSources active", [](OpenDriver &d) { d.requestAvailableSources(S, true); },
          { "*#22*3#1#2*13##" }, { 2 } },
        { "requestAvailableSources status", [](OpenDriver &d) { d.requestAvailableSources(S, false); },
          { "*#22*3#1#2*12##" }, { 2 } },
        { "requestTrackStation", [](OpenDriver &d) { d.requestTrackStation(S); }, { "*#22*3#1#2*6##" }, { 2 } },
        { "requestAmplifierStatus", [](OpenDriver &d) { d.requestAmplifierStatus(S); },
          { "*#22*3#1#2##", "*#22*3#1#2*1##" }, { 2, 2 } },
        { "requestSourceRDS", [](OpenDriver &d) { d.requestSourceRDS(S); }, { "*22*31*3#1#2##" }, { 2 } },
        { "switchAmplifier on", [](OpenDriver &d) { d.switchAmplifier(S, true, 1); },
          { "*22*34#4#1*3#1#2##" }, { 0 } },
        { "switchAmplifier off", [](OpenDriver &d) { d.switchAmplifier(S, false, 1); },
          { "*22*0#4#1*3#1#2##" }, { 0 } },
        { "setAmplifierVolume", [](OpenDriver &d) { d.setAmplifierVolume(S, 20); },
          { "*#22*3#1#2*#1*20##" }, { 0 } },
        { "setAreaSoundSource", [](OpenDriver &d) { d.setAreaSoundSource(S, 1, 2); },
          { "*22*35#4#1#2*3#1#2##" }, { 0 } },
        { "selectNextStation", [](OpenDriver &d) { d.selectNextStation(S); }, { "*22*9*3#1#2##" }, { 0 } },
        { "selectPrevStation", [](OpenDriver &d) { d.selectPrevStation(S); }, { "*22*10*3#1#2##" }, { 0 } },
        { "selectNextTrack", [](OpenDriver &d) { d.selectNextTrack(S); }, { "*22*11*3#1#2##" }, { 0 } },
        { "selectPrevTrack", [](OpenDriver &d) { d.selectPrevTrack(S); }, { "*22*12*3#1#2##" }, { 0 } },
        // Energy and load management.
        { "requestEnergyStartAutoUpdate",
          [](OpenDriver &d) {
              // The energy type becomes the sub-field after 1200 and the number 255 is passed on
              // as the value. The stop request below has the same form with the value 0, so
              // starting and stopping differ by that last field.
              d.requestEnergyStartAutoUpdate("51", DeviceEnums::EnergyTypeElectricity, 255,
                                             Message::Priority(1));
          },
          { "*#18*51*#1200#1*255##" }, { 1 } },
        { "requestEnergyStartAutoUpdate caller's priority",
          [](OpenDriver &d) {
              // Differs from the row before in type and priority: water is sent as sub-field 4
              // where electricity was 1, and the recorded priority is 2 instead of 1. This shows
              // that the priority comes from the argument and is not fixed by the operation.
              d.requestEnergyStartAutoUpdate("51", DeviceEnums::EnergyTypeWater, 255,
                                             Message::Priority(2));
          },
          { "*#18*51*#1200#4*255##" }, { 2 } },
        { "requestEnergyStopAutoUpdate",
          [](OpenDriver &d) { d.requestEnergyStopAutoUpdate("51", DeviceEnums::EnergyTypeGas); },
          { "*#18*51*#1200#2*0##" }, { 1 } },
        { "requestEnergyInstantData electricity",
          [](OpenDriver &d) { d.requestEnergyInstantData("51", DeviceEnums::EnergyTypeElectricity); },
          { "*#18*51*113##" }, { 1 } },
        { "requestEnergyInstantData gas",
          [](OpenDriver &d) { d.requestEnergyInstantData("51", DeviceEnums::EnergyTypeGas); },
          { "*#18*51*1130##" }, { 1 } },
        { "requestEnergyInstantData heat",
          [](OpenDriver &d) { d.requestEnergyInstantData("51", DeviceEnums::EnergyTypeHeat); },
          { "*#18*51*1132##" }, { 1 } },
        { "requestEnergyInstantData water",
          [](OpenDriver &d) { d.requestEnergyInstantData("51", DeviceEnums::EnergyTypeWater); },
          { "*#18*51*1134##" }, { 1 } },
        { "requestEnergyInstantData other type",
          [](OpenDriver &d) { d.requestEnergyInstantData("51", DeviceEnums::EnergyTypeNone); }, {}, {} },
        { "requestCurrentDayTotal", [](OpenDriver &d) { d.requestCurrentDayTotal("51"); },
          { "*#18*51*54##" }, { 1 } },
        { "requestCurrentMonthTotal", [](OpenDriver &d) { d.requestCurrentMonthTotal("51"); },
          { "*#18*51*53##" }, { 1 } },
        { "requestMonthTotal", [](OpenDriver &d) { d.requestMonthTotal("51", 5, 3); },
          { "*#18*51*52#05#3##" }, { 1 } },
        { "requestMonthPerDayPrev", [](OpenDriver &d) { d.requestMonthPerDayPrev("51", 3); },
          { "*18*510#3*51##" }, { 1 } },
        { "requestDayPerHour", [](OpenDriver &d) { d.requestDayPerHour("51", 3, 14, false); },
          { "*18*57#3#14*51##" }, { 0 } },
        { "requestDayPerHour old", [](OpenDriver &d) { d.requestDayPerHour("51", 3, 14, true); },
          { "*18*52#3#14*51##" }, { 0 } },
        { "requestMonthPerDay", [](OpenDriver &d) { d.requestMonthPerDay("51", 3, false); },
          { "*18*59#3*51##" }, { 0 } },
        { "requestMonthPerDay old", [](OpenDriver &d) { d.requestMonthPerDay("51", 3, true); },
          { "*18*56#3*51##" }, { 0 } },
        { "requestMonthPerHour", [](OpenDriver &d) { d.requestMonthPerHour("51", 3, false); },
          { "*18*58#3*51##" }, { 0 } },
        { "requestMonthPerHour old", [](OpenDriver &d) { d.requestMonthPerHour("51", 3, true); },
          { "*18*53#3*51##" }, { 0 } },
        { "requestLoadStatus", [](OpenDriver &d) { d.requestLoadStatus("71"); }, { "*#18*71*71##" }, { 1 } },
        { "forceLoadActuator", [](OpenDriver &d) { d.forceLoadActuator("71", true); }, { "*18*73*71##" }, { 0 } },
        { "forceLoadActuator end", [](OpenDriver &d) { d.forceLoadActuator("71", false); },
          { "*18*74*71##" }, { 0 } },
        { "requestLoadCounter", [](OpenDriver &d) { d.requestLoadCounter("71", 1); }, { "*#18*71*72#1##" }, { 0 } },
        { "resetLoadCounter", [](OpenDriver &d) { d.resetLoadCounter("71", 2); }, { "*18*75#2*71##" }, { 0 } },
    };
    return rows;
}

// Every request operation that takes a WHERE, called with arguments it accepts.
const std::vector<std::function<void(OpenDriver &, const QString &)>> &whereOperations()
{
    using E = DeviceEnums;
    // The arguments beside the WHERE have to be acceptable, so that a refusal can be blamed on the
    // WHERE. The tests also use the length of this list as the expected number of frames for a
    // good address and of error lines for a bad one, so an operation added here must send exactly
    // one frame, or log exactly one error.
    static const std::vector<std::function<void(OpenDriver &, const QString &)>> operations = {
        [](OpenDriver &d, const QString &w) { d.switchLight(w, true); },
        [](OpenDriver &d, const QString &w) { d.setDimmer10Level(w, 5); },
        [](OpenDriver &d, const QString &w) { d.setDimmer100Level(w, 150, 10); },
        [](OpenDriver &d, const QString &w) { d.setLightLevel(w, true); },
        [](OpenDriver &d, const QString &w) { d.requestLigthStatus(w); },
        [](OpenDriver &d, const QString &w) { d.requestDimmer100Status(w); },
        [](OpenDriver &d, const QString &w) { d.requestLightSensorStatus(w, false); },
        // The lighting-gateway form names the sensor in the dimension, not in its WHERE.
        [](OpenDriver &d, const QString &w) { d.requestLightSensorStatus(w, true); },
        [](OpenDriver &d, const QString &w) { d.requestPresenceSensorStatus(w); },
        [](OpenDriver &d, const QString &w) { d.requestTemperatureStatus(w); },
        [](OpenDriver &d, const QString &w) { d.requestTemperatureZoneStatus(w); },
        [](OpenDriver &d, const QString &w) { d.requestZoneSetpointTemperature(w); },
        [](OpenDriver &d, const QString &w) { d.requestFancoilSetupStatus(w); },
        [](OpenDriver &d, const QString &w) { d.requestAirConditionerStatus(w); },
        [](OpenDriver &d, const QString &w) { d.requestExternalTemperatureProbeStatus(w); },
        [](OpenDriver &d, const QString &w) { d.unlockTemperatureUnit(w); },
        [](OpenDriver &d, const QString &w) { d.setTemperatureUnitAutoMode(w); },
        [](OpenDriver &d, const QString &w) { d.switchOffTemperatureUnit(w); },
        [](OpenDriver &d, const QString &w) { d.setGenericProtectionMode(w); },
        [](OpenDriver &d, const QString &w) { d.setTemperatureManually(w, 21.5f); },
        [](OpenDriver &d, const QString &w) { d.setFancoilSpeed(w, E::FancoilSetupHigh); },
        [](OpenDriver &d, const QString &w) {
            // An unset speed is acceptable and still gives a complete frame, so this operation
            // counts as one frame like its neighbours.
            d.setAirConditionerProperties(w, E::AirConditionerModeHeating, 21.5f,
                                          Value<E::AirConditionerSpeed>(), E::AirConditionerSwingOn);
        },
        [](OpenDriver &d, const QString &w) { d.executeScenario(w, 5); },
        [](OpenDriver &d, const QString &w) { d.startScenarioPlus(w, 7); },
        [](OpenDriver &d, const QString &w) { d.stopScenarioPlus(w); },
        [](OpenDriver &d, const QString &w) { d.executeCenCommand(w, 5, Message::CenAction(3)); },
        [](OpenDriver &d, const QString &w) { d.executeCenPlusCommand(w, 4, Message::CenPlusAction(2)); },
        [](OpenDriver &d, const QString &w) { d.moveShutter(w, Message::ShutterCommandType(1)); },
        [](OpenDriver &d, const QString &w) { d.requestShutterStatus(w); },
        [](OpenDriver &d, const QString &w) { d.requestAvailableSources(w, true); },
        [](OpenDriver &d, const QString &w) { d.requestTrackStation(w); },
        [](OpenDriver &d, const QString &w) { d.requestSourceRDS(w); },
        [](OpenDriver &d, const QString &w) { d.switchAmplifier(w, true, 1); },
        [](OpenDriver &d, const QString &w) { d.setAmplifierVolume(w, 20); },
        [](OpenDriver &d, const QString &w) { d.setAreaSoundSource(w, 1, 2); },
        [](OpenDriver &d, const QString &w) { d.selectNextStation(w); },
        [](OpenDriver &d, const QString &w) { d.selectPrevStation(w); },
        [](OpenDriver &d, const QString &w) { d.selectNextTrack(w); },
        [](OpenDriver &d, const QString &w) { d.selectPrevTrack(w); },
        [](OpenDriver &d, const QString &w) {
            d.requestEnergyStartAutoUpdate(w, E::EnergyTypeElectricity, 255, Message::Priority(1));
        },
        [](OpenDriver &d, const QString &w) { d.requestEnergyStopAutoUpdate(w, E::EnergyTypeGas); },
        [](OpenDriver &d, const QString &w) { d.requestEnergyInstantData(w, E::EnergyTypeWater); },
        [](OpenDriver &d, const QString &w) { d.requestCurrentDayTotal(w); },
        [](OpenDriver &d, const QString &w) { d.requestCurrentMonthTotal(w); },
        [](OpenDriver &d, const QString &w) { d.requestMonthTotal(w, 5, 3); },
        [](OpenDriver &d, const QString &w) { d.requestMonthPerDayPrev(w, 3); },
        [](OpenDriver &d, const QString &w) { d.requestDayPerHour(w, 3, 14, false); },
        [](OpenDriver &d, const QString &w) { d.requestMonthPerDay(w, 3, false); },
        [](OpenDriver &d, const QString &w) { d.requestMonthPerHour(w, 3, true); },
        [](OpenDriver &d, const QString &w) { d.requestLoadStatus(w); },
        [](OpenDriver &d, const QString &w) { d.forceLoadActuator(w, true); },
        [](OpenDriver &d, const QString &w) { d.requestLoadCounter(w, 1); },
        [](OpenDriver &d, const QString &w) { d.resetLoadCounter(w, 2); },
    };
    return operations;
}

// Builds one frame of a day-per-hour answer for month 3, day 14, which the listener later reports
// as "month=3 day=14". With WHERE 51, hour 0 and value 100 the result is
// "*#18*51*511*3*14*0*100##". The tests number the hour field from 0 to 24, which makes the 25
// frames of a complete series.
QString dayPerHourFrame(const QString &where, int hour, int value)
{
    return QStringLiteral("*#18*%1*511*3*14*%2*%3##").arg(where).arg(hour).arg(value);
}

// Notes how each command ended: "delivered", "refused" or "undelivered".
class EndingListener final : public QuorinListener
{
public:
    // Here the message is the gateway's answer and the source is the command it belongs to, so the
    // ending is filed under the source's text. Answers of other types, such as data frames, leave
    // the map as it is, because they do not end a command.
    void messageReceived(const Driver *, const Message &message, const Message &source,
                         bool isMonitor) override
    {
        // Monitor traffic is not a reply to a command of this driver. Counting it would add
        // endings that no request had.
        if (isMonitor)
            return;
        if (message.messageType() == QuorinEnums::MessageAck)
            endings.insert(source.text(), QStringLiteral("delivered"));
        else if (message.messageType() == QuorinEnums::MessageNack)
            endings.insert(source.text(), QStringLiteral("refused"));
    }
    // An error that names an undelivered frame ends that command. Errors without such a frame
    // concern no single command and are left out, so the number of endings stays comparable with
    // the number of requests.
    void communicationError(const Driver *, bool, const Error &error) override
    {
        if (!error.undeliveredFrame().isEmpty())
            endings.insert(error.undeliveredFrame(), QStringLiteral("undelivered"));
    }

    // A multimap keeps a second ending for the same frame beside the first. A plain map would
    // overwrite it, and a command reported twice would look like one reported once.
    QMultiMap<QString, QString> endings;
};

} // namespace

// Qt Test runs the private slots in the order they are declared and feeds a slot from the one of
// the same name ending in _data, once per row. The tests share no driver or listener; what they do
// share is the error list, the logger and the protocol's time scale.
class tst_OpenDriver : public QObject
{
    Q_OBJECT

private:
    // Filled by the logger sink with the error texts alone, in the order they are logged. The
    // tests read its size as well as its contents, so an unexpected error line makes many of them
    // fail.
    QStringList m_errors;

private Q_SLOTS:
    void initTestCase()
    {
        // The scale is set before any driver or gateway of these tests exists, so none of them can
        // start with an unscaled interval.
        Protocol::setTimeScaleForTesting(TIME_DIVISOR);
        Logger::initialize(Logger::ModeVerbose, QString());
        // Many rows provoke error lines on purpose. They still reach the sink below, where the
        // tests count them, without being mixed into the output of the test run.
        Logger::setStandardErrorEnabled(false);
        // The sink captures this object and may be called as long as it is installed, so
        // cleanupTestCase has to remove it before the object goes away. Verbose mode lets lines of
        // other severities through as well; the check on severity keeps them out of the list.
        Logger::setSink([this](int severity, const QString &text, const QString &) {
            if (severity == 2)
                m_errors.append(text);
        });
    }

    // An empty sink ends the logger's hold on this object. Anything logged later, for instance
    // while the program shuts down, then no longer reaches a destroyed list.
    void cleanupTestCase() { Logger::setSink({}); }

    // Qt Test calls this before each test function and again before each of its data rows, so the
    // error counts below start from zero for a single row.
    void init() { m_errors.clear(); }

    void requests_data()
    {
        // The column holds an index into requestRows() and not the row itself, because a data
        // column needs a type known to Qt's metatype system, which the struct with its
        // std::function is not.
        QTest::addColumn<int>("row");
        for (size_t i = 0; i < requestRows().size(); ++i)
            QTest::newRow(requestRows()[i].name) << int(i);
    }

    void requests()
    {
        QFETCH(int, row);
        const RequestRow &request = requestRows()[size_t(row)];
        CapturingDriver driver;
        // A new driver is made for each row, so the two lists hold the output of this one call.
        // Comparing whole lists also catches an extra frame, or two frames in the wrong order.
        request.call(driver);
        QCOMPARE(driver.sent, request.frames);
        QCOMPARE(driver.priorities, request.priorities);
        // A rejected request is dropped with an error line, except where the operation
        // itself has nothing to send.
        if (request.frames.isEmpty() && QByteArray(request.name) != "requestEnergyInstantData other type") {
            // One refused request gives exactly one line, so a refusal can be neither silent nor
            // reported twice. The row for the energy type with nothing to ask goes to the other
            // branch, where the log has to stay empty.
            QCOMPARE(m_errors.size(), 1);
            QVERIFY2(m_errors.first().contains(QLatin1String("invalid request dropped")),
                     qPrintable(m_errors.first()));
        } else
            QVERIFY(m_errors.isEmpty());
    }

    // Before the driver is initialized no request sends anything.
    void requestsNeedInitialization()
    {
        // One driver takes the whole table in a row. The constructor has already marked it as
        // initialized, so the flag has to be cleared before the first call.
        CapturingDriver driver;
        driver.setInitialized(false);
        for (const RequestRow &request : requestRows())
            request.call(driver);
        QVERIFY(driver.sent.isEmpty());
    }

    // A WHERE that is more than an address would put text of the caller's own on the bus,
    // a second frame even: every request with it is refused, with an error line.
    void whereMustBeAddress_data()
    {
        // In a frame an asterisk separates fields, a single # separates sub-fields and ## ends the
        // frame. Put into "switch on", the first row would give "*1*1*11##*1*0*12##", which is two
        // commands. The other rows each break the address form in one small way, so that a check
        // which covers just the obvious case still fails somewhere.
        QTest::addColumn<QString>("where");
        QTest::newRow("a second frame") << QStringLiteral("11##*1*0*12");
        QTest::newRow("field delimiter") << QStringLiteral("21*1");
        QTest::newRow("field delimiter alone") << QStringLiteral("*");
        QTest::newRow("frame end") << QStringLiteral("21##");
        QTest::newRow("frame end alone") << QStringLiteral("##");
        QTest::newRow("frame end inside") << QStringLiteral("21##4#01");
        QTest::newRow("sub-field delimiter at the end") << QStringLiteral("21#");
        QTest::newRow("sub-field delimiter alone") << QStringLiteral("#");
        QTest::newRow("letters") << QStringLiteral("ab");
        QTest::newRow("letter alone") << QStringLiteral("x");
        QTest::newRow("digit and letter") << QStringLiteral("2x");
        QTest::newRow("space inside") << QStringLiteral("2 1");
        QTest::newRow("space before") << QStringLiteral(" 21");
        QTest::newRow("space after") << QStringLiteral("21 ");
        // Besides being no address, this text would split a log entry in two if the error line
        // repeated it unchanged. The next row does the same with a NUL character, which could cut
        // the line short.
        QTest::newRow("line end") << QStringLiteral("21\nE forged line");
        QTest::newRow("NUL") << QStringLiteral("21") + QChar(0);
        // These are decimal digits in Unicode, and QChar::isDigit accepts them. The row and the
        // one after it therefore require the check to be limited to the digits 0 to 9, which are
        // what a frame can carry.
        QTest::newRow("other digits") << QString::fromUtf16(u"\u0662\u0661");
        QTest::newRow("full-width digits") << QString::fromUtf16(u"\uff12\uff11");
        // A minus sign is accepted in front of digits, as the rows of addressTextsAreSent show.
        // This row and the two after it put it between digits, alone, and in a part without
        // digits, where it has to be refused.
        QTest::newRow("sign inside") << QStringLiteral("2-1");
        QTest::newRow("sign alone") << QStringLiteral("-");
        QTest::newRow("sign before a delimiter") << QStringLiteral("21#-#01");
    }

    void whereMustBeAddress()
    {
        QFETCH(QString, where);
        // One driver takes all operations with the same WHERE. If a single one of them lets the
        // text through, the list of sent frames is no longer empty and its contents show which one
        // it was.
        CapturingDriver driver;
        for (const auto &operation : whereOperations())
            operation(driver, where);
        QCOMPARE(driver.sent, QStringList());
        // One error line per operation: an operation that dropped its request without a word would
        // make the count too small, even though nothing was sent.
        QCOMPARE(m_errors.size(), int(whereOperations().size()));
        for (const QString &error : qAsConst(m_errors)) {
            // The line begins with the signature of the refusing method, so a reader of the log
            // can tell which request was dropped.
            QVERIFY2(error.startsWith(QLatin1String("void OpenDriver::"))
                             && error.contains(QLatin1String("WHERE is no address")),
                     qPrintable(error));
            // Holds for the rows with a line end and a NUL: whatever the error line shows of the
            // WHERE, it has to remain a single line.
            QVERIFY2(!error.contains(QLatin1Char('\n')) && !error.contains(QChar(0)),
                     qPrintable(error));
        }
    }

    // The same operations with address texts of every shape still send their frames.
    void addressTextsAreSent_data()
    {
        QTest::addColumn<QString>("where");
        // The texts double as row names. They cover plain numbers, leading zeros, a leading #, up
        // to four parts, and a minus sign at the start of a part. A # may open an address but, as
        // the refusal table shows, may not close one.
        for (const char *where : { "21", "0", "00", "100", "1015", "#5", "#3#3", "15#4#01",
                                   "3#1#2", "5#2#3", "5#3#0#0", "73#0", "551", "3#12#5",
                                   // a probe without interface, a point without area
                                   "-103", "-1", "#-1", "21#4#-1" })
            QTest::newRow(where) << QString::fromLatin1(where);
    }

    void addressTextsAreSent()
    {
        QFETCH(QString, where);
        CapturingDriver driver;
        for (const auto &operation : whereOperations())
            operation(driver, where);
        // Compares the count and not the texts, because the frames differ per operation; their
        // exact form is covered by the request table. The check on the error list then shows that
        // no operation sent its frame and complained as well.
        QCOMPARE(driver.sent.size(), int(whereOperations().size()));
        QCOMPARE(m_errors, QStringList());
    }

    // On a real connection nothing of a refused request is written, and the requests
    // around it are written as they were asked for.
    void refusedWhereWritesNothing()
    {
        FakeGateway gateway;
        OpenDriver driver;
        // Points the driver at the fake gateway on this machine. The requests follow at once,
        // without waiting for a connection, so the driver has to hold the accepted ones until it
        // can write them.
        driver.setTcpConnection(QStringLiteral("127.0.0.1"), gateway.port(), QString());
        // Refused and accepted requests alternate, and a refused one comes first. Of the five
        // calls the second and the fifth may be written; a refused request that left something in
        // the queue would show up between or before them.
        driver.switchLight("11##*1*0*12", true);
        driver.switchLight("21", true);
        driver.requestLigthStatus("2*1");
        driver.requestLightSensorStatus("11*5", true);
        driver.switchLight("22", false);
        // The two frames have to arrive in the order they were asked for, since both have the same
        // priority.
        QTRY_COMPARE(gateway.frames(FakeGateway::COMMAND),
                     (QStringList{ "*1*1*21##", "*1*0*22##" }));
        // The check above succeeds as soon as the two frames are there and would miss a third one
        // arriving a moment later. The pause lets the event loop run on, and the same comparison
        // is then made again.
        QTest::qWait(50);
        QCOMPARE(gateway.frames(FakeGateway::COMMAND), (QStringList{ "*1*1*21##", "*1*0*22##" }));
        // The three refused calls are the first, third and fourth. The last of these uses the
        // lighting-gateway form, which places the sensor address elsewhere in the frame and still
        // has to check it.
        QCOMPARE(m_errors.size(), 3);
        QVERIFY2(m_errors.first().startsWith(
                         QLatin1String("void OpenDriver::switchLight(const QString&, bool)")),
                 qPrintable(m_errors.first()));
    }

    // Requests reach the command connection of a real driver with their priorities.
    void requestsQueueOnCommandConnection()
    {
        FakeGateway gateway;
        // With the reply held back, the first command stays in progress and later requests have to
        // queue behind it. An immediate reply would let them go out one by one, and their
        // priorities would have no effect.
        gateway.setCommandReply(FakeGateway::ReplyHold);
        OpenDriver driver;
        driver.setTcpConnection(QStringLiteral("127.0.0.1"), gateway.port(), QString());
        driver.switchLight("21", true);
        // Waits until the gateway has really received the first command. Without this, all four
        // requests could still be in the queue together and the test would no longer show a
        // command in progress.
        QTRY_COMPARE(gateway.heldCount(), 1);
        // Asked in the order of priorities 2, 1, 0, the reverse of the order in which they should
        // leave. The light command with 0 goes first, then the energy total with 1, and the light
        // status with 2 last.
        driver.requestLigthStatus("22");
        driver.requestCurrentDayTotal("51");
        driver.switchLight("23", false);
        // The reply mode is changed before the held command is acknowledged, because that
        // acknowledgement releases the next request at once. In the other order the next one could
        // be held again.
        gateway.setCommandReply(FakeGateway::ReplyAck);
        gateway.acknowledge();
        QTRY_COMPARE(gateway.frames(FakeGateway::COMMAND),
                     (QStringList{ "*1*1*21##", "*1*0*23##", "*#18*51*54##", "*#1*22##" }));
    }

    void decoding_data()
    {
        // The expected callbacks are written without the listener's name and without the line for
        // the raw frame; decoding() adds both. An empty list therefore means that the frame is
        // heard but leads to no further callback.
        QTest::addColumn<QString>("frame");
        QTest::addColumn<QStringList>("callbacks");

        QTest::newRow("light on") << "*1*1*21##" << QStringList{ "light 21 on=1" };
        QTest::newRow("light off, group") << "*1*0*#5##" << QStringList{ "light #5 on=0" };
        QTest::newRow("light on, area") << "*1*1*3##" << QStringList{ "light 3 on=1" };
        QTest::newRow("light off, general") << "*1*0*0##" << QStringList{ "light 0 on=0" };
        QTest::newRow("lux, old form") << "*#1*21*6*250##" << QStringList{ "lightSensor 21 lux=250" };
        QTest::newRow("presence") << "*1*34*21##" << QStringList{ "presence 21 presence=1 granularity=0" };
        // The values 0, 1 and 30 are combined into one number: 1 × 60 + 30 = 90. The presence
        // field stays 0, since this answer does not report it.
        QTest::newRow("granularity") << "*#1*21*7*0*1*30##"
                                     << QStringList{ "presence 21 presence=0 granularity=90" };
        // Commands carry their system in the number: 2 × 100000 + 1 = 200001. The CEN row below
        // follows the same rule with 15 × 100000 + 5, and the dimension 54 of system 18 is
        // reported as 1800054.
        QTest::newRow("shutter up") << "*2*1*41##" << QStringList{ "automation 41 command=200001" };
        // The number 44 is turned into a model text. Fields the frame does not carry keep their
        // unset values, which print as nothing, or as 0 for the zone.
        QTest::newRow("gateway model") << "*#13**15*44##"
                                       << QStringList{ "interface model=KX210N ip= time= zone=0 date=" };
        // The last value, 101, is a zone of -1: the leading 1 stands for the minus sign. It is the
        // counterpart of setServerTime, which sends -3 as 103.
        QTest::newRow("gateway time") << "*#13**0*14*30*0*101##"
                                      << QStringList{ "interface model= ip= time=14:30:00 zone=-1 date=" };
        // Time, zone and date in one frame: 14, 30, 0 is the time, 2 the zone, and after one value
        // that the journal does not show come day 2, month 3 and year 2014.
        QTest::newRow("gateway date and time")
                << "*#13**22*14*30*0*2*0*2*3*2014##"
                << QStringList{ "interface model= ip= time=14:30:00 zone=2 date=2014-03-02" };
        QTest::newRow("gateway IP") << "*#13**10*10*0*0*7##"
                                    << QStringList{ "interface model= ip=10.0.0.7 time= zone=0 date=" };
        // An address with a part missing gives no interface callback at all, rather than one with
        // a wrong or empty address. The next row has one value more than a date frame carries and
        // is treated the same way.
        QTest::newRow("gateway IP, three values") << "*#13**10*192*168*1##" << QStringList{};
        QTest::newRow("gateway date, five values") << "*#13**1*0*2*3*2014*9##" << QStringList{};
        // The number is read in tenths, so 0215 is 21.5, the same form that setTemperatureManually
        // sends.
        QTest::newRow("temperature") << "*#4*1*0*0215##" << QStringList{ "temperature 1 t=21.5" };
        QTest::newRow("scenario") << "*0*5*31##" << QStringList{ "scenario 31 5" };
        QTest::newRow("scenario plus") << "*25*11#7*31##"
                                       << QStringList{ "scenarioPlus 31 started=1 program=7" };
        // The number 21 means action 0 and the sub-field is the button. In the other direction the
        // request table sends action 0 as 21 and action 2 as 23.
        QTest::newRow("CEN plus") << "*25*21#4*31##" << QStringList{ "cenPlus 31 button=4 action=0" };
        QTest::newRow("CEN") << "*15*05*31##" << QStringList{ "cen 31 command=1500005 action=0" };
        // The frame names the source alone, so status and volume stay at their unset values, 0 and
        // -1. The -1 keeps an unknown volume apart from a volume of zero.
        QTest::newRow("sound current source")
                << "*22*2#4#3*2##" << QStringList{ "sound 2 status=0 volume=-1 source=3" };
        // An answer of one frame goes through the same steps as a long series: progress 0/1/1 is
        // reported first, and the values follow in the load callback.
        QTest::newRow("energy day total")
                << "*#18*51*54*1500##"
                << QStringList{ "progress 18 1800054 51 0/1/1 0",
                                "load 51 type=3 values=1500 month=0 day=0 hour=0" };
        QTest::newRow("acknowledgement") << "*#*1##" << QStringList{};
    }

    void decoding()
    {
        QFETCH(QString, frame);
        QFETCH(QStringList, callbacks);
        CapturingDriver driver;
        QStringList journal;
        RecordingListener listener(QStringLiteral("a"), &journal);
        driver.registerListener(&listener);
        const Message message(frame);
        // The source message is empty and the frame is marked as not coming from the monitor, so
        // the expected lines carry no " mon".
        driver.sendMessageToListeners(message, Message(), false);
        QStringList expected{ QStringLiteral("a:message ") + message.text() };
        for (const QString &callback : callbacks)
            expected.append(QStringLiteral("a:") + callback);
        // The whole journal is compared, so a frame that also triggers the callback of another
        // family fails as surely as one that triggers none.
        QCOMPARE(journal, expected);
    }

    // Every listener hears the frame first, then the family callbacks follow, listener
    // by listener; plain listeners hear only the frame.
    void fanOutOrder()
    {
        CapturingDriver driver;
        QStringList journal;
        RecordingListener a(QStringLiteral("a"), &journal);
        RecordingListener plain(QStringLiteral("p"), &journal);
        RecordingListener b(QStringLiteral("b"), &journal);
        driver.registerListener(&a);
        // The qualified call and the cast choose the registration of the base class. This listener
        // could take light messages, but since it is registered just for frames, the journal must
        // show no light line for it.
        driver.Driver::registerListener(static_cast<Listener *>(&plain));
        driver.registerListener(&b);
        // Registering the same listener a second time must have no effect. The expected journal
        // has one frame line and one light line for it, in the place of its first registration.
        driver.registerListener(&a);
        driver.sendMessageToListeners(Message(QStringLiteral("*1*1*21##")), Message(), true);
        QCOMPARE(journal, (QStringList{ "a:message *1*1*21## mon", "p:message *1*1*21## mon",
                                        "b:message *1*1*21## mon", "a:light 21 on=1 mon",
                                        "b:light 21 on=1 mon" }));
        journal.clear();
        // A single call removes the listener although it was registered twice, so registrations
        // are not counted. The other two keep their order.
        driver.unregisterListener(&a);
        driver.sendMessageToListeners(Message(QStringLiteral("*1*0*21##")), Message(), false);
        QCOMPARE(journal, (QStringList{ "p:message *1*0*21##", "b:message *1*0*21##",
                                        "b:light 21 on=0" }));
    }

    // A listener requests inside a callback and the simulator-like driver answers at
    // once; another listener unregisters itself; a third closes the driver.
    void reentrantFanOut()
    {
        CapturingDriver driver;
        QStringList journal;
        RecordingListener requester(QStringLiteral("r"), &journal);
        RecordingListener leaver(QStringLiteral("l"), &journal);
        RecordingListener closer(QStringLiteral("c"), &journal);
        // Counts a signal that is raised from within the nested calls below. The lambda runs
        // directly in the emitting thread, so the count is up to date when the delivery returns.
        int ready = 0;
        connect(&driver, &Driver::readyToClose, this, [&ready] { ++ready; });
        // Answers a status request with the light's state, from inside the request.
        driver.answer = [&driver](const Message &request) {
            // Reacts to the one status request of this test and ignores other messages. The
            // delivery takes place inside sendMessage, which itself runs inside the light callback
            // of the first listener.
            if (request.text() == QLatin1String("*#1*22##"))
                driver.sendMessageToListeners(Message(QStringLiteral("*1*1*22##")), Message(),
                                              false);
        };
        // The answer is a light message too and calls the same hook again. Without this flag each
        // answer would lead to a new request, and the recursion would not end.
        bool asked = false;
        requester.onLight = [&] {
            if (!asked) {
                asked = true;
                driver.requestLigthStatus("22");
            }
        };
        // Leaves while the driver is still going through its listeners for the frame. The driver
        // has to finish that round for the others, yet skip this one in the nested frame and in
        // the light callbacks that follow.
        leaver.onMessage = [&] { driver.unregisterListener(&leaver); };
        // Runs twice, first in the nested delivery for light 22 and then for light 21. The
        // callback for 21 still arrives although the driver was already told to close, so closing
        // does not cut off a frame in progress.
        closer.onLight = [&] { driver.setIsClosing(true); };
        driver.registerListener(&requester);
        driver.registerListener(&leaver);
        driver.registerListener(&closer);
        driver.sendMessageToListeners(Message(QStringLiteral("*1*1*21##")), Message(), false);
        // One request in total, which shows that the nested light callback did not ask again.
        QCOMPARE(driver.sent, QStringList{ "*#1*22##" });
        QCOMPARE(journal,
                 (QStringList{ "r:message *1*1*21##", "l:message *1*1*21##", "c:message *1*1*21##",
                               "r:light 21 on=1",
                               // The answer, delivered inside the request.
                               "r:message *1*1*22##", "c:message *1*1*22##", "r:light 22 on=1",
                               "c:light 22 on=1",
                               // Back in the first frame: the leaver hears nothing more.
                               "c:light 21 on=1" }));
        // The hook that closes the driver runs twice, so the test asks for at least one signal and
        // leaves the exact number open.
        QVERIFY(ready >= 1);
    }

    // A listener releasing the driver inside a callback stops the fan-out.
    void driverReleasedInsideCallback()
    {
        // Allocated on the heap because a listener deletes it during the call below. No other
        // owner exists, so the hook has to run exactly once.
        auto *driver = new CapturingDriver;
        QStringList journal;
        RecordingListener releaser(QStringLiteral("x"), &journal);
        RecordingListener other(QStringLiteral("o"), &journal);
        // When this hook returns, the driver's own method is still on the stack with more
        // listeners to call. It has to notice that its object is gone before it touches any
        // member.
        releaser.onLight = [&] { delete driver; };
        driver->registerListener(&releaser);
        driver->registerListener(&other);
        driver->sendMessageToListeners(Message(QStringLiteral("*1*1*21##")), Message(), false);
        // The second listener has heard the frame, since frames are passed on before the light
        // callbacks begin, but its light callback is missing. The test itself does not use the
        // driver after the call.
        QCOMPARE(journal, (QStringList{ "x:message *1*1*21##", "o:message *1*1*21##",
                                        "x:light 21 on=1" }));
    }

    // A day-per-hour answer of 25 frames is delivered once, with progress per frame.
    void energySeriesComplete()
    {
        CapturingDriver driver;
        QStringList journal;
        RecordingListener listener(QStringLiteral("a"), &journal);
        driver.registerListener(&listener);
        QStringList values;
        for (int hour = 0; hour < 25; ++hour) {
            // The values run from 100 to 124, so each one tells its hour. A series put together in
            // the wrong order or with a gap would differ from the expected text.
            driver.sendMessageToListeners(Message(dayPerHourFrame("51", hour, 100 + hour)),
                                          Message(), false);
            values.append(QString::number(100 + hour));
            // After each of the first 24 frames the answer is still incomplete and has to be
            // reported as pending. The frame for hour 24 completes it, and the state is checked
            // again after the loop.
            if (hour < 24)
                QVERIFY(driver.hasPendingResponseMessages(QuorinEnums::SystemLoadManagement, "51",
                                                          QuorinEnums::DimensionLoadDayPerHour));
        }
        QStringList progress = withPrefix(journal, QStringLiteral("a:progress"));
        // The middle number counts the frames gathered so far, from 0/1/25 to 0/25/25, and the
        // last step is reported even though the series is complete by then.
        QCOMPARE(progress.size(), 25);
        QCOMPARE(progress.first(), QStringLiteral("a:progress 18 1800511 51 0/1/25 0"));
        QCOMPARE(progress.last(), QStringLiteral("a:progress 18 1800511 51 0/25/25 0"));
        QCOMPARE(withPrefix(journal, QStringLiteral("a:load")),
                 QStringList{ "a:load 51 type=8 values=" + values.join(',')
                              + " month=3 day=14 hour=0" });
        // Delivery removes the gathered frames, so a caller that asks again does not find an old
        // answer in progress. The second query uses another system and has to say no for the same
        // address and dimension.
        QVERIFY(!driver.hasPendingResponseMessages(QuorinEnums::SystemLoadManagement, "51",
                                                   QuorinEnums::DimensionLoadDayPerHour));
        QVERIFY(!driver.hasPendingResponseMessages(QuorinEnums::SystemLighting, "51",
                                                   QuorinEnums::DimensionLoadDayPerHour));
    }

    // Two meters answering at the same time do not mix.
    void energySeriesInterleaved()
    {
        CapturingDriver driver;
        QStringList journal;
        RecordingListener listener(QStringLiteral("a"), &journal);
        driver.registerListener(&listener);
        // The frames alternate between the two addresses, and the values 1 and 2 mark where each
        // came from. A shared store would give mixed values or finish after 25 frames of both
        // together. Meter 51 is expected first because its last frame arrives just before that of
        // 52.
        for (int hour = 0; hour < 25; ++hour) {
            driver.sendMessageToListeners(Message(dayPerHourFrame("51", hour, 1)), Message(), false);
            driver.sendMessageToListeners(Message(dayPerHourFrame("52", hour, 2)), Message(), false);
        }
        const QString ones = QStringList(25, QStringLiteral("1")).join(',');
        const QString twos = QStringList(25, QStringLiteral("2")).join(',');
        QCOMPARE(withPrefix(journal, QStringLiteral("a:load")),
                 (QStringList{ "a:load 51 type=8 values=" + ones + " month=3 day=14 hour=0",
                               "a:load 52 type=8 values=" + twos + " month=3 day=14 hour=0" }));
    }

    // Two gateways with a meter at the same WHERE gather apart.
    void energySeriesTwoGateways()
    {
        CapturingDriver first;
        CapturingDriver second;
        QStringList journal;
        RecordingListener listener(QStringLiteral("a"), &journal);
        first.registerListener(&listener);
        second.registerListener(&listener);
        for (int hour = 0; hour < 25; ++hour) {
            first.sendMessageToListeners(Message(dayPerHourFrame("51", hour, 1)), Message(), false);
            // The second driver stops after 20 of 25 frames. If both drivers gathered in one
            // place, the frames for the same address would fall together, and the values or the
            // reporting driver would be wrong.
            if (hour < 20)
                second.sendMessageToListeners(Message(dayPerHourFrame("51", hour, 2)), Message(),
                                              false);
        }
        const QString ones = QStringList(25, QStringLiteral("1")).join(',');
        QCOMPARE(withPrefix(journal, QStringLiteral("a:load")),
                 QStringList{ "a:load 51 type=8 values=" + ones + " month=3 day=14 hour=0" });
        // The journal line looks the same whichever driver delivers it. The pointer list shows
        // that the one completed series came from the first.
        QCOMPARE(listener.loadDrivers, QList<const OpenDriver *>{ &first });
        // The second gateway's answer is still being gathered, and clearing it leaves
        // the first alone.
        QVERIFY(second.hasPendingResponseMessages(QuorinEnums::SystemLoadManagement, "51",
                                                  QuorinEnums::DimensionLoadDayPerHour));
        // Drops the 20 frames gathered so far, and the query after it confirms that nothing is
        // left pending for that address and dimension.
        second.clearPendingResponseMessages(QuorinEnums::SystemLoadManagement, "51",
                                            QuorinEnums::DimensionLoadDayPerHour);
        QVERIFY(!second.hasPendingResponseMessages(QuorinEnums::SystemLoadManagement, "51",
                                                   QuorinEnums::DimensionLoadDayPerHour));
    }

    // A frame that comes on both connections of the gateway counts once.
    void energySeriesDuplicatedFrames()
    {
        CapturingDriver driver;
        QStringList journal;
        RecordingListener listener(QStringLiteral("a"), &journal);
        driver.registerListener(&listener);
        QStringList values;
        for (int hour = 0; hour < 25; ++hour) {
            // The same message is delivered twice, first as a reply and then as monitor traffic:
            // 50 deliveries for 25 hours. The monitor copy of hour 24 comes after the series is
            // complete, and must neither start a new one nor report progress.
            const Message frame(dayPerHourFrame("51", hour, hour));
            driver.sendMessageToListeners(frame, Message(), false);
            driver.sendMessageToListeners(frame, Message(), true);
            values.append(QString::number(hour));
        }
        QCOMPARE(withPrefix(journal, QStringLiteral("a:progress")).size(), 25);
        QCOMPARE(withPrefix(journal, QStringLiteral("a:load")),
                 QStringList{ "a:load 51 type=8 values=" + values.join(',')
                              + " month=3 day=14 hour=0" });
    }

    // A series that stops arriving is dropped and never completed by later frames.
    void energySeriesCutShort()
    {
        CapturingDriver driver;
        QStringList journal;
        RecordingListener listener(QStringLiteral("a"), &journal);
        driver.registerListener(&listener);
        // Ten frames with the value 7, for hours 0 to 9, then silence. The later frames use other
        // values, so the final text shows whether any of these survived.
        for (int hour = 0; hour < 10; ++hour)
            driver.sendMessageToListeners(Message(dayPerHourFrame("51", hour, 7)), Message(), false);
        QVERIFY(driver.hasPendingResponseMessages(QuorinEnums::SystemLoadManagement, "51",
                                                  QuorinEnums::DimensionLoadDayPerHour));
        // Nothing more is sent here. The macro keeps the event loop running until the driver's own
        // timeout has dropped the series, which the shortened time scale brings within its waiting
        // time.
        QTRY_VERIFY(!driver.hasPendingResponseMessages(QuorinEnums::SystemLoadManagement, "51",
                                                       QuorinEnums::DimensionLoadDayPerHour));
        // These 15 frames cover hours 10 to 24 and would make up 25 together with the ten dropped
        // ones. No values may be delivered, because they belong to two different answers.
        for (int hour = 10; hour < 25; ++hour)
            driver.sendMessageToListeners(Message(dayPerHourFrame("51", hour, 8)), Message(), false);
        QVERIFY(withPrefix(journal, QStringLiteral("a:load")).isEmpty());
        // The energy page clears before asking again; a whole new answer completes.
        driver.clearPendingResponseMessages(QuorinEnums::SystemLoadManagement, "51",
                                            QuorinEnums::DimensionLoadDayPerHour);
        // A full series with the value 9. The result must hold 25 nines, so neither the dropped
        // frames nor the 15 late ones may have been carried over.
        for (int hour = 0; hour < 25; ++hour)
            driver.sendMessageToListeners(Message(dayPerHourFrame("51", hour, 9)), Message(), false);
        const QString nines = QStringList(25, QStringLiteral("9")).join(',');
        QCOMPARE(withPrefix(journal, QStringLiteral("a:load")),
                 QStringList{ "a:load 51 type=8 values=" + nines + " month=3 day=14 hour=0" });
    }

    // Requests made on another thread than the driver's are sent from the driver's
    // thread: none wedges the command connection, each ends once, and the requests the
    // driver's own thread makes after them are acknowledged.
    void requestsFromAnotherThread()
    {
        // The protocol's response timeout after scaling. The waits below are multiples of it, so
        // they stay long enough if the scale is changed.
        const int timeout = Protocol::scaledInterval(Protocol::WAIT_FOR_RESPONSE_TIMEOUT);
        FakeGateway gateway;
        OpenDriver driver;
        driver.setTcpConnection(QStringLiteral("127.0.0.1"), gateway.port(), QString());
        EndingListener listener;
        driver.registerListener(&listener);
        QStringList fromWorker;
        // The frames the worker is going to cause, for lights 11 to 30, in the order of its calls.
        // They serve both to look up the endings and to check the order at the gateway.
        for (int i = 0; i < 20; ++i)
            fromWorker.append(QStringLiteral("*1*1*%1##").arg(11 + i));
        QScopedPointer<QThread> worker(QThread::create([&driver] {
            for (int i = 0; i < 20; ++i)
                driver.switchLight(QString::number(11 + i), true);
        }));
        worker->start();
        // Blocks this thread without running its event loop. The driver lives on this thread, so
        // the 20 requests wait until the next line starts processing events.
        QVERIFY(worker->wait(10000));
        // Each command has to end in one way or another, be it delivered, refused or undelivered.
        // A command connection that got stuck would leave the count below 20 until the wait runs
        // out.
        QTRY_COMPARE_WITH_TIMEOUT(listener.endings.size(), 20, 40 * timeout);
        const QStringList fromOwn{ QStringLiteral("*1*0*11##"), QStringLiteral("*1*0*12##"),
                                   QStringLiteral("*1*0*13##") };
        // These come from the driver's own thread and find the command connection as the worker's
        // requests left it. They reuse addresses 11 to 13 but switch off, so their frames differ
        // from the earlier ones and their endings are filed apart.
        driver.switchLight(QStringLiteral("11"), false);
        driver.switchLight(QStringLiteral("12"), false);
        driver.switchLight(QStringLiteral("13"), false);
        QTRY_COMPARE_WITH_TIMEOUT(listener.endings.size(), 23, 40 * timeout);
        // Gives late events time to appear: a timer left running for a finished command could
        // report it a second time, which would raise the count above 23.
        QTest::qWait(2 * timeout);
        QCOMPARE(listener.endings.size(), 23);
        // One entry per frame and that entry "delivered", which rules out a second ending as well
        // as an error.
        for (const QString &frame : fromWorker + fromOwn)
            QCOMPARE(listener.endings.values(frame), QStringList{ QStringLiteral("delivered") });
        // Sent from the driver's thread in the order they were asked, over one session.
        QCOMPARE(gateway.frames(FakeGateway::COMMAND), fromWorker + fromOwn);
        // A single connection for 23 commands shows that none of them forced the driver to drop
        // the connection and open another.
        QCOMPARE(gateway.connectionCount(FakeGateway::COMMAND), 1);
    }

    // A driver that ends before its thread takes a request from another thread says so.
    void requestFromAnotherThreadOutlivedByDriver()
    {
        FakeGateway gateway;
        auto *driver = new OpenDriver;
        driver->setTcpConnection(QStringLiteral("127.0.0.1"), gateway.port(), QString());
        QScopedPointer<QThread> worker(QThread::create([driver] {
            driver->switchLight(QStringLiteral("21"), true);
        }));
        worker->start();
        // The worker has finished, but this thread has not run its event loop since, so the
        // request is still waiting to be taken over when the driver is deleted on the next line.
        QVERIFY(worker->wait(10000));
        delete driver;
        // The loss is reported once, and the line quotes the frame, so the log tells which command
        // was not carried out.
        QCOMPARE(m_errors.filter(QStringLiteral("request from another thread dropped")).size(), 1);
        QVERIFY(m_errors.last().contains(QStringLiteral("*1*1*21##")));
        // Lets the event loop run after the driver is gone. A connection attempt still under way
        // would reach the gateway in this time; none is expected.
        QTest::qWait(50);
        QCOMPARE(gateway.connectionCount(), 0);
    }

    // End to end: an energy answer arrives on the command connection before its ACK.
    void answerOverCommandConnection()
    {
        FakeGateway gateway;
        // Tells the gateway to send this data frame when it receives the request. The text of the
        // request has to match exactly what requestCurrentDayTotal sends.
        gateway.setAnswers(QStringLiteral("*#18*51*54##"), { QStringLiteral("*#18*51*54*1500##") });
        OpenDriver driver;
        driver.setTcpConnection(QStringLiteral("127.0.0.1"), gateway.port(), QString());
        QStringList journal;
        RecordingListener listener(QStringLiteral("a"), &journal);
        // Registered before the request is made, so the answer cannot arrive while nobody is
        // listening.
        driver.registerListener(&listener);
        driver.requestCurrentDayTotal("51");
        // Looks at the load lines alone, since the raw frames and the progress line are in the
        // journal too. One line with 1500 shows that the answer went from the socket through
        // decoding and gathering to the listener once.
        QTRY_COMPARE(withPrefix(journal, QStringLiteral("a:load")),
                     QStringList{ "a:load 51 type=3 values=1500 month=0 day=0 hour=0" });
    }
};

// Runs the tests under a QCoreApplication, which supplies the event loop that sockets and timers
// need, without requiring a display. The moc output is included after it because the class with
// Q_OBJECT is defined in this source and has no header.
QTEST_GUILESS_MAIN(tst_OpenDriver)
#include "tst_OpenDriver.moc"
