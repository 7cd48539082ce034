#pragma once

#include "devices/BaseDevice.h"

#include <QSet>

namespace Kelvora {
namespace Devices {

/*
 * The run-time state of a light: on or off, its last level and its fault state.
 *
 * m_level holds the level as the bus gives it: a 10-step level times ten for the 10-step
 * dimmers (2002, 2006), the 100-step level (0..100) for the 100-step dimmer (2001). The
 * label slider runs from 0 to 100 for every dimmer: in steps of 10 for the 10-step
 * dimmers, whose lowest level (step 1, 10 %) the bus cannot set, in steps of 1 for the
 * others. A light without a level (2003) has no slider.
 *
 * The error type follows the lighting messages: -1 none reported, 0 no fault, 1 no load,
 * 2 a diagnostic fault.
 */
class ActuatorDevice : public BaseDevice
{
public:
    enum ErrorType {
        ErrorTypeNone = -1,
        ErrorTypeNoError = 0,
        ErrorTypeNoLoad = 1,
        ErrorTypeDiagnostic = 2
    };

    ActuatorDevice(const BaseDeviceProperties *properties, int serverId);
    ActuatorDevice(const BaseDeviceProperties &properties, int serverId);

    // The record's address is a group, an area or the general address.
    bool isMultiAddress() const;
    // The device type has 10 levels (2002, 2006).
    bool isDimmer10() const;

    bool supportsRefresh() const override;
    bool hasValueRange() const override;
    bool supportsValue() const override;
    // The slider value: the level while the light is on (full when the level is not
    // known), 0 while it is off.
    double value() const override;
    double minValue() const override;
    double maxValue() const override;
    double valueStep() const override;

    // Slider steps (counted from 0) that cannot be chosen.
    QSet<int> invalidValueSteps() const;

    ErrorType errorType() const { return m_errorType; }
    void setErrorType(ErrorType type) { m_errorType = type; }
    bool hasError() const { return m_errorType == ErrorTypeNoLoad || m_errorType == ErrorTypeDiagnostic; }

    bool m_isOn;
    int m_level;

private:
    ErrorType m_errorType;
};

} // namespace Devices
} // namespace Kelvora
