#pragma once

#include "devices/BaseDevice.h"

#include <QString>

namespace Kelvora {
namespace Devices {

/*
 * The run-time state of a sound source: a tuner (frequency, station, RDS text) or a
 * track player (track). The source's number on the bus is its record address's area.
 *
 * m_sourceType follows the record type: 0 a tuner (23001), 1 a player (23002), 2 an
 * auxiliary player (23004); -1 for any other record type.
 */
class SoundSourceDevice : public BaseDevice
{
public:
    enum SourceType { SourceTypeUnknown = -1, SourceTypeTuner = 0, SourceTypePlayer = 1, SourceTypeAuxiliary = 2 };

    SoundSourceDevice(const BaseDeviceProperties *properties, int serverId);
    SoundSourceDevice(const BaseDeviceProperties &properties, int serverId);

    // The source's number: its address's area.
    int number() const;

    void setFrequency(int frequency) { m_frequency = frequency; }
    void setFrequencyType(int type) { m_frequencyType = type; }
    void setFrequencyChannel(int channel) { m_frequencyChannel = channel; }
    void setStation(int station) { m_station = station; }
    void setTrack(int track) { m_track = track; }
    void setIsOn(bool on) { m_isOn = on; }
    void setRds(const QString &rds) { m_rds = rds; }

    int m_sourceType;
    int m_frequencyType;
    int m_frequency;
    int m_frequencyChannel;
    int m_station;
    int m_track;
    QString m_rds;
    bool m_isOn;
};

} // namespace Devices
} // namespace Kelvora
