/*
 * Decodes three kinds of answer into one object and builds the requests that lead to them.
 * parseMessage tests system, dimension and value count together, records the accepted kind in
 * m_kind and then fills the address; a frame that matches none is marked invalid. A lux request
 * comes in two forms, and the caller chooses by saying whether a lighting gateway is present.
 */
#include "driver/UserMessages/LightSensorMessage.h"

namespace Kelvora {
namespace QuorinDriver {
namespace UserMessages {

// Negative, so that isLuxValueValid() rejects it while a reading of 0 lux stays valid.
const int LightSensorMessage::INVALID_LUX_VALUE = -1;
const int LightSensorMessage::LIGHTING_GATEWAY_PARAMETER_1 = 1;
const int LightSensorMessage::LIGHTING_GATEWAY_PARAMETER_2 = 127;
const QString LightSensorMessage::LIGHTING_GATEWAY_ADDRESS = QStringLiteral("0");
const QString LightSensorMessage::LIGHTING_SENSOR_STATUS_REQUEST_WHERE =
        QStringLiteral("1000#4#00#0#8");
QList<int> LightSensorMessage::RECOGNIZE_GATEWAY_TYPE_COMMAND_PARAMETERS;

// No accepted frame sets m_kind to -1, so it marks an object that has read nothing yet.
LightSensorMessage::LightSensorMessage() : m_luxValue(0), m_gatewayType(0), m_kind(-1) { }

LightSensorMessage::LightSensorMessage(const Message &message)
    : AbstractUserMessage(message), m_luxValue(0), m_gatewayType(0), m_kind(-1)
{
    parseMessage(message);
}

void LightSensorMessage::parseMessage(const Message &message)
{
    const QList<Utilities::Value<int>> values = message.parameters();
    const int n = values.size();
    const int k = message.dimensionParameterCount();
    const int who = message.who();
    const int dimension = message.dimension();

    if (who == QuorinEnums::SystemLighting && dimension == QuorinEnums::DimensionLightingLuxValue &&
        n == 1) {
        m_kind = 2;
        m_luxValue = values.first().value();
    } else if (who == QuorinEnums::SystemLighting2 &&
               dimension == QuorinEnums::DimensionLighting2LuxValue && k >= 0 && k < n && n >= 3) {
        // The first k values are the sensor's address and the one at index k is the level. With k
        // = 2, the texts "1", "05", "300" give an address of "1" and "05" and a level of 300.
        // Joining texts instead of numbers keeps the leading zero.
        m_kind = 1;
        m_sensorAddress = message.parameterTexts().mid(0, k).join(Address::DELIMITER);
        // An empty field means no reading and must not pass for 0 lux, hence the look at the text
        // before the number.
        m_luxValue =
                message.parameterTexts().at(k).isEmpty() ? INVALID_LUX_VALUE : values.at(k).value();
    } else if (who == QuorinEnums::SystemLightingGateway && n == 3 &&
               ((dimension == QuorinEnums::DimensionLightingIsLightingGateway &&
                 values.at(1).value() == LIGHTING_GATEWAY_PARAMETER_2) ||
                (dimension == QuorinEnums::DimensionLightingIsNotLightingGateway &&
                 values.at(0).value() == LIGHTING_GATEWAY_PARAMETER_2))) {
        m_kind = 0;
        // 1 stands for a lighting gateway, 2 for another one, and the initial 0 for no answer. The
        // two dimensions carry the 127 at different positions, index 1 and index 0, which the
        // condition above checks.
        m_gatewayType = dimension == QuorinEnums::DimensionLightingIsLightingGateway ? 1 : 2;
    } else {
        // Returns before m_where is touched, so a rejected frame changes nothing but the valid
        // flag.
        m_isValid = false;
        return;
    }
    m_isValid = true;
    m_where = message.where();
    // Answers without address sub-fields identify the sensor by their WHERE.
    if (m_sensorAddress.isEmpty())
        m_sensorAddress = m_where;
}

Message LightSensorMessage::createStatusMessage(const QString &where, bool lightingGateway)
{
    if (!lightingGateway) {
        return Message(QuorinEnums::MessageDimensionRequest, QuorinEnums::SystemLighting, where,
                       QuorinEnums::CommandNone, QuorinEnums::DimensionLightingLuxValue, {}, 0);
    }
    // The sensor's WHERE travels as the dimension's sub-fields, each token at its own width.
    const QList<QPair<int, int>> tokens = Address::toTokens(where);
    // A WHERE that gives no tokens would ask for no sensor at all.
    if (tokens.isEmpty())
        return Message();
    QList<int> values;
    for (const auto &token : tokens)
        values.append(token.first);
    Message message(QuorinEnums::MessageDimensionRequest, QuorinEnums::SystemLighting2,
                    LIGHTING_SENSOR_STATUS_REQUEST_WHERE, QuorinEnums::CommandNone,
                    QuorinEnums::DimensionLighting2LuxValue, values, int(values.size()));
    // A number alone has no leading zeros, so each value gets back the width of its token: 5 with
    // width 2 goes out as 05.
    for (int i = 0; i < tokens.size(); ++i)
        message.setParameterMinWidth(i, tokens.at(i).second);
    return message;
}

Message LightSensorMessage::createGatewayTypeRecognitionMessage()
{
    // Filled at the first call and reused by later ones.
    if (RECOGNIZE_GATEWAY_TYPE_COMMAND_PARAMETERS.isEmpty()) {
        RECOGNIZE_GATEWAY_TYPE_COMMAND_PARAMETERS = {LIGHTING_GATEWAY_PARAMETER_1,
                                                     LIGHTING_GATEWAY_PARAMETER_2};
    }
    return Message(QuorinEnums::MessageStandard, QuorinEnums::SystemLightingGateway,
                   LIGHTING_GATEWAY_ADDRESS,
                   QuorinEnums::CommandLightingGatewayRecognizeGatewayType,
                   QuorinEnums::DimensionNone, RECOGNIZE_GATEWAY_TYPE_COMMAND_PARAMETERS, 0);
}

} // namespace UserMessages
} // namespace QuorinDriver
} // namespace Kelvora
