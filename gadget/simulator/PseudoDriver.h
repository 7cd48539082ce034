#pragma once

#include "driver/Message.h"
#include "driver/OpenDriver.h"
#include "driver/QuorinEnums.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class QTimer;

namespace Kelvora {
namespace Devices {
class Configuration;
}

namespace DeviceControl {

/*
 * A driver that stands in for a gateway when the gadget runs without any bus
 * installation. Requests never leave the process: sendMessage() offers each one to a
 * fixed, ordered list of recognisers; the first that takes it answers at once, inside
 * the call, with plausible (mostly random) replies delivered through the driver's own
 * listener fan-out, as if the gateway had sent them. A request that none takes is
 * handed back to the listeners unchanged, so that commands are seen as if the bus had
 * reported them.
 *
 * Randomness and the clock come from process-wide sources that tests can replace
 * (setRandomSource(), setClock()). Draws inside one reply are made in the order in which
 * the reply's values are written, left to right, so a scripted source gives the same
 * frames every time.
 *
 * A listener may send a further request from inside a reply callback; its replies are
 * delivered nested in the first delivery, up to MAX_REPLY_DEPTH nested requests. A
 * request beyond that depth is logged and dropped, so a listener that answers every
 * reply with a new request cannot recurse without bound. The driver must not be
 * deleted from inside one of its own callbacks: use deleteLater().
 */
class PseudoDriver : public QuorinDriver::OpenDriver
{
    Q_OBJECT

public:
    // The simulated auto-update of one energy meter: its WHERE text, the instant-reading
    // dimension fixed at its first start, and its repeating timer (a child of the driver).
    class EnergyDeviceAutoUpdateInfo
    {
    public:
        EnergyDeviceAutoUpdateInfo(const QString &objectAddress,
                                   QuorinDriver::QuorinEnums::DimensionType dimensionType,
                                   QTimer *timer);

        const QString &objectAddress() const { return m_objectAddress; }
        QuorinDriver::QuorinEnums::DimensionType dimensionType() const { return m_dimensionType; }
        QTimer *timer() const { return m_timer; }

    private:
        QString m_objectAddress;
        QuorinDriver::QuorinEnums::DimensionType m_dimensionType;
        QTimer *m_timer;
    };

    // One raw draw: a uniform integer from 0 to RAND_MAX.
    using RandomSource = std::function<int()>;
    // The current local date and time.
    using Clock = std::function<QDateTime()>;

    // How many requests may be nested inside the replies of a request.
    static const int MAX_REPLY_DEPTH;
    // Sources 1 to this number are assumed while the gateway's own are unknown.
    static const int DEFAULT_SOUND_SOURCE_COUNT;
    // Longest auto-update period, for the largest time value (255).
    static const int AUTO_UPDATE_MAX_PERIOD;

    explicit PseudoDriver(QObject *parent = nullptr);
    ~PseudoDriver() override;

    bool isMonitorConnected() const override;
    void sendMessage(const QuorinDriver::Message &request) override;

    // Offers the request to the recognisers in order; echoes it when none takes it.
    void respondToMessage(const QuorinDriver::Message &request);

