#pragma once

#include "driver/QuorinEnums.h"
#include "utilities/Devices/DeviceEnums.h"
#include "utilities/Value.h"

#include <QDate>
#include <QTime>

#include <QHash>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVarLengthArray>

namespace Kelvora {
namespace QuorinDriver {

/*
 * One frame of the bus protocol: its text and its decoded fields. Frames are parsed
 * from the text a gateway sends, or built from fields by the static factories and
 * written back to text. A value type: copied into queues and signals freely.
 *
 * Shapes (WHO, WHAT, WHERE, DIM are field texts, P a parameter, VAL a value):
 *   *WHO*WHAT#P1#P2*WHERE##         standard (command)
 *   *#WHO*WHERE##                   status request
 *   *#WHO*WHERE*DIM#P1*VAL1*VAL2##  dimension request, or a gateway's dimension answer
 *   *#WHO*WHERE*#DIM*VAL1*VAL2##    dimension value (write)
 *   *#digits##                      password challenge or answer
 * Commands are stored as WHO * SYSTEM_FACTOR + WHAT, dimensions as WHO * SYSTEM_FACTOR + DIM.
 */
class Message
{
public:
    enum Priority : int { PriorityHigh = 0, PriorityNormal = 1, PriorityLow = 2 };

    // Shutter movement: 1 up, 2 down, any other value stop.
    enum ShutterCommandType : int {
        ShutterCommandStop = 0,
        ShutterCommandUp = 1,
        ShutterCommandDown = 2
    };

    // Which gateway clock setting a frame sets: 0 date, 1 time, any other both.
    enum ServerCommandType : int {
        ServerCommandDate = 0,
        ServerCommandTime = 1,
        ServerCommandDateTime = 2
    };

    // Gateway settings that can be asked for; the value is the dimension number.
    enum ServerSettings : int {
        ServerSettingsTime = 0,
        ServerSettingsDate = 1,
        ServerSettingsIP = 10,
        ServerSettingsNetMask = 11,
        ServerSettingsMAC = 12,
        ServerSettingsModel = 15,
        ServerSettingsFirmware = 16,
        ServerSettingsUptime = 19,
        ServerSettingsDateTime = 22,
        ServerSettingsDescription = 27
    };

    // The action sent after a CEN push button; 0 sends none.
    enum CenAction : int {
        CenActionPressure = 0,
        CenActionReleaseShortPressure = 1,
        CenActionReleaseExtendedPressure = 2,
        CenActionExtendedPressure = 3
    };

    // CEN plus push-button actions.
    enum CenPlusAction : int {
        CenPlusActionShortPressure = 0,
        CenPlusActionExtendedPressureStart = 1,
        CenPlusActionExtendedPressure = 2,
        CenPlusActionExtendedPressureRelease = 3
    };

    static const QString MSG_START;
    static const QString MSG_END;
    static const QString MSG_TAG_DELIMITER;
    static const QString MSG_SUB_DELIMITER;
    static const QString MSG_ACK;
    static const QString MSG_NACK;
    static const QString MSG_BEGIN_ACTION_SOCKET;
    static const QString MSG_BEGIN_MONITOR_SOCKET;
    static const QString MSG_BEGIN_NOTIFY_SOCKET;
    static const QString MSG_BEGIN_SCENARIO_SOCKET;
    static const int SYSTEM_FACTOR;
    // A null message for users that need a placeholder.
    static const Message Empty;

    // The null message.
    Message();
    // Parses a frame text; the valid flag is set even when the text is no frame
    // (the message type then is MessageError).
    Message(const QString &text); // NOLINT: frames convert from their text
    Message(const QString &text, Priority priority);
    // Builds a frame from fields; a negative parameter becomes an empty text.
    Message(QuorinEnums::MessageType type, QuorinEnums::SystemType who, const QString &where,
            QuorinEnums::CommandType command, QuorinEnums::DimensionType dimension,
            const QList<int> &parameters, int dimensionParameterCount);
    Message(const Message &other) = default;
    Message &operator=(const Message &other) = default;
    virtual ~Message();

    // Accessors.
    const QString &where() const { return m_where; }
    QuorinEnums::MessageType messageType() const { return m_messageType; }
    QuorinEnums::SystemType who() const { return m_who; }
    QuorinEnums::CommandType command() const { return m_command; }
    QuorinEnums::DimensionType dimension() const { return m_dimension; }
    const QStringList &parameterTexts() const { return m_parameters; }
    bool isNull() const { return m_isNull; }
    bool isValid() const { return m_isValid; }
    void setValid(bool isValid) { m_isValid = isValid; }
    int dimensionParameterCount() const { return m_dimensionParameterCount; }
    int commandMinWidth() const { return m_commandMinWidth; }
    const QString &text() const { return m_text; }
    Priority priority() const { return m_priority; }
    void setPriority(Priority priority) { m_priority = priority; }

    // Text operations.
    static QString beautifyMessage(const QString &text);
    void parseMessage(const QString &text);
    // The steps of parseMessage for each frame shape, given the "*"-fields of the frame
    // body; false (and every field back at its default) when the fields are no such frame.
    bool parseStandardMessage(const QStringList &fields);
    bool parseStatusRequestMessage(const QStringList &fields);
    bool parseDimensionRequestMessage(const QStringList &fields);
    bool parseDimensionValueMessage(const QStringList &fields);
    QString commandText() const;
    QString messageTypeText() const;
    QString commandTypeText() const;
    QString dimensionText() const;

    // One optional integer per parameter text: empty or non-numeric texts have no value,
    // a number beyond 32 bits reads as a present 0.
    QList<Utilities::Value<int>> parameters() const;
    // The value of one parameter text as parameters() reads it, without building the list;
    // no value for an index out of range.
    Utilities::Value<int> parameter(int index) const;
    bool isValidParameterIndex(int index) const;
    void setParameterMinWidth(int index, int width);
    void setCommandMinWidth(int width);

