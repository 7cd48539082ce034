/*
 * Tests the simulated gateway driver by sending it requests and comparing the frames it delivers
 * to a registered listener. Replies arrive inside the sending call, so a test sets the clock and
 * the random draws first, sends, and then reads the listener. init() replaces the driver's random
 * source and clock with s_random and s_now, which makes each reply predictable; cleanup() deletes
 * the driver and takes the replacements out again. The large table in replies_data() fixes one
 * request per row, and the later tests cover echoes, decoding, the periodic meter updates with
 * their timers, and requests made from inside a reply.
 */
#include "gadget/simulator/PseudoDriver.h"

#include "driver/Message.h"
#include "driver/OpenDriver.h"
#include "driver/QuorinListener.h"
#include "driver/UserMessages/InterfaceDeviceMessage.h"
#include "driver/UserMessages/LightSensorMessage.h"
#include "driver/UserMessages/LoadManagementMessage.h"
#include "driver/UserMessages/PresenceSensorMessage.h"
#include "driver/UserMessages/SoundMessage.h"
#include "driver/UserMessages/TemperatureMessage.h"
#include "devices/Configuration.h"
#include "devices/SoundSourceDeviceProperties.h"
#include "devices/WebServerDeviceProperties.h"
#include "log/Logger.h"
#include "utilities/Devices/DeviceEnums.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

using Kelvora::DeviceControl::PseudoDriver;
using Kelvora::QuorinDriver::Driver;
using Kelvora::QuorinDriver::Message;
using Kelvora::QuorinDriver::OpenDriver;
using Kelvora::QuorinDriver::QuorinEnums;
using Kelvora::QuorinDriver::QuorinListener;
using Kelvora::QuorinDriver::UserMessages::SoundMessage;
namespace UserMessages = Kelvora::QuorinDriver::UserMessages;
using DeviceEnums = Kelvora::Utilities::Devices::DeviceEnums;

namespace {

// An auto-update request as the driver's factory lays it out, for any energy type.
Message autoUpdateRequest(const QString &where, int type, int time)
{
    return Message(QuorinEnums::MessageDimensionValue, QuorinEnums::SystemLoadManagement, where,
                   QuorinEnums::CommandNone, QuorinEnums::DimensionLoadStartAutoUpdate,
                   { type, time }, 1);
}

// Raw draws handed out in order; once the script is used up, the fill value (counted).
struct ScriptedRandom
{
    // Raw values, before the driver reduces them to a range. With a range from 10 to 12, a raw 7
    // gives 10 + 7 % 3 = 11.
    QList<int> script;
    int fill = 0;
    // Counts the draws made after the script ran out. Tests that script each draw require 0 here,
    // which catches a reply that draws more than expected.
    int overruns = 0;

    int next()
    {
        if (!script.isEmpty())
            return script.takeFirst();
        ++overruns;
        return fill;
    }
};

// Read by the functions that init() hands to the driver. Being file-wide, they can be changed by a
// test at any time before it sends.
ScriptedRandom s_random;
QDateTime s_now;

struct Delivery
{
    Message message;
    // The driver passes a source message along with each reply; the tests expect it to be null for
    // replies and echoes.
    bool sourceIsNull;
    bool isMonitor;
};

// Keeps each delivery twice: as the raw message, and as the typed message the decoder makes of it.
// The typed handlers count or keep valid messages only, so a reply the decoder rejects shows up as
// a missing count.
class RecordingListener : public QuorinListener
{
public:
    void messageReceived(const Driver *driver, const Message &message, const Message &source,
                         bool isMonitor) override
    {
        Q_UNUSED(driver)
        deliveries.append({ message, source.isNull(), isMonitor });
        // Called after the delivery is stored. Replies to a request made inside onMessage
        // therefore land behind the message that caused them, and frames() shows the true nesting
        // order.
        if (onMessage)
            onMessage(message);
    }

    QStringList frames() const
    {
        QStringList texts;
        for (const Delivery &delivery : deliveries)
            texts.append(delivery.message.text());
        return texts;
    }

    // The family messages that the driver's decoder made of the replies.
    void interfaceDeviceMessageReceived(const OpenDriver *,
            const UserMessages::InterfaceDeviceMessage &message, const Message &, bool) override
    {
        if (message.isValid())
            interfaceDevice.append(message);
    }
    void lightSensorMessageReceived(const OpenDriver *,
            const UserMessages::LightSensorMessage &message, const Message &, bool) override
    {
        lightSensors += message.isValid() ? 1 : 0;
    }
    void presenceMessageReceived(const OpenDriver *,
            const UserMessages::PresenceSensorMessage &message, const Message &, bool) override
    {
        presences += message.isValid() ? 1 : 0;
    }
    void temperatureMessageReceived(const OpenDriver *,
            const UserMessages::TemperatureMessage &message, const Message &, bool) override
    {
        temperatures += message.isValid() ? 1 : 0;
    }
    void soundMessageReceived(const OpenDriver *,
            const UserMessages::SoundMessage &message, const Message &, bool) override
    {
        if (message.isValid())
            sounds.append(message);
    }
    void loadManagementMessageReceived(const OpenDriver *,
                                       const UserMessages::LoadManagementMessage &message,
                                       const Message &, bool isMonitor) override
    {
        // The condition covers validity and the monitor flag together: a valid load message that
        // arrives without the flag is not counted.
        loads += message.isValid() && isMonitor ? 1 : 0;
    }

    // Leaves onMessage alone, so init() resets that separately. Tests that need only a fresh list
    // of frames clear deliveries and keep the typed counters.
    void clear()
    {
        deliveries.clear();
        interfaceDevice.clear();
        sounds.clear();
        lightSensors = presences = temperatures = loads = 0;
    }

    QList<Delivery> deliveries;
    QList<UserMessages::InterfaceDeviceMessage> interfaceDevice;
    QList<UserMessages::SoundMessage> sounds;
    int lightSensors = 0;
    int presences = 0;
    int temperatures = 0;
    int loads = 0;
    std::function<void(const Message &)> onMessage;
};

QDateTime at(int year, int month, int day, int hour, int minute)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute));
}

// The frames of a new-form series: one per point, prefix then the point's fields.
QStringList series(const QString &prefix, const QList<QList<int>> &points)
{
    QStringList frames;
    for (const QList<int> &point : points) {
        QStringList fields;
        for (int value : point)
            fields.append(QString::number(value));
        frames.append(prefix + fields.join(QLatin1Char('*')) + QStringLiteral("##"));
    }
    return frames;
}

// Works on a copy, so the same factory result can be sent with different priorities.
Message withPriority(Message message, Message::Priority priority)
{
    message.setPriority(priority);
    return message;
}

// The time most rows use. Nine full hours have passed in the day and five days of the month have
// begun, which decides how many hours and days the energy rows fill.
const QDateTime MARCH_5_0930 = at(2026, 3, 5, 9, 30);

// The zone field of a gateway clock at that local time (this computer's offset in hours).
int zoneField(const QDateTime &local)
{
    // Whole hours only: an offset of five and a half hours gives 5. A negative offset is written
    // as 100 plus its size, so -5 becomes 105, and an offset outside -11 to 12 gives 0.
    const int hours = local.offsetFromUtc() / 3600;
    if (hours < -11 || hours > 12)
        return 0;
    return hours < 0 ? 100 - hours : hours;
}

} // namespace

// Each test gets a new driver and a cleared listener. The listener is a member and outlives the
// driver, which is deleted in cleanup() or by the test itself.
class tst_PseudoDriver : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void replies_data();
    void replies();
    void echoes_data();
    void echoes();

    void requestOperationsAreAnswered();
    void repliesDecode();
    void priorityDoesNotMatter();
    void everyZoneModeOccurs();
    void lightSensorNewFormKeepsTokenWidths();
    void deduceMonthPerDayYearDaysCount_data();
    void deduceMonthPerDayYearDaysCount();
    void randomHelpers();
    void amplifierSourceStaysWithinConfiguredSources();

    void autoUpdateStartTickAndStop();
    void autoUpdateKeepsFirstDimension();
    void autoUpdateStopBeforeStart();
    void autoUpdatePeriods_data();
    void autoUpdatePeriods();
    void autoUpdateRejectedThenStarted();
    void autoUpdateTimerRuns();

    void closingEmitsReadyToCloseAtOnce();
    void destructionWithRunningTimers();
    void nestedRequestsAreAnsweredInside();
    void selfFeedingListenerIsBounded();

private:
    PseudoDriver *m_driver = nullptr;
    RecordingListener m_listener;
};

