/*
 * Plays a gateway inside the program by answering requests with made-up values. sendMessage()
 * passes the request to respondToMessage(), which tries a fixed list of recognisers until one
 * claims it, and a request that none claims goes back to the listeners unchanged. Most recognisers
 * rebuild the expected request with the message factory, compare it, and send their replies
 * through deliver(). Figures are drawn afresh for each request, so a total need not agree with an
 * earlier history. The random source and the clock are shared by all drivers and can be replaced,
 * while the auto-update timers belong to one driver.
 */
#include "gadget/simulator/PseudoDriver.h"

#include "driver/Address.h"
#include "driver/UserMessages/SoundMessage.h"
#include "devices/Configuration.h"
#include "devices/DeviceType.h"
#include "log/Logger.h"
#include "utilities/DateUtilities.h"
#include "utilities/Devices/DeviceEnums.h"
#include "utilities/MathTools.h"

#include <QTimer>

#include <random>
#include <utility>

namespace Kelvora {
namespace DeviceControl {

using QuorinDriver::Address;
using QuorinDriver::Message;
using QuorinDriver::QuorinEnums;
using QuorinDriver::UserMessages::SoundMessage;
using EnergyType = Utilities::Devices::DeviceEnums::EnergyType;

// Checked with >, so requests at depths 0 to 4 are answered and one at depth 5 is dropped: five
// nested levels in all.
const int PseudoDriver::MAX_REPLY_DEPTH = 4;
const int PseudoDriver::DEFAULT_SOUND_SOURCE_COUNT = 8;
// Milliseconds, the period that the largest time value, 255, stands for;
// respondToEnergyAutoUpdate() scales shorter ones from it.
const int PseudoDriver::AUTO_UPDATE_MAX_PERIOD = 30000;

namespace {

// Where the sound sources' replies are addressed: the source number follows.
const QString SOUND_SOURCE_WHERE = QStringLiteral("5#2#%1");
// The WHERE through which the gadget asks about every source at once.
const QString SOUND_SOURCES_REQUEST_WHERE = QStringLiteral("6");
const QString RDS_TEXT = QStringLiteral("%1 Test RDS response text");
// The zone whose status request asks whether the central unit is locked.
const QString CENTRAL_UNIT_WHERE = QStringLiteral("#0");
// The highest time value of an auto-update request: the longest period.
const int AUTO_UPDATE_MAX_TIME = 255;
// Sources and amplifier areas that the sound commands can address.
const int SOUND_MAX_SOURCE = 8;
// Highest number drawn for the old-form frames; r() excludes its bound, so callers pass this plus
// one.
const int OLD_FORM_MAX_VALUE = 244;

int defaultDraw()
{
    // Never seeded, so that every run plays the same sequence.
    static std::mt19937 generator;
    // The shift drops one of the generator's 32 bits, so the result fits a non-negative int.
    return static_cast<int>(generator() >> 1);
}

// One source for the whole process, made on first use. An empty function means that draw() falls
// back to the built-in generator.
PseudoDriver::RandomSource &randomSource()
{
    static PseudoDriver::RandomSource source;
    return source;
}

PseudoDriver::Clock &clockSource()
{
    static PseudoDriver::Clock clock;
    return clock;
}

// One raw draw, 0 to RAND_MAX.
int draw()
{
    const PseudoDriver::RandomSource &source = randomSource();
    const int value = source ? source() : defaultDraw();
    // The mask clears the sign bit, so a replaced source that returns a negative number still
    // gives a usable value: -1 becomes 2147483647. The remainders taken from it can then not be
    // negative.
    return value & 0x7fffffff;
}

// A draw from 0 to n - 1.
int r(int n)
{
    // A bound of 0 or less gives 0 without using up a draw; else the remainder keeps the result
    // below n, so r(3) gives 0, 1 or 2.
    return n > 0 ? draw() % n : 0;
}

// Takes plain integers for the system, command and dimension, so that callers can pass computed
// values. The last number says how many of the leading values are the dimension's own parameters,
// as opposed to the values reported.
Message msg(QuorinEnums::MessageType type, int who, const QString &where, int command,
            int dimension, const QList<int> &values, int dimensionParameterCount)
{
    return Message(type, static_cast<QuorinEnums::SystemType>(who), where,
                   static_cast<QuorinEnums::CommandType>(command),
                   static_cast<QuorinEnums::DimensionType>(dimension), values,
                   dimensionParameterCount);
}

// True when the request is the one the factory built, whatever priority it was sent at.
bool matches(Message expected, const Message &request)
{
    expected.setPriority(request.priority());
    return expected == request;
}

// The integer values of the request's parameters; false when one has none.
bool parameterValues(const Message &request, QList<int> &values)
{
    // After a false return the list may hold the values read before the unset one, so callers use
    // it only on true.
    values.clear();
    const QList<Utilities::Value<int>> parameters = request.parameters();
    for (const Utilities::Value<int> &parameter : parameters) {
        if (!parameter.isSet())
            return false;
        values.append(parameter.value());
    }
    return true;
}

// Text that is no number gives 0, the same as a real 0; the comparison with the factory's message
// then decides whether the request is claimed.
int whereNumber(const QString &part)
{
    bool ok = false;
    const int value = part.toInt(&ok);
    return ok ? value : 0;
}

// Takes an int, since an auto-update request may carry a type that the enum does not name.
// DimensionNone tells the caller that there is no instant reading for the type.
QuorinEnums::DimensionType instantDimension(int energyType)
{
    switch (energyType) {
    case Utilities::Devices::DeviceEnums::EnergyTypeElectricity:
        return QuorinEnums::DimensionLoadEnergyInstantData;
    case Utilities::Devices::DeviceEnums::EnergyTypeGas:
        return QuorinEnums::DimensionLoadGasInstantData;
    case Utilities::Devices::DeviceEnums::EnergyTypeHeat:
        return QuorinEnums::DimensionLoadHeatInstantData;
    case Utilities::Devices::DeviceEnums::EnergyTypeWater:
        return QuorinEnums::DimensionLoadWaterInstantData;
    default:
        return QuorinEnums::DimensionNone;
    }
}

// Counts the nested requests of one driver for as long as one request is answered.
class DepthGuard
{
public:
    // The destructor lowers the count on each way out of respondToMessage(), early returns
    // included. Copying is ruled out because a copy would lower it a second time.
    explicit DepthGuard(int &depth) : m_depth(depth) { ++m_depth; }
    ~DepthGuard() { --m_depth; }
    DepthGuard(const DepthGuard &) = delete;
    DepthGuard &operator=(const DepthGuard &) = delete;

private:
    int &m_depth;
};

} // namespace

PseudoDriver::EnergyDeviceAutoUpdateInfo::EnergyDeviceAutoUpdateInfo(
        const QString &objectAddress, QuorinEnums::DimensionType dimensionType, QTimer *timer)
    : m_objectAddress(objectAddress)
    , m_dimensionType(dimensionType)
    , m_timer(timer)
{
}

PseudoDriver::PseudoDriver(QObject *parent)
    : OpenDriver(parent)
    , m_replyDepth(0)
{
    setSoundSourceNumbers(QList<int>());
    setInitialized(true);
}

PseudoDriver::~PseudoDriver()
{
    // No simulated reading may fire once the driver is being taken apart.
    for (const EnergyDeviceAutoUpdateInfo &info : std::as_const(m_autoUpdateInfos)) {
        // The timers are children of this object too, but QObject would delete them only after the
        // members of this class are gone.
        info.timer()->stop();
        delete info.timer();
    }
    m_autoUpdateInfos.clear();
}

bool PseudoDriver::isMonitorConnected() const
{
    // Fixed, since there is no real connection to lose. Recognisers that pass this value to
    // deliver() thus mark their replies as monitor messages, while the others pass false.
    return true;
}

void PseudoDriver::sendMessage(const Message &request)
{
    // Answered within the call rather than queued, so a listener that sends a new request while it
    // handles a reply can nest calls; respondToMessage() counts them.
    respondToMessage(request);
}

void PseudoDriver::respondToMessage(const Message &request)
{
    if (m_replyDepth > MAX_REPLY_DEPTH) {
        Log::Logger(1) << "void PseudoDriver::respondToMessage(const Message&)"
                       << ": too many requests nested in replies, dropped " << request.text();
        return;
    }
    DepthGuard guard(m_replyDepth);

    using Recogniser = bool (PseudoDriver::*)(const Message &);
    // Tried from top to bottom, and the first that returns true ends the search. One that returns
    // false must not have delivered anything, or the request could be answered twice. The cast
    // picks the one-argument respondToEnergyMonthPerDay(), since the name is overloaded.
    static const Recogniser recognisers[] = {
        &PseudoDriver::respondToLigthStatus,
        &PseudoDriver::respondToDimmer100Status,
        &PseudoDriver::respondToLightSensorStatus,
        &PseudoDriver::respondToLightSensorsGatewayTypeRecognitionMessage,
        &PseudoDriver::respondToPresenceSensorStatus,
        &PseudoDriver::respondToShutterStatus,
        &PseudoDriver::respondToServerStatus,
        &PseudoDriver::respondToTemperatureStatus,
        &PseudoDriver::respondToTemperatureZoneStatus,
        &PseudoDriver::respondToExternalTemperatureProbeStatus,
        &PseudoDriver::respondToFancoilSetupStatus,
        &PseudoDriver::respondToAirConditionerStatus,
        &PseudoDriver::respondToZoneSetpointTemperature,
        &PseudoDriver::respondToEnergyInstantData,
        &PseudoDriver::respondToEnergyAutoUpdate,
        &PseudoDriver::respondToEnergyCurrentDayTotal,
        &PseudoDriver::respondToEnergyDayPerHour,
        &PseudoDriver::respondToEnergyCurrentMonthTotal,
        &PseudoDriver::respondToEnergyMonthTotal,
        static_cast<Recogniser>(&PseudoDriver::respondToEnergyMonthPerDay),
        &PseudoDriver::respondToEnergyMonthPerHour,
        &PseudoDriver::respondToEnergyMonthPerDayPrev,
        &PseudoDriver::respondToLoadStatus,
        &PseudoDriver::respondToResetLoad,
        &PseudoDriver::respondToRefreshLoad,
        &PseudoDriver::respondToForceLoadActuator,
        &PseudoDriver::respondToSoundActiveAMB,
        &PseudoDriver::respondToSoundSourceTrack_Station,
        &PseudoDriver::respondToSoundSourceRDS,
        &PseudoDriver::respondToAmplifierStatus,
        &PseudoDriver::respondToAmplifierVolume,
        &PseudoDriver::respondToSetActiveSoundSource,
        &PseudoDriver::respondToSetPreviousStation,
        &PseudoDriver::respondToSetPreviousTrack,
        &PseudoDriver::respondToSetNextStation,
        &PseudoDriver::respondToSetNextTrack,
        &PseudoDriver::respondToSwitchAmplifier,
    };
    for (Recogniser recogniser : recognisers) {
        if ((this->*recogniser)(request))
            return;
    }
    // No recogniser claimed the request, so the listeners get it back as it was sent, with no
    // reply made up.
    sendMessageToListeners(request, Message(), false);
}

void PseudoDriver::deliver(const QList<Message> &replies, bool isMonitor)
{
    for (const Message &reply : replies)
        sendMessageToListeners(reply, Message(), isMonitor);
}

// Lighting, shutters and sensors.

bool PseudoDriver::respondToLigthStatus(const Message &request)
{
    if (!matches(Message::createLightStatusMessage(request.where()), request))
        return false;
    const int command = draw() % 2 == 1 ? QuorinEnums::CommandLightingTurnOn
                                        : QuorinEnums::CommandLightingTurnOff;
    deliver({ msg(QuorinEnums::MessageStandard, QuorinEnums::SystemLighting, request.where(),
                  command, 0, {}, 0) },
            false);
    return true;
}

bool PseudoDriver::respondToDimmer100Status(const Message &request)
{
    if (!matches(Message::createDimmer100StatusMessage(request.where()), request))
        return false;
    deliver({ Message::createDimmer10Message(request.where(), r(9) + 2) }, false);
    return true;
}

bool PseudoDriver::respondToLightSensorStatus(const Message &request)
{
    // Two request forms exist, told apart by the system. For any system but SystemLighting2 the
    // sensor is named by the WHERE, and the reply carries a value from 10 to 1000 with the same
    // WHERE.
    if (request.who() != QuorinEnums::SystemLighting2) {
        if (!matches(Message::createLightSensorStatusMessage(request.where(), false), request))
            return false;
        const int lux = r(991) + 10;
        deliver({ msg(QuorinEnums::MessageDimensionValue, request.who(), request.where(), 0,
                      request.dimension(), { lux }, 0) },
                false);
        return true;
    }

    // The new form carries the sensor's address as the dimension's sub-fields.
    if (request.dimensionParameterCount() != request.parameterTexts().size())
        return false;
    // The parameters joined with the delimiter give back the address text; the check above makes
    // sure that each of them belongs to the dimension, so no reported value slips into it.
    const QString address = request.parameterTexts().join(Address::DELIMITER);
    if (address.isEmpty()
        || !matches(Message::createLightSensorStatusMessage(address, true), request)) {
        return false;
    }

    // A made-up point address stands as the reply's WHERE, area 0 to 10 and point 0 to 15, while
    // the sensor asked about travels in the leading values.
    const int area = r(11);
    const int point = r(16);
    const QString pointWhere =
            Address(QuorinEnums::AddressTypePoint, Address::DeviceTypeLightSensor, area, point,
                    0, 0)
                    .toString(Address::DirectionIncoming);
    const QList<QPair<int, int>> tokens = Address::toTokens(address);
    QList<int> values;
    for (const QPair<int, int> &token : tokens)
        values.append(token.first);
    const int lux = r(991) + 10;
    values.append(lux);
    values.append(r(3));

    // tokens.size() marks the address fields as dimension parameters, which leaves the two values
    // added last, the reading and a number from 0 to 2, as plain values.
    Message reply = msg(QuorinEnums::MessageDimensionRequest, request.who(), pointWhere, 0,
                        request.dimension(), values, tokens.size());
    // Integers lose leading zeros, so a field gets a minimum width when its digit count differs
    // from the recorded one: value 5 with a recorded count of 2 has one digit, and its width is
    // set to 2.
    for (int i = 0; i < tokens.size(); ++i) {
        if (Utilities::MathTools::digitsCount(tokens.at(i).first) != tokens.at(i).second)
            reply.setParameterMinWidth(i, tokens.at(i).second);
    }
    deliver({ reply }, false);
    return true;
}

bool PseudoDriver::respondToLightSensorsGatewayTypeRecognitionMessage(const Message &request)
{
    if (!matches(Message::createLightSensorsGatewayTypeRecognitionMessage(), request))
        return false;
    const int a = draw();
    const int b = draw();
    // All three numbers are drawn before the choice, so both outcomes use up the same number of
    // draws. An odd c answers as a lighting gateway, an even one as not.
    const int c = draw();
    const Message reply = c % 2 == 1
            ? msg(QuorinEnums::MessageDimensionRequest, request.who(), QString(), 0,
                  QuorinEnums::DimensionLightingIsLightingGateway, { a, 127, b }, 0)
            : msg(QuorinEnums::MessageDimensionRequest, request.who(), QString(), 0,
                  QuorinEnums::DimensionLightingIsNotLightingGateway, { 127, a, b }, 0);
    deliver({ reply }, isMonitorConnected());
    return true;
}

bool PseudoDriver::respondToPresenceSensorStatus(const Message &request)
{
    if (!matches(Message::createPresenceSensorGranularityStatusMessage(request.where()), request))
        return false;
    QList<Message> replies { msg(QuorinEnums::MessageDimensionValue, request.who(),
                                 request.where(), 0,
                                 QuorinEnums::DimensionLightingGranularityValue, { 0, 0, 5 },
                                 0) };
    // 0 leaves the presence unreported: the listeners then get the first reply alone. 1 adds a
    // detected message and 2 a not-detected one.
    const int presence = r(3);
    if (presence == 1 || presence == 2) {
        const int command = presence == 1 ? QuorinEnums::CommandLightingPresenceDetected
                                          : QuorinEnums::CommandLightingNoPresenceDetected;
        replies.append(msg(QuorinEnums::MessageDimensionValue, request.who(), request.where(),
                           command, QuorinEnums::DimensionLightingGranularityValue, { 0 }, 0));
    }
    deliver(replies, false);
    return true;
}

bool PseudoDriver::respondToShutterStatus(const Message &request)
{
    if (!matches(Message::createShutterStatusMessage(request.where()), request))
        return false;
    // The draw of 0 to 2 is cast straight to the enum, so those three numbers must stay valid
    // shutter commands.
    deliver({ Message::createShutterMessage(request.where(),
                                            static_cast<Message::ShutterCommandType>(r(3))) },
            false);
    return true;
}

// The gateway's own settings.

bool PseudoDriver::respondToServerStatus(const Message &request)
{
    // Claims a request to the interface device by the system alone, without comparing it with a
    // factory message; a dimension that has no case gets today's date, under the date dimension,
    // through the default branch.
    if (request.who() != QuorinEnums::SystemInterfaceDevice)
        return false;
    const QDate today = now().date();
    int dimension = request.dimension();
    QList<int> values;
    switch (request.dimension()) {
    case QuorinEnums::DimensionInterfaceDeviceFirmware: {
        const int version = r(3) + 1;
        const int release = r(10);
        values = { version, release, r(10) };
        break;
    }
    case QuorinEnums::DimensionInterfaceDeviceUptime: {
        const int days = r(1001);
        const int hours = r(24);
        const int minutes = r(60);
        values = { days, hours, minutes, r(60) };
        break;
    }
    case QuorinEnums::DimensionInterfaceDeviceDateTime: {
        // The stand-in gateway keeps this computer's clock, so that every time the
        // gadget shows from it (the gateway window, the energy windows' "last updated")
        // is the user's local time. Its zone is this computer's offset in whole hours,
        // as the frame carries it (-1 to -11 as 101 to 111).
        const QDateTime local = now();
        const QTime time = local.time();
        // Integer division cuts toward zero: +5:30 is 19800 s and gives 5, and -3:30 is -12600 s
        // and gives -3, which the code below turns into 100 + 3 = 103. Offsets outside -11 to 12
        // are sent as 0.
        int timeZone = local.offsetFromUtc() / 3600;
        if (timeZone < -11 || timeZone > 12)
            timeZone = 0;
        else if (timeZone < 0)
            timeZone = 100 - timeZone;
        values = { time.hour(), time.minute(), time.second(), timeZone, 0, today.day(),
                   today.month(), today.year() };
        break;
    }
    case QuorinEnums::DimensionInterfaceDeviceType: {
        static const int models[] = { 2, 4, 6, 7, 11, 13, 44 };
        // The bounds are the first and last index of the table, both included; a longer table
        // needs a new upper bound.
        values = { models[random(0, 6)] };
        break;
    }
    case QuorinEnums::DimensionInterfaceDeviceNetMask: {
        const int second = r(256);
        const int third = r(256);
        values = { 255, second, third, r(256) };
        break;
    }
    case QuorinEnums::DimensionInterfaceDeviceMAC:
        for (int i = 0; i < 6; ++i)
            values.append(r(256));
        break;
    case QuorinEnums::DimensionInterfaceDeviceIP:
        for (int i = 0; i < 4; ++i)
            values.append(r(256));
        break;
    default:
        dimension = QuorinEnums::DimensionInterfaceDeviceDate;
        values = { 0, today.day(), today.month(), today.year() };
        break;
    }
    deliver({ msg(QuorinEnums::MessageDimensionValue, QuorinEnums::SystemInterfaceDevice,
                  request.where(), 0, dimension, values, 0) },
            false);
    return true;
}

// Thermoregulation.

QuorinEnums::CommandType PseudoDriver::randomTemperatureZoneStatus()
{
    static const QuorinEnums::CommandType modes[] = {
        QuorinEnums::CommandTemperatureAutomaticGeneric,
        QuorinEnums::CommandTemperatureAutomaticSummer,
        QuorinEnums::CommandTemperatureAutomaticWinter,
        QuorinEnums::CommandTemperatureManualGeneric,
        QuorinEnums::CommandTemperatureManualSummer,
        QuorinEnums::CommandTemperatureManualWinter,
        QuorinEnums::CommandTemperatureProtectionGeneric,
        QuorinEnums::CommandTemperatureProtectionSummer,
        QuorinEnums::CommandTemperatureProtectionWinter,
        QuorinEnums::CommandTemperatureOffGeneric,
        QuorinEnums::CommandTemperatureOffSummer,
        QuorinEnums::CommandTemperatureOffWinter,
    };
    return modes[r(12)];
}

bool PseudoDriver::respondToTemperatureStatus(const Message &request)
{
    if (!matches(Message::createTemperatureStatusMessage(request.where()), request))
        return false;
    deliver({ msg(QuorinEnums::MessageDimensionRequest, request.who(), request.where(), 0,
                  QuorinEnums::DimensionHeatingAdjustmentTemperature, { r(501) }, 0) },
            false);
    return true;
}

bool PseudoDriver::respondToTemperatureZoneStatus(const Message &request)
{
    if (!matches(Message::createTemperatureZoneStatusMessage(request.where()), request))
        return false;
    const QString &where = request.where();
    // The central unit has its own answer: only a lock state, drawn between
    // CommandTemperatureLocked and the command numbered one above it. A zone goes on to the four
    // replies below.
    if (where == CENTRAL_UNIT_WHERE) {
        deliver({ msg(QuorinEnums::MessageStandard, request.who(), where,
                      QuorinEnums::CommandTemperatureLocked + r(2), 0, {}, 0) },
                false);
        return true;
    }
    // The replies follow in the order mode, temperature, set-point with the fixed second value 3,
    // and offset from 11 to 13. Both temperatures are drawn from 0 to 500 independently, so they
    // need not be close.
    QList<Message> replies;
    replies.append(msg(QuorinEnums::MessageStandard, request.who(), where,
                       randomTemperatureZoneStatus(), 0, {}, 0));
    replies.append(msg(QuorinEnums::MessageDimensionRequest, request.who(), where, 0,
                       QuorinEnums::DimensionHeatingAdjustmentTemperature, { r(501) }, 0));
    replies.append(msg(QuorinEnums::MessageDimensionRequest, request.who(), where, 0,
                       QuorinEnums::DimensionHeatingAdjustmentSetpointTemperature, { r(501), 3 },
                       0));
    replies.append(msg(QuorinEnums::MessageDimensionRequest, request.who(), where, 0,
                       QuorinEnums::DimensionHeatingAdjustmentOffset, { r(3) + 11 }, 0));
    deliver(replies, false);
    return true;
}

bool PseudoDriver::respondToExternalTemperatureProbeStatus(const Message &request)
{
    if (!matches(Message::createExternalTemperatureProbeStatusMessage(request.where()), request))
        return false;
    deliver({ msg(QuorinEnums::MessageDimensionValue, request.who(), request.where(), 0,
                  request.dimension(), { 4, r(801) + 100, 1 }, 0) },
            false);
    return true;
}

bool PseudoDriver::respondToFancoilSetupStatus(const Message &request)
{
    if (!matches(Message::createFancoilSetupStatusMessage(request.where()), request))
        return false;
    deliver({ msg(QuorinEnums::MessageDimensionValue, request.who(), request.where(), 0,
                  request.dimension(), { r(4) }, 0) },
            false);
    return true;
}

bool PseudoDriver::respondToAirConditionerStatus(const Message &request)
{
    if (!matches(Message::createAirConditionerStatusMessage(request.where()), request))
        return false;
    const int mode = r(6);
    // Steps of 10 from 180 to 250: a draw of 0 gives 90 * 2, one of 3 gives (15 + 90) * 2 = 210,
    // and one of 7 gives 125 * 2.
    const int temperature = (r(8) * 5 + 90) * 2;
    const int speed = r(5);
    const int swing = r(2);
    deliver({ msg(QuorinEnums::MessageDimensionValue, request.who(), request.where(), 0,
                  request.dimension(), { mode, temperature, speed, swing }, 0) },
            false);
    return true;
}

bool PseudoDriver::respondToZoneSetpointTemperature(const Message &request)
{
    if (request.who() != QuorinEnums::SystemHeatingAdjustment
        || request.dimension() != QuorinEnums::DimensionHeatingAdjustmentSetpointTemperature) {
        return false;
    }
    // The set-point is reported back as the gateway would, and puts the zone in manual mode.
    deliver({ request,
              msg(QuorinEnums::MessageStandard, request.who(), request.where(),
                  QuorinEnums::CommandTemperatureManualGeneric, 0, {}, 0) },
            false);
    return true;
}

// Energy instant readings and auto-update.

void PseudoDriver::sendEnergyInstantDataToEnergyDevice(const QString &where,
                                                       QuorinEnums::DimensionType dimension)
{
    // Shared by the direct answer, the first reading after an auto-update request and the timer;
    // the value is 0 to 1000.
    deliver({ msg(QuorinEnums::MessageDimensionRequest, QuorinEnums::SystemLoadManagement, where,
                  0, dimension, { r(1001) }, 0) },
            isMonitorConnected());
}

bool PseudoDriver::respondToEnergyInstantData(const Message &request)
{
    Message expected;
    switch (request.dimension()) {
    case QuorinEnums::DimensionLoadEnergyInstantData:
        expected = Message::createInstantEnergyMessage(request.where());
        break;
    case QuorinEnums::DimensionLoadGasInstantData:
        expected = Message::createInstantGasMessage(request.where());
        break;
    case QuorinEnums::DimensionLoadHeatInstantData:
        expected = Message::createInstantHeatMessage(request.where());
        break;
    case QuorinEnums::DimensionLoadWaterInstantData:
        expected = Message::createInstantWaterMessage(request.where());
        break;
    default:
        return false;
    }
    if (!matches(expected, request))
        return false;
    sendEnergyInstantDataToEnergyDevice(request.where(), request.dimension());
    return true;
}

bool PseudoDriver::respondToEnergyAutoUpdate(const Message &request)
{
    if (request.dimension() != QuorinEnums::DimensionLoadStartAutoUpdate)
        return false;
    QList<int> values;
    if (!parameterValues(request, values) || values.size() < 2)
        return false;
    // The fields are read before the request is known to be an auto-update of the right form,
    // because the factory needs them to build the message to compare with.
    const int type = values.at(0);
    const int time = values.at(1);
    // A type that the device enums do not name cannot be handed to the factory; its
    // request is rebuilt from the same fields. Such a type only counts for a meter that
    // already has a record (below).
    const bool knownType = type >= Utilities::Devices::DeviceEnums::EnergyTypeNone
            && type <= Utilities::Devices::DeviceEnums::EnergyTypeWater;
    const Message expected = knownType
            ? Message::createStartAutoUpdateMessage(request.where(),
                                                    static_cast<EnergyType>(type), time)
            : msg(QuorinEnums::MessageDimensionValue, QuorinEnums::SystemLoadManagement,
                  request.where(), 0, QuorinEnums::DimensionLoadStartAutoUpdate,
                  { type, time }, 1);
    if (!matches(expected, request))
        return false;
    if (time > AUTO_UPDATE_MAX_TIME)
        return false;

    // One record per meter address. A repeated request finds it again and keeps its timer and the
    // dimension of the first request, even when the type has changed since.
    int index = -1;
    for (int i = 0; i < m_autoUpdateInfos.size(); ++i) {
        if (m_autoUpdateInfos.at(i).objectAddress() == request.where()) {
            index = i;
            break;
        }
    }
    if (index < 0) {
        const QuorinEnums::DimensionType dimension = instantDimension(type);
        if (dimension == QuorinEnums::DimensionNone)
            return false;
        // Created only for a type with an instant reading, so that a refused request leaves no
        // record or timer behind.
        auto *timer = new QTimer(this);
        m_autoUpdateInfos.append(EnergyDeviceAutoUpdateInfo(request.where(), dimension, timer));
        connect(timer, &QTimer::timeout, this, &PseudoDriver::onEnergyDeviceAutoUpdate);
        index = m_autoUpdateInfos.size() - 1;
    }
    // A copy, because listeners called by deliver() below may send another auto-update request and
    // grow the list, which could move its records.
    const EnergyDeviceAutoUpdateInfo info = m_autoUpdateInfos.at(index);

    // Time 0 stops the readings but keeps the record for a later restart; the request is still
    // confirmed.
    if (time == 0) {
        info.timer()->stop();
    } else if (time > 0) {
        // Computed before dividing, so that short times do not truncate to a zero period.
        const int period = static_cast<int>(qint64(time) * AUTO_UPDATE_MAX_PERIOD
                                            / AUTO_UPDATE_MAX_TIME);
        if (!info.timer()->isActive()) {
            info.timer()->setInterval(period);
            info.timer()->start();
        } else if (info.timer()->interval() != period) {
            // Set only when it differs, since setting the interval of a running timer starts its
            // wait over; a repeated equal request would otherwise put off the next reading.
            info.timer()->setInterval(period);
        }
    }

    // The request's own values go back as the confirmation, before the first reading, which does
    // not wait for the timer.
    deliver({ msg(QuorinEnums::MessageDimensionValue, request.who(), request.where(), 0,
                  request.dimension(), values, 1) },
            isMonitorConnected());
    if (time > 0)
        sendEnergyInstantDataToEnergyDevice(request.where(), info.dimensionType());
    return true;
}

void PseudoDriver::onEnergyDeviceAutoUpdate()
{
    // Null when the method is called directly rather than by a timer's signal.
    const QObject *timer = sender();
    if (!timer)
        return;
    // Iterates over a copy, so a listener that starts an auto-update for a new meter cannot
    // disturb the loop.
    const QList<EnergyDeviceAutoUpdateInfo> infos = m_autoUpdateInfos;
    for (const EnergyDeviceAutoUpdateInfo &info : infos) {
        if (info.timer() == timer)
            sendEnergyInstantDataToEnergyDevice(info.objectAddress(), info.dimensionType());
    }
}

// Energy totals and histories.

void PseudoDriver::deduceMonthPerDayYearDaysCount(int month, bool previousYear, int &year,
                                                  int &daysCount)
{
    // A month later in the year than the current one has not come yet, so it is taken from the
    // year before. With today 15 March 2024, month 3 gives 2024 and 15 days, and month 5 gives
    // 2023 and 31 days; with previousYear they give 2023 and 2022, with 31 days each.
    const QDate today = now().date();
    year = today.year() - (previousYear ? 1 : 0);
    if (today.month() < month)
        --year;
    // Comparing first days tells whether it is the current month, which has data only up to today.
    // An invalid month gives a day count of 0.
    const QDate first(year, month, 1);
    if (first == QDate(today.year(), today.month(), 1))
        daysCount = today.day();
    else
        daysCount = first.isValid() ? first.daysInMonth() : 0;
}

bool PseudoDriver::respondToEnergyCurrentDayTotal(const Message &request)
{
    if (!matches(Message::createCurrentDayTotalMessage(request.where()), request))
        return false;
    // One draw of 0 to 1000 for each full hour of today: at 14:30 that is 14 draws, and before
    // 01:00 the total is 0.
    const int total = randomSum(now().time().hour(), 0, 1000);
    deliver({ msg(QuorinEnums::MessageDimensionRequest, request.who(), request.where(), 0,
                  request.dimension(), { total }, 0) },
            isMonitorConnected());
    return true;
}

bool PseudoDriver::respondToEnergyCurrentMonthTotal(const Message &request)
{
    if (!matches(Message::createCurrentMonthTotalMessage(request.where()), request))
        return false;
    const int days = now().date().day();
    int total = 0;
    // Sums 24 draws for each day up to and including today, so 72 draws on the 3rd.
    for (int day = 1; day <= days; ++day)
        total += randomSum(24, 0, 1000);
    deliver({ msg(QuorinEnums::MessageDimensionRequest, request.who(), request.where(), 0,
                  request.dimension(), { total }, 0) },
            isMonitorConnected());
    return true;
}

bool PseudoDriver::respondToEnergyMonthTotal(const Message &request)
{
    if (request.dimension() != QuorinEnums::DimensionLoadMonthTotal)
        return false;
    QList<int> values;
    if (!parameterValues(request, values) || values.size() != 2)
        return false;
    const int twoDigitYear = values.at(0);
    const int month = values.at(1);
    if (!matches(Message::createMonthTotalMessage(request.where(), twoDigitYear, month), request))
        return false;
    // The two-digit year is completed relative to today, which is needed for the right length of
    // February; a month outside 1 to 12 makes the date invalid and the request is not claimed.
    const QDate first(Utilities::DateUtilities::guessYearFromTwoDigits(twoDigitYear, now().date()),
                      month, 1);
    if (!first.isValid())
        return false;
    int total = 0;
    for (int day = 1; day <= first.daysInMonth(); ++day)
        total += randomSum(24, 0, 1000);
    deliver({ msg(QuorinEnums::MessageDimensionRequest, request.who(), request.where(), 0,
                  request.dimension(), { twoDigitYear, month, total }, 2) },
            isMonitorConnected());
    return true;
}

bool PseudoDriver::respondToEnergyDayPerHour(const Message &request)
{
    const bool oldForm = request.command() == QuorinEnums::CommandLoad_OLD_DayPerHour;
    if (!oldForm && request.command() != QuorinEnums::CommandLoadDayPerHour)
        return false;
    QList<int> values;
    if (!parameterValues(request, values) || values.size() != 2)
        return false;
    const int month = values.at(0);
    const int day = values.at(1);
    const QDateTime current = now();
    const QDate today = current.date();
    // The request names no year, so it is derived from month and day; a date that does not exist
    // or lies after today is not claimed.
    const QDate date(Utilities::DateUtilities::guessYearFromMonthDay(month, day, today), month,
                     day);
    if (!date.isValid() || date > today)
        return false;
    if (!matches(Message::createDayPerHourMessage(request.where(), month, day, oldForm), request))
        return false;
    // Hours that have not passed yet today are reported as 0: at 14:30 hours 1 to 14 get a draw
    // and 15 to 24 stay 0. A past day has all 24.
    const int hoursWithData =
            (today.month() == month && today.day() == day) ? current.time().hour() : 24;

    QList<Message> replies;
    if (!oldForm) {
        int total = 0;
        for (int hour = 1; hour <= 24; ++hour) {
            const int value = hour <= hoursWithData ? r(1001) : 0;
            total += value;
            replies.append(msg(QuorinEnums::MessageDimensionRequest, request.who(),
                               request.where(), 0, QuorinEnums::DimensionLoadDayPerHour,
                               { month, day, hour, value }, 2));
        }
        // Hour 25 is an extra frame for the day's total, the sum of the 24 values listed before
        // it.
        replies.append(msg(QuorinEnums::MessageDimensionRequest, request.who(), request.where(),
                           0, QuorinEnums::DimensionLoadDayPerHour, { month, day, 25, total }, 2));
    } else {
        // The old form spreads the 24 readings over ten frames: frame 1 holds the first behind a
        // random number, frames 2 to 8 three each, frame 9 the last two and frame 10 none.
        QList<int> readings;
        for (int hour = 1; hour <= 24; ++hour)
            readings.append(hour <= hoursWithData ? r(1001) : 0);
        for (int i = 1; i <= 10; ++i) {
            QList<int> frame { month, day, i };
            if (i == 1) {
                frame.append(r(OLD_FORM_MAX_VALUE + 1));
                frame.append(readings.at(0));
            } else if (i <= 8) {
                // Frame 2 starts at index 1 and frame 8 at 1 + 6 * 3 = 19, so the seven frames
                // cover indices 1 to 21.
                const int first = 1 + (i - 2) * 3;
                frame << readings.at(first) << readings.at(first + 1) << readings.at(first + 2);
            } else if (i == 9) {
                frame << readings.at(22) << readings.at(23);
                frame.append(r(OLD_FORM_MAX_VALUE + 1));
            } else {
                frame.append(r(OLD_FORM_MAX_VALUE + 1));
                frame.append(255);
            }
            replies.append(msg(QuorinEnums::MessageDimensionRequest, request.who(),
                               request.where(), 0, QuorinEnums::DimensionLoad_OLD_DayPerHour,
                               frame, 2));
        }
    }
    deliver(replies, isMonitorConnected());
    return true;
}

bool PseudoDriver::respondToEnergyMonthPerDay(const Message &request)
{
    return respondToEnergyMonthPerDay(request, false);
}

bool PseudoDriver::respondToEnergyMonthPerDayPrev(const Message &request)
{
    return respondToEnergyMonthPerDay(request, true);
}

bool PseudoDriver::respondToEnergyMonthPerDay(const Message &request, bool previousYear)
{
    if (request.parameterTexts().size() != 1)
        return false;
    // The count check above makes at(0) valid. An unset parameter becomes 0, which the month check
    // of the new form turns down.
    const int month = request.parameters().at(0).valueOr(0);
    QList<Message> replies;

    // The old form is claimed by its command alone, and previousYear has no effect on it. It gets
    // 25 frames with 2 numbers in the first, 3 in each of the next 23 and 1 in the last: 2 + 69 +
    // 1 = 72.
    if (request.command() == QuorinEnums::CommandLoad_OLD_MonthPerDay) {
        for (int i = 1; i <= 25; ++i) {
            QList<int> frame { month, i };
            const int count = i == 1 ? 2 : (i == 25 ? 1 : 3);
            for (int j = 0; j < count; ++j)
                frame.append(r(OLD_FORM_MAX_VALUE + 1));
            replies.append(msg(QuorinEnums::MessageDimensionRequest, request.who(),
                               request.where(), 0, QuorinEnums::DimensionLoad_OLD_MonthPerDay,
                               frame, 1));
        }
        deliver(replies, isMonitorConnected());
        return true;
    }

    const Message expected = previousYear
            ? Message::createMonthPerDayPrevMessage(request.where(), month)
            : Message::createMonthPerDayMessage(request.where(), month, false);
    if (month < 1 || month > 12 || !matches(expected, request))
        return false;
    int year = 0;
    int days = 0;
    deduceMonthPerDayYearDaysCount(month, previousYear, year, days);
    const int dimension = previousYear ? QuorinEnums::DimensionLoadMonthPerDayPrev
                                       : QuorinEnums::DimensionLoadMonthPerDay;
    // 31 frames go out whatever the month's length, and days beyond the month or still to come
    // carry 0. On 15 March, asked about March, days 1 to 15 get a sum of draws.
    for (int day = 1; day <= 31; ++day) {
        const int value = day <= days ? randomSum(24, 0, 1000) : 0;
        replies.append(msg(QuorinEnums::MessageDimensionRequest, request.who(), request.where(), 0,
                           dimension, { month, day, value }, 1));
    }
    deliver(replies, isMonitorConnected());
    return true;
}

bool PseudoDriver::respondToEnergyMonthPerHour(const Message &request)
{
    const bool oldForm = request.command() == QuorinEnums::CommandLoad_OLD_MonthPerHour;
    if (!oldForm && request.command() != QuorinEnums::CommandLoadMonthPerHour)
        return false;
    QList<int> values;
    if (!parameterValues(request, values) || values.size() != 1)
        return false;
    const int month = values.at(0);
    if (month < 1 || month > 12
        || !matches(Message::createMonthPerHourMessage(request.where(), month, oldForm),
                    request)) {
        return false;
    }

    QList<Message> replies;
    if (!oldForm) {
        int year = 0;
        int days = 0;
        deduceMonthPerDayYearDaysCount(month, false, year, days);
        int total = 0;
        for (int hour = 1; hour <= 24; ++hour) {
            // The figure for an hour of the day is its sum over the month's days: with 15 days
            // each hour adds up 15 draws of 0 to 1000.
            const int value = randomSum(days, 0, 1000);
            total += value;
            replies.append(msg(QuorinEnums::MessageDimensionRequest, request.who(),
                               request.where(), 0, QuorinEnums::DimensionLoadMonthPerHour,
                               { month, hour, value }, 1));
        }
        replies.append(msg(QuorinEnums::MessageDimensionRequest, request.who(), request.where(),
                           0, QuorinEnums::DimensionLoadMonthPerHour, { month, 25, total }, 1));
    } else {
        // The old form takes 19 frames with 2 + 17 * 3 + 1 = 54 random numbers from 0 to 244.
        for (int i = 1; i <= 19; ++i) {
            QList<int> frame { month, i };
            const int count = i == 1 ? 2 : (i == 19 ? 1 : 3);
            for (int j = 0; j < count; ++j)
                frame.append(r(OLD_FORM_MAX_VALUE + 1));
            replies.append(msg(QuorinEnums::MessageDimensionRequest, request.who(),
                               request.where(), 0, QuorinEnums::DimensionLoad_OLD_MonthPerHour,
                               frame, 1));
        }
    }
    deliver(replies, isMonitorConnected());
    return true;
}

// Load management.

bool PseudoDriver::respondToLoadStatus(const Message &request)
{
    if (!matches(Message::createLoadActuatorStatusMessage(request.where()), request))
        return false;
    QList<int> values;
    for (int i = 0; i < 6; ++i)
        values.append(r(2));
    deliver({ msg(QuorinEnums::MessageDimensionRequest, request.who(), request.where(), 0,
                  QuorinEnums::DimensionLoadActuatorStatus, values, 0) },
            isMonitorConnected());
    return true;
}

bool PseudoDriver::respondToForceLoadActuator(const Message &request)
{
    // True for the force command and false for the end-force one; the flag also becomes the second
    // value of the status sent back.
    const bool force = request.command() == QuorinEnums::CommandLoadForceActuator;
    if (!force && request.command() != QuorinEnums::CommandLoadEndForceActuator)
        return false;
    if (!matches(Message::createForceActuatorMessage(request.where(), force), request))
        return false;
    deliver({ msg(QuorinEnums::MessageDimensionRequest, request.who(), request.where(), 0,
                  QuorinEnums::DimensionLoadActuatorStatus, { 0, force ? 1 : 0, 0, 0, 0, 1 },
                  0) },
            isMonitorConnected());
    return true;
}

bool PseudoDriver::respondToRefreshLoad(const Message &request)
{
    int counter = 0;
    // Both counter numbers are tried until the factory's message equals the request; 0 means that
    // neither did.
    for (int candidate = 1; candidate <= 2 && counter == 0; ++candidate) {
        if (matches(Message::createAskCountersMessage(request.where(), candidate), request))
            counter = candidate;
    }
    if (counter == 0)
        return false;

    const QDateTime current = now();
    const QDate today = current.date();
    // A random day in the last five years. With today 15 March 2024 the range starts on 15 March
    // 2019, and the offset is drawn from 0 to 1827 days, both included.
    const QDate earliest = today.addYears(-5);
    const QDate day = earliest.addDays(random(0, static_cast<int>(earliest.daysTo(today))));
    int hour = 0;
    int minute = 0;
    if (day == today) {
        // Hour and minute are each capped at the current ones, so a moment drawn for today is not
        // in the future. At 14:30 the minute stays within 0 to 30 even for an earlier hour.
        hour = random(0, current.time().hour());
        minute = random(0, current.time().minute());
    } else {
        hour = random(0, 23);
        minute = random(0, 59);
    }
    const int value = r(91) + 10;
    deliver({ msg(QuorinEnums::MessageDimensionRequest, request.who(), request.where(), 0,
                  QuorinEnums::DimensionLoadAskCounters,
                  { counter, value, day.day(), day.month(), day.year(), hour, minute }, 1) },
            isMonitorConnected());
    return true;
}

bool PseudoDriver::respondToResetLoad(const Message &request)
{
    int counter = 0;
    for (int candidate = 1; candidate <= 2 && counter == 0; ++candidate) {
        if (matches(Message::createResetCountersMessage(request.where(), candidate), request))
            counter = candidate;
    }
    if (counter == 0)
        return false;
    const QDateTime current = now();
    const QDate today = current.date();
    // The reset is confirmed with the frame of a counter reading: value 0, stamped with the
    // current time.
    deliver({ msg(QuorinEnums::MessageDimensionRequest, request.who(), request.where(), 0,
                  QuorinEnums::DimensionLoadAskCounters,
                  { counter, 0, today.day(), today.month(), today.year(), current.time().hour(),
                    current.time().minute() },
                  1) },
            isMonitorConnected());
    return true;
}

// Sound diffusion.

bool PseudoDriver::respondToSoundActiveAMB(const Message &request)
{
    // The flag given to the factory decides how many sources answer: 4 when the request matches
    // with true and 8 with false.
    int sources = 0;
    if (matches(SoundMessage::createActiveAmbRequestMessage(SOUND_SOURCES_REQUEST_WHERE, true),
                request)) {
        sources = 4;
    } else if (matches(SoundMessage::createActiveAmbRequestMessage(SOUND_SOURCES_REQUEST_WHERE,
                                                                   false),
                       request)) {
        sources = 8;
    } else {
        return false;
    }
    QList<Message> replies;
    for (int source = 1; source <= sources; ++source) {
        QList<int> values;
        for (int i = 0; i < 25; ++i)
            values.append(r(2));
        // Each source replies from its own WHERE, 5#2#1 for source 1 and so on, with 25 random
        // flags.
        replies.append(msg(QuorinEnums::MessageDimensionRequest, request.who(),
                           SOUND_SOURCE_WHERE.arg(source), 0, request.dimension(), values, 0));
    }
    deliver(replies, false);
    return true;
}

bool PseudoDriver::respondToSoundSourceTrack_Station(const Message &request)
{
    if (!matches(SoundMessage::createTrackStationRequestMessage(SOUND_SOURCES_REQUEST_WHERE),
                 request)) {
        return false;
    }
    // The request is addressed to the sources as a whole, but source 1 alone answers, with a
    // frequency of 8600 to 12000 and a station of 1 to 5.
    const QString where = SOUND_SOURCE_WHERE.arg(1);
    const int frequencyType = r(4) + 1;
    const int frequency = r(3401) + 8600;
    QList<Message> replies {
        msg(QuorinEnums::MessageDimensionRequest, request.who(), where, 0,
            QuorinEnums::DimensionSoundDiffusionFrequency, { frequencyType, frequency }, 0)
    };
    replies.append(msg(QuorinEnums::MessageDimensionRequest, request.who(), where, 0,
                       QuorinEnums::DimensionSoundDiffusionTrackStation, { r(5) + 1 }, 0));
    deliver(replies, false);
    return true;
}

bool PseudoDriver::respondToSoundSourceRDS(const Message &request)
{
    if (!matches(SoundMessage::createRdsRequestMessage(request.where()), request))
        return false;
    // The number at the front is 100 to 20000. Each character goes out as one integer, its UTF-16
    // code unit, in text order.
    const QString text = RDS_TEXT.arg(r(19901) + 100);
    QList<int> values;
    for (const QChar character : text)
        values.append(character.unicode());
    deliver({ msg(QuorinEnums::MessageDimensionRequest, request.who(),
                  QStringLiteral("5#") + request.where(), 0,
                  QuorinEnums::DimensionSoundDiffusionRDS, values, 0) },
            false);
    return true;
}

bool PseudoDriver::respondToAmplifierStatus(const Message &request)
{
    if (!matches(SoundMessage::createAmplifierStatusRequestMessage(request.where()), request))
        return false;
    const int isOn = r(2);
    // One of the gateway's own sources, so that the page can look it up.
    const int source = m_soundSourceNumbers.at(r(m_soundSourceNumbers.size()));
    deliver({ msg(QuorinEnums::MessageDimensionRequest, request.who(), request.where(), 0,
                  QuorinEnums::DimensionSoundDiffusionStatus, { isOn, source }, 0) },
            false);
    return true;
}

bool PseudoDriver::respondToAmplifierVolume(const Message &request)
{
    if (!matches(SoundMessage::createVolumeRequestMessage(request.where()), request))
        return false;
    deliver({ msg(QuorinEnums::MessageDimensionRequest, request.who(), request.where(), 0,
                  QuorinEnums::DimensionSoundDiffusionVolume, { r(32) }, 0) },
            false);
    return true;
}

bool PseudoDriver::respondToSetActiveSoundSource(const Message &request)
{
    const QStringList parts = request.where().split(Address::DELIMITER, Qt::KeepEmptyParts);
    if (parts.size() < 2)
        return false;
    // The area is the second field of the WHERE, so 3#2#1 gives area 2.
    const int area = whereNumber(parts.at(1));
    int source = 0;
    // The source number is found by trial: the factory builds the message for each of 1 to 8 until
    // one equals the request.
    for (int candidate = 1; candidate <= SOUND_MAX_SOURCE && source == 0; ++candidate) {
        if (matches(SoundMessage::createSetAreaSourceMessage(request.where(), area, candidate),
                    request)) {
            source = candidate;
        }
    }
    if (source == 0)
        return false;
    // The reply comes from the chosen source, not from the area that was addressed: source 3
    // answers as 5#2#3 and names the area in its last value.
    deliver({ msg(QuorinEnums::MessageStandard, request.who(), SOUND_SOURCE_WHERE.arg(source),
                  QuorinEnums::CommandSoundDiffusionCurrentSource, 0, { r(11) + 1, area }, 0) },
            false);
    return true;
}

// Common answer of the four previous and next commands, where the caller supplies the factory
// message for its own command. No tuner state is kept, so the frequency and channel sent back have
// no relation to the last ones.
bool PseudoDriver::respondToSoundStep(const Message &request, const Message &expected)
{
    if (!matches(expected, request))
        return false;
    const int frequencyType = r(4) + 1;
    const int frequency = r(3401) + 8600;
    const int channel = r(5);
    deliver({ msg(QuorinEnums::MessageDimensionRequest, request.who(), request.where(), 0,
                  QuorinEnums::DimensionSoundDiffusionFrequencyChannel,
                  { frequencyType, frequency, channel }, 0) },
            false);
    return true;
}

bool PseudoDriver::respondToSetPreviousStation(const Message &request)
{
    return respondToSoundStep(request, SoundMessage::createPrevStationMessage(request.where()));
}

bool PseudoDriver::respondToSetPreviousTrack(const Message &request)
{
    return respondToSoundStep(request, SoundMessage::createPrevTrackMessage(request.where()));
}

bool PseudoDriver::respondToSetNextStation(const Message &request)
{
    return respondToSoundStep(request, SoundMessage::createNextStationMessage(request.where()));
}

bool PseudoDriver::respondToSetNextTrack(const Message &request)
{
    return respondToSoundStep(request, SoundMessage::createNextTrackMessage(request.where()));
}

bool PseudoDriver::respondToSwitchAmplifier(const Message &request)
{
    const QStringList parts = request.where().split(Address::DELIMITER, Qt::KeepEmptyParts);
    if (parts.size() < 2)
        return false;
    const int area = whereNumber(parts.at(1));
    bool isOn = true;
    if (!matches(SoundMessage::createSwitchAmplifierMessage(request.where(), true, area),
                 request)) {
        if (!matches(SoundMessage::createSwitchAmplifierMessage(request.where(), false, area),
                     request)) {
            return false;
        }
        isOn = false;
    }
    deliver({ msg(QuorinEnums::MessageDimensionRequest, request.who(), request.where(), 0,
                  QuorinEnums::DimensionSoundDiffusionStatus, { isOn ? 1 : 0, 4 }, 0) },
            false);
    return true;
}

// Settings and sources.

void PseudoDriver::setSoundSources(const Devices::Configuration &configuration, int gatewayId)
{
    QList<Devices::BaseDeviceProperties *> sources;
    configuration.getDevicesByGroup(sources, Devices::DeviceGroupSoundSources, gatewayId, false);
    const int maxCount = configuration.maxSoundSourcesCount(gatewayId);
    QList<int> numbers;
    // Keeps the first maxCount different positive area numbers in the order given: areas 2, 2, 0,
    // 5 with a maximum of 4 leave 2 and 5. When none is left, setSoundSourceNumbers() puts in the
    // defaults.
    for (const Devices::BaseDeviceProperties *source : std::as_const(sources)) {
        if (numbers.size() >= maxCount)
            break;
        const int number = source->address().m_areaId;
        if (number > 0 && !numbers.contains(number))
            numbers.append(number);
    }
    setSoundSourceNumbers(numbers);
}

void PseudoDriver::setSoundSourceNumbers(const QList<int> &numbers)
{
    // An empty list is replaced by 1 to 8, so at least one entry is left here; the constructor
    // uses this too, and respondToAmplifierStatus() relies on it when it takes an element by
    // index.
    m_soundSourceNumbers = numbers;
    if (m_soundSourceNumbers.isEmpty()) {
        for (int number = 1; number <= DEFAULT_SOUND_SOURCE_COUNT; ++number)
            m_soundSourceNumbers.append(number);
    }
}

int PseudoDriver::random(int min, int max)
{
    if (max < min)
        return min;
    // Both ends are included. The span is computed in 64 bits because max + 1 overflows an int
    // when max is the largest int; random(0, 6) takes the remainder by 7.
    return static_cast<int>(draw() % (qint64(max) + 1 - min) + min);
}

int PseudoDriver::randomSum(int count, int min, int max)
{
    int sum = 0;
    for (int i = 0; i < count; ++i)
        sum += random(min, max);
    return sum;
}

void PseudoDriver::setRandomSource(const RandomSource &source)
{
    // An empty function brings the built-in generator back, which carries on where it stood rather
    // than starting over.
    randomSource() = source;
}

void PseudoDriver::setClock(const Clock &clock)
{
    clockSource() = clock;
}

QDateTime PseudoDriver::now()
{
    // With no clock set the computer's local time is used. Where a method needs a date and a time
    // that fit together, such as respondToRefreshLoad(), it calls this once and splits the result.
    const Clock &clock = clockSource();
    return clock ? clock() : QDateTime::currentDateTime();
}

} // namespace DeviceControl
} // namespace Kelvora
