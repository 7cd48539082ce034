/*
 * Turns address strings whose parts are separated by '#' into typed fields and compares such
 * addresses. parseString() takes the kind of address from the shape of the first part, then reads
 * an optional level and interface. toTokens() only splits a string into numbers, without giving
 * them a meaning. Formatting is left to AbstractUserMessage.
 */
#include "driver/Address.h"

#include "driver/UserMessages/AbstractUserMessage.h"

#include <QStringList>

namespace Kelvora {
namespace QuorinDriver {

const QString Address::DELIMITER = QStringLiteral("#");
const QString Address::SCENARIO_PLUS_PREFIX = QStringLiteral("1");
const QString Address::CEN_PLUS_PREFIX = QStringLiteral("2");
const QString Address::EXT_TEMP_SENSOR_SUFFIX = QStringLiteral("00");
const int Address::PRIVATE_AND_LOCAL_BUS = 0;
const int Address::PRIVATE_BUS = 3;
const int Address::LOCAL_BUS = 4;

namespace {

// Leaves the value untouched when the token is not a decimal number.
bool readToken(QStringView token, int *value)
{
    bool ok = false;
    const int result = token.toInt(&ok, 10);
    if (ok)
        *value = result;
    return ok;
}

} // namespace

Address::Address(QuorinEnums::AddressType addressType, DeviceType deviceType, int area, int point,
                 int level, int interfaceNumber)
    : m_addressType(addressType)
    , m_deviceType(deviceType)
    , m_area(area)
    , m_point(point)
    , m_level(level)
    , m_interface(interfaceNumber)
{ }

Address::Address(const QString &where)
{
    parseString(where);
}

// "0312#4#01" gives a point address with area 3, point 12, level 4 and interface 1, and "#5" gives
// group 5. On failure only the type becomes invalid; fields read before that stay filled, so
// callers must check the type first. The device type is not touched.
void Address::parseString(const QString &where)
{
    const bool isGroup = where.startsWith(DELIMITER);
    // Skipping empty parts puts a group's number at index 0 despite its leading '#'. A string of
    // delimiters alone leaves no parts and is invalid.
    const QList<QStringView> parts = QStringView(where).split(u'#', Qt::SkipEmptyParts);
    if (parts.isEmpty()) {
        m_addressType = QuorinEnums::AddressTypeInvalid;
        return;
    }

    const QStringView token = parts.at(0);
    if (isGroup) {
        if (!readToken(token, &m_point))
            return void(m_addressType = QuorinEnums::AddressTypeInvalid);
        m_addressType = QuorinEnums::AddressTypeGroup;
    } else if (token == u"0") {
        m_point = 0;
        m_addressType = QuorinEnums::AddressTypeGeneral;
    } else if (token != u"00" && token != u"100" && token.size() > 1) {
        // Each half has length / 2 characters: the middle one of an odd length is dropped.
        const qsizetype half = token.size() / 2;
        if (!readToken(token.left(half), &m_area) || !readToken(token.right(half), &m_point))
            return void(m_addressType = QuorinEnums::AddressTypeInvalid);
        m_addressType = QuorinEnums::AddressTypePoint;
    } else {
        // Reached by "00", "100" and single characters other than "0". The number is kept in
        // m_point, not in m_area.
        if (!readToken(token, &m_point))
            return void(m_addressType = QuorinEnums::AddressTypeInvalid);
        m_addressType = QuorinEnums::AddressTypeArea;
    }

    if (parts.size() > 1) {
        if (!readToken(parts.at(1), &m_level))
            return void(m_addressType = QuorinEnums::AddressTypeInvalid);
    } else if (m_addressType == QuorinEnums::AddressTypeArea) {
        // Only an area address gets a default level; the other types keep the level they had.
        m_level = PRIVATE_BUS;
    }

    // An interface part that is not exactly two characters long is ignored and does not make the
    // address invalid.
    if (parts.size() > 2 && parts.at(2).size() == 2) {
        if (!readToken(parts.at(2), &m_interface))
            return void(m_addressType = QuorinEnums::AddressTypeInvalid);
    }
}

QString Address::toString(Direction direction) const
{
    return UserMessages::AbstractUserMessage::createAddressString(*this, direction);
}

// Pairs each number with its count of characters, so that "0" and "00" stay distinct as (0, 1) and
// (0, 2). "#5" gives (0, 0) and (5, 1), as empty parts keep their place.
QList<QPair<int, int>> Address::toTokens(const QString &where)
{
    QList<QPair<int, int>> tokens;
    const QList<QStringView> parts = QStringView(where).split(u'#', Qt::KeepEmptyParts);
    for (QStringView part : parts) {
        if (part.isEmpty()) {
            tokens.append(qMakePair(0, 0));
            continue;
        }
        int value = 0;
        // One part that is not a number discards the whole result.
        if (!readToken(part, &value))
            return QList<QPair<int, int>>();
        tokens.append(qMakePair(value, int(part.size())));
    }
    return tokens;
}

// The device type counts too, so equal bus positions of different device types are not equal.
bool Address::operator==(const Address &other) const
{
    return m_addressType == other.m_addressType && m_deviceType == other.m_deviceType &&
            m_area == other.m_area && m_point == other.m_point && m_level == other.m_level &&
            m_interface == other.m_interface;
}

} // namespace QuorinDriver
} // namespace Kelvora
