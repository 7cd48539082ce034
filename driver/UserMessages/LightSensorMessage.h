#pragma once

#include "driver/UserMessages/AbstractUserMessage.h"

#include <QList>

namespace Kelvora {
namespace QuorinDriver {
namespace UserMessages {

/*
 * Light levels of light sensors, read either directly on WHO 1 (old form) or through a
 * lighting gateway on WHO 24, and the answer (WHO 1013) that tells whether a gateway is
 * a lighting gateway.
 */
class LightSensorMessage : public AbstractUserMessage
{
public:
    static const int INVALID_LUX_VALUE;
    static const int LIGHTING_GATEWAY_PARAMETER_1;
    static const int LIGHTING_GATEWAY_PARAMETER_2;
    static const QString LIGHTING_GATEWAY_ADDRESS;
    static const QString LIGHTING_SENSOR_STATUS_REQUEST_WHERE;
    static QList<int> RECOGNIZE_GATEWAY_TYPE_COMMAND_PARAMETERS;

    LightSensorMessage();
    explicit LightSensorMessage(const Message &message);

    void parseMessage(const Message &message);
    bool isLuxValueValid() const { return m_luxValue >= 0; }

    static Message createStatusMessage(const QString &where, bool lightingGateway);
    static Message createGatewayTypeRecognitionMessage();

    int m_luxValue;
    int m_gatewayType;
    QString m_sensorAddress;
    int m_kind;
};

} // namespace UserMessages
} // namespace QuorinDriver
} // namespace Kelvora