// The random source and the clock are in place before the driver is created, so nothing it does
// can use real time or real chance.
void tst_PseudoDriver::init()
{
    s_random = ScriptedRandom();
    s_now = MARCH_5_0930;
    PseudoDriver::setRandomSource([] { return s_random.next(); });
    PseudoDriver::setClock([] { return s_now; });
    m_listener.clear();
    m_listener.onMessage = nullptr;
    m_driver = new PseudoDriver(nullptr);
    m_driver->registerListener(static_cast<QuorinListener *>(&m_listener));
}

// Some tests have already deleted the driver and set the pointer to null, which makes this delete
// do nothing. A null random source brings the built-in one back, as randomHelpers() relies on.
void tst_PseudoDriver::cleanup()
{
    delete m_driver;
    m_driver = nullptr;
    PseudoDriver::setRandomSource(nullptr);
    PseudoDriver::setClock(nullptr);
}

// A row holds the request, the time, the raw draws in the order they are consumed, the fill value,
// the expected frames and the monitor flag. With fill -1 the number of draws is checked exactly;
// with a fill of 1 each draw gives 1, so a sum equals the number of draws behind it.
void tst_PseudoDriver::replies_data()
{
    QTest::addColumn<Message>("request");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QList<int>>("draws");
    QTest::addColumn<int>("fill"); // -1: every draw is scripted
    QTest::addColumn<QStringList>("frames");
    QTest::addColumn<bool>("isMonitor");

    // Most rows use this time. Rows about midnight, the turn of the year or leap years give their
    // own.
    const QDateTime t = MARCH_5_0930;

    // Lighting, shutters and sensors.
    QTest::newRow("light odd draw is on") << Message::createLightStatusMessage("12") << t
                                          << QList<int> { 1 } << -1
                                          << QStringList { "*1*1*12##" } << false;
    QTest::newRow("light even draw is off") << Message::createLightStatusMessage("12") << t
                                            << QList<int> { 2 } << -1
                                            << QStringList { "*1*0*12##" } << false;
    // The level runs from 2 to 10, nine values: a raw 9 wraps to the lowest, 2, and a raw 8 gives
    // the highest, 10.
    QTest::newRow("dimmer lowest") << Message::createDimmer100StatusMessage("12") << t
                                   << QList<int> { 9 } << -1 << QStringList { "*1*2*12##" }
                                   << false;
    QTest::newRow("dimmer highest") << Message::createDimmer100StatusMessage("12") << t
                                    << QList<int> { 8 } << -1 << QStringList { "*1*10*12##" }
                                    << false;
    for (int i = 0; i < 3; ++i) {
        QTest::addRow("shutter %d", i)
                << Message::createShutterStatusMessage("21") << t << QList<int> { i } << -1
                << QStringList { QStringLiteral("*2*%1*21##").arg(i) } << false;
    }
    // The reading starts at 10, so a raw 0 gives 10 and a raw 990 gives 1000.
    QTest::newRow("lux old form lowest")
            << Message::createLightSensorStatusMessage("31", false) << t << QList<int> { 0 }
            << -1 << QStringList { "*#1*31*#6*10##" } << false;
    QTest::newRow("lux old form highest")
            << Message::createLightSensorStatusMessage("31", false) << t << QList<int> { 990 }
            << -1 << QStringList { "*#1*31*#6*1000##" } << false;
    // The first two draws are joined as text into the address: 2 and 3 give "23", and in the next
    // row 10 and 15 give "1015". The third draw is the reading with 10 added, the fourth is sent
    // as it is.
    QTest::newRow("lux new form")
            << Message::createLightSensorStatusMessage("12#4#01", true) << t
            << QList<int> { 2, 3, 5, 1 } << -1 << QStringList { "*#24*23*18#12#4#01*15*1##" }
            << false;
    QTest::newRow("lux new form, two-digit point")
            << Message::createLightSensorStatusMessage("12#4#01", true) << t
            << QList<int> { 10, 15, 990, 2 } << -1
            << QStringList { "*#24*1015*18#12#4#01*1000*2##" } << false;
    // The third draw picks the form although two numbers are drawn before it. An odd one gives
    // type 30 with 127 between the two numbers, an even one gives type 31 with 127 in front of
    // them.
    QTest::newRow("lighting gateway")
            << Message::createLightSensorsGatewayTypeRecognitionMessage() << t
            << QList<int> { 7, 2147483647, 1 } << -1
            << QStringList { "*#1013**30*7*127*2147483647##" } << true;
    QTest::newRow("not a lighting gateway")
            << Message::createLightSensorsGatewayTypeRecognitionMessage() << t
            << QList<int> { 7, 9, 2 } << -1 << QStringList { "*#1013**31*127*7*9##" } << true;
    // The one draw decides on a second reply: 0 gives none, 1 adds a frame with 34, and 2 adds one
    // with 39. The first frame is the same in the three rows.
    QTest::newRow("presence, one reply")
            << Message::createPresenceSensorGranularityStatusMessage("41") << t
            << QList<int> { 0 } << -1 << QStringList { "*#1*41*#7*0*0*5##" } << false;
    QTest::newRow("presence detected")
            << Message::createPresenceSensorGranularityStatusMessage("41") << t
            << QList<int> { 1 } << -1
            << QStringList { "*#1*41*#7*0*0*5##", "*#1*34#0*41*#7*0##" } << false;
    QTest::newRow("no presence detected")
            << Message::createPresenceSensorGranularityStatusMessage("41") << t
            << QList<int> { 2 } << -1
            << QStringList { "*#1*41*#7*0*0*5##", "*#1*39#0*41*#7*0##" } << false;

    // The gateway itself.
    QTest::newRow("firmware") << Message::createServerStatusMessage(Message::ServerSettingsFirmware)
                              << t << QList<int> { 2, 3, 4 } << -1
                              << QStringList { "*#13**#16*3*3*4##" } << false;
    // The seconds wrap: a raw 60 gives 0, while 59 minutes stay 59.
    QTest::newRow("uptime") << Message::createServerStatusMessage(Message::ServerSettingsUptime)
                            << t << QList<int> { 1000, 23, 59, 60 } << -1
                            << QStringList { "*#13**#19*1000*23*59*0##" } << false;
    // Nothing is drawn, the values come from the clock. The field before the day is 0 here, on a
    // Thursday, and also in the row for 31 December 2025, a Wednesday. The zone depends on the
    // computer running the test, so it is computed.
    QTest::newRow("date and time")
            << Message::createServerStatusMessage(Message::ServerSettingsDateTime) << t
            << QList<int> {} << -1
            << QStringList { QStringLiteral("*#13**#22*9*30*0*%1*0*5*3*2026##")
                                     .arg(zoneField(t)) }
            << false;
    // The draw is a position in a list of codes and not the code itself: 0 gives 2 and 6 gives 44.
    QTest::newRow("model first") << Message::createServerStatusMessage(Message::ServerSettingsModel)
                                 << t << QList<int> { 0 } << -1
                                 << QStringList { "*#13**#15*2##" } << false;
    QTest::newRow("model last") << Message::createServerStatusMessage(Message::ServerSettingsModel)
                                << t << QList<int> { 6 } << -1
                                << QStringList { "*#13**#15*44##" } << false;
    // The first part of the mask is fixed at 255; only the other three are drawn.
    QTest::newRow("net mask") << Message::createServerStatusMessage(Message::ServerSettingsNetMask)
                              << t << QList<int> { 0, 128, 255 } << -1
                              << QStringList { "*#13**#11*255*0*128*255##" } << false;
    QTest::newRow("mac") << Message::createServerStatusMessage(Message::ServerSettingsMAC) << t
                         << QList<int> { 0, 1, 2, 3, 4, 255 } << -1
                         << QStringList { "*#13**#12*0*1*2*3*4*255##" } << false;
    // Each part lies between 0 and 255, so a raw 300 gives 300 - 256 = 44.
    QTest::newRow("ip") << Message::createServerStatusMessage(Message::ServerSettingsIP) << t
                        << QList<int> { 192, 168, 1, 300 } << -1
                        << QStringList { "*#13**#10*192*168*1*44##" } << false;
    // Description, time and a plain gateway command share one answer, the date under dimension 1.
    QTest::newRow("description gives the date")
            << Message::createServerStatusMessage(Message::ServerSettingsDescription) << t
            << QList<int> {} << -1 << QStringList { "*#13**#1*0*5*3*2026##" } << false;
    QTest::newRow("time gives the date")
            << Message::createServerStatusMessage(Message::ServerSettingsTime)
            << at(2025, 12, 31, 23, 59) << QList<int> {} << -1
            << QStringList { "*#13**#1*0*31*12*2025##" } << false;
    QTest::newRow("gateway command") << Message("*13*5*##") << t << QList<int> {} << -1
                                     << QStringList { "*#13**#1*0*5*3*2026##" } << false;

    // Thermoregulation.
    QTest::newRow("temperature") << Message::createTemperatureStatusMessage("1") << t
                                 << QList<int> { 235 } << -1 << QStringList { "*#4*1*0*235##" }
                                 << false;
    QTest::newRow("not controlled zone")
            << Message::createNotControlledZoneStatusMessage("1") << t << QList<int> { 500 } << -1
            << QStringList { "*#4*1*0*500##" } << false;
    QTest::newRow("central unit locked")
            << Message::createTemperatureZoneStatusMessage("#0") << t << QList<int> { 0 } << -1
            << QStringList { "*4*20*#0##" } << false;
    QTest::newRow("central unit not locked")
            << Message::createTemperatureZoneStatusMessage("#0") << t << QList<int> { 1 } << -1
            << QStringList { "*4*21*#0##" } << false;
    // One request gives four replies from four draws: the mode, the temperature, the set-point and
    // a last value. A raw 1 gives 12 in that last frame.
    QTest::newRow("zone status")
            << Message::createTemperatureZoneStatusMessage("1") << t
            << QList<int> { 0, 200, 215, 1 } << -1
            << QStringList { "*4*311*1##", "*#4*1*0*200##", "*#4*1*14*215*3##", "*#4*1*13*12##" }
            << false;
    // The probe starts at 100, so a raw 0 gives 100 and a raw 800 gives 900.
    QTest::newRow("external probe lowest")
            << Message::createExternalTemperatureProbeStatusMessage("1") << t << QList<int> { 0 }
            << -1 << QStringList { "*#4*1*#15*4*100*1##" } << false;
    QTest::newRow("external probe highest")
            << Message::createExternalTemperatureProbeStatusMessage("1") << t
            << QList<int> { 800 } << -1 << QStringList { "*#4*1*#15*4*900*1##" } << false;
    QTest::newRow("fancoil") << Message::createFancoilSetupStatusMessage("1") << t
                             << QList<int> { 3 } << -1 << QStringList { "*#4*1*#11*3##" } << false;
    // The second draw moves the temperature in steps of ten from 180: 7 gives 180 + 70 = 250, and
    // 0 in the next row gives 180.
    QTest::newRow("air conditioner") << Message::createAirConditionerStatusMessage("1") << t
                                     << QList<int> { 5, 7, 4, 1 } << -1
                                     << QStringList { "*#4*1*#22*5*250*4*1##" } << false;
    QTest::newRow("air conditioner lowest") << Message::createAirConditionerStatusMessage("1") << t
                                            << QList<int> { 0, 0, 0, 0 } << -1
                                            << QStringList { "*#4*1*#22*0*180*0*0##" } << false;
    // A set-point request comes back unchanged, followed by a mode frame with 310. Writing and
    // reading behave alike and draw nothing. Two replies per request is also what
    // selfFeedingListenerIsBounded() builds its count on.
    QTest::newRow("set-point write") << Message("*#4*1*#14*0215*3##") << t << QList<int> {} << -1
                                     << QStringList { "*#4*1*#14*0215*3##", "*4*310*1##" }
                                     << false;
    QTest::newRow("set-point read") << Message("*#4*1*14##") << t << QList<int> {} << -1
                                    << QStringList { "*#4*1*14##", "*4*310*1##" } << false;

    // Energy readings.
    QTest::newRow("instant power") << Message::createInstantEnergyMessage("51") << t
                                   << QList<int> { 700 } << -1
                                   << QStringList { "*#18*51*113*700##" } << true;
    QTest::newRow("instant gas") << Message::createInstantGasMessage("51") << t
                                 << QList<int> { 1000 } << -1
                                 << QStringList { "*#18*51*1130*1000##" } << true;
    // Readings run from 0 to 1000, so a raw 1001 wraps to 0 while the 1000 in the gas row stays.
    // The four energies differ in the dimension of the reply, and energy replies carry the monitor
    // flag.
    QTest::newRow("instant heat") << Message::createInstantHeatMessage("51") << t
                                  << QList<int> { 1001 } << -1
                                  << QStringList { "*#18*51*1132*0##" } << true;
    QTest::newRow("instant water") << Message::createInstantWaterMessage("51") << t
                                   << QList<int> { 5 } << -1 << QStringList { "*#18*51*1134*5##" }
                                   << true;

    // Energy totals.
    QTest::newRow("day total at 00:30") << Message::createCurrentDayTotalMessage("51")
                                        << at(2026, 3, 5, 0, 30) << QList<int> {} << -1
                                        << QStringList { "*#18*51*54*0##" } << true;
    // One draw for each of the 13 full hours: 1 to 12 add up to 78, and 1000 makes 1078.
    QTest::newRow("day total at 13:10")
            << Message::createCurrentDayTotalMessage("51") << at(2026, 3, 5, 13, 10)
            << QList<int> { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 1000 } << -1
            << QStringList { "*#18*51*54*1078##" } << true;
    // The current day counts in full here, whatever the hour: two days of 24 draws of 1 give 48.
    QTest::newRow("current month total on the 2nd")
            << Message::createCurrentMonthTotalMessage("51") << at(2026, 3, 2, 9, 0)
            << QList<int> {} << 1 << QStringList { "*#18*51*53*48##" } << true;
    // The year has two digits, so 7 is 2007 and its February has 28 days: 28 * 24 = 672. The next
    // row uses 24, a leap year, and gets 29 * 24 = 696.
    QTest::newRow("month total of a past February")
            << Message::createMonthTotalMessage("51", 7, 2) << t << QList<int> {} << 1
            << QStringList { "*#18*51*52#7#2*672##" } << true;
    QTest::newRow("month total of a leap February")
            << Message::createMonthTotalMessage("51", 24, 2) << t << QList<int> {} << 1
            << QStringList { "*#18*51*52#24#2*696##" } << true;
    // December has 31 * 24 = 744 hours. The clock stands five minutes into the following year, so
    // the month must be treated as complete.
    QTest::newRow("month total across the year end")
            << Message::createMonthTotalMessage("51", 25, 12) << at(2026, 1, 1, 0, 5)
            << QList<int> {} << 1 << QStringList { "*#18*51*52#25#12*744##" } << true;

    // Per-hour values of a day, new form.
    {
        QList<QList<int>> points;
        // Hours 1 to 9 have passed at 09:30 and get a reading, the rest are 0. Point 25 carries
        // the sum of the day, 9.
        for (int hour = 1; hour <= 24; ++hour)
            points.append({ hour, hour <= 9 ? 1 : 0 });
        points.append({ 25, 9 });
        QTest::newRow("day per hour, today at 09:30")
                << Message::createDayPerHourMessage("51", 3, 5, false) << t << QList<int> {} << 1
                << series("*#18*51*511#3#5*", points) << true;
    }
    {
        // Each hour has a different value here, so a swapped or shifted hour would show. The sum
        // is 10 * (1 + ... + 24) = 3000.
        QList<int> draws;
        QList<QList<int>> points;
        for (int hour = 1; hour <= 24; ++hour) {
            draws.append(hour * 10);
            points.append({ hour, hour * 10 });
        }
        points.append({ 25, 3000 });
        QTest::newRow("day per hour, last day of last year")
                << Message::createDayPerHourMessage("51", 12, 31, false) << at(2026, 1, 1, 0, 30)
                << draws << -1 << series("*#18*51*511#12#31*", points) << true;
        // The request names no year. A day after today can only have readings from last year, so 6
        // March asked for on 5 March gives a complete day.
        QTest::newRow("day per hour, tomorrow is last year's")
                << Message::createDayPerHourMessage("51", 3, 6, false) << t << draws << -1
                << series("*#18*51*511#3#6*", points) << true;
    }
    {
        QList<QList<int>> points;
        // At 00:30 the day has no complete hour. The 25 points are still sent, with value 0, and
        // the -1 below proves that nothing was drawn for them.
        for (int hour = 1; hour <= 25; ++hour)
            points.append({ hour, 0 });
        QTest::newRow("day per hour, today at 00:30")
                << Message::createDayPerHourMessage("51", 3, 5, false) << at(2026, 3, 5, 0, 30)
                << QList<int> {} << -1 << series("*#18*51*511#3#5*", points) << true;
    }

    // Per-hour values of a day, old form: 24 readings first, then the packing values.
    {
        QList<int> draws;
        for (int reading = 1; reading <= 24; ++reading)
            draws.append(reading);
        // The three packing values go to fixed places: 100 in front of the first reading, 345
        // behind the last, and 244 in the tenth frame before a constant 255. The second shows the
        // range of 245 values: 345 % 245 = 100.
        draws << 100 << 345 << 244;
        QTest::newRow("day per hour, old form")
                << Message::createDayPerHourMessage("51", 3, 4, true) << t << draws << -1
                << QStringList { "*#18*51*56#3#4*1*100*1##",     "*#18*51*56#3#4*2*2*3*4##",
                                 "*#18*51*56#3#4*3*5*6*7##",     "*#18*51*56#3#4*4*8*9*10##",
                                 "*#18*51*56#3#4*5*11*12*13##",  "*#18*51*56#3#4*6*14*15*16##",
                                 "*#18*51*56#3#4*7*17*18*19##",  "*#18*51*56#3#4*8*20*21*22##",
                                 "*#18*51*56#3#4*9*23*24*100##", "*#18*51*56#3#4*10*244*255##" }
                << true;
    }
    {
        // Today at 09:30: readings 10 to 24 are 0 and not drawn.
        QList<int> draws;
        // Nine readings and three packing values make twelve draws. The hours still to come are
        // filled with 0 without a draw, so the packing values follow directly after reading 9 in
        // the script.
        for (int reading = 1; reading <= 9; ++reading)
            draws.append(500 + reading);
        draws << 1 << 2 << 3;
        QTest::newRow("day per hour, old form, today")
                << Message::createDayPerHourMessage("51", 3, 5, true) << t << draws << -1
                << QStringList { "*#18*51*56#3#5*1*1*501##",    "*#18*51*56#3#5*2*502*503*504##",
                                 "*#18*51*56#3#5*3*505*506*507##", "*#18*51*56#3#5*4*508*509*0##",
                                 "*#18*51*56#3#5*5*0*0*0##",    "*#18*51*56#3#5*6*0*0*0##",
                                 "*#18*51*56#3#5*7*0*0*0##",    "*#18*51*56#3#5*8*0*0*0##",
                                 "*#18*51*56#3#5*9*0*0*2##",    "*#18*51*56#3#5*10*3*255##" }
                << true;
    }

    // Per-day values of a month.
    auto monthPerDay = [](int days) {
        QList<QList<int>> points;
        // The new form has 31 points whatever the month, with 0 for days that do not exist or have
        // not come yet. A day that counts has 24 draws of 1, hence 24.
        for (int day = 1; day <= 31; ++day)
            points.append({ day, day <= days ? 24 : 0 });
        return points;
    };
    // On the 5th, five days have a value; today counts with all its 24 hours although it is 09:30.
    QTest::newRow("month per day, current month")
            << Message::createMonthPerDayMessage("51", 3, false) << t << QList<int> {} << 1
            << series("*#18*51*513#3*", monthPerDay(5)) << true;
    QTest::newRow("month per day, February of this year")
            << Message::createMonthPerDayMessage("51", 2, false) << t << QList<int> {} << 1
            << series("*#18*51*513#2*", monthPerDay(28)) << true;
    // The year is taken from the clock, 2024 here, so February has 29 days with a value.
    QTest::newRow("month per day, leap February")
            << Message::createMonthPerDayMessage("51", 2, false) << at(2024, 5, 1, 12, 0)
            << QList<int> {} << 1 << series("*#18*51*513#2*", monthPerDay(29)) << true;
    QTest::newRow("month per day, December seen in January")
            << Message::createMonthPerDayMessage("51", 12, false) << at(2026, 1, 15, 8, 0)
            << QList<int> {} << 1 << series("*#18*51*513#12*", monthPerDay(31)) << true;
    // April lies after the current March, so it is April of last year and complete with 30 days.
    QTest::newRow("month per day, April is last year's")
            << Message::createMonthPerDayMessage("51", 4, false) << t << QList<int> {} << 1
            << series("*#18*51*513#4*", monthPerDay(30)) << true;
    QTest::newRow("month per day, a year back")
            << Message::createMonthPerDayPrevMessage("51", 3) << t << QList<int> {} << 1
            << series("*#18*51*514#3*", monthPerDay(31)) << true;
    // In March 2025 a year back means February 2024, a leap month. Taking the year of the clock
    // would give 28 days.
    QTest::newRow("month per day, a year back, leap February")
            << Message::createMonthPerDayPrevMessage("51", 2) << at(2025, 3, 1, 0, 0)
            << QList<int> {} << 1 << series("*#18*51*514#2*", monthPerDay(29)) << true;
    {
        QStringList frames;
        // The old form splits its values over 25 frames: two in the first, three in each of the
        // next 23, and one in the last. Only the frame number changes here because each value is
        // 1.
        frames.append("*#18*51*510#3*1*1*1##");
        for (int i = 2; i <= 24; ++i)
            frames.append(QStringLiteral("*#18*51*510#3*%1*1*1*1##").arg(i));
        frames.append("*#18*51*510#3*25*1##");
        QTest::newRow("month per day, old form")
                << Message::createMonthPerDayMessage("51", 3, true) << t << QList<int> {} << 1
                << frames << true;
    }

    // Per-hour values of a month.
    {
        QList<QList<int>> points;
        // Each hour sums one draw for each of the five days begun so far, hence 5. Point 25 is the
        // sum of the hours, 24 * 5 = 120.
        for (int hour = 1; hour <= 24; ++hour)
            points.append({ hour, 5 });
        points.append({ 25, 120 });
        QTest::newRow("month per hour, current month")
                << Message::createMonthPerHourMessage("51", 3, false) << t << QList<int> {} << 1
                << series("*#18*51*512#3*", points) << true;
    }
    {
        QStringList frames;
        // Built like the old per-day form but with 19 frames: two values, then 17 frames of three,
        // then one.
        frames.append("*#18*51*57#3*1*1*1##");
        for (int i = 2; i <= 18; ++i)
            frames.append(QStringLiteral("*#18*51*57#3*%1*1*1*1##").arg(i));
        frames.append("*#18*51*57#3*19*1##");
        QTest::newRow("month per hour, old form")
                << Message::createMonthPerHourMessage("51", 3, true) << t << QList<int> {} << 1
                << frames << true;
    }

    // Load management.
    QTest::newRow("load status") << Message::createLoadActuatorStatusMessage("61") << t
                                 << QList<int> { 1, 0, 1, 0, 3, 4 } << -1
                                 << QStringList { "*#18*61*71*1*0*1*0*1*0##" } << true;
    // The answer to a forcing command is fixed and needs no draw. Start and end of forcing differ
    // in the second flag only.
    QTest::newRow("forcing") << Message::createForceActuatorMessage("61", true) << t
                             << QList<int> {} << -1
                             << QStringList { "*#18*61*71*0*1*0*0*0*1##" } << true;
    QTest::newRow("end of forcing") << Message::createForceActuatorMessage("61", false) << t
                                    << QList<int> {} << -1
                                    << QStringList { "*#18*61*71*0*0*0*0*0*1##" } << true;
    // The first draw counts days from the same date five years ago: 0 gives 5 March 2021. Hour and
    // minute come next, and the value, drawn last but sent first, has 10 added: 40 gives 50.
    QTest::newRow("counter reset five years ago")
            << Message::createAskCountersMessage("61", 1) << t << QList<int> { 0, 5, 7, 40 } << -1
            << QStringList { "*#18*61*72#1*50*5*3*2021*5*7##" } << true;
    // Five years with one leap day are 5 * 365 + 1 = 1826 days, so this draw lands on today, the
    // upper end of the range.
    QTest::newRow("counter reset today")
            << Message::createAskCountersMessage("61", 2) << t << QList<int> { 1826, 9, 30, 90 }
            << -1 << QStringList { "*#18*61*72#2*100*5*3*2026*9*30##" } << true;
    // A reset sets the value to 0 and stamps it with the current date and time, so nothing is
    // drawn.
    QTest::newRow("counter reset") << Message::createResetCountersMessage("61", 2) << t
                                   << QList<int> {} << -1
                                   << QStringList { "*#18*61*72#2*0*5*3*2026*9*30##" } << true;

    // Sound diffusion.
    {
        // Each source frame carries 25 values. With the fill of 1 they are the same in each frame,
        // and only the source number changes.
        const QString ones = QStringList(25, QStringLiteral("1")).join(QLatin1Char('*'));
        QStringList active;
        for (int n = 1; n <= 4; ++n)
            active.append(QStringLiteral("*#22*5#2#%1*13*%2##").arg(n).arg(ones));
        QTest::newRow("active areas of the sources")
                << SoundMessage::createActiveAmbRequestMessage("6", true) << t << QList<int> {}
                << 1 << active << false;
        // The status form covers eight sources under dimension 12, the active areas above four
        // sources under dimension 13.
        QStringList status;
        for (int n = 1; n <= 8; ++n)
            status.append(QStringLiteral("*#22*5#2#%1*12*%2##").arg(n).arg(ones));
        QTest::newRow("status of the sources")
                << SoundMessage::createActiveAmbRequestMessage("6", false) << t << QList<int> {}
                << 1 << status << false;
    }
    // The frequency has 8600 added to its draw: 8600 + 1720 = 10320. The other two draws have 1
    // added, so 0 gives 1 and 4 gives 5.
    QTest::newRow("track and station")
            << SoundMessage::createTrackStationRequestMessage("6") << t
            << QList<int> { 0, 1720, 4 } << -1
            << QStringList { "*#22*5#2#1*5*1*10320##", "*#22*5#2#1*6*5##" } << false;
    {
        QStringList codes;
        // The text is sent as one decimal character code per field. The number at its start comes
        // from the draw, with 0 giving 100, and the whole text has 26 characters.
        for (const QChar c : QStringLiteral("100 Test RDS response text"))
            codes.append(QString::number(c.unicode()));
        QCOMPARE(codes.size(), 26);
        QTest::newRow("rds") << SoundMessage::createRdsRequestMessage("2#3") << t
                             << QList<int> { 0 } << -1
                             << QStringList { "*#22*5#2#3*10*" + codes.join('*') + "##" } << false;
    }
    // The second draw is a position among the eight sources 1 to 8 that the driver starts with: 10
    // % 8 = 2 is the third one, source 3.
    QTest::newRow("amplifier status") << SoundMessage::createAmplifierStatusRequestMessage("3#2")
                                      << t << QList<int> { 1, 10 } << -1
                                      << QStringList { "*#22*3#2*12*1*3##" } << false;
    QTest::newRow("amplifier volume") << SoundMessage::createVolumeRequestMessage("3#2") << t
                                      << QList<int> { 31 } << -1
                                      << QStringList { "*#22*3#2*1*31##" } << false;
    // The draw with 1 added goes into the command, 10 giving 11. Area 2 and source 5 are taken
    // from the request.
    QTest::newRow("area source") << SoundMessage::createSetAreaSourceMessage("3#2", 2, 5) << t
                                 << QList<int> { 10 } << -1
                                 << QStringList { "*22*2#11#2*5#2#5##" } << false;
    QTest::newRow("area source 8") << SoundMessage::createSetAreaSourceMessage("3#4", 4, 8) << t
                                   << QList<int> { 0 } << -1
                                   << QStringList { "*22*2#1#4*5#2#8##" } << false;
    // Shared by the four rows below: previous and next, station and track, give the same kind of
    // answer. 3 gives 4, 3400 gives 8600 + 3400 = 12000, and the final 4 is sent as drawn.
    const QList<int> step { 3, 3400, 4 };
    const QStringList stepFrame { "*#22*5#2#1*11*4*12000*4##" };
    QTest::newRow("previous station") << SoundMessage::createPrevStationMessage("5#2#1") << t
                                      << step << -1 << stepFrame << false;
    QTest::newRow("previous track") << SoundMessage::createPrevTrackMessage("5#2#1") << t << step
                                    << -1 << stepFrame << false;
    QTest::newRow("next station") << SoundMessage::createNextStationMessage("5#2#1") << t << step
                                  << -1 << stepFrame << false;
    QTest::newRow("next track") << SoundMessage::createNextTrackMessage("5#2#1") << t << step << -1
                                << stepFrame << false;
    // Switching is answered without a draw. The state follows the command, and the last field is 4
    // for on and off alike.
    QTest::newRow("amplifier on") << SoundMessage::createSwitchAmplifierMessage("3#2", true, 2)
                                  << t << QList<int> {} << -1
                                  << QStringList { "*#22*3#2*12*1*4##" } << false;
    QTest::newRow("amplifier off") << SoundMessage::createSwitchAmplifierMessage("3#2", false, 2)
                                   << t << QList<int> {} << -1
                                   << QStringList { "*#22*3#2*12*0*4##" } << false;
}

