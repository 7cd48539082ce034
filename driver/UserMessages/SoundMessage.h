#pragma once

#include "driver/UserMessages/AbstractUserMessage.h"

#include <QList>

namespace Kelvora {
namespace QuorinDriver {
namespace UserMessages {

/*
 * Sound diffusion (WHO 22): sources (tuners and track players) and the amplifiers of
 * the areas. -1 in a member means the frame carried no such value.
 */
class SoundMessage : public AbstractUserMessage
{
public:
    SoundMessage();
    explicit SoundMessage(const Message &message);

    QString getAddressString(const Address &address, Address::Direction direction) const override;
    virtual void parseMessage(const Message &message);

    // One character per value, whose 16-bit code is the value.
    static QString parseRDS(const QList<int> &values);

    static Message createNextStationMessage(const QString &where);
    static Message createPrevStationMessage(const QString &where);
    static Message createNextTrackMessage(const QString &where);
    static Message createPrevTrackMessage(const QString &where);
    static Message createRdsRequestMessage(const QString &where);
    static Message createSwitchAmplifierMessage(const QString &where, bool on, int area);
    static Message createSetAreaSourceMessage(const QString &where, int area, int source);
    static Message createSetAmplifierVolumeMessage(const QString &where, int volume);
    static Message createVolumeRequestMessage(const QString &where);
    static Message createTrackStationRequestMessage(const QString &where);
    static Message createActiveAmbRequestMessage(const QString &where, bool activeAreas);
    static Message createAmplifierStatusRequestMessage(const QString &where);

    int m_status;
    int m_volume;
    int m_frequencyType;
    int m_frequency;
    int m_frequencyChannel;
    int m_trackStation;
    int m_currentSource;
    QString m_rds;
    QList<int> m_activeAmbs;
    bool m_isActiveSource;
};

} // namespace UserMessages
} // namespace QuorinDriver
} // namespace Kelvora
