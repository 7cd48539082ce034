/*
 * Decodes sound diffusion frames into the state of a source or amplifier, and builds the frames
 * that control or query them. Parsing looks at the command first and then, for dimension frames
 * only, at the dimension and its values. The builders all go through two small helpers that fix
 * the system number and mark a message without an address as invalid. Such a message is returned
 * and not replaced by a null one, so callers have to check its validity.
 */
#include "driver/UserMessages/SoundMessage.h"

namespace Kelvora {
namespace QuorinDriver {
namespace UserMessages {

namespace {

// The fixed first parameter of the switch and source commands.
const int s_areaCommandParameter = 4;

// Sound frames need an address: one with an empty WHERE (an amplifier group has no
// WHERE text of its own) is never sent.
Message checked(Message message)
{
    // Both helpers below end here, so a new builder that uses them gets the address check as well.
    if (message.where().isEmpty())
        message.setValid(false);
    return message;
}

Message command(const QString &where, QuorinEnums::CommandType command,
                const QList<int> &values = {})
{
    return checked(Message(QuorinEnums::MessageStandard, QuorinEnums::SystemSoundDiffusion, where,
                           command, QuorinEnums::DimensionNone, values, 0));
}

Message request(QuorinEnums::MessageType type, const QString &where,
                QuorinEnums::DimensionType dimension, const QList<int> &values = {})
{
    return checked(Message(type, QuorinEnums::SystemSoundDiffusion, where, QuorinEnums::CommandNone,
                           dimension, values, 0));
}

} // namespace

// Status 0 means that nothing was reported yet; 1 is on and 2 is off. The frequency type starts at
// 1 and not at -1, so m_frequency is the member that tells whether a frame brought a frequency.
SoundMessage::SoundMessage()
    : m_status(0)
    , m_volume(-1)
    , m_frequencyType(1)
    , m_frequency(-1)
    , m_frequencyChannel(-1)
    , m_trackStation(-1)
    , m_currentSource(-1)
    , m_isActiveSource(false)
{ }

SoundMessage::SoundMessage(const Message &message)
    : AbstractUserMessage(message)
    , m_status(0)
    , m_volume(-1)
    , m_frequencyType(1)
    , m_frequency(-1)
    , m_frequencyChannel(-1)
    , m_trackStation(-1)
    , m_currentSource(-1)
    , m_isActiveSource(false)
{
    // Called from the constructor: this class's own parser runs.
    SoundMessage::parseMessage(message);
}

QString SoundMessage::getAddressString(const Address &address, Address::Direction direction) const
{
    return soundAddressString(address, direction);
}

// Each value is cut to its low 16 bits, so 72, 105 becomes "Hi". An empty list gives an empty
// string.
QString SoundMessage::parseRDS(const QList<int> &values)
{
    QString text;
    text.reserve(values.size());
    for (int value : values)
        text += QChar(char16_t(value));
    return text;
}

// Fills only the members the frame speaks of and leaves the rest untouched, so a fresh object is
// needed for each frame if old values must not show through.
void SoundMessage::parseMessage(const Message &message)
{
    if (message.who() != QuorinEnums::SystemSoundDiffusion) {
        m_isValid = false;
        return;
    }
    m_where = message.where();
    const QList<Utilities::Value<int>> values = message.parameters();
    const int n = values.size();
    auto v = [&values](int i) { return values.at(i).value(); };

    switch (message.command()) {
    case QuorinEnums::CommandSoundDiffusionTurnOff:
        m_status = 2;
        break;
    case QuorinEnums::CommandSoundDiffusionTurnOn:
        m_status = 1;
        break;
    case QuorinEnums::CommandSoundDiffusionCurrentSource:
        // The source is the second parameter and the first is skipped, so fewer than two values
        // cannot be read.
        if (n < 2) {
            m_isValid = false;
            return;
        }
        m_currentSource = v(1);
        break;
    default:
        break;
    }
    // Command frames are finished here. One whose command has no case above stays valid, with
    // nothing stored but the address.
    if (message.messageType() != QuorinEnums::MessageDimensionValue &&
        message.messageType() != QuorinEnums::MessageDimensionRequest)
        return;

    // In this switch a return accepts the frame, while a break means too few values and leads to
    // the last line, which clears m_isValid. An unknown dimension returns too, so it is not
    // treated as an error.
    switch (message.dimension()) {
    case QuorinEnums::DimensionSoundDiffusionVolume:
        if (n < 1)
            break;
        m_volume = v(0);
        return;
    case QuorinEnums::DimensionSoundDiffusionFrequency:
        if (n < 2)
            break;
        m_frequencyType = v(0);
        m_frequency = v(1);
        return;
    case QuorinEnums::DimensionSoundDiffusionFrequencyChannel:
        if (n < 3)
            break;
        m_frequencyType = v(0);
        m_frequency = v(1);
        m_frequencyChannel = v(2);
        return;
    case QuorinEnums::DimensionSoundDiffusionTrackStation:
        if (n < 1)
            break;
        m_trackStation = v(0);
        return;
    case QuorinEnums::DimensionSoundDiffusionRDS: {
        QList<int> codes;
        codes.reserve(n);
        for (int i = 0; i < n; ++i)
            codes.append(v(i));
        m_rds = parseRDS(codes);
        return;
    }
    case QuorinEnums::DimensionSoundDiffusionStatus:
        if (n < 1)
            break;
        // Any value other than 0 counts as on and also marks an active source. A 0 sets only the
        // status and does not reset m_isActiveSource.
        if (v(0) == 0) {
            m_status = 2;
        } else {
            m_status = 1;
            m_isActiveSource = true;
        }
        return;
    case QuorinEnums::DimensionSoundDiffusionActiveAMB:
        // Values are added to the list and not put in place of the old ones, so parsing a second
        // frame into the same object makes the list longer.
        for (int i = 0; i < n; ++i)
            m_activeAmbs.append(v(i));
        return;
    default:
        return;
    }
    m_isValid = false;
}

Message SoundMessage::createNextStationMessage(const QString &where)
{
    return command(where, QuorinEnums::CommandSoundDiffusionNextStation);
}

Message SoundMessage::createPrevStationMessage(const QString &where)
{
    return command(where, QuorinEnums::CommandSoundDiffusionPrevStation);
}

Message SoundMessage::createNextTrackMessage(const QString &where)
{
    return command(where, QuorinEnums::CommandSoundDiffusionNextTrack);
}

Message SoundMessage::createPrevTrackMessage(const QString &where)
{
    return command(where, QuorinEnums::CommandSoundDiffusionPrevTrack);
}

Message SoundMessage::createRdsRequestMessage(const QString &where)
{
    return command(where, QuorinEnums::CommandSoundDiffusionAskRDS);
}

Message SoundMessage::createSwitchAmplifierMessage(const QString &where, bool on, int area)
{
    // On and off differ only in the command; for area 2 the parameters are 4, 2 in both cases.
    return command(where,
                   on ? QuorinEnums::CommandSoundDiffusionTurnOn
                      : QuorinEnums::CommandSoundDiffusionTurnOff,
                   {s_areaCommandParameter, area});
}

Message SoundMessage::createSetAreaSourceMessage(const QString &where, int area, int source)
{
    // The source follows the area, so source 1 for area 3 is sent as 4, 3, 1.
    return command(where, QuorinEnums::CommandSoundDiffusionSetSource,
                   {s_areaCommandParameter, area, source});
}

Message SoundMessage::createSetAmplifierVolumeMessage(const QString &where, int volume)
{
    Message message = request(QuorinEnums::MessageDimensionValue, where,
                              QuorinEnums::DimensionSoundDiffusionVolume, {volume});
    // A negative volume would be written as an empty field.
    if (volume < 0)
        message.setValid(false);
    return message;
}

Message SoundMessage::createVolumeRequestMessage(const QString &where)
{
    return request(QuorinEnums::MessageDimensionRequest, where,
                   QuorinEnums::DimensionSoundDiffusionVolume);
}

Message SoundMessage::createTrackStationRequestMessage(const QString &where)
{
    return request(QuorinEnums::MessageDimensionRequest, where,
                   QuorinEnums::DimensionSoundDiffusionTrackStation);
}

Message SoundMessage::createActiveAmbRequestMessage(const QString &where, bool activeAreas)
{
    // The flag decides where the parsed answer ends up: the area list fills m_activeAmbs, the
    // status dimension sets m_status and m_isActiveSource.
    return request(QuorinEnums::MessageDimensionRequest, where,
                   activeAreas ? QuorinEnums::DimensionSoundDiffusionActiveAMB
                               : QuorinEnums::DimensionSoundDiffusionStatus);
}

Message SoundMessage::createAmplifierStatusRequestMessage(const QString &where)
{
    // A status request names no dimension, unlike the dimension request for the status built just
    // above.
    return request(QuorinEnums::MessageStatusRequest, where, QuorinEnums::DimensionNone);
}

} // namespace UserMessages
} // namespace QuorinDriver
} // namespace Kelvora