void tst_PseudoDriver::replies()
{
    QFETCH(Message, request);
    QFETCH(QDateTime, now);
    QFETCH(QList<int>, draws);
    QFETCH(int, fill);
    QFETCH(QStringList, frames);
    QFETCH(bool, isMonitor);

    // Clock and draws must be set before sending, because the replies are made and delivered
    // inside sendMessage().
    s_now = now;
    s_random.script = draws;
    // The -1 in the table only marks rows without a fill. The generator gets 0 for it, and the
    // check at the end rejects a row that needed it.
    s_random.fill = qMax(fill, 0);
    m_driver->sendMessage(request);

    // Comparing whole lists also fixes the number and the order of the replies.
    QCOMPARE(m_listener.frames(), frames);
    for (const Delivery &delivery : std::as_const(m_listener.deliveries)) {
        QVERIFY(delivery.sourceIsNull);
        QCOMPARE(delivery.isMonitor, isMonitor);
    }
    // Exactly the scripted draws are made.
    QVERIFY2(s_random.script.isEmpty(), "fewer draws than scripted");
    if (fill < 0)
        QCOMPARE(s_random.overruns, 0);
}

// Requests the driver does not simulate come back unchanged. Many rows miss a supported request by
// one detail, such as area 7 where 6 is answered, source 9 where 8 is the last, or counter 3 where
// 1 and 2 exist.
void tst_PseudoDriver::echoes_data()
{
    QTest::addColumn<Message>("request");

    QTest::newRow("light switch") << Message::createLightMessage("12", true);
    QTest::newRow("shutter command")
            << Message::createShutterMessage("21", Message::ShutterCommandUp);
    QTest::newRow("scenario") << Message("*0*3*11##");
    QTest::newRow("active areas of another where")
            << SoundMessage::createActiveAmbRequestMessage("7", true);
    QTest::newRow("area source 9") << SoundMessage::createSetAreaSourceMessage("3#2", 2, 9);
    QTest::newRow("switch without #") << SoundMessage::createSwitchAmplifierMessage("32", true, 2);
    QTest::newRow("counter 3") << Message::createAskCountersMessage("61", 3);
    QTest::newRow("reset counter 3") << Message::createResetCountersMessage("61", 3);
    // 255 is the longest time taken. Type 5 in the next row is refused only because meter 52 has
    // no record yet; autoUpdateRejectedThenStarted() shows it taken once there is one.
    QTest::newRow("auto-update time 300")
            << Message::createStartAutoUpdateMessage("51", DeviceEnums::EnergyTypeElectricity, 300);
    QTest::newRow("auto-update type 5") << autoUpdateRequest("52", 5, 10);
    // Dates are checked before any reading is drawn, so 30 February and month 13 are echoed and
    // not mapped to another day.
    QTest::newRow("impossible day") << Message::createDayPerHourMessage("51", 2, 30, false);
    QTest::newRow("month 13") << Message::createMonthPerDayMessage("51", 13, false);
    QTest::newRow("lux new form with value fields") << Message("*#24*1000#4#00#0#8*18#12*4##");
    QTest::newRow("other energy dimension") << Message("*#18*51*114##");
    QTest::newRow("volume write") << Message("*#22*3#2*#1*20##");
}

