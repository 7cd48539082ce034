#pragma once

#include "driver/UserMessages/AbstractUserMessage.h"
#include "utilities/Devices/DeviceEnums.h"

#include <QHash>
#include <QList>
#include <QPair>

namespace Kelvora {
namespace QuorinDriver {
namespace UserMessages {

class LoadManagementPartialMessage;

/*
 * One answer of the load management and energy system (WHO 18). A series answer comes
 * as many frames; the parts gathered so far are kept, and a complete answer turns them
 * into one list of values. Missing readings keep their markers (INVALID_VALUE1 to 3).
 *
 * The static receiveMessage() gathers in one table for the whole process, keyed by
 * WHERE and dimension. A driver gathers its own answers with a LoadManagementCollector,
 * so that two gateways' answers never mix.
 */
class LoadManagementMessage : public AbstractUserMessage
{
public:
    enum LoadMessageType : qint32 {
        LoadMessageNone = 0,
        LoadMessageAutoUpdate = 1,
        LoadMessageInstantData = 2,
        LoadMessageCurrentDayTotal = 3,
        LoadMessageCurrentMonthTotal = 4,
        LoadMessageMonthTotal = 5,
        LoadMessageMonthPerDay = 6,
        LoadMessageMonthPerHour = 7,
        LoadMessageDayPerHour = 8,
        LoadMessageActuatorStatus = 9,
        LoadMessageCounters = 10
    };

    using Key = QPair<QString, QuorinEnums::DimensionType>;

    static const int INVALID_VALUE1;
    static const int INVALID_VALUE2;
    static const int INVALID_VALUE3;

    // The answers being gathered by receiveMessage() for the whole process, keyed by
    // WHERE and dimension; owns them.
    static QHash<Key, LoadManagementMessage *> s_messages;

    LoadManagementMessage();
    LoadManagementMessage(const LoadManagementMessage &other);
    virtual ~LoadManagementMessage();
    virtual LoadManagementMessage &operator=(const LoadManagementMessage &other);

    QString getAddressString(const Address &address, Address::Direction direction) const override;

    // Adds a frame to its answer in the process-wide table and returns the answer's
    // state: valid only once the answer is complete.
    static LoadManagementMessage receiveMessage(const Message &message);
    static bool hasPendingMessage(const QString &where, QuorinEnums::DimensionType dimension);
    static void clearPendingMessage(const QString &where, QuorinEnums::DimensionType dimension);
    static LoadMessageType dimensionTypeToMessageType(QuorinEnums::DimensionType dimension);
    // Frames per multi-frame answer; any other dimension is complete with one frame.
    static QHash<QuorinEnums::DimensionType, int> messagesCount();
    static int messagesCountFor(QuorinEnums::DimensionType dimension);

    static LoadManagementMessage *getMessageFor(const Key &key);
    void addPartialMessage(const Message &message);
    void setMaxPartialMessagesCount(int count) { m_maxPartialMessagesCount = count; }
    void markPartialMessageArrived() { m_partialMessageArrived = true; }
    void translatePartialMessages(QuorinEnums::DimensionType dimension);
    void clearPartialMessages();
    void copyFrom(const LoadManagementMessage &other);

    int partialMessagesCount() const { return int(m_partialMessages.size()); }
    int maxPartialMessagesCount() const { return m_maxPartialMessagesCount; }
    bool partialMessageArrived() const { return m_partialMessageArrived; }
    const QList<LoadManagementPartialMessage *> &partialMessages() const
    {
        return m_partialMessages;
    }

    QList<LoadManagementPartialMessage *> m_partialMessages;
    int m_maxPartialMessagesCount;
    bool m_partialMessageArrived;
    int m_energyType;
    LoadMessageType m_messageType;
    QList<int> m_values;
    int m_year;
    int m_month;
    int m_day;
    int m_hour;
    int m_minute;
    int m_autoUpdateTime;
    int m_counterNumber;
    int m_actuatorEnabled;
    int m_actuatorForced;
    int m_actuatorFlag3;
    int m_actuatorFlag4;
    int m_actuatorFlag5;
    int m_actuatorFlag6;

    static Message createStartAutoUpdateMessage(const QString &where,
                                                Utilities::Devices::DeviceEnums::EnergyType type,
                                                int value);
    static Message createStopAutoUpdateMessage(const QString &where,
                                               Utilities::Devices::DeviceEnums::EnergyType type);
    static Message createInstantEnergyMessage(const QString &where);
    static Message createInstantGasMessage(const QString &where);
    static Message createInstantHeatMessage(const QString &where);
    static Message createInstantWaterMessage(const QString &where);
    static Message createCurrentDayTotalMessage(const QString &where);
    static Message createCurrentMonthTotalMessage(const QString &where);
    static Message createMonthTotalMessage(const QString &where, int year, int month);
    static Message createDayPerHourMessage(const QString &where, int month, int day, bool old);
    static Message createMonthPerHourMessage(const QString &where, int month, bool old);
    static Message createMonthPerDayMessage(const QString &where, int month, bool old);
    static Message createMonthPerDayPrevMessage(const QString &where, int month);
    static Message createActuatorStatusMessage(const QString &where);
    static Message createForceActuatorMessage(const QString &where, bool force);
    static Message createAskCountersMessage(const QString &where, int counter);
    static Message createResetCountersMessage(const QString &where, int counter);

private:
    void setDefaults();
    void copyAnswer(const LoadManagementMessage &other);
};

} // namespace UserMessages
} // namespace QuorinDriver
} // namespace Kelvora