    /*
     * Whether the frame may go to a gateway as it stands: its text is one frame to the
     * gateway (it begins with "*" and its only "##" is its end) and its WHERE is an address
     * text. A text given by a caller can then never add a frame of its own.
     */
    bool isWritable() const;
    // A WHERE that can be written: empty (the gateway settings frames have none), or
    // numbers with single "#" delimiters before and between them ("21", "#5", "21#4#01",
    // "-103"); a number is digits, after a minus sign where the address writes an unset
    // field as a negative one.
    static bool isAddressText(QStringView where);
    // The text in double quotes for a log line; every character but printable ASCII (and
    // the quote and the backslash) is written as a backslash, "u" and four hex digits, so
    // that no text can break the line.
    static QString quotedForLog(QStringView text);
    // A frame for the traffic log: as it stands when it holds printable ASCII only (every
    // frame a gateway should send), else in quotedForLog()'s form.
    static QString frameForLog(QStringView text);

    bool operator==(const Message &other) const;
    bool operator!=(const Message &other) const { return !(*this == other); }

    // The password answer frame (a text, not a message).
    static QString createPasswordMessage(const QString &answer);

    // Request factories; each forwards to the factory of its family message.
    static Message createLightMessage(const QString &where, bool on);
    static Message createLightUpMessage(const QString &where, bool up);
    static Message createDimmer10Message(const QString &where, int level);
    static Message createDimmer100Message(const QString &where, int level, int speed);
    static Message createLightStatusMessage(const QString &where);
    static Message createDimmer100StatusMessage(const QString &where);
    static Message createShutterMessage(const QString &where, ShutterCommandType type);
    static Message createShutterStatusMessage(const QString &where);
    static Message createServerMessage(ServerCommandType type, const QDate &date, const QTime &time,
                                       int timeZone);
    static Message createServerStatusMessage(ServerSettings settings);
    static Message createLightSensorStatusMessage(const QString &where, bool lightingGateway);
    static Message createLightSensorsGatewayTypeRecognitionMessage();
    static Message createPresenceSensorGranularityStatusMessage(const QString &where);
    static Message createTemperatureStatusMessage(const QString &where);
    static Message createTemperatureZoneStatusMessage(const QString &where);
    static Message createNotControlledZoneStatusMessage(const QString &where);
    static Message createFancoilSetupStatusMessage(const QString &where);
    static Message createAirConditionerStatusMessage(const QString &where);
    static Message createExternalTemperatureProbeStatusMessage(const QString &where);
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
    static Message createScenarioMessage(const QString &where, int scenario);
    static Message createScenarioPlusMessage(const QString &where, bool start, int program);
    static Message createCenMessage(const QString &where, int button, CenAction action);
    static Message createCenPlusMessage(const QString &where, int button, CenPlusAction action);
    static Message createStartAutoUpdateMessage(const QString &where,
                                                Utilities::Devices::DeviceEnums::EnergyType type,
                                                int value);
    static Message createStopAutoUpdateMessage(const QString &where,
                                               Utilities::Devices::DeviceEnums::EnergyType type);
    static Message createCurrentDayTotalMessage(const QString &where);
    static Message createDayPerHourMessage(const QString &where, int month, int day, bool old);
    static Message createCurrentMonthTotalMessage(const QString &where);
    static Message createMonthTotalMessage(const QString &where, int year, int month);
    static Message createMonthPerDayMessage(const QString &where, int month, bool old);
    static Message createMonthPerHourMessage(const QString &where, int month, bool old);
    static Message createMonthPerDayPrevMessage(const QString &where, int month);
    static Message createInstantEnergyMessage(const QString &where);
    static Message createInstantGasMessage(const QString &where);
    static Message createInstantHeatMessage(const QString &where);
    static Message createInstantWaterMessage(const QString &where);
    static Message createLoadActuatorStatusMessage(const QString &where);
    static Message createForceActuatorMessage(const QString &where, bool force);
    static Message createAskCountersMessage(const QString &where, int counter);
    static Message createResetCountersMessage(const QString &where, int counter);

    QString m_where;
    QuorinEnums::MessageType m_messageType = QuorinEnums::MessageError;
    QuorinEnums::SystemType m_who = QuorinEnums::SystemNone;
    QuorinEnums::CommandType m_command = QuorinEnums::CommandNone;
    QuorinEnums::DimensionType m_dimension = QuorinEnums::DimensionNone;
    QStringList m_parameters;
    bool m_isNull = true;
    bool m_isValid = false;
    int m_dimensionParameterCount = 0;
    QHash<int, int> m_parameterMinWidths;
    int m_commandMinWidth = 0;
    QString m_text;
    Priority m_priority = PriorityHigh;

private:
    // The "*"-fields of a frame body, as views into the frame text.
    using Fields = QVarLengthArray<QStringView, 16>;

    bool parseStandardMessage(const Fields &fields);
    bool parseStatusRequestMessage(const Fields &fields);
    bool parseDimensionRequestMessage(const Fields &fields);
    bool parseDimensionValueMessage(const Fields &fields);
    void resetFields();
    bool parseFields(const QStringList &fields, qsizetype minimum,
                     bool (Message::*parse)(const Fields &));
    void appendParameterText(QString &text, int index) const;
    void appendCommandTypeText(QString &text) const;
    void appendDimensionText(QString &text) const;
};

} // namespace QuorinDriver
} // namespace Kelvora

Q_DECLARE_METATYPE(Kelvora::QuorinDriver::Message)