void tst_PseudoDriver::echoes()
{
    QFETCH(Message, request);
    s_random.fill = 3;
    m_driver->sendMessage(request);
    QCOMPARE(m_listener.deliveries.size(), 1);
    const Delivery &echo = m_listener.deliveries.first();
    QVERIFY(echo.message == request);
    QVERIFY(echo.sourceIsNull);
    QVERIFY(!echo.isMonitor);
    // The script is empty, so a single draw would be counted here. An echo must not use up chance.
    QCOMPARE(s_random.overruns, 0);
}

// Goes through the driver's named operations instead of ready messages. The raw 7 for the shutter
// gives 7 % 3 = 1. requestAmplifierStatus() leads to two replies, the state and the volume, and
// uses the last three draws.
void tst_PseudoDriver::requestOperationsAreAnswered()
{
    s_random.script = { 1, 7, 2, 2, 31 };
    m_driver->requestLigthStatus("12");
    m_driver->requestShutterStatus("21");
    m_driver->requestAmplifierStatus("3#2");
    QCOMPARE(m_listener.frames(),
             QStringList({ "*1*1*12##", "*2*1*21##", "*#22*3#2*12*0*3##", "*#22*3#2*1*31##" }));

    m_listener.deliveries.clear();
    // A light command is not a question, so it comes back as an echo with the state it asked for.
    m_driver->switchLight("12", false);
    QCOMPARE(m_listener.frames(), QStringList({ "*1*0*12##" }));
}

