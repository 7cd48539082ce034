#pragma once

#include "driver/Driver.h"
#include "driver/Message.h"
#include "driver/QuorinEnums.h"
#include "driver/QuorinListener.h"

#include "utilities/Devices/DeviceEnums.h"
#include "utilities/Value.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QTime>

namespace Kelvora {
namespace QuorinDriver {

namespace UserMessages {
class LoadManagementCollector;
}

/*
 * The driver of one gateway as the program uses it: one request operation per bus
 * action, each building its frame with the family factory and queueing it with a fixed
 * priority, and the decoder that turns every received frame into the family messages
 * of its WHO for the registered QuorinListeners.
 *
 * Requests do nothing before the driver is initialized; a request whose arguments the
 * factory rejects, or whose WHERE is no address text, is dropped (and logged). Every
 * request goes through the virtual sendMessage.
 */
class OpenDriver : public Driver
{
    Q_OBJECT

public:
    using FancoilSetup = Utilities::Devices::DeviceEnums::FancoilSetup;
    using AirConditionerMode = Utilities::Devices::DeviceEnums::AirConditionerMode;
    using AirConditionerSpeed = Utilities::Devices::DeviceEnums::AirConditionerSpeed;
    using AirConditionerSwing = Utilities::Devices::DeviceEnums::AirConditionerSwing;
    using EnergyType = Utilities::Devices::DeviceEnums::EnergyType;

    explicit OpenDriver(QObject *parent = nullptr);
    ~OpenDriver() override;

    using Driver::registerListener;
    using Driver::unregisterListener;
    // Registers the listener for the connection events and for the family messages.
    void registerListener(QuorinListener *listener);
    void unregisterListener(QuorinListener *listener);

    bool hasPendingResponseMessages(QuorinEnums::SystemType system, const QString &where,
                                    QuorinEnums::DimensionType dimension) const;
    void clearPendingResponseMessages(QuorinEnums::SystemType system, const QString &where,
                                      QuorinEnums::DimensionType dimension);

    void sendMessageToListeners(const Message &message, const Message &source,
                                bool isMonitor) override;

    // Lighting.
    void switchLight(const QString &where, bool on);
    void setDimmer10Level(const QString &where, int level);
    void setDimmer100Level(const QString &where, int level, int speed);
    void setLightLevel(const QString &where, bool up);
    void requestLigthStatus(const QString &where);
    void requestDimmer100Status(const QString &where);

    // Light sensors and presence.
    void requestLightSensorStatus(const QString &where, bool lightingGateway);
    void requestLightSensorsGatewayType();
    void requestPresenceSensorStatus(const QString &where);

    // Thermoregulation.
    void requestTemperatureStatus(const QString &where);
    void requestTemperatureZoneStatus(const QString &where);
    void requestZoneSetpointTemperature(const QString &where);
    void requestFancoilSetupStatus(const QString &where);
    void requestAirConditionerStatus(const QString &where);
    void requestExternalTemperatureProbeStatus(const QString &where);
    void unlockTemperatureUnit(const QString &where);
    void setTemperatureUnitAutoMode(const QString &where);
    void switchOffTemperatureUnit(const QString &where);
    void setGenericProtectionMode(const QString &where);
    void setTemperatureManually(const QString &where, float degrees);
    void setFancoilSpeed(const QString &where, FancoilSetup setup);
    void setAirConditionerProperties(const QString &where,
                                     const Utilities::Value<AirConditionerMode> &mode,
                                     const Utilities::Value<float> &temperature,
                                     const Utilities::Value<AirConditionerSpeed> &speed,
                                     const Utilities::Value<AirConditionerSwing> &swing);

    // Scenarios and CEN.
    void executeScenario(const QString &where, int scenario);
    void startScenarioPlus(const QString &where, int program);
    void stopScenarioPlus(const QString &where);
    void executeCenCommand(const QString &where, int button, Message::CenAction action);
    void executeCenPlusCommand(const QString &where, int button, Message::CenPlusAction action);

    // Shutters.
    void moveShutter(const QString &where, Message::ShutterCommandType type);
    void requestShutterStatus(const QString &where);

    // The gateway.
    void setServerTime(const QTime &time, int timeZone);
    void setServerDate(const QDate &date);
    void setServerDateTime(const QDateTime &dateTime, int timeZone);
    void requestServerStatus(Message::ServerSettings settings);

    // Sound diffusion.
    void requestAvailableSources(const QString &where, bool activeAreas);
    void requestTrackStation(const QString &where);
    void requestAmplifierStatus(const QString &where);
    void requestSourceRDS(const QString &where);
    void switchAmplifier(const QString &where, bool on, int area);
    void setAmplifierVolume(const QString &where, int volume);
    void setAreaSoundSource(const QString &where, int area, int source);
    void selectNextStation(const QString &where);
    void selectPrevStation(const QString &where);
    void selectNextTrack(const QString &where);
    void selectPrevTrack(const QString &where);

    // Energy and load management.
    void requestEnergyStartAutoUpdate(const QString &where, EnergyType type, int value,
                                      Message::Priority priority);
    void requestEnergyStopAutoUpdate(const QString &where, EnergyType type);
    void requestEnergyInstantData(const QString &where, EnergyType type);
    void requestCurrentDayTotal(const QString &where);
    void requestCurrentMonthTotal(const QString &where);
    void requestMonthTotal(const QString &where, int year, int month);
    void requestMonthPerDayPrev(const QString &where, int month);
    void requestDayPerHour(const QString &where, int month, int day, bool oldForm);
    void requestMonthPerDay(const QString &where, int month, bool oldForm);
    void requestMonthPerHour(const QString &where, int month, bool oldForm);
    void requestLoadStatus(const QString &where);
    void forceLoadActuator(const QString &where, bool force);
    void requestLoadCounter(const QString &where, int counter);
    void resetLoadCounter(const QString &where, int counter);

private:
    // The common end of every request: refuse a request whose WHERE, as its caller gave
    // it, or the frame's own is no address text, drop a rejected one, else queue it.
    void request(const QString &where, Message message, int priority, const char *operation);
    // The same for a request without a WHERE of its caller: the frame's own is checked.
    void request(const Message &message, int priority, const char *operation);

    QList<QuorinListener *> *m_quorinListeners;
    // Multi-frame energy answers being gathered from this gateway.
    UserMessages::LoadManagementCollector *m_loadManagementCollector;
};

} // namespace QuorinDriver
} // namespace Kelvora
