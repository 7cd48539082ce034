#pragma once

#include "devices/BaseDevice.h"

#include <QDateTime>

namespace Kelvora {
namespace Devices {

/*
 * The run-time state of a load of the load management: whether it is powered (not cut
 * by the load manager) and forced, its instant power in W, its two energy counters
 * (each the moment since which it counts and its value in Wh) and when the counters
 * were last reported.
 */
class LoadDevice : public BaseDevice
{
public:
    struct CounterData {
        CounterData() = default;
        CounterData(const QDateTime &since, double value)
            : m_since(since), m_value(value)
        { }
        bool operator==(const CounterData &other) const
        {
            return m_since == other.m_since && m_value == other.m_value;
        }

        QDateTime m_since;
        double m_value = 0.0;
    };

    LoadDevice(const BaseDeviceProperties *properties, int serverId);
    LoadDevice(const BaseDeviceProperties &properties, int serverId);

    void setEnable(bool enabled) { m_enabled = enabled; }
    void setForce(bool forced) { m_forced = forced; }
    void setCurrentData(double watts) { m_currentData = watts; }
    void setCounter1Data(const CounterData &data) { m_counter1Data = data; }
    void setCounter2Data(const CounterData &data) { m_counter2Data = data; }
    void setLastUpdate(const QDateTime &when) { m_lastUpdate = when; }

    bool m_enabled;
    bool m_forced;
    double m_currentData;
    CounterData m_counter1Data;
    CounterData m_counter2Data;
    QDateTime m_lastUpdate;
};

} // namespace Devices
} // namespace Kelvora