// Checks that the decoder accepts what the driver makes up, by looking at the typed messages the
// listener kept. A frame can have the expected text and still be of no use to a page if it does
// not decode.
void tst_PseudoDriver::repliesDecode()
{
    // The gateway page reads the model, and the date, time and zone of this computer's
    // clock (at 09:30 on 5 March 2026 here).
    s_random.script = { 6 };
    m_driver->requestServerStatus(Message::ServerSettingsModel);
    m_driver->requestServerStatus(Message::ServerSettingsDateTime);
    m_driver->requestServerStatus(Message::ServerSettingsDescription);
    QCOMPARE(m_listener.interfaceDevice.size(), 3);
    QCOMPARE(m_listener.interfaceDevice.at(0).m_deviceTypeText, QStringLiteral("KX210N"));
    QCOMPARE(m_listener.interfaceDevice.at(1).m_date, QDate(2026, 3, 5));
    QCOMPARE(m_listener.interfaceDevice.at(1).m_time, QTime(9, 30, 0));
    // The same limits as in zoneField(), but on the decoded side, where a negative offset is
    // negative again.
    const int hours = MARCH_5_0930.offsetFromUtc() / 3600;
    QCOMPARE(m_listener.interfaceDevice.at(1).m_timeZone, hours < -11 || hours > 12 ? 0 : hours);
    QCOMPARE(m_listener.interfaceDevice.at(2).m_date, QDate(2026, 3, 5));

    // The sound page learns the area's source and the amplifier's state.
    s_random.script = { 0, 1, 0, 20 };
    m_driver->setAreaSoundSource("3#2", 2, 5);
    m_driver->requestAmplifierStatus("3#2");
    QCOMPARE(m_listener.sounds.size(), 3);
    QCOMPARE(m_listener.sounds.at(0).m_currentSource, 2);
    QCOMPARE(m_listener.sounds.at(1).m_status, 1);
    QCOMPARE(m_listener.sounds.at(2).m_volume, 20);

    // From here on each draw is 1. For the presence sensor that means a second reply, which is why
    // two are counted below.
    s_random.fill = 1;
    m_driver->requestLightSensorStatus("12#4#01", true);
    m_driver->requestLightSensorStatus("31", false);
    m_driver->requestLightSensorsGatewayType();
    QCOMPARE(m_listener.lightSensors, 3);
    m_driver->requestPresenceSensorStatus("41");
    QCOMPARE(m_listener.presences, 2);
    m_driver->requestTemperatureZoneStatus("1");
    QCOMPARE(m_listener.temperatures, 4);
    m_driver->requestEnergyInstantData("51", DeviceEnums::EnergyTypeElectricity);
    m_driver->requestLoadStatus("61");
    m_driver->resetLoadCounter("61", 1);
    // One instant reading, one load status and one counter reset. Each counts only because it was
    // delivered with the monitor flag.
    QCOMPARE(m_listener.loads, 3);
}