    // Recognisers: each returns true when it took the request and has delivered its
    // replies, false (with no effect) otherwise.
    bool respondToLigthStatus(const QuorinDriver::Message &request);
    bool respondToDimmer100Status(const QuorinDriver::Message &request);
    bool respondToLightSensorStatus(const QuorinDriver::Message &request);
    bool respondToLightSensorsGatewayTypeRecognitionMessage(const QuorinDriver::Message &request);
    bool respondToPresenceSensorStatus(const QuorinDriver::Message &request);
    bool respondToShutterStatus(const QuorinDriver::Message &request);
    bool respondToServerStatus(const QuorinDriver::Message &request);
    bool respondToTemperatureStatus(const QuorinDriver::Message &request);
    bool respondToTemperatureZoneStatus(const QuorinDriver::Message &request);
    bool respondToExternalTemperatureProbeStatus(const QuorinDriver::Message &request);
    bool respondToFancoilSetupStatus(const QuorinDriver::Message &request);
    bool respondToAirConditionerStatus(const QuorinDriver::Message &request);
    bool respondToZoneSetpointTemperature(const QuorinDriver::Message &request);
    bool respondToEnergyInstantData(const QuorinDriver::Message &request);
    bool respondToEnergyAutoUpdate(const QuorinDriver::Message &request);
    bool respondToEnergyCurrentDayTotal(const QuorinDriver::Message &request);
    bool respondToEnergyDayPerHour(const QuorinDriver::Message &request);
    bool respondToEnergyCurrentMonthTotal(const QuorinDriver::Message &request);
    bool respondToEnergyMonthTotal(const QuorinDriver::Message &request);
    bool respondToEnergyMonthPerDay(const QuorinDriver::Message &request);
    bool respondToEnergyMonthPerDay(const QuorinDriver::Message &request, bool previousYear);
    bool respondToEnergyMonthPerHour(const QuorinDriver::Message &request);
    bool respondToEnergyMonthPerDayPrev(const QuorinDriver::Message &request);
    bool respondToLoadStatus(const QuorinDriver::Message &request);
    bool respondToResetLoad(const QuorinDriver::Message &request);
    bool respondToRefreshLoad(const QuorinDriver::Message &request);
    bool respondToForceLoadActuator(const QuorinDriver::Message &request);
    bool respondToSoundActiveAMB(const QuorinDriver::Message &request);
    bool respondToSoundSourceTrack_Station(const QuorinDriver::Message &request);
    bool respondToSoundSourceRDS(const QuorinDriver::Message &request);
    bool respondToAmplifierStatus(const QuorinDriver::Message &request);
    bool respondToAmplifierVolume(const QuorinDriver::Message &request);
    bool respondToSetActiveSoundSource(const QuorinDriver::Message &request);
    bool respondToSetPreviousStation(const QuorinDriver::Message &request);
    bool respondToSetPreviousTrack(const QuorinDriver::Message &request);
    bool respondToSetNextStation(const QuorinDriver::Message &request);
    bool respondToSetNextTrack(const QuorinDriver::Message &request);
    bool respondToSwitchAmplifier(const QuorinDriver::Message &request);

    // Delivers one instant reading (0 to 1000) of the meter.
    void sendEnergyInstantDataToEnergyDevice(const QString &where,
                                             QuorinDriver::QuorinEnums::DimensionType dimension);

    // The meters whose auto-update was started (or stopped) at least once, in that order.
    const QList<EnergyDeviceAutoUpdateInfo> &autoUpdateInfos() const { return m_autoUpdateInfos; }

    // The numbers of the gateway's sound sources: an amplifier only ever reports one of
    // them. Taken from the project's sound sources of the gateway, at most as many as its
    // sound system has; an empty list (or a gateway without sources) restores the default.
    void setSoundSources(const Devices::Configuration &configuration, int gatewayId);
    void setSoundSourceNumbers(const QList<int> &numbers);
    const QList<int> &soundSourceNumbers() const { return m_soundSourceNumbers; }

    // A uniform integer from min to max (min when max is below min).
    static int random(int min, int max);
    // The sum of count draws of random(min, max); 0 when count is below 1.
    static int randomSum(int count, int min, int max);
    // One of the twelve operating modes of a temperature zone, each equally likely.
    static QuorinDriver::QuorinEnums::CommandType randomTemperatureZoneStatus();
    // The year of a requested month (a month later in the year than today's is last
    // year's; previousYear goes one year further back) and how many of its days carry
    // data: up to today for the current month, all of them otherwise (0 for an
    // impossible month).
    static void deduceMonthPerDayYearDaysCount(int month, bool previousYear, int &year,
                                               int &daysCount);

    // The process-wide sources of randomness and time; an empty function restores the
    // default (an unseeded generator, the system clock).
    static void setRandomSource(const RandomSource &source);
    static void setClock(const Clock &clock);
    static QDateTime now();

private Q_SLOTS:
    void onEnergyDeviceAutoUpdate();

private:
    void deliver(const QList<QuorinDriver::Message> &replies, bool isMonitor);
    bool respondToSoundStep(const QuorinDriver::Message &request,
                            const QuorinDriver::Message &expected);

    QList<EnergyDeviceAutoUpdateInfo> m_autoUpdateInfos;
    QList<int> m_soundSourceNumbers;
    int m_replyDepth;
};

} // namespace DeviceControl
} // namespace Kelvora
