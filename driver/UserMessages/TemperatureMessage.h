#pragma once

#include "driver/UserMessages/AbstractUserMessage.h"
#include "utilities/Devices/DeviceEnums.h"
#include "utilities/Value.h"

namespace Kelvora {
namespace QuorinDriver {
namespace UserMessages {

/*
 * Thermoregulation (WHO 4): zones and their central unit, probes, external probes, fan
 * coils and air conditioners. Temperatures travel as tenths of a degree Celsius, plus
 * 1000 when negative (23.5 is 235, -0.5 is 1005). Each member is set exactly when the
 * decoded frame carried it.
 */
class TemperatureMessage : public AbstractUserMessage
{
public:
    TemperatureMessage();
    explicit TemperatureMessage(const Message &message);

    QString getAddressString(const Address &address, Address::Direction direction) const override;
    void parseMessage(const Message &message);

    // The degrees of a received temperature field.
    static float composeTemperatureValue(int value);
    // The temperature field to send for some degrees.
    static int composeTemperatureParameter(float degrees);

    static Message createStatusMessage(const QString &where);
    static Message createNotControlledZoneStatusMessage(const QString &where);
    static Message createZoneStatusMessage(const QString &where);
    static Message createRequestSetpointTemperatureMessage(const QString &where);
    static Message createFancoilSetupStatusMessage(const QString &where);
    static Message createAirConditionerStatusMessage(const QString &where);
    static Message createExternalStatusMessage(const QString &where);
    static Message createUnlockTemperatureUnitMessage(const QString &where);
    static Message createSetTemperatureUnitAutoModeMessage(const QString &where);
    static Message createSwitchOffTemperatureUnitMessage(const QString &where);
    static Message createSetGenericProtectionModeMessage(const QString &where);
    static Message createSetTemperatureManuallyMessage(const QString &where, float degrees);
    static Message
    createSetFancoilSpeedMessage(const QString &where,
                                 Utilities::Devices::DeviceEnums::FancoilSetup setup);
    static Message createSetAirConditionerProperties(
            const QString &where,
            const Utilities::Value<Utilities::Devices::DeviceEnums::AirConditionerMode> &mode,
            const Utilities::Value<float> &temperature,
            const Utilities::Value<Utilities::Devices::DeviceEnums::AirConditionerSpeed> &speed,
            const Utilities::Value<Utilities::Devices::DeviceEnums::AirConditionerSwing> &swing);

    Utilities::Value<float> m_temperature;
    Utilities::Value<float> m_setpointTemperature;
    Utilities::Value<int> m_offset;
    Utilities::Value<int> m_fancoil;
    Utilities::Value<int> m_airConditionerMode;
    Utilities::Value<int> m_airConditionerSpeed;
    Utilities::Value<int> m_airConditionerSwing;
    Utilities::Value<int> m_zoneStatus;
    Utilities::Value<bool> m_isLocked;
};

} // namespace UserMessages
} // namespace QuorinDriver
} // namespace Kelvora