// The priority is part of a message, and a match on whole messages would miss requests that differ
// in it alone. Each of the three kinds here is sent with a priority set explicitly and must still
// be answered.
void tst_PseudoDriver::priorityDoesNotMatter()
{
    s_random.script = { 1, 0 };
    m_driver->sendMessage(withPriority(Message::createLightStatusMessage("12"),
                                       Message::PriorityNormal));
    m_driver->sendMessage(withPriority(Message::createTemperatureZoneStatusMessage("#0"),
                                       Message::PriorityHigh));
    // The old month-per-day request is taken on its command alone.
    m_driver->sendMessage(Message("*18*56#3*99##", Message::PriorityLow));
    const QStringList frames = m_listener.frames();
    // One frame each for the light and the central unit, then the 25 frames of the old per-day
    // form. Their values are 0 because the script is used up and the fill is 0.
    QCOMPARE(frames.size(), 2 + 25);
    QCOMPARE(frames.at(0), QStringLiteral("*1*1*12##"));
    QCOMPARE(frames.at(1), QStringLiteral("*4*20*#0##"));
    QCOMPARE(frames.at(2), QStringLiteral("*#18*99*510#3*1*0*0##"));
}

// The result joins the family 4 and the mode into one number: mode 311 gives 400311. Draws 0 to 11
// must reach the twelve modes in this order, which also fixes the 311 that other tests expect for
// a draw of 0.
void tst_PseudoDriver::everyZoneModeOccurs()
{
    const QList<int> whats { 311, 211, 111, 310, 210, 110, 302, 202, 102, 303, 203, 103 };
    for (int i = 0; i < whats.size(); ++i) {
        s_random.script = { i };
        QCOMPARE(int(PseudoDriver::randomTemperatureZoneStatus()), 400000 + whats.at(i));
    }
}

// The parts of the requested address return as text, so "01" keeps its leading zero; going through
// a number would turn it into "1". The draws 4 and 7 form the address "47", and 100 gives the
// reading 110.
void tst_PseudoDriver::lightSensorNewFormKeepsTokenWidths()
{
    s_random.script = { 4, 7, 100, 2 };
    m_driver->requestLightSensorStatus("12#4#01", true);
    QCOMPARE(m_listener.deliveries.size(), 1);
    const Message &reply = m_listener.deliveries.first().message;
    QCOMPARE(int(reply.messageType()), int(QuorinEnums::MessageDimensionRequest));
    QCOMPARE(int(reply.who()), 24);
    QCOMPARE(reply.where(), QStringLiteral("47"));
    QCOMPARE(reply.dimensionParameterCount(), 3);
    QCOMPARE(reply.parameterTexts(), QStringList({ "12", "4", "01", "110", "2" }));
}

// The rule behind the per-day rows: a month after the current one belongs to last year, and
// previousYear takes off one more. Only the current month of the current year stops at today;
// other months are complete.
void tst_PseudoDriver::deduceMonthPerDayYearDaysCount_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<int>("month");
    QTest::addColumn<bool>("previousYear");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("days");

    QTest::newRow("current month") << QDate(2026, 3, 5) << 3 << false << 2026 << 5;
    QTest::newRow("earlier month") << QDate(2026, 3, 5) << 1 << false << 2026 << 31;
    QTest::newRow("later month is last year's") << QDate(2026, 3, 5) << 11 << false << 2025 << 30;
    QTest::newRow("current month a year back") << QDate(2026, 3, 5) << 3 << true << 2025 << 31;
    // Both steps apply: December is later than March, so 2025, and a year back gives 2024.
    QTest::newRow("later month a year back") << QDate(2026, 3, 5) << 12 << true << 2024 << 31;
    // February lies before December, so it is in 2024 and complete with its leap day.
    QTest::newRow("February of a leap year") << QDate(2024, 12, 31) << 2 << false << 2024 << 29;
    QTest::newRow("first of January") << QDate(2026, 1, 1) << 1 << false << 2026 << 1;
    QTest::newRow("December seen on New Year") << QDate(2026, 1, 1) << 12 << false << 2025 << 31;
    // On its last day the current month is as long as the complete one.
    QTest::newRow("last day of the month") << QDate(2026, 2, 28) << 2 << false << 2026 << 28;
}

void tst_PseudoDriver::deduceMonthPerDayYearDaysCount()
{
    QFETCH(QDate, today);
    QFETCH(int, month);
    QFETCH(bool, previousYear);
    QFETCH(int, year);
    QFETCH(int, days);
    s_now = QDateTime(today, QTime(12, 0));
    // Both results come back through references. They start at 0, which no row expects, so an
    // untouched one is noticed.
    int gotYear = 0;
    int gotDays = 0;
    PseudoDriver::deduceMonthPerDayYearDaysCount(month, previousYear, gotYear, gotDays);
    QCOMPARE(gotYear, year);
    QCOMPARE(gotDays, days);
}

