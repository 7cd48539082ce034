/*
 * Declares an object that holds the decoded state of one light frame, together with static
 * builders that return new frames and touch no object. The fields have to be read together, since
 * the meaning of m_level depends on m_isOn and m_isDimmer100Level.
 */
#pragma once

#include "driver/UserMessages/AbstractUserMessage.h"

#include <QHash>

namespace Kelvora {
namespace QuorinDriver {
namespace UserMessages {

/*
 * Lighting (WHO 1) and lighting diagnostic (WHO 1001) frames: switching, dimming,
 * timed and blinking commands, the 100-step level and the diagnostic bit string.
 */
class LightsMessage : public AbstractUserMessage
{
public:
    enum ErrorType : qint32 {
        // Nothing is known about errors, as opposed to ErrorTypeNoError, where a diagnostic frame
        // reported that all is well.
        ErrorTypeNone = -1,
        ErrorTypeNoError = 0,
        ErrorTypeNoLoad = 1,
        ErrorTypeDiagnostic = 2
    };

    // Maps a 10-step dimmer level to the 100-step scale and back.
    class TransformationTable
    {
    public:
        static const int MIN_10_VALUE;
        static const int MAX_10_VALUE;
        static const int MIN_100_VALUE;
        static const int MAX_100_VALUE;
        static const int ERROR_VALUE;

        TransformationTable();
        int convertDimmer10Value(int level) const;
        int convertDimmer100Value(int level) const;

    private:
        // Both maps are filled in the constructor and only read afterwards.
        QHash<int, int> m_10To100;
        QHash<int, int> m_100To10;
    };

    static const int LEVEL_UP;
    static const int LEVEL_DOWN;
    static const int DIAGNOSTIC_ERROR_BIT_POSITION;
    static const int DIAGNOSTIC_BITS_COUNT;
    static const TransformationTable m_table;

    LightsMessage();
    explicit LightsMessage(const Message &message);

    void parseMessage(const Message &message);

    ErrorType errorType() const { return m_errorType; }
    void setErrorType(ErrorType type) { m_errorType = type; }
    // Neither ErrorTypeNone nor ErrorTypeNoError counts as an error.
    bool hasError() const
    {
        return m_errorType == ErrorTypeNoLoad || m_errorType == ErrorTypeDiagnostic;
    }

    // Both conversions return ERROR_VALUE, -1, for a level outside their scale.
    static int convertDimmer10Value(int level);
    static int convertDimmer100Value(int level);

    static Message createOnOffMessage(const QString &where, bool on);
    static Message createDimmer10Message(const QString &where, int level);
    static Message createDimmer100Message(const QString &where, int level, int speed);
    static Message createLightUpMessage(const QString &where, bool up);
    static Message createLightStatusMessage(const QString &where);
    static Message createDimmer100StatusMessage(const QString &where);

    bool m_isOn;
    bool m_isBlinking;
    ErrorType m_errorType;
    // 0 is off and negative values are markers: -1 for a plain "on" or a step up, -2 for a step
    // down.
    int m_level;
    int m_speed;
    // In tenths of a second; 0 when the frame names no duration.
    int m_duration;
    bool m_isDimmer100Level;
    bool m_isDiagnostic;

private:
    void setDefaults();
};

} // namespace UserMessages
} // namespace QuorinDriver
} // namespace Kelvora