void tst_PseudoDriver::randomHelpers()
{
    s_random.script = { 12345 };
    // A range of one value gives that value whatever is drawn.
    QCOMPARE(PseudoDriver::random(0, 0), 0);
    s_random.script = { 12345 };
    QCOMPARE(PseudoDriver::random(3, 3), 3);
    s_random.script = { 7 };
    QCOMPARE(PseudoDriver::random(10, 12), 11);
    // A reversed range gives its lower end and draws nothing.
    QCOMPARE(PseudoDriver::random(5, 2), 5);
    // A count of zero or less sums nothing and draws nothing, which the overrun check below
    // confirms. The energy rows at 00:30 depend on this.
    QCOMPARE(PseudoDriver::randomSum(0, 0, 1000), 0);
    QCOMPARE(PseudoDriver::randomSum(-3, 0, 1000), 0);
    QCOMPARE(s_random.overruns, 0);
    s_random.script = { 1, 2, 1000, 1001 };
    // Each draw is reduced before adding: 1 + 2 + 1000 + 0, because 1001 wraps to 0 in a range of
    // 1001 values.
    QCOMPARE(PseudoDriver::randomSum(4, 0, 1000), 1003);

    // The default source without scripting stays within range.
    PseudoDriver::setRandomSource(nullptr);
    // Chance is real here, so only the limits can be checked, over many draws.
    for (int i = 0; i < 1000; ++i) {
        const int value = PseudoDriver::random(10, 20);
        QVERIFY(value >= 10 && value <= 20);
    }
}

// The amplifier may only report sources that exist at its gateway. The driver takes their numbers
// from a configuration, in the order they were added, without duplicates and without those of
// other gateways.
void tst_PseudoDriver::amplifierSourceStaysWithinConfiguredSources()
{
    using namespace Kelvora::Devices;
    Configuration project(false);
    const DeviceNetworkAddress network(0, QStringLiteral("127.0.0.1"), 20000, 0, 0,
                                       QStringLiteral("12345"));
    const int gateway = project.addDevice(WebServerDeviceProperties(0, network, false, "A"));
    const int other = project.addDevice(WebServerDeviceProperties(0, network, false, "B"));
    auto addSource = [&project](int gatewayId, int number) {
        project.addDevice(gatewayId, new SoundSourceDeviceProperties(
                                             0, 23001, DeviceAddress(number, 1, 0, 1, 0), "S"));
    };
    addSource(gateway, 5);
    // Belongs to the other gateway and must not appear in the list.
    addSource(other, 3);
    addSource(gateway, 2);
    // Source 5 for the second time; it is listed once, at its first place.
    addSource(gateway, 5);
    addSource(gateway, 7);
    addSource(gateway, 6);
    addSource(gateway, 8);

    // A basic sound system has at most four sources: the first four of the gateway's.
    m_driver->setSoundSources(project, gateway);
    QCOMPARE(m_driver->soundSourceNumbers(), QList<int>({ 5, 2, 7, 6 }));
    // Two draws per reply, state and position. The positions are 0, 1 and 2147483647 % 4 = 3,
    // which pick sources 5, 2 and 6; the largest raw value must not reach past the list.
    s_random.script = { 1, 0, 1, 1, 0, 2147483647 };
    for (int i = 0; i < 3; ++i)
        m_driver->sendMessage(SoundMessage::createAmplifierStatusRequestMessage("3#2"));
    QCOMPARE(m_listener.frames(),
             QStringList({ "*#22*3#2*12*1*5##", "*#22*3#2*12*1*2##", "*#22*3#2*12*0*6##" }));

    project.setSoundSystemType(SoundSystemTypeMultichannel, gateway);
    // The list is taken again after the system type changed. A multichannel system has no limit of
    // four, so source 8 joins as the fifth.
    m_driver->setSoundSources(project, gateway);
    QCOMPARE(m_driver->soundSourceNumbers(), QList<int>({ 5, 2, 7, 6, 8 }));

    // Without sources of its own the gateway answers with sources 1 to 8.
    m_driver->setSoundSources(Configuration(false), gateway);
    QCOMPARE(m_driver->soundSourceNumbers(), QList<int>({ 1, 2, 3, 4, 5, 6, 7, 8 }));
}

// Follows one meter through a whole cycle. Starting confirms the request, sends a first reading at
// once and starts a timer; each tick sends one more reading; stopping confirms and halts the timer
// but keeps the record.
void tst_PseudoDriver::autoUpdateStartTickAndStop()
{
    s_random.script = { 40, 41, 42 };
    m_driver->requestEnergyStartAutoUpdate("51", DeviceEnums::EnergyTypeGas, 255,
                                           Message::PriorityNormal);
    QCOMPARE(m_listener.frames(), QStringList({ "*#18*51*#1200#2*255##", "*#18*51*1130*40##" }));
    QVERIFY(m_listener.deliveries.at(0).isMonitor);
    QVERIFY(m_listener.deliveries.at(1).isMonitor);
    QCOMPARE(m_driver->autoUpdateInfos().size(), 1);
    // A copy of the record. It still leads to the driver's own timer, so the checks after stopping
    // see the real state.
    const PseudoDriver::EnergyDeviceAutoUpdateInfo info = m_driver->autoUpdateInfos().first();
    QCOMPARE(info.objectAddress(), QStringLiteral("51"));
    QCOMPARE(int(info.dimensionType()), int(QuorinEnums::DimensionLoadGasInstantData));
    QVERIFY(info.timer()->isActive());
    QCOMPARE(info.timer()->interval(), 30000);
    // The driver is the parent of the timer and so destroys it with itself, as
    // destructionWithRunningTimers() checks.
    QCOMPARE(info.timer()->parent(), m_driver);

    // A tick delivers one reading of the meter.
    m_listener.deliveries.clear();
    // Fires the timer's signal by hand, so the test does not have to wait 30 seconds. The direct
    // connection makes the reading arrive before the next line.
    QMetaObject::invokeMethod(info.timer(), "timeout", Qt::DirectConnection);
    QCOMPARE(m_listener.frames(), QStringList({ "*#18*51*1130*41##" }));
    QVERIFY(m_listener.deliveries.first().isMonitor);

    // Stopping confirms and sends no reading.
    m_listener.deliveries.clear();
    m_driver->requestEnergyStopAutoUpdate("51", DeviceEnums::EnergyTypeGas);
    QCOMPARE(m_listener.frames(), QStringList({ "*#18*51*#1200#2*0##" }));
    QVERIFY(!info.timer()->isActive());
    // The record outlives the stop, and the unused 42 shows that stopping drew no reading.
    QCOMPARE(m_driver->autoUpdateInfos().size(), 1);
    QCOMPARE(s_random.script, QList<int>({ 42 }));
}

void tst_PseudoDriver::autoUpdateKeepsFirstDimension()
{
    s_random.fill = 9;
    m_driver->sendMessage(
            Message::createStartAutoUpdateMessage("51", DeviceEnums::EnergyTypeGas, 255));
    m_listener.deliveries.clear();
    m_driver->sendMessage(
            Message::createStartAutoUpdateMessage("51", DeviceEnums::EnergyTypeElectricity, 128));
    // The confirmation repeats the new request, type 1 and time 128, but the reading still has the
    // gas dimension 1130. The second request changed the period and not the record's dimension.
    QCOMPARE(m_listener.frames(), QStringList({ "*#18*51*#1200#1*128##", "*#18*51*1130*9##" }));
    QCOMPARE(m_driver->autoUpdateInfos().size(), 1);
    QCOMPARE(m_driver->autoUpdateInfos().first().timer()->interval(), 15058);

    // A second meter gets a record of its own, after the first.
    m_driver->sendMessage(
            Message::createStartAutoUpdateMessage("52", DeviceEnums::EnergyTypeWater, 1));
    QCOMPARE(m_driver->autoUpdateInfos().size(), 2);
    QCOMPARE(m_driver->autoUpdateInfos().at(1).objectAddress(), QStringLiteral("52"));
    QCOMPARE(int(m_driver->autoUpdateInfos().at(1).dimensionType()),
             int(QuorinEnums::DimensionLoadWaterInstantData));
}

// Time 0 means stop. Sent to an unknown meter, it still creates a record, with a timer that does
// not run and without a reading.
void tst_PseudoDriver::autoUpdateStopBeforeStart()
{
    m_driver->sendMessage(
            Message::createStartAutoUpdateMessage("51", DeviceEnums::EnergyTypeHeat, 0));
    QCOMPARE(m_listener.frames(), QStringList({ "*#18*51*#1200#3*0##" }));
    QCOMPARE(m_driver->autoUpdateInfos().size(), 1);
    QVERIFY(!m_driver->autoUpdateInfos().first().timer()->isActive());
    QCOMPARE(s_random.overruns, 0);
}

// The time is a share of 30 seconds in 255 steps, cut to whole milliseconds: 1 * 30000 / 255 =
// 117.6 gives 117, and 255 gives the full 30000.
void tst_PseudoDriver::autoUpdatePeriods_data()
{
    QTest::addColumn<int>("time");
    QTest::addColumn<int>("period");
    QTest::newRow("1") << 1 << 117;
    QTest::newRow("2") << 2 << 235;
    QTest::newRow("128") << 128 << 15058;
    QTest::newRow("254") << 254 << 29882;
    QTest::newRow("255") << 255 << 30000;
}

void tst_PseudoDriver::autoUpdatePeriods()
{
    QFETCH(int, time);
    QFETCH(int, period);
    m_driver->sendMessage(
            Message::createStartAutoUpdateMessage("51", DeviceEnums::EnergyTypeElectricity, time));
    // The first start creates the only record, so first() is this meter.
    const QTimer *timer = m_driver->autoUpdateInfos().first().timer();
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), period);
}

// A request is checked differently before and after its meter has a record. The time limit of 255
// applies in both cases, the energy type only while a record has to be created.
void tst_PseudoDriver::autoUpdateRejectedThenStarted()
{
    m_driver->sendMessage(
            Message::createStartAutoUpdateMessage("51", DeviceEnums::EnergyTypeElectricity, 300));
    m_driver->sendMessage(autoUpdateRequest("51", 5, 10));
    // A refused request must leave no record behind, or the start that follows would meet one with
    // a wrong dimension.
    QCOMPARE(m_driver->autoUpdateInfos().size(), 0);
    QCOMPARE(m_listener.deliveries.size(), 2); // both echoed

    m_listener.deliveries.clear();
    s_random.script = { 3 };
    m_driver->sendMessage(
            Message::createStartAutoUpdateMessage("51", DeviceEnums::EnergyTypeElectricity, 10));
    QCOMPARE(m_listener.frames(), QStringList({ "*#18*51*#1200#1*10##", "*#18*51*113*3##" }));

    // With a record, a time above 255 is still not taken.
    m_listener.deliveries.clear();
    m_driver->sendMessage(
            Message::createStartAutoUpdateMessage("51", DeviceEnums::EnergyTypeElectricity, 256));
    QCOMPARE(m_listener.deliveries.size(), 1);
    // Still the period of time 10, 300000 / 255 cut to 1176: the refused request did not touch the
    // running timer.
    QCOMPARE(m_driver->autoUpdateInfos().first().timer()->interval(), 1176);

    // With a record, an energy type outside 1 to 4 is taken: the record keeps its dimension.
    m_listener.deliveries.clear();
    s_random.script = { 7 };
    m_driver->sendMessage(autoUpdateRequest("51", 5, 20));
    QCOMPARE(m_listener.frames(), QStringList({ "*#18*51*#1200#5*20##", "*#18*51*113*7##" }));
    QCOMPARE(m_driver->autoUpdateInfos().size(), 1);
    // The period follows the new time: 20 * 30000 / 255 gives 2352.
    QCOMPARE(m_driver->autoUpdateInfos().first().timer()->interval(), 2352);
}

// The one test that waits for real ticks. Time 1 gives a period of 117 ms, so three readings take
// well under a second; the ten seconds only leave room for a slow machine.
void tst_PseudoDriver::autoUpdateTimerRuns()
{
    PseudoDriver::setRandomSource(nullptr);
    m_driver->sendMessage(
            Message::createStartAutoUpdateMessage("51", DeviceEnums::EnergyTypeElectricity, 1));
    // Drops the confirmation and the first reading, so that the deliveries checked below come from
    // the timer.
    m_listener.deliveries.clear();
    QTRY_VERIFY_WITH_TIMEOUT(m_listener.deliveries.size() >= 3, 10000);
    for (const Delivery &delivery : std::as_const(m_listener.deliveries)) {
        QCOMPARE(int(delivery.message.dimension()),
                 int(QuorinEnums::DimensionLoadEnergyInstantData));
        QVERIFY(delivery.isMonitor);
    }
}

// The driver has no connection to wind down, so the signal comes inside setIsClosing(), before any
// event loop runs. Requests are still answered afterwards.
void tst_PseudoDriver::closingEmitsReadyToCloseAtOnce()
{
    QSignalSpy spy(m_driver, &Driver::readyToClose);
    m_driver->setIsClosing(true);
    QCOMPARE(spy.count(), 1);

    s_random.script = { 1 };
    m_driver->requestLigthStatus("12");
    QCOMPARE(m_listener.frames(), QStringList({ "*1*1*12##" }));
}

void tst_PseudoDriver::destructionWithRunningTimers()
{
    m_driver->sendMessage(
            Message::createStartAutoUpdateMessage("51", DeviceEnums::EnergyTypeElectricity, 1));
    m_driver->sendMessage(
            Message::createStartAutoUpdateMessage("52", DeviceEnums::EnergyTypeGas, 255));
    // A QPointer turns null when its object is destroyed, which makes it possible to ask about the
    // timers after the driver has gone.
    QPointer<QTimer> first = m_driver->autoUpdateInfos().at(0).timer();
    QPointer<QTimer> second = m_driver->autoUpdateInfos().at(1).timer();
    QVERIFY(first->isActive() && second->isActive());

    delete m_driver;
    // cleanup() deletes m_driver again; without the null it would delete it twice.
    m_driver = nullptr;
    QVERIFY(first.isNull());
    QVERIFY(second.isNull());
}

void tst_PseudoDriver::nestedRequestsAreAnsweredInside()
{
    // A page that asks for the temperature when it hears a zone's mode.
    m_listener.onMessage = [this](const Message &message) {
        // Only the mode frame matches: the temperature replies are dimension messages, so the
        // nested answer does not ask again.
        if (message.messageType() == QuorinEnums::MessageStandard && message.who() == 4)
            m_driver->requestTemperatureStatus(message.where());
    };
    // The zone's four replies are drawn before any is delivered.
    s_random.script = { 0, 100, 200, 2, 400 };
    m_driver->requestTemperatureZoneStatus("1");
    // The nested reply with 400 stands second, right after the mode that caused it and before the
    // zone's own temperature of 100.
    QCOMPARE(m_listener.frames(), QStringList({ "*4*311*1##", "*#4*1*0*400##", "*#4*1*0*100##",
                                                "*#4*1*14*200*3##", "*#4*1*13*13##" }));
}

// A listener that answers each reply with a new request would recurse without end. The driver
// stops at MAX_REPLY_DEPTH, drops the requests beyond it and logs each one, and the test counts
// deliveries, requests and warnings.
void tst_PseudoDriver::selfFeedingListenerIsBounded()
{
    QStringList warnings;
    Kelvora::Log::Logger::initialize(Kelvora::Log::Logger::ModeErrorsWarnings,
                                     QStringLiteral("tst_PseudoDriver"));
    Kelvora::Log::Logger::setStandardErrorEnabled(false);
    // Severity 1 and above is kept, so only the warnings and errors are counted.
    Kelvora::Log::Logger::setSink([&warnings](int severity, const QString &text, const QString &) {
        if (severity >= 1)
            warnings.append(text);
    });

    // Every reply asks for the set-point again, which is answered by two more replies.
    int requests = 0;
    m_listener.onMessage = [this, &requests](const Message &) {
        ++requests;
        m_driver->requestZoneSetpointTemperature("1");
    };
    m_driver->requestZoneSetpointTemperature("1");
    // The sink refers to the local list and is removed before the checks, because a failing check
    // returns from the function at once.
    Kelvora::Log::Logger::setSink(nullptr);
    Kelvora::Log::Logger::setStandardErrorEnabled(true);

    // Each answered request delivers two replies, each of which asks again.
    const int maxDepth = PseudoDriver::MAX_REPLY_DEPTH;
    int expected = 0;
    int level = 1;
    // Depth 0 is the request made below the listener, with two replies; each further depth doubles
    // them. A limit of 2 would give 2 + 4 + 8 = 14. Each step added to the limit about doubles the
    // work of this test.
    for (int depth = 0; depth <= maxDepth; ++depth) {
        level *= 2;
        expected += level;
    }
    QCOMPARE(m_listener.deliveries.size(), expected);
    // The listener makes one request per delivery. The first request comes from the test itself
    // and is not in this count.
    QCOMPARE(requests, expected);
    // The requests of the level beyond the guard are dropped, each with a warning.
    QCOMPARE(warnings.size(), level);
    QVERIFY(warnings.first().contains(QStringLiteral("respondToMessage")));
}

QTEST_GUILESS_MAIN(tst_PseudoDriver)
#include "tst_PseudoDriver.moc"
